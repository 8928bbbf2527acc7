// The map's selection by click and rectangle, the identifiers of the selection, the tools and
// the full search, for a view.
#include "graphics/map/TK_EGIS_Map.h"

#include "config/TK_FavouredLayout.h"
#include "core/messages/MessageText.h"
#include "graphics/map/TEGISKitLayer.h"
#include "graphics/map/TK_EGIS_Behavior.h"
#include "graphics/map/TK_EGIS_BehaviorSelection.h"
#include "graphics/map/TK_EGIS_LayerBasic.h"
#include "graphics/map/TK_EGIS_LayerCrossSection.h"
#include "graphics/map/TK_EGIS_LayerElementarVector.h"
#include "graphics/map/TK_EGIS_LayerQuery.h"
#include "queries/object/TK_KQQuery.h"

using namespace Qt::StringLiterals;

namespace TK_EGIS_Map_Select_impl {
namespace {

// Turns the current tool and the user's mouse input into selections on the layers, and reads the
// result back as identifier lists. SetCurrentMethod stores the tool and sets up the view; DoSelect
// later reads that tool to decide which layers receive the click. DoSelect and DoSelectRect store
// the mouse state in the map first, then call the layers and finish with FireMapSelectionChanged.
// The target mode from the user settings chooses between all layers, the active one and the
// topmost one. GetSelectedObjectIDs sorts the layers' selected identifiers into three lists by
// layer type.
constexpr quint16 kMsgSeveralLayouts = 3745;

// One row for each tool that configures the view: the viewer mode and the cursor that go with it.
// For example, methInfo keeps the viewer in vm_Select and shows cursor 3436.
struct TToolRow {
    TEGIS_CurrentMethod Tool;
    TEGISViewerMode Mode;
    qint32 Cursor;   // -1: the active layer's hotlink cursor
};

// The tool table.
constexpr TToolRow kTools[] = {
    {methSelect, vm_Select, 0},     {methInfo, vm_Select, 3436},    {methZoom, vm_Zoom, 3435},
    {methDigitize, vm_Edit, -3},    {methPan, vm_Drag, 3424},       {methHotlink, vm_Select, -1},
    {methDistance, vm_Select, 3437}, {methShowCrossSection, vm_Select, 3439},
};

// Null for a tool without a row; callers must test for it.
const TToolRow* toolRow(TEGIS_CurrentMethod Tool)
{
    for (const TToolRow& row : kTools)
        if (row.Tool == Tool)
            return &row;
    return nullptr;
}

} // namespace
} // namespace TK_EGIS_Map_Select_impl

// Returns the table value as it is, so methHotlink gives -1 here. Only SetCurrentMethod replaces
// that marker by the layer's cursor. A tool without a row gives 0.
qint32 TKClass_EGIS_Map::ToolCursorID(TEGIS_CurrentMethod Tool)
{
    const auto* row = TK_EGIS_Map_Select_impl::toolRow(Tool);
    return row ? row->Cursor : 0;
}

void TKClass_EGIS_Map::SetCurrentMethod(TEGIS_CurrentMethod Value)
{
    using namespace TK_EGIS_Map_Select_impl;
    // The tool is stored before the checks, so DoSelect follows it even if no view was attached or
    // the tool has no row. In those cases the view's mode and cursor stay unchanged.
    FCurrentMethod = Value;
    const TToolRow* row = toolRow(Value);
    if (!GISView || !row)
        return;
    GISView->SetMode(row->Mode);
    qint32 cursor = row->Cursor;
    // The table's -1 must not reach the view: the active layer supplies the cursor, and without an
    // active layer it is 0.
    if (Value == methHotlink) {
        const TKClass_EGIS_LayerElementar* active = ActiveKolvexLayer();
        cursor = active ? active->CurrentHotlinkCursorID : 0;
    }
    GISView->SetCursorID(cursor);
}

namespace TK_EGIS_Map_Select_impl {
namespace {

// Missing settings or a missing selection behaviour count as tm_AllLayers, so selection also works
// on a map without user settings.
TTargetModeEnum targetMode(const TKClass_EGIS_Behavior* Settings)
{
    const TKClass_EGIS_BehaviorSelection* selection = Settings ? Settings->EGIS_BehaviorSelection() : nullptr;
    return selection ? selection->TargetMode() : tm_AllLayers;
}

// Accepts null and returns null for it, so callers can pass Layer(i) or the active layer
// unchecked. A layer must both report itself as a vector layer and have the vector class.
TKClass_EGIS_LayerElementarVector* vectorLayer(TKClass_EGIS_LayerElementar* Layer)
{
    return Layer && Layer->IsVectorLayer() ? dynamic_cast<TKClass_EGIS_LayerElementarVector*>(Layer) : nullptr;
}

} // namespace
} // namespace TK_EGIS_Map_Select_impl

void TKClass_EGIS_Map::DoSelect(Qt::MouseButton, bool AShift, qint32 X, qint32 Y)
{
    using namespace TK_EGIS_Map_Select_impl;
    // The position and the Shift state are set before any layer is called, and they are set for
    // every tool, including those that select nothing.
    MouseDownPos = QPoint(X, Y);
    Shift = AShift;
    switch (FCurrentMethod) {
    case methHotlink:
        if (auto* active = vectorLayer(ActiveKolvexLayer()))
            active->OnDoSelect(Events());
        break;
    case methShowCrossSection:
        for (qsizetype i = 0; i < LayerCount(); ++i)
            if (auto* layer = dynamic_cast<TKClass_EGIS_LayerCrossSection*>(Layer(i)))
                layer->OnDoSelect(Events());
        break;
    case methSelect:
        switch (targetMode(GISUserSettings)) {
        case tm_AllLayers:
            for (qsizetype i = 0; i < LayerCount(); ++i)
                if (auto* layer = vectorLayer(Layer(i)))
                    layer->OnDoSelect(Events());
            break;
        case tm_ActiveOnly:
            // Only one layer will handle the click, so every vector layer is first given the
            // chance to drop its selection through DeselectIfNessesary.
            ClearSelectionIfNessesary();
            if (auto* active = vectorLayer(ActiveKolvexLayer()))
                active->OnDoSelect(Events());
            break;
        case tm_TopMost:
            ClearSelectionIfNessesary();
            // The highest index counts as topmost. The search stops at the first vector layer from
            // the end, whether or not the click hits a shape there: with vector layers 0 and 1 and
            // a raster layer 2, layer 1 gets the click.
            for (qsizetype i = LayerCount() - 1; i >= 0; --i) {
                if (auto* layer = vectorLayer(Layer(i))) {
                    layer->OnDoSelect(Events());
                    break;
                }
            }
            break;
        }
        break;
    // Tools such as methZoom or methPan leave here, so no selection change is reported for them.
    default:
        return;
    }
    FireMapSelectionChanged();
}

void TKClass_EGIS_Map::DoSelectRect(bool AShift, const QRect& ARect)
{
    using namespace TK_EGIS_Map_Select_impl;
    Shift = AShift;
    MouseSelRect = ARect;
    // A rectangle of a single pixel is no selection area: no layer is called and no event fires,
    // though Shift and MouseSelRect are already updated. A rectangle one pixel wide but several
    // high still selects. The current tool is not consulted here.
    if (ARect.left() == ARect.right() && ARect.top() == ARect.bottom())
        return;
    switch (targetMode(GISUserSettings)) {
    case tm_AllLayers:
        for (qsizetype i = LayerCount() - 1; i >= 0; --i)
            if (auto* layer = vectorLayer(Layer(i)))
                layer->OnDoSelectRect(Events());
        break;
    case tm_ActiveOnly:
        if (auto* active = vectorLayer(ActiveKolvexLayer()))
            active->OnDoSelectRect(Events());
        break;
    case tm_TopMost:
        // Only the last layer in the list is considered; if it is not a vector layer, no layer is
        // called.
        if (auto* top = vectorLayer(LayerCount() > 0 ? Layer(LayerCount() - 1) : nullptr))
            top->OnDoSelectRect(Events());
        break;
    }
    FireMapSelectionChanged();
}

// The event is sent even without a view; only the repaint depends on one. Code that changes layer
// selections directly calls this afterwards, as the quick search does, because ClearSelection
// sends no event itself.
void TKClass_EGIS_Map::FireMapSelectionChanged()
{
    if (GISView)
        GISView->Invalidate();
    Q_EMIT Events()->OnMapSelectionChanged(this);
}

void TKClass_EGIS_Map::ClearSelection()
{
    for (qsizetype i = 0; i < LayerCount(); ++i)
        if (auto* layer = TK_EGIS_Map_Select_impl::vectorLayer(Layer(i)))
            layer->DeselectAll();
}

// Leaves the decision to each vector layer, whereas ClearSelection deselects unconditionally.
void TKClass_EGIS_Map::ClearSelectionIfNessesary()
{
    for (qsizetype i = 0; i < LayerCount(); ++i)
        if (auto* layer = TK_EGIS_Map_Select_impl::vectorLayer(Layer(i)))
            layer->DeselectIfNessesary();
}

void TKClass_EGIS_Map::GetSelectedObjectIDs(QStringList& ALocList, QStringList& AMesList, QStringList& AADCIDList)
{
    using namespace TK_EGIS_Map_Select_impl;
    // The lists are emptied first, so the caller gets only the current selection and not what an
    // earlier call appended.
    ALocList.clear();
    AMesList.clear();
    AADCIDList.clear();
    qint32 withLayouts = 0;
    bool told = false;
    for (qsizetype i = 0; i < LayerCount(); ++i) {
        TKClass_EGIS_LayerElementarVector* layer = vectorLayer(Layer(i));
        if (!layer)
            continue;
        // Query layers are tested first because they are vector layers too. Results of type
        // kqqrt_mes go to AMesList; other results, and layers without a query, go to ALocList.
        if (auto* query = dynamic_cast<TKClass_EGIS_LayerQuery*>(layer)) {
            const TKClass_KQQuery* kq = query->KQQuery();
            QStringList& target = kq && kq->GetQueryResultType() == kqqrt_mes ? AMesList : ALocList;
            target.append(query->SelectedObjectIDs);
            const TKClass_FavouredLayouts* layouts = kq ? kq->GetFavouredQueryLayouts(false) : nullptr;
            if (!query->SelectedObjectIDs.isEmpty() && layouts && layouts->Count() > 0)
                ++withLayouts;
        } else if (layer->LayerBasic()->LayerType() == lt_KolvexKGF) {
            AADCIDList.append(layer->SelectedObjectIDs);
        } else if (layer->LayerBasic()->LayerType() == lt_SHP) {
            // A shape layer has no query to tell what its identifiers mean, so the name of its
            // identifier field decides: "ADC_ID" in any case means AADCIDList, another name
            // ALocList.
            const bool documents = layer->GetObjIDFieldname().compare(u"ADC_ID"_s, Qt::CaseInsensitive) == 0;
            (documents ? AADCIDList : ALocList).append(layer->SelectedObjectIDs);
        }
        // The message appears once per call, when the second query layer with both a selection and
        // favoured layouts is found. A third such layer adds its identifiers without another
        // message.
        if (withLayouts > 1 && !told) {
            told = true;
            Q_EMIT Events()->OnMapMessage(MessageText(kMsgSeveralLayouts));
        }
    }
}

bool TKClass_EGIS_Map::DoFullSearch(const QString& AINVID)
{
    // The first query layer whose index holds the identifier wins and later ones are not searched.
    // The result is true even when there is no view to flash the shape in.
    for (qsizetype i = 0; i < LayerCount(); ++i) {
        auto* query = dynamic_cast<TKClass_EGIS_LayerQuery*>(Layer(i));
        if (!query || !query->INVIDIndex.Contains(AINVID))
            continue;
        const TEGISShape shape = query->INVIDIndex.Find(AINVID);
        if (GISView && query->TatukLayer())
            GISView->Flash(query->TatukLayer()->Name(), shape.Uid());
        return true;
    }
    return false;
}

void TKClass_EGIS_Map::DoVisibleExtentChanged()
{
    for (qsizetype i = 0; i < LayerCount(); ++i)
        if (TKClass_EGIS_LayerElementar* layer = Layer(i))
            layer->OnDoVisibleExtentChange(Events());
}
