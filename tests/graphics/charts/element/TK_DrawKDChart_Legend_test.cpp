// The chart element's legend items for every chart kind, the design texts that show legend
// lines, and the refresh of the elements that depend on the chart.
#include "graphics/charts/element/TK_DrawKDChart.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexCollection.h"
#include "graphics/charts/TK_KDChartLineConnection.h"
#include "graphics/charts/TK_LegendMacros.h"
#include "graphics/charts/TK_UserText.h"
#include "graphics/charts/model/TK_KDChartDesign.h"
#include "graphics/charts/model/TK_KDChartSerie.h"
#include "graphics/charts/model/TK_KDSingleCharts.h"
#include "graphics/charts/regression/TK_KDTimeLineRegression.h"
#include "graphics/charts/regression/TK_RegressionVisualResults.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "graphics/charts/timelines/TK_KDTimeLineSpecial.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LegendItems.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "tests/graphics/charts/element/DrawKDChartFrame_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_DrawKDChart_Legend_test {

// A test element that depends on the element whose name is LinkedTo, noting its calculations.
class TKTest_DependentElement : public TKClass_TestElement {
    TK_DECLARE_CLASS(TKTest_DependentElement, TKClass_TestElement)
public:
    // Stands in for the link test of real dependents. The comparison is exact, so an element whose
    // LinkedTo is "Diagramm 2" does not answer for a chart named "Diagramm 1".
    bool IsLinkedTo(const QString& LinkName) override { return LinkName == LinkedTo; }
    void CalcDraw(TKolvexDC& CalcDC) override
    {
        // Noted before the inherited calculation runs, so the entry is there whatever the base
        // does. Calls is inherited and also receives other entries such as "Create".
        Calls << u"CalcDraw"_s;
        TKClass_TestElement::CalcDraw(CalcDC);
    }
    // Set by the test after the element has been created, because the collection creates elements
    // from their class and takes no further arguments.
    QString LinkedTo;

protected:
    TKTest_DependentElement() = default;
};
// Registered for TKTest_DependentElement in RegisterClasses() below; that has to happen before
// ClassOf can be used to create one in the frame's collection.
constexpr quint16 DependentElementClassID = 64224;

namespace {

// Lower-case digits padded on the left to six places: 0x11 gives "000011" and 0xAA gives "0000aa".
// Expected texts must therefore use small letters. A longer value is not cut.
QString Hex(qint32 Color)
{
    return QString::number(Color, 16).rightJustified(6, u'0');
}

// An item as "text: symbols", a symbol being "line <colour>", "fill <outline colour>" or
// "symbol <width>x<height>".
QString Describe(const TKClass_LegendItem& Item)
{
    QStringList symbols;
    // The list may be null. The loop condition checks it before Count(), and the item then reads
    // as its text followed by ": " and nothing more.
    const TKClass_LegendSymbols* list = Item.LegendSymbols();
    for (qsizetype i = 0; list && i < list->Count(); ++i) {
        // The class of the symbol selects the wording. A symbol of none of the three classes
        // becomes "?", so an unexpected kind shows up as a difference in the compared text instead
        // of being dropped.
        TK_Kolvex* symbol = list->CollectionItemClass(i);
        if (const auto* line = ObjectAs<TKClass_Line>(symbol))
            symbols << u"line "_s + Hex(line->Color());
        else if (const auto* fill = ObjectAs<TKClass_SignOutLine>(symbol))
            symbols << u"fill "_s + Hex(fill->OutLine()->Color());
        else if (const auto* data = ObjectAs<TKClass_DataSeqSymbol>(symbol))
            symbols << u"symbol %1x%2"_s.arg(data->XWide()).arg(data->YWide());
        else
            symbols << u"?"_s;
    }
    return Item.Text() + u": "_s + symbols.join(u", "_s);
}

class DrawKDChartLegendTest : public DrawKDChartFrameFixture {
protected:
    // The fixture's classes are registered first, then the test's own element is added to them.
    // Leaving out the base call would take away the chart classes that the tests create.
    void RegisterClasses() override
    {
        DrawKDChartFrameFixture::RegisterClasses();
        RegisterModelClass<TKTest_DependentElement>(DependentElementClassID);
    }
    // Recalculates before reading, so each call reflects the settings made since the last one. The
    // calculation also rewrites the design texts, which is why one test calls this and ignores the
    // result.
    QStringList Legend()
    {
        Element->FinalLegendCalculation();
        QStringList items;
        const TKClass_LegendItems* legend = Element->LegendItems();
        for (qsizetype i = 0; i < legend->Count(); ++i)
            items << Describe(*legend->Item(i));
        return items;
    }
    // Appends one legend line per pair, in the given order, and keeps the lines already present.
    // The order matters where a test addresses a line by its number.
    static void Macros(TKClass_LegendMacros& Macros, std::initializer_list<std::pair<const char*, const char*>> Lines)
    {
        for (const auto& [macro, text] : Lines) {
            auto* item = ObjectAs<TKClass_LegendMacro>(Macros.AddClassToCollection(ClassOf<TKClass_LegendMacro>()));
            item->SetMacro(QString::fromUtf8(macro));
            item->LegendText = QString::fromUtf8(text);
        }
    }
    // The line itself is always switched on; Shown decides just its place in the legend. With an
    // empty LegendText the item's text is formed from the series text and the kind of line, as in
    // "Pegel Minimum".
    static TKClass_KDTimeLineSpecial* AddLine(TKClass_KDTimeLineSpecials& Lines, TtlsLine Kind, qint32 Color,
                                              const char* LegendText = "", bool Shown = true)
    {
        auto* line = ObjectAs<TKClass_KDTimeLineSpecial>(Lines.AddClassToCollection(ClassOf<TKClass_KDTimeLineSpecial>()));
        line->SetSLineType(Kind);
        line->SetLegendText(QString::fromUtf8(LegendText));
        line->SetShowLine(true);
        line->SetShowInLegend(Shown);
        line->Line()->SetColor(Color);
        // Returned so that a caller can complete the line, as the macro line does with SetMacro.
        return line;
    }
    // A series of the type with points, its legend text, a curve of the colour (outlined only)
    // and symbols of 30 × 40 shown in the legend.
    TKClass_KDTimeLineSerie* TimeLineSerie(TKDTimeLineSerieType Type, const char* Text, qint32 Color, bool Points = true)
    {
        // The series is numbered by the order of these calls, and the tests refer to those
        // numbers, so inserting a series in the middle shifts the source IDs of a stack.
        TKClass_KDTimeLineSerie* serie = AddTimeLineSerie(Type);
        // The same string serves as macro and as legend text. The expected items start with it,
        // apart from placeholders that are replaced by a value.
        Macros(*serie->LegendMacros(), {{Text, Text}});
        TKClass_KDTimeLineGraphic* graphic = serie->Graphic();
        graphic->SetShowInLegend(true);
        graphic->SetDrawCurve(true);
        graphic->SetDrawBar(false);
        graphic->SetDrawSymbols(false);
        graphic->CurveSignOutLine()->OutLine()->SetColor(Color);
        graphic->StackSignOutLine()->SetSolidSingleColor(Color + 1);
        if (Points)
            SetPoints(*serie->Pictures(), {{"0.5", "0.5"}});
        return serie;
    }
};

// One chart holds eight series, each a different case, and the complete list is compared. That
// checks the order of the items as well as their presence: series by series, with calculated lines
// directly after their series.
TEST_F(DrawKDChartLegendTest, TimeLineItemsBySeriesType)
{
    MakeChart(kdtTimeLine);
    // 1: data with symbols and three shown calculated lines, one hidden.
    TKClass_KDTimeLineSerie* level = TimeLineSerie(kdtlsData, "Pegel", 0x000011);
    // With curve and symbol both drawn, series 1 yields one item with two symbols. The other data
    // series keep the symbol off and show a line alone.
    level->Graphic()->SetDrawSymbols(true);
    level->Graphic()->Symbol()->SetXWide(30);
    level->Graphic()->Symbol()->SetYWide(40);
    AddLine(*level->CalculatedLines(), tlsl_min, 0x000101);
    // The macro's name without its dollar signs ends up in the text: "Pegel" and "$GOK$" give
    // "Pegel GOK". The next line has its own legend text, which replaces the series text entirely.
    AddLine(*level->CalculatedLines(), tlsl_macro, 0x000102)->SetMacro(u"$GOK$"_s);
    AddLine(*level->CalculatedLines(), tlsl_max, 0x000103, "Grenze");
    AddLine(*level->CalculatedLines(), tlsl_mean, 0x000104, "", false);
    // 2: without points, nothing; 3 and 4: data.
    TimeLineSerie(kdtlsData, "Leer", 0x000022, false);
    TimeLineSerie(kdtlsData, "Temperatur", 0x000033);
    TKClass_KDTimeLineSerie* hidden = TimeLineSerie(kdtlsData, "Leitfaehigkeit", 0x000044);
    // Removes the item of series 4 itself but not its layer in the stack, which is still expected
    // as "Leitfaehigkeit: fill 000045".
    hidden->Graphic()->SetShowInLegend(false);
    // 5: the stack of 1, 3, 4, listed from the top.
    TKClass_KDTimeLineSerie* stack = TimeLineSerie(kdtlsAggregation, "Stapel", 0x000055);
    // Stacking has to be chosen as the statistic; series 7 is also an aggregation, but without
    // this setting it is not treated as a stack.
    stack->Aggregation()->SetStatisticType(tsm_Stack);
    // Sources are added bottom to top as 1, 3, 4, and the legend lists them as 4, 3, 1, with the
    // texts and fill colours of the source series rather than those of the stack.
    for (const quint32 id : {1u, 3u, 4u})
        stack->Aggregation()->SourceSeries()->AddID(id);
    stack->StackGraphic()->SetDrawStack(true);
    // 6: a fixed line without points, its value in the text.
    TKClass_KDTimeLineSerie* fixed = TimeLineSerie(kdtlsFixedLine, "Grenzwert $%FIXEDLINEVALUE$", 0x000066, false);
    // The value replaces the placeholder in the legend text, turning "Grenzwert $%FIXEDLINEVALUE$"
    // into "Grenzwert 5". The colour comes from the fixed line, 0x000666, not from the series
    // curve, 0x000066.
    fixed->FixedLine()->SetFixedValue(5);
    fixed->FixedLine()->SetShowLine(true);
    fixed->FixedLine()->SetShowInLegend(true);
    fixed->FixedLine()->Line()->SetColor(0x000666);
    // 7: a mean aggregation not in the legend: its calculated lines stay out too.
    TKClass_KDTimeLineSerie* mean = TimeLineSerie(kdtlsAggregation, "Mittel", 0x000077);
    mean->Graphic()->SetShowInLegend(false);
    AddLine(*mean->CalculatedLines(), tlsl_min, 0x000701);
    // 8: an invisible regression: its calculated lines and bands still count.
    TKClass_KDTimeLineSerie* regression = TimeLineSerie(kdtlsRegression, "Regression", 0x000088);
    regression->Graphic()->SetDrawCurve(false);
    AddLine(*regression->CalculatedLines(), tlsl_TrendLinear, 0x000801);
    TKClass_RegressionVisualResults* bands = regression->Regression()->RegressionVisualResults();
    auto* band = ObjectAs<TKClass_RegressionVisualResult>(bands->AddClassToCollection(ClassOf<TKClass_RegressionVisualResult>()));
    band->SetShowInLegend(true);
    band->SetShowLine(true);
    band->SetShowSymbol(false);
    // The display name becomes the item text. The second result, marks, is given none and falls
    // back to the series text, hence "Regression: symbol 12x14".
    band->SetDisplayName(u"95 %"_s);
    band->CurveLine()->SetColor(0x000802);
    auto* marks = ObjectAs<TKClass_RegressionVisualResult>(bands->AddClassToCollection(ClassOf<TKClass_RegressionVisualResult>()));
    marks->SetShowInLegend(true);
    marks->SetShowLine(false);
    marks->SetShowSymbol(true);
    marks->CurveSymbol()->SetXWide(12);
    marks->CurveSymbol()->SetYWide(14);
    auto* quiet = ObjectAs<TKClass_RegressionVisualResult>(bands->AddClassToCollection(ClassOf<TKClass_RegressionVisualResult>()));
    // Its line and symbol settings are left alone; the legend flag by itself must keep it out.
    quiet->SetShowInLegend(false);

    // Twelve items: four from series 1, one from series 3, three stack layers, the fixed line, and
    // three from the regression. Series 2 and 7 contribute none.
    EXPECT_EQ(Legend(), (QStringList{
                            u"Pegel: line 000011, symbol 30x40"_s,
                            u"Pegel Minimum: line 000101"_s,
                            u"Pegel GOK: line 000102"_s,
                            u"Grenze: line 000103"_s,
                            u"Temperatur: line 000033"_s,
                            u"Leitfaehigkeit: fill 000045"_s,
                            u"Temperatur: fill 000034"_s,
                            u"Pegel: fill 000012"_s,
                            u"Grenzwert 5: line 000666"_s,
                            u"Regression Trend linear: line 000801"_s,
                            u"95 %: line 000802"_s,
                            u"Regression: symbol 12x14"_s,
                        }));

    // Without DrawStack the stack lists nothing; a hidden fixed line neither.
    stack->StackGraphic()->SetDrawStack(false);
    // Together with the stack switched off above, this removes three layers and one fixed line,
    // leaving 12 - 4 = 8 items.
    fixed->FixedLine()->SetShowInLegend(false);
    const QStringList fewer = Legend();
    EXPECT_EQ(fewer.size(), 8);
    EXPECT_FALSE(fewer.contains(u"Pegel: fill 000012"_s));
}

// The same three series are shown under nine combinations of chart type and connection flag, so
// differences in the legend come from those two settings alone.
TEST_F(DrawKDChartLegendTest, ChartSeriesByKindWithConnectionsAndCalculatedLines)
{
    // The connection starts outside the legend for each series; the loop below changes the flag of
    // the first series per row. Series two and three must stay out for lack of points and for
    // their own flag.
    const auto serie = [&](const char* Text, qint32 Color, bool Points) {
        TKClass_KDChartSerie* s = AddSerie();
        Macros(*s->LegendMacros(), {{Text, Text}});
        s->KDChartLineConnection()->Line()->SetColor(Color);
        s->KDChartLineConnection()->SetShowInLegend(false);
        s->Symbol()->SetXWide(20);
        s->Symbol()->SetYWide(20);
        if (Points)
            SetPoints(*s->Pictures(), {{"0.1", "0.2"}});
        return s;
    };
    TKClass_KDChartSerie* first = serie("Probe A", 0x0000AA, true);
    serie("ohne Punkte", 0x0000BB, false);
    serie("nicht gezeigt", 0x0000CC, true)->SetShowInLegend(false);
    AddLine(*first->CalculatedLines(), tlsl_TrendLinear, 0x0000A1);

    struct TRow {
        TCTO_DiagrammTyp Type;
        bool ConnectionInLegend;
        QStringList Expected;
    };
    const QStringList withLine{u"Probe A: line 0000aa, symbol 20x20"_s, u"Probe A Trend linear: line 0000a1"_s};
    const QStringList symbolOnly{u"Probe A: symbol 20x20"_s, u"Probe A Trend linear: line 0000a1"_s};
    // XY follows the connection flag. Grain and Schoeller show the line although the flag is off,
    // Tri and Piper omit it although it is on, and the last three types list nothing, not even the
    // calculated line.
    const TRow rows[] = {
        {kdtXY, false, symbolOnly}, {kdtXY, true, withLine},        {kdtGrain, false, withLine},
        {kdtSchoeller, false, withLine}, {kdtTri, true, symbolOnly}, {kdtPiper, true, symbolOnly},
        {kdtCircle, true, {}},      {kdtUnknown, true, {}},         {kdtRose, true, {}},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(int(row.Type));
        // Changes the type of the existing chart, so the series, their points and the calculated
        // line set up above carry over from row to row.
        Chart()->SetChartType(row.Type);
        first->KDChartLineConnection()->SetShowInLegend(row.ConnectionInLegend);
        EXPECT_EQ(Legend(), row.Expected);
    }
}

TEST_F(DrawKDChartLegendTest, SingleChartsListTheirParameters)
{
    MakeChart(kdtSingleCharts);
    TKClass_SingleChartParams* params = Chart()->SingleCharts()->SingleChartParams();
    // The first element names std::pair and so fixes the element type; the plain braces after it
    // could not be deduced on their own.
    for (const auto& [title, color] : {std::pair{"Calcium", 0x0000C1}, {"Magnesium", 0x0000C2}}) {
        TKClass_SingleChartParam* param = params->AddParam();
        param->SetTitle(QString::fromUtf8(title));
        // Describe() reads the outline colour, so the expected "fill 0000c1" also relies on the
        // solid colour being applied to the outline.
        param->SignOutLine()->SetSolidSingleColor(color);
    }
    EXPECT_EQ(Legend(), (QStringList{u"Calcium: fill 0000c1"_s, u"Magnesium: fill 0000c2"_s}));
}

TEST_F(DrawKDChartLegendTest, DesignTextsTakeTheLegendLineTheirNameNames)
{
    struct TRow {
        const char* Name;
        const char* Text;
    };
    const TRow rows[] = {
        {"%leg:s=2,l=3", "B Zeile 3"},
        {"%LEG:S=1,L=1", "A Zeile 1"},
        {"%LEG:S=x,L=1", "unchanged"},
        {"%LEG:L=1", "unchanged"},
        {"%LEG:S=2,L=9", "?"},
        {"Titel", "unchanged"},
    };
    // Two series with three lines each, whose texts carry series letter and line number, so a
    // mix-up of S and L is visible: S=2,L=3 must give "B Zeile 3".
    for (const char* prefix : {"A", "B"}) {
        TKClass_KDChartSerie* serie = AddSerie();
        Macros(*serie->LegendMacros(), {{"", ""}, {"", ""}, {"", ""}});
        for (qsizetype i = 0; i < 3; ++i)
            serie->LegendMacros()->Item(i)->LegendText = u"%1 Zeile %2"_s.arg(QString::fromUtf8(prefix)).arg(i + 1);
    }
    TKClass_UserTexts* texts = Params()->ChartDesign()->UserTexts();
    for (const TRow& row : rows) {
        TKClass_UserText* text = texts->AddText();
        text->SetName(QString::fromUtf8(row.Name));
        // A known starting text lets the check distinguish a text that was left alone from one
        // that was overwritten.
        text->SetText(u"unchanged"_s);
    }
    // Called for its effect on the design texts; the returned items are not needed here.
    Legend();
    for (qsizetype i = 0; i < qsizetype(std::size(rows)); ++i) {
        SCOPED_TRACE(rows[i].Name);
        EXPECT_EQ(texts->Item(i)->Text(), QString::fromUtf8(rows[i].Text));
    }

    // A time line asks every series, also one without points.
    MakeChart(kdtTimeLine);
    TKClass_KDTimeLineSerie* first = TimeLineSerie(kdtlsData, "T1", 1, false);
    TimeLineSerie(kdtlsData, "T2", 2, false)->LegendMacros()->Item(0)->LegendText = u"Zeitreihe 2"_s;
    Q_UNUSED(first);
    // Reuses the first text, which held "B Zeile 3" until now, so the new value can come just from
    // a fresh lookup in the time line.
    texts->Item(0)->SetName(u"%LEG:S=2,L=1"_s);
    // Neither series has points, so the legend itself is empty, yet the next check still finds the
    // text of series 2.
    EXPECT_TRUE(Legend().isEmpty());
    EXPECT_EQ(texts->Item(0)->Text(), u"Zeitreihe 2"_s);
}

TEST_F(DrawKDChartLegendTest, DataSequencesAndLegendsOfTheChartAreRecalculated)
{
    // This is the name the dependents are matched against; without it the elements linked to
    // "Diagramm 1" would not be found.
    Element->Basic()->SetElementName(u"Diagramm 1"_s);
    // Kind is stored as the element's ident, which decides whether a linked element is refreshed.
    // The rectangles are 100 wide and start 200 apart, so a refresh rectangle can be attributed to
    // one element.
    const auto add = [&](quint8 Kind, const char* LinkedTo, qint32 X) {
        auto* element = ObjectAs<TKTest_DependentElement>(
            Frame->GroupObjects()->AddClassToCollection(ClassOf<TKTest_DependentElement>()));
        element->Basic()->SetIdent(Kind);
        element->Basic()->SetLayer(1);
        element->SetElementRectangle(QRect(X, 2000, 100, 100));
        element->LinkedTo = QString::fromUtf8(LinkedTo);
        element->CalculateScreenRefreshRectangle();
        return element;
    };
    TKTest_DependentElement* sequence = add(35, "Diagramm 1", 100);
    TKTest_DependentElement* legend = add(50, "Diagramm 1", 300);
    TKTest_DependentElement* text = add(9, "Diagramm 1", 500);
    TKTest_DependentElement* other = add(50, "Diagramm 2", 700);
    // Drops the rectangles reported while the elements were set up, so those found later stem from
    // the refresh under test.
    Document->UpdNew.clear();

    Element->RefreshDependingElements();
    // The sequence is created anew and may note further calls, so the check looks for one entry.
    // The legend must have been calculated exactly once and nothing else.
    EXPECT_TRUE(sequence->Calls.contains(u"Create"_s)) << sequence->Calls.join(u' ').toStdString();
    EXPECT_EQ(legend->Calls, QStringList{u"CalcDraw"_s});
    EXPECT_TRUE(text->Calls.isEmpty());
    EXPECT_TRUE(other->Calls.isEmpty());
    for (const TKTest_DependentElement* refreshed : {sequence, legend}) {
        const TKRect rect = refreshed->ScreenRefreshRectangle;
        // Rules out an empty rectangle, for which the comparison with the reported rectangles
        // would prove little.
        EXPECT_GE(rect.Right - rect.Left, 100);
        EXPECT_TRUE(std::any_of(Document->UpdNew.begin(), Document->UpdNew.end(),
                                [&](const TKRect& r) { return r == rect; }));
    }
    // The text element is linked to the chart too, but its ident 9 is not among those refreshed,
    // so its area must not be reported.
    const TKRect textRect = text->CalculateScreenRefreshRectangle();
    EXPECT_FALSE(std::any_of(Document->UpdNew.begin(), Document->UpdNew.end(),
                             [&](const TKRect& r) { return r == textRect; }));
}

} // namespace
} // namespace TK_DrawKDChart_Legend_test
