// The tables of the triangle, Piper, Durov and genesis templates and their plans.
#include "graphics/charts/element/TK_DrawKDChart_Templates.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TK_DrawKDChart_Templates_test {
namespace {

struct TCounts {
    qsizetype Main = 0;
    qsizetype Help = 0;
    qsizetype Contour = 0;
};

// Tallies segments by line kind; a segment of some other kind is left out of all three counts, and
// texts are not looked at.
TCounts Count(const TKDChartDrawing& Drawing)
{
    TCounts counts;
    for (const TKDChartSegment& s : Drawing.Segments()) {
        if (s.Line == kdcl_MainDivisions)
            ++counts.Main;
        else if (s.Line == kdcl_HelpDivisions)
            ++counts.Help;
        else if (s.Line == kdcl_Contour)
            ++counts.Contour;
    }
    return counts;
}

// The tolerance absorbs rounding in computed coordinates such as 8 × 0.0866, while the offsets DX
// and DY must be exactly 0, so an anchor shifted from its place does not match.
bool Near(const TKDChartAnchor& A, double X, double Y)
{
    return std::abs(A.X - X) < 1e-12 && std::abs(A.Y - Y) < 1e-12 && A.DX == 0 && A.DY == 0;
}

// Whether the drawing has a segment of the line from (x1, y1) to (x2, y2), either way round.
bool HasSegment(const TKDChartDrawing& Drawing, TKDChartLineKind Line, double X1, double Y1, double X2, double Y2)
{
    // Both directions are tried, so a table row may swap its end points without failing the tests.
    for (const TKDChartSegment& s : Drawing.Segments())
        if (s.Line == Line && ((Near(s.From, X1, Y1) && Near(s.To, X2, Y2)) || (Near(s.From, X2, Y2) && Near(s.To, X1, Y1))))
            return true;
    return false;
}

// "text x y align" of every text of the kind, in drawing order.
QStringList Texts(const TKDChartDrawing& Drawing, TKDChartTextKind Kind)
{
    QStringList texts;
    // Numbers are written with up to six significant digits, so 0.2 reads "0.2". The percent sign
    // in a label such as "20%" is followed by a space, so the later arg calls do not take it for a
    // place marker.
    for (const TKDChartText& t : Drawing.Texts())
        if (t.Font == Kind)
            texts << u"%1 %2 %3 %4"_s.arg(t.Text).arg(t.At.X).arg(t.At.Y).arg(t.Align);
    return texts;
}

TEST(KDChartTemplatesTest, DivisionsAndContoursPerKind)
{
    // Triangle: 10 + 10 + 9 = 29 members, of which 5 and 10 in two families and 5 in the third
    // make 5 main and 24 help divisions. The other templates' 8 and 64 fit eight families of nine
    // members, with only the fifth a main division.
    const struct {
        const char* Name;
        TKDChartDrawing Plan;
        TCounts Expected;
    } rows[] = {
        // Ten members of two families and nine of the third; members 5 and 10 are main divisions.
        {"triangle", PlanTriangleTemplate(true, true, {}), {5, 24, 3}},
        {"Piper", PlanTemplate(PiperTemplate(), true, true), {8, 64, 11}},
        {"Durov", PlanTemplate(DurovTemplate(), true, true), {8, 64, 8}},
        {"genesis", PlanTemplate(GeneseTemplate(), true, true), {8, 64, 9}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const TCounts counts = Count(row.Plan);
        EXPECT_EQ(counts.Main, row.Expected.Main);
        EXPECT_EQ(counts.Help, row.Expected.Help);
        EXPECT_EQ(counts.Contour, row.Expected.Contour);
        // Divisions first, then the contour, then the texts.
        const std::vector<TKDChartItem>& items = row.Plan.Items;
        // Searches the mixed item list, since the order between segments and texts shows only
        // there, not in Segments() or Texts().
        const auto firstContour = std::find_if(items.begin(), items.end(), [](const TKDChartItem& i) {
            const auto* s = std::get_if<TKDChartSegment>(&i);
            return s && s->Line == kdcl_Contour;
        });
        const auto firstText = std::find_if(items.begin(), items.end(),
                                            [](const TKDChartItem& i) { return std::holds_alternative<TKDChartText>(i); });
        // Without a text firstText would be the end, and the order checks below would hold for any
        // drawing.
        ASSERT_NE(firstText, items.end());
        for (auto it = items.begin(); it != items.end(); ++it) {
            if (const auto* s = std::get_if<TKDChartSegment>(&*it)) {
                EXPECT_LT(it, firstText);
                // Any segment that is not contour has to come before the first contour segment, so
                // the contour is drawn over the divisions.
                if (s->Line != kdcl_Contour) {
                    EXPECT_LT(it, firstContour);
                }
            }
        }
    }
}

TEST(KDChartTemplatesTest, TableRowsMatchTheDiagrams)
{
    // Both switches are off, so the plan has no labels or names; the divisions and contour are
    // there regardless.
    const TKDChartDrawing triangle = PlanTriangleTemplate(false, false, {});
    // The 100 % members of families 1 and 2 are points at the corners, drawn as main divisions.
    EXPECT_TRUE(HasSegment(triangle, kdcl_MainDivisions, 1, 0, 1, 0));
    EXPECT_TRUE(HasSegment(triangle, kdcl_MainDivisions, 0.5, 0.866, 0.5, 0.866));
    // For family 1, member k starts at k/10 on the base and ends on the right edge: k = 2 gives
    // 0.5 + 0.1 = 0.6 and 0.866 × 0.8 = 0.6928.
    EXPECT_TRUE(HasSegment(triangle, kdcl_HelpDivisions, 0.2, 0, 0.6, 0.6928));   // family 1, k = 2
    EXPECT_TRUE(HasSegment(triangle, kdcl_MainDivisions, 0.75, 0.433, 0.25, 0.433));   // family 2, k = 5
    EXPECT_TRUE(HasSegment(triangle, kdcl_HelpDivisions, 0.9, 0, 0.45, 0.7794));   // family 3, k = 9
    // Member 10 of family 3 would fall on the triangle's right edge, from (1, 0) to (0.5, 0.866).
    EXPECT_FALSE(HasSegment(triangle, kdcl_MainDivisions, 1, 0, 0.5, 0.866));   // family 3 stops at k = 9
    EXPECT_TRUE(HasSegment(triangle, kdcl_Contour, 0, 0, 0.5, 0.866));

    const TKDChartDrawing piper = PlanTemplate(PiperTemplate(), false, false);
    // The right triangle is shifted by 0.02, so the plain triangle's 0.5 and 0.75 become 0.52 and
    // 0.77.
    EXPECT_TRUE(HasSegment(piper, kdcl_MainDivisions, 0.52, 0, 0.77, 0.433));        // family 1, k = 5
    EXPECT_TRUE(HasSegment(piper, kdcl_HelpDivisions, -0.97, 0.0866, -0.07, 0.0866));    // family 4, k = 1
    // The diamond's middle lies at 0.886. Member 9 starts 9 × 0.0866 = 0.7794 above it, at 1.6654,
    // and ends 0.0866 below it, at 0.7994.
    EXPECT_TRUE(HasSegment(piper, kdcl_HelpDivisions, -0.05, 1.6654, 0.45, 0.7994));    // family 7, k = 9
    EXPECT_TRUE(HasSegment(piper, kdcl_Contour, -0.5, 0.886, 0.5, 0.886));

    const TKDChartDrawing durov = PlanTemplate(DurovTemplate(), false, false);
    const TKDChartDrawing genese = PlanTemplate(GeneseTemplate(), false, false);
    // The triangle stands on the unit square, so half its height, 0.433, is added to 1. In the
    // genesis template the matching triangle hangs below the square, and the same line lies at
    // -0.433.
    EXPECT_TRUE(HasSegment(durov, kdcl_MainDivisions, 0.75, 1.433, 0.25, 1.433));  // family 6, k = 5
    EXPECT_TRUE(HasSegment(genese, kdcl_MainDivisions, 0.75, -0.433, 0.25, -0.433)); // mirrored below
    EXPECT_TRUE(HasSegment(genese, kdcl_HelpDivisions, -0.0866, 0.05, 0, 0.1));       // family 3, k = 1
    // The genesis contour has the square's diagonal, the Durov contour has not.
    EXPECT_TRUE(HasSegment(genese, kdcl_Contour, 0, 0, 1, 1));
    EXPECT_FALSE(HasSegment(durov, kdcl_Contour, 0, 0, 1, 1));
}

TEST(KDChartTemplatesTest, TextsFollowTheirSwitchesInTheirOrder)
{
    // The first switch turns on the percent labels, the second the names. The last number in each
    // expected string is the alignment, so a label that moves to the other side of its point fails
    // too.
    const QStringList triangleLabels = Texts(PlanTriangleTemplate(true, false, {}), kdct_Labels);
    ASSERT_EQ(triangleLabels.size(), 9);
    EXPECT_EQ(triangleLabels.first(), u"20% 0.2 -0.02 6"_s);
    EXPECT_EQ(triangleLabels.at(4), u"50% 0.23 0.433 10"_s);
    EXPECT_EQ(triangleLabels.last(), u"80% 0.62 0.69 8"_s);

    // The edge names that are not empty, after the labels.
    const TKDChartDrawing named = PlanTriangleTemplate(true, true, {u"Ca"_s, {}, u"Cl+SO4"_s});
    // The empty second name is skipped entirely instead of leaving an empty text, and the third
    // keeps its own place at 1.02.
    EXPECT_EQ(Texts(named, kdct_Parameters), (QStringList{u"Ca -0.02 0 10"_s, u"Cl+SO4 1.02 0 8"_s}));
    // The last text of the whole plan is a name, which shows that names come after all labels.
    EXPECT_EQ(named.Texts().back().Text, u"Cl+SO4"_s);
    // Names alone are not enough: with the second switch off they are ignored. The next check is
    // the reverse, switch on but every name empty.
    EXPECT_TRUE(Texts(PlanTriangleTemplate(true, false, {u"Ca"_s, u"Mg"_s, u"Na"_s}), kdct_Parameters).isEmpty());
    EXPECT_TRUE(Texts(PlanTriangleTemplate(false, true, {}), kdct_Parameters).isEmpty());
    EXPECT_EQ(Texts(PlanTriangleTemplate(false, true, {{}, u"Mg"_s, {}}), kdct_Parameters),
              QStringList{u"Mg 0.5 0.87 14"_s});

    // Piper: ion names before the labels.
    const TKDChartDrawing piper = PlanTemplate(PiperTemplate(), true, true);
    EXPECT_EQ(piper.Texts().front().Text, u"Na+K"_s);
    EXPECT_EQ(Texts(piper, kdct_Parameters).at(6), u"Cl+SO4+NO3 -0.11 1.7 10"_s);
    EXPECT_EQ(Texts(piper, kdct_Labels).size(), 6);
    EXPECT_EQ(Texts(piper, kdct_Labels).at(2), u"50% -0.845 0.433 10"_s);

    // Na and HCO3 share the point (-0.05, 1.09) and are kept apart only by their alignment, 2 and
    // 10.
    const QStringList durov = Texts(PlanTemplate(DurovTemplate(), false, true), kdct_Parameters);
    EXPECT_EQ(durov, (QStringList{u"Na -0.05 1.09 2"_s, u"HCO3 -0.05 1.09 10"_s, u"Mg -0.9 0.5 10"_s,
                                  u"Ca -0.05 -0.035 6"_s, u"Cl 1 1.09 8"_s, u"SO4 0.5 1.9 14"_s}));
    EXPECT_TRUE(Texts(PlanTemplate(DurovTemplate(), false, true), kdct_Labels).isEmpty());
    // Labels without names this time; the list is compared whole, so the order of the table rows
    // counts as well.
    const QStringList genese = Texts(PlanTemplate(GeneseTemplate(), true, false), kdct_Labels);
    EXPECT_EQ(genese, (QStringList{u"50% 0.5 1.04 14"_s, u"50% 1.08 0.5 8"_s, u"50% -0.45 0.8 10"_s,
                                   u"50% -0.45 0.2 2"_s, u"50% 0.18 -0.44 10"_s, u"50% 0.82 -0.44 8"_s}));
    EXPECT_EQ(Texts(PlanTemplate(GeneseTemplate(), false, true), kdct_Parameters).at(3), u"MgCl2 1.04 -0.05 0"_s);
}

} // namespace
} // namespace TK_DrawKDChart_Templates_test
