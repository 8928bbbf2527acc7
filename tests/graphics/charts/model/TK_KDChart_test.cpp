/*
 * Checks the chart object that owns one sub-object per chart kind and a stored type that selects
 * the current one. The tests start from a bare chart or from chart parameters that contain one,
 * set the type and the axis formulas, and then read back children, predicates, copies or the tree.
 * Settings live in the sub-objects and not in the type, so switching the type must leave them
 * alone. The tree tests attach a recording handler, build the nodes, look at parents, and detach
 * again before the handler goes out of scope.
 */
#include "graphics/charts/model/TK_KDChart.h"

#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/TK_HydroChemDiagrams.h"
#include "graphics/charts/TK_KDChartAxis.h"
#include "graphics/charts/TK_KDChartParameter.h"
#include "graphics/charts/TK_KDChartTriangle.h"
#include "graphics/charts/TK_KDChartXY.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/model/TK_KDChartCircle.h"
#include "graphics/charts/model/TK_KDChartGrain.h"
#include "graphics/charts/model/TK_KDChartSchoeller.h"
#include "graphics/charts/model/TK_KDChartTemplate.h"
#include "graphics/charts/model/TK_KDSingleCharts.h"
#include "graphics/charts/timelines/TK_KDTimeLineChart.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/graphics/charts/model/KDChartModel_fixture.h"

using namespace Qt::StringLiterals;

namespace TK_KDChart_test {
namespace {

// Adds a parent lookup to the chart fixture, so that a test can ask below which object a node
// hangs instead of comparing the whole tree.
class KDChartTest : public KDChartModelFixture {
protected:
    // The object whose node is the parent of the object's node; none for a top node or an
    // object without node.
    static const TK_Kolvex* NodeParent(const RecordingTreeViewHandler& Handler, const TK_Kolvex* Object)
    {
        const RecordingTreeViewHandler::TNode* node = Object ? Handler.NodeOf(Object->TreeNodeUI()) : nullptr;
        // A parent value of 0 marks a top node, so there is no object to look up.
        if (!node || node->Parent == 0)
            return nullptr;
        // The recorded parent is a plain number; it has to be turned back into a handle before the
        // handler can find the node.
        const auto* parent = Handler.NodeOf(reinterpret_cast<TKTreeNodeHandle>(quintptr(node->Parent)));
        return parent ? parent->Object : nullptr;
    }
};

TEST_F(KDChartTest, NewChartIsATimeLineAndHoldsEveryKindButTheRose)
{
    const TKOwned<TKClass_KDChart> chart = TK_Kolvex::CreateRoot<TKClass_KDChart>();
    EXPECT_EQ(chart->GetChartType(), kdtTimeLine);
    // Each row ties three views of one child together: its ident in the collection, its stream
    // class, and the typed accessor. The idents listed run from 2 to 12 and leave out 11.
    const struct {
        quint8 Ident;
        quint16 ClassID;
        const TK_Kolvex* Typed;
    } rows[] = {
        {2, KDChartTriangleClassID, chart->Triangle()},     {3, KDChartXYClassID, chart->XYChart()},
        {4, KDChartPiperClassID, chart->PiperChart()},      {5, KDChartDurovClassID, chart->DurovChart()},
        {6, KDChartGeneseClassID, chart->GeneseChart()},    {7, KDTimeLineChartClassID, chart->TimeLineChart()},
        {8, KDSingleChartsClassID, chart->SingleCharts()},  {9, KDChartGrainClassID, chart->GrainChart()},
        {10, KDChartSchoellerClassID, chart->SchoellerChart()}, {12, KDChartCircleClassID, chart->CircleChart()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.Ident));
        const auto* child = chart->GetObjectAs<TK_Kolvex>(row.Ident);
        // Fatal, because the following lines read through the pointer.
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child, row.Typed);
        EXPECT_EQ(child->StreamClassID(), row.ClassID);
        EXPECT_EQ(child->SortID, 0) << "no sort id";
    }
    // The rose type can be set, as the ordinals below show, but a new chart has no object for it
    // by ident or by accessor.
    EXPECT_EQ(chart->GetObject(TKClass_KDChart::ObjRoseChart), nullptr);
    EXPECT_EQ(chart->RoseChart(), nullptr);
    EXPECT_EQ(chart->Count(), 11) << "the type and ten kinds";
    // The stored ordinals of the chart types.
    const TCTO_DiagrammTyp ordinals[] = {kdtUnknown, kdtTri,          kdtXY,    kdtTimeLine,  kdtGeneseBbg, kdtPiper,
                                         kdtDurov,   kdtSingleCharts, kdtGrain, kdtSchoeller, kdtRose,      kdtCircle};
    // The index is the expected stored byte, so the order of the array is what is tested: kdtXY
    // must be stored as 2, kdtCircle as 11. Reordering the enum would change the meaning of stored
    // charts.
    for (quint8 i = 0; i < std::size(ordinals); ++i) {
        chart->SetChartType(ordinals[i]);
        EXPECT_EQ(chart->GetPVByte(TKClass_KDChart::PropChartType), i);
        EXPECT_EQ(chart->GetChartType(), ordinals[i]);
    }
}

// Switching away and back must not reset the XY settings, neither in memory nor after a round trip
// through the stream.
TEST_F(KDChartTest, SwitchingTheTypeKeepsTheSettingsOfTheOtherKinds)
{
    TKOwned<TKClass_KDChartParams> params = NewParams(kdtXY);
    TKClass_KDChart* chart = params->KDChart();
    TKClass_KDChartParameter* x = chart->XYChart()->XAxis()->ChartParameter();
    x->SetFormula(u"$LAB:CA$"_s);
    x->SetTitle(u"Calcium"_s);
    chart->XYChart()->YAxis()->AxisParams()->SetLogScale(true);
    chart->XYChart()->YAxis()->AxisParams()->SetUserBis(250);
    // The reference copy is taken after the settings are made and before the first switch; taken
    // later it would also contain whatever the switch had changed.
    const TKOwned<TK_Kolvex> before = chart->XYChart()->CreateCopy();

    chart->SetChartType(kdtPiper);
    chart->SetChartType(kdtXY);
    EXPECT_TRUE(chart->XYChart()->Compare_ClassIdenticalWith(before.get()));
    EXPECT_EQ(chart->XYChart()->XAxis()->ChartParameter()->Title(), u"Calcium"_s);

    // The whole parameter object goes through the stream, so the chart is also checked as a nested
    // child.
    const TKOwned<TK_Kolvex> reloaded = GraphicsDocumentFixture::RoundTrip(*params);
    const auto* read = ObjectAs<TKClass_KDChartParams>(reloaded.get());
    EXPECT_EQ(read->KDChart()->GetChartType(), kdtXY);
    EXPECT_TRUE(read->KDChart()->XYChart()->Compare_ClassIdenticalWith(before.get()));
}

TEST_F(KDChartTest, KindPredicatesFollowTheTypeAndTheXYAxes)
{
    // The first four rows show that data sequences count only if both axes use them and the type
    // is kdtXY; one axis is not enough. Dynamic data likewise needs both axes: a "$>DYM:" x with a
    // "$>DS:" y gives neither predicate. A distance formula matters only together with the
    // categories flag, and a grain type switches both category predicates off although the axis
    // settings are the same.
    const struct {
        const char* Name;
        TCTO_DiagrammTyp Type;
        const char* X;
        const char* Y;
        bool Categories;
        const char* Distance;
        bool DataSeq;
        bool Dynamic;
        bool XYCategories;
        bool XYCategoriesDistance;
    } rows[] = {
        {"data sequences", kdtXY, "$>DS:CPT$", "$>DS:CPT$ * 2", false, "", true, false, false, false},
        {"only x from a data sequence", kdtXY, "$>DS:CPT$", "$LAB:MG$", false, "", false, false, false, false},
        {"only y from a data sequence", kdtXY, "$LAB:CA$", "$>DS:CPT$", false, "", false, false, false, false},
        {"data sequences in another type", kdtTimeLine, "$>DS:CPT$", "$>DS:CPT$", false, "", false, false, false, false},
        {"dynamic data", kdtXY, "$>DYM:P1$", "$>DYM:P2$", false, "", false, true, false, false},
        {"one dynamic axis", kdtXY, "$>DYM:P1$", "$>DS:CPT$", false, "", false, false, false, false},
        {"measurements", kdtXY, "$LAB:CA$", "$LAB:MG$", false, "", false, false, false, false},
        {"categories", kdtXY, "", "$LAB:MG$", true, "", false, false, true, false},
        {"categories with distances", kdtXY, "", "$LAB:MG$", true, "$LAB:DIST$", false, false, true, true},
        {"distance without categories", kdtXY, "", "$LAB:MG$", false, "$LAB:DIST$", false, false, false, false},
        {"categories in a grain chart type", kdtGrain, "", "$LAB:MG$", true, "$LAB:DIST$", false, false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // A new chart per row keeps flags and formulas of the previous row out of the next one.
        const TKOwned<TKClass_KDChart> chart = TK_Kolvex::CreateRoot<TKClass_KDChart>();
        chart->SetChartType(row.Type);
        // The XY object exists whatever the type is, which lets the rows with another type fill
        // its axes too.
        TKClass_KDChartParameter* x = chart->XYChart()->XAxis()->ChartParameter();
        x->SetFormula(QString::fromUtf8(row.X));
        x->SetRecordsBuildXCategories(row.Categories);
        x->SetDistanceFormula(QString::fromUtf8(row.Distance));
        chart->XYChart()->YAxis()->ChartParameter()->SetFormula(QString::fromUtf8(row.Y));
        EXPECT_EQ(chart->IsDataSeqXYChart(), row.DataSeq);
        EXPECT_EQ(chart->IsDynamicMeasurementDataXYChart(), row.Dynamic);
        // Expected as the union of the two predicates above, so it needs no column of its own.
        EXPECT_EQ(chart->IsBasedOnKolvexObjectChart(), row.DataSeq || row.Dynamic);
        EXPECT_EQ(chart->IsXYCategoriesChart(), row.XYCategories);
        EXPECT_EQ(chart->IsXYCategoriesDistanceChart(), row.XYCategoriesDistance);
    }
}

// The node of the current kind with the template of the chart parameters below it; the single
// charts alone; nothing for an unknown chart, a rose chart or a chart outside parameters.
TEST_F(KDChartTest, TreeShowsTheKindOfTheTypeWithTheTemplate)
{
    const struct {
        TCTO_DiagrammTyp Type;
        const char* Kind;
        bool Template;
    } rows[] = {
        {kdtTri, "Triangle", true},         {kdtXY, "XY-diagram", true},
        {kdtTimeLine, "Time series", true}, {kdtGeneseBbg, "Formation diagram (DOSV)", true},
        {kdtPiper, "Piper diagram", true},  {kdtDurov, "Durov diagram", true},
        {kdtGrain, "Particle size distribution", true}, {kdtSchoeller, "Schoeller diagram", true},
        {kdtCircle, "Circle diagramm", true}, {kdtSingleCharts, "Pie/Bar chart", false},
        {kdtUnknown, "", false},            {kdtRose, "", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.Type));
        const TKOwned<TKClass_KDChartParams> params = NewParams(row.Type);
        TKClass_KDChart* chart = params->KDChart();
        // Declared after the parameters and therefore destroyed before them, which is why the
        // connections are cleared at the end of each pass.
        RecordingTreeViewHandler handler;
        chart->SetTreeViewUI_Handler(&handler);
        chart->TreeViewUI_AddRootClassTree();
        QStringList kinds;
        const TK_Kolvex* kind = nullptr;
        // Items that are no TK_Kolvex, such as the stored type, are skipped through the null
        // check.
        for (TK_Object* item : *chart) {
            const auto* object = ObjectAs<TK_Kolvex>(item);
            if (object && NodeParent(handler, object) == chart) {
                kinds << object->UserClassName();
                kind = object;
            }
        }
        // Joining the names also catches a surplus node: two kinds below the chart would give
        // "A,B" and match no row. No node at all gives the empty text of the unknown and rose
        // rows.
        EXPECT_EQ(kinds.join(u','), QString::fromUtf8(row.Kind));
        // The template belongs to the parameters and not to the chart, yet its node must hang
        // below the node of the current kind.
        TKClass_KDChartTemplate* chartTemplate = params->ChartTemplate();
        EXPECT_EQ(chartTemplate->TreeNodeUI() != nullptr, row.Template);
        if (row.Template) {
            EXPECT_EQ(NodeParent(handler, chartTemplate), kind);
        }
        chart->TreeViewUI_ClearConnection();
        // The template is disconnected separately because it is not a child of the chart.
        chartTemplate->TreeViewUI_ClearConnection();
    }

    // A new chart has the time line type, which does show a node inside parameters. The single
    // node here is thus due to the absent parameters, not to the type.
    const TKOwned<TKClass_KDChart> alone = TK_Kolvex::CreateRoot<TKClass_KDChart>();
    RecordingTreeViewHandler handler;
    alone->SetTreeViewUI_Handler(&handler);
    alone->TreeViewUI_AddRootClassTree();
    EXPECT_EQ(handler.Shape(), u"Diagram type"_s);
    alone->TreeViewUI_ClearConnection();
}

} // namespace
} // namespace TK_KDChart_test
