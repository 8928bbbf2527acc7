#pragma once

#include "core/model/TK_Stream.h"   // TKRect
#include "core/util/NumberUtils.h"  // RoundHalfEven
#include "tables/KolvexWorldConversion.h"

#include <QtCore/QFlags>

#include <cmath>

#include <vector>

class TKolvexDC;

// The world coordinate system of every drawing: a rectangular world extent (page tenths of a
// millimetre, site-plan metres, the unit square of a chart) mapped onto a rectangle of device
// pixels, with the conversions both ways and the basic figures drawn from world coordinates.
//
// Device y grows downward. A page system has world y growing downward too (Y2 = 0 at the top
// edge, Y1 = page height at the lower edge) and both scales positive; a chart with world y
// growing upward has a negative WorldYS, and every conversion works with the signed scales.
// Round is half to even (RoundHalfEven); device values are clamped to +-2^30 pixels.

// How fitting shrinks the device rectangle on the axis that does not limit.
enum class FitType : quint8 { LeftLower, Center, RightUpper, UnFit };

enum TSelectionRectangleCorner : quint8 {
    src_TopLeft = 0x1,
    src_TopRight = 0x2,
    src_BottomLeft = 0x4,
    src_BottomRight = 0x8,
};
Q_DECLARE_FLAGS(TSelectionRectangleCorners, TSelectionRectangleCorner)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSelectionRectangleCorners)

// A compact point of two 16-bit coordinates, and lists of them.
struct TSGPoint {
    qint16 X = 0;
    qint16 Y = 0;
    bool operator==(const TSGPoint&) const = default;
};
using TSGPolyP = std::vector<TSGPoint>;
using PSGPolyP = TSGPolyP*;

// A device extent as the map's layers take it.
struct TGIS_Extent {
    double XMin = 0;
    double YMin = 0;
    double XMax = 0;
    double YMax = 0;
    bool operator==(const TGIS_Extent&) const = default;
};

// The world length of two device pixels in x for the most recently created world system:
// the smallest extent given to a degenerate element. Every construction of a TWO_System sets it.
qint32 W2Pix();
void SetW2Pix(qint32 value);

// Keeps W2Pix around a temporary world system and restores it when it ends.
class TW2PixGuard {
public:
    TW2PixGuard()
        : FSaved(W2Pix())
    {
    }
    ~TW2PixGuard() { SetW2Pix(FSaved); }
    TW2PixGuard(const TW2PixGuard&) = delete;
    TW2PixGuard& operator=(const TW2PixGuard&) = delete;

private:
    qint32 FSaved;
};

// A short-lived value: the code that draws a page, a preview or a legend creates one for the
// pass and hands it to every drawing routine. The drawing routines take the device context
// first and use the pen and brush selected into it; they select nothing themselves.
class TWO_System final : public IKolvexWorldConversion {
public:
    // Device pixels beyond this distance from the origin are clamped to it.
    static constexpr qint32 kPixelLimit = 1 << 30;

    // Maps the world point (X1W, Y1W) to the device point (X1V, Y1V) and (X2W, Y2W) to
    // (X2V, Y2V): X1V and X2V are the left and right device edges, Y1V the lower and Y2V the
    // upper one. Equal corners are widened by one unit (X2 + 1, Y2 - 1). With Fitting the two
    // scales are made equal in magnitude and the device rectangle shrinks on one axis as WhatFit
    // says. Sets W2Pix.
    TWO_System(double X1W, double Y1W, double X2W, double Y2W, qint32 X1V, qint32 Y1V, qint32 X2V, qint32 Y2V,
               bool Fitting, FitType WhatFit);
    static TWO_System Create(double X1W, double Y1W, double X2W, double Y2W, qint32 X1V, qint32 Y1V, qint32 X2V,
                             qint32 Y2V, bool Fitting, FitType WhatFit)
    {
        return TWO_System(X1W, Y1W, X2W, Y2W, X1V, Y1V, X2V, Y2V, Fitting, WhatFit);
    }
    // The 1:1 page system: world x 0..PageFX on device x 0..PageFX, world y PageFY (lower edge)
    // to 0 (upper edge) on device y PageFY..0.
    static TWO_System CreatePage(qint32 PageFX, qint32 PageFY);

    // ---- Conversions ----
    double ConXW(qint32 X) const { return (double(X) - WorldVX1) * WorldXS + WorldX1; }
    double ConYW(qint32 Y) const { return (double(Y) - WorldVY1) * WorldYS + WorldY1; }
    qint32 ConXWR(qint32 X) const { return RoundToInt32(ConXW(X)); }
    qint32 ConYWR(qint32 Y) const { return RoundToInt32(ConYW(Y)); }
    qint32 ConWX(double X) const override { return ToPixel((X - WorldX1) / WorldXS, WorldVX1); }
    qint32 ConWY(double Y) const override { return ToPixel((Y - WorldY1) / WorldYS, WorldVY1); }
    // A world length in pixels: the smaller (signed) of the two quotients, bounded to the
    // 32-bit range. Negative on a system with world y growing upward.
    qint32 ConWS(double S) const;
    // A pixel length in world units (x scale).
    double ConToW(qint32 S) const { return double(S) * WorldXS; }
    // A rectangle of integer world coordinates to device pixels and back.
    TKRect ConWRect(const TKRect& R) const;
    TKRect ConRectWI(const TKRect& R) const;
    TGIS_Extent ConWGisExt(double XMin, double YMin, double XMax, double YMax) const;
    // The device rectangle with the upper edge as Top.
    TKRect ViewPortRectangle() const { return TKRect{WorldVX1, WorldVY2, WorldVX2, WorldVY1}; }
    // World coordinates for DXF output: x as it is, y negated (DXF y grows upward).
    static double ConWXDXF(double X) { return X; }
    static double ConWYDXF(double Y) { return -Y; }

    // The integer world value moved by PixelDifference whole device pixels (Direction 0: x,
    // else y), stepping one world unit at a time.
    qint32 CalulateWorldPix(qint32 WorldValue, qint32 PixelDifference, qint32 Direction) const;
    // Each side moved by its amount of pixels; positive amounts move toward larger device
    // coordinates, so (1, 1, -1, -1) shrinks the rectangle by a pixel on every side.
    void InflateRect(TKRect& Rect, qint32 InflateLeft, qint32 InflateTop, qint32 InflateRight,
                     qint32 InflateBottom) const;

    // ---- Figures ----
    void Line(TKolvexDC& ActDC, double X1, double Y1, double X2, double Y2) const;
    // A stroke through 2, 3 or 4 points (C < 3: two, C = 3: three, C >= 4: four).
    void Anstrich(TKolvexDC& ActDC, qint32 C, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                  double X4, double Y4) const;
    // Boxes cover both corner pixels.
    void Rectangle(TKolvexDC& ActDC, double X1, double Y1, double X2, double Y2) const;
    void Rectangle(TKolvexDC& ActDC, const TKRect& R) const;
    // X3 and Y3: width and height of the corner ellipse in world units.
    void RoundRectangle(TKolvexDC& ActDC, double X1, double Y1, double X2, double Y2, double X3, double Y3) const;
    void Ellipse(TKolvexDC& ActDC, double X1, double Y1, double X2, double Y2) const;
    // A radius below half a pixel draws one pixel.
    void Circle(TKolvexDC& ActDC, double X, double Y, double Radius) const;
    // Box (X1, Y1)-(X2, Y2), counter-clockwise from the ray through (X3, Y3) to the ray through
    // (X4, Y4).
    void Pie(TKolvexDC& ActDC, double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
             double Y4) const;
    void Arc(TKolvexDC& ActDC, double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
             double Y4) const;
    void Chord(TKolvexDC& ActDC, double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
               double Y4) const;
    // A triangle with apex (X1, Y1), half width X2 and height Y2; Orient 1: base toward smaller
    // y, 2: smaller x, 3: larger y, other: larger x. Voll fills it, else its outline is drawn.
    void Dreieck(TKolvexDC& ActDC, double X1, double Y1, double X2, double Y2, qint32 Orient, bool Voll) const;
    // The right triangle (X1, Y1), (X1 + X2, Y1 - Y2), (X1, Y1 - Y2).
    void HalfDreieck(TKolvexDC& ActDC, double X1, double Y1, double X2, double Y2, bool Voll) const;
    void Viereck(TKolvexDC& ActDC, double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                 double Y4, bool Voll) const;
    // Only the four corners of the rectangle, each as two strokes of WWide pixels.
    void RectangleEdges(TKolvexDC& ActDC, double X1, double Y1, double X2, double Y2, qint32 WWide) const;
    // Square handles of SelRWide pixels around the corners in Corners (SelRect in integer world
    // coordinates).
    void DrawSelectionPoints(TKolvexDC& DrawDC, const TKRect& SelRect, qint32 SelRWide,
                             TSelectionRectangleCorners Corners) const;
    // The device rectangle's outline with a two-pixel shadow to the right and below.
    void DrawWorldPage(TKolvexDC& ActDC) const;

    // ---- Fields ----
    double WorldX1 = 0;   // world x that maps to WorldVX1
    double WorldY1 = 0;   // world y that maps to WorldVY1
    double WorldX2 = 0;
    double WorldY2 = 0;
    double WorldXS = 1;   // world units per device pixel, signed
    double WorldYS = 1;
    qint32 WorldVX1 = 0;  // device x of the left edge
    qint32 WorldVY1 = 0;  // device y of the lower edge (the edge of WorldY1)
    qint32 WorldVX2 = 0;  // device x of the right edge
    qint32 WorldVY2 = 0;  // device y of the upper edge (the edge of WorldY2)

private:
    // Round(quotient) + base, clamped to the pixel limit; NaN gives the lower limit. Beyond 2^51
    // RoundHalfEvenNear keeps the magnitude, and such quotients are clamped anyway.
    static qint32 ToPixel(double quotient, qint32 base)
    {
        const double rounded = RoundHalfEvenNear(quotient);
        if (std::fabs(rounded) <= 4294967296.0) {
            const qint64 pixel = qint64(rounded) + base;
            return pixel > kPixelLimit ? kPixelLimit : (pixel < -kPixelLimit ? -kPixelLimit : qint32(pixel));
        }
        return rounded > 0 ? kPixelLimit : -kPixelLimit;
    }
    static qint32 RoundToInt32(double value);
};

// ---- Fitting ----
// Fits an area of Width × Height into Rect keeping its aspect ratio (centred, or as WhatFit
// says); Rect returns the device rectangle used. A temporary world system does it (W2Pix
// changes as with any system).
void FitRectCentered(qint32 Height, qint32 Width, TKRect& Rect);
void FitRectByType(qint32 Height, qint32 Width, FitType WhatFit, TKRect& Rect);
// The extent widened about its middle on one axis to the aspect ratio Width / Height; false
// (results a copy of the extent) when a span is zero within 1E-12.
bool FitExtentToAspectRatio(double X1, double X2, double Y1, double Y2, double Width, double Height, double& NewX1,
                            double& NewX2, double& NewY1, double& NewY2);
// The scale denominator of L metres shown on N tenths of a millimetre, rounded to the precision
// the resolution of N allows; 1 for negative N.
double CalcRoundedMapScale(qint32 N, double L);
// Raises Divisor so that |Value| / Divisor stays below 32000.
void AdjustScaleDivisor(qint32 Value, qint32& Divisor);
void AdjustScaleDivisorForRect(const TKRect& R, qint32& Divisor);
