#include "tests/graphics/charts/GraphicsCharts_fixture.h"

#include "graphics/charts/GraphicsChartsStart.h"

void GraphicsChartsFixture::RegisterClasses()
{
    GraphicFixture::RegisterClasses();
    RegisterGraphicsChartsClasses();
}
