/*
 * Holds the geometry of four diagrams as constant tables and turns them into drawings. Each table
 * is built on the first call of its function and then shared by reference, so it must not depend
 * on a chart or an element. PlanTemplate expands a table into segments and texts, and the Draw
 * methods at the end first ask their painter which kinds of text it draws, then plan, then paint.
 * Squares and triangles have sides of length 1 and the triangles a height of 0.866, so steps of
 * 0.05 and 0.0866 per k are a tenth of half a side and of the height.
 */
#include "graphics/charts/element/TK_DrawKDChart_Templates.h"

#include "graphics/charts/TK_KDChartParameter.h"
#include "graphics/charts/TK_KDChartTriangle.h"
#include "graphics/charts/element/TK_DrawKDChart.h"
#include "graphics/charts/model/TK_KDChart.h"

#include <algorithm>

namespace TK_DrawKDChart_Templates_impl {
namespace {

// A family row: from (fx0 + fxk k, fy0 + fyk k) to (tx0 + txk k, ty0 + tyk k), k = 1 to last.
TKDTemplateFamily family(double fx0, double fxk, double fy0, double fyk, double tx0, double txk, double ty0,
                         double tyk, qint32 last = 9)
{
    // Nine members are enough for most families because the tenth would fall on the outline or
    // shrink to a point. With the first row of squareAndLeftTriangle, k = 3 runs from (0, 0.3) to
    // (1, 0.3), and k = 10 would repeat the upper side of the square.
    return {{fx0, fxk}, {fy0, fyk}, {tx0, txk}, {ty0, tyk}, last};
}

// The kind stored here decides which switch of PlanTemplate applies: texts made by this function
// follow Labels, those made by parameter follow Parameters.
TKDTemplateText label(const char* text, double x, double y, quint16 align)
{
    return {kdct_Labels, QString::fromUtf8(text), {x, y}, align};
}

TKDTemplateText parameter(const char* text, double x, double y, quint16 align)
{
    return {kdct_Parameters, QString::fromUtf8(text), {x, y}, align};
}

// The square, its left triangle and their divisions: the first five families of the Durov and
// the genesis diagram.
std::vector<TKDTemplateFamily> squareAndLeftTriangle()
{
    // Two families cross the square; the other three divide the triangle with its tip at (-0.866,
    // 0.5), one parallel to each side. For k = 5 the third row runs from (-0.433, 0.25) to (0,
    // 0.5), parallel to the upper side. The vector is returned by value, so each caller can append
    // the families of its own second triangle.
    return {
        family(0, 0, 0, 0.1, 1, 0, 0, 0.1),
        family(0, 0.1, 0, 0, 0, 0.1, 1, 0),
        family(0, -0.0866, 0, 0.05, 0, 0, 0, 0.1),
        family(0, -0.0866, 1, -0.05, 0, 0, 1, -0.1),
        family(0, -0.0866, 1, -0.05, 0, -0.0866, 0, 0.05),
    };
}

// Members 5 and 10 of a family are main divisions.
bool isMainDivision(qint32 K)
{
    // K starts at 1 in PlanTemplate, so 0, which would also pass this test, does not occur.
    return K % 5 == 0;
}

} // namespace
} // namespace TK_DrawKDChart_Templates_impl

const TKDTemplateDefinition& TriangleTemplate()
{
    using namespace TK_DrawKDChart_Templates_impl;
    // For k = 5 the families give (0.5, 0) to (0.75, 0.433), (0.75, 0.433) to (0.25, 0.433) and
    // (0.5, 0) to (0.25, 0.433), each parallel to one side. At k = 10 the first two shrink to the
    // corners (1, 0) and (0.5, 0.866); the third would be the right side, which the contour
    // already draws, so it stops at 9. The percentages run counterclockwise: 20% is near the left
    // end of the base, low on the right side and high on the left side.
    static const TKDTemplateDefinition definition{
        {
            family(0, 0.1, 0, 0, 0.5, 0.05, 0.866, -0.0866, 10),
            family(1, -0.05, 0, 0.0866, 0, 0.05, 0, 0.0866, 10),
            family(0, 0.1, 0, 0, 0, 0.05, 0, 0.0866, 9),
        },
        {
            {{0, 0}, {0.5, 0.866}},
            {{0, 0}, {1, 0}},
            {{1, 0}, {0.5, 0.866}},
        },
        {
            label("20%", 0.2, -0.02, 6),
            label("50%", 0.5, -0.02, 6),
            label("80%", 0.8, -0.02, 6),
            label("20%", 0.38, 0.69, 10),
            label("50%", 0.23, 0.433, 10),
            label("80%", 0.08, 0.175, 10),
            label("20%", 0.92, 0.175, 8),
            label("50%", 0.77, 0.433, 8),
            label("80%", 0.62, 0.69, 8),
        },
    };
    return definition;
}

const TKDTemplateDefinition& PiperTemplate()
{
    using namespace TK_DrawKDChart_Templates_impl;
    // Three families divide the right triangle, three its mirror image on the left and two the
    // diamond above. The triangles start 0.02 to either side of x = 0 and the diamond starts at y
    // = 0.02, which leaves a gap between the figures; a change of that offset has to be made in
    // families and contour alike. The last contour line is the horizontal diagonal of the diamond.
    static const TKDTemplateDefinition definition{
        {
            family(0.02, 0.1, 0, 0, 0.52, 0.05, 0.866, -0.0866),
            family(1.02, -0.05, 0, 0.0866, 0.02, 0.05, 0, 0.0866),
            family(0.02, 0.1, 0, 0, 0.02, 0.05, 0, 0.0866),
            family(-1.02, 0.05, 0, 0.0866, -0.02, -0.05, 0, 0.0866),
            family(-0.02, -0.1, 0, 0, -0.02, -0.05, 0, 0.0866),
            family(-0.02, -0.1, 0, 0, -0.52, -0.05, 0.866, -0.0866),
            family(-0.5, 0.05, 0.886, 0.0866, 0, 0.05, 0.02, 0.0866),
            family(0, 0.05, 1.752, -0.0866, -0.5, 0.05, 0.886, -0.0866),
        },
        {
            {{-0.02, 0}, {-1.02, 0}},
            {{-1.02, 0}, {-0.52, 0.866}},
            {{-0.52, 0.866}, {-0.02, 0}},
            {{0.02, 0}, {1.02, 0}},
            {{1.02, 0}, {0.52, 0.866}},
            {{0.52, 0.866}, {0.02, 0}},
            {{0, 0.02}, {-0.5, 0.886}},
            {{-0.5, 0.886}, {0, 1.752}},
            {{0.5, 0.886}, {0, 1.752}},
            {{0.5, 0.886}, {0, 0.02}},
            {{-0.5, 0.886}, {0.5, 0.886}},
        },
        {
            parameter("Na+K", -0.15, -0.05, 6),
            parameter("HCO3", 0.15, -0.05, 6),
            parameter("Ca+Fe", -1.02, -0.05, 6),
            parameter("Cl", 1.02, -0.05, 6),
            parameter("Mg", -0.62, 0.84, 10),
            parameter("SO4+NO3", 0.61, 0.84, 8),
            parameter("Cl+SO4+NO3", -0.11, 1.7, 10),
            parameter("Ca+Mg+Fe", 0.11, 1.7, 8),
            label("50%", 0.52, -0.05, 6),
            label("50%", -0.52, -0.05, 6),
            label("50%", -0.845, 0.433, 10),
            label("50%", 0.85, 0.433, 8),
            label("50%", -0.325, 1.32, 10),
            label("50%", 0.325, 1.32, 8),
        },
    };
    return definition;
}

const TKDTemplateDefinition& DurovTemplate()
{
    using namespace TK_DrawKDChart_Templates_impl;
    // A lambda fills the table because the shared families arrive as a vector that is then
    // extended; it runs only once, when the static is initialised.
    static const TKDTemplateDefinition definition = [] {
        TKDTemplateDefinition d;
        d.Families = squareAndLeftTriangle();
        // These three divide the triangle on top of the square, with its tip at (0.5, 1.866). For
        // k = 5 the first runs level from (0.75, 1.433) to (0.25, 1.433), and the other two lead
        // from those ends down to (0.5, 1).
        d.Families.push_back(family(1, -0.05, 1, 0.0866, 0, 0.05, 1, 0.0866));
        d.Families.push_back(family(1, -0.05, 1, 0.0866, 1, -0.1, 1, 0));
        d.Families.push_back(family(0, 0.05, 1, 0.0866, 0, 0.1, 1, 0));
        // The left and upper sides of the square are also the bases of the triangles, so each
        // triangle adds only two lines.
        d.Contour = {
            {{0, 0}, {0, 1}},           {{0, 0}, {1, 0}},        {{0, 1}, {1, 1}},
            {{1, 0}, {1, 1}},           {{0, 0}, {-0.866, 0.5}}, {{0, 1}, {-0.866, 0.5}},
            {{0, 1}, {0.5, 1.866}},     {{1, 1}, {0.5, 1.866}},
        };
        // The first two names share one anchor and are kept apart only by their alignment words.
        d.Texts = {
            parameter("Na", -0.05, 1.09, 2),   parameter("HCO3", -0.05, 1.09, 10), parameter("Mg", -0.9, 0.5, 10),
            parameter("Ca", -0.05, -0.035, 6), parameter("Cl", 1, 1.09, 8),        parameter("SO4", 0.5, 1.9, 14),
            label("50%", -0.45, 0.8, 14),      label("50%", -0.45, 0.2, 6),        label("50%", 0.18, 1.44, 10),
            label("50%", 0.82, 1.44, 8),
        };
        return d;
    }();
    return definition;
}

const TKDTemplateDefinition& GeneseTemplate()
{
    using namespace TK_DrawKDChart_Templates_impl;
    static const TKDTemplateDefinition definition = [] {
        TKDTemplateDefinition d;
        d.Families = squareAndLeftTriangle();
        // The second triangle hangs below the square, with its tip at (0.5, -0.866). The rows are
        // those of DurovTemplate mirrored in y: where k = 5 gives 1.433 there, it gives -0.433
        // here.
        d.Families.push_back(family(1, -0.05, 0, -0.0866, 0, 0.05, 0, -0.0866));
        d.Families.push_back(family(1, -0.05, 0, -0.0866, 1, -0.1, 0, 0));
        d.Families.push_back(family(0, 0.05, 0, -0.0866, 0, 0.1, 0, 0));
        // Besides the outlines this contour contains the diagonal of the square from (0, 0) to (1,
        // 1), which DurovTemplate does not have.
        d.Contour = {
            {{0, 0}, {0, 1}},          {{0, 0}, {1, 0}},          {{0, 1}, {1, 1}},
            {{1, 0}, {1, 1}},          {{0, 0}, {1, 1}},          {{0, 0}, {-0.866, 0.5}},
            {{0, 1}, {-0.866, 0.5}},   {{0, 0}, {0.5, -0.866}},   {{1, 0}, {0.5, -0.866}},
        };
        d.Texts = {
            parameter("Na2SO4", 0, 1.04, 14),     parameter("NaHCO3", -0.9, 0.5, 10),
            parameter("NaCl", -0.05, -0.05, 2),   parameter("MgCl2", 1.04, -0.05, 0),
            parameter("MgSO4", 1.04, 1.04, 8),    parameter("CaCl2", 0.5, -0.92, 6),
            label("50%", 0.5, 1.04, 14),          label("50%", 1.08, 0.5, 8),
            label("50%", -0.45, 0.8, 10),         label("50%", -0.45, 0.2, 2),
            label("50%", 0.18, -0.44, 10),        label("50%", 0.82, -0.44, 8),
        };
        return d;
    }();
    return definition;
}

TKDChartDrawing PlanTemplate(const TKDTemplateDefinition& Template, bool Labels, bool Parameters)
{
    using namespace TK_DrawKDChart_Templates_impl;
    TKDChartDrawing drawing;
    qint32 lastK = 0;
    // Families may end at different members, so the loop runs to the longest one; without families
    // it stays at 0 and no division is added.
    for (const TKDTemplateFamily& f : Template.Families)
        lastK = std::max(lastK, f.LastK);
    for (qint32 k = 1; k <= lastK; ++k) {
        for (const TKDTemplateFamily& f : Template.Families) {
            // In the triangle only the first two families reach k = 10, which gives 10 + 10 + 9 =
            // 29 division segments. The other templates have eight families of nine members, hence
            // 72.
            if (k > f.LastK)
                continue;
            drawing.AddSegment(isMainDivision(k) ? kdcl_MainDivisions : kdcl_HelpDivisions,
                               {f.FromX.At(k), f.FromY.At(k)}, {f.ToX.At(k), f.ToY.At(k)});
        }
    }
    for (const TKDTemplateLine& line : Template.Contour)
        drawing.AddSegment(kdcl_Contour, {line.From.X, line.From.Y}, {line.To.X, line.To.Y});
    // A text that is not a label counts as a parameter name, so a further kind of text would
    // follow Parameters without notice.
    for (const TKDTemplateText& text : Template.Texts)
        if (text.Font == kdct_Labels ? Labels : Parameters)
            drawing.AddText(text.Font, text.Text, {text.At.X, text.At.Y}, text.Align);
    return drawing;
}

TKDChartDrawing PlanTriangleTemplate(bool Labels, bool Parameters, const TKDTriangleEdgeNames& Names)
{
    TKDChartDrawing drawing = PlanTemplate(TriangleTemplate(), Labels, Parameters);
    // The edge names belong to the parameter texts and are dropped together with them, even when
    // they are not empty.
    if (!Parameters)
        return drawing;
    // The rows refer to the strings in Names without copying them, which is enough because the
    // array does not outlive this call. The anchors lie just outside the three corners.
    const struct {
        const QString& Name;
        TKDChartAnchor At;
        quint16 Align;
    } edges[] = {
        {Names.Left, {-0.02, 0}, 10},
        {Names.Upper, {0.5, 0.87}, 14},
        {Names.Right, {1.02, 0}, 8},
    };
    for (const auto& edge : edges)
        if (!edge.Name.isEmpty())
            drawing.AddText(kdct_Parameters, edge.Name, edge.At, edge.Align);
    return drawing;
}

// ---------------------------------------------------------------------------------------------
// The chart element's template routines

namespace TK_DrawKDChart_Templates_impl {
namespace {

// A missing edge becomes an empty name, which PlanTriangleTemplate skips.
QString edgeName(const TKClass_KDChartParameter* Edge)
{
    return Edge ? Edge->Title() : QString();
}

} // namespace
} // namespace TK_DrawKDChart_Templates_impl

void TKClass_DrawKDChart::DrawTriangleTemplate(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                               const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                               const TWO_System& PageWorld)
{
    using namespace TK_DrawKDChart_Templates_impl;
    // The painter is created first because the plan depends on which texts it draws.
    TKDChartPainter painter = Painter(DC, ExportGroup, DrawOptions, ChartWorld, PageWorld);
    const TKClass_KDChart* chart = KDChart();
    const TKClass_KDChartTriangle* triangle = chart ? chart->Triangle() : nullptr;
    // Without a chart or triangle all three names are empty, and the template is still drawn with
    // its fixed texts.
    const TKDTriangleEdgeNames names{edgeName(triangle ? triangle->LeftEdge() : nullptr),
                                     edgeName(triangle ? triangle->UpperEdge() : nullptr),
                                     edgeName(triangle ? triangle->RightEdge() : nullptr)};
    painter.Paint(PlanTriangleTemplate(painter.DrawsTexts(kdct_Labels), painter.DrawsTexts(kdct_Parameters), names));
}

void TKClass_DrawKDChart::DrawPiperTemplate(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                            const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                            const TWO_System& PageWorld)
{
    TKDChartPainter painter = Painter(DC, ExportGroup, DrawOptions, ChartWorld, PageWorld);
    // The switches come from the painter, so a text kind it does not draw is left out of the plan
    // already.
    painter.Paint(PlanTemplate(PiperTemplate(), painter.DrawsTexts(kdct_Labels), painter.DrawsTexts(kdct_Parameters)));
}

void TKClass_DrawKDChart::DrawDurovTemplate(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                            const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                            const TWO_System& PageWorld)
{
    TKDChartPainter painter = Painter(DC, ExportGroup, DrawOptions, ChartWorld, PageWorld);
    painter.Paint(PlanTemplate(DurovTemplate(), painter.DrawsTexts(kdct_Labels), painter.DrawsTexts(kdct_Parameters)));
}

void TKClass_DrawKDChart::DrawGeneseTemplate(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                             const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                             const TWO_System& PageWorld)
{
    // No chart data enters this plan; between two calls only the two text switches can change it.
    TKDChartPainter painter = Painter(DC, ExportGroup, DrawOptions, ChartWorld, PageWorld);
    painter.Paint(
        PlanTemplate(GeneseTemplate(), painter.DrawsTexts(kdct_Labels), painter.DrawsTexts(kdct_Parameters)));
}
