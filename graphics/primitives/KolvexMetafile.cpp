/*
 * Turns what a painter draws into a list of figures in device pixels and passes that list to the
 * byte writer for the device's kind. The painter reaches the engine through paintEngine();
 * updateState() keeps the current pen, brush, transform and background, and the draw calls map
 * their points with that transform and append records to the recording owned by the device.
 * Outline and fill attributes come from Figure(), while texts and pictures fill their own records.
 * Starting a painter empties the recording, so the bytes must be fetched after one painter has
 * ended and before the next begins.
 */
#include "graphics/primitives/KolvexMetafile.h"

#include "core/messages/EKolvexError.h"

#include <QtCore/QSaveFile>
#include <QtCore/QtMath>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPixmap>
#include <QtGui/QTextItem>
#include <QtGui/QTransform>

#include <cmath>

namespace KolvexMetafile_impl {
namespace {
constexpr quint16 kMsgFileNotCreated = 1709;   // "The file %s could not be created."

// QRgb keeps red in the high colour byte, so the channels are reordered; alpha is dropped. Red
// 255, green 128, blue 0 gives 0x0080FF.
quint32 SystemColor(const QColor& color)
{
    const QRgb rgb = color.rgb();
    return quint32(qRed(rgb)) | (quint32(qGreen(rgb)) << 8) | (quint32(qBlue(rgb)) << 16);
}

quint8 PenStyleOf(Qt::PenStyle style)
{
    switch (style) {
    case Qt::NoPen:
        return 5;
    case Qt::DashLine:
        return 1;
    case Qt::DotLine:
        return 2;
    case Qt::DashDotLine:
        return 3;
    case Qt::DashDotDotLine:
        return 4;
    // Custom dash patterns also end here and are recorded as solid.
    default:
        return 0;
    }
}

// The platform's hatch style of a pattern, -1 for a solid brush.
qint8 HatchOf(Qt::BrushStyle style)
{
    switch (style) {
    case Qt::HorPattern:
        return 0;
    case Qt::VerPattern:
        return 1;
    case Qt::FDiagPattern:
        return 2;
    case Qt::BDiagPattern:
        return 3;
    case Qt::CrossPattern:
        return 4;
    case Qt::DiagCrossPattern:
        return 5;
    default:
        return -1;
    }
}

// A gradient is stood for by the colour of its first stop, since the brush's own colour says
// nothing about the gradient.
QColor BrushColor(const QBrush& brush)
{
    if (const QGradient* gradient = brush.gradient(); gradient && !gradient->stops().isEmpty())
        return gradient->stops().first().second;
    return brush.color();
}

// Infinite or NaN coordinates become 0. The clamp comes before the rounding so that the result
// fits an int: 5e12 is kept as 1000000000. Halves round away from zero, 2.5 to 3 and -2.5 to -3.
QPoint Rounded(const QPointF& p)
{
    auto clamp = [](double v) {
        if (!std::isfinite(v))
            return 0;
        return int(std::lround(std::clamp(v, -1.0e9, 1.0e9)));
    };
    return QPoint(clamp(p.x()), clamp(p.y()));
}
} // namespace
} // namespace KolvexMetafile_impl

// ---------------------------------------------------------------------------------------------
class TKolvexMetafileEngine : public QPaintEngine {
public:
    // With all features claimed, the painter passes figures on untransformed and does not emulate
    // gradients or patterns, so each draw method has to apply FTransform itself.
    explicit TKolvexMetafileEngine(TKolvexMetafileDevice& device)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , FDevice(device)
    {
    }

    bool begin(QPaintDevice*) override
    {
        FDevice.Recording().Records.clear();
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override
    {
        // Only the parts flagged as changed are copied; the others keep their values from earlier
        // calls.
        const QPaintEngine::DirtyFlags flags = state.state();
        if (flags & DirtyPen)
            FPen = state.pen();
        if (flags & DirtyBrush)
            FBrush = state.brush();
        if (flags & DirtyFont)
            FFont = state.font();
        if (flags & DirtyTransform)
            FTransform = state.transform();
        if (flags & DirtyBackgroundMode)
            FOpaque = state.backgroundMode() == Qt::OpaqueMode;
        if (flags & DirtyBackground)
            FBackground = state.backgroundBrush().color();
    }

    void drawPath(const QPainterPath& path) override
    {
        // The transform is applied while curves are flattened, so these points are already device
        // pixels and must not be mapped again.
        const QList<QPolygonF> rings = path.toSubpathPolygons(FTransform);
        if (rings.isEmpty())
            return;
        if (FBrush.style() != Qt::NoBrush) {
            // All rings go into one record, because the fill rule has to see them together for
            // holes to stay open. A rectangle with a rectangular hole, 5 points each, gives 10
            // points and the counts 5 and 5.
            TKolvexMetafileRecord record = Figure(TKolvexMetafileRecord::kmrPolygon);
            record.Winding = path.fillRule() == Qt::WindingFill;
            for (const QPolygonF& ring : rings) {
                for (const QPointF& p : ring)
                    record.Points.append(KolvexMetafile_impl::Rounded(p));
                record.Counts.append(int(ring.size()));
            }
            Add(std::move(record));
            // The polygon record carries the pen as well, so adding polylines here would draw the
            // outline twice.
            return;
        }
        if (FPen.style() == Qt::NoPen)
            return;
        for (const QPolygonF& ring : rings) {
            TKolvexMetafileRecord record = Figure(TKolvexMetafileRecord::kmrPolyline);
            for (const QPointF& p : ring)
                record.Points.append(KolvexMetafile_impl::Rounded(p));
            Add(std::move(record));
        }
    }

    void drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode) override
    {
        if (pointCount <= 0)
            return;
        // Without a brush, a closed shape is reduced to its outline; an open polyline ignores the
        // brush even when one is set.
        const bool polyline = mode == PolylineMode || FBrush.style() == Qt::NoBrush;
        if (polyline && FPen.style() == Qt::NoPen)
            return;
        TKolvexMetafileRecord record =
            Figure(polyline ? TKolvexMetafileRecord::kmrPolyline : TKolvexMetafileRecord::kmrPolygon);
        for (int i = 0; i < pointCount; ++i)
            record.Points.append(KolvexMetafile_impl::Rounded(FTransform.map(points[i])));
        if (mode == PolylineMode && polyline) {
            // a polyline stays open
        } else if (polyline) {
            // The outline of a closed shape needs its first point again at the end: a triangle is
            // stored with 4 points.
            record.Points.append(record.Points.first());
        } else {
            record.Counts.append(pointCount);
            record.Winding = mode == WindingMode;
        }
        Add(std::move(record));
    }
    void drawPolygon(const QPoint* points, int pointCount, PolygonDrawMode mode) override
    {
        QList<QPointF> converted;
        converted.reserve(pointCount);
        for (int i = 0; i < pointCount; ++i)
            converted.append(QPointF(points[i]));
        drawPolygon(converted.constData(), pointCount, mode);
    }

    // Lines and points take the pen only, whatever brush is selected.
    void drawLines(const QLineF* lines, int lineCount) override
    {
        if (FPen.style() == Qt::NoPen)
            return;
        for (int i = 0; i < lineCount; ++i) {
            TKolvexMetafileRecord record = Figure(TKolvexMetafileRecord::kmrPolyline);
            record.Points = {KolvexMetafile_impl::Rounded(FTransform.map(lines[i].p1())),
                             KolvexMetafile_impl::Rounded(FTransform.map(lines[i].p2()))};
            Add(std::move(record));
        }
    }
    void drawLines(const QLine* lines, int lineCount) override
    {
        for (int i = 0; i < lineCount; ++i) {
            const QLineF line(lines[i]);
            drawLines(&line, 1);
        }
    }
    void drawPoints(const QPointF* points, int pointCount) override
    {
        for (int i = 0; i < pointCount; ++i) {
            // A point is recorded as a horizontal line one unit long, because a line without
            // length has no extent to draw.
            const QLineF line(points[i], points[i] + QPointF(1, 0));
            drawLines(&line, 1);
        }
    }
    void drawPoints(const QPoint* points, int pointCount) override
    {
        for (int i = 0; i < pointCount; ++i) {
            const QPointF point(points[i]);
            drawPoints(&point, 1);
        }
    }

    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override
    {
        drawImage(r, pm.toImage(), sr, Qt::AutoColor);
    }
    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr, Qt::ImageConversionFlags) override
    {
        if (image.isNull())
            return;
        TKolvexMetafileRecord record;
        record.Kind = TKolvexMetafileRecord::kmrImage;
        // The picture goes into the upright box around the mapped rectangle, widened to whole
        // pixels: without a transform, 0.4 to 10.4 becomes 0 to 11. Under a rotation the box
        // grows, but the picture itself is not turned.
        record.Rect = FTransform.mapRect(r).toAlignedRect();
        record.Picture = image.copy(sr.toAlignedRect()).convertToFormat(QImage::Format_RGB32);
        Add(std::move(record));
    }
    void drawTiledPixmap(const QRectF& r, const QPixmap& pixmap, const QPointF& s) override
    {
        // The tiles are laid out in the rectangle's own units, before the transform; a side that
        // rounds to 0 records nothing.
        const QSize size = r.size().toSize();
        if (size.isEmpty() || pixmap.isNull())
            return;
        QImage tiled(size, QImage::Format_RGB32);
        // A new QImage has undefined content, so the white fill also decides what shows through
        // transparent tiles.
        tiled.fill(Qt::white);
        {
            // The inner block ends this painter before the image is read below.
            QPainter painter(&tiled);
            painter.drawTiledPixmap(QRectF(QPointF(0, 0), r.size()), pixmap, s);
        }
        drawImage(r, tiled, QRectF(tiled.rect()), Qt::AutoColor);
    }

    void drawTextItem(const QPointF& p, const QTextItem& textItem) override
    {
        const QString text = textItem.text();
        if (text.isEmpty())
            return;
        TKolvexMetafileRecord record;
        record.Kind = TKolvexMetafileRecord::kmrText;
        record.Points.append(KolvexMetafile_impl::Rounded(FTransform.map(p)));
        record.Text = text;
        // The item's font is used instead of FFont, as it is the one this piece of text was laid
        // out with.
        const QFont font = textItem.font();
        record.FontFamily = font.family();
        // The square root of the determinant is the mean scale of both axes: factors 2 and 8 give
        // 4. A degenerate transform gives 0, which counts as 1 below.
        const double scale = std::sqrt(std::abs(FTransform.determinant()));
        // A font set in points has no positive pixel size and is converted by the device's
        // resolution: 12 points at 96 dpi are 16 pixels, and 32 under a scale of 2.
        const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * FDevice.logicalDpiY() / 72.0;
        record.FontHeight = std::max(1, int(std::lround(pixels * (scale > 0 ? scale : 1.0))));
        record.FontWeight = std::clamp(int(font.weight()), 100, 900);
        record.Italic = font.italic();
        record.Underline = font.underline();
        record.StrikeOut = font.strikeOut();
        // Device y grows downwards, hence the minus sign that makes counter-clockwise angles
        // positive. A painter rotated by -90 degrees has m11 = 0 and m12 = -1, which gives 900
        // tenths.
        const double angle = std::atan2(-FTransform.m12(), FTransform.m11()) * 1800.0 / M_PI;
        record.Escapement = int(std::lround(angle));
        // Qt draws text with the pen's colour, not the brush's.
        record.TextColor = KolvexMetafile_impl::SystemColor(FPen.color());
        record.Opaque = false;
        Add(std::move(record));
    }

private:
    // Starts a record with the current pen, brush and background; the caller adds the points. It
    // must run after updateState() has delivered the state for the figure, since it reads the
    // cached members.
    TKolvexMetafileRecord Figure(TKolvexMetafileRecord::TKind kind) const
    {
        using namespace KolvexMetafile_impl;
        TKolvexMetafileRecord record;
        record.Kind = kind;
        record.PenStyle = PenStyleOf(FPen.style());
        const double scale = std::sqrt(std::abs(FTransform.determinant()));
        // The width follows the mean scale and never drops below one pixel: 3 at a scale of 1.5
        // gives 5, and Qt's cosmetic width 0 gives 1.
        record.PenWidth = std::max(1, int(std::lround(FPen.widthF() * (scale > 0 ? scale : 1.0))));
        record.PenColor = SystemColor(FPen.color());
        // Polylines leave HasBrush false, so a brush still selected in the painter does not reach
        // them.
        if (kind == TKolvexMetafileRecord::kmrPolygon && FBrush.style() != Qt::NoBrush) {
            record.HasBrush = true;
            record.BrushHatch = HatchOf(FBrush.style());
            record.BrushColor = SystemColor(BrushColor(FBrush));
        }
        record.Opaque = FOpaque;
        record.BkColor = SystemColor(FBackground);
        return record;
    }
    void Add(TKolvexMetafileRecord&& record) { FDevice.Recording().Records.append(std::move(record)); }

    // The device owns this engine and is referred to from here, so the device must not be copied
    // or moved.
    TKolvexMetafileDevice& FDevice;
    QPen FPen;
    QBrush FBrush;
    QFont FFont;
    QTransform FTransform;
    bool FOpaque = false;
    QColor FBackground = Qt::white;
};

// ---------------------------------------------------------------------------------------------
TKolvexMetafileDevice::TKolvexMetafileDevice(TKolvexMetafileKind Kind, const QSize& Size, qint32 Dpi)
    : FKind(Kind)
{
    // Both limits keep later arithmetic defined: a size of 0 by 50 becomes 1 by 50, and metric()
    // divides by Dpi.
    FRecording.Size = Size.expandedTo(QSize(1, 1));
    FRecording.Dpi = std::max(1, Dpi);
    FEngine = std::make_unique<TKolvexMetafileEngine>(*this);
}

// Defined here because the unique_ptr needs the complete engine type to delete it; the header only
// declares that type.
TKolvexMetafileDevice::~TKolvexMetafileDevice() = default;

QPaintEngine* TKolvexMetafileDevice::paintEngine() const
{
    return FEngine.get();
}

int TKolvexMetafileDevice::metric(PaintDeviceMetric Metric) const
{
    switch (Metric) {
    case PdmWidth:
        return FRecording.Size.width();
    case PdmHeight:
        return FRecording.Size.height();
    case PdmWidthMM:
        // Pixels to millimetres at 25.4 mm per inch: 960 pixels at 96 dpi report 254 mm.
        return int(std::lround(FRecording.Size.width() * 25.4 / FRecording.Dpi));
    case PdmHeightMM:
        return int(std::lround(FRecording.Size.height() * 25.4 / FRecording.Dpi));
    case PdmNumColors:
        return 0x7FFFFFFF;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return FRecording.Dpi;
    case PdmDevicePixelRatio:
        // A ratio of 1 makes the painter's units equal the recorded pixels, so no extra scaling
        // enters the transform.
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(Metric);
    }
}

// The recording is encoded anew on each call; nothing is cached.
QByteArray TKolvexMetafileDevice::Bytes() const
{
    return FKind == TKolvexMetafileKind::Enhanced ? EnhancedMetafileBytes(FRecording) : WindowsMetafileBytes(FRecording);
}

void TKolvexMetafileDevice::SaveToFile(const QString& FileName) const
{
    const QByteArray bytes = Bytes();
    QSaveFile file(FileName);
    // The checks run in this order and stop at the first failure. An empty result fails before the
    // file is opened, and without a successful commit QSaveFile discards its temporary file,
    // leaving an existing FileName as it was.
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EKolvexError::CreateResFmt(KolvexMetafile_impl::kMsgFileNotCreated, {FileName});
}
