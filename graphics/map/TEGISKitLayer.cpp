/*
 * Wraps one GIS layer and keeps the map's own state beside it. The vector operations go through
 * FVector, which is null for a layer of another kind, and then do nothing or return an empty
 * result. Field information and shape handles are built on first request and kept, so their
 * addresses stay valid.
 */
#include "graphics/map/TEGISKitLayer.h"

#include "graphics/map/TEGISViewer.h"

TEGISKitLayer::TEGISKitLayer(std::unique_ptr<TEGISLayer> Layer)
    : FLayer(std::move(Layer))
{
    // A null argument becomes an empty vector layer, so FLayer can be used without a test.
    if (!FLayer)
        FLayer = std::make_unique<TEGISLayerVector>();
    FVector = dynamic_cast<TEGISLayerVector*>(FLayer.get());
    FCaption = FLayer->Name();
}

TEGISKitLayer::~TEGISKitLayer()
{
    // The viewer holds a plain pointer to this layer, which would dangle if it stayed in the list.
    if (FViewer)
        FViewer->Remove(this);
}

const std::vector<std::unique_ptr<TEGISFieldInfo>>& TEGISKitLayer::FieldInfos()
{
    if (FVector) {
        const QList<TEGISField> fields = FVector->Fields();
        // Starts at the number already held: with 3 entries and 5 fields only fields 3 and 4 are
        // added, and earlier entries keep their deleted marks.
        for (qsizetype i = qsizetype(FFieldInfos.size()); i < fields.size(); ++i) {
            auto info = std::make_unique<TEGISFieldInfo>();
            info->Name = fields.at(i).Name;
            info->FieldType = fields.at(i).Type;
            FFieldInfos.push_back(std::move(info));
        }
    }
    return FFieldInfos;
}

bool TEGISKitLayer::MarkFieldDeleted(const QString& Name)
{
    for (const auto& info : FieldInfos()) {
        if (!info->Deleted && info->Name.compare(Name, Qt::CaseInsensitive) == 0) {
            info->Deleted = true;
            return true;
        }
    }
    return false;
}

TEGISShape* TEGISKitLayer::ShapeHandle(qint64 Uid)
{
    if (!FVector)
        return nullptr;
    const auto found = FShapes.constFind(Uid);
    if (found != FShapes.constEnd())
        return found.value().get();
    const TEGISShape shape = FVector->GetShape(Uid);
    if (!shape)
        return nullptr;
    auto handle = std::make_shared<TEGISShape>(shape);
    FShapes.insert(Uid, handle);
    return handle.get();
}

void TEGISKitLayer::SetScope(const QString& Value)
{
    const QString scope = Value.trimmed();
    // A trial run that stops at the first match; an unreadable condition throws here, before
    // FScope changes.
    if (FVector && !scope.isEmpty())
        FVector->ForEachShape([](TEGISShape&) { return false; }, scope);
    FScope = scope;
}

void TEGISKitLayer::DeselectAll()
{
    if (FVector)
        FVector->DeselectAll();
}

bool TEGISKitLayer::HoldsShapeType(TEGISShapeType Type)
{
    if (!FVector)
        return false;
    bool found = false;
    FVector->ForEachShape([&](TEGISShape& shape) {
        TEGISShapeType type = shape.ShapeType();
        if (type == gst_MultiPoint)
            type = gst_Point;
        found = type == Type;
        return !found;
    });
    return found;
}
