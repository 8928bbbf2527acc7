/*
 * Reads a raster dataset through GDAL, for single points and for whole images. Both paths rest on
 * an affine transform between cells and layer coordinates: Locate uses the inverse to find one
 * cell, RenderCells the forward one to cut out the covered window and place it in the image. The
 * constructor fills the pair from the dataset and SetExtent replaces it, so later calls of Extent,
 * Locate and Render follow the new placement. The dataset belongs to TImpl and is closed with the
 * layer.
 */
#include "graphics/coordinates/TEGISLayerPixel.h"

#include "core/messages/EKolvexError.h"
#include "graphics/coordinates/EGIS_OGR.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Transform leads from column and row to layer coordinates, Inverse back again. Whoever changes
// Transform must recompute Inverse, or Locate and Render would disagree about where a cell lies.
struct TEGISLayerPixel::TImpl {
    GDALDatasetH Dataset = nullptr;
    double Transform[6] = {0, 1, 0, 0, 0, 1};
    double Inverse[6] = {0, 1, 0, 0, 0, 1};
    // A web service's raster: its reads fetch tiles with the user's HTTP settings.
    bool Web = false;

    TImpl() = default;
    TImpl(const TImpl&) = delete;
    TImpl& operator=(const TImpl&) = delete;
    ~TImpl()
    {
        if (Dataset)
            GDALClose(Dataset);
    }
};

// Takes over the dataset: the layer closes it when destroyed, so the caller must not.
std::unique_ptr<TEGISLayerPixel> EGISPixelLayer(GDALDatasetH Dataset, const QString& Name, bool Web)
{
    auto impl = std::make_unique<TEGISLayerPixel::TImpl>();
    impl->Dataset = Dataset;
    impl->Web = Web;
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

// Takes the bounds of all four corners, because a rotated or mirrored transform can put the
// minimum at any of them. With the transform {500, 2, 0, 900, 0, -2} and 100 by 50 cells the
// result is 500 to 700 in X and 800 to 900 in Y.
TEGISExtent TEGISLayerPixel::Extent()
{
    const double* t = FImpl->Transform;
    // Starts out empty, so that the first corner replaces it instead of being merged with it.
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
    // Rounding down rather than towards zero keeps a point just left of the raster outside: -0.3
    // becomes column -1, not 0.
    const double column = std::floor(inverse[0] + X * inverse[1] + Y * inverse[2]);
    const double row = std::floor(inverse[3] + X * inverse[4] + Y * inverse[5]);
    // Written as a negated test so that a NaN coordinate is refused as well. The far edges are
    // outside: column Width() is no cell.
    if (!(column >= 0 && row >= 0 && column < Width() && row < Height()))
        return false;
    for (int b = 1; b <= BandCount(); ++b) {
        GDALRasterBandH band = GDALGetRasterBand(FImpl->Dataset, b);
        double value = 0;
        if (GDALRasterIO(band, GF_Read, int(column), int(row), 1, 1, &value, 1, 1, GDT_Float64, 0, 0) != CE_None)
            throw EKolvexError::CreateStr(QString::fromUtf8(CPLGetLastErrorMsg()));
        int hasNoData = 0;
        const double noData = GDALGetRasterNoDataValue(band, &hasNoData);
        // NaN never equals itself, so a "no data" value of NaN needs its own test.
        const bool none = hasNoData && (value == noData || (std::isnan(noData) && std::isnan(value)));
        Values.append(none ? std::numeric_limits<double>::quiet_NaN() : value);
    }
    return true;
}

void TEGISLayerPixel::SetExtent(const TEGISExtent& Extent)
{
    // The negated comparisons also turn away NaN bounds.
    if (!(Extent.XMax > Extent.XMin) || !(Extent.YMax > Extent.YMin) || Width() <= 0 || Height() <= 0)
        return;
    double* t = FImpl->Transform;
    // The origin is the top left corner and rows run downwards, hence the negative cell height. An
    // extent of 0 to 200 by 0 to 100 over 100 by 50 cells gives cells of 2 by -2 with the origin
    // at (0, 100).
    t[0] = Extent.XMin;
    t[1] = (Extent.XMax - Extent.XMin) / Width();
    t[2] = 0;
    t[3] = Extent.YMax;
    t[4] = 0;
    t[5] = -(Extent.YMax - Extent.YMin) / Height();
    if (!GDALInvGeoTransform(FImpl->Transform, FImpl->Inverse))
        std::copy(FImpl->Transform, FImpl->Transform + 6, FImpl->Inverse);
}

QImage TEGISLayerPixel::Render(const TEGISExtent& Extent, const QSize& Size)
{
    if (FImpl->Web) {
        QImage image;
        EGISWithWebOptions([&] { image = RenderCells(Extent, Size); });
        return image;
    }
    return RenderCells(Extent, Size);
}

// Cuts the covered window out of the raster, has GDAL resample it to the pixels it fills, scales
// each band to 0 to 255 and then writes the pixels, mirrored where the transform asks for it.
QImage TEGISLayerPixel::RenderCells(const TEGISExtent& Extent, const QSize& Size)
{
    if (Size.isEmpty() || !(Extent.XMax > Extent.XMin) || !(Extent.YMax > Extent.YMin))
        return {};
    QImage image(Size, QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    // A new QImage is uninitialised. The early returns below and the skipped pixels rely on this
    // fill.
    image.fill(Qt::transparent);
    const double* t = FImpl->Transform;
    if (t[2] != 0 || t[4] != 0 || t[1] == 0 || t[5] == 0 || BandCount() == 0)
        return image;
    // The extent in cells, and the part of it the raster covers, in image pixels.
    const double perX = Size.width() / (Extent.XMax - Extent.XMin);
    const double perY = Size.height() / (Extent.YMax - Extent.YMin);
    const double left = (Extent.XMin - t[0]) / t[1];
    const double right = (Extent.XMax - t[0]) / t[1];
    const double top = (Extent.YMax - t[3]) / t[5];
    const double bottom = (Extent.YMin - t[3]) / t[5];
    // Cell positions stay fractional here. The smaller edge is picked by value, since the sign of
    // a cell's width or height decides which side comes first.
    const double c0 = std::max(0.0, std::min(left, right));
    const double c1 = std::min(double(Width()), std::max(left, right));
    const double r0 = std::max(0.0, std::min(top, bottom));
    const double r1 = std::min(double(Height()), std::max(top, bottom));
    if (!(c1 > c0) || !(r1 > r0))
        return image;
    // Where the covered cells lie in the image (world x and y of the cell edges).
    const auto imageX = [&](double Column) { return (t[0] + Column * t[1] - Extent.XMin) * perX; };
    const auto imageY = [&](double Row) { return (Extent.YMax - (t[3] + Row * t[5])) * perY; };
    // For a raster that starts at X 500 with cells of 2, an extent from 490 to 510 in 100 pixels
    // covers columns 0 to 5, which land on pixels 50 to 100.
    const double ix0 = std::min(imageX(c0), imageX(c1));
    const double ix1 = std::max(imageX(c0), imageX(c1));
    const double iy0 = std::min(imageY(r0), imageY(r1));
    const double iy1 = std::max(imageY(r0), imageY(r1));
    const int px0 = std::clamp(int(std::lround(ix0)), 0, Size.width());
    const int px1 = std::clamp(int(std::lround(ix1)), 0, Size.width());
    const int py0 = std::clamp(int(std::lround(iy0)), 0, Size.height());
    const int py1 = std::clamp(int(std::lround(iy1)), 0, Size.height());
    const int width = px1 - px0;
    const int height = py1 - py0;
    // A sliver of raster can round to no pixels at all.
    if (width <= 0 || height <= 0)
        return image;
    // GDAL delivers the lowest column and row first. With a negative cell width, or rows that run
    // upwards in Y, that is the right or bottom side of the image.
    const bool flipX = t[1] < 0;
    const bool flipY = t[5] > 0;
    const int bands = std::min(BandCount(), 4);
    // Colour-table indices are not interpolated.
    GDALColorTableH colours =
        bands == 1 ? GDALGetRasterColorTable(GDALGetRasterBand(FImpl->Dataset, 1)) : nullptr;
    GDALRasterIOExtraArg extra;
    INIT_RASTERIO_EXTRA_ARG(extra);
    // Enlarged cells stay cells; reduced ones are averaged.
    const bool reducing = (c1 - c0) > width || (r1 - r0) > height;
    extra.eResampleAlg = colours || !reducing ? GRIORA_NearestNeighbour : GRIORA_Average;
    // Makes GDAL sample the exact fractional window, so that cells cut by the edge do not shift
    // the picture.
    extra.bFloatingPointWindowValidity = TRUE;
    extra.dfXOff = c0;
    extra.dfYOff = r0;
    extra.dfXSize = c1 - c0;
    extra.dfYSize = r1 - r0;
    QList<QList<double>> values(bands);
    QList<QList<bool>> empty(bands);
    for (int b = 0; b < bands; ++b) {
        GDALRasterBandH band = GDALGetRasterBand(FImpl->Dataset, b + 1);
        QList<double>& cells = values[b];
        cells.resize(qsizetype(width) * height);
        // The whole-cell window has to enclose the fractional one: columns 2.3 to 7.6 give offset
        // 2 and size 6.
        const int xOff = int(std::floor(c0));
        const int yOff = int(std::floor(r0));
        const int xSize = std::max(1, std::min(Width() - xOff, int(std::ceil(c1)) - xOff));
        const int ySize = std::max(1, std::min(Height() - yOff, int(std::ceil(r1)) - yOff));
        if (GDALRasterIOEx(band, GF_Read, xOff, yOff, xSize, ySize, cells.data(), width, height, GDT_Float64, 0, 0,
                           &extra) != CE_None)
            throw EKolvexError::CreateStr(QString::fromUtf8(CPLGetLastErrorMsg()));
        int hasNoData = 0;
        const double noData = GDALGetRasterNoDataValue(band, &hasNoData);
        QList<bool>& none = empty[b];
        none.resize(cells.size());
        // The range 0 to 255 leaves bytes and colour-table indices unchanged by the scaling below.
        double low = 0, high = 255;
        if (GDALGetRasterDataType(band) != GDT_Byte && !colours) {
            double range[2] = {0, 0};
            // The range may be approximate, so values beyond it can occur and are clamped.
            if (GDALComputeRasterMinMax(band, TRUE, range) == CE_None) {
                low = range[0];
                high = range[1];
            }
        }
        // A band of one single value would otherwise divide by zero.
        const double span = high > low ? high - low : 1;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const double v = cells[i];
            // Tested before the scaling overwrites the native value.
            none[i] = std::isnan(v) || (hasNoData && (v == noData || (std::isnan(noData) && std::isnan(v))));
            cells[i] = std::clamp((v - low) / span * 255.0, 0.0, 255.0);
        }
    }
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py0 + y));
        for (int x = 0; x < width; ++x) {
            const qsizetype i = qsizetype(flipY ? height - 1 - y : y) * width + (flipX ? width - 1 - x : x);
            if (empty[0][i])
                continue;
            const auto v = [&](int b) { return int(std::lround(values[b][i])); };
            QRgb pixel;
            if (colours) {
                // An index beyond the colour table has no entry and becomes transparent.
                const GDALColorEntry* entry = GDALGetColorEntry(colours, v(0));
                pixel = entry ? qRgba(entry->c1, entry->c2, entry->c3, entry->c4) : qRgba(0, 0, 0, 0);
            } else if (bands >= 3) {
                pixel = qRgba(v(0), v(1), v(2), bands == 4 ? v(3) : 255);
            } else {
                pixel = qRgb(v(0), v(0), v(0));
            }
            line[px0 + x] = pixel;
        }
    }
    return image;
}
