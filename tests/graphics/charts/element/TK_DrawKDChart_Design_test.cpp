// The chart element's design: the design axes and their conversions, the acceptance of texts
// and symbols, areas clipped to the plot area, the band of grain-size curve areas, and the texts
// and symbols drawn into export groups.
#include "graphics/charts/element/TK_DrawKDChart.h"

#include "graphics/charts/TK_KDChartAxis.h"
#include "graphics/charts/TK_KDChartXY.h"
#include "graphics/charts/TK_UserText.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/model/TK_KDChartDesign.h"
#include "graphics/charts/model/TK_KDChartGrain.h"
#include "graphics/charts/model/TK_KDChartSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineChart.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_PolyCurve.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_UserPolyLine.h"
#include "graphics/primitives/World.h"
#include "lab/TK_GrainConfiguration.h"
#include "tests/graphics/charts/element/DrawKDChartFrame_fixture.h"

#include <array>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_DrawKDChart_Design_test {
namespace {

// Polygon clipping needs the geometry engine of the GIS library.
bool CanClip()
{
    // The square from 0 to 10 and the extent from -5 to 5 share the square from 0 to 5, which is
    // one part. Any other result counts as unable to clip, and the test that needs clipping is
    // then skipped instead of failing.
    const TKOwned<TKClass_PolyPoints> square = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
    for (const auto& [x, y] : {std::pair{0, 0}, {10, 0}, {10, 10}, {0, 10}})
        square->AddSimplePoint(x, y, false);
    const TKOwned<TK_Kolvex> parts = TK_Kolvex::CreateRoot<TK_Kolvex>();
    return square->GIS_Intersection(TGIS_Extent{-5, -5, 5, 5}, true, parts.get()) == 1;
}

// Returns nothing because ASSERT_NE needs a void function. A null axis ends just this helper; the
// calling test goes on with its failure noted.
void UserRange(TKClass_ValueAxisParams* Axis, double From, double To)
{
    ASSERT_NE(Axis, nullptr);
    Axis->SetUserRange(true);
    Axis->SetUserVon(From);
    Axis->SetUserBis(To);
    // Without logarithm and mirroring the conversion is plain proportion, which the numbers in the
    // tests count on: 50 on 0 to 200 is 0.25.
    Axis->SetLogScale(false);
    Axis->SetSpiegel(false);
}

class DrawKDChartDesignTest : public DrawKDChartFrameFixture {
protected:
    void SetUp() override
    {
        // The base class has to run first: the lines below already reach into the chart through
        // Chart().
        DrawKDChartFrameFixture::SetUp();
        // An XY chart of x 0 to 200 and y 10 to 20; plot area 220..1180 × 1080..320.
        UserRange(Chart()->XYChart()->XAxis()->AxisParams(), 0, 200);
        UserRange(Chart()->XYChart()->YAxis()->AxisParams(), 10, 20);
        Export = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    }
    void TearDown() override
    {
        // The export group goes before the frame of the base class, the reverse of the order in
        // SetUp.
        Export.reset();
        DrawKDChartFrameFixture::TearDown();
    }
    // Runs one drawing routine of the element and returns what it exported as text lines. The
    // device context is null, so the result is read from the export group alone.
    QStringList Drawn(void (TKClass_DrawKDChart::*Routine)(TKolvexDC*, TKClass_GrfExpGroup*, const TKL_DrawOptions&,
                                                            const TWO_System&, const TWO_System&))
    {
        // The group is kept from call to call. Without emptying it, the elements of an earlier
        // call would show up in the lines of this one.
        Export->Elements()->FreeAll();
        // The chart world is made anew for each call, so changes a test makes to the chart in
        // between are taken into account.
        const std::unique_ptr<TWO_System> chartWorld = Element->CreateChartWorld();
        EXPECT_NE(chartWorld, nullptr);
        (Element->*Routine)(nullptr, Export.get(), Options, *chartWorld, PageWorld);
        return ExportLines(*Export);
    }
    TKClass_UserPolyLine* AddArea(std::initializer_list<std::pair<double, double>> Points, bool Clip)
    {
        // The area belongs to the list of the chart design. The tests use the returned pointer
        // only until they empty that list with FreeAll.
        TKClass_UserPolyLine* area = Params()->ChartDesign()->UserPolyLines()->AddPolyLine();
        for (const auto& [x, y] : Points)
            area->PolyPoints()->AddPoint(0, 0, x, y, false);
        area->SignOutLine()->SetSolidSingleColor(0x0000FF);
        // With Clip false the area may run out of the plot area, which the tests use to see its
        // points unchanged.
        area->SetClipPoly(Clip);
        return area;
    }
    // The outlines drawn, at any depth of the export blocks.
    static QStringList Outlines(const QStringList& Lines)
    {
        // Lines inside export blocks are indented, so they are trimmed before the prefix is
        // checked and again when they are returned.
        QStringList result;
        for (const QString& line : Lines)
            if (line.trimmed().startsWith(u"O "_s))
                result << line.trimmed();
        return result;
    }
    // The corners of an outline, sorted: clipping may start a ring at another corner.
    static QStringList Corners(const QString& Outline)
    {
        // Skips the four characters "O L "; x and y alternate in the rest. A last value without a
        // partner is ignored by the loop.
        const QStringList values = Outline.mid(4).split(u' ');
        QStringList corners;
        for (qsizetype i = 0; i + 1 < values.size(); i += 2)
            corners << values[i] + u',' + values[i + 1];
        // The sorting is by text, not by number, so "1180,320" comes before "700,320" and expected
        // lists have to be written that way.
        corners.sort();
        // A closed ring may repeat its first corner at the end; that repeat must not count as a
        // corner of its own.
        corners.removeDuplicates();
        return corners;
    }

    TKL_DrawOptions Options;
    const TWO_System PageWorld = TWO_System::CreatePage(3000, 3000);
    TKOwned<TKClass_GrfExpGroup> Export;
};

TEST_F(DrawKDChartDesignTest, DesignAxesByChartKind)
{
    // An empty name stands for a null axis. The time line is the one kind here with a y axis but
    // no x axis.
    struct TRow {
        TCTO_DiagrammTyp Type;
        const char* X;
        const char* Y;
    };
    const TRow rows[] = {
        {kdtXY, "xy x", "xy y"},         {kdtGrain, "grain x", "grain y"}, {kdtTimeLine, "", "left y"},
        {kdtSchoeller, "", ""},          {kdtTri, "", ""},                 {kdtPiper, "", ""},
        {kdtSingleCharts, "", ""},       {kdtCircle, "", ""},              {kdtUnknown, "", ""},
    };
    // Compares addresses, so it shows that the element hands out the chart's own axis and not an
    // equal copy. A null axis gives a null string, which QString treats as equal to the empty one
    // in the rows.
    const auto name = [&](const TKClass_ValueAxisParams* Axis) -> QString {
        const TKClass_KDChart* chart = Chart();
        if (!Axis)
            return {};
        if (Axis == chart->XYChart()->XAxis()->AxisParams())
            return u"xy x"_s;
        if (Axis == chart->XYChart()->YAxis()->AxisParams())
            return u"xy y"_s;
        if (Axis == chart->GrainChart()->XAxis()->AxisParams())
            return u"grain x"_s;
        if (Axis == chart->GrainChart()->YAxis()->AxisParams())
            return u"grain y"_s;
        if (Axis == chart->TimeLineChart()->LeftYAxis()->AxisParams())
            return u"left y"_s;
        // Any other axis gets a name that no row contains, so it fails the row instead of passing
        // as empty.
        return u"other"_s;
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(int(row.Type));
        Chart()->SetChartType(row.Type);
        EXPECT_EQ(name(Element->GetDesignXAxisParams()), QString::fromUtf8(row.X));
        EXPECT_EQ(name(Element->GetDesignYAxisParams()), QString::fromUtf8(row.Y));
        // The x axis decides: the time line has a design axis for y but still allows no absolute
        // designs.
        EXPECT_EQ(Element->AllowAbsoluteDesigns(), *row.X != 0);
    }
}

TEST_F(DrawKDChartDesignTest, ConversionsGoThroughTheDesignAxes)
{
    // With x from 0 to 200 and y from 10 to 20 the results are 50 / 200, (15 - 10) / 10, 0.75 *
    // 200 and 10 + 0.1 * 10. The y start of 10 shows that the start is subtracted and added again.
    EXPECT_DOUBLE_EQ(Element->GetDesignPolyPointNormX(50), 0.25);
    EXPECT_DOUBLE_EQ(Element->GetDesignPolyPointNormY(15), 0.5);
    EXPECT_DOUBLE_EQ(Element->GetDesignPolyPointX(0.75), 150);
    EXPECT_DOUBLE_EQ(Element->GetDesignPolyPointY(0.1), 11);

    const TKOwned<TKClass_PolyPoints> points = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
    points->AddPoint(0, 0, 50, 12, false);
    points->AddPoint(0, 0, 200, 20, true);
    // Works in place: the axis values in the points are replaced by fractions, y 12 becoming (12 -
    // 10) / 10 = 0.2. The break flag of the second point has to survive.
    Element->NormierePolyPoints(points.get());
    EXPECT_DOUBLE_EQ(points->PointAt(0)->RX(), 0.25);
    EXPECT_DOUBLE_EQ(points->PointAt(0)->RY(), 0.2);
    EXPECT_DOUBLE_EQ(points->PointAt(1)->RX(), 1);
    EXPECT_TRUE(points->PointAt(1)->Unstetig());
    // 0.123456 * 200 is 24.6912, so the four decimals of the way back lose nothing here.
    points->PointAt(0)->SetRX(0.123456);
    Element->ReNormierePolyPoints(points.get());
    EXPECT_DOUBLE_EQ(points->PointAt(0)->RX(), 24.6912) << "back with 4 decimals";
    EXPECT_DOUBLE_EQ(points->PointAt(1)->RY(), 20);

    // A time line converts y on its left axis only; a kind without axes gives 0 and leaves points.
    Chart()->SetChartType(kdtTimeLine);
    UserRange(Chart()->TimeLineChart()->LeftYAxis()->AxisParams(), 0, 50);
    // The range of the x axis is still set on the XY chart, but the chart type is now time line,
    // so it is not used.
    EXPECT_DOUBLE_EQ(Element->GetDesignPolyPointNormX(50), 0);
    EXPECT_DOUBLE_EQ(Element->GetDesignPolyPointNormY(25), 0.5);
    Chart()->SetChartType(kdtSchoeller);
    EXPECT_DOUBLE_EQ(Element->GetDesignPolyPointNormY(25), 0);
    EXPECT_DOUBLE_EQ(Element->GetDesignPolyPointX(0.5), 0);
    // An arbitrary value outside 0 to 1: a conversion of any kind would change it.
    points->PointAt(0)->SetRX(7);
    Element->NormierePolyPoints(points.get());
    EXPECT_DOUBLE_EQ(points->PointAt(0)->RX(), 7);
}

TEST_F(DrawKDChartDesignTest, CheckUserElementAcceptsByAxesClipAndTolerance)
{
    // NormX and NormY are the fractions expected back. They are checked for rejected rows too, and
    // they are not clamped: x 250 on 0 to 200 comes back as 1.25. The tolerance rows use 1 +
    // 1e-13, which passes, and 1.001, which does not. Without Clip the position has no say, so
    // even y 2 is accepted.
    struct TRow {
        const char* Case;
        TCTO_DiagrammTyp Type;
        bool Absolute;
        bool Clip;
        double X;
        double Y;
        double NormX;
        double NormY;
        bool Accepted;
    };
    const TRow rows[] = {
        {"absolute on the axes", kdtXY, true, false, 100, 15, 0.5, 0.5, true},
        {"absolute beyond the axis, clipped", kdtXY, true, true, 250, 15, 1.25, 0.5, false},
        {"absolute beyond the axis, not clipped", kdtXY, true, false, 250, 15, 1.25, 0.5, true},
        {"fractions as stored", kdtXY, false, true, 0.3, 0.7, 0.3, 0.7, true},
        {"just above 1 within the tolerance", kdtXY, false, true, 1.0000000000001, 0.5, 1.0000000000001, 0.5, true},
        {"clearly above 1", kdtXY, false, true, 1.001, 0.5, 1.001, 0.5, false},
        {"just below 0 within the tolerance", kdtXY, false, true, 0.5, -0.0000000000001, 0.5, -0.0000000000001, true},
        {"clearly below 0 in y", kdtXY, false, true, 0.5, -0.001, 0.5, -0.001, false},
        {"outside but not clipped", kdtXY, false, false, 1.001, 2, 1.001, 2, true},
        {"time line: absolute taken as fractions", kdtTimeLine, true, true, 0.3, 0.7, 0.3, 0.7, true},
        {"time line: absolute value outside", kdtTimeLine, true, true, 100, 15, 100, 15, false},
        {"Schoeller: no design axes", kdtSchoeller, true, false, 100, 15, 100, 15, true},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Case);
        Chart()->SetChartType(row.Type);
        // A start value that no row expects shows that both results are written in each case, also
        // when the element is rejected.
        double x = -9;
        double y = -9;
        // The order of the arguments changes within the call: the stored position goes in as y, x,
        // and the fractions come back as x, y.
        EXPECT_EQ(Element->CheckUserElement(row.Absolute, row.Clip, row.Y, row.X, x, y), row.Accepted);
        EXPECT_DOUBLE_EQ(x, row.NormX);
        EXPECT_DOUBLE_EQ(y, row.NormY);
    }
}

TEST_F(DrawKDChartDesignTest, AreasAreDrawnInThePlotAreaAndClippedOnRequest)
{
    // Clipping depends on the library, so a machine without it skips this test. The test of the
    // unclipped areas below needs no such check.
    if (!CanClip())
        GTEST_SKIP() << "the GIS library cannot clip polygons";
    // Fractions 0.25 and 0.75 lie at x 460 and 940, y 890 and 510.
    AddArea({{0.25, 0.25}, {0.75, 0.25}, {0.75, 0.75}}, true);
    const QStringList insideLines = Drawn(&TKClass_DrawKDChart::DrawChartDesignPolys);
    const QStringList inside = Outlines(insideLines);
    ASSERT_EQ(inside.size(), 1);
    // Filled and outlined: the fill goes with the outline into the area's block.
    ASSERT_EQ(insideLines.size(), 3) << insideLines.join(u'\n').toStdString();
    EXPECT_TRUE(insideLines[0].startsWith(u"G "_s));
    // The fill and the outline must have the same points. Replacing the prefix of the fill line
    // makes both texts comparable.
    EXPECT_EQ(insideLines[1].trimmed().replace(u"H "_s, u"O L "_s), inside[0]);
    EXPECT_EQ(Corners(inside[0]), (QStringList{u"460,890"_s, u"940,510"_s, u"940,890"_s})) << inside[0].toStdString();

    // Crossing the right and the top edge (x 1180, y 320): cut at both.
    Params()->ChartDesign()->UserPolyLines()->FreeAll();
    // The square from 0.5 to 1.5 would reach from 700 to 1660 in x and from 700 up to -60 in y.
    // Clipped to the plot area it ends at x 1180 and y 320.
    AddArea({{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}, {0.5, 1.5}}, true);
    const QStringList crossing = Outlines(Drawn(&TKClass_DrawKDChart::DrawChartDesignPolys));
    ASSERT_EQ(crossing.size(), 1);
    // The limits are checked value by value, since the clipped ring may start at any corner and a
    // fixed text would depend on that.
    QList<int> values;
    for (const QString& value : crossing[0].mid(4).split(u' '))
        values << value.toInt();
    int maxX = 0;
    int minY = 9999;
    for (qsizetype i = 0; i + 1 < values.size(); i += 2) {
        maxX = std::max(maxX, values[i]);
        minY = std::min(minY, values[i + 1]);
        // The corner at (700, 700) lies inside the plot area and must not move: no point may be
        // further left or lower.
        EXPECT_GE(values[i], 700);
        EXPECT_LE(values[i + 1], 700);
    }
    EXPECT_EQ(maxX, 1180);
    EXPECT_EQ(minY, 320);
    EXPECT_EQ(Corners(crossing[0]), (QStringList{u"1180,320"_s, u"1180,700"_s, u"700,320"_s, u"700,700"_s}));

    // Wholly outside: nothing; the same area unclipped is drawn as it is.
    Params()->ChartDesign()->UserPolyLines()->FreeAll();
    TKClass_UserPolyLine* outside = AddArea({{2, 2}, {3, 2}, {3, 3}}, true);
    EXPECT_TRUE(Drawn(&TKClass_DrawKDChart::DrawChartDesignPolys).isEmpty());
    // The same object is drawn again with just the flag changed. Fraction 2 gives x 220 + 2 * 960
    // = 2140 and y 1080 - 2 * 760 = -440, far outside the plot area.
    outside->SetClipPoly(false);
    const QStringList unclipped = Outlines(Drawn(&TKClass_DrawKDChart::DrawChartDesignPolys));
    ASSERT_EQ(unclipped.size(), 1);
    EXPECT_TRUE(unclipped[0].startsWith(u"O L 2140 -440 3100 -440 3100 -1200"_s)) << unclipped[0].toStdString();

    // Areas switched off: nothing.
    Params()->ChartDesign()->SetDrawPolys(false);
    // The unclipped area is still in the list and was drawn a moment ago, so the empty result
    // comes from the switch.
    EXPECT_TRUE(Drawn(&TKClass_DrawKDChart::DrawChartDesignPolys).isEmpty());
}

TEST_F(DrawKDChartDesignTest, AbsoluteAreasAreNormalisedOnACopy)
{
    // The points are axis values: 50 on 0 to 200 is 0.25 and becomes x 460; 12 on 10 to 20 is 0.2
    // and becomes y 1080 - 0.2 * 760 = 928.
    TKClass_UserPolyLine* area = AddArea({{50, 12}, {150, 12}, {150, 18}}, false);
    area->SetAbsoluteCoords(true);
    const QStringList drawn = Outlines(Drawn(&TKClass_DrawKDChart::DrawChartDesignPolys));
    ASSERT_EQ(drawn.size(), 1);
    // x 50 and 150 of 0..200, y 12 and 18 of 10..20.
    EXPECT_TRUE(drawn[0].startsWith(u"O L 460 928 940 928 940 472"_s)) << drawn[0].toStdString();
    // If drawing changed the stored points, a second drawing would take the fractions for axis
    // values and convert them again.
    EXPECT_DOUBLE_EQ(area->PolyPoints()->PointAt(0)->RX(), 50) << "the stored points stay";
    EXPECT_DOUBLE_EQ(area->PolyPoints()->PointAt(2)->RY(), 18);

    // In a time line the same flag takes the points as fractions.
    Chart()->SetChartType(kdtTimeLine);
    // The old area has to go: its axis values, such as 50, would be read as fractions in a time
    // line.
    Params()->ChartDesign()->UserPolyLines()->FreeAll();
    AddArea({{0.25, 0.25}, {0.75, 0.25}, {0.75, 0.75}}, false)->SetAbsoluteCoords(true);
    const QStringList timeLine = Outlines(Drawn(&TKClass_DrawKDChart::DrawChartDesignPolys));
    ASSERT_EQ(timeLine.size(), 1);
    EXPECT_TRUE(timeLine[0].startsWith(u"O L 460 890 940 890 940 510"_s)) << timeLine[0].toStdString();
}

class DrawKDChartGrainBandTest : public DrawKDChartDesignTest {
protected:
    void SetUp() override
    {
        DrawKDChartDesignTest::SetUp();
        // The base SetUp gave ranges to the XY axes; the grain chart has axes of its own, which
        // get theirs here. With 0 to 100 on both, each value divided by 100 is its fraction.
        MakeChart(kdtGrain);
        UserRange(Chart()->GrainChart()->XAxis()->AxisParams(), 0, 100);
        UserRange(Chart()->GrainChart()->YAxis()->AxisParams(), 0, 100);
        Areas = TK_Kolvex::CreateRoot<TKClass_GrainConfCurveAreas>();
        // Four areas: the second has a lower limit of 0.
        FillAreas(*Areas, {{10, 0, 30}, {20, 0, 60}, {40, 30, 80}, {50, 70, 100}});
        // The curve settings are given so that the band test can find them again on the line it
        // fills.
        Areas->PolyCurve()->SetPolyCurveType(tkpdt_spline);
        Areas->PolyCurve()->SetSplineQuality(7);
    }
    void TearDown() override
    {
        Areas.reset();
        DrawKDChartDesignTest::TearDown();
    }
    // Each row is diameter, lower limit and upper limit. The areas are added to those already
    // there, which the test of the first series uses to go from one area to two.
    static void FillAreas(TKClass_GrainConfCurveAreas& Target, std::initializer_list<std::array<double, 3>> Rows)
    {
        for (const auto& [diameter, from, to] : Rows)
            Target.GrainConfAreas()->AddArea(diameter, from, to);
    }
    TKOwned<TKClass_GrainConfCurveAreas> Areas;
};

TEST_F(DrawKDChartGrainBandTest, MakePolyLineGivesTheClosedBandWithItsBreaks)
{
    const TKOwned<TKClass_UserPolyLine> band = TK_Kolvex::CreateRoot<TKClass_UserPolyLine>();
    // A point left over from before: MakePolyLine has to replace the points of the line it is
    // given, not add to them.
    band->PolyPoints()->AddPoint(0, 0, 9, 9, false);
    Element->MakePolyLine(*Areas, *band);
    struct TPoint {
        double X;
        double Y;
        bool Unstetig;
    };
    // Four areas give eight points, as each area supplies one upper and one lower limit. The two
    // ends of each limit are breaks, so that a spline does not round the corners where the band
    // turns back. On the lower limit the point at 0.2 is also a break because its value is 0.
    const TPoint expected[] = {
        // Upper limits left to right.
        {0.1, 0.3, true}, {0.2, 0.6, false}, {0.4, 0.8, false}, {0.5, 1.0, true},
        // Lower limits right to left; 0 breaks the curve.
        {0.5, 0.7, true}, {0.4, 0.3, false}, {0.2, 0.0, true}, {0.1, 0.0, true},
    };
    const TKClass_PolyPoints* points = band->PolyPoints();
    // The count is asserted first, since the loop takes its end from the points and would
    // otherwise read past the expected table.
    ASSERT_EQ(points->Count(), qsizetype(std::size(expected))) << "the old point is gone";
    for (qsizetype i = 0; i < points->Count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(points->PointAt(i)->RX(), expected[i].X);
        EXPECT_DOUBLE_EQ(points->PointAt(i)->RY(), expected[i].Y);
        EXPECT_EQ(points->PointAt(i)->Unstetig(), expected[i].Unstetig);
    }
    EXPECT_EQ(band->PolyCurve()->PolyCurveType(), tkpdt_spline);
    EXPECT_EQ(band->PolyCurve()->SplineQuality(), 7);
}

TEST_F(DrawKDChartGrainBandTest, TheBandsOfTheFirstSeriesAndOfTheChart)
{
    // Linear, so that the outline consists of the corners alone and can be compared as text.
    Areas->PolyCurve()->SetPolyCurveType(tkpdt_linear);
    Chart()->GrainChart()->SignOutLine()->SetSolidSingleColor(0x00FF00);
    // No series: no band.
    EXPECT_TRUE(Outlines(Drawn(&TKClass_DrawKDChart::DrawChartDesignPolys)).isEmpty());

    // The first of two series supplies the band. The second gets no areas and adds no outline in
    // any of the steps below.
    TKClass_KDChartSerie* first = AddSerie();
    AddSerie();
    FillAreas(*first->GrainCurveAreas(), {{10, 0, 30}});
    EXPECT_TRUE(Outlines(Drawn(&TKClass_DrawKDChart::DrawChartDesignPolys)).isEmpty()) << "one area is no band";

    // Adds a second area to the one already in the series; from two areas on there is a band.
    FillAreas(*first->GrainCurveAreas(), {{50, 20, 60}});
    QStringList bands = Outlines(Drawn(&TKClass_DrawKDChart::DrawChartDesignPolys));
    ASSERT_EQ(bands.size(), 1);
    // (0.1, 0.3) (0.5, 0.6) (0.5, 0.2) (0.1, 0): x 316 and 700, y 852, 624, 928, 1080.
    EXPECT_TRUE(bands[0].startsWith(u"O L 316 852 700 624 700 928 316 1080"_s)) << bands[0].toStdString();

    // The chart's own area curve follows when DrawCurveArea is 1.
    Chart()->GrainChart()->AssignCurveArea(Areas.get());
    // The band of the series comes first and that of the chart second, so the chart's own band is
    // looked for at index 1.
    Chart()->GrainChart()->SetDrawCurveArea(1);
    bands = Outlines(Drawn(&TKClass_DrawKDChart::DrawChartDesignPolys));
    ASSERT_EQ(bands.size(), 2);
    // The upper limits 30, 60, 80 and 100 give y 852, 624, 472 and 320. The lower side starts at
    // 70, which is 1080 - 0.7 * 760 = 548.
    EXPECT_TRUE(bands[1].startsWith(u"O L 316 852 412 624 604 472 700 320 700 548"_s)) << bands[1].toStdString();
    // The area curve stays assigned; the switch alone takes it out, and the band of the series
    // remains.
    Chart()->GrainChart()->SetDrawCurveArea(0);
    EXPECT_EQ(Outlines(Drawn(&TKClass_DrawKDChart::DrawChartDesignPolys)).size(), 1);
}

TEST_F(DrawKDChartDesignTest, TextsAtTheirCheckedPositions)
{
    TKClass_UserTexts* texts = Params()->ChartDesign()->UserTexts();
    const auto add = [&](const char* Text, double X, double Y, bool Absolute, bool Clip) {
        TKClass_UserText* text = texts->AddText();
        text->SetText(QString::fromUtf8(Text));
        text->SetRXPos(X);
        text->SetRYPos(Y);
        text->SetAbsoluteCoords(Absolute);
        text->SetClipText(Clip);
    };
    add("inside", 0.25, 0.75, false, true);
    // 1.001 lies beyond the tolerance at the edge, so the clipped text goes, while the unclipped
    // one at 1.5 further down stays.
    add("clipped away", 1.001, 0.5, false, true);
    // As axis values 150 and 15 are the fractions 0.75 and 0.5; taken as fractions they would lie
    // far outside and the text would be clipped away.
    add("on the axes", 150, 15, true, true);
    add("outside, not clipped", 1.5, 0.5, false, false);
    QStringList drawn;
    // Drops the leading "T" and the last two fields of the line. What is left is the text itself,
    // even if it contains spaces.
    for (const QString& line : Drawn(&TKClass_DrawKDChart::DrawChartDesignTexts))
        if (line.startsWith(u"T "_s))
            drawn << line.section(u' ', 1, -3);
    EXPECT_EQ(drawn, (QStringList{u"inside"_s, u"on the axes"_s, u"outside, not clipped"_s}));

    Params()->ChartDesign()->SetDrawTexts(false);
    EXPECT_TRUE(Drawn(&TKClass_DrawKDChart::DrawChartDesignTexts).isEmpty());
}

TEST_F(DrawKDChartDesignTest, SymbolsAreSizedByTheChartWorld)
{
    TKClass_UserSymbol* symbol = Params()->ChartDesign()->UserSymbols()->AddSymbol();
    symbol->SetRXPos(0.5);
    symbol->SetRYPos(0.5);
    // Width and height are fractions too, but both are multiplied by the same scale, so the symbol
    // keeps its proportions although the plot area is wider than high.
    symbol->SetRXWide(0.1);
    symbol->SetRYWide(0.2);
    symbol->SetClipSymbol(true);
    // At 1.2 with clipping on, this symbol must leave no block, so exactly one is expected below.
    TKClass_UserSymbol* away = Params()->ChartDesign()->UserSymbols()->AddSymbol();
    away->SetRXPos(1.2);
    away->SetClipSymbol(true);
    const QStringList drawn = Drawn(&TKClass_DrawKDChart::DrawChartDesignSymbols);
    // The last four fields of a block line are its left, top, right and bottom: 700 - 38, 700 -
    // 76, 700 + 38 and 700 + 76.
    QStringList blocks;
    for (const QString& line : drawn)
        if (line.startsWith(u"G "_s))
            blocks << line.section(u' ', -4);
    // Centre (700, 700); the smaller scale (760 per unit) gives 76 × 152.
    EXPECT_EQ(blocks, QStringList{u"662 624 738 776"_s}) << drawn.join(u'\n').toStdString();

    // The first symbol is still in the design and would be drawn, so the empty result shows the
    // switch at work.
    Params()->ChartDesign()->SetDrawSymbols(false);
    EXPECT_TRUE(Drawn(&TKClass_DrawKDChart::DrawChartDesignSymbols).isEmpty());
}

} // namespace
} // namespace TK_DrawKDChart_Design_test
