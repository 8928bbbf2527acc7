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

class GISFilesTest : public CoordinatesFixture {
protected:
    void SetUp() override
    {
        CoordinatesFixture::SetUp();
        ASSERT_TRUE(FTemp.isValid());
        GDALAllRegister();
    }
    // A GeoPackage in EPSG:31467 with two squares of 1 km and their sheet numbers.
    QString MakeSheets()
    {
        const QString path = FTemp.filePath(u"sheets.gpkg"_s);
        GDALDatasetH dataset = GDALCreate(GDALGetDriverByName("GPKG"), path.toUtf8().constData(), 0, 0, 0,
                                          GDT_Unknown, nullptr);
        OGRSpatialReferenceH reference = OSRNewSpatialReference(nullptr);
        OSRImportFromEPSG(reference, 31467);
        OGRLayerH layer = GDALDatasetCreateLayer(dataset, "sheets", reference, wkbPolygon, nullptr);
        OGRFieldDefnH field = OGR_Fld_Create("SHEET", OFTString);
        OGR_L_CreateField(layer, field, 1);
        OGR_Fld_Destroy(field);
        const char* squares[][2] = {
            {"POLYGON ((3500000 5800000,3501000 5800000,3501000 5801000,3500000 5801000,3500000 5800000))", "3927A"},
            {"POLYGON ((3501000 5800000,3502000 5800000,3502000 5801000,3501000 5801000,3501000 5800000))", "3928B"},
        };
        for (const auto& square : squares) {
            OGRFeatureH feature = OGR_F_Create(OGR_L_GetLayerDefn(layer));
            OGRGeometryH geometry = nullptr;
            char* wkt = const_cast<char*>(square[0]);
            OGR_G_CreateFromWkt(&wkt, reference, &geometry);
            OGR_F_SetGeometryDirectly(feature, geometry);
            OGR_F_SetFieldString(feature, 0, square[1]);
            EXPECT_EQ(OGR_L_CreateFeature(layer, feature), OGRERR_NONE);
            OGR_F_Destroy(feature);
        }
        OSRDestroySpatialReference(reference);
        GDALClose(dataset);
        return path;
    }
    // A GeoTIFF in EPSG:31467: 2 x 2 cells of 100 m from (3500000, 5800200) down, values 1 to 4.
    QString MakeTerrain()
    {
        const QString path = FTemp.filePath(u"terrain.tif"_s);
        GDALDatasetH dataset =
            GDALCreate(GDALGetDriverByName("GTiff"), path.toUtf8().constData(), 2, 2, 1, GDT_Float32, nullptr);
        double transform[6] = {3500000, 100, 0, 5800200, 0, -100};
        GDALSetGeoTransform(dataset, transform);
        OGRSpatialReferenceH reference = OSRNewSpatialReference(nullptr);
        OSRImportFromEPSG(reference, 31467);
        GDALSetSpatialRef(dataset, reference);
        OSRDestroySpatialReference(reference);
        float cells[4] = {1.5f, 2, 3, 4};
        EXPECT_EQ(GDALRasterIO(GDALGetRasterBand(dataset, 1), GF_Write, 0, 0, 2, 2, cells, 2, 2, GDT_Float32, 0, 0),
                  CE_None);
        GDALClose(dataset);
        return path;
    }

    QTemporaryDir FTemp;
};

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

TEST_F(GISFilesTest, MissingFileRaises)
{
    IKolvexGISPointValues& values = EGISPointValues();
    EXPECT_THROW(values.GetFieldValueFromGISFile(FTemp.filePath(u"none.gpkg"_s), u"SHEET"_s, 31467, 1, 1), EKolvexError);
    EXPECT_THROW(values.GetFieldValueFromGISFile(FTemp.filePath(u"none.tif"_s), QString(), 31467, 1, 1), EKolvexError);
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
    ASSERT_EQ(steps.Steps().size(), 1);
    const TKStartupStep* step = steps.Steps().front();
    EXPECT_EQ(step->Name, u"GIS point values"_s);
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
