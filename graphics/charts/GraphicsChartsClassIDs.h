#pragma once

// STORED FORMAT: class ids of the class-id table (config/data/ClassIDs.tsv), written into every
// class stream. A change needs a round-trip test.

#include "graphics/document/GraphicsDocumentClassIDs.h"   // TimeLineAxisClassID, DataSeqSymbolClassID
#include "graphics/primitives/GraphicsClassIDs.h"         // DepthAxisClassID, ValueAxisClassID, ...
#include "queries/object/QueriesObjectClassIDs.h"         // PreSelectionClassID

#include <QtCore/QtGlobal>

// The data-sequence element and its parameter tree, besides the ids the graphics primitives
// name already: the depth axis (DepthAxisClassID, 122), the value axis (ValueAxisClassID, 125),
// the series (DataSeqSerieClassID, 131), the grid (DataSeqGridClassID, 133) and its lines
// (DataSeqGridLinesClassID, 142).
constexpr quint16 DepthAxisParamsClassID = 120;
constexpr quint16 DepthAxisTextClassID = 121;
constexpr quint16 ValueAxisParamsClassID = 123;
constexpr quint16 ValueAxisTextClassID = 124;
constexpr quint16 DataSeqParamClassID = 126;
constexpr quint16 DataSeqGraphicClassID = 127;
constexpr quint16 DataSeqTableClassID = 128;
constexpr quint16 DataSeqLinkClassID = 129;
constexpr quint16 DataSeqPeakValuesClassID = 130;
constexpr quint16 DataSeqSeriesClassID = 132;
constexpr quint16 DataSeqClassID = 134;
constexpr quint16 DrawDataSequenceClassID = 138;
constexpr quint16 DataSeqSeriesOptionsClassID = 140;
constexpr quint16 DataSeqCurveClassID = 141;
constexpr quint16 DataSeqCaptionClassID = 229;
constexpr quint16 DataSeqLayoutClassID = 230;
constexpr quint16 DataSeqDrawSeriesClassID = 232;
constexpr quint16 DataSeqSeriesExtOptionsClassID = 252;
constexpr quint16 DataSeqCurveLegendClassID = 406;
constexpr quint16 LegendMacroClassID = 487;
constexpr quint16 LegendMacrosClassID = 488;
constexpr quint16 QVC_DataSeqRangeSelElementClassID = 492;
constexpr quint16 ExtValueAxisRangeClassID = 740;

// The time axis of time-line charts (TimeLineAxisClassID, 384, of the graphic document) with its
// range, scale and text (KDTimeAxisTextClassID, 388, of the graphics primitives).
constexpr quint16 KDTimeAxisScaleClassID = 387;
constexpr quint16 KDTimeAxisRangeClassID = 391;

// The shared classes of the charts: the plotted parameter, the chart axis, the two simplest
// chart kinds and the free text of a chart design (UserTextClassID, 407, of the graphics
// primitives).
constexpr quint16 KDChartTriangleClassID = 311;
constexpr quint16 KDChartParameterClassID = 316;
constexpr quint16 KDChartXYClassID = 348;
constexpr quint16 KDChartAxisClassID = 349;

// Owners whose rules the classes here follow, asked for by id: the chart kinds and time lines of
// later work (the circle chart, KDChartCircleClassID, 1152, comes from the graphics primitives;
// the pre-selection from the object queries' ids, the parameter list of the data-sequence import
// from the measurements).
constexpr quint16 KDChartGrainClassID = 722;
constexpr quint16 KDTimeLineChartClassID = 383;
constexpr quint16 KDTimeLineYAxisClassID = 385;
constexpr quint16 KDChartSchoellerClassID = 901;

// The settings of a chart series, the statistics of a data-sequence series and their equations
// (the point labels, KDChartPointLabelClassID, 337, and the connection line,
// KDChartLineConnectionClassID, 585, come from the graphics primitives).
constexpr quint16 KDChartDataSourceClassID = 315;
constexpr quint16 DataSeqStatisticClassID = 772;
constexpr quint16 DataSeqStatisticsClassID = 773;
constexpr quint16 DataSeqStatisticOptionsClassID = 774;
constexpr quint16 Math_EquationElementarClassID = 779;
constexpr quint16 Math_EquationLinearClassID = 780;
constexpr quint16 Math_EquationTransformClassID = 1012;
// The owners a chart data source asks whether it lies in a grain-size chart: the chart
// parameters and their chart.
constexpr quint16 KDChartParamsClassID = 310;
constexpr quint16 KDChartClassID = 240;
// The measurement-value chart element.
constexpr quint16 DrawKDChartClassID = 241;

// The chart model: the series holders of the chart parameters (the time-line series of 382 hold
// a KDTimeLineSeriesClassID collection), the chart series with their XY formulas, and the design
// with its areas, texts and symbols (the user symbol, UserSymbolClassID, 648, comes from the
// graphics primitives).
constexpr quint16 KDChartSeriesClassID = 312;
constexpr quint16 KDChartSerieClassID = 313;
constexpr quint16 KDChartDrawSeriesClassID = 314;
constexpr quint16 KDTimeLineDrawSeriesClassID = 382;
constexpr quint16 UserPolyLinesClassID = 404;
constexpr quint16 KDChartDesignClassID = 405;
constexpr quint16 UserTextsClassID = 408;
constexpr quint16 UserSymbolsClassID = 649;
constexpr quint16 KDChartXYSeriesParametersClassID = 910;

// Hydrochemistry: the parameter and parameter list of a hydrochemical diagram and the three
// diagram kinds.
constexpr quint16 DiagParamClassID = 360;
constexpr quint16 DiagParamsClassID = 361;
constexpr quint16 KDChartPiperClassID = 362;
constexpr quint16 KDChartDurovClassID = 363;
constexpr quint16 KDChartGeneseClassID = 364;

// Time lines: the calculated lines of a series and the stored sources of a regression.
constexpr quint16 KDTimeLineSpecialClassID = 392;
constexpr quint16 KDTimeLineSpecialsClassID = 393;
constexpr quint16 RegressionSourceClassID = 1128;
constexpr quint16 RegressionSourcesClassID = 1129;
constexpr quint16 SDL_MatrixClassID = 1132;
constexpr quint16 SDL_VectorClassID = 1133;

// The setting objects of a time-line series, owned by the series (379) in its collection (381).
constexpr quint16 KDTimeLineSerieClassID = 379;
constexpr quint16 KDTimeLineSeriesClassID = 381;
constexpr quint16 KDTimeLineDataSourceClassID = 380;
constexpr quint16 KDTimeLineGraphicClassID = 386;
constexpr quint16 KDTimeLineCalculationClassID = 389;
constexpr quint16 KDTimeLineFixedLineClassID = 394;
constexpr quint16 KDTimeLineAggregationClassID = 395;
constexpr quint16 KDTimeLineStackGraphicClassID = 538;
constexpr quint16 KDTimeLineSerieTimeRangeClassID = 646;
constexpr quint16 KDMesFrequencyClassID = 650;

// Results, test settings, warnings and log options of a regression; the time-line regression
// (1127) owns them.
constexpr quint16 KDTimeLineRegressionClassID = 1127;
constexpr quint16 RegressionWarningClassID = 1130;
constexpr quint16 RegressionWarningListClassID = 1131;
constexpr quint16 RegressionVisualResultClassID = 1134;
constexpr quint16 RegressionTextResultClassID = 1135;
constexpr quint16 RegressionTextResultsClassID = 1136;
constexpr quint16 RegressionVisualResultsClassID = 1137;
constexpr quint16 RegressionMesValueEventClassID = 1138;
constexpr quint16 RegressionMesValueEventsClassID = 1139;
constexpr quint16 RegressionTTestSettingsClassID = 1202;
constexpr quint16 RegressionChiTestSettingsClassID = 1203;
constexpr quint16 RegressionLogOptionsClassID = 1211;

// The chart template (KDChartTemplateClassID, 309, of the graphics primitives) and its text
// options.
constexpr quint16 TextDrawOptionClassID = 336;

// The quick-view settings of time-line and XY charts.
constexpr quint16 QVC_TimeLineStartRelativeClassID = 448;
constexpr quint16 QVC_TimeLineAxisRangeClassID = 476;
constexpr quint16 QVC_XAxisParamClassID = 479;
constexpr quint16 QVC_YAxisParamClassID = 480;
constexpr quint16 QVC_TimeLineLeftAxisParamClassID = 482;
constexpr quint16 QVC_TimeLineRightAxisParamClassID = 489;
constexpr quint16 QVC_AxisParamBaseClassID = 542;
constexpr quint16 QVC_AxisRangeBaseClassID = 593;
constexpr quint16 QVC_XAxisRangeClassID = 594;
constexpr quint16 QVC_YAxisRangeClassID = 595;
constexpr quint16 QVC_TimeLine_WizzardClassID = 680;
constexpr quint16 QVC_AxisScaleClassID = 1058;
constexpr quint16 QVC_XAxisScaleClassID = 1059;
constexpr quint16 QVC_YAxisScaleClassID = 1060;
constexpr quint16 QVC_TimeLineYAxisScaleLeftClassID = 1251;
constexpr quint16 QVC_TimeLineYAxisScaleRightClassID = 1252;
constexpr quint16 QVC_TimeLineTimeAxisScaleClassID = 1253;

// The single charts (their template, KDChartTemplateSingleChartsClassID, 679, comes from the
// graphics primitives), the Schoeller diagram's parameters and the rose chart with its value
// parameter and value legend.
constexpr quint16 KDSingleChartsClassID = 666;
constexpr quint16 SingleChartParamClassID = 667;
constexpr quint16 SingleChartParamsClassID = 668;
constexpr quint16 SchoellerChartParamClassID = 899;
constexpr quint16 SchoellerChartParamsClassID = 900;
constexpr quint16 KDChartRoseClassID = 964;
constexpr quint16 ValueParamClassID = 1021;
constexpr quint16 Chart_ValueLegendClassID = 1023;
// The radial axis of the circle chart (KDChartCircleClassID, 1152, of the graphics primitives).
constexpr quint16 KDChartAxisCircleClassID = 1151;
