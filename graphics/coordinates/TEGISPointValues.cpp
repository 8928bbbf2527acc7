#include "graphics/coordinates/TEGISPointValues.h"

#include "core/messages/EKolvexError.h"
#include "db/project/PJ_MapServices.h"
#include "graphics/coordinates/TEGISFormatConverter.h"

#include <QtCore/QFileInfo>
#include <QtCore/QString>

#include <gdal.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace TEGISPointValues_impl {
namespace {

constexpr quint16 kMsgUnknownEPSGCode = 12523;

class TEGISPointValues final : public IKolvexGISPointValues {
public:
    void ConvertCoordinate2D(qint32 SourceEPSG, qint32 DestEPSG, double& X, double& Y) override
    {
        if (SourceEPSG == DestEPSG)
            return;
        TEGISFormatConverter converter;
        double x = X;
        double y = Y;
        if (!converter.CoordConvert2D(SourceEPSG, DestEPSG, X, Y, x, y)) {
            const qint32 unknown = ::CoordinateSystemByEPSG(SourceEPSG).EPSG() == 0 ? SourceEPSG : DestEPSG;
            throw EKolvexError::CreateResFmt(kMsgUnknownEPSGCode, {unknown});
        }
        X = x;
        Y = y;
    }

    // The system with its validity extent in its own coordinates; the unknown system is the
    // interface's default value.
    TKolvexCoordinateSystem CoordinateSystemByEPSG(qint32 EPSGCode) override
    {
        const TEGISCoordinateSystem system = ::CoordinateSystemByEPSG(EPSGCode);
        TKolvexCoordinateSystem result;
        if (system.IsUnknown())
            return result;
        result.Known = true;
        result.EPSGCode = system.EPSG();
        result.FriendlyName = system.FriendlyName();
        result.HasExtent = system.Extent(result.MinX, result.MinY, result.MaxX, result.MaxY);
        return result;
    }

    // Values of GIS files read with GDAL.
    QString GetFieldValueFromGISFile(const QString& FileName, const QString& FieldName, qint32 SourceEPSG, double X,
                                     double Y) override
    {
        GDALAllRegister();
        const QByteArray path = QFileInfo(FileName).absoluteFilePath().toUtf8();
        const unsigned flags = FieldName.isEmpty() ? GDAL_OF_RASTER : GDAL_OF_VECTOR;
        std::unique_ptr<void, void (*)(void*)> dataset(
            GDALOpenEx(path.constData(), flags | GDAL_OF_READONLY, nullptr, nullptr, nullptr),
            [](void* handle) { GDALClose(handle); });
        if (FileName.isEmpty() || !dataset)
            throw EKolvexError::CreateStr(u"The GIS file \"%1\" cannot be opened."_s.arg(FileName));
        return FieldName.isEmpty() ? RasterValue(dataset.get(), SourceEPSG, X, Y)
                                   : VectorValue(dataset.get(), FieldName, SourceEPSG, X, Y);
    }

private:
    // The point in the system of the reference (easting or longitude first); unchanged without
    // a source code or a reference.
    static bool PointIn(OGRSpatialReferenceH target, qint32 SourceEPSG, double& X, double& Y)
    {
        if (SourceEPSG == 0 || !target)
            return true;
        OGRSpatialReferenceH source = OSRNewSpatialReference(nullptr);
        OSRSetAxisMappingStrategy(source, OAMS_TRADITIONAL_GIS_ORDER);
        bool ok = OSRImportFromEPSG(source, SourceEPSG) == OGRERR_NONE;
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
        if (GDALGetGeoTransform(dataset, transform) != CE_None || !GDALInvGeoTransform(transform, inverse))
            return QString();
        const double column = inverse[0] + X * inverse[1] + Y * inverse[2];
        const double row = inverse[3] + X * inverse[4] + Y * inverse[5];
        if (column < 0 || row < 0 || column >= GDALGetRasterXSize(dataset) || row >= GDALGetRasterYSize(dataset))
            return QString();
        GDALRasterBandH band = GDALGetRasterBand(dataset, 1);
        double value = 0;
        if (!band || GDALRasterIO(band, GF_Read, int(column), int(row), 1, 1, &value, 1, 1, GDT_Float64, 0, 0) != CE_None)
            throw EKolvexError::CreateStr(u"The raster value cannot be read."_s);
        int hasNoData = 0;
        const double noData = GDALGetRasterNoDataValue(band, &hasNoData);
        if (hasNoData && value == noData)
            return QString();
        return QString::number(value, 'g', 15);
    }

    static QString VectorValue(GDALDatasetH dataset, const QString& FieldName, qint32 SourceEPSG, double X, double Y)
    {
        const QByteArray field = FieldName.toUtf8();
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
            OGR_L_SetSpatialFilter(layer, point);
            OGR_L_ResetReading(layer);
            QString found;
            while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
                OGRGeometryH geometry = OGR_F_GetGeometryRef(feature);
                const bool inside = geometry && OGR_G_Intersects(geometry, point);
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
};

} // namespace
} // namespace TEGISPointValues_impl

IKolvexGISPointValues& EGISPointValues()
{
    static TEGISPointValues_impl::TEGISPointValues values;
    return values;
}

void InstallEGISPointValues()
{
    if (!KolvexGISPointValues())
        InstallKolvexGISPointValues(&EGISPointValues());
}

void RemoveEGISPointValues()
{
    if (KolvexGISPointValues() == &EGISPointValues())
        InstallKolvexGISPointValues(nullptr);
}
