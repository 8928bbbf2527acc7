// Where a site plan's generated elements go: the plan's size and page, the map frames, the
// symbols, labels and tag lines of every object, and moving the plan on the paper.
#include "graphics/siteplans/TK_SitePlan.h"

#include "core/util/KolvexInteraction.h"
#include "graphics/document/TK_DrawLine.h"
#include "graphics/document/TK_DrawSymbol.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicObjects_Factory.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/siteplans/TK_SitePlanFrame.h"
#include "graphics/siteplans/TK_SitePlanObject.h"
#include "graphics/siteplans/TK_SitePlanParams.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

#include <array>
#include <utility>

namespace TK_SitePlan_Positions_impl {
namespace {

// The command that redraws the graphic, with its argument.
constexpr quint16 kNotifyRedraw = 16;
// Sent with kNotifyRedraw at the end of CheckSitePlanPositions and SetSitePlanPosition.
constexpr qintptr kRedrawAll = 1;
// The label search, in 1/10 mm.
constexpr qint32 kFirstDistance = 6;
// By the unit above, the search starts 0.6 mm away and is given steps of 1 mm.
constexpr qint32 kDistanceStep = 10;
constexpr qint32 kTagEndDistance = 15;
constexpr qint32 kAnchorGap = 5;
// CalcPlace found a free place.
constexpr qint32 kPlaceFound = 2;

// The font alignment word of a label by search direction (1 to 18): bit 1 alone right, bits 1
// and 2 centred, neither left; bit 3 bottom.
constexpr std::array<quint16, 18> kDirectionAlign = {8, 14, 0, 6, 8, 0, 8, 14, 10, 0, 6, 2, 6, 2, 14, 10, 2, 10};

// Frees the elements from their lists in one pass per list: the other children keep their
// order, the freed ones are moved behind them and released from the end.
void FreeTogether(const QList<TKClass_GraphicElementar*>& Elements)
{
    // Grouping by owner lets one reordering serve many elements. The set also drops duplicates, so
    // an element queued twice is released once.
    QHash<TK_Kolvex*, QSet<const TK_Object*>> byOwner;
    for (TKClass_GraphicElementar* element : Elements)
        if (element)
            byOwner[element->ParentKolvex].insert(element);
    for (auto it = byOwner.cbegin(); it != byOwner.cend(); ++it) {
        TK_Kolvex* owner = it.key();
        const QSet<const TK_Object*>& doomed = it.value();
        // An element outside every list is left alone, as a single free leaves it.
        if (!owner)
            continue;
        // The target order: survivors in their old sequence, then the doomed. Children A B C D
        // with B doomed give A C D B and kept = 3.
        QList<TK_Object*> order;
        order.reserve(owner->Count());
        // Holds the present index of each child, so the source of a swap is found without
        // searching the list.
        QHash<const TK_Object*, qsizetype> at;
        at.reserve(owner->Count());
        qsizetype listed = 0;
        for (TK_Object* child : *owner) {
            at.insert(child, listed++);
            if (!doomed.contains(child))
                order.append(child);
        }
        const qsizetype kept = order.size();
        for (TK_Object* child : *owner)
            if (doomed.contains(child))
                order.append(child);
        // The order by swaps; the map follows every child that moves.
        QList<TK_Object*> current(owner->begin(), owner->end());
        // For A B C D with the target A C D B, i = 1 swaps B with C, giving A C B D, and i = 2
        // swaps B with D, giving A C D B. The list is changed through Exchange alone, and current
        // mirrors it.
        for (qsizetype i = 0; i < order.size(); ++i) {
            if (current[i] == order[i])
                continue;
            // The places before i are already settled, so the wanted child lies behind i.
            const qsizetype from = at.value(order[i]);
            owner->Exchange(i, from);
            // The map must be updated before the swap below: current[i] still names the child that
            // is moving away. After the swap it would name the wanted child, and the displaced one
            // would keep a stale index.
            at[current[i]] = from;
            at[order[i]] = i;
            std::swap(current[i], current[from]);
        }
        // Going down from the end keeps the remaining indexes valid, as no child behind the freed
        // one has to move up.
        for (qsizetype i = owner->Count() - 1; i >= kept; --i)
            owner->AtFree(i);
        // One its owner no longer lists is released all the same.
        for (const TK_Object* element : doomed)
            if (!at.contains(element))
                ::FreeObject(const_cast<TK_Object*>(element));
    }
}

} // namespace
} // namespace TK_SitePlan_Positions_impl

using namespace TK_SitePlan_Positions_impl;

// Runs in a fixed order: plan size, page, map frames, then the final paper positions, which
// CheckObjectPositions reads for symbols and labels. It returns without a redraw if the graphic,
// the parameters or the objects are absent.
void TKClass_SitePlan::CheckSitePlanPositions(TSitePlanChangeFlag ChangeFlag)
{
    TKClass_Graphic* graphic = ParentGraphic();
    TKClass_SitePlanParams* params = SitePlanParams();
    TKClass_SitePlanObjects* objects = SitePlanObjects();
    if (!graphic || !params || !objects)
        return;
    {
        // The inner block ends the busy cursor before the redraw is posted.
        const TKBusyCursorScope hourglass;
        CalcMapDimension();
        CheckPrepareGraphicPage();
        DrawRahmenScenes();
        // A shifted map frame leaves the objects where they are, so drawing the frames again is
        // enough.
        if (ChangeFlag != sitecfl_OffsetFrame) {
            objects->CalcFinalPosition(params->PaperX(), params->PaperY(), params->SouthernHemisphere(),
                                       params->CoordFactor(), params->Scale(), params->FinalMaxH, params->FinalMaxR,
                                       params->FinalMinH, params->FinalMinR);
            // Must be declared before the guard: locals are destroyed in reverse order, so the
            // list is still alive when the guard's destructor frees what it holds.
            QList<TKClass_GraphicElementar*> pending;
            // While this guard lives, CheckObjectPositions queues removed elements instead of
            // freeing them one by one, and FreeTogether releases them after the loop. The
            // destructor also runs if the loop is left early.
            struct TPending {
                QList<TKClass_GraphicElementar*>*& Slot;
                QList<TKClass_GraphicElementar*>& List;
                TPending(QList<TKClass_GraphicElementar*>*& S, QList<TKClass_GraphicElementar*>& L) : Slot(S), List(L)
                {
                    Slot = &List;
                }
                ~TPending()
                {
                    // The slot is cleared before the frees, so nothing can be queued into a list
                    // that is already being emptied.
                    Slot = nullptr;
                    FreeTogether(List);
                }
            } freeAfterwards(FPendingFrees, pending);
            // FinalPapX and FinalPapY are used just for objects in the final plan; the others are
            // skipped.
            for (qsizetype i = 0; i < objects->Count(); ++i)
                if (TKClass_SitePlanObject* object = objects->Object(i); object && object->IsInFinalPlan)
                    CheckObjectPositions(*object, ChangeFlag);
        }
    }
    // A change of the plan's start alone redraws the graphic without setting IsBadGraph.
    if (ChangeFlag != sitecfl_SitePlanStart)
        graphic->IsBadGraph = true;
    graphic->PostNotification(kNotifyRedraw, kRedrawAll);
}

// Works in stages: place the symbols, search a place for the label block, then either remove texts
// and tag lines or position them. CheckSitePlanPositions must have calculated the object's paper
// position beforehand, since the symbols and centred tags are set from it.
void TKClass_SitePlan::CheckObjectPositions(TKClass_SitePlanObject& AnBrg, TSitePlanChangeFlag)
{
    TKClass_Graphic* graphic = ParentGraphic();
    const TKClass_SitePlanParams* params = SitePlanParams();
    TKClass_SitePlanObjects* objects = SitePlanObjects();
    if (!graphic || !params || !objects || AnBrg.GraphicObjects.isEmpty())
        return;
    // The elements as they stand: the loops below may free some.
    const QList<TK_Kolvex*> elements = AnBrg.GraphicObjects;
    // Symbols are placed whatever the label search finds, so an object whose label has no room
    // still keeps its symbol.
    for (TK_Kolvex* item : elements) {
        auto* symbol = ObjectAs<TKClass_DrawSymbol>(item);
        TKClass_GraphicBasic* basic = symbol ? symbol->Basic() : nullptr;
        if (!basic)
            continue;
        basic->SetXPos(symbol->SitePlanSceneOffsetX + AnBrg.FinalPapX);
        basic->SetYPos(symbol->SitePlanSceneOffsetY + AnBrg.FinalPapY);
        symbol->SetExtention();
        symbol->CalcWorldCoord();
        // Set after CalcWorldCoord, so the values that remain come from the object's own plan
        // coordinates and not from its place on paper.
        basic->SetRXPos(AnBrg.PlanX() * 100.0);
        basic->SetRYPos(AnBrg.PlanY() * 100.0);
    }

    TKL_SitePlanPlace place;
    // The label block must fit around the object within the plan's rectangle on paper, which runs
    // from PaperX, PaperY over PlanLCMM and PlanHCMM. The longest tag is converted to 1/10 mm: a
    // MaxTagLength of 5 is passed as 50.
    const qint32 found = objects->CalcPlace(
        &AnBrg, AnBrg.CurrentTextH, AnBrg.CurrentTextW, params->PaperX(), params->PaperY(),
        params->PaperX() + PlanLCMM, params->PaperY() + PlanHCMM, 0, params->LabelsOutside(), kFirstDistance,
        qint32(params->MaxTagLength()) * 10, kDistanceStep, kTagEndDistance, kAnchorGap, place);
    // A failed search removes the label unless overlapping is allowed. With overlapping, the code
    // goes on with whatever place CalcPlace left.
    if (found != kPlaceFound && !params->LabelsOverlap()) {
        for (TK_Kolvex* item : elements) {
            auto* element = ObjectAs<TKClass_GraphicElementar>(item);
            if (!element || (!ObjectAs<TKClass_DrawText>(item) && !ObjectAs<TKClass_DrawLine>(item)))
                continue;
            // The element leaves the object's list and the graphic is told of it while it still
            // exists; the release comes last. Iterating over the copy keeps removeAll from
            // disturbing the loop.
            AnBrg.GraphicObjects.removeAll(item);
            graphic->ElementDeleted(element, true);
            // Inside CheckSitePlanPositions the release is deferred to the guard. Without a
            // pending list the owner frees the element at once.
            if (FPendingFrees)
                FPendingFrees->append(element);
            else if (TK_Kolvex* owner = element->ParentKolvex)
                owner->FreeItem(element);
        }
        // Records that texts and tag lines are gone; a later call that gets past this branch
        // clears the flag again.
        AnBrg.HasRemovedGraphicElements = true;
        return;
    }
    AnBrg.TextPosCalculated = true;
    AnBrg.HasRemovedGraphicElements = false;
    // Keeps the table index within 0 to 17 even when an unsuccessful search is let through for
    // overlapping labels. A direction of 0 becomes 1 and reads the first entry, 8.
    const qint32 direction = qBound(1, place.Direction, 18);
    const quint16 align = kDirectionAlign[size_t(direction - 1)];
    const qint32 width = AnBrg.TextRect.Right - AnBrg.TextRect.Left;
    for (TK_Kolvex* item : elements) {
        auto* text = ObjectAs<TKClass_DrawText>(item);
        TKClass_GraphicBasic* basic = text ? text->Basic() : nullptr;
        if (!basic)
            continue;
        // Texts keep their arrangement within the block: the scene offset is added to the corner
        // of TextRect.
        qint32 x = text->SitePlanSceneOffsetX + AnBrg.TextRect.Left;
        const qint32 y = text->SitePlanSceneOffsetY + AnBrg.TextRect.Top;
        // Aligned to the tag line, a narrower text moves within the block width. With a block of
        // 300 and a text of 200, centred adds 50 and right adds 100. Word 14 has bits 1 and 2 set
        // and centres, 10 has bit 1 alone and goes right, 8 has neither and stays left.
        if (params->LabelsToTagLine()) {
            if ((align & 6) == 6)
                x += (width - basic->XWide()) / 2;
            else if ((align & 6) == 2)
                x += width - basic->XWide();
        }
        basic->SetXPos(x);
        basic->SetYPos(y);
        text->SetExtention();
        text->CalcWorldCoord();
        // The font's alignment word is changed under the same condition as the shift above, so
        // text and position agree.
        if (params->LabelsToTagLine())
            if (TKClass_Font* font = text->Font())
                font->SetTextAlign(align);
    }
    // Tag lines come from the same search result as the label, so both must be applied together.
    for (TK_Kolvex* item : elements) {
        auto* line = ObjectAs<TKClass_DrawLine>(item);
        TKClass_GraphicBasic* basic = line ? line->Basic() : nullptr;
        if (!basic)
            continue;
        // With TagToCentre the line runs to the object's own paper point, otherwise to the end
        // CalcPlace chose.
        const QPoint end = params->TagToCentre() ? QPoint(AnBrg.FinalPapX, AnBrg.FinalPapY) : place.TagEnd;
        // Takes a start and a signed extent, not two points: from (100, 200) to (160, 180) it gets
        // 60 and -20.
        basic->SetElementPosition(place.TagStart.x(), place.TagStart.y(), end.x() - place.TagStart.x(),
                                  end.y() - place.TagStart.y());
        line->SetExtention();
        line->CalcWorldCoord();
    }
}

// Rebuilds the map frames from the current plan limits, scale and paper position, so these must be
// up to date before the call. The frames are then followed by a pass that brings the object scenes
// forward again.
void TKClass_SitePlan::DrawRahmenScenes()
{
    TKClass_Graphic* graphic = ParentGraphic();
    TKClass_GraphicObjects* elements = graphic ? graphic->GetGraphicObjects() : nullptr;
    const TKClass_SitePlanParams* params = SitePlanParams();
    const TKClass_SitePlanScenes* scenes = SitePlanScenes();
    if (!elements || !params || !scenes)
        return;
    for (qsizetype i = 0; i < scenes->Count(); ++i) {
        const TKClass_SitePlanScene* scene = scenes->Scene(i);
        // Layer 0 is passed over because the frame's layer is cleared as a whole below.
        if (!scene || scene->SceneType() != TKClass_SitePlanScene::SceneMapFrame || scene->Layer() == 0)
            continue;
        const quint8 layer = quint8(scene->Layer());
        // Cleared before the visibility test, so a frame that was hidden or lost its settings
        // disappears instead of leaving its old elements behind.
        graphic->DeleteByLayer(layer);
        TKL_SitePlanFrameSettings settings;
        if (!scene->Visible() || !SitePlanFrameSettingsOf(scene->SceneObject(), settings))
            continue;
        elements->AddSitePlanFrame(settings, layer, params->FinalMinR, params->FinalMaxR, params->FinalMinH,
                                   params->FinalMaxH, params->Scale(), params->CoordFactor(),
                                   params->SouthernHemisphere(), params->PaperX(), params->PaperY(), PlanLCMM,
                                   PlanHCMM, scene->OffsetX(), scene->OffsetY());
    }
    // The frames above were just added anew, so the layers of visible object scenes are moved
    // forward afterwards. The repaint rectangle is not used, as the callers redraw the whole
    // graphic.
    for (qsizetype i = 0; i < scenes->Count(); ++i) {
        const TKClass_SitePlanScene* scene = scenes->Scene(i);
        if (scene && IsObjectScene(scene->SceneType()) && scene->Visible() && scene->Layer() != 0) {
            TKRect repaint;
            graphic->ArangeElementsForward(elements, 0, repaint, scene->Layer());
        }
    }
}

// Moves the plan on the paper without calling CheckSitePlanPositions: page and frames are made
// anew, while the objects get just the shift.
void TKClass_SitePlan::SetSitePlanPosition(qint32 NewPositionX, qint32 NewPositionY)
{
    TKClass_Graphic* graphic = ParentGraphic();
    TKClass_SitePlanParams* params = SitePlanParams();
    if (!graphic || !params)
        return;
    // The shift must be taken before the parameters are overwritten, or it would be zero. Moving
    // from 500 to 800 gives byX = 300.
    const qint32 byX = NewPositionX - params->PaperX();
    const qint32 byY = NewPositionY - params->PaperY();
    params->SetPaperX(NewPositionX);
    params->SetPaperY(NewPositionY);
    // Follows the setters because DrawRahmenScenes reads PaperX and PaperY from the parameters.
    CheckPrepareGraphicPage();
    DrawRahmenScenes();
    if (TKClass_SitePlanObjects* objects = SitePlanObjects())
        objects->ChangeSitePlanPosition(byX, byY);
    graphic->IsBadGraph = true;
    graphic->PostNotification(kNotifyRedraw, kRedrawAll);
}

// Brings the elements of each object in the final plan up to date with their scene properties,
// then positions everything again.
void TKClass_SitePlan::CheckSitePlanObjectsProperties()
{
    TKClass_Graphic* graphic = ParentGraphic();
    TKClass_SitePlanObjects* objects = SitePlanObjects();
    if (!graphic || !objects)
        return;
    {
        // One reference device context serves the whole loop; it is released with the block,
        // before the positions are calculated.
        TKolvexReferenceDC info;
        const TKBusyCursorScope hourglass;
        for (qsizetype i = 0; i < objects->Count(); ++i)
            if (TKClass_SitePlanObject* object = objects->Object(i); object && object->IsInFinalPlan)
                CheckSceneGraphicObjects(*object, sitecfl_SceneProperties, info.DC());
    }
    // Comes last because CheckObjectPositions places the elements as it finds them in
    // GraphicObjects.
    CheckSitePlanPositions(sitecfl_SceneProperties);
}
