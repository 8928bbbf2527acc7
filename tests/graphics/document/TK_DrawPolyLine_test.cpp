/*
 * Checks the polyline element from its knots outwards: whether it is closed, how its extent
 * follows the knots, how editing changes them, and what drawing, export and storing make of them.
 * The fixture's helpers build an element in the document or in a group, read its knots back and
 * record the figures it exports. Selected knots are numbered from 1, with 0 for none, while the
 * point list is indexed from 0. Code that changes knots directly has to renew the extent itself,
 * whereas the editing methods do it as part of their work.
 */
#include "graphics/document/TK_DrawPolyLine.h"

#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "tables/TK_Record.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/graphics/document/DrawLines_fixture.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// The polyline and polygon element: closed state and attribute type, extent, knot insertion,
// deletion, selection and moves, direction snapping, corner and group scaling, the export of
// straight and curved outlines and fills, the stream with and without attribute values, and the
// knot markers.
namespace TK_DrawPolyLine_test {
namespace {

using namespace DrawImage_fixture;

class DrawPolyLineTest : public DrawLinesFixture {
protected:
    // Builds an outlined polyline in the given group, or in the document when Group is null. The
    // tree it is added to keeps it; the caller only gets a pointer.
    TKClass_DrawPolyLine* Poly(const QList<QPoint>& Knots, TKClass_TestGroup* Group = nullptr)
    {
        auto* poly = Group ? AddToGroup<TKClass_DrawPolyLine>(*Group) : AddToDocument<TKClass_DrawPolyLine>();
        poly->Basic()->SetStyle(kAllowAll);
        poly->Basic()->SetLayer(1);
        for (const QPoint& p : Knots)
            poly->PolyPoints()->AddSimplePoint(p, false);
        poly->OutLine()->SetStyle(1);
        // Adding points does not renew the extent, so this comes after the last knot.
        poly->SetExtention();
        return poly;
    }
    // Copies the coordinates into a list, so that one comparison covers number, order and position
    // of the knots.
    static QList<QPoint> Knots(const TKClass_DrawPolyLine& Poly)
    {
        QList<QPoint> knots;
        for (const QPoint& p : Poly.PolyPoints()->Points())
            knots.append(p);
        return knots;
    }
    // Passing an export group and no device makes DrawToDevice write figures instead of pixels.
    // The group lives only for this call; the figures are returned by value.
    static std::vector<TExportedFigure> Exported(TKClass_DrawPolyLine& Poly)
    {
        TKOwned<TKClass_GrfExpGroup> root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
        Poly.DrawToDevice(nullptr, root.get(), Options(KLDT_DXF), TWO_System::CreatePage(2100, 2970));
        return ExportedFigures(*root);
    }
};

TEST_F(DrawPolyLineTest, NamesAndHelpTopics)
{
    TKOwned<TKClass_DrawPolyLine> poly = TK_Kolvex::CreateRoot<TKClass_DrawPolyLine>();
    EXPECT_EQ(poly->Basic()->Ident(), KLOT_PolyLine);
    EXPECT_EQ(poly->ClassImageIndex(), 13);
    EXPECT_EQ(poly->ActSelPunkt, 0);
    EXPECT_EQ(poly->UserClassName(), QStringLiteral("Polygon"));
    poly->PolyPoints()->AddSimplePoint(1, 2, false);
    poly->PolyPoints()->AddSimplePoint(3, 4, false);
    // The object name carries the number of knots, so it changes with each insertion or deletion.
    EXPECT_EQ(poly->GetObjName(), QStringLiteral("Polygon (2)"));
    EXPECT_EQ(poly->HelpClassID(), 1955);
    EXPECT_EQ(poly->PolyCurve()->HelpClassID(), 6162);
    EXPECT_EQ(poly->OutLine()->HelpClassID(), 1967);
    EXPECT_EQ(poly->PolyCurve()->SplineQuality(), 10);
    // SplineQuality is a setting that is kept for straight lines too; CurrentCurveQuality is what
    // applies now and becomes 10 only with a curve type.
    EXPECT_EQ(poly->CurrentCurveQuality(), 0) << "straight segments";
    poly->PolyCurve()->SetPolyCurveType(tkpdt_bezier);
    EXPECT_EQ(poly->CurrentCurveQuality(), 10);
    EXPECT_TRUE(poly->KeepInSectionBreakOff());
}

TEST_F(DrawPolyLineTest, AnEmptyFillIsOpenAndAnyFillClosesIt)
{
    TKClass_DrawPolyLine* poly = Poly({{100, 100}, {300, 100}, {200, 300}});
    // Precondition of the test: a new element has no fill sign, so the open state below comes from
    // the missing fill.
    ASSERT_EQ(poly->SignOutLine()->Sign()->MainSignIndex(), 0);
    EXPECT_FALSE(poly->IsClosed());
    // The attribute type follows the closed state: 2 for an open line, 1 for a closed area.
    EXPECT_EQ(poly->ATTRIBUTES_GetType(), 2);
    std::vector<TExportedFigure> figures = Exported(*poly);
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures[0].Kind, QStringLiteral("open"));
    EXPECT_EQ(figures[0].Points, (std::vector<QPoint>{{100, 100}, {300, 100}, {200, 300}}));

    poly->SignOutLine()->Sign()->SignDefs()->MainSign(1)->SetNumber(5);
    EXPECT_TRUE(poly->IsClosed());
    EXPECT_EQ(poly->ATTRIBUTES_GetType(), 1);
    // Takes the sign away again, so that the background colour alone has to close the polygon.
    poly->SignOutLine()->Sign()->SignDefs()->MainSign(1)->SetNumber(0);
    poly->SignOutLine()->Sign()->Colors()->SetBackColor(0x00FF00);
    EXPECT_TRUE(poly->IsClosed()) << "a coloured background is a fill too";
    SolidWithOutline(*poly->SignOutLine(), 0x0000FF);
    figures = Exported(*poly);
    // Fill and outline are separate figures, with the hatch first and the closed outline after it.
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_EQ(figures[0].Kind, QStringLiteral("hatch"));
    EXPECT_EQ(figures[1].Kind, QStringLiteral("closed"));

    TKClass_DrawPolyLine* two = Poly({{100, 100}, {300, 100}});
    SolidWithOutline(*two->SignOutLine(), 0x0000FF);
    EXPECT_FALSE(two->IsClosed()) << "two knots never close";
}

TEST_F(DrawPolyLineTest, ExtentAndMinimumExtension)
{
    // Sets the smallest extension that a flat polyline gets. The height becomes 4 and the extent
    // reaches 4 to both sides of the line: 200 - 4 = 196 and 200 + 4 = 204.
    SetW2Pix(4);
    TKClass_DrawPolyLine* flat = Poly({{100, 200}, {300, 200}});
    EXPECT_EQ(flat->Basic()->YPos(), 200);
    EXPECT_EQ(flat->Basic()->YWide(), 4);
    EXPECT_EQ(flat->ExtR, (TKRect{100, 196, 300, 204}));
    TKClass_DrawPolyLine* upright = Poly({{150, 100}, {150, 400}});
    EXPECT_EQ(upright->Basic()->XWide(), 4);
    EXPECT_EQ(upright->ExtR, (TKRect{146, 100, 154, 400}));
    SetW2Pix(1);
    // The extent is not recalculated when W2Pix changes, only here. With W2Pix at 1 the lower
    // limit of 2 applies: 198 to 202.
    flat->SetExtention();
    EXPECT_EQ(flat->ExtR, (TKRect{100, 198, 300, 202})) << "at least 2";

    TKClass_DrawPolyLine* zigzag = Poly({{100, 100}, {200, 300}, {300, 100}, {400, 300}});
    // A copy, because the extent is calculated anew for the curve below.
    const TKRect straight = zigzag->ExtR;
    EXPECT_EQ(straight, (TKRect{100, 100, 400, 300}));
    zigzag->PolyCurve()->SetPolyCurveType(tkpdt_spline);
    zigzag->SetExtention();
    EXPECT_LE(zigzag->ExtR.Left, straight.Left);
    EXPECT_GE(zigzag->ExtR.Right, straight.Right);
    // How far the spline swings out is left open; it must pass the knots at the top or at the
    // bottom.
    EXPECT_TRUE(zigzag->ExtR.Top < straight.Top || zigzag->ExtR.Bottom > straight.Bottom)
        << "the spline swings beyond its knots";
    // The placement in Basic has to follow the extent of the curve, not that of the knots.
    EXPECT_EQ(zigzag->Basic()->YPos(), zigzag->ExtR.Top);
}

TEST_F(DrawPolyLineTest, KnotInsertionIndex)
{
    struct Case {
        const char* name;
        QList<QPoint> knots;
        QPoint mouse;
        qint32 index;
    };
    // Near a segment the new knot goes between its two ends: (203, 150) lies 3 beside the second
    // segment and gets index 2. Off the segments the closest knot decides, but the ends of the
    // line stay the ends: next to the first knot the index is 1 and not 0, and next to the last of
    // three it is 2, before that knot.
    const Case cases[] = {
        {"near the middle of the second segment", {{100, 100}, {200, 100}, {200, 200}, {100, 200}}, {203, 150}, 2},
        {"near the first segment", {{100, 100}, {200, 100}, {200, 200}, {100, 200}}, {150, 96}, 1},
        {"closest to the first knot, off every segment", {{100, 100}, {200, 100}, {300, 200}}, {60, 60}, 1},
        {"closest to the last knot, off every segment", {{100, 100}, {200, 100}, {300, 200}}, {350, 260}, 2},
        {"closest to a middle knot, off every segment", {{100, 100}, {200, 100}, {200, 200}}, {230, 80}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKClass_DrawPolyLine* poly = Poly(c.knots);
        TKRect update;
        ASSERT_TRUE(poly->InsertKnoten(c.mouse, update));
        // The new knot is selected at once, and as the selection counts from 1, index 2 is
        // selection 3.
        EXPECT_EQ(poly->ActSelPunkt, c.index + 1);
        EXPECT_EQ(poly->PolyPoints()->PointAt(c.index)->Point(), c.mouse);
        EXPECT_EQ(poly->PolyPoints()->Count(), c.knots.size() + 1);
        // The update rectangle has to cover the new extent, or part of the changed line would not
        // be repainted.
        EXPECT_LE(update.Left, poly->ExtR.Left);
        EXPECT_GE(update.Bottom, poly->ExtR.Bottom);
    }
    TKClass_DrawPolyLine* single = Poly({{100, 100}});
    TKRect update;
    EXPECT_FALSE(single->InsertKnoten(QPoint(120, 120), update)) << "insertion needs 2 knots";
    TKClass_TestGroup* group = AddGroup(*Document->Objects(), 0, 0, 500, 500);
    TKClass_DrawPolyLine* grouped = Poly({{100, 100}, {200, 100}}, group);
    // The x of 600 lies beyond the group's right edge at 500; a point on the segment inside the
    // group is accepted right after.
    EXPECT_FALSE(grouped->InsertKnoten(QPoint(600, 100), update)) << "outside the group's extent";
    EXPECT_TRUE(grouped->InsertKnoten(QPoint(150, 100), update));
}

TEST_F(DrawPolyLineTest, DeletionStopsAtTwoKnots)
{
    SetW2Pix(2);
    TKClass_DrawPolyLine* poly = Poly({{100, 100}, {200, 100}, {200, 200}});
    TKRect update;
    EXPECT_FALSE(poly->DeleteActKnoten(update)) << "nothing selected";
    // Selects the last knot, the case in which the selection would point behind the list after the
    // deletion.
    poly->ActSelPunkt = 3;
    EXPECT_TRUE(poly->DeleteActKnoten(update));
    EXPECT_EQ(Knots(*poly), (QList<QPoint>{{100, 100}, {200, 100}}));
    EXPECT_EQ(poly->ActSelPunkt, 2) << "the selection stays inside the list";
    // The old extent is 100 to 200 in both directions. The remaining line is flat and is widened
    // by 2 to 98 to 102, so the union begins at 98 and still ends at 200.
    EXPECT_EQ(update, (TKRect{100, 98, 200, 200})) << "old and new extent (the flat one widened)";
    // A knot is selected this time, so the refusal comes from the limit of two knots.
    EXPECT_FALSE(poly->DeleteActKnoten(update));
    EXPECT_EQ(poly->PolyPoints()->Count(), 2);
}

TEST_F(DrawPolyLineTest, SelectAndMoveAKnotInsideItsGroup)
{
    TKClass_TestGroup* group = AddGroup(*Document->Objects(), 0, 0, 500, 500);
    TKClass_DrawPolyLine* poly = Poly({{100, 100}, {400, 100}, {400, 400}}, group);
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    // The point is 4 units from the knot, one more than the marker reaches; a miss must leave the
    // selection at 0.
    QPoint mouse(104, 100);
    EXPECT_FALSE(poly->FoundSelKnoten(mouse, world)) << "beyond the marker width of 3";
    EXPECT_EQ(poly->ActSelPunkt, 0);
    // The offsets of 2 and 3 are both within the marker width. On a hit the mouse point itself is
    // moved onto the knot, so later offsets count from its exact position.
    mouse = QPoint(102, 97);
    EXPECT_TRUE(poly->FoundSelKnoten(mouse, world));
    EXPECT_EQ(poly->ActSelPunkt, 1);
    EXPECT_EQ(mouse, QPoint(100, 100));

    qint32 byX = -200;
    qint32 byY = 50;
    // Corrects the offsets in place before the move: x = 100 - 200 would be -100, left of the
    // group's edge at 0, so only -100 remains of -200. The y offset fits and stays.
    poly->KorrPolyEdit(byX, byY);
    EXPECT_EQ(byX, -100) << "the knot stays in the group";
    EXPECT_EQ(byY, 50);
    // MoveKnoten is given the corrected offsets; the knot lands on (0, 150) and the extent follows
    // without another call.
    poly->MoveKnoten(byX, byY);
    EXPECT_EQ(Knots(*poly), (QList<QPoint>{{0, 150}, {400, 100}, {400, 400}}));
    EXPECT_EQ(poly->ExtR, (TKRect{0, 100, 400, 400}));

    // With 32 added to the style, KorrPolyEdit sets both offsets to 0 instead of limiting them.
    poly->Basic()->SetStyle(kAllowAll | 32);
    byX = 10;
    byY = 10;
    poly->KorrPolyEdit(byX, byY);
    EXPECT_EQ(QPoint(byX, byY), QPoint(0, 0)) << "a fixed polyline keeps its knots";
}

TEST_F(DrawPolyLineTest, ShiftSnapsTheNewSegment)
{
    TKClass_DrawPolyLine* poly = Poly({{100, 100}, {200, 100}});
    struct Case {
        QPoint by, snapped;
    };
    // Close to an axis the smaller offset is dropped, so (30, 8) becomes (30, 0). Close to a
    // diagonal both take the larger amount: (30, 20) becomes (30, 30), and (-20, -18) becomes
    // (-20, -20) with its signs kept.
    const Case cases[] = {
        {{30, 8}, {30, 0}}, {{30, 20}, {30, 30}}, {{-5, 40}, {0, 40}}, {{-20, -18}, {-20, -20}}, {{0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.by.x() << ", " << c.by.y());
        qint32 byX = c.by.x();
        qint32 byY = c.by.y();
        poly->ShiftKorr(4, true, byX, byY);
        EXPECT_EQ(QPoint(byX, byY), c.snapped);
    }
    qint32 byX = 30;
    qint32 byY = 8;
    poly->ShiftKorr(0, true, byX, byY);
    EXPECT_EQ(QPoint(byX, byY), QPoint(30, 8)) << "nothing for corner 0";
}

TEST_F(DrawPolyLineTest, CornerScalingAboutTheOppositeEdges)
{
    struct Case {
        qint32 corner, byX, byY;
        QList<QPoint> knots;
    };
    // Knots (100, 100), (300, 100), (203, 300): W = H = 200.
    const Case cases[] = {
        {4, 100, 50, {{100, 100}, {400, 100}, {254, 350}}},
        {1, 50, 20, {{150, 120}, {300, 120}, {227, 300}}},
        {2, 100, 20, {{100, 120}, {400, 120}, {254, 300}}},
        {3, 50, 50, {{150, 100}, {300, 100}, {227, 350}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corner);
        // Built anew for each corner, because the move changes the knots and the cases start from
        // the same ones.
        TKClass_DrawPolyLine* poly = Poly({{100, 100}, {300, 100}, {203, 300}});
        TKolvexReferenceDC context;
        poly->CornerMove(context.DC(), c.corner, 5, c.byX, c.byY, false);
        EXPECT_EQ(Knots(*poly), c.knots);
        const TKRect box = poly->ExtR;
        // Position and size in Basic must agree with the extent after scaling, as both describe
        // the same box.
        EXPECT_EQ(QRect(poly->Basic()->XPos(), poly->Basic()->YPos(), poly->Basic()->XWide(), poly->Basic()->YWide()),
                  QRect(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top));
    }
}

TEST_F(DrawPolyLineTest, GroupScalingAndMoving)
{
    TKClass_TestGroup* group = AddGroup(*Document->Objects(), 0, 0, 1000, 1000);
    TKClass_DrawPolyLine* poly = Poly({{200, 500}, {300, 700}, {501, 1000}}, group);
    // The polyline still has coordinates of the old group, 0 to 1000. They map to x = 100 + x *
    // 500 / 1000 and y = 100 + y * 300 / 1000, so (501, 1000) becomes (350.5, 400) and is stored
    // as (350, 400).
    poly->ScaleToNewGroupSize(TKRect{100, 100, 600, 400});
    EXPECT_EQ(Knots(*poly), (QList<QPoint>{{200, 250}, {250, 310}, {350, 400}}));
    EXPECT_EQ(poly->ExtR, (TKRect{200, 250, 350, 400}));

    TKClass_DrawPolyLine* loose = Poly({{200, 500}, {300, 700}});
    loose->ScaleToNewGroupSize(TKRect{100, 100, 600, 400});
    EXPECT_EQ(Knots(*loose), (QList<QPoint>{{200, 500}, {300, 700}})) << "nothing outside a group";
    // MoveBy works without a group and takes the placement along with the knots.
    loose->MoveBy(-50, 25);
    EXPECT_EQ(Knots(*loose), (QList<QPoint>{{150, 525}, {250, 725}}));
    EXPECT_EQ(loose->Basic()->XPos(), 150);
}

TEST_F(DrawPolyLineTest, SnapsToTheNearestKnot)
{
    TKClass_DrawPolyLine* poly = Poly({{100, 100}, {110, 100}, {300, 300}});
    QPoint snapped;
    // Both of the first two knots are close: (110, 100) is about 4.5 away and (100, 100) about
    // 8.9, so the nearer one wins although it comes later in the list.
    EXPECT_TRUE(poly->SnapPoint(nullptr, QPoint(108, 104), snapped));
    EXPECT_EQ(snapped, QPoint(110, 100));
    // The point lies 5 from either knot, which makes the order of the list decide.
    EXPECT_TRUE(poly->SnapPoint(nullptr, QPoint(105, 100), snapped));
    EXPECT_EQ(snapped, QPoint(110, 100)) << "the later knot on equal distance";
    EXPECT_FALSE(poly->SnapPoint(nullptr, QPoint(200, 200), snapped));
}

TEST_F(DrawPolyLineTest, CurvesAreExportedAsTheirPoints)
{
    TKClass_DrawPolyLine* poly = Poly({{100, 100}, {200, 300}, {300, 100}, {400, 300}});
    poly->PolyCurve()->SetPolyCurveType(tkpdt_spline);
    // Quality 4 puts calculated points between the knots, so the export has more than the 4 knots
    // but still starts on the first one.
    poly->PolyCurve()->SetSplineQuality(4);
    std::vector<TExportedFigure> figures = Exported(*poly);
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures[0].Kind, QStringLiteral("open"));
    EXPECT_GT(figures[0].Points.size(), 4u);
    EXPECT_EQ(figures[0].Points.front(), QPoint(100, 100));

    poly->PolyCurve()->SetSplineQuality(0);
    figures = Exported(*poly);
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures[0].Points.size(), 4u) << "no interpolation: the knots";

    TKClass_DrawPolyLine* two = Poly({{100, 100}, {200, 300}});
    two->PolyCurve()->SetPolyCurveType(tkpdt_bezier);
    figures = Exported(*two);
    ASSERT_EQ(figures.size(), 1u);
    // Two knots give a curve nothing to bend, so the export is the plain segment even with a curve
    // type set.
    EXPECT_EQ(figures[0].Points, (std::vector<QPoint>{{100, 100}, {200, 300}}));

    poly->PolyCurve()->SetSplineQuality(4);
    const qsizetype before = poly->PolyPoints()->Count();
    // Changes the element itself, unlike the export: the calculated points are stored as its
    // knots.
    poly->CheckSplinePoints(poly->PolyCurve());
    EXPECT_GT(poly->PolyPoints()->Count(), before) << "the curve became a plain polyline";
}

TEST_F(DrawPolyLineTest, ForcedClosingOfTheOutline)
{
    TKClass_DrawPolyLine* poly = Poly({{100, 100}, {200, 300}, {300, 100}});
    TKOwned<TKClass_GrfExpGroup> root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    // Without a fill this polyline would be open; the option closes the outline without changing
    // the element.
    poly->DrawObjectContureToIO(*root, KLDT_OutLine | KLDT_ForceClosePoly);
    SolidWithOutline(*poly->SignOutLine(), 0xFF);
    // The element has a fill now and would be closed, yet the option keeps its outline open. The
    // last call gives no such option and so follows the fill. The three figures collect in one
    // group in the order of the calls.
    poly->DrawObjectContureToIO(*root, KLDT_OutLine | KLDT_ForceOpenPoly);
    poly->DrawObjectContureToIO(*root, KLDT_OutLine);
    const std::vector<TExportedFigure> figures = ExportedFigures(*root);
    ASSERT_EQ(figures.size(), 3u);
    EXPECT_EQ(figures[0].Kind, QStringLiteral("closed"));
    EXPECT_EQ(figures[1].Kind, QStringLiteral("open"));
    EXPECT_EQ(figures[2].Kind, QStringLiteral("closed"));
}

TEST_F(DrawPolyLineTest, StoreRoundTripWithAndWithoutAttributeValues)
{
    for (const bool withValue : {false, true}) {
        SCOPED_TRACE(withValue);
        TKOwned<TKClass_DrawPolyLine> poly = TK_Kolvex::CreateRoot<TKClass_DrawPolyLine>();
        poly->PolyPoints()->AddSimplePoint(10, 20, false);
        // The last argument marks the knot as a discontinuity, which is read back below through
        // Unstetig.
        poly->PolyPoints()->AddSimplePoint(30, 40, true);
        poly->PolyCurve()->SetPolyCurveType(tkpdt_spline);
        // Two knots are an open line, whose type is 2. With another type the record would be
        // cleared on storing and the value lost.
        poly->Attributes()->AttributeType = 2;
        if (withValue)
            poly->Attributes()->AttributeRecord()->SetValue(0, QStringLiteral("Sand"));
        TKOwned<TK_Kolvex> loaded = RoundTrip(*poly);
        // Storing must leave the source element its attributes even when there is no value in
        // them.
        ASSERT_NE(poly->Attributes(), nullptr);
        const auto* copy = ObjectAs<TKClass_DrawPolyLine>(loaded.get());
        ASSERT_NE(copy, nullptr);
        ASSERT_EQ(copy->PolyPoints()->Count(), 2);
        EXPECT_TRUE(copy->PolyPoints()->PointAt(1)->Unstetig());
        EXPECT_EQ(copy->PolyCurve()->PolyCurveType(), tkpdt_spline);
        ASSERT_NE(copy->Attributes(), nullptr);
        EXPECT_EQ(copy->Attributes()->AttributeRecord()->GetValue(0), withValue ? QStringLiteral("Sand") : QString());
    }
}

TEST_F(DrawPolyLineTest, StoringClearsAttributesOfAnotherType)
{
    TKOwned<TKClass_DrawPolyLine> poly = TK_Kolvex::CreateRoot<TKClass_DrawPolyLine>();
    // Three knots are needed here, because two do not close even with a fill.
    for (const QPoint& p : {QPoint(10, 20), QPoint(30, 40), QPoint(50, 10)})
        poly->PolyPoints()->AddSimplePoint(p, false);
    poly->Attributes()->AttributeRecord()->SetValue(0, QStringLiteral("Sand"));
    poly->SignOutLine()->Sign()->Colors()->SetBackColor(0x00FF00);   // closed: type 1
    TKOwned<TK_Kolvex> loaded = RoundTrip(*poly);
    // The clearing happens in the stored element itself, not just in the stream: its record is
    // emptied and takes over the type 1 of the closed polygon.
    EXPECT_TRUE(poly->Attributes()->IsEmpty()) << "the record was made for line attributes";
    EXPECT_EQ(poly->Attributes()->AttributeType, 1);
}

TEST_F(DrawPolyLineTest, CurveAndAttributesUnderTheFillNode)
{
    TKClass_DrawPolyLine* poly = Poly({{10, 10}, {40, 10}, {40, 40}});
    // Builds the tree with a new handler for each call, so the second shape holds nothing of the
    // first.
    const auto shape = [&] {
        RecordingTreeViewHandler handler;
        poly->SetTreeViewUI_Handler(&handler);
        poly->TreeViewUI_AddRootClassTree();
        const QString result = handler.Shape();
        // The handler is a local of this lambda, so the element has to let go of it before the
        // return.
        poly->TreeViewUI_ClearConnection();
        return result;
    };
    const QString without = shape();
    EXPECT_TRUE(without.contains(QStringLiteral("Curve type)"))) << without.toStdString();
    EXPECT_FALSE(without.contains(QStringLiteral("Attribute"))) << without.toStdString();
    // The attribute node depends on the document: it appears only once the object type description
    // has a descriptor.
    Document->GetGraphicAttributes()->ObjectTypeDescription()->SetDescriptor(QStringLiteral("GEO"));
    const QString with = shape();
    EXPECT_TRUE(with.contains(QStringLiteral("Curve type Attribute)"))) << with.toStdString();
    EXPECT_EQ(poly->TreeViewUI_DefaultClass(), poly->SignOutLine()->Sign()->SignDefs());
}

TEST_F(DrawPolyLineTest, WorldCoordinatesOfKnotsAndPlacement)
{
    TKClass_ProjectionParams* projection = Document->Page()->ProjectionParams();
    // Unequal scales, so that mixing up x and y would show. The widths below follow from them:
    // (300 - 100) * 2.0 = 400 and (600 - 200) * 0.5 = 200.
    projection->SetScaleX(2.0);
    projection->SetScaleY(0.5);
    TKClass_DrawPolyLine* poly = Poly({{100, 200}, {300, 600}});
    poly->CalcWorldCoord();
    const TKClass_GraphicPage* page = Document->Page();
    EXPECT_DOUBLE_EQ(poly->PolyPoints()->PointAt(1)->RX(), page->GetWX(300));
    EXPECT_DOUBLE_EQ(poly->PolyPoints()->PointAt(1)->RY(), page->GetWY(600));
    // CalcWorldCoord fills the knots and CalcWorldExt the placement; they are separate calls.
    poly->CalcWorldExt();
    EXPECT_DOUBLE_EQ(poly->Basic()->RXPos(), page->GetWX(100));
    EXPECT_DOUBLE_EQ(poly->Basic()->RXWide(), 400.0);
    EXPECT_DOUBLE_EQ(poly->Basic()->RYWide(), 200.0);

    TKOwned<TKClass_DrawPolyLine> loose = TK_Kolvex::CreateRoot<TKClass_DrawPolyLine>();
    // Starts with world values other than 0, so that the 0 below is seen to be written by
    // CalcWorldCoord.
    loose->PolyPoints()->AddPoint(10, 20, 5.0, 6.0, false);
    loose->CalcWorldCoord();
    EXPECT_EQ(loose->PolyPoints()->PointAt(0)->RX(), 0.0) << "0 without a page";
}

TEST_F(DrawPolyLineTest, KnotDragOutlines)
{
    TKClass_DrawPolyLine* poly = Poly({{10, 10}, {50, 10}, {50, 50}});
    const TWO_System world = TWO_System::CreatePage(80, 80);
    // Draws only the drag outline of the selected knot into a new image; the knots are not moved,
    // so the calls can share one polyline.
    const auto faks = [&](qint32 selected, qint32 byX, qint32 byY) {
        poly->ActSelPunkt = selected;
        return Drawn(80, 80, [&](TKolvexDC& dc) {
            dc.SelectPen(QPen(Qt::black));
            poly->KnotenFaks(dc, world, byX, byY);
        });
    };
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    // The middle knot moved down: both neighbours' segments, never the closing one.
    QImage image = faks(2, 0, 20);
    // The dragged knot is at (50, 30). The segment from (10, 10) passes through (30, 20) and the
    // one to (50, 50) through (50, 40), while (30, 30) would lie on a closing line.
    EXPECT_EQ(image.pixel(30, 20), black) << "from the first knot";
    EXPECT_EQ(image.pixel(50, 40), black) << "to the third knot";
    EXPECT_EQ(image.pixel(30, 30), white);
    // The first knot: only its segment to the second.
    image = faks(1, 0, 20);
    // From the moved first knot at (10, 30) the line to (50, 10) passes through (30, 20); the
    // segment between the second and third knot is not drawn.
    EXPECT_EQ(image.pixel(30, 20), black);
    EXPECT_EQ(image.pixel(50, 30), white);
    // A knot being appended: from the last knot by the offsets.
    image = faks(4, 20, 0);
    EXPECT_EQ(image.pixel(60, 50), black);
    // Selection 4 is one past the three knots. The line runs from (50, 50) to (70, 50) and has 20
    // pixels, as its end point is not painted.
    EXPECT_EQ(CountPixels(image, black), 20);
    EXPECT_EQ(CountPixels(faks(0, 5, 5), black), 0) << "nothing selected";
}

// ---- Knot markers ----

TEST_F(DrawPolyLineTest, KnotMarkersAndTheirRemoval)
{
    TKClass_DrawPolyLine* poly = Poly({{20, 20}, {60, 20}, {40, 50}});
    // One discontinuity among the knots, since its marker differs from that of the others.
    poly->PolyPoints()->PointAt(1)->SetUnstetig(true);
    const TWO_System world = TWO_System::CreatePage(80, 80);
    TKL_DrawOptions options = Options();
    options.PolyKnoten = true;
    // Selects the knot at (60, 20), which is also the discontinuity.
    poly->ActSelPunkt = 2;
    QImage image = WhiteImage(80, 80);
    {
        TKolvexDC dc(&image);
        poly->DrawSelKnoten(dc, world, options);
    }
    // Not-xor on white: the dark grey fill shows as itself, the blue outline as blue.
    EXPECT_EQ(image.pixel(20, 20), qRgb(64, 64, 64));
    // The marker reaches 3 to each side of the knot, so x = 17 is its left outline.
    EXPECT_EQ(image.pixel(17, 20), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(60, 20), qRgb(255, 255, 255)) << "a selected discontinuity is hollow";
    EXPECT_EQ(image.pixel(57, 20), qRgb(0, 0, 0));
    {
        // Drawn with the same options and selection as before. Not-xor applied twice gives back
        // the old pixel, so markers can be taken away without repainting the drawing.
        TKolvexDC dc(&image);
        poly->DrawSelKnoten(dc, world, options);
    }
    EXPECT_EQ(image, WhiteImage(80, 80)) << "a second drawing removes the markers";

    options.PolyKnoten = false;
    poly->ActSelPunkt = 0;
    // Back to white, because further markers would otherwise mix with what is in the image.
    image = WhiteImage(80, 80);
    {
        TKolvexDC dc(&image);
        poly->DrawSelKnoten(dc, world, options);
    }
    EXPECT_EQ(image.pixel(17, 20), qRgb(192, 192, 192));
    EXPECT_EQ(image.pixel(60, 20), qRgb(64, 64, 64));
}

// Control image: a filled spline polygon with its knot markers on a 96-dpi image.
TEST_F(DrawPolyLineTest, FilledSplinePolygonWithKnotMarkers)
{
    TKClass_DrawPolyLine* poly = Poly({{20, 20}, {100, 30}, {110, 100}, {30, 90}});
    SolidWithOutline(*poly->SignOutLine(), 0x00C000);
    poly->PolyCurve()->SetPolyCurveType(tkpdt_spline);
    poly->PolyCurve()->SetSplineQuality(6);
    poly->SetExtention();
    TKL_DrawOptions options = Options();
    options.PolyKnoten = true;
    // The clip rectangle covers the whole image, so nothing is cut off at its borders.
    options.ClipRect = TKRect{0, 0, 130, 130};
    const TWO_System world = TWO_System::CreatePage(130, 130);
    const auto draw = [&](const TKL_DrawOptions& drawOptions) {
        // CheckDraw works on a copy, so both drawings start from the options as they are set here.
        TKL_DrawOptions copy = drawOptions;
        return DrawImage_fixture::Drawn(130, 130, [&](TKolvexDC& dc) { poly->CheckDraw(&dc, nullptr, copy, world); });
    };
    // The two images differ only in PolyKnoten, so the differing pixels are those of the markers.
    const QImage image = draw(options);
    options.PolyKnoten = false;
    const QImage plain = draw(options);
    EXPECT_EQ(plain.pixel(65, 60), qRgb(0, 192, 0)) << "filled inside";
    EXPECT_EQ(plain.pixel(5, 120), qRgb(255, 255, 255)) << "nothing outside";
    EXPECT_GT(CountPixels(plain, qRgb(0, 0, 0)), 0) << "the black outline";
    // The markers mix into the drawing: the dark grey at every knot.
    const auto notXor = [](QRgb dst, QRgb src) {
        // The same mixing as for the markers, worked out per channel. On white, 64 gives ~(64 ^
        // 255) & 0xFF = 64, so the grey shows as itself; on the green fill it gives another
        // colour.
        return qRgb(~(qRed(src) ^ qRed(dst)) & 0xFF, ~(qGreen(src) ^ qGreen(dst)) & 0xFF,
                    ~(qBlue(src) ^ qBlue(dst)) & 0xFF);
    };
    for (const QPoint& knot : Knots(*poly)) {
        SCOPED_TRACE(testing::Message() << knot.x() << ", " << knot.y());
        EXPECT_EQ(image.pixel(knot), notXor(plain.pixel(knot), qRgb(64, 64, 64)));
    }
    int changed = 0;
    for (int y = 0; y < 130; ++y)
        for (int x = 0; x < 130; ++x)
            changed += image.pixel(x, y) != plain.pixel(x, y) ? 1 : 0;
    // A marker is 3 + 1 + 3 = 7 pixels wide, so the four knots alone account for at most 4 * 49 =
    // 196 changed pixels. Any more must come from the marks between them.
    EXPECT_GT(changed, 4 * 7 * 7) << "beside the knot squares the marks of the interpolated points";
}

// Plain points drawn by a free-standing polyline on a device skip the knots for straight
// segments; they must give the pixels and extent the same points give as knots.
TEST_F(DrawPolyLineTest, PointsDrawnWithoutKnotsAsTheKnotsDraw)
{
    // A long list with many crossings; the remainders keep x within 5 to 114 and y within 5 to
    // 106, inside the image of 120 x 120.
    std::vector<QPoint> zigzag;
    for (int i = 0; i < 300; ++i)
        zigzag.emplace_back(5 + (i * 7) % 110, 5 + (i * 13) % 100 + (i % 3));
    // The short lists test the limits: no point, a single one, and two that cannot enclose an
    // area.
    const std::vector<std::vector<QPoint>> lists{
        {}, {{20, 20}}, {{20, 20}, {90, 60}}, {{10, 10}, {100, 20}, {60, 110}}, zigzag,
        {{60, 5}, {90, 110}, {10, 40}, {110, 40}, {30, 110}},   // a star: the alternate rule leaves its middle
    };
    struct Fill {
        const char* name;
        std::function<void(TKClass_SignOutLine&)> set;
    };
    // Sign number 0 and a white background together mean no fill; leaving a coloured background
    // would count as one.
    const auto outlineOnly = [](TKClass_SignOutLine& s, quint8 style) {
        s.Sign()->SignDefs()->MainSign(1)->SetNumber(0);
        s.Sign()->Colors()->SetBackColor(0xFFFFFF);
        s.OutLine()->SetStyle(style);
    };
    const Fill fills[] = {
        {"solid with outline", [](TKClass_SignOutLine& s) { SolidFillWithOutline(s, 0x00C000); }},
        {"pattern", [](TKClass_SignOutLine& s) { s.Sign()->SetVectorSign(QStringLiteral("TST"), 4, 0, 0xFFFF00, 0); }},
        {"transparent pattern",
         [](TKClass_SignOutLine& s) {
             s.Sign()->SetVectorSign(QStringLiteral("TST"), 4, 0xFF, 0xFFFFFF, 0);
             s.Sign()->Colors()->SetTransparent(true);
         }},
        {"hatch brush",
         [](TKClass_SignOutLine& s) {
             s.Sign()->SignDefs()->SetSignType(FTGL_Brush);
             s.Sign()->SignDefs()->MainSign(1)->SetNumber(4);
             s.Sign()->Colors()->SetSignColor(0xFF0000);
             s.Sign()->Colors()->SetBackColor(0x00FFFF);
         }},
        {"dashed outline only",
         [&](TKClass_SignOutLine& s) {
             outlineOnly(s, 2);
             s.OutLine()->SetColor(0xFF);
         }},
        {"wide outline, no fill",
         [&](TKClass_SignOutLine& s) {
             outlineOnly(s, 1);
             s.OutLine()->SetWidth(3);
         }},
    };
    // The combinations are the fill alone with forced closing, the outline alone with forced
    // opening, and both together with the element deciding for itself.
    const TKL_DrawFillOptions choices[] = {KLDT_BackFill | KLDT_ForceClosePoly, KLDT_OutLine | KLDT_ForceOpenPoly,
                                           KLDT_BackFill | KLDT_OutLine};
    const TWO_System world = TWO_System::CreatePage(120, 120);
    int inked = 0;
    for (const Fill& fill : fills) {
        for (const TKL_DestType destination : {KLDT_Screen, KLDT_Printer}) {
            for (const TKL_DrawFillOptions choice : choices) {
                for (const std::vector<QPoint>& points : lists) {
                    SCOPED_TRACE(testing::Message() << fill.name << ", destination " << int(destination) << ", options "
                                                    << choice.toInt() << ", " << points.size() << " points");
                    // Makes the two elements of a case in the same way, so that a difference in
                    // the images can only come from how the points are passed.
                    const auto poly = [&] {
                        TKOwned<TKClass_DrawPolyLine> p = TK_Kolvex::CreateRoot<TKClass_DrawPolyLine>();
                        p->Basic()->SetLayer(1);
                        fill.set(*p->SignOutLine());
                        return p;
                    };
                    TKOwned<TKClass_DrawPolyLine> plain = poly();
                    TKOwned<TKClass_DrawPolyLine> knotted = poly();
                    const TKL_DrawOptions options = Options(destination);
                    const QImage byPoints = DrawImage_fixture::Drawn(120, 120, [&](TKolvexDC& dc) {
                        plain->SimplePointsOut(points, &dc, nullptr, choice, options, world);
                    });
                    const QImage byKnots = DrawImage_fixture::Drawn(120, 120, [&](TKolvexDC& dc) {
                        // The knots are added one by one to the second element, while the first
                        // one gets the list directly and must end with no knots of its own.
                        for (const QPoint& p : points)
                            knotted->PolyPoints()->AddSimplePoint(p, false);
                        knotted->SimpleSignOutLineOut(&dc, nullptr, choice, options, world);
                    });
                    EXPECT_EQ(byPoints, byKnots);
                    // Extent and position are compared too, since equal pixels would not show that
                    // the shorter way forgot to set them.
                    EXPECT_EQ(plain->ExtR, knotted->ExtR);
                    EXPECT_EQ(plain->Basic()->XYPos(), knotted->Basic()->XYPos());
                    EXPECT_EQ(plain->PolyPoints()->Count(), 0) << "the knots are left alone";
                    inked += CountPixels(byKnots, kWhite) < 120 * 120 ? 1 : 0;
                }
            }
        }
    }
    // There are 6 fills * 2 destinations * 3 options * 6 lists = 216 cases. Without this limit two
    // empty images would pass as equal throughout.
    EXPECT_GT(inked, 100) << "most cases draw something";

    // A curve is drawn through the knots, which the points replace.
    TKOwned<TKClass_DrawPolyLine> curved = TK_Kolvex::CreateRoot<TKClass_DrawPolyLine>();
    curved->PolyCurve()->SetPolyCurveType(tkpdt_spline);
    curved->PolyCurve()->SetSplineQuality(4);
    SolidFillWithOutline(*curved->SignOutLine(), 0x00C000);
    // A knot that is in none of the points, so the check below shows that the old knots are
    // replaced and not added to.
    curved->PolyPoints()->AddSimplePoint(QPoint(1, 1), false);
    const QImage spline = DrawImage_fixture::Drawn(120, 120, [&](TKolvexDC& dc) {
        curved->SimplePointsOut(lists[3], &dc, nullptr, KLDT_BackFill | KLDT_OutLine, Options(), world);
    });
    EXPECT_EQ(Knots(*curved), QList<QPoint>(lists[3].begin(), lists[3].end()));
    // Drawing once more from the knots just stored must give the same image, so the curve was
    // calculated from the same points.
    EXPECT_EQ(spline, DrawImage_fixture::Drawn(120, 120, [&](TKolvexDC& dc) {
                  curved->SimpleSignOutLineOut(&dc, nullptr, KLDT_BackFill | KLDT_OutLine, Options(), world);
              }));
}

} // namespace
} // namespace TK_DrawPolyLine_test
