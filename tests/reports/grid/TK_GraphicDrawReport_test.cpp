// The drawn report grid: making it from a report grid, the widths and heights measured on the
// reference device, the heading, header and footer lines with their statistics, row numbers and
// the content as text lines and table records; and the footer classes.
#include "reports/grid/TK_GraphicDrawReport.h"

#include "core/collections/TStringList.h"
#include "core/util/FormatSettings.h"
#include "core/util/SummaryStatistics.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_ReportColParams.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "reports/grid/TK_GraphicCellDesign.h"
#include "reports/grid/TK_KReportCell.h"
#include "reports/grid/TK_KReportCells.h"
#include "reports/grid/TK_KReportColumnDefault.h"
#include "reports/grid/TK_KReportColumnDefaults.h"
#include "reports/grid/TK_KReportHeader.h"
#include "reports/grid/TK_KReportLine.h"
#include "reports/grid/TK_KReportLines.h"
#include "reports/grid/TK_ReportCol.h"
#include "reports/grid/TK_ReportFooter.h"
#include "reports/grid/TK_ReportFooterLine.h"
#include "reports/grid/TK_ReportFooterLines.h"
#include "reports/grid/TK_ReportLayout.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/reports/grid/ReportsGrid_fixture.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TK_GraphicDrawReport_test {
namespace {

// Gives each test an empty drawn report, a text object to measure with, and helpers that fill the
// report, add footer lines and read the result back as strings. World and Reference supply the
// page and the device for the size calculations. Report and Measure are plain pointers to objects
// obtained from Make, and this class does not delete them.
class GraphicDrawReportTest : public ReportsGridFixture {
protected:
    void SetUp() override
    {
        ReportsGridFixture::SetUp();
        Report = Make<TKClass_GraphicDrawReport>();
        Measure = Make<TKClass_DrawText>();
        // Done once here, because the size tests pass Measure on without preparing it themselves.
        Measure->PrepareSimpleText(Report, 1, nullptr);
    }

    // Report columns with these widths, used in footers; ColWideDynamic is the width.
    TKClass_ReportCols* ColsOfWidths(const QList<quint16>& Widths)
    {
        // One default TTestColumn per width: visible, with none of the removal options set.
        TKClass_ReportCols* cols = Cols(QList<TTestColumn>(Widths.size()));
        for (qsizetype i = 0; i < Widths.size(); ++i) {
            cols->Col(i)->ColParams()->SetColWide(Widths[i]);
            // Both widths get the same value, so expected widths can be read from Widths whichever
            // of the two a calculation uses.
            cols->Col(i)->ColParams()->ColWideDynamic = Widths[i];
        }
        return cols;
    }
    // The drawn grid of the columns (cells as in Grid) over report columns of 200 each.
    TKClass_ReportCols* Generate(const QList<QStringList>& Columns)
    {
        TKClass_ReportCols* cols = ColsOfWidths(QList<quint16>(Columns.size(), 200));
        Report->GenerateFromKReport(Grid(Columns), cols, Make<TKClass_KReportHeader>());
        // Handed back so that a test can change column parameters later. Widths and headings
        // follow such a change after RefreshColumnDefaults; AddFooter is given the columns
        // directly.
        return cols;
    }
    // Every drawn line as its cell texts joined by "|", footer lines marked "F:".
    QStringList DrawnLines() const
    {
        QStringList result;
        const TKClass_KReportLines* lines = Report->Lines();
        for (qsizetype n = 0; n < lines->Count(); ++n) {
            QStringList texts;
            // Goes by the cells of the line itself, since a footer line with a joined label has
            // fewer cells than the report has columns.
            for (qsizetype i = 0; i < lines->Line(n)->Cells()->Count(); ++i)
                texts << lines->Line(n)->Cells()->Cell(i)->CellText();
            result << (lines->Line(n)->IsFooterLine ? u"F:"_s : QString()) + texts.join(u'|');
        }
        return result;
    }
    // Appends, so the order of the calls is the order of the lines in the footer. Returning the
    // line lets a caller set further options in the same statement.
    static TKClass_ReportFooterLine* AddLine(TKClass_ReportFooter& footer, TRepFooterLineType type,
                                             const QString& name = QString(), quint8 decimals = 2)
    {
        TKClass_ReportFooterLine* line = footer.FooterLines()->AddLine();
        line->SetFooterLineType(type);
        line->SetFooterLineName(name);
        line->SetDecimals(decimals);
        return line;
    }
    qint32 HeightOf(qsizetype line, TKolvexDC& dc)
    {
        // Calculates the line anew on each call, which also updates the width and marks that tests
        // read from the line afterwards. The line has to exist, because CalculateSizeOfLine
        // returns null for an index past the end.
        return Report->CalculateSizeOfLine(line, *Measure, World, dc, kMargins)->GraphicLineHeight;
    }

    // Top and bottom add 15 + 15 = 30 to the height of a text line; tests take them off again to
    // compare bare text heights.
    static constexpr QMargins kMargins {20, 15, 20, 15};
    const TWO_System World = TWO_System::CreatePage(2100, 2970);
    TKolvexReferenceDC Reference;
    TKClass_GraphicDrawReport* Report = nullptr;
    TKClass_DrawText* Measure = nullptr;
};

TEST_F(GraphicDrawReportTest, MakingTheLinesFromAReportGrid)
{
    TKClass_ReportCols* cols = ColsOfWidths({100, 300, 200});
    // Keeps the third column out of the span of text lines: the caption is 100 + 300 = 400 wide
    // now and 600 once the flag is cleared further down.
    cols->Col(2)->ColParams()->IsEmptyColumn = true;
    // Only cells of the type rpct_Null are dropped, whatever their text: "~x" goes although it
    // carries "x", while the page break "^" stays and makes the third line with an empty text.
    TKClass_KReport* grid = Grid({{u"a"_s, u"=caption"_s, u"^"_s}, {u"~"_s, u"~"_s, u"~"_s}, {u"~x"_s, u"~"_s, u"~"_s}});
    grid->GetCell(0, 0)->CellDesignNeeded()->SetCellWide(77);
    auto* header = Make<TKClass_KReportHeader>();
    header->SetRepeatHeader(false);
    Report->GenerateFromKReport(grid, cols, header);
    EXPECT_EQ(DrawnLines(), (QStringList{u"a"_s, u"caption"_s, u""_s})) << "placeholders are dropped";
    EXPECT_EQ(Report->GetCell(0, 0)->CellDesign()->CellWide(), 77) << "with their designs";
    EXPECT_EQ(Report->GetCell(0, 1)->CellDesign()->CellWide(), 400) << "a text line spans the non-empty columns";
    EXPECT_FALSE(Report->Header()->RepeatHeader()) << "a copy of the heading options";
    ASSERT_EQ(Report->ColumnDefaults()->Count(), 3);
    EXPECT_EQ(Report->GetColumnDefault(1)->ColParams()->ColWide(), 300);
    EXPECT_TRUE(Report->GetColumnDefault(2)->ColParams()->IsEmptyColumn);
    EXPECT_EQ(Report->GetColumnDefault(3), nullptr);
    EXPECT_EQ(Report->GetCell(1, 0), nullptr);
    EXPECT_EQ(Report->GetCellText(0, 9), QString());

    // The column defaults follow the report columns when refreshed, text lines their width.
    cols->Col(2)->ColParams()->IsEmptyColumn = false;
    cols->Col(1)->ColParams()->SetCellTextFormat(2);
    Report->RefreshColumnDefaults(cols);
    EXPECT_EQ(Report->GetCell(0, 1)->CellDesign()->CellWide(), 600);
    EXPECT_EQ(Report->GetCellFormat(1), 2);
    // A column past the defaults reads as format 0, so the result alone does not tell it from an
    // existing column with that format.
    EXPECT_EQ(Report->GetCellFormat(7), 0);
}

TEST_F(GraphicDrawReportTest, CellWidths)
{
    ColsOfWidths({120});
    // Two column defaults, 120 and 250, so index 2 is the first one without a default.
    Report->RefreshColumnDefaults(ColsOfWidths({120, 250}));
    auto* cell = Make<TKClass_KReportCell>();
    struct TCase {
        const char* Name;
        qsizetype Index;
        qint32 CellWide;   // -1: no design
        bool Footer;
        qint32 Width;
    };
    // A design's width wins if it is not 0, and otherwise the column's width applies. Footer cells
    // ignore their design's width, so the 500 has no effect in the last two cases. Where there is
    // no column default either, as for the indexes 2 and 5, the width is 400.
    const TCase cases[] = {
        {"the column's dynamic width", 1, -1, false, 250},
        {"beyond the column defaults", 2, -1, false, 400},
        {"a design without width", 0, 0, false, 120},
        {"a design's width", 0, 500, false, 500},
        {"a footer cell follows its column", 0, 500, true, 120},
        {"a footer cell beyond the defaults", 5, 500, true, 400},
    };
    for (const TCase& c : cases) {
        // The cell is shared by all cases; without this, the design of an earlier case would
        // remain and -1 would no longer mean a cell without one.
        cell->FreeObject(TKClass_KReportCell::ObjCellDesign);
        if (c.CellWide >= 0) {
            cell->CellDesignNeeded()->SetCellWide(quint16(c.CellWide));
            // The footer mark sits in the design, so Footer has an effect only in cases with a
            // CellWide of 0 or more.
            cell->CellDesign()->IsFooterCell = c.Footer;
        }
        EXPECT_EQ(Report->GetCellWide(c.Index, cell), c.Width) << c.Name;
    }
}

TEST_F(GraphicDrawReportTest, LineSizes)
{
    // Each line stands for one case: 0 a short text, 1 a text to be wrapped, 2 and 3 spacers with
    // and without a valid number, 4 a page break, 5 a line that loses its cells, 6 a long text in
    // the flagged column.
    TKClass_ReportCols* cols = Generate({{u"Sand"_s, u"Sand Sand Sand Sand"_s, u"35"_s, u"x5"_s, u"^"_s, u""_s, u"Silt"_s},
                                         {u"1"_s, u""_s, u""_s, u""_s, u""_s, u""_s, u"hidden wide text"_s}});
    // Grid has no marker for spacers, so their type is set after the lines are made.
    Report->GetCell(0, 2)->SetCellType(rpct_EmptyLine);
    Report->GetCell(0, 3)->SetCellType(rpct_EmptyLine);
    cols->Col(1)->ColParams()->IsEmptyColumn = true;
    Report->RefreshColumnDefaults(cols);
    Report->Lines()->Line(5)->Cells()->FreeAll();

    // The yardstick for the checks below: one row of text plus the margins. The call also sets the
    // GraphicLineWidth that is read next.
    const qint32 single = HeightOf(0, Reference.DC());
    EXPECT_GT(single, kMargins.top() + kMargins.bottom());
    EXPECT_EQ(Report->Lines()->Line(0)->GraphicLineWidth, 200) << "the flagged column takes no width";
    // Four words wrapped in the cell width, one per line (the width of "Sand Sand" is larger).
    Report->GetCell(0, 1)->CellDesignNeeded()->SetCellWide(140);
    const qint32 wrapped = HeightOf(1, Reference.DC());
    const qint32 lineHeight = single - kMargins.top() - kMargins.bottom();
    // Margins count once for the line and not for each wrapped row, so they come off before the
    // comparison. If single were 70, a row would be 40 and the wrapped line about 4 * 40 + 30 =
    // 190. The tolerance covers rounding to whole units.
    EXPECT_NEAR(wrapped - kMargins.top() - kMargins.bottom(), 4 * lineHeight, 4);
    // The number is the full height; with margins added it would be 65.
    EXPECT_EQ(HeightOf(2, Reference.DC()), 35) << "a spacer is as high as its number";
    EXPECT_EQ(HeightOf(3, Reference.DC()), 0) << "a spacer text that is no number";
    EXPECT_EQ(HeightOf(4, Reference.DC()), 0);
    EXPECT_TRUE(Report->Lines()->Line(4)->IsNewPageLine);
    EXPECT_EQ(HeightOf(5, Reference.DC()), 0) << "a line without cells";
    EXPECT_EQ(Report->Lines()->Line(5)->GraphicLineWidth, 0);
    EXPECT_EQ(HeightOf(6, Reference.DC()), single) << "the text of a flagged column is not measured";
    // The lines run from 0 to 6, so 7 is the first missing index. HeightOf would dereference the
    // null result, hence the direct call.
    EXPECT_EQ(Report->CalculateSizeOfLine(7, *Measure, World, Reference.DC(), kMargins), nullptr);

    // The same line measured through a device of another scale factor: equal heights.
    QImage hiDpi(10, 10, QImage::Format_ARGB32);
    // 7559 dots per metre are about 192 dpi, twice the common 96, which goes with the device pixel
    // ratio of 2. The heights are compared without a tolerance, so even a difference of one unit
    // through this device fails.
    hiDpi.setDotsPerMeterX(7559);
    hiDpi.setDotsPerMeterY(7559);
    hiDpi.setDevicePixelRatio(2);
    TKolvexDC scaled(&hiDpi);
    EXPECT_EQ(HeightOf(1, scaled), wrapped);
    EXPECT_EQ(HeightOf(0, scaled), single);

    // A dynamic caption line takes its marks from its first cell.
    TKClass_KReportCell* caption = Report->GetCell(0, 0);
    caption->LaborCellFlag = krcf_ReportLaborDynCaptionFixed;
    caption->RepeatDynCaption = true;
    // The marks were put on the cell after the line was made, and measuring is the step that
    // carries them over to the line. The height itself is not needed.
    HeightOf(0, Reference.DC());
    EXPECT_TRUE(Report->Lines()->Line(0)->IsDynCaption);
    EXPECT_TRUE(Report->Lines()->Line(0)->IsRepeatDynCaption);
}

TEST_F(GraphicDrawReportTest, HeadingHeights)
{
    TKClass_ReportCols* cols = ColsOfWidths({300, 300});
    auto* header = Make<TKClass_KReportHeader>();
    Report->GenerateFromKReport(Grid({{u"a"_s}, {u"b"_s}}), cols, header);
    // Recalculates both heights from the heading options and column defaults that Report holds at
    // that moment, so a change to header or cols counts only after the matching refresh call. The
    // second height belongs to the repeated heading and is 0 when the heading is not repeated.
    const auto heights = [this] {
        Report->CalculateHeaderHeight(*Measure, World, Reference.DC(), kMargins);
        return std::pair{Report->HeaderHeight1, Report->HeaderHeight2};
    };
    // Taken before the first measurement, so the later comparison covers the plain titles as well
    // as the rich text.
    const QFont before = Reference.DC().Font();

    // All titles empty: the height of "T".
    const auto [letter, letterRepeated] = heights();
    EXPECT_GT(letter, kMargins.top() + kMargins.bottom());
    EXPECT_EQ(letterRepeated, letter);
    cols->Col(0)->ColParams()->SetColumnTitle(u"T"_s);
    Report->RefreshColumnDefaults(cols);
    EXPECT_EQ(heights().first, letter);

    // The tallest title counts, not that of a column flagged empty.
    cols->Col(1)->ColParams()->SetColumnTitle(u"Depth\r\n(m)"_s);
    Report->RefreshColumnDefaults(cols);
    const qint32 twoLines = heights().first;
    // CR LF counts as one break and gives two rows, again with the margins added only once.
    EXPECT_NEAR(twoLines - kMargins.top() - kMargins.bottom(), 2 * (letter - kMargins.top() - kMargins.bottom()), 3);
    cols->Col(1)->ColParams()->IsEmptyColumn = true;
    Report->RefreshColumnDefaults(cols);
    EXPECT_EQ(heights().first, letter);

    // A rich-text title is measured as such; the switch is off again afterwards.
    cols->Col(1)->ColParams()->IsEmptyColumn = false;
    cols->Col(1)->ColParams()->SetUseRTFColumnTitle(true);
    // Three paragraphs against the two rows of the plain title, which is still set: a greater
    // height shows that the rich text was the one measured.
    cols->Col(1)->ColParams()->SetColumnTitleRTF(u"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Depth\\par below\\par (m)}"_s);
    Report->RefreshColumnDefaults(cols);
    EXPECT_GT(heights().first, twoLines);
    EXPECT_FALSE(Measure->TextParams()->AsRTF());
    EXPECT_EQ(Reference.DC().Font(), before) << "the font is released";

    header->SetRepeatHeader(false);
    // Report works with its own copy of the heading options, so changing header alone would leave
    // the heights as they were.
    Report->RefreshHeader(header);
    EXPECT_EQ(heights().second, 0);
    header->SetDrawHeader(false);
    Report->RefreshHeader(header);
    EXPECT_EQ(heights(), (std::pair{0, 0}));
}

TEST_F(GraphicDrawReportTest, FootersByGroup)
{
    struct TCase {
        const char* Name;
        bool Group;
        qint16 Column;
        bool AsFooter;
        QStringList Lines;
    };
    // Column 0 reads A, blank, A, B beside the values 1 to 4. A blank cell belongs to the group
    // above it, so A has the sum 1 + 2 + 3 = 6 over three values and B has 4 over one. With no
    // usable group column all lines form one group, with 10 over four values. AsFooter decides
    // whether the lines go below or above their group.
    const QList<TCase> cases = {
        {"groups continue over blank cells", true, 0, true,
         {u"A|1"_s, u"|2"_s, u"A|3"_s, u"F:S|6"_s, u"F:N|3"_s, u"B|4"_s, u"F:S|4"_s, u"F:N|1"_s}},
        {"headers stand above their groups", true, 0, false,
         {u"F:S|6"_s, u"F:N|3"_s, u"A|1"_s, u"|2"_s, u"A|3"_s, u"F:S|4"_s, u"F:N|1"_s, u"B|4"_s}},
        {"a group column of -1 gives one footer", true, -1, true,
         {u"A|1"_s, u"|2"_s, u"A|3"_s, u"B|4"_s, u"F:S|10"_s, u"F:N|4"_s}},
        {"a group column beyond the last gives one footer", true, 2, true,
         {u"A|1"_s, u"|2"_s, u"A|3"_s, u"B|4"_s, u"F:S|10"_s, u"F:N|4"_s}},
        {"without grouping", false, 0, false, {u"F:S|10"_s, u"F:N|4"_s, u"A|1"_s, u"|2"_s, u"A|3"_s, u"B|4"_s}},
    };
    for (const TCase& c : cases) {
        // Report is shared by all cases, so the lines of the previous one have to go first.
        Report->Lines()->FreeAll();
        TKClass_ReportCols* cols = Generate({{u"A"_s, u""_s, u"A"_s, u"B"_s}, {u"1"_s, u"2"_s, u"3"_s, u"4"_s}});
        auto* footer = Make<TKClass_ReportFooter>();
        footer->SetGroupRecords(c.Group);
        footer->SetGroupColumn(c.Column);
        AddLine(*footer, trfoolt_sum, u"S"_s, 0);
        AddLine(*footer, trfoolt_count, u"N"_s);
        Report->AddFooter(footer, cols, c.AsFooter);
        EXPECT_EQ(DrawnLines(), c.Lines) << c.Name;
        EXPECT_EQ(cols->Col(0)->SumStatisticResults, nullptr) << c.Name << ": released";
    }
}

TEST_F(GraphicDrawReportTest, StatisticLines)
{
    // The values 2, 4, "4,0", 5 and a text that is no number.
    TKClass_ReportCols* cols = Generate({{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}, {u"2"_s, u" 4 "_s, u"4,0"_s, u"5"_s, u"n.d."_s}});
    // Reference figures from the four numbers that the cells should yield: " 4 " is read despite
    // its blanks, "4,0" despite the comma, and "n.d." is left out, of the count as well.
    TSummaryStatisticResults expected;
    expected.StatisticOptions = tsumsto_alphastatistic | tsumsto_confidence_gost;
    CalcSummaryStatistics({2, 4, 4, 5}, expected);
    // Two decimals, the same as AddLine sets by default, so the texts can be compared exactly.
    const auto fixed = [](long double value) { return FloatToStrFixedLocal(double(value), 2); };
    struct TCase {
        TRepFooterLineType Type;
        double Probability;
        QString Text;
    };
    // The literals follow from 2, 4, 4, 5: the sum is 15 and the mean 15 / 4 = 3.75. The squared
    // deviations add up to 4.75, which divided by n - 1 = 3 gives the variance 1.58, and its root
    // is 1.26. The probability matters for the last three types only: 0.96 is no known level and
    // gives 0.00, while 0.9000000001 still counts as 0.90, so levels are matched with a tolerance.
    const QList<TCase> cases = {
        {trfoolt_count, 0.95, u"4"_s},        {trfoolt_min, 0.95, u"2.00"_s},
        {trfoolt_max, 0.95, u"5.00"_s},       {trfoolt_sum, 0.95, u"15.00"_s},
        {trfoolt_mean, 0.95, u"3.75"_s},      {trfoolt_median, 0.95, u"4.00"_s},
        {trfoolt_stddev, 0.95, u"1.26"_s},    {trfoolt_variance, 0.95, u"1.58"_s},
        {trfoolt_varianceCoefficient, 0.95, fixed(expected.Res_VarianceCoefficient)},
        {trfoolt_PAlpha, 0.95, fixed(expected.Res_PAlpha[talpha95])},
        {trfoolt_CoefficientYg, 0.975, fixed(expected.Res_Yg[talpha975])},
        {trfoolt_NumberX, 0.85, fixed(expected.Res_GroundX[talpha85])},
        {trfoolt_PAlpha, 0.96, u"0.00"_s},    {trfoolt_CoefficientYg, 0.96, u"0.00"_s},
        {trfoolt_NumberX, 0.96, u"0.00"_s},   {trfoolt_NumberX, 0.9000000001, fixed(expected.Res_GroundX[talpha90])},
    };
    auto* footer = Make<TKClass_ReportFooter>();
    for (const TCase& c : cases)
        AddLine(*footer, c.Type, u"L"_s)->SetProbability_Alpha(c.Probability);
    // Leaves column 0 out of the statistics; its footer cells show the name of the line.
    cols->Col(0)->ColParams()->SetUseInFooter(false);
    Report->AddFooter(footer, cols, true);
    ASSERT_EQ(Report->Lines()->Count(), 5 + cases.size());
    for (qsizetype j = 0; j < cases.size(); ++j) {
        EXPECT_EQ(Report->GetCellText(1, 5 + j), cases[j].Text) << int(cases[j].Type) << " " << cases[j].Probability;
        EXPECT_EQ(Report->GetCellText(0, 5 + j), u"L"_s) << "the label";
    }
    // Entry 9 is the trfoolt_PAlpha line at 0.95. If its reference were 0.00 too, it could not be
    // told from the result for an unknown level.
    EXPECT_NE(cases[9].Text, u"0.00"_s);
}

TEST_F(GraphicDrawReportTest, DecimalsAndSeparator)
{
    TFormatSettings german = FormatSettings();
    german.DecimalSeparator = u',';
    InstallFormatSettings(german);
    // The format settings are global. The guard resets them however the test ends, so the comma
    // does not reach later tests.
    const auto reset = qScopeGuard([] { ResetFormatSettings(); });
    // The cells use a point although the setting says comma: data cells are read that way and keep
    // their text, and only the footer texts follow the setting.
    TKClass_ReportCols* cols = Generate({{u"a"_s, u"b"_s}, {u"12.5"_s, u"3"_s}, {u"3.0"_s, u"3"_s}});
    auto* footer = Make<TKClass_ReportFooter>();
    // For the maximum and minimum, 0 decimals does not mean rounding: 12.5 appears as "12,5" and
    // 3.0 as "3". The mean does use its number of decimals, (12.5 + 3) / 2 = 7.75 giving "7,750".
    AddLine(*footer, trfoolt_max, u"Max"_s, 0);
    AddLine(*footer, trfoolt_mean, u"Mean"_s, 3);
    // The unknown level 0.96 leaves the minimum untouched, as that does not depend on a
    // probability, but turns the next line into a plain "0".
    AddLine(*footer, trfoolt_min, u"Min"_s, 0)->SetProbability_Alpha(0.96);
    AddLine(*footer, trfoolt_PAlpha, u"P"_s, 0)->SetProbability_Alpha(0.96);
    Report->AddFooter(footer, cols, true);
    EXPECT_EQ(DrawnLines(), (QStringList{u"a|12.5|3.0"_s, u"b|3|3"_s, u"F:Max|12,5|3"_s, u"F:Mean|7,750|3,000"_s,
                                         u"F:Min|3|3"_s, u"F:P|0|0"_s}));
}

TEST_F(GraphicDrawReportTest, ConfidenceAndFailedStatistics)
{
    // Eight values of 10 or 11 and one far away: the eight add up to 84, and with the 60 to 144.
    const QStringList values = {u"10"_s, u"11"_s, u"10"_s, u"11"_s, u"10"_s, u"11"_s, u"10"_s, u"11"_s, u"60"_s};
    // The third column holds 1e308 twice, a sum above the largest double, and stands for a column
    // whose statistics fail. It is also shorter than the others, which the footer has to cope
    // with.
    TKClass_ReportCols* cols = Generate({QStringList(values.size(), u"x"_s), values, {u"1e308"_s, u"1e308"_s}});
    TKClass_KReportCellDesign* mark = cols->Col(1)->CellDesigns()->AddCellDesign();
    mark->SetCellConditionType(tcd_ConfidenceCondition);
    mark->Font()->SetFontColor(0x0000FF);
    auto* footer = Make<TKClass_ReportFooter>();
    // The interval is an option of the single footer line: the count leaves the outlier out, while
    // the sum in the next line still includes it.
    AddLine(*footer, trfoolt_count, u"N"_s)->SetUseConfidenceInterval(true);
    AddLine(*footer, trfoolt_sum, u"S"_s, 0);
    Report->AddFooter(footer, cols, true);

    // Nine data lines, 0 to 8, so the footer begins at index 9.
    const qsizetype first = values.size();
    EXPECT_EQ(Report->GetCellText(1, first), u"8"_s) << "the outlier is excluded";
    EXPECT_EQ(Report->GetCellText(1, first + 1), u"144"_s) << "the plain sum";
    for (qsizetype n = 0; n < values.size(); ++n) {
        const TKClass_GraphicCellDesign* design = Report->GetCell(1, n)->CellDesign();
        EXPECT_EQ(design != nullptr, n == 8) << n << ": only the excluded value is marked";
        if (design) {
            EXPECT_EQ(design->Font()->FontColor(), 0x0000FF);
        }
    }
    // A column whose statistics failed shows empty value cells.
    EXPECT_EQ(Report->GetCellText(2, first + 1), QString());
}

// The label of a footer line takes the first CellJoin columns; every value cell stands for its
// own column, whatever its position in the line.
TEST_F(GraphicDrawReportTest, JoinedLabelsAndValueCellsUnderTheirColumns)
{
    struct TCase {
        quint8 Join;
        QString Line;
        QList<qint32> Widths;
    };
    // A join of 3 makes one label cell of 100 + 200 + 300 = 600, followed by the value of the
    // fourth column. A join of 0 leaves no room for a label, and all four columns show their sums.
    const QList<TCase> cases = {
        {0, u"F:1|2|3|4"_s, {100, 200, 300, 400}},
        {1, u"F:Sum|2|3|4"_s, {100, 200, 300, 400}},
        {3, u"F:Sum|4"_s, {600, 400}},
    };
    for (const TCase& c : cases) {
        Report->Lines()->FreeAll();
        TKClass_ReportCols* cols = ColsOfWidths({100, 200, 300, 400});
        // There is no heading in this test; GenerateFromKReport accepts null for it.
        Report->GenerateFromKReport(Grid({{u"1"_s}, {u"2"_s}, {u"3"_s}, {u"4"_s}}), cols, nullptr);
        auto* footer = Make<TKClass_ReportFooter>();
        AddLine(*footer, trfoolt_sum, u"Sum"_s, 0)->SetCellJoin(c.Join);
        Report->AddFooter(footer, cols, true);
        EXPECT_EQ(DrawnLines().last(), c.Line) << int(c.Join);
        QList<qint32> widths;
        const TKClass_KReportLine* line = Report->Lines()->Line(1);
        for (qsizetype i = 0; i < line->Cells()->Count(); ++i)
            widths << Report->GetCellWide(i, line->Cells()->Cell(i));
        EXPECT_EQ(widths, c.Widths) << int(c.Join);

        // Flag the second column empty: only what stands for it goes.
        cols->Col(1)->ColParams()->IsEmptyColumn = true;
        Report->RefreshColumnDefaults(cols);
        const TKClass_KReportCell* last = line->Cells()->Cell(line->Cells()->Count() - 1);
        // With a join of 3 the last cell is at position 1 but stands for column 3. Going by its
        // position would take it for the flagged column 1 and hide it.
        EXPECT_EQ(Report->GetCellColumn(line->Cells()->Count() - 1, last), 3) << int(c.Join);
        EXPECT_FALSE(Report->IsCellHidden(line->Cells()->Count() - 1, last)) << int(c.Join);
        Report->CalculateSizeOfLine(1, *Measure, World, Reference.DC(), kMargins);
        // The flagged column takes its 200 with it: 100 + 300 + 400 = 800. With a join of 3 it is
        // the label that shrinks, from 600 to 400.
        EXPECT_EQ(line->GraphicLineWidth, 800) << int(c.Join) << ": the flagged column is left out";
    }
}

TEST_F(GraphicDrawReportTest, TextLinesAndTheLineAboveAFooter)
{
    TKClass_ReportCols* cols = Generate({{u"a"_s, u"b"_s}, {u"1"_s, u"2"_s}});
    // Changed after the lines were made and without a refresh, so the text line's width of 200 +
    // 350 = 550 comes from the columns handed to AddFooter.
    cols->Col(1)->ColParams()->SetColWide(350);
    // Both types are set in the last data line, the one directly above the footer. AddFooter turns
    // rpct_SimpleLeft into rpct_Simple and rpct_Line into rpct_SimpleBottom.
    Report->GetCell(0, 1)->SetCellType(rpct_SimpleLeft);
    Report->GetCell(1, 1)->SetCellType(rpct_Line);
    auto* footer = Make<TKClass_ReportFooter>();
    TKClass_ReportFooterLine* text = AddLine(*footer, trfoolt_text, u"Total of $%SELECTORCONTENT:Area$"_s);
    text->Font()->SetFontBold(true);
    Report->AddFooter(footer, cols, true);
    EXPECT_EQ(DrawnLines(), (QStringList{u"a|1"_s, u"b|2"_s, u"F:Total of $%SELECTORCONTENT:Area$"_s}))
        << "no selector outside a graphic";
    const TKClass_KReportCell* cell = Report->GetCell(0, 2);
    EXPECT_EQ(cell->CellDesign()->CellWide(), 550) << "across the report";
    // A cell marked as a footer cell would take the width of its column, here 200, and the 550 of
    // its design would be ignored.
    EXPECT_FALSE(cell->CellDesign()->IsFooterCell);
    EXPECT_TRUE(cell->CellDesign()->Font()->FontBold());
    EXPECT_EQ(Report->GetCell(0, 1)->CellType(), rpct_Simple) << "the line above gets its line below back";
    EXPECT_EQ(Report->GetCell(1, 1)->CellType(), rpct_SimpleBottom);

    // A footer without lines changes nothing.
    Report->AddFooter(Make<TKClass_ReportFooter>(), cols, true);
    EXPECT_EQ(Report->Lines()->Count(), 3);
}

TEST_F(GraphicDrawReportTest, RowNumbersInDataLinesOnly)
{
    // The macro is found in upper, lower and mixed case, and each occurrence in a text is
    // replaced.
    Generate({{u"$%ROWNUMBER$."_s, u"caption $%rownumber$"_s, u"$%RowNumber$: $%ROWNUMBER$"_s, u"x"_s},
              {u"a"_s, u"b"_s, u"c"_s, u"d"_s}});
    // Caption lines keep the macro and are not counted, so the third line gets the number 2. The
    // footer line below is given the macro as well, to show that it stays there unreplaced.
    Report->Lines()->Line(1)->IsDynCaption = true;
    Report->Lines()->Line(3)->IsFooterLine = true;
    Report->GetCell(0, 3)->SetCellText(u"$%ROWNUMBER$"_s);
    Report->ParseRowCountMacro();
    EXPECT_EQ(DrawnLines(), (QStringList{u"1.|a"_s, u"caption $%rownumber$|b"_s, u"2: 2|c"_s, u"F:$%ROWNUMBER$|d"_s}));
}

TEST_F(GraphicDrawReportTest, ContentAsTextLinesAndTable)
{
    Generate({{u""_s, u"a"_s, u"x\r\ny"_s, u""_s, u" "_s}, {u"a"_s, u""_s, u"z"_s, u""_s, u""_s},
              {u"b"_s, u"b"_s, u""_s, u""_s, u""_s}});
    TStringList lines;
    Report->GetContentSeparated(lines, u';', false);
    EXPECT_EQ(lines.ToQStringList(), (QStringList{u";a;b"_s, u"a;;b"_s, u"x"_s, u"y;z;"_s, u";;"_s}))
        << "every field keeps its column; a line of empty cells gives none";
    TStringList joined;
    Report->GetContentSeparated(joined, u',', true);
    EXPECT_EQ(joined.ToQStringList(), (QStringList{u",a,b "_s, u"a,,b "_s, u"x y,z, "_s, u",, "_s}));

    TKOwned<TKClass_Table> table = TableOf({u"F1:C:20"_s, u"F2:C:20"_s, u"F3:C:20"_s}, {});
    Report->GetContentTable(*table);
    // The table gets a record for the line of empty cells too, so there are five records against
    // four report lines in the text output. Cells go to the fields by position and keep their line
    // breaks.
    ASSERT_EQ(table->GetRecordCount(), 5);
    EXPECT_EQ(table->GetRecord(2)->GetValue(0), u"x\r\ny"_s);
    EXPECT_EQ(table->GetRecord(2)->GetValue(1), u"z"_s);
    EXPECT_EQ(table->GetRecord(0)->GetValue(2), u"b"_s);

    Report->Lines()->FreeAll();
    TKOwned<TKClass_Table> empty = TableOf({u"F1:C:20"_s}, {});
    Report->GetContentTable(*empty);
    EXPECT_EQ(empty->GetRecordCount(), 0);
}

TEST_F(GraphicDrawReportTest, InsertedCaptionsAndJoinedGrids)
{
    Generate({{u"a"_s, u"b"_s, u"c"_s}});
    Report->Lines()->Line(1)->InsertedDynCaption = true;
    auto* other = Make<TKClass_KReportLines>();
    other->AddLine()->Cells()->AddCell()->SetCellText(u"d"_s);
    // The mark is set on the source line on purpose: if AddLines copied it,
    // RemoveInsertedDynCaptions would take "d" away together with "b".
    other->Line(0)->InsertedDynCaption = true;
    Report->AddLines(other);
    EXPECT_EQ(DrawnLines(), (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s}));
    EXPECT_FALSE(Report->Lines()->Line(3)->InsertedDynCaption) << "a copy is no inserted caption";
    Report->RemoveInsertedDynCaptions();
    EXPECT_EQ(DrawnLines(), (QStringList{u"a"_s, u"c"_s, u"d"_s}));
    // Removing a line does not renumber the others: "d" was added at index 3 and keeps that SortID
    // although it now stands at index 2.
    EXPECT_EQ(Report->Lines()->Line(2)->SortID, 3);
}

TEST_F(GraphicDrawReportTest, FooterClasses)
{
    auto* report = Make<TKClass_ReportLayout>();   // any owner
    // Both objects are of the same class; the identifier under which they hang on the owner
    // decides whether they present themselves as footers or headers.
    auto* bottom = Hang<TKClass_ReportFooter>(report, TKClass_ReportFooter::ReportBottomFooterIdent);
    auto* top = Hang<TKClass_ReportFooter>(report, TKClass_ReportFooter::ReportTopFooterIdent);
    EXPECT_EQ(bottom->UserClassName(), u"Footers"_s);
    EXPECT_EQ(top->UserClassName(), u"Headers"_s);
    EXPECT_EQ(bottom->ClassImageIndex(), 46);
    EXPECT_FALSE(bottom->GroupRecords());
    EXPECT_EQ(bottom->GroupColumn(), 0);

    TKClass_ReportFooterLines* lines = bottom->FooterLines();
    EXPECT_EQ(lines->UserClassName(), u"Row definition"_s);
    EXPECT_FALSE(lines->HasStatisticLines());
    TCollectionOptions options;
    lines->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass, TK_KolvexClass::Of<TKClass_ReportFooterLine>());
    EXPECT_EQ(options.HintRes, 3256);
    // The collection may be empty, which fits AddFooter adding nothing for a footer without lines.
    EXPECT_EQ(options.MinItemCount, 0);

    TKClass_ReportFooterLine* line = lines->AddLine();
    // The other tests build on these defaults: a join of 1 puts the label into the first column,
    // and 0.95 is a level the statistics know.
    EXPECT_EQ(line->FooterLineType(), trfoolt_count);
    EXPECT_EQ(line->Decimals(), 2);
    EXPECT_EQ(line->CellJoin(), 1);
    EXPECT_FALSE(line->UseConfidenceInterval());
    EXPECT_DOUBLE_EQ(line->Probability_Alpha(), 0.95);
    EXPECT_EQ(line->ClassImageIndex(), 46);
    EXPECT_EQ(line->HelpClassID(), 7193);
    EXPECT_EQ(line->Font()->HelpClassID(), 7195);
    EXPECT_TRUE(lines->HasStatisticLines());
    line->SetFooterLineName(u"Total"_s);
    EXPECT_EQ(TreeShape(*bottom), u"Footers(Row definition(1: Total(Font)))"_s);
    // Changing the type of the only line is enough to change the answer of HasStatisticLines, so
    // it follows the current types and not the number of lines. The image changes with the type
    // too.
    line->SetFooterLineType(trfoolt_text);
    EXPECT_EQ(line->ClassImageIndex(), 21);
    EXPECT_FALSE(lines->HasStatisticLines());

    // Each of these values differs from the default checked above, so a property lost on the round
    // trip would make the comparison fail.
    bottom->SetGroupRecords(true);
    bottom->SetGroupColumn(-1);
    line->SetProbability_Alpha(0.975);
    line->SetUseConfidenceInterval(true);
    EXPECT_TRUE(RoundTrip(*bottom)->Compare_ClassIdenticalWith(bottom));
}

} // namespace
} // namespace TK_GraphicDrawReport_test
