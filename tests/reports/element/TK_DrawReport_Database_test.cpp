// The report element over a project database: one SQLite database "DB1" holds the project
// PRJ001 with the boreholes 7 "B 7" and 8 "B 8" of the object type TESTBOR, twelve layers of
// borehole 7, the filter tables of both (borehole 7: its own point and a filter; borehole 8: its
// own point) and a groundwater measurement of borehole 7. A single-object frame bound to borehole 7 shows its
// layers and its measured values; an object-id query of the group delivers measuring points of
// both boreholes in alternating order.
#include "reports/TK_DrawReport.h"

#include "core/collections/TStringList.h"
#include "graphics/document/TK_MObjectFrame.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "db/project/TK_KQResult.h"
#include "core/model/TK_ClassRegistry.h"
#include "measurements/KolvexGrainAnalysis.h"
#include "measurements/TK_MeasurementDataType.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "measurements/data/TK_MesdataData.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "queries/object/TK_KQSingleQueryResults.h"
#include "reports/ReportsStart.h"
#include "reports/TK_Report.h"
#include "reports/TK_ReportDataSource.h"
#include "reports/grid/ReportsGridStart.h"
#include "reports/grid/TK_GraphicDrawReport.h"
#include "reports/grid/TK_KReportCell.h"
#include "reports/grid/TK_KReportCells.h"
#include "reports/grid/TK_KReportLine.h"
#include "reports/grid/TK_KReportLines.h"
#include "reports/grid/TK_ReportCol.h"
#include "reports/grid/TK_ReportCols.h"
#include "reports/kinds/ReportsKindsStart.h"
#include "reports/kinds/TK_ListComparison.h"
#include "reports/kinds/TK_ListComparisonBase.h"
#include "reports/kinds/TK_ListComparisonAutoParams.h"
#include "reports/kinds/TK_ListComparisonManualParams.h"
#include "reports/kinds/TK_ListComparisonParam.h"
#include "reports/kinds/TK_ReportStat.h"
#include "reports/kinds/TK_ReportStatParam.h"
#include "reports/kinds/TK_ReportStatParams.h"
#include "reports/kinds/TK_ReportGrainConfigF.h"
#include "reports/kinds/TK_ReportYearStat.h"
#include "measurements/TK_Plausibility.h"
#include "reports/kinds/TK_PlausiCalculator.h"
#include "reports/kinds/TK_ReportLabor.h"
#include "reports/kinds/TK_ReportLaborLine.h"
#include "reports/kinds/TK_ReportLaborLineMesProg.h"
#include "reports/kinds/TK_ReportLaborLineParam.h"
#include "reports/kinds/TK_ReportLaborLineText.h"
#include "reports/kinds/TK_ReportLaborLines.h"
#include "measurements/TK_CompList.h"
#include "graphics/document/TK_ReportColParams.h"
#include "graphics/primitives/TK_TextOut.h"
#include "tests/graphics/document/FrameDatabase_fixture.h"

#include <QtCore/QScopeGuard>

#include "core/util/DateTimeText.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_DrawReport_Database_test {
namespace {

using namespace FrameDatabase_fixture;

const QString kFilterINVID = kProject + u"0007FIL001"_s;

// A grain-size analysis class of the test: its sieve meshes stored as "a;b;...", every sieve
// with the remainder 1, 2 % of it remaining, 98 % passing.
class TKClass_TestGrainAnalysis : public TK_Kolvex, public IKolvexGrainAnalysis {
    TK_DECLARE_CLASS(TKClass_TestGrainAnalysis, TK_Kolvex)
public:
    static constexpr quint8 PropMeshes = 1;
    void SetMeshes(const QString& Value) { SetPVString(PropMeshes, Value); }
    TTrialType AnalysisType() const override { return an_Filter; }
    QList<TKGrainFilter> FilterAnalysis() const override
    {
        QList<TKGrainFilter> sieves;
        for (const QString& mesh : GetPVString(PropMeshes).split(u';', Qt::SkipEmptyParts))
            sieves.append({mesh.toDouble(), 1, 2, 98, 98});
        return sieves;
    }
    QList<TKGrainFilter> PreFilterAnalysis() const override { return {}; }
    QList<TKGrainAreometer> Areometers() const override { return {}; }
    double StartTime() const override { return 0; }
    double FullKorr() const override { return 0; }
    double Ct(double) const override { return 0; }
    QString CalculateReportValues(const QString& Text) const override { return Text; }

protected:
    TKClass_TestGrainAnalysis() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), PropMeshes);
    }
};
constexpr quint16 TestGrainAnalysisClassID = 64193;

class DrawReportDatabaseTest : public FrameDatabaseFixture {
protected:
    void RegisterClasses() override
    {
        FrameDatabaseFixture::RegisterClasses();
        RegisterReportsGridClasses();
        RegisterReportsKindsClasses();
        RegisterReportsClasses();
        RegisterModelClass<TKClass_TestGrainAnalysis>(TestGrainAnalysisClassID);
    }
    void SetUp() override
    {
        FrameDatabaseFixture::SetUp();
        if (HasFatalFailure())
            return;
        InstallMesdataLoader();
        QList<QStringList> depths;
        for (int i = 1; i <= 12; ++i)
            depths << QStringList{QString::number(i)};
        ASSERT_NO_FATAL_FAILURE(StoreRows(7, u"LAYERS"_s, {u"DEPTH"_s}, depths));
        ASSERT_NO_FATAL_FAILURE(StoreRows(7, u"FILTERS"_s, {u"INVID"_s, u"INVNAME"_s},
                                          {{ObjectINVID(7), u"own 7"_s}, {kFilterINVID, u"filter 7"_s}}));
        ASSERT_NO_FATAL_FAILURE(StoreRows(8, u"FILTERS"_s, {u"INVID"_s, u"INVNAME"_s}, {{ObjectINVID(8), u"own 8"_s}}));
    }
    void TearDown() override
    {
        Graphic.reset();
        UninstallMesdataLoader();
        FrameDatabaseFixture::TearDown();
    }
    // Rows of the object's table, the values of the fields in order.
    void StoreRows(qint16 LocationID, const QString& Descriptor, const QStringList& Fields,
                   const QList<QStringList>& Rows)
    {
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        Project->OBJECT_LoadByID(*object, LocationID, {}, {});
        TKClass_Table* table = object->TABLES_FindTable(Descriptor);
        if (!table)
            table = object->TABLES_CreateObjectTable(Descriptor);
        ASSERT_NE(table, nullptr);
        QList<qint32> indexes;
        for (const QString& field : Fields) {
            indexes << table->GetFieldDefs()->FindFieldIndex(field);
            ASSERT_GE(indexes.last(), 0) << field.toStdString();
        }
        for (const QStringList& row : Rows) {
            TKClass_Record* record = table->GetTableData()->AppendRecord(qint32(table->GetRecordCount() + 1), true);
            for (qsizetype i = 0; i < row.size(); ++i)
                record->SetValue(indexes[i], row[i]);
        }
        object->TABLES_CalculateUpdated();
        Project->OBJECT_Save(*object, {});
    }
    // A report element in a single-object frame bound to the borehole.
    TKClass_DrawReport* PlaceOn(qint32 LocationID)
    {
        Graphic = NewGraphic(false);
        TKClass_SObjectFrame* frame = AddSFrame(*Graphic);
        TRecordingGraphicDataNode node = Node(kgdnk_Object, LocationID);
        frame->JoinedObjectFromKOM(&node);
        auto* report =
            ObjectAs<TKClass_DrawReport>(frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawReport>()));
        report->Basic()->SetLayer(1);
        report->SetElementRectangle(QRect(100, 200, 800, 1000));
        return report;
    }
    static void Columns(TKClass_DrawReport& Report, const QStringList& Macros)
    {
        TKClass_ReportCols* columns = Report.Report()->ReportCols();
        for (qsizetype i = 0; i < Macros.size(); ++i)
            (i < columns->Count() ? columns->Col(i) : columns->AddCol())->TextParams()->SetText(Macros[i]);
    }
    // The drawn grid's lines, cells joined by "|"; "none" without grid.
    static QStringList Rows(TKClass_DrawReport& Report)
    {
        Report.CreateElementPictures();
        const TKClass_GraphicDrawReport* grid = Report.GraphicDrawReport();
        if (!grid)
            return {u"none"_s};
        QStringList rows;
        for (qsizetype n = 0; n < grid->Lines()->Count(); ++n) {
            const TKClass_KReportCells* cells = grid->Lines()->Line(n)->Cells();
            QStringList texts;
            for (qsizetype i = 0; i < cells->Count(); ++i)
                texts << cells->Cell(i)->CellText();
            rows << texts.join(u'|');
        }
        return rows;
    }

    TKOwned<TKClass_Graphic> Graphic;
};

TEST_F(DrawReportDatabaseTest, TheLayersOfTheFrameObjectAreTheRows)
{
    TKClass_DrawReport* report = PlaceOn(7);
    report->Report()->ReportDataSource()->SetDataSource(u"LAYERS"_s);
    Columns(*report, {u"$DEPTH$"_s});
    QStringList expected;
    for (int i = 1; i <= 12; ++i)
        expected << QString::number(i);
    const QStringList rows = Rows(*report);
    ASSERT_EQ(rows.size(), 12);
    EXPECT_EQ(rows.first().toDouble(), 1);
    EXPECT_EQ(rows.last().toDouble(), 12) << "in table order";
    TKolvexReferenceDC context;
    report->CalcDraw(context.DC());
    EXPECT_TRUE(report->CanDrawReport());
}

// Measured values of the object itself: the summary table of its groundwater samples, the values
// interpreted; a point without samples gives no grid, or its empty line when empty measurement
// lines are kept.
TEST_F(DrawReportDatabaseTest, MeasuredValuesOfTheObject)
{
    TKClass_DrawReport* report = PlaceOn(7);
    TKClass_ReportDataSource* source = report->Report()->ReportDataSource();
    source->SetDataSource(u"->INVREP"_s);
    source->SetRemoveEmptyMeasurementLines(true);
    Columns(*report, {u"$GWS:LEVEL$"_s, u"$GWS:NOTE$"_s, u"$INVID$"_s});
    EXPECT_EQ(Rows(*report), (QStringList{u"12.50|dry|"_s + ObjectINVID(7)}));

    TKClass_DrawReport* other = PlaceOn(8);
    other->Report()->ReportDataSource()->SetDataSource(u"->INVREP"_s);
    other->Report()->ReportDataSource()->SetRemoveEmptyMeasurementLines(true);
    Columns(*other, {u"$GWS:LEVEL$"_s, u"$INVID$"_s});
    EXPECT_EQ(Rows(*other), QStringList{u"none"_s}) << "an empty summary table gives no grid";
    // With empty measurement lines the point gets its line.
    other->Report()->ReportDataSource()->SetRemoveEmptyMeasurementLines(false);
    EXPECT_EQ(Rows(*other), (QStringList{u"|"_s + ObjectINVID(8)}));
}

// A list comparison of borehole 7's groundwater level (12.5) against the list "Drinking" of
// the system's measurement description (LEVEL 10): the automatic parameter set takes the
// numeric parameter of the data type; with a limit above the value nothing exceeds.
TEST_F(DrawReportDatabaseTest, AListComparisonComparesTheLevelsWithTheList)
{
    TKOwned<TKClass_MeasurementDescription> system = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    TKClass_MeasurementDataType* type = system->GetDataTypes()->AddDataType(u"GWS"_s, u"Groundwater"_s, 0);
    const TKClass_FieldDef* level =
        Db->DatabaseINV().DATATYPE_ROOT_FindDataType(u"GWS"_s)->MESPARAM_DATTYPE_FindFieldDef(u"LEVEL"_s);
    ASSERT_NE(level, nullptr);
    TKClass_CompListField* limit =
        type->GetCompareLists()->AddGroup(u"Limits"_s)->GetLists()->AddList(u"Drinking"_s)->GetFields()->AddField(
            *level, 10);
    TKClass_MeasurementDescription* previous = InstallKolvexSystemMeasurementDescription(system.get());
    const auto restore = qScopeGuard([previous] { InstallKolvexSystemMeasurementDescription(previous); });

    TKClass_DrawReport* report = PlaceOn(7);
    report->Report()->SetReportType(grfrp_calculated);
    report->Report()->SetCalcReportType(grfcrp_ListCompare);
    report->Report()->ReportDataSource()->SetDataSource(u"->INVREP"_s);
    TKClass_ListComparison* comparison = report->Report()->ListComparison();
    comparison->Base()->SetDataType(u"GWS"_s);
    comparison->Base()->SetListGroup(u"Limits"_s);
    comparison->Base()->SetListname(u"Drinking"_s);
    comparison->Base()->SetParameterSourceType(pms_Auto);
    comparison->AutoParams()->SetViewOptListParam(lcmpExceeding_only);
    Columns(*report, {u"$GWS:SMPNAME$"_s, u"$%MESPARAMSHORT$"_s, u"$%LISTVALUE$"_s, u"$%MESVALUE$"_s,
                      u"$%MESPERCENT$"_s});
    EXPECT_EQ(Rows(*report), (QStringList{u"Level|LEVEL|10.00|12.50|125.00"_s}));
    ASSERT_EQ(comparison->Params()->Count(), 1);
    EXPECT_EQ(comparison->Params()->Param(0)->ParameterName(), u"GWS:LEVEL"_s);
    limit->SetValue(20);
    EXPECT_EQ(Rows(*report), QStringList{u"none"_s}) << "nothing exceeds, nothing shown";
}

// A statistics report of borehole 7's groundwater level: one record for its measuring point,
// the single value its own mean with "(>lim)" for the deviation.
TEST_F(DrawReportDatabaseTest, AStatisticsReportOfTheLevels)
{
    TKClass_DrawReport* report = PlaceOn(7);
    report->Report()->SetReportType(grfrp_calculated);
    report->Report()->SetCalcReportType(grfcrp_Statistic);
    report->Report()->ReportDataSource()->SetDataSource(u"->INVREP"_s);
    TKClass_ReportStat* stat = report->Report()->ReportStat();
    stat->SetParameterSourceType(pms_Manuell);
    stat->ManuellParams()->AddParam()->SetParameterName(u"GWS:LEVEL"_s);
    Columns(*report, {u"$%MESPARAMSHORT$"_s, u"$%MESPARAMCOUNT$"_s, u"$%MESPARAMMID$"_s, u"$%MESPARAMSTDDEV$"_s,
                      u"$%MESPARAMCOUNTALL$"_s});
    // The grid shows the mean with the 4 decimals of its field.
    EXPECT_EQ(Rows(*report), (QStringList{u"LEVEL|1|12.5000|(>lim)|1"_s}));
}

// A statistics report in a multi-object frame of both boreholes, borehole 8 with a level of
// 7.5: one record per measuring point, or with MergeAllMFrameObjects one record of the levels
// of both, without master data.
TEST_F(DrawReportDatabaseTest, MergedStatisticsOfTheLevelsOfAllObjects)
{
    TKClass_MeasurementDataType* levels = Db->DatabaseINV().DATATYPE_ROOT_FindDataType(u"GWS"_s);
    ASSERT_NE(levels, nullptr);
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    levels->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->GetFieldDefs(), dtfltp_CompleteTable);
    TKClass_Record* record = table->AppendRecord();
    record->SetValue(0, ObjectINVID(8));
    record->SetValue(1, u"BOR"_s);
    record->SetValue(3, u"Level"_s);
    record->SetValue(table->GetFieldDefs()->FindFieldIndex(u"LEVEL"_s), u"7.5"_s);
    Db->MEASUREMENTS_InsertTable(*levels, *table, 3782, msop_NewSMPID);

    Graphic = NewGraphic(false);
    auto* frame = ObjectAs<TKClass_MObjectFrame>(
        Graphic->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_MObjectFrame>()));
    frame->SetElementRectangle(QRect(100, 100, 1500, 1500));
    TKClass_KQResult* hits = frame->FrameElements();
    hits->CheckAddProject(*Params());
    hits->GetObjects()->AddLocationObject(kProject, 7, u"B 7"_s);
    hits->GetObjects()->AddLocationObject(kProject, 8, u"B 8"_s);
    auto* report =
        ObjectAs<TKClass_DrawReport>(frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawReport>()));
    report->Basic()->SetLayer(1);
    report->SetElementRectangle(QRect(100, 200, 800, 1000));
    report->Report()->SetReportType(grfrp_calculated);
    report->Report()->SetCalcReportType(grfcrp_Statistic);
    report->Report()->ReportDataSource()->SetDataSource(u"->INVREP"_s);
    TKClass_ReportStat* stat = report->Report()->ReportStat();
    stat->SetParameterSourceType(pms_Manuell);
    stat->ManuellParams()->AddParam()->SetParameterName(u"GWS:LEVEL"_s);
    Columns(*report, {u"$INVID$"_s, u"$%MESPARAMCOUNT$"_s, u"$%MESPARAMMID$"_s, u"$%MESPARAMMIN$"_s,
                      u"$%MESPARAMMAX$"_s});
    EXPECT_EQ(Rows(*report), (QStringList{ObjectINVID(7) + u"|1|12.5000|12.5000|12.5000"_s,
                                          ObjectINVID(8) + u"|1|7.5000|7.5000|7.5000"_s}));
    stat->SetMergeAllMFrameObjects(true);
    EXPECT_EQ(Rows(*report), QStringList{u"$INVID$|2|10.0000|7.5000|12.5000"_s})
        << "the merged table has no measuring-point field, the macro stays as written";
}

// A laboratory-control report of borehole 7's measured values: a text heading, the level's
// line and a removable heading at the end, which no parameter line follows.
TEST_F(DrawReportDatabaseTest, ALaboratoryReportOfTheMeasuredValues)
{
    TKClass_DrawReport* report = PlaceOn(7);
    report->Report()->SetReportType(grfrp_calculated);
    report->Report()->SetCalcReportType(grfcrp_Labor);
    report->Report()->ReportDataSource()->SetDataSource(u"->INVREP"_s);
    TKClass_ReportLaborLines* lines = report->Report()->ReportLabor()->LaborLines();
    TKClass_ReportLaborLine* heading = lines->AddLine();
    heading->SetLineType(rplb_Text);
    heading->LineText()->TextParams()->SetText(u"Sample $GWS:SMPNAME$"_s);
    TKClass_ReportLaborLine* level = lines->AddLine();
    level->SetLineType(rplb_MesParam);
    level->LineParam()->SetParameterName(u"GWS:LEVEL"_s);
    TKClass_ReportLaborLine* trailing = lines->AddLine();
    trailing->SetLineType(rplb_Text);
    trailing->SetRemoveHeaders(true);
    trailing->LineText()->TextParams()->SetText(u"removed"_s);
    Columns(*report, {u"$%MESPARAMSHORT$"_s, u"$%MESPARAMVALUE$"_s, u"$GWS:NOTE$"_s});
    EXPECT_EQ(Rows(*report), (QStringList{u"Sample Level"_s, u"LEVEL|12.50|dry"_s}));

    // A measurement-program line without a program: every parameter of the data type in the
    // project's configuration, in its order; a value rounded to significant digits when asked.
    level->SetLineType(rplb_MesProg);
    level->LineMesProg()->SetDatType(u"GWS"_s);
    level->LineMesProg()->SetUseSignifikant(true);
    level->LineMesProg()->SetSignifikantAnzahl(1);
    EXPECT_EQ(Rows(*report), (QStringList{u"Sample Level"_s, u"LEVEL|10|dry"_s, u"NOTE|dry|dry"_s}));
}

// A plausibility report of borehole 7's measured values: the level above 10 breaks the rule,
// its message in the rule's field; with a limit above it nothing is shown.
TEST_F(DrawReportDatabaseTest, APlausibilityReportOfTheMeasuredValues)
{
    TKClass_DrawReport* report = PlaceOn(7);
    report->Report()->SetReportType(grfrp_calculated);
    report->Report()->SetCalcReportType(grfcrp_Plausi);
    report->Report()->ReportDataSource()->SetDataSource(u"->INVREP"_s);
    TKClass_Plausibility* rule = report->Report()->PlausiCalculator()->GetPlausibilities()->AddPlausibility(
        u"level"_s, u"$GWS:LEVEL$ < 10"_s, u"level $GWS:LEVEL$ too high"_s);
    Columns(*report, {u"$GWS:NOTE$"_s, u"$%P0_level$"_s});
    EXPECT_EQ(Rows(*report), QStringList{u"dry|level 12.50 too high"_s});
    rule->SetFormula(u"$GWS:LEVEL$ < 20"_s);
    EXPECT_EQ(Rows(*report), QStringList{u"none"_s});
}

// Annual statistics of the groundwater level: dated levels of both boreholes (the fixture's
// undated level of borehole 7 is left out). A single-object frame computes its own point; a
// multi-object frame the points of all its objects, one year and the total, four lines each.
TEST_F(DrawReportDatabaseTest, AnnualStatisticsOfTheLevels)
{
    TKClass_MeasurementDataType* levels = Db->DatabaseINV().DATATYPE_ROOT_FindDataType(u"GWS"_s);
    ASSERT_NE(levels, nullptr);
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    levels->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->GetFieldDefs(), dtfltp_CompleteTable);
    const qint32 dateField = table->GetFieldDefs()->FindFieldIndex(u"SMPDATE"_s);
    ASSERT_GE(dateField, 0);
    for (const auto& [location, month, level] : {std::tuple{7, 5, u"11"_s}, std::tuple{8, 6, u"7.5"_s}}) {
        TKClass_Record* record = table->AppendRecord();
        record->SetValue(0, ObjectINVID(location));
        record->SetValue(1, u"BOR"_s);
        record->SetValue(3, u"Level"_s);
        double date = 0;
        TryEncodeDate(2024, month, 10, date);
        record->SetValueDate(dateField, date);
        record->SetValue(table->GetFieldDefs()->FindFieldIndex(u"LEVEL"_s), level);
    }
    Db->MEASUREMENTS_InsertTable(*levels, *table, 3782, msop_NewSMPID);
    const auto annual = [](TKClass_DrawReport& Report) {
        Report.Report()->SetReportType(grfrp_calculated);
        Report.Report()->SetCalcReportType(grfcrp_YearStatistic);
        Report.Report()->ReportDataSource()->SetDataSource(u"->INVREP"_s);
        Report.Report()->ReportYearStat()->SetFormula(u"$GWS:LEVEL$"_s);
    };
    const QString heading = u"Year|Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec"_s;
    const QString summary = u"|1. Half-year|2. Half-year|Year|Min|Sample date|Max|Sample date"_s;

    TKClass_DrawReport* single = PlaceOn(7);
    annual(*single);
    const QString own = u"|||||11.00|||||||"_s;
    EXPECT_EQ(Rows(*single), (QStringList{heading, u"2024"_s + own, summary, u"|11.00||11.00|11.00|5/10/24|11.00|5/10/24"_s,
                                          heading, u"2024–2024"_s + own, summary,
                                          u"|11.00||11.00|11.00|5/10/24|11.00|5/10/24"_s}));

    Graphic = NewGraphic(false);
    auto* frame = ObjectAs<TKClass_MObjectFrame>(
        Graphic->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_MObjectFrame>()));
    frame->SetElementRectangle(QRect(100, 100, 1500, 1500));
    TKClass_KQResult* hits = frame->FrameElements();
    hits->CheckAddProject(*Params());
    hits->GetObjects()->AddLocationObject(kProject, 7, u"B 7"_s);
    hits->GetObjects()->AddLocationObject(kProject, 8, u"B 8"_s);
    auto* report =
        ObjectAs<TKClass_DrawReport>(frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawReport>()));
    report->Basic()->SetLayer(1);
    report->SetElementRectangle(QRect(100, 200, 800, 1000));
    annual(*report);
    const QString both = u"|||||11.00|7.50||||||"_s;
    const QString values = u"|9.25||9.25|7.50|6/10/24|11.00|5/10/24"_s;
    EXPECT_EQ(Rows(*report), (QStringList{heading, u"2024"_s + both, summary, values, heading, u"2024–2024"_s + both,
                                          summary, values}));
}

// An object-id query delivering the points of both boreholes in alternating order: one grid per
// run of one object, in delivery order, each object loaded from the project; an id that names no
// object is passed over.
TEST_F(DrawReportDatabaseTest, AnObjectIDQueryComputesOneGridPerRunOfOneObject)
{
    TKClass_DrawReport* report = PlaceOn(7);
    TKClass_ReportDataSource* source = report->Report()->ReportDataSource();
    source->SetDataSource(u"FILTERS"_s);
    source->SetObjectIDQuery(u"-> Points"_s);
    Columns(*report, {u"$INVNAME$"_s});
    auto* frame = ObjectAs<TKClass_SObjectFrame>(report->ParentKolvex->ParentKolvex);
    ASSERT_NE(frame, nullptr);
    auto* query = ObjectAs<TKClass_KQSingleQuery>(frame->FrameProperties()->FrameQueries()->Queries()->AddSingleQuery());
    ASSERT_NE(query, nullptr);
    query->SetQueryName(u"Points"_s);
    query->SetQueryType(kqsqt_UserTemplate);
    // The frame object's result, as the query read it with the INVID destination field.
    TLoadedSingleQueryResult* result = query->LoadedResults.Add(tmofot_location, ObjectINVID(7));
    result->ResultTable->GetFieldDefs()->AddField(u"INVID"_s, u"C"_s, 30, 0);
    for (const QString& invid : {kFilterINVID, u"short"_s, ObjectINVID(8), ObjectINVID(7)})
        result->ResultTable->AppendRecord()->SetValue(0, invid);
    EXPECT_EQ(Rows(*report), (QStringList{u"filter 7"_s, u"own 8"_s, u"own 7"_s}));
}

// A grain-size report of a single-object frame needs the grain-size data type "K78" with its
// result field in the database; with it, points without stored analyses give an empty table.
TEST_F(DrawReportDatabaseTest, AGrainSizeReportNeedsTheGrainSizeDataType)
{
    TKClass_DrawReport* report = PlaceOn(7);
    report->Report()->SetReportType(grfrp_calculated);
    report->Report()->SetCalcReportType(grfcrp_GrainF);
    EXPECT_EQ(Rows(*report), QStringList{u"none"_s}) << "no grain-size data type";

    const auto sys = [&](const QString& table) { return Db->KDO_GetPrjTabName(table); };
    Db->ExecuteSQL(u"INSERT INTO %1 (INV_TYPE, DAT_TYPE) VALUES ('BOR', 'K78')"_s.arg(sys(u"SYS_INVTABS"_s)));
    Db->ExecuteSQL(u"INSERT INTO %1 (DAT_TYPE, DAT_NAME, DAT_OPT) VALUES ('K78', 'Grain sizes', 0)"_s.arg(
        sys(u"SYS_DATTYPES"_s)));
    Db->ExecuteSQL(u"INSERT INTO %1 (DAT_TYPE, FIELD_GRP, GRP_NAME, GRP_CNT, GRP_OPT, TAB_DESC) VALUES "
                   "('K78', 'G01', 'Grain', 1, 0, 'K78TAB01')"_s.arg(sys(u"SYS_STFGRP"_s)));
    Db->ExecuteSQL(u"INSERT INTO %1 (TAB_DESC, FIELD_NAME, FIELD_TYPE, FIELD_LEN, FIELD_DEC, FIELD_CNT, FIELD_OPT, "
                   "FIELD_LONG, FIELD_GRP) VALUES ('K78TAB01', 'GRZRESULT', 'M', 0, 0, 1, 0, 'Result', 'G01')"_s.arg(
                       sys(u"SYS_MESSTRS"_s)));
    Db->MEASUREMENTS_LoadSystemData();
    TKClass_MeasurementDataType* grain = Db->DatabaseINV().DATATYPE_ROOT_FindDataType(u"K78"_s);
    ASSERT_NE(grain, nullptr);
    Db->MEASUREMENTS_CreateDataTypeTables(*grain);
    EXPECT_EQ(Rows(*report), QStringList{}) << "an empty drawn grid";

    // An analysis stored for a sample of the borehole (a new graphic reads it): its sieve
    // table, ended by a page break.
    const QString sample = kProject + u"0007PRB001"_s;
    ASSERT_NO_FATAL_FAILURE(StoreRows(7, u"SAMPLES"_s, {u"INVID"_s}, {{sample}}));
    TKOwned<TKClass_TestGrainAnalysis> analysis = TK_Kolvex::CreateRoot<TKClass_TestGrainAnalysis>();
    analysis->SetMeshes(u"2;0.063"_s);
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    grain->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->GetFieldDefs(), dtfltp_CompleteTable);
    TKClass_Record* record = table->AppendRecord();
    record->SetValue(0, sample);
    record->SetValue(1, u"PRB"_s);
    record->SetValue(3, u"Sieve"_s);
    record->SetValue(table->GetFieldDefs()->FindFieldIndex(u"GRZRESULT"_s), analysis->SaveToClassXMLString());
    Db->MEASUREMENTS_InsertTable(*grain, *table, 3782, msop_NewSMPID);
    report = PlaceOn(7);
    report->Report()->SetReportType(grfrp_calculated);
    report->Report()->SetCalcReportType(grfcrp_GrainF);
    report->Report()->ReportGrainConfigF()->SetDrawHeader(0);
    EXPECT_EQ(Rows(*report), (QStringList{u"2|1|2.00|98.00|98.00"_s, u"0.063|1|2.00|98.00|98.00"_s, u""_s}));
}

} // namespace
} // namespace TK_DrawReport_Database_test
