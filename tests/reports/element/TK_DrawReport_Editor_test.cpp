// What the report element answers its editor frames: the choice lists and macro trees of its
// nested objects on borehole 7 of the SQLite project (and without frame object or database), the
// quick-view settings of list comparisons, statistics and laboratory reports found through the
// document's handler search, the object variables of a list comparison and the follow-up of a
// frame query's new name.
#include "reports/TK_DrawReport.h"

#include "config/TK_CalculatedLocTypeVars.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_KolvexTree.h"
#include "graphics/document/TK_KLLink.h"
#include "graphics/document/TK_QVConfigs.h"
#include "graphics/document/TK_ReportColParams.h"
#include "measurements/TK_CompList.h"
#include "measurements/TK_MeasurementDataType.h"
#include "queries/object/TK_KQSingleQueryResults.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "queries/object/TK_Selector.h"
#include "reports/ReportsStart.h"
#include "reports/TK_Report.h"
#include "reports/TK_ReportColsDef.h"
#include "reports/TK_ReportDataSource.h"
#include "reports/grid/ReportsGridStart.h"
#include "reports/grid/TK_GraphicDrawReport.h"
#include "reports/grid/TK_ReportCol.h"
#include "reports/grid/TK_ReportCols.h"
#include "reports/kinds/ReportsKindsStart.h"
#include "reports/kinds/TK_ListComparison.h"
#include "reports/kinds/TK_ListComparisonBase.h"
#include "reports/kinds/TK_QVC_ListComparison.h"
#include "reports/kinds/TK_QVC_MesProgram.h"
#include "reports/kinds/TK_ReportGrainConfigMain.h"
#include "reports/kinds/TK_ReportLabor.h"
#include "reports/kinds/TK_ReportLaborLine.h"
#include "reports/kinds/TK_ReportLaborLineMesProg.h"
#include "reports/kinds/TK_ReportLaborLines.h"
#include "reports/kinds/TK_ReportStat.h"
#include "reports/kinds/TK_ReportYearStat.h"
#include "config/TK_ObjectType.h"
#include "reports/kinds/TK_ReportGrainConfigA.h"
#include "reports/kinds/TK_ReportGrainConfigF.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructures.h"
#include "tables/TK_TableStructure.h"
#include "tests/graphics/document/FrameDatabase_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_DrawReport_Editor_test {
namespace {

using namespace FrameDatabase_fixture;

// The entries of a list as "image|caption".
QStringList entries(const TStringList& List)
{
    // Image and caption are declared inside the loop, so no entry sees the values of the one
    // before it. Image 126 with the caption "(Automatic)" becomes "126|(Automatic)".
    QStringList result;
    for (qsizetype i = 0; i < List.Count(); ++i) {
        QString caption;
        qint32 image = 0;
        TK_Kolvex::TabList_GetListItem(List.Strings(i), caption, image);
        result << QString::number(image) + u'|' + caption;
    }
    return result;
}

// The captions of the tree's nodes in depth-first order, indented by level.
QStringList captions(const TKClass_KolvexTree& Tree)
{
    // Two blanks per level, so a caption without a leading blank is a top-level node. Several
    // tests below rely on this to tell group captions from the macros under them.
    QStringList result;
    for (TKClass_KolvexTreeNode* node = Tree.RootNode(); node; node = node->GetNext())
        result << QString(node->Level() * 2, u' ') + node->Text();
    return result;
}

// Each test places one report element, either bound to a borehole (PlaceOn) or alone on the page
// (PlaceAlone), changes its definition and compares what the element answers for a nested object.
// List and Tree turn those answers into string lists, so an expectation covers order, images and
// nesting together.
class DrawReportEditorTest : public FrameDatabaseFixture {
protected:
    void RegisterClasses() override
    {
        // The report classes come on top of those of the frame fixture, because the tests create
        // report elements, columns and laboratory lines through collections by class.
        FrameDatabaseFixture::RegisterClasses();
        RegisterReportsGridClasses();
        RegisterReportsKindsClasses();
        RegisterReportsClasses();
    }
    void TearDown() override
    {
        // The graphic was made with the help of the base fixture, so it is released before the
        // base tears down what it set up.
        Graphic.reset();
        FrameDatabaseFixture::TearDown();
    }
    // A report element in a single-object frame bound to the borehole.
    TKClass_DrawReport* PlaceOn(qint32 LocationID)
    {
        // A further call replaces the graphic, and the elements returned for the earlier one must
        // not be used after that.
        Graphic = NewGraphic(false);
        TKClass_SObjectFrame* frame = AddSFrame(*Graphic);
        TRecordingGraphicDataNode node = Node(kgdnk_Object, LocationID);
        // The frame is joined to the borehole before the report is added to its group. The report
        // itself is given no location; it reaches the object through its frame.
        frame->JoinedObjectFromKOM(&node);
        return ObjectAs<TKClass_DrawReport>(frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawReport>()));
    }
    // A report element placed on the page of a graphic without database.
    TKClass_DrawReport* PlaceAlone()
    {
        Graphic = NewGraphic(false);
        // The element sits directly in the page's collection, so there is no frame above it that
        // could supply an object. The returned pointer is borrowed from the graphic.
        return ObjectAs<TKClass_DrawReport>(
            Graphic->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_DrawReport>()));
    }
    // Nested is the object whose property is being edited and PropID picks the property. The
    // default 1 serves most tests; the object-id query of the data source needs its own number.
    static QStringList List(TKClass_DrawReport& Report, TK_Kolvex* Nested, qint32 PropID = 1)
    {
        TStringList list;
        Report.TabList_AddListItems(Nested, PropID, list);
        return entries(list);
    }
    static QStringList Tree(TKClass_DrawReport& Report, TK_Kolvex* Nested, QString* Hint = nullptr)
    {
        // The tree is a temporary root, filled by the report and reduced to captions before it is
        // released.
        TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
        QString hint;
        // The report has to answer true even when it adds no node, so an empty result means an
        // empty tree and not a refused request.
        EXPECT_TRUE(Report.BuildParameterTree(Nested, 1, tree.get(), hint));
        if (Hint)
            *Hint = hint;
        return captions(*tree);
    }
    // Report type and calculation kind are two separate settings. Setting both lets a test move
    // from a basic report, or from another kind, to the wanted one in a single call.
    static void MakeCalculated(TKClass_Report& Report, TGrfCalcReportType Kind)
    {
        Report.SetReportType(grfrp_calculated);
        Report.SetCalcReportType(Kind);
    }

    // Owns the page and with it the report under test; the raw pointers the Place functions return
    // are valid as long as this graphic is.
    TKOwned<TKClass_Graphic> Graphic;
};

// Expected word for word in two places: as the info hint of a list and as the hint a parameter
// tree hands back when no object is linked.
const QString kNoValues = u"This list contains no values, when the current graphic element is not linked to an object."_s;

// ---------------------------------------------------------------------------------------------
// Choice lists

TEST_F(DrawReportEditorTest, WithoutFrameObjectAndDatabaseListsAndTreesStayEmpty)
{
    TKClass_DrawReport* report = PlaceAlone();
    TKClass_Report* definition = report->Report();
    EXPECT_EQ(report->TabList_GetInfoHint(1), kNoValues);
    // The same three objects give entries once the report stands in a frame with a borehole, as
    // the next tests show; here the missing object alone empties them.
    for (TK_Kolvex* nested : std::initializer_list<TK_Kolvex*>{definition->ReportDataSource(), definition->ReportStat(),
                                                              definition->ListComparison()}) {
        SCOPED_TRACE(nested->ClassName().toStdString());
        EXPECT_EQ(List(*report, nested), QStringList());
        QString hint;
        EXPECT_EQ(Tree(*report, nested, &hint), QStringList());
        EXPECT_EQ(hint, kNoValues);
    }
    // The grain configuration is checked for its empty tree only; list and hint are not compared
    // for it.
    EXPECT_EQ(Tree(*report, definition->ReportGrainConfigMain()), QStringList());
}

TEST_F(DrawReportEditorTest, TheDataSourceListByReportKind)
{
    TKClass_DrawReport* report = PlaceOn(7);
    TKClass_Report* definition = report->Report();
    TKClass_ReportDataSource* source = definition->ReportDataSource();
    const QString boreholes = u"245|-}  Boreholes [->LOCREP]"_s;
    const QString allPoints = u"245|-}  Automatic [->INVREP]"_s;
    const QString objectQuery = u"90|Object manager query [->UTQREP]"_s;

    // The tables in the order of their types (layers, 1, 9, 8, ..., 12), then the measuring points:
    // the filters and samples name investigation types the database does not know.
    const QStringList tables = {u"23|layers table [LAYERS]"_s,   u"23|layers2 table [LAYERS2]"_s,
                                u"34|gd_main table [GD_MAIN]"_s, u"34|gd_extra table [GD_EXTRA]"_s,
                                u"77|samples table [SAMPLES]"_s, u"41|filters table [FILTERS]"_s};
    // This entry appears for the basic report alone; the statistic list below is built without it.
    const QString summary = u"9|Data sequence summary table [%DSSUMTAB]"_s;
    const QString links = u"112|links table [LINKS]"_s;
    // Twelve entries in a fixed order: the automatic choice, six tables, the summary, the links
    // and then the three general sources.
    const QStringList basic =
        QStringList{u"126|(Automatic)"_s} + tables + QStringList{summary, links, boreholes, allPoints, objectQuery};
    EXPECT_EQ(List(*report, source), basic);

    // A list comparison drops the tables and the links, and "(not chosen)" takes the place of
    // "(Automatic)", so the user has to pick a source.
    MakeCalculated(*definition, grfcrp_ListCompare);
    EXPECT_EQ(List(*report, source), (QStringList{u"110|(not chosen)"_s, boreholes, allPoints, objectQuery}));
    MakeCalculated(*definition, grfcrp_Statistic);
    // The order differs from the basic list: boreholes and measuring points now stand before the
    // tables, and the object query still comes last.
    const QStringList statistic =
        QStringList{u"110|(not chosen)"_s, boreholes, allPoints} + tables + QStringList{links, objectQuery};
    EXPECT_EQ(List(*report, source), statistic) << "a statistic offers the tables too, without the summary table";

    EXPECT_EQ(List(*report, source, TKClass_ReportDataSource::PropObjectIDQuery), QStringList())
        << "the frame queries of a group without queries";
    // Two steps up: the report's parent is the frame's collection of group objects, and the parent
    // of that collection is the frame itself.
    auto* frame = ObjectAs<TKClass_SObjectFrame>(report->ParentKolvex->ParentKolvex);
    ASSERT_NE(frame, nullptr);
    for (const QString& name : {u"Wells"_s, u"Springs"_s}) {
        // The queries are added to the frame while the report already exists, so the lists asked
        // for below have to read the frame's current queries.
        auto* query =
            ObjectAs<TKClass_KQSingleQuery>(frame->FrameProperties()->FrameQueries()->Queries()->AddSingleQuery());
        ASSERT_NE(query, nullptr);
        query->SetQueryName(name);
    }
    TStringList queries;
    // The expected entries are taken from the report's own query listing. The test therefore fixes
    // their number and their place in the lists, but not the wording of their captions.
    report->INFO_AddFrameQueryDataSources(queries);
    ASSERT_EQ(queries.Count(), 2);
    const QStringList frameQueries = entries(queries);
    EXPECT_EQ(List(*report, source, TKClass_ReportDataSource::PropObjectIDQuery), frameQueries)
        << "the object-id query offers the frame queries only";
    EXPECT_EQ(List(*report, source), statistic + frameQueries) << "the frame queries close the list";

    // A plug-in report gets an empty list although the borehole and the two frame queries are
    // still there.
    definition->SetReportType(grfrp_plugin);
    EXPECT_EQ(List(*report, source), QStringList());
}

TEST_F(DrawReportEditorTest, ATableOfTypeSixGivesNinePiezometers)
{
    // One table of type 6 is added to the loaded definitions by hand, and the data source list
    // must turn it into nine separate entries.
    TKClass_DrawReport* report = PlaceOn(7);
    TKClass_LoadedKolvexObject* loaded = report->GetLoadedFrameObject();
    // Both pointers are checked before use, since the test changes the definitions through them.
    ASSERT_TRUE(loaded && loaded->ObjectTypeDefinitions());
    TKClass_ObjectTypeDefinitions* definitions = loaded->ObjectTypeDefinitions();
    // The new structure belongs to the collection it is added to; the pointer here only serves to
    // fill in its description.
    auto* structure = static_cast<TKClass_TableStructure*>(
        definitions->GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
    structure->Description()->SetTab_Desc(u"WELLS"_s);
    structure->Description()->SetTab_Name(u"Wells"_s);
    structure->Description()->SetTab_Type(6);
    // The structure alone describes the table; this line also enters it among the table names of
    // the borehole's object type.
    definitions->FindObjectType(kType)->GetTableNames()->AddString(u"WELLS"_s);

    QStringList piezometers;
    // The other sources stay in the list, so the entries are picked by their image 158 and
    // compared on their own.
    for (const QString& entry : List(*report, report->Report()->ReportDataSource()))
        if (entry.startsWith(u"158|"_s))
            piezometers << entry;
    QStringList expected;
    // The number goes into both places marked %1: for i = 3 the entry is "158|Piezometer number 3
    // [ABRT0003]".
    for (int i = 1; i <= 9; ++i)
        expected << u"158|Piezometer number %1 [ABRT000%1]"_s.arg(i);
    EXPECT_EQ(piezometers, expected);
}

TEST_F(DrawReportEditorTest, DataTypeListsOfTheSettings)
{
    TKClass_DrawReport* report = PlaceOn(7);
    TKClass_Report* definition = report->Report();
    const QStringList types = List(*report, definition->ReportStat());
    // The empty choice and one data type. The exact size also guards the calls of first and last
    // that follow.
    ASSERT_EQ(types.size(), 2);
    EXPECT_EQ(types.first(), u"110|(not chosen)"_s);
    // The image in front of the caption is left open; the later comparisons reuse this entry as it
    // was delivered.
    EXPECT_TRUE(types.last().endsWith(u"|Groundwater [GWS]"_s)) << types.last().toStdString();
    EXPECT_EQ(List(*report, definition->ListComparison()), types);

    // The selector is a root of its own and not part of the report, yet its list depends on the
    // report that is asked, as the change of data source below shows.
    TKOwned<TKClass_Selector> selector = TK_Kolvex::CreateRoot<TKClass_Selector>();
    const QStringList selectorList = List(*report, selector.get());
    ASSERT_GE(selectorList.size(), 2);
    // The selector offers "(All data types)" where the settings above have "(not chosen)"; the
    // data type entry is the same.
    EXPECT_EQ(selectorList.mid(0, 2), (QStringList{u"40|(All data types)"_s, types.last()}))
        << "no layer tables for an object-data report";
    definition->ReportDataSource()->SetDataSource(u"->INVREP"_s);
    // The first two entries are known from above, so mid(2) leaves the additions, among which the
    // layer table must be found.
    const QStringList withLayers = List(*report, selector.get());
    EXPECT_GT(withLayers.size(), 2) << "a measurement report adds the layer tables";
    EXPECT_TRUE(withLayers.mid(2).join(u' ').contains(u"LAYERS"_s));
}

// ---------------------------------------------------------------------------------------------
// Parameter trees

TEST_F(DrawReportEditorTest, TheColumnTextOffersTheRowNumberBelowTheCalculatedParameters)
{
    TKClass_DrawReport* report = PlaceOn(7);
    // With the layer table as data source, its fields are what the column's text can refer to.
    report->Report()->ReportDataSource()->SetDataSource(u"LAYERS"_s);
    TKClass_ReportCol* column = report->Report()->ReportCols()->AddCol();
    const QStringList tree = Tree(*report, column->TextParams());
    // The size is checked first because the last two captions are cut out by position.
    ASSERT_GE(tree.size(), 2);
    // The blanks before "Row number" show that it is a child of the calculated parameters and not
    // a group beside them.
    EXPECT_EQ(tree.mid(tree.size() - 2),
              (QStringList{u"Calculated parameters   [CALCPARS]"_s, u"  Row number   [%ROWNUMBER]"_s}));
    EXPECT_GT(tree.size(), 2) << "the fields of the layer table come first";
}

TEST_F(DrawReportEditorTest, CellDesignsAndConditionLinksOfferTheCellTextOrTheColumnMacros)
{
    TKClass_DrawReport* report = PlaceOn(7);
    report->Report()->ReportDataSource()->SetDataSource(u"LAYERS"_s);
    TKClass_ReportCol* column = report->Report()->ReportCols()->AddCol();
    // The data-source table without head tables and table variables.
    const QStringList layerFields = {u"layers table   [LAYERS]"_s, u"  Depth to   [DEPTH]"_s};
    // The design lives inside the column, whereas the condition link below is a free root. The
    // report has to answer for both in the same way.
    auto* design = ObjectAs<TKClass_KReportCellDesign>(
        column->CellDesigns()->AddClassToCollection(ClassOf<TKClass_KReportCellDesign>()));
    TKOwned<TKClass_KLConditionLink> link = TK_Kolvex::CreateRoot<TKClass_KLConditionLink>();
    ASSERT_NE(design, nullptr);
    // CellText tells which of two answers a row expects: true for the calculated group with the
    // cell text macro, false for the plain fields of the data source table.
    struct TRow {
        const char* Name;
        std::function<void()> Prepare;
        TK_Kolvex* Nested;
        bool CellText;
    };
    // The rows share one design and one link, and Prepare switches the condition type just before
    // the tree is built. The Nested pointers are read when this table is set up, so both objects
    // must exist by then.
    const TRow rows[] = {
        {"record condition of a design", [&] { design->SetCellConditionType(tcd_recordcondition); }, design, false},
        {"content condition of a design", [&] { design->SetCellConditionType(tcd_resultcondition); }, design, true},
        {"confidence condition of a design", [&] { design->SetCellConditionType(tcd_ConfidenceCondition); }, design,
         true},
        {"record condition of a link", [&] { link->SetConditionLinkType(tcl_recordcondition); }, link.get(), false},
        {"content condition of a link", [&] { link->SetConditionLinkType(tcl_resultcondition); }, link.get(), true},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        row.Prepare();
        const QStringList tree = Tree(*report, row.Nested);
        // The assertion protects the access to the first caption in the next line.
        ASSERT_FALSE(tree.isEmpty());
        // Comparing two truth values covers both directions: the group must come first where cell
        // text is expected and must not come first elsewhere. The macro check below works the same
        // way.
        EXPECT_EQ(tree.first() == u"Calculated parameters   [CALCPARS]"_s, row.CellText);
        EXPECT_EQ(tree.join(u'|').contains(u"[%CELLTEXT]"_s), row.CellText);
        // For record conditions the tree is compared as a whole, which also shows that neither a
        // row number nor further tables are added.
        if (!row.CellText) {
            EXPECT_EQ(tree, layerFields);
        }
    }
}

TEST_F(DrawReportEditorTest, ALaboratoryReportOffersTheComparisonListsOfItsPrograms)
{
    // The comparison list is hung on the data type in the database before the report is placed.
    // The report finds it later through the data type named in its program line.
    TKClass_MeasurementDataType* levels = Db->DatabaseINV().DATATYPE_ROOT_FindDataType(u"GWS"_s);
    ASSERT_NE(levels, nullptr);
    levels->GetCompareLists()->AddGroup(u"Drinking"_s)->GetLists()->AddList(u"Limits"_s);
    TKClass_DrawReport* report = PlaceOn(7);
    MakeCalculated(*report->Report(), grfcrp_Labor);
    report->Report()->ReportDataSource()->SetDataSource(u"->INVREP"_s);
    TKClass_ReportCol* column = report->Report()->ReportCols()->AddCol();
    // Collects the indented captions that follow the root of the comparison lists and stops at the
    // next top-level caption. A missing root and a root without children both give an empty list.
    const auto lists = [&] {
        QStringList found;
        const QStringList tree = Tree(*report, column->TextParams());
        const qsizetype root = tree.indexOf(u"Comparison lists   [CALCPARS]"_s);
        if (root >= 0)
            for (qsizetype i = root + 1; i < tree.size() && tree[i].startsWith(u' '); ++i)
                found << tree[i].trimmed();
        return found;
    };
    EXPECT_EQ(lists(), QStringList()) << "without a program line";
    // The program line is added after the first empty answer, so the same report is seen without a
    // line, with a data type that brings nothing and with one that has a list.
    auto* line = ObjectAs<TKClass_ReportLaborLine>(
        report->Report()->ReportLabor()->LaborLines()->AddClassToCollection(ClassOf<TKClass_ReportLaborLine>()));
    line->SetLineType(rplb_MesProg);
    line->LineMesProg()->SetDatType(u"XYZ"_s);
    EXPECT_EQ(lists(), QStringList()) << "a program of a data type without lists";
    line->LineMesProg()->SetDatType(u"GWS"_s);
    const QStringList tree = Tree(*report, column->TextParams());
    // A caption that is not found has the index -1, so "greater than 0" asks both that the group
    // exists and that something stands before it.
    const qsizetype labor = tree.indexOf(u"Laboratory control report   [CALCPARS]"_s);
    EXPECT_GT(labor, 0) << "the laboratory macros after the measuring-point parameters";
    // A missing comparison group would give -1 here and fail as well, so this line checks presence
    // and order together.
    EXPECT_LT(labor, tree.indexOf(u"Comparison lists   [CALCPARS]"_s)) << "and before the comparison lists";
    const QStringList found = lists();
    // Data type, group and list, one below the other. The macro of the last one joins group and
    // list name with "#", giving "Drinking#Limits".
    ASSERT_EQ(found.size(), 3) << found.join(u'|').toStdString();
    EXPECT_TRUE(found[0].endsWith(u"[GWS]"_s));
    EXPECT_TRUE(found[2].endsWith(u"[%LCVALUE:Drinking#Limits]"_s)) << found[2].toStdString();
}

TEST_F(DrawReportEditorTest, APlausibilityReportOffersTheMessageFieldsOfItsRules)
{
    TKClass_DrawReport* report = PlaceOn(7);
    // Like the laboratory report above, this kind is combined with the measuring points as data
    // source.
    MakeCalculated(*report->Report(), grfcrp_Plausi);
    report->Report()->ReportDataSource()->SetDataSource(u"->INVREP"_s);
    TKClass_ReportCol* column = report->Report()->ReportCols()->AddCol();
    const QStringList tree = Tree(*report, column->TextParams());
    const qsizetype rules = tree.indexOf(u"Plausibitlities   [CALCPARS]"_s);
    EXPECT_GT(rules, 0) << "after the measuring-point parameters";
    // The row number stays the last entry, whatever the report kind inserts before it.
    EXPECT_EQ(tree.mid(tree.size() - 2),
              (QStringList{u"Calculated parameters   [CALCPARS]"_s, u"  Row number   [%ROWNUMBER]"_s}));
}

TEST_F(DrawReportEditorTest, TheGrainMainConfigurationOffersFiveMacroGroups)
{
    TKClass_DrawReport* report = PlaceOn(7);
    // The tree is asked for the grain configuration itself and not for a column, and no data
    // source is set.
    MakeCalculated(*report->Report(), grfcrp_GrainMain);
    const QStringList tree = Tree(*report, report->Report()->ReportGrainConfigMain());
    QStringList groups;
    // Macros are indented by at least two blanks, so this keeps the group captions alone.
    for (const QString& caption : tree)
        if (!caption.startsWith(u' '))
            groups << caption;
    EXPECT_EQ(groups, (QStringList{u"Calculated parameters   [CALCPARS]"_s, u"Presieve   [CALCPARS]"_s,
                                   u"Sieve parameter   [CALCPARS]"_s, u"Hydrometer parameter   [CALCPARS]"_s,
                                   u"Additional information   [CALCPARS]"_s}));
    // Five group captions and the macros of the five groups: 5 + 21 + 7 + 7 + 11 + 5 = 56 nodes.
    EXPECT_EQ(tree.size(), 5 + 21 + 7 + 7 + 11 + 5);
    EXPECT_TRUE(tree.contains(u"  Largest grain   [%GRAINLargestGrainFPre]"_s));
    EXPECT_EQ(tree.last(), u"  DIN18196   [%GRAINDIN18196]"_s);
    const qsizetype sieve = tree.indexOf(u"Sieve parameter   [CALCPARS]"_s);
    const qsizetype presieve = tree.indexOf(u"Presieve   [CALCPARS]"_s);
    // The seven captions after each of the two group nodes are compared as blocks, macro names
    // included.
    EXPECT_EQ(tree.mid(sieve + 1, 7), tree.mid(presieve + 1, 7)) << "the sieve group repeats the presieve macros";
}

TEST_F(DrawReportEditorTest, TheObjectSelectedFirstFollowsTheReportKind)
{
    TKClass_DrawReport* report = PlaceAlone();
    TKClass_Report* definition = report->Report();
    EXPECT_EQ(report->TreeViewUI_DefaultClass(), definition->ReportColsDef())
        << "the node that holds the columns of a basic report";
    // Kinds laid out in columns lead to the column collection, while year statistics and the grain
    // kinds lead to their own settings object. An unknown kind falls back to the definition.
    const std::pair<TGrfCalcReportType, TK_Kolvex*> rows[] = {
        {grfcrp_ListCompare, definition->ReportCols()},
        {grfcrp_Statistic, definition->ReportCols()},
        {grfcrp_Labor, definition->ReportCols()},
        {grfcrp_Plausi, definition->ReportCols()},
        {grfcrp_YearStatistic, definition->ReportYearStat()},
        {grfcrp_GrainF, definition->ReportGrainConfigF()},
        {grfcrp_GrainA, definition->ReportGrainConfigA()},
        {grfcrp_GrainMain, definition->ReportGrainConfigMain()},
        {grfcrp_GrainFPre, definition->ReportGrainConfigFPre()},
        {grfcrp_unknown, definition},
    };
    // One report runs through all the rows, so the answer has to follow the current kind and must
    // not stick to an earlier one.
    for (const auto& [kind, expected] : rows) {
        SCOPED_TRACE(int(kind));
        MakeCalculated(*definition, kind);
        EXPECT_EQ(report->TreeViewUI_DefaultClass(), expected);
    }
    definition->SetReportType(grfrp_plugin);
    EXPECT_EQ(report->TreeViewUI_DefaultClass(), definition);
}

// ---------------------------------------------------------------------------------------------
// Quick view

class DrawReportQuickViewTest : public DrawReportEditorTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up returns from that function only. Without the check
        // that follows, this function would go on to use a graphic that could not be made.
        DrawReportEditorTest::SetUp();
        if (HasFatalFailure())
            return;
        Report = PlaceAlone();
        // The two settings objects are roots outside the graphic, as a quick view would hold them;
        // the report fills them and later reads them back.
        List = TK_Kolvex::CreateRoot<TKClass_QVC_ListComparison>();
        Program = TK_Kolvex::CreateRoot<TKClass_QVC_MesProgram>();
    }
    // A grid is set; a recomputation (which finds no data here) removes it.
    void MarkGrid() { Report->SetGraphicDrawReport(TK_Kolvex::CreateRoot<TKClass_GraphicDrawReport>()); }
    // True when the grid is gone. It says something only after MarkGrid, since a new element that
    // was never given a grid would answer true as well.
    bool Recomputed() const { return Report->GraphicDrawReport() == nullptr; }
    TKClass_ListComparisonBase* Base() const { return Report->Report()->ListComparison()->Base(); }

    // Borrowed from the graphic, which owns the element.
    TKClass_DrawReport* Report = nullptr;
    // This member hides the List function of the base class, so in these tests the name means the
    // settings object.
    TKOwned<TKClass_QVC_ListComparison> List;
    TKOwned<TKClass_QVC_MesProgram> Program;
};

TEST_F(DrawReportQuickViewTest, TheDocumentFindsTheReportThatServesASetting)
{
    TKClass_Report* definition = Report->Report();
    struct TRow {
        const char* Name;
        std::function<void()> Prepare;
        bool ServesList;
        bool ServesProgram;
    };
    // The rows build on one another and must keep their order. The automatic row changes just the
    // parameter source of the list comparison made before it, and the last row adds a program line
    // to the laboratory report of the row above.
    const TRow rows[] = {
        {"basic report", [&] { definition->SetReportType(grfrp_basic); }, false, false},
        {"manual list comparison",
         [&] {
             MakeCalculated(*definition, grfcrp_ListCompare);
             Base()->SetParameterSourceType(pms_Manuell);
         },
         true, false},
        {"automatic list comparison", [&] { Base()->SetParameterSourceType(pms_Auto); }, true, true},
        {"statistics", [&] { MakeCalculated(*definition, grfcrp_Statistic); }, false, true},
        {"laboratory report without program line", [&] { MakeCalculated(*definition, grfcrp_Labor); }, false, false},
        {"laboratory report with a program line",
         [&] {
             // The line needs the type rplb_MesProg to count as a program line; with it the report
             // serves the program setting.
             auto* line = ObjectAs<TKClass_ReportLaborLine>(
                 definition->ReportLabor()->LaborLines()->AddClassToCollection(ClassOf<TKClass_ReportLaborLine>()));
             line->SetLineType(rplb_MesProg);
         },
         false, true},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        row.Prepare();
        // The search starts at the document. Comparing its result with the report gives false for
        // no handler and for a different one alike.
        EXPECT_EQ(Graphic->QView_GetQVClassHandler(List.get()) == Report, row.ServesList);
        EXPECT_EQ(Graphic->QView_GetQVClassHandler(Program.get()) == Report, row.ServesProgram);
    }
}

TEST_F(DrawReportQuickViewTest, AListComparisonTakesTheChosenListAndRecomputes)
{
    // First direction: the report's values go into the settings objects. The second half of the
    // test writes changed settings back into the report.
    MakeCalculated(*Report->Report(), grfcrp_ListCompare);
    Base()->SetDataType(u"GWS"_s);
    Base()->SetListGroup(u"Drinking"_s);
    Base()->SetListname(u"Limits"_s);
    // With the automatic source the comparison has a programme as well as a list, which is why
    // both settings can be prepared from it.
    Base()->SetParameterSourceType(pms_Auto);
    Base()->SetParameterSource(u"Field"_s);
    ASSERT_TRUE(Report->QView_PrepareConfigClass(List.get()));
    EXPECT_EQ(List->DataType, u"GWS"_s);
    EXPECT_EQ(List->ListGroup(), u"Drinking"_s);
    EXPECT_EQ(List->Listname(), u"Limits"_s);
    ASSERT_TRUE(Report->QView_PrepareConfigClass(Program.get()));
    EXPECT_EQ(Program->DatType(), u"GWS"_s);
    EXPECT_EQ(Program->MesProgram(), u"Field"_s);
    EXPECT_FALSE(Program->WithDatTypeSelect) << "the data type of a list comparison stays";

    List->SetListGroup(u"Soil"_s);
    List->SetListname(u"Class 1"_s);
    // The grid makes the recomputation visible: it is set just before the change and must have
    // disappeared after it.
    MarkGrid();
    Report->QView_DoPropChange(List.get(), 203);
    EXPECT_EQ(Base()->ListGroup(), u"Soil"_s);
    EXPECT_EQ(Base()->Listname(), u"Class 1"_s);
    EXPECT_TRUE(Recomputed());

    // The data type is changed along with the program to show that this change is not carried over
    // when the setting came without data type selection.
    Program->SetDatType(u"OTHER"_s);
    Program->SetMesProgram(u"Lab"_s);
    MarkGrid();
    Report->QView_DoPropChange(Program.get(), 203);
    EXPECT_EQ(Base()->ParameterSource(), u"Lab"_s);
    EXPECT_EQ(Base()->DataType(), u"GWS"_s) << "only the program is written";
    // The grid was set again after the first recomputation had removed it, so this result belongs
    // to the program change alone.
    EXPECT_TRUE(Recomputed());
}

TEST_F(DrawReportQuickViewTest, ProgramsOfStatisticsAndLaboratoryReportsAndTheIgnoredCases)
{
    TKClass_Report* definition = Report->Report();
    MakeCalculated(*definition, grfcrp_Statistic);
    definition->ReportStat()->SetDatType(u"GWS"_s);
    definition->ReportStat()->SetParameterSourceType(pms_Auto);
    ASSERT_TRUE(Report->QView_PrepareConfigClass(Program.get()));
    // Unlike the list comparison, a statistic lets the user choose the data type here, and so the
    // change below writes both data type and program.
    EXPECT_TRUE(Program->WithDatTypeSelect);
    EXPECT_EQ(Program->DatType(), u"GWS"_s);
    // These two values stay in the settings object until the end of the test, where the laboratory
    // line takes them over.
    Program->SetDatType(u"L01"_s);
    Program->SetMesProgram(u"Field"_s);
    MarkGrid();
    Report->QView_DoPropChange(Program.get(), 203);
    EXPECT_EQ(definition->ReportStat()->DatType(), u"L01"_s);
    EXPECT_EQ(definition->ReportStat()->ParameterSource(), u"Field"_s);
    EXPECT_TRUE(Recomputed());

    MakeCalculated(*definition, grfcrp_Labor);
    // The statistic's recomputation has removed the grid, so it has to be set again before the
    // next case can show anything.
    MarkGrid();
    Report->QView_DoPropChange(Program.get(), 203);
    EXPECT_FALSE(Recomputed()) << "a laboratory report without program line is left alone";
    MarkGrid();
    Report->QView_DoPropChange(List.get(), 203);
    EXPECT_FALSE(Recomputed()) << "no list comparison: the list is ignored";

    // From here on there is a line to write to, and the same call that was ignored above must take
    // effect.
    auto* line = ObjectAs<TKClass_ReportLaborLine>(
        definition->ReportLabor()->LaborLines()->AddClassToCollection(ClassOf<TKClass_ReportLaborLine>()));
    line->SetLineType(rplb_MesProg);
    // No new grid is needed: the one set before the ignored list change is still there, and its
    // disappearance proves this recomputation.
    Report->QView_DoPropChange(Program.get(), 203);
    EXPECT_EQ(line->LineMesProg()->DatType(), u"L01"_s);
    EXPECT_EQ(line->LineMesProg()->MesProgName(), u"Field"_s);
    EXPECT_TRUE(Recomputed());
    // A missing settings object is answered with false.
    EXPECT_FALSE(Report->QView_PrepareConfigClass(nullptr));
}

// ---------------------------------------------------------------------------------------------
// Object variables and frame queries

TEST_F(DrawReportEditorTest, AListComparisonAddsItsGroupAndList)
{
    TKClass_DrawReport* report = PlaceAlone();
    // The same container goes through all the calls of this test, so its final count would show
    // any value that was added twice or by a refused call.
    TLTO_CalculatedLocTypeVars variables;
    EXPECT_FALSE(report->LOCVARS_AddInfoOK(u'(', variables)) << "a basic report adds nothing";
    MakeCalculated(*report->Report(), grfcrp_ListCompare);
    TKClass_ListComparisonBase* base = report->Report()->ListComparison()->Base();
    base->SetListGroup(u"Drinking"_s);
    base->SetListname(u"Limits"_s);
    // Both round brackets are answered with true by a list comparison, the square bracket with
    // false.
    EXPECT_TRUE(report->LOCVARS_AddInfoOK(u'(', variables));
    EXPECT_TRUE(report->LOCVARS_AddInfoOK(u')', variables));
    EXPECT_FALSE(report->LOCVARS_AddInfoOK(u'[', variables));
    // Two values on top of the built-in ones, although two calls succeeded: the second call does
    // not add the pair again.
    EXPECT_EQ(variables.Count(), TLTO_CalculatedLocTypeVars::ValueCount + 2);
    // The group comes first, at 40, and the list name follows at 41.
    EXPECT_EQ(variables.GetValue(40), u"Drinking"_s);
    EXPECT_EQ(variables.GetValue(41), u"Limits"_s);
}

TEST_F(DrawReportEditorTest, ARenamedFrameQueryIsFollowedByTheDataSource)
{
    TKClass_DrawReport* report = PlaceAlone();
    TKClass_ReportDataSource* source = report->Report()->ReportDataSource();
    // Each row gives the descriptor before the call, the old name that is reported, the descriptor
    // expected afterwards and whether the source counts as a frame query and is listed.
    struct TRow {
        const char* Name;
        QString Descriptor;
        QString OldName;
        QString After;
        bool Listed;
    };
    // A frame query is written as "->", a blank and its name, and just this form is renamed or
    // listed. "->UTQREP" has no blank and is a fixed source, so it stays as it is.
    const TRow rows[] = {
        {"renamed", u"-> Wells"_s, u"Wells"_s, u"-> Deep wells"_s, true},
        {"another query", u"-> Springs"_s, u"Wells"_s, u"-> Springs"_s, true},
        {"no old name", u"-> Wells"_s, QString(), u"-> Wells"_s, true},
        {"a table", u"LAYERS"_s, u"Wells"_s, u"LAYERS"_s, false},
        {"the object query", u"->UTQREP"_s, u"Wells"_s, u"->UTQREP"_s, false},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        source->SetDataSource(row.Descriptor);
        TStringList listed;
        // One call does two jobs: it replaces the old name by the new one and collects the
        // descriptor in use. An empty old name renames nothing but still lists the query.
        report->DATA_HandleFrameQueryNames(row.OldName, u"Deep wells"_s, &listed);
        EXPECT_EQ(source->DataSource(), row.After);
        EXPECT_EQ(listed.Count(), row.Listed ? 1 : 0);
        // What is listed is the descriptor after the renaming, for example "-> Deep wells", and
        // not the bare name.
        if (row.Listed) {
            EXPECT_EQ(listed.Strings(0), row.After);
        }
        // The first call may have renamed the source already, so the descriptor is set back before
        // the same case runs without a list.
        source->SetDataSource(row.Descriptor);
        report->DATA_HandleFrameQueryNames(row.OldName, u"Deep wells"_s, nullptr);
        EXPECT_EQ(source->DataSource(), row.After) << "without a list";
    }
}

} // namespace
} // namespace TK_DrawReport_Editor_test
