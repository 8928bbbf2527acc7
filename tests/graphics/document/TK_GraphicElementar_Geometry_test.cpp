/*
 * Checks how a graphic element reacts to hit tests, snapping, dragging, moving, group scaling,
 * page resizing and the drawing of selection marks and drag outlines. Tests take a document from
 * the shared fixture, add test elements or ellipses to its top-level list or to a group, call one
 * operation and compare the resulting rectangle, page record, update areas or pixels. Many loop
 * over a table of cases and add a new element per row, so earlier rows stay in the document and a
 * check must look only at its own element. Dragging runs in two stages tested apart: CheckByXByY
 * turns raw offsets into permitted ones, and CornerMove applies what it is given. The update
 * lists, the page's position record and the installed mark options are shared state that some
 * tests must clear or reset.
 */
#include "graphics/document/TK_GraphicElementar.h"

#include "core/collections/TK_Coll.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/KolvexDXFExportOptions.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "tests/graphics/document/ElementGeometry_fixture.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

namespace TK_GraphicElementar_Geometry_test {
namespace {

using B = TKClass_GraphicBasic;
// The five permissions a normal drag or scale needs. Table rows remove one bit, as in kAllowAll &
// ~gsb_MoveH, to show what that bit alone blocks; the cast back to quint16 is needed because the
// bit operations yield int.
constexpr quint16 kAllowAll = B::gsb_DeleteInGroup | B::gsb_MoveH | B::gsb_MoveV | B::gsb_ScaleH | B::gsb_ScaleV;

QRect RectOf(const TKClass_GraphicElementar& element)
{
    return element.ElementRectangle();
}

class ElementGeometryTest : public ElementGeometryFixture {
protected:
    // Gives the document's top-level list, so an element added through it has no parent group.
    // Tests that need a group pass that group's own list instead.
    TKClass_GraphicObjects& Objects() { return *Document->Objects(); }
};

// The element covers x 100 to 300 and y 100 to 200 with the far edges excluded, so 299 hits and
// 300 misses. The second argument, 5, does not widen this area: x 99 is one unit outside and still
// misses.
TEST_F(ElementGeometryTest, HitTestTakesLeftAndTopEdgesAndLeavesRightAndBottom)
{
    TKClass_TestElement* element = AddElement(Objects(), 100, 100, 200, 100);
    struct Case {
        QPoint point;
        bool hit;
    };
    const Case cases[] = {
        {{100, 150}, true},  {{299, 150}, true},  {{300, 150}, false}, {{150, 100}, true},
        {{150, 199}, true},  {{150, 200}, false}, {{99, 150}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(element->IsSelectableOnPoint(c.point, 5), c.hit) << c.point.x() << "," << c.point.y();

    // Not selectable: never hit.
    element->AddStyle(B::gsb_NotSelectable);
    EXPECT_FALSE(element->IsSelectableOnPoint({150, 150}, 0));
}

TEST_F(ElementGeometryTest, HitTestNeedsTheWorkLayer)
{
    // Layer 1 acts as the work layer here. Layer 2 becomes reachable once all layers are in use,
    // while layers 3, 4 and 5 stay out of reach even then.
    struct Case {
        quint8 layer;
        bool allLayers;
        bool hit;
    };
    const Case cases[] = {
        {1, false, true}, {2, false, false}, {2, true, true}, {3, true, false}, {4, true, false}, {5, true, false},
    };
    for (const Case& c : cases) {
        Document->Layers()->SetUseAllLayers(c.allLayers);
        TKClass_TestElement* element = AddElement(Objects(), 0, 0, 100, 100, c.layer);
        EXPECT_EQ(element->IsSelectableOnPoint({50, 50}, 0), c.hit) << int(c.layer) << " " << c.allLayers;
    }
    // Outside a graphic nothing is in the work layer.
    auto loose = TK_Kolvex::CreateRoot<TKClass_TestElement>();
    loose->SetElementRectangle(QRect(0, 0, 100, 100));
    // CheckSelectableOnPoint looks at the place alone, while IsSelectableOnPoint also demands the
    // work layer. An element without a document therefore passes the first and fails the second at
    // the same point.
    EXPECT_TRUE(loose->CheckSelectableOnPoint({50, 50}, 0));
    EXPECT_FALSE(loose->IsSelectableOnPoint({50, 50}, 0));
}

TEST_F(ElementGeometryTest, LayerTestsInsideAndOutsideAGraphic)
{
    // A root element has no parent to ask, so the layer and layout queries must cope without one.
    // They answer false, but the output check answers true, which leaves a loose element printable
    // and drawable.
    auto loose = TK_Kolvex::CreateRoot<TKClass_TestElement>();
    EXPECT_FALSE(loose->ElementInVisibleLayer());
    EXPECT_FALSE(loose->ElementInSectionLayer());
    EXPECT_FALSE(loose->ElementInSitePlanLayer());
    EXPECT_FALSE(loose->UseAllLayers());
    EXPECT_FALSE(loose->ElementInWorkLayer());
    EXPECT_FALSE(loose->IsInLayout());
    EXPECT_FALSE(loose->InGroup());
    EXPECT_TRUE(loose->ElementOutDestinationOK(KLDT_Screen));
    EXPECT_TRUE(loose->ElementOutDestinationOK(KLDT_Printer));

    TKClass_Layers* layers = Document->Layers()->Layers();
    layers->ByNumber(2)->SetNoScreen(true);
    layers->ByNumber(2)->SetNoPrinter(true);
    // Both flags of layer 2 are set before the tables are created, because the destination checks
    // further down depend on that layer being barred from screen and printer.
    layers->CreateVisTab();
    TKClass_TestElement* second = AddElement(Objects(), 0, 0, 10, 10, 2);
    TKClass_TestElement* hidden = AddElement(Objects(), 0, 0, 10, 10, 3);
    TKClass_TestElement* section = AddElement(Objects(), 0, 0, 10, 10, 4);
    TKClass_TestElement* sitePlan = AddElement(Objects(), 0, 0, 10, 10, 5);
    EXPECT_TRUE(second->ElementInVisibleLayer());
    EXPECT_FALSE(hidden->ElementInVisibleLayer());
    EXPECT_TRUE(section->ElementInSectionLayer());
    EXPECT_FALSE(section->ElementInSitePlanLayer());
    EXPECT_TRUE(sitePlan->ElementInSitePlanLayer());
    // The screen table counts only in a quick layout; the printer table always.
    EXPECT_TRUE(second->ElementOutDestinationOK(KLDT_Screen));
    EXPECT_FALSE(second->ElementOutDestinationOK(KLDT_Printer));
    // The same element answers differently right after this assignment, so the layout flag is read
    // on each call and not stored when the element is added.
    Document->QuickLayout = true;
    EXPECT_FALSE(second->ElementOutDestinationOK(KLDT_Screen));
    Document->Layout = true;
    EXPECT_TRUE(second->IsInLayout());

    quint8 number = 0;
    QString name;
    second->GetLayerName(number, name);
    EXPECT_EQ(number, 2);
    EXPECT_EQ(name, QStringLiteral("Layer 2"));

    TKClass_TestGroup* group = AddGroup(Objects(), 0, 0, 100, 100);
    // Only the child counts as grouped. The group itself sits in the top-level list, so it reports
    // false.
    EXPECT_TRUE(AddChild(*group, 0, 0, 10, 10)->InGroup());
    EXPECT_FALSE(group->InGroup());
}

// The limit of 20 applies to each axis on its own and includes 20 itself. (120, 120) snaps to
// (100, 100) although the diagonal distance is about 28, while (121, 120) fails on x alone.
TEST_F(ElementGeometryTest, SnapsToTheFirstCornerWithinTwenty)
{
    TKClass_TestElement* element = AddElement(Objects(), 100, 100, 200, 100);
    struct Case {
        QPoint point;
        bool snapped;
        QPoint corner;
    };
    const Case cases[] = {
        {{120, 120}, true, {100, 100}}, {{121, 120}, false, {}},        {{120, 121}, false, {}},
        {{80, 80}, true, {100, 100}},   {{310, 190}, true, {300, 200}}, {{290, 110}, true, {300, 100}},
        {{100, 210}, true, {100, 200}}, {{200, 150}, false, {}},
    };
    for (const Case& c : cases) {
        // The output point is compared only when a snap is expected; for a miss the test fixes
        // nothing about its value.
        QPoint snapped(-1, -1);
        EXPECT_EQ(element->SnapPoint(Document->Page(), c.point, snapped), c.snapped) << c.point.x() << "," << c.point.y();
        if (c.snapped) {
            EXPECT_EQ(snapped, c.corner);
        }
    }
    // A small element: the first corner in the order wins.
    TKClass_TestElement* small = AddElement(Objects(), 0, 0, 10, 10);
    QPoint snapped;
    // (5, 5) is within 20 of all four corners of a 10 × 10 element, so only the search order
    // decides, and top-left comes first. The page argument may be null for this call.
    ASSERT_TRUE(small->SnapPoint(nullptr, {5, 5}, snapped));
    EXPECT_EQ(snapped, QPoint(0, 0));
}

TEST_F(ElementGeometryTest, RefreshRectangleAndScreenRectangle)
{
    TKClass_TestElement* element = AddElement(Objects(), 100, 100, 200, 100);
    EXPECT_EQ(element->ScreenRefreshRectangleWidth(), 200);
    EXPECT_EQ(element->ScreenRefreshRectangleHeight(), 100);
    // Moved without recomputing: the union covers the old and the new area.
    element->Basic()->SetXPos(250);
    element->SetExtention();
    // The old area spans x 100 to 300 and the new one 250 to 450, so the union runs from 100 to
    // 450. Afterwards the stored refresh rectangle holds the new area only. TKRect lists four
    // edges, not a position and a size.
    EXPECT_EQ(element->UnionScreenRefreshRectanglePropertyChange(), (TKRect{100, 100, 450, 200}));
    EXPECT_EQ(element->ScreenRefreshRectangle, (TKRect{250, 100, 450, 200}));

    // A page of 1000 × 1000 on 500 × 500 pixels: half the page units.
    const TWO_System world(0, 1000, 1000, 0, 0, 500, 500, 0, false, FitType::UnFit);
    // Each edge is halved: x 250 and 450 become 125 and 225, y 100 and 200 become 50 and 100.
    EXPECT_EQ(element->GetScreenRect(world), (TKRect{125, 50, 225, 100}));

    element->AddRectToUpdNew(element->ExtR);
    element->ClearRectUpdNew();
    EXPECT_TRUE(Document->UpdNew.isEmpty());
    // Outside a graphic the update areas are not there.
    auto loose = TK_Kolvex::CreateRoot<TKClass_TestElement>();
    // Both calls must return without effect when there is no document to record in. The fixture's
    // list also has to stay empty, which shows that nothing is recorded elsewhere.
    loose->AddRectToUpdOld({0, 0, 1, 1});
    loose->MoveBy(1, 1);
    EXPECT_TRUE(Document->UpdOld.isEmpty());
}

// ---- Dragging: the rectangle rule ----

struct DragCase {
    const char* name;
    // 0 moves the whole element; 1 is the top-left, 2 the top-right, 3 the bottom-left and 4 the
    // bottom-right corner.
    qint32 corner;
    qint32 byX;
    qint32 byY;
    // These defaults do not shorten the table rows: wantX and wantY come last without defaults, so
    // each row spells out every value in this order.
    bool shift = false;
    quint16 style = kAllowAll;
    bool inGroup = false;
    // -1 stands for no minimum size on that axis.
    qint32 minX = -1;
    qint32 minY = -1;
    // The expected offsets after CheckByXByY. For an ellipse dragged at a corner the same two
    // fields hold the expected new width and height instead.
    qint32 wantX;
    qint32 wantY;
};

// With shift the new height sets the side of a square: corner 4 by (30, 10) gives height 60, so
// the width goes from 100 to 60 and byX becomes -40. In the group, the right edge 1100 may move
// 100 to reach 1200 and the bottom edge 1050 may move 150. A minimum of 80 × 40 limits shrinking
// to 20 and 10. Without vertical movement a top corner cannot change y either, since dragging it
// shifts the position. A drag past the opposite edge, 150 on a width of 100, passes unchanged.
TEST_F(ElementGeometryTest, RectangleRuleOffsets)
{
    // A 100 × 50 element at (1000, 1000); the group extends from (900, 900) to (1200, 1200).
    const DragCase cases[] = {
        {"top-left flips", 1, 150, 0, false, kAllowAll, false, -1, -1, 150, 0},
        {"shift bottom-right", 4, 30, 10, true, kAllowAll, false, -1, -1, -40, 10},
        {"shift top-left", 1, 10, -20, true, kAllowAll, false, -1, -1, 30, -20},
        {"shift top-right", 2, 0, 0 + 10, true, kAllowAll, false, -1, -1, -60, 10},
        {"move within group", 0, 500, 500, false, kAllowAll, true, -1, -1, 100, 150},
        {"move within group back", 0, -500, -500, false, kAllowAll, true, -1, -1, -100, -100},
        {"bottom-right within group", 4, 500, 500, false, kAllowAll, true, -1, -1, 100, 150},
        {"top-left within group", 1, -300, -300, false, kAllowAll, true, -1, -1, -100, -100},
        {"bottom-left within group", 3, -300, 300, false, kAllowAll, true, -1, -1, -100, 150},
        {"minimum size right", 4, -50, -30, false, kAllowAll, false, 80, 40, -20, -10},
        {"minimum size left", 1, 50, 30, false, kAllowAll, false, 80, 40, 20, 10},
        {"no horizontal move", 0, 10, 10, false, quint16(kAllowAll & ~B::gsb_MoveH), false, -1, -1, 0, 10},
        {"no vertical scaling: corner", 4, 10, 10, false, quint16(kAllowAll & ~B::gsb_ScaleV), false, -1, -1, 10, 0},
        {"no vertical scaling: move", 0, 10, 10, false, quint16(kAllowAll & ~B::gsb_ScaleV), false, -1, -1, 10, 10},
        {"no vertical move: corner", 2, 10, 10, false, quint16(kAllowAll & ~B::gsb_MoveV), false, -1, -1, 10, 0},
    };
    for (const DragCase& c : cases) {
        // Each grouped row gets a group of its own, so the limits come from a fresh 300 × 300 area
        // and not from one used by an earlier row.
        TKClass_GraphicObjects* objects = &Objects();
        if (c.inGroup)
            objects = AddGroup(Objects(), 900, 900, 300, 300)->GroupObjects();
        TKClass_TestElement* element = AddElement(*objects, 1000, 1000, 100, 50);
        // SetStyle replaces the whole style, so only the bits in the row count, whatever the
        // fixture gave the element.
        element->Basic()->SetStyle(c.style);
        element->Basic()->SetMinXWide(c.minX);
        element->Basic()->SetMinYWide(c.minY);
        // CheckByXByY writes its result into the offsets it receives, so it needs copies; the
        // table rows are const.
        qint32 byX = c.byX;
        qint32 byY = c.byY;
        element->CheckByXByY(c.corner, false, byX, byY, 1, c.shift);
        EXPECT_EQ(byX, c.wantX) << c.name;
        EXPECT_EQ(byY, c.wantY) << c.name;
    }
}

// Shift is tried too because the square rule derives byX from the height. Zeroing the raw offsets
// first and then squaring a 100 × 50 element would still give -50 in x, so a fixed element has to
// end at zero after that rule as well.
TEST_F(ElementGeometryTest, FixedElementGetsNoOffsets)
{
    TKClass_TestElement* element = AddElement(Objects(), 1000, 1000, 100, 50);
    element->AddStyle(B::gsb_Fixed);
    for (qint32 corner = 0; corner <= 4; ++corner) {
        for (bool shift : {false, true}) {
            qint32 byX = 25;
            qint32 byY = -35;
            element->CheckByXByY(corner, false, byX, byY, 1, shift);
            EXPECT_EQ(byX, 0) << corner;
            EXPECT_EQ(byY, 0) << corner;
        }
    }
}

// Corner 1 by 150 carries the left edge to 1150, past the right edge at 1100, so the edges swap
// and the result starts at 1100 with width 50. Corner 4 by -130 gives width -30, which becomes x
// 970 and width 30. With a smallest size of 5, a drag that shrinks the element to 0 × 0 ends at 5
// × 5. Corner 0 leaves the placement as it was.
TEST_F(ElementGeometryTest, CornerMoveFlipsAndKeepsTheSmallestSize)
{
    QImage image(10, 10, QImage::Format_RGB32);
    // The context only serves as an argument here; nothing is read from its small image.
    TKolvexDC calcDC(&image);
    struct Case {
        qint32 corner;
        qint32 byX;
        qint32 byY;
        qint32 minSize;
        QRect want;
    };
    const Case cases[] = {
        {1, 150, 0, 0, QRect(1100, 1000, 50, 50)},   {4, -40, 10, 0, QRect(1000, 1000, 60, 60)},
        {2, 10, -20, 0, QRect(1000, 980, 110, 70)},  {3, -10, 20, 0, QRect(990, 1000, 110, 70)},
        {4, -130, -50, 0, QRect(970, 1000, 30, 0)},  {4, -100, -50, 5, QRect(1000, 1000, 5, 5)},
        {0, 10, 10, 0, QRect(1000, 1000, 100, 50)},
    };
    for (const Case& c : cases) {
        TKClass_TestElement* element = AddElement(Objects(), 1000, 1000, 100, 50);
        // Adding and moving elements in earlier rows may leave areas in the list, so it is cleared
        // to let the size check below count this one call.
        Document->UpdOld.clear();
        // The smallest size comes before the offsets in this call, unlike in CheckByXByY, where it
        // follows them.
        element->CornerMove(calcDC, c.corner, c.minSize, c.byX, c.byY, false);
        EXPECT_EQ(RectOf(*element), c.want) << c.corner << " " << c.byX << "," << c.byY;
        // The far edges are built from left plus width, because QRect::right() and bottom() return
        // one less than that and would not match the extent.
        EXPECT_EQ(element->ExtR, (TKRect{c.want.left(), c.want.top(), c.want.left() + c.want.width(),
                                          c.want.top() + c.want.height()}));
        // The old area is recorded exactly once, even for corner 0, where the placement does not
        // change.
        ASSERT_EQ(Document->UpdOld.size(), 1);
        EXPECT_EQ(Document->UpdOld.front(), (TKRect{1000, 1000, 1100, 1050}));
    }
}

// ---- Dragging: the ellipse rule ----

TEST_F(ElementGeometryTest, EllipseRuleReturnsTheNewSize)
{
    // A 100 × 50 ellipse at (1000, 1000), smallest size 10; the group extends from (900, 900) to
    // (1200, 1200), so the centre (1050, 1025) allows 300 × 250.
    const DragCase cases[] = {
        {"bottom-right", 4, 10, 5, false, kAllowAll, false, -1, -1, 120, 60},
        {"top-left", 1, 10, 5, false, kAllowAll, false, -1, -1, 80, 40},
        {"shift top-right", 2, 10, 5, true, kAllowAll, false, -1, -1, 40, 40},
        {"bottom-left past the centre", 3, 60, 0, false, quint16(kAllowAll), false, -1, -1, -20, 50},
        {"below the smallest size", 3, 48, 0, false, kAllowAll, false, -1, -1, 10, 50},
        {"minimum width", 4, 10, 5, false, kAllowAll, false, 150, -1, 150, 60},
        {"group limits", 4, 200, 200, false, kAllowAll, true, -1, -1, 300, 250},
        {"group smallest size", 1, 60, 40, false, kAllowAll, true, -1, -1, 10, 10},
        {"move within group", 0, 500, 0, false, kAllowAll, true, -1, -1, 100, 0},
        {"move outside a group", 0, 500, 0, false, kAllowAll, false, -1, -1, 500, 0},
        {"fixed", 4, 10, 5, false, quint16(kAllowAll | B::gsb_Fixed), false, -1, -1, 0, 0},
    };
    // An ellipse grows around its centre, so an offset counts twice: corner 4 by (10, 5) gives 120
    // × 60. Dragging corner 3 by 60 gives 100 - 120 = -20, kept with its sign, while 48 gives 4,
    // raised to 10. In the group the nearer side limits the size: the centre y 1025 is 125 from
    // the top and 175 from the bottom, so the height is at most 250. Inside a group a negative
    // size also becomes 10. Corner 0 still returns offsets.
    for (const DragCase& c : cases) {
        TKClass_GraphicObjects* objects = &Objects();
        if (c.inGroup)
            objects = AddGroup(Objects(), 900, 900, 300, 300)->GroupObjects();
        TKClass_TestEllipseElement* element = AddEllipse(*objects, 1000, 1000, 100, 50);
        element->Basic()->SetStyle(c.style);
        element->Basic()->SetMinXWide(c.minX);
        element->Basic()->SetMinYWide(c.minY);
        qint32 byX = c.byX;
        qint32 byY = c.byY;
        element->CheckByXByY(c.corner, false, byX, byY, 10, c.shift);
        EXPECT_EQ(byX, c.wantX) << c.name;
        EXPECT_EQ(byY, c.wantY) << c.name;
    }
}

// For an ellipse the last two numbers are the new size, as CheckByXByY returns it, not offsets.
// The sign is dropped, so -20 gives width 20, and the position stays. The world sizes are updated
// too: 20 × 0.5 and 40 × 0.25 are both 10.
TEST_F(ElementGeometryTest, EllipseCornerMoveTakesTheAbsoluteSizes)
{
    TKClass_ProjectionParams* projection = Document->Page()->ProjectionParams();
    projection->SetScaleX(0.5);
    projection->SetScaleY(0.25);
    QImage image(10, 10, QImage::Format_RGB32);
    TKolvexDC calcDC(&image);
    TKClass_TestEllipseElement* element = AddEllipse(Objects(), 1000, 1000, 100, 50);
    element->CornerMove(calcDC, 3, 10, -20, 40, false);
    EXPECT_EQ(RectOf(*element), QRect(1000, 1000, 20, 40));
    EXPECT_DOUBLE_EQ(element->Basic()->RXWide(), 10.0);
    EXPECT_DOUBLE_EQ(element->Basic()->RYWide(), 10.0);
    ASSERT_EQ(Document->UpdOld.size(), 1);
    EXPECT_EQ(Document->UpdOld.front(), (TKRect{1000, 1000, 1100, 1050}));
}

// ---- Moving ----

TEST_F(ElementGeometryTest, MoveByMarksBothAreasAndTellsTheGroup)
{
    TKClass_TestElement* element = AddElement(Objects(), 100, 100, 50, 50);
    element->MoveBy(10, 20);
    EXPECT_EQ(RectOf(*element), QRect(110, 120, 50, 50));
    // One call adds the area before the move to UpdOld and the area after it to UpdNew, so both
    // the vacated and the newly covered place can be repainted.
    EXPECT_EQ(Document->UpdOld, (QList<TKRect>{{100, 100, 150, 150}}));
    EXPECT_EQ(Document->UpdNew, (QList<TKRect>{{110, 120, 160, 170}}));

    // After the group moved it vertically only x changes.
    element->WasVertMoved = true;
    element->MoveBy(5, 50);
    EXPECT_EQ(RectOf(*element), QRect(115, 120, 50, 50));
    element->ResetMoveStatus();
    EXPECT_FALSE(element->WasVertMoved);

    TKClass_TestGroup* group = AddGroup(Objects(), 0, 0, 1000, 1000);
    TKClass_TestElement* child = AddChild(*group, 100, 100, 50, 50);
    // A purely horizontal move is not reported to the group; the first vertical one is, with the
    // child and the kind of change.
    child->MoveBy(10, 0);
    EXPECT_TRUE(group->Updates.isEmpty());
    child->MoveBy(0, 10);
    ASSERT_EQ(group->Updates.size(), 1);
    EXPECT_EQ(group->Updates.front().first, child);
    EXPECT_EQ(group->Updates.front().second, KLPU_Move);
    // While the group is updating, the child still moves, from y 110 to 120, but sends no report.
    // Otherwise a group that shifts its children during an update would be told about its own
    // moves.
    group->InUpdate = true;
    child->MoveBy(0, 10);
    EXPECT_EQ(group->Updates.size(), 1);
    EXPECT_EQ(RectOf(*child), QRect(110, 120, 50, 50));
}

// ---- Scaling with the group ----

TEST_F(ElementGeometryTest, ScaleToNewGroupSizeRectangleRule)
{
    struct Case {
        const char* name;
        QRect child;
        quint16 style;
        qint32 minX;
        qint32 minY;
        TKRect newGroup;
        QRect want;
    };
    const Case cases[] = {
        {"proportional", {100, 200, 300, 100}, kAllowAll, -1, -1, {0, 0, 2000, 500}, {200, 100, 600, 50}},
        {"no horizontal growth", {100, 200, 300, 100}, quint16(kAllowAll & ~B::gsb_ScaleH), -1, -1,
         {0, 0, 2000, 500}, {200, 100, 300, 50}},
        {"minimum height", {100, 200, 300, 100}, kAllowAll, -1, 80, {0, 0, 2000, 500}, {200, 100, 600, 80}},
        {"kept inside the right edge", {900, 0, 100, 100}, kAllowAll, 300, -1, {0, 0, 500, 1000},
         {200, 0, 300, 100}},
        {"moved group", {100, 200, 300, 100}, kAllowAll, -1, -1, {50, 50, 1050, 1050}, {150, 250, 300, 100}},
    };
    for (const Case& c : cases) {
        TKClass_TestGroup* group = AddGroup(Objects(), 0, 0, 1000, 1000);
        TKClass_TestElement* child = AddChild(*group, c.child.x(), c.child.y(), c.child.width(), c.child.height());
        child->Basic()->SetStyle(c.style);
        child->Basic()->SetMinXWide(c.minX);
        child->Basic()->SetMinYWide(c.minY);
        // Only the new rectangle is passed, so the old one has to come from the parent. The group
        // must therefore still have its old size when its children are scaled.
        child->ScaleToNewGroupSize(c.newGroup);
        EXPECT_EQ(RectOf(*child), c.want) << c.name;
    }
    // Outside a group nothing changes.
    TKClass_TestElement* loose = AddElement(Objects(), 100, 200, 300, 100);
    loose->ScaleToNewGroupSize({0, 0, 2000, 500});
    EXPECT_EQ(RectOf(*loose), QRect(100, 200, 300, 100));
}

// A ratio to a width of 0 does not exist, so x 100 and width 300 are kept, without even following
// the group's left edge from 100 to 0. The y axis halves normally: 200 becomes 100 and 100 becomes
// 50. Both rules must handle this.
TEST_F(ElementGeometryTest, ScaleToNewGroupSizeLeavesAnAxisOfAnEmptyGroupUnchanged)
{
    // A group of no width (read from a damaged file): the x axis stays, y scales.
    TKClass_TestGroup* group = AddGroup(Objects(), 100, 0, 0, 1000);
    TKClass_TestElement* child = AddChild(*group, 100, 200, 300, 100);
    TKClass_TestEllipseElement* ellipse = AddEllipse(*group->GroupObjects(), 100, 200, 300, 100);
    child->ScaleToNewGroupSize({0, 0, 500, 500});
    ellipse->ScaleToNewGroupSize({0, 0, 500, 500});
    EXPECT_EQ(RectOf(*child), QRect(100, 100, 300, 50));
    EXPECT_EQ(RectOf(*ellipse), QRect(100, 100, 300, 50));
}

// The missing horizontal permission and the minimum height of 80 are both ignored: the width
// doubles to 200 and the height halves to 50. Relaxing or adding limits in the rectangle rule must
// not carry over to ellipses.
TEST_F(ElementGeometryTest, ScaleToNewGroupSizeEllipseRuleHasNoLimits)
{
    TKClass_TestGroup* group = AddGroup(Objects(), 0, 0, 1000, 1000);
    TKClass_TestEllipseElement* ellipse = AddEllipse(*group->GroupObjects(), 900, 200, 100, 100);
    ellipse->Basic()->SetStyle(quint16(kAllowAll & ~B::gsb_ScaleH));
    ellipse->Basic()->SetMinYWide(80);
    ellipse->ScaleToNewGroupSize({0, 0, 2000, 500});
    EXPECT_EQ(RectOf(*ellipse), QRect(1800, 100, 200, 50));
}

// ---- Position record ----

TEST_F(ElementGeometryTest, SetPosPointModesOneAndTwo)
{
    TKClass_ProjectionParams* projection = Document->Page()->ProjectionParams();
    projection->SetWorldPosX(1000.0);
    projection->SetScaleX(0.5);
    projection->SetScaleY(0.25);
    struct Case {
        qint32 corner;
        QRect rectangle;   // point 1 and point 2 (size) of the record
        QRect ellipse;
    };
    // Drag by (10, 20); the ellipse's corners take (10, 20) as the new size.
    const Case cases[] = {
        {0, {110, 220, 300, 100}, {110, 220, 300, 100}}, {1, {110, 220, 290, 80}, {100, 200, 10, 20}},
        {2, {100, 220, 310, 80}, {100, 200, 10, 20}},     {3, {110, 200, 290, 120}, {100, 200, 10, 20}},
        {4, {100, 200, 310, 120}, {100, 200, 10, 20}},
    };
    TKClass_TestElement* element = AddElement(Objects(), 100, 200, 300, 100);
    TKClass_TestEllipseElement* ellipse = AddEllipse(Objects(), 100, 200, 300, 100);
    // A reference to the page's one record. Each SetPosPoint call overwrites it, for either
    // element, so the checks must directly follow the call they belong to.
    const TKL_ObjPKoord& record = Document->Page()->ObjPosPoint;

    element->AddStyle(B::gsb_Fixed);
    // Mode 1 stores the present placement and ignores the corner and the offsets.
    element->SetPosPoint(1, 4, 10, 20);
    EXPECT_EQ(record.ObjPointType, 2);
    EXPECT_TRUE(record.ObjFixed);
    // The QRect merely carries four numbers for the comparison; the record's second point is a
    // width and a height.
    EXPECT_EQ(QRect(record.ObjPointX1, record.ObjPointY1, record.ObjPointX2, record.ObjPointY2),
              QRect(100, 200, 300, 100));
    // A position includes the page's origin, 1000 + 0.5 × 100 = 1050, while a size is only scaled,
    // 0.5 × 300 = 150.
    EXPECT_DOUBLE_EQ(record.ObjPointWX1, 1050.0);
    EXPECT_DOUBLE_EQ(record.ObjPointWX2, 150.0);
    element->RemoveStyle(B::gsb_Fixed);

    // Mode 2 stores the placement as the drag would leave it. Corner 1 by (10, 20) moves the
    // rectangle to (110, 220) and shrinks it to 290 × 80, whereas the ellipse keeps its position
    // and takes 10 × 20 as its size. Corner 0 treats both alike.
    for (const Case& c : cases) {
        element->SetPosPoint(2, c.corner, 10, 20);
        EXPECT_FALSE(record.ObjFixed);
        EXPECT_EQ(QRect(record.ObjPointX1, record.ObjPointY1, record.ObjPointX2, record.ObjPointY2), c.rectangle)
            << "rectangle " << c.corner;
        EXPECT_DOUBLE_EQ(record.ObjPointWX1, 1000.0 + 0.5 * c.rectangle.x());
        EXPECT_DOUBLE_EQ(record.ObjPointWY1, 0.25 * c.rectangle.y());
        EXPECT_DOUBLE_EQ(record.ObjPointWX2, 0.5 * c.rectangle.width());
        EXPECT_DOUBLE_EQ(record.ObjPointWY2, 0.25 * c.rectangle.height());
        ellipse->SetPosPoint(2, c.corner, 10, 20);
        EXPECT_EQ(QRect(record.ObjPointX1, record.ObjPointY1, record.ObjPointX2, record.ObjPointY2), c.ellipse)
            << "ellipse " << c.corner;
    }
    // The placement itself is not touched.
    EXPECT_EQ(RectOf(*element), QRect(100, 200, 300, 100));
}

TEST_F(ElementGeometryTest, WorldCoordinatesFollowThePage)
{
    TKClass_ProjectionParams* projection = Document->Page()->ProjectionParams();
    projection->SetWorldPosX(1000.0);
    projection->SetScaleX(0.5);
    projection->SetScaleY(0.25);
    TKClass_TestElement* element = AddElement(Objects(), 100, 200, 300, 100);
    EXPECT_DOUBLE_EQ(element->Basic()->RXPos(), 1050.0);
    EXPECT_DOUBLE_EQ(element->Basic()->RYPos(), 50.0);
    EXPECT_DOUBLE_EQ(element->Basic()->RXWide(), 150.0);
    EXPECT_DOUBLE_EQ(element->Basic()->RYWide(), 25.0);

    auto loose = TK_Kolvex::CreateRoot<TKClass_TestElement>();
    // The values are set to 7 first so that the zeros below prove something: setting the rectangle
    // without a page writes 0 and does not merely leave an untouched default.
    loose->Basic()->SetRXPos(7.0);
    loose->Basic()->SetRYWide(7.0);
    loose->SetElementRectangle(QRect(100, 200, 300, 100));
    EXPECT_DOUBLE_EQ(loose->Basic()->RXPos(), 0.0);
    EXPECT_DOUBLE_EQ(loose->Basic()->RYWide(), 0.0);
}

// ---- Page size ----

TEST_F(ElementGeometryTest, PageSizeChangesByAnchors)
{
    struct Case {
        const char* name;
        quint8 anchors;
        bool dynamic;
        QRect element;
        QSize oldPage;
        QSize newPage;
        bool canChange;
        // A null rectangle means the row tests only the answer and never applies the new size.
        QRect want;
    };
    const quint8 L = B::anc_Left;
    const quint8 T = B::anc_Top;
    const quint8 R = B::anc_Right;
    const quint8 Bt = B::anc_Bottom;
    const Case cases[] = {
        {"left only too wide", quint8(L | T), false, {200, 0, 1800, 10}, {2100, 3000}, {1900, 3000}, false, {}},
        {"left only fits", quint8(L | T), false, {200, 0, 1800, 10}, {2100, 3000}, {2000, 3000}, true, {}},
        {"top only too high", quint8(L | T), false, {0, 200, 10, 1800}, {3000, 2100}, {3000, 1900}, false, {}},
        {"left and right shrink to nothing", quint8(L | R | T), false, {0, 0, 100, 10}, {2000, 3000}, {1900, 3000},
         false, {}},
        {"left and right keep a width", quint8(L | R | T), false, {0, 0, 100, 10}, {2000, 3000}, {1901, 3000}, true,
         {}},
        {"right only past the left edge", quint8(R | T), false, {100, 0, 10, 10}, {2000, 3000}, {1900, 3000}, false,
         {}},
        {"right only half past", quint8(R | T), false, {60, 0, 10, 10}, {2000, 3000}, {1920, 3000}, false, {}},
        {"right only inside", quint8(R | T), false, {150, 0, 10, 10}, {2000, 3000}, {1900, 3000}, true, {}},
        {"bottom only past the top", quint8(L | Bt), false, {0, 100, 10, 10}, {2000, 3000}, {2000, 2900}, false, {}},
        {"neither side", 0, false, {0, 0, 5000, 5000}, {2000, 3000}, {100, 100}, true, {}},
        {"dynamic left and right", quint8(L | R | T), true, {1050, 0, 210, 10}, {2100, 3000}, {2000, 3000}, true,
         {1000, 0, 200, 10}},
        {"dynamic left", quint8(L | T), true, {1050, 0, 210, 10}, {2100, 3000}, {2000, 3000}, true,
         {1000, 0, 210, 10}},
        {"dynamic right", quint8(R | T), true, {1000, 0, 100, 10}, {2000, 3000}, {1000, 3000}, true,
         {450, 0, 100, 10}},
        {"dynamic centred grows", quint8(T), true, {1000, 0, 100, 10}, {2000, 3000}, {2101, 3000}, true,
         {1050, 0, 100, 10}},
        {"dynamic centred shrinks", quint8(T), true, {1000, 0, 100, 10}, {2000, 3000}, {1899, 3000}, true,
         {950, 0, 100, 10}},
        {"dynamic top and bottom", quint8(L | T | Bt), true, {0, 1000, 10, 500}, {2000, 2000}, {2000, 3000}, true,
         {0, 1500, 10, 750}},
        {"dynamic from an empty page", quint8(L | R | T | Bt), true, {100, 100, 10, 10}, {0, 0}, {2000, 3000}, true,
         {100, 100, 10, 10}},
        {"unchanged size", quint8(L | T), false, {200, 0, 1800, 10}, {1000, 3000}, {1000, 3000}, true,
         {200, 0, 1800, 10}},
    };
    for (const Case& c : cases) {
        TKClass_TestElement* element =
            AddElement(Objects(), c.element.x(), c.element.y(), c.element.width(), c.element.height());
        element->Basic()->SetAnchors(c.anchors);
        element->Basic()->SetAnchorDynamic(c.dynamic);
        EXPECT_EQ(element->PageSizeCanChange(c.oldPage.width(), c.oldPage.height(), c.newPage.width(),
                                             c.newPage.height()),
                  c.canChange)
            << c.name;
        if (c.want.isNull())
            continue;
        // Dynamic anchors scale with the page. Left and right: 1050 and 210 times 2000/2100 give
        // 1000 and 200. Right only: the right edge 1100 halves to 550, so x is 450 at an unchanged
        // width. Neither side: x shifts by half the change, rounded towards zero, so +101 gives 50
        // and -101 gives -50. An old page size of 0 has no ratio and leaves the element alone.
        element->PageSizeChanged(c.oldPage.width(), c.oldPage.height(), c.newPage.width(), c.newPage.height());
        EXPECT_EQ(RectOf(*element), c.want) << c.name;
        // The cached extent must follow the new placement, or drawing and update areas would use
        // the old one.
        EXPECT_EQ(element->ExtR.Left, c.want.x()) << c.name;
    }
}

TEST_F(ElementGeometryTest, PageSizeChangesWithoutDynamicAnchorsFollowTheOrigin)
{
    TKClass_TestElement* element = AddElement(Objects(), 1000, 1000, 100, 100);
    element->Basic()->SetAnchors(B::anc_Right | B::anc_Bottom);
    element->Basic()->SetCoordinateOrigin(B::OriginNone);
    auto expected = TK_Kolvex::CreateRoot<TKClass_GraphicBasic>();
    expected->SetElementPosition(1000, 1000, 100, 100);
    expected->SetAnchors(B::anc_Right | B::anc_Bottom);
    expected->SetCoordinateOrigin(B::OriginNone);
    // The offsets are new minus old page size: 2100 - 2000 = 100 and 1950 - 2000 = -50. The
    // expected place is computed by the same routine on a separate object, so this test fixes
    // which offsets are passed on, not the formula.
    expected->CalculatePositionWithOrigin(100, -50);
    element->PageSizeChanged(2000, 2000, 2100, 1950);
    EXPECT_EQ(RectOf(*element), expected->ElementRectangle());
    // Guards against an empty match in which neither object moved at all.
    EXPECT_NE(RectOf(*element), QRect(1000, 1000, 100, 100));
    EXPECT_EQ(element->ExtR.Left, expected->XPos());
}

// Layers 4 and 5 hold section and site plan elements. The same rectangle is refused on the normal
// layer when the page gets too narrow, so acceptance at 100 × 100 comes from the layer alone.
TEST_F(ElementGeometryTest, SectionAndSitePlanElementsNeverRefuseAPageSize)
{
    for (quint8 layer : {quint8(4), quint8(5)}) {
        TKClass_TestElement* element = AddElement(Objects(), 200, 0, 1800, 10, layer);
        EXPECT_TRUE(element->PageSizeCanChange(2100, 3000, 100, 100)) << int(layer);
    }
}

// ---- Insertion, scene width, group growth ----

TEST_F(ElementGeometryTest, AfterInsertAndParentGroupExplose)
{
    TKClass_TestGroup* group = AddGroup(Objects(), 0, 0, 1000, 1000);
    TKClass_TestElement* child = AddChild(*group, 0, 0, 10, 10);
    // The one world size is written to both axes, although the width and height differ.
    child->AfterInsert(300, 200, 12.5, 2);
    EXPECT_EQ(child->Basic()->XWide(), 300);
    EXPECT_EQ(child->Basic()->YWide(), 200);
    EXPECT_DOUBLE_EQ(child->Basic()->RXWide(), 12.5);
    EXPECT_DOUBLE_EQ(child->Basic()->RYWide(), 12.5);
    EXPECT_EQ(child->Basic()->Layer(), 2);

    group->ExploseAnswer = true;
    // The child passes the request to its group and returns the group's answer; the recorded 300
    // shows that the value arrives unchanged. Without a group the answer is false.
    EXPECT_TRUE(child->PARENTGROUP_Explose(300));
    EXPECT_EQ(group->ExploseAllowances, QList<qint32>{300});
    EXPECT_FALSE(AddElement(Objects(), 0, 0, 10, 10)->PARENTGROUP_Explose(300));
    EXPECT_EQ(child->GetSceneWide(-1), 0);
}

// ---- Selection state and marks ----

TEST_F(ElementGeometryTest, SelectionStateByLayer)
{
    // Both elements carry the flag, but it counts only together with a matching layer or the
    // all-layers switch.
    TKClass_TestElement* first = AddElement(Objects(), 0, 0, 10, 10, 1);
    TKClass_TestElement* second = AddElement(Objects(), 0, 0, 10, 10, 2);
    first->SetSelectionFlag(true);
    second->SetSelectionFlag(true);
    EXPECT_TRUE(first->IsSelected(1, false));
    EXPECT_FALSE(second->IsSelected(1, false));
    EXPECT_TRUE(second->IsSelected(1, true));
    TObjPointerColl holder;
    // The two calls share the holder and may run in either order, so only their sum and the number
    // collected are checked. An element that is not counted is not collected, and the holder may
    // be null.
    EXPECT_EQ(first->CountSelected(1, false, &holder) + second->CountSelected(1, false, &holder), 1);
    EXPECT_EQ(holder.Count(), 1);
    EXPECT_EQ(second->CountSelected(1, true, nullptr), 1);
}

// A 96-dpi image of 60 × 60 white pixels and the page world 1:1 on it.
class SelectionMarksTest : public ElementGeometryTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first because the tests need its document.
        ElementGeometryTest::SetUp();
        Image = QImage(60, 60, QImage::Format_RGB32);
        // 96 dots per inch times 39.37 inches per metre is about 3780.
        Image.setDotsPerMeterX(3780);
        Image.setDotsPerMeterY(3780);
        // A new QImage has undefined content, and the marks are checked against white, so it must
        // be filled.
        Image.fill(Qt::white);
    }
    // The colour value (red in the low byte) of the pixel.
    quint32 Pixel(int x, int y) const
    {
        const QRgb rgb = Image.pixel(x, y);
        // QRgb keeps red in the high byte, so the channels are swapped here. In the expected
        // values 0x0000FF is therefore red and 0xFF0000 blue.
        return quint32(qRed(rgb)) | (quint32(qGreen(rgb)) << 8) | (quint32(qBlue(rgb)) << 16);
    }
    QImage Image;
};

// Options with a fixed marker size of 3 and two switches a test can set, so the marks do not
// depend on real settings.
class MarkOptions : public IKolvexDXFExportOptions {
public:
    qint32 MarkerWide() const override { return 3; }
    bool ShowPositionPoint() const override { return Position; }
    bool ShowAnchorPoint() const override { return Anchor; }
    bool Position = false;
    bool Anchor = false;
};

TEST_F(SelectionMarksTest, HandlesPositionAndAnchorPointsAndTheirRemoval)
{
    // An element from (10, 10) to (40, 30), anchored left and top.
    TKClass_TestElement* element = AddElement(Objects(), 10, 10, 30, 20);
    const TWO_System world = TWO_System::CreatePage(60, 60);
    struct Case {
        bool position;
        bool anchor;
        // The position point takes precedence over the anchor point when both fall on this corner,
        // so with both switched on the result is 0xFF0000. The other three corners keep the
        // selection colour.
        quint32 topLeft;   // the colour at the top-left corner
    };
    // Not-xor on white leaves the pen colour; the default selection colour is silver.
    const Case cases[] = {
        {false, false, 0xC0C0C0}, {true, false, 0xFF0000}, {false, true, 0x0000FF}, {true, true, 0xFF0000},
    };
    for (const Case& c : cases) {
        MarkOptions options;
        options.Position = c.position;
        options.Anchor = c.anchor;
        InstallDXFExportOptions(&options);
        Image.fill(Qt::white);
        const QImage before = Image;
        {
            TKolvexDC dc(&Image);
            // Drawing the marks changes mix mode, pen and brush, and a caller must find them as
            // they were. The state is taken before the call for that comparison.
            const TKolvexDCState state = dc.State();
            element->DrawSelectionMarks(dc, world);
            EXPECT_EQ(dc.MixMode(), state.MixMode);
            EXPECT_EQ(dc.Pen(), state.Pen);
            EXPECT_EQ(dc.Brush(), state.Brush);
        }
        EXPECT_EQ(Pixel(10, 10), c.topLeft) << c.position << c.anchor;
        // 7 × 7 squares: 3 pixels on each side of the corner.
        EXPECT_EQ(Pixel(7, 7), c.topLeft);
        EXPECT_EQ(Pixel(13, 13), c.topLeft);
        EXPECT_EQ(Pixel(6, 10), 0xFFFFFFu);
        EXPECT_EQ(Pixel(14, 10), 0xFFFFFFu);
        EXPECT_EQ(Pixel(40, 10), 0xC0C0C0u);
        EXPECT_EQ(Pixel(10, 30), 0xC0C0C0u);
        EXPECT_EQ(Pixel(40, 30), 0xC0C0C0u);
        EXPECT_EQ(Pixel(25, 20), 0xFFFFFFu);
        {
            TKolvexDC dc(&Image);
            // Not-xor with the same pen a second time restores the background: silver on silver
            // gives white. Drawing the marks again is thus how they are removed, and it needs the
            // same options and placement as the first time.
            element->DrawSelectionMarks(dc, world);
        }
        EXPECT_EQ(Image, before) << c.position << c.anchor;
    }
    // The options are locals of the loop, so they must not stay installed for later tests. The
    // checks above do not abort the test, so this line is reached after a failure too.
    InstallDXFExportOptions(nullptr);
}

TEST_F(SelectionMarksTest, AnchorPointsOfEveryAnchorType)
{
    TKClass_TestElement* element = AddElement(Objects(), 10, 10, 30, 20);
    const QPoint tl(10, 10);
    const QPoint tr(40, 10);
    const QPoint bl(10, 30);
    const QPoint br(40, 30);
    struct Case {
        TGraphicAnchorType type;
        QList<QPoint> points;
    };
    const Case cases[] = {
        {at_LeftTop, {tl}},       {at_Left, {tl, bl}},   {at_LeftBottom, {bl}},
        {at_Top, {tl, tr}},       {at_Center, {tl, tr, bl, br}},
        {at_Bottom, {bl, br}},    {at_RightTop, {tr}},   {at_Right, {tr, br}},
        {at_RightBottom, {br}},
    };
    for (const Case& c : cases) {
        element->Basic()->SetAnchorType(c.type);
        // The list comparison includes the order: top-left, top-right, bottom-left, bottom-right.
        // A side anchor yields its two corners and the centre all four.
        EXPECT_EQ(element->AnchorPoints(), c.points) << int(c.type);
    }
}

TEST_F(SelectionMarksTest, SetSelectionDrawsOnlyWhenTheFlagChanges)
{
    const TWO_System world = TWO_System::CreatePage(60, 60);
    TKClass_TestElement* element = AddElement(Objects(), 10, 10, 30, 20, 1);
    TKClass_TestElement* other = AddElement(Objects(), 10, 10, 30, 20, 2);
    TKClass_TestElement* section = AddElement(Objects(), 10, 10, 30, 20, 4);
    const QImage white = Image;
    {
        TKolvexDC dc(&Image);
        other->SetSelection(dc, world, true, false, 1);
        // Layer 4 is given as the work layer and all layers are switched on, yet the section
        // element is neither marked nor flagged.
        section->SetSelection(dc, world, true, true, 4);
    }
    EXPECT_EQ(Image, white);
    EXPECT_FALSE(other->Basic()->Selected());
    EXPECT_FALSE(section->Basic()->Selected());
    {
        TKolvexDC dc(&Image);
        element->SetSelection(dc, world, true, false, 1);
    }
    EXPECT_TRUE(element->Basic()->Selected());
    EXPECT_EQ(Pixel(10, 10), 0xC0C0C0u);
    const QImage marked = Image;
    {
        TKolvexDC dc(&Image);
        // The flag is already set, so nothing may be drawn; a second pass would erase the marks.
        // The next call names layer 2 and so must skip this layer 1 element.
        element->SetSelection(dc, world, true, false, 1);
        element->DrawSelection(dc, world, false, 2);
    }
    EXPECT_EQ(Image, marked);
    {
        TKolvexDC dc(&Image);
        // Clearing the flag draws the marks once more, which removes them and leaves the image
        // white.
        element->SetSelection(dc, world, false, false, 1);
    }
    EXPECT_FALSE(element->Basic()->Selected());
    EXPECT_EQ(Image, white);
}

TEST_F(SelectionMarksTest, RubberBandsByCorner)
{
    const TWO_System world = TWO_System::CreatePage(60, 60);
    TKClass_TestElement* element = AddElement(Objects(), 10, 10, 30, 20);
    struct Case {
        qint32 corner;
        QPoint inside;     // black outline pixel expected
        QPoint outside;    // stays white
    };
    // Offsets (5, 5); an outline pixel of the moved edges (the world's boxes cover both corner
    // pixels) and a pixel of the old outline that is no longer on it.
    const Case cases[] = {
        {0, {15, 15}, {10, 10}}, {1, {15, 15}, {10, 10}}, {2, {45, 15}, {10, 10}},
        {3, {15, 35}, {10, 10}}, {4, {45, 35}, {40, 30}},
    };
    for (const Case& c : cases) {
        Image.fill(Qt::white);
        {
            TKolvexDC dc(&Image);
            // Without a brush only the outline is drawn. For corner 4 the checked pixel (40, 30)
            // lies inside the new outline and must stay white.
            dc.SelectBrush(QBrush(Qt::NoBrush));
            // The outline shows the element as the drag would leave it. Corner 2 moves the right
            // edge to 45 and the top to 15, while left and bottom stay at 10 and 30.
            element->DrawFaks(dc, 0, 5, 5, c.corner, world);
        }
        EXPECT_EQ(Pixel(c.inside.x(), c.inside.y()), 0u) << c.corner;
        EXPECT_EQ(Pixel(c.outside.x(), c.outside.y()), 0xFFFFFFu) << c.corner;
    }
    Image.fill(Qt::white);
    const QImage white = Image;
    {
        TKolvexDC dc(&Image);
        // 9 is not a corner, and such a value must draw nothing.
        element->DrawFaks(dc, 0, 5, 5, 9, world);
    }
    EXPECT_EQ(Image, white);

    // The placeholder: a dotted outline in the colour, nothing inside.
    {
        TKolvexDC dc(&Image);
        element->DrawErrorFaks(dc, world, 0x0000FF);
        // The dotted pen must not remain selected after the call.
        EXPECT_EQ(dc.Pen().style(), Qt::SolidLine);
    }
    EXPECT_EQ(Pixel(10, 10), 0x0000FFu);
    EXPECT_EQ(Pixel(25, 20), 0xFFFFFFu);
    int dots = 0;
    for (int x = 10; x < 40; ++x)
        dots += Pixel(x, 10) == 0x0000FFu ? 1 : 0;
    // The top edge has 30 pixels. More than 5 but fewer than 30 coloured ones show a broken line
    // without tying the test to one dot pattern.
    EXPECT_GT(dots, 5);
    EXPECT_LT(dots, 30);
}

TEST_F(SelectionMarksTest, PositionRecordRectanglesByChangeStatus)
{
    const TWO_System world = TWO_System::CreatePage(60, 60);
    TKClass_TestElement* element = AddElement(Objects(), 10, 10, 30, 20);
    TKL_ObjPKoord& record = Document->Page()->ObjPosPoint;
    record.OldNewPointX1 = 5;
    record.OldNewPointY1 = 5;
    record.OldNewPointX2 = 20;
    record.OldNewPointY2 = 20;
    record.NewPointX1 = 30;
    record.NewPointY1 = 30;
    record.NewPointX2 = 50;
    record.NewPointY2 = 50;
    struct Case {
        quint8 status;
        bool oldNew;
        bool fresh;
    };
    // Status 0 draws only the new rectangle, 1 both, 2 only the old-new one, and 3 neither.
    const Case cases[] = {{0, false, true}, {1, true, true}, {2, true, false}, {3, false, false}};
    for (const Case& c : cases) {
        record.ChangeStatus = c.status;
        Image.fill(Qt::white);
        {
            TKolvexDC dc(&Image);
            dc.SelectBrush(QBrush(Qt::NoBrush));
            element->DrawPositionFaks(dc, world);
        }
        // Comparing the pixel test with a flag checks both directions, so a rectangle drawn where
        // none is expected fails too.
        EXPECT_EQ(Pixel(5, 5) == 0u, c.oldNew) << int(c.status);
        EXPECT_EQ(Pixel(30, 30) == 0u, c.fresh) << int(c.status);
    }
}

TEST_F(SelectionMarksTest, BufferedDragDrawsAtTheOffsetAndRestores)
{
    // The test element paints its extent black; moved by (30, 20).
    TKClass_TestElement* element = AddElement(Objects(), 10, 10, 10, 10);
    element->PaintExtent = true;
    const TWO_System world = TWO_System::CreatePage(60, 60);
    const QImage white = Image;
    {
        TKolvexDC dc(&Image);
        // The vertical offset comes before the horizontal one: 20 is added to y and 30 to x, so
        // the element at (10, 10) appears at (40, 30).
        element->DrawFaksXYBuffered(dc, false, 20, 30, world);
    }
    EXPECT_TRUE(element->LastDrawAsFaks);
    EXPECT_EQ(Document->Buffer.offset(), QPoint(40, 30));
    EXPECT_EQ(Document->Buffer.size(), QSize(10, 10));
    // The buffer holds the white background from before the element was painted over it, and its
    // offset tells where those pixels belong.
    EXPECT_EQ(Document->Buffer.pixel(5, 5), qRgb(255, 255, 255));
    EXPECT_EQ(Pixel(45, 35), 0u);
    EXPECT_EQ(Pixel(15, 15), 0xFFFFFFu);
    // The placement is back.
    EXPECT_EQ(RectOf(*element), QRect(10, 10, 10, 10));
    // The drag draws through a temporary placement, so both the rectangle and the extent have to
    // be put back afterwards.
    EXPECT_EQ(element->ExtR, (TKRect{10, 10, 20, 20}));
    {
        TKolvexDC dc(&Image);
        // With true the saved background returns to the image. It relies on the buffer filled by
        // the previous call, so that call has to come first.
        element->DrawFaksXYBuffered(dc, true, 20, 30, world);
    }
    EXPECT_EQ(Image, white);
}

} // namespace
} // namespace TK_GraphicElementar_Geometry_test
