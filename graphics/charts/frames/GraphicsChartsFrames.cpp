#include "graphics/charts/frames/GraphicsChartsFrames.h"

#include "config/KolvexStartupSteps.h"
#include "graphics/charts/TK_DataSeqGraphic.h"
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
#include "graphics/charts/frames/FRM_DiagParam.h"
#include "graphics/charts/frames/FRM_RegressionChiTestSettings.h"
#include "graphics/charts/frames/FRM_RegressionLogOptions.h"
#include "graphics/charts/frames/FRM_RegressionMesValueEvent.h"
#include "graphics/charts/frames/FRM_RegressionSource.h"
#include "graphics/charts/frames/FRM_RegressionTTestSettings.h"
#include "graphics/charts/frames/FRM_RegressionTextResult.h"
#include "graphics/charts/frames/FRM_RegressionVisualResult.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtCore/QString>

void StartGraphicsChartsFrames()
{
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
    RegisterFrameKeyClass(TK_KolvexClass::Of<TKFrame_DataSeqSingleValues>());
}

void RegisterGraphicsChartsFramesStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_UserInterface, QStringLiteral("chart frames"), &StartGraphicsChartsFrames);
}
