#include "graphics/charts/frames/GraphicsChartsFrames.h"

#include "config/KolvexStartupSteps.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/frames/FRM_DataSeqValueAxisEachSerie.h"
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
#include "graphics/charts/frames/FRM_ReportColHeaderText.h"
#include "graphics/charts/frames/FRM_ReportStatLocData.h"
#include "graphics/charts/frames/FRM_ValueAxis.h"
#include "graphics/charts/frames/FRM_ValueAxisParams.h"
#include "graphics/charts/frames/FRM_ValueAxisRange.h"
#include "graphics/charts/frames/FRM_ValueAxisText.h"
#include "graphics/charts/frames/frm_qvc_timelinestartrelative.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtCore/QString>

void StartGraphicsChartsFrames()
{
    // Value axes and their ranges, report column titles and statistic location data.
    for (const TK_KolvexClass key :
         {TK_KolvexClass::Of<TKFrame_ValueAxisRange>(), TK_KolvexClass::Of<TKFrame_DataSeqValueAxisEachSerie>(),
          TK_KolvexClass::Of<TKFrame_ReportStatLocData>()})
        RegisterFrameKeyClass(key);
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
}

void RegisterGraphicsChartsFramesStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_UserInterface, QStringLiteral("chart frames"), &StartGraphicsChartsFrames);
}
