// The outputs of a drawn report grid: CSV fields and lines read back by Python's csv module, the
// AGS 3 continuation lines, and the workbook sheets of a grid read back by openpyxl.
#include "core/collections/TStringList.h"
#include "core/util/CodePages.h"
#include "core/util/FormatSettings.h"
#include "graphics/document/TEXO_Excel.h"
#include "graphics/document/TK_ReportColParams.h"
#include "reports/grid/TK_GraphicDrawReport.h"
#include "reports/grid/TK_KReportCell.h"
#include "reports/grid/TK_KReportCells.h"
#include "reports/grid/TK_KReportLine.h"
#include "reports/grid/TK_KReportLines.h"
#include "reports/grid/TK_ReportCol.h"
#include "reports/output/ExcelReport.h"
#include "reports/output/ReportExportLines.h"
#include "tests/reports/grid/ReportsGrid_fixture.h"
#include "tests/reports/output/ReadWorkbook_fixture.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ReportOutput_test {
namespace {

QString Repeat(QChar c, qsizetype n)
{
    return QString(n, c);
}

// A field of the given total length including its quotes and its comma.
QString Field(qsizetype length, QChar fill = u'x')
{
    // The two quotes and the comma take three characters, so Field(50, 'a') holds 47 letters. The
    // length must be at least 3.
    return u'"' + Repeat(fill, length - 3) + u"\","_s;
}

// A line of 229 characters stays whole. A longer one has its last quoted field cut, and the rest
// moves to lines that start with <CONT> and fill the columns between with empty fields. Lines that
// offer nothing to cut stay as they are, even when too long.
TEST(ReportOutputAGSTest, LongAGS3LinesContinueTheirLastField)
{
    struct Case {
        const char* Name;
        QString Line;
        qint32 Columns;
        QStringList Expected;
    };
    // The fields before the last take 100 characters; the last field 198 (300 in all).
    const QString before = Field(50, u'a') + Field(50, u'b');
    // The letter changes exactly where the cut is due: 129 is 229 less the 100 characters before
    // the field, and 198 - 129 = 69 remain. A cut one place off would mix the letters.
    const QString last = Repeat(u'c', 129) + Repeat(u'd', 69);
    // For five columns: the mark, three empty fields, and the rest of the text as the fifth.
    const QString cont = u"\"<CONT>\",\"\",\"\",\"\","_s;
    // 100 + 1 + 127 + 1 = 229, the longest line that is not split.
    const QString line229 = before + u'"' + Repeat(u'e', 127) + u'"';
    // The fields before the last use up all 229 characters, so no part of the last would fit and
    // the line of 235 stays whole.
    const QString roomless = Field(229, u'f') + u"\"last\""_s;
    const Case cases[] = {
        {"229 characters stay", line229, 5, {line229}},
        {"300 characters: one continuation", before + u'"' + last + u'"', 5,
         {before + u'"' + Repeat(u'c', 129) + u'"', cont + u'"' + Repeat(u'd', 69) + u'"'}},
        {"one column never splits", before + u'"' + last + u'"', 1, {before + u'"' + last + u'"'}},
        {"no column count never splits", before + u'"' + last + u'"', 0, {before + u'"' + last + u'"'}},
        {"two columns: no empty fields", before + u'"' + last + u'"', 2,
         {before + u'"' + Repeat(u'c', 129) + u'"', u"\"<CONT>\",\""_s + Repeat(u'd', 69) + u'"'}},
        {"trailing blanks are cut first", line229 + u"    "_s, 5, {line229}},
        {"an empty last field", Field(240, u'g') + u"\"\""_s, 5, {Field(240, u'g') + u"\"\""_s}},
        {"no room for the last field", roomless, 5, {roomless}},
        {"no quoted fields", Repeat(u'h', 300), 5, {Repeat(u'h', 300)}},
    };
    for (const Case& c : cases) {
        // The checks in the loop do not name their case, so the trace adds it to a failure.
        SCOPED_TRACE(c.Name);
        TStringList lines;
        AddAGS3Line(lines, c.Line, c.Columns);
        EXPECT_EQ(lines.ToQStringList(), c.Expected);
    }
    // Three chunks: the last field of 400 characters after 100.
    TStringList lines;
    AddAGS3Line(lines, before + u'"' + Repeat(u'z', 400) + u'"', 3);
    // The width of the first cut holds for the continuations too, though their start is shorter: 3
    // * 129 = 387 characters fill three lines and the remaining 13 make the fourth. The count is
    // asserted because lines[3] is read below.
    ASSERT_EQ(lines.Count(), 4);
    EXPECT_EQ(lines[1], u"\"<CONT>\",\"\",\""_s + Repeat(u'z', 129) + u'"');
    EXPECT_EQ(lines[3], u"\"<CONT>\",\"\",\""_s + Repeat(u'z', 400 - 3 * 129) + u'"');
}

// A field is quoted when it holds the separator or a quote, and inner quotes are doubled. The
// comma in 1,5 needs none because the separator is a semicolon, and a text starting with an equals
// sign passes unchanged.
TEST(ReportOutputCSVTest, FieldsAreQuotedOnlyWhereTheyMustBe)
{
    struct Case {
        QString Cell;
        QString Field;
    };
    const Case cases[] = {
        {u"Sand"_s, u"Sand"_s},
        {u"a;b"_s, u"\"a;b\""_s},
        {u"say \"x\""_s, u"\"say \"\"x\"\"\""_s},
        {u"=1+2"_s, u"=1+2"_s},
        {u"1,5"_s, u"1,5"_s},
        {QString(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CSVField(c.Cell, u';'), c.Field) << c.Cell.toStdString();
    // Each line of a text with breaks is followed by one blank. CR LF counts as a single break,
    // and the CR at the end adds no second blank.
    EXPECT_EQ(CSVCellText(u"Sand\r\nclayey\r"_s), u"Sand clayey "_s);
    // A row of empty cells gives an empty line rather than a lone separator. As soon as one cell
    // has text, the empty ones keep their places, as the next check shows.
    EXPECT_EQ(CSVLine({QString(), QString()}, u';'), QString()) << "a line without text";
    EXPECT_EQ(CSVLine({u"1"_s, QString(), u"x"_s}, u';'), u"1;;x"_s);
}

TEST(ReportOutputCSVTest, AWrittenFileReadsBackFieldByField)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"report.csv"_s);
    const QList<QStringList> rows = {
        {u"Depth"_s, u"Soil; note"_s, u"Mark"_s},
        {u"1,5"_s, u"Sand \"fine\""_s, u"=SUM(A1)"_s},
        {u"2"_s, u"Kies\u00e4\r\nsilty"_s, u"a;b"_s},
    };
    TStringList lines;
    for (const QStringList& row : rows)
        lines.Add(CSVLine(row, u';'));
    WriteCSVFile(path, lines);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Three rows give three line ends. The break inside the third row's cell must not add a
    // fourth, which holds because it was turned into a blank.
    EXPECT_EQ(bytes.count("\r\n"), 3);
    EXPECT_TRUE(bytes.contains("Kies\xe4 silty ")) << "system code page";

    QProcess python;
    // The file is opened with newline='' so that the csv module sees the line ends as written, and
    // with the code page that has the byte E4 for the umlaut.
    python.start(u"/usr/bin/python3"_s,
                 {u"-c"_s, u"import csv,json,sys\n"
                           u"rows=list(csv.reader(open(sys.argv[1],encoding='cp1252',newline=''),delimiter=';'))\n"
                           u"json.dump(rows,sys.stdout)"_s,
                  path});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().constData();
    const QJsonArray read = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    ASSERT_EQ(read.size(), 3);
    // Equal to the rows written except for the cell with a break: its two lines are joined, each
    // followed by a blank, so it ends in a blank that the source did not have. Cells of one line
    // gain nothing.
    const QList<QStringList> expected = {
        {u"Depth"_s, u"Soil; note"_s, u"Mark"_s},
        {u"1,5"_s, u"Sand \"fine\""_s, u"=SUM(A1)"_s},
        {u"2"_s, u"Kies\u00e4 silty "_s, u"a;b"_s},
    };
    for (qsizetype r = 0; r < read.size(); ++r) {
        QStringList fields;
        for (const QJsonValue& v : read.at(r).toArray())
            fields << v.toString();
        EXPECT_EQ(fields, expected[r]) << r;
    }
    // An unwritable target raises the error naming the file.
    EXPECT_THROW(WriteCSVFile(dir.filePath(u"no/such.csv"_s), lines), std::exception);
}

class ReportOutputSheetTest : public ReportsGridFixture {
protected:
    // One test installs its own date format, which would otherwise still be in force for the tests
    // after it.
    void TearDown() override
    {
        ResetFormatSettings();
        ReportsGridFixture::TearDown();
    }
    // A drawn grid over columns of the text formats, a line per entry with cells split at "|".
    TKClass_GraphicDrawReport* DrawnGrid(const QList<quint8>& Formats, const QStringList& Lines)
    {
        // One column per format with otherwise default options. Formats must not be empty, because
        // the first column is given an alignment below.
        QList<TTestColumn> options(Formats.size());
        TKClass_ReportCols* cols = Cols(options);
        for (qsizetype i = 0; i < Formats.size(); ++i)
            cols->Col(i)->ColParams()->SetCellTextFormat(Formats[i]);
        cols->Col(0)->ColParams()->SetHorAlign(2);
        auto* grid = Make<TKClass_GraphicDrawReport>();
        // The columns have their formats and alignment before the grid takes its defaults from
        // them, and the lines are added after that.
        grid->RefreshColumnDefaults(cols);
        for (const QString& spec : Lines) {
            TKClass_KReportCells* cells = grid->Lines()->AddLine()->Cells();
            // The number of cells follows from the bars in the text, not from Formats, so each
            // line should have one part per column.
            for (const QString& text : spec.split(u'|'))
                cells->AddCell()->SetCellText(text);
        }
        return grid;
    }
    QTemporaryDir Dir;
};

// The function returns the next free row. Starting at row 0 it writes the heading and one line and
// returns 2; starting at row 2 it writes the line alone and returns 3. Sheets count from 1, rows
// and columns from 0.
TEST_F(ReportOutputSheetTest, SheetsAreAddedUpToTheOneWritten)
{
    TEXO_Excel writer;
    EXPECT_EQ(writer.SheetCount(), 3);
    EXPECT_EQ(writer.SheetName(1), u"Sheet1"_s);
    const TKClass_GraphicDrawReport* grid = DrawnGrid({0}, {u"a"_s});
    TStringList header;
    header.Add(u"H"_s);
    EXPECT_EQ(GraphicDrawReportToSheet(writer, 3, 0, header, *grid), 2);
    EXPECT_EQ(GraphicDrawReportToSheet(writer, 3, 2, header, *grid), 3) << "continues without heading";
    EXPECT_EQ(writer.SheetCount(), 3);
    EXPECT_EQ(writer.Cell(3, 2, 0).toString(), u"a"_s);
    // A new writer has three sheets, so writing to the fifth adds two. The skipped fourth gets its
    // standard name as well and stays in the file.
    GraphicDrawReportToSheet(writer, 5, 0, header, *grid);
    EXPECT_EQ(writer.SheetCount(), 5);
    EXPECT_EQ(writer.SheetName(4), u"Sheet4"_s);
    EXPECT_EQ(writer.SheetName(5), u"Sheet5"_s);

    const QString path = Dir.filePath(u"sheets.xlsx"_s);
    writer.SaveToFile(path);
    const QJsonObject book = ReadWorkbook(path);
    EXPECT_EQ(book.value(u"sheets"_s).toArray(),
              (QJsonArray{u"Sheet1"_s, u"Sheet2"_s, u"Sheet3"_s, u"Sheet4"_s, u"Sheet5"_s}));
    EXPECT_EQ(WorkbookCell(book, u"Sheet5"_s, 0, 0).toObject().value(u"v"_s).toString(), u"H"_s);
}

// The formats 2, 4 and 0 give a number, a date and a text column here. A cell whose text does not
// fit its column's format is written as text, so nothing is lost.
TEST_F(ReportOutputSheetTest, NumericAndDateColumnsWriteNumbersAndDates)
{
    TFormatSettings settings = FormatSettings();
    // The slash stands for the date separator, so with a dot as separator 24.12.2025 is read as a
    // day in December, and the cell's format in the file becomes dd.mm.yyyy.
    settings.ShortDateFormat = u"dd/mm/yyyy"_s;
    settings.DateSeparator = u'.';
    InstallFormatSettings(settings);
    // The first line converts in its number and date columns, the second in neither. The third has
    // a number without decimals and a text with a bare CR.
    const TKClass_GraphicDrawReport* grid =
        DrawnGrid({2, 4, 0}, {u"12,50|24.12.2025|12,50"_s, u"n.d.|soon|x"_s, u"3|01.02.2024|Line 1\rLine 2"_s});
    TEXO_Excel writer;
    TStringList header;
    header.Add(u"Depth"_s);
    header.Add(u"Date"_s);
    header.Add(u"Text"_s);
    // The heading and three lines take rows 0 to 3, so the next free row is 4.
    EXPECT_EQ(GraphicDrawReportToSheet(writer, 1, 0, header, *grid), 4);
    // The number format follows the decimals of the text: 12,50 has two. The checks here look at
    // the writer in memory, those after saving at the file itself.
    EXPECT_EQ(writer.CellFormat(1, 1, 0).NumberFormat, u"#0.00"_s);
    EXPECT_EQ(writer.CellFormat(1, 1, 0).HorAlign, 2);
    EXPECT_GT(writer.ColumnWidth(1, 2), 0);

    const QString path = Dir.filePath(u"values.xlsx"_s);
    writer.SaveToFile(path);
    const QJsonObject book = ReadWorkbook(path);
    // A cell outside the sheet comes back as an empty object, so a missing cell fails the
    // comparison instead of ending the test.
    auto cell = [&](int row, int column) { return WorkbookCell(book, u"Sheet1"_s, row, column).toObject(); };
    EXPECT_EQ(cell(0, 0).value(u"v"_s).toString(), u"Depth"_s);
    EXPECT_EQ(cell(1, 0).value(u"t"_s).toString(), u"number"_s);
    EXPECT_EQ(cell(1, 0).value(u"v"_s).toDouble(), 12.5);
    EXPECT_EQ(cell(1, 0).value(u"f"_s).toString(), u"#0.00"_s);
    EXPECT_EQ(cell(1, 0).value(u"a"_s).toString(), u"right"_s);
    EXPECT_EQ(cell(1, 2).value(u"t"_s).toString(), u"text"_s) << "a text column keeps its number text";
    EXPECT_EQ(cell(2, 0).value(u"t"_s).toString(), u"text"_s);
    EXPECT_EQ(cell(2, 0).value(u"v"_s).toString(), u"n.d."_s);
    EXPECT_EQ(cell(3, 0).value(u"v"_s).toDouble(), 3);
    EXPECT_EQ(cell(3, 0).value(u"f"_s).toString(), u"General"_s) << "no decimals, no number format";
    EXPECT_EQ(cell(1, 1).value(u"t"_s).toString(), u"date"_s);
    EXPECT_EQ(cell(1, 1).value(u"v"_s).toString(), u"2025-12-24"_s);
    EXPECT_EQ(cell(1, 1).value(u"f"_s).toString(), u"dd.mm.yyyy"_s);
    EXPECT_EQ(cell(2, 1).value(u"v"_s).toString(), u"soon"_s);
    // The CR of the grid text becomes a line feed, the line break within a workbook cell.
    EXPECT_EQ(cell(3, 2).value(u"v"_s).toString(), u"Line 1\nLine 2"_s);
    EXPECT_FALSE(book.value(u"widths"_s).toObject().value(u"Sheet1"_s).toObject().isEmpty());
}

// Characters not allowed in sheet names become blanks, and names end at 31 characters. Names that
// differ in case alone count as equal: a b c meets A B C and gets (2). The number has to fit into
// the limit, so the last name keeps 27 letters plus the four characters of its suffix.
TEST_F(ReportOutputSheetTest, SheetNamesAreValidAndUnique)
{
    struct Case {
        QString Name;
        QString Sheet;
    };
    TEXO_Excel writer;
    const Case cases[] = {
        {u"A/B/C"_s, u"A B C"_s},
        {u"a/b/c"_s, u"a b c (2)"_s},
        {u"[x]*?:\\"_s, u" x     "_s},
        {Repeat(u'n', 40), Repeat(u'n', 31)},
        {Repeat(u'n', 40), Repeat(u'n', 27) + u" (2)"_s},
    };
    // The sheets are named in the order of the cases, which matters because a name is numbered
    // when an earlier sheet already has it. Sheets 4 and 5 lie beyond the three of a new writer.
    qint32 sheet = 0;
    for (const Case& c : cases)
        EXPECT_EQ(writer.SetSheetName(++sheet, c.Name), c.Sheet) << c.Name.toStdString();
    writer.SetCell(5, 0, 0, u"last"_s);
    const QString path = Dir.filePath(u"names.xlsx"_s);
    writer.SaveToFile(path);
    QJsonArray expected;
    for (const Case& c : cases)
        expected.append(c.Sheet);
    // The names read from the file must equal those returned by SetSheetName, so a caller can rely
    // on the returned name.
    EXPECT_EQ(ReadWorkbook(path).value(u"sheets"_s).toArray(), expected);
}

// The old extension gains its x, and a filter that already offers xlsx stays unchanged instead of
// getting a second one.
TEST(ReportOutputFilterTest, WorkbookFiltersOfferXlsx)
{
    EXPECT_EQ(ExcelFileFilter(u"MS Excel file|*.xls"_s), u"MS Excel file|*.xlsx"_s);
    EXPECT_EQ(ExcelFileFilter(u"Workbook|*.xlsx"_s), u"Workbook|*.xlsx"_s);
}

} // namespace
} // namespace ReportOutput_test
