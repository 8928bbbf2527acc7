/*
 * Turns a file name into a vector or pixel layer, with the GDAL driver fixed by the extension
 * before anything is opened. The name is checked first, then the file's existence, then the table
 * entry and its driver, so a refused name never reaches GDAL's open call. A closer holds the
 * opened dataset until a layer takes it over, which closes it when a later step throws. Vector
 * data go straight to EGISReadOnlyLayer if the driver can read by id, otherwise through
 * ReadIntoMemory; raster data go to EGISPixelLayer.
 */
#include "graphics/coordinates/TEGISLayerFactory.h"

#include "core/messages/EKolvexError.h"
#include "graphics/coordinates/EGIS_OGR.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

using namespace Qt::StringLiterals;

namespace TEGISLayerFactory_impl {
namespace {

constexpr quint16 kMsgFileNotOpened = 1044;
constexpr quint16 kMsgFileMissing = 3692;
constexpr quint16 kMsgFormatNotAvailable = 12532;

constexpr unsigned kVector = GDAL_OF_VECTOR;
constexpr unsigned kRaster = GDAL_OF_RASTER;

// Extension must be in lower case, because FormatOf compares it with a lowered suffix. Kind holds
// GDAL's own open flags and goes unchanged into GDALOpenEx.
struct TFormat {
    const char* Extension;
    const char* Driver;
    unsigned Kind;
};

constexpr TFormat kFormats[] = {
    {"shp", "ESRI Shapefile", kVector}, {"dbf", "ESRI Shapefile", kVector}, {"dxf", "DXF", kVector},
    {"csv", "CSV", kVector},            {"tab", "MapInfo File", kVector},   {"mif", "MapInfo File", kVector},
    {"kml", "KML", kVector},            {"geojson", "GeoJSON", kVector},    {"gpkg", "GPKG", kVector | kRaster},
    {"jpg", "JPEG", kRaster},           {"jpeg", "JPEG", kRaster},          {"png", "PNG", kRaster},
    {"tif", "GTiff", kRaster},          {"tiff", "GTiff", kRaster},         {"gif", "GIF", kRaster},
    {"bmp", "BMP", kRaster},            {"asc", "AAIGrid", kRaster},        {"jp2", "JP2OpenJPEG", kRaster},
    {"img", "HFA", kRaster},            {"ecw", "ECW", kRaster},            {"sid", "MrSID", kRaster},
};

const char* const kCSVOptions[] = {"X_POSSIBLE_NAMES=X,RW,EASTING,LON,LONGITUDE",
                                   "Y_POSSIBLE_NAMES=Y,HW,NORTHING,LAT,LATITUDE", nullptr};

const TFormat* FormatOf(const QString& FileName)
{
    // The suffix is what follows the last dot: "plan.v2.TIF" is looked up as "tif". A name without
    // a suffix matches nothing.
    const QByteArray extension = QFileInfo(FileName).suffix().toLower().toLatin1();
    for (const TFormat& format : kFormats)
        if (extension == format.Extension)
            return &format;
    return nullptr;
}

// A closed line string of at least four points as a polygon of that ring; none otherwise.
OGRGeometryH ClosedLineAsPolygon(OGRGeometryH Geometry)
{
    if (!Geometry || wkbFlatten(OGR_G_GetGeometryType(Geometry)) != wkbLineString)
        return nullptr;
    const int count = OGR_G_GetPointCount(Geometry);
    // Four points are the least for a ring, a triangle with its first point repeated: (0,0),
    // (4,0), (4,3), (0,0). The ends are compared exactly and in X and Y alone, so ends that differ
    // only in Z still close.
    if (count < 4 || OGR_G_GetX(Geometry, 0) != OGR_G_GetX(Geometry, count - 1) ||
        OGR_G_GetY(Geometry, 0) != OGR_G_GetY(Geometry, count - 1))
        return nullptr;
    const bool use3D = OGR_G_GetCoordinateDimension(Geometry) == 3;
    OGRGeometryH ring = OGR_G_CreateGeometry(wkbLinearRing);
    for (int i = 0; i < count; ++i) {
        if (use3D)
            OGR_G_AddPoint(ring, OGR_G_GetX(Geometry, i), OGR_G_GetY(Geometry, i), OGR_G_GetZ(Geometry, i));
        else
            OGR_G_AddPoint_2D(ring, OGR_G_GetX(Geometry, i), OGR_G_GetY(Geometry, i));
    }
    OGRGeometryH polygon = OGR_G_CreateGeometry(wkbPolygon);
    // The polygon owns the ring from here on; the caller owns the polygon.
    OGR_G_AddGeometryDirectly(polygon, ring);
    return polygon;
}

// The features of the layer in a Memory-driver dataset (closed DXF polylines as polygons); the
// source dataset is closed.
std::unique_ptr<TEGISLayerVector> ReadIntoMemory(GDALDatasetH Source, OGRLayerH Layer, bool ClosedLinesAsPolygons,
                                                 const QString& Name, const QString& FileName)
{
    // Layer belongs to Source, so the source must stay open until the last feature is copied. Both
    // closers stand before the first throw.
    TEGISDatasetCloser source{Source};
    GDALDatasetH memory = GDALCreate(GDALGetDriverByName("Memory"), "", 0, 0, 0, GDT_Unknown, nullptr);
    TEGISDatasetCloser target{memory};
    OGRLayerH copy = memory ? GDALDatasetCreateLayer(memory, OGR_L_GetName(Layer), OGR_L_GetSpatialRef(Layer),
                                                     wkbUnknown, nullptr)
                            : nullptr;
    if (!copy)
        throw EKolvexError::CreateResFmt(kMsgFileNotOpened, {FileName});
    OGRFeatureDefnH definition = OGR_L_GetLayerDefn(Layer);
    for (int i = 0; i < OGR_FD_GetFieldCount(definition); ++i)
        OGR_L_CreateField(copy, OGR_FD_GetFieldDefn(definition, i), 0);
    OGR_L_ResetReading(Layer);
    while (OGRFeatureH feature = OGR_L_GetNextFeature(Layer)) {
        OGRFeatureH written = OGR_F_Create(OGR_L_GetLayerDefn(copy));
        OGR_F_SetFrom(written, feature, 1);
        // OGR_F_SetFrom copies geometry and fields but not the id, so the id is carried over
        // separately.
        OGR_F_SetFID(written, OGR_F_GetFID(feature));
        // The polygon replaces the line that OGR_F_SetFrom has just copied.
        if (OGRGeometryH polygon = ClosedLinesAsPolygons ? ClosedLineAsPolygon(OGR_F_GetGeometryRef(feature)) : nullptr)
            OGR_F_SetGeometryDirectly(written, polygon);
        // The result is kept until both features are destroyed, so that the throw leaks neither.
        const OGRErr error = OGR_L_CreateFeature(copy, written);
        OGR_F_Destroy(written);
        OGR_F_Destroy(feature);
        if (error != OGRERR_NONE)
            throw EKolvexError::CreateResFmt(kMsgFileNotOpened, {FileName});
    }
    return EGISReadOnlyLayer(target.Release(), copy, Name);
}

} // namespace
} // namespace TEGISLayerFactory_impl

void RaiseFormatNotAvailable(const QString& FileName)
{
    throw EKolvexError::CreateResFmt(TEGISLayerFactory_impl::kMsgFormatNotAvailable, {FileName});
}

void EGISCheckLocalFileName(const QString& FileName)
{
    if (FileName.startsWith(u"/vsi"_s, Qt::CaseInsensitive) || FileName.contains(u"://"_s))
        RaiseFormatNotAvailable(FileName);
}

std::unique_ptr<TEGISLayer> EGISCreateFileLayer(const QString& FileName, const QString& LayerName,
                                                quint32 CodePage)
{
    using namespace TEGISLayerFactory_impl;
    EGISCheckLocalFileName(FileName);
    const QFileInfo info(FileName);
    // GDAL is given the absolute path, so that is checked too: "vsizip/a.shp" passes the first
    // check but becomes "/vsizip/a.shp" when the current directory is the root.
    EGISCheckLocalFileName(info.absoluteFilePath());
    if (!info.isFile())
        throw EKolvexError::CreateResFmt(kMsgFileMissing, {FileName});
    // The drivers must be registered before the lookup by name below can find one.
    EGISRegisterDrivers();
    const TFormat* format = FormatOf(FileName);
    if (!format || !GDALGetDriverByName(format->Driver))
        RaiseFormatNotAvailable(FileName);
    const char* const drivers[] = {format->Driver, nullptr};
    const bool csv = qstrcmp(format->Driver, "CSV") == 0;
    const QByteArray path = QFile::encodeName(info.absoluteFilePath());
    // A shape file's attribute texts in the code page asked for (65001: UTF-8).
    const QByteArray encoding =
        "ENCODING=" + (CodePage == 65001 ? QByteArray("UTF-8") : "CP" + QByteArray::number(CodePage));
    // The options hold a pointer into encoding, which therefore has to live until the file is
    // open. Code page 1252 gives "ENCODING=CP1252".
    const char* const shapeOptions[] = {encoding.constData(), nullptr};
    const bool shape = qstrcmp(format->Driver, "ESRI Shapefile") == 0 && CodePage > 0;
    GDALDatasetH dataset = GDALOpenEx(path.constData(), format->Kind | GDAL_OF_READONLY, drivers,
                                      csv ? kCSVOptions : shape ? shapeOptions : nullptr, nullptr);
    if (!dataset)
        throw EKolvexError::CreateResFmt(kMsgFileNotOpened, {FileName});
    TEGISDatasetCloser opened{dataset};
    std::unique_ptr<TEGISLayer> result;
    // A GeoPackage is opened for both kinds. Vector layers win; one with tiles alone has a layer
    // count of 0 and falls through to the raster branch.
    if ((format->Kind & kVector) && GDALDatasetGetLayerCount(dataset) > 0) {
        OGRLayerH layer = GDALDatasetGetLayer(dataset, 0);
        // TEGISLayerVector fetches shapes by id, which would be slow on a driver without random
        // reading.
        if (OGR_L_TestCapability(layer, OLCRandomRead))
            result = EGISReadOnlyLayer(opened.Release(), layer, LayerName);
        else
            result = ReadIntoMemory(opened.Release(), layer, qstrcmp(format->Driver, "DXF") == 0, LayerName, FileName);
    } else if ((format->Kind & kRaster) && GDALGetRasterCount(dataset) > 0) {
        result = EGISPixelLayer(opened.Release(), LayerName);
    } else {
        throw EKolvexError::CreateResFmt(kMsgFileNotOpened, {FileName});
    }
    result->SetPath(info.absoluteFilePath());
    return result;
}
