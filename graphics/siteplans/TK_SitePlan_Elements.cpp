// The elements a site plan generates for its objects: symbols, tag lines and labels, one set per
// object inside the final plan frame.
#include "graphics/siteplans/TK_SitePlan.h"

#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_ElementKinds.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/document/TK_DrawLine.h"
#include "graphics/document/TK_DrawSymbol.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/siteplans/TK_SitePlanObject.h"
#include "graphics/siteplans/TK_SitePlanParams.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

// The generated elements of a graphic on the scene layers by case-folded link name, each list in
// list order.
struct TKSitePlanElementIndex {
    // Lists sit under the folded name, so an element named "A1" and one named "a1" share the key
    // "a1". BuildIndex fills the map and CollectGenerated empties it entry by entry.
    QHash<QString, QList<TKClass_GraphicElementar*>> ByName;
};

namespace TK_SitePlan_Elements_impl {
namespace {

// Generated elements cannot be moved by the user.
constexpr quint16 kStyleFixed = 32;


// Takes the element out of the object's list and frees it from its graphic.
void FreeGenerated(TKClass_Graphic& Graphic, TKClass_SitePlanObject& Object, TKClass_GraphicElementar* Element)
{
    // The object drops its pointer before the element is freed, so GraphicObjects never holds a
    // dangling entry.
    Object.GraphicObjects.removeAll(Element);
    // The class test has to run while the element still exists; its result goes to the graphic
    // with the deletion notice.
    const bool plain = ObjectAs<TKClass_DrawText>(Element) || ObjectAs<TKClass_DrawLine>(Element)
                       || ObjectAs<TKClass_DrawSymbol>(Element);
    Graphic.ElementDeleted(Element, plain);
    // Freeing goes through the owner and comes last, because both calls above still use the
    // element.
    if (TK_Kolvex* owner = Element->ParentKolvex)
        owner->FreeItem(Element);
}

// One pass over the graphic replaces a search per object: with 200 objects the elements are walked
// once and each lookup is a hash access.
void BuildIndex(const TKClass_GraphicObjects& Elements, const TKClass_SitePlanScenes& Scenes,
                TKSitePlanElementIndex& Index)
{
    QSet<qint32> layers;
    for (qsizetype i = 0; i < Scenes.Count(); ++i)
        if (const TKClass_SitePlanScene* scene = Scenes.Scene(i))
            layers.insert(scene->Layer());
    for (qsizetype i = 0; i < Elements.Count(); ++i) {
        TKClass_GraphicElementar* element = Elements.Element(i);
        const TKClass_GraphicBasic* basic = element ? element->Basic() : nullptr;
        // The layer test keeps out elements that merely share a name with an object but lie on a
        // layer no scene uses.
        if (basic && layers.contains(basic->Layer()))
            Index.ByName[basic->ElementName().toCaseFolded()].append(element);
    }
}

// The elements of the graphic that carry the object's link name and lie on a scene layer; from
// the index when there is one (each name is taken from it once).
QList<TKClass_GraphicElementar*> CollectGenerated(const TKClass_GraphicObjects& Elements, const QString& Name,
                                                  const TKClass_SitePlanScenes& Scenes, TKSitePlanElementIndex* Index)
{
    // Taking the list out matters because the caller may free its elements. If two objects share a
    // name with three elements, the first receives all three and the second an empty list, so it
    // creates its own and never touches freed ones.
    if (Index)
        return Index->ByName.take(Name.toCaseFolded());
    TObjPointerColl found;
    // Without an index the graphic itself is searched by name and scene layers. This path serves
    // calls made while FElementIndex is null.
    Elements.CollectObjects(found, Name, Scenes.GetLayersIDs());
    QList<TKClass_GraphicElementar*> list;
    for (qsizetype i = 0; i < found.Count(); ++i)
        if (auto* element = ObjectAs<TKClass_GraphicElementar>(static_cast<TK_Kolvex*>(found.At(i))))
            list.append(element);
    return list;
}

TKClass_GraphicElementar* NewElement(TKClass_GraphicObjects& Elements, qint32 SceneType)
{
    // A scene type without an element class gives null, and CheckSceneGraphicObjects then skips
    // that scene.
    switch (SceneType) {
    case TKClass_SitePlanScene::SceneText:
        return ObjectAs<TKClass_GraphicElementar>(Elements.AddClassToCollection(ClassOf<TKClass_DrawText>()));
    case TKClass_SitePlanScene::SceneTagLine:
        return ObjectAs<TKClass_GraphicElementar>(Elements.AddClassToCollection(ClassOf<TKClass_DrawLine>()));
    case TKClass_SitePlanScene::SceneSymbol:
        return ObjectAs<TKClass_GraphicElementar>(Elements.AddClassToCollection(ClassOf<TKClass_DrawSymbol>()));
    default:
        return nullptr;
    }
}

} // namespace
} // namespace TK_SitePlan_Elements_impl

using namespace TK_SitePlan_Elements_impl;

// Brings the generated elements in line with the objects: those inside the final frame get theirs
// created or updated, those outside lose them. Sort IDs, positions and legend follow once the set
// of elements is settled.
void TKClass_SitePlan::CheckSitePlanObjects(TSitePlanChangeFlag ChangeFlag)
{
    TKClass_Graphic* graphic = ParentGraphic();
    TKClass_SitePlanParams* params = SitePlanParams();
    TKClass_SitePlanObjects* objects = SitePlanObjects();
    if (!graphic || !params || !objects)
        return;
    // The frame limits read in the loop come from this call, so it has to precede the first
    // CheckObjectInFinalPlan.
    params->CalculateFinalFrame();
    {
        TKSitePlanElementIndex index;
        if (TKClass_GraphicObjects* elements = graphic->GetGraphicObjects(); elements && SitePlanScenes())
            BuildIndex(*elements, *SitePlanScenes(), index);
        // Clears the member when the block ends, by an exception too. It is declared after the
        // index and so destroyed before it, which keeps FElementIndex from pointing at a dead
        // index.
        struct TIndexScope {
            TKSitePlanElementIndex*& Slot;
            ~TIndexScope() { Slot = nullptr; }
        } scope{FElementIndex};
        FElementIndex = &index;
        TKolvexReferenceDC info;
        const TKBusyCursorScope hourglass;
        // For these two changes the run is limited to objects inside the frame whose
        // HasRemovedGraphicElements is set. Other objects, including those outside, keep their
        // elements as they are.
        const bool onlyRemoved = ChangeFlag == sitecfl_ScaleChanged || ChangeFlag == sitecfl_DeleteObjects;
        for (qsizetype i = 0; i < objects->Count(); ++i) {
            TKClass_SitePlanObject* object = objects->Object(i);
            if (!object)
                continue;
            const bool inside = object->CheckObjectInFinalPlan(
                params->PaperX(), params->PaperY(), params->SouthernHemisphere(), params->CoordFactor(),
                params->Scale(), params->FinalMaxH, params->FinalMaxR, params->FinalMinH, params->FinalMinR);
            if (onlyRemoved) {
                if (inside && object->HasRemovedGraphicElements)
                    CheckSceneGraphicObjects(*object, ChangeFlag, info.DC());
            } else if (inside) {
                CheckSceneGraphicObjects(*object, ChangeFlag, info.DC());
            } else {
                CheckRemoveSceneGraphicObjects(*object);
            }
        }
    }
    // Renumbering waits until the loop is over, since the loop both adds and frees elements.
    if (TKClass_GraphicObjects* elements = graphic->GetGraphicObjects())
        elements->SetSortIDsByOrder();
    CheckSitePlanPositions(ChangeFlag);
    // The legend is built from the symbols found on the symbol layer, so it must come after they
    // have been generated.
    BuildLegendItems();
}

// Matches the object's existing elements to the visible object scenes, creates what is missing and
// frees what no scene claimed. Existing elements are reused rather than rebuilt, so repeated runs
// do not pile up copies.
void TKClass_SitePlan::CheckSceneGraphicObjects(TKClass_SitePlanObject& AnBrg, TSitePlanChangeFlag, TKolvexDC& CalcDC)
{
    TKClass_Graphic* graphic = ParentGraphic();
    TKClass_GraphicObjects* elements = graphic ? graphic->GetGraphicObjects() : nullptr;
    TKClass_SitePlanScenes* scenes = SitePlanScenes();
    if (!AnBrg.KolvexObject || !elements || !scenes)
        return;
    // The measurements start from zero in each run, so sizes from an earlier run cannot carry over
    // into the scenes below.
    AnBrg.SymbolDimension = TKRect();
    AnBrg.CurrentTextW = 0;
    AnBrg.CurrentTextH = 0;
    const QString name = GetSingleObjectName(AnBrg);
    // Holds the elements not yet claimed by a scene. Whatever is still in it after the loop is
    // surplus.
    QList<TKClass_GraphicElementar*> left = CollectGenerated(*elements, name, *scenes, FElementIndex);
    bool tagLineDone = false;
    for (qsizetype i = 0; i < scenes->Count(); ++i) {
        TKClass_SitePlanScene* scene = scenes->Scene(i);
        const qint32 type = scene ? scene->SceneType() : 0;
        // Skipping a hidden scene leaves its elements unclaimed, so they are freed at the end.
        // BeforeSceneDelete relies on this.
        if (!scene || !IsObjectScene(type) || !scene->Visible())
            continue;
        if (type == TKClass_SitePlanScene::SceneTagLine) {
            // An object gets one tag line at most, from the first visible tag line scene. Lines on
            // the layers of later ones stay unclaimed.
            if (tagLineDone)
                continue;
            tagLineDone = true;
        }
        const quint8 layer = quint8(scene->Layer());
        TKClass_GraphicElementar* element = nullptr;
        for (TKClass_GraphicElementar* candidate : std::as_const(left)) {
            const TKClass_GraphicBasic* basic = candidate->Basic();
            // Both kind and layer must fit, and the first match wins. With two text elements on
            // layer 12 and one text scene there, the first is reused and the second freed.
            if (basic && basic->Ident() == type && basic->Layer() == layer) {
                element = candidate;
                break;
            }
        }
        if (!element)
            element = NewElement(*elements, type);
        if (!element)
            continue;
        switch (type) {
        case TKClass_SitePlanScene::SceneText:
            AnBrg.CheckTextScene(ObjectAs<TKClass_DrawText>(element), scene, CalcDC);
            break;
        case TKClass_SitePlanScene::SceneTagLine:
            AnBrg.CheckLineScene(ObjectAs<TKClass_DrawLine>(element), scene);
            break;
        default:
            AnBrg.CheckSymbolScene(ObjectAs<TKClass_DrawSymbol>(element), scene, CalcDC);
            break;
        }
        // Name and layer are the marks by which CollectGenerated finds the element in the next
        // run. Without them it would be missed and a second one created.
        if (TKClass_GraphicBasic* basic = element->Basic()) {
            basic->SetElementName(name);
            basic->SetLayer(layer);
        }
        element->AddStyle(kStyleFixed);
        // A reused element may already be listed, and a second entry would make the list name it
        // twice.
        if (!AnBrg.GraphicObjects.contains(element))
            AnBrg.GraphicObjects.append(element);
        // Once claimed, the element can neither be matched by a later scene nor freed by the loop
        // below.
        left.removeAll(element);
    }
    for (TKClass_GraphicElementar* element : std::as_const(left))
        FreeGenerated(*graphic, AnBrg, element);
}

// Frees all generated elements of an object that lies outside the final frame. The object itself
// stays in the plan, so a later run can generate them again.
void TKClass_SitePlan::CheckRemoveSceneGraphicObjects(TKClass_SitePlanObject& AnBrg)
{
    TKClass_Graphic* graphic = ParentGraphic();
    TKClass_GraphicObjects* elements = graphic ? graphic->GetGraphicObjects() : nullptr;
    const TKClass_SitePlanScenes* scenes = SitePlanScenes();
    if (!elements || !scenes || !AnBrg.KolvexObject)
        return;
    // The loop runs over a separate list of pointers, so freeing elements does not disturb the
    // iteration.
    for (TKClass_GraphicElementar* element :
         CollectGenerated(*elements, GetSingleObjectName(AnBrg), *scenes, FElementIndex))
        FreeGenerated(*graphic, AnBrg, element);
}
