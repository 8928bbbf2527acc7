// The frames of the time-line classes, shown for their nodes of a time-line chart's series as a
// user selects them in the property tree and driven as a user would: the property each control
// writes with its change code, the enabling rules and the tree children that follow a change.
#include "graphics/charts/frames/FRM_KDMesFrequency.h"
#include "graphics/charts/frames/FRM_KDTimeLineAggregation.h"
#include "graphics/charts/frames/FRM_KDTimeLineAxis.h"
#include "graphics/charts/frames/FRM_KDTimeLineCalculation.h"
#include "graphics/charts/frames/FRM_KDTimeLineDataSource.h"
#include "graphics/charts/frames/FRM_KDTimeLineFixedLine.h"
#include "graphics/charts/frames/FRM_KDTimeLineGraphic.h"
#include "graphics/charts/frames/FRM_KDTimeLineRegression.h"
#include "graphics/charts/frames/FRM_KDTimeLineSerie.h"
#include "graphics/charts/frames/FRM_KDTimeLineSpecial.h"
#include "graphics/charts/frames/FRM_KDTimeLineStackGraphic.h"
#include "graphics/charts/frames/FRM_KDTimeLineYAxis.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "graphics/charts/TK_KDChartPointLabel.h"
#include "graphics/charts/regression/TK_KDTimeLineRegression.h"
#include "graphics/charts/regression/TK_RegressionWarnings.h"
#include "graphics/charts/timelines/TK_KDTimeLineAxis.h"
#include "graphics/charts/timelines/TK_KDTimeLineChart.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "graphics/charts/timelines/TK_KDTimeLineSpecial.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/window/frames/FRM_BasicLineHorz.h"
#include "tests/graphics/charts/frames/TimeLineFrames_fixture.h"
#include "tests/graphics/window/frames/FrameRegistration_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "tests/graphics/charts/regression/RegressionLogFolder_fixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TKFRM_Collection.h"
#include "ui/frames/TKFRM_HintEigenschaften.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace TimeLineFrames_test {
namespace {

using TimeLineFramesTest = TimeLineFramesFixture;

TEST_F(TimeLineFramesTest, FramesAreRegisteredForTheirClasses)
{
    using namespace FrameRegistrationFixture;
    // Not each class has a frame of its own: both collections are expected at the general
    // collection frame, and the chart itself at the hint frame.
    ExpectFramesRegistered({{"TKClass_KDMesFrequency", FrameClassOf<TKFRM_KDMesFrequency>()},
                            {"TKClass_KDTimeLineSerie", FrameClassOf<TKFRM_KDTimeLineSerie>()},
                            {"TKClass_KDTimeLineDataSource", FrameClassOf<TKFRM_KDTimeLineDataSource>()},
                            {"TKClass_KDTimeLineCalculation", FrameClassOf<TKFRM_KDTimeLineCalculation>()},
                            {"TKClass_KDTimeLineGraphic", FrameClassOf<TKFRM_KDTimeLineGraphic>()},
                            {"TKClass_KDTimeLineStackGraphic", FrameClassOf<TKFRM_KDTimeLineStackGraphic>()},
                            {"TKClass_KDTimeLineFixedLine", FrameClassOf<TKFRM_KDTimeLineFixedLine>()},
                            {"TKClass_KDTimeLineAggregation", FrameClassOf<TKFRM_KDTimeLineAggregation>()},
                            {"TKClass_KDTimeLineSpecial", FrameClassOf<TKFRM_KDTimeLineSpecial>()},
                            {"TKClass_KDTimeLineRegression", FrameClassOf<TKFRM_KDTimeLineRegression>()},
                            {"TKClass_KDTimeLineAxis", FrameClassOf<TKFRM_KDTimeLineAxis>()},
                            {"TKClass_KDTimeLineYAxis", FrameClassOf<TKFRM_KDTimeLineYAxis>()},
                            {"TKClass_KDTimeLineSeries", FrameClassOf<TKFRM_Collection>()},
                            {"TKClass_KDTimeLineSpecials", FrameClassOf<TKFRM_Collection>()},
                            {"TKClass_KDTimeLineChart", FrameClassOf<TKFRM_HintEigenschaften>()}},
                           {FrameClassOf<TKFRM_KDMesFrequency>(), FrameClassOf<TKFRM_KDTimeLineYAxis>()});
}

// ---- Measurement frequency ----

TEST_F(TimeLineFramesTest, FrequencyFrameWritesEachControl)
{
    TKClass_KDTimeLineDataSource* source = AddSerie(kdtlsData)->DataSource();
    TKClass_KDMesFrequency* frequency = source->MesFrequency();
    auto* frame = Show<TKFRM_KDMesFrequency>(frequency);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->CBCheckFrequency->text(), u"Take frequency into account"_s);
    // The rows work on one object and build on each other. ">=" is clicked before ">", so the
    // second click has to turn StartGreaterEqual back to false; the stop pair runs the other way
    // round and ends at "<=". The stop value also covers the upper limit: 70000 is typed and 65000
    // is stored.
    ExpectEdits({
        {"switch", [&] { Click(frame->CBCheckFrequency); }, [&] { return frequency->CheckMesFrequency(); }, 203},
        {">=", [&] { Click(frame->RBStartGreaterEqual); }, [&] { return frequency->StartGreaterEqual(); }, 203},
        {">", [&] { Click(frame->RBStartGreater); }, [&] { return !frequency->StartGreaterEqual(); }, 203},
        {"start", [&] { TypeInto(frame->EDStartValue, u"12"_s); }, [&] { return frequency->StartValue() == 12; }, 203},
        {"start unit", [&] { Choose(frame->DRStartTime, u"Hours"_s); },
         [&] { return frequency->StartTimeType() == tiaxrt_hours; }, 203},
        {"<", [&] { Click(frame->RBStopLess); }, [&] { return !frequency->StopLessEqual(); }, 203},
        {"<=", [&] { Click(frame->RBStopLessEqual); }, [&] { return frequency->StopLessEqual(); }, 203},
        {"stop", [&] { TypeInto(frame->EDStopValue, u"70000"_s); }, [&] { return frequency->StopValue() == 65000; }, 203},
        {"stop unit", [&] { Choose(frame->DRStopTime, u"Years"_s); },
         [&] { return frequency->StopTimeType() == tiaxrt_years; }, 203},
    });
}

// The frame may disable and substitute what it shows, but the object must keep its values. The
// test therefore compares the object and the controls separately, before and after the switch is
// turned off.
TEST_F(TimeLineFramesTest, FrequencyConditionsAreGreyedOutButKeptWithoutTheSwitch)
{
    TKClass_KDMesFrequency* frequency = AddSerie(kdtlsData)->DataSource()->MesFrequency();
    // Set on the object before the frame is shown, so the frame has to load these values on
    // opening. The switch starts on, which makes the single click below turn it off.
    frequency->SetCheckMesFrequency(true);
    frequency->SetStartValue(3);
    frequency->SetStartTimeType(tiaxrt_days);
    frequency->SetStopValue(9);
    frequency->SetStopTimeType(tiaxrt_allyears);   // a unit the list cannot show
    auto* frame = Show<TKFRM_KDMesFrequency>(frequency);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->EDStartValue->isEnabled());
    // The stored unit has no entry in the list, so the list stands at Months. That is display
    // only: the object still holds tiaxrt_allyears at the end.
    EXPECT_EQ(frame->DRStopTime->currentText(), u"Months"_s);
    EXPECT_EQ(frame->LBAnd->text(), u"And"_s);

    Click(frame->CBCheckFrequency);
    EXPECT_FALSE(frequency->CheckMesFrequency());
    // Compares the complete list, so a second code posted by disabling the controls would fail
    // here.
    EXPECT_EQ(TakeCodes(), Codes{203});
    for (QWidget* control : std::initializer_list<QWidget*>{frame->RBStartGreater, frame->RBStartGreaterEqual,
                                                            frame->EDStartValue, frame->DRStartTime, frame->RBStopLess,
                                                            frame->RBStopLessEqual, frame->EDStopValue,
                                                            frame->DRStopTime, frame->LBHint})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_TRUE(frame->CBCheckFrequency->isEnabled());
    // The start and stop conditions outlive the switch: 3 days and the stop value 9 are still
    // there although their controls are disabled.
    EXPECT_EQ(frequency->StartValue(), 3u);
    EXPECT_EQ(frequency->StartTimeType(), tiaxrt_days);
    EXPECT_EQ(frequency->StopValue(), 9u);
    EXPECT_EQ(frequency->StopTimeType(), tiaxrt_allyears) << "showing a unit does not store it";
    EXPECT_EQ(frame->EDStartValue->text(), u"3"_s);
}

// ---- Series ----

TEST_F(TimeLineFramesTest, SerieNameIsStoredWithoutTrailingBlanksAndNamesTheNode)
{
    TKClass_KDTimeLineSerie* serie = AddSerie(kdtlsData, u"Level"_s);
    auto* frame = Show<TKFRM_KDTimeLineSerie>(serie);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->EDName->text(), u"Level"_s);
    // Typed with two blanks at the end, of which neither is stored; the blank inside the name
    // stays.
    TypeInto(frame->EDName, u"Well 3  "_s);
    EXPECT_EQ(serie->UserCaption(), u"Well 3"_s);
    // Looks at the last code only, so the test does not settle how many codes the typing of one
    // name posts.
    EXPECT_EQ(TakeCodes().last(), 293);
    // The node is fetched anew from the series after the edit, and must already carry the trimmed
    // name without the series being selected again.
    EXPECT_EQ(TKolvexTreeNode::FromHandle(serie->TreeNodeUI())->Text(), u"Well 3"_s);
}

// The kind decides which part of the series comes first below its node. The test clicks through
// the kinds with the series selected and reads the tree after each click.
TEST_F(TimeLineFramesTest, SerieKindRebuildsTheChildrenOfTheSerie)
{
    TKClass_KDTimeLineSerie* serie = AddSerie(kdtlsData, u"Level"_s);
    auto* frame = Show<TKFRM_KDTimeLineSerie>(serie);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->RBData->isChecked());
    EXPECT_TRUE(ChildNodes(serie).contains(serie->DataSource()->UserClassName()));

    struct TRow {
        QAbstractButton* Button;
        TKDTimeLineSerieType Type;
        TK_Kolvex* FirstChild;
    };
    // Data comes last because it is checked on opening: this way each click really changes the
    // kind. The parts are fetched here, before the first click, and used after later ones, so the
    // series must hold all four whatever its kind and must not replace them when the kind changes.
    const TRow rows[] = {{frame->RBAggregation, kdtlsAggregation, serie->Aggregation()},
                         {frame->RBFixedLine, kdtlsFixedLine, serie->FixedLine()},
                         {frame->RBRegression, kdtlsRegression, serie->Regression()},
                         {frame->RBData, kdtlsData, serie->DataSource()}};
    for (const TRow& row : rows) {
        SCOPED_TRACE(int(row.Type));
        Click(row.Button);
        EXPECT_EQ(serie->SerieType(), row.Type);
        // One click posts exactly one code, although it also rebuilds the children.
        EXPECT_EQ(TakeCodes(), Codes{203});
        const QStringList children = ChildNodes(serie);
        ASSERT_FALSE(children.isEmpty());
        // Only the first child is settled here; what follows it may differ from kind to kind.
        EXPECT_EQ(children.first(), row.FirstChild->UserClassName());
    }
}

// Covers the switch, an accepted dialog and a cancelled one in turn. The dialogs come after the
// switch because the edits are disabled until the time range is used.
TEST_F(TimeLineFramesTest, SerieTimePeriodIsEnteredInThePointInTimeDialog)
{
    TKClass_KDTimeLineSerie* serie = AddSerie(kdtlsData);
    // Stored while the range is still unused: the edit must show the time even when it is
    // disabled.
    serie->TimeRange()->SetStartAbsolute(DateTimeOf(2020, 5, 4, 8, 30));
    auto* frame = Show<TKFRM_KDTimeLineSerie>(serie);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->EDStart->isEnabled());
    EXPECT_FALSE(frame->EDEnd->isEnabled());
    // The day comes first in the text: month 5 and day 4 read 04/05/2020.
    EXPECT_EQ(frame->EDStart->text(), u"04/05/2020 08:30"_s);

    Click(frame->CBUseTimeRange);
    EXPECT_TRUE(serie->TimeRange()->UseTimeRange());
    EXPECT_EQ(TakeCodes(), Codes{203});
    EXPECT_TRUE(frame->EDStart->isEnabled());
    EXPECT_TRUE(frame->EDEnd->isEnabled());

    TModalDialogDriver driver;
    QStringList shown;
    // Queued before the click, because the click opens a modal dialog and does not return until it
    // is closed. The mask supplies the separators: "17062021" becomes 17/06/2021 and "1415"
    // becomes 14:15.
    ExpectTimeDialog(driver, "17062021", "1415", true, &shown);
    frame->EDStart->Button()->click();
    ASSERT_EQ(driver.Records().size(), 1);
    // Read when the dialog opened and before anything was typed, so this is the start stored at
    // the top of the test, split into its date and time fields.
    EXPECT_EQ(shown, (QStringList{u"04/05/2020"_s, u"08:30"_s}));
    EXPECT_DOUBLE_EQ(serie->TimeRange()->StartAbsolute(), DateTimeOf(2021, 6, 17, 14, 15));
    EXPECT_EQ(frame->EDStart->text(), u"17/06/2021 14:15"_s);
    EXPECT_EQ(TakeCodes(), Codes{203});
    // Below the edit.
    EXPECT_EQ(driver.Records()[0].Geometry.topLeft(), frame->EDStart->mapToGlobal(QPoint(0, frame->EDStart->height())));

    // Kept for comparison after the cancelled dialog. A date is typed there before Escape, so the
    // check shows that typed text is dropped and not merely that an untouched dialog changes
    // nothing. The values are compared exactly, since nothing may be written at all.
    const double end = serie->TimeRange()->EndAbsolute();
    ExpectTimeDialog(driver, "01012030", nullptr, false);
    frame->EDEnd->Button()->click();
    EXPECT_EQ(serie->TimeRange()->EndAbsolute(), end);
    EXPECT_EQ(TakeCodes(), Codes{});
}

// ---- Data source ----

TEST_F(TimeLineFramesTest, DataSourceKindSetsTheEnablingAndThePreSelectionNode)
{
    TKClass_KDTimeLineDataSource* source = AddSerie(kdtlsData)->DataSource();
    // Starts at the object kind, whose button is the last of the rows, so each click below changes
    // the kind.
    source->SetDataSourceType(1);
    auto* frame = Show<TKFRM_KDTimeLineDataSource>(source);
    ASSERT_NE(frame, nullptr);
    // The caption is taken once and then looked for among the children, where the node comes and
    // goes with the kind.
    const QString preSelection = source->PreSelection()->UserClassName();
    EXPECT_TRUE(ChildNodes(source).contains(preSelection));
    EXPECT_FALSE(frame->MFrame.Spin->isEnabled()) << "outside a multi-object frame";

    struct TRow {
        QAbstractButton* Button;
        quint8 Kind;
        bool Linked;
        bool Query;
    };
    // Each row gives the stored number of the kind and what it enables. Filters (8) and samples
    // (9) need the index, the query (0) needs the query name, and the object (1) needs neither.
    const TRow rows[] = {{frame->RBFilters, 8, true, false},
                         {frame->RBSamples, 9, true, false},
                         {frame->RBQuery, 0, false, true},
                         {frame->RBObject, 1, false, false}};
    for (const TRow& row : rows) {
        SCOPED_TRACE(int(row.Kind));
        Click(row.Button);
        EXPECT_EQ(source->DataSourceType(), row.Kind);
        EXPECT_EQ(TakeCodes(), Codes{203});
        EXPECT_EQ(frame->EDINVIndex->isEnabled(), row.Linked);
        EXPECT_EQ(frame->EDQuery->isEnabled(), row.Query);
        // Just the query kind goes without the pre-selection node. The row after it, the object
        // kind, checks that the node comes back.
        EXPECT_EQ(ChildNodes(source).contains(preSelection), !row.Query);
        // The frequency node stays for each kind, so a rebuild must not drop it together with the
        // pre-selection.
        EXPECT_TRUE(ChildNodes(source).contains(source->MesFrequency()->UserClassName()));
    }
}

// Begins with the query kind, as the query edit is enabled for that kind alone, and moves on to
// the filters within the rows.
TEST_F(TimeLineFramesTest, DataSourceWritesIndexQueryAndMissingValues)
{
    TKClass_KDTimeLineDataSource* source = AddSerie(kdtlsData)->DataSource();
    source->SetDataSourceType(0);
    auto* frame = Show<TKFRM_KDTimeLineDataSource>(source);
    ASSERT_NE(frame, nullptr);
    // What the edit holds for a source on which no query name was set.
    EXPECT_EQ(frame->EDQuery->text(), u"[->UTQREP]"_s);
    EXPECT_EQ(frame->EDFormula->toolTip(), MessageText(3366));
    // An entry with brackets stores what stands inside them, so "Wells [Q7]" gives Q7, while
    // "Wells" without brackets is stored as typed. The filters row has to come before the linked
    // index, because the index edit is disabled as long as the source is a query.
    ExpectEdits({
        {"query entry", [&] { TypeInto(frame->EDQuery, u"Wells [Q7]"_s); }, [&] { return source->QueryName() == u"Q7"_s; },
         203},
        {"typed query", [&] { TypeInto(frame->EDQuery, u"Wells"_s); }, [&] { return source->QueryName() == u"Wells"_s; },
         203},
        {"missing as zero", [&] { Click(frame->CBNullToZero); }, [&] { return source->NULLNumericToZero(); }, 203},
        {"filters", [&] { Click(frame->RBFilters); }, [&] { return source->DataSourceType() == 8; }, 203},
        {"linked index", [&] { TypeInto(frame->EDINVIndex, u"4"_s); }, [&] { return source->INVObjIndex() == 4; }, 203},
    });
}

// Only the way into the dialog and out by Cancel is covered: the button opens it under the right
// title, and the formula and the codes stay untouched.
TEST_F(TimeLineFramesTest, DataSourceParameterOpensTheMacroFieldDialog)
{
    TKClass_KDTimeLineDataSource* source = AddSerie(kdtlsData)->DataSource();
    source->SetFormula(u"$WST:WSTABS$"_s);
    auto* frame = Show<TKFRM_KDTimeLineDataSource>(source);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->EDFormula->text(), u"$WST:WSTABS$"_s);
    TModalDialogDriver driver;
    // Has to be queued before the button is clicked; without an answer waiting, nothing would
    // close the modal dialog.
    driver.ExpectClick(MessageText(1652));   // Cancel
    frame->EDFormula->Button()->click();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, u"Parameter:  "_s + source->UserClassName());
    // The same macro as before the dialog, and no code below: cancelling must not write the old
    // value again either.
    EXPECT_EQ(source->Formula(), u"$WST:WSTABS$"_s);
    EXPECT_EQ(TakeCodes(), Codes{});
}

// ---- Calculation ----

TEST_F(TimeLineFramesTest, CalculationStatisticControlsNeedAStatistic)
{
    TKClass_KDTimeLineSerie* serie = AddSerie(kdtlsData);
    TKClass_KDTimeLineCalculation* calculation = serie->Calculation();
    // With no entry for this statistic the list stands at the mean value. The calculation still
    // draws raw values here, so the statistic controls are disabled as well.
    calculation->SetStatisticType(tsm_Diff);   // not in the list
    auto* frame = Show<TKFRM_KDTimeLineCalculation>(calculation);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->DRStatistic->currentText(), u"Mean value"_s);
    // Labels belong to the list too: they are greyed together with the controls they describe.
    const QList<QWidget*> statisticControls{frame->LBStatistic, frame->DRStatistic, frame->LBTimeRange,
                                            frame->DRTimeRange, frame->LBTimePos, frame->RBTimeBegin,
                                            frame->RBTimeMiddle};
    for (QWidget* control : statisticControls)
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    // The label node hangs below the graphic, a neighbour of the calculation. It shows whether a
    // change in this frame also rebuilds a node that is not the selected one.
    const QString pointLabel = serie->Graphic()->PointLabel()->UserClassName();
    EXPECT_TRUE(ChildNodes(serie->Graphic()).contains(pointLabel)) << "raw values carry point labels";

    Click(frame->RBStatistic);
    EXPECT_EQ(calculation->CalcType(), tlca_CStatistic);
    EXPECT_EQ(TakeCodes(), Codes{203});
    // The same list as above, now enabled as a whole by the one click on the statistic.
    for (QWidget* control : statisticControls)
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_FALSE(ChildNodes(serie->Graphic()).contains(pointLabel)) << "the graphic node follows";

    // The statistic rows need the statistic mode chosen above, so the return to raw values stands
    // last. The right axis is clicked before the left one, which then has to take the choice back.
    ExpectEdits({
        {"right axis", [&] { Click(frame->RBRight); }, [&] { return calculation->AxisType() == tlca_aRight; }, 203},
        {"left axis", [&] { Click(frame->RBLeft); }, [&] { return calculation->AxisType() == tlca_aLeft; }, 203},
        {"maximum", [&] { Choose(frame->DRStatistic, u"Maximum"_s); },
         [&] { return calculation->StatisticType() == tsm_Max; }, 203},
        {"totals", [&] { Choose(frame->DRStatistic, u"Totals"_s); },
         [&] { return calculation->StatisticType() == tsm_Sum; }, 203},
        {"period", [&] { Choose(frame->DRTimeRange, u"Days"_s); },
         [&] { return calculation->TimeRangeType() == tiaxrt_days; }, 203},
        {"begin", [&] { Click(frame->RBTimeBegin); }, [&] { return calculation->TimePosType() == tiaxp_begin; }, 203},
        {"raw values", [&] { Click(frame->RBData); }, [&] { return calculation->CalcType() == tlca_cData; }, 203},
    });
    // The last row went back to raw values, and with them the point labels return to the graphic
    // node.
    EXPECT_TRUE(ChildNodes(serie->Graphic()).contains(pointLabel));
}

// ---- Graphic ----

TEST_F(TimeLineFramesTest, GraphicOptionsFollowWhatIsDrawn)
{
    TKClass_KDTimeLineGraphic* graphic = AddSerie(kdtlsData)->Graphic();
    // Everything starts off, so the first row can check the bare state without a click and each
    // later click has a known direction.
    graphic->SetDrawCurve(false);
    graphic->SetDrawBar(false);
    graphic->SetDrawSymbols(false);
    graphic->SetBreakCurve(false);
    auto* frame = Show<TKFRM_KDTimeLineGraphic>(graphic);
    ASSERT_NE(frame, nullptr);

    // Switches to click, then which options are enabled: stair and break, break count, bar
    // options, symbol break option, legend.
    struct TRow {
        const char* Name;
        QAbstractButton* Switch;
        bool Stair, Count, Bar, SymbolBreak, Legend;
    };
    // The clicks add up; no row resets the state. After "break" the curve is drawn and broken, so
    // the count is enabled. "no curve" disables the count although the break itself stays switched
    // on. The symbol option depends on the symbols alone, and the legend on at least one of curve,
    // symbols and bars: it survives "no symbols" because of the bars and goes with "no bars". A
    // new row must fit the state left by the one before it.
    const TRow rows[] = {
        {"nothing drawn", nullptr, false, false, false, false, false},
        {"curve", frame->CBDrawCurve, true, false, false, false, true},
        {"break", frame->CBBreakCurve, true, true, false, false, true},
        {"symbols", frame->CBDrawSymbols, true, true, false, true, true},
        {"no curve", frame->CBDrawCurve, false, false, false, true, true},
        {"bars", frame->CBDrawBar, false, false, true, true, true},
        {"no symbols", frame->CBDrawSymbols, false, false, true, false, true},
        {"no bars", frame->CBDrawBar, false, false, false, false, false},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        // The first row has no switch and looks at the frame as it was opened.
        if (row.Switch)
            Click(row.Switch);
        // This test is about enabling, so the codes of the click are dropped unseen.
        TakeCodes();
        // One flag of a row stands for a group of controls: Stair for three, Count for two and Bar
        // for three. The controls of a group must change together.
        EXPECT_EQ(frame->CBDrawStair->isEnabled(), row.Stair);
        EXPECT_EQ(frame->CBBreakCurve->isEnabled(), row.Stair);
        EXPECT_EQ(frame->LBBreakCurve->isEnabled(), row.Stair);
        EXPECT_EQ(frame->EDBreakValue->isEnabled(), row.Count);
        EXPECT_EQ(frame->DRBreakTime->isEnabled(), row.Count);
        EXPECT_EQ(frame->EDBarWide->isEnabled(), row.Bar);
        EXPECT_EQ(frame->CBBarComplete->isEnabled(), row.Bar);
        EXPECT_EQ(frame->CBBarBreakOnly->isEnabled(), row.Bar);
        EXPECT_EQ(frame->CBSymbolsBreakOnly->isEnabled(), row.SymbolBreak);
        EXPECT_EQ(frame->CBShowInLegend->isEnabled(), row.Legend);
    }
}

// Each control is paired with its own code, since this frame posts 201 for some and 203 for
// others; a control moved to the wrong group fails in its row.
TEST_F(TimeLineFramesTest, GraphicWritesEachControlWithItsCode)
{
    TKClass_KDTimeLineGraphic* graphic = AddSerie(kdtlsData)->Graphic();
    // Curve, bars, symbols and break are all on, so that no control worked below is disabled.
    // Stair and legend are off, which makes one click turn each of them on.
    graphic->SetDrawCurve(true);
    graphic->SetDrawBar(true);
    graphic->SetDrawSymbols(true);
    graphic->SetBreakCurve(true);
    graphic->SetDrawStair(false);
    graphic->SetShowInLegend(false);
    auto* frame = Show<TKFRM_KDTimeLineGraphic>(graphic);
    ASSERT_NE(frame, nullptr);
    // The break is switched off and on again because the count and unit after it need it on. The
    // width is stored in tenths of a millimetre: 4.5 becomes 45, and 250 is cut to 1000, that is
    // 100 mm. The symbols are switched off last, as their break option is disabled without them.
    ExpectEdits({
        {"stair", [&] { Click(frame->CBDrawStair); }, [&] { return graphic->DrawStair(); }, 201},
        {"break", [&] { Click(frame->CBBreakCurve); }, [&] { return !graphic->BreakCurve(); }, 203},
        {"break again", [&] { Click(frame->CBBreakCurve); }, [&] { return graphic->BreakCurve(); }, 203},
        {"break count", [&] { TypeInto(frame->EDBreakValue, u"14"_s); }, [&] { return graphic->BreakCurveValue() == 14; },
         203},
        {"break unit", [&] { Choose(frame->DRBreakTime, u"Days"_s); },
         [&] { return graphic->BreakCurveTime() == tiaxrt_days; }, 203},
        {"to the end", [&] { Click(frame->CBDrawToEnd); }, [&] { return graphic->DrawToEndOfChart(); }, 201},
        {"column width 4.5 mm", [&] { TypeInto(frame->EDBarWide, u"4.5"_s); }, [&] { return graphic->BarWide() == 45; },
         201},
        {"column width beyond 100 mm", [&] { TypeInto(frame->EDBarWide, u"250"_s); },
         [&] { return graphic->BarWide() == 1000; }, 201},
        {"bars at breaks", [&] { Click(frame->CBBarBreakOnly); }, [&] { return graphic->BarBreakOnly(); }, 201},
        {"frame full", [&] { Click(frame->CBBarComplete); }, [&] { return graphic->BarComplete(); }, 201},
        {"symbols at breaks", [&] { Click(frame->CBSymbolsBreakOnly); }, [&] { return graphic->SymbolsBreakOnly(); },
         201},
        {"legend", [&] { Click(frame->CBShowInLegend); }, [&] { return graphic->ShowInLegend(); }, 203},
        {"no symbols", [&] { Click(frame->CBDrawSymbols); }, [&] { return !graphic->DrawSymbols(); }, 201},
    });
}

// The outline nodes exist only for what is drawn. Counting nodes shows that each switch adds or
// removes its own and leaves the other's alone.
TEST_F(TimeLineFramesTest, GraphicSwitchesRebuildTheOutlineNodes)
{
    TKClass_KDTimeLineGraphic* graphic = AddSerie(kdtlsData)->Graphic();
    graphic->SetDrawCurve(false);
    graphic->SetDrawBar(false);
    auto* frame = Show<TKFRM_KDTimeLineGraphic>(graphic);
    ASSERT_NE(frame, nullptr);
    // Only differences from this number are checked, so other children of the graphic do not
    // matter. The clicks lead to one more, two more and, without the curve, one more again.
    const qsizetype before = ChildNodes(graphic).size();
    Click(frame->CBDrawCurve);
    EXPECT_EQ(ChildNodes(graphic).size(), before + 1) << "the curve's outline";
    Click(frame->CBDrawBar);
    EXPECT_EQ(ChildNodes(graphic).size(), before + 2) << "the bars' outline";
    Click(frame->CBDrawCurve);
    EXPECT_EQ(ChildNodes(graphic).size(), before + 1);
    // No codes were taken in between, so the list holds the whole test: three clicks, three codes.
    EXPECT_EQ(TakeCodes(), (Codes{201, 201, 201}));
}

// ---- Stack ----

TEST_F(TimeLineFramesTest, StackWidthNeedsColumnsOfADrawnStack)
{
    TKClass_KDTimeLineSerie* serie = AddSerie(kdtlsAggregation);
    // The batch statistic is what puts the stack graphic below an aggregated series, so it must be
    // set before the tree is built for the frame.
    serie->Aggregation()->SetStatisticType(tsm_Stack);
    TKClass_KDTimeLineStackGraphic* stack = serie->StackGraphic();
    stack->SetDrawStack(false);
    stack->SetStackGraphicType(kdtsStackTrend);
    // The tree is rooted at the series itself here and not at the collection, as the second
    // argument says.
    auto* frame = Show<TKFRM_KDTimeLineStackGraphic>(stack, Series->Item(0));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->RBAreasReal->isChecked());
    EXPECT_FALSE(frame->RBColumnsPercent->isEnabled());
    EXPECT_FALSE(frame->EDStackWide->isEnabled());

    // Drawing the stack enables the kinds and the full frame at once, but the width waits for a
    // column kind; the stack still has areas.
    Click(frame->CBDrawStack);
    EXPECT_TRUE(stack->DrawStack());
    EXPECT_EQ(TakeCodes(), Codes{201});
    EXPECT_TRUE(frame->RBColumnsPercent->isEnabled());
    EXPECT_TRUE(frame->CBStackComplete->isEnabled());
    EXPECT_FALSE(frame->EDStackWide->isEnabled()) << "areas have no width";

    struct TRow {
        QAbstractButton* Button;
        TKDTimeLineStackGraphicType Type;
        bool Width;
    };
    // The two trend types are areas and the other two are columns, and only columns have a width.
    // The rows take turns between them, so the width edit has to change with each click; the kind
    // chosen at the start comes last.
    const TRow rows[] = {{frame->RBColumnsPercent, kdtsPercent, true},
                         {frame->RBAreasPercent, kdtsPercentTrend, false},
                         {frame->RBColumnsReal, kdtsStack, true},
                         {frame->RBAreasReal, kdtsStackTrend, false}};
    for (const TRow& row : rows) {
        SCOPED_TRACE(int(row.Type));
        Click(row.Button);
        EXPECT_EQ(stack->StackGraphicType(), row.Type);
        EXPECT_EQ(TakeCodes(), Codes{201});
        EXPECT_EQ(frame->EDStackWide->isEnabled(), row.Width);
    }
    // The rows ended with areas, where the width is disabled, so columns are chosen again before a
    // width is typed.
    Click(frame->RBColumnsReal);
    // This click posts 201, the same code the width is expected to post. Left in the list, it
    // would let the width row pass even if the edit posted nothing.
    TakeCodes();
    // The width is kept in tenths of a millimetre, as with the bars of a graphic: 4.5 typed is 45
    // stored.
    ExpectEdits({
        {"width", [&] { TypeInto(frame->EDStackWide, u"4.5"_s); }, [&] { return stack->StackWide() == 45; }, 201},
        {"full", [&] { Click(frame->CBStackComplete); }, [&] { return stack->StackComplete(); }, 201},
    });
    EXPECT_EQ(frame->LBStackWide->text(), u"Column width (mm):"_s);
}

// ---- Fixed line ----

TEST_F(TimeLineFramesTest, FixedLineWritesValueAxisAndLegendAndEmbedsItsLine)
{
    TKClass_KDTimeLineSerie* serie = AddSerie(kdtlsFixedLine);
    TKClass_KDTimeLineFixedLine* line = serie->FixedLine();
    // Hidden line and no legend entry: the legend box has to start disabled, and both switches
    // need one click to turn on.
    line->SetShowLine(false);
    line->SetShowInLegend(false);
    auto* frame = Show<TKFRM_KDTimeLineFixedLine>(line);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->CBShowInLegend->isEnabled());
    // The line's own settings are worked in an embedded frame. It must hold the very line object
    // of this series; with any other object its controls would change a line that is not drawn
    // here.
    auto* lineFrame = dynamic_cast<TKFRM_BasicLineHorz*>(frame->SubFrameLine);
    ASSERT_NE(lineFrame, nullptr);
    EXPECT_EQ(lineFrame->GetPropertyClassObject(), line->Line());
    // The line is drawn before the legend is clicked, because the legend box is disabled for a
    // hidden line. The value can be compared with == because 32.125 is 32 and one eighth, which a
    // double holds exactly.
    ExpectEdits({
        {"value", [&] { TypeInto(frame->EDValue, u"32.125"_s); }, [&] { return line->FixedValue() == 32.125; }, 203},
        {"right axis", [&] { Click(frame->RBRight); }, [&] { return line->AxisType() == tlca_aRight; }, 203},
        {"draw", [&] { Click(frame->CBShowLine); }, [&] { return line->ShowLine(); }, 201},
        {"legend", [&] { Click(frame->CBShowInLegend); }, [&] { return line->ShowInLegend(); }, 203},
    });
    EXPECT_TRUE(frame->CBShowInLegend->isEnabled());
    EXPECT_EQ(frame->EDValue->Increment(), 10);
}

// ---- Aggregation ----

TEST_F(TimeLineFramesTest, ChoosingBatchReplacesTheSeriesChildrenByAggregationAndStack)
{
    AddSerie(kdtlsData, u"A"_s);
    AddSerie(kdtlsData, u"B"_s);
    TKClass_KDTimeLineSerie* sum = AddSerie(kdtlsAggregation, u"Sum"_s);
    TKClass_KDTimeLineAggregation* aggregation = sum->Aggregation();
    // The source series are set before the frame is shown, so the edit has to load them on
    // opening.
    aggregation->SourceSeries()->SetSeparatedIDs(u"1,2"_s, u',', false, false);
    auto* frame = Show<TKFRM_KDTimeLineAggregation>(aggregation);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->EDSeries->text(), u"1,2"_s);
    EXPECT_TRUE(ChildNodes(sum).contains(sum->Graphic()->UserClassName()));

    // The entry named Batch stores tsm_Stack. For this statistic the graphic and the other
    // children of the series give way to the stack.
    Choose(frame->DRStatistic, u"Batch"_s);
    EXPECT_EQ(aggregation->StatisticType(), tsm_Stack);
    EXPECT_EQ(TakeCodes(), Codes{203});
    // The tree and the selection are read only after waiting events have run, so that work put off
    // until after the click is included.
    ProcessEvents();
    // Compares the whole list: these two nodes, in this order, and nothing else.
    EXPECT_EQ(ChildNodes(sum), (QStringList{aggregation->UserClassName(), sum->StackGraphic()->UserClassName()}));
    EXPECT_EQ(Handler->GetSelectedKolvexClass(), aggregation) << "the aggregation is selected again";
    // The first frame is not used from here on, since rebuilding the nodes selects the aggregation
    // anew. The frame to work is asked for again and must show the new statistic.
    auto* again = dynamic_cast<TKFRM_KDTimeLineAggregation*>(SelectNode(aggregation, Series.get()));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->DRStatistic->currentText(), u"Batch"_s);

    // The way back: a statistic other than Batch restores the graphic node. Differences is an
    // entry of this list, unlike in the calculation frame, where tsm_Diff has none.
    Choose(again->DRStatistic, u"Differences"_s);
    EXPECT_EQ(aggregation->StatisticType(), tsm_Diff);
    ProcessEvents();
    EXPECT_TRUE(ChildNodes(sum).contains(sum->Graphic()->UserClassName()));
    EXPECT_EQ(TakeCodes(), Codes{203});
}

// The numbers are typed in a dialog, not in the edit itself. The first pass accepts a text with a
// faulty part, the second is cancelled and must leave the result of the first.
TEST_F(TimeLineFramesTest, AggregationSeriesAreEnteredInTheTextDialog)
{
    TKClass_KDTimeLineAggregation* aggregation = AddSerie(kdtlsAggregation)->Aggregation();
    auto* frame = Show<TKFRM_KDTimeLineAggregation>(aggregation);
    ASSERT_NE(frame, nullptr);
    TModalDialogDriver driver;
    // Runs inside the open dialog. A failed assertion leaves only this function, so the checks
    // after the click still run and have to notice it themselves.
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* edit = dialog->findChild<TKolvexEdit*>(u"EDString"_s);
        ASSERT_NE(edit, nullptr);
        // Typing replaces the selected text, so nothing the dialog showed on opening can mix with
        // the new numbers.
        edit->selectAll();
        QTest::keyClicks(edit, u"3, x,1"_s);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    frame->EDSeries->Button()->click();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_TRUE(driver.Records()[0].Text.isEmpty());
    // Of "3, x,1" the part x is no number and is dropped, as is the blank after the comma; 3 and 1
    // stay in the order typed and are not sorted.
    EXPECT_EQ(aggregation->SourceSeries()->GetSeparatedIDs(u','), u"3,1"_s) << "in the order typed, no number left out";
    EXPECT_EQ(frame->EDSeries->text(), u"3,1"_s);
    EXPECT_EQ(TakeCodes(), Codes{203});

    driver.ExpectKey(Qt::Key_Escape);
    frame->EDSeries->Button()->click();
    EXPECT_EQ(aggregation->SourceSeries()->GetSeparatedIDs(u','), u"3,1"_s);
    // No code, since the cancelled dialog changed nothing; the text typed in the first one was
    // already taken above.
    EXPECT_EQ(TakeCodes(), Codes{});

    // "All values" is clicked first, so that the second row really has to change the type back to
    // equal times.
    ExpectEdits({
        {"all values", [&] { Click(frame->RBAllValues); },
         [&] { return aggregation->AggregationType() == tlago_AllValues; }, 203},
        {"same time", [&] { Click(frame->RBEqualTime); },
         [&] { return aggregation->AggregationType() == tlago_EqualTimeStamp; }, 203},
    });
}

// ---- Calculated lines ----

TEST_F(TimeLineFramesTest, CalculatedLineKindsDependOnTheChartType)
{
    // Below a time-line series every kind; below the series of an XY chart (here: a collection of
    // lines of its own) neither the weighted average nor object data.
    TKClass_KDTimeLineSerie* serie = AddSerie(kdtlsData);
    auto* onTimeLine = ObjectAs<TKClass_KDTimeLineSpecial>(
        serie->CalculatedLines()->AddClassToCollection(ClassOf<TKClass_KDTimeLineSpecial>()));
    // Owned by this test and not part of the fixture's series, so these lines have no time-line
    // series above them.
    TKOwned<TKClass_KDTimeLineSpecials> xyLines = TK_Kolvex::CreateRoot<TKClass_KDTimeLineSpecials>();
    auto* onXY = ObjectAs<TKClass_KDTimeLineSpecial>(xyLines->AddClassToCollection(ClassOf<TKClass_KDTimeLineSpecial>()));
    // A kind the list will not offer for this line. It is stored directly to see how the frame
    // deals with it.
    onXY->SetSLineType(tlsl_weightedAvarage);

    // The lists are compared with their order, so this is also the order of the entries. The
    // shorter list is derived from it by taking out two of the eleven, which leaves nine in the
    // same order.
    const QStringList all{u"Minimum"_s,       u"Mean value"_s,        u"Weighted average"_s,
                          u"Maximum"_s,       u"Median"_s,            u"Object data"_s,
                          u"Trend linear"_s,  u"Trend exponential"_s, u"Trend logarithmic"_s,
                          u"Trend polynomial 2.order"_s, u"Trend polynomial 3.order"_s};
    QStringList xy = all;
    xy.removeAll(u"Weighted average"_s);
    xy.removeAll(u"Object data"_s);
    const auto kinds = [](const TKFRM_KDTimeLineSpecial* frame) {
        QStringList items;
        for (int i = 0; i < frame->DRKind->count(); ++i)
            items << frame->DRKind->itemText(i);
        return items;
    };

    auto* frame = Show<TKFRM_KDTimeLineSpecial>(onTimeLine);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(kinds(frame), all);
    EXPECT_EQ(frame->RBShownRange->text(), u"only values of the presentation period"_s);

    // Needs its own root, as the line is not below the fixture's series and could not be found in
    // their tree.
    frame = Show<TKFRM_KDTimeLineSpecial>(onXY, xyLines.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(kinds(frame), xy);
    EXPECT_EQ(frame->DRKind->currentText(), u"Mean value"_s) << "a stored weighted average";
    EXPECT_EQ(onXY->SLineType(), tlsl_weightedAvarage) << "showing it does not store it";
    // The wording changes with the chart as well: range here, period below a time-line series.
    EXPECT_EQ(frame->RBShownRange->text(), u"only values of the presentation range"_s);
    // The lines belong to this test and are freed when it ends, before TearDown runs. The handler
    // must have let go of them by then.
    Handler->SetPropertyObject(nullptr);
    ProcessEvents();
}

// The macro needs two things at once: the object data kind and a series with data of its own. One
// line meets both after a click, the other has the right kind on an aggregated series.
TEST_F(TimeLineFramesTest, ObjectDataLinesOfADataSeriesTakeAMacroInsteadOfTheValueRange)
{
    TKClass_KDTimeLineSerie* serie = AddSerie(kdtlsData);
    auto* special = ObjectAs<TKClass_KDTimeLineSpecial>(
        serie->CalculatedLines()->AddClassToCollection(ClassOf<TKClass_KDTimeLineSpecial>()));
    // Starts with a kind that uses the value range, so the choice below has to swap the two groups
    // of controls.
    special->SetSLineType(tlsl_mean);
    // The same kind on an aggregated series has no macro.
    TKClass_KDTimeLineSerie* aggregated = AddSerie(kdtlsAggregation);
    auto* other = ObjectAs<TKClass_KDTimeLineSpecial>(
        aggregated->CalculatedLines()->AddClassToCollection(ClassOf<TKClass_KDTimeLineSpecial>()));
    other->SetSLineType(tlsl_macro);
    auto* frame = Show<TKFRM_KDTimeLineSpecial>(special);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->EDMacro->isEnabled());
    EXPECT_TRUE(frame->RBFullRange->isEnabled());

    Choose(frame->DRKind, u"Object data"_s);
    EXPECT_EQ(special->SLineType(), tlsl_macro);
    EXPECT_EQ(TakeCodes(), Codes{203});
    // Macro and range exclude each other here: the macro edit comes on and the range goes off,
    // with its label, in the same step.
    EXPECT_TRUE(frame->EDMacro->isEnabled());
    EXPECT_FALSE(frame->LBRange->isEnabled());
    EXPECT_FALSE(frame->RBShownRange->isEnabled());
    EXPECT_FALSE(frame->RBFullRange->isEnabled());
    EXPECT_EQ(TKolvexTreeNode::FromHandle(special->TreeNodeUI())->Text(), special->UserClassName())
        << "the node is named after the kind";

    TModalDialogDriver driver;
    // The answer waits for the dialog opened by the next click; cancelling must post no code.
    driver.ExpectClick(MessageText(1652));   // Cancel
    frame->EDMacro->Button()->click();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, u"Data source macro:  "_s + special->UserClassName());
    EXPECT_EQ(TakeCodes(), Codes{});

    // The kind is shown although it has no macro here, and the value range stays usable. Enabling
    // by the kind alone would fail in the two checks at the end.
    frame = Show<TKFRM_KDTimeLineSpecial>(other);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->DRKind->currentText(), u"Object data"_s);
    EXPECT_FALSE(frame->EDMacro->isEnabled());
    EXPECT_TRUE(frame->RBShownRange->isEnabled());
}

TEST_F(TimeLineFramesTest, CalculatedLineWritesRangeLegendAndLine)
{
    TKClass_KDTimeLineSerie* serie = AddSerie(kdtlsData);
    auto* special = ObjectAs<TKClass_KDTimeLineSpecial>(
        serie->CalculatedLines()->AddClassToCollection(ClassOf<TKClass_KDTimeLineSpecial>()));
    // Each start value is the opposite of what its row expects, so every row has to write
    // something to pass.
    special->SetShowLine(true);
    special->SetCalcTimeRange(tlslo_show);
    special->SetShowInLegend(false);
    auto* frame = Show<TKFRM_KDTimeLineSpecial>(special);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->SubFrameLine->GetPropertyClassObject(), special->Line());
    // The legend entry is switched on while the line is still drawn. Hiding the line comes last
    // because it disables the legend box, as the check below shows.
    ExpectEdits({
        {"all values", [&] { Click(frame->RBFullRange); }, [&] { return special->CalcTimeRange() == tlslo_full; }, 203},
        {"legend text", [&] { TypeInto(frame->EDLegend, u"Mean $%TRENDFORMULA$"_s); },
         [&] { return special->LegendText() == u"Mean $%TRENDFORMULA$"_s; }, 203},
        {"legend entry", [&] { Click(frame->CBShowInLegend); }, [&] { return special->ShowInLegend(); }, 203},
        {"not drawn", [&] { Click(frame->CBShowLine); }, [&] { return !special->ShowLine(); }, 203},
    });
    EXPECT_FALSE(frame->CBShowInLegend->isEnabled());
    // The legend text typed above does not rename the node; it still carries the class name.
    EXPECT_EQ(TKolvexTreeNode::FromHandle(special->TreeNodeUI())->Text(), special->UserClassName());
}

// ---- Regression ----

TEST_F(TimeLineFramesTest, RegressionProtocolReportsOnlyWhenALogCanBeWritten)
{
    TKClass_KDTimeLineRegression* regression = AddSerie(kdtlsRegression)->Regression();
    // Set to false so that the click below turns it on.
    regression->SetUseTimeAsInput(false);
    auto* frame = Show<TKFRM_KDTimeLineRegression>(regression);
    ASSERT_NE(frame, nullptr);
    // The options object exists even while the protocol is off; only its node is missing from the
    // tree.
    const QString protocol = regression->RegressionLogOptions()->UserClassName();
    EXPECT_FALSE(ChildNodes(regression).contains(protocol));

    Click(frame->CBTimeAsInput);
    EXPECT_TRUE(regression->UseTimeAsInput());
    EXPECT_EQ(TakeCodes(), Codes{203});

    // Without a folder for the log the switch is still stored and the node still appears, but no
    // code goes out. The frame thus separates updating itself from reporting the change.
    Click(frame->CBDetailProtocol);
    EXPECT_TRUE(regression->UseDetailProtocol());
    EXPECT_TRUE(ChildNodes(regression).contains(protocol)) << "the children follow in any case";
    EXPECT_EQ(TakeCodes(), Codes{}) << "no log folder";

    // Lives until the end of the test, as the click below needs the folder to exist; it is removed
    // when the variable goes out of scope.
    const QTemporaryDir folder(RegressionLogFolderTemplate());
    regression->RegressionLogOptions()->SetLogFolder(folder.path());
    regression->RegressionLogOptions()->SetLogWarnings(true);
    // The second click turns the protocol off. The node disappears as before it appeared, and this
    // time the change is reported, because a log can now be written.
    Click(frame->CBDetailProtocol);
    EXPECT_FALSE(regression->UseDetailProtocol());
    EXPECT_FALSE(ChildNodes(regression).contains(protocol));
    EXPECT_EQ(TakeCodes(), Codes{203});
}

// The wizard button speaks to the handler's receiver and not through the property codes alone, so
// the test puts a receiver of its own in place to see each message.
TEST_F(TimeLineFramesTest, RegressionWizardAsksTheHandlerToRefreshTheTree)
{
    TKClass_KDTimeLineRegression* regression = AddSerie(kdtlsRegression)->Regression();
    auto* frame = Show<TKFRM_KDTimeLineRegression>(regression);
    ASSERT_NE(frame, nullptr);
    // Keeps the first value of each message and ignores its number and second value, so a message
    // of any kind shows up in the list.
    struct TAllMessages : public QObject, public IKolvexMessageReceiver {
        void HandleKolvexMessage(quint16, qintptr first, qintptr) override { Firsts.append(first); }
        QList<qintptr> Firsts;
    } messages;
    Handler->SetMsgHandler(&messages);
    Click(frame->BTWizard);
    // Messages still waiting must be delivered before the receiver is changed back, or they would
    // reach the fixture's one.
    ProcessEvents();
    // The local receiver ends with the test, while the handler is used again in TearDown, so the
    // fixture's receiver has to be set again here.
    Handler->SetMsgHandler(&Receiver);
    // Exactly one message, with 101 as its first value.
    EXPECT_EQ(messages.Firsts, Codes{101});
}

// ---- Axes ----

TEST_F(TimeLineFramesTest, AxisFramesWriteTitlesAndSwitches)
{
    // The axes belong to a chart, so a whole chart is made for this test and serves as the root of
    // the tree; the fixture's series are not used.
    TKOwned<TKClass_KDTimeLineChart> chart = TK_Kolvex::CreateRoot<TKClass_KDTimeLineChart>();
    TKClass_KDTimeLineAxis* axis = chart->TimeAxis();
    TKClass_KDTimeLineYAxis* left = chart->LeftYAxis();
    // Off at the start, so that the click on the scale turns it on.
    left->SetDrawTicks(false);
    auto* axisFrame = Show<TKFRM_KDTimeLineAxis>(axis, chart.get());
    ASSERT_NE(axisFrame, nullptr);
    // Titles post 202 and the upper boundary 201, so the frame has to tell the two apart.
    ExpectEdits({
        {"time axis title", [&] { TypeInto(axisFrame->EDTitle, u"Date"_s); }, [&] { return axis->Title() == u"Date"_s; },
         202},
        {"upper boundary", [&] { Click(axisFrame->CBDrawUpperAxis); }, [&] { return axis->DrawUpperAxis(); }, 201},
    });
    auto* leftFrame = Show<TKFRM_KDTimeLineYAxis>(left, chart.get());
    ASSERT_NE(leftFrame, nullptr);
    // The axis is switched off first, and the rows after it show that the scale and the title can
    // still be changed without it. The first row relies on a new axis being drawn.
    ExpectEdits({
        {"no axis", [&] { Click(leftFrame->CBDrawAxis); }, [&] { return !left->DrawAxis(); }, 201},
        {"scale", [&] { Click(leftFrame->CBDrawTicks); }, [&] { return left->DrawTicks(); }, 202},
        {"y title", [&] { TypeInto(leftFrame->EDTitle, u"m"_s); }, [&] { return left->Title() == u"m"_s; }, 202},
    });
    // The chart is freed at the end of this test, before TearDown, so the handler must give up the
    // axis first.
    Handler->SetPropertyObject(nullptr);
    ProcessEvents();
}

// ---- Help pictures ----

TEST_F(TimeLineFramesTest, HelpPicturesShowTheSampleValues)
{
    // The frames are opened without an object, so the texts checked below can only come from the
    // help mode and not from a property.
    auto* aggregation = Open<TKFRM_KDTimeLineAggregation>(nullptr);
    aggregation->SetHelpCtrlClassMode(1);
    EXPECT_EQ(aggregation->EDSeries->text(), u"1,2"_s);
    auto* source = Open<TKFRM_KDTimeLineDataSource>(nullptr);
    source->SetHelpCtrlClassMode(1);
    EXPECT_EQ(source->EDFormula->text(), u"$WST:WSTABS$"_s);
    auto* line = Open<TKFRM_KDTimeLineFixedLine>(nullptr);
    line->SetHelpCtrlClassMode(1);
    // The sample is shown with four decimals.
    EXPECT_EQ(line->EDValue->text(), u"32.1000"_s);
    // Covers all three frames: filling in samples must not be reported as a change.
    EXPECT_EQ(TakeCodes(), Codes{});
}

} // namespace
} // namespace TimeLineFrames_test
