/*
 * Makes the chart editor's frames known to the frame registry in a single call. The property
 * frames are registered by class in five lists, and three further frame classes follow as key
 * classes through a separate function. Nothing is created or shown here, and no state is kept in
 * this code.
 */
#include "graphics/charts/frames/ChartEditorFrames.h"

#include "graphics/charts/TK_KDChartAxis.h"
#include "graphics/charts/TK_KDChartDataSource.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/frames/FRM_Chart_ValueLegend.h"
#include "graphics/charts/frames/FRM_ColoredSegmentDef.h"
#include "graphics/charts/frames/FRM_KDChart.h"
#include "graphics/charts/frames/FRM_KDChartAxisScale.h"
#include "graphics/charts/frames/FRM_KDChartDataSource.h"
#include "graphics/charts/frames/FRM_KDChartDataSourceGrain.h"
#include "graphics/charts/frames/FRM_KDChartDesign.h"
#include "graphics/charts/frames/FRM_KDChartGrain.h"
#include "graphics/charts/frames/FRM_KDChartLineConnection.h"
#include "graphics/charts/frames/FRM_KDChartParameter.h"
#include "graphics/charts/frames/FRM_KDChartPointLabel.h"
#include "graphics/charts/frames/FRM_KDChartSchoeller.h"
#include "graphics/charts/frames/FRM_KDChartSerie.h"
#include "graphics/charts/frames/FRM_KDChartTemplate.h"
#include "graphics/charts/frames/FRM_KDChartTemplateSingleCharts.h"
#include "graphics/charts/frames/FRM_KDChartXYSeriesParameters.h"
#include "graphics/charts/frames/FRM_KDSingleCharts.h"
#include "graphics/charts/frames/FRM_KDXYChartXAxisParameter.h"
#include "graphics/charts/frames/FRM_SchoellerChartParam.h"
#include "graphics/charts/frames/FRM_SingleChartParam.h"
#include "graphics/charts/frames/FRM_PolyPointR01.h"
#include "graphics/charts/frames/FRM_TextDrawOption.h"
#include "graphics/charts/frames/FRM_UserPolyline.h"
#include "graphics/charts/frames/FRM_UserSymbol.h"
#include "graphics/charts/frames/FRM_UserText.h"
#include "graphics/charts/frames/frm_AngleParam.h"
#include "graphics/charts/frames/frm_ValueParam.h"
#include "ui/frames/KolvexFrameRegistration.h"

// A new property frame needs its header above and an entry in one of the lists; each of the 27
// frames stands in exactly one.
void RegisterChartEditorFrames()
{
    // The braces form an initializer list, so every FrameClassOf result in it must have the same
    // type, or the loop does not compile.
    for (const TK3PropertyFrameClass frame :
         {FrameClassOf<TKFRM_KDChart>(), FrameClassOf<TKFRM_KDChartSerie>(),
          FrameClassOf<TKFRM_KDChartXYSeriesParameters>(), FrameClassOf<TKFRM_KDChartDesign>()})
        RegisterFrameClassName(frame);
    // The lists differ only in their grouping; each entry goes through the same
    // RegisterFrameClassName call.
    for (const TK3PropertyFrameClass frame :
         {FrameClassOf<TKFRM_KDChartTemplate>(), FrameClassOf<TKFRM_KDChartTemplateSingleCharts>(),
          FrameClassOf<TKFRM_KDSingleCharts>()})
        RegisterFrameClassName(frame);
    // Frames for axes and for the parameters of the Schoeller and single charts.
    for (const TK3PropertyFrameClass frame :
         {FrameClassOf<TKFRM_KDChartAxisScale>(), FrameClassOf<TKFRM_KDChartParameter>(),
          FrameClassOf<TKFRM_KDXYChartXAxisParameter>(), FrameClassOf<TKFRM_KDChartSchoeller>(),
          FrameClassOf<TKFRM_SchoellerChartParam>(), FrameClassOf<TKFRM_SingleChartParam>(),
          FrameClassOf<TKFRM_ValueParam>()})
        RegisterFrameClassName(frame);
    // Frames for data sources and for how their points, lines and value legend appear.
    for (const TK3PropertyFrameClass frame :
         {FrameClassOf<TKFRM_KDChartDataSource>(), FrameClassOf<TKFRM_KDChartDataSourceGrain>(),
          FrameClassOf<TKFRM_KDChartLineConnection>(), FrameClassOf<TKFRM_KDChartPointLabel>(),
          FrameClassOf<TKFRM_KDChartGrain>(), FrameClassOf<TKFRM_ColoredSegmentDef>(),
          FrameClassOf<TKFRM_Chart_ValueLegend>()})
        RegisterFrameClassName(frame);
    // Frames for user-drawn texts, symbols and polylines, with the angle, point and text options.
    for (const TK3PropertyFrameClass frame :
         {FrameClassOf<TKFRM_AngleParam>(), FrameClassOf<TKFRM_PolyPointR01>(), FrameClassOf<TKFRM_UserPolyline>(),
          FrameClassOf<TKFRM_TextDrawOption>(), FrameClassOf<TKFRM_UserText>(), FrameClassOf<TKFRM_UserSymbol>()})
        RegisterFrameClassName(frame);
    // These three are passed as TK_KolvexClass values, not as property frame classes, so they
    // cannot simply be moved into the lists above.
    RegisterFrameKeyClass(TK_KolvexClass::Of<TKFrame_KDChartAxisScale>());
    RegisterFrameKeyClass(TK_KolvexClass::Of<TKFrame_XYChartXAxis>());
    RegisterFrameKeyClass(TK_KolvexClass::Of<TKFrame_DataScourceGrain>());
}
