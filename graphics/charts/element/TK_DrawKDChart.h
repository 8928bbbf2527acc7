#pragma once

// STORED FORMAT: the measurement-value chart element is stored in graphic documents and layouts.
// A change needs a round-trip test.

#include "core/util/SummaryStatistics.h"
#include "graphics/charts/TK_ValueAxisParams.h"   // Tvap_DrawOptions, TCategorieLabels
#include "graphics/charts/model/TK_KDChart.h"   // TCTO_DiagrammTyp
#include "graphics/document/KolvexReportElement.h"   // IKolvexChartElement
#include "graphics/document/TK_GraphicElementar.h"

#include <memory>

// The design, legend, property-pane and quick-view operations.
class TKClass_GrainConfCurveAreas;
class TKClass_KolvexTree;
class TKClass_LegendMacros;
class TKClass_LinkMapItems;
class TKClass_PolyPoints;
class TKClass_QVC_AxisParamBase;
class TKClass_QVC_AxisRangeBase;
class TKClass_QVC_AxisScale;
class TKClass_QVC_TimeLineAxisRange;
class TKClass_QVC_TimeLineStartRelative;
class TKClass_QVC_TimeLineTimeAxisScale;
class TKClass_QVC_TimeLine_Wizzard;
class TKClass_UserPolyLine;

class IKolvexMeasurementDataLoader;
class TKClass_AngleParam;
class TKClass_DataSeqSymbol;
class TKClass_KDChartAxis;
class TKClass_KDChartDataSource;
class TKClass_KDChartLineConnection;
class TKClass_KDChartParams;
class TKClass_KDChartPointLabel;
class TKClass_KDChartSerie;
class TKClass_KDChartSeries;
class TKClass_KDChartTemplate;
class TKClass_KDTimeLineAxis;
class TKClass_KDTimeLineSerie;
class TKClass_KDTimeLineSeries;
class TKClass_KDTimeLineSpecials;
class TKClass_LegendItems;
class TKClass_Line;
class TKClass_LoadedKolvexObject;
class TKClass_RegressionTextResults;
class TKClass_RegressionVisualResults;
class TKClass_SignOutLine;
class TKClass_Table;
class TKDChartPainter;
struct TKChartSerieRequest;

// The "measurement value graphic" (class id 241): one chart of measured values on a page of a
// graphic or layout, sub-object 1 the placement and 2 the chart parameters. The element reserves
// margins for its texts (CalcDraw), maps the chart coordinates of its kind onto the plot area
// (CreateChartWorld) and draws in a fixed order: background, design polylines and symbols, the
// template of the kind, the series, the design texts. Loading and normalising the data of its
// object or objects: TK_DrawKDChart_Pictures.cpp.
class TKClass_DrawKDChart : public TKClass_GraphicElementar, public IKolvexChartElement {
    TK_DECLARE_CLASS(TKClass_DrawKDChart, TKClass_GraphicElementar)
public:
    // The kind stored in the placement's Ident (KLOT_EKGL).
    static constexpr quint16 ElementKind = 43;
    // 40 mm.
    static constexpr qint32 MinElementWidth = 400;
    // The margin every chart starts with (1/10 mm).
    static constexpr qint32 DefaultMargin = 20;

    // Sub-object 2, and its chart.
    TKClass_KDChartParams* KDChartParams() const;
    TKClass_KDChart* KDChart() const;
    // The chart's type; kdtUnknown without a chart.
    TCTO_DiagrammTyp ChartType() const;

    // ---- Run time (recomputed by every CalcDraw; 1/10 mm) ----
    // Between the element's left and right edges and the plot area.
    qint32 ChartXOffset = DefaultMargin;
    // At the bottom, and at the top except for time lines.
    qint32 ChartYOffset = DefaultMargin;
    qint32 TimeLineYTopYOffset = DefaultMargin;
    // Distances of the axis titles from the plot area.
    qint32 XAxParamTextAbst = 0;
    qint32 LYAxParamTextAbst = 0;
    qint32 RYAxParamTextAbst = 0;
    // The legend entries, rebuilt by FinalLegendCalculation. Owned.
    TKClass_LegendItems* LegendItems() const { return FLegendItems.get(); }

    // A world that maps the chart coordinates of the current kind onto the plot area (page units
    // less the margins); none for kdtUnknown.
    std::unique_ptr<TWO_System> CreateChartWorld() const;
    // Time lines: a time-line series has points; other kinds: a chart series has.
    bool HasPictures() const;

    // ---- Loading and normalising (TK_DrawKDChart_Pictures.cpp) ----
    // The data types, the objects of the group, the points of every series built by the
    // measurement layer, the final calculation of the kind and the legend.
    void IntCreatePictures();
    // Axis ranges, categories, normalisation, statistics and trends of XY, grain-size and
    // Schoeller charts.
    void FinalChartCalculation(TKClass_ValueAxisParams* XAxisParams, TKClass_ValueAxisParams* YAxisParams);
    void FinalCircleCalculation(TKClass_ValueAxisParams* XAxisParams, const TKClass_AngleParam* AngleParam);
    void FinalTimeLineCalculation();
    // A data-sequence XY chart with design areas fills the object's data sequence of the
    // element's name from them; whether it did.
    bool CalculateDataSequence(TK_Kolvex* Object) override;
    // A data-sequence XY chart colours the pictures (TSVO_DataSeqPics) of a data-sequence series by
    // the design's areas for its series SeriesNumber (0-based).
    void CalculateLegend(qint32 SeriesNumber, TK_Kolvex* SeriesPictures) override;

    // ---- Drawing routines of the kinds (device context, export group or none, draw options,
    //      chart world, page world); their units are the axis, series, template, pie and
    //      design drawing. ----
    void DrawXYTemplate(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                        const TWO_System& ChartWorld, const TWO_System& PageWorld);
    void DrawGrainTemplate(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                           const TWO_System& ChartWorld, const TWO_System& PageWorld);
    void DrawTimeLineTemplate(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                              const TWO_System& ChartWorld, const TWO_System& PageWorld);
    void IntDrawChartSeries(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                            const TWO_System& ChartWorld, const TWO_System& PageWorld);
    void IntDrawSchoellerSeries(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                                const TWO_System& ChartWorld, const TWO_System& PageWorld);
    // The export group is also the template's, for the frame drawn without a time range.
    void IntDrawTimeLineSeries(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                               const TWO_System& ChartWorld, const TWO_System& PageWorld);
    void DrawTriangleTemplate(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                              const TWO_System& ChartWorld, const TWO_System& PageWorld);
    void DrawPiperTemplate(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                           const TWO_System& ChartWorld, const TWO_System& PageWorld);
    void DrawDurovTemplate(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                           const TWO_System& ChartWorld, const TWO_System& PageWorld);
    void DrawGeneseTemplate(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                            const TWO_System& ChartWorld, const TWO_System& PageWorld);
    void DrawSchoellerTemplate(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                               const TWO_System& ChartWorld, const TWO_System& PageWorld);
    void DrawPieTemplate(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                         const TWO_System& ChartWorld, const TWO_System& PageWorld);
    void IntDrawPie(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                    const TWO_System& ChartWorld, const TWO_System& PageWorld);
    void IntDrawBar(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                    const TWO_System& ChartWorld, const TWO_System& PageWorld);
    void DrawChartDesignPolys(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                              const TWO_System& ChartWorld, const TWO_System& PageWorld);
    void DrawChartDesignSymbols(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                                const TWO_System& ChartWorld, const TWO_System& PageWorld);
    void DrawChartDesignTexts(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                              const TWO_System& ChartWorld, const TWO_System& PageWorld);

    // ---- Value axes, XY axes and the time-line frame (TK_DrawKDChart_Axes.cpp) ----
    // Ticks, labels (at LabelAngle, 1/10 degree), grid lines and title of one value axis; with
    // category labels one tick per label.
    void DrawValueAxis(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, quint16 LabelAngle,
                       const TCategorieLabels* Categories, const TKL_DrawOptions& DrawOptions, const QString& Title,
                       Tvap_DrawOptions Options, TKClass_ValueAxisParams& AxisParams, const TWO_System& ChartWorld,
                       const TWO_System& PageWorld);
    // The four axes and the frame of an XY or grain-size chart, into a "ChartTemplate" block.
    void DrawXYAchsen(TKolvexDC* DC, TKClass_GrfExpGroup* ParentGroup, TKClass_KDChartAxis* YAxis,
                      TKClass_KDChartAxis* XAxis, const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                      const TWO_System& PageWorld);
    // The time axis's ticks and labels and its title.
    void DrawTimeLineAxis(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                          const TWO_System& ChartWorld, const TWO_System& PageWorld);
    // The bottom edge and the edges of the drawn y axes.
    void DrawTimeLineContour(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TWO_System& ChartWorld,
                             const TWO_System& PageWorld);

    // ---- Chart and time-line series (TK_DrawKDChart_Series.cpp) ----
    void IntDrawSeriesPoints(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                             const TWO_System& ChartWorld, const TWO_System& PageWorld);
    void IntDrawSeriesLables(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                             const TWO_System& ChartWorld, const TWO_System& PageWorld);
    void IntDrawPoints(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                       const TWO_System& ChartWorld, const TWO_System& PageWorld, const TKClass_DataSeqSymbol* Symbol,
                       qint32 YColumn, qint32 XColumn, const TKClass_Table& Table);
    void IntDrawConnectPoints(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                              const TWO_System& ChartWorld, const TWO_System& PageWorld,
                              const TKClass_KDChartLineConnection* Connection, qint32 YColumn, qint32 XColumn,
                              const TKClass_Table& Table);
    void IntDrawPointLabels(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                            const TWO_System& ChartWorld, const TWO_System& PageWorld,
                            const TKClass_KDChartPointLabel* PointLabel, const TKClass_DataSeqSymbol* Symbol,
                            qint32 TextColumn, qint32 YColumn, qint32 XColumn, const TKClass_Table& Table);
    // Points in the plot area of the table (columns 0 and 1).
    void IntDrawSymbols(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                        const TWO_System& ChartWorld, const TWO_System& PageWorld, const TKClass_DataSeqSymbol* Symbol,
                        const TKClass_Table& Table);
    // TimeAxis none for trend curves and bands.
    void IntDrawCurve(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                      const TWO_System& ChartWorld, const TWO_System& PageWorld, const TKClass_Table& Curve,
                      const TKClass_SignOutLine& SignOutLine, const TKClass_KDTimeLineAxis* TimeAxis, bool DrawStair,
                      bool DrawToEndOfChart, bool Mirror);
    void IntDrawBalken(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                       const TWO_System& ChartWorld, const TWO_System& PageWorld, const TKClass_KDTimeLineSerie& Serie);
    void IntDrawStack(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                      const TWO_System& ChartWorld, const TWO_System& PageWorld, const TKClass_KDTimeLineSerie& Serie);
    void IntDrawStackFull(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                          const TWO_System& ChartWorld, const TWO_System& PageWorld,
                          const TKClass_KDTimeLineSerie& Serie);
    void IntDrawTimeLineSymbols(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                                const TWO_System& ChartWorld, const TWO_System& PageWorld,
                                const TKClass_KDTimeLineSerie& Serie);
    void IntDrawHorizontalLine(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                               const TWO_System& ChartWorld, const TWO_System& PageWorld, const TKClass_Line* Line,
                               double Value, double EndX, double StartX);
    void IntDrawLineSpecials(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                             const TWO_System& ChartWorld, const TWO_System& PageWorld,
                             const TKClass_KDTimeLineSpecials* CalculatedLines,
                             const TSummaryStatisticResults& RangeStatistic,
                             const TSummaryStatisticResults& FullStatistic);
    void IntDrawLineRegressionConfidence(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                         const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                         const TWO_System& PageWorld, const TKClass_RegressionVisualResults* Results);
    void IntDrawRegressionTexts(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                                const TWO_System& ChartWorld, const TWO_System& PageWorld,
                                const TKClass_RegressionTextResults* Results);

    // ---- Element answers ----
    // The element name, else message 1513 "Measurement value graphic".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 114; }
    // Message 1513.
    QString GetObjName() override;
    // The time-line series for time lines, the single charts for pie/bar charts, otherwise the
    // chart series.
    TK_Kolvex* TreeViewUI_DefaultClass() override;
    // The placement's Ident becomes KLOT_EKGL.
    void AfterInitProperties() override;
    TKRect CalculateScreenRefreshRectangle() override;
    // The refresh rectangle added, new pictures, CalcDraw, the depending elements.
    void PropertyChangeCalcDrawPict(TKolvexDC& CalcDC) override;
    void LoadSgnSymTabs(const QString& DefaultSignLib) override;
    // The drawing proper; DrawToDevice records it through the screen cache (EMFDrawToDevice).
    void IntDrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                         const TWO_System& World) override;
    void DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                      const TWO_System& World) override;
    // Width 400, no depth range; true.
    using TKClass_GraphicElementar::GetMinElWide;
    bool GetMinElWide(qint32 UserWidth, qint32& Width, double& TopDepth, double& BottomDepth) override;
    // The margins of the kind, measured on the 96-dpi page world, then the base.
    void CalcDraw(TKolvexDC& CalcDC) override;
    // Pie and bar charts: one page per record of the result table (at least one); otherwise 1.
    qint32 GetPageC() override;
    // XY charts and time lines.
    bool POSITION_CanChangeAxisLength() override;
    void POSITION_GetAxisLenghts(qint32& XLength, qint32& YLength) override;
    // The size for the axis lengths goes to the position record (SetPosPoint, mode 1); the
    // element keeps its width and height.
    void POSITION_SetAxisLenghts(qint32 XLength, qint32 YLength) override;
    // The calculation protocol of the Piper, Durov, formation and Schoeller diagrams.
    void GetProtokoll(QString& Text) override;
    QString GetParameterTVName(const QString& ParameterName) override;
    void ClearElementPictures() override;
    void CreateElementPictures() override;
    void FinalLegendCalculation() override;
    void RefreshDependingElements() override;
    TK_Kolvex* GetLegendItems() override;
    // The rename goes to the time-line series, then to the chart series.
    void DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName, TStringList* List) override;

    // ---- The design axes and their conversions (TK_DrawKDChart_Design.cpp) ----
    // The x axis of an XY or grain-size chart; none for every other kind.
    TKClass_ValueAxisParams* GetDesignXAxisParams() const;
    // The y axis of an XY or grain-size chart and the left y axis of a time line; none otherwise.
    TKClass_ValueAxisParams* GetDesignYAxisParams() const;
    // Design coordinates may be axis values: the chart has a design x axis.
    bool AllowAbsoluteDesigns() const;
    // An axis value as a fraction of the design axis (0 to 1 over the plot area); 0 without it.
    double GetDesignPolyPointNormX(double Value) const;
    double GetDesignPolyPointNormY(double Value) const;
    // A fraction of the design axis as an axis value; 0 without it.
    double GetDesignPolyPointX(double NormValue) const;
    double GetDesignPolyPointY(double NormValue) const;
    // RX and RY of every point to fractions (and back, with 4 decimals) on each design axis the
    // chart has.
    void NormierePolyPoints(TKClass_PolyPoints* PolyPoints) const;
    void ReNormierePolyPoints(TKClass_PolyPoints* PolyPoints) const;
    // The position (X, Y) of a design text or symbol as fractions of the plot area: normalised
    // on the design axes when AbsoluteCoords is set and absolute designs are allowed, else as
    // stored. With Clip the element is accepted only when both fractions lie in 0 to 1 within the
    // standard tolerance (SameRealValue); without it always.
    bool CheckUserElement(bool AbsoluteCoords, bool Clip, double Y, double X, double& NormX, double& NormY) const;
    // The band of the grain-size curve areas as a closed polyline of fractions: (Diameter, ToA)
    // of every area left to right, then (Diameter, FromA) right to left; the points of the first
    // and the last area and points of value 0 break the curve. It takes the areas' curve settings.
    void MakePolyLine(const TKClass_GrainConfCurveAreas& CurveAreas, TKClass_UserPolyLine& PolyLine) const;

    // ---- Legend (TK_DrawKDChart_Legend.cpp) ----
    // Every design text whose name holds "%LEG:" (any case) followed by "S=series,L=line" takes
    // line L of the legend macros when S is the series number (from 1).
    void CalcUserTextsLegends(qint32 SerieNumber, const TKClass_LegendMacros* LegendMacros);

    // ---- Property pane (TK_DrawKDChart_Parameters.cpp) ----
    // Message 2715.
    QString TabList_GetInfoHint(qint32 PropID) const override;
    void TabList_AddListItems(TK_Kolvex* PropKolvex, qint32 PropID, TStringList& List) override;
    // The fields, parameters and macros the edited chart object may take, for the frame object
    // the element is bound to; nothing without one. Always true, the hint message 2715.
    bool BuildParameterTree(TK_Kolvex* PropKolvex, qint32 PropID, TKClass_KolvexTree* Tree,
                            QString& InfoHint) override;

    // ---- Quick view and portal links (TK_DrawKDChart_QuickView.cpp) ----
    TKClass_GraphicElementar* QView_IAmQVClassHandler(TK_Kolvex* QVSetting) override;
    // The setting filled from the chart (and assigned back, leaving the chart as it was).
    bool QView_PrepareConfigClass(TK_Kolvex* QVSetting) override;
    // The setting applied, the pictures rebuilt and the depending elements refreshed.
    void QView_DoPropChange(TK_Kolvex* QVSetting, quint16 ChangeCode) override;
    bool QView_HasQVSelectors(TStringList* List) override;
    bool QView_SelectorParamChange(const QString& SelectorName, const QString& Parameter) override;
    void QView_AssignTimeLineAxisRange(const TKClass_QVC_TimeLineAxisRange& Config);
    void QView_AssignTimeLineTimeAxisScale(const TKClass_QVC_TimeLineTimeAxisScale& Config);
    void QView_AssignTimeLineStartRelative(const TKClass_QVC_TimeLineStartRelative& Config);
    // The parameter and the scale range of the XY chart's x or y axis.
    void QView_AssignXAxisParam(const TKClass_QVC_AxisParamBase& Config);
    void QView_AssignYAxisParam(const TKClass_QVC_AxisParamBase& Config);
    void QView_AssignXAxisRange(TKClass_ValueAxisParams& AxisParams, const TKClass_QVC_AxisRangeBase& Config);
    void QView_AssignYAxisRange(TKClass_ValueAxisParams& AxisParams, const TKClass_QVC_AxisRangeBase& Config);
    void QView_AssignXAxisScale(TKClass_ValueAxisParams& AxisParams, const TKClass_QVC_AxisScale& Config);
    void QView_AssignYAxisScale(TKClass_ValueAxisParams& AxisParams, const TKClass_QVC_AxisScale& Config);
    // The left y axis and the time range of the wizard.
    void QView_AssignTimeLine_Wizzard(const TKClass_QVC_TimeLine_Wizzard& Config);
    // Time lines whose time axis has condition links: an area per linked tick label.
    void PORTAL_GetLinkMap(const TWO_System& World, TKClass_LinkMapItems& LinkMap) override;

protected:
    TKClass_DrawKDChart();
    ~TKClass_DrawKDChart() override;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    // The element's help topic and those of its fixed children.
    void InitHelpClassID() override;

private:
    TKClass_KDChartTemplate* Template() const;
    // The painter of the drawing routines: the element's layer and template.
    TKDChartPainter Painter(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                            const TWO_System& ChartWorld, const TWO_System& PageWorld);
    TKClass_KDChartSeries* ChartSeries() const;
    TKClass_KDTimeLineSeries* TimeLineSeries() const;
    // The margins (CalcDraw) of the value axes of XY, grain-size and Schoeller charts and of a
    // time line.
    void CalcValueAxisMargins(const TWO_System& World, const TKClass_ValueAxisParams* X,
                              const TKClass_ValueAxisParams* Y, const QString& XTitle, const QString& YTitle);
    void CalcTimeLineMargins(const TWO_System& World);
    // The height of both vertical margins.
    qint32 VerticalMargins() const;

    // ---- Loading (TK_DrawKDChart_Pictures.cpp) ----
    struct TLoadRun;
    bool CollectDataTypes(TLoadRun& Run);
    void LoadPerObject(TLoadRun& Run);
    void LoadSeries(TLoadRun& Run, TKClass_KDChartSerie* Serie, const TKClass_KDChartDataSource& Source);
    void LoadTimeLine(TLoadRun& Run);
    void LoadTimeLineSerie(TLoadRun& Run, TKClass_KDTimeLineSerie& Serie);
    void LoadGrain(TLoadRun& Run);
    void BuildSeriePoints(TLoadRun& Run, TKClass_KDChartSerie* Serie, const TKClass_KDChartDataSource& Source,
                          TKChartSerieRequest& Request);
    void FinalCalculation();

    TKOwned<TKClass_LegendItems> FLegendItems;
};
