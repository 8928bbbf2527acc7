/*
 * Asks for a point in time in a small popup with one masked field for the date and one for the
 * time. The DateTime member carries the value both ways: the caller sets it, InitInputs splits it
 * into the two fields, and CanConfirm joins them again once both are valid.
 * ShowKDTimeAxisTimeDialog wraps this and hands the result back only on OK.
 */
#include "graphics/charts/frames/TGRF_KDTimeAxisTime.h"

#include "core/messages/KolvexMessages.h"
#include "core/util/DateSettings.h"
#include "db/commands/KDO_DateTimeTexts.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <memory>

namespace TGRF_KDTimeAxisTime_impl {
namespace {

constexpr quint16 kMsgPointInTime = 3395;
constexpr int kWidth = 200;

TKolvexPictureEdit* MakeMaskedEdit(QWidget* parent, const char* name, const QString& mask)
{
    auto* edit = new TKolvexPictureEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetEditMask(mask);
    return edit;
}

// The mask must be filled acceptably and the text must pass the field's own check. The message
// from that check is dropped, so the caller learns only yes or no.
bool FieldValid(TKolvexPictureEdit* edit)
{
    QString message;
    return edit->hasAcceptableInput() && edit->TextValidMsg(edit->Text(), message);
}

} // namespace
} // namespace TGRF_KDTimeAxisTime_impl

TGRF_KDTimeAxisTime::TGRF_KDTimeAxisTime(QWidget* owner)
    : TKolvexValuePopup(owner)
{
    using namespace TGRF_KDTimeAxisTime_impl;
    setObjectName(QStringLiteral("GRF_KDTimeAxisTime"));
    LB1->SetCaption(GetResMessageColon(kMsgPointInTime));
    EDDate = MakeMaskedEdit(BorderPanel, "EDDate", KolvexDateSettings().DateEditMask);
    EDDate->SetInputDate(true);
    EDTime = MakeMaskedEdit(BorderPanel, "EDTime", KolvexDateSettings().TimeEditMask);
    EDTime->SetInputTime(true);
}

int TGRF_KDTimeAxisTime::LayoutInputs(int clientWidth)
{
    LB1->move(8, 6);
    EDDate->setGeometry(8, 24, 100, 21);
    // The time field takes the rest of the row with a margin of 8: a client width of 200 gives 80,
    // from 112 to 192. Below 170 it stays at 50.
    EDTime->setGeometry(112, 24, qMax(50, clientWidth - 120), 21);
    return EDDate->y() + EDDate->height();
}

void TGRF_KDTimeAxisTime::InitInputs()
{
    EDDate->SetEditText(KDO_DateToText(DateTime));
    EDTime->SetEditText(KDO_TimeToText(DateTime));
    // The date is selected and focused, so typing starts there.
    EDDate->selectAll();
    EDDate->setFocus();
}

bool TGRF_KDTimeAxisTime::EntryComplete()
{
    using namespace TGRF_KDTimeAxisTime_impl;
    return FieldValid(EDDate) && FieldValid(EDTime);
}

bool TGRF_KDTimeAxisTime::CanConfirm()
{
    // DateTime is written only after both fields pass, so a refused entry leaves the old value in
    // place.
    if (!EntryComplete())
        return false;
    DateTime = KDO_AddTimeText(EDTime->EditText(), EDDate->GetDate());
    return true;
}

bool ShowKDTimeAxisTimeDialog(double& DateTime, const QPoint& Point)
{
    using namespace TGRF_KDTimeAxisTime_impl;
    // The form is released through Free instead of delete, and the deleter does this on both
    // returns.
    std::unique_ptr<TGRF_KDTimeAxisTime, void (*)(TKolvexSubForm*)> dialog(
        TKolvexSubForm::Create<TGRF_KDTimeAxisTime>(nullptr), [](TKolvexSubForm* form) { form->Free(); });
    // The start value has to be in place before InitInputs reads it.
    dialog->DateTime = DateTime;
    dialog->FitHeight(kWidth);
    dialog->MoveToPosition(Point, ewpt_TopLeft);
    // Any result other than OK leaves the caller's DateTime unchanged.
    if (dialog->ShowModal() != mrOk)
        return false;
    DateTime = dialog->DateTime;
    return true;
}
