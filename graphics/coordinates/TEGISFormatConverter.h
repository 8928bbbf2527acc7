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
#include "graphics/coordinates/TEGISLayerVector.h"
#include "graphics/coordinates/TEGISLayerWMS.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <functional>
#include <memory>

class TADCObject;
class TK_Kolvex;
class TKClass_FieldDef;
class TKClass_Record;
class TKClass_Table;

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

// Fired once for every shape AddPointsToLayer and AddObjectsToLayer add, after the shape has its
// geometry: the record it was made from, the shape, the index of the identifier field in the
// record (-1 when there is none).
using TShapeAddedEvent = std::function<void(TKClass_Record* Rec, TEGISShape& Shp, qint32 InvIDFldIdx)>;

// The target of DoConvertion: a layer in memory only, or a point shape file.
enum TFormatDestination : quint8 { fd_MemoryVector, fd_PointShape };

// The layer field of a table field: C gives a string of the definition's length, N with
// decimals a real and N without an integer of that length (and decimals), D and S a date;
// false for every other type (memo, binary), which gives no field.
bool EGISFieldOfDefinition(const TKClass_FieldDef& Definition, TEGISField& Field);
// Raises message 8133 "The Layer %s does not contain the field %s" with the layer's name first
// and the field's second; the one place that formats it.
[[noreturn]] void RaiseLayerFieldMissing(const QString& LayerName, const QString& FieldName);

class TEGISFormatConverter {
public:
    TEGISFormatConverter() = default;
    static std::unique_ptr<TEGISFormatConverter> Create();

    TShapeAddedEvent OnShapeAdded;

    // One layer field per field definition of the table, in their order, by the mapping above.
    void CreateStructureFromTable(TKClass_Table* ATable, TEGISLayerVector& AVectorLayer);
    // One point shape per record (x and y the values of the two fields as numbers). A missing
    // X or Y field raises 8133 before any shape is added; a missing identifier field gives the
    // index -1.
    void AddPointsToLayer(TKClass_Table* ATable, TEGISLayerVector& AVectorLayer, const QString& AXField,
                          const QString& AYField, const QString& AINVIDField);
    // One shape per record from item i of the collection, whose sub-object 2 is its 3-D point
    // list: a line for an item whose object type (property 1) is an open line, a polygon for
    // every other. An item that is missing or has no or an empty point list raises 3764 with the
    // layer name and the record's identifier value; the shapes before it stay.
    void AddObjectsToLayer(TKClass_Table* ATable, TEGISLayerVector& AVectorLayer, TK_Kolvex* AResBlobColl,
                           const QString& AINVIDField);
    // The table as a layer in memory (discarded), or as a point shape file with every field as
    // text, written beside the target and moved over its files only when complete.
    void DoConvertion(TKClass_Table* ASourceTable, TFormatDestination ADestType, const QString& AXField,
                      const QString& AYField, const QString& ADestFileName);
    // Sets every field of the shape to the value of the record's field of that name, as text.
    void CopyRecordFieldsToShape(TKClass_Record* Rec, TEGISShape& Shp, qint32 InvIDFldIdx);
    // The shapes of the DXF file of the shape type as a shape file (written beside the target
    // and moved over its files only when complete); with ConvertPolyToLine each polygon's
    // exterior ring is added as a line with the polygon's fields. A file that is not a ".dxf"
    // raises 12532.
    void DXF2SHP(const QString& ADXFFileName, const QString& ASHPFileName, TEGISShapeType AShapeType,
                 bool ConvertPolyToLine);

    // The value of the GIS file at the point (X, Y in the system ASourceEPSG; 0, or a file
    // without EPSG code: the file's own coordinates), the integer 0 when nothing lies there
    // (AFound false). A vector file gives the value of the field named by Args[0] of the shape
    // that contains or touches the point (a field the file lacks raises 8133 with the file's
    // name); a raster file the value of band Args[0] (0 for the first; empty: 0; a band it
    // lacks raises 8133) of the cell under the point, nothing for its "no data" value. A missing
    // file raises 3692, the names and formats the file-layer factory refuses 12532.
    QVariant GetFieldValueFromGISFile(double X, double Y, const QString& AGISFileName, const QVariantList& Args,
                                      qint32 ASourceEPSG, bool* AFound = nullptr);
    // The sub-layers of the web-map document's service (its stored file name, an http or https
    // address), each with the document; true when at least one was listed. Without a document
    // nothing happens (false). The list view that shows them is filled by the map's frames.
    bool GetWMSLayerInfo(TADCObject* ADoc, QList<TEGISWMSSubLayer>& ASubLayers);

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
