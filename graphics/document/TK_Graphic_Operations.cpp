// The editing commands of the graphics window on the selection: fixing, locking, layer moves,
// deleting, duplicating, palette picks, drawing order, grouping, frame conversion and the
// ground-level alignment of frames.
#include "graphics/document/TK_Graphic.h"

#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_MObjectFrame.h"
#include "graphics/document/TK_MultiSelectedObjects.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

#include "core/util/NumberUtils.h"
#include "queries/object/TK_KQParts.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

#include <cmath>
#include <cstdlib>
#include <utility>

namespace TK_Graphic_Operations_impl {
namespace {

// Carries out the editing commands on the selected elements of the document, at the top level and
// inside groups. The usual path is to collect the elements, change them or move them between
// lists, renumber the sort IDs, set IsBadGraph, store an undo step with StoreToBackStream and
// announce the new selection. RepaintRect comes back as the area to redraw. An element counts as
// selected relative to the active layer, unless all layers are in use. Loops that take elements
// out of a list walk it from the end or collect their elements first.
constexpr quint16 kMsgFix = 1533;
constexpr quint16 kMsgMovable = 1534;
constexpr quint16 kMsgUnlock = 1532;
constexpr quint16 kMsgLock = 1531;
constexpr quint16 kMsgOtherLayer = 1610;
constexpr quint16 kMsgCut = 1522;
constexpr quint16 kMsgDelete = 1519;
constexpr quint16 kMsgDuplicate = 1523;
constexpr quint16 kMsgChangeProps = 1528;
constexpr quint16 kMsgToFront = 1535;
constexpr quint16 kMsgToBack = 1536;
constexpr quint16 kMsgGroup = 1529;
constexpr quint16 kMsgUngroup = 1530;
constexpr quint16 kMsgMergeGroups = 1574;
constexpr quint16 kMsgConvertFrame = 4003;
constexpr quint16 kMsgGroundSurface = 1538;
// These three texts appear in message boxes of DoArangeNN; the numbers above go to
// StoreToBackStream with the undo step they belong to.
constexpr quint16 kMsgNoGroundData = 1488;
constexpr quint16 kMsgAlignCaption = 1489;
constexpr quint16 kMsgBeyondPage = 1490;

quint16 KindOf(const TKClass_GraphicElementar* element)
{
    const TKClass_GraphicBasic* basic = element ? element->Basic() : nullptr;
    return basic ? basic->Ident() : quint16(KLOT_Null);
}

bool IsPlainGroup(const TKClass_GraphicElementar* element)
{
    // Both the class and the stored kind are checked, because frames pass the class test too and
    // differ from a plain group by their kind.
    return element && element->IsClassType(GraphicGroupClassID) && KindOf(element) == KLOT_EGroup;
}

bool IsFrame(const TKClass_GraphicElementar* element)
{
    const quint16 kind = KindOf(element);
    return element && element->IsClassType(GraphicGroupClassID)
           && (kind == KLOT_SObjectFrame || kind == KLOT_MObjectFrame);
}

// The step of the duplicate offset above the rounded pixel distance.
qint32 CloneStep(qint32 units)
{
    // Each bound is exclusive, so the step is larger than the distance up to 999: 37 gives 50, and
    // 50 gives 100. From 1000 on the step stays at 5000.
    if (units < 10)
        return 10;
    if (units < 50)
        return 50;
    if (units < 100)
        return 100;
    if (units < 500)
        return 500;
    if (units < 1000)
        return 1000;
    return 5000;
}

void Unite(TKRect& target, const TKRect& rect, bool& any)
{
    UniteExtent(target, rect, any);
}

qsizetype ChildCountOf(const TKClass_GraphicGroup& group)
{
    const TKClass_GraphicObjects* children = group.GroupObjects();
    return children ? children->Count() : 0;
}

TKClass_GraphicElementar* ChildOf(const TKClass_GraphicGroup& group, qsizetype index)
{
    const TKClass_GraphicObjects* children = group.GroupObjects();
    return children ? children->Element(index) : nullptr;
}

// The element freed from its list after the document dropped every reference to it.
void FreeElement(TKClass_Graphic& graphic, TKClass_GraphicElementar* element)
{
    // The document has to forget the element while the pointer is still valid; afterwards the
    // owning list frees it. An element without a ParentKolvex is not freed here.
    graphic.ElementDeleted(element);
    if (TK_Kolvex* owner = element->ParentKolvex)
        owner->FreeItem(element);
}

// The element and, for a group, its children (one level) through the function.
template <class F>
void WithChildren(TKClass_GraphicElementar* element, F f)
{
    f(element);
    if (auto* group = ObjectAs<TKClass_GraphicGroup>(element)) {
        for (qsizetype i = 0; i < ChildCountOf(*group); ++i) {
            if (TKClass_GraphicElementar* child = ChildOf(*group, i))
                f(child);
        }
    }
}

// The layered move of a list: forward to the end, backward to the front.
bool ArangeList(TKClass_GraphicObjects* list, const TKClass_GraphicLayers* layers, quint8 layerOption,
                qint32 selectedLayer, bool forward, TKRect& rect, bool& any)
{
    if (!list || list->Count() <= 1)
        return false;
    auto matches = [&](const TKClass_GraphicElementar* element) {
        if (!element || !element->Basic())
            return false;
        const qint32 layer = element->Basic()->Layer();
        // A layer number other than -1 picks that layer exactly and layerOption is not looked at;
        // -1 leaves the choice to IsSpecialLayer. Without layers nothing matches in the second
        // case.
        if (selectedLayer != -1)
            return layer == selectedLayer;
        return layers && layers->Layers() && layers->Layers()->IsSpecialLayer(layer, TKLayerOption(layerOption));
    };
    QList<TKClass_GraphicElementar*> moving;
    for (qsizetype i = 0; i < list->Count(); ++i) {
        TKClass_GraphicElementar* element = list->Element(i);
        if (matches(element))
            moving.append(element);
    }
    if (moving.isEmpty())
        return false;
    // The old order is kept to tell at the end whether anything really moved; elements already in
    // place then give false, and the callers store no undo step.
    QList<TKClass_GraphicElementar*> before;
    for (qsizetype i = 0; i < list->Count(); ++i)
        before.append(list->Element(i));
    // The moved elements keep their order behind (forward) or before (backward) the others,
    // which keep theirs; the list takes the new order by swaps.
    const QSet<const TK_Object*> moved(moving.cbegin(), moving.cend());
    QList<TK_Object*> order;
    order.reserve(list->Count());
    // Builds the wanted order in two passes. Forward takes the others first and the moved ones
    // second, backward the reverse: with A, B, C, D and A, C moving forward the result is B, D, A,
    // C.
    for (const bool movedPart : {!forward, forward})
        for (TK_Object* child : *list)
            if (moved.contains(child) == movedPart)
                order.append(child);
    QList<TK_Object*> current(list->begin(), list->end());
    // Maps each object to its current index, so the right one is found without a search. It needs
    // every object to be in the list once.
    QHash<const TK_Object*, qsizetype> at;
    at.reserve(current.size());
    for (qsizetype i = 0; i < current.size(); ++i)
        at.insert(current[i], i);
    for (qsizetype i = 0; i < order.size(); ++i) {
        if (current[i] == order[i])
            continue;
        // Position i is settled for good in each round. Going from A, B, C to B, C, A swaps 0 with
        // 1 and then 1 with 2.
        const qsizetype from = at.value(order[i]);
        list->Exchange(i, from);
        // The displaced object goes where the wanted one came from. Both map entries are updated
        // before the swap, as current[i] still names the displaced object here.
        at[current[i]] = from;
        at[order[i]] = i;
        std::swap(current[i], current[from]);
    }
    for (TKClass_GraphicElementar* element : moving)
        Unite(rect, element->ExtR, any);
    bool changed = false;
    for (qsizetype i = 0; i < list->Count(); ++i)
        changed |= list->Element(i) != before[i];
    list->SetSortIDsByOrder();
    return changed;
}

} // namespace
} // namespace TK_Graphic_Operations_impl

// ---------------------------------------------------------------------------------------------
// Styles and layers

void TKClass_Graphic::FixSelectedObjects(bool Undo)
{
    for (TKClass_GraphicElementar* element : SelectedElements())
        element->AddStyleIncludeChilds(TKClass_GraphicBasic::gsb_Fixed);
    IsBadGraph = true;
    if (Undo)
        StoreToBackStream(QString(), TK_Graphic_Operations_impl::kMsgFix, false);
    K4_CoordChangedUnknown();
}

void TKClass_Graphic::UnFixSelectedObjects(bool Undo)
{
    using namespace TK_Graphic_Operations_impl;
    for (TKClass_GraphicElementar* element : SelectedElements()) {
        element->RemoveStyleIncludeChilds(TKClass_GraphicBasic::gsb_Fixed);
        // The vertical and horizontal locks are held apart from the style removed above, so they
        // are cleared separately on the element and its direct children.
        WithChildren(element, [](TKClass_GraphicElementar* e) {
            e->SetFixedVertical(false);
            e->SetFixedHorizontal(false);
        });
    }
    IsBadGraph = true;
    if (Undo)
        StoreToBackStream(QString(), kMsgMovable, false);
    K4_CoordChangedUnknown();
}

void TKClass_Graphic::EnableDisableGroupElements(bool Enable, TKRect& RepaintRect)
{
    using namespace TK_Graphic_Operations_impl;
    // Enabling works on the selected groups, disabling on the children of every top-level group,
    // selected or not. RepaintRect ends up covering the children that became selectable, or all
    // children when disabling.
    RepaintRect = TKRect();
    bool any = false;
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects)
        return;
    const quint8 layer = ActLayer();
    const bool allLayers = UseAllLayers();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        auto* group = ObjectAs<TKClass_GraphicGroup>(objects->Element(i));
        if (!group)
            continue;
        const bool groupSelected = group->IsSelected(layer, allLayers);
        if (Enable && !groupSelected)
            continue;
        for (qsizetype c = 0; c < ChildCountOf(*group); ++c) {
            TKClass_GraphicElementar* child = ChildOf(*group, c);
            if (!child)
                continue;
            if (Enable) {
                if (child->CanSelect())
                    continue;
                child->RemoveStyle(TKClass_GraphicBasic::gsb_NotSelectable);
            } else {
                child->AddStyle(TKClass_GraphicBasic::gsb_NotSelectable);
                // A child that can no longer be picked must not stay selected, or commands on the
                // selection would still reach it.
                if (groupSelected || child->IsSelected(layer, allLayers))
                    child->SetSelectionFlag(false);
            }
            Unite(RepaintRect, child->ExtR, any);
        }
    }
    IsBadGraph = true;
    StoreToBackStream(QString(), Enable ? kMsgUnlock : kMsgLock, false);
    K4_SelectionChangedSelectUnknown();
}

void TKClass_Graphic::SetNewLayerForSelectedObjects()
{
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    TKClass_GraphicLayers* layers = GetGraphicLayers();
    if (!objects || !layers || !layers->Layers())
        return;
    // Every top-level element gets the call, without a test for selection here; ChgLayer is the
    // target layer set beforehand in the layer list.
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        if (TKClass_GraphicElementar* element = objects->Element(i))
            element->ChangeLayer(layers->Layers()->ChgLayer, true);
    }
    if (!UseAllLayers())
        SetAllSelectionFlag(false);
    IsBadGraph = true;
    StoreToBackStream(QString(), TK_Graphic_Operations_impl::kMsgOtherLayer, false);
    K4_SelectionChangedSelectUnknown();
}

// ---------------------------------------------------------------------------------------------
// Deleting

bool TKClass_Graphic::DeleteSelected(bool FromCut, TKRect& RepaintRect)
{
    using namespace TK_Graphic_Operations_impl;
    RepaintRect = TKRect();
    K4_UpdRectNew = TKRect();
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects)
        return false;
    const quint8 layer = ActLayer();
    const bool allLayers = UseAllLayers();
    bool any = false;
    // Walks from the end, because freeing an element closes the gap it leaves and would make a
    // forward loop skip the next one.
    for (qsizetype i = objects->Count() - 1; i >= 0; --i) {
        TKClass_GraphicElementar* element = objects->Element(i);
        if (!element)
            continue;
        // A selected group goes as a whole, and its children are not looked at one by one. In a
        // group that is not selected, the children selected inside it are deleted if
        // CanDeleteInGroup allows it.
        if (element->IsSelected(layer, allLayers)) {
            Unite(RepaintRect, element->ExtR, any);
            FreeElement(*this, element);
            continue;
        }
        auto* group = ObjectAs<TKClass_GraphicGroup>(element);
        if (!group)
            continue;
        bool lost = false;
        for (qsizetype c = ChildCountOf(*group) - 1; c >= 0; --c) {
            TKClass_GraphicElementar* child = ChildOf(*group, c);
            if (child && child->IsSelected(layer, allLayers) && child->CanDeleteInGroup()) {
                Unite(RepaintRect, child->ExtR, any);
                FreeElement(*this, child);
                lost = true;
            }
        }
        // The group is told once, after all its deleted children are gone. ParentUpdate runs when
        // CheckFrameElevationChange has not reported a change itself.
        if (lost) {
            group->GroupObjects()->SetSortIDsByOrder();
            if (!group->CheckFrameElevationChange())
                group->ParentUpdate(nullptr, KLPU_Delete);
        }
    }
    // The flag is touched just by the unions next to each deletion, so it also tells whether
    // something was deleted; without that there is no undo step and the result is false.
    if (!any)
        return false;
    objects->SetSortIDsByOrder();
    IsBadGraph = true;
    SetGRLPagesC();
    K4_ResetAllSelection();
    StoreToBackStream(QString(), FromCut ? kMsgCut : kMsgDelete, false);
    return true;
}

// Deletes the elements of one layer whether selected or not, with the same rules for groups and
// their children as DeleteSelected. It stores no undo step, does not set IsBadGraph and does not
// reset the selection; a caller that needs these has to add them.
void TKClass_Graphic::DeleteByLayer(quint8 Layer, TKRect& RepaintRect)
{
    using namespace TK_Graphic_Operations_impl;
    RepaintRect = TKRect();
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects)
        return;
    bool any = false;
    for (qsizetype i = objects->Count() - 1; i >= 0; --i) {
        TKClass_GraphicElementar* element = objects->Element(i);
        if (!element || !element->Basic())
            continue;
        // The group's own layer comes first: if it matches, the group goes whole, even with
        // children on other layers.
        if (element->Basic()->Layer() == Layer) {
            Unite(RepaintRect, element->ExtR, any);
            FreeElement(*this, element);
            continue;
        }
        auto* group = ObjectAs<TKClass_GraphicGroup>(element);
        if (!group)
            continue;
        bool lost = false;
        for (qsizetype c = ChildCountOf(*group) - 1; c >= 0; --c) {
            TKClass_GraphicElementar* child = ChildOf(*group, c);
            if (child && child->Basic() && child->Basic()->Layer() == Layer && child->CanDeleteInGroup()) {
                Unite(RepaintRect, child->ExtR, any);
                FreeElement(*this, child);
                lost = true;
            }
        }
        if (lost) {
            group->GroupObjects()->SetSortIDsByOrder();
            if (!group->CheckFrameElevationChange())
                group->ParentUpdate(nullptr, KLPU_Delete);
        }
    }
    if (any) {
        objects->SetSortIDsByOrder();
        SetGRLPagesC();
    }
}

void TKClass_Graphic::DeleteByLayer(quint8 Layer)
{
    TKRect rect;
    DeleteByLayer(Layer, rect);
}

bool TKClass_Graphic::DeleteActKnoten(TKRect& RepaintRect)
{
    // Acts on a single selected polyline. Any other element in K4_SelectedElement, or a polyline
    // not selected on the active layer, gives false, changes nothing and leaves RepaintRect as the
    // caller passed it.
    auto* polyline = ObjectAs<TKClass_DrawPolyLine>(K4_SelectedElement);
    if (!polyline || !polyline->IsSelected(ActLayer(), UseAllLayers()))
        return false;
    return polyline->DeleteActKnoten(RepaintRect);
}

// ---------------------------------------------------------------------------------------------
// Duplicating and palette picks

void TKClass_Graphic::Clone(const TWO_System& World, TKRect& RepaintRect)
{
    using namespace TK_Graphic_Operations_impl;
    RepaintRect = TKRect();
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects)
        return;
    // Four device pixels are turned into world units and raised to the next step, so the offset
    // grows with the units a pixel covers: 4 pixels worth 37 units give an offset of 50.
    const qint32 offset = CloneStep(qint32(RoundHalfEvenNear(std::fabs(World.ConToW(4)))));
    const quint8 layer = ActLayer();
    const bool allLayers = UseAllLayers();
    bool any = false;
    // The count is fixed before the loop, as copies are added to the same list; reading it anew
    // could visit the copies too and duplicate them again.
    const qsizetype count = objects->Count();
    for (qsizetype i = 0; i < count; ++i) {
        TKClass_GraphicElementar* element = objects->Element(i);
        if (!element)
            continue;
        if (element->IsSelected(layer, allLayers)) {
            Unite(RepaintRect, element->ExtR, any);
            auto* copy = ObjectAs<TKClass_GraphicElementar>(objects->AddClassCopyToCollection(element));
            // The original gives up its selection after copying, not before, so the copy is made
            // from a selected element.
            element->SetSelectionFlag(false);
            if (!copy)
                continue;
            copy->MoveBy(offset, 0);
            // The recalculation runs with K4_PrimaryCalc on. The old value is put back on both
            // ways out, as the flag belongs to the document and would otherwise stay on for later
            // calculations.
            const bool primary = K4_PrimaryCalc;
            K4_PrimaryCalc = true;
            try {
                copy->CalcDrawDC();
            } catch (...) {
                K4_PrimaryCalc = primary;
                throw;
            }
            K4_PrimaryCalc = primary;
            copy->CalcWorldCoord();
            continue;
        }
        auto* group = ObjectAs<TKClass_GraphicGroup>(element);
        if (!group)
            continue;
        TKClass_GraphicObjects* children = group->GroupObjects();
        bool copied = false;
        const qsizetype childCount = ChildCountOf(*group);
        for (qsizetype c = 0; c < childCount; ++c) {
            TKClass_GraphicElementar* child = ChildOf(*group, c);
            if (!child || !child->IsSelected(layer, allLayers))
                continue;
            Unite(RepaintRect, child->ExtR, any);
            // A child's copy stays in the same group. That group is recalculated once after the
            // loop, which covers all copies made in it.
            auto* copy = ObjectAs<TKClass_GraphicElementar>(children->AddClassCopyToCollection(child));
            child->SetSelectionFlag(false);
            if (!copy)
                continue;
            copy->MoveBy(offset, 0);
            copy->SetParams();
            copied = true;
        }
        if (copied) {
            children->SetSortIDsByOrder();
            group->CalcDrawDC();
        }
    }
    objects->SetSortIDsByOrder();
    IsBadGraph = true;
    SetGRLPagesC();
    StoreToBackStream(QString(), kMsgDuplicate, false);
    K4_SelectionChangedSelectUnknown();
}

bool TKClass_Graphic::AssignPropsFromPalette()
{
    if (!CanEdit())
        return false;
    bool changed = false;
    // The |= calls every element even after one has reported a change; || would stop at the first.
    for (TKClass_GraphicElementar* element : SelectedElements())
        changed |= element->AssignPropsFromPalette();
    if (changed) {
        IsBadGraph = true;
        StoreToBackStream(QString(), TK_Graphic_Operations_impl::kMsgChangeProps, false);
    }
    return changed;
}

// ---------------------------------------------------------------------------------------------
// Drawing order

namespace TK_Graphic_Operations_impl {
namespace {

// Bring to front inside one list: from the last unselected element on, selected elements before
// it go to the end.
bool ForwardList(TKClass_GraphicObjects& list, quint8 layer, bool allLayers)
{
    // Index of the last element not selected. At -1 there is none, and at 0 all elements behind it
    // are selected, so in both cases nothing has to move.
    qsizetype n = -1;
    for (qsizetype i = list.Count() - 1; i >= 0; --i) {
        const TKClass_GraphicElementar* element = list.Element(i);
        if (element && !element->IsSelected(layer, allLayers)) {
            n = i;
            break;
        }
    }
    if (n <= 0)
        return false;
    bool changed = false;
    qsizetype i = 0;
    while (i < list.Count() - 1 && n > 0) {
        const TKClass_GraphicElementar* element = list.Element(i);
        if (element && element->IsSelected(layer, allLayers)) {
            // After a move the next element slides to index i, so i stays; n drops by one for the
            // same reason. For a selected A before an unselected B, n starts at 1, A goes behind
            // B, and n reaches 0 and ends the loop.
            list.MoveItem(i, list.Count() - 1);
            --n;
            changed = true;
        } else {
            ++i;
        }
    }
    return changed;
}

// Send to back inside one list: walking down from the end, selected elements go to the front
// until the first unselected element has passed the end.
bool BackwardList(TKClass_GraphicObjects& list, quint8 layer, bool allLayers)
{
    // Index of the first element not selected. If there is none, or it is the last element of the
    // list, the order already fits and the function returns false.
    qsizetype i = -1;
    for (qsizetype k = 0; k < list.Count(); ++k) {
        const TKClass_GraphicElementar* element = list.Element(k);
        if (element && !element->IsSelected(layer, allLayers)) {
            i = k;
            break;
        }
    }
    const qsizetype last = list.Count() - 1;
    if (i < 0 || i >= last)
        return false;
    bool changed = false;
    qsizetype j = last;
    while (j > 0 && i < last) {
        const TKClass_GraphicElementar* element = list.Element(j);
        if (element && element->IsSelected(layer, allLayers)) {
            // The mirror of ForwardList: the move shifts the lower elements up, so j stays while i
            // grows. For an unselected A before a selected B, B goes in front, i becomes 1 and
            // equals last, and the loop ends.
            list.MoveItem(j, 0);
            ++i;
            changed = true;
        } else {
            --j;
        }
    }
    return changed;
}

// Moves the selected elements of the top level, and those of every group that is not selected
// itself, with Move; the repaint rectangle covers the selection.
void MoveSelectionInLists(TKClass_GraphicObjects& objects, const QList<TKClass_GraphicElementar*>& selection,
                          quint8 layer, bool allLayers, bool (*Move)(TKClass_GraphicObjects&, quint8, bool),
                          TKRect& repaintRect)
{
    bool any = false;
    for (TKClass_GraphicElementar* element : selection)
        Unite(repaintRect, element->ExtR, any);
    if (Move(objects, layer, allLayers))
        objects.SetSortIDsByOrder();
    for (qsizetype i = 0; i < objects.Count(); ++i) {
        auto* group = ObjectAs<TKClass_GraphicGroup>(objects.Element(i));
        // A selected group has been moved as a whole, so the order inside it is kept; in the other
        // groups the selected children move within their own list.
        if (group && !group->IsSelected(layer, allLayers) && Move(*group->GroupObjects(), layer, allLayers))
            group->GroupObjects()->SetSortIDsByOrder();
    }
}

// Applies Move to the top level and to every top-level group's children; whether any moved.
template <class TMove>
bool InTopLevelAndGroups(TKClass_GraphicObjects& objects, TMove Move)
{
    // The top level is finished before the groups are visited, since moving its elements would
    // upset the loop index.
    bool changed = Move(&objects);
    for (qsizetype i = 0; i < objects.Count(); ++i)
        if (auto* group = ObjectAs<TKClass_GraphicGroup>(objects.Element(i)))
            changed |= Move(group->GroupObjects());
    return changed;
}

} // namespace
} // namespace TK_Graphic_Operations_impl

void TKClass_Graphic::ArangeForward(TKRect& RepaintRect)
{
    using namespace TK_Graphic_Operations_impl;
    RepaintRect = TKRect();
    if (TKClass_GraphicObjects* objects = GetGraphicObjects()) {
        MoveSelectionInLists(*objects, SelectedElements(), ActLayer(), UseAllLayers(), &ForwardList, RepaintRect);
        // Stores an undo step whether or not an element changed place, while the layer variants
        // below wait for a reported change.
        IsBadGraph = true;
        StoreToBackStream(QString(), kMsgToFront, false);
    }
}

void TKClass_Graphic::ArangeBackward(TKRect& RepaintRect)
{
    using namespace TK_Graphic_Operations_impl;
    RepaintRect = TKRect();
    if (TKClass_GraphicObjects* objects = GetGraphicObjects()) {
        MoveSelectionInLists(*objects, SelectedElements(), ActLayer(), UseAllLayers(), &BackwardList, RepaintRect);
        IsBadGraph = true;
        StoreToBackStream(QString(), kMsgToBack, false);
    }
}

bool TKClass_Graphic::ArangeElementsForward(TKClass_GraphicObjects* List, quint8 LayerOption, TKRect& RepaintRect,
                                            qint32 SelectedLayer)
{
    // A rectangle with no area counts as nothing collected yet; any other is extended. That lets
    // ArangeLayerForward pass the same rectangle through the top level and each group.
    bool any = !(RepaintRect.Right <= RepaintRect.Left || RepaintRect.Bottom <= RepaintRect.Top);
    return TK_Graphic_Operations_impl::ArangeList(List, GetGraphicLayers(), LayerOption, SelectedLayer, true,
                                                  RepaintRect, any);
}

bool TKClass_Graphic::ArangeElementsBackward(TKClass_GraphicObjects* List, quint8 LayerOption, TKRect& RepaintRect,
                                             qint32 SelectedLayer)
{
    bool any = !(RepaintRect.Right <= RepaintRect.Left || RepaintRect.Bottom <= RepaintRect.Top);
    return TK_Graphic_Operations_impl::ArangeList(List, GetGraphicLayers(), LayerOption, SelectedLayer, false,
                                                  RepaintRect, any);
}

void TKClass_Graphic::ArangeLayerElementsForward(quint8 LayerOption, TKRect& RepaintRect)
{
    RepaintRect = TKRect();
    // The -1 hands the choice of layers to LayerOption. Just the top-level list is ordered, not
    // the children of groups.
    if (ArangeElementsForward(GetGraphicObjects(), LayerOption, RepaintRect, -1)) {
        IsBadGraph = true;
        StoreToBackStream(QString(), TK_Graphic_Operations_impl::kMsgToFront, false);
    }
}

void TKClass_Graphic::ArangeLayerElementsBackward(quint8 LayerOption, TKRect& RepaintRect)
{
    RepaintRect = TKRect();
    if (ArangeElementsBackward(GetGraphicObjects(), LayerOption, RepaintRect, -1)) {
        IsBadGraph = true;
        StoreToBackStream(QString(), TK_Graphic_Operations_impl::kMsgToBack, false);
    }
}

void TKClass_Graphic::ArangeLayerForward(TKRect& RepaintRect)
{
    RepaintRect = TKRect();
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    const TKClass_GraphicLayers* layers = GetGraphicLayers();
    if (objects && layers && TK_Graphic_Operations_impl::InTopLevelAndGroups(*objects, [&](TKClass_GraphicObjects* list) {
            // The option 0 comes into play when SelectedLayer is -1; otherwise the number alone
            // decides. Each group's children are ordered as well as the top level.
            return ArangeElementsForward(list, 0, RepaintRect, layers->SelectedLayer);
        })) {
        IsBadGraph = true;
        StoreToBackStream(QString(), TK_Graphic_Operations_impl::kMsgToFront, false);
    }
}

void TKClass_Graphic::ArangeLayerBackward(TKRect& RepaintRect)
{
    RepaintRect = TKRect();
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    const TKClass_GraphicLayers* layers = GetGraphicLayers();
    if (objects && layers && TK_Graphic_Operations_impl::InTopLevelAndGroups(*objects, [&](TKClass_GraphicObjects* list) {
            return ArangeElementsBackward(list, 0, RepaintRect, layers->SelectedLayer);
        })) {
        IsBadGraph = true;
        StoreToBackStream(QString(), TK_Graphic_Operations_impl::kMsgToBack, false);
    }
}

// ---------------------------------------------------------------------------------------------
// Groups

bool TKClass_Graphic::CanCreateGroup() const
{
    qint32 n = 0;
    return CanEdit() && K4_CountSelected > 1 && FMultiSelected && FMultiSelected->CanCreateGroup(n);
}

// Turns the selected top-level elements into the children of a new group and leaves that group as
// the single selection. The elements themselves are moved, not copied.
void TKClass_Graphic::CreateGroup(TKRect& RepaintRect)
{
    RepaintRect = TKRect();
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects || !CanCreateGroup())
        return;
    TKRect extent;
    // The common extent is taken first, as the members lose their selection further down and could
    // not be measured as a selection then.
    FMultiSelected->GetExtRSumme(extent);
    RepaintRect = extent;
    const quint8 layer = ActLayer();
    const bool allLayers = UseAllLayers();
    QList<TKClass_GraphicElementar*> members;
    // Members are collected before any is removed, since taking one out shifts the indices. They
    // are handed to the group in their list order.
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TKClass_GraphicElementar* element = objects->Element(i);
        if (element && element->IsSelected(layer, allLayers))
            members.append(element);
    }
    auto* group = ObjectAs<TKClass_GraphicGroup>(objects->AddClassToCollection(ClassOf<TKClass_GraphicGroup>()));
    if (!group)
        return;
    TKClass_GraphicBasic* basic = group->Basic();
    basic->SetElementPosition(extent.Left, extent.Top, extent.Right - extent.Left, extent.Bottom - extent.Top);
    basic->SetLayer(layer);
    TKClass_GraphicObjects* children = group->GroupObjects();
    for (TKClass_GraphicElementar* element : members) {
        // Delete takes the element out of the list and leaves it alive, in contrast to FreeItem;
        // it has to be out before the group's list receives it.
        objects->Delete(element);
        element->SetSelectionFlag(false);
        // Members can no longer be picked one by one; DestroyGroup and EnableDisableGroupElements
        // take this style off again.
        element->AddStyle(TKClass_GraphicBasic::gsb_NotSelectable);
        children->Insert(element);
    }
    children->SetSortIDsByOrder();
    objects->SetSortIDsByOrder();
    group->SetSelectionFlag(true);
    group->SetExtention();
    group->CalcWorldCoord();
    IsBadGraph = true;
    StoreToBackStream(QString(), TK_Graphic_Operations_impl::kMsgGroup, false);
    K4_SelectedElement = group;
    K4_SelectionChangedToOne();
}

bool TKClass_Graphic::CanDestroyGroup() const
{
    using namespace TK_Graphic_Operations_impl;
    if (!CanEdit())
        return false;
    const TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects)
        return false;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        const TKClass_GraphicElementar* element = objects->Element(i);
        // One selected plain group is enough. Frames fail IsPlainGroup, so a selection of frames
        // alone cannot be dissolved.
        if (IsPlainGroup(element) && element->IsSelected(ActLayer(), UseAllLayers()))
            return true;
    }
    return false;
}

void TKClass_Graphic::DestroyGroup(TKRect& RepaintRect)
{
    using namespace TK_Graphic_Operations_impl;
    RepaintRect = TKRect();
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects || !CanDestroyGroup())
        return;
    const quint8 layer = ActLayer();
    const bool allLayers = UseAllLayers();
    bool any = false;
    // The groups are collected first, because the loop below both adds to and removes from the
    // top-level list.
    QList<TKClass_GraphicGroup*> groups;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TKClass_GraphicElementar* element = objects->Element(i);
        if (IsPlainGroup(element) && element->IsSelected(layer, allLayers))
            groups.append(ObjectAs<TKClass_GraphicGroup>(element));
    }
    for (TKClass_GraphicGroup* group : groups) {
        Unite(RepaintRect, group->ExtR, any);
        TKClass_GraphicObjects* children = group->GroupObjects();
        // Takes the first child each time until the list is empty. Each one leaves the group's
        // list before it enters the top level, so it is in one list at a time and is not there
        // when the group is freed.
        while (children && children->Count() > 0) {
            TK_Object* item = children->At(0);
            children->AtDelete(0);
            objects->Insert(item);
            if (auto* child = ObjectAs<TKClass_GraphicElementar>(item)) {
                // Undoes what CreateGroup set: the children can be picked again, and they take
                // over the selection from their group.
                child->RemoveStyle(TKClass_GraphicBasic::gsb_NotSelectable);
                child->SetSelectionFlag(true);
            }
        }
        FreeElement(*this, group);
    }
    objects->SetSortIDsByOrder();
    IsBadGraph = true;
    StoreToBackStream(QString(), kMsgUngroup, false);
    K4_SelectionChangedSelectUnknown();
}

bool TKClass_Graphic::CanJoinGroups() const
{
    qint32 n = 0;
    return CanEdit() && K4_CountSelected > 1 && FMultiSelected && FMultiSelected->CanJoinGroups(n);
}

// Merges the selected groups and frames into one of them, which takes over all children; the
// emptied others are freed.
void TKClass_Graphic::JoinGroups(TKRect& RepaintRect)
{
    using namespace TK_Graphic_Operations_impl;
    RepaintRect = TKRect();
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects || !CanJoinGroups())
        return;
    TKL_OTypeSet frames;
    frames.set(KLOT_SObjectFrame);
    frames.set(KLOT_MObjectFrame);
    TKL_OTypeSet plain;
    plain.set(KLOT_EGroup);
    // A frame is looked for first, so a plain group becomes the target when no frame is found, and
    // a frame is not absorbed by a plain group.
    auto* target = ObjectAs<TKClass_GraphicGroup>(GetMinLeftGroup(frames, true));
    if (!target)
        target = ObjectAs<TKClass_GraphicGroup>(GetMinLeftGroup(plain, true));
    if (!target)
        return;
    const quint8 layer = ActLayer();
    const bool allLayers = UseAllLayers();
    QList<TKClass_GraphicGroup*> sources;
    TKRect extent;
    bool any = false;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TKClass_GraphicElementar* element = objects->Element(i);
        if (!element || !element->IsSelected(layer, allLayers) || !(IsPlainGroup(element) || IsFrame(element)))
            continue;
        // The target's own extent goes in too, so the result spans all merged groups. For 0 to 100
        // and 150 to 300 across, the target becomes 300 wide.
        Unite(extent, element->ExtR, any);
        if (element != target)
            sources.append(ObjectAs<TKClass_GraphicGroup>(element));
    }
    RepaintRect = extent;
    target->Basic()->SetElementPosition(extent.Left, extent.Top, extent.Right - extent.Left,
                                        extent.Bottom - extent.Top);
    target->SetExtention();
    TKClass_GraphicObjects* targetChildren = target->GroupObjects();
    for (TKClass_GraphicGroup* source : sources) {
        TKClass_GraphicObjects* children = source->GroupObjects();
        while (children && children->Count() > 0) {
            TK_Object* item = children->At(0);
            children->AtDelete(0);
            targetChildren->Insert(item);
            // Lets the target adapt each child it did not have before; its own children do not
            // pass through here.
            if (auto* child = ObjectAs<TKClass_GraphicElementar>(item))
                target->SetUpNewElementar(child);
        }
        FreeElement(*this, source);
    }
    target->CalcDrawDC();
    target->CalcWorldCoord();
    targetChildren->SetSortIDsByOrder();
    objects->SetSortIDsByOrder();
    IsBadGraph = true;
    StoreToBackStream(QString(), kMsgMergeGroups, false);
    SetAllSelectionFlag(false);
    target->SetSelectionFlag(true);
    K4_SelectedElement = target;
    K4_SelectionChangedToOne();
}

// ---------------------------------------------------------------------------------------------
// Frame conversion and ground-level alignment

void TKClass_Graphic::ChangeFrame(TKClass_GraphicElementar* Frame, TKRect& RepaintRect)
{
    using namespace TK_Graphic_Operations_impl;
    RepaintRect = TKRect();
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    auto* old = ObjectAs<TKClass_GraphicGroup>(Frame);
    // The frame must be in the top-level list; one nested in a group is refused.
    if (!objects || !old || objects->IndexOf(old) < 0)
        return;
    TK_KolvexClass newClass;
    quint16 newKind = KLOT_Null;
    // The two frame kinds turn into each other; other groups leave the document as it is.
    if (KindOf(old) == KLOT_MObjectFrame) {
        newClass = ClassOf<TKClass_SObjectFrame>();
        newKind = KLOT_SObjectFrame;
    } else if (KindOf(old) == KLOT_SObjectFrame) {
        newClass = ClassOf<TKClass_MObjectFrame>();
        newKind = KLOT_MObjectFrame;
    } else {
        return;
    }
    // Extent and sort ID are read now, since the old frame is freed further down.
    RepaintRect = old->ExtR;
    const qint32 sortId = old->SortID;
    auto* frame = ObjectAs<TKClass_GraphicGroup>(objects->AddClassToCollection(newClass));
    if (!frame)
        return;
    frame->Basic()->AssignClass(old->Basic());
    // The kind is set after AssignClass, which brings over the old frame's basic data and would
    // otherwise leave the old kind in place.
    frame->Basic()->SetIdent(newKind);
    TKClass_GraphicObjects* from = old->GroupObjects();
    TKClass_GraphicObjects* to = frame->GroupObjects();
    while (from && to && from->Count() > 0) {
        TK_Object* item = from->At(0);
        from->AtDelete(0);
        to->Insert(item);
    }
    TKClass_KQSingleQueries* oldQueries = old->GetFrameQueries();
    TKClass_KQSingleQueries* newQueries = frame->GetFrameQueries();
    // The queries are copied while the old frame still exists; where either side has none, the new
    // frame stays as it was created.
    if (oldQueries && newQueries)
        newQueries->AssignClass(oldQueries);
    FreeElement(*this, old);
    // The new frame was added to the list as a new entry; the saved ID gives it the rank of the
    // one it replaces.
    frame->SortID = sortId;
    frame->SetExtention();
    frame->CalcWorldCoord();
    IsBadGraph = true;
    StoreToBackStream(QString(), kMsgConvertFrame, false);
    SetAllSelectionFlag(false);
    frame->SetSelectionFlag(true);
    K4_SelectedElement = frame;
    K4_SelectionChangedToOne();
}

// Shifts the selected frames vertically so that their ground levels fit one common height scale,
// set by a reference frame that stays put. It returns true when at least one frame moved, and an
// undo step is stored in that case alone.
bool TKClass_Graphic::DoArangeNN()
{
    using namespace TK_Graphic_Operations_impl;
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects)
        return false;
    const quint8 layer = ActLayer();
    const bool allLayers = UseAllLayers();
    QList<TKClass_SObjectFrame*> frames;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        auto* frame = ObjectAs<TKClass_SObjectFrame>(objects->Element(i));
        if (frame && frame->IsSelected(layer, allLayers))
            frames.append(frame);
    }
    if (frames.size() < 2)
        return false;
    TKL_OTypeSet kinds;
    kinds.set(KLOT_SObjectFrame);
    auto* reference = ObjectAs<TKClass_SObjectFrame>(GetMinLeftGroup(kinds, true));
    qint32 y0 = 0;
    double e0 = 0;
    // GetNNGOK supplies the page position y0 and the elevation e0 of the reference's ground level.
    // Without them there is nothing to measure against, so the user is told and no frame moves.
    if (!reference || !reference->GetNNGOK(y0, e0)) {
        KolvexInteraction().Inform(MessageText(kMsgNoGroundData), MessageText(kMsgAlignCaption), mtInformation);
        return false;
    }
    const TKClass_ScaleParams* scale = reference->GetGroupScaleProperties();
    // Elevation per page unit of the reference, applied to all frames; without scale parameters
    // one page unit stands for one unit of elevation.
    const double outScale = scale ? scale->GraphicOutScale() : 1.0;
    const qint32 pageHeight = GetPageSizeY();
    bool moved = false;
    for (TKClass_SObjectFrame* frame : frames) {
        if (frame == reference)
            continue;
        qint32 y = 0;
        double e = 0;
        // A frame without ground data is left in place with no message.
        if (!frame->GetNNGOK(y, e))
            continue;
        // The elevation difference in page units plus the difference in position: e0 100, e 98 and
        // a scale of 0.01 give 200, and with y0 500 and y 450 the shift is 250. The frame's ground
        // level then lies at 700, 200 units below the reference, as y grows downwards.
        const qint32 d = qint32(RoundHalfEvenNear((e0 - e) / outScale)) + y0 - y;
        // A shift of more than a page height is refused in either direction; the user gets the
        // frame's name, and the other frames are still handled.
        if (std::abs(d) > pageHeight) {
            const QString name = frame->GetLocationShortName();
            KolvexInteraction().Inform(FormatMessagePattern(MessageText(kMsgBeyondPage), {name}),
                                       MessageText(kMsgAlignCaption), mtInformation);
            continue;
        }
        if (d == 0)
            continue;
        frame->MoveBy(0, d);
        frame->CalcWorldCoord();
        moved = true;
    }
    if (moved) {
        IsBadGraph = true;
        StoreToBackStream(QString(), kMsgGroundSurface, false);
    }
    return moved;
}
