#pragma once

// The value axes of XY, grain-size, Schoeller and time-line charts (ticks, grid, tick labels,
// titles), the XY axes and the frame of a time line. Every drawing is first planned as a list of
// segments and texts in chart coordinates (the point stage), then painted through the chart
// template's lines and fonts (the painting stage); the fixed templates of the ternary and
// hydrochemical kinds take the same two stages.

#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/document/KolvexDrawOptions.h"

#include <QtCore/QPoint>
#include <QtCore/QString>

#include <optional>
#include <variant>
#include <vector>

class TK_Kolvex;
class TKClass_DataSeqSymbol;
class TKClass_DrawPolyLine;
class TKClass_DrawText;
class TKClass_Font;
class TKClass_GrfExpGroup;
class TKClass_KDChartParameter;
class TKClass_KDChartTemplate;
class TKClass_Line;
class TKClass_PolyCurve;
class TKClass_SignOutLine;
class TKolvexDC;
class TWO_System;

// ---- The plan of a chart drawing ----

// A point of a drawing: a point of the chart world moved by whole page units (1/10 mm; DY grows
// downward, as page y does).
struct TKDChartAnchor {
    double X = 0;
    double Y = 0;
    qint32 DX = 0;
    qint32 DY = 0;
    bool operator==(const TKDChartAnchor&) const = default;
};

// The template line a segment is drawn with.
enum TKDChartLineKind : quint8 {
    kdcl_Contour,
    kdcl_MainDivisions,
    kdcl_HelpDivisions,
    kdcl_MainOuterLine,
    kdcl_HelpOuterLine,
};

struct TKDChartSegment {
    TKDChartLineKind Line = kdcl_Contour;
    TKDChartAnchor From;
    TKDChartAnchor To;
    bool operator==(const TKDChartSegment&) const = default;
};

// The template text option a text is drawn with: Labels (tick and percentage labels) or
// Parameters (axis titles and ion names).
enum TKDChartTextKind : quint8 { kdct_Labels, kdct_Parameters };

// A text at its alignment point, with the font alignment word and the font angle (1/10 degree;
// none keeps the angle of the template's font).
struct TKDChartText {
    TKDChartTextKind Font = kdct_Labels;
    QString Text;
    TKDChartAnchor At;
    quint16 Align = 0;
    std::optional<quint16> FontAngle;
    bool operator==(const TKDChartText&) const = default;
};

// Segments and texts in drawing order.
using TKDChartItem = std::variant<TKDChartSegment, TKDChartText>;
struct TKDChartDrawing {
    std::vector<TKDChartItem> Items;

    void AddSegment(TKDChartLineKind Line, const TKDChartAnchor& From, const TKDChartAnchor& To);
    void AddText(TKDChartTextKind Font, const QString& Text, const TKDChartAnchor& At, quint16 Align,
                 std::optional<quint16> FontAngle = {});
    std::vector<TKDChartSegment> Segments() const;
    std::vector<TKDChartText> Texts() const;
};


// The painting stage of the chart drawings: plans with the template's lines (segments) and its
// label and parameter fonts (texts, drawn only while their DoDraw is set), lines, polygons,
// symbols and texts of series, all on the layer, to the export group when one is given, else onto
// the device context. The chart world maps chart coordinates onto the plot area in page units
// (rounded half to even); everything is drawn in page units through the page world.
class TKDChartPainter {
public:
    TKDChartPainter(TK_Kolvex* Parent, quint8 Layer, const TKClass_KDChartTemplate* Template, TKolvexDC* DC,
                    TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                    const TWO_System& ChartWorld, const TWO_System& PageWorld);
    ~TKDChartPainter();
    TKDChartPainter(const TKDChartPainter&) = delete;
    TKDChartPainter& operator=(const TKDChartPainter&) = delete;

    // ---- Plans ----
    void Paint(const TKDChartDrawing& Drawing);
    void PaintSegment(const TKDChartSegment& Segment);
    void PaintText(const TKDChartText& Text);
    // The template's font of the kind; none without a template.
    const TKClass_Font* Font(TKDChartTextKind Kind) const;
    bool DrawsTexts(TKDChartTextKind Kind) const;

    // ---- Series ----
    // A line between page points; nothing without a line.
    void PaintLine(const TKClass_Line* Line, const QPoint& From, const QPoint& To);
    // A polygon of page points through a free-standing polyline with a copy of the fill and
    // outline (and of the curve settings when given).
    void PaintPolygon(const TKClass_SignOutLine& SignOutLine, const std::vector<QPoint>& Points,
                      TKL_DrawFillOptions Options, const TKClass_PolyCurve* Curve = nullptr);
    // The symbol centred on the page point, XWide by YWide, drawn with ScaleRotatedSymbol of its
    // definition cleared (and set back afterwards).
    void PaintSymbol(const TKClass_DataSeqSymbol& Symbol, const QPoint& Centre);
    // A text with the font at the page point, placed by the alignment word, or as a point text
    // (honouring the font angle); nothing for an empty text.
    void PaintFontText(const TKClass_Font* Font, const QPoint& At, quint16 Align, const QString& Text);
    void PaintPointText(const TKClass_Font* Font, const QPoint& At, const QString& Text);

    // ---- Coordinates ----
    QPoint Page(const TKDChartAnchor& Anchor) const;
    QPoint Page(double X, double Y) const { return Page(TKDChartAnchor{X, Y}); }
    // The plot area on the page: chart x 0 to 1 from Left to Right, y 0 to 1 from Bottom up to Top.
    TKRect PlotArea() const;

    TK_Kolvex* Parent() const { return FParent; }
    quint8 Layer() const { return FLayer; }
    TKolvexDC* DC() const { return FDC; }
    TKClass_GrfExpGroup* ExportGroup() const { return FExportGroup; }
    void SetExportGroup(TKClass_GrfExpGroup* Group) { FExportGroup = Group; }
    const TKL_DrawOptions& DrawOptions() const { return FDrawOptions; }
    const TWO_System& ChartWorld() const { return FChartWorld; }
    const TWO_System& PageWorld() const { return FPageWorld; }

private:
    const TKClass_Line* LineOf(TKDChartLineKind Kind) const;
    TKClass_DrawText& TextOf(TKDChartTextKind Kind);
    TKClass_DrawText& FreeText(const TKClass_Font* Font);
    TKClass_DrawPolyLine& Polygon();

    TK_Kolvex* FParent;   // not owned
    quint8 FLayer;
    const TKClass_KDChartTemplate* FTemplate;   // not owned
    TKolvexDC* FDC;
    TKClass_GrfExpGroup* FExportGroup;
    const TKL_DrawOptions& FDrawOptions;
    const TWO_System& FChartWorld;
    const TWO_System& FPageWorld;
    TKOwned<TKClass_DrawText> FTexts[2];
    TKOwned<TKClass_DrawText> FFreeText;
    TKOwned<TKClass_DrawPolyLine> FPolygon;
};

// ---- Value axes ----

// One main tick before mirroring: its position along the axis (0 at the start, 1 at the end) and
// its label text.
struct TValueAxisTick {
    double P = 0;
    QString Text;
    bool operator==(const TValueAxisTick&) const = default;
};

// The text of a tick value: Decimals places in the user's decimal separator, grouped in
// thousands with UseThousandSeparator; with CutDec without trailing zeros of the fraction (and
// without a separator left alone).
QString ValueAxisLabelText(const TKClass_ValueAxisParams& Axis, double Value);

// The main ticks of an axis whose drawing values are computed (CalculateDrawing), for the axis
// length Scale in value units: one per category label when there are labels, else the decades,
// steps or divisions of a logarithmic or linear axis.
std::vector<TValueAxisTick> ValueAxisMainTicks(TKClass_ValueAxisParams& Axis, const TCategorieLabels* Categories,
                                               double Scale);

// A position along the axis as drawn: mirrored on a mirrored axis, then taken to four decimal
// places (halves to even).
double ValueAxisDrawnPosition(const TKClass_ValueAxisParams& Axis, double P);

// What the plan of an axis needs of fonts and the element: whether labels and titles are drawn,
// the line height of the label font and its vertical adjustment (SpecialVerAlign 1 half a line,
// 2 a whole line), the width of the title in the parameter font, the distances of the titles
// from the plot area (page units) and the label angle (1/10 degree).
struct TValueAxisTextLayout {
    bool DrawLabels = true;
    qint32 LabelLineHeight = 0;
    quint8 LabelSpecialVerAlign = 0;
    bool DrawTitle = true;
    qint32 TitleWidth = 0;
    qint32 XTitleDistance = 0;
    qint32 LeftYTitleDistance = 0;
    qint32 RightYTitleDistance = 0;
    quint16 LabelAngle = 0;
};

// The ticks, labels, grid lines and title of one axis. CalculateDrawing of the axis runs here;
// the axis length is GetOutHorScale(StartValue, EndValue, 1).
TKDChartDrawing PlanValueAxis(TKClass_ValueAxisParams& Axis, const TCategorieLabels* Categories,
                              Tvap_DrawOptions Options, const QString& Title, const TValueAxisTextLayout& Layout);

// ---- XY axes and the time-line frame ----

// The option words of the XY axes and the frame edges drawn with the contour; the top and the
// right axis only when their parameter's DrawRightTop is set.
struct TXYAxesOptions {
    Tvap_DrawOptions Bottom;
    std::optional<Tvap_DrawOptions> Top;
    Tvap_DrawOptions Left;
    std::optional<Tvap_DrawOptions> Right;
    bool BottomEdge = false;
    bool TopEdge = false;
    bool LeftEdge = false;
    bool RightEdge = false;
};
TXYAxesOptions XYAxesOptions(bool XDrawLeftBottom, bool XDrawRightTop, bool YDrawLeftBottom, bool YDrawRightTop);

// The y axes of a time line: the left one when its DrawTicks is set, the right one when its
// DrawTicks is set (with the grid when the left one draws none).
struct TTimeLineAxesOptions {
    std::optional<Tvap_DrawOptions> Left;
    std::optional<Tvap_DrawOptions> Right;
};
TTimeLineAxesOptions TimeLineAxesOptions(bool LeftDrawTicks, bool RightDrawTicks);

// The edges of the plot area (chart world 0 to 1) with the contour.
enum TKDChartEdge : quint8 { kdce_Bottom, kdce_Top, kdce_Left, kdce_Right };
TKDChartSegment KDChartEdge(TKDChartEdge Edge);
// The frame of a time line's series: the bottom edge, the left and the right edge while the y
// axis's DrawAxis is set.
TKDChartDrawing PlanTimeLineContour(bool LeftDrawAxis, bool RightDrawAxis);
