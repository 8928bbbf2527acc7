#include "graphics/document/TK_GraphicLegend.h"

#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/document/TK_LegendItems.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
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
        GraphicsDocumentFixture::RegisterClasses();
        RegisterModelClass<TKStandIn_RegressionVisualResult>(1134);
    }
};

TEST_F(GraphicLegendTest, NewSettingsHoldTheirDefaults)
{
    const TKOwned<TKClass_GraphicLegend> legend = TK_Kolvex::CreateRoot<TKClass_GraphicLegend>();
    const TKClass_LegendOptions* options = legend->LegendOptions();
    EXPECT_EQ(options->SourceElementName(), QString());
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
    ObjectAs<TKClass_Line>(symbols->AddClassToCollection(ClassOf<TKClass_Line>()))->SetWidth(3);
    ObjectAs<TKClass_SignOutLine>(symbols->AddClassToCollection(ClassOf<TKClass_SignOutLine>()))
        ->SetSolidSingleColor(0x0000FF);
    auto* symbol = ObjectAs<TKClass_DataSeqSymbol>(symbols->AddClassToCollection(ClassOf<TKClass_DataSeqSymbol>()));
    symbol->SetXWide(35);
    items->AddClassToCollection(ClassOf<TKClass_LegendItem>());

    const TKOwned<TK_Kolvex> loaded = GraphicsDocumentFixture::RoundTrip(*items);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(items.get()));
    const auto* loadedItems = ObjectAs<TKClass_LegendItems>(loaded.get());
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

} // namespace
} // namespace TK_GraphicLegend_test
