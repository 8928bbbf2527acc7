/*
 * Converts points between EPSG codes, describes coordinate systems, and reads the raster or
 * attribute value of a GIS file under a point, using PROJ and GDAL. One object, built at first
 * use, holds a PROJ context and the transformations made so far; a mutex guards them, since a
 * context must not be used by two threads at once. A conversion takes a kept transformation or
 * builds one from systems found in the PROJ catalogue or in "*.prj" files. Reading a GIS file uses
 * GDAL handles of its own and needs neither context nor lock.
 */
#include "db/project/PJ_GISPointValues.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/messages/EKolvexError.h"
#include "db/project/PJ_MapServices.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gdal.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>
#include <proj.h>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace PJ_GISPointValues_impl {
namespace {

// Owns the context and the transformations in both hashes; what Transformation returns is borrowed
// and must not be destroyed by its caller. The private methods that use FContext expect FMutex to
// be held already. The mutex is not recursive, so they must not call the public methods that lock
// it.
class TBuiltinGISPointValues final : public IKolvexGISPointValues {
public:
    // With PROJ's own log off, failures show only as null results, which the methods turn into
    // exceptions or empty answers.
    TBuiltinGISPointValues() : FContext(proj_context_create()) { proj_log_level(FContext, PJ_LOG_NONE); }
    ~TBuiltinGISPointValues()
    {
        // The transformations refer to the context, so they have to go before it.
        for (PJ* transformation : std::as_const(FCatalogueTransformations))
            proj_destroy(transformation);
        for (PJ* transformation : std::as_const(FTransformations))
            proj_destroy(transformation);
        proj_context_destroy(FContext);
    }

    // The folder is asked for only when the catalogue lacks one of the codes.
    void ConvertCoordinate2D(qint32 SourceEPSG, qint32 DestEPSG, double& X, double& Y) override
    {
        // Equal codes leave the point alone without any lookup, so even an unknown code converts
        // to itself.
        if (SourceEPSG == DestEPSG)
            return;
        const QMutexLocker lock(&FMutex);
        PJ* transformation = FCatalogueTransformations.value(PairKey(SourceEPSG, DestEPSG));
        // The first conversion of a pair also comes here, as nothing is kept for it yet; later
        // ones skip the folder if both systems came from the catalogue.
        if (!transformation)
            transformation = Transformation(SourceEPSG, DestEPSG, ConfigFolder());
        Transform(transformation, SourceEPSG, DestEPSG, X, Y);
    }

    void Convert(qint32 SourceEPSG, qint32 DestEPSG, double& X, double& Y, const QString& PRJFolder)
    {
        if (SourceEPSG == DestEPSG)
            return;
        const QMutexLocker lock(&FMutex);
        // The folder plays no part in this lookup: a pair known from the catalogue gives the same
        // transformation for any PRJFolder.
        PJ* transformation = FCatalogueTransformations.value(PairKey(SourceEPSG, DestEPSG));
        if (!transformation)
            transformation = Transformation(SourceEPSG, DestEPSG, PRJFolder);
        Transform(transformation, SourceEPSG, DestEPSG, X, Y);
    }

    QString GetFieldValueFromGISFile(const QString& FileName, const QString& FieldName, qint32 SourceEPSG, double X,
                                     double Y) override
    {
        GDALAllRegister();
        const QByteArray path = QFileInfo(FileName).absoluteFilePath().toUtf8();
        // An empty field name asks for a raster value, a given one for an attribute. Only drivers
        // of that kind are tried, so a pure vector file without a field name fails to open.
        const unsigned flags = FieldName.isEmpty() ? GDAL_OF_RASTER : GDAL_OF_VECTOR;
        // The deleter closes the dataset also when reading the value throws; for a null handle it
        // is not called.
        std::unique_ptr<void, void (*)(void*)> dataset(
            GDALOpenEx(path.constData(), flags | GDAL_OF_READONLY, nullptr, nullptr, nullptr),
            [](void* handle) { GDALClose(handle); });
        if (FileName.isEmpty() || !dataset)
            throw EKolvexError::CreateStr(u"The GIS file \"%1\" cannot be opened."_s.arg(FileName));
        return FieldName.isEmpty() ? RasterValue(dataset.get(), SourceEPSG, X, Y)
                                   : VectorValue(dataset.get(), FieldName, SourceEPSG, X, Y);
    }

    TKolvexCoordinateSystem CoordinateSystemByEPSG(qint32 EPSGCode) override
    {
        return SystemByEPSG(EPSGCode, ConfigFolder());
    }

    TKolvexCoordinateSystem SystemByEPSG(qint32 EPSGCode, const QString& PRJFolder)
    {
        const QMutexLocker lock(&FMutex);
        PJ* crs = CrsByEPSG(EPSGCode, PRJFolder);
        // A default-constructed result stands for a code found neither in the catalogue nor in the
        // folder.
        if (!crs)
            return TKolvexCoordinateSystem();
        TKolvexCoordinateSystem found = Describe(crs, EPSGCode);
        proj_destroy(crs);
        return found;
    }

private:
    // Without a configuration the folder is empty, and CrsByEPSG then searches the catalogue only.
    static QString ConfigFolder()
    {
        const TKClass_KolvexConfig* config = ProgramConfig();
        return config && config->ConfigSystem() ? config->ConfigSystem()->ConfigFolder() : QString();
    }

    static quint64 PairKey(qint32 SourceEPSG, qint32 DestEPSG)
    {
        // The source takes the upper 32 bits: 4326 to 25832 gives 4326 * 2^32 + 25832 =
        // 18580028548328, and the reverse pair another key. The casts to quint32 keep the sign
        // bits of a negative destination out of the source half.
        return (quint64(quint32(SourceEPSG)) << 32) | quint32(DestEPSG);
    }

    static void Transform(PJ* Transformation, qint32 SourceEPSG, qint32 DestEPSG, double& X, double& Y)
    {
        // The transformation is normalized, so X is easting or longitude and Y northing or
        // latitude, with degrees for geographic systems.
        const PJ_COORD result = proj_trans(Transformation, PJ_FWD, proj_coord(X, Y, 0, 0));
        if (!std::isfinite(result.xy.x) || !std::isfinite(result.xy.y) || result.xy.x == HUGE_VAL)
            throw EKolvexError::CreateStr(u"The point cannot be transformed from EPSG:%1 to EPSG:%2."_s.arg(SourceEPSG)
                                              .arg(DestEPSG));
        // Assigned only after the check, so a failed conversion leaves the caller's point
        // unchanged.
        X = result.xy.x;
        Y = result.xy.y;
    }

    // proj_create also builds datums, ellipsoids and operations from a text; this keeps them from
    // being taken for a coordinate system.
    static bool IsCRS(PJ* object)
    {
        const PJ_TYPE type = proj_get_type(object);
        return type == PJ_TYPE_GEOGRAPHIC_2D_CRS || type == PJ_TYPE_GEOGRAPHIC_3D_CRS || type == PJ_TYPE_GEODETIC_CRS
            || type == PJ_TYPE_GEOCENTRIC_CRS || type == PJ_TYPE_PROJECTED_CRS || type == PJ_TYPE_COMPOUND_CRS
            || type == PJ_TYPE_BOUND_CRS || type == PJ_TYPE_OTHER_CRS;
    }

    // The system of the code (the caller destroys it): the catalogue's, else that of the first
    // "*.PRJ" file directly in the folder (sorted by path) whose WKT describes the code; none
    // otherwise. FromCatalogue tells which.
    PJ* CrsByEPSG(qint32 EPSGCode, const QString& PRJFolder, bool* FromCatalogue = nullptr)
    {
        if (FromCatalogue)
            *FromCatalogue = false;
        if (EPSGCode <= 0)
            return nullptr;
        const QByteArray name = "EPSG:" + QByteArray::number(EPSGCode);
        if (PJ* crs = proj_create(FContext, name.constData())) {
            if (IsCRS(crs)) {
                if (FromCatalogue)
                    *FromCatalogue = true;
                return crs;
            }
            proj_destroy(crs);
        }
        proj_context_errno(FContext);
        if (PRJFolder.isEmpty())
            return nullptr;
        QDir dir(PRJFolder);
        QStringList files;
        for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden))
            if (info.suffix().compare(u"prj"_s, Qt::CaseInsensitive) == 0)
                files.append(info.absoluteFilePath());
        // Sorting makes the choice independent of the directory order: if a.prj and b.prj describe
        // the same code, a.prj is used. The order is case-sensitive, so B.prj comes before a.prj.
        files.sort();
        files.removeDuplicates();
        for (const QString& path : std::as_const(files)) {
            QFile file(path);
            // A file that cannot be opened, is empty or does not parse is passed over, so one bad
            // file does not hide the others.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray wkt = file.readAll().trimmed();
            PJ* crs = wkt.isEmpty() ? nullptr : proj_create(FContext, wkt.constData());
            if (!crs) {
                proj_context_errno(FContext);
                continue;
            }
            // The match goes to the caller, who must destroy it; the systems that do not match are
            // destroyed here.
            if (IsCRS(crs) && CodeOf(crs) == EPSGCode)
                return crs;
            proj_destroy(crs);
        }
        return nullptr;
    }

    // The EPSG code of a system read from WKT: its own identifier, else the catalogue's fully
    // matching system; 0 when none.
    qint32 CodeOf(PJ* crs)
    {
        // An identifier of another authority does not count; such a system goes on to the
        // comparison with the catalogue, like one without an identifier.
        const char* authority = proj_get_id_auth_name(crs, 0);
        if (authority && qstricmp(authority, "EPSG") == 0)
            return QByteArray(proj_get_id_code(crs, 0)).toInt();
        int* confidence = nullptr;
        PJ_OBJ_LIST* candidates = proj_identify(FContext, crs, "EPSG", nullptr, &confidence);
        qint32 code = 0;
        // PROJ sorts the candidates by falling confidence, so the first one decides. 100 means
        // that name and definition both match; a candidate at 90 gives code 0, and the file is not
        // used.
        if (candidates && proj_list_get_count(candidates) > 0 && confidence && confidence[0] == 100) {
            PJ* best = proj_list_get(FContext, candidates, 0);
            code = best ? QByteArray(proj_get_id_code(best, 0)).toInt() : 0;
            proj_destroy(best);
        }
        proj_int_list_destroy(confidence);
        proj_list_destroy(candidates);
        return code;
    }

    // Name and validity extent of a coordinate system; the area of use (longitude and latitude)
    // is transformed into the system's own coordinates, easting first.
    TKolvexCoordinateSystem Describe(PJ* crs, qint32 EPSGCode)
    {
        TKolvexCoordinateSystem result;
        if (!IsCRS(crs))
            return result;
        // The system counts as known from here on, even if the extent cannot be found; HasExtent
        // tells whether the four bounds are filled.
        result.Known = true;
        result.EPSGCode = EPSGCode;
        result.FriendlyName = QString::fromUtf8(proj_get_name(crs));
        double west = 0;
        double south = 0;
        double east = 0;
        double north = 0;
        if (!proj_get_area_of_use(FContext, crs, &west, &south, &east, &north, nullptr) || west < -1000) {
            proj_context_errno(FContext);
            return result;
        }
        PJ* geographic = proj_create(FContext, "EPSG:4326");
        PJ* raw = geographic ? proj_create_crs_to_crs_from_pj(FContext, geographic, crs, nullptr, nullptr) : nullptr;
        // EPSG:4326 has latitude first by definition. Normalizing puts longitude first, which is
        // why west and south can be passed as x and y below.
        PJ* transformation = raw ? proj_normalize_for_visualization(FContext, raw) : nullptr;
        double minX = 0;
        double minY = 0;
        double maxX = 0;
        double maxY = 0;
        // The edges of a longitude and latitude rectangle become curves in most projections, so 21
        // extra points per edge are transformed; the corners alone could miss the outermost part
        // of a curve.
        if (transformation && proj_trans_bounds(FContext, transformation, PJ_FWD, west, south, east, north, &minX,
                                                &minY, &maxX, &maxY, 21)) {
            result.HasExtent = true;
            result.MinX = minX;
            result.MinY = minY;
            result.MaxX = maxX;
            result.MaxY = maxY;
        }
        proj_context_errno(FContext);
        // Any of the three may be null after a failed step; proj_destroy accepts that.
        proj_destroy(transformation);
        proj_destroy(raw);
        proj_destroy(geographic);
        return result;
    }

    // Kept per pair of codes when the catalogue has both systems (the folder is not read then),
    // else per pair and folder: a "*.PRJ" file may describe a code in one folder only.
    PJ* Transformation(qint32 SourceEPSG, qint32 DestEPSG, const QString& PRJFolder)
    {
        // Only the hash with folders is searched here, so callers must look in
        // FCatalogueTransformations first; otherwise the insert below would replace a kept pointer
        // that nobody destroys. A key looks like "4326>25832|" followed by the folder.
        const QString key = u"%1>%2|%3"_s.arg(SourceEPSG).arg(DestEPSG).arg(PRJFolder);
        if (PJ* known = FTransformations.value(key))
            return known;
        bool sourceInCatalogue = false;
        bool destInCatalogue = false;
        PJ* source = CrsByEPSG(SourceEPSG, PRJFolder, &sourceInCatalogue);
        PJ* dest = source ? CrsByEPSG(DestEPSG, PRJFolder, &destInCatalogue) : nullptr;
        PJ* raw = dest ? proj_create_crs_to_crs_from_pj(FContext, source, dest, nullptr, nullptr) : nullptr;
        PJ* normalized = raw ? proj_normalize_for_visualization(FContext, raw) : nullptr;
        // The normalized transformation stands on its own, so its sources can go now, before the
        // throw below could skip their release.
        proj_destroy(raw);
        proj_destroy(dest);
        proj_destroy(source);
        proj_context_errno(FContext);
        // A failure is not kept: the next call searches again and finds a "*.prj" file added
        // meanwhile. A success stays until the object ends, so later changes to a used file have
        // no effect.
        if (!normalized)
            throw EKolvexError::CreateStr(
                u"No transformation from EPSG:%1 to EPSG:%2 is known."_s.arg(SourceEPSG).arg(DestEPSG));
        // One system from a file is enough to tie the transformation to its folder.
        if (sourceInCatalogue && destInCatalogue)
            FCatalogueTransformations.insert(PairKey(SourceEPSG, DestEPSG), normalized);
        else
            FTransformations.insert(key, normalized);
        return normalized;
    }

    // The point in the system of the reference (easting or longitude first); unchanged without
    // a source code or a reference.
    static bool PointIn(OGRSpatialReferenceH target, qint32 SourceEPSG, double& X, double& Y)
    {
        // Code 0 means that the point is already in the system of the file; a file without a
        // system is read with the coordinates as given.
        if (SourceEPSG == 0 || !target)
            return true;
        OGRSpatialReferenceH source = OSRNewSpatialReference(nullptr);
        // Both systems are set to easting or longitude first; otherwise GDAL would expect latitude
        // first for codes such as 4326 and swap the point.
        OSRSetAxisMappingStrategy(source, OAMS_TRADITIONAL_GIS_ORDER);
        bool ok = OSRImportFromEPSG(source, SourceEPSG) == OGRERR_NONE;
        // The reference belongs to the dataset or layer, so the axis order is changed on a copy.
        OGRSpatialReferenceH destination = OSRClone(target);
        OSRSetAxisMappingStrategy(destination, OAMS_TRADITIONAL_GIS_ORDER);
        if (ok) {
            OGRCoordinateTransformationH transformation = OCTNewCoordinateTransformation(source, destination);
            ok = transformation && OCTTransform(transformation, 1, &X, &Y, nullptr);
            if (transformation)
                OCTDestroyCoordinateTransformation(transformation);
        }
        OSRDestroySpatialReference(destination);
        OSRDestroySpatialReference(source);
        return ok;
    }

    static QString RasterValue(GDALDatasetH dataset, qint32 SourceEPSG, double X, double Y)
    {
        OGRSpatialReferenceH reference = GDALGetSpatialRef(dataset);
        if (!PointIn(reference, SourceEPSG, X, Y))
            throw EKolvexError::CreateStr(u"The point cannot be transformed into the system of the raster."_s);
        double transform[6];
        double inverse[6];
        // The geotransform leads from pixel to map, and the inverse from map to pixel. Without one
        // the raster has no position, and the answer is empty.
        if (GDALGetGeoTransform(dataset, transform) != CE_None || !GDALInvGeoTransform(transform, inverse))
            return QString();
        // For a north-up raster with its origin at 500000, 4100000 and pixels of 10, the point
        // 500025, 4099965 gives column 2.5 and row 3.5, so pixel 2, 3 is read.
        const double column = inverse[0] + X * inverse[1] + Y * inverse[2];
        const double row = inverse[3] + X * inverse[4] + Y * inverse[5];
        // Tested before the cast to int, which would turn -0.5 into 0 and give a point just
        // outside the value of the edge pixel. The far edges are already outside.
        if (column < 0 || row < 0 || column >= GDALGetRasterXSize(dataset) || row >= GDALGetRasterYSize(dataset))
            return QString();
        GDALRasterBandH band = GDALGetRasterBand(dataset, 1);
        double value = 0;
        // Reads one pixel of the first band, converted to double whatever the band's type; other
        // bands are not looked at.
        if (!band || GDALRasterIO(band, GF_Read, int(column), int(row), 1, 1, &value, 1, 1, GDT_Float64, 0, 0) != CE_None)
            throw EKolvexError::CreateStr(u"The raster value cannot be read."_s);
        int hasNoData = 0;
        const double noData = GDALGetRasterNoDataValue(band, &hasNoData);
        if (hasNoData && value == noData)
            return QString();
        // Up to 15 significant digits without trailing zeros: 12.5 gives "12.5".
        return QString::number(value, 'g', 15);
    }

    static QString VectorValue(GDALDatasetH dataset, const QString& FieldName, qint32 SourceEPSG, double X, double Y)
    {
        const QByteArray field = FieldName.toUtf8();
        // The first layer that has the field decides. If no feature there meets the point the
        // answer is empty, and later layers are not searched; the exception is for a field that no
        // layer has.
        for (int l = 0; l < GDALDatasetGetLayerCount(dataset); ++l) {
            OGRLayerH layer = GDALDatasetGetLayer(dataset, l);
            const int fieldIndex = OGR_FD_GetFieldIndex(OGR_L_GetLayerDefn(layer), field.constData());
            if (fieldIndex < 0)
                continue;
            double x = X;
            double y = Y;
            if (!PointIn(OGR_L_GetSpatialRef(layer), SourceEPSG, x, y))
                throw EKolvexError::CreateStr(u"The point cannot be transformed into the system of the layer."_s);
            OGRGeometryH point = OGR_G_CreateGeometry(wkbPoint);
            OGR_G_SetPoint_2D(point, 0, x, y);
            // The filter only narrows the features down and may let through some whose bounding
            // box alone holds the point, so each one is still tested exactly below.
            OGR_L_SetSpatialFilter(layer, point);
            OGR_L_ResetReading(layer);
            QString found;
            while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
                OGRGeometryH geometry = OGR_F_GetGeometryRef(feature);
                // A point on the boundary counts as a hit. Where features overlap, the first in
                // reading order gives the value.
                const bool inside = geometry && OGR_G_Intersects(geometry, point);
                // The text belongs to the feature, so it is copied before the feature is
                // destroyed.
                if (inside)
                    found = QString::fromUtf8(OGR_F_GetFieldAsString(feature, fieldIndex));
                OGR_F_Destroy(feature);
                if (inside)
                    break;
            }
            OGR_L_SetSpatialFilter(layer, nullptr);
            OGR_G_DestroyGeometry(point);
            return found;
        }
        throw EKolvexError::CreateStr(u"The GIS file has no field \"%1\"."_s.arg(FieldName));
    }

    PJ_CONTEXT* FContext;
    QHash<quint64, PJ*> FCatalogueTransformations;
    QHash<QString, PJ*> FTransformations;
    QMutex FMutex;
};

} // namespace
} // namespace PJ_GISPointValues_impl

// The object is built at the first call and lives until the program ends, so its address stays
// valid while installed and its transformations survive a removal and a new installation.
IKolvexGISPointValues& BuiltinGISPointValues()
{
    static PJ_GISPointValues_impl::TBuiltinGISPointValues values;
    return values;
}

TKolvexCoordinateSystem BuiltinCoordinateSystemByEPSG(qint32 EPSGCode, const QString& PRJFolder)
{
    // The cast holds because BuiltinGISPointValues returns exactly this class; the variant with a
    // folder is not part of the interface.
    return static_cast<PJ_GISPointValues_impl::TBuiltinGISPointValues&>(BuiltinGISPointValues())
        .SystemByEPSG(EPSGCode, PRJFolder);
}

void BuiltinConvertCoordinate2D(qint32 SourceEPSG, qint32 DestEPSG, double& X, double& Y, const QString& PRJFolder)
{
    static_cast<PJ_GISPointValues_impl::TBuiltinGISPointValues&>(BuiltinGISPointValues())
        .Convert(SourceEPSG, DestEPSG, X, Y, PRJFolder);
}

// A service that is already installed keeps its place.
void InstallBuiltinGISPointValues()
{
    if (!KolvexGISPointValues())
        InstallKolvexGISPointValues(&BuiltinGISPointValues());
}

// Takes out only the built-in service, so another one installed instead stays.
void RemoveBuiltinGISPointValues()
{
    if (KolvexGISPointValues() == &BuiltinGISPointValues())
        InstallKolvexGISPointValues(nullptr);
}
