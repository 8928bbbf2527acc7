#include "tests/graphics/charts/GraphicsCharts_fixture.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Property.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/GraphicsChartsStart.h"

void GraphicsChartsFixture::RegisterClasses()
{
    GraphicFixture::RegisterClasses();
    RegisterGraphicsChartsClasses();
}

void TKStandIn_KDChart::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), 1);
    for (const quint8 ident : {quint8(2), quint8(3), quint8(4)})
        InitVariantKolvexClass(ident);
}

void ChartOwnersFixture::RegisterClasses()
{
    GraphicsChartsFixture::RegisterClasses();
    RegisterModelClass<TKStandIn_KDChartCircle>(KDChartCircleClassID);
    RegisterModelClass<TKStandIn_KDChartSchoeller>(KDChartSchoellerClassID);
    RegisterModelClass<TKStandIn_KDChartGrain>(KDChartGrainClassID);
    RegisterModelClass<TKStandIn_KDTimeLineChart>(KDTimeLineChartClassID);
    RegisterModelClass<TKStandIn_KDTimeLineYAxis>(KDTimeLineYAxisClassID);
    RegisterModelClass<TKStandIn_KDChart>(TKStandIn_KDChart::ClassID);
}
