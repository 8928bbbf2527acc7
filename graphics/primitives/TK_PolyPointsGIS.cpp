// The conversions of point lists to and from GIS geometries, over OGR (the only unit of the
// library that includes GDAL headers). Clipping needs OGR's GEOS support.
#include "graphics/primitives/TK_PolyPoints.h"

#include "core/util/NumberUtils.h"
#include "graphics/primitives/World.h"   // TGIS_Extent

#include <cpl_error.h>
#include <ogr_geometry.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace TK_PolyPointsGIS_impl {
namespace {

// Converts integer point lists into OGR geometries and back, and clips a list against a rectangle
// by doing both. Outgoing points become lines or closed rings, and the type of the receiving shape
// decides which. Incoming shapes are walked by appendParts, which adds one list to the destination
// for each point, line or ring and returns how many it added. Coordinates coming back are doubles
// and pass through roundCoordinate, which holds them at the 32-bit limits: 3000000000 becomes
// 2147483647 instead of wrapping to a negative number.
qint32 roundCoordinate(double value)
{
    const qint64 rounded = RoundHalfEven(value);
    return qint32(std::clamp<qint64>(rounded, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// OGR reports failures of the geometry engine through its error handler; the callers here
// report them by their results.
class TQuietOGRErrors {
public:
    // Push and pop must stay paired. The destructor restores the previous handler on every way out
    // of the scope, and copying is deleted because a copy would pop a second time.
    TQuietOGRErrors() { CPLPushErrorHandler(CPLQuietErrorHandler); }
    ~TQuietOGRErrors() { CPLPopErrorHandler(); }
    TQuietOGRErrors(const TQuietOGRErrors&) = delete;
    TQuietOGRErrors& operator=(const TQuietOGRErrors&) = delete;
};

// Appends to whatever the curve already holds and does not close it; makeRing does that for rings.
void addPoints(const TKClass_PolyPoints& list, OGRSimpleCurve& curve)
{
    for (const QPoint& p : list.Points())
        curve.addPoint(double(p.x()), double(p.y()));
}

std::unique_ptr<OGRLinearRing> makeRing(const TKClass_PolyPoints& list)
{
    auto ring = std::make_unique<OGRLinearRing>();
    addPoints(list, *ring);
    // OGR rings repeat their first point at the end. The list (0,0), (10,0), (10,10) becomes four
    // points here, and appendPart takes the extra one off again on the way back.
    ring->closeRings();
    return ring;
}

// One part from a curve; a ring loses its closing point.
void appendPart(const OGRSimpleCurve& curve, bool ring, TK_Kolvex& destination)
{
    auto* part = ObjectAs<TKClass_PolyPoints>(destination.AddClassToCollection(ClassOf<TKClass_PolyPoints>()));
    int count = curve.getNumPoints();
    // The closing point is an exact copy of the first, so comparing doubles with == is enough. The
    // test count > 1 keeps a ring of one point from losing it.
    if (ring && count > 1 && curve.getX(0) == curve.getX(count - 1) && curve.getY(0) == curve.getY(count - 1))
        --count;
    for (int i = 0; i < count; ++i)
        part->AddSimplePoint(roundCoordinate(curve.getX(i)), roundCoordinate(curve.getY(i)), false);
}

qint32 appendParts(const OGRGeometry& shape, TK_Kolvex& destination)
{
    // An intersection without overlap comes back as an empty geometry, not as null, and ends here
    // with no parts.
    if (shape.IsEmpty())
        return 0;
    // wkbFlatten removes the Z and M flags, so a line with heights takes the same case as a flat
    // one; the heights are dropped.
    switch (wkbFlatten(shape.getGeometryType())) {
    case wkbPoint: {
        const auto& point = *shape.toPoint();
        auto* part = ObjectAs<TKClass_PolyPoints>(destination.AddClassToCollection(ClassOf<TKClass_PolyPoints>()));
        part->AddSimplePoint(roundCoordinate(point.getX()), roundCoordinate(point.getY()), false);
        return 1;
    }
    case wkbLineString:
        appendPart(*shape.toLineString(), false, destination);
        return 1;
    case wkbLinearRing:
        appendPart(*shape.toLineString(), true, destination);
        return 1;
    case wkbPolygon: {
        const OGRPolygon& polygon = *shape.toPolygon();
        const OGRLinearRing* exterior = polygon.getExteriorRing();
        if (!exterior)
            return 0;
        appendPart(*exterior, true, destination);
        // Holes follow their outer ring as ordinary parts with nothing to mark them. A polygon
        // with two holes adds three parts.
        for (int i = 0; i < polygon.getNumInteriorRings(); ++i)
            appendPart(*polygon.getInteriorRing(i), true, destination);
        return 1 + polygon.getNumInteriorRings();
    }
    case wkbMultiPoint:
    case wkbMultiLineString:
    case wkbMultiPolygon:
    case wkbGeometryCollection: {
        const OGRGeometryCollection& collection = *shape.toGeometryCollection();
        qint32 parts = 0;
        // The recursion also handles collections inside collections. A polygon with one hole
        // beside a line gives 2 + 1 = 3; members of an unsupported type add 0.
        for (int i = 0; i < collection.getNumGeometries(); ++i)
            parts += appendParts(*collection.getGeometryRef(i), destination);
        return parts;
    }
    default:
        return 0;
    }
}

} // namespace
} // namespace TK_PolyPointsGIS_impl

bool TKClass_PolyPoints::GIS_AddToShape(OGRGeometry* Shape) const
{
    using namespace TK_PolyPointsGIS_impl;
    if (!Shape)
        return false;
    switch (wkbFlatten(Shape->getGeometryType())) {
    case wkbPolygon:
        // The polygon takes ownership of the ring, hence release(). The first ring added to a
        // polygon is its outline, and later ones are holes.
        return Shape->toPolygon()->addRingDirectly(makeRing(*this).release()) == OGRERR_NONE;
    case wkbMultiPolygon: {
        // Each call makes its own polygon, so lists added one after another stay separate areas
        // and never become holes of each other.
        auto polygon = std::make_unique<OGRPolygon>();
        polygon->addRingDirectly(makeRing(*this).release());
        return Shape->toMultiPolygon()->addGeometryDirectly(polygon.release()) == OGRERR_NONE;
    }
    case wkbLineString:
        addPoints(*this, *Shape->toLineString());
        return true;
    case wkbMultiLineString: {
        auto line = std::make_unique<OGRLineString>();
        addPoints(*this, *line);
        return Shape->toMultiLineString()->addGeometryDirectly(line.release()) == OGRERR_NONE;
    }
    default:
        return false;
    }
}

qint32 TKClass_PolyPoints::GIS_GetPartsFromShape(const OGRGeometry* Shape, TK_Kolvex* DestinationPolyPoints)
{
    if (!Shape || !DestinationPolyPoints)
        return 0;
    return TK_PolyPointsGIS_impl::appendParts(*Shape, *DestinationPolyPoints);
}

qint32 TKClass_PolyPoints::GIS_Intersection(const TGIS_Extent& ClipRect, bool Closed,
                                            TK_Kolvex* DestinationPolyPoints) const
{
    using namespace TK_PolyPointsGIS_impl;
    // A result of 0 stands for missing GEOS support, a failed operation and no overlap alike.
    if (!DestinationPolyPoints || !OGRGeometryFactory::haveGEOS())
        return 0;
    std::unique_ptr<OGRGeometry> shape;
    // An open list is clipped as a line: (-5,5), (15,5) against 0..10 gives one part (0,5),
    // (10,5). A closed list is clipped as an area, so its new outline can run along the
    // rectangle's edges.
    if (Closed)
        shape = std::make_unique<OGRPolygon>();
    else
        shape = std::make_unique<OGRLineString>();
    if (!GIS_AddToShape(shape.get()))
        return 0;
    OGRPolygon rectangle;
    auto ring = std::make_unique<OGRLinearRing>();
    ring->addPoint(ClipRect.XMin, ClipRect.YMin);
    ring->addPoint(ClipRect.XMax, ClipRect.YMin);
    ring->addPoint(ClipRect.XMax, ClipRect.YMax);
    ring->addPoint(ClipRect.XMin, ClipRect.YMax);
    ring->closeRings();
    rectangle.addRingDirectly(ring.release());
    // Must be in place before Intersection, where a self-crossing outline can make GEOS fail; the
    // null result then reports it.
    const TQuietOGRErrors quiet;
    const std::unique_ptr<OGRGeometry> clipped(shape->Intersection(&rectangle));
    if (!clipped)
        return 0;
    return GIS_GetPartsFromShape(clipped.get(), DestinationPolyPoints);
}
