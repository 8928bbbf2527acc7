/*
 * Pins down the state of a freshly created time line chart, what a document round trip keeps of
 * it, and the names, image indexes and codes its parts report. Each test creates its own chart and
 * reaches both y axes and the time axis through it, so no test sees values set by another. The
 * axis pointers are plain pointers obtained from the chart, and they are used only while the
 * owning variable is in scope.
 */
#include "graphics/charts/timelines/TK_KDTimeLineChart.h"

#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/TK_KDTimeAxisScale.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/timelines/TK_KDTimeLineAxis.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"

namespace TK_KDTimeLineChart_test {
namespace {

using KDTimeLineChartTest = GraphicsChartsFixture;

TEST_F(KDTimeLineChartTest, NewChartDrawsTheTicksOfItsLeftAxisOnly)
{
    const TKOwned<TKClass_KDTimeLineChart> chart = TK_Kolvex::CreateRoot<TKClass_KDTimeLineChart>();
    ASSERT_NE(chart->TimeAxis(), nullptr);
    const TKClass_KDTimeLineYAxis* left = chart->LeftYAxis();
    const TKClass_KDTimeLineYAxis* right = chart->RightYAxis();
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // A y axis created on its own has its ticks off, as the last check shows, so the left axis
    // differs from that state through being part of a chart.
    EXPECT_TRUE(left->DrawTicks());
    EXPECT_FALSE(right->DrawTicks());
    EXPECT_TRUE(left->DrawAxis());
    EXPECT_TRUE(right->DrawAxis());
    EXPECT_TRUE(left->IsLeftAxis());
    EXPECT_FALSE(right->IsLeftAxis());
    // The value-axis parameters are prepared for charts.
    for (const TKClass_KDTimeLineYAxis* axis : {left, right}) {
        ASSERT_NE(axis->AxisParams(), nullptr);
        EXPECT_EQ(axis->AxisParams()->AnzahlHaupt(), 3);
        EXPECT_EQ(axis->AxisParams()->AnzahlTeil(), 4);
        EXPECT_TRUE(axis->AxisParams()->UseAnzahlHaupt());
        EXPECT_TRUE(axis->AxisParams()->IsOnTimeLineChart());
    }
    // A lone y axis does not draw its ticks.
    const TKOwned<TKClass_KDTimeLineYAxis> alone = TK_Kolvex::CreateRoot<TKClass_KDTimeLineYAxis>();
    EXPECT_FALSE(alone->DrawTicks());
}

TEST_F(KDTimeLineChartTest, LoadedChartKeepsStoredValues)
{
    TKOwned<TKClass_KDTimeLineChart> chart = TK_Kolvex::CreateRoot<TKClass_KDTimeLineChart>();
    // These values contradict those of a new chart: left ticks off, right ticks on, right axis
    // line off, 7 instead of 3 for AnzahlHaupt. A default applied after loading would therefore
    // show up below.
    chart->LeftYAxis()->SetDrawTicks(false);
    chart->LeftYAxis()->SetTitle(QStringLiteral("Wasserstand [m]"));
    chart->RightYAxis()->SetDrawTicks(true);
    chart->RightYAxis()->SetDrawAxis(false);
    chart->RightYAxis()->AxisParams()->SetAnzahlHaupt(7);
    chart->TimeAxis()->AxisScale()->SetAnzahlHaupt(4);

    const TKOwned<TK_Kolvex> loaded = GraphicsDocumentFixture::RoundTrip(*chart);
    // The comparison covers the object as a whole; the single checks after it tell which value was
    // lost.
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(chart.get()));
    const auto* read = ObjectAs<TKClass_KDTimeLineChart>(loaded.get());
    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(read->LeftYAxis()->DrawTicks()) << "no defaults over loaded data";
    EXPECT_EQ(read->LeftYAxis()->Title(), QStringLiteral("Wasserstand [m]"));
    EXPECT_TRUE(read->RightYAxis()->DrawTicks());
    EXPECT_FALSE(read->RightYAxis()->DrawAxis());
    EXPECT_EQ(read->RightYAxis()->AxisParams()->AnzahlHaupt(), 7);
    EXPECT_EQ(read->TimeAxis()->AxisScale()->AnzahlHaupt(), 4);
}

TEST_F(KDTimeLineChartTest, NamesImagesAndChangeCodes)
{
    const TKOwned<TKClass_KDTimeLineChart> chart = TK_Kolvex::CreateRoot<TKClass_KDTimeLineChart>();
    // The rows hold plain pointers into the chart. Both y axes share class ID and change code, so
    // name and image have to be chosen by side, not by class.
    const struct {
        const TK_Kolvex* Object;
        const char* Name;
        qint32 Image;
        quint16 Change;
        quint16 ClassID;
    } rows[] = {
        {chart.get(), "Time series", 134, 203, KDTimeLineChartClassID},
        {chart->LeftYAxis(), "Left Y-axis", 7, 202, KDTimeLineYAxisClassID},
        {chart->RightYAxis(), "Right Y-axis", 135, 202, KDTimeLineYAxisClassID},
        {chart->TimeAxis(), "Time axis", 124, 202, TimeLineAxisClassID},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(row.Object->UserClassName(), QString::fromUtf8(row.Name));
        EXPECT_EQ(row.Object->ClassImageIndex(), row.Image);
        EXPECT_EQ(row.Object->ClassChangeMsg(), row.Change);
        EXPECT_TRUE(row.Object->IsClassType(row.ClassID));
    }
    EXPECT_EQ(chart->LeftYAxis()->Ident, 2);
    EXPECT_EQ(chart->RightYAxis()->Ident, 3);
}

} // namespace
} // namespace TK_KDTimeLineChart_test
