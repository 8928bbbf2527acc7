// STORED FORMAT: vector layers. A change needs a round-trip test.
#include "graphics/map/TK_EGIS_LayerElementarVector.h"

#include "core/model/TKXMLNode.h"
#include "graphics/coordinates/TEGISCoordinateSystem.h"
#include "graphics/map/TEGISKitLayer.h"
#include "graphics/map/TEGISViewer.h"

#include <algorithm>

namespace TK_EGIS_LayerElementarVector_impl {
namespace {

// Both systems known: the viewer's and the layer's.
bool convertible(const TEGISViewer* Viewer, const TEGISKitLayer* Layer)
{
    // The tests run in order, so a null viewer or layer is never read. Equal codes also give
    // false: viewer 25832 with layer 4326 converts, 4326 with 4326 or a layer code of 0 leaves
    // coordinates as they are.
    return Viewer && Layer && !Viewer->CS().IsUnknown() && Layer->EPSG() > 0
           && Viewer->CS().EPSG() != Layer->EPSG();
}

QString joinConditions(const QString& Scope, const QString& Condition)
{
    // A blank side drops out, so no empty pair of brackets reaches the kit layer; two blank sides
    // give an empty condition.
    if (Scope.trimmed().isEmpty())
        return Condition.trimmed();
    if (Condition.trimmed().isEmpty())
        return Scope.trimmed();
    // The brackets keep an OR inside one side: "A=1 OR B=2" with "C=3" gives "(A=1 OR B=2) AND
    // (C=3)". Both texts go in with one arg call; chained calls would also replace a "%1" that
    // stands inside a condition, as in a LIKE pattern.
    return QStringLiteral("(%1) AND (%2)").arg(Scope.trimmed(), Condition.trimmed());
}

} // namespace
} // namespace TK_EGIS_LayerElementarVector_impl

void TKClass_EGIS_LayerElementarVector::InitRuntimeFields()
{
    // The base is set up first; FreeRuntimeFields goes the other way and clears the own lists
    // before the base.
    TKClass_EGIS_LayerElementar::InitRuntimeFields();
    SelectedObjectIDs.clear();
    FFieldNames.Clear();
    FFieldNamesFilled = false;
    FUseForSearch = true;
}

void TKClass_EGIS_LayerElementarVector::FreeRuntimeFields()
{
    SelectedObjectIDs.clear();
    FFieldNames.Clear();
    TKClass_EGIS_LayerElementar::FreeRuntimeFields();
}

QString TKClass_EGIS_LayerElementarVector::ScopeCondition() const
{
    return TatukLayer() ? TatukLayer()->Scope() : QString();
}

// The filter lives in the kit layer alone. Without a kit layer the value is dropped, and
// ScopeCondition then reads as empty.
void TKClass_EGIS_LayerElementarVector::SetScopeCondition(const QString& Value)
{
    if (TatukLayer())
        TatukLayer()->SetScope(Value);
}

bool TKClass_EGIS_LayerElementarVector::HasPoints() const
{
    // The three kinds are asked for separately, so a layer of mixed shapes can answer true to more
    // than one; without a kit layer each answers false.
    return TatukLayer() && TatukLayer()->HoldsShapeType(gst_Point);
}

bool TKClass_EGIS_LayerElementarVector::HasLines() const
{
    return TatukLayer() && TatukLayer()->HoldsShapeType(gst_Arc);
}

bool TKClass_EGIS_LayerElementarVector::HasPolygons() const
{
    return TatukLayer() && TatukLayer()->HoldsShapeType(gst_Polygon);
}

TEGISPoint3D TKClass_EGIS_LayerElementarVector::ViewerToLayer(const TEGISPoint3D& Point) const
{
    TEGISPoint3D point = Point;
    if (TK_EGIS_LayerElementarVector_impl::convertible(GIS, TatukLayer()))
        GIS->CS().ToCS(TEGISCoordinateSystem::ByEPSG(TatukLayer()->EPSG()), point.X, point.Y);
    return point;
}

TEGISExtent TKClass_EGIS_LayerElementarVector::ViewerToLayer(const TEGISExtent& Extent) const
{
    // An empty extent is handed back unconverted, because its corners carry no position.
    if (Extent.IsEmpty() || !TK_EGIS_LayerElementarVector_impl::convertible(GIS, TatukLayer()))
        return Extent;
    const TEGISCoordinateSystem target = TEGISCoordinateSystem::ByEPSG(TatukLayer()->EPSG());
    // The minimum above the maximum marks the box as empty, so the first converted corner replaces
    // it whole. Starting from zeros would stretch the box to the origin.
    TEGISExtent result{1, 1, 0, 0};
    const double xs[] = {Extent.XMin, Extent.XMax};
    const double ys[] = {Extent.YMin, Extent.YMax};
    // All four corners are converted, since a rectangle can turn or bend in the other system and
    // two opposite corners would not then bound the other two.
    for (double x : xs) {
        for (double y : ys) {
            double cx = x, cy = y;
            GIS->CS().ToCS(target, cx, cy);
            if (result.IsEmpty()) {
                result = TEGISExtent{cx, cy, cx, cy};
                continue;
            }
            result.XMin = std::min(result.XMin, cx);
            result.YMin = std::min(result.YMin, cy);
            result.XMax = std::max(result.XMax, cx);
            result.YMax = std::max(result.YMax, cy);
        }
    }
    return result;
}

TEGISShape TKClass_EGIS_LayerElementarVector::LocateAt(const TEGISPoint3D& Point) const
{
    TEGISLayerVector* vector = AsVectorLayer();
    if (!vector || !GIS)
        return TEGISShape();
    const TEGISPoint3D point = ViewerToLayer(Point);
    // Dividing by the zoom turns the pixel tolerance into a map distance: 5 pixels at zoom 2
    // search 2.5 units, at zoom 10 only 0.5.
    return vector->Locate(point.X, point.Y, HitTolerancePixels / GIS->Zoom());
}

void TKClass_EGIS_LayerElementarVector::OnDoSelect(QObject* Sender)
{
    IEGISMapHost* map = ParentMap();
    if (!CanSelect() || !map || !AsVectorLayer())
        return;
    // LocateAt and SelectShape work with the GIS member, so it is set before either runs.
    GIS = map->MapViewer();
    if (!GIS)
        return;
    TEGISViewerLock lock(GIS);
    TEGISShape shape = LocateAt(GIS->ScreenToMap(map->ClickPoint()));
    // The old selection goes before the hit is tested, so a click on empty ground also clears it
    // when the mode asks for that.
    DeselectIfNessesary();
    if (!shape)
        return;
    // Locate gives a shape by value; the selection is made on the kit layer's own handle for the
    // same identifier.
    TEGISShape* handle = TatukLayer()->ShapeHandle(shape.Uid());
    SelectShape(*handle, map->GetSelectionFlag(*handle));
    // The hook comes after SelectShape, so an override sees the new selection state and may still
    // take it back.
    ShapeSelectionChanged(*handle);
}

void TKClass_EGIS_LayerElementarVector::OnDoSelectRect(QObject* Sender)
{
    IEGISMapHost* map = ParentMap();
    if (!CanSelect() || !map || !AsVectorLayer())
        return;
    GIS = map->MapViewer();
    if (!GIS)
        return;
    // The drag rectangle comes in screen pixels and goes through the viewer's system to the
    // layer's, in which the shapes are searched.
    const TEGISExtent extent = ViewerToLayer(GIS->ScreenToMapRect(map->DragRect()));
    TEGISViewerLock lock(GIS);
    DeselectIfNessesary();
    // The walk only notes identifiers; selecting, redrawing and the hook follow once it has ended,
    // so none of them runs in the middle of the iteration.
    QList<qint64> hits;
    AsVectorLayer()->ForEachShape(
        [&](TEGISShape& shape) {
            hits.append(shape.Uid());
            // True carries the walk on to the next shape; GetFieldValues returns false to end it
            // early.
            return true;
        },
        ScopeCondition(), extent);
    for (qint64 uid : std::as_const(hits)) {
        TEGISShape* handle = TatukLayer()->ShapeHandle(uid);
        if (!handle)
            continue;
        // The flag is asked for each shape separately and after the deselection, so the map
        // decides shape by shape.
        SelectShape(*handle, map->GetSelectionFlag(*handle));
        ShapeSelectionChanged(*handle);
    }
}

void TKClass_EGIS_LayerElementarVector::DeselectAll()
{
    SelectedObjectIDs.clear();
    if (TatukLayer())
        TatukLayer()->DeselectAll();
}

void TKClass_EGIS_LayerElementarVector::DeselectIfNessesary()
{
    const IEGISMapHost* map = ParentMap();
    if (!map)
        return;
    // With Shift held the new-selection mode keeps what is selected; the hotlink tool clears it
    // whether Shift is held or not.
    if (map->CurrentMethod() == methHotlink || (map->SelectionMode() == selModeNew && !map->ShiftHeld()))
        DeselectAll();
}

void TKClass_EGIS_LayerElementarVector::SelectShape(TEGISShape& AShape, bool AFlag)
{
    if (!AShape)
        return;
    AShape.SetSelected(AFlag);
    if (GIS)
        GIS->Invalidate();
    // Without an identifying field the shape is marked in the kit layer but SelectedObjectIDs
    // stays as it was. That is the case in this class, whose GetObjIDFieldname is empty until a
    // derived class overrides it.
    const QString field = GetObjIDFieldname();
    if (field.isEmpty())
        return;
    const QString id = AShape.GetField(field).toString();
    // Several shapes can carry the same object identifier; it is listed once.
    if (!SelectedObjectIDs.contains(id))
        SelectedObjectIDs.append(id);
}

// Does not call ShapeSelectionChanged, unlike the two mouse handlers; the hook is left to the
// caller. An unknown identifier does nothing.
void TKClass_EGIS_LayerElementarVector::SelectShapeByID(qint64 AUID, bool AFlag)
{
    if (!TatukLayer())
        return;
    if (TEGISShape* shape = TatukLayer()->ShapeHandle(AUID))
        SelectShape(*shape, AFlag);
}

void TKClass_EGIS_LayerElementarVector::ZoomToShape(qint64 AUID)
{
    TEGISLayerVector* vector = AsVectorLayer();
    if (!vector || !GIS)
        return;
    const TEGISShape shape = vector->GetShape(AUID);
    if (!shape)
        return;
    const TEGISExtent own = shape.Extent();
    // The extent in the viewer's system.
    TEGISExtent extent = own;
    // Here the conversion runs from the layer to the viewer, the reverse of ViewerToLayer.
    if (TK_EGIS_LayerElementarVector_impl::convertible(GIS, TatukLayer())) {
        const TEGISCoordinateSystem layerCS = TEGISCoordinateSystem::ByEPSG(TatukLayer()->EPSG());
        double x1 = own.XMin, y1 = own.YMin, x2 = own.XMax, y2 = own.YMax;
        layerCS.ToCS(GIS->CS(), x1, y1);
        layerCS.ToCS(GIS->CS(), x2, y2);
        // Converted corners can change places, so minimum and maximum are sorted again.
        extent = TEGISExtent{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    }
    // A point has no size to fit into the view, so the view is only centred and the zoom stays.
    if (shape.ShapeType() == gst_Point) {
        GIS->SetCenter((extent.XMin + extent.XMax) / 2, (extent.YMin + extent.YMax) / 2);
        return;
    }
    GIS->SetVisibleExtent(extent);
    // Leaves a margin around the shape: a fitted zoom of 10 becomes 8.
    GIS->SetZoom(GIS->Zoom() * 0.8);
}

void TKClass_EGIS_LayerElementarVector::GetFieldNames(TStringList& AList, TConnectedObject AAppendObject)
{
    AList.Clear();
    if (!TatukLayer() || !AsVectorLayer())
        return;
    for (const auto& info : TatukLayer()->FieldInfos()) {
        if (info->Deleted)
            continue;
        void* object = nullptr;
        switch (AAppendObject) {
        case lo_TatukLayer:
            object = TatukLayer();
            break;
        case lo_ElementarLayer:
            object = this;
            break;
        case lo_TatukField:
            object = info.get();
            break;
        case lo_None:
            break;
        }
        AList.AddObject(info->Name, object);
    }
}

TStringList& TKClass_EGIS_LayerElementarVector::GetFieldNameList()
{
    // The names are read once and then served from the cache. While there is no kit layer the flag
    // stays false, so a later call tries again.
    if (!FFieldNamesFilled) {
        GetFieldNames(FFieldNames, lo_None);
        FFieldNamesFilled = TatukLayer() != nullptr;
    }
    return FFieldNames;
}

TEGISFieldInfo* TKClass_EGIS_LayerElementarVector::GetFieldInfo(const QString& AFieldName) const
{
    if (!TatukLayer() || !AsVectorLayer())
        return nullptr;
    // The pointer returned is not the caller's to delete; it stays owned through the layer's field
    // list.
    for (const auto& info : TatukLayer()->FieldInfos()) {
        if (!info->Deleted && info->Name.compare(AFieldName, Qt::CaseInsensitive) == 0)
            return info.get();
    }
    return nullptr;
}

void TKClass_EGIS_LayerElementarVector::GetFieldValues(const QString& AFieldName, const QString& ACondition,
                                                       TStringList& AValueList, bool noDuplicates,
                                                       qint32 AMaxToFetch, bool withObjects)
{
    AValueList.Clear();
    TEGISLayerVector* vector = AsVectorLayer();
    // A limit of 0 returns here with the list already cleared; a negative limit means no limit.
    if (!vector || AMaxToFetch == 0)
        return;
    AValueList.BeginUpdate();
    // The destructor ends the update on every way out, also when ForEachShape raises on a
    // condition it cannot read.
    struct TEndUpdate {
        TStringList& List;
        ~TEndUpdate() { List.EndUpdate(); }
    } endUpdate{AValueList};
    QList<qint64> uids;
    QStringList texts;
    QStringList seen;
    vector->ForEachShape(
        [&](TEGISShape& shape) {
            const QString text = shape.GetField(AFieldName).toString();
            if (text.isEmpty())
                return true;
            if (noDuplicates) {
                // The comparison respects case, so "Oak" and "oak" both stay. Skipped texts do not
                // count towards the limit.
                if (seen.contains(text))
                    return true;
                seen.append(text);
            }
            uids.append(shape.Uid());
            texts.append(text);
            // With a limit of 2 the second text gives 2 < 2, which is false, and the walk ends
            // without reading further shapes.
            return AMaxToFetch < 0 || texts.size() < AMaxToFetch;
        },
        TK_EGIS_LayerElementarVector_impl::joinConditions(ScopeCondition(), ACondition));
    // Texts and identifiers were appended in pairs, so the same index belongs to the same shape.
    for (qsizetype i = 0; i < texts.size(); ++i)
        AValueList.AddObject(texts.at(i), withObjects ? TatukLayer()->ShapeHandle(uids.at(i)) : nullptr);
}

void TKClass_EGIS_LayerElementarVector::GetFieldValues(const QString& AFieldName, TStringList& AValueList,
                                                       bool withObjects)
{
    GetFieldValues(AFieldName, QString(), AValueList, false, -1, withObjects);
}

QString TKClass_EGIS_LayerElementarVector::GetFieldValuesAtPoint(const TEGISPoint3D& AGisPoint,
                                                                 const QString& AFieldName)
{
    const IEGISMapHost* map = ParentMap();
    if (!AsVectorLayer() || !HasField(AFieldName) || !map)
        return QString();
    // LocateAt finds nothing without a viewer, so the member is refreshed from the map first.
    GIS = map->MapViewer();
    const TEGISShape shape = LocateAt(AGisPoint);
    return shape ? shape.GetField(AFieldName).toString() : QString();
}

void TKClass_EGIS_LayerElementarVector::ExportQGS_VectorProperties(TKXMLNode* AParent)
{
    using Qt::StringLiterals::operator""_s;
    const bool polygons = HasPolygons();
    const bool arcs = HasLines();
    const bool points = HasPoints();
    AParent->AddChild(u"vectorjoins"_s);
    TKXMLNode* renderer = AParent->AddChild(u"renderer-v2"_s);
    renderer->SetAttribute(u"symbollevels"_s, u"0"_s);
    renderer->SetAttribute(u"type"_s, u"singleSymbol"_s);
    TKXMLNode* symbol = renderer->AddChild(u"symbols"_s)->AddChild(u"symbol"_s);
    symbol->SetAttribute(u"outputUnit"_s, u"MM"_s);
    symbol->SetAttribute(u"alpha"_s, u"1"_s);
    // One symbol stands for the whole layer, so polygons go before lines and lines before points:
    // a layer of lines and points is written as "line". The class attribute below follows the same
    // order and must stay in step.
    symbol->SetAttribute(u"type"_s, polygons ? u"fill"_s : arcs ? u"line"_s : points ? u"marker"_s : QString());
    symbol->SetAttribute(u"name"_s, u"0"_s);
    TKXMLNode* layer = symbol->AddChild(u"layer"_s);
    layer->SetAttribute(u"pass"_s, u"0"_s);
    layer->SetAttribute(u"class"_s, polygons ? u"SimpleFill"_s
                                    : arcs   ? u"SimpleLine"_s
                                    : points ? u"SimpleMarker"_s
                                             : QString());
    layer->SetAttribute(u"locked"_s, u"0"_s);
    const auto prop = [layer](const QString& Key, const QString& Value) {
        TKXMLNode* node = layer->AddChild(u"prop"_s);
        node->SetAttribute(u"k"_s, Key);
        node->SetAttribute(u"v"_s, Value);
    };
    if (polygons)
        prop(u"color"_s, u"234,105,127,255"_s);
    if (points) {
        prop(u"color"_s, u"234,15,15,255"_s);
        prop(u"size"_s, u"1"_s);
    }
    if (arcs) {
        prop(u"color"_s, u"234,105,127,255"_s);
        prop(u"width"_s, u"0.25"_s);
    }
    renderer->AddChild(u"rotation"_s)->SetAttribute(u"field"_s, QString());
    renderer->AddChild(u"sizescale"_s)->SetAttribute(u"field"_s, QString());
    AParent->AddChild(u"cutomproperties"_s);
    AParent->AddChild(u"displayfield"_s);
    AParent->AddChild(u"label"_s)->SetText(u"0"_s);
    for (const QString& name :
         {u"labelattributes"_s, u"editform"_s, u"editforminit"_s, u"annotationform"_s, u"attributeactions"_s})
        AParent->AddChild(name);
}
