// The chart element's pickers: the class table behind them, the macro node sets, the parameter
// trees of the edited chart objects for the bound frame object (with and without a database) and
// the tab lists.
#include "graphics/charts/element/TK_DrawKDChart_Parameters.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexTree.h"
#include "db/project/PJ_TC.h"
#include "graphics/charts/TK_DiagParam.h"
#include "graphics/charts/TK_ExtValueAxisRange.h"
#include "graphics/charts/TK_KDChartLineConnection.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/TK_KDChartAxis.h"
#include "graphics/charts/TK_KDChartDataSource.h"
#include "graphics/charts/TK_KDChartParameter.h"
#include "graphics/charts/TK_KDChartPointLabel.h"
#include "graphics/charts/TK_KDChartXY.h"
#include "graphics/charts/TK_LegendMacros.h"
#include "graphics/charts/element/TK_DrawKDChart.h"
#include "graphics/charts/model/TK_KDChartGrain.h"
#include "graphics/charts/model/TK_KDChartSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "graphics/charts/timelines/TK_KDTimeLineChart.h"
#include "graphics/charts/timelines/TK_KDTimeLineSpecial.h"
#include "graphics/charts/timelines/TK_QVC_TimeLine.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_KLLink.h"
#include "measurements/TK_MeasurementDescription.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_Selector.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/graphics/charts/element/DrawKDChartFrame_fixture.h"
#include "tests/measurements/Measurements_fixture.h"
#include "tests/projects/CustomerObject_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace TK_DrawKDChart_Parameters_test {
namespace {

// The strict comparison of neighbours proves ascending order and at the same time that no ID
// occurs twice.
TEST(KDChartEditedClassesTest, FortyThreeClassesByAscendingID)
{
    const auto rows = KDChartEditedClasses();
    // An assertion that ends the test on failure, since front() and back() below need a filled
    // table.
    ASSERT_EQ(rows.size(), 43u);
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_LT(rows[i - 1].ClassID, rows[i].ClassID) << rows[i].ClassName;
    EXPECT_EQ(rows.front().ClassID, KDChartEditedClass::KDChartDataSource);
    EXPECT_EQ(rows.back().ClassID, KDChartEditedClass::QVC_TimeLineTimeAxisScale);
}

// Flattens a tree into lines, with two spaces per level, in the order GetNext() walks the nodes.
// Comparing two dumps therefore compares texts, nesting and order together.
QStringList Dump(const TKClass_KolvexTree& Tree)
{
    QStringList lines;
    for (const TKClass_KolvexTreeNode* node = Tree.Items()->GetFirstNode(); node; node = node->GetNext())
        lines << QString(node->Level() * 2, u' ') + node->Text();
    return lines;
}

class DrawKDChartParametersTest : public DrawKDChartFrameFixture {
protected:
    // The measurement classes come on top of the chart classes, as the trees here are also built
    // from the database's measurement description.
    void RegisterClasses() override
    {
        DrawKDChartFrameFixture::RegisterClasses();
        RegisterMeasurementsModelClasses();
    }
    void SetUp() override
    {
        // The base sets up the frame first; the lines below already write to it.
        DrawKDChartFrameFixture::SetUp();
        // TESTFRM with a sample table of the measuring-point type BRG.
        TKOwned<TKClass_KolvexObject> object = NewFrameObject(u"500"_s, u"0"_s);
        Frame->FrameObject = Loaded(std::move(object));
        // Fills the description that the parameter trees and data type lists are read from. With
        // no content there, many expected trees would be empty and the comparisons would say
        // nothing.
        FillSampleDescription(Database.DatabaseINV());
        Frame->Database = &Database;
    }
    // Follows FrameObject without a check, so a test that sets it to null must fetch what it needs
    // from the object beforehand.
    TKClass_KolvexObject* Object() const { return Frame->FrameObject->LoadedObject(); }
    // Each call builds into a new tree, so results never add up. The builder must report success
    // even when the tree stays empty; Hint is optional and receives the explanation.
    QStringList Tree(TK_Kolvex* Edited, qint32 PropID = 1, QString* Hint = nullptr)
    {
        const TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
        QString hint;
        EXPECT_TRUE(Element->BuildParameterTree(Edited, PropID, tree.get(), hint));
        if (Hint)
            *Hint = hint;
        return Dump(*tree);
    }
    // What the services the trees are made of give, in the order called.
    QStringList Expected(const std::function<void(TKClass_KolvexTree&)>& Build)
    {
        const TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
        Build(*tree);
        return Dump(*tree);
    }
    void Parameters(TKClass_KolvexTree& Tree, quint32 Kind, const QString& Type = QString())
    {
        // Uses the fixture's database directly, not Frame->Database, so expectations can still be
        // built after the frame has been detached from it.
        Database.DatabaseINV().GUI_COMPLEX_BuildParameters(&Tree, nullptr, Kind, QString(), Type);
    }
    // VarType2 comes before VarType1, in the order of BuildParameters(). A caller giving both has
    // to keep to that, as the portal link case does with the portal value first and the runtime
    // value second.
    void Tables(TKClass_KolvexTree& Tree, TLTO_BuildTVOptions Options, qint32 VarType2 = -1, qint32 VarType1 = -1)
    {
        Object()->GetObjectTypeDefinitions()->BuildParameters(&Tree, nullptr, QString(), Options, VarType2, VarType1,
                                                              QString(), Object()->GetObjectDescriptor());
    }
    // Gives the lines Dump() would produce for the macro group: the heading at level 0 and each
    // entry indented by two spaces, one level below.
    static QStringList MacroNodes(std::initializer_list<const char*> Lines)
    {
        QStringList result{u"Series parameter   [CALCPARS]"_s};
        for (const char* line : Lines)
            result << u"  "_s + QString::fromUtf8(line);
        return result;
    }

    // A member of the fixture, so each test gets its own database and its changes do not reach the
    // next test.
    TPJO_Database Database{ADO_DataBase, u"MyDB"_s};
};

TEST_F(DrawKDChartParametersTest, EveryClassOfTheTableIsRegisteredUnderItsID)
{
    QStringList missing;
    for (const TKDChartEditedClassRow& row : KDChartEditedClasses()) {
        const QString name = QString::fromLatin1(row.ClassName);
        // A failing lookup is collected by name instead of ending the loop, so one run reports all
        // class names that are missing along with IDs that differ.
        try {
            EXPECT_EQ(GetKolvexClassGUID(name), row.ClassID) << row.ClassName;
        } catch (const std::exception&) {
            missing << name;
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u' ').toStdString();
}

TEST_F(DrawKDChartParametersTest, WithoutAFrameObjectTheTreeStaysEmptyWithTheHint)
{
    // The database stays attached; the missing object alone must be enough to empty the tree and
    // produce the hint.
    Frame->FrameObject = nullptr;
    QString hint;
    EXPECT_TRUE(Tree(Chart()->XYChart()->XAxis()->ChartParameter(), 1, &hint).isEmpty());
    EXPECT_EQ(hint, u"This list contains no values, when the current graphic element is not linked to an object."_s);
    // The tab lists must give the same explanation as the parameter tree, so a change of the
    // wording has to reach both.
    EXPECT_EQ(Element->TabList_GetInfoHint(7), hint);
}

// Each row pairs an edited object, chart type and property with the service calls that should fill
// its tree. Adding a case means adding a row, and the order of calls inside Build is part of the
// expectation.
TEST_F(DrawKDChartParametersTest, ParameterTreesByEditedClass)
{
    TKClass_KDChartParameter* xParameter = Chart()->XYChart()->XAxis()->ChartParameter();
    // Data sequences come before dynamic data, and the latter is limited to number fields. Two
    // rows and the check without a database share this part.
    const auto xyExtras = [&](TKClass_KolvexTree& T) {
        Object()->DATASEQ_BuildParameters(&T, nullptr, lbtvo_SndForXY | lbtvo_SndAddDepth);
        Object()->DYNMESDATA_BuildParameters(&T, nullptr, lbtvo_DynForXY | lbtvo_NumberFieldsOnly, QString());
    };
    TKClass_KDTimeLineSerie* serie = AddTimeLineSerie(kdtlsData);
    // The left-axis setting further down takes its tree from this series as well, which is why
    // both rows expect the same "BRG" parameters.
    serie->DataSource()->SetDataSourceType(1);
    auto* line = ObjectAs<TKClass_KDTimeLineSpecial>(
        serie->CalculatedLines()->AddClassToCollection(ClassOf<TKClass_KDTimeLineSpecial>()));
    // Gives table structure 1 the measuring-point type that the data source is expected to pass
    // on; the rows for the source and the left axis look for exactly this "BRG".
    Object()->TABLES_FindStructure(1)->Description()->SetTab_InvestigationType(u"BRG"_s);
    // This object, the left-axis setting and the portal link are created on their own, outside the
    // chart. The tree for them depends on their class and on the element's chart, not on an owner.
    const TKOwned<TKClass_DiagParam> diagParam = TK_Kolvex::CreateRoot<TKClass_DiagParam>();
    const TKOwned<TKClass_QVC_TimeLineLeftAxisParam> leftSetting = TK_Kolvex::CreateRoot<TKClass_QVC_TimeLineLeftAxisParam>();
    TKClass_ExtValueAxisRange* extRange = Chart()->TimeLineChart()->LeftYAxis()->AxisParams()->ExtValueAxisRange();
    // Points the range to data series 1, the time-line series added above, so its measuring-point
    // tables are offered.
    extRange->SetRangeDataSerie(1);
    TKClass_KDChartSerie* chartSerie = AddSerie();
    // The flags expected for a point label: the two used for the extended range plus the measured
    // values and their header.
    const quint32 withValues =
        lbtvo_AddInvTables | lbtvo_AddHeadTablesForPRBAndFil | lbtvo_AddMesswerte | lbtvo_AddMesswerteHeader;
    const TKOwned<TKClass_KLLink> link = TK_Kolvex::CreateRoot<TKClass_KLLink>();

    struct TRow {
        const char* Case;
        TCTO_DiagrammTyp Type;
        TK_Kolvex* Edited;
        qint32 PropID;
        std::function<void(TKClass_KolvexTree&)> Build;
    };
    const TRow rows[] = {
        {"XY axis parameter: numeric parameters, then sequences and dynamic data", kdtXY, xParameter, 1,
         [&](TKClass_KolvexTree& T) {
             Parameters(T, 2);
             xyExtras(T);
         }},
        {"categories label of an axis parameter: the structure", kdtXY, xParameter, 6,
         [&](TKClass_KolvexTree& T) {
             // The same axis parameter as in the row before, but with property 6 in place of 1:
             // the first part of the tree changes from kind 2 to kind 6, while the extra parts
             // stay.
             Parameters(T, 6);
             xyExtras(T);
         }},
        {"axis parameter outside an XY chart", kdtTri, xParameter, 1, [&](TKClass_KolvexTree& T) { Parameters(T, 2); }},
        {"calculated line: the head tables", kdtTimeLine, line, 1,
         [&](TKClass_KolvexTree& T) { Tables(T, lbtvo_addallheadtables); }},
        {"hydrochemical parameter", kdtPiper, diagParam.get(), 1, [&](TKClass_KolvexTree& T) { Parameters(T, 2); }},
        {"time-line source of the object: its measuring-point type with sample fields", kdtTimeLine,
         serie->DataSource(), 1, [&](TKClass_KolvexTree& T) { Parameters(T, 3, u"BRG"_s); }},
        {"left-axis setting: the source of the first left series", kdtTimeLine, leftSetting.get(), 1,
         [&](TKClass_KolvexTree& T) { Parameters(T, 3, u"BRG"_s); }},
        {"extended range from a data series: its measuring-point tables", kdtTimeLine, extRange, 1,
         [&](TKClass_KolvexTree& T) { Element->BuildInvTypeParameters(T, 1, lbtvo_AddInvTables | lbtvo_AddHeadTablesForPRBAndFil); }},
        {"point label of a time-line series: tables and values", kdtTimeLine, serie->Graphic()->PointLabel(), 1,
         [&](TKClass_KolvexTree& T) { Element->BuildInvTypeParameters(T, 1, withValues); }},
        {"line connection of an XY series: the structure and dynamic data", kdtXY, chartSerie->KDChartLineConnection(), 2,
         [&](TKClass_KolvexTree& T) {
             // Unlike the axis parameter, a line connection gets no data sequences, and its
             // dynamic data is not limited to number fields.
             Parameters(T, 6);
             Object()->DYNMESDATA_BuildParameters(&T, nullptr, lbtvo_DynForXY, QString());
         }},
        {"portal link: the location variables", kdtXY, link.get(), 1,
         [&](TKClass_KolvexTree& T) {
             Tables(T, lbtvo_locvars, TKClass_ObjectTypeVar::TypePortalValue, TKClass_ObjectTypeVar::TypeRuntimeValue);
         }},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Case);
        // Set before both trees are built, because the same edited object gives different trees
        // per type: the axis parameter has its extra parts under kdtXY but not under kdtTri.
        Chart()->SetChartType(row.Type);
        const QStringList expected = Expected(row.Build);
        EXPECT_EQ(Tree(row.Edited, row.PropID), expected);
        // Two empty trees would also be equal, so this keeps a row from passing without having
        // tested anything.
        EXPECT_FALSE(expected.isEmpty()) << "the services offer something here";
    }

    // Without a database no measurement parameters, the object's own trees stay.
    Frame->Database = nullptr;
    Chart()->SetChartType(kdtXY);
    // Of the axis tree, the database part drops out and the object's own parts remain. The tree of
    // the hydrochemical parameter consists of the database part alone and so becomes empty.
    EXPECT_EQ(Tree(xParameter), Expected(xyExtras));
    Chart()->SetChartType(kdtPiper);
    EXPECT_TRUE(Tree(diagParam.get()).isEmpty());
}

// The same macro object is asked under several chart types and settings, which shows that the
// offered nodes follow the chart's current state and are not fixed in the macro.
TEST_F(DrawKDChartParametersTest, LegendMacrosOfferTheMacroNodesOfTheChart)
{
    TKClass_KDChartSerie* serie = AddSerie();
    auto* macro = ObjectAs<TKClass_LegendMacro>(serie->LegendMacros()->AddClassToCollection(ClassOf<TKClass_LegendMacro>()));
    MakeChart(kdtGrain);
    const QStringList grain = Tree(macro);
    // Ends the test before the indexing below if the tree is too short. The 27 lines are the
    // heading and 26 grain nodes.
    ASSERT_GE(grain.size(), 27);
    // The macro group stands at the end of the tree, after nodes from other sources, so the checks
    // count from the back.
    const QStringList tail = grain.mid(grain.size() - 27);
    EXPECT_EQ(tail.first(), u"Series parameter   [CALCPARS]"_s);
    EXPECT_EQ(tail[1], u"  Grain index   [%GRAININDICATORS]"_s);
    EXPECT_EQ(tail[16], u"  Soil type   [%GRAINSoilType]"_s);
    EXPECT_EQ(tail[17], u"  d10   [%GRAINd10]"_s);
    EXPECT_EQ(tail[24], u"  ZZZ grain size diameter (Ds=Fg*Ds)   [%GRAINDs]"_s) << "the text of the table";
    EXPECT_EQ(tail[26], u"  DIN18196   [%GRAINDIN18196]"_s);
    for (qsizetype i = 1; i < tail.size(); ++i)
        EXPECT_TRUE(tail[i].startsWith(u"  "_s) && tail[i].contains(u"   [%GRAIN"_s)) << tail[i].toStdString();

    // An XY chart of measured values: the full set of axis macros.
    MakeChart(kdtXY);
    const QStringList xy = Tree(macro);
    const QStringList full = MacroNodes({"X-axis Parameter name (long)   [%XAXISPARAMLONG]",
                                         "X-axis Parameter name (short)   [%XAXISPARAMSHORT]",
                                         "X-axis Unit of measurement   [%XAXISPARAMUNIT]",
                                         "Y-axis Parameter name (long)   [%YAXISPARAMLONG]",
                                         "Y-axis Parameter name (short)   [%YAXISPARAMSHORT]",
                                         "Y-axis Unit of measurement   [%YAXISPARAMUNIT]"});
    // The heading and six axis entries must be the last seven lines; what precedes them is not
    // compared here.
    EXPECT_EQ(xy.mid(xy.size() - full.size()), full);
    // Of data sequences: the head tables and the two long names.
    Chart()->XYChart()->XAxis()->ChartParameter()->SetFormula(u"$>DS:Sonde 1$"_s);
    Chart()->XYChart()->YAxis()->ChartParameter()->SetFormula(u"$>DS:Sonde 2$"_s);
    QStringList expected = Expected([&](TKClass_KolvexTree& T) {
        Tables(T, lbtvo_addallheadtables | lbtvo_addsummaryheadtable | lbtvo_AppendTabDesc);
    });
    expected << MacroNodes({"X-axis Parameter name (long)   [%XAXISPARAMLONG]",
                            "Y-axis Parameter name (long)   [%YAXISPARAMLONG]"});
    // Compares the complete tree, unlike the check for measured values, so the table nodes ahead
    // of the macro group are covered too.
    EXPECT_EQ(Tree(macro), expected);
    // A triangle: no macro nodes.
    MakeChart(kdtTri);
    EXPECT_FALSE(Tree(macro).contains(u"Series parameter   [CALCPARS]"_s));

    // In a time line: the fixed line's value, the parameters of a data series.
    MakeChart(kdtTimeLine);
    TKClass_KDTimeLineSerie* fixed = AddTimeLineSerie(kdtlsFixedLine);
    auto* fixedMacro =
        ObjectAs<TKClass_LegendMacro>(fixed->LegendMacros()->AddClassToCollection(ClassOf<TKClass_LegendMacro>()));
    // A fixed line offers its value and nothing else; no parameter nodes may come before the
    // group.
    EXPECT_EQ(Tree(fixedMacro), MacroNodes({"Value to be shown   [%FIXEDLINEVALUE]"}));
    // The type of the existing series is switched, so the macro must look at its series on each
    // call. Data yields the heading and three entries after other nodes, an aggregation yields
    // nothing at all.
    fixed->SetSerieType(kdtlsData);
    const QStringList data = Tree(fixedMacro);
    EXPECT_EQ(data.mid(data.size() - 4), MacroNodes({"Parameter name (long)   [%MESPARAMLONG]",
                                                     "Parameter name (short)   [%MESPARAMSHORT]",
                                                     "Unit of measurement   [%MESPARAMUNIT]"}));
    fixed->SetSerieType(kdtlsAggregation);
    EXPECT_TRUE(Tree(fixedMacro).isEmpty());
}

TEST_F(DrawKDChartParametersTest, TabListsOfSelectorsAndDataSources)
{
    TKClass_KDChartSerie* serie = AddSerie();
    TStringList list;
    Element->TabList_AddListItems(serie->DataSource(), 8, list);
    // Both entries are read by index next, so a shorter list has to end the test here.
    ASSERT_GE(list.Count(), 2);
    // Entries with a number put it before a tab and the visible text after it; the query source in
    // the next line has no number.
    EXPECT_EQ(list[0], u"90\tObject manager query [->UTQREP]"_s);
    EXPECT_EQ(list[1], u"[Q1]"_s) << "the frame's query data sources";

    const TKOwned<TKClass_Selector> owned = TK_Kolvex::CreateRoot<TKClass_Selector>();
    TKClass_Selector* selector = owned.get();
    // Fills a new list on each call and reads the frame as it is at that moment, so the same
    // lambda serves before and after the frame is detached.
    const auto selectorList = [&] {
        TStringList entries;
        Element->TabList_AddListItems(selector, 2, entries);
        QStringList texts;
        for (qsizetype i = 0; i < entries.Count(); ++i)
            texts << entries[i];
        return texts;
    };
    TStringList types;
    Database.DatabaseINV().GUI_BuildDataTypesList(nullptr, QString(), types);
    TStringList tables;
    // Fetched while the frame object is still set; Object() cannot be used once it has been
    // cleared below.
    Object()->LAYERS_AddTableNamesLV(tables);
    QStringList expected{u"40\t(All data types)"_s};
    for (qsizetype i = 0; i < types.Count(); ++i)
        expected << types[i];
    // Remembers the length before the table names are added. More than 1 means that the
    // description supplied at least one data type besides the fixed first entry.
    const qsizetype withoutTables = expected.size();
    for (qsizetype i = 0; i < tables.Count(); ++i)
        expected << tables[i];
    EXPECT_GT(withoutTables, 1) << "the description's data types";
    EXPECT_EQ(selectorList(), expected);
    Frame->Database = nullptr;
    Frame->FrameObject = nullptr;
    // With neither database nor object, both variable parts fall away and the fixed entry remains,
    // so the list is never empty here.
    EXPECT_EQ(selectorList(), QStringList{u"40\t(All data types)"_s});
}

} // namespace
} // namespace TK_DrawKDChart_Parameters_test
