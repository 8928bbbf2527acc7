// The report element computing its grid from the objects of its frame: the layer table of the
// frame object as rows, an empty table, the measurement data list's report columns through the
// builder installed at start, multi-object frames object by object (the one object asked for,
// page breaks between objects, a cancel after the second object, an object without the table),
// and the interpretation options of the measurement table builders.
#include "reports/TK_DrawReport.h"
#include "reports/kinds/TK_ReportLaborLines.h"
#include "reports/kinds/TK_ReportLaborLineParam.h"
#include "reports/kinds/TK_ReportLaborLine.h"

#include "core/collections/TStringList.h"
#include "core/legacy/KL3_ElementKinds.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_MeasurementDataLoader.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_KQResult.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/primitives/TKolvexDC.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MesdataInvidList.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/QueriesObjectStart.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "queries/object/TK_KQSingleQueryResults.h"
#include "queries/object/TK_PreSelection.h"
#include "queries/object/TK_Selector.h"
#include "reports/ReportDataBuilder.h"
#include "reports/ReportsStart.h"
#include "reports/TK_Report.h"
#include "reports/TK_ReportDataSource.h"
#include "reports/grid/ReportsGridStart.h"
#include "reports/grid/TK_GraphicDrawReport.h"
#include "reports/grid/TK_KReport.h"
#include "reports/grid/TK_KReportCell.h"
#include "reports/grid/TK_KReportCells.h"
#include "reports/grid/TK_KReportColumn.h"
#include "reports/grid/TK_KReportColumns.h"
#include "reports/grid/TK_KReportHeader.h"
#include "reports/grid/TK_KReportLine.h"
#include "reports/grid/TK_KReportLines.h"
#include "reports/grid/TK_ReportCol.h"
#include "reports/grid/TK_ReportCols.h"
#include "reports/kinds/ReportsKindsStart.h"
#include "reports/kinds/TK_ReportLabor.h"
#include "reports/kinds/TK_ReportStat.h"
#include "reports/kinds/TK_ReportStatParam.h"
#include "reports/kinds/TK_ReportStatParams.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/graphics/document/GraphicGroup_fixture.h"
#include "tests/projects/CustomerObject_fixture.h"
#include "tests/projects/TempTabs_fixture.h"
#include "tables/TK_FieldDef.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_DrawReport_Objects_test {
namespace {

// The group tests' frame whose objects come with the measuring points of their type, as a
// multi-object frame gives them.
class TKClass_ReportTestFrame : public TKClass_TestFrame {
    TK_DECLARE_CLASS(TKClass_ReportTestFrame, TKClass_TestFrame)
public:
    using TKClass_TestFrame::GetObjectFromMFrame;
    TKClass_LoadedKolvexObject* GetObjectFromMFrame(qint32 ObjectIndex, quint16 INVIDType, TStringList& INVIDList,
                                                    const QString& INVArten, const QString& INVArtenField,
                                                    bool INVArtenExcl, qint32& ActFrameObjectType,
                                                    QString& ActFrameObjectID) override
    {
        INVIDList.Clear();
        QString point;
        TKClass_LoadedKolvexObject* loaded = GetObjectFromMFrame(ObjectIndex, point, ActFrameObjectType, ActFrameObjectID);
        if (ObjectIndex < FrameIDs.size())
            ActFrameObjectID = FrameIDs.at(ObjectIndex);
        if (const TKClass_KolvexObject* object = loaded ? loaded->LoadedObject() : nullptr)
            object->INVID_PrepareINVIDs(INVIDType, point, INVArten, INVArtenField, INVArtenExcl, QString(), INVIDList);
        return loaded;
    }

    // The frame object ids of the objects one by one (the frame's INVID for all without).
    QStringList FrameIDs;

protected:
    TKClass_ReportTestFrame() = default;
};
constexpr quint16 ReportTestFrameClassID = 64191;

// Public: the rows of the tables change the fixture through it.
class DrawReportObjectsTest : public GraphicGroupFixture {
public:
    void RegisterClasses() override
    {
        GraphicGroupFixture::RegisterClasses();
        RegisterQueriesObjectClasses();
        RegisterMeasurementsModelClasses();
        RegisterReportsGridClasses();
        RegisterReportsKindsClasses();
        RegisterReportsClasses();
        RegisterModelClass<TKClass_ReportTestFrame>(ReportTestFrameClassID);
    }
    void SetUp() override
    {
        GraphicGroupFixture::SetUp();
        Data = TK_Kolvex::CreateRoot<TKClass_MesdataInvidList>();
        Place(KLOT_SObjectFrame);
    }
    void TearDown() override
    {
        Frame = nullptr;
        Report = nullptr;
        Query.reset();
        Data.reset();
        GraphicGroupFixture::TearDown();
    }
    // A frame of the kind with the report element in it, the database and the data list.
    void Place(quint16 Kind)
    {
        Frame = ObjectAs<TKClass_TestFrame>(
            Document->Objects()->AddClassToCollection(ClassOf<TKClass_ReportTestFrame>()));
        Frame->Basic()->SetIdent(Kind);
        Frame->Basic()->SetLayer(1);
        Frame->SetElementRectangle(QRect(0, 0, 2000, 2900));
        Frame->Database = &Database;
        Frame->MessData = Data.get();
        Report = ObjectAs<TKClass_DrawReport>(
            Frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawReport>()));
        Report->SetElementRectangle(QRect(100, 200, 800, 1000));
        Definition()->ReportDataSource()->SetDataSource(u"LAYERS"_s);
        Definition()->ReportCols()->Col(0)->TextParams()->SetText(u"$SOIL$"_s);
    }
    TKClass_Report* Definition() const { return Report->Report(); }
    // An object whose layer table holds the soils (no table for none).
    TKClass_LoadedKolvexObject* Borehole(const QStringList& Soils, bool WithTable = true)
    {
        TKOwned<TKClass_KolvexObject> object = NewFrameObject(u"100"_s, u"0"_s);
        if (WithTable) {
            TKClass_Table* layers = object->TABLES_CreateObjectTable(u"LAYERS"_s);
            const qint32 soil = layers->GetFieldDefs()->FindFieldIndex(u"SOIL"_s);
            for (const QString& text : Soils)
                layers->AppendRecord()->SetValue(soil, text);
        }
        return Loaded(std::move(object));
    }
    // An object whose layer table holds soils with their thickness (no table for none).
    TKClass_LoadedKolvexObject* Layered(const QList<std::pair<QString, QString>>& Layers, bool WithTable = true)
    {
        TKOwned<TKClass_KolvexObject> object =
            NewCustomerObject(u"STATFRM"_s, {u"SHORTNAME"_s}, {{u"LAYERS"_s, 2, {u"SOIL"_s, u"THICK:N"_s}, 0}});
        if (WithTable) {
            TKClass_Table* layers = object->TABLES_CreateObjectTable(u"LAYERS"_s);
            const qint32 soil = layers->GetFieldDefs()->FindFieldIndex(u"SOIL"_s);
            const qint32 thick = layers->GetFieldDefs()->FindFieldIndex(u"THICK"_s);
            for (const auto& [text, value] : Layers) {
                TKClass_Record* record = layers->AppendRecord();
                record->SetValue(soil, text);
                record->SetValue(thick, value);
            }
        }
        return Loaded(std::move(object));
    }
    // A statistics report of the layers' thickness: soil, name, count, mean and minimum.
    TKClass_ReportStat* ThicknessStatistics()
    {
        Definition()->SetReportType(grfrp_calculated);
        Definition()->SetCalcReportType(grfcrp_Statistic);
        TKClass_ReportStat* stat = Definition()->ReportStat();
        stat->SetParameterSourceType(pms_Manuell);
        stat->ManuellParams()->AddParam()->SetParameterName(u"THICK"_s);
        for (const QString& macro : {u"$%MESPARAMSHORT$"_s, u"$%MESPARAMCOUNT$"_s, u"$%MESPARAMMID$"_s,
                                     u"$%MESPARAMMIN$"_s})
            Definition()->ReportCols()->AddCol()->TextParams()->SetText(macro);
        return stat;
    }
    // A template query of the group whose result for the frame object (type 7, Frame->INVID, as
    // the test frame gives them) is read already: a field NAME with the names.
    TKClass_KQSingleQuery* CachedQuery(const QStringList& Names)
    {
        Query = TK_Kolvex::CreateRoot<TKClass_KQSingleQuery>();
        Query->SetQueryName(u"Q1"_s);
        Query->SetQueryType(kqsqt_UserTemplate);
        TLoadedSingleQueryResult* result = Query->LoadedResults.Add(TKQResultObjectType(7), Frame->INVID);
        result->ResultTable->GetFieldDefs()->AddField(u"NAME"_s, u"C"_s, 20, 0);
        for (const QString& name : Names)
            result->ResultTable->AppendRecord()->SetValue(0, name);
        Frame->SourceQuery = Query.get();
        Definition()->ReportDataSource()->SetDataSource(u"-> Q1"_s);
        Definition()->ReportCols()->Col(0)->TextParams()->SetText(u"$NAME$"_s);
        return Query.get();
    }
    // The drawn grid's lines, cells joined by "|", a page break as "^"; "none" without grid.
    QStringList Rows()
    {
        Report->CreateElementPictures();
        const TKClass_GraphicDrawReport* grid = Report->GraphicDrawReport();
        if (!grid)
            return {u"none"_s};
        QStringList rows;
        for (qsizetype n = 0; n < grid->Lines()->Count(); ++n) {
            const TKClass_KReportCells* cells = grid->Lines()->Line(n)->Cells();
            if (cells->Count() > 0 && cells->Cell(0)->CellType() == rpct_NewPage) {
                rows << u"^"_s;
                continue;
            }
            QStringList texts;
            for (qsizetype i = 0; i < cells->Count(); ++i)
                texts << cells->Cell(i)->CellText();
            rows << texts.join(u'|');
        }
        return rows;
    }

    TPJO_Database Database{ADO_DataBase, u"MyDB"_s};
    TKOwned<TKClass_MesdataInvidList> Data;
    TKOwned<TKClass_KQSingleQuery> Query;
    TKClass_TestFrame* Frame = nullptr;
    TKClass_DrawReport* Report = nullptr;
};

TEST_F(DrawReportObjectsTest, TheLayerTableOfTheFrameObjectGivesTheRows)
{
    Frame->FrameObject = Borehole({u"Sand"_s, u"Clay"_s, u"Gravel"_s});
    Definition()->ReportCols()->AddCol()->TextParams()->SetText(u"[$SOIL$]"_s);
    EXPECT_EQ(Rows(), (QStringList{u"Sand|[Sand]"_s, u"Clay|[Clay]"_s, u"Gravel|[Gravel]"_s}));
    TKolvexReferenceDC context;
    Report->CalcDraw(context.DC());
    EXPECT_TRUE(Report->CanDrawReport()) << "the computed grid lays out";

    // Duplicate lines removed as the data source asks.
    Frame->FrameObject = Borehole({u"Sand"_s, u"Sand"_s, u"Clay"_s});
    Definition()->ReportDataSource()->SetRemoveDuplicateLines(true);
    EXPECT_EQ(Rows(), (QStringList{u"Sand|[Sand]"_s, u"Clay|[Clay]"_s}));
}

TEST_F(DrawReportObjectsTest, WhatGivesNoGrid)
{
    const struct {
        const char* Name;
        std::function<void(DrawReportObjectsTest&)> Set;
        quint16 Problem;
    } rows[] = {
        {"an empty table", [](DrawReportObjectsTest& t) { t.Frame->FrameObject = t.Borehole({}); }, 2719},
        {"an object without the table",
         [](DrawReportObjectsTest& t) { t.Frame->FrameObject = t.Borehole({}, false); }, 2719},
        {"no measurement data list", [](DrawReportObjectsTest& t) {
             t.Frame->FrameObject = t.Borehole({u"Sand"_s});
             t.Frame->MessData = nullptr;
         }, 2719},
        {"measured values, none loaded", [](DrawReportObjectsTest& t) {
             t.Frame->FrameObject = t.Borehole({u"Sand"_s});
             t.Definition()->ReportDataSource()->SetDataSource(u"->SMPREP"_s);
         }, 2719},
        {"no frame object", [](DrawReportObjectsTest& t) { t.Frame->FrameObject = nullptr; }, 2719},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TearDown();
        SetUp();
        row.Set(*this);
        TKRecordingInteraction interaction;
        TKInteractionGuard guard(interaction);
        EXPECT_EQ(Rows(), QStringList{u"none"_s});
        EXPECT_TRUE(interaction.Notices.isEmpty()) << "no message from the computation";
        TKolvexReferenceDC context;
        Report->CalcDraw(context.DC());
        TKL_ProblemInfo problem;
        Report->GetProblemInfo(problem);
        EXPECT_EQ(problem.TheProblem, row.Problem);
    }
}

// A data-sequence report reads the object's sequence of that name.
TEST_F(DrawReportObjectsTest, ADataSequenceGivesTheRows)
{
    TKOwned<TKClass_KolvexObject> object = newSplitObject();
    TKClass_Table* cone = object->DATASEQ_CreateNew(u"Cone"_s);
    ASSERT_NE(cone, nullptr);
    for (const auto& [depth, value] : {std::pair{u"0.5"_s, u"12"_s}, {u"1"_s, u"15"_s}}) {
        TKClass_Record* record = cone->AppendRecord();
        record->SetValue(3, depth);
        record->SetValue(4, value);
    }
    const QString depthField = cone->GetFieldDefs()->GetFieldDef(3)->Field_Name();
    const QString valueField = cone->GetFieldDefs()->GetFieldDef(4)->Field_Name();
    Frame->FrameObject = Loaded(std::move(object));
    Definition()->ReportDataSource()->SetDataSource(u">DS:Cone"_s);
    Definition()->ReportCols()->Col(0)->TextParams()->SetText(u"$"_s + depthField + u"$"_s);
    Definition()->ReportCols()->AddCol()->TextParams()->SetText(u"$"_s + valueField + u"$"_s);
    EXPECT_EQ(Rows(), (QStringList{u"0.5000|12"_s, u"1.0000|15"_s})) << "depths as the field shows them";
    Definition()->ReportDataSource()->SetDataSource(u">DS:Friction"_s);
    EXPECT_EQ(Rows(), QStringList{u"none"_s}) << "no sequence of that name";
}

// From a table to a report grid: nothing without the group's measurement data list or project
// database, and no message; an ordinary table without records gives none either.
TEST_F(DrawReportObjectsTest, AReportGridFromATable)
{
    TKClass_LoadedKolvexObject* loaded = Borehole({u"Sand"_s, u"Clay"_s});
    TKClass_KolvexObject* object = loaded->LoadedObject();
    const TKClass_Table* layers = object->TABLES_FindTable(u"LAYERS"_s);
    ASSERT_NE(layers, nullptr);
    TKRecordingInteraction interaction;
    TKInteractionGuard guard(interaction);
    TKOwned<TKClass_KReport> grid = Report->CreateKReportFromTable(object, layers, nullptr, 0);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->ColumnCount(), 1);
    EXPECT_EQ(grid->LineCount(), 2);
    EXPECT_EQ(grid->GetCellText(0, 1), u"Clay"_s);

    Frame->MessData = nullptr;
    EXPECT_EQ(Report->CreateKReportFromTable(object, layers, nullptr, 0), nullptr);
    Frame->MessData = Data.get();
    Frame->Database = nullptr;
    EXPECT_EQ(Report->CreateKReportFromTable(object, layers, nullptr, 0), nullptr);
    Frame->Database = &Database;
    TKOwned<TKClass_Table> empty = TK_Kolvex::CreateRoot<TKClass_Table>();
    EXPECT_EQ(Report->CreateKReportFromTable(object, empty.get(), nullptr, 0), nullptr);
    EXPECT_EQ(Report->CreateKReportFromTable(object, nullptr, nullptr, 0), nullptr);
    EXPECT_TRUE(interaction.Notices.isEmpty());
}

// A loop selector first in the pre-selection: the report once per loop value, the grids one
// after the other, the stored loop form kept.
TEST_F(DrawReportObjectsTest, ALoopSelectorComputesOncePerValue)
{
    Frame->FrameObject = Borehole({u"Sand"_s, u"Clay"_s, u"Sand"_s, u"Gravel"_s});
    TKClass_PreSelection* selection = Definition()->ReportDataSource()->PreSelection();
    TKClass_Selector* selector = selection->Selectors()->AddSelector();
    selector->SetSelectorName(u"Soil"_s);
    selector->SetExpressionMacro(u"$SOIL$ HASLOOP (Gravel,Sand)"_s);
    EXPECT_EQ(Rows(), (QStringList{u"Gravel"_s, u"Sand"_s, u"Sand"_s}));
    // The pre-selection is put back from its copy: its selector is a new object.
    ASSERT_EQ(selection->SelectorCount(), 1);
    selector = selection->Selectors()->Selector(0);
    EXPECT_EQ(selector->ExpressionMacro(), u"$SOIL$ HASLOOP (Gravel,Sand)"_s) << "restored";
    EXPECT_EQ(selector->SelectorDefaultParam(), QString());
}

// The member of the measurement data list reaches the builder the reports install at start.
TEST_F(DrawReportObjectsTest, ReportColumnsThroughTheMeasurementDataList)
{
    EXPECT_EQ(KolvexReportDataBuilder(), static_cast<IKolvexReportDataBuilder*>(&ReportDataBuilder()));
    TKOwned<TKClass_KolvexObject> object = NewFrameObject(u"100"_s, u"0"_s);
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    table->GetFieldDefs()->AddField(u"INVID"_s, u"C"_s, 20, 0);
    table->GetFieldDefs()->AddField(u"NAME"_s, u"C"_s, 20, 0);
    for (const auto& [invid, name] : {std::pair{u"P1"_s, u"first"_s}, {u"P2"_s, u"second"_s}, {u"P3"_s, u"third"_s}}) {
        TKClass_Record* record = table->AppendRecord();
        record->SetValue(0, invid);
        record->SetValue(1, name);
    }
    TKClass_ReportCol* column = Definition()->ReportCols()->Col(0);
    column->TextParams()->SetText(u"<$NAME$>"_s);
    TKOwned<TKClass_KReport> grid = TK_Kolvex::CreateRoot<TKClass_KReport>();
    const auto cells = [&](const QStringList& Points) {
        TKReportColumnRequest request;
        request.Object = object.get();
        request.Table = table.get();
        request.ReportCol = column;
        request.INVIDs = Points;
        request.Column = grid->Columns()->AddColumn();
        TPJO_MeasurementDataLoader loader(Database);
        Data->CalcKReportColumn(loader, request);
        QStringList texts;
        const TKClass_KReportCells* filled = ObjectAs<TKClass_KReportColumn>(request.Column)->Cells();
        for (qsizetype i = 0; i < filled->Count(); ++i)
            texts << filled->Cell(i)->CellText();
        return texts;
    };
    EXPECT_EQ(cells({}), (QStringList{u"<first>"_s, u"<second>"_s, u"<third>"_s}));
    EXPECT_EQ(cells({u"P3"_s, u"P1"_s}), (QStringList{u"<first>"_s, u"<third>"_s})) << "the listed points, in table order";

    // Without the builder the loader builds nothing.
    IKolvexReportDataBuilder* previous = InstallKolvexReportDataBuilder(nullptr);
    EXPECT_TRUE(cells({}).isEmpty());
    InstallKolvexReportDataBuilder(previous);
}

// A basic query report: the rows of the source query's result for the frame object; none
// without a source query of that name, and none for the calculated kinds, whose calculators are
// not part of the element.
TEST_F(DrawReportObjectsTest, AQueryReportReadsTheResultOfItsSourceQuery)
{
    Frame->FrameObject = Borehole({u"Sand"_s});
    Frame->INVID = u"PRJ0010001BOR000"_s;
    CachedQuery({u"A1"_s, u"A2"_s, u"B1"_s});
    EXPECT_EQ(Rows(), (QStringList{u"A1"_s, u"A2"_s, u"B1"_s}));
    EXPECT_TRUE(Frame->Calls.contains(u"GetGroupSourceQuery -> Q1"_s)) << "looked up by the descriptor";
    Definition()->SetReportType(grfrp_calculated);
    Definition()->SetCalcReportType(grfcrp_ListCompare);
    EXPECT_EQ(Rows(), QStringList{u"none"_s});
    Definition()->SetReportType(grfrp_basic);
    Frame->SourceQuery = nullptr;
    EXPECT_EQ(Rows(), QStringList{u"none"_s});
}

// Statistics over the layer table of the frame object: negatives are values, the first layer's
// data is the master data; an object without the table gives the record of names only.
TEST_F(DrawReportObjectsTest, StatisticsOverObjectData)
{
    ThicknessStatistics();
    Frame->FrameObject = Layered({{u"Sand"_s, u"1.5"_s}, {u"Clay"_s, u"-0.5"_s}, {u"Silt"_s, u""_s}});
    EXPECT_EQ(Rows(), QStringList{u"Sand|THICK|2|0.5000|-0.5000"_s});
    Frame->FrameObject = Layered({}, false);
    EXPECT_EQ(Rows(), QStringList{u"|THICK|||"_s});
}

class DrawReportMFrameTest : public DrawReportObjectsTest {
public:
    void SetUp() override
    {
        GraphicGroupFixture::SetUp();
        Data = TK_Kolvex::CreateRoot<TKClass_MesdataInvidList>();
        Place(KLOT_MObjectFrame);
    }
};

TEST_F(DrawReportMFrameTest, ObjectByObject)
{
    const struct {
        const char* Name;
        quint16 Index;
        bool PageBreak;
        QStringList Rows;
    } rows[] = {
        {"all objects", 0, false, {u"A1"_s, u"A2"_s, u"B1"_s, u"D1"_s, u"E1"_s}},
        {"page breaks between objects with rows", 0, true, {u"A1"_s, u"A2"_s, u"^"_s, u"B1"_s, u"^"_s, u"D1"_s, u"^"_s, u"E1"_s}},
        {"only the third", 3, false, {u"none"_s}},
        {"only the fourth", 4, true, {u"D1"_s}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        Frame->MFrameObjects = {Borehole({u"A1"_s, u"A2"_s}), Borehole({u"B1"_s}), Borehole({}), Borehole({u"D1"_s}),
                                Borehole({u"E1"_s})};
        Definition()->ReportDataSource()->SetMFrameObjIndex(row.Index);
        Definition()->ReportDataSource()->SetPageBreakOnNewObject(row.PageBreak);
        EXPECT_EQ(Rows(), row.Rows);
    }
}

// The laboratory report's collected analyses do not outlive a visit of the frame's objects.
TEST_F(DrawReportMFrameTest, CollectedLaboratoryDataIsFreed)
{
    Frame->MFrameObjects = {Borehole({u"A1"_s}), Borehole({u"B1"_s})};
    TKClass_ReportLabor* labor = Definition()->ReportLabor();
    ASSERT_NE(labor, nullptr);
    TKOwned<TKClass_Table> stale = TK_Kolvex::CreateRoot<TKClass_Table>();
    stale->GetFieldDefs()->AddField(u"WAS:NO3"_s, u"C"_s, 20, 0);
    ASSERT_TRUE(labor->AppendToObjectData(*stale, nullptr));
    EXPECT_EQ(Rows(), (QStringList{u"A1"_s, u"B1"_s}));
    EXPECT_EQ(labor->ObjectData, nullptr);
}

// Several analyses side by side over the query results of the frame's objects: one grid of
// the analyses of all objects for the frame object; an object whose result has other fields is
// left out and named in the graphic's error list.
TEST_F(DrawReportMFrameTest, ALaboratoryReportCollectsTheAnalysesOfAllObjects)
{
    Frame->MFrameObjects = {Borehole({u"x"_s}), Borehole({u"y"_s}), Borehole({u"z"_s})};
    Frame->FrameObject = Frame->MFrameObjects.first();
    auto* frame = ObjectAs<TKClass_ReportTestFrame>(Frame);
    ASSERT_NE(frame, nullptr);
    frame->FrameIDs = {u"P1"_s, u"P2"_s, u"P3"_s};
    TKClass_KQSingleQuery* query = CachedQuery({});
    const auto result = [query](const QString& ID, const QString& Field, const QStringList& Values) {
        TLoadedSingleQueryResult* loaded = query->LoadedResults.Add(TKQResultObjectType(7), ID);
        loaded->ResultTable->GetFieldDefs()->AddField(Field, u"C"_s, 20, 0, 1, 0, u"pH value"_s);
        for (const QString& value : Values)
            loaded->ResultTable->AppendRecord()->SetValue(0, value);
    };
    result(u"P1"_s, u"WAS:PH"_s, {u"7.1"_s, u"7.2"_s});
    result(u"P2"_s, u"WAS:PH"_s, {u"7.3"_s});
    result(u"P3"_s, u"WAS:NO3"_s, {u"40"_s});
    Definition()->SetReportType(grfrp_calculated);
    Definition()->SetCalcReportType(grfcrp_Labor);
    TKClass_ReportLabor* labor = Definition()->ReportLabor();
    labor->SetShowMultiAnalyses(true);
    labor->SetMultiAnalysesCount(3);
    TKClass_ReportLaborLine* line = labor->LaborLines()->AddLine();
    line->SetLineType(rplb_MesParam);
    line->LineParam()->SetParameterName(u"WAS:PH"_s);
    TKClass_ReportCols* columns = Definition()->ReportCols();
    columns->Col(0)->TextParams()->SetText(u"$%MESPARAMLONG$"_s);
    for (const QString& macro : {u"$%MESPARAMVALUE$"_s, u"$%MESPARAMVALUE2$"_s, u"$%MESPARAMVALUE3$"_s})
        columns->AddCol()->TextParams()->SetText(macro);
    Document->ExceptionStack.clear();
    EXPECT_EQ(Rows(), QStringList{u"pH value|7.1|7.2|7.3"_s});
    const QString name = Frame->MFrameObjects[2]->LoadedObject()->GENDATA_GetLongName();
    EXPECT_EQ(Document->ExceptionStack,
              QStringList{u"The laboratory data of %1 are left out of the report: their fields differ from those of "
                          "the first object."_s.arg(name)});
    EXPECT_EQ(labor->ObjectData, nullptr);

    // Outside the frame's collection every object's analyses make a grid of their own.
    labor->SetShowMultiAnalyses(false);
    Document->ExceptionStack.clear();
    EXPECT_EQ(Rows(), (QStringList{u"pH value|7.1||"_s, u"pH value|7.2||"_s, u"pH value|7.3||"_s}));
    EXPECT_TRUE(Document->ExceptionStack.isEmpty());
}

TEST_F(DrawReportMFrameTest, ACancelKeepsWhatWasComputed)
{
    Frame->MFrameObjects = {Borehole({u"A1"_s}), Borehole({u"B1"_s}), Borehole({u"C1"_s}), Borehole({u"D1"_s})};
    TKRecordingInteraction interaction;
    TKInteractionGuard guard(interaction);
    interaction.CancelAtStep = 3;
    EXPECT_EQ(Rows(), (QStringList{u"A1"_s, u"B1"_s}));
    ASSERT_FALSE(interaction.Captions.isEmpty());
    EXPECT_EQ(interaction.Captions.first(), u"Recalculation"_s);
    EXPECT_EQ(interaction.UsageCnt, 0) << "every level stopped";
}

// A grain-size report, which only the single-object path computes, gives no table in a
// multi-object frame; a basic query report there is computed in one step (not built yet).
TEST_F(DrawReportMFrameTest, KindsNotComputedObjectByObject)
{
    Frame->MFrameObjects = {Borehole({u"A1"_s}), Borehole({u"B1"_s})};
    Definition()->SetReportType(grfrp_calculated);
    Definition()->SetCalcReportType(grfcrp_GrainF);
    EXPECT_EQ(Rows(), QStringList{u"none"_s});
    Definition()->SetReportType(grfrp_basic);
    EXPECT_EQ(Rows(), (QStringList{u"A1"_s, u"B1"_s}));
}

// A basic query report over other than exactly one object without the sequence's object ids is
// computed once for the whole query: the results cached without an object id are dropped and the
// query is read again (which fails without an open database: no grid). Else it is computed
// object by object from each object's result.
TEST_F(DrawReportMFrameTest, ABasicQueryReportOverSeveralObjectsInOneStep)
{
    const struct {
        const char* Name;
        qsizetype Objects;
        bool SequenceIDs;
        bool OneStep;
        QStringList Rows;
    } rows[] = {
        {"two objects", 2, false, true, {u"none"_s}},
        {"two objects with the sequence's object ids", 2, true, false, {u"R1"_s, u"R1"_s}},
        {"exactly one object", 1, false, false, {u"R1"_s}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        Frame->MFrameObjects.clear();
        for (qsizetype i = 0; i < row.Objects; ++i)
            Frame->MFrameObjects << Borehole({u"x"_s});
        Frame->FrameObject = Frame->MFrameObjects.first();
        Frame->INVID = u"P1"_s;
        TKClass_KQSingleQuery* query = CachedQuery({u"R1"_s});
        TLoadedSingleQueryResult* whole = query->LoadedResults.Add(tmofot_location, QString());
        whole->ResultTable->GetFieldDefs()->AddField(u"NAME"_s, u"C"_s, 20, 0);
        whole->ResultTable->AppendRecord()->SetValue(0, u"stale"_s);
        Definition()->ReportDataSource()->SetUseSequenceObjectIDs(row.SequenceIDs);
        Frame->Calls.clear();
        EXPECT_EQ(Rows(), row.Rows);
        bool perObject = false;
        for (const QString& call : std::as_const(Frame->Calls))
            perObject = perObject || call.startsWith(u"GetObjectFromMFrame"_s);
        EXPECT_EQ(perObject, !row.OneStep);
        EXPECT_EQ(query->LoadedResults.FindResult(tmofot_location, QString()) == nullptr, row.OneStep)
            << "the results without object id are dropped in one step only";
    }
}

// Statistics over the layers of every object of the frame: one record per object, or with
// MergeAllMFrameObjects one record of all values without master data (an object without the
// table adds nothing); a cancel keeps the values collected before it.
TEST_F(DrawReportMFrameTest, StatisticsOverObjectDataMergedOrObjectByObject)
{
    TKClass_ReportStat* stat = ThicknessStatistics();
    const auto objects = [this] {
        Frame->MFrameObjects = {Layered({{u"Sand"_s, u"1"_s}, {u"Clay"_s, u"2"_s}}), Layered({}, false),
                                Layered({{u"Gravel"_s, u"6"_s}})};
    };
    objects();
    EXPECT_EQ(Rows(), (QStringList{u"Sand|THICK|2|1.5000|1.0000"_s, u"|THICK|||"_s, u"Gravel|THICK|1|6.0000|6.0000"_s}));
    stat->SetMergeAllMFrameObjects(true);
    objects();
    EXPECT_EQ(Rows(), QStringList{u"|THICK|3|3.0000|1.0000"_s});

    Frame->MFrameObjects = {Layered({{u"Sand"_s, u"1"_s}, {u"Clay"_s, u"2"_s}}), Layered({{u"Gravel"_s, u"6"_s}}),
                            Layered({{u"Rock"_s, u"10"_s}})};
    TKRecordingInteraction interaction;
    TKInteractionGuard guard(interaction);
    interaction.CancelAtStep = 3;
    EXPECT_EQ(Rows(), QStringList{u"|THICK|3|3.0000|1.0000"_s}) << "the third object cancelled";
    EXPECT_EQ(interaction.UsageCnt, 0);
}

// Statistics over a query: object by object from each object's cached result (the query's fields
// keep their treatment of negatives); merged, the
// query is run once for all objects (the results cached without object id dropped first), which
// fails without an open database: no grid, and no object loaded.
TEST_F(DrawReportMFrameTest, StatisticsOverAQueryMergedRunTheQueryOnce)
{
    ThicknessStatistics();
    Frame->MFrameObjects = {Borehole({u"x"_s}), Borehole({u"y"_s})};
    Frame->FrameObject = Frame->MFrameObjects.first();
    Frame->INVID = u"P1"_s;
    TKClass_KQSingleQuery* query = CachedQuery({});
    TKClass_Table* cached = query->LoadedResults.FindResult(TKQResultObjectType(7), Frame->INVID)->ResultTable.get();
    cached->GetFieldDefs()->AddField(u"THICK"_s, u"N"_s, 10, 2);
    for (const QString& value : {u"2"_s, u"-4"_s}) {
        TKClass_Record* record = cached->AppendRecord();
        record->SetValue(0, u"Sand"_s);
        record->SetValue(1, value);
    }
    TLoadedSingleQueryResult* whole = query->LoadedResults.Add(tmofot_location, QString());
    whole->ResultTable->GetFieldDefs()->AddField(u"THICK"_s, u"N"_s, 10, 2);
    whole->ResultTable->AppendRecord()->SetValue(0, u"100"_s);
    EXPECT_EQ(Rows(), (QStringList{u"Sand|THICK|1|2.0000|2.0000"_s, u"Sand|THICK|1|2.0000|2.0000"_s}))
        << "-4 in a query field without negatives is a value below the limit, not counted as normal";

    Definition()->ReportStat()->SetMergeAllMFrameObjects(true);
    Frame->Calls.clear();
    EXPECT_EQ(Rows(), QStringList{u"none"_s});
    for (const QString& call : std::as_const(Frame->Calls))
        EXPECT_FALSE(call.startsWith(u"GetObjectFromMFrame"_s)) << call.toStdString();
    EXPECT_EQ(query->LoadedResults.FindResult(tmofot_location, QString()), nullptr) << "dropped and not read";
}

TEST_F(DrawReportObjectsTest, InterpretationOptionsByUse)
{
    const auto bits = [](TSVO_InterpretationTypes Options) {
        QList<int> result;
        for (int bit = 0; bit < 16; ++bit) {
            if (Options.toInt() & (1 << bit))
                result << bit;
        }
        return result;
    };
    TKClass_ReportDataSource* source = Definition()->ReportDataSource();
    const struct {
        const char* Name;
        TReportInterpretationUse Use;
        bool RemoveEmpty;
        TSampleGDConnect Connect;
        QList<int> Bits;
    } rows[] = {
        {"basic measured values", riu_BasicMeasuredValues, false, sgdc_all, {0, 1, 4, 7, 8, 11}},
        {"without empty measurement lines", riu_BasicMeasuredValues, true, sgdc_all, {0, 1, 7, 8, 11}},
        {"descriptions at the sample's top", riu_BasicMeasuredValues, true, sgdc_top, {0, 1, 7, 8, 10, 11}},
        {"basic query", riu_BasicQuery, false, sgdc_top, {0, 1, 4}},
        {"basic query without empty lines", riu_BasicQuery, true, sgdc_all, {0, 1}},
        {"laboratory from a query", riu_LaborQuery, false, sgdc_all, {0, 1, 5, 6}},
        {"laboratory from measured values", riu_LaborMeasuredValues, false, sgdc_all, {0, 1, 5, 6, 7, 8}},
        {"plausibility", riu_Plausibility, false, sgdc_top, {0, 5, 6, 7, 8}},
        {"merged statistics of measured values", riu_MergedMeasuredValues, false, sgdc_all, {0, 8}},
        {"merged statistics of a query", riu_MergedQuery, false, sgdc_all, {1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        source->SetRemoveEmptyMeasurementLines(row.RemoveEmpty);
        source->SetSampleGDConnect(row.Connect);
        EXPECT_EQ(bits(TKClass_DrawReport::InterpretationOptions(row.Use, *source)), row.Bits);
    }
}

} // namespace
} // namespace TK_DrawReport_Objects_test
