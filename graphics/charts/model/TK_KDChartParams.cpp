// STORED FORMAT: the chart parameters and their two series holders. A change needs a round-trip
// test.
#include "graphics/charts/model/TK_KDChartParams.h"

#include "core/messages/MessageText.h"
#include "graphics/charts/TK_KDChartDataSource.h"
#include "graphics/charts/model/TK_KDChart.h"
#include "graphics/charts/model/TK_KDChartDesign.h"
#include "graphics/charts/model/TK_KDChartSerie.h"
#include "graphics/charts/model/TK_KDChartTemplate.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TK_SymbolLib.h"
#include "graphics/primitives/TK_UserPolyLine.h"

namespace TK_KDChartParams_impl {
namespace {

// Holds together the parts that describe one chart and answers questions that depend on its type
// or its series. InitProperties creates both series holders, the chart, the template and the
// design side by side, and the chart's type later decides which series the tree shows and which
// frame class applies. The data-source queries walk from holder to series to source and fall back
// to 0 or an empty string when a link is missing. LoadSgnSymTabs works on the design alone and has
// to run before the areas and symbols are drawn.
constexpr quint16 kMsgProperties = 2494;

} // namespace
} // namespace TK_KDChartParams_impl

// ---- TKClass_KDChartDrawSeries ----

void TKClass_KDChartDrawSeries::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_KDChartSeries>(), ObjSeries, 1);
}

TKClass_KDChartSeries* TKClass_KDChartDrawSeries::Series() const
{
    return GetObjectAs<TKClass_KDChartSeries>(ObjSeries);
}

// ---- TKClass_KDTimeLineDrawSeries ----

void TKClass_KDTimeLineDrawSeries::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_KDTimeLineSeries>(), ObjSeries, 1);
}

TKClass_KDTimeLineSeries* TKClass_KDTimeLineDrawSeries::Series() const
{
    return GetObjectAs<TKClass_KDTimeLineSeries>(ObjSeries);
}

// Goes through the series in stored order and lets the first one on the axis decide. If series 0
// lies on another axis and series 1 and 2 on the requested one, series 1 gives the answer.
quint8 TKClass_KDTimeLineDrawSeries::FindDataSourceType(Ttlca_axis AxisType) const
{
    const TKClass_KDTimeLineSeries* series = Series();
    // The null test sits in the loop condition, so a missing collection means no pass and the
    // result 0.
    for (qsizetype i = 0; series && i < series->Count(); ++i) {
        const TKClass_KDTimeLineSerie* serie = series->Item(i);
        const TKClass_KDTimeLineCalculation* calculation = serie ? serie->Calculation() : nullptr;
        // A series without a calculation has no axis to compare and is skipped.
        if (!calculation || calculation->AxisType() != AxisType)
            continue;
        const TKClass_KDTimeLineDataSource* source = serie->DataSource();
        // The search ends here even when the matching series has no data source; later series on
        // the same axis are not consulted. A 0 can therefore mean no match or a match without a
        // source.
        return source ? source->DataSourceType() : 0;
    }
    return 0;
}

// Only series 0 is examined. If it has no data source the name is empty, even when a later series
// has one.
QString TKClass_KDTimeLineDrawSeries::GetFrameQueryName() const
{
    const TKClass_KDTimeLineSeries* series = Series();
    const TKClass_KDTimeLineSerie* first = series && series->Count() > 0 ? series->Item(0) : nullptr;
    const TKClass_KDTimeLineDataSource* source = first ? first->DataSource() : nullptr;
    return source ? source->QueryName() : QString();
}

// ---- TKClass_KDChartParams ----

void TKClass_KDChartParams::InitProperties()
{
    TK_Kolvex::InitProperties();
    // All five parts are created whatever the chart type, so code that needs the series must first
    // ask the chart for its type. The ids are part of the stored format.
    InitKolvexClass(ClassOf<TKClass_KDChartDrawSeries>(), ObjDrawSeries);
    InitKolvexClass(ClassOf<TKClass_KDChart>(), ObjKDChart);
    InitKolvexClass(ClassOf<TKClass_KDChartTemplate>(), ObjChartTemplate);
    InitKolvexClass(ClassOf<TKClass_KDTimeLineDrawSeries>(), ObjTimeLineDrawSeries);
    InitKolvexClass(ClassOf<TKClass_KDChartDesign>(), ObjChartDesign);
}

TKClass_KDChartDrawSeries* TKClass_KDChartParams::DrawSeries() const
{
    return GetObjectAs<TKClass_KDChartDrawSeries>(ObjDrawSeries);
}

TKClass_KDChart* TKClass_KDChartParams::KDChart() const
{
    return GetObjectAs<TKClass_KDChart>(ObjKDChart);
}

TKClass_KDChartTemplate* TKClass_KDChartParams::ChartTemplate() const
{
    return GetObjectAs<TKClass_KDChartTemplate>(ObjChartTemplate);
}

TKClass_KDTimeLineDrawSeries* TKClass_KDChartParams::TimeLineDrawSeries() const
{
    return GetObjectAs<TKClass_KDTimeLineDrawSeries>(ObjTimeLineDrawSeries);
}

TKClass_KDChartDesign* TKClass_KDChartParams::ChartDesign() const
{
    return GetObjectAs<TKClass_KDChartDesign>(ObjChartDesign);
}

// Searches the parents of the object, so it can be called for something nested deep inside a
// series. The result 0 also covers a null object and a series without a data source.
quint8 TKClass_KDChartParams::GetSerieDataSourceType(const TK_Kolvex* Object)
{
    if (!Object)
        return 0;
    // The chart series is tried first and settles the result once found; the time-line search runs
    // only when there is none.
    if (const auto* serie = ObjectAs<TKClass_KDChartSerie>(Object->GetParentClassSelf(ClassOf<TKClass_KDChartSerie>()))) {
        const TKClass_KDChartDataSource* source = serie->DataSource();
        return source ? source->DataSourceType() : 0;
    }
    if (const auto* serie =
            ObjectAs<TKClass_KDTimeLineSerie>(Object->GetParentClassSelf(ClassOf<TKClass_KDTimeLineSerie>()))) {
        const TKClass_KDTimeLineDataSource* source = serie->DataSource();
        return source ? source->DataSourceType() : 0;
    }
    return 0;
}

// Reads the chart series only, not the time-line holder, which has its own method of this name. As
// there, series 0 alone counts.
QString TKClass_KDChartParams::GetFrameQueryName() const
{
    const TKClass_KDChartDrawSeries* drawSeries = DrawSeries();
    const TKClass_KDChartSeries* series = drawSeries ? drawSeries->Series() : nullptr;
    const TKClass_KDChartSerie* first = series && series->Count() > 0 ? series->Item(0) : nullptr;
    const TKClass_KDChartDataSource* source = first ? first->DataSource() : nullptr;
    return source ? source->QueryName() : QString();
}

// Areas and symbols are handled independently, and an entry with an incomplete chain of
// sub-objects is skipped without stopping the rest. The replacement name applies to area fills
// only; symbols keep their own library.
void TKClass_KDChartParams::LoadSgnSymTabs(const QString& ReplacementSignLib)
{
    const TKClass_KDChartDesign* design = ChartDesign();
    if (!design)
        return;
    if (const TKClass_UserPolyLines* polyLines = design->UserPolyLines()) {
        for (qsizetype i = 0; i < polyLines->Count(); ++i) {
            const TKClass_UserPolyLine* polyLine = polyLines->Item(i);
            const TKClass_SignOutLine* fill = polyLine ? polyLine->SignOutLine() : nullptr;
            TKClass_MergedSign* defs = fill && fill->Sign() ? fill->Sign()->SignDefs() : nullptr;
            if (!defs)
                continue;
            // Must come before the load, which reads the name back from the same definitions. The
            // new name stays in the design after this call, and it is set even when there is no
            // registry to load from.
            if (!ReplacementSignLib.isEmpty())
                defs->SetSignTab(ReplacementSignLib);
            if (TSGN_SgnReg* registry = SignRegistry())
                registry->LoadSignLib(defs->SignTab(), true);
        }
    }
    if (const TKClass_UserSymbols* symbols = design->UserSymbols()) {
        for (qsizetype i = 0; i < symbols->Count(); ++i) {
            const TKClass_UserSymbol* symbol = symbols->Item(i);
            const TKClass_GraphicSymbol* graphic = symbol ? symbol->Symbol() : nullptr;
            const TKClass_SingleSymbol* defs = graphic ? graphic->SymbolDefs() : nullptr;
            if (!defs)
                continue;
            if (TSGN_SymReg* registry = SymbolRegistry())
                registry->LoadSymbolLib(defs->SymbTab(), true);
        }
    }
}

QString TKClass_KDChartParams::UserClassName() const
{
    return MessageText(TK_KDChartParams_impl::kMsgProperties);
}

// The order of the calls is the order of the nodes: chart, series, design. The series collection
// is added directly, so its holder does not appear as a level of its own.
void TKClass_KDChartParams::TreeViewUI_CreateChildNodes()
{
    TKClass_KDChart* chart = KDChart();
    if (chart)
        TreeViewUI_AddChildClass(chart);
    // A missing chart is treated as an unknown type, which adds no series node; the design is
    // still added.
    const TCTO_DiagrammTyp type = chart ? chart->GetChartType() : kdtUnknown;
    if (type == kdtTimeLine) {
        // The holder and its collection are both tested, since either may be missing.
        if (TKClass_KDTimeLineDrawSeries* drawSeries = TimeLineDrawSeries(); drawSeries && drawSeries->Series())
            TreeViewUI_AddChildClass(drawSeries->Series());
    } else if (type != kdtUnknown && type != kdtSingleCharts && type != kdtRose) {
        if (TKClass_KDChartDrawSeries* drawSeries = DrawSeries(); drawSeries && drawSeries->Series())
            TreeViewUI_AddChildClass(drawSeries->Series());
    }
    if (TKClass_KDChartDesign* design = ChartDesign())
        TreeViewUI_AddChildClass(design);
}

TK_KolvexClass TKClass_KDChartParams::GetFrameClass(TK_Kolvex* referenceObject) const
{
    const TKClass_KDChart* chart = KDChart();
    // Without a chart the switch takes the default branch and the base class decides.
    switch (chart ? chart->GetChartType() : kdtUnknown) {
    case kdtGeneseBbg:
    case kdtPiper:
    case kdtDurov:
    case kdtSchoeller: return TK_KolvexClass::Of<TKHint_Protokoll>();
    default: return TK_Kolvex::GetFrameClass(referenceObject);
    }
}
