#include "documents/manager/TDlg_ADCSubParams.h"

#include "core/messages/KolvexMessages.h"
#include "ui/forms/KolvexServices.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace TDlg_ADCSubParams_impl {
namespace {

constexpr qint32 kHelpTopic = 2022;

template <class T>
T* named(QWidget* Parent, const char* Name)
{
    auto* widget = new T(Parent);
    widget->setObjectName(QString::fromLatin1(Name));
    return widget;
}

} // namespace
} // namespace TDlg_ADCSubParams_impl

TDlg_ADCSubParams::TDlg_ADCSubParams(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    using namespace TDlg_ADCSubParams_impl;
    setObjectName(QStringLiteral("Dlg_ADCSubParams"));
    LBLevels = named<QLabel>(this, "LBLevels");
    CBProjects = named<QCheckBox>(this, "CBProjects");
    CBObjects = named<QCheckBox>(this, "CBObjects");
    CBMesPoints = named<QCheckBox>(this, "CBMesPoints");
    LBWhich = named<QLabel>(this, "LBWhich");
    RBWithDocuments = named<QRadioButton>(this, "RBWithDocuments");
    RBAll = named<QRadioButton>(this, "RBAll");
    auto* which = new QButtonGroup(this);
    which->addButton(RBWithDocuments);
    which->addButton(RBAll);
    RBWithDocuments->setChecked(true);
    ButtonOK = named<QPushButton>(this, "ButtonOK");
    ButtonOK->setDefault(true);
    ButtonCancel = named<QPushButton>(this, "ButtonCancel");
    ButtonHelp = named<QPushButton>(this, "ButtonHelp");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LBLevels);
    auto* boxes = new QVBoxLayout;
    boxes->setContentsMargins(16, 0, 0, 0);
    boxes->addWidget(CBProjects);
    boxes->addWidget(CBObjects);
    boxes->addWidget(CBMesPoints);
    layout->addLayout(boxes);
    layout->addWidget(LBWhich);
    auto* radios = new QVBoxLayout;
    radios->setContentsMargins(16, 0, 0, 0);
    radios->addWidget(RBWithDocuments);
    radios->addWidget(RBAll);
    layout->addLayout(radios);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);

    connect(ButtonOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TDlg_ADCSubParams::SetControlResources()
{
    setWindowTitle(GetResMessage(2925));
    ButtonOK->setText(GetResMessage(1651));
    ButtonCancel->setText(GetResMessage(1652));
    ButtonHelp->setText(GetResMessage(2684));
    LBLevels->setText(GetResMessage(2926));
    CBProjects->setText(GetResMessage(2591));
    CBObjects->setText(GetResMessage(2330));
    CBMesPoints->setText(GetResMessage(1287));
    LBWhich->setText(GetResMessage(2927));
    RBWithDocuments->setText(GetResMessage(2928));
    RBAll->setText(GetResMessage(2929));
}

void TDlg_ADCSubParams::SetHelpCtrlClassMode(quint8)
{
    InitialType = AdcTet_Project;
    SetLevelBoxes();
}

void TDlg_ADCSubParams::CallHelp()
{
    ShowHelpTopic(TDlg_ADCSubParams_impl::kHelpTopic);
}

void TDlg_ADCSubParams::SetLevelBoxes()
{
    const bool database = InitialType == AdcTet_Database;
    const bool project = InitialType == AdcTet_Project;
    CBProjects->setChecked(database);
    CBProjects->setEnabled(false);
    CBObjects->setChecked(database || project);
    CBObjects->setEnabled(database);
    CBMesPoints->setChecked(true);
    CBMesPoints->setEnabled(database || project);
}

void TDlg_ADCSubParams::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    SetLevelBoxes();
}

bool ADCSubParamsDialog(TADC_TreeEntryType InitialType, bool& Sub1, bool& Sub2, bool& Sub3, bool& AllObj,
                        const QPoint& Pos)
{
    auto* dialog = TKolvexSubForm::Create<TDlg_ADCSubParams>(GetDialogParentForm());
    dialog->InitialType = InitialType;
    dialog->SetControlResources();
    dialog->SetLevelBoxes();
    dialog->adjustSize();
    dialog->MoveToPosition(Pos, ewpt_Center);
    const bool result = dialog->ShowModal() == mrOk;
    Sub1 = dialog->CBProjects->isChecked();
    Sub2 = dialog->CBObjects->isChecked();
    Sub3 = dialog->CBMesPoints->isChecked();
    AllObj = dialog->RBAll->isChecked();
    dialog->Free();
    return result;
}
