/*
 * Announces the chart frames to the frame registration so that they can be found at run time. Two
 * kinds of entry are made: frames, registered by name, and descriptor classes, registered as keys.
 * The registration routine is not called directly here but handed to the start-up steps, which run
 * it in the user-interface phase. The long include list serves the class lists in that routine,
 * which name each frame class as a template argument.
 */
#include "graphics/charts/frames/GraphicsChartsFrames.h"

#include "config/KolvexStartupSteps.h"
#include "graphics/charts/TK_DataSeqGraphic.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/frames/ChartEditorFrames.h"
#include "graphics/charts/frames/FRM_DataSeqAngleParam.h"
#include "graphics/charts/frames/FRM_DataSeqCaption.h"
#include "graphics/charts/frames/FRM_DataSeqCurve.h"
#include "graphics/charts/frames/FRM_DataSeqDrawSeries.h"
#include "graphics/charts/frames/FRM_DataSeqGraphic.h"
#include "graphics/charts/frames/FRM_DataSeqGrid.h"
#include "graphics/charts/frames/FRM_DataSeqLink.h"
#include "graphics/charts/frames/FRM_DataSeqParam.h"
#include "graphics/charts/frames/FRM_DataSeqPeakValues.h"
#include "graphics/charts/frames/FRM_DataSeqSerie.h"
#include "graphics/charts/frames/FRM_DataSeqSeriesExtOptions.h"
#include "graphics/charts/frames/FRM_DataSeqSingleValues.h"
#include "graphics/charts/frames/FRM_DataSeqSymbol.h"
#include "graphics/charts/frames/FRM_DataSeqTable.h"
#include "graphics/charts/frames/FRM_DataSeqValueAxisEachSerie.h"
#include "graphics/charts/frames/FRM_DiagParam.h"
#include "graphics/charts/frames/FRM_ExtValueAxisRange.h"
#include "graphics/charts/frames/FRM_KDMesFrequency.h"
#include "graphics/charts/frames/FRM_KDTimeAxisRange.h"
#include "graphics/charts/frames/FRM_KDTimeAxisScale.h"
#include "graphics/charts/frames/FRM_KDTimeAxisText.h"
#include "graphics/charts/frames/FRM_KDTimeLineAggregation.h"
#include "graphics/charts/frames/FRM_KDTimeLineAxis.h"
#include "graphics/charts/frames/FRM_KDTimeLineCalculation.h"
#include "graphics/charts/frames/FRM_KDTimeLineDataSource.h"
#include "graphics/charts/frames/FRM_KDTimeLineFixedLine.h"
#include "graphics/charts/frames/FRM_KDTimeLineGraphic.h"
#include "graphics/charts/frames/FRM_KDTimeLineRegression.h"
#include "graphics/charts/frames/FRM_KDTimeLineSerie.h"
#include "graphics/charts/frames/FRM_KDTimeLineSpecial.h"
#include "graphics/charts/frames/FRM_KDTimeLineStackGraphic.h"
#include "graphics/charts/frames/FRM_KDTimeLineYAxis.h"
#include "graphics/charts/frames/FRM_QVC_AxisParamBase.h"
#include "graphics/charts/frames/FRM_QVC_AxisRangeBase.h"
#include "graphics/charts/frames/FRM_QVC_AxisScale.h"
#include "graphics/charts/frames/FRM_QVC_DataSeqRangeSelElement.h"
#include "graphics/charts/frames/FRM_QVC_TimeLineAxisRange.h"
#include "graphics/charts/frames/FRM_QVC_TimeLineTimeAxisScale.h"
#include "graphics/charts/frames/FRM_QVC_TimeLine_Wizzard.h"
#include "graphics/charts/frames/FRM_RegressionChiTestSettings.h"
#include "graphics/charts/frames/FRM_RegressionLogOptions.h"
#include "graphics/charts/frames/FRM_RegressionMesValueEvent.h"
#include "graphics/charts/frames/FRM_RegressionSource.h"
#include "graphics/charts/frames/FRM_RegressionTTestSettings.h"
#include "graphics/charts/frames/FRM_RegressionTextResult.h"
#include "graphics/charts/frames/FRM_RegressionVisualResult.h"
#include "graphics/charts/frames/FRM_ReportColHeaderText.h"
#include "graphics/charts/frames/FRM_ReportStatLocData.h"
#include "graphics/charts/frames/FRM_ValueAxis.h"
#include "graphics/charts/frames/FRM_ValueAxisParams.h"
#include "graphics/charts/frames/FRM_ValueAxisRange.h"
#include "graphics/charts/frames/FRM_ValueAxisText.h"
#include "graphics/charts/frames/frm_qvc_timelinestartrelative.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtCore/QString>

// Makes the registrations group by group and ends with RegisterChartEditorFrames, which adds the
// frames of the chart itself. The routine keeps no state and does not check for an earlier run, so
// each call makes all the registrations again. To add a frame, include its header and enter its
// class in the list of its group; a frame whose model is chosen through a new descriptor class
// needs a RegisterFrameKeyClass call as well. The two prefixes are easy to confuse: TKFrame_ marks
// the descriptors, TKFRM_ the frames.
void StartGraphicsChartsFrames()
{
    // Value axes and their ranges, report column titles and statistic location data.
    for (const TK_KolvexClass key :
         {TK_KolvexClass::Of<TKFrame_ValueAxisRange>(), TK_KolvexClass::Of<TKFrame_DataSeqValueAxisEachSerie>(),
          TK_KolvexClass::Of<TKFrame_ReportStatLocData>()})
        RegisterFrameKeyClass(key);
    // The frame names are what other frames use to reach a frame without including its header, as
    // TKFRM_ValueAxisText does for its font sub-frame. Three of the eight frames here have a
    // like-named descriptor in the list above: the axis range, the value axis of each series and
    // the statistic location data. The other five are registered by name alone.
    // TKQVCUserRangeFrame is in none of the lists because it is abstract and serves only as a
    // base, and TGRF_KDTimeAxisTime is a popup with its own show function, not a property frame.
    for (const TK3PropertyFrameClass frame :
         {FrameClassOf<TKFRM_ValueAxis>(), FrameClassOf<TKFRM_ValueAxisParams>(), FrameClassOf<TKFRM_ValueAxisText>(),
          FrameClassOf<TKFRM_ValueAxisRange>(), FrameClassOf<TKFRM_DataSeqValueAxisEachSerie>(),
          FrameClassOf<TKFRM_ExtValueAxisRange>(), FrameClassOf<TKFRM_ReportColHeaderText>(),
          FrameClassOf<TKFRM_ReportStatLocData>()})
        RegisterFrameClassName(frame);
    // Time lines, the time axis and the quick-view settings of charts.
    for (const TK3PropertyFrameClass frame :
         {FrameClassOf<TKFRM_KDMesFrequency>(), FrameClassOf<TKFRM_KDTimeLineSerie>(),
          FrameClassOf<TKFRM_KDTimeLineDataSource>(), FrameClassOf<TKFRM_KDTimeLineCalculation>(),
          FrameClassOf<TKFRM_KDTimeLineGraphic>(), FrameClassOf<TKFRM_KDTimeLineStackGraphic>(),
          FrameClassOf<TKFRM_KDTimeLineFixedLine>(), FrameClassOf<TKFRM_KDTimeLineAggregation>(),
          FrameClassOf<TKFRM_KDTimeLineSpecial>(), FrameClassOf<TKFRM_KDTimeLineRegression>(),
          FrameClassOf<TKFRM_KDTimeLineAxis>(), FrameClassOf<TKFRM_KDTimeLineYAxis>(),
          FrameClassOf<TKFRM_KDTimeAxisRange>(), FrameClassOf<TKFRM_KDTimeAxisScale>(),
          FrameClassOf<TKFRM_KDTimeAxisText>(), FrameClassOf<TKFRM_QVC_AxisParamBase>(),
          FrameClassOf<TKFRM_QVC_AxisRangeBase>(), FrameClassOf<TKFRM_QVC_AxisScale>(),
          FrameClassOf<TKFRM_QVC_TimeLineTimeAxisScale>(), FrameClassOf<TKFRM_QVC_TimeLineAxisRange>(),
          FrameClassOf<TKFRM_QVC_TimeLineStartRelative>(), FrameClassOf<TKFRM_QVC_DataSeqRangeSelElement>(),
          FrameClassOf<TKFRM_QVC_TimeLine_Wizzard>()})
        RegisterFrameClassName(frame);
    // The regression frames (their collections are edited by the generic collection frame).
    for (const TK3PropertyFrameClass frame :
         {FrameClassOf<TKFRM_RegressionSource>(), FrameClassOf<TKFRM_RegressionVisualResult>(),
          FrameClassOf<TKFRM_RegressionTextResult>(), FrameClassOf<TKFRM_RegressionTTestSettings>(),
          FrameClassOf<TKFRM_RegressionChiTestSettings>(), FrameClassOf<TKFRM_RegressionMesValueEvent>(),
          FrameClassOf<TKFRM_RegressionLogOptions>()})
        RegisterFrameClassName(frame);
    // The data-sequence frames and the hydrochemical diagram parameter (the angle parameter's key
    // comes with the graphics primitives' frames).
    for (const TK3PropertyFrameClass frame :
         {FrameClassOf<TKfrm_DataSeqAngleParam>(), FrameClassOf<TKFRM_DataSeqCaption>(),
          FrameClassOf<TKFRM_DataSeqCurve>(), FrameClassOf<TKFRM_DataSeqDrawSeries>(),
          FrameClassOf<TKFRM_DataSeqGraphic>(), FrameClassOf<TKFRM_DataSeqGrid>(), FrameClassOf<TKFRM_DataSeqLink>(),
          FrameClassOf<TKFRM_DataSeqParam>(), FrameClassOf<TKFRM_DataSeqSerie>(),
          FrameClassOf<TKFRM_DataSeqPeakValues>(), FrameClassOf<TKFRM_DataSeqSeriesExtOptions>(),
          FrameClassOf<TKFRM_DataSeqSingleValues>(), FrameClassOf<TKFRM_DataSeqSymbol>(),
          FrameClassOf<TKFRM_DataSeqTable>(), FrameClassOf<TKFRM_DiagParam>()})
        RegisterFrameClassName(frame);
    // The descriptor for the single values belongs with TKFRM_DataSeqSingleValues from the list
    // above. It is registered on its own because that loop takes frame classes, not descriptor
    // classes.
    RegisterFrameKeyClass(TK_KolvexClass::Of<TKFrame_DataSeqSingleValues>());
    // The chart, its axes, parameters and data sources, and the chart-bound element frames.
    RegisterChartEditorFrames();
}

// Call this before the start-up steps are run. It only enters the routine; no frame is registered
// until the step itself is carried out.
void RegisterGraphicsChartsFramesStartupSteps(TKStartupSteps& Steps)
{
    // The routine is passed as a function pointer, so it has to stay a free function without
    // parameters; anything it needs must be reachable without arguments.
    Steps.Register(kstp_UserInterface, QStringLiteral("chart frames"), &StartGraphicsChartsFrames);
}
