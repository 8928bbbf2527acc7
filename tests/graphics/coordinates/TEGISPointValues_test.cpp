// The installed GIS values of the project database: transformations with easting or longitude
// first, the systems with their extents, values of a GeoPackage polygon and of a GeoTIFF cell
// at a point, the errors, and the start-up step that installs them.
#include "graphics/coordinates/TEGISPointValues.h"

#include "config/KolvexStartupSteps.h"
#include "core/messages/EKolvexError.h"
#include "db/project/PJ_MapServices.h"
#include "graphics/coordinates/GraphicsCoordinatesStart.h"
#include "tests/graphics/coordinates/Coordinates_fixture.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gdal.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>

using namespace Qt::StringLiterals;

namespace TEGISPointValues_test {
namespace {

// Expected values from PROJ's command line (cs2cs, EPSG axis order there, swapped here).
class GISPointValuesTest : public CoordinatesFixture {};

TEST_F(GISPointValuesTest, ConvertsWithEastingFirst)
{
    IKolvexGISPointValues& values = EGISPointValues();
    struct Case {
        qint32 Dest;
        double X, Y;
        double ExpectedX, ExpectedY, Tolerance;
    };
    const Case cases[] = {
        {4326, 3500000, 5800000, 8.998936455, 52.333392895, 1E-8},
        {4326, 3450000, 5400000, 8.319240206, 48.735524078, 1E-8},
        {4647, 3500000, 5800000, 32499927.5307, 5798120.1742, 1E-3},
        {31467, 3500000, 5800000, 3500000, 5800000, 0},
    };
    for (int round = 0; round < 2; ++round)   // the second round uses the kept transformations
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Dest);
            double x = c.X;
            double y = c.Y;
            values.ConvertCoordinate2D(31467, c.Dest, x, y);
            EXPECT_NEAR(x, c.ExpectedX, c.Tolerance);
            EXPECT_NEAR(y, c.ExpectedY, c.Tolerance);
        }
    double x = 8.998936455;
    double y = 52.333392895;
    values.ConvertCoordinate2D(4326, 31467, x, y);
    EXPECT_NEAR(x, 3500000, 1E-3);
    EXPECT_NEAR(y, 5800000, 1E-3);
    double bx = 1;
    double by = 1;
    EXPECT_THROW(values.ConvertCoordinate2D(31467, 999999, bx, by), EKolvexError);
}

class GISFilesTest : public GISFilesFixture {};

// The attribute of the polygon under the point, the point given in the file's system, in
// geographic coordinates or in the UTM system; nothing outside every polygon.
TEST_F(GISFilesTest, VectorAttributeAtThePoint)
{
    const QString sheets = MakeSheets();
    IKolvexGISPointValues& values = EGISPointValues();
    EXPECT_EQ(values.GetFieldValueFromGISFile(sheets, u"SHEET"_s, 31467, 3500500, 5800500), u"3927A"_s);
    EXPECT_EQ(values.GetFieldValueFromGISFile(sheets, u"SHEET"_s, 0, 3501500, 5800500), u"3928B"_s);
    double lon = 3501500;
    double lat = 5800500;
    values.ConvertCoordinate2D(31467, 4326, lon, lat);
    EXPECT_EQ(values.GetFieldValueFromGISFile(sheets, u"SHEET"_s, 4326, lon, lat), u"3928B"_s);
    EXPECT_EQ(values.GetFieldValueFromGISFile(sheets, u"SHEET"_s, 31467, 3503000, 5800500), QString());
    EXPECT_THROW(values.GetFieldValueFromGISFile(sheets, u"NOFIELD"_s, 31467, 3500500, 5800500), EKolvexError);
}

TEST_F(GISFilesTest, RasterCellAtThePoint)
{
    const QString terrain = MakeTerrain();
    IKolvexGISPointValues& values = EGISPointValues();
    EXPECT_EQ(values.GetFieldValueFromGISFile(terrain, QString(), 31467, 3500050, 5800150), u"1.5"_s);
    EXPECT_EQ(values.GetFieldValueFromGISFile(terrain, QString(), 31467, 3500150, 5800150), u"2"_s);
    EXPECT_EQ(values.GetFieldValueFromGISFile(terrain, QString(), 31467, 3500150, 5800050), u"4"_s);
    EXPECT_EQ(values.GetFieldValueFromGISFile(terrain, QString(), 31467, 3600000, 5800050), QString());
}

// A missing file raises as before; so does a source code nobody knows, where the converter
// would search at the point unchanged.
TEST_F(GISFilesTest, MissingFileAndUnknownSourceRaise)
{
    IKolvexGISPointValues& values = EGISPointValues();
    for (const QString& name : {u"none.gpkg"_s, u"none.tif"_s}) {
        try {
            values.GetFieldValueFromGISFile(Temp(name), QString(), 31467, 1, 1);
            ADD_FAILURE() << "no error for " << name.toStdString();
        } catch (const EKolvexError& error) {
            EXPECT_EQ(error.KDError(), 3692);
        }
    }
    const QString sheets = MakeSheets();
    try {
        values.GetFieldValueFromGISFile(sheets, u"SHEET"_s, 999999, 3500500, 5800500);
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.Message(), u"No coordinate system is known for the EPSG code 999999."_s);
    }
}

// Systems of the catalogue with their extent in their own coordinates, easting first; an
// unknown code gives the unknown system.
TEST_F(GISPointValuesTest, CoordinateSystemsOfTheCatalogue)
{
    struct Case {
        qint32 Code;
        const char* NamePart;
        double InsideX, InsideY;   // a point of the area of use
        double OutsideX;           // an easting or longitude beyond it
    };
    const Case cases[] = {
        {31467, "Gauss-Kruger zone 3", 3500000, 5800000, 4500000},
        {25833, "UTM zone 33N", 400000, 5800000, 2000000},
        {4326, "WGS 84", 13.4, 52.5, 181},
        {4647, "UTM zone 32N", 32500000, 5800000, 33500000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        const TKolvexCoordinateSystem system = EGISPointValues().CoordinateSystemByEPSG(c.Code);
        EXPECT_TRUE(system.Known);
        EXPECT_EQ(system.EPSGCode, c.Code);
        EXPECT_TRUE(system.FriendlyName.contains(QString::fromUtf8(c.NamePart))) << system.FriendlyName.toStdString();
        ASSERT_TRUE(system.HasExtent);
        EXPECT_LT(system.MinX, c.InsideX);
        EXPECT_GT(system.MaxX, c.InsideX);
        EXPECT_LT(system.MinY, c.InsideY);
        EXPECT_GT(system.MaxY, c.InsideY);
        EXPECT_LT(system.MaxX, c.OutsideX);
    }
    for (qint32 code : {0, -1, 999999}) {
        const TKolvexCoordinateSystem unknown = EGISPointValues().CoordinateSystemByEPSG(code);
        EXPECT_FALSE(unknown.Known);
        EXPECT_EQ(unknown.EPSGCode, 0);
        EXPECT_EQ(unknown.FriendlyName, u"Unknown"_s);
        EXPECT_FALSE(unknown.HasExtent);
    }
}

// The services step installs the values only where none is installed, and its stop removes
// only its own.
TEST_F(GISPointValuesTest, TheStartupStepInstallsThemWhereNoneIs)
{
    TKStartupSteps steps;
    RegisterGraphicsCoordinatesStartupSteps(steps);
    const TKStartupStep* step = nullptr;
    for (const TKStartupStep* each : steps.Steps()) {
        if (each->Name == u"GIS point values"_s)
            step = each;
    }
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->Position, kstp_Services);
    IKolvexGISPointValues* previous = InstallKolvexGISPointValues(nullptr);
    step->Start();
    EXPECT_EQ(KolvexGISPointValues(), &EGISPointValues());
    step->Stop();
    EXPECT_EQ(KolvexGISPointValues(), nullptr);
    class TOther final : public IKolvexGISPointValues {
    public:
        QString GetFieldValueFromGISFile(const QString&, const QString&, qint32, double, double) override
        {
            return QString();
        }
        void ConvertCoordinate2D(qint32, qint32, double&, double&) override {}
    } other;
    InstallKolvexGISPointValues(&other);
    step->Start();
    EXPECT_EQ(KolvexGISPointValues(), &other);
    step->Stop();
    EXPECT_EQ(KolvexGISPointValues(), &other);
    InstallKolvexGISPointValues(previous);
}

} // namespace
} // namespace TEGISPointValues_test
