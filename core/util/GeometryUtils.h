#pragma once

#include "core/model/TK_Stream.h"

#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtGui/QRegion>

// Plane geometry for drawings, charts and graphics: intervals, rectangles and screen regions,
// perpendiculars and intersections, bearings and rotation, axis division and a small complex
// number kit. Coordinates are doubles in the drawing's units, except for the rectangle, region
// and screen-point routines, which work on 32-bit pixels with y growing downwards (TKRect:
// Right and Bottom lie just outside the rectangle).
//
// "With tolerance" means SameRealValue (FloatText.h) decides about equality; the routines that
// say "exact" compare plainly.

struct TRealPoint3D {
    double x = 0;
    double y = 0;
    double z = 0;
};

struct TComplexValue {
    long double Re = 0;
    long double Im = 0;
};

// ---- Intervals and ranges ----
// False when B1 and B2 are about equal; otherwise true when A1 lies in [B1, B2), A2 in
// (B1, B2], or [A1, A2] covers [B1, B2] (all with tolerance). Then Lo = max(A1, B1) and
// Hi = min(A2, B2); on false both are left alone.
bool IntervalOverlap(double& Lo, double& Hi, double A1, double A2, double B1, double B2);
bool IntervalsOverlap(double A1, double A2, double B1, double B2);
// For a Value about 0: whether Low is about 0; otherwise Low < Value <= High with tolerance.
bool InHalfOpenRange(double Value, double Low, double High);
// True when Value lies OUTSIDE the range Low..High, each end inclusive unless its exclusive flag
// is set (with tolerance). LowMark becomes ">" for an exclusive low end, HighMark "<" for an
// exclusive high end, else empty.
bool CheckRangeBounds(bool ExclusiveLow, bool ExclusiveHigh, QString& LowMark, double Value, double Low, double High,
                      QString& HighMark);
// Indexes of the first and last multiple of Step within Lower..Upper: the quotients truncated
// towards zero, First plus 1 when Lower / Step has a fraction and Lower >= 0, Last minus 1 when
// Upper / Step has a fraction and Upper <= 0. Quotients beyond the 32-bit range are clamped to
// it; a zero step or an infinite bound gives First 0 and Last -1, no index.
void GridIndexRange(qint32& First, qint32& Last, double Lower, double Upper, double Step);

// ---- Rectangles, regions and screen points ----
// Whether R1 lies completely inside R2 (the intersection equals R1); an empty R1 counts as
// inside.
bool RectInsideRect(const TKRect& R1, const TKRect& R2);
// Whether the rectangle (X1, Y1)-(X2, Y2) minus the region leaves nothing; a rectangle of zero
// width or height is widened to (X1, Y1)-(X2 + 1, Y2 + 1) first. False when the region
// operation fails (which QRegion never does).
bool RectCoveredByRegion(const QRegion& Region, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2);
// Whether the rectangle and the region have no common area (no widening).
bool RectOutsideRegion(const QRegion& Region, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2);
// Whether P lies in the square of HalfWidth pixels around Centre, borders included.
bool PointNearPoint(const QPoint& P, const QPoint& Centre, qint32 HalfWidth);
double PointDistance(const QPoint& P1, const QPoint& P2);
// Bounds grows to contain both corners, given in any order.
void ExtendBoundsByRect(qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, TKRect& Bounds);
// Left and Top take the smaller, Right and Bottom the larger value.
void ExtendBoundsByCorners(qint32 Left, qint32 Top, qint32 Right, qint32 Bottom, TKRect& Bounds);
// Bounds grows to contain the square (X - R, Y - R)-(X + R, Y + R), clamped to 32 bits.
void ExtendBoundsByCircle(qint32 X, qint32 Y, qint32 R, TKRect& Bounds);
// The groundwater-level sign: kind 2 is 30 x 20 pixels, every other kind 15 x 30.
qint32 GetGWSignWidth(quint8 Kind);
qint32 GetGWSignHeight(quint8 Kind);

// ---- Lines and segments ----
// The foot of the perpendicular from (PX, PY) onto the line through (X1, Y1) and (X2, Y2);
// true when it lies within the segment's bounding box (with tolerance).
bool PerpendicularFoot(double& FX, double& FY, double X1, double Y1, double X2, double Y2, double PX, double PY);
// The y of the line through the two points at X; true when it lies between YBound1 and
// YBound2 in either order (with tolerance). A horizontal line sets Y only when it lies
// between the bounds; a vertical one gives false and leaves Y alone.
bool SegmentYAtX(double& Y, double X1, double Y1, double X2, double Y2, double X, double YBound1, double YBound2);
// The intersection of the line through A1 and A2 with the line through B1 and B2 (x and y
// only, exact comparisons); parallel lines raise EKolvexError 6082.
void LineIntersectionOrError(const TRealPoint3D& A1, const TRealPoint3D& A2, const TRealPoint3D& B1,
                             const TRealPoint3D& B2, TRealPoint3D& Result);
// The intersection of the segments (X1, Y1)-(X2, Y2) and (X3, Y3)-(X4, Y4) (exact
// comparisons); true only when the lines meet in one point that lies within both segments.
// X and Y are set whenever the lines meet in one point.
bool SegmentIntersection(double& X, double& Y, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                         double X4, double Y4);

// ---- Angles and rotation ----
double CosDeg(double Angle);
// The direction from point 1 to point 2 in whole degrees 0..360, counter-clockwise from the
// positive x axis on a screen whose y grows downwards (halves rounded to even).
qint32 BearingDegrees(double X1, double Y1, double X2, double Y2);
// (X, Y) rotated by Angle degrees and moved by the offset; an Angle about 0 gives (X, Y) without
// the offset.
void RotatePoint(double& XOut, double& YOut, double X, double Y, double OffsetX, double OffsetY, double Angle);

// ---- Axis division ----
// A step with which N intervals from Lower reach Upper, rounded at the leading significant digit
// of Range / N and then taken as the difference of the rounded grid values; Digit is the power
// of ten of the final step's leading digit. Step 1 and Digit 1 stay when Lower > Upper, N < 1 or
// the range is not finite; equal bounds give Step 0.
void NiceAxisStep(qint32 N, double& Step, qint32& Digit, double Lower, double Upper);

// ---- Complex numbers ----
TComplexValue MakeComplex(long double Re, long double Im);
TComplexValue ComplexAdd(const TComplexValue& A, const TComplexValue& B);
TComplexValue ComplexMul(const TComplexValue& A, const TComplexValue& B);
TComplexValue ComplexMulReal(const TComplexValue& A, long double R);
