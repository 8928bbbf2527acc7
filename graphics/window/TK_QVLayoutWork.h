#pragma once

// The working copies of the layouts of the layout overview: PrepareQVGraphic and
// PrepareGraphicForQV of TKClass_QVLayout (declared with the class) and the background-loading
// switch.

#include "graphics/window/TK_QVLayouts.h"
