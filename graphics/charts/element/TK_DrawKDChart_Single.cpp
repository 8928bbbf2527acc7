// The Schoeller template and the pie and bar charts of the chart element: the category axis of
// the parameters and the value axis with the bottom and left edges; the slices or bars of one
// result record per page, the circle of the pie on top of its slices.
#include "graphics/charts/element/TK_DrawKDChart_Single.h"

#include "core/legacy/KL3_Signs.h"   // TSymDrawType
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/element/TK_DrawKDChart.h"
#include "graphics/charts/element/TK_DrawKDChart_Axes.h"
#include "graphics/charts/model/TK_KDChartSchoeller.h"
#include "graphics/charts/model/TK_KDSingleCharts.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// A rectangle at 100, 50 that is 301 wide and 200 high gives the centre 250, 150 and the radius
// 100, so the circle spans 150 to 350 in x and 50 to 250 in y. IntDrawPie and DrawPieTemplate both
// take their circle from here; computing it separately in one of them could shift the outline off
// the slices.
TSingleChartPie SingleChartPie(qint32 X, qint32 Y, qint32 Width, qint32 Height)
{
    return TSingleChartPie{X + Width / 2, Y + Height / 2, std::min(Width, Height) / 2};
}

qsizetype SingleChartRecordOfPage(qsizetype RecordCount, qint32 Page)
{
    // With three records, pages 1 to 3 give the indexes 0 to 2, and pages 0 and 4 give -1. The
    // fallback below applies only outside this range: a single record gives 0 for page 5 as well,
    // and an empty table gives -1 for every page.
    if (Page >= 1 && Page <= RecordCount)
        return Page - 1;
    return RecordCount == 1 ? 0 : -1;
}

namespace TK_DrawKDChart_Single_impl {
namespace {

// What a pie or bar chart draws on the current page: the parameters of the single charts, the
// result record of the page, the placement and the "ChartSeries" block of the export; no record
// when the page draws nothing (and then no block either).
struct TSinglePage {
    // Params and Basic are set whenever Record is, because singlePage returns either a filled
    // struct or an empty one. That is why the drawing methods test Record alone before they use
    // the others.
    TKClass_SingleChartParams* Params = nullptr;
    const TKClass_Record* Record = nullptr;
    const TKClass_GraphicBasic* Basic = nullptr;
    // Taken as CheckExportBlock returns it and handed on to the drawing calls without a test of
    // its own.
    TKClass_GrfExpGroup* Group = nullptr;
};

// Walks from the element to its chart, the single charts and their result table, where each link
// may be null. A break anywhere in the chain ends in the same empty result as a page without a
// record.
TSinglePage singlePage(TKClass_DrawKDChart& Element, TKClass_GrfExpGroup* ExportGroup)
{
    const TKClass_KDChart* chart = Element.KDChart();
    const TKClass_KDSingleCharts* single = chart ? chart->SingleCharts() : nullptr;
    const TKClass_Table* results = single ? single->ResultTable() : nullptr;
    TKClass_SingleChartParams* params = single ? single->SingleChartParams() : nullptr;
    const TKClass_GraphicBasic* basic = Element.Basic();
    if (!results || !params || !basic)
        return {};
    // The index may be -1, so it is tested before GetRecord is called.
    const qsizetype index = SingleChartRecordOfPage(results->GetRecordCount(), Element.GetGraphActPage());
    const TKClass_Record* record = index >= 0 ? results->GetRecord(index) : nullptr;
    if (!record)
        return {};
    // The export block is requested last, behind every early return; asking for it earlier would
    // open a block for a page that draws nothing.
    return TSinglePage{params, record, basic, Element.CheckExportBlock(ExportGroup, u"ChartSeries"_s)};
}

} // namespace
} // namespace TK_DrawKDChart_Single_impl

void TKClass_DrawKDChart::DrawSchoellerTemplate(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                                const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                                const TWO_System& PageWorld)
{
    TKClass_KDChart* chart = KDChart();
    TKClass_KDChartSchoeller* schoeller = chart ? chart->SchoellerChart() : nullptr;
    TKClass_ValueAxisParams* x = schoeller ? schoeller->ValueAxisParamsX() : nullptr;
    TKClass_ValueAxisParams* y = schoeller ? schoeller->ValueAxisParamsY() : nullptr;
    // Both axes are needed: if one is missing, neither the other axis nor the edges are drawn, and
    // no export block is requested.
    if (!x || !y)
        return;
    TKClass_GrfExpGroup* group = CheckExportBlock(ExportGroup, u"ChartTemplate"_s);
    // The parameters are the categories of the x axis.
    schoeller->PrepareCategoriesLabels();
    // The axis receives the address of the label list, so PrepareCategoriesLabels has to run
    // before this call.
    DrawValueAxis(DC, group, 0, &x->CategorieLabels, DrawOptions, schoeller->XAxisLabel(),
                  vapdo_Outerticks | vapdo_Innerticks, *x, ChartWorld, PageWorld);
    // The value axis passes no category list, and vapdo_AsLeftYAxis is the one option that sets it
    // apart from the call for the x axis.
    DrawValueAxis(DC, group, 0, nullptr, DrawOptions, schoeller->YAxisLabel(),
                  vapdo_AsLeftYAxis | vapdo_Outerticks | vapdo_Innerticks, *y, ChartWorld, PageWorld);
    // The painter gets the same group as the axes, which puts the two edges into the same
    // "ChartTemplate" block.
    TKDChartPainter painter = Painter(DC, group, DrawOptions, ChartWorld, PageWorld);
    painter.PaintSegment(KDChartEdge(kdce_Bottom));
    painter.PaintSegment(KDChartEdge(kdce_Left));
}

void TKClass_DrawKDChart::IntDrawPie(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                     const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                     const TWO_System& PageWorld)
{
    using namespace TK_DrawKDChart_Single_impl;
    Q_UNUSED(DrawOptions);
    Q_UNUSED(ChartWorld);
    const TSinglePage page = singlePage(*this, ExportGroup);
    if (!page.Record)
        return;
    const TKClass_GraphicBasic* basic = page.Basic;
    const TSingleChartPie pie = SingleChartPie(basic->XPos(), basic->YPos(), basic->XWide(), basic->YWide());
    // Must run before the loop, which reads the angle and the points of each parameter. They are
    // kept in the parameters themselves, so they belong to the record computed last and have to be
    // renewed for each page.
    page.Params->RecalcCoordinatesPie(*page.Record, pie.CenterX, pie.CenterY, pie.Radius);
    for (qsizetype i = 0; i < page.Params->Count(); ++i) {
        TKClass_SingleChartParam* param = page.Params->Param(i);
        // A slice of angle 0 would start and end at the same point, which stands for the whole
        // circle in DrawPieTemplate, so it is left out instead of covering the others.
        if (!param || param->Angle == 0 || !param->SignOutLine())
            continue;
        // The first four coordinates are the square around the circle, the same for every slice;
        // only the two points after them differ between slices.
        param->SignOutLine()->DrawPie(DC, page.Group, PageWorld, basic->Layer(), pie.CenterX - pie.Radius,
                                      pie.CenterY - pie.Radius, pie.CenterX + pie.Radius, pie.CenterY + pie.Radius,
                                      param->xp1, param->yp1, param->xp2, param->yp2, true);
    }
}

void TKClass_DrawKDChart::DrawPieTemplate(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                          const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                          const TWO_System& PageWorld)
{
    Q_UNUSED(DrawOptions);
    Q_UNUSED(ChartWorld);
    const TKClass_GraphicBasic* basic = Basic();
    const TKClass_KDChart* chart = KDChart();
    const TKClass_KDSingleCharts* single = chart ? chart->SingleCharts() : nullptr;
    const TKClass_KDChartTemplateSingleCharts* pieTemplate = single ? single->ChartTemplateSingleCharts() : nullptr;
    const TKClass_Line* contour = pieTemplate ? pieTemplate->Contour() : nullptr;
    // Unlike the slices, the outline does not depend on a result record, so it is drawn on pages
    // without one too.
    if (!basic || !contour)
        return;
    TKClass_GrfExpGroup* group = CheckExportBlock(ExportGroup, u"ChartTemplate"_s);
    const TSingleChartPie pie = SingleChartPie(basic->XPos(), basic->YPos(), basic->XWide(), basic->YWide());
    const double left = pie.CenterX - pie.Radius;
    const double top = pie.CenterY - pie.Radius;
    // Start and end at the same point: the whole circle.
    contour->DrawArcChordPie(DC, group, PageWorld, basic->Layer(), SymArc, left, top, pie.CenterX + pie.Radius,
                             pie.CenterY + pie.Radius, left, top, left, top);
}

void TKClass_DrawKDChart::IntDrawBar(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                     const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                     const TWO_System& PageWorld)
{
    using namespace TK_DrawKDChart_Single_impl;
    Q_UNUSED(DrawOptions);
    Q_UNUSED(ChartWorld);
    const TSinglePage page = singlePage(*this, ExportGroup);
    if (!page.Record)
        return;
    const TKClass_GraphicBasic* basic = page.Basic;
    // The y passed here is the edge opposite YPos: with YPos 50 and a height of 200 it is 250,
    // while the pie starts from the middle of the rectangle. As in IntDrawPie, this has to come
    // before the loop that reads the points.
    page.Params->RecalcCoordinatesBar(*page.Record, basic->XPos(), basic->YPos() + basic->YWide(), basic->XWide(),
                                      basic->YWide());
    for (qsizetype i = 0; i < page.Params->Count(); ++i) {
        TKClass_SingleChartParam* param = page.Params->Param(i);
        // Angle serves as the test for an empty value here as well, although the bar itself is
        // drawn from its points alone.
        if (!param || param->Angle == 0 || !param->SignOutLine())
            continue;
        // In a bar xp1, yp1 and xp2, yp2 are opposite corners of the rectangle, whereas IntDrawPie
        // passes the same fields as the two points that bound a slice.
        param->SignOutLine()->DrawRectangle(DC, page.Group, PageWorld, basic->Layer(), param->xp1, param->yp1, param->xp2,
                                            param->yp2, true);
    }
}
