// The frames of value-axis ranges: the range part and the own axis of a series, reached through
// the frame keys the series' parameters choose, and the extended range of a time-line axis with
// its enabling rules and macro pickers.
#include "graphics/charts/frames/FRM_DataSeqValueAxisEachSerie.h"
#include "graphics/charts/frames/FRM_ExtValueAxisRange.h"
#include "graphics/charts/frames/FRM_ValueAxisParams.h"
#include "graphics/charts/frames/FRM_ValueAxisRange.h"

#include "graphics/charts/TK_DataSeq.h"
#include "graphics/charts/TK_DataSeqAxes.h"
#include "graphics/charts/TK_DataSeqSerie.h"
#include "graphics/charts/TK_DataSeqSeries.h"
#include "graphics/charts/TK_DrawDataSequence.h"
#include "graphics/charts/TK_ExtValueAxisRange.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/timelines/TK_KDTimeLineChart.h"
#include "tests/graphics/charts/frames/AxisFrames_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace ValueAxisRangeFrames_test {
namespace {

// Covers the frames that edit the range of a value axis, from the reduced frame of an overlaid
// series to the extended range of a time-line axis. Tests set the layout switches first, then
// either select the tree node, which lets the parameters pick the frame class, or open a given
// class directly. Edits are then checked against the stored property and the reported code. The
// fixture adds nothing itself; it is the base that the extended-range tests build on.
class ValueAxisRangeFramesTest : public AxisFramesFixture {};

// ---------------------------------------------------------------------------------------------
// The range part and the own axis of a series

TEST_F(ValueAxisRangeFramesTest, SeriesAxesShowTheFrameTheirParametersChoose)
{
    struct TRow {
        const char* Name;
        bool Horizontal;
        bool AxisEachSerie;
        int Serie;
        // The frame is compared by its class key, so the row needs no pointer type of its own.
        TK3PropertyFrameClass Frame;
    };
    // Overlaid with an axis each, the first series gets the plain parameters and the second the
    // frame with an offset. Without an axis each, a series has just the range part to set. Side by
    // side, the second series gets the plain parameters too.
    const TRow rows[] = {
        {"overlaid without an axis each", false, false, 0, FrameClassOf<TKFRM_ValueAxisRange>()},
        {"overlaid, an axis each, second series", false, true, 1, FrameClassOf<TKFRM_DataSeqValueAxisEachSerie>()},
        {"overlaid, an axis each, first series", false, true, 0, FrameClassOf<TKFRM_ValueAxisParams>()},
        {"side by side", true, false, 1, FrameClassOf<TKFRM_ValueAxisParams>()},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        // Two series are needed because two rows look at the series with index 1.
        TKClass_DrawDataSequence* element = NewDataSequence(2);
        element->SOParams()->SeriesOptions()->SetArangeHorizontal(row.Horizontal);
        element->SOParams()->SeriesOptions()->SetParameterAxisEachSerie(row.AxisEachSerie);
        // With the shared scale on, a side-by-side series has no axis node that could be selected.
        element->SOParams()->ParameterAchse()->SetUseMasterSkala(false);
        TKClass_ValueAxisParams* params = Serie(element, row.Serie)->ParamAxisSerie();
        // The frame is kept as its base type, because the class is what the row is about to
        // compare.
        TK3PropertyFrame* frame = SelectNode(params, element);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->FrameClassType(), row.Frame);
        // Empties the panel before the next row builds another element, so each row's frame is
        // chosen anew.
        Handler->SetPropertyObject(nullptr);
    }
}

TEST_F(ValueAxisRangeFramesTest, TheRangeFrameHasTheRangeAndTheScaleOnly)
{
    TKClass_DrawDataSequence* element = NewDataSequence();
    SetDataRange(element, -3, 42);
    TKClass_ValueAxisParams* params = Serie(element, 0)->ParamAxisSerie();
    // With the user range off, opening the frame must store the data range -3 to 42 in the
    // parameters.
    params->SetUserRange(false);
    auto* frame = Open<TKFRM_ValueAxisRange>(params);
    // These controls do not exist in the range frame: their pointers are null, not merely hidden.
    // Code working on such a frame has to test them before use.
    EXPECT_EQ(frame->RBMain, nullptr);
    EXPECT_EQ(frame->REEdit, nullptr);
    EXPECT_EQ(frame->PNKomma, nullptr);
    EXPECT_EQ(frame->LBRange, nullptr);
    EXPECT_DOUBLE_EQ(params->UserVon(), -3) << "the data's range, as in the parameters frame";
    EXPECT_EQ(frame->REUserXB->text(), u"42"_s);
    EXPECT_EQ(frame->LBUserXV->text(), u"from:"_s);
    EXPECT_EQ(frame->CBUserRange->text(), u"User-defined"_s);
    // The scale switches report 213 here, the same code the mirror switch has in the full
    // parameters frame.
    Click(frame->CBLog);
    EXPECT_TRUE(params->LogScale());
    ExpectOnly(213);
    Click(frame->CBSpiegel);
    EXPECT_TRUE(params->Spiegel());
    ExpectOnly(213);
}

TEST_F(ValueAxisRangeFramesTest, TheSeriesAxisShowsItsOffsetInMillimetres)
{
    TKClass_DrawDataSequence* element = NewDataSequence(2);
    // The second series is the one whose axis is given the offset frame when the series are
    // overlaid.
    TKClass_ValueAxisParams* params = Serie(element, 1)->ParamAxisSerie();
    // The offset is kept in tenths of a millimetre, so 25 is shown as "2.5".
    params->SetYDrawOffset(25);
    // The row "axis drawn" expects its click to switch the axis off, so it must be on here.
    ASSERT_TRUE(params->DrawAxis());
    auto* frame = Open<TKFRM_DataSeqValueAxisEachSerie>(params);
    EXPECT_EQ(frame->EDOffY->text(), u"2.5"_s);
    EXPECT_EQ(frame->LBYOff->text(), u"Relative position Y:"_s);
    // Besides the offset, this frame offers the number format and the help ticks of the full
    // parameters frame.
    EXPECT_TRUE(frame->PNKomma->isVisibleTo(frame));
    EXPECT_NE(frame->EdHelp, nullptr);
    EXPECT_TRUE(TakeCodes().isEmpty());
    // The sign is kept in the conversion: -12.5 mm is stored as -125. Typing -800 is cut to -500
    // mm, which gives -5000. Offset and drawing report 202, while the step keeps its 213.
    ExpectControls({
        {"offset", [&] { TypeInto(frame->EDOffY, u"-12.5"_s); }, [&] { return params->YDrawOffset() == -125; }, 202},
        {"offset bounded to 500 mm", [&] { TypeInto(frame->EDOffY, u"-800"_s); },
         [&] { return params->YDrawOffset() == -5000; }, 202},
        {"axis drawn", [&] { Click(frame->CBDraw); }, [&] { return !params->DrawAxis(); }, 202},
        {"step", [&] { TypeInto(frame->REEdit, u"4"_s); }, [&] { return params->Step() == 4; }, 213},
        {"decimals", [&] { TypeInto(frame->EdKomma, u"5"_s); }, [&] { return params->Decimals() == 5; }, 202},
    });

    // Off a series the number format is hidden and the frame ends above it.
    auto* shared = Open<TKFRM_DataSeqValueAxisEachSerie>(element->SOParams()->ParameterAchse()->Skala());
    // The frame class is the same as above; it is the parameters of the shared scale that make the
    // panel disappear.
    EXPECT_FALSE(shared->PNKomma->isVisibleTo(shared));
    // The height must equal the top edge of the hidden panel exactly, with no gap allowed.
    EXPECT_EQ(shared->height(), shared->PNKomma->y());
}

// ---------------------------------------------------------------------------------------------
// The extended range

class ExtValueAxisRangeTest : public ValueAxisRangeFramesTest {
protected:
    // Builds a new time-line chart, stores it in Chart and returns the extended range of its left
    // axis. A second call points Chart at another chart, so a range from an earlier call no longer
    // belongs to it.
    TKClass_ExtValueAxisRange* NewRange()
    {
        Chart = static_cast<TKClass_KDTimeLineChart*>(Keep(TK_Kolvex::CreateRoot<TKClass_KDTimeLineChart>()));
        TKClass_ValueAxisParams* params = Chart->LeftYAxis()->AxisParams();
        // The fixed user range is switched off, leaving the axis to the automatic range that the
        // extended settings refine.
        params->SetUserRange(false);
        return params->ExtValueAxisRange();
    }
    // Null until NewRange has run, so a test must call that before it passes Chart to SelectNode.
    TKClass_KDTimeLineChart* Chart = nullptr;
};

TEST_F(ExtValueAxisRangeTest, TheExtendedRangeOfATimeLineAxisShowsItsFrame)
{
    TKClass_ExtValueAxisRange* range = NewRange();
    // The chart is passed as the element that the range's node belongs to.
    auto* frame = dynamic_cast<TKFRM_ExtValueAxisRange*>(SelectNode(range, Chart));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->CBUseMinRange->text(), u"Interval not less than:"_s);
    EXPECT_EQ(frame->RBLowerMax->text(), u"Exceedance of minimum value"_s);
    // The order of the rows matters: the smallest interval and the series number can be typed once
    // the row before has enabled their edits. The lower limit is set to maximum first, so that
    // choosing absolute afterwards is a real change with a code of its own.
    ExpectControls({
        {"smallest interval used", [&] { Click(frame->CBUseMinRange); }, [&] { return range->UseMinRange(); }, 203},
        {"smallest interval", [&] { TypeInto(frame->REMinRange, u"2.5"_s); }, [&] { return range->MinRange() == 2.5; }, 203},
        {"interval from the data", [&] { Click(frame->CBRangeData); }, [&] { return range->RangeData(); }, 203},
        {"series number", [&] { TypeInto(frame->EDSerie, u"3"_s); }, [&] { return range->RangeDataSerie() == 3; }, 203},
        {"upper limit as maximum", [&] { Click(frame->RBUpperMax); },
         [&] { return range->UpperRangeDataType() == trdt_MacroMax; }, 203},
        {"lower limit as maximum", [&] { Click(frame->RBLowerMax); },
         [&] { return range->LowerRangeDataType() == trdt_MacroMax; }, 203},
        {"lower limit absolute", [&] { Click(frame->RBLowerAbs); },
         [&] { return range->LowerRangeDataType() == trdt_MacroAbsolut; }, 203},
    });
}

TEST_F(ExtValueAxisRangeTest, ControlsAreEnabledByTheirSwitchesAndLimitTypes)
{
    struct TRow {
        const char* Name;
        bool UseMinRange;
        bool RangeData;
        TRangeDataType Upper;
        TRangeDataType Lower;
        bool MinRangeOn;
        bool DataOn;   // the series number and the four limit buttons
        bool UpperMacroOn;
        bool LowerMacroOn;
    };
    // A macro edit needs two things: the interval taken from the data and a limit type other than
    // the stored difference. In the third row the data switch enables the four buttons, but the
    // upper type is a difference, so the upper macro stays off while the lower one is on. In the
    // first and last rows the data switch is off, which disables both macros whatever the types
    // are.
    const TRow rows[] = {
        {"nothing from the data", true, false, trdt_MacroAbsolut, trdt_MacroMax, true, false, false, false},
        {"data, absolute and maximum", false, true, trdt_MacroAbsolut, trdt_MacroMax, false, true, true, true},
        {"data, a stored difference", false, true, trdt_Difference, trdt_MacroAbsolut, false, true, false, true},
        {"no data, a stored difference", false, false, trdt_Difference, trdt_Difference, false, false, false, false},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        // A new range for each row keeps the settings of one row from reaching the next.
        TKClass_ExtValueAxisRange* range = NewRange();
        range->SetUseMinRange(row.UseMinRange);
        range->SetRangeData(row.RangeData);
        range->SetUpperRangeDataType(row.Upper);
        range->SetLowerRangeDataType(row.Lower);
        auto* frame = Open<TKFRM_ExtValueAxisRange>(range);
        // The smallest interval follows its own switch and ignores the data switch, as the first
        // two rows show.
        EXPECT_EQ(frame->REMinRange->isEnabled(), row.MinRangeOn);
        for (QWidget* control : std::initializer_list<QWidget*>{frame->EDSerie, frame->RBUpperAbs, frame->RBUpperMax,
                                                                frame->RBLowerAbs, frame->RBLowerMax})
            EXPECT_EQ(control->isEnabled(), row.DataOn) << control->objectName().toStdString();
        EXPECT_EQ(frame->EDUpperMacro->isEnabled(), row.UpperMacroOn);
        EXPECT_EQ(frame->EDLowerMacro->isEnabled(), row.LowerMacroOn);
        // A stored difference has no button of its own, so both buttons of that limit must be
        // unchecked; the checks below say the same for the other three buttons.
        EXPECT_EQ(frame->RBUpperAbs->isChecked(), row.Upper == trdt_MacroAbsolut);
        EXPECT_EQ(frame->RBUpperMax->isChecked(), row.Upper == trdt_MacroMax);
        EXPECT_EQ(frame->RBLowerAbs->isChecked(), row.Lower == trdt_MacroAbsolut);
        EXPECT_EQ(frame->RBLowerMax->isChecked(), row.Lower == trdt_MacroMax);
        // Opening with a stored difference must not report a change, even though no button matches
        // it.
        EXPECT_TRUE(TakeCodes().isEmpty());
    }

    // The rules apply after every change: a limit type chosen enables its macro edit.
    TKClass_ExtValueAxisRange* range = NewRange();
    range->SetRangeData(true);
    // Starting from a difference keeps the upper macro edit disabled although the data switch is
    // on.
    range->SetUpperRangeDataType(trdt_Difference);
    auto* frame = Open<TKFRM_ExtValueAxisRange>(range);
    EXPECT_FALSE(frame->EDUpperMacro->isEnabled());
    // Choosing the maximum replaces the difference, which was the last thing keeping the edit
    // disabled.
    Click(frame->RBUpperMax);
    EXPECT_TRUE(frame->EDUpperMacro->isEnabled());
    // The click turns the data switch off, and that overrides the limit types: both macro edits go
    // off although the upper type is still the maximum.
    Click(frame->CBRangeData);
    EXPECT_FALSE(frame->EDUpperMacro->isEnabled());
    EXPECT_FALSE(frame->EDLowerMacro->isEnabled());
    // The smallest interval can still be switched on while the data switch is off.
    Click(frame->CBUseMinRange);
    EXPECT_TRUE(frame->REMinRange->isEnabled());
}

TEST_F(ExtValueAxisRangeTest, MacroEditsOpenThePickerTitledWithTheirLimit)
{
    TKClass_ExtValueAxisRange* range = NewRange();
    // Without the data switch the macro edits are disabled and a click on the button would open
    // nothing.
    range->SetRangeData(true);
    range->SetUpperRangeMacro(u"$MAX$"_s);
    auto* frame = Open<TKFRM_ExtValueAxisRange>(range);
    // Discards what opening may have reported, so the list read after OK holds the picker's code
    // alone.
    TakeCodes();

    TModalDialogDriver driver;
    // The text is copied out while the picker is open, since the dialog cannot be relied on after
    // it closes.
    QString shown;
    // The handler is registered before the click, because a modal dialog holds up the click until
    // it is closed; the handler is what edits the text and presses OK.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* picker = dynamic_cast<TKFRM_DLG_EditMakro*>(dialog);
        ASSERT_NE(picker, nullptr);
        shown = picker->Makro->toPlainText();
        picker->Makro->setPlainText(u"$MAX$ + 10"_s);
        QTest::mouseClick(picker->ButtonOK, Qt::LeftButton);
    });
    QTest::mouseClick(frame->EDUpperMacro->Button(), Qt::LeftButton);
    // An assertion rather than an expectation, because the next line reads the first record.
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, u"Upper limit at"_s);
    EXPECT_EQ(shown, u"$MAX$"_s);
    EXPECT_EQ(range->UpperRangeMacro(), u"$MAX$ + 10"_s);
    EXPECT_EQ(frame->EDUpperMacro->text(), u"$MAX$ + 10"_s);
    // Focus has to go to the tree afterwards: entering a macro edit opens its picker, so focus
    // returning to the edit would open it again.
    EXPECT_EQ(Tree->window()->focusWidget(), static_cast<QWidget*>(Tree));
    // Accepting the picker counts as one change, although both the property and the edit are
    // updated.
    EXPECT_EQ(TakeCodes(), QList<qintptr>{203});

    // Entering the lower edit opens its picker; Cancel stores and reports nothing.
    TModalDialogDriver cancel;
    cancel.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* picker = dynamic_cast<TKFRM_DLG_EditMakro*>(dialog);
        ASSERT_NE(picker, nullptr);
        // The text is changed before Cancel, so that there is something to discard.
        picker->Makro->setPlainText(u"$MIN$"_s);
        QTest::mouseClick(picker->ButtonCancel, Qt::LeftButton);
    });
    // Focus events reach a widget when its window is active, so the test waits for that before
    // moving the focus.
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    // This edit is entered with the focus, as by the Tab key, whereas the upper one was opened
    // through its button.
    frame->EDLowerMacro->setFocus(Qt::TabFocusReason);
    ProcessEvents();
    ASSERT_EQ(cancel.Records().size(), 1);
    EXPECT_EQ(cancel.Records()[0].Title, u"Lower limit at"_s);
    // The macro typed into the picker must not have reached the property.
    EXPECT_EQ(range->LowerRangeMacro(), QString());
    EXPECT_TRUE(TakeCodes().isEmpty());
}

} // namespace
} // namespace ValueAxisRangeFrames_test
