// Customer variants: the height and the cadastral district of a point from the MEDRO borehole
// data system, read through configured SQL templates; the project information of the HOMV
// workflow database; and the fingerprint of the object-type tables that the map-report product
// compares.
#include "db/project/PJ_TC.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "core/messages/EKolvexError.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"  // the table-type sets
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/util/MacroTexts.h"
#include "core/util/SecretStore.h"
#include "db/connection/KDO_ConnectionString.h"
#include "db/project/TK_ProjectParams.h"
#include "db/connection/KDO_SQLTrace.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MeasurementInvType.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <QtCore/QCryptographicHash>
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace PJ_TC_Customer_impl {
namespace {

// The texts for these numbers come from the message resources. The missing-entry message takes the
// key of the setting as its argument and is shared by the two MEDRO templates and the workflow
// connection.
constexpr quint16 kMsgMissingIniEntry = 5607;
constexpr quint16 kMsgError = 2787;
constexpr quint16 kMsgUnknown = 2893;
constexpr quint16 kMsgNoDistrict = 9137;
constexpr quint16 kMsgFirstHeightError = 9149;  // -2001 to -2006: 9149 to 9154

// The template with its first two "%s" places taken by the coordinates.
QString formatTemplate(QString sqlTemplate, double X, double Y)
{
    // The places are filled by position, X first. The search restarts at the beginning on each
    // pass and still finds the next place, because the number put in before contains no "%s". A
    // template with one place gets X alone, and a third place would stay as it is.
    for (const double value : {X, Y}) {
        const qsizetype at = sqlTemplate.indexOf(u"%s"_s);
        if (at < 0)
            break;
        // Fifteen significant digits keep a coordinate such as 3456789.12 whole; the default of
        // six would write 3.45679e+06.
        sqlTemplate.replace(at, 2, QString::number(value, 'g', 15));
    }
    return sqlTemplate;
}

// The getter is passed as a member pointer so that both templates share one check, and the key is
// needed for the message alone. A missing configuration, a missing special section and a blank
// entry all end in the same exception, so a caller that gets a result holds a trimmed, non-empty
// text.
QString settingOf(QString (TKClass_KolvexConfigSpecialFunctions::*getter)() const, const QString& key)
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSpecialFunctions* special = config ? config->GetConfigSpecialFunctions() : nullptr;
    const QString value = special ? (special->*getter)().trimmed() : QString();
    if (value.isEmpty())
        throw EKolvexError::CreateResFmt(kMsgMissingIniEntry, {key});
    return value;
}

} // namespace
} // namespace PJ_TC_Customer_impl

// Takes the first value of the first record and rounds it to two decimals, so 123.456 becomes
// 123.46. An error code is returned as the height with its text in ErrorMessage, while a missing
// template raises. A value that does not parse as a number reads as 0 and leaves ErrorMessage
// empty.
double TPJO_Database::MEDRO_GetHoehe(double X, double Y, QString& ErrorMessage)
{
    using namespace PJ_TC_Customer_impl;
    // Cleared before anything can raise, so a text found here later belongs to this call.
    ErrorMessage.clear();
    const QString sqlTemplate = settingOf(&TKClass_KolvexConfigSpecialFunctions::MEDROGetHoehe, u"MEDROGetHoehe"_s);
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    // The start value is itself the first error code: a read without rows is reported just like a
    // -2001 delivered by the system.
    double height = -2001;
    if (ReadUnstructuredTableData(formatTemplate(sqlTemplate, X, Y), *table, false) > 0 &&
        table->GetRecordCount() > 0)
        height = std::round(table->GetRecord(0)->GetValue(0).trimmed().toDouble() * 100.0) / 100.0;
    // Heights below -2000 are the system's error codes; they stay the result.
    if (height < -2000) {
        // Rounding comes after the threshold test, so -2000.4 counts as an error but gives the
        // code -2000, which has no message of its own and falls to the unknown text.
        const qint32 code = qint32(std::lround(height));
        // Codes run downwards while message numbers run upwards: -2003 gives 9149 - 2001 + 2003 =
        // 9151. The range test keeps other codes from picking an unrelated message.
        const QString reason = code <= -2001 && code >= -2006 ? GetResMessage(quint16(kMsgFirstHeightError - 2001 - code))
                                                              : GetResMessage(kMsgUnknown);
        ErrorMessage = GetResMessage(kMsgError) + u':' + QString::number(height) + u": "_s + reason;
    }
    return height;
}

// Unlike the height, a district has no value that could stand for an error, so a read without rows
// raises. The text is returned as read, without trimming.
QString TPJO_Database::MEDRO_GetGemarkung(double X, double Y)
{
    using namespace PJ_TC_Customer_impl;
    const QString sqlTemplate =
        settingOf(&TKClass_KolvexConfigSpecialFunctions::MEDROGetGemarkung, u"MEDROGetGemarkung"_s);
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    if (ReadUnstructuredTableData(formatTemplate(sqlTemplate, X, Y), *table, false) <= 0 ||
        table->GetRecordCount() == 0)
        throw EKolvexError::CreateRes(kMsgNoDistrict);
    return table->GetRecord(0)->GetValue(0);
}

// Collects the table names of the object types, counts the rows of each table and hashes the
// resulting text. The names, their order and the layout of the lines all enter the hash, so a
// change to one of them breaks the comparison with fingerprints made before. A closed database
// gives an empty string.
QString TPJO_Database::CHARTWEAVER_GetFingerPrint()
{
    if (!IsOpen())
        return QString();
    // The count queries stay out of the trace.
    const TKDOTraceSuspendGuard quiet;
    TStringList tables;
    // Sorting makes the result independent of the order of the object types, and ignoring
    // duplicates lets a table shared by several types, such as the register, be counted once.
    tables.SetSorted(true);
    tables.SetDuplicates(TStringList::dupIgnore);
    const QString prefix = OneTableSetPrefix();
    // The definitions may be absent; then the type count below is 0 and no table is collected.
    const TKClass_TableStructures* structures = FDatabaseOTD ? FDatabaseOTD->GetTableStructures() : nullptr;
    const TTableTypeSet queryTables = MakeTableTypeSet({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16, 18, 19});
    const qsizetype typeCount = FDatabaseOTD ? FDatabaseOTD->ObjectTypeCount() : 0;
    for (qsizetype i = 0; i < typeCount; ++i) {
        // Options is a bit set and the Opt constants are bit positions, hence the shifts.
        const TKolvexObjectTypeEntry entry = FDatabaseOTD->ObjectTypeEntry(i);
        // Real object types only: no graphic attributes, no document descriptions.
        if ((entry.Options >> TKClass_ObjectType::OptGraphicAttribute) & 1u ||
            (entry.Options >> TKClass_ObjectType::OptDocumentDescription) & 1u)
            continue;
        // The query tables of the type for the sets {1} and {1-10, 15, 16, 18, 19}: the register,
        // then each table of a query table type (the first set adds no table the second lacks).
        tables.Add(prefix + u"_LOC_LOCREG"_s);
        for (const QString& tableName : entry.TableNames) {
            const TKClass_TableStructure* structure = structures ? structures->TableStructureByDescriptor(tableName) : nullptr;
            // A descriptor without a structure is passed over, as is one whose type lies outside
            // the set.
            if (structure && InTableTypeSet(queryTables, structure->Description()->Tab_Type()))
                tables.Add(prefix + u"_LOC_"_s + structure->Description()->Tab_Desc());
        }
        // The measurement tables of the measuring-point types of the type's tables 1, 8 and 9.
        for (const QString& tableName : entry.TableNames) {
            const TKClass_TableStructure* structure = structures ? structures->TableStructureByDescriptor(tableName) : nullptr;
            if (!structure)
                continue;
            const TKClass_TableDescription& description = *structure->Description();
            const qint32 tableType = description.Tab_Type();
            if (tableType != 1 && tableType != 8 && tableType != 9)
                continue;
            // Without measurement definitions the chain of null checks ends in no type found, and
            // the table adds nothing.
            const TKClass_MeasurementInvTypes* invTypes = FDatabaseINV ? FDatabaseINV->GetInvTypes() : nullptr;
            const TKClass_MeasurementInvType* invType = invTypes ? invTypes->FindInvType(description.GetInvTypeDesc()) : nullptr;
            if (!invType)
                continue;
            for (const QString& code : invType->GetDataTypes()) {
                // FDatabaseINV needs no check here, since invType could only be found through it.
                const TKClass_MeasurementDataType* dataType = FDatabaseINV->DATATYPE_ROOT_FindDataType(code);
                const QString base = prefix + u"_MES_"_s + code;
                // The option decides between three tables and one. A code whose data type is not
                // found takes the single-table branch as well.
                if (dataType && dataType->Option_LDM()) {
                    tables.Add(base + u"VAL01"_s);
                    tables.Add(base + u"TXT01"_s);
                    tables.Add(base + u"DAT01"_s);
                } else {
                    tables.Add(base + u"TAB01"_s);
                }
            }
        }
    }
    TStringList lines;
    for (qsizetype i = 0; i < tables.Count(); ++i) {
        TStringList values;
        // A table that delivers no count gets no section at all, which keeps it distinct from an
        // empty table with its "COUNT =0".
        if (ReadBoundValues(u"SELECT COUNT (*) FROM "_s + KDO_GetSQLDBTabName(tables.Strings(i)), {}, &values) > 0 && values.Count() > 0) {
            lines.Add(u'[' + tables.Strings(i) + u']');
            lines.Add(u"COUNT ="_s + values.Strings(0).trimmed());
        }
    }
    const QString text = lines.Text();
    // The peer hashes the first n bytes (n characters) of the UTF-16LE text.
    const QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), text.size());
    // The digest is returned as 32 lowercase hexadecimal digits.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

namespace PJ_TC_Customer_impl {
namespace {

constexpr quint16 kMsgWFMReadFailed = 4137;
constexpr quint16 kMsgWFMProjectMissing = 4138;
// The name has two roles: it is reported when the setting is missing, and it is the key under
// which the password is stored. Renaming it would lose the stored password.
const QString kWFMSettingName = u"HOMV_WFM_ADOConnection"_s;

// Runs the statement on a database of its own, opened on the connection string and closed on
// every path out.
qint32 readFromWorkflowDatabase(const QString& ConnectionString, const QString& SQL, TKClass_Table& Dest)
{
    TKDOBASDatabase database(ADO_DataBase, u"KOLVEX_WFMDB"_s);
    // Declared after the database and therefore destroyed before it, so the connection is closed
    // while the object still exists.
    struct CloseGuard {
        TKDOBASDatabase& Database;
        ~CloseGuard()
        {
            // The destructor may run while another exception is under way; one leaving it would
            // end the program.
            try {
                Database.KDO_CloseDataBase();
            } catch (...) {
            }
        }
    } guard{database};
    // The guard already stands when the connection is opened, so a failed opening also passes
    // through the close.
    database.KDO_OpenConnection(ConnectionString, QString(), true);
    return database.ReadUnstructuredTableData(SQL, Dest, false);
}

// Holds the replacement for the workflow query. While it is empty, the query runs on a database of
// its own.
TPJO_Database::THOMVQueryProc& workflowQuery()
{
    static TPJO_Database::THOMVQueryProc proc;
    return proc;
}

// The connection string with its password taken from the stored secrets when the setting holds
// the setting's own reference (any other reference is no password); a password kept in the clear
// still works.
QString workflowConnectionString(const QString& setting)
{
    TKDOConnectionParts parts = KDO_ParseConnectionString(setting);
    // The password may go by either name. A name that is absent or holds a plain password is
    // passed over, and the first one holding a reference settles the result.
    for (const QString& name : {TKDOConnectionParts::PasswordName, u"PWD"_s}) {
        if (!parts.HasName(name) || !IsSecretStoreReference(parts.Value(name)))
            continue;
        // Stays empty for a foreign reference, so the reference text itself is not sent as a
        // password.
        QString secret;
        if (parts.Value(name) == SecretStoreReference(kWFMSettingName))
            KolvexSecretStore().LoadSecret(kWFMSettingName, secret);
        parts.SetValue(name, secret);
        return KDO_BuildConnectionString(parts);
    }
    // Without a reference the setting goes back character for character, not rebuilt from its
    // parts.
    return setting;
}

} // namespace
} // namespace PJ_TC_Customer_impl

// Returns the procedure replaced, so a caller can install its own and put the former one back
// afterwards. An empty one restores the direct connection.
TPJO_Database::THOMVQueryProc TPJO_Database::SetHOMVQueryProc(THOMVQueryProc Proc)
{
    THOMVQueryProc previous = std::move(PJ_TC_Customer_impl::workflowQuery());
    PJ_TC_Customer_impl::workflowQuery() = std::move(Proc);
    return previous;
}

// Runs the configured procedure for the project alias and puts the values of the first record,
// from the second column on, into the enhanced parameters.
void TPJO_Database::PROJECT_GetHOMV_WFM_Info(TKClass_ProjectParams& ProjectParams)
{
    using namespace PJ_TC_Customer_impl;
    // The list may be null. The query then still runs and a missing project is still reported;
    // just the values are dropped.
    TKClass_StringList* further = ProjectParams.EnhancedProjectParams();
    // Emptied before the query, so a failure leaves no values of an earlier project behind.
    if (further)
        further->SetText(QString());
    // Read outside the try block because the handler needs it for its message.
    const QString alias = ProjectParams.PrjAlias();
    try {
        const TKClass_KolvexConfig* config = ProgramConfig();
        const TKClass_KolvexConfigSpecialFunctions* special = config ? config->GetConfigSpecialFunctions() : nullptr;
        const QString connection = special ? special->HOMV_WFM_ADOConnection() : QString();
        const QString procedure = special ? special->HOMV_WFM_Procedure().trimmed() : QString();
        if (connection.trimmed().isEmpty())
            throw EKolvexError::CreateResFmt(kMsgMissingIniEntry, {kWFMSettingName});
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        const QString sql = u"exec "_s + procedure + u' ' + QuotedSQLText(alias);
        const THOMVQueryProc& proc = workflowQuery();
        const QString resolved = workflowConnectionString(connection);
        const qint32 rows = proc ? proc(resolved, sql, *table) : readFromWorkflowDatabase(resolved, sql, *table);
        if (rows <= 0 || table->GetRecordCount() == 0)
            throw EKolvexError::CreateResFmt(kMsgWFMProjectMissing, {alias});
        const TKClass_Record& first = *table->GetRecord(0);
        const qint32 columns = qint32(table->GetFieldDefs()->Count());
        // Column 0 is left out, so column n becomes entry n - 1: a record of four columns gives
        // three entries.
        for (qint32 column = 1; further && column < columns; ++column) {
            QString value = first.GetValue(column);
            // Trailing blanks go, leading ones stay. A blank value becomes an empty entry instead
            // of being skipped, which keeps the later entries in their places.
            while (!value.isEmpty() && value.back().isSpace())
                value.chop(1);
            further->AddString(value);
        }
    } catch (const std::exception& e) {
        ReraiseWithMessage(e, 2, kMsgWFMReadFailed, {alias});
    }
}
