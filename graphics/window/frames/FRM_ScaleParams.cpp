/*
 * Edits the scale, depth range, page break and unit factor of a TKClass_ScaleParams object. Scale,
 * source field, units and check boxes are written straight from their signals, while the range,
 * the break depth and the factor are changed in dialogs that open when their edits receive the
 * focus. Those dialogs are started through zero-delay timers and share FDialogOpen, so only one
 * runs at a time. After a change that affects which options may be combined, SetStatus recomputes
 * the enabled controls from the object. Programmatic writes to the edits are wrapped in
 * TKFrameSetup, and handlers test FInSetup, so that refreshing the display is not taken for user
 * input.
 */
#include "graphics/window/frames/FRM_ScaleParams.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/window/frames/FRM_DLG_PageWrap.h"
#include "graphics/window/frames/FRM_DLG_ScaleRange.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtCore/QEvent>
#include <QtGui/QFocusEvent>
#include <QtCore/QTimer>

#include <cmath>

namespace FRM_ScaleParams_impl {
namespace {

constexpr quint16 kMsgScale = 1120;
constexpr quint16 kMsgReadFrom = 2560;
constexpr quint16 kMsgAutoCorrect = 3083;
constexpr quint16 kMsgFitToPage = 1147;
constexpr quint16 kMsgInterval = 1148;
constexpr quint16 kMsgFrom = 1149;
constexpr quint16 kMsgTo = 1150;
constexpr quint16 kMsgAutomatic = 1146;
constexpr quint16 kMsgNewPage = 3052;
constexpr quint16 kMsgUserDefined = 1280;
constexpr quint16 kMsgAt = 3053;
constexpr quint16 kMsgAutoOptimize = 3211;
constexpr quint16 kMsgNullBase = 4124;
constexpr quint16 kMsgFactor = 4617;
// 206 reports changes to the scale, its source, the units and page breaking; 207 reports changes
// to the depth range, the data sequence start and the factor.
constexpr quint16 kChangeScale = 206;
constexpr quint16 kChangeRange = 207;

// Thirteen characters leave room for ten digits, the decimal separator and two decimals.
TKolvexSpinEdit* MakeRealEdit(QWidget* parent, const char* name, int left, int top, int width, quint8 decimals)
{
    TKolvexSpinEdit* edit = MakeFrameFloatSpinEdit(parent, name, left, top, width, decimals);
    edit->setMaxLength(13);
    return edit;
}

// The search begins at the parent, so the object itself is never returned even if it has type T. A
// null object, or a chain without a match, gives null.
template <class T>
T* NearestAbove(const TK_Kolvex* object)
{
    for (TK_Kolvex* parent = object ? object->ParentKolvex : nullptr; parent; parent = parent->ParentKolvex) {
        if (auto* found = dynamic_cast<T*>(parent))
            return found;
    }
    return nullptr;
}

// Entered by the user (mouse, keyboard), not by the window getting active again after a dialog.
bool EnteredByUser(const QEvent* event)
{
    // The cast is valid only for focus events, so the caller has to check the event type first.
    // Without the reason test, the focus that returns when a dialog closes would open the same
    // dialog again.
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace
} // namespace FRM_ScaleParams_impl

TKFRM_ScaleParams::TKFRM_ScaleParams(QWidget* owner) : TKElementPropertyFrame(owner)
{
    using namespace FRM_ScaleParams_impl;
    QWidget* panel = FramePanel();
    LBScale = MakeFrameLabel(panel, "LBScale", MessageText(kMsgScale), 8, 11);
    MakeFrameLabel(panel, "LB1", QStringLiteral("1:"), 80, 11);
    REScale = new TKolvexSpinEdit(panel);
    REScale->setObjectName(QStringLiteral("REScale"));
    REScale->setGeometry(96, 8, 80, 21);
    REScale->SetMinValue(1);
    REScale->SetMaxValue(1000000);
    // Seven characters are just enough for the maximum, 1000000.
    REScale->setMaxLength(7);
    MakeFrameLabel(panel, "LBRead", MessageText(kMsgReadFrom) + u':', 8, 38);
    CBHeadFields = new TKolvexCBDropDown(panel);
    CBHeadFields->setObjectName(QStringLiteral("CBHeadFields"));
    CBHeadFields->setGeometry(96, 35, 180, 21);
    CBAutoScale = MakeFrameCheckBox(panel, "CBAutoScale", MessageText(kMsgAutoCorrect), 8, 62, 140);
    CBFitToPage = MakeFrameCheckBox(panel, "CBFitToPage", MessageText(kMsgFitToPage), 150, 62, 130);
    LBRange = MakeFrameLabel(panel, "LBRange", MessageText(kMsgInterval) + u':', 8, 90);
    MakeFrameLabel(panel, "LBVon", MessageText(kMsgFrom) + u':', 8, 114);
    REVon = MakeRealEdit(panel, "REVon", 50, 111, 80, 2);
    MakeFrameLabel(panel, "LBBis", MessageText(kMsgTo) + u':', 140, 114);
    REBis = MakeRealEdit(panel, "REBis", 180, 111, 80, 2);
    CBAutoRange = MakeFrameCheckBox(panel, "CBAutoRange", MessageText(kMsgAutomatic), 8, 138, 200);
    LBBreak = MakeFrameLabel(panel, "LBBreak", MessageText(kMsgNewPage) + u':', 8, 166);
    CBUserBreak = MakeFrameCheckBox(panel, "CBUserBreak", MessageText(kMsgUserDefined), 8, 186, 120);
    MakeFrameLabel(panel, "LBBei", MessageText(kMsgAt) + u':', 140, 188);
    REBreak = MakeRealEdit(panel, "REBreak", 180, 185, 80, 2);
    CBAutoBreak = MakeFrameCheckBox(panel, "CBAutoBreak", MessageText(kMsgAutoOptimize), 8, 210, 260);
    CBNullBase = MakeFrameCheckBox(panel, "CBNullBase", MessageText(kMsgNullBase), 8, 234, 260);
    MakeFrameLabel(panel, "LBDF", MessageText(kMsgFactor) + u':', 8, 262);
    EDFactor = MakeRealEdit(panel, "EDFactor", 140, 259, 100, 5);
    // The factor is not typed here; focusing the edit opens the dialog in EditFactor, which writes
    // the result.
    EDFactor->setReadOnly(true);
    CBUFactor = new TKolvexCBDropDownList(panel);
    CBUFactor->setObjectName(QStringLiteral("CBUFactor"));
    CBUFactor->setGeometry(8, 286, 120, 21);
    // The order has to follow the values of TScaleUnitFactor, because FillEdits uses the enum
    // value as the list index and UnitFactorChange casts the index back.
    for (const TScaleUnitFactor factor : {scuf_cmcm, scuf_cmft, scuf_inft, scuf_mft})
        CBUFactor->addItem(TKClass_ScaleParams::ScaleUnitFactorName(factor));
    CBStartDS = MakeFrameCheckBox(panel, "CBStartDS", QString(), 8, 310, 20);
    // Though hidden, the box is still filled by FillEdits and connected to StartDSChange, so
    // setting it from code has an effect on the same path as a click.
    CBStartDS->hide();
    SetPropertyTag(REScale, TKClass_ScaleParams::PropScale);
    SetPropertyTag(CBAutoScale, TKClass_ScaleParams::PropAutoScale);
    SetPropertyTag(CBFitToPage, TKClass_ScaleParams::PropFitToPage);
    SetPropertyTag(CBHeadFields, TKClass_ScaleParams::PropScaleField);
    SetPropertyTag(REVon, TKClass_ScaleParams::PropRangeFrom);
    SetPropertyTag(REBis, TKClass_ScaleParams::PropRangeTo);
    SetPropertyTag(CBAutoRange, TKClass_ScaleParams::PropAutoRange);
    SetPropertyTag(CBUserBreak, TKClass_ScaleParams::PropUserBreak);
    SetPropertyTag(REBreak, TKClass_ScaleParams::PropUserBreakBy);
    SetPropertyTag(CBAutoBreak, TKClass_ScaleParams::PropAutoBreak);
    SetPropertyTag(CBNullBase, TKClass_ScaleParams::PropMoveNullBase);
    SetPropertyTag(EDFactor, TKClass_ScaleParams::PropFactor);
    SetPropertyTag(CBUFactor, TKClass_ScaleParams::PropScaleUnitFactor);
    SetDesignSize(290, 316);
    // These four edits have no textChanged handler; their values reach the object through the
    // dialogs that eventFilter opens.
    for (QWidget* edit : {static_cast<QWidget*>(REVon), static_cast<QWidget*>(REBis),
                          static_cast<QWidget*>(REBreak), static_cast<QWidget*>(EDFactor)})
        edit->installEventFilter(this);
    connect(REScale, &QLineEdit::textChanged, this, &TKFRM_ScaleParams::ScaleChange);
    connect(CBAutoScale, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_ScaleParams>(kChangeScale, [&](TKClass_ScaleParams& p) { p.SetAutoScale(on); });
    });
    connect(CBFitToPage, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_ScaleParams>(kChangeScale, [&](TKClass_ScaleParams& p) { p.SetFitToPage(on); });
        // Fit to page decides whether the scale edit is enabled. During a fill the call is
        // skipped, as FillEdits runs SetStatus once at its end, when the other controls are set as
        // well.
        if (!FInSetup)
            SetStatus();
    });
    connect(CBHeadFields, &QComboBox::currentTextChanged, this, &TKFRM_ScaleParams::HeadFieldChange);
    connect(CBUFactor, &QComboBox::currentIndexChanged, this, &TKFRM_ScaleParams::UnitFactorChange);
    connect(CBAutoBreak, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_ScaleParams>(kChangeScale, [&](TKClass_ScaleParams& p) { p.SetAutoBreak(on); });
        if (!FInSetup)
            SetStatus();
    });
    connect(CBNullBase, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_ScaleParams>(kChangeScale, [&](TKClass_ScaleParams& p) { p.SetMoveNullBase(on); });
        if (!FInSetup)
            SetStatus();
    });
    connect(CBAutoRange, &QAbstractButton::toggled, this, &TKFRM_ScaleParams::AutoRangeChange);
    connect(CBUserBreak, &QAbstractButton::toggled, this, &TKFRM_ScaleParams::UserBreakChange);
    connect(CBStartDS, &QAbstractButton::toggled, this, &TKFRM_ScaleParams::StartDSChange);
}

TKClass_ScaleParams* TKFRM_ScaleParams::Params() const
{
    return PropertyObjectAs<TKClass_ScaleParams>();
}

// Looks up the graphic element that encloses the parameters and remembers its loaded object.
// FillEdits uses FCurrentObject only as a condition for offering field names, and it becomes null
// when no element is found.
void TKFRM_ScaleParams::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    using namespace FRM_ScaleParams_impl;
    TKElementPropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    auto* element = NearestAbove<TKClass_GraphicElementar>(AProperty);
    FCurrentObject = element ? element->GetLoadedFrameObject() : nullptr;
}

// Only the values 0 and 2 reload the controls; other values are ignored.
void TKFRM_ScaleParams::RefreshPropertyFrameData(qint32 Param)
{
    if (Param == 0 || Param == 2)
        SetupEdits();
}

// Gives the end of an automatic range, taken from the nearest enclosing graphic group, or 0 if
// there is none.
double TKFRM_ScaleParams::GetAutoRangeTo() const
{
    using namespace FRM_ScaleParams_impl;
    auto* group = NearestAbove<TKClass_GraphicGroup>(GetPropertyClassObject());
    return group ? group->GetMaxTiefeParams() : 0;
}

// Applies the automatic end to the edit and to the object, and does nothing for a manual range.
// The stored value is read back from REBis, so the object holds what the edit reports. No change
// is posted here; that is left to the caller.
void TKFRM_ScaleParams::SetRangeTo()
{
    TKClass_ScaleParams* params = Params();
    if (!params || !params->AutoRange())
        return;
    REBis->SetValue(GetAutoRangeTo());
    params->SetRangeTo(REBis->Value());
}

// Works from the object and not from the check boxes, so a handler must store its value first. A
// scale field takes over the scale and locks all three scale controls. A user-defined break and an
// automatic one lock each other, and either of them locks automatic correction and fit to page.
// With UserBreak alone set, for example, REScale and CBUserBreak stay enabled while CBAutoScale,
// CBFitToPage and CBAutoBreak are disabled.
void TKFRM_ScaleParams::SetStatus()
{
    const TKClass_ScaleParams* params = Params();
    if (!params)
        return;
    if (params->ScaleField().isEmpty()) {
        const bool noBreaks = !params->UserBreak() && !params->AutoBreak();
        REScale->setEnabled(!params->FitToPage());
        CBAutoScale->setEnabled(noBreaks);
        CBFitToPage->setEnabled(noBreaks);
    } else {
        REScale->setEnabled(false);
        CBAutoScale->setEnabled(false);
        CBFitToPage->setEnabled(false);
    }
    CBUserBreak->setEnabled(!params->AutoBreak());
    CBAutoBreak->setEnabled(!params->UserBreak());
    // The spin step is 10 for the scuf_cmcm units and 1 for the other factors.
    REScale->SetIncrement(params->ScaleUnitFactor() == scuf_cmcm ? 10 : 1);
}

void TKFRM_ScaleParams::FillEdits()
{
    TKClass_ScaleParams* params = Params();
    if (!params)
        return;
    REScale->SetIntValue(params->Scale());
    CBAutoScale->setChecked(params->AutoScale());
    CBFitToPage->setChecked(params->FitToPage());
    CBHeadFields->clear();
    if (FCurrentObject) {
        auto* element = FRM_ScaleParams_impl::NearestAbove<TKClass_GraphicElementar>(params);
        QStringList names;
        if (element)
            element->GetProjectObjectFieldNames(names);
        names.removeDuplicates();
        names.sort(Qt::CaseInsensitive);
        CBHeadFields->addItems(names);
    }
    // The text is set after the list is filled, because adding entries to an empty combo box makes
    // the first one current and would replace it.
    CBHeadFields->setEditText(params->ScaleField());
    REVon->SetValue(params->RangeFrom());
    REBis->SetValue(params->RangeTo());
    CBAutoRange->setChecked(params->AutoRange());
    // Comes after the stored end has been shown, so that an automatic range overwrites it with the
    // value from the group.
    SetRangeTo();
    CBUserBreak->setChecked(params->UserBreak());
    REBreak->SetValue(params->UserBreakBy());
    REBreak->setEnabled(params->UserBreak());
    CBAutoBreak->setChecked(params->AutoBreak());
    CBNullBase->setChecked(params->MoveNullBase());
    EDFactor->SetValue(params->Factor());
    CBUFactor->setCurrentIndex(int(params->ScaleUnitFactor()));
    CBStartDS->setChecked(params->StartOnDataSequence());
    // Runs last and settles the enabled state of the scale and break controls for the values just
    // loaded.
    SetStatus();
}

// Fills in a sample with scale 1:100, range 0 to 8 and break depth 5. The range and break edits
// are disabled, and no parameters object is needed.
void TKFRM_ScaleParams::FillHelpValues()
{
    REScale->SetIntValue(100);
    CBAutoScale->setChecked(true);
    REVon->SetValue(0);
    REBis->SetValue(8);
    REVon->setEnabled(false);
    REBis->setEnabled(false);
    CBAutoRange->setChecked(true);
    REBreak->SetValue(5);
    REBreak->setEnabled(false);
}

// An edit without a usable number keeps the last scale. A number is rounded to the nearest whole
// one, so 99.6 would be stored as 100.
void TKFRM_ScaleParams::ScaleChange()
{
    using namespace FRM_ScaleParams_impl;
    const std::optional<double> value = TypedValue(REScale);
    if (!value)
        return;
    Edit<TKClass_ScaleParams>(kChangeScale,
                              [&](TKClass_ScaleParams& p) { p.SetScale(quint32(std::lround(*value))); });
}

// Handles both picked and typed names. Text made up of blanks is trimmed to an empty field name,
// and SetStatus then no longer treats the scale as coming from a field.
void TKFRM_ScaleParams::HeadFieldChange()
{
    using namespace FRM_ScaleParams_impl;
    if (Edit<TKClass_ScaleParams>(kChangeScale,
                                  [&](TKClass_ScaleParams& p) { p.SetScaleField(CBHeadFields->currentText().trimmed()); }))
        SetStatus();
}

void TKFRM_ScaleParams::UnitFactorChange()
{
    using namespace FRM_ScaleParams_impl;
    if (FInSetup || !Params())
        return;
    const int index = CBUFactor->currentIndex();
    // An index outside 0 to 3, such as -1 for no selection, is stored as 0. SetStatus follows
    // because the scale edit's step depends on the units.
    Params()->SetScaleUnitFactor(TScaleUnitFactor(index >= 0 && index <= 3 ? index : 0));
    SetStatus();
    PropertyChange(kChangeScale);
}

// Switching to automatic sets the start to 0, takes the end from the group and posts the change at
// once. Switching it off posts nothing here, since EditRange does so after its dialog.
void TKFRM_ScaleParams::AutoRangeChange()
{
    using namespace FRM_ScaleParams_impl;
    TKClass_ScaleParams* params = Params();
    if (FInSetup || !params)
        return;
    params->SetAutoRange(CBAutoRange->isChecked());
    if (CBAutoRange->isChecked()) {
        TKFrameSetup setup(this);
        REVon->SetValue(0);
        params->SetRangeFrom(0);
        SetRangeTo();
        PropertyChange(kChangeRange);
    } else {
        // The zero delay lets the check box finish its signal before the dialog opens. With this
        // as the context object, Qt drops the call if the frame is destroyed first.
        QTimer::singleShot(0, this, [this] { EditRange(0); });
    }
}

void TKFRM_ScaleParams::StartDSChange()
{
    using namespace FRM_ScaleParams_impl;
    // Turning the option off also makes the range automatic; both values are set in one Edit, so
    // they are reported as one change.
    Edit<TKClass_ScaleParams>(kChangeRange, [&](TKClass_ScaleParams& p) {
        p.SetStartOnDataSequence(CBStartDS->isChecked());
        if (!p.StartOnDataSequence())
            p.SetAutoRange(true);
    });
}

// Switching the break on enables its edit and leaves the depth to the dialog, which also posts the
// change. Switching it off clears the depth and posts right away.
void TKFRM_ScaleParams::UserBreakChange()
{
    using namespace FRM_ScaleParams_impl;
    TKClass_ScaleParams* params = Params();
    if (FInSetup || !params)
        return;
    params->SetUserBreak(CBUserBreak->isChecked());
    if (CBUserBreak->isChecked()) {
        REBreak->setEnabled(true);
        SetStatus();
        QTimer::singleShot(0, this, [this] { EditPageBreak(); });
        return;
    }
    // The depth has to go back to 0, because EditPageBreak takes 0 to mean that no depth was ever
    // confirmed.
    params->SetUserBreakBy(0);
    {
        TKFrameSetup setup(this);
        REBreak->SetValue(0);
    }
    REBreak->setEnabled(false);
    PropertyChange(kChangeScale);
    SetStatus();
}

// Starts the matching dialog when the user enters one of the four dialog edits. The focus event
// itself is not consumed but goes on to the base class, and the dialog opens only after the event
// has been processed.
bool TKFRM_ScaleParams::eventFilter(QObject* watched, QEvent* event)
{
    using namespace FRM_ScaleParams_impl;
    if (event->type() == QEvent::FocusIn && EnteredByUser(event) && !FInSetup && !FDialogOpen) {
        if (watched == REVon || watched == REBis) {
            const int field = watched == REVon ? 0 : 1;
            QTimer::singleShot(0, this, [this, field] { EditRange(field); });
        } else if (watched == REBreak) {
            QTimer::singleShot(0, this, [this] { EditPageBreak(); });
        } else if (watched == EDFactor) {
            QTimer::singleShot(0, this, [this] { EditFactor(); });
        }
    }
    return TKElementPropertyFrame::eventFilter(watched, event);
}

// Field tells the dialog which end was entered, 0 for the start and 1 for the end. FDialogOpen is
// tested again here although eventFilter has done so, because two timers may be queued before the
// first dialog opens.
void TKFRM_ScaleParams::EditRange(int Field)
{
    using namespace FRM_ScaleParams_impl;
    TKClass_ScaleParams* params = Params();
    if (FDialogOpen || !params)
        return;
    FDialogOpen = true;
    bool automatic = params->AutoRange();
    double from = params->RangeFrom();
    double to = params->RangeTo();
    // Places the dialog 5 pixels below the range label, in screen coordinates.
    const QPoint at = LBRange->mapToGlobal(QPoint(0, LBRange->height() + 5));
    ExecuteScaleRangeDialog(this, automatic, from, to, Field, at, GetAutoRangeTo());
    params->SetRangeFrom(from);
    params->SetRangeTo(to);
    params->SetAutoRange(automatic);
    {
        TKFrameSetup setup(this);
        REVon->SetValue(from);
        REBis->SetValue(to);
        CBAutoRange->setChecked(automatic);
    }
    PropertyChange(kChangeRange);
    FDialogOpen = false;
    SetFocusToTreeView();
}

// Lets the user confirm or drop a page break depth. The object and the controls are updated
// together, and the change is posted only after a confirmed dialog.
void TKFRM_ScaleParams::EditPageBreak()
{
    using namespace FRM_ScaleParams_impl;
    TKClass_ScaleParams* params = Params();
    if (FDialogOpen || !params)
        return;
    FDialogOpen = true;
    bool wrap = params->UserBreak();
    double depth = params->UserBreakBy();
    const QPoint at = LBBreak->mapToGlobal(QPoint(0, LBBreak->height() + 5));
    if (ExecutePageWrapDialog(this, wrap, depth, at)) {
        params->SetUserBreak(wrap);
        params->SetUserBreakBy(depth);
        {
            TKFrameSetup setup(this);
            CBUserBreak->setChecked(wrap);
            REBreak->SetValue(depth);
        }
        REBreak->setEnabled(wrap);
        PropertyChange(kChangeScale);
    } else if (params->UserBreakBy() == 0) {
        params->SetUserBreak(false);
        TKFrameSetup setup(this);
        CBUserBreak->setChecked(false);
        REBreak->setEnabled(false);
    }
    // Needed after either outcome, since UserBreak may have changed and it decides which scale and
    // break options are enabled.
    SetStatus();
    FDialogOpen = false;
    SetFocusToTreeView();
}

void TKFRM_ScaleParams::EditFactor()
{
    using namespace FRM_ScaleParams_impl;
    TKClass_ScaleParams* params = Params();
    if (FDialogOpen || !params)
        return;
    FDialogOpen = true;
    double factor = params->Factor();
    // The lower limit 0.00001 is the smallest positive number that the five decimals of EDFactor
    // can show, and it keeps a confirmed factor above zero.
    if (InputRealDialog(factor, QString(), MessageText(kMsgFactor) + u':', 0.00001, 10000000, 5, 0.1,
                        EDFactor->mapToGlobal(QPoint(0, 0)))) {
        params->SetFactor(factor);
        TKFrameSetup setup(this);
        EDFactor->SetValue(factor);
        PropertyChange(kChangeRange);
    }
    FDialogOpen = false;
    SetFocusToTreeView();
}
