#pragma once

// Printing a viewer and its legend without a window: the active layers of a TEGISViewer drawn
// for a map extent into a rectangle of any QPainter device (QImage, QPrinter, QPdfWriter,
// QSvgGenerator) at a resolution. Vector layers are drawn from their parameter text
// (GisLayerParams): the main section "Layer" for every shape, a condition section ("Query")
// instead for the shapes it selects; points as markers (Marker.Style Box, Circle, Cross,
// Triangle, Diamond; Marker.Color, Marker.OutlineColor, Marker.Size), lines with Line.Color,
// Line.Width and Line.Style (Solid, Dash, Dot), polygons filled with Area.Color unless
// Area.Pattern is "Clear" or "Transparent", outlined with Area.OutlineColor and
// Area.OutlineWidth, and the value of Label.Field beside each shape (Label.Color,
// Label.FontName, Label.FontSize in points, Label.Visible). A section is skipped when it is not
// Visible or the drawing's scale lies outside MinScale and MaxScale. A layer's transparency is
// its opacity. Shapes in another coordinate system than the viewer's are transformed into it.
// Vector output stays vector: the painter gets paths, never a bitmap of them. Raster layers
// (TEGISLayerPixel) are resampled by GDAL to the device's pixels and drawn as an image.
//
// Units of the kit's sizes and widths: a negative value is pixels at 96 dpi (-8 is eight
// pixels of a 96-dpi screen, 8/96 inch), a positive value tenths of a millimetre; 0 is the
// thinnest line the device draws. Only QPainter and QImage are used: the renderer may run on
// any thread.

#include "graphics/coordinates/TEGISLayer.h"

#include <QtCore/QRectF>

class QPainter;
class TEGISKitLayer;
class TEGISLayerPixel;
class TEGISViewer;

class GisRenderer {
public:
    // A kit size in device pixels at the resolution.
    static double SizeToDevice(double KitSize, qint32 PixelsPerInch);
    // The scale number of the extent drawn into the width at the resolution (map units as
    // metres); 0 for an empty extent or width.
    static double ScaleOf(const TEGISExtent& Extent, double TargetWidth, qint32 PixelsPerInch);

    // The active layers of the viewer, first to last, for the extent into the target.
    static void Draw(QPainter& Painter, const TEGISViewer& Viewer, const TEGISExtent& Extent, const QRectF& Target,
                     qint32 PixelsPerInch);
    static void DrawLayer(QPainter& Painter, TEGISKitLayer& Layer, const TEGISViewer* Viewer, const TEGISExtent& Extent,
                          const QRectF& Target, qint32 PixelsPerInch);
    // A raster layer resampled by GDAL into the target's device pixels (at most 8192 on a
    // side) and drawn as one image; a raster in another coordinate system than the viewer's is
    // left out (rasters are not warped).
    static void DrawRaster(QPainter& Painter, TEGISLayerPixel& Raster, const TEGISKitLayer& Layer,
                           const TEGISViewer* Viewer, const TEGISExtent& Extent, const QRectF& Target);
    // One row per active layer from the top of the square: its symbol and its caption.
    static void DrawLegend(QPainter& Painter, const TEGISViewer& Viewer, const QRectF& Square, qint32 PixelsPerInch);
};
