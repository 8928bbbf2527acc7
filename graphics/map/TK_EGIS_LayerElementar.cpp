// STORED FORMAT: map layers. A change needs a round-trip test.
#include "graphics/map/TK_EGIS_LayerElementar.h"

#include "core/messages/MessageText.h"
#include "core/model/TKXMLNode.h"
#include "core/util/NumberUtils.h"
#include "graphics/coordinates/TEGISCoordinateSystem.h"
#include "graphics/map/TEGISKitLayer.h"
#include "graphics/map/TEGISViewer.h"
#include "graphics/map/TK_EGIS_Layers.h"
#include "graphics/map/TK_EGIS_QuickSearchParams.h"

#include <QtCore/QStringList>
#include <QtCore/QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TK_EGIS_LayerElementar_impl {
namespace {

// Query parameters of a web address that carry a login or a secret.
bool IsSecretParameter(const QString& Name)
{
    // Names in the first list must match as a whole, those in the second may occur anywhere.
    // "ApiKey" is caught through "key", while "design" passes although it contains "sig".
    const QString name = Name.trimmed().toLower();
    static const QStringList whole = {u"user"_s, u"username"_s, u"usr"_s, u"login"_s, u"sig"_s, u"signature"_s};
    static const QStringList parts = {u"pass"_s, u"pwd"_s, u"key"_s, u"token"_s, u"secret"_s, u"auth"_s};
    if (whole.contains(name))
        return true;
    return std::any_of(parts.begin(), parts.end(), [&](const QString& part) { return name.contains(part); });
}

} // namespace
} // namespace TK_EGIS_LayerElementar_impl

// Plain paths leave after the slash replacement: "maps\a.shp" gives "maps/a.shp". Only text with a
// scheme separator is parsed as an address, where user info and the query parameters picked by
// IsSecretParameter are taken out.
QString EGISExportDataSource(const QString& APath)
{
    using namespace TK_EGIS_LayerElementar_impl;
    QString source = APath;
    source.replace(u'\\', u'/');
    if (!source.contains(u"://"_s))
        return source;
    QUrl url(source.trimmed(), QUrl::TolerantMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return source;
    // Has to be read before the next statement clears the user info.
    bool changed = !url.userInfo().isEmpty();
    url.setUserInfo(QString());
    if (url.hasQuery()) {
        QStringList kept;
        // Split in the fully encoded form, so an encoded "&" inside a value does not cut it in
        // two. For example "layers=a&token=x" leaves "layers=a".
        for (const QString& item : url.query(QUrl::FullyEncoded).split(u'&', Qt::SkipEmptyParts)) {
            // Decoded for the comparison only, so "%74oken" is recognized as "token". A kept item
            // goes back in its encoded form.
            const QString name = QUrl::fromPercentEncoding(item.section(u'=', 0, 0).toUtf8());
            if (IsSecretParameter(name))
                changed = true;
            else
                kept.append(item);
        }
        // A null string removes the query together with its question mark when no parameter is
        // left.
        url.setQuery(kept.isEmpty() ? QString() : kept.join(u'&'), QUrl::StrictMode);
    }
    // An address without a secret stays as it was written.
    return changed ? url.toString() : source;
}

void EGISExportSpatialRefSys(TKXMLNode* AParent, qint32 AEPSGCode)
{
    TKXMLNode* system = AParent->AddChild(u"spatialrefsys"_s);
    system->AddChild(u"srid"_s)->SetText(QString::number(AEPSGCode));
    system->AddChild(u"authid"_s)->SetText(u"EPSG:"_s + QString::number(AEPSGCode));
    system->AddChild(u"description"_s)->SetText(TEGISCoordinateSystem::ByEPSG(AEPSGCode).FriendlyName());
}

void TKClass_EGIS_LayerElementar::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_EGIS_LayerBasic>(), ObjLayerBasic, 0);
}

void TKClass_EGIS_LayerElementar::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FTatukLayer.reset();
    // A new events object replaces the old one, so connections made to the former object are gone
    // after this call.
    FEvents = std::make_unique<TEGISLayerEvents>();
    ErrorStack.clear();
    ObjIDFldName.clear();
    LoadingState = ls_Idle;
    GIS = nullptr;
    // Negative stands for no hotlink method; derived classes test for it before they choose a
    // default.
    FCurrentHotlinkMethodID = -1;
    CurrentHotlinkCursorID = -1;
    StartBuildTimeStamp = FinalizeBuildTimeStamp = 0;
    FScreenDumpMap = false;
    // LayerBuilt uses this flag to tell a layer that came from a stored document from a newly made
    // one.
    FLoadedFromStream = LoaderHasClass(ObjLayerBasic);
}

// The kit layer and the events go before the base class frees its own fields. Events() returns
// null from here on, which is why LayerBuilt tests it.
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
    // The pointer test comes first, so a layer that has not been built simply counts as not
    // selectable.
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

// Changes the stored setting only. The kit layer follows when AssignLayerParams runs, and then
// only if a parameter text is stored.
void TKClass_EGIS_LayerElementar::SetActive(bool Value)
{
    LayerBasic()->SetActive(Value);
}

QString TKClass_EGIS_LayerElementar::DisplayName() const
{
    const TKClass_EGIS_LayerBasic* basic = LayerBasic();
    // Answers with an empty name while the settings object does not exist, so captions and error
    // messages can be formed without a check.
    return basic ? basic->DisplayName() : QString();
}

void TKClass_EGIS_LayerElementar::SetDisplayName(const QString& Value)
{
    LayerBasic()->SetDisplayName(Value);
}

// Climbs the owner chain from the direct parent and returns the nearest owner that implements the
// interface. A layer outside a map gets null.
IEGISMapHost* TKClass_EGIS_LayerElementar::ParentMap() const
{
    for (TK_Kolvex* owner = ParentKolvex; owner; owner = owner->ParentKolvex) {
        if (auto* map = dynamic_cast<IEGISMapHost*>(owner))
            return map;
    }
    return nullptr;
}

// Common entry to building: it fetches viewer and drawing mode from the map, then leaves the work
// to the virtual DoBuildLayer. GIS is set anew here because the overrides add their kit layer to
// it.
void TKClass_EGIS_LayerElementar::BuildLayer(TEGIS_LoadMode LoadType)
{
    IEGISMapHost* map = ParentMap();
    GIS = map ? map->MapViewer() : nullptr;
    if (map) {
        // Runs before the build because the display name becomes the kit layer's caption and later
        // the layer id in the exported project file.
        if (TKClass_EGIS_Layers* layers = map->MapLayers())
            layers->NeedUniqueCollectionItemNames();
        FScreenDumpMap = map->IsScreenDumpMap();
    }
    // An inactive layer is left out completely: LayerBuilt does not run, so LoadingState keeps its
    // value and OnLayerLoaded is not emitted.
    if (FScreenDumpMap && !Active())
        return;
    DoBuildLayer(LoadType);
}

void TKClass_EGIS_LayerElementar::DoBuildLayer(TEGIS_LoadMode LoadType)
{
    // The error must be on the stack before LayerBuilt runs, since that is where a placeholder is
    // chosen by it.
    ErrorStack.append(MsgLoadError());
    LayerBuilt(nullptr);
}

// Closes each build, successful or not. The order matters: a placeholder must exist before
// AssignLayerParams so that it gets the stored settings, and the event comes last so that its
// receivers find the layer complete.
void TKClass_EGIS_LayerElementar::LayerBuilt(QObject* Sender)
{
    LoadingState = ls_Ready;
    // All three conditions are needed. A cross-section layer that failed halfway still has its kit
    // layer and keeps the lines drawn so far, and a new layer that failed gets no placeholder.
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

// Direction from stored settings to kit layer; GetLayerParamsFromGIS is the way back. A setting
// added to one of them belongs in the other too.
void TKClass_EGIS_LayerElementar::AssignLayerParams()
{
    if (!FTatukLayer)
        return;
    const TKClass_EGIS_LayerBasic* basic = LayerBasic();
    const QString params = basic->LayerConfigString();
    // An empty text means that no parameters were stored yet. The kit layer then keeps its own
    // values and takes over only the caption.
    if (!params.isEmpty()) {
        // The text goes first, so the single settings after it have the last word where both cover
        // the same thing.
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
    // Without a kit layer the stored settings stay untouched instead of being overwritten with
    // defaults.
    if (!FTatukLayer)
        return;
    TKClass_EGIS_LayerBasic* basic = LayerBasic();
    basic->SetLayerConfigString(FTatukLayer->ParamsText());
    // The kit layer stores the opposite sense, so the value is negated here and again in
    // AssignLayerParams.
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
    // Only the parameter text is compared, and a difference in upper and lower case alone does not
    // count.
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
    // Runs whether or not the form was shown or closed with OK. The call is virtual, so a derived
    // layer also fetches its own values, such as the EPSG code of a cross-section layer.
    GetLayerParamsFromGIS();
}

// Judged by the stored layer type, so it also answers before building; AsVectorLayer needs the kit
// layer.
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

bool TKClass_EGIS_LayerElementar::ExportsAsVectorLayer() const
{
    // An existing kit layer decides over the stored type: if it holds no vector layer, the export
    // writes a raster layer.
    return FTatukLayer ? FTatukLayer->AsVector() != nullptr : IsVectorLayer();
}

void TKClass_EGIS_LayerElementar::ExportQGS_Legend(TKXMLNode* AParent) const
{
    TKXMLNode* legend = AParent->AddChild(u"legendlayer"_s);
    legend->SetAttribute(u"drawingOrder"_s, u"-1"_s);
    legend->SetAttribute(u"open"_s, u"true"_s);
    legend->SetAttribute(u"checked"_s, u"Qt::Checked"_s);
    legend->SetAttribute(u"name"_s, DisplayName());
    legend->SetAttribute(u"showFeatureCount"_s, u"0"_s);
    TKXMLNode* group = legend->AddChild(u"filegroup"_s);
    group->SetAttribute(u"open"_s, u"true"_s);
    group->SetAttribute(u"hidden"_s, u"false"_s);
    TKXMLNode* file = group->AddChild(u"legendlayerfile"_s);
    file->SetAttribute(u"isInOverview"_s, u"0"_s);
    // Must be the same text as the "id" element in ExportQGS_LayerDescription, because that is
    // what links the legend entry to its layer.
    file->SetAttribute(u"layerid"_s, DisplayName());
    // Taken from the stored settings, so it also holds for a layer that has not been built.
    file->SetAttribute(u"visible"_s, Active() ? u"1"_s : u"0"_s);
}

void TKClass_EGIS_LayerElementar::ExportQGS_LayerDescription(TKXMLNode* AParent)
{
    const bool vector = ExportsAsVectorLayer();
    TKXMLNode* layer = AParent->AddChild(u"maplayer"_s);
    layer->SetAttribute(u"minimumscale"_s, u"0"_s);
    layer->SetAttribute(u"maximumscale"_s, u"1e+08"_s);
    if (vector) {
        TEGISKitLayer* kit = FTatukLayer.get();
        QString geometry;
        // The first match wins: a layer with both polygons and points is written as "Polygon".
        // Without a kit layer, or with none of the three types, the attribute stays empty.
        if (kit && kit->HoldsShapeType(gst_Polygon))
            geometry = u"Polygon"_s;
        else if (kit && kit->HoldsShapeType(gst_Arc))
            geometry = u"Line"_s;
        else if (kit && kit->HoldsShapeType(gst_Point))
            geometry = u"Point"_s;
        layer->SetAttribute(u"geometry"_s, geometry);
        layer->SetAttribute(u"type"_s, u"vector"_s);
    } else {
        layer->SetAttribute(u"type"_s, u"raster"_s);
    }
    layer->SetAttribute(u"hasScaleBasedVisibilityFlag"_s, u"0"_s);
    layer->AddChild(u"id"_s)->SetText(DisplayName());
    layer->AddChild(u"datasource"_s)->SetText(FTatukLayer ? EGISExportDataSource(FTatukLayer->Layer()->Path()) : QString());
    layer->AddChild(u"title"_s);
    layer->AddChild(u"abstract"_s);
    layer->AddChild(u"layername"_s)->SetText(DisplayName());
    // Without a kit layer the code is 0, which gives "0" as srid and "EPSG:0" as authid.
    EGISExportSpatialRefSys(layer->AddChild(u"srs"_s), FTatukLayer ? FTatukLayer->EPSG() : 0);
    const double transparency = FTatukLayer ? FTatukLayer->Transparency() : LayerBasic()->Transparency();
    // Converts percent to a scale of 255, with halves going to the even number: 40 gives 102, 50
    // gives 127.5 and so 128, 30 gives 76.5 and so 76.
    layer->AddChild(u"transparencyLevelInt"_s)->SetText(QString::number(RoundHalfEven(transparency * 255.0 / 100.0)));
    TKXMLNode* provider = layer->AddChild(u"provider"_s);
    if (vector) {
        provider->SetAttribute(u"encoding"_s, u"System"_s);
        provider->SetText(u"ogr"_s);
        // Receives the "maplayer" element itself, not the provider, so what a derived class writes
        // follows the common elements.
        ExportQGS_VectorProperties(layer);
    } else {
        provider->SetText(u"gdal"_s);
        ExportQGS_RasterProperties(layer);
    }
}
