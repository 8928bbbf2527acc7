#include "graphics/primitives/TKolvexDC.h"

#include "core/util/KolvexColor.h"

#include <QtCore/QLine>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPaintDevice>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace TKolvexDC_impl {
namespace {

// A box normalised and clamped: the pixels Left..Right - 1 and Top..Bottom - 1.
struct TDeviceBox {
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Right = 0;
    qint32 Bottom = 0;
    qint64 Width() const { return qint64(Right) - Left; }
    qint64 Height() const { return qint64(Bottom) - Top; }
    bool Empty() const { return Width() <= 0 || Height() <= 0; }
    // The pixels of the box (by corners: widths may exceed the int range).
    QRect Pixels() const { return QRect(QPoint(Left, Top), QPoint(Right - 1, Bottom - 1)); }
    // The rectangle whose outline QPainter draws over exactly the pixels of the box, and whose
    // interior it fills one column and row short of them.
    QRect OutlineRect() const { return QRect(QPoint(Left, Top), QPoint(Right - 2, Bottom - 2)); }
    QRectF OutlineRectF() const { return QRectF(Left, Top, double(Width() - 1), double(Height() - 1)); }
};

TDeviceBox normalisedBox(qint64 left, qint64 top, qint64 right, qint64 bottom)
{
    TDeviceBox box;
    box.Left = TKolvexDC::ClampCoordinate(std::min(left, right));
    box.Right = TKolvexDC::ClampCoordinate(std::max(left, right));
    box.Top = TKolvexDC::ClampCoordinate(std::min(top, bottom));
    box.Bottom = TKolvexDC::ClampCoordinate(std::max(top, bottom));
    return box;
}

QPainter::CompositionMode compositionOf(TKolvexMixMode mode)
{
    switch (mode) {
    case kmix_Black: return QPainter::RasterOp_ClearDestination;
    case kmix_Not: return QPainter::RasterOp_NotDestination;
    case kmix_XorPen: return QPainter::RasterOp_SourceXorDestination;
    case kmix_MaskPen: return QPainter::RasterOp_SourceAndDestination;
    case kmix_NotXorPen: return QPainter::RasterOp_NotSourceXorDestination;
    case kmix_Nop: return QPainter::CompositionMode_Destination;
    case kmix_MergePen: return QPainter::RasterOp_SourceOrDestination;
    case kmix_White: return QPainter::RasterOp_SetDestination;
    case kmix_CopyPen: break;
    }
    return QPainter::CompositionMode_SourceOver;
}

// The angle (degrees, counter-clockwise from the positive x axis on the screen) at which
// QPainterPath meets the ray from the centre of the ellipse through the point: QPainterPath
// takes angles of the ellipse's parameter, not of the ray.
double parameterAngle(const QRectF& ellipse, qint64 x, qint64 y)
{
    const QPointF centre = ellipse.center();
    const double rx = ellipse.width() / 2;
    const double ry = ellipse.height() / 2;
    const double dx = double(x) - centre.x();
    const double dy = centre.y() - double(y);
    return std::atan2(dy / ry, dx / rx) * 180.0 / std::numbers::pi;
}

enum TThinLineKind : quint8 { kThinNothing, kThinPoint, kThinLine };

// How a thin line from one pixel to another is drawn. QPainter leaves out the right or lower end
// pixel of a thin line, whichever way the line runs. The platform covers the start pixel and
// leaves out the end pixel: the line runs with square caps (both ends covered) to the point one
// pixel before the end on the major axis, which lies on the same ideal line, so the pixels
// between stay those of from-to. No length: its only pixel is the excluded end.
TThinLineKind thinLineOf(const QPoint& from, const QPoint& to, QLineF& line)
{
    const qint64 dx = qint64(to.x()) - from.x();
    const qint64 dy = qint64(to.y()) - from.y();
    const qint64 major = std::max(std::abs(dx), std::abs(dy));
    if (major == 0)
        return kThinNothing;
    if (major == 1)
        return kThinPoint;
    line = QLineF(QPointF(from), QPointF(to.x() - double(dx) / double(major), to.y() - double(dy) / double(major)));
    return kThinLine;
}

// The axis-parallel step from the end of the run a-b on to c runs along the same axis in the
// same direction.
bool sameAxisDirection(const QPoint& a, const QPoint& b, const QPoint& c)
{
    const auto sign = [](qint64 d) { return (d > 0) - (d < 0); };
    if (a.x() == b.x())
        return b.x() == c.x() && sign(qint64(b.y()) - a.y()) == sign(qint64(c.y()) - b.y());
    return a.y() == b.y() && b.y() == c.y() && sign(qint64(b.x()) - a.x()) == sign(qint64(c.x()) - b.x());
}

} // namespace
} // namespace TKolvexDC_impl

TKolvexClipRegion TKolvexClipRegion::FromBox(qint64 Left, qint64 Top, qint64 Right, qint64 Bottom)
{
    const TKolvexDC_impl::TDeviceBox box = TKolvexDC_impl::normalisedBox(Left, Top, Right, Bottom);
    TKolvexClipRegion result;
    result.Active = true;
    if (!box.Empty())
        result.Region = QRegion(box.Pixels());
    return result;
}

// ---------------------------------------------------------------------------------------------

TKolvexDC::TKolvexDC(QPaintDevice* device)
    : FOwnPainter(std::make_unique<QPainter>())
    , FPainter(FOwnPainter.get())
{
    // A device without a paint engine (a null image) is not begun: nothing is drawn.
    if (device && device->paintEngine() && FPainter->begin(device))
        Begin();
}

TKolvexDC::TKolvexDC(QPainter& painter)
    : FPainter(&painter)
{
    if (FPainter->isActive()) {
        FPainter->save();
        Begin();
    }
}

TKolvexDC::~TKolvexDC()
{
    if (!FActive)
        return;
    if (FOwnPainter) {
        if (FOwnPainter->isActive())
            FOwnPainter->end();
    } else {
        FPainter->restore();
    }
}

void TKolvexDC::Begin()
{
    FActive = true;
    FPainter->setRenderHint(QPainter::Antialiasing, false);
    FPainter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Raster operations work on images; a picture records them for its playback. Other engines
    // (PDF among them) accept the modes but do not apply them.
    const QPaintEngine* engine = FPainter->paintEngine();
    FRasterOps = engine && (engine->type() == QPaintEngine::Raster || engine->type() == QPaintEngine::Picture);
    FState.Pen = QPen(Qt::black, 0);
    FState.Brush = QBrush(Qt::white);
    FState.Font = FPainter->font();
    FPainter->setBrush(FState.Brush);
    ApplyPen();
    ApplyBackground();
    ApplyMixMode();
    ApplyClip();
}

bool TKolvexDC::ThinPen() const
{
    return FState.Pen.style() != Qt::NoPen && FState.Pen.widthF() <= 1.0;
}

void TKolvexDC::ApplyPen()
{
    QPen pen = FState.Pen;
    if (ThinPen()) {
        // Square caps cover both ends of a line exactly; ThinLine leaves the end pixel out.
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
    }
    FPainter->setPen(pen);
    ApplyBackgroundMode(FState.Brush);
}

void TKolvexDC::ApplyBackground()
{
    FPainter->setBackground(QBrush(KolvexCxColor(FState.BkColor)));
    ApplyBackgroundMode(FState.Brush);
}

void TKolvexDC::ApplyBackgroundMode(const QBrush& brush)
{
    // The background shows only in the gaps of styled pens and pattern brushes. QPainter's
    // opaque mode is set for those alone: it draws other figures through another, less exact
    // path (an ellipse loses its symmetry). Text output reads BkMode itself.
    const Qt::PenStyle penStyle = FState.Pen.style();
    const Qt::BrushStyle brushStyle = brush.style();
    const bool gaps = (penStyle != Qt::SolidLine && penStyle != Qt::NoPen)
                   || (brushStyle >= Qt::Dense1Pattern && brushStyle <= Qt::DiagCrossPattern);
    FPainter->setBackgroundMode(FState.BkMode == kbkm_Opaque && gaps ? Qt::OpaqueMode : Qt::TransparentMode);
}

void TKolvexDC::ApplyMixMode()
{
    FPainter->setCompositionMode(FRasterOps ? TKolvexDC_impl::compositionOf(FState.MixMode)
                                            : QPainter::CompositionMode_SourceOver);
}

void TKolvexDC::ApplyClip()
{
    if (FState.ClipRegion.Active)
        FPainter->setClipRegion(FState.ClipRegion.Region);
    else
        FPainter->setClipping(false);
}

// ---- Selection ----

QPen TKolvexDC::SelectPen(const QPen& pen)
{
    QPen previous = FState.Pen;
    FState.Pen = pen;
    if (FActive)
        ApplyPen();
    return previous;
}

QBrush TKolvexDC::SelectBrush(const QBrush& brush)
{
    QBrush previous = FState.Brush;
    FState.Brush = brush;
    if (FActive) {
        FPainter->setBrush(brush);
        ApplyBackgroundMode(brush);
    }
    return previous;
}

QFont TKolvexDC::SelectFont(const QFont& font, qint32 escapement)
{
    QFont previous = FState.Font;
    FState.Font = font;
    FState.FontEscapement = escapement;
    if (FActive)
        FPainter->setFont(font);
    return previous;
}

quint32 TKolvexDC::SetTextColor(quint32 color)
{
    return std::exchange(FState.TextColor, color);
}

quint32 TKolvexDC::SetBkColor(quint32 color)
{
    const quint32 previous = std::exchange(FState.BkColor, color);
    if (FActive)
        ApplyBackground();
    return previous;
}

TKolvexBkMode TKolvexDC::SetBkMode(TKolvexBkMode mode)
{
    const TKolvexBkMode previous = std::exchange(FState.BkMode, mode);
    if (FActive)
        ApplyBackground();
    return previous;
}

quint32 TKolvexDC::SetTextAlign(quint32 align)
{
    return std::exchange(FState.TextAlign, align);
}

TKolvexMixMode TKolvexDC::SetMixMode(TKolvexMixMode mode)
{
    const TKolvexMixMode previous = std::exchange(FState.MixMode, mode);
    if (FActive)
        ApplyMixMode();
    return previous;
}

TKolvexClipRegion TKolvexDC::SelectClipRegion(const TKolvexClipRegion& region)
{
    TKolvexClipRegion previous = std::exchange(FState.ClipRegion, region);
    if (FActive)
        ApplyClip();
    return previous;
}

void TKolvexDC::RestoreState(const TKolvexDCState& state)
{
    FState = state;
    if (!FActive)
        return;
    FPainter->setBrush(FState.Brush);
    ApplyPen();
    FPainter->setFont(FState.Font);
    ApplyBackground();
    ApplyMixMode();
    ApplyClip();
}

// ---- Figures ----

QPoint TKolvexDC::MoveTo(qint64 X, qint64 Y)
{
    return std::exchange(FPosition, QPoint(ClampCoordinate(X), ClampCoordinate(Y)));
}

void TKolvexDC::LineTo(qint64 X, qint64 Y)
{
    const QPoint target(ClampCoordinate(X), ClampCoordinate(Y));
    const QPoint start = std::exchange(FPosition, target);
    if (!FActive || FState.Pen.style() == Qt::NoPen)
        return;
    if (ThinPen())
        ThinLine(start, target);
    else
        FPainter->drawLine(start, target);
}

void TKolvexDC::ThinLine(const QPoint& from, const QPoint& to)
{
    QLineF line;
    switch (TKolvexDC_impl::thinLineOf(from, to, line)) {
    case TKolvexDC_impl::kThinNothing:
        break;
    case TKolvexDC_impl::kThinPoint:
        FPainter->drawPoint(from);
        break;
    case TKolvexDC_impl::kThinLine:
        FPainter->drawLine(line);
        break;
    }
}

bool TKolvexDC::ThinLinesBatched() const
{
    // The raster engine draws a thin solid pen without a scaling transform line by line, the
    // same whether the lines come one per call or many. Elsewhere several lines of one call may
    // be stroked as one path (wide or textured pens, scaled output, other engines), and a dash
    // pattern runs on from one line into the next instead of starting anew.
    const QPaintEngine* engine = FPainter->paintEngine();
    const QPen& pen = FPainter->pen();
    return engine && engine->type() == QPaintEngine::Raster && pen.style() == Qt::SolidLine
        && pen.brush().style() == Qt::SolidPattern && FPainter->combinedTransform().type() <= QTransform::TxTranslate;
}

void TKolvexDC::ThinLines(const QPoint* corners, int count, bool closed)
{
    const int segments = closed ? count : count - 1;
    if (!ThinLinesBatched()) {
        for (int i = 0; i < segments; ++i)
            ThinLine(corners[i], corners[(i + 1) % count]);
        return;
    }
    // Runs of lines and of points drawn in one call each, in their order.
    std::vector<QLineF> lines;
    std::vector<QPoint> points;
    const auto flushLines = [&] {
        if (!lines.empty())
            FPainter->drawLines(lines.data(), int(lines.size()));
        lines.clear();
    };
    const auto flushPoints = [&] {
        if (!points.empty())
            FPainter->drawPoints(points.data(), int(points.size()));
        points.clear();
    };
    const auto add = [&](const QPoint& from, const QPoint& to) {
        QLineF line;
        switch (TKolvexDC_impl::thinLineOf(from, to, line)) {
        case TKolvexDC_impl::kThinNothing:
            break;
        case TKolvexDC_impl::kThinPoint:
            flushLines();
            points.push_back(from);
            break;
        case TKolvexDC_impl::kThinLine:
            flushPoints();
            lines.push_back(line);
            break;
        }
    };
    // Consecutive steps along one axis in one direction cover, each without its end pixel, the
    // pixels of the one line from the first start to the last end: drawn as that line. Not with
    // antialiasing or a fractional offset, which blend pixels at the joints.
    const QTransform transform = FPainter->combinedTransform();
    const bool joinRuns = !FPainter->testRenderHint(QPainter::Antialiasing)
        && transform.dx() == std::round(transform.dx()) && transform.dy() == std::round(transform.dy());
    bool inRun = false;
    QPoint runFrom;
    QPoint runTo;
    const auto endRun = [&] {
        if (inRun)
            add(runFrom, runTo);
        inRun = false;
    };
    lines.reserve(size_t(segments));
    for (int i = 0; i < segments; ++i) {
        const QPoint& from = corners[i];
        const QPoint& to = corners[(i + 1) % count];
        if (from == to)
            continue;
        if (!joinRuns || (from.x() != to.x() && from.y() != to.y())) {
            endRun();
            add(from, to);
            continue;
        }
        if (inRun && runTo == from && TKolvexDC_impl::sameAxisDirection(runFrom, runTo, to)) {
            runTo = to;
            continue;
        }
        endRun();
        inRun = true;
        runFrom = from;
        runTo = to;
    }
    endRun();
    flushLines();
    flushPoints();
}

void TKolvexDC::Rectangle(qint64 Left, qint64 Top, qint64 Right, qint64 Bottom)
{
    const TKolvexDC_impl::TDeviceBox box = TKolvexDC_impl::normalisedBox(Left, Top, Right, Bottom);
    if (!FActive || box.Empty())
        return;
    if (box.Width() >= 2 && box.Height() >= 2) {
        FPainter->drawRect(box.OutlineRect());
    } else if (ThinPen()) {
        // One pixel wide or high: QPainter draws no outline of an empty rectangle.
        if (box.Width() == 1)
            ThinLine(QPoint(box.Left, box.Top), QPoint(box.Left, box.Bottom));
        else
            ThinLine(QPoint(box.Left, box.Top), QPoint(box.Right, box.Top));
    }
}

void TKolvexDC::Ellipse(qint64 Left, qint64 Top, qint64 Right, qint64 Bottom)
{
    const TKolvexDC_impl::TDeviceBox box = TKolvexDC_impl::normalisedBox(Left, Top, Right, Bottom);
    if (!FActive || box.Empty())
        return;
    if (box.Width() >= 2 && box.Height() >= 2)
        FPainter->drawEllipse(box.OutlineRect());
    else
        Rectangle(Left, Top, Right, Bottom);   // a one-pixel ellipse is its box
}

void TKolvexDC::RoundRect(qint64 Left, qint64 Top, qint64 Right, qint64 Bottom, qint64 Width, qint64 Height)
{
    const TKolvexDC_impl::TDeviceBox box = TKolvexDC_impl::normalisedBox(Left, Top, Right, Bottom);
    const double w = double(std::min<qint64>(std::abs(Width), box.Width()));
    const double h = double(std::min<qint64>(std::abs(Height), box.Height()));
    if (!FActive || box.Empty())
        return;
    if (box.Width() < 2 || box.Height() < 2 || w < 1 || h < 1) {
        Rectangle(Left, Top, Right, Bottom);
        return;
    }
    FPainter->drawRoundedRect(box.OutlineRectF(), w / 2, h / 2, Qt::AbsoluteSize);
}

void TKolvexDC::ArcFigure(ArcKind kind, qint64 Left, qint64 Top, qint64 Right, qint64 Bottom, qint64 XStart,
                          qint64 YStart, qint64 XEnd, qint64 YEnd)
{
    const TKolvexDC_impl::TDeviceBox box = TKolvexDC_impl::normalisedBox(Left, Top, Right, Bottom);
    if (!FActive || box.Width() < 2 || box.Height() < 2)
        return;
    const QRectF ellipse = box.OutlineRectF();
    const double start = TKolvexDC_impl::parameterAngle(ellipse, ClampCoordinate(XStart), ClampCoordinate(YStart));
    const double end = TKolvexDC_impl::parameterAngle(ellipse, ClampCoordinate(XEnd), ClampCoordinate(YEnd));
    double span = end - start;
    while (span <= 0)
        span += 360;   // counter-clockwise; equal rays give the whole ellipse
    QPainterPath path;
    if (kind == ArcKind::Pie)
        path.moveTo(ellipse.center());
    else
        path.arcMoveTo(ellipse, start);
    path.arcTo(ellipse, start, span);
    if (kind == ArcKind::Arc) {
        if (FState.Pen.style() != Qt::NoPen)
            FPainter->strokePath(path, FPainter->pen());
        return;
    }
    path.closeSubpath();
    FPainter->drawPath(path);
}

void TKolvexDC::Arc(qint64 Left, qint64 Top, qint64 Right, qint64 Bottom, qint64 XStart, qint64 YStart, qint64 XEnd,
                    qint64 YEnd)
{
    ArcFigure(ArcKind::Arc, Left, Top, Right, Bottom, XStart, YStart, XEnd, YEnd);
}

void TKolvexDC::Pie(qint64 Left, qint64 Top, qint64 Right, qint64 Bottom, qint64 XStart, qint64 YStart, qint64 XEnd,
                    qint64 YEnd)
{
    ArcFigure(ArcKind::Pie, Left, Top, Right, Bottom, XStart, YStart, XEnd, YEnd);
}

void TKolvexDC::Chord(qint64 Left, qint64 Top, qint64 Right, qint64 Bottom, qint64 XStart, qint64 YStart,
                      qint64 XEnd, qint64 YEnd)
{
    ArcFigure(ArcKind::Chord, Left, Top, Right, Bottom, XStart, YStart, XEnd, YEnd);
}

namespace TKolvexDC_impl {
namespace {

// The points, clamped where one lies beyond the limit (a copy only then).
const QPoint* clampedPoints(const QPoint* points, int count, std::vector<QPoint>& copy)
{
    const auto outside = [](const QPoint& p) {
        return p.x() < -TKolvexDC::kCoordinateLimit || p.x() > TKolvexDC::kCoordinateLimit
            || p.y() < -TKolvexDC::kCoordinateLimit || p.y() > TKolvexDC::kCoordinateLimit;
    };
    if (std::none_of(points, points + count, outside))
        return points;
    copy.assign(points, points + count);
    for (QPoint& p : copy)
        p = QPoint(TKolvexDC::ClampCoordinate(p.x()), TKolvexDC::ClampCoordinate(p.y()));
    return copy.data();
}

} // namespace
} // namespace TKolvexDC_impl

void TKolvexDC::Polygon(const QPoint* points, int count)
{
    if (!FActive || !points || count < 2)
        return;
    std::vector<QPoint> copy;
    const QPoint* corners = TKolvexDC_impl::clampedPoints(points, count, copy);
    if (!ThinPen()) {
        FPainter->drawPolygon(corners, count, Qt::OddEvenFill);
        return;
    }
    // The interior, then each edge as a line of its own, so that every corner pixel is covered.
    FPainter->setPen(Qt::NoPen);
    FPainter->drawPolygon(corners, count, Qt::OddEvenFill);
    ApplyPen();
    ThinLines(corners, count, true);
}

void TKolvexDC::Polyline(const QPoint* points, int count)
{
    if (!FActive || !points || count < 2 || FState.Pen.style() == Qt::NoPen)
        return;
    std::vector<QPoint> copy;
    const QPoint* corners = TKolvexDC_impl::clampedPoints(points, count, copy);
    if (!ThinPen()) {
        FPainter->drawPolyline(corners, count);
        return;
    }
    ThinLines(corners, count, false);
}

void TKolvexDC::SetPixel(qint64 X, qint64 Y, quint32 color)
{
    if (!FActive)
        return;
    const QPainter::CompositionMode mode = FPainter->compositionMode();
    FPainter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    FPainter->fillRect(QRect(ClampCoordinate(X), ClampCoordinate(Y), 1, 1), KolvexCxColor(color));
    FPainter->setCompositionMode(mode);
}

void TKolvexDC::FillRect(qint64 Left, qint64 Top, qint64 Right, qint64 Bottom, const QBrush& brush)
{
    const TKolvexDC_impl::TDeviceBox box = TKolvexDC_impl::normalisedBox(Left, Top, Right, Bottom);
    if (!FActive || box.Empty())
        return;
    FPainter->setPen(Qt::NoPen);
    FPainter->setBrush(brush);
    ApplyBackgroundMode(brush);
    FPainter->drawRect(box.Pixels());
    FPainter->setBrush(FState.Brush);
    ApplyPen();
}

void KolvexDrawTinted(TKolvexDC& DC, const std::function<void()>& Draw)
{
    if (DC.SupportsMixModes()) {
        struct TRestore {
            TKolvexDC& dc;
            TKolvexMixMode mode;
            ~TRestore() { dc.SetMixMode(mode); }
        } restore{DC, DC.SetMixMode(kmix_NotXorPen)};
        Draw();
        return;
    }
    // The PDF engine ignores blend modes: what not-xor leaves unchanged is not painted, any other
    // colour is painted as it is.
    const QBrush& brush = DC.Brush();
    if (brush.style() == Qt::NoBrush || (brush.style() == Qt::SolidPattern && brush.color() == QColor(Qt::white)))
        return;
    Draw();
}

// ---- Text ----

QPaintDevice* KolvexReferenceDevice()
{
    thread_local QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        constexpr int kDotsPerMetre = 3780;   // 96 dots per inch
        image.setDotsPerMeterX(kDotsPerMetre);
        image.setDotsPerMeterY(kDotsPerMetre);
        return image;
    }();
    return &device;
}

namespace TKolvexDC_impl {
namespace {

QImage referenceImage()
{
    QImage image(1, 1, QImage::Format_RGB32);
    const int dotsPerMetre = qRound(KolvexReferenceDevice()->logicalDpiX() / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

} // namespace
} // namespace TKolvexDC_impl

TKolvexReferenceDC::TKolvexReferenceDC()
    : FImage(TKolvexDC_impl::referenceImage())
    , FDC(&FImage)
{
}

QPointF KolvexTextBaselineOrigin(const QPointF& Point, quint32 Align, double Width, double Ascent, double Descent,
                                 qint32 Escapement)
{
    // Along the baseline (dx) and toward the top of the glyphs (dy), in the text's own frame.
    double along = 0;
    switch (Align & ktal_Center) {
    case ktal_Center: along = -Width / 2; break;
    case ktal_Right: along = -Width; break;
    default: break;
    }
    double up = 0;
    switch (Align & ktal_Baseline) {
    case ktal_Baseline: break;
    case ktal_Bottom: up = Descent; break;
    default: up = -Ascent; break;   // the top of the cell
    }
    const double angle = double(Escapement) / 10.0 * std::numbers::pi / 180.0;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // The baseline runs (cos, -sin) on a page with y growing downward; the glyphs' top lies
    // (-sin, -cos) from it.
    return QPointF(Point.x() + along * c - up * s, Point.y() - along * s - up * c);
}

TKolvexDC::TTextMetrics TKolvexDC::GetTextMetrics() const
{
    const QFontMetrics metrics(FState.Font, KolvexReferenceDevice());
    TTextMetrics result;
    result.Ascent = metrics.ascent();
    result.Descent = metrics.descent();
    result.Height = result.Ascent + result.Descent;
    result.ExternalLeading = std::max(0, metrics.leading());
    return result;
}

QSize TKolvexDC::GetTextExtent(const QString& text) const
{
    if (text.isEmpty())
        return QSize(0, 0);
    const QFontMetrics metrics(FState.Font, KolvexReferenceDevice());
    return QSize(metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent());
}

void TKolvexDC::TextOut(qint64 X, qint64 Y, const QString& text)
{
    if (!FActive || text.isEmpty())
        return;
    const TTextMetrics metrics = GetTextMetrics();
    const double width = GetTextExtent(text).width();
    const QPointF origin = KolvexTextBaselineOrigin(QPointF(ClampCoordinate(X), ClampCoordinate(Y)), FState.TextAlign,
                                                    width, metrics.Ascent, metrics.Descent, FState.FontEscapement);
    FPainter->save();
    FPainter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    FPainter->translate(origin);
    if (FState.FontEscapement % 3600 != 0)
        FPainter->rotate(-double(FState.FontEscapement) / 10.0);
    if (FState.BkMode == kbkm_Opaque)
        FPainter->fillRect(QRectF(0, -metrics.Ascent, width, metrics.Height), KolvexCxColor(FState.BkColor));
    FPainter->setPen(QPen(KolvexCxColor(FState.TextColor)));
    FPainter->setFont(FState.Font);
    FPainter->drawText(QPointF(0, 0), text);
    FPainter->restore();
}
