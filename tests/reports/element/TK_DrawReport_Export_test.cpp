// The exports of a computed report element on the SQLite fixture's borehole 7 "B 7" with its
// twelve layers: the workbook and the CSV file written through the save dialog the test answers
// (read back by openpyxl and Python's csv module), the column headings, and the graphic's AGS and
// workbook exports of several report elements.
#include "reports/TK_DrawReport.h"

#include "core/collections/TStringList.h"
#include "core/util/FormatSettings.h"
#include "core/util/KolvexInteraction.h"
#include "documents/ADCDocumentOpener.h"
#include "graphics/document/TEXO_Excel.h"
#include "graphics/document/TK_ReportColParams.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/primitives/TK_TextOut.h"
#include "reports/ReportsStart.h"
#include "reports/TK_Report.h"
#include "reports/TK_ReportDataSource.h"
#include "reports/grid/ReportsGridStart.h"
#include "reports/grid/TK_GraphicDrawReport.h"
#include "reports/grid/TK_KReportCell.h"
#include "reports/grid/TK_KReportCells.h"
#include "reports/grid/TK_KReportLine.h"
#include "reports/grid/TK_KReportLines.h"
#include "reports/grid/TK_ReportCol.h"
#include "reports/grid/TK_ReportCols.h"
#include "reports/kinds/ReportsKindsStart.h"
#include "tests/graphics/document/FrameDatabase_fixture.h"
#include "tests/reports/output/ReadWorkbook_fixture.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_DrawReport_Export_test {
namespace {

using namespace FrameDatabase_fixture;

// Cell text format given to the depth column. The workbook test expects that column's cells as
// numbers and those of the column without this format as text.
constexpr quint8 kNumeric = 2;

// The set-up stores twelve layers for the borehole and redirects the opening of files into a list.
// A test then either computes a grid from these layers or sets one with fixed cells, runs an
// export and reads the file back.
class DrawReportExportTest : public FrameDatabaseFixture {
protected:
    void RegisterClasses() override
    {
        FrameDatabaseFixture::RegisterClasses();
        RegisterReportsGridClasses();
        RegisterReportsKindsClasses();
        RegisterReportsClasses();
    }
    void SetUp() override
    {
        // A fatal failure in the base leaves no project to work with, and it does not end this
        // function by itself, hence the check that follows.
        FrameDatabaseFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Dir.isValid());
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        Project->OBJECT_LoadByID(*object, 7, {}, {});
        TKClass_Table* table = object->TABLES_FindTable(u"LAYERS"_s);
        // The loaded object may come without a layer table; it is then created so that the records
        // below have a place to go.
        if (!table)
            table = object->TABLES_CreateObjectTable(u"LAYERS"_s);
        ASSERT_NE(table, nullptr);
        const qint32 depth = table->GetFieldDefs()->FindFieldIndex(u"DEPTH"_s);
        // A field that is not found would give a negative index, which must not reach SetValue.
        ASSERT_GE(depth, 0);
        // Depths from 0.50 to 6.00 in steps of half a metre; record 12 gets 12 * 0.5 = "6.00". The
        // text has a decimal point whatever the locale.
        for (int i = 1; i <= 12; ++i)
            table->GetTableData()->AppendRecord(i, true)->SetValue(depth, QString::number(i * 0.5, 'f', 2));
        // The object is recalculated after the records have changed and before it is saved; the
        // reports read the saved borehole later through their frames.
        object->TABLES_CalculateUpdated();
        Project->OBJECT_Save(*object, {});
        // The exports offer the finished file for opening. The replacement only notes the path, so
        // no program starts during a test.
        Previous = SetADCOpenProc([this](const QString& target, bool) { Opened << target; });
    }
    void TearDown() override
    {
        // The replacement refers to this fixture, so the former procedure must be back before the
        // fixture goes away.
        SetADCOpenProc(Previous);
        Graphic.reset();
        // The format settings apply to the whole process; the CSV test changes them, and the next
        // test must not inherit that.
        ResetFormatSettings();
        FrameDatabaseFixture::TearDown();
    }
    // A layer report in a new single-object frame of the graphic bound to borehole 7.
    TKClass_DrawReport* PlaceLayerReport()
    {
        // The graphic is made by the first call and kept, so a second call puts another frame with
        // its own report into the same document.
        if (!Graphic)
            Graphic = NewGraphic(false);
        TKClass_SObjectFrame* frame = AddSFrame(*Graphic);
        TRecordingGraphicDataNode node = Node(kgdnk_Object, 7);
        frame->JoinedObjectFromKOM(&node);
        auto* report =
            ObjectAs<TKClass_DrawReport>(frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawReport>()));
        report->Basic()->SetLayer(1);
        report->SetElementRectangle(QRect(100, 200, 800, 1000));
        report->Report()->ReportDataSource()->SetDataSource(u"LAYERS"_s);
        // A new report already has one column, which is why column 0 can be used without adding
        // it.
        TKClass_ReportColParams* params = report->Report()->ReportCols()->Col(0)->ColParams();
        report->Report()->ReportCols()->Col(0)->TextParams()->SetText(u"$DEPTH$"_s);
        params->SetColumnName(u"Depth"_s);
        params->SetCellTextFormat(kNumeric);
        return report;
    }
    // Fills the grid from the data source, using a reference device context to measure against.
    // SetGrid is the other way to a grid, with cells the test chooses.
    void Compute(TKClass_DrawReport& Report)
    {
        Report.CreateElementPictures();
        TKolvexReferenceDC context;
        Report.CalcDraw(context.DC());
    }
    // A grid of the lines (cells split at "|") over the report's columns.
    static void SetGrid(TKClass_DrawReport& Report, const QStringList& Lines)
    {
        TKOwned<TKClass_GraphicDrawReport> grid = TK_Kolvex::CreateRoot<TKClass_GraphicDrawReport>();
        grid->RefreshColumnDefaults(Report.Report()->ReportCols());
        for (const QString& spec : Lines) {
            TKClass_KReportCells* cells = grid->Lines()->AddLine()->Cells();
            // Empty parts are kept when the text is split: "||" gives a line of three empty cells,
            // and a text without a bar gives a single cell.
            for (const QString& text : spec.split(u'|'))
                cells->AddCell()->SetCellText(text);
        }
        // The report takes over the grid, so the local pointer must not be used afterwards.
        Report.SetGraphicDrawReport(std::move(grid));
        // This grid did not come from a calculation, so the element is marked as calculated by
        // hand.
        Report.CalcOK = true;
    }
    static TKClass_ReportCol* Column(TKClass_DrawReport& Report, qsizetype Index)
    {
        TKClass_ReportCols* cols = Report.Report()->ReportCols();
        // Missing columns are added up to the index: index 2 on a report with one column adds two.
        while (cols->Count() <= Index)
            cols->AddCol();
        return cols->Col(Index);
    }
    // Answers the save dialog with the file (none: cancel) and records what it was asked.
    TKDialogGuard AnswerSave(const QString& FileName)
    {
        // The answer holds while the returned guard lives, so callers keep it in a scope around
        // the export. The file name is copied into the handler because the handler outlives this
        // call.
        return TKDialogGuard(kdlg_SaveFile, [this, FileName](TKDialogArguments& arguments) {
            auto& file = dynamic_cast<TKFileDialogArguments&>(arguments);
            // Recorded before the answer is chosen, so a cancelled dialog counts as asked too.
            Asked << file.Filter + u" @ "_s + file.RegKey;
            if (FileName.isEmpty())
                return mrCancel;
            file.FileName = FileName;
            return mrOk;
        });
    }

    // Removes its files when the fixture is destroyed, the written workbooks and CSV files
    // included.
    QTemporaryDir Dir;
    TKOwned<TKClass_Graphic> Graphic;
    QStringList Asked;
    QStringList Opened;
    TADCOpenProc Previous;
};

TEST_F(DrawReportExportTest, ALayerReportIsSavedAsAWorkbookWithNumbersAsNumbers)
{
    TKClass_DrawReport* report = PlaceLayerReport();
    // The second column mixes plain text with the same depth. It must arrive as text, while the
    // first column arrives as numbers.
    Column(*report, 1)->TextParams()->SetText(u"Layer $DEPTH$"_s);
    Column(*report, 1)->ColParams()->SetColumnName(u"Text"_s);
    Compute(*report);
    ASSERT_TRUE(report->CanExportToExcel());
    const QString path = Dir.filePath(u"layers.xlsx"_s);
    {
        TKDialogGuard dialog = AnswerSave(path);
        report->ExportToExcel();
    }
    EXPECT_EQ(Asked, QStringList{u"MS Excel file|*.xlsx @ ExportExcelReports"_s});
    EXPECT_EQ(Opened, QStringList{path}) << "offered to open";
    const QJsonObject book = ReadWorkbook(path);
    EXPECT_EQ(book.value(u"sheets"_s).toArray(), (QJsonArray{u"Sheet1"_s, u"Sheet2"_s, u"Sheet3"_s}));
    const QJsonArray rows = book.value(u"cells"_s).toObject().value(u"Sheet1"_s).toArray();
    // One heading row and twelve layers.
    ASSERT_EQ(rows.size(), 13);
    EXPECT_EQ(rows.at(0).toArray().size(), 2) << "column count";
    // Rows count from 0 and row 0 is the heading, so layer i stands in row i.
    auto cell = [&](int row, int column) { return WorkbookCell(book, u"Sheet1"_s, row, column).toObject(); };
    EXPECT_EQ(cell(0, 0).value(u"v"_s).toString(), u"Depth"_s);
    EXPECT_EQ(cell(0, 1).value(u"v"_s).toString(), u"Text"_s);
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cell(i, 0).value(u"t"_s).toString(), u"number"_s);
        EXPECT_EQ(cell(i, 0).value(u"v"_s).toDouble(), i * 0.5);
        EXPECT_EQ(cell(i, 1).value(u"t"_s).toString(), u"text"_s);
        EXPECT_TRUE(cell(i, 1).value(u"v"_s).toString().startsWith(u"Layer "_s));
    }
    // The layer table's depth has four decimals, and so has the number format.
    EXPECT_EQ(report->GraphicDrawReport()->GetCellText(0, 0), u"0.5000"_s);
    EXPECT_EQ(cell(1, 0).value(u"f"_s).toString(), u"#0.0000"_s);

    // A cancelled dialog writes nothing; without a grid nothing is asked.
    Asked.clear();
    // The file of the first export is deleted so that its absence at the end proves the cancelled
    // export wrote none.
    QFile::remove(path);
    {
        TKDialogGuard dialog = AnswerSave(QString());
        report->ExportToExcel();
        EXPECT_EQ(Asked.size(), 1);
        // With the grid gone, neither export may open the dialog: the count stays at the one
        // request already made.
        report->SetGraphicDrawReport({});
        report->ExportToExcel();
        report->ExportToCSV();
        EXPECT_EQ(Asked.size(), 1);
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(report->CanExportToExcel());
}

TEST_F(DrawReportExportTest, HeadingsFollowNameTitleAndMacro)
{
    TKClass_DrawReport* report = PlaceLayerReport();
    struct Case {
        QString Name;
        QString Title;
        QString Macro;
        QString Heading;
    };
    // The column name wins over the title and the title over the macro text. In a title, "\r\n"
    // and a single "\r" each become one blank. In a macro text every "$" becomes a blank and the
    // ends are trimmed, which leaves three blanks between SOIL and %ROWNUMBER.
    const Case cases[] = {
        {u"Depth"_s, u"Title"_s, u"$DEPTH$"_s, u"Depth"_s},
        {QString(), u"Upper\r\nlower\rend"_s, u"$X$"_s, u"Upper lower end"_s},
        {QString(), QString(), u"$SOIL$ $%ROWNUMBER$"_s, u"SOIL   %ROWNUMBER"_s},
        {QString(), QString(), QString(), QString()},
    };
    // The report starts with one column, and Column adds the other three as the loop reaches them.
    for (qsizetype i = 0; i < qsizetype(std::size(cases)); ++i) {
        TKClass_ReportCol* col = Column(*report, i);
        col->ColParams()->SetColumnName(cases[i].Name);
        col->ColParams()->SetColumnTitle(cases[i].Title);
        col->TextParams()->SetText(cases[i].Macro);
    }
    TStringList headings;
    report->ProduceHeader(headings);
    QStringList expected;
    for (const Case& c : cases) {
        if (!c.Heading.isEmpty())
            expected << c.Heading;
    }
    EXPECT_EQ(headings.ToQStringList(), expected) << "an empty heading gets no entry";
}

TEST_F(DrawReportExportTest, TheCSVFileHasTheHeadingsAndOneLinePerGridLine)
{
    TFormatSettings settings = FormatSettings();
    // The separator is fixed here so that the expected bytes do not depend on the settings of the
    // machine.
    settings.ListSeparator = u';';
    InstallFormatSettings(settings);
    TKClass_DrawReport* report = PlaceLayerReport();
    // Column 1 has neither name, title nor macro and gets no heading. The heading line therefore
    // has two entries while the data lines have three.
    Column(*report, 1)->TextParams()->SetText(QString());
    Column(*report, 1)->ColParams()->SetColumnTitle(QString());
    Column(*report, 2)->ColParams()->SetColumnName(u"Soil; kind"_s);
    SetGrid(*report, {u"1,50||Sand"_s, u"||"_s, u"2|x|Clay\rsilty"_s, u"3|a;b|say \"so\""_s});
    const QString path = Dir.filePath(u"layers.csv"_s);
    {
        TKDialogGuard dialog = AnswerSave(path);
        report->ExportToCSV();
    }
    EXPECT_EQ(Asked, QStringList{u"CSV file (*.csv)|*.csv @ ExportCSVReports"_s});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The line of empty cells is left out. Cells holding the separator or a quote are quoted, with
    // inner quotes doubled; "1,50" needs none because the separator is a semicolon. The line break
    // in the last cell becomes a blank, and one more blank ends the text.
    EXPECT_EQ(file.readAll(), QByteArray("Depth;\"Soil; kind\"\r\n"
                                         "1,50;;Sand\r\n"
                                         "2;x;Clay silty \r\n"
                                         "3;\"a;b\";\"say \"\"so\"\"\"\r\n"));

    // The AGS lines of the same grid: the cell with two lines gives two lines, the empty line none.
    TStringList ags;
    qint32 columns = 3;
    report->IntExportToAGS(ags, columns, false);
    // AGS lines are joined with commas whatever the list separator is, and the cell texts go in
    // unchanged, without added quotes. Three filled grid lines give four lines here.
    EXPECT_EQ(ags.ToQStringList(),
              (QStringList{u"1,50,,Sand"_s, u"2,x,Clay"_s, u"silty"_s, u"3,a;b,say \"so\""_s}));
}

TEST_F(DrawReportExportTest, TheGraphicExportsAllItsReportsToAGS)
{
    // The title carries a complete AGS heading of three lines, which the export splits into
    // separate lines.
    const QString group = u"\"**GROUP\"\r\n\"*HOLE_ID\",\"*DEPTH\",\"*TEXT\"\r\n\"<UNITS>\",\"m\",\"\""_s;
    TKClass_DrawReport* first = PlaceLayerReport();
    first->Report()->ReportCols()->Col(0)->ColParams()->SetColumnTitle(group);
    const QString longText = QString(300, u't');
    // There is no bar in this text, so the grid has one cell that already holds a finished AGS
    // line.
    SetGrid(*first, {u"\"B 7\",\"1.5\",\""_s + longText + u'"'});
    TKClass_DrawReport* second = PlaceLayerReport();
    second->Report()->ReportCols()->Col(0)->ColParams()->SetColumnTitle(u"\"**OTHER\"\r\n\"*A\""_s);
    SetGrid(*second, {u"\"B 8\",\"2\",\"x\""_s});

    TStringList lines;
    // Something is already in the list, so the export has to append to it and separates its group
    // with an empty line.
    lines.Add(u"\"**PROJ\""_s);
    Graphic->ExportAGS(lines, false);
    const QString before = u"\"B 7\",\"1.5\",\""_s;
    // The long line is cut at 230 characters before its closing quote. The part in front of the
    // text has 13 characters, so 217 of the 300 letters stay in the first line and 83 move to the
    // <CONT> line, whose other fields are matched by an empty one.
    EXPECT_EQ(lines.ToQStringList(),
              (QStringList{u"\"**PROJ\""_s, QString(), u"\"**GROUP\""_s, u"\"*HOLE_ID\",\"*DEPTH\",\"*TEXT\""_s,
                           u"\"<UNITS>\",\"m\",\"\""_s, before + QString(230 - before.size(), u't') + u'"',
                           u"\"<CONT>\",\"\",\""_s + QString(300 - (230 - before.size()), u't') + u'"',
                           u"\"B 8\",\"2\",\"x\""_s}))
        << "the second report adds no heading of its own";

    TStringList ags4;
    Graphic->ExportAGS(ags4, true);
    // Three heading lines and one data line for each of the two reports. The list was empty, so no
    // separating line is added either.
    EXPECT_EQ(ags4.Count(), 5) << "AGS 4.0 lines are never split";
    EXPECT_EQ(ags4[3], before + longText + u'"');

    // Only the heading lines (three for AGS 3): nothing is added.
    SetGrid(*first, {u"||"_s});
    SetGrid(*second, {u"||"_s});
    TStringList empty;
    Graphic->ExportAGS(empty, false);
    EXPECT_EQ(empty.Count(), 0);
}

TEST_F(DrawReportExportTest, TwoReportsOfTheGraphicOntoOneSheet)
{
    TKClass_DrawReport* first = PlaceLayerReport();
    Compute(*first);
    TKClass_DrawReport* second = PlaceLayerReport();
    // A heading of its own makes it visible whether the second report wrote one.
    second->Report()->ReportCols()->Col(0)->ColParams()->SetColumnName(u"Second"_s);
    SetGrid(*second, {u"7,25"_s, u"n.d."_s});
    const QString path = Dir.filePath(u"graphic.xlsx"_s);
    // The result is the next free row as text: starting at 0, one heading, twelve layers and the
    // two lines of the second report give 15.
    EXPECT_EQ(Graphic->ExportExcel(3, nullptr, false, path, u"0"_s), u"15"_s);
    const QJsonObject book = ReadWorkbook(path);
    auto cell = [&](int row) { return WorkbookCell(book, u"Sheet1"_s, row, 0).toObject(); };
    EXPECT_EQ(cell(0).value(u"v"_s).toString(), u"Depth"_s);
    // The twelfth layer, 12 * 0.5.
    EXPECT_EQ(cell(12).value(u"v"_s).toDouble(), 6);
    EXPECT_EQ(cell(13).value(u"v"_s).toDouble(), 7.25) << "the second continues below the first, no heading";
    // A text that is no number stays text even in a column with the numeric format, while "7,25"
    // in the row above became a number.
    EXPECT_EQ(cell(14).value(u"v"_s).toString(), u"n.d."_s);
    EXPECT_TRUE(Opened.isEmpty());

    // One sheet per report: each with its heading.
    const QString sheets = Dir.filePath(u"sheets.xlsx"_s);
    Graphic->ExportExcel(1, nullptr, true, sheets, u"0"_s);
    const QJsonObject perSheet = ReadWorkbook(sheets);
    // Here the second report starts again at row 0 of its own sheet, so its value moves to row 1.
    EXPECT_EQ(WorkbookCell(perSheet, u"Sheet2"_s, 0, 0).toObject().value(u"v"_s).toString(), u"Second"_s);
    EXPECT_EQ(WorkbookCell(perSheet, u"Sheet2"_s, 1, 0).toObject().value(u"v"_s).toDouble(), 7.25);
    EXPECT_EQ(Opened, QStringList{sheets});
}

} // namespace
} // namespace TK_DrawReport_Export_test
