#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtGui/QColor>

#include <vector>

class TKClass_IDList;

// The text field that holds the label of a variable text's point shape.
const QString& View3DLabelTextField();

// A point of a 3-D shape in world coordinates (metres; double, as map coordinates need).
struct TKolvexPoint3D {
    double X = 0;
    double Y = 0;
    double Z = 0;
    bool operator==(const TKolvexPoint3D&) const = default;
};

// The vector layer of a 3-D view as the graphic elements use it: shapes made of parts of 3-D
// points with an area colour, each known by its identifier. Edits of a shape happen between
// LockShape and UnlockShape.
class IKolvexVectorLayer3D {
public:
    virtual ~IKolvexVectorLayer3D() = default;
    // A new empty 3-D shape; its identifier (never 0).
    virtual quint32 CreateShape3D() = 0;
    // A new empty point shape (a label position); its identifier (never 0).
    virtual quint32 CreatePointShape3D() = 0;
    virtual void LockShape(quint32 ShapeID) = 0;
    virtual void UnlockShape(quint32 ShapeID) = 0;
    // A new part of the shape; the points that follow go into it.
    virtual void AddPart(quint32 ShapeID) = 0;
    virtual void AddPoint3D(quint32 ShapeID, const TKolvexPoint3D& Point) = 0;
    virtual void SetAreaColor(quint32 ShapeID, const QColor& Color) = 0;
    // The text of an attribute field of the shape.
    virtual void SetFieldValue(quint32 ShapeID, const QString& Field, const QString& Value) = 0;
    // Removes the shape; nothing for an identifier the layer does not hold.
    virtual void DeleteShape(quint32 ShapeID) = 0;
    virtual bool HasShape(quint32 ShapeID) const = 0;
    // A text field of the layer holding at most Width characters; a field of that name takes the
    // new width.
    virtual void AddField(const QString& Name, qint32 Width) = 0;
    // The field whose text labels the shapes; empty: no labels.
    virtual void SetLabelField(const QString& Field) = 0;
    // The marker drawn at each point shape.
    virtual void SetMarker(qint32 Size, const QColor& Color) = 0;
};

// The vector layer kept in memory: its fields, label and marker settings and the shapes with
// their parts, points, colours and field texts. No 3-D view draws it; it holds what the elements
// put into a scene.
class TKolvexMemoryVectorLayer3D : public IKolvexVectorLayer3D {
public:
    struct TField {
        QString Name;
        qint32 Width = 0;
        bool operator==(const TField&) const = default;
    };
    struct TShape {
        std::vector<std::vector<TKolvexPoint3D>> Parts;
        QColor AreaColor;
        bool Locked = false;
        bool Point = false;
        QHash<QString, QString> Fields;
    };

    quint32 CreateShape3D() override;
    quint32 CreatePointShape3D() override;
    void LockShape(quint32 ShapeID) override;
    void UnlockShape(quint32 ShapeID) override;
    void AddPart(quint32 ShapeID) override;
    // A shape that is not locked, or has no part yet, raises std::logic_error.
    void AddPoint3D(quint32 ShapeID, const TKolvexPoint3D& Point) override;
    void SetAreaColor(quint32 ShapeID, const QColor& Color) override;
    // A value for a field of the layer is cut to the field's width.
    void SetFieldValue(quint32 ShapeID, const QString& Field, const QString& Value) override;
    void DeleteShape(quint32 ShapeID) override;
    bool HasShape(quint32 ShapeID) const override { return FShapes.contains(ShapeID); }
    void AddField(const QString& Name, qint32 Width) override;
    void SetLabelField(const QString& Field) override { FLabelField = Field; }
    void SetMarker(qint32 Size, const QColor& Color) override;

    // The fields in the order they were added.
    const std::vector<TField>& Fields() const { return FFields; }
    // None for a name the layer has no field of.
    const TField* FindField(const QString& Name) const;
    const QString& LabelField() const { return FLabelField; }
    qint32 MarkerSize() const { return FMarkerSize; }
    const QColor& MarkerColor() const { return FMarkerColor; }

    qsizetype ShapeCount() const { return FShapes.size(); }
    // None for an identifier the layer does not hold.
    const TShape* Shape(quint32 ShapeID) const;

private:
    TShape& Edited(quint32 ShapeID);

    QHash<quint32, TShape> FShapes;
    quint32 FNextID = 1;
    std::vector<TField> FFields;
    QString FLabelField;
    qint32 FMarkerSize = 0;
    QColor FMarkerColor;
};

// The link of a graphic element to its shapes in a 3-D view: the identifiers of the shapes it
// created (Shapes) on the vector layer it was given. A run-time child of the element, never
// stored.
class TKClass_View3DRenderer : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_View3DRenderer, TK_Kolvex)
public:
    static constexpr quint8 ObjShapes = 1;

    TKClass_IDList* Shapes() const;

    // The vector layer that holds the shapes; none until the element initialises its renderer.
    // Not owned.
    IKolvexVectorLayer3D* GIS_LayerVector = nullptr;

    // Notes a shape the element created.
    void AddShape(quint32 ShapeID);
    // Deletes every shape of Shapes from the layer (when it is known), then empties Shapes.
    void RemoveShapesFromLayer();

protected:
    TKClass_View3DRenderer() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};
