#pragma once

// File layers of the system's GIS layer: a layer of the file's format chosen by its extension
// (the kit's layer of any registered format created from a file name). Vector files (shape
// files and a lone ".dbf", DXF, CSV, MapInfo, KML, GeoPackage, GeoJSON) give a read-only
// TEGISLayerVector of the file's first layer; raster files (JPEG and PNG with their world
// files, TIFF, GIF, BMP, ASCII grids, JPEG 2000, Erdas Imagine, GeoPackage tiles) a
// TEGISLayerPixel. Only the GDAL driver of the extension may read the file, whatever its
// content claims.
//
// Shape files, MapInfo and GeoPackage files are read in place; the other vector formats have no
// fast access by shape id and are read into memory when opened. A closed polyline of a DXF file
// is read as a polygon. CSV files take their points from a column "WKT" or from columns named
// X and Y (also RW and HW, EASTING and NORTHING, LON and LAT).
//
// Only local files are taken: a name that begins with "/vsi" or holds "://" raises message
// 12532 "The format of the GIS file %s is not available.", as do ECW and MrSID files (no driver
// here) and unknown extensions; a missing file raises 3692 and a file its driver cannot read
// 1044.

#include "graphics/coordinates/TEGISLayer.h"

#include <QtCore/QString>

#include <memory>

// CodePage (a Windows code page number, 65001 UTF-8; 0 the file's own or GDAL's default) is
// the encoding of a shape file's attribute texts.
std::unique_ptr<TEGISLayer> EGISCreateFileLayer(const QString& FileName,
                                                const QString& LayerName = QStringLiteral("Dummy"),
                                                quint32 CodePage = 0);
// Raises 12532 for a name that GDAL would take for one of its virtual file systems or for an
// address rather than a local file.
void EGISCheckLocalFileName(const QString& FileName);
// Raises 12532, the format of the file is not available.
[[noreturn]] void RaiseFormatNotAvailable(const QString& FileName);
