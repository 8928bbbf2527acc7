// The points of chart series built from loaded water analyses of two measuring points and from a
// query result: triangle, XY, Schoeller, circle, the hydrochemical diagrams through the
// evaluation interface, and the single charts' result table.
#include "measurements/data/TK_MesdataInvidList_Charts.h"

#include "measurements/TK_MesdataInvidList.h"
#include "measurements/data/KolvexHydroChemicalEvaluation.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/measurements/Measurements_fixture.h"
#include "tests/projects/KolvexObject_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace TK_MesdataInvidList_Charts_test {
namespace {

// These INVIDs fill column 0 of the loaded rows and are the keys a request selects by. Their order
// in a request matters: listing kPoint2 first puts its points, and its legend text, ahead of those
// of kPoint1.
const QString kPoint1 = u"AB1234000007GWM001"_s;
const QString kPoint2 = u"AB1234000007GWM002"_s;

// A table "WAS": the fixed measurement fields, then CA, MG, NA (numbers) and NOTE.
TKOwned<TKClass_Table> WaterTable(const QList<QStringList>& Rows)
{
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    table->GetTableStructure()->Description()->SetTab_Desc(u"WAS"_s);
    // The position in this list is the column index that the row mapping further down relies on,
    // so CA must stay at 8, MG at 9, NA at 10 and NOTE at 11. Inserting a field in front of them
    // shifts every value written below.
    const QList<std::pair<QString, QString>> fields = {
        {u"INVID"_s, u"C"_s},  {u"INVTYPE"_s, u"C"_s}, {u"SMPID"_s, u"C"_s}, {u"SMPNAME"_s, u"C"_s},
        {u"SMPDATE"_s, u"D"_s}, {u"SMPTIME"_s, u"C"_s}, {u"PARSMPID"_s, u"C"_s}, {u"KOLVEXGUID"_s, u"C"_s},
        {u"CA"_s, u"N"_s},     {u"MG"_s, u"N"_s},      {u"NA"_s, u"N"_s},    {u"NOTE"_s, u"C"_s}};
    qint32 id = 1;
    // Number fields get width 10 with 2 decimals, the others width 20 with none. The ids count up
    // from 1 in list order.
    for (const auto& [name, type] : fields)
        table->GetFieldDefs()->AddField(name, type, type == u"N" ? 10 : 20, type == u"N" ? 2 : 0, id++, 0, name);
    for (const QStringList& row : Rows) {
        TKClass_Record* record = table->AppendRecord();
        // INVID, SMPID, SMPNAME, SMPDATE, CA, MG, NA, NOTE
        const qint32 columns[] = {0, 2, 3, 4, 8, 9, 10, 11};
        for (qsizetype i = 0; i < row.size(); ++i)
            record->SetValue(columns[i], row[i]);
    }
    return table;
}

// The first Count columns of every point, joined by "|"; points separated by ", ".
QString Points(const TKClass_Table& Table, qint32 Count)
{
    // A table without records gives an empty string, which is how the cases expecting QString()
    // check that no point was built. A column without a value still contributes its separator, so
    // gaps show up as "||".
    QStringList rows;
    for (qsizetype i = 0; i < Table.GetRecordCount(); ++i) {
        QStringList values;
        for (qint32 c = 0; c < Count; ++c)
            values << Table.GetRecord(i)->GetValue(c);
        rows << values.join(u'|');
    }
    return rows.join(u", ");
}

class ChartSerieTest : public KolvexObjectFixture {
protected:
    // Runs the base fixture first because the object is created through its helper. Data is filled
    // anew for each test, so a test can't see tables loaded by another one.
    void SetUp() override
    {
        KolvexObjectFixture::SetUp();
        Object = NewTestObject();
        Data = TK_Kolvex::CreateRoot<TKClass_MesdataInvidList>();
        // Point 1: four analyses out of date order; the third sums to zero, the fourth lacks MG.
        Data->AddDataTable(*WaterTable({{kPoint1, u"1"_s, u"Sample 1"_s, u"03.03.2025"_s, u"2"_s, u"1"_s, u"1"_s, u"a"_s},
                                        {kPoint1, u"2"_s, u"Sample 2"_s, u"01.03.2025"_s, u"1"_s, u"1"_s, u"2"_s, u"b"_s},
                                        {kPoint1, u"3"_s, u"Sample 3"_s, u"02.03.2025"_s, u"0"_s, u"0"_s, u"0"_s, u"c"_s},
                                        {kPoint1, u"4"_s, u"Sample 4"_s, u"04.03.2025"_s, u"3"_s, u""_s, u"1"_s, u"d"_s},
                                        {kPoint2, u"5"_s, u"Other"_s, u"05.03.2025"_s, u"1"_s, u"2"_s, u"1"_s, u"e"_s}}));
    }
    // Releases in the reverse order of SetUp: the list and the object go while the base fixture is
    // still set up.
    void TearDown() override
    {
        Data.reset();
        Object.reset();
        KolvexObjectFixture::TearDown();
    }

    // Fills what the request types have in common: the object, the data type "WAS" and point 1
    // alone. Request must therefore have these three members. The object is passed as a plain
    // pointer that stays owned by the fixture, so a request must not be used after TearDown.
    template <typename Request>
    Request Base() const
    {
        Request request;
        request.Object = Object.get();
        request.DataTypes = {u"WAS"_s};
        request.INVIDs = {kPoint1};
        return request;
    }

    TKOwned<TKClass_KolvexObject> Object;
    TKOwned<TKClass_MesdataInvidList> Data;
};

// With s = l + u + r the expected point is x = r/s + u/(2s) and y = 0.866 * u/s. The record of
// point 2 has l 1, u 2, r 1, so x = 1/4 + 2/8 = 0.5 and y = 0.866 / 2 = 0.433. A record whose sum
// is zero can't be divided this way and yields no point.
TEST_F(ChartSerieTest, TriangleCoordinatesWithSixDecimals)
{
    struct TCase {
        const char* Name;
        // Alters the prepared request for one case. An empty lambda tests the defaults.
        std::function<void(TKTriangleSerieRequest&)> Change;
        // How many leading columns are compared. Two cover the coordinates; the label stands in
        // the third, so only the case with a text macro asks for it.
        qint32 Columns;
        QString Expected;
    };
    // Sample 1: l 2, u 1, r 1 -> x 1/4 + 1/8, y 0.866 / 4; sample 2: l 1, u 1, r 2.
    const std::vector<TCase> cases = {
        {"zero sum and missing field give no point", [](TKTriangleSerieRequest&) {}, 2,
         u"0.375000|0.216500, 0.625000|0.216500"_s},
        {"label macro of the sample", [](TKTriangleSerieRequest& r) { r.TextMacro = u"$WAS:SMPNAME$ ($WAS:NOTE$)"_s; },
         3, u"0.375000|0.216500|Sample 1 (a), 0.625000|0.216500|Sample 2 (b)"_s},
        {"right and left swapped", [](TKTriangleSerieRequest& r) { std::swap(r.LeftFormula, r.RightFormula); }, 2,
         u"0.625000|0.216500, 0.375000|0.216500"_s},
        {"table selection", [](TKTriangleSerieRequest& r) { r.TableSelection = u"$WAS:NOTE$ = 'b'"_s; }, 2,
         u"0.625000|0.216500"_s},
        {"both points", [](TKTriangleSerieRequest& r) { r.INVIDs = {kPoint2, kPoint1}; }, 2,
         u"0.500000|0.433000, 0.375000|0.216500, 0.625000|0.216500"_s},
        {"an undefined edge", [](TKTriangleSerieRequest& r) { r.UpperFormula.clear(); }, 2, QString()},
        {"a data type not loaded", [](TKTriangleSerieRequest& r) { r.DataTypes = {u"XYZ"_s}; }, 2, QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TKTriangleSerieRequest request = Base<TKTriangleSerieRequest>();
        request.LeftFormula = u"$WAS:CA$"_s;
        request.UpperFormula = u"$WAS:MG$"_s;
        request.RightFormula = u"$WAS:NA$"_s;
        // Has to follow the three formulas, since some cases swap or clear them and would
        // otherwise be overwritten.
        c.Change(request);
        // A new target for each case keeps the points of one case out of the next comparison.
        TKOwned<TKClass_Table> points = TK_Kolvex::CreateRoot<TKClass_Table>();
        MESDATA_BuildTriangleSerie(*Data, request, *points);
        EXPECT_EQ(Points(*points, c.Columns).toStdString(), c.Expected.toStdString());
    }
}

// Unlike the triangle, an XY point needs no sum, so sample 3 with its zeros is drawn at 0|0.
// Sample 4 is left out for want of MG, the y value.
TEST_F(ChartSerieTest, XYPointsOrderedAndAsCategories)
{
    struct TCase {
        const char* Name;
        std::function<void(TKXYSerieRequest&)> Change;
        qint32 Columns;
        QString Expected;
    };
    // The points of samples 1 to 3 as CA|MG with eight decimals. By date they run s2, s3, s1 (1, 2
    // and 3 March); by NA they run s3 (0), s1 (1), s2 (2).
    const QString s1 = u"2.00000000|1.00000000"_s;
    const QString s2 = u"1.00000000|1.00000000"_s;
    const QString s3 = u"0.00000000|0.00000000"_s;
    const std::vector<TCase> cases = {
        {"record order; no y, no point", [](TKXYSerieRequest&) {}, 2, s1 + u", " + s2 + u", " + s3},
        {"sorted by the sample date", [](TKXYSerieRequest& r) { r.SortField = u"WAS:SMPDATE"_s; }, 2,
         s2 + u", " + s3 + u", " + s1},
        {"sorted by a numeric field reference", [](TKXYSerieRequest& r) { r.SortField = u"$WAS:NA$"_s; }, 2,
         s3 + u", " + s1 + u", " + s2},
        {"categories are the records", [](TKXYSerieRequest& r) {
             // The x formula gives way to a running number: the records get x = 1, 2, 3 in record
             // order while y stays MG. The category label lands in the eighth column, hence the
             // five empty ones before it.
             r.RecordsBuildXCategories = true;
             r.CategoriesLabel = u"$WAS:SMPNAME$"_s;
         },
         8, u"1.00000000|1.00000000||||||Sample 1, 2.00000000|1.00000000||||||Sample 2, 3.00000000|0.00000000||||||Sample 3"_s},
        {"distance categories", [](TKXYSerieRequest& r) {
             // The distance formula takes the place of the running number: NA of 1, 2 and 0 gives
             // x = 10, 20 and 0. The points keep the record order and are not sorted by distance.
             r.RecordsBuildXCategories = true;
             r.DistanceFormula = u"$WAS:NA$ * 10"_s;
         },
         2, u"10.00000000|1.00000000, 20.00000000|1.00000000, 0.00000000|0.00000000"_s},
        {"x formula that cannot be calculated", [](TKXYSerieRequest& r) { r.XFormula = u"$WAS:NOSUCH$"_s; }, 2, QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TKXYSerieRequest request = Base<TKXYSerieRequest>();
        request.XFormula = u"$WAS:CA$"_s;
        request.YFormula = u"$WAS:MG$"_s;
        c.Change(request);
        TKOwned<TKClass_Table> points = TK_Kolvex::CreateRoot<TKClass_Table>();
        MESDATA_BuildXYSerie(*Data, request, *points);
        EXPECT_EQ(Points(*points, c.Columns).toStdString(), c.Expected.toStdString());
    }
}

TEST_F(ChartSerieTest, LegendMacrosOfTheFirstObject)
{
    // The macros are resolved with the first record of the first INVID listed. For kPoint1 that is
    // sample 1, first in record order, although sample 2 has the earlier date; no sort field is
    // set here.
    for (const auto& [invids, expected] : {std::pair{QStringList{kPoint1, kPoint2}, u"Sample 1 at a"_s},
                                           std::pair{QStringList{kPoint2, kPoint1}, u"Other at e"_s}}) {
        TKXYSerieRequest request = Base<TKXYSerieRequest>();
        request.INVIDs = invids;
        request.XFormula = u"$WAS:CA$"_s;
        request.YFormula = u"$WAS:MG$"_s;
        // The entry put in beforehand shows that the builder replaces the list's contents instead
        // of appending to them.
        QStringList texts{u"stale"_s};
        request.LegendMacros = {u"$WAS:SMPNAME$ at $WAS:NOTE$"_s};
        request.LegendTexts = &texts;
        TKOwned<TKClass_Table> points = TK_Kolvex::CreateRoot<TKClass_Table>();
        MESDATA_BuildXYSerie(*Data, request, *points);
        EXPECT_EQ(texts, QStringList{expected});
    }
}

TEST_F(ChartSerieTest, SchoellerCategoriesAndProtocol)
{
    // Each record yields one row of category and value pairs, one pair per formula. The flag only
    // moves the categories: 0 and 1 when starting on the axis, 1 and 2 otherwise.
    for (const bool startOnAxis : {true, false}) {
        SCOPED_TRACE(startOnAxis ? "start on the axis" : "start after the axis");
        TKSchoellerSerieRequest request = Base<TKSchoellerSerieRequest>();
        request.Formulas = {u"$WAS:CA$"_s, u"$WAS:MG$ * 2"_s};
        request.StartOnAxis = startOnAxis;
        // The text already present must survive, so the builder has to append to the protocol and
        // not overwrite it.
        QString protocol = u"kept\r\n"_s;
        request.Protokoll = &protocol;
        TKOwned<TKClass_Table> points = TK_Kolvex::CreateRoot<TKClass_Table>();
        MESDATA_BuildSchoellerSerie(*Data, request, *points);
        // Categories are written as whole numbers, values with eight decimals. The second value is
        // MG * 2, so samples 1 and 2 both give 2 and sample 3 gives 0.
        const QString a = startOnAxis ? u"0"_s : u"1"_s;
        const QString b = startOnAxis ? u"1"_s : u"2"_s;
        // Sample 4 lacks MG: no record, and its formula once in the protocol.
        const QString expected = a + u"|2.00000000|" + b + u"|2.00000000, " + a + u"|1.00000000|" + b +
                                 u"|2.00000000, " + a + u"|0.00000000|" + b + u"|0.00000000";
        EXPECT_EQ(Points(*points, 4).toStdString(), expected.toStdString());
        EXPECT_EQ(protocol.toStdString(), "kept\r\nThe formula\r\n$WAS:MG$ * 2 \r\ncould not be processed!\r\n");
    }
}

// Columns are radius, angle and label. In date order sample 2 comes first with radius 1 and angle
// 2 * 90 = 180. Sample 3 is kept in spite of its zero radius, and sample 4 appears because neither
// formula needs MG.
TEST_F(ChartSerieTest, CirclePointsRadiusAndAngle)
{
    TKCircleSerieRequest request = Base<TKCircleSerieRequest>();
    request.RadiusFormula = u"$WAS:CA$"_s;
    request.AngleFormula = u"$WAS:NA$ * 90"_s;
    request.SortField = u"WAS:SMPDATE"_s;
    request.TextMacro = u"$WAS:NOTE$"_s;
    TKOwned<TKClass_Table> points = TK_Kolvex::CreateRoot<TKClass_Table>();
    MESDATA_BuildCircleSerie(*Data, request, *points);
    EXPECT_EQ(Points(*points, 3).toStdString(),
              "1.00000000|180.00000000|b, 0.00000000|0.00000000|c, 2.00000000|90.00000000|a, "
              "3.00000000|90.00000000|d");
}

// Gives a record three points from its calcium (none without) and records what it was asked.
class TFakeEvaluation : public IKolvexHydroChemicalEvaluation {
public:
    // Required by the interface only; the diagram tests draw their points from DiagramValues.
    bool PVR_GetIonenBilanz(const TKClass_FieldDefs&, const TKClass_Record&, TStringList*, double&,
                            quint8) const override
    {
        return false;
    }
    bool DiagramValues(TK_Kolvex& DiagParams, TKHydroChemDiagram Diagram, const TKClass_FieldDefs& FieldDefs,
                       const TKClass_Record& Record, THydroChemDiagramPoints& Points) const override
    {
        // Noted before the calcium check, so a record that ends up without a point is counted as
        // well. The test relies on this when it expects four calls but three points.
        Asked.push_back({&DiagParams, Diagram});
        bool ok = false;
        const double ca = Record.GetValueReal(FieldDefs.FindFieldIndex(u"WAS:CA"_s), ok);
        if (!ok || ca == 0)
            return false;
        // Count tells how many of the three coordinates are valid; the arrays are filled
        // completely either way. A calcium of 2 gives x = 2, 2.5 and -2 with y = 0.1, 0.2 and 0.3,
        // so each point can be recognised in the output.
        Points.Count = Diagram == khcd_Genese ? 1 : 3;
        Points.X = {ca, ca + 0.5, -ca};
        Points.Y = {0.1, 0.2, 0.3};
        return true;
    }
    // Mutable because DiagramValues is const in the interface but has to record its calls.
    mutable std::vector<std::pair<TK_Kolvex*, TKHydroChemDiagram>> Asked;
};

// Records the diagram the list's builder was asked for.
class TDiagramLoader : public TKNullMeasurementDataLoader {
public:
    // Passes the request straight on to the real builder, so calling a Make...Serie method of the
    // list tests both the request it prepares and the points built from it.
    void BuildHydroChemSerie(const TKClass_MesdataInvidList& Data, const TKHydroChemSerieRequest& Request,
                             TKClass_Table& Target) override
    {
        MESDATA_BuildHydroChemSerie(Data, Request, Target);
    }
};

TEST_F(ChartSerieTest, HydroChemicalDiagramPointsFromTheEvaluation)
{
    TFakeEvaluation evaluation;
    // The builder is given no evaluation as an argument; the fake reaches it through this
    // installation. The call returns the evaluation installed before, which is kept to be put back
    // at the end.
    IKolvexHydroChemicalEvaluation* previous = InstallKolvexHydroChemicalEvaluation(&evaluation);
    TKOwned<TK_Kolvex> params = TK_Kolvex::CreateRoot<TK_Kolvex>();
    TDiagramLoader loader;
    struct TCase {
        const char* Name;
        // A pointer to member lets one loop run the three methods, which share this signature.
        void (TKClass_MesdataInvidList::*Make)(IKolvexMeasurementDataLoader&, TKHydroChemSerieRequest,
                                               TKClass_Table&) const;
        TKHydroChemDiagram Diagram;
        qint32 Columns;
        QString Expected;
    };
    // The first point takes columns 0 and 1, the label column 2, and further points follow in
    // pairs from column 3. Durov compares only the first three columns. The formation diagram has
    // a single point, so its fourth column is empty. Sample 4 is drawn here because the fake needs
    // calcium alone.
    const TCase cases[] = {
        {"Piper", &TKClass_MesdataInvidList::MakePiperSerie, khcd_Piper, 7,
         u"2.000000|0.100000|Sample 1|2.500000|0.200000|-2.000000|0.300000, "
         "1.000000|0.100000|Sample 2|1.500000|0.200000|-1.000000|0.300000, "
         "3.000000|0.100000|Sample 4|3.500000|0.200000|-3.000000|0.300000"_s},
        {"Durov", &TKClass_MesdataInvidList::MakeDurovSerie, khcd_Durov, 3,
         u"2.000000|0.100000|Sample 1, 1.000000|0.100000|Sample 2, 3.000000|0.100000|Sample 4"_s},
        {"formation diagram", &TKClass_MesdataInvidList::MakeGeneseSerie, khcd_Genese, 4,
         u"2.000000|0.100000|Sample 1|, 1.000000|0.100000|Sample 2|, 3.000000|0.100000|Sample 4|"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The fake is shared by all cases, so calls left from the previous diagram would spoil the
        // count of four.
        evaluation.Asked.clear();
        TKHydroChemSerieRequest request = Base<TKHydroChemSerieRequest>();
        request.DiagParams = params.get();
        request.TextMacro = u"$WAS:SMPNAME$"_s;
        TKOwned<TKClass_Table> points = TK_Kolvex::CreateRoot<TKClass_Table>();
        ((*Data).*(c.Make))(loader, request, *points);
        EXPECT_EQ(Points(*points, c.Columns).toStdString(), c.Expected.toStdString());
        // Every record was evaluated with the kind's list; sample 3 drew no point.
        ASSERT_EQ(evaluation.Asked.size(), 4u);
        for (const auto& [list, diagram] : evaluation.Asked) {
            EXPECT_EQ(list, params.get());
            EXPECT_EQ(diagram, c.Diagram);
        }
    }
    // Without an evaluation there are no points.
    InstallKolvexHydroChemicalEvaluation(nullptr);
    TKOwned<TKClass_Table> points = TK_Kolvex::CreateRoot<TKClass_Table>();
    TKHydroChemSerieRequest request = Base<TKHydroChemSerieRequest>();
    request.DiagParams = params.get();
    Data->MakePiperSerie(loader, request, *points);
    EXPECT_EQ(points->GetRecordCount(), 0);
    InstallKolvexHydroChemicalEvaluation(previous);
}

// Answers the statistics as told and records the records and fields it was given.
class TFakeSingleCharts : public IKolvexSingleChartValues {
public:
    // The flag sets the answer of PrepareStatisticTable and with it the path the builder takes:
    // one prepared statistic table, or one result per record.
    explicit TFakeSingleCharts(bool Statistic)
        : FStatistic(Statistic)
    {
    }
    // The return value steers the builder. True means the output already holds the result; false
    // makes it go through the records with the two methods below.
    bool PrepareStatisticTable(const TKClass_Table& Input, TKClass_Table& Output) override
    {
        InputRecords = Input.GetRecordCount();
        InputHasCalcium = Input.GetFieldDefs()->FindFieldIndex(u"WAS:CA"_s) >= 0;
        if (FStatistic)
            Output.AppendRecord()->SetValue(0, u"stat"_s);
        return FStatistic;
    }
    // Keeps the calcium text until AttachResultsToRecord writes it out, so the two must be called
    // in turn for each record. Attaching only after all records were read would repeat the last
    // value.
    void SetValuesFromRecord(const TKClass_Record& Record, const TKClass_FieldDefs& FieldDefs) override
    {
        FCurrent = Record.GetValue(FieldDefs.FindFieldIndex(u"WAS:CA"_s));
    }
    void AttachResultsToRecord(TKClass_Record& Record) const override { Record.SetValue(0, FCurrent); }

    // Starts at -1 so that "never asked" can be told from "asked with an empty table", which would
    // set 0.
    qsizetype InputRecords = -1;
    bool InputHasCalcium = false;

private:
    bool FStatistic;
    QString FCurrent;
};

TEST_F(ChartSerieTest, SingleChartsStatisticOrOneChartPerRecord)
{
    // Five records are loaded and the selection drops sample 3 with note c, which leaves four.
    // Without a statistic their calcium values follow in order: 2, 1 and 3 from point 1, then 1
    // from point 2.
    for (const bool statistic : {true, false}) {
        SCOPED_TRACE(statistic ? "statistic" : "per record");
        TFakeSingleCharts params(statistic);
        TKSingleChartsRequest request = Base<TKSingleChartsRequest>();
        request.INVIDs = {kPoint1, kPoint2};
        request.TableSelection = u"$WAS:NOTE$ <> 'c'"_s;
        request.Params = &params;
        TKOwned<TKClass_Table> result = TK_Kolvex::CreateRoot<TKClass_Table>();
        MESDATA_BuildSingleChartsValues(*Data, request, *result);
        // The records of both points but the one the selection drops, in one table.
        EXPECT_EQ(params.InputRecords, 4);
        EXPECT_TRUE(params.InputHasCalcium);
        EXPECT_EQ(Points(*result, 1).toStdString(), statistic ? "stat" : "2, 1, 3, 1");
    }
    // No records: nothing is asked.
    TFakeSingleCharts params(true);
    TKSingleChartsRequest request = Base<TKSingleChartsRequest>();
    // No loaded record carries this INVID. The fake would supply a statistic if asked, so an empty
    // result together with the untouched -1 proves that the builder stopped before calling it.
    request.INVIDs = {u"AB1234000007GWM999"_s};
    request.Params = &params;
    TKOwned<TKClass_Table> result = TK_Kolvex::CreateRoot<TKClass_Table>();
    MESDATA_BuildSingleChartsValues(*Data, request, *result);
    EXPECT_EQ(params.InputRecords, -1);
    EXPECT_EQ(result->GetRecordCount(), 0);
}

TEST_F(ChartSerieTest, QueryResultRecords)
{
    TKOwned<TKClass_Table> result = TK_Kolvex::CreateRoot<TKClass_Table>();
    // The query's columns are named with a dot, while the formulas refer to the same fields with a
    // colon; the builder has to match the two spellings.
    for (const QString& name : {u"WAS.CA"_s, u"WAS.MG"_s, u"WAS.NA"_s})
        result->GetFieldDefs()->AddField(name, u"N"_s, 10, 2);
    // Only the first row gives a point: 1, 1, 2 leads to x = 2/4 + 1/8 = 0.625. The second has no
    // MG, and the third has MG 2, which the selection "< 2" excludes.
    for (const QStringList& row : {QStringList{u"1"_s, u"1"_s, u"2"_s}, QStringList{u"4"_s, u""_s, u"1"_s},
                                   QStringList{u"1"_s, u"2"_s, u"1"_s}}) {
        TKClass_Record* record = result->AppendRecord();
        for (qsizetype i = 0; i < row.size(); ++i)
            record->SetValue(qint32(i), row[i]);
    }
    TKTriangleSerieRequest request = Base<TKTriangleSerieRequest>();
    // Together with QueryResult this makes the builder read the query's records instead of the
    // loaded tables. The INVIDs are cleared because these records have no such column to select
    // by.
    request.DataSourceType = 0;
    request.QueryResult = result.get();
    request.INVIDs.clear();
    request.LeftFormula = u"$WAS:CA$"_s;
    request.UpperFormula = u"$WAS:MG$"_s;
    request.RightFormula = u"$WAS:NA$"_s;
    request.TableSelection = u"$WAS:MG$ < 2"_s;
    TKOwned<TKClass_Table> points = TK_Kolvex::CreateRoot<TKClass_Table>();
    MESDATA_BuildTriangleSerie(*Data, request, *points);
    EXPECT_EQ(Points(*points, 2).toStdString(), "0.625000|0.216500");
}

} // namespace
} // namespace TK_MesdataInvidList_Charts_test
