// The frames of the time axis of a time-line chart and the point-in-time dialog: the range with
// its live result under a fixed clock, the scale with the question about logarithmic labels, the
// labels, and the dialog with complete, incomplete and cancelled entries.
#include "graphics/charts/frames/FRM_KDTimeAxisRange.h"
#include "graphics/charts/frames/FRM_KDTimeAxisScale.h"
#include "graphics/charts/frames/FRM_KDTimeAxisText.h"
#include "graphics/charts/frames/TGRF_KDTimeAxisTime.h"

#include "core/messages/MessageText.h"
#include "core/util/DateTimeText.h"
#include "graphics/charts/TK_KDTimeAxisRange.h"
#include "graphics/charts/TK_KDTimeAxisScale.h"
#include "graphics/charts/TK_KDTimeAxisText.h"
#include "graphics/charts/timelines/TK_KDTimeLineAxis.h"
#include "graphics/charts/timelines/TK_KDTimeLineChart.h"
#include "tests/graphics/charts/frames/TimeLineFrames_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TimeAxisFrames_test {
namespace {

// A chart as its time axis sees it: the time-line kind beside the series.
class TKTest_TimeLineChartParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKTest_TimeLineChartParams, TK_Kolvex)
public:
    // The numbers 1 and 2 have to match those used in InitProperties; changed on one side only,
    // the getters would ask for the wrong class.
    TKClass_KDTimeLineChart* Chart() const { return GetObjectAs<TKClass_KDTimeLineChart>(1); }
    TKClass_KDTimeLineSeries* ChartSeries() const { return GetObjectAs<TKClass_KDTimeLineSeries>(2); }

protected:
    TKTest_TimeLineChartParams() = default;
    void InitProperties() override
    {
        // The base class sets up its part before the two children are added.
        TK_Kolvex::InitProperties();
        InitKolvexClass(ClassOf<TKClass_KDTimeLineChart>(), 1, 1);
        InitKolvexClass(ClassOf<TKClass_KDTimeLineSeries>(), 2, 2);
    }
};

// Fixes the three dates that the expected texts are worked out from: the clock stands at
// 15/06/2024 12:00, and the series runs from 01/01/2020 to 01/07/2023. SetUp builds a fresh chart
// for each test, and ShowInChart presents one of its nodes with the chart as the root, so that the
// frames can find the series.
class TimeAxisFramesTest : public TimeLineFramesFixture {
protected:
    void SetUp() override
    {
        TimeLineFramesFixture::SetUp();
        // The replaced clock is kept, because TearDown has to put it back for the tests that
        // follow.
        FPreviousClock = SetCurrentDateTimeClock([] { return DateTimeOf(2024, 6, 15, 12, 0); });
        Params = TK_Kolvex::CreateRoot<TKTest_TimeLineChartParams>();
        Params->ChartSeries()->MinTimeStamp = DateTimeOf(2020, 1, 1);
        Params->ChartSeries()->MaxTimeStamp = DateTimeOf(2023, 7, 1);
    }
    void TearDown() override
    {
        // The order matters: the panel may still show a node that belongs to Params, so it is
        // emptied and pending events are handled before the chart is destroyed. The clock goes
        // back after that, and the base fixture is taken down last.
        Handler->SetPropertyObject(nullptr);
        ProcessEvents();
        Params.reset();
        SetCurrentDateTimeClock(FPreviousClock);
        TimeLineFramesFixture::TearDown();
    }
    // The axis belongs to the chart, so the pointer is valid only as long as Params is.
    TKClass_KDTimeLineAxis* Axis() const { return Params->Chart()->TimeAxis(); }
    template <class TFrame>
    TFrame* ShowInChart(TK_Kolvex* object)
    {
        return Show<TFrame>(object, Params.get());
    }
    static QColor TextColor(const QWidget* label) { return label->palette().color(QPalette::WindowText); }

    TKOwned<TKTest_TimeLineChartParams> Params;

private:
    TCurrentDateTimeClock FPreviousClock;
};

// Colours of the two result labels: navy while the end lies after the start, red for both when it
// does not.
const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);

// ---- The point-in-time dialog ----

TEST_F(TimeAxisFramesTest, PointInTimeDialogReturnsTheConfirmedDateAndTime)
{
    // Goes in as the value to show and comes out as the value confirmed.
    double value = DateTimeOf(2019, 11, 3, 7, 5);
    TModalDialogDriver driver;
    QStringList shown;
    // Only digits are typed, the mask supplies the separators: "24122022" and "1830" become
    // 24/12/2022 18:30. The flag chooses between confirming and Escape, and shown receives the
    // texts found on opening.
    ExpectTimeDialog(driver, "24122022", "1830", true, &shown);
    EXPECT_TRUE(ShowKDTimeAxisTimeDialog(value, QPoint(120, 140)));
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(shown, (QStringList{u"03/11/2019"_s, u"07:05"_s}));
    EXPECT_EQ(driver.Records()[0].Geometry.topLeft(), QPoint(120, 140)) << "its top left at the point";
    EXPECT_DOUBLE_EQ(value, DateTimeOf(2022, 12, 24, 18, 30));

    // Escape cancels: no value.
    ExpectTimeDialog(driver, "01012000", "0000", false);
    EXPECT_FALSE(ShowKDTimeAxisTimeDialog(value, QPoint(120, 140)));
    // Still the value confirmed before; the 01/01/2000 typed ahead of Escape is dropped.
    EXPECT_DOUBLE_EQ(value, DateTimeOf(2022, 12, 24, 18, 30));
}

TEST_F(TimeAxisFramesTest, PointInTimeDialogIgnoresOkWhileAFieldIsIncomplete)
{
    struct TRow {
        const char* Name;
        const char* Date;
        const char* Time;
    };
    // nullptr leaves a field as it was opened, so a row spoils just one of the two; the empty
    // string goes through the typing helper and leaves no date. "31022021" is complete but names
    // 31 February, and "2510" asks for hour 25.
    const TRow rows[] = {{"date without year", "2412", nullptr},
                         {"time without minutes", nullptr, "18"},
                         {"no date", "", nullptr},
                         {"a day the month lacks", "31022021", nullptr},
                         {"an hour past the day", nullptr, "2510"}};
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        double value = DateTimeOf(2019, 11, 3, 7, 5);
        TModalDialogDriver driver;
        bool stayedOpen = false;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* popup = qobject_cast<TGRF_KDTimeAxisTime*>(dialog);
            ASSERT_NE(popup, nullptr);
            if (row.Date)
                TypeMasked(popup->EDDate, row.Date);
            if (row.Time)
                TypeMasked(popup->EDTime, row.Time);
            // Return and the OK button are both tried, since either could confirm the entry.
            // Escape afterwards ends the dialog, which must still be in its modal loop at that
            // point.
            QTest::keyClick(popup->EDTime, Qt::Key_Return);
            Click(popup->BtOK);
            stayedOpen = popup->isVisible() && popup->InModalLoop();
            QTest::keyClick(popup->EDTime, Qt::Key_Escape);
        });
        EXPECT_FALSE(ShowKDTimeAxisTimeDialog(value, QPoint(100, 100)));
        EXPECT_TRUE(stayedOpen);
        EXPECT_DOUBLE_EQ(value, DateTimeOf(2019, 11, 3, 7, 5));
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
}

// ---- Range ----

TEST_F(TimeAxisFramesTest, RangeShowsTheFinalStartAndEndOfTheChartLive)
{
    TKClass_KDTimeAxisRange* range = Axis()->AxisRange();
    // The dates and counts for every kind are stored in advance while both ends are still
    // automatic, so that each later click finds a value to work with.
    range->SetStartAbsolute(DateTimeOf(2021, 3, 1));
    range->SetEndAbsolute(DateTimeOf(2022, 9, 30, 16, 45));
    range->SetStartRelative(3);
    range->SetStartRelativeType(tiaxrt_months);
    range->SetEndRelative(2);
    range->SetEndRelativeType(tiaxrt_years);
    auto* frame = ShowInChart<TKFRM_KDTimeAxisRange>(range);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LBNow->text(), u"(15/06/2024 12:00)"_s);
    EXPECT_EQ(frame->LBStartAuto->text(), u"(01/01/2020 00:00)"_s);
    EXPECT_EQ(frame->LBEndAuto->text(), u"(01/07/2023 00:00)"_s);

    struct TRow {
        const char* Name;
        QAbstractButton* Click;
        TTisType Start;
        TTisType End;
        const char* ResultStart;
        const char* ResultEnd;
        bool Valid;
    };
    // The rows build on each other, each click changing one end and leaving the other as it was. A
    // relative end counts on from the start: 01/03/2021 plus 2 years is 01/03/2023, and with the
    // automatic start 01/01/2020 it is 01/01/2022. A relative start counts back from the end:
    // 01/07/2023 less 3 months is 01/04/2023.
    const TRow rows[] = {
        {"automatic", nullptr, tiaxt_auto, tiaxt_auto, "01/01/2020 00:00", "01/07/2023 00:00", true},
        {"now", frame->RBEndNow, tiaxt_auto, tiaxt_now, "01/01/2020 00:00", "15/06/2024 12:00", true},
        {"absolute start", frame->RBStartAbsolute, tiaxt_absolut, tiaxt_now, "01/03/2021 00:00", "15/06/2024 12:00",
         true},
        {"absolute end", frame->RBEndAbsolute, tiaxt_absolut, tiaxt_absolut, "01/03/2021 00:00", "30/09/2022 16:45",
         true},
        {"relative end", frame->RBEndRelative, tiaxt_absolut, tiaxt_relativ, "01/03/2021 00:00", "01/03/2023 00:00",
         true},
        {"automatic start", frame->RBStartAuto, tiaxt_auto, tiaxt_relativ, "01/01/2020 00:00", "01/01/2022 00:00", true},
        {"automatic end", frame->RBEndAuto, tiaxt_auto, tiaxt_auto, "01/01/2020 00:00", "01/07/2023 00:00", true},
        {"relative start", frame->RBStartRelative, tiaxt_relativ, tiaxt_auto, "01/04/2023 00:00", "01/07/2023 00:00",
         true},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        // The first row has no button and checks the state as the frame was opened.
        if (row.Click) {
            Click(row.Click);
            EXPECT_EQ(TakeCodes(), Codes{203});
        }
        EXPECT_EQ(range->StartType(), row.Start);
        EXPECT_EQ(range->EndType(), row.End);
        EXPECT_EQ(frame->LBResultStart->text(), QString::fromLatin1(row.ResultStart));
        EXPECT_EQ(frame->LBResultEnd->text(), QString::fromLatin1(row.ResultEnd));
        EXPECT_EQ(TextColor(frame->LBResultStart), row.Valid ? kNavy : kRed);
        EXPECT_EQ(TextColor(frame->LBResultEnd), row.Valid ? kNavy : kRed);
    }
}

TEST_F(TimeAxisFramesTest, ARangeWhoseEndIsNotAfterItsStartShowsBothDatesInRed)
{
    TKClass_KDTimeAxisRange* range = Axis()->AxisRange();
    range->SetStartType(tiaxt_absolut);
    // Later than the automatic end of 01/07/2023, which makes the range invalid from the outset.
    range->SetStartAbsolute(DateTimeOf(2025, 1, 1));
    range->SetEndType(tiaxt_auto);
    auto* frame = ShowInChart<TKFRM_KDTimeAxisRange>(range);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LBResultStart->text(), u"01/01/2025 00:00"_s);
    EXPECT_EQ(frame->LBResultEnd->text(), u"01/07/2023 00:00"_s);
    EXPECT_EQ(TextColor(frame->LBResultStart), kRed);
    EXPECT_EQ(TextColor(frame->LBResultEnd), kRed);

    // A start entered before the end makes it valid at once.
    TModalDialogDriver driver;
    // Registered before the button is pressed, because click() comes back only after the dialog
    // has closed.
    ExpectTimeDialog(driver, "01012021", "0600", true);
    frame->EDStartAbsolute->Button()->click();
    EXPECT_DOUBLE_EQ(range->StartAbsolute(), DateTimeOf(2021, 1, 1, 6, 0));
    EXPECT_EQ(frame->EDStartAbsolute->text(), u"01/01/2021 06:00"_s);
    EXPECT_EQ(TakeCodes(), Codes{203});
    EXPECT_EQ(frame->LBResultStart->text(), u"01/01/2021 06:00"_s);
    // Both labels change colour on the same frame, without it being shown again.
    EXPECT_EQ(TextColor(frame->LBResultStart), kNavy);
    EXPECT_EQ(TextColor(frame->LBResultEnd), kNavy);
}

TEST_F(TimeAxisFramesTest, OnlyOneEndOfTheRangeCanBeRelative)
{
    TKClass_KDTimeAxisRange* range = Axis()->AxisRange();
    auto* frame = ShowInChart<TKFRM_KDTimeAxisRange>(range);
    ASSERT_NE(frame, nullptr);
    // The edits of each kind, enabled with it.
    struct TRow {
        const char* Name;
        QAbstractButton* Click;
        bool StartDate, StartCount, EndDate, EndCount, StartRelative, EndRelative;
    };
    // A relative end is counted from the other one, so two relative ends would have no date to
    // start from. Choosing one therefore locks the other's button, and an absolute start or "now"
    // releases it again. The date and count edits are enabled only for the kind chosen on their
    // side.
    const TRow rows[] = {
        {"automatic", nullptr, false, false, false, false, true, true},
        {"relative start", frame->RBStartRelative, false, true, false, false, true, false},
        {"absolute end", frame->RBEndAbsolute, false, true, true, false, true, false},
        {"absolute start", frame->RBStartAbsolute, true, false, true, false, true, true},
        {"relative end", frame->RBEndRelative, true, false, false, true, false, true},
        {"now", frame->RBEndNow, true, false, false, false, true, true},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        if (row.Click)
            Click(row.Click);
        EXPECT_EQ(frame->EDStartAbsolute->isEnabled(), row.StartDate);
        EXPECT_EQ(frame->EDStartRelative->isEnabled(), row.StartCount);
        EXPECT_EQ(frame->DRStartRelative->isEnabled(), row.StartCount);
        EXPECT_EQ(frame->CBStartRound->isEnabled(), row.StartCount);
        EXPECT_EQ(frame->EDEndAbsolute->isEnabled(), row.EndDate);
        EXPECT_EQ(frame->EDEndRelative->isEnabled(), row.EndCount);
        EXPECT_EQ(frame->DREndRelative->isEnabled(), row.EndCount);
        EXPECT_EQ(frame->CBEndRound->isEnabled(), row.EndCount);
        EXPECT_EQ(frame->RBStartRelative->isEnabled(), row.StartRelative);
        EXPECT_EQ(frame->RBEndRelative->isEnabled(), row.EndRelative);
    }
    // Five of the six rows click a button, and each click reports once.
    EXPECT_EQ(TakeCodes().size(), 5);
}

TEST_F(TimeAxisFramesTest, RangeWritesCountsUnitsAndRounding)
{
    TKClass_KDTimeAxisRange* range = Axis()->AxisRange();
    // Set before the frame opens, because the start's count, unit and rounding are enabled only
    // for a relative start.
    range->SetStartType(tiaxt_relativ);
    auto* frame = ShowInChart<TKFRM_KDTimeAxisRange>(range);
    ASSERT_NE(frame, nullptr);
    // Each entry names a user action, the model state it must lead to and the code it must report.
    // They run on one frame, so the count of 300, held at 255, is still in force when the unit
    // changes to days.
    ExpectEdits({
        {"start count", [&] { TypeInto(frame->EDStartRelative, u"6"_s); }, [&] { return range->StartRelative() == 6; },
         203},
        {"start count beyond 255", [&] { TypeInto(frame->EDStartRelative, u"300"_s); },
         [&] { return range->StartRelative() == 255; }, 203},
        {"start unit", [&] { Choose(frame->DRStartRelative, u"Days"_s); },
         [&] { return range->StartRelativeType() == tiaxrt_days; }, 203},
        {"start rounding", [&] { Click(frame->CBStartRound); }, [&] { return range->StartRelativeRound(); }, 203},
    });
    // Counted from the automatic end: 182 days back from 01/07/2023 is 31/12/2022, and the
    // remaining 73 lead to 19/10/2022.
    EXPECT_EQ(frame->LBResultStart->text(), u"19/10/2022 00:00"_s) << "255 days before the end, from midnight";
    // The start has to leave the relative kind first, otherwise the button for a relative end is
    // disabled and the next click does nothing.
    Click(frame->RBStartAuto);
    Click(frame->RBEndRelative);
    // The two clicks above have reported as well; their codes must not count towards the first
    // edit below.
    TakeCodes();
    ExpectEdits({
        {"end count", [&] { TypeInto(frame->EDEndRelative, u"9"_s); }, [&] { return range->EndRelative() == 9; }, 203},
        {"end unit", [&] { Choose(frame->DREndRelative, u"Hours"_s); },
         [&] { return range->EndRelativeType() == tiaxrt_hours; }, 203},
        {"end rounding", [&] { Click(frame->CBEndRound); }, [&] { return range->EndRelativeRound(); }, 203},
    });
    // Nine hours after the start at 01/01/2020 00:00 is 09:00, and with rounding switched on the
    // end moves to 10:00.
    EXPECT_EQ(frame->LBResultEnd->text(), u"01/01/2020 10:00"_s);
}

TEST_F(TimeAxisFramesTest, RangeOutsideAChartShowsNoDates)
{
    // An axis that is its own root has no chart above it, so the frame finds no series to take
    // dates from. The current time needs only the clock and is still shown.
    TKOwned<TKClass_KDTimeLineAxis> axis = TK_Kolvex::CreateRoot<TKClass_KDTimeLineAxis>();
    auto* frame = Show<TKFRM_KDTimeAxisRange>(axis->AxisRange(), axis.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->ChartSeries(), nullptr);
    EXPECT_EQ(frame->LBNow->text(), u"(15/06/2024 12:00)"_s);
    for (const TKolvexLabel* label : {frame->LBStartAuto, frame->LBEndAuto, frame->LBResultStart, frame->LBResultEnd})
        EXPECT_TRUE(label->text().isEmpty()) << label->objectName().toStdString();
    // The axis is a local of this test and is gone before TearDown runs, so the panel has to let
    // go of it here.
    Handler->SetPropertyObject(nullptr);
    ProcessEvents();
}

// ---- Scale ----

TEST_F(TimeAxisFramesTest, ScaleWritesDivisionsAndMirror)
{
    TKClass_KDTimeAxisScale* scale = Axis()->AxisScale();
    auto* frame = ShowInChart<TKFRM_KDTimeAxisScale>(scale);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->EDMain->text(), u"10"_s);
    struct TRow {
        TKolvexSpinEdit* Edit;
        const char* Typed;
        quint8 Main;
        quint8 Help;
        qintptr Code;
    };
    // The rows share one scale, so the helper rows expect the 2 left by the last main row. Main
    // divisions are held between 2 and 50, which turns 80 into 50 and 1 into 2; helper divisions
    // stop at 50 too, so 60 becomes 50.
    const TRow rows[] = {{frame->EDMain, "24", 24, 1, 202}, {frame->EDMain, "80", 50, 1, 202},
                         {frame->EDMain, "1", 2, 1, 202},   {frame->EDHelp, "4", 2, 4, 201},
                         {frame->EDHelp, "60", 2, 50, 201}};
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Typed);
        TypeInto(row.Edit, QString::fromLatin1(row.Typed));
        EXPECT_EQ(scale->AnzahlHaupt(), row.Main);
        EXPECT_EQ(scale->AnzahlTeil(), row.Help);
        // Looks at the last code only, since typing several characters may report more than once.
        // There has to be at least one, as last() must not be called on an empty list.
        EXPECT_EQ(TakeCodes().last(), row.Code);
    }
    Click(frame->CBMirror);
    EXPECT_TRUE(scale->Spiegel());
    EXPECT_EQ(TakeCodes().last(), 201);
}

TEST_F(TimeAxisFramesTest, LogarithmicScaleAsksToMakeAbsoluteLabelsRelative)
{
    TKClass_KDTimeAxisScale* scale = Axis()->AxisScale();
    TKClass_KDTimeAxisText* text = Axis()->AxisText();
    // The question comes up only for absolute labels, so the test depends on this default.
    ASSERT_EQ(text->TextMode(), tatm_absolute);
    auto* frame = ShowInChart<TKFRM_KDTimeAxisScale>(scale);
    ASSERT_NE(frame, nullptr);

    TModalDialogDriver driver;
    // The caption is fetched the same way for both answers, so the test does not rely on the
    // wording of the buttons.
    driver.ExpectClick(MsgDlgButtonCaption(mbNo));
    Click(frame->CBLogScale);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, MessageText(3876));
    EXPECT_EQ(driver.Records()[0].Text.simplified(), MessageText(5509));
    EXPECT_FALSE(scale->LogScale());
    EXPECT_EQ(text->TextMode(), tatm_absolute);
    EXPECT_FALSE(frame->CBLogScale->isChecked()) << "the frame shows the model again";
    // Refusing leaves both the scale and the labels alone, so nothing may be reported either.
    EXPECT_EQ(TakeCodes(), Codes{});

    driver.ExpectClick(MsgDlgButtonCaption(mbYes));
    Click(frame->CBLogScale);
    // The driver keeps its records, so the total of 2 means one new question.
    EXPECT_EQ(driver.Records().size(), 2);
    EXPECT_TRUE(scale->LogScale());
    EXPECT_EQ(text->TextMode(), tatm_relative);
    EXPECT_EQ(TakeCodes(), Codes{201});

    // Relative labels already: no question.
    Click(frame->CBLogScale);
    // The first click switches the logarithmic scale off and this one on again. The labels stayed
    // relative in between, so the total of records remains 2 while both clicks report.
    Click(frame->CBLogScale);
    EXPECT_EQ(driver.Records().size(), 2);
    EXPECT_TRUE(scale->LogScale());
    EXPECT_EQ(TakeCodes(), (Codes{201, 201}));
}

// ---- Labels ----

TEST_F(TimeAxisFramesTest, LabelControlsFollowTheModeAndTheLogarithmicAxis)
{
    TKClass_KDTimeAxisText* text = Axis()->AxisText();
    auto* frame = ShowInChart<TKFRM_KDTimeAxisText>(text);
    ASSERT_NE(frame, nullptr);
    struct TRow {
        const char* Name;
        QAbstractButton* Click;
        bool Absolute, Format, StartEnd, Units;
    };
    // Relative labels count in units, so the date format and the start and end box are locked and
    // the unit list is released. The way back to absolute stays open as long as the axis is
    // linear.
    const TRow rows[] = {{"absolute", nullptr, true, true, true, false},
                         {"relative", frame->RBRelative, true, false, false, true},
                         {"absolute again", frame->RBAbsolute, true, true, true, false}};
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        if (row.Click) {
            Click(row.Click);
            EXPECT_EQ(TakeCodes(), Codes{202});
        }
        EXPECT_EQ(frame->RBAbsolute->isEnabled(), row.Absolute);
        EXPECT_EQ(frame->EDFormat->isEnabled(), row.Format);
        EXPECT_EQ(frame->CBStartEnd->isEnabled(), row.StartEnd);
        EXPECT_EQ(frame->DRRelativeMode->isEnabled(), row.Units);
    }
    // Both settings are written to the model directly, past the question that the scale frame
    // would ask.
    Axis()->AxisScale()->SetLogScale(true);
    text->SetTextMode(tatm_relative);
    // Showing the scale in between takes the labels out of the panel, so that the next line fills
    // their frame anew from the changed model. The pointer returned here is replaced at once.
    frame = ShowInChart<TKFRM_KDTimeAxisText>(Axis()->AxisScale());
    frame = ShowInChart<TKFRM_KDTimeAxisText>(text);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->RBAbsolute->isEnabled()) << "a logarithmic axis";
    EXPECT_FALSE(frame->CBStartEnd->isEnabled());
    EXPECT_TRUE(frame->DRRelativeMode->isEnabled());
}

TEST_F(TimeAxisFramesTest, LabelsWriteEachControl)
{
    TKClass_KDTimeAxisText* text = Axis()->AxisText();
    auto* frame = ShowInChart<TKFRM_KDTimeAxisText>(text);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->EDFormat->text(), u"DD.MM.YYYY"_s);
    // The order counts: the format and the start and end box can be used only while labels are
    // absolute, the unit list only after the switch to relative. "MM/YYYY  " is stored without its
    // trailing blanks, and 9 decimals are held at 5. The two boxes start out checked, so a click
    // clears them and the checks expect false.
    ExpectEdits({
        {"format", [&] { TypeInto(frame->EDFormat, u"MM/YYYY  "_s); }, [&] { return text->DateTimeFormat() == u"MM/YYYY"_s; },
         202},
        {"start and end", [&] { Click(frame->CBStartEnd); }, [&] { return !text->DoDrawStartEnd(); }, 202},
        {"relative", [&] { Click(frame->RBRelative); }, [&] { return text->TextMode() == tatm_relative; }, 202},
        {"unit", [&] { Choose(frame->DRRelativeMode, u"Years"_s); }, [&] { return text->RelativeMode() == tiaxrt_years; },
         202},
        {"decimals", [&] { TypeInto(frame->EDDecimals, u"3"_s); }, [&] { return text->Decimals() == 3; }, 202},
        {"decimals beyond 5", [&] { TypeInto(frame->EDDecimals, u"9"_s); }, [&] { return text->Decimals() == 5; }, 202},
        {"not drawn", [&] { Click(frame->CBDoDraw); }, [&] { return !text->DoDraw(); }, 202},
    });
}

} // namespace
} // namespace TimeAxisFrames_test
