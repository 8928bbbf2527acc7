#pragma once

// The metafile back end of the drawing layer: a paint device that records what a painter (and
// so TKolvexDC) draws on it as GDI-style figures, and writes them as an enhanced metafile
// (through libEMF) or as a placeable Windows metafile.
//
// Figures are kept in device pixels: polygons and poly-polygons (alternate or winding fill)
// with the pen and brush of the moment, polylines with the pen, texts at their base-line point
// with their font, escapement and colour, and raster pictures stretched into a rectangle.
// Gradients and textures draw as the brush's colour; Qt's hatch patterns become the platform's
// hatch styles, dense patterns a solid brush. Clipping is not recorded.
//
// The Windows metafile keeps the format's limits: coordinates are 16 bits (the page is scaled
// down to fit 32767 units and figures are clamped to the signed 16-bit range), texts are 8-bit
// in the system code page, and there is no clipping.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <QtGui/QPaintDevice>

#include <memory>

enum class TKolvexMetafileKind : quint8 { Enhanced, Windows };

// One recorded figure. Colours are the system's colour values (red in the low byte).
struct TKolvexMetafileRecord {
    enum TKind : quint8 { kmrPolygon, kmrPolyline, kmrText, kmrImage };
    TKind Kind = kmrPolygon;
    QList<QPoint> Points;   // Polygon (all rings one after the other) and Polyline
    QList<int> Counts;      // Polygon: points per ring
    bool Winding = false;   // Polygon: the winding fill rule, else alternate
    // Pen: style by the platform's values (0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot,
    // 5 none); width in pixels.
    quint8 PenStyle = 0;
    qint32 PenWidth = 1;
    quint32 PenColor = 0;
    // Brush: none, solid, or hatched with the platform's hatch style 0 to 5.
    bool HasBrush = false;
    qint8 BrushHatch = -1;   // -1 solid
    quint32 BrushColor = 0;
    bool Opaque = false;     // gaps of hatches and text cells filled with BkColor
    quint32 BkColor = 0xFFFFFF;
    // Text.
    QString Text;
    QString FontFamily;
    qint32 FontHeight = 0;      // character height in pixels
    qint32 FontWeight = 400;    // 100 to 900
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    qint32 Escapement = 0;      // tenths of a degree, counter-clockwise
    quint32 TextColor = 0;
    // Image.
    QRect Rect;
    QImage Picture;
};

struct TKolvexMetafileRecording {
    QSize Size;         // pixels
    qint32 Dpi = 96;    // pixels per inch
    QList<TKolvexMetafileRecord> Records;
};

class TKolvexMetafileEngine;

class TKolvexMetafileDevice : public QPaintDevice {
public:
    // A page of Size pixels at Dpi pixels per inch.
    TKolvexMetafileDevice(TKolvexMetafileKind Kind, const QSize& Size, qint32 Dpi);
    ~TKolvexMetafileDevice() override;
    TKolvexMetafileDevice(const TKolvexMetafileDevice&) = delete;
    TKolvexMetafileDevice& operator=(const TKolvexMetafileDevice&) = delete;

    QPaintEngine* paintEngine() const override;
    TKolvexMetafileKind Kind() const { return FKind; }
    const TKolvexMetafileRecording& Recording() const { return FRecording; }
    TKolvexMetafileRecording& Recording() { return FRecording; }

    // The file's bytes of what was drawn (after the painter has ended).
    QByteArray Bytes() const;
    // The bytes into a temporary file beside FileName that replaces it when complete; raises
    // EKolvexError 1709 when it cannot be written.
    void SaveToFile(const QString& FileName) const;

protected:
    int metric(PaintDeviceMetric Metric) const override;

private:
    TKolvexMetafileKind FKind;
    TKolvexMetafileRecording FRecording;
    std::unique_ptr<TKolvexMetafileEngine> FEngine;
};

// The writers (KolvexMetafile_EMF.cpp, KolvexMetafile_WMF.cpp).
QByteArray EnhancedMetafileBytes(const TKolvexMetafileRecording& Recording);
QByteArray WindowsMetafileBytes(const TKolvexMetafileRecording& Recording);
