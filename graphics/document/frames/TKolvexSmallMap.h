#pragma once

// The small plan map of the section and site-plan tool windows: a paint box with a horizontal
// and a vertical scroll bar (0 to 32000, small step 8) and the map modes. The owner paints and
// picks through callbacks; the map keeps only the view state: the mode, the rubber band and
// the pan start, drawn and handled here without nested event processing.

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtWidgets/QWidget>

#include <functional>

class QMimeData;
class QMouseEvent;
class QPainter;
class QWheelEvent;
class QScrollBar;
class TKolvexSmallMapBox;

class TKolvexSmallMap : public QWidget {
    Q_OBJECT
public:
    // The modes; the owner may use further ones (its clicks go to OnMouseDown).
    enum TMode : qint32 { mPointer = 0, mZoomIn = 1, mZoomOut = 2, mPan = 3 };
    // Map pixels start this far right of and below the paint box's corner at scroll 0.
    static constexpr qint32 kMargin = 20;
    static constexpr qint32 kScrollMaximum = 32000;
    static constexpr qint32 kScrollStep = 8;
    // A rubber band up to this size in both directions selects nothing.
    static constexpr qint32 kRubberBandMinimum = 10;
    // A paint box up to this size in either direction stays blank.
    static constexpr qint32 kBoxMinimum = 40;

    explicit TKolvexSmallMap(QWidget* Parent = nullptr);

    qint32 Mode() const { return FMode; }
    // The mode and its cursor.
    void SetMode(qint32 Mode);

    // The cursor of the pointer mode (the owner's further modes show the cross).
    void SetPointerCursor(Qt::CursorShape Shape);

    QWidget* PaintBox() const;
    QScrollBar* HorizontalBar() const { return FHorizontal; }
    QScrollBar* VerticalBar() const { return FVertical; }
    // The map point of a client point of the paint box.
    QPoint ClientToMap(const QPoint& Client) const;
    // The paint box's client area in screen coordinates.
    QRect ScreenBox() const;
    // Both scroll positions 0 and OnShowAll (the owner sets its zoom factor 1); repaint.
    void ShowAll();
    // The rubber band being drawn, in client coordinates; empty when none.
    QRect RubberBand() const { return FRubberBand; }

    // Paints the map after the box was cleared white, with the map origin in client pixels.
    std::function<void(QPainter& Painter, const QSize& Box, const QPoint& Origin)> OnPaint;
    // A left click at a map point in every mode but zoom and pan.
    std::function<void(const QPoint& Map, Qt::KeyboardModifiers Modifiers)> OnMouseDown;
    // The left button released after a click handled by OnMouseDown (not after a rubber band).
    std::function<void()> OnMouseUp;
    // A rubber band larger than the minimum in pointer mode, as a map rectangle.
    std::function<void(const QRect& Map, bool AddToSelection)> OnRubberBand;
    // Zoom at a map point (ZoomIn true: in); the owner moves the scroll bars.
    std::function<void(bool ZoomIn, const QPoint& Map)> OnZoom;
    // The wheel at a screen point (down zooms in); true when the owner handled it.
    std::function<bool(bool ZoomIn, const QPoint& ScreenPoint)> OnWheel;
    std::function<void()> OnShowAll;
    // Drops on the map: whether the data is acceptable, and the drop itself.
    std::function<bool(const QMimeData* Data)> OnCanDrop;
    std::function<void(const QMimeData* Data)> OnDrop;

    // The cursor number of a mode: the program's zoom-in, zoom-out and pan cursors; 0 for the
    // owner's modes.
    static qint32 ModeCursor(qint32 Mode);

private:
    friend class TKolvexSmallMapBox;
    void PaintBoxEvent(QPainter& Painter);
    void BoxMousePress(QMouseEvent* Event);
    void BoxMouseMove(QMouseEvent* Event);
    void BoxMouseRelease(QMouseEvent* Event);
    bool BoxWheel(QWheelEvent* Event);
    void ApplyCursor();

    TKolvexSmallMapBox* FBox = nullptr;
    QScrollBar* FHorizontal = nullptr;
    QScrollBar* FVertical = nullptr;
    qint32 FMode = mPointer;
    Qt::CursorShape PointerCursor = Qt::CrossCursor;
    bool FMouseLButtonDown = false;
    bool FClickHandled = false;
    QPoint FMousePosDown;
    QPoint FPanStartPosition;
    QRect FRubberBand;
};
