/*
 * Drives the property frames for the points, areas, texts and symbols of a chart design by typing
 * and clicking, then compares the edited object, the displayed values and the tree captions. Each
 * chart gets fixed linear axis ranges, so a relative position of 0 to 1 and its axis value can be
 * converted by hand in both directions. The tests also vary the chart kind, because axis values
 * and absolute coordinates are offered only where the chart has axes to convert with. After most
 * edits they check which notification number was raised, or that none was.
 */
#include "core/messages/MessageText.h"
#include "graphics/charts/TK_KDChartAxis.h"
#include "graphics/charts/TK_KDChartXY.h"
#include "graphics/charts/TK_UserText.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/element/TK_DrawKDChart.h"
#include "graphics/charts/frames/FRM_PolyPointR01.h"
#include "graphics/charts/frames/FRM_UserPolyline.h"
#include "graphics/charts/frames/FRM_UserSymbol.h"
#include "graphics/charts/frames/FRM_UserText.h"
#include "graphics/charts/model/TK_KDChart.h"
#include "graphics/charts/model/TK_KDChartDesign.h"
#include "graphics/charts/model/TK_KDChartGrain.h"
#include "graphics/charts/model/TK_KDChartParams.h"
#include "graphics/charts/timelines/TK_KDTimeLineChart.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_UserPolyLine.h"
#include "tests/graphics/charts/frames/ChartEditorFrames_fixture.h"
#include "tests/graphics/window/frames/FrameRegistration_fixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace ChartDesignFrames_test {
namespace {

using namespace Qt::StringLiterals;

void UserRange(TKClass_ValueAxisParams* Axis, double From, double To)
{
    // A fatal assertion returns only from the function it stands in, which must return void. After
    // a null axis MakeChart therefore carries on with its remaining axes.
    ASSERT_NE(Axis, nullptr);
    Axis->SetUserRange(true);
    Axis->SetUserVon(From);
    Axis->SetUserBis(To);
}

// A chart element whose XY chart runs from 0 to 200 in x and 10 to 20 in y, whose grain-size
// chart from 0 to 100 on both axes, and whose time line from 0 to 50 on its left axis.
// Its parameters are the root of the property tree.
class ChartDesignFramesTest : public ChartEditorFramesFixture {
protected:
    // Every kind of chart inside the element gets its range whatever Type is, so a test can switch
    // the type and still rely on the same numbers.
    TKClass_DrawKDChart* MakeChart(TCTO_DiagrammTyp Type)
    {
        auto* chart = Make<TKClass_DrawKDChart>();
        TKClass_KDChart* kinds = chart->KDChart();
        kinds->SetChartType(Type);
        UserRange(kinds->XYChart()->XAxis()->AxisParams(), 0, 200);
        UserRange(kinds->XYChart()->YAxis()->AxisParams(), 10, 20);
        for (TKClass_KDChartAxis* axis : {kinds->GrainChart()->XAxis(), kinds->GrainChart()->YAxis()}) {
            // The expected values assume linear conversion, for example 0.25 on 0 to 100 gives 25,
            // which a logarithmic scale would not.
            axis->AxisParams()->SetLogScale(false);
            UserRange(axis->AxisParams(), 0, 100);
        }
        UserRange(kinds->TimeLineChart()->LeftYAxis()->AxisParams(), 0, 50);
        return chart;
    }
    static TKClass_KDChartDesign* Design(TKClass_DrawKDChart* chart) { return chart->KDChartParams()->ChartDesign(); }
    // An area with the points (relative to the diagram area).
    static TKClass_UserPolyLine* AddArea(TKClass_DrawKDChart* chart, std::initializer_list<std::pair<double, double>> points)
    {
        // The coordinates go in unchanged and the absolute flag is not touched here. An empty list
        // gives an area without points, which is enough for tests of the area's own edits.
        TKClass_UserPolyLine* poly = Design(chart)->UserPolyLines()->AddPolyLine();
        for (const auto& [x, y] : points)
            poly->PolyPoints()->AddPoint(0, 0, x, y, false);
        return poly;
    }
};

TEST_F(ChartDesignFramesTest, FramesAreRegistered)
{
    // Pairs the class name of each edited object with the frame class that the other tests open
    // for it.
    FrameRegistrationFixture::ExpectFramesRegistered(
        {
            {"TKClass_PolyPoint", FrameClassOf<TKFRM_PolyPointR01>()},
            {"TKClass_UserPolyLine", FrameClassOf<TKFRM_UserPolyline>()},
            {"TKClass_UserText", FrameClassOf<TKFRM_UserText>()},
            {"TKClass_UserSymbol", FrameClassOf<TKFRM_UserSymbol>()},
        },
        {});
}

// ---- Points of an area

TEST_F(ChartDesignFramesTest, PointAxisEditsByChartKind)
{
    // X and Y tell whether the axis edit is enabled, and a disabled edit has to be empty. For the
    // point (0.25, 0.5), XY gives 0.25 * 200 = 50 and 10 + 0.5 * (20 - 10) = 15, while the time
    // line converts y only, 0.5 * 50 = 25.
    const struct {
        const char* Name;
        TCTO_DiagrammTyp Type;
        bool X;
        bool Y;
        const char* ShownX;
        const char* ShownY;
    } rows[] = {
        {"XY", kdtXY, true, true, "50.0000", "15.0000"},
        {"grain size", kdtGrain, true, true, "25.0000", "50.0000"},
        {"time line", kdtTimeLine, false, true, "", "25.0000"},
        {"circle", kdtCircle, false, false, "", ""},
        {"Schoeller", kdtSchoeller, false, false, "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKClass_DrawKDChart* chart = MakeChart(row.Type);
        TKClass_PolyPoint* point = AddArea(chart, {{0.25, 0.5}})->PolyPoints()->PointAt(0);
        auto* frame = Open<TKFRM_PolyPointR01>(point);
        EXPECT_EQ(frame->REXR->isEnabled(), row.X);
        EXPECT_EQ(frame->REYR->isEnabled(), row.Y);
        EXPECT_EQ(frame->REXR->text(), QString::fromLatin1(row.ShownX));
        EXPECT_EQ(frame->REYR->text(), QString::fromLatin1(row.ShownY));
        // The relative edit is filled for every chart kind, with six decimals where the axis edits
        // have four.
        EXPECT_EQ(frame->REX->text(), u"0.250000"_s);
        ExpectNone();
    }
    // A point in no chart has no axis values.
    auto* loose = Make<TKClass_PolyPoints>()->AddPoint(0, 0, 0.1, 0.2, false);
    // The point list is created on its own here, so there is no chart from which a range could be
    // taken.
    auto* frame = Open<TKFRM_PolyPointR01>(loose);
    EXPECT_FALSE(frame->REXR->isEnabled());
    EXPECT_FALSE(frame->REYR->isEnabled());
}

TEST_F(ChartDesignFramesTest, PointEditsWriteRelativeValuesAndFollowEachOther)
{
    TKClass_DrawKDChart* chart = MakeChart(kdtXY);
    TKClass_UserPolyLine* poly = AddArea(chart, {{0.25, 0.5}});
    TKClass_PolyPoint* point = poly->PolyPoints()->PointAt(0);
    auto* frame = SelectFrame<TKFRM_PolyPointR01>(point, chart->KDChartParams());
    ASSERT_NE(frame, nullptr);

    // The middle of the x axis: 0.5 * 200 = 100 has to appear in the axis edit without being typed
    // there.
    TypeInto(frame->REX, u"0.5"_s);
    EXPECT_DOUBLE_EQ(point->RX(), 0.5);
    EXPECT_DOUBLE_EQ(frame->REXR->Value(), 100) << "the axis edit follows";
    EXPECT_TRUE(ChildCaptions(poly->PolyPoints()).contains(point->UserClassName())) << "the caption follows";
    ExpectOnly(201);

    // The way back subtracts the start of the range first: (12 - 10) / (20 - 10) = 0.2. The y axis
    // starts at 10 so that a conversion that forgets the offset shows up.
    TypeInto(frame->REYR, u"12"_s);
    EXPECT_DOUBLE_EQ(point->RY(), 0.2) << "an axis value is stored relative";
    EXPECT_EQ(frame->REY->text(), u"0.200000"_s);
    EXPECT_TRUE(ChildCaptions(poly->PolyPoints()).contains(point->UserClassName()));
    ExpectOnly(201);

    // In a time line only the y axis converts.
    TKClass_DrawKDChart* timeLine = MakeChart(kdtTimeLine);
    TKClass_PolyPoint* timePoint = AddArea(timeLine, {{0.1, 0.1}})->PolyPoints()->PointAt(0);
    frame = Open<TKFRM_PolyPointR01>(timePoint);
    // 25 / 50 = 0.5 on the left axis, the one whose range MakeChart sets for time lines.
    TypeInto(frame->REYR, u"25"_s);
    EXPECT_DOUBLE_EQ(timePoint->RY(), 0.5);
    TypeInto(frame->REX, u"0.3"_s);
    EXPECT_DOUBLE_EQ(timePoint->RX(), 0.3);
    EXPECT_EQ(frame->REXR->text(), QString()) << "the disabled x edit stays unfilled";
    ExpectOnly(201);
}

// ---- Areas

TEST_F(ChartDesignFramesTest, AbsoluteAreaPointsAreConvertedByTheChart)
{
    TKClass_DrawKDChart* chart = MakeChart(kdtXY);
    TKClass_UserPolyLine* poly = AddArea(chart, {{0.25, 0.5}, {1, 0}});
    auto* frame = SelectFrame<TKFRM_UserPolyline>(poly, chart->KDChartParams());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->CBAbs->isEnabled());
    EXPECT_FALSE(frame->CBAbs->isChecked());
    // The points node is opened before the click, so that the caption check afterwards covers
    // point nodes that were already expanded when the coordinates changed.
    Tree->SearchNodeByData(poly->PolyPoints(), false)->setExpanded(true);
    ProcessEvents();
    ExpectNone();

    // Checking the box rewrites the stored points as well as the flag: 0.25 * 200 = 50, 10 + 0.5 *
    // 10 = 15, and the second point's x becomes 1 * 200 = 200.
    Click(frame->CBAbs);
    EXPECT_TRUE(poly->AbsoluteCoords());
    EXPECT_DOUBLE_EQ(poly->PolyPoints()->PointAt(0)->RX(), 50);
    EXPECT_DOUBLE_EQ(poly->PolyPoints()->PointAt(0)->RY(), 15);
    EXPECT_DOUBLE_EQ(poly->PolyPoints()->PointAt(1)->RX(), 200);
    EXPECT_TRUE(ChildCaptions(poly->PolyPoints()).contains(poly->PolyPoints()->PointAt(0)->UserClassName()))
        << "the point nodes are rebuilt";
    ExpectOnly(201);

    // Unchecking reverses the conversion, 50 / 200 = 0.25 and (15 - 10) / 10 = 0.5, so a round
    // trip has to restore the original points.
    Click(frame->CBAbs);
    EXPECT_FALSE(poly->AbsoluteCoords());
    EXPECT_DOUBLE_EQ(poly->PolyPoints()->PointAt(0)->RX(), 0.25);
    EXPECT_DOUBLE_EQ(poly->PolyPoints()->PointAt(0)->RY(), 0.5);
    ExpectOnly(201);
}

TEST_F(ChartDesignFramesTest, AreaNameClipFormulaAndDecimals)
{
    TKClass_DrawKDChart* chart = MakeChart(kdtXY);
    TKClass_UserPolyLine* poly = AddArea(chart, {});
    auto* frame = SelectFrame<TKFRM_UserPolyline>(poly, chart->KDChartParams());
    ASSERT_NE(frame, nullptr);
    // Trailing blanks are dropped before the name is stored. Renaming an area is expected to raise
    // 208, unlike the other edits here and unlike renaming a text, which raise 201.
    TypeInto(frame->EDName, u"Zone A  "_s);
    EXPECT_EQ(poly->Name(), u"Zone A"_s);
    EXPECT_TRUE(ChildCaptions(Design(chart)->UserPolyLines()).contains(u"Zone A"_s));
    ExpectOnly(208);
    Click(frame->CBClip);
    // Compared with the box instead of a fixed value, so the test does not depend on the initial
    // clip setting.
    EXPECT_EQ(poly->ClipPoly(), frame->CBClip->isChecked());
    ExpectOnly(201);
    // The formula loses its trailing blank like the name does. The single check after the decimals
    // covers both edits: neither may raise a notification.
    TypeInto(frame->EDFormula, u"$X$*2 "_s);
    EXPECT_EQ(poly->Formula(), u"$X$*2"_s);
    TypeInto(frame->EdKomma, u"4"_s);
    EXPECT_EQ(poly->Decimals(), 4);
    ExpectNone();

    // A time line has no design x axis: no absolute coordinates.
    TKClass_DrawKDChart* timeLine = MakeChart(kdtTimeLine);
    TKClass_UserPolyLine* timeArea = AddArea(timeLine, {{0.1, 0.2}});
    // The flag is set on purpose: the box must still appear unchecked, so its state depends on the
    // chart kind and not on the flag alone.
    timeArea->SetAbsoluteCoords(true);
    frame = Open<TKFRM_UserPolyline>(timeArea);
    EXPECT_FALSE(frame->CBAbs->isEnabled());
    EXPECT_FALSE(frame->CBAbs->isChecked());
}

// ---- Texts and symbols

TEST_F(ChartDesignFramesTest, UserTextPositionTextAndAbsoluteCoordinates)
{
    TKClass_DrawKDChart* chart = MakeChart(kdtXY);
    TKClass_UserTexts* texts = Design(chart)->UserTexts();
    TKClass_UserText* text = texts->AddText();
    text->SetRXPos(0.25);
    text->SetRYPos(0.5);
    auto* frame = SelectFrame<TKFRM_UserText>(text, chart->KDChartParams());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->CBAbs->isEnabled());
    // Relative positions step by 0.01 and axis values by 1, so the increment has to change
    // together with the check box.
    EXPECT_DOUBLE_EQ(frame->REX->Increment(), 0.01);
    ExpectNone();

    TypeInto(frame->EDName, u"Title "_s);
    EXPECT_EQ(text->Name(), u"Title"_s);
    EXPECT_TRUE(ChildCaptions(texts).contains(u"Title"_s));
    ExpectOnly(201);
    TypeInto(frame->REX, u"0.3"_s);
    EXPECT_DOUBLE_EQ(text->RXPos(), 0.3);
    ExpectOnly(201);
    // The text already has 0.5 as its y position, and typing the same value is still expected to
    // raise 201.
    TypeInto(frame->REY, u"0.5"_s);
    EXPECT_DOUBLE_EQ(text->RYPos(), 0.5);
    ExpectOnly(201);

    // The old content is selected and deleted first, so that the stored text consists of the typed
    // lines alone.
    frame->TextMemo->setFocus();
    frame->TextMemo->selectAll();
    QTest::keyClick(frame->TextMemo, Qt::Key_Delete);
    QTest::keyClicks(frame->TextMemo, u"Line 1"_s);
    QTest::keyClick(frame->TextMemo, Qt::Key_Return);
    QTest::keyClicks(frame->TextMemo, u"Line 2"_s);
    // The lines are joined by a single carriage return, without a line feed.
    EXPECT_EQ(text->Text(), u"Line 1\rLine 2"_s);
    ExpectOnly(201);

    // Uses the x typed above: 0.3 * 200 = 60, and y gives 10 + 0.5 * 10 = 15. The frame has to
    // reload its edits, since the stored numbers changed underneath them.
    Click(frame->CBAbs);
    EXPECT_TRUE(text->AbsoluteCoords());
    EXPECT_DOUBLE_EQ(text->RXPos(), 60);
    EXPECT_DOUBLE_EQ(text->RYPos(), 15);
    EXPECT_DOUBLE_EQ(frame->REX->Value(), 60) << "shown again";
    EXPECT_DOUBLE_EQ(frame->REX->Increment(), 1);
    ExpectOnly(201);
    Click(frame->CBAbs);
    EXPECT_DOUBLE_EQ(text->RXPos(), 0.3);
    EXPECT_DOUBLE_EQ(text->RYPos(), 0.5);
    EXPECT_DOUBLE_EQ(frame->REY->Value(), 0.5);
    EXPECT_DOUBLE_EQ(frame->REX->Increment(), 0.01);
    ExpectOnly(201);
    Click(frame->CBClip);
    EXPECT_EQ(text->ClipText(), frame->CBClip->isChecked());
    ExpectOnly(201);
}

TEST_F(ChartDesignFramesTest, LegendTextNamesDisableTheMemo)
{
    TKClass_DrawKDChart* chart = MakeChart(kdtTimeLine);
    TKClass_UserText* text = Design(chart)->UserTexts()->AddText();
    auto* frame = Open<TKFRM_UserText>(text);
    EXPECT_FALSE(frame->CBAbs->isEnabled()) << "a time line has no design x axis";
    // The memo is locked when the name contains "%LEG:" at any position and in any letter case.
    // The colon is required, so "%LEG" leaves it enabled. Being last, that row also shows that the
    // same frame unlocks the memo again.
    const struct {
        const char* Name;
        bool Memo;
    } rows[] = {{"Legend", true}, {"%LEG:1", false}, {"x %leg:2", false}, {"%LEG", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TypeInto(frame->EDName, QString::fromLatin1(row.Name));
        EXPECT_EQ(frame->TextMemo->isEnabled(), row.Memo);
    }
    // The last row left the memo enabled, so finding it disabled proves that SetupEdits applies
    // the rule to a name that was not typed into the frame.
    text->SetName(u"%Leg:3"_s);
    frame->SetupEdits();
    EXPECT_FALSE(frame->TextMemo->isEnabled());
}

TEST_F(ChartDesignFramesTest, UserSymbolAbsoluteCoordinatesByChartKind)
{
    TKClass_DrawKDChart* chart = MakeChart(kdtGrain);
    TKClass_UserSymbol* symbol = Design(chart)->UserSymbols()->AddSymbol();
    // Both grain-size axes run from 0 to 100, so 0.25 and 0.75 become 25 and 75.
    symbol->SetRXPos(0.25);
    symbol->SetRYPos(0.75);
    auto* frame = Open<TKFRM_UserSymbol>(symbol);
    ASSERT_TRUE(frame->CBAbs->isEnabled());
    Click(frame->CBAbs);
    EXPECT_TRUE(symbol->AbsoluteCoords());
    EXPECT_DOUBLE_EQ(symbol->RXPos(), 25);
    EXPECT_DOUBLE_EQ(symbol->RYPos(), 75);
    EXPECT_DOUBLE_EQ(frame->REY->Value(), 75);
    EXPECT_DOUBLE_EQ(frame->REY->Increment(), 1);
    ExpectOnly(201);

    // Reopened, an absolute symbol shows its axis values with the step of axis values.
    frame = Open<TKFRM_UserSymbol>(symbol);
    EXPECT_TRUE(frame->CBAbs->isChecked());
    EXPECT_DOUBLE_EQ(frame->REX->Increment(), 1);
    // Converting back also works from the reopened frame: 25 / 100 = 0.25.
    Click(frame->CBAbs);
    EXPECT_DOUBLE_EQ(symbol->RXPos(), 0.25);
    ExpectOnly(201);

    // Neither kind can convert both coordinates, as the time line lacks a design x axis and the
    // circle fills no axis edit for points. The box stays disabled and unchecked even though the
    // symbol is flagged absolute.
    for (const TCTO_DiagrammTyp type : {kdtCircle, kdtTimeLine}) {
        SCOPED_TRACE(int(type));
        TKClass_UserSymbol* other = Design(MakeChart(type))->UserSymbols()->AddSymbol();
        other->SetAbsoluteCoords(true);
        frame = Open<TKFRM_UserSymbol>(other);
        EXPECT_FALSE(frame->CBAbs->isEnabled());
        EXPECT_FALSE(frame->CBAbs->isChecked());
    }
}

} // namespace
} // namespace ChartDesignFrames_test
