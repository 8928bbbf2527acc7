/*
 * Checks the behaviour an element gets from its graphic base class: placement and extent, style
 * bits, layer, selection colour, name search, default answers and delegation to an owning group.
 * Element is built anew for each test, and much of its state is read back through the placement
 * object that Basic() returns. The test element logs hook calls by name in Calls, so a test can
 * check which hooks ran and in what order. Output arguments are often filled with stale values
 * first, so that a method which leaves them untouched fails the check.
 */
#include "graphics/document/TK_GraphicElementar.h"

#include "core/collections/TK_Coll.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/KolvexDXFExportOptions.h"
#include "graphics/primitives/TK_Line.h"
#include "tests/graphics/document/GraphicsDocument_fixture.h"

#include <gtest/gtest.h>

namespace TK_GraphicElementar_test {
namespace {

class GraphicElementarTest : public GraphicsDocumentFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up before the element is created and, in TearDown, taken down
        // only after the element is released, so the element lives entirely inside the fixture's
        // environment.
        GraphicsDocumentFixture::SetUp();
        Element = TK_Kolvex::CreateRoot<TKClass_TestElement>();
    }
    void TearDown() override
    {
        Element.reset();
        GraphicsDocumentFixture::TearDown();
    }
    TKOwned<TKClass_TestElement> Element;
};

TEST_F(GraphicElementarTest, SubObjectsAndExtent)
{
    ASSERT_NE(Element->Basic(), nullptr);
    EXPECT_EQ(Element->GraphicProperties(), Element->Line());
    EXPECT_EQ(Element->SelectionColor(), 0xC0C0C0u);
    // Writing the rectangle stores it in the placement and computes the extent.
    Element->SetElementRectangle(QRect(100, 200, 300, 40));
    EXPECT_EQ(Element->Basic()->XPos(), 100);
    EXPECT_EQ(Element->Basic()->YWide(), 40);
    EXPECT_EQ(Element->ElementRectangle(), QRect(100, 200, 300, 40));
    // QRect takes x, y, width and height, while TKRect holds edges: 100 + 300 gives right 400 and
    // 200 + 40 gives bottom 240. QRect::right() would return 399, so the extent cannot be built
    // from it unchanged.
    EXPECT_EQ(Element->ExtR, (TKRect{100, 200, 400, 240}));
    EXPECT_EQ(Element->CalculateScreenRefreshRectangle(), (TKRect{100, 200, 400, 240}));
    EXPECT_EQ(Element->ScreenRefreshRectangle, Element->ExtR);
    // The bare base has no placement: no extent and nothing to write.
    TKOwned<TKClass_GraphicElementar> bare = TK_Kolvex::CreateRoot<TKClass_GraphicElementar>();
    EXPECT_EQ(bare->Basic(), nullptr);
    EXPECT_EQ(bare->GraphicProperties(), nullptr);
    // These three writes must tolerate a null Basic(). The reads below then show that nothing was
    // kept elsewhere: the fixed flag stays false and the rectangles stay at their default values.
    bare->SetElementRectangle(QRect(1, 2, 3, 4));
    bare->SetFixedHorizontal(true);
    bare->ChangeLayer(4, false);
    EXPECT_FALSE(bare->FixedHorizontal());
    EXPECT_EQ(bare->ExtR, TKRect());
    EXPECT_EQ(bare->ElementRectangle(), QRect());
}

TEST_F(GraphicElementarTest, FixedBitsSetAndClearTheStyle)
{
    TKClass_GraphicBasic* basic = Element->Basic();
    EXPECT_FALSE(Element->FixedHorizontal());
    EXPECT_FALSE(Element->FixedVertical());
    Element->SetFixedHorizontal(true);
    // The style bits grant movement, so fixing an axis clears bits. Horizontal takes 2 and 8 out
    // of 31, leaving 21; vertical then takes 4 and 16 out of 21, leaving 1. Releasing both axes
    // puts all four back.
    EXPECT_EQ(basic->Style(), 21);
    EXPECT_TRUE(Element->FixedHorizontal());
    EXPECT_FALSE(Element->FixedVertical());
    Element->SetFixedVertical(true);
    EXPECT_EQ(basic->Style(), 1);
    EXPECT_TRUE(Element->FixedVertical());
    Element->SetFixedHorizontal(false);
    Element->SetFixedVertical(false);
    EXPECT_EQ(basic->Style(), 31);
    // Each write lets the element restore the bits it must keep.
    EXPECT_EQ(Element->Calls.count(QStringLiteral("CheckStyle")), 4);
    // The flags read the move bits alone.
    basic->SetStyle(31 & ~8);
    EXPECT_FALSE(Element->FixedHorizontal());
    basic->SetStyle(31 & ~2);
    EXPECT_TRUE(Element->FixedHorizontal());
}

TEST_F(GraphicElementarTest, StyleLayerAndSelectionOperations)
{
    TKClass_GraphicBasic* basic = Element->Basic();
    Element->AddStyleIncludeChilds(32 | 64);
    // The low five bits are already set, so 31 + 32 + 64 gives 127. Removing 1 and 32 leaves 94;
    // the other bits are untouched in both directions.
    EXPECT_EQ(basic->Style(), 127);
    Element->RemoveStyleIncludeChilds(1 | 32);
    EXPECT_EQ(basic->Style(), 94);
    // The layer changes unless only selected elements are asked for.
    Element->ChangeLayer(7, true);
    EXPECT_EQ(basic->Layer(), 0);
    Element->ChangeLayer(7, false);
    EXPECT_EQ(basic->Layer(), 7);
    Element->SetSelectionFlag(true);
    EXPECT_TRUE(basic->Selected());
    Element->ChangeLayer(9, true);
    EXPECT_EQ(basic->Layer(), 9);
    Element->SetSelectionFlag(false);
    EXPECT_FALSE(basic->Selected());
    // A fixed element shows the fixed selection colour for the default and for the highlight.
    basic->SetStyle(31 | 32);
    EXPECT_EQ(Element->SelectionColor(), 0x50A7FFu);
    Element->SetSelectionColor(0xFF6060);
    EXPECT_EQ(Element->SelectionColor(), 0xFF0000u);
    // A colour that is neither the default nor the highlight is shown as it is, even on a fixed
    // element.
    Element->SetSelectionColor(0x123456);
    EXPECT_EQ(Element->SelectionColor(), 0x123456u);
    // The stored colour survives the substitution. With bit 32 gone the same 0xFF6060 is returned
    // unchanged, so the replacement happens on reading and not on setting.
    basic->SetStyle(31);
    Element->SetSelectionColor(0xFF6060);
    EXPECT_EQ(Element->SelectionColor(), 0xFF6060u);
}

TEST_F(GraphicElementarTest, SelectionColourStartsAtTheInstalledDefault)
{
    struct TOptions : IKolvexDXFExportOptions {
        quint32 DefaultSelectionColor() const override { return 0x00FF00; }
        quint32 FixedSelectionColor() const override { return 0x0000AA; }
    } options;
    // The options must be installed before the element is created, because its colour starts from
    // the default in force at that moment. The member Element was built earlier, in SetUp, so a
    // new one is needed.
    InstallDXFExportOptions(&options);
    TKOwned<TKClass_TestElement> element = TK_Kolvex::CreateRoot<TKClass_TestElement>();
    EXPECT_EQ(element->SelectionColor(), 0x00FF00u);
    element->Basic()->SetStyle(32);
    EXPECT_EQ(element->SelectionColor(), 0x0000AAu);
    // Uninstalls the options before the local object goes out of scope, which also keeps them from
    // affecting later tests. The checks above use EXPECT, so a failure there still reaches this
    // line.
    InstallDXFExportOptions(nullptr);
}

TEST_F(GraphicElementarTest, NameSearchAndOutputCollectionAddTheElement)
{
    Element->Basic()->SetElementName(QStringLiteral("Log A"));
    const struct {
        const char* Name;
        // A match ignores case but needs the whole name: a prefix, a trailing space or an empty
        // search text finds nothing.
        bool Found;
    } rows[] = {{"Log A", true}, {"LOG a", true}, {"log a", true}, {"Log", false}, {"Log A ", false}, {"", false}};
    for (const auto& row : rows) {
        TObjPointerColl found;
        Element->FindElementsByName(QString::fromLatin1(row.Name), found);
        EXPECT_EQ(found.Count(), row.Found ? 1 : 0) << row.Name;
        if (row.Found) {
            EXPECT_EQ(found.At(0), Element.get());
        }
    }
    EXPECT_EQ(Element->LinkCompareName(), QStringLiteral("Log A"));

    TKL_DrawOptions options;
    TObjPointerColl output;
    Element->CreateOutPutCollection(options, output);
    EXPECT_EQ(output.Count(), 0);
    // The element enters the output only when it accepts. The same collection is used for both
    // calls, so a count of 1 also confirms that the refused call added nothing.
    Element->Accept = true;
    Element->CreateOutPutCollection(options, output);
    ASSERT_EQ(output.Count(), 1);
    EXPECT_EQ(output.At(0), Element.get());
}

TEST_F(GraphicElementarTest, BaseAnswers)
{
    TKL_ProblemInfo problem;
    problem.TheProblem = 7;
    problem.TheLoesung = 8;
    problem.TheProblemStr = QStringLiteral("old");
    problem.TheLoesungStr = QStringLiteral("old");
    // The answer is a message number, with the text looked up through MessageText, so both string
    // fields must come back empty and the old solution number must be reset to 0.
    Element->GetProblemInfo(problem);
    EXPECT_EQ(problem.TheProblem, 1180);
    EXPECT_EQ(MessageText(problem.TheProblem), QStringLiteral("The element will be shown correctly."));
    EXPECT_EQ(problem.TheLoesung, 0);
    EXPECT_TRUE(problem.TheProblemStr.isEmpty());
    EXPECT_TRUE(problem.TheLoesungStr.isEmpty());
    QString protocol = QStringLiteral("old");
    Element->GetProtokoll(protocol);
    EXPECT_TRUE(protocol.isEmpty());
    // The hint frames reach the element through their interface.
    auto* info = dynamic_cast<IKolvexElementProblemInfo*>(static_cast<TK_Kolvex*>(Element.get()));
    ASSERT_EQ(info, static_cast<IKolvexElementProblemInfo*>(Element.get()));

    TKL_RightInfo right;
    right.RightIParam = 5;
    right.RightDParam = QStringLiteral("x");
    right.RightRect = TKRect{1, 2, 3, 4};
    Element->GetRightInfo(nullptr, QPoint(1, 1), right);
    EXPECT_EQ(right.RightIParam, -1);
    EXPECT_TRUE(right.RightDParam.isEmpty());
    EXPECT_EQ(right.RightRect, TKRect());

    Element->Basic()->SetMinXWide(40);
    // A negative minimum is passed on as it is, neither clamped to 0 nor replaced.
    Element->Basic()->SetMinYWide(-1);
    qint32 minX = 0;
    qint32 minY = 0;
    Element->GetMinXY(minX, minY);
    EXPECT_EQ(minX, 40);
    EXPECT_EQ(minY, -1);
    qint32 width = 9;
    double top = 9.0;
    double bottom = 9.0;
    // Both overloads return false and still zero their outputs, so a caller that ignores the
    // result does not go on with old values.
    EXPECT_FALSE(Element->GetMinElWide(100, width, top, bottom));
    EXPECT_EQ(width, 0);
    EXPECT_EQ(top, 0.0);
    EXPECT_EQ(bottom, 0.0);
    top = bottom = 9.0;
    EXPECT_FALSE(Element->GetMinElWide(top, bottom));
    EXPECT_EQ(top + bottom, 0.0);

    EXPECT_TRUE(Element->KeepInSectionBreakOff());
    EXPECT_EQ(Element->CalculationLevel(), 0);
    EXPECT_EQ(Element->GetGraphicBasicFrameClass(), TK_KolvexClass::Of<TKFrame_BasicRectPos>());
    Element->WasVertMoved = true;
    Element->ResetMoveStatus();
    EXPECT_FALSE(Element->WasVertMoved);
    // SetParams rebuilds the pictures after clearing the calculation.
    Element->CalcOK = true;
    Element->Calls.clear();
    Element->SetParams();
    EXPECT_FALSE(Element->CalcOK);
    EXPECT_EQ(Element->Calls, (QStringList{QStringLiteral("Clear"), QStringLiteral("Create")}));
}

// Without an owning group the queries fall back to fixed answers: null pointers, one page and zero
// sums. CreateAllPictures does nothing at all, not even for the element itself.
TEST_F(GraphicElementarTest, ElementOutsideAGroup)
{
    EXPECT_EQ(Element->GetGroupScaleProperties(), nullptr);
    EXPECT_EQ(Element->GetLoadedFrameObject(), nullptr);
    EXPECT_EQ(Element->GetPageC(), 1);
    EXPECT_EQ(Element->GetMaxTiefe(), 0.0);
    EXPECT_EQ(Element->GetMinTiefe(), 0.0);
    double sum = 5.0;
    double largest = 5.0;
    Element->GetSumAndMae(sum, largest);
    EXPECT_EQ(sum, 0.0);
    EXPECT_EQ(largest, 0.0);
    Element->Calls.clear();
    Element->CreateAllPictures();
    EXPECT_TRUE(Element->Calls.isEmpty());
}

TEST_F(GraphicElementarTest, ElementInsideAGroupAsksTheGroup)
{
    TKOwned<TKClass_TestGroup> group = TK_Kolvex::CreateRoot<TKClass_TestGroup>();
    TKClass_TestElement* first = group->AddTestElement();
    TKClass_TestElement* second = group->AddTestElement();
    ASSERT_TRUE(first && second);
    group->FlexPages.PageCount = 4;
    // Stands in for a frame object purely as an address to compare. It must never be dereferenced,
    // since no such object exists there; static storage keeps the address valid beyond the group's
    // lifetime.
    alignas(8) static char sentinel[8];
    group->FrameObject = reinterpret_cast<TKClass_LoadedKolvexObject*>(sentinel);
    EXPECT_EQ(first->GetGroupScaleProperties(), group->ScaleParams());
    EXPECT_EQ(first->GetPageC(), 4);
    EXPECT_EQ(first->GetLoadedFrameObject(), group->FrameObject);
    // A group asks itself for its frame object.
    EXPECT_EQ(group->GetLoadedFrameObject(), group->FrameObject);
    // The group creates the pictures of all its elements.
    second->CreateAllPictures();
    EXPECT_EQ(first->Calls, (QStringList{QStringLiteral("Clear"), QStringLiteral("Create")}));
    EXPECT_EQ(second->Calls, (QStringList{QStringLiteral("Clear"), QStringLiteral("Create")}));
    // A group inside a group answers for its own elements.
    TKOwned<TKClass_TestGroup> outer = TK_Kolvex::CreateRoot<TKClass_TestGroup>();
    auto* inner = ObjectAs<TKClass_TestGroup>(outer->GroupObjects()->AddClassToCollection(ClassOf<TKClass_TestGroup>()));
    TKClass_TestElement* nested = inner->AddTestElement();
    // Different page counts tell the two groups apart: the nested element must report 2 from its
    // direct group, not 3 from the outer one.
    inner->FlexPages.PageCount = 2;
    outer->FlexPages.PageCount = 3;
    EXPECT_EQ(nested->GetPageC(), 2);
    EXPECT_EQ(nested->GetGroupScaleProperties(), inner->ScaleParams());
    EXPECT_EQ(inner->GetLoadedFrameObject(), nullptr);
}

TEST_F(GraphicElementarTest, FrameKeysAndClassAnswers)
{
    EXPECT_EQ(Element->GetFrameClass(nullptr), TK_KolvexClass::Of<TKClass_GraphicElementar>());
    EXPECT_EQ(Element->GetFrameClass(Element.get()), TK_KolvexClass::Of<TKClass_GraphicElementar>());
    TKOwned<TKClass_TestGroup> group = TK_Kolvex::CreateRoot<TKClass_TestGroup>();
    // Null and the element itself both lead to the element's own frame class; a different object,
    // here a group, leads to the double-click hint class instead.
    EXPECT_EQ(Element->GetFrameClass(group.get()), TK_KolvexClass::Of<TKHint_DblClickSelect>());
    TTK_ClipboardInfo info;
    Element->GetClipboardInfo(TK_KolvexClass::Of<TKClass_TestElement>(), info);
    EXPECT_TRUE(info.ClipboardInfo.IsEmpty());
    QString id;
    // The element takes part in comparison by ID and supplies its user class name as the key.
    EXPECT_TRUE(Element->CollectionCompareItemID(id));
    EXPECT_EQ(id, Element->UserClassName());
}

} // namespace
} // namespace TK_GraphicElementar_test
