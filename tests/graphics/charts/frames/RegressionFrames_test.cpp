// The frames of a time-line regression: reached through the property tree below the chart's
// series, driven as a user does it, the regression's objects afterwards, the change codes posted
// and the tree's nodes refreshed.
#include "graphics/charts/frames/FRM_RegressionChiTestSettings.h"
#include "graphics/charts/frames/FRM_RegressionLogOptions.h"
#include "graphics/charts/frames/FRM_RegressionMesValueEvent.h"
#include "graphics/charts/frames/FRM_RegressionSource.h"
#include "graphics/charts/frames/FRM_RegressionTTestSettings.h"
#include "graphics/charts/frames/FRM_RegressionTextResult.h"
#include "graphics/charts/frames/FRM_RegressionVisualResult.h"
#include "graphics/charts/frames/GraphicsChartsFrames.h"

#include "core/messages/MessageText.h"
#include "core/util/FormatSettings.h"
#include "graphics/charts/regression/TK_RegressionWarnings.h"
#include "graphics/charts/timelines/TK_KDTimeLineSpecial.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"
#include "tests/graphics/charts/frames/RegressionFrames_fixture.h"
#include "tests/graphics/window/frames/FrameRegistration_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "tests/graphics/charts/regression/RegressionLogFolder_fixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKFRM_Collection.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace RegressionFrames_test {
namespace {

using Codes = QList<qintptr>;

// Adds nothing to the shared fixture; it gives these tests their suite name and serves as base of
// the log option tests. A test adds regression objects, opens the frame of one of them, drives its
// controls and then compares the stored value, the tree node and the posted codes. Select goes
// through the tree and its result is checked for null before use. TakeCodes empties the list it
// returns, so a check sees just the codes posted since the previous call, and a bare call discards
// them.
class RegressionFramesTest : public RegressionFramesFixture {};

// ---------------------------------------------------------------------------------------------
// Registration

TEST_F(RegressionFramesTest, TheStartStepRegistersTheFramesForTheRegressionClasses)
{
    // Seven classes have a frame of their own, while the four collection classes share
    // TKFRM_Collection.
    FrameRegistrationFixture::ExpectFramesRegistered(
        {
            {"TKClass_RegressionSource", FrameClassOf<TKFRM_RegressionSource>()},
            {"TKClass_RegressionVisualResult", FrameClassOf<TKFRM_RegressionVisualResult>()},
            {"TKClass_RegressionTextResult", FrameClassOf<TKFRM_RegressionTextResult>()},
            {"TKClass_RegressionTTestSettings", FrameClassOf<TKFRM_RegressionTTestSettings>()},
            {"TKClass_RegressionChiTestSettings", FrameClassOf<TKFRM_RegressionChiTestSettings>()},
            {"TKClass_RegressionMesValueEvent", FrameClassOf<TKFRM_RegressionMesValueEvent>()},
            {"TKClass_RegressionLogOptions", FrameClassOf<TKFRM_RegressionLogOptions>()},
            {"TKClass_RegressionSources", FrameClassOf<TKFRM_Collection>()},
            {"TKClass_RegressionVisualResults", FrameClassOf<TKFRM_Collection>()},
            {"TKClass_RegressionTextResults", FrameClassOf<TKFRM_Collection>()},
            {"TKClass_RegressionMesValueEvents", FrameClassOf<TKFRM_Collection>()},
        },
        {});
}

// The help screens' sample values stay in the controls.
TEST_F(RegressionFramesTest, HelpModeWritesNothing)
{
    // The band and the text are kept in variables because other rows of the table hang below them:
    // the event under the band, both test settings under the text.
    TKClass_RegressionVisualResult* band = AddBand(Regression->RegressionVisualResults());
    TKClass_RegressionTextResult* text = AddText(Regression->RegressionTextResults(), rrtt_CriticalT);
    // Switched on before the table is built, as one row takes the regression's log options.
    Regression->SetUseDetailProtocol(true);
    struct Row {
        TK3PropertyFrameClass Frame;
        TK_Kolvex* Object;
    };
    // Building the table changes the regression through AddSource and AddEvent. All of that is
    // done before the loop takes its first snapshot, so a later difference can come only from a
    // frame. The source frame appears twice because it lays itself out differently for the master.
    const Row rows[] = {
        {FrameClassOf<TKFRM_RegressionSource>(), AddSource(u"Rain"_s)},
        {FrameClassOf<TKFRM_RegressionSource>(), Regression->RegressionMasterSource()},
        {FrameClassOf<TKFRM_RegressionVisualResult>(), band},
        {FrameClassOf<TKFRM_RegressionTextResult>(), text},
        {FrameClassOf<TKFRM_RegressionTTestSettings>(), text->TTestSettings()},
        {FrameClassOf<TKFRM_RegressionChiTestSettings>(), text->ChiTestSettings()},
        {FrameClassOf<TKFRM_RegressionMesValueEvent>(), AddEvent(band)},
        {FrameClassOf<TKFRM_RegressionLogOptions>(), Regression->RegressionLogOptions()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Frame->Name);
        // The snapshot is taken before the frame opens, so a write while the controls are filled
        // would be caught as well as one made by help mode.
        const QByteArray before = Stream(*Regression);
        // Help mode puts sample values into the controls. A change handler that treated them as
        // user input would show up in the stream or as a posted code.
        OpenFrame(row.Frame, row.Object)->SetHelpCtrlClassMode(1);
        EXPECT_EQ(Stream(*Regression), before);
        EXPECT_TRUE(TakeCodes().isEmpty());
    }
}

// ---------------------------------------------------------------------------------------------
// Sources

// The master source shows its series alone; only the choice among several influencing sources
// recalculates at once.
TEST_F(RegressionFramesTest, SeriesChoiceOfMasterAndInfluencingSources)
{
    TKClass_RegressionSource* master = Regression->RegressionMasterSource();
    auto* frame = Select<TKFRM_RegressionSource>(master);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(TakeCodes().isEmpty()) << "opening reports nothing";
    EXPECT_EQ(frame->LBSeries->Caption(), u"Series:"_s);
    // The list holds Level, Rain and Temp. An extra entry, such as a series that is not a data
    // series, would break the count.
    ASSERT_EQ(frame->CBSeries->count(), 3) << "the data series only";
    EXPECT_EQ(frame->CBSeries->itemText(0), u"Level"_s);
    EXPECT_EQ(frame->CBSeries->itemText(2), u"Temp"_s);
    EXPECT_EQ(frame->CBSeries->currentText(), u"Level"_s);
    // isHidden reports that a widget was hidden explicitly. isVisible would also be false merely
    // because a parent is not shown, so it could not prove the point.
    for (QWidget* hidden : std::initializer_list<QWidget*>{frame->LBTimeShift, frame->EDTimeShift, frame->CBTimeUnit,
                                                           frame->GBFitting})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    // With the other controls hidden the frame shrinks to end five pixels below the list: a list
    // at y 20 with a height of 22 gives a frame height of 47.
    EXPECT_EQ(frame->height(), frame->CBSeries->y() + frame->CBSeries->height() + 5);

    Choose(frame->CBSeries, u"Rain"_s);
    EXPECT_EQ(master->SourceSeriesName(), u"Rain"_s);
    // The node is named after the chosen series, so the choice has to refresh the tree as well as
    // the object.
    EXPECT_EQ(NodeText(master), u"Rain"_s);
    EXPECT_TRUE(TakeCodes().isEmpty()) << "the master series waits for the next calculation";

    // One influencing source, then the second of two.
    TKClass_RegressionSource* first = AddSource(u"Rain"_s);
    // The new source needs a node before Select can find it.
    Regression->TreeViewUI_RefreshChildNodes(true);
    frame = Select<TKFRM_RegressionSource>(first);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->GBFitting->isHidden());
    // An influencing source shows the fitting box, so the frame must reach beyond its lower edge
    // or the box would be cut off.
    EXPECT_GT(frame->height(), frame->GBFitting->y() + frame->GBFitting->height());
    Choose(frame->CBSeries, u"Temp"_s);
    EXPECT_EQ(first->SourceSeriesName(), u"Temp"_s);
    EXPECT_TRUE(TakeCodes().isEmpty()) << "a single influencing source reports nothing";

    TKClass_RegressionSource* second = AddSource(u"Level"_s);
    // The refresh starts at the sources collection this time, since the second source is one more
    // child of that node.
    Regression->RegressionSources()->TreeViewUI_RefreshChildNodes(true);
    frame = Select<TKFRM_RegressionSource>(second);
    ASSERT_NE(frame, nullptr);
    // The same edit as on the first source, but there are now two influencing sources, and that
    // alone turns silence into one 203.
    Choose(frame->CBSeries, u"Rain"_s);
    EXPECT_EQ(second->SourceSeriesName(), u"Rain"_s);
    EXPECT_EQ(NodeText(second), u"Rain"_s);
    EXPECT_EQ(TakeCodes(), Codes{203});
}

// Which fit controls a user can reach: the fit list for "Custom", the degree for a custom
// polynomial, the maximum degree for "Automatic".
TEST_F(RegressionFramesTest, FitControlsFollowAutomaticCustomAndTheFitKind)
{
    // An influencing source is needed here, because the master's frame hides the fitting box.
    TKClass_RegressionSource* source = AddSource(u"Rain"_s);
    Regression->TreeViewUI_RefreshChildNodes(true);
    auto* frame = Select<TKFRM_RegressionSource>(source);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->CBFitType->count(), 5);
    EXPECT_EQ(frame->RBAutomatic->text(), u"Automatic"_s);
    EXPECT_EQ(frame->RBCustom->text(), u"Custom"_s);
    struct Row {
        bool Automatic;
        const char* Fit;
        TRegressionFitting Kind;
        bool FitList;
        bool Degree;
        bool MaxDegree;
    };
    // The last three columns give the controls expected to be enabled. The two automatic rows
    // differ in the fit kind left behind and expect the same result, so the maximum degree depends
    // on the mode alone and not on the kind.
    const Row rows[] = {
        {false, "Linear", rf_LinearFit, true, false, false},
        {false, "Parabol", rf_ParabolFit, true, false, false},
        {false, "Polynomial", rf_PolyFit, true, true, false},
        {false, "Hyperbol", rf_HyperbolFit, true, false, false},
        {false, "Logarithmic", rf_LogFit, true, false, false},
        {true, "Polynomial", rf_PolyFit, false, false, true},
        {true, "Linear", rf_LinearFit, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Fit + std::string(row.Automatic ? " automatic" : " custom"));
        // Custom comes first because the fit list is disabled in automatic mode. For the last row
        // the steps are: Custom, Linear stored, then Automatic, which locks the list and the
        // degree and frees the maximum degree.
        Click(frame->RBCustom);
        Choose(frame->CBFitType, QString::fromLatin1(row.Fit));
        EXPECT_EQ(source->CurveFitType(), row.Kind);
        if (row.Automatic)
            Click(frame->RBAutomatic);
        // Going to automatic must leave the stored kind alone; it changes the mode and the enabled
        // controls.
        EXPECT_EQ(source->AutoCurveFit(), row.Automatic);
        EXPECT_EQ(frame->CBFitType->isEnabled(), row.FitList);
        EXPECT_EQ(frame->EDDegree->isEnabled(), row.Degree);
        EXPECT_EQ(frame->LBDegree->isEnabled(), row.Degree);
        EXPECT_EQ(frame->EDMaxDegree->isEnabled(), row.MaxDegree);
        // Choosing a fit kind can post codes; they are dropped here so that the check after the
        // loop starts from an empty list.
        TakeCodes();
    }
    // The switch itself reports nothing; a fit kind recalculates.
    Click(frame->RBCustom);
    // The table ended in automatic mode, so this click is a real switch and the empty code list
    // below it means something.
    EXPECT_FALSE(source->AutoCurveFit());
    EXPECT_TRUE(TakeCodes().isEmpty());
    // The last row left Linear selected, so Hyperbol is a true change of the kind.
    Choose(frame->CBFitType, u"Hyperbol"_s);
    EXPECT_EQ(TakeCodes(), Codes{203});
}

TEST_F(RegressionFramesTest, TimeShiftAndDegreesAreWrittenWithinTheirRanges)
{
    TKClass_RegressionSource* source = AddSource(u"Rain"_s);
    // Custom polynomial is the one state in which the degree field is enabled. It is set before
    // the frame opens, because the frame fills its controls from the source at that moment.
    source->SetAutoCurveFit(false);
    source->SetCurveFitType(rf_PolyFit);
    auto* frame = Open<TKFRM_RegressionSource>(source);
    EXPECT_EQ(frame->CBTimeUnit->currentText(), u"Days"_s) << "a new source shifts by days";
    EXPECT_EQ(frame->EDDegree->Text(), u"3"_s);
    EXPECT_EQ(frame->EDMaxDegree->Text(), u"5"_s);

    // A negative shift must survive the typing, including the moment when the field holds no more
    // than the minus sign.
    TypeInto(frame->EDTimeShift, u"-12"_s);
    EXPECT_EQ(source->TimeShift(), -12);
    // Typing may post a different number of codes than a single choice does, so the list is
    // emptied before the one code of the time unit is checked.
    TakeCodes();
    Choose(frame->CBTimeUnit, u"Hours"_s);
    EXPECT_EQ(source->TimeShiftType(), tiaxrt_hours);
    EXPECT_EQ(TakeCodes(), Codes{203});

    struct Row {
        const char* Typed;
        quint8 Stored;
    };
    // Both degree fields accept 3 to 5: typed 9 is stored as 5 and typed 2 as 3. Each row's result
    // differs from the value before it, starting from 3 for the degree and from 5 for the maximum,
    // so a field that ignored the typing would fail at once.
    const Row rows[] = {{"4", 4}, {"9", 5}, {"2", 3}, {"5", 5}};
    for (const Row& row : rows) {
        TypeInto(frame->EDDegree, QString::fromLatin1(row.Typed));
        EXPECT_EQ(source->PolynomGrad(), row.Stored) << row.Typed;
    }
    source->SetAutoCurveFit(true);
    // The mode was changed on the source and not through the frame, so the controls must be filled
    // again; otherwise the maximum degree would still be disabled from the custom mode.
    frame->SetupEdits();
    for (const Row& row : rows) {
        TypeInto(frame->EDMaxDegree, QString::fromLatin1(row.Typed));
        EXPECT_EQ(source->MaxPolynomGrad(), row.Stored) << row.Typed;
    }
    // Covers both typing loops, as nothing has taken the codes since the time unit was chosen.
    ExpectOnly(203);
}

// ---------------------------------------------------------------------------------------------
// Confidence bands

TEST_F(RegressionFramesTest, ConfidenceBandFromThePropertyTree)
{
    TKClass_RegressionVisualResult* band = AddBand(Regression->RegressionVisualResults());
    // Line and symbol are switched off before the nodes are built, so that the node starts with
    // its events alone and each box adds one child further down.
    band->SetShowLine(false);
    band->SetShowSymbol(false);
    Regression->TreeViewUI_RefreshChildNodes(true);
    auto* frame = Select<TKFRM_RegressionVisualResult>(band);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(TakeCodes().isEmpty());
    EXPECT_EQ(frame->EDConfidence->MinValue(), 0.05);
    EXPECT_EQ(frame->EDConfidence->MaxValue(), 0.995);
    EXPECT_EQ(frame->EDConfidence->Increment(), 0.05);
    // The text is the untouched default of a new band; the checks before it fix the limits and the
    // step of the spin.
    EXPECT_EQ(frame->EDConfidence->Text(), u"0.95"_s);

    TypeInto(frame->EDName, u"Band 90"_s);
    EXPECT_EQ(band->DisplayName(), u"Band 90"_s);
    EXPECT_EQ(NodeText(band), u"Band 90"_s);
    // The name posts 202, unlike the confidence level and the band side, which post 203.
    ExpectOnly(202);

    TypeInto(frame->EDConfidence, u"0.9"_s);
    EXPECT_DOUBLE_EQ(band->ConfidenceLevel(), 0.9);
    // The value is bounded while typing: 3 is stored as 0.995 although the field still shows what
    // was typed.
    TypeInto(frame->EDConfidence, u"3"_s);
    EXPECT_DOUBLE_EQ(band->ConfidenceLevel(), 0.995) << "bounded to the spin's range";
    // Leaving the spin corrects its text to the range; the value stays.
    QTest::keyClick(frame->EDConfidence, Qt::Key_Tab);
    // Rewriting the text on leaving the field must not store a different value.
    EXPECT_DOUBLE_EQ(band->ConfidenceLevel(), 0.995);
    ExpectOnly(203);

    struct Level {
        QAbstractButton* Button;
        TLevelType Stored;
    };
    // Each of the three buttons stores its own band side and posts exactly one code, so the button
    // released by the click must not post a second one.
    for (const Level& row : {Level{frame->RBLowBand, tlt_LowBand}, Level{frame->RBBothBand, tlt_BothBand},
                             Level{frame->RBHighBand, tlt_HighBand}}) {
        Click(row.Button);
        EXPECT_EQ(band->LevelType(), row.Stored) << row.Button->text().toStdString();
        EXPECT_EQ(TakeCodes(), Codes{203});
    }

    // Each box decides which sub-objects the node shows.
    const QString events = MessageText(8584);
    // The children are counted step by step: the events alone, then two with the line, then three
    // with the symbol. The events stay last when the line is added.
    EXPECT_EQ(ChildNodeTexts(band), QStringList{events});
    Click(frame->CBShowLine);
    EXPECT_TRUE(band->ShowLine());
    EXPECT_EQ(TakeCodes(), Codes{203});
    EXPECT_EQ(ChildNodeTexts(band).size(), 2);
    EXPECT_EQ(ChildNodeTexts(band).constLast(), events);
    Click(frame->CBShowSymbol);
    EXPECT_TRUE(band->ShowSymbol());
    EXPECT_EQ(TakeCodes(), Codes{203});
    EXPECT_TRUE(ChildNodeTexts(band).contains(band->CurveSymbol()->UserClassName()));
    EXPECT_EQ(ChildNodeTexts(band).size(), 3);
    // Read first and compared with its opposite, so the test does not depend on the default of a
    // new band.
    const bool legend = band->ShowInLegend();
    Click(frame->CBShowInLegend);
    EXPECT_EQ(band->ShowInLegend(), !legend);
    // The legend entry posts 202 like the name, not the 203 of the line and symbol boxes.
    EXPECT_EQ(TakeCodes(), Codes{202});
}

// ---------------------------------------------------------------------------------------------
// Text results and test settings

TEST_F(RegressionFramesTest, KindListOffersTheRegressionOrTheTrendLineStatistics)
{
    TKClass_RegressionTextResult* text = AddText(Regression->RegressionTextResults(), rrtt_RSquare);
    Regression->TreeViewUI_RefreshChildNodes(true);
    auto* frame = Select<TKFRM_RegressionTextResult>(text);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->CBTextType->count(), 7);
    // For a regression the list index is the kind's own value, so the items must stay in the order
    // of the enum.
    for (int kind = rrtt_RegressionFormula; kind <= rrtt_CriticalT; ++kind)
        EXPECT_EQ(frame->CBTextType->itemText(kind), RegressionTextTypeName(TRegrResTextType(kind), true)) << kind;
    EXPECT_EQ(frame->CBTextType->currentIndex(), int(rrtt_RSquare));

    // The kind decides the test settings shown below the node, and its name.
    const QString font = text->Font()->UserClassName();
    // R square has no test settings, so the font is the only child.
    EXPECT_EQ(ChildNodeTexts(text), QStringList{font});
    Choose(frame->CBTextType, RegressionTextTypeName(rrtt_CriticalT, true));
    EXPECT_EQ(text->TextType(), rrtt_CriticalT);
    EXPECT_EQ(NodeText(text), RegressionTextTypeName(rrtt_CriticalT, true));
    // The critical t value puts its test settings ahead of the font.
    EXPECT_EQ(ChildNodeTexts(text), (QStringList{text->TTestSettings()->UserClassName(), font}));
    // A change of the text kind posts 201, although it rebuilds the child nodes too.
    EXPECT_EQ(TakeCodes(), Codes{201});
    Choose(frame->CBTextType, RegressionTextTypeName(rrtt_ChiSquare, true));
    EXPECT_EQ(text->TextType(), rrtt_ChiSquare);
    EXPECT_EQ(ChildNodeTexts(text).size(), 2);
    Choose(frame->CBTextType, RegressionTextTypeName(rrtt_PValue, true));
    // Going from chi square to the p value must remove the settings node again, not just stop
    // adding one.
    EXPECT_EQ(ChildNodeTexts(text), QStringList{font});
    TakeCodes();

    // A trend line's text offers the four trend-line kinds.
    TKOwned<TKClass_KDTimeLineSpecial> trend = TK_Kolvex::CreateRoot<TKClass_KDTimeLineSpecial>();
    // The line type is set before the text is added and its frame opened, since the frame chooses
    // its list of kinds for the owner.
    trend->SetSLineType(tlsl_TrendLinear);
    TKClass_RegressionTextResult* fit = AddText(trend->RegressionTextResults(), rrtt_FitQuality);
    frame = Open<TKFRM_RegressionTextResult>(fit);
    ASSERT_EQ(frame->CBTextType->count(), 4);
    for (int kind = rrtt_FitFormula; kind <= rrtt_FitFValue; ++kind)
        EXPECT_EQ(frame->CBTextType->itemText(kind - rrtt_FitFormula),
                  RegressionTextTypeName(TRegrResTextType(kind), false))
            << kind;
    // Here the list starts at rrtt_FitFormula, so index and kind differ by that value. Using the
    // kind directly as an index would select the wrong entry or none.
    EXPECT_EQ(frame->CBTextType->currentIndex(), int(rrtt_FitQuality - rrtt_FitFormula));
    Choose(frame->CBTextType, RegressionTextTypeName(rrtt_FitFValue, false));
    EXPECT_EQ(fit->TextType(), rrtt_FitFValue);
    EXPECT_EQ(TakeCodes(), Codes{201});
    // The trend line is a local and is released when the test body ends, before the fixture's
    // teardown. The frame still refers to a text inside it, so it has to go first, and the pointer
    // is cleared so that nobody deletes it twice.
    delete Frame;
    Frame = nullptr;
}

TEST_F(RegressionFramesTest, TextPositionAndClippingRedraw)
{
    TKClass_RegressionTextResult* text = AddText(Regression->RegressionTextResults(), rrtt_FValue);
    auto* frame = Open<TKFRM_RegressionTextResult>(text);
    EXPECT_EQ(frame->EDXPos->Increment(), 0.01);
    TypeInto(frame->EDXPos, u"0.125"_s);
    EXPECT_DOUBLE_EQ(text->RxPos(), 0.125);
    // Negative positions are allowed, so the field must not stop at zero.
    TypeInto(frame->EDYPos, u"-0.25"_s);
    EXPECT_DOUBLE_EQ(text->RyPos(), -0.25);
    const bool clip = text->ClipText();
    Click(frame->CBClipText);
    EXPECT_EQ(text->ClipText(), !clip);
    // Covers the two positions and the clipping box together; none of them may post a different
    // code.
    ExpectOnly(201);
    EXPECT_EQ(frame->CBClipText->text(), u"Remove text outside the chart area"_s);
}

// The labels above and under the picture follow the significance and the sidedness.
TEST_F(RegressionFramesTest, TTestLabelsFollowTheSignificanceAndTheSidedness)
{
    TKClass_RegressionTextResult* text = AddText(Regression->RegressionTextResults(), rrtt_CriticalT);
    Regression->TreeViewUI_RefreshChildNodes(true);
    // The settings node lies below the text's node, so both levels are refreshed, the outer one
    // first.
    text->TreeViewUI_RefreshChildNodes(true);
    TKClass_RegressionTTestSettings* settings = text->TTestSettings();
    auto* frame = Select<TKFRM_RegressionTTestSettings>(settings);
    ASSERT_NE(frame, nullptr);
    // The label positions below are measured against the picture, so without it the test stops
    // here.
    ASSERT_FALSE(frame->IMDistribution->pixmap().isNull()) << "the picture is a resource of the library";
    EXPECT_EQ(frame->IMDistribution->pixmap().size(), TKFRM_RegressionTTestSettings::DistributionPicture().size());
    // Subtracting one makes this "at or below the lower edge": a picture at y 30 with a height of
    // 100 allows the label from y 130 on.
    EXPECT_GT(frame->LBLeftTail->y(), frame->IMDistribution->y() + frame->IMDistribution->height() - 1);
    EXPECT_LT(frame->LBExplanation->y(), frame->IMDistribution->y());
    EXPECT_EQ(frame->EDSignificance->MinValue(), 0.01);
    EXPECT_EQ(frame->EDSignificance->MaxValue(), 1.0);

    struct Row {
        const char* Typed;
        bool TwoSided;
        double Stored;
        const char* Explanation;
        const char* Tail;
    };
    // Two-sided splits the significance between the tails, one-sided gives each label the whole:
    // 0.25 becomes 0.125 and 0.05 stays 0.050. Tails have three decimals, while the explanation
    // keeps the typed text and adds the percentage, so 0.1 reads 10%.
    const Row rows[] = {
        {"0.05", true, 0.05, "a = 0.05 (5%)", "a = 0.025"},   {"0.05", false, 0.05, "a = 0.05 (5%)", "a = 0.050"},
        {"0.1", true, 0.1, "a = 0.1 (10%)", "a = 0.050"},     {"0.01", false, 0.01, "a = 0.01 (1%)", "a = 0.010"},
        {"0.25", true, 0.25, "a = 0.25 (25%)", "a = 0.125"},  {"1", true, 1.0, "a = 1 (100%)", "a = 0.500"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Typed + std::string(row.TwoSided ? " two-sided" : " one-sided"));
        // The first two rows type the same significance, so between them only this click can move
        // the tails from 0.025 to 0.050.
        Click(row.TwoSided ? frame->RBTwoSided : frame->RBOneSided);
        TypeInto(frame->EDSignificance, QString::fromLatin1(row.Typed));
        EXPECT_DOUBLE_EQ(settings->Signifikanz(), row.Stored);
        EXPECT_EQ(settings->CuttingType(), row.TwoSided ? Calc_TwoSided : Calc_OneSided);
        EXPECT_EQ(frame->LBExplanation->Caption(), QString::fromLatin1(row.Explanation));
        EXPECT_EQ(frame->LBLeftTail->Caption(), QString::fromLatin1(row.Tail));
        EXPECT_EQ(frame->LBRightTail->Caption(), QString::fromLatin1(row.Tail));
    }
    // Switching the sidedness alone refreshes the tails and recalculates.
    TypeInto(frame->EDSignificance, u"0.01"_s);
    // Drops the codes of the whole table and of the last typing; what follows counts the two
    // clicks alone.
    TakeCodes();
    // The table ended two-sided, so this is a real change: 0.01 shows as 0.010 here and as 0.005
    // after switching back.
    Click(frame->RBOneSided);
    EXPECT_EQ(frame->LBLeftTail->Caption(), u"a = 0.010"_s);
    Click(frame->RBTwoSided);
    EXPECT_EQ(frame->LBRightTail->Caption(), u"a = 0.005"_s);
    EXPECT_EQ(TakeCodes(), (Codes{203, 203}));
}

// As stored and filled: the explanation takes the spin's text, the tails always a dot.
TEST_F(RegressionFramesTest, TTestLabelsOfAStoredSettingUnderAGermanDecimalComma)
{
    TKClass_RegressionTextResult* text = AddText(Regression->RegressionTextResults(), rrtt_CriticalT);
    TKClass_RegressionTTestSettings* settings = text->TTestSettings();
    // Stored directly before the frame exists, so the labels checked come from filling the frame
    // and not from an edit.
    settings->SetSignifikanz(0.05);
    settings->SetCuttingType(Calc_TwoSided);
    const TFormatSettings saved = FormatSettings();
    TFormatSettings german = saved;
    german.DecimalSeparator = u',';
    // Installed before the frame opens, because the label texts are formed while it is filled.
    InstallFormatSettings(german);
    auto* frame = Open<TKFRM_RegressionTTestSettings>(settings);
    // The captions are copied while the comma is in force and the saved settings are restored
    // before the checks, so the change does not reach later tests.
    const QString explanation = frame->LBExplanation->Caption();
    const QString tail = frame->LBLeftTail->Caption();
    InstallFormatSettings(saved);
    EXPECT_TRUE(frame->RBTwoSided->isChecked());
    EXPECT_EQ(explanation, u"a = 0,05 (5%)"_s);
    EXPECT_EQ(tail, u"a = 0.025"_s);
    EXPECT_TRUE(TakeCodes().isEmpty()) << "filling writes nothing";
}

TEST_F(RegressionFramesTest, ChiSquareBinsStayWithinThreeToAHundred)
{
    TKClass_RegressionTextResult* text = AddText(Regression->RegressionTextResults(), rrtt_ChiSquare);
    TKClass_RegressionChiTestSettings* settings = text->ChiTestSettings();
    auto* frame = Open<TKFRM_RegressionChiTestSettings>(settings);
    EXPECT_EQ(frame->EDBinCount->Text(), QString::number(settings->BinCount()));
    struct Row {
        const char* Typed;
        qint16 Stored;
    };
    // Both limits are accepted as typed, and values beyond them move to the nearer one: 2 becomes
    // 3 and 250 becomes 100.
    for (const Row& row : {Row{"12", 12}, Row{"2", 3}, Row{"100", 100}, Row{"250", 100}, Row{"3", 3}}) {
        TypeInto(frame->EDBinCount, QString::fromLatin1(row.Typed));
        EXPECT_EQ(settings->BinCount(), row.Stored) << row.Typed;
    }
    ExpectOnly(203);
}

// ---------------------------------------------------------------------------------------------
// Measured-value events

TEST_F(RegressionFramesTest, EventOfAFieldWithADictionaryOffersItsCodes)
{
    TKClass_RegressionVisualResult* band = AddBand(Regression->RegressionVisualResults());
    TKClass_RegressionMesValueEvent* event = AddEvent(band);
    event->SetEventDestField(u"WST:ALARM"_s);
    // A stored code that the field's dictionary knows; the list must show it by its text, so A2
    // appears as "Alarm high".
    event->SetEventValue(u"A2"_s);
    Regression->TreeViewUI_RefreshChildNodes(true);
    band->TreeViewUI_RefreshChildNodes(true);
    // The event sits three levels down, below the band and the band's events, so the nodes are
    // refreshed from the outside in.
    band->MesValueEvents()->TreeViewUI_RefreshChildNodes(true);
    auto* frame = Select<TKFRM_RegressionMesValueEvent>(event);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->EDValue->isHidden());
    EXPECT_FALSE(frame->CBValue->isHidden());
    ASSERT_EQ(frame->CBValue->count(), 4);
    EXPECT_EQ(frame->CBValue->currentText(), u"Alarm high"_s);
    // The codes run parallel to the list entries. The last one is empty, and such an entry must
    // not overwrite a stored code.
    EXPECT_EQ(frame->OfferedCodes(), (QStringList{u"A1"_s, u"A2"_s, u"OK"_s, QString()}));

    Choose(frame->CBValue, u"In order"_s);
    EXPECT_EQ(event->EventValue(), u"OK"_s);
    // The node shows the field and the stored code, not the text chosen from the list.
    EXPECT_EQ(NodeText(event), u"WST:ALARM --> OK"_s);
    // An entry without a code is not written.
    Choose(frame->CBValue, u"Unset"_s);
    EXPECT_EQ(event->EventValue(), u"OK"_s);
    Click(frame->RBOnGoodValue);
    EXPECT_EQ(event->EventTrigger(), mvet_OnGoodValue);
    Click(frame->RBOnExceedOrBelow);
    EXPECT_EQ(event->EventTrigger(), mvet_OnExceedOrBelow);
    EXPECT_TRUE(TakeCodes().isEmpty()) << "events report no change code";
}

TEST_F(RegressionFramesTest, EventOfAFieldWithoutADictionaryTakesFreeText)
{
    TKClass_RegressionVisualResult* band = AddBand(Regression->RegressionVisualResults());
    TKClass_RegressionMesValueEvent* event = AddEvent(band);
    // Three ways to have no code list: a field without a dictionary, no field at all, and a name
    // that ends like the coded field but begins differently, so the full name has to count.
    for (const char* field : {"WST:NOTE", "", "XYZ:ALARM"}) {
        SCOPED_TRACE(field);
        event->SetEventDestField(QString::fromLatin1(field));
        // Put back on each round, as the previous one stored "checked"; a new frame then has to
        // show the old value again.
        event->SetEventValue(u"old"_s);
        auto* frame = Open<TKFRM_RegressionMesValueEvent>(event);
        EXPECT_FALSE(frame->EDValue->isHidden());
        EXPECT_TRUE(frame->CBValue->isHidden());
        EXPECT_EQ(frame->EDValue->Text(), u"old"_s);
        TypeInto(frame->EDValue, u"checked"_s);
        EXPECT_EQ(event->EventValue(), u"checked"_s);
    }
    EXPECT_TRUE(TakeCodes().isEmpty());
}

// The target field comes from the picker over the regression; the value controls follow it.
TEST_F(RegressionFramesTest, TargetFieldPickedOverTheRegression)
{
    TKClass_RegressionVisualResult* band = AddBand(Regression->RegressionVisualResults());
    TKClass_RegressionMesValueEvent* event = AddEvent(band);
    auto* frame = Open<TKFRM_RegressionMesValueEvent>(event);
    // The field cannot be typed, so the button is the only way for a user to set it.
    EXPECT_TRUE(frame->EDDestField->ReadOnly());
    ASSERT_TRUE(frame->EDDestField->Button()->isEnabled());
    EXPECT_FALSE(frame->EDValue->isHidden());

    // Cancelled: nothing changes. The empty field starts at the master series' parameter.
    TModalDialogDriver driver;
    QString preselected;
    // The handler is registered before the click because the dialog is modal and the click does
    // not return until it closes. A failed ASSERT in here leaves the handler but not the test.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* macro = qobject_cast<TKFRM_DLG_EditMakro*>(dialog);
        ASSERT_NE(macro, nullptr);
        if (TKolvexCxTreeListNode* selected = macro->ParameterList->Selected())
            preselected = selected->text(0);
        QTest::mouseClick(macro->ButtonCancel, Qt::LeftButton);
    });
    QTest::mouseClick(frame->EDDestField->Button(), Qt::LeftButton);
    // Stops the test if no dialog came up, since the next line reads the first record.
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, u"Parameter: "_s + Master->DataSource()->UserClassName());
    EXPECT_EQ(preselected, u"Level"_s);
    // The picker's element must carry the regression and the edited property, not the event whose
    // frame opened it.
    EXPECT_EQ(Element->TreeObject, Regression);
    EXPECT_EQ(Element->TreePropID, TKClass_RegressionMesValueEvent::PropEventDestField);
    EXPECT_TRUE(event->EventDestField().isEmpty());

    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* macro = qobject_cast<TKFRM_DLG_EditMakro*>(dialog);
        ASSERT_NE(macro, nullptr);
        PickMacroLeaf(macro, "Alarm");
    });
    QTest::mouseClick(frame->EDDestField->Button(), Qt::LeftButton);
    ASSERT_EQ(driver.Records().size(), 2);
    // The picked leaf is called Alarm, but the full field name is stored.
    EXPECT_EQ(event->EventDestField(), u"WST:ALARM"_s);
    EXPECT_EQ(frame->EDDestField->Text(), u"WST:ALARM"_s);
    EXPECT_FALSE(frame->CBValue->isHidden()) << "the code list is rebuilt for the new field";
    EXPECT_EQ(frame->CBValue->count(), 4);
    EXPECT_TRUE(event->EventValue().isEmpty()) << "picking the field writes no value";
    EXPECT_TRUE(TakeCodes().isEmpty());
    EXPECT_TRUE(driver.Unexpected().isEmpty());

    // Outside a time-line regression there is nothing to pick from.
    TKOwned<TKClass_RegressionVisualResult> loose = TK_Kolvex::CreateRoot<TKClass_RegressionVisualResult>();
    // This event hangs below a band that was created alone, so there is no regression above it.
    frame = Open<TKFRM_RegressionMesValueEvent>(AddEvent(loose.get()));
    EXPECT_FALSE(frame->EDDestField->Button()->isEnabled());
    // The band is a local released at the end of the test body, so the frame that refers to its
    // event is deleted first.
    delete Frame;
    Frame = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Log options

class RegressionLogFramesTest : public RegressionFramesTest {
protected:
    // The base goes first, as it supplies the regression used below. A failed ASSERT here keeps
    // the test body from running without a folder or options.
    void SetUp() override
    {
        RegressionFramesTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
        Regression->SetUseDetailProtocol(true);
        Options = Regression->RegressionLogOptions();
    }

    // A new folder for each test, removed together with the fixture, so no test sees files or
    // settings of another.
    QTemporaryDir Folder{RegressionLogFolderTemplate()};
    // Belongs to the regression and is not deleted here; null until SetUp has run.
    TKClass_RegressionLogOptions* Options = nullptr;
};

// Every edit is written; it recalculates only when the options can log afterwards.
TEST_F(RegressionLogFramesTest, EditsRecalculateOnlyWhenTheOptionsCanLog)
{
    // All four switches start off, so the first click below turns on the only one.
    Options->SetLogWarnings(false);
    Options->SetLogMissingInfluencingParam(false);
    Options->SetLogMergedInfluencingParams(false);
    Options->SetLogUsedInputValues(false);
    Regression->TreeViewUI_RefreshChildNodes(true);
    auto* frame = Select<TKFRM_RegressionLogOptions>(Options);
    ASSERT_NE(frame, nullptr);
    // The box has no text of its own; the label beside it carries the message, which is why label
    // clicks are tested further down.
    EXPECT_TRUE(frame->CBMissing->text().isEmpty());
    EXPECT_EQ(frame->LBMissing->Caption(), MessageText(5070));
    EXPECT_FALSE(frame->IMFolder->pixmap().isNull());

    const QString missing = Folder.path() + u"/missing/"_s;
    TypeInto(frame->EDFolder, missing);
    // The path is stored although no such folder exists; it keeps the options from logging, not
    // from being edited.
    EXPECT_EQ(Options->LogFolder(), missing);
    Click(frame->CBWarnings);
    EXPECT_TRUE(Options->LogWarnings());
    EXPECT_TRUE(TakeCodes().isEmpty()) << "the folder does not exist";

    // The warnings are already on, so an existing folder is all that was lacking and the options
    // can log from here.
    TypeInto(frame->EDFolder, Folder.path());
    EXPECT_EQ(Options->LogFolder(), Folder.path());
    Codes codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    // Typing may post more than one code, so just the last is compared, after making sure that
    // there is one.
    EXPECT_EQ(codes.constLast(), 203);

    struct Row {
        QAbstractButton* Box;
        bool (TKClass_RegressionLogOptions::*Get)() const;
    };
    const Row rows[] = {{frame->CBMissing, &TKClass_RegressionLogOptions::LogMissingInfluencingParam},
                        {frame->CBMerged, &TKClass_RegressionLogOptions::LogMergedInfluencingParams},
                        {frame->CBInputValues, &TKClass_RegressionLogOptions::LogUsedInputValues}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Box->objectName().toStdString());
        // The warnings stay on through this loop, so the options can log after each click and each
        // posts one 203.
        Click(row.Box);
        EXPECT_TRUE((Options->*row.Get)());
        EXPECT_EQ(TakeCodes(), Codes{203});
    }
    // All switches off: nothing to log, nothing to recalculate.
    for (QAbstractButton* box : {frame->CBMissing, frame->CBMerged, frame->CBInputValues, frame->CBWarnings})
        Click(box);
    EXPECT_FALSE(Options->CanLog());
    codes = TakeCodes();
    // Four clicks, three codes: the warnings box is last in the list, so after the first three the
    // options can still log, and the fourth ends that.
    EXPECT_EQ(codes, (Codes{203, 203, 203})) << "the last switch leaves nothing to log";

    // A click on a long label writes its box's state again.
    Click(frame->CBMerged);
    TakeCodes();
    QTest::mouseClick(frame->LBMerged, Qt::LeftButton);
    // The click on the label does not toggle the box. It stays checked, and the same state is
    // written and reported once more.
    EXPECT_TRUE(frame->CBMerged->isChecked());
    EXPECT_TRUE(Options->LogMergedInfluencingParams());
    EXPECT_EQ(TakeCodes(), Codes{203});
    // This box is off, so its label writes false again. A code still follows, because the merged
    // switch keeps the options able to log.
    QTest::mouseClick(frame->LBMissing, Qt::LeftButton);
    EXPECT_FALSE(Options->LogMissingInfluencingParam());
    EXPECT_EQ(TakeCodes(), Codes{203});
}

TEST_F(RegressionLogFramesTest, FolderChosenInTheFolderDialog)
{
    // The folder must exist beforehand, as the dialog is to enter it by name.
    QDir(Folder.path()).mkpath(u"logs"_s);
    // With a switch on and an existing folder the options can log, so the change made through the
    // second dialog has to recalculate.
    Options->SetLogWarnings(true);
    Options->SetLogFolder(Folder.path());
    auto* frame = Open<TKFRM_RegressionLogOptions>(Options);
    TModalDialogDriver driver;
    QString start;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        // Remembered inside the handler, while the dialog still exists, and compared after the
        // click has returned.
        start = files->directory().absolutePath();
        files->reject();
    });
    QTest::mouseClick(frame->EDFolder->Button(), Qt::LeftButton);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, u"Target directory:"_s);
    EXPECT_EQ(start, QDir(Folder.path()).absolutePath()) << "the dialog starts at the folder typed";
    EXPECT_EQ(Options->LogFolder(), Folder.path());
    // Rejecting the dialog must neither write the folder again nor post a code.
    EXPECT_TRUE(TakeCodes().isEmpty());

    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        // Field and button box are found by the object names Qt gives them in its own file dialog.
        auto* edit = files->findChild<QLineEdit*>(u"fileNameEdit"_s);
        ASSERT_NE(edit, nullptr);
        // A relative name, which the dialog resolves against the folder it was opened in.
        edit->setText(u"logs"_s);
        QPushButton* open = files->findChild<QDialogButtonBox*>(u"buttonBox"_s)->button(QDialogButtonBox::Open);
        ASSERT_NE(open, nullptr);
        QTest::mouseClick(open, Qt::LeftButton);
    });
    QTest::mouseClick(frame->EDFolder->Button(), Qt::LeftButton);
    ASSERT_EQ(driver.Records().size(), 2);
    // The chosen folder is shown and stored as an absolute path with a slash at the end, unlike
    // the path set at the start of the test.
    const QString chosen = QDir(Folder.path()).absoluteFilePath(u"logs"_s) + u'/';
    EXPECT_EQ(frame->EDFolder->Text(), chosen);
    EXPECT_EQ(Options->LogFolder(), chosen);
    const Codes codes = TakeCodes();
    // As with typing, only the last code is fixed; the check for an empty list protects the access
    // to it.
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes.constLast(), 203);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

} // namespace
} // namespace RegressionFrames_test
