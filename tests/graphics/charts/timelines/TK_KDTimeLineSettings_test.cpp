/*
 * Checks the settings objects of a time-line series: their unit arithmetic, creation defaults,
 * storage, display names and the tree nodes they show. Most tests create a stand-alone object,
 * change it through its setters and compare its getters; the round-trip test also writes an object
 * out and reads it back. The current-date clock is shared state: tests that depend on a date
 * install a fixed one before they create objects, and the fixture's teardown takes it away again.
 * Tree tests connect a recording handler, build the tree, read the result and then disconnect, in
 * that order.
 */
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"

#include "core/collections/TStringList.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_Property.h"
#include "core/util/DateTimeText.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/TK_KDChartPointLabel.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace TK_KDTimeLineSettings_test {
namespace {

class KDTimeLineSettingsTest : public GraphicsChartsFixture {
protected:
    void RegisterClasses() override
    {
        GraphicsChartsFixture::RegisterClasses();
    }
    void TearDown() override
    {
        // An empty clock replaces the one a test may have installed, so a fixed date cannot carry
        // over into the next test.
        SetCurrentDateTimeClock({});
        GraphicsChartsFixture::TearDown();
    }

    // Static, so that the captureless clock lambdas in the tests can call it. An invalid date is
    // reported as a test failure but does not stop the test, because the helper has to return a
    // value.
    static double DateOf(int year, int month, int day)
    {
        double date = 0;
        EXPECT_TRUE(TryEncodeDate(year, month, day, date));
        return date;
    }

    // Renders the tree nodes of an object as text, with the children in parentheses after the
    // parent, as in "Parent(child child)"; an object without child nodes gives its bare name.
    static QString TreeShape(TK_Kolvex& root)
    {
        RecordingTreeViewHandler handler;
        root.SetTreeViewUI_Handler(&handler);
        root.TreeViewUI_AddRootClassTree();
        const QString shape = handler.Shape();
        // The handler is a local variable, so the connection must be cleared before returning;
        // otherwise the object would go on referring to a destroyed handler.
        root.TreeViewUI_ClearConnection();
        return shape;
    }
};

TEST_F(KDTimeLineSettingsTest, UnitLengthsAndBoundsInDays)
{
    // Expected length of one unit in days. A month is a twelfth of a year, 365.25 / 12 = 30.4375,
    // and the half-year, single-period and all-years units count as one month as well, not as
    // their literal length.
    const struct {
        TTimeRange Unit;
        double Days;
    } rows[] = {
        {tiaxrt_minutes, 1.0 / 1440.0},  {tiaxrt_hours, 1.0 / 24.0},      {tiaxrt_days, 1.0},
        {tiaxrt_months, 30.4375},        {tiaxrt_years, 365.25},          {tiaxrt_halfyears, 30.4375},
        {tiaxrt_singlemonth, 30.4375},   {tiaxrt_singlehalfyear, 30.4375}, {tiaxrt_allyears, 30.4375},
    };
    TKOwned<TKClass_KDMesFrequency> frequency = TK_Kolvex::CreateRoot<TKClass_KDMesFrequency>();
    TKOwned<TKClass_KDTimeLineGraphic> graphic = TK_Kolvex::CreateRoot<TKClass_KDTimeLineGraphic>();
    // The same two objects serve all rows, so each pass must set both value and unit before it
    // reads a length. For months the start is 3 * 30.4375 = 91.3125 days and the stop 7 * 30.4375
    // = 213.0625 days.
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.Unit));
        EXPECT_DOUBLE_EQ(TimeRangeUnitLength(row.Unit), row.Days);
        frequency->SetStartValue(3);
        frequency->SetStartTimeType(row.Unit);
        frequency->SetStopValue(7);
        frequency->SetStopTimeType(row.Unit);
        EXPECT_DOUBLE_EQ(frequency->GetStartBreakValue(), 3 * row.Days);
        EXPECT_DOUBLE_EQ(frequency->GetStopBreakValue(), 7 * row.Days);
        graphic->SetBreakCurveValue(5);
        graphic->SetBreakCurveTime(row.Unit);
        // The curve break uses the same unit table as the frequency bounds: 5 hours give 5 / 24 of
        // a day.
        EXPECT_DOUBLE_EQ(graphic->GetBreakTimeDiff(), 5 * row.Days);
    }
    // An ordinal outside the enumeration (a newer stream) counts as a month.
    EXPECT_DOUBLE_EQ(TimeRangeUnitLength(TTimeRange(200)), 30.4375);
}

TEST_F(KDTimeLineSettingsTest, NewObjectsCarryTheirDefaults)
{
    // Must be set before the time range further down is created, since its default dates derive
    // from the current date. The time of day, 0.38 of a day, must not show up in them.
    SetCurrentDateTimeClock([] { return CombineDateAndTime(DateOf(2025, 3, 14), 0.38); });

    const TKOwned<TKClass_KDMesFrequency> frequency = TK_Kolvex::CreateRoot<TKClass_KDMesFrequency>();
    EXPECT_FALSE(frequency->CheckMesFrequency());
    EXPECT_FALSE(frequency->StartGreaterEqual());
    EXPECT_EQ(frequency->StartValue(), 0u);
    EXPECT_EQ(frequency->StartTimeType(), tiaxrt_minutes);
    EXPECT_TRUE(frequency->StopLessEqual());
    EXPECT_EQ(frequency->StopValue(), 100u);
    EXPECT_EQ(frequency->StopTimeType(), tiaxrt_years);
    // 100 years at 365.25 days each; the default stop bound is therefore 36525 days, while the
    // start bound is 0 minutes.
    EXPECT_DOUBLE_EQ(frequency->GetStopBreakValue(), 36525.0);

    const TKOwned<TKClass_KDTimeLineDataSource> source = TK_Kolvex::CreateRoot<TKClass_KDTimeLineDataSource>();
    EXPECT_EQ(source->DataSourceType(), 8);
    EXPECT_EQ(source->INVObjIndex(), 1);
    EXPECT_EQ(source->MFrameObjIndex(), 1);
    EXPECT_EQ(source->QueryName(), QStringLiteral("->UTQREP"));
    EXPECT_TRUE(source->Formula().isEmpty());
    EXPECT_FALSE(source->NULLNumericToZero());
    // A fatal assertion, because the next line dereferences the pointer. The data source has to
    // create its sub-objects itself; nothing here assigns them.
    ASSERT_NE(source->PreSelection(), nullptr);
    EXPECT_TRUE(source->PreSelection()->IsClassType(PreSelectionClassID));
    ASSERT_NE(source->MesFrequency(), nullptr);
    EXPECT_EQ(source->MesFrequency()->StopValue(), 100u);

    const TKOwned<TKClass_KDTimeLineCalculation> calculation = TK_Kolvex::CreateRoot<TKClass_KDTimeLineCalculation>();
    EXPECT_EQ(calculation->AxisType(), tlca_aLeft);
    EXPECT_EQ(calculation->CalcType(), tlca_cData);
    EXPECT_EQ(calculation->StatisticType(), tsm_Mean);
    EXPECT_EQ(calculation->TimeRangeType(), tiaxrt_months);
    EXPECT_EQ(calculation->TimePosType(), tiaxp_middle);

    const TKOwned<TKClass_KDTimeLineGraphic> graphic = TK_Kolvex::CreateRoot<TKClass_KDTimeLineGraphic>();
    EXPECT_TRUE(graphic->DrawCurve());
    EXPECT_FALSE(graphic->BreakCurve());
    EXPECT_EQ(graphic->BreakCurveValue(), 1u);
    EXPECT_EQ(graphic->BreakCurveTime(), tiaxrt_days);
    EXPECT_DOUBLE_EQ(graphic->GetBreakTimeDiff(), 1.0);
    EXPECT_EQ(graphic->BarWide(), 50);
    EXPECT_TRUE(graphic->ShowInLegend());
    // The switches that start switched off. With the curve as the only drawn element, a new
    // graphic shows a plain line and a legend entry.
    for (const bool value : {graphic->DrawBar(), graphic->BarBreakOnly(), graphic->DrawSymbols(),
                             graphic->SymbolsBreakOnly(), graphic->BarComplete(), graphic->DrawStair(),
                             graphic->DrawToEndOfChart()})
        EXPECT_FALSE(value);
    // The casts bring the different sub-object types to their common base, because a braced list
    // in a range-for needs a single element type.
    for (const TK_Kolvex* child : {static_cast<TK_Kolvex*>(graphic->CurveSignOutLine()),
                                   static_cast<TK_Kolvex*>(graphic->BarSignOutLine()),
                                   static_cast<TK_Kolvex*>(graphic->StackSignOutLine()),
                                   static_cast<TK_Kolvex*>(graphic->Symbol()),
                                   static_cast<TK_Kolvex*>(graphic->PointLabel())})
        EXPECT_NE(child, nullptr);

    const TKOwned<TKClass_KDTimeLineStackGraphic> stack = TK_Kolvex::CreateRoot<TKClass_KDTimeLineStackGraphic>();
    EXPECT_TRUE(stack->DrawStack());
    EXPECT_EQ(stack->StackWide(), 50);
    EXPECT_EQ(stack->StackGraphicType(), kdtsPercent);
    EXPECT_FALSE(stack->StackComplete());

    // With the clock at 14 March 2025 the default range runs from the first day of the previous
    // year to the first day of the next one. The dates are whole days, so exact comparison works.
    const TKOwned<TKClass_KDTimeLineSerieTimeRange> range = TK_Kolvex::CreateRoot<TKClass_KDTimeLineSerieTimeRange>();
    EXPECT_FALSE(range->UseTimeRange());
    EXPECT_EQ(range->StartAbsolute(), DateOf(2024, 1, 1));
    EXPECT_EQ(range->EndAbsolute(), DateOf(2026, 1, 1));
    // Only its own three properties are declared.
    EXPECT_EQ(range->Count(), 3);

    const TKOwned<TKClass_KDTimeLineFixedLine> fixedLine = TK_Kolvex::CreateRoot<TKClass_KDTimeLineFixedLine>();
    EXPECT_EQ(fixedLine->AxisType(), tlca_aLeft);
    EXPECT_EQ(fixedLine->FixedValue(), 0.0);
    EXPECT_TRUE(fixedLine->ShowLine());
    EXPECT_TRUE(fixedLine->ShowInLegend());
    EXPECT_NE(fixedLine->Line(), nullptr);

    const TKOwned<TKClass_KDTimeLineAggregation> aggregation = TK_Kolvex::CreateRoot<TKClass_KDTimeLineAggregation>();
    // A new aggregation owns a list of source series that exists but is empty, so it can be filled
    // without being created first.
    ASSERT_NE(aggregation->SourceSeries(), nullptr);
    EXPECT_EQ(aggregation->SourceSeries()->Count(), 0);
    EXPECT_EQ(aggregation->StatisticType(), tsm_Mean);
    EXPECT_EQ(aggregation->AggregationType(), tlago_EqualTimeStamp);
}

// Every class filled with values other than its defaults comes back identical, under the class
// registered for its id; loaded dates are not replaced by the creation defaults.
TEST_F(KDTimeLineSettingsTest, EveryClassRoundTripsWithItsValues)
{
    // Fixes the date under which the objects of the table are created, so that the defaults of the
    // time range are the same on each run.
    SetCurrentDateTimeClock([] { return DateOf(2025, 3, 14); });
    // One row per class: the class, the id it is stored under and a function that fills an object.
    // The static_cast in each function is valid because the loop creates the object from the class
    // of the same row.
    const struct {
        TK_KolvexClass Class;
        quint16 ID;
        std::function<void(TK_Kolvex&)> Fill;
    } rows[] = {
        {ClassOf<TKClass_KDMesFrequency>(), 650,
         [](TK_Kolvex& o) {
             auto& f = static_cast<TKClass_KDMesFrequency&>(o);
             f.SetCheckMesFrequency(true);
             f.SetStartGreaterEqual(true);
             // More than 65535, so a value cut to 16 bits on its way through the stream would be
             // noticed; 70000 would come back as 4464.
             f.SetStartValue(70000);
             f.SetStartTimeType(tiaxrt_hours);
             f.SetStopLessEqual(false);
             f.SetStopValue(3);
             f.SetStopTimeType(tiaxrt_allyears);
         }},
        {ClassOf<TKClass_KDTimeLineDataSource>(), 380,
         [](TK_Kolvex& o) {
             auto& s = static_cast<TKClass_KDTimeLineDataSource&>(o);
             s.SetDataSourceType(9);
             s.SetINVObjIndex(4);
             // Above 255, so storage in a single byte would lose it.
             s.SetMFrameObjIndex(300);
             s.SetFormula(QStringLiteral("$WST:WSTABS$ * 2"));
             // The umlaut makes the text non-ASCII, so the row also covers the text encoding of
             // the stream.
             s.SetQueryName(QStringLiteral("-> Pegel \u00D6st"));
             s.SetNULLNumericToZero(true);
             // Changes a value in a sub-object, which makes the comparison depend on children
             // being written and read too, not only on the object's own properties.
             s.MesFrequency()->SetStopValue(12);
         }},
        {ClassOf<TKClass_KDTimeLineCalculation>(), 389,
         [](TK_Kolvex& o) {
             auto& c = static_cast<TKClass_KDTimeLineCalculation&>(o);
             c.SetAxisType(tlca_aRight);
             c.SetCalcType(tlca_CStatistic);
             c.SetStatisticType(tsm_Max);
             c.SetTimeRangeType(tiaxrt_halfyears);
             c.SetTimePosType(tiaxp_begin);
         }},
        {ClassOf<TKClass_KDTimeLineGraphic>(), 386,
         [](TK_Kolvex& o) {
             auto& g = static_cast<TKClass_KDTimeLineGraphic&>(o);
             g.SetDrawCurve(false);
             g.SetBreakCurve(true);
             g.SetBreakCurveValue(90000);
             g.SetBreakCurveTime(tiaxrt_hours);
             g.SetDrawBar(true);
             g.SetBarWide(12);
             g.SetBarBreakOnly(true);
             g.SetDrawSymbols(true);
             g.SetSymbolsBreakOnly(true);
             g.SetBarComplete(true);
             g.SetShowInLegend(false);
             g.SetDrawStair(true);
             g.SetDrawToEndOfChart(true);
             g.PointLabel()->SetTextMacro(QStringLiteral("$WST:WSTABS$"));
         }},
        {ClassOf<TKClass_KDTimeLineStackGraphic>(), 538,
         [](TK_Kolvex& o) {
             auto& s = static_cast<TKClass_KDTimeLineStackGraphic&>(o);
             s.SetDrawStack(false);
             s.SetStackWide(7);
             s.SetStackGraphicType(kdtsStackTrend);
             s.SetStackComplete(true);
         }},
        {ClassOf<TKClass_KDTimeLineSerieTimeRange>(), 646,
         [](TK_Kolvex& o) {
             auto& r = static_cast<TKClass_KDTimeLineSerieTimeRange&>(o);
             r.SetUseTimeRange(true);
             // Both dates carry a fraction, so the time of day has to survive storage along with
             // the day.
             r.SetStartAbsolute(40000.25);
             r.SetEndAbsolute(40100.75);
         }},
        {ClassOf<TKClass_KDTimeLineFixedLine>(), 394,
         [](TK_Kolvex& o) {
             auto& f = static_cast<TKClass_KDTimeLineFixedLine&>(o);
             f.SetAxisType(tlca_aRight);
             // -12.375 is exactly representable in binary (99 / 8), so no rounding blurs the
             // comparison.
             f.SetFixedValue(-12.375);
             f.SetShowLine(false);
             f.SetShowInLegend(false);
         }},
        {ClassOf<TKClass_KDTimeLineAggregation>(), 395,
         [](TK_Kolvex& o) {
             auto& a = static_cast<TKClass_KDTimeLineAggregation&>(o);
             a.SourceSeries()->SetSeparatedIDs(QStringLiteral("1,3"), u',', false, false);
             a.SetStatisticType(tsm_Stack);
             a.SetAggregationType(tlago_AllValues);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.ID);
        // The id is looked up through the class name, which ties the stored number to the
        // registration. Changing an id would break the reading of existing streams.
        EXPECT_EQ(GetKolvexClassGUID(row.Class->ClassName()), row.ID);
        TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot(row.Class);
        // An untouched object of the same class serves as the reference for the defaults. Without
        // the difference check below, a row whose values equal the defaults would pass even if the
        // stream dropped them.
        const TKOwned<TK_Kolvex> fresh = TK_Kolvex::CreateRoot(row.Class);
        row.Fill(*object);
        EXPECT_FALSE(object->Compare_ClassIdenticalWith(fresh.get())) << "the values differ from the defaults";
        // Read back a year later: the dates of a loaded time range stay.
        SetCurrentDateTimeClock([] { return DateOf(2026, 6, 1); });
        const TKOwned<TK_Kolvex> loaded = RoundTrip(*object);
        // Goes back to the first date straight after reading, so that the next row creates its
        // objects under the same conditions as this one.
        SetCurrentDateTimeClock([] { return DateOf(2025, 3, 14); });
        ASSERT_NE(loaded, nullptr);
        // The reader has to choose the concrete class from the id in the stream; matching values
        // in an object of another class would not be enough.
        EXPECT_EQ(loaded->ClassType(), row.Class.Descriptor());
        EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(object.get()));
    }
}

// The typed accessors translate between a statistic method and its stored ordinal, while GetPVByte
// and SetPVByte reach the raw byte directly.
TEST_F(KDTimeLineSettingsTest, StatisticOrdinalsAreStoredNotBits)
{
    TKOwned<TKClass_KDTimeLineAggregation> aggregation = TK_Kolvex::CreateRoot<TKClass_KDTimeLineAggregation>();
    // The order is the storage contract: the index in this array is the byte expected in the
    // property, so tsm_Mean is 0 and tsm_Stack is 5.
    const TStatisticMethod methods[] = {tsm_Mean, tsm_Sum, tsm_Diff, tsm_Min, tsm_Max, tsm_Stack};
    for (quint8 ordinal = 0; ordinal < 6; ++ordinal) {
        aggregation->SetStatisticType(methods[ordinal]);
        EXPECT_EQ(aggregation->GetPVByte(TKClass_KDTimeLineAggregation::PropStatisticType), ordinal);
        EXPECT_EQ(aggregation->StatisticType(), methods[ordinal]);
    }
    // Written past the typed setter, as a damaged or newer stream could supply it. An ordinal
    // outside 0 to 5 reads as the mean instead of an undefined method.
    aggregation->SetPVByte(TKClass_KDTimeLineAggregation::PropStatisticType, 17);
    EXPECT_EQ(aggregation->StatisticType(), tsm_Mean);
}

TEST_F(KDTimeLineSettingsTest, NamesImagesAndChangeCodes)
{
    // The two graphic classes share name and image, so neither can be used to tell them apart. The
    // change code is the same for all rows and is checked in the loop.
    const struct {
        TK_KolvexClass Class;
        const char* Name;
        qint32 Image;
    } rows[] = {
        {ClassOf<TKClass_KDMesFrequency>(), "Measurement frequency", 308},
        {ClassOf<TKClass_KDTimeLineDataSource>(), "Data source / parameter", 25},
        {ClassOf<TKClass_KDTimeLineCalculation>(), "Processing options", 46},
        {ClassOf<TKClass_KDTimeLineGraphic>(), "Presentation options", 141},
        {ClassOf<TKClass_KDTimeLineStackGraphic>(), "Presentation options", 141},
        {ClassOf<TKClass_KDTimeLineSerieTimeRange>(), "Time interval", 139},
        {ClassOf<TKClass_KDTimeLineFixedLine>(), "Default line", 87},
        {ClassOf<TKClass_KDTimeLineAggregation>(), "Aggregation preferences", 70},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot(row.Class);
        EXPECT_EQ(object->UserClassName(), QString::fromUtf8(row.Name));
        EXPECT_EQ(object->ClassImageIndex(), row.Image);
        EXPECT_EQ(object->ClassChangeMsg(), 203);
    }
}

TEST_F(KDTimeLineSettingsTest, UsedDataTypesOfTheFormula)
{
    // The data type is the part before the colon in a $TYPE:FIELD$ reference. Each type is listed
    // once, in order of first use: the third formula names WST twice and then LFK, giving
    // "WST,LFK". A reference without a colon contributes nothing.
    const struct {
        const char* Formula;
        const char* Expected;
    } rows[] = {
        {"", ""},
        {"$WST:WSTABS$", "WST"},
        {"($WST:WSTABS$ - $WST:WSTREF$) / $LFK:LF25$", "WST,LFK"},
        {"$WSTABS$ * 2", ""},
    };
    TKOwned<TKClass_KDTimeLineDataSource> source = TK_Kolvex::CreateRoot<TKClass_KDTimeLineDataSource>();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Formula);
        source->SetFormula(QString::fromUtf8(row.Formula));
        // A new list for each formula, so that types collected from an earlier row cannot satisfy
        // or spoil the comparison.
        TStringList list;
        source->GetUsedDatTypes(list);
        EXPECT_EQ(list.CommaText(), QString::fromUtf8(row.Expected));
    }
}

TEST_F(KDTimeLineSettingsTest, GraphicIsVisibleWhenAnythingIsDrawn)
{
    TKOwned<TKClass_KDTimeLineGraphic> graphic = TK_Kolvex::CreateRoot<TKClass_KDTimeLineGraphic>();
    // The bits of the mask switch curve (1), bar (2) and symbols (4), which covers all eight
    // combinations. Mask 5 draws curve and symbols; only mask 0 leaves the graphic invisible.
    for (int mask = 0; mask < 8; ++mask) {
        graphic->SetDrawCurve(mask & 1);
        graphic->SetDrawBar(mask & 2);
        graphic->SetDrawSymbols(mask & 4);
        EXPECT_EQ(graphic->IsVisible(), mask != 0) << mask;
    }
}

// The source type decides whether the pre-selection gets a tree node; the measurement frequency
// has one in each tested case. The pre-selection object itself exists either way.
TEST_F(KDTimeLineSettingsTest, DataSourceShowsThePreSelectionOnlyOutsideQueries)
{
    TKOwned<TKClass_KDTimeLineDataSource> source = TK_Kolvex::CreateRoot<TKClass_KDTimeLineDataSource>();
    // The name is taken from the object instead of being written out, so the expected tree does
    // not depend on its wording.
    const QString preSelection = source->PreSelection()->UserClassName();
    for (const quint8 kind : {quint8(1), quint8(8), quint8(9)}) {
        source->SetDataSourceType(kind);
        EXPECT_EQ(TreeShape(*source),
                  QStringLiteral("Data source / parameter(%1 Measurement frequency)").arg(preSelection))
            << int(kind);
    }
    // Type 0 drops the pre-selection node although the same object showed it a moment before, so
    // the tree follows the current type and not the one at creation.
    source->SetDataSourceType(0);
    EXPECT_EQ(TreeShape(*source), QStringLiteral("Data source / parameter(Measurement frequency)"));
}

TEST_F(KDTimeLineSettingsTest, DataSourceAnswersForTheGraphicElement)
{
    TKOwned<TKClass_TestElement> element = TK_Kolvex::CreateRoot<TKClass_TestElement>();
    TKOwned<TKClass_KDTimeLineDataSource> child = TK_Kolvex::CreateChild<TKClass_KDTimeLineDataSource>(element.get());
    // Keeps a plain pointer because release() empties the owning handle when the element takes
    // over the source.
    TKClass_KDTimeLineDataSource* source = child.get();
    element->SetObject(200, child.release());
    // Inside a graphic element, the element supplies the frame information; a source without such
    // an owner answers for itself.
    EXPECT_EQ(source->GetFrameInfoHandler(), element.get());
    TKOwned<TKClass_KDTimeLineDataSource> alone = TK_Kolvex::CreateRoot<TKClass_KDTimeLineDataSource>();
    EXPECT_EQ(alone->GetFrameInfoHandler(), alone.get());
}

// The graphic's children follow what is drawn, the kind of its series, the series' calculation
// and whether a stacked aggregation of the same collection takes the series.
TEST_F(KDTimeLineSettingsTest, GraphicChildrenFollowTheSeries)
{
    TKOwned<TKClass_KDTimeLineSeries> series = TK_Kolvex::CreateRoot<TKClass_KDTimeLineSeries>();
    TK_Kolvex* first = series->AddClassToCollection(ClassOf<TKClass_KDTimeLineSerie>());
    TK_Kolvex* second = series->AddClassToCollection(ClassOf<TKClass_KDTimeLineSerie>());
    ASSERT_TRUE(first && second);
    // The fixed numbers are property positions of a series: 4 holds the calculation, 5 the graphic
    // and 8 the aggregation. Byte property 2 holds the kind of series: 0 for data, 1 for an
    // aggregation, 2 for a fixed line.
    auto* graphic = first->GetObjectAs<TKClass_KDTimeLineGraphic>(5);
    auto* calculation = first->GetObjectAs<TKClass_KDTimeLineCalculation>(4);
    ASSERT_TRUE(graphic && calculation);
    // The sub-objects that got a node, in child order: curve, bar, stack, symbol, label.
    const auto shown = [&] {
        // A new handler and a complete rebuild on each call, so the result reflects the settings
        // at that moment and not nodes left from an earlier call.
        RecordingTreeViewHandler handler;
        graphic->SetTreeViewUI_Handler(&handler);
        graphic->TreeViewUI_AddRootClassTree();
        QString result;
        const std::pair<TK_Kolvex*, char> parts[] = {
            {graphic->CurveSignOutLine(), 'C'}, {graphic->BarSignOutLine(), 'B'}, {graphic->StackSignOutLine(), 'S'},
            {graphic->Symbol(), 'Y'},           {graphic->PointLabel(), 'L'}};
        // A part counts as shown when the rebuild gave it a node. This has to be read before the
        // connection is cleared below.
        for (const auto& [part, letter] : parts) {
            if (part->TreeNodeUI())
                result += QLatin1Char(letter);
        }
        graphic->TreeViewUI_ClearConnection();
        return result;
    };

    // A new graphic draws only the curve, which gives its line node plus the point label.
    EXPECT_EQ(shown(), QStringLiteral("CL"));
    graphic->SetDrawCurve(false);
    graphic->SetDrawBar(true);
    graphic->SetDrawSymbols(true);
    EXPECT_EQ(shown(), QStringLiteral("BYL"));
    calculation->SetCalcType(tlca_CStatistic);
    EXPECT_EQ(shown(), QStringLiteral("BY")) << "period statistics have no point labels";
    // Back to plain data first, so that the missing label in the next check can only come from the
    // fixed-line kind.
    calculation->SetCalcType(tlca_cData);
    first->SetPVByte(2, 2);   // a fixed line
    EXPECT_EQ(shown(), QStringLiteral("BY"));
    first->SetPVByte(2, 0);

    // The second series aggregates the first one as a stack.
    second->SetPVByte(2, 1);
    auto* aggregation = second->GetObjectAs<TKClass_KDTimeLineAggregation>(8);
    // Source ids are one-based positions in the collection: 1 means the first series, the owner of
    // the graphic under test.
    aggregation->SourceSeries()->AddID(1);
    aggregation->SetStatisticType(tsm_Sum);
    EXPECT_EQ(shown(), QStringLiteral("BYL")) << "no stack";
    aggregation->SetStatisticType(tsm_Stack);
    EXPECT_EQ(shown(), QStringLiteral("BSYL"));
    // Still a stack, but now of position 2, which is not the first series, so the stack line
    // disappears.
    aggregation->SourceSeries()->DeleteID(1);
    aggregation->SourceSeries()->AddID(2);
    EXPECT_EQ(shown(), QStringLiteral("BYL")) << "another position";
    // The aggregation object keeps its stack method and gets id 1 back, so the series kind alone
    // is what prevents the stack line here.
    second->SetPVByte(2, 0);
    aggregation->SourceSeries()->AddID(1);
    EXPECT_EQ(shown(), QStringLiteral("BYL")) << "a data series aggregates nothing";

    // Outside a series the graphic has no children.
    TKOwned<TKClass_KDTimeLineGraphic> alone = TK_Kolvex::CreateRoot<TKClass_KDTimeLineGraphic>();
    // The default curve is switched on, yet no child appears, because without a surrounding series
    // there is no kind or calculation to decide by.
    EXPECT_EQ(TreeShape(*alone), alone->UserClassName());
}

} // namespace
} // namespace TK_KDTimeLineSettings_test
