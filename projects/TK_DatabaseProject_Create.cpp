// Which projects exist: checking the parameters of a new project, registering it in the
// project manager, projects of databases with database-wide object numbers, and copying a
// project with its objects, defaults, query definitions and documents.
#include "projects/TK_DatabaseProject.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/util/DateUtils.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Database.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_ProjectParams.h"
#include "projects/TK_DatabaseProjectTransaction.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QSet>

#include <set>

using namespace Qt::StringLiterals;

namespace TK_DatabaseProject_Create_impl {
namespace {

constexpr quint16 kMsgCheckCreateTable = 1925;
constexpr quint16 kMsgPleaseWait = 1997;
constexpr quint16 kMsgRegisteringProject = 2002;
constexpr quint16 kMsgProjectNotCreated = 1990;
constexpr quint16 kMsgInvalidProjectID = 2005;
constexpr quint16 kMsgNameMissing = 2007;
constexpr quint16 kMsgAuthorMissing = 2008;
constexpr quint16 kMsgWriteProtected = 2011;
constexpr quint16 kMsgCopyObjects = 2363;
constexpr quint16 kMsgCreateProject = 2365;
constexpr quint16 kMsgCopyDefinitions = 2373;
constexpr quint16 kMsgExportRefused = 10341;
constexpr quint16 kMsgNumberUsed = 10340;

// Columns of the object list.
constexpr qint32 kListLocID = 0;
constexpr qint32 kListLocType = 1;
constexpr qint32 kListLongName = 2;
constexpr qint32 kListPhysFile = 3;
constexpr qint32 kListOptParam = 4;

// Object types the destination learnt inside a copy's transaction that was rolled back leave
// its definitions again, so that memory and database agree (document description types are
// registered while documents are copied). Destroyed after the transaction it guards.
class TRolledBackTypesGuard {
public:
    // Takes the snapshot the destructor compares with, so a type registered before this point
    // counts as known and is never removed. The names are kept in upper case, which makes the
    // comparison ignore case.
    explicit TRolledBackTypesGuard(TPJO_Database& database)
        : FDatabase(database)
    {
        const IKolvexObjectTypeDefinitions& definitions = database.DatabaseOTD();
        for (qsizetype i = 0; i < definitions.ObjectTypeCount(); ++i)
            FKnown.insert(definitions.ObjectTypeEntry(i).Descriptor.toUpper());
    }
    ~TRolledBackTypesGuard()
    {
        if (FDismissed)
            return;
        // A destructor must not let an exception out: during the unwinding of a failed copy that
        // would end the program.
        try {
            // Removal is called on the concrete class, not on the interface; with another
            // implementation behind it the definitions stay as they are.
            auto* definitions = dynamic_cast<TKClass_ObjectTypeDefinitions*>(&FDatabase.DatabaseOTD());
            if (!definitions)
                return;
            // The names are gathered first because removing entries while counting through them by
            // index would shift the rest.
            QStringList added;
            for (qsizetype i = 0; i < definitions->ObjectTypeCount(); ++i) {
                const QString descriptor = definitions->ObjectTypeEntry(i).Descriptor;
                if (!FKnown.contains(descriptor.toUpper()))
                    added.append(descriptor);
            }
            // The database has the last word: a new type that it does hold stays in the
            // definitions. This is why the rollback must have run before this destructor asks.
            for (const QString& descriptor : std::as_const(added))
                if (!FDatabase.LOCTYPE_IsInDatabase(descriptor))
                    definitions->RemoveObjectType(descriptor);
        } catch (const std::exception&) {
            // The failure of the copy is what the caller hears of.
        }
    }
    TRolledBackTypesGuard(const TRolledBackTypesGuard&) = delete;
    TRolledBackTypesGuard& operator=(const TRolledBackTypesGuard&) = delete;
    void Dismiss() { FDismissed = true; }

private:
    // Held by reference and used in the destructor, so the database has to outlive the guard.
    TPJO_Database& FDatabase;
    QSet<QString> FKnown;
    bool FDismissed = false;
};

// Exactly six characters, each a digit or an upper-case letter A to Z. "AB12C3" passes; "ab12c3"
// fails on its first letter and "AB12" on its length. Umlauts and blanks fail too, since the
// ranges are compared by code unit.
bool validProjectID(const QString& id)
{
    if (id.size() != 6)
        return false;
    for (const QChar c : id) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z')))
            return false;
    }
    return true;
}

double now()
{
    // The way through text drops the milliseconds. The pattern has to keep the day, month, year
    // order that the parsing function expects.
    return StrDMYToDateTime(QDateTime::currentDateTime().toString(u"dd.MM.yyyy hh:mm:ss"_s));
}

// The parameters every new project gets from its database.
void bindToDatabase(TKClass_DatabaseProject& project, TPJO_Database& database, bool imperialUnits)
{
    TKClass_ProjectParams& params = *project.ProjectParams();
    params.SetPrjOptions(0);
    params.SetCreateObjectImperialUnit(imperialUnits);
    params.SetPrjCreateDate(now());
    params.SetPrjDatabaseName(database.DatabaseName());
    project.SetDatabase(&database);
    TKClass_Databases* databases = GetDatabases();
    // Without a database list the project gets a null item, while the database itself is bound all
    // the same.
    project.SetDatabaseItem(databases ? databases->FindDataBaseItem(database.DatabaseName()) : nullptr);
}

// Stores an object prepared for the destination as its object LocID: the steps of an import,
// without its roll-back (the copy runs inside the destination's transaction).
void storeCopiedObject(TKClass_DatabaseProject& destination, TKClass_KolvexObject& object, qint16 locID,
                       TPJO_ImportLOCOptions options, quint32 locRegOptions)
{
    object.ParentProject = &destination;
    // The project id comes from the object's own parameters here, not from the destination, so the
    // caller has to have prepared the object for the destination beforehand. Only the links below
    // are given the destination's id directly.
    object.INVID_ChangeINVID(object.GetParams()->ProjectID(), locID);
    object.INVID_ChangeLinks(destination.ProjectID(), locID);
    object.SetCreateDate(QDate::currentDate().toString(u"yyyyMMdd"_s));
    object.RUNTIME_SpecialInitsAfterCreate(true);
    object.TABLES_SetUpdateFlagsBeforeImport();
    object.TABLES_SpecialCalcBeforeSave(options);
    object.UNITS_AssignLocRegOpt(locRegOptions);
    destination.LOCREG_InsertUpdate(1, object);
    destination.OBJECT_Save(object, slo_History);
    // The highest number only ever grows: with 12 remembered, storing object 7 leaves 12, and
    // storing object 20 raises it to 20.
    destination.LastLocRegLocID = qMax(destination.LastLocRegLocID, qint32(locID));
}

} // namespace
} // namespace TK_DatabaseProject_Create_impl

// ---------------------------------------------------------------------------------------------
// Parameters and registration

bool TKClass_DatabaseProject::CREATE_PrepareParams(TPJO_Database& ADB, const QString& AID, const QString& AName,
                                                   const QString& AAutor, const QString& AAlias, bool ImperialUnits,
                                                   QString& ErrorMsg)
{
    using namespace TK_DatabaseProject_Create_impl;
    // The checks run in the order id, name, author, and the first failure sets ErrorMsg and
    // returns. Values accepted before that stay in the parameters, but the database is bound only
    // when all three have passed. A name or author of blanks alone is refused; any other is stored
    // with its blanks untrimmed.
    TKClass_ProjectParams& params = *ProjectParams();
    if (!validProjectID(AID)) {
        ErrorMsg = GetResMessage(kMsgInvalidProjectID);
        return false;
    }
    params.SetPrjID(AID);
    if (AName.trimmed().isEmpty()) {
        ErrorMsg = GetResMessage(kMsgNameMissing);
        return false;
    }
    params.SetPrjName(AName);
    if (AAutor.trimmed().isEmpty()) {
        ErrorMsg = GetResMessage(kMsgAuthorMissing);
        return false;
    }
    params.SetPrjAuthor(AAutor);
    params.SetPrjAlias(AAlias);
    bindToDatabase(*this, ADB, ImperialUnits);
    return true;
}

void TKClass_DatabaseProject::CREATE_PrepareParamsQUARNE(TPJO_Database& ADB, const QString& AName,
                                                         const QString& AReport, const QString& ATitle,
                                                         const QString& AClient, const QString& AGeoPos,
                                                         const QString& AAutor, bool ImperialUnits, bool EditParams)
{
    using namespace TK_DatabaseProject_Create_impl;
    // Neither checks the texts nor touches the project id, unlike CREATE_PrepareParams. When
    // parameters are edited, the binding is left out, because it would reset the options and
    // replace the creation date of an existing project with the current time.
    TKClass_ProjectParams& params = *ProjectParams();
    params.SetPrjName(AName);
    params.SetPrjAuthor(AAutor);
    TStringList further;
    for (const QString& line : {AReport, ATitle, AClient, AGeoPos})
        further.Add(line);
    params.EnhancedProjectParams()->SetItems(further);
    if (!EditParams)
        bindToDatabase(*this, ADB, ImperialUnits);
}

void TKClass_DatabaseProject::CREATE_Project(bool CreateID)
{
    using namespace TK_DatabaseProject_Create_impl;
    // Expects parameters and database to be set already. With CreateID a free id replaces the one
    // in the parameters; without it the given id is kept, which PROJECT_Copy2DB relies on to carry
    // the source's id over.
    TKClass_ProjectParams& params = *ProjectParams();
    TKActionScope action(kMsgCreateProject, 3);
    try {
        TPJO_Database& database = DatabaseNeeded();
        IKolvexInteraction& interaction = KolvexInteraction();
        interaction.SetActionResInc(kMsgCheckCreateTable);
        // An empty database gets its system tables first, before the project manager is prepared
        // and asked for a free id.
        if (database.EmptyDatabase())
            database.TABLES_CheckSystemTables(true);
        interaction.SetActionResInc(kMsgPleaseWait);
        database.PRJMAN_Prepare();
        if (CreateID)
            params.SetPrjID(database.PRJMAN_GenerateFreePrjID());
        interaction.SetActionResInc(kMsgRegisteringProject);
        // A project without id could never be told apart from the others.
        if (params.PrjID().trimmed().isEmpty())
            throw EKolvexError::CreateRes(kMsgInvalidProjectID);
        // The result is not looked at, so only an exception from this call keeps the registration
        // below from running.
        database.PRJMAN_PrjIdExist(params.PrjID());
        database.PRJMAN_HandleProjectParams(2, params);
    } catch (const std::exception& e) {
        // The refusal of an empty id and failures of the database both arrive here and are
        // reported with the id and name held at that moment, which may already be the generated
        // id.
        ReraiseWithMessage(e, 2, kMsgProjectNotCreated, {params.PrjID(), params.PrjName()});
    }
}

void TKClass_DatabaseProject::PROJECT_UniquePrepareCreateLoc(TPJO_Database& ADB, const QString& NewPrjID)
{
    // Only points this project object at an id and a database; nothing is registered here. Opening
    // comes last, once both are in place.
    ProjectParams()->SetPrjID(NewPrjID);
    ProjectParams()->SetPrjDatabaseName(ADB.DatabaseName());
    SetDatabase(&ADB);
    PROJECT_Open();
}

qint32 TKClass_DatabaseProject::PROJECT_UniqueObjectIDNeeded(TPJO_Database& ADB)
{
    ADB.TABLES_UniquePrepareDatabase();
    QString projectID;
    qint32 locID = 0;
    // Project id and object number come from the same call and belong together. This project is
    // then switched to that id, so the returned number is to be used with this object as it stands
    // after the call.
    ADB.LOCATION_GetFreeUniqueID(projectID, locID);
    PROJECT_UniquePrepareCreateLoc(ADB, projectID);
    return locID;
}

// ---------------------------------------------------------------------------------------------
// Copying

void TKClass_DatabaseProject::PROJECT_PrepareCopyObjects(const QString& ObjectType,
                                                          const IKolvexObjectTypeDefinitions* SourceDefs)
{
    // Runs on the destination project, for one type. An unknown type is registered from the
    // source's definitions before its tables are checked, since the later steps work with a type
    // the database knows.
    if (!DatabaseOTD().HasObjectType(ObjectType))
        PROJECT_RegisterLocType(ObjectType, SourceDefs, false);
    DatabaseNeeded().TABLES_CheckObjectTypeLOCTables(ObjectType);
    OBJECT_PrepareInvTypes(ObjectType);
}

void TKClass_DatabaseProject::QUERREL_CopyAllDefs(TKClass_DatabaseProject& DestPrj)
{
    using namespace TK_DatabaseProject_Create_impl;
    TKActionScope action(kMsgCopyDefinitions, 100, kdaOpt_AllowCancel);
    // The definitions pass through this temporary set: read under the source's id, then written
    // under the destination's. The owner frees the set when the copying throws as well.
    TKOwned<TPJO_PrjDefs> definitions(new TPJO_PrjDefs());
    TPJO_Database& database = DatabaseNeeded();
    database.PRJDEF_LoadInfo(ProjectID(), QString(), false, *definitions);
    database.PRJDEF_CopyDEFs(*definitions, DestPrj.DatabaseNeeded(), *DestPrj.ProjectParams(), ProjectID(),
                             DestPrj.ProjectID());
}

void TKClass_DatabaseProject::PROJECT_Copy(TKClass_DatabaseProject& DestinationProject, TCopyObjectOptions Options)
{
    using namespace TK_DatabaseProject_Create_impl;
    IKolvexInteraction& interaction = KolvexInteraction();
    TPJO_Database& source = DatabaseNeeded();
    TPJO_Database& destination = DestinationProject.DatabaseNeeded();
    // Decided by the identity of the database object, not by its name. In the same database the
    // loaded object itself is turned into the copy; otherwise a second object is filled from it
    // through the destination's type versions.
    const bool sameDatabase = &source == &destination;
    const QString destinationID = DestinationProject.ProjectID();

    TKActionScope action(kMsgCopyObjects, 1, kdaOpt_AllowCancel);
    // Every refusal comes before anything is written.
    if (!CanExpLocation())
        throw EKolvexError::CreateResFmt(kMsgExportRefused, {ProjectID()});
    if (!DestinationProject.CanAddLocation())
        throw EKolvexError::CreateRes(kMsgWriteProtected);
    TKOwned<TKClass_Table> list;
    LOCREG_GetLocationList(list, TPJO_SQLCondition(), u"LOCID"_s);
    // A reference into the list, which therefore has to stay alive and unchanged until the copy
    // has ended.
    const TKClass_TableData& rows = *list->GetTableData();
    {
        TKOwned<TKClass_Table> taken;
        DestinationProject.LOCREG_GetLocationList(taken, TPJO_SQLCondition(), u"LOCID"_s);
        // Objects keep their numbers, so one number in use on both sides refuses the whole copy.
        // With 3 and 7 in the source and 7 and 9 in the destination, 3 passes and 7 throws.
        std::set<qint32> used;
        for (qsizetype i = 0; i < taken->GetRecordCount(); ++i)
            used.insert(taken->GetRecord(i)->GetValueInt(kListLocID));
        for (qsizetype i = 0; i < rows.RecordCount(); ++i) {
            const qint32 locID = rows.Record(i)->GetValueInt(kListLocID);
            if (used.count(locID))
                throw EKolvexError::CreateResFmt(kMsgNumberUsed, {locID});
        }
    }
    // The object types, sorted and each once.
    TStringList types;
    types.SetSorted(true);
    types.SetDuplicates(TStringList::dupIgnore);
    for (qsizetype i = 0; i < rows.RecordCount(); ++i)
        types.Add(rows.Record(i)->GetValue(kListLocType));
    // One step per row; result objects count too, because the step is taken before they are
    // skipped.
    interaction.SetMax(qint32(rows.RecordCount()));

    // What the destination database learns (object types, their tables, the document tables) is
    // set up before its rows are written: a rolled-back transaction would not take it back.
    for (qsizetype t = 0; t < types.Count(); ++t) {
        if (!destination.DatabaseOTD().HasObjectType(types[t]))
            DestinationProject.PROJECT_RegisterLocType(types[t], &DatabaseOTD(), false);
        destination.TABLES_CheckObjectTypeLOCTables(types[t]);
    }
    // Documents are copied only if they are asked for, the destination can hold them and the
    // source project has some. The source is queried last, and only when the first two hold.
    const bool copyDocuments = Options.testFlag(cpop_documents) && destination.DOCUMENTS_CanUse() &&
                               source.INFO_ProjektHasADC(ProjectID());
    // Within one database the tables need no check, as the source's documents are already stored
    // there.
    if (copyDocuments && !sameDatabase)
        destination.DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);

    // Declared before the transaction guard and so destroyed after it: the rollback comes first,
    // then the comparison with the database. The types registered in the loop above are in its
    // snapshot and survive a failed copy.
    TRolledBackTypesGuard registeredTypes(destination);
    DestinationProject.SQL_BeginTransaction();
    // Built only once the begin has succeeded, so a begin that throws is not followed by a
    // rollback.
    TKDatabaseProjectTransaction transaction(DestinationProject, &TKClass_DatabaseProject::SQL_Rollback);
    // A cancel is noticed between objects and between the parts of one object. It ends the loop
    // without an exception, so the transaction goes on to its commit.
    for (qsizetype i = 0; i < rows.RecordCount() && !interaction.ActionCancelled(); ++i) {
        const TKClass_Record& row = *rows.Record(i);
        interaction.SetActionTxtInc(row.GetValue(kListLongName));
        const qint16 locID = qint16(row.GetValueInt(kListLocID));
        const QString type = row.GetValue(kListLocType);
        // The bits are kept while the type changes: a stored -1 is 4294967295 here and turns back
        // into -1 for OBJECT_Load.
        const quint32 locRegOptions = quint32(row.GetValueInt(kListOptParam));
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        OBJECT_Load(*object, locID, type, row.GetValue(kListPhysFile), qint32(locRegOptions), tuc_original,
                    TLTO_TabSet(), TLTO_TabSet(), lim_NoCheck);
        // Result objects do not go into the destination, nor do their measurements and documents
        // by way of this loop.
        if (object->PENDRA_IsResultObject())
            continue;
        if (sameDatabase) {
            // The destination's id has to be in the object before storeCopiedObject reads it back
            // from there. The number -1 holds only until that function sets the real one.
            object->INVID_ChangeINVID(destinationID, -1);
            object->TABLES_SetUpdateFlagsBeforeImport();
            // New automatic ids are requested only in this branch, where the original and its copy
            // end up in the same database.
            storeCopiedObject(DestinationProject, *object, locID, {ilo_CalculateNewAutoIDs, ilo_KeepOriginalData},
                              locRegOptions);
        } else {
            TKOwned<TKClass_KolvexObject> copy = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
            DestinationProject.OBJECT_AssignObjectTypeVersions(*object, *copy, false);
            storeCopiedObject(DestinationProject, *copy, locID, ilo_KeepOriginalData, locRegOptions);
        }
        // Source and destination number are the same, which the check for used numbers above has
        // made possible.
        if (Options.testFlag(cpop_measurements) && !interaction.ActionCancelled())
            source.MEASUREMENTS_CopyObject(destination, type, ProjectID(), destinationID, locID, locID);
        if (copyDocuments && !interaction.ActionCancelled() && source.INFO_LocationHasADC(ProjectID(), locID))
            source.DOCUMENTS_CopyADCs(destination, ProjectParams(), DestinationProject.ProjectParams(), locID, locID,
                                      0);
    }

    // The defaults objects of the types; a failure here only ends this step and takes back what
    // the step wrote (its own savepoint, so the copy's transaction stays usable).
    const auto* sourceDefinitions = dynamic_cast<const TKClass_ObjectTypeDefinitions*>(&DatabaseOTD());
    try {
        DestinationProject.SQL_BeginTransaction();
        // Lives inside the try block, so on an exception its rollback runs before the handler
        // swallows the error. It undoes the inner begin only; the outer transaction stays open for
        // the steps below.
        TKDatabaseProjectTransaction defaultsStep(DestinationProject, &TKClass_DatabaseProject::SQL_Rollback);
        // A cancel here leaves the defaults already set in place, as the commit after the loop
        // still runs.
        for (qsizetype t = 0; t < types.Count() && !interaction.ActionCancelled(); ++t) {
            TKOwned<TKClass_KolvexObject> defaults;
            LOCDEF_LoadDefaults(defaults, types[t]);
            defaults->GENDATA_SetDefaults(sourceDefinitions);
            if (sameDatabase) {
                defaults->INVID_ChangeINVID(destinationID, -1);
                defaults->TABLES_SetUpdateFlagsBeforeImport();
                DestinationProject.LOCDEF_SetDefaults(*defaults, true);
            } else {
                TKOwned<TKClass_KolvexObject> copy = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
                DestinationProject.OBJECT_AssignObjectTypeVersions(*defaults, *copy, false);
                DestinationProject.LOCDEF_SetDefaults(*copy, true);
            }
        }
        DestinationProject.SQL_Commit();
        defaultsStep.Committed();
    } catch (const std::exception&) {
    }

    // Outside the savepoint, unlike the defaults: a failure from here on leaves the method and
    // takes the whole copy back.
    if (!interaction.ActionCancelled())
        QUERREL_CopyAllDefs(DestinationProject);
    if (copyDocuments && !interaction.ActionCancelled())
        source.DOCUMENTS_CopyADCs(destination, ProjectParams(), DestinationProject.ProjectParams(), -1, -1, 0);
    // Cancelled or not, what was copied stays.
    DestinationProject.SQL_Commit();
    transaction.Committed();
    // Comes after the commit on purpose. If that throws, both guards are still armed: the copy is
    // rolled back, and the types the database then lacks leave the definitions.
    registeredTypes.Dismiss();
}

void TKClass_DatabaseProject::PROJECT_Copy2DB(TPJO_Database& ADestDB)
{
    const bool hasDocuments = DatabaseNeeded().INFO_ProjektHasADC(ProjectID());
    TKOwned<TKClass_DatabaseProject> copy = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
    // The source's parameters are taken over first; the database name set below must come later,
    // or it would be overwritten with the source's.
    copy->ProjectParams()->AssignClass(ProjectParams());
    copy->SetDatabase(&ADestDB);
    copy->ProjectParams()->SetPrjDatabaseName(ADestDB.DatabaseName());
    // Stays outside the try block: if the registration fails, for instance because of the id, the
    // handler below must not delete a project that this call has not created.
    copy->CREATE_Project(false);
    // The project is registered in the destination now: a failure removes it again with what
    // the copy wrote, so that no half project stays listed there.
    try {
        copy->PROJECT_Open();
        ADestDB.MEASUREMENTS_AddDataTypes(DatabaseNeeded(), ProjectIDClausel());
        TCopyObjectOptions options = {cpop_measurements, cpop_addDataTypes, cpop_addParameters};
        if (hasDocuments)
            options |= cpop_documents;
        PROJECT_Copy(*copy, options);
    } catch (const std::exception& e) {
        QStringList lines;
        GetErrorLines(e, lines);
        try {
            // PROJECT_Copy rolls back only its own transaction. The registration was made before
            // that began, so it has to be deleted separately.
            ADestDB.PROJECT_Delete(*copy->ProjectParams());
        } catch (const std::exception& removal) {
            QStringList removalLines;
            GetErrorLines(removal, removalLines);
            // A failed removal does not hide the cause: its lines go in front and those of the
            // copy follow. If the copy reports A and the removal B, the caller gets B, then A.
            lines = removalLines + lines;
        }
        throw EKolvexError::CreateList(lines);
    }
}
