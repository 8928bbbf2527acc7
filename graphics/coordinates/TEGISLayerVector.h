#pragma once

// The vector layer of the system's GIS layer: fields and shapes in memory (the kit's
// TGIS_LayerVector), kept in an OGR Memory-driver layer behind this class; GDAL and OGR types
// stay inside the sources.
//
// A shape (the kit's TGIS_Shape) is a handle of the layer and its shape id (the OGR feature
// id); the layer builds and edits one shape at a time and writes it into the OGR layer when
// another shape is taken up or the layer is read, so a shape built point by point and field by
// field costs one feature. Lock and Unlock are no-ops. The selection and the deleted flag are
// kept here (OGR has neither).
//
// A file layer of the factory (TEGISLayerFactory.h) is a read-only vector layer over the file's
// OGR layer: CreateShape gives none, AddField and the edits of its shapes change nothing; the
// selection and the deleted flag work as in memory.

#include "graphics/coordinates/TEGISLayer.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <functional>
#include <memory>

// gisShapeTypePoint, gisShapeTypeArc, gisShapeTypePolygon, gisShapeTypeMultiPoint of the kit.
enum TEGISShapeType : quint8 {
    gst_Unknown,
    gst_Point,
    gst_Arc,
    gst_Polygon,
    gst_MultiPoint,
};

// gisFieldTypeString, gisFieldTypeFloat, gisFieldTypeNumber, gisFieldTypeDate of the kit.
enum TEGISFieldType : quint8 {
    gft_String,
    gft_Float,
    gft_Number,
    gft_Date,
};

struct TEGISField {
    QString Name;
    TEGISFieldType Type = gft_String;
    qint32 Width = 0;
    qint32 Decimals = 0;
};

class TEGISLayerVector;

class TEGISShape {
public:
    TEGISShape() = default;
    TEGISShape(TEGISLayerVector* Layer, qint64 Uid) : FLayer(Layer), FUid(Uid) {}

    explicit operator bool() const { return FLayer != nullptr; }
    TEGISLayerVector* Layer() const { return FLayer; }
    qint64 Uid() const { return FUid; }
    TEGISShapeType ShapeType() const;

    void Lock() {}
    void Unlock() {}
    // A new part (a ring of a polygon, a line of an arc); points go into the last part.
    void AddPart();
    void AddPoint(double X, double Y);
    void AddPoint3D(double X, double Y, double Z);
    qint32 GetNumParts() const;
    qint32 GetPartSize(qint32 Part) const;
    TEGISPoint3D GetPoint3D(qint32 Part, qint32 Index) const;
    TEGISExtent Extent() const;

    // Values: strings as text, reals and integers as numbers, dates as day numbers; an
    // unknown field name does nothing (Set) or gives an invalid value (Get).
    void SetField(const QString& Name, const QVariant& Value);
    QVariant GetField(const QString& Name) const;
    // The values of the fields of the source shape that this layer has too.
    void CopyFields(const TEGISShape& Source);

    bool IsSelected() const;
    void SetSelected(bool Value);
    bool IsDeleted() const;
    void Delete();

private:
    TEGISLayerVector* FLayer = nullptr;
    qint64 FUid = -1;
};

class TEGISLayerVector : public TEGISLayer {
public:
    struct TImpl;

    // An empty layer in memory (the kit's TGIS_LayerVector after Open).
    explicit TEGISLayerVector(const QString& Name = QString());
    // A layer over an OGR layer the sources prepared (see EGIS_OGR.h).
    TEGISLayerVector(const QString& Name, std::unique_ptr<TImpl> Impl);
    ~TEGISLayerVector() override;

    bool IsReadOnly() const;

    void AddField(const QString& Name, TEGISFieldType Type, qint32 Width, qint32 Decimals);
    QList<TEGISField> Fields() const { return FFields; }
    qint32 FindField(const QString& Name) const;

    // A new shape with the next id, or none for gst_Unknown.
    TEGISShape CreateShape(TEGISShapeType Type);
    // The shape of the id, or none (also for a deleted one when SkipDeleted).
    TEGISShape GetShape(qint64 Uid, bool SkipDeleted = true);
    qint64 ShapeCount();
    TEGISExtent Extent() override;

    // Every shape not deleted, in id order, whose extent meets Extent (an empty extent: all)
    // and that fulfils Scope (OGR's attribute-filter SQL WHERE text; empty: all); the loop
    // stops when Action returns false. A scope OGR cannot read raises EKolvexError.
    void ForEachShape(const std::function<bool(TEGISShape&)>& Action, const QString& Scope = QString(),
                      const TEGISExtent& Extent = TEGISExtent{1, 1, 0, 0});
    // The same in one pass over the features, each taken up as it is read: for actions that
    // only read their shape (drawing, hit tests); the action must neither loop over this layer
    // nor change it.
    // Every shape deselected at once; the number of selected shapes.
    void DeselectAll();
    qsizetype SelectedCount() const;
    void ForEachShapeReading(const std::function<bool(TEGISShape&)>& Action, const QString& Scope = QString(),
                             const TEGISExtent& Extent = TEGISExtent{1, 1, 0, 0});
    // The shape nearest the point within Precision (0: a shape that contains or touches it).
    TEGISShape Locate(double X, double Y, double Precision);

    // Adds copies of the shapes of Source of the type (gst_Unknown: of every type) that fulfil
    // Scope, with the values of the fields both layers have (ImportLayer of the kit).
    void ImportLayer(TEGISLayerVector& Source, TEGISShapeType Type, const QString& Scope = QString());
    // A new shape of this layer: the source shape's geometry as a line (a polygon's exterior
    // ring, AsArc of the kit) with its fields.
    TEGISShape AddShapeAsArc(const TEGISShape& Source);

    TImpl& Impl() const { return *FImpl; }

private:
    friend class TEGISShape;
    QList<TEGISField> FFields;
    std::unique_ptr<TImpl> FImpl;
};
