#pragma once

// The built-in GIS point values of the project database: coordinates transformed with PROJ
// (one transformation per pair of EPSG codes, created once and kept; X always easting or
// longitude; a code the catalogue lacks is taken from a "*.PRJ" file of the configuration
// folder) and values of GIS files read with GDAL. The project database installs it at start
// until the map subsystem installs its own.

#include <QtCore/QString>

class IKolvexGISPointValues;
struct TKolvexCoordinateSystem;

// The one built-in instance (created on first use, lives for the run).
IKolvexGISPointValues& BuiltinGISPointValues();
// Installs the built-in values where none is installed; the removal restores none when they
// are still installed.
void InstallBuiltinGISPointValues();
void RemoveBuiltinGISPointValues();

// The system of the code from PROJ's catalogue, else from the first "*.PRJ" file directly in
// PRJFolder (sorted by path) whose WKT describes that code; the unknown system otherwise. The
// built-in values answer CoordinateSystemByEPSG with the program's configuration folder.
TKolvexCoordinateSystem BuiltinCoordinateSystemByEPSG(qint32 EPSGCode, const QString& PRJFolder);
// X, Y from SourceEPSG into DestEPSG as ConvertCoordinate2D of the built-in values, with the
// "*.PRJ" files of PRJFolder for codes the catalogue lacks.
void BuiltinConvertCoordinate2D(qint32 SourceEPSG, qint32 DestEPSG, double& X, double& Y, const QString& PRJFolder);
