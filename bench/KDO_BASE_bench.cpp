// Reading a table of 100,000 rows with 20 text columns (the record benchmark's texts) from an
// SQLite file into a table model with ReadFullTableContent, against the sqlite3 C API stepping
// the same SELECT and copying every column into a std::string, measured in the same iteration.
// Counter "read_vs_sqlite3" (target at most 2.0).
#include "bench/support/BenchSmoke.h"
#include "bench/support/TableBenchTexts.h"
#include "db/bas/KDO_BASE.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace KDO_BASE_bench {
namespace {

// The fixture writes this many rows, ReadWithSqlite3 reserves space for them, and the benchmark
// compares the row count returned by ReadFullTableContent with it, so all three have to go by the
// same constant.
const int RecordCount = BenchSize(100000, 2000);
constexpr int FieldCount = 20;

using TableBenchTexts::FieldText;

// SQLITE_ROW and SQLITE_DONE are the normal results of sqlite3_step, so one helper serves the step
// calls as well as open, prepare and exec. The message is read from the connection, so the call
// has to come before the next use of that connection.
void check(int rc, sqlite3* db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

// The database file with table T of columns F0 ... F19.
QString CreateFixture(const QTemporaryDir& dir)
{
    const QString path = QDir(dir.path()).filePath(QStringLiteral("bench.sqlite"));
    sqlite3* db = nullptr;
    check(sqlite3_open(path.toUtf8().constData(), &db), db);
    // Both texts stay open here and get their closing parenthesis where they are used. After two
    // columns they read "CREATE TABLE T (F0 VARCHAR(60), F1 VARCHAR(60)" and "INSERT INTO T VALUES
    // (?, ?".
    std::string create = "CREATE TABLE T (";
    std::string insert = "INSERT INTO T VALUES (";
    for (int f = 0; f < FieldCount; ++f) {
        create += (f ? ", F" : "F") + std::to_string(f) + " VARCHAR(60)";
        insert += f ? ", ?" : "?";
    }
    check(sqlite3_exec(db, (create + ")").c_str(), nullptr, nullptr, nullptr), db);
    // One transaction spans all inserts; without it SQLite would commit each row on its own.
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    sqlite3_stmt* stmt = nullptr;
    check(sqlite3_prepare_v2(db, (insert + ")").c_str(), -1, &stmt, nullptr), db);
    for (int r = 0; r < RecordCount; ++r) {
        for (int f = 0; f < FieldCount; ++f) {
            const QByteArray text = FieldText(r, f).toUtf8();
            // Parameters count from 1, hence f + 1. SQLITE_TRANSIENT makes SQLite copy the bytes,
            // which is needed because text is destroyed before the step runs.
            sqlite3_bind_text(stmt, f + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        check(sqlite3_step(stmt), db);
        sqlite3_reset(stmt);
    }
    // The statement has to go before the connection, since sqlite3_close refuses to close while a
    // statement is still open.
    sqlite3_finalize(stmt);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
    return path;
}

// Opening, preparing and closing are part of the time measured for the baseline. The result counts
// values, not rows: 100,000 rows give 2,000,000.
size_t ReadWithSqlite3(const QString& path)
{
    sqlite3* db = nullptr;
    check(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), db);
    sqlite3_stmt* stmt = nullptr;
    check(sqlite3_prepare_v2(db, "SELECT * FROM T", -1, &stmt, nullptr), db);
    std::vector<std::string> values;
    // Reserved in full so that the vector does not reallocate and move its strings during the
    // read.
    values.reserve(size_t(RecordCount) * FieldCount);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int f = 0; f < FieldCount; ++f) {
            // The text is fetched before its byte count, so that the count belongs to the UTF-8
            // form. The pointer holds only until the next step, hence the copy; an SQL NULL gives
            // a null pointer and 0 bytes and becomes an empty string.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, f));
            values.emplace_back(text ? text : "", size_t(sqlite3_column_bytes(stmt, f)));
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return values.size();
}

void BM_ReadFullTableContent(benchmark::State& state)
{
    // Declared before the database so that it is destroyed after it: the folder and its file
    // outlive the connection.
    QTemporaryDir dir;
    const QString path = CreateFixture(dir);
    TKDOBASDatabase database(ADO_DataBase, QStringLiteral("Bench"));
    database.KDO_OpenConnection(QStringLiteral("Provider=OLESQLite.SQLiteSource.1;Data Source=") + path, QString(),
                                true);
    double read = 0;
    double baseline = 0;
    qint32 rows = 0;
    for (auto _ : state) {
        // A new table for each iteration, so that every read fills an empty one. The field names
        // F0 to F19 match the fixture's columns.
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        for (int f = 0; f < FieldCount; ++f)
            table->GetFieldDefs()->AddField(QStringLiteral("F%1").arg(f), QStringLiteral("C"), 60, 0);
        auto t0 = std::chrono::steady_clock::now();
        rows = database.ReadFullTableContent(QStringLiteral("T"), *table, {});
        auto t1 = std::chrono::steady_clock::now();
        const size_t values = ReadWithSqlite3(path);
        auto t2 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(values);
        read += std::chrono::duration<double>(t1 - t0).count();
        baseline += std::chrono::duration<double>(t2 - t1).count();
        // Freeing the filled table is kept out of the benchmark's own time; it also lies outside
        // both measured spans.
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
    if (rows != RecordCount)
        state.SkipWithError("wrong row count");
    // Both sums cover the same iterations, so their ratio needs no division by the count. With 3 s
    // and 2 s over 3 iterations the counters are 1.5, 1000 ms and about 667 ms.
    state.counters["read_vs_sqlite3"] = read / baseline;
    state.counters["read_ms"] = 1000.0 * read / double(state.iterations());
    state.counters["sqlite3_ms"] = 1000.0 * baseline / double(state.iterations());
}
BENCHMARK(BM_ReadFullTableContent)->Iterations(BenchIterations(3))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace KDO_BASE_bench
