/*
 * Checks time line series from their points as loaded up to the finished legend texts, without a
 * database: points are written straight into the record tables and the calculation steps are
 * called by hand. The steps build on each other, since each rewrites the point table that the next
 * one reads, so their order within a test matters. Series refer to one another by their position
 * in the collection, counted from 1, or by caption. All tests run against a fixed clock, which the
 * fixture installs and later restores. Other tests cover the child nodes shown for each kind, the
 * renaming of queries, a save and load round trip and the sample id switch.
 */
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"

#include "core/collections/TStringList.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/DateTimeText.h"
#include "core/util/NumberUtils.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/TK_ExtValueAxisRange.h"
#include "graphics/charts/TK_LegendMacros.h"
#include "graphics/charts/regression/TK_KDTimeLineRegression.h"
#include "graphics/charts/regression/TK_RegressionSource.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "graphics/charts/timelines/TK_KDTimeLineSpecial.h"
#include "core/model/TK_KolvexStringList.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicExtConfig.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "tables/TK_Table.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace TK_KDTimeLineSerie_test {
namespace {

using namespace KDTimeLinePoints;

// Gives the date as a day number, so adding 0.25 means six hours later. An impossible date fails
// the calling test instead of passing unnoticed.
double day(int year, int month, int dayOfMonth)
{
    double value = 0;
    EXPECT_TRUE(TryEncodeDate(year, month, dayOfMonth, value));
    return value;
}

// Records the objects added directly below the first added node.
class ChildRecorder : public RecordingTreeViewHandler {
public:
    TKTreeNodeHandle Add(TK_Kolvex* kolvexClass, TKTreeNodeHandle parentNode, const QString& name, qint32 imageIndex,
                         qint32 stateIndex, bool hasChildren) override
    {
        // The base handler creates the node handle, which is needed below to recognise the root's
        // children.
        const TKTreeNodeHandle node =
            RecordingTreeViewHandler::Add(kolvexClass, parentNode, name, imageIndex, stateIndex, hasChildren);
        // A separate flag marks the first node, so no handle value has to be reserved for "no root
        // yet".
        if (!HasRoot) {
            HasRoot = true;
            Root = node;
        } else if (parentNode == Root) {
            // Deeper nodes have another parent and are left out, so the list holds one level in
            // display order.
            Children.append(kolvexClass);
        }
        return node;
    }

    bool HasRoot = false;
    TKTreeNodeHandle Root {};
    QList<TK_Kolvex*> Children;
};

// Returns plain pointers to the object's own children, good for comparing as long as the object
// lives.
QList<TK_Kolvex*> childrenShown(TK_Kolvex& object)
{
    ChildRecorder recorder;
    object.SetTreeViewUI_Handler(&recorder);
    object.TreeViewUI_AddRootClassTree();
    // The recorder is a local variable, so the object has to let go of it before this function
    // returns.
    object.TreeViewUI_ClearConnection();
    return recorder.Children;
}

// The clock of every test: 18 December 2026.
class KDTimeLineSerieTest : public ChartOwnersFixture {
protected:
    void SetUp() override
    {
        ChartOwnersFixture::SetUp();
        // The setter hands back the clock it replaces, which TearDown needs. The fraction 0.25
        // makes the time 06:00.
        PreviousClock = SetCurrentDateTimeClock([] { return day(2026, 12, 18) + 0.25; });
        Series = TK_Kolvex::CreateRoot<TKClass_KDTimeLineSeries>();
    }
    void TearDown() override
    {
        // The series are destroyed while the fixed clock is still in place; after that the earlier
        // clock returns for other tests.
        Series.reset();
        SetCurrentDateTimeClock(PreviousClock);
        ChartOwnersFixture::TearDown();
    }

    // The order of calls sets the numbers used elsewhere: the first series added is 1, the second
    // 2, and so on.
    TKClass_KDTimeLineSerie* add(TKDTimeLineSerieType kind, const QString& caption = {})
    {
        auto* serie = ObjectAs<TKClass_KDTimeLineSerie>(Series->AddClassToCollection(ClassOf<TKClass_KDTimeLineSerie>()));
        EXPECT_NE(serie, nullptr);
        serie->SetSerieType(kind);
        serie->SetUserCaption(caption);
        return serie;
    }

    // Fills the points as the loader does: time and value with 8 decimals, sorted by time.
    static void load(TKClass_KDTimeLineSerie& serie, std::initializer_list<std::pair<double, double>> rows)
    {
        // Earlier points are dropped first, so a series can be loaded again. Nothing is sorted
        // here; the rows must be given in order of time.
        serie.ClearPictures();
        for (const auto& [t, v] : rows) {
            TKClass_Record* record = serie.Pictures()->AppendRecord();
            record->SetValue(FieldTime, LoadedText(t));
            record->SetValue(FieldValue, LoadedText(v));
        }
    }

    // Reads one field of all points as stored text, so comparisons cover the number of decimals as
    // well as the value.
    static QStringList column(const TKClass_KDTimeLineSerie& serie, qint32 field)
    {
        QStringList result;
        for (qsizetype i = 0; i < serie.Pictures()->GetRecordCount(); ++i)
            result.append(serie.Pictures()->GetRecord(i)->GetValue(field));
        return result;
    }

    static void aggregate(TKClass_KDTimeLineSerie& serie, std::initializer_list<quint32> sources, TStatisticMethod method,
                          Ttlaopt option)
    {
        // The ids are added to those already there, so call this once per series. Ids that match
        // no series are accepted.
        for (const quint32 id : sources)
            serie.Aggregation()->SourceSeries()->AddID(id);
        serie.Aggregation()->SetStatisticType(method);
        serie.Aggregation()->SetAggregationType(option);
    }

    TKOwned<TKClass_KDTimeLineSeries> Series;
    TCurrentDateTimeClock PreviousClock;
};

TEST_F(KDTimeLineSerieTest, SeriesShowTheChildrenOfTheirKind)
{
    TKClass_KDTimeLineSerie* data = add(kdtlsData);
    EXPECT_EQ(data->UserClassName(), u"Time line serie"_s);
    EXPECT_EQ(data->ClassImageIndex(), 125);
    EXPECT_EQ(data->ClassChangeMsg(), 203);
    EXPECT_EQ(data->HelpClassID(), 475);
    EXPECT_EQ(data->CalculatedLines()->HelpClassID(), 709);
    EXPECT_EQ(data->DataSource()->MesFrequency()->HelpClassID(), 5797);
    EXPECT_EQ(data->Graphic()->BarSignOutLine()->HelpClassID(), 2631);
    EXPECT_EQ(data->Graphic()->BarSignOutLine()->OutLine()->HelpClassID(), 2635);
    EXPECT_EQ(data->Graphic()->StackSignOutLine()->Sign()->HelpClassID(), 5487);
    EXPECT_EQ(data->Graphic()->Symbol()->HelpClassID(), 2636);
    EXPECT_EQ(Series->UserClassName(), u"Time series"_s);
    TCollectionOptions options;
    Series->GetCollectionClassInfo(options);
    EXPECT_EQ(options.HintRes, 3101);
    EXPECT_EQ(options.PropsMsg, 203);

    TKClass_KDTimeLineSerie* stack = add(kdtlsAggregation, u"Stack"_s);
    // The statistic type alone decides between the two aggregation rows below: a stack shows its
    // stack graphic and drops calculation, lines and legend.
    stack->Aggregation()->SetStatisticType(tsm_Stack);
    TKClass_KDTimeLineSerie* mean = add(kdtlsAggregation);
    TKClass_KDTimeLineSerie* fixed = add(kdtlsFixedLine);
    TKClass_KDTimeLineSerie* regression = add(kdtlsRegression);
    // The lists are compared by pointer and in order, so a child that is missing, extra or moved
    // fails the row.
    const struct {
        TKClass_KDTimeLineSerie* Serie;
        QList<TK_Kolvex*> Children;
    } rows[] = {
        {data, {data->DataSource(), data->Calculation(), data->Graphic(), data->CalculatedLines(), data->LegendMacros()}},
        {stack, {stack->Aggregation(), stack->StackGraphic()}},
        {mean, {mean->Aggregation(), mean->Calculation(), mean->Graphic(), mean->CalculatedLines(), mean->LegendMacros()}},
        {fixed, {fixed->FixedLine(), fixed->LegendMacros()}},
        {regression, {regression->Regression(), regression->Calculation(), regression->Graphic(), regression->LegendMacros()}},
    };
    for (const auto& row : rows) {
        // Names the series in the failure message, as the check is shared by all rows.
        SCOPED_TRACE(row.Serie->SerieNumber());
        EXPECT_EQ(childrenShown(*row.Serie), row.Children);
    }
}

TEST_F(KDTimeLineSerieTest, LoadingStepsReduceThePointsInTheirOrder)
{
    TKClass_KDTimeLineSerie* serie = add(kdtlsData);
    const double m1 = day(2025, 3, 1);
    // Every 6 hours on the first day, then a gap of 3 days.
    load(*serie, {{m1, 2}, {m1 + 0.25, 4}, {m1 + 0.5, 6}, {m1 + 3.5, 8}, {m1 + 3.75, 10}});

    TKClass_KDMesFrequency* frequency = serie->DataSource()->MesFrequency();
    // A distance between points is regular when it is greater than 0 and at most 1 day; the start
    // is exclusive, the stop inclusive.
    frequency->SetCheckMesFrequency(true);
    frequency->SetStartGreaterEqual(false);
    frequency->SetStartValue(0);
    frequency->SetStopLessEqual(true);
    frequency->SetStopValue(1);
    frequency->SetStopTimeType(tiaxrt_days);
    serie->CheckMesFrequency();
    // The distances are 0.25, 0.25, 3 and 0.25 days. The mark sits on the point before the gap,
    // here the third, and also on the last point, which has no successor.
    EXPECT_EQ(column(*serie, FieldBreak), (QStringList{u""_s, u""_s, u"1"_s, u""_s, u"1"_s}));

    // One mean per day, placed at noon: 2, 4 and 6 give 4 at m1 + 0.5, while 8 and 10 give 9 at m1
    // + 3.5. The days without points in between yield nothing.
    serie->Calculation()->SetCalcType(tlca_CStatistic);
    serie->Calculation()->SetStatisticType(tsm_Mean);
    serie->Calculation()->SetTimeRangeType(tiaxrt_days);
    serie->Calculation()->SetTimePosType(tiaxp_middle);
    serie->CheckCalcStatistic();
    EXPECT_EQ(column(*serie, FieldTime), (QStringList{LoadedText(m1 + 0.5), LoadedText(m1 + 3.5)}));
    EXPECT_EQ(column(*serie, FieldValue), (QStringList{LoadedText(4), LoadedText(9)}));

    // The limits start beyond any real time in the wrong direction, so the first point replaces
    // both.
    double minimum = 1E300;
    double maximum = -1E300;
    serie->CalculateSummaryStatistic(minimum, maximum);
    EXPECT_EQ(minimum, m1 + 0.5);
    EXPECT_EQ(maximum, m1 + 3.5);
    // Taken over the two daily means, (4 + 9) / 2, and not over the five loaded values, whose mean
    // would be 6.
    EXPECT_DOUBLE_EQ(serie->FullStatisticResults.Res_Mean, 6.5);

    // An axis of exactly 10 days keeps the scaled times easy to check.
    TKOwned<TKClass_KDTimeAxisRange> axis = TK_Kolvex::CreateRoot<TKClass_KDTimeAxisRange>();
    axis->SetStartType(tiaxt_absolut);
    axis->SetStartAbsolute(m1);
    axis->SetEndType(tiaxt_absolut);
    axis->SetEndAbsolute(m1 + 10);
    serie->Graphic()->SetBreakCurve(true);
    serie->Graphic()->SetBreakCurveValue(1);
    serie->Graphic()->SetBreakCurveTime(tiaxrt_days);
    serie->NormiereTimeRange(axis.get(), maximum, minimum);
    // Times are now fractions of the axis: 0.5 / 10 is 0.05 and 3.5 / 10 is 0.35. The table is
    // rewritten in place, so real dates are no longer there afterwards.
    EXPECT_EQ(column(*serie, FieldTime), (QStringList{u"0.050000"_s, u"0.350000"_s}));
    // The 3 days between the points exceed the limit of 1 day, so the first is marked; the last
    // one is marked as well. The curve break writes "2", the frequency check wrote "1".
    EXPECT_EQ(column(*serie, FieldBreak), (QStringList{u"2"_s, u"2"_s}));
    EXPECT_DOUBLE_EQ(serie->FullStatisticResults.NSerieMinX, 0.05);
    // Both scaled times fall between 0 and 1, so both points count as shown.
    EXPECT_EQ(serie->CalculateShowRangeStatistic(true), 2);
}

TEST_F(KDTimeLineSerieTest, FixedLinesNormaliseTheirOwnRange)
{
    TKClass_KDTimeLineSerie* fixed = add(kdtlsFixedLine);
    TKOwned<TKClass_KDTimeAxisRange> axis = TK_Kolvex::CreateRoot<TKClass_KDTimeAxisRange>();
    axis->SetStartType(tiaxt_absolut);
    axis->SetStartAbsolute(100);
    axis->SetEndType(tiaxt_absolut);
    axis->SetEndAbsolute(110);
    // With no time range of its own, a fixed line covers the whole axis, 0 to 1, although it has
    // no points.
    fixed->NormiereTimeRange(axis.get(), 0, 0);
    EXPECT_EQ(fixed->FullStatisticResults.NSerieMinX, 0);
    EXPECT_EQ(fixed->FullStatisticResults.NSerieMaxX, 1);
    // On the axis from 100 to 110 the start is (95 - 100) / 10 = -0.5, raised to 0, and the end is
    // (125 - 100) / 10 = 2.5, kept as it is.
    fixed->TimeRange()->SetUseTimeRange(true);
    fixed->TimeRange()->SetStartAbsolute(95);
    fixed->TimeRange()->SetEndAbsolute(125);
    fixed->NormiereTimeRange(axis.get(), 0, 0);
    EXPECT_EQ(fixed->FullStatisticResults.NSerieMinX, 0) << "a start before the axis becomes 0";
    EXPECT_DOUBLE_EQ(fixed->FullStatisticResults.NSerieMaxX, 2.5) << "the end is not limited";

    fixed->FixedLine()->SetFixedValue(2.5);
    auto* macro = ObjectAs<TKClass_LegendMacro>(fixed->LegendMacros()->AddClassToCollection(ClassOf<TKClass_LegendMacro>()));
    macro->SetMacro(u"Limit $%FIXEDLINEVALUE$ m"_s);
    // The expected text uses the same local number format as the code, so the test passes with a
    // decimal point or comma.
    EXPECT_EQ(fixed->GetMasterLegendText(), u"Limit "_s + FloatToStrLocal(2.5) + u" m"_s);
}

TEST_F(KDTimeLineSerieTest, ExtendedRangesReadTheirOwnSpecialMacros)
{
    TKClass_KDTimeLineSerie* serie = add(kdtlsData);
    TKOwned<TKClass_ExtValueAxisRange> left = TK_Kolvex::CreateRoot<TKClass_ExtValueAxisRange>();
    TKOwned<TKClass_ExtValueAxisRange> right = TK_Kolvex::CreateRoot<TKClass_ExtValueAxisRange>();
    // Both axes name series 1, so all four of their macros belong to this series.
    for (TKClass_ExtValueAxisRange* range : {left.get(), right.get()}) {
        range->SetRangeData(true);
        range->SetRangeDataSerie(1);
        range->SetUpperRangeDataType(trdt_MacroAbsolut);
        range->SetLowerRangeDataType(trdt_MacroMax);
    }
    left->SetUpperRangeMacro(u"$TOP$"_s);
    left->SetLowerRangeMacro(u"$BOTTOM$"_s);
    right->SetUpperRangeMacro(u"$RTOP$"_s);
    right->SetLowerRangeMacro(u"$RBOTTOM$"_s);
    serie->PrepareSpecialMacros(left.get(), right.get());
    TKClass_LegendMacros* macros = serie->SpecialMacros();
    ASSERT_EQ(macros->Count(), 4);
    // The order is left upper, left lower, right upper, right lower. ExtValueAxisRangeFromMacros
    // relies on it when it assigns the texts, so the two methods must stay in step.
    EXPECT_EQ(macros->Item(2)->Macro(), u"$RTOP$"_s);

    // As the loader computes them: the right lower one is no number.
    const char* texts[] = {" 12,5 ", "3", "40", "n/a"};
    // Filled in by hand because no loader runs here. The first text has blanks around it and a
    // decimal comma and must still be read as 12.5.
    for (qsizetype i = 0; i < 4; ++i)
        macros->Item(i)->LegendText = QString::fromUtf8(texts[i]);
    serie->ExtValueAxisRangeFromMacros(left.get(), right.get());
    EXPECT_TRUE(left->UpperRangeOK);
    EXPECT_EQ(left->UpperRange, 12.5);
    EXPECT_EQ(left->LowerRange, 3);
    EXPECT_TRUE(right->UpperRangeOK);
    EXPECT_EQ(right->UpperRange, 40);
    // A text that is no number clears the flag of its own limit; the upper limit of the same axis
    // stays valid.
    EXPECT_FALSE(right->LowerRangeOK);

    // Preparing again replaces the earlier list: two macros remain, where appending would give
    // six.
    right->SetRangeDataSerie(2);
    serie->PrepareSpecialMacros(left.get(), right.get());
    EXPECT_EQ(macros->Count(), 2) << "only the axis that names the series";
}

TEST_F(KDTimeLineSerieTest, AggregationsSkipThemselvesFixedLinesAndRegressions)
{
    const double m1 = day(2025, 3, 1);
    const double m2 = day(2025, 3, 2);
    const double m3 = day(2025, 3, 3);
    TKClass_KDTimeLineSerie* first = add(kdtlsData, u"A"_s);
    TKClass_KDTimeLineSerie* second = add(kdtlsData, u"B"_s);
    TKClass_KDTimeLineSerie* fixed = add(kdtlsFixedLine);
    TKClass_KDTimeLineSerie* regression = add(kdtlsRegression);
    TKClass_KDTimeLineSerie* sum = add(kdtlsAggregation, u"Sum"_s);
    TKClass_KDTimeLineSerie* onlySelf = add(kdtlsAggregation);
    TKClass_KDTimeLineSerie* onlyOthers = add(kdtlsAggregation);
    TKClass_KDTimeLineSerie* ofSum = add(kdtlsAggregation);
    TKClass_KDTimeLineSerie* stack = add(kdtlsAggregation);
    // A and B share just the time m2, which separates the equal time stamp option from the one
    // using all values.
    load(*first, {{m1, 1}, {m2, 2}});
    load(*second, {{m2, 10}, {m3, 30}});
    // Neither kind would normally hold points here; the large values 100 and 1000 would stand out
    // if they were added in by mistake.
    load(*fixed, {{m2, 100}});
    load(*regression, {{m2, 1000}});
    // Of these six ids two remain: 3 and 4 are of the wrong kind, 5 is the series itself and 42
    // does not exist.
    aggregate(*sum, {1, 2, 3, 4, 5, 42}, tsm_Sum, tlago_EqualTimeStamp);
    aggregate(*onlySelf, {6}, tsm_Sum, tlago_AllValues);
    aggregate(*onlyOthers, {3, 4}, tsm_Mean, tlago_AllValues);
    aggregate(*ofSum, {5, 1}, tsm_Diff, tlago_EqualTimeStamp);
    aggregate(*stack, {1, 2}, tsm_Stack, tlago_AllValues);
    // The sum has to come before ofSum, which reads its points; in the opposite order the
    // difference would find no points there.
    for (TKClass_KDTimeLineSerie* serie : {sum, onlySelf, onlyOthers, ofSum, stack})
        Series->CalcAggregation(serie);

    Series->CalcAggregation(sum);
    // A and B meet at m2 alone, giving 2 + 10 = 12. One row after the second run shows that the
    // old result was cleared.
    EXPECT_EQ(column(*sum, FieldTime), QStringList{LoadedText(m2)}) << "a second run starts afresh";
    EXPECT_EQ(column(*sum, FieldValue), QStringList{u"12.000000"_s});
    EXPECT_FALSE(onlySelf->HasPictures());
    EXPECT_FALSE(onlyOthers->HasPictures());
    // At m2 the sum's 12 minus A's 2 gives 10, so sources are taken in the order their ids were
    // added.
    EXPECT_EQ(column(*ofSum, FieldValue), QStringList{u"10.000000"_s}) << "the earlier aggregation is a source";
    // Each group bottom-up: source 1's level, then the sum; a missing value counts as 0.
    EXPECT_EQ(column(*stack, FieldValue), (QStringList{u"1.000000"_s, u"1.000000"_s, u"2.000000"_s, u"12.000000"_s,
                                                       u"0.000000"_s, u"30.000000"_s}));
    // A counts as stacked because the stack lists it as a source. The fixed line is a source of
    // other aggregations, but of no stack.
    EXPECT_TRUE(first->IsInStack());
    EXPECT_FALSE(fixed->IsInStack());

    TStringList names;
    Series->GetSerieNamesByType(kdtlsData, names);
    EXPECT_EQ(names.Count(), 2);
    // Kind and caption must both match; the same caption with another kind finds nothing.
    EXPECT_EQ(Series->GetSerieByTypeAndCaption(kdtlsAggregation, u"Sum"_s), sum);
    EXPECT_EQ(Series->GetSerieByTypeAndCaption(kdtlsData, u"Sum"_s), nullptr);

    Series->CalculateSummaryStatistic();
    // The limits span all series: A begins at m1 and B ends at m3, so neither covers the period
    // alone.
    EXPECT_EQ(Series->MinTimeStamp, m1);
    EXPECT_EQ(Series->MaxTimeStamp, m3);
    Series->ClearPictures();
    EXPECT_FALSE(Series->HasPictures());
    Series->CalculateSummaryStatistic();
    // Without points there is no period to derive, so whole years around the clock are used: 2026
    // minus 5 and plus 5. This is why the fixture fixes the clock.
    EXPECT_EQ(Series->MinTimeStamp, day(2021, 1, 1));
    EXPECT_EQ(Series->MaxTimeStamp, day(2031, 12, 31));
}

TEST_F(KDTimeLineSerieTest, FrameQueryNamesFollowARename)
{
    TKClass_KDTimeLineSerie* first = add(kdtlsData);
    TKClass_KDTimeLineSerie* second = add(kdtlsData);
    TKClass_KDTimeLineSerie* third = add(kdtlsData);
    // Three cases: the query being renamed, a reference written without the blank after the arrow,
    // and a query with another name.
    first->DataSource()->SetQueryName(u"-> Q1"_s);
    second->DataSource()->SetQueryName(u"->UTQREP"_s);
    third->DataSource()->SetQueryName(u"-> Q7"_s);
    TStringList list;
    Series->DATA_HandleFrameQueryNames(u"Q1"_s, u"Q2"_s, &list);
    EXPECT_EQ(first->DataSource()->QueryName(), u"-> Q2"_s);
    EXPECT_EQ(second->DataSource()->QueryName(), u"->UTQREP"_s);
    // The list is filled with the names as they are after the rename. "-> Q7" is listed though
    // unchanged, and "->UTQREP" is left out.
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Strings(0), u"-> Q2"_s);
    EXPECT_EQ(list.Strings(1), u"-> Q7"_s);
}

TEST_F(KDTimeLineSerieTest, LegendTextsOfCalculatedLinesOverThePresentationPeriod)
{
    TKClass_KDTimeLineSerie* serie = add(kdtlsData);
    // The mean is (2 + 4 + 9) / 3 = 5, a whole number, so the text needs no decimal separator.
    load(*serie, {{1, 2}, {2, 4}, {3, 9}});
    auto* line = ObjectAs<TKClass_KDTimeLineSpecial>(
        serie->CalculatedLines()->AddClassToCollection(ClassOf<TKClass_KDTimeLineSpecial>()));
    line->SetLegendText(u"Mean: $%TRENDFORMULA$ mg/l"_s);
    // Has to run first, as it sets the period over which the legend texts are then calculated.
    Series->CalculateSummaryStatistic();
    Series->CalculateTimeLineSpecialsLegendText();
    EXPECT_EQ(line->LegendMakroText(), u"Mean: 5 mg/l"_s);
}

TEST_F(KDTimeLineSerieTest, ACollectionWithEveryKindRoundTrips)
{
    TKClass_KDTimeLineSerie* data = add(kdtlsData, u"Level"_s);
    data->DataSource()->SetFormula(u"$WST:WSTABS$"_s);
    ObjectAs<TKClass_KDTimeLineSpecial>(data->CalculatedLines()->AddClassToCollection(ClassOf<TKClass_KDTimeLineSpecial>()))
        ->SetSLineType(tlsl_TrendLinear);
    // Id 1 is the data series added above.
    aggregate(*add(kdtlsAggregation, u"Sum"_s), {1}, tsm_Sum, tlago_AllValues);
    add(kdtlsFixedLine)->FixedLine()->SetFixedValue(3.25);
    TKClass_KDTimeLineSerie* regression = add(kdtlsRegression, u"Model"_s);
    TKClass_KDTimeLineRegression* settings = regression->Regression();
    // Adds the log options as a fifth child of the regression settings, which is checked below.
    settings->SetUseDetailProtocol(true);
    // The link is by caption: "Level" is the data series, which therefore reports itself as master
    // source.
    settings->RegressionMasterSource()->SetSourceSeriesName(u"Level"_s);
    for (const char* name : {"Rain", "River"}) {
        auto* source = ObjectAs<TKClass_RegressionSource>(
            settings->RegressionSources()->AddClassToCollection(ClassOf<TKClass_RegressionSource>()));
        source->SetSourceSeriesName(QString::fromUtf8(name));
        source->SetTimeShift(2);
    }
    EXPECT_TRUE(data->IsRegressionMasterSource());
    EXPECT_EQ(settings->RegressionMasterSource()->HelpClassID(), 8657);
    EXPECT_EQ(childrenShown(*settings).size(), 5) << "the log options with the detailed protocol";

    // The loaded tree is a separate object owned by this variable; the pointer read below is valid
    // only while it lives.
    const TKOwned<TK_Kolvex> loaded = GraphicsDocumentFixture::RoundTrip(*Series);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsClassType(KDTimeLineSeriesClassID));
    // Compares the whole content with the source, so a setting lost in saving or loading shows up
    // here; the checks after it look at single nested parts.
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(Series.get()));
    const auto* read = ObjectAs<TKClass_KDTimeLineSeries>(loaded.get());
    ASSERT_EQ(read->Count(), 4);
    EXPECT_EQ(read->Item(3)->Regression()->RegressionSources()->Count(), 2);
    TStringList fields;
    read->Item(0)->GetUsedFieldNames(fields);
    EXPECT_EQ(fields.Count(), 3);
}

TEST_F(KDTimeLineSerieTest, SampleIdsFollowTheGraphicsExtraParameter)
{
    // The fixture's collection has no graphic above it, so there is no parameter to look up and
    // the answer is no.
    EXPECT_FALSE(add(kdtlsData)->NeedSMPIds()) << "outside a graphic";

    TKOwned<TKClass_Graphic> graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    // A second collection is built below a graphic, since the one in the fixture stands alone.
    auto* series = AddChild<TKClass_KDTimeLineSeries>(*graphic, 200);
    auto* serie = ObjectAs<TKClass_KDTimeLineSerie>(series->AddClassToCollection(ClassOf<TKClass_KDTimeLineSerie>()));
    ASSERT_NE(serie, nullptr);
    TKClass_GraphicExtConfig* config = graphic->GetGraphicExtConfig();
    ASSERT_NE(config, nullptr);
    // The configuration exists but the parameter has not been set, which counts as off.
    EXPECT_FALSE(serie->NeedSMPIds());
    config->GraphicExtParameters()->SetValue(u"RegressionEvents"_s, u"1"_s);
    EXPECT_TRUE(serie->NeedSMPIds());
    // "0" switches it off again: the value decides, not the presence of the parameter, and it is
    // read anew on each call.
    config->GraphicExtParameters()->SetValue(u"RegressionEvents"_s, u"0"_s);
    EXPECT_FALSE(serie->NeedSMPIds());
}

} // namespace
} // namespace TK_KDTimeLineSerie_test
