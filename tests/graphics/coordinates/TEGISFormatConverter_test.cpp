// The format converter's coordinates: transformations against values that PROJ's command-line
// tool (cs2cs 9.1.1) gave once, easting or longitude first; the pass-through of unknown codes
// with its report; the "*.PRJ" files of the configuration folder; the systems themselves and
// their use from another thread.
#include "graphics/coordinates/TEGISFormatConverter.h"

#include "core/messages/EKolvexError.h"
#include "db/project/PJ_MapServices.h"
#include "graphics/coordinates/TEGISPointValues.h"
#include "tests/graphics/coordinates/Coordinates_fixture.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>

#include <cmath>
#include <thread>

using namespace Qt::StringLiterals;

namespace TEGISFormatConverter_test {
namespace {

constexpr double kDegrees = 1e-9;   // of a degree: about 0.1 mm
constexpr double kMetres = 1e-5;

struct TConversion {
    qint32 Source, Dest;
    double X, Y;
    double ExpectedX, ExpectedY;   // easting or longitude first
    double Tolerance;
};

// cs2cs EPSG:a EPSG:b takes and gives the EPSG axis order (northing first in 31467, latitude
// first in 4326); the values below are swapped to easting or longitude first.
const TConversion kConversions[] = {
    {31467, 4326, 3500000, 5500000, 8.998958968391, 49.636708261709, kDegrees},
    {31467, 4326, 3500000, 5800000, 8.998936454695, 52.333392894770, kDegrees},
    {31467, 4326, 3600000, 5700000, 10.436727502712, 51.425824633358, kDegrees},
    {31467, 25832, 3500000, 5500000, 499924.831621, 5498239.538937, kMetres},
    {25832, 4326, 500000, 5500000, 9.0, 49.652542923557, kDegrees},
    {25832, 4326, 400000, 5800000, 7.532121800505, 52.341175348257, kDegrees},
    {4326, 25832, 9, 49.6, 500000, 5494158.416234, kMetres},
    {4326, 25832, 13.4, 52.5, 798609.520911, 5825756.242018, kMetres},
    {4326, 31467, 9, 49.6, 3500075.224272, 5495917.252722, kMetres},
};

class CoordConvertTest : public CoordinatesFixture {};

TEST_F(CoordConvertTest, ConvertsBetweenCatalogueSystemsEastingFirst)
{
    TEGISFormatConverter converter;
    for (int round = 0; round < 2; ++round)   // the second round uses the kept transformations
        for (const TConversion& c : kConversions) {
            SCOPED_TRACE(u"%1 -> %2 (%3, %4)"_s.arg(c.Source).arg(c.Dest).arg(c.X).arg(c.Y).toStdString());
            double x = 0;
            double y = 0;
            EXPECT_TRUE(converter.CoordConvert2D(c.Source, c.Dest, c.X, c.Y, x, y));
            EXPECT_NEAR(x, c.ExpectedX, c.Tolerance);
            EXPECT_NEAR(y, c.ExpectedY, c.Tolerance);
            double freeX = 0;
            double freeY = 0;
            EXPECT_TRUE(ConvertCoordinate2D(c.Source, c.Dest, c.X, c.Y, freeX, freeY));
            EXPECT_EQ(freeX, x);
            EXPECT_EQ(freeY, y);
        }
    // Longitude first: a point of Germany has the smaller value first in WGS 84.
    double lon = 0;
    double lat = 0;
    converter.CoordConvert2D(31467, 4326, 3500000, 5500000, lon, lat);
    EXPECT_LT(lon, 15);
    EXPECT_GT(lat, 47);
}

// The 3-D form takes the height along; the 2-D form always gives OutZ 0.
TEST_F(CoordConvertTest, ThreeDimensionsKeepTheHeightTwoSetItToZero)
{
    TEGISFormatConverter converter;
    double x = 0;
    double y = 0;
    double z = 0;
    EXPECT_TRUE(converter.CoordConvert3D(31467, 25832, 3500000, 5500000, 250.5, x, y, z));
    EXPECT_NEAR(x, 499924.831621, kMetres);
    EXPECT_NEAR(y, 5498239.538937, kMetres);
    EXPECT_NEAR(z, 250.5, 1e-6);
    z = 99;
    EXPECT_TRUE(converter.CoordConvert(false, 31467, 25832, 3500000, 5500000, 250.5, x, y, z));
    EXPECT_EQ(z, 0);
    EXPECT_NEAR(x, 499924.831621, kMetres);
    z = 99;
    EXPECT_FALSE(converter.CoordConvert(false, 990101, 990102, 1, 2, 3, x, y, z));
    EXPECT_EQ(z, 0);
}

// Codes nobody knows pass the point through, reported as not transformed; the installed GIS
// values refuse the same codes. The same code twice is no transformation and no error.
TEST_F(CoordConvertTest, UnknownCodesPassThroughAndAreReported)
{
    UseConfigFolder();
    TEGISFormatConverter converter;
    const struct {
        qint32 Source, Dest;
    } unknown[] = {{990101, 990102}, {31467, 990102}, {990101, 4326}, {0, 4326}};
    for (const auto& c : unknown) {
        SCOPED_TRACE(u"%1 -> %2"_s.arg(c.Source).arg(c.Dest).toStdString());
        double x = 7;
        double y = 8;
        EXPECT_FALSE(converter.CoordConvert2D(c.Source, c.Dest, 3500000.5, 5500000.25, x, y));
        EXPECT_EQ(x, 3500000.5);
        EXPECT_EQ(y, 5500000.25);
        double ix = 3500000.5;
        double iy = 5500000.25;
        try {
            EGISPointValues().ConvertCoordinate2D(c.Source, c.Dest, ix, iy);
            ADD_FAILURE() << "no error";
        } catch (const EKolvexError& error) {
            EXPECT_EQ(error.KDError(), 12523);
            const qint32 named = c.Source == 31467 ? c.Dest : c.Source;
            EXPECT_EQ(error.Message(), u"No coordinate system is known for the EPSG code %1."_s.arg(named));
        }
        EXPECT_EQ(ix, 3500000.5) << "the point is left as it was";
    }
    double x = 0;
    double y = 0;
    EXPECT_TRUE(converter.CoordConvert2D(31467, 31467, 3500000.5, 5500000.25, x, y));
    EXPECT_EQ(x, 3500000.5);
    double ix = 1.5;
    double iy = 2.5;
    EGISPointValues().ConvertCoordinate2D(990101, 990101, ix, iy);
    EXPECT_EQ(ix, 1.5);
}

TEST_F(CoordConvertTest, Coord2SystemCoordGivesDegreesOrRadians)
{
    TEGISFormatConverter converter;
    double x = 111;
    double y = 222;
    double z = 333;
    EXPECT_FALSE(converter.Coord2SystemCoord(DCS_GeoCS, 3500000, 5500000, x, y, 0));
    EXPECT_FALSE(converter.Coord2SystemCoord(DSC_WGS84, 3500000, 5500000, 100, x, y, z, 0));
    EXPECT_EQ(x, 111) << "code 0 leaves the outputs";
    EXPECT_EQ(y, 222);
    EXPECT_EQ(z, 333);

    EXPECT_TRUE(converter.Coord2SystemCoord(DCS_GeoCS, 3500000, 5500000, x, y, 31467));
    EXPECT_NEAR(x, 8.998958968391, kDegrees);
    EXPECT_NEAR(y, 49.636708261709, kDegrees);
    EXPECT_TRUE(converter.Coord2SystemCoord(DSC_WGS84, 3500000, 5500000, x, y, 31467));
    EXPECT_NEAR(x, 8.998958968391 * M_PI / 180, kDegrees * M_PI / 180);
    EXPECT_NEAR(y, 49.636708261709 * M_PI / 180, kDegrees * M_PI / 180);
    EXPECT_TRUE(converter.Coord2SystemCoord(DCS_GeoCS, 3500000, 5500000, 100, x, y, z, 31467));
    EXPECT_NEAR(x, 8.998958968391, kDegrees);
    EXPECT_NEAR(z, 100, 1e-6);
    EXPECT_TRUE(converter.Coord2SystemCoord(DSC_WGS84, 3500000, 5500000, 100, x, y, z, 31467));
    EXPECT_NEAR(y, 49.636708261709 * M_PI / 180, kDegrees * M_PI / 180);

    // A geographic system gives its point back as it is; WGS 84 radians still convert.
    EXPECT_TRUE(converter.Coord2SystemCoord(DCS_GeoCS, 9.5, 49.5, x, y, 4326));
    EXPECT_EQ(x, 9.5);
    EXPECT_EQ(y, 49.5);
    EXPECT_TRUE(converter.Coord2SystemCoord(DSC_WGS84, 9.5, 49.5, x, y, 4326));
    EXPECT_DOUBLE_EQ(x, 9.5 * M_PI / 180);
    // An unknown code passes the point to the outputs.
    EXPECT_FALSE(converter.Coord2SystemCoord(DCS_GeoCS, 3500000, 5500000, x, y, 990101));
    EXPECT_EQ(x, 3500000);
    EXPECT_EQ(y, 5500000);
}

// Systems of the catalogue with their names, kinds and extents (easting first); the unknown
// system for anything else, whose transformations pass points through.
TEST_F(CoordConvertTest, CatalogueAndUnknownSystems)
{
    const struct {
        qint32 Code;
        const char* NamePart;
        bool Geographic;
        double InsideX, InsideY, OutsideX;
    } systems[] = {
        {31467, "Gauss-Kruger zone 3", false, 3500000, 5500000, 4500000},
        {25832, "UTM zone 32N", false, 500000, 5500000, 1500000},
        {4326, "WGS 84", true, 9.5, 49.5, 181},
    };
    for (const auto& c : systems) {
        SCOPED_TRACE(c.Code);
        const TEGISCoordinateSystem system = CoordinateSystemByEPSG(c.Code);
        EXPECT_FALSE(system.IsUnknown());
        EXPECT_EQ(system.EPSG(), c.Code);
        EXPECT_TRUE(system.FriendlyName().contains(QLatin1StringView(c.NamePart))) << system.FriendlyName().toStdString();
        EXPECT_EQ(system.IsGeographic(), c.Geographic);
        double minX = 0;
        double minY = 0;
        double maxX = 0;
        double maxY = 0;
        ASSERT_TRUE(system.Extent(minX, minY, maxX, maxY));
        EXPECT_LT(minX, c.InsideX);
        EXPECT_GT(maxX, c.InsideX);
        EXPECT_LT(minY, c.InsideY);
        EXPECT_GT(maxY, c.InsideY);
        EXPECT_LT(maxX, c.OutsideX);
    }
    for (const qint32 code : {0, -1, 990101, 7030 /* an ellipsoid, no system */}) {
        SCOPED_TRACE(code);
        const TEGISCoordinateSystem system = CoordinateSystemByEPSG(code);
        EXPECT_TRUE(system.IsUnknown());
        EXPECT_EQ(system.EPSG(), 0);
        EXPECT_EQ(system.FriendlyName(), u"Unknown"_s);
        double x = 3500000;
        double y = 5500000;
        double z = 12;
        EXPECT_FALSE(system.ToGeocs(x, y));
        EXPECT_FALSE(system.ToWGS3D(x, y, z));
        EXPECT_FALSE(system.ToCS(TEGISCoordinateSystem::WGS84(), x, y));
        EXPECT_FALSE(TEGISCoordinateSystem::WGS84().ToCS(system, x, y));
        EXPECT_EQ(x, 3500000);
        EXPECT_EQ(y, 5500000);
        EXPECT_EQ(z, 12);
        double minX = 0;
        double minY = 0;
        double maxX = 0;
        double maxY = 0;
        EXPECT_FALSE(system.Extent(minX, minY, maxX, maxY));
    }
}

// A point outside PROJ's domain raises instead of passing through.
TEST_F(CoordConvertTest, UntransformablePointRaises)
{
    TEGISFormatConverter converter;
    double x = 0;
    double y = 0;
    try {
        converter.CoordConvert2D(4326, 25832, 9, 95, x, y);
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.KDError(), 12522);
        EXPECT_TRUE(error.Message().startsWith(u"The point 9.000000; 95.000000 cannot be transformed from \"WGS 84\""_s))
            << error.Message().toStdString();
    }
    EXPECT_EQ(x, 0) << "the outputs are not written";
}

// Every thread has its own PROJ context; its results equal those of the main thread.
TEST_F(CoordConvertTest, ConvertsOnOtherThreads)
{
    const TEGISCoordinateSystem gk = CoordinateSystemByEPSG(31467);
    double results[2][2] = {};
    std::thread worker([&] {
        for (int i = 0; i < 2; ++i) {
            double x = 0;
            double y = 0;
            TEGISFormatConverter().CoordConvert2D(31467, 4326, 3500000, 5500000 + i * 300000, x, y);
            results[i][0] = x;
            results[i][1] = y;
        }
        double x = 3500000;
        double y = 5500000;
        gk.ToGeocs(x, y);   // a system made on the main thread
        results[0][0] -= x;
        results[0][1] -= y;
    });
    worker.join();
    EXPECT_EQ(results[0][0], 0);
    EXPECT_EQ(results[0][1], 0);
    EXPECT_NEAR(results[1][0], 8.998936454695, kDegrees);
    EXPECT_NEAR(results[1][1], 52.333392894770, kDegrees);
}

// The same system under ESRI names, as shape files carry it.
const QByteArray kESRIWKT =
    "PROJCS[\"ETRS_1989_UTM_Zone_32N\",GEOGCS[\"GCS_ETRS_1989\",DATUM[\"D_ETRS_1989\",SPHEROID[\"GRS_1980\","
    "6378137.0,298.257222101]],PRIMEM[\"Greenwich\",0.0],UNIT[\"Degree\",0.0174532925199433]],"
    "PROJECTION[\"Transverse_Mercator\"],PARAMETER[\"False_Easting\",500000.0],PARAMETER[\"False_Northing\",0.0],"
    "PARAMETER[\"Central_Meridian\",9.0],PARAMETER[\"Scale_Factor\",0.9996],PARAMETER[\"Latitude_Of_Origin\",0.0],"
    "UNIT[\"Meter\",1.0]]";

class PRJFilesTest : public CoordinatesFixture {
protected:
    void SetUp() override
    {
        CoordinatesFixture::SetUp();
        UseConfigFolder();
        WriteConfigFile(u"a.prj"_s, "not a coordinate system");
        WriteConfigFile(u"b.PRJ"_s, WKTWithCode(31467, 990002));
        WriteConfigFile(u"c.prj"_s, WKTWithCode(31467, 990001));
        WriteConfigFile(u"d.prj"_s, WKTWithCode(31467, 990001, "Second"));
        WriteConfigFile(u"e.Prj"_s, kESRIWKT);
        WriteConfigFile(u"f.txt"_s, WKTWithCode(31467, 990003));
        WriteConfigFile(u"sub/g.prj"_s, WKTWithCode(31467, 990004));
        WriteConfigFile(u"h.prj"_s, QByteArray());
    }
};

// A code the catalogue lacks comes from the first "*.PRJ" file (by full path, any case of the
// extension) directly in the folder; other extensions and sub-folders do not count.
TEST_F(PRJFilesTest, CodesTheCatalogueLacksComeFromTheFirstFile)
{
    const TEGISCoordinateSystem first = CoordinateSystemByEPSG(990001);
    EXPECT_FALSE(first.IsUnknown());
    EXPECT_EQ(first.EPSG(), 990001);
    EXPECT_TRUE(first.FriendlyName().contains(u"Gauss-Kruger zone 3"_s)) << first.FriendlyName().toStdString();
    EXPECT_EQ(CoordinateSystemByEPSG(990002).EPSG(), 990002) << "upper-case extension";
    EXPECT_TRUE(CoordinateSystemByEPSG(990003).IsUnknown()) << "not a *.PRJ file";
    EXPECT_TRUE(CoordinateSystemByEPSG(990004).IsUnknown()) << "in a sub-folder";
    EXPECT_EQ(CoordinateSystemByEPSG(25832).FriendlyName(), u"ETRS89 / UTM zone 32N"_s) << "the catalogue first";
    const TKolvexCoordinateSystem described = EGISPointValues().CoordinateSystemByEPSG(990001);
    EXPECT_TRUE(described.Known);
    EXPECT_EQ(described.EPSGCode, 990001);
    EXPECT_EQ(described.FriendlyName, first.FriendlyName());
    EXPECT_FALSE(described.HasExtent) << "a WKT file names no area of use";

    // Conversions through the file's system equal those through the catalogue's copy of it.
    for (const TConversion& c : kConversions) {
        if (c.Source != 31467 && c.Dest != 31467)
            continue;
        const qint32 source = c.Source == 31467 ? 990001 : c.Source;
        const qint32 dest = c.Dest == 31467 ? 990001 : c.Dest;
        SCOPED_TRACE(u"%1 -> %2"_s.arg(source).arg(dest).toStdString());
        double x = 0;
        double y = 0;
        EXPECT_TRUE(ConvertCoordinate2D(source, dest, c.X, c.Y, x, y));
        EXPECT_NEAR(x, c.ExpectedX, c.Tolerance);
        EXPECT_NEAR(y, c.ExpectedY, c.Tolerance);
        double ix = c.X;
        double iy = c.Y;
        EGISPointValues().ConvertCoordinate2D(source, dest, ix, iy);
        EXPECT_EQ(ix, x);
        EXPECT_EQ(iy, y);
    }
    // Another configuration folder without the files no longer knows the code.
    UseConfigFolder();
    EXPECT_TRUE(CoordinateSystemByEPSG(990001).IsUnknown());
    double x = 3500000;
    double y = 5500000;
    EXPECT_THROW(EGISPointValues().ConvertCoordinate2D(990001, 4326, x, y), EKolvexError);
}

TEST_F(PRJFilesTest, ListsTheKnownSystemsOfTheFiles)
{
    QList<TEGISPRJCoordinateSystem> list;
    list.append({u"kept"_s, TEGISCoordinateSystem()});
    ListPRJCoordinateSystems(list);
    ASSERT_EQ(list.size(), 5);
    EXPECT_EQ(list[0].Text, u"kept"_s);
    const qint32 codes[] = {990002, 990001, 990001, 25832};
    for (int i = 1; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i].System.EPSG(), codes[i - 1]);
        EXPECT_EQ(list[i].Text, list[i].System.FriendlyName());
    }
    EXPECT_TRUE(list[3].Text.contains(u"Second"_s));
    EXPECT_EQ(list[4].Text, u"ETRS89 / UTM zone 32N"_s) << "the ESRI names are read as the catalogue's";
    double x = 500000;
    double y = 5500000;
    EXPECT_TRUE(list[4].System.ToCS(CoordinateSystemByEPSG(4326), x, y));
    EXPECT_NEAR(x, 9.0, kDegrees);
    EXPECT_NEAR(y, 49.652542923557, kDegrees);
}

TEST_F(PRJFilesTest, NoConfigurationMeansNoFiles)
{
    FreeProgramConfig();
    EXPECT_TRUE(CoordinateSystemsFolder().isEmpty());
    EXPECT_TRUE(CoordinateSystemByEPSG(990001).IsUnknown());
    QList<TEGISPRJCoordinateSystem> list;
    ListPRJCoordinateSystems(list);
    EXPECT_TRUE(list.isEmpty());
}

} // namespace
} // namespace TEGISFormatConverter_test
