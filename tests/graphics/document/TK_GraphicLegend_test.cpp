/*
 * Checks the legend settings, the legend entries with their symbol lists, and the layout that
 * places the entries in a grid. Settings and entries are separate root objects: the legend
 * supplies spacing, symbol size and text alignment, and the layout call on the entries combines
 * them with the text sizes stored on each entry. The layout tests use the default settings that
 * the first test pins down, so a changed default shifts their expected numbers as well. Further
 * tests cover saving and loading, display names and the search for a symbol.
 */
#include "graphics/document/TK_GraphicLegend.h"

#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/document/TK_LegendItems.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TK_TextOut.h"
#include "tests/graphics/document/GraphicsDocument_fixture.h"

namespace TK_GraphicLegend_test {
namespace {

// A visual regression result (1134), so that a symbol item can be placed below one.
class TKStandIn_RegressionVisualResult : public TK_Kolvex {
    TK_DECLARE_CLASS(TKStandIn_RegressionVisualResult, TK_Kolvex)
protected:
    TKStandIn_RegressionVisualResult() = default;
};

class GraphicLegendTest : public GraphicsDocumentFixture {
protected:
    void RegisterClasses() override
    {
        // The override replaces the base method, so the base registration has to be called
        // explicitly; the extra class comes on top of it.
        GraphicsDocumentFixture::RegisterClasses();
        RegisterModelClass<TKStandIn_RegressionVisualResult>(1134);
    }
};

TEST_F(GraphicLegendTest, NewSettingsHoldTheirDefaults)
{
    const TKOwned<TKClass_GraphicLegend> legend = TK_Kolvex::CreateRoot<TKClass_GraphicLegend>();
    const TKClass_LegendOptions* options = legend->LegendOptions();
    EXPECT_EQ(options->SourceElementName(), QString());
    // The element spaces, the border spaces and the symbol size further down are the inputs to the
    // expected rectangles in the layout tests.
    EXPECT_EQ(options->ElementSpaceX(), 50);
    EXPECT_EQ(options->ElementSpaceY(), 50);
    EXPECT_EQ(options->Align(), 1);
    EXPECT_EQ(options->BorderSpaceX(), 30);
    EXPECT_EQ(options->BorderSpaceY(), 20);
    EXPECT_FALSE(options->UseFixedWidth());
    EXPECT_EQ(options->FixedWidth(), 500);
    const TKClass_LegendItemStructure* structure = legend->LegendItemStructure();
    EXPECT_EQ(structure->TextAlign(), 1);
    EXPECT_EQ(structure->SymbolWidth(), 100);
    EXPECT_EQ(structure->SymbolHeight(), 50);
    EXPECT_NE(structure->Font(), nullptr);
    EXPECT_NE(structure->TextFrame(), nullptr);
    EXPECT_NE(legend->SignOutline(), nullptr);

    const TKOwned<TKClass_DataSeqSymbol> symbol = TK_Kolvex::CreateRoot<TKClass_DataSeqSymbol>();
    EXPECT_EQ(symbol->XWide(), 20);
    EXPECT_EQ(symbol->YWide(), 20);
    EXPECT_NE(symbol->Symbol(), nullptr);
}

TEST_F(GraphicLegendTest, PopulatedLegendRoundTrips)
{
    TKOwned<TKClass_GraphicLegend> legend = TK_Kolvex::CreateRoot<TKClass_GraphicLegend>();
    legend->LegendOptions()->SetSourceElementName(QStringLiteral("Curves"));
    // The values differ from the defaults, 640 against 500 and alignment 3 against 1, so a setting
    // lost in saving or loading would come back as its default and fail the comparison.
    legend->LegendOptions()->SetUseFixedWidth(true);
    legend->LegendOptions()->SetFixedWidth(640);
    legend->LegendItemStructure()->SetTextAlign(3);
    legend->LegendItemStructure()->Font()->SetFontSize(14);
    legend->SignOutline()->SetBrushSign(5, 0x00FF00);
    EXPECT_TRUE(GraphicsDocumentFixture::RoundTrip(*legend)->Compare_ClassIdenticalWith(legend.get()));

    TKOwned<TKClass_LegendItems> items = TK_Kolvex::CreateRoot<TKClass_LegendItems>();
    auto* first = ObjectAs<TKClass_LegendItem>(items->AddClassToCollection(ClassOf<TKClass_LegendItem>()));
    first->SetText(QStringLiteral("Sand, w\u00E4ssrig"));
    TKClass_LegendSymbols* symbols = first->LegendSymbols();
    // Three different classes share one symbol list. After loading, both their order and their
    // exact types have to be the same.
    ObjectAs<TKClass_Line>(symbols->AddClassToCollection(ClassOf<TKClass_Line>()))->SetWidth(3);
    ObjectAs<TKClass_SignOutLine>(symbols->AddClassToCollection(ClassOf<TKClass_SignOutLine>()))
        ->SetSolidSingleColor(0x0000FF);
    auto* symbol = ObjectAs<TKClass_DataSeqSymbol>(symbols->AddClassToCollection(ClassOf<TKClass_DataSeqSymbol>()));
    symbol->SetXWide(35);
    // The second entry stays without text or symbols, so an entry that was never filled in is
    // stored and loaded too.
    items->AddClassToCollection(ClassOf<TKClass_LegendItem>());

    const TKOwned<TK_Kolvex> loaded = GraphicsDocumentFixture::RoundTrip(*items);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(items.get()));
    const auto* loadedItems = ObjectAs<TKClass_LegendItems>(loaded.get());
    // Stops here on a wrong count, because the next lines index into the lists.
    ASSERT_EQ(loadedItems->Count(), 2);
    const TKClass_LegendSymbols* loadedSymbols = loadedItems->Item(0)->LegendSymbols();
    ASSERT_EQ(loadedSymbols->Count(), 3);
    EXPECT_EQ(loadedSymbols->At(0)->ClassType(), ClassOf<TKClass_Line>());
    EXPECT_EQ(loadedSymbols->At(1)->ClassType(), ClassOf<TKClass_SignOutLine>());
    EXPECT_EQ(ObjectAs<TKClass_DataSeqSymbol>(loadedSymbols->At(2))->XWide(), 35);
}

TEST_F(GraphicLegendTest, NamesImagesAndChangeCodes)
{
    const TKOwned<TKClass_GraphicLegend> legend = TK_Kolvex::CreateRoot<TKClass_GraphicLegend>();
    TKOwned<TK_Kolvex> regression = TK_Kolvex::CreateRoot(ClassOf<TKStandIn_RegressionVisualResult>());
    // The regression object owns this symbol, so it has to outlive the table below, which holds a
    // plain pointer. The symbol has the same class as the one without a parent, yet reports
    // another name and image.
    TK_Kolvex* inRegression = regression->AddClassToCollection(ClassOf<TKClass_DataSeqSymbol>());
    const TKOwned<TKClass_DataSeqSymbol> plain = TK_Kolvex::CreateRoot<TKClass_DataSeqSymbol>();
    const struct {
        const TK_Kolvex* Object;
        const char* Name;
        qint32 Image;
        quint16 Change;
    } rows[] = {
        {legend.get(), "Properties", 33, 203},
        {legend->LegendOptions(), "Options", 70, 202},
        {legend->LegendItemStructure(), "Legend elements", 187, 202},
        {plain.get(), "Symbols", 314, 201},
        {inRegression, "Symbol", 350, 201},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(row.Object->UserClassName(), QString::fromLatin1(row.Name));
        EXPECT_EQ(row.Object->ClassImageIndex(), row.Image);
        EXPECT_EQ(row.Object->ClassChangeMsg(), row.Change);
    }
    // Entries sort by their draw order.
    TKOwned<TKClass_LegendItem> item = TK_Kolvex::CreateRoot<TKClass_LegendItem>();
    item->DrawOrder = -4;
    EXPECT_EQ(item->GetSortValue(), QVariant::fromValue<qint32>(-4));
}


// Items with the measured text sizes.
TKOwned<TKClass_LegendItems> MeasuredItems(std::initializer_list<std::pair<qint32, qint32>> sizes)
{
    TKOwned<TKClass_LegendItems> items = TK_Kolvex::CreateRoot<TKClass_LegendItems>();
    for (const auto& [x, y] : sizes) {
        auto* item = ObjectAs<TKClass_LegendItem>(items->AddClassToCollection(ClassOf<TKClass_LegendItem>()));
        // The sizes are written straight to the entry, so the layout can be checked without
        // measuring text in a real font.
        item->TextSizeX = x;
        item->TextSizeY = y;
    }
    return items;
}

TEST_F(GraphicLegendTest, CalculatePositionsSizesTheGrid)
{
    const TKOwned<TKClass_GraphicLegend> legend = TK_Kolvex::CreateRoot<TKClass_GraphicLegend>();
    // With the default settings a cell is 100 + 50 + 400 + 50 = 600 wide and 60 + 50 = 110 high.
    // Seven entries make three columns and three rows: 3 * 600 + 2 * 30 - 50 = 1810 and 3 * 110 +
    // 2 * 20 - 50 = 320. With a single column the trailing space stays in the width, 600 + 60 =
    // 660, but a single row still drops it from the height, 110 + 40 - 50 = 100.
    const struct {
        qsizetype count;
        qint32 available;
        qint32 sizeX;
        qint32 sizeY;
    } cases[] = {
        {7, 2000, 1810, 320},   // 3 columns of 600, 3 rows of 110
        {1, 2000, 660, 100},    // one item: no space subtracted
        {0, 2000, 60, 100},     // no items: one row
        {2, 100, 660, 210},     // narrower than a column: one column, wider than available
        {3, 2000, 1810, 100},   // a full row
    };
    for (const auto& c : cases) {
        TKOwned<TKClass_LegendItems> items = TK_Kolvex::CreateRoot<TKClass_LegendItems>();
        for (qsizetype i = 0; i < c.count; ++i) {
            auto* item = ObjectAs<TKClass_LegendItem>(items->AddClassToCollection(ClassOf<TKClass_LegendItem>()));
            item->TextSizeX = 400;
            item->TextSizeY = 40;
        }
        // The width goes in as the space available and comes back as the space used, so it must be
        // set again before every call.
        qint32 sizeX = c.available;
        qint32 sizeY = 0;
        items->CalculatePositions(*legend, sizeX, sizeY, 400, 60);
        EXPECT_EQ(sizeX, c.sizeX) << c.count << " items in " << c.available;
        EXPECT_EQ(sizeY, c.sizeY) << c.count << " items in " << c.available;
    }
    // Item 4 of 7 lies in row 1, column 1; the text is centred on the taller text height.
    TKOwned<TKClass_LegendItems> items = MeasuredItems({{400, 40}, {400, 40}, {400, 40}, {400, 40}, {300, 40}});
    qint32 sizeX = 2000;
    qint32 sizeY = 0;
    items->CalculatePositions(*legend, sizeX, sizeY, 400, 60);
    // Index 4 with three columns is row 1, column 1. The cell starts at 30 + 600 = 630 and 20 +
    // 110 = 130, and the symbol, 50 high in a row of 60, moves down by 5 to 135.
    EXPECT_EQ(items->Item(4)->SymbolRect, (TKRect{630, 135, 730, 185}));
    // The text starts one space after the symbol, 730 + 50 = 780, and takes the column width 400
    // instead of its own 300. Its top is 130 + (60 - 40) / 2 = 140.
    EXPECT_EQ(items->Item(4)->TextRect, (TKRect{780, 140, 1180, 200})) << "the text column has the largest width";
}

TEST_F(GraphicLegendTest, CalculatePositionsArrangesSymbolAndText)
{
    const TKOwned<TKClass_GraphicLegend> legend = TK_Kolvex::CreateRoot<TKClass_GraphicLegend>();
    // Alignment 0 shows the right alignment: the text column runs from 30 to 430, so a text 300
    // wide starts at 130, and the symbol follows at 480. In the stacked cases the cell content is
    // 400 wide, so the symbol is centred at 30 + 150 = 180 and the text at 30 + 50 = 80.
    const struct {
        quint8 textAlign;
        qint32 maxY;
        TKRect symbol;
        TKRect text;
    } cases[] = {
        {0, 60, {480, 25, 580, 75}, {130, 30, 430, 70}},    // text right-aligned left of the symbol
        {1, 60, {30, 25, 130, 75}, {180, 30, 580, 90}},
        {1, 30, {30, 20, 130, 70}, {180, 35, 580, 65}},     // the symbol is the taller part
        {2, 60, {180, 130, 280, 180}, {80, 20, 380, 80}},   // text above the symbol
        {3, 60, {180, 20, 280, 70}, {80, 120, 380, 180}},   // symbol above the text
        {7, 60, {1, 2, 3, 4}, {5, 6, 7, 8}},                // nothing placed
    };
    for (const auto& c : cases) {
        legend->LegendItemStructure()->SetTextAlign(c.textAlign);
        TKOwned<TKClass_LegendItems> items = MeasuredItems({{300, c.maxY == 60 ? 40 : 20}});
        // Marker values that no placement produces. They show that alignment 7 writes neither
        // rectangle and that the other cases overwrite both.
        items->Item(0)->SymbolRect = {1, 2, 3, 4};
        items->Item(0)->TextRect = {5, 6, 7, 8};
        qint32 sizeX = 2000;
        qint32 sizeY = 0;
        items->CalculatePositions(*legend, sizeX, sizeY, 400, c.maxY);
        EXPECT_EQ(items->Item(0)->SymbolRect, c.symbol) << int(c.textAlign) << " / " << c.maxY;
        EXPECT_EQ(items->Item(0)->TextRect, c.text) << int(c.textAlign) << " / " << c.maxY;
    }
    // Stacked cells: W = max(SW, MX) + EX, H = SH + MY + 2 EY.
    legend->LegendItemStructure()->SetTextAlign(2);
    TKOwned<TKClass_LegendItems> items = MeasuredItems({{300, 40}, {300, 40}});
    qint32 sizeX = 2000;
    qint32 sizeY = 0;
    items->CalculatePositions(*legend, sizeX, sizeY, 400, 60);
    // Two columns of max(100, 400) + 50 = 450 fit into 2000, which gives 910. The single row is 50
    // + 60 + 2 * 50 = 210 high, which gives 200.
    EXPECT_EQ(sizeX, 2 * 450 + 60 - 50);
    EXPECT_EQ(sizeY, 210 + 40 - 50);
}

TEST_F(GraphicLegendTest, HasSymbolComparesTableIgnoringCaseAndNumber)
{
    TKOwned<TKClass_LegendItems> items = MeasuredItems({{0, 0}, {0, 0}});
    // The symbol is put in the second entry, behind a line, so the search has to get past an entry
    // without symbols and an item of another class.
    TKClass_LegendSymbols* symbols = items->Item(1)->LegendSymbols();
    symbols->AddClassToCollection(ClassOf<TKClass_Line>());
    auto* symbol = ObjectAs<TKClass_DataSeqSymbol>(symbols->AddClassToCollection(ClassOf<TKClass_DataSeqSymbol>()));
    symbol->Symbol()->SymbolDefs()->SetSymbTab(QStringLiteral("GeoSymbols"));
    symbol->Symbol()->SymbolDefs()->SetIndex(5);
    const TKOwned<TKClass_SingleSymbol> search = TK_Kolvex::CreateRoot<TKClass_SingleSymbol>();
    const struct {
        const char* table;
        quint16 index;
        bool found;
    } cases[] = {{"GEOSYMBOLS", 5, true}, {"GeoSymbols", 6, false}, {"Other", 5, false}, {"", 5, false}};
    for (const auto& c : cases) {
        search->SetSymbTab(QString::fromLatin1(c.table));
        search->SetIndex(c.index);
        EXPECT_EQ(items->HasSymbol(*search), c.found) << c.table << " " << c.index;
        // The entry without symbols must answer false for every row, including the one that
        // matches elsewhere in the list.
        EXPECT_EQ(items->Item(0)->LegendSymbols()->HasSymbol(*search), false);
    }
    // Two empty table names are equal.
    symbol->Symbol()->SymbolDefs()->SetSymbTab(QString());
    // The search object still holds the table and index of the last row. Its index 5 equals that
    // of the symbol, so a new last row with another index would break this check.
    EXPECT_TRUE(items->HasSymbol(*search));
}

} // namespace
} // namespace TK_GraphicLegend_test
