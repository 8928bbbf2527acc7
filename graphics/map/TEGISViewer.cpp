/*
 * Keeps an ordered list of layers it does not own and a view made of centre, zoom and screen size.
 * Add and Remove keep the list and each layer's FViewer in step, so a layer belongs to at most one
 * viewer. The coordinate methods convert between pixels and map units from the same three view
 * values.
 */
#include "graphics/map/TEGISViewer.h"

#include "graphics/map/TEGISKitLayer.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TEGISViewer::~TEGISViewer()
{
    // Layers may outlive the viewer; with the pointer cleared, their destructor does not call into
    // a destroyed one.
    for (TEGISKitLayer* layer : std::as_const(FLayers))
        layer->FViewer = nullptr;
}

void TEGISViewer::Add(TEGISKitLayer* Layer)
{
    if (!Layer || Layer->FViewer == this)
        return;
    if (Layer->FViewer)
        Layer->FViewer->Remove(Layer);
    FLayers.append(Layer);
    Layer->FViewer = this;
}

void TEGISViewer::Remove(TEGISKitLayer* Layer)
{
    if (Layer && FLayers.removeOne(Layer))
        Layer->FViewer = nullptr;
}

void TEGISViewer::Move(TEGISKitLayer* Layer, qsizetype Index)
{
    const qsizetype from = FLayers.indexOf(Layer);
    // With three layers, index 9 becomes 2 and -1 becomes 0. A layer found means the list is not
    // empty, so the upper bound is at least 0.
    if (from >= 0)
        FLayers.move(from, qBound<qsizetype>(0, Index, FLayers.size() - 1));
}

void TEGISViewer::Clear()
{
    for (TEGISKitLayer* layer : std::as_const(FLayers))
        layer->FViewer = nullptr;
    FLayers.clear();
}

QString TEGISViewer::ScaleText() const
{
    // Pixels per metre of the screen: 96 per inch.
    constexpr double screenPixelsPerMetre = 96 / 0.0254;
    // FZoom is pixels per map unit, taken as a metre: zoom 1 gives 1:3780, zoom 0.5 gives 1:7559.
    return u"1:"_s + QString::number(qRound64(screenPixelsPerMetre / FZoom));
}

void TEGISViewer::Delete(const QString& Name)
{
    // Takes the layer out of the list without destroying it; an unknown name gives null, which
    // Remove ignores.
    Remove(Get(Name));
}

TEGISKitLayer* TEGISViewer::Get(const QString& Name) const
{
    for (TEGISKitLayer* layer : FLayers) {
        if (layer->Name().compare(Name, Qt::CaseInsensitive) == 0)
            return layer;
    }
    return nullptr;
}

void TEGISViewer::SetZoom(double Value)
{
    if (Value > 0)
        FZoom = Value;
}

void TEGISViewer::SetCenter(double X, double Y)
{
    FCenter.X = X;
    FCenter.Y = Y;
}

TEGISExtent TEGISViewer::VisibleExtent() const
{
    return ScreenToMapRect(QRectF(QPointF(0, 0), QSizeF(FScreenSize)));
}

void TEGISViewer::SetVisibleExtent(const TEGISExtent& Extent)
{
    if (Extent.IsEmpty())
        return;
    SetCenter((Extent.XMin + Extent.XMax) / 2, (Extent.YMin + Extent.YMax) / 2);
    const double width = Extent.XMax - Extent.XMin;
    const double height = Extent.YMax - Extent.YMin;
    double zoom = 0;
    if (width > 0)
        zoom = FScreenSize.width() / width;
    // The smaller zoom wins so that the whole extent fits: 400 by 100 units on 800 by 600 pixels
    // gives 2 and 6, so 2 is used. If both sides are zero, zoom stays 0, SetZoom ignores it and
    // only the centre moves.
    if (height > 0)
        zoom = zoom > 0 ? std::min(zoom, FScreenSize.height() / height) : FScreenSize.height() / height;
    SetZoom(zoom);
}

TEGISExtent TEGISViewer::FullExtent() const
{
    // Minimum above maximum marks the start value as empty; it is returned when no layer has an
    // extent. Inactive layers count too.
    TEGISExtent full{1, 1, 0, 0};
    for (TEGISKitLayer* layer : FLayers) {
        const TEGISExtent extent = layer->Extent();
        if (extent.IsEmpty())
            continue;
        if (full.IsEmpty()) {
            full = extent;
            continue;
        }
        full.XMin = std::min(full.XMin, extent.XMin);
        full.YMin = std::min(full.YMin, extent.YMin);
        full.XMax = std::max(full.XMax, extent.XMax);
        full.YMax = std::max(full.YMax, extent.YMax);
    }
    return full;
}

TEGISPoint3D TEGISViewer::ScreenToMap(const QPointF& Point) const
{
    TEGISPoint3D map;
    map.X = FCenter.X + (Point.x() - FScreenSize.width() / 2.0) / FZoom;
    // Screen Y grows downwards and map Y upwards, hence the minus. With centre Y 50, height 600
    // and zoom 2, pixel row 200 gives 50 + 50 = 100.
    map.Y = FCenter.Y - (Point.y() - FScreenSize.height() / 2.0) / FZoom;
    return map;
}

QPointF TEGISViewer::MapToScreen(double X, double Y) const
{
    return QPointF(FScreenSize.width() / 2.0 + (X - FCenter.X) * FZoom,
                   FScreenSize.height() / 2.0 - (Y - FCenter.Y) * FZoom);
}

TEGISExtent TEGISViewer::ScreenToMapRect(const QRectF& Rect) const
{
    const QRectF rect = Rect.normalized();
    const TEGISPoint3D topLeft = ScreenToMap(rect.topLeft());
    const TEGISPoint3D bottomRight = ScreenToMap(rect.bottomRight());
    // The lower screen edge supplies YMin and the upper one YMax. This relies on the normalized
    // rectangle, since one dragged up or left has negative sides.
    return TEGISExtent{topLeft.X, bottomRight.Y, bottomRight.X, topLeft.Y};
}

void TEGISViewer::Unlock()
{
    // Only the unlock that brings the count to 0 updates; a surplus one does nothing.
    if (FLockCount > 0 && --FLockCount == 0)
        Update();
}
