/*
 * Copies the objects collected in the dialog into another database, optionally with their
 * measurements and documents. Loading binds the dialog to an open target node, and the drop check,
 * the caption and the OK handler all depend on that node. OK first settles data types and
 * documents with the user, then runs the copy and finally refreshes the tree and closes the
 * method. A configuration switch adds a customer import, which converts objects to one fixed type,
 * completes their fields and logs the outcome per object.
 */
#include "exchange/commands/TMethDatabaseAddObjects.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_Services.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_KQResult.h"
#include "exchange/commands/TDlg_ShowDataTypeDiffs.h"
#include "layers/convert/TK_ObjectConvertConfig.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMNodeTrail.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexProtokoll.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/coordinates/GaussKrueger.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QCheckBox>

#include <exception>
#include <optional>

using namespace Qt::StringLiterals;

namespace TMethDatabaseAddObjects_impl {
namespace {

constexpr quint16 kMsgAddObjects = 2393;
// The object type a customer import produces. It also selects the conversion file and decides
// which source objects need no conversion.
QString customerType() { return QStringLiteral("PMVNHA"); }

// Without a configuration or its special functions this is false, so the ordinary import runs.
bool customerImport()
{
    TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSpecialFunctions* functions = config ? config->GetConfigSpecialFunctions() : nullptr;
    return functions && functions->NetworkDULP();
}

} // namespace
} // namespace TMethDatabaseAddObjects_impl

TMethDatabaseAddObjects::TMethDatabaseAddObjects(QWidget* owner)
    : TKolvexAddObjectsForm(owner)
{
    setObjectName(QStringLiteral("MethDatabaseAddObjects"));
}

void TMethDatabaseAddObjects::SetControlResources()
{
    TKolvexAddObjectsForm::SetControlResources();
    // The node is null until LoadObjToMethod has accepted one, and until then the caption stays as
    // the base class leaves it.
    if (TheDatabaseNode)
        SetTargetCaption(TheDatabaseNode->UserClassName());
}

void TMethDatabaseAddObjects::LanguageChanged()
{
    TKolvexAddObjectsForm::LanguageChanged();
    if (TheDatabaseNode)
        SetTargetCaption(TheDatabaseNode->UserClassName());
}

// Accepts only an open database that has a unique location ID. The node is stored after these
// checks, so a refused database leaves TheDatabaseNode untouched, and the other methods can treat
// a non-null node as one that passed them.
bool TMethDatabaseAddObjects::LoadObjToMethod()
{
    auto* node = ObjectAs<TKOMDB_Database>(KOMClass());
    TPJO_Database* database = node ? node->GetPPJO_Database() : nullptr;
    if (!database || !database->IsOpen() || !database->UniqueLocationID())
        return false;
    TheDatabaseNode = node;
    SetTargetCaption(node->UserClassName());
    SetControlStatus();
    return true;
}

// Takes single objects and object queries, but only from a database node other than the target, so
// a database is not copied into itself.
bool TMethDatabaseAddObjects::CanDropNode(TKOM_Elementar& Node) const
{
    if (!TheDatabaseNode)
        return false;
    if (!ObjectAs<TKOMDB_Object>(&Node) && !Node.IsKOMNodeKind(komnk_ObjectQuery))
        return false;
    return Node.GetDataBaseKnoten() != TheDatabaseNode;
}

// Every early return leaves the dialog open with no object copied; the closing commands are posted
// only at the end. The target check also guarantees that TheDatabaseNode is non-null further down.
void TMethDatabaseAddObjects::ButtonOKClick()
{
    using namespace TMethDatabaseAddObjects_impl;
    TPJO_Database* target = TheDatabaseNode ? TheDatabaseNode->GetPPJO_Database() : nullptr;
    if (!SourceDatabase || !target)
        return;
    // The measured values: the data types of both databases compared and extended.
    if (CBxMES->isChecked()) {
        CopyObjectOptions = {cpop_measurements, cpop_addDataTypes, cpop_addParameters};
        if (!target->EmptyDatabase())
            target->MEASUREMENTS_LoadSystemData();
        const QStringList types = AddedObjectTypes.ToQStringList();
        // A false result ends the run before the target's data types are extended. They have to be
        // extended before CopyObjects, which copies the measured values that use them.
        if (!CheckDataTypeDiffs(*SourceDatabase, *target, types, CopyObjectOptions))
            return;
        target->TABLES_UniquePrepareDatabase();
        target->MEASUREMENTS_ExtendObjectsDataTypes(types, *SourceDatabase, CopyObjectOptions);
    } else {
        // The dialog can stay open after an earlier attempt, so options set by that attempt are
        // cleared here.
        CopyObjectOptions = {};
    }
    // Documents the target cannot hold.
    if (ADCDataExists && CBxADC->isChecked() && !target->DOCUMENTS_CanUse()) {
        if (MsgBoxResAsk(2972, kMsgAddObjects, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
            return;
        // Going on without documents clears the box, and CopyObjects reads that same box to decide
        // whether to copy them.
        CBxADC->setChecked(false);
        CBxADC->setEnabled(false);
    }
    // The day's group of new objects.
    std::optional<TKOMNodeTrail> groupTrail;
    // Fetched before the copy and kept as a trail instead of a pointer, so that the group can be
    // looked up again after the tree has changed.
    if (TKOM_Elementar* group = TheDatabaseNode->PrepareUniqueAddLocation())
        groupTrail.emplace(*group);
    CopyObjects(*target);
    // The group shows the new objects.
    if (auto* group = groupTrail ? groupTrail->Find<TKOM_Elementar>() : nullptr) {
        // Reset before the refresh, so that the group's query does not count its earlier result as
        // current and miss the new objects.
        if (IKolvexObjectQuery* query = group->GetObjectQuery())
            query->SetExecuted(false);
        group->Refresh(true, false);
        // Looked up a second time because the refresh may have replaced the node; if it is gone,
        // nothing is selected.
        if ((group = groupTrail->Find<TKOM_Elementar>()))
            group->TreeViewUI_SelectNode();
    }
    PostMainWindowCommand(kmc_TryCloseMethod, MIdent);
    PostMainWindowCommand(kmc_ShowMethodList, 1);
}

// Completes a new object in memory before it is imported. False means the object must not be
// imported, and the reason is then already in the protocol. Only duplicate coordinates and a taken
// archive number refuse it; a failed district or height lookup does not.
bool TMethDatabaseAddObjects::CustomerPrepare(TPJO_Database& Target, TKClass_KolvexObject& NewObject,
                                              const QString& Prefix, TPTO_Protokoll& Protocol)
{
    const QString invID = NewObject.INVID_GetLocationINVID();
    const double x = NewObject.GENDATA_GetFieldContentReal(u"XCOORD"_s);
    const double y = NewObject.GENDATA_GetFieldContentReal(u"YCOORD"_s);
    // Coordinates another object of the database has.
    QString other;
    if (Target.LOCATION_HasDuplicateCoordinates(invID, x, y, other)) {
        Protocol.Add(Prefix + u"wurde NICHT importiert. Die Datenbank enthält ("_s + other +
                     u") mit den angegebenen Koordinaten."_s);
        return false;
    }
    // The map sheet.
    const QString sheet = TK25SheetText(x, y);
    NewObject.GENDATA_SetFieldContent(u"TK25"_s, sheet, true, false);
    // The cadastral district and the height from the database's procedures.
    if (Target.LocEditMEDRO()) {
        // Caught separately from the height, so a failing district lookup does not prevent the
        // height from being calculated.
        try {
            NewObject.GENDATA_SetFieldContent(u"GEMARKUNG"_s, Target.MEDRO_GetGemarkung(x, y), true, false);
        } catch (const std::exception&) {
            // The district stays as it is.
        }
        const QString found = NewObject.GENDATA_GetFieldContent(u"HFIND"_s).trimmed();
        // The height is recalculated only for these codes, compared case-sensitively after
        // trimming. For example, " R " becomes "R" and matches, and success then stores "D"; an
        // empty code or "r" leaves the height alone.
        if (QStringList{u"D"_s, u"R"_s, u"G"_s, u"U"_s, u"V"_s}.contains(found)) {
            try {
                QString error;
                const double height = Target.MEDRO_GetHoehe(x, y, error);
                // A reported error is logged while an exception passes silently; in both cases
                // ZCOORDB and HFIND keep their values.
                if (error.isEmpty()) {
                    NewObject.GENDATA_SetFieldContentReal(u"ZCOORDB"_s, height, true);
                    NewObject.GENDATA_SetFieldContent(u"HFIND"_s, u"D"_s, true, false);
                    Protocol.Add(Prefix + u"Die Höhe wurde neu berechnet."_s);
                } else {
                    Protocol.Add(Prefix + error);
                }
            } catch (const std::exception&) {
                // The height stays as it is.
            }
        }
    }
    // The archive number: unused for the sheet and drawer, or the next free one.
    const QString mainTable = NewObject.GENDATA_MainTableDescriptor();
    const QString drawer = NewObject.GENDATA_GetFieldContent(u"ARFACH"_s);
    const QString number = NewObject.GENDATA_GetFieldContent(u"ARNUM"_s).trimmed();
    // A number of blanks only counts as empty and gets the next free one. A given number is kept
    // if it is unused for this table, sheet and drawer, where the sheet is the one just derived
    // from the coordinates, not the one the source object carried.
    if (!number.isEmpty()) {
        if (Target.LOCATION_HasARNUM(mainTable, invID, sheet, drawer, number)) {
            Protocol.Add(Prefix + u"Die Archivnummer "_s + number + u" ist für TK25/ARFACH bereits vergeben."_s);
            return false;
        }
    } else {
        NewObject.GENDATA_SetFieldContent(
            u"ARNUM"_s, QString::number(Target.LOCATION_GetNextARNUM(mainTable, invID, sheet, drawer)), true, false);
    }
    return true;
}

// Handles one listed object per callback. A refused object is noted and skipped with true, so one
// refusal does not end the run, and the messages are shown together afterwards.
void TMethDatabaseAddObjects::CopyObjects(TPJO_Database& Target)
{
    using namespace TMethDatabaseAddObjects_impl;
    const qint32 count = ListCount();
    if (count == 0)
        return;
    // Tests the target again, because the question in ButtonOKClick is asked only when
    // ADCDataExists is set.
    const bool copyDocuments = Target.DOCUMENTS_CanUse() && CBxADC->isChecked();
    const bool customer = customerImport();
    TStringList refusedList;
    TPTO_Protokoll protocol;
    TKOwned<TKClass_ObjectConvertConfig> conversions = TK_Kolvex::CreateRoot<TKClass_ObjectConvertConfig>();
    if (customer) {
        const QString fileName = TKClass_ObjectConvertConfig::ObjectTypeFileName(customerType());
        if (QFileInfo::exists(fileName))
            conversions->LoadKolvexClassFromFile(fileName, true);
    }
    IKolvexObjectTypeDefinitions* system = KolvexObjectTypeDefinitions();
    const qint32 protectedCount =
        TakeListedObjects([&](qint32, TKClass_KQResultObject& hit, TKClass_DatabaseProject& source) {
            TPJO_Database& sourceDatabase = *source.Database();
            // The object with all its tables.
            const qint32 sourceID = hit.GetLocationID();
            TKOwned<TKClass_KolvexObject> sourceObject = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
            source.OBJECT_LoadByID(*sourceObject, qint16(sourceID), tuc_original, {}, {}, lim_NoCheck);
            const QString objectType = sourceObject->GetObjectDescriptor();
            const QString prefix = sourceObject->GENDATA_GetFieldContent(u"LONGNAME"_s) + u" : "_s;
            // The customer's conversion, or the object type the database allows.
            const TKClass_ObjectConversion* conversion = nullptr;
            // Objects already of the customer type, in any letter case, need no conversion and go
            // through the same permission check as in an ordinary import. Other types need a
            // conversion, otherwise they are logged and skipped.
            if (customer && objectType.compare(customerType(), Qt::CaseInsensitive) != 0) {
                conversion = conversions->GetObjectConversion(objectType);
                if (!conversion) {
                    protocol.Add(prefix + u"Für die Objektart ["_s + objectType +
                                 u"] wurde keine Importanweisung gefunden. Der Import wurde nicht ausgeführt!"_s);
                    return true;
                }
            } else if (!Target.ObjectTypeAllowed(objectType)) {
                refusedList.Add(prefix + GetResMessageFmt(1612, {objectType}));
            return true;
            }
            // The free number and the project it belongs to.
            QString prjID;
            qint32 locID = 0;
            // Requested per object, after the previous one has been imported. The call fills both
            // the project and the location number, and the project must be prepared before the
            // object is built in it.
            Target.LOCATION_GetFreeUniqueID(prjID, locID);
            TKOwned<TKClass_DatabaseProject> project = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
            project->PROJECT_UniquePrepareCreateLoc(Target, prjID);
            // The new object.
            TKOwned<TKClass_KolvexObject> newObject = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
            if (conversion) {
                // A converted object is built on the system's type definitions, while an
                // unconverted one takes those of its source database.
                project->PROJECT_PrepareCopyObjects(customerType(), system);
                newObject->RUNTIME_InitialisationNewInProject(project.get(), 0, Target.DatabaseOTD(),
                                                              customerType());
                newObject->CONVERT_ObjectConvert(sourceObject.get(), conversion);
            } else {
                project->PROJECT_PrepareCopyObjects(objectType, &sourceDatabase.DatabaseOTD());
                project->OBJECT_AssignObjectTypeVersions(*sourceObject, *newObject, true);
            }
            // Runs after conversion, since it reads and writes fields of the new object, and
            // before the import, so a refused object is never written.
            if (customer && !CustomerPrepare(Target, *newObject, prefix, protocol))
            return true;
            project->OBJECT_Import(qint16(locID), *newObject, sourceObject->LocRegOptions(),
                                   ilo_RemoveLink | ilo_KeepOriginalData, hit.VisName());
            // Documents and measurements follow the import because they are filed under the new
            // location number.
            if (copyDocuments && hit.HasADC)
                sourceDatabase.DOCUMENTS_CopyADCs(Target, source.ProjectParams(), project->ProjectParams(), sourceID,
                                                  locID, 0);
            if (CBxMES->isChecked())
                sourceDatabase.MEASUREMENTS_CopyObject(Target, objectType, source.ProjectID(), prjID, sourceID,
                                                       locID);
            if (customer)
                protocol.Add(prefix + u"wurde importiert."_s);
            return true;
        });
    if (refusedList.Count() > 0)
        ShowListAsProtocol(refusedList, GetResMessage(6634), GetResMessageColon(6634), GetResMessage(2773), 800, 600);
    if (protectedCount > 0)
        MsgBoxFmtResOK(2622, {protectedCount}, kMsgAddObjects, mtInformation);
    if (customer && protocol.GetCount() > 0)
        protocol.Show(GetResMessage(9016), GetResMessage(1653), true);
}
