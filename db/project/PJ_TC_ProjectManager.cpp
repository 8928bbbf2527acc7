// The project manager LOCPRMGR and the project list.
#include "db/project/PJ_TC.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigDatabase.h"
#include "core/collections/KolvexRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TKE_CustomViews.h"
#include "core/util/DateUtils.h"
#include "core/util/KolvexInteraction.h"
#include "db/connection/KDO_SQLNames.h"
#include "db/project/TK_ProjectParams.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace PJ_TC_ProjectManager_impl {
namespace {

// These numbers select message texts through GetResMessage, GetResMessageFmt, CreateResFmt and
// ReraiseWithMessage. The kMsgNode group is different: its texts are the placeholders that
// GetKOMNodeText looks for in the user's node definition, so changing such a text changes which
// definitions match.
constexpr quint16 kMsgManagerNotOpened = 1984;
constexpr quint16 kMsgIdExists = 1986;
constexpr quint16 kMsgIdCheckFailed = 1987;
constexpr quint16 kMsgInsertFailed = 2685;
constexpr quint16 kMsgTableNotOpened = 1882;
constexpr quint16 kMsgTableMissing = 1879;
constexpr quint16 kMsgCheckSetting = 2829;
constexpr quint16 kMsgQueryProjectManager = 2808;
constexpr quint16 kMsgNodeID = 2050;
constexpr quint16 kMsgNodeName = 2051;
constexpr quint16 kMsgNodeAlias = 2052;
constexpr quint16 kMsgNodeDate = 2053;
constexpr quint16 kMsgNodeAuthor = 2810;
constexpr quint16 kMsgDeleteProject = 2321;
constexpr quint16 kMsgDeletingRegistration = 2033;
constexpr quint16 kMsgDeletingData = 2034;
constexpr quint16 kMsgNotFullyDeleted = 2032;
constexpr quint16 kMsgTableNotFound = 8502;

// Upper bound of the search in PRJMAN_GenerateFreePrjID. Each candidate costs one query, so this
// is also the largest number of queries one call makes before it gives up.
constexpr qint32 kMaxFreeIDCandidates = 1000;
constexpr qsizetype kMiniPartLength = 255;
const QString kFailedPrjID = u"030164"_s;
const QString kProjectManager = u"LOCPRMGR"_s;
// Descriptor under which the list source is registered. It differs from PRJMGR, so the table the
// list is read from can be another one than the table PRJMAN_HandleProjectParams writes to.
const QString kListSource = u"$ProjectListSource"_s;
const QString kSection = u"Database"_s;

TPJOClock& projectIDClock()
{
    // A function-local static is created on first use, so the clock can be set or read at any
    // point of program start without depending on the order of static initialization.
    static TPJOClock clock;
    return clock;
}

QDateTime now()
{
    const TPJOClock& clock = projectIDClock();
    // An empty clock stands for the system time, which is also the state before
    // SetPJOProjectIDClock is first called.
    return clock ? clock() : QDateTime::currentDateTime();
}

// The seconds from 01.01.2005 00:00 to the clock's time; false when they cannot be told.
bool secondsSince2005(quint32& seconds)
{
    const QDateTime time = now();
    if (!time.isValid())
        return false;
    // The start is taken in the time zone of the clock's value, so midnight means local midnight
    // there. For 02.01.2005 00:00 in the same zone the difference is 86400.
    const QDateTime start(QDate(2005, 1, 1), QTime(0, 0), time.timeZone());
    const qint64 difference = start.secsTo(time);
    // Both ends are checked before the cast: a time before 2005 would turn into a huge unsigned
    // number, and one beyond 4294967295 seconds would wrap to a small one.
    if (difference < 0 || difference > qint64(std::numeric_limits<quint32>::max()))
        return false;
    seconds = quint32(difference);
    return true;
}

// A condition of the user's own may not hold a statement separator or a comment.
void checkUserCondition(const QString& condition)
{
    // The test looks at the plain text and knows nothing of SQL quoting, so a condition such as
    // PRJ_NAME = 'a;b' is refused as well, although the semicolon is inside a literal.
    if (condition.contains(u';') || condition.contains(u"--"_s) || condition.contains(u"/*"_s))
        throw EKolvexError::CreateStrFmt(
            0, u"The condition \"%s\" holds \";\", \"--\" or \"/*\" and is not run."_s, {condition});
}

// Replaces the placeholders in one pass over the template, the longest placeholder first at
// each position, so that a replacement is never replaced again.
QString replacePlaceholders(const QString& text, std::vector<std::pair<QString, QString>> replacements)
{
    // An empty placeholder would match at every position and move i by nothing, so the loop below
    // would never end.
    std::erase_if(replacements, [](const auto& r) { return r.first.isEmpty(); });
    // Without the order by length, ExtInfo1 would match the front of ExtInfo10 and leave a stray 0
    // behind its value. The sort is stable, so among equal placeholders the one listed first wins.
    std::stable_sort(replacements.begin(), replacements.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    QString result;
    qsizetype i = 0;
    while (i < text.size()) {
        bool replaced = false;
        for (const auto& [placeholder, value] : replacements) {
            if (QStringView(text).mid(i).startsWith(placeholder)) {
                result += value;
                i += placeholder.size();
                replaced = true;
                break;
            }
        }
        if (!replaced)
            result += text.at(i++);
    }
    return result;
}

QString miniPart(const QString& text)
{
    return text.left(kMiniPartLength);
}

// Reads an integer, also from text written as a decimal number: "12" gives 12 directly, "2.7"
// fails as an integer, is read as a double and is cut to 2. Empty or unreadable text gives 0.
qint64 integerOf(const QString& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (ok)
        return value;
    const double number = text.trimmed().toDouble(&ok);
    return ok ? qint64(number) : 0;
}

} // namespace
} // namespace PJ_TC_ProjectManager_impl

// Installs a new clock and hands back the previous one, so a caller can put it back afterwards. An
// empty clock returns to the system time.
TPJOClock SetPJOProjectIDClock(TPJOClock Clock)
{
    return std::exchange(PJ_TC_ProjectManager_impl::projectIDClock(), std::move(Clock));
}

// Splits a text of the form type,database,id,name. "1,DB,AB,Test,x" gives type 1, DB, AB and Test;
// the name ends at the next comma, so x is dropped. Parts that are missing stay empty, and a text
// without a comma gives the default result.
TPJ_MiniPrjParam PJ_ParseMiniPrjParam(const QString& Text)
{
    using namespace PJ_TC_ProjectManager_impl;
    TPJ_MiniPrjParam result;
    const qsizetype first = Text.indexOf(u',');
    if (first < 0)
        return result;
    // Just the first character counts, so "12,DB" gives type 1. The limit of 128 is needed because
    // isDigit also accepts digits of other scripts, for which subtracting '0' would give a
    // meaningless number.
    if (first > 0 && Text.at(0).isDigit() && Text.at(0).unicode() < 128)
        result.PrjType = Text.at(0).unicode() - u'0';
    QStringList parts;
    qsizetype from = first + 1;
    for (int part = 0; part < 3; ++part) {
        const qsizetype comma = Text.indexOf(u',', from);
        if (comma < 0) {
            parts.append(Text.mid(from));
            break;
        }
        parts.append(Text.mid(from, comma - from));
        from = comma + 1;
    }
    result.DBName = miniPart(parts.value(0));
    result.PrjIdent = miniPart(parts.value(1));
    result.PrjName = miniPart(parts.value(2));
    return result;
}

// ---------------------------------------------------------------------------------------------
// The project manager table

bool TPJO_Database::CheckPRJMGRStructure(const QString& TableName, const QString& Descriptor, bool Geotechnical,
                                         TDDLAction DDLAction, bool Register)
{
    const TKClass_TableStructure* system = GetSystemStructure(u"PRJMGR"_s);
    if (!system)
        throw EKolvexError::CreateStrFmt(0, u"The system structure %s is not defined."_s, {u"PRJMGR"_s});
    TKOwned<TKClass_TableStructure> copy = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
    // The system structure is shared, so the descriptor and the additional fields go into a copy.
    // Changing the original would alter what every later GetSystemStructure call for PRJMGR
    // returns.
    copy->AssignClass(system);
    copy->Description()->SetTab_Desc(Descriptor);
    if (Geotechnical)
        copy->FieldDefs()->ExtendPrMgr_QuarnE();
    TKDO_DF_DDLCommandSet set;
    auto* command = set.Add(new TKDO_DF_DDLCommand());
    command->DDLAction = DDLAction;
    command->TableName = TableName;
    command->RaiseException = true;
    command->ExtendTabDef = true;
    // The table definition is filled after ExtendPrMgr_QuarnE, so the command covers the
    // additional fields too; the other way round they would be left out of the check.
    copy->FieldDefs()->AssignToDFTabDef(*command->TabDef);
    // On a read-only database a create request becomes a plain check. If the table is absent there
    // is nothing to check, and false tells the caller so without an exception. A caller that
    // passes tddl_Check skips this branch.
    if (IsReadOnly() && (DDLAction == tddl_CheckOrCreate || DDLAction == tddl_Create)) {
        if (!TableInDBExists(TableName))
            return false;
        command->DDLAction = tddl_Check;
    }
    KDO_DDLCommandSet(set);
    // Registration follows the command, so a structure whose check threw is not registered.
    // PRJMAN_CheckProjectManagerQUARNE passes false because it merely probes.
    if (Register)
        FDatabaseStructures->AddDatabaseStructure(copy.get(), *command->TabDef, false);
    return true;
}

// Makes sure the structure PRJMGR is registered, which PRJMAN_HandleProjectParams relies on. Once
// it is registered the call returns at once, so calling it again costs little.
void TPJO_Database::PRJMAN_Prepare()
{
    using namespace PJ_TC_ProjectManager_impl;
    if (FDatabaseStructures->TableStructureByDescriptor(u"PRJMGR"_s))
        return;
    try {
        bool checked = false;
        if (QUARNEProjectManager) {
            try {
                checked = CheckPRJMGRStructure(kProjectManager, u"PRJMGR"_s, true, tddl_CheckOrCreate, true);
            } catch (const std::exception&) {
                // Clearing the flag is what starts the second attempt below with the plain
                // structure. It also stays cleared afterwards, so the object remembers which form
                // of the table it works with.
                QUARNEProjectManager = false;
            }
        }
        if (!QUARNEProjectManager)
            checked = CheckPRJMGRStructure(kProjectManager, u"PRJMGR"_s, false, tddl_CheckOrCreate, true);
        // Reached with false when a read-only database lacks the table. The exception is thrown
        // inside the outer try, so it passes through the same handler as a failed check.
        if (!checked)
            throw EKolvexError::CreateResFmt(kMsgTableNotFound, {KDO_GetDBTabName(kProjectManager)});
    } catch (const std::exception& e) {
        ReraiseWithMessage(e, 2, kMsgManagerNotOpened, {KDO_GetDBTabName(kProjectManager)});
    }
}

// Decides whether the project manager is used with the additional fields. PRJMAN_Prepare reads the
// flag when it registers the structure, so a decision made after that no longer changes the
// registered structure.
void TPJO_Database::PRJMAN_CheckProjectManagerQUARNE(bool IsEmptyOneTableDB)
{
    QUARNEProjectManager = false;
    if (!KolvexConfigHasRegistrationItem(u"K1GEOZON"_s) || UniqueLocationID())
        return;
    // An empty database has no table whose structure could be probed, so the configuration decides
    // instead.
    if (IsEmptyOneTableDB) {
        QUARNEProjectManager = GeotechnicalProjectDialogSetting();
        return;
    }
    try {
        QUARNEProjectManager =
            CheckPRJMGRStructure(PJ_TC_ProjectManager_impl::kProjectManager, u"PRJMGR"_s, true, tddl_Check, false);
    } catch (const std::exception&) {
        QUARNEProjectManager = false;
    }
}

// Counts the rows with this id. The id is passed as a bound value and not put into the SQL text,
// so quotes in it do not disturb the statement.
qint32 TPJO_Database::PRJMAN_PrjIdRowCount(const QString& PrjID)
{
    return ReadBoundValues(KDO_CreateSimpleSelect(PJ_TC_ProjectManager_impl::kProjectManager, false, u"PRJ_ID"_s,
                                                  u"PRJ_ID = "_s + Param(0), QString()),
                           {PrjID}, nullptr);
}

// Throws when the id is taken and returns quietly when it is free. The exception for a taken id is
// raised inside the try, so it takes the same way through ReraiseWithMessage as a query that
// failed.
void TPJO_Database::PRJMAN_PrjIdExist(const QString& PrjID)
{
    using namespace PJ_TC_ProjectManager_impl;
    try {
        if (PRJMAN_PrjIdRowCount(PrjID) > 0)
            throw EKolvexError::CreateResFmt(kMsgIdExists, {PrjID});
    } catch (const std::exception& e) {
        ReraiseWithMessage(e, 2, kMsgIdCheckFailed, {kProjectManager});
    }
}

// Writes one registration: action 1 updates, 2 inserts, 3 deletes. Any other action, or a
// structure PRJMGR that is not yet registered, makes the call return without doing anything and
// without an error, so PRJMAN_Prepare has to come first.
void TPJO_Database::PRJMAN_HandleProjectParams(qint32 Action, const TKClass_ProjectParams& ProjectParams)
{
    using namespace PJ_TC_ProjectManager_impl;
    const TKClass_TableStructure* structure = FDatabaseStructures->TableStructureByDescriptor(u"PRJMGR"_s);
    if (!structure || Action < 1 || Action > 3)
        return;
    const TKClass_FieldDefs& fields = *structure->FieldDefs();
    const qint32 count = qint32(fields.Count());
    const QString table = KDO_GetSQLDBTabName(kProjectManager);
    try {
        // Table and field names cannot be bound as parameters and become part of the SQL text, so
        // they are checked before the text is built.
        KDO_CheckQualifiedSQLName(KDO_GetDBTabName(kProjectManager));
        for (qint32 i = 0; i < count; ++i)
            KDO_CheckSQLName(fields.GetFieldName(i));
        QStringList lines;
        switch (Action) {
        case 1:
            lines.append(u"UPDATE "_s + table + u" SET "_s);
            // Field i is tied to parameter :Pi throughout. With three fields A, B and C the text
            // becomes SET A=:P0, B=:P1, C=:P2, and the record below must fill its values by the
            // same numbers.
            for (qint32 i = 0; i < count; ++i)
                lines.append(fields.GetFieldName(i) + u"=:P"_s + QString::number(i) + (i < count - 1 ? u"," : u""));
            // The id is both set and searched for through :P0, so an update cannot give a project
            // another id. This needs PRJ_ID to be field 0 of the structure.
            lines.append(u" WHERE PRJ_ID = :P0"_s);
            break;
        case 2:
            lines.append(u"INSERT INTO "_s + table + u" ("_s);
            for (qint32 i = 0; i < count; ++i)
                lines.append(fields.GetFieldName(i) + (i < count - 1 ? u"," : u")"));
            lines.append(u" VALUES ("_s);
            for (qint32 i = 0; i < count; ++i)
                lines.append(u":P"_s + QString::number(i) + (i < count - 1 ? u"," : u")"));
            break;
        default:
            lines.append(u"DELETE FROM "_s + table + u" "_s + u" WHERE "_s + u" "_s + u"PRJ_ID"_s + u" = "_s + u":P0"_s);
            break;
        }
        TKDO_DF_ExecuteCommandSet set;
        auto* command = set.Add(new TKDO_DF_ExecuteCommand());
        command->SQLCmd->SQLCmd = lines.join(u"\r\n"_s);
        fields.AssignToDFTabDef(*command->TabDef);
        auto* record = command->DataRecords->Add(new TKDO_DF_DataRecord());
        record->SetValue(0, ProjectParams.PrjID());
        if (Action != 3) {
            // A creation date of 0 means that there is none and is written as an empty text.
            const double date = ProjectParams.PrjCreateDate();
            // The order of this list is the order of fields 1 to 7, with a fixed "P" in field 3.
            // PRJMAN_GetTableData reads by the same positions, so a change here has to be made
            // there too.
            const QStringList values = {ProjectParams.PrjName(), ProjectParams.PrjAlias(), u"P"_s,
                                        QString::number(ProjectParams.PrjOptions()), ProjectParams.PrjAuthor(),
                                        date != 0 ? DateToStrDMY(date) : QString(), ProjectParams.PrjDatabaseName()};
            for (qsizetype i = 0; i < values.size() && i + 1 < count; ++i)
                record->SetValue(qint32(i + 1), values.at(i));
            const TKClass_StringList* further = ProjectParams.EnhancedProjectParams();
            // Fields from 8 on take the further parameters: with 10 fields, fields 8 and 9 get
            // strings 0 and 1. Surplus strings are ignored, and fields without a string get no
            // value.
            for (qint32 i = 8; i < count && i - 8 < further->Count(); ++i)
                record->SetValue(i, further->GetString(i - 8));
        }
        KDO_ExecuteCommandSet(set);
    } catch (const std::exception& e) {
        if (Action == 2)
            ReraiseWithMessage(e, 2, kMsgInsertFailed, {KDO_GetDBTabName(kProjectManager)});
        throw;
    }
}

// ---------------------------------------------------------------------------------------------
// Project ids

QString TPJO_Database::PRJMAN_PrjIDFromNumber(quint32 Number)
{
    static constexpr char16_t kDigits[] = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXY";
    QString id;
    quint32 n = Number;
    do {
        id.append(QChar(kDigits[n % 35]));
        n /= 35;
    } while (n > 0 && id.size() < 6);
    while (id.size() < 6)
        id.append(u'0');
    return id;
}

// Builds the id from the time alone and does not look into the table, so two calls within one
// second give the same id. PRJMAN_GenerateFreePrjID is the variant that checks.
QString TPJO_Database::PRJMAN_GeneratePrjID()
{
    quint32 seconds = 0;
    if (!PJ_TC_ProjectManager_impl::secondsSince2005(seconds))
        return PJ_TC_ProjectManager_impl::kFailedPrjID;
    return PRJMAN_PrjIDFromNumber(seconds);
}

// Starts with the id of the current second and tries the following numbers until one has no row.
// Nothing is reserved: the id counts as taken only once its registration has been inserted.
QString TPJO_Database::PRJMAN_GenerateFreePrjID()
{
    using namespace PJ_TC_ProjectManager_impl;
    quint32 seconds = 0;
    if (!secondsSince2005(seconds)) {
        // The fixed id is the one candidate when the time cannot be told, so a project already
        // using it ends the call with an exception.
        PRJMAN_PrjIdExist(kFailedPrjID);
        return kFailedPrjID;
    }
    QString id;
    for (qint32 k = 0; k < kMaxFreeIDCandidates; ++k) {
        id = PRJMAN_PrjIDFromNumber(seconds + quint32(k));
        if (PRJMAN_PrjIdRowCount(id) == 0)
            return id;
    }
    // All candidates were taken. Checking the last one again raises the usual message for an
    // existing id; should that id have become free in the meantime, it is returned.
    PRJMAN_PrjIdExist(id);
    return id;
}

QString TPJO_Database::PRJMAN_DisplayPrjID(const QString& PrjID)
{
    QString id = PrjID.toUpper();
    while (id.size() < 6)
        id.append(u'?');
    return id;
}

// ---------------------------------------------------------------------------------------------
// The project list

QString TPJO_Database::PRJMAN_CheckProjectListSource()
{
    using namespace PJ_TC_ProjectManager_impl;
    if (UniqueLocationID())
        return QString();
    QString source = ProjectListDataSource().trimmed();
    const bool byDefault = source.isEmpty();
    if (byDefault)
        source = kProjectManager;
    else if (source.compare(u"NULL"_s, Qt::CaseInsensitive) == 0)
        return QString();
    // Once the source is registered, later calls skip both the existence test and the check, so
    // the message about a missing table does not come up again after a successful check.
    if (!FDatabaseStructures->TableStructureByDescriptor(kListSource)) {
        if (!TableInDBExists(source)) {
            // A missing default table just means an empty list. A table named in the setting was
            // asked for, so its absence is reported to the user, again without an exception.
            if (!byDefault) {
                KolvexInteraction().Inform(GetResMessageFmt(kMsgTableNotOpened, {source, DatabaseName()}) +
                                               u"\r\n"_s + GetResMessage(kMsgTableMissing) + u"\r\n"_s +
                                               GetResMessageFmt(kMsgCheckSetting, {u"ProjectListDataSource"_s}),
                                           QString(), mtError);
            }
            return QString();
        }
        try {
            CheckPRJMGRStructure(source, kListSource, false, tddl_Check, true);
        } catch (const std::exception& e) {
            ReraiseWithMessage(e, 2, kMsgTableNotOpened, {KDO_GetDBTabName(source), DatabaseName()});
        }
    }
    return source;
}

void TPJO_Database::PRJMAN_GetTableData(TK_Kolvex& ProjectList, bool IgnoreConfigWhere)
{
    using namespace PJ_TC_ProjectManager_impl;
    const QString source = PRJMAN_CheckProjectListSource();
    if (source.isEmpty())
        return;
    const QString condition = IgnoreConfigWhere ? QString() : RegGetPrjWhere().trimmed();
    try {
        TKOwned<TKClass_Table> table = CreateTableFromDatabaseStr(kListSource);
        const TKClass_FieldDefs& fields = *table->GetFieldDefs();
        // The setting is the index of a column, and the same number picks the field name for the
        // sort order. listColumnSetting limits it to 0, 1, 2, 5 and 6.
        const qint32 order = RegGetPrjOrder();
        // The check is inside the try, so a refused condition is reported together with the
        // message about the project manager query, like a condition the database rejects.
        if (!condition.isEmpty())
            checkUserCondition(condition);
        const QString sql = KDO_CreateSimpleSelect(source, false, u"*"_s, condition, fields.GetFieldName(order));
        ReadTableContentReadOnly(TKDO_DF_SQLCmd(sql), *table, qint32(fields.Count()), {});

        const TKClass_TableData& rows = *table->GetTableData();
        const qint32 columns = qint32(fields.Count());
        for (qsizetype r = 0; r < rows.RecordCount(); ++r) {
            const TKClass_Record& row = *rows.Record(r);
            const QString prjID = row.GetValue(0);
            // The stored options pass through the user rights first, and the hidden flag is tested
            // on the result. A project can therefore be hidden for one user and shown to another.
            const quint32 options = quint32(USERRIGHTS_CheckProjectConfig(prjID, qint32(integerOf(row.GetValue(4)))));
            // An id already in the list is skipped, so the first entry wins, including one that
            // was there before this call.
            if (FindProjectParamsByID(ProjectList, prjID) || (options & TKClass_ProjectParams::PrjOptHidden))
                continue;
            // For the date column each row goes to the front, which reverses the order of reading:
            // rows A, B, C end up as C, B, A. Other columns keep the order of the query.
            TK_Kolvex* added = order == 6
                                   ? ProjectList.InsertClassToCollection(0, ClassOf<TKClass_ProjectParams>())
                                   : ProjectList.AddClassToCollection(ClassOf<TKClass_ProjectParams>());
            auto* params = static_cast<TKClass_ProjectParams*>(added);
            params->SetPrjID(prjID);
            const QString name = row.GetValue(1);
            params->SetPrjName(name.isEmpty() ? u"???"_s : name);
            params->SetPrjAlias(row.GetValue(2));
            params->SetPrjOptions(options);
            params->SetPrjAuthor(row.GetValue(5));
            params->SetPrjCreateDate(StrDMYToDate(row.GetValue(6)));
            // The name comes from the open database and not from column 7, although
            // PRJMAN_HandleProjectParams writes one there.
            params->SetPrjDatabaseName(DatabaseName());
            try {
                for (qint32 c = 8; c < columns; ++c)
                    params->EnhancedProjectParams()->AddString(row.GetValue(c));
            } catch (const std::exception&) {
                // Further parameters that do not read are left out.
            }
        }
    } catch (const std::exception& e) {
        // With a condition in force the error is reported as one of the project manager query,
        // since the user's text may be the cause. Without one it goes on unchanged.
        if (condition.isEmpty())
            throw;
        ReraiseWithMessage(e, 1, kMsgQueryProjectManager);
    }
}

// Applies the user's choice to hide the list, which IgnoreDBProp overrides, before any table is
// touched. When the list is switched off, ProjectList keeps what it held.
void TPJO_Database::PRJMAN_ReadProjectList(TK_Kolvex& ProjectList, bool IgnoreDBProp, bool IgnoreConfigWhere)
{
    if (!IgnoreDBProp && !RegGetShowProjectList())
        return;
    TKBusyCursorScope busy;
    PRJMAN_GetTableData(ProjectList, IgnoreConfigWhere);
}

void TPJO_Database::PRJMAN_CreatePrjListLV(TKE_CustomListView& LV, bool IgnoreDBProp, bool IgnoreConfigWhere)
{
    TKOwned<TKClass_ProjectList> projects = TK_Kolvex::CreateRoot<TKClass_ProjectList>();
    PRJMAN_ReadProjectList(*projects, IgnoreDBProp, IgnoreConfigWhere);
    // The update starts after the list has been read, so a failing query leaves the control as it
    // was. The items get texts only and do not refer to the local project list.
    TKListViewItemsUpdate update(LV);
    for (qsizetype i = 0; i < projects->Count(); ++i) {
        const TKClass_ProjectParams* params = projects->ProjectParams(i);
        if (!params)
            continue;
        TKListItemHandle item = LV.InsertItemHandle(-1);
        LV.SetItemCaption(item, params->PrjName());
        LV.AddItemSubItem(item, PRJMAN_DisplayPrjID(params->PrjID()));
    }
}

// ---------------------------------------------------------------------------------------------
// Settings of the current user

bool TPJO_Database::RegGetShowProjectList() const
{
    try {
        return ReadSystemRegistryBool(PJ_TC_ProjectManager_impl::kSection, DatabaseName(), u"ShowProjectList"_s, true);
    } catch (const std::exception&) {
        return true;
    }
}

namespace PJ_TC_ProjectManager_impl {
namespace {

qint32 listColumnSetting(const QString& database, const QString& name)
{
    qint32 value = 1;
    try {
        value = ReadSystemRegistryInteger(kSection, database, name, 1);
    } catch (const std::exception&) {
        return 1;
    }
    // These are the column positions of id, name, alias, author and date. Anything else, such as 3
    // or 4, falls back to 1, the name.
    return (value == 0 || value == 1 || value == 2 || value == 5 || value == 6) ? value : 1;
}

// A failed read looks like an empty setting. For ProjectListWhere that means no condition, for
// VisualDefinition that the single column from RegGetPrjVis is shown.
QString textSetting(const QString& database, const QString& name)
{
    try {
        return ReadSystemRegistryString(kSection, database, name, QString());
    } catch (const std::exception&) {
        return QString();
    }
}

} // namespace
} // namespace PJ_TC_ProjectManager_impl

qint32 TPJO_Database::RegGetPrjOrder() const
{
    return PJ_TC_ProjectManager_impl::listColumnSetting(DatabaseName(), u"ProjectListOrder"_s);
}

qint32 TPJO_Database::RegGetPrjVis() const
{
    return PJ_TC_ProjectManager_impl::listColumnSetting(DatabaseName(), u"ProjectListVisual"_s);
}

QString TPJO_Database::RegGetPrjWhere() const
{
    return PJ_TC_ProjectManager_impl::textSetting(DatabaseName(), u"ProjectListWhere"_s);
}

QString TPJO_Database::RegGetPrjVisDef() const
{
    return PJ_TC_ProjectManager_impl::textSetting(DatabaseName(), u"VisualDefinition"_s);
}

// Gives the text of a project's node. A visual definition from the settings takes precedence and
// may mix several values; without one, a single column is shown.
QString TPJO_Database::GetKOMNodeText(const TKClass_ProjectParams& ProjectParams) const
{
    using namespace PJ_TC_ProjectManager_impl;
    const QString id = PRJMAN_DisplayPrjID(ProjectParams.PrjID());
    const double created = ProjectParams.PrjCreateDate();
    const QString date = created != 0 ? DateToStrDMY(created) : QString();
    const QString visual = RegGetPrjVisDef();
    if (visual.isEmpty()) {
        switch (RegGetPrjVis()) {
        case 0:
            return id;
        case 2:
            return ProjectParams.PrjAlias();
        case 5:
            return ProjectParams.PrjAuthor();
        case 6:
            return date;
        default:
            return ProjectParams.PrjName();
        }
    }
    std::vector<std::pair<QString, QString>> replacements = {
        {GetResMessage(kMsgNodeID), id},
        {GetResMessage(kMsgNodeAlias), ProjectParams.PrjAlias()},
        {GetResMessage(kMsgNodeName), ProjectParams.PrjName()},
        {GetResMessage(kMsgNodeDate), date},
        {GetResMessage(kMsgNodeAuthor), ProjectParams.PrjAuthor()},
    };
    const TKClass_StringList* further = ProjectParams.EnhancedProjectParams();
    // All ten placeholders are listed even if the project has fewer parameters, so an unused
    // ExtInfo7 vanishes from the text instead of being shown literally. They count from 1, the
    // strings from 0.
    for (qint32 n = 1; n <= 10; ++n)
        replacements.emplace_back(u"ExtInfo"_s + QString::number(n),
                                  n <= further->Count() ? further->GetString(n - 1) : QString());
    return replacePlaceholders(visual, std::move(replacements));
}

// ---------------------------------------------------------------------------------------------
// Deleting a project

void TPJO_Database::PROJECT_Delete(const TKClass_ProjectParams& ProjectParams)
{
    using namespace PJ_TC_ProjectManager_impl;
    // Without the registered structure, PRJMAN_HandleProjectParams would return without a word,
    // and the project's data would be gone while its registration stayed.
    PRJMAN_Prepare();
    IKolvexInteraction& interaction = KolvexInteraction();
    TKActionScope action(kMsgDeleteProject, 3);
    const QString prjID = ProjectParams.PrjID();
    TKDO_ADOConnection* connection = ADOConnection();
    // One transaction where the database allows one; the registration goes last in any case,
    // so that a failure never leaves a project that looks intact without its data.
    bool inTransaction = false;
    if (connection) {
        try {
            connection->BeginTransaction(true);
            inTransaction = true;
        } catch (const std::exception&) {
            // A database that cannot start a transaction is no obstacle: the deletion goes on
            // without one, and steps already done then remain done if a later one fails.
            inTransaction = false;
        }
    }
    try {
        interaction.SetActionResInc(kMsgDeletingData);
        MEASUREMENTS_DeleteProject(prjID);

        QStringList tables;
        // Different names can lead to the same physical table, so the list is kept free of
        // duplicates, ignoring case, and each table is emptied once.
        auto addTable = [&](const QString& name) {
            const QString table = KDO_GetPrjTabName(name);
            if (!tables.contains(table, Qt::CaseInsensitive))
                tables.append(table);
        };
        const TKClass_TableStructures& structures = *FDatabaseOTD->GetTableStructures();
        for (qsizetype i = 0; i < structures.Count(); ++i) {
            const TKClass_TableStructure* structure = structures.GetTableStructure(i);
            if (!structure)
                continue;
            const TKClass_TableDescription& description = *structure->Description();
            addTable(u"LOC_"_s + description.Tab_Desc());
            // The same condition decides in TABLES_CheckObjectTypeTables whether a default table
            // is queued; the two places have to stay in step or default rows would be left behind.
            if (description.Tab_Type() == 1 && !description.IsClassData())
                addTable(u"DEF_"_s + description.Tab_Desc());
            if (description.HasHistory())
                addTable(u"HIS_"_s + description.Tab_Desc());
        }
        for (const char16_t* name : {u"SYS_PRJDEFS", u"LOC_FILREG", u"LOC_PRBREG", u"LOC_LOCREG"})
            addTable(QString::fromUtf16(name));
        TKDO_DF_ExecuteCommandSet set;
        for (const QString& table : tables) {
            KDO_CheckQualifiedSQLName(KDO_GetDBTabName(table));
            // Tables are not all present in every database, and a DELETE on an absent one would
            // make the whole command set fail.
            if (!TableInDBExists(table))
                continue;
            auto* command = set.Add(new TKDO_DF_ExecuteCommand());
            command->SQLCmd->SQLCmd = u"DELETE FROM "_s + KDO_GetSQLDBTabName(table) + u" WHERE "_s + u"PRJ_ID = "_s +
                                      Param(0);
            command->DataRecords->Add(new TKDO_DF_DataRecord())->SetValue(kParamBase, prjID);
        }
        if (set.Count() > 0)
            KDO_ExecuteCommandSet(set);
        DOCUMENTS_DeleteADCObjects(prjID, -1);

        interaction.SetActionResInc(kMsgDeletingRegistration);
        PRJMAN_HandleProjectParams(3, ProjectParams);
        if (inTransaction) {
            // Cleared before the commit, so that an exception from Commit itself does not lead to
            // a rollback of a transaction already being ended.
            inTransaction = false;
            connection->Commit();
        }
    } catch (const std::exception& e) {
        if (inTransaction)
            connection->Rollback();
        ReraiseWithMessage(e, 2, kMsgNotFullyDeleted, {prjID, ProjectParams.PrjName()});
    }
}

// A program without a configuration, or a configuration without a database part, counts as not
// set.
bool TPJO_Database::GeotechnicalProjectDialogSetting()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigDatabase* database = config ? config->ConfigDatabase() : nullptr;
    return database && database->GeotechnicalProjectDialog();
}
