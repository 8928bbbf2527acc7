#pragma once

// A layer of the system's GIS layer (the kit's TGIS_Layer): its name, its coordinate system by
// EPSG code and its extent. The vector layer (TEGISLayerVector) and the pixel layer
// (TEGISLayerPixel) derive from it; the file-layer factory gives one of the two. Layers are
// plain objects, not QObjects, and touch no registry: a loader thread builds its own.

#include <QtCore/QString>

struct TEGISPoint3D {
    double X = 0;
    double Y = 0;
    double Z = 0;
};

// A rectangle in layer coordinates; empty when a minimum exceeds its maximum.
struct TEGISExtent {
    double XMin = 0;
    double YMin = 0;
    double XMax = 0;
    double YMax = 0;
    bool IsEmpty() const { return XMin > XMax || YMin > YMax; }
};

class TEGISLayer {
public:
    explicit TEGISLayer(const QString& Name) : FName(Name) {}
    virtual ~TEGISLayer() = default;
    TEGISLayer(const TEGISLayer&) = delete;
    TEGISLayer& operator=(const TEGISLayer&) = delete;

    QString Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    // The coordinate system by EPSG code (0: none); SetCS of the kit.
    qint32 EPSG() const { return FEPSG; }
    void SetCS(qint32 EPSGCode) { FEPSG = EPSGCode; }
    // Where the layer's data come from (the kit's Path): the file, or the address of a web
    // layer; empty for a layer built in memory.
    QString Path() const { return FPath; }
    void SetPath(const QString& Value) { FPath = Value; }

    // The extent of the layer's content; empty for an empty layer.
    virtual TEGISExtent Extent() = 0;

private:
    QString FName;
    QString FPath;
    qint32 FEPSG = 0;
};
