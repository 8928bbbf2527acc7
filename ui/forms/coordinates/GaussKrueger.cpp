/*
 * Converts between geographic coordinates in degrees and Gauss-Krueger coordinates in metres,
 * moves points between zones, derives map sheet numbers and transforms points between the
 * Krassowsky and Bessel ellipsoids. An easting carries its zone in the millions and an offset of
 * 500000 for the central meridian. The GK_ conversions share one selected ellipsoid, which stays
 * in force until it is selected anew; zone changes and sheet numbers are built on them.
 * TransformCoordinatesExt ignores that selection and runs its own chain from source grid to target
 * grid with fixed tables. Angles are radians or arcseconds inside the calculations.
 */
#include "ui/forms/coordinates/GaussKrueger.h"

#include "core/util/GeometryUtils.h"
#include "core/util/NumberUtils.h"

#include <array>
#include <cmath>

namespace GaussKrueger_impl {
namespace {

using real = long double;

// Degrees per radian, and radians per arcsecond.
constexpr real Rho = 57.29577951308215L;
constexpr real RhoSeconds = 4.84813681109536e-6L;

// Semi-major axis in metres, then the flattening itself, whereas TTransformEllipsoid holds the
// inverse flattening.
constexpr TGKEllipsoid Bessel {6377397.155L, 1 / 299.1528129L};
constexpr TGKEllipsoid Krassowsky {6378245.0L, 1 / 298.3L};

// One value for the whole process, Bessel until another is selected; the non-const reference is
// what GK_SelectEllipsoid writes through.
TGKEllipsoid& ellipsoid()
{
    static TGKEllipsoid selected = Bessel;
    return selected;
}

real radians(real degrees)
{
    return degrees / Rho;
}

real normalized360(real degrees)
{
    // fmod keeps the sign of its argument, so a negative rest is lifted by a full turn: -10
    // becomes 350, and 370 becomes 10.
    real value = std::fmod(degrees, 360.0L);
    if (value < 0)
        value += 360;
    return value;
}

// The meridian arc from the equator by the Helmert series.
real meridianArc(const TGKEllipsoid& e, real phi)
{
    const real b = e.A * (1 - e.F);
    // The third flattening, (a - b) / (a + b), in whose powers the series runs; phi is in radians
    // and the arc comes out in metres, negative south of the equator.
    const real n = (e.A - b) / (e.A + b);
    const real n2 = n * n;
    const real n3 = n2 * n;
    const real n4 = n3 * n;
    return e.A / (1 + n) *
        ((1 + n2 / 4 + n4 / 64) * phi - 1.5L * (n - n3 / 8) * std::sin(2 * phi) +
         15.0L / 16 * (n2 - n4 / 4) * std::sin(4 * phi) - 35.0L / 48 * n3 * std::sin(6 * phi) +
         315.0L / 512 * n4 * std::sin(8 * phi));
}

// Sum of c[k-1] z^k for k = 1 ... 7 in complex arithmetic.
TComplexValue powerSeries(const std::array<real, 7>& c, const TComplexValue& z)
{
    TComplexValue sum = MakeComplex(0, 0);
    TComplexValue power = z;
    // The power is raised after its term is added, so the first coefficient meets z itself and no
    // constant term arises.
    for (const real ck : c) {
        sum = ComplexAdd(sum, ComplexMulReal(power, ck));
        power = ComplexMul(power, z);
    }
    return sum;
}

// ---- The extended transformation ----

// An ellipsoid of the extended transformation; the meridian arc is
// B(phi) = m phi" - A1 sin 2phi - A2 sin 4phi - A3 sin 6phi - A4 sin 8phi.
struct TTransformEllipsoid {
    real A;
    real InverseFlattening;
    real A1;
    real A2;
    real A3;
    real A4;
    // Metres of arc per arcsecond of latitude, which is why the linear term of the arc takes
    // arcseconds while the sines take radians.
    real M;
    real SecondEccentricity;
    // The polar radius of curvature, a / (1 - f); divided by sqrt(1 + eta2) it gives the radius of
    // curvature in the prime vertical.
    real PolarRadius;
};

// The values after the first two belong to exactly this axis and flattening; changing one of those
// means recomputing all the others.
constexpr TTransformEllipsoid TransformKrassowsky {6378245.0L,      298.3L,           16036.4802218L,
                                                   -16.8280532821L, 0.0219719037597L, -0.0000305617251645L,
                                                   30.8707947452L,  0.0820885218206L, 6399698.90178L};
constexpr TTransformEllipsoid TransformBessel {6377397.155L,   299.15281285L,    15988.638485L,
                                               -16.72994049L,  0.0217814440327L, -0.0000302118574051L,
                                               30.8668387788L, 0.0819708411452L, 6398786.84807L};

// Reference point (arcseconds) and parameters (P1 to P3 in arcseconds, P4 a scale difference).
constexpr real ReferenceLatitudeSeconds = 188575;
// The reference point lies at 52 degrees 22 minutes 55 seconds north and 13 degrees 4 minutes 2
// seconds east.
constexpr real ReferenceLongitudeSeconds = 47042;
constexpr std::array<real, 4> TransformParameters {-2.1L, 3.65L, -0.4L, 0};

// Indexed by k itself, beginning with 0!, while the coefficient arrays begin with k = 1.
constexpr real Factorials[9] = {1, 1, 2, 6, 24, 120, 720, 5040, 40320};

// The even and odd parts of sum c[k-1] u^k / k! for k = 1 ... 8.
struct TSeriesParts {
    real Even = 0;
    real Odd = 0;
};

// The parts are kept apart because the even powers correct the latitude or northing and the odd
// powers give the longitude or easting. Alternating signs, where needed, are already in the
// coefficients.
TSeriesParts factorialSeries(const std::array<real, 8>& c, real u)
{
    TSeriesParts parts;
    real power = 1;
    for (int k = 1; k <= 8; ++k) {
        power *= u;
        const real term = c[k - 1] * power / Factorials[k];
        if (k % 2 == 0)
            parts.Even += term;
        else
            parts.Odd += term;
    }
    return parts;
}

real tableArc(const TTransformEllipsoid& e, real phi)
{
    return e.M * (phi / RhoSeconds) - e.A1 * std::sin(2 * phi) - e.A2 * std::sin(4 * phi) - e.A3 * std::sin(6 * phi) -
        e.A4 * std::sin(8 * phi);
}

// The latitude (radians) whose meridian arc is the northing, to 0.000001".
real footpointLatitude(const TTransformEllipsoid& e, real northing)
{
    // Starts at 50 degrees and solves the arc formula for its linear term again and again. The
    // sine terms change slowly with latitude, so each round shrinks the error to about a
    // two-hundredth and a few rounds are enough.
    real seconds = 180000;
    for (int i = 0; i < 100; ++i) {
        const real phi = seconds * RhoSeconds;
        const real next = (northing + e.A1 * std::sin(2 * phi) + e.A2 * std::sin(4 * phi) + e.A3 * std::sin(6 * phi) +
                           e.A4 * std::sin(8 * phi)) /
            e.M;
        const bool done = std::fabs(next - seconds) < 0.000001L;
        seconds = next;
        // A NaN never satisfies the tolerance test, so the finite check is what ends the loop
        // early for such input.
        if (done || !std::isfinite(seconds))
            break;
    }
    return seconds * RhoSeconds;
}

// Central meridian (arcseconds) of a zone.
real zoneMeridianSeconds(real zone, bool sixDegrees)
{
    // Six-degree zone 3 has its meridian at 54000 arcseconds, 15 degrees; three-degree zone 4 has
    // it at 43200, 12 degrees.
    return sixDegrees ? zone * 21600 - 10800 : zone * 10800;
}

} // namespace
} // namespace GaussKrueger_impl

const TGKEllipsoid& GK_Ellipsoid()
{
    return GaussKrueger_impl::ellipsoid();
}

// 1 selects Bessel and 2 Krassowsky; with another value the present selection stays.
void GK_SelectEllipsoid(qint32 Kind)
{
    if (Kind == 1)
        GaussKrueger_impl::ellipsoid() = GaussKrueger_impl::Bessel;
    else if (Kind == 2)
        GaussKrueger_impl::ellipsoid() = GaussKrueger_impl::Krassowsky;
}

TGKCoordinates GK_FromGeographic(double Latitude, double Longitude, double CentralMeridian)
{
    using namespace GaussKrueger_impl;
    const TGKEllipsoid& e = ellipsoid();
    const real e2 = 2 * e.F - e.F * e.F;
    const real longitude = normalized360(Longitude);
    real meridian = 0;
    real zone = 0;
    // A central meridian of 1000 asks for the nearest three-degree zone: longitude 13.4 gives zone
    // 4 with meridian 12. In the default rounding mode a tie goes to the even zone, so 10.5 and
    // 13.5 both give zone 4.
    if (CentralMeridian != 1000) {
        meridian = normalized360(CentralMeridian);
        // The meridian is used as given and only the zone number is rounded. GK_ToGeographic
        // assumes 3 * zone, so only a multiple of 3 converts back to the same place.
        zone = std::nearbyint(meridian / 3);
    } else {
        zone = std::nearbyint(longitude / 3);
        meridian = 3 * zone;
    }
    const real falseEasting = zone * 1000000 + 500000;

    real lDegrees = longitude - meridian;
    // Takes the short way across the zero meridian: longitude 359 with meridian 0 becomes -1, and
    // longitude 1 with meridian 357 becomes 4.
    if (lDegrees > 300)
        lDegrees -= 360;
    else if (lDegrees < -300)
        lDegrees += 360;
    const real l = radians(lDegrees);
    const real phi = radians(Latitude);

    const real sinPhi = std::sin(phi);
    const real cosPhi = std::cos(phi);
    const real n = e.A / std::sqrt(1 - e2 * sinPhi * sinPhi);
    const real t = std::tan(phi);
    const real t2 = t * t;
    const real t4 = t2 * t2;
    const real t6 = t4 * t2;
    const real eta2 = e2 / (1 - e2) * cosPhi * cosPhi;
    const real eta4 = eta2 * eta2;
    const real c2 = cosPhi * cosPhi;
    const real c3 = c2 * cosPhi;
    const real c4 = c3 * cosPhi;
    const real c5 = c4 * cosPhi;
    const real c6 = c5 * cosPhi;
    const real c7 = c6 * cosPhi;
    // The minus signs cancel those of the powers of i. The second term, for example, multiplies by
    // (i l) squared, which is -l squared, so the northing grows on both sides of the meridian in
    // the northern hemisphere.
    const std::array<real, 7> c {
        n * cosPhi,
        -n / 2 * c2 * t,
        -n / 6 * c3 * (1 - t2 + eta2),
        n / 24 * c4 * t * (5 - t2 + 9 * eta2 + 4 * eta4),
        n / 120 * c5 * (5 - 18 * t2 + t4 + (14 - 58 * t2) * eta2),
        -n / 720 * c6 * t * (61 - 58 * t2 + t4 + (270 - 330 * t2) * eta2),
        -n / 5040 * c7 * (61 - 479 * t2 + 179 * t4 - t6),
    };
    // With a purely imaginary argument the odd powers land in Im, the distance from the meridian,
    // and the even powers in Re, the addition to the meridian arc.
    const TComplexValue sum = powerSeries(c, MakeComplex(0, l));
    return TGKCoordinates {static_cast<double>(falseEasting + sum.Im),
                           static_cast<double>(meridianArc(e, phi) + sum.Re)};
}

TGeographicCoordinates GK_ToGeographic(double Easting, double Northing)
{
    using namespace GaussKrueger_impl;
    const TGKEllipsoid& e = ellipsoid();
    const real e2 = 2 * e.F - e.F * e.F;
    // An easting of 4600000 gives zone 4 and y = 100000, that is 100 km east of the meridian at 12
    // degrees.
    const real zone = std::trunc(static_cast<real>(Easting) / 1000000);
    const real meridian = 3 * zone;
    const real y = Easting - zone * 1000000 - 500000;

    // A rough latitude to expand about: a northing of 5800000 gives some 52.195 degrees. It need
    // not be exact, because the difference between the northing and its true arc goes into the
    // real part of w.
    const real phi0Degrees = static_cast<real>(Northing) / 111121;
    const real phi0 = radians(phi0Degrees);
    const TComplexValue w = MakeComplex(Northing - meridianArc(e, phi0), y);

    const real sinPhi = std::sin(phi0);
    const real cosPhi = std::cos(phi0);
    const real n0 = e.A / std::sqrt(1 - e2 * sinPhi * sinPhi);
    const real t = std::tan(phi0);
    const real t2 = t * t;
    const real t4 = t2 * t2;
    const real t6 = t4 * t2;
    const real eta2 = e2 / (1 - e2) * cosPhi * cosPhi;
    const real eta4 = eta2 * eta2;
    std::array<real, 7> d {
        1,
        t / 2,
        (1 + 2 * t2 + eta2) / 6,
        t * (5 + 6 * t2 + eta2 - 4 * eta4) / 24,
        (5 + 28 * t2 + 24 * t4 + (6 + 8 * t2) * eta2) / 120,
        t * (61 + 180 * t2 + 120 * t4 + (46 + 48 * t2) * eta2) / 720,
        (61 + 662 * t2 + 1320 * t4 + 720 * t6) / 5040,
    };
    // Divides the k-th coefficient by the k-th power of n0 and by the cosine, which turns metres
    // into a dimensionless result.
    real nPower = n0;
    for (real& dk : d) {
        dk /= nPower * cosPhi;
        nPower *= n0;
    }
    const TComplexValue sum = powerSeries(d, w);

    // The real part is the difference in isometric latitude from phi0; the polynomial below turns
    // it into a difference in geographic latitude. The imaginary part is already the longitude
    // difference in radians.
    const real r = sum.Re;
    const real r2 = r * r;
    const real c2 = cosPhi * cosPhi;
    const real latitude = phi0Degrees +
        Rho *
            ((1 + eta2) * cosPhi * r - 0.5L * c2 * t * (1 + 4 * eta2 + 3 * eta4) * r2 -
             c2 * cosPhi * ((1 - t2) + (5 - 13 * t2) * eta2 + (7 - 27 * t2) * eta4) / 6 * r2 * r +
             c2 * c2 * t * ((5 - t2) + (56 - 40 * t2) * eta2) / 24 * r2 * r2);
    const real longitude = normalized360(meridian + Rho * sum.Im);
    return TGeographicCoordinates {static_cast<double>(latitude), static_cast<double>(longitude)};
}

TGKCoordinates GK_ChangeZone(double Easting, double Northing, double TargetMeridian)
{
    const double zone = std::trunc(Easting / 1000000);
    // A point already in the wanted zone comes back unchanged, without the rounding of a round
    // trip. A target of 1000 never matches here and lets GK_FromGeographic choose the nearest
    // zone.
    if (3 * zone == TargetMeridian)
        return TGKCoordinates {Easting, Northing};
    const TGeographicCoordinates geographic = GK_ToGeographic(Easting, Northing);
    return GK_FromGeographic(geographic.Latitude, geographic.Longitude, TargetMeridian);
}

qint32 TK25SheetNumber(double Easting, double Northing)
{
    // The sheet number is computed on Bessel, and that selection stays in force for later GK_
    // calls.
    GK_SelectEllipsoid(1);
    const TGeographicCoordinates geographic = GK_ToGeographic(Easting, Northing);
    const double latitudeDegrees = std::trunc(geographic.Latitude);
    const double latitudeMinutes = std::trunc((geographic.Latitude - latitudeDegrees) * 60);
    const double longitudeDegrees = std::trunc(geographic.Longitude);
    const double longitudeMinutes = std::trunc((geographic.Longitude - longitudeDegrees) * 60);
    // Whole numbers make the divisions by 6 and 10 below drop their remainder, which picks the
    // sheet of 6 minutes of latitude by 10 of longitude.
    const auto whole = [](double value) { return static_cast<qint32>(value); };
    // For 52 degrees 32 minutes north and 13 degrees 25 minutes east: 55866 - 52000 - 500 + 78 + 2
    // = 3446. The number falls by 100 per sheet northwards and rises by 1 per sheet eastwards.
    return 55866 - 1000 * whole(latitudeDegrees) - 100 * (whole(latitudeMinutes) / 6) + 6 * whole(longitudeDegrees) +
        whole(longitudeMinutes) / 10;
}

QString TK25SheetText(double Easting, double Northing)
{
    QString text;
    IntToStrZeroPad(TK25SheetNumber(Easting, Northing), 4, text);
    return text;
}

QString GK_TK25SheetText(double Easting, double Northing)
{
    // The limits are inclusive, and the easting limits span zones 2 to 5 as one range. The negated
    // form also turns NaN away, which plain less-than tests would let through.
    if (!(Easting >= 2385930 && Easting <= 5614070) || !(Northing >= 5207809 && Northing <= 6208935))
        return QString();
    return TK25SheetText(Easting, Northing);
}

// Takes the northing before the easting, unlike the GK_ functions. Forward goes from Krassowsky to
// Bessel, Reverse the other way; a zone width of 6 means six-degree zones and any other value
// three-degree zones.
TGKCoordinates TransformCoordinatesExt(bool Reverse, qint32 SourceZoneWidth, qint32 TargetZoneWidth, double Northing,
                                       double Easting)
{
    using namespace GaussKrueger_impl;
    // 1. Source and target ellipsoid, their mean and their differences.
    const TTransformEllipsoid& source = Reverse ? TransformBessel : TransformKrassowsky;
    const TTransformEllipsoid& target = Reverse ? TransformKrassowsky : TransformBessel;
    const real sign = Reverse ? -1 : 1;
    const real f1 = 1 / source.InverseFlattening;
    const real f2 = 1 / target.InverseFlattening;
    const real e2Target = 2 * f2 - f2 * f2;
    const real aMean = (source.A + target.A) / 2;
    const real fMean = (f1 + f2) / 2;
    const real e2Mean = 2 * fMean - fMean * fMean;
    // Both differences are target minus source, so they change sign by themselves when Reverse
    // swaps the ellipsoids.
    const real deltaA = target.A - source.A;
    const real deltaF = f2 - f1;

    // 2. Source zone.
    const bool sourceSix = SourceZoneWidth == 6;
    const real sourceZone = std::trunc(static_cast<real>(Easting) / 1000000);
    const real sourceMeridian = zoneMeridianSeconds(sourceZone, sourceSix) * RhoSeconds;

    // 3. and 4. Geographic coordinates on the source ellipsoid.
    const real phiF = footpointLatitude(source, Northing);
    real phi = 0;
    real lambda = 0;
    {
        const real t = std::tan(phiF);
        const real t2 = t * t;
        const real t4 = t2 * t2;
        const real t6 = t4 * t2;
        const real eta = source.SecondEccentricity * std::cos(phiF);
        const real eta2 = eta * eta;
        const real eta4 = eta2 * eta2;
        const real n = source.PolarRadius / std::sqrt(1 + eta2);
        // The distance from the meridian as a fraction of the radius of curvature, so the series
        // yields radians.
        const real u = (Easting - sourceZone * 1000000 - 500000) / n;
        const std::array<real, 8> c {
            1,
            -(1 + eta2),
            -(1 + 2 * t2 + eta2),
            5 + 3 * t2 + 6 * eta2 - 6 * t2 * eta2 - 3 * eta4 - 9 * t2 * eta4,
            5 + 28 * t2 + 24 * t4 + 6 * eta2 + 8 * t2 * eta2,
            -(61 + 90 * t2 + 45 * t4 + 107 * eta2 - 162 * t2 * eta2 - 45 * t4 * eta2),
            -(61 + 662 * t2 + 1320 * t4 + 720 * t6),
            1385 + 3633 * t2 + 4095 * t4 + 1575 * t6,
        };
        const TSeriesParts s = factorialSeries(c, u);
        phi = phiF + t * s.Even;
        lambda = sourceMeridian + s.Odd / std::cos(phiF);
    }

    // 5. Change of ellipsoid about the reference point.
    const real phi0 = ReferenceLatitudeSeconds * RhoSeconds;
    const real lambda0 = ReferenceLongitudeSeconds * RhoSeconds;
    const real sinPhi0 = std::sin(phi0);
    const real cosPhi0 = std::cos(phi0);
    real phi1 = 0;
    real lambda1 = 0;
    {
        const real sinPhi = std::sin(phi);
        const real cosPhi = std::cos(phi);
        const real w2 = 1 - e2Mean * sinPhi * sinPhi;
        const real nMean = aMean / std::sqrt(w2);
        const real mMean = (1 - e2Mean) * nMean / w2;
        const real w02 = 1 - e2Mean * sinPhi0 * sinPhi0;
        const real n0Mean = aMean / std::sqrt(w02);
        const real deltaL = lambda - lambda0;
        // At the reference point k0 is multiplied by zero in both results and tt vanishes, because
        // s0 equals its first factor there; the point therefore keeps its latitude and longitude
        // in this step. Shifts grow with the distance from it.
        const real k0 = deltaA / aMean * n0Mean + sinPhi0 * sinPhi0 * (n0Mean / w02) * deltaF * (1 - fMean);
        const real s0 = sinPhi0 * n0Mean * (1 + 1 / w02);
        const real tt = deltaA / aMean * e2Mean * (sinPhi * nMean - sinPhi0 * n0Mean) +
            deltaF * (1 - fMean) * (sinPhi * (nMean + mMean / (1 - e2Mean)) - s0);
        phi1 = phi + (k0 * (cosPhi * sinPhi0 - std::cos(deltaL) * sinPhi * cosPhi0) + tt * cosPhi) / mMean;
        lambda1 = lambda - k0 * std::sin(deltaL) * cosPhi0 / (cosPhi * nMean);
    }

    // 6. Parameter correction on the target ellipsoid.
    real phi2 = 0;
    real lambda2 = 0;
    {
        // The parameters are fixed for the forward direction, so the reverse one has to negate
        // them.
        const real p1 = sign * TransformParameters[0];
        const real p2 = sign * TransformParameters[1];
        const real p3 = sign * TransformParameters[2];
        const real p4 = sign * TransformParameters[3];
        const real sinPhi1 = std::sin(phi1);
        const real cosPhi1 = std::cos(phi1);
        const real tanPhi1 = std::tan(phi1);
        const real w2 = 1 - e2Target * sinPhi1 * sinPhi1;
        const real n2 = target.A / std::sqrt(w2);
        const real m2 = (1 - e2Target) * n2 / w2;
        const real w02 = 1 - e2Target * sinPhi0 * sinPhi0;
        const real n02 = target.A / std::sqrt(w02);
        const real p0 = n02 * cosPhi0;
        const real z0 = n02 * (1 - e2Target) * sinPhi0;
        // Contains the conversion from arcseconds to radians for P1 to P3 in the latitude; the
        // longitude terms apply RhoSeconds themselves. P4 is a plain ratio and takes neither.
        const real r = RhoSeconds * w2 * n2 / ((1 - e2Target) * m2);
        const real eFactor = ((1 - e2Target) / w02) * ((1 - e2Target) / w02);
        const real deltaL1 = lambda1 - lambda0;
        const real sinDeltaL1 = std::sin(deltaL1);
        const real cosDeltaL1 = std::cos(deltaL1);
        // At the reference point deltaL1 is 0 and eFactor * r equals RhoSeconds, so the latitude
        // moves by P2 alone, 3.65 arcseconds forward. The longitude moves by P3 / cos(phi0), about
        // -0.66 arcseconds.
        phi2 = phi1 + p1 * (-r * sinDeltaL1 * cosPhi0) + p2 * (eFactor * r * cosDeltaL1) +
            p3 * (-r * sinDeltaL1 * sinPhi0) +
            p4 * ((cosDeltaL1 * sinPhi1 * p0 - cosPhi1 * z0) - cosPhi1 * sinPhi1 * e2Target * n2) / m2;
        lambda2 = lambda1 + p1 * RhoSeconds * (cosPhi0 * cosDeltaL1 * tanPhi1 - sinPhi0) +
            p2 * eFactor * RhoSeconds * sinDeltaL1 * tanPhi1 +
            p3 * RhoSeconds * (cosPhi0 + sinPhi0 * cosDeltaL1 * tanPhi1) + p4 * sinDeltaL1 * p0 / (cosPhi1 * n2);
    }

    // 7. Target zone.
    const bool targetSix = TargetZoneWidth == 6;
    const real lambda2Seconds = lambda2 / RhoSeconds;
    // For 13 degrees, 46800 arcseconds, six-degree zones give trunc(3.17) = 3 and three-degree
    // zones trunc(4.83) = 4. A value exactly on a border goes to the eastern zone, so 13.5 degrees
    // gives zone 5 where GK_FromGeographic gives 4. Truncation fits this numbering for eastern
    // longitudes.
    const real targetZone =
        targetSix ? std::trunc((lambda2Seconds + 21600) / 21600) : std::trunc((lambda2Seconds + 5400) / 10800);
    const real targetMeridianSeconds = zoneMeridianSeconds(targetZone, targetSix);

    // 8. Projection on the target ellipsoid.
    const real cosPhi2 = std::cos(phi2);
    // The cosine is already part of v, so the coefficients below carry no powers of it, unlike
    // those in GK_FromGeographic.
    const real v = RhoSeconds * cosPhi2 * (lambda2Seconds - targetMeridianSeconds);
    const real t = std::tan(phi2);
    const real t2 = t * t;
    const real t4 = t2 * t2;
    const real t6 = t4 * t2;
    const real eta = target.SecondEccentricity * cosPhi2;
    const real eta2 = eta * eta;
    const real eta4 = eta2 * eta2;
    const real n = target.PolarRadius / std::sqrt(1 + eta2);
    const std::array<real, 8> c {
        1,
        1,
        1 - t2 + eta2,
        5 - t2 + 9 * eta2 + 4 * eta4,
        5 - 18 * t2 + t4 + 14 * eta2 - 58 * t2 * eta2,
        61 - 58 * t2 + t4 + 270 * eta2 - 330 * t2 * eta2,
        61 - 479 * t2 + 179 * t4 - t6,
        1385 - 3111 * t2 + 543 * t4 - t6,
    };
    const TSeriesParts s = factorialSeries(c, v);
    TGKCoordinates result;
    // The even part is added to the arc of the target ellipsoid, the odd part to the target zone's
    // offset; both are scaled by n from radians to metres.
    result.Northing = static_cast<double>(tableArc(target, phi2) + t * n * s.Even);
    result.Easting = static_cast<double>(targetZone * 1000000 + 500000 + n * s.Odd);
    return result;
}
