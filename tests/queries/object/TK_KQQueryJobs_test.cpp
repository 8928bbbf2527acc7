// The batch jobs of an object query over the hits of a SQLite project database: the loop with
// its progress window, cancel and errors, search and replace with its protocol and read-only
// objects, the writing jobs on read-only objects, layer-query runs with their result rows, groups
// and project definition, the ground-description export and the multi-classification export.
// The layer-query engine is a recording stand-in behind the system queries.
#include "queries/object/TK_KQQuery.h"
#include "queries/object/KolvexQueryExchange.h"
#include "queries/object/TK_KQQueryJobs.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexApplication.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextFiles.h"
#include "core/model/TK_ClassRegistry.h"
#include "db/project/PJ_MesTypes.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_TC.h"
#include "documents/TKClass_DocumentStructure.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "projects/KolvexObjectStart.h"
#include "projects/ProjectsStart.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_PreSelection.h"
#include "queries/object/TK_Selector.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_MesValueExtension.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"

#include <QtCore/QMap>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_KQQueryJobs_test {
namespace {

// The layer-query engine as the jobs reach it: one result row per layer record with the value
// the test set for the object and classification (1 when none), a failed run for the objects
// of FailLocs, more than one result for those of NotUniqueLocs; it raises for RaiseAtCall.
class TRecordingEngine final : public IKolvexSystemQueries {
public:
    // The three lookups find nothing. The tests pass their layer query to the jobs directly, so no
    // query has to be found by name or file.
    TK_Kolvex* FindReplaceDefaultQuery(TKDODatabase&, TKQ_QueryResultType, const QString&) override { return nullptr; }
    TK_Kolvex* FindSystemQueryByFileName(const QString&) override { return nullptr; }
    TKOwned<TK_Kolvex> LoadLayerQueryIgnExc(const QString&) override { return {}; }
    // The object type the layer query is made for. With WRUISAG the hit B3 of type OTHERBOR falls
    // outside the classification, and the run lists it with the prefix LOCTYPE.
    QString LayerQueryObjectType(TK_Kolvex&) override { return ObjectType; }
    // The syntax check of layer tables: a text holding "sand sand" is faulty.
    qint32 GetSyntaxOperationID(const QString&, const QString&) override { return 1; }
    QString CheckSchichtSyntaxKLS(const QString&, const QString&, const TKClass_Table&,
                                  const TKClass_Record& Record) override
    {
        // A non-empty result means a fault. With the layers of the fixture this applies to B,4
        // alone, whose text is "sand sand".
        return Record.GetValue(u"TEXT"_s).contains(u"sand sand"_s) ? u"doubled"_s : QString();
    }
    qint32 AddKLQInfoToDatabase(TK_Kolvex&, TPJO_Database&, TSVQ_LayerQueryOperation Kind, qint32 OperationID,
                                const QString& Comment, qint32 Options) override
    {
        // Keeps the arguments as "kind/operation/comment/options", for example "0/9/run one/3" for
        // the call made by RunKLQ. The returned id is the one the tests look for in KLQ_ID and in
        // the name of the project definition.
        Recorded.append(u"%1/%2/%3/%4"_s.arg(int(Kind)).arg(OperationID).arg(Comment).arg(Options));
        return ExecutionID;
    }
    bool SVQ_CalcOperationLayer(TK_Kolvex&, TK_Kolvex& KolvexObject, TSVQ_LayerQueryOperation Kind,
                                const TKClass_Table& LayerTable, qint32 OperationID, const QString& PrjID,
                                qint32 KLQ_ID, TKClass_Table& ResultTable, TSVQ_CalculationOptions Options,
                                bool& HasNotUniqueIDs) override
    {
        // The engine interface passes the base class; the cast relies on the jobs handing over a
        // borehole object here.
        const auto& object = static_cast<TKClass_KolvexObject&>(KolvexObject);
        const qint32 loc = object.GetLocID();
        // The call is recorded before any failure is played, so an object that fails or raises
        // still appears in Calls.
        Calls.append(u"%1:%2:%3:%4:%5"_s.arg(loc).arg(LayerTable.GetDescriptor()).arg(int(Kind)).arg(OperationID)
                         .arg(Options.toInt()));
        // Calls are counted from 1 because the current one is already in the list. The default 0
        // can therefore never match, and nothing is raised.
        if (Calls.size() == RaiseAtCall)
            throw EKolvexError::CreateStr(u"engine failed"_s);
        // Ends the run without touching ResultTable or HasNotUniqueIDs, as a failed
        // classification.
        if (FailLocs.contains(loc))
            return false;
        HasNotUniqueIDs = NotUniqueLocs.contains(loc);
        // Object 1 with operation 11 looks up key 111, object 4 with operation 12 key 412.
        // Operation ids must stay below 100, or the keys of different objects would collide. A
        // missing key gives an empty list.
        const QList<QString> values = Values.value(loc * 100 + OperationID);
        for (qsizetype i = 0; i < LayerTable.GetRecordCount(); ++i) {
            // With values set, layers beyond the end of the list get no row. With an empty list,
            // every layer gets a row with the value 1.
            if (!values.isEmpty() && i >= values.size())
                break;
            // The columns are filled by position, so the order of the result table's fields
            // matters. Record numbers start at 1, and columns 4 and 5 hold i and i + 1, so that
            // one layer's row ends where the next begins.
            TKClass_Record* row = ResultTable.GetTableData()->AppendRecord();
            row->SetValue(0, PrjID);
            row->SetValue(1, QString::number(loc));
            row->SetValue(2, QString::number(i + 1));
            row->SetValue(3, QString::number(KLQ_ID));
            row->SetValue(4, QString::number(i));
            row->SetValue(5, QString::number(i + 1));
            row->SetValue(6, u"1"_s);
            row->SetValue(7, QString::number(OperationID));
            row->SetValue(8, values.isEmpty() ? u"1"_s : values.at(i));
        }
        // A successful run without rows, which differs from the false returned for FailLocs: the
        // caller sees no error and has to cope with an empty table.
        if (!values.isEmpty() && values.first() == u"none"_s)
            ResultTable.GetTableData()->ClearRecords();
        return true;
    }
    bool GetMultiClassification(TK_Kolvex&, qint32 CalculationID, QList<TMultiClassificationItem>& Items) override
    {
        // The items are filled in for any id, but the call succeeds for calculation 5 alone, the
        // id used by the export tests.
        Items = Classifications;
        return CalculationID == 5;
    }

    QString ObjectType = u"WRUISAG"_s;
    // The id given to a run; it ends up in the KLQ_ID column of the result rows.
    qint32 ExecutionID = 7;
    QList<qint32> FailLocs;
    QList<qint32> NotUniqueLocs;
    // By object number × 100 + operation id: the RES_VALUE of each layer ("none": no rows).
    QMap<qint32, QList<QString>> Values;
    QList<TMultiClassificationItem> Classifications;
    // Number of the call, counted from 1, that raises; 0 for none.
    int RaiseAtCall = 0;
    QStringList Recorded;
    // One entry per classification call, as "object:table:kind:operation:options".
    QStringList Calls;
};

// Project PRJ001 with the objects (register LONGNAME as visible name; hits sorted by it):
//   4 "B,4" WRUISAG  layer "sand sand"
//   1 "B1"  WRUISAG  layers "sand", "clay"
//   2 "B2"  WRUISAG  read-only, layer "sand"
//   3 "B3"  OTHERBOR layer "sand"
// The layer queries are made for WRUISAG, whose layer-query table is LAYERS. The project is
// open before each test, so the progress windows recorded are the jobs' own.
class KQQueryJobsTest : public DatabaseProjectFixture {
protected:
    void RegisterClasses() override
    {
        DatabaseProjectFixture::RegisterClasses();
        RegisterKolvexObjectClasses();
        // Class 946 serves as the probe: the document classes are registered only when it is still
        // unknown, so running this for a further test does not register them twice.
        if (!GetKolvexClass(946))
            RegisterDocumentStructureClasses();
    }

    void SetUp() override
    {
        DatabaseProjectFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Db().PRJMAN_Prepare();
        Db().PRJMAN_HandleProjectParams(2, *Project().ProjectParams());
        TKOwned<TKClass_ObjectTypeDefinitions> definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        BuildTestObjectType(*definitions);
        // The TEXT column has to be in the definition before the type is registered and its tables
        // are created, because AddLayer writes into it. The types appended below use the same
        // LAYERS structure.
        definitions->GetTableStructures()->TableStructureByDescriptor(u"LAYERS"_s)->FieldDefs()->AddField(
            u"TEXT"_s, u"C"_s, 80, 0, 4, 0, u"Text"_s);
        ASSERT_EQ(Db().LOCTYPE_Register(u"TESTBOR"_s, definitions.get(), false), 1);
        Db().TABLES_CheckObjectTypeLOCTables(u"TESTBOR"_s);
        // These types share the tables GD_MAIN and LAYERS with TESTBOR and differ by type name,
        // which is enough to tell which hits a job accepts. K1BORLOG has no object at first; the
        // ground description test turns two hits into it.
        definitions->AppendObjectType({u"WRUISAG"_s, u"Layer borehole"_s, 0, {u"GD_MAIN"_s, u"LAYERS"_s}});
        definitions->AppendObjectType({u"OTHERBOR"_s, u"Other borehole"_s, 0, {u"GD_MAIN"_s, u"LAYERS"_s}});
        definitions->AppendObjectType({u"K1BORLOG"_s, u"Ground log"_s, 0, {u"GD_MAIN"_s, u"LAYERS"_s}});
        definitions->CheckObjectTypeStructures();
        ASSERT_GT(Db().LOCTYPE_Register(u"WRUISAG"_s, definitions.get(), false), 0);
        ASSERT_GT(Db().LOCTYPE_Register(u"OTHERBOR"_s, definitions.get(), false), 0);
        ASSERT_GT(Db().LOCTYPE_Register(u"K1BORLOG"_s, definitions.get(), false), 0);
        // The last argument of the second call makes B2 read-only. The objects are not created in
        // hit order: "B,4" sorts before "B1" because a comma comes before the digits, so index 0
        // of the query is object 4.
        AddObject(u"PRJ001"_s, 1, u"WRUISAG"_s, u"PRJ0010001"_s, u"B1"_s);
        AddObject(u"PRJ001"_s, 2, u"WRUISAG"_s, u"PRJ0010002"_s, u"B2"_s, 1);
        AddObject(u"PRJ001"_s, 3, u"OTHERBOR"_s, u"PRJ0010003"_s, u"B3"_s);
        AddObject(u"PRJ001"_s, 4, u"WRUISAG"_s, u"PRJ0010004"_s, u"B,4"_s);
        AddLayer(1, 1, u"sand"_s);
        AddLayer(1, 2, u"clay"_s);
        AddLayer(2, 1, u"sand"_s);
        AddLayer(3, 1, u"sand"_s);
        AddLayer(4, 1, u"sand sand"_s);
        InstallProjectsServices();
        FRoot = TK_Kolvex::CreateRoot<TKClass_KolvexApplication>();
        SetKolvexApplicationRoot(FRoot.get());
        GetDatabases()->AddAnDB(ADO_DataBase, Db().DatabaseName(), QString(), false);
        // The engine is a member of the fixture, so the previous one is kept and put back in
        // TearDown before this one is destroyed.
        FPreviousEngine = InstallKolvexSystemQueries(&FEngine);
        FQuery = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
        FQuery->InitLocTypeQuery(QString(), Db().OneTableSetPrefix());
        FQuery->ExecuteQuery(Db(), nullptr, 0);
        ASSERT_EQ(FQuery->ObjectCount(), 4);
        // Opens the project now, so that the windows this may show are wiped by the clearing
        // below.
        ASSERT_NE(FQuery->ProjektNeeded(*FQuery->ObjectAt(0)), nullptr);
        // Stays empty. The jobs only pass it on to the recording engine, which answers with its
        // own settings.
        FLayerQuery = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
        FInteraction.Captions.clear();
        FInteraction.Texts.clear();
        FInteraction.Notices.clear();
        FInteraction.Stops = 0;
        FInteraction.Steps = 0;
    }

    void TearDown() override
    {
        // Comes first, so that no job or destructor can reach FEngine any more while the rest is
        // taken down. The queries then go before the application root.
        InstallKolvexSystemQueries(FPreviousEngine);
        FQuery.reset();
        FLayerQuery.reset();
        SetKolvexApplicationRoot(nullptr);
        FRoot.reset();
        RemoveProjectsServices();
        DatabaseProjectFixture::TearDown();
    }

    void AddLayer(int loc, int rec, const QString& text)
    {
        // The marker %3 stands twice in the statement and arg() replaces both, so the record
        // number is also the depth: the second layer of B1 has RECID 2 and DEPTH 2.
        Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, DEPTH, TEXT) VALUES ('PRJ001', %2, %3, %3, '%4')"_s
                .arg(T(u"LOC_LAYERS"_s))
                .arg(loc)
                .arg(rec)
                .arg(text));
    }
    // The rows of the query, each as its columns joined by "|", in order.
    QStringList Rows(const QString& sql)
    {
        QStringList rows;
        QSqlQuery query(Db().ADOConnection()->Database());
        // A statement that fails is reported with its text and the list stays empty. A test
        // expecting no rows therefore also proves that the table exists.
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
        while (query.next()) {
            QStringList columns;
            for (int i = 0; i < query.record().count(); ++i)
                columns.append(query.value(i).toString());
            rows.append(columns.join(u'|'));
        }
        return rows;
    }
    QStringList LayerTexts()
    {
        return Rows(u"SELECT LOCID, RECID, TEXT FROM %1 ORDER BY LOCID, RECID"_s.arg(T(u"LOC_LAYERS"_s)));
    }
    // A new group for the faulty hits.
    static TKOwned<TKClass_KQQuery> NewGroup()
    {
        // The group starts without hits. The jobs add the ones to be reported, and Names reads
        // them back in the order they were added.
        TKOwned<TKClass_KQQuery> group = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
        group->SetQueryResultType(kqqrt_loc);
        group->SetQueryExecuteType(kqqet_group);
        return group;
    }
    // Visible names in hit order. A layer-query run puts its reason in front of them, as in
    // "PREPERR: B,4".
    static QStringList Names(const TKClass_KQQuery& Query)
    {
        QStringList names;
        for (qint32 i = 0; i < Query.ObjectCount(); ++i)
            names.append(Query.ObjectAt(i)->VisName());
        return names;
    }
    qint32 RunKLQ(TKClass_KQQuery* Group, TPJO_PrjDefs& Definitions, quint16& ID)
    {
        // Fixes the arguments that the layer-query tests share: options 3, comment "run one",
        // operation 9 and kind klqo_class. They come back in the engine's record and as RES_ID 9
        // in the result rows.
        return FQuery->DoKLQ(Db(), u"PRJ001"_s, 3, u"run one"_s, Group, 9, klqo_class, *FLayerQuery, Definitions, ID);
    }

    TRecordingEngine FEngine;
    IKolvexSystemQueries* FPreviousEngine = nullptr;
    TKOwned<TKClass_KolvexApplication> FRoot;
    TKOwned<TKClass_KQQuery> FQuery;
    TKOwned<TKClass_KQQuery> FLayerQuery;
};

TEST_P(KQQueryJobsTest, SearchAndReplaceChangesTheWritableObjectsAndCountsTheReadOnlyOne)
{
    TStringList protocol;
    qint32 replaced = 0;
    qint32 readOnly = 0;
    IKolvexObjectQuery::TSearchAndReplace request;
    request.TableDesc = u"LAYERS"_s;
    request.FieldName = u"TEXT"_s;
    request.SearchText = u"sand"_s;
    request.ReplaceText = u"gravel"_s;
    request.LoadLayerTables = true;
    FQuery->DoSearchAndReplace(Db(), request, protocol, replaced, readOnly);

    // B1 and the other type's B3 change, B2 is read-only, B,4 replaces its first occurrence.
    EXPECT_EQ(replaced, 3);
    // B2 also holds "sand" but stays as it is. It is counted here and gets no protocol line.
    EXPECT_EQ(readOnly, 1);
    // One line per changed record in hit order, with the record number padded to four digits. The
    // second layer of B1, "clay", has no match and no line.
    EXPECT_EQ(protocol.Text(), u"(0001)  B,4\r\n(0001)  B1\r\n(0001)  B3\r\n"_s);
    // "sand sand" of B,4 becomes "gravel sand" and counts as one replacement.
    EXPECT_EQ(LayerTexts(), (QStringList{u"1|1|gravel"_s, u"1|2|clay"_s, u"2|1|sand"_s, u"3|1|gravel"_s,
                                         u"4|1|gravel sand"_s}));
    // One progress window with the job's caption, a step per hit, stopped.
    EXPECT_EQ(FInteraction.Captions, QStringList{GetResMessage(1692)});
    // The read-only B2 is listed too: the step is made before the job finds that it must skip the
    // hit.
    EXPECT_EQ(FInteraction.Texts, (QStringList{u"B,4"_s, u"B1"_s, u"B2"_s, u"B3"_s}));
    EXPECT_EQ(FInteraction.Stops, 1);
}

TEST_P(KQQueryJobsTest, ACancelEndsTheLoopBeforeTheNextHitIsLoaded)
{
    // The third step belongs to B2, as the hits run B,4, B1, B2, B3.
    FInteraction.CancelAtStep = 3;
    TStringList protocol;
    qint32 replaced = 0;
    qint32 readOnly = 0;
    // Filled by position: table, field, search text and replacement, then three flags. Reordering
    // the members of the struct would change the meaning of this request without an error from the
    // compiler.
    IKolvexObjectQuery::TSearchAndReplace request{u"LAYERS"_s, u"TEXT"_s, u"sand"_s, u"silt"_s, false, true, false};
    FQuery->DoSearchAndReplace(Db(), request, protocol, replaced, readOnly);
    // B,4 and B1 are done, B2 is not reached.
    EXPECT_EQ(replaced, 2);
    // B2 would have been counted here had the loop gone on, so 0 shows that the cancel comes
    // before the hit is examined.
    EXPECT_EQ(readOnly, 0);
    EXPECT_EQ(LayerTexts(), (QStringList{u"1|1|silt"_s, u"1|2|clay"_s, u"2|1|sand"_s, u"3|1|sand"_s,
                                         u"4|1|silt sand"_s}));
    EXPECT_EQ(FInteraction.Stops, 1);
}

TEST_P(KQQueryJobsTest, TheWritingJobsSkipReadOnlyObjects)
{
    // Both jobs have the same signature and are called through member pointers. A further writing
    // job can be added as a row with its caption and the number of objects it saves.
    const struct {
        const char* Job;
        void (TKClass_KQQuery::*Run)(TPJO_Database&);
        quint16 Caption;
        qint32 Done;
    } jobs[] = {
        // Every writable object is saved; the layer summary saves only where something changed.
        {"NEN 5104", &TKClass_KQQuery::DoCalcNEN, 2265, 3},
        {"layer summary", &TKClass_KQQuery::CALCULATION_LAYERSUM, 5904, 0},
    };
    for (const auto& job : jobs) {
        SCOPED_TRACE(job.Job);
        // The captions pile up over the runs. Without clearing them, the second job would be
        // compared with two windows.
        FInteraction.Captions.clear();
        (FQuery.get()->*job.Run)(Db());
        EXPECT_EQ(FQuery->LastJobCounts().ReadOnly, 1);
        EXPECT_EQ(FQuery->LastJobCounts().Done, job.Done);
        EXPECT_EQ(FInteraction.Captions, QStringList{GetResMessage(job.Caption)});
    }
    // Index 2 is the row of B2, after the two layers of B1.
    EXPECT_EQ(LayerTexts().at(2), u"2|1|sand"_s);
}

TEST_P(KQQueryJobsTest, LayerQueryRunWritesRowsDefinitionAndGroup)
{
    // Sets one outcome per hit: B,4 fails, B1 reports more than one result, B2 is read-only and B3
    // has the other type. A single run thus goes through each branch of the loop.
    FEngine.FailLocs = {4};
    TKOwned<TKClass_KQQuery> group = NewGroup();
    TKOwned<TPJO_PrjDefs> definitions(new TPJO_PrjDefs());
    quint16 id = 0;
    FEngine.NotUniqueLocs = {1};
    const qint32 put = RunKLQ(group.get(), *definitions, id);

    EXPECT_EQ(id, 7);
    EXPECT_EQ(FEngine.Recorded, QStringList{u"0/9/run one/3"_s});
    // The other type is not classified; the read-only object is skipped.
    EXPECT_EQ(FEngine.Calls, (QStringList{u"4:LAYERS:0:9:0"_s, u"1:LAYERS:0:9:0"_s}));
    // The prefix gives the reason: PREPERR for the failed run, DUPLIDS for more than one result,
    // LOCTYPE for the other type. The read-only B2 is not put into the group but shows up in the
    // job counts.
    EXPECT_EQ(Names(*group), (QStringList{u"PREPERR: B,4"_s, u"DUPLIDS: B1"_s, u"LOCTYPE: B3"_s}));
    EXPECT_EQ(put, 3);
    EXPECT_EQ(FQuery->LastJobCounts().ReadOnly, 1);
    // B1 keeps both of its rows although it is listed under DUPLIDS, so that mark is a notice and
    // not a rejection. B,4 failed and has none.
    EXPECT_EQ(Rows(u"SELECT PRJ_ID, LOCID, RECID, KLQ_ID, RES_ID FROM %1 ORDER BY LOCID, RECID"_s.arg(
                  T(u"KLQ_LAYER"_s))),
              (QStringList{u"PRJ001|1|1|7|9"_s, u"PRJ001|1|2|7|9"_s}));
    // The project definition of the execution, stored and listed.
    ASSERT_EQ(definitions->Count(), 1);
    EXPECT_EQ(definitions->Item(0)->Obj_Desc, u"KLQEXEC"_s);
    EXPECT_EQ(definitions->Item(0)->Obj_Name, u"7"_s);
    // The stored definition carries the execution id as its name, which ties it to the rows with
    // KLQ_ID 7.
    EXPECT_EQ(Rows(u"SELECT PRJ_ID, OBJ_DESC, OBJ_NAME FROM %1"_s.arg(T(u"SYS_PRJDEFS"_s))),
              QStringList{u"PRJ001|KLQEXEC|7"_s});
    EXPECT_EQ(FInteraction.Captions, QStringList{GetResMessage(4084)});
}

TEST_P(KQQueryJobsTest, AFailedProjectDefinitionRaisesBeforeAnyObjectIsTouched)
{
    // The id can be drawn, the row cannot be written.
    Run(u"DROP TABLE %1"_s.arg(T(u"SYS_PRJDEFS"_s)));
    // The table is replaced by one that has just the id column: finding the next id works, while
    // inserting the other columns fails.
    Run(u"CREATE TABLE %1 (OBJ_ID INTEGER)"_s.arg(T(u"SYS_PRJDEFS"_s)));
    TKOwned<TKClass_KQQuery> group = NewGroup();
    TKOwned<TPJO_PrjDefs> definitions(new TPJO_PrjDefs());
    quint16 id = 0;
    const QStringList lines = ErrorLines([&] { RunKLQ(group.get(), *definitions, id); });
    ASSERT_FALSE(lines.isEmpty());
    // The last line names the job by its caption and the kind of definition that could not be
    // stored.
    EXPECT_EQ(lines.last(), GetResMessageFmt(2346, {GetResMessage(4084), u"KLQEXEC"_s, 1}));
    // Neither an engine call nor a progress window, which shows that the definition is stored
    // ahead of the loop over the hits.
    EXPECT_TRUE(FEngine.Calls.isEmpty());
    EXPECT_EQ(definitions->Count(), 0);
    // The result table exists already, though empty, since Rows would report a missing table as a
    // failure. Preparing that table therefore comes before storing the definition.
    EXPECT_TRUE(Rows(u"SELECT LOCID FROM %1"_s.arg(T(u"KLQ_LAYER"_s))).isEmpty());
    EXPECT_TRUE(FInteraction.Captions.isEmpty());
}

TEST_P(KQQueryJobsTest, AnErrorMidLoopStopsTheProgressWindowAndPassesOn)
{
    // The first call is for B,4 and succeeds; the second, for B1, raises.
    FEngine.RaiseAtCall = 2;
    TKOwned<TKClass_KQQuery> group = NewGroup();
    TKOwned<TPJO_PrjDefs> definitions(new TPJO_PrjDefs());
    quint16 id = 0;
    EXPECT_THROW(RunKLQ(group.get(), *definitions, id), EKolvexError);
    EXPECT_EQ(FInteraction.Captions.size(), 1);
    // The window has to be stopped on the way out of an exception as well. Otherwise it would stay
    // open after the job has ended.
    EXPECT_EQ(FInteraction.Stops, 1);
    // The first object's rows were written before the failure.
    EXPECT_EQ(Rows(u"SELECT LOCID FROM %1"_s.arg(T(u"KLQ_LAYER"_s))), QStringList{u"4"_s});
}

TEST_P(KQQueryJobsTest, WithoutTheEngineTheLayerQueryJobsRefuseBeforeWriting)
{
    InstallKolvexSystemQueries(nullptr);
    TKOwned<TKClass_KQQuery> group = NewGroup();
    TKOwned<TPJO_PrjDefs> definitions(new TPJO_PrjDefs());
    quint16 id = 0;
    try {
        RunKLQ(group.get(), *definitions, id);
        FAIL() << "no refusal";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 10463);
    }
    // Not even the result table was created, unlike in the case of the failed definition above.
    // The check for the engine comes first of all.
    EXPECT_EQ(Columns(T(u"KLQ_LAYER"_s)), QStringList{u"<no table>"_s});
    EXPECT_TRUE(FInteraction.Captions.isEmpty());
    // Restores what SetUp installed, so that TearDown starts from the state it expects.
    InstallKolvexSystemQueries(&FEngine);
}

TEST_P(KQQueryJobsTest, GroundDescriptionExportDeletesEarlierRowsOfABoreholeWithoutDescription)
{
    // Gives the export one writable and one read-only borehole of the type K1BORLOG. The hits B,4
    // and B3 keep their types.
    Run(u"UPDATE %1 SET LOCTYPE = 'K1BORLOG' WHERE LOCID IN (1, 2)"_s.arg(T(u"LOC_LOCREG"_s)));
    // This name is not a plain identifier, yet the run leaves a table EXP_K1GROUND behind. The
    // first run is needed to have that table with its columns before the rows below are inserted.
    FQuery->CALCULATION_ExportGroundDescriptions(Db(), u"EXP_K1GROUND; DROP TABLE X"_s);
    const QString table = T(u"EXP_K1GROUND"_s);
    ASSERT_FALSE(Columns(table).isEmpty());
    // An earlier export result of B1, which now has no ground description. A second export must
    // not leave this outdated row standing.
    Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, GROUNDUNIT) VALUES ('PRJ001', 1, 1, 'old')"_s.arg(table));
    Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, GROUNDUNIT) VALUES ('PRJ001', 4, 1, 'kept')"_s.arg(table));
    // The read-only borehole keeps its rows and is counted.
    Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, GROUNDUNIT) VALUES ('PRJ001', 2, 1, 'protected')"_s.arg(table));
    FQuery->CALCULATION_ExportGroundDescriptions(Db(), u"EXP_K1GROUND"_s);
    // Row 1 is gone, row 2 belongs to the read-only borehole, and row 4 to an object of another
    // type, which the export does not touch.
    EXPECT_EQ(Rows(u"SELECT LOCID, GROUNDUNIT FROM %1 ORDER BY LOCID"_s.arg(table)),
              (QStringList{u"2|protected"_s, u"4|kept"_s}));
    EXPECT_EQ(FQuery->LastJobCounts().ReadOnly, 1);
    EXPECT_EQ(FInteraction.Captions.last(), GetResMessage(4294));
}

TEST_P(KQQueryJobsTest, MultiClassificationExportWritesTheRowsOfEachBoreholeOnly)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Items 11 and 12 become columns, while 13, whose flag is false, does not appear in the
    // header. The comma in "Fill, wet" forces quotes around that column name.
    FEngine.Classifications = {{11, true, u"Soil"_s}, {12, true, u"Fill, wet"_s}, {13, false, QString()}};
    // B1: two layers, the second classification 0 on the first layer. B,4: the first
    // classification yields nothing, so it gets no rows; its later value stays out of B1's rows.
    FEngine.Values[111] = {u"3"_s, u"4"_s};
    // The value 0 comes out as an empty cell: the first layer of B1 reads "3,," in the plain file,
    // the second "4,6,".
    FEngine.Values[112] = {u"0"_s, u"6"_s};
    FEngine.Values[411] = {u"none"_s};
    FEngine.Values[412] = {u"8"_s};
    // A path separator is no character of a file name.
    FQuery->ObjectAt(2)->SetVisName(u"B/2"_s);
    // Both formats come from the same engine values. The plain file has a column with the end
    // depth. The GMS file has the falling height instead and closes a borehole with an extra row
    // holding 99: B1 with two layers runs 0, -1, -2.
    const struct {
        const char* Format;
        bool GMS;
        QString Expected;
    } cases[] = {
        {"plain", false,
         u"Borehole name,XCOORD,YCOORD,ZCOORDB,End depth,Soil,\"Fill, wet\",\r\n"
         "B1,0,0,0,1,3,,\r\n"
         "B1,0,0,0,2,4,6,\r\n"
         "B/2,0,0,0,1,1,1,\r\n"_s},
        {"GMS", true,
         u"Borehole name,XCOORD,YCOORD,ZCOORDB,Soil,\"Fill, wet\",\r\n"
         "B1,0,0,0,3,,\r\n"
         "B1,0,0,-1,4,6,\r\n"
         "B1,0,0,-2,99,,\r\n"
         "B_2,0,0,0,1,1,\r\n"
         "B_2,0,0,-1,99,,\r\n"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Format);
        FInteraction.Notices.clear();
        // Both cases write to the same path. The exact comparison thus also shows that the second
        // export replaces the content of the first rather than adding to it.
        const QString file = folder.filePath(u"multi.csv"_s);
        // B2 is exported although it is read-only, because this job changes no object. It has no
        // values set, so the engine gives 1 for both classifications. B3 is missing because of its
        // type.
        FQuery->DoKLQExportMultiClassification(Db(), *FLayerQuery, 5, u"LAYERS"_s, file, c.GMS);
        EXPECT_EQ(LoadTextFileUTF8(file), c.Expected);
        ASSERT_EQ(FInteraction.Notices.size(), 1);
        EXPECT_EQ(FInteraction.Notices[0].Msg, GetResMessageFmt(1736, {file}));
    }
}

TEST_P(KQQueryJobsTest, MultiClassificationExportWithoutLayerTableOnlyTellsSo)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"none.csv"_s);
    // The empty table descriptor is the case tested; the other arguments are valid.
    FQuery->DoKLQExportMultiClassification(Db(), *FLayerQuery, 5, QString(), file, false);
    ASSERT_EQ(FInteraction.Notices.size(), 1);
    EXPECT_EQ(FInteraction.Notices[0].Msg, GetResMessage(8384));
    EXPECT_EQ(FInteraction.Notices[0].Caption, GetResMessage(6037));
    // The missing table is noticed before the file is created and before a progress window opens,
    // so a refused export leaves nothing behind.
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(FInteraction.Captions.isEmpty());
}

TEST_P(KQQueryJobsTest, SyntaxCheckPutsTheFaultyHitsIntoTheGroup)
{
    TKOwned<TKClass_KQQuery> group = NewGroup();
    const qint32 faulty = FQuery->CheckSVZSyntax(Db(), *group);
    // The returned number matches the size of the group, which receives the faulty hits under
    // their plain names, without a prefix.
    EXPECT_EQ(faulty, 1);
    EXPECT_EQ(Names(*group), QStringList{u"B,4"_s});
    EXPECT_EQ(FInteraction.Captions, QStringList{GetResMessage(1635)});
}

// A web-map component that records the fragments it makes: the position as "x/y", the last
// flag, the name; coordinates are moved by 1000 and refused for the object of RefuseX.
class TRecordingWebMap final : public IKolvexWebMap {
public:
    QString PrepareGoogleMapHTML(bool& MessageOnly) override
    {
        // With a message set, the page is replaced by that text and the flag tells the caller so.
        // Otherwise the template holds the placeholder in two spellings, of which the tests expect
        // just the lower-case one to be filled.
        MessageOnly = !Message.isEmpty();
        return MessageOnly ? Message : u"<html>$%locationfragment$|$%LocationFragment$</html>"_s;
    }
    QString GetLocationHtmlFragment(const QString& X, const QString& Y, bool Last, const QString& Name,
                                    const QString& ID) override
    {
        // The last flag stands at the end of the fragment, so that a test can see which hit closes
        // the list: "[1003/30.5 B3 PRJ0010003 last]".
        return u"[%1/%2 %3 %4 %5]"_s.arg(X, Y, Name, ID, Last ? u"last"_s : u"-"_s);
    }
    qint32 MaxConfiguredCount() const override { return Maximum; }
    qint32 GetEPSGCode() const override { return 31467; }
    // Y comes before X in the input, while the output has X first. The different offsets expose a
    // mix-up: object 4 at 4/40 becomes 1004/40.5.
    bool CoordToGeoCS(double& OutX, double& OutY, qint32 Code, double Y, double X) override
    {
        // A code other than that of GetEPSGCode is refused too, so a page with fragments proves
        // that the query passed the code on.
        if (Code != 31467 || X == RefuseX)
            return false;
        OutX = X + 1000;
        OutY = Y + 0.5;
        return true;
    }
    QStringList TempFiles() const override { return {u"/tmp/a.js"_s}; }

    // More than the four hits of the fixture, so nothing is cut off unless a test lowers it.
    qint32 Maximum = 10;
    // The test coordinates are 1 to 4, so -1 refuses none of them.
    double RefuseX = -1;
    QString Message;
};

class KQWebMapTest : public KQQueryJobsTest {
protected:
    void SetUp() override
    {
        KQQueryJobsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // X becomes the object number and Y ten times that. The marker %2 serves both as the
        // coordinate and in the WHERE clause.
        for (int loc = 1; loc <= 4; ++loc)
            Run(u"UPDATE %1 SET XCOORD = %2, YCOORD = %3 WHERE LOCID = %2"_s.arg(T(u"LOC_LOCREG"_s))
                    .arg(loc)
                    .arg(loc * 10));
        FPreviousMap = InstallKolvexWebMap(&FMap);
    }
    void TearDown() override
    {
        // The map component is a member of this fixture, so the earlier one is put back before the
        // base class takes down the rest.
        InstallKolvexWebMap(FPreviousMap);
        KQQueryJobsTest::TearDown();
    }
    TRecordingWebMap FMap;
    IKolvexWebMap* FPreviousMap = nullptr;
};

TEST_P(KQWebMapTest, ThePageHoldsAFragmentPerHitUpToTheMaximum)
{
    // Refusing X 1 leaves out B1 without a notice, and the last flag still falls on B3. A maximum
    // of 2 keeps the first two hits, B,4 and B1, sets the last flag on B1 and gives one notice.
    const struct {
        const char* Case;
        qint32 Maximum;
        double RefuseX;
        QString Page;
        qsizetype Notes;
    } cases[] = {
        {"all hits, one without coordinates", 10, 1,
         u"<html>[1004/40.5 B,4 PRJ0010004 -][1002/20.5 B2 PRJ0010002 -][1003/30.5 B3 PRJ0010003 last]"
         "|$%LocationFragment$</html>"_s,
         0},
        {"more hits than the maximum", 2, -1,
         u"<html>[1004/40.5 B,4 PRJ0010004 -][1001/10.5 B1 PRJ0010001 last]|$%LocationFragment$</html>"_s, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        FMap.Maximum = c.Maximum;
        FMap.RefuseX = c.RefuseX;
        FInteraction.Notices.clear();
        // Starts with the opposite of the expected value, so the check below proves that the call
        // sets the flag.
        bool messageOnly = true;
        TStringList files;
        // An entry from before the call; it must be gone afterwards, because the list is replaced
        // by the files of this page.
        files.Add(u"old"_s);
        EXPECT_EQ(FQuery->GetGoogleMapsHtml(messageOnly, &files), c.Page);
        EXPECT_FALSE(messageOnly);
        EXPECT_EQ(files.Text(), u"/tmp/a.js\r\n"_s);
        ASSERT_EQ(FInteraction.Notices.size(), c.Notes);
        if (c.Notes)
            EXPECT_EQ(FInteraction.Notices[0].Msg, GetResMessageFmt(4904, {FQuery->QueryName(), 2, 2}));
    }
}

TEST_P(KQWebMapTest, MessagesInsteadOfAPage)
{
    bool messageOnly = false;
    // A group without hits is answered with a message before any page is made. The null list shows
    // that the temporary files need not be asked for.
    TKOwned<TKClass_KQQuery> empty = NewGroup();
    EXPECT_EQ(empty->GetGoogleMapsHtml(messageOnly, nullptr), GetResMessage(1662));
    EXPECT_TRUE(messageOnly);

    FMap.Message = u"No map key"_s;
    messageOnly = false;
    EXPECT_EQ(FQuery->GetGoogleMapsHtml(messageOnly, nullptr), u"No map key"_s);
    EXPECT_TRUE(messageOnly);

    // Without the component the page is empty.
    InstallKolvexWebMap(nullptr);
    // Starts as true, so that false afterwards is a result of the call: an empty page without the
    // component does not count as a message.
    messageOnly = true;
    EXPECT_EQ(FQuery->GetGoogleMapsHtml(messageOnly, nullptr), QString());
    EXPECT_FALSE(messageOnly);
    InstallKolvexWebMap(&FMap);
}

INSTANTIATE_TEST_SUITE_P(Backends, KQWebMapTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

// General data over the field ARNUM: B1 "A1", B2 (read-only) "A2", B3 "A1" as well, B,4 none.
class KQImportGeneralDataTest : public KQQueryJobsTest {
protected:
    void SetUp() override
    {
        KQQueryJobsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Each object gets one general data row with KIND "old", so any change by the import is
        // visible. The repeated A1 and the empty number are there to test a value already used and
        // a missing one.
        for (const auto& [loc, number] : {std::pair{1, "A1"}, {2, "A2"}, {3, "A1"}, {4, ""}})
            Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, ARNUM, KIND) VALUES ('PRJ001', %2, 1, '%3', 'old')"_s
                    .arg(T(u"LOC_GD_MAIN"_s))
                    .arg(loc)
                    .arg(QString::fromUtf8(number)));
        FImport = TK_Kolvex::CreateRoot<TKClass_Table>();
        FImport->GetFieldDefs()->AddField(u"NR"_s, u"C"_s, 10, 0);
        FImport->GetFieldDefs()->AddField(u"SOIL"_s, u"C"_s, 10, 0);
        // A1 and A2 match hits; A9 matches none and must do no harm.
        AddImport(u"A1"_s, u"gravel"_s);
        AddImport(u"A2"_s, u"clay"_s);
        AddImport(u"A9"_s, u"silt"_s);
        // Target field on the left, import field on the right: SOIL of the import is written into
        // KIND.
        FColumns.Add(u"KIND=SOIL"_s);
    }
    void TearDown() override
    {
        // Released before the base class takes down the application root and the services.
        FImport.reset();
        KQQueryJobsTest::TearDown();
    }
    void AddImport(const QString& Number, const QString& Soil)
    {
        TKClass_Record* record = FImport->GetTableData()->AppendRecord();
        record->SetValue(0, Number);
        record->SetValue(1, Soil);
    }
    QStringList Kinds()
    {
        return Rows(u"SELECT LOCID, KIND FROM %1 ORDER BY LOCID"_s.arg(T(u"LOC_GD_MAIN"_s)));
    }
    TKOwned<TKClass_Table> FImport;
    TStringList FColumns;
};

TEST_P(KQImportGeneralDataTest, TheFirstHitOfAValueTakesItsRecord)
{
    TStringList protocol;
    FQuery->OBJECTS_ImportGeneralData(*FImport, u"ARNUM=NR"_s, u"dd.mm.yyyy"_s, FColumns, protocol, false);
    // Only B1 changes. B2 is read-only, B3 has the value A1 that B1 has already used up, and B,4
    // has no number to search by.
    EXPECT_EQ(Kinds(), (QStringList{u"1|gravel"_s, u"2|old"_s, u"3|old"_s, u"4|old"_s}));
    // The line that closes the protocol section of a hit. Counting it below gives 4, one for each
    // hit, whether or not it was changed.
    const QString rule = QString(80, u'_');
    const QString text = protocol.Text();
    EXPECT_TRUE(text.contains(u"ARNUM: - "_s + GetResMessage(4146) + u"\r\n\r\n"_s + rule + u"\r\n\r\n"_s))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u"ARNUM: A1   : "_s + GetResMessage(4145))) << text.toStdString();
    // For B2 the record is found and listed as for B1, and the refusal to save follows on the next
    // line. The read-only state is thus reported after the match.
    EXPECT_TRUE(text.contains(u"ARNUM: A2   : "_s + GetResMessage(4145) + u"\r\n"_s + GetResMessage(2963) +
                              u" - "_s + GetResMessage(4633)))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u"ARNUM: A1   : - "_s + GetResMessage(4634) + u"\r\n"_s + GetResMessage(4633)))
        << text.toStdString();
    // The protocol begins with B,4, the first hit in visible-name order, whose object number is 4.
    EXPECT_TRUE(text.startsWith(u"PRJ0010004BOR000:--    --    ----\r\n"_s)) << text.toStdString();
    EXPECT_EQ(text.count(rule), 4);
    // The job's window and the save of the one changed object.
    EXPECT_EQ(FInteraction.Captions, (QStringList{GetResMessage(4143), GetResMessage(2470)}));
}

TEST_P(KQImportGeneralDataTest, PreviewAndRefusalsSaveNothing)
{
    // The first case stops before saving, the other two before the hits are gone through. An empty
    // FirstLine marks the case that is checked by its contents instead.
    const struct {
        const char* Case;
        QString Link;
        bool Duplicate;
        bool Preview;
        QString FirstLine;
    } cases[] = {
        {"preview", u"ARNUM=NR"_s, false, true, QString()},
        {"missing import field", u"ARNUM=NUMBER"_s, false, false, GetResMessageFmt(4144, {u"NUMBER"_s})},
        {"duplicate import values", u"ARNUM=NR"_s, true, false, GetResMessageFmt(4632, {u"NR"_s})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // The extra A2 record stays in the import table, so this case has to be the last one in
        // the list.
        if (c.Duplicate)
            AddImport(u"A2"_s, u"sand"_s);
        TStringList protocol;
        FQuery->OBJECTS_ImportGeneralData(*FImport, c.Link, u"dd.mm.yyyy"_s, FColumns, protocol, c.Preview);
        // Checked after every case, because a refusal must leave the data as untouched as a
        // preview does.
        EXPECT_EQ(Kinds(), (QStringList{u"1|old"_s, u"2|old"_s, u"3|old"_s, u"4|old"_s}));
        if (!c.FirstLine.isEmpty())
            EXPECT_EQ(protocol.Strings(0), c.FirstLine);
        else
            EXPECT_TRUE(protocol.Text().contains(GetResMessage(4145)));
        // The whole protocol is these two lines, so no hit was processed before the duplicate was
        // noticed.
        if (c.Duplicate)
            EXPECT_EQ(protocol.Text(), c.FirstLine + u"\r\n"_s + GetResMessage(4633) + u"\r\n"_s);
    }
    TStringList protocol;
    // The empty column list is reported alone, although the import table still holds A2 twice.
    // That check therefore comes before the one for duplicates.
    FQuery->OBJECTS_ImportGeneralData(*FImport, u"ARNUM=NR"_s, QString(), TStringList(), protocol, false);
    EXPECT_EQ(protocol.Text(), GetResMessage(4147) + u"\r\n"_s);
}

INSTANTIATE_TEST_SUITE_P(Backends, KQImportGeneralDataTest, ::testing::Values(KDOTestBackend::SQLite),
                         KDOTestBackendName);

// A measured-value writer that records its calls; the target table exists.
class TRecordingMesExport final : public IKolvexMesExport {
public:
    void SetObjects(const TKClass_MeasurementDataType& DataType, const TKClass_FieldDefs& RegisterFields) override
    {
        // Cleared at each call, so the list describes the latest export and tests need not reset
        // it.
        Parameters.clear();
        for (const TKClass_FieldDef* parameter : DataType.Parameters())
            Parameters.append(parameter->Field_Name());
        QStringList names;
        for (qsizetype i = 0; i < RegisterFields.Count(); ++i)
            names.append(RegisterFields.GetFieldName(qint32(i)));
        Calls.append(u"objects "_s + names.join(u','));
    }
    void PrepareCSV(const QString& FileName) override { Calls.append(u"csv "_s + FileName); }
    void ExportCSV(const QStringList& Values, const TKClass_Table& DataTable) override
    {
        Calls.append(u"rows "_s + Values.join(u','));
        // The parameters of the data table (after the sample fields), then each record's values.
        const TKClass_FieldDefs* fields = DataTable.GetFieldDefs();
        QStringList names;
        // Columns 0 to 7 hold the sample fields and the parameters start at 8.
        // KQMesExportValuesTest fills its records with the same offset.
        for (qint32 i = 8; i < qint32(fields->Count()); ++i)
            names.append(fields->GetFieldName(i));
        // The header goes in first, then one entry per record, so an export of two boreholes gives
        // two headers with their rows in between.
        Tables.append(names.join(u'|'));
        for (qsizetype r = 0; r < DataTable.GetRecordCount(); ++r) {
            QStringList values;
            for (qint32 i = 8; i < qint32(fields->Count()); ++i)
                values.append(DataTable.GetRecord(r)->GetValue(i));
            Tables.append(values.join(u'|'));
        }
    }
    void GMSExportCSV(TKClass_Table&, const QStringList&, const TKClass_Table&, const QStringList&) override
    {
        Calls.append(u"gms"_s);
    }
    void WriteUBA(const TKClass_Table&, const QString&, const QStringList&, const QStringList&) override
    {
        Calls.append(u"uba"_s);
    }
    void DBCreateAccessAndOpen(const QString& File) override { Calls.append(u"open "_s + File); }
    bool ExportTabExists(const QString& Table) override
    {
        Calls.append(u"exists "_s + Table);
        // Always reports the table as present, which makes the export ask before it replaces it.
        return true;
    }
    void ExportTabDrop(const QString& Table) override { Calls.append(u"drop "_s + Table); }
    void ExportTabPrepareDest(const QString& Table) override { Calls.append(u"prepare "_s + Table); }
    void PrepareExportTab(const QStringList&, const TKClass_Table&) override { Calls.append(u"tab rows"_s); }
    void ExportTable(const QString& Table) override { Calls.append(u"export "_s + Table); }
    void DBReset() override { Calls.append(u"reset"_s); }
    void CloseText() override { Calls.append(u"close"_s); }
    QStringList Calls;
    QStringList Parameters;   // of the data type given last
    QStringList Tables;
};

class KQMesExportTest : public KQQueryJobsTest {
protected:
    void SetUp() override
    {
        KQQueryJobsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The export looks up its data type in the database of the open project. The cast fails
        // for any other kind of project, and the assertion then ends the setup before the pointer
        // is used.
        auto* project = dynamic_cast<TKClass_DatabaseProject*>(FQuery->ProjektNeeded(*FQuery->ObjectAt(0)));
        ASSERT_TRUE(project && project->Database());
        // The type is known but has no stored values. An export for it runs through its steps and
        // writes no rows.
        project->Database()->DatabaseINV().GetDataTypes()->AddDataType(u"WAT"_s, u"Water"_s, 0);
        FPreviousWriter = InstallKolvexMesExport(&FWriter);
        // The request borrows the result objects of FQuery, so it must not be used after the query
        // is reset or run again.
        for (qint32 i = 0; i < FQuery->ObjectCount(); ++i)
            FRequest.Hits.append(FQuery->ObjectAt(i));
        FRequest.DataTypeDesc = u"WAT"_s;
        FRequest.LocationData = true;
        FInteraction.Captions.clear();
    }
    void TearDown() override
    {
        InstallKolvexMesExport(FPreviousWriter);
        KQQueryJobsTest::TearDown();
    }
    TRecordingMesExport FWriter;
    IKolvexMesExport* FPreviousWriter = nullptr;
    TKClass_KQQuery::TKQMesExportRequest FRequest;
};

TEST_P(KQMesExportTest, OnlyTheThreeKindsExport)
{
    // A kind that is none of the known texts ends the call without a message and without touching
    // the writer.
    FRequest.ExportKind = u"XML"_s;
    FQuery->ExportMesData(FRequest);
    EXPECT_TRUE(FWriter.Calls.isEmpty());
    EXPECT_TRUE(FInteraction.Notices.isEmpty());

    // The export kind is compared as the text of a message, so the test takes it from the same
    // message instead of writing it out.
    FRequest.ExportKind = GetResMessage(7630);
    FRequest.ExportFile = u"/tmp/out.csv"_s;
    FQuery->ExportMesData(FRequest);
    // The location hits have no measured values: the export ends with 0 data sets.
    EXPECT_EQ(FWriter.Calls, (QStringList{u"objects LOCREG.SHORTNAME,LOCREG.LONGNAME,LOCREG.ZCOORDB,LOCREG.ZCOORDE"_s,
                                          u"csv /tmp/out.csv"_s, u"close"_s}));
    ASSERT_EQ(FInteraction.Notices.size(), 1);
    EXPECT_EQ(FInteraction.Notices[0].Msg, GetResMessage(7321) + u' ' + GetResMessageFmt(6266, {u"0"_s}));
    EXPECT_EQ(FInteraction.Notices[0].Caption, GetResMessage(7207));
    ASSERT_FALSE(FInteraction.Captions.isEmpty());
    EXPECT_EQ(FInteraction.Captions.first(), GetResMessage(6449));
}

TEST_P(KQMesExportTest, AnExistingTableAnsweredNoWritesNothing)
{
    FRequest.ExportKind = GetResMessage(7648);
    // File and table name travel in one string, parted by "|"; the calls below show them separated
    // again.
    FRequest.ExportFile = u"/tmp/out.sqlite|WATER_ROWS"_s;
    FInteraction.QueueAnswer(mrNo);
    EXPECT_EQ(ErrorLines([&] { FQuery->ExportMesData(FRequest); }), QStringList());
    // The first call, the one announcing the objects, is left out. After the answer No nothing
    // follows "exists", so the table is neither dropped nor prepared.
    EXPECT_EQ(FWriter.Calls.mid(1), (QStringList{u"open /tmp/out.sqlite"_s, u"exists WATER_ROWS"_s}));
    ASSERT_EQ(FInteraction.Questions.size(), 1);
    EXPECT_EQ(FInteraction.Questions[0].Msg, GetResMessageFmt(7650, {u"WATER_ROWS"_s}));
    EXPECT_TRUE(FInteraction.Notices.isEmpty());
    EXPECT_TRUE(FInteraction.Captions.isEmpty());

    FWriter.Calls.clear();
    FInteraction.QueueAnswer(mrYes);
    EXPECT_EQ(ErrorLines([&] { FQuery->ExportMesData(FRequest); }), QStringList());
    // After the answer Yes the old table is dropped before the new one is prepared. No rows are
    // written because WAT has no values, and the closing reset still happens.
    EXPECT_EQ(FWriter.Calls.mid(1), (QStringList{u"open /tmp/out.sqlite"_s, u"exists WATER_ROWS"_s,
                                                 u"drop WATER_ROWS"_s, u"prepare WATER_ROWS"_s, u"reset"_s}));
}

TEST_P(KQMesExportTest, RefusalsBeforeAnythingIsOpened)
{
    // The first two cases have a writer, so the error must come from the name. The third has a
    // valid name, so it must come from the missing writer.
    const struct {
        const char* Case;
        QString File;
        bool Writer;
        quint16 Error;
    } cases[] = {
        {"table name with SQL", u"/tmp/out.sqlite|T; DROP TABLE X"_s, true, 10973},
        {"table name starting with a digit", u"/tmp/out.sqlite|1T"_s, true, 10973},
        {"no writer installed", u"/tmp/out.sqlite|T1"_s, false, 10971},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        InstallKolvexMesExport(c.Writer ? &FWriter : nullptr);
        FWriter.Calls.clear();
        FRequest.ExportKind = GetResMessage(7648);
        FRequest.ExportFile = c.File;
        try {
            FQuery->ExportMesData(FRequest);
            ADD_FAILURE() << "no refusal";
        } catch (const EKolvexError& e) {
            EXPECT_EQ(e.KDError(), c.Error);
        }
        // The name is checked before the writer is called at all; not even the announcement of the
        // objects is made.
        EXPECT_TRUE(FWriter.Calls.isEmpty());
    }
    // The last case left no writer installed; this brings back the one that SetUp put in place.
    InstallKolvexMesExport(&FWriter);
}

INSTANTIATE_TEST_SUITE_P(Backends, KQMesExportTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

// The data type GWS (DEPTH in "m_ft" converted with the unit, LEVEL, TEMP, NOTE) with samples of
// B1, whose register row shows imperial units:
//   S1 DEPTH 3.048 LEVEL "<" 1.5 TEMP 9     S2 DEPTH 6.096 LEVEL 2 TEMP 10
// and of B3 (metric): S3 DEPTH 1 LEVEL 0.5 TEMP 8.
class KQMesExportValuesTest : public KQMesExportTest {
protected:
    void SetUp() override
    {
        KQMesExportTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        auto* project = dynamic_cast<TKClass_DatabaseProject*>(FQuery->ProjektNeeded(*FQuery->ObjectAt(0)));
        ASSERT_TRUE(project && project->Database());
        TPJO_Database& database = *project->Database();
        // Characters 10 to 12 of the id, counted from 0, hold the point type: "PRJ0010001BOR000"
        // gives "BOR". The system rows below have to carry this very type to match the hits.
        const QString pointType = FQuery->ObjectAt(0)->GetINVID().mid(10, 3);
        Run(u"INSERT INTO %1 (INV_TYPE, INV_NAME, INV_OPT) VALUES ('%2', 'Boreholes', 0)"_s.arg(
            T(u"SYS_INVTYPES"_s), pointType));
        Run(u"INSERT INTO %1 (INV_TYPE, DAT_TYPE) VALUES ('%2', 'GWS')"_s.arg(T(u"SYS_INVTABS"_s), pointType));
        Run(u"INSERT INTO %1 (DAT_TYPE, DAT_NAME, DAT_OPT) VALUES ('GWS', 'Groundwater', 0)"_s.arg(
            T(u"SYS_DATTYPES"_s)));
        Run(u"INSERT INTO %1 (DAT_TYPE, FIELD_GRP, GRP_NAME, GRP_CNT, GRP_OPT, TAB_DESC) VALUES "
            "('GWS', 'G01', 'Levels', 1, 0, 'GWSTAB01')"_s.arg(T(u"SYS_STFGRP"_s)));
        // DEPTH, LEVEL and TEMP are numbers and NOTE is text. Their order here becomes FIELD_CNT 1
        // to 4 and thus the order of the data type.
        const struct {
            QString Desc, Name, Type;
        } parameters[] = {{u"GWS00012"_s, u"DEPTH"_s, u"N"_s},
                          {u"GWS00013"_s, u"LEVEL"_s, u"N"_s},
                          {u"GWS00014"_s, u"TEMP"_s, u"N"_s},
                          {u"GWS00015"_s, u"NOTE"_s, u"C"_s}};
        int position = 0;
        for (const auto& parameter : parameters)
            Run(u"INSERT INTO %1 (TAB_DESC, FIELD_NAME, FIELD_TYPE, FIELD_LEN, FIELD_DEC, FIELD_CNT, FIELD_OPT, "
                "FIELD_LONG, FIELD_GRP) VALUES ('%2', '%3', '%4', 8, 2, %5, 0, '%3', 'G01')"_s
                    .arg(T(u"SYS_MESSTRS"_s), parameter.Desc, parameter.Name, parameter.Type)
                    .arg(++position));
        // Reads the rows inserted above into memory. Before this call the data type GWS cannot be
        // found.
        database.MEASUREMENTS_LoadSystemData();
        TKClass_MeasurementDataType* gws = database.DatabaseINV().DATATYPE_COMPLEX_FindDataType(u"GWS"_s);
        ASSERT_NE(gws, nullptr);
        TKClass_FieldDef* depth = gws->MESPARAM_DATTYPE_FindFieldDef(u"DEPTH"_s);
        ASSERT_NE(depth, nullptr);
        // Changed on the loaded definition after reading, so the unit and its conversion bit hold
        // for this database object and are not in the system tables.
        depth->SetField_Unit(u"m_ft"_s);
        depth->SetOptionBit(TKClass_FieldDef::OptUnitConversion, true);
        try {
            database.MEASUREMENTS_CreateDataTypeTables(*gws);
        } catch (const std::exception&) {
        }
        TKOwned<TKClass_Table> samples = TK_Kolvex::CreateRoot<TKClass_Table>();
        gws->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*samples->GetFieldDefs(), dtfltp_CompleteTable);
        // Fills a record by position: id, point type, sample name and date among the sample
        // fields, and the parameters from column 8 on. The record is returned so that a mark can
        // be set on one of its values.
        const auto add = [&](const TKClass_KQResultObject& hit, const QString& name, const QStringList& values) {
            TKClass_Record* record = samples->AppendRecord();
            record->SetValue(0, hit.GetINVID());
            record->SetValue(1, pointType);
            record->SetValue(3, name);
            record->SetValue(4, u"01.02.2024"_s);
            for (qsizetype i = 0; i < values.size(); ++i)
                record->SetValue(8 + qint32(i), values.at(i));
            return record;
        };
        // Hits in visible-name order: B,4, B1, B2, B3.
        add(*FQuery->ObjectAt(1), u"S1"_s, {u"3.048"_s, u"1.5"_s, u"9"_s, u"dry"_s})->GetValueExtWrite(9)->SetMesChar(
            u"<"_s);
        add(*FQuery->ObjectAt(1), u"S2"_s, {u"6.096"_s, u"2"_s, u"10"_s, u"wet"_s});
        add(*FQuery->ObjectAt(3), u"S3"_s, {u"1"_s, u"0.5"_s, u"8"_s, u"dry"_s});
        database.MEASUREMENTS_InsertTable(*gws, *samples, 3782, msop_NewSMPID);
        // Set after the samples are stored, so their depths stay metric and the conversion has to
        // happen during the export.
        Run(u"UPDATE %1 SET OPT_PARAM = 8 WHERE LOCID = 1"_s.arg(T(u"LOC_LOCREG"_s)));

        FRequest.DataTypeDesc = u"GWS"_s;
        FRequest.ExportKind = GetResMessage(7630);
        FRequest.ExportFile = u"/tmp/out.csv"_s;
        FRequest.LocationData = false;
        // Deliberately not in the order of the data type, so that a test can tell which of the two
        // orders the output follows.
        FRequest.FieldList = {u"TEMP"_s, u"DEPTH"_s, u"LEVEL"_s};
        FInteraction.Notices.clear();
    }
};

TEST_P(KQMesExportValuesTest, TheListedParametersAreWrittenConvertedMarkedAndPreSelected)
{
    TKOwned<TKClass_PreSelection> selection = TK_Kolvex::CreateRoot<TKClass_PreSelection>();
    TKClass_Selector* selector = selection->Selectors()->AddSelector();
    selector->SetSelectionObject(u"GWS"_s);
    // S1 with 9 and S3 with 8 pass; S2 with exactly 10 does not.
    selector->SetExpressionMacro(u"$TEMP$ < 10"_s);
    // A borrowed pointer: the selection has to live until the export has returned, and the request
    // is set back to null before the second run.
    FRequest.Selectors = selection.get();
    FQuery->ExportMesData(FRequest);

    // NOTE is not in the field list; the data table follows the list's order.
    EXPECT_EQ(FWriter.Parameters, (QStringList{u"DEPTH"_s, u"LEVEL"_s, u"TEMP"_s}));
    // S2 fails the pre-selection; B1's depth is shown in feet, its value below the limit marked.
    EXPECT_EQ(FWriter.Tables, (QStringList{u"TEMP|DEPTH|LEVEL"_s, u"9|10|-1.5"_s, u"TEMP|DEPTH|LEVEL"_s,
                                           u"8|1|0.5"_s}));
    ASSERT_EQ(FInteraction.Notices.size(), 1);
    EXPECT_EQ(FInteraction.Notices[0].Msg, GetResMessage(7321) + u' ' + GetResMessageFmt(6266, {u"2"_s}));

    // Without a pre-selection and a field list every sample and parameter is written.
    FWriter.Tables.clear();
    FRequest.Selectors = nullptr;
    FRequest.FieldList.clear();
    FQuery->ExportMesData(FRequest);
    EXPECT_EQ(FWriter.Parameters, (QStringList{u"DEPTH"_s, u"LEVEL"_s, u"TEMP"_s, u"NOTE"_s}));
    // S2 is back with 6.096 / 0.3048 = 20 feet. Both samples of B1 now stand under one header, and
    // the columns follow the data type.
    EXPECT_EQ(FWriter.Tables, (QStringList{u"DEPTH|LEVEL|TEMP|NOTE"_s, u"10|-1.5|9|dry"_s, u"20|2|10|wet"_s,
                                           u"DEPTH|LEVEL|TEMP|NOTE"_s, u"1|0.5|8|dry"_s}));
}

INSTANTIATE_TEST_SUITE_P(Backends, KQMesExportValuesTest, ::testing::Values(KDOTestBackend::SQLite),
                         KDOTestBackendName);

// Documents named by ARNUM: the file A1.pdf for B1 and B3; none for B2 ("A2"); B,4 has no value.
class KQImportDocumentsTest : public KQImportGeneralDataTest {
protected:
    void SetUp() override
    {
        KQImportGeneralDataTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(FFolder.isValid());
        auto* project = dynamic_cast<TKClass_DatabaseProject*>(FQuery->ProjektNeeded(*FQuery->ObjectAt(0)));
        ASSERT_TRUE(project && project->Database());
        FDatabase = project->Database();
        // The document tables are not part of the base setup; they must exist before Documents
        // reads them or an import writes to them.
        FDatabase->DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
        FFile = FFolder.filePath(u"A1.pdf"_s);
        // Eight bytes of content, which the size test sets against a maximum of 4.
        SaveTextFileUTF8(FFile, u"%PDF one"_s);
        // B7.pdf is merely listed and never created. No hit has that number, so the import has no
        // reason to open it.
        FFiles = {FFile, FFolder.filePath(u"B7.pdf"_s)};
        FInteraction.Captions.clear();
    }
    QStringList Import(TKClass_KQQuery::TImportDocumentsOptions Options, qint64 MaxSize = 0)
    {
        TStringList protocol;
        // The field ARNUM is compared with the file names without their extension: A1 finds
        // A1.pdf.
        FQuery->OBJECTS_ImportDocumentFiles(QString(), u"pdf"_s, u"ARNUM"_s, u"\\Documents\\Reports"_s, QString(),
                                            u"REPORT"_s, FFiles, protocol, *FDatabase, MaxSize, Options);
        return protocol.ToQStringList();
    }
    // Name and file path of each stored document in the order of their ids. The path is filled for
    // a document that refers to its file and empty for one whose content is stored.
    QStringList Documents()
    {
        return Rows(u"SELECT ADC_NAME, ADC_FILE FROM %1 ORDER BY ADC_ID"_s.arg(T(u"ADC_ADCDATA"_s)));
    }
    QTemporaryDir FFolder;
    QString FFile;
    QStringList FFiles;
    TPJO_Database* FDatabase = nullptr;
};

TEST_P(KQImportDocumentsTest, FilesOfTheMappingValueAreImportedOnceAndThenReportedOrReplaced)
{
    const QString ok = u"----"_s + GetResMessage(1043);
    QStringList protocol = Import(0);
    // The count of imports and an empty line come first, then a line per hit that has a value. B2
    // is told that there is no file for A2, while B,4 without a number gets no line at all.
    EXPECT_EQ(protocol, (QStringList{GetResMessage(8337) + u": 2"_s, QString(),
                                     u"PRJ0010001BOR000:--    --  (A1)  "_s + ok,
                                     u"PRJ0010002BOR000:--    --    ----"_s + GetResMessageFmt(2956, {u"A2"_s}),
                                     u"PRJ0010003BOR000:--    --  (A1)  "_s + ok}));
    // One file serves two objects: B1 and B3 each get a document record of their own.
    EXPECT_EQ(Documents(), (QStringList{u"A1|"_s + FFile, u"A1|"_s + FFile}));
    EXPECT_EQ(FInteraction.Captions.first(), GetResMessage(8324));
    // The steps count the hits and not the files, so B,4 is included although it has nothing to
    // import.
    EXPECT_EQ(FInteraction.Texts.mid(0, 4), (QStringList{u"1 / 4"_s, u"2 / 4"_s, u"3 / 4"_s, u"4 / 4"_s}));

    protocol = Import(0);
    // A repeated import without the overwrite option reports both documents under another heading
    // instead of the count of imports.
    EXPECT_EQ(protocol.mid(0, 2), (QStringList{GetResMessage(8339) + u": 2"_s, QString()}));
    EXPECT_EQ(protocol.at(2), u"PRJ0010001BOR000:--    --    ----"_s + GetResMessageFmt(3539, {u"A1"_s}));

    // Replacing keeps one record per object, with the new content stored.
    protocol = Import(TKClass_KQQuery::tido_Overwrite | TKClass_KQQuery::tido_SaveAsFile);
    // The replaced documents count as imported and as replaced, which gives two heading lines and
    // moves the first object's line to index 3.
    EXPECT_EQ(protocol.mid(0, 3),
              (QStringList{GetResMessage(8337) + u": 2"_s, GetResMessage(8338) + u": 2"_s, QString()}));
    EXPECT_TRUE(protocol.at(3).endsWith(ok + u' ' + GetResMessage(8326))) << protocol.at(3).toStdString();
    // Still two records, so the old ones were replaced. Their paths are empty now that the content
    // is in the database.
    EXPECT_EQ(Documents(), (QStringList{u"A1|"_s, u"A1|"_s}));
}

TEST_P(KQImportDocumentsTest, StoredContentOverTheMaximumIsNotImported)
{
    // The limit of 4 bytes is below the 8 bytes of the file, so both B1 and B3 are turned down and
    // the import goes on to its report.
    const QStringList protocol = Import(TKClass_KQQuery::tido_SaveAsFile, 4);
    EXPECT_EQ(protocol.mid(0, 2), (QStringList{GetResMessage(8340) + u": 2"_s, QString()}));
    EXPECT_EQ(protocol.at(2),
              u"PRJ0010001BOR000:--    --    ----"_s + GetResMessageFmt(8329, {FormatByteSize(4)}));
    EXPECT_TRUE(Documents().isEmpty());
}

TEST_P(KQImportDocumentsTest, DepthRangesNeedTheNameParser)
{
    try {
        Import(TKClass_KQQuery::tido_Depth);
        ADD_FAILURE() << "no refusal";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 10972);
    }
    EXPECT_TRUE(Documents().isEmpty());
    // The refusal comes before the progress window opens, and so before any hit is looked at.
    EXPECT_TRUE(FInteraction.Captions.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, KQImportDocumentsTest, ::testing::Values(KDOTestBackend::SQLite),
                         KDOTestBackendName);

TEST(KQQueryJobsNames, PlainIdentifiers)
{
    // A plain name starts with a letter or an underscore, and digits may follow later. Blanks,
    // quotes and semicolons are out, as are an empty name and a letter beyond ASCII such as the
    // one in "Ärger".
    const struct {
        const char* Name;
        bool Plain;
    } cases[] = {{"EXP_K1GROUND", true}, {"_t1", true}, {"1table", false}, {"", false},
                 {"a b", false},         {"a;b", false}, {"t\"x", false}, {"Ärger", false}};
    for (const auto& c : cases)
        EXPECT_EQ(KQIsPlainIdentifier(QString::fromUtf8(c.Name)), c.Plain) << c.Name;
}

// Runs the tests written for the base fixture. The fixtures derived from it have their own
// instantiations above, because a derived fixture does not take over the tests of its base.
INSTANTIATE_TEST_SUITE_P(Backends, KQQueryJobsTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_KQQueryJobs_test
