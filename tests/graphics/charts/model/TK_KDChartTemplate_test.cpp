/*
 * Checks the layout part of a chart: its default fonts and lines, how it is stored and loaded, and
 * what it offers for each chart type. Some tests create the template alone, others take it from
 * chart parameters whose type was set beforehand, because the tree and the alignment frames depend
 * on that type. The storage test writes templates and reads them back, one of them without its
 * outer lines, to show which values are kept and which are filled in.
 */
#include "graphics/charts/model/TK_KDChartTemplate.h"

#include "core/model/TK_ClassRegistry.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/model/TK_KDChart.h"
#include "graphics/charts/model/TK_KDChartParams.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"

namespace TK_KDChartTemplate_test {
namespace {

class KDChartTemplateTest : public ChartOwnersFixture {
protected:
    // Chart parameters whose chart has the type.
    static TKOwned<TKClass_KDChartParams> NewParams(quint8 ChartType)
    {
        // The caller owns the result and has to keep it while it uses the template inside. The
        // type comes as a plain number, so the tables below can list types without their enum
        // names.
        TKOwned<TKClass_KDChartParams> params = TK_Kolvex::CreateRoot<TKClass_KDChartParams>();
        params->KDChart()->SetChartType(TCTO_DiagrammTyp(ChartType));
        return params;
    }
    // Gives access to the template without passing on ownership; it lives and ends with Params.
    static TKClass_KDChartTemplate* TemplateOf(const TKClass_KDChartParams& Params) { return Params.ChartTemplate(); }
};

TEST_F(KDChartTemplateTest, NewTemplateCarriesTheChartDefaults)
{
    const TKOwned<TKClass_KDChartTemplate> tmpl = TK_Kolvex::CreateRoot<TKClass_KDChartTemplate>();
    EXPECT_TRUE(tmpl->Labels()->DoDraw());
    EXPECT_FALSE(tmpl->Labels()->Font()->FontBold());
    EXPECT_TRUE(tmpl->Parameters()->DoDraw());
    EXPECT_TRUE(tmpl->Parameters()->Font()->FontBold());
    EXPECT_EQ(tmpl->Parameters()->Font()->FontSize(), 9);
    EXPECT_EQ(tmpl->MainDivisions()->Color(), 12632256);
    EXPECT_EQ(tmpl->HelpDivisions()->Color(), 12632256);
    EXPECT_EQ(tmpl->HelpDivisions()->Style(), 3);
    // Both kinds of division share a colour, and the line style is what tells them apart.
    EXPECT_NE(tmpl->MainDivisions()->Style(), 3);
    EXPECT_FALSE(tmpl->BackGroundOpaque());
    // A new template has outer lines equal to its contour. They are separate objects, so a later
    // change of the contour does not reach them; the next test relies on this.
    EXPECT_TRUE(tmpl->MainOuterLine()->Compare_ClassIdenticalWith(tmpl->Contour()));
    EXPECT_TRUE(tmpl->HelpOuterLine()->Compare_ClassIdenticalWith(tmpl->Contour()));
    // Sort ids: labels, parameters, contour, main divisions, main outer line, help divisions,
    // help outer line.
    const struct {
        // Sort and Ident are separate numbers and differ from the fifth child on: the main outer
        // line has ident 7 but sorts at 5, ahead of the help divisions with ident 5 and sort id 6.
        // None of the seven children has ident 6.
        const TK_Kolvex* Child;
        qint32 Sort;
        quint8 Ident;
    } rows[] = {
        {tmpl->Labels(), 1, 1},        {tmpl->Parameters(), 2, 2},    {tmpl->Contour(), 3, 3},
        {tmpl->MainDivisions(), 4, 4}, {tmpl->HelpDivisions(), 6, 5}, {tmpl->MainOuterLine(), 5, 7},
        {tmpl->HelpOuterLine(), 7, 8},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Ident);
        EXPECT_EQ(row.Child->SortID, row.Sort);
        EXPECT_EQ(row.Child->Ident, row.Ident);
    }
}

TEST_F(KDChartTemplateTest, LoadedTemplateKeepsStoredValuesAndCopiesContourIntoMissingOuterLines)
{
    // Each value set here differs from the default of a new template, for example font size 14
    // instead of 9 and help division style 0 instead of 3. Defaults applied after loading would
    // therefore be noticed.
    TKOwned<TKClass_KDChartTemplate> tmpl = TK_Kolvex::CreateRoot<TKClass_KDChartTemplate>();
    tmpl->Contour()->SetColor(255);
    tmpl->Contour()->SetWidth(3);
    tmpl->Parameters()->Font()->SetFontBold(false);
    tmpl->Parameters()->Font()->SetFontSize(14);
    tmpl->HelpDivisions()->SetStyle(0);
    tmpl->MainDivisions()->SetColor(0);
    tmpl->SetBackGroundOpaque(true);

    // Stored by a version that knew idents 1 to 6 only.
    TKOwned<TKClass_KDChartTemplate> old = TK_Kolvex::CreateRoot<TKClass_KDChartTemplate>();
    // The copy takes over the changed values first and loses its outer lines afterwards, so the
    // two templates differ only in those lines.
    old->AssignClass(tmpl.get());
    old->FreeItem(old->MainOuterLine());
    old->FreeItem(old->HelpOuterLine());
    // If the line were still there, the second row would store it and no longer test the fallback.
    ASSERT_EQ(old->MainOuterLine(), nullptr);

    struct {
        const char* Name;
        TK_Kolvex* Source;
        qint32 OuterColor;
        quint8 OuterWidth;
    } rows[] = {
        // The full template stores its outer lines as they were made: before the contour changed.
        {"all idents", tmpl.get(), 0, 0},
        {"idents 1 to 6", old.get(), 255, 3},
    };
    // The first row keeps the stored outer lines with colour 0 and width 0, although the contour
    // is now 255 and 3. In the second row nothing was stored for them, so they take over the
    // contour's 255 and 3.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const TKOwned<TK_Kolvex> loaded = GraphicsDocumentFixture::RoundTrip(*row.Source);
        // This only points into the loaded object, which must stay alive for the checks.
        const auto* read = ObjectAs<TKClass_KDChartTemplate>(loaded.get());
        ASSERT_NE(read, nullptr);
        EXPECT_FALSE(read->Parameters()->Font()->FontBold()) << "no defaults over loaded data";
        EXPECT_EQ(read->Parameters()->Font()->FontSize(), 14);
        EXPECT_EQ(read->HelpDivisions()->Style(), 0);
        EXPECT_EQ(read->MainDivisions()->Color(), 0);
        EXPECT_TRUE(read->BackGroundOpaque());
        EXPECT_EQ(read->Contour()->Color(), 255);
        EXPECT_EQ(read->MainOuterLine()->Color(), row.OuterColor);
        EXPECT_EQ(read->HelpOuterLine()->Color(), row.OuterColor);
        EXPECT_EQ(read->HelpOuterLine()->Width(), row.OuterWidth);
        // A line filled in from the contour must carry its own numbers and not the contour's ident
        // 3 and sort id 3, or it could not be told from the contour.
        EXPECT_EQ(read->MainOuterLine()->Ident, 7);
        EXPECT_EQ(read->HelpOuterLine()->SortID, 7);
    }
}

TEST_F(KDChartTemplateTest, TreeFollowsTheChartType)
{
    // Type 2 shows all seven children. Type 10 leaves out the axis labels and type 11 the
    // parameter labels, and both drop the two entries for help tags.
    const struct {
        quint8 Type;
        const char* Shape;
    } rows[] = {
        {2, "Axis labels Parameter labels Outline Main division Help division Main help tags Minor help tags"},
        {10, "Parameter labels Outline Main division Help division"},
        {11, "Axis labels Outline Main division Help division"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Type);
        const TKOwned<TKClass_KDChartParams> params = NewParams(row.Type);
        TKClass_KDChartTemplate* tmpl = TemplateOf(*params);
        RecordingTreeViewHandler handler;
        tmpl->SetTreeViewUI_Handler(&handler);
        tmpl->TreeViewUI_AddRootClassTree();
        // The recorder writes the children in brackets behind the caption of their parent, so this
        // one string checks names, order and nesting.
        EXPECT_EQ(handler.Shape(), QStringLiteral("Diagram layout(%1)").arg(QString::fromUtf8(row.Shape)));
        // The template must let go of the handler before the handler is destroyed at the end of
        // the pass.
        tmpl->TreeViewUI_ClearConnection();
    }

    // Outside chart parameters the template shows no children.
    const TKOwned<TKClass_KDChartTemplate> alone = TK_Kolvex::CreateRoot<TKClass_KDChartTemplate>();
    RecordingTreeViewHandler handler;
    alone->SetTreeViewUI_Handler(&handler);
    alone->TreeViewUI_AddRootClassTree();
    EXPECT_EQ(handler.Shape(), QStringLiteral("Diagram layout"));
    alone->TreeViewUI_ClearConnection();
}

TEST_F(KDChartTemplateTest, AlignmentFramesOfferedByChartTypeForAxisLabelsOnly)
{
    // The vertical frame belongs to types 2, 3, 8 and 9, the horizontal one to type 11 alone.
    // Types 1 and 5 offer neither, and no listed type offers both.
    const struct {
        quint8 Type;
        bool Vertical;
        bool HorizontalOpaque;
    } rows[] = {
        {1, false, false}, {2, true, false}, {3, true, false},  {5, false, false},
        {8, true, false},  {9, true, false}, {11, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Type);
        const TKOwned<TKClass_KDChartParams> params = NewParams(row.Type);
        const TKClass_KDChartTemplate* tmpl = TemplateOf(*params);
        EXPECT_EQ(tmpl->Labels()->ShowVertAlignFrame(), row.Vertical);
        EXPECT_EQ(tmpl->Labels()->ShowHorAlignOpaqueFrame(), row.HorizontalOpaque);
        // The parameter labels refuse both frames for each type in the table, even where the axis
        // labels offer one.
        EXPECT_FALSE(tmpl->Parameters()->ShowVertAlignFrame());
        EXPECT_FALSE(tmpl->Parameters()->ShowHorAlignOpaqueFrame());
    }
    const TKOwned<TKClass_KDChartTemplate> alone = TK_Kolvex::CreateRoot<TKClass_KDChartTemplate>();
    // Without chart parameters around it, the template has no chart type to go by, and the answer
    // must be false.
    EXPECT_FALSE(alone->Labels()->ShowVertAlignFrame());
}

// The template and its labels differ in name and image but report the same change code, 202.
TEST_F(KDChartTemplateTest, NamesImagesAndChangeCodes)
{
    const TKOwned<TKClass_KDChartTemplate> tmpl = TK_Kolvex::CreateRoot<TKClass_KDChartTemplate>();
    EXPECT_EQ(tmpl->UserClassName(), QStringLiteral("Diagram layout"));
    EXPECT_EQ(tmpl->ClassImageIndex(), 116);
    EXPECT_EQ(tmpl->ClassChangeMsg(), 202);
    EXPECT_EQ(tmpl->Labels()->UserClassName(), QStringLiteral("Axis labels"));
    EXPECT_EQ(tmpl->Parameters()->UserClassName(), QStringLiteral("Parameter labels"));
    EXPECT_EQ(tmpl->Labels()->ClassImageIndex(), 26);
    EXPECT_EQ(tmpl->Labels()->ClassChangeMsg(), 202);
    EXPECT_TRUE(tmpl->IsClassType(KDChartTemplateClassID));
    EXPECT_TRUE(tmpl->Labels()->IsClassType(TextDrawOptionClassID));
}

} // namespace
} // namespace TK_KDChartTemplate_test
