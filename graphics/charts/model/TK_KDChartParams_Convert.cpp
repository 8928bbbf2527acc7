// The conversion of a chart of the previous major version into the chart parameters, and its
// installation into the conversion of old graphic documents.
#include "graphics/charts/model/TK_KDChartParams.h"

#include "core/collections/KolvexConstantsText.h"
#include "core/legacy/KL3_Charts.h"
#include "core/legacy/KL3_GraphicElements.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/NumberUtils.h"
#include "graphics/charts/TK_KDTimeAxisRange.h"
#include "graphics/charts/TK_KDTimeAxisScale.h"
#include "graphics/charts/TK_KDTimeAxisText.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/model/TK_KDChart.h"
#include "graphics/charts/model/TK_KDChartTemplate.h"
#include "graphics/charts/timelines/TK_KDTimeLineAxis.h"
#include "graphics/charts/timelines/TK_KDTimeLineChart.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "graphics/charts/timelines/TK_KDTimeLineSpecial.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_Graphic_Convert.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"

#include <QtCore/QList>

#include <algorithm>
#include <array>
#include <cmath>

namespace TK_KDChartParams_Convert_impl {
namespace {

// Old series of these kinds become time-line series; 3, 4 and 5 are the maximum, mean and
// minimum lines of the series with the same IdIndex.
constexpr qint16 kTypData = 0;
// Sum and mean series do not keep a formula. convertSeries gives them the bare reference for a
// while, and collectAggregationSources turns it into a list of the data series they are built from
// and then empties it.
constexpr qint16 kTypSum = 1;
constexpr qint16 kTypMean = 2;
constexpr qint16 kTypMaxLine = 3;
constexpr qint16 kTypMeanLine = 4;
constexpr qint16 kTypMinLine = 5;

// convertInvId compares this with startsWith, so the match is case-sensitive and a blank in front
// of it is enough to leave the data source unchanged.
const QString kIndexPrefix = QStringLiteral("INDEX=");

// The old object as one of its classes (the loaders' objects are read only here).
template <class T>
const T* oldAs(const TKBaseObject* object)
{
    // The const_cast only serves to pass the pointer through ObjectAs. The result is const again,
    // so callers cannot change the old object through it.
    return ObjectAs<const T>(const_cast<TKBaseObject*>(object));
}

// The field text: the part before the first "|", right-trimmed.
QString fieldText(const QString& field)
{
    // Without a "|" the whole field is the text, and "Level|m" is cut down to "Level". Testing
    // first avoids relying on what CopyBeforeChar returns when the character is absent.
    return field.contains(u'|') ? CopyBeforeChar(field, u'|') : field;
}

// The data-source formula of an old series.
QString seriesFormula(const TCTO_KDBaseSeries& old)
{
    // Both kinds of formula are built on this same text, for example "GW:Level".
    // collectAggregationSources later looks for it inside the data formulas, so a change made for
    // one kind alone would break the link between an aggregation and its sources.
    const QString reference = old.DatTypDesc + u':' + fieldText(old.FField);
    if (old.Typ == kTypSum || old.Typ == kTypMean)
        return reference;
    // A data series wraps the reference in "$" and adds its lower limit after "@B". The reference
    // itself stays unbroken in the text, so "$GW:Level@B...$" still contains "GW:Level".
    QString formula = u'$' + reference + QStringLiteral("@B") + FloatToStrFixedDot(old.UnderLimit, 2) + u'$';
    // Scaling is written after the closing "$", as arithmetic on the macro's result. The exact
    // comparison with 1.0 keeps the formula short for unscaled series. With a factor and Invert
    // both set, the division comes first and the sign change follows.
    if (old.Faktor != 1.0)
        formula += QStringLiteral(" / ") + FloatToStrFixedDot(old.Faktor, 4);
    if (old.Invert)
        formula += QStringLiteral(" * (-1)");
    return formula;
}

// "INDEX=n": a number other than 0 selects the object with that index, 0 the object itself. A
// text that is no integer, or an index that the data source cannot hold, changes nothing.
void convertInvId(const QString& invId, TKClass_KDTimeLineDataSource& source)
{
    if (!invId.startsWith(kIndexPrefix))
        return;
    // toLongLong reports both non-numeric text and a number too large for 64 bits through ok.
    // Without that check either would read as 0 and wrongly select the object itself.
    bool ok = false;
    const qint64 index = CopyAfterChar(invId, u'=', true).toLongLong(&ok);
    if (!ok)
        return;
    // The index is parsed in 64 bits and tested before it is narrowed, since 65536 cast to quint16
    // would become 0. Negative values and values above 65535 fall through both branches and leave
    // the source as it was.
    if (index == 0)
        source.SetDataSourceType(1);
    else if (index > 0 && index <= 0xFFFF)
        source.SetINVObjIndex(quint16(index));
}

// Takes the drawing style from the concrete class of the old series: a line sets the curve's
// outline and perhaps symbols, a bar switches from curve to bar, and an area fills the curve. An
// old series of another class keeps the new graphic's defaults.
void convertGraphic(const TCTO_KDBaseSeries& old, TKClass_KDTimeLineGraphic& graphic)
{
    if (const auto* line = oldAs<TCTO_KDLineSeries>(&old)) {
        if (TKClass_SignOutLine* curve = graphic.CurveSignOutLine())
            KDChartConversionRules::PenToLine(line->LinePen.get(), *curve->OutLine());
        const TCTO_KDSeriesPointer* pointer = line->Pointer.get();
        // The style has to be tested as well as Visible, because a pointer may be marked visible
        // and still have the style for no symbol. Symbols are switched on before the symbol is
        // filled in, so they are drawn even if no symbol number matches the old style.
        if (pointer && pointer->Visible && pointer->Style != KDChart::psNothing) {
            graphic.SetDrawSymbols(true);
            if (TKClass_DataSeqSymbol* symbol = graphic.Symbol())
                KDChartConversionRules::PointerToSymbol(*pointer, *symbol);
        }
    } else if (const auto* bar = oldAs<TCTO_KDBarSeries>(&old)) {
        // Curve drawing is turned off explicitly because this branch replaces the curve with bars.
        // The line and area branches leave that setting alone.
        graphic.SetDrawCurve(false);
        graphic.SetDrawBar(true);
        if (TKClass_SignOutLine* fill = graphic.BarSignOutLine()) {
            KDChartConversionRules::BrushToFill(bar->BarBrush.get(), *fill);
            KDChartConversionRules::PenToLine(bar->BarPen.get(), *fill->OutLine());
        }
    } else if (const auto* area = oldAs<TCTO_KDAreaSeries>(&old)) {
        // An area uses the same curve object as a line. The difference is that its brush is
        // converted too, which gives the curve a fill.
        if (TKClass_SignOutLine* fill = graphic.CurveSignOutLine()) {
            KDChartConversionRules::BrushToFill(area->AreaBrush.get(), *fill);
            KDChartConversionRules::PenToLine(area->AreaPen.get(), *fill->OutLine());
        }
    }
    // This has to stay after the class branches, because it overrides the bar and symbol switches
    // they may just have set. The colours and pens converted above are kept, and only the drawing
    // is turned off.
    if (!old.ShowInLegend) {
        graphic.SetDrawCurve(false);
        graphic.SetDrawBar(false);
        graphic.SetDrawSymbols(false);
    }
}

// Step 2 for one old series of Typ 0, 1 or 2.
void convertSeries(const TCTO_KDBaseSeries& old, TKClass_KDTimeLineSerie& serie)
{
    // The old index is kept on the new series because convertCalculatedLine finds the owner of a
    // maximum, mean or minimum line by it. It has to be set before those lines are converted.
    serie.ConvertIDIndex = old.IdIndex;
    if (TKClass_KDTimeLineDataSource* source = serie.DataSource()) {
        source->SetFormula(seriesFormula(old));
        convertInvId(old.InvId, *source);
    }
    serie.SetUserCaption(old.Name);
    if (TKClass_KDTimeLineCalculation* calculation = serie.Calculation()) {
        // Aggregation 1 gives monthly means and 2 gives monthly sums. Any other value leaves the
        // calculation at its defaults. This is separate from Typ, which decides below whether the
        // series is itself an aggregation of other series.
        if (old.Aggregation == 1 || old.Aggregation == 2) {
            calculation->SetCalcType(tlca_CStatistic);
            calculation->SetTimeRangeType(tiaxrt_months);
            calculation->SetStatisticType(old.Aggregation == 1 ? tsm_Mean : tsm_Sum);
        }
        if (old.VertAxis == 1)
            calculation->SetAxisType(tlca_aRight);
    }
    // Setting the series type here matters to the next step too: collectAggregationSources uses it
    // to tell aggregations from the data series they may collect. The statistic is sum for Typ 1
    // and mean for Typ 2.
    if (old.Typ == kTypSum || old.Typ == kTypMean) {
        serie.SetSerieType(kdtlsAggregation);
        if (TKClass_KDTimeLineAggregation* aggregation = serie.Aggregation())
            aggregation->SetStatisticType(old.Typ == kTypSum ? tsm_Sum : tsm_Mean);
    }
    if (TKClass_KDTimeLineGraphic* graphic = serie.Graphic())
        convertGraphic(old, *graphic);
}

// A series without a data source counts as having an empty formula, which contains no reference
// and so is never collected as a source.
QString formulaOf(const TKClass_KDTimeLineSerie& serie)
{
    const TKClass_KDTimeLineDataSource* source = serie.DataSource();
    return source ? source->Formula() : QString();
}

// Step 3: each aggregation collects the positions of the data series whose formula holds its
// own; then its formula is cleared.
void collectAggregationSources(TKClass_KDTimeLineSeries& series)
{
    // Needs the complete list of new series, since a source may stand before or after its
    // aggregation. The full scan for each aggregation is quadratic in the number of series.
    for (qsizetype a = 0; a < series.Count(); ++a) {
        TKClass_KDTimeLineSerie* aggregated = series.Item(a);
        if (!aggregated || aggregated->SerieType() != kdtlsAggregation)
            continue;
        const QString own = formulaOf(*aggregated);
        if (TKClass_KDTimeLineAggregation* aggregation = aggregated->Aggregation()) {
            if (TKClass_IDList* sources = aggregation->SourceSeries()) {
                for (qsizetype i = 0; i < series.Count(); ++i) {
                    const TKClass_KDTimeLineSerie* other = series.Item(i);
                    // For "GW:Level" a data series with "$GW:Level@B...$" matches. The stored ID
                    // is the position in the new list counted from 1, so a match at i = 2 adds 3.
                    // Reordering the series afterwards would make these IDs point to other series.
                    if (i != a && other && other->SerieType() != kdtlsAggregation && formulaOf(*other).contains(own))
                        sources->AddID(quint32(i + 1));
                }
            }
        }
        // Clearing happens after the search, because own was needed for it. It takes place even if
        // the aggregation or its source list is absent, so the temporary reference does not remain
        // as a real formula.
        if (TKClass_KDTimeLineDataSource* source = aggregated->DataSource())
            source->SetFormula(QString());
    }
}

// Step 4: the maximum, mean and minimum lines of the series with the old line's IdIndex.
void convertCalculatedLine(const TCTO_KDBaseSeries& old, TKClass_KDTimeLineSeries& series)
{
    // The last case stands for Typ 5 without a test of its own. That holds because CONV3TO5 passes
    // in only Typ 3, 4 and 5; a new kind added there needs its own case here.
    const TtlsLine type = old.Typ == kTypMaxLine ? tlsl_max : (old.Typ == kTypMeanLine ? tlsl_mean : tlsl_min);
    const auto* oldLine = oldAs<TCTO_KDLineSeries>(&old);
    // The loop does not stop at the first match: if several new series share the old index, each
    // of them gets its own line. If none has it, the old line is dropped.
    for (qsizetype i = 0; i < series.Count(); ++i) {
        TKClass_KDTimeLineSerie* serie = series.Item(i);
        TKClass_KDTimeLineSpecials* lines = serie ? serie->CalculatedLines() : nullptr;
        if (!lines || serie->ConvertIDIndex != old.IdIndex)
            continue;
        auto* line = ObjectAs<TKClass_KDTimeLineSpecial>(lines->AddClassToCollection(ClassOf<TKClass_KDTimeLineSpecial>()));
        if (!line)
            continue;
        line->SetSLineType(type);
        // The line type is set for any old class, but a pen exists only on an old line series.
        // Otherwise the new line keeps its default look.
        if (oldLine && line->Line())
            KDChartConversionRules::PenToLine(oldLine->LinePen.get(), *line->Line());
    }
}

QString titleCaption(const TCTO_KDChartAxis& axis)
{
    return axis.Title ? axis.Title->Caption : QString();
}

// Step 5.
void convertTimeAxis(const TCTO_KDZeitreihe& old, TKClass_KDTimeLineAxis& timeAxis)
{
    const TCTO_KDChartAxis* bottom = old.BottomAxis.get();
    // An old chart without a bottom axis still gets defined values: an empty title, an empty date
    // format and a font built from null with angle 0.
    timeAxis.SetTitle(bottom ? titleCaption(*bottom) : QString());
    if (TKClass_KDTimeAxisRange* range = timeAxis.AxisRange()) {
        const TTisType type = old.DateAutomatic ? tiaxt_auto : tiaxt_absolut;
        // Start and end always get the same type. The dates are stored even when the range is
        // automatic, so they are at hand if the type is later changed to absolute.
        range->SetStartType(type);
        range->SetEndType(type);
        range->SetStartAbsolute(old.FirstDate);
        range->SetEndAbsolute(old.LastDate);
    }
    if (TKClass_KDTimeAxisScale* scale = timeAxis.AxisScale()) {
        scale->SetAnzahlHaupt(5);
        scale->SetAnzahlTeil(0);
    }
    if (TKClass_KDTimeAxisText* text = timeAxis.AxisText()) {
        text->SetDateTimeFormat(bottom ? bottom->DateTimeFormat : QString());
        if (TKClass_Font* font = text->Font())
            KDChartConversionRules::FontToFont(bottom ? bottom->LabelsFont.get() : nullptr,
                                               bottom ? bottom->LabelsAngle : 0, *font);
    }
}

// Step 6.
void convertYAxis(const TCTO_KDChartAxis* old, TKClass_KDTimeLineYAxis& axis)
{
    // A missing old axis counts as invisible. The new axis is then not drawn, has no ticks and no
    // title, and is not logarithmic.
    const bool visible = old && old->Visible;
    axis.SetDrawAxis(visible);
    axis.SetDrawTicks(visible);
    axis.SetTitle(old ? titleCaption(*old) : QString());
    if (TKClass_ValueAxisParams* params = axis.AxisParams()) {
        const double minimum = old ? old->Minimum : 0.0;
        const double maximum = old ? old->Maximum : 0.0;
        // Both limits at 0 mean that none was given, so the new limits stay untouched. One value
        // other than 0 is enough to take both: 0 and 100 are copied as they are, with 0 as a real
        // lower limit.
        if (minimum != 0.0 || maximum != 0.0) {
            params->SetUserVon(minimum);
            params->SetUserBis(maximum);
        }
        params->SetLogScale(old && old->Logarithmic);
        params->SetAnzahlTeil(0);
    }
}

// Step 7.
void convertTemplate(const TCTO_KDChart& old, TKClass_KDChartTemplate& chartTemplate)
{
    // The template has one font for labels and one for parameters, and both come from the left
    // axis: the label font with its angle, and the title font with angle 0.
    const TCTO_KDChartAxis* left = old.LeftAxis.get();
    if (TKClass_TextDrawOption* labels = chartTemplate.Labels(); labels && labels->Font())
        KDChartConversionRules::FontToFont(left ? left->LabelsFont.get() : nullptr, left ? left->LabelsAngle : 0,
                                           *labels->Font());
    if (TKClass_TextDrawOption* parameters = chartTemplate.Parameters(); parameters && parameters->Font())
        KDChartConversionRules::FontToFont(left && left->Title ? left->Title->Font.get() : nullptr, 0,
                                           *parameters->Font());
    // A chart without a brush is treated as solid and therefore gets an opaque background. Only
    // the clear style makes it transparent.
    const KDChart::TBrushStyle style = old.Brush ? old.Brush->Style : KDChart::bsSolid;
    chartTemplate.SetBackGroundOpaque(style != KDChart::bsClear);
}

} // namespace
} // namespace TK_KDChartParams_Convert_impl

// ---- The rules ----

namespace KDChartConversionRules {

quint16 BrushStyleNumber(quint8 Style)
{
    // Indexed by the old style number, so the order of the entries is fixed by the old enumeration
    // and must not be sorted. Style 2, for example, gives 6. An unknown style gives 0, the same as
    // clear.
    static constexpr std::array<quint16, 8> kNumbers = {
        1,   // bsSolid
        0,   // bsClear
        6,   // bsHorizontal
        7,   // bsVertical
        5,   // bsFDiagonal
        2,   // bsBDiagonal
        3,   // bsCross
        4,   // bsDiagCross
    };
    return Style < kNumbers.size() ? kNumbers[Style] : 0;
}

bool PointerSymbolNumber(quint8 Style, quint16& Number)
{
    static constexpr std::array<quint16, 8> kNumbers = {
        41,   // psRectangle
        56,   // psCircle
        68,   // psTriangle
        69,   // psDownTriangle
        1,    // psCross
        2,    // psDiagCross
        3,    // psStar
        52,   // psDiamond
    };
    // On an unknown style Number is left unchanged and the caller must not use it. PointerToSymbol
    // sets the index only after a true result, so the symbol then keeps its default.
    if (Style >= kNumbers.size())
        return false;
    Number = kNumbers[Style];
    return true;
}

quint16 FontSizeFromHeight(qint16 Height)
{
    // Converts pixels at 96 per inch to points at 72 per inch and drops the sign: -16 and 16 both
    // give 12. nearbyint rounds halves to the even number in the default rounding mode, so -10
    // gives 7.5 and then 8, while -6 gives 4.5 and then 4.
    const double size = std::fabs(std::nearbyint(-double(Height) * 72.0 / 96.0));
    return quint16(std::min(size, 65535.0));
}

quint16 FontAngleFromDegrees(qint16 Angle)
{
    // The new angle is in tenths of a degree from 0 to 3599. Widening to 32 bits first keeps the
    // product exact for large angles. The C++ remainder keeps the sign, so -90 gives -900 and
    // needs 3600 added to become 2700.
    const qint32 tenths = (qint32(Angle) * 10) % 3600;
    return quint16(tenths < 0 ? tenths + 3600 : tenths);
}

void PenToLine(const TCTO_KDChartPen* Pen, TKClass_Line& Line)
{
    // Fields the old file left unset read as zero.
    Line.SetStdPenStyle(Pen ? Pen->Style : KDChart::psSolid);
    Line.SetColor(Pen ? Pen->Color : 0);
    Line.SetExtendedPen(false);
    // The width is limited before the cast to one byte. Without that, 256 would wrap to 0 and a
    // negative width would become a large one.
    Line.SetWidth(quint8(std::clamp<qint32>(Pen ? Pen->Width : 0, 0, 255)));
}

void BrushToFill(const TCTO_KDChartBrush* Brush, TKClass_SignOutLine& Fill)
{
    // Here the old colour goes into the sign's back colour, while PointerToSymbol passes it as the
    // second argument of SetBrushSign. A missing brush is converted as solid with colour 0.
    Fill.SetBrushSign(BrushStyleNumber(Brush ? Brush->Style : KDChart::bsSolid), 0);
    if (TKClass_GraphicSign* sign = Fill.Sign(); sign && sign->Colors())
        sign->Colors()->SetBackColor(Brush ? Brush->Color : 0);
}

void PointerToSymbol(const TCTO_KDSeriesPointer& Pointer, TKClass_DataSeqSymbol& Symbol)
{
    if (TKClass_GraphicSymbol* graphic = Symbol.Symbol()) {
        quint16 number = 0;
        if (TKClass_SingleSymbol* defs = graphic->SymbolDefs(); defs && PointerSymbolNumber(Pointer.Style, number))
            defs->SetIndex(number);
        if (TKClass_SignOutLine* fill = graphic->SignOutLine()) {
            fill->SetBrushSign(1, Pointer.Brush ? Pointer.Brush->Color : 0);
            PenToLine(Pointer.Pen.get(), *fill->OutLine());
        }
    }
    // Symbol sizes are four times the old ones, so 4 becomes 16. The product is formed in 32 bits
    // and limited to the qint16 range, because a plain cast could turn a large size negative.
    Symbol.SetXWide(qint16(std::clamp<qint32>(qint32(Pointer.HorizSize) * 4, -32768, 32767)));
    Symbol.SetYWide(qint16(std::clamp<qint32>(qint32(Pointer.VertSize) * 4, -32768, 32767)));
}

void FontToFont(const TCTO_KDChartFont* OldFont, qint16 Angle, TKClass_Font& Font)
{
    Font.SetFontName(OldFont ? OldFont->Name : QString());
    Font.SetFontStyle(TFontStyles(OldFont ? int(OldFont->Style) : 0));
    Font.SetFontSize(FontSizeFromHeight(OldFont ? OldFont->Height : 0));
    Font.SetFontColor(OldFont ? OldFont->Color : 0);
    Font.SetFontAngle(FontAngleFromDegrees(Angle));
}

} // namespace KDChartConversionRules

// ---- The conversion ----

void TKClass_KDChartParams::CONV3TO5(const TKLPG_GRFChartParam& Old)
{
    using namespace TK_KDChartParams_Convert_impl;
    // The chart type is set before anything is checked, so a document whose old chart cannot be
    // read still ends up with a time-line chart, only without converted content.
    TKClass_KDChart* chart = KDChart();
    if (chart)
        chart->SetChartType(kdtTimeLine);
    const auto* old = oldAs<TCTO_KDZeitreihe>(Old.GRFChart.get());
    TKClass_KDTimeLineDrawSeries* drawSeries = TimeLineDrawSeries();
    TKClass_KDTimeLineSeries* series = drawSeries ? drawSeries->Series() : nullptr;
    if (!old || !series)
        return;

    // Calculated lines are put aside in the first pass, since a line may come before its series in
    // the old list. They get no entry in the new list, so positions there can differ from the old
    // ones.
    QList<const TCTO_KDBaseSeries*> lines;
    for (qsizetype i = 0; i < old->SeriesCount(); ++i) {
        const TCTO_KDBaseSeries* oldSeries = old->SeriesList->Item(i);
        if (!oldSeries)
            continue;
        if (oldSeries->Typ == kTypData || oldSeries->Typ == kTypSum || oldSeries->Typ == kTypMean) {
            if (auto* serie = ObjectAs<TKClass_KDTimeLineSerie>(
                    series->AddClassToCollection(ClassOf<TKClass_KDTimeLineSerie>())))
                convertSeries(*oldSeries, *serie);
        } else if (oldSeries->Typ == kTypMaxLine || oldSeries->Typ == kTypMeanLine || oldSeries->Typ == kTypMinLine) {
            lines.append(oldSeries);
        }
    }
    // The order matters: all series have to exist, with their types and formulas set, before
    // sources are collected, and with their old indexes set before lines are attached.
    collectAggregationSources(*series);
    for (const TCTO_KDBaseSeries* line : lines)
        convertCalculatedLine(*line, *series);

    if (TKClass_KDTimeLineChart* timeLine = chart ? chart->TimeLineChart() : nullptr) {
        if (TKClass_KDTimeLineAxis* timeAxis = timeLine->TimeAxis())
            convertTimeAxis(*old, *timeAxis);
        if (TKClass_KDTimeLineYAxis* left = timeLine->LeftYAxis())
            convertYAxis(old->LeftAxis.get(), *left);
        if (TKClass_KDTimeLineYAxis* right = timeLine->RightYAxis())
            convertYAxis(old->RightAxis.get(), *right);
    }
    if (TKClass_KDChartTemplate* chartTemplate = ChartTemplate())
        convertTemplate(*old, *chartTemplate);
}

void InstallKDChartOldElementConversion()
{
    // Registers the handler for old elements of this kind, so it has to run before such a document
    // is converted. Elements without chart parameters, or old objects of another class, are passed
    // over without a change.
    InstallOldElementConversion(KLOT_EKGL, [](TKClass_GraphicElementar& element, const TKLO_EBasis& old) {
        using namespace TK_KDChartParams_Convert_impl;
        auto* params = ObjectAs<TKClass_KDChartParams>(element.FindChildClass(ClassOf<TKClass_KDChartParams>()));
        const auto* chart = oldAs<TKLO_EKGL>(&old);
        if (params && chart)
            params->CONV3TO5(chart->GRFChartParam);
    });
}
