// The borehole log's layer prisms in a 3-D view.
#include "graphics/logs/TK_DrawLog.h"

#include "core/util/KolvexColor.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "projects/TK_KolvexObject.h"

#include <QtGui/QColor>

#include <array>

// Builds a prism around the borehole's coordinates for each log layer that is to be drawn, in the
// 3-D vector layer given here. The renderer made here keeps that target and the ids of the shapes
// put into it, so it has to exist before shapes are created. Without a renderer, a target,
// pictures or a loaded object, creating shapes does nothing.
void TKClass_DrawLog::VIEW3D_InitRenderer(IKolvexVectorLayer3D* LayerVector)
{
    VIEW3D_ClearRenderer();
    View3DRenderer = TK_Kolvex::CreateRoot<TKClass_View3DRenderer>();
    View3DRenderer->GIS_LayerVector = LayerVector;
}

void TKClass_DrawLog::CreateView3DShapes()
{
    TKClass_View3DRenderer* renderer = View3DRenderer.get();
    IKolvexVectorLayer3D* layer = renderer ? renderer->GIS_LayerVector : nullptr;
    const TKClass_LoadedKolvexObject* loaded = layer && DINPics ? GetLoadedFrameObject() : nullptr;
    const TKClass_KolvexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    if (!object)
        return;
    const double x = object->GENDATA_GetX();
    const double y = object->GENDATA_GetY();
    const double elevation = object->GENDATA_GetElevation();
    // The width is applied to both sides of the centre, so a value of 5 gives a square 10 across.
    const double w = BoreHoleWide;
    // The square around the borehole, counter-clockwise from south-west.
    const std::array<std::pair<double, double>, 4> corners = {
        {{x - w, y - w}, {x + w, y - w}, {x + w, y + w}, {x - w, y + w}}};
    for (qsizetype i = 0; i < DINPics->Count(); ++i) {
        const TSVO_LayerPic& pic = DINPics->Item(i);
        if (pic.DrawType == svoldt_nodraw)
            continue;
        // HG and LG are depths, counted downward: at elevation 100 a layer from 2 to 5 gets top 98
        // and bottom 95.
        const double top = elevation - pic.HG;
        const double bottom = elevation - pic.LG;
        const quint32 shape = layer->CreateShape3D();
        // Noted at once, so that clearing the renderer removes a shape left half built.
        renderer->AddShape(shape);
        layer->LockShape(shape);
        try {
            layer->AddPart(shape);
            for (const auto& [cx, cy] : corners)
                layer->AddPoint3D(shape, {cx, cy, top});
            for (std::size_t c = 0; c < corners.size(); ++c) {
                const auto& [x1, y1] = corners[c];
                // The modulo closes the ring, so the last side runs from corner 3 back to corner
                // 0.
                const auto& [x2, y2] = corners[(c + 1) % corners.size()];
                layer->AddPart(shape);
                layer->AddPoint3D(shape, {x1, y1, top});
                layer->AddPoint3D(shape, {x2, y2, top});
                layer->AddPoint3D(shape, {x2, y2, bottom});
                layer->AddPoint3D(shape, {x1, y1, bottom});
            }
            layer->SetAreaColor(shape, KolvexCxColor(pic.FillSign.SignArray[0].BackC));
        } catch (...) {
            // The lock has to be released on the failing path too, before the exception goes on to
            // the caller.
            layer->UnlockShape(shape);
            throw;
        }
        layer->UnlockShape(shape);
    }
}
