// STORED FORMAT: map layers. A change needs a round-trip test.
#include "graphics/map/TK_EGIS_LayerElementar.h"

#include "core/messages/MessageText.h"
#include "graphics/map/TEGISKitLayer.h"
#include "graphics/map/TEGISViewer.h"
#include "graphics/map/TK_EGIS_Layers.h"
#include "graphics/map/TK_EGIS_QuickSearchParams.h"

void TKClass_EGIS_LayerElementar::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_EGIS_LayerBasic>(), ObjLayerBasic, 0);
}

void TKClass_EGIS_LayerElementar::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FTatukLayer.reset();
    FEvents = std::make_unique<TEGISLayerEvents>();
    ErrorStack.clear();
    ObjIDFldName.clear();
    LoadingState = ls_Idle;
    GIS = nullptr;
    FCurrentHotlinkMethodID = -1;
    CurrentHotlinkCursorID = -1;
    StartBuildTimeStamp = FinalizeBuildTimeStamp = 0;
    FScreenDumpMap = false;
    FLoadedFromStream = LoaderHasClass(ObjLayerBasic);
}

void TKClass_EGIS_LayerElementar::FreeRuntimeFields()
{
    FTatukLayer.reset();
    FEvents.reset();
    TK_Kolvex::FreeRuntimeFields();
}

TKClass_EGIS_LayerBasic* TKClass_EGIS_LayerElementar::LayerBasic() const
{
    return GetObjectAs<TKClass_EGIS_LayerBasic>(ObjLayerBasic);
}

void TKClass_EGIS_LayerElementar::SetTatukLayer(std::unique_ptr<TEGISKitLayer> Layer)
{
    FTatukLayer = std::move(Layer);
}

QString TKClass_EGIS_LayerElementar::MsgLoadError() const
{
    return FormatMessagePattern(MessageText(4876), {DisplayName()});
}

bool TKClass_EGIS_LayerElementar::CanSelect() const
{
    return FTatukLayer && FTatukLayer->ParamsVisible() && FTatukLayer->Active() && LayerBasic()->ObjectsSelectable();
}

TPJO_Database* TKClass_EGIS_LayerElementar::MapDatabase() const
{
    const IEGISMapHost* map = ParentMap();
    return map ? map->MapDataBase() : nullptr;
}

bool TKClass_EGIS_LayerElementar::Active() const
{
    return LayerBasic()->Active();
}

void TKClass_EGIS_LayerElementar::SetActive(bool Value)
{
    LayerBasic()->SetActive(Value);
}

QString TKClass_EGIS_LayerElementar::DisplayName() const
{
    const TKClass_EGIS_LayerBasic* basic = LayerBasic();
    return basic ? basic->DisplayName() : QString();
}

void TKClass_EGIS_LayerElementar::SetDisplayName(const QString& Value)
{
    LayerBasic()->SetDisplayName(Value);
}

IEGISMapHost* TKClass_EGIS_LayerElementar::ParentMap() const
{
    for (TK_Kolvex* owner = ParentKolvex; owner; owner = owner->ParentKolvex) {
        if (auto* map = dynamic_cast<IEGISMapHost*>(owner))
            return map;
    }
    return nullptr;
}

void TKClass_EGIS_LayerElementar::BuildLayer(TEGIS_LoadMode LoadType)
{
    IEGISMapHost* map = ParentMap();
    GIS = map ? map->MapViewer() : nullptr;
    if (map) {
        if (TKClass_EGIS_Layers* layers = map->MapLayers())
            layers->NeedUniqueCollectionItemNames();
        FScreenDumpMap = map->IsScreenDumpMap();
    }
    if (FScreenDumpMap && !Active())
        return;
    DoBuildLayer(LoadType);
}

void TKClass_EGIS_LayerElementar::DoBuildLayer(TEGIS_LoadMode LoadType)
{
    ErrorStack.append(MsgLoadError());
    LayerBuilt(nullptr);
}

void TKClass_EGIS_LayerElementar::LayerBuilt(QObject* Sender)
{
    LoadingState = ls_Ready;
    if (HasLoadErrors() && FLoadedFromStream && !FTatukLayer) {
        // An empty stand-in keeps the layer's place in the map's list and legend.
        auto placeholder = std::make_unique<TEGISKitLayer>(std::make_unique<TEGISLayerVector>(DisplayName()));
        placeholder->SetCaption(DisplayName());
        placeholder->SetActive(false);
        FTatukLayer = std::move(placeholder);
        if (GIS) {
            GIS->Add(FTatukLayer.get());
            GIS->Update();
        }
    }
    AssignLayerParams();
    if (FEvents)
        Q_EMIT FEvents->OnLayerLoaded(this);
}

void TKClass_EGIS_LayerElementar::AssignLayerParams()
{
    if (!FTatukLayer)
        return;
    const TKClass_EGIS_LayerBasic* basic = LayerBasic();
    const QString params = basic->LayerConfigString();
    if (!params.isEmpty()) {
        FTatukLayer->SetParamsText(params);
        FTatukLayer->SetActive(basic->Active());
        FTatukLayer->SetCollapsed(!basic->LegendExpanded());
        FTatukLayer->SetTransparency(basic->Transparency());
        FTatukLayer->SetLabelsOnTop(basic->LabelsOnTop());
        FTatukLayer->SetCodePage(basic->CodePage());
        if (GIS && !FScreenDumpMap)
            GIS->Update();
    }
    FTatukLayer->SetCaption(basic->DisplayName());
}

void TKClass_EGIS_LayerElementar::GetLayerParamsFromGIS()
{
    if (!FTatukLayer)
        return;
    TKClass_EGIS_LayerBasic* basic = LayerBasic();
    basic->SetLayerConfigString(FTatukLayer->ParamsText());
    basic->SetLegendExpanded(!FTatukLayer->Collapsed());
    basic->SetActive(FTatukLayer->Active());
    basic->SetTransparency(FTatukLayer->Transparency());
    basic->SetLabelsOnTop(FTatukLayer->LabelsOnTop());
    basic->SetCodePage(FTatukLayer->CodePage());
    basic->SetDisplayName(FTatukLayer->Caption());
}

void TKClass_EGIS_LayerElementar::ReloadLayerParams()
{
    if (!FTatukLayer)
        return;
    if (FTatukLayer->ParamsText().compare(LayerBasic()->LayerConfigString(), Qt::CaseInsensitive) != 0)
        AssignLayerParams();
}

void TKClass_EGIS_LayerElementar::DoDisplayProperyDialog()
{
    IEGISMapHost* map = ParentMap();
    if (map && map->MapHasLegend() && FTatukLayer) {
        if (map->ShowLayerPropertiesForm(FTatukLayer.get()) && GIS)
            GIS->Update();
    }
    GetLayerParamsFromGIS();
}

bool TKClass_EGIS_LayerElementar::IsVectorLayer() const
{
    return EGISVectorLayers.Contains(LayerBasic()->LayerType());
}

TEGISLayerVector* TKClass_EGIS_LayerElementar::AsVectorLayer() const
{
    return FTatukLayer ? FTatukLayer->AsVector() : nullptr;
}

void TKClass_EGIS_LayerElementar::TreeViewUI_CreateChildNodes()
{
    TK_Kolvex::TreeViewUI_CreateChildNodes();
    if (IsVectorLayer())
        TreeViewUI_AddChildClass(LayerBasic()->QuickSearchParams());
}

TK_KolvexClass TKClass_EGIS_LayerElementar::GetFrameClass(TK_Kolvex* referenceObject) const
{
    return TK_KolvexClass::Of<TKClass_EGIS_LayerBasic>();
}
