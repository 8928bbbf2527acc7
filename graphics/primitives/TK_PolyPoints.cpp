// STORED FORMAT: point lists. A change needs a round-trip test.
#include "graphics/primitives/TK_PolyPoints.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/GeometryUtils.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextFiles.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

#include <QtGui/QPolygon>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace TK_PolyPoints_impl {
namespace {

// Holds an ordered list of points and turns it into drawings, extents, regions, export text and
// function values. The Ext methods go through CurveList, which picks the list itself or an
// expanded copy; expansion runs Spline_NeedPoly, Spline_CalculateParts and Spline_Calculate in
// that order and splits the list at points flagged Unstetig. Spline evaluation needs
// Spline_PrepareMatrix first and an unchanged list until Spline_ReleaseMatrix. GetValue reads the
// list as a function, with one axis as the argument, and may shift points in the list it is given.
constexpr quint16 kMsgPoint = 3460;
constexpr quint16 kMsgPolygonPoints = 3459;
constexpr quint16 kMsgHint = 3256;
constexpr qint32 kPointHelpTopic = 4052;
// The user polyline's switch for points edited in data coordinates.
constexpr quint8 kUserPolyLineAbsoluteCoords = 7;
// Printer and HTML regions keep every coordinate below this after dividing by the shade factor.
constexpr qint64 kRegionCoordinateLimit = 32000;
// The smoothness of every Bezier curve drawn from a point list, in percent.
constexpr qint32 kBezierSmoothness = 50;

// Rounds in 64 bits and clamps afterwards, so a curve point beyond the 32-bit range sticks to the
// limit instead of wrapping to the other side.
qint32 roundToInt32(double value)
{
    const qint64 rounded = RoundHalfEven(value);
    return qint32(std::clamp<qint64>(rounded, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// Callers do their arithmetic in 64 bits and clamp the result here; 2 * YBasePoint alone leaves
// the 32-bit range from 1073741824 on.
qint32 clampToInt32(qint64 value)
{
    return qint32(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// X := Y, Y := 2 x YBasePoint - X.
QPoint switchedXY(const QPoint& p, qint32 YBasePoint)
{
    // A quarter turn about (YBasePoint, YBasePoint). With YBasePoint 100, (30, 40) becomes (40,
    // 170). A second call does not undo the first but turns on to (170, 160); four calls lead back
    // to the start.
    return QPoint(p.y(), clampToInt32(2 * qint64(YBasePoint) - p.x()));
}

// The Bezier curves run a quality below 1 as one step per segment.
qint32 bezierSteps(qint32 quality)
{
    return quality < 1 ? 1 : quality;
}

double coordinate(const QPoint& p, bool axisY)
{
    return axisY ? double(p.y()) : double(p.x());
}

// The point at the mirrored index: beyond the end it is reflected at the last point, before
// the start at the first; (0, 0) when the mirrored index still lies outside.
QPointF mirroredPoint(const std::vector<QPoint>& points, qsizetype j)
{
    const qsizetype n = qsizetype(points.size());
    if (j >= 0 && j < n)
        return QPointF(points[size_t(j)]);
    // With four points, index 4 mirrors to 2 and gives 2 * P3 - P2, and index -1 mirrors to 1 and
    // gives 2 * P0 - P1. Two points are too few for index 3 or -2, whose mirrored index lies
    // outside as well.
    const qsizetype mirror = j >= n ? 2 * n - j - 2 : -j;
    if (mirror < 0 || mirror >= n)
        return QPointF(0, 0);
    const QPointF base = j >= n ? QPointF(points[size_t(n - 1)]) : QPointF(points[0]);
    return 2 * base - QPointF(points[size_t(mirror)]);
}

// A zero vector comes back as it is, so coinciding neighbours add nothing to a tangent instead of
// causing a division by zero.
QPointF unitOrSelf(const QPointF& d)
{
    const double length = std::hypot(d.x(), d.y());
    return length != 0 ? d / length : d;
}

// Frees the spline matrix of the list when the evaluation ends, also on a failure.
class TSplineMatrixGuard {
public:
    // The guard releases but does not prepare: create it after Spline_PrepareMatrix has succeeded,
    // in the scope that evaluates the spline.
    explicit TSplineMatrixGuard(TKClass_PolyPoints& list)
        : FList(list)
    {
    }
    ~TSplineMatrixGuard() { FList.Spline_ReleaseMatrix(); }
    // A copy would release the matrix at its own end while the first guard's scope may still be
    // evaluating with it.
    TSplineMatrixGuard(const TSplineMatrixGuard&) = delete;
    TSplineMatrixGuard& operator=(const TSplineMatrixGuard&) = delete;

private:
    // Held by reference, so the list must outlive the guard.
    TKClass_PolyPoints& FList;
};

} // namespace
} // namespace TK_PolyPoints_impl

// ---- TKClass_PolyPoint ----

void TKClass_PolyPoint::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyInt32>(), PropX);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropY);
    InitProperty(ClassOf<TK_PropertyReal>(), PropRX);
    InitProperty(ClassOf<TK_PropertyReal>(), PropRY);
    // Marks a break: curve expansion ends one part at such a point and starts the next one there,
    // which leaves a corner.
    InitProperty(ClassOf<TK_PropertyByte>(), PropUnstetig);
}

void TKClass_PolyPoint::InitHelpClassID()
{
    FHelpClassID = TK_PolyPoints_impl::kPointHelpTopic;
}

QString TKClass_PolyPoint::UserClassName() const
{
    // Shows the real coordinates, not X and Y, so a point made by AddSimplePoint reads as zeros
    // wherever it is drawn.
    return MessageText(TK_PolyPoints_impl::kMsgPoint) + QStringLiteral(" (") + FloatToStrFixedLocal(RX(), 6) +
           QStringLiteral("  ") + FloatToStrFixedLocal(RY(), 6) + u')';
}

TK_KolvexClass TKClass_PolyPoint::GetFrameClass(TK_Kolvex* referenceObject) const
{
    // The switch is read from the enclosing user polyline by class id and bare ident, so
    // kUserPolyLineAbsoluteCoords must stay equal to the ident that class uses. A point with no
    // such parent gets the base class's frame.
    const TK_Kolvex* polyLine = GetParentClass(UserPolyLineClassID);
    if (polyLine && polyLine->GetPVBoolean(TK_PolyPoints_impl::kUserPolyLineAbsoluteCoords))
        return TK_KolvexClass::Of<TKFrame_PolyPointAbs>();
    return TK_Kolvex::GetFrameClass(referenceObject);
}

// ---- TKClass_PolyPoints: schema ----

void TKClass_PolyPoints::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_PolyPoint>());
}

void TKClass_PolyPoints::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FPolyRegion1000.reset();
    FSplineMatrix.reset();
}

void TKClass_PolyPoints::FreeRuntimeFields()
{
    // Own fields go before the base class's, the reverse of the order in InitRuntimeFields.
    FPolyRegion1000.reset();
    FSplineMatrix.reset();
    TK_Kolvex::FreeRuntimeFields();
}

QString TKClass_PolyPoints::UserClassName() const
{
    return MessageText(TK_PolyPoints_impl::kMsgPolygonPoints);
}

void TKClass_PolyPoints::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = tcfb_allbuttons;
    options.CollectionClass = TK_KolvexClass::Of<TKClass_PolyPoint>();
    options.PropsMsg = 201;
    options.HintRes = TK_PolyPoints_impl::kMsgHint;
    options.MinItemCount = 0;
}

// ---- Maintenance ----

TKClass_PolyPoint* TKClass_PolyPoints::AddPoint(qint32 X, qint32 Y, double RX, double RY, bool Unstetig)
{
    // X and Y serve drawing and curves, RX and RY the world-coordinate export and the region of
    // thousandths. Neither pair is derived from the other here, so the caller must supply both if
    // both are to be used.
    auto* point = ObjectAs<TKClass_PolyPoint>(AddClassToCollection(ClassOf<TKClass_PolyPoint>()));
    point->SetX(X);
    point->SetY(Y);
    point->SetRX(RX);
    point->SetRY(RY);
    point->SetUnstetig(Unstetig);
    return point;
}

TKClass_PolyPoint* TKClass_PolyPoints::AddSimplePoint(qint32 X, qint32 Y, bool Unstetig)
{
    // RX and RY become 0; CreatePolyRegion1000 and a world-coordinate export therefore see such a
    // point at the origin.
    return AddPoint(X, Y, 0, 0, Unstetig);
}

TKClass_PolyPoint* TKClass_PolyPoints::AddSimplePoint(const QPoint& P, bool Unstetig)
{
    return AddPoint(P.x(), P.y(), 0, 0, Unstetig);
}

TKClass_PolyPoint* TKClass_PolyPoints::AddSimplePointFirst(qint32 X, qint32 Y, bool Unstetig)
{
    return AddPointAt(0, X, Y, 0, 0, Unstetig);
}

TKClass_PolyPoint* TKClass_PolyPoints::AddPointAt(qsizetype Idx, qint32 X, qint32 Y, double RX, double RY,
                                                  bool Unstetig)
{
    auto* point = ObjectAs<TKClass_PolyPoint>(InsertClassToCollection(Idx, ClassOf<TKClass_PolyPoint>()));
    point->SetX(X);
    point->SetY(Y);
    point->SetRX(RX);
    point->SetRY(RY);
    point->SetUnstetig(Unstetig);
    return point;
}

TKClass_PolyPoint* TKClass_PolyPoints::AddPointCheckPrevDuplicate(qint32 X, qint32 Y, double RX, double RY,
                                                                  bool Unstetig)
{
    // Compares X and Y with the last point alone: a point that differs just in RX or RY is
    // dropped, while a repeat of an earlier point is kept. Callers must expect null for a dropped
    // point.
    if (const TKClass_PolyPoint* last = PointAt(Count() - 1); last && last->X() == X && last->Y() == Y)
        return nullptr;
    return AddPoint(X, Y, RX, RY, Unstetig);
}

TKClass_PolyPoint* TKClass_PolyPoints::AddSimplePointCheckPrevDuplicate(qint32 X, qint32 Y)
{
    return AddPointCheckPrevDuplicate(X, Y, 0, 0, false);
}

TKClass_PolyPoint* TKClass_PolyPoints::PointAt(qsizetype Idx) const
{
    return ObjectAs<TKClass_PolyPoint>(CollectionItemClass(Idx));
}

TKClass_PolyPoint* TKClass_PolyPoints::HasPoint(qint32 AX, qint32 AY) const
{
    // Searches from the front by X and Y, so the lowest position wins among points that share a
    // place.
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_PolyPoint* point = PointAt(i);
        if (point && point->X() == AX && point->Y() == AY)
            return point;
    }
    return nullptr;
}

void TKClass_PolyPoints::SwitchXY(qint32 YBasePoint)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_PolyPoint* point = PointAt(i);
        if (!point)
            continue;
        // Turns X and Y and leaves RX and RY as they were, so the two pairs no longer describe the
        // same orientation afterwards.
        const QPoint switched = TK_PolyPoints_impl::switchedXY(point->Point(), YBasePoint);
        point->SetX(switched.x());
        point->SetY(switched.y());
    }
}

void TKClass_PolyPoints::SwitchXY(std::vector<QPoint>& Points, qint32 YBasePoint)
{
    for (QPoint& p : Points)
        p = TK_PolyPoints_impl::switchedXY(p, YBasePoint);
}

std::vector<QPoint> TKClass_PolyPoints::Points() const
{
    // A snapshot by value, detached from later edits. Positions without a point are skipped, so an
    // index into the result matches a list position only when nothing was left out.
    std::vector<QPoint> points;
    points.reserve(size_t(Count()));
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TKClass_PolyPoint* point = PointAt(i))
            points.push_back(point->Point());
    }
    return points;
}

// ---- Drawing and geometry ----

void TKClass_PolyPoints::Draw(TKolvexDC& DrawDC, const TWO_System& World, bool Closed) const
{
    DrawPoints(DrawDC, World, Points(), Closed);
}

void TKClass_PolyPoints::DrawPoints(TKolvexDC& DrawDC, const TWO_System& World, const std::vector<QPoint>& points,
                                    bool Closed)
{
    // A single point has no segment to draw, so lists below two points leave the device untouched.
    if (points.size() < 2)
        return;
    QPolygon device;
    device.reserve(qsizetype(points.size()));
    for (const QPoint& p : points)
        device.append(QPoint(World.ConWX(p.x()), World.ConWY(p.y())));
    if (Closed)
        DrawDC.Polygon(device.constData(), int(device.size()));
    else
        DrawDC.Polyline(device.constData(), int(device.size()));
}

// Chooses the list to work on. The result points either to this list or to the one Expanded now
// owns, so Expanded must live as long as the result is used. Null comes from a curve type outside
// the enumeration, and the callers then do nothing or return no region.
const TKClass_PolyPoints* TKClass_PolyPoints::CurveList(bool Closed, TKolvexPolyCurveType CurveType, qint32 Quality,
                                                        TKOwned<TKClass_PolyPoints>& Expanded) const
{
    switch (CurveType) {
    case tkpdt_linear:
        return this;
    case tkpdt_spline:
    case tkpdt_bezier:
        Expanded = CreateRoot<TKClass_PolyPoints>();
        if (Spline_NeedPoly(Closed, Quality, *Expanded, CurveType))
            return Expanded.get();
        // Expansion declines for two points or fewer and for a spline part with quality 0 or
        // below. The plain points are used then, and whatever Expanded already holds is ignored.
        return this;
    }
    return nullptr;
}

void TKClass_PolyPoints::DrawExt(TKolvexDC& DrawDC, const TWO_System& World, TKolvexPolyCurveType CurveType,
                                 bool Closed, qint32 Quality) const
{
    TKOwned<TKClass_PolyPoints> expanded;
    if (const TKClass_PolyPoints* list = CurveList(Closed, CurveType, Quality, expanded))
        list->Draw(DrawDC, World, Closed);
}

void TKClass_PolyPoints::CalculateExtention(TKRect& ExtR) const
{
    ExtR = PointsExtention(Points());
}

TKRect TKClass_PolyPoints::PointsExtention(const std::vector<QPoint>& points)
{
    if (points.empty())
        return TKRect{};
    // Starts at the first point and not at zero; otherwise a list lying far from the origin would
    // be stretched to include it. Right and Bottom are the largest coordinates themselves, so a
    // single point gives a rectangle of width and height 0.
    TKRect r{points[0].x(), points[0].y(), points[0].x(), points[0].y()};
    for (const QPoint& p : points) {
        r.Left = std::min(r.Left, p.x());
        r.Top = std::min(r.Top, p.y());
        r.Right = std::max(r.Right, p.x());
        r.Bottom = std::max(r.Bottom, p.y());
    }
    return r;
}

void TKClass_PolyPoints::CalculateExtentionExt(bool Closed, TKolvexPolyCurveType CurveType, qint32 Quality,
                                               TKRect& ExtR) const
{
    TKOwned<TKClass_PolyPoints> expanded;
    // ExtR keeps the caller's value when the curve type is outside the enumeration, so it needs a
    // sensible value beforehand.
    if (const TKClass_PolyPoints* list = CurveList(Closed, CurveType, Quality, expanded))
        list->CalculateExtention(ExtR);
}

std::optional<QRegion> TKClass_PolyPoints::GetDrawRegion(TKL_DestType OutDest, const TWO_System& World,
                                                         qint32& ShadeFactor) const
{
    return PointsDrawRegion(OutDest, World, Points(), ShadeFactor);
}

// Keeps two results without area apart: no value for an empty list or, with printer and HTML, for
// points that all coincide; an empty region for exactly two points. For printer and HTML the
// region is in world coordinates divided by ShadeFactor, otherwise in device coordinates with
// ShadeFactor 1.
std::optional<QRegion> TKClass_PolyPoints::PointsDrawRegion(TKL_DestType OutDest, const TWO_System& World,
                                                            const std::vector<QPoint>& points, qint32& ShadeFactor)
{
    using namespace TK_PolyPoints_impl;
    ShadeFactor = 1;
    if (points.empty())
        return std::nullopt;
    if (points.size() == 2)
        return QRegion();
    QPolygon polygon;
    polygon.reserve(qsizetype(points.size()));
    if (OutDest == KLDT_Printer || OutDest == KLDT_HTML) {
        // World coordinates scaled down until every one stays below the limit. Creating a
        // QRegion does not fail, so no retry with a larger factor is needed.
        bool allCoincide = true;
        for (const QPoint& p : points) {
            // The factor grows with the largest coordinate seen. 100000 gives 100000 / 32000 + 1 =
            // 4 and is scaled to 25000; 31999 keeps factor 1, while 32000 already needs 2. The
            // widening to 64 bits lets llabs take the smallest 32-bit value too.
            for (const qint64 c : {qint64(p.x()), qint64(p.y())})
                ShadeFactor = std::max<qint32>(ShadeFactor, qint32(std::llabs(c) / kRegionCoordinateLimit + 1));
            allCoincide = allCoincide && p == points[0];
        }
        if (allCoincide)
            return std::nullopt;
        // One factor for both axes keeps the shape; the integer division cuts toward zero.
        for (const QPoint& p : points)
            polygon.append(QPoint(p.x() / ShadeFactor, p.y() / ShadeFactor));
    } else {
        for (const QPoint& p : points)
            polygon.append(QPoint(World.ConWX(p.x()), World.ConWY(p.y())));
    }
    return QRegion(polygon, Qt::OddEvenFill);
}

std::optional<QRegion> TKClass_PolyPoints::GetDrawRegionExt(TKL_DestType OutDest, const TWO_System& World,
                                                            TKolvexPolyCurveType CurveType, qint32 Quality,
                                                            qint32& ShadeFactor) const
{
    // Set before the curve is chosen, so the caller gets a usable factor even when no region comes
    // back.
    ShadeFactor = 1;
    TKOwned<TKClass_PolyPoints> expanded;
    // A region needs an inside, so the curve is expanded as closed here, whatever the outline is
    // drawn as.
    if (const TKClass_PolyPoints* list = CurveList(true, CurveType, Quality, expanded))
        return list->GetDrawRegion(OutDest, World, ShadeFactor);
    return std::nullopt;
}

void TKClass_PolyPoints::CreatePolyRegion1000()
{
    // Freeing first means a list that has shrunk to two points or fewer ends up with no region
    // instead of the old one.
    FreePolyRegion1000();
    if (Count() <= 2)
        return;
    QPolygon polygon;
    polygon.reserve(Count());
    for (qsizetype i = 0; i < Count(); ++i) {
        // Takes the real coordinates in thousandths: 12.3456 becomes 12346. Values beyond about
        // 2147483 are clamped to the 32-bit limit. The region is a snapshot, so it has to be
        // created again after RX or RY change.
        if (const TKClass_PolyPoint* point = PointAt(i))
            polygon.append(QPoint(TK_PolyPoints_impl::roundToInt32(point->RX() * 1000),
                                  TK_PolyPoints_impl::roundToInt32(point->RY() * 1000)));
    }
    FPolyRegion1000 = std::make_unique<QRegion>(polygon, Qt::OddEvenFill);
}

void TKClass_PolyPoints::FreePolyRegion1000()
{
    FPolyRegion1000.reset();
}

// Returns the position at which a new point belongs, not the number of the segment. For (0, 0),
// (10, 0), (10, 10) and the place (5, 2) the first segment is 2 away and the second 5, so the
// result is 1. The segment from the last point back to the first is not considered, and -1 means
// that no segment has a usable foot.
qint32 TKClass_PolyPoints::FindBestVerticalIntersection(qint32 X, qint32 Y) const
{
    const std::vector<QPoint> points = Points();
    if (points.size() < 2)
        return -1;
    double best = 1e27;
    qint32 result = -1;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        double footX = 0;
        double footY = 0;
        if (!PerpendicularFoot(footX, footY, points[i].x(), points[i].y(), points[i + 1].x(), points[i + 1].y(), X, Y))
            continue;
        const double distance = std::hypot(footX - X, footY - Y);
        // The strict comparison keeps the earlier segment when two are equally near.
        if (distance < best) {
            best = distance;
            result = qint32(i + 1);
        }
    }
    return result;
}

// Fallback that goes by the nearest point instead of the nearest segment. The new point lands
// inside the list: nearest to the first point gives 1, nearest to the last of five gives 4, so
// both ends stay where they are. An empty list gives 0, and a single point gives 1, which appends.
qint32 TKClass_PolyPoints::FindBadAddPolyPoint(qint32 X, qint32 Y) const
{
    const std::vector<QPoint> points = Points();
    if (points.empty())
        return 0;
    const QPoint target(X, Y);
    size_t nearest = 0;
    double best = PointDistance(target, points[0]);
    for (size_t i = 1; i < points.size(); ++i) {
        const double distance = PointDistance(target, points[i]);
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    if (nearest == 0)
        return 1;
    if (nearest == points.size() - 1)
        return qint32(nearest);
    double footX = 0;
    double footY = 0;
    const QPoint& a = points[nearest - 1];
    const QPoint& b = points[nearest];
    // For an inner point, the segment before it decides the side. With nearest 2 the result is 2
    // when the foot falls between points 1 and 2, otherwise 3.
    if (PerpendicularFoot(footX, footY, a.x(), a.y(), b.x(), b.y(), X, Y))
        return qint32(nearest);
    return qint32(nearest + 1);
}

qint32 TKClass_PolyPoints::FindBestAddPolyPoint(qint32 X, qint32 Y) const
{
    const qint32 index = FindBestVerticalIntersection(X, Y);
    // The segment search fails for places beyond a corner or past the ends, where no perpendicular
    // meets a segment; the nearest point decides there.
    return index == -1 ? FindBadAddPolyPoint(X, Y) : index;
}

// ---- Ungenerate text ----

void TKClass_PolyPoints::AddToUngenerate(TStringList& List, qint32 Ident, bool UseWorldCoords, bool Closed) const
{
    const auto line = [UseWorldCoords](const TKClass_PolyPoint& p) -> QString {
        const double x = UseWorldCoords ? p.RX() : double(p.X());
        const double y = UseWorldCoords ? p.RY() : double(p.Y());
        return FloatToStrFixedDot(x, 5) + u' ' + FloatToStrFixedDot(y, 5);
    };
    // One block is the ident, a line "x y" with five decimals per point, and END. The first point
    // is repeated for a closed outline, because the text has no other mark for closing.
    List.Add(QString::number(Ident));
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TKClass_PolyPoint* point = PointAt(i))
            List.Add(line(*point));
    }
    if (Closed) {
        if (const TKClass_PolyPoint* first = PointAt(0))
            List.Add(line(*first));
    }
    List.Add(QStringLiteral("END"));
}

void TKClass_PolyPoints::SaveToUngenerate(const QString& FileName, bool UseWorldCoords, bool Closed) const
{
    TStringList list;
    AddToUngenerate(list, 1, UseWorldCoords, Closed);
    // The block has ended with its own END; this second one ends the whole text. That is why
    // AddToUngenerate does not write it and can be called for several idents in a row.
    list.Add(QStringLiteral("END"));
    SaveTextFile(FileName, list.Text());
}

// ---- Curve expansion ----

bool TKClass_PolyPoints::Spline_NeedPoly(bool Closed, qint32 SplineQuality, TKClass_PolyPoints& ResultPoints,
                                         TKolvexPolyCurveType SplineType) const
{
    const qsizetype n = Count();
    // Two points leave nothing to curve. False tells CurveList to use the list as it is.
    if (n <= 2)
        return false;
    TKOwned<TKClass_PolyPoints> work = CreateRoot<TKClass_PolyPoints>();
    const auto copy = [&work](const TKClass_PolyPoint* p, bool keepFlag) {
        work->AddPoint(p->X(), p->Y(), p->RX(), p->RY(), keepFlag && p->Unstetig());
    };
    bool closeRound = false;
    if (!Closed) {
        for (qsizetype i = 0; i < n; ++i)
            copy(PointAt(i), true);
    } else if (PointAt(0)->Unstetig()) {
        // The closed outline may have a corner at its first point, since that point is a break.
        // Repeating it at the end closes the curve, and no wrap-around is needed.
        for (qsizetype i = 0; i < n; ++i)
            copy(PointAt(i), true);
        copy(PointAt(0), false);
    } else {
        // Three points wrap around on each side, so that the curve runs smoothly through the
        // first point; Spline_Calculate cuts them off again.
        for (qsizetype i = n - 3; i < n; ++i)
            copy(PointAt(i), false);
        // Flags are kept in this middle copy but cleared in the wrapped points. Four points become
        // ten: P1 P2 P3, P0 P1 P2 P3, P0 P1 P2.
        for (qsizetype i = 0; i < n; ++i)
            copy(PointAt(i), true);
        for (qsizetype i = 0; i < 3; ++i)
            copy(PointAt(i), false);
        closeRound = true;
    }
    return work->Spline_CalculateParts(closeRound, SplineQuality, ResultPoints, SplineType);
}

bool TKClass_PolyPoints::Spline_CalculateParts(bool CloseRound, qint32 SplineQuality,
                                               TKClass_PolyPoints& ResultPoints,
                                               TKolvexPolyCurveType SplineType) const
{
    const qsizetype n = Count();
    TKOwned<TKClass_PolyPoints> part = CreateRoot<TKClass_PolyPoints>();
    const auto takeOver = [&ResultPoints](const TKClass_PolyPoint* p) {
        ResultPoints.AddPoint(p->X(), p->Y(), p->RX(), p->RY(), false);
    };
    // Gathers points into part until a break or the end, then emits that part. Each part is curved
    // on its own, so the curve's direction does not carry over a break.
    for (qsizetype i = 0; i < n; ++i) {
        const TKClass_PolyPoint* point = PointAt(i);
        part->AddPoint(point->X(), point->Y(), point->RX(), point->RY(), false);
        const bool last = i == n - 1;
        if (!point->Unstetig() && !last)
            continue;
        if (part->Count() < 3) {
            // Too short to curve: taken over straight. The part's first point is the end of the
            // part before, except for the very first part.
            if (i == 1)
                takeOver(PointAt(0));
            // With points 0 to 4 and a break at 1, the first part is 0 and 1 and is taken over as
            // two points. The second part, 1 to 4, is curved and begins with point 1 once more.
            takeOver(point);
        } else if (!part->Spline_Calculate(last && CloseRound, SplineQuality, ResultPoints, SplineType)) {
            return false;
        }
        part->FreeAll();
        // The break point is shared: it has ended this part and opens the next, which keeps the
        // outline connected.
        if (!last)
            part->AddPoint(point->X(), point->Y(), point->RX(), point->RY(), false);
    }
    return true;
}

// Appends the curve of this list to ResultPoints without clearing it, so that successive parts add
// up to one outline. A false result can leave points of an unfinished curve behind, and the caller
// has to discard them.
bool TKClass_PolyPoints::Spline_Calculate(bool CloseRound, qint32 SplineQuality, TKClass_PolyPoints& ResultPoints,
                                          TKolvexPolyCurveType SplineType)
{
    using namespace TK_PolyPoints_impl;
    // Points per segment of the curve produced; 0 when nothing is produced.
    qint32 stepsPerSegment = 0;
    switch (SplineType) {
    case tkpdt_spline: {
        if (SplineQuality <= 0 || !Spline_PrepareMatrix())
            return false;
        const TSplineMatrixGuard guard(*this);
        const qint64 n = Count();
        // Each segment gets SplineQuality samples, plus one for the final point: four points with
        // quality 10 give 3 * 10 + 1 = 31.
        const qint64 total = (n - 1) * SplineQuality + 1;
        for (qint64 j = 0; j < total; ++j) {
            // V runs from 1 to n. The last sample is set to n exactly, because SplinePoint refuses
            // a value that rounding has pushed even slightly beyond it.
            const double v = j == total - 1 ? double(n) : 1.0 + double(j) / double(SplineQuality);
            double x = 0;
            double y = 0;
            if (!Spline_Point_X(v, x) || !Spline_Point_Y(v, y))
                return false;
            ResultPoints.AddSimplePoint(roundToInt32(x), roundToInt32(y), false);
        }
        stepsPerSegment = SplineQuality;
        break;
    }
    case tkpdt_bezier:
        BezierSmoothPoints(*this, ResultPoints, SplineQuality, kBezierSmoothness);
        stepsPerSegment = bezierSteps(SplineQuality);
        break;
    case tkpdt_linear:
        break;
    }
    // Undoes the wrap-around, and does so with the last part because both ends of the whole result
    // exist only then. For a spline without breaks, four points wrapped to ten give 91 points at
    // quality 10; 30 go from the front and 20 from the back, and the 41 left run from the first
    // point round to it again.
    if (CloseRound && stepsPerSegment > 0) {
        const qsizetype front = std::min<qsizetype>(3 * qsizetype(stepsPerSegment), ResultPoints.Count());
        for (qsizetype i = 0; i < front; ++i)
            ResultPoints.AtFree(0);
        const qsizetype back = std::min<qsizetype>(2 * qsizetype(stepsPerSegment), ResultPoints.Count());
        for (qsizetype i = 0; i < back; ++i)
            ResultPoints.AtFree(ResultPoints.Count() - 1);
        ResultPoints.SetSortIDsByOrder();
    }
    return true;
}

// ---- Cubic spline ----

bool TKClass_PolyPoints::Spline_PrepareMatrix()
{
    FSplineMatrix.reset();
    const std::vector<QPoint> points = Points();
    const size_t n = points.size();
    if (n < 3)
        return false;
    // The loops below leave the first and last entry alone, so px and py keep their initial zero
    // there and the spline ends without curvature.
    std::vector<TSpline_MatrixPoint> matrix(n);
    for (size_t k = 1; k + 1 < n; ++k) {
        // Six times the second difference, computed as double so that large coordinates cannot
        // overflow. For x = 0, 10, 0 the middle entry gets 6 * (0 - 20 + 0) = -120, and the
        // backward pass makes px = -120 / 4 = -30.
        matrix[k].wx = 6.0 * (double(points[k - 1].x()) - 2.0 * points[k].x() + points[k + 1].x());
        matrix[k].wy = 6.0 * (double(points[k - 1].y()) - 2.0 * points[k].y() + points[k + 1].y());
    }
    // The constant divisor 4 in both passes, not the exact elimination.
    for (size_t k = 1; k + 3 <= n; ++k) {
        matrix[k + 1].wx -= matrix[k].wx / 4;
        matrix[k + 1].wy -= matrix[k].wy / 4;
    }
    // Runs backwards because each entry needs the finished px and py of the next. With n at least
    // 3 the start is at least 1, and stopping below 1 keeps the unsigned counter from wrapping.
    for (size_t k = n - 2; k >= 1; --k) {
        matrix[k].px = (matrix[k].wx - matrix[k + 1].px) / 4;
        matrix[k].py = (matrix[k].wy - matrix[k + 1].py) / 4;
    }
    FSplineMatrix = std::move(matrix);
    return true;
}

void TKClass_PolyPoints::Spline_ReleaseMatrix()
{
    FSplineMatrix.reset();
}

bool TKClass_PolyPoints::SplinePoint(double V, bool AxisY, double& Ergebnis) const
{
    // Set first, so a refused call leaves 0 and not an old value in the result.
    Ergebnis = 0;
    if (!FSplineMatrix || !std::isfinite(V))
        return false;
    const std::vector<TSpline_MatrixPoint>& matrix = *FSplineMatrix;
    const qsizetype n = qsizetype(matrix.size());
    // Detects a list that has grown or shrunk since the matrix was prepared. A point that was
    // merely moved is not noticed; prepare the matrix again after such a change.
    if (n != Count())
        return false;
    // The smallest k >= 1 with k + 1 >= V.
    const double lowest = std::ceil(V - 1);
    if (lowest > double(n - 1))
        return false;
    // V counts points from 1, so 2.5 lies halfway between list positions 1 and 2: ceil(1.5) = 2
    // and t = 0.5. A whole V belongs to the end of the segment before it. Values below 1 use the
    // first segment with a negative t and so extend the curve backwards.
    const qsizetype k = lowest < 1 ? 1 : qsizetype(lowest);
    const double t = V - double(k);
    const auto g = [](double u) { return u * u * u - u; };
    const double p1 = AxisY ? matrix[size_t(k)].py : matrix[size_t(k)].px;
    const double p0 = AxisY ? matrix[size_t(k - 1)].py : matrix[size_t(k - 1)].px;
    const double c1 = TK_PolyPoints_impl::coordinate(PointAt(k)->Point(), AxisY);
    const double c0 = TK_PolyPoints_impl::coordinate(PointAt(k - 1)->Point(), AxisY);
    // A straight interpolation plus a cubic correction that vanishes at t = 0 and t = 1, so the
    // curve passes through the points. For x = 0, 10, 0 and V = 1.5: g(0.5) = -0.375, the
    // correction is -0.375 * -30 / 6 = 1.875, and the result is 6.875.
    Ergebnis = (g(t) * p1 + g(1 - t) * p0) / 6 + t * c1 + (1 - t) * c0;
    return true;
}

bool TKClass_PolyPoints::Spline_Point_X(double V, double& Ergebnis) const
{
    return SplinePoint(V, false, Ergebnis);
}

bool TKClass_PolyPoints::Spline_Point_Y(double V, double& Ergebnis) const
{
    return SplinePoint(V, true, Ergebnis);
}

// ---- Straight lines ----

bool TKClass_PolyPoints::LinePoint(double Tn, bool AxisY, double& Ergebnis) const
{
    Ergebnis = 0;
    if (!std::isfinite(Tn))
        return false;
    // The same count from 1 as in SplinePoint, but a whole Tn belongs to the start of the segment
    // after it, so the range is 1 up to but not including Count(). For coordinates 10, 20, 40 and
    // Tn = 2.5, k is 2 and the result 20 + 20 * 0.5 = 30.
    const qint64 k = TruncTowardZero(Tn);
    if (k < 1 || k > Count() - 1)
        return false;
    const double c0 = TK_PolyPoints_impl::coordinate(PointAt(k - 1)->Point(), AxisY);
    const double c1 = TK_PolyPoints_impl::coordinate(PointAt(k)->Point(), AxisY);
    Ergebnis = c0 + (c1 - c0) * (Tn - double(k));
    return true;
}

bool TKClass_PolyPoints::LinePointX(double Tn, double& Ergebnis) const
{
    return LinePoint(Tn, false, Ergebnis);
}

bool TKClass_PolyPoints::LinePointY(double Tn, double& Ergebnis) const
{
    return LinePoint(Tn, true, Ergebnis);
}

// ---- Smoothed Bezier curve ----

std::vector<QPoint> TKClass_PolyPoints::BezierSmoothPoints(const std::vector<QPoint>& Source, qint32 Quality,
                                                           qint32 Smoothness)
{
    using namespace TK_PolyPoints_impl;
    std::vector<QPoint> result;
    const qsizetype n = qsizetype(Source.size());
    if (n < 2)
        return result;
    // The direction at a point: seven parts from its direct neighbours, three from the points two
    // away. Each chord is brought to length 1 first, so distant neighbours weigh no more than near
    // ones. Where the two directions disagree the tangent gets shorter, which pulls the curve
    // closer to the straight segment.
    const auto tangent = [&Source](qsizetype i) {
        const QPointF d1 = unitOrSelf(mirroredPoint(Source, i + 1) - mirroredPoint(Source, i - 1));
        const QPointF d2 = unitOrSelf(mirroredPoint(Source, i + 2) - mirroredPoint(Source, i - 2));
        return 0.7 * d1 + 0.3 * d2;
    };
    // A negative quality stays as it is, but like 1 it skips the inner loop, so the source points
    // alone come out. This agrees with bezierSteps.
    const qint32 q = Quality == 0 ? 1 : Quality;
    const double f = double(Smoothness) / 100.0;
    // Neighbouring curve points that round to the same place are stored once, so (n - 1) * q + 1
    // is the largest size the result can have.
    const auto append = [&result](const QPoint& p) {
        if (result.empty() || result.back() != p)
            result.push_back(p);
    };
    result.push_back(Source[0]);
    QPointF tangentA = tangent(0);
    for (qsizetype i = 0; i + 1 < n; ++i) {
        const QPointF a(Source[size_t(i)]);
        const QPointF b(Source[size_t(i + 1)]);
        const QPointF tangentB = tangent(i + 1);
        const double half = std::hypot(b.x() - a.x(), b.y() - a.y()) / 2;
        // The control points sit on the tangents. With smoothness 50, a segment of length 100 and
        // a tangent of length 1, each lies 0.5 * 50 = 25 from its end; smoothness 0 would give
        // straight segments.
        const QPointF c1 = a + f * half * tangentA;
        const QPointF c2 = b - f * half * tangentB;
        // Stops short of t = 1: the segment's end is appended from Source itself, so the curve
        // meets each source point exactly.
        for (qint32 r = 1; r < q; ++r) {
            const double t = double(r) / double(q);
            const double u = 1 - t;
            const QPointF p = u * u * u * a + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * b;
            append(QPoint(roundToInt32(p.x()), roundToInt32(p.y())));
        }
        append(Source[size_t(i + 1)]);
        // The next segment starts with the tangent this one ended with, so the two join without a
        // kink.
        tangentA = tangentB;
    }
    return result;
}

void TKClass_PolyPoints::BezierSmoothPoints(const TKClass_PolyPoints& Source, TKClass_PolyPoints& Destination,
                                            qint32 Quality, qint32 Smoothness)
{
    // Source is read completely before the first point is added. Destination is appended to, not
    // emptied, and its new points carry 0 in RX and RY.
    for (const QPoint& p : BezierSmoothPoints(Source.Points(), Quality, Smoothness))
        Destination.AddSimplePoint(p, false);
}

bool TKClass_PolyPoints::BezierPoint(double Tn, bool AxisY, double& Ergebnis, qint32 SplineQuality) const
{
    using namespace TK_PolyPoints_impl;
    Ergebnis = 0;
    if (!std::isfinite(Tn))
        return false;
    // The whole curve is expanded anew on each call, so the cost of one value grows with the
    // number of points times the quality.
    const std::vector<QPoint> expanded = BezierSmoothPoints(Points(), SplineQuality, kBezierSmoothness);
    const double a = Tn - 1;
    const qint64 k = TruncTowardZero(a);
    const qint64 q = bezierSteps(SplineQuality);
    // The parameter runs from 1; the segment's expanded points run from E(k q) to E((k + 1) q),
    // and both must exist.
    if (a < 0 || (k + 1) * q >= qint64(expanded.size()))
        return false;
    // With quality 10 and Tn = 2.25, a is 1.25 and k is 1, so the search covers expanded points 10
    // to 20.
    const size_t start = size_t(k * q);
    const size_t end = size_t((k + 1) * q);
    // The argument axis is the other one: x for BezierPointY, y for BezierPointX.
    const auto arg = [AxisY](const QPoint& p) { return coordinate(p, !AxisY); };
    const auto val = [AxisY](const QPoint& p) { return coordinate(p, AxisY); };
    const double from = arg(expanded[start]);
    const double to = arg(expanded[end]);
    const bool growing = to >= from;
    const double fraction = a - double(k);
    // The target is a whole coordinate, as the expanded points are. Rounding the distance from the
    // start treats both directions alike: at fraction 0.3 a segment from 10 to 20 aims at 13, one
    // from 20 to 10 at 17.
    const double target = growing ? from + double(RoundHalfEven((to - from) * fraction))
                                  : from - double(RoundHalfEven((from - to) * fraction));
    for (size_t m = start; m <= end; ++m) {
        const double c = arg(expanded[m]);
        // BezierPointY takes the first point beyond the target, BezierPointX the first at or
        // beyond it.
        const bool reached = AxisY ? (growing ? c > target : c < target) : (growing ? c >= target : c <= target);
        if (!reached)
            continue;
        // The segment's first point has no predecessor in the search range to interpolate from,
        // and an exact hit needs none.
        if (c == target || m == start) {
            Ergebnis = val(expanded[m]);
            return true;
        }
        const double c0 = arg(expanded[m - 1]);
        const double v0 = val(expanded[m - 1]);
        // c and c0 differ here: the point before had not reached the target and this one has gone
        // past it, so the division is defined.
        Ergebnis = v0 + (val(expanded[m]) - v0) * (target - c0) / (c - c0);
        return true;
    }
    return false;
}

bool TKClass_PolyPoints::BezierPointX(double Tn, double& Ergebnis, bool Smooth, qint32 SplineQuality) const
{
    Q_UNUSED(Smooth);
    return BezierPoint(Tn, false, Ergebnis, SplineQuality);
}

bool TKClass_PolyPoints::BezierPointY(double Tn, double& Ergebnis, bool Smooth, qint32 SplineQuality) const
{
    Q_UNUSED(Smooth);
    return BezierPoint(Tn, true, Ergebnis, SplineQuality);
}

// ---- The curve as a function ----

double TKClass_PolyPoints::GetValue(double A, TKClass_PolyPoints& Values, bool AxisY, qint32 InterpolType,
                                    qint32 AQuality, qint32 SplineQuality)
{
    using namespace TK_PolyPoints_impl;
    // 1. The scale; one that does not fit an integer, or is 0, fails.
    const double power = std::pow(10.0, double(AQuality));
    // The list holds integers scaled by a power of ten. AQuality 2 gives the scale 100, so A = 1.5
    // is looked up at 150. AQuality -1 gives 0.1, which truncates to 0 and fails, and 10 already
    // exceeds the integer range.
    if (!std::isfinite(power) || power > double(std::numeric_limits<qint32>::max()))
        return 0;
    const qint64 scale = TruncTowardZero(power);
    if (scale == 0)
        return 0;
    // 2. Points of equal argument are moved apart, in Values itself.
    const qsizetype n = Values.Count();
    const auto argOf = [AxisY](const TKClass_PolyPoint* p) { return AxisY ? p->X() : p->Y(); };
    for (qsizetype i = 1; i < n; ++i) {
        TKClass_PolyPoint* point = Values.PointAt(i);
        // Arguments 5, 5, 9 become 5, 6, 9, which gives the vertical step a width of one unit that
        // step 4 can divide by. The caller's list stays changed after the call.
        if (argOf(point) != argOf(Values.PointAt(i - 1)))
            continue;
        if (AxisY)
            point->SetX(clampToInt32(qint64(point->X()) + 1));
        else
            point->SetY(clampToInt32(qint64(point->Y()) + 1));
    }
    // 3. Beyond the last point there is no value.
    if (n < 2)
        return 0;
    const double e = double(scale) * A;
    // 0 is the answer for every failure in this method as well as for a true zero, so the result
    // alone does not tell a caller which it was.
    if (!std::isfinite(e) || e > double(argOf(Values.PointAt(n - 1))))
        return 0;
    // 4. The parameter on the last segment that starts at or before e.
    double tn = 0;
    bool found = false;
    // There is no early exit, so the last matching segment wins. Arguments 0, 100, 200 with e =
    // 150 match segments 0 and 1; the latter sets tn = 1 + 0.5 + 1 = 2.5. An e before every
    // segment's start finds none.
    for (qsizetype i = 0; i + 1 < n; ++i) {
        const double start = argOf(Values.PointAt(i));
        const double end = argOf(Values.PointAt(i + 1));
        if (start > e || end == start)
            continue;
        tn = double(i) + (e - start) / (end - start) + 1;
        found = true;
    }
    if (!found)
        return 0;
    // 5. The value there.
    double value = 0;
    bool ok = false;
    // The three evaluators all count points from 1, so one tn serves them. A number other than 0,
    // 1 or 2 leaves ok false.
    switch (InterpolType) {
    case 0:
        ok = Values.LinePoint(tn, AxisY, value);
        break;
    case 1:
        // Fails below three points, so a spline over two points has no value.
        if (Values.Spline_PrepareMatrix()) {
            const TSplineMatrixGuard guard(Values);
            ok = Values.SplinePoint(tn, AxisY, value);
        }
        break;
    case 2:
        ok = Values.BezierPoint(tn, AxisY, value, SplineQuality);
        break;
    default:
        break;
    }
    if (!ok)
        return 0;
    // Rounded to a whole scaled unit before the scale is removed: at scale 100, 274.6 becomes 275
    // and then 2.75.
    return double(RoundHalfEven(value)) / double(scale);
}

double TKClass_PolyPoints::GetValueY(double AX, TKClass_PolyPoints& Values, qint32 InterpolType, qint32 AQuality,
                                     qint32 SplineQuality)
{
    // AxisY names the axis of the result: here X is the argument and Y the value, and GetValueX
    // swaps the two.
    return GetValue(AX, Values, true, InterpolType, AQuality, SplineQuality);
}

double TKClass_PolyPoints::GetValueX(double AY, TKClass_PolyPoints& Values, qint32 InterpolType, qint32 AQuality,
                                     qint32 SplineQuality)
{
    return GetValue(AY, Values, false, InterpolType, AQuality, SplineQuality);
}
