/*
 * Registers the classes that the chart tests load and create, each fixture level adding its own to
 * those of its base, and lays out the properties of the chart holder.
 */
#include "tests/graphics/charts/GraphicsCharts_fixture.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexKept.h"
#include "core/model/TK_KolvexStream.h"
#include "core/model/TK_Property.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/GraphicsChartsStart.h"

#include <QtCore/QBuffer>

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
    // The base registers first, so the holder joins a complete charts library.
    GraphicsChartsFixture::RegisterClasses();
    RegisterModelClass<TKStandIn_KDChart>(TKStandIn_KDChart::ClassID);
}
