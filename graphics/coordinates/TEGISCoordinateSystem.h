#pragma once

// A coordinate system over PROJ, given by EPSG code or by a WKT file. It stands for the kit's
// TGIS_CSCoordinateSystem, and its default value, the unknown system, for
// TGIS_CSUnknownCoordinateSystem.
//
// A system is a small immutable value that may cross threads: PROJ objects live in a context
// of the calling thread (one per thread), where each system and each transformation between
// two systems is created once and kept. Points are always easting or longitude first
// (transformations are normalised for visualisation), geographic coordinates in degrees.
//
// The transformations report whether they transformed the point: false means the point was
// passed through unchanged because a system is unknown or has no EPSG code. A transformation
// that PROJ cannot build or that fails for the point raises EKolvexError.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>

class TEGISCoordinateSystem {
public:
    // The unknown system: code 0, name "Unknown"; it passes points through.
    TEGISCoordinateSystem();

    // The system of PROJ's catalogue for the code (ByEPSG of the kit's factory); the unknown
    // system for a code <= 0 or one the catalogue lacks.
    static TEGISCoordinateSystem ByEPSG(qint32 EPSGCode);
    // The system a WKT text or file describes (ESRI WKT too), with the EPSG code of its own
    // identifier, else of the catalogue's equivalent system, else 0; the unknown system when
    // the text or file holds none or cannot be read.
    static TEGISCoordinateSystem ByWKT(const QByteArray& WKT);
    static TEGISCoordinateSystem ByWKTFile(const QString& FileName);
    // WGS 84 (EPSG 4326).
    static TEGISCoordinateSystem WGS84();
    // The EPSG systems of PROJ's catalogue that are not deprecated, geographic (2-D) or
    // projected, as code and name in the catalogue's order.
    struct TCatalogueEntry {
        qint32 EPSG = 0;
        QString Name;
    };
    static QList<TCatalogueEntry> CatalogueSystems(bool Geographic);

    qint32 EPSG() const;
    QString FriendlyName() const;
    bool IsUnknown() const;
    bool IsGeographic() const;
    // The unit of the coordinates: the linear unit of a projected system ("metre"), the
    // angular unit of a geographic one ("degree"); empty for the unknown system.
    QString UnitName() const;
    // The area of use in the system's own coordinates (X easting or longitude); false when the
    // system has none.
    bool Extent(double& MinX, double& MinY, double& MaxX, double& MaxY) const;

    // Geographic longitude and latitude in degrees: a projected system is unprojected onto
    // WGS 84, a geographic system returns the point unchanged (and true).
    bool ToGeocs(double& X, double& Y) const;
    bool ToGeocs3D(double& X, double& Y, double& Z) const;
    // WGS 84 longitude and latitude in radians.
    bool ToWGS(double& X, double& Y) const;
    bool ToWGS3D(double& X, double& Y, double& Z) const;
    // Into the target system; unchanged when either system has no EPSG code (false) or both
    // have the same code (true).
    bool ToCS(const TEGISCoordinateSystem& Target, double& X, double& Y) const;
    bool ToCS3D(const TEGISCoordinateSystem& Target, double& X, double& Y, double& Z) const;

    struct TData;

private:
    explicit TEGISCoordinateSystem(std::shared_ptr<const TData> Data);
    bool Transform(const TEGISCoordinateSystem& Target, double& X, double& Y, double& Z) const;

    std::shared_ptr<const TData> FData;
};
