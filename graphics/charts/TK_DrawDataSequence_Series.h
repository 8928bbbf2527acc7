#pragma once

// Drawing one series of a data-sequence element in one track of one page: the depth pictures of
// each object become a point table (value to x, depth to y, gap markers, bar steps, markers for
// values beyond the right edge, the texts of the value table), which is then drawn as a curve,
// a bar curve, a table or symbols. The point stage is free of painting so that its tables can be
// checked on their own.

#include "core/model/TK_Stream.h"   // TKRect
#include "graphics/charts/TK_DataSeqGraphic.h"
#include "graphics/document/KolvexDrawOptions.h"

#include <QtCore/QPoint>
#include <QtCore/QString>

#include <array>
#include <vector>

class TDataSequenceObjectData;
class TKClass_DataSeqSerie;
class TKClass_DrawDataSequence;
class TKClass_GrfExpGroup;
class TKClass_Table;
class TKolvexDC;
class TWO_System;

// Positions beyond this distance are clamped before they become device coordinates.
constexpr qint32 kDataSeqCoordinateLimit = 1073741823;

// One point of a series (the fields of the point table).
struct TDataSeqDrawPoint {
    qint32 X = 0;
    qint32 Y = 0;
    qint32 X2 = 0;
    double Diff = 0.0;
    bool Gap = false;
    bool BothValues = false;
    QString Text;
    quint32 Color = 0xFFFFFF;
    double Angle = 0.0;
    bool operator==(const TDataSeqDrawPoint&) const = default;
};

// A marker for a value beyond the right edge: the four-point leader and its text at (TextX, Y of
// the last leader point), alignment 8.
struct TDataSeqPeakMark {
    std::array<QPoint, 4> Leader{};
    QString Text;
    qint32 TextX = 0;
    bool operator==(const TDataSeqPeakMark&) const = default;
};

// A text of the value table at (X, Y) with its alignment code.
struct TDataSeqTableText {
    qint32 X = 0;
    qint32 Y = 0;
    quint16 Align = 10;
    QString Text;
    bool operator==(const TDataSeqTableText&) const = default;
};

// What the point stage needs of the element, the series and the track.
struct TDataSeqPointSettings {
    TKRect Track;
    qint32 MiniTableWide = 0;
    double PageBeg = 0.0;
    double PageEnd = 0.0;
    double OutScale = 1.0;            // depth units per layout unit
    TDataSeqDrawType DrawType = dsqdt_Curve;
    bool CurveSymbolsSerie = false;   // the series is drawn as curve and as symbols
    // The value axis.
    double MinValue = 0.0;
    double HorScale = 1.0;            // value units (decades) per layout unit
    bool UserRange = false;
    double UserVon = 0.0;
    bool LogScale = false;
    double LogMulti = 1.0;
    // The value table.
    bool TableValues = false;
    bool UseNullValues = false;
    bool InterpretValues = false;
    bool UseDecimals = false;
    quint8 Decimals = 0;
    quint8 VerticalTextAlign = 0;
    bool SeparatorLineStyled = false;   // the Zwischenlinie has a style
    qint32 TableTextHeight = 0;         // t_tab
    // Values beyond the right edge.
    bool PeakValues = false;
    qint32 PeakTextHeight = 0;          // t_peak
    qint32 PeakOffset = 10;             // the depth axis's right tick length + 10
    qint32 ElementBottom = 0;           // YPos + YWide
};

// The tables the point stage gives for one object.
struct TDataSeqPointResult {
    std::vector<TDataSeqDrawPoint> Points;
    std::vector<TDataSeqPeakMark> Marks;
    std::vector<TDataSeqTableText> Texts;
    // The ys of the short separator lines from (left, y) to (left - mini-table width, y).
    std::vector<qint32> SeparatorYs;
};

// The x of a value (Present false: no value): a 0 on a zero-based axis with table values and
// without UseNullValues stands at -0.1; below the lower bound of a logarithmic axis -1; clamped
// to ±kDataSeqCoordinateLimit. Not mirrored.
qint32 DataSeqValueToX(const TDataSeqPointSettings& Settings, double Value);
// The y of a depth.
qint32 DataSeqDepthToY(const TDataSeqPointSettings& Settings, double Depth);
// The text of the value table for a picture: the text as it is without a value; with a value
// only when UseNullValues is set or the value is not 0 (else empty), interpreted ("n.i.", "n.t.",
// "n.f.", "-" read as "<"), formatted to the decimals and with the locale's decimal separator.
QString DataSeqTableValueText(const TDataSeqPointSettings& Settings, bool WertOK, double Wert, const QString& Text);
// The points, markers and table texts of one object on the page.
TDataSeqPointResult BuildDataSeqPoints(const TDataSeqPointSettings& Settings, const TDataSequenceObjectData& Object);
// The points as records of a point table (fields 0 to 8).
void FillDataSeqPointTable(const std::vector<TDataSeqDrawPoint>& Points, TKClass_Table& Table);

// Draws one series in one track (Track: left, top, right, bottom) with one point draw type; the
// object selected in a multi-object frame last and highlighted.
void DrawGraphic(TKClass_DrawDataSequence& Element, const TWO_System& World, TKolvexDC* DC,
                 TDataSeqDrawType DrawType, TKClass_DataSeqSerie& Serie, qint32 MiniTableWide, double PageEnd,
                 double PageBeg, const TKRect& Track, const TKL_DrawOptions& DrawOptions,
                 TKClass_GrfExpGroup* ExportGroup);
