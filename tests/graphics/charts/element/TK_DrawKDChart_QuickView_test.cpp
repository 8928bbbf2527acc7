// The quick-view settings of the chart element: which it handles for each chart kind, filling a
// setting from the chart (which leaves the chart as it was), applying one, the time-line wizard
// of the Mulpa network, and the clickable labels of the time axis for the web portal.
#include "graphics/charts/element/TK_DrawKDChart.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "core/collections/TStringList.h"
#include "core/collections/TExtIniFile.h"
#include "core/model/TK_KolvexCollection.h"
#include "db/project/PJ_TC.h"
#include "graphics/charts/TK_KDChartAxis.h"
#include "graphics/charts/TK_KDChartParameter.h"
#include "graphics/charts/TK_KDChartXY.h"
#include "graphics/charts/TK_KDTimeAxisRange.h"
#include "graphics/charts/TK_KDTimeAxisScale.h"
#include "graphics/charts/TK_KDTimeAxisText.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/model/TK_KDChartSchoeller.h"
#include "graphics/charts/timelines/TK_KDTimeLineAxis.h"
#include "graphics/charts/timelines/TK_KDTimeLineChart.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "graphics/charts/timelines/TK_KDTimeLineSpecial.h"
#include "graphics/charts/timelines/TK_QVC_TimeLine.h"
#include "graphics/document/KolvexLinkType.h"
#include "graphics/document/TK_KLLink.h"
#include "graphics/document/TK_LinkMap.h"
#include "graphics/primitives/World.h"
#include "tests/graphics/charts/element/DrawKDChartFrame_fixture.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace TK_DrawKDChart_QuickView_test {
namespace {

// Counts whole days from 30 December 1899, the day zero of the date values used by the chart: 1
// January 2000 is 36526. Whole numbers are exact in a double, so the tests can compare dates with
// EXPECT_EQ.
double Date(int Year, int Month, int Day)
{
    return double(QDate(1899, 12, 30).daysTo(QDate(Year, Month, Day)));
}

// The tests drive Element through its quick-view entry points: asking whether it handles a
// setting, having a setting filled from the chart, and applying a changed setting, which writes to
// the chart and recalculates. The link-map test uses the portal entry point instead. Streamed
// serves as a snapshot of the chart parameters, so that filling a setting can be shown to leave no
// trace in them.
class DrawKDChartQuickViewTest : public DrawKDChartFrameFixture {
protected:
    void TearDown() override
    {
        // The program configuration is shared beyond the single test. If it stayed, the wizard
        // would still be offered in the next test, whose table expects it to be refused without
        // the network. It is freed before the base class takes its part down.
        if (ProgramConfig())
            FreeProgramConfig();
        DrawKDChartFrameFixture::TearDown();
    }
    // The chart parameters as the class stream writes them.
    QByteArray Streamed() const
    {
        // Comparing the streamed bytes covers whatever the class writes, not just the fields a
        // test thinks of. The buffer writes into the local array, which is complete once the
        // parameters have been saved.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        Params()->SaveKolvexClassToStream(&buffer);
        return bytes;
    }
    // The configuration's special function of the Mulpa network switched on.
    void MulpaNetwork()
    {
        // An ASSERT inside a helper ends the helper alone; the calling test goes on with its next
        // statement.
        ASSERT_TRUE(ConfigFolder.isValid());
        // The configuration has to exist before its special functions can read the ini file
        // further down.
        CreateProgramConfig(ConfigFolder.path());
        QFile file(ConfigFolder.filePath(u"special.ini"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[SpecialFunctions]\r\nNetworkMulpa=1\r\n");
        // The file is closed before it is read again, so that the written lines have left the
        // buffer.
        file.close();
        TExtIniFile ini(file.fileName());
        ProgramConfig()->ConfigSpecialFunctions()->ReadFromKolvexIni(ini);
        // Confirms that the switch arrived where the chart element looks for it. Otherwise later
        // failures of the wizard would point to the wrong place.
        ASSERT_TRUE(QVCTimeLineWizardOffered());
    }
    TKClass_KDTimeLineChart* TimeLine() const { return Chart()->TimeLineChart(); }
    // These accessors walk the model on each call and keep no pointer, so after a new MakeChart
    // they lead to the current chart.
    TKClass_KDTimeAxisRange* Range() const { return TimeLine()->TimeAxis()->AxisRange(); }
    TKClass_ValueAxisParams* LeftAxis() const { return TimeLine()->LeftYAxis()->AxisParams(); }
    TKClass_ValueAxisParams* XAxis() const { return Chart()->XYChart()->XAxis()->AxisParams(); }
    // A data series on the side with its formula.
    TKClass_KDTimeLineSerie* SerieOn(Ttlca_axis Side, const char* Formula)
    {
        TKClass_KDTimeLineSerie* serie = AddTimeLineSerie(kdtlsData);
        // The side decides which axis setting belongs to the series: a left-axis parameter reads
        // and changes the formula of a series on the left.
        serie->Calculation()->SetAxisType(Side);
        serie->DataSource()->SetFormula(QString::fromUtf8(Formula));
        return serie;
    }

    // The directory is a member, not a local, so it still exists when TearDown frees the
    // configuration that was created on its path. It is deleted with the test object.
    QTemporaryDir ConfigFolder;
};

template <class T>
TKOwned<TK_Kolvex> Setting()
{
    // The object is created with its real class, but its ownership moves to a pointer of the base
    // class. That gives the functions for the different settings one common type, which lets them
    // stand in one table; release makes sure that a single owner remains.
    return TKOwned<TK_Kolvex>(TK_Kolvex::CreateRoot<T>().release());
}

TEST_F(DrawKDChartQuickViewTest, SettingsHandledByChartKind)
{
    struct TRow {
        const char* Case;
        TCTO_DiagrammTyp Type;
        std::function<void()> Setup;
        // A function instead of a finished object: the setting is created when its row is run and
        // is freed at the end of that pass.
        std::function<TKOwned<TK_Kolvex>()> Make;
        bool Handled;
    };
    const auto none = [] {};
    // The lambdas look up the range or the axis when they run, which is after MakeChart, so they
    // change the chart of the current row and not the one that existed when the table was built.
    const auto relativeStart = [&] { Range()->SetStartType(tiaxt_relativ); };
    const auto relativeEnd = [&] { Range()->SetEndType(tiaxt_relativ); };
    const auto categories = [&] { Chart()->XYChart()->XAxis()->ChartParameter()->SetRecordsBuildXCategories(true); };
    const auto rightTicks = [&] { TimeLine()->RightYAxis()->SetDrawTicks(true); };
    const auto leftTicksOff = [&] { TimeLine()->LeftYAxis()->SetDrawTicks(false); };
    // Many rows come in pairs that differ in one property: the absolute interval is refused once
    // either end is relative, the relative start is refused unless the start is relative, and a y
    // scale needs ticks on its side. With categories on the x axis, the y range is still handled
    // but the y scale is not.
    const TRow rows[] = {
        {"time line: left parameter", kdtTimeLine, none, Setting<TKClass_QVC_TimeLineLeftAxisParam>, true},
        {"time line: right parameter", kdtTimeLine, none, Setting<TKClass_QVC_TimeLineRightAxisParam>, true},
        {"time line: absolute interval", kdtTimeLine, none, Setting<TKClass_QVC_TimeLineAxisRange>, true},
        {"time line: interval, start relative", kdtTimeLine, relativeStart, Setting<TKClass_QVC_TimeLineAxisRange>, false},
        {"time line: interval, end relative", kdtTimeLine, relativeEnd, Setting<TKClass_QVC_TimeLineAxisRange>, false},
        {"time line: relative start", kdtTimeLine, relativeStart, Setting<TKClass_QVC_TimeLineStartRelative>, true},
        {"time line: relative start, automatic range", kdtTimeLine, none, Setting<TKClass_QVC_TimeLineStartRelative>, false},
        {"time line: time-axis scale", kdtTimeLine, none, Setting<TKClass_QVC_TimeLineTimeAxisScale>, true},
        {"time line: left scale with ticks", kdtTimeLine, none, Setting<TKClass_QVC_TimeLineYAxisScaleLeft>, true},
        {"time line: left scale without ticks", kdtTimeLine, leftTicksOff, Setting<TKClass_QVC_TimeLineYAxisScaleLeft>, false},
        {"time line: right scale without ticks", kdtTimeLine, none, Setting<TKClass_QVC_TimeLineYAxisScaleRight>, false},
        {"time line: right scale with ticks", kdtTimeLine, rightTicks, Setting<TKClass_QVC_TimeLineYAxisScaleRight>, true},
        {"time line: wizard without the Mulpa network", kdtTimeLine, none, Setting<TKClass_QVC_TimeLine_Wizzard>, false},
        {"time line: no XY settings", kdtTimeLine, none, Setting<TKClass_QVC_XAxisScale>, false},
        {"XY: x parameter", kdtXY, none, Setting<TKClass_QVC_XAxisParam>, true},
        {"XY: y parameter", kdtXY, none, Setting<TKClass_QVC_YAxisParam>, true},
        {"XY: x scale", kdtXY, none, Setting<TKClass_QVC_XAxisScale>, true},
        {"XY: y scale", kdtXY, none, Setting<TKClass_QVC_YAxisScale>, true},
        {"XY: x range", kdtXY, none, Setting<TKClass_QVC_XAxisRange>, true},
        {"XY: y range", kdtXY, none, Setting<TKClass_QVC_YAxisRange>, true},
        {"XY: no time-line settings", kdtXY, none, Setting<TKClass_QVC_TimeLineTimeAxisScale>, false},
        {"categories XY: x parameter", kdtXY, categories, Setting<TKClass_QVC_XAxisParam>, false},
        {"categories XY: x scale", kdtXY, categories, Setting<TKClass_QVC_XAxisScale>, false},
        {"categories XY: x range", kdtXY, categories, Setting<TKClass_QVC_XAxisRange>, false},
        {"categories XY: y scale", kdtXY, categories, Setting<TKClass_QVC_YAxisScale>, false},
        {"categories XY: y range", kdtXY, categories, Setting<TKClass_QVC_YAxisRange>, true},
        {"Schoeller: y range", kdtSchoeller, none, Setting<TKClass_QVC_YAxisRange>, true},
        {"Schoeller: y scale", kdtSchoeller, none, Setting<TKClass_QVC_YAxisScale>, true},
        {"Schoeller: x range", kdtSchoeller, none, Setting<TKClass_QVC_XAxisRange>, false},
        {"Schoeller: y parameter", kdtSchoeller, none, Setting<TKClass_QVC_YAxisParam>, false},
        {"pie: y range", kdtSingleCharts, none, Setting<TKClass_QVC_YAxisRange>, false},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Case);
        MakeChart(row.Type);
        // A common starting state before Setup: automatic range, no categories, ticks on the left
        // and none on the right. That is why the right scale is refused without a setup while the
        // left one is handled.
        Range()->SetStartType(tiaxt_auto);
        Range()->SetEndType(tiaxt_auto);
        Chart()->XYChart()->XAxis()->ChartParameter()->SetRecordsBuildXCategories(false);
        TimeLine()->LeftYAxis()->SetDrawTicks(true);
        TimeLine()->RightYAxis()->SetDrawTicks(false);
        row.Setup();
        const TKOwned<TK_Kolvex> setting = row.Make();
        // The element answers with itself when it handles the setting and with null when it does
        // not.
        EXPECT_EQ(Element->QView_IAmQVClassHandler(setting.get()), row.Handled ? Element : nullptr);
    }
    // The wizard with the Mulpa network.
    MulpaNetwork();
    // This part has to follow the table: once the network is switched on, the row that expects the
    // wizard to be refused would no longer hold.
    MakeChart(kdtTimeLine);
    const TKOwned<TK_Kolvex> wizard = Setting<TKClass_QVC_TimeLine_Wizzard>();
    EXPECT_EQ(Element->QView_IAmQVClassHandler(wizard.get()), Element);
    MakeChart(kdtXY);
    // The switch alone is not enough; the same setting is refused as soon as the chart is not a
    // time line.
    EXPECT_EQ(Element->QView_IAmQVClassHandler(wizard.get()), nullptr);
    // No selectors: the selection setting is nobody's.
    const TKOwned<TK_Kolvex> selection = TK_Kolvex::CreateRoot<TK_Kolvex>();
    // Asking with null is permitted and gives no handler.
    EXPECT_EQ(Element->QView_IAmQVClassHandler(nullptr), nullptr);
    EXPECT_FALSE(Element->QView_HasQVSelectors(nullptr));
}

TEST_F(DrawKDChartQuickViewTest, PreparingAnXYSettingFillsItAndLeavesTheChart)
{
    TKClass_ValueAxisParams* x = XAxis();
    // The numbers differ from one another, so that a value copied from the wrong field, such as
    // the help ticks from the main ticks, shows up in the comparisons below.
    x->SetStep(5);
    x->SetAnzahlTeil(4);
    x->SetAnzahlHaupt(7);
    x->SetUseAnzahlHaupt(false);
    x->SetUserRange(true);
    x->SetUserVon(-3);
    x->SetUserBis(12.5);
    x->SetDecimals(3);
    TKClass_KDChartParameter* parameter = Chart()->XYChart()->XAxis()->ChartParameter();
    parameter->SetFormula(u"$L01:TEMP$"_s);
    parameter->SetTitle(u"Temperatur"_s);
    // The snapshot is taken after the setup, because it has to describe the chart as the settings
    // find it.
    const QByteArray before = Streamed();

    const TKOwned<TKClass_QVC_XAxisScale> scale = TK_Kolvex::CreateRoot<TKClass_QVC_XAxisScale>();
    // The return value does not tell whether the setting was filled: the XY settings come back
    // with false, yet they carry the values of the axis, as the next lines check. The time-line
    // settings further down return true.
    EXPECT_FALSE(Element->QView_PrepareConfigClass(scale.get()));
    EXPECT_EQ(scale->Step(), 5);
    EXPECT_EQ(scale->HelpTick(), 4);
    EXPECT_EQ(scale->MainTick(), 7);
    EXPECT_FALSE(scale->UseMainTick());

    const TKOwned<TKClass_QVC_XAxisParam> param = TK_Kolvex::CreateRoot<TKClass_QVC_XAxisParam>();
    EXPECT_FALSE(Element->QView_PrepareConfigClass(param.get()));
    // The setting draws on two objects: formula and title come from the axis' chart parameter, the
    // decimals and the user range from its axis parameters.
    EXPECT_EQ(param->Formula(), u"$L01:TEMP$"_s);
    EXPECT_EQ(param->AxisLabel(), u"Temperatur"_s);
    EXPECT_EQ(param->Decimals(), 3);
    EXPECT_TRUE(param->UserRange());
    EXPECT_EQ(param->UserVon(), -3);
    EXPECT_EQ(param->UserBis(), 12.5);

    const TKOwned<TKClass_QVC_XAxisRange> range = TK_Kolvex::CreateRoot<TKClass_QVC_XAxisRange>();
    EXPECT_FALSE(Element->QView_PrepareConfigClass(range.get()));
    EXPECT_EQ(range->UserBis(), 12.5);
    EXPECT_EQ(range->Decimals(), 3);
    // The y settings read the y axis.
    const TKOwned<TKClass_QVC_YAxisRange> yRange = TK_Kolvex::CreateRoot<TKClass_QVC_YAxisRange>();
    // A value that the x axis does not have. If the y setting read the x axis, it would show 12.5
    // instead of 77.
    Chart()->XYChart()->YAxis()->AxisParams()->SetUserBis(77);
    const QByteArray withY = Streamed();
    EXPECT_FALSE(Element->QView_PrepareConfigClass(yRange.get()));
    EXPECT_EQ(yRange->UserBis(), 77);
    EXPECT_EQ(Streamed(), withY);
    // Puts the upper bound back to the value it had before, so that the stream can be compared
    // with the first snapshot and covers all the calls above.
    Chart()->XYChart()->YAxis()->AxisParams()->SetUserBis(100);
    EXPECT_EQ(Streamed(), before) << "the chart is as it was";

    // A Schoeller chart fills the y range from its y-axis parameters and leaves them.
    MakeChart(kdtSchoeller);
    TKClass_ValueAxisParams* schoeller = Chart()->SchoellerChart()->ValueAxisParamsY();
    // The y setting filled from the XY chart is used again here. Its old bound of 77 has to be
    // replaced by 1000, which shows that filling overwrites earlier content.
    schoeller->SetUserRange(true);
    schoeller->SetUserVon(0.1);
    schoeller->SetUserBis(1000);
    const QByteArray schoellerBefore = Streamed();
    EXPECT_FALSE(Element->QView_PrepareConfigClass(yRange.get()));
    EXPECT_EQ(yRange->UserVon(), 0.1);
    EXPECT_EQ(yRange->UserBis(), 1000);
    EXPECT_EQ(Streamed(), schoellerBefore);
}

TEST_F(DrawKDChartQuickViewTest, PreparingTimeLineSettings)
{
    MakeChart(kdtTimeLine);
    // One series on the left and none on the right: the left parameter finds a formula, the right
    // one stays empty.
    SerieOn(tlca_aLeft, "$L01:TEMP$");
    LeftAxis()->SetDecimals(1);
    LeftAxis()->SetUserRange(true);
    LeftAxis()->SetUserVon(4);
    LeftAxis()->SetUserBis(25);
    TimeLine()->LeftYAxis()->SetTitle(u"Temperatur"_s);
    const QByteArray before = Streamed();

    // Nothing drawn on the right: no right parameter.
    const TKOwned<TKClass_QVC_TimeLineRightAxisParam> right = TK_Kolvex::CreateRoot<TKClass_QVC_TimeLineRightAxisParam>();
    EXPECT_FALSE(Element->QView_PrepareConfigClass(right.get()));
    EXPECT_TRUE(right->Formula().isEmpty());
    const TKOwned<TKClass_QVC_TimeLineLeftAxisParam> left = TK_Kolvex::CreateRoot<TKClass_QVC_TimeLineLeftAxisParam>();
    // Contrast with the right side above: true is returned when a series on that side supplied the
    // formula.
    EXPECT_TRUE(Element->QView_PrepareConfigClass(left.get()));
    EXPECT_EQ(left->Formula(), u"$L01:TEMP$"_s);
    EXPECT_EQ(left->Decimals(), 1);
    EXPECT_TRUE(left->UserRange());
    EXPECT_EQ(left->UserVon(), 4);
    EXPECT_EQ(left->UserBis(), 25);
    // On a time line the label is the title of the y axis itself, not that of a chart parameter as
    // on an XY chart.
    EXPECT_EQ(left->AxisLabel(), u"Temperatur"_s);

    const TKOwned<TKClass_QVC_TimeLineYAxisScaleLeft> scale = TK_Kolvex::CreateRoot<TKClass_QVC_TimeLineYAxisScaleLeft>();
    // Changing the step alters the stream, so this part takes a snapshot of its own and sets the
    // step back to 0 afterwards.
    LeftAxis()->SetStep(2.5);
    const QByteArray withStep = Streamed();
    EXPECT_TRUE(Element->QView_PrepareConfigClass(scale.get()));
    EXPECT_EQ(scale->Step(), 2.5);
    EXPECT_EQ(Streamed(), withStep);
    LeftAxis()->SetStep(0);

    // The time range becomes absolute when prepared: its dates are kept.
    Range()->SetStartType(tiaxt_absolut);
    // Both ends are absolute before the snapshot is taken. With an automatic range the switch to
    // absolute would change the stream, and the comparison further down would fail.
    Range()->SetEndType(tiaxt_absolut);
    Range()->SetStartAbsolute(Date(2020, 1, 1));
    Range()->SetEndAbsolute(Date(2021, 6, 30));
    const QByteArray absolute = Streamed();
    const TKOwned<TKClass_QVC_TimeLineAxisRange> interval = TK_Kolvex::CreateRoot<TKClass_QVC_TimeLineAxisRange>();
    EXPECT_TRUE(Element->QView_PrepareConfigClass(interval.get()));
    EXPECT_EQ(interval->StartAbsolute(), Date(2020, 1, 1));
    EXPECT_EQ(interval->EndAbsolute(), Date(2021, 6, 30));
    EXPECT_EQ(Streamed(), absolute);
    const TKOwned<TKClass_QVC_TimeLineTimeAxisScale> timeScale = TK_Kolvex::CreateRoot<TKClass_QVC_TimeLineTimeAxisScale>();
    TimeLine()->TimeAxis()->AxisScale()->SetAnzahlHaupt(6);
    EXPECT_TRUE(Element->QView_PrepareConfigClass(timeScale.get()));
    // The main ticks of the time scale come from AxisScale of the time axis, not from the axis
    // parameters that serve the y axes.
    EXPECT_EQ(timeScale->MainTick(), 6);
    Q_UNUSED(before);
}

TEST_F(DrawKDChartQuickViewTest, ApplyingSettingsChangesTheChartAndRecalculates)
{
    const TKOwned<TKClass_QVC_XAxisScale> scale = TK_Kolvex::CreateRoot<TKClass_QVC_XAxisScale>();
    // The test sets these four values on an empty setting, without filling it from the chart
    // first, so what arrives at the axis can only come from here.
    scale->SetMainTick(4);
    scale->SetHelpTick(1);
    scale->SetUseMainTick(true);
    scale->SetStep(20);
    Element->QView_DoPropChange(scale.get(), 203);
    EXPECT_EQ(XAxis()->AnzahlHaupt(), 4);
    EXPECT_EQ(XAxis()->AnzahlTeil(), 1);
    EXPECT_TRUE(XAxis()->UseAnzahlHaupt());
    EXPECT_EQ(XAxis()->Step(), 20);
    // The y axis is compared with a newly created parameter object, so the test does not depend on
    // what the default step is.
    EXPECT_EQ(Chart()->XYChart()->YAxis()->AxisParams()->Step(), TKOwned<TKClass_ValueAxisParams>(
                                                                   TK_Kolvex::CreateRoot<TKClass_ValueAxisParams>())
                                                                   ->Step())
        << "the y axis is left";

    // A portal parameter becomes the formula of the left series; an unknown data type loads
    // nothing and raises nothing.
    MakeChart(kdtTimeLine);
    // Two series on opposite sides: the setting for the left must replace the first formula and
    // leave the second alone.
    TKClass_KDTimeLineSerie* level = SerieOn(tlca_aLeft, "$L01:TEMP$");
    TKClass_KDTimeLineSerie* other = SerieOn(tlca_aRight, "$L01:PH$");
    TPJO_Database database{ADO_DataBase, u"MyDB"_s};
    // With a database set, the recalculation goes as far as looking for the data type of the new
    // formula. Without one it would stop earlier, and the unknown type would not be put to the
    // test.
    Frame->Database = &database;
    TKClass_QVC_TimeLineLeftAxisParam* left = nullptr;
    const TKOwned<TKClass_QVC_TimeLineLeftAxisParam> owned = TK_Kolvex::CreateRoot<TKClass_QVC_TimeLineLeftAxisParam>();
    left = owned.get();
    TStringList portal;
    portal.Add(u"$XYZ:NOTHING$"_s);
    // The formula reaches the setting by way of the portal's parameter list; decimals and label
    // are then set directly.
    left->AssignPortalParams(portal);
    left->SetDecimals(4);
    left->SetAxisLabel(u"Unbekannt"_s);
    EXPECT_NO_THROW(Element->QView_DoPropChange(left, 203));
    EXPECT_EQ(level->DataSource()->Formula(), u"$XYZ:NOTHING$"_s);
    EXPECT_EQ(other->DataSource()->Formula(), u"$L01:PH$"_s);
    EXPECT_EQ(LeftAxis()->Decimals(), 4);
    EXPECT_EQ(TimeLine()->LeftYAxis()->Title(), u"Unbekannt"_s);
    // An unknown data type ends in a series without pictures, and the empty exception stack below
    // shows that it was not recorded as an error either.
    EXPECT_FALSE(level->HasPictures());
    EXPECT_TRUE(Document->ExceptionStack.isEmpty()) << Document->ExceptionStack.join(u'\n').toStdString();
    // The database is a local variable, so the frame must let go of its address before the test
    // ends.
    Frame->Database = nullptr;

    // The relative start: the last 3 years up to now.
    const TKOwned<TKClass_QVC_TimeLineStartRelative> relative = TK_Kolvex::CreateRoot<TKClass_QVC_TimeLineStartRelative>();
    // The setting holds just a unit and a number. Applying it also makes the start relative and
    // rounded and moves the end to the current time, as checked below.
    relative->SetStartRelativeType(tiaxrt_years);
    relative->SetStartRelative(3);
    Element->QView_DoPropChange(relative.get(), 203);
    EXPECT_EQ(Range()->StartType(), tiaxt_relativ);
    EXPECT_EQ(Range()->StartRelativeType(), tiaxrt_years);
    EXPECT_EQ(Range()->StartRelative(), 3);
    EXPECT_TRUE(Range()->StartRelativeRound());
    EXPECT_EQ(Range()->EndType(), tiaxt_now);
}

TEST_F(DrawKDChartQuickViewTest, TheWizardOfTheMulpaNetwork)
{
    // The network comes first: without it the element does not handle the wizard, as the table
    // test shows.
    MulpaNetwork();
    MakeChart(kdtTimeLine);
    TKClass_KDTimeLineSerie* measured = SerieOn(tlca_aLeft, "$GW:LEVEL$");
    // The caption is the key by which the wizard finds the series it works on. The last part of
    // this test renames the series and thereby cuts that connection.
    measured->SetUserCaption(u"Messwertserie"_s);
    measured->Graphic()->SetDrawSymbols(false);
    measured->Graphic()->SetBreakCurve(true);
    measured->Graphic()->SetBreakCurveValue(30);
    measured->Graphic()->SetBreakCurveTime(tiaxrt_days);
    // Lines are told apart by their legend text, so the texts given here have to match those the
    // wizard looks for. One starts shown and one hidden, which lets both states be checked in both
    // directions.
    const auto addLine = [&](const QString& Text, bool Shown) {
        auto* line = ObjectAs<TKClass_KDTimeLineSpecial>(
            measured->CalculatedLines()->AddClassToCollection(ClassOf<TKClass_KDTimeLineSpecial>()));
        line->SetLegendText(Text);
        line->SetShowLine(Shown);
        return line;
    };
    TKClass_KDTimeLineSpecial* ground = addLine(u"Geländehöhe"_s, true);
    TKClass_KDTimeLineSpecial* maximum = addLine(u"Maximum"_s, false);
    TKClass_KDTimeLineSerie* second = SerieOn(tlca_aRight, "$GW:TEMP$");
    // The second series starts without symbols too, so that applying the wizard can be seen to
    // reach it and not just the measured series.
    second->Graphic()->SetDrawSymbols(false);
    LeftAxis()->SetUserRange(true);
    LeftAxis()->SetUserVon(10);
    LeftAxis()->SetUserBis(50);
    // Step and overall range normally result from a calculation. They are set by hand here because
    // the wizard is filled without one.
    LeftAxis()->StepValue = 5;
    LeftAxis()->GesamtMin = 12;
    LeftAxis()->GesamtMax = 44;
    Range()->SetStartAbsolute(Date(2019, 1, 1));
    Range()->SetEndAbsolute(Date(2020, 1, 1));

    const TKOwned<TKClass_QVC_TimeLine_Wizzard> wizard = TK_Kolvex::CreateRoot<TKClass_QVC_TimeLine_Wizzard>();
    // Set against the chart's automatic range, so the true expected after filling has to come from
    // the chart.
    wizard->SetTimeScale_Auto(false);
    EXPECT_FALSE(Element->QView_PrepareConfigClass(wizard.get()));
    EXPECT_TRUE(wizard->TimeScale_Auto());
    EXPECT_TRUE(wizard->YScale_UserRange());
    EXPECT_EQ(wizard->YScale_UserStart(), 10);
    EXPECT_EQ(wizard->YScale_UserEnd(), 50);
    // The step comes from the calculated StepValue, which also supplies RT_YScaleStep below.
    EXPECT_EQ(wizard->YScale_StepValue(), 5);
    EXPECT_EQ(wizard->RT_YScaleVon(), 12);
    EXPECT_EQ(wizard->RT_YScaleBis(), 44);
    EXPECT_EQ(wizard->RT_YScaleStep(), 5);
    EXPECT_EQ(wizard->TimeScale_UserStart(), Date(2019, 1, 1));
    EXPECT_FALSE(wizard->ShowSymbols());
    EXPECT_TRUE(wizard->BreakCurve());
    // The break value is unsigned in the wizard, hence the suffix, which avoids comparing signed
    // with unsigned.
    EXPECT_EQ(wizard->BreakValue(), 30u);
    EXPECT_TRUE(wizard->ShowGelaendehoehe());
    EXPECT_FALSE(wizard->ShowMaximum());
    // The wizard takes the series along, not just single properties. Applying it later puts these
    // back into the chart, together with what was changed in the wizard.
    ASSERT_EQ(wizard->Series()->Count(), 2);
    EXPECT_EQ(wizard->Series()->Item(0)->UserCaption(), u"Messwertserie"_s);
    // A change of the chart's own series after preparing, which the wizard's copy does not have.
    measured->DataSource()->SetFormula(u"$GW:CHANGED$"_s);

    // Applied: symbols on every series, the left axis' range and step, the lines of the
    // measured series, the time range absolute.
    wizard->SetShowSymbols(true);
    wizard->SetYScale_UserRange(false);
    wizard->SetYScale_StepValue(2);
    wizard->SetShowGelaendehoehe(false);
    wizard->SetShowMaximum(true);
    wizard->SetTimeScale_Auto(false);
    wizard->SetTimeScale_UserStart(Date(2018, 1, 1));
    wizard->SetTimeScale_UserEnd(Date(2018, 12, 31));
    wizard->SetBreakCurve(false);
    // Applying replaces the chart's series by those of the wizard. The pointers measured, second,
    // ground and maximum belong to the old series, so from here on the series are looked up again
    // from the chart.
    Element->QView_DoPropChange(wizard.get(), 203);
    TKClass_KDTimeLineSeries* series = Params()->TimeLineDrawSeries()->Series();
    ASSERT_EQ(series->Count(), 2);
    for (qsizetype i = 0; i < series->Count(); ++i) {
        EXPECT_TRUE(series->Item(i)->Graphic()->DrawSymbols()) << i;
        EXPECT_FALSE(series->Item(i)->Graphic()->BreakCurve()) << i;
    }
    // The wizard was given neither of these two values: applying it sets two decimals and the
    // fixed number of main ticks by itself.
    EXPECT_EQ(LeftAxis()->Decimals(), 2);
    EXPECT_TRUE(LeftAxis()->UseAnzahlHaupt());
    EXPECT_FALSE(LeftAxis()->UserRange());
    EXPECT_EQ(LeftAxis()->Step(), 2);
    EXPECT_EQ(Range()->StartType(), tiaxt_absolut);
    EXPECT_EQ(Range()->EndType(), tiaxt_absolut);
    EXPECT_EQ(Range()->StartAbsolute(), Date(2018, 1, 1));
    // The lookup uses type and caption together, because the second series has the same type.
    const TKClass_KDTimeLineSerie* copied = series->GetSerieByTypeAndCaption(kdtlsData, u"Messwertserie"_s);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->DataSource()->Formula(), u"$GW:LEVEL$"_s) << "the chart's series are the wizard's copy";
    EXPECT_FALSE(copied->GetFixedLineByLegendText(u"Geländehöhe"_s)->ShowLine());
    EXPECT_TRUE(copied->GetFixedLineByLegendText(u"Maximum"_s)->ShowLine());
    // The runtime values are the left axis' after the recalculation.
    EXPECT_EQ(wizard->RT_YScaleVon(), LeftAxis()->GesamtMin);
    EXPECT_EQ(wizard->RT_YScaleStep(), LeftAxis()->StepValue);
    Q_UNUSED(ground);
    Q_UNUSED(maximum);

    // Without the measured series the wizard keeps its symbol, break and line settings.
    series->Item(0)->SetUserCaption(u"Pegel"_s);
    // The three values are set against the chart, whose series now draw symbols, have another
    // break value and show the maximum. If filling still read the series, the checks below would
    // find the chart's values.
    wizard->SetShowSymbols(false);
    wizard->SetBreakValue(99);
    wizard->SetShowMaximum(false);
    EXPECT_FALSE(Element->QView_PrepareConfigClass(wizard.get()));
    EXPECT_FALSE(wizard->ShowSymbols());
    EXPECT_EQ(wizard->BreakValue(), 99u);
    EXPECT_FALSE(wizard->ShowMaximum());
}

TEST_F(DrawKDChartQuickViewTest, TimeAxisLabelsBecomeLinkMapAreas)
{
    MakeChart(kdtTimeLine);
    TKClass_KDTimeLineAxis* axis = TimeLine()->TimeAxis();
    Range()->SetStartType(tiaxt_absolut);
    Range()->SetStartAbsolute(Date(2000, 1, 1));
    Range()->SetEndType(tiaxt_absolut);
    Range()->SetEndAbsolute(Date(2000, 1, 5));
    // Four main steps over the four days from 1 to 5 January give one step per day and five ticks,
    // counting both ends.
    axis->AxisScale()->SetAnzahlHaupt(4);
    // Texts for the start and the end are switched off, so that the areas belong to the tick
    // labels alone.
    axis->AxisText()->SetDoDrawStartEnd(false);
    // An identifier with characters the request and the page must not take as they are, and a
    // "$" that must not start a macro.
    Frame->INVID = u"AB\"12&3$4"_s;
    // The page is 2100 by 2970 units and its picture has as many pixels, so the positions checked
    // below are drawing coordinates and pixels at once.
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    const TKOwned<TKClass_LinkMapItems> map = TK_Kolvex::CreateRoot<TKClass_LinkMapItems>();

    // Without a condition link, or in another kind of chart, no areas.
    Element->PORTAL_GetLinkMap(page, *map);
    // The map stays empty but usable; the same map is passed again below once a link exists.
    EXPECT_EQ(map->Count(), 0);
    TKClass_KLLink* link = axis->ConditionLinks()->AddConditionLink()->KLLink();
    link->SetLinkType(klinkt_GetPortalPage);
    link->LinkGetPortalPage()->SetLayoutName(u"Tag"_s);
    // The query takes the label's tick date.
    link->LinkGetPortalPage()->Queries()->AddQuery(u"Werte"_s)->QueryParams()->AddQueryParam(
        u"$%PORTAL_TIMEAXIS_TICKDATETIME$"_s);
    // The link is complete by now, so the kind of chart is the single reason for the empty map in
    // this step.
    Chart()->SetChartType(kdtXY);
    Element->PORTAL_GetLinkMap(page, *map);
    EXPECT_EQ(map->Count(), 0);
    Chart()->SetChartType(kdtTimeLine);

    // One area per label of days 1 to 5 below the axis (plot area 220..1180, axis at y 1080).
    Element->PORTAL_GetLinkMap(page, *map);
    // The count is asserted because the loop below compares with fixed positions and dates per
    // label.
    ASSERT_EQ(map->Count(), 5);
    for (qsizetype i = 0; i < map->Count(); ++i) {
        SCOPED_TRACE(i);
        const auto* item = ObjectAs<TKClass_LinkMapItem>(map->At(i));
        ASSERT_NE(item, nullptr);
        const QRect area = item->GetRectangle();
        // The plot area is 960 wide and has four steps, so the ticks are 240 apart: 220, 460, 700,
        // 940 and 1180.
        EXPECT_EQ(area.left(), 220 + 240 * int(i));
        // The labels begin 30 units below the axis at 1080.
        EXPECT_EQ(area.top(), 1110);
        EXPECT_GT(area.width(), 0);
        // The request as the link made it, with the objects of the drawing encoded as values and
        // the tick date of the label.
        EXPECT_EQ(item->KolvexServiceAction() + item->URLParams(),
                  u"/getportalpage?LAYOUT=Tag&ObjectID1=AB%2212%263%244&Query1=Werte+Param1=0"_s +
                      QString::number(i + 1) + u".01.2000"_s);
        EXPECT_TRUE(item->HintText().isEmpty());
    }
    // The image map's writer escapes the address for the page.
    map->EncodeURL = false;
    const QString html = map->GetHTML(nullptr, false);
    EXPECT_TRUE(html.contains(u"COORDS=\"220,1110,"_s)) << html.toStdString();
    EXPECT_TRUE(html.contains(u"ObjectID1=AB%2212%263%244"_s)) << html.toStdString();
    // A raw quote would end the attribute in the page too early, so it must not appear.
    EXPECT_FALSE(html.contains(u"AB\"12"_s));

    // A picture of twice the page's resolution: the areas in its pixels.
    map->FreeAll();
    // The map adds to what it holds and was therefore emptied first, otherwise it would count ten
    // areas. The same page of 2100 by 2970 is now shown on 4200 by 5940 pixels, a factor of 2 in
    // both directions.
    const TWO_System twice(0, 2970, 2100, 0, 0, 5940, 4200, 0, false, FitType::UnFit);
    Element->PORTAL_GetLinkMap(twice, *map);
    ASSERT_EQ(map->Count(), 5);
    for (qsizetype i = 0; i < map->Count(); ++i) {
        const QRect area = ObjectAs<TKClass_LinkMapItem>(map->At(i))->GetRectangle();
        // The second label, at 460 on the page, has to start at pixel 920, and the top moves from
        // 1110 to 2220.
        EXPECT_EQ(area.left(), 2 * (220 + 240 * int(i))) << i;
        EXPECT_EQ(area.top(), 2 * 1110) << i;
    }
}

} // namespace
} // namespace TK_DrawKDChart_QuickView_test
