/*
 * Asks for a start and an end date in a small popup and hands them back only after a confirmed,
 * ordered input. ShowDateRangeDialog copies the caller's dates into the form, InitInputs turns
 * them into text, and CanConfirm reads them back into the same two fields. The caller's variables
 * change only after OK.
 */
#include "reports/frames/FRM_DLG_DateRange.h"

#include "core/messages/MessageText.h"
#include "core/util/DateSettings.h"
#include "core/util/KolvexInteraction.h"
#include "db/commands/KDO_DateTimeTexts.h"
#include "reports/frames/ReportFrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <memory>

namespace FRM_DLG_DateRange_impl {
namespace {

constexpr quint16 kMsgStartBeforeEnd = 3375;
constexpr quint16 kMsgInputControl = 1635;
constexpr int kMargin = 8;
constexpr int kWidth = 220;

TKolvexPictureEdit* dateEdit(QWidget* Parent, const char* Name)
{
    auto* edit = new TKolvexPictureEdit(Parent);
    edit->setObjectName(QString::fromLatin1(Name));
    edit->SetInputDate(true);
    edit->SetAutoCheckValid(true);
    edit->SetEditMask(KolvexDateSettings().DateEditMask);
    return edit;
}

} // namespace
} // namespace FRM_DLG_DateRange_impl

TFRMDLG_DateRange::TFRMDLG_DateRange(QWidget* owner)
    : TKolvexValuePopup(owner)
{
    using namespace FRM_DLG_DateRange_impl;
    setObjectName(QStringLiteral("FRMDLG_DateRange"));
    LBVon = MakeFrameLabel(BorderPanel, "LBVon", CaptionColon(1149), kMargin, 27);
    LBBis = MakeFrameLabel(BorderPanel, "LBBis", CaptionColon(1150), kMargin, 54);
    PEVonDate = dateEdit(BorderPanel, "PEVonDate");
    PEBisDate = dateEdit(BorderPanel, "PEBisDate");
}

// Places both rows and returns the lower edge of the second input, 51 + 21 = 72. The inputs are at
// most 110 wide and shrink in a narrow window: a client width of 150 leaves 150 - 70 - 8 = 72.
int TFRMDLG_DateRange::LayoutInputs(int clientWidth)
{
    const int left = 70;
    const int width = qMin(110, clientWidth - left - FRM_DLG_DateRange_impl::kMargin);
    LBVon->move(FRM_DLG_DateRange_impl::kMargin, 27);
    LBBis->move(FRM_DLG_DateRange_impl::kMargin, 54);
    PEVonDate->setGeometry(left, 24, width, 21);
    PEBisDate->setGeometry(left, 51, width, 21);
    return PEBisDate->y() + PEBisDate->height();
}

void TFRMDLG_DateRange::InitInputs()
{
    PEVonDate->SetEditText(KDO_DateToText(Von));
    PEBisDate->SetEditText(KDO_DateToText(Bis));
    TKolvexPictureEdit* focus = DefField ? PEBisDate : PEVonDate;
    focus->setFocus();
    // With the whole date selected, typing replaces it.
    focus->selectAll();
}

bool TFRMDLG_DateRange::CanConfirm()
{
    using namespace FRM_DLG_DateRange_impl;
    // GetDate is called only when both inputs are valid.
    if (!PEVonDate->IsValid() || !PEBisDate->IsValid())
        return false;
    const double from = PEVonDate->GetDate();
    const double to = PEBisDate->GetDate();
    // Equal dates are refused as well, so the range is never empty or reversed. Von and Bis are
    // set after this check and keep their former values on a refusal.
    if (to <= from) {
        KolvexInteraction().Inform(MessageText(kMsgStartBeforeEnd), MessageText(kMsgInputControl), mtWarning);
        return false;
    }
    Von = from;
    Bis = to;
    return true;
}

bool ShowDateRangeDialog(double& Von, double& Bis, bool DefField, const QPoint& Position)
{
    using namespace FRM_DLG_DateRange_impl;
    std::unique_ptr<TFRMDLG_DateRange, void (*)(TKolvexSubForm*)> dialog(
        TKolvexSubForm::Create<TFRMDLG_DateRange>(nullptr), [](TKolvexSubForm* form) { form->Free(); });
    // The start values have to be in the form before ShowModal, as InitInputs reads them to fill
    // the inputs and choose the focus.
    dialog->Von = Von;
    dialog->Bis = Bis;
    dialog->DefField = DefField;
    dialog->FitHeight(kWidth);
    dialog->MoveToPosition(Position, ewpt_TopLeft);
    if (dialog->ShowModal() != mrOk)
        return false;
    Von = dialog->Von;
    Bis = dialog->Bis;
    return true;
}
