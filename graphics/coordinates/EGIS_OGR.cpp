/*
 * Maps OGR geometries and spatial references onto the GIS layer's shape types, part lists and EPSG
 * codes. Both geometry readers switch on the flattened type, so a point with a height counts as a
 * plain point. EGISGeometryTypeOf goes the opposite way, and EPSG lookups that the reference
 * cannot answer itself end in TEGISCoordinateSystem.
 */
#include "graphics/coordinates/EGIS_OGR.h"

#include "graphics/coordinates/TEGISCoordinateSystem.h"

#include <cstdlib>
#include <mutex>

void EGISRegisterDrivers()
{
    static std::once_flag once;
    std::call_once(once, [] { GDALAllRegister(); });
}

TEGISShapeType EGISShapeTypeOf(OGRGeometryH Geometry)
{
    if (!Geometry)
        return gst_Unknown;
    switch (wkbFlatten(OGR_G_GetGeometryType(Geometry))) {
    case wkbPoint:
        return gst_Point;
    case wkbMultiPoint:
        return gst_MultiPoint;
    case wkbLineString:
    case wkbMultiLineString:
        return gst_Arc;
    case wkbPolygon:
    case wkbMultiPolygon:
        return gst_Polygon;
    default:
        return gst_Unknown;
    }
}

OGRwkbGeometryType EGISGeometryTypeOf(TEGISShapeType Type, bool MultiPolygon)
{
    switch (Type) {
    case gst_Point:
        return wkbPoint;
    case gst_MultiPoint:
        return wkbMultiPoint;
    case gst_Arc:
        return wkbMultiLineString;
    case gst_Polygon:
        return MultiPolygon ? wkbMultiPolygon : wkbPolygon;
    default:
        return wkbUnknown;
    }
}

// The handles returned are borrowed from Geometry: they must not be destroyed and are valid only
// as long as it is. A multipolygon of a polygon with one hole and a plain polygon gives three
// parts: shell, hole, shell.
QList<OGRGeometryH> EGISGeometryParts(OGRGeometryH Geometry)
{
    QList<OGRGeometryH> parts;
    if (!Geometry)
        return parts;
    switch (wkbFlatten(OGR_G_GetGeometryType(Geometry))) {
    case wkbPoint:
    case wkbLineString:
    case wkbMultiPoint:
        parts.append(Geometry);
        break;
    case wkbMultiLineString:
    case wkbPolygon:
        for (int i = 0; i < OGR_G_GetGeometryCount(Geometry); ++i)
            parts.append(OGR_G_GetGeometryRef(Geometry, i));
        break;
    case wkbMultiPolygon:
        for (int p = 0; p < OGR_G_GetGeometryCount(Geometry); ++p) {
            OGRGeometryH polygon = OGR_G_GetGeometryRef(Geometry, p);
            for (int i = 0; i < OGR_G_GetGeometryCount(polygon); ++i)
                parts.append(OGR_G_GetGeometryRef(polygon, i));
        }
        break;
    default:
        break;
    }
    return parts;
}


qint32 EGISEPSGOf(OGRSpatialReferenceH Reference)
{
    if (!Reference)
        return 0;
    const char* authority = OSRGetAuthorityName(Reference, nullptr);
    const char* code = OSRGetAuthorityCode(Reference, nullptr);
    // An identifier from another authority is not taken as an EPSG code; such a reference goes on
    // to the WKT comparison.
    if (authority && code && qstricmp(authority, "EPSG") == 0)
        return qint32(std::strtol(code, nullptr, 10));
    char* wkt = nullptr;
    if (OSRExportToWkt(Reference, &wkt) != OGRERR_NONE || !wkt) {
        CPLFree(wkt);
        return 0;
    }
    // The copy must be taken before CPLFree releases the buffer that GDAL allocated.
    const QByteArray text(wkt);
    CPLFree(wkt);
    return TEGISCoordinateSystem::ByWKT(text).EPSG();
}
