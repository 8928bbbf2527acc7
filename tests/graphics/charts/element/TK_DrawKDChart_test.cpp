// The chart element without data: its answers, the chart worlds and margins of each kind, pages,
// axis lengths, the protocol, help topics, the drawing order where it shows and the graphics
// window's chart tool.
#include "graphics/charts/element/TK_DrawKDChart.h"

#include "graphics/charts/TK_DiagParams.h"
#include "graphics/charts/TK_KDChartDataSource.h"
#include "graphics/charts/TK_HydroChemDiagrams.h"
#include "graphics/charts/TK_KDChartAxis.h"
#include "graphics/charts/TK_KDChartParameter.h"
#include "graphics/charts/TK_KDChartTriangle.h"
#include "graphics/charts/TK_KDChartXY.h"
#include "graphics/charts/TK_KDTimeAxisText.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/model/TK_KDChartCircle.h"
#include "graphics/charts/model/TK_KDChartGrain.h"
#include "graphics/charts/model/TK_KDChartParams.h"
#include "graphics/charts/model/TK_KDChartSchoeller.h"
#include "graphics/charts/model/TK_KDChartSerie.h"
#include "graphics/charts/model/TK_KDChartTemplate.h"
#include "graphics/charts/model/TK_KDSingleCharts.h"
#include "graphics/charts/timelines/TK_KDTimeLineAxis.h"
#include "graphics/charts/timelines/TK_KDTimeLineChart.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_LegendItems.h"
#include "graphics/primitives/TK_AngleParam.h"
#include "graphics/primitives/TK_BrushStylePalette.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "tables/TK_Table.h"
#include "tests/graphics/charts/element/KDChartElement_fixture.h"

#include <QtGui/QImage>
#include <QtGui/QRegion>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace TK_DrawKDChart_test {
namespace {

// One chart element from the fixture serves a whole test, and SetType switches its kind in place.
// What a test sets on the template, the axes or the offsets stays when the kind changes, until
// something overwrites it.
class DrawKDChartTest : public KDChartElementFixture {
protected:
    void SetType(TCTO_DiagrammTyp Type) { Chart->KDChart()->SetChartType(Type); }
    TKClass_KDChartTemplate* Template() const { return Chart->KDChartParams()->ChartTemplate(); }
    // Labels and parameters of the template switched on or off.
    void TextOptions(bool Labels, bool Parameters)
    {
        Template()->Labels()->SetDoDraw(Labels);
        Template()->Parameters()->SetDoDraw(Parameters);
    }
    // The extent of a text in a template option's font, as the element measures it.
    TKRect Extent(const TKClass_TextDrawOption* Option, const QString& Text) const
    {
        // GetTextExtend fills the two references. The rectangle starts at 0, 0, so callers can
        // read Right as the text's width and Bottom as its height. Measuring with the template's
        // own font lets the expected margins follow whatever font is installed.
        qint32 width = 0;
        qint32 height = 0;
        Option->Font()->GetTextExtend(Chart->CalculationPageWorld(), Text, width, height);
        return TKRect{0, 0, width, height};
    }
    // Runs the calculation pass against a reference context. The offsets and title distances that
    // the margin tests read are results of this pass; the tests that set the offsets by hand do
    // not call it, since it would replace them.
    void CalcDraw()
    {
        TKolvexReferenceDC context;
        Chart->CalcDraw(context.DC());
    }
};

TEST_F(DrawKDChartTest, ANewElementNamesItselfAndKnowsItsKind)
{
    EXPECT_EQ(Chart->Basic()->Ident(), TKClass_DrawKDChart::ElementKind);
    // The kind is checked against the class constant and against the code narrowed to 16 bits, so
    // a change of either one shows.
    EXPECT_EQ(Chart->Basic()->Ident(), quint16(KLOT_EKGL));
    EXPECT_EQ(Chart->UserClassName(), u"Measurement value graphic"_s);
    EXPECT_EQ(Chart->GetObjName(), u"Measurement value graphic"_s);
    // An element name replaces the generic text in UserClassName only; GetObjName goes on
    // answering with the generic one.
    Chart->Basic()->SetElementName(u"Levels B7"_s);
    EXPECT_EQ(Chart->UserClassName(), u"Levels B7"_s);
    EXPECT_EQ(Chart->GetObjName(), u"Measurement value graphic"_s);
    EXPECT_EQ(Chart->ClassImageIndex(), 114);
    qint32 width = 0;
    // Both start at 1, so the zeros expected below must have been written by GetMinElWide.
    double top = 1;
    double bottom = 1;
    EXPECT_TRUE(Chart->GetMinElWide(-1, width, top, bottom));
    EXPECT_EQ(width, 400);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(bottom, 0);
    EXPECT_EQ(Chart->GetLegendItems(), Chart->LegendItems());
    ASSERT_NE(Chart->LegendItems(), nullptr);
    // The document asks the chart for its design data sequences through the chart interface.
    EXPECT_EQ(KolvexChartElementOf(Chart), static_cast<IKolvexChartElement*>(Chart));
    // The node selected in the property tree by the type.
    const struct {
        TCTO_DiagrammTyp Type;
        TK_Kolvex* Expected;
    } nodes[] = {
        {kdtTimeLine, Chart->KDChartParams()->TimeLineDrawSeries()->Series()},
        {kdtSingleCharts, Chart->KDChart()->SingleCharts()},
        {kdtXY, Chart->KDChartParams()->DrawSeries()->Series()},
        {kdtPiper, Chart->KDChartParams()->DrawSeries()->Series()},
    };
    // XY and Piper lead to the same series list, while a time line has a list of its own and pie
    // and bar charts lead to the chart object itself. An answer that ignored the type would fail
    // at least one row.
    for (const auto& row : nodes) {
        SetType(row.Type);
        EXPECT_EQ(Chart->TreeViewUI_DefaultClass(), row.Expected) << int(row.Type);
    }
}

TEST_F(DrawKDChartTest, ChartWorldOfEachKind)
{
    // Element 200, 200, 1200 x 900: plot area 300..1300 across, 250 (280 for a time line)
    // down to 1050.
    Chart->ChartXOffset = 100;
    Chart->ChartYOffset = 50;
    Chart->TimeLineYTopYOffset = 80;
    const struct {
        TCTO_DiagrammTyp Type;
        double Left, Top, Right, Bottom;
        // Set for the kinds whose world uses one scale for both axes, so that shapes are not
        // distorted. The others stretch a unit square over the plot area.
        bool Equal;
    } rows[] = {
        {kdtTri, 0, 0.866, 1, 0, true},
        {kdtXY, 0, 1, 1, 0, false},
        {kdtTimeLine, 0, 1, 1, 0, false},
        {kdtSingleCharts, 0, 1, 1, 0, false},
        {kdtGrain, 0, 1, 1, 0, false},
        {kdtSchoeller, 0, 1, 1, 0, false},
        {kdtGeneseBbg, -0.866, 1, 1, -0.866, true},
        {kdtPiper, -1.02, 1.752, 1.02, 0, true},
        {kdtDurov, -0.866, 1.866, 1, 0, true},
        {kdtRose, -1, -1, 1, 1, true},
        {kdtCircle, -1, -1, 1, 1, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.Type));
        SetType(row.Type);
        // The call hands over a new world that the caller owns. It is built for the type in force
        // at that moment, so the type has to be switched first.
        const std::unique_ptr<TWO_System> world = Chart->CreateChartWorld();
        ASSERT_NE(world, nullptr);
        const qint32 top = row.Type == kdtTimeLine ? 280 : 250;
        const qint32 left = world->ConWX(row.Left);
        const qint32 right = world->ConWX(row.Right);
        const qint32 upper = world->ConWY(row.Top);
        const qint32 lower = world->ConWY(row.Bottom);
        if (!row.Equal) {
            EXPECT_EQ(left, 300);
            EXPECT_EQ(right, 1300);
            EXPECT_EQ(upper, top);
            EXPECT_EQ(lower, 1050);
            continue;
        }
        // Equal scales: the world keeps its proportions, centred in the plot area, and fills it
        // along one axis.
        const double width = std::abs(row.Right - row.Left);
        const double height = std::abs(row.Top - row.Bottom);
        // ConWX and ConWY results are taken as whole page units, so after rounding the two scales
        // can differ a little and the centre can be slightly off. The tolerances cover that and no
        // more.
        EXPECT_NEAR(std::abs(right - left) / width, std::abs(lower - upper) / height, 1.5);
        EXPECT_NEAR((left + right) / 2.0, 800, 1);
        EXPECT_NEAR((upper + lower) / 2.0, (top + 1050) / 2.0, 1);
        // The axis that limits the scale must reach both edges exactly. The Durov world is 1.866
        // units in both directions, so the height of 800 runs out before the width of 1000: the
        // scale is 800 / 1.866, about 429, and the drawing is 800 wide, from 400 to 1200.
        EXPECT_TRUE((left == 300 && right == 1300) || (std::min(upper, lower) == top && std::max(upper, lower) == 1050));
        // Rose and circle charts have world y growing downward, the others upward.
        if (row.Type == kdtRose || row.Type == kdtCircle)
            EXPECT_LT(upper, lower);
        else
            EXPECT_LT(upper, lower) << "the diagram top lies above its bottom on the page";
    }
    // The Piper diagram is limited by its height: 1.752 against 2.04 across.
    SetType(kdtPiper);
    // The height allows 800 / 1.752, about 457 page units per world unit, the width 1000 / 2.04,
    // about 490. The smaller scale wins, so the diagram is about 932 wide and its left end lies
    // near 334, to the right of the plot area's edge at 300.
    const std::unique_ptr<TWO_System> piper = Chart->CreateChartWorld();
    EXPECT_EQ(piper->ConWY(1.752), 250);
    EXPECT_EQ(piper->ConWY(0), 1050);
    EXPECT_GT(piper->ConWX(-1.02), 300);
    SetType(kdtRose);
    const std::unique_ptr<TWO_System> rose = Chart->CreateChartWorld();
    EXPECT_LT(rose->ConWY(-1), rose->ConWY(1)) << "y grows downward";
    SetType(kdtUnknown);
    // An unknown kind has no world, so a caller must be ready for null.
    EXPECT_EQ(Chart->CreateChartWorld(), nullptr);
}

TEST_F(DrawKDChartTest, MarginsOfEachKind)
{
    TKClass_KDChart* chart = Chart->KDChart();
    const TKClass_TextDrawOption* labels = Template()->Labels();
    const TKClass_TextDrawOption* parameters = Template()->Parameters();
    const QString longName = u"Sodium and potassium"_s;
    // One margin case. Setup prepares titles or axes before the calculation. Expected is a
    // function because text extents are measured only when it is called, after the calculation has
    // run. The cases share one chart, so what an earlier Setup changed remains for the later ones.
    struct TCase {
        const char* Name;
        TCTO_DiagrammTyp Type;
        bool Labels;
        bool Parameters;
        std::function<void()> Setup;
        // Expected ChartXOffset and ChartYOffset.
        std::function<std::pair<qint32, qint32>()> Expected;
    };
    // X and Y are captured by value, since the returned closure outlives the call that made it.
    const auto fixed = [](qint32 X, qint32 Y) { return [X, Y] { return std::make_pair(X, Y); }; };
    const std::vector<TCase> cases = {
        {"Piper without texts keeps 20", kdtPiper, false, false, [] {}, fixed(20, 20)},
        {"Piper parameters", kdtPiper, false, true, [] {},
         [&] {
             // The margin is the extent of the text plus 20, its width across and its height down.
             // A text 70 wide and 15 high would give 90 and 35.
             const TKRect e = Extent(parameters, u"Ca+Fe"_s);
             return std::make_pair(std::max(20, e.Right + 20), std::max(20, e.Bottom + 20));
         }},
        {"Piper labels widen the vertical margin only", kdtPiper, true, false, [] {},
         [&] { return std::make_pair(20, std::max(20, Extent(labels, u"50%"_s).Bottom + 20)); }},
        {"Durov labels are not measured", kdtDurov, true, false, [] {}, fixed(20, 20)},
        {"genesis labels widen both", kdtGeneseBbg, true, false, [] {},
         [&] {
             const TKRect e = Extent(labels, u"50%"_s);
             return std::make_pair(std::max(20, e.Right + 20), std::max(20, e.Bottom + 20));
         }},
        {"triangle: an empty left name, a long right name", kdtTri, false, true,
         [&] {
             // With the left and upper titles empty, the long right title alone decides the
             // horizontal margin, so the right edge must be measured as well as the left. The
             // vertical margin follows the upper title and stays at 20.
             chart->Triangle()->LeftEdge()->SetTitle(QString());
             chart->Triangle()->RightEdge()->SetTitle(longName);
             chart->Triangle()->UpperEdge()->SetTitle(QString());
         },
         [&] { return std::make_pair(Extent(parameters, longName).Right + 20, 20); }},
        {"triangle: the longer of left and right", kdtTri, false, true,
         [&] {
             chart->Triangle()->LeftEdge()->SetTitle(longName);
             chart->Triangle()->RightEdge()->SetTitle(u"K"_s);
             chart->Triangle()->UpperEdge()->SetTitle(u"Mg"_s);
         },
         [&] {
             return std::make_pair(Extent(parameters, longName).Right + 20,
                                   std::max(20, Extent(parameters, u"Mg"_s).Bottom + 20));
         }},
        {"XY without texts", kdtXY, false, false, [] {}, fixed(40, 40)},
        {"XY labels: the largest value text", kdtXY, true, false,
         [&] {
             TKClass_ValueAxisParams* x = chart->XYChart()->XAxis()->AxisParams();
             // Two decimals turn the range ends into 0.00 and 12345.50, two of the texts measured
             // below.
             x->SetDecimals(2);
             x->SetUserVon(0);
             x->SetUserBis(12345.5);
         },
         [&] {
             qint32 m = 0;
             for (const QString& text : {u"0.00"_s, u"12345.50"_s, u"0"_s, u"100"_s}) {
                 const TKRect e = Extent(labels, text);
                 // Width and height go into one maximum, and both margins get it plus 50. A widest
                 // text of 80 would give 130 across and also 130 down, although the text itself is
                 // much lower than that.
                 m = std::max({m, e.Right, e.Bottom});
             }
             return std::make_pair(m + 50, m + 50);
         }},
        {"time line without texts", kdtTimeLine, false, false,
         [&] { chart->TimeLineChart()->TimeAxis()->AxisText()->SetDoDraw(false); }, fixed(40, 40)},
        {"circle keeps 20", kdtCircle, true, true, [] {}, fixed(20, 20)},
        {"no chart keeps 20", kdtUnknown, true, true, [] {}, fixed(20, 20)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetType(c.Type);
        TextOptions(c.Labels, c.Parameters);
        // Type and text options come first, then the case's own setup, and only then the
        // calculation that depends on them.
        c.Setup();
        // A stale margin from an earlier calculation does not survive.
        Chart->ChartXOffset = 999;
        Chart->ChartYOffset = 999;
        CalcDraw();
        const auto [x, y] = c.Expected();
        EXPECT_EQ(Chart->ChartXOffset, x);
        EXPECT_EQ(Chart->ChartYOffset, y);
    }
}

TEST_F(DrawKDChartTest, TitleDistancesOfValueAxesAndTimeLines)
{
    SetType(kdtXY);
    TextOptions(false, false);
    CalcDraw();
    EXPECT_EQ(Chart->XAxParamTextAbst, 40);
    EXPECT_EQ(Chart->LYAxParamTextAbst, 40);
    EXPECT_EQ(Chart->RYAxParamTextAbst, 40);
    // Labels: the x axis title moves below the height of the end value, the y axis titles beside
    // the width of the end value.
    TextOptions(true, false);
    TKClass_ValueAxisParams* y = Chart->KDChart()->XYChart()->YAxis()->AxisParams();
    // One decimal makes the end value read 2500.0, the text whose width moves the axis title.
    y->SetDecimals(1);
    y->SetUserBis(2500);
    CalcDraw();
    const TKRect yEnd = Extent(Template()->Labels(), u"2500.0"_s);
    // The fixed parts add up to 50, so a label 60 wide puts the title at 110. The right side must
    // get the same distance.
    EXPECT_EQ(Chart->LYAxParamTextAbst, 20 + yEnd.Right + 10 + 20);
    EXPECT_EQ(Chart->RYAxParamTextAbst, Chart->LYAxParamTextAbst);
    // Only a bound is checked for the x axis: more than the 50 that the y distance would have with
    // a text of no width.
    EXPECT_GT(Chart->XAxParamTextAbst, 50);

    // A time line: the top margin grows by the height of the right axis' end value.
    SetType(kdtTimeLine);
    // The time axis has its own text switch, which TextOptions does not touch. Turned off here, it
    // keeps the x title at 40 to the end of this test, even with the labels on.
    Chart->KDChart()->TimeLineChart()->TimeAxis()->AxisText()->SetDoDraw(false);
    TextOptions(false, false);
    CalcDraw();
    EXPECT_EQ(Chart->TimeLineYTopYOffset, 20);
    TextOptions(true, false);
    CalcDraw();
    const TKRect rightEnd = Extent(Template()->Labels(), u"100"_s);
    // This test leaves the right axis' range alone, and its end value reads 100. Only the height
    // of that text counts: 14 high would give a top offset of 34.
    EXPECT_EQ(Chart->TimeLineYTopYOffset, 20 + rightEnd.Bottom);
    EXPECT_EQ(Chart->XAxParamTextAbst, 40) << "no time-axis text";
}

TEST_F(DrawKDChartTest, PagesOfPieAndBarCharts)
{
    SetType(kdtSingleCharts);
    TKClass_Table* results = Chart->KDChart()->SingleCharts()->ResultTable();
    // Each row of the result table makes one page, so five rows give five pages.
    SetPoints(*results, {{u"90"_s}, {u"90"_s}, {u"90"_s}, {u"45"_s}, {u"45"_s}});
    EXPECT_EQ(Chart->GetPageC(), 5);
    // Without a result a pie or bar chart still has its page.
    Chart->ClearElementPictures();
    // Clearing the pictures also empties the result table; the page count then stops at 1 instead
    // of falling to 0.
    EXPECT_EQ(results->GetRecordCount(), 0);
    EXPECT_EQ(Chart->GetPageC(), 1);
    // Two rows are put back so that the count would be 2 if one of the other kinds looked at this
    // table.
    SetPoints(*results, {{u"90"_s}, {u"270"_s}});
    for (const TCTO_DiagrammTyp type : {kdtXY, kdtTimeLine, kdtPiper, kdtUnknown}) {
        SetType(type);
        EXPECT_EQ(Chart->GetPageC(), 1) << int(type);
    }
}

TEST_F(DrawKDChartTest, AxisLengthsAndThePositionRecord)
{
    // An axis length is the element's size less its offsets: 1200 - 2 * 100 = 1000 across and 900
    // - 2 * 50 = 800 down. A time line has a separate top offset, so its height is 900 - 80 - 50 =
    // 770.
    Chart->ChartXOffset = 100;
    Chart->ChartYOffset = 50;
    Chart->TimeLineYTopYOffset = 80;
    const struct {
        TCTO_DiagrammTyp Type;
        bool CanChange;
        qint32 YLength;
    } rows[] = {{kdtXY, true, 800}, {kdtTimeLine, true, 770}, {kdtPiper, false, 800}, {kdtSingleCharts, false, 800}};
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.Type));
        SetType(row.Type);
        // For Piper and for pie and bar charts the lengths cannot be changed, yet they can still
        // be read below.
        EXPECT_EQ(Chart->POSITION_CanChangeAxisLength(), row.CanChange);
        qint32 x = 0;
        qint32 y = 0;
        Chart->POSITION_GetAxisLenghts(x, y);
        EXPECT_EQ(x, 1000);
        EXPECT_EQ(y, row.YLength);
    }
    // Setting the lengths hands the size for them to the page's position record; the element
    // keeps its size.
    SetType(kdtTimeLine);
    // The sum now runs the other way: 600 + 2 * 100 = 800 and 300 + 80 + 50 = 430. X2 and Y2 of
    // the record therefore carry a width and a height, not the opposite corner, which would lie at
    // 1000, 630. X1 is the element's left edge.
    Chart->POSITION_SetAxisLenghts(600, 300);
    EXPECT_EQ(Chart->Basic()->XWide(), 1200);
    EXPECT_EQ(Chart->Basic()->YWide(), 900);
    const TKL_ObjPKoord& record = Document->GetGraphicPage()->ObjPosPoint;
    EXPECT_EQ(record.ObjPointX1, 200);
    EXPECT_EQ(record.ObjPointX2, 800);
    EXPECT_EQ(record.ObjPointY2, 430);
}

TEST_F(DrawKDChartTest, ProtocolOfTheHydrochemicalAndSchoellerDiagrams)
{
    TKClass_KDChart* chart = Chart->KDChart();
    // Each chart gets a line of its own, so a type that asked the wrong chart would return a wrong
    // text. The Schoeller chart keeps its protocol in its own field, the other three take it
    // through their parameters.
    chart->PiperChart()->Params()->AddProtokollHeader(u"Piper line"_s);
    chart->DurovChart()->Params()->AddProtokollHeader(u"Durov line"_s);
    chart->GeneseChart()->Params()->AddProtokollHeader(u"Formation line"_s);
    chart->SchoellerChart()->Protokoll = u"Schoeller line"_s;
    const std::pair<TCTO_DiagrammTyp, QString> rows[] = {{kdtPiper, u"Piper line"_s},
                                                         {kdtDurov, u"Durov line"_s},
                                                         {kdtGeneseBbg, u"Formation line"_s},
                                                         {kdtSchoeller, u"Schoeller line"_s},
                                                         {kdtXY, QString()}};
    for (const auto& [type, expected] : rows) {
        SetType(type);
        // The text starts filled: GetProtokoll must replace what is there, and for an XY chart it
        // must leave the text empty.
        QString text = u"stale"_s;
        Chart->GetProtokoll(text);
        EXPECT_EQ(text, expected) << int(type);
    }
    // New pictures start new protocols.
    Chart->ClearElementPictures();
    // One chart of each storage form is looked at again, Piper for the parameters and Schoeller
    // for the field.
    for (const TCTO_DiagrammTyp type : {kdtPiper, kdtSchoeller}) {
        SetType(type);
        QString text;
        Chart->GetProtokoll(text);
        EXPECT_TRUE(text.isEmpty()) << int(type);
    }
}

TEST_F(DrawKDChartTest, HelpTopicsOfTheElementAndItsChildren)
{
    const TKClass_KDChartParams* params = Chart->KDChartParams();
    const TKClass_KDChart* chart = params->KDChart();
    const TKClass_KDTimeLineChart* timeLine = chart->TimeLineChart();
    const TKClass_KDTimeLineAxis* timeAxis = timeLine->TimeAxis();
    const TKClass_KDChartXY* xy = chart->XYChart();
    const TKClass_KDChartTemplate* chartTemplate = params->ChartTemplate();
    const TKClass_KDSingleCharts* single = chart->SingleCharts();
    // The topic depends on an object's place as well as its class: value axis parameters answer
    // 700 below a time line's left axis and 687 below the x axis of an XY chart.
    const std::pair<const TK_Kolvex*, qint32> topics[] = {
        {Chart, 618},
        {Chart->Basic(), 619},
        {params, 621},
        {chart, 622},
        {timeLine, 683},
        {timeAxis, 702},
        {timeAxis->AxisText(), 1669},
        {timeLine->LeftYAxis()->AxisParams(), 700},
        {timeLine->RightYAxis(), 695},
        {xy, 682},
        {xy->XAxis()->AxisParams(), 687},
        {xy->YAxis(), 686},
        {chart->Triangle()->UpperEdge(), 677},
        {chart->PiperChart()->Params(), 639},
        {chart->DurovChart(), 623},
        {chart->GeneseChart()->Params(), 617},
        {chart->CircleChart()->AngleParam(), 8702},
        {params->DrawSeries()->Series(), 633},
        {params->TimeLineDrawSeries()->Series(), 484},
        {chartTemplate, 630},
        {chartTemplate->HelpDivisions(), 675},
        {single, 5465},
        {single->KDChartDataSource(), 5466},
        {single->ChartTemplateSingleCharts()->Contour(), 5508},
        {chart->GrainChart(), 6297},
    };
    for (const auto& [object, topic] : topics) {
        // Leaves the test before a null object is dereferenced, and names the row by its topic,
        // since there is no object to ask for a class name.
        ASSERT_NE(object, nullptr) << topic;
        EXPECT_EQ(object->HelpClassID(), topic) << object->ClassName().toStdString();
    }
}

// The element drawn on a grey image of a 2000 x 1500 page at a tenth of its size: the element
// covers the pixels 20..139 across and 20..109 down.
QImage DrawnChart(TKClass_DrawKDChart& Chart)
{
    QImage image(200, 150, QImage::Format_ARGB32);
    image.fill(Qt::gray);
    {
        // The inner block ends the device context before the image is returned, so nothing is
        // still painting on it when the pixels are read.
        TKolvexDC dc(&image);
        TKL_DrawOptions options;
        InitDrawOptions(1, options);
        const TWO_System page(0, 1500, 2000, 0, 0, 150, 200, 0, false, FitType::UnFit);
        Chart.IntDrawToDevice(&dc, nullptr, options, page);
    }
    return image;
}

// Counts the pixels that match the expectation, not the pixels of the colour: inside Area a pixel
// must have Colour, outside it must not. For a white element that is 120 * 90 = 10800 inside and
// 30000 - 10800 = 19200 outside, so a total of 30000 proves that the white region is exactly Area.
// With the whole image as Area it becomes a plain count of the colour.
qint32 Pixels(const QImage& Image, QRgb Colour, const QRect& Area)
{
    qint32 count = 0;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            if (Area.contains(x, y) == (Image.pixel(x, y) == Colour))
                ++count;
    return count;
}

TEST_F(DrawKDChartTest, AChartWithoutKindDrawsAtMostItsBackground)
{
    // The brush styles of the fills, as the program starts them.
    InitStandardBrushStyles();
    // Releases the brush styles when the test leaves this scope, also through an exception. It has
    // to live until the last image is drawn.
    struct TFreeStyles {
        ~TFreeStyles() { FreeStandardBrushStyles(); }
    } freeStyles;
    const QRect element(20, 20, 120, 90);
    const qint32 all = 200 * 150;
    for (const TCTO_DiagrammTyp type : {kdtRose, kdtUnknown}) {
        SCOPED_TRACE(int(type));
        SetType(type);
        Template()->SetBackGroundOpaque(true);
        // White inside the element, grey everywhere else.
        const QImage opaque = DrawnChart(*Chart);
        EXPECT_EQ(Pixels(opaque, qRgb(255, 255, 255), element), all);
        Template()->SetBackGroundOpaque(false);
        const QImage clear = DrawnChart(*Chart);
        // The area is the whole image here, so each pixel must still be grey: without the
        // background these kinds paint nothing.
        EXPECT_EQ(Pixels(clear, QColor(Qt::gray).rgb(), QRect(0, 0, 200, 150)), all);
    }
    // The circle chart draws its rim and spokes itself.
    SetType(kdtCircle);
    // The background is still switched off from the loop above, so a pixel that is no longer grey
    // comes from the chart's own drawing.
    const QImage circle = DrawnChart(*Chart);
    EXPECT_LT(Pixels(circle, QColor(Qt::gray).rgb(), QRect(0, 0, 200, 150)), all);
}

// The user selects the frame, takes the chart tool of the tool bar and drags a rectangle in the
// frame: a chart element of that size is placed in it.
TEST_F(DrawKDChartTest, TheChartToolPlacesAChartInTheSelectedFrame)
{
    // The tool and the element it creates have different codes: KLOT_KGL goes with the mouse
    // events, while the placed element answers KLOT_EKGL.
    EXPECT_EQ(TKClass_Graphic::ToolElementClass(KLOT_KGL), ClassOf<TKClass_DrawKDChart>());
    // The image is as large as the page in page units, so the mouse points below can be read
    // directly as page coordinates.
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    QImage overlay(2100, 2970, QImage::Format_RGB32);
    overlay.fill(Qt::white);
    TKolvexDC dc(&overlay);
    QRegion region;
    // The layer and the selection are set before the button goes down, because the drag is to
    // place its element in the frame selected at that time.
    Document->GetGraphicLayers()->SetActLayer(Frame->Basic()->Layer());
    Document->InitialisizeBackSteps();
    Document->SetSelectionToThis(nullptr, world, Frame);
    Document->K4_LButtonDown(dc, world, false, false, false, QPoint(400, 1200), KLOT_KGL);
    Document->K4_LButtonMouseMove(dc, world, false, QPoint(700, 1500), KLOT_KGL);
    Document->K4_LButtonMouseMove(dc, world, false, QPoint(1000, 1800), KLOT_KGL);
    Document->K4_LButtonUp(dc, world, region, false, false, false, QPoint(1000, 1800), KLOT_KGL);
    // The frame held one object before, so the new chart is the second, at index 1. Any other
    // count ends the test before that index is read.
    ASSERT_EQ(Frame->GroupObjects()->Count(), 2);
    auto* placed = ObjectAs<TKClass_DrawKDChart>(Frame->GroupObjects()->Element(1));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Basic()->Ident(), quint16(KLOT_EKGL));
    // Dragging from 400, 1200 to 1000, 1800 gives 600 by 600; the last two numbers of a QRect are
    // its width and height, not a corner.
    EXPECT_EQ(placed->ElementRectangle(), QRect(400, 1200, 600, 600));
    EXPECT_EQ(placed->UserClassName(), u"Measurement value graphic"_s);
}

} // namespace
} // namespace TK_DrawKDChart_test
