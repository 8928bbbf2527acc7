/*
 * Tests the rose chart, which sorts records by angle into segments, splits each segment by value
 * class and turns the shares into petal parts. The fixture links a two-column table to the chart
 * through the formulas $ANGLE$ and $VALUE$; a test adds records, calls Calculate and reads the
 * results from the chart. Results are not refreshed by adding records, so every change of input or
 * segment count needs another Calculate. Further tests cover the percentage circles, input without
 * usable records, the turned segment points, the defaults and the stream round trip.
 */
#include "graphics/charts/model/TK_KDChartRose.h"

#include "core/collections/TStringList.h"
#include "graphics/charts/GraphicsChartsStart.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_AngleParam.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_SegmentDef.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/QueriesObjectStart.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/projects/KolvexObject_fixture.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace TK_KDChartRose_test {
namespace {

class KDChartRoseTest : public KolvexObjectFixture {
protected:
    void RegisterClasses() override
    {
        KolvexObjectFixture::RegisterClasses();
        RegisterGraphicsPrimitivesClasses();
        RegisterGraphicsDocumentClasses();
        RegisterGraphicsChartsClasses();
        RegisterQueriesObjectClasses();
    }
    void SetUp() override
    {
        // The base fixture is set up before any object is created and torn down after the last one
        // is gone.
        KolvexObjectFixture::SetUp();
        Object = NewTestObject();
        Rose = TK_Kolvex::CreateRoot<TKClass_KDChartRose>();
        Rose->AngleParam()->SetFormula(QStringLiteral("$ANGLE$"));
        // Angle 0 points along positive x and growing angles turn by negative degrees. With four
        // segments each is 90° wide and centred on its direction, so segment 0 reaches from 315°
        // to 45°.
        Rose->AngleParam()->SetZeroPosition(0);
        Rose->AngleParam()->SetDirection(rot_negativ);
        Rose->AngleParam()->GetSegmentDef()->GetSimpleSegmentDef()->SetSegmentCount(4);
        Rose->ValueParam()->SetFormula(QStringLiteral("$VALUE$"));
        Rose->ValueParam()->SegmentDef()->GetColoredSegmentDef()->SetSegmentCount(2);
        Input = TK_Kolvex::CreateRoot<TKClass_Table>();
        // The order of the fields is the order Add relies on: column 0 is the angle, column 1 the
        // value.
        Input->GetFieldDefs()->AddField(QStringLiteral("ANGLE"), QStringLiteral("N"), 10, 3);
        Input->GetFieldDefs()->AddField(QStringLiteral("VALUE"), QStringLiteral("N"), 10, 3);
        Rose->ConnectInputData(Input.get());
    }
    void TearDown() override
    {
        // The chart goes on reading the connected table, so it has to go before Input. Left to the
        // destructors the order would be the reverse, since Input is the last member declared.
        Rose.reset();
        Input.reset();
        Object.reset();
        KolvexObjectFixture::TearDown();
    }
    // Takes text so that a test can also enter unreadable or empty cells.
    void Add(const QString& Angle, const QString& Value)
    {
        TKClass_Record* record = Input->AppendRecord();
        record->SetValue(0, Angle);
        record->SetValue(1, Value);
    }
    // QString::number keeps six significant digits by default, which is enough for the whole
    // numbers passed here.
    void Add(double Angle, double Value) { Add(QString::number(Angle), QString::number(Value)); }

    TKOwned<TKClass_KolvexObject> Object;
    TKOwned<TKClass_KDChartRose> Rose;
    TKOwned<TKClass_Table> Input;
};

TEST_F(KDChartRoseTest, AnglesFallIntoTheSegmentAroundThem)
{
    // The lower border belongs to a segment, the upper one to the next. Shifted by half a width,
    // 44.9 gives 134.9 - 45 = 89.9, still below 90 and so segment 0, while 45 gives 90 and so
    // segment 1. 315 wraps round to segment 0, and 360 counts like 0. Below 0 or above 360 the
    // answer is -1, without wrapping.
    const std::pair<double, qint32> cases[] = {
        {0, 0},     {44.9, 0},   {45, 1},  {134.99, 1}, {135, 2}, {314.9, 3},
        {315, 0},   {359.5, 0},  {360, 0}, {-10, -1},   {400, -1},
    };
    for (const auto& [angle, segment] : cases)
        EXPECT_EQ(Rose->AngleSegmentOf(angle), segment) << angle;
    // Three segments: 120° wide, the first from 300 to 60.
    Rose->AngleParam()->GetSegmentDef()->GetSimpleSegmentDef()->SetSegmentCount(3);
    EXPECT_EQ(Rose->AngleSegmentOf(300), 0);
    EXPECT_EQ(Rose->AngleSegmentOf(299.9), 2);
    EXPECT_EQ(Rose->AngleSegmentOf(60), 1);
}

// Records are counted per angle segment, split into value classes from the centre outwards;
// unreadable angles, angles outside 0..360 and unreadable values are not counted.
TEST_F(KDChartRoseTest, PetalPartsOfASmallTable)
{
    Add(0, 1);
    Add(350, 2);
    Add(10, 3);
    Add(90, 4);
    Add(180, 1);
    Add(-10, 5);
    Add(QStringLiteral("north"), QStringLiteral("2"));
    Add(QStringLiteral("270"), QString());
    Rose->Calculate(*Object);

    // The record with angle -10 has the largest value, 5, but FMax stays 4: a record that is not
    // counted has no influence on the value range either. Five of the eight records remain.
    EXPECT_DOUBLE_EQ(Rose->FMin, 1);
    EXPECT_DOUBLE_EQ(Rose->FMax, 4);
    EXPECT_EQ(Rose->FValue_MESCount, 5);
    // Segment 0 holds the angles 0, 350 and 10, which is 3 of 5 records or 60 %.
    EXPECT_DOUBLE_EQ(Rose->FEchtMaxPercent, 60);
    EXPECT_DOUBLE_EQ(Rose->FMaxPercent, 60);
    EXPECT_EQ(Rose->CircleCount(), 5) << "60 % in steps of 10, the last on the largest share";
    EXPECT_TRUE(Rose->FValueCountsPerValRange.isEmpty());
    ASSERT_EQ(Rose->SegmentTable(0)->GetRecordCount(), 3);
    // The record at 270° has no value, so its segment exists but stays empty.
    EXPECT_EQ(Rose->SegmentTable(3)->GetRecordCount(), 0);
    // The range 1 to 4 is cut into two equal classes: 1 + (4 - 1) / 2 = 2.5. Values 1 and 2 fall
    // below the border, 3 and 4 above it.
    EXPECT_DOUBLE_EQ(Rose->GetBorderValue(1), 2.5);

    const TKClass_Table* result = Rose->ResultTable();
    ASSERT_EQ(result->GetRecordCount(), 4);
    // Segment 0 (direction 0°): values 1 and 2 in class 0 (40 %), 3 in class 1 (20 %); the
    // longest petal reaches 1.
    const std::vector<std::vector<double>> corners = {
        {0, 0.01, 2.0 / 3, 0.01, 2.0 / 3, -0.01, 0, -0.01},
        {2.0 / 3, 0.01, 1, 0.01, 1, -0.01, 2.0 / 3, -0.01},
        // Segment 1 turned by -90°: along negative y.
        {0.01, 0, 0.01, -1.0 / 3, -0.01, -1.0 / 3, -0.01, 0},
        // Segment 2 turned by -180°.
        {0, -0.01, -1.0 / 3, -0.01, -1.0 / 3, 0.01, 0, 0.01},
    };
    const TKClass_ColorPalette* gradient = Rose->ValueParam()->SegmentDef()->GetColoredSegmentDef()->GradienColors();
    ASSERT_EQ(gradient->Count(), 2);
    // The colour follows the value class, not the position in the petal: the parts belong to
    // classes 0, 1, 1 and 0.
    const qint32 colours[] = {gradient->GetColor(0), gradient->GetColor(1), gradient->GetColor(1), gradient->GetColor(0)};
    for (qsizetype i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const TKClass_Record* part = result->GetRecord(i);
        for (qint32 f = 0; f < 8; ++f)
            EXPECT_NEAR(part->GetValueReal(f), corners[std::size_t(i)][std::size_t(f)], 1e-7) << f;
        EXPECT_EQ(qint32(part->GetValueReal(TKClass_KDChartRose::FieldColor)), colours[i]);
    }
    // Circle i lies at i * 10 / 60, as radius 1 stands for 60 %. The five circles are thus those
    // for 10 to 50 %.
    EXPECT_NEAR(Rose->GetCircleRadius(1), 10.0 / 60, 1e-12);
    EXPECT_EQ(Rose->GetCircleRadiusName(3), QStringLiteral("30%"));
}

// The largest share sets the percentage circles: steps of 5 % below 45 %, else of 10 %; none on
// the largest share itself.
TEST_F(KDChartRoseTest, PercentageCircles)
{
    const struct {
        std::vector<int> Counts;
        double Echt;
        double Max;
        int Circles;
        double FirstRadius;
    } cases[] = {
        {{3, 2, 2, 1}, 37.5, 40, 7, 5 / 37.5},
        {{2, 1, 1, 1}, 40, 40, 7, 5.0 / 40},
        {{2, 1, 1, 0}, 50, 50, 4, 10.0 / 50},
        {{1, 1, 1, 0}, 100.0 / 3, 35, 6, 5 / (100.0 / 3)},
        {{1, 0, 0, 0}, 100, 100, 9, 0.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Echt);
        // The same chart and table serve all cases, so without clearing, the counts of earlier
        // cases would add up.
        Input->GetTableData()->ClearRecords();
        for (int s = 0; s < 4; ++s)
            for (int i = 0; i < c.Counts[std::size_t(s)]; ++i)
                Add(s * 90.0, 1);
        Rose->Calculate(*Object);
        EXPECT_NEAR(Rose->FEchtMaxPercent, c.Echt, 1e-9);
        EXPECT_DOUBLE_EQ(Rose->FMaxPercent, c.Max);
        EXPECT_EQ(Rose->CircleCount(), c.Circles);
        EXPECT_NEAR(Rose->GetCircleRadius(1), c.FirstRadius, 1e-12);
    }
}

// No angle segment: nothing is classified and nothing raised; an earlier result goes. Without a
// counted record the result stays as it was.
TEST_F(KDChartRoseTest, NoSegmentsAndNoCountedRecords)
{
    Add(0, 1);
    Rose->Calculate(*Object);
    // Makes sure there is an earlier result; otherwise the empty table expected below would show
    // nothing.
    ASSERT_EQ(Rose->ResultTable()->GetRecordCount(), 1);
    Add(QStringLiteral("x"), QStringLiteral("1"));
    Rose->AngleParam()->GetSegmentDef()->GetSimpleSegmentDef()->SetSegmentCount(0);
    EXPECT_NO_THROW(Rose->Calculate(*Object));
    EXPECT_EQ(Rose->ResultTable()->GetRecordCount(), 0);
    EXPECT_EQ(Rose->CircleCount(), 0);
    // Without segments there is no table at all, so the answer is null, unlike the empty table of
    // a segment without records.
    EXPECT_EQ(Rose->SegmentTable(0), nullptr);
    Rose->CalcSegmentPoints(1, 0);
    EXPECT_EQ(Rose->SegmentPoints()->Count(), 0);

    Rose->AngleParam()->GetSegmentDef()->GetSimpleSegmentDef()->SetSegmentCount(4);
    // The first record is still in the input, so restoring the segment count is enough to get its
    // petal back.
    Rose->Calculate(*Object);
    ASSERT_EQ(Rose->ResultTable()->GetRecordCount(), 1);
    Input->GetTableData()->ClearRecords();
    Add(QStringLiteral("x"), QStringLiteral("1"));
    Rose->Calculate(*Object);
    EXPECT_EQ(Rose->ResultTable()->GetRecordCount(), 1) << "left as it was";
    // FMin is reset to NaN while the result table keeps the previous petal. NaN is unequal even to
    // itself, hence isnan. A caller who wants the old petals gone has to call ClearResults.
    EXPECT_TRUE(std::isnan(Rose->FMin));
    Rose->ClearResults();
    EXPECT_EQ(Rose->ResultTable()->GetRecordCount(), 0);
}

TEST_F(KDChartRoseTest, SegmentPointsTurnCounterClockwise)
{
    Rose->CalcSegmentPoints(1, 0);
    // The points turn the other way from the petals: with four segments, point 1 lies at +90°,
    // whereas the petal of segment 1 lies at -90°.
    const double expected[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    ASSERT_EQ(Rose->SegmentPoints()->Count(), 4);
    for (int i = 0; i < 4; ++i) {
        // Sine and cosine of a right angle are not exact in floating point, so x and y need a
        // tolerance.
        EXPECT_NEAR(Rose->GetAngleSemgentPoint(i)->X(), expected[i][0], 1e-12) << i;
        EXPECT_NEAR(Rose->GetAngleSemgentPoint(i)->Y(), expected[i][1], 1e-12) << i;
        EXPECT_EQ(Rose->GetAngleSemgentPoint(i)->Z(), 0.0);
    }
    Rose->CalcSegmentPoints(0, 2);
    EXPECT_EQ(Rose->SegmentPoints()->Count(), 4) << "replaced, not appended";
    // A quarter turn takes (x, y) to (-y, x), so (0, 2) becomes (-2, 0).
    EXPECT_NEAR(Rose->GetAngleSemgentPoint(1)->X(), -2, 1e-12);
}

TEST_F(KDChartRoseTest, DefaultsRoundTripAndDataTypes)
{
    const TKClass_Chart_ValueLegend* legend = Rose->Legend();
    EXPECT_TRUE(legend->DrawLegend());
    EXPECT_EQ(legend->XOffset(), 12);
    EXPECT_EQ(legend->YOffset(), 0);
    EXPECT_EQ(legend->XWidth(), 30);
    EXPECT_EQ(legend->YHeight(), 300);
    EXPECT_EQ(legend->Decimals(), 1);
    EXPECT_EQ(legend->Align(), 2);
    ASSERT_TRUE(legend->LegendText());
    EXPECT_EQ(legend->LegendText()->SortID, 1);
    EXPECT_EQ(Rose->UserClassName(), QStringLiteral("Rosechart"));
    EXPECT_EQ(Rose->ValueParam()->UserClassName(), QStringLiteral("Measurement parameter"));

    Rose->AngleParam()->SetFormula(QStringLiteral("$GEO:STRIKE$"));
    Rose->ValueParam()->SetFormula(QStringLiteral("$GEO:DIP$ * $CHE:F$"));
    TStringList types;
    types.Add(QStringLiteral("OLD"));
    Rose->GetUsedDatTypes(types);
    // The three references name two types, GEO and CHE, and GEO counts once although both formulas
    // use it. The entry OLD disappears, so the call replaces the list.
    EXPECT_EQ(types.Count(), 2);
    EXPECT_EQ(types.IndexOf(QStringLiteral("OLD")), -1);

    // The value parameter shows its colour classes.
    RecordingTreeViewHandler handler;
    Rose->ValueParam()->SetTreeViewUI_Handler(&handler);
    Rose->ValueParam()->TreeViewUI_AddRootClassTree();
    EXPECT_TRUE(handler.Shape().startsWith(u"Measurement parameter(Segment display("_s)) << handler.Shape().toStdString();
    // The chart outlives the local handler, so the connection has to be cut before the test ends.
    Rose->ValueParam()->TreeViewUI_ClearConnection();

    // Differs from the default of 300, so a height that was not saved or not loaded would be
    // noticed.
    Rose->Legend()->SetYHeight(-20);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    Rose->SaveKolvexClassToStream(&buffer);
    // Writing leaves the position at the end of the buffer; loading has to start at the beginning.
    buffer.seek(0);
    TKOwned<TKClass_KDChartRose> again = TK_Kolvex::CreateRoot<TKClass_KDChartRose>();
    again->LoadKolvexClassFromStream(&buffer);
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(Rose.get()));
    EXPECT_EQ(again->Legend()->YHeight(), -20);
    // The counts 4 and 2 come from SetUp and show that the nested segment definitions were loaded
    // too.
    EXPECT_EQ(again->AngleSegmentCount(), 4);
    EXPECT_EQ(again->ValueSegmentCount(), 2);
}

} // namespace
} // namespace TK_KDChartRose_test
