/*
 * Checks how a project object's save writes history rows next to its data, and which entries the
 * inventory lists return. The fixture builds one object, number 7, and replaces the project's
 * history clock with a counting one, so the times in the expected rows are fixed. Tests put text
 * records into the object's tables, save it with or without the history option and read the result
 * back by SQL. The inventory test works on register rows it inserts itself and also inspects the
 * recorded reads.
 */
#include "projects/TK_DatabaseProject.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/projects/TK_DatabaseProject_Services_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_DatabaseProject_History_test {
namespace {

class HistoryTest : public ProjectServicesFixture {
protected:
    void SetUp() override
    {
        ProjectServicesFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Db().SetUserName(u"tester"_s);
        // Each history row asks the clock once; every call is a minute later.
        Project().HistoryClock = [this] {
            // The post-increment gives the first call 09:30, the second 09:31 and the third 09:32.
            // The lambda captures the fixture, so the clock must not be called once the fixture is
            // gone.
            return QDateTime(QDate(2026, 12, 16), QTime(9, 30)).addSecs(60 * FTicks++);
        };
        FObject = NewObject(u"TESTWEL"_s, 7);
    }
    void TearDown() override
    {
        // The object is released before the base fixture takes down the project it was made with.
        FObject.reset();
        ProjectServicesFixture::TearDown();
    }
    TKClass_TableData& Data(const QString& table)
    {
        // A missing table throws, which ends the test with the table's name instead of
        // dereferencing null.
        TKClass_Table* found = FObject->TABLES_TableNeeded(table);
        if (!found)
            throw std::runtime_error("no table " + table.toStdString());
        return *found->GetTableData();
    }
    void AddText(const QString& table, int recID, const QString& text)
    {
        TKClass_TableData& data = Data(table);
        TKClass_Record* record = data.AppendRecord(recID, true);
        const qint32 textField = FObject->TABLES_FindStructure(table)->FieldDefs()->FindFieldIndex(u"TEXT"_s);
        record->SetValue(textField, text);
        // Marks the table's data as changed; the failing-insert test checks this same flag after a
        // save that was undone.
        data.WasUpdateC = true;
    }
    // Returns one string per history row, columns joined by '|', in the order of the ids. HISDATE
    // is left out and checked separately.
    QStringList History()
    {
        return Rows(u"SELECT HISID, HISTIME, DB_USER, PRJ_ID, LOCID, RECID, TEXT FROM "_s + T(u"HIS_LAYERS"_s) +
                    u" ORDER BY HISID"_s);
    }

    // Counts the clock calls. GoogleTest makes a new fixture for each test, so it starts at 0
    // every time.
    int FTicks = 0;
    TKOwned<TKClass_KolvexObject> FObject;
};

// Only the first LOC is replaced, so LOC_LOC_X keeps its second one, and a name without LOC comes
// back unchanged.
TEST_P(HistoryTest, TheHistoryTableNameReplacesTheFirstLOCIgnoringCase)
{
    EXPECT_EQ(TKClass_DatabaseProject::HistoryTableName(u"loc_LAYERS"_s), u"HIS_LAYERS"_s);
    EXPECT_EQ(TKClass_DatabaseProject::HistoryTableName(u"LOC_LOC_X"_s), u"HIS_LOC_X"_s);
    EXPECT_EQ(TKClass_DatabaseProject::HistoryTableName(u"LAYERS"_s), u"LAYERS"_s);
}

TEST_P(HistoryTest, InsertedAndChangedRecordsGetOneRowEachWithConsecutiveIds)
{
    ASSERT_NE(Db().DatabaseOTD().GetTableStructures()->TableStructureByDescriptor(u"LAYERS"_s)->HistoryTableFieldDefs(),
              nullptr);
    AddText(u"LAYERS"_s, 1, u"Sand"_s);
    AddText(u"LAYERS"_s, 2, u"Clay"_s);
    Project().OBJECT_Save(*FObject, slo_History);
    const QString owner = Db().KDO_GetObjOwner();
    // The expected DB_USER comes from the database itself; requiring it to be non-empty keeps a
    // blank column from matching.
    ASSERT_FALSE(owner.isEmpty());
    EXPECT_EQ(History(), (QStringList{u"1|09:30|"_s + owner + u"|PRJ001|7|0|Sand"_s,
                                      u"2|09:31|"_s + owner + u"|PRJ001|7|0|Clay"_s}));
    const QStringList dates = Rows(u"SELECT HISDATE FROM "_s + T(u"HIS_LAYERS"_s));
    ASSERT_EQ(dates.size(), 2);
    EXPECT_TRUE(dates.at(0).contains(u"2026"_s)) << dates.at(0).toStdString();

    // A change of the second record after the save: one more row; unchanged records none.
    TKClass_TableData& data = Data(u"LAYERS"_s);
    // Record takes a zero-based index, so 1 is the record added with id 2.
    TKClass_Record* clay = data.Record(1);
    clay->SetValue(FObject->TABLES_FindStructure(u"LAYERS"_s)->FieldDefs()->FindFieldIndex(u"TEXT"_s), u"Silt"_s);
    clay->SetRecordState(trst_update);
    data.WasUpdateC = true;
    Project().OBJECT_Save(*FObject, slo_History);
    const QStringList rows = History();
    ASSERT_EQ(rows.size(), 3);
    // Id 3 and 09:32 show that numbering goes on across saves and that the unchanged Sand record
    // used no clock call.
    EXPECT_EQ(rows.at(2), u"3|09:32|"_s + owner + u"|PRJ001|7|0|Silt"_s);
}

TEST_P(HistoryTest, NoHistoryWithoutTheOptionOrWithoutHistoryFields)
{
    AddText(u"LAYERS"_s, 1, u"Sand"_s);
    Project().OBJECT_Save(*FObject, {});
    EXPECT_TRUE(History().isEmpty());

    // A table whose structure has no history fields writes no row, with the option or without.
    AddText(u"REMARKS"_s, 1, u"note"_s);
    Project().OBJECT_Save(*FObject, slo_History);
    EXPECT_TRUE(History().isEmpty());
    // The clock was never asked, while the row in LOC_REMARKS proves that the save itself went
    // through.
    EXPECT_EQ(FTicks, 0);
    EXPECT_EQ(Rows(u"SELECT TEXT FROM "_s + T(u"LOC_REMARKS"_s)), QStringList{u"note"_s});
}

TEST_P(HistoryTest, AFailingHistoryInsertUndoesTheSave)
{
    AddText(u"LAYERS"_s, 1, u"Sand"_s);
    // Dropping the history table lets the data be written but makes the history insert fail, so an
    // empty LOC_LAYERS afterwards means the data was rolled back with it.
    Run(u"DROP TABLE "_s + T(u"HIS_LAYERS"_s));
    const QStringList lines = ErrorLines([&] { Project().OBJECT_Save(*FObject, slo_History); });
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), GetResMessage(2017));
    EXPECT_TRUE(Rows(u"SELECT TEXT FROM "_s + T(u"LOC_LAYERS"_s)).isEmpty());
    // The marks stay for a retry.
    EXPECT_TRUE(Data(u"LAYERS"_s).WasUpdateC);
}

// Objects, samples and filters of the database for the link dialog.
TEST_P(HistoryTest, InventoryListsByKindTypeAndExcludedObject)
{
    AddRegisterRow(u"PRJ001"_s, 7, u"TESTWEL"_s, 0, {}, {}, {}, {}, u"B7"_s, u"Well 7"_s);
    AddRegisterRow(u"PRJ001"_s, 8, u"TESTWEL"_s, 0, {}, {}, {}, {}, u"B8"_s, u"Well 8"_s);
    AddRegisterRow(u"PRJ002"_s, 3, u"TESTWEL"_s, 0, {}, {}, {}, {}, u"A3"_s, u"Another"_s);
    AddInterval(u"LOC_PRBREG"_s, u"PRJ001"_s, 7, 1, u"PRJ0010007PRB001"_s, u"1"_s, u"2"_s, u"S1"_s);
    // The XYZ sample differs from its neighbours in the type part of the id, so it must appear
    // among all samples but not under PRB.
    AddInterval(u"LOC_PRBREG"_s, u"PRJ001"_s, 7, 2, u"PRJ0010007XYZ001"_s, u"2"_s, u"3"_s, u"S9"_s);
    AddInterval(u"LOC_PRBREG"_s, u"PRJ001"_s, 8, 1, u"PRJ0010008PRB001"_s, u"1"_s, u"2"_s, u"S2"_s);
    AddInterval(u"LOC_FILREG"_s, u"PRJ001"_s, 7, 1, u"PRJ0010007FIL001"_s, u"1"_s, u"2"_s, u"F1"_s);

    struct TCase {
        const char* Name;
        quint8 Kind;
        // -1 excludes no object.
        qint16 NoLocID;
        QString Type;
        QStringList Expected;
        bool Sorted;   // in the statement's order, else compared as a set
    };
    const TCase cases[] = {
        {"all objects by long name", 1, -1, {},
         {u"Another\t[PRJ0020003BRG000]"_s, u"Well 7\t[PRJ0010007BRG000]"_s, u"Well 8\t[PRJ0010008BRG000]"_s}, true},
        {"without object 7", 1, 7, {}, {u"Another\t[PRJ0020003BRG000]"_s, u"Well 8\t[PRJ0010008BRG000]"_s}, true},
        {"objects of another type", 1, -1, u"PRB"_s, {}, true},
        {"samples of type PRB", 2, -1, u"PRB"_s, {u"B7 - S1\t[PRJ0010007PRB001]"_s, u"B8 - S2\t[PRJ0010008PRB001]"_s},
         false},
        {"samples of type PRB but object 8", 2, 8, u"PRB"_s, {u"B7 - S1\t[PRJ0010007PRB001]"_s}, false},
        {"all samples", 2, -1, {},
         {u"B7 - S1\t[PRJ0010007PRB001]"_s, u"B7 - S9\t[PRJ0010007XYZ001]"_s, u"B8 - S2\t[PRJ0010008PRB001]"_s}, false},
        {"filters", 3, -1, {}, {u"B7 - F1\t[PRJ0010007FIL001]"_s}, false},
        {"no such kind", 4, -1, {}, {}, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Project().ResetRecording();
        TStringList list;
        // An entry put in beforehand shows that the call appends to the list and does not clear
        // it.
        list.Add(u"first"_s);
        Project().OBJECT_GetInvList(c.Kind, c.NoLocID, c.Type, list);
        QStringList got = list.ToQStringList();
        ASSERT_FALSE(got.isEmpty());
        EXPECT_EQ(got.takeFirst(), u"first"_s);
        QStringList expected = c.Expected;
        if (!c.Sorted) {
            got.sort();
            expected.sort();
        }
        EXPECT_EQ(got, expected);
        // A count of 0 means that every BeginUpdate on the list was matched by an EndUpdate.
        EXPECT_EQ(list.UpdateCount(), 0);
        for (const auto& read : Project().Reads) {
            // No quote in the statement means that no text value is written into it as a literal.
            EXPECT_FALSE(read.SQL.contains(u'\''));
            if (c.Type.isEmpty())
                continue;
            EXPECT_FALSE(read.SQL.contains(u"__________"_s + c.Type));
            // The type must arrive as a bound pattern. In PRJ0010007PRB001 ten characters precede
            // PRB and three follow, hence ten underscores before the type and three after it, each
            // matching one character in LIKE.
            EXPECT_TRUE(read.Values.join(u'|').contains(u"=__________"_s + c.Type + u"___"_s));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, HistoryTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_DatabaseProject_History_test
