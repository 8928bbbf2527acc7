// The value-axis frames driven as a user would: the axis with its tree rebuild, the parameters
// with the step bounds, the automatic range, the spacing and the number-format panel, and the
// labels.
#include "graphics/charts/frames/FRM_ValueAxis.h"
#include "graphics/charts/frames/FRM_ValueAxisParams.h"
#include "graphics/charts/frames/FRM_ValueAxisText.h"

#include "graphics/charts/TK_DataSeq.h"
#include "graphics/charts/TK_DataSeqAxes.h"
#include "graphics/charts/TK_DataSeqSerie.h"
#include "graphics/charts/TK_DataSeqSeries.h"
#include "graphics/charts/TK_DrawDataSequence.h"
#include "graphics/charts/TK_KDChartAxis.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/window/frames/FRM_FontBasic.h"
#include "tests/graphics/charts/frames/AxisFrames_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace ValueAxisFrames_test {
namespace {

// Drives the value-axis frames through their real controls and compares three things after a step:
// the property of the edited object, the state of the neighbouring controls, and the codes that
// TakeCodes returns. A test builds a data sequence, sets the properties it depends on, opens the
// frame with Open or SelectNode, then clicks or types. The properties have to be set before the
// frame opens, because the frame fills its controls from them at that point. Where a code is
// expected, the list read before it is drained first, so that the code can be tied to one action.
class ValueAxisFramesTest : public AxisFramesFixture {
protected:
    static TKClass_DataSeqSeriesOptions* Options(TKClass_DrawDataSequence* element)
    {
        return element->SOParams()->SeriesOptions();
    }
    // The returned axis is the way to both the shared scale (Skala) and the labels (Beschriftung),
    // which have frames of their own.
    static TKClass_ValueAxis* Axis(TKClass_DrawDataSequence* element) { return element->SOParams()->ParameterAchse(); }
};

// ---------------------------------------------------------------------------------------------
// The axis

TEST_F(ValueAxisFramesTest, OneAxisOrOnePerSeriesRebuildsTheTreeOfAxisAndSeries)
{
    // Side by side the shared scale shows in the tree only while the series share it.
    TKClass_DrawDataSequence* element = NewDataSequence(2);
    // The layout has to be set before the axis node is selected, since it decides which scales
    // have tree nodes.
    Options(element)->SetArangeHorizontal(true);
    TKClass_ValueAxis* axis = Axis(element);
    // The test starts from the shared scale; were it off already, the click on RB2 below would
    // change nothing and report no code.
    ASSERT_TRUE(axis->UseMasterSkala());
    // Going through the tree node also tests which frame class the axis picks: another class makes
    // the cast null, and the assertion then stops before the pointer is used.
    auto* frame = dynamic_cast<TKFRM_ValueAxis*>(SelectNode(axis, element));
    ASSERT_NE(frame, nullptr) << "the axis shows its frame in the properties panel";
    EXPECT_TRUE(frame->RB1->isChecked());
    EXPECT_FALSE(frame->LBHint->isEnabled());
    EXPECT_TRUE(frame->LBHint->text().startsWith(u"Note:\nWhen selecting this option"_s));
    EXPECT_TRUE(axis->Skala()->TreeViewUI_HasConnection());
    EXPECT_FALSE(Serie(element, 1)->ParamAxisSerie()->TreeViewUI_HasConnection());
    // Filling the frame reports nothing, and the empty list means the next one read belongs to the
    // click alone.
    EXPECT_TRUE(TakeCodes().isEmpty());

    // RB2 gives each series its own scale, so the shared scale loses its node and both series gain
    // one.
    Click(frame->RB2);
    EXPECT_FALSE(axis->UseMasterSkala());
    EXPECT_TRUE(frame->LBHint->isEnabled());
    // Comparing the whole list also catches a change that is reported twice, which would give
    // {213, 213}.
    EXPECT_EQ(TakeCodes(), QList<qintptr>{213});
    EXPECT_FALSE(axis->Skala()->TreeViewUI_HasConnection()) << "the shared scale left the tree";
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(Serie(element, i)->ParamAxisSerie()->TreeViewUI_HasConnection()) << "series " << i;

    // Going back must undo the tree change completely, so both the returning and the leaving nodes
    // are checked again.
    Click(frame->RB1);
    EXPECT_TRUE(axis->UseMasterSkala());
    EXPECT_TRUE(axis->Skala()->TreeViewUI_HasConnection());
    EXPECT_FALSE(Serie(element, 0)->ParamAxisSerie()->TreeViewUI_HasConnection());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{213});

    // Quick configuration leaves the tree alone and has its own code, 293 instead of 213.
    Click(frame->CBAllowQV);
    EXPECT_FALSE(axis->AllowQuickConfig());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{293});
}

// ---------------------------------------------------------------------------------------------
// The parameters

TEST_F(ValueAxisFramesTest, EachParameterControlWritesItsPropertyAndCode)
{
    // The parameters of a series are used here because their frame shows the number-format panel,
    // which the last three rows need.
    TKClass_DrawDataSequence* element = NewDataSequence();
    TKClass_ValueAxisParams* params = Serie(element, 0)->ParamAxisSerie();
    // With the step chosen and the spacing at 0, the first row can type into REEdit and the later
    // click on CBAbstand turns the spacing on.
    params->SetUseAnzahlHaupt(false);
    params->SetUserAbstCMM(0);
    auto* frame = Open<TKFRM_ValueAxisParams>(params);
    // isVisibleTo asks whether the panel would show once the frame does, so the answer does not
    // depend on the window being on screen.
    ASSERT_TRUE(frame->PNKomma->isVisibleTo(frame));
    EXPECT_TRUE(TakeCodes().isEmpty());
    // Each row holds a name, an action, the condition expected afterwards and the code expected.
    // The order matters: the number of main divisions can be typed once the row before has enabled
    // its edit, and spacing off relies on spacing having been switched on.
    ExpectControls({
        {"step", [&] { TypeInto(frame->REEdit, u"2.5"_s); }, [&] { return params->Step() == 2.5; }, 213},
        {"number of main divisions chosen", [&] { Click(frame->RBAnzahl); },
         [&] { return params->UseAnzahlHaupt() && !frame->REEdit->isEnabled() && frame->EdAnzahlMain->isEnabled(); },
         213},
        {"number of main divisions", [&] { TypeInto(frame->EdAnzahlMain, u"12"_s); },
         [&] { return params->AnzahlHaupt() == 12; }, 213},
        {"help ticks bounded to 50",
         [&] {
             TypeInto(frame->EdHelp, u"80"_s);
             Tree->setFocus();   // leaving the edit writes the bounded value back
         },
         [&] { return params->AnzahlTeil() == 50; }, 201},
        {"step chosen", [&] { Click(frame->RBMain); },
         [&] { return !params->UseAnzahlHaupt() && frame->REEdit->isEnabled() && !frame->EdAnzahlMain->isEnabled(); },
         213},
        {"mirrored", [&] { Click(frame->CBSpiegel); }, [&] { return params->Spiegel(); }, 213},
        {"spacing on: 10 mm", [&] { Click(frame->CBAbstand); },
         [&] {
             // The spacing is stored in tenths of a millimetre, so 100 shows as "10.0" and a typed
             // 12.3 is stored as 123. While the box is checked the minimum is 1, which keeps out
             // 0, the value for automatic spacing.
             return params->UserAbstCMM() == 100 && frame->REAbstand->isEnabled() && frame->REAbstand->text() == u"10.0"
                    && frame->REAbstand->MinValue() == 1;
         },
         213},
        {"spacing typed in millimetres", [&] { TypeInto(frame->REAbstand, u"12.3"_s); },
         [&] { return params->UserAbstCMM() == 123; }, 213},
        {"spacing off: automatic", [&] { Click(frame->CBAbstand); },
         [&] {
             // Automatic spacing is stored as 0, so the edit's minimum has to drop back to 0 when
             // the box is cleared.
             return params->UserAbstCMM() == 0 && !frame->REAbstand->isEnabled() && frame->REAbstand->MinValue() == 0;
         },
         213},
        {"decimals", [&] { TypeInto(frame->EdKomma, u"3"_s); }, [&] { return params->Decimals() == 3; }, 202},
        {"cut decimals", [&] { Click(frame->CBCutDec); }, [&] { return params->CutDec(); }, 202},
        {"exponential notation", [&] { Click(frame->CBExp); }, [&] { return params->UseExponent(); }, 202},
    });
}

TEST_F(ValueAxisFramesTest, TheStepBoundsFollowTheUserRangeAndTheScale)
{
    TKClass_DrawDataSequence* element = NewDataSequence();
    // The shared scale is used because its frame offers the user range and the logarithmic switch
    // together.
    TKClass_ValueAxisParams* params = Axis(element)->Skala();
    params->SetUseAnzahlHaupt(false);
    params->SetUserRange(true);
    params->SetUserVon(0);
    params->SetUserBis(50);
    auto* frame = Open<TKFRM_ValueAxisParams>(params);
    // For the range 0 to 50 the smallest step is 0.5, a hundredth of the range.
    EXPECT_DOUBLE_EQ(frame->REEdit->MinValue(), 0.5);
    EXPECT_DOUBLE_EQ(frame->REEdit->MaxValue(), 1000000);
    // 0.1 lies below that bound, so the property receives 0.5 instead of the typed number.
    TypeInto(frame->REEdit, u"0.1"_s);
    EXPECT_DOUBLE_EQ(params->Step(), 0.5) << "the step cannot be set below 0.5";
    // Drops the codes of the typing, so that ExpectOnly below sees just the click on the
    // logarithmic box.
    TakeCodes();

    Click(frame->CBLog);
    EXPECT_TRUE(params->LogScale());
    // A logarithmic scale replaces both bounds with 1 and 100, whatever the user range is here.
    EXPECT_DOUBLE_EQ(frame->REEdit->MinValue(), 1);
    EXPECT_DOUBLE_EQ(frame->REEdit->MaxValue(), 100);
    ExpectOnly(213);
    // Both ends are tried: 500 is cut to 100, and 0.5, which the linear scale had accepted, is
    // raised to 1.
    TypeInto(frame->REEdit, u"500"_s);
    EXPECT_DOUBLE_EQ(params->Step(), 100);
    TypeInto(frame->REEdit, u"0.5"_s);
    EXPECT_DOUBLE_EQ(params->Step(), 1);

    // The user range 0 to 50 is still in force, so leaving the logarithmic scale brings its bound
    // of 0.5 back.
    Click(frame->CBLog);
    EXPECT_DOUBLE_EQ(frame->REEdit->MinValue(), 0.5);
    // Without a user range the step may go down to 0.
    Click(frame->CBUserRange);
    EXPECT_FALSE(params->UserRange());
    EXPECT_DOUBLE_EQ(frame->REEdit->MinValue(), 0);
    // The upper bound does not depend on the user range; it is the same 1000000 as before.
    EXPECT_DOUBLE_EQ(frame->REEdit->MaxValue(), 1000000);
}

TEST_F(ValueAxisFramesTest, WithoutAUserRangeTheAxisTakesTheDataRange)
{
    struct TRow {
        const char* Name;
        bool InDataSequence;
        bool User;
        double From;   // stored after filling
        double To;
    };
    // The stored range starts as 10 to 20 in each row. With the flag off it becomes the data range
    // -3 to 42, or 0 to 0 where there is no data sequence to ask; with the flag on, 10 to 20
    // survives.
    const TRow rows[] = {
        {"automatic range in a data sequence", true, false, -3, 42},
        {"user range in a data sequence", true, true, 10, 20},
        {"automatic range outside one", false, false, 0, 0},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        TKClass_ValueAxisParams* params = nullptr;
        if (row.InDataSequence) {
            TKClass_DrawDataSequence* element = NewDataSequence();
            // The data range differs from 10 to 20 at both ends, so a value left unreplaced shows
            // up.
            SetDataRange(element, -3, 42);
            params = Axis(element)->Skala();
        } else {
            // These parameters are created as a root of their own, with no data sequence above
            // them to supply a range.
            params = static_cast<TKClass_ValueAxisParams*>(Keep(TK_Kolvex::CreateRoot<TKClass_ValueAxisParams>()));
        }
        params->SetUserRange(row.User);
        params->SetUserVon(10);
        params->SetUserBis(20);
        // Opening the frame is the action under test: filling it writes the range into the
        // parameters, not just into the edits.
        auto* frame = Open<TKFRM_ValueAxisParams>(params);
        EXPECT_EQ(params->UserRange(), row.User) << "the flag stays";
        EXPECT_DOUBLE_EQ(params->UserVon(), row.From);
        EXPECT_DOUBLE_EQ(params->UserBis(), row.To);
        EXPECT_DOUBLE_EQ(frame->REUserXV->Value(), row.From);
        EXPECT_DOUBLE_EQ(frame->REUserXB->Value(), row.To);
        EXPECT_EQ(frame->CBUserRange->isChecked(), row.User);
        EXPECT_TRUE(TakeCodes().isEmpty()) << "filling reports nothing";
    }
}

TEST_F(ValueAxisFramesTest, UncheckingTheUserRangeTakesTheDataRangeWithoutTheDialog)
{
    TKClass_DrawDataSequence* element = NewDataSequence();
    SetDataRange(element, -3, 42);
    TKClass_ValueAxisParams* params = Axis(element)->Skala();
    // The flag must be on first, because the click below is meant to clear it.
    params->SetUserRange(true);
    params->SetUserVon(10);
    params->SetUserBis(20);
    auto* frame = Open<TKFRM_ValueAxisParams>(params);
    // The driver exists before the click and expects no dialog, so one that opened would appear in
    // its records.
    TModalDialogDriver driver;
    Click(frame->CBUserRange);
    // Lets pending events run, so that a dialog opened with a delay would be recorded before the
    // list is read.
    ProcessEvents();
    EXPECT_TRUE(driver.Records().isEmpty());
    EXPECT_FALSE(params->UserRange());
    EXPECT_DOUBLE_EQ(params->UserVon(), -3);
    EXPECT_DOUBLE_EQ(params->UserBis(), 42);
    EXPECT_EQ(frame->REUserXV->text(), u"-3"_s);
    EXPECT_EQ(frame->REUserXB->text(), u"42"_s);
    // The flag and both limits change, yet the click reports a single code.
    EXPECT_EQ(TakeCodes(), QList<qintptr>{213});
}

TEST_F(ValueAxisFramesTest, OnlyParametersOfADataSequenceSeriesShowTheNumberFormat)
{
    struct TRow {
        const char* Name;
        // A function rather than a pointer, so that each row's object is built when its row runs.
        std::function<TKClass_ValueAxisParams*()> Params;
        bool Shown;
    };
    const TRow rows[] = {
        {"a chart axis",
         [&] { return static_cast<TKClass_KDChartAxis*>(Keep(TK_Kolvex::CreateRoot<TKClass_KDChartAxis>()))->AxisParams(); },
         false},
        {"the shared axis of a data sequence", [&] { return Axis(NewDataSequence())->Skala(); }, false},
        {"a data-sequence series", [&] { return Serie(NewDataSequence(), 0)->ParamAxisSerie(); }, true},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        auto* frame = Open<TKFRM_ValueAxisParams>(row.Params());
        EXPECT_EQ(frame->PNKomma->isVisibleTo(frame), row.Shown);
        // The panel is the lowest part of the frame: the content ends at its bottom edge when it
        // is shown and at its top edge when it is hidden.
        const int end = row.Shown ? frame->PNKomma->y() + frame->PNKomma->height() : frame->PNKomma->y();
        EXPECT_GE(frame->height(), end);
        // Together with the line above this allows at most 7 pixels of empty space below the
        // content.
        EXPECT_LT(frame->height(), end + 8) << "the frame ends below what it shows";
    }
}

TEST_F(ValueAxisFramesTest, TheHelpPictureShowsSamplesAndWritesNothing)
{
    TKClass_DrawDataSequence* element = NewDataSequence();
    TKClass_ValueAxisParams* params = Serie(element, 0)->ParamAxisSerie();
    // Both settings are the opposite of what the help picture shows, so the checks below cannot
    // pass on the values of the parameters themselves.
    params->SetUseAnzahlHaupt(true);
    params->SetUserAbstCMM(50);
    auto* frame = Open<TKFRM_ValueAxisParams>(params);
    // The snapshot is taken after opening, since filling the frame may itself store the data
    // range; taken earlier, it could differ for that reason.
    const QByteArray before = Stream(*params);
    frame->SetHelpCtrlClassMode(1);
    EXPECT_TRUE(frame->RBMain->isChecked());
    EXPECT_FALSE(frame->CBAbstand->isChecked());
    EXPECT_EQ(frame->REUserXB->text(), u"100"_s);
    EXPECT_TRUE(TakeCodes().isEmpty());
    // Comparing the streamed bytes covers whatever the parameters stream, not just the three
    // controls checked above.
    EXPECT_EQ(Stream(*params), before);
}

// ---------------------------------------------------------------------------------------------
// The labels

TEST_F(ValueAxisFramesTest, LabelControlsWriteTheirPropertyAndCode)
{
    TKClass_DrawDataSequence* element = NewDataSequence();
    TKClass_ValueAxisText* text = Axis(element)->Beschriftung();
    auto* frame = dynamic_cast<TKFRM_ValueAxisText*>(SelectNode(text, element));
    ASSERT_NE(frame, nullptr) << "the labels show their frame in the properties panel";
    ASSERT_NE(frame->SubFrameFont, nullptr);
    // The embedded font frame must be of the basic kind and edit the labels' own font object, not
    // a copy or another font.
    EXPECT_EQ(frame->SubFrameFont->FrameClassType(), FrameClassOf<TKFRM_FontBasic>());
    EXPECT_EQ(frame->SubFrameFont->GetPropertyClassObject(), text->Schriftart());
    // The first row expects its click to switch drawing off, so drawing has to be on beforehand.
    ASSERT_TRUE(text->DrawText());
    ExpectControls({
        {"drawn", [&] { Click(frame->CBDrawText); }, [&] { return !text->DrawText(); }, 202},
        {"decimals bounded to 10", [&] { TypeInto(frame->EdKomma, u"12"_s); }, [&] { return text->AnzKomma() == 10; },
         202},
        {"cut decimals", [&] { Click(frame->CBCutDec); }, [&] { return text->CutDec(); }, 202},
        {"exponential notation", [&] { Click(frame->CBExp); }, [&] { return text->UseExponent(); }, 202},
    });
}

TEST_F(ValueAxisFramesTest, AnAxisPerSeriesOwnsTheNumberFormatOfTheLabels)
{
    struct TRow {
        const char* Name;
        bool Horizontal;
        bool MasterScale;
        bool AxisEachSerie;
        bool Enabled;
    };
    // Overlaid, AxisEachSerie decides; side by side, the shared scale does. Rows two and three
    // have both switches on and differ in layout alone, yet the second disables the number format
    // and the third enables it.
    const TRow rows[] = {
        {"overlaid, one axis", false, true, false, true},
        {"overlaid, an axis each", false, true, true, false},
        {"side by side, sharing the scale", true, true, true, true},
        {"side by side, own scales", true, false, false, false},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        TKClass_DrawDataSequence* element = NewDataSequence();
        // The three switches are set before opening, so the enabling is checked as the frame
        // fills, without a click.
        Options(element)->SetArangeHorizontal(row.Horizontal);
        Options(element)->SetParameterAxisEachSerie(row.AxisEachSerie);
        Axis(element)->SetUseMasterSkala(row.MasterScale);
        auto* frame = Open<TKFRM_ValueAxisText>(Axis(element)->Beschriftung());
        // The edit and the check boxes have different classes, so the list names QWidget* to give
        // the loop one common type.
        for (QWidget* control : std::initializer_list<QWidget*>{frame->EdKomma, frame->CBCutDec, frame->CBExp})
            EXPECT_EQ(control->isEnabled(), row.Enabled) << control->objectName().toStdString();
        // Whether labels are drawn stays a matter of the axis, even where their number format is
        // disabled.
        EXPECT_TRUE(frame->CBDrawText->isEnabled());
    }
}

} // namespace
} // namespace ValueAxisFrames_test
