/*
 * Checks the placement of a graphic element: its defaults, its anchor bits, its coordinate origin
 * code and the values derived from its stored rectangle. Anchors and origin come together in
 * CalculatePositionWithOrigin, which turns a change in page size into a new position and size for
 * the element. Most tests run tables of rows against the one Basic object that the fixture
 * creates, so each row first writes the state it depends on. The last test covers the fixed class
 * answers and how the editing frame is chosen with and without an owning element.
 */
#include "graphics/document/TK_GraphicBasic.h"

#include "core/model/TK_KolvexClipboard.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "tests/graphics/document/GraphicsDocument_fixture.h"

#include <gtest/gtest.h>

namespace TK_GraphicBasic_test {
namespace {

class GraphicBasicTest : public GraphicsDocumentFixture {
protected:
    void SetUp() override
    {
        GraphicsDocumentFixture::SetUp();
        Basic = TK_Kolvex::CreateRoot<TKClass_GraphicBasic>();
    }
    void TearDown() override
    {
        // The placement is released before the base fixture takes down what it was created under.
        Basic.reset();
        GraphicsDocumentFixture::TearDown();
    }
    TKOwned<TKClass_GraphicBasic> Basic;
};

TEST_F(GraphicBasicTest, NewPlacementHoldsTheDefaults)
{
    EXPECT_EQ(Basic->Ident(), KLOT_EBasis);
    EXPECT_FALSE(Basic->Selected());
    EXPECT_EQ(Basic->Layer(), 0);
    EXPECT_EQ(Basic->Style(), 31);
    EXPECT_EQ(Basic->ElementRectangle(), QRect(0, 0, 0, 0));
    // The minimum sizes start at -1, which keeps them apart from the width and height of 0 in the
    // new rectangle.
    EXPECT_EQ(Basic->MinXWide(), -1);
    EXPECT_EQ(Basic->MinYWide(), -1);
    // The anchors are a bit set: left is 1, top 2, right 4 and bottom 8. The default 3 is
    // therefore left plus top.
    EXPECT_EQ(Basic->Anchors(), 3);
    EXPECT_EQ(Basic->AnchorType(), at_LeftTop);
    EXPECT_FALSE(Basic->AnchorDynamic());
    EXPECT_EQ(Basic->CoordinateOrigin(), 0);
    EXPECT_TRUE(Basic->ElementName().isEmpty());
}

TEST_F(GraphicBasicTest, AnchorTypeReadsAndWritesTheAnchorBits)
{
    // An edge type includes both ends of the other axis: at_Left is 11, which is left 1, top 2 and
    // bottom 8, and at_Center is all four bits, 15.
    const struct {
        TGraphicAnchorType Type;
        quint8 Anchors;
    } rows[] = {
        {at_LeftTop, 3},  {at_Left, 11}, {at_LeftBottom, 9}, {at_Top, 7},         {at_Center, 15},
        {at_Bottom, 13}, {at_RightTop, 6}, {at_Right, 14},  {at_RightBottom, 12},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.Anchors));
        Basic->SetAnchorType(row.Type);
        EXPECT_EQ(Basic->Anchors(), row.Anchors);
        // SetAnchorType has already stored this value, so it is wiped first. The following
        // SetAnchors then has to write it itself for the type to read back.
        Basic->SetAnchors(0);
        Basic->SetAnchors(row.Anchors);
        EXPECT_EQ(Basic->AnchorType(), row.Type);
    }
    // Values of no type read as the left-top type.
    for (const quint8 anchors : {0, 1, 2, 4, 5, 8, 10, 16, 255}) {
        // These values lack a side on one axis or use bits above 8. For example, 5 is left and
        // right without top or bottom, and 10 is top and bottom without left or right. The raw
        // value is accepted and only its reading as a type falls back.
        Basic->SetAnchors(anchors);
        EXPECT_EQ(Basic->AnchorType(), at_LeftTop) << int(anchors);
    }
    // The single bits.
    Basic->SetAnchors(0);
    Basic->SetAnchorRight(true);
    Basic->SetAnchorBottom(true);
    // Right 4 plus bottom 8. Clearing right below leaves 8, so each setter touches its own bit
    // only.
    EXPECT_EQ(Basic->Anchors(), 12);
    EXPECT_TRUE(Basic->AnchorRight());
    EXPECT_FALSE(Basic->AnchorLeft());
    Basic->SetAnchorRight(false);
    EXPECT_EQ(Basic->Anchors(), 8);
    EXPECT_TRUE(Basic->AnchorBottom());
    EXPECT_FALSE(Basic->AnchorTop());
}

// How an element at (1000, 500), 400 x 200 follows a page that grew by the differences.
TEST_F(GraphicBasicTest, PageGrowthFollowsTheAnchorsAndTheOrigin)
{
    // An axis anchored to one side moves and one anchored to both sides stretches. An element
    // anchored left or top moves by the origin's share: nothing for a left or top origin, half for
    // a centre, all for a right or bottom one. Halves are cut towards zero, so 7 gives 3 and -7
    // gives -3. A stretched axis with a centred origin splits the difference: with 7, x goes from
    // 1000 to 1003 and the width from 400 to 403, and the odd unit is lost.
    const struct {
        const char* Name;
        quint8 Anchors;
        quint8 Origin;
        qint32 XDiff;
        qint32 YDiff;
        QRect Expected;   // XPos, YPos, XWide, YWide
    } rows[] = {
        {"left top, left top origin: nothing moves", 3, 0, 70, 50, {1000, 500, 400, 200}},
        {"left top, right top origin: x follows", 3, 2, 7, 5, {1007, 500, 400, 200}},
        {"left top, centre origin: half on both", 3, 4, 7, 9, {1003, 504, 400, 200}},
        {"left top, centre origin: negative halves", 3, 4, -7, -9, {997, 496, 400, 200}},
        {"left top, bottom origin: y follows", 3, 6, 7, 5, {1000, 505, 400, 200}},
        {"left top, centre code 9 (centre, none)", 3, 9, 7, 5, {1003, 500, 400, 200}},
        {"left top, centre code 10 (none, centre)", 3, 10, 7, 5, {1000, 502, 400, 200}},
        {"right top: x follows", 6, 0, 7, 5, {1007, 500, 400, 200}},
        {"right top, centred x: half", 6, 1, 7, 5, {1003, 500, 400, 200}},
        {"right top, centred x: negative half", 6, 1, -7, 5, {997, 500, 400, 200}},
        {"left bottom: y follows", 9, 0, 7, 5, {1000, 505, 400, 200}},
        {"left bottom, centred y", 9, 3, 7, -5, {1000, 498, 400, 200}},
        {"right bottom", 12, 0, -7, -5, {993, 495, 400, 200}},
        {"stretch top: width grows", 7, 0, 7, 5, {1000, 500, 407, 200}},
        {"stretch top, centred x: half and half", 7, 1, 7, 5, {1003, 500, 403, 200}},
        {"stretch top, centre code 9 counts as centre", 7, 9, -7, 5, {997, 500, 397, 200}},
        {"stretch top, code 10 is no horizontal centre", 7, 10, 7, 5, {1000, 502, 407, 200}},
        {"left stretch: height grows", 11, 0, 7, 5, {1000, 500, 400, 205}},
        {"left stretch, centre code 10 counts as centre", 11, 10, 7, 5, {1000, 502, 400, 202}},
        {"left stretch, code 9 is no vertical centre", 11, 9, 7, 5, {1003, 500, 400, 205}},
        {"stretch bottom", 13, 0, 7, 5, {1000, 505, 407, 200}},
        {"right stretch", 14, 0, 7, 5, {1007, 500, 400, 205}},
        {"stretch both", 15, 0, 7, 5, {1000, 500, 407, 205}},
        {"stretch both, centre", 15, 4, 7, 5, {1003, 502, 403, 202}},
        {"left and right without top or bottom reads as left top", 5, 2, 7, 5, {1007, 500, 400, 200}},
        {"unknown anchors read as left top", 0, 0, 7, 5, {1000, 500, 400, 200}},
        {"unknown origin code has no part", 3, 77, 7, 5, {1000, 500, 400, 200}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // The calculation overwrites the stored position, so without this reset the differences
        // would add up from row to row.
        Basic->SetElementPosition(1000, 500, 400, 200);
        Basic->SetAnchors(row.Anchors);
        Basic->SetCoordinateOrigin(row.Origin);
        Basic->CalculatePositionWithOrigin(row.XDiff, row.YDiff);
        EXPECT_EQ(Basic->ElementRectangle(), row.Expected);
    }
}

TEST_F(GraphicBasicTest, OriginPredicatesAndRemovals)
{
    // Codes 0 to 8 combine both axes as column plus three times row: 5 is column 2 and row 1,
    // right and vertically centred. Codes 9 to 14 fix one axis only, and 255 stands for neither.
    // Removing an axis turns a combined code into the matching single one, so 5 becomes 10 without
    // its horizontal part and 12 without its vertical part.
    struct TRow {
        quint8 Origin;
        const char* Parts;   // horizontal, vertical: L C R T B -
        quint8 WithoutX;
        quint8 WithoutY;
    };
    // Removing a part that is not there keeps a single-axis code, as 9 stays 9 without its
    // vertical part. The unassigned code 15 does not stay as it is but becomes 255.
    const TRow rows[] = {
        {0, "LT", 13, 11},  {1, "CT", 13, 9},   {2, "RT", 13, 12},  {3, "LC", 10, 11},  {4, "CC", 10, 9},
        {5, "RC", 10, 12},  {6, "LB", 14, 11},  {7, "CB", 14, 9},   {8, "RB", 14, 12},  {9, "C-", 255, 9},
        {10, "-C", 10, 255}, {11, "L-", 255, 11}, {12, "R-", 255, 12}, {13, "-T", 13, 255}, {14, "-B", 14, 255},
        {255, "--", 255, 255}, {15, "--", 255, 255},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(int(row.Origin));
        Basic->SetCoordinateOrigin(row.Origin);
        // A '-' equals none of the letters, so all three predicates of that axis have to be false.
        EXPECT_EQ(Basic->OriginIsLeft(), row.Parts[0] == 'L');
        EXPECT_EQ(Basic->OriginIsCenterX(), row.Parts[0] == 'C');
        EXPECT_EQ(Basic->OriginIsRight(), row.Parts[0] == 'R');
        EXPECT_EQ(Basic->OriginIsTop(), row.Parts[1] == 'T');
        EXPECT_EQ(Basic->OriginIsCenterY(), row.Parts[1] == 'C');
        EXPECT_EQ(Basic->OriginIsBottom(), row.Parts[1] == 'B');
        Basic->RemoveOriginX();
        EXPECT_EQ(Basic->CoordinateOrigin(), row.WithoutX);
        // RemoveOriginX has changed the code, so it is restored to let the vertical removal start
        // from the full origin.
        Basic->SetCoordinateOrigin(row.Origin);
        Basic->RemoveOriginY();
        EXPECT_EQ(Basic->CoordinateOrigin(), row.WithoutY);
        Basic->SetCoordinateOrigin(row.Origin);
        Basic->AddOriginHorizontal(2);
        EXPECT_EQ(Basic->CoordinateOrigin(), row.Origin);
    }
}

TEST_F(GraphicBasicTest, DerivedValuesReadAndWriteTheStoredOnes)
{
    Basic->SetElementPosition(100, 200, 300, 400);
    Basic->SetBasePX(15);
    Basic->SetBasePY(25);
    EXPECT_EQ(Basic->XYPos(), QPoint(100, 200));
    // This is the corner opposite to XYPos, position plus size: 100 + 300 and 200 + 400.
    EXPECT_EQ(Basic->XYPosWide(), QPoint(400, 600));
    // The base offset is added to the position, 100 + 15, and leaves the stored position
    // untouched.
    EXPECT_EQ(Basic->BeginPX(), 115);
    EXPECT_EQ(Basic->BeginPY(), 225);
    // The rectangle holds left, top, width and height.
    const QRect rectangle = Basic->ElementRectangle();
    EXPECT_EQ(rectangle.x(), 100);
    EXPECT_EQ(rectangle.y(), 200);
    // Width and height are compared instead of right() and bottom(), because QRect places those
    // one less than position plus size.
    EXPECT_EQ(rectangle.width(), 300);
    EXPECT_EQ(rectangle.height(), 400);
    // Setting the right edge keeps the left one and changes the width: 350 - 100 gives 250.
    Basic->SetXRight(350);
    // A bottom edge above the top is accepted: 150 - 200 is stored as a height of -50, neither
    // limited to zero nor swapped with the top.
    Basic->SetYBottom(150);
    EXPECT_EQ(Basic->XPos(), 100);
    EXPECT_EQ(Basic->XWide(), 250);
    EXPECT_EQ(Basic->YPos(), 200);
    EXPECT_EQ(Basic->YWide(), -50);
    // Replaces all four stored values at once, including the negative height left by the step
    // before.
    Basic->SetElementRectangle(QRect(-10, -20, 30, 40));
    EXPECT_EQ(Basic->XPos(), -10);
    EXPECT_EQ(Basic->YPos(), -20);
    EXPECT_EQ(Basic->XWide(), 30);
    EXPECT_EQ(Basic->YWide(), 40);
}

TEST_F(GraphicBasicTest, ClassAnswers)
{
    EXPECT_EQ(Basic->UserClassName(), QStringLiteral("Position"));
    EXPECT_EQ(Basic->ClassImageIndex(), 24);
    EXPECT_EQ(Basic->HelpClassID(), 8971);
    TTK_ClipboardInfo info;
    Basic->GetClipboardInfo(TK_KolvexClass::Of<TKClass_GraphicBasic>(), info);
    EXPECT_TRUE(info.ClipboardInfo.IsEmpty());
    // Without an owning element the rectangle position frame edits it; with one, the element's
    // answer.
    EXPECT_EQ(Basic->GetFrameClass(nullptr), TK_KolvexClass::Of<TKFrame_BasicRectPos>());
    TKOwned<TKClass_TestElement> element = TK_Kolvex::CreateRoot<TKClass_TestElement>();
    // The owned placement passes the question on, so an element class can choose the editing frame
    // by its own answer.
    EXPECT_EQ(element->Basic()->GetFrameClass(nullptr), element->GetGraphicBasicFrameClass());
    EXPECT_EQ(element->Basic()->GetFrameClass(nullptr), TK_KolvexClass::Of<TKFrame_BasicRectPos>());
}

} // namespace
} // namespace TK_GraphicBasic_test
