// A measurement import of 100,000 values: 10,000 records of 10 parameters read from a CSV file
// through the import helper, built (BuildImportData) and executed (ExecuteImportData, one write
// transaction per record) into an SQLite project database, against prepared QSqlQuery INSERTs
// of the same rows in the same per-record transactions, measured in the same iteration.
// Counter "import_vs_qsqlquery" (target at most 3.0).
#include "bench/support/BenchSmoke.h"
#include "bench/support/MeasurementBenchDatabase.h"
#include "core/util/TextFiles.h"
#include "exchange/imports/KolvexImport.h"
#include "measurements/data/TK_KMesImport.h"
#include "measurements/data/TK_KMesImportDataSource.h"
#include "measurements/data/TK_KMesImportMesPointLink.h"
#include "measurements/data/TK_KMesImportOptions.h"
#include "measurements/data/TK_KMesImportParameterLink.h"
#include "measurements/data/TK_KMesImportRecordInfo.h"
#include "measurements/data/TK_MacroParser.h"

#include <benchmark/benchmark.h>

#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlField>

#include <chrono>
#include <vector>

namespace TK_KMesImport_bench {
namespace {

using namespace Qt::StringLiterals;

// The CSV writer, the point links and the checks in the benchmark all rest on these three sizes.
// With 10,000 records and 100 points, each point gets one record on each of 100 days, so no point
// and date pair occurs twice. The final check that every record was new relies on that.
const int RecordCount = BenchSize(10000, 200);
constexpr int ValueCount = 10;
constexpr int PointCount = 100;

// The rows of one table as the import wrote them: the column names and every row's values.
struct TRows {
    // This is the table name as stored in the database, so RawInsert can write back to the table
    // the rows were read from.
    QString Table;
    QStringList Columns;
    std::vector<std::vector<QVariant>> Values;
};

// The base class is constructed first and provides the database, the type and the directory that
// the constructor body uses.
struct TFixture : TMeasurementBenchDatabase {
    QString File;
    QStringList Tables;

    TFixture() : TMeasurementBenchDatabase(ValueCount, 0)
    {
        // The static makes the registration run once per process, however many fixtures are built.
        static const bool registered = [] {
            RegisterMacroParserClasses();
            RegisterKMesImportDataSourceClasses();
            RegisterKMesImportOptionsClasses();
            RegisterKMesImportMesPointLinkClasses();
            RegisterKMesImportParameterLinkClasses();
            RegisterKMesImportClasses();
            RegisterKMesImportRecordInfoClasses();
            return true;
        }();
        (void)registered;
        // The header reads POINT;DATUM;V0 up to V9. Definition() links its columns by exactly
        // these names, so both places must change together.
        QString text = u"POINT;DATUM"_s;
        for (int v = 0; v < ValueCount; ++v)
            text += u";V"_s + QString::number(v);
        text += u'\n';
        for (int r = 0; r < RecordCount; ++r) {
            // Integer division moves the date on by one day after every 100 records, while the
            // remainder picks the point. Record 250 becomes point P50 on 3 January 2000.
            const QDate day = QDate(2000, 1, 1).addDays(r / PointCount);
            text += u"P"_s + QString::number(r % PointCount) + u';' + day.toString(u"dd.MM.yyyy"_s);
            // Values have three decimals and a decimal comma, which cannot clash with the
            // semicolon between fields. Record 5, column V2 gives 5 * 0.25 + 2, written as 3,250.
            for (int v = 0; v < ValueCount; ++v)
                text += u';' + QString::number(r * 0.25 + v, 'f', 3).replace(u'.', u',');
            text += u'\n';
        }
        File = QDir(Dir.path()).filePath(u"values.csv"_s);
        SaveTextFileUTF8(File, text);
        // The order matters: the benchmark reads index 0 as the register rows and index 1 as the
        // value rows.
        Tables = {Db->KDO_GetPrjTabName(u"MES_MESREG"_s), Db->KDO_GetPrjTabName(u"MES_"_s + Type->INFO_TableTab01())};
    }

    // Builds a new import definition on each call and hands its ownership to the caller. The links
    // cover every column of the CSV file: POINT through the point links, DATUM and V0 to V9
    // through the parameter links.
    TKOwned<TKClass_KMesImport> Definition() const
    {
        TKOwned<TKClass_KMesImport> import = TK_Kolvex::CreateRoot<TKClass_KMesImport>();
        // Each link pairs a point ID of the bench database with the text that stands in the POINT
        // column, P0 to P99.
        QStringList points;
        for (int p = 0; p < PointCount; ++p)
            points << MeasurementBenchPointID(p) + u"=P"_s + QString::number(p);
        import->GetMesPointLink()->ImportLinks(points, true);
        import->GetMesPointLink()->PrepareAddedLinks(u"POINT"_s);
        // The sampling date comes from DATUM, and each parameter is linked to the column of the
        // same name, such as V3=V3.
        QStringList links{u"SMPDATE=DATUM"_s};
        for (int v = 0; v < ValueCount; ++v)
            links << u"V%1=V%1"_s.arg(v);
        import->GetParameterLink()->SetupDataTypeFields(Type, false);
        import->GetParameterLink()->ImportLinks(Type, links);
        import->GetParameterLink()->SetDataType(Type->Code());
        import->GetDataSource()->SetDateFormat(u"DD.MM.YYYY"_s);
        return import;
    }

    QSqlDatabase Sql() const { return Db->ADOConnection()->Database(); }

    // Copies a whole table into memory, so that the baseline can insert the very values the import
    // produced without reading anything while it is timed.
    TRows Read(const QString& table) const
    {
        TRows rows{table, {}, {}};
        RunBound(u"SELECT * FROM "_s + table, {}, [&](const QSqlQuery& query, int columns) {
            // The column names are taken from the first row only. An empty table therefore gives
            // no columns and no values.
            if (rows.Columns.isEmpty())
                for (int c = 0; c < columns; ++c)
                    rows.Columns << query.record().fieldName(c);
            std::vector<QVariant> values;
            for (int c = 0; c < columns; ++c)
                values.push_back(query.value(c));
            rows.Values.push_back(std::move(values));
        });
        return rows;
    }

    // Empties both tables. A QSqlQuery constructed with a text runs it at once, so no exec() is
    // needed.
    void Clear() const
    {
        for (const QString& table : Tables)
            QSqlQuery(u"DELETE FROM "_s + table, Sql());
    }

    // The rows inserted by prepared statements, one transaction per record (its register row
    // and its value row).
    void RawInsert(const TRows& registers, const TRows& values) const
    {
        QSqlDatabase db = Sql();
        // Builds one INSERT with a placeholder per column; three columns A, B and C give (A,B,C)
        // VALUES (?,?,?). The placeholders follow the column order of Read(), which is why the
        // values can be bound by index.
        const auto prepare = [&](const TRows& rows) {
            QSqlQuery query(db);
            QStringList marks;
            for (qsizetype c = 0; c < rows.Columns.size(); ++c)
                marks << u"?"_s;
            query.prepare(u"INSERT INTO "_s + rows.Table + u" ("_s + rows.Columns.join(u',') + u") VALUES ("_s +
                          marks.join(u',') + u")"_s);
            return query;
        };
        // Both statements are prepared once before the loop, so a record costs only binding,
        // execution and its transaction.
        QSqlQuery insertRegister = prepare(registers);
        QSqlQuery insertValues = prepare(values);
        for (size_t r = 0; r < registers.Values.size(); ++r) {
            db.transaction();
            for (size_t c = 0; c < registers.Values[r].size(); ++c)
                insertRegister.bindValue(int(c), registers.Values[r][c]);
            insertRegister.exec();
            // Register and value rows are paired by their position. The test keeps the index in
            // range if there are fewer value rows than register rows.
            if (r < values.Values.size()) {
                for (size_t c = 0; c < values.Values[r].size(); ++c)
                    insertValues.bindValue(int(c), values.Values[r][c]);
                insertValues.exec();
            }
            db.commit();
        }
    }
};

void BM_MeasurementImport(benchmark::State& state)
{
    TFixture fixture;
    double import = 0;
    double baseline = 0;
    qsizetype written = 0;
    for (auto _ : state) {
        // The import time starts before the helper exists, so it includes choosing the file,
        // setting up the definition, building and executing.
        auto t0 = std::chrono::steady_clock::now();
        TKolvexImportFileHelper helper;
        helper.SetSelectedFile(fixture.File);
        helper.SetSelectedTable(u";"_s);
        TKOwned<TKClass_KMesImport> definition = fixture.Definition();
        definition->BuildImportData(*fixture.Db, helper.ImportData());
        definition->ExecuteImportData(helper.ImportData());
        auto t1 = std::chrono::steady_clock::now();
        // Reading the rows back and emptying the tables count for neither side. The tables must be
        // empty before RawInsert, which writes the same rows again.
        state.PauseTiming();
        written = definition->CountNew;
        const TRows registers = fixture.Read(fixture.Tables.at(0));
        const TRows values = fixture.Read(fixture.Tables.at(1));
        fixture.Clear();
        state.ResumeTiming();
        auto t2 = std::chrono::steady_clock::now();
        fixture.RawInsert(registers, values);
        auto t3 = std::chrono::steady_clock::now();
        state.PauseTiming();
        if (qsizetype(registers.Values.size()) != RecordCount)
            state.SkipWithError("wrong record count");
        // Removes the baseline's rows, so that the next iteration imports into empty tables again.
        fixture.Clear();
        state.ResumeTiming();
        import += std::chrono::duration<double>(t1 - t0).count();
        baseline += std::chrono::duration<double>(t3 - t2).count();
    }
    // Only the count of the last iteration is still held here; the number of stored rows was
    // checked in each iteration.
    if (written != RecordCount)
        state.SkipWithError("not every record was new");
    // This is the ratio of the summed times, not a mean of ratios. Imports of 2 s and 4 s against
    // baselines of 1 s each give 6 / 2 = 3.0.
    state.counters["import_vs_qsqlquery"] = import / baseline;
    state.counters["import_ms"] = 1000.0 * import / double(state.iterations());
    state.counters["qsqlquery_ms"] = 1000.0 * baseline / double(state.iterations());
}
// The iteration count is set here instead of being chosen by the benchmark library, as one pass
// writes every record twice.
BENCHMARK(BM_MeasurementImport)->Iterations(BenchIterations(2))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TK_KMesImport_bench
