/*
 * Runs the dialog that copies the project of a tree node into a chosen database, which may be its
 * own. LoadObjToMethod fills the fields, InitAfterShow finds out whether there are documents to
 * copy, and ButtonOKClick does the rest. It first makes its checks and asks its questions, and a
 * refusal there returns to the open dialog before any project is created. Then it creates the
 * project, adds its node to the tree and copies through the project object of that node.
 */
#include "exchange/commands/TMethProjectCopy.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/TextUtils.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "exchange/commands/ExchangeCommandsWidgets.h"
#include "exchange/commands/TDlg_ShowDataTypeDiffs.h"
#include "exchange/commands/TFunc_Refresh_Tree.h"
#include "exchange/commands/TMethProjectCreate.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "projects/TK_DatabaseProject.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace TMethProjectCopy_impl {
namespace {

constexpr quint16 kMsgCopyProject = 2358;
constexpr qint32 kHelpTopic = 89;
constexpr qint32 kMethodImage = 16;

QStringList listOf(const TStringList& List)
{
    QStringList result;
    for (qsizetype i = 0; i < List.Count(); ++i)
        result.append(List.Strings(i));
    return result;
}

} // namespace
} // namespace TMethProjectCopy_impl

namespace pyimpl = TMethProjectCopy_impl;

// WasOpen is read before the node is expanded, because expanding opens the database and the
// earlier state would be lost; ButtonOKClick needs it for the data types. Null means stop. A
// database that does not open ends here without a message of this function, and a refused one is
// named to the user.
TPJO_Database* OpenCopyDestination(TKOMDB_Database& Node, quint16 Caption, bool& WasOpen)
{
    WasOpen = Node.IsOpen();
    ExpandNodeFromCode(Node);
    TPJO_Database* destination = Node.GetPPJO_Database();
    if (!destination || !destination->IsOpen())
        return nullptr;
    // The rules are tested in this order and the first that applies ends the function, so the user
    // sees one message even if both hold.
    for (const auto& [refused, message] : {std::pair{!destination->AllowPrjCreate(), quint16(2623)},
                                           std::pair{destination->UniqueLocationID(), quint16(1777)}}) {
        if (refused) {
            MsgBoxFmtResOK(message, {destination->DatabaseName()}, Caption, mtInformation);
            return nullptr;
        }
    }
    return destination;
}

TMethProjectCopy::TMethProjectCopy(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("MethProjectCopy"));
    resize(520, 520);
    Image = NamedChild<QLabel>(this, "Image");
    LabTitle = NamedChild<QLabel>(this, "LabTitle");
    LBHelp = NamedChild<QLabel>(this, "LBHelp");
    LBHelp->setWordWrap(true);
    LBDest = NamedChild<QLabel>(this, "LBDest");
    LVDest = NamedChild<TKolvexListView>(this, "LVDest");
    LVDest->setHeaderHidden(true);
    LBName = NamedChild<QLabel>(this, "LBName");
    EDName = NamedEdit(this, "EDName", 40);
    LBAlias = NamedChild<QLabel>(this, "LBAlias");
    EDAlias = NamedEdit(this, "EDAlias", 40);
    LBAuthor = NamedChild<QLabel>(this, "LBAuthor");
    EDAuthor = NamedEdit(this, "EDAuthor", 20);
    CBUserID = NamedChild<QCheckBox>(this, "CBUserID");
    LBID = NamedChild<QLabel>(this, "LBID");
    EDID = NamedEdit(this, "EDID", 6);
    EDID->SetCharCase(ecUpperCase);
    CBGeneral = NamedChild<QCheckBox>(this, "CBGeneral");
    // Ticked and locked: the box shows that general data belongs to the copy, and ButtonOKClick
    // does not read it.
    CBGeneral->setChecked(true);
    CBGeneral->setEnabled(false);
    CBMes = NamedChild<QCheckBox>(this, "CBMes");
    CBMes->setChecked(true);
    CBADC = NamedChild<QCheckBox>(this, "CBADC");
    // Stays disabled until InitAfterShow has found documents in the source project.
    CBADC->setEnabled(false);
    LBADCNote = NamedChild<QLabel>(this, "LBADCNote");
    ButtonOK = NamedButton(this, "ButtonOK", true);
    ButtonCancel = NamedButton(this, "ButtonCancel");
    ButtonHelp = NamedButton(this, "ButtonHelp");

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(HeadRow(Image, {LabTitle, LBHelp}));
    layout->addWidget(LBDest);
    layout->addWidget(LVDest, 1);
    layout->addLayout(FieldGrid({{LBName, EDName}, {LBAlias, EDAlias}, {LBAuthor, EDAuthor}, {LBID, EDID}}));
    layout->addWidget(CBUserID);
    layout->addWidget(CBGeneral);
    layout->addWidget(CBMes);
    layout->addWidget(CBADC);
    layout->addWidget(LBADCNote);
    layout->addLayout(ButtonRow({ButtonOK, ButtonCancel, ButtonHelp}));

    connect(CBUserID, &QCheckBox::toggled, this, [this] { SetControlStatus(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    // Brings the ID field in line with the unticked CBUserID, since the toggled signal comes only
    // with a change.
    SetControlStatus();
}

void TMethProjectCopy::SetControlResources()
{
    setWindowTitle(GetResMessage(pyimpl::kMsgCopyProject));
    LabTitle->setText(GetResMessage(2359));
    LBHelp->setText(GetResMessage(1695));
    LBDest->setText(GetResMessageColon(2361));
    LBName->setText(GetResMessage(2046));
    LBAlias->setText(GetResMessageColon(2047));
    LBAuthor->setText(GetResMessageColon(2048));
    CBUserID->setText(GetResMessage(1664));
    LBID->setText(GetResMessageLabel(2050));
    CBGeneral->setText(GetResMessage(7373));
    CBMes->setText(GetResMessage(7374));
    CBADC->setText(GetResMessage(2968));
    SetButtonCaptions(ButtonOK, ButtonCancel, ButtonHelp);
    SetMethodPicture(Image, pyimpl::kMethodImage);
}

void TMethProjectCopy::SetControlStatus()
{
    LBID->setEnabled(CBUserID->isChecked());
    EDID->setEnabled(CBUserID->isChecked());
}

// False when the node is no project node or its database is not available. The source project
// itself is not opened here; the parameters held by the node are enough to fill the fields.
bool TMethProjectCopy::LoadObjToMethod()
{
    PrjNode = ObjectAs<TKOMDB_Project>(KOMClass());
    SourceDBNode = PrjNode ? ObjectAs<TKOMDB_Database>(PrjNode->GetDataBaseKnoten()) : nullptr;
    SourceDB = SourceDBNode ? SourceDBNode->GetPPJO_Database() : nullptr;
    auto* root = SourceDBNode ? ObjectAs<TKOMDB_Databases>(SourceDBNode->ParentKnoten()) : nullptr;
    if (!SourceDB || !root)
        return false;
    // Only databases that allow new projects are listed, and the source's own is then selected by
    // name as the suggestion.
    root->FillDBListView(*LVDest, KOMDBAddOptionBit(tdbt_AllowPrjCreate), QString());
    LVDest->SelectItemByCaption(SourceDB->DatabaseName());
    const TKClass_ProjectParams& params = PrjNode->ProjectParams();
    EDName->SetText(GetResMessage(2362) + u' ' + params.PrjName());
    EDAlias->SetText(params.PrjAlias());
    EDAuthor->SetText(params.PrjAuthor());
    EDID->SetText(QString());
    // Arms InitAfterShow for one run per loaded project.
    FirstActivate = true;
    HasADCData = false;
    return true;
}

// The question for documents goes to the database and may take a while, so it waits until the
// window is visible and runs under a progress display. FirstActivate is cleared first, so a later
// activation does not ask again or reset a box the user has changed.
void TMethProjectCopy::InitAfterShow()
{
    if (!FirstActivate || !SourceDB)
        return;
    FirstActivate = false;
    HasADCData = false;
    // A source without document tables is never asked.
    if (SourceDB->HasADCTabs) {
        TKActionScope action(pyimpl::kMsgCopyProject, 1);
        KolvexInteraction().SetActionResInc(2124);
        HasADCData = SourceDB->INFO_ProjektHasADC(PrjNode->ProjectParams().PrjID());
    }
    CBADC->setChecked(HasADCData);
    CBADC->setEnabled(HasADCData);
    LBADCNote->setText(GetResMessage(HasADCData ? 2970 : 2969));
}

// Null when no entry is selected; ButtonOKClick then does nothing and the dialog stays open.
TKOMDB_Database* TMethProjectCopy::SelectedDestination() const
{
    TKolvexListItem* item = LVDest->GetFirstSelected();
    return item ? ObjectAs<TKOMDB_Database>(LVDest->ItemData(item->Handle())) : nullptr;
}

void TMethProjectCopy::ButtonOKClick()
{
    using namespace TMethProjectCopy_impl;
    // 1. The destination, opened.
    TKOMDB_Database* destNode = SelectedDestination();
    if (!SourceDB || !PrjNode || !destNode)
        return;
    // 2. to 5. What the destination allows and what the user confirms.
    bool wasOpen = false;
    TPJO_Database* dest = OpenCopyDestination(*destNode, kMsgCopyProject, wasOpen);
    if (!dest)
        return;
    // Asked only if there are documents, the user wants them and the destination cannot take them.
    // No is the default and returns to the dialog, where the box can be unticked.
    if (HasADCData && CBADC->isChecked() && !dest->DOCUMENTS_CanUse() &&
        MsgBoxResAsk(2971, 2968, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    // Source and destination are compared as objects: the same pointer means a copy within one
    // database, which needs a confirmation.
    if (dest == SourceDB && MsgBoxResAsk(2553, kMsgCopyProject, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    const TKClass_ProjectParams& sourceParams = PrjNode->ProjectParams();
    const QString typed = EDID->Text();
    // The ID must differ from the source's and from that of every project the tree search finds,
    // not just those of the destination. The field turns input into capitals, so "abc123" is
    // compared as "ABC123" and refused if the source has that ID.
    if (typed == sourceParams.PrjID() || (KOMDB_Databases && KOMDB_Databases->SearchProjektKnoten(typed))) {
        MsgBoxFmtResOK(1986, {typed}, kMsgCopyProject, mtWarning);
        return;
    }
    // 6. The source opened, the object types of its objects.
    QStringList objectTypes;
    {
        TKBusyCursor busy;
        // The node has to be expanded before GetProjekt() is asked further down, because that
        // opens the source project. The object types gathered here limit the comparison and the
        // extension of data types to what the source really contains.
        ExpandNodeFromCode(*PrjNode);
        TStringList types;
        SourceDB->INFO_GetValueList(sourceParams.PrjID(), QStringLiteral("LOC_"), QStringLiteral("LOCREG.LOCTYPE"),
                                    QString(), true, types);
        objectTypes = listOf(types);
    }
    TKClass_DatabaseProject* source = PrjNode->GetProjekt();
    if (!source)
        return;
    // 7. The measured values: the data types of both databases compared.
    TCopyObjectOptions options;
    // Without the tick the options stay empty, so the data types are neither compared nor
    // extended.
    if (CBMes->isChecked()) {
        options = {cpop_measurements, cpop_addDataTypes, cpop_addParameters};
        // Only a destination that was open before this click gets its measurement system data
        // loaded again, and only if it is not empty. After a refusal the database remains open, so
        // a second click on OK takes this path.
        if (wasOpen && !dest->EmptyDatabase())
            dest->MEASUREMENTS_LoadSystemData();
        if (!CheckDataTypeDiffs(*SourceDB, *dest, objectTypes, options))
            return;
    }
    // 8. The new project.
    const QString id = NewProjectID(*dest, CBUserID->isChecked(), typed);
    TKOwned<TKClass_DatabaseProject> project = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
    QString error;
    // Last check before anything is written: unsuitable parameters come back as a text in error,
    // and the dialog stays open for a correction. The setting for imperial units is taken from the
    // source, not from the user.
    if (!project->CREATE_PrepareParams(*dest, id, TrimText(EDName->Text()), TrimText(EDAuthor->Text()),
                                       EDAlias->Text(), sourceParams.CreateObjectImperialUnit(), error)) {
        MsgBoxOK(error, GetResMessage(2006), mtWarning);
        return;
    }
    TKBusyCursor busy;
    IKolvexInteraction& interaction = KolvexInteraction();
    TKActionScope action(kMsgCopyProject, 3, kdaOpt_AllowCancel);
    interaction.SetActionResInc(2365);
    // From here on the destination is changed, and a cancel does not take the new project away
    // again.
    project->CREATE_Project(false);
    TKOMDB_Project* newNode = destNode->AddProjektNode(*project->ProjectParams(), false);
    // 9. Cancel stops between the steps; what was copied stays.
    if (newNode && !interaction.ActionCancelled()) {
        interaction.SetActionResInc(2319);
        ExpandNodeFromCode(*newNode);
        // The copy goes into the project object of the new node, not into the local one, which
        // served to create the project and is released at the end of this method.
        TKClass_DatabaseProject* target = newNode->GetProjekt();
        if (target && !interaction.ActionCancelled()) {
            interaction.SetActionResInc(2363);
            // Has to come before PROJECT_Copy, so that the data types exist in the destination
            // when the measured values arrive.
            if (options.testFlag(cpop_measurements))
                dest->MEASUREMENTS_ExtendObjectsDataTypes(objectTypes, *SourceDB, options);
            // Added after the extension of the data types, as it concerns the copy alone.
            if (CBADC->isChecked() && HasADCData)
                options |= cpop_documents;
            CopyOptions = options;
            source->PROJECT_Copy(*target, options);
        }
    }
    // 10.
    if (newNode)
        newNode->Close();
    // Also reached after a cancel, because the project exists by then.
    SetModalResult(mrOk);
}

void TMethProjectCopy::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
}

void TMethProjectCopy::CallHelp()
{
    ShowHelpTopic(pyimpl::kHelpTopic);
}

void TMethProjectCopy::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    // Builds the name from message texts alone, so the field is filled without a loaded project;
    // the value of the mode is not used.
    EDName->SetText(GetResMessage(2362) + u' ' + GetResMessage(2358));
}
