#pragma once

// The converter between the system's coordinates and those of GIS coordinate systems given by
// EPSG code, and the free routines of the same unit for callers that need no converter object.
//
// A code the catalogue lacks is looked up in the WKT files "*.PRJ" directly in the
// configuration folder. A code nobody knows gives the unknown system, which passes points
// through: every transformation therefore reports whether it took place (true) or left the
// point as it was (false), so that callers which show or store positions can refuse or warn.
// Errors of PROJ (no transformation between two systems, a point it cannot transform) raise
// EKolvexError.

#include "graphics/coordinates/TEGISCoordinateSystem.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>

// The target of Coord2SystemCoord: geographic longitude and latitude in degrees, or WGS 84
// longitude and latitude in radians.
enum TDestSC : quint8 { DCS_GeoCS, DSC_WGS84 };

// A coordinate system of a "*.PRJ" file as ListPRJCoordinateSystems lists it: its friendly name
// (the list entry's text) and the system.
struct TEGISPRJCoordinateSystem {
    QString Text;
    TEGISCoordinateSystem System;
};

// The system of the code: PROJ's catalogue first; when it lacks the code, the first "*.PRJ"
// file directly in the configuration folder (matched without case, sorted by full path) whose
// system is known and has that code; else the unknown system. Never none.
TEGISCoordinateSystem CoordinateSystemByEPSG(qint32 EPSGCode);
// Appends one entry per "*.PRJ" file of the configuration folder that describes a known
// system, in the order above; unreadable files are skipped.
void ListPRJCoordinateSystems(QList<TEGISPRJCoordinateSystem>& AList);
// The folder of the "*.PRJ" files: the program configuration's configuration folder (empty
// without a configuration).
QString CoordinateSystemsFolder();
// CoordConvert2D of a converter made for the call.
bool ConvertCoordinate2D(qint32 ASourceEPSG, qint32 ADestEPSG, double AX, double AY, double& OutX, double& OutY);

class TEGISFormatConverter {
public:
    TEGISFormatConverter() = default;
    static std::unique_ptr<TEGISFormatConverter> Create();

    // The point in the system of EPSGCode into geographic degrees (DCS_GeoCS) or WGS 84
    // radians (DSC_WGS84). With code 0 nothing happens: the outputs keep their values (false).
    // An unknown code passes the point through to the outputs (false).
    bool Coord2SystemCoord(TDestSC ADestSystem, double AX, double AY, double& OutX, double& OutY, qint32 EPSGCode);
    bool Coord2SystemCoord(TDestSC ADestSystem, double AX, double AY, double AZ, double& OutX, double& OutY,
                           double& OutZ, qint32 EPSGCode);
    // The point from the system of ASourceEPSG into that of ADestEPSG. The outputs always
    // receive the result: the input point unchanged when either code gives a system without
    // code (false) or both codes are the same (true). Without Use3D, OutZ becomes 0.
    bool CoordConvert(bool Use3D, qint32 ASourceEPSG, qint32 ADestEPSG, double AX, double AY, double AZ,
                      double& OutX, double& OutY, double& OutZ);
    bool CoordConvert2D(qint32 ASourceEPSG, qint32 ADestEPSG, double AX, double AY, double& OutX, double& OutY);
    bool CoordConvert3D(qint32 ASourceEPSG, qint32 ADestEPSG, double AX, double AY, double AZ, double& OutX,
                        double& OutY, double& OutZ);
};
