// The legend of the chart element: its items for every chart kind (series, calculated lines,
// regression bands, single-chart parameters), the design texts that show a legend line, and the
// data-sequence and legend elements that depend on the chart.
#include "graphics/charts/element/TK_DrawKDChart.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/TextLists.h"
#include "core/util/TextUtils.h"
#include "graphics/charts/TK_KDChartLineConnection.h"
#include "graphics/charts/TK_LegendMacros.h"
#include "graphics/charts/TK_UserText.h"
#include "graphics/charts/model/TK_KDChartDesign.h"
#include "graphics/charts/model/TK_KDChartParams.h"
#include "graphics/charts/model/TK_KDChartSerie.h"
#include "graphics/charts/model/TK_KDSingleCharts.h"
#include "graphics/charts/regression/TK_KDTimeLineRegression.h"
#include "graphics/charts/regression/TK_RegressionVisualResults.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "graphics/charts/timelines/TK_KDTimeLineSpecial.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_LegendItems.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"

using namespace Qt::StringLiterals;

namespace TK_DrawKDChart_Legend_impl {
namespace {

// The word a calculated line without a legend text is listed with, by its kind.
struct TLineWord {
    // Compared with the line type of a calculated line; each kind occurs in one row at most.
    TtlsLine Kind;
    // Number handed to MessageText, so the word is looked up when the legend is built.
    quint16 Message;
};
// tlsl_macro has no row here because its word is taken from the macro name of the line itself.
constexpr TLineWord kLineWords[] = {
    {tlsl_min, 6152},             {tlsl_mean, 6149},
    {tlsl_max, 6148},             {tlsl_median, 6150},
    {tlsl_TrendLinear, 1425},     {tlsl_TrendExponentiell, 1428},
    {tlsl_TrendLogarithmisch, 1430}, {tlsl_TrendPolynomisch2, 1431},
    {tlsl_TrendPolynomisch3, 1432}, {tlsl_weightedAvarage, 4849},
};

// Both values are compared with the Ident of a dependent element's basic object in
// RefreshDependingElements.
constexpr quint8 kDependentDataSequence = 35;   // KLOT_ESondi
constexpr quint8 kDependentLegend = 50;         // KLOT_Legend

// The value of the key in "name=value" parts (key ignoring case) as an integer; -1 when it is
// missing or no number.
qint32 legendKeyValue(const TStringList& Parts, QStringView Key)
{
    // The first part with the key decides: "S=2,S=5" gives 2 for S, and the second entry is not
    // looked at.
    for (qsizetype i = 0; i < Parts.Count(); ++i) {
        const QString part = Parts[i];
        const qsizetype equals = part.indexOf(u'=');
        // The name is trimmed and compared without case, so " s = 3" answers to the key "S". Parts
        // without an equals sign are passed over.
        if (equals < 0 || QStringView(part).left(equals).trimmed().compare(Key, Qt::CaseInsensitive) != 0)
            continue;
        bool ok = false;
        const qint32 value = QStringView(part).mid(equals + 1).trimmed().toInt(&ok);
        // An unreadable number ends the search as well: "S=x" gives -1 even if a valid S follows
        // it.
        return ok ? value : -1;
    }
    return -1;
}

// Adds a legend item to the collection and gives it the text. The result can be null, so callers
// test it before they attach a symbol.
TKClass_LegendItem* addItem(TKClass_LegendItems& Items, const QString& Text)
{
    auto* item = ObjectAs<TKClass_LegendItem>(Items.AddClassToCollection(ClassOf<TKClass_LegendItem>()));
    if (item)
        item->SetText(Text);
    return item;
}

// Series without macros yield an empty text; their items are still added, just without words.
QString masterText(const TKClass_LegendMacros* Macros)
{
    return Macros ? Macros->GetMasterLegendText() : QString();
}

// The items of the shown calculated lines of a series.
void addCalculatedLines(TKClass_LegendItems& Items, const TKClass_KDTimeLineSpecials* Lines, const QString& Master)
{
    // The null test sits in the loop condition, so a series without calculated lines simply adds
    // nothing.
    for (qsizetype i = 0; Lines && i < Lines->Count(); ++i) {
        const TKClass_KDTimeLineSpecial* line = Lines->Item(i);
        // A line must be drawn and also be marked for the legend; either flag alone is not enough.
        if (!line || !line->ShowLine() || !line->ShowInLegend())
            continue;
        QString text;
        // A line without its own legend text is named after its series plus a word for its kind.
        // With the master text "Nitrate" and a mean line this gives "Nitrate", a blank and message
        // 6149.
        if (line->LegendText().isEmpty()) {
            QString word;
            // The macro name is shown without the dollar signs around it. The table search below
            // leaves this word alone, as no row has the kind tlsl_macro.
            if (line->SLineType() == tlsl_macro)
                word = StripEnclosingChar(line->Macro(), u'$');
            for (const TLineWord& row : kLineWords)
                if (row.Kind == line->SLineType())
                    word = MessageText(row.Message);
            text = Master + u' ' + word;
        } else {
            // LegendMakroText goes first where it is filled; the plain LegendText is the fallback.
            text = line->LegendMakroText().isEmpty() ? line->LegendText() : line->LegendMakroText();
        }
        TKClass_LegendItem* item = addItem(Items, text);
        if (item && line->Line())
            item->AddLineLegendSymbol(*line->Line());
    }
}

// Adds one item per regression result that is marked for the legend. It starts with the text of
// the series and takes the result's display name only when its curve is shown, so a result with
// nothing but symbols keeps the series text.
void addVisualResults(TKClass_LegendItems& Items, const TKClass_RegressionVisualResults* Results, const QString& Master)
{
    for (qsizetype i = 0; Results && i < Results->Count(); ++i) {
        const TKClass_RegressionVisualResult* result = Results->Item(i);
        if (!result || !result->ShowInLegend())
            continue;
        TKClass_LegendItem* item = addItem(Items, Master);
        if (!item)
            continue;
        // The name changes even if the result has no CurveLine object; only the line symbol is
        // left out then.
        if (result->ShowLine()) {
            if (result->CurveLine())
                item->AddLineLegendSymbol(*result->CurveLine());
            item->SetText(result->DisplayName());
        }
        const TKClass_DataSeqSymbol* symbol = result->CurveSymbol();
        // Line and symbol go to the same item, so a result that shows both takes one legend entry.
        if (result->ShowSymbol() && symbol && symbol->Symbol())
            item->AddLegendSymbol(*symbol->Symbol(), symbol->XWide(), symbol->YWide());
    }
}

// Adds the items of one time-line series according to its type. Series is needed as well, because
// a stack names its sources by their numbers in that collection.
void addTimeLineSerie(TKClass_LegendItems& Items, const TKClass_KDTimeLineSeries& Series,
                      const TKClass_KDTimeLineSerie& Serie)
{
    const TKClass_KDTimeLineGraphic* graphic = Serie.Graphic();
    const TKClass_KDTimeLineAggregation* aggregation = Serie.Aggregation();
    switch (Serie.SerieType()) {
    case kdtlsAggregation:
        // A stacked aggregation is not listed under its own name; the series it is made of appear
        // instead, each with its stack line.
        if (aggregation && aggregation->StatisticType() == tsm_Stack) {
            const TKClass_KDTimeLineStackGraphic* stack = Serie.StackGraphic();
            const TKClass_IDList* sources = aggregation->SourceSeries();
            if (!stack || !stack->DrawStack() || !sources)
                return;
            // Runs from the last source to the first: the sources 2, 5, 3 are listed as 3, 5, 2.
            for (qsizetype i = sources->Count() - 1; i >= 0; --i) {
                // Source IDs are series numbers counted from 1, so ID 1 is Item(0). The range is
                // tested in 64 bits before the number becomes an index; 0 or a number above Count
                // finds no series and is skipped.
                const qint64 number = qint64(sources->GetID(i));
                const TKClass_KDTimeLineSerie* source =
                    number >= 1 && number <= Series.Count() ? Series.Item(qsizetype(number - 1)) : nullptr;
                if (!source)
                    continue;
                // The source's own visibility and legend flags are not asked here; being part of
                // the drawn stack is enough.
                TKClass_LegendItem* item = addItem(Items, source->GetMasterLegendText());
                if (item && source->Graphic() && source->Graphic()->StackSignOutLine())
                    item->AddSignOutLineFromSignOutLine(*source->Graphic()->StackSignOutLine());
            }
            return;
        }
        // Any other aggregation is listed like a data series, apart from the rule for its
        // calculated lines below.
        [[fallthrough]];
    case kdtlsData:
    case kdtlsRegression: {
        // Remembers whether the series got an item of its own, which the calculated lines of an
        // aggregation depend on.
        bool added = false;
        if (graphic && graphic->IsVisible() && graphic->ShowInLegend()) {
            TKClass_LegendItem* item = addItem(Items, Serie.GetMasterLegendText());
            added = item != nullptr;
            // Curve, bar and symbol are tested separately, so one item can carry up to three
            // legend symbols.
            if (item && graphic->DrawCurve() && graphic->CurveSignOutLine())
                item->AddCurveLegendSymbol(*graphic->CurveSignOutLine());
            if (item && graphic->DrawBar() && graphic->BarSignOutLine())
                item->AddSignOutLineFromSignOutLine(*graphic->BarSignOutLine());
            if (item && graphic->DrawSymbols() && graphic->Symbol())
                item->AddSymbolLegendSymbol(*graphic->Symbol());
        }
        // Data and regression series list their calculated lines even when their own curve is
        // hidden or kept out of the legend. An aggregation lists them only if its own item was
        // added.
        if (added || Serie.SerieType() != kdtlsAggregation)
            addCalculatedLines(Items, Serie.CalculatedLines(), masterText(Serie.LegendMacros()));
        // The regression results do not depend on the item of the series either; each one is
        // chosen by its own ShowInLegend flag.
        if (Serie.SerieType() == kdtlsRegression && Serie.Regression())
            addVisualResults(Items, Serie.Regression()->RegressionVisualResults(), Serie.GetMasterLegendText());
        return;
    }
    case kdtlsFixedLine: {
        const TKClass_KDTimeLineFixedLine* fixed = Serie.FixedLine();
        // Fixed lines carry their flags in the FixedLine object, not in the graphic settings used
        // by the other types.
        if (!fixed || !fixed->ShowLine() || !fixed->ShowInLegend())
            return;
        TKClass_LegendItem* item = addItem(Items, Serie.GetMasterLegendText());
        if (item && fixed->Line())
            item->AddLineLegendSymbol(*fixed->Line());
        return;
    }
    }
}

} // namespace
} // namespace TK_DrawKDChart_Legend_impl

// Fills the user texts whose name refers to a legend line of the given series, counted from 1.
// FinalLegendCalculation calls it once per series, so each call touches only the texts with that
// number. Without macros the texts keep what they had.
void TKClass_DrawKDChart::CalcUserTextsLegends(qint32 SerieNumber, const TKClass_LegendMacros* LegendMacros)
{
    using namespace TK_DrawKDChart_Legend_impl;
    const TKClass_KDChartParams* params = KDChartParams();
    const TKClass_KDChartDesign* design = params ? params->ChartDesign() : nullptr;
    const TKClass_UserTexts* texts = design ? design->UserTexts() : nullptr;
    if (!texts || !LegendMacros)
        return;
    for (qsizetype i = 0; i < texts->Count(); ++i) {
        TKClass_UserText* text = texts->Item(i);
        if (!text || !text->Name().toUpper().contains(u"%LEG:"_s))
            continue;
        TStringList parts;
        // Drops the five characters of "%LEG:" and splits the rest at the commas. "%LEG:S=2,L=1"
        // leaves S=2 and L=1, which means the first legend line of the second series.
        SplitToStrings(text->Name().mid(5), u',', parts, true, true);
        const qint32 serie = legendKeyValue(parts, u"S");
        const qint32 line = legendKeyValue(parts, u"L");
        // A name without a readable S yields -1 and matches no series, as numbering starts at 1.
        // The line number also counts from 1 while GetLegendText is given an index from 0, so L=1
        // asks for 0.
        if (serie == SerieNumber)
            text->SetText(LegendMacros->GetLegendText(line - 1));
    }
}

// Rebuilds the legend from the current state of the chart and refreshes the user texts tied to it
// on the way. Time lines and single charts have their own branches; the remaining kinds share the
// loop over the chart series at the end.
void TKClass_DrawKDChart::FinalLegendCalculation()
{
    using namespace TK_DrawKDChart_Legend_impl;
    TKClass_LegendItems* items = LegendItems();
    if (!items)
        return;
    // Emptied before the chart kind is looked at, so a kind without legend items does not keep
    // those of an earlier calculation, and a repeated call does not double the entries.
    items->FreeAll();
    const TKClass_KDChart* chart = KDChart();
    switch (ChartType()) {
    case kdtUnknown:
    case kdtRose:
    case kdtCircle:
        return;
    case kdtTimeLine: {
        const TKClass_KDTimeLineSeries* series = TimeLineSeries();
        for (qsizetype i = 0; series && i < series->Count(); ++i) {
            const TKClass_KDTimeLineSerie* serie = series->Item(i);
            if (!serie)
                continue;
            // Done before the picture test, so the user texts are filled even for a series that
            // gets no legend item.
            CalcUserTextsLegends(qint32(i + 1), serie->LegendMacros());
            // Fixed lines are let through without pictures; every other type needs them to be
            // listed.
            if (serie->SerieType() != kdtlsFixedLine && !serie->HasPictures())
                continue;
            addTimeLineSerie(*items, *series, *serie);
        }
        return;
    }
    case kdtSingleCharts: {
        const TKClass_KDSingleCharts* single = chart->SingleCharts();
        const TKClass_SingleChartParams* params = single ? single->SingleChartParams() : nullptr;
        for (qsizetype i = 0; params && i < params->Count(); ++i) {
            const TKClass_SingleChartParam* param = params->Param(i);
            if (!param)
                continue;
            // Single-chart parameters have no legend flag or macros here: each one is listed with
            // its title, and with a curve symbol if it has a line.
            TKClass_LegendItem* item = addItem(*items, param->Title());
            if (item && param->SignOutLine())
                item->AddCurveLegendSymbol(*param->SignOutLine());
        }
        return;
    }
    default:
        break;
    }
    const TCTO_DiagrammTyp type = ChartType();
    const TKClass_KDChartSeries* series = ChartSeries();
    for (qsizetype i = 0; series && i < series->Count(); ++i) {
        const TKClass_KDChartSerie* serie = series->Item(i);
        // Unlike in the time-line branch, a series kept out of the legend is skipped before its
        // user texts are filled.
        if (!serie || !serie->ShowInLegend())
            continue;
        CalcUserTextsLegends(qint32(i + 1), serie->LegendMacros());
        if (!serie->HasPictures())
            continue;
        const QString master = masterText(serie->LegendMacros());
        TKClass_LegendItem* item = addItem(*items, master);
        if (!item)
            continue;
        const TKClass_KDChartLineConnection* connection = serie->KDChartLineConnection();
        // Grain and Schoeller charts show the connecting line whenever there is one; an XY chart
        // only if the connection is marked for the legend. Other kinds show just the symbol.
        const bool withLine = type == kdtGrain || type == kdtSchoeller || (type == kdtXY && connection &&
                                                                           connection->ShowInLegend());
        if (withLine && connection && connection->Line())
            item->AddLineLegendSymbol(*connection->Line());
        if (serie->Symbol())
            item->AddSymbolLegendSymbol(*serie->Symbol());
        // Listed after the item of the series, so its calculated lines stand directly below it.
        addCalculatedLines(*items, serie->CalculatedLines(), master);
    }
}

// Redraws the elements that take their content from this chart and marks their screen areas for
// updating. Dependents of other kinds are left untouched.
void TKClass_DrawKDChart::RefreshDependingElements()
{
    using namespace TK_DrawKDChart_Legend_impl;
    TStringList depending;
    if (!HasDependingElements(&depending))
        return;
    for (qsizetype i = 0; i < depending.Count(); ++i) {
        // The list stores its objects untyped and the cast does not check them, so
        // HasDependingElements must enter only graphic elements.
        auto* element = static_cast<TKClass_GraphicElementar*>(depending.Objects(i));
        const TKClass_GraphicBasic* basic = element ? element->Basic() : nullptr;
        if (!basic)
            continue;
        // A data sequence has its property change processed together with the drawing, while a
        // legend only needs to be drawn again.
        if (basic->Ident() == kDependentDataSequence)
            element->PropertyChangeCalcDrawPictDC();
        else if (basic->Ident() == kDependentLegend)
            element->CalcDrawDC();
        else
            continue;
        // Taken after the redraw, so the rectangle is the one the element has then.
        AddRectToUpdNew(element->ScreenRefreshRectangle);
    }
}
