#pragma once

// GDAL and OGR inside the GIS layer's sources (never included by a header of the library).

#include "graphics/coordinates/TEGISLayerVector.h"

#include <QtCore/QList>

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
// The OGR layer behind a vector layer (written shapes flushed first).
OGRLayerH EGISOGRLayer(TEGISLayerVector& Layer);
