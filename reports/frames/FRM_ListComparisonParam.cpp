/*
 * Builds two property frames for list comparisons and carries their values between the controls
 * and the edited object. The first frame holds a sensitivity and two pairs of view options, and
 * its handlers serve an automatic parameter set and a single parameter alike. The second derives
 * from it, shifts those controls down and puts a parameter field with a status line above them.
 * Text in that field is stored as the parameter name and then looked up in the comparison's list,
 * so the status follows each successful edit.
 */
#include "reports/frames/FRM_ListComparisonParam.h"

#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/TextUtils.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "reports/frames/ReportFrameControls.h"
#include "reports/kinds/TK_ListComparison.h"
#include "reports/kinds/TK_ListComparisonAutoParams.h"
#include "reports/kinds/TK_ListComparisonBase.h"
#include "reports/kinds/TK_ListComparisonParam.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include <QtGui/QPalette>
#include <QtWidgets/QButtonGroup>

using namespace Qt::StringLiterals;

namespace FRM_ListComparisonParam_impl {
namespace {

constexpr quint16 kChangePicture = 203;
constexpr quint16 kMsgAvailable = 3718;
constexpr quint16 kMsgNotAvailable = 3719;
constexpr quint16 kMsgChooseListFirst = 3368;
constexpr quint16 kMsgListComparison = 6186;
constexpr quint16 kMsgParameter = 3050;

// The three properties of the view options are the same in both classes.
constexpr quint8 kPropSensitivity = 2;
constexpr quint8 kPropViewOptListParam = 3;
constexpr quint8 kPropViewOptNILParam = 4;

// The palette is copied, changed and set again because a widget takes a new colour only through
// setPalette. WindowText is the role in which Qt draws label text.
void showStatus(TKolvexLabel* Label, const QString& Text, Qt::GlobalColor Colour)
{
    Label->setText(Text);
    QPalette palette = Label->palette();
    palette.setColor(QPalette::WindowText, Colour);
    Label->setPalette(palette);
}

// Asks the object for its parent of the comparison class. A null object gives null, and so does a
// failed cast, so callers may pass a pointer they have not checked.
TKClass_ListComparison* comparisonOf(const TK_Kolvex* Object)
{
    return Object ? dynamic_cast<TKClass_ListComparison*>(
                        Object->GetParentClass(TK_KolvexClass::Of<TKClass_ListComparison>()))
                  : nullptr;
}

} // namespace
} // namespace FRM_ListComparisonParam_impl

TKFRM_ListComparisonAutoParams::TKFRM_ListComparisonAutoParams(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    MakeViewControls(8);
}

// All positions count from Top, so the block can start at another height without changes here.
// With Top = 8 the spin box sits at 8, the last radio buttons at 118, and the frame is 144 high.
void TKFRM_ListComparisonAutoParams::MakeViewControls(int Top)
{
    using namespace FRM_ListComparisonParam_impl;
    LBSens = MakeFrameLabel(FramePanel(), "LBSens", CaptionColon(3710), 8, Top + 3);
    SpinSens = new TKolvexSpinEdit(FramePanel());
    SpinSens->setObjectName(u"SpinSens"_s);
    SpinSens->setGeometry(240, Top, 72, 21);
    SpinSens->SetMinValue(1);
    SpinSens->SetMaxValue(100);
    LBDisplay = MakeFrameLabel(FramePanel(), "LBDisplay", CaptionColon(3704), 8, Top + 30);
    LBDisplay->SetAutoSize(false);
    LBDisplay->setWordWrap(true);
    LBDisplay->resize(304, 16);
    LBList = MakeFrameLabel(FramePanel(), "LBList", CaptionColon(3714), 16, Top + 50);
    RB1 = MakeFrameRadioButton(FramePanel(), "RB1", MessageText(3705), 24, Top + 68, 140);
    RB2 = MakeFrameRadioButton(FramePanel(), "RB2", MessageText(3706), 170, Top + 68, 140);
    LBNoList = MakeFrameLabel(FramePanel(), "LBNoList", CaptionColon(3715), 16, Top + 92);
    RB3 = MakeFrameRadioButton(FramePanel(), "RB3", MessageText(3716), 24, Top + 110, 140);
    RB4 = MakeFrameRadioButton(FramePanel(), "RB4", MessageText(3717), 170, Top + 110, 140);
    // The four buttons share one parent, and Qt by default lets radio buttons of one parent
    // exclude each other. The two groups split them into pairs, so a choice in one pair leaves the
    // other alone.
    FListOption = MakeFrameButtonGroup(this, {RB1, RB2});
    FNILOption = MakeFrameButtonGroup(this, {RB3, RB4});
    SetPropertyTag(SpinSens, kPropSensitivity);
    SetPropertyTag(RB1, kPropViewOptListParam);
    SetPropertyTag(RB3, kPropViewOptNILParam);
    SetDesignSize(320, Top + 136);
    // The limits 1 to 100 fit the quint8 cast. When the first Edit returns false, no automatic set
    // was changed, and the same value is offered to a single parameter; the two handlers below
    // follow the same pattern.
    connect(SpinSens, &QLineEdit::textChanged, this, [this] {
        const auto sensitivity = quint8(SpinSens->CheckedIntValue());
        if (!Edit<TKClass_ListComparisonAutoParams>(
                kChangePicture, [&](TKClass_ListComparisonAutoParams& params) { params.SetSensitivity(sensitivity); }))
            Edit<TKClass_ListComparisonParam>(
                kChangePicture, [&](TKClass_ListComparisonParam& param) { param.SetSensitivity(sensitivity); });
    });
    // One connection covers the pair: RB1 also toggles when RB2 takes over, and the handler then
    // gets false and stores lcmpAll.
    connect(RB1, &QAbstractButton::toggled, this, [this](bool exceeding) {
        const TLCmP_ViewOptListParam option = exceeding ? lcmpExceeding_only : lcmpAll;
        if (!Edit<TKClass_ListComparisonAutoParams>(
                kChangePicture, [&](TKClass_ListComparisonAutoParams& params) { params.SetViewOptListParam(option); }))
            Edit<TKClass_ListComparisonParam>(
                kChangePicture, [&](TKClass_ListComparisonParam& param) { param.SetViewOptListParam(option); });
    });
    connect(RB3, &QAbstractButton::toggled, this, [this](bool show) {
        const TLCmp_ViewOptNILParam option = show ? lcmpDisplayNILParam : lcmpNoDisplayNILParam;
        if (!Edit<TKClass_ListComparisonAutoParams>(
                kChangePicture, [&](TKClass_ListComparisonAutoParams& params) { params.SetViewOptNILParam(option); }))
            Edit<TKClass_ListComparisonParam>(
                kChangePicture, [&](TKClass_ListComparisonParam& param) { param.SetViewOptNILParam(option); });
    });
}

void TKFRM_ListComparisonAutoParams::FillEdits()
{
    using namespace FRM_ListComparisonParam_impl;
    const TK_Kolvex* object = GetPropertyClassObject();
    if (!object)
        return;
    // Reading by property number needs no cast to either class, unlike the typed setters used for
    // writing.
    SpinSens->SetIntValue(object->GetPVByte(kPropSensitivity));
    // Any stored value other than lcmpExceeding_only shows as RB2; the second pair likewise falls
    // back to RB4.
    const bool exceeding = object->GetPVByte(kPropViewOptListParam) == lcmpExceeding_only;
    RB1->setChecked(exceeding);
    RB2->setChecked(!exceeding);
    const bool show = object->GetPVByte(kPropViewOptNILParam) == lcmpDisplayNILParam;
    RB3->setChecked(show);
    RB4->setChecked(!show);
}

void TKFRM_ListComparisonAutoParams::FillHelpValues()
{
    SpinSens->SetIntValue(100);
    RB1->setChecked(true);
    RB4->setChecked(true);
}

TKFRM_ListComparisonParam::TKFRM_ListComparisonParam(QWidget* owner)
    : TKFRM_ListComparisonAutoParams(owner)
{
    // The base constructor has already placed the view options at the top of the panel, where this
    // field and its status belong, so those controls are moved down further below.
    EDParam = new TKolvexBtnEdit(FramePanel());
    EDParam->setObjectName(u"EDParam"_s);
    EDParam->SetBtnType(bt_3Dots);
    EDParam->setGeometry(8, 8, 304, 21);
    LBStatus = MakeFrameLabel(FramePanel(), "LBStatus", QString(), 8, 34);
    LBStatus->SetAutoSize(false);
    LBStatus->setWordWrap(true);
    LBStatus->resize(304, 30);
    SetPropertyTag(EDParam, TKClass_ListComparisonParam::PropParameterName);
    // The view options below the field and its status.
    for (QWidget* control : FramePanel()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control != EDParam && control != LBStatus)
            control->move(control->x(), control->y() + 64);
    // The height grows by the same 64 as the shift: 144 + 64 = 208. The spin box moves from 8 to
    // 72 and so clears the status label, which ends at 34 + 30 = 64.
    SetDesignSize(320, 208);
    EDParam->OnBtnClick = [this](QObject*) { EDParamBtnClick(); };
    connect(EDParam, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (Edit<TKClass_ListComparisonParam>(
                FRM_ListComparisonParam_impl::kChangePicture, [&](TKClass_ListComparisonParam& param) {
                    // The field holds a readable text such as "Arsen   [WAS:ARS]"; only the part
                    // in brackets, here WAS:ARS, becomes the parameter name.
                    param.SetParameterName(ExtractBracketed(text, u'[', u']').trimmed());
                })) {
            RefreshClassName();
            UpdateStatus();
        }
    });
}

// The order of the tests decides what is shown: nothing without a parameter or base, the request
// to choose a list while the base is incomplete, nothing for an empty name, and only then the
// result of the lookup.
void TKFRM_ListComparisonParam::UpdateStatus()
{
    using namespace FRM_ListComparisonParam_impl;
    const auto* param = PropertyObjectAs<TKClass_ListComparisonParam>();
    const TKClass_ListComparison* comparison = comparisonOf(param);
    const TKClass_ListComparisonBase* base = comparison ? comparison->Base() : nullptr;
    if (!param || !base) {
        showStatus(LBStatus, QString(), Qt::black);
        return;
    }
    if (!base->BaseDefined()) {
        showStatus(LBStatus, MessageText(kMsgChooseListFirst), Qt::red);
        return;
    }
    if (param->ParameterName().isEmpty()) {
        showStatus(LBStatus, QString(), Qt::black);
        return;
    }
    const QString name = param->ParameterName();
    // The lookup takes the part after the first colon: WAS:ARS has its colon at index 3 and gives
    // ARS. A name without a colon is looked up whole.
    const qsizetype colon = name.indexOf(u':');
    const QString field = colon < 0 ? name : name.mid(colon + 1);
    const bool found = TKClass_ListComparisonParam::GetCompListEntry(base->DataType(), base->ListGroup(), field,
                                                                     base->Listname()) != nullptr;
    showStatus(LBStatus, MessageText(found ? kMsgAvailable : kMsgNotAvailable), found ? Qt::blue : Qt::red);
}

void TKFRM_ListComparisonParam::EDParamBtnClick()
{
    using namespace FRM_ListComparisonParam_impl;
    auto* param = PropertyObjectAs<TKClass_ListComparisonParam>();
    if (FInSetup || !param)
        return;
    const TKClass_ListComparison* comparison = comparisonOf(param);
    // Only a base that exists and is incomplete stops here. Without a comparison or base the
    // dialog still opens.
    if (comparison && comparison->Base() && !comparison->Base()->BaseDefined()) {
        KolvexInteraction().Inform(MessageText(kMsgChooseListFirst), MessageText(kMsgListComparison), mtInformation);
        return;
    }
    // The dialog gets the current text and changes this copy. Only a true result puts it into the
    // field, whose textChanged handler then stores the name and renews the status.
    QString macro = EDParam->Text();
    if (EditMakroDialog(FPropKolvex, TKClass_ListComparisonParam::PropParameterName, MessageText(kMsgParameter),
                        GetCenterPos(), macro, tedmt_paramdesc))
        EDParam->setText(macro);
}

void TKFRM_ListComparisonParam::FillEdits()
{
    TKFRM_ListComparisonAutoParams::FillEdits();
    const auto* param = PropertyObjectAs<TKClass_ListComparisonParam>();
    if (!param)
        return;
    auto* element = dynamic_cast<TKClass_GraphicElementar*>(param->GetParentGraphicElementar());
    // Without a parent graphic element there is nothing to form the display text, so the bare
    // parameter name is shown.
    EDParam->setText(element ? element->GetParameterTVName(param->ParameterName()) : param->ParameterName());
    // Called directly because setText emits no textChanged for an unchanged text, while the
    // comparison's base may have changed since the last fill.
    UpdateStatus();
}

void TKFRM_ListComparisonParam::FillHelpValues()
{
    TKFRM_ListComparisonAutoParams::FillHelpValues();
    EDParam->setText(u"Arsen   [WAS:ARS]"_s);
    // The sample status is set by hand and last, so it stands whatever the text change before it
    // did; no list is searched for the sample.
    FRM_ListComparisonParam_impl::showStatus(LBStatus, MessageText(FRM_ListComparisonParam_impl::kMsgAvailable),
                                             Qt::blue);
}
