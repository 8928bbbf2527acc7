/*
 * Keeps one font setting in this source, handed out by reference and reset in place.
 */
#include "layers/editor/LayerTextDisplay.h"

namespace {
TLayerTextDisplay gLayerTextDisplay;
} // namespace

TLayerTextDisplay& LayerTextDisplay()
{
    return gLayerTextDisplay;
}

void ResetLayerTextDisplay()
{
    gLayerTextDisplay = TLayerTextDisplay();
}
