// Inserting 100,000 rows of 20 columns through one execute command in one command set on
// SQLite, against the SQLite C API running the same prepared insert in one transaction.

#include "bench/support/BenchSmoke.h"
#include "db/connection/KDO_ConnectionString.h"
#include "db/connection/KDO_Database.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

namespace KDO_ExecuteCommandSet_bench {
namespace {

// Both benchmarks insert this many rows per iteration and report the same number as items
// processed, so their rates can be compared directly. The value arrays of the C API side are sized
// from it too.
const int kRows = BenchSize(100000, 2000);
// The column limits 10 and 15 recur in valueOf, createSQL, the field entries and the arrays and
// parameter numbers of the C API side; a different split has to be made in all of them.
constexpr int kColumns = 20;

// Columns 0-9 texts, 10-14 integers, 15-19 floats.
QString valueOf(int row, int column)
{
    if (column < 10)
        return QStringLiteral("text %1 of column %2").arg(row).arg(column);
    // Row 2, column 12 gives 2 * 7 + 12 = 26.
    if (column < 15)
        return QString::number(row * 7 + column);
    // Fixed notation with four decimals and a point: row 2, column 15 gives 0.5 + 15 = "15.5000".
    return QString::number(row * 0.25 + column, 'f', 4);
}

// Both benchmarks create their table from this text, so the column types are the same on both
// sides and follow the split used by valueOf.
QString createSQL(const QString& table)
{
    QStringList cols;
    for (int c = 0; c < kColumns; ++c)
        cols.append(QStringLiteral("C%1 %2").arg(c).arg(c < 10 ? QStringLiteral("VARCHAR(60)") : c < 15 ? QStringLiteral("INTEGER") : QStringLiteral("FLOAT")));
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(table, cols.join(u", "));
}

// With named set, the parameters are :P0 to :P19 for the execute command; otherwise they are
// question marks, which the C API side binds by position. The column order is the same in both
// forms.
QString insertSQL(const QString& table, bool named)
{
    QStringList cols, params;
    for (int c = 0; c < kColumns; ++c) {
        cols.append(QStringLiteral("C%1").arg(c));
        params.append(named ? QStringLiteral(":P%1").arg(c) : QStringLiteral("?"));
    }
    // The three texts go in with a single arg call, so a percent sign inside one of them is not
    // taken for a further place marker.
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, cols.join(u", "), params.join(u", "));
}

void BM_ExecuteCommandSet(benchmark::State& state)
{
    // Declared before the database object, so the folder is removed only after that object is
    // gone.
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("bench.sqlite"));
    TKDODatabase db(ADO_DataBase, QStringLiteral("Bench"));
    db.KDO_OpenConnection(KDO_ConnectionStringForFile(file, QString()), QString(), true, true);
    db.ADOConnection()->Execute(createSQL(QStringLiteral("T")));
    TKOwned<TKDO_DF_ExecuteCommandSet> set(new TKDO_DF_ExecuteCommandSet());
    TKDO_DF_ExecuteCommand* cmd = set->Add(new TKDO_DF_ExecuteCommand());
    cmd->SQLCmd->SQLCmd = insertSQL(QStringLiteral("T"), true);
    // One entry per column, in the order of valueOf, with c as the last argument to match the
    // index used in SetValue. Column 3 gets 'C', 60, 0; column 12 gets 'N', 10, 0; column 17 gets
    // 'N', 10, 4, whose 4 agrees with the four decimals of the float texts.
    for (int c = 0; c < kColumns; ++c)
        cmd->TabDef->Add(new TKDO_DF_FldEntry(QStringLiteral("C%1").arg(c), c < 10 ? u'C' : u'N', c < 10 ? 60 : 10,
                                              c < 15 ? 0 : 4, 0, c < 10 ? 1 : c < 15 ? 3 : 6, c));
    // The records are filled once, before the timing starts, and the same set is executed again in
    // every iteration. All values go in as text, numbers included.
    for (int r = 0; r < kRows; ++r) {
        TKDO_DF_DataRecord* record = cmd->AppendRecord();
        for (int c = 0; c < kColumns; ++c)
            record->SetValue(c, valueOf(r, c));
    }
    for (auto _ : state) {
        db.KDO_ExecuteCommandSet(*set);
        state.PauseTiming();
        // Emptying the table outside the timing lets each iteration start from the same state, so
        // the inserts do not slow down as the file fills.
        db.ADOConnection()->Execute(QStringLiteral("DELETE FROM T"));
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// The values are converted to their bound types before the loop, so the timed part holds only the
// transaction, the preparing of the statement, and the binding and stepping.
void BM_SQLiteCApi(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::string file = QDir(dir.path()).filePath(QStringLiteral("capi.sqlite")).toStdString();
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, createSQL(QStringLiteral("T")).toUtf8().constData(), nullptr, nullptr, nullptr);
    // The same values, already in the forms the C API binds.
    std::vector<std::string> texts(static_cast<size_t>(kRows) * 10);
    // The arrays hold the values row after row, with the column counted from the start of its
    // group: row 2, column 12 is found at 2 * 5 + (12 - 10) = 12.
    std::vector<sqlite3_int64> ints(static_cast<size_t>(kRows) * 5);
    std::vector<double> floats(static_cast<size_t>(kRows) * 5);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            // Going through valueOf keeps the values equal to those the command set receives.
            const QString v = valueOf(r, c);
            if (c < 10)
                texts[static_cast<size_t>(r) * 10 + c] = v.toStdString();
            else if (c < 15)
                ints[static_cast<size_t>(r) * 5 + (c - 10)] = v.toLongLong();
            else
                floats[static_cast<size_t>(r) * 5 + (c - 15)] = v.toDouble();
        }
    const QByteArray sql = insertSQL(QStringLiteral("T"), false).toUtf8();
    for (auto _ : state) {
        // IMMEDIATE takes the write lock at the start instead of at the first insert. All rows
        // share this one transaction.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* stmt = nullptr;
        // Prepared anew in each iteration, so the cost of parsing the insert counts once per kRows
        // rows.
        sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < 10; ++c) {
                const std::string& t = texts[static_cast<size_t>(r) * 10 + c];
                // SQLITE_STATIC lets SQLite use the bytes in place without a copy. This holds
                // because texts is neither changed nor freed while the statement exists.
                sqlite3_bind_text(stmt, c + 1, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
            }
            // Parameters count from 1: texts take 1 to 10, integers 11 to 15 and floats 16 to 20.
            // The integer with c = 2 goes to parameter 13, which is column C12.
            for (int c = 0; c < 5; ++c)
                sqlite3_bind_int64(stmt, 11 + c, ints[static_cast<size_t>(r) * 5 + c]);
            for (int c = 0; c < 5; ++c)
                sqlite3_bind_double(stmt, 16 + c, floats[static_cast<size_t>(r) * 5 + c]);
            sqlite3_step(stmt);
            // A stepped statement has to be reset before new values can be bound to it.
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_exec(db, "DELETE FROM T", nullptr, nullptr, nullptr);
        state.ResumeTiming();
    }
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(BM_ExecuteCommandSet)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));
BENCHMARK(BM_SQLiteCApi)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));

} // namespace
} // namespace KDO_ExecuteCommandSet_bench
