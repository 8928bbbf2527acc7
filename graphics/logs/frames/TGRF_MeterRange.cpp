/*
 * A popup for entering a from and to value in metres, with a check box for a user-defined range.
 * ShowMeterRangeDialog copies the caller's values into the form's members, InitInputs moves them
 * into the controls, and CanConfirm checks the controls and writes them back to the members. The
 * caller's variables change only after the dialog ends with mrOk.
 */
#include "graphics/logs/frames/TGRF_MeterRange.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"

#include <memory>

namespace TGRF_MeterRange_impl {
namespace {

constexpr quint16 kMsgToAboveFrom = 1222;
constexpr quint16 kMsgFromAboveTo = 1223;
constexpr quint16 kMsgInputControl = 1635;

TKolvexSpinEdit* MakeRangeSpin(QWidget* parent, const char* name)
{
    auto* spin = new TKolvexSpinEdit(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->SetSpinValueType(vtFloat);
    spin->SetValueType(vtFloat);
    spin->SetFloatDecimals(3);
    spin->SetDecimal(3);
    // Both ends share these limits, so negative values are allowed; which end must be larger is
    // left to CanConfirm.
    spin->SetMinValue(-10000);
    spin->SetMaxValue(100000);
    return spin;
}

} // namespace
} // namespace TGRF_MeterRange_impl

TGRF_MeterRange::TGRF_MeterRange(QWidget* owner)
    : TKolvexValuePopup(owner)
{
    using namespace TGRF_MeterRange_impl;
    setObjectName(QStringLiteral("GRF_MeterRange"));
    LB1->hide();
    LBVon = new TKolvexLabel(BorderPanel);
    LBVon->setObjectName(QStringLiteral("LBVon"));
    LBVon->SetCaption(GetResMessageColon(1149));
    LBBis = new TKolvexLabel(BorderPanel);
    LBBis->setObjectName(QStringLiteral("LBBis"));
    LBBis->SetCaption(GetResMessageColon(1150));
    REVon = MakeRangeSpin(BorderPanel, "REVon");
    REBis = MakeRangeSpin(BorderPanel, "REBis");
    CBUserRange = new TKolvexCheckBox(BorderPanel);
    CBUserRange->setObjectName(QStringLiteral("CBUserRange"));
    CBUserRange->SetCaption(MessageText(1219));
}

int TGRF_MeterRange::LayoutInputs(int clientWidth)
{
    // The inputs start at 60 and end 8 short of the right edge, hence the 68: a client width of
    // 200 gives 132. The result is the bottom of the last control, 62 + 19 = 81.
    LBVon->move(8, 11);
    REVon->setGeometry(60, 8, clientWidth - 68, 21);
    LBBis->move(8, 38);
    REBis->setGeometry(60, 35, clientWidth - 68, 21);
    CBUserRange->setGeometry(8, 62, clientWidth - 16, 19);
    return CBUserRange->y() + CBUserRange->height();
}

void TGRF_MeterRange::InitInputs()
{
    REVon->SetValue(Von);
    REBis->SetValue(Bis);
    CBUserRange->setChecked(UserRange);
    TKolvexSpinEdit* focus = DefField != 0 ? REBis : REVon;
    focus->selectAll();
    focus->setFocus();
}

bool TGRF_MeterRange::CanConfirm()
{
    using namespace TGRF_MeterRange_impl;
    const double from = REVon->CheckedValue();
    const double to = REBis->CheckedValue();
    const bool user = CBUserRange->isChecked();
    // The order of the two values matters only for a user range. Direction 0 needs from below to,
    // any other direction needs from above to, and equal values fail both ways: 5 to 5 is refused,
    // while 5 to 8 passes for direction 0 alone.
    if (user) {
        if (MDirection == 0 && !(from < to)) {
            MsgBoxResOK(kMsgToAboveFrom, kMsgInputControl, mtError);
            return false;
        }
        if (MDirection != 0 && !(from > to)) {
            MsgBoxResOK(kMsgFromAboveTo, kMsgInputControl, mtError);
            return false;
        }
    }
    // Written after the checks, so a refused input leaves the members as they were. Without a user
    // range the two values are still taken over, unchecked.
    Von = from;
    Bis = to;
    UserRange = user;
    return true;
}

bool ShowMeterRangeDialog(quint8 Direction, bool& UserRange, double& From, const QPoint& Point, quint8 DefField,
                          double& To)
{
    // The deleter ends the form through Free instead of delete, on the cancel path as well.
    std::unique_ptr<TGRF_MeterRange, void (*)(TKolvexSubForm*)> dialog(
        TKolvexSubForm::Create<TGRF_MeterRange>(nullptr), [](TKolvexSubForm* form) { form->Free(); });
    dialog->Von = From;
    dialog->Bis = To;
    dialog->UserRange = UserRange;
    dialog->MDirection = Direction;
    dialog->DefField = DefField;
    dialog->FitHeight(200);
    dialog->MoveToPosition(Point, ewpt_TopLeft);
    if (dialog->ShowModal() != mrOk)
        return false;
    From = dialog->Von;
    To = dialog->Bis;
    UserRange = dialog->UserRange;
    return true;
}
