// The map's legend groups, coordinates and extents for a view.
#include "graphics/map/TK_EGIS_Map.h"

#include "graphics/coordinates/TEGISFormatConverter.h"
#include "graphics/map/GisHierarchy.h"
#include "graphics/map/TEGISKitLayer.h"
#include "graphics/map/TK_EGIS_LayerBasic.h"
#include "graphics/map/TK_EGIS_Layers.h"
#include "graphics/map/TK_EGIS_MapSettings.h"

#include <algorithm>

using namespace Qt::StringLiterals;

void TKClass_EGIS_Map::Hierarchy_GetGroupNames(QStringList& AList) const
{
    AList.clear();
    if (!GISView)
        return;
    for (const GisHierarchyGroup& group : GISView->Hierarchy().Groups())
        AList.append(group.Caption);
}

QString TKClass_EGIS_Map::Hierarchy_GetGroupName(const TKClass_EGIS_LayerElementar& ALayer) const
{
    if (!GISView)
        return QString();
    for (const GisHierarchyGroup& group : GISView->Hierarchy().Groups()) {
        for (const QString& layer : group.Layers)
            if (layer.compare(ALayer.DisplayName(), Qt::CaseInsensitive) == 0)
                return group.Caption;
    }
    return QString();
}

bool TKClass_EGIS_Map::Hierarchy_MoveLayerToGroup(TKClass_EGIS_LayerElementar& ALayer, const QString& AGroupName,
                                                  bool CreateGroupIfNotExists)
{
    TEGISKitLayer* kit = ALayer.TatukLayer();
    if (!GISView || !kit)
        return false;
    QString name = AGroupName;
    name.remove(u'&');
    GisHierarchy& hierarchy = GISView->Hierarchy();
    if (hierarchy.GroupOf(kit->Name()).compare(name, Qt::CaseInsensitive) == 0)
        return false;
    if (!hierarchy.Group(name)) {
        if (!CreateGroupIfNotExists)
            return false;
        hierarchy.CreateGroup(name, name);
    }
    hierarchy.AddLayer(hierarchy.Group(name)->Name, kit->Name());
    GISView->Update();
    return true;
}

bool TKClass_EGIS_Map::IsGroupLayer(const TEGISKitLayer* ALayer) const
{
    return ALayer && GISView && GISView->Hierarchy().Group(ALayer->Caption()) && !GetKolvexLayerByTatukLayer(ALayer);
}

TCoordString TKClass_EGIS_Map::GetMouse(qint32 AX, qint32 AY) const
{
    if (!GISView)
        return {};
    const TEGISPoint3D point = GISView->ScreenToMap(QPointF(AX, AY));
    const int decimals = MapSettings()->CoordDisplayDecimals();
    return {QString::number(point.X, 'f', decimals), QString::number(point.Y, 'f', decimals)};
}

TCoordString TKClass_EGIS_Map::GetCenter() const
{
    if (!GISView)
        return {};
    const TEGISPoint3D point = GISView->Center();
    const int decimals = MapSettings()->CoordDisplayDecimals();
    return {QString::number(point.X, 'f', decimals), QString::number(point.Y, 'f', decimals)};
}

qint32 TKClass_EGIS_Map::CurrentScale() const
{
    return GISView ? ScaleNumber(GISView->ScaleText()) : -1;
}

qint32 TKClass_EGIS_Map::ScaleNumber(const QString& text)
{
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0)
        return -1;
    bool ok = false;
    const qint32 scale = text.mid(colon + 1).trimmed().toInt(&ok);
    return ok ? scale : -1;
}

bool TKClass_EGIS_Map::ProjectionUsed() const
{
    return GISView && !GISView->CS().IsUnknown() && GISView->CS().EPSG() != 0;
}

TEGISExtent TKClass_EGIS_Map::ProjectedExtent() const
{
    TEGISExtent result{1, 1, 0, 0};
    const qint32 target = GISView && !GISView->CS().IsUnknown() ? GISView->CS().EPSG() : 0;
    for (qsizetype i = 0; i < LayerCount(); ++i) {
        const TKClass_EGIS_LayerElementar* layer = Layer(i);
        const TEGISKitLayer* kit = layer ? layer->TatukLayer() : nullptr;
        if (!kit || EGISWebLayers.Contains(layer->LayerBasic()->LayerType()))
            continue;
        const TEGISExtent extent = kit->Extent();
        if (extent.IsEmpty())
            continue;
        TEGISExtent projected = extent;
        if (target > 0 && kit->EPSG() > 0 && kit->EPSG() != target) {
            projected = TEGISExtent{1, 1, 0, 0};
            const double mx = (extent.XMin + extent.XMax) / 2;
            const double my = (extent.YMin + extent.YMax) / 2;
            for (const auto& [x, y] : {std::pair{extent.XMin, extent.YMin}, {extent.XMax, extent.YMin},
                                       {extent.XMin, extent.YMax}, {extent.XMax, extent.YMax}, {mx, extent.YMin},
                                       {mx, extent.YMax}, {extent.XMin, my}, {extent.XMax, my}}) {
                double px = 0, py = 0;
                if (!ConvertCoordinate2D(kit->EPSG(), target, x, y, px, py))
                    continue;
                projected = projected.IsEmpty()
                                ? TEGISExtent{px, py, px, py}
                                : TEGISExtent{std::min(projected.XMin, px), std::min(projected.YMin, py),
                                              std::max(projected.XMax, px), std::max(projected.YMax, py)};
            }
            if (projected.IsEmpty())
                continue;
        }
        result = result.IsEmpty() ? projected
                                  : TEGISExtent{std::min(result.XMin, projected.XMin), std::min(result.YMin, projected.YMin),
                                                std::max(result.XMax, projected.XMax), std::max(result.YMax, projected.YMax)};
    }
    return result;
}

void TKClass_EGIS_Map::FullExtent()
{
    if (!GISView || GISView->Items() == 0)
        return;
    const TEGISExtent extent = ProjectedExtent();
    if (!extent.IsEmpty())
        GISView->SetVisibleExtent(extent);
}
