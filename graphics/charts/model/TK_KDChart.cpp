// STORED FORMAT: the chart and its kind children. A change needs a round-trip test.
#include "graphics/charts/model/TK_KDChart.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_Property.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/TK_HydroChemDiagrams.h"
#include "graphics/charts/TK_KDChartAxis.h"
#include "graphics/charts/TK_KDChartParameter.h"
#include "graphics/charts/TK_KDChartTriangle.h"
#include "graphics/charts/TK_KDChartXY.h"
#include "graphics/charts/model/TK_KDChartCircle.h"
#include "graphics/charts/model/TK_KDChartGrain.h"
#include "graphics/charts/model/TK_KDChartRose.h"
#include "graphics/charts/model/TK_KDChartSchoeller.h"
#include "graphics/charts/model/TK_KDChartTemplate.h"
#include "graphics/charts/model/TK_KDSingleCharts.h"
#include "graphics/charts/timelines/TK_KDTimeLineChart.h"

namespace TK_KDChart_impl {
namespace {

constexpr quint16 kMsgDiagramType = 6434;
// The chart template is child 3 of the chart parameters.
constexpr quint8 kParamsChartTemplate = 3;

// Follows the chain from XY chart to X axis to its parameter and gives null as soon as one link is
// absent. The chart type is not looked at here, so callers test it themselves.
const TKClass_KDChartParameter* xParameterOf(const TKClass_KDChart& chart)
{
    const TKClass_KDChartXY* xy = chart.XYChart();
    const TKClass_KDChartAxis* axis = xy ? xy->XAxis() : nullptr;
    return axis ? axis->ChartParameter() : nullptr;
}

} // namespace
} // namespace TK_KDChart_impl

void TKClass_KDChart::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The time-line default is written only when InitProperty reports true; otherwise the chart
    // type is left as it stands.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropChartType))
        SetChartType(kdtTimeLine);
    // These children are set up whatever the chart type is; the type only selects which of them is
    // in use.
    InitKolvexClass(ClassOf<TKClass_KDChartTriangle>(), ObjTriangle);
    InitKolvexClass(ClassOf<TKClass_KDChartXY>(), ObjXYChart);
    InitKolvexClass(ClassOf<TKClass_KDChartPiper>(), ObjPiperChart);
    InitKolvexClass(ClassOf<TKClass_KDChartDurov>(), ObjDurovChart);
    InitKolvexClass(ClassOf<TKClass_KDChartGenese>(), ObjGeneseChart);
    InitKolvexClass(ClassOf<TKClass_KDTimeLineChart>(), ObjTimeLineChart);
    InitKolvexClass(ClassOf<TKClass_KDSingleCharts>(), ObjSingleCharts);
    InitKolvexClass(ClassOf<TKClass_KDChartGrain>(), ObjGrainChart);
    InitKolvexClass(ClassOf<TKClass_KDChartSchoeller>(), ObjSchoellerChart);
    InitKolvexClass(ClassOf<TKClass_KDChartCircle>(), ObjCircleChart);
}

// The stored number is cast without a range check, so a value outside the enumeration can come
// back. A switch over the result needs a default branch.
TCTO_DiagrammTyp TKClass_KDChart::GetChartType() const
{
    return TCTO_DiagrammTyp(GetPropertyValueEnum(PropChartType).toUInt());
}

// The type is stored as one byte, so its enumeration values must stay within 0 to 255.
void TKClass_KDChart::SetChartType(TCTO_DiagrammTyp value)
{
    SetPropertyValueEnum(PropChartType, QVariant::fromValue(quint8(value)));
}

// Like the accessors below, this looks up the child in its slot and may give null. A child that is
// present does not mean that its kind is the one selected; only GetChartType tells that.
TKClass_KDChartTriangle* TKClass_KDChart::Triangle() const
{
    return GetObjectAs<TKClass_KDChartTriangle>(ObjTriangle);
}

TKClass_KDChartXY* TKClass_KDChart::XYChart() const
{
    return GetObjectAs<TKClass_KDChartXY>(ObjXYChart);
}

TKClass_KDChartPiper* TKClass_KDChart::PiperChart() const
{
    return GetObjectAs<TKClass_KDChartPiper>(ObjPiperChart);
}

TKClass_KDChartDurov* TKClass_KDChart::DurovChart() const
{
    return GetObjectAs<TKClass_KDChartDurov>(ObjDurovChart);
}

TKClass_KDChartGenese* TKClass_KDChart::GeneseChart() const
{
    return GetObjectAs<TKClass_KDChartGenese>(ObjGeneseChart);
}

TKClass_KDTimeLineChart* TKClass_KDChart::TimeLineChart() const
{
    return GetObjectAs<TKClass_KDTimeLineChart>(ObjTimeLineChart);
}

TKClass_KDSingleCharts* TKClass_KDChart::SingleCharts() const
{
    return GetObjectAs<TKClass_KDSingleCharts>(ObjSingleCharts);
}

TKClass_KDChartGrain* TKClass_KDChart::GrainChart() const
{
    return GetObjectAs<TKClass_KDChartGrain>(ObjGrainChart);
}

TKClass_KDChartSchoeller* TKClass_KDChart::SchoellerChart() const
{
    return GetObjectAs<TKClass_KDChartSchoeller>(ObjSchoellerChart);
}

TKClass_KDChartRose* TKClass_KDChart::RoseChart() const
{
    return GetObjectAs<TKClass_KDChartRose>(ObjRoseChart);
}

TKClass_KDChartCircle* TKClass_KDChart::CircleChart() const
{
    return GetObjectAs<TKClass_KDChartCircle>(ObjCircleChart);
}

// The type is tested as well as the data source, because the XY child keeps its settings while
// another kind is selected. A Piper chart whose XY child uses data sequences still gives false.
bool TKClass_KDChart::IsDataSeqXYChart() const
{
    const TKClass_KDChartXY* xy = XYChart();
    return GetChartType() == kdtXY && xy && xy->UseDataSequenceData();
}

bool TKClass_KDChart::IsDynamicMeasurementDataXYChart() const
{
    const TKClass_KDChartXY* xy = XYChart();
    return GetChartType() == kdtXY && xy && xy->UseDynamicMeasurementData();
}

// True for either of the two data sources that XY charts can take from objects; for a type other
// than kdtXY both tests fail.
bool TKClass_KDChart::IsBasedOnKolvexObjectChart() const
{
    return IsDataSeqXYChart() || IsDynamicMeasurementDataXYChart();
}

// Needs the XY type and an X axis whose parameter builds categories from the records. A missing
// axis or parameter gives false.
bool TKClass_KDChart::IsXYCategoriesChart() const
{
    const TKClass_KDChartParameter* x = TK_KDChart_impl::xParameterOf(*this);
    return GetChartType() == kdtXY && x && x->RecordsBuildXCategories();
}

// Narrows the category chart to one whose X parameter has a distance formula, so a true result
// here implies IsXYCategoriesChart.
bool TKClass_KDChart::IsXYCategoriesDistanceChart() const
{
    const TKClass_KDChartParameter* x = TK_KDChart_impl::xParameterOf(*this);
    return IsXYCategoriesChart() && x && !x->DistanceFormula().isEmpty();
}

QString TKClass_KDChart::UserClassName() const
{
    return MessageText(TK_KDChart_impl::kMsgDiagramType);
}

// Adds nodes only when the chart sits below chart parameters, since the template shown with it
// comes from there. For kdtXY the tree becomes chart, then XY chart, then template.
void TKClass_KDChart::TreeViewUI_CreateChildNodes()
{
    const TK_Kolvex* params = GetParentClass(KDChartParamsClassID);
    if (!params)
        return;
    TK_Kolvex* kind = nullptr;
    switch (GetChartType()) {
    case kdtTri: kind = Triangle(); break;
    case kdtXY: kind = XYChart(); break;
    case kdtTimeLine: kind = TimeLineChart(); break;
    case kdtGeneseBbg: kind = GeneseChart(); break;
    case kdtPiper: kind = PiperChart(); break;
    case kdtDurov: kind = DurovChart(); break;
    case kdtGrain: kind = GrainChart(); break;
    case kdtSchoeller: kind = SchoellerChart(); break;
    case kdtCircle: kind = CircleChart(); break;
    case kdtSingleCharts:
        // The single charts carry their own template.
        if (TKClass_KDSingleCharts* single = SingleCharts())
            TreeViewUI_AddChildClass(single);
        // Returns before the shared step below, which would otherwise hang the template of the
        // chart parameters under the single charts too.
        return;
    // These types add no child node, and neither does a stored number outside the enumeration.
    case kdtUnknown:
    case kdtRose:
    default: return;
    }
    // The template is placed under the kind's node, so without a kind there is no place for it
    // either.
    if (!kind)
        return;
    TreeViewUI_AddChildClass(kind);
    // The template belongs to the chart parameters and is only displayed beneath the kind. If it
    // is absent, the kind's node remains without it.
    if (auto* chartTemplate = params->GetObjectAs<TKClass_KDChartTemplate>(TK_KDChart_impl::kParamsChartTemplate))
        kind->TreeViewUI_AddChildClass(chartTemplate);
}
