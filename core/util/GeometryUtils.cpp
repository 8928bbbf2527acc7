/*
 * Tests ranges, rectangles and lines against each other, and does the related arithmetic for
 * rotation, axis steps and complex numbers. Results come back mostly through reference parameters,
 * with the return value telling whether they apply; some are written even when it is false.
 * Interval tests and the perpendicular foot compare with the tolerance of SameRealValue, whereas
 * the two line intersections compare exactly. Integer coordinates are widened before they are
 * added or subtracted, and clamped where a 32-bit result is needed. Nothing is kept between calls.
 */
#include "core/util/GeometryUtils.h"

#include "core/messages/EKolvexError.h"
#include "core/util/FloatText.h"
#include "core/util/NumberUtils.h"

#include <QtCore/QRect>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace GeometryUtils_impl {
namespace {

constexpr quint16 NoIntersectionPointMessage = 6082;

// Comparisons with tolerance: "equal" is SameRealValue.
bool greaterOrEqual(double a, double b)
{
    return a > b || SameRealValue(a, b);
}

bool lessOrEqual(double a, double b)
{
    return a < b || SameRealValue(a, b);
}

// The strict tests leave out values within the tolerance: 1 and 1 + 1E-13 are equal, so neither is
// greater or less.
bool greater(double a, double b)
{
    return a > b && !SameRealValue(a, b);
}

bool less(double a, double b)
{
    return a < b && !SameRealValue(a, b);
}

// Whether value lies between the smaller and the larger bound, borders included.
bool betweenWithTolerance(double value, double bound1, double bound2)
{
    return greaterOrEqual(value, std::min(bound1, bound2)) && lessOrEqual(value, std::max(bound1, bound2));
}

bool betweenExact(double value, double bound1, double bound2)
{
    return value >= std::min(bound1, bound2) && value <= std::max(bound1, bound2);
}

qint32 clampTo32(qint64 value)
{
    return static_cast<qint32>(
        std::clamp<qint64>(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

qint32 truncatedQuotient(double quotient)
{
    // Converting a double outside the range of qint32 is undefined in C++, so both limits are
    // tested before the cast. NaN would pass both tests; GridIndexRange rules it out beforehand.
    const double whole = std::trunc(quotient);
    if (whole <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    if (whole >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    return static_cast<qint32>(whole);
}

// The rectangle of two corner points with the right and bottom edges outside, as a QRect.
QRect rectFromEdges(qint32 x1, qint32 y1, qint32 x2, qint32 y2)
{
    const qint32 left = std::min(x1, x2);
    const qint32 top = std::min(y1, y2);
    // Two 32-bit edges can lie further apart than 32 bits hold, hence the 64-bit difference.
    const qint64 width = qint64(std::max(x1, x2)) - left;
    const qint64 height = qint64(std::max(y1, y2)) - top;
    return QRect(left, top, clampTo32(width), clampTo32(height));
}

// Rounding to the nearest multiple of 10^digit, halves to even.
double roundToDigit(double value, qint32 digit)
{
    // Digit counts powers of ten upwards and decimals count them downwards: digit 1 rounds to
    // tens, digit -2 to hundredths.
    return RoundToDecimals(value, -digit);
}

// The smallest multiple of 10^digit not below the value.
double ceilToDigit(double value, qint32 digit)
{
    // 91 with digit 1 gives 9.1 units, raised to 10 and so to 100. The final rounding removes what
    // the multiplication by a fractional unit may leave behind.
    const double unit = std::pow(10.0, digit);
    return RoundToDecimals(std::ceil(value / unit) * unit, -digit);
}

// The tolerance test at extended precision with the bound 1E-16.
bool sameExtendedValue(long double a, long double b)
{
    const long double smaller = std::min(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) <= std::max(1e-16L, 1e-16L * smaller);
}

// The few steps of the lower bound tried for the first positive rounded difference; a step
// that vanishes against the bound never gives one.
constexpr int MaxStepOffsets = 1000;

} // namespace
} // namespace GeometryUtils_impl

// ---- Intervals and ranges ----

bool IntervalOverlap(double& Lo, double& Hi, double A1, double A2, double B1, double B2)
{
    // A B without length overlaps nothing. Both intervals are expected with their lower bound
    // first.
    if (SameRealValue(B1, B2))
        return false;
    const bool a1InB = GeometryUtils_impl::greaterOrEqual(A1, B1) && GeometryUtils_impl::less(A1, B2);
    const bool a2InB = GeometryUtils_impl::greater(A2, B1) && GeometryUtils_impl::lessOrEqual(A2, B2);
    const bool aCoversB = GeometryUtils_impl::lessOrEqual(A1, B1) && GeometryUtils_impl::greaterOrEqual(A2, B2);
    // Intervals that merely touch do not overlap: 1..2 and 2..3 fail all three tests. Lo and Hi
    // are then left as they were.
    if (!(a1InB || a2InB || aCoversB))
        return false;
    Lo = std::max(A1, B1);
    Hi = std::min(A2, B2);
    return true;
}

bool IntervalsOverlap(double A1, double A2, double B1, double B2)
{
    double lo = 0;
    double hi = 0;
    return IntervalOverlap(lo, hi, A1, A2, B1, B2);
}

bool InHalfOpenRange(double Value, double Low, double High)
{
    // A value of zero belongs only to a range that starts at zero, so 0 is in 0..10 although the
    // lower bound is otherwise outside. Of the ranges 0..10 and 10..20, the value 10 falls in the
    // first.
    if (SameRealValue(Value, 0))
        return SameRealValue(Low, 0);
    return GeometryUtils_impl::less(Low, Value) && GeometryUtils_impl::lessOrEqual(Value, High);
}

bool CheckRangeBounds(bool ExclusiveLow, bool ExclusiveHigh, QString& LowMark, double Value, double Low, double High,
                      QString& HighMark)
{
    LowMark = ExclusiveLow ? QStringLiteral(">") : QString();
    HighMark = ExclusiveHigh ? QStringLiteral("<") : QString();
    const bool aboveLow =
        ExclusiveLow ? GeometryUtils_impl::greater(Value, Low) : GeometryUtils_impl::greaterOrEqual(Value, Low);
    const bool belowHigh =
        ExclusiveHigh ? GeometryUtils_impl::less(Value, High) : GeometryUtils_impl::lessOrEqual(Value, High);
    // True means that the value is out of range. With Low 5 the value 5 is reported when the bound
    // is exclusive and accepted when it is inclusive.
    return !(aboveLow && belowHigh);
}

void GridIndexRange(qint32& First, qint32& Last, double Lower, double Upper, double Step)
{
    const double lowerQuotient = Lower / Step;
    const double upperQuotient = Upper / Step;
    // A zero step ends here, as its quotients are infinite or NaN; 0..-1 makes a loop from First
    // to Last run no times.
    if (!std::isfinite(lowerQuotient) || !std::isfinite(upperQuotient)) {
        First = 0;
        Last = -1;
        return;
    }
    // Truncation goes towards zero, so it already rounds a negative lower bound up and a positive
    // upper bound down; only the other signs need the correction by one. For 2.5..7.5 with step 2
    // the quotients 1.25 and 3.75 give the indices 2..3, the multiples 4 and 6.
    First = GeometryUtils_impl::truncatedQuotient(lowerQuotient);
    if (lowerQuotient != std::trunc(lowerQuotient) && Lower >= 0 && First < std::numeric_limits<qint32>::max())
        ++First;
    Last = GeometryUtils_impl::truncatedQuotient(upperQuotient);
    if (upperQuotient != std::trunc(upperQuotient) && Upper <= 0 && Last > std::numeric_limits<qint32>::min())
        --Last;
}

// ---- Rectangles, regions and screen points ----

bool RectInsideRect(const TKRect& R1, const TKRect& R2)
{
    // An empty R1 counts as inside, wherever it lies.
    if (R1.Right <= R1.Left || R1.Bottom <= R1.Top)
        return true;
    return R1.Left >= R2.Left && R1.Top >= R2.Top && R1.Right <= R2.Right && R1.Bottom <= R2.Bottom;
}

bool RectCoveredByRegion(const QRegion& Region, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2)
{
    // A line has no area and would count as covered by any region, so it is widened by one: X 5..5
    // and Y 0..10 are tested as 5..6 and 0..11.
    if (X1 == X2 || Y1 == Y2) {
        X2 = GeometryUtils_impl::clampTo32(qint64(X2) + 1);
        Y2 = GeometryUtils_impl::clampTo32(qint64(Y2) + 1);
    }
    return QRegion(GeometryUtils_impl::rectFromEdges(X1, Y1, X2, Y2)).subtracted(Region).isEmpty();
}

bool RectOutsideRegion(const QRegion& Region, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2)
{
    // QRegion counts a line of zero width as overlapping; it has no area.
    const QRect rect = GeometryUtils_impl::rectFromEdges(X1, Y1, X2, Y2);
    return rect.isEmpty() || !Region.intersects(rect);
}

bool PointNearPoint(const QPoint& P, const QPoint& Centre, qint32 HalfWidth)
{
    // The neighbourhood is a square with its border included: (13, 13) is near (10, 10) for a half
    // width of 3, though its distance is over 4.
    return std::llabs(qint64(P.x()) - Centre.x()) <= HalfWidth && std::llabs(qint64(P.y()) - Centre.y()) <= HalfWidth;
}

double PointDistance(const QPoint& P1, const QPoint& P2)
{
    return std::hypot(double(P2.x()) - double(P1.x()), double(P2.y()) - double(P1.y()));
}

void ExtendBoundsByRect(qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, TKRect& Bounds)
{
    Bounds.Left = std::min({Bounds.Left, X1, X2});
    Bounds.Top = std::min({Bounds.Top, Y1, Y2});
    Bounds.Right = std::max({Bounds.Right, X1, X2});
    Bounds.Bottom = std::max({Bounds.Bottom, Y1, Y2});
}

// Unlike ExtendBoundsByRect this relies on Left <= Right and Top <= Bottom; swapped edges could
// leave the bounds too small.
void ExtendBoundsByCorners(qint32 Left, qint32 Top, qint32 Right, qint32 Bottom, TKRect& Bounds)
{
    Bounds.Left = std::min(Bounds.Left, Left);
    Bounds.Top = std::min(Bounds.Top, Top);
    Bounds.Right = std::max(Bounds.Right, Right);
    Bounds.Bottom = std::max(Bounds.Bottom, Bottom);
}

void ExtendBoundsByCircle(qint32 X, qint32 Y, qint32 R, TKRect& Bounds)
{
    ExtendBoundsByRect(GeometryUtils_impl::clampTo32(qint64(X) - R), GeometryUtils_impl::clampTo32(qint64(Y) - R),
                       GeometryUtils_impl::clampTo32(qint64(X) + R), GeometryUtils_impl::clampTo32(qint64(Y) + R),
                       Bounds);
}

qint32 GetGWSignWidth(quint8 Kind)
{
    return Kind == 2 ? 30 : 15;
}

qint32 GetGWSignHeight(quint8 Kind)
{
    return Kind == 2 ? 20 : 30;
}

// ---- Lines and segments ----

bool PerpendicularFoot(double& FX, double& FY, double X1, double Y1, double X2, double Y2, double PX, double PY)
{
    // Horizontal and vertical lines are handled first, since the slopes below would divide by
    // zero. The foot is set in every case, and the result tells whether it lies on the segment.
    if (SameRealValue(Y1, Y2)) {
        FX = PX;
        FY = Y1;
        return GeometryUtils_impl::betweenWithTolerance(PX, X1, X2);
    }
    if (SameRealValue(X1, X2)) {
        FX = X1;
        FY = PY;
        return GeometryUtils_impl::betweenWithTolerance(PY, Y1, Y2);
    }
    // The foot is where the line meets its perpendicular through P. For (0, 0)-(4, 4) and P (4,
    // 0): m = 1, p = -1, c = 4 and b = 0, so FX = 4 / 2 = 2 and FY = 4 - 2 = 2.
    const double m = (Y1 - Y2) / (X1 - X2);
    const double p = -1 / m;
    const double c = PY - p * PX;
    const double b = Y1 - X1 * m;
    FX = (c - b) / (m - p);
    FY = c + p * FX;
    return GeometryUtils_impl::betweenWithTolerance(FX, X1, X2) && GeometryUtils_impl::betweenWithTolerance(FY, Y1, Y2);
}

bool SegmentYAtX(double& Y, double X1, double Y1, double X2, double Y2, double X, double YBound1, double YBound2)
{
    if (SameRealValue(Y1, Y2)) {
        if (!GeometryUtils_impl::betweenWithTolerance(Y1, YBound1, YBound2))
            return false;
        Y = Y1;
        return true;
    }
    if (SameRealValue(X1, X2))
        return false;
    const double m = (Y1 - Y2) / (X1 - X2);
    // Only Y is checked; X may lie outside X1..X2. Here Y is written even when the result is
    // false, while the horizontal case above sets it only within the bounds.
    Y = m * X + (Y1 - X1 * m);
    return GeometryUtils_impl::betweenWithTolerance(Y, YBound1, YBound2);
}

void LineIntersectionOrError(const TRealPoint3D& A1, const TRealPoint3D& A2, const TRealPoint3D& B1,
                             const TRealPoint3D& B2, TRealPoint3D& Result)
{
    // The exact test is enough to keep a zero divisor out of the slopes. Just x and y of the
    // result are set.
    const bool aVertical = A1.x == A2.x;
    const bool bVertical = B1.x == B2.x;
    if (aVertical && bVertical)
        throw EKolvexError::CreateRes(GeometryUtils_impl::NoIntersectionPointMessage);
    if (aVertical) {
        const double mB = (B2.y - B1.y) / (B2.x - B1.x);
        const double bB = B1.y - B1.x * mB;
        Result.x = A1.x;
        Result.y = mB * Result.x + bB;
        return;
    }
    const double mA = (A2.y - A1.y) / (A2.x - A1.x);
    const double bA = A1.y - A1.x * mA;
    if (bVertical) {
        Result.x = B1.x;
        Result.y = mA * Result.x + bA;
        return;
    }
    const double mB = (B2.y - B1.y) / (B2.x - B1.x);
    const double bB = B1.y - B1.x * mB;
    // Equal slopes include two descriptions of the same line, which also raise the error.
    if (mA == mB)
        throw EKolvexError::CreateRes(GeometryUtils_impl::NoIntersectionPointMessage);
    Result.x = (bA - bB) / (mB - mA);
    Result.y = bA + mA * Result.x;
}

bool SegmentIntersection(double& X, double& Y, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                         double X4, double Y4)
{
    // Slopes and intercepts only where the case has them, so nothing divides by zero.
    const auto slope = [](double xa, double ya, double xb, double yb) { return (yb - ya) / (xb - xa); };
    if (X1 == X2) {
        if (X3 == X4)
            return false;
        const double mB = slope(X3, Y3, X4, Y4);
        // The fixed coordinate is copied, not computed, because the exact test at the end accepts
        // only X1 itself for a vertical segment. The horizontal cases copy Y for the same reason.
        X = X1;
        Y = mB * X + (Y3 - X3 * mB);
    } else if (X3 == X4) {
        const double mA = slope(X1, Y1, X2, Y2);
        X = X3;
        Y = mA * X + (Y1 - X1 * mA);
    } else if (Y1 == Y2) {
        if (Y3 == Y4)
            return false;
        const double mB = slope(X3, Y3, X4, Y4);
        Y = Y1;
        X = (Y - (Y3 - X3 * mB)) / mB;
    } else if (Y3 == Y4) {
        const double mA = slope(X1, Y1, X2, Y2);
        Y = Y3;
        X = (Y - (Y1 - X1 * mA)) / mA;
    } else {
        const double mA = slope(X1, Y1, X2, Y2);
        const double mB = slope(X3, Y3, X4, Y4);
        if (mA == mB)
            return false;
        const double bA = Y1 - X1 * mA;
        const double bB = Y3 - X3 * mB;
        X = (bB - bA) / (mA - mB);
        Y = bB + mB * X;
    }
    // Shared end points count as an intersection. X and Y hold the crossing of the full lines even
    // when it lies off the segments.
    return GeometryUtils_impl::betweenExact(X, X1, X2) && GeometryUtils_impl::betweenExact(X, X3, X4) &&
        GeometryUtils_impl::betweenExact(Y, Y1, Y2) && GeometryUtils_impl::betweenExact(Y, Y3, Y4);
}

// ---- Angles and rotation ----

double CosDeg(double Angle)
{
    return std::cos(Angle * 0.0174532925199433);
}

qint32 BearingDegrees(double X1, double Y1, double X2, double Y2)
{
    // Y1 - Y2 makes angles run counter-clockwise from the right where y grows downwards: from (0,
    // 0) to (0, -10) is 90 degrees, to (0, 10) it is 270.
    double angle = std::atan2(Y1 - Y2, X2 - X1);
    if (angle < 0)
        angle += 6.283185307179586477;
    // Rounding comes after the shift to positive angles, so 359.7 degrees is returned as 360.
    return static_cast<qint32>(std::nearbyint(angle * 57.2957795130823));
}

void RotatePoint(double& XOut, double& YOut, double X, double Y, double OffsetX, double OffsetY, double Angle)
{
    if (SameRealValue(Angle, 0)) {
        XOut = X;
        YOut = Y;
        return;
    }
    const double r = Angle * std::numbers::pi / 180;
    const double c = std::cos(r);
    const double s = std::sin(r);
    // The turn is about the origin and the offset is added afterwards: (1, 0) by 90 degrees with
    // offset (5, 5) gives (5, 6).
    XOut = c * X - s * Y + OffsetX;
    YOut = s * X + c * Y + OffsetY;
}

// ---- Axis division ----

void NiceAxisStep(qint32 N, double& Step, qint32& Digit, double Lower, double Upper)
{
    // These values are what the caller gets for reversed bounds, N below 1 or a range that is not
    // finite.
    Step = 1;
    Digit = 1;
    const double range = Upper - Lower;
    if (Lower > Upper || N < 1 || !std::isfinite(range))
        return;
    Step = range / N;
    // N = 1 is left out because N - 1 would then be a zero divisor.
    if (N > 1 && !GeometryUtils_impl::sameExtendedValue(range, static_cast<long double>(N) * Step))
        Step = range / (N - 1);
    Digit = LeadingDigitExponent(Step);
    Step = GeometryUtils_impl::roundToDigit(Step, Digit);
    // Equal bounds end here with a step of 0, so callers must not divide by the step untested.
    if (Step == 0)
        return;
    int h = 1;
    // Dividing the range into ever fewer parts raises the step until N steps cover it. With N 7,
    // range 97 and Digit 1, a step of 10 reaches only 70; 97 / 6 = 16.2 then rounds to 20, which
    // is enough.
    while (GeometryUtils_impl::less(N * Step, range)) {
        if (N - h <= 0) {
            Step = GeometryUtils_impl::roundToDigit(range / N + 1, Digit);
            // Rounding can still fall short of the range (91 with tens gives 90): then the next
            // multiple up.
            if (GeometryUtils_impl::less(N * Step, range))
                Step = GeometryUtils_impl::ceilToDigit(range / N, Digit);
            break;
        }
        Step = GeometryUtils_impl::roundToDigit(range / (N - h), Digit);
        ++h;
    }
    const double lowerRounded = GeometryUtils_impl::roundToDigit(Lower, Digit);
    // Looks for the distance between neighbouring rounded positions. With Lower 15, Step 10 and
    // Digit 1, both 15 and 25 round to 20 and 35 rounds to 40, so the second offset gives 20.
    for (int o = 1; o <= GeometryUtils_impl::MaxStepOffsets; ++o) {
        const double difference = GeometryUtils_impl::roundToDigit(Lower + o * Step, Digit) - lowerRounded;
        if (difference > 0) {
            // Halves rounded to even can make the difference one unit smaller than the step;
            // such a difference no longer reaches Upper in N steps and is not taken.
            if (!GeometryUtils_impl::less(N * difference, range))
                Step = difference;
            break;
        }
    }
    // The step may have moved into another decade since Digit was found, as from 90 to 100.
    Digit = LeadingDigitExponent(Step);
}

// ---- Complex numbers ----

TComplexValue MakeComplex(long double Re, long double Im)
{
    return TComplexValue {Re, Im};
}

TComplexValue ComplexAdd(const TComplexValue& A, const TComplexValue& B)
{
    return TComplexValue {A.Re + B.Re, A.Im + B.Im};
}

TComplexValue ComplexMul(const TComplexValue& A, const TComplexValue& B)
{
    // (1, 2) times (3, 4) gives (3 - 8, 4 + 6) = (-5, 10).
    return TComplexValue {A.Re * B.Re - A.Im * B.Im, A.Re * B.Im + A.Im * B.Re};
}

TComplexValue ComplexMulReal(const TComplexValue& A, long double R)
{
    return ComplexMul(A, MakeComplex(R, 0));
}
