// The layers that hold a cross section's generated elements: one per placed object.
#include "graphics/sections/TK_Section.h"

#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_ElementKinds.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/sections/TK_SectionObjects.h"
#include "graphics/sections/TK_SectionParams.h"

namespace TK_Section_Layers_impl {

// The notification that tells the graphic's window its layers changed.
constexpr quint16 kNotifyLayersChanged = 16;

// Yields null both for a missing graphic and for one without a layer container, so callers need a
// single null test.
TKClass_Layers* LayersOf(const TKClass_Graphic* Graphic)
{
    const TKClass_GraphicLayers* layers = Graphic ? Graphic->GetGraphicLayers() : nullptr;
    return layers ? layers->Layers() : nullptr;
}

// A layer ID of 0 stands for "no layer yet" and gives null without a lookup.
TKClass_Layer* LayerOf(const TKClass_Graphic* Graphic, const TKClass_SectionObject& Object)
{
    TKClass_Layers* layers = LayersOf(Graphic);
    return layers && Object.GraphicLayerID() != 0 ? layers->ByNumber(Object.GraphicLayerID()) : nullptr;
}

} // namespace TK_Section_Layers_impl

using namespace TK_Section_Layers_impl;

// Can be repeated in each recalculation: an object whose stored ID still finds a layer just has
// that layer renamed, and a new layer is added only when the lookup yields none.
void TKClass_Section::CheckAddGraphicObjectsLayer(TKClass_SectionObject& Object)
{
    TKClass_Graphic* graphic = ParentGraphic();
    TKClass_Layers* layers = LayersOf(graphic);
    if (!layers)
        return;
    const QString name = UserClassName() + QStringLiteral(": ") + Object.LongName();
    if (TKClass_Layer* layer = LayerOf(graphic, Object)) {
        layer->SetName(name);
        return;
    }
    TKClass_Layer* layer = layers->AddNewLayer(name);
    // Marks the layer as owned by a section; BreakOfGraphicObjectsLayer takes this mark away
    // again.
    layer->SetSectionObject(true);
    // The number is the object's link to its layer. LayerOf resolves it on each use, so no layer
    // pointer is kept that could outlive the layer.
    Object.SetGraphicLayerID(layer->Number());
}

void TKClass_Section::CheckSectionLayerNames()
{
    const TKClass_SectionObjects* objects = SectionObjects();
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        TKClass_SectionObject* object = objects->Object(i);
        if (object->IsPlaced())
            CheckAddGraphicObjectsLayer(*object);
    }
}

// Undoes CheckAddGraphicObjectsLayer and drops the object's elements too. An object without a
// layer just has its frame pointer cleared.
void TKClass_Section::CheckRemoveGraphicObjects(TKClass_SectionObject& Object)
{
    if (Object.GraphicLayerID() != 0) {
        TKClass_Graphic* graphic = ParentGraphic();
        TKClass_Layer* layer = LayerOf(graphic, Object);
        if (!layer)
            return;
        // The elements go first, because they are found by the number of the layer that is freed
        // next.
        graphic->DeleteByLayer(layer->Number());
        TKClass_Layers* layers = LayersOf(graphic);
        layers->FreeI(layer);
        layers->CreateVisTab();
        Object.SetGraphicLayerID(0);
    }
    // The frame is one of the elements on the object's layer, so the pointer must not survive
    // their deletion.
    Object.ObjectFrame = nullptr;
}

// Leaves the layer and its elements in the graphic and clears just the section mark. The object
// must still hold its layer ID when this is called.
void TKClass_Section::BreakOfGraphicObjectsLayer(TKClass_SectionObject& Object)
{
    if (TKClass_Layer* layer = LayerOf(ParentGraphic(), Object))
        layer->SetSectionObject(false);
}

void TKClass_Section::ChangeVisible(bool Visible)
{
    TKClass_Graphic* graphic = ParentGraphic();
    const TKClass_SectionObjects* objects = SectionObjects();
    if (!graphic || !objects)
        return;
    bool changed = false;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        const TKClass_SectionObject* object = objects->Object(i);
        TKClass_Layer* layer = object->IsPlaced() ? LayerOf(graphic, *object) : nullptr;
        // Layers already in the wanted state are passed over, so a call that changes nothing
        // causes no redraw and no notification.
        if (layer && layer->Visible() != Visible) {
            layer->SetVisible(Visible);
            changed = true;
        }
    }
    if (!changed)
        return;
    LayersOf(graphic)->CreateVisTab();
    graphic->IsBadGraph = true;
    graphic->PostNotification(kNotifyLayersChanged, 1);
}

void TKClass_Section::SetObjectLinkType(TKClass_SectionObject& Object)
{
    const TKClass_Graphic* graphic = ParentGraphic();
    const TKClass_GraphicObjects* elements = graphic ? graphic->GetGraphicObjects() : nullptr;
    // The number is narrowed to quint8 for the search below. Without this range test 257 would
    // become 1 and pick up the elements of another layer.
    if (!elements || Object.GraphicLayerID() <= 0 || Object.GraphicLayerID() > 255)
        return;
    TObjPointerColl frames;
    elements->CollectObjects(frames, KLOT_SObjectFrame, quint8(Object.GraphicLayerID()));
    if (frames.Count() == 0)
        return;
    // The first frame found on the layer becomes the object's frame; it is stored before its
    // connection type is set from the section's parameters.
    auto* frame = dynamic_cast<TKClass_SObjectFrame*>(frames.At(0));
    if (!frame)
        return;
    Object.ObjectFrame = frame;
    const TKClass_SectionParams* params = SectionParams();
    if (TKClass_SObjectFrameParams* frameParams = frame->FrameParams())
        frameParams->SetConnectionType(params && params->LinkToObjects() ? KLSCon_Link : KLSCon_Data);
}
