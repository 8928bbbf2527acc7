// The grain-size chart: its axis defaults and its copy of a curve-area set.

#include "graphics/charts/model/TK_KDChartGrain.h"

#include "graphics/charts/TK_KDChartAxis.h"
#include "graphics/charts/TK_KDChartParameter.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_PolyCurve.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "lab/TK_GrainConfiguration.h"
#include "core/collections/TStringList.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace TK_KDChartGrain_test {
namespace {

// Extends the base fixture's registration with the grain configuration classes, so that these
// tests can build a curve-area set, copy it into a chart and stream it.
class GrainChartTest : public GraphicsChartsFixture {
protected:
    void RegisterClasses() override
    {
        GraphicsChartsFixture::RegisterClasses();
        RegisterGrainConfigurationClasses();
    }
};

// Expected values of one axis. Name goes only into the failure trace; UserVon and UserBis are the
// ends of the user range.
struct TAxisDefaults {
    const char* Name;
    bool LogScale;
    double UserVon;
    double UserBis;
    quint8 AnzahlHaupt;
    quint8 AnzahlTeil;
    quint8 Decimals;
};

// UserRange and CutDec have to be true for both axes, so they are checked here and have no column
// in TAxisDefaults. ASSERT_TRUE returns from this helper alone: after a null axis the calling test
// goes on.
void ExpectAxis(const TKClass_ValueAxisParams* Axis, const TAxisDefaults& Expected)
{
    SCOPED_TRACE(Expected.Name);
    ASSERT_TRUE(Axis);
    EXPECT_TRUE(Axis->UserRange());
    EXPECT_TRUE(Axis->CutDec());
    EXPECT_EQ(Axis->LogScale(), Expected.LogScale);
    EXPECT_DOUBLE_EQ(Axis->UserVon(), Expected.UserVon);
    EXPECT_DOUBLE_EQ(Axis->UserBis(), Expected.UserBis);
    EXPECT_EQ(Axis->AnzahlHaupt(), Expected.AnzahlHaupt);
    EXPECT_EQ(Axis->AnzahlTeil(), Expected.AnzahlTeil);
    EXPECT_EQ(Axis->Decimals(), Expected.Decimals);
}

TEST_F(GrainChartTest, NewChartsHaveTheirAxes)
{
    TKOwned<TKClass_KDChartGrain> grain = TK_Kolvex::CreateRoot<TKClass_KDChartGrain>();
    // A logarithmic range cannot begin at 0, hence 0.001. From there to 100 are five decades, as
    // many as the 5 expected for AnzahlHaupt.
    ExpectAxis(grain->XAxis()->AxisParams(), {"grain x", true, 0.001, 100, 5, 9, 4});
    // The y axis keeps the chart decimals.
    TKOwned<TKClass_ValueAxisParams> chartAxis = TK_Kolvex::CreateRoot<TKClass_ValueAxisParams>();
    // The expected decimals come from an axis prepared in the same way, so the check follows that
    // default when it changes.
    chartAxis->PrepareForCharts();
    ExpectAxis(grain->YAxis()->AxisParams(), {"grain y", false, 0, 100, 10, 0, chartAxis->Decimals()});
    EXPECT_TRUE(grain->DrawSum());
    EXPECT_EQ(grain->DrawCurveArea(), 0);
    EXPECT_EQ(grain->SignOutLine()->Sign()->Colors()->SignColor(), 16777167);
    // Without an assigned set the chart still returns a curve area, an object with SortID 0 and
    // not null.
    EXPECT_EQ(grain->CurveArea()->SortID, 0);
    EXPECT_EQ(grain->UserClassName(), QStringLiteral("Particle size distribution"));
    EXPECT_EQ(grain->HelpClassID(), -1);
}

TEST_F(GrainChartTest, GrainAxesAndDataTypes)
{
    TKOwned<TKClass_KDChartGrain> grain = TK_Kolvex::CreateRoot<TKClass_KDChartGrain>();
    grain->XAxis()->ChartParameter()->SetFormula(QStringLiteral("$KGV:DIAMETER$"));
    EXPECT_FALSE(grain->AxisDefined());
    grain->YAxis()->ChartParameter()->SetFormula(QStringLiteral("   "));
    EXPECT_FALSE(grain->AxisDefined()) << "blanks only";
    // Three references are now in use, KGV on both axes and CHE on y. The expected count of 2
    // shows that a repeated type is listed once.
    grain->YAxis()->ChartParameter()->SetFormula(QStringLiteral("$KGV:PASSING$ + $CHE:X$"));
    EXPECT_TRUE(grain->AxisDefined());
    TStringList types;
    types.Add(QStringLiteral("OLD"));
    grain->GetUsedDatTypes(types);
    EXPECT_EQ(types.IndexOf(QStringLiteral("OLD")), -1) << "the list is replaced";
    EXPECT_EQ(types.Count(), 2);
    EXPECT_GE(types.IndexOf(QStringLiteral("KGV")), 0);
    EXPECT_GE(types.IndexOf(QStringLiteral("CHE")), 0);
}

// The chart holds its own deep copy of a configured set: it survives the configuration and
// changes of it, and is stored with the chart.
TEST_F(GrainChartTest, TheCurveAreaCopySurvivesTheConfiguration)
{
    CreateGrainConfiguration();
    auto* set = ObjectAs<TKClass_GrainConfCurveAreas>(
        KolvexGrainConfiguration()->GetCurvesAreas()->AddItem(QStringLiteral("Filter gravel")));
    // The arguments are read back below as Diameter (first) and ToA (third).
    set->GrainConfAreas()->AddArea(0.2, 0, 10);
    set->GrainConfAreas()->AddArea(8, 80, 100);
    set->PolyCurve()->SetPolyCurveType(tkpdt_bezier);

    TKOwned<TKClass_KDChartGrain> grain = TK_Kolvex::CreateRoot<TKClass_KDChartGrain>();
    grain->AssignCurveArea(set);
    grain->SetDrawCurveArea(1);
    // Changed after the copy was taken: a chart that shared the areas would show 99 below where 10
    // is expected. Once the configuration is freed, set must not be used any more.
    set->GrainConfAreas()->Area(0)->SetToA(99);
    FreeGrainConfiguration();

    const TKClass_GrainConfCurveAreas* copy = grain->CurveArea();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Name(), QStringLiteral("Filter gravel"));
    // The count is asserted because both areas are then read by index.
    ASSERT_EQ(copy->GrainConfAreas()->Count(), 2);
    EXPECT_DOUBLE_EQ(copy->GrainConfAreas()->Area(0)->ToA(), 10);
    EXPECT_DOUBLE_EQ(copy->GrainConfAreas()->Area(1)->Diameter(), 8);
    EXPECT_EQ(copy->PolyCurve()->PolyCurveType(), tkpdt_bezier);

    TKOwned<TK_Kolvex> again = RoundTrip(*grain);
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(grain.get()));
    // The cast result is borrowed; again keeps the loaded chart alive.
    auto* loaded = ObjectAs<TKClass_KDChartGrain>(again.get());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->CurveArea()->GrainConfAreas()->Count(), 2);
    EXPECT_EQ(loaded->DrawCurveArea(), 1);

    // Assigning null empties the chart's set but leaves the object in place, so CurveArea() can
    // still be dereferenced.
    grain->AssignCurveArea(nullptr);
    EXPECT_EQ(grain->CurveArea()->Name(), QString());
    EXPECT_EQ(grain->CurveArea()->GrainConfAreas()->Count(), 0);
}

} // namespace
} // namespace TK_KDChartGrain_test
