/*
 * Drives the property frames of chart axes and chart parameters the way a user does, by clicking,
 * typing and answering dialogs. Each test builds a chart object, opens or selects a frame for it,
 * acts on a control and then compares the stored property and the codes the frame posted. Codes
 * collect until they are taken, so a test takes or checks them before the next step whose codes
 * matter. Modal dialogs get their answer prepared before the field that opens them is entered.
 * Several tests also look at the tree nodes, the enabling of controls and the sample values of the
 * help mode.
 */
#include "core/messages/MessageText.h"
#include "graphics/charts/TK_KDChartAxis.h"
#include "graphics/charts/TK_KDChartParameter.h"
#include "graphics/charts/TK_KDChartTriangle.h"
#include "graphics/charts/TK_KDChartXY.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/frames/FRM_KDChartAxisScale.h"
#include "graphics/charts/frames/FRM_KDChartParameter.h"
#include "graphics/charts/frames/FRM_KDChartSchoeller.h"
#include "graphics/charts/frames/FRM_KDXYChartXAxisParameter.h"
#include "graphics/charts/frames/FRM_SchoellerChartParam.h"
#include "graphics/charts/frames/FRM_SingleChartParam.h"
#include "graphics/charts/frames/frm_ValueParam.h"
#include "graphics/charts/model/TK_KDChartCircle.h"
#include "graphics/charts/model/TK_KDChartGrain.h"
#include "graphics/charts/model/TK_KDChartRose.h"
#include "graphics/charts/model/TK_KDChartSchoeller.h"
#include "graphics/charts/model/TK_KDSingleCharts.h"
#include "graphics/charts/timelines/TK_KDTimeLineChart.h"
#include "tests/graphics/charts/frames/ChartEditorFrames_fixture.h"
#include "tests/graphics/window/frames/FrameRegistration_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

namespace ChartAxisFrames_test {
namespace {

using namespace Qt::StringLiterals;

class ChartAxisFramesTest : public ChartEditorFramesFixture {
};

TEST_F(ChartAxisFramesTest, FramesAndDescriptorsAreRegistered)
{
    // Three names lead to the same parameter frame: the parameter itself, an axis and the circle
    // axis. The x axis of an XY chart has a key of its own, because its frame adds the category
    // controls.
    FrameRegistrationFixture::ExpectFramesRegistered(
        {
            {"TKFrame_KDChartAxisScale", FrameClassOf<TKFRM_KDChartAxisScale>()},
            {"TKFrame_XYChartXAxis", FrameClassOf<TKFRM_KDXYChartXAxisParameter>()},
            {"TKClass_KDChartParameter", FrameClassOf<TKFRM_KDChartParameter>()},
            {"TKClass_KDChartAxis", FrameClassOf<TKFRM_KDChartParameter>()},
            {"TKClass_KDChartAxisCircle", FrameClassOf<TKFRM_KDChartParameter>()},
            {"TKClass_KDChartSchoeller", FrameClassOf<TKFRM_KDChartSchoeller>()},
            {"TKClass_SchoellerChartParam", FrameClassOf<TKFRM_SchoellerChartParam>()},
            {"TKClass_SingleChartParam", FrameClassOf<TKFRM_SingleChartParam>()},
            {"TKClass_ValueParam", FrameClassOf<TKFRM_ValueParam>()},
        },
        {});
}

// The tree of an XY chart: the scale of an axis, the y axis's parameter and the x axis with its
// categories each get their frame when their node is selected.
TEST_F(ChartAxisFramesTest, AxisNodesOfAnXYChartShowTheirFrames)
{
    auto* xy = Make<TKClass_KDChartXY>();
    auto* scale = SelectFrame<TKFRM_KDChartAxisScale>(xy->YAxis()->AxisParams(), xy);
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->GetPropertyClassObject(), xy->YAxis()->AxisParams());

    auto* parameter = SelectFrame<TKFRM_KDChartParameter>(xy->YAxis(), xy);
    ASSERT_NE(parameter, nullptr);
    // The node belongs to the axis, but the frame works on the axis's parameter object; the axis
    // itself is not what the controls write to.
    EXPECT_EQ(parameter->GetPropertyClassObject(), xy->YAxis()->ChartParameter()) << "the axis edits its parameter";
    // A y axis must not get the frame with the category controls, which belongs to the x axis.
    EXPECT_EQ(dynamic_cast<TKFRM_KDXYChartXAxisParameter*>(parameter), nullptr);

    auto* xAxis = SelectFrame<TKFRM_KDXYChartXAxisParameter>(xy->XAxis(), xy);
    ASSERT_NE(xAxis, nullptr);
    EXPECT_EQ(xAxis->GetPropertyClassObject(), xy->XAxis()->ChartParameter());
    // Selecting three nodes in a row must not post a code, as nothing has been edited.
    ExpectNone();
}

// ---- The axis scale

class ChartAxisScaleTest : public ChartAxisFramesTest {
protected:
    // Each test starts with a fresh axis. Params belongs to Axis and is kept only as a shortcut,
    // so it is valid as long as the axis is.
    void SetUp() override
    {
        ChartAxisFramesTest::SetUp();
        Axis = Make<TKClass_KDChartAxis>();
        Params = Axis->AxisParams();
    }
    TKClass_KDChartAxis* Axis = nullptr;
    TKClass_ValueAxisParams* Params = nullptr;
};

TEST_F(ChartAxisScaleTest, EveryControlWritesItsPropertyAndCode)
{
    // Rounding starts switched off, so that the first click below has to turn it on.
    Params->SetRoundAuto(false);
    auto* frame = Open<TKFRM_KDChartAxisScale>(Params);
    ExpectNone();

    // The rows run in this order on one frame, and each builds on the state left by the one
    // before. Automatic follows user-defined and the number of divisions follows the step, so both
    // members of a pair are seen changing the value. The rows also leave an automatic range with
    // rounding and a division by number, which the spin fields below need. Scale settings report
    // 203, number format settings 202.
    const struct {
        const char* Name;
        std::function<QAbstractButton*()> Button;
        std::function<bool()> Value;
        bool Expected;
        qintptr Code;
    } clicks[] = {
        {"round", [&] { return frame->CBRound; }, [&] { return Params->RoundAuto(); }, true, 203},
        {"user-defined", [&] { return frame->RBUser; }, [&] { return Params->UserRange(); }, true, 203},
        {"automatic", [&] { return frame->RBAuto; }, [&] { return Params->UserRange(); }, false, 203},
        {"main divisions", [&] { return frame->RBStep; }, [&] { return Params->UseAnzahlHaupt(); }, false, 203},
        {"number of main divisions", [&] { return frame->RBCount; }, [&] { return Params->UseAnzahlHaupt(); }, true,
         203},
        {"logarithmic", [&] { return frame->CBLog; }, [&] { return Params->LogScale(); }, true, 203},
        {"mirror", [&] { return frame->CBMirror; }, [&] { return Params->Spiegel(); }, true, 203},
        {"cut decimals", [&] { return frame->CBCutDec; }, [&] { return Params->CutDec(); }, true, 202},
        {"thousands", [&] { return frame->CBThousand; }, [&] { return Params->UseThousandSeparator(); }, true, 202},
    };
    for (const auto& row : clicks) {
        SCOPED_TRACE(row.Name);
        Click(row.Button());
        EXPECT_EQ(row.Value(), row.Expected);
        ExpectOnly(row.Code);
    }
    // A second click turns the logarithmic scale off again, so the fields that follow work on a
    // linear axis. Its codes are thrown away because the next check expects only those of the
    // first spin field.
    Click(frame->CBLog);
    TakeCodes();

    const struct {
        const char* Name;
        std::function<TKolvexSpinEdit*()> Spin;
        const char* Typed;
        std::function<double()> Value;
        double Expected;
        qintptr Code;
    } spins[] = {
        {"min percent", [&] { return frame->EDRoundPercent; }, "7", [&] { return Params->RoundPercent(); }, 7, 203},
        {"count", [&] { return frame->EDCount; }, "5", [&] { return Params->AnzahlHaupt(); }, 5, 203},
        {"help ticks", [&] { return frame->EDHelp; }, "3", [&] { return Params->AnzahlTeil(); }, 3, 201},
        {"decimals", [&] { return frame->EDDecimals; }, "4", [&] { return Params->Decimals(); }, 4, 202},
    };
    // These two fields can be typed into only because of the state the clicks have left; if that
    // changes, the test stops here and not at a puzzling value later.
    ASSERT_TRUE(frame->EDRoundPercent->isEnabled()) << "automatic and round";
    ASSERT_TRUE(frame->EDCount->isEnabled());
    for (const auto& row : spins) {
        SCOPED_TRACE(row.Name);
        TypeInto(row.Spin(), QString::fromLatin1(row.Typed));
        EXPECT_DOUBLE_EQ(row.Value(), row.Expected);
        ExpectOnly(row.Code);
    }
    // The step field is enabled only while the axis is divided by step, so the choice has to
    // change before 25 is typed. With an automatic range, 25 lies within the bounds of 0 and
    // 1000000 and is stored unchanged.
    Click(frame->RBStep);
    TakeCodes();
    TypeInto(frame->EDStep, u"25"_s);
    EXPECT_DOUBLE_EQ(Params->Step(), 25);
    ExpectOnly(203);

    // Filling again writes nothing and shows what is stored.
    frame->SetupEdits();
    ExpectNone();
    EXPECT_EQ(frame->EDHelp->text(), u"3"_s);
    EXPECT_TRUE(frame->RBStep->isChecked());
}

// The y axis of a time line shows its extended range below the scale only for an automatic
// range: choosing the range renews the nodes.
TEST_F(ChartAxisScaleTest, RangeChoiceRenewsTheScaleNodes)
{
    auto* chart = Make<TKClass_KDTimeLineChart>();
    TKClass_ValueAxisParams* params = chart->LeftYAxis()->AxisParams();
    params->SetUserRange(false);
    // The frame is selected through the chart's tree, not just opened, because the nodes counted
    // below exist only there.
    auto* frame = SelectFrame<TKFRM_KDChartAxisScale>(params, chart);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(ChildNodes(params), 1);
    Click(frame->RBUser);
    EXPECT_TRUE(params->UserRange());
    // The extra node must disappear with the click itself, without the axis being selected again,
    // and come back when the range is automatic once more.
    EXPECT_EQ(ChildNodes(params), 0);
    ExpectOnly(203);
    Click(frame->RBAuto);
    EXPECT_EQ(ChildNodes(params), 1);
    ExpectOnly(203);
}

TEST_F(ChartAxisScaleTest, EnablingFollowsRangeRoundingAndDivision)
{
    // The first three columns are stored settings, the other five the expected enabling. The range
    // fields follow the user range; the rounding box is enabled for an automatic range, and the
    // percentage needs rounding switched on as well. In the third row rounding is still stored as
    // on, yet the user range disables both. Step and count exclude each other and depend on the
    // division alone.
    const struct {
        bool UserRange;
        bool Round;
        bool UseCount;
        bool RangeFields;
        bool RoundBox;
        bool Percent;
        bool Step;
        bool Count;
    } rows[] = {
        {false, true, false, false, true, true, true, false},
        {false, false, true, false, true, false, false, true},
        {true, true, false, true, false, false, true, false},
        {true, false, true, true, false, false, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.UserRange << row.Round << row.UseCount);
        Params->SetUserRange(row.UserRange);
        Params->SetRoundAuto(row.Round);
        Params->SetUseAnzahlHaupt(row.UseCount);
        auto* frame = Open<TKFRM_KDChartAxisScale>(Params);
        EXPECT_EQ(frame->EDVon->isEnabled(), row.RangeFields);
        EXPECT_EQ(frame->EDBis->isEnabled(), row.RangeFields);
        EXPECT_EQ(frame->LBVon->isEnabled(), row.RangeFields);
        EXPECT_EQ(frame->CBRound->isEnabled(), row.RoundBox);
        EXPECT_EQ(frame->EDRoundPercent->isEnabled(), row.Percent);
        EXPECT_EQ(frame->LBPercent->isEnabled(), row.Percent);
        EXPECT_EQ(frame->EDStep->isEnabled(), row.Step);
        EXPECT_EQ(frame->EDCount->isEnabled(), row.Count);
    }
    // A click changes the enabling at once.
    Params->SetUserRange(false);
    // The state is set before the frame opens, so the changes checked below can come only from the
    // clicks.
    Params->SetRoundAuto(true);
    auto* frame = Open<TKFRM_KDChartAxisScale>(Params);
    Click(frame->CBRound);
    EXPECT_FALSE(frame->EDRoundPercent->isEnabled());
    Click(frame->RBUser);
    EXPECT_TRUE(frame->EDVon->isEnabled());
    EXPECT_FALSE(frame->CBRound->isEnabled());
}

TEST_F(ChartAxisScaleTest, StepBoundsFollowScaleAndRange)
{
    // The range ends are stored while the range is still automatic, so they do not affect the
    // bounds until the user range is chosen.
    Params->SetUserVon(10);
    Params->SetUserBis(50);
    Params->SetUseAnzahlHaupt(false);
    Params->SetStep(5);
    auto* frame = Open<TKFRM_KDChartAxisScale>(Params);
    EXPECT_DOUBLE_EQ(frame->EDStep->MinValue(), 0) << "automatic range";
    EXPECT_DOUBLE_EQ(frame->EDStep->MaxValue(), 1000000);

    Click(frame->RBUser);
    // The smallest step is a hundredth of the range: (50 - 10) / 100 = 0.4. It keeps the axis from
    // being cut into more than a hundred steps.
    EXPECT_DOUBLE_EQ(frame->EDStep->MinValue(), 0.4) << "user range 10 to 50";
    TakeCodes();
    TypeInto(frame->EDStep, u"0.1"_s);
    // The typed 0.1 lies below the bound, and the property receives the bound, not the typed
    // number.
    EXPECT_DOUBLE_EQ(Params->Step(), 0.4) << "a smaller step is held at the bound";

    Click(frame->CBLog);
    // On a logarithmic axis the bounds no longer come from the range but are fixed at 1 and 100,
    // so the typed 500 is stored as 100.
    EXPECT_DOUBLE_EQ(frame->EDStep->MinValue(), 1);
    EXPECT_DOUBLE_EQ(frame->EDStep->MaxValue(), 100);
    TakeCodes();
    TypeInto(frame->EDStep, u"500"_s);
    EXPECT_DOUBLE_EQ(Params->Step(), 100);
}

TEST_F(ChartAxisScaleTest, RangeDialogConfirmedOrCancelledReports203)
{
    Params->SetUserRange(true);
    Params->SetUserVon(10);
    Params->SetUserBis(50);
    auto* frame = Open<TKFRM_KDChartAxisScale>(Params);
    ExpectNone();

    TModalDialogDriver driver;
    // The answer is prepared first, because the dialog is modal and entering the field does not
    // return until it is closed.
    AnswerRangeDialog(driver, std::pair{u"20"_s, u"80"_s});
    // Either of the two fields opens the one dialog for both ends; here the end field is entered
    // and the start changes with it.
    Enter(frame->EDBis);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_DOUBLE_EQ(Params->UserVon(), 20);
    EXPECT_DOUBLE_EQ(Params->UserBis(), 80);
    EXPECT_EQ(frame->EDVon->text(), u"20"_s);
    EXPECT_EQ(frame->EDBis->text(), u"80"_s);
    // (80 - 20) / 100 = 0.6, up from 0.4 for the range of 10 to 50.
    EXPECT_DOUBLE_EQ(frame->EDStep->MinValue(), 0.6) << "the step bounds follow the new range";
    EXPECT_TRUE(TreeHasFocus()) << "the focus goes back to the tree";
    ExpectOnly(203);

    // Cancelling keeps both ends but still gives the focus back and still reports 203, so a
    // receiver of this code cannot conclude that the range has changed.
    AnswerRangeDialog(driver, std::nullopt);
    Enter(frame->EDVon);
    ASSERT_EQ(driver.Records().size(), 2);
    EXPECT_DOUBLE_EQ(Params->UserVon(), 20);
    EXPECT_DOUBLE_EQ(Params->UserBis(), 80);
    EXPECT_TRUE(TreeHasFocus());
    ExpectOnly(203);
}

TEST_F(ChartAxisScaleTest, LogarithmicRangeTakesNoNegativeEnds)
{
    // A negative start becomes 0 and a negative end becomes 1, so -5 to -1 is stored as 0 to 1.
    // Ends that are not negative pass unchanged, including a start of 0.
    const struct {
        const char* From;
        const char* To;
        double StoredFrom;
        double StoredTo;
    } rows[] = {{"-5", "20", 0, 20}, {"-5", "-1", 0, 1}, {"0", "100", 0, 100}, {"2", "30", 2, 30}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.From);
        Params->SetUserRange(true);
        Params->SetLogScale(true);
        // Each row goes back to 1 to 10, so a value left by the previous row cannot pass for the
        // result of this one.
        Params->SetUserVon(1);
        Params->SetUserBis(10);
        auto* frame = Open<TKFRM_KDChartAxisScale>(Params);
        // A new driver for each row starts with no records, so exactly one dialog is expected
        // every time.
        TModalDialogDriver driver;
        AnswerRangeDialog(driver, std::pair{QString::fromLatin1(row.From), QString::fromLatin1(row.To)});
        Enter(frame->EDVon);
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_DOUBLE_EQ(Params->UserVon(), row.StoredFrom);
        EXPECT_DOUBLE_EQ(Params->UserBis(), row.StoredTo);
        ExpectOnly(203);
    }
    // A linear axis keeps a negative range.
    Params->SetLogScale(false);
    auto* frame = Open<TKFRM_KDChartAxisScale>(Params);
    TModalDialogDriver driver;
    AnswerRangeDialog(driver, std::pair{u"-5"_s, u"-1"_s});
    Enter(frame->EDVon);
    EXPECT_DOUBLE_EQ(Params->UserVon(), -5);
    EXPECT_DOUBLE_EQ(Params->UserBis(), -1);
}

TEST_F(ChartAxisScaleTest, MirrorHiddenInACircleChartAndHelpSamples)
{
    auto* circle = Make<TKClass_KDChartCircle>();
    auto* frame = Open<TKFRM_KDChartAxisScale>(circle->KDChartAxisCircle()->AxisParams());
    // isHidden asks about the box itself. isVisible would also depend on whether the frame around
    // it is shown.
    EXPECT_TRUE(frame->CBMirror->isHidden());
    frame = Open<TKFRM_KDChartAxisScale>(Params);
    EXPECT_FALSE(frame->CBMirror->isHidden());
    EXPECT_EQ(frame->ExecAsDialogMsg(), 203);

    // The help mode works without an object: the frame shows sample values and posts nothing. The
    // samples also follow the enabling rules, so with an automatic range the start is disabled,
    // and with a division by number the step shows 10 but cannot be edited.
    frame = Open<TKFRM_KDChartAxisScale>(nullptr);
    frame->SetHelpCtrlClassMode(1);
    EXPECT_TRUE(frame->RBAuto->isChecked());
    EXPECT_TRUE(frame->CBRound->isChecked());
    EXPECT_EQ(frame->EDRoundPercent->text(), u"5"_s);
    EXPECT_EQ(frame->EDVon->text(), u"0"_s);
    EXPECT_EQ(frame->EDBis->text(), u"100"_s);
    EXPECT_FALSE(frame->EDVon->isEnabled());
    EXPECT_TRUE(frame->RBCount->isChecked());
    EXPECT_DOUBLE_EQ(frame->EDStep->Value(), 10);
    EXPECT_FALSE(frame->EDStep->isEnabled());
    EXPECT_EQ(frame->EDHelp->text(), u"4"_s);
    EXPECT_EQ(frame->EDDecimals->text(), u"2"_s);
    ExpectNone();
}

// ---- Parameters

TEST_F(ChartAxisFramesTest, ParameterNameFormulaAndDrawSides)
{
    auto* xy = Make<TKClass_KDChartXY>();
    TKClass_KDChartParameter* parameter = xy->YAxis()->ChartParameter();
    auto* frame = Open<TKFRM_KDChartParameter>(xy->YAxis());
    // The frame was opened for the axis but must have moved on to its parameter, otherwise the
    // checks on parameter below would look at the wrong object.
    ASSERT_EQ(frame->GetPropertyClassObject(), parameter);

    TypeInto(frame->EDName, u"Nitrat"_s);
    EXPECT_EQ(parameter->Title(), u"Nitrat"_s);
    // A name reports 202, a formula 203.
    ExpectOnly(202);

    TModalDialogDriver driver;
    AnswerMacroDialog(driver, u"$WAS:NO3$"_s);
    Enter(frame->EDFormula);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, u"Parameter:  "_s + parameter->UserClassName());
    EXPECT_EQ(parameter->Formula(), u"$WAS:NO3$"_s);
    EXPECT_EQ(frame->EDFormula->text(), u"$WAS:NO3$"_s);
    EXPECT_TRUE(TreeHasFocus());
    ExpectOnly(203);

    // A cancelled formula dialog posts no code here, unlike the range dialog of the axis scale,
    // but the focus goes back to the tree all the same.
    AnswerMacroDialog(driver, std::nullopt);
    ClickButtonOf(frame->EDFormula);
    ASSERT_EQ(driver.Records().size(), 2) << "the button opens the dialog too";
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(parameter->Formula(), u"$WAS:NO3$"_s) << "a cancelled dialog keeps the formula";
    EXPECT_TRUE(TreeHasFocus());
    ExpectNone();

    // Drawing on the left or bottom side starts switched on, so one click turns it off. For the
    // other side the start is not assumed, and the property is compared with the box instead.
    Click(frame->CBLeftBottom);
    EXPECT_FALSE(parameter->DrawLeftBottom());
    ExpectOnly(202);
    Click(frame->CBRightTop);
    EXPECT_EQ(parameter->DrawRightTop(), frame->CBRightTop->isChecked());
    ExpectOnly(202);
}

TEST_F(ChartAxisFramesTest, DrawPanelAndNamePanelByTheParametersPlace)
{
    auto* xy = Make<TKClass_KDChartXY>();
    auto* grain = Make<TKClass_KDChartGrain>();
    auto* circle = Make<TKClass_KDChartCircle>();
    auto* triangle = Make<TKClass_KDChartTriangle>();
    TKClass_KDChartParameter* triangleParameter = triangle->LeftEdge();
    ASSERT_NE(triangleParameter, nullptr);
    // Draw and Name_ say which panel is visible; First and Second are the message numbers of the
    // two side captions. Both x axes use 1021 and 1020, both y axes 1017 and 1019. The zeros are
    // never looked up, as those rows have no draw panel. Some rows hand over an axis and some its
    // parameter, and the frame has to cope with both.
    const struct {
        const char* Name;
        TK_Kolvex* Object;
        bool Draw;
        bool Name_;
        quint16 First;
        quint16 Second;
    } rows[] = {
        {"XY y axis", xy->YAxis(), true, true, 1017, 1019},
        {"XY x axis", xy->XAxis()->ChartParameter(), true, true, 1021, 1020},
        {"grain x axis", grain->XAxis(), true, true, 1021, 1020},
        {"grain y axis", grain->YAxis(), true, true, 1017, 1019},
        {"circle radius", circle->KDChartAxisCircle(), false, false, 0, 0},
        {"triangle corner", triangleParameter, false, true, 0, 0},
    };
    // Filled by the rows with a draw panel, which therefore have to come before the rows without
    // one: against the initial 0 the comparison of heights would fail.
    int fullHeight = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        auto* frame = Open<TKFRM_KDChartParameter>(row.Object);
        EXPECT_EQ(frame->PNDraw->isHidden(), !row.Draw);
        EXPECT_EQ(frame->PNName->isHidden(), !row.Name_);
        if (row.Draw) {
            EXPECT_EQ(frame->CBLeftBottom->text(), MessageText(row.First));
            EXPECT_EQ(frame->CBRightTop->text(), MessageText(row.Second));
            fullHeight = frame->height();
        } else {
            EXPECT_LT(frame->height(), fullHeight) << "the frame shrinks by the hidden panels";
        }
    }
    auto* frame = Open<TKFRM_KDChartParameter>(nullptr);
    frame->SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame->EDFormula->text(), u"$WAS:NO3$"_s);
    EXPECT_EQ(frame->EDName->text(), u"Nitrat"_s);
    ExpectNone();
}

TEST_F(ChartAxisFramesTest, XAxisCategoriesSwitchTheFormulaAndTheCategoryControls)
{
    auto* xy = Make<TKClass_KDChartXY>();
    TKClass_KDChartParameter* parameter = xy->XAxis()->ChartParameter();
    // 455 tenths are 45.5 degrees, and the field drops the half. In the other direction, a typed
    // 30 is stored as 300.
    parameter->SetFontAngle(455);
    auto* frame = SelectFrame<TKFRM_KDXYChartXAxisParameter>(xy->XAxis(), xy);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->EDAngle->text(), u"45"_s) << "tenths of a degree shown in whole degrees";
    EXPECT_EQ(ChildNodes(xy->XAxis()), 1) << "the scale below the axis";
    // The formula and the category controls are opposites: with categories on, the formula is
    // disabled and the three others are enabled, and the reverse with categories off.
    const auto expectCategories = [&](bool on) {
        EXPECT_EQ(frame->EDFormula->isEnabled(), !on);
        for (QWidget* control : std::initializer_list<QWidget*>{frame->EDCategoriesLabel, frame->EDDistance,
                                                                frame->EDAngle})
            EXPECT_EQ(control->isEnabled(), on) << control->objectName().toStdString();
    };
    expectCategories(false);
    // Discards what was posted so far, so the check after the click sees the codes of the click
    // alone.
    TakeCodes();

    Click(frame->CBCategories);
    EXPECT_TRUE(parameter->RecordsBuildXCategories());
    expectCategories(true);
    EXPECT_EQ(ChildNodes(xy->XAxis()), 0) << "a category axis has no scale node";
    ExpectOnly(203);

    TypeInto(frame->EDAngle, u"30"_s);
    EXPECT_EQ(parameter->FontAngle(), 300);
    ExpectOnly(202);

    TModalDialogDriver driver;
    // The blanks at the end are there to be removed; they must not reach the property.
    AnswerMacroDialog(driver, u"$NAME$  "_s);
    Enter(frame->EDCategoriesLabel);
    AnswerMacroDialog(driver, u"$DIST$"_s);
    ClickButtonOf(frame->EDDistance);
    ASSERT_EQ(driver.Records().size(), 2);
    EXPECT_EQ(driver.Records()[0].Title, MessageText(1941));
    EXPECT_EQ(driver.Records()[1].Title, MessageText(6948));
    EXPECT_EQ(parameter->CategoriesLabel(), u"$NAME$"_s) << "right-trimmed";
    EXPECT_EQ(parameter->DistanceFormula(), u"$DIST$"_s);
    // No codes were taken between the two dialogs, so this covers both of them, the one opened by
    // entering its field and the one opened by a button.
    ExpectOnly(203);

    // With categories the formula takes no new text: the disabled field opens nothing.
    ClickButtonOf(frame->EDFormula);
    // No answer is waiting at this point, and the count stays at the two dialogs from before.
    EXPECT_EQ(driver.Records().size(), 2);

    Click(frame->CBCategories);
    expectCategories(false);
    EXPECT_EQ(ChildNodes(xy->XAxis()), 1);
    ExpectOnly(203);
}

// ---- Schoeller options and the parameters of Schoeller, single and rose charts

TEST_F(ChartAxisFramesTest, SchoellerOptionsRenewTheXAxis)
{
    auto* chart = Make<TKClass_KDChartSchoeller>();
    chart->SchoellerChartParams()->AddParam();
    chart->SchoellerChartParams()->AddParam();
    chart->SchoellerChartParams()->AddParam();
    // Sets up the x axis for the three parameters just added, so the end value read below already
    // belongs to them.
    chart->SetXAxis();
    auto* frame = Open<TKFRM_KDChartSchoeller>(chart);
    ExpectNone();
    // Kept as the base for both checks. Both options start switched on; each click turns one off
    // and lengthens the range by one, so the second check expects 2 more than this value, not 1.
    const double userTo = chart->ValueAxisParamsX()->UserBis();

    Click(frame->CBStartOnAxis);
    EXPECT_FALSE(chart->StartOnAxis());
    EXPECT_DOUBLE_EQ(chart->ValueAxisParamsX()->UserBis(), userTo + 1) << "the categories move off the axis";
    ExpectOnly(203);
    Click(frame->CBEndOnAxis);
    EXPECT_FALSE(chart->EndOnAxis());
    EXPECT_DOUBLE_EQ(chart->ValueAxisParamsX()->UserBis(), userTo + 2);
    ExpectOnly(203);

    // The caption is put together from two messages with a blank between them and a colon at the
    // end.
    EXPECT_EQ(frame->LBXAxis->text(), MessageText(1118) + u' ' + MessageText(1279) + u':');
    TypeInto(frame->EDXAxis, u"Ions"_s);
    EXPECT_EQ(chart->XAxisLabel(), u"Ions"_s);
    ExpectOnly(201);
    TypeInto(frame->EDYAxis, u"meq/l"_s);
    EXPECT_EQ(chart->YAxisLabel(), u"meq/l"_s);
    ExpectOnly(201);
}

TEST_F(ChartAxisFramesTest, SchoellerParameterRenewsTheCategoriesAfterEveryFormulaDialog)
{
    auto* chart = Make<TKClass_KDChartSchoeller>();
    TKClass_SchoellerChartParam* parameter = chart->SchoellerChartParams()->AddParam();
    // 99 is a marker that one parameter would not produce: if it is gone after the dialog, the
    // categories have been computed again.
    chart->ValueAxisParamsX()->SetUserBis(99);
    auto* frame = Open<TKFRM_SchoellerChartParam>(parameter);
    EXPECT_EQ(frame->LBName->text(), MessageText(1118) + u':');
    EXPECT_EQ(frame->LBHint->text(), MessageText(3366));

    TModalDialogDriver driver;
    AnswerMacroDialog(driver, std::nullopt);
    Enter(frame->EDFormula);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(parameter->Formula(), QString());
    EXPECT_NE(chart->ValueAxisParamsX()->UserBis(), 99) << "the categories are renewed although cancelled";
    // Renewing the categories reports 202 even though the formula is unchanged. A confirmed
    // formula adds 203 in front of it, and the order of the two is checked as well.
    EXPECT_EQ(TakeCodes(), QList<qintptr>{202});

    // The first renewal has overwritten the marker, so it has to be set again before the second
    // dialog.
    chart->ValueAxisParamsX()->SetUserBis(99);
    AnswerMacroDialog(driver, u"$WAS:CA$"_s);
    Enter(frame->EDFormula);
    EXPECT_EQ(parameter->Formula(), u"$WAS:CA$"_s);
    EXPECT_NE(chart->ValueAxisParamsX()->UserBis(), 99);
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{203, 202}));

    TypeInto(frame->EDName, u"Ca"_s);
    EXPECT_EQ(parameter->Title(), u"Ca"_s);
    ExpectOnly(202);
}

TEST_F(ChartAxisFramesTest, ParameterFamilyCaptionsCodesAndPrompts)
{
    auto* schoeller = Make<TKClass_KDChartSchoeller>()->SchoellerChartParams()->AddParam();
    auto* single = Make<TKClass_KDSingleCharts>()->SingleChartParams()->AddParam();
    auto* value = Make<TKClass_KDChartRose>()->ValueParam();
    // The three frames share one base class and differ in what the columns list: captions, hint,
    // the blanks after the colon in the dialog title, the codes after a cancelled dialog, and
    // whether the help mode has samples. The rose value posts nothing when cancelled and shows no
    // samples.
    const struct {
        const char* Name;
        TK_Kolvex* Object;
        TK3PropertyFrameClass Frame;
        quint16 NameLabel;
        quint16 Hint;
        QString Separator;
        QList<qintptr> CancelCodes;
        bool HelpSamples;
    } rows[] = {
        {"Schoeller", schoeller, FrameClassOf<TKFRM_SchoellerChartParam>(), 1118, 3366, u":  "_s, {202}, true},
        {"single chart", single, FrameClassOf<TKFRM_SingleChartParam>(), 3597, 3366, u":  "_s, {202}, true},
        {"rose value", value, FrameClassOf<TKFRM_ValueParam>(), 6380, 8207, u": "_s, {}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // The frame class comes from the table, so the frame is opened by that value and handled
        // through the common base class. The test sets Frame itself here, which the tests using
        // Open do not do.
        auto* frame = static_cast<TKChartNamedFormulaFrame*>(OpenFrame(row.Frame, row.Object));
        Frame = frame;
        EXPECT_EQ(frame->LBName->text(), MessageText(row.NameLabel) + u':');
        EXPECT_EQ(frame->LBHint->text(), MessageText(row.Hint));
        TypeInto(frame->EDName, u"NO3"_s);
        // The property is read by its number, not through a getter, so one loop serves three
        // object classes.
        EXPECT_EQ(row.Object->GetPVString(TKChartNamedFormulaFrame::PropTitle), u"NO3"_s);
        ExpectOnly(202);

        TModalDialogDriver driver;
        AnswerMacroDialog(driver, std::nullopt);
        Enter(frame->EDFormula);
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].Title, MessageText(3050) + row.Separator + row.Object->UserClassName());
        EXPECT_EQ(TakeCodes(), row.CancelCodes);
        AnswerMacroDialog(driver, u"$WAS:NO3$"_s);
        ClickButtonOf(frame->EDFormula);
        EXPECT_EQ(row.Object->GetPVString(TKChartNamedFormulaFrame::PropFormula), u"$WAS:NO3$"_s);
        // Only the first code is compared, since a Schoeller parameter posts 202 after it. On an
        // empty list value(0) gives 0, which fails the check without an invalid access.
        EXPECT_EQ(TakeCodes().value(0), 203);

        auto* help = static_cast<TKChartNamedFormulaFrame*>(OpenFrame(row.Frame, nullptr));
        Frame = help;
        help->SetHelpCtrlClassMode(1);
        EXPECT_EQ(help->EDFormula->text(), row.HelpSamples ? u"$WAS:NO3$"_s : QString());
        EXPECT_EQ(help->EDName->text(), row.HelpSamples ? u"Nitrat"_s : QString());
    }
}

} // namespace
} // namespace ChartAxisFrames_test
