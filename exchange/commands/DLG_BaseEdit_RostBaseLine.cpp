/*
 * Asks for one number in a small modal dialog. Execute is the entry point and handles the form's
 * whole life: create, preset, show, read back on OK, free. The texts are set in AfterConstruction,
 * once the controls exist.
 */
#include "exchange/commands/DLG_BaseEdit_RostBaseLine.h"

#include "core/messages/MessageText.h"
#include "ui/controls/KVEdit.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace DLG_BaseEdit_RostBaseLine_impl {
namespace {

// Limits both the spin edit and the preset in Execute, so the two cannot drift apart.
constexpr double kMax = 100.0;
constexpr quint16 kMsgCaption = 2646;
constexpr quint16 kMsgBaseLine = 2645;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;

} // namespace
} // namespace DLG_BaseEdit_RostBaseLine_impl

TDlgRostBL::TDlgRostBL(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(u"DlgRostBL"_s);
    LBBaseLine = new QLabel(this);
    LBBaseLine->setObjectName(u"LBBaseLine"_s);
    LBBaseLine->setGeometry(8, 12, 80, 20);
    BEd = new TKolvexSpinEdit(this);
    BEd->setObjectName(u"BEd"_s);
    BEd->SetSpinValueType(vtFloat);
    BEd->SetValueType(vtFloat);
    BEd->SetFloatDecimals(1);
    BEd->SetDecimal(1);
    // The arrows move by whole numbers, while the one decimal still allows a typed 12.5.
    BEd->SetIncrement(1);
    BEd->SetMinValue(0);
    BEd->SetMaxValue(DLG_BaseEdit_RostBaseLine_impl::kMax);
    BEd->setGeometry(92, 8, 100, 24);
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(u"ButtonOK"_s);
    ButtonOK->setDefault(true);
    ButtonOK->setGeometry(28, 44, 75, 25);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(u"ButtonCancel"_s);
    ButtonCancel->setGeometry(111, 44, 75, 25);
    resize(200, 78);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TDlgRostBL::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    SetControlResources();
}

void TDlgRostBL::SetControlResources()
{
    using namespace DLG_BaseEdit_RostBaseLine_impl;
    setWindowTitle(MessageText(kMsgCaption));
    LBBaseLine->setText(MessageText(kMsgBaseLine));
    ButtonOK->setText(MessageText(kMsgOK));
    ButtonCancel->setText(MessageText(kMsgCancel));
}

bool TDlgRostBL::Execute(double& Value, const QPoint& ScreenPoint)
{
    auto* dialog = TKolvexSubForm::Create<TDlgRostBL>(QApplication::activeWindow());
    // A preset outside the range is pulled to its edge: 120 is shown as 100, -3 as 0.
    dialog->BEd->SetValue(std::clamp(Value, 0.0, DLG_BaseEdit_RostBaseLine_impl::kMax));
    dialog->MoveToPosition(ScreenPoint, ewpt_Center);
    const bool ok = dialog->ShowModal() == mrOk;
    // On Cancel the caller's Value stays as it was, even if the preset had been clamped.
    if (ok)
        Value = dialog->BEd->CheckedValue();
    // Freed only after the entry has been read, as BEd belongs to the dialog.
    dialog->Free();
    return ok;
}
