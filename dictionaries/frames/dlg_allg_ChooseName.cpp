/*
 * Runs a small modal dialog with one combo box and hands back the index of the name the user
 * picked. ChooseNameDialog drives it from start to end: it creates the form, fills it, places it,
 * runs it and frees it. The two buttons only set the modal result that ends the run.
 */
#include "dictionaries/frames/dlg_allg_ChooseName.h"

#include "core/messages/KolvexMessages.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

TDlgChooseName::TDlgChooseName(QWidget* owner) : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("DlgChooseName"));
    CBDropDownList_Names = new QComboBox(this);
    CBDropDownList_Names->setObjectName(QStringLiteral("CBDropDownList_Names"));
    CBDropDownList_Names->setMinimumWidth(240);
    ButtonOK = new QPushButton(this);
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CBDropDownList_Names);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TDlgChooseName::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    SetControlResources();
}

void TDlgChooseName::SetControlResources()
{
    ButtonOK->setText(GetResMessage(1651));
    ButtonCancel->setText(GetResMessage(1652));
}

bool ChooseNameDialog(quint16 CaptionID, const QStringList& AList, int& ItemIndex, const QPoint& Point)
{
    auto* dialog = TKolvexSubForm::Create<TDlgChooseName>();
    dialog->setWindowTitle(GetResMessage(CaptionID));
    dialog->CBDropDownList_Names->addItems(AList);
    // Index -1 leaves the box empty at first, so OK without a choice is told apart from choosing
    // the first name.
    dialog->CBDropDownList_Names->setCurrentIndex(-1);
    // The size is settled before placing, so that the outer right edge stays at the point.
    dialog->ensurePolished();
    dialog->layout()->activate();
    dialog->setFixedSize(dialog->sizeHint());
    dialog->winId();   // the native window knows the frame
    // With Point at (500, 80) and a frame 300 wide the window goes to x 200, and its right edge
    // meets 500.
    dialog->move(Point.x() - dialog->frameGeometry().width(), Point.y());
    const bool confirmed = dialog->ShowModal() == mrOk;
    // Has to be read before Free gives the dialog up.
    const int index = dialog->CBDropDownList_Names->currentIndex();
    dialog->Free();
    if (!confirmed || index < 0)
        return false;
    ItemIndex = index;
    return true;
}
