#include "exchange/commands/TMethProjectCopyAll.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "exchange/commands/ExchangeCommandsWidgets.h"
#include "exchange/commands/TDlg_ShowDataTypeDiffs.h"
#include "exchange/commands/TFunc_Refresh_Tree.h"
#include "exchange/commands/TMethProjectCopy.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "projects/TK_DatabaseProject.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace TMethProjectCopyAll_impl {
namespace {

constexpr quint16 kMsgCopyAll = 2558;
constexpr qint32 kHelpTopic = 91;
constexpr qint32 kMethodImage = 61;

} // namespace
} // namespace TMethProjectCopyAll_impl

namespace paimpl = TMethProjectCopyAll_impl;

TMethProjectCopyAll::TMethProjectCopyAll(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("MethProjectCopyAll"));
    resize(480, 440);
    Image = NamedChild<QLabel>(this, "Image");
    LabTitle = NamedChild<QLabel>(this, "LabTitle");
    LBHelp1 = NamedChild<QLabel>(this, "LBHelp1");
    LBHelp2 = NamedChild<QLabel>(this, "LBHelp2");
    LBHelp3 = NamedChild<QLabel>(this, "LBHelp3");
    for (QLabel* label : {LBHelp1, LBHelp2, LBHelp3})
        label->setWordWrap(true);
    LBDest = NamedChild<QLabel>(this, "LBDest");
    LVDest = NamedChild<TKolvexListView>(this, "LVDest");
    LVDest->setHeaderHidden(true);
    CBMes = NamedChild<QCheckBox>(this, "CBMes");
    CBMes->setChecked(true);
    CBADC = NamedChild<QCheckBox>(this, "CBADC");
    ButtonOK = NamedButton(this, "ButtonOK", true);
    ButtonOK->setEnabled(false);
    ButtonCancel = NamedButton(this, "ButtonCancel");
    ButtonHelp = NamedButton(this, "ButtonHelp");

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(HeadRow(Image, {LabTitle, LBHelp1, LBHelp2, LBHelp3}));
    layout->addWidget(LBDest);
    layout->addWidget(LVDest, 1);
    layout->addWidget(CBMes);
    layout->addWidget(CBADC);
    layout->addLayout(ButtonRow({ButtonOK, ButtonCancel, ButtonHelp}));

    connect(LVDest, &QTreeWidget::itemClicked, this, [this] { LVDestClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TMethProjectCopyAll::SetControlResources()
{
    setWindowTitle(GetResMessage(paimpl::kMsgCopyAll));
    LabTitle->setText(GetResMessage(2564));
    LBHelp1->setText(GetResMessage(2561));
    LBHelp2->setText(GetResMessage(2562));
    LBHelp3->setText(GetResMessage(2563));
    LBDest->setText(GetResMessageColon(2361));
    CBMes->setText(GetResMessage(7374));
    CBADC->setText(GetResMessage(2968));
    SetButtonCaptions(ButtonOK, ButtonCancel, ButtonHelp);
    SetMethodPicture(Image, paimpl::kMethodImage);
}

bool TMethProjectCopyAll::LoadObjToMethod()
{
    SourceDBNode = ObjectAs<TKOMDB_Database>(KOMClass());
    SourceDB = SourceDBNode ? SourceDBNode->GetPPJO_Database() : nullptr;
    auto* root = SourceDBNode ? ObjectAs<TKOMDB_Databases>(SourceDBNode->ParentKnoten()) : nullptr;
    DestDBNode = nullptr;
    if (!SourceDB || !root)
        return false;
    root->FillDBListView(*LVDest, KOMDBAddOptionBit(tdbt_AllowPrjCreate), SourceDB->DatabaseName());
    CBADC->setEnabled(SourceDB->HasADCTabs);
    CBADC->setChecked(SourceDB->HasADCTabs);
    ButtonOK->setEnabled(false);
    return true;
}

void TMethProjectCopyAll::LVDestClick()
{
    TKolvexListItem* item = LVDest->GetFirstSelected();
    DestDBNode = item ? ObjectAs<TKOMDB_Database>(LVDest->ItemData(item->Handle())) : nullptr;
    ButtonOK->setEnabled(DestDBNode != nullptr);
    const TPJO_Database* dest = DestDBNode ? DestDBNode->GetPPJO_Database() : nullptr;
    if (dest && dest->DOCUMENTS_CanUse()) {
        CBADC->setEnabled(true);
        CBADC->setChecked(SourceDB && SourceDB->HasADCTabs);
    } else {
        CBADC->setChecked(false);
        CBADC->setEnabled(false);
    }
}

void TMethProjectCopyAll::ButtonOKClick()
{
    using namespace TMethProjectCopyAll_impl;
    if (!SourceDB || !SourceDBNode || !DestDBNode)
        return;
    // 1. The destination, opened first so that its rights count.
    bool wasOpen = false;
    TPJO_Database* dest = OpenCopyDestination(*DestDBNode, kMsgCopyAll, wasOpen);
    if (!dest)
        return;
    // 2. The object types of all the source's objects, the data types compared.
    QStringList objectTypes;
    {
        TKBusyCursor busy;
        TStringList types;
        SourceDB->INFO_GetValueList(QString(), QStringLiteral("LOC_"), QStringLiteral("LOCREG.LOCTYPE"), QString(),
                                    true, types);
        for (qsizetype i = 0; i < types.Count(); ++i)
            objectTypes.append(types.Strings(i));
    }
    TCopyObjectOptions options;
    if (CBMes->isChecked()) {
        options = {cpop_measurements, cpop_addDataTypes, cpop_addParameters};
        if (wasOpen && !dest->EmptyDatabase())
            dest->MEASUREMENTS_LoadSystemData();
        if (!CheckDataTypeDiffs(*SourceDB, *dest, objectTypes, options))
            return;
    }
    if (CBADC->isChecked())
        options |= cpop_documents;
    CopyOptions = options;
    // 3. to 5. Both nodes are closed at the end, also when the copy fails.
    TKOMDB_Database* destNode = DestDBNode;
    try {
        CopyProjects(*destNode, *dest, objectTypes, options);
    } catch (...) {
        SourceDBNode->Close();
        destNode->Close();
        SetModalResult(mrOk);
        throw;
    }
    SourceDBNode->Close();
    destNode->Close();
    MsgBoxFmtResOK(2565, {CopiedProjects}, kMsgCopyAll, mtInformation);
    SetModalResult(mrOk);
}

void TMethProjectCopyAll::CopyProjects(TKOMDB_Database& DestNode, TPJO_Database& Dest,
                                       const QStringList& ObjectTypes, TCopyObjectOptions Options)
{
    CopiedProjects = 0;
    TKBusyCursor busy;
    ExpandNodeFromCode(*SourceDBNode);
    IKolvexInteraction& interaction = KolvexInteraction();
    TKActionScope action(paimpl::kMsgCopyAll, qint32(SourceDBNode->Count()) + 1, kdaOpt_AllowCancel);
    bool first = true;
    for (qsizetype i = 0; i < SourceDBNode->Count() && !interaction.ActionCancelled(); ++i) {
        auto* node = ObjectAs<TKOMDB_Project>(SourceDBNode->ChildNode(i));
        if (!node)
            continue;
        ++CopiedProjects;
        interaction.SetActionTxtInc(node->ProjectParams().PrjName());
        ExpandNodeFromCode(*node);
        TKClass_DatabaseProject* source = node->GetProjekt();
        if (!source)
            continue;
        // The project under its own id in the destination.
        TKOwned<TKClass_DatabaseProject> copy = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
        copy->ProjectParams()->AssignClass(source->ProjectParams());
        copy->SetDatabase(&Dest);
        copy->ProjectParams()->SetPrjDatabaseName(Dest.DatabaseName());
        copy->CREATE_Project(false);
        copy->PROJECT_Open();
        if (interaction.ActionCancelled())
            break;
        if (first && Options.testFlag(cpop_measurements))
            Dest.MEASUREMENTS_ExtendObjectsDataTypes(ObjectTypes, *SourceDB, Options);
        first = false;
        source->PROJECT_Copy(*copy, Options);
    }
    if (interaction.ActionCancelled())
        return;
    interaction.SetActionResInc(2558);
    SourceDB->PRJDEF_CopyDatabaseDEFs(Dest);
    if (Options.testFlag(cpop_documents))
        SourceDB->DOCUMENTS_CopyDataBaseADCs(Dest);
    Q_UNUSED(DestNode);
}

void TMethProjectCopyAll::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
}

void TMethProjectCopyAll::CallHelp()
{
    ShowHelpTopic(paimpl::kHelpTopic);
}
