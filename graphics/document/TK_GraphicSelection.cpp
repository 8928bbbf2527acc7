// The selection bookkeeping of the document, its status texts and notifications.
#include "graphics/document/TK_Graphic.h"

#include "core/messages/MessageText.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/KolvexGraphicNotificationSink.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_MultiSelectedObjects.h"
#include "graphics/primitives/KolvexDXFExportOptions.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

#include <array>
#include <memory>

namespace TK_GraphicSelection_impl {
namespace {

// The first two and the third are numbers for MessageText; kMsgObjects names a pattern that takes
// the number of selected objects. The status methods store the finished text in CurrentElementName
// first and notify afterwards, because the notification itself carries only a code and a number.
constexpr quint16 kMsgNoObject = 1059;
constexpr quint16 kMsgObjects = 1060;
constexpr quint16 kMsgDifferentLayers = 3116;

// With kCodeCoordinates the argument describes the selection: 0 for nothing selected, 1 for a
// single element, 3 for several or for a coordinate change without a known single element.
constexpr quint16 kCodeStatusText = 1;
constexpr quint16 kCodeCoordinates = 3;
constexpr quint16 kCodeActiveLayer = 5;

// KLOT_Null stands both for a null element and for one without Basic(), so callers may compare
// kinds without testing the pointer first.
quint16 KindOf(const TKClass_GraphicElementar* element)
{
    const TKClass_GraphicBasic* basic = element ? element->Basic() : nullptr;
    return basic ? basic->Ident() : quint16(KLOT_Null);
}

bool IsGroup(const TKClass_GraphicElementar* element)
{
    return element && element->IsClassType(GraphicGroupClassID);
}

// These kinds get their own way of counting in K4_CountElementsByType.
bool IsFrameKind(quint16 kind)
{
    return kind == KLOT_SObjectFrame || kind == KLOT_MObjectFrame;
}

// A kind at or beyond the size of the set counts as not contained. The size is compared first so
// that test() is not asked for a position outside the set.
bool KindInSet(const TKL_OTypeSet& kinds, quint16 kind)
{
    return kind < kinds.size() && kinds.test(kind);
}

} // namespace
} // namespace TK_GraphicSelection_impl

// ---------------------------------------------------------------------------------------------
// Selecting

bool TKClass_Graphic::SetSelectionToThis(TKolvexDC* DC, const TWO_System& World, TKClass_GraphicElementar* Element)
{
    // An element that is already selected is no change, even when others are selected beside it:
    // those keep their selection, no message goes out, and false tells the caller so.
    if (!Element || Element->IsSelected(ActLayer(), UseAllLayers()))
        return false;
    // Must come before Element is marked, since the full deselection would otherwise clear its
    // mark again.
    SetFullSelection(DC, World, false);
    if (DC)
        Element->SetSelection(*DC, World, true, UseAllLayers(), ActLayer());
    else
        Element->SetSelectionFlag(true);
    // Set before the call below, because the status message reads name, layer and coordinates from
    // K4_SelectedElement.
    K4_SelectedElement = Element;
    K4_SelectionChangedToOne();
    return true;
}

// Changes the marks only. K4_CountSelected, K4_SelectedElement and FMultiSelected keep their old
// values, so a caller has to follow up with one of the K4_SelectionChanged methods. Without a DC
// just the flag is set, and the layer settings then play no part.
void TKClass_Graphic::SetFullSelection(TKolvexDC* DC, const TWO_System& World, bool Select)
{
    const TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects)
        return;
    const bool allLayers = UseAllLayers();
    const quint8 layer = ActLayer();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TKClass_GraphicElementar* element = objects->Element(i);
        if (!element)
            continue;
        if (DC)
            element->SetSelection(*DC, World, Select, allLayers, layer);
        else
            element->SetSelectionFlag(Select);
    }
}

// Needs neither device nor world and passes on no layer, so the flag is set on the entries
// whatever layer is active. As with SetFullSelection, the bookkeeping is left to the caller.
void TKClass_Graphic::SetAllSelectionFlag(bool Select)
{
    const TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects)
        return;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        if (TKClass_GraphicElementar* element = objects->Element(i))
            element->SetSelectionFlag(Select);
    }
}

// Deselects with the layer settings and, given a DC, through the device. K4_ResetAllSelection
// reaches the same bookkeeping state with flags alone.
void TKClass_Graphic::K4_DoUnselectAll(TKolvexDC* DC, const TWO_System& World)
{
    SetFullSelection(DC, World, false);
    K4_SelectionChangedUnselectAll();
}

void TKClass_Graphic::K4_ResetAllSelection()
{
    SetAllSelectionFlag(false);
    K4_SelectionChangedUnselectAll();
}

// K4_SelectedElement must already point to the selected element. The list of several is emptied so
// that it keeps no pointers from an earlier selection.
void TKClass_Graphic::K4_SelectionChangedToOne()
{
    if (FMultiSelected)
        FMultiSelected->Clear();
    K4_CountSelected = 1;
    K4_OneObjectMessage();
}

// Brings count, single element and list to the empty state together, before the message goes out.
// The flags of the elements are not touched here, so they have to be cleared first.
void TKClass_Graphic::K4_SelectionChangedUnselectAll()
{
    K4_CountSelected = 0;
    K4_SelectedElement = nullptr;
    if (FMultiSelected)
        FMultiSelected->Clear();
    K4_NoObjectMessage();
}

// For callers that changed flags without knowing what the selection now amounts to. It recounts
// and then takes one of three ways: 0 leaves no single element, 1 looks that element up, and 2 or
// more leaves K4_SelectedElement null and reports the number.
void TKClass_Graphic::K4_SelectionChangedSelectUnknown()
{
    K4_CountSelected = K4_CountSelectedObjects();
    K4_SelectedElement = nullptr;
    if (K4_CountSelected == 0) {
        K4_NoObjectMessage();
    } else if (K4_CountSelected == 1) {
        // Looked up before the message, which is built from this pointer.
        K4_SelectedElement = K4_GetSingleSelectedObject();
        K4_OneObjectMessage();
    } else {
        K4_MoreThenOneObjectMessage();
    }
}

// Counting also rebuilds FMultiSelected: the list is emptied even when there is no collection, and
// is then handed to CountSelected of each entry. Without FMultiSelected the holder is null and
// just the number results. An entry may add more than 1 to the sum.
qint32 TKClass_Graphic::K4_CountSelectedObjects()
{
    if (FMultiSelected)
        FMultiSelected->Clear();
    const TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects)
        return 0;
    TObjPointerColl* holder = FMultiSelected ? &FMultiSelected->SelectedObjects() : nullptr;
    const bool allLayers = UseAllLayers();
    const quint8 layer = ActLayer();
    qint32 count = 0;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        if (TKClass_GraphicElementar* element = objects->Element(i))
            count += element->CountSelected(layer, allLayers, holder);
    }
    return count;
}

TKClass_GraphicElementar* TKClass_Graphic::K4_GetSingleSelectedObject() const
{
    return SingleSelected(false);
}

TKClass_GraphicElementar* TKClass_Graphic::K4_GetSingleSelectedGroup() const
{
    return SingleSelected(true);
}

// Gathered afresh from the flags on each call, so the result does not depend on K4_CountSelected
// being up to date. The list is the caller's own, but the elements in it still belong to the
// document.
QList<TKClass_GraphicElementar*> TKClass_Graphic::SelectedElements() const
{
    QList<TKClass_GraphicElementar*> selected;
    const TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects)
        return selected;
    const bool allLayers = UseAllLayers();
    const quint8 layer = ActLayer();
    for (TKClass_GraphicElementar* element : objects->AllElements()) {
        if (element->IsSelected(layer, allLayers))
            selected.append(element);
    }
    return selected;
}

// Null means either no match or more than one. For a selection of one group and two lines,
// OnlyGroups yields the group, while without it the second element found already ends the search
// with null.
TKClass_GraphicElementar* TKClass_Graphic::SingleSelected(bool OnlyGroups) const
{
    using namespace TK_GraphicSelection_impl;
    TKClass_GraphicElementar* found = nullptr;
    for (TKClass_GraphicElementar* element : SelectedElements()) {
        if (OnlyGroups && !IsGroup(element))
            continue;
        if (found)
            return nullptr;
        found = element;
    }
    return found;
}

bool TKClass_Graphic::K4_SelectedElementHasType(quint16 Kind) const
{
    using namespace TK_GraphicSelection_impl;
    const TKClass_GraphicElementar* element = K4_GetSingleSelectedObject();
    // The null test is needed because KindOf gives KLOT_Null for a missing element; asking for
    // KLOT_Null with nothing selected would otherwise be answered with true.
    return element && KindOf(element) == Kind;
}

// The drawing order decides what lies on top: without DrawPoints the handles are drawn first and
// the selection marks over them, with DrawPoints the handles come last. HidePolygonHandles()
// suppresses the handles in both cases but not the marks.
void TKClass_Graphic::ShowPolyPoints(TKolvexDC& DC, const TWO_System& World, bool DrawPoints)
{
    auto* polyline = ObjectAs<TKClass_DrawPolyLine>(K4_SelectedElement);
    if (!polyline || !polyline->IsSelected(ActLayer(), UseAllLayers()))
        return;
    TKL_DrawOptions options;
    InitDrawOptions(ActLayer(), options);
    const bool handles = !DXFExportOptions().HidePolygonHandles();
    if (!DrawPoints && handles)
        polyline->DrawSelKnoten(DC, World, options);
    polyline->DrawSelectionMarks(DC, World);
    if (DrawPoints && handles)
        polyline->DrawSelKnoten(DC, World, options);
}

// KLOT_Null is the answer for an empty selection, for mixed kinds and for a selection of
// KLOT_EGroup elements alone, so CanSelectEqual needs just one comparison.
quint16 TKClass_Graphic::K4_GetEqualSelectedObjects() const
{
    using namespace TK_GraphicSelection_impl;
    quint16 kind = KLOT_Null;
    // Tells the start value of kind apart from an element whose kind really is KLOT_Null. Such an
    // element followed by a line therefore counts as mixed and not as a selection of lines.
    bool any = false;
    for (const TKClass_GraphicElementar* element : SelectedElements()) {
        const quint16 elementKind = KindOf(element);
        if (any && elementKind != kind)
            return KLOT_Null;
        kind = elementKind;
        any = true;
    }
    return kind == KLOT_EGroup ? quint16(KLOT_Null) : kind;
}

bool TKClass_Graphic::CanSelectEqual() const
{
    return CanEdit() && K4_GetEqualSelectedObjects() != KLOT_Null;
}

// Adds to the present selection instead of replacing it. Elements already selected are passed
// over, as are those that CanSelect() refuses.
void TKClass_Graphic::K4_SelectEqualObjects(TKolvexDC* DC, const TWO_System& World, quint16 Kind)
{
    using namespace TK_GraphicSelection_impl;
    const TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects)
        return;
    const bool allLayers = UseAllLayers();
    const quint8 layer = ActLayer();
    for (TKClass_GraphicElementar* element : objects->AllElements()) {
        if (KindOf(element) != Kind || element->IsSelected(layer, allLayers) || !element->CanSelect())
            continue;
        if (DC)
            element->SetSelection(*DC, World, true, allLayers, layer);
        else
            element->SetSelectionFlag(true);
    }
    // The loop changed marks only, and elements of other kinds may have been selected before, so
    // count, single element and message are worked out anew.
    K4_SelectionChangedSelectUnknown();
}

// ---------------------------------------------------------------------------------------------
// Counting and finding

qint32 TKClass_Graphic::K4_CountElementsByType(quint16 Kind) const
{
    using namespace TK_GraphicSelection_impl;
    const TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects)
        return 0;
    qint32 count = 0;
    // Frames are counted among the direct entries of the collection, all other kinds over
    // AllElements(). Null entries need no test here, as KindOf turns them into KLOT_Null, which is
    // not a frame kind.
    if (IsFrameKind(Kind)) {
        for (qsizetype i = 0; i < objects->Count(); ++i)
            count += KindOf(objects->Element(i)) == Kind ? 1 : 0;
        return count;
    }
    for (TKClass_GraphicElementar* element : objects->AllElements())
        count += KindOf(element) == Kind ? 1 : 0;
    return count;
}

bool TKClass_Graphic::HasMFrames() const
{
    return K4_CountElementsByType(KLOT_MObjectFrame) > 0;
}

bool TKClass_Graphic::HasSFrames() const
{
    return K4_CountElementsByType(KLOT_SObjectFrame) > 0;
}

qint32 TKClass_Graphic::SingleFrameCount() const
{
    return K4_CountElementsByType(KLOT_SObjectFrame);
}

// Walks the direct entries of the collection, whereas SelectedElements() walks AllElements(), so
// the two need not agree for the same kind.
qint32 TKClass_Graphic::K4_CountSelectedGroupsByType(quint16 Kind) const
{
    using namespace TK_GraphicSelection_impl;
    const TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects)
        return 0;
    const bool allLayers = UseAllLayers();
    const quint8 layer = ActLayer();
    qint32 count = 0;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        const TKClass_GraphicElementar* element = objects->Element(i);
        if (element && KindOf(element) == Kind && element->IsSelected(layer, allLayers))
            ++count;
    }
    return count;
}

// Collection order decides which element is first, not its position on the page; GetMinLeftGroup
// is the one that compares positions.
TKClass_GraphicElementar* TKClass_Graphic::K4_GetFirstGroupByType(const TKL_OTypeSet& Kinds) const
{
    using namespace TK_GraphicSelection_impl;
    const TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects)
        return nullptr;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TKClass_GraphicElementar* element = objects->Element(i);
        if (element && KindInSet(Kinds, KindOf(element)))
            return element;
    }
    return nullptr;
}

TKClass_GraphicElementar* TKClass_Graphic::GetMinLeftGroup(const TKL_OTypeSet& Kinds, bool OnlySelected) const
{
    using namespace TK_GraphicSelection_impl;
    const TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects)
        return nullptr;
    const bool allLayers = UseAllLayers();
    const quint8 layer = ActLayer();
    TKClass_GraphicElementar* found = nullptr;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TKClass_GraphicElementar* element = objects->Element(i);
        // Basic() is tested on its own because a set containing KLOT_Null would let an element
        // without it through, and XPos() is read from it below.
        if (!element || !element->Basic() || !KindInSet(Kinds, KindOf(element)))
            continue;
        if (OnlySelected && !element->IsSelected(layer, allLayers))
            continue;
        // The strict comparison keeps the earlier element on a tie: with positions 40, 15 and 15
        // the second element is returned.
        if (!found || element->Basic()->XPos() < found->Basic()->XPos())
            found = element;
    }
    return found;
}

// List is not emptied first, so calls for different layers can gather into the same list.
// Selection plays no part.
void TKClass_Graphic::GetSimpleLayerElements(quint8 Layer, const TKL_OTypeSet& Kinds, TObjPointerColl& List) const
{
    using namespace TK_GraphicSelection_impl;
    const TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects)
        return;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TKClass_GraphicElementar* element = objects->Element(i);
        if (element && element->Basic() && element->Basic()->Layer() == Layer && KindInSet(Kinds, KindOf(element)))
            List.Insert(element);
    }
}

qint32 TKClass_Graphic::CountSelectedOnlyDelAV() const
{
    qint32 count = 0;
    for (const TKClass_GraphicElementar* element : SelectedElements())
        count += element->CanDeleteInGroup() ? 1 : 0;
    return count;
}

// An empty Kinds means no restriction. Rect is reset at the start, so a result of false comes with
// a default rectangle and not with the caller's old values.
bool TKClass_Graphic::GetExtRForSelectedTypes(const TKL_OTypeSet& Kinds, TKRect& Rect) const
{
    using namespace TK_GraphicSelection_impl;
    Rect = TKRect();
    const bool allKinds = Kinds.none();
    bool any = false;
    for (const TKClass_GraphicElementar* element : SelectedElements()) {
        if (!allKinds && !KindInSet(Kinds, KindOf(element)))
            continue;
        // No other line here changes any, so the method's result rests on this call noting that
        // Rect has been filled.
        UniteExtent(Rect, element->ExtR, any);
    }
    return any;
}

void TKClass_Graphic::CountLayerElements(const TKClass_GraphicObjects* List)
{
    // One zeroed slot for each value a quint8 layer number can have, so the number serves directly
    // as index.
    std::array<qint32, 256> counts{};
    if (List) {
        for (TKClass_GraphicElementar* element : List->AllElements()) {
            if (const TKClass_GraphicBasic* basic = element->Basic())
                ++counts[basic->Layer()];
        }
    }
    const TKClass_GraphicLayers* graphicLayers = GetGraphicLayers();
    const TKClass_Layers* layers = graphicLayers ? graphicLayers->Layers() : nullptr;
    if (!layers)
        return;
    // Each layer gets its number written, including 0, so that no earlier ObjCount survives on a
    // layer that has become empty. With a null List they all become 0.
    for (qsizetype i = 0; i < layers->Count(); ++i) {
        if (TKClass_Layer* layer = layers->Layer(i))
            layer->ObjCount = counts[layer->Number()];
    }
}

// LayerNumber is -1 unless all selected elements share one layer. Three elements on layer 4 give 4
// and that layer's name; layers 4, 4 and 7 give -1 and the text for different layers; an empty
// selection gives -1 and an empty string.
QString TKClass_Graphic::GetMultiSelectedLayerName(qint32& LayerNumber) const
{
    using namespace TK_GraphicSelection_impl;
    LayerNumber = -1;
    qint32 found = -1;
    for (const TKClass_GraphicElementar* element : SelectedElements()) {
        const qint32 layer = element->Basic()->Layer();
        if (found >= 0 && found != layer)
            return MessageText(kMsgDifferentLayers);
        found = layer;
    }
    if (found < 0)
        return QString();
    LayerNumber = found;
    const TKClass_GraphicLayers* graphicLayers = GetGraphicLayers();
    const TKClass_Layers* layers = graphicLayers ? graphicLayers->Layers() : nullptr;
    return layers ? layers->NameByNumber(found) : QString();
}

// ---------------------------------------------------------------------------------------------
// Status texts and notifications

void TKClass_Graphic::SendNotification(quint16 Code, qintptr Argument)
{
    // Without a receiver the notification is dropped, here as in PostNotification, while
    // CurrentElementName has already been updated by the caller.
    if (MsgWinHandle)
        MsgWinHandle->SendGraphicNotification(Code, Argument);
}

void TKClass_Graphic::PostNotification(quint16 Code, qintptr Argument)
{
    if (MsgWinHandle)
        MsgWinHandle->PostGraphicNotification(Code, Argument);
}

// Relies on the recorded count and does not recount. A count of 1 without an element falls through
// to the message for no object.
void TKClass_Graphic::RefreshStatusBarText()
{
    if (K4_CountSelected == 1 && K4_SelectedElement)
        K4_OneObjectMessage();
    else if (K4_CountSelected > 1)
        K4_MoreThenOneObjectMessage();
    else
        K4_NoObjectMessage();
}

void TKClass_Graphic::K4_NoObjectMessage()
{
    using namespace TK_GraphicSelection_impl;
    // The tab separates the object text from the layer name. It is kept even with nothing behind
    // it, so the text has the same two parts in each case.
    CurrentElementName = MessageText(kMsgNoObject) + QLatin1Char('\t');
    SendNotification(kCodeStatusText, 0);
    PostNotification(kCodeCoordinates, 0);
}

// Renews text and layer name without reporting coordinates. An element without a name of its own
// is shown under its class name. With no single element the old text stays and nothing is sent.
void TKClass_Graphic::K4_RefreshSelectedObjName()
{
    using namespace TK_GraphicSelection_impl;
    auto* element = ObjectAs<TKClass_GraphicElementar>(K4_SelectedElement);
    if (!element)
        return;
    quint8 layer = 0;
    QString layerName;
    element->GetLayerName(layer, layerName);
    QString name = element->GetObjName();
    if (name.isEmpty())
        name = element->UserClassName();
    CurrentElementName = name + QLatin1Char('\t') + layerName;
    SendNotification(kCodeStatusText, 0);
}

// The point is set on the element before the notification goes out, so a receiver reacting to it
// finds the new state.
void TKClass_Graphic::K4_OneObjectKoordMessage()
{
    using namespace TK_GraphicSelection_impl;
    if (auto* element = ObjectAs<TKClass_GraphicElementar>(K4_SelectedElement))
        element->SetPosPoint(1, 0, 0, 0);
    SendNotification(kCodeCoordinates, 1);
}

void TKClass_Graphic::K4_OneObjectMessage()
{
    K4_RefreshSelectedObjName();
    K4_OneObjectKoordMessage();
}

// K4_CountSelected has to be current, as it is inserted into the pattern. The layer part stays
// empty, since several objects may lie on different layers.
void TKClass_Graphic::K4_MoreThenOneObjectMessage()
{
    using namespace TK_GraphicSelection_impl;
    CurrentElementName = FormatMessagePattern(MessageText(kMsgObjects), {K4_CountSelected}) + QLatin1Char('\t');
    SendNotification(kCodeStatusText, 0);
    PostNotification(kCodeCoordinates, 3);
}

// Leaves the status text alone. Anything but one known element is reported with 3, including an
// empty selection.
void TKClass_Graphic::K4_CoordChangedUnknown()
{
    using namespace TK_GraphicSelection_impl;
    if (K4_CountSelected == 1 && K4_SelectedElement)
        K4_OneObjectKoordMessage();
    else
        PostNotification(kCodeCoordinates, 3);
}

void TKClass_Graphic::K4_ShowActLayer()
{
    PostNotification(TK_GraphicSelection_impl::kCodeActiveLayer, 0);
}

QString TKClass_Graphic::GetStatusPanelPosText() const
{
    const TKClass_GraphicPage* page = GetGraphicPage();
    if (!page)
        return QString();
    // With fewer than two selected elements the page supplies the texts itself, so a position is
    // shown even when nothing is selected; the size text is empty in that case.
    if (K4_CountSelected < 2 || !FMultiSelected)
        return page->GetPosXTxt() + QLatin1Char('\t') + page->GetPosYTxt();
    TKRect rect;
    FMultiSelected->GetExtRSumme(rect);
    // The common extent is shifted by K4_ActByX and K4_ActByY before it is turned into text: Left
    // 100 with K4_ActByX 25 is shown as position 125.
    return page->GetPagePosXTxt(rect.Left + K4_ActByX) + QLatin1Char('\t')
           + page->GetPagePosYTxt(rect.Top + K4_ActByY);
}

QString TKClass_Graphic::GetStatusPanelSizeText() const
{
    const TKClass_GraphicPage* page = GetGraphicPage();
    if (!page || K4_CountSelected == 0)
        return QString();
    if (K4_CountSelected == 1 || !FMultiSelected)
        return page->GetWideXTxt() + QLatin1Char('\t') + page->GetWideYTxt();
    TKRect rect;
    FMultiSelected->GetExtRSumme(rect);
    // Differences of edges need no shift, because it would cancel out: Left 100 and Right 350 give
    // 250 with or without one.
    return page->GetPageSizeXTxt(rect.Right - rect.Left) + QLatin1Char('\t')
           + page->GetPageSizeYTxt(rect.Bottom - rect.Top);
}
