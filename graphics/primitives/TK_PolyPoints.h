#pragma once

// STORED FORMAT: point lists are stored in every polyline, area and outline of the graphics and
// their files. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_Stream.h"   // TKRect
#include "graphics/primitives/KolvexDestType.h"
#include "graphics/primitives/TK_PolyCurve.h"

#include <QtCore/QPoint>
#include <QtGui/QRegion>

#include <memory>
#include <optional>
#include <vector>

class OGRGeometry;
class TKolvexDC;
class TStringList;
class TWO_System;
struct TGIS_Extent;

// One point of a point list (class id 113): world coordinates, data coordinates and the corner
// flag that breaks a smooth curve.
class TKClass_PolyPoint : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PolyPoint, TK_Kolvex)
public:
    static constexpr quint8 PropX = 1;
    static constexpr quint8 PropY = 2;
    static constexpr quint8 PropRX = 3;
    static constexpr quint8 PropRY = 4;
    static constexpr quint8 PropUnstetig = 5;

    // World units (y grows down the page).
    qint32 X() const { return GetPVInt32(PropX); }
    void SetX(qint32 value) { SetPVInt32(PropX, value); }
    qint32 Y() const { return GetPVInt32(PropY); }
    void SetY(qint32 value) { SetPVInt32(PropY, value); }
    // The coordinate system of the data (values on a chart's axes).
    double RX() const { return GetPVReal(PropRX); }
    void SetRX(double value) { SetPVReal(PropRX, value); }
    double RY() const { return GetPVReal(PropRY); }
    void SetRY(double value) { SetPVReal(PropRY, value); }
    // A corner point: a smooth curve ends and starts anew here.
    bool Unstetig() const { return GetPVBoolean(PropUnstetig); }
    void SetUnstetig(bool value) { SetPVBoolean(PropUnstetig, value); }
    QPoint Point() const { return QPoint(X(), Y()); }

    // Message 3460 "Point", then " (RX  RY)" with 6 decimals in the locale's notation.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 152; }
    quint16 ClassChangeMsg() const override { return 201; }
    // TKFrame_PolyPointAbs when the nearest user polyline above has AbsoluteCoords set.
    TK_KolvexClass GetFrameClass(TK_Kolvex* referenceObject) const override;

protected:
    TKClass_PolyPoint() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The frame key of a point edited in data coordinates: no model of its own.
class TKFrame_PolyPointAbs : public TK_Kolvex {
    TK_DECLARE_CLASS(TKFrame_PolyPointAbs, TK_Kolvex)
protected:
    TKFrame_PolyPointAbs() = default;
};

// One entry of the spline matrix: second derivatives and right-hand sides in x and y.
struct TSpline_MatrixPoint {
    double px = 0;
    double py = 0;
    double wx = 0;
    double wy = 0;
};

// A list of points in drawing order (class id 114): the polylines and areas of the graphics,
// drawn plain or expanded into a cubic spline or a smoothed Bezier curve with corner points,
// with extents, regions, the curve read as a function, the ungenerate text export and the
// conversions to and from GIS geometries.
//
// The spline deliberately divides by 4 in both passes of its matrix instead of solving the
// tridiagonal system exactly: stored drawings and the grain-size readings depend on the curve it
// gives.
class TKClass_PolyPoints : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PolyPoints, TK_Kolvex)
public:
    // ---- Maintenance ----
    // Appends a point (sort id Count + 1) and returns it.
    TKClass_PolyPoint* AddPoint(qint32 X, qint32 Y, double RX, double RY, bool Unstetig);
    // RX = RY = 0.
    TKClass_PolyPoint* AddSimplePoint(qint32 X, qint32 Y, bool Unstetig);
    TKClass_PolyPoint* AddSimplePoint(const QPoint& P, bool Unstetig);
    // Inserted at index 0.
    TKClass_PolyPoint* AddSimplePointFirst(qint32 X, qint32 Y, bool Unstetig);
    // Inserted at Idx (0 to Count; other indices raise the list-index error).
    TKClass_PolyPoint* AddPointAt(qsizetype Idx, qint32 X, qint32 Y, double RX, double RY, bool Unstetig);
    // Appends unless X and Y equal those of the last point; the new point or none.
    TKClass_PolyPoint* AddPointCheckPrevDuplicate(qint32 X, qint32 Y, double RX, double RY, bool Unstetig);
    TKClass_PolyPoint* AddSimplePointCheckPrevDuplicate(qint32 X, qint32 Y);
    // The point at Idx; none outside the list.
    TKClass_PolyPoint* PointAt(qsizetype Idx) const;
    // The first point with exactly these X and Y, or none.
    TKClass_PolyPoint* HasPoint(qint32 AX, qint32 AY) const;
    // Every point: X := old Y, Y := 2 × YBasePoint - old X; RX and RY unchanged.
    void SwitchXY(qint32 YBasePoint);
    // The same on a plain list of points, in place.
    static void SwitchXY(std::vector<QPoint>& Points, qint32 YBasePoint);

    // ---- Drawing and geometry ----
    // With at least 2 points: a polygon (Closed) or a polyline through the device points, with
    // the pen and brush selected on the device context.
    void Draw(TKolvexDC& DrawDC, const TWO_System& World, bool Closed) const;
    // Draw, CalculateExtention and GetDrawRegion of a plain list of points.
    static void DrawPoints(TKolvexDC& DrawDC, const TWO_System& World, const std::vector<QPoint>& Points, bool Closed);
    static TKRect PointsExtention(const std::vector<QPoint>& Points);
    static std::optional<QRegion> PointsDrawRegion(TKL_DestType OutDest, const TWO_System& World,
                                                   const std::vector<QPoint>& Points, qint32& ShadeFactor);
    // As Draw with the curve expanded: the plain list for tkpdt_linear and when the expansion
    // fails; nothing for any other curve value.
    void DrawExt(TKolvexDC& DrawDC, const TWO_System& World, TKolvexPolyCurveType CurveType, bool Closed,
                 qint32 Quality) const;
    // Smallest X and Y to largest X and Y; an empty list gives the empty rectangle.
    void CalculateExtention(TKRect& ExtR) const;
    // The same for the expanded curve; another curve value leaves ExtR as it is.
    void CalculateExtentionExt(bool Closed, TKolvexPolyCurveType CurveType, qint32 Quality, TKRect& ExtR) const;
    // The region of the polygon (odd-even filling). ShadeFactor becomes 1; for printer and HTML
    // output the region is made of the world coordinates divided by a ShadeFactor that keeps
    // every coordinate below 32000 (the caller multiplies by it), for screen and DXF of the
    // device points. No points, or all points coinciding on printer output, give no region;
    // exactly 2 points an empty one.
    std::optional<QRegion> GetDrawRegion(TKL_DestType OutDest, const TWO_System& World, qint32& ShadeFactor) const;
    // The same for the expanded curve, always closed; no region for another curve value.
    std::optional<QRegion> GetDrawRegionExt(TKL_DestType OutDest, const TWO_System& World,
                                            TKolvexPolyCurveType CurveType, qint32 Quality,
                                            qint32& ShadeFactor) const;
    // The region (odd-even) of (Round(RX × 1000), Round(RY × 1000)) for hit tests in data
    // coordinates; none with at most 2 points. The list owns it until FreePolyRegion1000.
    void CreatePolyRegion1000();
    void FreePolyRegion1000();
    const QRegion* PolyRegion1000() const { return FPolyRegion1000.get(); }
    // The index at which a new point near (X, Y) is inserted: after the segment whose
    // perpendicular foot lies nearest, else beside the nearest point.
    qint32 FindBestAddPolyPoint(qint32 X, qint32 Y) const;
    qint32 FindBestVerticalIntersection(qint32 X, qint32 Y) const;
    qint32 FindBadAddPolyPoint(qint32 X, qint32 Y) const;

    // ---- Ungenerate text ----
    // One feature: the line Ident, a line "x y" per point with 5 decimals and "." (RX and RY
    // when UseWorldCoords, else X and Y), the first point again when Closed, then "END".
    void AddToUngenerate(TStringList& List, qint32 Ident, bool UseWorldCoords, bool Closed) const;
    // The feature with Ident 1 and a closing "END", in the system code page with CR LF,
    // written through a temporary file (EKolvexError 1709 when writing fails).
    void SaveToUngenerate(const QString& FileName, bool UseWorldCoords, bool Closed) const;

    // ---- GIS geometries (TK_PolyPointsGIS.cpp, over OGR) ----
    // Adds the points (X, Y) as a new part: a ring of a polygon (the first ring is the shell),
    // the shell of a new polygon of a multi-polygon, a new line string of a multi-line string,
    // or the points of a line string. False when the geometry takes no parts of that kind.
    bool GIS_AddToShape(OGRGeometry* Shape) const;
    // Appends a new TKClass_PolyPoints to the destination collection for every part of the
    // geometry (each ring of a polygon, each line string, a point), coordinates rounded to
    // integers; rings without their closing point. The number of parts; 0 for no geometry.
    static qint32 GIS_GetPartsFromShape(const OGRGeometry* Shape, TK_Kolvex* DestinationPolyPoints);
    // Clips the list, as a polygon when Closed, else as a line string, against the rectangle and
    // appends the parts of the result to the destination; the number of parts (0 when nothing
    // remains or the geometry cannot be clipped).
    qint32 GIS_Intersection(const TGIS_Extent& ClipRect, bool Closed, TK_Kolvex* DestinationPolyPoints) const;

    // ---- Curves ----
    // Expands the list into ResultPoints (which is appended to): false for 2 points or fewer and
    // when the expansion fails (for example a spline of quality 0); the caller then draws the
    // points as they are.
    bool Spline_NeedPoly(bool Closed, qint32 SplineQuality, TKClass_PolyPoints& ResultPoints,
                         TKolvexPolyCurveType SplineType) const;
    // Expands the parts between corner points; false when a part fails.
    bool Spline_CalculateParts(bool CloseRound, qint32 SplineQuality, TKClass_PolyPoints& ResultPoints,
                               TKolvexPolyCurveType SplineType) const;
    // Expands the whole list as one part (corner flags are not read); false when it fails.
    bool Spline_Calculate(bool CloseRound, qint32 SplineQuality, TKClass_PolyPoints& ResultPoints,
                          TKolvexPolyCurveType SplineType);
    // Builds SplineMatrix from the points; false with fewer than 3 points (no matrix).
    bool Spline_PrepareMatrix();
    void Spline_ReleaseMatrix();
    bool HasSplineMatrix() const { return FSplineMatrix.has_value(); }
    const std::vector<TSpline_MatrixPoint>* SplineMatrix() const { return FSplineMatrix ? &*FSplineMatrix : nullptr; }
    // The spline coordinate at the parameter V (point k at k + 1); false, Ergebnis 0, without a
    // matrix or beyond the last point.
    bool Spline_Point_X(double V, double& Ergebnis) const;
    bool Spline_Point_Y(double V, double& Ergebnis) const;
    // The straight-line coordinate at Tn: segment k (point k - 1 to k) covers [k, k + 1); false,
    // Ergebnis 0, for Trunc(Tn) below 1 or beyond n - 1.
    bool LinePointX(double Tn, double& Ergebnis) const;
    bool LinePointY(double Tn, double& Ergebnis) const;
    // The coordinate on the smoothed Bezier curve of quality SplineQuality at Tn, read between
    // the expanded points of the segment; false, Ergebnis 0, when the segment's expanded points
    // do not exist or the coordinate is not reached. Smooth is not used.
    bool BezierPointX(double Tn, double& Ergebnis, bool Smooth, qint32 SplineQuality) const;
    bool BezierPointY(double Tn, double& Ergebnis, bool Smooth, qint32 SplineQuality) const;
    // The smoothed Bezier curve through the integer points of the source (quality q, smoothness
    // s in percent), appended to the destination.
    static void BezierSmoothPoints(const TKClass_PolyPoints& Source, TKClass_PolyPoints& Destination,
                                   qint32 Quality, qint32 Smoothness);
    static std::vector<QPoint> BezierSmoothPoints(const std::vector<QPoint>& Source, qint32 Quality,
                                                  qint32 Smoothness);

    // The curve through Values read as a function: Values holds the coordinates times
    // 10^AQuality as integers; InterpolType 0 straight, 1 spline, 2 Bezier. Consecutive points
    // of equal x (GetValueX: equal y) are moved apart by 1 in Values itself. 0 outside the
    // curve, for a failing scale and for a failed evaluation.
    static double GetValueY(double AX, TKClass_PolyPoints& Values, qint32 InterpolType, qint32 AQuality,
                            qint32 SplineQuality);
    static double GetValueX(double AY, TKClass_PolyPoints& Values, qint32 InterpolType, qint32 AQuality,
                            qint32 SplineQuality);

    // The integer points in order.
    std::vector<QPoint> Points() const;

    // Message 3459 "Polygon points".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 151; }
    quint16 ClassChangeMsg() const override { return 201; }
    // Every button, points as items, change code 201, hint 3256; an empty list is allowed.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_PolyPoints() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

private:
    // The list to draw for the curve: the plain list, the expanded one in Expanded, or none for
    // another curve value.
    const TKClass_PolyPoints* CurveList(bool Closed, TKolvexPolyCurveType CurveType, qint32 Quality,
                                        TKOwned<TKClass_PolyPoints>& Expanded) const;
    bool SplinePoint(double V, bool AxisY, double& Ergebnis) const;
    bool LinePoint(double Tn, bool AxisY, double& Ergebnis) const;
    bool BezierPoint(double Tn, bool AxisY, double& Ergebnis, qint32 SplineQuality) const;
    static double GetValue(double A, TKClass_PolyPoints& Values, bool AxisY, qint32 InterpolType, qint32 AQuality,
                           qint32 SplineQuality);

    std::unique_ptr<QRegion> FPolyRegion1000;
    std::optional<std::vector<TSpline_MatrixPoint>> FSplineMatrix;
};
