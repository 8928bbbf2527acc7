/*
 * Moves the table rows and measurement records of one measuring point onto another, whose own data
 * is deleted first. The work runs inside one transaction: clear the target, rewrite the keys of
 * the source rows, then hand over the measurement records. Tables come from the descriptor lists
 * of the two points, and those the database lacks are skipped. An error in a step rolls back and
 * reaches the caller.
 */
#include "lab/TK_MoveMesPoint.h"

#include "core/messages/EKolvexError.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/project/PJ_TC.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

using namespace Qt::StringLiterals;

namespace {

QSqlQuery RunBound(TPJO_Database& Database, const QString& Sql, const QVariantList& Values)
{
    // Values bind by position, so their order must match the question marks in Sql. A failed
    // prepare or exec raises, which makes MoveMesPointData roll back.
    QSqlQuery query(Database.ADOConnection()->Database());
    query.setForwardOnly(true);
    if (!query.prepare(Sql))
        throw EKolvexError::CreateStr(query.lastError().text());
    for (const QVariant& value : Values)
        query.addBindValue(value);
    if (!query.exec())
        throw EKolvexError::CreateStr(query.lastError().text());
    return query;
}

// The physical name of an object table; empty when the database lacks it.
QString ObjectTable(TPJO_Database& Database, const QString& Descriptor)
{
    const QString table = Database.KDO_GetPrjTabName(u"LOC_"_s + Descriptor).trimmed();
    return Database.TableInDBExists(table) ? Database.KDO_GetSQLDBTabName(table) : QString();
}

bool HasField(TPJO_Database& Database, const QString& Table, const QString& Field)
{
    // The condition is never true, so no row is read, yet the result still describes its columns.
    QSqlQuery query = RunBound(Database, u"SELECT * FROM "_s + Table + u" WHERE 1 = 0"_s, {});
    return query.record().indexOf(Field) >= 0;
}

} // namespace

qint32 TMoveMPPoint::LocID() const
{
    bool ok = false;
    // Characters 7 to 10 of INVID, so "ABCDEF0012" gives 12; a part that is no number gives 0.
    const qint32 id = INVID.mid(6, 4).toInt(&ok);
    return ok ? id : 0;
}

void MoveMesPointData(TPJO_Database& Database, const TMoveMPPoint& Source, const TMoveMPPoint& Target,
                      const TMoveMPStep& BeforeStep)
{
    TKDO_ADOConnection* connection = Database.ADOConnection();
    if (!connection)
        throw EKolvexError::CreateStr(u"The database is not open."_s);
    const auto step = [&](qint32 number) {
        if (BeforeStep)
            BeforeStep(number);
    };
    connection->BeginTransaction(true);
    try {
        // 1. The target's measurement data.
        step(1);
        Database.MEASUREMENTS_DeleteMesPoint(Target.ObjectType, Target.INVID);

        // 2. The target's rows, its casing tour read first.
        step(2);
        // Read before the deletion below, which can remove the casing row. -1 means no tour, and
        // the source rows then keep their own TOURID.
        qint32 tourID = -1;
        if (!Target.CasingTable.isEmpty()) {
            const QString casing = ObjectTable(Database, Target.CasingTable);
            if (!casing.isEmpty() && HasField(Database, casing, u"TOURID"_s)) {
                QSqlQuery query =
                    RunBound(Database, u"SELECT TOURID FROM "_s + casing + u" WHERE INVID = ?"_s, {Target.INVID});
                if (query.next()) {
                    bool ok = false;
                    const qint32 value = query.value(0).toInt(&ok);
                    tourID = ok && !query.value(0).isNull() ? value : -1;
                }
            }
        }
        for (const QString& descriptor : Target.Tables) {
            const QString table = ObjectTable(Database, descriptor);
            if (!table.isEmpty())
                RunBound(Database, u"DELETE FROM "_s + table + u" WHERE INVID = ?"_s, {Target.INVID});
        }

        // 3. The source's rows onto the target.
        step(3);
        for (qsizetype i = 0; i < Source.Tables.size(); ++i) {
            const QString table = ObjectTable(Database, Source.Tables.at(i));
            if (table.isEmpty())
                continue;
            QSqlQuery next = RunBound(Database,
                                      u"SELECT MAX(RECID) FROM "_s + table + u" WHERE PRJ_ID = ? AND LOCID = ?"_s,
                                      {Target.PrjID(), Target.LocID()});
            // MAX over no rows is null and counts as 0, so numbering starts at 1; a highest RECID
            // of 4 gives 5.
            const qint32 recID = (next.next() && !next.value(0).isNull() ? next.value(0).toInt() : 0) + 1;
            QString sql = u"UPDATE "_s + table + u" SET PRJ_ID = ?, LOCID = ?, INVID = ?, RECID = ?"_s;
            QVariantList values{Target.PrjID(), Target.LocID(), Target.INVID, recID};
            if (Source.Tables.at(i) == Source.CasingTable && tourID != -1) {
                sql += u", TOURID = ?"_s;
                values.append(tourID);
            }
            sql += u" WHERE (INVID = ?)"_s;
            // Appended last because the WHERE placeholder follows the optional TOURID.
            values.append(Source.INVID);
            RunBound(Database, sql, values);
        }

        // 4. The source's measurement records take the target's INVID.
        step(4);
        // Has to follow step 1: records moved earlier would carry the target's INVID and be
        // deleted with the target's own.
        Database.MEASUREMENTS_ChangeINVID(Source.ObjectType, Source.INVID, Target.INVID);
        connection->Commit();
    } catch (...) {
        // Also reached when BeforeStep throws, so a callback can abandon the move that way.
        connection->Rollback();
        throw;
    }
}
