// The rights of the current user that a project database may carry in its table SYS_RIGHTS:
// read when the table exists (never created or written here), rights for all users first and
// the user's own after them, so that the user's own win.
#include "db/project/PJ_TC.h"

#include "core/util/NumberParsing.h"
#include "measurements/TK_MeasurementDescription.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace PJ_TC_UserRights_impl {
namespace {

// RightType, the third column of a row, is compared with these. The methods below pick rows by 2
// and 5 to 10, while the whole list, whatever its kinds, also goes to FDatabaseOTD in
// USERRIGHTS_Check.
constexpr qint32 kRightStatusFlag = 5;
constexpr qint32 kRightProjectListSource = 6;
constexpr qint32 kRightProjectConfig = 7;
constexpr qint32 kRightHiddenMethod = 8;
constexpr qint32 kRightUserMethod = 9;
constexpr qint32 kRightLabParams = 10;
constexpr qint32 kRightDataType = 2;

// A number column: an integer, also one written with decimals ("5.0"); 0 otherwise.
qint32 numberColumn(const QString& text)
{
    // The plain integer is tried first and the real only after it, so "5.0" still gives 5 while
    // "5.5" gives 0. Finiteness and range are tested before the cast, because converting a double
    // outside the integer range is undefined behaviour.
    qint32 value = 0;
    if (TryTextToInt32(text.trimmed(), value))
        return value;
    double number = 0;
    if (TryTextToFloat(text.trimmed(), u'.', number) && std::isfinite(number) && number == std::floor(number) &&
        std::fabs(number) <= 2147483647.0)
        return static_cast<qint32>(number);
    return 0;
}

// Cuts white space at the end only. Leading blanks stay part of the text and count in a
// comparison.
QString rightTrimmed(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

} // namespace
} // namespace PJ_TC_UserRights_impl

void TPJO_Database::USERRIGHTS_LoadFromDatabase(bool IsEmptyOneTableDB)
{
    using namespace PJ_TC_UserRights_impl;
    // Cleared before the early return, so a database without the table leaves an empty list and a
    // second load does not add the rows twice.
    FUserRights->Clear();
    const QString table = KDO_GetPrjTabName(u"SYS_RIGHTS"_s);
    if (!OneTableSet() || IsEmptyOneTableDB || !TableInDBExists(table))
        return;
    // One statement serves both users: the name is bound as a parameter instead of being written
    // into the SQL text.
    const QString sql = KDO_CreateSimpleSelect(table, false, u"*"_s, u"DB_USER = "_s + Param(0), QString());
    QStringList users = {u"ALLUSERS"_s};
    const QString owner = KDO_GetObjOwner();
    if (!owner.isEmpty())
        users.append(owner);
    for (const QString& user : std::as_const(users)) {
        // The columns are taken by position from a "*" selection, so the assignments rely on the
        // column order of the table and on seven values in each row.
        for (const QStringList& row : ReadBoundRows(sql, {user}, 7)) {
            TKolvexUserRight right;
            right.Number1 = numberColumn(row.at(0));
            right.Text2 = row.at(1);
            right.RightType = numberColumn(row.at(2));
            right.Number4 = numberColumn(row.at(3));
            right.Value = row.at(4);
            right.Text6 = row.at(5);
            right.Selector = row.at(6);
            FUserRights->AppendRight(right);
        }
    }
}

// Loads the list first, since each later step reads FUserRights, then hands the rights on to the
// object types, the measurement description and the database settings.
void TPJO_Database::USERRIGHTS_Check(bool IsEmptyOneTableDB)
{
    using namespace PJ_TC_UserRights_impl;
    USERRIGHTS_LoadFromDatabase(IsEmptyOneTableDB);
    FDatabaseOTD->SetUserRightTableOptions(*FUserRights, QString());
    // Keeps the values in load order with duplicates, and is handed over even when empty.
    QStringList dataTypeRights;
    for (qsizetype i = 0; i < FUserRights->Count(); ++i) {
        const TKolvexUserRight right = FUserRights->Right(i);
        if (right.RightType == kRightDataType)
            dataTypeRights.append(right.Value);
    }
    FDatabaseINV->USERRIGHTS_SetDataTypeOptions(dataTypeRights);
    USERRIGHTS_CheckDBConfig();
}

void TPJO_Database::USERRIGHTS_CheckDBConfig()
{
    using namespace PJ_TC_UserRights_impl;
    // Goes through the whole list without stopping, so with several rights of one kind the setter
    // is called for each in load order.
    for (qsizetype i = 0; i < FUserRights->Count(); ++i) {
        const TKolvexUserRight right = FUserRights->Right(i);
        if (right.RightType == kRightStatusFlag) {
            // A value that is no integer sets the status flag to 0 instead of leaving it as it
            // was.
            qint32 flag = 0;
            SetStatusFlag(TryTextToInt32(right.Value, flag) ? flag : 0);
        } else if (right.RightType == kRightProjectListSource) {
            SetProjectListDataSource(right.Value);
        }
    }
}

qint32 TPJO_Database::USERRIGHTS_CheckProjectConfig(const QString& PRJID, qint32 PrjOpt) const
{
    using namespace PJ_TC_UserRights_impl;
    for (qsizetype i = 0; i < FUserRights->Count(); ++i) {
        const TKolvexUserRight right = FUserRights->Right(i);
        if (right.RightType != kRightProjectConfig)
            continue;
        // A value has the form project=flags: "ABC001 =3" gives the project "ABC001", its trailing
        // blank cut, and the flags 3. Without "=" the whole value is the project. The comparison
        // with PRJID is case-sensitive.
        const qsizetype equals = right.Value.indexOf(u'=');
        const QString project = rightTrimmed(equals < 0 ? right.Value : right.Value.left(equals));
        if (project != PRJID)
            continue;
        // The flags of the right replace PrjOpt entirely, they are not combined with it. An entry
        // that names the project but has no "=" or no integer after it leaves PrjOpt as passed in.
        qint32 flags = 0;
        if (equals >= 0 && TryTextToInt32(rightTrimmed(right.Value.mid(equals + 1)), flags))
            return flags;
        return PrjOpt;
    }
    return PrjOpt;
}

bool TPJO_Database::USERRIGHTS_IsHiddenMethod(qint32 MethodVUID) const
{
    // Answered before the list is read, so a right with the value "-1" can never match.
    if (MethodVUID == -1)
        return false;
    for (qsizetype i = 0; i < FUserRights->Count(); ++i) {
        const TKolvexUserRight right = FUserRights->Right(i);
        qint32 id = 0;
        if (right.RightType == PJ_TC_UserRights_impl::kRightHiddenMethod && TryTextToInt32(right.Value, id) &&
            id == MethodVUID)
            return true;
    }
    return false;
}

// The same scan as USERRIGHTS_IsHiddenMethod over another kind of right. The two answers are
// independent: one id may be listed under both kinds.
bool TPJO_Database::USERRIGHTS_IsUserMethod(qint32 MethodVUID) const
{
    if (MethodVUID == -1)
        return false;
    for (qsizetype i = 0; i < FUserRights->Count(); ++i) {
        const TKolvexUserRight right = FUserRights->Right(i);
        qint32 id = 0;
        if (right.RightType == PJ_TC_UserRights_impl::kRightUserMethod && TryTextToInt32(right.Value, id) &&
            id == MethodVUID)
            return true;
    }
    return false;
}

// The value is returned as stored, without trimming. With no such right the result is a null
// string, which isEmpty() does not tell apart from a right with an empty value.
QString TPJO_Database::USERRIGHTS_GetLabParams() const
{
    for (qsizetype i = 0; i < FUserRights->Count(); ++i) {
        const TKolvexUserRight right = FUserRights->Right(i);
        if (right.RightType == PJ_TC_UserRights_impl::kRightLabParams)
            return right.Value;
    }
    return QString();
}
