// The small plan map of the section tool windows: extent, scale, pixels, drawing and zoom.
#include "graphics/sections/TK_Section.h"

#include "graphics/primitives/TKolvexDC.h"
#include "graphics/sections/TK_SectionObjects.h"
#include "graphics/sections/TK_SectionParams.h"

#include <QtGui/QBrush>
#include <QtGui/QPen>

#include <cmath>
#include <limits>

namespace TK_Section_Map_impl {

// Also serves as the pixel value of a line point that could not be converted, see CalcBrgKoord.
constexpr qint32 kLargest = std::numeric_limits<qint32>::max();
// Zooming doubles the factor, so seven steps lead from 1 to 128.
constexpr qint32 kMaxScaleFactor = 128;
constexpr qint32 kBoxMinimum = 40;
// COLORREF values (0x00BBGGRR).
constexpr quint32 kBlack = 0x000000;
constexpr quint32 kRed = 0x0000FF;
constexpr quint32 kPurple = 0x800080;
constexpr quint32 kGreen = 0x008000;
constexpr quint32 kBlue = 0xFF0000;

// Red sits in the lowest byte, so 0xFF0000 becomes (0, 0, 255), which is blue.
QColor ColorOf(quint32 Ref)
{
    return QColor(int(Ref & 0xFF), int((Ref >> 8) & 0xFF), int((Ref >> 16) & 0xFF));
}

QPen PenOf(quint32 Ref)
{
    QPen pen(ColorOf(Ref));
    pen.setWidth(1);
    return pen;
}

// A pixel from a world distance: false when it does not fit an integer.
bool PixelOf(double Value, qint32& Pixel)
{
    const double rounded = std::round(Value);
    // The range is tested while the value is still a double, because converting a double that does
    // not fit into an integer is undefined. Infinities and NaN are turned away here as well.
    if (!std::isfinite(rounded) || rounded > double(kLargest) || rounded < double(std::numeric_limits<qint32>::min()))
        return false;
    Pixel = qint32(rounded);
    return true;
}

// Tests the centre of a mark and excludes the border itself; the mark may still reach a few pixels
// past the edge.
bool StrictlyInside(qint64 X, qint64 Y, const QSize& Box)
{
    return X > 0 && X < Box.width() && Y > 0 && Y < Box.height();
}

void DrawObjectMark(TKolvexDC& DC, qint64 X, qint64 Y, const QString& Name)
{
    DC.Ellipse(X - 3, Y - 3, X + 3, Y + 3);
    if (!Name.isEmpty())
        DC.TextOut(X - 7, Y - 16, Name);
}

// Gives a scroll position from 0 to the bar's Maximum. The limits are compared as doubles, before
// the value is narrowed to an integer.
qint32 ClampScroll(double Value, const TSectionMapScroll& Bar)
{
    const double rounded = std::round(Value);
    if (rounded < 0.0)
        return 0;
    if (rounded > double(Bar.Maximum))
        return Bar.Maximum;
    return qint32(rounded);
}

} // namespace TK_Section_Map_impl

using namespace TK_Section_Map_impl;

// Works out the world extent that the scale and all map pixels are based on, so it has to run
// before DrawMapFrame whenever objects or line points have changed.
void TKClass_Section::CalcMap()
{
    TKClass_SectionObjects* objects = SectionObjects();
    if (!objects)
        return;
    // When the objects yield no extent, the method ends here, without adding another margin.
    if (!objects->CalcMinMax(MinRO, MinHO, MaxHO, MaxRO))
        return;
    // Measured from the objects alone, before the line points and the margin enter the extent.
    MaxExtend = qMax(MaxHO - MinHO, MaxRO - MinRO);
    if (TKClass_SectionPoints* points = SectionPoints())
        points->GetMaxLineKoord(MinRO, MinHO, MaxHO, MaxRO);
    // The margin is a tenth of the R extent and is used in both directions. With MinRO 1000 and
    // MaxRO 1200 it is 20, giving 980 to 1220, and the H limits also move outwards by 20.
    const double margin = std::round((MaxRO - MinRO) / 10.0);
    MinRO -= margin;
    MaxRO += margin;
    MinHO -= margin;
    MaxHO += margin;
}

bool TKClass_Section::MapBoxUsable(const QSize& Box)
{
    return Box.width() > kBoxMinimum && Box.height() > kBoxMinimum;
}

// Fixes MapScreenScale, the world units per pixel, which the drawing methods and MapToWorld rely
// on. A caller should go on drawing only when this returns true.
bool TKClass_Section::DrawMapFrame(TKolvexDC& DC, qint32 VX, qint32 VY, const QSize& Box)
{
    // A box of 40 pixels or less leaves no room inside the margins: no scale, nothing drawn.
    if (!MapBoxUsable(Box))
        return false;
    // The larger ratio wins, so the extent fits in both directions. If 600 units share 200 usable
    // pixels in height and 900 share 450 in width, the ratios are 3 and 2 and 3 is taken; a zoom
    // factor of 2 then halves it to 1.5.
    const double scale = qMax((MaxHO - MinHO) / double(Box.height() - 2 * MapMargin),
                              (MaxRO - MinRO) / double(Box.width() - 2 * MapMargin))
                         / double(qMax(1, MapScaleFactor));
    // Written as a negated comparison so that NaN fails too. An extent of zero gives a scale of 0
    // and ends here, before it is used as a divisor.
    if (!(scale > 0.0) || !std::isfinite(scale))
        return false;
    MapScreenScale = scale;
    qint32 width = 0;
    qint32 height = 0;
    if (!PixelOf((MaxRO - MinRO) / MapScreenScale, width) || !PixelOf((MaxHO - MinHO) / MapScreenScale, height))
        return false;
    const QBrush previous = DC.SelectBrush(Qt::NoBrush);
    const QPen pen = DC.SelectPen(PenOf(kBlack));
    DC.Rectangle(VX, VY, qint64(VX) + width, qint64(VY) + height);
    DC.SelectPen(pen);
    DC.SelectBrush(previous);
    return true;
}

// Stores map pixels in the objects and line points, relative to the map's own corner; the drawing
// methods add VX and VY afterwards.
void TKClass_Section::CalcBrgKoord(double Scale, double MaxH, double MinH, double MinR)
{
    const TKClass_SectionParams* params = SectionParams();
    const bool south = params && params->SouthernHemisphere();
    const auto toPixel = [&](double X, double Y, qint32& PX, qint32& PY) {
        qint32 px = 0;
        qint32 py = 0;
        // Pixel rows grow downwards, so MaxH normally lies in row 0: with MaxH 500 and a scale of
        // 2, Y 400 falls in row 50. In the southern hemisphere the direction is reversed and MinH
        // lies in row 0.
        const double y = south ? (Y - MinH) / Scale : (MaxH - Y) / Scale;
        // Both coordinates must fit before either is written, so a target never receives half of a
        // new position.
        if (!PixelOf((X - MinR) / Scale, px) || !PixelOf(y, py))
            return false;
        PX = px;
        PY = py;
        return true;
    };
    if (TKClass_SectionObjects* objects = SectionObjects()) {
        for (qsizetype i = 0; i < objects->Count(); ++i) {
            TKClass_SectionObject* object = objects->Object(i);
            if (!object)
                continue;
            toPixel(object->XCalcCoord(), object->YCalcCoord(), object->MapPapX, object->MapPapY);
            // A projected object gets a second pixel position, to which DrawMapObjectsLine draws
            // its connecting line.
            if (object->PositionType() == spt_projection)
                toPixel(object->XICoord(), object->YICoord(), object->MapVIX, object->MapVIY);
        }
    }
    if (TKClass_SectionPoints* points = SectionPoints()) {
        for (qsizetype i = 0; i < points->Count(); ++i) {
            TKClass_SectionPoint* point = points->Point(i);
            if (point && !toPixel(point->XCoord(), point->YCoord(), point->PapX, point->PapY))
                point->PapX = point->PapY = kLargest;
        }
    }
}

void TKClass_Section::ClearMap(TKolvexDC& DC, const QSize& Box)
{
    DC.FillRect(0, 0, Box.width(), Box.height(), QBrush(Qt::white));
}

// Needs the MapScreenScale left by DrawMapFrame and refreshes the pixel positions itself, so it
// may be called without a separate CalcBrgKoord.
void TKClass_Section::DrawMapObjects(TKolvexDC& DC, qint32 VX, qint32 VY, const QSize& Box,
                                     const std::function<bool(const TKClass_SectionObject&)>& Selected)
{
    CalcBrgKoord(MapScreenScale, MaxHO, MinHO, MinRO);
    TKClass_SectionObjects* objects = SectionObjects();
    if (!objects)
        return;
    const QBrush brush = DC.SelectBrush(Qt::NoBrush);
    const TKolvexBkMode mode = DC.SetBkMode(kbkm_Transparent);
    const quint32 align = DC.SetTextAlign(ktal_Left | ktal_Top);
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        const TKClass_SectionObject* object = objects->Object(i);
        if (!object)
            continue;
        // Added in 64 bits, because the offset and the stored pixel together can exceed 32 bits.
        const qint64 x = qint64(VX) + object->MapPapX;
        const qint64 y = qint64(VY) + object->MapPapY;
        if (!StrictlyInside(x, y, Box))
            continue;
        // An empty Selected function is allowed and leaves every mark black.
        DC.SelectPen(PenOf(Selected && Selected(*object) ? kRed : kBlack));
        DrawObjectMark(DC, x, y, object->LongName());
    }
    DC.SelectPen(PenOf(kBlack));
    DC.SetTextAlign(align);
    DC.SetBkMode(mode);
    DC.SelectBrush(brush);
}

// Draws in layers: first the objects with their projection lines, then the squares of free line
// points, and last the section line on top.
void TKClass_Section::DrawMapObjectsLine(TKolvexDC& DC, qint32 VX, qint32 VY, const QSize& Box)
{
    CalcBrgKoord(MapScreenScale, MaxHO, MinHO, MinRO);
    const QBrush brush = DC.SelectBrush(Qt::NoBrush);
    const TKolvexBkMode mode = DC.SetBkMode(kbkm_Transparent);
    const quint32 align = DC.SetTextAlign(ktal_Left | ktal_Top);
    if (TKClass_SectionObjects* objects = SectionObjects()) {
        for (qsizetype i = 0; i < objects->Count(); ++i) {
            const TKClass_SectionObject* object = objects->Object(i);
            if (!object)
                continue;
            const qint64 x = qint64(VX) + object->MapPapX;
            const qint64 y = qint64(VY) + object->MapPapY;
            if (!StrictlyInside(x, y, Box))
                continue;
            const TSectionPositionType type = object->PositionType();
            // Red stands for objects with a direct position, purple for projected ones and black
            // for any other type.
            DC.SelectPen(PenOf(type == spt_direct ? kRed : type == spt_projection ? kPurple : kBlack));
            if (type == spt_projection) {
                DC.MoveTo(x, y);
                DC.LineTo(qint64(VX) + object->MapVIX, qint64(VY) + object->MapVIY);
            }
            DrawObjectMark(DC, x, y, object->LongName());
        }
    }
    if (TKClass_SectionPoints* points = SectionPoints()) {
        DC.SelectPen(PenOf(kGreen));
        for (qsizetype i = 0; i < points->Count(); ++i) {
            const TKClass_SectionPoint* point = points->Point(i);
            // Squares are drawn for points with location ID -1; the remaining points show up just
            // as corners of the line.
            if (!point || point->LocationID() != -1)
                continue;
            const qint64 x = qint64(VX) + point->PapX;
            const qint64 y = qint64(VY) + point->PapY;
            DC.Rectangle(x - 3, y - 3, x + 3, y + 3);
        }
        DC.SelectPen(PenOf(kBlue));
        // The line follows the order of the collection, and the first point merely sets the
        // starting position.
        for (qsizetype i = 0; i < points->Count(); ++i) {
            const TKClass_SectionPoint* point = points->Point(i);
            if (!point)
                continue;
            const qint64 x = qint64(VX) + point->PapX;
            const qint64 y = qint64(VY) + point->PapY;
            if (i == 0)
                DC.MoveTo(x, y);
            else
                DC.LineTo(x, y);
        }
    }
    DC.SelectPen(PenOf(kBlack));
    DC.SetTextAlign(align);
    DC.SetBkMode(mode);
    DC.SelectBrush(brush);
}

// Adds the scroll position to reach the full map and takes off the margin. The result can be
// negative when the pointer is within the margin.
QPoint TKClass_Section::ClientMousePosToMap(const QPoint& Client, qint32 HorizontalPosition, qint32 VerticalPosition)
{
    return QPoint(Client.x() + HorizontalPosition - MapMargin, Client.y() + VerticalPosition - MapMargin);
}

// The reverse of the conversion in CalcBrgKoord, so the two must change together: with MaxHO 500
// and a scale of 2, row 50 leads back to Y 400.
void TKClass_Section::MapToWorld(const QPoint& Map, double& X, double& Y) const
{
    const TKClass_SectionParams* params = SectionParams();
    X = Map.x() * MapScreenScale + MinRO;
    if (params && params->SouthernHemisphere())
        Y = Map.y() * MapScreenScale + MinHO;
    else
        Y = MaxHO - Map.y() * MapScreenScale;
}

// Scales the map by 2 or 1/2 and moves the scroll bars so that the point under the pointer stays
// where it is, as far as the bars' limits allow. The caller has to redraw the frame to get the
// matching MapScreenScale.
void TKClass_Section::MapZoom(TSectionMapToolType Tool, const QPoint& Map, TSectionMapScroll& Vertical,
                              TSectionMapScroll& Horizontal)
{
    const qint32 old = qMax(1, MapScaleFactor);
    // Any tool other than ZoomIn zooms out. The factor stays between 1 and 128.
    MapScaleFactor = Tool == ZoomIn ? qMin(old * 2, kMaxScaleFactor) : qMax(old / 2, 1);
    const double ratio = double(MapScaleFactor);
    // Example: going from factor 2 to 4 with the pointer at map pixel 300 and the bar at 100, the
    // point moves to 600 and the bar to 600 + 100 - 300 = 400. Before and after, the point lies
    // 200 pixels from the bar's position.
    Horizontal.Position =
        ClampScroll(std::round(ratio * (double(Map.x()) / old)) + Horizontal.Position - Map.x(), Horizontal);
    Vertical.Position = ClampScroll(std::round(ratio * (double(Map.y()) / old)) + Vertical.Position - Map.y(), Vertical);
}

// Returns false without touching the zoom or the bars when the pointer is outside the map, so the
// caller can pass the wheel event on.
bool TKClass_Section::CheckMouseWheel(const QRect& ScreenBox, TSectionMapToolType Tool, TSectionMapScroll& Vertical,
                                      TSectionMapScroll& Horizontal, const QPoint& ScreenPoint)
{
    if (!ScreenBox.contains(ScreenPoint))
        return false;
    // The box is given in screen coordinates, so its corner is subtracted to get the position
    // within the map window.
    const QPoint client = ScreenPoint - ScreenBox.topLeft();
    MapZoom(Tool, ClientMousePosToMap(client, Horizontal.Position, Vertical.Position), Vertical, Horizontal);
    return true;
}
