/*
 * Checks the conversion between latitude and longitude and Gauss-Krueger coordinates, the change
 * between zones and ellipsoids, and the numbers of map sheets. An easting carries its zone in the
 * millions and is shifted by 500000 m, so 4595024 lies in zone 4, 95024 m east of the meridian 12.
 * Round trips test both directions against each other, and PROJ serves as an independent reference
 * for the projection. The selected ellipsoid is state shared by the conversion calls, so it must
 * be chosen before coordinates are computed or read back.
 */
#include "ui/forms/coordinates/GaussKrueger.h"

#include <gtest/gtest.h>

#include <proj.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

namespace GaussKrueger_test {
namespace {

constexpr double MetresPerDegree = 111195; // on a sphere of 6371 km, for distances in tests
// One arc second of latitude is about 31 m, so the tolerance of 0.001 ArcSecond used below is
// about 3 cm.
constexpr double ArcSecond = 1.0 / 3600;

// The ellipsoid is process-wide: every test starts and ends on Bessel.
class GaussKruegerTest : public ::testing::Test {
protected:
    void SetUp() override { GK_SelectEllipsoid(1); }
    void TearDown() override { GK_SelectEllipsoid(1); }
};

// A transverse Mercator of PROJ with scale 1 on the central meridian of a 3-degree zone.
class ProjZone {
public:
    ProjZone(int zone, double a, double inverseFlattening, double centralMeridian)
        : FContext(proj_context_create(), &proj_context_destroy)
    {
        // std::to_string writes six decimals, so 299.1528129 turns into 299.152813. That moves the
        // flattening by about 1e-12, or some micrometres on the ground, far below the 1 mm
        // compared here.
        const std::string definition = "+proj=tmerc +a=" + std::to_string(a) +
            " +rf=" + std::to_string(inverseFlattening) + " +k=1 +lon_0=" + std::to_string(centralMeridian) +
            " +x_0=" + std::to_string(zone * 1000000 + 500000) + " +y_0=0 +units=m";
        FProjection = proj_create(FContext.get(), definition.c_str());
    }
    ProjZone(int zone)
        : ProjZone(zone, 6377397.155, 299.1528129, 3.0 * zone)
    {
    }
    // The projection lives in the context and has to go first: this body runs before the member
    // FContext releases it.
    ~ProjZone()
    {
        if (FProjection)
            proj_destroy(FProjection);
    }
    ProjZone(const ProjZone&) = delete;
    ProjZone& operator=(const ProjZone&) = delete;

    bool IsValid() const { return FProjection != nullptr; }

    TGKCoordinates Forward(double latitude, double longitude) const
    {
        // PROJ wants longitude before latitude here, both in radians, and returns easting as x and
        // northing as y.
        const PJ_COORD out =
            proj_trans(FProjection, PJ_FWD, proj_coord(proj_torad(longitude), proj_torad(latitude), 0, 0));
        return TGKCoordinates {out.xy.x, out.xy.y};
    }
    TGeographicCoordinates Inverse(double easting, double northing) const
    {
        const PJ_COORD out = proj_trans(FProjection, PJ_INV, proj_coord(easting, northing, 0, 0));
        return TGeographicCoordinates {proj_todeg(out.lp.phi), proj_todeg(out.lp.lam)};
    }

private:
    std::unique_ptr<PJ_CONTEXT, decltype(&proj_context_destroy)> FContext;
    PJ* FProjection = nullptr;
};

double Distance(const TGKCoordinates& a, const TGKCoordinates& b)
{
    return std::hypot(a.Easting - b.Easting, a.Northing - b.Northing);
}

// Metres between two geographic points close to each other.
double Distance(const TGeographicCoordinates& a, const TGeographicCoordinates& b)
{
    const double north = (a.Latitude - b.Latitude) * MetresPerDegree;
    // A degree of longitude shrinks with the cosine of the latitude: at 52.5 degrees it is about
    // 67.7 km instead of 111.2 km. Using the latitude of one point for both is good enough only
    // for close neighbours.
    const double east = (a.Longitude - b.Longitude) * MetresPerDegree * std::cos(a.Latitude * std::numbers::pi / 180);
    return std::hypot(north, east);
}

int ZoneOf(const TGKCoordinates& p)
{
    // Cuts instead of rounding: 4595024 gives 4.595 and must stay zone 4.
    return static_cast<int>(std::trunc(p.Easting / 1000000));
}

TEST_F(GaussKruegerTest, SelectEllipsoid)
{
    // Compared exactly, which is why the literals are long double: where that type is wider, the
    // double nearest to 6377397.155 is a different number.
    EXPECT_EQ(GK_Ellipsoid().A, 6377397.155L) << "Bessel from the start";
    EXPECT_EQ(GK_Ellipsoid().F, 1 / 299.1528129L);
    GK_SelectEllipsoid(2);
    EXPECT_EQ(GK_Ellipsoid().A, 6378245.0L);
    EXPECT_EQ(GK_Ellipsoid().F, 1 / 298.3L);
    for (const qint32 kind : {0, 3, -1, 1000}) {
        GK_SelectEllipsoid(kind);
        EXPECT_EQ(GK_Ellipsoid().A, 6378245.0L) << "kind " << kind << " changes nothing";
    }
    GK_SelectEllipsoid(1);
    EXPECT_EQ(GK_Ellipsoid().A, 6377397.155L);
}

TEST_F(GaussKruegerTest, SamplePoint)
{
    const double latitude = 52 + 31.0 / 60;
    // A meridian of 1000 asks for the one nearest to the longitude: 13.4 / 3 is 4.47, so zone 4
    // with meridian 12.
    const TGKCoordinates p = GK_FromGeographic(latitude, 13.4, 1000);
    EXPECT_EQ(ZoneOf(p), 4) << "meridian 12";
    EXPECT_NEAR(p.Easting, 4595024, 1);
    EXPECT_NEAR(p.Northing, 5821156, 1);

    const TGeographicCoordinates back = GK_ToGeographic(p.Easting, p.Northing);
    EXPECT_NEAR(back.Latitude, latitude, 0.001 * ArcSecond);
    EXPECT_NEAR(back.Longitude, 13.4, 0.001 * ArcSecond);

    EXPECT_EQ(TK25SheetNumber(p.Easting, p.Northing), 3446);
    EXPECT_EQ(TK25SheetText(p.Easting, p.Northing), QStringLiteral("3446"));
    EXPECT_EQ(GK_TK25SheetText(p.Easting, p.Northing), QStringLiteral("3446"));
}

TEST_F(GaussKruegerTest, ZoneFromTheLongitude)
{
    struct Case {
        double longitude;
        int zone;
    };
    // The zone is the longitude divided by 3 and rounded, a half going to the even number: 7.5
    // gives 2.5 and zone 2, 7.6 gives 2.53 and zone 3, 16.6 gives 5.53 and zone 6.
    const Case cases[] = {
        {13.4, 4}, {13.5, 4}, // 4.5 rounds to even
        {10.5, 4}, // 3.5 rounds to even
        {7.5, 2},  {7.6, 3},  {16.6, 6}, {373.4, 4}, // normalised into 0 ... 360
    };
    for (const Case& c : cases) {
        const TGKCoordinates p = GK_FromGeographic(51, c.longitude, 1000);
        EXPECT_EQ(ZoneOf(p), c.zone) << c.longitude;
        const TGKCoordinates explicitMeridian = GK_FromGeographic(51, c.longitude, 3 * c.zone);
        EXPECT_EQ(p.Easting, explicitMeridian.Easting) << c.longitude;
        EXPECT_EQ(p.Northing, explicitMeridian.Northing) << c.longitude;
    }
}

TEST_F(GaussKruegerTest, ExplicitCentralMeridian)
{
    // Projected with the meridian 15 the point lies west of it, in zone 5.
    const TGKCoordinates p = GK_FromGeographic(52.5, 13.4, 15);
    EXPECT_EQ(ZoneOf(p), 5);
    EXPECT_LT(p.Easting, 5500000);
    const ProjZone proj(5);
    ASSERT_TRUE(proj.IsValid());
    EXPECT_LT(Distance(p, proj.Forward(52.5, 13.4)), 0.001);
    // A meridian outside 0 ... 360 is normalised.
    const TGKCoordinates shifted = GK_FromGeographic(52.5, 13.4, 15 - 360);
    EXPECT_EQ(shifted.Easting, p.Easting);
    EXPECT_EQ(shifted.Northing, p.Northing);
}

TEST_F(GaussKruegerTest, RoundTripsInZones2To5)
{
    for (int zone = 2; zone <= 5; ++zone) {
        for (double latitude = 47; latitude <= 55.01; latitude += 0.5) {
            for (double offset = -1.75; offset <= 1.76; offset += 0.25) {
                // Offsets beyond 1.5 degrees cross into the neighbouring zone, as the zone follows
                // the longitude: 6 + 1.75 = 7.75 gives 2.58 and so zone 3. The round trip has to
                // hold there as well.
                const double longitude = 3 * zone + offset;
                const TGKCoordinates p = GK_FromGeographic(latitude, longitude, 1000);
                const TGeographicCoordinates back = GK_ToGeographic(p.Easting, p.Northing);
                EXPECT_NEAR(back.Latitude, latitude, 0.001 * ArcSecond) << latitude << " " << longitude;
                EXPECT_NEAR(back.Longitude, longitude, 0.001 * ArcSecond) << latitude << " " << longitude;
            }
        }
    }
}

TEST_F(GaussKruegerTest, AgreesWithProjToOneMillimetre)
{
    for (int zone = 2; zone <= 5; ++zone) {
        const ProjZone proj(zone);
        ASSERT_TRUE(proj.IsValid()) << zone;
        for (double latitude = 47; latitude <= 55.01; latitude += 0.25) {
            for (double offset = -2; offset <= 2.01; offset += 0.25) {
                const double longitude = 3 * zone + offset;
                // The meridian is named, since 1000 would move points more than 1.5 degrees away
                // into the next zone while the reference stays in its own, and the eastings would
                // no longer be comparable.
                const TGKCoordinates ours = GK_FromGeographic(latitude, longitude, 3 * zone);
                const TGKCoordinates reference = proj.Forward(latitude, longitude);
                EXPECT_LT(Distance(ours, reference), 0.001) << "forward " << latitude << " " << longitude;
                // Starts from PROJ's coordinates, so that errors which cancel out in a round trip
                // of GK_FromGeographic and GK_ToGeographic show up.
                const TGeographicCoordinates back = GK_ToGeographic(reference.Easting, reference.Northing);
                EXPECT_LT(Distance(back, TGeographicCoordinates {latitude, longitude}), 0.001)
                    << "inverse " << latitude << " " << longitude;
            }
        }
    }
}

TEST_F(GaussKruegerTest, KrassowskyWhenSelected)
{
    GK_SelectEllipsoid(2);
    const ProjZone proj(4, 6378245, 298.3, 12);
    ASSERT_TRUE(proj.IsValid());
    const TGKCoordinates ours = GK_FromGeographic(52.5, 13.4, 1000);
    EXPECT_LT(Distance(ours, proj.Forward(52.5, 13.4)), 0.001);
    const TGeographicCoordinates back = GK_ToGeographic(ours.Easting, ours.Northing);
    EXPECT_LT(Distance(back, TGeographicCoordinates {52.5, 13.4}), 0.001);
    GK_SelectEllipsoid(1);
    EXPECT_GT(Distance(GK_FromGeographic(52.5, 13.4, 1000), ours), 10) << "Bessel gives other coordinates";
}

TEST_F(GaussKruegerTest, ChangeZone)
{
    const double latitude = 51.2;
    const double longitude = 13.2;
    const TGKCoordinates zone4 = GK_FromGeographic(latitude, longitude, 1000);
    ASSERT_EQ(ZoneOf(zone4), 4);

    const TGKCoordinates zone5 = GK_ChangeZone(zone4.Easting, zone4.Northing, 15);
    EXPECT_EQ(ZoneOf(zone5), 5);
    EXPECT_LT(Distance(zone5, GK_FromGeographic(latitude, longitude, 15)), 0.001);
    const TGKCoordinates back = GK_ChangeZone(zone5.Easting, zone5.Northing, 12);
    EXPECT_LT(Distance(back, zone4), 0.001);

    // Already in the zone of the target meridian: the same numbers, bit for bit.
    const TGKCoordinates same = GK_ChangeZone(4595024.123456789, 5821156.987654321, 12);
    EXPECT_EQ(same.Easting, 4595024.123456789);
    EXPECT_EQ(same.Northing, 5821156.987654321);
}

TEST_F(GaussKruegerTest, SheetNumbers)
{
    // About 11 cm on the ground, so each boundary case is a point just beside the sheet edge.
    constexpr double e = 1e-6; // degrees, far above the round-trip error
    struct Case {
        const char* name;
        double latitude, longitude;
        const char* sheet;
    };
    // The first two digits count tenths of a degree south of 56: 56 - 48.14 = 7.86 gives 78. The
    // last two count sixths of a degree east of 5 degrees 50 minutes, starting at 1: 11.58 - 5.833
    // = 5.747, times 6 is 34.5, which gives 35. Together this is 7835.
    const Case cases[] = {
        {"Berlin", 52 + 31.0 / 60, 13.4, "3446"},
        {"Cologne", 50.95, 6.95, "5007"},
        {"Munich", 48.14, 11.58, "7835"},
        {"leading zero", 55.05, 8.2, "0915"},
        {"north of a row boundary", 52.5 + e, 13.4, "3446"},
        {"south of a row boundary", 52.5 - e, 13.4, "3546"},
        {"west of a column boundary", 52.51, 13 + 20.0 / 60 - e, "3445"},
        {"east of a column boundary", 52.51, 13 + 20.0 / 60 + e, "3446"},
    };
    for (const Case& c : cases) {
        const TGKCoordinates p = GK_FromGeographic(c.latitude, c.longitude, 1000);
        EXPECT_EQ(GK_TK25SheetText(p.Easting, p.Northing), QLatin1String(c.sheet)) << c.name;
        EXPECT_EQ(TK25SheetNumber(p.Easting, p.Northing), QString::fromLatin1(c.sheet).toInt()) << c.name;
    }
}

TEST_F(GaussKruegerTest, SheetNumberSelectsBessel)
{
    const TGKCoordinates p = GK_FromGeographic(52 + 31.0 / 60, 13.4, 1000);
    GK_SelectEllipsoid(2);
    EXPECT_EQ(TK25SheetNumber(p.Easting, p.Northing), 3446);
    // TK25SheetNumber selects Bessel itself and does not put the former choice back; a caller
    // working with another ellipsoid must select it again.
    EXPECT_EQ(GK_Ellipsoid().A, 6377397.155L);
}

TEST_F(GaussKruegerTest, SheetTextOnlyInsideTheBounds)
{
    struct Case {
        double easting, northing;
        bool inside;
    };
    // The bounds themselves count as inside: eastings 2385930 to 5614070 and northings 5207809 to
    // 6208935. A corner point 1 mm outside both is refused.
    const Case cases[] = {
        {2385929, 5800000, false}, {2385930, 5800000, true},          {5614070, 5800000, true},
        {5614071, 5800000, false}, {3500000, 5207808, false},         {3500000, 5207809, true},
        {3500000, 6208935, true},  {3500000, 6208936, false},         {2385930, 5207809, true},
        {5614070, 6208935, true},  {2385929.999, 6208935.001, false},
    };
    for (const Case& c : cases) {
        const QString text = GK_TK25SheetText(c.easting, c.northing);
        if (c.inside) {
            EXPECT_FALSE(text.isEmpty()) << c.easting << " " << c.northing;
            EXPECT_EQ(text, TK25SheetText(c.easting, c.northing)) << c.easting << " " << c.northing;
        } else {
            EXPECT_EQ(text, QString()) << c.easting << " " << c.northing;
        }
    }
}

TEST_F(GaussKruegerTest, TransformationAndItsReverse)
{
    // The arguments are direction, zone width of the source, zone width of the target, then
    // northing before easting, the opposite order to GK_ChangeZone. False leads from Krassowsky to
    // Bessel, true back.
    const TGKCoordinates bessel = TransformCoordinatesExt(false, 3, 3, 5821000, 4595000);
    EXPECT_NEAR(bessel.Northing - 5821000, -587, 0.5);
    EXPECT_NEAR(bessel.Easting - 4595000, -24, 0.5);
    const TGKCoordinates back = TransformCoordinatesExt(true, 3, 3, bessel.Northing, bessel.Easting);
    EXPECT_LT(Distance(back, TGKCoordinates {4595000, 5821000}), 0.05);
}

// Krassowsky coordinates of a point in its 3-degree or 6-degree zone (the 6-degree zone n has
// the meridian 6n - 3).
TGKCoordinates KrassowskyCoordinates(double latitude, double longitude, int zoneWidth)
{
    GK_SelectEllipsoid(2);
    TGKCoordinates p;
    if (zoneWidth == 3) {
        p = GK_FromGeographic(latitude, longitude, 1000);
    } else {
        // Longitude 10.6 gives 10.6 / 6 + 1 = 2.77 and so zone 2 with meridian 9.
        const double zone = std::trunc(longitude / 6 + 1);
        const double meridian = 6 * zone - 3;
        p = GK_FromGeographic(latitude, longitude, meridian);
        // GK_FromGeographic numbers the easting by meridian / 3, for meridian 9 that is 3. Adding
        // (2 - 3) x 1000000 turns it into the 6-degree zone number 2.
        p.Easting += (zone - std::nearbyint(meridian / 3)) * 1000000;
    }
    // Callers go on with Bessel, so the selection must not leak out of here.
    GK_SelectEllipsoid(1);
    return p;
}

TEST_F(GaussKruegerTest, ReverseTransformationOverAGrid)
{
    for (const int width : {3, 6}) {
        for (double latitude = 50.5; latitude <= 54.01; latitude += 0.5) {
            // Starting at 10.4 with steps of 0.75, the points stay about 0.1 degree or more away
            // from the zone boundaries 10.5, 12 and 13.5. The small shift between the ellipsoids
            // therefore cannot tip a point into another zone.
            for (double longitude = 10.4; longitude <= 15.01; longitude += 0.75) {
                const TGKCoordinates source = KrassowskyCoordinates(latitude, longitude, width);
                const TGKCoordinates target = TransformCoordinatesExt(false, width, 3, source.Northing, source.Easting);
                EXPECT_EQ(ZoneOf(target), static_cast<int>(std::nearbyint(longitude / 3)));
                const TGKCoordinates back = TransformCoordinatesExt(true, 3, width, target.Northing, target.Easting);
                EXPECT_LT(Distance(back, source), 0.05) << width << " " << latitude << " " << longitude;
            }
        }
    }
}

TEST_F(GaussKruegerTest, ZoneWidthsOfTheTransformation)
{
    // One Krassowsky point given in its 3-degree zone (meridian 12) and in its 6-degree zone
    // (zone 2, meridian 9) becomes one Bessel point.
    const double latitude = 52.2;
    const double longitude = 10.6;
    const TGKCoordinates three = KrassowskyCoordinates(latitude, longitude, 3);
    const TGKCoordinates six = KrassowskyCoordinates(latitude, longitude, 6);
    ASSERT_EQ(ZoneOf(three), 4);
    ASSERT_EQ(ZoneOf(six), 2);
    const TGKCoordinates fromThree = TransformCoordinatesExt(false, 3, 3, three.Northing, three.Easting);
    const TGKCoordinates fromSix = TransformCoordinatesExt(false, 6, 3, six.Northing, six.Easting);
    EXPECT_EQ(ZoneOf(fromThree), 4);
    EXPECT_LT(Distance(fromThree, fromSix), 0.01);

    // Into a 6-degree zone: the Bessel point of the 3-degree result, projected with the meridian 9.
    const TGKCoordinates sixTarget = TransformCoordinatesExt(false, 3, 6, three.Northing, three.Easting);
    EXPECT_EQ(ZoneOf(sixTarget), 2);
    // fromThree is already on Bessel, so GK_ChangeZone only has to move it to the meridian 9. This
    // checks the 6-degree output without a second change of ellipsoid.
    TGKCoordinates expected = GK_ChangeZone(fromThree.Easting, fromThree.Northing, 9);
    expected.Easting -= 1000000; // numbered as 6-degree zone 2 instead of 3-degree zone 3
    EXPECT_LT(Distance(sixTarget, expected), 0.01);
}

} // namespace
} // namespace GaussKrueger_test
