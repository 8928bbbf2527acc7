// STORED FORMAT: XY charts. A change needs a round-trip test.
#include "graphics/charts/TK_KDChartXY.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/charts/TK_KDChartAxis.h"
#include "graphics/charts/TK_KDChartParameter.h"

namespace TK_KDChartXY_impl {
namespace {

constexpr quint16 kMsgXYDiagram = 7548;

const TKClass_KDChartParameter* parameterOf(const TKClass_KDChartAxis* axis)
{
    return axis ? axis->ChartParameter() : nullptr;
}

bool formulaSet(const TKClass_KDChartParameter* parameter)
{
    return parameter && !TrimText(parameter->Formula()).isEmpty();
}

} // namespace
} // namespace TK_KDChartXY_impl

void TKClass_KDChartXY::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_KDChartAxis>(), ObjXAxis, 1);
    InitKolvexClass(ClassOf<TKClass_KDChartAxis>(), ObjYAxis, 2);
}

TKClass_KDChartAxis* TKClass_KDChartXY::XAxis() const
{
    return GetObjectAs<TKClass_KDChartAxis>(ObjXAxis);
}

TKClass_KDChartAxis* TKClass_KDChartXY::YAxis() const
{
    return GetObjectAs<TKClass_KDChartAxis>(ObjYAxis);
}

bool TKClass_KDChartXY::AxisDefined() const
{
    using namespace TK_KDChartXY_impl;
    const TKClass_KDChartParameter* x = parameterOf(XAxis());
    const TKClass_KDChartParameter* y = parameterOf(YAxis());
    if (x && x->RecordsBuildXCategories())
        return formulaSet(y);
    return formulaSet(x) && formulaSet(y);
}

void TKClass_KDChartXY::GetUsedDatTypes(TStringList& List) const
{
    using namespace TK_KDChartXY_impl;
    List.Clear();
    for (const TKClass_KDChartAxis* axis : {XAxis(), YAxis()}) {
        if (const TKClass_KDChartParameter* parameter = parameterOf(axis))
            parameter->GetUsedDatTypes(List);
    }
}

bool TKClass_KDChartXY::bothFormulasContain(const QString& text) const
{
    using namespace TK_KDChartXY_impl;
    const TKClass_KDChartParameter* x = parameterOf(XAxis());
    const TKClass_KDChartParameter* y = parameterOf(YAxis());
    return x && y && x->Formula().contains(text) && y->Formula().contains(text);
}

bool TKClass_KDChartXY::UseDataSequenceData() const
{
    return bothFormulasContain(QStringLiteral("$>DS:"));
}

bool TKClass_KDChartXY::UseDynamicMeasurementData() const
{
    return bothFormulasContain(QStringLiteral("$>DYM:"));
}

void TKClass_KDChartXY::GetDataSequenceNames(TStringList& List) const
{
    using namespace TK_KDChartXY_impl;
    for (const TKClass_KDChartAxis* axis : {XAxis(), YAxis()}) {
        if (const TKClass_KDChartParameter* parameter = parameterOf(axis))
            parameter->GetDataSequenceNames(List);
    }
}

QString TKClass_KDChartXY::UserClassName() const
{
    return MessageText(TK_KDChartXY_impl::kMsgXYDiagram);
}
