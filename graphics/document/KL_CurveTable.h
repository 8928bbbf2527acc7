#pragma once

// Drawing a curve given as a table of points: the area between a base line and the curve, the
// curve's outline with breaks at gaps, the coloured bands of a colour legend and the band between
// two value series. The measured-value curves of data sequences and the curves of charts draw
// through these routines; every polygon goes through a free-standing polyline element, so screen,
// printer and the DXF export group take the same code.
//
// The records of the table are read by field position as integers: 0 the x of the point (1/10
// mm on the page, the value axis), 1 its y (the running axis), 2 a second x (the link band), 4 the
// gap marker (1 or 2: the point has no value and the curve is interrupted), 7 the point's colour
// (colour legends). The clip rectangle limits the curve to [left, right]; left is the base line
// that fills start from; top and bottom are the mirror range and the valid range of crossings.

#include "core/model/TK_Stream.h"   // TKRect
#include "graphics/document/KolvexDrawOptions.h"

#include <QtCore/QPoint>

#include <functional>
#include <vector>

class TKClass_GrfExpGroup;
class TKClass_SignOutLine;
class TKClass_Table;
class TKolvexDC;
struct TKCurveTablePoint;
class TWO_System;

// The option bits of DrawCurveTable.
enum TKL_CurveTableFlag : quint8 {
    kctf_MirrorX = 1,           // x mirrored about the middle of [left, right] (with transposing: y)
    kctf_MirrorY = 2,           // y mirrored about the middle of [top, bottom] (with transposing: x)
    kctf_OutlineAlongBase = 4,  // the outline also runs along the base line at both ends of a run
    kctf_Transpose = 8,         // x and y swapped about the left bound before drawing
    kctf_ContinueToGap = 16,    // at a gap the curve first runs on to the gap record's point
    kctf_ColorLegend = 32,      // no fill: a colour legend fills instead
    kctf_Link = 64,             // no fill: the link band fills instead
};

// The option bits: bit 0 the reversed axis, 1 the second mirror, 2 the outline along the base,
// 3 transposing, 4 the continuation to a gap point, 5 a colour legend shown, 6 a link shown.
quint8 CurveTableDrawFlags(bool ReversedAxis, bool SecondMirror, bool OutlineAlongBase, bool LinkShown,
                           bool ColorLegendShown, bool ContinueToGap, bool Transpose);

// Fill (with SignOutLine's fill pattern) and outline (with its outline line) of the curve of the
// table; DrawDC for device output, ExportGroup (or none) for the DXF export. Nothing for a
// missing table or fewer than 2 records.
void DrawCurveTable(const TWO_System& World, TKolvexDC* DrawDC, TKClass_GrfExpGroup* ExportGroup, quint8 Options,
                    const TKClass_SignOutLine& SignOutLine, const TKClass_Table* Table, const TKRect& ClipRect,
                    quint8 Layer, const TKL_DrawOptions& DrawOptions);
// The same for the records of a curve table read as integers.
void DrawCurveTable(const TWO_System& World, TKolvexDC* DrawDC, TKClass_GrfExpGroup* ExportGroup, quint8 Options,
                    const TKClass_SignOutLine& SignOutLine, const std::vector<TKCurveTablePoint>& Points,
                    const TKRect& ClipRect, quint8 Layer, const TKL_DrawOptions& DrawOptions);
// Bands filled and outlined in the colour of their record (field 7). In bar mode each record of
// odd index and its successor span a quadrilateral from the base line; otherwise every record
// that is not a gap gets the band from half-way to its predecessor to half-way to its successor
// (at a crossing of the right bound, from the crossing). x is clamped into [left, right].
void DrawCurveTableColorLegend(const TWO_System& World, TKolvexDC* DrawDC, TKClass_GrfExpGroup* ExportGroup,
                               const TKClass_Table* Table, const TKRect& ClipRect, quint8 Layer, bool BarMode,
                               bool Transpose, bool MirrorX, const TKL_DrawOptions& DrawOptions);
// Closed, filled bands between the series of field 0 and of field 2 along field 1, interrupted at
// gaps. Nothing with fewer than 2 records, a colour legend shown or an empty fill.
void DrawCurveTableLink(const TWO_System& World, TKolvexDC* DrawDC, TKClass_GrfExpGroup* ExportGroup,
                        const TKClass_SignOutLine& SignOutLine, const TKClass_Table* Table, const TKRect& ClipRect,
                        quint8 Layer, bool ColorLegendShown, bool Transpose, bool MirrorX,
                        const TKL_DrawOptions& DrawOptions);

// The points DrawCurveTable collects: the fill polygon and the outline in parts (a break ends a
// part). Points are mirrored as asked when they are added; a point equal to the last one of its
// list is not added again. DrawAndEmpty hands the lists to Draw (when set) and empties them.
struct TKL_CurveTableLists {
    TKRect Clip;
    bool MirrorX = false;
    bool MirrorY = false;
    bool UseFill = true;
    bool UseOutline = true;
    std::vector<QPoint> Fill;
    std::vector<std::vector<QPoint>> Outline{{}};
    std::function<void(const TKL_CurveTableLists&)> Draw;

    void AddFill(qint32 X, qint32 Y);
    void AddOutline(qint32 X, qint32 Y);
    void AddBoth(qint32 X, qint32 Y);
    void Break();
    void DrawAndEmpty();
    // The x of the base line after mirroring: left, or right when x is mirrored.
    qint32 BaseX() const;
};

// The segment from the predecessor P (a gap when PIsGap) to the current point C, clipped to
// [left, right] of the lists' clip rectangle, added as the curve-table drawing adds it (a
// crossing of a bound only within [top, bottom]).
void CurveTableAddClippedSegment(TKL_CurveTableLists& Lists, const QPoint& P, bool PIsGap, const QPoint& C);
// The fill points cut into polygons wherever two consecutive points both lie on the base line.
std::vector<std::vector<QPoint>> CurveTableFillPolygons(const std::vector<QPoint>& Fill, qint32 BaseX);
