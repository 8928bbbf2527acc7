/*
 * Opens a project database, loads its system data, answers questions about rights and runs
 * statements with bound texts. KolvexOpen connects, checks tables and version, then loads object
 * types, measurements, settings and user rights in that order; a failure on this path goes through
 * KDO_CloseDataBase, which puts back the state that ResetParams gave the constructor. The rights
 * methods read single bits of the shared StatusFlag and build on each other. The bound reads and
 * ExecuteBound put a statement and one parameter row into a command set and run it; the reads then
 * take their result from the same DataRecords.
 */
#include "db/project/PJ_TC.h"

#include "documents/TADCAliasNames.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/MacroTexts.h"
#include "core/util/NumberParsing.h"
#include "core/util/NumberUtils.h"
#include "db/connection/KDO_SystemConfig.h"
#include "db/project/PJ_TC_MesShared.h"
#include "measurements/TK_MeasurementDescription.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>

#include <utility>

using namespace Qt::StringLiterals;

namespace PJ_TC_impl {
namespace {

constexpr quint16 kMsgOpenDatabase = 2325;
constexpr quint16 kMsgPleaseWait = 1997;
constexpr quint16 kMsgLoadingObjectTypes = 1912;
constexpr quint16 kMsgReadingSettings = 2125;
constexpr quint16 kMsgTableNotFound = 8502;

TPJODatabaseOpenedHandler& openedHandler()
{
    // Constructed on first use, so a handler can be installed at any point of the program start,
    // whatever the initialization order of other units.
    static TPJODatabaseOpenedHandler handler;
    return handler;
}

// Appends one parameter row holding the texts under the parameter numbers from the base on.
void addParamRow(TKDO_DF_DataRecords& records, const QStringList& values, qint32 base)
{
    // Without values no row is added, and the statement runs with an empty parameter collection.
    if (values.isEmpty())
        return;
    auto* record = records.Add(new TKDO_DF_DataRecord());
    // The position in the list decides the parameter number: two values go under base and base +
    // 1, which must match the order of Param(0) and Param(1) in the SQL text.
    for (qsizetype i = 0; i < values.size(); ++i)
        record->SetValue(base + qint32(i), values.at(i));
}

// The second text must end with a zero character, because fromUtf16 gets no length. Case is
// ignored, so "prad" equals "PRAD".
bool sameText(const QString& a, const char16_t* b)
{
    return a.compare(QString::fromUtf16(b), Qt::CaseInsensitive) == 0;
}

} // namespace
} // namespace PJ_TC_impl

TPJODatabaseOpenedHandler SetPJODatabaseOpenedHandler(TPJODatabaseOpenedHandler Handler)
{
    // The previous handler is returned, so a caller can put it back later; an empty function
    // switches the notification off.
    return std::exchange(PJ_TC_impl::openedHandler(), std::move(Handler));
}

// ---------------------------------------------------------------------------------------------
// Construction and state

TPJO_Database::TPJO_Database(TKDO_DataBaseType ADatabaseType, const QString& ADatabaseName)
    : TKDOBASDatabase(ADatabaseType, ADatabaseName)
{
    // The accessors such as DatabaseOTD() and DatabaseStructures() dereference their pointers
    // unchecked, so the objects must exist from construction on, even while the database is
    // closed.
    ResetParams();
}

// Defined here because the header only forward-declares TADCAliasNames, and the unique_ptr needs
// the complete type to delete it.
TPJO_Database::~TPJO_Database() = default;

// Replaces the held objects by new empty ones instead of clearing them. References taken earlier
// from accessors such as DatabaseStructures() or DatabaseINV() must therefore be fetched again
// after a close.
void TPJO_Database::ResetParams()
{
    FDatabaseStructures = TK_Kolvex::CreateRoot<TKClass_TableStructures>();
    FDatabaseDEF.reset(new TPJO_PrjDefs());
    FDatabaseOTD = CreateKolvexObjectTypeDefinitions();
    FDatabaseINV = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    FDatabaseINV->DescriptionType = mesdest_DBDefault;
    // The description points back to this database, so it has to be set again for each new
    // description object.
    FDatabaseINV->ParentDatabase = this;
    FUserRights = CreateKolvexUserRights();
    FSysInfo.reset();
    DatDictObjectTypes.Clear();
    HasKLQTabs = false;
    HasADCTabs = false;
    FADCAliasNames = std::make_unique<TADCAliasNames>();
    LastPrjDefObjID = 0;
    LastADCObjID = 0;
    ChartWeaverCertified = false;
    QUARNEProjectManager = false;
    // A column position of 0 would be valid, so -1 stands for a position that is not known.
    FMESREGField_PARSMPID = -1;
    FMESREGField_KOLVEXGUID = -1;
    FMissingTables.clear();
}

void TPJO_Database::KDO_CloseDataBase()
{
    // The loaded data go first and the connection after them. This also works on a half-loaded
    // database, which KolvexOpen relies on when a step fails.
    ResetParams();
    TKDOBASDatabase::KDO_CloseDataBase();
}

// ---------------------------------------------------------------------------------------------
// Opening

void TPJO_Database::KolvexOpen(bool SkipLogin, const QString& MDBFileName)
{
    using namespace PJ_TC_impl;
    if (IsOpen())
        return;
    IKolvexInteraction& interaction = KolvexInteraction();
    TKActionScope action(kMsgOpenDatabase, 2);
    interaction.SetActionRes(kMsgPleaseWait);
    // SkipLogin matters only for the configured database; the file branch does not pass it on.
    if (MDBFileName.isEmpty())
        KDO_OpenConfigDataBase(KDO_KolvexIniFileName(), SkipLogin);
    else
        KDO_OpenMSAccessDataBase(MDBFileName);
    if (!IsOpen())
        return;  // not a database this layer opens
    try {
        // Counts as empty only when both the object register and the project manager table are
        // missing; a database with LOCPRMGR alone is not empty.
        const bool isEmptyOneTableDB =
            !TableInDBExists(KDO_GetPrjTabName(u"LOC_LOCREG"_s)) && !TableInDBExists(u"LOCPRMGR"_s);
        if (!UniqueLocationID() && !isEmptyOneTableDB)
            DetectUniqueLocationID();
        // Runs before the return for an empty database, so the project manager columns are decided
        // for that case too.
        PRJMAN_CheckProjectManagerQUARNE(isEmptyOneTableDB);
        // The database stays open here, but with the empty objects from ResetParams: no object
        // types, measurements or rights are loaded.
        if (isEmptyOneTableDB)
            return;
        // The one-table-set flag is trusted only if its type table exists: with the prefix "ABC"
        // that is "ABC_SYS_LOCTYPES". If it is missing, the flag is cleared and the next check
        // ends the opening without loading system data.
        if (OneTableSet() && !TableInDBExists(OneTableSetPrefix() + u"_SYS_LOCTYPES"_s))
            SetOneTableSet(false);
        if (!OneTableSet())
            return;

        interaction.SetMax(4);
        // The system tables are checked before the steps that read them, and the version before
        // anything is loaded, so a refused database is closed before its object types are read.
        TABLES_CheckSystemTables(false);
        SYSINFO_CheckDBVersion();

        interaction.SetActionResInc(kMsgLoadingObjectTypes);
        LOCTYPE_LoadSystemDataKolvexDB();
        LOCTYPE_CorrectOENRMLOC();
        MEASUREMENTS_LoadSystemData();

        interaction.SetActionResInc(kMsgReadingSettings);
        PRJDEF_LoadDatabaseDEFs();
        // isEmptyOneTableDB is false from here on, since the true case has already returned.
        LAYERQUERIES_CheckTables(isEmptyOneTableDB);
        DOCUMENTS_Check(isEmptyOneTableDB);
        USERRIGHTS_Check(isEmptyOneTableDB);
        // Coded fields take the code lists of this database from now on.
        if (IKolvexDictionaryRegistration* registration = KolvexDictionaryRegistration())
            registration->CheckDatabaseDictionaries(this);

        // Called only after all loading steps succeeded. An exception from the handler still
        // counts as a failed opening and closes the database.
        if (const TPJODatabaseOpenedHandler& handler = openedHandler())
            handler(DatabaseName());
        // Lets queued messages and repaints run while clicks and keys wait, so the user cannot
        // start an action in the middle of the opening. Without an application object there is no
        // event loop to serve.
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    } catch (...) {
        // Closing resets whatever was loaded so far; the bare throw then passes the original
        // exception on unchanged.
        KDO_CloseDataBase();
        throw;
    }
}

// Switches to unique object ids when the project manager holds no projects and each project id in
// the object register is a whole number. The ids "100001" and "100002" switch it on; "100001" and
// "AB0001" leave it as it was.
void TPJO_Database::DetectUniqueLocationID()
{
    try {
        QString count = u"0"_s;
        try {
            TStringList values;
            ReadFieldValues(TKDO_DF_SQLCmd(KDO_CreateSelectCount(u"LOCPRMGR"_s, u"PRJ_ID"_s, QString())), &values);
            if (values.Count() > 0)
                count = values.Strings(0).trimmed();
        } catch (const std::exception&) {
            count = u"0"_s;  // no project manager
        }
        if (count != u"0")
            return;
        TStringList ids;
        // An empty register proves nothing about the form of the ids, so the setting stays
        // unchanged.
        if (INFO_GetValueList(QString(), u"LOC_"_s, u"LOCREG.PRJ_ID"_s, QString(), true, ids) == 0 || ids.Count() == 0)
            return;
        for (qsizetype i = 0; i < ids.Count(); ++i) {
            qint32 number = 0;
            if (!TryTextToInt32(ids.Strings(i), number))
                return;
        }
        SetUniqueLocationID(true);
    } catch (const std::exception&) {
        // The detection never stops the opening.
    }
}

// ---------------------------------------------------------------------------------------------
// Status and rights

bool TPJO_Database::IsReadOnly() const
{
    // The kdoStatus constants are bit positions, not masks. With read-only at position 0, a flag
    // of 5 (binary 101) gives true and 4 gives false.
    return (StatusFlag() >> kdoStatus_ReadOnly) & 1;
}

void TPJO_Database::SetReadOnly(bool Value)
{
    // Only this bit changes: setting it turns 4 into 5, clearing it turns 5 back into 4, and the
    // other restrictions survive.
    const qint32 bit = 1 << kdoStatus_ReadOnly;
    SetStatusFlag(Value ? (StatusFlag() | bit) : (StatusFlag() & ~bit));
}

bool TPJO_Database::OnlyQuerys() const
{
    return (StatusFlag() >> kdoStatus_QueriesOnly) & 1;
}

bool TPJO_Database::OnlyQuerysAndLocs() const
{
    return (StatusFlag() >> kdoStatus_QueriesAndObjectsOnly) & 1;
}

bool TPJO_Database::CanCopyProject() const
{
    // This bit forbids, so the answer is negated: a status flag of 0 allows copying.
    // AllowDatTypMan and CanProjectCreateDelete work the same way.
    return !((StatusFlag() >> kdoStatus_NoProjectCopy) & 1);
}

bool TPJO_Database::AllowDatTypMan() const
{
    return !((StatusFlag() >> kdoStatus_NoDataTypeManager) & 1);
}

bool TPJO_Database::CanProjectCreateDelete() const
{
    return !((StatusFlag() >> kdoStatus_NoProjectCreateDelete) & 1);
}

bool TPJO_Database::LocDataReadOnly() const
{
    return IsReadOnly() || OnlyQuerys();
}

bool TPJO_Database::ADCReadOnly() const
{
    return IsReadOnly() || OnlyQuerys();
}

bool TPJO_Database::CanAddLoc() const
{
    return !LocDataReadOnly() && !OnlyQuerysAndLocs();
}

bool TPJO_Database::CanDeleteLoc() const
{
    // With the PRAD create procedure objects can still be added, but not deleted or duplicated.
    return CanAddLoc() && !LocCreatePRAD();
}

bool TPJO_Database::CanDupLoc() const
{
    return CanAddLoc() && !LocCreatePRAD();
}

bool TPJO_Database::AllowPrjCreate() const
{
    return !IsReadOnly() && !OnlyQuerys() && !OnlyQuerysAndLocs() && CanProjectCreateDelete();
}

bool TPJO_Database::AllowPrjDelete() const
{
    return AllowPrjCreate();
}

bool TPJO_Database::HasDatTypes() const
{
    return FDatabaseINV && FDatabaseINV->DataTypeCount() > 0;
}

bool TPJO_Database::EmptyDatabase() const
{
    // Judged by the registered structures, not by a query, so the answer is also true before the
    // system tables were registered.
    return !FDatabaseStructures->TableStructureByDescriptor(u"LOCREG"_s);
}

bool TPJO_Database::KOM_AddDBQueries() const
{
    return FDatabaseOTD->ObjectTypeCount() > 0;
}

bool TPJO_Database::AllowArcGIS() const
{
    return KolvexDBType() == ADO_DataBase;
}

// ---------------------------------------------------------------------------------------------
// Customer procedures

bool TPJO_Database::LocCreatePRAD() const
{
    return PJ_TC_impl::sameText(LocCreateProc(), u"PRAD");
}

bool TPJO_Database::LocEditVOSK() const
{
    return PJ_TC_impl::sameText(LocEditProc(), u"VOSK");
}

bool TPJO_Database::LocEditLXVN() const
{
    return PJ_TC_impl::sameText(LocEditProc(), u"LXVN");
}

bool TPJO_Database::LocEditMEDRO() const
{
    return PJ_TC_impl::sameText(LocEditProc(), u"MEDRO");
}

// ---------------------------------------------------------------------------------------------
// Settings

bool TPJO_Database::DetailsInObjectManager() const
{
    try {
        return ReadSystemRegistryBool(u"Database"_s, DatabaseName(), u"DetailsInObjectManager"_s, true);
    } catch (const std::exception&) {
        // A setting that cannot be read gives the same result as one that is not set.
        return true;
    }
}

// ---------------------------------------------------------------------------------------------
// Tables and conditions

TKOwned<TKClass_Table> TPJO_Database::CreateTableFromDatabaseStr(const QString& StrDesc) const
{
    // Gives null for a descriptor that is not registered, so callers must test the result.
    const TKClass_TableStructure* structure = FDatabaseStructures->TableStructureByDescriptor(StrDesc);
    if (!structure)
        return nullptr;
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    table->GetTableStructure()->AssignClass(structure);
    return table;
}

TKOwned<TKClass_Table> TPJO_Database::CreateTableFromSystemStr(const QString& StrDesc)
{
    if (!GetSystemStructure(StrDesc))
        return nullptr;
    return TKClass_Table::CreateFromSystemStructure(StrDesc);
}

QString TPJO_Database::GetSQLPrjID(const QString& APrjID)
{
    return u"(PRJ_ID = "_s + QuotedSQLText(APrjID) + u')';
}

// The pattern is the project id, the object number padded to four digits and six single-character
// wildcards for the point. Project "030164" and object 12 give "0301640012" followed by six
// wildcards, so ids of another length do not match.
QString TPJO_Database::GetSQLINVIDJoker(const QString& PrjID, qint32 ObjectID) const
{
    QString objectID;
    IntToStrZeroPad(ObjectID, 4, objectID);
    // A project id holding a wildcard of the database matches only itself.
    const QString prefix = PrjID + objectID;
    const QString escaped = MesEscapeLikeText(prefix, MultiJoker());
    // Unchanged text means nothing was escaped, and the ESCAPE clause is left out.
    const QString escapeClause = escaped == prefix ? QString() : MesLikeEscapeClause(MultiJoker());
    return QuotedSQLText(escaped + QString(6, SingleJoker())) + escapeClause;
}

// ---------------------------------------------------------------------------------------------
// Reads and writes with bound texts

qint32 TPJO_Database::ReadBoundValues(const QString& SQL, const QStringList& Values, TStringList* ValueList)
{
    TKDO_DF_ReadCommandSet set;
    auto* command = set.Add(new TKDO_DF_ReadCommand());
    command->SQLCmd->SQLCmd = SQL;
    command->TabDef->Add(new TKDO_DF_FldEntry(u"FIELD1"_s, u'C', 254, 0, 0, 0, 0));
    command->ReadColumns = 1;
    command->RecIDField = -1;
    PJ_TC_impl::addParamRow(*command->DataRecords, Values, kParamBase);
    KDO_ReadCommandSet(set);
    // The collection that carried the parameter row into the read now holds the result rows, so
    // its count is the number of rows found.
    const TKDO_DF_DataRecords& rows = *command->DataRecords;
    if (ValueList) {
        // Earlier entries of the list are lost, even when the query finds nothing.
        ValueList->Clear();
        for (qsizetype i = 0; i < rows.Count(); ++i)
            ValueList->Add(rows.Record(i)->GetStringValue(0));
    }
    return qint32(rows.Count());
}

qint32 TPJO_Database::ReadBoundTableData(const QString& SQL, const QStringList& Values, TKClass_Table& DestTable,
                                         bool AppendData)
{
    TKClass_FieldDefs* fieldDefs = DestTable.GetFieldDefs();
    TKDO_DF_ReadCommandSet set;
    auto* command = set.Add(new TKDO_DF_ReadCommand());
    command->SQLCmd->SQLCmd = SQL;
    fieldDefs->AssignToDFTabDef(*command->TabDef);
    // The table's known fields are passed in first, and the definition may grow by further columns
    // of the query; -1 sets no fixed number of columns.
    command->ExtendTabDef = true;
    command->ReadColumns = -1;
    command->RecIDField = -1;
    PJ_TC_impl::addParamRow(*command->DataRecords, Values, kParamBase);
    KDO_ReadCommandSet(set);
    // The new columns must become fields before the data are assigned, otherwise the records would
    // hold values without a field.
    fieldDefs->AppendFieldsFromDFTabDef(*command->TabDef);
    DestTable.GetTableData()->AssignDataFromKDO(*command->DataRecords, AppendData);
    fieldDefs->GetPhysDataTypesFromDFTabDef(*command->TabDef);
    // Counts the rows of this read only, not the records already in the table when appending.
    return qint32(command->DataRecords->Count());
}

QList<QStringList> TPJO_Database::ReadBoundRows(const QString& SQL, const QStringList& Values, qint32 ReadColumns)
{
    TKDO_DF_ReadCommandSet set;
    auto* command = set.Add(new TKDO_DF_ReadCommand());
    command->SQLCmd->SQLCmd = SQL;
    // One text column per requested position: ReadColumns 3 defines COL0 to COL2, and each
    // returned row then has exactly three entries.
    for (qint32 i = 0; i < ReadColumns; ++i)
        command->TabDef->Add(new TKDO_DF_FldEntry(u"COL"_s + QString::number(i), u'C', 254, 0, 0, 0, i));
    command->ReadColumns = ReadColumns;
    command->RecIDField = -1;
    PJ_TC_impl::addParamRow(*command->DataRecords, Values, kParamBase);
    KDO_ReadCommandSet(set);
    QList<QStringList> rows;
    for (qsizetype r = 0; r < command->DataRecords->Count(); ++r) {
        const TKDO_DF_DataRecord* record = command->DataRecords->Record(r);
        QStringList row;
        for (qint32 i = 0; i < ReadColumns; ++i)
            row.append(record->GetStringValue(i));
        rows.append(row);
    }
    return rows;
}

void TPJO_Database::ExecuteBound(const QString& SQL, const QStringList& Values)
{
    TKDO_DF_ExecuteCommandSet set;
    auto* command = set.Add(new TKDO_DF_ExecuteCommand());
    command->SQLCmd->SQLCmd = SQL;
    PJ_TC_impl::addParamRow(*command->DataRecords, Values, kParamBase);
    KDO_ExecuteCommandSet(set);
}

void TPJO_Database::WarnMissingTables(const QStringList& TableNames)
{
    if (TableNames.isEmpty())
        return;
    // The messages are collected into one text, so several missing tables lead to a single warning
    // with a line for each.
    QStringList lines;
    for (const QString& name : TableNames)
        lines.append(GetResMessageFmt(PJ_TC_impl::kMsgTableNotFound, {name}));
    KolvexInteraction().Inform(lines.join(u"\r\n"_s), QString(), mtWarning);
}
