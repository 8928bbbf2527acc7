#pragma once

// STORED FORMAT (read only): the chart definitions of the previous major version's chart
// elements ("Kolvex30-Chart", its time-line variant "Kolvex30-Z-Layout"). A change needs a
// round-trip test against the legacy fixtures. No layout here tests a version; the two headers
// only fill their version records.
//
// Conversion contract (the chart owner, TKClass_KDChartParams.CONV3TO5, takes the chart element's
// TKLPG_GRFChartParam): only a TCTO_KDZeitreihe converts; its series of Typ below 3 become
// time-line series, those of Typ 3, 4 and 5 the maximum, mean and minimum lines of the series
// with the same IdIndex. Any other chart (a plain TCTO_KDChart, or none) becomes an empty
// time-line chart: the owner reports that case with a message naming the chart that could not
// be converted, since the chart's settings are lost.

#include "core/legacy/KL3_SClasses.h"

#include <QtCore/QFlags>
#include <QtCore/QString>

#include <memory>

class TStringList;

// The chart control's enumerations, each stored as one byte and kept as stored (a value beyond
// the last name stays as it is). In a namespace of their own: the graphics primitives name
// their own pens and brushes.
namespace KDChart {
enum TBrushStyle : quint8 { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };
enum TPenMode : quint8 {
    pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
    pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor
};
enum TPenStyle : quint8 { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame, psUserStyle, psAlternate };
enum TAxisLabelStyle : quint8 { talAuto, talNone, talValue, talMark, talText };
enum TAlignment : quint8 { taLeftJustify, taRightJustify, taCenter };
enum TGradientDirection : quint8 {
    gdTopBottom, gdBottomTop, gdLeftRight, gdRightLeft, gdFromCenter, gdFromTopLeft, gdFromBottomLeft
};
enum TLegendAlignment : quint8 { laLeft, laRight, laTop, laBottom };
enum TLegendStyle : quint8 { lsAuto, lsSeries, lsValues, lsLastValues };
enum TLegendTextStyle : quint8 {
    ltsPlain, ltsLeftValue, ltsRightValue, ltsLeftPercent, ltsRightPercent, ltsXValue, ltsValue, ltsPercent,
    ltsXAndValue, ltsXAndPercent
};
enum TSeriesPointerStyle : quint8 {
    psRectangle, psCircle, psTriangle, psDownTriangle, psCross, psDiagCross, psStar, psDiamond, psSmallDot, psNothing
};
enum TBarStyle : quint8 { bsRectangle, bsPyramid, bsInvPyramid, bsCilinder, bsEllipse, bsArrow, bsRectGradient, bsCone };
enum TMultiBar : quint8 { mbNone, mbSide, mbStacked, mbStacked100, mbSideAll };
enum TBevelCut : quint8 { bvNone, bvLowered, bvRaised, bvSpace };
enum TBorderStyle : quint8 { bsNone, bsSingle };
enum TFontStyle : quint8 { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4, fsStrikeOut = 0x8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
} // namespace KDChart
Q_DECLARE_OPERATORS_FOR_FLAGS(KDChart::TFontStyles)

// Day count of 30 December 1899 counted from the start of the year 1 (1 January of the year 1 is
// day 1): stored time-line dates above it are converted by subtracting it.
constexpr double OldChartDayOffset = 693594.0;

// (3500)
class TCTO_KDChartBrush : public TSObject {
    TK_DECLARE_CLASS(TCTO_KDChartBrush, TSObject)
public:
    void Load(TSReader& reader) override;
    qint32 Color = 0;
    KDChart::TBrushStyle Style = KDChart::bsSolid;
};

// (3501)
class TCTO_KDChartPen : public TSObject {
    TK_DECLARE_CLASS(TCTO_KDChartPen, TSObject)
public:
    void Load(TSReader& reader) override;
    qint32 Color = 0;
    KDChart::TPenMode Mode = KDChart::pmBlack;
    KDChart::TPenStyle Style = KDChart::psSolid;
    qint16 Width = 0;
    bool Visible = false;
};

// (3502) Style holds the styles whose stored byte is exactly 1.
class TCTO_KDChartFont : public TSObject {
    TK_DECLARE_CLASS(TCTO_KDChartFont, TSObject)
public:
    void Load(TSReader& reader) override;
    QString Name;
    qint16 Height = 0;
    qint32 Color = 0;
    KDChart::TFontStyles Style;
};

// (3507)
class TCTO_KDChartAxisTitle : public TSObject {
    TK_DECLARE_CLASS(TCTO_KDChartAxisTitle, TSObject)
public:
    void Load(TSReader& reader) override;
    qint16 Angle = 0;
    QString Caption;
    TKOwned<TCTO_KDChartFont> Font;
};

// (3509)
class TCTO_KDChartAxis : public TSObject {
    TK_DECLARE_CLASS(TCTO_KDChartAxis, TSObject)
public:
    void Load(TSReader& reader) override;
    bool Automatic = false;
    bool AutomaticMaximum = false;
    bool AutomaticMinimum = false;
    TKOwned<TCTO_KDChartPen> Axis;
    QString AxisValuesFormat;
    QString DateTimeFormat;
    bool ExactDateTime = false;
    TKOwned<TCTO_KDChartPen> Grid;
    double Increment = 0.0;
    bool Inverted = false;
    bool Labels = false;
    qint16 LabelsAngle = 0;
    TKOwned<TCTO_KDChartFont> LabelsFont;
    bool LabelsOnAxis = false;
    qint16 LabelsSeparation = 0;
    qint16 LabelsSize = 0;
    KDChart::TAxisLabelStyle LabelStyle = KDChart::talAuto;
    bool Logarithmic = false;
    double Maximum = 0.0;
    double Minimum = 0.0;
    qint16 MinorTickCount = 0;
    qint16 MinorTickLength = 0;
    TKOwned<TCTO_KDChartPen> MinorTicks;
    bool RoundFirstLabel = false;
    qint16 TickInnerLength = 0;
    qint16 TickLength = 0;
    bool TickOnLabelsOnly = false;
    TKOwned<TCTO_KDChartPen> TicksInner;
    TKOwned<TCTO_KDChartPen> Ticks;
    TKOwned<TCTO_KDChartAxisTitle> Title;
    qint16 TitleSize = 0;
    bool Visible = false;
};

// (3504)
class TCTO_KDChartWall : public TSObject {
    TK_DECLARE_CLASS(TCTO_KDChartWall, TSObject)
public:
    void Load(TSReader& reader) override;
    TKOwned<TCTO_KDChartBrush> Brush;
    qint32 Color = 0;
    TKOwned<TCTO_KDChartPen> Pen;
};

// (3506)
class TCTO_KDChartTitle : public TSObject {
    TK_DECLARE_CLASS(TCTO_KDChartTitle, TSObject)
public:
    TCTO_KDChartTitle();
    ~TCTO_KDChartTitle() override;
    void Load(TSReader& reader) override;
    bool AdjustFrame = false;
    KDChart::TAlignment Alignment = KDChart::taLeftJustify;
    TKOwned<TCTO_KDChartBrush> Brush;
    TKOwned<TCTO_KDChartFont> Font;
    TKOwned<TCTO_KDChartPen> Frame;
    std::unique_ptr<TStringList> Text;  // the title lines
    bool Visible = false;
};

// (3505)
class TCTO_KDChartGradient : public TSObject {
    TK_DECLARE_CLASS(TCTO_KDChartGradient, TSObject)
public:
    void Load(TSReader& reader) override;
    KDChart::TGradientDirection Direction = KDChart::gdTopBottom;
    qint32 StartColor = 0;
    qint32 EndColor = 0;
    bool Visible = false;
};

// (3508)
class TCTO_KDChartLegend : public TSObject {
    TK_DECLARE_CLASS(TCTO_KDChartLegend, TSObject)
public:
    void Load(TSReader& reader) override;
    KDChart::TLegendAlignment Alignment = KDChart::laLeft;
    qint32 Color = 0;
    qint16 ColorWidth = 0;
    TKOwned<TCTO_KDChartPen> DividingLines;
    TKOwned<TCTO_KDChartFont> Font;
    TKOwned<TCTO_KDChartPen> Frame;
    bool Inverted = false;
    KDChart::TLegendStyle LegendStyle = KDChart::lsAuto;
    qint32 ShadowColor = 0;
    qint16 ShadowSize = 0;
    KDChart::TLegendTextStyle TextStyle = KDChart::ltsPlain;
    bool Visible = false;
    bool ResizeChart = false;
    qint16 HorizMargin = 0;
    qint16 VertMargin = 0;
    qint16 TopPos = 0;
    qint32 FirstValue = 0;
};

// (3503)
class TCTO_KDSeriesPointer : public TSObject {
    TK_DECLARE_CLASS(TCTO_KDSeriesPointer, TSObject)
public:
    void Load(TSReader& reader) override;
    TKOwned<TCTO_KDChartPen> Pen;
    TKOwned<TCTO_KDChartBrush> Brush;
    KDChart::TSeriesPointerStyle Style = KDChart::psRectangle;
    qint16 HorizSize = 0;
    qint16 VertSize = 0;
    bool Visible = false;
    bool Draw3d = false;
    bool InflateMargins = false;
};

// The data binding common to all series (3550).
class TCTO_KDBaseSeries : public TSObject {
    TK_DECLARE_CLASS(TCTO_KDBaseSeries, TSObject)
public:
    void Load(TSReader& reader) override;
    QString DatTypDesc;  // measurement data type
    QString FField;      // value field
    QString Name;
    qint16 FieldNr = 0;
    qint16 IdIndex = 0;
    bool ShowZero = false;
    qint16 Aggregation = 0;  // 1 monthly mean, 2 monthly sum
    qint16 Typ = 0;          // below 3 a series; 3, 4, 5 maximum, mean and minimum lines
    double Faktor = 0.0;
    double UnderLimit = 0.0;
    bool ShowInLegend = false;
    bool XValueDateTime = false;
    bool YValueDateTime = false;
    qint16 HorAxis = 0;
    qint16 VertAxis = 0;
    QString Comment;
    bool Invert = false;
    QString InvId;  // measuring point, or an "INDEX=" selection
};

// (3551)
class TCTO_KDPointSeries : public TCTO_KDBaseSeries {
    TK_DECLARE_CLASS(TCTO_KDPointSeries, TCTO_KDBaseSeries)
public:
    void Load(TSReader& reader) override;
    TKOwned<TCTO_KDSeriesPointer> Pointer;
};

// (3552)
class TCTO_KDLineSeries : public TCTO_KDBaseSeries {
    TK_DECLARE_CLASS(TCTO_KDLineSeries, TCTO_KDBaseSeries)
public:
    void Load(TSReader& reader) override;
    TKOwned<TCTO_KDChartPen> LinePen;
    KDChart::TBrushStyle LineBrush = KDChart::bsSolid;
    TKOwned<TCTO_KDSeriesPointer> Pointer;
    bool Stairs = false;
    bool InvertedStairs = false;
};

// (3553)
class TCTO_KDBarSeries : public TCTO_KDBaseSeries {
    TK_DECLARE_CLASS(TCTO_KDBarSeries, TCTO_KDBaseSeries)
public:
    void Load(TSReader& reader) override;
    TKOwned<TCTO_KDChartBrush> BarBrush;
    TKOwned<TCTO_KDChartPen> BarPen;
    KDChart::TBarStyle BarStyle = KDChart::bsRectangle;
    KDChart::TMultiBar MultiBar = KDChart::mbNone;
};

// (3554)
class TCTO_KDAreaSeries : public TCTO_KDBaseSeries {
    TK_DECLARE_CLASS(TCTO_KDAreaSeries, TCTO_KDBaseSeries)
public:
    void Load(TSReader& reader) override;
    TKOwned<TCTO_KDChartBrush> AreaBrush;
    TKOwned<TCTO_KDChartPen> AreaPen;
};

// The series of a chart (no stream id: stored as a plain TColl of series, whose items it takes
// over in stored order).
class TCTO_KDSeriesList : public TColl {
    TK_DECLARE_CLASS(TCTO_KDSeriesList, TColl)
public:
    TCTO_KDBaseSeries* Item(qsizetype index) const { return static_cast<TCTO_KDBaseSeries*>(At(index)); }
};

// A chart (3555, with the header "Kolvex30-Chart").
class TCTO_KDChart : public TSObject {
    TK_DECLARE_CLASS(TCTO_KDChart, TSObject)
public:
    void Load(TSReader& reader) override;
    qsizetype SeriesCount() const { return SeriesList ? SeriesList->Count() : 0; }

    qint32 Color = 0;
    TKOwned<TCTO_KDChartBrush> Brush;
    KDChart::TBevelCut BevelInner = KDChart::bvNone;
    KDChart::TBevelCut BevelOuter = KDChart::bvNone;
    qint16 BevelWidth = 0;
    qint16 BorderWidth = 0;
    KDChart::TBorderStyle BorderStyle = KDChart::bsNone;
    bool AxisVisible = false;
    qint32 BackColor = 0;
    TKOwned<TCTO_KDChartAxis> BottomAxis;
    TKOwned<TCTO_KDChartWall> BottomWall;
    qint16 Chart3dPercent = 0;
    bool ClipPoints = false;
    TKOwned<TCTO_KDChartTitle> Foot;
    TKOwned<TCTO_KDChartPen> Frame;
    TKOwned<TCTO_KDChartGradient> Gradient;
    TKOwned<TCTO_KDChartAxis> LeftAxis;
    TKOwned<TCTO_KDChartWall> LeftWall;
    TKOwned<TCTO_KDChartLegend> Legend;
    qint16 MarginBottom = 0;
    qint16 MarginLeft = 0;
    qint16 MarginRight = 0;
    qint16 MarginTop = 0;
    TKOwned<TCTO_KDChartAxis> RightAxis;
    TKOwned<TCTO_KDChartTitle> Title;
    TKOwned<TCTO_KDChartAxis> TopAxis;
    bool View3D = false;
    bool View3DWalls = false;
    TKOwned<TCTO_KDSeriesList> SeriesList;  // none when stored as none
    QString Comment;
    qint16 MetaResolutionX = 0;
    qint16 MetaResolutionY = 0;
};

// A time line (3556): the chart, then the header "Kolvex30-Z-Layout" and the time range. Dates
// are day numbers from 30 December 1899; a stored date above OldChartDayOffset counted from the
// year 1 and is reduced by it.
class TCTO_KDZeitreihe : public TCTO_KDChart {
    TK_DECLARE_CLASS(TCTO_KDZeitreihe, TCTO_KDChart)
public:
    void Load(TSReader& reader) override;
    quint8 ChartType = 0;
    double FirstDate = 0.0;
    double LastDate = 0.0;
    bool DateAutomatic = false;
};

// The correction of a stored time-line date.
double CorrectOldChartDate(double stored);

// 3500-3509 and 3550-3556; called by RegisterOldGraphicClasses.
void RegisterOldChartClasses();
