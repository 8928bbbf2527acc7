/*
 * Shows a scrollable map whose content the owner paints, and turns mouse, wheel and drop events
 * into owner callbacks in map coordinates. The inner paint box receives the Qt events and forwards
 * them to the map, which holds the mode, the button state and the rubber band. A press stores the
 * start point, moves pan or stretch the band from it, and the release reports the result, so the
 * three handlers depend on each other's state. The scroll bar values are the only record of the
 * view position, used for painting and for picking alike.
 */
#include "graphics/document/frames/TKolvexSmallMap.h"

#include "ui/forms/UiContext.h"

#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QScrollBar>

// The paint box: forwards its events to the map.
class TKolvexSmallMapBox : public QWidget {
public:
    explicit TKolvexSmallMapBox(TKolvexSmallMap* Map) : QWidget(Map), FMap(Map)
    {
        setObjectName(QStringLiteral("PaintBox"));
        setMouseTracking(true);
        setAcceptDrops(true);
        // Qt no longer clears the background before painting, so PaintBoxEvent has to fill the
        // whole box itself on every path.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        FMap->PaintBoxEvent(painter);
    }
    void mousePressEvent(QMouseEvent* Event) override { FMap->BoxMousePress(Event); }
    void mouseMoveEvent(QMouseEvent* Event) override { FMap->BoxMouseMove(Event); }
    void mouseReleaseEvent(QMouseEvent* Event) override { FMap->BoxMouseRelease(Event); }
    void wheelEvent(QWheelEvent* Event) override
    {
        // An ignored wheel event is passed on by Qt to the parent widget, so a surrounding scroll
        // area can still use it.
        if (FMap->BoxWheel(Event))
            Event->accept();
        else
            Event->ignore();
    }
    void dragEnterEvent(QDragEnterEvent* Event) override
    {
        if (FMap->OnCanDrop && FMap->OnCanDrop(Event->mimeData()))
            Event->acceptProposedAction();
        else
            Event->ignore();
    }
    void dragMoveEvent(QDragMoveEvent* Event) override
    {
        if (FMap->OnCanDrop && FMap->OnCanDrop(Event->mimeData()))
            Event->acceptProposedAction();
        else
            Event->ignore();
    }
    void dropEvent(QDropEvent* Event) override
    {
        // The data is checked again at the drop itself, and a drop without an OnDrop handler is
        // refused.
        if (!FMap->OnCanDrop || !FMap->OnCanDrop(Event->mimeData()) || !FMap->OnDrop) {
            Event->ignore();
            return;
        }
        Event->acceptProposedAction();
        FMap->OnDrop(Event->mimeData());
    }

private:
    TKolvexSmallMap* FMap;
};

TKolvexSmallMap::TKolvexSmallMap(QWidget* Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("Map"));
    FBox = new TKolvexSmallMapBox(this);
    FHorizontal = new QScrollBar(Qt::Horizontal, this);
    FVertical = new QScrollBar(Qt::Vertical, this);
    FHorizontal->setObjectName(QStringLiteral("HorizontalBar"));
    FVertical->setObjectName(QStringLiteral("VerticalBar"));
    for (QScrollBar* bar : {FHorizontal, FVertical}) {
        bar->setRange(0, kScrollMaximum);
        bar->setSingleStep(kScrollStep);
        // update has several overloads, so the one without arguments is chosen explicitly; the
        // signal's value is dropped. Any change of a bar, by the user or by code, thus repaints
        // the map.
        connect(bar, &QScrollBar::valueChanged, FBox, qOverload<>(&QWidget::update));
    }
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FBox, 0, 0);
    layout->addWidget(FVertical, 0, 1);
    layout->addWidget(FHorizontal, 1, 0);
    ApplyCursor();
}

QWidget* TKolvexSmallMap::PaintBox() const
{
    return FBox;
}

void TKolvexSmallMap::SetPointerCursor(Qt::CursorShape Shape)
{
    PointerCursor = Shape;
    ApplyCursor();
}

// Switching during a drag drops the band and the button state, so the remaining moves and the
// release of that press are ignored, OnMouseUp included.
void TKolvexSmallMap::SetMode(qint32 Mode)
{
    FMode = Mode;
    FRubberBand = QRect();
    FMouseLButtonDown = false;
    ApplyCursor();
}

qint32 TKolvexSmallMap::ModeCursor(qint32 Mode)
{
    switch (Mode) {
    case mZoomIn: return 3401;
    case mZoomOut: return 3402;
    case mPan: return 3424;
    default: return 0;
    }
}

void TKolvexSmallMap::ApplyCursor()
{
    const qint32 id = ModeCursor(FMode);
    // A numbered cursor that the program does not have falls back to the arrow. Modes without a
    // number show the cross, except the pointer mode with its own settable shape.
    if (id != 0)
        FBox->setCursor(UiContext::Get().HasCursor(id) ? UiContext::Get().Cursor(id) : QCursor(Qt::ArrowCursor));
    else
        FBox->setCursor(FMode == mPointer ? PointerCursor : Qt::CrossCursor);
}

// The exact inverse of the origin given to OnPaint; both must change together or clicks miss what
// is drawn. With scroll 100, client x 50 gives 50 + 100 - 20 = 130, and the origin 20 - 100 = -80
// draws map x 130 at 50. Points in the margin at scroll 0 come out negative.
QPoint TKolvexSmallMap::ClientToMap(const QPoint& Client) const
{
    return QPoint(Client.x() + FHorizontal->value() - kMargin, Client.y() + FVertical->value() - kMargin);
}

QRect TKolvexSmallMap::ScreenBox() const
{
    return QRect(FBox->mapToGlobal(QPoint(0, 0)), FBox->size());
}

void TKolvexSmallMap::ShowAll()
{
    FHorizontal->setValue(0);
    FVertical->setValue(0);
    if (OnShowAll)
        OnShowAll();
    // A bar already at 0 sends no valueChanged, so the repaint is asked for here as well.
    FBox->update();
}

void TKolvexSmallMap::PaintBoxEvent(QPainter& Painter)
{
    const QSize box = FBox->size();
    Painter.fillRect(QRect(QPoint(0, 0), box), Qt::white);
    // Below the minimum no scale can be found: the map stays blank.
    if (box.width() <= kBoxMinimum || box.height() <= kBoxMinimum)
        return;
    if (OnPaint) {
        // The owner may change the pen, clipping or transformation; restoring them keeps the band
        // below in plain client coordinates.
        Painter.save();
        OnPaint(Painter, box, QPoint(kMargin - FHorizontal->value(), kMargin - FVertical->value()));
        Painter.restore();
    }
    if (!FRubberBand.isNull()) {
        QPen pen(Qt::black);
        pen.setStyle(Qt::DotLine);
        Painter.setPen(pen);
        Painter.setBrush(Qt::NoBrush);
        // A drag to the left or upwards gives a rectangle of negative size, which is normalized
        // before drawing.
        Painter.drawRect(FRubberBand.normalized());
    }
}

void TKolvexSmallMap::BoxMousePress(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton)
        return;
    const QPoint client = Event->position().toPoint();
    FMouseLButtonDown = true;
    // Cleared on each press because a release that ends a rubber band returns before the reset in
    // BoxMouseRelease.
    FClickHandled = false;
    FMousePosDown = client;
    FRubberBand = QRect();
    switch (FMode) {
    case mZoomIn:
    case mZoomOut:
        if (OnZoom)
            OnZoom(FMode == mZoomIn, ClientToMap(client));
        FBox->update();
        break;
    case mPan:
        FPanStartPosition = QPoint(FHorizontal->value(), FVertical->value());
        break;
    // The pointer mode lands here too, so a press is reported at once, even if a rubber band grows
    // out of it.
    default:
        if (OnMouseDown) {
            OnMouseDown(ClientToMap(client), Event->modifiers());
            FClickHandled = true;
        }
        FBox->update();
        break;
    }
}

void TKolvexSmallMap::BoxMouseMove(QMouseEvent* Event)
{
    if (!FMouseLButtonDown || !(Event->buttons() & Qt::LeftButton))
        return;
    const QPoint client = Event->position().toPoint();
    if (FMode == mPan) {
        // Measured from the press, not from the last move, so limits hit on the way do not add up.
        // Pressed at x 200 with scroll 100, a move to 230 gives 100 - 30 = 70, and the content
        // follows the pointer.
        const QPoint delta = FMousePosDown - client;
        FHorizontal->setValue(FPanStartPosition.x() + delta.x());
        FVertical->setValue(FPanStartPosition.y() + delta.y());
        FBox->update();
    } else if (FMode == mPointer) {
        FRubberBand = QRect(FMousePosDown, client);
        FBox->update();
    }
}

void TKolvexSmallMap::BoxMouseRelease(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton || !FMouseLButtonDown)
        return;
    FMouseLButtonDown = false;
    const QPoint client = Event->position().toPoint();
    // Any move in pointer mode leaves a non-null band, since a rectangle from a point to itself is
    // still 1 by 1. Such a release never reaches OnMouseUp.
    if (FMode == mPointer && !FRubberBand.isNull()) {
        // Reset before the callback, so the owner already sees an empty RubberBand() there.
        FRubberBand = QRect();
        const QPoint a = ClientToMap(FMousePosDown);
        const QPoint b = ClientToMap(client);
        const QRect map = QRect(a, b).normalized();
        // One direction above the minimum is enough: 11 by 0 pixels is reported, 10 by 10 is not.
        if (qAbs(client.x() - FMousePosDown.x()) > kRubberBandMinimum
            || qAbs(client.y() - FMousePosDown.y()) > kRubberBandMinimum) {
            if (OnRubberBand)
                OnRubberBand(map, Event->modifiers() & Qt::ShiftModifier);
        }
        FBox->update();
        return;
    }
    if (FClickHandled && OnMouseUp)
        OnMouseUp();
    FClickHandled = false;
}

bool TKolvexSmallMap::BoxWheel(QWheelEvent* Event)
{
    const int delta = Event->angleDelta().y();
    // A purely horizontal wheel movement has a y of 0 and is left to the parent.
    if (delta == 0 || !OnWheel)
        return false;
    const bool handled = OnWheel(delta < 0, Event->globalPosition().toPoint());
    if (handled)
        FBox->update();
    return handled;
}
