/*
 * Sets up what the coordinate tests share: a program configuration in a temporary folder, WKT
 * texts with changed codes, and small GIS files made with GDAL. FRoot owns the temporary folder
 * and also tells whether a configuration exists, so the two are made and released together.
 * UseConfigFolder has to run before WriteConfigFile, which builds its paths from the folder found
 * there. The GIS files are closed before their path is returned, so a test can open them at once.
 */
#include "tests/graphics/coordinates/Coordinates_fixture.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <gdal.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>
#include <proj.h>

#include <gtest/gtest.h>

void CoordinatesFixture::RegisterClasses()
{
    RegisterStreamClasses();
}

// Frees the configuration while its folder still exists, then deletes the folder, and leaves the
// base class for last.
void CoordinatesFixture::TearDown()
{
    if (FRoot)
        FreeProgramConfig();
    FRoot.reset();
    MessagesFixture::TearDown();
}

QString CoordinatesFixture::UseConfigFolder()
{
    // A second call in one test drops the former configuration first; the assignment below then
    // deletes its folder.
    if (FRoot)
        FreeProgramConfig();
    FRoot = std::make_unique<QTemporaryDir>();
    EXPECT_TRUE(FRoot->isValid());
    CreateProgramConfig(FRoot->path());
    FConfigFolder = ProgramConfig()->ConfigSystem()->ConfigFolder();
    EXPECT_TRUE(QDir().mkpath(FConfigFolder));
    return FConfigFolder;
}

// Name is joined to the folder without a separator. A file that can't be opened ends just this
// function, and the test goes on with a failure noted.
void CoordinatesFixture::WriteConfigFile(const QString& Name, const QByteArray& Content)
{
    const QString path = FConfigFolder + Name;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(Content);
}

QByteArray WKTWithCode(qint32 CatalogueCode, qint32 Code, const QByteArray& Name)
{
    PJ_CONTEXT* context = proj_context_create();
    const QByteArray name = "EPSG:" + QByteArray::number(CatalogueCode);
    PJ* crs = proj_create(context, name.constData());
    // The text belongs to the PJ object, so it is copied before that is destroyed. An unknown code
    // gives an empty text, which fails the check below.
    QByteArray wkt = crs ? QByteArray(proj_as_wkt(context, crs, PJ_WKT1_GDAL, nullptr)) : QByteArray();
    proj_destroy(crs);
    proj_context_destroy(context);
    // The two brackets close the identifier and the whole system, so this matches the system's own
    // code at the end and not those of its datum or units.
    const QByteArray own = "AUTHORITY[\"EPSG\",\"" + QByteArray::number(CatalogueCode) + "\"]]";
    EXPECT_TRUE(wkt.endsWith(own)) << wkt.toStdString();
    wkt.chop(own.size());
    wkt += "AUTHORITY[\"EPSG\",\"" + QByteArray::number(Code) + "\"]]";
    if (!Name.isEmpty())
        wkt.replace("Gauss-Kruger", Name);
    return wkt;
}

void GISFilesFixture::SetUp()
{
    CoordinatesFixture::SetUp();
    ASSERT_TRUE(FTemp.isValid());
    // Drivers must be registered before one can be looked up by name.
    GDALAllRegister();
}

void GISFilesFixture::WriteFile(const QString& Name, const QByteArray& Content)
{
    QFile file(Temp(Name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(Content);
}

QString GISFilesFixture::MakeSheets()
{
    const QString path = Temp(QStringLiteral("sheets.gpkg"));
    // No size, no bands and no cell type: this is how GDAL creates a file for vector data.
    GDALDatasetH dataset =
        GDALCreate(GDALGetDriverByName("GPKG"), path.toUtf8().constData(), 0, 0, 0, GDT_Unknown, nullptr);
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
        // The parser moves this pointer forward, so it gets a copy and the table keeps its own.
        char* wkt = const_cast<char*>(square[0]);
        OGR_G_CreateFromWkt(&wkt, reference, &geometry);
        // The feature takes over the geometry, which must not be destroyed separately.
        OGR_F_SetGeometryDirectly(feature, geometry);
        OGR_F_SetFieldString(feature, 0, square[1]);
        EXPECT_EQ(OGR_L_CreateFeature(layer, feature), OGRERR_NONE);
        OGR_F_Destroy(feature);
    }
    OSRDestroySpatialReference(reference);
    // Closing writes the file out.
    GDALClose(dataset);
    return path;
}

QString GISFilesFixture::MakeTerrain(bool NoDataFour)
{
    const QString path = Temp(NoDataFour ? QStringLiteral("terrain-nodata.tif") : QStringLiteral("terrain.tif"));
    GDALDatasetH dataset =
        GDALCreate(GDALGetDriverByName("GTiff"), path.toUtf8().constData(), 2, 2, 2, GDT_Float32, nullptr);
    // Left edge, cell width, rotation, top edge, rotation, cell height. The height is negative
    // because rows run south: the centre of row 1 lies at 5800200 - 150 = 5800050.
    double transform[6] = {3500000, 100, 0, 5800200, 0, -100};
    GDALSetGeoTransform(dataset, transform);
    OGRSpatialReferenceH reference = OSRNewSpatialReference(nullptr);
    OSRImportFromEPSG(reference, 31467);
    GDALSetSpatialRef(dataset, reference);
    OSRDestroySpatialReference(reference);
    float cells[4] = {1.5f, 2, 3, 4};
    EXPECT_EQ(GDALRasterIO(GDALGetRasterBand(dataset, 1), GF_Write, 0, 0, 2, 2, cells, 2, 2, GDT_Float32, 0, 0),
              CE_None);
    for (float& cell : cells)
        cell *= 10;
    EXPECT_EQ(GDALRasterIO(GDALGetRasterBand(dataset, 2), GF_Write, 0, 0, 2, 2, cells, 2, 2, GDT_Float32, 0, 0),
              CE_None);
    // Band 2 holds 40 in that cell, so its value remains valid.
    if (NoDataFour)
        GDALSetRasterNoDataValue(GDALGetRasterBand(dataset, 1), 4);
    GDALClose(dataset);
    return path;
}
