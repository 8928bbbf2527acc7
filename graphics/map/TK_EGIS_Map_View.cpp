// The map's legend groups, coordinates and extents for a view.
#include "graphics/map/TK_EGIS_Map.h"

#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/coordinates/TEGISFormatConverter.h"
#include "graphics/map/GisHierarchy.h"
#include "graphics/map/TEGISKitLayer.h"
#include "graphics/map/TK_EGIS_LayerBasic.h"
#include "graphics/map/TK_EGIS_Layers.h"
#include "graphics/map/TK_EGIS_MapSettings.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// Manages the groups of the view's legend and answers questions about coordinates, scale and
// extent. The group hierarchy belongs to the view, so without GISView these methods return an
// empty value, false or -1, or do nothing. Operations that need a name go through askGroupName,
// which yields an empty string for cancelled or unusable input; after a change they update the
// view. SelectedLegendGroup tells renaming and removing which group is meant. FullExtent shows the
// area that ProjectedExtent gathers from the layers.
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
    // Names are kept without "&", as askGroupName also does, so "&Roads" and "Roads" mean the same
    // group.
    name.remove(u'&');
    GisHierarchy& hierarchy = GISView->Hierarchy();
    // A layer already in the group counts as not moved: the result is false and the view is not
    // updated.
    if (hierarchy.GroupOf(kit->Name()).compare(name, Qt::CaseInsensitive) == 0)
        return false;
    if (!hierarchy.Group(name)) {
        if (!CreateGroupIfNotExists)
            return false;
        hierarchy.CreateGroup(name, name);
    }
    // The group is looked up again because it may just have been created, and its stored name is
    // used rather than the caller's spelling.
    hierarchy.AddLayer(hierarchy.Group(name)->Name, kit->Name());
    GISView->Update();
    return true;
}

namespace TK_EGIS_Map_View_impl {
namespace {

constexpr quint16 kMsgGroupName = 1957;
constexpr quint16 kMsgUntitled = 1042;
constexpr quint16 kMsgRemoveGroup = 8171;
constexpr quint16 kMsgConfirmationCaption = 1732;
constexpr qint32 kMaxGroupName = 100;

// The group name the user gives (without "&"); empty when cancelled or already used.
QString askGroupName(const GisHierarchy& Hierarchy, const QString& Proposal, const QPoint& At)
{
    TKInputStringArguments arguments(MessageText(kMsgGroupName), At, Proposal);
    arguments.Required = true;
    arguments.MaxLength = kMaxGroupName;
    if (ShowKolvexDialog(kdlg_InputString, arguments) != mrOk)
        return QString();
    // The length is cut before "&" is removed, so the result can be shorter than the limit but not
    // longer. An input of only "&" ends up empty and is treated like a cancelled dialog.
    QString name = arguments.Text.trimmed().left(kMaxGroupName);
    name.remove(u'&');
    return name.isEmpty() || Hierarchy.Group(name) ? QString() : name;
}

} // namespace
} // namespace TK_EGIS_Map_View_impl

bool TKClass_EGIS_Map::Hierarchy_MoveLayerToNewGroup(TKClass_EGIS_LayerElementar& ALayer)
{
    if (!GISView || !ALayer.TatukLayer())
        return false;
    // askGroupName accepts only names not yet in the hierarchy, so the move has to be allowed to
    // create the group. Nothing is created if the user cancels.
    const QString name = TK_EGIS_Map_View_impl::askGroupName(GISView->Hierarchy(), QString(), PopupPoint);
    return !name.isEmpty() && Hierarchy_MoveLayerToGroup(ALayer, name, true);
}

bool TKClass_EGIS_Map::Hierarchy_AddGroupLayer()
{
    using namespace TK_EGIS_Map_View_impl;
    if (!GISView)
        return false;
    const QString name = askGroupName(GISView->Hierarchy(), MessageText(kMsgUntitled), PopupPoint);
    if (name.isEmpty())
        return false;
    GISView->Hierarchy().CreateGroup(name, name);
    GISView->Update();
    return true;
}

bool TKClass_EGIS_Map::Hierarchy_RenameGroupLayer()
{
    using namespace TK_EGIS_Map_View_impl;
    const GisHierarchyGroup* old = GISView ? GISView->Hierarchy().Group(SelectedLegendGroup) : nullptr;
    if (!old)
        return false;
    // Name and layers are copied because the hierarchy is changed below, and the pointer into it
    // is not used after that.
    const QString oldName = old->Name;
    const QStringList layers = old->Layers;
    const QString name = askGroupName(GISView->Hierarchy(), old->Caption, PopupPoint);
    // The dialog proposes the present caption. For a group whose name equals its caption, as for
    // those created here, confirming it unchanged finds the existing group and ends here without a
    // change.
    if (name.isEmpty())
        return false;
    GisHierarchy& hierarchy = GISView->Hierarchy();
    // Renaming means creating a new group, adding the layers in their old order and then deleting
    // the old group. The deletion comes last so that the layers already have their new group.
    hierarchy.CreateGroup(name, name);
    for (const QString& layer : layers)
        hierarchy.AddLayer(name, layer);
    hierarchy.DeleteGroup(oldName);
    // The selection must follow the new name, otherwise the next rename or removal would look up
    // the deleted group.
    SelectedLegendGroup = name;
    GISView->Update();
    return true;
}

bool TKClass_EGIS_Map::Hierarchy_RemoveActiveLayerGroup()
{
    using namespace TK_EGIS_Map_View_impl;
    const GisHierarchyGroup* group = GISView ? GISView->Hierarchy().Group(SelectedLegendGroup) : nullptr;
    if (!group)
        return false;
    // Copies again, since removing layers and deleting the group change what the pointer refers
    // to.
    const QString name = group->Name;
    const QStringList layers = group->Layers;
    // An empty group is deleted without a question. With layers in it, an answer other than Yes
    // ends the method before anything is changed.
    if (!layers.isEmpty()) {
        const QString question = FormatMessagePattern(MessageText(kMsgRemoveGroup), {group->Caption});
        if (KolvexInteraction().Ask(question, MessageText(kMsgConfirmationCaption), TMsgDlgButtons{mbYes, mbNo}, mbNo,
                                    mtConfirmation) != mrYes)
            return false;
        for (const QString& layer : layers) {
            // The group lists layers by name while RemoveEGISLayer takes an index. Removal shifts
            // the indexes, so the search starts at 0 for each name and stops right after the
            // removal. Names without a map layer are passed over.
            for (qsizetype i = 0; i < LayerCount(); ++i) {
                const TKClass_EGIS_LayerElementar* mapLayer = Layer(i);
                if (mapLayer && mapLayer->TatukLayer() && mapLayer->TatukLayer()->Name() == layer) {
                    RemoveEGISLayer(i);
                    break;
                }
            }
        }
    }
    GISView->Hierarchy().DeleteGroup(name);
    SelectedLegendGroup.clear();
    GISView->Pack();
    GISView->Update();
    return true;
}

bool TKClass_EGIS_Map::IsGroupLayer(const TEGISKitLayer* ALayer) const
{
    // A group layer carries the caption of a legend group and belongs to none of the map's own
    // layers. The last test keeps out a real layer that happens to have the same caption as a
    // group.
    return ALayer && GISView && GISView->Hierarchy().Group(ALayer->Caption()) && !GetKolvexLayerByTatukLayer(ALayer);
}

TCoordString TKClass_EGIS_Map::GetMouse(qint32 AX, qint32 AY) const
{
    if (!GISView)
        return {};
    const TEGISPoint3D point = GISView->ScreenToMap(QPointF(AX, AY));
    const int decimals = MapSettings()->CoordDisplayDecimals();
    // QString::number writes a point as decimal separator whatever the locale: 3.14159 with two
    // decimals gives "3.14". Without a view both strings are empty.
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
    // Reads the number after the first colon: "1:25000" gives 25000. Text without a colon, with
    // separators inside the number as in "1:25 000", or with a value too large for the integer
    // gives -1.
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
    // A minimum above the maximum marks an extent that holds nothing yet. The first usable layer
    // replaces it as a whole, so these numbers never enter the union; without a usable layer the
    // result stays empty.
    TEGISExtent result{1, 1, 0, 0};
    // The target is 0 when the view has no known system, and the layer extents are then united
    // without conversion.
    const qint32 target = GISView && !GISView->CS().IsUnknown() ? GISView->CS().EPSG() : 0;
    for (qsizetype i = 0; i < LayerCount(); ++i) {
        const TKClass_EGIS_LayerElementar* layer = Layer(i);
        const TEGISKitLayer* kit = layer ? layer->TatukLayer() : nullptr;
        // Layers of the web types are left out, so they do not widen the full extent.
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
            // Straight edges can bend when projected, so the corners alone could miss part of the
            // area; the middle of each edge is converted as well. For an extent from 0,0 to 10,20
            // these are 5,0 and 5,20 and 0,10 and 10,10.
            for (const auto& [x, y] : {std::pair{extent.XMin, extent.YMin}, {extent.XMax, extent.YMin},
                                       {extent.XMin, extent.YMax}, {extent.XMax, extent.YMax}, {mx, extent.YMin},
                                       {mx, extent.YMax}, {extent.XMin, my}, {extent.XMax, my}}) {
                double px = 0, py = 0;
                // A point that cannot be converted is skipped and the others still count. If all
                // eight fail, the layer is left out of the result.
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
    // An empty result leaves the visible extent as it is.
    if (!extent.IsEmpty())
        GISView->SetVisibleExtent(extent);
}
