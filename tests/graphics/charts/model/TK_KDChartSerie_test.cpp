/*
 * Checks one chart series and the collection that holds it, from the defaults of a new series to
 * the tree shown for each chart type. The fixture builds XY chart parameters for each test, and
 * the tests add series to their collection and fill them with records of text values. Ranges,
 * categories and statistics are then calculated from those records, so points must be set before a
 * calculation is called. Other tests send a request to the collection, such as renaming a query or
 * changing a selector, and read the effect back from the data sources of the single series.
 */
#include "graphics/charts/model/TK_KDChartSerie.h"

#include "core/collections/TStringList.h"
#include "graphics/charts/TK_KDChartDataSource.h"
#include "graphics/charts/TK_KDChartLineConnection.h"
#include "graphics/charts/TK_KDChartPointLabel.h"
#include "graphics/charts/TK_LegendMacros.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/timelines/TK_KDTimeLineSpecial.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_Axis.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "queries/object/TK_PreSelection.h"
#include "queries/object/TK_Selector.h"
#include "queries/object/TK_TableSelection.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/graphics/charts/model/KDChartModel_fixture.h"

using namespace Qt::StringLiterals;

namespace TK_KDChartSerie_test {
namespace {

// Each test starts with its own chart parameters and an empty series collection. Params owns the
// whole tree; Series only points into it and is valid as long as Params lives.
class KDChartSerieTest : public KDChartModelFixture {
protected:
    void SetUp() override
    {
        KDChartModelFixture::SetUp();
        Params = NewParams(kdtXY);
        Series = Params->DrawSeries()->Series();
    }
    void TearDown() override
    {
        // The chart objects are released while the base fixture is still set up, in the reverse
        // order of SetUp.
        Params.reset();
        KDChartModelFixture::TearDown();
    }

    TKOwned<TKClass_KDChartParams> Params;
    TKClass_KDChartSeries* Series = nullptr;
};

TEST_F(KDChartSerieTest, NewSeriesCarriesItsChildrenDefaultsAndHelpTopics)
{
    TKClass_KDChartSerie* serie = Series->AddSerie();
    EXPECT_TRUE(serie->UserCaption().isEmpty());
    EXPECT_EQ(serie->UserClassName(), u"Series"_s);
    EXPECT_TRUE(serie->ShowInLegend());
    EXPECT_TRUE(serie->XYSeriesParameters()->XFormula().isEmpty());
    EXPECT_TRUE(serie->XYSeriesParameters()->YFormula().isEmpty());
    EXPECT_NE(serie->CurveAreas(), nullptr);
    EXPECT_NE(serie->GrainCurveAreas(), nullptr);
    EXPECT_EQ(serie->Pictures()->GetRecordCount(), 0);
    // Each row pairs an object with the help topic expected when it sits inside a series. The
    // index in the failure message is the position in this table, so a new row is best added at
    // the end.
    const struct {
        const TK_Kolvex* Object;
        qint32 Help;
    } rows[] = {
        {serie, 629},
        {serie->DataSource(), 648},
        {serie->DataSource()->PreSelection(), 650},
        {serie->DataSource()->PreSelection()->Selectors(), 652},
        {serie->DataSource()->TableSelection(), 656},
        {serie->XYSeriesParameters(), 8760},
        {serie->Symbol(), 658},
        {serie->Symbol()->Symbol()->SymbolDefs(), 662},
        {serie->Symbol()->Symbol()->SignOutLine(), 664},
        {serie->PointLabel(), 660},
        {serie->PointLabel()->Font(), 665},
        {serie->PointLabel()->TickLine(), 667},
        {serie->CalculatedLines(), 709},
        {serie->LegendMacros(), 2778},
    };
    for (qsizetype i = 0; i < qsizetype(std::size(rows)); ++i) {
        ASSERT_NE(rows[i].Object, nullptr) << i;
        EXPECT_EQ(rows[i].Object->HelpClassID(), rows[i].Help) << i;
    }
    // The XY formulas are edited in the frame of the element that holds them.
    EXPECT_EQ(serie->XYSeriesParameters()->GetFrameInfoHandler(), serie->XYSeriesParameters());
    // Standing in plain chart parameters, the XY formulas name themselves as frame handler; below
    // a chart element the same call has to find the element. The series is therefore added to the
    // parameters held by the element and not to the fixture's collection.
    const TKOwned<TKTest_DrawKDChart> element = TK_Kolvex::CreateRoot<TKTest_DrawKDChart>();
    auto* held = element->GetObjectAs<TKClass_KDChartParams>(TKTest_DrawKDChart::ObjKDChartParams);
    TKClass_KDChartSerie* inElement = held->DrawSeries()->Series()->AddSerie();
    EXPECT_EQ(inElement->XYSeriesParameters()->GetFrameInfoHandler(), element.get());

    // The options are filled by the collection itself and tell an editor which class it holds,
    // which buttons to offer and that it may be empty.
    TCollectionOptions options;
    Series->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass, TK_KolvexClass::Of<TKClass_KDChartSerie>());
    EXPECT_EQ(options.CollectionFrameOption, TCollectionFrameOptions(tcfb_allbuttons));
    EXPECT_EQ(options.PropsMsg, 203);
    EXPECT_EQ(options.HintRes, 3101);
    EXPECT_EQ(options.MinItemCount, 0);
}

TEST_F(KDChartSerieTest, DataRangeOfAColumnAndOfSchoellerColumns)
{
    TKClass_KDChartSerie* serie = Series->AddSerie();
    // Both limits start at 5, so the zeros expected below must have been written by the
    // calculation and cannot be left over from construction.
    serie->DataMinValue = serie->DataMaxValue = 5;
    serie->CalculateDataMinMax(1);
    EXPECT_EQ(serie->DataMinValue, 0);
    EXPECT_EQ(serie->DataMaxValue, 0) << "no record";

    // Columns 2, 4 and 6 hold the values of three parameters; 3, 5 and 7 their categories.
    SetPoints(*serie, {{u"0.5"_s, u"-2"_s, u"4"_s, u"900"_s, u"1.5"_s, u"-900"_s, u"8"_s, u"99"_s},
                       {u"0.1"_s, u"7.25"_s, u"3"_s, u"1"_s, u"2.5"_s, u"2"_s, u"0.5"_s, u"3"_s}});
    const struct {
        const char* Name;
        qint32 Column;
        // Count also selects the method under test: 0 calls the single-column calculation,
        // anything else the Schoeller one. The -1 of the last row is raised to 0 by std::max,
        // which gives the Schoeller method a parameter count of zero.
        qint32 Count;   // 0: a single column
        double Min;
        double Max;
    } rows[] = {
        {"column 1", 1, 0, -2, 7.25},
        {"column 0", 0, 0, 0.1, 0.5},
        {"three parameters from column 2", 2, 3, 0.5, 8},
        {"one parameter", 4, 1, 1.5, 2.5},
        {"no parameter", 2, -1, 0, 0},
    };
    // Three parameters from column 2 read the columns 2, 4 and 6 with the values 4, 3, 1.5, 2.5, 8
    // and 0.5, so the range is 0.5 to 8. The 900, -900 and 99 in the category columns would show
    // up at once if the step between columns were not two.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        if (row.Count == 0)
            serie->CalculateDataMinMax(row.Column);
        else
            serie->CalculateDataMinMaxSchoeller(row.Column, std::max(row.Count, 0));
        EXPECT_EQ(serie->DataMinValue, row.Min);
        EXPECT_EQ(serie->DataMaxValue, row.Max);
    }
    // With its records gone, the series must report 0 and 0 for Schoeller columns too, as it does
    // for a single column.
    serie->ClearPictures();
    serie->CalculateDataMinMaxSchoeller(2, 3);
    EXPECT_EQ(serie->DataMinValue, 0);
    EXPECT_EQ(serie->DataMaxValue, 0);
}

// Every record becomes a category of the x axis; the labels run from an empty one at 0 over the
// labels of the records to an empty one at 1.
TEST_F(KDChartSerieTest, RecordsBecomeCategoriesWithTheirLabels)
{
    TKClass_KDChartSerie* serie = Series->AddSerie();
    // The first value is 9 in all three records, so the positions 1, 2 and 3 can only come from
    // the calculation. The label of a record is its last value, in column 7.
    SetPoints(*serie, {{u"9"_s, u"1"_s, {}, {}, {}, {}, {}, u"B1"_s},
                       {u"9"_s, u"2"_s, {}, {}, {}, {}, {}, u"B2"_s},
                       {u"9"_s, u"3"_s, {}, {}, {}, {}, {}, u"B3"_s}});
    serie->CalculateXRecordCategories();
    QStringList positions;
    for (qsizetype i = 0; i < serie->Pictures()->GetRecordCount(); ++i)
        positions << serie->Pictures()->GetRecord(i)->GetValue(0);
    EXPECT_EQ(positions, (QStringList{u"1"_s, u"2"_s, u"3"_s}));

    // The chart element normalises the positions to the axis before the labels are taken.
    for (qsizetype i = 0; i < serie->Pictures()->GetRecordCount(); ++i)
        serie->Pictures()->GetRecord(i)->SetValue(0, QString::number(0.25 * double(i + 1)));
    const TKOwned<TKClass_ValueAxisParams> axis = TK_Kolvex::CreateRoot<TKClass_ValueAxisParams>();
    // A label already on the axis must be dropped, not merged. If it stayed, the count below would
    // be 6 instead of 5.
    axis->CategorieLabels.AddLabel(0.5, u"left over"_s);
    serie->CalculateCategorieLabels(axis.get());
    const std::pair<double, QString> expected[] = {
        {0, {}}, {0.25, u"B1"_s}, {0.5, u"B2"_s}, {0.75, u"B3"_s}, {1, {}},
    };
    // The count is asserted first because the loop reads five labels by index.
    ASSERT_EQ(axis->CategorieLabels.Count(), 5);
    for (qsizetype i = 0; i < 5; ++i) {
        EXPECT_EQ(axis->CategorieLabels.At(i).LabelPosition, expected[i].first) << i;
        EXPECT_EQ(axis->CategorieLabels.At(i).LabelCaption, expected[i].second) << i;
    }
}

TEST_F(KDChartSerieTest, RenamingAFrameQueryChangesOnlyFrameQueries)
{
    // A frame query is marked by an arrow followed by a space. "->UTQREP" lacks the space and
    // "Alt" the arrow, so both must stay unlisted and unchanged. "-> Altbau" begins with the old
    // name and shows that the whole name is compared.
    const char* queries[] = {"-> Alt", "-> Andere", "->UTQREP", "Alt", "-> Altbau"};
    for (const char* query : queries)
        Series->AddSerie()->DataSource()->SetQueryName(QString::fromUtf8(query));
    const struct {
        const char* Name;
        const char* Old;
        const char* New;
        QStringList After;
        // After holds the query names of all five series, Listed only the frame queries, already
        // under their new names.
        QStringList Listed;
    } rows[] = {
        {"rename", "Alt", "Neu", {u"-> Neu"_s, u"-> Andere"_s, u"->UTQREP"_s, u"Alt"_s, u"-> Altbau"_s},
         {u"-> Neu"_s, u"-> Andere"_s, u"-> Altbau"_s}},
        {"no old name only lists", "", "Neu", {u"-> Neu"_s, u"-> Andere"_s, u"->UTQREP"_s, u"Alt"_s, u"-> Altbau"_s},
         {u"-> Neu"_s, u"-> Andere"_s, u"-> Altbau"_s}},
        {"back", "Neu", "Alt", {u"-> Alt"_s, u"-> Andere"_s, u"->UTQREP"_s, u"Alt"_s, u"-> Altbau"_s},
         {u"-> Alt"_s, u"-> Andere"_s, u"-> Altbau"_s}},
    };
    // The rows build on each other and must keep their order: the second finds the "-> Neu" left
    // by the first, and the third turns it back into "-> Alt".
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TStringList listed;
        Series->DATA_HandleFrameQueryNames(QString::fromUtf8(row.Old), QString::fromUtf8(row.New), &listed);
        QStringList after;
        for (qsizetype i = 0; i < Series->Count(); ++i)
            after << Series->Item(i)->DataSource()->QueryName();
        EXPECT_EQ(after, row.After);
        QStringList names;
        for (qsizetype i = 0; i < listed.Count(); ++i)
            names << listed.Strings(i);
        EXPECT_EQ(names, row.Listed);
    }
    // The list is optional. The third row restored "-> Alt", so there is again a name to replace.
    Series->DATA_HandleFrameQueryNames(u"Alt"_s, u"Neu"_s, nullptr);
    EXPECT_EQ(Series->Item(0)->DataSource()->QueryName(), u"-> Neu"_s) << "without a list";
}

// The pre-selection counts only for a data source that is not a query; the table selection
// always.
TEST_F(KDChartSerieTest, QuickViewSelectorsOfTheSeries)
{
    // The selector is complete and open to quick configuration, so only the type of the data
    // source can keep it from being found.
    TKClass_KDChartSerie* query = Series->AddSerie();
    query->DataSource()->SetDataSourceType(TKClass_KDChartDataSource::QueryDataSource);
    TKClass_Selector* selector = query->DataSource()->PreSelection()->Selectors()->AddSelector();
    selector->SetSelectorName(u"Depth"_s);
    selector->SetExpressionMacro(u"$SOIL$ = 'SAND'"_s);
    selector->SetAllowQuickConfig(true);
    EXPECT_FALSE(Series->HasQVSelectors(nullptr)) << "the pre-selection of a query source";
    // A selector that does not count must not be changed either, which is why its expression is
    // read again afterwards.
    EXPECT_FALSE(Series->HasChangedQVSelectors(u"Depth"_s, u"$SOIL$ = 'CLAY'"_s));
    EXPECT_EQ(selector->ExpressionMacro(), u"$SOIL$ = 'SAND'"_s);

    TKClass_TableSelection* table = query->DataSource()->TableSelection();
    table->SetSelectionName(u"Year"_s);
    table->SetExpressionMacro(u"$YEAR$ = 2020"_s);
    table->SetAllowQuickConfig(true);
    EXPECT_TRUE(Series->HasQVSelectors(nullptr)) << "the table selection of a query source";

    // With a source that is not a query the pre-selection counts as well. Both names are now
    // listed, the selector before the table selection.
    query->DataSource()->SetDataSourceType(9);
    TStringList names;
    EXPECT_TRUE(Series->HasQVSelectors(&names));
    QStringList listed;
    for (qsizetype i = 0; i < names.Count(); ++i)
        listed << names.Strings(i);
    EXPECT_EQ(listed, (QStringList{u"Depth"_s, u"Year"_s}));
    // The selector is called "Depth" but is asked for as "depth": names match without regard to
    // case, and the result tells whether a selector was found. An unknown name gives false.
    EXPECT_TRUE(Series->HasChangedQVSelectors(u"depth"_s, u"$SOIL$ = 'CLAY'"_s));
    EXPECT_EQ(selector->ExpressionMacro(), u"$SOIL$ = 'CLAY'"_s);
    EXPECT_FALSE(Series->HasChangedQVSelectors(u"Other"_s, u"x"_s));
}

TEST_F(KDChartSerieTest, PointsStatisticsAndGrainDefaults)
{
    TKClass_KDChartSerie* first = Series->AddSerie();
    TKClass_KDChartSerie* second = Series->AddSerie();
    EXPECT_FALSE(Series->HasPictures());
    SetPoints(*second, {{u"0"_s, u"4"_s}, {u"0.5"_s, u"2"_s}, {u"1"_s, u"9"_s}, {u"2"_s, u"100"_s}});
    // One series with points is enough; the first one is still empty.
    EXPECT_TRUE(Series->HasPictures());
    Series->CalculateSummaryStatistic();
    EXPECT_EQ(second->FullStatisticResults.Res_Min, 2);
    EXPECT_EQ(second->FullStatisticResults.Res_Max, 100);
    // The statistics use the second value of each record: (4 + 2 + 9 + 100) / 4 = 28.75.
    EXPECT_EQ(second->FullStatisticResults.Res_Mean, 28.75);
    // The record at 2 lies outside the shown range, so 4, 2 and 9 remain and the maximum falls
    // from 100 to 9. The return value is the number of points used.
    EXPECT_EQ(second->CalculateShowRangeStatistic(true), 3) << "the points from 0 to 1";
    EXPECT_EQ(second->RangeStatisticResults.Res_Max, 9);

    second->LegendMacros()->AddClassToCollection(ClassOf<TKClass_LegendMacro>());
    second->LegendMacros()->Item(0)->SetMacro(u"$LAB:NAME$"_s);
    // The text is written directly, as if the macro had been resolved, so that clearing the points
    // has something to reset.
    second->LegendMacros()->Item(0)->LegendText = u"Probe 1"_s;
    Series->ClearPictures();
    EXPECT_FALSE(Series->HasPictures());
    EXPECT_NE(second->LegendMacros()->Item(0)->LegendText, u"Probe 1"_s) << "legend texts are reset";

    // The type is first set to a different value, so the 9 below proves that the call changes it.
    // The collection applies the default to each of its series.
    first->DataSource()->SetDataSourceType(0);
    Series->SetGrainDefaults();
    EXPECT_EQ(first->DataSource()->DataSourceType(), 9);
    EXPECT_EQ(second->DataSource()->DataSourceType(), 9);
}

TEST_F(KDChartSerieTest, TreeFollowsTheChartType)
{
    TKClass_KDChartSerie* serie = Series->AddSerie();
    serie->SetUserCaption(u"S"_s);
    // Children lists the direct children expected for a type. Grain and Schoeller charts show the
    // line itself where XY and circle charts show the line connection, and a triangle chart shows
    // neither.
    const struct {
        TCTO_DiagrammTyp Type;
        QList<const TK_Kolvex*> Children;
    } rows[] = {
        {kdtXY,
         {serie->DataSource(), serie->XYSeriesParameters(), serie->Symbol(), serie->KDChartLineConnection(),
          serie->CalculatedLines(), serie->PointLabel(), serie->LegendMacros()}},
        {kdtCircle, {serie->DataSource(), serie->Symbol(), serie->KDChartLineConnection(), serie->PointLabel(),
                     serie->LegendMacros()}},
        {kdtGrain, {serie->DataSource(), serie->Symbol(), serie->KDChartLineConnection()->Line(), serie->LegendMacros()}},
        {kdtSchoeller,
         {serie->DataSource(), serie->Symbol(), serie->KDChartLineConnection()->Line(), serie->LegendMacros()}},
        {kdtTri, {serie->DataSource(), serie->Symbol(), serie->PointLabel(), serie->LegendMacros()}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.Type));
        // The same series is used for all rows; only the chart type changes, and the tree is built
        // anew with a fresh recorder.
        Params->KDChart()->SetChartType(row.Type);
        RecordingTreeViewHandler handler;
        serie->SetTreeViewUI_Handler(&handler);
        serie->TreeViewUI_AddRootClassTree();
        QList<const TK_Kolvex*> children;
        // Children are collected in the order of this candidate list, so the comparison tells
        // which children appear but not their order in the tree. The curve areas are a candidate
        // that no row expects.
        for (const TK_Kolvex* candidate :
             {static_cast<const TK_Kolvex*>(serie->DataSource()), static_cast<const TK_Kolvex*>(serie->XYSeriesParameters()),
              static_cast<const TK_Kolvex*>(serie->Symbol()), static_cast<const TK_Kolvex*>(serie->KDChartLineConnection()),
              static_cast<const TK_Kolvex*>(serie->KDChartLineConnection()->Line()),
              static_cast<const TK_Kolvex*>(serie->CalculatedLines()), static_cast<const TK_Kolvex*>(serie->PointLabel()),
              static_cast<const TK_Kolvex*>(serie->LegendMacros()), static_cast<const TK_Kolvex*>(serie->CurveAreas())}) {
            const RecordingTreeViewHandler::TNode* node = handler.NodeOf(candidate->TreeNodeUI());
            // The recorder stores the parent as an int made from the node handle, so the handle is
            // converted the same way. Only direct children pass, which keeps out a line that hangs
            // below its line connection.
            if (node && node->Parent == int(reinterpret_cast<quintptr>(serie->TreeNodeUI())))
                children << candidate;
        }
        EXPECT_EQ(children, row.Children);
        // The connection is cleared before the local handler goes out of scope, as the series
        // outlives it.
        serie->TreeViewUI_ClearConnection();
    }

    // Outside chart parameters the series shows no children.
    const TKOwned<TKClass_KDChartSerie> alone = TK_Kolvex::CreateRoot<TKClass_KDChartSerie>();
    RecordingTreeViewHandler handler;
    alone->SetTreeViewUI_Handler(&handler);
    alone->TreeViewUI_AddRootClassTree();
    // The shape is the bare caption, without a list of children behind it, because there is no
    // chart type to choose them by.
    EXPECT_EQ(handler.Shape(), u"Series"_s);
    alone->TreeViewUI_ClearConnection();
}

} // namespace
} // namespace TK_KDChartSerie_test
