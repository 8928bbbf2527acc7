/*
 * Builds shapes in the fixture's document, calls one of their operations and compares the outcome
 * with fixed numbers, pixels or export text. Drawing enters through DrawToDevice with either a
 * device context, which yields an image, or an export group, which yields a list of lines. Circle
 * and ellipse are placed by their centre and the rectangle by its corner; the extent ExtR is what
 * the geometry checks read. GoogleTest makes a new fixture object for each test, but the steps
 * inside one test build on each other, so styles, flags and the page's position record carry over
 * from step to step.
 */
#include "graphics/document/TK_DrawRectangle.h"

#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_BrushStylePalette.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "tests/graphics/document/DrawElements_fixture.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"

#include <gtest/gtest.h>

#include <functional>

// The rectangle, circle and ellipse elements: names and help topics, the circle's geometry
// rules, the drawing through the element base's fill-and-outline path, the export contents, the
// elliptic regions and the two drawing services of the rectangle.
namespace TK_DrawRectangle_test {
namespace {

using namespace DrawImage_fixture;

// Red sits in the lowest byte here, the reverse of the image pixels, which are ARGB. The blue sign
// further down shows the same order: colour 0xFF0000 comes out as pixel 0xFF0000FF.
constexpr qint32 kKolvexRed = 0x0000FF;
// The base style for the restriction cases, which take away one permission with & ~ or add
// gsb_Fixed on top. gsb_Fixed is left out because it blocks both moving and resizing, whatever the
// other bits allow.
constexpr quint16 kAllowAll = TKClass_GraphicBasic::gsb_DeleteInGroup | TKClass_GraphicBasic::gsb_MoveH |
                              TKClass_GraphicBasic::gsb_MoveV | TKClass_GraphicBasic::gsb_ScaleH |
                              TKClass_GraphicBasic::gsb_ScaleV;

// A solid red fill with a thin black outline.
void SolidRedWithOutline(TKClass_SignOutLine& SignOutLine)
{
    SolidFillWithOutline(SignOutLine, kKolvexRed);
}

// The first item of an export group as a group.
const TKClass_GrfExpGroup* Child(const TKClass_GrfExpGroup& Group)
{
    // An empty group gives nullptr, so a caller has to check the result before using it.
    return Group.Elements()->Count() > 0 ? ObjectAs<TKClass_GrfExpGroup>(Group.Elements()->CollectionItemClass(0))
                                         : nullptr;
}

// Adds shape builders and the two output routes to the document fixture. The builders return plain
// pointers to elements that were added to the document, so a test does not delete them; elements
// made with CreateRoot are held by TKOwned instead and have no document around them.
class DrawShapesTest : public DrawElementsFixture {
protected:
    // Width and height are distances between the edges, and the outline covers both edges.
    // Rectangle(10, 10, 40, 30) therefore inks pixels 10 to 50 across and 10 to 40 down, 41 by 31
    // pixels.
    TKClass_DrawRectangle* Rectangle(qint32 X, qint32 Y, qint32 Width, qint32 Height)
    {
        auto* rectangle = AddToDocument<TKClass_DrawRectangle>();
        rectangle->SetElementRectangle(QRect(X, Y, Width, Height));
        SolidRedWithOutline(*rectangle->SignOutLine());
        return rectangle;
    }
    // Places an element by its centre. SetExtention has to follow SetElementPosition because it
    // derives ExtR from the new position: an ellipse at (100, 100) with axes 80 and 40 gets 60,
    // 80, 140, 120. Being separate from the document, it also serves elements that were added to a
    // group.
    template <class T>
    static T* Centred(T* Element, qint32 X, qint32 Y, qint32 Width, qint32 Height)
    {
        Element->Basic()->SetElementPosition(X, Y, Width, Height);
        Element->SetExtention();
        SolidRedWithOutline(*Element->SignOutLine());
        return Element;
    }
    TKClass_DrawCircle* Circle(qint32 X, qint32 Y, qint32 Radius)
    {
        // A circle keeps its radius, not its diameter, in the width of the position; the height is
        // unused and passed as 0.
        return Centred(AddToDocument<TKClass_DrawCircle>(), X, Y, Radius, 0);
    }
    TKClass_DrawEllipse* Ellipse(qint32 X, qint32 Y, qint32 Width, qint32 Height)
    {
        // Unlike the circle, the ellipse takes full axes, so half of each lies on either side of
        // the centre.
        return Centred(AddToDocument<TKClass_DrawEllipse>(), X, Y, Width, Height);
    }

    // The element drawn 1:1 on a white image of the size for the destination.
    static QImage Drawn(TKClass_GraphicElementar& Element, int Width, int Height, TKL_DestType Destination)
    {
        // The qualified name is needed: inside the class, Drawn finds this member first and hides
        // the fixture function of the same name.
        return DrawImage_fixture::Drawn(Width, Height, [&](TKolvexDC& dc) {
            Element.DrawToDevice(&dc, nullptr, Options(Destination), TWO_System::CreatePage(Width, Height));
        });
    }
    static QStringList Exported(TKClass_GraphicElementar& Element)
    {
        // The device context is null and the group is given, which sends the output into the
        // export. The group lives only for this call; what the test gets back is the list of
        // strings read from it.
        TKOwned<TKClass_GrfExpGroup> root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
        Element.DrawToDevice(nullptr, root.get(), Options(KLDT_DXF), TWO_System::CreatePage(2100, 2970));
        return ExportContents(*root);
    }
};

// ---- Names, kinds and help topics ----

TEST_F(DrawShapesTest, NamesKindsImagesAndHelpTopics)
{
    // One row per shape. The help list must keep the order in which the topics are collected
    // below, since the two lists are compared as a whole.
    struct Case {
        const char* name;
        TK_KolvexClass cls;
        quint16 kind;
        qint32 image;
        QList<qint32> help;   // element, placement, fill and outline, sign, definitions, colours, line
    };
    const Case cases[] = {
        {"Rectangle", TK_KolvexClass::Of<TKClass_DrawRectangle>(), KLOT_Rectangle, 15,
         {490, 492, 494, 496, 502, 504, 506}},
        {"Circle", TK_KolvexClass::Of<TKClass_DrawCircle>(), KLOT_Circle, 16,
         {2244, 2246, 2248, 2250, 2252, 2254, 2256}},
        {"Ellipse", TK_KolvexClass::Of<TKClass_DrawEllipse>(), KLOT_Ellipse, 18, {602, 604, 606, 608, 610, 612, 614}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created from the class value alone, without a document, so these names and topics must
        // not depend on one.
        TKOwned<TK_Kolvex> root = TK_Kolvex::CreateRoot(c.cls);
        auto* shape = ObjectAs<TKClass_GraphicElementar>(root.get());
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->Basic()->Ident(), c.kind);
        EXPECT_EQ(shape->ClassImageIndex(), c.image);
        EXPECT_EQ(shape->UserClassName(), QString::fromLatin1(c.name));
        EXPECT_EQ(shape->GetObjName(), QString::fromLatin1(c.name));
        // A given element name replaces the user-visible class name but leaves GetObjName at the
        // fixed one, so code that identifies the kind by GetObjName keeps working after a rename.
        shape->Basic()->SetElementName(QStringLiteral("Named"));
        EXPECT_EQ(shape->UserClassName(), QStringLiteral("Named"));
        EXPECT_EQ(shape->GetObjName(), QString::fromLatin1(c.name));

        const TKClass_SignOutLine* signOutLine = shape->SignOutLine();
        ASSERT_NE(signOutLine, nullptr);
        const TKClass_GraphicSign* sign = signOutLine->Sign();
        const QList<qint32> topics{shape->HelpClassID(),          shape->Basic()->HelpClassID(),
                                   signOutLine->HelpClassID(),    sign->HelpClassID(),
                                   sign->SignDefs()->HelpClassID(), sign->Colors()->HelpClassID(),
                                   signOutLine->OutLine()->HelpClassID()};
        EXPECT_EQ(topics, c.help);
        // The tree view's default object and the outline are reached through the fill-and-outline
        // object. These checks compare addresses: the shape must hand out the very same objects,
        // not equal copies.
        EXPECT_EQ(shape->TreeViewUI_DefaultClass(), sign->SignDefs());
        EXPECT_EQ(shape->OutLine(), signOutLine->OutLine());
        EXPECT_EQ(shape->GetObjectAs<TKClass_SignOutLine>(2), signOutLine);
    }
}

// ---- The circle's geometry ----

TEST_F(DrawShapesTest, CircleGeometryAndWorldRadius)
{
    TKClass_DrawCircle* circle = Circle(500, 400, 120);
    EXPECT_EQ(circle->Radius(), 120);
    // The extent is the centre plus and minus the radius: 500 - 120 = 380, 400 - 120 = 280, 500 +
    // 120 = 620 and 400 + 120 = 520.
    EXPECT_EQ(circle->ExtR, (TKRect{380, 280, 620, 520}));
    // The minimum radius is stored in the minimum width of the position, while GetMinXY answers
    // with the size of the whole circle: radius 50 gives 100 by 100.
    circle->SetMinRadius(50);
    EXPECT_EQ(circle->Basic()->MinXWide(), 50);
    qint32 minX = 0;
    qint32 minY = 0;
    circle->GetMinXY(minX, minY);
    EXPECT_EQ(minX, 100);
    EXPECT_EQ(minY, 100);
    // -1 means no minimum and is passed on unchanged. Doubling it like a real radius would give
    // -2.
    circle->SetMinRadius(-1);
    circle->GetMinXY(minX, minY);
    EXPECT_EQ(minX, -1);
    EXPECT_EQ(minY, -1);

    // The world radius follows the page's projection (0.01 by default).
    circle->CalcWorldCoord();
    EXPECT_DOUBLE_EQ(circle->RRadius(), 1.2);
    TKOwned<TKClass_DrawCircle> alone = TK_Kolvex::CreateRoot<TKClass_DrawCircle>();
    alone->SetRadius(120);
    alone->CalcWorldCoord();
    EXPECT_DOUBLE_EQ(alone->RRadius(), 0.0) << "no page";
}

TEST_F(DrawShapesTest, CircleResizeAndMoveRestrictions)
{
    // Corner 0 asks for a move, 1 to 4 for dragging that corner. byX and byY go in as the mouse
    // distance. For a move the wanted values are the distance that is allowed; for a corner they
    // are the resulting radius, the same in both.
    struct Case {
        const char* name;
        qint32 corner;
        quint16 style;
        qint32 minRadius;
        bool inGroup;
        TKRect group;
        qint32 minSize;
        qint32 byX;
        qint32 byY;
        qint32 wantX;
        qint32 wantY;
    };
    // The circle at (500, 500) with radius 100.
    const TKRect wide{0, 0, 1000, 1000};
    // Corners 2 and 4 add byX to the radius, 1 and 3 subtract it: 100 + 30 = 130 at corner 2, 100
    // - 30 = 70 at corner 1. In a group the nearest side caps the radius, so a left edge at 350
    // allows 500 - 350 = 150. The minimum size wins over that cap: the top at 420 allows 80, but a
    // minimum of 90 gives 90. A move stops at the group's edge: the circle ends at 600, the group
    // at 620, so 50 becomes 20.
    const Case cases[] = {
        {"corner 2 grows", 2, kAllowAll, -1, false, {}, 0, 30, 0, 130, 130},
        {"corner 4 shrinks", 4, kAllowAll, -1, false, {}, 0, -30, 0, 70, 70},
        {"corner 1 shrinks", 1, kAllowAll, -1, false, {}, 0, 30, 0, 70, 70},
        {"corner 3 grows", 3, kAllowAll, -1, false, {}, 0, -30, 0, 130, 130},
        {"fixed", 2, kAllowAll | TKClass_GraphicBasic::gsb_Fixed, -1, false, {}, 0, 30, 0, 100, 100},
        {"not horizontally scalable", 2, kAllowAll & ~TKClass_GraphicBasic::gsb_ScaleH, -1, false, {}, 0, 30, 0, 100,
         100},
        {"not vertically scalable", 2, kAllowAll & ~TKClass_GraphicBasic::gsb_ScaleV, -1, false, {}, 0, 30, 0, 100,
         100},
        {"minimum radius outside a group", 2, kAllowAll, 50, false, {}, 0, -80, 0, 50, 50},
        {"no minimum radius", 2, kAllowAll, -1, false, {}, 0, -80, 0, 20, 20},
        {"the caller's minimum size", 2, kAllowAll, -1, false, {}, 40, -80, 0, 40, 40},
        {"minimum size above the minimum radius", 2, kAllowAll, 50, false, {}, 60, -80, 0, 60, 60},
        {"group limit on the left", 2, kAllowAll, -1, true, {350, 0, 1000, 1000}, 0, 200, 0, 150, 150},
        {"group limit on the right", 2, kAllowAll, -1, true, {0, 0, 560, 1000}, 0, 200, 0, 60, 60},
        {"group limit at the top", 2, kAllowAll, -1, true, {0, 420, 1000, 1000}, 0, 50, 0, 80, 80},
        {"group limit at the bottom", 2, kAllowAll, -1, true, {0, 0, 1000, 590}, 0, 50, 0, 90, 90},
        {"the minimum radius does not count in a group", 2, kAllowAll, 50, true, wide, 0, -80, 0, 20, 20},
        {"the minimum size counts in a group", 2, kAllowAll, -1, true, {0, 420, 1000, 1000}, 90, 50, 0, 90, 90},
        {"moving", 0, kAllowAll, -1, false, {}, 0, 10, 20, 10, 20},
        {"moving a fixed circle", 0, kAllowAll | TKClass_GraphicBasic::gsb_Fixed, -1, false, {}, 0, 10, 20, 0, 0},
        {"moving only vertically", 0, kAllowAll & ~TKClass_GraphicBasic::gsb_MoveH, -1, false, {}, 0, 10, 20, 0, 20},
        {"moving inside a group", 0, kAllowAll, -1, true, {0, 0, 620, 1000}, 0, 50, 0, 20, 0},
    };
    // A new circle is made for each row, so the style and minimum radius of one case cannot leak
    // into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKClass_DrawCircle* circle = nullptr;
        if (c.inGroup) {
            // The table holds the group's edges, but AddGroup takes a corner with width and
            // height, hence the subtractions.
            TKClass_TestGroup* group =
                AddGroup(*Document->Objects(), c.group.Left, c.group.Top, c.group.Right - c.group.Left,
                         c.group.Bottom - c.group.Top);
            circle = Centred(AddToGroup<TKClass_DrawCircle>(*group), 500, 500, 100, 0);
        } else {
            circle = Circle(500, 500, 100);
        }
        circle->Basic()->SetStyle(c.style);
        circle->SetMinRadius(c.minRadius);
        // Copies are needed because CheckByXByY writes its answer back into these two arguments
        // and the table is constant.
        qint32 byX = c.byX;
        qint32 byY = c.byY;
        circle->CheckByXByY(c.corner, false, byX, byY, c.minSize, false);
        EXPECT_EQ(byX, c.wantX);
        EXPECT_EQ(byY, c.wantY);
    }
}

TEST_F(DrawShapesTest, CircleCornerMoveSetsTheRadius)
{
    TKClass_DrawCircle* circle = Circle(500, 500, 100);
    // The refresh rectangle must be calculated and copied before the change. Afterwards it could
    // no longer be known which area showed the old circle.
    circle->CalculateScreenRefreshRectangle();
    const TKRect before = circle->ScreenRefreshRectangle;
    TKolvexReferenceDC reference;
    // The two 140s are the new radius, not a distance, in the form CheckByXByY returns for a
    // corner. The centre stays put, so the extent becomes 500 - 140 = 360 to 500 + 140 = 640, and
    // the world radius is brought up to date in the same call.
    circle->CornerMove(reference.DC(), 2, 0, 140, 140, false);
    EXPECT_EQ(circle->Radius(), 140);
    EXPECT_DOUBLE_EQ(circle->RRadius(), 1.4);
    EXPECT_EQ(circle->ExtR, (TKRect{360, 360, 640, 640}));
    EXPECT_TRUE(Document->UpdOld.contains(before)) << "the old area is repainted";
}

TEST_F(DrawShapesTest, ShapesInAScaledGroup)
{
    // Half the width and a third of the height: a third of the radius.
    TKClass_TestGroup* group = AddGroup(*Document->Objects(), 0, 0, 600, 600);
    TKClass_DrawCircle* circle = Centred(AddToGroup<TKClass_DrawCircle>(*group), 300, 300, 90, 0);
    // The group shrinks from 600 by 600 to 300 by 200, so the factors are 1/2 and 1/3. The centre
    // uses both, 300 to 150 and 300 to 100, while the radius uses the smaller, 90 / 3 = 30, which
    // keeps the circle round and inside the group.
    circle->ScaleToNewGroupSize(TKRect{0, 0, 300, 200});
    EXPECT_EQ(circle->Basic()->XPos(), 150);
    EXPECT_EQ(circle->Basic()->YPos(), 100);
    EXPECT_EQ(circle->Radius(), 30);
    EXPECT_EQ(circle->ExtR, (TKRect{120, 70, 180, 130}));
    EXPECT_DOUBLE_EQ(circle->RRadius(), 0.3);

    // A group moved and enlarged: the centre follows, the radius takes the smaller factor.
    TKClass_DrawCircle* second = Centred(AddToGroup<TKClass_DrawCircle>(*group), 100, 200, 50, 0);
    // The new group is 1200 by 900, factors 2 and 1.5, measured from its new corner: 1000 + 100 *
    // 2 = 1200, 1000 + 200 * 1.5 = 1300 and 50 * 1.5 = 75. The old size is still 600 by 600, since
    // scaling a member does not resize its group.
    second->ScaleToNewGroupSize(TKRect{1000, 1000, 2200, 1900});
    EXPECT_EQ(second->Basic()->XPos(), 1200);
    EXPECT_EQ(second->Basic()->YPos(), 1300);
    EXPECT_EQ(second->Radius(), 75);

    // The rectangle scales both sides.
    auto* rectangle = AddToGroup<TKClass_DrawRectangle>(*group);
    // Edges 60 to 180 become 30 to 90 across with 1/2 and 20 to 60 down with 1/3. No common factor
    // is taken here, so the proportions may change.
    rectangle->SetElementRectangle(QRect(60, 60, 120, 120));
    rectangle->ScaleToNewGroupSize(TKRect{0, 0, 300, 200});
    EXPECT_EQ(rectangle->ExtR, (TKRect{30, 20, 90, 60}));

    // Outside a group nothing changes.
    TKClass_DrawCircle* alone = Circle(300, 300, 90);
    alone->ScaleToNewGroupSize(TKRect{0, 0, 300, 200});
    EXPECT_EQ(alone->Radius(), 90);
    EXPECT_EQ(alone->Basic()->XPos(), 300);
}

TEST_F(DrawShapesTest, CirclePositionPoint)
{
    TKClass_DrawCircle* circle = Circle(500, 400, 120);
    // The world values must exist before SetPosPoint, as the record is expected to carry the world
    // radius, 120 * 0.01 = 1.2.
    circle->CalcWorldCoord();
    circle->Basic()->SetStyle(kAllowAll | TKClass_GraphicBasic::gsb_Fixed);
    // A reference to the page's one record, so the checks see what the latest SetPosPoint wrote.
    // For a circle, X1 and Y1 hold the centre and X2 the radius.
    TKL_ObjPKoord& record = Document->Page()->ObjPosPoint;
    circle->SetPosPoint(1, 0, 0, 0);
    EXPECT_TRUE(record.ObjFixed);
    EXPECT_EQ(record.ObjPointType, 3);
    EXPECT_EQ(record.ObjPointX1, 500);
    EXPECT_EQ(record.ObjPointY1, 400);
    EXPECT_EQ(record.ObjPointX2, 120);
    EXPECT_DOUBLE_EQ(record.ObjPointWX1, circle->Basic()->RXPos());
    EXPECT_DOUBLE_EQ(record.ObjPointWY1, circle->Basic()->RYPos());
    EXPECT_DOUBLE_EQ(record.ObjPointWX2, 1.2);

    // A pending move, then a pending resize.
    circle->SetPosPoint(2, 0, 30, -40);
    EXPECT_EQ(record.ObjPointX1, 530);
    EXPECT_EQ(record.ObjPointY1, 360);
    EXPECT_EQ(record.ObjPointX2, 120);
    EXPECT_DOUBLE_EQ(record.ObjPointWX1, Document->Page()->GetWX(530));
    EXPECT_DOUBLE_EQ(record.ObjPointWY1, Document->Page()->GetWY(360));
    // With a corner given, 70 is the pending radius and not a distance. X1 is back at 500, which
    // shows that the earlier pending move was never stored in the circle.
    circle->SetPosPoint(2, 3, 70, 0);
    EXPECT_EQ(record.ObjPointX1, 500);
    EXPECT_EQ(record.ObjPointX2, 70);
    EXPECT_DOUBLE_EQ(record.ObjPointWX2, 0.7);

    // Without a page nothing is set.
    TKOwned<TKClass_DrawCircle> alone = TK_Kolvex::CreateRoot<TKClass_DrawCircle>();
    // The calls above left a 3 here. Clearing it first makes a write by the circle without a page
    // visible.
    record.ObjPointType = 0;
    alone->SetPosPoint(1, 0, 0, 0);
    EXPECT_EQ(record.ObjPointType, 0);
}

// ---- Drag outlines ----

TEST_F(DrawShapesTest, DragOutlinesOfCircleAndEllipse)
{
    // Runs one outline routine on a 200 by 200 image and returns the bounds of its ink. The
    // outline routines are given a pen of width 0, which Qt draws one pixel wide, and no brush, so
    // the bounds match the figure's edges exactly.
    const auto outline = [](const std::function<void(TKolvexDC&, const TWO_System&)>& draw) {
        return InkBounds(DrawImage_fixture::Drawn(200, 200, [&](TKolvexDC& dc) {
            dc.SelectPen(QPen(Qt::black, 0));
            dc.SelectBrush(QBrush(Qt::NoBrush));
            draw(dc, TWO_System::CreatePage(200, 200));
        }));
    };
    // For a corner the first value is the new radius: 100 - 20 = 80 to 100 + 20 = 120. For corner
    // 0 both are distances: the centre goes to (110, 80), and radius 40 gives 70 to 150 and 40 to
    // 120.
    TKClass_DrawCircle* circle = Circle(100, 100, 40);
    EXPECT_EQ(outline([&](TKolvexDC& dc, const TWO_System& w) { circle->DrawFaks(dc, 0, 20, 0, 2, w); }),
              QRect(QPoint(80, 80), QPoint(120, 120)))
        << "resizing: the new radius about the centre";
    EXPECT_EQ(outline([&](TKolvexDC& dc, const TWO_System& w) { circle->DrawFaks(dc, 0, 10, -20, 0, w); }),
              QRect(QPoint(70, 40), QPoint(150, 120)))
        << "moving";

    TKClass_DrawEllipse* ellipse = Ellipse(100, 100, 80, 40);
    EXPECT_EQ(ellipse->ExtR, (TKRect{60, 80, 140, 120}));
    // The ellipse reads the values as full axes. 41 and 21 are halved to 20 and 10, giving 80 to
    // 120 and 90 to 110.
    EXPECT_EQ(outline([&](TKolvexDC& dc, const TWO_System& w) { ellipse->DrawFaks(dc, 0, 41, 21, 4, w); }),
              QRect(QPoint(80, 90), QPoint(120, 110)))
        << "resizing: the new axes about the centre, halves truncated";
    EXPECT_EQ(outline([&](TKolvexDC& dc, const TWO_System& w) { ellipse->DrawFaks(dc, 0, -10, 30, 0, w); }),
              QRect(QPoint(50, 110), QPoint(130, 150)))
        << "moving";

    // The position record: the old and the new shape.
    TKL_ObjPKoord& record = Document->Page()->ObjPosPoint;
    // Both shapes read the same record differently. The circle takes X2 as its radius and ignores
    // Y2, so the new one spans 150 - 30 = 120 to 180. The ellipse takes X2 and Y2 as full axes and
    // spans 135 to 165 by 140 to 160.
    record.OldNewPointX1 = 50;
    record.OldNewPointY1 = 50;
    record.OldNewPointX2 = 20;
    record.OldNewPointY2 = 10;
    record.NewPointX1 = 150;
    record.NewPointY1 = 150;
    record.NewPointX2 = 30;
    record.NewPointY2 = 20;
    // Status 0 draws the new shape, 2 the old one and 1 both. The expected bounds for 1 therefore
    // run from the old shape's top left to the new shape's bottom right.
    const struct {
        qint32 status;
        QRect circle;
        QRect ellipse;
    } statuses[] = {
        {0, QRect(QPoint(120, 120), QPoint(180, 180)), QRect(QPoint(135, 140), QPoint(165, 160))},
        {1, QRect(QPoint(30, 30), QPoint(180, 180)), QRect(QPoint(40, 45), QPoint(165, 160))},
        {2, QRect(QPoint(30, 30), QPoint(70, 70)), QRect(QPoint(40, 45), QPoint(60, 55))},
    };
    for (const auto& s : statuses) {
        SCOPED_TRACE(s.status);
        record.ChangeStatus = s.status;
        EXPECT_EQ(outline([&](TKolvexDC& dc, const TWO_System& w) { circle->DrawPositionFaks(dc, w); }), s.circle);
        EXPECT_EQ(outline([&](TKolvexDC& dc, const TWO_System& w) { ellipse->DrawPositionFaks(dc, w); }), s.ellipse);
    }
}

// ---- Drawing ----

TEST_F(DrawShapesTest, FilledAndOutlinedOnTheScreen)
{
    TKClass_DrawRectangle* rectangle = Rectangle(10, 10, 40, 30);
    QImage image = Drawn(*rectangle, 60, 60, KLDT_Screen);
    EXPECT_EQ(image.pixel(30, 25), kRed);
    EXPECT_EQ(image.pixel(10, 10), kBlack);
    EXPECT_EQ(image.pixel(50, 40), kBlack);
    EXPECT_EQ(InkBounds(image), QRect(QPoint(10, 10), QPoint(50, 40)));

    TKClass_DrawCircle* circle = Circle(30, 30, 20);
    image = Drawn(*circle, 60, 60, KLDT_Screen);
    EXPECT_EQ(image.pixel(30, 30), kRed);
    // The point lies 18 pixels from the centre in both directions, about 25 in a straight line and
    // so beyond the radius of 20. A fill of the whole extent would colour it.
    EXPECT_EQ(image.pixel(12, 12), kWhite) << "outside the circle, inside its extent";
    EXPECT_EQ(image.pixel(10, 30), kBlack);
    EXPECT_EQ(image.pixel(30, 50), kBlack);
    EXPECT_EQ(InkBounds(image), QRect(QPoint(10, 10), QPoint(50, 50)));

    TKClass_DrawEllipse* ellipse = Ellipse(30, 30, 40, 20);
    image = Drawn(*ellipse, 60, 60, KLDT_Screen);
    EXPECT_EQ(image.pixel(30, 30), kRed);
    EXPECT_EQ(image.pixel(12, 22), kWhite);
    EXPECT_EQ(image.pixel(10, 30), kBlack);
    EXPECT_EQ(InkBounds(image), QRect(QPoint(10, 20), QPoint(50, 40)));
}

TEST_F(DrawShapesTest, PatternFillsStayInsideTheEllipseOnThePrinter)
{
    // Asserted before the vector sign is used, so a missing registry stops the test here and is
    // not mistaken for a fault in the drawing.
    ASSERT_NE(SignRegistry(), nullptr);
    for (const TKL_DestType destination : {KLDT_Printer, KLDT_Screen}) {
        SCOPED_TRACE(destination == KLDT_Printer ? "printer" : "screen");
        TKClass_DrawEllipse* ellipse = Ellipse(50, 50, 80, 60);
        TKClass_GraphicSign* sign = ellipse->SignOutLine()->Sign();
        sign->SetVectorSign(QStringLiteral("TST"), 4, 0x000000, 0xFFFFFF, 0);
        // With a transparent background and outline style 0, black pixels can come from the
        // pattern alone. An outline would satisfy the count below even if no pattern were drawn.
        sign->Colors()->SetTransparent(true);
        ellipse->OutLine()->SetStyle(0);
        const QImage image = Drawn(*ellipse, 100, 100, destination);
        EXPECT_GT(CountPixels(image, kBlack), 0) << "the pattern";
        const QRect inkBounds = InkBounds(image);
        // The extent is 50 - 40 = 10 to 90 across and 50 - 30 = 20 to 80 down. This check alone
        // would accept a pattern that fills the rectangle, hence the corner points that follow.
        EXPECT_TRUE(QRect(QPoint(10, 20), QPoint(90, 80)).contains(inkBounds)) << inkBounds.x() << inkBounds.y();
        // The corners of the extent lie outside the ellipse.
        for (const QPoint corner : {QPoint(12, 22), QPoint(88, 22), QPoint(12, 78), QPoint(88, 78)})
            EXPECT_EQ(image.pixel(corner), kWhite) << corner.x() << ", " << corner.y();
    }
}

TEST_F(DrawShapesTest, RoundedRectangleCorners)
{
    TKClass_DrawRectangle* rectangle = Rectangle(10, 10, 300, 100);
    // Taken before Rounded is set, as the reference that the rounded image must differ from.
    const QImage plain = Drawn(*rectangle, 320, 120, KLDT_Screen);
    rectangle->Rounded = true;
    const QImage rounded = Drawn(*rectangle, 320, 120, KLDT_Screen);
    const TWO_System world = TWO_System::CreatePage(320, 120);
    // Draws the same rectangle directly with the element's own pen and a red brush, so the corner
    // size is the one thing that can differ. The comparison with 30 shows that the images do react
    // to a wrong corner.
    const auto expected = [&](qint32 corner) {
        return DrawImage_fixture::Drawn(320, 120, [&](TKolvexDC& dc) {
            dc.SelectPen(rectangle->OutLine()->CreatePen(world));
            dc.SelectBrush(QBrush(Qt::red));
            world.RoundRectangle(dc, 10, 10, 310, 110, corner, corner);
        });
    };
    EXPECT_EQ(rounded, expected(25)) << "corners of min(300, 100) div 4";
    EXPECT_NE(rounded, expected(30));
    EXPECT_NE(rounded, plain);
    EXPECT_EQ(plain.pixel(10, 10), kBlack);
    EXPECT_EQ(rounded.pixel(10, 10), kWhite);

    // An upright one takes the smaller side too.
    rectangle->SetElementRectangle(QRect(10, 10, 100, 300));
    const QImage upright = DrawImage_fixture::Drawn(120, 320, [&](TKolvexDC& dc) {
        rectangle->DrawToDevice(&dc, nullptr, Options(), TWO_System::CreatePage(120, 320));
    });
    const TWO_System tall = TWO_System::CreatePage(120, 320);
    EXPECT_EQ(upright, DrawImage_fixture::Drawn(120, 320, [&](TKolvexDC& dc) {
                  dc.SelectPen(rectangle->OutLine()->CreatePen(tall));
                  dc.SelectBrush(QBrush(Qt::red));
                  tall.RoundRectangle(dc, 10, 10, 110, 310, 25, 25);
              }));
    EXPECT_FALSE(TK_Kolvex::CreateRoot<TKClass_DrawRectangle>()->Rounded);
}

// ---- Into the DXF export ----

TEST_F(DrawShapesTest, ExportContentsPerShape)
{
    TKClass_DrawRectangle* rectangle = Rectangle(100, 100, 300, 100);
    EXPECT_EQ(Exported(*rectangle), (QStringList{"group Rectangle", "  hatch", "  outline poly"}));
    rectangle->Rounded = true;
    EXPECT_EQ(Exported(*rectangle), (QStringList{"group Rectangle", "  hatch", "  outline poly"}))
        << "a rounded rectangle goes out plain";
    // With the outline off, a single item is left and it is written straight into the root,
    // without a group around it.
    rectangle->OutLine()->SetStyle(0);
    EXPECT_EQ(Exported(*rectangle), QStringList{"hatch"});

    // Circle and ellipse write only their outline, also with a solid fill.
    EXPECT_EQ(Exported(*Circle(500, 500, 100)), (QStringList{"group Circle", "  outline circle"}));
    EXPECT_EQ(Exported(*Ellipse(500, 500, 200, 100)), (QStringList{"group Ellipse", "  outline ellipse"}));
    TKClass_DrawCircle* unfilled = Circle(500, 500, 100);
    // Turning off the fill removes the group as well, which leaves the outline at the top level.
    unfilled->SignOutLine()->Sign()->Colors()->SetTransparent(true);
    unfilled->SignOutLine()->SetBrushSign(0, kKolvexRed);
    EXPECT_EQ(Exported(*unfilled), QStringList{"outline circle"});

    // The figures themselves.
    TKOwned<TKClass_GrfExpGroup> root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    TKClass_DrawCircle* circle = Circle(500, 400, 100);
    // Set on this circle so that the exported layer can be told from a default; it is read back as
    // info(0).first.
    circle->Basic()->SetLayer(2);
    circle->DrawObjectContureToIO(*root, KLDT_OutLine);
    TKClass_DrawEllipse* ellipse = Ellipse(500, 400, 200, 100);
    ellipse->DrawObjectContureToIO(*root, KLDT_OutLine);
    // The outline was switched off earlier in this test and is switched on again before the
    // contour is written. The calls fill the root in order: circle, ellipse, rectangle outline,
    // rectangle hatch, which is what the indexes below rely on.
    rectangle->OutLine()->SetStyle(1);
    rectangle->DrawObjectContureToIO(*root, KLDT_OutLine);
    rectangle->DrawObjectHatchToIO(*root);
    ASSERT_EQ(root->Elements()->Count(), 4);
    // Returns the layer and the flat list of point values of one item. The checks look for values
    // and not for fixed positions, except for the first pair: the circle's centre, or the
    // ellipse's top left, 500 - 100 = 400 and 400 - 50 = 350.
    const auto info = [&](qsizetype index) {
        const auto* element = ObjectAs<TKClass_GrfExpElement>(root->Elements()->CollectionItemClass(index));
        QList<qint32> values;
        for (qsizetype i = 0; i < element->GrfExpBaseInfo()->Points()->Count(); ++i)
            values << element->PointValue(i);
        return std::make_pair(qint32(element->GrfExpBaseInfo()->Layer()), values);
    };
    EXPECT_EQ(info(0).first, 2);
    EXPECT_TRUE((info(0).second.mid(0, 2) == QList<qint32>{500, 400})) << "the centre";
    EXPECT_TRUE(info(0).second.contains(100)) << "the radius";
    EXPECT_TRUE((info(1).second.mid(0, 2) == QList<qint32>{400, 350})) << "the extent";
    EXPECT_TRUE(info(1).second.contains(600));
    EXPECT_TRUE(info(2).second.contains(100));
    EXPECT_TRUE(info(2).second.contains(400));
    EXPECT_FALSE(info(3).second.isEmpty());
}

// ---- Elliptic regions ----

TEST_F(DrawShapesTest, EllipticRegionShadeFactors)
{
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    struct Case {
        const char* name;
        qint32 right;
        qint32 factor;
    };
    // The ellipse from (0, 0) to (right, height).
    const Case cases[] = {
        {"below the limit", 31999, 1},
        {"at the limit", 32000, 2},
        {"twice the limit", 64000, 3},
        {"the largest factor", 32767999, 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The region keeps 1000 rows.
        const qint32 height = 1000 * c.factor;
        TKClass_DrawEllipse* ellipse = Ellipse(c.right / 2, height / 2, c.right, height);
        // Set directly because the centre is found by halving: 31999 / 2 drops the remainder, and
        // an extent derived from it could miss the wanted edge by one.
        ellipse->ExtR = TKRect{0, 0, c.right, height};
        // Cleared before each call, so a value left from the previous one cannot pass the check.
        qint32 factor = 0;
        const QRegion region = ellipse->GetObjectContureRegion(KLDT_Printer, world, factor);
        EXPECT_EQ(factor, c.factor);
        // The ellipse of the extent divided by the factor (the platform's rows may leave out the
        // outermost pixel).
        const QRect bounds = region.boundingRect();
        EXPECT_NEAR(bounds.left(), 0, 1);
        EXPECT_NEAR(bounds.top(), 0, 1);
        // QRect counts its right edge as inside, hence the - 1. For 64000 and factor 3 this is
        // 21333 - 1 = 21332. The tolerance of one pixel covers the platform's rounding.
        EXPECT_NEAR(bounds.right(), c.right / c.factor - 1, 1);
        EXPECT_NEAR(bounds.bottom(), 999, 1);
        EXPECT_FALSE(region.contains(QPoint(2, 2))) << "elliptic";
        EXPECT_TRUE(region.contains(bounds.center()));
        factor = 0;
        EXPECT_EQ(ellipse->GetObjectContureRegion(KLDT_HTML, world, factor).boundingRect(), bounds);
        EXPECT_EQ(factor, c.factor);
    }
    // Checked before the oversized circle, so that the entries compared below are known to come
    // from it alone.
    EXPECT_TRUE(Document->ExceptionStack.isEmpty());

    // Past the bound the region stays empty and the problem is reported.
    TKClass_DrawCircle* huge = Circle(0, 0, 32768000);
    huge->Basic()->SetElementName(QStringLiteral("Huge circle"));
    qint32 factor = 0;
    EXPECT_TRUE(huge->GetObjectContureRegion(KLDT_Printer, world, factor).isEmpty());
    EXPECT_EQ(factor, EllipseRegionMaxShadeFactor);
    EXPECT_EQ(Document->ExceptionStack, (QStringList{"Limit exceeded", "Huge circle"}));

    // Screen: device pixels with right and bottom one larger.
    TKClass_DrawCircle* circle = Circle(100, 100, 40);
    factor = 0;
    const QRegion screen = circle->GetObjectContureRegion(KLDT_Screen, world, factor);
    EXPECT_EQ(factor, 1);
    // The extent runs from 60 to 140. With right and bottom one larger, the region covers 60 up to
    // but not including 141, which is 81 pixels each way.
    EXPECT_EQ(screen.boundingRect(), QRect(60, 60, 81, 81));
    EXPECT_TRUE(screen.contains(QPoint(100, 100)));
    EXPECT_FALSE(screen.contains(QPoint(62, 62)));
    factor = 0;
    // The DXF destination gives the same pixels, although it is passed another page size.
    EXPECT_EQ(circle->GetObjectContureRegion(KLDT_DXF, TWO_System::CreatePage(1050, 1485), factor).boundingRect(),
              QRect(60, 60, 81, 81));
}

// ---- The drawing services ----

TEST_F(DrawShapesTest, SimpleRectangleOut)
{
    // Neither object belongs to a document. The call itself sets the parent, layer and extent on
    // the service, and they remain afterwards, so one service can be used again with other values.
    TKOwned<TKClass_DrawRectangle> service = TK_Kolvex::CreateRoot<TKClass_DrawRectangle>();
    TKOwned<TKClass_SignOutLine> style = TK_Kolvex::CreateRoot<TKClass_SignOutLine>();
    SolidRedWithOutline(*style);
    const QImage image = DrawImage_fixture::Drawn(60, 60, [&](TKolvexDC& dc) {
        // The TKRect holds edges, not a size: left 10, top 20, right 50, bottom 40.
        service->SimpleRectangleOut(Document.get(), 2, &dc, nullptr, TWO_System::CreatePage(60, 60), style.get(),
                                    Options(), TKRect{10, 20, 50, 40});
    });
    EXPECT_EQ(service->ParentKolvex, Document.get());
    EXPECT_EQ(service->Basic()->Layer(), 2);
    EXPECT_EQ(service->ExtR, (TKRect{10, 20, 50, 40}));
    EXPECT_EQ(service->SignOutLine()->Sign()->Colors()->SignColor(), kKolvexRed) << "a copy of the style";
    // The addresses must differ. The service takes over the style's contents, so the caller keeps
    // its object and can change or free it without affecting the service.
    EXPECT_NE(service->SignOutLine(), style.get());
    EXPECT_EQ(image.pixel(30, 30), kRed);
    EXPECT_EQ(image.pixel(10, 20), kBlack);
    EXPECT_EQ(InkBounds(image), QRect(QPoint(10, 20), QPoint(50, 40)));

    // Without a style the rectangle keeps its own; into an export group.
    TKOwned<TKClass_GrfExpGroup> root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    // The red fill copied in the first call is still there, which is why a null style exports a
    // hatch and an outline. The layer is read from the group, so it must reach the exported items
    // too.
    service->SimpleRectangleOut(Document.get(), 3, nullptr, root.get(), TWO_System::CreatePage(60, 60), nullptr,
                                Options(KLDT_DXF), TKRect{0, 0, 30, 30});
    EXPECT_EQ(ExportContents(*root), (QStringList{"group Rectangle", "  hatch", "  outline poly"}));
    ASSERT_NE(Child(*root), nullptr);
    EXPECT_EQ(Child(*root)->GrfExpBaseInfo()->Layer(), 3);
}

TEST_F(DrawShapesTest, SimpleBackGroundOutDrawsNoOutline)
{
    TKOwned<TKClass_DrawRectangle> service = TK_Kolvex::CreateRoot<TKClass_DrawRectangle>();
    // The service's own fill counts here, because the first call below passes no sign.
    SolidRedWithOutline(*service->SignOutLine());
    // A precondition: if the outline were off from the start, finding style 0 after the call would
    // prove nothing.
    ASSERT_EQ(service->OutLine()->Style(), 1);
    const QImage image = DrawImage_fixture::Drawn(60, 60, [&](TKolvexDC& dc) {
        service->SimpleBackGroundOut(Document.get(), 1, &dc, nullptr, TWO_System::CreatePage(60, 60), nullptr,
                                     Options(), TKRect{10, 20, 50, 40});
    });
    // The call switches the outline off in the service itself and does not restore it. Whoever
    // uses the same object for a rectangle afterwards has to set the style again, as the steps
    // below do.
    EXPECT_EQ(service->OutLine()->Style(), 0);
    EXPECT_EQ(CountPixels(image, kBlack), 0);
    EXPECT_EQ(image.pixel(30, 30), kRed);

    // The background becomes a copy of the given sign.
    TKOwned<TKClass_GraphicSign> blue = TK_Kolvex::CreateRoot<TKClass_GraphicSign>();
    blue->SignDefs()->SetSignType(FTGL_Brush);
    blue->SignDefs()->MainSign(1)->SetNumber(1);
    blue->Colors()->SetSignColor(0xFF0000);
    // Switched on again so that the missing black pixels are due to this call and not to the
    // previous one.
    service->OutLine()->SetStyle(1);
    const QImage second = DrawImage_fixture::Drawn(60, 60, [&](TKolvexDC& dc) {
        service->SimpleBackGroundOut(Document.get(), 1, &dc, nullptr, TWO_System::CreatePage(60, 60), blue.get(),
                                     Options(), TKRect{10, 20, 50, 40});
    });
    EXPECT_EQ(second.pixel(30, 30), 0xFF0000FFu);
    EXPECT_EQ(CountPixels(second, kBlack), 0);

    TKOwned<TKClass_GrfExpGroup> root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    service->OutLine()->SetStyle(1);
    service->SimpleBackGroundOut(Document.get(), 1, nullptr, root.get(), TWO_System::CreatePage(60, 60), nullptr,
                                 Options(KLDT_DXF), TKRect{0, 0, 30, 30});
    // A fill without an outline is one item, so the hatch stands directly in the root and not in a
    // group.
    EXPECT_EQ(ExportContents(*root), QStringList{"hatch"});
}

} // namespace
} // namespace TK_DrawRectangle_test
