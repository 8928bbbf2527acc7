// The report element in a frame of the group tests on a page of 2100 × 2970: its registration,
// the paging of grids built in the test (spacer lines of known heights, page breaks, repeated
// captions, the page limit), the page shown on a graphic page, the placeholders and problems,
// the line under the mouse on a layer table, the drawing of a page into an export group and
// onto a 96-dpi image, and the content the document reads.
#include "reports/TK_DrawReport.h"

#include "core/collections/TStringList.h"
#include "core/legacy/KL3_ElementKinds.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexKept.h"
#include "db/project/PJ_TC.h"
#include "graphics/document/KolvexReportElement.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_Graphic_Convert.h"
#include "graphics/document/TK_ReportColParams.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "measurements/TK_MeasurementDescription.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/QueriesObjectStart.h"
#include "reports/ReportsClassIDs.h"
#include "reports/ReportsStart.h"
#include "reports/TK_Report.h"
#include "reports/TK_ReportDataSource.h"
#include "reports/TK_ReportParams.h"
#include "reports/grid/ReportsGridStart.h"
#include "reports/grid/TK_GraphicDrawReport.h"
#include "reports/grid/TK_KReportCell.h"
#include "reports/grid/TK_KReportCells.h"
#include "reports/grid/TK_KReportHeader.h"
#include "reports/grid/TK_KReportLine.h"
#include "reports/grid/TK_KReportLines.h"
#include "reports/grid/TK_ReportCol.h"
#include "reports/grid/TK_ReportCols.h"
#include "reports/grid/TK_ReportLayout.h"
#include "reports/kinds/ReportsKindsStart.h"
#include "tests/graphics/document/GraphicGroup_fixture.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"
#include "tests/graphics/primitives/ExportLines_fixture.h"

#include "graphics/document/TK_KLLink.h"
#include "graphics/document/TK_LinkMap.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "reports/grid/TK_KReportColumnDefault.h"
#include "reports/grid/TK_KReportColumnDefaults.h"
#include "reports/grid/TK_ReportFooter.h"
#include "reports/grid/TK_ReportFooterLine.h"
#include "reports/grid/TK_ReportFooterLines.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtPrintSupport/QPrinter>
#include <QtSvg/QSvgGenerator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_DrawReport_test {
namespace {

// Each test starts with one report in a frame, without heading and without grid. The usual order
// is Fill, then Calculate, then a look at the page ranges, the export or an image; changes to
// columns or layout that move anything need another Calculate.
class DrawReportTest : public GraphicGroupFixture {
protected:
    void RegisterClasses() override
    {
        GraphicGroupFixture::RegisterClasses();
        RegisterQueriesObjectClasses();
        RegisterMeasurementsModelClasses();
        RegisterReportsGridClasses();
        RegisterReportsKindsClasses();
        RegisterReportsClasses();
    }
    void SetUp() override
    {
        GraphicGroupFixture::SetUp();
        Frame = AddFrame(*Document->Objects(), KLOT_SObjectFrame, 0, 0, 2000, 2900);
        Report = ObjectAs<TKClass_DrawReport>(
            Frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawReport>()));
        Report->Basic()->SetLayer(1);
        // Left 100, top 200, height 1000: the expected positions below start from these, for
        // example a page with 300 of lines ends at 200 + 300 = 500. The width of 800 does not
        // last, as the layout sets it from the columns.
        Report->SetElementRectangle(QRect(100, 200, 800, 1000));
        // With the heading off, the full height of 1000 is left for lines, which keeps the page
        // sums simple.
        Definition()->ReportHeader()->SetDrawHeader(false);
        // The side margins enter the expected text positions: the left text of a cell starting at
        // 100 is exported at 100 + 10 - 2 = 108, the right text of a cell ending at 800 at 800 -
        // 10 + 2 = 792.
        Definition()->ReportLayout()->SetLeftMargin(10);
        Definition()->ReportLayout()->SetRightMargin(10);
        Definition()->ReportLayout()->SetTopMargin(10);
        Definition()->ReportLayout()->SetBottomMargin(10);
    }
    TKClass_Report* Definition() const { return Report->Report(); }
    // Report columns of the widths and a grid of the lines over them; a line is a spacer of the
    // height, a page break ("^"), a repeated caption ("!text") or text cells separated by "|".
    void Fill(const QStringList& Lines, const QList<quint16>& Widths = {200, 200})
    {
        TKClass_ReportCols* columns = Definition()->ReportCols();
        // Columns that exist are reused and missing ones added, so Fill can be called again on the
        // same report. Columns beyond the given widths are left as they are.
        for (qsizetype i = 0; i < Widths.size(); ++i)
            (i < columns->Count() ? columns->Col(i) : columns->AddCol())->ColParams()->SetColWide(Widths[i]);
        // The widths have to be prepared before the grid takes its column defaults from the
        // columns; otherwise it would be laid out with the earlier ones.
        Definition()->PrepareColWide();
        TKOwned<TKClass_GraphicDrawReport> grid = TK_Kolvex::CreateRoot<TKClass_GraphicDrawReport>();
        // The grid is created as a root of its own, so its link to the report is set by hand
        // before it is filled.
        grid->ParentKolvex = Report;
        grid->RefreshColumnDefaults(columns);
        grid->RefreshHeader(Definition()->ReportHeader());
        for (const QString& spec : Lines) {
            if (spec == u"^"_s) {
                grid->Lines()->AddNewPageCommand();
                continue;
            }
            TKClass_KReportCells* cells = grid->Lines()->AddLine()->Cells();
            bool number = false;
            // The conversion succeeds only if the whole entry is an integer: "300" becomes a
            // spacer, while "3|Clay" and "1.5|Sand" stay text. A line with nothing but an integer
            // as its text can therefore not be made here.
            const qint32 height = spec.toInt(&number);
            if (number) {
                TKClass_KReportCell* cell = cells->AddCell();
                cell->SetCellType(rpct_EmptyLine);
                // A spacer cell carries its height as its text, from where the layout reads it.
                cell->SetCellText(QString::number(height));
                continue;
            }
            const bool caption = spec.startsWith(u'!');
            for (const QString& text : (caption ? spec.mid(1) : spec).split(u'|')) {
                TKClass_KReportCell* cell = cells->AddCell();
                cell->SetCellText(text);
                if (caption) {
                    // The flag and the repeat mark go on every cell of the caption line, not just
                    // on the first.
                    cell->LaborCellFlag = krcf_ReportLaborDynCaptionFixed;
                    cell->RepeatDynCaption = true;
                }
            }
        }
        // The report takes over the grid and the previous one is replaced, so pointers to lines or
        // cells from before a Fill must not be used afterwards.
        Report->SetGraphicDrawReport(std::move(grid));
    }
    void Calculate()
    {
        // The layout needs a device context to measure with, though nothing is drawn; a reference
        // context serves where there is no output device.
        TKolvexReferenceDC context;
        Report->CalcDraw(context.DC());
    }
    QList<std::pair<qint32, qint32>> Ranges() const
    {
        QList<std::pair<qint32, qint32>> ranges;
        // Both ends are indexes of grid lines and both are included: {0, 2} is a page of three
        // lines.
        for (const TPagePictRange& range : Report->FlexPages.PagePictures)
            ranges.append({range.BeginPic, range.EndPic});
        return ranges;
    }
    static TKL_DrawOptions Options(TKL_DestType Destination, bool NoData = false)
    {
        TKL_DrawOptions options;
        // The defaults are filled in first, as they would overwrite the two fields set after them.
        InitDrawOptions(1, options);
        options.OutDest = Destination;
        options.NoDataScreen = NoData;
        return options;
    }
    QStringList Exported()
    {
        TKOwned<TKClass_GrfExpGroup> root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
        // Without a device context the drawing goes into the export group. The group is new for
        // each call, so repeated exports within a test do not add up.
        Report->DrawToDevice(nullptr, root.get(), Options(KLDT_DXF), TWO_System::CreatePage(2100, 2970));
        return ExportLines(*root);
    }
    // The texts of the export with their positions.
    QStringList ExportedTexts()
    {
        QStringList texts;
        for (const QString& line : Exported()) {
            // A text entry reads "T", the text, then x. Callers take the parts between spaces, so
            // the texts used with them must be single words.
            if (line.trimmed().startsWith(u"T "_s))
                texts << line.trimmed();
        }
        return texts;
    }
    void SetPage(qint32 Page) { Report->GetGraphicPage()->ActiveGraphPage = Page; }

    TKClass_TestFrame* Frame = nullptr;
    TKClass_DrawReport* Report = nullptr;
};

TEST_F(DrawReportTest, TheElementIsRegisteredWithItsKind)
{
    EXPECT_EQ(GetKolvexClass(DrawReportClassID), TK_KolvexClass::Of<TKClass_DrawReport>());
    EXPECT_TRUE(HasOldElementConversion(KLOT_ELTable));
    EXPECT_EQ(Report->Basic()->Ident(), KLOT_ELTable);
    EXPECT_EQ(Report->UserClassName(), u"Report"_s);
    EXPECT_EQ(Report->GetObjName(), u"Report"_s);
    // A name given to the element replaces the user class name, while the object name stays
    // "Report".
    Report->Basic()->SetElementName(u"Layers"_s);
    EXPECT_EQ(Report->UserClassName(), u"Layers"_s);
    EXPECT_EQ(Report->GetObjName(), u"Report"_s);
    EXPECT_EQ(Report->ClassImageIndex(), 71);
    EXPECT_EQ(Report->HelpClassID(), 741);
    EXPECT_EQ(Report->ReportParams()->HelpClassID(), 753);
    EXPECT_EQ(Definition()->ReportDataSource()->HelpClassID(), 758);
    EXPECT_EQ(KolvexReportElementOf(Report), static_cast<IKolvexReportElement*>(Report));
    // Before any layout the report already counts one page, yet it may not be drawn.
    EXPECT_EQ(Report->GetPageC(), 1);
    EXPECT_FALSE(Report->CanDrawReport());
}

// Spacer lines of known heights on pages 1000 high without heading.
TEST_F(DrawReportTest, LinesAreLaidOutOverPages)
{
    // Three lines of 300 take 900 and a fourth would need 1200, so seven lines give 3 + 3 + 1. The
    // first row fills its page exactly, 300 + 300 + 400 = 1000, and still needs no second one.
    const struct {
        const char* Name;
        QStringList Lines;
        QList<std::pair<qint32, qint32>> Ranges;
        QList<qint32> Heights;   // of the lines after the layout; empty: not checked
    } rows[] = {
        {"one page", {u"300"_s, u"300"_s, u"400"_s}, {{0, 2}}, {300, 300, 400}},
        {"three per page", {u"300"_s, u"300"_s, u"300"_s, u"300"_s, u"300"_s, u"300"_s, u"300"_s},
         {{0, 2}, {3, 5}, {6, 6}}, {}},
        {"a line higher than the page is cut and stands alone", {u"300"_s, u"1500"_s, u"300"_s},
         {{0, 0}, {1, 1}, {2, 2}}, {300, 1000, 300}},
        {"a page break", {u"300"_s, u"^"_s, u"300"_s}, {{0, 0}, {1, 2}}, {}},
        {"a page break as the last line starts no page", {u"300"_s, u"^"_s}, {{0, 1}}, {}},
    };
    // The same report runs through all rows, so each layout must also drop the page ranges of the
    // row before.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        Fill(row.Lines);
        Calculate();
        EXPECT_TRUE(Report->CalcOK);
        EXPECT_EQ(Report->CalcError, 0);
        EXPECT_EQ(Ranges(), row.Ranges);
        EXPECT_EQ(Report->GetPageC(), row.Ranges.size());
        // Rows with an empty list of heights skip this loop. A height is read after the layout
        // because the layout may shorten it, as with 1500 to 1000.
        for (qsizetype i = 0; i < row.Heights.size(); ++i)
            EXPECT_EQ(Report->GraphicDrawReport()->Lines()->Line(i)->GraphicLineHeight, row.Heights[i]) << i;
        EXPECT_EQ(Report->Basic()->XWide(), 50) << "spacer lines have no width: the narrowest element";
    }
}

TEST_F(DrawReportTest, MoreThanAThousandPagesStopTheLayout)
{
    // Each line fills a page of 1000, so 1005 lines would need 1005 pages, five more than the
    // layout allows.
    Fill(QStringList(1005, u"1000"_s));
    Calculate();
    // The thousand finished pages stay in the list although the layout counts as failed, so the
    // page count alone does not tell whether the report can be drawn; CalcOK and CalcError do.
    EXPECT_EQ(Report->FlexPages.PagePictures.size(), 1000);
    EXPECT_EQ(Report->GetPageC(), 1000);
    EXPECT_EQ(Report->CalcError, TKClass_DrawReport::ErrorTooManyPages);
    EXPECT_FALSE(Report->CalcOK);
    EXPECT_FALSE(Report->CanDrawReport());
    EXPECT_TRUE(Exported().isEmpty()) << "nothing is drawn";

    TPJO_Database database{ADO_DataBase, u"MyDB"_s};
    // Without a database the report would name that problem instead of the failed layout. The
    // database is a local variable, so the frame must let go of it before the test ends.
    Frame->Database = &database;
    TKL_ProblemInfo problem;
    Report->GetProblemInfo(problem);
    EXPECT_EQ(problem.TheProblem, 1191);
    EXPECT_EQ(problem.TheLoesung, 1576);
    Frame->Database = nullptr;
}

TEST_F(DrawReportTest, ARepeatedCaptionOpensEveryFollowingPage)
{
    QStringList lines{u"!Depth|Layer"_s};
    // The caption and three spacers of 300 fit on a page, a fourth spacer does not. Nine spacers
    // so need three pages, and the ten lines grow by two copies to twelve.
    lines << QStringList(9, u"300"_s);
    Fill(lines);
    // The second pass lays out a grid that already holds copies. They must not be added again, or
    // the count would rise from 12 to 14 and the page ranges would shift.
    for (const int pass : {1, 2}) {
        SCOPED_TRACE(pass);
        Calculate();
        ASSERT_TRUE(Report->CalcOK);
        ASSERT_EQ(Report->GetPageC(), 3);
        const TKClass_KReportLines* grid = Report->GraphicDrawReport()->Lines();
        EXPECT_EQ(grid->Count(), 12) << "two copies, never more";
        QList<qint32> copies;
        for (qsizetype i = 0; i < grid->Count(); ++i) {
            if (grid->Line(i)->InsertedDynCaption)
                copies << qint32(i);
        }
        EXPECT_EQ(copies, (QList<qint32>{4, 8}));
        EXPECT_EQ(Ranges(), (QList<std::pair<qint32, qint32>>{{0, 3}, {4, 7}, {8, 11}}));
        EXPECT_EQ(grid->Line(4)->Cells()->Cell(1)->CellText(), u"Layer"_s);
        EXPECT_FALSE(grid->Line(0)->InsertedDynCaption);
    }
}

TEST_F(DrawReportTest, ThePageShownOnAGraphicPage)
{
    Fill({u"300"_s});
    Calculate();
    qint32 page = 0;
    // The second argument returns the report page that belongs to the graphic page; the result
    // says whether there is one.
    EXPECT_TRUE(Report->CheckDrawReportOnPage(1, page));
    EXPECT_EQ(page, 1);
    EXPECT_FALSE(Report->CheckDrawReportOnPage(5, page));
    EXPECT_EQ(Report->GetPagePictEnd(5), 200) << "the top for a page not drawn";
    Definition()->ReportLayout()->SetSinglePageContinue(true);
    EXPECT_TRUE(Report->CheckDrawReportOnPage(5, page));
    EXPECT_EQ(page, 1);
    // Graphic page 5 now shows report page 1, so its end is the top plus the one line: 200 + 300 =
    // 500.
    EXPECT_EQ(Report->GetPagePictEnd(5), 500);
    SetPage(5);
    EXPECT_FALSE(Exported().isEmpty()) << "page 5 shows report page 1";
    // The option is read when drawing: no new layout is made here, and page 5 is empty at once.
    Definition()->ReportLayout()->SetSinglePageContinue(false);
    EXPECT_TRUE(Exported().isEmpty());

    Fill({u"600"_s, u"600"_s});
    Calculate();
    EXPECT_FALSE(Report->CheckDrawReportOnPage(5, page)) << "only a single page continues";
    // Two lines of 600 do not fit on 1000, so page 2 holds one of them and ends at 200 + 600 =
    // 800.
    EXPECT_EQ(Report->GetPagePictEnd(2), 800);
}

// The placeholder frame around the element, only when the draw options ask for it.
TEST_F(DrawReportTest, PlaceholdersAndProblems)
{
    TPJO_Database database{ADO_DataBase, u"MyDB"_s};
    // The colours are written as alpha, red, green, blue: blue for the missing database, red for
    // the failed layout, magenta for a report without lines. The two magenta rows differ only in
    // their problem numbers and in the plug-in's text.
    const struct {
        const char* Name;
        bool Database;
        bool Grid;
        bool Plugin;
        quint32 Colour;
        quint16 Problem;
        quint16 Solution;
    } rows[] = {
        {"no project database", false, false, false, 0xFF0000FF, 1184, 3253},
        {"the layout failed", true, true, false, 0xFFFF0000, 1191, 1576},
        {"no lines", true, false, false, 0xFFFF00FF, 2719, 0},
        {"a plug-in without lines", true, false, true, 0xFFFF00FF, 1, 3549},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // The fixture is rebuilt by hand for every row, because the report type, the plug-in error
        // and the grid would carry over. Frame and Report are new objects afterwards, so the row's
        // settings must come after this.
        TearDown();
        SetUp();
        Frame->Database = row.Database ? &database : nullptr;
        if (row.Plugin) {
            Definition()->SetReportType(grfrp_plugin);
            Report->LastPluginError = u"module missing"_s;
        }
        if (row.Grid) {
            Fill(QStringList(1005, u"1000"_s));
        }
        Calculate();
        for (const bool asked : {true, false}) {
            // The page has the size of the image, 1000 by 1300, so a unit is a pixel and the
            // element's rectangle can be compared directly.
            const QImage image = DrawImage_fixture::Drawn(1000, 1300, [&](TKolvexDC& dc) {
                Report->DrawToDevice(&dc, nullptr, Options(KLDT_Screen, asked), TWO_System::CreatePage(1000, 1300));
            });
            if (!asked) {
                // If the options do not ask for placeholders, a report with a problem leaves the
                // output blank; the problem then shows through GetProblemInfo alone.
                EXPECT_TRUE(DrawImage_fixture::InkBounds(image).isEmpty());
                continue;
            }
            // The frame includes both its edges, so it covers one pixel more than the element's
            // size: 1001 rows for a height of 1000.
            EXPECT_EQ(DrawImage_fixture::InkBounds(image), QRect(100, 200, Report->Basic()->XWide() + 1, 1001));
            EXPECT_GT(DrawImage_fixture::CountPixels(image, row.Colour), 0);
        }
        TKL_ProblemInfo problem;
        Report->GetProblemInfo(problem);
        EXPECT_EQ(problem.TheProblem, row.Problem);
        EXPECT_EQ(problem.TheLoesung, row.Solution);
        if (row.Plugin) {
            EXPECT_EQ(problem.TheProblemStr, u"module missing"_s);
        }
        Frame->Database = nullptr;
    }
}

TEST_F(DrawReportTest, TheLineUnderTheMouseOnALayerTable)
{
    Frame->FrameObject = Loaded(NewFrameObject(u"100"_s, u"0"_s));
    Definition()->ReportDataSource()->SetDataSource(u"LAYERS"_s);
    // The first two lines take 800 and the third would reach 1100, so it opens page 2, which then
    // holds 300 + 200 + 400 = 900.
    Fill({u"400"_s, u"400"_s, u"300"_s, u"200"_s, u"400"_s});
    Calculate();
    ASSERT_EQ(Ranges(), (QList<std::pair<qint32, qint32>>{{0, 1}, {2, 4}}));
    // Line numbers start at 1 and run on over the pages: the first line of page 2 is number 3. The
    // band is measured on the shown page, so this line lies from 200 to 500 and the next from 500
    // to 700. Page 2 ends at 200 + 900 = 1100, so y = 1150 is inside the element but on no line.
    // The bands are 50 wide because spacers give the narrowest element.
    const struct {
        qint32 Page;
        QPoint Point;
        qint32 Line;
        TKRect Band;
    } rows[] = {
        {1, {120, 250}, 1, {100, 200, 150, 600}},
        {1, {120, 700}, 2, {100, 600, 150, 1000}},
        {2, {120, 250}, 3, {100, 200, 150, 500}},
        {2, {120, 550}, 4, {100, 500, 150, 700}},
        {2, {120, 1150}, -1, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Point.y());
        SetPage(row.Page);
        TKL_RightInfo info;
        Report->GetRightInfo(Report->GetGraphicPage(), row.Point, info);
        EXPECT_EQ(info.RightDParam, u"LAYERS"_s);
        EXPECT_EQ(info.RightIParam, row.Line);
        if (row.Line > 0) {
            EXPECT_EQ(info.RightRect, row.Band);
        }
    }
    // Another table type: the descriptor, no line.
    Definition()->ReportDataSource()->SetDataSource(u"GD_MAIN"_s);
    SetPage(1);
    TKL_RightInfo info;
    Report->GetRightInfo(Report->GetGraphicPage(), QPoint(120, 250), info);
    EXPECT_EQ(info.RightIParam, -1);
}

// One page into an export group: the texts by alignment (the centred text centred in its cell),
// a column marked empty taking no room, and the grid lines.
TEST_F(DrawReportTest, APageIsDrawnCellByCell)
{
    // From the left edge at 100 the widths 200, 300 and 200 put the cell borders at 300 and 600
    // and the right edge at 800.
    Fill({u"A|B|C"_s, u"D|E|F"_s}, {200, 300, 200});
    TKClass_ReportCols* columns = Definition()->ReportCols();
    // The alignments are set on the report's columns after the grid was filled; the following
    // Calculate brings them into the drawing.
    columns->Col(1)->ColParams()->SetHorAlign(1);
    columns->Col(2)->ColParams()->SetHorAlign(2);
    Calculate();
    const QStringList all = ExportedTexts();
    ASSERT_EQ(all.size(), 6) << all.join(u'/').toStdString();
    const auto x = [](const QString& entry) { return entry.section(u' ', 2, 2).toInt(); };
    // Reference points (the export writes them 2 units inside the text box): left at the left
    // margin, centred in the middle of the cell between its margins, right at the right margin.
    QList<qint32> xs;
    for (const QString& entry : all)
        xs << x(entry);
    // Left 100 + 10 - 2 = 108, centre of 300 to 600 = 450, right 800 - 10 + 2 = 792, the same for
    // both lines.
    EXPECT_EQ(xs, (QList<qint32>{108, 450, 792, 108, 450, 792}));
    // Vertical lines after the first two cells only; a horizontal line below the first line only.
    QStringList vertical;
    qint32 horizontal = 0;
    for (const QString& entry : Exported()) {
        const QStringList parts = entry.trimmed().split(u' ');
        // A line entry has six parts with the two points in parts 2 to 5; equal x values make it
        // vertical. The x values 100 and 800 are left out because the outer boundary lies there.
        if (parts.size() == 6 && parts[0] == u"O"_s && parts[2] == parts[4] && parts[2] != u"100"_s && parts[2] != u"800"_s)
            vertical << parts[2];
        if (parts.size() == 6 && parts[0] == u"O"_s && parts[3] == parts[5] && parts[2] != u"100"_s)
            ++horizontal;
    }
    // Two borders for each of the two text lines; a border is drawn cell by cell and not in one
    // stroke over the page.
    EXPECT_EQ(vertical, (QStringList{u"300"_s, u"600"_s, u"300"_s, u"600"_s}));
    EXPECT_EQ(horizontal, 3) << "below the three cells of the first line";

    // The middle column marked empty: it takes no room and C moves left by its width.
    columns->Col(1)->ColParams()->IsEmptyColumn = true;
    Calculate();
    // The width of 300 drops out: 200 + 200 = 400. The right edge moves to 500, and the
    // right-aligned text to 500 - 10 + 2 = 492.
    EXPECT_EQ(Report->Basic()->XWide(), 400);
    QStringList texts;
    xs.clear();
    for (const QString& entry : ExportedTexts()) {
        texts << entry.section(u' ', 1, 1);
        xs << x(entry);
    }
    EXPECT_EQ(texts, (QStringList{u"A"_s, u"C"_s, u"D"_s, u"F"_s}));
    EXPECT_EQ(xs, (QList<qint32>{108, 492, 108, 492}));
}

// The heading row: the titles over their columns, on page 1 only without RepeatHeader, a column
// marked empty taking no room; with HeaderWithoutData the heading alone without a grid.
TEST_F(DrawReportTest, TheHeadingRow)
{
    Definition()->ReportHeader()->SetDrawHeader(true);
    Definition()->ReportHeader()->SetRepeatHeader(false);
    TKClass_ReportCols* columns = Definition()->ReportCols();
    // Two lines of 600 need two pages with or without a heading, so the page count does not depend
    // on the heading's height.
    Fill({u"600"_s, u"600"_s}, {200, 300, 200});
    columns->Col(0)->ColParams()->SetColumnTitle(u"Depth"_s);
    columns->Col(1)->ColParams()->SetColumnTitle(u"Soil"_s);
    columns->Col(2)->ColParams()->SetColumnTitle(u"Note"_s);
    // The grid works with heading data taken over from the report, so titles or options changed
    // after Fill must be refreshed into it before the layout.
    Report->GraphicDrawReport()->RefreshHeader(Definition()->ReportHeader());
    Calculate();
    ASSERT_EQ(Report->GetPageC(), 2);
    const auto titles = [this] {
        QStringList result;
        for (const QString& entry : ExportedTexts())
            result << entry.section(u' ', 1, 2);
        return result;
    };
    // Each title starts 8 to the right of its column's edge: the edges 100, 300 and 600 give 108,
    // 308 and 608.
    EXPECT_EQ(titles(), (QStringList{u"Depth 108"_s, u"Soil 308"_s, u"Note 608"_s}));
    SetPage(2);
    EXPECT_TRUE(titles().isEmpty()) << "not repeated";
    // A heading that is not repeated must not keep room on page 2 either, or the lines there would
    // start too low.
    EXPECT_EQ(Report->PageHeaderHeight(2), 0);
    Definition()->ReportHeader()->SetRepeatHeader(true);
    Report->GraphicDrawReport()->RefreshHeader(Definition()->ReportHeader());
    // Repeating the heading takes height from page 2, so the pages are laid out again and not just
    // redrawn.
    Calculate();
    EXPECT_EQ(titles().size(), 3) << "repeated on page 2";
    SetPage(1);
    columns->Col(1)->ColParams()->IsEmptyColumn = true;
    Calculate();
    // Without the middle column's 300 the third title moves from 608 to 308.
    EXPECT_EQ(titles(), (QStringList{u"Depth 108"_s, u"Note 308"_s}));

    // No grid, heading wanted without data: as wide as the columns, the heading only.
    columns->Col(1)->ColParams()->IsEmptyColumn = false;
    // An empty pointer removes the grid. The width then comes from the report's columns, 200 + 300
    // + 200 = 700, so the heading looks the same as with data.
    Report->SetGraphicDrawReport({});
    Definition()->ReportHeader()->SetHeaderWithoutData(true);
    Calculate();
    EXPECT_EQ(Report->Basic()->XWide(), 700);
    EXPECT_EQ(titles(), (QStringList{u"Depth 108"_s, u"Soil 308"_s, u"Note 608"_s}));
}

TEST_F(DrawReportTest, TheDocumentReadsColumnsSourceAndContent)
{
    IKolvexReportElement* element = KolvexReportElementOf(Report);
    TStringList macros;
    macros.Add(u"$DEPTH$"_s);
    macros.Add(u"$SOIL$"_s);
    // The report already has a column; defining the columns from two macros must end with exactly
    // two, in the order of the list.
    element->DATA_DefineCols(macros);
    ASSERT_EQ(Definition()->ReportCols()->Count(), 2);
    EXPECT_EQ(Definition()->ReportCols()->Col(1)->TextMacro(), u"$SOIL$"_s);
    element->SetReportDataSourceDescriptor(u"LAYERS"_s);
    EXPECT_EQ(Definition()->ReportDataSource()->DataSource(), u"LAYERS"_s);
    EXPECT_TRUE(element->ReportContentRows().isEmpty());
    Fill({u"1.5|Sand"_s, u"3|Clay"_s});
    // The rows come from the grid's cell texts, so no layout is needed before they are read.
    EXPECT_EQ(element->ReportContentRows(),
              (QList<QStringList>{{u"1.5"_s, u"Sand"_s}, {u"3"_s, u"Clay"_s}}));
    // Cells are joined by commas and lines by CR LF, with no line break after the last line.
    EXPECT_EQ(Report->PORTAL_RenderText(), u"1.5,Sand\r\n3,Clay"_s);
}

TEST_F(DrawReportTest, TheElementThroughTheStream)
{
    Definition()->ReportDataSource()->SetDataSource(u"LAYERS"_s);
    // A new report already has a first column, so it can be set without adding one.
    Definition()->ReportCols()->Col(0)->TextParams()->SetText(u"$DEPTH$"_s);
    // The grid is there on purpose when the record is written: the copy must come back without it.
    Fill({u"300"_s});
    const QByteArray record = Record(*Report);
    TKOwned<TK_Kolvex> loaded = FromRecord(record, nullptr, false);
    auto* copy = ObjectAs<TKClass_DrawReport>(loaded.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Basic()->Ident(), KLOT_ELTable);
    EXPECT_EQ(copy->Report()->DataSourceDescriptor(), u"LAYERS"_s);
    EXPECT_EQ(copy->GraphicDrawReport(), nullptr) << "the grid is never stored";
    // The first two bytes are left out of the comparison; all that follows must be equal.
    EXPECT_EQ(Record(*copy).mid(2), record.mid(2));
}

// A document written while the element was kept (a build without its class) loads into the real
// class and is written back with the same bytes, and the kept form of the real element's record
// is the record itself.
TEST_F(DrawReportTest, AKeptReportElementLoadsIntoItsClassAndSavesTheSameBytes)
{
    // Values are changed in the element's basics, the data source, the columns and the layout, so
    // that a part lost on the way would change the bytes or fail a check below.
    Report->Basic()->SetElementName(u"Layers"_s);
    Definition()->ReportDataSource()->SetDataSource(u"LAYERS"_s);
    Definition()->ReportDataSource()->SetRemoveDuplicateLines(true);
    Definition()->ReportCols()->Col(0)->TextParams()->SetText(u"$SOIL$"_s);
    Definition()->ReportCols()->AddCol()->ColParams()->SetColWide(345);
    Definition()->ReportLayout()->SetLeftMargin(17);
    const QByteArray written = Record(*Report);

    // The last argument chooses the form: true loads the record as a kept element, false, as
    // further down, into the real class.
    TKOwned<TK_Kolvex> kept = FromRecord(written, nullptr, true);
    ASSERT_NE(ObjectAs<TK_KolvexKept>(kept.get()), nullptr);
    // The kept element has to answer with the class ID it is streamed under, or its record could
    // not be loaded into the real class later.
    EXPECT_EQ(kept->StreamClassID(), 250);
    const QByteArray keptBytes = Record(*kept);
    EXPECT_EQ(keptBytes, written) << "the kept element writes back what it read";

    TKOwned<TK_Kolvex> loaded = FromRecord(keptBytes, nullptr, false);
    auto* element = ObjectAs<TKClass_DrawReport>(loaded.get());
    ASSERT_NE(element, nullptr) << "the record of a kept element loads into the real class";
    EXPECT_EQ(element->Basic()->ElementName(), u"Layers"_s);
    EXPECT_EQ(element->Report()->ReportCols()->Count(), 2);
    EXPECT_EQ(element->Report()->ReportCols()->Col(1)->ColParams()->ColWide(), 345);
    EXPECT_EQ(element->Report()->ReportLayout()->LeftMargin(), 17);
    EXPECT_TRUE(element->Report()->ReportDataSource()->RemoveDuplicateLines());
    // The comparison covers the whole record, so the way through the kept form and back may not
    // change a single byte.
    EXPECT_EQ(Record(*element), keptBytes) << "saved back byte for byte";
}

TEST_F(DrawReportTest, CellsWithARequestMakeTheLinkMap)
{
    Fill({u"A|B|C"_s, u"D|E|F"_s}, {200, 300, 200});
    const auto link = [this](qsizetype Line, qsizetype Cell, const QString& Params) {
        // GetCell takes the cell first and the line second, the other way round from this helper.
        TKClass_KReportCell* cell = Report->GraphicDrawReport()->GetCell(Cell, Line);
        TKClass_KLLinkParams* params = cell->KLLinkParamsNeeded();
        params->SetURLParams(Params);
        params->SetKolvexServiceAction(u"object"_s);
        params->ClientJumpPageNumber = 3;
    };
    link(0, 2, u"id=7"_s);
    link(1, 0, u"id=8"_s);
    // This cell has an action and a page but empty URL parameters, and it must not appear in the
    // map: both expected lists hold two items for three links.
    link(1, 1, QString());
    Calculate();
    const auto items = [this] {
        TKOwned<TKClass_LinkMapItems> map = TK_Kolvex::CreateRoot<TKClass_LinkMapItems>();
        Report->PORTAL_GetLinkMap(TWO_System::CreatePage(2100, 2970), *map);
        QStringList result;
        // The loop ends at the first index for which the map gives no item.
        for (qsizetype i = 0; map->Item(i); ++i) {
            const TKClass_LinkMapItem* item = map->Item(i);
            const TKClass_PolyPoints* points = item->PolyPoints();
            // The result is the parameters, the hint, the action, the first corner and the page to
            // jump to. A missing point shows as -1 and does not stop the test. The hint is the
            // cell's own text.
            result << u"%1 %2 %3 %4,%5 %6"_s.arg(item->URLParams(), item->HintText(), item->KolvexServiceAction())
                          .arg(points->PointAt(0) ? points->PointAt(0)->X() : -1)
                          .arg(points->PointAt(0) ? points->PointAt(0)->Y() : -1)
                          .arg(item->ClientJumpPageNumber());
        }
        return result;
    };
    // The height of a text line depends on the font, so it is read from the layout. The second
    // line then starts at 200 plus this height.
    const qint32 line = Report->GraphicDrawReport()->Lines()->Line(0)->GraphicLineHeight;
    // C starts after the first two columns at 100 + 200 + 300 = 600 and, once the middle one is
    // marked empty, at 300.
    EXPECT_EQ(items(), (QStringList{u"id=7 C object 600,200 3"_s, u"id=8 D object 100,%1 3"_s.arg(200 + line)}));
    // The middle column marked empty: C moves left by its width.
    Definition()->ReportCols()->Col(1)->ColParams()->IsEmptyColumn = true;
    Calculate();
    EXPECT_EQ(items(), (QStringList{u"id=7 C object 300,200 3"_s, u"id=8 D object 100,%1 3"_s.arg(200 + line)}));
}

// Edits below a footer line compute the grid again; other edits keep it and refresh its
// column defaults from the report's columns.
TEST_F(DrawReportTest, EditsRefreshOrRecomputeTheGrid)
{
    Fill({u"A|B"_s});
    Calculate();
    Definition()->ReportCols()->Col(1)->ColParams()->SetColWide(350);
    Definition()->PrepareColWide();
    // The changed object is the heading's font, which is not below a footer line: the grid stays
    // and takes over the new width of 350 from the columns.
    Report->PropertyChangeRedraw(Definition()->ReportHeader()->Font());
    ASSERT_NE(Report->GraphicDrawReport(), nullptr);
    EXPECT_EQ(Report->GraphicDrawReport()->ColumnDefaults()->ColumnDefault(1)->ColParams()->ColWideDynamic, 350);

    TKClass_ReportFooterLine* footerLine = Definition()->ReportBottomFooter()->FooterLines()->AddLine();
    // A footer line can change what the grid contains, so refreshing is not enough: the old grid
    // is dropped and asked for again.
    Report->PropertyChangeRedraw(footerLine);
    EXPECT_EQ(Report->GraphicDrawReport(), nullptr) << "computed again: no kind route delivers a grid yet";
}

// The centred text of a cell lies in the middle of the cell (not half its width to the right).
TEST_F(DrawReportTest, CentredTextIsCentredOnTheImage)
{
    Fill({u"WWWW|x"_s}, {400, 200});
    Definition()->ReportCols()->Col(0)->ColParams()->SetHorAlign(1);
    // The second column is taken out and the line styles are set to 0, so that the ink on the
    // image is that of the centred text alone and its bounds can be measured.
    Definition()->ReportCols()->Col(1)->ColParams()->IsEmptyColumn = true;
    TKClass_ReportLayout* layout = Definition()->ReportLayout();
    layout->Boundaries()->SetStyle(0);
    layout->HorLines()->SetStyle(0);
    layout->VerLines()->SetStyle(0);
    Calculate();
    const QImage image = DrawImage_fixture::Drawn(1000, 1300, [&](TKolvexDC& dc) {
        Report->DrawToDevice(&dc, nullptr, Options(KLDT_Screen), TWO_System::CreatePage(1000, 1300));
    });
    const QRect ink = DrawImage_fixture::InkBounds(image);
    ASSERT_FALSE(ink.isEmpty());
    // The width also gives the next check its force: a text moved by half its width would be off
    // by more than 10, far outside the tolerance of 3.
    EXPECT_GT(ink.width(), 20);
    const double centre = (ink.left() + ink.right()) / 2.0;
    // The middle of the cell is (100 + 500) / 2 = 300. The tolerance leaves room for rounding and
    // for the blank edges of the letters.
    EXPECT_NEAR(centre, 300, 3) << "the cell runs from 100 to 500";
    EXPECT_GE(ink.top(), 200);
}

// The same page printed into a PDF and written as SVG: one page of the printer's size, and an
// SVG of the page's size with the texts in it.
TEST_F(DrawReportTest, APageIntoPdfAndSvg)
{
    Fill({u"Sand|1.5"_s, u"Clay|3"_s});
    Calculate();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(u"report.pdf"_s);
    {
        // The block ends the drawing context and then the printer before the file is opened,
        // because the PDF is complete only after that.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // The drawing area is the whole sheet and not the part inside the printer's margins, so
        // the page of 2100 by 2970 maps onto all of the A4 paper.
        printer.setFullPage(true);
        const QRect device = printer.pageLayout().fullRectPixels(printer.resolution());
        TKolvexDC dc(&printer);
        // World y = 2970 goes to the device's bottom and 0 to its top, so y grows downwards on
        // paper as it does on the screen.
        const TWO_System world = TWO_System::Create(0, 2970, 2100, 0, device.left(), device.bottom(), device.right(),
                                                    device.top(), false, FitType::UnFit);
        Report->DrawToDevice(&dc, nullptr, Options(KLDT_Printer), world);
    }
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // The character after "/Page" is part of each pattern, since "/Type /Pages", the entry for the
    // page tree, would otherwise be counted too.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page/") +
                  bytes.count("/Type /Page "),
              1);
    // A4 is 595 points wide; the check stops there and leaves the exact height open.
    EXPECT_TRUE(bytes.contains("/MediaBox [0 0 595")) << "A4";

    QByteArray svg;
    {
        // As with the printer, the block closes the context and the generator before the bytes are
        // read. The buffer is declared first, so it outlives the generator that writes to it.
        QBuffer buffer(&svg);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(QSize(2100, 2970));
        // The view box has the same size as the page, so a unit of the report is a unit of the
        // SVG.
        generator.setViewBox(QRect(0, 0, 2100, 2970));
        TKolvexDC dc(&generator);
        Report->DrawToDevice(&dc, nullptr, Options(KLDT_Screen), TWO_System::CreatePage(2100, 2970));
    }
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 2100 2970\""));
    // The words can be found because the texts are written as text and not as outlines.
    EXPECT_TRUE(svg.contains("Sand"));
    EXPECT_TRUE(svg.contains("Clay"));
}

} // namespace
} // namespace TK_DrawReport_test
