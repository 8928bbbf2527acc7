/*
 * Draws a curve from table records within the x bounds of a clip rectangle: as a filled area with
 * outline, as bands coloured by record, or as a band between two value columns. DrawCurveTable
 * walks the points, and CurveTableAddClippedSegment collects clipped fill and outline points in a
 * TKL_CurveTableLists, which hands them to its Draw callback whenever a run ends. The colour
 * legend and the link band build their polygons directly, with clamped points. All three draw
 * through a TCurvePainter, which transposes the points if asked. Gap records split the data into
 * runs that never share a polygon.
 */
#include "graphics/document/KL_CurveTable.h"

#include "core/util/GeometryUtils.h"
#include "core/util/NumberUtils.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicElementar_impl.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <algorithm>
#include <utility>

namespace KL_CurveTable_impl {
namespace {

// Field positions in a table record. Fields 3, 5 and 6 are not read here, so the numbers are not
// consecutive.
constexpr qint32 kFieldX = 0;
constexpr qint32 kFieldY = 1;
constexpr qint32 kFieldX2 = 2;
constexpr qint32 kFieldGap = 4;
constexpr qint32 kFieldColor = 7;

using TK_GraphicElementar_impl::RoundToInt;

// Yields exactly one point per record. An absent record still adds a default-constructed point, so
// that index i stays the record number; the bar mode of the colour legend relies on this when it
// pairs records by index.
std::vector<TKCurveTablePoint> ReadTable(const TKClass_Table& table)
{
    std::vector<TKCurveTablePoint> points;
    points.reserve(size_t(table.GetRecordCount()));
    for (qsizetype i = 0; i < table.GetRecordCount(); ++i) {
        const TKClass_Record* record = table.GetRecord(i);
        TKCurveTablePoint p;
        if (record) {
            p.X = record->GetValueInt(kFieldX);
            p.Y = record->GetValueInt(kFieldY);
            p.X2 = record->GetValueInt(kFieldX2);
            p.Color = record->GetValueInt(kFieldColor);
            p.State = record->GetValueInt(kFieldGap);
        }
        points.push_back(p);
    }
    return points;
}

// The y of the segment at the bound x = Bound, when it lies within [top, bottom].
bool Crossing(const QPoint& P, const QPoint& C, qint32 Bound, const TKRect& Clip, QPoint& Result)
{
    double y = 0;
    if (!SegmentYAtX(y, P.x(), P.y(), C.x(), C.y(), Bound, Clip.Top, Clip.Bottom))
        return false;
    Result = QPoint(Bound, RoundToInt(y));
    return true;
}

// A crossing whose y lies outside the clip's top and bottom is left out silently, so a caller may
// get no point at all from this call.
void AddCrossing(TKL_CurveTableLists& lists, const QPoint& P, const QPoint& C, qint32 Bound)
{
    QPoint crossing;
    if (Crossing(P, C, Bound, lists.Clip, crossing))
        lists.AddBoth(crossing.x(), crossing.y());
}

// The point with x clamped into [left, right], then mirrored about their middle when asked.
QPoint ClampedPoint(const TKRect& Clip, bool MirrorX, qint32 X, qint32 Y)
{
    // std::clamp requires its lower limit not to exceed the upper one, hence the min and max for a
    // rectangle whose sides are swapped. Clamping comes first so that the mirrored x stays within
    // the bounds as well: with bounds 10 and 110, x = 130 becomes 110 and, mirrored, 10.
    X = std::clamp(X, std::min(Clip.Left, Clip.Right), std::max(Clip.Left, Clip.Right));
    return QPoint(MirrorX ? Clip.Left + Clip.Right - X : X, Y);
}

// The fill is empty: no main sign and a white background.
bool FillEmpty(const TKClass_SignOutLine& signOutLine)
{
    const TKClass_GraphicSign* sign = signOutLine.Sign();
    return !sign || TKClass_DrawPolyLine::FillIsEmpty(*sign);
}

// The free-standing polyline every polygon of one call is drawn through.
class TCurvePainter {
public:
    // World and DrawOptions are kept as references and DC and ExportGroup as plain pointers, so a
    // painter must not outlive the call that created it. The polyline is created once and serves
    // all polygons; a sign set through SignOutLine() stays in force until it is changed.
    TCurvePainter(const TWO_System& World, TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, quint8 Layer,
                  const TKL_DrawOptions& DrawOptions, qint32 TransposeBase, bool Transpose)
        : FWorld(World)
        , FDC(DC)
        , FExportGroup(ExportGroup)
        , FDrawOptions(DrawOptions)
        , FTransposeBase(TransposeBase)
        , FTranspose(Transpose)
        , FPolyLine(TK_Kolvex::CreateRoot<TKClass_DrawPolyLine>())
    {
        FPolyLine->Basic()->SetLayer(Layer);
    }

    TKClass_SignOutLine& SignOutLine() { return *FPolyLine->SignOutLine(); }

    void Draw(const std::vector<QPoint>& Points, TKL_DrawFillOptions Options)
    {
        const std::vector<QPoint>* points = &Points;
        if (FTranspose) {
            // SwitchXY works in place, so it gets a copy and the caller's points stay untouched.
            // Without transposition the points go through uncopied.
            FSwitched.assign(Points.begin(), Points.end());
            TKClass_PolyPoints::SwitchXY(FSwitched, FTransposeBase);
            points = &FSwitched;
        }
        FPolyLine->SimplePointsOut(*points, FDC, FExportGroup, Options, FDrawOptions, FWorld);
    }

private:
    const TWO_System& FWorld;
    TKolvexDC* FDC;
    TKClass_GrfExpGroup* FExportGroup;
    const TKL_DrawOptions& FDrawOptions;
    qint32 FTransposeBase;
    bool FTranspose;
    TKOwned<TKClass_DrawPolyLine> FPolyLine;
    std::vector<QPoint> FSwitched;   // the transposed points, kept for the next polygon
};

// Fill and outline are drawn as separate shapes. The outline is forced open because a closing edge
// would join the end of the curve to its start.
constexpr TKL_DrawFillOptions kFillOptions = KLDT_BackFill | KLDT_ForceClosePoly;
constexpr TKL_DrawFillOptions kOutlineOptions = KLDT_OutLine | KLDT_ForceOpenPoly;

} // namespace
} // namespace KL_CurveTable_impl

// ---------------------------------------------------------------------------------------------
// The collected lists

qint32 TKL_CurveTableLists::BaseX() const
{
    // The lists hold points that are already mirrored, so the base has to be given in mirrored
    // form too: Left + Right - Left is Right.
    return MirrorX ? Clip.Right : Clip.Left;
}

void TKL_CurveTableLists::AddFill(qint32 X, qint32 Y)
{
    if (!UseFill)
        return;
    // Callers pass unmirrored coordinates; mirroring happens here, and in AddOutline, once per
    // point. Only a repeat of the directly preceding point is dropped, which lets callers add the
    // same base point twice without harm.
    const QPoint p(MirrorX ? Clip.Left + Clip.Right - X : X, MirrorY ? Clip.Top + Clip.Bottom - Y : Y);
    if (Fill.empty() || Fill.back() != p)
        Fill.push_back(p);
}

void TKL_CurveTableLists::AddOutline(qint32 X, qint32 Y)
{
    if (!UseOutline)
        return;
    const QPoint p(MirrorX ? Clip.Left + Clip.Right - X : X, MirrorY ? Clip.Top + Clip.Bottom - Y : Y);
    // Needs at least one part in Outline, which may be empty. DrawAndEmpty therefore puts a fresh
    // empty part back instead of just clearing the list.
    std::vector<QPoint>& part = Outline.back();
    if (part.empty() || part.back() != p)
        part.push_back(p);
}

void TKL_CurveTableLists::AddBoth(qint32 X, qint32 Y)
{
    AddFill(X, Y);
    AddOutline(X, Y);
}

// Ends the current outline part but leaves the fill alone, because the fill goes on along the
// right bound where the outline is interrupted. Repeated calls do not pile up empty parts.
void TKL_CurveTableLists::Break()
{
    if (!Outline.back().empty())
        Outline.emplace_back();
}

void TKL_CurveTableLists::DrawAndEmpty()
{
    // Without a callback the collected points are simply discarded. With one, it has to draw at
    // once, since the lists are emptied right after it.
    if (Draw)
        Draw(*this);
    Fill.clear();
    Outline.assign(1, {});
}

// Adds the part of the segment from P to C that lies within the x bounds. P itself is expected in
// the lists from the step before, so only crossings and C are added. Points on a bound count as
// inside, and y is tested for crossings only. The bounds are not equal in effect: left is the
// base, where an area ends, while right is merely an edge along which the fill continues.
void CurveTableAddClippedSegment(TKL_CurveTableLists& Lists, const QPoint& P, bool PIsGap, const QPoint& C)
{
    using namespace KL_CurveTable_impl;
    const qint32 left = Lists.Clip.Left;
    const qint32 right = Lists.Clip.Right;
    const bool cInside = C.x() >= left && C.x() <= right;
    const bool cLeft = C.x() < left;
    if (PIsGap) {
        // No crossing after a gap.
        if (cInside)
            Lists.AddBoth(C.x(), C.y());
        else if (!cLeft)
            Lists.AddFill(right, C.y());
        return;
    }
    const bool pInside = P.x() >= left && P.x() <= right;
    const bool pLeft = P.x() < left;
    if (pInside) {
        if (cInside) {
            Lists.AddBoth(C.x(), C.y());
        } else if (cLeft) {
            // Leaving over the base completes the area, so it is drawn at once. With bounds 0 and
            // 100, P (40, 10) and C (-40, 20) give the crossing (0, 15), and the next entry starts
            // with empty lists.
            AddCrossing(Lists, P, C, left);
            Lists.Break();
            Lists.DrawAndEmpty();
        } else {
            // No drawing here: the fill stays open and follows the right bound until the curve
            // returns, while the outline gets a new part for the return.
            AddCrossing(Lists, P, C, right);
            Lists.Break();
        }
    } else if (pLeft) {
        if (cInside) {
            AddCrossing(Lists, P, C, left);
            Lists.AddBoth(C.x(), C.y());
        } else if (!cLeft) {
            // The segment spans the whole width. Crossings are added in the direction of travel,
            // left before right here and the reverse in the opposite case, or the fill polygon
            // would cross itself.
            AddCrossing(Lists, P, C, left);
            AddCrossing(Lists, P, C, right);
            Lists.Break();
        }
    } else {
        if (cInside) {
            AddCrossing(Lists, P, C, right);
            Lists.AddBoth(C.x(), C.y());
        } else if (cLeft) {
            AddCrossing(Lists, P, C, right);
            AddCrossing(Lists, P, C, left);
            Lists.Break();
            Lists.DrawAndEmpty();
        } else {
            // Both ends lie beyond the right bound: the fill moves along the bound and the outline
            // gets nothing.
            Lists.AddFill(right, C.y());
        }
    }
}

std::vector<std::vector<QPoint>> CurveTableFillPolygons(const std::vector<QPoint>& Fill, qint32 BaseX)
{
    std::vector<std::vector<QPoint>> polygons(1);
    for (size_t i = 0; i < Fill.size(); ++i) {
        // Two neighbours on the base enclose no area between them, so the list is cut there. With
        // base 0, the points (0,10) (50,20) (0,30) (0,40) (60,50) (0,60) give two polygons of
        // three points each. The result holds at least one polygon, which may be empty or too
        // short, so callers check the size.
        if (i > 0 && Fill[i - 1].x() == BaseX && Fill[i].x() == BaseX)
            polygons.emplace_back();
        polygons.back().push_back(Fill[i]);
    }
    return polygons;
}

// The parameters are not in the order of the bits: Transpose comes last here but stands fourth in
// the table, so mind the order when passing seven bools.
quint8 CurveTableDrawFlags(bool ReversedAxis, bool SecondMirror, bool OutlineAlongBase, bool LinkShown,
                           bool ColorLegendShown, bool ContinueToGap, bool Transpose)
{
    const std::pair<bool, TKL_CurveTableFlag> bits[] = {
        {ReversedAxis, kctf_MirrorX},   {SecondMirror, kctf_MirrorY},         {OutlineAlongBase, kctf_OutlineAlongBase},
        {Transpose, kctf_Transpose},    {ContinueToGap, kctf_ContinueToGap}, {ColorLegendShown, kctf_ColorLegend},
        {LinkShown, kctf_Link},
    };
    quint8 flags = 0;
    for (const auto& [set, bit] : bits)
        flags |= set ? bit : 0;
    return flags;
}

// ---------------------------------------------------------------------------------------------
// The curve

void DrawCurveTable(const TWO_System& World, TKolvexDC* DrawDC, TKClass_GrfExpGroup* ExportGroup, quint8 Options,
                    const TKClass_SignOutLine& SignOutLine, const TKClass_Table* Table, const TKRect& ClipRect,
                    quint8 Layer, const TKL_DrawOptions& DrawOptions)
{
    if (!Table || Table->GetRecordCount() < 2)
        return;
    DrawCurveTable(World, DrawDC, ExportGroup, Options, SignOutLine, KL_CurveTable_impl::ReadTable(*Table), ClipRect,
                   Layer, DrawOptions);
}

void DrawCurveTable(const TWO_System& World, TKolvexDC* DrawDC, TKClass_GrfExpGroup* ExportGroup, quint8 Options,
                    const TKClass_SignOutLine& SignOutLine, const std::vector<TKCurveTablePoint>& Points,
                    const TKRect& ClipRect, quint8 Layer, const TKL_DrawOptions& DrawOptions)
{
    using namespace KL_CurveTable_impl;
    if (Points.size() < 2)
        return;
    const bool transpose = (Options & kctf_Transpose) != 0;
    const bool alongBase = (Options & kctf_OutlineAlongBase) != 0;
    const bool toGap = (Options & kctf_ContinueToGap) != 0;

    TKL_CurveTableLists lists;
    lists.Clip = ClipRect;
    // Mirroring is done before the painter switches x and y, so under transposition the two mirror
    // flags change places. Example: with kctf_MirrorX and kctf_Transpose set, MirrorX is false and
    // MirrorY is true.
    lists.MirrorX = (Options & (transpose ? kctf_MirrorY : kctf_MirrorX)) != 0;
    lists.MirrorY = (Options & (transpose ? kctf_MirrorX : kctf_MirrorY)) != 0;
    // With the colour legend or the link flagged, the curve leaves out its own fill; those areas
    // are painted by DrawCurveTableColorLegend and DrawCurveTableLink.
    lists.UseFill = (Options & (kctf_ColorLegend | kctf_Link)) == 0 && !FillEmpty(SignOutLine);
    const TKClass_Line* line = SignOutLine.OutLine();
    // Line style 0 counts as no outline.
    lists.UseOutline = line && line->Style() != 0;
    if (!lists.UseFill && !lists.UseOutline)
        return;

    TCurvePainter painter(World, DrawDC, ExportGroup, Layer, DrawOptions, ClipRect.Left, transpose);
    painter.SignOutLine().AssignClass(&SignOutLine);
    // Fills are drawn before the outlines so that the line lies on top. The lambda refers to the
    // local painter and is valid only during this call.
    lists.Draw = [&](const TKL_CurveTableLists& collected) {
        if (collected.Fill.size() >= 3) {
            for (const std::vector<QPoint>& polygon : CurveTableFillPolygons(collected.Fill, collected.BaseX()))
                if (polygon.size() > 2)
                    painter.Draw(polygon, kFillOptions);
        }
        for (const std::vector<QPoint>& part : collected.Outline)
            if (part.size() > 1)
                painter.Draw(part, kOutlineOptions);
    };

    const qint32 left = ClipRect.Left;
    const qint32 right = ClipRect.Right;
    // The start of a run: the first record, or the first after a gap.
    const auto startRun = [&](const TKCurveTablePoint& c) {
        if (c.X >= left && c.X <= right) {
            // The area opens with a horizontal edge from the base to the first point, at that
            // point's y. The outline follows this edge only when alongBase is set. A start left of
            // the bounds adds nothing; the fill then begins where the curve crosses the base.
            lists.AddFill(left, c.Y);
            if (alongBase)
                lists.AddOutline(left, c.Y);
            lists.AddBoth(c.X, c.Y);
        } else if (c.X > right) {
            lists.AddFill(left, c.Y);
            lists.AddFill(right, c.Y);
            if (alongBase) {
                lists.AddOutline(left, c.Y);
                lists.AddOutline(right, c.Y);
                lists.Break();
            }
        }
    };

    if (!Points[0].IsGap())
        startRun(Points[0]);
    for (size_t i = 1; i < Points.size(); ++i) {
        const TKCurveTablePoint& p = Points[i - 1];
        const TKCurveTablePoint& c = Points[i];
        if (c.IsGap()) {
            if (p.IsGap())
                continue;
            if (toGap) {
                // With toGap the curve runs on to the coordinates of the gap record itself,
                // otherwise it ends at the last value. With left = 0, p (40, 100) and a gap record
                // (40, 120), the area closes at (0, 120) with toGap and at (0, 100) without.
                CurveTableAddClippedSegment(lists, p.P(), false, c.P());
                lists.AddFill(left, c.Y);
                if (alongBase)
                    lists.AddOutline(left, c.Y);
            } else {
                lists.AddFill(left, p.Y);
                if (alongBase)
                    lists.AddOutline(left, p.Y);
            }
            lists.Break();
            lists.DrawAndEmpty();
        } else if (p.IsGap()) {
            // For a point within or beyond the right bound, startRun adds the same base point
            // again and the repeat is dropped. For one left of the bounds this is the only point
            // added, and CurveTableFillPolygons cuts it off if the curve enters at another y.
            lists.AddFill(left, c.Y);
            if (alongBase)
                lists.AddOutline(left, c.Y);
            startRun(c);
        } else {
            CurveTableAddClippedSegment(lists, p.P(), false, c.P());
        }
    }

    const TKCurveTablePoint& last = Points.back();
    // A closing gap has already drawn and emptied the lists in the loop. A last point left of the
    // bounds needs no closing either, as the area was drawn when the curve crossed the base.
    if (last.IsGap())
        return;
    if (last.X > right) {
        lists.AddFill(right, last.Y);
        lists.AddFill(left, last.Y);
        if (alongBase) {
            lists.AddOutline(right, last.Y);
            lists.AddOutline(left, last.Y);
        }
        lists.Break();
        lists.DrawAndEmpty();
    } else if (last.X >= left) {
        lists.AddFill(left, last.Y);
        if (alongBase)
            lists.AddOutline(left, last.Y);
        lists.Break();
        lists.DrawAndEmpty();
    }
}

// ---------------------------------------------------------------------------------------------
// The colour legend

void DrawCurveTableColorLegend(const TWO_System& World, TKolvexDC* DrawDC, TKClass_GrfExpGroup* ExportGroup,
                               const TKClass_Table* Table, const TKRect& ClipRect, quint8 Layer, bool BarMode,
                               bool Transpose, bool MirrorX, const TKL_DrawOptions& DrawOptions)
{
    using namespace KL_CurveTable_impl;
    if (!Table || Table->GetRecordCount() < 1)
        return;
    const qint32 left = ClipRect.Left;
    const qint32 right = ClipRect.Right;
    const auto place = [&](qint32 x, qint32 y) { return ClampedPoint(ClipRect, MirrorX, x, y); };
    TCurvePainter painter(World, DrawDC, ExportGroup, Layer, DrawOptions, left, Transpose);
    const auto band = [&](const std::vector<QPoint>& polygon, qint32 color) {
        // The colour changes from band to band, so the sign is set anew before each Draw. The
        // curve's own sign plays no part in the legend.
        painter.SignOutLine().SetSolidSingleColor(color);
        painter.SignOutLine().Sign()->Colors()->SetTransparent(false);
        painter.SignOutLine().OutLine()->SetStyle(1);
        painter.Draw(polygon, KLDT_BackFill | KLDT_OutLine | KLDT_ForceClosePoly);
    };

    const std::vector<TKCurveTablePoint> points = ReadTable(*Table);
    const size_t n = points.size();
    if (BarMode) {
        // Records are taken in pairs from index 1; record 0 is not used. Five records give the
        // pairs (1, 2) and (3, 4), while with four the last one has no partner and is left out.
        // The colour comes from the first of the pair.
        for (size_t i = 1; i + 1 < n; i += 2) {
            const TKCurveTablePoint& a = points[i];
            const TKCurveTablePoint& b = points[i + 1];
            if (a.IsGap() || b.IsGap())
                continue;
            band({place(left, a.Y), place(a.X, a.Y), place(b.X, b.Y), place(left, b.Y)}, a.Color);
        }
        return;
    }

    // The boundary between two neighbours: their midpoint, or the crossing of the right bound.
    const auto boundary = [&](const TKCurveTablePoint& a, const TKCurveTablePoint& b) {
        // Because place() clamps x, a midpoint beyond the right bound would bend the curve. With
        // right = 100, a (90, 0) and b (190, 100), the crossing is (100, 10), whereas the midpoint
        // (140, 50) would be clamped to (100, 50).
        const bool crossesRight = (a.X > right) != (b.X > right);
        QPoint crossing;
        if (crossesRight && Crossing(a.P(), b.P(), right, ClipRect, crossing))
            return crossing;
        return QPoint((a.X + b.X) / 2, (a.Y + b.Y) / 2);
    };
    for (size_t i = 0; i < n; ++i) {
        const TKCurveTablePoint& c = points[i];
        if (c.IsGap())
            continue;
        std::vector<QPoint> polygon;
        if (i == 0 || points[i - 1].IsGap()) {
            polygon.push_back(place(left, c.Y));
            polygon.push_back(place(c.X, c.Y));
        } else {
            // The band before asked for its lower boundary with the same two points in the same
            // order, so both get the same edge and meet without a gap. For (40,10), (60,30),
            // (20,50) and left = 0, the middle band is (0,20) (50,20) (60,30) (40,40) (0,40).
            const QPoint b = boundary(points[i - 1], c);
            polygon.push_back(place(left, b.y()));
            polygon.push_back(place(b.x(), b.y()));
            polygon.push_back(place(c.X, c.Y));
        }
        if (i + 1 == n || points[i + 1].IsGap()) {
            polygon.push_back(place(c.X, c.Y));
            polygon.push_back(place(left, c.Y));
        } else {
            const QPoint b = boundary(c, points[i + 1]);
            polygon.push_back(place(b.x(), b.y()));
            polygon.push_back(place(left, b.y()));
        }
        // A record at the end of a run adds its own point twice, and clamping can make neighbours
        // coincide; std::unique removes such adjacent repeats.
        polygon.erase(std::unique(polygon.begin(), polygon.end()), polygon.end());
        band(polygon, c.Color);
    }
}

// ---------------------------------------------------------------------------------------------
// The link band

void DrawCurveTableLink(const TWO_System& World, TKolvexDC* DrawDC, TKClass_GrfExpGroup* ExportGroup,
                        const TKClass_SignOutLine& SignOutLine, const TKClass_Table* Table, const TKRect& ClipRect,
                        quint8 Layer, bool ColorLegendShown, bool Transpose, bool MirrorX,
                        const TKL_DrawOptions& DrawOptions)
{
    using namespace KL_CurveTable_impl;
    // The colour legend takes precedence over the link band, as both would paint an area of the
    // same curve.
    if (!Table || Table->GetRecordCount() < 2 || ColorLegendShown || FillEmpty(SignOutLine))
        return;
    const qint32 left = ClipRect.Left;
    const qint32 right = ClipRect.Right;
    const auto place = [&](qint32 x, qint32 y) { return ClampedPoint(ClipRect, MirrorX, x, y); };
    TCurvePainter painter(World, DrawDC, ExportGroup, Layer, DrawOptions, left, Transpose);
    painter.SignOutLine().AssignClass(&SignOutLine);

    // The band: the field-0 side in front, the field-2 side behind.
    std::vector<QPoint> front;
    std::vector<QPoint> back;
    const auto drawBand = [&] {
        // The front side is taken backwards and the back side forwards, so the border runs around
        // the band without crossing itself: front (10,0) (20,10) and back (50,0) (60,10) give
        // (20,10) (10,0) (50,0) (60,10). Both sides are emptied afterwards for the next run.
        std::vector<QPoint> polygon(front.rbegin(), front.rend());
        polygon.insert(polygon.end(), back.begin(), back.end());
        if (polygon.size() > 2)
            painter.Draw(polygon, kFillOptions);
        front.clear();
        back.clear();
    };
    // The crossings of the bounds from the previous value to the new one, in crossing order.
    const auto crossings = [&](qint32 fromX, qint32 fromY, qint32 toX, qint32 toY, std::vector<QPoint>& side) {
        const QPoint from(fromX, fromY);
        const QPoint to(toX, toY);
        std::vector<qint32> bounds;
        // The comparison is strict because an end point lying on a bound is added by the caller
        // anyway. Without these extra points, clamping would slant the edge: from (50, 0) to (-50,
        // 100) with left = 0, the side must reach (0, 50) before it follows the bound to (0, 100).
        for (const qint32 bound : {left, right})
            if (std::min(fromX, toX) < bound && bound < std::max(fromX, toX))
                bounds.push_back(bound);
        if (fromX > toX)
            std::reverse(bounds.begin(), bounds.end());
        for (const qint32 bound : bounds) {
            QPoint crossing;
            if (Crossing(from, to, bound, ClipRect, crossing))
                side.push_back(place(crossing.x(), crossing.y()));
        }
    };

    const std::vector<TKCurveTablePoint> points = ReadTable(*Table);
    for (size_t i = 0; i < points.size(); ++i) {
        const TKCurveTablePoint& c = points[i];
        if (c.IsGap()) {
            drawBand();
            continue;
        }
        if (i == 0 || points[i - 1].IsGap()) {
            front.push_back(place(c.X, c.Y));
            back.push_back(place(c.X2, c.Y));
            continue;
        }
        const TKCurveTablePoint& p = points[i - 1];
        crossings(p.X, p.Y, c.X, c.Y, front);
        front.push_back(place(c.X, c.Y));
        crossings(p.X2, p.Y, c.X2, c.Y, back);
        back.push_back(place(c.X2, c.Y));
    }
    // Draws the run that reaches the last record. After a closing gap both sides are empty and
    // nothing is drawn.
    drawBand();
}
