/*
 * Moves boreholes from a project into the matching map-sheet project of an archive database.
 * TakeCustomerNode fixes the source node and fills the database list, DBListClick sets DestDB and
 * thereby enables OK, and ButtonOKClick loads the object or the hits of the query and gives them
 * one by one to MoveObject. MoveObject checks first, then copies, and deletes the source last, so
 * a break in between leaves the source in place. It collects the projects concerned in
 * RefreshProjects, which ButtonOKClick refreshes after the moves.
 */
#include "exchange/commands/TMeth_VOSK_MoveToArchive.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/DateTimeText.h"
#include "core/util/FormatSettings.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_Services.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "exchange/commands/CustomerMapSheets.h"
#include "exchange/commands/CustomerProtocolTime.h"
#include "exchange/commands/ExchangeCommandsWidgets.h"
#include "exchange/commands/ObjectCommandForms.h"
#include "exchange/commands/TFunc_Refresh_Tree.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/coordinates/GaussKrueger.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TMeth_VOSK_MoveToArchive_impl {
namespace {

constexpr quint16 kMsgCaption = 9119;
constexpr quint16 kMsgHelp = 9120;
constexpr quint16 kMsgArchive = 9116;
constexpr quint16 kMsgAction = 9114;
constexpr qint32 kImage = 83;
const QString kArchiveType = u"ABDBVOSK"_s;


} // namespace
} // namespace TMeth_VOSK_MoveToArchive_impl

namespace mvimpl = TMeth_VOSK_MoveToArchive_impl;

TMeth_VOSK_MoveToArchive::TMeth_VOSK_MoveToArchive(QWidget* owner)
    : TKolvexCustomerMethod(owner)
{
    setObjectName(u"Meth_VOSK_MoveToArchive"_s);
    MethodIcon = NewMethodIcon(*this);
    LBHelp = new QLabel(this);
    LBHelp->setWordWrap(true);
    LBDatabase = new QLabel(this);
    DBList = new QListWidget(this);
    DBList->setObjectName(u"DBList"_s);
    LBDatabase->setBuddy(DBList);
    ButtonOK = NewFormButton(*this, "ButtonOK", true);
    ButtonCancel = NewFormButton(*this, "ButtonCancel");
    LayOutCommandForm(*this, MethodIcon, {LBHelp}, {LBDatabase, DBList}, {ButtonOK, ButtonCancel}, nullptr, 1);
    setMinimumSize(420, 380);
    connect(DBList, &QListWidget::itemClicked, this, [this] { DBListClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TMeth_VOSK_MoveToArchive::AfterConstruction()
{
    TKolvexCustomerMethod::AfterConstruction();
    SetMethodIcon(*MethodIcon, mvimpl::kImage);
    // OK stays disabled until DBListClick has found a database for the chosen entry.
    ButtonOK->setEnabled(false);
}

void TMeth_VOSK_MoveToArchive::SetControlResources()
{
    using namespace TMeth_VOSK_MoveToArchive_impl;
    setWindowTitle(GetResMessage(kMsgCaption));
    LBHelp->setText(GetResMessage(kMsgHelp));
    LBDatabase->setText(GetResMessage(kMsgArchive) + u':');
    ButtonOK->setText(GetResMessage(1651));
    ButtonCancel->setText(GetResMessage(1652));
}

// False unless the selection lies under an object query and a database node whose database is
// available. The query node is needed later to delete the source object and to take over the tree
// selection.
bool TMeth_VOSK_MoveToArchive::TakeCustomerNode()
{
    FSelectedNode = ObjectAs<TKOM_Elementar>(KOMClass());
    if (!FSelectedNode)
        return false;
    TheQueryNode = ObjectAs<TKOMDB_ObjectQuery>(FSelectedNode->GetKnotenOfKind(komnk_ObjectQuery));
    auto* databaseNode = ObjectAs<TKOMDB_Database>(FSelectedNode->GetDataBaseKnoten());
    if (!TheQueryNode || !databaseNode || !databaseNode->GetPPJO_Database())
        return false;
    FillOtherDatabases(DBList, databaseNode->GetPPJO_Database()->DatabaseName());
    return true;
}

void TMeth_VOSK_MoveToArchive::DBListClick()
{
    // The result may be null, in which case OK is disabled again and no earlier choice remains in
    // DestDB.
    DestDB = CurrentListDatabase(DBList, KOMDB_Databases);
    ButtonOK->setEnabled(DestDB != nullptr);
}

// Writes the reason and closes the object's section in the protocol. It does not end the move; the
// caller has to return false itself.
void TMeth_VOSK_MoveToArchive::Fail(const QString& Line)
{
    Protocol().Add(Line);
    Protocol().AddUnderEmptyLine(u'_');
}

// Works in two stages. Up to the test of the archive number a failure returns before any data is
// copied; from the import on, the archive holds a copy. False therefore does not prove that the
// archive is unchanged: it also comes back when the copy was made but the source could not be
// deleted.
bool TMeth_VOSK_MoveToArchive::MoveObject(TKClass_DatabaseProject& Source, TKClass_KolvexObject& Object,
                                          TKOMDB_Object* ObjectNode)
{
    TPTO_Protokoll& protocol = Protocol();
    // DVIDNR and long name are read before the import changes Object; both are needed again
    // afterwards.
    const QString dvidnr = Object.GENDATA_GetFieldContent(u"DVIDNR"_s).trimmed();
    const QString longName = Object.GENDATA_GetLongName();
    // 1.
    protocol.Add(u"DVIDNR: "_s + dvidnr + u"  ("_s + longName + u')');
    // 2.
    const QString archiveNumber = Object.GENDATA_GetFieldContent(u"ARNUM"_s).trimmed();
    if (archiveNumber.isEmpty()) {
        Fail(u"Die Bohrung enthält keine Archivnummer!"_s);
        return false;
    }
    // 3. and 4.
    const qint32 sheet = MapSheetOfProjectID(Source.ProjectID());
    // 0 means that the project's identifier yields no sheet number, and without one no target
    // project can be named.
    if (sheet == 0) {
        Fail(u"Die Bohrung stammt nicht aus einem Projekt mit einer TK25-Blattnummer!"_s);
        return false;
    }
    const double easting = Object.GENDATA_GetFieldContentReal(u"XCOORD"_s);
    const double northing = Object.GENDATA_GetFieldContentReal(u"YCOORD"_s);
    // The sheet is calculated from the coordinates and must equal the sheet of the project. If the
    // project belongs to sheet 4711 and the coordinates fall on 4712, the object is refused.
    if (TK25SheetNumber(easting, northing) != sheet) {
        Fail(u"Die Koordinaten der Bohrung liegen nicht auf der TK25 des aktuellen Projektes!"_s);
        return false;
    }
    // 5. and 6.
    const QString targetID = u"TK"_s + QString::number(sheet);
    TKOMDB_Project* targetNode = DestDB ? DestDB->SearchProjektKnoten(targetID) : nullptr;
    if (!targetNode) {
        Fail(u"In der Archivdatenbank konnte kein Zielprojekt mit der Kennung "_s + targetID +
             u" gefunden werden!"_s);
        return false;
    }
    ExpandNodeFromCode(*targetNode);
    TKClass_DatabaseProject* target = targetNode->GetProjekt();
    TPJO_Database* archive = target ? target->Database() : nullptr;
    if (!target || !archive) {
        Fail(u"Das Zielprojekt "_s + targetID + u" konnte nicht geöffnet werden!"_s);
        return false;
    }
    // 7. The archive number is bound as a value.
    TStringList found;
    // The values in the braces follow the parameter numbers: targetID is 0, archiveNumber is 1.
    // The search is limited to the target project, so the same number in another archive project
    // does not matter.
    archive->GetValueListReadOnlyBound(u"SELECT COUNT(*) FROM "_s + archive->KDO_GetPrjTabName(u"LOC_VOSKSTM"_s) +
                                           u" WHERE PRJ_ID = "_s + TKDOBASDatabase::BoundParam(0) +
                                           u" AND ARNUM = "_s + TKDOBASDatabase::BoundParam(1),
                                       {targetID, archiveNumber}, found);
    if (found.Count() > 0 && found.Strings(0).trimmed().toInt() > 0) {
        Fail(u"Die Archivnummer "_s + archiveNumber + u" ist im Zielprojekt mit der Kennung "_s + targetID +
             u" bereits vorhanden!"_s);
        return false;
    }
    // 8.
    for (const QString& id : {Source.ProjectID(), targetID}) {
        // Entered after the checks, so refused objects cause no refresh. Upper and lower case are
        // not distinguished: "tk4711" is not added beside "TK4711".
        if (!RefreshProjects.contains(id, Qt::CaseInsensitive))
            RefreshProjects.append(id);
    }
    RefreshProjects.sort(Qt::CaseInsensitive);
    // 9. and 10.
    target->PROJECT_RegisterLocType(mvimpl::kArchiveType, &Source.DatabaseOTD(), false);
    // Must be read before the identity of Object changes. The old number is still needed to find
    // the documents, the measurements and the source node.
    const qint32 oldID = Object.GetLocID();
    const QString objectType = Object.GetObjectDescriptor();
    Object.INVID_ChangeINVID(targetID, oldID);
    Object.TABLES_SetUpdateFlagsBeforeImport();
    target->OBJECT_Import(-1, Object, Object.LocRegOptions(), ilo_RemoveLink | ilo_KeepOriginalData, longName);
    // Read after the import, when Object carries its number in the archive project. Documents and
    // measurements are filed under it.
    const qint32 newID = Object.GetLocID();
    // 11.
    TPJO_Database& sourceDatabase = *Source.Database();
    // Documents are copied if both databases can use them; otherwise the move goes on without
    // them. Measurements do not depend on this test.
    if (sourceDatabase.DOCUMENTS_CanUse() && archive->DOCUMENTS_CanUse())
        sourceDatabase.DOCUMENTS_CopyADCs(*archive, Source.ProjectParams(), target->ProjectParams(), oldID, newID, 0);
    sourceDatabase.MEASUREMENTS_CopyObject(*archive, objectType, Source.ProjectID(), targetID, oldID, newID);
    // 12. The archive object keeps the source's DVIDNR.
    TKOwned<TKClass_KolvexObject> imported = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    TLTO_TabSet generalData;
    generalData.set(1);
    // Loads the archive copy into an object of its own, so that Object is not disturbed. Its
    // DVIDNR is then set from the value read from the source at the start.
    target->OBJECT_LoadByID(*imported, qint16(newID), tuc_original, generalData, {}, lim_NoCheck);
    imported->GENDATA_SetFieldContent(u"DVIDNR"_s, QString(), true, false);
    imported->GENDATA_SetFieldContent(u"DVIDNR"_s, dvidnr, true, false);
    target->OBJECT_Save(*imported, {});
    // 13. and 14. Only a deleted source counts as moved.
    TKOMDB_ObjectQuery* query = TheQueryNode;
    // A single object brings its own node. For a hit of a query the caller passes null, and the
    // node is looked up by source project and old number.
    TKOMDB_Object* node = ObjectNode ? ObjectNode : (query ? query->GetLocationNode(Source.ProjectID(), oldID) : nullptr);
    if (!node || !query) {
        Fail(u"Die Bohrung wurde in den Archivbestand kopiert; sie bleibt im Quellprojekt."_s);
        return false;
    }
    // Comes after all copying and the save. An exception in an earlier step goes to ButtonOKClick
    // and leaves the source object undeleted.
    query->DeleteLocation(node);
    protocol.Add(u"Übertragung erfolgreich."_s);
    // 15.
    protocol.AddUnderEmptyLine(u'_');
    return true;
}

// Runs the whole move and closes the dialog with mrOk, also after refusals or an exception; the
// protocol tells what happened. If a node is missing it returns at once and the dialog stays open.
void TMeth_VOSK_MoveToArchive::ButtonOKClick()
{
    using namespace TMeth_VOSK_MoveToArchive_impl;
    if (!DestDB || !TheQueryNode || !FSelectedNode)
        return;
    RefreshProjects.clear();
    TPJO_Database* archive = DestDB->GetPPJO_Database();
    try {
        // 1.
        ExpandNodeFromCode(*DestDB);
        StartProtocol({u"Übernahme in den Archivbestand am "_s + CustomerProtocolNow(),
                       u"Ausgewählte Archivdatenbank: "_s + (archive ? archive->DatabaseName() : QString())});
        // 2.
        TKActionScope action(kMsgAction, 100, kdaOpt_AllowCancel);
        IKolvexInteraction& interaction = KolvexInteraction();
        auto* objectNode = ObjectAs<TKOMDB_Object>(FSelectedNode);
        // A selection that is not an object node stands for its query, and all hits of that query
        // are worked through.
        if (!objectNode) {
            // 3. A moved hit leaves the result: the same index is taken again.
            IKolvexObjectQuery* query = TheQueryNode->ExecutedObjectQueryNeeded();
            if (query && query->IsExecuted() && !interaction.ActionCancelled()) {
                // Taken from the count before the first move, since the result shrinks while the
                // loop runs.
                interaction.SetMax(query->ObjectCount() + 1);
                qint32 index = 0;
                // The count is read anew on each pass. With hits A, B, C: A is moved and B slides
                // to index 0; B is refused, so index becomes 1; C at 1 is moved, one hit is left,
                // and 1 < 1 ends the loop.
                while (index < query->ObjectCount() && !interaction.ActionCancelled()) {
                    // hit is used before MoveObject and not after it, because a successful move
                    // takes it out of the result.
                    TKClass_KQResultObject* hit = query->ObjectAt(index);
                    interaction.SetActionTxtInc(hit->VisName());
                    auto* project = ObjectAs<TKClass_DatabaseProject>(query->ProjektNeeded(*hit));
                    bool moved = false;
                    if (project) {
                        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
                        project->OBJECT_LoadByID(*object, qint16(hit->GetLocationID()), tuc_original, {}, {},
                                                 lim_NoCheck);
                        moved = MoveObject(*project, *object, nullptr);
                    }
                    // Also steps on when no project was found for the hit; otherwise the loop
                    // would meet the same hit again without end.
                    if (!moved)
                        ++index;
                }
            }
        } else {
            // 4.
            TKClass_DatabaseProject* project = objectNode->GetProjekt();
            if (project) {
                TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
                project->OBJECT_LoadByID(*object, qint16(objectNode->LOC_ID()), tuc_original, {}, {}, lim_NoCheck);
                // The selection passes to the query first, because MoveObject may delete the node
                // that is selected now.
                TheQueryNode->TreeViewUI_SelectNode();
                MoveObject(*project, *object, objectNode);
            }
        }
        action.Stop();
        // 5.
        for (const QString& id : std::as_const(RefreshProjects)) {
            // The identifiers come from source and target projects alike, so the search covers all
            // databases of the tree, not just DestDB. An identifier without a node is passed over.
            if (TKOMDB_Project* node = KOMDB_Databases ? KOMDB_Databases->SearchProjektKnoten(id) : nullptr)
                node->RefreshOpenQuerys();
        }
    } catch (const std::exception& e) {
        // 6.
        AddExceptionToProtocol(e);
    }
    ShowProtocol(GetResMessage(kMsgCaption));
    SetModalResult(mrOk);
}

// Selects the query and not the node chosen at the start, which may have gone with its object.
void TMeth_VOSK_MoveToArchive::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    if (TheQueryNode)
        TheQueryNode->TreeViewUI_SelectNode();
}
