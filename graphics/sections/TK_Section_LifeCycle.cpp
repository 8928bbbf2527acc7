// The life cycle of a cross section: the recalculation in its fixed order, starting and stopping
// the construction, breaking off, deleting and duplicating, and the previous version's sections.
#include "graphics/sections/TK_Section.h"

#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_LocTypes.h"
#include "core/legacy/KL3_Sections.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/TK_ProjectParams.h"
#include "graphics/document/KolvexSectionSitePlanModel.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/sections/TK_SectionObjects.h"
#include "graphics/sections/TK_SectionParams.h"
#include "graphics/sections/TK_SectionScene.h"

#include <limits>

namespace TK_Section_LifeCycle_impl {
namespace {

// The notifications of the graphic's window: redraw, and the page changed.
constexpr quint16 kNotifyRedraw = 16;
constexpr quint16 kNotifyPageChanged = 34;
// How far a duplicated section moves (1/10 mm).
constexpr qint32 kDuplicateShift = 100;

} // namespace
} // namespace TK_Section_LifeCycle_impl

using namespace TK_Section_LifeCycle_impl;

// Runs the two halves of a recalculation in order: first the layers and elements of the objects,
// then their positions, which are worked out on the elements the first half leaves behind.
void TKClass_Section::SectionObjectsChanged(TSectionObjectsChangeFlag Flag)
{
    if (!ParentGraphic())
        return;
    CheckSectionObjects(Flag);
    SectionDimensionChanged(Flag);
}

// Brings layers and elements in line with which objects are placed. It sets no final positions;
// SectionDimensionChanged does that afterwards.
void TKClass_Section::CheckSectionObjects(TSectionObjectsChangeFlag Flag)
{
    TKClass_Graphic* graphic = ParentGraphic();
    if (!graphic)
        return;
    TKBusyCursorScope busy;
    if (TKClass_SectionScenes* scenes = Scenes())
        scenes->ResetFrameInfoHandler();
    CalcHorizontalOrder();
    TKClass_SectionObjects* objects = SectionObjects();
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        TKClass_SectionObject* object = objects->Object(i);
        if (object->IsPlaced()) {
            // After scenes are loaded, the old layer and its elements are dropped first. That
            // resets the layer ID to 0, so the next call adds a fresh layer instead of renaming
            // the old one.
            if (Flag == socfl_ScenesLoaded)
                CheckRemoveGraphicObjects(*object);
            CheckAddGraphicObjectsLayer(*object);
            CheckSceneGraphicObjects(*object, Flag);
        } else {
            CheckRemoveGraphicObjects(*object);
        }
    }
    // Done once after the loop, when the elements of all objects have been added or removed.
    if (TKClass_GraphicObjects* elements = graphic->GetGraphicObjects())
        elements->SetSortIDsByOrder();
}

// Enough by itself when distances, scales or positions changed but the set of elements did not.
void TKClass_Section::SectionDimensionChanged(TSectionObjectsChangeFlag Flag)
{
    TKClass_Graphic* graphic = ParentGraphic();
    if (!graphic)
        return;
    CheckSectionObjectsPositions();
    // Starting the construction recalculates the section without marking the graphic as changed;
    // the other flags do mark it.
    if (Flag != socfl_SectionStart)
        graphic->IsChangedGraph = true;
    graphic->PostNotification(kNotifyRedraw, 1);
}

// Works from the general to the particular: distances and elevations of the section, then each
// object, then the lines and rulers that span the objects, and last the page and its projection.
// Each stage reads values the earlier ones stored in the section or its objects.
void TKClass_Section::CheckSectionObjectsPositions()
{
    TKClass_Graphic* graphic = ParentGraphic();
    TKClass_SectionParams* params = SectionParams();
    if (!graphic || !params)
        return;
    TKBusyCursorScope busy;
    CalcLenDistanz();
    CalculateMeanElevation();
    CalculateSceneElevations();
    // Keeps the lower limit below the upper one. With MaxNN at 120, a cut value of 90 is taken as
    // it is, while 125 gives 119.9.
    if (params->CutAbsolute())
        MinNN = params->CutAbsoluteValue() < MaxNN ? params->CutAbsoluteValue() : MaxNN - 0.1;
    SchnittLCMM = 0;
    SchnittHCMM = 0;
    // The minima start at the largest integer and the maxima at 0, since
    // CheckSceneGraphicObjectsPositions merely widens them with each element. Without the reset,
    // extents of an earlier run would remain.
    MinElementX = std::numeric_limits<qint32>::max();
    MinElementY = std::numeric_limits<qint32>::max();
    MaxElementX = 0;
    MaxElementY = 0;
    bool anyPlaced = false;
    TKClass_SectionObjects* objects = SectionObjects();
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        TKClass_SectionObject* object = objects->Object(i);
        if (object->IsPlaced()) {
            anyPlaced = true;
            // Must be set before the next call, which turns Abstand into the object's paper
            // position.
            object->Abstand = params->CoordFactor() * CalcAbstand(*object);
            CheckSceneGraphicObjectsPositions(*object);
        } else {
            // A distance of -1 marks an object that is not placed.
            object->Abstand = -1;
        }
    }
    // Ground-level lines need the paper positions of all objects, and rulers also need MinElementY
    // and SchnittHCMM, so both have to wait until the loop has ended.
    CalculateGroundLevelLines();
    CalculateDistanceRulers();
    // The window hears of a page change only when the page was allowed to be prepared and
    // PrepareSectionPage returned true.
    if (anyPlaced && AllowPreparePage() && graphic->PrepareSectionPage())
        graphic->PostNotification(kNotifyPageChanged, 0);
    if (!params->KonfigureProjection())
        return;
    TKClass_GraphicPage* page = graphic->GetGraphicPage();
    TKClass_ProjectionParams* projection = page ? page->ProjectionParams() : nullptr;
    const TKClass_ScaleParams* scale = params->GetScaleParams();
    if (!projection)
        return;
    // Anchors the projection at the same point as the elements: distance 0 lies at XPosition, and
    // elevation MaxNN lies at YPosition.
    projection->SetPaperPosX(params->XPosition());
    projection->SetPaperPosY(params->YPosition());
    projection->SetWorldPosX(0);
    projection->SetWorldPosY(MaxNN * 100);
    projection->SetScaleX(params->HorizontalScale() / 100);
    // Chooses between the two scales just as CheckSceneGraphicObjectsPositions does for PapY, so
    // that world coordinates and placed objects agree.
    const double vertical = params->UseGroundLevelScale() ? double(params->GroundLevelScale())
                                                          : double(scale ? scale->Scale() : 0);
    projection->SetScaleY(vertical / 100);
    projection->SetXDirectionRight(true);
    projection->SetYDirectionDown(false);
    projection->SetUseProjection(true);
}

// One switch for both directions. Starting cleans up the scene IDs and recalculates everything;
// stopping changes the state and the tree but leaves the elements alone.
void TKClass_Section::SectionStartStop()
{
    const IKolvexSectionSitePlanModel& model = SectionSitePlanModel();
    // Stopping can be refused: if the model asks for its finish dialog and FinishSection returns
    // false, the section stays started and nothing else happens.
    if (WorkStarted && model.SectionMustShowFinishDialog(this) && !model.FinishSection(this))
        return;
    WorkStarted = !WorkStarted;
    TreeViewUI_RefreshChildNodes(false);
    if (!WorkStarted)
        return;
    RemoveUselessSceneIDs();
    SectionObjectsChanged(socfl_SectionStart);
}

bool TKClass_Section::CanBreakoff() const
{
    const TKClass_SectionObjects* objects = SectionObjects();
    return !WorkStarted && objects && objects->SchnittBrgC() > 0;
}

// Turns the generated drawing into ordinary content of the graphic: the elements and layers stay,
// while the section gives up its objects, projects and line points.
void TKClass_Section::ExecuteBreakOff()
{
    TKClass_Graphic* graphic = ParentGraphic();
    // Brings the elements up to date one last time while the objects that describe them still
    // exist.
    CheckSectionObjects(socfl_BreakOff);
    TKClass_SectionObjects* objects = SectionObjects();
    // The layers are reached through the objects' layer IDs, so their marks have to be cleared
    // before FreeAll discards the objects.
    for (qsizetype i = 0; objects && i < objects->Count(); ++i)
        if (TKClass_SectionObject* object = objects->Object(i); object->IsPlaced())
            BreakOfGraphicObjectsLayer(*object);
    if (objects)
        objects->FreeAll();
    if (TKClass_ProjectList* projects = ProjectList())
        projects->FreeAll();
    if (TKClass_SectionPoints* points = SectionPoints())
        points->FreeAll();
    WorkStarted = false;
    if (graphic)
        if (TKClass_GraphicObjects* elements = graphic->GetGraphicObjects())
            elements->TreeViewUI_RefreshChildNodes(false);
}

// The line is cleared before the recalculation, so that CheckSectionObjects removes the layers and
// elements of objects that are then no longer placed.
void TKClass_Section::BeforeDelete()
{
    ClearSchnittLine();
    SectionObjectsChanged(socfl_RecalcAllObjects);
}

void TKClass_Section::AfterUserDuplicateCollectionItem()
{
    TK_Kolvex::AfterUserDuplicateCollectionItem();
    TKClass_Graphic* graphic = ParentGraphic();
    TKClass_SectionParams* params = SectionParams();
    if (!graphic || !params)
        return;
    TKBusyCursorScope busy;
    // Moves the copy by 100 units of 1/10 mm, which is 10 mm in each direction, so it does not
    // cover the section it was copied from.
    params->SetXPosition(params->XPosition() + kDuplicateShift);
    params->SetYPosition(params->YPosition() + kDuplicateShift);
    TKClass_SectionObjects* objects = SectionObjects();
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        TKClass_SectionObject* object = objects->Object(i);
        // A layer ID taken over from the source would make CheckAddGraphicObjectsLayer rename the
        // source's layer instead of adding one for the copy. A kept frame pointer would likewise
        // refer to the source's elements.
        object->SetGraphicLayerID(0);
        object->ObjectFrame = nullptr;
        if (!object->IsPlaced())
            continue;
        CheckAddGraphicObjectsLayer(*object);
        CheckSceneGraphicObjects(*object, socfl_RecalcAllObjects);
    }
    if (TKClass_GraphicObjects* elements = graphic->GetGraphicObjects())
        elements->SetSortIDsByOrder();
    SectionDimensionChanged(socfl_RecalcAllObjects);
    // Flips WorkStarted, so a copy that arrives stopped ends up started and is recalculated once
    // more with socfl_SectionStart.
    SectionStartStop();
}

// Replaces the contents of this section with those of an old record. Objects, projects and points
// are emptied first, so a missing old list leaves an empty collection, and null entries or entries
// of another type are skipped.
void TKClass_Section::CONV3TO5(const TKLO_Schnitt& Old)
{
    TKClass_SectionObjects* objects = SectionObjects();
    if (objects) {
        objects->FreeAll();
        for (qsizetype i = 0; Old.BrgList && i < Old.BrgList->Count(); ++i)
            if (const TKLO_PSBrg* old = Old.BrgList->Item(i))
                ObjectAs<TKClass_SectionObject>(objects->AddClassToCollection(ClassOf<TKClass_SectionObject>()))
                    ->CONV3TO5(*old);
    }
    if (TKClass_ProjectList* projects = ProjectList()) {
        projects->FreeAll();
        for (qsizetype i = 0; Old.PrjList && i < Old.PrjList->Count(); ++i) {
            const auto* old = dynamic_cast<const TPJO_BasicPrjParam*>(Old.PrjList->At(i));
            if (!old)
                continue;
            // The old parameters pass through an intermediate record, which TKOwned releases at
            // the end of each round; the new project takes its values from it.
            TKOwned<TPJO_PrjID> record = TPJO_PrjID::Create();
            record->FillFromV2PrjParams(*old);
            ObjectAs<TKClass_ProjectParams>(projects->AddClassToCollection(ClassOf<TKClass_ProjectParams>()))
                ->AssignFromPrjID(*record);
        }
    }
    if (TKClass_SectionParams* params = SectionParams()) {
        if (TKClass_ScaleParams* scale = params->GetScaleParams())
            scale->CONV3TO5(Old.ScaleP);
        params->SetHorizontalScale(Old.HorScale);
        params->SetMeridian(Old.Meridian);
        params->SetXPosition(Old.PosX);
        params->SetYPosition(Old.PosY);
        params->SetCutAbsolute(Old.CutNN);
        params->SetCutAbsoluteValue(Old.CutNNValue);
        params->SetCalculateAbsoluteVar(Old.CalcNNVar);
        params->SetSouthernHemisphere(Old.Sueden);
        params->SetKonfigurePage(Old.KonfPage);
        params->SetKonfigureProjection(Old.KonfPrj);
        params->SetKonfigureLayers(Old.KonfLay);
    }
    if (TKClass_SectionPoints* points = SectionPoints()) {
        points->FreeAll();
        for (qsizetype i = 0; Old.SchnittL && i < Old.SchnittL->Count(); ++i)
            if (const auto* old = dynamic_cast<const TKLO_SLinePoint*>(Old.SchnittL->At(i)))
                points->AddPoint(0, 0, old->LocID, old->PrjID, old->RY, old->RX);
    }
    // Without old scenes the section keeps the scenes it has, unlike the collections above, which
    // are emptied in any case.
    if (TKClass_SectionScenes* scenes = Scenes(); scenes && Old.Scenen)
        scenes->CONV3TO5(*Old.Scenen);
}
