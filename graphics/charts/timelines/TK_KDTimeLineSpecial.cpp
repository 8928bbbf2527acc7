// STORED FORMAT: the calculated lines of a time-line or XY chart series. A change needs a
// round-trip test.
#include "graphics/charts/timelines/TK_KDTimeLineSpecial.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/NumberUtils.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/regression/Ext_CurveFit.h"
#include "graphics/charts/regression/TK_RegressionTextResults.h"
#include "graphics/charts/regression/TK_RegressionVisualResults.h"
#include "graphics/primitives/TK_Line.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Table.h"

namespace TK_KDTimeLineSpecial_impl {
namespace {

// The class id that inXYChartSerie looks for among the parents; names, help page and tree nodes of
// a line depend on that answer.
constexpr quint16 kKDChartSerieClassID = 313;
// The placeholder CalculateLegendText swaps for the computed number in the legend text of a line
// that is not a trend.
const QString kTrendFormulaMacro = QStringLiteral("$%TRENDFORMULA$");

qint32 kindNameMessage(TtlsLine kind)
{
    switch (kind) {
    case tlsl_min: return 6152;
    case tlsl_mean: return 6149;
    case tlsl_max: return 6148;
    case tlsl_macro: return 3437;
    case tlsl_median: return 6150;
    case tlsl_TrendLinear: return 1425;
    case tlsl_TrendExponentiell: return 1428;
    case tlsl_TrendLogarithmisch: return 1430;
    case tlsl_TrendPolynomisch2: return 1431;
    case tlsl_TrendPolynomisch3: return 1432;
    case tlsl_weightedAvarage: return 4849;
    }
    // Reached only for a stored ordinal outside the enumeration; such a line is shown under the
    // name of the mean, 6149.
    return 6149;
}

// The fit of the kind; the plain logarithmic and exponential fits for the legend texts.
void runFit(TCurveFitCalculator& calculator, TtlsLine kind, bool acceptNegativeValues)
{
    switch (kind) {
    case tlsl_TrendExponentiell:
        // The flag matters only for the exponential and logarithmic kinds. CalculateTrends passes
        // true for the drawn curve, CalculateLegendText false for the texts, so the two can come
        // from different fits of the same points.
        if (acceptNegativeValues)
            calculator.CalcFit_ExponentialWithNegValues();
        else
            calculator.CalcFit_Exponential();
        break;
    case tlsl_TrendLogarithmisch:
        if (acceptNegativeValues)
            calculator.CalcFit_LogWithNegValues();
        else
            calculator.CalcFit_Log();
        break;
    case tlsl_TrendPolynomisch2: calculator.CalcFit_Parabol(); break;
    case tlsl_TrendPolynomisch3: calculator.CalcFit_Polynom(3); break;
    // Takes the linear trend and every kind without a fit of its own; both callers let only trend
    // lines get this far.
    default: calculator.CalcFit_Linear(); break;
    }
}

// Copies record by record and sorts the copy on field 0, the x column, so the caller's table keeps
// its order. Points with x = 3, 1, 2 come back as 1, 2, 3, each with its own y.
TKOwned<TKClass_Table> sortedCopyByX(const TKClass_Table& source)
{
    TKOwned<TKClass_Table> copy = TK_Kolvex::CreateRoot<TKClass_Table>();
    for (qsizetype i = 0; i < source.GetRecordCount(); ++i)
        copy->AppendRecord()->AssignClass(source.GetRecord(i));
    copy->SortByField(0, u'N');
    return copy;
}

} // namespace
} // namespace TK_KDTimeLineSpecial_impl

void TKClass_KDTimeLineSpecial::InitProperties()
{
    TK_Kolvex::InitProperties();
    // A default is written only when InitProperty returns true, so a value that is already present
    // is not overwritten. Macro and legend text get no default here.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropSLineType))
        SetSLineType(tlsl_mean);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropCalcTimeRange))
        SetCalcTimeRange(tlslo_show);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjLine);
    InitProperty(ClassOf<TK_PropertyString>(), PropMacro);
    InitProperty(ClassOf<TK_PropertyString>(), PropLegendText);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropShowLine))
        SetShowLine(true);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropShowInLegend))
        SetShowInLegend(true);
    InitKolvexClass(ClassOf<TKClass_RegressionVisualResults>(), ObjRegressionVisualResults);
    InitKolvexClass(ClassOf<TKClass_RegressionTextResults>(), ObjRegressionTextResults);
}

void TKClass_KDTimeLineSpecial::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FTrendLineInfo = {};
    FLegendMakroText.clear();
    MacroValue = 0;
    NMacroValue = 0;
    // Keeps a macro line out of scaling, extent and legend until CalculateMacros has turned its
    // text into a number.
    MacroValueOK = false;
    // Starts with an empty table, since CalculateTrends returns early when there is none; a line
    // without a successful fit therefore has an empty curve, not a null one.
    FCalcResultPictures = CreateRoot<TKClass_Table>();
}

void TKClass_KDTimeLineSpecial::FreeRuntimeFields()
{
    FCalcResultPictures.reset();
    TK_Kolvex::FreeRuntimeFields();
}

TKClass_Line* TKClass_KDTimeLineSpecial::Line() const
{
    return GetObjectAs<TKClass_Line>(ObjLine);
}

TKClass_RegressionVisualResults* TKClass_KDTimeLineSpecial::RegressionVisualResults() const
{
    return GetObjectAs<TKClass_RegressionVisualResults>(ObjRegressionVisualResults);
}

TKClass_RegressionTextResults* TKClass_KDTimeLineSpecial::RegressionTextResults() const
{
    return GetObjectAs<TKClass_RegressionTextResults>(ObjRegressionTextResults);
}

void TKClass_KDTimeLineSpecial::TreeViewUI_CreateChildNodes()
{
    // The regression results appear as child nodes only for a trend line inside an XY chart
    // series; a trend line in a time-line series shows neither.
    if (!IsTrendLine() || !inXYChartSerie())
        return;
    if (RegressionVisualResults())
        TreeViewUI_AddChildClass(RegressionVisualResults());
    if (RegressionTextResults())
        TreeViewUI_AddChildClass(RegressionTextResults());
}

bool TKClass_KDTimeLineSpecial::IsTrendLine() const
{
    switch (SLineType()) {
    case tlsl_TrendLinear:
    case tlsl_TrendExponentiell:
    case tlsl_TrendLogarithmisch:
    case tlsl_TrendPolynomisch2:
    case tlsl_TrendPolynomisch3:
        return true;
    default:
        return false;
    }
}

bool TKClass_KDTimeLineSpecial::inXYChartSerie() const
{
    return HasAsParent(TK_KDTimeLineSpecial_impl::kKDChartSerieClassID);
}

// Fits the curve for drawing and stores it in FCalcResultPictures. Lines that are not trends
// return at once, so the collection can call this on each of its items.
void TKClass_KDTimeLineSpecial::CalculateTrends(TKClass_Table* SourcePictures, bool ReSort)
{
    using namespace TK_KDTimeLineSpecial_impl;
    if (!IsTrendLine() || !SourcePictures || !FCalcResultPictures)
        return;
    // Declared outside the if because points refers to it until the fit is finished; without
    // ReSort it stays empty and the source table is used directly.
    TKOwned<TKClass_Table> copy;
    TKClass_Table* points = SourcePictures;
    if (ReSort) {
        copy = sortedCopyByX(*SourcePictures);
        points = copy.get();
    }
    try {
        // Field 0 is x and field 1 is y, which matches the sort on field 0 in sortedCopyByX.
        TCurveFitCalculator calculator(points, 0, 1);
        runFit(calculator, SLineType(), true);
        if (calculator.FitError())
            return;
        // The result is built in a table of its own and moved in only when complete, so a failed
        // fit or an exception halfway leaves the previous curve intact.
        TKOwned<TKClass_Table> curve = CreateRoot<TKClass_Table>();
        calculator.CalcFitResultTable(*curve);
        FCalcResultPictures = std::move(curve);
    } catch (const EKolvexError&) {
        // The curve keeps what it had.
    }
}

// Trend lines take their texts from a new fit and ignore both statistics; the other kinds pick one
// number and put it into the legend text. A macro line needs CalculateMacros to have run first.
void TKClass_KDTimeLineSpecial::CalculateLegendText(TKClass_Table* SourcePictures,
                                                    const TSummaryStatisticResults& FullStatistic,
                                                    const TSummaryStatisticResults& RangeStatistic)
{
    using namespace TK_KDTimeLineSpecial_impl;
    if (IsTrendLine()) {
        if (!SourcePictures)
            return;
        try {
            TCurveFitCalculator calculator(SourcePictures, 0, 1);
            runFit(calculator, SLineType(), false);
            FTrendLineInfo.Formula = calculator.Text_Formula();
            FTrendLineInfo.CorrCoeff = calculator.Text_CorrCoeff();
            FTrendLineInfo.FitQuality = calculator.Text_FitQuality();
            FTrendLineInfo.FStatistic = calculator.Text_FStatistic();
        } catch (const EKolvexError&) {
            // The texts keep what they had.
        }
        return;
    }
    // tlslo_show selects the statistics of the shown range, any other setting those of the full
    // data. The macro value is the same either way.
    const TSummaryStatisticResults& results = CalcTimeRange() == tlslo_show ? RangeStatistic : FullStatistic;
    double value = -1;
    switch (SLineType()) {
    case tlsl_min: value = results.Res_Min; break;
    case tlsl_mean: value = results.Res_Mean; break;
    case tlsl_max: value = results.Res_Max; break;
    case tlsl_median: value = results.Res_Median; break;
    case tlsl_weightedAvarage: value = double(results.Res_WeightedAvarage); break;
    case tlsl_macro: value = MacroValueOK ? MacroValue : -1; break;
    default: break;
    }
    if (value == -1)
        return;
    // Starts again from the stored legend text on each call, so a recalculation finds the
    // placeholder again instead of the last number. With the value 12 and the text "Limit
    // $%trendformula$", the result is "Limit 12"; upper and lower case do not matter.
    FLegendMakroText = LegendText();
    FLegendMakroText.replace(kTrendFormulaMacro, FloatToStrShortLocal(value), Qt::CaseInsensitive);
}

QString TKClass_KDTimeLineSpecial::UserClassName() const
{
    using namespace TK_KDTimeLineSpecial_impl;
    QString name = MessageText(kindNameMessage(SLineType()));
    // A macro value does not depend on a time range, so its name carries no range in brackets.
    if (SLineType() == tlsl_macro)
        return name;
    // 3421 stands for the full range; with tlslo_show the text is 1148 in an XY chart series and
    // 3420 elsewhere.
    qint32 range = 3421;
    if (CalcTimeRange() == tlslo_show)
        range = inXYChartSerie() ? 1148 : 3420;
    return name + QStringLiteral(" (") + MessageText(range) + QLatin1Char(')');
}

qint32 TKClass_KDTimeLineSpecial::GetHelpClassID(TK_Kolvex*) const
{
    return inXYChartSerie() ? 10349 : 711;
}

TK_Kolvex* TKClass_KDTimeLineSpecial::GetFrameInfoHandler()
{
    // Prefers the enclosing graphic element and falls back to the inherited handler when the line
    // is not inside one.
    if (TK_Kolvex* element = GetParentGraphicElementar())
        return element;
    return TK_Kolvex::GetFrameInfoHandler();
}

void TKClass_KDTimeLineSpecials::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KDTimeLineSpecial>());
}

TKClass_KDTimeLineSpecial* TKClass_KDTimeLineSpecials::Item(qsizetype index) const
{
    return ObjectAs<TKClass_KDTimeLineSpecial>(CollectionItemClass(index));
}

// Translates and parses the text of each macro line. Run it before NormiereMacros,
// GesamtMacroMinMax and CalculateLegendsText, which rely on MacroValueOK and MacroValue.
void TKClass_KDTimeLineSpecials::CalculateMacros(const TKClass_KolvexObject* KolvexObject)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_KDTimeLineSpecial* line = Item(i);
        if (!line || line->SLineType() != tlsl_macro)
            continue;
        // Without an object the text is left empty and still goes through the parser, so
        // MacroValueOK is set anew on every run.
        const QString text = KolvexObject ? KolvexObject->TRANSLATE_GeneralData(line->Macro(), {}, 0) : QString();
        double value = 0;
        line->MacroValueOK = StrToRealChecked(text, value);
        // A text that is no number resets the value to 0, so no number from an earlier run
        // remains; MacroValueOK tells this 0 from a real one.
        line->MacroValue = line->MacroValueOK ? value : 0;
    }
}

void TKClass_KDTimeLineSpecials::NormiereMacros(TKClass_ValueAxisParams* ValueAxisParams)
{
    if (!ValueAxisParams)
        return;
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_KDTimeLineSpecial* line = Item(i);
        // Only parsed macros are scaled; for the others NMacroValue keeps its previous content, so
        // check MacroValueOK before using it.
        if (line && line->SLineType() == tlsl_macro && line->MacroValueOK)
            line->NMacroValue = ValueAxisParams->NormiereEinzelWert(line->MacroValue);
    }
}

void TKClass_KDTimeLineSpecials::GesamtMacroMinMax(double& Min, double& Max, bool& Found) const
{
    // The start values lie beyond the expected data, so the first line found replaces both. If
    // none is found, Min stays above Max and only Found shows that the pair must not be used.
    Min = 1.7E38;
    Max = -1.7E38;
    Found = false;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_KDTimeLineSpecial* line = Item(i);
        // Hidden lines do not widen the extent. With shown macros of 3 and 5 and a hidden one of
        // 9, the result is Min 3 and Max 5.
        if (!line || line->SLineType() != tlsl_macro || !line->MacroValueOK || !line->ShowLine())
            continue;
        Min = qMin(Min, line->MacroValue);
        Max = qMax(Max, line->MacroValue);
        Found = true;
    }
}

void TKClass_KDTimeLineSpecials::CalculateTrends(TKClass_Table* SourcePictures, bool ReSort)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_KDTimeLineSpecial* line = Item(i))
            line->CalculateTrends(SourcePictures, ReSort);
    }
}

void TKClass_KDTimeLineSpecials::CalculateLegendsText(TKClass_Table* SourcePictures,
                                                      const TSummaryStatisticResults& FullStatistic,
                                                      const TSummaryStatisticResults& RangeStatistic)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_KDTimeLineSpecial* line = Item(i))
            line->CalculateLegendText(SourcePictures, FullStatistic, RangeStatistic);
    }
}

// True as soon as one line is set to the shown range. Kind and visibility are not considered, so
// hidden, macro and trend lines count too.
bool TKClass_KDTimeLineSpecials::HasTimeRangeUser() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_KDTimeLineSpecial* line = Item(i);
        if (line && line->CalcTimeRange() == tlslo_show)
            return true;
    }
    return false;
}

QString TKClass_KDTimeLineSpecials::UserClassName() const
{
    return MessageText(3416);
}

void TKClass_KDTimeLineSpecials::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = tcfb_allbuttons;
    options.CollectionClass = ClassOf<TKClass_KDTimeLineSpecial>();
    options.PropsMsg = 203;
    options.HintRes = 3256;
    // The collection may be empty; the loops above then do nothing, and GesamtMacroMinMax reports
    // Found as false.
    options.MinItemCount = 0;
}
