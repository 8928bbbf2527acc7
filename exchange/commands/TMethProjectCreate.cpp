#include "exchange/commands/TMethProjectCreate.h"

#include "core/messages/KolvexMessages.h"
#include "core/util/EditMask.h"
#include "core/util/FormatSettings.h"
#include "core/util/TextUtils.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "exchange/commands/ExchangeCommandsWidgets.h"
#include "exchange/commands/TFunc_Refresh_Tree.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "projects/TK_DatabaseProject.h"
#include "ui/controls/KVEdit.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace TMethProjectCreate_impl {
namespace {

constexpr quint16 kMsgNewProject = 2313;
constexpr quint16 kMsgCreateProject = 2006;
constexpr qint32 kHelpTopic = 69;
constexpr qint32 kMethodImage = 1;

} // namespace
} // namespace TMethProjectCreate_impl

namespace pcimpl = TMethProjectCreate_impl;

QString NewProjectID(TPJO_Database& Database, bool UserSpecified, const QString& Typed)
{
    if (UserSpecified)
        return Typed;
    Database.PRJMAN_Prepare();
    return Database.PRJMAN_GenerateFreePrjID();
}

TMethProjectCreate::TMethProjectCreate(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("MethProjectCreate"));
    resize(480, 420);
    Image = NamedChild<QLabel>(this, "Image");
    LabTitle = NamedChild<QLabel>(this, "LabTitle");
    LBHelp = NamedChild<QLabel>(this, "LBHelp");
    LBHelp->setWordWrap(true);
    CBUserID = NamedChild<QCheckBox>(this, "CBUserID");
    LBID = NamedChild<QLabel>(this, "LBID");
    EDID = NamedEdit(this, "EDID", 6);
    EDID->SetCharCase(ecUpperCase);
    LBName = NamedChild<QLabel>(this, "LBName");
    EDName = NamedEdit(this, "EDName", 40);
    LBAlias = NamedChild<QLabel>(this, "LBAlias");
    EDAlias = NamedChild<TPictureEdit>(this, "EDAlias");
    EDAlias->SetMaxLength(40);
    // The alias is checked on OK, silently when it does not fit the mask.
    EDAlias->SetAutoCheckValid(false);
    LBAuthor = NamedChild<QLabel>(this, "LBAuthor");
    EDAuthor = NamedEdit(this, "EDAuthor", 30);
    GBUnits = NamedChild<QGroupBox>(this, "GBUnits");
    RBMetric = NamedChild<QRadioButton>(GBUnits, "RBMetric");
    RBMetric->setChecked(true);
    RBEnglish = NamedChild<QRadioButton>(GBUnits, "RBEnglish");
    LBUnitsHint = NamedChild<QLabel>(GBUnits, "LBUnitsHint");
    LBUnitsHint->setWordWrap(true);
    ButtonOK = NamedButton(this, "ButtonOK", true);
    ButtonCancel = NamedButton(this, "ButtonCancel");
    ButtonHelp = NamedButton(this, "ButtonHelp");

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(HeadRow(Image, {LabTitle, LBHelp}));
    layout->addWidget(CBUserID);
    layout->addLayout(FieldGrid({{LBID, EDID}, {LBName, EDName}, {LBAlias, EDAlias}, {LBAuthor, EDAuthor}}));
    auto* units = new QVBoxLayout(GBUnits);
    units->addWidget(RBMetric);
    units->addWidget(RBEnglish);
    units->addWidget(LBUnitsHint);
    layout->addWidget(GBUnits);
    layout->addStretch(1);
    layout->addLayout(ButtonRow({ButtonOK, ButtonCancel, ButtonHelp}));

    connect(CBUserID, &QCheckBox::toggled, this, [this] { SetControlStatus(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    SetControlStatus();
}

QString TMethProjectCreate::AliasCaption() const
{
    const QString description = DbObj ? DbObj->ProjectAliasDesc() : QString();
    return description.isEmpty() ? GetResMessage(2047) : description;
}

void TMethProjectCreate::SetControlResources()
{
    setWindowTitle(DbObj ? GetResMessageColon(2324) + u' ' + DbObj->DatabaseName()
                         : GetResMessage(pcimpl::kMsgNewProject));
    LabTitle->setText(GetResMessage(2311));
    LBHelp->setText(GetResMessage(1687));
    CBUserID->setText(GetResMessage(1664));
    LBID->setText(GetResMessageLabel(2050));
    LBName->setText(GetResMessage(2046));
    LBAlias->setText(AliasCaption() + u':');
    LBAuthor->setText(GetResMessageColon(2048));
    GBUnits->setTitle(GetResMessage(2821));
    RBMetric->setText(GetResMessage(2822));
    RBEnglish->setText(GetResMessage(2823));
    LBUnitsHint->setText(GetResMessage(2824));
    SetButtonCaptions(ButtonOK, ButtonCancel, ButtonHelp);
    SetMethodPicture(Image, pcimpl::kMethodImage);
}

void TMethProjectCreate::SetControlStatus()
{
    LBID->setEnabled(CBUserID->isChecked());
    EDID->setEnabled(CBUserID->isChecked());
}

bool TMethProjectCreate::LoadObjToMethod()
{
    DBNode = ObjectAs<TKOMDB_Database>(KOMClass());
    DbObj = DBNode ? DBNode->GetPPJO_Database() : nullptr;
    NewPrjNode = nullptr;
    if (!DbObj)
        return false;
    const QString format = DbObj->ProjectAliasFormat();
    AliasMask = format.isEmpty() ? QString() : format + QStringLiteral(";1; ");
    EDAlias->SetEditMask(AliasMask);
    SetControlResources();
    return true;
}

void TMethProjectCreate::ButtonOKClick()
{
    using namespace TMethProjectCreate_impl;
    if (!DbObj || !DBNode)
        return;
    // 1. An alias format asks for an alias that fits it.
    if (!AliasMask.isEmpty()) {
        if (TrimText(RemoveEditFormat(AliasMask, EDAlias->EditText())).isEmpty()) {
            MsgBoxOK(GetResMessage(1637), AliasCaption(), mtError);
            EDAlias->setFocus();
            return;
        }
        if (!CheckMaskValid(AliasMask, EDAlias->EditText(), FormatSettings().DateSeparator,
                            FormatSettings().TimeSeparator)) {
            EDAlias->setFocus();
            return;
        }
    }
    // 2. and 3. The parameters, checked.
    TKOwned<TKClass_DatabaseProject> project = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
    const QString id = NewProjectID(*DbObj, CBUserID->isChecked(), EDID->Text());
    const QString alias = AliasMask.isEmpty() ? EDAlias->Text() : TrimText(EDAlias->Text());
    QString error;
    if (!project->CREATE_PrepareParams(*DbObj, id, TrimText(EDName->Text()), TrimText(EDAuthor->Text()), alias,
                                       RBEnglish->isChecked(), error)) {
        MsgBoxOK(error, GetResMessage(kMsgCreateProject), mtWarning);
        return;
    }
    // 4. The customer's workflow database completes the project.
    TKClass_ProjectParams& params = *project->ProjectParams();
    if (DbObj->ProjectCreateProcHOMV_WFM())
        DbObj->PROJECT_GetHOMV_WFM_Info(params);
    // 5. and 6. Registered under the id, its node below the database node.
    project->CREATE_Project(false);
    NewPrjNode = DBNode->AddProjektNode(params, false);
    SetModalResult(mrOk);
}

void TMethProjectCreate::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    if (!NewPrjNode)
        return;
    NewPrjNode->TreeViewUI_SelectNode();
    ExpandNodeFromCode(*NewPrjNode);
}

void TMethProjectCreate::CallHelp()
{
    ShowHelpTopic(pcimpl::kHelpTopic);
}

void TMethProjectCreate::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    EDName->SetText(GetResMessage(pcimpl::kMsgNewProject));
    EDAuthor->SetText(GetResMessage(2048));
}
