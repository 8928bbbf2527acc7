/*
 * Checks the record handling of a table: creating, finding, sorting, copying and removing records,
 * default values, update tracking, grid and edit rules, and the transfer between a table and a
 * collection of objects. Much of this behaviour depends on the table type and the descriptor given
 * to MakeTable, so several tests run the same steps over a list of types. Records are addressed by
 * zero-based index, while layer tables also use a layer number and a counter held in two fields.
 * The last tests cover the list that owns tables and the creation of tables from system
 * structures.
 */
#include "tables/TK_Table.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_Property.h"
#include "core/util/DateTimeText.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_Tables.h"
#include "tests/tables/Records_fixture.h"

#include <cmath>

namespace TK_Table_test {
namespace {

class TableTest : public RecordsFixture {
protected:
    // Returns one field of all records in table order, so a test can compare the order of the rows
    // in one step.
    static QStringList Column(const TKClass_Table& table, qint32 field)
    {
        QStringList texts;
        for (qsizetype i = 0; i < table.GetRecordCount(); ++i)
            texts.append(table.GetRecord(i)->GetValue(field));
        return texts;
    }
    // A depth-numbered layer table: two main records (layers 1 and 2), each with sub-records.
    static TKOwned<TKClass_Table> LayerTable()
    {
        TKOwned<TKClass_Table> table =
            MakeTable({"INVID:C", "RECNR:N", "LAYERID:N", "CNTR:N", "DEPTHFROM:N", "DEPTHTO:N", "SOIL:C"}, 2);
        table->GetTableStructure()->Description()->SetOptionBit(TKClass_TableDescription::OptDepthNumb, true);
        // LAYERID names the layer, and CNTR is 0 for its main record and counts up from 1 for its
        // sub-records. The rows are mixed on purpose: layer 1 has its main record at index 0 and
        // its sub-records at 1 and 3, layer 2 has them at 2 and 4. Finders that expected a layer's
        // records side by side would fail.
        AddRow(*table, {"", "", "1", "0", "0", "1.5", "G"});
        AddRow(*table, {"", "", "1", "1", "0.5", "1", "s"});
        AddRow(*table, {"", "", "2", "0", "1.5", "3", "U"});
        AddRow(*table, {"", "", "1", "2", "1", "1.5", "u"});
        AddRow(*table, {"", "", "2", "1", "2", "3", "t"});
        return table;
    }
};

TEST_F(TableTest, ObjectRecordNeeded)
{
    TKOwned<TKClass_Table> table = MakeTable({"INVID:C", "RECNR:N", "NAME:C"});
    for (int i = 0; i < 3; ++i)
        table->AppendObjectRecord(false);
    // Record IDs start at 1, so the record at index 2 has ID 3.
    EXPECT_EQ(table->GetRecord(2)->RecordID, 3);
    EXPECT_EQ(table->GetRecord(2)->RecordState(), trst_update);
    // Index 5 does not exist yet with three records, so records are appended until it does, which
    // makes six.
    EXPECT_TRUE(table->ObjectRecordNeeded(5, false, false));
    EXPECT_EQ(table->GetRecordCount(), 6);
    // The index exists and no insertion is asked for, so nothing happens and the result is false.
    EXPECT_FALSE(table->ObjectRecordNeeded(1, false, false));
    EXPECT_EQ(table->GetRecordCount(), 6);
    TKClass_Record* before = table->GetRecord(1);
    // With the second argument true a record is inserted even though the index is taken. The old
    // record 1 moves to index 2, and the new one gets the next ID, 7, not one that fits its
    // position.
    EXPECT_TRUE(table->ObjectRecordNeeded(1, true, false));
    EXPECT_EQ(table->GetRecordCount(), 7);
    EXPECT_EQ(table->GetRecord(2), before);
    EXPECT_EQ(table->GetRecord(1)->RecordID, 7);
    // A negative index is refused without adding a record, even when insertion is asked for.
    EXPECT_FALSE(table->ObjectRecordNeeded(-1, true, false));
    // Seven records end at index 6. GetRecord throws beyond that, while FindRecord returns null,
    // so callers unsure of an index need the latter.
    EXPECT_THROW(table->GetRecord(7), EListError);
    EXPECT_EQ(table->FindRecord(7), nullptr);
}

TEST_F(TableTest, CreateObjectRecordFillsLayerFields)
{
    TKOwned<TKClass_Table> table = LayerTable();
    // The record is created but not added: the count stays 5 and the caller owns it, though its
    // parent is already the table's data. -1 asks for a main record, which gets the next free
    // layer number, 3, and counter 0.
    TKOwned<TKClass_Record> main = table->CreateObjectRecord(false, -1);
    EXPECT_EQ(table->GetRecordCount(), 5);
    EXPECT_EQ(main->ParentKolvex, table->GetTableData());
    EXPECT_EQ(main->GetValue(2), QStringLiteral("3"));
    EXPECT_EQ(main->GetValue(3), QStringLiteral("0"));
    // A layer number asks for a sub-record of that layer. Layer 1 has the counters 1 and 2, so the
    // new one gets 3.
    TKOwned<TKClass_Record> sub = table->CreateObjectRecord(false, 1);
    EXPECT_EQ(sub->GetValue(2), QStringLiteral("1"));
    EXPECT_EQ(sub->GetValue(3), QStringLiteral("3"));
    // The main record made before never joined the table and so has not used up an ID.
    EXPECT_EQ(sub->RecordID, 1);
}

TEST_F(TableTest, LayerFinders)
{
    TKOwned<TKClass_Table> table = LayerTable();
    // -1 counts the main records; a layer number counts the sub-records of that layer without its
    // main record.
    EXPECT_EQ(table->GetTypeDependedRecordCount(-1), 2);
    EXPECT_EQ(table->GetTypeDependedRecordCount(1), 2);
    EXPECT_EQ(table->GetTypeDependedRecordCount(2), 1);
    // The argument counts main records from 0, so 1 means the second one, which is at index 2 of
    // the table.
    EXPECT_EQ(table->FindTypeDependedRecord(1), table->GetRecord(2));
    // Second sub-record of layer 1. The position counts from 0 among the sub-records and is not
    // the counter: the record found has counter 2. Position 2 is past the end and gives null, as
    // does -1.
    EXPECT_EQ(table->FindRecord(1, 1, 3, 2), table->GetRecord(3));
    EXPECT_EQ(table->FindRecord(2, 1, 3, 2), nullptr);
    EXPECT_EQ(table->FindRecord(-1, 1, 3, 2), nullptr);

    qsizetype index = 9;
    // Looks a main record up by layer number. The index handed back is its position among the main
    // records, here 1, and not its table index 2.
    EXPECT_EQ(table->FindMainRecord(2, 2, index, 3), table->GetRecord(2));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(table->FindMainRecord(7, 2, index, 3), nullptr);

    qsizetype subIndex = 0;
    qsizetype mainDS = 0;
    qint32 layerID = 0;
    // Goes the other way, from a table index to the place in the layer: record 3 is sub-record 1
    // of main record 0, in layer 1.
    EXPECT_TRUE(table->FindLayerRecord(3, 2, subIndex, mainDS, layerID, 3));
    EXPECT_EQ(subIndex, 1);
    EXPECT_EQ(mainDS, 0);
    EXPECT_EQ(layerID, 1);
    EXPECT_TRUE(table->FindLayerRecord(2, 2, subIndex, mainDS, layerID, 3));
    // -1 marks the record as a main record; mainDS is then its own position.
    EXPECT_EQ(subIndex, -1);
    EXPECT_EQ(mainDS, 1);
    EXPECT_FALSE(table->FindLayerRecord(9, 2, subIndex, mainDS, layerID, 3));
    // An index outside the table also resets the layer number, so no value from an earlier call
    // remains.
    EXPECT_EQ(layerID, -1);

    // The first layer has no predecessor and an unknown layer has none either; both give null. For
    // layer 2 it is the main record of layer 1.
    EXPECT_EQ(table->FindPreviousMainRecord(1, 2, index, 3), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(table->FindPreviousMainRecord(2, 2, index, 3), table->GetRecord(0));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(table->FindPreviousMainRecord(5, 2, index, 3), nullptr);

    // Depths and layer fields of a layer record do not count as content.
    TKClass_Record* bare = AddRow(*table, {"INV", "4", "1", "3", "1.5", "2"});
    EXPECT_TRUE(table->RecordEmpty(bare));
    // A single blank counts as content, so values are not trimmed for this test.
    bare->SetValue(6, QStringLiteral(" "));
    EXPECT_FALSE(table->RecordEmpty(bare));
}

TEST_F(TableTest, RecordEmptyByTableType)
{
    // The number of leading fields that do not count as content depends on the type: field 2
    // counts for type 2 but not for types 10 and 23. The descriptor can push the limit further, to
    // field 9 for "PRA2SVST", whatever its letter case.
    const struct {
        quint16 type;
        const char* descriptor;
        qint32 filledField;
        bool empty;
    } cases[] = {{2, "T", 2, false},        {10, "T", 2, true},       {11, "T", 3, false},     {23, "T", 2, true},
                 {2, "pra2svst", 7, true}, {2, "PRA2SVST", 8, true}, {2, "PRA2SVST", 9, false}, {2, "T", 1, true}};
    for (const auto& c : cases) {
        TKOwned<TKClass_Table> table =
            MakeTable({"F0", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9"}, c.type, QString::fromLatin1(c.descriptor));
        TKClass_Record* record = table->AppendRecord();
        // Only one field is filled, so the answer depends on whether that field counts.
        record->SetValue(c.filledField, QStringLiteral("x"));
        EXPECT_EQ(table->RecordEmpty(record), c.empty) << c.type << " " << c.filledField;
    }
    TKOwned<TKClass_Table> table = MakeTable({"F0", "F1"});
    // Both fields are filled and the record is still empty, because neither of the two counts as
    // content.
    EXPECT_TRUE(table->RecordEmpty(AddRow(*table, {"a", "b"})));
    // A null record and an index behind the last record are reported as empty instead of failing.
    EXPECT_TRUE(table->RecordEmpty(nullptr));
    EXPECT_TRUE(table->RecordEmpty(qsizetype(5)));
}

TEST_F(TableTest, SortingKeepsTheInsertionRule)
{
    TKOwned<TKClass_Table> table = MakeTable({"NUM:N", "TAG:C", "DATE:D", "FLAG:B"});
    AddRow(*table, {"2", "first", "03.01.2020", "1"});
    AddRow(*table, {"1", "b", "01.02.2020", "1"});
    AddRow(*table, {"2", "second", "", "1"});

    // The letter says how values are compared. A record is placed before those with an equal key,
    // so the two rows with 2 swap places: "second" comes before "first".
    table->SortByField(0, u'N');
    EXPECT_EQ(Column(*table, 1), (QStringList{"b", "second", "first"}));
    // Sorting renumbers SortID from 1 in the new order.
    EXPECT_EQ(table->GetRecord(0)->SortID, 1);
    EXPECT_EQ(table->GetRecord(2)->SortID, 3);

    // Back to 2, 1, 2 with the first 2 tagged "first".
    TKOwned<TKClass_Table> fresh = MakeTable({"NUM:N", "TAG:C", "DATE:D", "FLAG:B"});
    AddRow(*fresh, {"2", "first", "03.01.2020", "1"});
    AddRow(*fresh, {"1", "b", "01.02.2020", "1"});
    AddRow(*fresh, {"2", "second", "", "1"});
    // Descending order is the exact reverse of the ascending one, so here the two equal rows keep
    // their original order.
    fresh->SortByField(0, -1, true);
    EXPECT_EQ(Column(*fresh, 1), (QStringList{"first", "second", "b"}));

    // Compared as dates: 3 January comes before 1 February, although "01.02.2020" would come first
    // as text. The row without a date goes to the front.
    fresh->SortByField(2, u'D');
    EXPECT_EQ(Column(*fresh, 1), (QStringList{"second", "first", "b"}));
    fresh->SortByField(1, u'C');
    EXPECT_EQ(Column(*fresh, 1), (QStringList{"b", "first", "second"}));

    // No order for "B": the table stays as it is.
    fresh->SortByField(3, u'B');
    // All flags are equal, so a real sort would have reversed the rows by the rule for equal keys.
    // The unchanged order shows that none took place.
    EXPECT_EQ(Column(*fresh, 1), (QStringList{"b", "first", "second"}));
    fresh->SortByField(3, -1, false);
    EXPECT_EQ(Column(*fresh, 1), (QStringList{"b", "first", "second"}));

    // Second key and invalid first field.
    TKOwned<TKClass_Table> two = MakeTable({"A:C", "B:N"});
    AddRow(*two, {"x", "10"});
    AddRow(*two, {"x", "9"});
    AddRow(*two, {"w", "5"});
    // The second field decides between the two "x" rows, by number: 9 comes before 10, which text
    // order would reverse.
    two->SortByField(0, 1, false);
    EXPECT_EQ(Column(*two, 1), (QStringList{"5", "9", "10"}));
    two->SortByField(0, 1, true);
    EXPECT_EQ(Column(*two, 1), (QStringList{"10", "9", "5"}));
    // The first sort field does not exist, so the rows stay as the sort before left them.
    two->SortByField(5, -1, false);
    EXPECT_EQ(Column(*two, 1), (QStringList{"10", "9", "5"}));
}

TEST_F(TableTest, DefaultValues)
{
    CreateSystemStructures();
    // The trailing blank is there to be removed: field 5 is expected to hold "anna".
    InstallRecordUserNameSource([] { return QStringLiteral("anna "); });

    TKOwned<TKClass_Table> table =
        MakeTable({"INVID:C", "RECNR:N", "DATE:D", "LOCKED:C", "KEEP:C", "LOCTYPE:C", "PLAIN:C", "BLANK:C"});
    TKClass_FieldDefs* defs = table->GetFieldDefs();
    // These two fields identify the record and are passed over, so even a plain default text does
    // not get in.
    defs->GetFieldDef(0)->SetField_Def(QStringLiteral("never"));
    defs->GetFieldDef(1)->SetField_Def(QStringLiteral("never"));
    // Stands for the current day less one. The time of day is dropped, which is why the expected
    // value uses floor.
    defs->GetFieldDef(2)->SetField_Def(QStringLiteral("$%now$-1"));
    // This is a marker and not a value, so the field stays empty.
    defs->GetFieldDef(3)->SetField_Def(QStringLiteral("$%ReadOnlyAfterCreate$"));
    defs->GetFieldDef(4)->SetField_Def(QStringLiteral("default"));
    defs->GetFieldDef(5)->SetField_Def(QStringLiteral("$%WSUSERNAME$"));
    defs->GetFieldDef(6)->SetField_Def(QStringLiteral("plain"));
    defs->GetFieldDef(7)->SetField_Def(QStringLiteral("not used"));
    TKClass_Record* record = table->AppendRecord();
    record->SetValue(4, QStringLiteral("mine"));
    // A blank counts as a value here too, so the default does not replace it.
    record->SetValue(7, QStringLiteral(" "));
    EXPECT_TRUE(table->SetDefaultValues(record));
    EXPECT_TRUE(record->GetValueEmpty(0));
    EXPECT_TRUE(record->GetValueEmpty(1));
    EXPECT_DOUBLE_EQ(record->GetValueDate(2), std::floor(CurrentDateTimeValue()) - 1);
    EXPECT_TRUE(record->GetValueEmpty(3));
    EXPECT_EQ(record->GetValue(4), QStringLiteral("mine"));
    EXPECT_EQ(record->GetValue(5), QStringLiteral("anna"));
    EXPECT_EQ(record->GetValue(6), QStringLiteral("plain"));
    EXPECT_EQ(record->GetValue(7), QStringLiteral(" "));

    defs->GetFieldDef(5)->SetField_Def(QString());
    // The other defaults are still in place, so the result does not simply say that something was
    // filled in. Removing the user name default alone turns it to false.
    EXPECT_FALSE(table->SetDefaultValues(table->AppendRecord()));
}

TEST_F(TableTest, InvidOperations)
{
    TKOwned<TKClass_Table> table = MakeTable({"RECNR:N", "invid:C"}, 8);
    AddRow(*table, {"1", "PRJ0010012SMP004"});
    AddRow(*table, {"2", "PRJ0010013SMP005"});
    // Replaces the part in front of "SMP004": the project becomes "PRJ002" and the number is
    // padded to four digits, "0007". The sample part is kept. The field is found although its name
    // is in lower case.
    table->ChangeINVID(QStringLiteral("PRJ002"), 7);
    EXPECT_EQ(Column(*table, 1), (QStringList{"PRJ0020007SMP004", "PRJ0020007SMP005"}));
    qsizetype index = 0;
    EXPECT_EQ(table->FindRecordByINVID(QStringLiteral("PRJ0020007SMP005"), index), table->GetRecord(1));
    EXPECT_EQ(index, 1);
    // The search is case-sensitive, unlike the search for the field name, and a miss sets the
    // index to -1.
    EXPECT_EQ(table->FindRecordByINVID(QStringLiteral("prj0020007smp005"), index), nullptr);
    EXPECT_EQ(index, -1);

    TStringList list;
    list.Add(QStringLiteral("PRJ0020007SMP005"));
    // For this type each record is checked on its own, so only the listed sample 5 remains.
    table->RemoveRecordsNotInINVIDList(&list, QString());
    ASSERT_EQ(table->GetRecordCount(), 1);

    TKOwned<TKClass_Table> locations = MakeTable({"RECNR:N", "INVID:C"}, 1);
    AddRow(*locations, {"1", "A"});
    AddRow(*locations, {"2", "B"});
    // In a type 1 table the second argument decides for all records together. It is in the list,
    // so "A" and "B" stay although neither is listed; with "missing" the whole table is emptied.
    locations->RemoveRecordsNotInINVIDList(&list, QStringLiteral("PRJ0020007SMP005"));
    EXPECT_EQ(locations->GetRecordCount(), 2);
    locations->RemoveRecordsNotInINVIDList(&list, QStringLiteral("missing"));
    EXPECT_EQ(locations->GetRecordCount(), 0);
    TKOwned<TKClass_Table> other = MakeTable({"RECNR:N", "INVID:C"}, 3);
    AddRow(*other, {"1", "A"});
    // A type 3 table is left alone by the same call that emptied the type 1 table.
    other->RemoveRecordsNotInINVIDList(&list, QStringLiteral("missing"));
    EXPECT_EQ(other->GetRecordCount(), 1);
}

TEST_F(TableTest, AppendAndMapByStructure)
{
    TKOwned<TKClass_Table> target = MakeTable({"A:C", "B:C", "C:C"});
    TKOwned<TKClass_Table> same = MakeTable({"A:C", "B:C", "C:C"});
    TKOwned<TKClass_Table> other = MakeTable({"c:C", "X:C", "a:C"});
    AddRow(*same, {"1", "2", "3"});
    // The extended data sits on field "c" to show later that it moves with its value.
    AddRow(*other, {"c1", "x1", "a1"})->GetValueExtWrite(0)->SetMesLabNr(QStringLiteral("L"));
    other->AppendRecord();   // no values: skipped
    AddRow(*other, {"", "x2"});

    // With true the structures have to match. The table is refused as a whole, before any record
    // is added.
    EXPECT_FALSE(target->AppendTable(other.get(), true));
    EXPECT_EQ(target->GetRecordCount(), 0);
    EXPECT_TRUE(target->AppendTable(same.get(), true));
    EXPECT_TRUE(target->AppendTable(other.get(), false));
    // One record from the first table and three from the second: the record without values is
    // copied too. Only the mapping by structure below leaves it out.
    EXPECT_EQ(target->GetRecordCount(), 4);
    // The records are copies, so the two tables do not share them.
    EXPECT_NE(target->GetRecord(0), same->GetRecord(0));

    TKOwned<TKClass_Table> mapped = MakeTable({"A:C", "B:C", "C:C"});
    // Fields are paired by name regardless of case: "a" goes to A and "c" to C, while X has no
    // partner and is dropped.
    mapped->AppendTableByStructure(other.get());
    ASSERT_EQ(mapped->GetRecordCount(), 2);
    EXPECT_EQ(Column(*mapped, 0), (QStringList{"a1", ""}));
    EXPECT_EQ(Column(*mapped, 2), (QStringList{"c1", ""}));
    ASSERT_NE(mapped->GetRecord(0)->GetValueExtRead(2), nullptr);
    // This row had content in X alone. It arrives without values but keeps its place as a record.
    EXPECT_TRUE(mapped->GetRecord(1)->IsEmpty());

    // Rearranges the records of the table itself instead of filling another one.
    other->MapToStructure(target->GetFieldDefs());
    EXPECT_EQ(other->GetRecord(0)->GetValue(0), QStringLiteral("a1"));
    EXPECT_EQ(other->GetRecord(0)->GetValue(2), QStringLiteral("c1"));
    // Only the values present are counted: A and C are filled, B is not.
    EXPECT_EQ(other->GetRecord(0)->ValueCount(), 2);
}

TEST_F(TableTest, UpdateStateAcrossOneWriteCycle)
{
    const struct {
        quint16 type;
        bool asbVersions;
        bool snapshotTaken;
    } cases[] = {{2, false, true}, {2, true, true}, {5, true, false}, {5, false, true}, {27, false, false}};
    for (const auto& c : cases) {
        TKOwned<TKClass_Table> table = MakeTable({"A:C", "B:C"}, c.type);
        table->AppendObjectRecord(false);
        table->AppendObjectRecord(false);
        // Appended records make the table count as updated, and the result is also kept in
        // WasUpdateC.
        EXPECT_TRUE(table->STATE_CalculateUpdated());
        EXPECT_TRUE(table->GetTableData()->WasUpdateC);
        // Plays the part of a finished write: the records go back to the read state, and where a
        // snapshot is taken it holds the IDs of both records.
        table->STATE_ResetUpdateFlags(c.asbVersions, false);
        EXPECT_FALSE(table->GetTableData()->WasUpdateC);
        EXPECT_EQ(table->GetRecord(0)->RecordState(), trst_read);
        EXPECT_EQ(table->GetTableData()->RecordIDs().size(), c.snapshotTaken ? 2u : 0u) << c.type;
        // Without a snapshot the second calculation is left open; only with one does the table
        // have to be unchanged.
        EXPECT_FALSE(table->STATE_CalculateUpdated() && c.snapshotTaken) << c.type;
        // Makes the table look unwritten again, so records that are already there count as
        // inserted.
        table->STATE_SetFullUpdateFlags();
        EXPECT_TRUE(table->GetTableData()->RecordIDs_HasInsertedRecords());
    }
    // Type 11 with blobs clears the duplicate flag after the snapshot.
    TKOwned<TKClass_Table> series = MakeTable({"A:C"}, 11);
    series->AppendRecord()->RecordID = 4;
    // The ID is repeated on purpose, so that the snapshot has a duplicate to find before the flag
    // is cleared.
    series->AppendRecord()->RecordID = 4;
    series->STATE_ResetUpdateFlags(false, true);
    EXPECT_FALSE(series->GetTableData()->DuplRecIDsLoaded);
    // A read-only table never counts as updated.
    TKOwned<TKClass_Table> readOnly = MakeTable({"A:C"});
    readOnly->GetTableStructure()->Description()->SetOptionBit(TKClass_TableDescription::OptReadOnly, true);
    readOnly->AppendObjectRecord(false);
    EXPECT_FALSE(readOnly->STATE_CalculateUpdated());
}

TEST_F(TableTest, GridFieldsAndEditableFields)
{
    TKOwned<TKClass_Table> table = MakeTable({"A:C", "INVZEND:N", "C:C", "D:C"}, 9);
    TKOwned<TKClass_IDList> grid = TK_Kolvex::CreateRoot<TKClass_IDList>();
    qint32 fixed = -1;
    // An empty list is filled with all fields. The fixed columns are a count and not an index:
    // they reach up to INVZEND, the second column, which gives 2.
    table->EDIT_PrepareGridFields(grid.get(), fixed);
    EXPECT_EQ(grid->GetSeparatedIDs(u','), QStringLiteral("0,1,2,3"));
    EXPECT_EQ(fixed, 2);
    table->GetFieldDefs()->GetFieldDef(3)->SetIsLastFixedCol(true);
    TKOwned<TKClass_IDList> chosen = TK_Kolvex::CreateRoot<TKClass_IDList>();
    chosen->AddID(3);
    chosen->AddID(0);
    // The count follows the order in the list. Field 3, marked as the last fixed one, comes first
    // there, so one column is fixed.
    table->EDIT_PrepareGridFields(chosen.get(), fixed);
    EXPECT_EQ(fixed, 1);
    chosen->DeleteID(3);
    table->EDIT_PrepareGridFields(chosen.get(), fixed);
    // Neither INVZEND nor the marked field is in the list any more, so no column is fixed.
    EXPECT_EQ(fixed, 0);

    EXPECT_TRUE(table->EDIT_CanEditField(0));
    // An index behind the last field is not editable and causes no error.
    EXPECT_FALSE(table->EDIT_CanEditField(4));
    table->GetFieldDefs()->GetFieldDef(2)->SetIsReadOnly(true);
    EXPECT_FALSE(table->EDIT_CanEditField(2));
    table->GetTableStructure()->Description()->SetOptionBit(TKClass_TableDescription::OptReadOnly, true);
    // A read-only table locks all its fields, including field 0, which was editable before.
    EXPECT_FALSE(table->EDIT_CanEditField(0));
}

TEST_F(TableTest, FieldContentQueries)
{
    TKOwned<TKClass_Table> table = MakeTable({"A:C", "B:N", "C:C", "D:C"});
    AddRow(*table, {" x", "1.5", "", "v"});
    AddRow(*table, {"", "2", "", ""});
    AddRow(*table, {"y", "", "", "v"});
    TStringList list;
    // With both options " x" becomes "x" and the empty row is left out. FieldValuesToString below
    // applies neither, so the blank and the gap stay.
    table->FieldValuesToStrings(0, list, fclop_Trim | fclop_IgnoreEmpty);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0], QStringLiteral("x"));
    EXPECT_EQ(table->FieldValuesToString(0, u';'), QStringLiteral(" x;;y"));
    EXPECT_EQ(table->GetFieldValueCount(1), 2);
    EXPECT_TRUE(table->HasFieldValue(3, QStringLiteral("v")));
    // The number is the first field to look at: A is passed over, C is empty in all rows, and B
    // and D remain. The list is replaced by each call and ends up empty for a start behind the
    // last field.
    table->GetFieldsWithContent(list, 1);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list[1], QStringLiteral("D"));
    table->GetFieldsWithContent(list, 9);
    EXPECT_EQ(list.Count(), 0);
    table->GetUsedFieldsValue(list, QStringLiteral("v"), 0);
    EXPECT_EQ(list.Count(), 1);
    // Returns D from the row where B equals 1.5. An unknown field name gives an empty text.
    EXPECT_EQ(table->GetFieldContentByFieldContent(QStringLiteral("D"), QStringLiteral("B"), 1.5), QStringLiteral("v"));
    EXPECT_TRUE(table->GetFieldContentByFieldContent(QStringLiteral("Q"), QStringLiteral("B"), 1.5).isEmpty());
    // The longest text in B is "1.5", three characters. An unknown field gives 0.
    EXPECT_EQ(table->GetMaxFieldContentLength(QStringLiteral("b")), 3);
    EXPECT_EQ(table->GetMaxFieldContentLength(QStringLiteral("none")), 0);
    EXPECT_EQ(table->FindRecordByString(QStringLiteral("y"), QStringLiteral("A")), table->GetRecord(2));
    // The rows with "v" in field 3 are records 0 and 2. Positions count within this group, so
    // position 1 is record 2; a record outside the group gives -1.
    EXPECT_EQ(table->DetailRecordCount(3, QStringLiteral("v")), 2);
    EXPECT_EQ(table->FindDetailRecord(1, 3, QStringLiteral("v")), table->GetRecord(2));
    EXPECT_EQ(table->GetDetailRecordIndex(table->GetRecord(2), 3, QStringLiteral("v")), 1);
    EXPECT_EQ(table->GetDetailRecordIndex(table->GetRecord(1), 3, QStringLiteral("v")), -1);
    table->ChangeRecordFieldData(1, 2, QStringLiteral("c"));
    EXPECT_EQ(table->GetRecordFieldData(1, 2), QStringLiteral("c"));
    EXPECT_EQ(table->GetRecord(1)->RecordState(), trst_update);
    // Writing to a record that does not exist is ignored, and reading from it gives an empty text.
    table->ChangeRecordFieldData(9, 2, QStringLiteral("c"));
    EXPECT_TRUE(table->GetRecordFieldData(9, 2).isEmpty());

    table->AppendRecord();
    table->AppendRecord();
    // Stops at the last record with content, so only the two records just appended go.
    table->DeleteLastEmptyRecords();
    EXPECT_EQ(table->GetRecordCount(), 3);
}

TEST_F(TableTest, EditingHooksAfterDuplicateAndBeforeInsert)
{
    TKOwned<TKClass_Table> samples = MakeTable({"RECNR:N", "INVID:C", "SMPID:N"}, 9);
    TKClass_Record* copy = AddRow(*samples, {"1", "PRJ0010001SMP001", "5"});
    // Which identifier a duplicate loses depends on the type: type 9 clears INVID and keeps the
    // sample number, type 17 does the opposite.
    samples->Edit_AfterRecordDuplicate(copy);
    EXPECT_TRUE(copy->GetValueEmpty(1));
    EXPECT_EQ(copy->GetValue(2), QStringLiteral("5"));
    TKOwned<TKClass_Table> analyses = MakeTable({"RECNR:N", "INVID:C", "SMPID:N"}, 17);
    copy = AddRow(*analyses, {"1", "PRJ0010001SMP001", "5"});
    analyses->Edit_AfterRecordDuplicate(copy);
    EXPECT_FALSE(copy->GetValueEmpty(1));
    EXPECT_TRUE(copy->GetValueEmpty(2));

    TKOwned<TKClass_Table> cores = MakeTable({"INVID:C", "RECNR:N", "DEPTH:N", "DESCR:C"}, 2, QStringLiteral("asfkern"));
    TKClass_Record* current = AddRow(*cores, {"", "1", "4.6", ""});
    // Works out defaults from the current record, here 6 after a depth of 4.6, and writes them
    // into the field definitions. It therefore has to run before the new record is made, which
    // then picks them up.
    cores->Edit_BeforeInsertRecord(current);
    EXPECT_EQ(cores->GetFieldDefs()->GetFieldDef(2)->Field_Def(), QStringLiteral("6"));
    EXPECT_EQ(cores->GetFieldDefs()->GetFieldDef(3)->Field_Def(), QStringLiteral("KLF"));
    TKClass_Record* next = cores->AppendObjectRecord(true);
    EXPECT_EQ(next->GetValue(2), QStringLiteral("6"));
    EXPECT_EQ(next->GetValue(3), QStringLiteral("KLF"));
}

// A collection item with one property of every kind.
class CollectionItem : public TK_Kolvex {
    TK_DECLARE_CLASS(CollectionItem, TK_Kolvex)
public:
    // These two hooks carry data that is not a property. They use field 9, behind the fields
    // filled from the property list.
    void CollectionItemToRecord(TKClass_Record* record) override { record->SetValue(9, QStringLiteral("extra")); }
    void CollectionItemFromRecord(TKClass_Record* record) override { FromRecord = record->GetValue(9); }
    QString FromRecord;

protected:
    CollectionItem() = default;
    void InitProperties() override
    {
        // The numbers given here are the ones the transfer lists refer to. The base class sets up
        // its properties first.
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), 1);
        InitProperty(ClassOf<TK_PropertyMemo>(), 2);
        InitProperty(ClassOf<TK_PropertyReal>(), 3);
        InitProperty(ClassOf<TK_PropertyDateTime>(), 4);
        InitProperty(ClassOf<TK_PropertyInt16>(), 5);
        InitProperty(ClassOf<TK_PropertyInt32>(), 6);
        InitProperty(ClassOf<TK_PropertyByte>(), 7);
        InitProperty(ClassOf<TK_PropertyTime>(), 8);
    }
};

// Names the item class, so that the collection can make items of the right kind.
class ItemCollection : public TK_Kolvex {
    TK_DECLARE_CLASS(ItemCollection, TK_Kolvex)
public:
    void GetCollectionClassInfo(TCollectionOptions& options) const override
    {
        TK_Kolvex::GetCollectionClassInfo(options);
        options.CollectionClass = TK_KolvexClass::Of<CollectionItem>();
    }

protected:
    ItemCollection() = default;
};

TEST_F(TableTest, CollectionTransfersByPropertyKind)
{
    TKOwned<ItemCollection> collection = TK_Kolvex::CreateRoot<ItemCollection>();
    TK_Kolvex* item = collection->AddClassToCollection(TK_KolvexClass::Of<CollectionItem>());
    item->SetPVString(1, QStringLiteral("name"));
    item->SetPVString(2, QStringLiteral("memo"));
    item->SetPVReal(3, 1.0 / 3.0);
    item->SetPVTDateTime(4, 45000.5);
    item->SetPVInt16(5, -12);
    item->SetPVInt32(6, 70000);
    item->SetPVByte(7, 200);
    // A second item with nothing set; it still has to give a record of its own.
    collection->AddClassToCollection(TK_KolvexClass::Of<CollectionItem>());

    TKOwned<TKClass_Table> table = MakeTable({"F0", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9"});
    // The place in the list decides the field: property 1 goes to field 0, property 2 to field 1.
    // The item has no property 99, so field 7 stays empty without an error.
    table->CollectionClassToTable(collection.get(), {1, 2, 3, 4, 5, 6, 7, 99});
    ASSERT_EQ(table->GetRecordCount(), 2);
    const TKClass_Record* record = table->GetRecord(0);
    EXPECT_EQ(Column(*table, 0).at(0), QStringLiteral("name"));
    EXPECT_EQ(record->GetValue(1), QStringLiteral("memo"));
    // Reals are written with twelve decimals, so the value read back further down is compared with
    // a tolerance.
    EXPECT_EQ(record->GetValue(2), QStringLiteral("0.333333333333"));
    EXPECT_EQ(record->GetValue(3), QStringLiteral("45000.5"));
    EXPECT_EQ(record->GetValue(4), QStringLiteral("-12"));
    EXPECT_EQ(record->GetValue(5), QStringLiteral("70000"));
    EXPECT_EQ(record->GetValue(6), QStringLiteral("200"));
    EXPECT_TRUE(record->GetValueEmpty(7));
    EXPECT_EQ(record->GetValue(9), QStringLiteral("extra"));
    // The record keeps a pointer to the item it was made from.
    EXPECT_EQ(record->KolvexTag, item);

    TKOwned<ItemCollection> back = TK_Kolvex::CreateRoot<ItemCollection>();
    // An item that is already there must not survive: two records give two items and not three.
    back->AddClassToCollection(TK_KolvexClass::Of<CollectionItem>());
    table->CollectionTableToClass(back.get(), {1, 2, 3, 4, 5, 6, 7});
    ASSERT_EQ(back->Count(), 2);
    const auto* copy = dynamic_cast<CollectionItem*>(back->CollectionItemClass(0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetPVString(2), QStringLiteral("memo"));
    EXPECT_NEAR(copy->GetPVReal(3), 1.0 / 3.0, 1e-12);
    EXPECT_DOUBLE_EQ(copy->GetPVTDateTime(4), 45000.5);
    EXPECT_EQ(copy->GetPVInt16(5), -12);
    EXPECT_EQ(copy->GetPVInt32(6), 70000);
    EXPECT_EQ(copy->GetPVByte(7), 200);
    EXPECT_EQ(copy->FromRecord, QStringLiteral("extra"));

    // A time property cannot be converted; the records made before stay.
    TKOwned<TKClass_Table> failing = MakeTable({"F0", "F1"});
    try {
        // Property 8 holds a time. The record is added before its properties are converted, so one
        // record remains when the error is thrown.
        failing->CollectionClassToTable(collection.get(), {1, 8});
        FAIL() << "no error";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), QStringLiteral("TK_Table: PropertyType undefined"));
    }
    EXPECT_EQ(failing->GetRecordCount(), 1);
    EXPECT_THROW(table->CollectionTableToClass(back.get(), {8}), EKolvexError);
    // The two old items were removed first and one new item was made before the error, so the
    // collection is not restored.
    EXPECT_EQ(back->Count(), 1);
}

TEST_F(TableTest, TablesListAndChildren)
{
    TKOwned<TKClass_Tables> tables = TK_Kolvex::CreateRoot<TKClass_Tables>();
    TKOwned<TKClass_Table> first = MakeTable({"A"}, 2, QStringLiteral("LAYERS"));
    TKOwned<TKClass_Table> second = MakeTable({"A"}, 2, QStringLiteral("SAMPLES"));
    TKClass_Table* secondRaw = second.get();
    // The list owns the tables from here on. The plain pointer to the second one stays usable
    // because only the first is deleted.
    tables->Insert(first.release());
    tables->Insert(second.release());
    EXPECT_EQ(tables->FindTableByDescriptor(QStringLiteral("samples")), secondRaw);
    EXPECT_EQ(tables->FindTableByDisplayName(QStringLiteral("SAMPLES TABLE")), secondRaw);
    tables->DeleteTableByDescriptor(QStringLiteral("layers"));
    // An unknown descriptor is ignored.
    tables->DeleteTableByDescriptor(QStringLiteral("none"));
    EXPECT_EQ(tables->Count(), 1);
    EXPECT_EQ(secondRaw->UserClassName(), QStringLiteral("SAMPLES table"));
    EXPECT_EQ(secondRaw->ObjectPathCollectionItemIdentifier(), QStringLiteral("SAMPLES"));
    EXPECT_TRUE(secondRaw->GetEmptyTableClassData());
    secondRaw->SetTableClassData(TK_Kolvex::CreateRoot<TKClass_IDList>().release());
    EXPECT_FALSE(secondRaw->GetEmptyTableClassData());

    // Without the system structures the result is a table with no fields and not null. An unknown
    // name gives the same later on.
    TKOwned<TKClass_Table> none = TKClass_Table::CreateFromSystemStructure(QStringLiteral("LOCREG"));
    EXPECT_EQ(none->GetFieldDefs()->Count(), 0);
    CreateSystemStructures();
    TKOwned<TKClass_Table> locreg = TKClass_Table::CreateFromSystemStructure(QStringLiteral("LOCREG"));
    EXPECT_EQ(locreg->GetFieldDefs()->FindFieldIndex(QStringLiteral("LOCTYPE")), 2);
    // The table gets a structure of its own, so changing it does not touch the shared system
    // structure.
    EXPECT_NE(locreg->GetTableStructure(), GetSystemStructure(QStringLiteral("LOCREG")));
    TKOwned<TKClass_Table> missing = TKClass_Table::CreateFromSystemStructure(QStringLiteral("NOSUCH"));
    EXPECT_EQ(missing->GetFieldDefs()->Count(), 0);
}

}  // namespace
}  // namespace TK_Table_test
