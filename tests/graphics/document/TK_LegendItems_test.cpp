/*
 * Tests how legend items are filled from drawing objects and how a filled legend survives a
 * stream. The first test runs a table of adders, with one fresh item per row, and checks the
 * class, equality and independence of the stored copy. It then checks adding a graphic symbol with
 * explicit sizes. The second test builds an entry inside a collection, round-trips the collection
 * through the fixture and reads the symbols back by position.
 */
#include "graphics/document/TK_LegendItems.h"

#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "tests/graphics/document/GraphicsDocument_fixture.h"

#include <functional>

namespace TK_LegendItems_test {
namespace {

using LegendItemsTest = GraphicsDocumentFixture;

// A filled area with a recognisable outline: style 2, colour 0x123456, width 4.
TKOwned<TKClass_SignOutLine> Area(bool visibleFill)
{
    TKOwned<TKClass_SignOutLine> area = TK_Kolvex::CreateRoot<TKClass_SignOutLine>();
    // Without this call the fill stays as creation left it, which the first test asserts to be an
    // empty sign.
    if (visibleFill)
        area->SetBrushSign(5, 0x00FF00);
    area->OutLine()->SetStyle(2);
    area->OutLine()->SetColor(0x123456);
    area->OutLine()->SetWidth(4);
    return area;
}

// Each adder appends one copy of the expected class that equals its source; changing the source
// afterwards leaves the copy as it was.
TEST_F(LegendItemsTest, AddersAppendIndependentCopies)
{
    const TKOwned<TKClass_SignOutLine> emptyFill = Area(false);
    const TKOwned<TKClass_SignOutLine> visibleFill = Area(true);
    // The two curve rows below differ only in this fill state, so the test stops here if the areas
    // don't have it.
    ASSERT_TRUE(emptyFill->Sign()->IsEmptySign());
    ASSERT_FALSE(visibleFill->Sign()->IsEmptySign());

    const TKOwned<TKClass_Line> line = TK_Kolvex::CreateRoot<TKClass_Line>();
    line->SetColor(0x0000FF);
    line->SetWidth(7);

    const TKOwned<TKClass_DataSeqSymbol> seqSymbol = TK_Kolvex::CreateRoot<TKClass_DataSeqSymbol>();
    seqSymbol->SetXWide(33);
    seqSymbol->SetYWide(44);
    seqSymbol->Symbol()->SymbolDefs()->SetSymbTab(QStringLiteral("SYMS"));
    seqSymbol->Symbol()->SymbolDefs()->SetIndex(12);

    const TKOwned<TKClass_GraphicSymbol> graphicSymbol = TK_Kolvex::CreateRoot<TKClass_GraphicSymbol>();
    graphicSymbol->SymbolDefs()->SetSymbTab(QStringLiteral("OTHER"));
    graphicSymbol->SymbolDefs()->SetIndex(3);

    using Add = std::function<void(TKClass_LegendItem&)>;
    const struct {
        const char* Name;
        Add Adder;
        TK_KolvexClass Expected;
        // Borrowed pointer: the owners declared above keep the source alive while the rows run.
        TK_Kolvex* Source;  // the object the copy must equal
        // Must alter a value the source holds at that moment, or the inequality check after it
        // fails. Changes to shared sources add up: the first row sets the outline colour of
        // visibleFill to 1, so the "area" row copies an outline with colour 1, not 0x123456.
        std::function<void()> ChangeSource;
    } rows[] = {
        {"line from area", [&](TKClass_LegendItem& i) { i.AddLineFromSignOutLine(*visibleFill); },
         ClassOf<TKClass_Line>(), visibleFill->OutLine(), [&] { visibleFill->OutLine()->SetColor(1); }},
        {"area", [&](TKClass_LegendItem& i) { i.AddSignOutLineFromSignOutLine(*visibleFill); },
         ClassOf<TKClass_SignOutLine>(), visibleFill.get(), [&] { visibleFill->SetBrushSign(7, 0xFF); }},
        {"curve, empty fill", [&](TKClass_LegendItem& i) { i.AddCurveLegendSymbol(*emptyFill); },
         ClassOf<TKClass_Line>(), emptyFill->OutLine(), [&] { emptyFill->OutLine()->SetWidth(1); }},
        {"curve, visible fill", [&](TKClass_LegendItem& i) { i.AddCurveLegendSymbol(*visibleFill); },
         ClassOf<TKClass_SignOutLine>(), visibleFill.get(), [&] { visibleFill->OutLine()->SetStyle(0); }},
        {"data-sequence symbol", [&](TKClass_LegendItem& i) { i.AddSymbolLegendSymbol(*seqSymbol); },
         ClassOf<TKClass_DataSeqSymbol>(), seqSymbol.get(), [&] { seqSymbol->SetXWide(1); }},
        {"line", [&](TKClass_LegendItem& i) { i.AddLineLegendSymbol(*line); }, ClassOf<TKClass_Line>(),
         line.get(), [&] { line->SetColor(0); }},
    };
    for (const auto& row : rows) {
        // The rows share the same assertions, so a failure needs the row name to be traceable.
        SCOPED_TRACE(row.Name);
        const TKOwned<TKClass_LegendItem> item = TK_Kolvex::CreateRoot<TKClass_LegendItem>();
        row.Adder(*item);
        ASSERT_EQ(item->LegendSymbols()->Count(), 1);
        auto* added = ObjectAs<TK_Kolvex>(item->LegendSymbols()->At(0));
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->ClassType(), row.Expected);
        // Equality alone would also hold if the item stored the source object itself; the
        // differing address rules that out.
        EXPECT_NE(added, row.Source);
        EXPECT_TRUE(added->Compare_ClassIdenticalWith(row.Source));
        // Once the source changes it can't serve as the reference, so a snapshot of the added
        // object is taken first.
        const TKOwned<TK_Kolvex> before = added->CreateCopy();
        row.ChangeSource();
        EXPECT_FALSE(added->Compare_ClassIdenticalWith(row.Source)) << "the source change shows";
        EXPECT_TRUE(added->Compare_ClassIdenticalWith(before.get())) << "the copy stays as it was";
    }

    // A graphic symbol of a size becomes a symbol item of that size holding a copy of it;
    // sizes beyond the stored range are clamped.
    const TKOwned<TKClass_LegendItem> item = TK_Kolvex::CreateRoot<TKClass_LegendItem>();
    item->AddLegendSymbol(*graphicSymbol, 60, 25);
    // Clamping differs from cutting to 16 bits: 100000 would wrap to -31072 and -100000 to 31072,
    // while the checks below expect the range ends 32767 and -32768.
    item->AddLegendSymbol(*graphicSymbol, 100000, -100000);
    ASSERT_EQ(item->LegendSymbols()->Count(), 2);
    const auto* sized = ObjectAs<TKClass_DataSeqSymbol>(item->LegendSymbols()->At(0));
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(sized->XWide(), 60);
    EXPECT_EQ(sized->YWide(), 25);
    EXPECT_TRUE(sized->Symbol()->Compare_ClassIdenticalWith(graphicSymbol.get()));
    // Has to run before the index changes, while the source still has index 3 like the stored
    // copies.
    EXPECT_TRUE(item->LegendSymbols()->HasSymbol(*graphicSymbol->SymbolDefs()));
    graphicSymbol->SymbolDefs()->SetIndex(4);
    EXPECT_EQ(sized->Symbol()->SymbolDefs()->Index(), 3);
    const auto* clamped = ObjectAs<TKClass_DataSeqSymbol>(item->LegendSymbols()->At(1));
    EXPECT_EQ(clamped->XWide(), 32767);
    EXPECT_EQ(clamped->YWide(), -32768);
}

// An entry filled with a line, an area and a symbol keeps them in that order, with their
// properties, through a stream.
TEST_F(LegendItemsTest, EntryBuiltByTheAddersRoundTripsInOrder)
{
    const TKOwned<TKClass_SignOutLine> area = Area(true);
    const TKOwned<TKClass_Line> line = TK_Kolvex::CreateRoot<TKClass_Line>();
    line->SetWidth(9);
    const TKOwned<TKClass_DataSeqSymbol> symbol = TK_Kolvex::CreateRoot<TKClass_DataSeqSymbol>();
    symbol->SetYWide(71);
    TKOwned<TKClass_LegendItems> items = TK_Kolvex::CreateRoot<TKClass_LegendItems>();
    // The entry is created inside the collection, so item is a plain pointer that is used only
    // while items lives.
    auto* item = ObjectAs<TKClass_LegendItem>(items->AddClassToCollection(ClassOf<TKClass_LegendItem>()));
    item->SetText(QStringLiteral("Cone resistance"));
    item->AddLineLegendSymbol(*line);
    // The visible fill makes this adder store the whole area; an empty fill would store just its
    // outline as a line, and the comparison with area at position 1 would fail.
    item->AddCurveLegendSymbol(*area);
    item->AddSymbolLegendSymbol(*symbol);

    const TKOwned<TK_Kolvex> loaded = GraphicsDocumentFixture::RoundTrip(*items);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(items.get()));
    // Points into loaded, which therefore has to stay alive for the checks below.
    const TKClass_LegendSymbols* symbols = ObjectAs<TKClass_LegendItems>(loaded.get())->Item(0)->LegendSymbols();
    ASSERT_EQ(symbols->Count(), 3);
    EXPECT_EQ(ObjectAs<TKClass_Line>(symbols->At(0))->Width(), 9);
    EXPECT_TRUE(ObjectAs<TK_Kolvex>(symbols->At(1))->Compare_ClassIdenticalWith(area.get()));
    EXPECT_EQ(ObjectAs<TKClass_DataSeqSymbol>(symbols->At(2))->YWide(), 71);

    // Entries sort by their draw order.
    item->DrawOrder = 7;
    // The draw order is set after the round trip, so the stream comparison above doesn't cover the
    // value 7.
    EXPECT_EQ(item->GetSortValue(), QVariant::fromValue<qint32>(7));
}

} // namespace
} // namespace TK_LegendItems_test
