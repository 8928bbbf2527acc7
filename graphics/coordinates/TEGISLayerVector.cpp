/*
 * Keeps vector shapes in an OGR layer and hands them out as light TEGISShape handles, each a layer
 * and an id. Behind the handles TImpl holds at most one OGR feature: taking up another shape first
 * writes the pending change of the one held, then destroys it. Methods that scan, count or
 * restructure the layer flush or release that feature beforehand, so that OGR sees the latest
 * state. Selection and deletion are sets of ids kept beside the layer and leave the OGR data as
 * they are.
 */
#include "graphics/coordinates/TEGISLayerVector.h"

#include "graphics/coordinates/EGIS_OGR.h"

#include "core/messages/EKolvexError.h"

#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtCore/QSet>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TEGISLayerVector_impl {
namespace {

constexpr quint16 kMsgInvalidScope = 12531;

OGRFieldType OGRType(TEGISFieldType Type)
{
    switch (Type) {
    case gft_Float:
        return OFTReal;
    case gft_Number:
        return OFTInteger64;
    case gft_Date:
        return OFTDate;
    case gft_String:
    default:
        return OFTString;
    }
}

// Wider than OGRType: both integer widths become gft_Number, and a date with a time counts as
// gft_Date, whose time of day GetField leaves out.
TEGISFieldType FieldTypeOf(OGRFieldType Type)
{
    switch (Type) {
    case OFTReal:
        return gft_Float;
    case OFTInteger:
    case OFTInteger64:
        return gft_Number;
    case OFTDate:
    case OFTDateTime:
        return gft_Date;
    default:
        return gft_String;   // every other value is read as its text
    }
}

// Dates are exchanged as a count of days from here: 3 stands for 2 January 1900.
const QDate kDayZero(1899, 12, 30);

// The attribute filter of a scope and the spatial filter of an extent (none when empty) on a
// layer for the lifetime of the scope; a scope the driver refuses raises the program's error.
class TFilterScope {
public:
    TFilterScope(OGRLayerH Layer, const QString& Scope, const TEGISExtent& Extent)
        : FLayer(Layer)
    {
        const QByteArray scope = Scope.trimmed().toUtf8();
        if (OGR_L_SetAttributeFilter(FLayer, scope.isEmpty() ? nullptr : scope.constData()) != OGRERR_NONE) {
            // No destructor runs for an object whose constructor throws, so the filter is cleared
            // here.
            OGR_L_SetAttributeFilter(FLayer, nullptr);
            throw EKolvexError::CreateResFmt(kMsgInvalidScope, {Scope});
        }
        if (Extent.IsEmpty())
            OGR_L_SetSpatialFilter(FLayer, nullptr);
        else
            OGR_L_SetSpatialFilterRect(FLayer, Extent.XMin, Extent.YMin, Extent.XMax, Extent.YMax);
    }
    // Clears both filters instead of restoring earlier ones, so a second scope must not be opened
    // on a layer while a read under the first is still going on.
    ~TFilterScope()
    {
        OGR_L_SetAttributeFilter(FLayer, nullptr);
        OGR_L_SetSpatialFilter(FLayer, nullptr);
    }
    TFilterScope(const TFilterScope&) = delete;
    TFilterScope& operator=(const TFilterScope&) = delete;

private:
    OGRLayerH FLayer;
};

} // namespace
} // namespace TEGISLayerVector_impl

using namespace TEGISLayerVector_impl;

// Owns the dataset, which in turn owns Layer, and the feature in Current. CurrentUid is -1 while
// Current is null, and the two flags describe Current alone.
struct TEGISLayerVector::TImpl {
    GDALDatasetH Dataset = nullptr;
    OGRLayerH Layer = nullptr;
    bool ReadOnly = false;
    QHash<QString, int> FieldIndex;   // by the name in upper case
    QHash<QString, int> ExactIndex;   // by the name as added, looked up first
    QSet<qint64> Selected;
    // Marks only: these shapes remain in the OGR layer and are left out by the methods that look
    // here.
    QSet<qint64> Deleted;
    qint64 NextUid = 1;
    // The shape taken up: its feature (owned), whether it is not yet in the OGR layer, and
    // whether it changed since.
    OGRFeatureH Current = nullptr;
    qint64 CurrentUid = -1;
    bool CurrentNew = false;
    bool CurrentDirty = false;

    TImpl() = default;
    TImpl(const TImpl&) = delete;
    TImpl& operator=(const TImpl&) = delete;
    ~TImpl()
    {
        // The feature goes before the dataset whose layer defines its fields. A pending change is
        // dropped, not written.
        if (Current)
            OGR_F_Destroy(Current);
        if (Dataset)
            GDALClose(Dataset);
    }

    // Writes the shape taken up if it changed, and keeps it as Current. A new one is created in
    // the layer the first time and updated from then on.
    void Flush()
    {
        if (!Current || !CurrentDirty)
            return;
        // AddPoint may leave a ring open; three points (0,0), (10,0), (10,10) get (0,0) as a
        // fourth here. Points added after a flush follow that closing point, so a ring should be
        // completed before another shape is taken up.
        if (OGRGeometryH geometry = OGR_F_GetGeometryRef(Current))
            if (wkbFlatten(OGR_G_GetGeometryType(geometry)) == wkbPolygon)
                OGR_G_CloseRings(geometry);
        const OGRErr error = CurrentNew ? OGR_L_CreateFeature(Layer, Current) : OGR_L_SetFeature(Layer, Current);
        // Cleared before the throw, so that a failed write is reported once and not tried again by
        // the next Release.
        CurrentNew = false;
        CurrentDirty = false;
        if (error != OGRERR_NONE)
            throw EKolvexError::CreateStr(QString::fromUtf8(CPLGetLastErrorMsg()));
    }
    // After this, pointers obtained from Feature or Edit are invalid.
    void Release()
    {
        Flush();
        if (Current)
            OGR_F_Destroy(Current);
        Current = nullptr;
        CurrentUid = -1;
    }
    // The feature of the shape, taken up (none for an id the layer lacks).
    OGRFeatureH Feature(qint64 Uid)
    {
        // Repeated calls for one shape return the same feature, unsaved changes included. Pointers
        // into it stay valid until a different shape of the layer is taken up or the feature is
        // released.
        if (Current && CurrentUid == Uid)
            return Current;
        Release();
        Current = OGR_L_GetFeature(Layer, Uid);
        CurrentUid = Current ? Uid : -1;
        return Current;
    }
    // Takes up a feature the caller read (owned from now on).
    void Adopt(OGRFeatureH Feature)
    {
        // Releasing first would destroy the very feature that is being handed in.
        if (Current == Feature)
            return;
        Release();
        Current = Feature;
        CurrentUid = OGR_F_GetFID(Feature);
    }
    // Marks the shape as changed before the caller touches it, so the next flush writes it in any
    // case. The null given for a read-only layer is what makes the setters of TEGISShape do
    // nothing there.
    OGRFeatureH Edit(qint64 Uid)
    {
        OGRFeatureH feature = ReadOnly ? nullptr : Feature(Uid);
        if (feature)
            CurrentDirty = true;
        return feature;
    }
};

OGRLayerH EGISOGRLayer(TEGISLayerVector& Layer)
{
    // Writes the pending change and lets the feature go, so that the caller finds the layer
    // complete. The layer stays owned by the dataset.
    Layer.Impl().Release();
    return Layer.Impl().Layer;
}

// The feature is lent, not given: it must not be destroyed and lasts until the layer takes up
// another shape. Changes made to it directly do not set the mark that Flush looks for.
OGRFeatureH EGISShapeFeature(const TEGISShape& Shape)
{
    return Shape.Layer() ? Shape.Layer()->Impl().Feature(Shape.Uid()) : nullptr;
}

// Takes over the dataset; Layer must be one of its layers.
std::unique_ptr<TEGISLayerVector> EGISReadOnlyLayer(GDALDatasetH Dataset, OGRLayerH Layer, const QString& Name)
{
    auto impl = std::make_unique<TEGISLayerVector::TImpl>();
    impl->Dataset = Dataset;
    impl->Layer = Layer;
    impl->ReadOnly = true;
    return std::make_unique<TEGISLayerVector>(Name, std::move(impl));
}

TEGISLayerVector::TEGISLayerVector(const QString& Name, std::unique_ptr<TImpl> Impl)
    : TEGISLayer(Name), FImpl(std::move(Impl))
{
    OGRFeatureDefnH definition = OGR_L_GetLayerDefn(FImpl->Layer);
    for (int i = 0; i < OGR_FD_GetFieldCount(definition); ++i) {
        OGRFieldDefnH field = OGR_FD_GetFieldDefn(definition, i);
        const QString name = QString::fromUtf8(OGR_Fld_GetNameRef(field));
        const TEGISFieldType type = FieldTypeOf(OGR_Fld_GetType(field));
        // Of names that differ only in case the first one counts, and the later ones cannot be
        // found by name.
        if (!FImpl->FieldIndex.contains(name.toUpper())) {
            FImpl->FieldIndex.insert(name.toUpper(), i);
            FImpl->ExactIndex.insert(name, i);
        }
        // Appended for duplicates too, because the position in FFields has to equal the OGR field
        // index that FindField returns.
        FFields.append({name, type, type == gft_Date ? 0 : OGR_Fld_GetWidth(field),
                        type == gft_Float ? OGR_Fld_GetPrecision(field) : 0});
    }
    if (const OGRSpatialReferenceH reference = OGR_L_GetSpatialRef(FImpl->Layer))
        SetCS(EGISEPSGOf(reference));
}

TEGISLayerVector::TEGISLayerVector(const QString& Name) : TEGISLayer(Name), FImpl(std::make_unique<TImpl>())
{
    // The Memory driver can be found only after registration.
    EGISRegisterDrivers();
    GDALDriverH driver = GDALGetDriverByName("Memory");
    FImpl->Dataset = driver ? GDALCreate(driver, "", 0, 0, 0, GDT_Unknown, nullptr) : nullptr;
    FImpl->Layer = FImpl->Dataset ? GDALDatasetCreateLayer(FImpl->Dataset, "layer", nullptr, wkbUnknown, nullptr)
                                  : nullptr;
    if (!FImpl->Layer)
        throw EKolvexError::CreateStr(QString::fromUtf8(CPLGetLastErrorMsg()));
}

TEGISLayerVector::~TEGISLayerVector() = default;

bool TEGISLayerVector::IsReadOnly() const { return FImpl->ReadOnly; }

void TEGISLayerVector::AddField(const QString& Name, TEGISFieldType Type, qint32 Width, qint32 Decimals)
{
    if (FImpl->ReadOnly)
        return;
    // OGR does not allow a field to be added while a feature made with the old definition still
    // exists.
    FImpl->Release();
    const QByteArray name = Name.toUtf8();
    OGRFieldDefnH field = OGR_Fld_Create(name.constData(), OGRType(Type));
    OGR_Fld_SetWidth(field, Type == gft_Date ? 0 : Width);
    OGR_Fld_SetPrecision(field, Type == gft_Float ? Decimals : 0);
    const OGRErr error = OGR_L_CreateField(FImpl->Layer, field, 0);
    OGR_Fld_Destroy(field);
    if (error != OGRERR_NONE)
        throw EKolvexError::CreateStr(QString::fromUtf8(CPLGetLastErrorMsg()));
    if (!FImpl->FieldIndex.contains(Name.toUpper())) {   // the first of equal names counts
        // The new field's index is the size of FFields before the append below.
        FImpl->FieldIndex.insert(Name.toUpper(), int(FFields.size()));
        FImpl->ExactIndex.insert(Name, int(FFields.size()));
    }
    FFields.append({Name, Type, Type == gft_Date ? 0 : Width, Type == gft_Float ? Decimals : 0});
}

// Tries the name as written, then in upper case: with a field "Name", both "Name" and "NAME" give
// its index. An unknown name gives -1.
qint32 TEGISLayerVector::FindField(const QString& Name) const
{
    const auto exact = FImpl->ExactIndex.constFind(Name);
    return exact != FImpl->ExactIndex.cend() ? *exact : FImpl->FieldIndex.value(Name.toUpper(), -1);
}

TEGISShape TEGISLayerVector::CreateShape(TEGISShapeType Type)
{
    const OGRwkbGeometryType geometryType = EGISGeometryTypeOf(Type, false);
    // A type without a matching geometry, or a read-only layer, gives an empty handle, which tests
    // false.
    if (geometryType == wkbUnknown || FImpl->ReadOnly)
        return TEGISShape();
    FImpl->Release();
    OGRFeatureH feature = OGR_F_Create(OGR_L_GetLayerDefn(FImpl->Layer));
    const qint64 uid = FImpl->NextUid++;
    OGR_F_SetFID(feature, uid);
    OGR_F_SetGeometryDirectly(feature, OGR_G_CreateGeometry(geometryType));
    // The feature is not in the OGR layer yet. Marked new and changed, it gathers points and
    // fields in memory until the next flush creates it under this id.
    FImpl->Current = feature;
    FImpl->CurrentUid = uid;
    FImpl->CurrentNew = true;
    FImpl->CurrentDirty = true;
    return TEGISShape(this, uid);
}

TEGISShape TEGISLayerVector::GetShape(qint64 Uid, bool SkipDeleted)
{
    // Without SkipDeleted a shape marked as deleted can still be reached, since the OGR layer
    // keeps it.
    if (SkipDeleted && FImpl->Deleted.contains(Uid))
        return TEGISShape();
    return FImpl->Feature(Uid) ? TEGISShape(this, Uid) : TEGISShape();
}

qint64 TEGISLayerVector::ShapeCount()
{
    // A shape just created counts only once it is written. OGR still counts deleted shapes, hence
    // the subtraction.
    FImpl->Flush();
    return OGR_L_GetFeatureCount(FImpl->Layer, 1) - FImpl->Deleted.size();
}

TEGISExtent TEGISLayerVector::Extent()
{
    TEGISExtent result{1, 1, 0, 0};
    // OGR's own extent would include deleted shapes, so it serves only while there are none;
    // otherwise the shapes are gone through one by one.
    if (FImpl->Deleted.isEmpty()) {
        FImpl->Release();
        OGREnvelope envelope;
        if (OGR_L_GetExtent(FImpl->Layer, &envelope, 1) == OGRERR_NONE)
            result = TEGISExtent{envelope.MinX, envelope.MinY, envelope.MaxX, envelope.MaxY};
        return result;
    }
    ForEachShape([&](TEGISShape& shape) {
        const TEGISExtent e = shape.Extent();
        // A shape without points must not pull the result towards its placeholder rectangle.
        if (e.IsEmpty())
            return true;
        if (result.IsEmpty()) {
            result = e;
        } else {
            result.XMin = std::min(result.XMin, e.XMin);
            result.YMin = std::min(result.YMin, e.YMin);
            result.XMax = std::max(result.XMax, e.XMax);
            result.YMax = std::max(result.YMax, e.YMax);
        }
        return true;
    });
    return result;
}

// Collects the ids first and calls Action afterwards. Action may therefore take up, change or add
// shapes, which would upset a read in progress; shapes it adds are not visited. Returning false
// ends the run.
void TEGISLayerVector::ForEachShape(const std::function<bool(TEGISShape&)>& Action, const QString& Scope,
                                    const TEGISExtent& Extent)
{
    FImpl->Release();
    OGRLayerH layer = FImpl->Layer;
    const TFilterScope filters(layer, Scope, Extent);
    OGR_L_ResetReading(layer);
    QList<qint64> uids;
    while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
        const qint64 uid = OGR_F_GetFID(feature);
        OGR_F_Destroy(feature);
        if (!FImpl->Deleted.contains(uid))
            uids.append(uid);
    }
    for (const qint64 uid : std::as_const(uids)) {
        TEGISShape shape(this, uid);
        if (!Action(shape))
            break;
    }
}

// Calls Action during the read itself, which spares fetching each shape a second time by id. In
// return Action must stay with the shape it is given: taking up another one of this layer, or
// starting another scan, would disturb the reading position.
void TEGISLayerVector::ForEachShapeReading(const std::function<bool(TEGISShape&)>& Action, const QString& Scope,
                                           const TEGISExtent& Extent)
{
    FImpl->Release();
    OGRLayerH layer = FImpl->Layer;
    const TFilterScope filters(layer, Scope, Extent);
    OGR_L_ResetReading(layer);
    while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
        const qint64 uid = OGR_F_GetFID(feature);
        if (FImpl->Deleted.contains(uid)) {
            OGR_F_Destroy(feature);
            continue;
        }
        // Taken up: the shape's reads use this feature, none is read again.
        FImpl->Adopt(feature);
        TEGISShape shape(this, uid);
        if (!Action(shape))
            break;
    }
    // The last feature read is still held, also after a break.
    FImpl->Release();
}

// Returns the nearest shape within Precision, and the first of equally near ones. With a precision
// of 5 and distances of 7, 3 and 1, the first is refused, the second taken and the third replaces
// it.
TEGISShape TEGISLayerVector::Locate(double X, double Y, double Precision)
{
    FImpl->Release();
    OGRGeometryH point = OGR_G_CreateGeometry(wkbPoint);
    OGR_G_SetPoint_2D(point, 0, X, Y);
    const double reach = std::max(Precision, 0.0);
    TEGISShape found;
    double best = 0;
    ForEachShapeReading(
        [&](TEGISShape& shape) {
            // The shape has just been adopted, so this returns the feature already in memory.
            OGRGeometryH geometry = OGR_F_GetGeometryRef(FImpl->Feature(shape.Uid()));
            if (!geometry)
                return true;
            const double distance = OGR_G_Intersects(geometry, point) ? 0.0 : OGR_G_Distance(geometry, point);
            // OGR reports a failed distance as a negative number. The test on found lets the first
            // hit in while best is still 0.
            if (distance >= 0 && distance <= reach && (!found || distance < best)) {
                found = shape;
                best = distance;
            }
            // Nothing can beat a distance of 0, so the search stops there.
            return best > 0 || !found;
        },
        QString(), TEGISExtent{X - reach, Y - reach, X + reach, Y + reach});
    OGR_G_DestroyGeometry(point);
    return found;
}

void TEGISLayerVector::ImportLayer(TEGISLayerVector& Source, TEGISShapeType Type, const QString& Scope)
{
    // Copies shapes of the wanted type, or of each known type for gst_Unknown, and fills the
    // fields whose names both layers have.
    Source.ForEachShape(
        [&](TEGISShape& shape) {
            const TEGISShapeType own = shape.ShapeType();
            if (Type == gst_Unknown || own == Type) {
                OGRGeometryH geometry = OGR_F_GetGeometryRef(Source.FImpl->Feature(shape.Uid()));
                // Cloned before CreateShape, which would destroy the original if both layers were
                // the same.
                OGRGeometryH copy = geometry ? OGR_G_Clone(geometry) : nullptr;
                TEGISShape added = CreateShape(own);
                if (added) {
                    // The feature takes over the clone in place of the empty geometry it was
                    // created with.
                    OGR_F_SetGeometryDirectly(FImpl->Edit(added.Uid()), copy);
                    added.CopyFields(shape);
                } else if (copy) {
                    // No shape was made, so nobody else would free the clone.
                    OGR_G_DestroyGeometry(copy);
                }
            }
            return true;
        },
        Scope);
}

TEGISShape TEGISLayerVector::AddShapeAsArc(const TEGISShape& Source)
{
    TEGISLayerVector* sourceLayer = Source.Layer();
    if (!sourceLayer)
        return TEGISShape();
    OGRGeometryH geometry = OGR_F_GetGeometryRef(sourceLayer->FImpl->Feature(Source.Uid()));
    // The arc is complete before CreateShape runs, because the source may lie in this same layer
    // and its feature would be released then.
    OGRGeometryH arc = OGR_G_CreateGeometry(wkbMultiLineString);
    for (OGRGeometryH part : EGISGeometryParts(geometry)) {
        // Of a polygon the first part alone becomes a line; the parts after it are left out.
        if (EGISShapeTypeOf(geometry) == gst_Polygon && part != EGISGeometryParts(geometry).front())
            continue;
        // OGR_G_ForceToLineString consumes what it is given, hence the clone. It turns a ring into
        // a plain line string.
        OGRGeometryH line = OGR_G_ForceToLineString(OGR_G_Clone(part));
        if (line)
            OGR_G_AddGeometryDirectly(arc, line);
    }
    TEGISShape added = CreateShape(gst_Arc);
    OGR_F_SetGeometryDirectly(FImpl->Edit(added.Uid()), arc);
    added.CopyFields(Source);
    return added;
}

// ---- TEGISShape ----

TEGISShapeType TEGISShape::ShapeType() const
{
    OGRFeatureH feature = FLayer ? FLayer->FImpl->Feature(FUid) : nullptr;
    return feature ? EGISShapeTypeOf(OGR_F_GetGeometryRef(feature)) : gst_Unknown;
}

// Starts a new line or ring, to which the following points go. It is not needed before the first
// point, since AddTo makes the first part itself.
void TEGISShape::AddPart()
{
    OGRFeatureH feature = FLayer ? FLayer->FImpl->Edit(FUid) : nullptr;
    OGRGeometryH geometry = feature ? OGR_F_GetGeometryRef(feature) : nullptr;
    if (!geometry)
        return;
    switch (wkbFlatten(OGR_G_GetGeometryType(geometry))) {
    case wkbMultiLineString:
        OGR_G_AddGeometryDirectly(geometry, OGR_G_CreateGeometry(wkbLineString));
        break;
    case wkbPolygon:
        OGR_G_AddGeometryDirectly(geometry, OGR_G_CreateGeometry(wkbLinearRing));
        break;
    default:
        break;   // points and multipoints have one part
    }
}

namespace TEGISLayerVector_impl {
namespace {

void AddTo(OGRGeometryH geometry, double X, double Y, double Z, bool Use3D)
{
    const auto add = [&](OGRGeometryH target) {
        if (Use3D)
            OGR_G_AddPoint(target, X, Y, Z);
        else
            OGR_G_AddPoint_2D(target, X, Y);
    };
    // The type is flattened because a geometry with Z has another type code.
    switch (wkbFlatten(OGR_G_GetGeometryType(geometry))) {
    case wkbPoint:
        // A point shape has one position, so a second call moves it.
        if (Use3D)
            OGR_G_SetPoint(geometry, 0, X, Y, Z);
        else
            OGR_G_SetPoint_2D(geometry, 0, X, Y);
        break;
    case wkbMultiPoint: {
        OGRGeometryH point = OGR_G_CreateGeometry(wkbPoint);
        add(point);
        OGR_G_AddGeometryDirectly(geometry, point);
        break;
    }
    case wkbMultiLineString:
    case wkbPolygon: {
        if (OGR_G_GetGeometryCount(geometry) == 0)
            OGR_G_AddGeometryDirectly(geometry, OGR_G_CreateGeometry(
                wkbFlatten(OGR_G_GetGeometryType(geometry)) == wkbPolygon ? wkbLinearRing : wkbLineString));
        // Points go to the last part: two points, AddPart and two more points give two parts of
        // two.
        add(OGR_G_GetGeometryRef(geometry, OGR_G_GetGeometryCount(geometry) - 1));
        break;
    }
    default:
        break;
    }
}

} // namespace
} // namespace TEGISLayerVector_impl

void TEGISShape::AddPoint(double X, double Y)
{
    OGRFeatureH feature = FLayer ? FLayer->FImpl->Edit(FUid) : nullptr;
    if (OGRGeometryH geometry = feature ? OGR_F_GetGeometryRef(feature) : nullptr)
        AddTo(geometry, X, Y, 0, false);
}

void TEGISShape::AddPoint3D(double X, double Y, double Z)
{
    OGRFeatureH feature = FLayer ? FLayer->FImpl->Edit(FUid) : nullptr;
    if (OGRGeometryH geometry = feature ? OGR_F_GetGeometryRef(feature) : nullptr)
        AddTo(geometry, X, Y, Z, true);
}

qint32 TEGISShape::GetNumParts() const
{
    OGRFeatureH feature = FLayer ? FLayer->FImpl->Feature(FUid) : nullptr;
    return feature ? qint32(EGISGeometryParts(OGR_F_GetGeometryRef(feature)).size()) : 0;
}

qint32 TEGISShape::GetPartSize(qint32 Part) const
{
    OGRFeatureH feature = FLayer ? FLayer->FImpl->Feature(FUid) : nullptr;
    const QList<OGRGeometryH> parts = feature ? EGISGeometryParts(OGR_F_GetGeometryRef(feature)) : QList<OGRGeometryH>();
    if (Part < 0 || Part >= parts.size())
        return 0;
    OGRGeometryH part = parts[Part];
    // A multipoint is one part whose points are child geometries, so the children are counted
    // instead of vertices.
    if (wkbFlatten(OGR_G_GetGeometryType(part)) == wkbMultiPoint)
        return OGR_G_GetGeometryCount(part);
    if (wkbFlatten(OGR_G_GetGeometryType(part)) == wkbPoint)
        return OGR_G_IsEmpty(part) ? 0 : 1;
    return OGR_G_GetPointCount(part);
}

TEGISPoint3D TEGISShape::GetPoint3D(qint32 Part, qint32 Index) const
{
    OGRFeatureH feature = FLayer ? FLayer->FImpl->Feature(FUid) : nullptr;
    const QList<OGRGeometryH> parts = feature ? EGISGeometryParts(OGR_F_GetGeometryRef(feature)) : QList<OGRGeometryH>();
    TEGISPoint3D point;
    // An index out of range gives the point (0, 0, 0). GetPartSize asks for the same shape, so the
    // parts fetched above remain valid.
    if (Part < 0 || Part >= parts.size() || Index < 0 || Index >= GetPartSize(Part))
        return point;
    OGRGeometryH part = parts[Part];
    if (wkbFlatten(OGR_G_GetGeometryType(part)) == wkbMultiPoint) {
        // The chosen child is itself a point, whose only index is 0.
        part = OGR_G_GetGeometryRef(part, Index);
        Index = 0;
    }
    OGR_G_GetPoint(part, Index, &point.X, &point.Y, &point.Z);
    return point;
}

TEGISExtent TEGISShape::Extent() const
{
    OGRFeatureH feature = FLayer ? FLayer->FImpl->Feature(FUid) : nullptr;
    OGRGeometryH geometry = feature ? OGR_F_GetGeometryRef(feature) : nullptr;
    // The minimum above the maximum marks the extent as empty, so that callers can tell it from a
    // point at the origin.
    if (!geometry || OGR_G_IsEmpty(geometry))
        return TEGISExtent{1, 1, 0, 0};
    OGREnvelope envelope;
    OGR_G_GetEnvelope(geometry, &envelope);
    return TEGISExtent{envelope.MinX, envelope.MinY, envelope.MaxX, envelope.MaxY};
}

// Writes a value in the form the field's type needs. An unknown name, an empty handle or a
// read-only layer is passed over silently.
void TEGISShape::SetField(const QString& Name, const QVariant& Value)
{
    if (!FLayer)
        return;
    const qint32 index = FLayer->FindField(Name);
    OGRFeatureH feature = index < 0 ? nullptr : FLayer->FImpl->Edit(FUid);
    if (!feature)
        return;
    if (!Value.isValid() || Value.isNull()) {
        OGR_F_SetFieldNull(feature, index);
        return;
    }
    switch (FLayer->FFields[index].Type) {
    case gft_Date: {
        bool ok = false;
        // A text that reads as a number is taken as a day count, like a number itself.
        const double days = Value.typeId() == QMetaType::QString ? Value.toString().toDouble(&ok) : Value.toDouble(&ok);
        // Rounded down to whole days: 1.75 gives 31 December 1899 and -0.5 gives 29 December.
        const QDate date = ok && std::isfinite(days) ? kDayZero.addDays(qint64(std::floor(days))) : QDate();
        if (date.isValid())
            OGR_F_SetFieldDateTime(feature, index, date.year(), date.month(), date.day(), 0, 0, 0, 0);
        else if (Value.typeId() == QMetaType::QString)
            OGR_F_SetFieldString(feature, index, Value.toString().toUtf8().constData());
        break;
    }
    case gft_Float:
    case gft_Number:
        // A number given as text goes on to the string case, where OGR converts it to the field's
        // type.
        if (Value.typeId() != QMetaType::QString) {
            if (FLayer->FFields[index].Type == gft_Number)
                OGR_F_SetFieldInteger64(feature, index, Value.toLongLong());
            else
                OGR_F_SetFieldDouble(feature, index, Value.toDouble());
            break;
        }
        [[fallthrough]];
    default:
        OGR_F_SetFieldString(feature, index, Value.toString().toUtf8().constData());
        break;
    }
}

QVariant TEGISShape::GetField(const QString& Name) const
{
    if (!FLayer)
        return QVariant();
    const qint32 index = FLayer->FindField(Name);
    OGRFeatureH feature = index < 0 ? nullptr : FLayer->FImpl->Feature(FUid);
    // Unset and null fields both give an invalid QVariant, which SetField turns back into null
    // when fields are copied.
    if (!feature || !OGR_F_IsFieldSetAndNotNull(feature, index))
        return QVariant();
    switch (FLayer->FFields[index].Type) {
    case gft_Float:
        return OGR_F_GetFieldAsDouble(feature, index);
    case gft_Number:
        return qint64(OGR_F_GetFieldAsInteger64(feature, index));
    case gft_Date: {
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, zone = 0;
        float second = 0;
        OGR_F_GetFieldAsDateTimeEx(feature, index, &year, &month, &day, &hour, &minute, &second, &zone);
        const QDate date(year, month, day);
        // The inverse of SetField: 2 January 1900 gives 3.0. An impossible date gives no value.
        return date.isValid() ? QVariant(double(kDayZero.daysTo(date))) : QVariant();
    }
    case gft_String:
    default:
        return QString::fromUtf8(OGR_F_GetFieldAsString(feature, index));
    }
}

void TEGISShape::CopyFields(const TEGISShape& Source)
{
    if (!FLayer || !Source.FLayer)
        return;
    for (const TEGISField& field : Source.FLayer->FFields)
        if (FLayer->FindField(field.Name) >= 0) {
            // Read completely before the write: with both shapes in one layer, each call swaps the
            // feature held, and nothing may point into the old one.
            const QVariant value = Source.GetField(field.Name);
            SetField(field.Name, value);
        }
}

void TEGISLayerVector::DeselectAll()
{
    FImpl->Selected.clear();
}

qsizetype TEGISLayerVector::SelectedCount() const
{
    return FImpl->Selected.size();
}

bool TEGISShape::IsSelected() const { return FLayer && FLayer->FImpl->Selected.contains(FUid); }

void TEGISShape::SetSelected(bool Value)
{
    if (!FLayer)
        return;
    if (Value)
        FLayer->FImpl->Selected.insert(FUid);
    else
        FLayer->FImpl->Selected.remove(FUid);
}

bool TEGISShape::IsDeleted() const { return FLayer && FLayer->FImpl->Deleted.contains(FUid); }

// Marks the shape without touching the OGR data, so it works on a read-only layer too. The id
// leaves the selection, which keeps SelectedCount from counting it.
void TEGISShape::Delete()
{
    if (FLayer) {
        FLayer->FImpl->Deleted.insert(FUid);
        FLayer->FImpl->Selected.remove(FUid);
    }
}
