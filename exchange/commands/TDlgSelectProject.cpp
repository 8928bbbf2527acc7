#include "exchange/commands/TDlgSelectProject.h"

#include "core/messages/KolvexMessages.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "exchange/commands/ExchangeCommandsWidgets.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

TDlgSelectProject::TDlgSelectProject(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(u"DlgSelectProject"_s);
    resize(460, 380);
    LBText = NamedChild<QLabel>(this, "LBText");
    LBText->setWordWrap(true);
    GBProject = NamedChild<QGroupBox>(this, "GBProject");
    PrjList = NamedChild<QTreeWidget>(GBProject, "PrjList");
    PrjList->setColumnCount(2);
    PrjList->setHeaderHidden(true);
    PrjList->setRootIsDecorated(false);
    PrjList->setSortingEnabled(true);
    PrjList->sortByColumn(0, Qt::AscendingOrder);
    PrjList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    auto* group = new QVBoxLayout(GBProject);
    group->addWidget(PrjList);
    CBKeep = NamedChild<QCheckBox>(this, "CBKeep");
    ButtonOK = NamedButton(this, "ButtonOK", true);
    ButtonCancel = NamedButton(this, "ButtonCancel");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LBText);
    layout->addWidget(GBProject, 1);
    layout->addWidget(CBKeep);
    layout->addLayout(ButtonRow({ButtonOK, ButtonCancel}));
    connect(ButtonOK, &QPushButton::clicked, this, [this] { OKClick(); });
    connect(PrjList, &QTreeWidget::itemDoubleClicked, this, [this] { OKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TDlgSelectProject::SetControlResources()
{
    setWindowTitle(GetResMessage(9243));
    GBProject->setTitle(GetResMessage(9243));
    CBKeep->setText(GetResMessage(9242));
    SetButtonCaptions(ButtonOK, ButtonCancel, nullptr);
}

void TDlgSelectProject::FillProjects(TPJO_Database& Database)
{
    TKOwned<TKClass_ProjectList> projects = TK_Kolvex::CreateRoot<TKClass_ProjectList>();
    Database.PRJMAN_ReadProjectList(*projects, true, false);
    PrjList->clear();
    for (qsizetype i = 0; i < projects->Count(); ++i) {
        const TKClass_ProjectParams* params = projects->ProjectParams(i);
        if (params)
            new QTreeWidgetItem(PrjList, {params->PrjName(), params->PrjID()});
    }
}

QString TDlgSelectProject::SelectedProjectID() const
{
    const QTreeWidgetItem* item = PrjList->currentItem();
    return item && item->isSelected() ? item->text(1) : QString();
}

void TDlgSelectProject::OKClick()
{
    if (!SelectedProjectID().isEmpty())
        SetModalResult(mrOk);
}

bool SelectTargetProject(TPJO_Database& Database, const QString& Text, QString& ProjectID, bool& Keep)
{
    auto* dialog = TKolvexSubForm::Create<TDlgSelectProject>(GetDialogParentForm());
    dialog->SetControlResources();
    dialog->LBText->setText(Text);
    bool chosen = false;
    try {
        dialog->FillProjects(Database);
        dialog->MoveToParentCenter();
        chosen = dialog->ShowModal() == mrOk;
        if (chosen) {
            ProjectID = dialog->SelectedProjectID();
            Keep = dialog->CBKeep->isChecked();
        }
    } catch (...) {
        dialog->Free();
        throw;
    }
    dialog->Free();
    return chosen;
}
