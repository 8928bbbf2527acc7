#pragma once

// The pixel layer of the system's GIS layer (the kit's TGIS_LayerPixel): a raster file read in
// place through GDAL, read only, with the native values of its bands at a point. The
// file-layer factory (TEGISLayerFactory.h) opens it; GDAL types stay inside the sources.

#include "graphics/coordinates/TEGISLayer.h"

#include <QtCore/QList>

#include <memory>

class TEGISLayerPixel : public TEGISLayer {
public:
    struct TImpl;

    // A layer over a raster dataset the sources opened (see EGIS_OGR.h).
    TEGISLayerPixel(const QString& Name, std::unique_ptr<TImpl> Impl);
    ~TEGISLayerPixel() override;

    qint32 BandCount() const;
    qint32 Width() const;
    qint32 Height() const;
    // The rectangle the cells cover (from the georeference, or from a world file beside the
    // file); cell units from the top left without either.
    TEGISExtent Extent() override;

    // The native value of every band at the point (in the layer's coordinates), band 1 first:
    // false outside the raster; a band whose value there is its "no data" value gives NaN.
    // A cell GDAL cannot read raises EKolvexError.
    bool Locate(double X, double Y, QList<double>& Values);

private:
    std::unique_ptr<TImpl> FImpl;
};
