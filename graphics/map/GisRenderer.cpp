/*
 * Paints the active layers of a viewer, or a legend of them, with a QPainter. Draw hands each
 * layer to DrawLayer, which passes pixel layers on to DrawRaster and draws vector layers shape by
 * shape according to their parameter sections. A TMapping turns map coordinates into target
 * positions, and SizeToDevice turns the sizes of the parameters into device units. The helpers
 * change pen, brush and font without restoring them, so the painter's state is saved and restored
 * around each layer and around the legend.
 */
#include "graphics/map/GisRenderer.h"

#include "graphics/coordinates/TEGISCoordinateSystem.h"
#include "graphics/coordinates/TEGISLayerPixel.h"
#include "graphics/coordinates/TEGISLayerVector.h"
#include "graphics/map/GisLayerParams.h"
#include "graphics/map/TEGISKitLayer.h"
#include "graphics/map/TEGISViewer.h"

#include <QtCore/QSet>
#include <QtGui/QFont>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPen>

#include <cmath>
#include <exception>

using namespace Qt::StringLiterals;

namespace GisRenderer_impl {
namespace {

constexpr double kReferenceDpi = 96.0;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kMaxRasterSide = 8192.0;

// Map coordinates into the target: x right, y up on the map, down on the device.
struct TMapping {
    TEGISExtent Extent;
    QRectF Target;
    TEGISCoordinateSystem From;
    TEGISCoordinateSystem To;
    bool Transform = false;

    // Both spans of the extent must be above zero, which DrawLayer checks before it builds the
    // mapping. With an extent of 0 to 100 by 0 to 50 and a target of 200 by 100 at the origin, the
    // point (25, 40) lands at (50, 20), because y is measured down from YMax.
    QPointF Map(double X, double Y) const
    {
        if (Transform) {
            try {
                From.ToCS(To, X, Y);
            } catch (const std::exception&) {
                // a point PROJ cannot transform stays where it is
            }
        }
        const double w = Extent.XMax - Extent.XMin;
        const double h = Extent.YMax - Extent.YMin;
        return QPointF(Target.left() + (X - Extent.XMin) / w * Target.width(),
                       Target.top() + (Extent.YMax - Y) / h * Target.height());
    }
};

// "Solid" and any unknown name end in the solid line.
Qt::PenStyle penStyle(const QString& Style)
{
    if (Style.compare(u"Dash"_s, Qt::CaseInsensitive) == 0)
        return Qt::DashLine;
    if (Style.compare(u"Dot"_s, Qt::CaseInsensitive) == 0)
        return Qt::DotLine;
    if (Style.compare(u"Clear"_s, Qt::CaseInsensitive) == 0)
        return Qt::NoPen;
    return Qt::SolidLine;
}

QPen pen(const QColor& Color, double KitWidth, const QString& Style, qint32 PixelsPerInch)
{
    QPen result(Color.isValid() ? Color : QColor(Qt::black));
    // A width of 0 stays 0, which Qt draws as a line one pixel wide at any zoom.
    result.setWidthF(GisRenderer::SizeToDevice(KitWidth, PixelsPerInch));
    result.setStyle(penStyle(Style));
    // Flat caps end a line exactly at its last point; Qt's default square cap would extend it by
    // half the width.
    result.setCapStyle(Qt::FlatCap);
    result.setJoinStyle(Qt::MiterJoin);
    return result;
}

// Only these two names leave the area unfilled; any other pattern is drawn as a solid fill. The
// outline is drawn in either case.
bool clearPattern(const QString& Pattern)
{
    return Pattern.compare(u"Clear"_s, Qt::CaseInsensitive) == 0 ||
           Pattern.compare(u"Transparent"_s, Qt::CaseInsensitive) == 0;
}

void drawMarker(QPainter& Painter, const QPointF& At, const TGisMarkerParams& Marker, qint32 PixelsPerInch)
{
    const double size = GisRenderer::SizeToDevice(Marker.Size, PixelsPerInch);
    const double half = size / 2;
    const QColor outline = Marker.OutlineColor.isValid() ? Marker.OutlineColor : QColor(Qt::black);
    const QColor fill = Marker.Color.isValid() ? Marker.Color : QColor(Qt::red);
    // Neighbouring points mostly share one marker, so pen and brush are set only when they differ.
    // The state is read from the painter itself, so changes made by label or line drawing in
    // between are noticed.
    if (Painter.pen().color() != outline || Painter.pen().widthF() != 0 || Painter.pen().style() != Qt::SolidLine)
        Painter.setPen(QPen(outline, 0));
    if (Painter.brush().color() != fill || Painter.brush().style() != Qt::SolidPattern)
        Painter.setBrush(fill);
    const QString& style = Marker.Style;
    if (style.compare(u"Circle"_s, Qt::CaseInsensitive) == 0) {
        Painter.drawEllipse(At, half, half);
    } else if (style.compare(u"Cross"_s, Qt::CaseInsensitive) == 0) {
        // A cross has no area to fill, so its strokes take the fill colour. Their width is a sixth
        // of the size but at least 1: a size of 24 gives 4. The pen stays set afterwards, and the
        // comparison above replaces it for the next marker.
        Painter.setPen(QPen(Marker.Color.isValid() ? Marker.Color : QColor(Qt::red), qMax(1.0, size / 6)));
        Painter.drawLine(QPointF(At.x() - half, At.y()), QPointF(At.x() + half, At.y()));
        Painter.drawLine(QPointF(At.x(), At.y() - half), QPointF(At.x(), At.y() + half));
    } else if (style.compare(u"Triangle"_s, Qt::CaseInsensitive) == 0) {
        const QPointF points[] = {{At.x(), At.y() - half}, {At.x() + half, At.y() + half}, {At.x() - half, At.y() + half}};
        Painter.drawPolygon(points, 3);
    } else if (style.compare(u"Diamond"_s, Qt::CaseInsensitive) == 0) {
        const QPointF points[] = {
            {At.x(), At.y() - half}, {At.x() + half, At.y()}, {At.x(), At.y() + half}, {At.x() - half, At.y()}};
        Painter.drawPolygon(points, 4);
    } else {
        // "Box" and every unknown style come here.
        Painter.drawRect(QRectF(At.x() - half, At.y() - half, size, size));
    }
}

// Draws the geometry first and then at most one label. A shape type outside the branches below
// draws nothing and, having no label point, gets no label either.
void drawShape(QPainter& Painter, TEGISShape& Shape, const TGisSectionParams& Section, const TMapping& Mapping,
               qint32 PixelsPerInch)
{
    const TEGISShapeType type = Shape.ShapeType();
    QPointF labelAt;
    bool hasLabelPoint = false;
    if (type == gst_Point) {
        // One point: a single read of the shape.
        const TEGISPoint3D p = Shape.GetPoint3D(0, 0);
        const QPointF at = Mapping.Map(p.X, p.Y);
        drawMarker(Painter, at, Section.Marker, PixelsPerInch);
        // The label starts just right of the marker: half its size plus one unit from the centre.
        labelAt = at + QPointF(GisRenderer::SizeToDevice(Section.Marker.Size, PixelsPerInch) / 2 + 1, 0);
        hasLabelPoint = true;
    } else if (type == gst_MultiPoint) {
        for (qint32 part = 0; part < Shape.GetNumParts(); ++part) {
            for (qint32 i = 0; i < Shape.GetPartSize(part); ++i) {
                const TEGISPoint3D p = Shape.GetPoint3D(part, i);
                const QPointF at = Mapping.Map(p.X, p.Y);
                drawMarker(Painter, at, Section.Marker, PixelsPerInch);
                // Only the first point gives the label its place, so a shape of many points is
                // labelled once.
                if (!hasLabelPoint) {
                    labelAt = at + QPointF(GisRenderer::SizeToDevice(Section.Marker.Size, PixelsPerInch) / 2 + 1, 0);
                    hasLabelPoint = true;
                }
            }
        }
    } else if (type == gst_Arc || type == gst_Polygon) {
        // All parts go into a single path, so that the rings of a polygon are filled together and
        // inner rings can cut holes.
        QPainterPath path;
        for (qint32 part = 0; part < Shape.GetNumParts(); ++part) {
            for (qint32 i = 0; i < Shape.GetPartSize(part); ++i) {
                const TEGISPoint3D p = Shape.GetPoint3D(part, i);
                const QPointF at = Mapping.Map(p.X, p.Y);
                if (i == 0)
                    path.moveTo(at);
                else
                    path.lineTo(at);
            }
            if (type == gst_Polygon)
                path.closeSubpath();
        }
        if (type == gst_Arc) {
            Painter.setPen(pen(Section.Line.Color, Section.Line.Width, Section.Line.Style, PixelsPerInch));
            Painter.setBrush(Qt::NoBrush);
        } else {
            // A ring inside another is a hole whatever its direction. With an outer square from 0
            // to 10 and an inner one from 4 to 6, the point (5, 5) lies inside two rings, an even
            // number, and stays unfilled.
            path.setFillRule(Qt::OddEvenFill);
            Painter.setPen(pen(Section.Area.OutlineColor, Section.Area.OutlineWidth, u"Solid"_s, PixelsPerInch));
            if (clearPattern(Section.Area.Pattern))
                Painter.setBrush(Qt::NoBrush);
            else
                Painter.setBrush(Section.Area.Color.isValid() ? Section.Area.Color : QColor(Qt::white));
        }
        Painter.drawPath(path);
        // The label of a line or polygon starts at the centre of the box around all its parts.
        labelAt = path.boundingRect().center();
        hasLabelPoint = !path.isEmpty();
    }
    const TGisLabelParams& label = Section.Label;
    // Tested before the attribute is read, so shapes without a label cost no field access.
    if (!hasLabelPoint || !label.Visible || label.Field.isEmpty())
        return;
    const QString text = Shape.GetField(label.Field).toString();
    if (text.isEmpty())
        return;
    QFont font(label.FontName);
    // FontSize is used in points, and Qt does not accept a point size of 0 or less.
    font.setPointSizeF(qMax(1, label.FontSize));
    Painter.setFont(font);
    Painter.setPen(label.Color.isValid() ? label.Color : QColor(Qt::black));
    Painter.drawText(labelAt, text);
}

// A scale of 0 means unknown and passes both limits. The limits themselves are included: with 1000
// and 5000, the scales 1000 and 5000 are drawn, 999 and 5001 are not.
bool sectionApplies(const TGisSectionParams& Section, double Scale)
{
    if (!Section.Visible)
        return false;
    if (Section.MinScale > 0 && Scale > 0 && Scale < Section.MinScale)
        return false;
    if (Section.MaxScale > 0 && Scale > Section.MaxScale)
        return false;
    return true;
}

} // namespace
} // namespace GisRenderer_impl

// A negative size counts pixels at 96 per inch, a positive one tenths of a millimetre. At 192 per
// inch, -8 gives 16 device units, and 50, which is 5 mm, gives about 37.8. A resolution of 0 or
// less is taken as 96.
double GisRenderer::SizeToDevice(double KitSize, qint32 PixelsPerInch)
{
    using namespace GisRenderer_impl;
    const double dpi = PixelsPerInch > 0 ? PixelsPerInch : kReferenceDpi;
    if (KitSize < 0)
        return -KitSize * dpi / kReferenceDpi;
    return KitSize / 10.0 / kMillimetresPerInch * dpi;
}

// The extent's width is taken as metres and divided by the target's physical width. A target of
// 960 units at 96 per inch is 10 inches, or 0.254 m, so an extent 2540 wide gives 10000. The
// result 0 stands for no scale.
double GisRenderer::ScaleOf(const TEGISExtent& Extent, double TargetWidth, qint32 PixelsPerInch)
{
    using namespace GisRenderer_impl;
    const double dpi = PixelsPerInch > 0 ? PixelsPerInch : kReferenceDpi;
    const double metres = TargetWidth / dpi * kMillimetresPerInch / 1000.0;
    if (Extent.IsEmpty() || metres <= 0)
        return 0;
    return (Extent.XMax - Extent.XMin) / metres;
}

void GisRenderer::Draw(QPainter& Painter, const TEGISViewer& Viewer, const TEGISExtent& Extent, const QRectF& Target,
                       qint32 PixelsPerInch)
{
    if (Extent.IsEmpty() || Extent.XMax <= Extent.XMin || Extent.YMax <= Extent.YMin || Target.isEmpty())
        return;
    // Items are painted in index order, so a later layer covers an earlier one.
    for (qsizetype i = 0; i < Viewer.Items(); ++i) {
        TEGISKitLayer* layer = Viewer.Item(i);
        if (layer && layer->Active())
            DrawLayer(Painter, *layer, &Viewer, Extent, Target, PixelsPerInch);
    }
}

void GisRenderer::DrawLayer(QPainter& Painter, TEGISKitLayer& Layer, const TEGISViewer* Viewer,
                            const TEGISExtent& Extent, const QRectF& Target, qint32 PixelsPerInch)
{
    using namespace GisRenderer_impl;
    // TMapping::Map divides by both spans, so they must be above zero here.
    if (Extent.XMax <= Extent.XMin || Extent.YMax <= Extent.YMin)
        return;
    if (auto* pixel = dynamic_cast<TEGISLayerPixel*>(Layer.Layer())) {
        DrawRaster(Painter, *pixel, Layer, Viewer, Extent, Target);
        return;
    }
    TEGISLayerVector* vector = Layer.AsVector();
    if (!vector)
        return;
    TMapping mapping{Extent, Target, {}, {}, false};
    // Points are transformed only when layer and viewer both have a known system and the codes
    // differ. Otherwise the layer's coordinates are taken to be in the system of the extent.
    if (Viewer && Layer.EPSG() > 0 && !Viewer->CS().IsUnknown() && Viewer->CS().EPSG() != Layer.EPSG()) {
        mapping.From = TEGISCoordinateSystem::ByEPSG(Layer.EPSG());
        mapping.To = Viewer->CS();
        mapping.Transform = !mapping.From.IsUnknown();
    }
    const double scale = ScaleOf(Extent, Target.width(), PixelsPerInch);
    const QList<TGisSectionParams> sections = Layer.Params().Sections();
    Painter.save();
    Painter.setClipRect(Target, Qt::IntersectClip);
    // Transparency works as a percentage of opacity: 100 is opaque. It multiplies what the painter
    // already has, so 40 on a painter at 0.5 gives 0.2.
    Painter.setOpacity(Painter.opacity() * Layer.Transparency() / 100.0);
    // The condition sections first take their shapes; the main section draws the rest.
    QSet<qint64> drawn;
    // Starts at 1 because entry 0 is the main section. A section without a condition takes no
    // shapes, which leaves them to the main section.
    for (qsizetype s = 1; s < sections.size(); ++s) {
        const TGisSectionParams& section = sections.at(s);
        if (section.Query.trimmed().isEmpty())
            continue;
        // The try block stands inside the loop, so a failing condition ends its own section only
        // and the later ones still run.
        try {
            vector->ForEachShapeReading(
                [&](TEGISShape& shape) {
                    if (!drawn.contains(shape.Uid())) {
                        // A shape is marked as taken before the section's visibility and scale are
                        // tested. A hidden section thus hides its shapes, instead of leaving them
                        // to a later section or the main one. Where two conditions match the same
                        // shape, the earlier section wins.
                        drawn.insert(shape.Uid());
                        if (sectionApplies(section, scale))
                            drawShape(Painter, shape, section, mapping, PixelsPerInch);
                    }
                    return true;
                },
                section.Query);
        } catch (const std::exception&) {
            // a condition the layer cannot read selects nothing
        }
    }
    // Sections puts the main section first even when the text has none, so this entry exists.
    const TGisSectionParams& main = sections.first();
    if (sectionApplies(main, scale)) {
        vector->ForEachShapeReading([&](TEGISShape& shape) {
            if (!drawn.contains(shape.Uid()))
                drawShape(Painter, shape, main, mapping, PixelsPerInch);
            return true;
        });
    }
    Painter.restore();
}

void GisRenderer::DrawRaster(QPainter& Painter, TEGISLayerPixel& Raster, const TEGISKitLayer& Layer,
                             const TEGISViewer* Viewer, const TEGISExtent& Extent, const QRectF& Target)
{
    using namespace GisRenderer_impl;
    // A raster in another coordinate system is not warped: it is left out rather than misplaced.
    if (Viewer && Layer.EPSG() > 0 && !Viewer->CS().IsUnknown() && Viewer->CS().EPSG() != Layer.EPSG())
        return;
    // The image in device pixels of the target, at most kMaxRasterSide on a side.
    const QRectF device = Painter.transform().mapRect(Target);
    // The painter's own scaling is included, so an enlarged view gets a finer image. A device area
    // of 16384 by 4096 gives a factor of 0.5 and an image of 8192 by 2048; both sides shrink
    // alike, which keeps the proportions.
    const double shrink = std::min(1.0, kMaxRasterSide / std::max(device.width(), device.height()));
    const QSize size(qMax(1, qRound(device.width() * shrink)), qMax(1, qRound(device.height() * shrink)));
    // Rendered before the painter's state is saved, so the return for a null image leaves no save
    // without its restore.
    const QImage image = Raster.Render(Extent, size);
    if (image.isNull())
        return;
    Painter.save();
    Painter.setClipRect(Target, Qt::IntersectClip);
    Painter.setOpacity(Painter.opacity() * Layer.Transparency() / 100.0);
    Painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The image is stretched over the whole target, so one reduced by the size limit still covers
    // it. Smooth scaling softens the enlargement.
    Painter.drawImage(Target, image);
    Painter.restore();
}

// Writes one row per active layer, from the top down in viewer order, with a symbol and the
// caption. Only the main section shapes the symbol; condition sections do not appear.
void GisRenderer::DrawLegend(QPainter& Painter, const TEGISViewer& Viewer, const QRectF& Square, qint32 PixelsPerInch)
{
    using namespace GisRenderer_impl;
    if (Square.isEmpty())
        return;
    const double row = SizeToDevice(50, PixelsPerInch);   // 5 mm
    const double symbol = row * 0.6;
    Painter.save();
    Painter.setClipRect(Square, Qt::IntersectClip);
    QFont font(u"Arial"_s);
    font.setPointSizeF(8);
    Painter.setFont(font);
    double top = Square.top();
    for (qsizetype i = 0; i < Viewer.Items(); ++i) {
        TEGISKitLayer* layer = Viewer.Item(i);
        if (!layer || !layer->Active())
            continue;
        const TGisSectionParams main = layer->Params().Section(GisLayerParams::MainSection);
        // The symbol takes 60 percent of the row height, and half of the remainder on each side
        // centres it.
        const QRectF box(Square.left() + (row - symbol) / 2, top + (row - symbol) / 2, symbol, symbol);
        // The order decides for mixed layers: one with polygons and lines gets the polygon box. A
        // layer with neither, including a raster, falls through to the marker.
        if (layer->HoldsShapeType(gst_Polygon)) {
            Painter.setPen(pen(main.Area.OutlineColor, main.Area.OutlineWidth, u"Solid"_s, PixelsPerInch));
            Painter.setBrush(clearPattern(main.Area.Pattern) ? QBrush(Qt::NoBrush) : QBrush(main.Area.Color));
            Painter.drawRect(box);
        } else if (layer->HoldsShapeType(gst_Arc)) {
            Painter.setPen(pen(main.Line.Color, main.Line.Width, main.Line.Style, PixelsPerInch));
            Painter.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
        } else {
            TGisMarkerParams marker = main.Marker;
            // Limits the marker to the symbol box and converts it back to the negative form that
            // SizeToDevice reads as pixels at 96 per inch. At 192 per inch the box is about 22.7
            // units, so a marker of size 80, about 60.5 units, is cut to 22.7 and stored as -11,
            // which drawMarker turns into 22.
            marker.Size = -qRound(qMin(symbol, SizeToDevice(marker.Size, PixelsPerInch)) * 96.0 /
                                  (PixelsPerInch > 0 ? PixelsPerInch : 96));
            drawMarker(Painter, box.center(), marker, PixelsPerInch);
        }
        // The pen still has the symbol's colour and style here, so the caption needs its own.
        Painter.setPen(Qt::black);
        Painter.drawText(QRectF(Square.left() + row, top, Square.width() - row, row), Qt::AlignVCenter | Qt::AlignLeft,
                         layer->Caption());
        top += row;
        // Stops once the next row would begin at or below the bottom edge. A last row that fits
        // only in part is still drawn and clipped.
        if (top >= Square.bottom())
            break;
    }
    Painter.restore();
}
