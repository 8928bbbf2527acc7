// The left button on the paint surface: the tool in KLObjType decides what a press, a move, a
// release and a double click do. Drawing, selecting, moving and resizing are the document's
// operations; the surface hands them the position in client pixels, draws their feedback on the
// overlay and repaints what they report changed.

#include "graphics/window/frames/Grform.h"

#include "graphics/document/KL_OBJ.h"
#include "graphics/document/KolvexGraphicDocumentState.h"
#include "graphics/document/KolvexGraphicNotificationSink.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtCore/QTimer>
#include <QtGui/QRegion>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Grform_Mouse_impl {
namespace {

// A polyline holds at most this many points; the last one ends it.
constexpr qsizetype kMaxPolyPoints = 8192;
// A zoom-in drag shorter than this on both axes is a click.
constexpr qint32 kZoomClickPixels = 20;

constexpr quint16 kCodeSelection = kgpn_SelectionChanged;
constexpr quint16 kCodeSectionTool = 22;
constexpr quint16 kCodeNotEditable = 25;
constexpr quint16 kCodePan = 31;
constexpr quint16 kCodeSectionToolEnd = 23;
// A held press acts as a double click after this many ticks of the long-press timer.
constexpr qint32 kLongPressTicks = 11;
// The edge zone of automatic scrolling, and the scroll step (twice the increment).
constexpr int kEdgeZone = 10;
constexpr int kAutoScrollStep = 2 * TKGPaintForm::kScrollIncrement;

// Where the platform lets a program move the pointer (not on Wayland).
bool CursorWarpAllowed()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

struct TMouseKeys {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
};

TMouseKeys KeysOf(Qt::KeyboardModifiers Modifiers)
{
    return {Modifiers.testFlag(Qt::ShiftModifier), Modifiers.testFlag(Qt::ControlModifier),
            Modifiers.testFlag(Qt::AltModifier)};
}

QPoint PageOf(const TWO_System& World, const QPoint& Pos)
{
    return QPoint(World.ConXWR(Pos.x()), World.ConYWR(Pos.y()));
}

} // namespace
} // namespace Grform_Mouse_impl

void TKGPaintForm::InvalidateMouseRegion(const QRegion& Region)
{
    if (Region.isEmpty())
        return;
    FBufferDirty = true;
    viewport()->update(Region);
}

qsizetype TKGPaintForm::DrawnPolyLinePoints() const
{
    if (!FGraphic || !FGraphic->K4_PolyStarted)
        return -1;
    auto* polyline = ObjectAs<TKClass_DrawPolyLine>(FGraphic->K4_SelectedElement);
    TKClass_PolyPoints* points = polyline ? polyline->PolyPoints() : nullptr;
    return points ? points->Count() : -1;
}

bool TKGPaintForm::EndPolyLineDrawing()
{
    if (KLObjType != KLOT_PolyLine || DrawnPolyLinePoints() < 0)
        return false;
    FMouseTimer->stop();
    MouseLButtonDown = false;
    DblClick(FLastMousePos);
    // No press and release of a double click follow.
    AfterDblCL = false;
    MouseUpAfterPolyInsert = false;
    viewport()->releaseMouse();
    FullScreenRedraw();
    return true;
}

QRect TKGPaintForm::PageDrawingArea() const
{
    if (!FGraphic)
        return {};
    const TWO_System world = CreateScreenWorld();
    const QRect page = QRect(QPoint(world.ConWX(0), world.ConWY(0)),
                             QPoint(world.ConWX(FGraphic->GetPageSizeX()), world.ConWY(FGraphic->GetPageSizeY())))
                           .normalized();
    return page.intersected(viewport()->rect());
}

bool TKGPaintForm::MouseSettled() const
{
    return !FMouseTimer->isActive() || MouseTimerMSLeft > 0;
}

QPoint TKGPaintForm::SettledPos(const QPoint& Pos) const
{
    return (MouseSettled() ? Pos : MousePosDown) + FAutoScrollOffset;
}

void TKGPaintForm::MouseTimerTick()
{
    using namespace Grform_Mouse_impl;
    ++MouseTimerMSLeft;
    if (MouseTimerMSLeft < kLongPressTicks)
        return;
    FMouseTimer->stop();
    // Held without moving by one pixel: a double click.
    if (FLastMousePos != MouseTimerMousePos)
        return;
    MouseLButtonDown = false;
    DblClick(MouseTimerMousePos);
    AfterDblCL = false;
}

void TKGPaintForm::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers, const QPoint& Pos)
{
    using namespace Grform_Mouse_impl;
    ClearHighlightElement();
    if (AfterDblCL) {
        AfterDblCL = false;
        return;
    }
    MousePosDown = Pos;
    FLastMousePos = Pos;
    FAutoScrollOffset = QPoint();
    if (!FGraphic)
        return;
    if (Button == Qt::MiddleButton) {
        if (KLObjType == KLOT_PAN) {
            FPanning = false;
            FMiddlePanning = false;
            TKGraphicDocumentState& state = GraphicDocumentState();
            state.SetPanInProgress(false);
            // The map pictures that waited during the pan are drawn now.
            if (const TKRect deferred = state.PanDeferredRect();
                deferred.Right > deferred.Left && deferred.Bottom > deferred.Top) {
                FGraphic->K4_UpdRectNew = deferred;
                GraphicUpdRectNewRedraw();
            }
            Post(kCodePan, 0);
        } else {
            PanStartPosition = QPoint(HorzPosition(), VertPosition());
            FMiddlePanning = true;
            Post(kCodePan, 1);
        }
        GraphicDocumentState().ClearPanDeferredRect();
        return;
    }
    if (Button == Qt::RightButton) {
        RightButtonDown(Pos);
        return;
    }
    if (Button != Qt::LeftButton)
        return;
    // Outside the page's drawing area a press adds no point to the polyline being drawn.
    if (KLObjType == KLOT_PolyLine && FGraphic->K4_PolyStarted && !PageDrawingArea().contains(Pos))
        return;
    MouseLButtonDown = true;
    const TWO_System world = CreateScreenWorld();
    switch (KLObjType) {
    case KLOT_PAN:
        PanStartPosition = QPoint(HorzPosition(), VertPosition());
        FPanning = true;
        // Map pictures wait with their drawing until the pan ends.
        GraphicDocumentState().ClearPanDeferredRect();
        GraphicDocumentState().SetPanInProgress(true);
        return;
    case KLOT_ZoomOut:
        if (ZoomFactor > 1.0) {
            const QPoint page = PageOf(world, Pos);
            ZoomToXY(page.x(), page.y(), std::max(1.0, ZoomFactor / 2.0));
        }
        return;
    default:
        break;
    }
    MouseTimerMSLeft = 0;
    MouseTimerMousePos = Pos;
    FMouseTimer->setInterval(LongPressInterval());
    FMouseTimer->start();
    const TMouseKeys keys = KeysOf(Modifiers);
    {
        std::unique_ptr<TKolvexDC> dc = CreateOverlayDC();
        FGraphic->K4_LButtonDown(*dc, world, keys.Alt, keys.Ctrl, keys.Shift, Pos, KLObjType);
    }
    viewport()->update();
    if ((KLObjType == KLOT_PolyEdit && (keys.Shift || keys.Ctrl)) || KLObjType == KLOT_SectionTool)
        GraphicUpdRectNewRedraw();
}

bool TKGPaintForm::RightButtonDown(const QPoint& Pos)
{
    if (KLObjType == KLOT_PolyEdit || KLObjType == KLOT_PolyLine)
        return false;
    const TWO_System world = CreateScreenWorld();
    RightInfo = TKL_RightInfo();
    bool hit = false;
    if (FGraphic->IsQuickLayout()) {
        hit = FGraphic->K4_RightInfoOK(world, Pos, RightInfo);
    } else {
        if (!Graphic_CanEdit())
            return false;
        hit = FGraphic->K4_RightInfoOK(world, Pos, RightInfo);
        if (KLObjType == KLOT_SectionTool)
            hit = true;
    }
    if (!hit)
        return false;
    Q_EMIT PopupMenuWanted(viewport()->mapToGlobal(Pos));
    ShowPopupMenu(viewport()->mapToGlobal(Pos));
    return true;
}

QPoint TKGPaintForm::AutoScroll(const QPoint& Pos)
{
    using namespace Grform_Mouse_impl;
    if (!FGraphic || FGraphic->IsSampleDescriptionLayout())
        return {};
    if (!MouseLButtonDown && !(KLObjType == KLOT_PolyLine && FGraphic->K4_PolyStarted))
        return {};
    QScrollBar* bar = nullptr;
    int direction = 0;
    const int height = viewport()->height();
    const int width = viewport()->width();
    if (Pos.y() < kEdgeZone) {
        bar = verticalScrollBar();
        direction = -1;
    } else if (Pos.x() < kEdgeZone) {
        bar = horizontalScrollBar();
        direction = -1;
    } else if (Pos.y() >= height - kEdgeZone) {
        bar = verticalScrollBar();
        direction = 1;
    } else if (Pos.x() >= width - kEdgeZone) {
        bar = horizontalScrollBar();
        direction = 1;
    } else {
        return {};
    }
    const bool can = direction > 0 ? bar->value() < bar->maximum() - kAutoScrollStep : bar->value() > kAutoScrollStep;
    if (!can)
        return {};
    const TWO_System before = CreateScreenWorld();
    {
        std::unique_ptr<TKolvexDC> dc = CreateOverlayDC();
        FGraphic->K4_EraseScrollFakse(*dc, before, SettledPos(Pos), KLObjType);
    }
    bar->setValue(bar->value() + direction * kAutoScrollStep);
    const QPoint scrolled = bar == verticalScrollBar() ? QPoint(0, direction * kAutoScrollStep)
                                                       : QPoint(direction * kAutoScrollStep, 0);
    // The pointer goes back by the scrolled distance, so that it stays over the same page point;
    // where the platform forbids that, the distance is added to the drag position instead.
    QPoint current = Pos;
    if (Grform_Mouse_impl::CursorWarpAllowed()) {
        QCursor::setPos(QCursor::pos() - scrolled);
        current -= scrolled;
    } else {
        FAutoScrollOffset -= scrolled;
    }
    FLastMousePos = current;
    viewport()->repaint();
    const TWO_System after = CreateScreenWorld();
    {
        std::unique_ptr<TKolvexDC> dc = CreateOverlayDC();
        if (KLObjType == KLOT_PolyLine && FGraphic->K4_PolyStarted)
            FGraphic->ShowPolyPoints(*dc, after, true);
        FGraphic->K4_DrawScrollFakse(*dc, after, false, SettledPos(current), KLObjType);
    }
    viewport()->update();
    return scrolled;
}

void TKGPaintForm::MouseMove(Qt::KeyboardModifiers Modifiers, const QPoint& Pos)
{
    if (InMouseMove || !FGraphic)
        return;
    InMouseMove = true;
    FLastMousePos = Pos;
    if (KLObjType == KLOT_PAN || FMiddlePanning) {
        const bool middleHeld = QGuiApplication::mouseButtons().testFlag(Qt::MiddleButton);
        if ((MouseLButtonDown && FPanning) || FMiddlePanning
            || (FGraphic->SectionToolStarted() && middleHeld)) {
            const QPoint to = PanStartPosition + MousePosDown - Pos;
            horizontalScrollBar()->setValue(to.x());
            verticalScrollBar()->setValue(to.y());
            // The scrolled page is painted before the next move arrives.
            viewport()->repaint();
        }
    } else if (AutoScroll(Pos).isNull()) {
        const TWO_System world = CreateScreenWorld();
        std::unique_ptr<TKolvexDC> dc = CreateOverlayDC();
        FGraphic->K4_LButtonMouseMove(*dc, world, Modifiers.testFlag(Qt::ShiftModifier), SettledPos(Pos), KLObjType);
        dc.reset();
        // Only a drag or a polyline waiting for its next point draws feedback; hovering does not.
        if (FGraphic->K4_MouseLButtonOK || FGraphic->K4_PolyStarted)
            viewport()->update();
    }
    InMouseMove = false;
}

void TKGPaintForm::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers, const QPoint& Pos)
{
    using namespace Grform_Mouse_impl;
    if (Button != Qt::LeftButton)
        return;
    // Decided before the timer stops.
    const QPoint pos = SettledPos(Pos);
    FMouseTimer->stop();
    MouseLButtonDown = false;
    if (MouseUpAfterPolyInsert) {
        MouseUpAfterPolyInsert = false;
        return;
    }
    if (!FGraphic)
        return;
    const TWO_System world = CreateScreenWorld();
    switch (KLObjType) {
    case KLOT_PAN: {
        FPanning = false;
        if (TKClass_GraphicPage* page = GraphicPage()) {
            const QPoint centre = PageOf(world, QPoint(viewport()->width() / 2, viewport()->height() / 2));
            page->AddView(centre.x(), centre.y(), ZoomFactor);
        }
        Post(kgpn_ZoomChanged, 0);
        TKGraphicDocumentState& state = GraphicDocumentState();
        state.SetPanInProgress(false);
        if (const TKRect deferred = state.PanDeferredRect();
            deferred.Right > deferred.Left && deferred.Bottom > deferred.Top) {
            FGraphic->K4_UpdRectNew = deferred;
            GraphicUpdRectNewRedraw();
        }
        // Repainted once: the next pan collects anew.
        state.ClearPanDeferredRect();
        if (FGraphic->SectionToolStarted())
            Post(kCodeSectionTool, 0);
        return;
    }
    case KLOT_SectionTool:
        viewport()->releaseMouse();
        if (!Modifiers.testFlag(Qt::ShiftModifier) && FGraphic->SectionTool()
            && FGraphic->SectionTool()->CheckAutoConnect2())
            Post(kCodeSectionToolEnd, 0);
        return;
    case KLOT_ZoomOut:
        Post(FGraphic->SectionToolStarted() ? kCodeSectionTool : kCodeSelection, 0);
        Post(kgpn_ZoomChanged, 0);
        return;
    default:
        break;
    }
    const TMouseKeys keys = KeysOf(Modifiers);
    QRegion region;
    {
        std::unique_ptr<TKolvexDC> dc = CreateOverlayDC();
        FGraphic->K4_LButtonUp(*dc, world, region, keys.Alt, keys.Ctrl, keys.Shift, pos, KLObjType);
    }
    viewport()->update();
    if (KLObjType == KLOT_ZoomIn) {
        const QPoint from = PageOf(world, MousePosDown);
        const QPoint to = PageOf(world, pos);
        if (std::abs(pos.x() - MousePosDown.x()) < kZoomClickPixels
            && std::abs(pos.y() - MousePosDown.y()) < kZoomClickPixels) {
            if (CanZoomIn())
                ZoomToXY(from.x(), from.y(), ZoomFactor * 2.0);
        } else {
            const double zoom = CalculateZoomFactor(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
            ZoomToXY((from.x() + to.x()) / 2, (from.y() + to.y()) / 2, zoom);
        }
        Post(FGraphic->SectionToolStarted() ? kCodeSectionTool : kCodeSelection, 0);
    } else if (KLObjType == KLOT_PolyLine && FGraphic->K4_PolyStarted) {
        if (DrawnPolyLinePoints() >= kMaxPolyPoints) {
            // The last point a polyline can take ends it as a double click does.
            DblClick(pos);
            AfterDblCL = false;
            MouseUpAfterPolyInsert = false;
        }
        // The next point comes with the next press; moves over the page draw the rubber band.
        // The mouse is not grabbed: a click on the window's menus opens them.
    } else {
        InvalidateMouseRegion(region);
    }
    if (KLObjType != KLOT_PolyLine)
        viewport()->releaseMouse();
}

void TKGPaintForm::DblClick(const QPoint& Pos)
{
    using namespace Grform_Mouse_impl;
    AfterDblCL = true;
    if (KLObjType == KLOT_PolyEdit || KLObjType == KLOT_PAN || !FGraphic)
        return;
    if (!Graphic_CanEdit()) {
        Post(kCodeNotEditable, 0);
        return;
    }
    const TWO_System world = CreateScreenWorld();
    TKRect repaint;
    if (!FGraphic->K4_LButtonDblClk(Pos, world, repaint, KLObjType))
        return;
    if (KLObjType == KLOT_Null || KLObjType == KLOT_PolyLine || KLObjType == KLOT_PenTool) {
        viewport()->releaseMouse();
        KLObjType = KLOT_Null;
        MouseUpAfterPolyInsert = true;
        if (FMsgWinHandle)
            FMsgWinHandle->SendGraphicNotification(kCodeSelection, 0);
    }
    InvRect = repaint;
    RectRedraw();
}

void TKGPaintForm::mousePressEvent(QMouseEvent* event)
{
    MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TKGPaintForm::mouseMoveEvent(QMouseEvent* event)
{
    MouseMove(event->modifiers(), event->position().toPoint());
}

void TKGPaintForm::mouseReleaseEvent(QMouseEvent* event)
{
    MouseUp(event->button(), event->modifiers(), event->position().toPoint());
}

void TKGPaintForm::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The double click comes in place of the second press: handled first, that press is then
    // skipped (AfterDblCL).
    if (event->button() == Qt::LeftButton) {
        MouseLButtonDown = false;
        DblClick(event->position().toPoint());
    }
    MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}
