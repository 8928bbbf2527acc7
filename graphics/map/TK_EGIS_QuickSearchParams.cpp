// STORED FORMAT: the quick search of a map layer. A change needs a round-trip test.
#include "graphics/map/TK_EGIS_QuickSearchParams.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "graphics/map/TEGISKitLayer.h"
#include "graphics/map/TEGISViewer.h"
#include "graphics/map/TK_EGIS_Behavior.h"
#include "graphics/map/TK_EGIS_BehaviorQuickSearch.h"
#include "graphics/map/TK_EGIS_LayerElementarVector.h"
#include "graphics/map/TK_EGIS_Map.h"

// Holds a layer's search field and its on/off switch, and runs the search against the vector layer
// that owns these settings. ParentVectorLayer finds that layer for the other methods.
// UpdatePrefetchedFieldValues fills the list of values, and DoQuickSearch takes the shape attached
// to a chosen value and selects, zooms to or flashes it as the map's settings demand.
void TKClass_EGIS_QuickSearchParams::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The default field is set only when InitProperty returns true.
    if (InitProperty(ClassOf<TK_PropertyString>(), PropSearchField))
        SetSearchField(QStringLiteral("SHORTNAME"));
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseQuickSearch);
}

QString TKClass_EGIS_QuickSearchParams::UserClassName() const
{
    return MessageText(8164);
}

TKClass_EGIS_LayerElementarVector* TKClass_EGIS_QuickSearchParams::ParentVectorLayer() const
{
    // Climbs the owner chain and takes the nearest vector layer; null when these parameters are
    // not placed below one.
    for (TK_Kolvex* owner = ParentKolvex; owner; owner = owner->ParentKolvex)
        if (auto* layer = dynamic_cast<TKClass_EGIS_LayerElementarVector*>(owner))
            return layer;
    return nullptr;
}

void TKClass_EGIS_QuickSearchParams::GetFieldNames(TStringList& AList) const
{
    if (TKClass_EGIS_LayerElementarVector* layer = ParentVectorLayer())
        layer->GetFieldNames(AList, lo_TatukField);
    else
        AList.Clear();
}

bool TKClass_EGIS_QuickSearchParams::CanQuickSearch() const
{
    const TKClass_EGIS_LayerElementarVector* layer = ParentVectorLayer();
    return layer && layer->AsVectorLayer() && UseQuickSearch() && layer->HasField(SearchField());
}

void TKClass_EGIS_QuickSearchParams::UpdatePrefetchedFieldValues(TStringList& AList) const
{
    // Cleared before the checks, so the list is empty when there is no layer or no vector data.
    AList.Clear();
    if (TKClass_EGIS_LayerElementarVector* layer = ParentVectorLayer(); layer && layer->AsVectorLayer())
        layer->GetFieldValues(SearchField(), AList, true);
}

void TKClass_EGIS_QuickSearchParams::DoQuickSearch(void* AItemObject) const
{
    TKClass_EGIS_LayerElementarVector* layer = ParentVectorLayer();
    auto* map = layer ? dynamic_cast<TKClass_EGIS_Map*>(layer->ParentMap()) : nullptr;
    // The pointer is cast unchecked: it must be null or point to a TEGISShape that is still alive.
    auto* shape = static_cast<TEGISShape*>(AItemObject);
    const TKClass_EGIS_Behavior* settings = map ? map->GISUserSettings : nullptr;
    const TKClass_EGIS_BehaviorQuickSearch* behaviour = settings ? settings->EGIS_BehaviorQuickSearch() : nullptr;
    if (!map || !shape || !*shape || !behaviour)
        return;
    if (behaviour->UseSelect()) {
        if (auto* active = dynamic_cast<TKClass_EGIS_LayerElementarVector*>(map->ActiveKolvexLayer())) {
            active->DeselectAll();
            layer->SelectShape(*shape, true);
            map->FireMapSelectionChanged();
        }
    }
    // Selecting needs no viewer; only centring, zooming and flashing do.
    TEGISViewer* viewer = map->GISView;
    if (!viewer)
        return;
    const TEGISExtent extent = shape->Extent();
    // A shape with an empty extent is not centred or zoomed but can still flash. A ZoomPercent of
    // 150 sets the zoom to 1.5.
    if (behaviour->UseZoom() && !extent.IsEmpty()) {
        viewer->SetCenter((extent.XMin + extent.XMax) / 2, (extent.YMin + extent.YMax) / 2);
        viewer->SetZoom(behaviour->ZoomPercent() / 100.0);
    }
    if (behaviour->UseFlash() && layer->TatukLayer())
        viewer->Flash(layer->TatukLayer()->Name(), shape->Uid());
}
