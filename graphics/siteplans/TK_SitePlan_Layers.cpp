// The drawing layers of a site plan's scenes, its construction and break-off, and the storing of
// a layout-overview plan.
#include "graphics/siteplans/TK_SitePlan.h"

#include "db/project/TK_ProjectParams.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/siteplans/TK_SitePlanObject.h"

namespace TK_SitePlan_Layers_impl {
namespace {

// A missing graphic or layer list ends in null, so callers need to test only this one result.
TKClass_Layers* LayersOf(const TKClass_Graphic* Graphic)
{
    const TKClass_GraphicLayers* layers = Graphic ? Graphic->GetGraphicLayers() : nullptr;
    return layers ? layers->Layers() : nullptr;
}

// The existing layer of the scene; none for layer 0 or a number the graphic does not know.
TKClass_Layer* SceneLayer(const TKClass_Graphic* Graphic, const TKClass_SitePlanScene& Scene)
{
    TKClass_Layers* layers = LayersOf(Graphic);
    return layers && Scene.Layer() != 0 ? layers->ByNumber(Scene.Layer()) : nullptr;
}


} // namespace
} // namespace TK_SitePlan_Layers_impl

using namespace TK_SitePlan_Layers_impl;

// ---------------------------------------------------------------------------------------------
// Scene layers

void TKClass_SitePlan::CheckSitePlanLayers(TKClass_SitePlanScene* AScene)
{
    TKClass_Graphic* graphic = ParentGraphic();
    TKClass_Layers* layers = LayersOf(graphic);
    TKClass_SitePlanScenes* scenes = SitePlanScenes();
    if (!layers || !scenes)
        return;
    // Safe to repeat for a scene: a known layer is only renamed, and a new one is added only when
    // the scene has none.
    const auto checkScene = [&](TKClass_SitePlanScene& scene) {
        // A class name "Plan" and a scene "Labels" give the layer name "Plan: Labels". It is set
        // again on each call, so a renamed scene passes its name on.
        const QString name = UserClassName() + QStringLiteral(": ") + scene.SceneName();
        if (TKClass_Layer* layer = SceneLayer(graphic, scene)) {
            layer->SetName(name);
            return;
        }
        TKClass_Layer* layer = layers->AddNewLayer(name);
        // This mark ties the layer to the plan until ExecuteBreakOff takes it away.
        layer->SetSitePlan(true);
        // The stored number is how SceneLayer finds the layer again. Without it the next call
        // would add another one.
        scene.SetLayer(qint16(layer->Number()));
    };
    // With a scene given only that one is handled, with null all scenes of the plan.
    if (AScene) {
        checkScene(*AScene);
        return;
    }
    for (qsizetype i = 0; i < scenes->Count(); ++i)
        if (TKClass_SitePlanScene* scene = scenes->Scene(i))
            checkScene(*scene);
}

// Removes what a scene has drawn, and then its layer, while the scene itself still exists. The
// order is elements through their objects, remaining layer content, layer.
void TKClass_SitePlan::BeforeSceneDelete(TKClass_SitePlanScene* AScene)
{
    if (!AScene)
        return;
    // The scene has to be hidden before the check, which then treats its elements as unclaimed and
    // also takes them out of the objects' lists.
    AScene->SetVisible(false);
    CheckSitePlanObjects(sitecfl_SceneAddDelete);
    TKClass_Graphic* graphic = ParentGraphic();
    if (TKClass_Layer* layer = SceneLayer(graphic, *AScene)) {
        TKClass_Layers* layers = LayersOf(graphic);
        // Removes what is still on the layer after the check. It must run before the layer is
        // freed, as it needs the layer's number.
        graphic->DeleteByLayer(quint8(layer->Number()));
        layers->FreeI(layer);
        // The visibility table is rebuilt after the layer has left the list.
        layers->CreateVisTab();
        // Zero stands for no layer, so SceneLayer returns null from now on and a repeated call has
        // no layer to delete.
        AScene->SetLayer(0);
    }
}

void TKClass_SitePlan::BeforeDeleteSitePlanScene(TKClass_SitePlanScene* Scene)
{
    BeforeSceneDelete(Scene);
}

// Each scene goes through the full removal, including a check of all objects. The scene list
// itself is not changed, so the index stays valid.
void TKClass_SitePlan::BeforeDelete()
{
    TKClass_SitePlanScenes* scenes = SitePlanScenes();
    for (qsizetype i = 0; scenes && i < scenes->Count(); ++i)
        BeforeSceneDelete(scenes->Scene(i));
}

// ---------------------------------------------------------------------------------------------
// Clearing, construction and break-off

void TKClass_SitePlan::ClearSitePlanObjects()
{
    // Elements go first, then the objects, then the projects they refer to. The scenes and their
    // layers stay for the next set of objects.
    TKClass_Graphic* graphic = ParentGraphic();
    if (TKClass_SitePlanScenes* scenes = SitePlanScenes(); scenes && graphic) {
        for (qsizetype i = 0; i < scenes->Count(); ++i) {
            const TKClass_SitePlanScene* scene = scenes->Scene(i);
            // Only layers of object scenes are emptied, and a scene without a layer is passed
            // over.
            if (scene && IsObjectScene(scene->SceneType()) && scene->Layer() != 0)
                graphic->DeleteByLayer(quint8(scene->Layer()));
        }
    }
    if (TKClass_SitePlanObjects* objects = SitePlanObjects()) {
        objects->FreeAll();
        // The extent is recalculated so that it does not keep the limits of the freed objects.
        objects->CalcObjectsMinMax();
    }
    if (TKClass_ProjectList* projects = ProjectList())
        projects->FreeAll();
}

// Switches the plan's work state on or off. Switching off only flips the flag and refreshes the
// tree; the generated elements stay.
void TKClass_SitePlan::SitePlanStartStop()
{
    WorkStarted = !WorkStarted;
    TreeViewUI_RefreshChildNodes(false);
    if (!WorkStarted)
        return;
    // The order matters: elements are put on their scene's layer, and CheckSceneGraphicObjects
    // skips objects whose KolvexObject is not loaded. So layers come first, loading second,
    // generation last.
    CheckSitePlanLayers(nullptr);
    RefreshSitePlanObjects();
    CheckSitePlanObjects(sitecfl_SitePlanStart);
}

bool TKClass_SitePlan::CanBreakoff() const
{
    // A running plan has to be stopped first, and a plan without objects has nothing to break off.
    return !WorkStarted && SitePlanHasObjects();
}

// Cuts the tie between plan and drawing. Unlike ClearSitePlanObjects it does not empty the scene
// layers; it takes away their site plan mark and then drops objects and projects.
void TKClass_SitePlan::ExecuteBreakOff()
{
    TKClass_Graphic* graphic = ParentGraphic();
    TKClass_Layers* layers = LayersOf(graphic);
    if (TKClass_SitePlanScenes* scenes = SitePlanScenes(); scenes && layers) {
        for (qsizetype i = 0; i < scenes->Count(); ++i)
            if (const TKClass_SitePlanScene* scene = scenes->Scene(i))
                if (TKClass_Layer* layer = SceneLayer(graphic, *scene))
                    layer->SetSitePlan(false);
    }
    if (TKClass_SitePlanObjects* objects = SitePlanObjects()) {
        objects->FreeAll();
        objects->CalcObjectsMinMax();
    }
    if (TKClass_ProjectList* projects = ProjectList())
        projects->FreeAll();
    WorkStarted = false;
    TreeViewUI_RefreshChildNodes(false);
    if (graphic)
        if (TKClass_GraphicObjects* elements = graphic->GetGraphicObjects())
            elements->TreeViewUI_RefreshChildNodes(false);
}

// ---------------------------------------------------------------------------------------------
// Storing

void TKClass_SitePlan::BeforeTKStore()
{
    // Only a layout-overview plan inside a layout sets its objects and projects aside while it is
    // stored. Other plans keep them in place.
    TK_Kolvex::BeforeTKStore();
    if (!UseInLayoutOverview() || !InLayout())
        return;
    TKClass_SitePlanObjects* objects = SitePlanObjects();
    TKClass_ProjectList* projects = ProjectList();
    // The holder is tested so that a second call before AfterTKStore does not replace a holder
    // that already contains the moved items.
    if (objects && !SaveSitePlanObjects) {
        SaveSitePlanObjects = TK_Kolvex::CreateRoot<TKClass_SitePlanObjects>();
        SaveSitePlanObjects->MoveCollectionItems(objects);
    }
    if (projects && !SaveProjectList) {
        SaveProjectList = TK_Kolvex::CreateRoot<TKClass_ProjectList>();
        SaveProjectList->MoveCollectionItems(projects);
    }
}

void TKClass_SitePlan::AfterTKStore()
{
    // A holder exists only if BeforeTKStore made one, so its conditions need no second test here.
    if (SaveSitePlanObjects) {
        if (TKClass_SitePlanObjects* objects = SitePlanObjects()) {
            objects->MoveCollectionItems(SaveSitePlanObjects.get());
            // The items have just returned to the list, so its extent is calculated anew.
            objects->CalcObjectsMinMax();
        }
        // The reset holder is null again, which lets the next store set the items aside once more.
        SaveSitePlanObjects.reset();
    }
    if (SaveProjectList) {
        if (TKClass_ProjectList* projects = ProjectList())
            projects->MoveCollectionItems(SaveProjectList.get());
        SaveProjectList.reset();
    }
    // The base class is called last here and first in BeforeTKStore, so the plan is complete again
    // before the base class finishes.
    TK_Kolvex::AfterTKStore();
}
