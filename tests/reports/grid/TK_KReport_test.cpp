// The report grid: its shape, the clean-up of lines and columns in the order the data source
// asks for it, and the joining of grids.
#include "reports/grid/TK_KReport.h"

#include "graphics/document/TK_ReportColParams.h"
#include "reports/grid/TK_GraphicCellDesign.h"
#include "reports/grid/TK_KReportCell.h"
#include "reports/grid/TK_KReportCells.h"
#include "reports/grid/TK_KReportColumn.h"
#include "reports/grid/TK_KReportColumns.h"
#include "reports/grid/TK_ReportCol.h"
#include "tests/reports/grid/ReportsGrid_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_KReport_test {
namespace {

class KReportTest : public ReportsGridFixture {};

// The values are given by position: visible, blank repeated entries, also take away the lines
// between them, remove the column when empty. Those left out keep the defaults of TTestColumn, so
// kPlain is a visible column with no option set.
constexpr TTestColumn kPlain {};
constexpr TTestColumn kHidden {false};
constexpr TTestColumn kNoRepeats {true, true};
constexpr TTestColumn kNoRepeatsNoLines {true, true, true};

TEST_F(KReportTest, ShapeAndCellAccess)
{
    TKClass_KReport* empty = Grid({});
    EXPECT_EQ(empty->LineCount(), 0);
    EXPECT_TRUE(empty->IsSimpleGrid());
    EXPECT_EQ(empty->GetCell(0, 0), nullptr);
    empty->CheckRemoveLines(Cols({kPlain}), true, true, 0);
    EXPECT_EQ(empty->ColumnCount(), 0);

    // The second column is one cell short. The line count is 2 all the same, but the grid no
    // longer counts as simple, which matters because DeleteEmptyLines leaves grids with uneven
    // columns alone.
    TKClass_KReport* grid = Grid({{u"a"_s, u"b"_s}, {u"1"_s}});
    EXPECT_EQ(grid->LineCount(), 2);
    EXPECT_FALSE(grid->IsSimpleGrid());
    EXPECT_EQ(grid->GetCellText(1, 0), u"1"_s);
    // Column past the end, the missing cell of the short column, row past the end, and negative
    // indices: all give null and an empty text.
    for (const auto& [col, row] : {std::pair{2, 0}, {1, 1}, {0, 2}, {-1, 0}, {0, -1}}) {
        EXPECT_EQ(grid->GetCell(col, row), nullptr) << col << ", " << row;
        EXPECT_EQ(grid->GetCellText(col, row), QString()) << col << ", " << row;
    }
}

// Each case: the grid, the report columns' options, the clean-up and what remains.
TEST_F(KReportTest, CleanUpOfLines)
{
    enum TCall { DeleteEmpty, RemoveLines };
    struct TCase {
        const char* Name;
        QList<QStringList> Columns;
        QList<TTestColumn> Options;
        TCall Call;
        // Neighbouring lines are compared over the visible columns, before repeated entries are
        // blanked: x|1, x|1, x|2 first loses its second line, then the second x is blanked,
        // leaving x|1 and |2. Blanked first, the second line would read |1, differ from the first
        // and stay.
        bool Duplicates;
        // Empty lines are looked for before the duplicates and again after the blanking. With
        // check column 1, the lines a|1, b|blank, a|1 lose the middle one, which makes the outer
        // two neighbours and leaves one. In a|x, b|x the second x is blanked as a repeat, so the
        // second line is empty from column 1 on and goes too.
        bool Empty;
        qint32 Column;   // start column of DeleteEmptyLines, EmptyCheckCol of CheckRemoveLines
        QStringList Remaining;
        // One digit per remaining line, the cell type. For x, x, x, y with the lines taken away
        // the result is 1100: the first two rows have a repeat below them and lose their lower
        // line, the third is followed by y and keeps it.
        QStringList Types;   // per grid column; none: not checked
    };
    // The texts are given column by column, and a leading ^, = or _ chooses a cell type. A start
    // column outside the grid makes DeleteEmptyLines do nothing, while CheckRemoveLines with check
    // column 5 still drops lines that are blank in all visible columns.
    const QList<TCase> cases = {
        {"three equal neighbours leave the first", {{u"a"_s, u"a"_s, u"a"_s}, {u"1"_s, u"1"_s, u"1"_s}},
         {kPlain, kPlain}, RemoveLines, true, false, 0, {u"a|1"_s}, {}},
        {"only neighbours are compared", {{u"A"_s, u"B"_s, u"A"_s}}, {kPlain}, RemoveLines, true, false, 0,
         {u"A"_s, u"B"_s, u"A"_s}, {}},
        {"the key is made of the visible columns", {{u"a"_s, u"a"_s}, {u"h1"_s, u"h2"_s}}, {kPlain, kHidden},
         RemoveLines, true, false, 0, {u"a|h1"_s}, {}},
        {"the cells are compared one by one", {{u"ab"_s, u"a"_s}, {u"c"_s, u"bc"_s}}, {kPlain, kPlain},
         RemoveLines, true, false, 0, {u"ab|c"_s, u"a|bc"_s}, {}},
        {"repeated entries and their lines below", {{u"x"_s, u"x"_s, u"x"_s, u"y"_s}, {u"1"_s, u"2"_s, u"3"_s, u"4"_s}},
         {kNoRepeatsNoLines, kPlain}, RemoveLines, false, false, 0, {u"x|1"_s, u"|2"_s, u"|3"_s, u"y|4"_s},
         {u"1100"_s, u"0000"_s}},
        {"repeated entries keep their lines without the option", {{u"x"_s, u"x"_s}, {u"1"_s, u"2"_s}},
         {kNoRepeats, kPlain}, RemoveLines, false, false, 0, {u"x|1"_s, u"|2"_s}, {u"00"_s, u"00"_s}},
        {"a line below goes from a bottom-only cell, other types stay",
         {{u"_x"_s, u"=x"_s, u"x"_s}, {u"1"_s, u"2"_s, u"3"_s}}, {kNoRepeatsNoLines, kPlain}, RemoveLines, false,
         false, 0, {u"x|1"_s, u"|2"_s, u"|3"_s}, {u"360"_s, u"000"_s}},
        {"duplicate lines go before repeated entries are blanked",
         {{u"x"_s, u"x"_s, u"x"_s}, {u"1"_s, u"1"_s, u"2"_s}}, {kNoRepeats, kPlain}, RemoveLines, true, false, 0,
         {u"x|1"_s, u"|2"_s}, {}},
        {"empty lines from the check column go before duplicates",
         {{u"a"_s, u"b"_s, u"a"_s}, {u"1"_s, u" "_s, u"1"_s}}, {kPlain, kPlain}, RemoveLines, true, true, 1,
         {u"a|1"_s}, {}},
        {"blanked entries empty a line for the last pass", {{u"a"_s, u"b"_s}, {u"x"_s, u"x"_s}},
         {kPlain, kNoRepeats}, RemoveLines, false, true, 1, {u"a|x"_s}, {}},
        {"blank lines always go", {{u"a"_s, u" \t"_s, u"b"_s}, {u"1"_s, u""_s, u"2"_s}}, {kPlain, kPlain},
         RemoveLines, false, false, 0, {u"a|1"_s, u"b|2"_s}, {}},
        {"a text only in a hidden column is empty", {{u""_s, u"a"_s}, {u"h"_s, u"b"_s}}, {kPlain, kHidden},
         RemoveLines, false, false, 0, {u"a|b"_s}, {}},
        {"a page break from the start column on is never empty", {{u""_s, u""_s}, {u"^"_s, u""_s}},
         {kPlain, kHidden}, DeleteEmpty, false, false, 1, {u"|"_s}, {u"0"_s, u"7"_s}},
        {"a page break or text line in the first column is never empty", {{u"^"_s, u"="_s, u"a"_s}, {u""_s, u""_s, u""_s}},
         {kPlain, kPlain}, DeleteEmpty, false, false, 1, {u"|"_s, u"|"_s}, {u"76"_s, u"00"_s}},
        {"the cells before the start column are not looked at", {{u"a"_s, u"b"_s}, {u""_s, u"2"_s}}, {kPlain, kPlain},
         DeleteEmpty, false, false, 1, {u"b|2"_s}, {}},
        {"a start column beyond the last deletes nothing", {{u""_s}, {u""_s}}, {kPlain, kPlain}, DeleteEmpty, false,
         false, 2, {u"|"_s}, {}},
        {"a negative start column deletes nothing", {{u""_s}}, {kPlain}, DeleteEmpty, false, false, -1, {u""_s}, {}},
        {"a grid with columns of different lengths is left alone", {{u""_s, u""_s}, {u""_s}}, {kPlain, kPlain},
         DeleteEmpty, false, false, 0, {u"|"_s, u"|"_s}, {}},
        {"an empty-check column beyond the last still removes the lines blank everywhere",
         {{u"a"_s, u""_s}, {u"1"_s, u""_s}}, {kPlain, kPlain}, RemoveLines, false, true, 5, {u"a|1"_s}, {}},
    };
    for (const TCase& c : cases) {
        // The clean-up changes the grid in place, so each case gets a fresh grid and fresh
        // options.
        TKClass_KReport* grid = Grid(c.Columns);
        TKClass_ReportCols* cols = Cols(c.Options);
        if (c.Call == DeleteEmpty)
            grid->DeleteEmptyLines(cols, c.Column);
        else
            grid->CheckRemoveLines(cols, c.Duplicates, c.Empty, c.Column);
        EXPECT_EQ(Lines(*grid), c.Remaining) << c.Name;
        for (qsizetype i = 0; i < c.Types.size(); ++i)
            EXPECT_EQ(Types(*grid, i), c.Types[i]) << c.Name << ", column " << i;
    }
}

TEST_F(KReportTest, CheckRemoveColumnsFlagsEmptyColumns)
{
    struct TCase {
        const char* Name;
        QStringList Cells;   // none: the grid lacks the column
        TTestColumn Options;
        // A hidden column is flagged even when its cells hold text; a visible one needs the
        // remove-empty option and nothing but white space in its cells. The text " 0 " is content
        // and keeps the column.
        bool Empty;
    };
    const TTestColumn removeEmpty {true, false, false, true};
    const TTestColumn hiddenRemoveEmpty {false, false, false, true};
    const QList<TCase> cases = {
        {"a hidden column", {u"a"_s}, kHidden, true},
        {"a hidden column that removes empty columns", {u"a"_s}, hiddenRemoveEmpty, true},
        {"a visible column keeps its blank cells", {u" "_s}, kPlain, false},
        {"only blank cells", {u" "_s, u""_s, u"\r\n"_s}, removeEmpty, true},
        {"a 0 among blanks", {u" "_s, u" 0 "_s}, removeEmpty, false},
        {"no cells", {}, removeEmpty, true},
    };
    for (const TCase& c : cases) {
        TKClass_KReport* grid = Grid({{u"x"_s}, c.Cells});
        TKClass_ReportCols* cols = Cols({kPlain, c.Options});
        // Preset to the opposite of the expected answer: the call has to write the flag in both
        // directions, so a value left over from before cannot pass for a result.
        cols->Col(1)->ColParams()->IsEmptyColumn = !c.Empty;
        grid->CheckRemoveColumns(cols);
        EXPECT_EQ(cols->Col(1)->ColParams()->IsEmptyColumn, c.Empty) << c.Name;
        EXPECT_FALSE(cols->Col(0)->ColParams()->IsEmptyColumn) << c.Name;
    }
    // A report column beyond the grid: its cells are missing, so they count as empty.
    TKClass_KReport* grid = Grid({{u"x"_s}});
    TKClass_ReportCols* cols = Cols({kPlain, removeEmpty});
    grid->CheckRemoveColumns(cols);
    EXPECT_TRUE(cols->Col(1)->ColParams()->IsEmptyColumn);
}

TEST_F(KReportTest, AddReportAndNewPage)
{
    TKClass_KReport* grid = Grid({{u"a"_s}, {u"1"_s}});
    TKClass_KReport* other = Grid({{u"b"_s, u"c"_s}, {u"2"_s, u"3"_s}});
    other->GetCell(0, 1)->CellDesignNeeded()->SetCellWide(123);
    other->GetCell(1, 0)->HasTrueLink = true;

    // The grid has two columns and this one has a single column, so nothing may be added, not even
    // in part; null is ignored likewise.
    grid->AddReport(Grid({{u"z"_s}}));
    grid->AddReport(nullptr);
    EXPECT_EQ(Lines(*grid), QStringList{u"a|1"_s}) << "another number of columns adds nothing";

    grid->AddReport(other);
    grid->AddNewPage();
    // Appending the grid to itself must work on the four lines present at the start, giving eight.
    // A loop that read the growing line count would never reach its end.
    grid->AddReport(grid);
    EXPECT_EQ(Lines(*grid), (QStringList{u"a|1"_s, u"b|2"_s, u"c|3"_s, u"|"_s, u"a|1"_s, u"b|2"_s, u"c|3"_s, u"|"_s}));
    // The new page puts type 7 into the first column and type 5 into the second, and both come
    // back in the appended half.
    EXPECT_EQ(Types(*grid, 0), u"00070007"_s);
    EXPECT_EQ(Types(*grid, 1), u"00050005"_s);
    ASSERT_NE(grid->GetCell(0, 2)->CellDesign(), nullptr);
    EXPECT_EQ(grid->GetCell(0, 2)->CellDesign()->CellWide(), 123);
    EXPECT_NE(grid->GetCell(0, 2), other->GetCell(0, 1)) << "a copy";
    EXPECT_TRUE(grid->GetCell(1, 1)->HasTrueLink);
    EXPECT_EQ(grid->GetCell(0, 1)->CellDesign(), nullptr);
}

// The cells of the other grid move over, the same objects with their designs and run-time
// fields; the other keeps its columns without cells.
TEST_F(KReportTest, TakeReportMovesTheCells)
{
    TKClass_KReport* grid = Grid({{u"a"_s}, {u"1"_s}});
    TKClass_KReport* other = Grid({{u"b"_s, u"c"_s}, {u"2"_s, u"3"_s}});
    other->GetCell(0, 1)->CellDesignNeeded()->SetCellWide(123);
    other->GetCell(1, 0)->HasTrueLink = true;
    // Remembered before the call so that identity can be compared afterwards; the cell changes
    // owner and is not destroyed, which keeps the pointer valid.
    const TKClass_KReportCell* moved = other->GetCell(0, 1);

    grid->TakeReport(*Grid({{u"z"_s}}));
    // Unlike AddReport, which doubles the grid when given itself, taking from itself must leave
    // the lines as they are.
    grid->TakeReport(*grid);
    EXPECT_EQ(Lines(*grid), QStringList{u"a|1"_s}) << "another number of columns, or the grid itself: nothing";

    grid->TakeReport(*other);
    EXPECT_EQ(Lines(*grid), (QStringList{u"a|1"_s, u"b|2"_s, u"c|3"_s}));
    EXPECT_EQ(grid->GetCell(0, 2), moved) << "the same cell";
    EXPECT_EQ(grid->GetCell(0, 2)->CellDesign()->CellWide(), 123);
    EXPECT_TRUE(grid->GetCell(1, 1)->HasTrueLink);
    EXPECT_EQ(other->ColumnCount(), 2);
    EXPECT_EQ(other->LineCount(), 0);
}

} // namespace
} // namespace TK_KReport_test
