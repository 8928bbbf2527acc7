// STORED FORMAT: chart axes. A change needs a round-trip test.
#include "graphics/charts/TK_KDChartAxis.h"

#include "core/messages/MessageText.h"
#include "graphics/charts/TK_KDChartParameter.h"
#include "graphics/charts/TK_ValueAxisParams.h"

namespace TK_KDChartAxis_impl {
namespace {

constexpr quint16 kMsgXAxis = 1279;
constexpr quint16 kMsgYAxis = 1275;

} // namespace
} // namespace TK_KDChartAxis_impl

void TKClass_KDChartAxis::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_KDChartParameter>(), ObjChartParameter);
    // The chart defaults are applied only when the axis parameters are newly created, so the
    // settings of an existing axis are not overwritten.
    if (InitKolvexClass(ClassOf<TKClass_ValueAxisParams>(), ObjAxisParams, 1))
        AxisParams()->PrepareForCharts();
}

TKClass_KDChartParameter* TKClass_KDChartAxis::ChartParameter() const
{
    return GetObjectAs<TKClass_KDChartParameter>(ObjChartParameter);
}

TKClass_ValueAxisParams* TKClass_KDChartAxis::AxisParams() const
{
    return GetObjectAs<TKClass_ValueAxisParams>(ObjAxisParams);
}

QString TKClass_KDChartAxis::UserClassName() const
{
    using namespace TK_KDChartAxis_impl;
    return MessageText(Ident == 1 ? kMsgXAxis : kMsgYAxis);
}

TK_KolvexClass TKClass_KDChartAxis::GetFrameClass(TK_Kolvex* referenceObject) const
{
    // The parameter is asked instead of Ident, because the x axis of a grain chart has ident 1 as
    // well and must keep the ordinary frame. Without a parameter the base class decides.
    const TKClass_KDChartParameter* parameter = ChartParameter();
    if (parameter && parameter->IsXYChartXAxis())
        return TK_KolvexClass::Of<TKFrame_XYChartXAxis>();
    return TK_Kolvex::GetFrameClass(referenceObject);
}

void TKClass_KDChartAxis::TreeViewUI_CreateChildNodes()
{
    const TKClass_KDChartParameter* parameter = ChartParameter();
    // When the records form the categories, the axis has no value scale to edit, so its node is
    // left out. The parameters object itself is not removed, and the node returns once the option
    // is switched off.
    if (parameter && parameter->IsXYChartXAxis() && parameter->RecordsBuildXCategories())
        return;
    if (TKClass_ValueAxisParams* params = AxisParams())
        TreeViewUI_AddChildClass(params);
}
