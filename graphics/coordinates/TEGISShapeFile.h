#pragma once

// Shape files of the GIS layer (the kit's TGIS_LayerSHP as a target of ExportLayer and SaveAll).

#include "graphics/coordinates/TEGISLayerVector.h"

#include <QtCore/QString>

// Writes the shapes of the layer of the type (not deleted; points also into a multipoint file)
// with all its fields into the shape file FileName (".shp", with ".shx", ".dbf" and,
// when the layer has a coordinate system, ".prj"). The files are written in a private folder
// beside the target and moved over the target's files only when complete, so a failure leaves
// the previous files; it raises EKolvexError 1709 with the file name.
void SaveShapeFile(TEGISLayerVector& Layer, const QString& FileName, TEGISShapeType Type);
