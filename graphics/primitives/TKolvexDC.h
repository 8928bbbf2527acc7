#pragma once

#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <QtCore/QSize>
#include <QtGui/QBrush>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPen>
#include <QtGui/QRegion>

#include <functional>
#include <memory>

class QPaintDevice;
class QPainter;

// The device context of the graphics: the platform's drawing model kept in one small layer over
// QPainter, so that every drawing routine draws to the pixel alike on an image, a picture
// recording, the printer, PDF and SVG.
//
// - It keeps the selected pen, brush and font, the text and background colours, the background
//   mode, the text alignment, the mix mode and the clip region. Selecting returns the previous
//   value; TKolvexDCGuard restores the whole state on every path. Pens, brushes, fonts and
//   regions are values: the create, select, restore, delete sequences of the drawing code
//   become select and restore.
// - Figures follow the platform's geometry: a box (Left, Top, Right, Bottom) covers the pixels
//   Left..Right - 1 and Top..Bottom - 1 (right and bottom edges excluded, the box normalised
//   first); the interior of a figure drawn with the null pen leaves out the last column and row
//   as well; a line covers its start pixel and excludes its end pixel, so a chain of LineTo
//   draws every pixel once; arcs, pies and chords run counter-clockwise from the ray through
//   the start point to the ray through the end point, and equal rays give the whole ellipse.
//   Pens of at most one pixel get square caps and mitre joins, wider pens are drawn as selected.
// - Antialiasing is off. Coordinates are clamped to +-kCoordinateLimit before they reach
//   QPainter, so that no overflow wraps a figure around.
// - Text is measured on the reference device (KolvexReferenceDevice), whatever the device drawn
//   on, so that a text takes the same pixels on an image, the printer and PDF for the same font;
//   the alignment flags place the text's cell at the reference point, a font's escapement turns
//   the text about it.
// Colours are the system's colour values (red in the low byte); the conversion is KolvexCxColor.

// Background modes, by the platform's values.
enum TKolvexBkMode : quint8 {
    kbkm_Transparent = 1,  // gaps of styled pens and hatches stay as they are
    kbkm_Opaque = 2,       // they are filled with the background colour (the default)
};

// Mix modes (binary raster operations) by the platform's values. Devices without raster
// operations (printer, PDF, SVG) draw every mode as kmix_CopyPen.
enum TKolvexMixMode : quint8 {
    kmix_Black = 1,       // black
    kmix_Not = 6,         // the inverse of the destination
    kmix_XorPen = 7,      // pen xor destination
    kmix_MaskPen = 9,     // pen and destination
    kmix_NotXorPen = 10,  // not (pen xor destination): drawing the same figure twice removes it
    kmix_Nop = 11,        // the destination stays
    kmix_CopyPen = 13,    // the pen (the default)
    kmix_MergePen = 15,   // pen or destination
    kmix_White = 16,      // white
};

// Text alignment flags, by the platform's values; kept for the text output, which reads them.
enum TKolvexTextAlign : quint32 {
    ktal_Left = 0,
    ktal_Top = 0,
    ktal_UpdateCP = 1,
    ktal_Right = 2,
    ktal_Center = 6,
    ktal_Bottom = 8,
    ktal_Baseline = 24,
};

// The clip region: none (everything is drawn) or a region of device pixels.
struct TKolvexClipRegion {
    bool Active = false;
    QRegion Region;

    // The box (Left, Top)-(Right, Bottom) as a clip region, the right and bottom edge excluded
    // as the platform's regions exclude them; an empty box clips everything away.
    static TKolvexClipRegion FromBox(qint64 Left, qint64 Top, qint64 Right, qint64 Bottom);
    bool operator==(const TKolvexClipRegion& other) const
    {
        return Active == other.Active && (!Active || Region == other.Region);
    }
};

// Everything a drawing routine may select into a device context.
struct TKolvexDCState {
    QPen Pen;
    QBrush Brush;
    QFont Font;
    qint32 FontEscapement = 0;   // of the selected font: tenths of a degree, counter-clockwise
    quint32 TextColor = 0x000000;
    quint32 BkColor = 0xFFFFFF;
    TKolvexBkMode BkMode = kbkm_Opaque;
    quint32 TextAlign = ktal_Left | ktal_Top;
    TKolvexMixMode MixMode = kmix_CopyPen;
    TKolvexClipRegion ClipRegion;
};

class TKolvexDC {
public:
    // Pixels beyond this distance from the origin are clamped to it.
    static constexpr qint32 kCoordinateLimit = 1 << 30;

    // Paints on the device through a painter of its own, begun here and ended with the device
    // context. The initial state is the platform's: a black one-pixel pen, a white solid brush,
    // black text on white, opaque background, copy mode, no clip region.
    explicit TKolvexDC(QPaintDevice* device);
    // Draws through an active painter it does not own; the painter's own state is saved here and
    // restored when the device context ends, and the initial state is as above.
    explicit TKolvexDC(QPainter& painter);
    ~TKolvexDC();
    TKolvexDC(const TKolvexDC&) = delete;
    TKolvexDC& operator=(const TKolvexDC&) = delete;

    // The painter, for output this layer does not cover (text, pictures). Whoever changes its
    // pen, brush or modes restores them.
    QPainter& Painter() { return *FPainter; }
    // Whether the device applies the mix modes (images do; printer, PDF and SVG do not).
    bool SupportsMixModes() const { return FRasterOps; }

    // ---- Selection: each returns the previous value ----
    QPen SelectPen(const QPen& pen);
    QBrush SelectBrush(const QBrush& brush);
    // A font with its escapement (the previous escapement is FontEscapement() before the call).
    QFont SelectFont(const QFont& font, qint32 escapement = 0);
    quint32 SetTextColor(quint32 color);
    quint32 SetBkColor(quint32 color);
    TKolvexBkMode SetBkMode(TKolvexBkMode mode);
    quint32 SetTextAlign(quint32 align);
    TKolvexMixMode SetMixMode(TKolvexMixMode mode);
    TKolvexClipRegion SelectClipRegion(const TKolvexClipRegion& region);

    const QPen& Pen() const { return FState.Pen; }
    const QBrush& Brush() const { return FState.Brush; }
    const QFont& Font() const { return FState.Font; }
    qint32 FontEscapement() const { return FState.FontEscapement; }
    quint32 TextColor() const { return FState.TextColor; }
    quint32 BkColor() const { return FState.BkColor; }
    TKolvexBkMode BkMode() const { return FState.BkMode; }
    quint32 TextAlign() const { return FState.TextAlign; }
    TKolvexMixMode MixMode() const { return FState.MixMode; }
    const TKolvexClipRegion& ClipRegion() const { return FState.ClipRegion; }

    const TKolvexDCState& State() const { return FState; }
    // Selects every value of the state.
    void RestoreState(const TKolvexDCState& state);

    // ---- Figures, in device pixels ----
    // Moves the current position; returns the previous one.
    QPoint MoveTo(qint64 X, qint64 Y);
    QPoint CurrentPosition() const { return FPosition; }
    // A line from the current position to (X, Y), which becomes the current position.
    void LineTo(qint64 X, qint64 Y);
    void Rectangle(qint64 Left, qint64 Top, qint64 Right, qint64 Bottom);
    void Ellipse(qint64 Left, qint64 Top, qint64 Right, qint64 Bottom);
    // Corners rounded by ellipses of Width × Height pixels.
    void RoundRect(qint64 Left, qint64 Top, qint64 Right, qint64 Bottom, qint64 Width, qint64 Height);
    // The ellipse of the box from the ray through (XStart, YStart) counter-clockwise to the ray
    // through (XEnd, YEnd): the curve; the pie with two radii; the chord closed by a straight line.
    void Arc(qint64 Left, qint64 Top, qint64 Right, qint64 Bottom, qint64 XStart, qint64 YStart, qint64 XEnd,
             qint64 YEnd);
    void Pie(qint64 Left, qint64 Top, qint64 Right, qint64 Bottom, qint64 XStart, qint64 YStart, qint64 XEnd,
             qint64 YEnd);
    void Chord(qint64 Left, qint64 Top, qint64 Right, qint64 Bottom, qint64 XStart, qint64 YStart, qint64 XEnd,
               qint64 YEnd);
    // A closed polygon, filled by the alternate (even-odd) rule and outlined with the pen.
    void Polygon(const QPoint* points, int count);
    // Lines through the points (the last point excluded, as LineTo excludes it); the current
    // position does not change.
    void Polyline(const QPoint* points, int count);
    // One pixel in the colour, whatever pen, brush and mix mode are selected (the clip region
    // applies).
    void SetPixel(qint64 X, qint64 Y, quint32 color);
    // The box (right and bottom edges excluded) filled with the brush, without outline; the
    // selected pen and brush stay.
    void FillRect(qint64 Left, qint64 Top, qint64 Right, qint64 Bottom, const QBrush& brush);

    // ---- Text, in device pixels ----
    // The metrics of the selected font, measured on the reference device.
    struct TTextMetrics {
        qint32 Ascent = 0;
        qint32 Descent = 0;
        qint32 Height = 0;            // ascent + descent
        qint32 ExternalLeading = 0;   // the space the font puts between lines
    };
    TTextMetrics GetTextMetrics() const;
    // The width and cell height of the text on one line in the selected font, measured on the
    // reference device (line breaks are not interpreted); (0, 0) for an empty text.
    QSize GetTextExtent(const QString& text) const;
    // The text on one line at the reference point, placed by the text alignment, turned by the
    // font's escapement about the reference point, in the text colour; with the opaque
    // background mode its cell is filled with the background colour first. The mix mode does
    // not apply to text; the clip region does.
    void TextOut(qint64 X, qint64 Y, const QString& text);

    static qint32 ClampCoordinate(qint64 value)
    {
        return value < -kCoordinateLimit ? -kCoordinateLimit
                                         : (value > kCoordinateLimit ? kCoordinateLimit : qint32(value));
    }

private:
    void Begin();
    void ApplyPen();
    void ApplyBackground();
    void ApplyBackgroundMode(const QBrush& brush);
    void ApplyMixMode();
    void ApplyClip();
    bool ThinPen() const;
    void ThinLine(const QPoint& from, const QPoint& to);
    // ThinLine from each corner to the next (closed: the last back to the first).
    void ThinLines(const QPoint* corners, int count, bool closed);
    bool ThinLinesBatched() const;
    enum class ArcKind : quint8 { Arc, Pie, Chord };
    void ArcFigure(ArcKind kind, qint64 Left, qint64 Top, qint64 Right, qint64 Bottom, qint64 XStart, qint64 YStart,
                   qint64 XEnd, qint64 YEnd);

    std::unique_ptr<QPainter> FOwnPainter;
    QPainter* FPainter = nullptr;   // FOwnPainter, or the painter handed in (not owned)
    bool FActive = false;     // the painter paints
    bool FRasterOps = false;
    TKolvexDCState FState;
    QPoint FPosition;
};

// The device on which every text that decides a layout is measured: an image of 96 dots per
// inch (one per thread).
QPaintDevice* KolvexReferenceDevice();

// A device context for calculations, the information context of the display: on a 1 × 1 image of
// the reference device's resolution of its own, so that calculations may nest.
class TKolvexReferenceDC {
public:
    TKolvexReferenceDC();
    TKolvexReferenceDC(const TKolvexReferenceDC&) = delete;
    TKolvexReferenceDC& operator=(const TKolvexReferenceDC&) = delete;
    TKolvexDC& DC() { return FDC; }

private:
    QImage FImage;
    TKolvexDC FDC;
};

// The start of the baseline of a text drawn at the reference point Point with the alignment
// flags Align (ktal_Left, ktal_Right or ktal_Center; ktal_Top, ktal_Baseline or ktal_Bottom), of
// the advance Width and the font's Ascent and Descent, turned by Escapement (tenths of a degree,
// counter-clockwise on the page, y growing downward). Top and bottom are the top and bottom of
// the text's cell: the ascent above, the descent below the baseline.
QPointF KolvexTextBaselineOrigin(const QPointF& Point, quint32 Align, double Width, double Ascent, double Descent,
                                 qint32 Escapement);

// Paints what Draw draws with the selected brush as the platform's not-xor fill of a transparent
// background: in the not-xor mix mode where the device applies mix modes (white leaves the area
// unchanged, on white the brush colour is painted, a second drawing removes it; the mode is
// restored). Other devices (PDF, printers) cannot combine with the area beneath: a white or
// hollow brush draws nothing, any other brush is painted as it is, which is what not-xor gives
// on white paper.
void KolvexDrawTinted(TKolvexDC& DC, const std::function<void()>& Draw);

// Keeps the state of a device context and restores it when it ends, also when an exception
// leaves the drawing code.
class TKolvexDCGuard {
public:
    explicit TKolvexDCGuard(TKolvexDC& dc)
        : FDC(dc)
        , FSaved(dc.State())
    {
    }
    ~TKolvexDCGuard() { FDC.RestoreState(FSaved); }
    TKolvexDCGuard(const TKolvexDCGuard&) = delete;
    TKolvexDCGuard& operator=(const TKolvexDCGuard&) = delete;

private:
    TKolvexDC& FDC;
    TKolvexDCState FSaved;
};
