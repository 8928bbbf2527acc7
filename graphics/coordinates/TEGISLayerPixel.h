#pragma once

// The pixel layer of the system's GIS layer (the kit's TGIS_LayerPixel): a raster file read in
// place through GDAL, read only, with the native values of its bands at a point. The
// file-layer factory (TEGISLayerFactory.h) opens it; GDAL types stay inside the sources.

#include "graphics/coordinates/TEGISLayer.h"

#include <QtCore/QList>
#include <QtCore/QSize>
#include <QtGui/QImage>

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
    // The raster resampled by GDAL for the extent (in the layer's coordinates) into
    // an image of the size, north up (enlarged cells stay cells, reduced ones are averaged;
    // colour-table indices are never mixed): one band as grey (or through its colour table), three as
    // red, green and blue, four with alpha; bands of other than 8-bit values are stretched
    // from their minimum to their maximum. Cells of the "no data" value and the area outside
    // the raster stay transparent. A rotated georeference gives a transparent image. A null
    // image for an empty extent or size; a read GDAL refuses raises EKolvexError.
    QImage Render(const TEGISExtent& Extent, const QSize& Size);
    // Places the raster north up over the extent (our own georeference instead of the file's
    // or its world file's); an empty extent changes nothing.
    void SetExtent(const TEGISExtent& Extent);

private:
    QImage RenderCells(const TEGISExtent& Extent, const QSize& Size);

    std::unique_ptr<TImpl> FImpl;
};
