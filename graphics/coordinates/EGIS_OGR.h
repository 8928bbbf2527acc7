#pragma once

// GDAL and OGR inside the GIS layer's sources (never included by a header of the library).

#include "graphics/coordinates/TEGISLayerPixel.h"
#include "graphics/coordinates/TEGISLayerVector.h"

#include <QtCore/QList>

#include <functional>
#include <memory>
#include <utility>

#include <cpl_conv.h>
#include <cpl_error.h>
#include <gdal.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>

// Registers GDAL's drivers once for the run.
void EGISRegisterDrivers();
// The shape type of a geometry, and its parts as the shapes count them: the point, the line or
// the multipoint itself, the lines of a multiline, the rings of a polygon or of every polygon of
// a multipolygon.
TEGISShapeType EGISShapeTypeOf(OGRGeometryH Geometry);
QList<OGRGeometryH> EGISGeometryParts(OGRGeometryH Geometry);
// The OGR geometry type of a shape type (wkbUnknown for gst_Unknown): arcs as multilines, a
// polygon as one polygon or, for files, as a multipolygon.
OGRwkbGeometryType EGISGeometryTypeOf(TEGISShapeType Type, bool MultiPolygon);
// Closes the dataset when it goes, unless taken back.
struct TEGISDatasetCloser {
    GDALDatasetH Dataset = nullptr;
    ~TEGISDatasetCloser()
    {
        if (Dataset)
            GDALClose(Dataset);
    }
    GDALDatasetH Release() { return std::exchange(Dataset, nullptr); }
};
// The OGR layer behind a vector layer (written shapes flushed first).
OGRLayerH EGISOGRLayer(TEGISLayerVector& Layer);
// The feature of the shape, taken up by its layer (owned by the layer; valid until the layer
// takes up another shape); none for a shape the layer lacks.
OGRFeatureH EGISShapeFeature(const TEGISShape& Shape);
// A read-only vector layer over the OGR layer of the dataset, which it owns from now on (closed
// with the layer); its fields and its EPSG code are the OGR layer's.
std::unique_ptr<TEGISLayerVector> EGISReadOnlyLayer(GDALDatasetH Dataset, OGRLayerH Layer, const QString& Name);
// A pixel layer over the raster dataset, which it owns from now on; a web service's raster
// reads with the user's HTTP settings (EGISWithWebOptions).
std::unique_ptr<TEGISLayerPixel> EGISPixelLayer(GDALDatasetH Dataset, const QString& Name, bool Web = false);
// Runs the step with GDAL's HTTP settings of the calling thread set to the user's proxy,
// checked certificates, the program's time-outs and the web-map cache; the thread's previous
// settings come back afterwards.
void EGISWithWebOptions(const std::function<void()>& Step);
// The EPSG code of a spatial reference: its own identifier, else that of the catalogue's
// equivalent system; 0 for none.
qint32 EGISEPSGOf(OGRSpatialReferenceH Reference);
