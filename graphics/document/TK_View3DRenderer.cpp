/*
 * Keeps the shapes, fields, label and marker settings of a 3-D layer in memory, and ties a graphic
 * element to the shapes it put on a layer. An element creates a shape, notes its identifier with
 * AddShape and fills it; a point is accepted only after LockShape and AddPart. Edits of a shape go
 * through Edited, which throws for an unknown identifier, while DeleteShape and Shape tolerate
 * one. RemoveShapesFromLayer later uses the noted identifiers to delete that element's shapes and
 * no others.
 */
#include "graphics/document/TK_View3DRenderer.h"

#include "core/model/TK_KolvexCollection.h"

#include <stdexcept>

const QString& View3DLabelTextField()
{
    static const QString field = QStringLiteral("LabelText");
    return field;
}

// ---------------------------------------------------------------------------------------------
// TKolvexMemoryVectorLayer3D

quint32 TKolvexMemoryVectorLayer3D::CreateShape3D()
{
    // The counter starts at 1 and only moves up, so short of an overflow the identifier of a
    // deleted shape is not handed out again.
    const quint32 id = FNextID++;
    FShapes.insert(id, TShape());
    return id;
}

quint32 TKolvexMemoryVectorLayer3D::CreatePointShape3D()
{
    const quint32 id = CreateShape3D();
    FShapes[id].Point = true;
    return id;
}

// Throws instead of using FShapes[ShapeID], which would silently create a shape. The reference
// points into the hash: do not keep it past a call that inserts or removes shapes.
TKolvexMemoryVectorLayer3D::TShape& TKolvexMemoryVectorLayer3D::Edited(quint32 ShapeID)
{
    const auto it = FShapes.find(ShapeID);
    if (it == FShapes.end())
        throw std::logic_error("3-D layer: unknown shape");
    return *it;
}

void TKolvexMemoryVectorLayer3D::LockShape(quint32 ShapeID)
{
    Edited(ShapeID).Locked = true;
}

void TKolvexMemoryVectorLayer3D::UnlockShape(quint32 ShapeID)
{
    Edited(ShapeID).Locked = false;
}

void TKolvexMemoryVectorLayer3D::AddPart(quint32 ShapeID)
{
    Edited(ShapeID).Parts.emplace_back();
}

void TKolvexMemoryVectorLayer3D::AddPoint3D(quint32 ShapeID, const TKolvexPoint3D& Point)
{
    TShape& shape = Edited(ShapeID);
    if (!shape.Locked || shape.Parts.empty())
        throw std::logic_error("3-D layer: a point outside a locked part");
    shape.Parts.back().push_back(Point);
}

void TKolvexMemoryVectorLayer3D::SetAreaColor(quint32 ShapeID, const QColor& Color)
{
    Edited(ShapeID).AreaColor = Color;
}

void TKolvexMemoryVectorLayer3D::SetFieldValue(quint32 ShapeID, const QString& Field, const QString& Value)
{
    TShape& shape = Edited(ShapeID);
    const TField* field = FindField(Field);
    // The cut happens on writing only; a width changed later by AddField leaves stored texts
    // alone. With width 5, "Borehole" is kept as "Boreh". A negative width counts as 0, because
    // QString::left would return the whole text for it.
    shape.Fields.insert(Field, field ? Value.left(qMax(field->Width, 0)) : Value);
}

void TKolvexMemoryVectorLayer3D::AddField(const QString& Name, qint32 Width)
{
    for (TField& field : FFields) {
        if (field.Name == Name) {
            field.Width = Width;
            return;
        }
    }
    FFields.push_back({Name, Width});
}

// The result points into FFields, so an AddField that appends a field can invalidate it.
const TKolvexMemoryVectorLayer3D::TField* TKolvexMemoryVectorLayer3D::FindField(const QString& Name) const
{
    for (const TField& field : FFields) {
        if (field.Name == Name)
            return &field;
    }
    return nullptr;
}

void TKolvexMemoryVectorLayer3D::SetMarker(qint32 Size, const QColor& Color)
{
    FMarkerSize = Size;
    FMarkerColor = Color;
}

void TKolvexMemoryVectorLayer3D::DeleteShape(quint32 ShapeID)
{
    FShapes.remove(ShapeID);
}

const TKolvexMemoryVectorLayer3D::TShape* TKolvexMemoryVectorLayer3D::Shape(quint32 ShapeID) const
{
    const auto it = FShapes.constFind(ShapeID);
    return it == FShapes.cend() ? nullptr : &*it;
}

// ---------------------------------------------------------------------------------------------
// TKClass_View3DRenderer

void TKClass_View3DRenderer::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_IDList>(), ObjShapes);
}

void TKClass_View3DRenderer::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    GIS_LayerVector = nullptr;
}

TKClass_IDList* TKClass_View3DRenderer::Shapes() const
{
    return GetObjectAs<TKClass_IDList>(ObjShapes);
}

void TKClass_View3DRenderer::AddShape(quint32 ShapeID)
{
    if (TKClass_IDList* shapes = Shapes())
        shapes->AddID(ShapeID);
}

void TKClass_View3DRenderer::RemoveShapesFromLayer()
{
    TKClass_IDList* shapes = Shapes();
    if (!shapes)
        return;
    // Without a layer the identifiers are just dropped. With one, the shapes must go before
    // FreeAll, which empties the list that names them.
    if (GIS_LayerVector) {
        for (qsizetype i = 0; i < shapes->Count(); ++i)
            GIS_LayerVector->DeleteShape(shapes->GetID(i));
    }
    shapes->FreeAll();
}
