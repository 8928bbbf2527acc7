/*
 * Checks pie and bar charts made from a list of parameters, each with a formula, a value, an angle
 * and a fill colour. Values come from a statistic over a table or from a single record; they are
 * turned into whole-degree angles, written to a result record, and from such a record the corners
 * of slices and bars are computed. The tests follow that path stage by stage with small numbers
 * that can be checked by hand. Default colours depend on the global palettes, which the fixture
 * creates before each test and frees after it. The last test covers names, streaming and the tree.
 */
#include "graphics/charts/model/TK_KDSingleCharts.h"

#include "core/collections/TStringList.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/TK_KDChartDataSource.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "queries/object/QueriesObjectStart.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace TK_KDSingleCharts_test {
namespace {

// Supplies parameter lists and numeric tables built from plain numbers, and keeps the global
// palettes alive for the duration of a test.
class SingleChartsTest : public GraphicsChartsFixture {
protected:
    void RegisterClasses() override
    {
        // The query classes come on top of those of the base fixture, whose own registration still
        // has to run.
        GraphicsChartsFixture::RegisterClasses();
        RegisterQueriesObjectClasses();
    }
    void SetUp() override
    {
        // The palettes are made after the base setup and freed before the base teardown, so they
        // exist only while the fixture below them is up.
        GraphicsChartsFixture::SetUp();
        CreateGraphicsPalettes();
    }
    void TearDown() override
    {
        FreeGraphicsPalettes();
        GraphicsChartsFixture::TearDown();
    }

    // Sets the values directly, without formulas, so that the angle calculation can be tested
    // apart from tables.
    static TKOwned<TKClass_SingleChartParams> ParamsWithValues(const std::vector<double>& Values)
    {
        TKOwned<TKClass_SingleChartParams> params = TK_Kolvex::CreateRoot<TKClass_SingleChartParams>();
        for (const double value : Values)
            params->AddParam()->Value = value;
        return params;
    }
    // Reads the angles in parameter order, which lets a test compare the whole list at once.
    static std::vector<double> Angles(const TKClass_SingleChartParams& Params)
    {
        std::vector<double> angles;
        for (qsizetype i = 0; i < Params.Count(); ++i)
            angles.push_back(Params.Param(i)->Angle);
        return angles;
    }
    // A table of numeric fields with the rows of values.
    static TKOwned<TKClass_Table> Table(const QStringList& Fields, const std::vector<std::vector<double>>& Rows)
    {
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        // The fields must be defined before records are filled, because the values below are set
        // by field position.
        for (const QString& field : Fields)
            table->GetFieldDefs()->AddField(field, QStringLiteral("N"), 10, 3);
        for (const auto& row : Rows) {
            TKClass_Record* record = table->AppendRecord();
            // Position i of a row goes to field i; a row shorter than the field list leaves the
            // remaining fields unset.
            for (std::size_t i = 0; i < row.size(); ++i)
                record->SetValueReal(qint32(i), 3, row[i]);
        }
        return table;
    }
};

// Values above 0 share the circle; the last parameter with the largest angle takes the one
// degree of correction, only one.
TEST_F(SingleChartsTest, PercentagesAnglesAndTheOneDegreeCorrection)
{
    // A share is value / sum × 360, rounded to whole degrees. Seven equal values give 51.43 each,
    // rounded to 51, together 357; the last one is raised to 52 and the sum stays at 358, since
    // only one degree is ever moved. With 1 and 719 the exact angles are 0.5 and 359.5; rounding
    // halves to even gives 0 and 360, which already add up. The all-zero row covers a sum of 0,
    // where there is nothing to divide by.
    const struct {
        const char* Name;
        std::vector<double> Values;
        std::vector<double> Angles;
        double FirstPercent;
    } cases[] = {
        {"three equal", {1, 1, 1}, {120, 120, 120}, 100.0 / 3},
        {"seven equal: 357 + 1", {1, 1, 1, 1, 1, 1, 1}, {51, 51, 51, 51, 51, 51, 52}, 100.0 / 7},
        {"zero and negative take no share", {2, 0, -1, 2}, {180, 0, 0, 180}, 50},
        {"halves go to the even neighbour", {1, 719}, {0, 360}, 100.0 / 720},
        // 11 × 32.73 rounds to 33 each (363): the last of the largest loses one, 362 stays.
        {"sum above 360 loses a degree at the largest", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {33, 33, 33, 33, 33, 33, 33, 33, 33, 33, 32}, 100.0 / 11},
        {"all zero", {0, 0}, {0, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TKClass_SingleChartParams> params = ParamsWithValues(c.Values);
        params->CalculatePercentAndAngles();
        // Exact comparison works because the angles are whole numbers; the percentage is not
        // rounded and needs a tolerance.
        EXPECT_EQ(Angles(*params), c.Angles);
        EXPECT_NEAR(params->Param(0)->PercentValue, c.FirstPercent, 1e-9);
    }
}

// The pie starts at the top and runs counter-clockwise on the screen, every slice from the end
// of the one before.
TEST_F(SingleChartsTest, PieSlicesRunFromTheTopTowardsTheLeft)
{
    TKOwned<TKClass_SingleChartParams> params = ParamsWithValues({1, 1, 2});
    TKOwned<TKClass_Table> result = Table({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, {{90, 90, 180}});
    // The angles are read from the record, here 90, 90 and 180; the remaining arguments are the
    // centre (100, 100) and the radius 50.
    params->RecalcCoordinatesPie(*result->GetRecord(0), 100, 100, 50);
    // With y growing downwards, the top of the circle is (100, 50). The first 90° lead to the left
    // edge (50, 100), the next 90° to the bottom (100, 150), and the last 180° back to the top, so
    // each start repeats the end of the row before.
    const struct {
        qint32 xp1, yp1, xp2, yp2;
    } expected[] = {{100, 50, 50, 100}, {50, 100, 100, 150}, {100, 150, 100, 50}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TKClass_SingleChartParam* p = params->Param(i);
        // The parameters had no angle calculated before, so this value can only have come from the
        // record.
        EXPECT_EQ(p->Angle, (i == 2 ? 180 : 90));
        EXPECT_EQ((std::vector<qint32>{p->xp1, p->yp1, p->xp2, p->yp2}),
                  (std::vector<qint32>{expected[i].xp1, expected[i].yp1, expected[i].xp2, expected[i].yp2}));
    }
    // 30°: sin 0.5 × 50 = 25, cos 0.866 × 50 = 43.3.
    TKOwned<TKClass_Table> thirty = Table({QStringLiteral("A")}, {{30}});
    // A single value of 1 would fill the circle by itself; the end point for 30° shows that the
    // record decides.
    TKOwned<TKClass_SingleChartParams> one = ParamsWithValues({1});
    one->RecalcCoordinatesPie(*thirty->GetRecord(0), 0, 0, 50);
    // Left and up of the centre (0, 0) are both negative, and 43.3 is rounded to 43.
    EXPECT_EQ(one->Param(0)->xp2, -25);
    EXPECT_EQ(one->Param(0)->yp2, -43);
}

// Bars stand side by side, the width divided without remainder; heights relative to the
// largest value; without a value above 0 every bar stays flat.
TEST_F(SingleChartsTest, BarCornersAndTheAllZeroSet)
{
    TKOwned<TKClass_SingleChartParams> params = ParamsWithValues({1, 1, 1});
    TKOwned<TKClass_Table> result = Table({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, {{10, 20, 40}, {0, 0, -5}});
    params->RecalcCoordinatesBar(*result->GetRecord(0), 10, 300, 100, 200);
    // Each bar is 100 / 3 = 33 wide, so the edges are 10, 43, 76 and 109, one short of the full
    // width. The largest value, 40, takes the full height and ends at 300 - 200 = 100; 10 takes a
    // quarter, 50, and ends at 250; 20 takes half and ends at 200.
    const qint32 expected[3][4] = {{10, 300, 43, 250}, {43, 300, 76, 200}, {76, 300, 109, 100}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TKClass_SingleChartParam* p = params->Param(i);
        EXPECT_EQ((std::vector<qint32>{p->xp1, p->yp1, p->xp2, p->yp2}),
                  (std::vector<qint32>(std::begin(expected[i]), std::end(expected[i]))));
    }
    // The same parameters are used again, so the tops of the first call have to be overwritten.
    // The largest value here is 0, which must not be divided by, and -5 must not draw below the
    // base line.
    params->RecalcCoordinatesBar(*result->GetRecord(1), 10, 300, 100, 200);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(params->Param(i)->yp2, 300) << i;
        // The width does not depend on the values and stays at 33 even for flat bars.
        EXPECT_EQ(params->Param(i)->xp2 - params->Param(i)->xp1, 33) << i;
    }
}

// Statistic macros: the first parameter names the function, a later one without a function
// uses it; the field of the macro name gives the values; a missing field counts 0.
TEST_F(SingleChartsTest, StatisticMacrosMakeOneChartOverTheTable)
{
    // The sums are 1 + 2 = 3 for NO3 and 3 + 6 = 9 for SO4, and CL has no field. Of the total of
    // 12 that makes 90°, 270° and 0°.
    TKOwned<TKClass_Table> input =
        Table({QStringLiteral("CHE:NO3"), QStringLiteral("CHE:SO4")}, {{1, 3}, {2, 6}});
    TKOwned<TKClass_SingleChartParams> params = TK_Kolvex::CreateRoot<TKClass_SingleChartParams>();
    params->AddParam()->SetFormula(QStringLiteral("$CHE:NO3@SUM()$"));
    // Carries no function of its own and has to take SUM over from the first parameter.
    params->AddParam()->SetFormula(QStringLiteral("$CHE:SO4$"));
    params->AddParam()->SetFormula(QStringLiteral("$CHE:CL@SUM()$"));
    TKOwned<TKClass_Table> output = TK_Kolvex::CreateRoot<TKClass_Table>();
    ASSERT_TRUE(params->PrepareStatisticTable(*input, *output));
    EXPECT_DOUBLE_EQ(params->Param(0)->Value, 3);
    EXPECT_DOUBLE_EQ(params->Param(1)->Value, 9);
    EXPECT_DOUBLE_EQ(params->Param(2)->Value, 0);
    ASSERT_EQ(output->GetRecordCount(), 1);
    // The result record holds the angles and not the sums, as text with four decimals.
    EXPECT_EQ(output->GetRecord(0)->GetValue(0), QStringLiteral("90.0000"));
    EXPECT_EQ(output->GetRecord(0)->GetValue(1), QStringLiteral("270.0000"));
    EXPECT_EQ(output->GetRecord(0)->GetValue(2), QStringLiteral("0.0000"));

    // A mean instead of the sum.
    params->Param(0)->SetFormula(QStringLiteral("$CHE:NO3@MEAN()$"));
    // An empty formula replaces the missing field. The second parameter is left unchanged and must
    // now follow the first one to MEAN.
    params->Param(2)->SetFormula(QString());
    ASSERT_TRUE(params->PrepareStatisticTable(*input, *output));
    EXPECT_DOUBLE_EQ(params->Param(0)->Value, 1.5);
    EXPECT_DOUBLE_EQ(params->Param(1)->Value, 4.5);
    // The second call appends its record; the table is not emptied in between.
    EXPECT_EQ(output->GetRecordCount(), 2);
}

// Without a statistic function on the first parameter nothing is computed; the charts are then
// made per record from the record formulas.
TEST_F(SingleChartsTest, WithoutAStatisticEveryRecordIsAChart)
{
    // The first record splits 1 : 3 into 90° and 270°, the second 2 : 2 into two halves.
    TKOwned<TKClass_Table> input = Table({QStringLiteral("A"), QStringLiteral("B")}, {{1, 3}, {2, 2}});
    TKOwned<TKClass_SingleChartParams> params = TK_Kolvex::CreateRoot<TKClass_SingleChartParams>();
    params->AddParam()->SetFormula(QStringLiteral("$A$"));
    params->AddParam()->SetFormula(QStringLiteral("$B$*1"));
    TKOwned<TKClass_Table> output = TK_Kolvex::CreateRoot<TKClass_Table>();
    // The false result is the sign for the caller to go on record by record, and the output table
    // must still be empty then.
    EXPECT_FALSE(params->PrepareStatisticTable(*input, *output));
    EXPECT_EQ(output->GetRecordCount(), 0);
    EXPECT_EQ(params->Param(0)->Value, 0.0) << "nothing computed";

    const std::vector<std::vector<double>> expected = {{90, 270}, {180, 180}};
    for (qsizetype i = 0; i < input->GetRecordCount(); ++i) {
        // The field definitions are passed along because the formulas refer to fields by name. The
        // call also recalculates the angles, so they are valid for this record only and must be
        // attached before the next one is read.
        params->SetValuesFromRecord(*input->GetRecord(i), *input->GetFieldDefs());
        params->AttachResultsToRecord(*output->AppendRecord());
        EXPECT_EQ(Angles(*params), expected[std::size_t(i)]) << i;
    }
    ASSERT_EQ(output->GetRecordCount(), 2);
    // The second record holds 180, the angle, where the input value was 2.
    EXPECT_DOUBLE_EQ(output->GetRecord(1)->GetValueReal(0), 180);
    // A formula that cannot be computed counts as its returned value 0.
    params->Param(1)->SetFormula(QStringLiteral("$MISSING$"));
    // No record is attached here, so the new angles show that setting the values is enough to
    // recalculate them. A gives 1 and the missing field 0, hence 360° and 0°.
    params->SetValuesFromRecord(*input->GetRecord(0), *input->GetFieldDefs());
    EXPECT_EQ(Angles(*params), (std::vector<double>{360, 0}));
}

// New parameters take their fill colour from the global palette by position, every 14 again.
TEST_F(SingleChartsTest, NewParametersTakeThePaletteColourOfTheirPosition)
{
    const TKClass_ColorPalette* palette = StandardColors();
    ASSERT_TRUE(palette);
    // Entry 14 is the highest index read below, so the palette needs at least 15 colours.
    ASSERT_GE(palette->Count(), 15);
    TKOwned<TKClass_SingleChartParams> params = TK_Kolvex::CreateRoot<TKClass_SingleChartParams>();
    // Sixteen parameters reach past position 13, so the repetition is visible at positions 14 and
    // 15.
    for (int i = 0; i < 16; ++i)
        params->AddParam();
    // Positions 0, 1 and 5 take entries 9, 10 and 14; position 6 goes on at entry 8 and position
    // 13 takes entry 1. Position 14 starts over with entry 9.
    const std::pair<int, int> positionToEntry[] = {{0, 9}, {1, 10}, {5, 14}, {6, 8}, {13, 1}, {14, 9}, {15, 10}};
    for (const auto& [position, entry] : positionToEntry) {
        SCOPED_TRACE(position);
        EXPECT_EQ(params->Param(position)->SignOutLine()->Sign()->Colors()->SignColor(), palette->GetColor(entry));
    }
    // Guards the loop above: with equal colours a wrong mapping would pass unnoticed.
    EXPECT_NE(palette->GetColor(9), palette->GetColor(10));
    // Without a palette the parameter keeps its fill.
    FreeGraphicsPalettes();
    TKClass_SingleChartParam* plain = params->AddParam();
    // A parameter created outside a list gives the colour to expect when no palette is available.
    TKOwned<TKClass_SingleChartParam> fresh = TK_Kolvex::CreateRoot<TKClass_SingleChartParam>();
    EXPECT_EQ(plain->SignOutLine()->Sign()->Colors()->SignColor(), fresh->SignOutLine()->Sign()->Colors()->SignColor());
    // Put back because TearDown frees the palettes again.
    CreateGraphicsPalettes();
}

// Covers the defaults of a new object, the names and used data types of its parameters, a round
// trip through the stream, and the tree of both chart types.
TEST_F(SingleChartsTest, NewChartsRoundTripAndShowTheirTree)
{
    TKOwned<TKClass_KDSingleCharts> charts = TK_Kolvex::CreateRoot<TKClass_KDSingleCharts>();
    EXPECT_EQ(charts->GetChartType(), kdpie);
    EXPECT_EQ(charts->ClassImageIndex(), 261);
    EXPECT_EQ(charts->UserClassName(), QStringLiteral("Pie/Bar chart"));
    EXPECT_EQ(charts->HelpClassID(), 5465);
    ASSERT_TRUE(charts->ResultTable());
    ASSERT_TRUE(charts->ChartTemplateSingleCharts()->Contour());
    EXPECT_FALSE(charts->ChartTemplateSingleCharts()->BackGroundOpaque());
    EXPECT_EQ(charts->ChartTemplateSingleCharts()->ClassChangeMsg(), 202);
    // The options are filled by the list itself and tell which class its items have and which
    // message and hint go with them.
    TCollectionOptions options;
    charts->SingleChartParams()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass, TK_KolvexClass::Of<TKClass_SingleChartParam>());
    EXPECT_EQ(options.PropsMsg, 203);
    EXPECT_EQ(options.HintRes, 3256);

    TKClass_SingleChartParam* param = charts->SingleChartParams()->AddParam();
    // Without a formula the parameter shows a general name; as soon as it has one, the formula is
    // its name.
    EXPECT_EQ(param->UserClassName(), QStringLiteral("Parameter"));
    param->SetFormula(QStringLiteral("$CHE:NO3$"));
    EXPECT_EQ(param->UserClassName(), QStringLiteral("$CHE:NO3$"));
    param->SetTitle(QStringLiteral("Nitrat"));
    EXPECT_EQ(param->HelpClassID(), 5484);
    EXPECT_EQ(param->SignOutLine()->HelpClassID(), 5470);
    // Together the two formulas mention CHE twice and LAB once, so the list of types must hold two
    // entries without a duplicate.
    charts->SingleChartParams()->AddParam()->SetFormula(QStringLiteral("$CHE:SO4$ + $LAB:X$"));
    TStringList types;
    charts->SingleChartParams()->GetUsedDatTypes(types);
    EXPECT_EQ(types.Count(), 2);
    EXPECT_EQ(types.IndexOf(QStringLiteral("CHE")) >= 0 && types.IndexOf(QStringLiteral("LAB")) >= 0, true);

    // Bar type and opaque background both differ from the defaults checked above; left at the
    // defaults, a load that restored nothing could pass as well.
    charts->SetChartType(kdbar);
    charts->ChartTemplateSingleCharts()->SetBackGroundOpaque(true);
    TKOwned<TK_Kolvex> again = RoundTrip(*charts);
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(charts.get()));
    auto* loaded = ObjectAs<TKClass_KDSingleCharts>(again.get());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetChartType(), kdbar);
    // The image index follows the type: 261 for the pie, 262 for the bars.
    EXPECT_EQ(loaded->ClassImageIndex(), 262);
    EXPECT_EQ(loaded->SingleChartParams()->Param(0)->Title(), QStringLiteral("Nitrat"));

    // Bars show no template.
    const QString source = charts->KDChartDataSource()->UserClassName();
    // The expected names are asked from the objects, so the tree check does not depend on their
    // wording.
    const QString list = charts->SingleChartParams()->UserClassName();
    // Both types run on the same object, bars first, so the pie pass also shows that the template
    // node appears again after a change of type.
    for (const TKDChartType type : {kdbar, kdpie}) {
        charts->SetChartType(type);
        RecordingTreeViewHandler handler;
        charts->SetTreeViewUI_Handler(&handler);
        charts->TreeViewUI_AddRootClassTree();
        const QString shape = handler.Shape();
        EXPECT_TRUE(shape.contains(source)) << shape.toStdString();
        EXPECT_TRUE(shape.contains(list)) << shape.toStdString();
        EXPECT_EQ(shape.contains(QStringLiteral("Diagram layout")), type == kdpie) << shape.toStdString();
        // The handler lives for one pass only and must be detached before it is destroyed.
        charts->TreeViewUI_ClearConnection();
    }
}

} // namespace
} // namespace TK_KDSingleCharts_test
