#pragma once

// The map viewer of the map model (the kit's viewer without its window): the kit layers it
// shows in drawing order (not owned; a kit layer leaves its viewer when it goes), the
// coordinate system, the visible part of the map as centre and zoom over a screen of a size,
// the conversion between screen pixels and map coordinates, and the lock and update counts the
// layers drive. Screen pixels run right and down from the top left corner; map coordinates
// right and up.

#include "graphics/coordinates/TEGISCoordinateSystem.h"
#include "graphics/coordinates/TEGISLayer.h"
#include "graphics/map/GisHierarchy.h"

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QSize>
#include <QtCore/QString>

class TEGISKitLayer;

// The mode of a view's viewer: selecting, zooming, editing or dragging the map.
enum TEGISViewerMode : quint8 { vm_Select, vm_Zoom, vm_Edit, vm_Drag };

class TEGISViewer {
public:
    TEGISViewer() = default;
    ~TEGISViewer();
    TEGISViewer(const TEGISViewer&) = delete;
    TEGISViewer& operator=(const TEGISViewer&) = delete;

    // ---- Layers ----
    // Appends the layer (on top); a layer of another viewer leaves that one first.
    void Add(TEGISKitLayer* Layer);
    // Takes the layer out; nothing when it is not shown here.
    void Remove(TEGISKitLayer* Layer);
    // Takes out the first layer of the name (ignoring case).
    void Delete(const QString& Name);
    TEGISKitLayer* Get(const QString& Name) const;
    qsizetype Items() const { return FLayers.size(); }
    TEGISKitLayer* Item(qsizetype Index) const { return FLayers.value(Index); }
    bool IsEmpty() const { return FLayers.isEmpty(); }
    qsizetype IndexOf(const TEGISKitLayer* Layer) const { return FLayers.indexOf(Layer); }
    // Moves the layer to the position (clamped); nothing for a layer not shown here.
    void Move(TEGISKitLayer* Layer, qsizetype Index);
    // Takes every layer out.
    void Clear();
    // Compacts the layer list after removals (the list here has no gaps: nothing to do).
    void Pack() {}

    // ---- The legend groups ----
    GisHierarchy& Hierarchy() { return FHierarchy; }
    const GisHierarchy& Hierarchy() const { return FHierarchy; }

    // ---- Coordinate system ----
    const TEGISCoordinateSystem& CS() const { return FCS; }
    void SetCSByEPSG(qint32 Code) { FCS = TEGISCoordinateSystem::ByEPSG(Code); }
    void SetCS(const TEGISCoordinateSystem& Value) { FCS = Value; }

    // ---- The visible part ----
    QSize ScreenSize() const { return FScreenSize; }
    void SetScreenSize(const QSize& Value) { FScreenSize = Value; }
    // Screen pixels per map unit, greater than 0.
    double Zoom() const { return FZoom; }
    void SetZoom(double Value);
    TEGISPoint3D Center() const { return FCenter; }
    void SetCenter(double X, double Y);
    TEGISExtent VisibleExtent() const;
    // Centre and zoom so that the extent fits the screen; nothing for an empty extent.
    void SetVisibleExtent(const TEGISExtent& Extent);
    // The union of the extents of the layers shown.
    TEGISExtent FullExtent() const;
    void FullExtentZoom() { SetVisibleExtent(FullExtent()); }
    // The scale over a screen of 96 pixels per inch and metres as map unit, as "1:n".
    QString ScaleText() const;

    TEGISPoint3D ScreenToMap(const QPointF& Point) const;
    QPointF MapToScreen(double X, double Y) const;
    // The map extent of a screen rectangle (normalised).
    TEGISExtent ScreenToMapRect(const QRectF& Rect) const;

    // ---- Lock and update ----
    void Lock() { ++FLockCount; }
    void Unlock();
    bool IsLocked() const { return FLockCount > 0; }
    // Counts the updates asked for (the window redraws on each).
    void Update() { ++FUpdateCount; }
    qint32 UpdateCount() const { return FUpdateCount; }
    void Invalidate() { ++FInvalidateCount; }
    qint32 InvalidateCount() const { return FInvalidateCount; }
    // The tool state a view shows: the mode and the cursor's id (0 the default cursor).
    TEGISViewerMode Mode() const { return FMode; }
    void SetMode(TEGISViewerMode Value) { FMode = Value; }
    qint32 CursorID() const { return FCursorID; }
    void SetCursorID(qint32 Value) { FCursorID = Value; }
    // The shape a view lets flash (its kit layer's name and its id); kept as state.
    void Flash(const QString& LayerName, qint64 Uid)
    {
        FFlashedLayer = LayerName;
        FFlashedUid = Uid;
    }
    QString FlashedLayer() const { return FFlashedLayer; }
    qint64 FlashedUid() const { return FFlashedUid; }

private:
    friend class TEGISKitLayer;
    QList<TEGISKitLayer*> FLayers;   // not owned
    GisHierarchy FHierarchy;
    TEGISCoordinateSystem FCS;
    QSize FScreenSize = QSize(800, 600);
    double FZoom = 1;
    TEGISPoint3D FCenter;
    qint32 FLockCount = 0;
    qint32 FUpdateCount = 0;
    qint32 FInvalidateCount = 0;
    TEGISViewerMode FMode = vm_Select;
    qint32 FCursorID = 0;
    QString FFlashedLayer;
    qint64 FFlashedUid = -1;
};

// Locks the viewer for the scope (unlocked on every path).
class TEGISViewerLock {
public:
    explicit TEGISViewerLock(TEGISViewer* Viewer) : FViewer(Viewer)
    {
        if (FViewer)
            FViewer->Lock();
    }
    ~TEGISViewerLock()
    {
        if (FViewer)
            FViewer->Unlock();
    }
    TEGISViewerLock(const TEGISViewerLock&) = delete;
    TEGISViewerLock& operator=(const TEGISViewerLock&) = delete;

private:
    TEGISViewer* FViewer;
};
