/*
 * Works out which part of a map is shown and what scale or page size goes with it. The extent, a
 * user extent, a user-centred extent and the rounding settings are plain stored values; the
 * DisplayExtent methods choose between them on each call, so a change shows at once. Centre, scale
 * and page size are derived from these four edges and nothing is cached.
 */
#include "documents/TADC_EGISMapInfo.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/util/NumberUtils.h"

#include <cmath>

namespace TADC_EGISMapInfo_impl {
namespace {

// The number of decimal digits of a non-negative whole number (0 has one).
int DecimalDigits(double value)
{
    int digits = 1;
    // Dividing never brings an infinite value below 10, so the cap ends the loop; a finite double
    // has at most 309 digits.
    while (value >= 10.0 && digits < 400) {
        value = std::floor(value / 10.0);
        ++digits;
    }
    return digits;
}

} // namespace
} // namespace TADC_EGISMapInfo_impl

TADC_EGISMapInfo::TADC_EGISMapInfo()
{
    // While the class is not registered the pointer stays null, so users of ScaleBarParams must
    // test it.
    if (GetKolvexClass(ScaleBarParamsClassID))
        ScaleBarParams = CreateClassByID(ScaleBarParamsClassID);
}

TADC_EGISMapInfo::~TADC_EGISMapInfo() = default;

void TADC_EGISMapInfo::SetMapUserExtent(bool AUserExtent, double XMin, double YMin, double XMax, double YMax,
                                        bool AUserCenter, double XCMin, double YCMin, double XCMax, double YCMax,
                                        bool RMapLimits, double RStep)
{
    // Values are stored unchecked; HasUserExtent and HasUserCenter test them on reading, so a set
    // flag with an empty range falls through to the next choice.
    UserExtent = AUserExtent;
    UserExtentXMin = XMin;
    UserExtentYMin = YMin;
    UserExtentXMax = XMax;
    UserExtentYMax = YMax;
    UserCenter = AUserCenter;
    UserCenterXMin = XCMin;
    UserCenterYMin = YCMin;
    UserCenterXMax = XCMax;
    UserCenterYMax = YCMax;
    RoundMapLimits = RMapLimits;
    RoundStep = RStep;
}

bool TADC_EGISMapInfo::HasUserExtent() const
{
    return UserExtent && UserExtentXMin < UserExtentXMax && UserExtentYMin < UserExtentYMax;
}

bool TADC_EGISMapInfo::HasUserCenter() const
{
    return UserCenter && UserCenterXMin < UserCenterXMax && UserCenterYMin < UserCenterYMax;
}

double TADC_EGISMapInfo::CheckRoundExtentMin(double Value) const
{
    // Written as a negation so that a NaN step also returns the value unrounded, as a zero or
    // negative one does.
    if (!RoundMapLimits || !(RoundStep > 0.0))
        return Value;
    return std::trunc(Value / RoundStep) * RoundStep;
}

double TADC_EGISMapInfo::CheckRoundExtentMax(double Value) const
{
    if (!RoundMapLimits || !(RoundStep > 0.0))
        return Value;
    // Taking 1 off first keeps a value already on a step: with step 1000, 2000 stays 2000 while
    // 2001 gives 3000.
    return std::trunc((Value - 1.0) / RoundStep) * RoundStep + RoundStep;
}

// All four edge methods must test in the same order, or the edges of one rectangle would come from
// different extents.
double TADC_EGISMapInfo::DisplayExtentXMin() const
{
    if (HasUserExtent())
        return CheckRoundExtentMin(UserExtentXMin);
    if (HasUserCenter())
        return UserCenterXMin;
    return CheckRoundExtentMin(MapExtentXMin);
}

double TADC_EGISMapInfo::DisplayExtentYMin() const
{
    if (HasUserExtent())
        return CheckRoundExtentMin(UserExtentYMin);
    if (HasUserCenter())
        return UserCenterYMin;
    return CheckRoundExtentMin(MapExtentYMin);
}

double TADC_EGISMapInfo::DisplayExtentXMax() const
{
    if (HasUserExtent())
        return CheckRoundExtentMax(UserExtentXMax);
    if (HasUserCenter())
        return UserCenterXMax;
    return CheckRoundExtentMax(MapExtentXMax);
}

double TADC_EGISMapInfo::DisplayExtentYMax() const
{
    if (HasUserExtent())
        return CheckRoundExtentMax(UserExtentYMax);
    if (HasUserCenter())
        return UserCenterYMax;
    return CheckRoundExtentMax(MapExtentYMax);
}

double TADC_EGISMapInfo::GetCenterX() const
{
    const double minimum = DisplayExtentXMin();
    return (DisplayExtentXMax() - minimum) / 2.0 + minimum;
}

double TADC_EGISMapInfo::GetCenterY() const
{
    const double minimum = DisplayExtentYMin();
    return (DisplayExtentYMax() - minimum) / 2.0 + minimum;
}

double TADC_EGISMapInfo::MapScale() const
{
    using namespace TADC_EGISMapInfo_impl;
    const qint32 n = MapWidth;
    // Without a width on the page there is no scale to tell apart.
    if (n <= 0)
        return 1.0;
    const double x = (DisplayExtentXMax() - DisplayExtentXMin()) * 10000.0;
    const double c = RoundHalfEvenReal(x / n);
    // A width of 1 would divide by zero here, so it takes c itself.
    const double d = n < 2 ? c : RoundHalfEvenReal(x / (n - 1));
    const double e = RoundHalfEvenReal(x / (double(n) + 1.0));
    // The scales for one unit less and one more of width show how far c is uncertain. For an
    // extent 12345 wide and a width of 1000, c is 123450, d 123574 and e 123327, so the spread is
    // 124, the unit 1000 and the result 123000.
    const double spread = RoundHalfEvenReal(qMax(std::fabs(d - c), std::fabs(e - c)));
    if (!std::isfinite(c) || !std::isfinite(spread))
        return c;
    const double unit = std::pow(10.0, DecimalDigits(spread));
    return RoundHalfEvenReal(c / unit) * unit;
}

void TADC_EGISMapInfo::CalculateScaleSize(double AScale, qint32& Width, qint32& Height) const
{
    if (AScale == 0.0)
        return;
    // Uses the same 10000 as MapScale: an extent of 10000 at scale 100000 gives the factor 10 and
    // a size of 1000.
    const double factor = AScale / 10000.0;
    Width = qint32(RoundHalfEven((DisplayExtentXMax() - DisplayExtentXMin()) / factor));
    Height = qint32(RoundHalfEven((DisplayExtentYMax() - DisplayExtentYMin()) / factor));
}
