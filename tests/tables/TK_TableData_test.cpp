/*
 * Checks the in-memory rows of a table through a small five-column table: change tracking by
 * record id, searches, content filters, value lists, and transfers from and to row containers. The
 * fixture builds the table anew for each test, and the tests work on the data object borrowed from
 * it. Columns are addressed by number, so the expectations depend on the column order given in
 * SetUp. The measurement tests extend the fixture with an installed interaction object and two
 * empty records, which the transfers fill through maps from sample id to record position.
 */
#include "tables/TK_TableData.h"

#include "core/collections/TStringList.h"
#include "core/util/KolvexInteraction.h"
#include "db/commands/KDO_CommandObjects.h"
#include "tests/tables/Records_fixture.h"

namespace TK_TableData_test {
namespace {

class TableDataTest : public RecordsFixture {
protected:
    TKOwned<TKClass_Table> Table;
    // Borrowed from Table and valid only until TearDown resets it.
    TKClass_TableData* Data = nullptr;

    void SetUp() override
    {
        RecordsFixture::SetUp();
        // The position in this list is the field number used below: KEY 0, NAME 1, LAYER 2, CNTR
        // 3, DATE 4. Inserting a column in front would shift the expectations of nearly every
        // test.
        Table = MakeTable({"KEY:C", "NAME:C", "LAYER:N", "CNTR:N", "DATE:D"});
        Data = Table->GetTableData();
    }
    void TearDown() override
    {
        Table.reset();
        RecordsFixture::TearDown();
    }
    void WithIDs(const QList<qint32>& ids)
    {
        // Clearing first lets one test load several id sets in turn without leftovers from the
        // previous set.
        Data->ClearRecords();
        for (const qint32 id : ids)
            Data->AppendRecord(id, false);
    }
};

TEST_F(TableDataTest, DuplicateLoadedIdsAreRenumbered)
{
    // Two records with id 5 cannot be told apart, so they are renumbered by position to 1 and 2
    // and the list of loaded ids stays empty. With no loaded id to match, a record in update state
    // counts as inserted, not as updated.
    WithIDs({5, 5});
    Data->RecordIDs_Create();
    EXPECT_TRUE(Data->DuplRecIDsLoaded);
    EXPECT_EQ(Data->Record(0)->RecordID, 1);
    EXPECT_EQ(Data->Record(1)->RecordID, 2);
    EXPECT_TRUE(Data->RecordIDs().empty());
    EXPECT_FALSE(Data->RecordIDs_HasDeletedRecords());
    Data->Record(0)->SetRecordState(trst_update);
    EXPECT_TRUE(Data->RecordIDs_HasInsertedRecords());
    EXPECT_FALSE(Data->RecordIDs_HasUpdatedRecords());
}

TEST_F(TableDataTest, FreeRecordIdIsTheLowestGap)
{
    // The lowest unused id starting at 1 is expected, whatever the order of the records: {3, 1, 2,
    // 7} gives 4, and an empty table gives 1.
    const struct {
        QList<qint32> ids;
        qint32 expected;
    } cases[] = {{{1, 2, 3}, 4}, {{2, 3}, 1}, {{1, 3}, 2}, {{}, 1}, {{3, 1, 2, 7}, 4}, {{40000, 1}, 2},
                 {{1, 2, 40000}, 3}};
    for (const auto& c : cases) {
        WithIDs(c.ids);
        EXPECT_EQ(Data->RecordIDs_GetFreeRecordID(), c.expected) << c.ids.size();
    }
    // Ids above 32767 are read as 32-bit numbers: 32768 is no gap-filler for 1.
    WithIDs({1, 32768 + 2});
    // If 32770 were cut to its low 15 bits it would read as 2, and the answer would be 3.
    EXPECT_EQ(Data->RecordIDs_GetFreeRecordID(), 2);
    WithIDs({2, 65536 + 1});
    // Cut to 16 bits, 65537 would read as 1 and the answer would be 3.
    EXPECT_EQ(Data->RecordIDs_GetFreeRecordID(), 1);
}

TEST_F(TableDataTest, ChangeTrackingOverOneCycle)
{
    WithIDs({1, 2, 3});
    Data->RecordIDs_Create();
    EXPECT_FALSE(Data->RecordIDs_HasDelUpdIns());
    // The argument is a position, not an id: this removes the record with id 2 and leaves 1 and 3.
    Data->DeleteRecord(1);
    EXPECT_TRUE(Data->RecordIDs_HasDeletedRecords());
    // The lowest gap is the id just deleted. Since 2 is still in the list of loaded ids, the new
    // record counts as an update of the old one, and the deletion is no longer reported.
    TKClass_Record* added = Data->AppendRecord(Data->RecordIDs_GetFreeRecordID(), true);
    EXPECT_EQ(added->RecordID, 2);
    EXPECT_TRUE(Data->RecordIDs_RecordWasUpdated(added));
    EXPECT_FALSE(Data->RecordIDs_RecordWasInserted(added));
    EXPECT_FALSE(Data->RecordIDs_HasDeletedRecords());

    TKClass_Record* fresh = Data->AppendRecord(9, true);
    EXPECT_TRUE(Data->RecordIDs_RecordWasInserted(fresh));
    EXPECT_FALSE(Data->RecordIDs_RecordWasInserted(nullptr));
    // RecordExists looks at the present records, RecordIdInList at the ids noted by
    // RecordIDs_Create. Id 9 came later, so the two answers differ.
    EXPECT_TRUE(Data->RecordIDs_RecordExists(9));
    EXPECT_FALSE(Data->RecordIDs_RecordIdInList(9));

    // Emptying the id list is what turns the loaded records into inserted ones.
    Data->RecordIDs_SetAllRecordsAsNewInserted();
    EXPECT_TRUE(Data->WasUpdateC);
    EXPECT_TRUE(Data->RecordIDs().empty());
    EXPECT_TRUE(Data->RecordIDs_RecordWasInserted(Data->Record(0)));

    // Writes the record ids into field 0. The order is now 1, 3, 2, 9, so position 3 holds 9.
    Data->RecordIDs_ToValues(0);
    EXPECT_EQ(Data->Record(3)->GetValue(0), QStringLiteral("9"));
}

TEST_F(TableDataTest, SearchesAndCounts)
{
    AddRow(*Table, {"a", "x", "", "", "01.01.2020"});
    AddRow(*Table, {"A", "y", "2.50", "", "01.06.2020"});
    AddRow(*Table, {"a", "z", "7", "", ""});
    Data->Record(2)->RecordSelected = true;

    // The first search respects case and skips "a" at position 0; the "Same" variant ignores case
    // and stops there.
    EXPECT_EQ(Data->FindRecordIndexByFieldValue(0, QStringLiteral("A")), 1);
    EXPECT_EQ(Data->FindRecordIndexBySameFieldValue(0, QStringLiteral("A")), 0);
    EXPECT_EQ(Data->FindRecordByFieldValue(0, QStringLiteral("b")), nullptr);
    // A number is compared by value, so 2.5 finds the text "2.50".
    EXPECT_EQ(Data->FindRecordByFieldValue(2, 2.5), Data->Record(1));
    // The last two arguments are the last and the first record to search, in that order; -1 sets
    // no upper end. The range 1 to 1 below holds only "A" and finds nothing.
    EXPECT_EQ(Data->FindRecordByFieldValue(0, QStringLiteral("a"), -1, 1), Data->Record(2));
    EXPECT_EQ(Data->FindRecordByFieldValue(0, QStringLiteral("a"), 1, 1), nullptr);
    EXPECT_EQ(Data->FindSelectedRecordByFieldValue(0, QStringLiteral("a")), Data->Record(2));
    EXPECT_EQ(Data->CountThisFieldValue(0, QStringLiteral("a")), 2);
    EXPECT_EQ(Data->GetMaxFieldContentLength(2), 4);
    EXPECT_EQ(Data->SelectedCount(), 1);

    double date = Data->Record(1)->GetValueDate(4);
    // Record 0 also lies before the limit of 31.05.2020 and is closer to it, yet record 2 is the
    // expected hit.
    EXPECT_EQ(Data->FindRecordByOrBeforeDate(4, date - 1), Data->Record(2));   // empty date counts as 0
    Data->Record(2)->SetValue(4, QStringLiteral("01.01.2030"));
    EXPECT_EQ(Data->FindRecordByOrBeforeDate(4, date - 1), Data->Record(0));

    // 5 lies strictly between the expected results, so a variable left untouched would fail. The
    // empty field counts as 0, which makes the minimum 0 and not 2.5.
    double minimum = 5;
    double maximum = 5;
    Data->GetMinMaxValue(2, minimum, maximum);
    EXPECT_EQ(minimum, 0.0);
    EXPECT_EQ(maximum, 7.0);

    // Deleting ignores case, unlike the count above, which found only two: "A" goes as well.
    Data->DeleteRecordsByFieldValue(0, QStringLiteral("a"));
    EXPECT_EQ(Data->RecordCount(), 0);
}

TEST_F(TableDataTest, ContentFiltersAgainstAnotherList)
{
    for (const char* key : {"k1", "k2", "k3"})
        AddRow(*Table, {QString::fromLatin1(key)});
    // KEY is column 1 here but column 0 in the fixture table, so swapped field numbers would show
    // up.
    TKOwned<TKClass_Table> other = MakeTable({"X:C", "KEY:C"});
    AddRow(*other, {"", "k3"});
    AddRow(*other, {"", "k1"});

    Data->SelectAll();
    Data->UnselectRecordsByContent(other->GetTableData(), 0, 1);
    EXPECT_TRUE(Data->Record(0)->RecordSelected);
    EXPECT_FALSE(Data->Record(1)->RecordSelected);
    EXPECT_TRUE(Data->Record(2)->RecordSelected);

    // A field number of -1 leaves the records alone instead of removing those without a match.
    Data->RemoveRecordsByContent(other->GetTableData(), -1, 1);
    EXPECT_EQ(Data->RecordCount(), 3);
    // Records whose key is missing in the other list are removed, here k2. The rest keep their own
    // order, not the k3, k1 of the other list.
    Data->RemoveRecordsByContent(other->GetTableData(), 0, 1);
    ASSERT_EQ(Data->RecordCount(), 2);
    EXPECT_EQ(Data->Record(0)->GetValue(0), QStringLiteral("k1"));
    EXPECT_EQ(Data->Record(1)->GetValue(0), QStringLiteral("k3"));

    Data->SetFieldContent(1, QStringLiteral("v"));
    EXPECT_EQ(Data->CountThisFieldValue(1, QStringLiteral("v")), 2);
    // Setting an empty text drops the value, so only the key is still counted.
    Data->SetFieldContent(1, QString());
    EXPECT_EQ(Data->Record(0)->ValueCount(), 1);
}

TEST_F(TableDataTest, FieldContentListOptions)
{
    for (const char* text : {" a", "a ", "", "b", "a "})
        AddRow(*Table, {QString::fromLatin1(text)});
    TStringList list;
    // The entry already present takes part in the distinct check: "b" is not added again, and the
    // result 2 counts just the new entries "a" and "".
    list.Add(QStringLiteral("b"));
    EXPECT_EQ(Data->GetFieldContentList(0, list, -1, -1, tfclo_trim | tfclo_distinct), 2);
    EXPECT_EQ(list.Count(), 3);   // "b", "a", ""
    EXPECT_EQ(list[1], QStringLiteral("a"));

    TStringList rows;
    // Records 1 to 3 are read, with the last one given first. The empty text at 2 is left out, and
    // without trimming "a " keeps its blank.
    EXPECT_EQ(Data->GetFieldContentList(0, rows, 3, 1, tfclo_ignoreempty), 2);
    EXPECT_EQ(rows[0], QStringLiteral("a "));
    EXPECT_EQ(rows[1], QStringLiteral("b"));

    Data->Record(1)->RecordSelected = true;
    Data->Record(4)->RecordSelected = true;
    TStringList selected;
    // The result counts the two selected records, although their equal texts make one list entry.
    EXPECT_EQ(Data->GetSelectedFieldContentList(0, selected, true), 2);
    EXPECT_EQ(selected.Count(), 1);
}

TEST_F(TableDataTest, RealContentListAndLayerCounters)
{
    for (const char* text : {"2.5", "-2.5", "", "1.23456"})
        AddRow(*Table, {QString::fromLatin1(text)});
    // Halves are rounded away from zero, and an empty field counts as 0. With two decimals, 2.5 is
    // not padded to 2.50.
    EXPECT_EQ(Data->GetRealContentList(0, 0), QStringLiteral("3,-3,0,1"));
    EXPECT_EQ(Data->GetRealContentList(0, 2), QStringLiteral("2.5,-2.5,0,1.23"));

    Data->ClearRecords();
    EXPECT_EQ(Data->LAYER_GetFreeLayerID(2), 0);
    AddRow(*Table, {"", "", "0", "0"});
    AddRow(*Table, {"", "", "4", "0"});
    AddRow(*Table, {"", "", "4", "3"});
    AddRow(*Table, {"", "", "x", "0"});
    // One above the highest layer, not the lowest gap, which would be 1. The unreadable "x" does
    // not disturb the result.
    EXPECT_EQ(Data->LAYER_GetFreeLayerID(2), 5);
    // Layer 4 has the counters 0 and 3, so 4 is next; layer 9 has no records and starts at 0.
    EXPECT_EQ(Data->LAYER_GetFreeLayerCntr(4, 2, 3), 4);
    EXPECT_EQ(Data->LAYER_GetFreeLayerCntr(9, 2, 3), 0);
}

TEST_F(TableDataTest, DataRecordTransfers)
{
    TKOwned<TKDO_DF_DataRecords> rowsOwner(new TKDO_DF_DataRecords());
    TKDO_DF_DataRecords& rows = *rowsOwner;
    for (int i = 0; i < 3; ++i) {
        auto* row = rows.Add(new TKDO_DF_DataRecord(10 + i));
        row->SetValue(0, QStringLiteral("k%1").arg(i));
        row->SetValue(2, QStringLiteral("v%1").arg(i));
    }
    Data->AssignDataFromKDO(rows, false);
    ASSERT_EQ(Data->RecordCount(), 3);
    EXPECT_EQ(Data->Record(2)->RecordID, 12);
    // The rows are appended behind the three present records, so source row 0 becomes record 3.
    // Its field 2 lands in field 3, and field 0 stays empty.
    Data->AssignDataFromKDOOffset(rows, 1, true, 1);
    ASSERT_EQ(Data->RecordCount(), 6);
    EXPECT_EQ(Data->Record(3)->GetValue(3), QStringLiteral("v0"));
    EXPECT_TRUE(Data->Record(3)->GetValueEmpty(0));

    TKOwned<TKDO_DF_DataRecords> outOwner(new TKDO_DF_DataRecords());
    TKDO_DF_DataRecords& out = *outOwner;
    Data->AssignDataToKDO(out);
    ASSERT_EQ(out.Count(), 6);
    // Record 1 has id 11, but ids are not carried over to the outgoing rows.
    EXPECT_EQ(out.Record(1)->RecID, 0);
    EXPECT_EQ(out.Record(1)->GetStringValue(2), QStringLiteral("v1"));

    // Replaces the six records. Unlike AssignDataFromKDO, it does not take over the ids of the
    // rows, so the first one is 0 and not 10.
    Data->ConvertFromObject(&rows);
    EXPECT_EQ(Data->RecordCount(), 3);
    EXPECT_EQ(Data->Record(0)->RecordID, 0);
}

class MeasurementTransferTest : public TableDataTest {
protected:
    TKRecordingInteraction Interaction;
    IKolvexInteraction* Previous = nullptr;

    void SetUp() override
    {
        TableDataTest::SetUp();
        // The previous object is kept so that TearDown can put it back.
        Previous = InstallKolvexInteraction(&Interaction);
        // Two sample records: sample id 100 at position 0, 200 at position 1.
        Data->AppendRecord();
        Data->AppendRecord();
    }
    void TearDown() override
    {
        // Must happen before the fixture is destroyed: Interaction is a member, and leaving it
        // installed would leave a dangling pointer behind.
        InstallKolvexInteraction(Previous);
        TableDataTest::TearDown();
    }
};

TEST_F(MeasurementTransferTest, SampleDataRowsFillTheirSampleRecords)
{
    TKOwned<TKDO_DF_DataRecords> rowsOwner(new TKDO_DF_DataRecords());
    TKDO_DF_DataRecords& rows = *rowsOwner;
    auto* row = rows.Add(new TKDO_DF_DataRecord(0));
    // Field 2 carries the sample id, which the map turns into a record position. Fields from 6 on
    // move up by two (6 to 8, 9 to 11); field 5 is not taken over.
    row->SetValue(2, QStringLiteral("200"));
    row->SetValue(5, QStringLiteral("skipped"));
    row->SetValue(6, QStringLiteral("six"));
    row->SetValue(9, QStringLiteral("nine"));
    auto* unknown = rows.Add(new TKDO_DF_DataRecord(0));
    // Sample 300 is not in the map, so its row is dropped.
    unknown->SetValue(2, QStringLiteral("300"));
    unknown->SetValue(6, QStringLiteral("lost"));
    Data->AssignDataFromKDOSDMDataTable(rows, {{100, 0}, {200, 1}});
    EXPECT_TRUE(Data->Record(0)->IsEmpty());
    EXPECT_EQ(Data->Record(1)->ValueCount(), 2);
    EXPECT_EQ(Data->Record(1)->GetValue(8), QStringLiteral("six"));
    EXPECT_EQ(Data->Record(1)->GetValue(11), QStringLiteral("nine"));
}

TEST_F(MeasurementTransferTest, LongDataRowsWithExtensions)
{
    // Columns: 0 INVID, 1 SMPID, 2 PARAMDESC, 3 VALUE, 4 MESCHAR, 5 METHODID.
    TMesValueExtensionItems items;
    items.INVIDIndex = 0;
    items.SMPIDIndex = 1;
    items.PARAMDESCIndex = 2;
    items.VALUEIndex = 3;
    // Each item gives the extension number, its value type and the source column: column 4 becomes
    // "2=...", column 5 becomes "5=...".
    items.Add({2, mvert_string, 4});
    items.Add({5, mvert_integer, 5});
    auto addRow = [](TKDO_DF_DataRecords& rows, const char* sample, const char* param, const char* value,
                     const char* limit, const char* method) {
        auto* row = rows.Add(new TKDO_DF_DataRecord(0));
        row->SetValue(1, QString::fromLatin1(sample));
        row->SetValue(2, QString::fromLatin1(param));
        row->SetValue(3, QString::fromLatin1(value));
        row->SetValue(4, QString::fromLatin1(limit));
        row->SetValue(5, QString::fromLatin1(method));
    };
    TKOwned<TKDO_DF_DataRecords> rowsOwner(new TKDO_DF_DataRecords());
    TKDO_DF_DataRecords& rows = *rowsOwner;
    // The five digits after "ABC" are the parameter number. The integer extension "0" counts as
    // empty, so only "2=<" is stored.
    addRow(rows, "100", "ABC00012XYZ", "1.5", "<", "0");   // parameter 12 -> field 7
    addRow(rows, "100", "ABC00013XYZ", "2.5", "", "0");    // parameter 13 -> field 8: empty extension dropped
    addRow(rows, "100", "ABC00099XYZ", "9", "<", "1");     // unknown parameter
    addRow(rows, "300", "ABC00012XYZ", "3", "", "");       // unknown sample
    addRow(rows, "200", "ABC00012XYZ", "4", "", "7");
    addRow(rows, "200", "ABC00012XYZ", "5", ">", "");      // value kept, extension filled
    addRow(rows, "200", "ABC0000xXYZ", "6", "", "");       // unreadable parameter
    qint32 found = -1;
    Data->AssignDataFromKDOLDMDataTable(rows, {{100, 0}, {200, 1}}, found, true, &items, {{12, 7}, {13, 8}});
    // Four rows match both a known sample and a known parameter, so this is not a count of
    // accepted rows.
    EXPECT_EQ(found, 2);
    const TKClass_Record* first = Data->Record(0);
    EXPECT_EQ(first->GetValue(7), QStringLiteral("1.5"));
    ASSERT_NE(first->GetValueExtRead(7), nullptr);
    EXPECT_EQ(first->GetValueExtRead(7)->Lines(), QStringList{QStringLiteral("2=<")});
    EXPECT_EQ(first->GetValue(8), QStringLiteral("2.5"));
    EXPECT_EQ(first->GetValueExtRead(8), nullptr);
    const TKClass_Record* second = Data->Record(1);
    EXPECT_EQ(second->GetValue(7), QStringLiteral("4"));
    // The first value, 4, wins over the later 5, while the later row still adds its missing
    // extension. The lines follow the order of arrival, not of the numbers.
    EXPECT_EQ(second->GetValueExtRead(7)->Lines(), (QStringList{QStringLiteral("5=7"), QStringLiteral("2=>")}));
}

TEST_F(MeasurementTransferTest, CancelStopsTheTransfers)
{
    TKOwned<TKDO_DF_DataRecords> rowsOwner(new TKDO_DF_DataRecords());
    TKDO_DF_DataRecords& rows = *rowsOwner;
    auto* row = rows.Add(new TKDO_DF_DataRecord(0));
    row->SetValue(2, QStringLiteral("100"));
    row->SetValue(6, QStringLiteral("six"));
    Interaction.SetActionCancelled(true);
    Data->AssignDataFromKDOSDMDataTable(rows, {{100, 0}});
    EXPECT_TRUE(Data->Record(0)->IsEmpty());
    // Repeating the call with the same rows shows that the cancel flag, not the data, kept the
    // record empty.
    Interaction.SetActionCancelled(false);
    Data->AssignDataFromKDOSDMDataTable(rows, {{100, 0}});
    EXPECT_FALSE(Data->Record(0)->IsEmpty());
}

}  // namespace
}  // namespace TK_TableData_test
