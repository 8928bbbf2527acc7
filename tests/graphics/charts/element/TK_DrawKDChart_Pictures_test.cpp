// Loading the data of a chart element through a test frame and the recording builders of the
// measurement layer (single- and multi-object frames, the database view, queries that fail,
// cancelling), and the final calculations on prepared point tables.
#include "graphics/charts/element/TK_DrawKDChart.h"

#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/charts/TK_DataSeqSerie.h"
#include "graphics/charts/TK_KDChartAxis.h"
#include "graphics/charts/TK_KDChartDataSource.h"
#include "graphics/charts/TK_KDChartParameter.h"
#include "graphics/charts/TK_KDChartPointLabel.h"
#include "graphics/charts/TK_KDChartTriangle.h"
#include "graphics/charts/TK_KDChartXY.h"
#include "graphics/charts/TK_KDTimeAxisRange.h"
#include "graphics/charts/TK_LegendMacros.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/model/TK_KDChartCircle.h"
#include "graphics/charts/model/TK_KDChartDesign.h"
#include "graphics/charts/model/TK_KDChartParams.h"
#include "graphics/charts/model/TK_KDChartSchoeller.h"
#include "graphics/charts/model/TK_KDChartSerie.h"
#include "graphics/charts/model/TK_KDSingleCharts.h"
#include "graphics/charts/timelines/TK_KDTimeLineAxis.h"
#include "graphics/charts/timelines/TK_KDTimeLineChart.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/primitives/TK_AngleParam.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_UserPolyLine.h"
#include "projects/SV_GraphicPics.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/graphics/charts/element/KDChartElement_fixture.h"
#include "tests/projects/TempTabs_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace TK_DrawKDChart_Pictures_test {
namespace {

// Two routes lead to the checked results. CreateElementPictures runs the whole load through Frame,
// which supplies identifiers and measurements, and Recorder, which notes the builder calls and
// answers with prepared points. The later tests skip that load: they put rows straight into a
// series' Pictures table and call one of the final calculations. Both routes read the chart type,
// the axes and the series from the chart's own model, so the helpers here set up that model before
// the call under test.
class DrawKDChartPicturesTest : public KDChartElementFixture {
protected:
    void SetType(TCTO_DiagrammTyp Type) { Chart->KDChart()->SetChartType(Type); }
    TKClass_KDChartXY* XYChart() const { return Chart->KDChart()->XYChart(); }
    // An XY chart of calcium against magnesium.
    void MakeXY()
    {
        // Both formulas name the data type WAS, so series added afterwards are built from
        // measurements and not from a data sequence or the object's dynamic data.
        SetType(kdtXY);
        XYChart()->XAxis()->ChartParameter()->SetFormula(u"$WAS:CA$"_s);
        XYChart()->YAxis()->ChartParameter()->SetFormula(u"$WAS:MG$"_s);
    }
    // A user range of the axis, so that normalised values are easy to read.
    static void UserRange(TKClass_ValueAxisParams* Axis, double From, double To)
    {
        // The bounds are set together with the flag. A normalised value is then (value - From) /
        // (To - From): 5 on an axis 0 to 10 gives 0.5, and 25 on an axis 0 to 100 gives 0.25.
        Axis->SetUserRange(true);
        Axis->SetUserVon(From);
        Axis->SetUserBis(To);
    }
    std::vector<TChartBuilderCall> CallsOf(const QString& Kind) const
    {
        // The matching calls are copied in their recorded order. The result therefore stays valid
        // after Recorder.Calls is cleared, and its indexes count within the one kind.
        std::vector<TChartBuilderCall> calls;
        for (const TChartBuilderCall& call : Recorder.Calls)
            if (call.Kind == Kind)
                calls.push_back(call);
        return calls;
    }
    // Time-line series live in TimeLineDrawSeries, a collection apart from the DrawSeries used by
    // the other chart kinds. The collection creates the object from the class it is given, and the
    // returned pointer refers to the element inside it, so freeing the collection ends it.
    TKClass_KDTimeLineSerie* AddTimeLineSerie(TKDTimeLineSerieType Type)
    {
        TKClass_KDTimeLineSeries* series = Chart->KDChartParams()->TimeLineDrawSeries()->Series();
        auto* serie = ObjectAs<TKClass_KDTimeLineSerie>(series->AddClassToCollection(ClassOf<TKClass_KDTimeLineSerie>()));
        serie->SetSerieType(Type);
        return serie;
    }
};

TEST_F(DrawKDChartPicturesTest, ASingleObjectFrameLoadsEverySeriesForItsObject)
{
    Frame->FrameObject = AddObject(u"Well B7"_s);
    // Two identifiers for one object: a builder call has to receive both together, not one call
    // per identifier.
    Frame->INVIDs = {u"P1"_s, u"P2"_s};
    SetType(kdtTri);
    TKClass_KDChartTriangle* triangle = Chart->KDChart()->Triangle();
    triangle->LeftEdge()->SetFormula(u"$WAS:CA$"_s);
    triangle->UpperEdge()->SetFormula(u"$WAS:MG$"_s);
    // One edge combines two data types. The load must find WAS and LAB in the formula, and must
    // list WAS once although all three edges use it.
    triangle->RightEdge()->SetFormula(u"$WAS:NA$ + $LAB:K$"_s);
    TKClass_KDChartSerie* labelled = AddSerie(u"labelled"_s);
    labelled->DataSource()->SetDataSourceType(1);
    labelled->PointLabel()->SetDrawLabel(true);
    labelled->PointLabel()->SetTextMacro(u"$WAS:SMPNAME$"_s);
    auto* macro = ObjectAs<TKClass_LegendMacro>(
        labelled->LegendMacros()->AddClassToCollection(ClassOf<TKClass_LegendMacro>()));
    macro->SetMacro(u"Sample"_s);
    TKClass_KDChartSerie* plain = AddSerie(u"plain"_s);
    plain->DataSource()->SetDataSourceType(4);
    plain->PointLabel()->SetDrawLabel(false);
    // The macro is set although labels are off, so the empty TextMacro expected for this series
    // has to come from the DrawLabel flag and not from a missing text.
    plain->PointLabel()->SetTextMacro(u"$WAS:SMPNAME$"_s);
    // Each builder call answers with one point, which makes the record count of a series equal to
    // the number of calls that were made for it.
    Recorder.PointsPerCall = [](const TChartBuilderCall&) { return QList<QStringList>{{u"0.5"_s, u"0.4"_s}}; };
    Chart->CreateElementPictures();

    const std::vector<TChartBuilderCall> calls = CallsOf(u"triangle"_s);
    // An ASSERT leaves the test on failure, so calls[0] and calls[1] below are read only when both
    // exist.
    ASSERT_EQ(calls.size(), 2u);
    for (const TChartBuilderCall& call : calls) {
        EXPECT_EQ(call.INVIDs, (QStringList{u"P1"_s, u"P2"_s}));
        EXPECT_EQ(call.DataTypes, (QStringList{u"WAS"_s, u"LAB"_s}));
        // The builder gets the edges in the order right, upper, left, while they were set as left,
        // upper, right. Swapping them would exchange the triangle's sides without any error.
        EXPECT_EQ(call.Texts, (QStringList{u"$WAS:NA$ + $LAB:K$"_s, u"$WAS:MG$"_s, u"$WAS:CA$"_s}));
        EXPECT_EQ(call.FrameObjectID, u"AB1234000007"_s);
    }
    EXPECT_EQ(calls[0].DataSourceType, 1);
    EXPECT_EQ(calls[0].TextMacro, u"$WAS:SMPNAME$"_s);
    EXPECT_EQ(calls[1].DataSourceType, 4);
    EXPECT_TRUE(calls[1].TextMacro.isEmpty()) << "no label without DrawLabel";
    // Each series took its object ids and the measurements of the data types from the group.
    EXPECT_EQ(Frame->Calls, (QStringList{u"ids 1"_s, u"load P1|P2 WAS|LAB"_s, u"ids 4"_s, u"load P1|P2 WAS|LAB"_s}));
    // Of the two identifiers P1 and P2, the legend text carries the first.
    EXPECT_EQ(macro->LegendText, u"Sample of P1"_s);
    EXPECT_EQ(labelled->Pictures()->GetRecordCount(), 1);

    // A triangle with an undefined edge loads nothing.
    Recorder.Calls.clear();
    // Two blanks instead of an empty text: a formula of white space counts as undefined too. The
    // other two edges keep their formulas, so a single undefined edge is enough to stop the load.
    triangle->UpperEdge()->SetFormula(u"  "_s);
    Chart->CreateElementPictures();
    EXPECT_TRUE(Recorder.Calls.empty());
    EXPECT_FALSE(Chart->HasPictures());
    EXPECT_EQ(macro->LegendText, QString()) << "cleared with the pictures";
}

TEST_F(DrawKDChartPicturesTest, AMultiObjectFrameLoadsTheObjectsOfEachSource)
{
    TKRecordingInteraction interaction;
    // The guard is declared after the interaction it refers to. Locals are destroyed in reverse
    // order, so the guard ends while the interaction still exists.
    const TKInteractionGuard guard(interaction);
    // Three objects with one, two and one identifiers. The pair in the middle shows that an
    // object's identifiers stay together in one call.
    MakeMultiFrame({{u"A1"_s}, {u"B1"_s, u"B2"_s}, {u"C1"_s}});
    MakeXY();
    // Index 0 takes the points of all three objects, 2 those of the second object, and 5 lies past
    // the end and must load nothing.
    const quint16 indexes[] = {0, 2, 5};
    for (const quint16 index : indexes)
        AddSerie(u"object "_s + QString::number(index))->DataSource()->SetMFrameObjIndex(index);
    // One point per call, at the object's number.
    Recorder.PointsPerCall = [](const TChartBuilderCall& Call) {
        // The first letter of the first identifier becomes the x value: 'B' is 66 - 65 + 1 = 2.
        // The list must not be empty here, because value(0) would then give an empty string that
        // has no character at position 0.
        return QList<QStringList>{{QString::number(Call.INVIDs.value(0).at(0).unicode() - u'A' + 1), u"1"_s}};
    };
    Chart->CreateElementPictures();

    const TKClass_KDChartSeries* series = Chart->KDChartParams()->DrawSeries()->Series();
    // The picture table collects across objects: the first series gets a point from A1, from the
    // pair B1 and B2, and from C1, which makes 3. The second gets the one point of object 2, the
    // third stays empty.
    EXPECT_EQ(series->Item(0)->Pictures()->GetRecordCount(), 3);
    EXPECT_EQ(series->Item(1)->Pictures()->GetRecordCount(), 1);
    EXPECT_EQ(series->Item(2)->Pictures()->GetRecordCount(), 0);
    const std::vector<TChartBuilderCall> calls = CallsOf(u"xy"_s);
    // 3 + 1 + 0 calls for the three series.
    ASSERT_EQ(calls.size(), 4u);
    // Object by object: the first series for object 1, both for object 2, the first for 3.
    EXPECT_EQ(calls[0].INVIDs, QStringList{u"A1"_s});
    EXPECT_EQ(calls[1].INVIDs, (QStringList{u"B1"_s, u"B2"_s}));
    EXPECT_EQ(calls[2].INVIDs, (QStringList{u"B1"_s, u"B2"_s}));
    EXPECT_EQ(calls[2].FrameObjectID, u"M2"_s);
    EXPECT_EQ(calls[3].INVIDs, QStringList{u"C1"_s});
    // One step per object in the action window "Recalculation", each named by its object.
    EXPECT_EQ(interaction.Captions, QStringList{MessageText(1494)});
    EXPECT_EQ(interaction.Steps, 3);
    // A text is written per loaded series but a step counted per object. Object 2 is loaded for
    // two series, so it appears twice here while the step count stays at 3.
    EXPECT_EQ(interaction.Texts,
              (QStringList{u"Object 1"_s, u"Object 2"_s, u"Object 2"_s, u"Object 3"_s}));
    EXPECT_EQ(interaction.UsageCnt, 0) << "the window is closed";
}

TEST_F(DrawKDChartPicturesTest, CancellingKeepsWhatWasLoadedAndStillCalculates)
{
    TKRecordingInteraction interaction;
    // The cancel takes effect at the first step, so the work for the first object is done and the
    // objects B1 and C1 are left out.
    interaction.CancelAtStep = 1;
    const TKInteractionGuard guard(interaction);
    MakeMultiFrame({{u"A1"_s}, {u"B1"_s}, {u"C1"_s}});
    MakeXY();
    // Fixed ranges make the expected result independent of how an automatic range would be chosen
    // from the single loaded point.
    UserRange(XYChart()->XAxis()->AxisParams(), 0, 10);
    UserRange(XYChart()->YAxis()->AxisParams(), 0, 100);
    TKClass_KDChartSerie* serie = AddSerie(u"all"_s);
    Recorder.PointsPerCall = [](const TChartBuilderCall&) { return QList<QStringList>{{u"5"_s, u"25"_s}}; };
    Chart->CreateElementPictures();
    // Without the cancel the frame has three objects to offer; one call shows that loading stopped
    // after the first.
    EXPECT_EQ(Recorder.Calls.size(), 1u);
    // The point of the first object, normalised to the axes.
    EXPECT_EQ(XY(*serie->Pictures()).toStdString(), "0.500000|0.250000");
    // The action window has to be closed on the cancelled path as well, otherwise its usage count
    // would stay above zero.
    EXPECT_EQ(interaction.UsageCnt, 0);
}

TEST_F(DrawKDChartPicturesTest, WithoutFrameObjectTheDatabaseViewIsLoaded)
{
    // The frame has identifiers but no FrameObject, which is the state in which the database view
    // is used.
    Frame->INVIDs = {u"P9"_s};
    MakeXY();
    AddSerie(u"view"_s);
    Chart->CreateElementPictures();
    ASSERT_EQ(Recorder.Calls.size(), 1u);
    EXPECT_EQ(Recorder.Calls[0].INVIDs, QStringList{u"P9"_s});
    // Without a database nothing is loaded at all.
    Recorder.Calls.clear();
    // Identifiers and formulas are still set from the first part, so the missing database alone is
    // what stops the load. Recorder.Calls adds up over several loads and therefore had to be
    // cleared first.
    Frame->Database = nullptr;
    Chart->CreateElementPictures();
    EXPECT_TRUE(Recorder.Calls.empty());
}

TEST_F(DrawKDChartPicturesTest, AFailingQueryIsRecordedAndTheOtherSeriesLoad)
{
    Frame->FrameObject = AddObject(u"Well B7"_s);
    Frame->INVIDs = {u"P1"_s};
    TKOwned<TKClass_KQSingleQuery> query = TK_Kolvex::CreateRoot<TKClass_KQSingleQuery>();
    // The frame gets a plain pointer and the test keeps the ownership, so the query has to live
    // through both loads below.
    Frame->SourceQuery = query.get();
    Frame->QueryError = true;
    MakeXY();
    TKClass_KDChartSerie* fromQuery = AddSerie(u"query"_s);
    fromQuery->DataSource()->SetDataSourceType(TKClass_KDChartDataSource::QueryDataSource);
    // Q1 is the name that leads to the failing query, while Q2 below leads to none. The two cases
    // must end differently: a failed query still reaches the builder, an unknown one does not.
    fromQuery->DataSource()->SetQueryName(u"Q1"_s);
    TKClass_KDChartSerie* unknownQuery = AddSerie(u"unknown query"_s);
    unknownQuery->DataSource()->SetDataSourceType(TKClass_KDChartDataSource::QueryDataSource);
    unknownQuery->DataSource()->SetQueryName(u"Q2"_s);
    // This series comes last on purpose: it shows that the failures of the two before it do not
    // end the loop over the series.
    AddSerie(u"measurements"_s)->DataSource()->SetDataSourceType(1);
    Chart->CreateElementPictures();
    // The error is caught during the load and kept on the document's exception stack; it does not
    // leave CreateElementPictures. The joined stack is printed when the text is missing.
    EXPECT_TRUE(Document->ExceptionStack.contains(u"The query could not be run."_s)) << Document->ExceptionStack.join(u'|').toStdString();
    // The failed query's series is built without a result; the series of an unknown query not
    // at all; the measurement series as always.
    const std::vector<TChartBuilderCall> calls = CallsOf(u"xy"_s);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].DataSourceType, 0);
    EXPECT_FALSE(calls[0].HasQueryResult);
    EXPECT_EQ(calls[1].DataSourceType, 1);
    // With the query working, its result reaches the builder.
    Recorder.Calls.clear();
    Frame->QueryError = false;
    // The table is empty but present. HasQueryResult must be true for it, since having a result
    // does not depend on having rows.
    TKOwned<TKClass_Table> result = TK_Kolvex::CreateRoot<TKClass_Table>();
    Frame->QueryResult = result.get();
    Chart->CreateElementPictures();
    ASSERT_FALSE(CallsOf(u"xy"_s).empty());
    EXPECT_TRUE(CallsOf(u"xy"_s)[0].HasQueryResult);
}

TEST_F(DrawKDChartPicturesTest, TheBuilderOfEachKind)
{
    Frame->FrameObject = AddObject(u"Well B7"_s);
    Frame->INVIDs = {u"P1"_s};
    TKClass_KDChart* chart = Chart->KDChart();
    // One row per chart kind: Setup fills what that kind needs, and the other members are what the
    // recorder must have noted for the single builder call. What Texts holds, and in which order,
    // differs by kind, from the plain formulas of a circle to the fixed word of a Piper diagram.
    struct TCase {
        const char* Name;
        TCTO_DiagrammTyp Type;
        std::function<void()> Setup;
        QString Kind;
        QStringList Texts;
        // A series whose source type is left as created is recorded as 8. The pie chart brings 5
        // from its own data source instead of the series', and the grain-size chart is recorded as
        // 9.
        quint8 DataSourceType;
    };
    const std::vector<TCase> cases = {
        {"Piper", kdtPiper, [] {}, u"piper"_s, {u"params"_s}, 8},
        {"Durov", kdtDurov, [] {}, u"durov"_s, {u"params"_s}, 8},
        {"formation diagram", kdtGeneseBbg, [] {}, u"genese"_s, {u"params"_s}, 8},
        {"Schoeller", kdtSchoeller,
         [&] {
             TKClass_KDChartSchoeller* schoeller = chart->SchoellerChart();
             schoeller->SchoellerChartParams()->AddParam()->SetFormula(u"$WAS:CA$"_s);
             schoeller->SchoellerChartParams()->AddParam()->SetFormula(u"$WAS:MG$"_s);
             // Starting off the axis is passed on too: the recorder shows it as "off axis" after
             // the two parameter formulas.
             schoeller->SetStartOnAxis(false);
         },
         u"schoeller"_s, {u"$WAS:CA$"_s, u"$WAS:MG$"_s, u"off axis"_s}, 8},
        {"circle", kdtCircle,
         [&] {
             chart->CircleChart()->KDChartAxisCircle()->ChartParameter()->SetFormula(u"$WAS:CA$"_s);
             chart->CircleChart()->AngleParam()->SetFormula(u"$WAS:DIR$"_s);
         },
         u"circle"_s, {u"$WAS:CA$"_s, u"$WAS:DIR$"_s, QString()}, 8},
        {"pie chart", kdtSingleCharts,
         [&] { chart->SingleCharts()->KDChartDataSource()->SetDataSourceType(5); }, u"single"_s,
         {u"params"_s}, 5},
        {"grain size", kdtGrain, [] {}, u"grain"_s, {u"sum"_s}, 9},
        {"XY over dynamic data", kdtXY,
         [&] {
             // This case has to stay the last of the table. The check after the loop reads the
             // data types of the last recorded call and expects none, which holds for formulas of
             // dynamic data but not for a chart over measurements.
             XYChart()->XAxis()->ChartParameter()->SetFormula(u"$>DYM:CPT01.QC$"_s);
             XYChart()->YAxis()->ChartParameter()->SetFormula(u"$>DYM:CPT01.FS$"_s);
         },
         u"xy"_s, {u"$>DYM:CPT01.QC$"_s, u"$>DYM:CPT01.FS$"_s, QString(), QString(), QString(), u"dym"_s, QString()}, 8},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one chart and one recorder. Without clearing the calls and freeing the
        // series, the second case would already see the series and calls of the first, and the
        // count of one would fail.
        Recorder.Calls.clear();
        Chart->KDChartParams()->DrawSeries()->Series()->FreeAll();
        AddSerie(u"one"_s);
        SetType(c.Type);
        // Setup runs after the type is set and before the load, and changes the part of the chart
        // model that belongs to this kind.
        c.Setup();
        Chart->CreateElementPictures();
        ASSERT_EQ(Recorder.Calls.size(), 1u);
        EXPECT_EQ(Recorder.Calls[0].Kind, c.Kind);
        EXPECT_EQ(Recorder.Calls[0].Texts, c.Texts);
        EXPECT_EQ(Recorder.Calls[0].DataSourceType, c.DataSourceType);
    }
    // A chart based on the object's own data needs no data types.
    EXPECT_TRUE(Recorder.Calls[0].DataTypes.isEmpty());
}

TEST_F(DrawKDChartPicturesTest, AnXYChartOfDataSequencesNeedsNoMeasurements)
{
    TKClass_LoadedKolvexObject* object = AddObject(u"Sounding"_s);
    Frame->FrameObject = object;
    SetType(kdtXY);
    XYChart()->XAxis()->ChartParameter()->SetFormula(u"$>DS:Cone$"_s);
    // The arithmetic around the macro is deliberate: the name of the sequence has to be taken out
    // of the formula, so that "Friction" and not "Friction * 2" is looked up.
    XYChart()->YAxis()->ChartParameter()->SetFormula(u"$>DS:Friction$ * 2"_s);
    AddSerie(u"sequences"_s);
    Chart->CreateElementPictures();
    ASSERT_EQ(Recorder.Calls.size(), 1u);
    EXPECT_TRUE(Recorder.Calls[0].DataTypes.isEmpty());
    EXPECT_EQ(Recorder.Calls[0].Texts.last(), u"ds Cone,Friction"_s);
    // The entries of Frame->Calls begin with the kind of request, such as "ids" or "load". Only
    // loading measurements is ruled out here; a request for identifiers may still occur.
    for (const QString& call : Frame->Calls)
        EXPECT_FALSE(call.startsWith(u"load")) << call.toStdString();
}

TEST_F(DrawKDChartPicturesTest, TimeLineSeriesLoadTheirObjectOfTheList)
{
    Frame->FrameObject = AddObject(u"Well B7"_s);
    Frame->INVIDs = {u"P1"_s, u"P2"_s};
    SetType(kdtTimeLine);
    TKClass_KDTimeLineSerie* second = AddTimeLineSerie(kdtlsData);
    second->DataSource()->SetDataSourceType(1);
    // The index counts from 1: with P1 and P2 in the list, 2 means P2, and the 3 of the next
    // series lies past the end.
    second->DataSource()->SetINVObjIndex(2);
    second->DataSource()->SetFormula(u"$GWS:LEVEL$"_s);
    TKClass_KDTimeLineSerie* missing = AddTimeLineSerie(kdtlsData);
    missing->DataSource()->SetDataSourceType(1);
    missing->DataSource()->SetINVObjIndex(3);
    missing->DataSource()->SetFormula(u"$GWS:TEMP$"_s);
    // A fixed line has no data of its own to load, so it adds no builder call. Of the three series
    // just the first one reaches the builder.
    AddTimeLineSerie(kdtlsFixedLine)->FixedLine()->SetShowLine(true);
    // The two points lie ten days apart, 45717 and 45727. Once normalised, the first is at 0 on
    // the time axis.
    Recorder.PointsPerCall = [](const TChartBuilderCall&) {
        return QList<QStringList>{{u"45717.00000000"_s, u"4.00000000"_s}, {u"45727.00000000"_s, u"6.00000000"_s}};
    };
    Chart->CreateElementPictures();
    const std::vector<TChartBuilderCall> calls = CallsOf(u"timeline"_s);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].INVIDs, QStringList{u"P2"_s});
    EXPECT_EQ(calls[0].Texts, QStringList{u"$GWS:LEVEL$"_s});
    EXPECT_TRUE(Frame->Calls.contains(u"load P2 GWS"_s)) << Frame->Calls.join(u'|').toStdString();
    // The points are normalised to the time axis from its first to its last time stamp.
    EXPECT_EQ(XY(*second->Pictures()).left(8).toStdString(), "0.000000");
    EXPECT_FALSE(missing->HasPictures());
}

// ---- Final calculations on prepared points ----

TEST_F(DrawKDChartPicturesTest, XYPointsNormalisedToTheAxes)
{
    MakeXY();
    TKClass_ValueAxisParams* x = XYChart()->XAxis()->AxisParams();
    TKClass_ValueAxisParams* y = XYChart()->YAxis()->AxisParams();
    // The user range places the points but does not become the overall range. The x values 5 and
    // 10 are divided by 10 to give 0.5 and 1.0, while GesamtMin and GesamtMax keep the raw 5 and
    // 10.
    UserRange(x, 0, 10);
    UserRange(y, 0, 100);
    TKClass_KDChartSerie* serie = AddSerie(u"points"_s);
    SetPoints(*serie->Pictures(), {{u"5"_s, u"50"_s}, {u"10"_s, u"25"_s}});
    // A series without points must pass through the calculation without an error and without
    // pulling the overall range towards zero.
    AddSerie(u"empty"_s);
    Chart->FinalChartCalculation(x, y);
    EXPECT_EQ(XY(*serie->Pictures()).toStdString(), "0.500000|0.500000, 1.000000|0.250000");
    EXPECT_EQ(serie->FullStatisticResults.NSerieMinX, 0);
    EXPECT_EQ(serie->FullStatisticResults.NSerieMaxX, 1);
    // The overall range follows the points.
    EXPECT_EQ(x->GesamtMin, 5);
    EXPECT_EQ(x->GesamtMax, 10);
}

TEST_F(DrawKDChartPicturesTest, CategoriesFromTheSeriesWithTheMostPoints)
{
    MakeXY();
    XYChart()->XAxis()->ChartParameter()->SetRecordsBuildXCategories(true);
    // The label of a category stands in the eighth column, so five empty cells separate it from y.
    // The x value is "0" in every row because the calculation replaces it by the number of the
    // category.
    const auto points = [](const QString& Prefix, int Count) {
        QList<QStringList> rows;
        for (int i = 1; i <= Count; ++i)
            rows << QStringList{u"0"_s, QString::number(i), {}, {}, {}, {}, {}, Prefix + QString::number(i)};
        return rows;
    };
    // Four, six and six points: the longest series gives the labels, and in a tie the earlier one
    // wins. That makes it "b", neither the first series nor the last.
    SetPoints(*AddSerie(u"a"_s)->Pictures(), points(u"a"_s, 4));
    SetPoints(*AddSerie(u"b"_s)->Pictures(), points(u"b"_s, 6));
    SetPoints(*AddSerie(u"c"_s)->Pictures(), points(u"c"_s, 6));
    TKClass_ValueAxisParams* x = XYChart()->XAxis()->AxisParams();
    Chart->FinalChartCalculation(x, XYChart()->YAxis()->AxisParams());
    // Six categories between two empty ends, labelled by the second series.
    ASSERT_EQ(x->CategorieLabels.Count(), 8);
    EXPECT_EQ(x->CategorieLabels.At(0).LabelCaption, QString());
    EXPECT_EQ(x->CategorieLabels.At(1).LabelCaption, u"b1"_s);
    EXPECT_EQ(x->CategorieLabels.At(6).LabelCaption, u"b6"_s);
    EXPECT_EQ(x->CategorieLabels.At(7).LabelCaption, QString());
    // Label positions are normalised like the points, so the empty label behind the last category
    // sits at the very end of the axis.
    EXPECT_EQ(x->CategorieLabels.At(7).LabelPosition, 1);
    // The records are the categories 1 to 6 of a 0 .. 7 axis.
    const TKClass_Table* first = Chart->KDChartParams()->DrawSeries()->Series()->Item(0)->Pictures();
    // The first record is category 1 of 7 steps, so 1/7 = 0.142857; the fourth gives 4/7 =
    // 0.571429. The tolerance allows for values kept as text with six decimals.
    EXPECT_NEAR(first->GetRecord(0)->GetValueReal(0), 1.0 / 7, 1e-6);
    EXPECT_NEAR(first->GetRecord(3)->GetValueReal(0), 4.0 / 7, 1e-6);
}

TEST_F(DrawKDChartPicturesTest, SchoellerColumnsNormalisedPerParameter)
{
    SetType(kdtSchoeller);
    TKClass_KDChartSchoeller* schoeller = Chart->KDChart()->SchoellerChart();
    schoeller->SchoellerChartParams()->AddParam()->SetFormula(u"$WAS:CA$"_s);
    schoeller->SchoellerChartParams()->AddParam()->SetFormula(u"$WAS:MG$"_s);
    UserRange(schoeller->ValueAxisParamsX(), 0, 4);
    // The expected y values are linear shares of the range. A logarithmic scale would give other
    // numbers and could not start at 0.
    schoeller->ValueAxisParamsY()->SetLogScale(false);
    UserRange(schoeller->ValueAxisParamsY(), 0, 10);
    TKClass_KDChartSerie* serie = AddSerie(u"sample"_s);
    // One record holds a whole sample as pairs of x and y, one pair per parameter: (1, 5) and (2,
    // 2.5). With x over 4 and y over 10 they become (0.25, 0.5) and (0.5, 0.25), written back into
    // the same cells.
    SetPoints(*serie->Pictures(), {{u"1"_s, u"5"_s, u"2"_s, u"2.5"_s}});
    Chart->FinalChartCalculation(schoeller->ValueAxisParamsX(), schoeller->ValueAxisParamsY());
    const TKClass_Record* record = serie->Pictures()->GetRecord(0);
    EXPECT_EQ(record->GetValue(0), u"0.250000"_s);
    EXPECT_EQ(record->GetValue(1), u"0.500000"_s);
    EXPECT_EQ(record->GetValue(2), u"0.500000"_s);
    EXPECT_EQ(record->GetValue(3), u"0.250000"_s);
}

TEST_F(DrawKDChartPicturesTest, CirclePointsInsideTheUnitCircle)
{
    SetType(kdtCircle);
    TKClass_KDChartCircle* circle = Chart->KDChart()->CircleChart();
    TKClass_ValueAxisParams* radius = circle->KDChartAxisCircle()->AxisParams();
    UserRange(radius, 0, 10);
    TKClass_KDChartSerie* serie = AddSerie(u"directions"_s);
    // The rows hold value and angle in degrees. The calculation overwrites both with x and y
    // inside the unit circle, so the value itself can be read back only as a distance from the
    // centre.
    SetPoints(*serie->Pictures(), {{u"5"_s, u"90"_s}, {u"10"_s, u"180"_s}});
    Chart->FinalCircleCalculation(radius, circle->AngleParam());
    // Using the distance keeps the check free of where the angle starts and which way it turns: 5
    // of 10 must lie at 0.5 and 10 of 10 at 1, whatever the direction.
    const auto distance = [&](qsizetype Index) {
        const TKClass_Record* record = serie->Pictures()->GetRecord(Index);
        return std::hypot(record->GetValueReal(0), record->GetValueReal(1));
    };
    EXPECT_NEAR(distance(0), 0.5, 1e-5);
    EXPECT_NEAR(distance(1), 1.0, 1e-5);
    // The overall range keeps the raw value 10, not the normalised radius 1.
    EXPECT_EQ(radius->GesamtMax, 10);
}

TEST_F(DrawKDChartPicturesTest, AFixedLineWidensItsAxis)
{
    SetType(kdtTimeLine);
    TKClass_KDTimeLineSerie* data = AddTimeLineSerie(kdtlsData);
    SetPoints(*data->Pictures(), {{u"45717.00000000"_s, u"10.00000000"_s}, {u"45727.00000000"_s, u"20.00000000"_s}});
    TKClass_KDTimeLineSerie* fixed = AddTimeLineSerie(kdtlsFixedLine);
    fixed->FixedLine()->SetShowLine(true);
    // The value lies far above the data's highest value of 20, so a left axis that ignored the
    // line would end well below 150.
    fixed->FixedLine()->SetFixedValue(150);
    TKClass_KDTimeLineSeries* series = Chart->KDChartParams()->TimeLineDrawSeries()->Series();
    // The rows were put in directly, so the time stamps of the series' first and last point have
    // to be set by hand as well; the time axis is derived from them.
    series->MinTimeStamp = 45717;
    series->MaxTimeStamp = 45727;
    Chart->FinalTimeLineCalculation();
    const TKClass_ValueAxisParams* left = Chart->KDChart()->TimeLineChart()->LeftYAxis()->AxisParams();
    // The bounds are inequalities because the axis may be rounded outwards beyond the data and the
    // line.
    EXPECT_GE(left->GesamtMax, 150);
    EXPECT_LE(left->GesamtMin, 10);
    // Time and value of the data normalised: the first point at the start of the time axis,
    // the values below the fixed line.
    const TKClass_Record* point = data->Pictures()->GetRecord(1);
    EXPECT_EQ(data->Pictures()->GetRecord(0)->GetValueReal(0), 0);
    EXPECT_EQ(point->GetValueReal(0), 1);
    EXPECT_GT(point->GetValueReal(1), 0);
    // On an axis from 0 to 150 the value 20 lies at about 0.13. Without the fixed line it would be
    // the top of the data and lie near 1.
    EXPECT_LT(point->GetValueReal(1), 0.2);
}

TEST_F(DrawKDChartPicturesTest, ATimeLineWithoutTimeRangeIsNotNormalised)
{
    SetType(kdtTimeLine);
    TKClass_KDTimeAxisRange* range = Chart->KDChart()->TimeLineChart()->TimeAxis()->AxisRange();
    // With both ends relative, neither end gives a fixed date to count from, so no time range
    // results, although the series' own time stamps are set below.
    range->SetStartType(tiaxt_relativ);
    range->SetEndType(tiaxt_relativ);
    TKClass_KDTimeLineSerie* data = AddTimeLineSerie(kdtlsData);
    SetPoints(*data->Pictures(), {{u"45717.00000000"_s, u"10.00000000"_s}});
    TKClass_KDTimeLineSeries* series = Chart->KDChartParams()->TimeLineDrawSeries()->Series();
    series->MinTimeStamp = 45717;
    series->MaxTimeStamp = 45727;
    Chart->FinalTimeLineCalculation();
    // The texts must be unchanged down to their eight decimals. Normalised values would have six.
    EXPECT_EQ(XY(*data->Pictures()).toStdString(), "45717.00000000|10.00000000");
}

// ---- The design's data sequence and legend ----

TEST_F(DrawKDChartPicturesTest, TheDesignAreasComputeTheObjectsDataSequence)
{
    TKOwned<TKClass_KolvexObject> object = newSplitObject();
    SetType(kdtXY);
    XYChart()->XAxis()->ChartParameter()->SetFormula(u"$>DS:Cone$"_s);
    XYChart()->YAxis()->ChartParameter()->SetFormula(u"$>DS:Friction$"_s);
    // The element's name becomes the name of the computed table; it is looked up as "Zones"
    // further down.
    Chart->Basic()->SetElementName(u"Zones"_s);
    // No series yet: nothing is computed.
    EXPECT_FALSE(Chart->CalculateDataSequence(object.get()));
    TKClass_KDChartSerie* serie = AddSerie(u"sequences"_s);
    // Points (normalised x, y) with their depth and the values as read.
    SetPoints(*serie->Pictures(), {{u"0.2"_s, u"0.2"_s, {}, u"3"_s, u"4"_s, u"1"_s},
                                   {u"0.8"_s, u"0.8"_s, {}, u"1"_s, u"12"_s, u"2"_s}});
    EXPECT_FALSE(Chart->CalculateDataSequence(object.get())) << "a design without areas computes nothing";
    TKClass_UserPolyLine* area = Chart->KDChartParams()->ChartDesign()->UserPolyLines()->AddPolyLine();
    // The corners are in the same normalised coordinates as the points. The square from 0 to 0.5
    // holds the point (0.2, 0.2) and leaves out (0.8, 0.8).
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, std::pair{0.5, 0.0}, std::pair{0.5, 0.5}, std::pair{0.0, 0.5}})
        area->PolyPoints()->AddPoint(0, 0, x, y, false);
    // $XVALUE$ is the x value as read, not the normalised one: for the point inside the area that
    // is 4, so the result is 8 and not 0.4.
    area->SetFormula(u"Zone = $XVALUE$ * 2"_s);
    ASSERT_TRUE(Chart->CalculateDataSequence(object.get()));
    const TKClass_Table* sequence = object->DATASEQ_FindTableByName(u"Zones"_s);
    ASSERT_NE(sequence, nullptr);
    ASSERT_EQ(sequence->GetRecordCount(), 2);
    // Sorted by depth: the point outside the area has no value.
    EXPECT_EQ(sequence->GetRecord(0)->GetValueReal(3), 1);
    // The point outside still gets its record with its depth. Its x value is 12, so a 24 here
    // would mean that the area was ignored.
    EXPECT_TRUE(sequence->GetRecord(0)->GetValue(4).isEmpty());
    EXPECT_EQ(sequence->GetRecord(1)->GetValueReal(3), 3);
    EXPECT_EQ(sequence->GetRecord(1)->GetValueReal(4), 8);
    // Not a data-sequence chart: nothing.
    XYChart()->YAxis()->ChartParameter()->SetFormula(u"$WAS:MG$"_s);
    // One axis with a measurement formula is enough to refuse the calculation, even though the
    // series, its points and the area are still there.
    EXPECT_FALSE(Chart->CalculateDataSequence(object.get()));
}

TEST_F(DrawKDChartPicturesTest, TheDesignAreasColourADataSequenceSeries)
{
    SetType(kdtXY);
    XYChart()->XAxis()->ChartParameter()->SetFormula(u"$>DS:Cone$"_s);
    XYChart()->YAxis()->ChartParameter()->SetFormula(u"$>DS:Friction$"_s);
    TKClass_UserPolyLine* area = Chart->KDChartParams()->ChartDesign()->UserPolyLines()->AddPolyLine();
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, std::pair{0.5, 0.0}, std::pair{0.5, 0.5}, std::pair{0.0, 0.5}})
        area->PolyPoints()->AddPoint(0, 0, x, y, false);
    area->SignOutLine()->SetSolidSingleColor(0x0000FF);
    // The depths stand in the fourth column, and the rows are in the order 3, 1, opposite to the
    // pictures below. Pairing by position instead of by depth would colour the wrong picture.
    SetPoints(*AddSerie(u"sequences"_s)->Pictures(),
              {{u"0.2"_s, u"0.2"_s, {}, u"3"_s}, {u"0.8"_s, u"0.8"_s, {}, u"1"_s}});
    // The pictures of a data-sequence element's series at the depths 1 and 3.
    TKOwned<TKClass_DataSeqSerie> dataSeqSerie = TK_Kolvex::CreateRoot<TKClass_DataSeqSerie>();
    TDataSequenceObjectData* data = dataSeqSerie->SeriesData()->AddObjectData(u"AB1234000007"_s, 0);
    data->SONPics.Insert(TSVO_DataSeqPic::Create(0, 1, 5, true, QString(), 0));
    data->SONPics.Insert(TSVO_DataSeqPic::Create(1, 3, 6, true, QString(), 0));
    // The colours are read anew on each call and written in hexadecimal without leading zeros, so
    // 0x0000FF appears as "ff" and an untouched picture as "ffffff".
    const auto colours = [&] {
        QStringList result;
        for (const TSVO_DataSeqPic& pic : data->SONPics)
            result << QString::number(pic.PicColor, 16);
        return result.join(u',');
    };
    // A series number past the chart's series colours nothing.
    Chart->CalculateLegend(1, dataSeqSerie.get());
    // The chart has one series, so 1 is already past the end. This call comes before the valid one
    // because the pictures are still untouched then, and a wrong colouring would show.
    EXPECT_EQ(colours(), u"ffffff,ffffff"_s);
    Chart->CalculateLegend(0, dataSeqSerie.get());
    EXPECT_EQ(colours(), u"ffffff,ff"_s) << "the point at depth 3 lies in the area";
}

} // namespace
} // namespace TK_DrawKDChart_Pictures_test
