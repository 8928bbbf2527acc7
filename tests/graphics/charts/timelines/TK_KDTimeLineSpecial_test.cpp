/*
 * Checks the calculated lines of a time-line series (means, extremes, trends and macro lines) and
 * the regression sources. Small point tables are built in memory and reduced to statistics, which
 * the lines turn into legend texts; trend lines fit a curve to the points instead. A line chooses
 * between the statistics of all values and those of the shown period, so tests pass both. Macro
 * values and fitted curves are stored in the line by one call and read by later ones, so the order
 * of calls matters.
 */
#include "graphics/charts/timelines/TK_KDTimeLineSpecial.h"

#include "core/model/TK_ClassRegistry.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/model/TK_KDChartSerie.h"
#include "graphics/charts/regression/TK_RegressionSource.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/primitives/TK_Line.h"
#include "tables/TK_Table.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace TK_KDTimeLineSpecial_test {
namespace {

class KDTimeLineSpecialTest : public ChartOwnersFixture {};

// Builds a table with one record per pair, in the order given and without sorting, so tests can
// supply unordered or repeated x values. The numbers are stored in the text form of loaded points.
// The caller owns the table.
TKOwned<TKClass_Table> points(std::initializer_list<std::pair<double, double>> rows)
{
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    for (const auto& [x, y] : rows) {
        TKClass_Record* record = table->AppendRecord();
        record->SetValue(KDTimeLinePoints::FieldTime, KDTimeLinePoints::LoadedText(x));
        record->SetValue(KDTimeLinePoints::FieldValue, KDTimeLinePoints::LoadedText(y));
    }
    return table;
}

// The full statistics of the points as a series computes them.
TSummaryStatisticResults statistics(const TKClass_Table& table)
{
    TSummaryStatisticResults results;
    // The weighted average has to be requested before the calculation.
    results.StatisticOptions = tsumsto_WeightedAvarage;
    // The bounds start inverted, the usual seed for a running maximum and minimum. They are needed
    // for the call only and are not handed back.
    double maxTime = -1E300;
    double minTime = 1E300;
    table.CalculateParameterStatistic(KDTimeLinePoints::FieldTime, KDTimeLinePoints::FieldValue, maxTime, minTime,
                                      results);
    return results;
}

// Adds a line to the collection, which keeps ownership; the returned pointer is for further
// settings. The range defaults to all values here, whereas a newly created line starts with the
// shown period.
TKClass_KDTimeLineSpecial* addLine(TKClass_KDTimeLineSpecials& lines, TtlsLine kind, TtlsCOpt range = tlslo_full)
{
    auto* line = ObjectAs<TKClass_KDTimeLineSpecial>(lines.AddClassToCollection(ClassOf<TKClass_KDTimeLineSpecial>()));
    // Not a fatal assertion, since those need a function returning void.
    EXPECT_NE(line, nullptr);
    line->SetSLineType(kind);
    line->SetCalcTimeRange(range);
    return line;
}

TEST_F(KDTimeLineSpecialTest, NewLinesCarryTheirDefaultsAndNames)
{
    TKOwned<TKClass_KDTimeLineSpecials> lines = TK_Kolvex::CreateRoot<TKClass_KDTimeLineSpecials>();
    auto* line = ObjectAs<TKClass_KDTimeLineSpecial>(lines->AddClassToCollection(ClassOf<TKClass_KDTimeLineSpecial>()));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->SLineType(), tlsl_mean);
    EXPECT_EQ(line->CalcTimeRange(), tlslo_show);
    EXPECT_TRUE(line->ShowLine());
    EXPECT_TRUE(line->ShowInLegend());
    EXPECT_NE(line->Line(), nullptr);
    EXPECT_TRUE(line->LegendMakroText().isEmpty());
    // The name is put together from the kind of line and, in parentheses, the range it is
    // calculated over.
    EXPECT_EQ(line->UserClassName(), u"Mean value (Presentation time period)"_s);
    EXPECT_EQ(line->GetHelpClassID(nullptr), 711);
    EXPECT_EQ(line->ClassImageIndex(), 87);
    EXPECT_EQ(line->ClassChangeMsg(), 203);
    EXPECT_EQ(lines->UserClassName(), u"Calculated lines"_s);
    EXPECT_EQ(lines->ClassImageIndex(), 140);
    TCollectionOptions options;
    lines->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionFrameOption, tcfb_allbuttons);
    EXPECT_EQ(options.HintRes, 3256);
    EXPECT_EQ(options.PropsMsg, 203);

    // A macro line has no range in its name even though one is set, because its value comes from
    // the object and not from the points.
    const struct {
        TtlsLine Kind;
        TtlsCOpt Range;
        const char* Name;
    } rows[] = {
        {tlsl_min, tlslo_full, "Minimum (All values)"},
        {tlsl_max, tlslo_show, "Maximum (Presentation time period)"},
        {tlsl_macro, tlslo_show, "Object data"},
        {tlsl_median, tlslo_full, "Median (All values)"},
        {tlsl_TrendLinear, tlslo_full, "Trend linear (All values)"},
        {tlsl_TrendExponentiell, tlslo_full, "Trend exponential (All values)"},
        {tlsl_TrendLogarithmisch, tlslo_full, "Trend logarithmic (All values)"},
        {tlsl_TrendPolynomisch2, tlslo_full, "Trend polynomial 2.order (All values)"},
        {tlsl_TrendPolynomisch3, tlslo_full, "Trend polynomial 3.order (All values)"},
        {tlsl_weightedAvarage, tlslo_full, "Weighted average (All values)"},
    };
    // One line is changed again and again, so the name must follow the current settings and not be
    // fixed at creation.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        line->SetSLineType(row.Kind);
        line->SetCalcTimeRange(row.Range);
        EXPECT_EQ(line->UserClassName(), QString::fromUtf8(row.Name));
        // The comparison relies on the trend kinds standing next to each other in the enumeration,
        // from linear to third-order polynomial. A new trend kind has to be placed between them.
        EXPECT_EQ(line->IsTrendLine(), row.Kind >= tlsl_TrendLinear && row.Kind <= tlsl_TrendPolynomisch3);
    }
}

// The owner changes the wording: the same range setting that reads "Presentation time period" in a
// stand-alone collection reads "Interval" under an XY chart series, and the help id differs too.
TEST_F(KDTimeLineSpecialTest, LinesOfAnXYChartSerieNameTheIntervalAndTheirHelp)
{
    TKOwned<TKClass_KDChartSerie> serie = TK_Kolvex::CreateRoot<TKClass_KDChartSerie>();
    TKClass_KDTimeLineSpecials* lines = serie->CalculatedLines();
    TKClass_KDTimeLineSpecial* line = addLine(*lines, tlsl_min, tlslo_show);
    EXPECT_EQ(line->UserClassName(), u"Minimum (Interval)"_s);
    EXPECT_EQ(line->GetHelpClassID(nullptr), 10349);
}

TEST_F(KDTimeLineSpecialTest, LegendTextsTakeTheStatisticOfTheirRange)
{
    TKOwned<TKClass_Table> table = points({{0, 2}, {1, 4}, {2, 9}, {3, 1}});
    // The shown period leaves out the last point, so each statistic differs between the ranges:
    // the mean is 16 / 4 = 4 over all values and 15 / 3 = 5 over the shown ones.
    TKOwned<TKClass_Table> shown = points({{0, 2}, {1, 4}, {2, 9}});
    const TSummaryStatisticResults full = statistics(*table);
    const TSummaryStatisticResults range = statistics(*shown);
    TKOwned<TKClass_KDTimeLineSpecials> lines = TK_Kolvex::CreateRoot<TKClass_KDTimeLineSpecials>();
    const struct {
        TtlsLine Kind;
        TtlsCOpt Range;
        const char* Expected;
    } rows[] = {
        {tlsl_mean, tlslo_show, "Mean: 5 mg/l"},
        {tlsl_mean, tlslo_full, "Mean: 4 mg/l"},
        {tlsl_min, tlslo_full, "Mean: 1 mg/l"},
        {tlsl_max, tlslo_show, "Mean: 9 mg/l"},
        {tlsl_median, tlslo_full, "Mean: 3 mg/l"}, // even count: the mean of 2 and 4
        {tlsl_median, tlslo_show, "Mean: 4 mg/l"},
        // Trapezoid over x 0, 1, 2: (3 + 6.5) / 2.
        {tlsl_weightedAvarage, tlslo_show, "Mean: 4.75 mg/l"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Expected);
        TKClass_KDTimeLineSpecial* line = addLine(*lines, row.Kind, row.Range);
        // The placeholder is in lower case here and in upper case in other tests; both are
        // replaced.
        line->SetLegendText(u"Mean: $%trendformula$ mg/l"_s);
        // Both statistics are passed for each row, and the line's own range setting picks one of
        // them.
        line->CalculateLegendText(table.get(), full, range);
        EXPECT_EQ(line->LegendMakroText(), QString::fromUtf8(row.Expected));
        // The result goes into a separate text, so the template keeps its placeholder and can be
        // evaluated again with new data.
        EXPECT_EQ(line->LegendText(), u"Mean: $%trendformula$ mg/l"_s) << "the stored label stays";
    }
}

// The average weights values by the distance between points: the area under the connecting line
// divided by the width in x.
TEST_F(KDTimeLineSpecialTest, WeightedAverageRules)
{
    // With equal x the width is 0 and a division impossible, so the plain mean 15 / 3 = 5 is
    // expected. In the last row the areas are 1 and 4 over a width of 3, about 1.667, where the
    // plain mean would give 1.333.
    const struct {
        const char* Name;
        std::initializer_list<std::pair<double, double>> Points;
        double Expected;
    } rows[] = {
        {"one value", {{3, 7}}, 7},
        {"two values: their mean", {{0, 2}, {9, 6}}, 4},
        {"equal x: the plain mean", {{1, 2}, {1, 4}, {1, 9}}, 5},
        {"equal values", {{0, 3}, {1, 3}, {7, 3}}, 3},
        {"trapezoid", {{0, 0}, {1, 2}, {3, 2}}, (1.0 + 4.0) / 3.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_Table> table = points(row.Points);
        EXPECT_NEAR(double(statistics(*table).Res_WeightedAvarage), row.Expected, 1E-9);
    }
}

TEST_F(KDTimeLineSpecialTest, MacroLinesWithoutANumberAreNeitherCountedNorLabelled)
{
    TKOwned<TKClass_KDTimeLineSpecials> lines = TK_Kolvex::CreateRoot<TKClass_KDTimeLineSpecials>();
    TKClass_KDTimeLineSpecial* valid = addLine(*lines, tlsl_macro);
    TKClass_KDTimeLineSpecial* hidden = addLine(*lines, tlsl_macro);
    TKClass_KDTimeLineSpecial* noNumber = addLine(*lines, tlsl_macro);
    // A line of another kind, to show that the macro range ignores it.
    addLine(*lines, tlsl_mean);

    double minimum = 0;
    double maximum = 0;
    // Starts as true so that the check proves the call resets it when nothing counts.
    bool found = true;
    lines->CalculateMacros(nullptr);
    lines->GesamtMacroMinMax(minimum, maximum, found);
    EXPECT_FALSE(found);
    // Without a valid value the bounds keep their inverted start values, so a caller must look at
    // the found flag before using them.
    EXPECT_EQ(minimum, 1.7E38);
    EXPECT_EQ(maximum, -1.7E38);

    // The results are set directly, which replaces a drawn object with real data.
    valid->MacroValueOK = true;
    valid->MacroValue = 12.5;
    hidden->MacroValueOK = true;
    hidden->MacroValue = 99;
    // Valid but not drawn: its 99 must not stretch the maximum.
    hidden->SetShowLine(false);
    // The number is present but not marked as valid. Were it counted, the minimum would be -40
    // instead of 12.5.
    noNumber->MacroValue = -40;
    lines->GesamtMacroMinMax(minimum, maximum, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(minimum, 12.5);
    EXPECT_EQ(maximum, 12.5);

    const TSummaryStatisticResults none;
    for (TKClass_KDTimeLineSpecial* line : {valid, noNumber})
        line->SetLegendText(u"Level $%TRENDFORMULA$"_s);
    lines->CalculateLegendsText(nullptr, none, none);
    EXPECT_EQ(valid->LegendMakroText(), u"Level 12.5"_s);
    // A line without a valid number gets no legend text at all, not even the fixed word in front
    // of the placeholder.
    EXPECT_TRUE(noNumber->LegendMakroText().isEmpty());
}

// A mean of exactly -1 counts as no result, so the legend keeps whatever text an earlier
// calculation left.
TEST_F(KDTimeLineSpecialTest, AStatisticOfExactlyMinusOneLeavesTheLegendText)
{
    TKOwned<TKClass_KDTimeLineSpecials> lines = TK_Kolvex::CreateRoot<TKClass_KDTimeLineSpecials>();
    TKClass_KDTimeLineSpecial* line = addLine(*lines, tlsl_mean);
    line->SetLegendText(u"Mean $%TRENDFORMULA$"_s);
    // The mean of 1 and 3 writes "Mean 2", which gives the second calculation an earlier text to
    // leave in place.
    TKOwned<TKClass_Table> first = points({{0, 1}, {1, 3}});
    line->CalculateLegendText(first.get(), statistics(*first), statistics(*first));
    EXPECT_EQ(line->LegendMakroText(), u"Mean 2"_s);
    TKOwned<TKClass_Table> minusOne = points({{0, -1}, {1, -1}});
    line->CalculateLegendText(minusOne.get(), statistics(*minusOne), statistics(*minusOne));
    EXPECT_EQ(line->LegendMakroText(), u"Mean 2"_s);
}

TEST_F(KDTimeLineSpecialTest, TrendLinesFitExactDataAndKeepThePointOrder)
{
    TKOwned<TKClass_KDTimeLineSpecials> lines = TK_Kolvex::CreateRoot<TKClass_KDTimeLineSpecials>();
    TKClass_KDTimeLineSpecial* linear = addLine(*lines, tlsl_TrendLinear);
    TKClass_KDTimeLineSpecial* parabola = addLine(*lines, tlsl_TrendPolynomisch2);
    TKClass_KDTimeLineSpecial* mean = addLine(*lines, tlsl_mean);
    // All lines so far were added with the full range, so no line depends on the shown period yet.
    EXPECT_TRUE(lines->HasTimeRangeUser() == false);

    // y = 2x + 1 and y = x^2, given out of x order.
    TKOwned<TKClass_Table> straight = points({{0.5, 2}, {0, 1}, {1, 3}, {0.25, 1.5}});
    linear->CalculateTrends(straight.get(), true);
    // The fit must not reorder the caller's table; the record with x = 0.5 still comes first
    // although x = 0 is smaller.
    EXPECT_EQ(straight->GetRecord(0)->GetValue(0), KDTimeLinePoints::LoadedText(0.5)) << "the points keep their order";
    // The fitted curve belongs to the line and has one record per input point, with x in field 0
    // and the fitted y in field 1.
    TKClass_Table* curve = linear->CalcResultPictures();
    ASSERT_EQ(curve->GetRecordCount(), 4);
    for (qsizetype i = 0; i < curve->GetRecordCount(); ++i) {
        const double x = curve->GetRecord(i)->GetValueReal(0);
        // The data lie exactly on the line, so the fit must reproduce them up to rounding: x =
        // 0.25 gives 1.5.
        EXPECT_NEAR(curve->GetRecord(i)->GetValueReal(1), 2 * x + 1, 1E-6) << x;
    }

    TKOwned<TKClass_Table> square = points({{0, 0}, {0.5, 0.25}, {1, 1}, {2, 4}});
    parabola->CalculateTrends(square.get(), false);
    mean->CalculateTrends(square.get(), false);
    ASSERT_EQ(parabola->CalcResultPictures()->GetRecordCount(), 4);
    // The last record belongs to x = 2, where the parabola reaches 4.
    EXPECT_NEAR(parabola->CalcResultPictures()->GetRecord(3)->GetValueReal(1), 4, 1E-6);
    EXPECT_EQ(mean->CalcResultPictures()->GetRecordCount(), 0) << "only trend kinds fit";

    const TSummaryStatisticResults none;
    linear->SetLegendText(u"Trend $%TRENDFORMULA$"_s);
    linear->CalculateLegendText(straight.get(), none, none);
    // The fit has already stored its formula in the trend information, and the legend call writes
    // nothing for trend kinds.
    EXPECT_FALSE(linear->TrendLineInfo().Formula.isEmpty());
    EXPECT_TRUE(linear->LegendMakroText().isEmpty()) << "a trend line's legend text is not touched";

    // Too few points: the fit fails and the curve keeps what it had.
    TKOwned<TKClass_Table> single = points({{0, 1}});
    // One point cannot determine a straight line. The four records of the earlier fit are still
    // there, so a non-empty curve does not prove that the latest fit succeeded.
    linear->CalculateTrends(single.get(), false);
    EXPECT_EQ(linear->CalcResultPictures()->GetRecordCount(), 4);
    // A single line that uses the shown period is enough to make the collection report it.
    mean->SetCalcTimeRange(tlslo_show);
    EXPECT_TRUE(lines->HasTimeRangeUser());
}

TEST_F(KDTimeLineSpecialTest, RegressionSourcesCarryDefaultsNamesAndRoundTrip)
{
    TKOwned<TKClass_RegressionSource> master = TK_Kolvex::CreateRoot<TKClass_RegressionSource>();
    EXPECT_EQ(master->TimeShift(), 0);
    EXPECT_EQ(master->TimeShiftType(), tiaxrt_days);
    EXPECT_EQ(master->CurveFitType(), rf_LinearFit);
    EXPECT_FALSE(master->AutoCurveFit());
    EXPECT_EQ(master->PolynomGrad(), 3);
    EXPECT_EQ(master->MaxPolynomGrad(), 5);
    // A source created on its own is the master series; the same class inside a collection is an
    // influencing factor, as the checks on the added sources show.
    EXPECT_TRUE(master->IsMasterSource());
    EXPECT_EQ(master->UserClassName(), u"Master series"_s);
    EXPECT_EQ(master->ClassImageIndex(), 431);

    TKOwned<TKClass_RegressionSources> sources = TK_Kolvex::CreateRoot<TKClass_RegressionSources>();
    EXPECT_EQ(sources->UserClassName(), u"Influencing factor"_s);
    EXPECT_EQ(sources->ClassImageIndex(), 340);
    TCollectionOptions options;
    sources->GetCollectionClassInfo(options);
    EXPECT_EQ(options.MaxItemCount, 6);
    EXPECT_EQ(options.PropsMsg, 203);
    auto* rain = ObjectAs<TKClass_RegressionSource>(sources->AddClassToCollection(ClassOf<TKClass_RegressionSource>()));
    auto* river = ObjectAs<TKClass_RegressionSource>(sources->AddClassToCollection(ClassOf<TKClass_RegressionSource>()));
    ASSERT_NE(rain, nullptr);
    ASSERT_NE(river, nullptr);
    EXPECT_FALSE(rain->IsMasterSource());
    // Stands in the tree until a series name is set; afterwards the series name itself is used.
    EXPECT_EQ(rain->UserClassName(), u"Unknown data source"_s);
    rain->SetSourceSeriesName(u"Rain"_s);
    // Negative, so the sign of the shift has to survive storage as well.
    rain->SetTimeShift(-2);
    rain->SetTimeShiftType(tiaxrt_months);
    rain->SetAutoCurveFit(true);
    rain->SetMaxPolynomGrad(4);
    river->SetSourceSeriesName(u"River"_s);
    river->SetCurveFitType(rf_PolyFit);
    river->SetPolynomGrad(2);
    EXPECT_EQ(rain->UserClassName(), u"Rain"_s);

    const TKOwned<TK_Kolvex> loaded = GraphicsDocumentFixture::RoundTrip(*sources);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsClassType(RegressionSourcesClassID));
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(sources.get()));
    const auto* readSources = ObjectAs<TKClass_RegressionSources>(loaded.get());
    ASSERT_NE(readSources, nullptr);
    ASSERT_EQ(readSources->Count(), 2);
    // Concrete values are checked besides the general comparison, which also proves that the two
    // sources come back in their original order.
    EXPECT_EQ(readSources->Item(0)->TimeShift(), -2);
    EXPECT_EQ(readSources->Item(1)->CurveFitType(), rf_PolyFit);
}

TEST_F(KDTimeLineSpecialTest, CalculatedLinesRoundTrip)
{
    TKOwned<TKClass_KDTimeLineSpecials> lines = TK_Kolvex::CreateRoot<TKClass_KDTimeLineSpecials>();
    TKClass_KDTimeLineSpecial* macro = addLine(*lines, tlsl_macro);
    macro->SetMacro(u"$GOK$"_s);
    macro->SetLegendText(u"Ground $%TRENDFORMULA$"_s);
    macro->SetShowInLegend(false);
    // Combines a trend kind, the shown period and a hidden line, so the second item differs from
    // the defaults in three properties.
    addLine(*lines, tlsl_TrendPolynomisch3, tlslo_show)->SetShowLine(false);
    const TKOwned<TK_Kolvex> loaded = GraphicsDocumentFixture::RoundTrip(*lines);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsClassType(KDTimeLineSpecialsClassID));
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(lines.get()));
    const auto* read = ObjectAs<TKClass_KDTimeLineSpecials>(loaded.get());
    ASSERT_EQ(read->Count(), 2);
    // The macro is stored as written, with its dollar signs, and not as an evaluated value.
    EXPECT_EQ(read->Item(0)->Macro(), u"$GOK$"_s);
    EXPECT_FALSE(read->Item(0)->ShowInLegend());
    EXPECT_EQ(read->Item(1)->SLineType(), tlsl_TrendPolynomisch3);
    EXPECT_FALSE(read->Item(1)->ShowLine());
}

} // namespace
} // namespace TK_KDTimeLineSpecial_test
