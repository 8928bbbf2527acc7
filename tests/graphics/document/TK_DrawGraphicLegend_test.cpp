/*
 * Tests a legend element that finds another element by name and draws the items it offers as a
 * framed column. The fixture puts a source and a legend into one group, GiveItems fills the
 * source, and CalcDrawDC on the legend works out sizes, frame shifts and CalcOK. Exported then
 * turns the legend into export elements that the tests take apart. Options and items have to be
 * set before CalcDrawDC, and its results are read after it. A failed calculation leaves a problem
 * number to query and an empty export.
 */
#include "graphics/document/TK_DrawGraphicLegend.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_FrameModelAccess.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicLegend.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LegendItems.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/primitives/World.h"
#include "tests/graphics/document/GraphicGroup_fixture.h"
#include "tests/graphics/document/TK_Graphic_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace TK_DrawGraphicLegend_test {
namespace {

// An element that offers legend items (none while Items is empty).
class TKClass_TestLegendSource : public TKClass_TestElement {
    TK_DECLARE_CLASS(TKClass_TestLegendSource, TKClass_TestElement)
public:
    TK_Kolvex* GetLegendItems() override { return Items.get(); }
    // Owned here; GetLegendItems hands out a plain pointer that dangles once Items is reset or
    // replaced.
    TKOwned<TKClass_LegendItems> Items;

protected:
    TKClass_TestLegendSource() = default;
};
constexpr quint16 TestLegendSourceClassID = 64171;

class DrawGraphicLegendTest : public GraphicGroupFixture {
protected:
    void RegisterClasses() override
    {
        GraphicGroupFixture::RegisterClasses();
        RegisterModelClass<TKClass_TestLegendSource>(TestLegendSourceClassID);
    }
    // The base SetUp comes first because the group is added to Document right after it. Source and
    // legend share that group, and the tests reach both through plain pointers without deleting
    // them.
    void SetUp() override
    {
        GraphicGroupFixture::SetUp();
        Group = AddPlainGroup(*Document->Objects(), 0, 0, 2000, 2000);
        Source = ObjectAs<TKClass_TestLegendSource>(
            Group->GroupObjects()->AddClassToCollection(ClassOf<TKClass_TestLegendSource>()));
        Source->Basic()->SetElementName(u"Chart 1"_s);
        Source->Basic()->SetLayer(1);
        Legend = ObjectAs<TKClass_DrawGraphicLegend>(
            Group->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawGraphicLegend>()));
        Legend->Basic()->SetLayer(1);
        Legend->SetElementRectangle(QRect(100, 200, 1000, 100));
        TKClass_LegendOptions* options = Legend->GetGraphicLegend()->LegendOptions();
        // Differs in case from the "Chart 1" given to the source, so a calculation that succeeds
        // also depends on the comparison ignoring case.
        options->SetSourceElementName(u"CHART 1"_s);
        // One column of 100 + 400 + 2 × 50 = 600 without margins.
        options->SetBorderSpaceX(0);
        // A fixed text width keeps the horizontal numbers independent of the font. Heights still
        // depend on it, so the tests build the expected height from TextSizeY.
        options->SetUseFixedWidth(true);
        options->SetFixedWidth(400);
    }
    // The source's items: a text item with a line, a filled area and a symbol, and one without
    // text.
    void GiveItems()
    {
        Source->Items = TK_Kolvex::CreateRoot<TKClass_LegendItems>();
        auto* first = ObjectAs<TKClass_LegendItem>(Source->Items->AddClassToCollection(ClassOf<TKClass_LegendItem>()));
        first->SetText(u"Sand"_s);
        TKClass_LegendSymbols* symbols = first->LegendSymbols();
        ObjectAs<TKClass_Line>(symbols->AddClassToCollection(ClassOf<TKClass_Line>()))->SetStyle(1);
        ObjectAs<TKClass_SignOutLine>(symbols->AddClassToCollection(ClassOf<TKClass_SignOutLine>()))
            ->SetSolidSingleColor(0x0000FF);
        auto* symbol =
            ObjectAs<TKClass_DataSeqSymbol>(symbols->AddClassToCollection(ClassOf<TKClass_DataSeqSymbol>()));
        symbol->SetXWide(30);
        symbol->SetYWide(30);
        // Has neither text nor symbols but still takes a row in the layout and a text border in
        // the export.
        Source->Items->AddClassToCollection(ClassOf<TKClass_LegendItem>());
    }
    TKClass_GraphicBasic& Placement() const { return *Legend->Basic(); }
    TKL_ProblemInfo Problem() const
    {
        TKL_ProblemInfo info;
        Legend->GetProblemInfo(info);
        return info;
    }
    // The legend drawn into a new root export group.
    TKOwned<TKClass_GrfExpGroup> Exported() const
    {
        // The caller owns the returned tree, and pointers taken from it last only as long as it
        // does. No device is passed, so the output goes to the group. CalcDrawDC is not called
        // here; the tests run it beforehand.
        TKOwned<TKClass_GrfExpGroup> root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
        TKL_DrawOptions options;
        InitDrawOptions(1, options);
        Legend->DrawToDevice(nullptr, root.get(), options, TWO_System::CreatePage(2100, 2970));
        return root;
    }

    TKClass_GraphicGroup* Group = nullptr;
    TKClass_TestLegendSource* Source = nullptr;
    TKClass_DrawGraphicLegend* Legend = nullptr;
};

TEST_F(DrawGraphicLegendTest, LinksToItsSourceIgnoringCase)
{
    EXPECT_TRUE(Legend->IsLinkedTo(u"chart 1"_s));
    EXPECT_FALSE(Legend->IsLinkedTo(u"Chart 2"_s));
    EXPECT_FALSE(Legend->IsLinkedTo(QString()));
    EXPECT_EQ(Legend->CalculationLevel(), 1);
    GiveItems();
    EXPECT_EQ(Legend->FindLegendItems(), Source->Items.get());
    EXPECT_EQ(Placement().Ident(), KLOT_Legend);
}

TEST_F(DrawGraphicLegendTest, AlignmentShiftsTheFrameWithinTheWidth)
{
    GiveItems();
    // The spare room is the width less 600. At 1000 it is 400: align 1 moves both edges in by 200,
    // align 2 moves the left edge by 400, and align 0 moves the right edge by -400, as does the
    // value 7. At 1001 the spare 401 gives 200 on each side, so the frame becomes 601 wide.
    const struct {
        quint8 align;
        qint32 width;
        qint32 diff1;
        qint32 diff2;
    } cases[] = {
        {1, 1000, 200, -200}, {2, 1000, 400, 0}, {0, 1000, 0, -400}, {7, 1000, 0, -400},
        {1, 1001, 200, -200},   // half of 401 truncated
        {1, 300, 0, 0},         // narrower than needed: grows to 600
    };
    for (const auto& c : cases) {
        Legend->GetGraphicLegend()->LegendOptions()->SetAlign(c.align);
        Placement().SetXWide(c.width);
        // Each pass starts from a height far from the result, so a value left over from the pass
        // before cannot satisfy the check.
        Placement().SetYWide(5000);
        Legend->CalcDrawDC();
        ASSERT_TRUE(Legend->CalcOK);
        EXPECT_EQ(Legend->m_XDiff1, c.diff1) << int(c.align) << " / " << c.width;
        EXPECT_EQ(Legend->m_XDiff2, c.diff2) << int(c.align) << " / " << c.width;
        EXPECT_EQ(Placement().XWide(), std::max(c.width, 600));
        // Two rows of max(50, text height) + 50, margins 20, less one space.
        const qint32 textHeight = std::max(Legend->RuntimeLegendItems()->Item(0)->TextSizeY,
                                           Legend->RuntimeLegendItems()->Item(1)->TextSizeY);
        EXPECT_EQ(Placement().YWide(), 2 * (std::max(50, textHeight) + 50) + 40 - 50) << "the height follows";
        EXPECT_EQ(Legend->RuntimeLegendItems()->Item(1)->TextSizeX, 400) << "the fixed width";
    }
    // The last case ended at a width of 600 with no spare room, so 1000 is set again to get a
    // shift of 200.
    Legend->GetGraphicLegend()->LegendOptions()->SetAlign(1);
    Placement().SetXWide(1000);
    Legend->CalcDrawDC();
    Exported();
    // The frame is absolute: the legend's x of 100 plus the shift of 200 on the left, and 100 +
    // 1000 - 200 = 900 on the right.
    EXPECT_EQ(Legend->m_Rahmen.Left, 100 + 200);
    EXPECT_EQ(Legend->m_Rahmen.Right, 100 + 800);
    EXPECT_GT(Legend->RuntimeLegendItems()->Item(0)->TextSizeY, 0) << "measured";
}

// Each step changes one cause and recalculates before asking for the problem. A missing name has
// its own number, 3868, while an unknown name, an empty list and no list at all share 3870.
TEST_F(DrawGraphicLegendTest, ProblemsNameTheCause)
{
    // Items in the source, but no name.
    GiveItems();
    Legend->GetGraphicLegend()->LegendOptions()->SetSourceElementName(QString());
    Legend->CalcDrawDC();
    EXPECT_FALSE(Legend->CalcOK);
    EXPECT_EQ(Problem().TheProblem, 3868);
    EXPECT_EQ(Problem().TheLoesung, 3869);
    // A name nothing has, a source without items, a source with an empty list.
    Legend->GetGraphicLegend()->LegendOptions()->SetSourceElementName(u"Chart 9"_s);
    Legend->CalcDrawDC();
    EXPECT_FALSE(Legend->CalcOK);
    EXPECT_EQ(Problem().TheProblem, 3870);
    Legend->GetGraphicLegend()->LegendOptions()->SetSourceElementName(u"chart 1"_s);
    // Clearing has to come before the reset further down because it needs the list to exist. The
    // name matches the source again, so the empty list is the cause here.
    Source->Items->Clear();
    Legend->CalcDrawDC();
    EXPECT_FALSE(Legend->CalcOK);
    EXPECT_EQ(Problem().TheProblem, 3870);
    EXPECT_EQ(Problem().TheLoesung, 3871);
    Source->Items.reset();
    Legend->CalcDrawDC();
    EXPECT_FALSE(Legend->CalcOK);
    EXPECT_EQ(Problem().TheProblem, 3870);
    // Nothing goes to an export.
    EXPECT_EQ(Exported()->Elements()->Count(), 0);
}

TEST_F(DrawGraphicLegendTest, ExportPutsEveryPartIntoOneGroup)
{
    GiveItems();
    Legend->GetGraphicLegend()->LegendOptions()->SetAlign(0);
    Legend->GetGraphicLegend()->LegendItemStructure()->TextFrame()->TextBorder()->SetStyle(1);
    Legend->CalcDrawDC();
    ASSERT_TRUE(Legend->CalcOK);
    TKOwned<TKClass_GrfExpGroup> root = Exported();
    ASSERT_EQ(root->Elements()->Count(), 1);
    const auto* group = ObjectAs<TKClass_GrfExpGroup>(root->Elements()->CollectionItemClass(0));
    ASSERT_NE(group, nullptr);
    // The pieces, nested groups of the drawing services included.
    QStringList texts;
    qsizetype outlines = 0;
    qsizetype hatches = 0;
    QList<const TKClass_GrfExpOutLine*> lines;
    // A std::function, because the lambda has to call itself by name. Nested groups are entered
    // but not counted as pieces, and their own layer is not checked.
    std::function<void(const TKClass_GrfExpGroup&)> walk = [&](const TKClass_GrfExpGroup& g) {
        for (qsizetype i = 0; i < g.Elements()->Count(); ++i) {
            TK_Kolvex* item = g.Elements()->CollectionItemClass(i);
            if (const auto* nested = ObjectAs<TKClass_GrfExpGroup>(item)) {
                walk(*nested);
                continue;
            }
            if (const auto* text = ObjectAs<TKClass_GrfExpText>(item))
                texts.append(text->Text());
            if (const auto* line = ObjectAs<TKClass_GrfExpOutLine>(item))
                lines.append(line);
            hatches += ObjectAs<TKClass_GrfExpHatch>(item) ? 1 : 0;
            if (const auto* element = ObjectAs<TKClass_GrfExpElement>(item)) {
                EXPECT_EQ(element->GrfExpBaseInfo()->Layer(), 1);
            }
        }
    };
    walk(*group);
    outlines = lines.size();
    EXPECT_EQ(texts, QStringList{u"Sand"_s}) << "an empty text draws nothing";
    EXPECT_GE(hatches, 1) << "the filled area";
    // Frame outline, two text borders, the line symbol and the area's outline at least.
    EXPECT_GE(outlines, 5);
    // The line symbol runs across the symbol cell at its vertical middle.
    const TKClass_LegendItem* first = Legend->RuntimeLegendItems()->Item(0);
    // SymbolRect is relative to the legend, so its position (100, 200) is added, and the alignment
    // shift goes into x alone. A rectangle from 20 to 70 in height would put the middle at 200 +
    // 20 + 25 = 245.
    const qint32 left = 100 + Legend->m_XDiff1 + first->SymbolRect.Left;
    const qint32 middle = 200 + first->SymbolRect.Top + (first->SymbolRect.Bottom - first->SymbolRect.Top) / 2;
    bool lineFound = false;
    // Points are stored flat as x, y pairs: values 0 and 1 are the start and 3 is the y of the
    // second point. Value 2, the x of the other end, is left unchecked.
    for (const TKClass_GrfExpOutLine* line : lines)
        if (line->OutLineType() == exolt_linepoly && line->GrfExpBaseInfo()->XYPointsCount() == 2 &&
            line->PointValue(0) == left && line->PointValue(1) == middle && line->PointValue(3) == middle)
            lineFound = true;
    EXPECT_TRUE(lineFound);
}

TEST_F(DrawGraphicLegendTest, StoredUnderItsClassId)
{
    EXPECT_EQ(GetKolvexClass(DrawGraphicLegendClassID).Descriptor(), ClassOf<TKClass_DrawGraphicLegend>());
    Placement().SetElementName(u"Key"_s);
    EXPECT_EQ(Legend->UserClassName(), u"Key"_s);
    EXPECT_EQ(Legend->TreeViewUI_DefaultClass(), Legend->GetGraphicLegend()->LegendOptions());
    // The copy owns the object read back and loaded merely points into it. The source name returns
    // in the spelling it was given, not in that of the source.
    TKOwned<TK_Kolvex> copy = RoundTrip(*Legend);
    const auto* loaded = ObjectAs<TKClass_DrawGraphicLegend>(copy.get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetGraphicLegend()->LegendOptions()->SourceElementName(), u"CHART 1"_s);
    EXPECT_EQ(loaded->GetGraphicLegend()->LegendOptions()->FixedWidth(), 400);
}

} // namespace
} // namespace TK_DrawGraphicLegend_test
