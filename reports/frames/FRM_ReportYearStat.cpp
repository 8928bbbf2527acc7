/*
 * Edits a yearly statistics report: its formula, an automatic or user-defined date range, the
 * first month of the year and how years are captioned. Formula, month and radio choices are
 * written by signal handlers through Edit. The two date fields are read-only; giving one the focus
 * makes eventFilter schedule EditRange, which writes both dates itself. FDialogOpen keeps the
 * formula and range dialogs from opening while one is already shown. UpdateEnabling keeps the
 * dates and the caption choice in step with the range buttons and the start month.
 */
#include "reports/frames/FRM_ReportYearStat.h"

#include "core/messages/MessageText.h"
#include "db/commands/KDO_DateTimeTexts.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "reports/frames/FRM_DLG_DateRange.h"
#include "reports/frames/ReportFrameControls.h"
#include "reports/kinds/TK_ReportYearStat.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include <QtCore/QTimer>
#include <QtGui/QFocusEvent>
#include <QtWidgets/QButtonGroup>

using namespace Qt::StringLiterals;

namespace FRM_ReportYearStat_impl {
namespace {

constexpr quint16 kChangePicture = 203;
constexpr quint16 kMsgParameter = 3050;

// The cast is valid for focus events only, so the event type must be checked before the call.
// Focus that merely returns when a window is reactivated or a popup closes does not count;
// otherwise closing the date dialog could open it again at once.
bool enteredByUser(const QEvent* event)
{
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace
} // namespace FRM_ReportYearStat_impl

TKFRM_ReportYearStat::TKFRM_ReportYearStat(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_ReportYearStat_impl;
    LBFormula = MakeFrameLabel(FramePanel(), "LBFormula", MessageText(kMsgParameter) + u": "_s, 8, 11);
    EDFormula = new TKolvexBtnEdit(FramePanel());
    EDFormula->setObjectName(u"EDFormula"_s);
    EDFormula->SetBtnType(bt_3Dots);
    EDFormula->setGeometry(100, 8, 212, 21);
    GBRange = MakeFrameGroupBox(FramePanel(), "GBRange", MessageText(3420), QRect(8, 34, 304, 92));
    RBRangeAuto = MakeFrameRadioButton(GBRange, "RBRangeAuto", MessageText(1954), 10, 18, 284);
    RBRangeUser = MakeFrameRadioButton(GBRange, "RBRangeUser", MessageText(1280), 10, 38, 284);
    LBVon = MakeFrameLabel(GBRange, "LBVon", CaptionColon(1149), 28, 65);
    EDVon = MakeFrameEdit(GBRange, "EDVon", 70, 62, 80);
    LBBis = MakeFrameLabel(GBRange, "LBBis", CaptionColon(1150), 160, 65);
    EDBis = MakeFrameEdit(GBRange, "EDBis", 200, 62, 80);
    // Dates are entered in the range dialog only, so the two fields need no parsing and no change
    // handler.
    EDVon->setReadOnly(true);
    EDBis->setReadOnly(true);
    LBStart = MakeFrameLabel(FramePanel(), "LBStart", CaptionColon(3497), 8, 135);
    EDStart = new TKolvexSpinEdit(FramePanel());
    EDStart->setObjectName(u"EDStart"_s);
    EDStart->setGeometry(200, 132, 60, 21);
    EDStart->SetMinValue(1);
    EDStart->SetMaxValue(12);
    PNYearCaption = new TKolvexPanel(FramePanel());
    PNYearCaption->setObjectName(u"PNYearCaption"_s);
    PNYearCaption->setGeometry(0, 158, 320, 66);
    LBYearCapt = MakeFrameLabel(PNYearCaption, "LBYearCapt", CaptionColon(3508), 8, 4);
    RBStartMonth = MakeFrameRadioButton(PNYearCaption, "RBStartMonth", MessageText(3509), 16, 22, 290);
    RBStartJan = MakeFrameRadioButton(PNYearCaption, "RBStartJan", MessageText(3510), 16, 42, 290);
    // RBRangeUser is second and so has id 1, which the handler tests with id == 1 and FillEdits
    // passes for a user range. FYearCaption follows the same pattern with RBStartJan.
    FRange = MakeFrameChoiceGroup(this, {RBRangeAuto, RBRangeUser});
    FYearCaption = MakeFrameChoiceGroup(this, {RBStartMonth, RBStartJan});
    SetPropertyTag(EDFormula, TKClass_ReportYearStat::PropFormula);
    SetPropertyTag(RBRangeUser, TKClass_ReportYearStat::PropUserRange);
    SetPropertyTag(EDVon, TKClass_ReportYearStat::PropUserRangeStart);
    SetPropertyTag(EDBis, TKClass_ReportYearStat::PropUserRangeEnd);
    SetPropertyTag(EDStart, TKClass_ReportYearStat::PropStartMonth);
    SetPropertyTag(RBStartJan, TKClass_ReportYearStat::PropYearCaptionJan);
    SetDesignSize(320, 228);

    // The dialog only changes the edit's text; the textChanged handler below is what stores the
    // formula.
    OnEnterOrButton(EDFormula, [this] { EditFormula(); });
    connect(EDFormula, &QLineEdit::textChanged, this, [this](const QString& text) {
        Edit<TKClass_ReportYearStat>(kChangePicture, [&](TKClass_ReportYearStat& stat) { stat.SetFormula(text); });
    });
    connect(FRange, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (!on)
            return;
        // Stands outside Edit so that the date fields are switched on or off even when nothing is
        // written to the report.
        UpdateEnabling();
        Edit<TKClass_ReportYearStat>(kChangePicture, [&](TKClass_ReportYearStat& stat) { stat.SetUserRange(id == 1); });
    });
    connect(EDStart, &QLineEdit::textChanged, this, [this] {
        Edit<TKClass_ReportYearStat>(kChangePicture, [&](TKClass_ReportYearStat& stat) {
            // The control's limits of 1 to 12 fit easily into quint8.
            stat.SetStartMonth(quint8(EDStart->CheckedIntValue()));
        });
        // Crossing between month 1 and a later month switches the caption choice off or on.
        UpdateEnabling();
    });
    connect(FYearCaption, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            Edit<TKClass_ReportYearStat>(kChangePicture,
                                         [&](TKClass_ReportYearStat& stat) { stat.SetYearCaptionJan(id == 1); });
    });
    EDVon->installEventFilter(this);
    EDBis->installEventFilter(this);
}

bool TKFRM_ReportYearStat::eventFilter(QObject* watched, QEvent* event)
{
    using namespace FRM_ReportYearStat_impl;
    // The event type is tested before enteredByUser, which casts the event. Filling the frame or
    // having a dialog open must not start another one.
    if ((watched == EDVon || watched == EDBis) && event->type() == QEvent::FocusIn && !FInSetup && !FDialogOpen &&
        enteredByUser(event)) {
        const bool toField = watched == EDBis;
        // Opening a modal dialog inside the focus event would interrupt the focus change, so the
        // call waits until control is back in the event loop. With this as context object the call
        // is dropped if the frame is destroyed first.
        QTimer::singleShot(0, this, [this, toField] { EditRange(toField); });
    }
    // The event is passed on, so the field still receives its focus normally.
    return TKElementPropertyFrame::eventFilter(watched, event);
}

void TKFRM_ReportYearStat::UpdateEnabling()
{
    const bool user = RBRangeUser->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{LBVon, LBBis, EDVon, EDBis})
        control->setEnabled(user);
    // The caption choice matters only if the year does not begin in January: start month 11
    // enables it, 1 disables it.
    const bool caption = EDStart->CheckedIntValue() > 1;
    for (QWidget* control : std::initializer_list<QWidget*>{LBYearCapt, RBStartMonth, RBStartJan})
        control->setEnabled(caption);
}

// Shows the dates as the object holds them, so after the dialog the fields reflect what the
// setters have kept.
void TKFRM_ReportYearStat::ShowDates()
{
    const auto* stat = PropertyObjectAs<TKClass_ReportYearStat>();
    if (!stat)
        return;
    const TKFrameSetup setup(this);
    EDVon->setText(KDO_DateToText(stat->UserRangeStart()));
    EDBis->setText(KDO_DateToText(stat->UserRangeEnd()));
}

void TKFRM_ReportYearStat::EditFormula()
{
    using namespace FRM_ReportYearStat_impl;
    auto* stat = PropertyObjectAs<TKClass_ReportYearStat>();
    if (FInSetup || FDialogOpen || !stat)
        return;
    // A modal dialog runs its own event loop, so further clicks and focus events can arrive here
    // before it returns. No return may be placed between setting and clearing this flag, or later
    // dialogs would stay blocked.
    FDialogOpen = true;
    const TK_Kolvex* element = stat->GetParentGraphicElementar();
    QString macro = EDFormula->Text();
    if (EditMakroDialog(FPropKolvex, TKClass_ReportYearStat::PropFormula,
                        MessageText(kMsgParameter) + u":  "_s + (element ? element->UserClassName() : QString()),
                        GetCenterPos(), macro, tedmt_paramdesc))
        EDFormula->setText(macro);
    FDialogOpen = false;
    SetFocusToTreeView();
}

void TKFRM_ReportYearStat::EditRange(bool ToField)
{
    using namespace FRM_ReportYearStat_impl;
    auto* stat = PropertyObjectAs<TKClass_ReportYearStat>();
    // Checked again although eventFilter has tested some of it, because the call comes later and
    // the state may have changed meanwhile. Dates can be edited only with the user range chosen.
    if (FInSetup || FDialogOpen || !stat || !RBRangeUser->isChecked())
        return;
    FDialogOpen = true;
    // The dialog works on copies, so cancelling leaves both stored dates untouched.
    double from = stat->UserRangeStart();
    double to = stat->UserRangeEnd();
    // ToField tells the dialog which of the two fields was entered. The point at the button's left
    // edge and full height, mapped to the screen, places the dialog just below RBRangeUser.
    if (ShowDateRangeDialog(from, to, ToField, RBRangeUser->mapToGlobal(QPoint(0, RBRangeUser->height())))) {
        stat->SetUserRangeStart(from);
        stat->SetUserRangeEnd(to);
        ShowDates();
        // The dates were set without Edit, so the change has to be reported here.
        PropertyChange(kChangePicture);
    }
    FDialogOpen = false;
    // Takes the focus out of the date field, so that clicking it again produces a new FocusIn and
    // reopens the dialog.
    SetFocusToTreeView();
}

void TKFRM_ReportYearStat::FillEdits()
{
    const auto* stat = PropertyObjectAs<TKClass_ReportYearStat>();
    if (!stat)
        return;
    EDFormula->setText(stat->Formula());
    SetFrameChoice(FRange, stat->UserRange() ? 1 : 0);
    EDStart->SetIntValue(stat->StartMonth());
    SetFrameChoice(FYearCaption, stat->YearCaptionJan() ? 1 : 0);
    ShowDates();
    // Comes last because it reads RBRangeUser and EDStart, which must hold the report's values by
    // then. The toggle handlers alone are not enough, since an unchanged choice emits nothing.
    UpdateEnabling();
}

void TKFRM_ReportYearStat::FillHelpValues()
{
    EDFormula->setText(u"$WAS:WASNN$"_s);
    RBRangeAuto->setChecked(true);
    // Any month above 1 keeps the caption choice enabled, so with 11 the sample shows it as
    // usable.
    EDStart->SetIntValue(11);
    RBStartMonth->setChecked(true);
    UpdateEnabling();
}
