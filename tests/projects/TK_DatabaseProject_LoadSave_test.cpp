/*
 * Runs a database project against a SQLite test database and checks the SQL it sends, the rows it
 * leaves and the objects it reads back. The save tests prepare one object in memory that matches
 * its stored rows, change it, set the update marks by hand and save; the load tests build on the
 * same fixture, add the register and head rows and load fresh objects. The project under test
 * records its reads and executions, so a test resets that recording just before the step it
 * measures. User questions are answered from a queue that has to be filled before the call that
 * asks. Failures are compared as message lines, with the cause first and the message of the outer
 * operation last.
 */
#include "projects/TK_DatabaseProject.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_KolvexStream.h"
#include "core/util/CodePages.h"
#include "dictionaries/DictionaryClasses.h"
#include "dictionaries/DictionaryOptions.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "ui/forms/files/KolvexZipUtils.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/projects/KolvexObjectTestClasses.h"
#include "tests/projects/CustomerObject_fixture.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "db/project/TK_ProjectParams.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_Invid.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "db/connection/KDO_ADOConnection.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"

#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_DatabaseProject_Save_test {
namespace {

// Object 1 of PRJ001 of type BOHRUNG with one head row and 20 layers (record ids 1 to 20) in
// the database and, as loaded, in memory; a row of object 2 in the layer table that no save
// of object 1 may touch.
class SaveTest : public DatabaseProjectFixture {
protected:
    // The base classes are registered first, then the ones these tests add: object classes, the
    // test class data that the K1GRDYDA test casts to, and the dictionary classes.
    void RegisterClasses() override
    {
        DatabaseProjectFixture::RegisterClasses();
        RegisterKolvexObjectClasses();
        RegisterTestClassDataClasses();
        RegisterDictionaryClasses();
    }

    void SetUp() override
    {
        DatabaseProjectFixture::SetUp();
        // A skip or fatal failure inside the base SetUp only leaves that function, so it has to be
        // checked here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        TKOwned<TKClass_ObjectTypeDefinitions> definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        BuildTestObjectType(*definitions);
        // TEXT is added before the type is registered and its tables are checked, because the rows
        // inserted below already write that column.
        definitions->GetTableStructures()->TableStructureByDescriptor(u"LAYERS"_s)->FieldDefs()->AddField(
            u"TEXT"_s, u"C"_s, 80, 0, 4, 0, u"Text"_s);
        // A failed ASSERT leaves SetUp at once with FObject still null; GoogleTest then does not
        // run the test body, and LoadTest::SetUp checks for the same case.
        ASSERT_EQ(Db().LOCTYPE_Register(u"TESTBOR"_s, definitions.get(), false), 1);
        Db().TABLES_CheckObjectTypeLOCTables(u"TESTBOR"_s);
        for (int i = 1; i <= 20; ++i)
            AddLayerRow(1, i);
        // Has the same record id as a layer of object 1, so a save that selected rows by RECID
        // alone would show up in this row.
        AddLayerRow(2, 1);
        FObject = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        // The object takes its type from the database's definitions, so this has to follow the
        // registration above.
        FObject->GetObjectTypeDefinitions()->AddObjectType(Db().DatabaseOTD(), u"TESTBOR"_s, true);
        FObject->GetParams()->SetProjectID(u"PRJ001"_s);
        FObject->GetParams()->SetLOCID(1);
        TKClass_Table* layers = FObject->TABLES_CreateObjectTable(u"LAYERS"_s);
        ASSERT_NE(layers, nullptr);
        // Memory gets the same ids and values as the rows inserted above. Since nothing was read
        // from the database, the two sides agree only as long as AddLayerRow and SetLayer use the
        // same formulas.
        for (int i = 1; i <= 20; ++i)
            SetLayer(layers->GetTableData()->AppendRecord(i, false), i);
        // Building the table by hand may not count as a change: the tests expect a save to send
        // only what they alter afterwards.
        FObject->TABLES_ResetUpdateFlags();
        // Statements and questions from the setup are dropped, so that counts and indexes in the
        // tests start at zero.
        Project().ResetRecording();
        FInteraction.Questions.clear();
    }

    void TearDown() override
    {
        // Destroys the object before the base class tears down. Left to the member's destructor,
        // it would live until after the whole TearDown had run.
        FObject.reset();
        DatabaseProjectFixture::TearDown();
    }

    void AddLayerRow(int locID, int i)
    {
        // Placeholder %3 is used twice, for the record id and within the text. For locID 1 and i 5
        // the values are ('PRJ001', 1, 5, 5, 'Sand 5').
        Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, DEPTH, TEXT) VALUES ('PRJ001', %2, %3, %4, 'Sand %3')"_s
                .arg(T(u"LOC_LAYERS"_s))
                .arg(locID)
                .arg(i)
                .arg(i));
    }
    // Field 2 is DEPTH and field 3 is TEXT, the same numbers as in the parameters :P2 and :P3 of
    // the expected statements. Only the values are set here; a change to an existing record also
    // needs the marks that ChangeLayer sets.
    static void SetLayer(TKClass_Record* record, int i)
    {
        record->SetValue(2, QString::number(i));
        record->SetValue(3, u"Sand %1"_s.arg(i));
    }
    // Refers to the layer table of FObject, which has to exist. In LoadTest this is still the
    // object built in SetUp, not one returned by Load.
    TKClass_TableData& Layers() { return *FObject->TABLES_FindTable(u"LAYERS"_s)->GetTableData(); }
    // Every layer row in the database: "locid|recid|depth|text", ordered.
    QString LayerRows()
    {
        QStringList rows;
        QSqlQuery query(Db().ADOConnection()->Database());
        EXPECT_TRUE(query.exec(u"SELECT LOCID, RECID, DEPTH, TEXT FROM %1 ORDER BY LOCID, RECID"_s.arg(
            T(u"LOC_LAYERS"_s))));
        // The depth passes through a double, so that it prints as 5 whether the database returns
        // it as a whole number or as 5.0. Layer 5 of object 1 becomes "1|5|5|Sand 5".
        while (query.next())
            rows.append(QStringList{query.value(0).toString(), query.value(1).toString(),
                                    QString::number(query.value(2).toDouble()), query.value(3).toString()}
                            .join(u'|'));
        return rows.join(u'\n');
    }
    // The recorded statements in order of execution, each on one line, so that the expected text
    // needs no line breaks. The replacement works on a copy and leaves the recording as it was.
    QStringList SQLs()
    {
        QStringList list;
        for (const auto& statement : Project().Executes)
            list.append(QString(statement.SQL).replace(u"\r\n"_s, u" "_s));
        return list;
    }
    // Changes a text and sets both marks of an update, the state of the record and the flag of its
    // table. The index counts from 0, so index 4 is the layer with record id 5.
    void ChangeLayer(qsizetype index, const QString& text)
    {
        TKClass_Record* record = Layers().Record(index);
        record->SetValue(3, text);
        record->SetRecordState(trst_update);
        Layers().WasUpdateC = true;
    }

    // The object under test, created anew in each SetUp. It is null if SetUp stopped early.
    TKOwned<TKClass_KolvexObject> FObject;
};

TEST_P(SaveTest, OneChangedLayerGivesOneUpdateWithOneRecord)
{
    ChangeLayer(4, u"Clay"_s);
    Project().OBJECT_Save(*FObject, {});
    ASSERT_EQ(Project().Executes.size(), 1);
    const QString table = Project().SQL_GetTableName(u"LOC_LAYERS"_s);
    // The record id is the key in the WHERE part and is bound as :P1, while both data fields are
    // written although only the text changed.
    EXPECT_EQ(SQLs().at(0), u"UPDATE "_s + table + u" SET  DEPTH = :P2, TEXT = :P3  WHERE "_s +
                                Project().SQL_GetLocIDClausel(1) + u" AND (RECID = :P1)"_s);
    EXPECT_EQ(Project().Executes.at(0).Records, 1);
    // Recorded values have the form "parameter=value": :P1 holds record id 5, the layer at index
    // 4.
    EXPECT_TRUE(Project().Executes.at(0).Values.contains(u"1=5"_s));
    EXPECT_TRUE(LayerRows().contains(u"1|5|5|Clay"_s));
    EXPECT_TRUE(LayerRows().contains(u"2|1|1|Sand 1"_s));
    // The marks are reset: a second save sends nothing.
    EXPECT_FALSE(Layers().WasUpdateC);
    // Emptied so that the list below shows the second save alone.
    Project().ResetRecording();
    Project().OBJECT_Save(*FObject, {});
    EXPECT_TRUE(Project().Executes.isEmpty());
}

TEST_P(SaveTest, DeletedAndNewRecordGiveDeleteThenInsert)
{
    Layers().DeleteRecord(2);   // record id 3
    // The second argument true makes the record a new one for the save, which answers with an
    // INSERT. The setup passes false for records that are already stored.
    TKClass_Record* added = Layers().AppendRecord(21, true);
    SetLayer(added, 21);
    Layers().WasUpdateC = true;
    Project().OBJECT_Save(*FObject, {});
    // The order matters as well as the content: the DELETE is expected at index 0 and the INSERT
    // at index 1.
    const QStringList sql = SQLs();
    ASSERT_EQ(sql.size(), 2);
    EXPECT_EQ(sql.at(0), u"DELETE FROM "_s + Project().SQL_GetTableName(u"LOC_LAYERS"_s) + u" WHERE  "_s +
                             Project().SQL_GetLocIDClausel(1) + u" AND RECID = 3"_s);
    EXPECT_EQ(sql.at(1), u"INSERT INTO "_s + Project().SQL_GetTableName(u"LOC_LAYERS"_s) +
                             u" ( PRJ_ID, LOCID, RECID, DEPTH, TEXT)  VALUES ( 'PRJ001', 1, :P1, :P2, :P3)"_s);
    EXPECT_EQ(Project().Executes.at(1).Records, 1);
    const QString rows = LayerRows();
    // The separator after the 3 keeps the pattern from matching another record id that begins with
    // 3.
    EXPECT_FALSE(rows.contains(u"1|3|"_s));
    EXPECT_TRUE(rows.contains(u"1|21|21|Sand 21"_s));
}

TEST_P(SaveTest, DuplicateRecordIdsRewriteTheTableInChunksOf500)
{
    Layers().ClearRecords();
    // 1001 records are two full chunks and one left over, 500 + 500 + 1, which shows both the
    // limit and the short last chunk.
    for (int i = 1; i <= 1001; ++i)
        SetLayer(Layers().AppendRecord(i, true), i);
    // The appended ids 1 to 1001 are all different; the flag is set by hand to put the table in
    // the state of one that was loaded with duplicate ids.
    Layers().DuplRecIDsLoaded = true;
    Layers().WasUpdateC = true;
    Project().OBJECT_Save(*FObject, {});
    const QStringList sql = SQLs();
    // One DELETE for the layer rows of the object, without a record id, followed by three INSERT
    // executions.
    ASSERT_EQ(sql.size(), 4);
    EXPECT_EQ(sql.at(0),
              u"DELETE FROM "_s + Project().SQL_GetTableName(u"LOC_LAYERS"_s) + u" WHERE  "_s +
                  Project().SQL_GetLocIDClausel(1));
    EXPECT_EQ(Project().Executes.at(1).Records, 500);
    EXPECT_EQ(Project().Executes.at(2).Records, 500);
    EXPECT_EQ(Project().Executes.at(3).Records, 1);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM %1 WHERE LOCID = 1"_s.arg(T(u"LOC_LAYERS"_s))).toInt(), 1001);
    // The DELETE is limited to the object, so the row of object 2 survives the rewrite.
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM %1 WHERE LOCID = 2"_s.arg(T(u"LOC_LAYERS"_s))).toInt(), 1);
}

// A failure at any execution of a save leaves every row as it was; the marks stay, so the
// retry writes the same changes.
TEST_P(SaveTest, AFailureAtAnyExecutionLeavesTheDatabaseAsBefore)
{
    const QString before = LayerRows();
    // With 600 records the save runs three executions: the DELETE, 500 inserts and 100 inserts.
    // The loop lets each of them fail once.
    for (int failAt = 1; failAt <= 3; ++failAt) {
        SCOPED_TRACE(failAt);
        // The table is filled again in each round, so that each failure meets the same unsaved
        // state.
        Layers().ClearRecords();
        for (int i = 1; i <= 600; ++i)
            SetLayer(Layers().AppendRecord(i, true), i);
        Layers().DuplRecIDsLoaded = true;
        Layers().WasUpdateC = true;
        Project().ResetRecording();
        Project().FailExecute = EKolvexError::CreateStr(u"The connection was lost."_s);
        Project().FailExecuteAt = failAt;
        // Cleared in each round; otherwise the check below could pass on the flag left by the
        // round before.
        Project().LastSaveLocFailed = false;
        const QStringList lines = ErrorLines([&] { Project().OBJECT_SaveUpdates(*FObject, false); });
        ASSERT_FALSE(lines.isEmpty());
        // The last line is the message of the save as a whole; the simulated connection error is
        // the cause beneath it.
        EXPECT_EQ(lines.last(), GetResMessage(2017));
        EXPECT_TRUE(Project().LastSaveLocFailed);
        // The strictest case is failAt 3: the DELETE and the first 500 inserts have already run by
        // then, and they too must be undone.
        EXPECT_EQ(LayerRows(), before);
        EXPECT_TRUE(Layers().WasUpdateC);
    }
    // Removes the simulated error, so that the retry can go through.
    Project().FailExecute.reset();
    Project().ResetRecording();
    // Retry: the same changes go out again.
    FInteraction.QueueAnswer(mrRetry);
    EXPECT_TRUE(Project().OBJECT_SaveUpdates(*FObject, true));
    EXPECT_FALSE(Project().LastSaveLocFailed);
    // The 600 records written are the ones kept in memory from the last failed round, which shows
    // that the failure lost none of them.
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM %1 WHERE LOCID = 1"_s.arg(T(u"LOC_LAYERS"_s))).toInt(), 600);
}

TEST_P(SaveTest, AReadOnlyProjectIsRefusedBeforeAnyStatement)
{
    ChangeLayer(0, u"Clay"_s);
    // The option is added to the bits already set, so the other project options stay as they are.
    Project().ProjectParams()->SetPrjOptions(Project().ProjectParams()->PrjOptions() |
                                             TKClass_ProjectParams::PrjOptReadOnly);
    const QStringList lines = ErrorLines([&] { Project().OBJECT_Save(*FObject, {}); });
    // Two lines are expected: the cause, that the project is read-only, and then the message of
    // the failed save.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0), GetResMessage(2011));
    EXPECT_EQ(lines.at(1), GetResMessage(2017));
    EXPECT_TRUE(Project().Executes.isEmpty());
}

// The layer is changed and marked as in the other tests, so the empty list below is due to the
// option and not to a lack of changes.
TEST_P(SaveTest, OnlyRegisterTablesWriteNoDataTable)
{
    ChangeLayer(0, u"Clay"_s);
    Project().OBJECT_Save(*FObject, slo_OnlyRegTabs);
    EXPECT_TRUE(Project().Executes.isEmpty());
}

// The save question: after a failed save Retry or Abort, otherwise Yes or No unless there is
// nothing to ask.
TEST_P(SaveTest, SaveQuestion)
{
    Project().LastSaveLocFailed = true;
    // Answers are queued before the call, because the question is asked and answered inside it.
    FInteraction.QueueAnswer(mrRetry);
    EXPECT_TRUE(Project().OBJECT_CheckSaveQuery(true, u"B1"_s));
    ASSERT_EQ(FInteraction.Questions.size(), 1);
    EXPECT_EQ(FInteraction.Questions.at(0).Msg, GetResMessage(2119));
    EXPECT_EQ(FInteraction.Questions.at(0).Caption, GetResMessage(2016));
    EXPECT_EQ(FInteraction.Questions.at(0).DefaultButton, mbRetry);
    // Choosing Retry does not clear the flag; that is left to a save that succeeds. Abort, checked
    // next, gives up the save and clears it.
    EXPECT_TRUE(Project().LastSaveLocFailed);

    FInteraction.QueueAnswer(mrAbort);
    EXPECT_FALSE(Project().OBJECT_CheckSaveQuery(true, u"B1"_s));
    EXPECT_FALSE(Project().LastSaveLocFailed);

    // Without CheckAutoSave no question.
    FInteraction.Questions.clear();
    EXPECT_TRUE(Project().OBJECT_CheckSaveQuery(false, u"B1"_s));
    EXPECT_TRUE(FInteraction.Questions.isEmpty());

    // No program configuration here: the question is asked.
    FInteraction.QueueAnswer(mrNo);
    EXPECT_FALSE(Project().OBJECT_CheckSaveQuery(true, u"B1"_s));
    FInteraction.QueueAnswer(mrYes);
    EXPECT_TRUE(Project().OBJECT_CheckSaveQuery(true, u"B1"_s));
    ASSERT_EQ(FInteraction.Questions.size(), 2);
    EXPECT_EQ(FInteraction.Questions.at(0).Msg, GetResMessageFmt(2120, {u"B1"_s}));
    // Checks the finished text too, since comparing two results of the same formatting would not
    // notice an object name missing from both.
    EXPECT_TRUE(FInteraction.Questions.at(0).Msg.contains(u"of 'B1'"_s));
}

TEST_P(SaveTest, SaveUpdatesWithNoAnswerWritesNothing)
{
    ChangeLayer(0, u"Clay"_s);
    FInteraction.QueueAnswer(mrNo);
    EXPECT_FALSE(Project().OBJECT_SaveUpdates(*FObject, true));
    EXPECT_TRUE(Project().Executes.isEmpty());
    // The change is still marked after a No, so a later save can write it.
    EXPECT_TRUE(Layers().WasUpdateC);
}

// TEST_P only defines the tests; this line gives them their parameter values and makes them run. A
// further backend is added to the list of values.
INSTANTIATE_TEST_SUITE_P(Backends, SaveTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_DatabaseProject_Save_test

namespace TK_DatabaseProject_Load_test {
namespace {

using TK_DatabaseProject_Save_test::SaveTest;

// Inherits the stored layers and the object type from SaveTest. The tests written for SaveTest do
// not run again here, because GoogleTest ties them to the fixture they name.
class LoadTest : public SaveTest {
protected:
    void SetUp() override
    {
        SaveTest::SetUp();
        // The ASSERTs in SaveTest::SetUp return only from that function, so a fatal failure there
        // has to be checked for here.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The long name here is "Borehole 1", while the head row below has "Bore 1". The
        // difference lets a test tell from which of the two tables a value was read.
        AddRegisterRow(u"PRJ001"_s, 1, u"TESTBOR"_s, 0, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"B1"_s, u"Borehole 1"_s);
        Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, SHORTNAME, LONGNAME) VALUES ('PRJ001', 1, 1, 'B1', 'Bore 1')"_s
                .arg(T(u"LOC_GD_MAIN"_s)));
        Project().ResetRecording();
    }
    // Builds a set of table types from their numbers; Set({2, 8}) has just the bits 2 and 8 set.
    static TLTO_TabSet Set(std::initializer_list<int> types)
    {
        TLTO_TabSet set;
        for (const int type : types)
            set.set(size_t(type));
        return set;
    }
    // Loads object 1 into a new object that the caller owns. An empty load set means no
    // restriction to certain tables, and an empty skip set leaves nothing out.
    TKOwned<TKClass_KolvexObject> Load(const TLTO_TabSet& load, const TLTO_TabSet& skip)
    {
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        Project().OBJECT_LoadByID(*object, 1, load, skip);
        return object;
    }
};

TEST_P(LoadTest, AllTablesAreReadInOneCallAndEmptyOnesAreDropped)
{
    TKOwned<TKClass_KolvexObject> object = Load({}, {});
    EXPECT_EQ(Project().ReadSets, 2);   // the register row, then every data table at once
    // Data tables of the type that are not class data: GD_MAIN, GD_EXTRA, LAYERS, LAYERS2,
    // FILTERS, SAMPLES, SVLAYERS, LINKS.
    EXPECT_EQ(Project().ReadsOf(u"LOC_"_s) - Project().ReadsOf(u"LOC_LOCREG"_s), 8);
    EXPECT_EQ(Project().ReadsOf(u"K1GRDYDA"_s), 0);
    ASSERT_NE(object->TABLES_FindTable(u"LAYERS"_s), nullptr);
    ASSERT_NE(object->TABLES_FindTable(u"GD_MAIN"_s), nullptr);
    // FILTERS and LAYERS2 are among the tables read but have no rows for this object, so the
    // loaded object has no table for them. Callers have to expect a null pointer.
    EXPECT_EQ(object->TABLES_FindTable(u"FILTERS"_s), nullptr);
    EXPECT_EQ(object->TABLES_FindTable(u"LAYERS2"_s), nullptr);
    const TKClass_TableData& layers = *object->TABLES_FindTable(u"LAYERS"_s)->GetTableData();
    ASSERT_EQ(layers.RecordCount(), 20);
    EXPECT_EQ(layers.Record(4)->RecordID, 5);
    EXPECT_EQ(layers.Record(4)->GetValue(3), u"Sand 5"_s);
    EXPECT_TRUE(layers.Record(4)->GetValue(0).isEmpty());
    EXPECT_FALSE(layers.WasUpdateC);
    // "Bore 1" comes from the head row, not from the register row, which says "Borehole 1".
    EXPECT_EQ(object->GENDATA_GetLongName(), u"Bore 1"_s);
    EXPECT_EQ(object->GetProjectID(), u"PRJ001"_s);
    EXPECT_TRUE(object->DataSeqDataLoaded);
    // The layers come sorted by depth.
    bool ordered = false;
    // The blank after LOC_LAYERS keeps a read of LOC_LAYERS2 from satisfying the check.
    for (const auto& read : Project().Reads)
        ordered = ordered || (read.SQL.contains(u"LOC_LAYERS "_s) && read.SQL.endsWith(u" ORDER BY DEPTH"_s));
    EXPECT_TRUE(ordered);
    // The object's definitions are left without the project-id field.
    EXPECT_FALSE(object->TABLES_FindStructure(u"LAYERS"_s)->FieldDefs()->HasField(u"PRJ_ID"_s));
}

TEST_P(LoadTest, ALoadedObjectIsInitialisedAndRemembersItsValues)
{
    // Written before the load, because these are the three values that the object is expected to
    // remember from its head record.
    Run(u"UPDATE %1 SET TK25 = '3546', ARNUM = 'A7', XCOORD = '3500000.5' WHERE LOCID = 1"_s.arg(T(u"LOC_GD_MAIN"_s)));
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    // Set to true first, so that the false expected below can only come from the load.
    object->REM_MEDRO_CalcGemError = true;
    Project().OBJECT_Load(*object, 1, u"TESTBOR"_s, u"20261201"_s, 0x4, tuc_original, {}, {}, lim_NoCheck);
    EXPECT_EQ(object->ParentProject, &Project());
    EXPECT_EQ(object->GetObjectID(), 1u);
    EXPECT_EQ(object->CreateDate(), u"20261201"_s);
    EXPECT_EQ(object->GetParams()->INVID(), object->INVID_GetLocationINVID());
    // Stored imperial, but the type has no dynamic units: the loaded object is metric.
    EXPECT_EQ(object->GetParams()->GetObjectTypeUnits(), tkotu_metric);
    // The options passed in were 0x4; nothing of them is left once the units have been set to
    // metric.
    EXPECT_EQ(object->LocRegOptions(), 0u);
    EXPECT_EQ(object->REM_LoadTK25, u"3546"_s);
    EXPECT_EQ(object->REM_LoadARNUM, u"A7"_s);
    EXPECT_DOUBLE_EQ(object->REM_CurrentXCoord, 3500000.5);
    EXPECT_FALSE(object->REM_MEDRO_CalcGemError);
    // Remembering reads the loaded head records only: no missing one is created.
    EXPECT_EQ(object->TABLES_FindTable(u"GD_EXTRA"_s), nullptr);
}

TEST_P(LoadTest, LoadAndSkipSetsChooseTheTables)
{
    // Type 1 covers the general data, so both GD_MAIN and GD_EXTRA are read, two reads for the
    // prefix LOC_GD_.
    TKOwned<TKClass_KolvexObject> general = Load(Set({1}), {});
    EXPECT_EQ(Project().ReadsOf(u"LOC_GD_"_s), 2);
    EXPECT_EQ(Project().ReadsOf(u"LOC_LAYERS"_s), 0);
    EXPECT_EQ(general->TABLES_FindTable(u"LAYERS"_s), nullptr);

    Project().ResetRecording();
    // Here the load set is empty and the skip set does the choosing: the layers drop out, while
    // GD_MAIN, whose type is not listed, is still read.
    TKOwned<TKClass_KolvexObject> noValues = Load({}, Set({11, 2}));
    EXPECT_EQ(Project().ReadsOf(u"LOC_LAYERS"_s), 0);
    EXPECT_EQ(Project().ReadsOf(u"LOC_GD_MAIN"_s), 1);
    EXPECT_FALSE(noValues->DataSeqDataLoaded);
}

TEST_P(LoadTest, AMissingRegisterRowFailsBeforeAnyTableIsRead)
{
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    // The setup adds a register row for object 1 only, so id 9 is not found, and the message names
    // that id.
    const QStringList lines = ErrorLines([&] { Project().OBJECT_LoadByID(*object, 9, {}, {}); });
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), GetResMessageFmt(2025, {9}));
    EXPECT_EQ(Project().ReadsOf(u"LOC_LAYERS"_s), 0);
}

TEST_P(LoadTest, ALoadFailureCarriesTheOpenMessage)
{
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    // Dropping one of the tables that the load reads makes it fail part of the way through.
    Run(u"DROP TABLE %1"_s.arg(T(u"LOC_LINKS"_s)));
    const QStringList lines = ErrorLines([&] {
        // The type and the other register values are passed in directly, unlike in
        // OBJECT_LoadByID, which takes them from the register row.
        Project().OBJECT_Load(*object, 1, u"TESTBOR"_s, u"20261201"_s, 0, tuc_original, {}, {}, lim_NoCheck);
    });
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), GetResMessage(2014));
}

TEST_P(LoadTest, LoadAfterSaveGivesTheSameObject)
{
    TKOwned<TKClass_KolvexObject> object = Load({}, {});
    // One update, one delete and one insert go into a single save. Index 1 is record id 2, so the
    // 20 layers become 19 and then 20 again.
    TKClass_TableData& layers = *object->TABLES_FindTable(u"LAYERS"_s)->GetTableData();
    layers.Record(0)->SetValue(3, u"Gravel"_s);
    layers.Record(0)->SetRecordState(trst_update);
    layers.DeleteRecord(1);
    // Depth 30 is the greatest, so the new layer comes last in the sorted reload, just as it does
    // in memory. The comparison by index below depends on this.
    SetLayer(layers.AppendRecord(30, true), 30);
    layers.WasUpdateC = true;
    Project().OBJECT_Save(*object, {});
    TKOwned<TKClass_KolvexObject> again = Load({}, {});
    const TKClass_TableData& reread = *again->TABLES_FindTable(u"LAYERS"_s)->GetTableData();
    ASSERT_EQ(reread.RecordCount(), 20);
    QStringList before;
    QStringList after;
    for (qsizetype i = 0; i < layers.RecordCount(); ++i) {
        before.append(QString::number(layers.Record(i)->RecordID) + u'|' + layers.Record(i)->GetValue(3));
        after.append(QString::number(reread.Record(i)->RecordID) + u'|' + reread.Record(i)->GetValue(3));
    }
    EXPECT_EQ(after, before);
    EXPECT_EQ(after.first(), u"1|Gravel"_s);
}

// The recoding at every save keeps a quoted text as the user wrote it, blanks at its edges too.
TEST_P(LoadTest, QuotedTextsKeepTheirBlanksThroughSaveAndReload)
{
    // The recoding dictionary "GEOX": codes S and G, plain texts allowed.
    const SingleDictionaryRegistration registration(u"GEOX"_s, {u"S"_s, u"G"_s}, DictionaryOptions::Recode);
    // Assigned before the first load, so that the field already has its dictionary when the object
    // is loaded and saved.
    Db().DatabaseOTD().GetTableStructures()->TableStructureByDescriptor(u"LAYERS"_s)->FieldDefs()
        ->FindFieldDef(u"TEXT"_s)->SetField_Dic(u"GEOX"_s);
    TKOwned<TKClass_KolvexObject> object = Load({}, {});
    TKClass_TableData& layers = *object->TABLES_FindTable(u"LAYERS"_s)->GetTableData();
    const qint32 text = object->TABLES_FindStructure(u"LAYERS"_s)->FieldDefs()->FindFieldIndex(u"TEXT"_s);
    ASSERT_GE(text, 0);
    // Mixes codes with quoted texts that have blanks at their edges and, in the second one, a
    // double blank inside. Trimming or joining blanks during the recoding would change the string.
    layers.Record(0)->SetValue(text, u"S,' fein ',G;'  two  blanks '"_s);
    layers.Record(0)->SetRecordState(trst_update);
    layers.WasUpdateC = true;
    Project().OBJECT_Save(*object, {});
    TKOwned<TKClass_KolvexObject> again = Load({}, {});
    EXPECT_EQ(again->TABLES_FindTable(u"LAYERS"_s)->GetRecord(0)->GetValue(text), u"S,' fein ',G;'  two  blanks '"_s);
}

// Asking whether the general data changed creates nothing: an untouched object of a type whose
// rule stamps the date of a change, with a secondary general-data table without head row,
// saves without a statement and keeps its stamp.
TEST_P(LoadTest, AnUntouchedObjectSavesNothingAndKeepsItsChangeStamp)
{
    TKOwned<TKClass_ObjectTypeDefinitions> definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    // SHORTNAME, LONGNAME and DATAEND stand in the main general-data table; GD_MORE is of the same
    // table type 1 but never gets a row. OptMainTab is a bit position, hence the shift.
    BuildCustomerType(*definitions, u"ABDBVOSK"_s, {u"SHORTNAME"_s, u"LONGNAME"_s, u"DATAEND"_s},
                      {{u"GD_VOSK"_s, 1, {u"SHORTNAME"_s, u"LONGNAME"_s, u"DATAEND"_s},
                        1u << TKClass_TableDescription::OptMainTab},
                       {u"GD_MORE"_s, 1, {u"NOTE"_s}}});
    ASSERT_EQ(Db().LOCTYPE_Register(u"ABDBVOSK"_s, definitions.get(), false), 1);
    Db().TABLES_CheckObjectTypeLOCTables(u"ABDBVOSK"_s);
    AddRegisterRow(u"PRJ001"_s, 2, u"ABDBVOSK"_s, 0, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"V2"_s, u"Well 2"_s);
    Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, SHORTNAME, LONGNAME, DATAEND) VALUES ('PRJ001', 2, 1, 'V2', "
        "'Well 2', '01.02.2020')"_s.arg(T(u"LOC_GD_VOSK"_s)));
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    Project().OBJECT_LoadByID(*object, 2, {}, {});
    ASSERT_EQ(object->GetObjectDescriptor(), u"ABDBVOSK"_s);
    // GD_MORE has no row and is therefore absent after the load. The same check follows the
    // question below, to show that asking did not create it.
    EXPECT_EQ(object->TABLES_FindTable(u"GD_MORE"_s), nullptr);

    EXPECT_FALSE(object->GENDATA_WasChanged());
    EXPECT_EQ(object->TABLES_FindTable(u"GD_MORE"_s), nullptr);
    // Run before the recording is reset and before the save, as this is a step in which an
    // unchanged object could wrongly get a new date.
    object->TABLES_SpecialCalcBeforeSave({});
    Project().ResetRecording();
    Project().OBJECT_Save(*object, {});
    EXPECT_TRUE(SQLs().isEmpty()) << SQLs().join(u'\n').toStdString();
    // The date in the head row is still the one inserted above, and GD_MORE still has no row.
    EXPECT_EQ(Scalar(u"SELECT DATAEND FROM %1 WHERE LOCID = 2"_s.arg(T(u"LOC_GD_VOSK"_s))), u"01.02.2020"_s);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM %1"_s.arg(T(u"LOC_GD_MORE"_s))), u"0"_s);

    // A change of the head record is one.
    object->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"V2a"_s, true, false);
    EXPECT_TRUE(object->GENDATA_WasChanged());
}

TEST_P(LoadTest, TheCurrentObjectIsLoadedOnce)
{
    // Fills the register information that is passed to OBJECT_LoadCurrent in the next call.
    Project().LOCREG_ReadInfo(1, lrlLOC, tuc_original);
    Project().OBJECT_LoadCurrent(1, Project().LOCRegInfo(), tuc_original, {}, {}, lim_NoCheck);
    auto* current = dynamic_cast<TKClass_KolvexObject*>(Project().CurrentLocation());
    ASSERT_NE(current, nullptr);
    // An unsaved change serves as a marker: a second load from the database would bring back "Sand
    // 1".
    current->TABLES_FindTable(u"LAYERS"_s)->GetTableData()->Record(0)->SetValue(3, u"Unsaved"_s);
    Project().ResetRecording();
    Project().OBJECT_LoadCurrent(1, Project().LOCRegInfo(), tuc_original, {}, {}, lim_NoCheck);
    // No read at all: the object with the requested id is already the current one and is kept
    // along with its unsaved text.
    EXPECT_EQ(Project().ReadSets, 0);
    EXPECT_EQ(current->TABLES_FindTable(u"LAYERS"_s)->GetTableData()->Record(0)->GetValue(3), u"Unsaved"_s);

    TKOwned<TKClass_Invid> invid = TK_Kolvex::CreateRoot<TKClass_Invid>();
    // The project id and the object id both have to match: PRJ001 with 1 is the current object,
    // while PRJ002 with 1 is a different one despite the same object id.
    invid->SetPrjLocID(u"PRJ001"_s, 1);
    EXPECT_FALSE(Project().OBJECT_NeedReload(*invid));
    invid->SetPrjLocID(u"PRJ002"_s, 1);
    EXPECT_TRUE(Project().OBJECT_NeedReload(*invid));
    // The pointer held in current is not used after this call, since the project no longer has a
    // current object.
    Project().OBJECT_ClearCurrent();
    EXPECT_EQ(Project().CurrentLocation(), nullptr);
    EXPECT_TRUE(Project().OBJECT_NeedReload(*invid));
}

TEST_P(LoadTest, ValueListFillsEntriesFromTheRegisterAndTheCurrentObject)
{
    Project().LOCREG_ReadInfo(1, lrlLOC, tuc_original);
    Project().OBJECT_LoadCurrent(1, Project().LOCRegInfo(), tuc_original, {}, {}, lim_NoCheck);
    TStringList entries;
    // The entry already has a value, to show that the old one is replaced and not added to.
    entries.Add(u"LOCREG.LONGNAME=old"_s);
    entries.Add(u"GD_MAIN.SHORTNAME"_s);
    entries.Add(u"LAYERS.DEPTH"_s);      // layers: no record is meant
    entries.Add(u"FILTERS.INVNAME"_s);   // no such table in the object
    entries.Add(u"GD_MAIN.X"_s);
    entries.Add(u"GD_MAIN.LONGNAME"_s);
    // Entries are filled in order and the unknown field X at index 4 stops the run. Indexes 0 to 3
    // keep their results, and index 5 stays as it was although its field exists.
    const QStringList lines = ErrorLines([&] { Project().OBJECT_GetValueList(entries, QString()); });
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), GetResMessageFmt(7353, {u"X"_s, u"GD_MAIN"_s}));
    EXPECT_EQ(entries.Strings(0), u"LOCREG.LONGNAME=Borehole 1"_s);
    EXPECT_EQ(entries.Strings(1), u"GD_MAIN.SHORTNAME=B1"_s);
    // A layer table has many records and the entry names none, so the value is empty and not an
    // error. A table that the object lacks is treated alike; only an unknown field in an existing
    // table raises.
    EXPECT_EQ(entries.Strings(2), u"LAYERS.DEPTH="_s);
    EXPECT_EQ(entries.Strings(3), u"FILTERS.INVNAME="_s);
    EXPECT_EQ(entries.Strings(4), u"GD_MAIN.X"_s);
    EXPECT_EQ(entries.Strings(5), u"GD_MAIN.LONGNAME"_s);
}

TEST_P(LoadTest, FieldDefsOfEntriesDropUnknownOnes)
{
    TStringList entries;
    entries.Add(u"LOCREG.XCOORD"_s);
    entries.Add(u"NOPE.X"_s);
    entries.Add(u"LOCREG.LONGNAME"_s);
    TKOwned<TKClass_FieldDefs> fields = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    Project().OBJECT_GetFieldDefs(entries, *fields, u"TESTBOR"_s);
    // NOPE.X is removed from the list itself, so entries and fields stay parallel: index 0 is
    // XCOORD and index 1 is LONGNAME in both.
    ASSERT_EQ(entries.Count(), 2);
    EXPECT_EQ(entries.Strings(1), u"LOCREG.LONGNAME"_s);
    ASSERT_EQ(fields->Count(), 2);
    EXPECT_EQ(fields->GetFieldName(0), u"XCOORD"_s);
    EXPECT_EQ(fields->GetFieldName(1), u"LONGNAME"_s);

    TStringList tables;
    for (const QString& name : {u"filreg"_s, u"PRBREG"_s, u"LAYERS"_s, u"NOPE"_s})
        tables.Add(name);
    // Starts with a type that none of the names stands for, to show that the call adds to the set
    // and does not replace it.
    TLTO_TabSet set = Set({37});
    Project().OBJECT_GetTabSet(tables, set);
    // The three known names add 2, 8 and 9, 37 stays from before, and NOPE adds nothing. The
    // lower-case "filreg" shows that case does not matter.
    EXPECT_EQ(set, Set({2, 8, 9, 37}));
}

TEST_P(LoadTest, DataSequenceBlobIsReadByteExactInTheSystemCodePage)
{
    Run(u"CREATE TABLE %1 (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID INTEGER, SNDID INTEGER, SNDDATA BLOB)"_s.arg(
        T(u"LOC_DSREG"_s)));
    Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, SNDID) VALUES ('PRJ001', 1, 1, 5)"_s.arg(T(u"LOC_DSREG"_s)));
    // Row 6 never gets a blob, for the case in which the row exists but has no data.
    Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, SNDID) VALUES ('PRJ001', 1, 2, 6)"_s.arg(T(u"LOC_DSREG"_s)));
    // Contains letters outside ASCII, decimal commas as well as points, and CR LF line ends, so a
    // wrong code page or a converted line end would make the texts differ.
    const QString text = u"0.50;12,5;Lehm \u00fc\u00e4\u00df\r\n1.00;13;Sand\r\n"_s;
    TKolvexStream blob(EncodeSystemCodePage(text));
    // The blob is stored as a zip with the one entry SNDDATA, and reading has to unpack it before
    // decoding the text.
    ZipStreamToFile(blob, u"SNDDATA"_s);
    Db().KDO_PutBlobData(Project().SQL_GetTableName(u"LOC_DSREG"_s), u"SNDDATA"_s,
                         Project().SQL_GetLocIDClausel(1) + u" AND (SNDID = 5)"_s, 15, blob);
    EXPECT_EQ(Project().OBJECT_ReadDataSequenceBlob(1, u"DSREG"_s, u"5"_s), text);
    EXPECT_TRUE(Project().OBJECT_ReadDataSequenceBlob(1, u"DSREG"_s, u"6"_s).isEmpty());
    // The id is a number, never a piece of SQL.
    for (const QString& id : {u"5) OR (1=1"_s, u"x"_s, QString()}) {
        SCOPED_TRACE(id.toStdString());
        EXPECT_FALSE(ErrorLines([&] { Project().OBJECT_ReadDataSequenceBlob(1, u"DSREG"_s, id); }).isEmpty());
    }
    // The table name becomes part of the statement too, and one with a semicolon is refused even
    // though the id is valid.
    EXPECT_FALSE(ErrorLines([&] { Project().OBJECT_ReadDataSequenceBlob(1, u"DS;REG"_s, u"5"_s); }).isEmpty());
}

TEST_P(LoadTest, GISClassDataIsLoadedFromItsBlobAndAbsentWithoutOne)
{
    TKOwned<TKClass_KolvexObject> without = Load({}, {});
    EXPECT_EQ(without->TABLES_FindTable(u"GISDATA"_s), nullptr);

    // The row is inserted without its blob first; the blob is then written into the row that the
    // condition on the object id selects.
    Run(u"INSERT INTO %1 (PRJ_ID, LOCID, INVID) VALUES ('PRJ001', 1, 'PRJ0010001BOR000')"_s.arg(
        T(u"LOC_GISDATA"_s)));
    // The length is given because the bytes include a zero, at which a plain C string would end.
    const QByteArray bytes = QByteArray("\x01\x02GIS\xff\x00tail", 10);
    TKolvexStream blob(bytes);
    Db().KDO_PutBlobData(Project().SQL_GetTableName(u"LOC_GISDATA"_s), u"EGISCLSDAT"_s,
                         Project().SQL_GetLocIDClausel(1), 15, blob);
    TKOwned<TKClass_KolvexObject> with = Load({}, {});
    TKClass_Table* table = with->TABLES_FindTable(u"GISDATA"_s);
    ASSERT_NE(table, nullptr);
    // The class data is reached through its table as a base type. The cast gives null if the table
    // carries a different class, hence the check.
    auto* gis = dynamic_cast<TKClass_EGISClassData*>(table->GetTableClassData());
    ASSERT_NE(gis, nullptr);
    EXPECT_EQ(gis->KeptBytes(), bytes);
    // Skipping the type leaves it out.
    TKOwned<TKClass_KolvexObject> skipped = Load({}, Set({34}));
    EXPECT_EQ(skipped->TABLES_FindTable(u"GISDATA"_s), nullptr);
}

TEST_P(LoadTest, GISClassDataRoundTripsThroughTheSave)
{
    TKOwned<TKClass_KolvexObject> object = Load({}, {});
    TKClass_Table* table = object->TABLES_CreateObjectTable(u"GISDATA"_s);
    ASSERT_NE(table, nullptr);
    auto* gis = dynamic_cast<TKClass_EGISClassData*>(table->GetTableClassData());
    ASSERT_NE(gis, nullptr);
    // Starts with a zero byte, so code that took the data for a C string would store nothing.
    const QByteArray bytes = QByteArray("\x00\x01GIS\xfe", 6);
    gis->SetKeptBytes(bytes);
    // No update mark is set by hand here, in contrast to the K1GRDYDA test below, which sets
    // WasUpdateC itself.
    Project().OBJECT_Save(*object, {});
    // The save has to fill in the INVID of the row as well as the blob.
    EXPECT_EQ(Scalar(u"SELECT INVID FROM %1 WHERE LOCID = 1"_s.arg(T(u"LOC_GISDATA"_s))),
              object->INVID_GetLocationINVID());
    TKOwned<TKClass_KolvexObject> again = Load({}, {});
    ASSERT_NE(again->TABLES_FindTable(u"GISDATA"_s), nullptr);
    auto* reread = dynamic_cast<TKClass_EGISClassData*>(again->TABLES_FindTable(u"GISDATA"_s)->GetTableClassData());
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->KeptBytes(), bytes);
    // A second save updates the one row.
    Project().OBJECT_Save(*again, {});
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM %1"_s.arg(T(u"LOC_GISDATA"_s))).toInt(), 1);
}

// A binary class stream zipped as the one entry "KCLASSDATA"; the row is inserted with the class id.
TEST_P(LoadTest, ClassDataRoundTripsThroughKCLASSDATA)
{
    TKOwned<TKClass_KolvexObject> object = Load({}, {});
    EXPECT_EQ(object->TABLES_FindTable(u"K1GRDYDA"_s), nullptr);
    TKClass_Table* table = object->TABLES_CreateObjectTable(u"K1GRDYDA"_s);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(dynamic_cast<TestDynamicData*>(table->GetTableClassData()), nullptr);
    // The text has a letter outside ASCII, so the round trip covers the encoding of strings in the
    // class stream too.
    table->GetTableClassData()->SetPVString(1, u"Run \u00e4 1"_s);
    // Marks the table as changed by hand after the value has been set in its class data.
    table->GetTableData()->WasUpdateC = true;
    Project().OBJECT_Save(*object, {});
    EXPECT_EQ(Scalar(u"SELECT KCLASSID FROM %1 WHERE LOCID = 1"_s.arg(T(u"LOC_K1GRDYDA"_s))), u"897"_s);
    TKolvexStream blob;
    ASSERT_TRUE(Db().KDO_GetBlobData(u"SELECT KCLASSDATA FROM "_s + Project().SQL_GetTableName(u"LOC_K1GRDYDA"_s) +
                                         u" WHERE "_s + Project().SQL_GetLocIDClausel(1),
                                     blob));
    // A zip file begins with the letters PK, so this shows that the stored stream is packed. The
    // content is checked by the reload below.
    EXPECT_TRUE(blob.Bytes().startsWith("PK"));
    TKOwned<TKClass_KolvexObject> again = Load({}, {});
    ASSERT_NE(again->TABLES_FindTable(u"K1GRDYDA"_s), nullptr);
    EXPECT_EQ(again->TABLES_FindTable(u"K1GRDYDA"_s)->GetTableClassData()->GetPVString(1), u"Run \u00e4 1"_s);
}

INSTANTIATE_TEST_SUITE_P(Backends, LoadTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_DatabaseProject_Load_test
