/*
 * Lets the user pick one name from a list and say whether records are moved or copied there.
 * Execute fills the list, runs the dialog and turns the current row into its result; the answer is
 * an index into Names, so equal names remain distinguishable. OK is tied to the current row: it
 * starts disabled and follows the row changes.
 */
#include "measurements/editor/TDlg_MesEdit_MesPointLink.h"

#include "core/messages/MessageText.h"
#include "measurements/editor/MesEditDialogButtons.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace TDlg_MesEdit_MesPointLink_impl {
namespace {

constexpr quint16 kMsgCaption = 11804;     // "Location point link"
constexpr quint16 kMsgMesPoints = 11826;   // "Measurement point the data records are assigned to:"
constexpr quint16 kMsgMove = 2967;         // "Move"
constexpr quint16 kMsgCopy = 1727;         // "Copy"
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;

} // namespace
} // namespace TDlg_MesEdit_MesPointLink_impl

TDlg_MesEdit_MesPointLink::TDlg_MesEdit_MesPointLink(QWidget* Owner)
    : TKolvexDlgForm(Owner)
{
    setObjectName(u"Dlg_MesEdit_MesPointLink"_s);
    LblMesPoints = new QLabel(this);
    LBx_MesPoints = new QListWidget(this);
    LBx_MesPoints->setObjectName(u"LBx_MesPoints"_s);
    LblMesPoints->setBuddy(LBx_MesPoints);
    RdB_Move = new QRadioButton(this);
    RdB_Move->setObjectName(u"RdB_Move"_s);
    // Move is the preset; the two buttons exclude each other because they share the dialog as
    // parent.
    RdB_Move->setChecked(true);
    RdB_Copy = new QRadioButton(this);
    RdB_Copy->setObjectName(u"RdB_Copy"_s);
    QHBoxLayout* buttons = NewMesEditDialogButtons(*this, ButtonOK, ButtonCancel);
    // The list has no current row yet; the currentRowChanged handler enables the button when there
    // is one.
    ButtonOK->setEnabled(false);
    auto* kind = new QHBoxLayout;
    kind->addWidget(RdB_Move);
    kind->addWidget(RdB_Copy);
    kind->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LblMesPoints);
    layout->addWidget(LBx_MesPoints, 1);
    layout->addLayout(kind);
    layout->addLayout(buttons);
    resize(420, 360);
    // The row is -1 when the list loses its current item, which disables OK again.
    connect(LBx_MesPoints, &QListWidget::currentRowChanged, this,
            [this](int row) { ButtonOK->setEnabled(row >= 0); });
    // A double click has already made the item current, so Execute finds its row as after OK.
    connect(LBx_MesPoints, &QListWidget::itemDoubleClicked, this, [this] { SetModalResult(mrOk); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TDlg_MesEdit_MesPointLink::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    SetControlResources();
}

void TDlg_MesEdit_MesPointLink::SetControlResources()
{
    using namespace TDlg_MesEdit_MesPointLink_impl;
    setWindowTitle(MessageText(kMsgCaption));
    LblMesPoints->setText(MessageText(kMsgMesPoints));
    RdB_Move->setText(MessageText(kMsgMove));
    RdB_Copy->setText(MessageText(kMsgCopy));
    ButtonOK->setText(MessageText(kMsgOK));
    ButtonCancel->setText(MessageText(kMsgCancel));
}

qint32 TDlg_MesEdit_MesPointLink::Execute(QWidget* Parent, const QStringList& Names, bool& Copy)
{
    std::unique_ptr<TDlg_MesEdit_MesPointLink, void (*)(TKolvexSubForm*)> dialog(
        TKolvexSubForm::Create<TDlg_MesEdit_MesPointLink>(Parent), [](TKolvexSubForm* form) { form->Free(); });
    dialog->LBx_MesPoints->addItems(Names);
    dialog->MoveToParentCenter();
    // The row is tested besides the result, so -1 covers both a cancel and a close without a
    // choice; Copy is then left as the caller set it.
    if (dialog->ShowModal() != mrOk || dialog->LBx_MesPoints->currentRow() < 0)
        return -1;
    Copy = dialog->RdB_Copy->isChecked();
    return dialog->LBx_MesPoints->currentRow();
}
