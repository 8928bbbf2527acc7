// The plan geometry of a cross section: perpendicular feet, segment lengths, distances along the
// line, the horizontal order and paper x of a world point.
#include "graphics/sections/TK_Section.h"

#include "graphics/document/KolvexSectionSitePlanModel.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/sections/TK_SectionParams.h"
#include "tests/graphics/sections/Sections_fixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace TK_Section_Geometry_test {
namespace {

// Adds nothing of its own; the section, the graphic and the helpers for lines and objects come
// from SectionsFixture.
class SectionGeometryTest : public SectionsFixture {};

struct TFootRow {
    const char* Name;
    std::vector<SectionsFixture::TVertex> Line;
    double X, Y;
    bool Found;
    double FootX, FootY;
    // Index of the segment that holds the foot, counted from 0, or -1 without a foot. In the
    // corner line, segment 0 runs along y = 0 and segment 1 along x = 10.
    qint16 Segment;
};

TEST_F(SectionGeometryTest, FeetLieOnTheNearestSegmentThatHoldsThem)
{
    const std::vector<SectionsFixture::TVertex> corner{{0, 0}, {10, 0}, {10, 10}};
    const std::vector<SectionsFixture::TVertex> diagonal{{0, 0}, {10, 10}};
    // A foot counts only within its segment, ends included. On the diagonal, (0, 10) falls at half
    // the length, (5, 5), and (12, 8) exactly on the end, while (14, 12) lands at 1.3 times the
    // length and is rejected. The point (9, 1) is 1 away from both corner segments, so the first
    // wins. The point (11, -1) misses both and is not pulled to the nearby vertex.
    const TFootRow rows[] = {
        {"vertical segment", corner, 12, 3, true, 10, 3, 1},
        {"horizontal segment", corner, 5, 2, true, 5, 0, 0},
        {"tie takes the first segment", corner, 9, 1, true, 9, 0, 0},
        {"on the shared vertex", corner, 10, 0, true, 10, 0, 0},
        {"horizontal bound included", corner, 0, 4, true, 0, 0, 0},
        {"vertical bound included", corner, 13, 10, true, 10, 10, 1},
        {"before the start", corner, -1, -1, false, 0, 0, -1},
        {"beyond the end", corner, 11, 11, false, 0, 0, -1},
        {"gap outside the corner", corner, 11, -1, false, 0, 0, -1},
        {"general segment", diagonal, 0, 10, true, 5, 5, 0},
        {"general bound included", diagonal, 12, 8, true, 10, 10, 0},
        {"general beyond the end", diagonal, 14, 12, false, 0, 0, -1},
    };
    for (const TFootRow& row : rows) {
        // Points are appended to the line, so each row needs a fresh section.
        Restart(true);
        // AddPoint takes y before x, the reverse of AddObject and of the vertex lists.
        for (const SectionsFixture::TVertex& v : row.Line)
            Section->SectionPoints()->AddPoint(0, 0, -1, QString(), v.Y, v.X);
        TKClass_SectionObject* object = AddObject(u"P1"_s, 1, row.X, row.Y);
        // The -7 is no foot of any row, so finding it again after a failed search proves that the
        // coordinate was left alone.
        object->SetXICoord(-7);
        EXPECT_EQ(Section->CheckBrgVertical(*object), row.Found) << row.Name;
        if (row.Found) {
            EXPECT_DOUBLE_EQ(object->XICoord(), row.FootX) << row.Name;
            EXPECT_DOUBLE_EQ(object->YICoord(), row.FootY) << row.Name;
        } else {
            EXPECT_EQ(object->XICoord(), -7.0) << row.Name << ": nothing is written";
        }
        EXPECT_EQ(object->LineSection(), row.Segment) << row.Name;
    }
}

TEST_F(SectionGeometryTest, OneVertexLineHasNoFootNoLengthAndADirectObjectAtZero)
{
    TKClass_SectionObject* object = AddObject(u"P1"_s, 4, 100, 200);
    DirectVertex(*Section, *object);
    // A stale distance that CalcLenDistanz has to clear even though the line has no segment to
    // measure.
    Section->SectionPoints()->Point(0)->Distanz = 5;
    Section->CalcLenDistanz();
    EXPECT_EQ(Section->SchnittLen, 0.0);
    EXPECT_EQ(Section->SectionPoints()->Point(0)->Distanz, 0.0);
    EXPECT_EQ(Section->CalcAbstand(*object), 0.0);
    TKClass_SectionObject* other = AddObject(u"P1"_s, 5, 100, 300);
    // With a single vertex there is no segment that could hold a foot.
    EXPECT_FALSE(Section->CheckBrgVertical(*other));
}

TEST_F(SectionGeometryTest, DeletingTheFirstVertexStartsTheLineAtTheNext)
{
    TKClass_SectionObject* object = AddObject(u"P1"_s, 4, 30, 40);
    Line({{0, 0}});
    DirectVertex(*Section, *object);
    // Line appends to the existing vertices, giving (0, 0), (30, 40) and (30, 100) with segments
    // of 50 and 60.
    Line({{30, 100}});
    Section->SectionParams()->SetCoordFactor(2);
    Section->CalcLenDistanz();
    // The coordinate factor goes into SchnittLen, but not into CalcAbstand, which still returns
    // the plain 50. Code that combines the two has to apply the factor itself.
    EXPECT_DOUBLE_EQ(Section->SchnittLen, 2 * (50.0 + 60.0));
    EXPECT_DOUBLE_EQ(Section->CalcAbstand(*object), 50.0);
    Section->SectionPoints()->FreeCollectionItem(Section->SectionPoints()->Point(0));
    // The lengths are recalculated after the deletion: the former second vertex becomes the zero
    // point, and only the segment of 60 remains, times 2.
    Section->CalcLenDistanz();
    EXPECT_EQ(Section->SectionPoints()->Point(0)->Distanz, 0.0);
    EXPECT_DOUBLE_EQ(Section->SchnittLen, 120.0);
    EXPECT_EQ(Section->CalcAbstand(*object), 0.0);
}

TEST_F(SectionGeometryTest, DistancesFollowThePlacement)
{
    // Segments of 50 and 60; the middle vertex carries an object whose calculated coordinates
    // differ from the vertex's own.
    TKClass_SectionObject* middle = AddObject(u"P1"_s, 2, 30, 40);
    TKClass_SectionObject* last = AddObject(u"P1"_s, 3, 30, 100);
    Line({{0, 0}});
    DirectVertex(*Section, *middle);
    DirectVertex(*Section, *last);
    // Shifts the vertex away from the object it carries. The expected 50 holds only if the
    // object's coordinates are used; from the vertex's own x of 31 the first segment would measure
    // about 50.6.
    Section->SectionPoints()->Point(1)->SetXCoord(31);
    Section->CalcLenDistanz();
    // A direct object takes the distance of the vertex that carries it, matched by location and
    // project id; without a match it gets that of the last vertex, 110. A projected one adds the
    // way from its segment's start to the foot: 50 + 30 = 80 for (30, 70). The foot of the direct
    // rows is not used.
    const struct {
        const char* Name;
        quint8 Type;
        qint16 Segment;
        qint16 LocationID;
        const char* ProjectID;
        double FootX, FootY;
        double Expected;
    } rows[] = {
        {"direct on a middle vertex", spt_direct, -1, 2, "P1", 0, 0, 50},
        {"direct on the last vertex", spt_direct, -1, 3, "P1", 0, 0, 110},
        {"direct, no longer carried", spt_direct, -1, 9, "P1", 0, 0, 110},
        {"direct, project ids compare exactly", spt_direct, -1, 2, "p1", 0, 0, 110},
        {"projected on the first segment", spt_projection, 0, 7, "P1", 3, 4, 5},
        {"projected on the second segment", spt_projection, 1, 7, "P1", 30, 70, 80},
    };
    for (const auto& row : rows)
        EXPECT_DOUBLE_EQ(Section->CalcAbstand(row.Type, row.Segment, row.LocationID,
                                              QString::fromLatin1(row.ProjectID), row.FootX, row.FootY),
                         row.Expected)
            << row.Name;
}

TEST_F(SectionGeometryTest, HorizontalOrderSortsByDistanceKeepingTiesAndMarksTheEnds)
{
    Line({{0, 0}, {100, 0}});
    TKClass_SectionObject* far = AddObject(u"P1"_s, 1, 80, 5, spt_projection);
    TKClass_SectionObject* unplacedA = AddObject(u"P1"_s, 2, 10, 5);
    TKClass_SectionObject* tieFirst = AddObject(u"P1"_s, 3, 30, 5, spt_projection);
    TKClass_SectionObject* tieSecond = AddObject(u"P1"_s, 4, 30, -5, spt_projection);
    TKClass_SectionObject* unplacedB = AddObject(u"P1"_s, 5, 20, 5);
    // CheckBrgVertical stores the foot and the segment from which the distance of a projected
    // object is calculated, so it must run before CalcHorizontalOrder.
    for (TKClass_SectionObject* object : {far, tieFirst, tieSecond})
        ASSERT_TRUE(Section->CheckBrgVertical(*object));
    Section->SectionParams()->SetCoordFactor(2);
    Section->CalcHorizontalOrder();
    TKClass_SectionObjects* objects = Section->SectionObjects();
    // Unplaced objects get the distance -1 and so sort to the front, in the order they were added.
    // Both tie objects have their foot at (30, 0), from opposite sides of the line, and keep their
    // order too.
    const TKClass_SectionObject* expected[] = {unplacedA, unplacedB, tieFirst, tieSecond, far};
    // The end marks go to the first and last placed object, not to the first and last of the list.
    const TSectionObjectHorPosition marks[] = {sohp_none, sohp_none, sohp_left, sohp_middle, sohp_right};
    // Here the coordinate factor is included: 30 * 2 = 60 and 80 * 2 = 160.
    const double distances[] = {-1, -1, 60, 60, 160};
    ASSERT_EQ(objects->Count(), 5);
    for (qsizetype i = 0; i < 5; ++i) {
        EXPECT_EQ(objects->Object(i), expected[i]) << i;
        EXPECT_EQ(objects->Object(i)->ObjectHorPosition, marks[i]) << i;
        EXPECT_DOUBLE_EQ(objects->Object(i)->Abstand, distances[i]) << i;
        // SortID is renumbered from 1 in the new order.
        EXPECT_EQ(objects->Object(i)->SortID, i + 1) << i;
        EXPECT_EQ(objects->Object(i)->GetSortValue().toDouble(), objects->Object(i)->Abstand) << i;
    }
}

TEST_F(SectionGeometryTest, ASinglePlacedObjectIsTheLeftOne)
{
    Line({{0, 0}, {100, 0}});
    AddObject(u"P1"_s, 2, 10, 5);
    TKClass_SectionObject* only = AddObject(u"P1"_s, 1, 80, 5, spt_projection);
    ASSERT_TRUE(Section->CheckBrgVertical(*only));
    Section->CalcHorizontalOrder();
    EXPECT_EQ(Section->SectionObjects()->Object(1), only);
    // The only placed object is both the first and the last one; the left mark wins over the
    // right.
    EXPECT_EQ(only->ObjectHorPosition, sohp_left);
    EXPECT_EQ(only->Abstand, 80.0);
}

TEST_F(SectionGeometryTest, RecalcPrjBrgDropsProjectionsWithoutAFoot)
{
    Line({{0, 0}, {100, 0}});
    TKClass_SectionObject* stays = AddObject(u"P1"_s, 1, 80, 5, spt_projection);
    TKClass_SectionObject* drops = AddObject(u"P1"_s, 2, 50, 5, spt_projection);
    TKClass_SectionObject* none = AddObject(u"P1"_s, 3, 150, 5);
    // The result tells whether a projection was dropped. The unplaced object at x = 150 has no
    // foot either, but does not count as a change.
    EXPECT_FALSE(Section->RecalcPrjBrg());
    // The line now runs from x = 60 to 100: the foot at 80 is still on it, the one at 50 is not.
    Section->SectionPoints()->Point(0)->SetXCoord(60);
    EXPECT_TRUE(Section->RecalcPrjBrg());
    EXPECT_EQ(stays->PositionType(), spt_projection);
    EXPECT_EQ(drops->PositionType(), spt_none);
    EXPECT_EQ(none->PositionType(), spt_none);
    // The dropped object is no longer a projection, so a repeated call finds nothing to change.
    EXPECT_FALSE(Section->RecalcPrjBrg());
}

// Paper x of a world point: the page projection's PaperPosX plus the distance of its foot at the
// horizontal scale, times the coordinate factor as every placed element.
TEST_F(SectionGeometryTest, PaperXOfAWorldPointAppliesTheCoordinateFactor)
{
    Line({{0, 0}, {100, 0}});
    Graphic->GetGraphicPage()->ProjectionParams()->SetPaperPosX(500);
    // At 1:1000, 25 m are 250 paper units, giving 500 + 250 = 750. A factor of 2 doubles the
    // distance but not the page offset: 500 + 500 = 1000. The point at x = 120 lies beyond the
    // line and has no foot, so the result is 0 with ok false.
    const struct {
        double Factor;
        double HorizontalScale;
        double X, Y;
        bool Ok;
        qint32 Expected;
    } rows[] = {
        {1, 1000, 25, 7, true, 750},
        {2, 1000, 25, 7, true, 1000},
        {1, 2000, 25, -7, true, 625},
        // 12.5 m at 1:2000 is 62.5 paper units: halves go to the even neighbour.
        {1, 2000, 12.5, 1, true, 562},
        {1, 1000, 120, 0, false, 0},
    };
    for (const auto& row : rows) {
        Section->SectionParams()->SetCoordFactor(row.Factor);
        Section->SectionParams()->SetHorizontalScale(row.HorizontalScale);
        // Starting from the opposite of the expected value shows that the call sets ok in both
        // outcomes.
        bool ok = !row.Ok;
        EXPECT_EQ(Section->CalculatePaperX(row.X, row.Y, ok), row.Expected) << row.Factor << " " << row.X;
        EXPECT_EQ(ok, row.Ok);
        ok = !row.Ok;
        // The site plan model must give the same position and the same ok as the section itself.
        EXPECT_EQ(SectionSitePlanModel().CalculatePaperX(Section, row.X, row.Y, ok), row.Expected);
        EXPECT_EQ(ok, row.Ok);
    }
    EXPECT_EQ(Section->SectionObjects()->Count(), 0) << "the probe object stays outside the section";
}

TEST_F(SectionGeometryTest, PaperXNeedsAGraphic)
{
    const TKOwned<TKClass_Section> loose = TK_Kolvex::CreateRoot<TKClass_Section>();
    // The point (25, 7) has a foot on this line, so the failure below can only come from the
    // section having no graphic.
    Line(*loose, {{0, 0}, {100, 0}});
    bool ok = true;
    EXPECT_EQ(loose->CalculatePaperX(25, 7, ok), 0);
    EXPECT_FALSE(ok);
}

} // namespace
} // namespace TK_Section_Geometry_test
