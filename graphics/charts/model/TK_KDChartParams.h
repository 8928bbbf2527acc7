#pragma once

// STORED FORMAT: the chart parameters of every chart element. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"   // Ttlca_axis

#include <QtCore/QString>

class TCTO_KDChartBrush;
class TCTO_KDChartFont;
class TCTO_KDChartPen;
class TCTO_KDSeriesPointer;
class TKClass_DataSeqSymbol;
class TKClass_Font;
class TKClass_KDChart;
class TKClass_KDChartDesign;
class TKClass_KDChartSeries;
class TKClass_KDChartTemplate;
class TKClass_KDTimeLineSeries;
class TKClass_Line;
class TKClass_SignOutLine;
struct TKLPG_GRFChartParam;

// The series of every chart type except time lines (class id 314).
class TKClass_KDChartDrawSeries : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDChartDrawSeries, TK_Kolvex)
public:
    static constexpr quint8 ObjSeries = 1;

    TKClass_KDChartSeries* Series() const;

protected:
    TKClass_KDChartDrawSeries() = default;
    void InitProperties() override;
};

// The series of a time-line chart (class id 382).
class TKClass_KDTimeLineDrawSeries : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDTimeLineDrawSeries, TK_Kolvex)
public:
    static constexpr quint8 ObjSeries = 1;

    TKClass_KDTimeLineSeries* Series() const;

    // The data-source kind of the first series drawn on the axis side; 0 when none is.
    quint8 FindDataSourceType(Ttlca_axis AxisType) const;
    // The query name of the first series' data source; empty without a series.
    QString GetFrameQueryName() const;

protected:
    TKClass_KDTimeLineDrawSeries() = default;
    void InitProperties() override;
};

// The whole description of one chart of measured values (class id 310), owned by the chart
// element: the series, the chart with its type, the template, the time-line series and the
// user design.
class TKClass_KDChartParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDChartParams, TK_Kolvex)
public:
    static constexpr quint8 ObjDrawSeries = 1;
    static constexpr quint8 ObjKDChart = 2;
    static constexpr quint8 ObjChartTemplate = 3;
    static constexpr quint8 ObjTimeLineDrawSeries = 4;
    static constexpr quint8 ObjChartDesign = 5;

    TKClass_KDChartDrawSeries* DrawSeries() const;
    TKClass_KDChart* KDChart() const;
    TKClass_KDChartTemplate* ChartTemplate() const;
    TKClass_KDTimeLineDrawSeries* TimeLineDrawSeries() const;
    TKClass_KDChartDesign* ChartDesign() const;

    // The data-source kind that applies to an object inside chart parameters: that of the data
    // source of its chart series, else of its time-line series; 0 outside both.
    static quint8 GetSerieDataSourceType(const TK_Kolvex* Object);
    // The query name of the first chart series' data source; empty without a series.
    QString GetFrameQueryName() const;
    // Before drawing: the sign library of every area's fill (first renamed to the replacement
    // when one is given) and the symbol library of every design symbol are loaded.
    void LoadSgnSymTabs(const QString& ReplacementSignLib);
    // A chart of the previous major version: a time-series chart with its series, calculated
    // lines, axes and template; any other chart gives an empty time-line chart.
    void CONV3TO5(const TKLPG_GRFChartParam& Old);

    // Message 2494 "Properties".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 33; }
    // The chart; the time-line series (time lines) or the chart series (every type but unknown,
    // pie/bar and rose); the design.
    void TreeViewUI_CreateChildNodes() override;
    // The calculation protocol (TKHint_Protokoll) for the formation, Piper, Durov and Schoeller
    // diagrams; otherwise the root's.
    TK_KolvexClass GetFrameClass(TK_Kolvex* referenceObject) const override;

protected:
    TKClass_KDChartParams() = default;
    void InitProperties() override;
};

// Installs the conversion of the previous version's chart elements (their chart parameters
// through CONV3TO5) into the conversion of old graphic documents.
void InstallKDChartOldElementConversion();

// The rules by which the conversion of old charts takes over pens, brushes, pointers and fonts.
// Fields an old file left unset (none) read as zero.
namespace KDChartConversionRules {
// The fill style number of an old brush style (bsSolid 1, bsClear 0, bsHorizontal 6,
// bsVertical 7, bsFDiagonal 5, bsBDiagonal 2, bsCross 3, bsDiagCross 4); 0 for a stored value
// beyond the known styles.
quint16 BrushStyleNumber(quint8 Style);
// The symbol number of an old pointer style (psRectangle 41, psCircle 56, psTriangle 68,
// psDownTriangle 69, psCross 1, psDiagCross 2, psStar 3, psDiamond 52); false for any other
// style, which keeps the symbol number.
bool PointerSymbolNumber(quint8 Style, quint16& Number);
// The point size of an old pixel height at 96 pixels per inch: -(Height x 72 / 96), rounded
// (a positive height, which old files do not hold, gives the same size).
quint16 FontSizeFromHeight(qint16 Height);
// An angle in degrees as tenths of a degree, 0 to 3599.
quint16 FontAngleFromDegrees(qint16 Angle);
// Style by the standard pen styles, colour and width; not extended.
void PenToLine(const TCTO_KDChartPen* Pen, TKClass_Line& Line);
// A brush fill of the brush's style number in colour 0, with the brush colour as background.
void BrushToFill(const TCTO_KDChartBrush* Brush, TKClass_SignOutLine& Fill);
// The symbol number, a solid fill in the pointer brush's colour, the pointer pen as outline,
// and four times the pointer's sizes.
void PointerToSymbol(const TCTO_KDSeriesPointer& Pointer, TKClass_DataSeqSymbol& Symbol);
// Name, style flags, size, colour and angle.
void FontToFont(const TCTO_KDChartFont* OldFont, qint16 Angle, TKClass_Font& Font);
} // namespace KDChartConversionRules
