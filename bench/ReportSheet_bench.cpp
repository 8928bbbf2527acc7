// A drawn report grid of 10,000 lines and 12 columns (four numeric, two date and six text
// columns) written into a sheet by GraphicDrawReportToSheet and saved as a workbook, against
// libxlsxwriter writing the same values (parsed before the loop) with the same formats and
// widths directly; both timed in the same iteration (thread processor time). Counter
// "vs_libxlsxwriter", target at most 1.5. The smoke run takes 200 lines.
#include "bench/support/BenchClock.h"
#include "bench/support/BenchSmoke.h"
#include "bench/support/GraphicsDocumentBenchStart.h"
#include "core/collections/TStringList.h"
#include "graphics/document/TEXO_Excel.h"
#include "graphics/document/TK_ReportColParams.h"
#include "reports/grid/ReportsGridStart.h"
#include "reports/grid/TK_GraphicDrawReport.h"
#include "reports/grid/TK_KReportCell.h"
#include "reports/grid/TK_KReportCells.h"
#include "reports/grid/TK_KReportLine.h"
#include "reports/grid/TK_KReportLines.h"
#include "reports/grid/TK_ReportCol.h"
#include "reports/grid/TK_ReportCols.h"
#include "reports/output/ExcelReport.h"

#include <benchmark/benchmark.h>

#include <QtCore/QDate>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <xlsxwriter.h>

#include <vector>

namespace ReportSheet_bench {
namespace {

// Builds one grid and a flat array of already converted values from the same generated cell texts,
// then in each iteration writes the grid with GraphicDrawReportToSheet and the array with
// libxlsxwriter, into two files of one temporary directory. The array is filled line by line and
// column by column, and the baseline reads it back in that order with a running index. Preparing
// the data stays outside the timed spans. Three clock readings cut each pass into two halves, and
// the sums of these halves give the ratio.
const int kLines = BenchSize(10000, 200);
constexpr int kColumns = 12;

void start()
{
    StartGraphicsDocumentBench();
    // The initializer of a local static runs once, so the grid classes are registered at the first
    // call and skipped at later ones.
    static const bool grid = [] {
        RegisterReportsGridClasses();
        return true;
    }();
    (void)grid;
}

quint8 FormatOf(int column)
{
    // Columns 0 to 3 get 2, columns 4 and 5 get 4, the rest 0. TextOf and the value kinds in the
    // benchmark split at the same columns, so the three must change together.
    return column < 4 ? 2 : column < 6 ? 4 : 0;
}

QString TextOf(int line, int column)
{
    if (column < 4)
        return QString::number(line * 0.25 + column, 'f', 2).replace(u'.', u',');
    if (column < 6)
        return QDate(2020, 1, 1).addDays(line % 2000 + column).toString(u"dd.MM.yyyy");
    return QStringLiteral("Sand, silty %1/%2").arg(line).arg(column);
}

void BM_ReportToSheet(benchmark::State& state)
{
    start();
    TKOwned<TKClass_ReportCols> cols = TK_Kolvex::CreateRoot<TKClass_ReportCols>();
    for (int c = 0; c < kColumns; ++c) {
        // Column 0 is fetched as already present in the new collection, so AddCol runs only for
        // the other columns.
        TKClass_ReportCol* col = c == 0 ? cols->Col(0) : cols->AddCol();
        col->ColParams()->SetCellTextFormat(FormatOf(c));
        col->ColParams()->SetHorAlign(c < 4 ? 2 : 0);
    }
    TKOwned<TKClass_GraphicDrawReport> grid = TK_Kolvex::CreateRoot<TKClass_GraphicDrawReport>();
    grid->RefreshColumnDefaults(cols.get());
    TStringList header;
    for (int c = 0; c < kColumns; ++c)
        header.Add(QStringLiteral("Column %1").arg(c + 1));
    // The baseline's values, read once.
    struct TValue {
        double Number = 0;
        QByteArray Text;
        int Kind = 0;   // 0 text, 1 number, 2 date
    };
    std::vector<TValue> values;
    values.reserve(size_t(kLines) * kColumns);
    for (int i = 0; i < kLines; ++i) {
        TKClass_KReportCells* cells = grid->Lines()->AddLine()->Cells();
        for (int c = 0; c < kColumns; ++c) {
            const QString text = TextOf(i, c);
            cells->AddCell()->SetCellText(text);
            TValue value;
            if (c < 4) {
                value.Kind = 1;
                value.Number = QString(text).replace(u',', u'.').toDouble();
            } else if (c < 6) {
                value.Kind = 2;
                value.Number = double(QDate(1899, 12, 30).daysTo(QDate::fromString(text, u"dd.MM.yyyy")));
            } else {
                value.Text = text.toUtf8();
            }
            values.push_back(value);
        }
    }
    QTemporaryDir dir;
    const QString ours = dir.filePath(QStringLiteral("ours.xlsx"));
    const QByteArray direct = QFile::encodeName(dir.filePath(QStringLiteral("direct.xlsx")));
    double engine = 0;
    double baseline = 0;
    for (auto _ : state) {
        const auto t0 = TBenchThreadClock::now();
        {
            // The writer lives in its own block, so its destruction also falls before t1 and
            // counts towards this half.
            TEXO_Excel writer;
            benchmark::DoNotOptimize(GraphicDrawReportToSheet(writer, 1, 0, header, *grid));
            writer.SaveToFile(ours);
        }
        const auto t1 = TBenchThreadClock::now();
        {
            lxw_workbook* workbook = workbook_new(direct.constData());
            lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Sheet1");
            workbook_add_worksheet(workbook, "Sheet2");
            workbook_add_worksheet(workbook, "Sheet3");
            // The workbook owns the formats; workbook_close frees them, so they are not released
            // here.
            lxw_format* number = workbook_add_format(workbook);
            format_set_num_format(number, "#0.00");
            format_set_align(number, LXW_ALIGN_RIGHT);
            lxw_format* date = workbook_add_format(workbook);
            format_set_num_format(date, "dd.mm.yyyy");
            format_set_align(date, LXW_ALIGN_LEFT);
            lxw_format* text = workbook_add_format(workbook);
            format_set_align(text, LXW_ALIGN_LEFT);
            for (int c = 0; c < kColumns; ++c)
                worksheet_write_string(sheet, 0, lxw_col_t(c), header[c].toUtf8().constData(), nullptr);
            size_t v = 0;
            for (int i = 0; i < kLines; ++i) {
                for (int c = 0; c < kColumns; ++c, ++v) {
                    const TValue& value = values[v];
                    // Row 0 holds the captions, so line i goes to row i + 1.
                    const auto row = lxw_row_t(i + 1);
                    // Dates are written as plain numbers too; only the format makes 43835 appear
                    // as a date.
                    if (value.Kind == 1)
                        worksheet_write_number(sheet, row, lxw_col_t(c), value.Number, number);
                    else if (value.Kind == 2)
                        worksheet_write_number(sheet, row, lxw_col_t(c), value.Number, date);
                    else
                        worksheet_write_string(sheet, row, lxw_col_t(c), value.Text.constData(), text);
                }
            }
            for (int c = 0; c < kColumns; ++c)
                worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), 12, nullptr);
            // The file is put together and written here, and the workbook is freed, so the call
            // has to stay inside the timed span and no sheet or format may be used after it.
            workbook_close(workbook);
        }
        const auto t2 = TBenchThreadClock::now();
        engine += std::chrono::duration<double>(t1 - t0).count();
        baseline += std::chrono::duration<double>(t2 - t1).count();
    }
    // The ratio comes from the summed times, not from a mean of ratios for single iterations; 0
    // stands for a baseline without measurable time.
    state.counters["vs_libxlsxwriter"] = baseline > 0 ? engine / baseline : 0;
    state.counters["cells"] = double(kLines) * kColumns;
}
BENCHMARK(BM_ReportToSheet)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));

} // namespace
} // namespace ReportSheet_bench
