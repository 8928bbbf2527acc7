/*
 * Edits the extended range of a value axis: a smallest interval, and an upper and a lower limit
 * that come from macros on a chosen series. Check boxes, number fields and limit buttons write the
 * range object inside Edit with 203, while the macros are picked in EditMacro and stored directly
 * once confirmed. UpdateEnabling derives the enabled state from the check states, so it has to run
 * after these are set. FInSetup keeps the picker closed while the frame is being filled, and
 * FInMacroDialog keeps a second one from opening over the first.
 */
#include "graphics/charts/frames/FRM_ExtValueAxisRange.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/TK_ExtValueAxisRange.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>

#include <cmath>

namespace FRM_ExtValueAxisRange_impl {
namespace {

constexpr quint16 kChangePicture = 203;
constexpr quint16 kMsgUpperLimit = 1464;
constexpr quint16 kMsgLowerLimit = 1465;

// The edit is read-only, as its text comes from the picker or from filling the frame; that is why
// the constructor connects no text handler to it.
TKolvexBtnEdit* MakeMacroEdit(QWidget* parent, const char* name, int top)
{
    auto* edit = new TKolvexBtnEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetBtnType(bt_3Dots);
    edit->SetReadOnly(true);
    edit->setGeometry(24, top, 288, 21);
    return edit;
}

} // namespace
} // namespace FRM_ExtValueAxisRange_impl

TKFRM_ExtValueAxisRange::TKFRM_ExtValueAxisRange(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_ExtValueAxisRange_impl;
    QWidget* panel = FramePanel();
    CBUseMinRange = MakeFrameCheckBox(panel, "CBUseMinRange", GetResMessageColon(1434), 8, 8, 190);
    REMinRange = MakeFrameFloatSpinEdit(panel, "REMinRange", 200, 7, 112, 8);
    REMinRange->SetEditGeneral(true);
    // The positive lower bound keeps an interval of 0 out of the field's range.
    REMinRange->SetMinValue(0.0000001);
    REMinRange->SetMaxValue(10000000);
    CBRangeData = MakeFrameCheckBox(panel, "CBRangeData", MessageText(1458), 8, 38, 300);
    LBSerie = MakeFrameLabel(panel, "LBSerie", GetResMessageColon(1500), 24, 65);
    EDSerie = new TKolvexSpinEdit(panel);
    EDSerie->setObjectName(QStringLiteral("EDSerie"));
    EDSerie->setGeometry(200, 62, 60, 21);
    EDSerie->SetMinValue(1);
    EDSerie->SetMaxValue(100);
    LBUpper = MakeFrameLabel(panel, "LBUpper", GetResMessageColon(1464), 24, 92);
    RBUpperAbs = MakeFrameRadioButton(panel, "RBUpperAbs", MessageText(1510), 24, 110, 288);
    RBUpperMax = MakeFrameRadioButton(panel, "RBUpperMax", MessageText(1514), 24, 131, 288);
    EDUpperMacro = MakeMacroEdit(panel, "EDUpperMacro", 153);
    LBLower = MakeFrameLabel(panel, "LBLower", GetResMessageColon(1465), 24, 184);
    RBLowerAbs = MakeFrameRadioButton(panel, "RBLowerAbs", MessageText(1510), 24, 202, 288);
    RBLowerMax = MakeFrameRadioButton(panel, "RBLowerMax", MessageText(1553), 24, 223, 288);
    EDLowerMacro = MakeMacroEdit(panel, "EDLowerMacro", 245);
    // The four buttons share one parent, where Qt would by default treat them as a single
    // exclusive set. With two groups, choosing the type of the upper limit leaves that of the
    // lower one alone.
    FUpperGroup = MakeFrameButtonGroup(this, {RBUpperAbs, RBUpperMax});
    FLowerGroup = MakeFrameButtonGroup(this, {RBLowerAbs, RBLowerMax});
    SetPropertyTag(CBUseMinRange, TKClass_ExtValueAxisRange::PropUseMinRange);
    SetPropertyTag(REMinRange, TKClass_ExtValueAxisRange::PropMinRange);
    SetPropertyTag(CBRangeData, TKClass_ExtValueAxisRange::PropRangeData);
    SetPropertyTag(EDSerie, TKClass_ExtValueAxisRange::PropRangeDataSerie);
    SetPropertyTag(RBUpperAbs, TKClass_ExtValueAxisRange::PropUpperRangeDataType);
    SetPropertyTag(RBUpperMax, TKClass_ExtValueAxisRange::PropUpperRangeDataType);
    SetPropertyTag(EDUpperMacro, TKClass_ExtValueAxisRange::PropUpperRangeMacro);
    SetPropertyTag(RBLowerAbs, TKClass_ExtValueAxisRange::PropLowerRangeDataType);
    SetPropertyTag(RBLowerMax, TKClass_ExtValueAxisRange::PropLowerRangeDataType);
    SetPropertyTag(EDLowerMacro, TKClass_ExtValueAxisRange::PropLowerRangeMacro);

    connect(CBUseMinRange, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_ExtValueAxisRange>(kChangePicture, [&](TKClass_ExtValueAxisRange& range) {
            range.SetUseMinRange(on);
            UpdateEnabling();
        });
    });
    connect(REMinRange, &QLineEdit::textChanged, this, [this] {
        // When TypedValue yields nothing, the range object keeps its last interval.
        if (const std::optional<double> value = TypedValue(REMinRange))
            Edit<TKClass_ExtValueAxisRange>(kChangePicture,
                                            [&](TKClass_ExtValueAxisRange& range) { range.SetMinRange(*value); });
    });
    connect(CBRangeData, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_ExtValueAxisRange>(kChangePicture, [&](TKClass_ExtValueAxisRange& range) {
            range.SetRangeData(on);
            UpdateEnabling();
        });
    });
    connect(EDSerie, &QLineEdit::textChanged, this, [this] {
        if (const std::optional<double> value = TypedValue(EDSerie))
            Edit<TKClass_ExtValueAxisRange>(kChangePicture, [&](TKClass_ExtValueAxisRange& range) {
                // lround takes halves away from zero, so 2.5 is stored as 3. The field's bounds of
                // 1 to 100 lie well within qint16.
                range.SetRangeDataSerie(qint16(std::lround(*value)));
            });
    });
    // A switch within a pair toggles two buttons, one off and one on. Acting on the one that goes
    // on gives a single LimitTypeClick for the switch.
    const auto limitType = [this](TKolvexRadioButton* button, bool upper, TRangeDataType type) {
        connect(button, &QAbstractButton::toggled, this, [this, upper, type](bool on) {
            if (on)
                LimitTypeClick(upper, type);
        });
    };
    limitType(RBUpperAbs, true, trdt_MacroAbsolut);
    limitType(RBUpperMax, true, trdt_MacroMax);
    limitType(RBLowerAbs, false, trdt_MacroAbsolut);
    limitType(RBLowerMax, false, trdt_MacroMax);
    // The picker opens once the edit has the focus, not inside its focus event.
    const auto picksMacro = [this](TKolvexBtnEdit* edit, bool upper) {
        // Focus that arrives while the frame is being filled must not open a dialog. The timer has
        // the frame as its context, so a pending call is dropped if the frame is destroyed first.
        edit->OnEnter = [this, upper](QObject*) {
            if (!FInSetup)
                QTimer::singleShot(0, this, [this, upper] { EditMacro(upper); });
        };
        edit->OnBtnClick = [this, upper](QObject*) { EditMacro(upper); };
    };
    picksMacro(EDUpperMacro, true);
    picksMacro(EDLowerMacro, false);
    SetDesignSize(320, 274);
}

// Exclusivity is turned off first because an exclusive QButtonGroup does not let its checked
// button be unchecked. With it off, trdt_MacroMax gives Abs off and Max on, and a type that is
// neither of the two clears both. Turning it on again restores the either-or for the user.
void TKFRM_ExtValueAxisRange::ShowLimitType(const TLimit& Limit, quint8 Type)
{
    // A difference is no choice of the frame: neither button is checked.
    Limit.Group->setExclusive(false);
    Limit.Abs->setChecked(Type == trdt_MacroAbsolut);
    Limit.Max->setChecked(Type == trdt_MacroMax);
    Limit.Group->setExclusive(true);
}

void TKFRM_ExtValueAxisRange::FillEdits()
{
    const auto* range = PropertyObjectAs<TKClass_ExtValueAxisRange>();
    if (!range)
        return;
    CBUseMinRange->setChecked(range->UseMinRange());
    REMinRange->SetValue(range->MinRange());
    CBRangeData->setChecked(range->RangeData());
    EDSerie->SetValue(range->RangeDataSerie());
    ShowLimitType(Upper(), range->UpperRangeDataType());
    ShowLimitType(Lower(), range->LowerRangeDataType());
    EDUpperMacro->SetText(range->UpperRangeMacro());
    EDLowerMacro->SetText(range->LowerRangeMacro());
    // Comes last, since it reads the check boxes and limit buttons set above.
    UpdateEnabling();
}

// The sample state needs no range object. With the first box off and the second on, the interval
// field is disabled and both macro edits are enabled, though empty.
void TKFRM_ExtValueAxisRange::FillHelpValues()
{
    CBUseMinRange->setChecked(false);
    REMinRange->SetValue(100);
    CBRangeData->setChecked(true);
    EDSerie->SetValue(1);
    ShowLimitType(Upper(), trdt_MacroMax);
    ShowLimitType(Lower(), trdt_MacroMax);
    EDUpperMacro->SetText(QString());
    EDLowerMacro->SetText(QString());
    UpdateEnabling();
}

void TKFRM_ExtValueAxisRange::UpdateEnabling()
{
    REMinRange->setEnabled(CBUseMinRange->isChecked());
    const bool fromData = CBRangeData->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{LBSerie, EDSerie, RBUpperAbs, RBUpperMax, RBLowerAbs,
                                                            RBLowerMax})
        control->setEnabled(fromData);
    // With the range taken from data but a stored difference, the limit buttons are enabled and
    // the macro edit is not; choosing one of the buttons then enables it through LimitTypeClick.
    for (const TLimit& limit : {Upper(), Lower()})
        limit.Macro->setEnabled(fromData && (limit.Abs->isChecked() || limit.Max->isChecked()));
}

void TKFRM_ExtValueAxisRange::LimitTypeClick(bool UpperLimit, quint8 Type)
{
    using namespace FRM_ExtValueAxisRange_impl;
    Edit<TKClass_ExtValueAxisRange>(kChangePicture, [&](TKClass_ExtValueAxisRange& range) {
        if (UpperLimit)
            range.SetUpperRangeDataType(TRangeDataType(Type));
        else
            range.SetLowerRangeDataType(TRangeDataType(Type));
        UpdateEnabling();
    });
}

void TKFRM_ExtValueAxisRange::EditMacro(bool UpperLimit)
{
    using namespace FRM_ExtValueAxisRange_impl;
    auto* range = PropertyObjectAs<TKClass_ExtValueAxisRange>();
    TKolvexBtnEdit* edit = UpperLimit ? EDUpperMacro : EDLowerMacro;
    if (FInSetup || FInMacroDialog || !range || !edit->isEnabled())
        return;
    const quint8 ident =
        UpperLimit ? TKClass_ExtValueAxisRange::PropUpperRangeMacro : TKClass_ExtValueAxisRange::PropLowerRangeMacro;
    QString macro = UpperLimit ? range->UpperRangeMacro() : range->LowerRangeMacro();
    // The frame can be destroyed while the dialog is open. The pointer is then null, and the
    // method returns without touching a member.
    const QPointer<TKFRM_ExtValueAxisRange> self(this);
    FInMacroDialog = true;
    const bool confirmed = EditMakroDialog(range, ident, MessageText(UpperLimit ? kMsgUpperLimit : kMsgLowerLimit),
                                           GetCenterPos(), macro, tedmt_makro);
    if (!self)
        return;
    FInMacroDialog = false;
    if (confirmed) {
        if (UpperLimit)
            range->SetUpperRangeMacro(macro);
        else
            range->SetLowerRangeMacro(macro);
        // The macro already stands in the range object, so showing it counts as setup. The scope
        // ends with this block, before the change is reported.
        TKFrameSetup setup(this);
        edit->SetText(macro);
    }
    // The focus leaves the edit after a cancel too: an edit that kept it could not be entered
    // again to open the picker.
    SetFocusToTreeView();
    if (confirmed)
        PropertyChange(kChangePicture);
}
