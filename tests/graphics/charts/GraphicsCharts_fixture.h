#pragma once

#include "tests/graphics/document/TK_Graphic_fixture.h"

// The graphic document fixture with the classes of the charts library registered.
class GraphicsChartsFixture : public GraphicFixture {
protected:
    void RegisterClasses() override;
};
