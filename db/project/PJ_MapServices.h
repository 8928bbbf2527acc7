#pragma once

// What the project database and the layers above it ask of the map subsystem: values of GIS
// files at a point (the attribute of the shape that contains the point, or the cell value of a
// raster such as a terrain model) and coordinates transformed between EPSG systems. The map
// subsystem implements the interface and installs it at start (graphics/coordinates/
// TEGISPointValues.h); without it none is installed.

#include <QtCore/QString>

// A coordinate system as the map subsystem knows it: its EPSG code, the name shown to the user
// and its validity extent in its own coordinates (X easting or longitude). The unknown system
// (Known false, code 0, name "Unknown", no extent) stands for a code nobody knows.
struct TKolvexCoordinateSystem {
    qint32 EPSGCode = 0;
    QString FriendlyName = QStringLiteral("Unknown");
    bool Known = false;
    bool HasExtent = false;
    double MinX = 0;
    double MinY = 0;
    double MaxX = 0;
    double MaxY = 0;
};

class IKolvexGISPointValues {
public:
    // The value at the point (X, Y in the system SourceEPSG, 0 for the file's own): of the field
    // FieldName of the shape that contains the point, or the raster value when FieldName is
    // empty; empty when nothing lies there. Raises when the file is missing or the value cannot
    // be read.
    virtual QString GetFieldValueFromGISFile(const QString& FileName, const QString& FieldName, qint32 SourceEPSG,
                                             double X, double Y) = 0;
    // X, Y from the system SourceEPSG into DestEPSG, X always easting or longitude; a code is
    // known as CoordinateSystemByEPSG knows it. Raises when either code is unknown or the point
    // cannot be transformed.
    virtual void ConvertCoordinate2D(qint32 SourceEPSG, qint32 DestEPSG, double& X, double& Y) = 0;
    // The system of the code: from the catalogue, else from a WKT file "*.PRJ" of the
    // configuration folder that describes that code; the unknown system otherwise. An
    // implementation without a catalogue knows none.
    virtual TKolvexCoordinateSystem CoordinateSystemByEPSG(qint32 EPSGCode)
    {
        Q_UNUSED(EPSGCode);
        return TKolvexCoordinateSystem();
    }

protected:
    ~IKolvexGISPointValues() = default;
};
// The installed GIS values (not owned), or none; Install returns the previous one.
IKolvexGISPointValues* KolvexGISPointValues();
IKolvexGISPointValues* InstallKolvexGISPointValues(IKolvexGISPointValues* Values);
