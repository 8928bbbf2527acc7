#include "graphics/charts/frames/GraphicsChartsFrames.h"

#include "config/KolvexStartupSteps.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/frames/ChartEditorFrames.h"
#include "graphics/charts/frames/FRM_DataSeqValueAxisEachSerie.h"
#include "graphics/charts/frames/FRM_ExtValueAxisRange.h"
#include "graphics/charts/frames/FRM_ReportColHeaderText.h"
#include "graphics/charts/frames/FRM_ReportStatLocData.h"
#include "graphics/charts/frames/FRM_ValueAxis.h"
#include "graphics/charts/frames/FRM_ValueAxisParams.h"
#include "graphics/charts/frames/FRM_ValueAxisRange.h"
#include "graphics/charts/frames/FRM_ValueAxisText.h"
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
    // The chart, its axes, parameters and data sources, and the chart-bound element frames.
    RegisterChartEditorFrames();
}

void RegisterGraphicsChartsFramesStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_UserInterface, QStringLiteral("chart frames"), &StartGraphicsChartsFrames);
}
