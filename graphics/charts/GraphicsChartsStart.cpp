/*
 * Enters the element classes of data sequences, axes and the various chart kinds in the model
 * class registry, each type paired with a class ID constant. Control begins in
 * RegisterGraphicsChartsStartupSteps, which runs neither routine itself but hands two function
 * pointers to the step list: the class registration under kstp_Classes and the hydrochemical
 * evaluation under kstp_Services. When the class step runs, RegisterGraphicsChartsClasses works
 * down one flat list, lets five further routines add groups of their own and installs two
 * conversions for old elements. The code here keeps no state of its own between these calls.
 */
#include "graphics/charts/GraphicsChartsStart.h"

#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/TK_DataSeq.h"
#include "graphics/charts/element/TK_DrawKDChart.h"
#include "graphics/charts/TK_DataSeqAxes.h"
#include "graphics/charts/TK_DataSeqGraphic.h"
#include "graphics/charts/TK_DataSeqLayout.h"
#include "graphics/charts/TK_DataSeqParam.h"
#include "graphics/charts/TK_DataSeqSeries.h"
#include "graphics/charts/TK_DiagParam.h"
#include "graphics/charts/TK_DiagParams.h"
#include "graphics/charts/TK_DrawDataSequence.h"
#include "graphics/charts/TK_ExtValueAxisRange.h"
#include "graphics/charts/TK_HydroChemDiagrams.h"
#include "graphics/charts/TK_DataSeqStatistic.h"
#include "graphics/charts/TK_KDChartAxis.h"
#include "graphics/charts/TK_KDChartDataSource.h"
#include "graphics/charts/TK_KDChartLineConnection.h"
#include "graphics/charts/TK_KDChartPointLabel.h"
#include "graphics/charts/TK_KDChartParameter.h"
#include "graphics/charts/TK_KDChartTriangle.h"
#include "graphics/charts/TK_KDChartXY.h"
#include "graphics/charts/model/TK_KDChart.h"
#include "graphics/charts/model/TK_KDChartCircle.h"
#include "graphics/charts/model/TK_KDChartDesign.h"
#include "graphics/charts/model/TK_KDChartGrain.h"
#include "graphics/charts/model/TK_KDChartParams.h"
#include "graphics/charts/model/TK_KDChartRose.h"
#include "graphics/charts/model/TK_KDChartSchoeller.h"
#include "graphics/charts/model/TK_KDChartSerie.h"
#include "graphics/charts/model/TK_KDSingleCharts.h"
#include "graphics/charts/TK_KDTimeAxisRange.h"
#include "graphics/charts/TK_KDTimeAxisScale.h"
#include "graphics/charts/TK_KDTimeAxisText.h"
#include "graphics/charts/timelines/TK_KDTimeLineAxis.h"
#include "graphics/charts/TK_LegendMacros.h"
#include "graphics/charts/TK_Math_EquationElementar.h"
#include "graphics/charts/TK_Math_EquationLinear.h"
#include "graphics/charts/TK_Math_EquationTransform.h"
#include "graphics/charts/TK_QVC_DataSeqRangeSelElement.h"
#include "graphics/document/TK_QVConfigCatalogue.h"
#include "graphics/charts/TK_UserText.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/model/TK_KDChartTemplate.h"
#include "graphics/charts/regression/TK_KDTimeLineRegression.h"
#include "graphics/charts/regression/TK_RegressionSource.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"
#include "graphics/charts/timelines/TK_KDTimeLineSpecial.h"
#include "graphics/charts/regression/TK_RegressionTextResults.h"
#include "graphics/charts/regression/TK_RegressionVisualResults.h"
#include "graphics/charts/regression/TK_RegressionWarnings.h"
#include "graphics/charts/timelines/TK_KDTimeLineChart.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "graphics/charts/timelines/TK_QVC_TimeLine.h"

#include <QtCore/QString>

// In each call the template argument picks the type and the function argument gives the ID it is
// entered under, so the two have to be changed together. The list is not sorted by ownership, and
// halfway through it the classes of one element are still incomplete. Treat the function as one
// unit that has to finish before its elements are used.
void RegisterGraphicsChartsClasses()
{
    // Depth and value axis follow the same pattern of scale, labels and then the axis itself;
    // TKClass_DataSeq reaches the first two through Skala() and Beschriftung() of the axis.
    RegisterModelClass<TKClass_DepthAxisParams>(DepthAxisParamsClassID);
    RegisterModelClass<TKClass_DepthAxisText>(DepthAxisTextClassID);
    RegisterModelClass<TKClass_DepthAxis>(DepthAxisClassID);
    RegisterModelClass<TKClass_ValueAxisParams>(ValueAxisParamsClassID);
    RegisterModelClass<TKClass_ValueAxisText>(ValueAxisTextClassID);
    RegisterModelClass<TKClass_ValueAxis>(ValueAxisClassID);
    RegisterModelClass<TKClass_DataSeqParam>(DataSeqParamClassID);
    RegisterModelClass<TKClass_DataSeqGraphic>(DataSeqGraphicClassID);
    RegisterModelClass<TKClass_DataSeqTable>(DataSeqTableClassID);
    RegisterModelClass<TKClass_DataSeqLink>(DataSeqLinkClassID);
    RegisterModelClass<TKClass_DataSeqPeakValues>(DataSeqPeakValuesClassID);
    // The singular and the plural are two different classes with two IDs: CONV3TO5 of the data
    // sequence adds a TKClass_DataSeqSerie to the collection TKClass_DataSeqSeries. The names
    // differ by one letter, so check both halves of a line when editing it.
    RegisterModelClass<TKClass_DataSeqSerie>(DataSeqSerieClassID);
    RegisterModelClass<TKClass_DataSeqSeries>(DataSeqSeriesClassID);
    RegisterModelClass<TKClass_DataSeqGrid>(DataSeqGridClassID);
    // The element comes before TKClass_DataSeqLayout and TKClass_DataSeqDrawSeries, although its
    // InitProperties sets up both as children. Entering it here therefore does not mean that all
    // its parts are already known.
    RegisterModelClass<TKClass_DataSeq>(DataSeqClassID);
    RegisterModelClass<TKClass_DrawDataSequence>(DrawDataSequenceClassID);
    RegisterModelClass<TKClass_DataSeqSeriesOptions>(DataSeqSeriesOptionsClassID);
    RegisterModelClass<TKClass_DataSeqCurve>(DataSeqCurveClassID);
    RegisterModelClass<TKClass_DataSeqGridLines>(DataSeqGridLinesClassID);
    RegisterModelClass<TKClass_DataSeqCaption>(DataSeqCaptionClassID);
    RegisterModelClass<TKClass_DataSeqLayout>(DataSeqLayoutClassID);
    RegisterModelClass<TKClass_DataSeqDrawSeries>(DataSeqDrawSeriesClassID);
    RegisterModelClass<TKClass_DataSeqSeriesExtOptions>(DataSeqSeriesExtOptionsClassID);
    RegisterModelClass<TKClass_DataSeqCurveLegend>(DataSeqCurveLegendClassID);
    RegisterModelClass<TKClass_LegendMacro>(LegendMacroClassID);
    RegisterModelClass<TKClass_LegendMacros>(LegendMacrosClassID);
    RegisterModelClass<TKClass_QVC_DataSeqRangeSelElement>(QVC_DataSeqRangeSelElementClassID);
    // The setting is named by the class name as text, which the compiler does not compare with the
    // type registered just above. Renaming the class means changing this string as well.
    RegisterQVConfigSetting(kqvg_DataSeq, QStringLiteral("TKClass_QVC_DataSeqRangeSelElement"), 1, 1);
    RegisterModelClass<TKClass_ExtValueAxisRange>(ExtValueAxisRangeClassID);

    // The constant is spelt without the KD of its type, unlike the three time axis parts that
    // follow, so a search for the full type name does not find the ID.
    RegisterModelClass<TKClass_KDTimeLineAxis>(TimeLineAxisClassID);
    RegisterModelClass<TKClass_KDTimeAxisScale>(KDTimeAxisScaleClassID);
    RegisterModelClass<TKClass_KDTimeAxisText>(KDTimeAxisTextClassID);
    RegisterModelClass<TKClass_KDTimeAxisRange>(KDTimeAxisRangeClassID);

    RegisterModelClass<TKClass_KDChartTriangle>(KDChartTriangleClassID);
    RegisterModelClass<TKClass_KDChartParameter>(KDChartParameterClassID);
    RegisterModelClass<TKClass_KDChartXY>(KDChartXYClassID);
    RegisterModelClass<TKClass_KDChartAxis>(KDChartAxisClassID);
    RegisterModelClass<TKClass_UserText>(UserTextClassID);
    // Installed in the same step as the classes and after the data-sequence types above, so the
    // target element of the conversion is already registered at this point.
    InstallDataSeqOldElementConversion();

    RegisterModelClass<TKClass_DiagParam>(DiagParamClassID);
    RegisterModelClass<TKClass_DiagParams>(DiagParamsClassID);
    RegisterModelClass<TKClass_KDChartPiper>(KDChartPiperClassID);
    RegisterModelClass<TKClass_KDChartDurov>(KDChartDurovClassID);
    RegisterModelClass<TKClass_KDChartGenese>(KDChartGeneseClassID);

    RegisterModelClass<TKClass_KDChartDataSource>(KDChartDataSourceClassID);
    RegisterModelClass<TKClass_KDChartPointLabel>(KDChartPointLabelClassID);
    RegisterModelClass<TKClass_KDChartLineConnection>(KDChartLineConnectionClassID);
    RegisterModelClass<TKClass_DataSeqStatistic>(DataSeqStatisticClassID);
    RegisterModelClass<TKClass_DataSeqStatistics>(DataSeqStatisticsClassID);
    RegisterModelClass<TKClass_DataSeqStatisticOptions>(DataSeqStatisticOptionsClassID);
    RegisterModelClass<TKClass_Math_EquationElementar>(Math_EquationElementarClassID);
    RegisterModelClass<TKClass_Math_EquationLinear>(Math_EquationLinearClassID);
    RegisterModelClass<TKClass_Math_EquationTransform>(Math_EquationTransformClassID);

    RegisterModelClass<TKClass_KDTimeLineSerie>(KDTimeLineSerieClassID);
    RegisterModelClass<TKClass_KDTimeLineSeries>(KDTimeLineSeriesClassID);
    RegisterModelClass<TKClass_KDTimeLineSpecial>(KDTimeLineSpecialClassID);
    RegisterModelClass<TKClass_KDTimeLineSpecials>(KDTimeLineSpecialsClassID);
    RegisterModelClass<TKClass_RegressionSource>(RegressionSourceClassID);
    RegisterModelClass<TKClass_RegressionSources>(RegressionSourcesClassID);
    RegisterModelClass<TKClass_KDTimeLineRegression>(KDTimeLineRegressionClassID);
    RegisterModelClass<TKClass_SDL_Matrix>(SDL_MatrixClassID);
    RegisterModelClass<TKClass_SDL_Vector>(SDL_VectorClassID);

    // These four routines register their classes themselves. A class from the time-line settings
    // or from the regression warnings, visual results or text results is therefore not listed
    // here, and adding it here too would register it twice.
    RegisterKDTimeLineSettingsClasses();
    RegisterRegressionWarningClasses();
    RegisterRegressionVisualResultClasses();
    RegisterRegressionTextResultClasses();

    RegisterModelClass<TKClass_TextDrawOption>(TextDrawOptionClassID);
    RegisterModelClass<TKClass_KDChartTemplate>(KDChartTemplateClassID);
    RegisterModelClass<TKClass_KDTimeLineYAxis>(KDTimeLineYAxisClassID);
    RegisterModelClass<TKClass_KDTimeLineChart>(KDTimeLineChartClassID);
    // Like the four routines above, this one brings its own list, here for the quick-view classes
    // of time lines.
    RegisterQVCTimeLineClasses();

    RegisterModelClass<TKClass_KDSingleCharts>(KDSingleChartsClassID);
    RegisterModelClass<TKClass_SingleChartParam>(SingleChartParamClassID);
    RegisterModelClass<TKClass_SingleChartParams>(SingleChartParamsClassID);
    RegisterModelClass<TKClass_KDChartTemplateSingleCharts>(KDChartTemplateSingleChartsClassID);
    RegisterModelClass<TKClass_KDChartGrain>(KDChartGrainClassID);
    RegisterModelClass<TKClass_SchoellerChartParam>(SchoellerChartParamClassID);
    RegisterModelClass<TKClass_SchoellerChartParams>(SchoellerChartParamsClassID);
    RegisterModelClass<TKClass_KDChartSchoeller>(KDChartSchoellerClassID);
    RegisterModelClass<TKClass_KDChartRose>(KDChartRoseClassID);
    RegisterModelClass<TKClass_ValueParam>(ValueParamClassID);
    RegisterModelClass<TKClass_Chart_ValueLegend>(Chart_ValueLegendClassID);
    RegisterModelClass<TKClass_KDChartAxisCircle>(KDChartAxisCircleClassID);
    RegisterModelClass<TKClass_KDChartCircle>(KDChartCircleClassID);

    // Here the chart comes first and its parameters, series and design follow, the reverse of the
    // axis groups at the top of the list.
    RegisterModelClass<TKClass_KDChart>(KDChartClassID);
    RegisterModelClass<TKClass_KDChartParams>(KDChartParamsClassID);
    RegisterModelClass<TKClass_KDChartDrawSeries>(KDChartDrawSeriesClassID);
    RegisterModelClass<TKClass_KDTimeLineDrawSeries>(KDTimeLineDrawSeriesClassID);
    RegisterModelClass<TKClass_KDChartSeries>(KDChartSeriesClassID);
    RegisterModelClass<TKClass_KDChartSerie>(KDChartSerieClassID);
    RegisterModelClass<TKClass_KDChartXYSeriesParameters>(KDChartXYSeriesParametersClassID);
    RegisterModelClass<TKClass_KDChartDesign>(KDChartDesignClassID);
    RegisterModelClass<TKClass_UserPolyLines>(UserPolyLinesClassID);
    // The plural class only; the single TKClass_UserText is entered much further up, beside the XY
    // chart and the chart axis.
    RegisterModelClass<TKClass_UserTexts>(UserTextsClassID);
    RegisterModelClass<TKClass_UserSymbol>(UserSymbolClassID);
    RegisterModelClass<TKClass_UserSymbols>(UserSymbolsClassID);
    RegisterModelClass<TKClass_DrawKDChart>(DrawKDChartClassID);
    // Stands last, when the chart, its parameters, series, design and user texts have been
    // registered, so the converted elements find their classes.
    InstallKDChartOldElementConversion();
}

// Only describes the work to the step list; nothing is registered or installed until the caller's
// start-up sequence runs the steps.
void RegisterGraphicsChartsStartupSteps(TKStartupSteps& Steps)
{
    // The address of the function is passed, not its result, so it must keep a signature without
    // parameters.
    Steps.Register(kstp_Classes, QStringLiteral("graphics charts classes"), &RegisterGraphicsChartsClasses);
    // Kept apart from the class step because it installs a function and not a model class; it is
    // filed under the services instead.
    Steps.Register(kstp_Services, QStringLiteral("hydrochemical evaluation"), &InstallHydroChemicalEvaluation);
}
