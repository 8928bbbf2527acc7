// The quick-view settings the chart element handles (time range, time and y-axis scales, axis
// parameters, the time-line wizard, the XY and Schoeller axes, the selectors of its data
// sources), filled from the chart and applied back; and the clickable time-axis labels of the
// web portal.
#include "graphics/charts/element/TK_DrawKDChart.h"

#include "core/collections/TStringList.h"
#include "graphics/charts/TK_KDChartAxis.h"
#include "graphics/charts/TK_KDChartDataSource.h"
#include "graphics/charts/TK_KDChartParameter.h"
#include "graphics/charts/TK_KDChartXY.h"
#include "graphics/charts/TK_KDTimeAxisRange.h"
#include "graphics/charts/TK_KDTimeAxisScale.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/element/TK_DrawKDChart_Parameters.h"
#include "graphics/charts/model/TK_KDChartParams.h"
#include "graphics/charts/model/TK_KDChartRose.h"
#include "graphics/charts/model/TK_KDChartSchoeller.h"
#include "graphics/charts/model/TK_KDChartSerie.h"
#include "graphics/charts/model/TK_KDSingleCharts.h"
#include "graphics/charts/timelines/TK_KDTimeLineAxis.h"
#include "graphics/charts/timelines/TK_KDTimeLineChart.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "graphics/charts/timelines/TK_KDTimeLineSpecial.h"
#include "graphics/charts/timelines/TK_QVC_TimeLine.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_KLLink.h"
#include "graphics/document/TK_LinkMap.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "queries/object/TK_PreSelection.h"

using namespace Qt::StringLiterals;

namespace TK_DrawKDChart_QuickView_impl {
namespace {

using namespace KDChartEditedClass;

// The customer data the wizard looks for: its data series and the two calculated lines of it.
const QString kWizardSerie = u"Messwertserie"_s;
// Matched against the legend text of the serie's fixed lines, both when the wizard is filled and
// when it is applied. If no line carries this text, its show switch is skipped without an error,
// so the spelling, umlaut included, has to agree with the chart's data.
const QString kWizardGroundLevel = u"Geländehöhe"_s;
// Looked up the same way as the ground level, as a fixed line inside the wizard's data serie and
// not as a serie of its own.
const QString kWizardMaximum = u"Maximum"_s;
// The wizard's left y axis always shows two decimals.
constexpr quint8 kWizardDecimals = 2;

// Passes a missing axis on as null, so callers can chain the lookup and test once at the end. The
// axis comes in as const, but the parameters returned are the chart's own and writable: a setter
// called on them changes the chart.
TKClass_ValueAxisParams* axisParams(const TKClass_KDChartAxis* Axis)
{
    return Axis ? Axis->AxisParams() : nullptr;
}

// The same lookup for the y axes of a time line, which are a separate class from the axes of an XY
// chart.
TKClass_ValueAxisParams* axisParams(const TKClass_KDTimeLineYAxis* Axis)
{
    return Axis ? Axis->AxisParams() : nullptr;
}

// The parts of a time line the settings read and write; a member is none when the chart lacks it.
struct TTimeLineParts {
    // Without a chart the other four members stay null as well. With one, each of them can still
    // be null on its own, so test the member you use.
    TKClass_KDTimeLineChart* Chart = nullptr;
    TKClass_KDTimeAxisRange* Range = nullptr;
    TKClass_KDTimeAxisScale* Scale = nullptr;
    TKClass_KDTimeLineYAxis* Left = nullptr;
    TKClass_KDTimeLineYAxis* Right = nullptr;
};

// Accepts null, so callers pass KDChart() straight in. The members point into the chart; the
// struct owns nothing, and even a const TTimeLineParts allows writing through them.
TTimeLineParts timeLineParts(const TKClass_KDChart* Chart)
{
    TTimeLineParts parts;
    parts.Chart = Chart ? Chart->TimeLineChart() : nullptr;
    if (!parts.Chart)
        return parts;
    const TKClass_KDTimeLineAxis* axis = parts.Chart->TimeAxis();
    parts.Range = axis ? axis->AxisRange() : nullptr;
    parts.Scale = axis ? axis->AxisScale() : nullptr;
    parts.Left = parts.Chart->LeftYAxis();
    parts.Right = parts.Chart->RightYAxis();
    return parts;
}

// Counterpart of assignScale: the same four values in the other direction. A value added to one
// belongs in the other too, otherwise it is lost between filling a setting and applying it.
void copyScale(const TKClass_ValueAxisParams& Axis, TKClass_QVC_AxisScale& Config)
{
    Config.SetMainTick(Axis.AnzahlHaupt());
    Config.SetHelpTick(Axis.AnzahlTeil());
    Config.SetUseMainTick(Axis.UseAnzahlHaupt());
    Config.SetStep(Axis.Step());
}

// Decimals and the user range of an axis parameter or an axis range setting, from the axis and
// back.
template <class TConfig>
void copyRange(const TKClass_ValueAxisParams& Axis, TConfig& Config)
{
    // The user limits are copied even while the user range is off, so a setting with UserRange
    // false still carries the limits held by the axis, and switching the range on starts from
    // those numbers.
    Config.SetDecimals(Axis.Decimals());
    Config.SetUserRange(Axis.UserRange());
    Config.SetUserVon(Axis.UserVon());
    Config.SetUserBis(Axis.UserBis());
}

// A template because parameter settings and range settings both come through here; a type only
// needs the four getters used below. Keep it in step with copyRange.
template <class TConfig>
void assignRange(TKClass_ValueAxisParams& Axis, const TConfig& Config)
{
    Axis.SetDecimals(Config.Decimals());
    Axis.SetUserRange(Config.UserRange());
    Axis.SetUserVon(Config.UserVon());
    Axis.SetUserBis(Config.UserBis());
}

// Formula and title are passed in because their source depends on the chart type: a time line
// takes the formula from its series and the title from the y axis, an XY chart takes both from the
// chart parameter of the axis.
void copyParameter(const TKClass_ValueAxisParams& Axis, const QString& Formula, const QString& Title,
                   TKClass_QVC_AxisParamBase& Config)
{
    Config.SetFormula(Formula);
    copyRange(Axis, Config);
    Config.SetAxisLabel(Title);
}

// Writes Step, not the StepValue member that the wizard also sets. UseAnzahlHaupt is stored along
// with both the tick count and the step, so all of them survive whichever one is in use.
void assignScale(TKClass_ValueAxisParams& Axis, const TKClass_QVC_AxisScale& Config)
{
    Axis.SetAnzahlHaupt(Config.MainTick());
    Axis.SetAnzahlTeil(Config.HelpTick());
    Axis.SetUseAnzahlHaupt(Config.UseMainTick());
    Axis.SetStep(Config.Step());
}

// The setting is spread over two objects: formula and title go to the chart parameter, decimals
// and user range to the axis parameters. Both are looked up before the first write, so a chart
// lacking one of them is left unchanged instead of half updated.
void assignXYParameter(TKClass_KDChartAxis* Axis, const TKClass_QVC_AxisParamBase& Config)
{
    TKClass_KDChartParameter* parameter = Axis ? Axis->ChartParameter() : nullptr;
    TKClass_ValueAxisParams* axis = axisParams(Axis);
    if (!parameter || !axis)
        return;
    parameter->SetFormula(Config.Formula());
    assignRange(*axis, Config);
    parameter->SetTitle(Config.AxisLabel());
}

} // namespace
} // namespace TK_DrawKDChart_QuickView_impl

// ---- Which settings ----

TKClass_GraphicElementar* TKClass_DrawKDChart::QView_IAmQVClassHandler(TK_Kolvex* QVSetting)
{
    using namespace TK_DrawKDChart_QuickView_impl;
    // The answer is either this element, which then fills and applies the setting itself, or null
    // when the setting does not fit the chart as it is now. It depends on chart type and current
    // state, so the same setting class can be accepted at one time and refused at another.
    const TKClass_KDChart* chart = KDChart();
    if (!QVSetting || !chart)
        return nullptr;
    const auto is = [&](quint16 ClassID) { return QVSetting->IsClassType(ClassID); };
    const TCTO_DiagrammTyp type = chart->GetChartType();
    // A time line that accepts none of the classes in this block does not return here. It runs on
    // to the selector question at the end, which holds for every chart type.
    if (type == kdtTimeLine) {
        const TTimeLineParts parts = timeLineParts(chart);
        // A missing range makes both flags false, which alone would look like a range without
        // relative ends. That is why the range setting below tests parts.Range as well.
        const bool relativeStart = parts.Range && parts.Range->StartType() == tiaxt_relativ;
        const bool relativeEnd = parts.Range && parts.Range->EndType() == tiaxt_relativ;
        if (is(QVC_TimeLineLeftAxisParam) || is(QVC_TimeLineRightAxisParam))
            return this;
        // Start-and-end dates are offered only while neither end is relative. With an absolute
        // start and an end of type tiaxt_now this setting is accepted; with a relative start the
        // start-relative setting takes its place; with an absolute start and a relative end
        // neither of the two is.
        if (is(QVC_TimeLineAxisRange) && parts.Range && !relativeStart && !relativeEnd)
            return this;
        if (is(QVC_TimeLineStartRelative) && relativeStart)
            return this;
        if (is(QVC_TimeLineTimeAxisScale))
            return this;
        // The scale of a y axis is offered only while that axis draws its ticks. The parameter
        // settings above have no such condition and are accepted for every time line.
        if (is(QVC_TimeLineYAxisScaleLeft) && parts.Left && parts.Left->DrawTicks())
            return this;
        if (is(QVC_TimeLineYAxisScaleRight) && parts.Right && parts.Right->DrawTicks())
            return this;
        // The same test guards filling and applying, so a wizard setting has no effect on a chart
        // for which the wizard is not offered.
        if (is(QVC_TimeLine_Wizzard) && QVCTimeLineWizardOffered())
            return this;
    }
    // A categories chart is left out of this group, yet the test below still accepts the y range
    // for it, because that one looks at the chart type alone.
    if (type == kdtXY && !chart->IsXYCategoriesChart() &&
        (is(QVC_XAxisParam) || is(QVC_YAxisParam) || is(QVC_XAxisScale) || is(QVC_YAxisScale) || is(QVC_XAxisRange)))
        return this;
    if ((type == kdtXY || type == kdtSchoeller) && is(QVC_YAxisRange))
        return this;
    if (type == kdtSchoeller && is(QVC_YAxisScale))
        return this;
    // Called without a list, since only the yes or no matters here and the selectors themselves
    // are not collected.
    if (is(QVC_SelectionSelElement) && QView_HasQVSelectors(nullptr))
        return this;
    return nullptr;
}

// ---- Filling a setting from the chart ----

bool TKClass_DrawKDChart::QView_PrepareConfigClass(TK_Kolvex* QVSetting)
{
    using namespace TK_DrawKDChart_QuickView_impl;
    // Do not read the result as "was the setting filled": the XY and Schoeller branches and the
    // wizard return false even after writing values into it. True comes only from the other
    // time-line settings.
    const TKClass_KDChart* chart = KDChart();
    if (!QVSetting || !chart)
        return false;
    const TCTO_DiagrammTyp type = chart->GetChartType();
    if (type == kdtTimeLine) {
        const TTimeLineParts parts = timeLineParts(chart);
        TKClass_KDTimeLineSeries* series = TimeLineSeries();
        // The null test on the range is part of the condition, so without a range the code falls
        // through the remaining tests and ends in false with the setting untouched.
        if (auto* config = ObjectAs<TKClass_QVC_TimeLineStartRelative>(QVSetting); config && parts.Range) {
            config->SetStartRelativeType(parts.Range->StartRelativeType());
            config->SetStartRelative(parts.Range->StartRelative());
            // Filling is not read-only. The values go straight back to the chart through the
            // assign method, which also turns rounding on and sets the end type to tiaxt_now,
            // whatever the end was before.
            QView_AssignTimeLineStartRelative(*config);
            return true;
        }
        if (auto* config = ObjectAs<TKClass_QVC_TimeLineAxisRange>(QVSetting); config && parts.Range) {
            config->SetStartAbsolute(parts.Range->StartAbsolute());
            config->SetEndAbsolute(parts.Range->EndAbsolute());
            // The assign method makes both ends absolute. A chart running from an absolute start
            // to tiaxt_now therefore has a fixed end, the stored EndAbsolute, as soon as this
            // setting has been prepared.
            QView_AssignTimeLineAxisRange(*config);
            return true;
        }
        if (auto* config = ObjectAs<TKClass_QVC_TimeLineTimeAxisScale>(QVSetting); config && parts.Scale) {
            config->SetMainTick(parts.Scale->AnzahlHaupt());
            config->SetHelpTick(parts.Scale->AnzahlTeil());
            QView_AssignTimeLineTimeAxisScale(*config);
            return true;
        }
        const bool left = QVSetting->IsClassType(QVC_TimeLineLeftAxisParam);
        if (left || QVSetting->IsClassType(QVC_TimeLineRightAxisParam)) {
            // Left and right settings are handled through their common base; the flag chosen above
            // decides which axis and which formula belong to them.
            auto* config = ObjectAs<TKClass_QVC_AxisParamBase>(QVSetting);
            const TKClass_KDTimeLineYAxis* yAxis = left ? parts.Left : parts.Right;
            const TKClass_ValueAxisParams* axis = axisParams(yAxis);
            // The formula belongs to the series assigned to that side, not to the axis. Without
            // series it stays empty, and the test below then gives up before anything is written
            // to the setting.
            const QString formula = series ? series->FindFormula(left ? tlca_aLeft : tlca_aRight) : QString();
            if (!config || !axis || formula.isEmpty())
                return false;
            copyParameter(*axis, formula, yAxis->Title(), *config);
            return true;
        }
        const bool leftScale = QVSetting->IsClassType(QVC_TimeLineYAxisScaleLeft);
        if (leftScale || QVSetting->IsClassType(QVC_TimeLineYAxisScaleRight)) {
            auto* config = ObjectAs<TKClass_QVC_AxisScale>(QVSetting);
            TKClass_ValueAxisParams* axis = axisParams(leftScale ? parts.Left : parts.Right);
            if (!config || !axis)
                return false;
            copyScale(*axis, *config);
            // Hands back the four values just read, using the same assign path as a change made by
            // the user.
            QView_AssignYAxisScale(*axis, *config);
            return true;
        }
        if (auto* config = ObjectAs<TKClass_QVC_TimeLine_Wizzard>(QVSetting); config && QVCTimeLineWizardOffered()) {
            const TKClass_ValueAxisParams* axis = axisParams(parts.Left);
            if (!axis || !parts.Range || !series)
                return false;
            // Set whatever range types the chart has. The chart's absolute start and end are still
            // filled in below, so they are at hand if the user leaves the automatic time scale.
            config->SetTimeScale_Auto(true);
            config->SetYScale_UserRange(axis->UserRange());
            config->SetYScale_StepValue(axis->StepValue);
            config->SetYScale_UserStart(axis->UserVon());
            config->SetYScale_UserEnd(axis->UserBis());
            // The range and step the axis is working with at present, as opposed to the user's
            // wishes set above. QView_DoPropChange repeats this call after recalculating, so the
            // wizard shows the new numbers.
            config->SetRT_YScale(axis->GesamtMin, axis->GesamtMax, axis->StepValue);
            config->SetTimeScale_UserStart(parts.Range->StartAbsolute());
            config->SetTimeScale_UserEnd(parts.Range->EndAbsolute());
            // If the chart has no such data serie, the symbol, curve-break and line switches keep
            // the values the setting came with; the scale values above are filled all the same.
            if (const TKClass_KDTimeLineSerie* serie = series->GetSerieByTypeAndCaption(kdtlsData, kWizardSerie)) {
                if (const TKClass_KDTimeLineGraphic* graphic = serie->Graphic()) {
                    config->SetShowSymbols(graphic->DrawSymbols());
                    config->SetBreakCurve(graphic->BreakCurve());
                    config->SetBreakValue(graphic->BreakCurveValue());
                    config->SetBreakTime(graphic->BreakCurveTime());
                }
                if (const TKClass_KDTimeLineSpecial* line = serie->GetFixedLineByLegendText(kWizardGroundLevel))
                    config->SetShowGelaendehoehe(line->ShowLine());
                if (const TKClass_KDTimeLineSpecial* line = serie->GetFixedLineByLegendText(kWizardMaximum))
                    config->SetShowMaximum(line->ShowLine());
            }
            // Chart to wizard here; QView_DoPropChange makes the same call in the opposite
            // direction before it applies the single switches.
            if (config->Series())
                config->Series()->AssignClass(series);
            return false;
        }
        return false;
    }
    if (type == kdtXY) {
        const TKClass_KDChartXY* xy = chart->XYChart();
        // Only the three x classes are tested, so everything else selects the y axis. The class
        // tests in the branches below decide whether a parameter or scale setting is really meant.
        const bool isX = QVSetting->IsClassType(QVC_XAxisParam) || QVSetting->IsClassType(QVC_XAxisScale) ||
                         QVSetting->IsClassType(QVC_XAxisRange);
        TKClass_KDChartAxis* chartAxis = xy ? (isX ? xy->XAxis() : xy->YAxis()) : nullptr;
        TKClass_ValueAxisParams* axis = axisParams(chartAxis);
        if (!axis)
            return false;
        // The cast alone is not enough: the class type must also be one of the two XY parameter
        // settings, as other settings share this base class.
        if (auto* config = ObjectAs<TKClass_QVC_AxisParamBase>(QVSetting);
            config && (QVSetting->IsClassType(QVC_XAxisParam) || QVSetting->IsClassType(QVC_YAxisParam))) {
            const TKClass_KDChartParameter* parameter = chartAxis->ChartParameter();
            // An axis without a chart parameter gives empty formula and title but still its
            // decimals and range. The assign call that follows then changes nothing, because
            // assignXYParameter insists on the parameter.
            copyParameter(*axis, parameter ? parameter->Formula() : QString(), parameter ? parameter->Title() : QString(),
                          *config);
            if (isX)
                QView_AssignXAxisParam(*config);
            else
                QView_AssignYAxisParam(*config);
        } else if (auto* scale = ObjectAs<TKClass_QVC_AxisScale>(QVSetting);
                   scale && (QVSetting->IsClassType(QVC_XAxisScale) || QVSetting->IsClassType(QVC_YAxisScale))) {
            copyScale(*axis, *scale);
            if (isX)
                QView_AssignXAxisScale(*axis, *scale);
            else
                QView_AssignYAxisScale(*axis, *scale);
        } else if (auto* range = ObjectAs<TKClass_QVC_AxisRangeBase>(QVSetting)) {
            copyRange(*axis, *range);
            if (isX)
                QView_AssignXAxisRange(*axis, *range);
            else
                QView_AssignYAxisRange(*axis, *range);
        }
        return false;
    }
    if (type == kdtSchoeller) {
        const TKClass_KDChartSchoeller* schoeller = chart->SchoellerChart();
        // Only the y axis of this chart type is adjustable here, so there is no choice between
        // axes as in the XY branch.
        TKClass_ValueAxisParams* axis = schoeller ? schoeller->ValueAxisParamsY() : nullptr;
        if (!axis)
            return false;
        if (auto* scale = ObjectAs<TKClass_QVC_AxisScale>(QVSetting); scale && QVSetting->IsClassType(QVC_YAxisScale)) {
            copyScale(*axis, *scale);
            QView_AssignYAxisScale(*axis, *scale);
        } else if (auto* range = ObjectAs<TKClass_QVC_AxisRangeBase>(QVSetting);
                   range && QVSetting->IsClassType(QVC_YAxisRange)) {
            copyRange(*axis, *range);
            QView_AssignYAxisRange(*axis, *range);
        }
    }
    return false;
}

// ---- Applying a setting ----

void TKClass_DrawKDChart::QView_AssignTimeLineAxisRange(const TKClass_QVC_TimeLineAxisRange& Config)
{
    using namespace TK_DrawKDChart_QuickView_impl;
    TKClass_KDTimeAxisRange* range = timeLineParts(KDChart()).Range;
    if (!range)
        return;
    // The types are set along with the dates: dates stored while an end is still relative would
    // not make the range an absolute one.
    range->SetStartType(tiaxt_absolut);
    range->SetStartAbsolute(Config.StartAbsolute());
    range->SetEndType(tiaxt_absolut);
    range->SetEndAbsolute(Config.EndAbsolute());
}

void TKClass_DrawKDChart::QView_AssignTimeLineTimeAxisScale(const TKClass_QVC_TimeLineTimeAxisScale& Config)
{
    using namespace TK_DrawKDChart_QuickView_impl;
    TKClass_KDTimeAxisScale* scale = timeLineParts(KDChart()).Scale;
    if (!scale)
        return;
    scale->SetAnzahlHaupt(Config.MainTick());
    scale->SetAnzahlTeil(Config.HelpTick());
}

void TKClass_DrawKDChart::QView_AssignTimeLineStartRelative(const TKClass_QVC_TimeLineStartRelative& Config)
{
    using namespace TK_DrawKDChart_QuickView_impl;
    TKClass_KDTimeAxisRange* range = timeLineParts(KDChart()).Range;
    if (!range)
        return;
    // Start and end are changed together, so an earlier end type is always replaced by tiaxt_now.
    // Since the start is now relative, QView_IAmQVClassHandler goes on accepting this setting and
    // refuses the one with absolute dates.
    range->SetStartType(tiaxt_relativ);
    range->SetStartRelativeType(Config.StartRelativeType());
    range->SetStartRelative(Config.StartRelative());
    range->SetStartRelativeRound(true);
    range->SetEndType(tiaxt_now);
}

void TKClass_DrawKDChart::QView_AssignXAxisParam(const TKClass_QVC_AxisParamBase& Config)
{
    const TKClass_KDChart* chart = KDChart();
    // Unlike the range and scale methods, this one finds the axis itself: it needs the chart axis
    // with its chart parameter, which cannot be reached from the axis parameters.
    if (const TKClass_KDChartXY* xy = chart ? chart->XYChart() : nullptr)
        TK_DrawKDChart_QuickView_impl::assignXYParameter(xy->XAxis(), Config);
}

void TKClass_DrawKDChart::QView_AssignYAxisParam(const TKClass_QVC_AxisParamBase& Config)
{
    const TKClass_KDChart* chart = KDChart();
    if (const TKClass_KDChartXY* xy = chart ? chart->XYChart() : nullptr)
        TK_DrawKDChart_QuickView_impl::assignXYParameter(xy->YAxis(), Config);
}

void TKClass_DrawKDChart::QView_AssignXAxisRange(TKClass_ValueAxisParams& AxisParams,
                                                 const TKClass_QVC_AxisRangeBase& Config)
{
    TK_DrawKDChart_QuickView_impl::assignRange(AxisParams, Config);
}

void TKClass_DrawKDChart::QView_AssignYAxisRange(TKClass_ValueAxisParams& AxisParams,
                                                 const TKClass_QVC_AxisRangeBase& Config)
{
    TK_DrawKDChart_QuickView_impl::assignRange(AxisParams, Config);
}

void TKClass_DrawKDChart::QView_AssignXAxisScale(TKClass_ValueAxisParams& AxisParams,
                                                 const TKClass_QVC_AxisScale& Config)
{
    TK_DrawKDChart_QuickView_impl::assignScale(AxisParams, Config);
}

void TKClass_DrawKDChart::QView_AssignYAxisScale(TKClass_ValueAxisParams& AxisParams,
                                                 const TKClass_QVC_AxisScale& Config)
{
    TK_DrawKDChart_QuickView_impl::assignScale(AxisParams, Config);
}

void TKClass_DrawKDChart::QView_AssignTimeLine_Wizzard(const TKClass_QVC_TimeLine_Wizzard& Config)
{
    using namespace TK_DrawKDChart_QuickView_impl;
    // Axis and range are handled independently, so a chart lacking one still gets the other. The
    // switches for symbols, breaks and lines are not applied here but in QView_DoPropChange.
    const TTimeLineParts parts = timeLineParts(KDChart());
    if (TKClass_ValueAxisParams* axis = axisParams(parts.Left)) {
        axis->SetDecimals(kWizardDecimals);
        // Main tick count and user range exclude each other. For a user range from 0 to 50 with
        // step 10 the flag becomes false, UserRange true and StepValue 10; with the user range
        // off, the axis goes by its main tick count again.
        axis->SetUseAnzahlHaupt(!Config.YScale_UserRange());
        // Written directly to the member. QView_DoPropChange passes the same number to SetStep
        // beforehand, so both places hold the wizard's step.
        axis->StepValue = Config.YScale_StepValue();
        axis->SetUserRange(Config.YScale_UserRange());
        axis->SetUserVon(Config.YScale_UserStart());
        axis->SetUserBis(Config.YScale_UserEnd());
    }
    if (TKClass_KDTimeAxisRange* range = parts.Range) {
        // One type serves both ends, so the wizard cannot mix, say, an absolute start with another
        // kind of end. The dates below are stored whatever the type is.
        range->SetStartType(Config.TimeScaleType());
        range->SetEndType(Config.TimeScaleType());
        range->SetStartAbsolute(Config.TimeScale_UserStart());
        range->SetEndAbsolute(Config.TimeScale_UserEnd());
    }
}

void TKClass_DrawKDChart::QView_DoPropChange(TK_Kolvex* QVSetting, quint16 ChangeCode)
{
    using namespace TK_DrawKDChart_QuickView_impl;
    // Every change of a setting is treated alike: the whole setting is applied again, so which
    // property changed makes no difference.
    Q_UNUSED(ChangeCode);
    const TKClass_KDChart* chart = KDChart();
    if (!QVSetting || !chart)
        return;
    const TCTO_DiagrammTyp type = chart->GetChartType();
    // The order counts: the element's own picture is recalculated first, so that the elements
    // depending on it are refreshed from the new state.
    const auto recalculate = [&] {
        CreateElementPicturesCalcDrawDC();
        RefreshDependingElements();
    };
    if (type == kdtTimeLine) {
        const TTimeLineParts parts = timeLineParts(chart);
        TKClass_KDTimeLineSeries* series = TimeLineSeries();
        if (const auto* config = ObjectAs<TKClass_QVC_TimeLineStartRelative>(QVSetting)) {
            QView_AssignTimeLineStartRelative(*config);
        } else if (const auto* range = ObjectAs<TKClass_QVC_TimeLineAxisRange>(QVSetting)) {
            QView_AssignTimeLineAxisRange(*range);
        } else if (const auto* scale = ObjectAs<TKClass_QVC_TimeLineTimeAxisScale>(QVSetting)) {
            QView_AssignTimeLineTimeAxisScale(*scale);
        } else if (QVSetting->IsClassType(QVC_TimeLineYAxisScaleLeft) ||
                   QVSetting->IsClassType(QVC_TimeLineYAxisScaleRight)) {
            const bool left = QVSetting->IsClassType(QVC_TimeLineYAxisScaleLeft);
            const auto* axisScale = ObjectAs<TKClass_QVC_AxisScale>(QVSetting);
            // The axis can be missing on either side. The assignment is then skipped, but the
            // recalculation at the end still takes place.
            if (TKClass_ValueAxisParams* axis = axisParams(left ? parts.Left : parts.Right); axis && axisScale)
                QView_AssignYAxisScale(*axis, *axisScale);
        } else if (QVSetting->IsClassType(QVC_TimeLineLeftAxisParam) ||
                   QVSetting->IsClassType(QVC_TimeLineRightAxisParam)) {
            const bool left = QVSetting->IsClassType(QVC_TimeLineLeftAxisParam);
            const auto* config = ObjectAs<TKClass_QVC_AxisParamBase>(QVSetting);
            TKClass_KDTimeLineYAxis* yAxis = left ? parts.Left : parts.Right;
            TKClass_ValueAxisParams* axis = axisParams(yAxis);
            if (config && axis) {
                // Without series only the formula is dropped; range, decimals and title are still
                // applied to the axis.
                if (series)
                    series->SetFormula(left ? tlca_aLeft : tlca_aRight, config->Formula());
                assignRange(*axis, *config);
                yAxis->SetTitle(config->AxisLabel());
            }
        } else if (auto* wizard = ObjectAs<TKClass_QVC_TimeLine_Wizzard>(QVSetting)) {
            // Leaves without recalculating, since nothing has been changed up to this point.
            if (!QVCTimeLineWizardOffered() || !series)
                return;
            // Has to come first. The calls below act on the series as they are after this
            // assignment; done later, it could overwrite the symbols, breaks and line switches
            // they set.
            if (wizard->Series())
                series->AssignClass(wizard->Series());
            series->ShowSymbols(wizard->ShowSymbols());
            // The left y axis and the time range as the wizard's assignment gives them, the step too.
            TKClass_ValueAxisParams* axis = axisParams(parts.Left);
            if (axis)
                axis->SetStep(wizard->YScale_StepValue());
            series->BreakCurves(wizard->BreakCurve(), wizard->BreakValue(), wizard->BreakTime());
            // Looked up only after the series were assigned from the wizard, so that the serie
            // found belongs to the state about to be drawn.
            if (TKClass_KDTimeLineSerie* serie = series->GetSerieByTypeAndCaption(kdtlsData, kWizardSerie)) {
                if (TKClass_KDTimeLineSpecial* line = serie->GetFixedLineByLegendText(kWizardGroundLevel))
                    line->SetShowLine(wizard->ShowGelaendehoehe());
                if (TKClass_KDTimeLineSpecial* line = serie->GetFixedLineByLegendText(kWizardMaximum))
                    line->SetShowLine(wizard->ShowMaximum());
            }
            QView_AssignTimeLine_Wizzard(*wizard);
            // Called here instead of at the end of the method because the actual range and step
            // are read back right after it. The return that follows keeps the work from being done
            // twice.
            recalculate();
            // What the left y axis used in the end.
            if (axis)
                wizard->SetRT_YScale(axis->GesamtMin, axis->GesamtMax, axis->StepValue);
            return;
        }
    } else if (type == kdtXY) {
        const TKClass_KDChartXY* xy = chart->XYChart();
        const bool isX = QVSetting->IsClassType(QVC_XAxisParam) || QVSetting->IsClassType(QVC_XAxisScale) ||
                         QVSetting->IsClassType(QVC_XAxisRange);
        TKClass_ValueAxisParams* axis = xy ? axisParams(isX ? xy->XAxis() : xy->YAxis()) : nullptr;
        const auto* parameter = ObjectAs<TKClass_QVC_AxisParamBase>(QVSetting);
        const auto* scale = ObjectAs<TKClass_QVC_AxisScale>(QVSetting);
        const auto* range = ObjectAs<TKClass_QVC_AxisRangeBase>(QVSetting);
        // No axis test is needed in this branch, as the assign method finds the axis itself and
        // copes with a missing one. The scale and range branches dereference the axis and
        // therefore check it.
        if (parameter && (QVSetting->IsClassType(QVC_XAxisParam) || QVSetting->IsClassType(QVC_YAxisParam))) {
            if (isX)
                QView_AssignXAxisParam(*parameter);
            else
                QView_AssignYAxisParam(*parameter);
        } else if (axis && scale && (QVSetting->IsClassType(QVC_XAxisScale) || QVSetting->IsClassType(QVC_YAxisScale))) {
            if (isX)
                QView_AssignXAxisScale(*axis, *scale);
            else
                QView_AssignYAxisScale(*axis, *scale);
        } else if (axis && range) {
            if (isX)
                QView_AssignXAxisRange(*axis, *range);
            else
                QView_AssignYAxisRange(*axis, *range);
        }
    } else if (type == kdtSchoeller) {
        const TKClass_KDChartSchoeller* schoeller = chart->SchoellerChart();
        TKClass_ValueAxisParams* axis = schoeller ? schoeller->ValueAxisParamsY() : nullptr;
        const auto* scale = ObjectAs<TKClass_QVC_AxisScale>(QVSetting);
        const auto* range = ObjectAs<TKClass_QVC_AxisRangeBase>(QVSetting);
        // As with the XY chart, the class type is checked besides the cast, so a setting made for
        // another axis but sharing the base class changes nothing.
        if (axis && scale && QVSetting->IsClassType(QVC_YAxisScale))
            QView_AssignYAxisScale(*axis, *scale);
        else if (axis && range && QVSetting->IsClassType(QVC_YAxisRange))
            QView_AssignYAxisRange(*axis, *range);
    }
    // Reached by every setting except the wizard, even when no branch applied anything, so a call
    // with an unsuitable setting still costs a full recalculation.
    recalculate();
}

// ---- Selectors ----

bool TKClass_DrawKDChart::QView_HasQVSelectors(TStringList* List)
{
    // The list may be null: it is handed on as it is, and QView_IAmQVClassHandler calls it that
    // way just to learn whether there are selectors.
    const TKClass_KDChart* chart = KDChart();
    if (!chart)
        return false;
    // Where the selectors live depends on the chart type: in the series of a time line, in the
    // preselection of the data source for single charts and the rose, otherwise in the chart
    // series. A gap anywhere along that chain counts as having none.
    switch (chart->GetChartType()) {
    case kdtTimeLine: {
        const TKClass_KDTimeLineSeries* series = TimeLineSeries();
        return series && series->HasQVSelectors(List);
    }
    case kdtSingleCharts: {
        const TKClass_KDSingleCharts* single = chart->SingleCharts();
        const TKClass_KDChartDataSource* source = single ? single->KDChartDataSource() : nullptr;
        const TKClass_PreSelection* selection = source ? source->PreSelection() : nullptr;
        return selection && selection->HasQVSelectors(List);
    }
    case kdtRose: {
        const TKClass_KDChartRose* rose = chart->RoseChart();
        const TKClass_KDChartDataSource* source = rose ? rose->DataSource() : nullptr;
        const TKClass_PreSelection* selection = source ? source->PreSelection() : nullptr;
        return selection && selection->HasQVSelectors(List);
    }
    default: {
        const TKClass_KDChartSeries* series = ChartSeries();
        return series && series->HasQVSelectors(List);
    }
    }
}

bool TKClass_DrawKDChart::QView_SelectorParamChange(const QString& SelectorName, const QString& Parameter)
{
    // Hands a new parameter for the named selector to the chart's data and returns the answer from
    // there. This method does not recalculate the picture itself.
    const TKClass_KDChart* chart = KDChart();
    if (!chart)
        return false;
    switch (chart->GetChartType()) {
    case kdtTimeLine: {
        TKClass_KDTimeLineSeries* series = TimeLineSeries();
        return series && series->HasChangedQVSelectors(SelectorName, Parameter);
    }
    case kdtSingleCharts: {
        const TKClass_KDSingleCharts* single = chart->SingleCharts();
        const TKClass_KDChartDataSource* source = single ? single->KDChartDataSource() : nullptr;
        TKClass_PreSelection* selection = source ? source->PreSelection() : nullptr;
        return selection && selection->HasChangedQVSelectors(SelectorName, Parameter);
    }
    default: {
        TKClass_KDChartSeries* series = ChartSeries();
        return series && series->HasChangedQVSelectors(SelectorName, Parameter);
    }
    }
}

// ---- Portal ----

void TKClass_DrawKDChart::PORTAL_GetLinkMap(const TWO_System& World, TKClass_LinkMapItems& LinkMap)
{
    const TKClass_KDChart* chart = KDChart();
    const TKClass_KDTimeLineChart* timeLine = ChartType() == kdtTimeLine ? chart->TimeLineChart() : nullptr;
    TKClass_KDTimeLineAxis* axis = timeLine ? timeLine->TimeAxis() : nullptr;
    const TKClass_KLConditionLinks* links = axis ? axis->ConditionLinks() : nullptr;
    // Leaves before the chart world is created, so charts without condition links cost next to
    // nothing. Other chart types end here too, as they have no time axis.
    if (!links || links->Count() == 0)
        return;
    const std::unique_ptr<TWO_System> chartWorld = CreateChartWorld();
    TStringList ids;
    GetObjectIDsFromGroup(ids);
    const TKClass_KDTimeLineSeries* series = TimeLineSeries();
    // Without object ids there is nothing a label could link to, so the link map stays as it was.
    if (!chartWorld || ids.Count() == 0)
        return;
    // The areas are pixels of the page picture: the chart world (page units) composed with the
    // page world.
    const TW2PixGuard keep;
    // Two points fix each axis of the composed mapping, so 0 and 1 are sent through both worlds.
    // If the chart world maps x to 2 + 3x and the page world multiplies by 10, then 0 gives 20 and
    // 1 gives 50, so x lands at 20 + 30x.
    const TWO_System deviceChart(0, 0, 1, 1, World.ConWX(chartWorld->ConWX(0)), World.ConWY(chartWorld->ConWY(0)),
                                 World.ConWX(chartWorld->ConWX(1)), World.ConWY(chartWorld->ConWY(1)), false,
                                 FitType::UnFit);
    // Only the areas are collected: the device context is never drawn on.
    TKolvexReferenceDC reference;
    // The axis runs its normal calculation and drawing, so the clickable areas follow the same
    // layout as the drawn labels. The link map passed in receives them, and the ids go along as
    // one text. Without series both time stamps are 0.
    axis->HandleCalcAndDraw(reference.DC(), deviceChart, World, series ? series->MaxTimeStamp : 0,
                            series ? series->MinTimeStamp : 0, &LinkMap, ids.Text());
}
