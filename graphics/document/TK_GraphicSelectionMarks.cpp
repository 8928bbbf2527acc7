// The selection marks of the document's elements.
#include "graphics/document/TK_Graphic.h"

#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicObjects.h"

// Passes the active layer and the all-layers setting to each direct entry of the collection, which
// then draws its own marks. Both settings are read once, so the whole pass uses the same values.
void TKClass_Graphic::DrawTheSelection(TKolvexDC& drawDC, const TWO_System& world)
{
    const TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects)
        return;
    const bool allLayers = UseAllLayers();
    const quint8 layer = ActLayer();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        if (TKClass_GraphicElementar* element = objects->Element(i))
            element->DrawSelection(drawDC, world, allLayers, layer);
    }
}
