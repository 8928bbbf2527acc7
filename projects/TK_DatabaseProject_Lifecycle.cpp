// Which objects a project holds: the next free object number, adding, importing and copying
// objects, deleting an object with its measurements, documents, data rows and register rows;
// registering an object type in the project; the unit and link steps of a new object.
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_DatabaseProjectTransaction.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_KolvexObjectParams.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/util/DateUtils.h"
#include "core/util/KolvexInteraction.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MeasurementInvType.h"
#include "projects/KolvexObjectCalcServices.h"
#include "projects/TK_InputMaskRegistration.h"
#include "projects/TK_Invid.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

using namespace Qt::StringLiterals;

namespace {

constexpr quint16 kMsgLifecycleWriteProtected = 2011;
constexpr quint16 kMsgLifecycleObjectProtected = 2618;
constexpr quint16 kMsgLifecycleDeleteObject = 2331;
constexpr quint16 kMsgLifecycleRemoveObject = 2028;
constexpr quint16 kMsgLifecycleDeleteIncomplete = 2029;
constexpr quint16 kMsgLifecycleProjectFull = 2012;
constexpr quint16 kMsgLifecycleNotCreated = 2013;
constexpr quint16 kMsgLifecycleSaveObject = 2016;
constexpr quint16 kMsgLifecycleUpdateRegistration = 2021;
constexpr quint16 kMsgLifecycleCreateObject = 2022;
constexpr quint16 kMsgLifecycleNotImported = 2035;
constexpr quint16 kMsgLifecycleNewObject = 2318;
constexpr quint16 kMsgLifecycleRegisterType = 1914;
constexpr quint16 kMsgLifecycleNumberUsed = 10340;
constexpr quint16 kMsgLifecycleNoExport = 10341;
// Highest number an object may have: 9998 is accepted, 9999 is refused as a full project.
constexpr qint32 kLifecycleMaxLocID = 9998;

// Gives writable access to definitions that are handed out as const; OBJECT_CreateWithInv needs
// this to record the last created type. The result is null when the object behind the interface is
// of another class, so callers test it first.
TKClass_ObjectTypeDefinitions* DefinitionsOf(const IKolvexObjectTypeDefinitions& definitions)
{
    return dynamic_cast<TKClass_ObjectTypeDefinitions*>(const_cast<IKolvexObjectTypeDefinitions*>(&definitions));
}

// Whether the project's writes can be rolled back (Access databases write without transaction).
bool HasTransactions(TPJO_Database& database)
{
    // A missing connection counts as having no transactions, which sends the error paths of
    // OBJECT_AddNew and OBJECT_Import to the removal of rows by hand.
    const TKDO_ADOConnection* connection = database.ADOConnection();
    return connection && !connection->IsAccess();
}

// Returns the messages of an exception as a list of its own, so that OBJECT_Import can put the
// lines of a second error ahead of those of the first.
QStringList LinesOf(const std::exception& e)
{
    QStringList lines;
    GetErrorLines(e, lines);
    return lines;
}

} // namespace

// LastLocRegLocID carries the last number from call to call and is handed to the search as its
// starting information; the number found replaces it at once, before an object with that number
// exists.
qint16 TKClass_DatabaseProject::OBJECT_GetFirstFreeID()
{
    qint32 last = LastLocRegLocID;
    const qint32 next = DatabaseNeeded().GetFreeID(SQL_GetTableName(u"LOC_LOCREG"_s).trimmed(), u"LOCID"_s, ProjectIDClausel(), last);
    LastLocRegLocID = next;
    // The bounds keep the conversion from wrapping round. A result of 40000 becomes 32767, which
    // OBJECT_CheckNewLocID still refuses as above 9998; a plain cast would turn it into -25536.
    return qint16(qBound(qint32(std::numeric_limits<qint16>::min()), next, qint32(std::numeric_limits<qint16>::max())));
}

// Collects one DELETE for each LOC_ table of the type, plus one for the HIS_ table where a history
// is kept, and runs them as one set. A type with two tables, one of them with history, gives three
// statements. An unknown type deletes nothing and raises no error. The register row is left to
// OBJECT_DeleteRegisterRecords.
void TKClass_DatabaseProject::OBJECT_DeleteDataBaseRecords(qint32 AnLocID, const QString& LocTypeDesc)
{
    const auto* definitions = dynamic_cast<const TKClass_ObjectTypeDefinitions*>(&DatabaseOTD());
    const TKClass_ObjectType* type = definitions ? definitions->FindObjectType(LocTypeDesc) : nullptr;
    if (!type)
        return;
    DatabaseNeeded().TABLES_CheckObjectTypeLOCTables(LocTypeDesc);
    TStringList tables;
    type->GetTableNames()->GetItems(tables, false);
    TKDO_DF_ExecuteCommandSet set;
    // The same condition ends each statement, so a table's data and its history lose exactly the
    // rows of this object number.
    const QString condition = u" WHERE "_s + SQL_GetLocIDClausel(AnLocID);
    for (qsizetype t = 0; t < tables.Count(); ++t) {
        auto* command = set.Add(new TKDO_DF_ExecuteCommand());
        command->SQLCmd->SQLCmd = u"DELETE FROM "_s + SQL_GetTableName(u"LOC_"_s + tables[t]) + condition;
        if (definitions->HasCheckedHistoryTable(tables[t])) {
            auto* history = set.Add(new TKDO_DF_ExecuteCommand());
            history->SQLCmd->SQLCmd = u"DELETE FROM "_s + SQL_GetTableName(u"HIS_"_s + tables[t]) + condition;
        }
    }
    if (set.Count() > 0)
        SQL_ExecuteCommandSet(set);
}

void TKClass_DatabaseProject::OBJECT_DeleteObject(qint16 AnLocID, TPJ_DeleteObjectOptions Options)
{
    OBJECT_DeleteObjectChecked(AnLocID, Options, true);
}

// CheckRights set to false skips both checks, the delete right of the project and that of the
// single object. The other steps run in the same order either way, and an error from one of them
// leaves with the object number added to its message.
void TKClass_DatabaseProject::OBJECT_DeleteObjectChecked(qint16 AnLocID, TPJ_DeleteObjectOptions Options,
                                                         bool CheckRights)
{
    TKActionScope action(kMsgLifecycleDeleteObject, 2);
    try {
        // The project's delete right is checked before anything is touched.
        if (CheckRights && !CanDelLocation())
            throw EKolvexError::CreateRes(kMsgLifecycleWriteProtected);
        KolvexInteraction().SetActionResInc(kMsgLifecycleRemoveObject);
        TPJO_Database& database = DatabaseNeeded();
        // The register row first: a missing, read-only or undeletable object keeps everything,
        // its group entries included.
        LOCREG_ReadInfo(AnLocID, lrlLOC, tuc_original);
        if (CheckRights && !FLOCRegInfo->CanDeleteLoc())
            throw EKolvexError::CreateRes(kMsgLifecycleObjectProtected);
        // The type is copied before the deletions, since later steps need it and FLOCRegInfo is
        // shared state of the project that the next LOCREG_ReadInfo fills anew.
        const QString objectType = FLOCRegInfo->LocType;
        if (Options.testFlag(doopt_CheckRemoveObjectFromGroups))
            database.PRJDEF_DeleteObjectsInGroups(ProjectID(), AnLocID);
        // With doopt_WithoutMeasurements the measurements stay in the database while the object
        // itself goes.
        if (!Options.testFlag(doopt_WithoutMeasurements))
            database.MEASUREMENTS_DeleteObject(objectType, ProjectID(), AnLocID);
        database.DOCUMENTS_DeleteADCObjects(ProjectID(), AnLocID);
        OBJECT_DeleteAnalysisResults(AnLocID, objectType);
        OBJECT_DeleteDataBaseRecords(AnLocID, objectType);
        // The register row goes last. If an earlier step fails, the object is still listed with
        // its type, and the deletion can be started again.
        OBJECT_DeleteRegisterRecords(AnLocID);
        LastSaveLocFailed = false;
    } catch (const std::exception& e) {
        ReraiseWithMessage(e, 2, kMsgLifecycleDeleteIncomplete, {qint32(AnLocID)});
    }
}

void TKClass_DatabaseProject::OBJECT_DeleteAnalysisResults(qint16 AnLocID, const QString& ObjectType)
{
    // Foundation-analysis objects ("K1GRANLY", "K1GRPANL") keep the results of earlier runs as
    // objects of their own; until the analysis classes exist there are none to delete.
    Q_UNUSED(AnLocID);
    Q_UNUSED(ObjectType);
}

// --- Registering an object type.

void TKClass_DatabaseProject::PROJECT_RegisterLocType(const QString& NewLTP,
                                                      const IKolvexObjectTypeDefinitions* SourceDefs, bool MustExists)
{
    TPJO_Database& database = DatabaseNeeded();
    // The queries of the object type and of its measurement types are created only when the
    // registration reports 1; other results leave the project definition as it is.
    if (database.LOCTYPE_Register(NewLTP, SourceDefs, MustExists) == 1) {
        database.PRJDEF_CreateObjectTypeQuery(*FPrjDEF, NewLTP);
        database.PRJDEF_CreateInvTypeQueriesForObjectType(*FPrjDEF, NewLTP);
    }
}

// --- Numbers and removal of what an operation wrote.

qint32 TKClass_DatabaseProject::OBJECT_CheckNewLocID(qint16 UsedLocID)
{
    const qint32 locID = UsedLocID == -1 ? qint32(OBJECT_GetFirstFreeID()) : qint32(UsedLocID);
    if (locID <= 0 || locID > kLifecycleMaxLocID)
        throw EKolvexError::CreateRes(kMsgLifecycleProjectFull);
    // A given number must be free: writing over an object would mix two objects' rows, and a
    // roll-back would then delete the rows of the object that was there.
    if (UsedLocID != -1 &&
        DatabaseNeeded().INFO_ObjektHasRecords(u"LOC_LOCREG"_s, u"LOCID"_s, SQL_GetLocIDClausel(locID)))
        throw EKolvexError::CreateResFmt(kMsgLifecycleNumberUsed, {locID});
    return locID;
}

// Takes back what a failed add or import wrote where the database cannot roll back. It deletes
// whatever is stored under the number, so the number must have passed OBJECT_CheckNewLocID before
// the first write; otherwise the rows of an existing object would go.
void TKClass_DatabaseProject::OBJECT_RemoveWrittenObject(qint32 LocID, const QString& ObjectType)
{
    OBJECT_DeleteDataBaseRecords(LocID, ObjectType);
    OBJECT_DeleteRegisterRecords(LocID);
}

// Makes sure that the tables of GIS class data have a row for the object, holding just the
// project, the number and the identifier. Tables that the database definitions lack, or that have
// no EGISCLSDAT field there, are passed over. OBJECT_AddNew calls this after the save and inside
// its transaction.
void TKClass_DatabaseProject::OBJECT_InsertGISClassDataRows(const TKClass_KolvexObject& KolvexObject)
{
    const TKClass_TableStructures* structures = KolvexObject.GetObjectTypeDefinitions()->GetTableStructures();
    const TKClass_TableStructures* stored = DatabaseOTD().GetTableStructures();
    const qint32 locID = KolvexObject.GetLocID();
    const QString condition = SQL_GetLocIDClausel(locID);
    // A missing set of structures ends the loop before its first pass.
    for (qsizetype s = 0; structures && s < structures->Count(); ++s) {
        const TKClass_TableStructure* structure = structures->GetTableStructure(s);
        if (!structure || !structure->Description()->IsEGISClassData())
            continue;
        const QString descriptor = structure->Description()->Tab_Desc();
        const TKClass_TableStructure* inDatabase = stored ? stored->TableStructureByDescriptor(descriptor) : nullptr;
        if (!inDatabase || !inDatabase->FieldDefs()->HasField(u"EGISCLSDAT"_s))
            continue;
        const QString tableName = SQL_GetTableName(u"LOC_"_s + descriptor);
        TKDO_DF_ReadCommandSet read;
        auto* select = read.Add(new TKDO_DF_ReadCommand());
        // The save may already have written a row for this object; the query finds it and prevents
        // a second one.
        select->SQLCmd->SQLCmd = u"SELECT DISTINCT LOCID FROM "_s + tableName + u" WHERE "_s + condition;
        select->RecIDField = -1;
        select->ReadColumns = -1;
        select->ExtendTabDef = true;
        SQL_ReadCommandSet(read);
        if (read.Command(0)->DataRecords->Count() > 0)
            continue;
        TKDO_DF_ExecuteCommandSet set;
        auto* insert = set.Add(new TKDO_DF_ExecuteCommand());
        insert->SQLCmd->SQLCmd = u"INSERT INTO "_s + tableName + u" (PRJ_ID,LOCID,INVID) VALUES ("_s +
                                 PJO_QuotedSQL(ProjectID()) + u","_s + QString::number(locID) + u","_s +
                                 PJO_QuotedSQL(KolvexObject.INVID_GetLocationINVID()) + u")"_s;
        SQL_ExecuteCommandSet(set);
    }
}

// --- Adding an object.

qint16 TKClass_DatabaseProject::OBJECT_AddNew(const QString& TheLTPDesc, TUnitType UnitType, bool WithLink,
                                              quint16 LnkType, const QString& AInv, const QString& AInvT,
                                              qint16 UsedLocID, bool DoInitialInsert)
{
    if (!CanAddLocation())
        throw EKolvexError::CreateRes(kMsgLifecycleWriteProtected);
    // Five steps for the four that advance below, the same reserve of one as in the imports.
    TKActionScope action(kMsgLifecycleNewObject, 5);
    // The number is settled before anything is written, the type's registration included.
    const qint32 locID = OBJECT_CheckNewLocID(UsedLocID);
    TPJO_Database& database = DatabaseNeeded();
    KolvexInteraction().SetActionResInc(kMsgLifecycleRegisterType);
    PROJECT_RegisterLocType(TheLTPDesc, nullptr, false);
    KolvexInteraction().SetActionResInc(kMsgLifecycleCreateObject);
    database.TABLES_CheckObjectTypeLOCTables(TheLTPDesc);
    try {
        // Tied to number 1, not to an empty project: the object that gets this number triggers the
        // special defaults of its type, and they are prepared before LOCDEF_GetDefaults runs for
        // it.
        if (locID == 1) {
            if (database.QUARNEProjectManager && TheLTPDesc.compare(u"K1BORLOG"_s, Qt::CaseInsensitive) == 0)
                LOCDEF_PrepareFirstK1BORLOGDefaults();
            if (database.ProjectCreateProcHOMV_WFM() && TheLTPDesc.compare(u"UXBORSND"_s, Qt::CaseInsensitive) == 0)
                LOCDEF_PrepareHOMV_WFMDefaults();
        }
        LOCDEF_GetDefaults(TheLTPDesc);
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        object->RUNTIME_InitialisationNewInProject(this, locID, DatabaseOTD(), TheLTPDesc);
        // The message text is the fallback. If the definitions give the LONGNAME field a default
        // that is not empty, this default becomes the name.
        QString longName = MessageText(kMsgLifecycleNewObject);
        if (const TKClass_ObjectTypeDefinitions* definitions = DefinitionsOf(DatabaseOTD()))
            if (const TKClass_FieldDef* field = definitions->FindGeneralDataField(TheLTPDesc, u"LONGNAME"_s))
                if (!field->Field_Def().isEmpty())
                    longName = field->Field_Def();
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, longName, true, false);
        object->RUNTIME_SpecialInitsAfterCreate(false);
        // The link is inserted before TABLES_SetAllUpdStatus, so its record is part of the object
        // when the update states are set.
        if (WithLink)
            object->TABLES_InsertLink(LnkType, AInv, AInvT);
        object->UNITS_SetPrimary(UnitType);
        WriteSystemRegistryInteger(u"Projects"_s, ProjectID(), u"ObjectUnitsType"_s, 0);
        object->TABLES_SetAllUpdStatus();
        object->TABLES_CalculateUpdated();

        // Register row, tables and GIS rows go in together: a failure leaves none of them.
        SQL_BeginTransaction();
        // The guard is created after the transaction has begun and holds SQL_Rollback for the
        // error path. Committed() is called only once SQL_Commit has returned, so a commit that
        // throws still finds the guard active.
        TKDatabaseProjectTransaction transaction(*this, &TKClass_DatabaseProject::SQL_Rollback);
        KolvexInteraction().SetActionResInc(kMsgLifecycleUpdateRegistration);
        LOCREG_InsertUpdate(1, *object);
        KolvexInteraction().SetActionResInc(kMsgLifecycleSaveObject);
        // Without the initial insert just the register row and the GIS rows are written here; the
        // other tables of the object get nothing from this method.
        if (DoInitialInsert)
            OBJECT_Save(*object, {});
        OBJECT_InsertGISClassDataRows(*object);
        SQL_Commit();
        transaction.Committed();

        // Moves only upwards: after 12, a given number 5 leaves 12 in place, while 20 raises it to
        // 20.
        LastLocRegLocID = qMax(LastLocRegLocID, locID);
        if (TKClass_InputMaskRegistration* masks = SystemInputMaskRegistration())
            if (const TKClass_ObjectTypeDefinitions* definitions = DefinitionsOf(DatabaseOTD())) {
                const QString layers = definitions->TableStructureDescByType(2, false, -1, TheLTPDesc);
                // A type without such a table leaves the last used layer table unchanged.
                if (!layers.isEmpty())
                    masks->LastUsedLayerTable = layers;
            }
        return qint16(locID);
    } catch (const std::exception& e) {
        // Without a transaction of the database layer the rows may still be there.
        try {
            // The number was settled before the try block, so the removal meets rows of this
            // object only. An error during the removal is dropped, so that the caller sees the
            // first error, which tells why the object was not created.
            if (!HasTransactions(DatabaseNeeded()))
                OBJECT_RemoveWrittenObject(locID, TheLTPDesc);
        } catch (const std::exception&) {
        }
        // The method returns no value on this path, so this call has to leave by an exception.
        ReraiseWithMessage(e, 1, kMsgLifecycleNotCreated);
    }
}

qint16 TKClass_DatabaseProject::OBJECT_AddNew(const QString& TheLTPDesc, TUnitType UnitType, qint16 UsedLocID)
{
    return OBJECT_AddNew(TheLTPDesc, UnitType, false, 0, QString(), QString(), UsedLocID, true);
}

qint16 TKClass_DatabaseProject::OBJECT_AddNew(const QString& TheLTPDesc, TUnitType UnitType, qint16 UsedLocID,
                                              bool DoInitialInsert)
{
    return OBJECT_AddNew(TheLTPDesc, UnitType, false, 0, QString(), QString(), UsedLocID, DoInitialInsert);
}

qint16 TKClass_DatabaseProject::OBJECT_AddNew(const QString& TheLTPDesc)
{
    // The project setting decides the units when the caller names none; the number is the next
    // free one and the tables are saved at once.
    const TUnitType units = ProjectParams()->CreateObjectImperialUnit() ? tuc_imperial : tuc_metric;
    return OBJECT_AddNew(TheLTPDesc, units, false, 0, QString(), QString(), -1, true);
}

// Adds the object first; if that throws, neither the last created type nor the measurement types
// are touched. The type is recorded in the installed definitions, not in those of the database.
qint16 TKClass_DatabaseProject::OBJECT_CreateWithInv(const TPJO_CreateWithInvParams& Params)
{
    const qint16 locID = OBJECT_AddNew(Params.TheLTPDesc, Params.UnitType, Params.WithLink, Params.LnkType,
                                       Params.AInv, Params.AInvT, Params.UsedLocID, true);
    if (const IKolvexObjectTypeDefinitions* installed = KolvexObjectTypeDefinitions())
        if (TKClass_ObjectTypeDefinitions* system = DefinitionsOf(*installed))
            system->LastCreatedObjectType = Params.TheLTPDesc;
    OBJECT_PrepareInvTypes(Params.TheLTPDesc);
    return locID;
}

qint16 TKClass_DatabaseProject::OBJECT_CreateWithInv(const QString& TheLTPDesc, TUnitType UnitType, qint16 UsedLocID)
{
    // Fields not set here, such as those for the link, keep the defaults of the parameter
    // structure.
    TPJO_CreateWithInvParams params;
    params.TheLTPDesc = TheLTPDesc;
    params.UnitType = UnitType;
    params.UsedLocID = UsedLocID;
    return OBJECT_CreateWithInv(params);
}

// Brings the measurement types that the installed definitions allow for the object type into the
// list of the database. The table is updated only when AddPossibleInvTypes reports true, so a
// repeated call with nothing to add writes nothing. Without installed definitions the method does
// nothing.
void TKClass_DatabaseProject::OBJECT_PrepareInvTypes(const QString& ObjectType)
{
    const IKolvexObjectTypeDefinitions* installed = KolvexObjectTypeDefinitions();
    const TKClass_ObjectTypeDefinitions* system = installed ? DefinitionsOf(*installed) : nullptr;
    if (!system)
        return;
    TStringList types;
    system->GetObjectTypeInvTypes(ObjectType, types);
    const TKClass_MeasurementDescription* known = KolvexSystemMeasurementDescription();
    if (DatabaseINV().GetInvTypes()->AddPossibleInvTypes(types.ToQStringList(), known ? known->GetInvTypes() : nullptr))
        DatabaseNeeded().MEASUREMENTS_INVTYPESTABS(tecmd_update, QString());
}

// --- Importing and copying.

void TKClass_DatabaseProject::OBJECT_Import(qint16 FFLocID, TKClass_KolvexObject& KolvexObject, quint32 AnLocRegOpt,
                                            TPJO_ImportLOCOptions ImportLOCOptions, const QString& ALocName)
{
    if (!CanAddLocation())
        throw EKolvexError::CreateRes(kMsgLifecycleWriteProtected);
    // Outside the try block: a refused number is reported as it is, without the line that names
    // the object, and nothing has been written that would have to be removed.
    const qint32 locID = OBJECT_CheckNewLocID(FFLocID);
    KolvexObject.ParentProject = this;
    bool writing = false;
    try {
        QString projectID = KolvexObject.GetParams()->ProjectID();
        if (projectID.isEmpty())
            projectID = ProjectID();
        KolvexObject.INVID_ChangeINVID(projectID, locID);
        // Either the link tables are dropped or their entries are adapted to the new number;
        // entries left alone would still refer to the object's former identity.
        if (ImportLOCOptions.testFlag(ilo_RemoveLink))
            KolvexObject.TABLES_DeleteSpezialTabs(TKClass_ObjectTypeDefinitions::TypeLink1);
        else
            KolvexObject.INVID_ChangeLinks(ProjectID(), qint16(locID));
        KolvexObject.SetCreateDate(DateToYYYYMMDD(KolvexObjectNow(), false));
        KolvexObject.RUNTIME_SpecialInitsAfterCreate(true);
        // Removing links was dealt with above, so the calculation gets the options without that
        // flag. A copy comes in with ilo_RemoveLink and ilo_KeepOriginalData and passes on just
        // the second.
        TPJO_ImportLOCOptions calcOptions = ImportLOCOptions;
        calcOptions.setFlag(ilo_RemoveLink, false);
        KolvexObject.TABLES_SpecialCalcBeforeSave(calcOptions);
        KolvexObject.UNITS_AssignLocRegOpt(AnLocRegOpt);

        // Register row and tables in one transaction: a failure takes back only what this
        // import wrote.
        SQL_BeginTransaction();
        TKDatabaseProjectTransaction transaction(*this, &TKClass_DatabaseProject::SQL_Rollback);
        // Set before the first write, so that a register row without its tables is removed as
        // well. While it is false, an error comes from the preparation and there is nothing to
        // delete.
        writing = true;
        LOCREG_InsertUpdate(1, KolvexObject);
        OBJECT_Save(KolvexObject, slo_History);
        SQL_Commit();
        transaction.Committed();
        LastLocRegLocID = qMax(LastLocRegLocID, locID);
    } catch (const std::exception& e) {
        QStringList lines = LinesOf(e);
        // The line with the name follows the cause. If the removal below fails too, its messages
        // are put in front, giving the order removal, cause, name.
        lines.append(MessageText(kMsgLifecycleNotImported).replace(u"%s"_s, ALocName));
        if (writing && !HasTransactions(DatabaseNeeded())) {
            try {
                OBJECT_RemoveWrittenObject(locID, KolvexObject.GetObjectDescriptor());
            } catch (const std::exception& removal) {
                lines = LinesOf(removal) + lines;
            }
        }
        throw EKolvexError::CreateList(lines);
    }
}

// Called on the source project. The destination is prepared with the source's definitions, the
// content goes into a fresh object, and OBJECT_Import stores that under a free number; documents
// and measurements follow. The export right is checked here, the right to add in OBJECT_Import of
// the destination.
void TKClass_DatabaseProject::OBJECT_CopyObject(TKClass_DatabaseProject& DestinationProject,
                                                TKClass_KolvexObject& SourceObject)
{
    if (!CanExpLocation())
        throw EKolvexError::CreateResFmt(kMsgLifecycleNoExport, {ProjectID()});
    const QString objectType = SourceObject.GetObjectDescriptor();
    TPJO_Database& destinationDatabase = DestinationProject.DatabaseNeeded();
    DestinationProject.PROJECT_PrepareCopyObjects(objectType, &DatabaseOTD());

    TKOwned<TKClass_KolvexObject> copy = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    DestinationProject.OBJECT_AssignObjectTypeVersions(SourceObject, *copy, false);
    DestinationProject.OBJECT_Import(-1, *copy, SourceObject.LocRegOptions(), ilo_RemoveLink | ilo_KeepOriginalData,
                                     SourceObject.GENDATA_GetLongName());
    const qint32 sourceID = SourceObject.GetLocID();
    // Valid only after the import, which has written the assigned number into the copy. The
    // documents and measurements are attached to this number, so they cannot be copied earlier;
    // the new object is already committed at this point.
    const qint32 newID = copy->GetLocID();
    TPJO_Database& database = DatabaseNeeded();
    if (database.INFO_LocationHasADC(ProjectID(), sourceID))
        database.DOCUMENTS_CopyADCs(destinationDatabase, ProjectParams(), DestinationProject.ProjectParams(), sourceID,
                                    newID, 0);
    database.MEASUREMENTS_CopyObject(destinationDatabase, objectType, ProjectID(), DestinationProject.ProjectID(),
                                     sourceID, newID);
}

// --- Links of a new or imported object.

void TKClass_KolvexObject::TABLES_InsertLink(quint16 LnkType, const QString& AInv, const QString& AInvT)
{
    // LnkType selects the table that takes the link; when the object has no such table, the link
    // is left out without an error.
    TKClass_Table* table = TABLES_TableNeeded(LnkType);
    if (!table)
        return;
    const QString own = INVID_GetLocationINVID();
    TKClass_Record* record = table->AppendObjectRecord(false);
    // Fields 2 and 4 both hold the object's own identifier, while 3 and 5 take the two values
    // given by the caller.
    record->SetValue(2, own);
    record->SetValue(3, AInv);
    record->SetValue(4, own);
    record->SetValue(5, AInvT);
}
