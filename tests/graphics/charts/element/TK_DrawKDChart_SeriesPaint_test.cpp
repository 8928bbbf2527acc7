// The painting stage of time-line series, recorded into DXF export groups: curves, bars, stacks
// and stack trends, calculated and fixed lines, bands and regression texts.
#include "graphics/charts/element/TK_DrawKDChart_Axes.h"
#include "graphics/charts/element/TK_DrawKDChart_Series.h"

#include "graphics/charts/TK_KDChartPointLabel.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/regression/TK_KDTimeLineRegression.h"
#include "graphics/charts/regression/TK_RegressionTextResults.h"
#include "graphics/charts/regression/TK_RegressionVisualResults.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSpecial.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/primitives/TK_Axis.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"
#include "tests/graphics/charts/element/KDChartDrawing_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <tuple>

using namespace Qt::StringLiterals;
using namespace KDChartDrawing_fixture;

namespace TK_DrawKDChart_SeriesPaint_test {
namespace {

// Each test fills a series with points or statistics, runs one of the free paint functions and
// compares the text form of the items recorded in an export group with page coordinates worked out
// by hand. The fixture supplies what these functions share: a painter bound to a graphic document
// and an export group, the two coordinate systems and an empty series. A test that paints again
// for a separate result first points the painter at a fresh group, because recorded items
// accumulate in the current one. Expected lists are ordered, so they fix the painting sequence as
// well as the shapes.
class TimeLinePaintTest : public GraphicsChartsFixture {
protected:
    // The group and the document must exist before the painter, whose constructor takes raw
    // pointers to both.
    void SetUp() override
    {
        GraphicsChartsFixture::SetUp();
        Group = NewExportGroup();
        // Texts are drawn only inside a graphic document.
        Document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        Painter = std::make_unique<TKDChartPainter>(Document.get(), 3, nullptr, nullptr, Group.get(), Options, Chart,
                                                    Page);
        Serie = TK_Kolvex::CreateRoot<TKClass_KDTimeLineSerie>();
    }
    // The painter goes first because it was built on raw pointers to the document and the group,
    // and the base fixture is torn down only after the objects created on top of it are gone.
    void TearDown() override
    {
        Painter.reset();
        Serie.reset();
        Document.reset();
        Group.reset();
        GraphicsChartsFixture::TearDown();
    }
    // Points of the series: x, y and the point state.
    void AddPoints(const std::vector<std::array<double, 3>>& Points)
    {
        // Records are appended, so a test that wants a different set of points has to clear the
        // pictures first. Values are stored as text with six decimals in columns 0 and 1, the
        // state as an integer in column 4. Column 2 stays unset here; the label test later puts
        // its texts there.
        for (const auto& [x, y, state] : Points) {
            TKClass_Record* record = Serie->Pictures()->AppendRecord();
            record->SetValue(0, QString::number(x, 'f', 6));
            record->SetValue(1, QString::number(y, 'f', 6));
            record->SetValue(4, QString::number(qint32(state)));
        }
    }

    TKL_DrawOptions Options;
    TWO_System Page = PageWorld();
    // Chart values from 0 to 1 cover the plot area, so page x = 100 + 1000 * x and page y = 600 -
    // 500 * y. Page y shrinks as the value grows, which is why the upper edge is 100 and the axis
    // lies at 600. All expected coordinates below follow from these two formulas.
    TWO_System Chart = UnitChartWorld();
    TKOwned<TKClass_GrfExpGroup> Group;
    TKOwned<TKClass_Graphic> Document;
    std::unique_ptr<TKDChartPainter> Painter;
    TKOwned<TKClass_KDTimeLineSerie> Serie;
};

// The plot area runs from (100, 600) to (1100, 100) on the page: chart x 0.25 is page x 350,
// chart y 0.5 page y 350.

TEST_F(TimeLinePaintTest, BarsAreFilledAndOutlinedWithoutTheirBottom)
{
    Serie->Graphic()->BarSignOutLine()->SetSolidSingleColor(0x0000FF);
    // The width is in page units and centred on the point: x 0.5 is page 600, so the bar runs from
    // 580 to 620.
    Serie->Graphic()->SetBarWide(40);
    // One point for each case: inside the plot area, above its top, right of its edge and below
    // the axis. The last two leave no trace in the expected list.
    AddPoints({{0.5, 0.5, 0}, {0.25, 1.5, 0}, {1.2, 0.5, 0}, {0.75, -0.1, 0}});
    PaintKDTimeLineBars(*Painter, *Serie);
    EXPECT_EQ(ExportedItems(*Group), (QStringList{
                                         u"hatch #0000ff 580,600 580,350 620,350 620,600"_s,
                                         u"open 580,600 580,350 620,350 620,600"_s,
                                         // Above the axis maximum: filled to the top, only the sides.
                                         u"hatch #0000ff 330,600 330,100 370,100 370,600"_s,
                                         u"open 330,600 330,100"_s,
                                         u"open 370,600 370,100"_s,
                                     }));

    // Without a visible outline only the fill; with BarBreakOnly and BreakCurve only at the end
    // of a curve.
    Serie->Graphic()->BarSignOutLine()->OutLine()->SetStyle(0);
    // Both switches are set together, and of the four points only record 1 gets state 1. The bar
    // at 600, drawn in the first pass, therefore disappears, while the one at 350 keeps its fill
    // and loses its two side lines to outline style 0.
    Serie->Graphic()->SetBarBreakOnly(true);
    Serie->Graphic()->SetBreakCurve(true);
    Serie->Pictures()->GetRecord(1)->SetValue(4, u"1"_s);
    TKOwned<TKClass_GrfExpGroup> breaks = NewExportGroup();
    Painter->SetExportGroup(breaks.get());
    PaintKDTimeLineBars(*Painter, *Serie);
    EXPECT_EQ(ExportedItems(*breaks), QStringList{u"hatch #0000ff 330,600 330,100 370,100 370,600"_s});
}

TEST_F(TimeLinePaintTest, CurveIsClippedToThePlotAreaAndEndsAtACurveBreak)
{
    // From left of the axis to the point ending its curve; the next curve leaves the top and the
    // right edge.
    AddPoints({{-0.5, 0.2, 0}, {0.5, 0.8, kdtlps_CurveEnd}, {0.75, 1.2, 0}, {1.5, 0.4, 0}});
    TKClass_SignOutLine* sign = Serie->Graphic()->CurveSignOutLine();
    // The first segment meets x 0 halfway, at y 0.5, hence 100,350. The second falls by 0.8 over
    // 0.75 in x: it comes down through y 1 at x 0.9375, page 1037.5, and reaches x 1 at y 0.933,
    // page 133. Nothing joins 0.5 to 0.75, since the point at 0.5 ends its curve.
    PaintKDChartCurve(*Painter, *Serie->Pictures(), *sign, false, false, false);
    EXPECT_EQ(ExportedItems(*Group), (QStringList{u"open 100,350 600,200"_s, u"open 1038,100 1100,133"_s}));

    // Filled down to the bottom of the plot area, mirrored in time.
    sign->SetSolidSingleColor(0xFF);
    TKOwned<TKClass_GrfExpGroup> mirrored = NewExportGroup();
    Painter->SetExportGroup(mirrored.get());
    // Mirroring replaces x by 1 - x, so the start of the first curve moves from page 100 to 1100.
    // The fill and the line are clipped differently: where the second curve runs above the top,
    // the fill follows the upper edge from 350 to 162, but the line starts only at 162, where the
    // curve enters the plot area.
    PaintKDChartCurve(*Painter, *Serie->Pictures(), *sign, false, false, true);
    EXPECT_EQ(ExportedItems(*mirrored), (QStringList{
                                            u"hatch #0000ff 1100,600 1100,350 600,200 600,600"_s,
                                            u"open 1100,350 600,200"_s,
                                            u"hatch #0000ff 350,600 350,100 162,100 100,133 100,600"_s,
                                            u"open 162,100 100,133"_s,
                                        }));

    // One point is no curve.
    Serie->ClearPictures();
    AddPoints({{0.5, 0.5, 0}});
    TKOwned<TKClass_GrfExpGroup> single = NewExportGroup();
    Painter->SetExportGroup(single.get());
    PaintKDChartCurve(*Painter, *Serie->Pictures(), *sign, false, false, false);
    EXPECT_TRUE(ExportedItems(*single).isEmpty());
}

TEST_F(TimeLinePaintTest, StackSegmentsTakeTheColourOfTheirSource)
{
    // Three sources; the aggregated points of two time steps, cumulative and normalised, the
    // second step all zeros.
    std::vector<TKOwned<TKClass_KDTimeLineSerie>> sources;
    // The list holds plain pointers while the vector owns the series, so the vector has to outlive
    // each paint call that uses the list. The position in the list decides which segment of a time
    // step takes a source's colour.
    QList<const TKClass_KDTimeLineSerie*> list;
    for (const qint32 colour : {0x0000FF, 0x00FF00, 0xFF0000}) {
        sources.push_back(TK_Kolvex::CreateRoot<TKClass_KDTimeLineSerie>());
        sources.back()->Graphic()->StackSignOutLine()->SetSolidSingleColor(colour);
        list.append(sources.back().get());
    }
    // Only the middle source loses its outline, so its green segment is expected as a fill without
    // an open line.
    sources[1]->Graphic()->StackSignOutLine()->OutLine()->SetStyle(0);
    Serie->StackGraphic()->SetStackWide(40);
    // Each time step needs one point per source, in the order of the list. The values are running
    // totals, so a segment reaches from the previous total to its own: the second one from 0.2 to
    // 0.5, page 500 to 350. With totals of zero there is nothing to fill, and a frame of full
    // height marks the step at 830 to 870 instead.
    AddPoints({{0.5, 0.2, 0}, {0.5, 0.5, 0}, {0.5, 1.0, 0}, {0.75, 0, 0}, {0.75, 0, 0}, {0.75, 0, 0}});
    PaintKDTimeLineStack(*Painter, *Serie, list, false);
    EXPECT_EQ(ExportedItems(*Group), (QStringList{
                                         u"hatch #0000ff 580,600 580,500 620,500 620,600"_s,
                                         u"open 580,600 580,500 620,500 620,600"_s,
                                         u"hatch #00ff00 580,500 580,350 620,350 620,500"_s,
                                         u"hatch #ff0000 580,350 580,100 620,100 620,350"_s,
                                         u"open 580,350 580,100 620,100 620,350"_s,
                                         // The empty frame of the zeros.
                                         u"open 830,600 830,100"_s,
                                         u"open 870,600 870,100"_s,
                                         u"open 830,100 870,100"_s,
                                     }));

    // The trend joins the first step to a second one, filled only.
    Serie->ClearPictures();
    AddPoints({{0.5, 0.2, 0}, {0.5, 0.5, 0}, {0.5, 1.0, 0}, {0.75, 0.1, 0}, {0.75, 0.3, 0}, {0.75, 0.6, 0}});
    TKOwned<TKClass_GrfExpGroup> trend = NewExportGroup();
    Painter->SetExportGroup(trend.get());
    // With the last argument true, each source becomes one area between the two time steps instead
    // of a bar per step. The corners sit on the points themselves, 600 and 850, so the stack width
    // of 40 plays no part. The second area lies between totals 0.2 and 0.5 on the left and 0.1 and
    // 0.3 on the right. Outlines are left out even for the sources that have a visible one.
    PaintKDTimeLineStack(*Painter, *Serie, list, true);
    EXPECT_EQ(ExportedItems(*trend), (QStringList{
                                         u"hatch #0000ff 600,600 850,600 850,550 600,500"_s,
                                         u"hatch #00ff00 600,500 850,550 850,450 600,350"_s,
                                         u"hatch #ff0000 600,350 850,450 850,300 600,100"_s,
                                     }));
    // No sources, no stack.
    TKOwned<TKClass_GrfExpGroup> none = NewExportGroup();
    Painter->SetExportGroup(none.get());
    PaintKDTimeLineStack(*Painter, *Serie, {}, false);
    EXPECT_TRUE(ExportedItems(*none).isEmpty());
}

TEST_F(TimeLinePaintTest, CalculatedLinesSpanTheSeriesAndSkipWhatIsNotThere)
{
    TKClass_KDTimeLineSpecials* lines = Serie->CalculatedLines();
    // Adds a line of the given type that takes its values from the statistics of the full series.
    // The tests fill only those, so the range statistics passed to the paint function stay as they
    // were created.
    const auto add = [&](TtlsLine Type) {
        auto* line = ObjectAs<TKClass_KDTimeLineSpecial>(lines->AddClassToCollection(ClassOf<TKClass_KDTimeLineSpecial>()));
        line->SetSLineType(Type);
        line->SetCalcTimeRange(tlslo_full);
        return line;
    };
    add(tlsl_mean);
    // A macro line without a valid value is skipped; the next one has a valid value of 0.8 and is
    // drawn at page y 200.
    add(tlsl_macro)->MacroValueOK = false;
    TKClass_KDTimeLineSpecial* macro = add(tlsl_macro);
    macro->MacroValueOK = true;
    macro->NMacroValue = 0.8;
    // The maximum of 0.9 would fit into the plot area, so it is the switched-off display alone
    // that keeps this line out.
    add(tlsl_max)->SetShowLine(false);
    add(tlsl_min);   // below the axis: not drawn
    // The lines run from the smallest to the largest x of the series, cut at the plot area: 0.25
    // gives page 350, and 1.5 is cut to the right edge at 1100.
    Serie->FullStatisticResults.NSerieMinX = 0.25;
    Serie->FullStatisticResults.NSerieMaxX = 1.5;
    Serie->FullStatisticResults.NRes_Mean = 0.5;
    Serie->FullStatisticResults.NRes_Max = 0.9;
    Serie->FullStatisticResults.NRes_Min = -0.2;
    PaintKDLineSpecials(*Painter, *lines, Serie->RangeStatisticResults, Serie->FullStatisticResults, false);
    EXPECT_EQ(ExportedItems(*Group), (QStringList{u"open 350,350 1100,350"_s, u"open 350,200 1100,200"_s}));

    // A series that lies right of the shown range draws no line.
    Serie->FullStatisticResults.NSerieMinX = 1;
    TKOwned<TKClass_GrfExpGroup> outside = NewExportGroup();
    Painter->SetExportGroup(outside.get());
    PaintKDLineSpecials(*Painter, *lines, Serie->RangeStatisticResults, Serie->FullStatisticResults, false);
    EXPECT_TRUE(ExportedItems(*outside).isEmpty());
}

TEST_F(TimeLinePaintTest, FixedLineStandsAtItsValueOnItsAxis)
{
    TKOwned<TKClass_ValueAxisParams> left = TK_Kolvex::CreateRoot<TKClass_ValueAxisParams>();
    TKOwned<TKClass_ValueAxisParams> right = TK_Kolvex::CreateRoot<TKClass_ValueAxisParams>();
    for (auto* axis : {left.get(), right.get()}) {
        // User ranges fix both scales, so the expected positions do not depend on any data. The
        // axes differ only in their upper end, which makes the same value land at two heights.
        axis->SetUserRange(true);
        axis->SetUserVon(0);
        axis->SetUseAnzahlHaupt(false);
    }
    left->SetUserBis(200);
    right->SetUserBis(400);
    Serie->SetSerieType(kdtlsFixedLine);
    Serie->FixedLine()->SetFixedValue(150);
    Serie->FullStatisticResults.NSerieMinX = 0;
    Serie->FullStatisticResults.NSerieMaxX = 1;
    // Three calls record into the same group. The value 150 is 0.75 of the left range, page y 225,
    // and 0.375 of the right range, page y 412.5, recorded as 412. The third call, with the line
    // switched off, must add nothing, so two items are expected.
    PaintKDFixedLine(*Painter, *Serie, left.get(), right.get());
    Serie->FixedLine()->SetAxisType(tlca_aRight);
    PaintKDFixedLine(*Painter, *Serie, left.get(), right.get());
    Serie->FixedLine()->SetShowLine(false);
    PaintKDFixedLine(*Painter, *Serie, left.get(), right.get());
    EXPECT_EQ(ExportedItems(*Group), (QStringList{u"open 100,225 1100,225"_s, u"open 100,412 1100,412"_s}));
}

TEST_F(TimeLinePaintTest, RegressionBandsAndTexts)
{
    TKClass_RegressionVisualResults* bands = Serie->Regression()->RegressionVisualResults();
    auto* band = ObjectAs<TKClass_RegressionVisualResult>(bands->AddClassToCollection(ClassOf<TKClass_RegressionVisualResult>()));
    band->SetShowLine(true);
    band->SetLevelType(tlt_BothBand);
    // Each band has its own table with x in column 0 and y in column 1. Two points per band give
    // one straight line across the full width: the high band from page y 300 to 200, the low band
    // from 500 to 400.
    for (const auto& [table, y0, y1] : {std::tuple{band->TABLE_HighBand(), 0.6, 0.8}, std::tuple{band->TABLE_LowBand(), 0.2, 0.4}}) {
        for (const auto& [x, y] : {std::pair{0.0, y0}, std::pair{1.0, y1}}) {
            TKClass_Record* record = table->AppendRecord();
            record->SetValue(0, QString::number(x));
            record->SetValue(1, QString::number(y));
        }
    }
    PaintKDRegressionConfidence(*Painter, *bands, false);
    EXPECT_EQ(ExportedItems(*Group), (QStringList{u"open 100,300 1100,200"_s, u"open 100,500 1100,400"_s}));
    // Both tables keep their points; the level type alone selects which band is painted.
    band->SetLevelType(tlt_LowBand);
    TKOwned<TKClass_GrfExpGroup> low = NewExportGroup();
    Painter->SetExportGroup(low.get());
    PaintKDRegressionConfidence(*Painter, *bands, false);
    EXPECT_EQ(ExportedItems(*low), QStringList{u"open 100,500 1100,400"_s});

    // A text outside the plot area is drawn unless it is clipped.
    TKClass_RegressionTextResults* texts = Serie->Regression()->RegressionTextResults();
    auto* text = ObjectAs<TKClass_RegressionTextResult>(texts->AddClassToCollection(ClassOf<TKClass_RegressionTextResult>()));
    text->SetTextType(rrtt_ChiSquare);
    text->SetBufferedValue(3.5);
    // The position is relative to the plot area, so 1.2 lies beyond its right edge, at page x 100
    // + 1200 = 1300.
    text->SetRxPos(1.2);
    text->SetRyPos(0.5);
    text->SetClipText(true);
    TKOwned<TKClass_GrfExpGroup> clipped = NewExportGroup();
    Painter->SetExportGroup(clipped.get());
    PaintKDRegressionTexts(*Painter, *texts);
    EXPECT_TRUE(ExportedItems(*clipped).isEmpty());
    text->SetClipText(false);
    TKOwned<TKClass_GrfExpGroup> outside = NewExportGroup();
    Painter->SetExportGroup(outside.get());
    PaintKDRegressionTexts(*Painter, *texts);
    const QStringList drawn = ExportedItems(*outside, u"text"_s);
    // The size is asserted before the first entry is read, as an empty list has none. Only the
    // beginning of the item is compared: the label, the buffered value and the x position, leaving
    // the vertical position open.
    ASSERT_EQ(drawn.size(), 1);
    EXPECT_TRUE(drawn.first().startsWith(u"text chi² = 3.5 1300,"_s)) << drawn.first().toStdString();
}

TEST_F(TimeLinePaintTest, SymbolsAndPointLabels)
{
    const TTestSymbolLibrary library;
    // The symbol is 20 wide and 10 high, centred on its point: 600,350 gives 590 to 610 and 345 to
    // 355. The third point, at x 1.1, lies outside the plot area and gets no symbol.
    TTestSymbolLibrary::SetSymbol(*Serie->Graphic()->Symbol(), 0x0000FF, 20, 10);
    AddPoints({{0.5, 0.5, 0}, {0.25, 0.5, kdtlps_Alone}, {1.1, 0.5, kdtlps_Alone}});
    PaintKDTimeLineSymbols(*Painter, *Serie);
    EXPECT_EQ(ExportedItems(*Group, u"hatch"_s),
              (QStringList{u"hatch #0000ff 590,345 610,345 610,355 590,355"_s,
                           u"hatch #0000ff 340,345 360,345 360,355 340,355"_s}));
    // With both switches on, only points standing alone keep their symbol. That leaves the second
    // point, since the third is also alone but still outside.
    Serie->Graphic()->SetSymbolsBreakOnly(true);
    Serie->Graphic()->SetBreakCurve(true);
    TKOwned<TKClass_GrfExpGroup> alone = NewExportGroup();
    Painter->SetExportGroup(alone.get());
    PaintKDTimeLineSymbols(*Painter, *Serie);
    EXPECT_EQ(ExportedItems(*alone, u"hatch"_s), QStringList{u"hatch #0000ff 340,345 360,345 360,355 340,355"_s});

    // Labels beside the symbols, clipped to the plot area, none for an empty text.
    Serie->Pictures()->GetRecord(0)->SetValue(2, u"A1"_s);
    Serie->Pictures()->GetRecord(2)->SetValue(2, u"C3"_s);
    TKClass_KDChartPointLabel* label = Serie->Graphic()->PointLabel();
    label->TickLine()->SetTickLength(12);
    TKOwned<TKClass_GrfExpGroup> labels = NewExportGroup();
    Painter->SetExportGroup(labels.get());
    // The numbers 2, 0 and 1 match the columns holding the text, x and y. The first point is
    // labelled although the switches set above suppress its symbol. The second has no text, and
    // the third lies outside the plot area.
    PaintKDChartPointLabels(*Painter, *label, Serie->Graphic()->Symbol(), *Serie->Pictures(), 2, 0, 1, true);
    const QStringList items = ExportedItems(*labels);
    ASSERT_EQ(items.size(), 2);
    // The tick line starts 5 units outside the symbol's corner at 610,345 and runs 12 units both
    // to the right and upwards, from 615,340 to 627,328. The text then begins at the x where the
    // line ends.
    EXPECT_EQ(items.at(0), u"open 615,340 627,328"_s);
    EXPECT_TRUE(items.at(1).startsWith(u"text A1 627,"_s)) << items.at(1).toStdString();
}

} // namespace
} // namespace TK_DrawKDChart_SeriesPaint_test
