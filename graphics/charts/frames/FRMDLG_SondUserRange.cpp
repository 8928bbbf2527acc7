/*
 * Runs the modal dialog for a value axis range and carries its result into the axis parameters.
 * EditValueAxisUserRange collects the stored range and the automatic one, SondUserRangeDialog
 * copies them into the form and back, and the log-scale limits are applied last. Inside the form,
 * the check box and the two edits influence each other, and FInSetup marks changes made by code so
 * that they do not count as the user's.
 */
#include "graphics/charts/frames/FRMDLG_SondUserRange.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/TK_DrawDataSequence.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtWidgets/QAbstractButton>

#include <memory>
#include <utility>

namespace FRMDLG_SondUserRange_impl {
namespace {

constexpr quint16 kMsgUserDefined = 1280;
constexpr quint16 kMsgFrom = 1149;
constexpr quint16 kMsgTo = 1150;
constexpr quint16 kMsgToAboveFrom = 1222;
constexpr quint16 kMsgInputControl = 1635;
constexpr double kRangeLimit = 500000000;
constexpr quint8 kRangeDecimals = 8;
constexpr int kDialogWidth = 220;

TKolvexSpinEdit* MakeRangeSpin(QWidget* parent, const char* name)
{
    auto* spin = new TKolvexSpinEdit(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->SetSpinValueType(vtFloat);
    spin->SetValueType(vtFloat);
    spin->SetFloatDecimals(kRangeDecimals);
    spin->SetEditGeneral(true);
    spin->SetMinValue(-kRangeLimit);
    spin->SetMaxValue(kRangeLimit);
    return spin;
}

} // namespace
} // namespace FRMDLG_SondUserRange_impl

TFRMDLG_SondUserRange::TFRMDLG_SondUserRange(QWidget* owner)
    : TKolvexValuePopup(owner)
{
    using namespace FRMDLG_SondUserRange_impl;
    setObjectName(QStringLiteral("FRMDLG_SondUserRange"));
    LB1->hide();
    CBUserRange = new TKolvexCheckBox(BorderPanel);
    CBUserRange->setObjectName(QStringLiteral("CBUserRange"));
    CBUserRange->SetCaption(MessageText(kMsgUserDefined));
    LBVon = new TKolvexLabel(BorderPanel);
    LBVon->setObjectName(QStringLiteral("LBVon"));
    LBVon->SetCaption(GetResMessageColon(kMsgFrom));
    LBBis = new TKolvexLabel(BorderPanel);
    LBBis->setObjectName(QStringLiteral("LBBis"));
    LBBis->SetCaption(GetResMessageColon(kMsgTo));
    REVon = MakeRangeSpin(BorderPanel, "REVon");
    REBis = MakeRangeSpin(BorderPanel, "REBis");
    connect(CBUserRange, &QAbstractButton::toggled, this, &TFRMDLG_SondUserRange::UserRangeClick);
    // Qt emits textEdited for typing but not for setText, so values filled in by code do not check
    // the box.
    connect(REVon, &QLineEdit::textEdited, this, &TFRMDLG_SondUserRange::ValueTyped);
    connect(REBis, &QLineEdit::textEdited, this, &TFRMDLG_SondUserRange::ValueTyped);
}

int TFRMDLG_SondUserRange::LayoutInputs(int clientWidth)
{
    CBUserRange->setGeometry(8, 8, clientWidth - 16, 19);
    LBVon->move(8, 35);
    REVon->setGeometry(60, 32, clientWidth - 68, 21);
    LBBis->move(8, 62);
    REBis->setGeometry(60, 59, clientWidth - 68, 21);
    // The result is the lower edge of the last input, here 59 + 21 = 80. With a clientWidth of 220
    // the edits run from 60 to 212, which leaves a margin of 8 on the right.
    return REBis->y() + REBis->height();
}

void TFRMDLG_SondUserRange::ShowValues(double from, double to)
{
    // The former flag is put back instead of being cleared, because InitInputs calls this with the
    // flag already set and needs it to stay set until it has finished.
    const bool wasInSetup = std::exchange(FInSetup, true);
    REVon->SetValue(from);
    REBis->SetValue(to);
    FInSetup = wasInSetup;
}

void TFRMDLG_SondUserRange::InitInputs()
{
    FInSetup = true;
    // When the box changes state here, toggled reaches UserRangeClick, which the flag holds back.
    // When the state stays the same no signal comes at all, so the edits are filled explicitly
    // below.
    CBUserRange->setChecked(UserRange);
    if (UserRange)
        ShowValues(Von, Bis);
    else
        ShowValues(AutoVon, AutoBis);
    FInSetup = false;
    TKolvexSpinEdit* focus = DefField != 0 ? REBis : REVon;
    focus->selectAll();
    focus->setFocus();
}

void TFRMDLG_SondUserRange::UserRangeClick(bool checked)
{
    // A range that is no longer user-defined is the data's; a checked box keeps what is shown
    // as the start of the user's range.
    if (!FInSetup && !checked)
        ShowValues(AutoVon, AutoBis);
}

void TFRMDLG_SondUserRange::ValueTyped()
{
    if (FInSetup || CBUserRange->isChecked())
        return;
    FInSetup = true;
    // Checking the box leaves the typed text alone, since UserRangeClick refills the edits only
    // when the box is unchecked.
    CBUserRange->setChecked(true);
    FInSetup = false;
}

bool TFRMDLG_SondUserRange::CanConfirm()
{
    using namespace FRMDLG_SondUserRange_impl;
    const double from = REVon->CheckedValue();
    const double to = REBis->CheckedValue();
    const bool user = CBUserRange->isChecked();
    // Equal limits are refused as well: 5 to 5 fails, 5 to 5.1 passes. An unchecked box skips the
    // test, so an automatic range of 0 to 0 can be confirmed.
    if (user && !(to > from)) {
        MsgBoxResOK(kMsgToAboveFrom, kMsgInputControl, mtWarning);
        return false;
    }
    // The fields change only once the test has passed. They take the shown values even when the
    // box is unchecked, so the automatic range then comes back as from and to, with the flag off.
    Von = from;
    Bis = to;
    UserRange = user;
    return true;
}

bool SondUserRangeDialog(bool& UserRange, double& From, double& To, const QPoint& Point, quint8 DefField,
                         double AutoFrom, double AutoTo)
{
    using namespace FRMDLG_SondUserRange_impl;
    // The form is released through Free by the deleter, which also covers the early return after a
    // cancel.
    std::unique_ptr<TFRMDLG_SondUserRange, void (*)(TKolvexSubForm*)> dialog(
        TKolvexSubForm::Create<TFRMDLG_SondUserRange>(nullptr), [](TKolvexSubForm* form) { form->Free(); });
    // InitInputs reads these fields, so they have to be in place before the dialog is shown.
    dialog->UserRange = UserRange;
    dialog->Von = From;
    dialog->Bis = To;
    dialog->AutoVon = AutoFrom;
    dialog->AutoBis = AutoTo;
    dialog->DefField = DefField;
    dialog->FitHeight(kDialogWidth);
    dialog->MoveToPosition(Point, ewpt_TopLeft);
    if (dialog->ShowModal() != mrOk)
        return false;
    UserRange = dialog->UserRange;
    From = dialog->Von;
    To = dialog->Bis;
    return true;
}

void ValueAxisAutomaticRange(const TK_Kolvex* Part, double& From, double& To)
{
    // Zeroing first gives the caller defined values when Part is null or its graphic element is of
    // another type, where the cast yields null.
    From = 0;
    To = 0;
    auto* element = Part ? dynamic_cast<TKClass_DrawDataSequence*>(Part->GetParentGraphicElementar()) : nullptr;
    if (element)
        element->GetDataSeqValueRange(From, To);
}

bool EditValueAxisUserRange(TKClass_ValueAxisParams& Params, const QPoint& Point, quint8 DefField)
{
    double autoFrom = 0;
    double autoTo = 0;
    ValueAxisAutomaticRange(&Params, autoFrom, autoTo);
    bool user = Params.UserRange();
    double from = Params.UserVon();
    double to = Params.UserBis();
    if (!SondUserRangeDialog(user, from, to, Point, DefField, autoFrom, autoTo))
        return false;
    // On a logarithmic axis -5 to 100 is stored as 0 to 100, and -5 to -2 as 0 to 1. The
    // correction applies whether or not the range is user-defined, since both limits are stored in
    // either case.
    if (Params.LogScale()) {
        if (from < 0)
            from = 0;
        if (to < 0)
            to = 1;
    }
    Params.SetUserVon(from);
    Params.SetUserBis(to);
    Params.SetUserRange(user);
    return true;
}
