// The system information of a project database: the table SYS_SYSINFO with the database
// version in its row of type 1.
#include "db/project/PJ_TC.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/NumberParsing.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"

using namespace Qt::StringLiterals;

namespace PJ_TC_SysInfo_impl {
namespace {

constexpr quint16 kMsgVersionTooNew = 8986;
constexpr quint16 kMsgNeedNewerVersion = 8987;
constexpr quint16 kMsgContactSupport = 8988;
// The newest database version this program opens.
constexpr qint32 kMaxDBVersion = 2;
constexpr qint32 kInfoTypeVersion = 1;

// The record of the version row; none when the table has none.
TKClass_Record* versionRecord(const TKClass_Table& sysInfo)
{
    // Without the type column no row can be recognized, which is treated like a table without a
    // version row.
    const qint32 typeField = sysInfo.GetFieldDefs()->FindFieldIndex(u"INFO_TYPE"_s);
    if (typeField < 0)
        return nullptr;
    for (qsizetype i = 0; i < sysInfo.GetRecordCount(); ++i) {
        TKClass_Record* record = sysInfo.GetRecord(i);
        qint32 type = 0;
        // Types that are not numbers are passed over instead of failing. If several rows have type
        // 1, the first one is used.
        if (TryTextToInt32(record->GetValue(typeField).trimmed(), type) && type == kInfoTypeVersion)
            return record;
    }
    return nullptr;
}

} // namespace
} // namespace PJ_TC_SysInfo_impl

// Replaces the table in memory by an empty one and assumes version 1 until SYSINFO_CheckDBVersion
// or SYSINFO_WriteDBVersion sets another. Earlier content is lost, so reading has to follow.
void TPJO_Database::SYSINFO_Init()
{
    FSysInfo = CreateTableFromDatabaseStr(u"SYSINFO"_s);
    FCheckedDBVersion = 1;
}

void TPJO_Database::SYSINFO_CreateTable()
{
    TABLES_CheckSystemTable(u"SYS_"_s, u"SYSINFO"_s, tddl_CheckOrCreate, {});
    SYSINFO_Init();
}

// Loads the rows without creating anything. If the check throws, SYSINFO_Init is not reached and
// FSysInfo stays as it was, so SYSINFO_CheckDBVersion has to allow for a missing table.
void TPJO_Database::SYSINFO_Read()
{
    try {
        TABLES_CheckSystemTable(u"SYS_"_s, u"SYSINFO"_s, tddl_Check, {});
        SYSINFO_Init();
        if (FSysInfo)
            ReadFullTableContent(KDO_GetPrjTabName(u"SYS_SYSINFO"_s), *FSysInfo, {});
    } catch (const std::exception&) {
        // A database without (or with another) system information opens as it is.
    }
}

// Updates the version row, or inserts it with a fresh INFO_ID when there is none. The table is
// created first if it has not been loaded.
void TPJO_Database::SYSINFO_WriteDBVersion(qint32 Value)
{
    using namespace PJ_TC_SysInfo_impl;
    // A database that may not be changed keeps what it has.
    if (IsReadOnly())
        return;
    if (!FSysInfo)
        SYSINFO_CreateTable();
    if (!FSysInfo)
        throw EKolvexError::CreateResFmt(8502, {KDO_GetPrjTabName(u"SYS_SYSINFO"_s)});
    const QString tableName = KDO_GetPrjTabName(u"SYS_SYSINFO"_s);
    const TKClass_FieldDefs& fields = *FSysInfo->GetFieldDefs();
    TKClass_Record* record = versionRecord(*FSysInfo);
    TExeCmdAction action = tecmd_update;
    if (!record) {
        action = tecmd_insert;
        record = FSysInfo->AppendRecord();
        record->SetValue(fields.FindFieldIndex(u"INFO_ID"_s), QString::number(GetFreeID(tableName, u"INFO_ID"_s)));
    }
    record->SetValue(fields.FindFieldIndex(u"INFO_TYPE"_s), QString::number(kInfoTypeVersion));
    record->SetValue(fields.FindFieldIndex(u"INFO_DEF"_s), u"Database version"_s);
    record->SetValue(fields.FindFieldIndex(u"INFO_VAL"_s), QString::number(Value));
    try {
        IDCMD_RecordActionExecute(action, record, tableName, u"INFO_ID"_s, fields, -1, false);
    } catch (...) {
        // The record was appended before the insert ran. Left in place, it would be found by the
        // next call, which would then try to update a row the database does not have.
        if (action == tecmd_insert)
            FSysInfo->DeleteRecord(FSysInfo->GetRecordCount() - 1);
        throw;
    }
    // Set after the database has accepted the value, so a failed write does not change the version
    // the object reports.
    FCheckedDBVersion = Value;
}

// Lets a database without the table or the version row pass. With a limit of 2, a stored 2 passes,
// while 3 throws a text that shows the versions as "3.0" and "2.0".
void TPJO_Database::SYSINFO_CheckDBVersion()
{
    using namespace PJ_TC_SysInfo_impl;
    if (!FSysInfo)
        return;
    const TKClass_Record* record = versionRecord(*FSysInfo);
    if (!record)
        return;
    const qint32 valueField = FSysInfo->GetFieldDefs()->FindFieldIndex(u"INFO_VAL"_s);
    FCheckedDBVersion = TextToInt32(record->GetValue(valueField).trimmed());
    if (FCheckedDBVersion <= kMaxDBVersion)
        return;
    const QString text = GetResMessageFmt(kMsgVersionTooNew, {DatabaseName(), QString(QString::number(FCheckedDBVersion) + u".0"_s),
                                                              QString(QString::number(kMaxDBVersion) + u".0"_s)}) +
                         u"\r\n\r\n"_s + GetResMessage(kMsgNeedNewerVersion) + u"\r\n\r\n"_s +
                         GetResMessage(kMsgContactSupport);
    throw EKolvexError::Create(kMsgVersionTooNew, text, -1);
}
