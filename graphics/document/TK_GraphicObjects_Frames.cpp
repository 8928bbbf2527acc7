// The passes of the element collection over its object frames and their elements.
#include "graphics/document/TK_GraphicObjects.h"

#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_MObjectFrame.h"

#include <functional>

namespace TK_GraphicObjects_Frames_impl {
namespace {

// The elevation options of a data sequence's depth axis (class id 122 of the charts, read by
// its property ids).
constexpr quint8 kDepthAxisAlignElevation = 4;
constexpr quint8 kDepthAxisUserStartElevation = 5;
constexpr quint8 kDepthAxisStartElevation = 6;

// The elements of each object frame of the collection, frame by frame in list order; the
// visitor stops the walk by answering true.
void forFrameElements(const TKClass_GraphicObjects& Objects,
                      const std::function<bool(TKClass_GraphicGroup&, TKClass_GraphicElementar&)>& Visit)
{
    // Goes one level deep: a group inside an object frame is handed to the visitor, but its own
    // children are not walked.
    for (qsizetype i = 0; i < Objects.Count(); ++i) {
        auto* frame = ObjectAs<TKClass_GraphicGroup>(Objects.Element(i));
        const TKClass_GraphicObjects* children = frame ? frame->GroupObjects() : nullptr;
        if (!children || !IsObjectFrameKind(ElementKindOf(*frame)))
            continue;
        for (qsizetype c = 0; c < children->Count(); ++c) {
            // Returning leaves both loops, so no later frame is visited either.
            if (TKClass_GraphicElementar* child = children->Element(c); child && Visit(*frame, *child))
                return;
        }
    }
}

} // namespace
} // namespace TK_GraphicObjects_Frames_impl

// Rebuilds the pictures of text elements with selector content. Only elements inside object frames
// are reached, not those placed directly in the collection.
void TKClass_GraphicObjects::RecalcSelectorContentTextElements()
{
    TK_GraphicObjects_Frames_impl::forFrameElements(*this, [](TKClass_GraphicGroup&, TKClass_GraphicElementar& child) {
        if (ElementKindOf(child) == KLOT_ESCText && child.HasSelectorContent)
            child.CreateElementPicturesCalcDrawDC();
        return false;
    });
}

bool TKClass_GraphicObjects::EGIS_RefreshMapADC(TK_Kolvex* Map, qint32 MapADCID, bool UseMapInstance)
{
    bool refreshed = false;
    TK_GraphicObjects_Frames_impl::forFrameElements(*this, [&](TKClass_GraphicGroup&, TKClass_GraphicElementar& child) {
        // The visitor answers false even after a success, so that the walk goes on and each
        // matching picture is refreshed; the result tells whether at least one was.
        if (ElementKindOf(child) == KLOT_EVarPict && child.EGIS_RefreshMap(Map, MapADCID, UseMapInstance))
            refreshed = true;
        return false;
    });
    return refreshed;
}

bool TKClass_GraphicObjects::EGIS_AssignMapADC(TK_Kolvex* MapADC, qint32 MapLinkType, IKolvexGraphicDataNode* KOMClass)
{
    bool assigned = false;
    // Walks the frames itself instead of using forFrameElements, because the data of a frame is
    // loaded only after its last child has been offered the map, and the visitor has no such
    // point.
    for (qsizetype i = 0; i < Count(); ++i) {
        auto* frame = ObjectAs<TKClass_GraphicGroup>(Element(i));
        const TKClass_GraphicObjects* children = frame ? frame->GroupObjects() : nullptr;
        if (!children || !IsObjectFrameKind(ElementKindOf(*frame)))
            continue;
        for (qsizetype c = 0; c < children->Count(); ++c) {
            TKClass_GraphicElementar* child = children->Element(c);
            if (child && ElementKindOf(*child) == KLOT_EVarPict && child->EGIS_AssignMap(MapADC, MapLinkType))
                assigned = true;
        }
        if (assigned) {
            frame->DATA_AllowAllLinkTypes();
            frame->DATA_DataFromKOM(KOMClass, false);
        }
    }
    return assigned;
}

// The first matching element wins, and elements directly in the collection come before those
// inside object frames. Destination is written only on a match, so a false result leaves it
// unchanged.
bool TKClass_GraphicObjects::FindDataSequenceElevationOptions(TK_Kolvex& Destination) const
{
    using namespace TK_GraphicObjects_Frames_impl;
    auto* options = ObjectAs<TKClass_MObjectFrameElevation>(&Destination);
    if (!options)
        return false;
    // An axis without elevation alignment does not end the search; the element is passed over and
    // the next one is tried. All three options are taken from the same axis.
    const auto take = [&](const TKClass_GraphicElementar& element) {
        if (ElementKindOf(element) != KLOT_EKGL)
            return false;
        const TK_Kolvex* axis = element.FindClass(DepthAxisClassID);
        if (!axis || !axis->GetPVBoolean(kDepthAxisAlignElevation))
            return false;
        options->SetAlignElevation(true);
        options->SetUserStartElevation(axis->GetPVBoolean(kDepthAxisUserStartElevation));
        options->SetStartElevation(axis->GetPVReal(kDepthAxisStartElevation));
        return true;
    };
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TKClass_GraphicElementar* element = Element(i); element && take(*element))
            return true;
    }
    bool found = false;
    // The assignment is intended: its value both stops the walk at the first match and keeps the
    // result for the return below.
    forFrameElements(*this, [&](TKClass_GraphicGroup&, TKClass_GraphicElementar& child) { return found = take(child); });
    return found;
}
