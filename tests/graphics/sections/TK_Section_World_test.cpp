// A cross section between its drawing and the world: a surface cut by an L-shaped line, drawing
// points back to world points (zero-length segments included) and the station file read back.
#include "graphics/sections/TK_Section.h"

#include "core/collections/TStringList.h"
#include "core/util/TextFiles.h"
#include "graphics/document/KolvexSectionSitePlanModel.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_WorldPoints3D.h"
#include "graphics/sections/TK_SectionObjects.h"
#include "graphics/sections/TK_SectionParams.h"
#include "graphics/sections/TK_World3DObjects.h"
#include "core/legacy/KL3_ElementKinds.h"
#include "graphics/document/TK_DrawLine.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "tables/TK_Record.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/sections/TK_Sections.h"
#include "tests/graphics/sections/Sections_fixture.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_Section_World_test {
namespace {

// Fixture for conversions between drawing and world. Meridian 0 leaves the coordinates
// untransformed and factor 1 makes drawn stations equal to true distances, so expected values can
// be worked out from the line alone. The L-shaped line is 15.5 m long with its corner at station
// 10 m.
class SectionWorldTest : public SectionsFixture {
protected:
    void SetUp() override
    {
        SectionsFixture::SetUp();
        Section->SectionParams()->SetMeridian(0);
        Section->SectionParams()->SetCoordFactor(1);
    }
    // 10 m east, then 5.5 m north.
    void LShape() { Line({{0, 0}, {10, 0}, {10, 5.5}}); }
};

TEST_F(SectionWorldTest, LoadTinCutsTheSurfaceInListOrderAndSkipsPointsOffTheLine)
{
    LShape();
    // The horizontal step comes from the section's scale, whereas the vertical step is ScaleY of
    // the projection passed in.
    Section->SectionParams()->SetHorizontalScale(1000);   // 0.1 m per paper unit
    const TKOwned<TKClass_ProjectionParams> projection = TK_Kolvex::CreateRoot<TKClass_ProjectionParams>();
    projection->SetPaperPosX(1000);
    projection->SetPaperPosY(2000);
    projection->SetWorldPosY(10000);   // 100 m
    projection->SetScaleY(200);        // 2 m per paper unit
    const TKOwned<TKClass_PolyPoints> polyline = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
    // Each point is dropped at right angles onto the line and keeps its own height. (5, 1) has a
    // foot on both segments, at station 5 m and at 11 m; the expected result takes the first,
    // which is 1 m away instead of 5 m. (-1, -1) has no foot on either segment, as it lies before
    // both starts.
    const QList<TRealPoint3D> points{
        {12, 3, 95},     // on the second segment, 13 m along
        {-1, 8, 90},     // beyond the end, left of the start: no foot on either segment
        {5, 1, 98},      // on the first segment, 5 m along
        {-1, -1, 97},    // before the start
    };
    ASSERT_TRUE(Section->LoadTin(*projection, points, *polyline));
    ASSERT_EQ(polyline->Count(), 2);
    // X is 1000 + 13 / 0.1 = 1130 and 1000 + 5 / 0.1 = 1050. Y is 2000 plus the depth below 100 m
    // in steps of 2 m: 2 m gives 2001, and 5 m gives 2.5 steps, which end at 2002. RX and RY hold
    // station and height in centimetres. The 13 m point stays first, so the result is not sorted
    // by station.
    const struct {
        qint32 X;
        qint32 Y;
        double RX;
        double RY;
    } expected[] = {{1130, 2002, 1300, 9500}, {1050, 2001, 500, 9800}};
    for (qsizetype i = 0; i < 2; ++i) {
        const TKClass_PolyPoint* point = polyline->PointAt(i);
        EXPECT_EQ(point->X(), expected[i].X) << i;
        EXPECT_EQ(point->Y(), expected[i].Y) << i;
        EXPECT_DOUBLE_EQ(point->RX(), expected[i].RX) << i;
        EXPECT_DOUBLE_EQ(point->RY(), expected[i].RY) << i;
    }
    const TKOwned<TKClass_PolyPoints> none = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
    // Neither point has a foot on the line: (30, -1) is past the end of the first segment and
    // before the start of the second. A surface without any hit is reported as false.
    EXPECT_FALSE(Section->LoadTin(*projection, {{-1, 8, 90}, {30, -1, 1}}, *none));
    // The document's interface answers with the master section.
    EXPECT_TRUE(SectionSitePlanModel().LoadTin(Section, projection.get(), points, *none));
    // A missing projection is answered with false.
    EXPECT_FALSE(SectionSitePlanModel().LoadTin(Section, nullptr, points, *none));
}

TEST_F(SectionWorldTest, CalcWorldVertexFindsTheSegmentAndExtrapolatesBeyondTheEnds)
{
    // PX is the station in centimetres. 1200 on the L is 2 m past the corner, hence (10, 2).
    // Stations outside the line continue its end segments: -200 gives (-2, 0) and 1750 gives (10,
    // 7.5). A segment of length 0 has no direction and must be passed over, even at the end, where
    // 1500 extends the 10 m segment before it to (15, 0). Without a segment of some length there
    // is no answer.
    const struct {
        std::initializer_list<TVertex> Line;
        double PX;
        bool Ok;
        double X;
        double Y;
    } cases[] = {
        {{{0, 0}, {10, 0}, {10, 5.5}}, 0, true, 0, 0},
        {{{0, 0}, {10, 0}, {10, 5.5}}, 500, true, 5, 0},
        {{{0, 0}, {10, 0}, {10, 5.5}}, 1000, true, 10, 0},       // on the vertex
        {{{0, 0}, {10, 0}, {10, 5.5}}, 1200, true, 10, 2},
        {{{0, 0}, {10, 0}, {10, 5.5}}, 1550, true, 10, 5.5},     // the last vertex
        {{{0, 0}, {10, 0}, {10, 5.5}}, -200, true, -2, 0},       // before the start
        {{{0, 0}, {10, 0}, {10, 5.5}}, 1750, true, 10, 7.5},     // beyond the end
        {{{0, 0}, {10, 0}, {10, 0}, {10, 5.5}}, 1200, true, 10, 2},   // a segment of length 0
        {{{0, 0}, {10, 0}, {10, 0}}, 1500, true, 15, 0},          // ... at the end
        {{{3, 3}, {3, 3}}, 100, false, 0, 0},                    // no segment of some length
        {{{3, 3}}, 0, false, 0, 0},
        {{}, 0, false, 0, 0},
    };
    for (const auto& c : cases) {
        // Line appends to the existing vertices, so the previous case's line has to go first.
        Section->ClearSchnittLine();
        Line(c.Line);
        // The start value -1 differs from the expected coordinates, so an output left unset cannot
        // pass for a result of 0.
        double x = -1;
        double y = -1;
        double z = -1;
        ASSERT_EQ(Section->CalcWorldVertex(c.PX, 9050, x, y, z), c.Ok) << c.PX << " on " << c.Line.size();
        if (!c.Ok)
            continue;
        EXPECT_DOUBLE_EQ(x, c.X) << c.PX << " on " << c.Line.size();
        EXPECT_DOUBLE_EQ(y, c.Y) << c.PX << " on " << c.Line.size();
        // The height is the second argument in metres, 9050 / 100, and does not depend on the
        // segment.
        EXPECT_DOUBLE_EQ(z, 90.5);
    }
}

TEST_F(SectionWorldTest, TheStationFileHoldsTheVerticesWithTheirStationsInCentimetres)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"line.pnt"_s);
    // The line is still empty here, and saving it must not leave a file behind.
    Section->SaveSectionLineAsUngenerateTin(file);
    EXPECT_FALSE(QFile::exists(file)) << "nothing without vertices";
    LShape();
    Section->SaveSectionLineAsUngenerateTin(file);
    const TKOwned<TKClass_WorldPoints3D> read = TK_Kolvex::CreateRoot<TKClass_WorldPoints3D>();
    TKLU_UngResult result;
    read->LoadFromUngenerateTin(file, result);
    ASSERT_EQ(read->Count(), 3);
    // The third value is not a height but the distance along the line in centimetres: 0, then 10 m
    // = 1000, then 10 + 5.5 m = 1550.
    const double expected[][3] = {{0, 0, 0}, {10, 0, 1000}, {10, 5.5, 1550}};
    for (qsizetype i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(read->Point(i)->X(), expected[i][0]);
        EXPECT_DOUBLE_EQ(read->Point(i)->Y(), expected[i][1]);
        EXPECT_DOUBLE_EQ(read->Point(i)->Z(), expected[i][2]);
    }
    // Numbered from 1, five decimals, closed by END.
    QStringList lines = LoadTextFile(file).split(u'\n', Qt::SkipEmptyParts);
    // Trimming removes a carriage return or padding, so the comparison below covers the contents
    // and not the line ending.
    for (QString& text : lines)
        text = text.trimmed();
    EXPECT_EQ(lines, (QStringList{u"1 0.00000 0.00000 0.00000"_s, u"2 10.00000 0.00000 1000.00000"_s,
                                  u"3 10.00000 5.50000 1550.00000"_s, u"END"_s}));
}

TEST_F(SectionWorldTest, LinesAndPolylinesOfTheDrawingBecomeWorldObjectsWithTheirCounts)
{
    const TKOwned<TKClass_GraphicObjects> elements = TK_Kolvex::CreateRoot<TKClass_GraphicObjects>();
    // A polyline along the first segment at 95 m and 94 m, a one-point polyline, and a line from
    // station 12 m to 20 m (beyond the end) with attributes.
    auto* polyline = ObjectAs<TKClass_DrawPolyLine>(elements->AddClassToCollection(ClassOf<TKClass_DrawPolyLine>()));
    // The first two arguments are the paper position, left at 0, and the next two are station and
    // height in centimetres. The world points must come from the latter: on the first segment,
    // stations 200 and 800 become x = 2 and x = 8.
    polyline->PolyPoints()->AddPoint(0, 0, 200, 9500, false);
    polyline->PolyPoints()->AddPoint(0, 0, 800, 9400, false);
    // A filled triangle: a closed polyline.
    auto* area = ObjectAs<TKClass_DrawPolyLine>(elements->AddClassToCollection(ClassOf<TKClass_DrawPolyLine>()));
    for (const double station : {100.0, 300.0, 200.0})
        area->PolyPoints()->AddPoint(0, 0, station, 9000, false);
    // The three points do not return to the first one. IsClosed is asserted because it decides the
    // kind of world object: this outline becomes a KLOT_EPolyLine with 3 points, while the open
    // polyline above becomes a KLOT_ELine.
    area->SignOutLine()->SetSolidSingleColor(0x00808080);
    ASSERT_TRUE(area->IsClosed());
    auto* single = ObjectAs<TKClass_DrawPolyLine>(elements->AddClassToCollection(ClassOf<TKClass_DrawPolyLine>()));
    // One point makes no line, so this element must produce no world object and raise no counter.
    single->PolyPoints()->AddPoint(0, 0, 100, 9000, false);
    auto* line = ObjectAs<TKClass_DrawLine>(elements->AddClassToCollection(ClassOf<TKClass_DrawLine>()));
    // A line is stored as start plus extent: station 1200 + 800 = 2000 and height 9000 - 500 =
    // 8500, so it ends at station 20 m and 85 m height.
    line->Basic()->SetRXPos(1200);
    line->Basic()->SetRYPos(9000);
    line->Basic()->SetRXWide(800);
    line->Basic()->SetRYWide(-500);
    ASSERT_NE(line->GetAttributeRecord(), nullptr);
    line->GetAttributeRecord()->AddValue(0, u"fault"_s);

    const TKOwned<TKClass_World3DObjects> objects = TK_Kolvex::CreateRoot<TKClass_World3DObjects>();
    // A leftover count that the call has to clear, even when it creates nothing.
    objects->LineObjectCount = 9;
    Section->Create3DObjects(*elements, *objects);
    EXPECT_EQ(objects->Count(), 0) << "no line of section";
    EXPECT_EQ(objects->LineObjectCount, 0) << "the counters are reset";

    LShape();
    Section->Create3DObjects(*elements, *objects);
    // Four elements give three objects, in the order of the elements. The two line objects are the
    // open polyline and the line, of which just the line has attributes.
    ASSERT_EQ(objects->Count(), 3);
    EXPECT_EQ(objects->LineObjectCount, 2);
    EXPECT_EQ(objects->AttrLineObjectCount, 1);
    EXPECT_EQ(objects->PolyLineObjectCount, 1);
    EXPECT_EQ(objects->AttrPolyLineObjectCount, 0);
    EXPECT_EQ(objects->Object3D(1)->ObjectType(), KLOT_EPolyLine);
    EXPECT_EQ(objects->Object3D(1)->WorldPoints3D()->Count(), 3);

    const TKClass_World3DObject* fromPolyline = objects->Object3D(0);
    EXPECT_EQ(fromPolyline->ObjectType(), KLOT_ELine);
    // This is the address of the source element, not a copy, so it can be used only as long as the
    // drawing's elements live.
    EXPECT_EQ(fromPolyline->GraphicDrawElement, polyline);
    const TKClass_WorldPoints3D* points = fromPolyline->WorldPoints3D();
    ASSERT_EQ(points->Count(), 2);
    EXPECT_DOUBLE_EQ(points->Point(0)->X(), 2);
    EXPECT_DOUBLE_EQ(points->Point(1)->X(), 8);
    EXPECT_DOUBLE_EQ(points->Point(1)->Z(), 94);

    const TKClass_World3DObject* fromLine = objects->Object3D(2);
    EXPECT_EQ(fromLine->ObjectType(), KLOT_ELine);
    ASSERT_EQ(fromLine->WorldPoints3D()->Count(), 2) << "the end beyond the line is extrapolated";
    EXPECT_DOUBLE_EQ(fromLine->WorldPoints3D()->Point(0)->Y(), 2);
    // Station 20 m is 10 m past the corner, which gives (10, 10), although the line itself ends at
    // y = 5.5.
    EXPECT_DOUBLE_EQ(fromLine->WorldPoints3D()->Point(1)->X(), 10);
    EXPECT_DOUBLE_EQ(fromLine->WorldPoints3D()->Point(1)->Y(), 10);
    EXPECT_DOUBLE_EQ(fromLine->WorldPoints3D()->Point(1)->Z(), 85);
    EXPECT_EQ(fromLine->AttributeRecord()->GetValue(0), u"fault"_s) << "a copy of the attributes";

    // Stored and read back under their class ids.
    const TKOwned<TK_Kolvex> copy = RoundTrip(*objects);
    // The kinds, the world points and the attributes must survive storing; index 2 is still the
    // line, so the order is kept as well.
    auto* read = ObjectAs<TKClass_World3DObjects>(copy.get());
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->Count(), 3);
    EXPECT_EQ(read->Object3D(1)->ObjectType(), KLOT_EPolyLine);
    EXPECT_EQ(read->Object3D(2)->ObjectType(), KLOT_ELine);
    EXPECT_DOUBLE_EQ(read->Object3D(2)->WorldPoints3D()->Point(1)->Z(), 85);
    EXPECT_EQ(read->Object3D(2)->AttributeRecord()->GetValue(0), u"fault"_s);
}

TEST_F(SectionWorldTest, TheDocumentLoadsSurfacesAsProfilesNamedAndFilledByTheLayerInfos)
{
    LShape();
    Section->SectionParams()->SetHorizontalScale(1000);
    // LoadLayers gets no projection; the surfaces are placed by the one of the graphic's page, so
    // it is set up here. With ScaleY 100 a paper unit is 1 m of height.
    TKClass_ProjectionParams* projection = Graphic->GetGraphicPage()->ProjectionParams();
    projection->SetPaperPosX(1000);
    projection->SetPaperPosY(2000);
    projection->SetWorldPosY(10000);
    projection->SetScaleY(100);
    const TKOwned<TKClass_SectionLayerInfos> infos = TK_Kolvex::CreateRoot<TKClass_SectionLayerInfos>();
    auto* clay = ObjectAs<TKClass_SectionLayerInfo>(infos->AddClassToCollection(ClassOf<TKClass_SectionLayerInfo>()));
    clay->SetSectionLayername(u"Clay"_s);
    clay->SignOutLine()->SetSolidSingleColor(0x00336699);
    // The points are x, y and z in metres. In the first layer (-1, 8) misses the line and is left
    // out. Both points under [OTHER] would hit the first segment, so the result of 1 also shows
    // that this block is not taken for a layer.
    const QString data = u"[LAYER_1]\n5 1 98\n12 3 95\n-1 8 90\n[LAYER_2]\n-1 8 90\n30 -1 90\n[OTHER]\n1 1 1\n2 2 2\n"_s;
    // The count beforehand is also the index of the new profile, because it is appended behind the
    // existing elements.
    const qsizetype before = Graphic->GetGraphicObjects()->Count();
    EXPECT_EQ(Graphic->LoadLayers(data, infos.get()), 1) << "the second layer misses the line";
    ASSERT_EQ(Graphic->GetGraphicObjects()->Count(), before + 1);
    auto* profile = ObjectAs<TKClass_DrawPolyLine>(Graphic->GetGraphicObjects()->Element(before));
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->Basic()->ElementName(), u"Clay"_s);
    // Two of the layer's three points remain, in the order of the text. The first lies 2 m below
    // the origin's 100 m, hence y 2002, at station 5 m, hence x 1050.
    ASSERT_EQ(profile->PolyPoints()->Count(), 2);
    EXPECT_EQ(profile->PolyPoints()->PointAt(0)->X(), 1050);
    EXPECT_EQ(profile->PolyPoints()->PointAt(0)->Y(), 2002);
    EXPECT_EQ(profile->PolyPoints()->PointAt(1)->X(), 1130);
    EXPECT_EQ(profile->SignOutLine()->OutLine()->Color(), clay->SignOutLine()->OutLine()->Color());
}

} // namespace
} // namespace TK_Section_World_test
