// The opened project: the class with its properties and rights, the per-project load unit, the
// SQL helpers of the project layer, opening, and the project's query definitions.
#include "projects/TK_DatabaseProject.h"

#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "tables/KolvexTableServices.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace TK_DatabaseProject_impl {
namespace {

// This is the KDError code that PROJECT_Open compares with to choose between the two failure
// texts, so it must stay equal to the code raised when a table is open elsewhere.
constexpr quint16 kMsgTableOpened = 1881;
constexpr quint16 kMsgNotOpened = 1995;
constexpr quint16 kMsgOpenedByOther = 1996;
constexpr quint16 kMsgReadingSettings = 2124;
constexpr quint16 kMsgAllObjects = 2316;
constexpr quint16 kMsgOpenProject = 2319;
constexpr qint32 kOpenSteps = 2;

} // namespace
} // namespace TK_DatabaseProject_impl

// ---------------------------------------------------------------------------------------------
// Class

void TKClass_DatabaseProject::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_ProjectParams>(), ObjProjectParams);
}

// Puts the object into the state of a project that has not been opened: no current object, no
// database, an empty definition list and a fresh register cache. SetDatabase must follow before
// any method that goes through DatabaseNeeded.
void TKClass_DatabaseProject::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FLoadedLocation.reset();
    ProjectDatabase = nullptr;
    FPrjDEF.reset(new TPJO_PrjDefs());
    LastSaveLocFailed = false;
    LastLocRegLocID = 0;
    FLOCRegInfo = std::make_unique<TPJO_LOCRegInfo>();
}

// The owned helpers go before the base class frees its own fields, the reverse of the order in
// InitRuntimeFields. ProjectDatabase is not owned and is therefore left alone. PrjDEF() and
// LOCRegInfo() dereference the pointers released here, so neither may be called afterwards.
void TKClass_DatabaseProject::FreeRuntimeFields()
{
    FLoadedLocation.reset();
    FPrjDEF.reset();
    FLOCRegInfo.reset();
    TK_Kolvex::FreeRuntimeFields();
}

TKClass_ProjectParams* TKClass_DatabaseProject::ProjectParams() const
{
    return GetObjectAs<TKClass_ProjectParams>(ObjProjectParams);
}

TPJO_Database& TKClass_DatabaseProject::DatabaseNeeded() const
{
    // A missing database is a programming error and raises std::logic_error. Inside PROJECT_Open
    // it is caught by the std::exception handler and so reported as "not opened".
    if (!ProjectDatabase)
        throw std::logic_error("TKClass_DatabaseProject: no database is attached");
    return *ProjectDatabase;
}

QString TKClass_DatabaseProject::DatabaseName() const
{
    // This one avoids DatabaseNeeded on purpose: a project that has only its parameters can still
    // name its database.
    return ProjectDatabase ? ProjectDatabase->DatabaseName() : ProjectParams()->PrjDatabaseName();
}

IKolvexObjectTypeDefinitions& TKClass_DatabaseProject::DatabaseOTD() const
{
    return DatabaseNeeded().DatabaseOTD();
}

TKClass_MeasurementDescription& TKClass_DatabaseProject::DatabaseINV() const
{
    return DatabaseNeeded().DatabaseINV();
}

TKClass_TableStructures& TKClass_DatabaseProject::DatabaseStructures() const
{
    return DatabaseNeeded().DatabaseStructures();
}

QString TKClass_DatabaseProject::ProjectID() const
{
    return ProjectParams()->PrjID();
}

QString TKClass_DatabaseProject::ProjectName() const
{
    return ProjectParams()->PrjName();
}

QString TKClass_DatabaseProject::ProjectIDClausel() const
{
    return TPJO_Database::GetSQLPrjID(ProjectID());
}

bool TKClass_DatabaseProject::IsReadOnly() const
{
    // The project's own flag decides first and needs no database. Without an attached database a
    // project whose flag is clear counts as writable here.
    if (ProjectParams()->IsReadOnly())
        return true;
    return ProjectDatabase && ProjectDatabase->IsReadOnly();
}

QString TKClass_DatabaseProject::UserClassName() const
{
    return ProjectName();
}

QString TKClass_DatabaseProject::ObjectPathCollectionItemIdentifier() const
{
    return ProjectID();
}

void TKClass_DatabaseProject::SQL_ReadCommandSet(TKDO_DF_ReadCommandSet& Set)
{
    DatabaseNeeded().KDO_ReadCommandSet(Set);
}

void TKClass_DatabaseProject::SQL_ExecuteCommandSet(TKDO_DF_ExecuteCommandSet& Set)
{
    DatabaseNeeded().KDO_ExecuteCommandSet(Set);
}

// ---------------------------------------------------------------------------------------------
// Rights

bool TKClass_DatabaseProject::CanAddLocation() const
{
    // The null test must stay in front, because the calls behind it use the pointer. Without a
    // database the answer is false.
    return ProjectDatabase && ProjectDatabase->CanAddLoc() && !IsReadOnly() && !ProjectParams()->NoObjectInsert();
}

bool TKClass_DatabaseProject::CanDelLocation() const
{
    return ProjectDatabase && ProjectDatabase->CanDeleteLoc() && !IsReadOnly() && !ProjectParams()->NoObjectDelete();
}

bool TKClass_DatabaseProject::CanExpLocation() const
{
    // Only the project flag counts, so objects of a read-only project, or of one without a
    // database, can still be exported.
    return !ProjectParams()->NoObjectExport();
}

bool TKClass_DatabaseProject::CanImpLocation() const
{
    // CanAddLocation is true only with an attached database, which is why the pointer is used here
    // without a test of its own. Swapping the two operands would dereference null for a detached
    // project.
    return CanAddLocation() && !ProjectDatabase->LocCreatePRAD();
}

bool TKClass_DatabaseProject::CanModifyQuery() const
{
    // Without a database this part is false, and the project's own flags alone decide.
    const bool databaseReadOnly = ProjectDatabase && ProjectDatabase->IsReadOnly();
    return !databaseReadOnly && !IsReadOnly() && !ProjectParams()->QueryReadOnly();
}

bool TKClass_DatabaseProject::MesDataReadOnly() const
{
    if (ProjectParams()->IsReadOnly())
        return true;
    // Stricter than IsReadOnly: a database limited to queries also blocks changes to measurement
    // data.
    return ProjectDatabase && (ProjectDatabase->IsReadOnly() || ProjectDatabase->OnlyQuerys());
}

bool TKClass_DatabaseProject::HasDatTypes() const
{
    return ProjectDatabase && ProjectDatabase->HasDatTypes();
}

bool TKClass_DatabaseProject::IsWebServerDB() const
{
    return ProjectDatabase && ProjectDatabase->KolvexDBType() == KolvexServer_DataBase;
}

// ---------------------------------------------------------------------------------------------
// Units and SQL helpers

TUnitType TKClass_DatabaseProject::GetLoadUnitType(TUnitType WantedUnitType) const
{
    // Only tuc_locreg is open to the setting. A caller that asks for tuc_metric gets tuc_metric
    // back without the registry being read.
    if (WantedUnitType != tuc_locreg)
        return WantedUnitType;
    const QString section = ProjectID();
    // The default 0 means that a project without this setting keeps tuc_locreg, leaving the unit
    // to the object's register row.
    if (ReadSystemRegistryInteger(u"Projects"_s, section, u"ObjectUnitsType"_s, 0) != 1)
        return tuc_locreg;
    // With ObjectUnitsType 1 and no ObjectUnits value the default 0 gives metric; a stored 1, or
    // any other nonzero value, gives imperial.
    return ReadSystemRegistryInteger(u"Projects"_s, section, u"ObjectUnits"_s, 0) != 0 ? tuc_imperial : tuc_metric;
}

QString TKClass_DatabaseProject::SQL_GetTableName(const QString& InTabName) const
{
    return DatabaseNeeded().KDO_GetPrjSQLTabName(InTabName);
}

QString TKClass_DatabaseProject::SQL_GetLocIDClausel(qint32 ALocID) const
{
    // The number is put into the text directly, which works because a qint32 can only yield digits
    // and a minus sign. For object 12 the second part reads "(LOCID = 12)".
    return ProjectIDClausel() + u" AND "_s + u"("_s + u"LOCID"_s + u" = "_s + QString::number(ALocID) + u")"_s;
}

QString TKClass_DatabaseProject::PROJECT_CreateString(bool& HasName) const
{
    const TKClass_ProjectParams& params = *ProjectParams();
    // The alias comes last, so leaving it out shifts none of the other parts. An empty name still
    // keeps its comma, and HasName is how the caller learns of it.
    QString text = u"1,"_s + DatabaseNeeded().DatabaseName() + u',' + params.PrjID() + u',' + params.PrjName();
    if (!params.PrjAlias().isEmpty())
        text += u',' + params.PrjAlias();
    HasName = !params.PrjName().isEmpty();
    return text;
}

qint32 TKClass_DatabaseProject::PROJECT_GetValueList(const QString& Pool, const QString& TabField,
                                                     const QString& Clausel, bool Distinct,
                                                     TStringList& ValueList) const
{
    return DatabaseNeeded().INFO_GetValueList(ProjectID(), Pool, TabField, Clausel, Distinct, ValueList);
}

// ---------------------------------------------------------------------------------------------
// Opening

void TKClass_DatabaseProject::PROJECT_Open()
{
    using namespace TK_DatabaseProject_impl;
    // Declared outside the try block so that the action is still running while the handlers below
    // add their message.
    TKActionScope action(kMsgOpenProject, kOpenSteps);
    try {
        // Settings come first: when they fail, the dictionaries are not switched to a project that
        // did not open.
        PROJECT_ReadSettings();
        // The project's database becomes the current one: coded fields take its code lists.
        if (IKolvexDictionaryRegistration* registration = KolvexDictionaryRegistration())
            registration->CheckDatabaseDictionaries(&DatabaseNeeded());
    } catch (const EKolvexError& e) {
        // This handler stands before the general one because only EKolvexError offers KDError,
        // which tells a table opened by someone else from other failures.
        ReraiseWithMessage(e, 2, e.KDError() == kMsgTableOpened ? kMsgOpenedByOther : kMsgNotOpened,
                           {ProjectID(), ProjectName()});
    } catch (const std::exception& e) {
        ReraiseWithMessage(e, 2, kMsgNotOpened, {ProjectID(), ProjectName()});
    }
}

void TKClass_DatabaseProject::PROJECT_ReadSettings()
{
    using namespace TK_DatabaseProject_impl;
    // Fetched before the list is emptied, so a missing database raises while the earlier
    // definitions are still there.
    TPJO_Database& database = DatabaseNeeded();
    // A second opening starts afresh instead of listing every definition twice, or keeping those
    // of before in a database that has none per project.
    FPrjDEF->FreeAll();
    // With database-wide unique object numbers the list stays empty, and the opening still
    // succeeds.
    if (database.UniqueLocationID())
        return;
    KolvexInteraction().SetActionResInc(kMsgReadingSettings);
    // The generated queries go into the list first, then the stored ones are loaded into the same
    // list. Without AllowKQ the generated ones are all there is.
    database.PRJDEF_CreateDefaultProjectQueries(ProjectID(), *FPrjDEF);
    if (database.AllowKQ())
        database.PRJDEF_LoadInfo(ProjectID(), QString(), false, *FPrjDEF);
    // The customer procedure HOMV_WFM would read further project information here; its
    // failures are ignored, and without the procedure's connection nothing is read.
}

// ---------------------------------------------------------------------------------------------
// Query definitions

TPJO_PrjDefObj* TKClass_DatabaseProject::QUERREL_AddProjectQuery(TKQ_QueryExecuteType ExecuteType,
                                                                 TKQ_QueryResultType ResultType, const QString& AName)
{
    return DatabaseNeeded().PRJDEF_AddQuery(ExecuteType, ResultType, AName, ProjectID(), *FPrjDEF);
}

void TKClass_DatabaseProject::QUERREL_ReadPrjDefData(TPJO_PrjDefObj& APrjDef, const TSTMIdf& ASTMIdf)
{
    DatabaseNeeded().PRJDEF_LoadData(ProjectID(), APrjDef, ASTMIdf);
}

bool TKClass_DatabaseProject::QUERREL_CheckAllObjectsReplace()
{
    using namespace TK_DatabaseProject_impl;
    TPJO_PrjDefObj* definition = FPrjDEF->QUERREL_HasObjectTypeQuery(QString());
    if (!definition)
        return false;
    const IKolvexObjectQuery* query = ObjectQueryOf(definition->Obj_TKData.get());
    // A definition already marked as replacement is left alone, so a second call changes nothing
    // and returns false.
    if (!query || query->GetQueryType() == kqkqt_AllObjectsReplace)
        return false;
    TK_Kolvex* systemQuery =
        KolvexSystemQueries().FindReplaceDefaultQuery(DatabaseNeeded(), kqqrt_loc, GetResMessage(kMsgAllObjects));
    if (!systemQuery)
        return false;
    // The system query is shared beyond this project, so the type and executed state are set on a
    // copy and the original stays as it was.
    TKOwned<TK_Kolvex> copy = systemQuery->CreateCopy();
    IKolvexObjectQuery* replaced = ObjectQueryOf(copy.get());
    // The last check before the definition changes. Each return of false up to here leaves it
    // untouched, and the unused copy is freed by its owner.
    if (!replaced)
        return false;
    replaced->SetQueryType(kqkqt_AllObjectsReplace);
    replaced->SetExecuted(false);
    // This releases the old data that query points into, so query must not be used from here on.
    definition->Obj_TKData = std::move(copy);
    // The name is read from systemQuery because copy has been moved from and is empty by now.
    definition->Obj_Name = systemQuery->GetPVString(1);
    return true;
}
