#include "graphics/coordinates/TEGISLayerPixel.h"

#include "core/messages/EKolvexError.h"
#include "graphics/coordinates/EGIS_OGR.h"

#include <cmath>
#include <limits>

struct TEGISLayerPixel::TImpl {
    GDALDatasetH Dataset = nullptr;
    double Transform[6] = {0, 1, 0, 0, 0, 1};
    double Inverse[6] = {0, 1, 0, 0, 0, 1};

    TImpl() = default;
    TImpl(const TImpl&) = delete;
    TImpl& operator=(const TImpl&) = delete;
    ~TImpl()
    {
        if (Dataset)
            GDALClose(Dataset);
    }
};

std::unique_ptr<TEGISLayerPixel> EGISPixelLayer(GDALDatasetH Dataset, const QString& Name)
{
    auto impl = std::make_unique<TEGISLayerPixel::TImpl>();
    impl->Dataset = Dataset;
    return std::make_unique<TEGISLayerPixel>(Name, std::move(impl));
}

TEGISLayerPixel::TEGISLayerPixel(const QString& Name, std::unique_ptr<TImpl> Impl)
    : TEGISLayer(Name), FImpl(std::move(Impl))
{
    // Without a georeference GDAL leaves its default transform (cells from the top left).
    GDALGetGeoTransform(FImpl->Dataset, FImpl->Transform);
    if (!GDALInvGeoTransform(FImpl->Transform, FImpl->Inverse))
        std::copy(FImpl->Transform, FImpl->Transform + 6, FImpl->Inverse);
    SetCS(EGISEPSGOf(GDALGetSpatialRef(FImpl->Dataset)));
}

TEGISLayerPixel::~TEGISLayerPixel() = default;

qint32 TEGISLayerPixel::BandCount() const { return GDALGetRasterCount(FImpl->Dataset); }

qint32 TEGISLayerPixel::Width() const { return GDALGetRasterXSize(FImpl->Dataset); }

qint32 TEGISLayerPixel::Height() const { return GDALGetRasterYSize(FImpl->Dataset); }

TEGISExtent TEGISLayerPixel::Extent()
{
    const double* t = FImpl->Transform;
    TEGISExtent extent{1, 1, 0, 0};
    for (const auto& [column, row] : {std::pair{0, 0}, {Width(), 0}, {0, Height()}, {Width(), Height()}}) {
        const double x = t[0] + column * t[1] + row * t[2];
        const double y = t[3] + column * t[4] + row * t[5];
        if (extent.IsEmpty()) {
            extent = TEGISExtent{x, y, x, y};
        } else {
            extent.XMin = std::min(extent.XMin, x);
            extent.YMin = std::min(extent.YMin, y);
            extent.XMax = std::max(extent.XMax, x);
            extent.YMax = std::max(extent.YMax, y);
        }
    }
    return extent;
}

bool TEGISLayerPixel::Locate(double X, double Y, QList<double>& Values)
{
    Values.clear();
    const double* inverse = FImpl->Inverse;
    const double column = std::floor(inverse[0] + X * inverse[1] + Y * inverse[2]);
    const double row = std::floor(inverse[3] + X * inverse[4] + Y * inverse[5]);
    if (!(column >= 0 && row >= 0 && column < Width() && row < Height()))
        return false;
    for (int b = 1; b <= BandCount(); ++b) {
        GDALRasterBandH band = GDALGetRasterBand(FImpl->Dataset, b);
        double value = 0;
        if (GDALRasterIO(band, GF_Read, int(column), int(row), 1, 1, &value, 1, 1, GDT_Float64, 0, 0) != CE_None)
            throw EKolvexError::CreateStr(QString::fromUtf8(CPLGetLastErrorMsg()));
        int hasNoData = 0;
        const double noData = GDALGetRasterNoDataValue(band, &hasNoData);
        const bool none = hasNoData && (value == noData || (std::isnan(noData) && std::isnan(value)));
        Values.append(none ? std::numeric_limits<double>::quiet_NaN() : value);
    }
    return true;
}
