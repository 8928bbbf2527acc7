/*
 * Checks how the project object spreads one stored detail table over temporary tables, one per
 * data sequence, pipe string, layer version or pumping test, and how edits made there return to
 * the stored table. A typical test fills tables through addRecord(), clears the update flags, runs
 * RUNTIME_PrepareTempTables(), edits the parts and calls TTABS_UpdateTempTables(), which merges
 * and then rebuilds the set. The well tests follow a parallel path: one well version is shown in
 * plain tables without the version field and written back by TTABS_UpdateDataFromTempVersion().
 * Record ids, row order and record states are compared because later steps find and save records
 * by them.
 */
#include "projects/TK_KolvexObject.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexStream.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tables/TK_Tables.h"

#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/TempTabs_fixture.h"

using namespace Qt::StringLiterals;

namespace TempTabsTest {

class TempTabsTest : public KolvexObjectFixture {};

// A loaded record: the record id and the values by field index.
TKClass_Record* addRecord(TKClass_Table& table, qint32 recordID, const QList<std::pair<qint32, QString>>& values)
{
    // The id is set as given and the flag is false, unlike the AppendRecord(0, true) calls further
    // down, which stand for rows a user adds and which get their id at the merge.
    TKClass_Record* record = table.GetTableData()->AppendRecord(recordID, false);
    for (const auto& [field, text] : values)
        record->SetValue(field, text);
    return record;
}

// Renders each row as "id:value", such as "6:c2", in table order, so that one comparison checks
// ids, order and content together. A null table gives an empty list, so a missing table shows up
// as a failed comparison and not as a crash.
QStringList recordTexts(const TKClass_Table* table, qint32 field)
{
    QStringList texts;
    for (qsizetype i = 0; table && i < table->GetRecordCount(); ++i)
        texts.append(QString::number(table->GetRecord(i)->RecordID) + u":"_s + table->GetRecord(i)->GetValue(field));
    return texts;
}

// Same idea for a set of temporary tables: their descriptors in set order, and an empty list for a
// null set.
QStringList descriptors(const TKClass_Tables* tables)
{
    QStringList list;
    for (qsizetype i = 0; tables && i < tables->Count(); ++i)
        list.append(tables->Table(i)->GetDescriptor());
    return list;
}

TEST_F(TempTabsTest, TemporaryDescriptorsAndTheirIds)
{
    struct Case {
        QString Descriptor;
        qint32 Id;
    };
    // A valid descriptor is four characters followed by exactly four digits. Letters, blanks, a
    // minus sign or too few digits give -1. HNMT0000 gives 0, so 0 is a real id and callers have
    // to test for -1, not for zero.
    const Case cases[] = {
        {u"SOND0007"_s, 7}, {u"SV_V0003"_s, 3}, {u"HNMT0000"_s, 0}, {u"SOND00A7"_s, -1},
        {u"SOND 007"_s, -1}, {u"SOND"_s, -1},   {u"ABRT12"_s, -1},  {u"SOND-007"_s, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TKClass_KolvexObject::TTABS_GetTempTabID(c.Descriptor), c.Id) << c.Descriptor.toStdString();
    // The reverse direction pads the number with zeros to four digits: 3 becomes 0003, while 1234
    // already fills the width.
    EXPECT_EQ(TKClass_KolvexObject::TTABS_GetTempTabDesc(u"SV_V"_s, 3), u"SV_V0003"_s);
    EXPECT_EQ(TKClass_KolvexObject::TTABS_GetTempTabDesc(u"SOND"_s, 1234), u"SOND1234"_s);
    // 4711 is the value index under which the plain well master keeps its version number; the well
    // tests below read it there and check that it does not reach the stored tables.
    EXPECT_EQ(TKClass_KolvexObject::TTABS_GetWELLVersionFld(), 4711);
    EXPECT_EQ(TKClass_KolvexObject::TTABS_FindTempTable(nullptr, 1), nullptr);
}

TEST_F(TempTabsTest, DataSequenceValuesSplitByRegisterAndMergeWithNewIds)
{
    TKOwned<TKClass_KolvexObject> object = newSplitObject();
    TKClass_Table* reg = object->TABLES_TableNeeded(u"SNDREG"_s);
    // Field 2 of the register holds the sequence number, here 1 and 3. The gap shows that
    // temporary tables are named by this number and not by the position of the register record.
    addRecord(*reg, 1, {{2, u"1"_s}, {3, u"first"_s}});
    addRecord(*reg, 2, {{2, u"3"_s}, {3, u"third"_s}});
    TKClass_Table* values = object->TABLES_TableNeeded(u"SNDVAL"_s);
    addRecord(*values, 1, {{3, u"0.5"_s}, {4, u"a"_s}});               // empty sequence field: sequence 1
    addRecord(*values, 2, {{2, u"3"_s}, {3, u"1.0"_s}, {4, u"b"_s}});
    addRecord(*values, 4, {{2, u"5"_s}, {3, u"2.0"_s}, {4, u"orphan"_s}}); // no register record
    addRecord(*values, 6, {{2, u"1"_s}, {3, u"3.0"_s}, {4, u"c"_s}});
    // The flags are cleared after loading, so that the states checked after the merge come from
    // the edits and the merge and not from filling the tables.
    object->TABLES_ResetUpdateFlags();
    object->RUNTIME_PrepareTempTables();

    ASSERT_EQ(descriptors(object->SNTabs.get()), (QStringList{u"SOND0001"_s, u"SOND0003"_s}));
    // The set is addressed by the register's table type 10 here, while the merge below takes the
    // detail type 11.
    TKClass_Table* first = object->TTABS_GetDetailTab(10, 1);
    TKClass_Table* third = object->TTABS_GetDetailTab(10, 3);
    ASSERT_TRUE(first && third);
    EXPECT_EQ(recordTexts(first, 4), (QStringList{u"1:a"_s, u"6:c"_s}));
    EXPECT_EQ(recordTexts(third, 4), (QStringList{u"2:b"_s}));
    // Index 1 of the register is the record with id 2, whose field 2 holds 3, so the lookup goes
    // through the sequence number and neither through the index nor the id.
    EXPECT_EQ(object->TTABS_GetDetailTabByRegisterRecord(10, reg->GetRecord(1)), third);
    // The split leaves the stored table as it was.
    EXPECT_EQ(values->GetRecordCount(), 4);

    // Two new records in different tables, one existing record edited.
    TKClass_Record* added3 = third->GetTableData()->AppendRecord(0, true);
    // Depth 1.5 lies between the existing 1.0 and the orphan's 2.0, so the merge has to sort this
    // row in and cannot simply append it.
    added3->SetValue(3, u"1.5"_s);
    added3->SetValue(4, u"new3"_s);
    TKClass_Record* added1 = first->GetTableData()->AppendRecord(0, true);
    added1->SetValue(3, u"4.0"_s);
    added1->SetValue(4, u"new1"_s);
    // Index 1 of the first table is record 6. SetValueCheckUpdate is used for edits of existing
    // rows, where plain SetValue only fills them.
    first->GetRecord(1)->SetValueCheckUpdate(4, u"c2"_s);
    qint32 editedID = 0;
    // The arguments 1 and 2 point at the second record of sequence 1. Its id 6 comes back in
    // editedID, so that a caller can find the edited row again although the merge has rebuilt the
    // tables.
    object->TTABS_UpdateTempTables(11, object->SNTabs, 1, 2, editedID);
    EXPECT_EQ(editedID, 6);

    // The detail table is looked up again by descriptor after the merge; the pointer from before
    // is not used any further.
    values = object->TABLES_FindTable(u"SNDVAL"_s);
    ASSERT_NE(values, nullptr);
    // Sorted by depth; the smallest free ids 3 and 5 in table order (sequence 1 first); the
    // orphan kept with its id and value; the empty sequence field now names sequence 1.
    EXPECT_EQ(recordTexts(values, 4),
              (QStringList{u"1:a"_s, u"2:b"_s, u"5:new3"_s, u"4:orphan"_s, u"6:c2"_s, u"3:new1"_s}));
    // The depths 0.5, 1.0, 1.5, 2.0, 3.0 and 4.0 belong to ids 1, 2, 5, 4, 6 and 3, so the
    // sequence column reads 1, 3, 3, 5, 1, 1. Record 1 was loaded with this field empty.
    EXPECT_EQ(recordTexts(values, 2), (QStringList{u"1:1"_s, u"2:3"_s, u"5:3"_s, u"4:5"_s, u"6:1"_s, u"3:1"_s}));
    // Index 3 is the orphan, id 4. It passes through the merge without being marked as changed,
    // while the table as a whole counts as updated.
    EXPECT_EQ(values->GetRecord(3)->RecordState(), trst_read);
    EXPECT_TRUE(values->STATE_CalculateUpdated());
    // The set was rebuilt from the merged data.
    EXPECT_EQ(recordTexts(object->TTABS_GetDetailTab(10, 3), 4), (QStringList{u"2:b"_s, u"5:new3"_s}));
}

// Covers the two ways in which a merge has nothing to collect: the set was never built, or it was
// built without a single table. In both cases the stored values have to survive.
TEST_F(TempTabsTest, MergeWithoutSetOrStructureKeepsTheDetailTable)
{
    TKOwned<TKClass_KolvexObject> object = newSplitObject();
    TKClass_Table* values = object->TABLES_TableNeeded(u"SNDVAL"_s);
    addRecord(*values, 1, {{2, u"1"_s}, {4, u"a"_s}});
    qint32 editedID = 0;
    // SNTabs is still null because the split has not run. Treating this like an empty set of edits
    // would wipe the stored record.
    object->TTABS_UpdateTempTables(11, object->SNTabs, -1, -1, editedID);
    EXPECT_EQ(values->GetRecordCount(), 1);
    // No register at all: every value is kept aside and comes back.
    object->RUNTIME_PrepareTempTables();
    ASSERT_TRUE(object->SNTabs);
    // The set exists but holds no table, since tables come from register records and there are
    // none. Record 1 is then known only as a value kept aside, and the merge has to bring it back.
    EXPECT_EQ(object->SNTabs->Count(), 0);
    object->TTABS_UpdateTempTables(11, object->SNTabs, -1, -1, editedID);
    EXPECT_EQ(recordTexts(object->TABLES_FindTable(u"SNDVAL"_s), 4), (QStringList{u"1:a"_s}));
    // With -1, -1 no record is named, and editedID returns -1, not the 0 it started with.
    EXPECT_EQ(editedID, -1);
}

// Pipe strings have a fixed set of nine temporary tables and no register. A row with any other
// number fits none of them and must still come through split, merge and storage with its values.
TEST_F(TempTabsTest, PipeStringOutsideOneToNineSurvivesSplitMergeAndStream)
{
    TKOwned<TKClass_KolvexObject> object = newSplitObject();
    TKClass_Table* pipes = object->TABLES_TableNeeded(u"PIPES"_s);
    addRecord(*pipes, 1, {{2, u"AB123400030ABS001"_s}, {3, u"1"_s}, {4, u"VR"_s}});
    // Pipe number 12 is the case outside the nine tables. The extra value in field 5 shows that
    // the whole record is kept and not just its number.
    addRecord(*pipes, 2, {{3, u"12"_s}, {4, u"FR"_s}, {5, u"1.5"_s}});
    addRecord(*pipes, 3, {{4, u"SU"_s}});   // no pipe number: pipe string 1
    object->TABLES_ResetUpdateFlags();
    object->RUNTIME_PrepareTempTables();
    // Nine tables exist although the data use only string 1, so an editor can add rows to a string
    // that had none.
    ASSERT_EQ(object->RTTabs->Count(), 9);
    EXPECT_EQ(descriptors(object->RTTabs.get()).first(), u"ABRT0001"_s);
    EXPECT_EQ(recordTexts(object->TABLES_FindTable(u"ABRT0001"_s), 4), (QStringList{u"1:VR"_s, u"3:SU"_s}));
    // TABLES_FindTable ignores case and also finds temporary tables. Type 6 serves both the lookup
    // of a part and the merge.
    EXPECT_EQ(object->TABLES_FindTable(u"abrt0001"_s), object->TTABS_GetDetailTab(6, 1));

    // Nothing but the text is set; the pipe number has to come from the table the row was added
    // to.
    object->TABLES_FindTable(u"ABRT0002"_s)->GetTableData()->AppendRecord(0, true)->SetValue(4, u"NEW"_s);
    qint32 editedID = 0;
    object->TTABS_UpdateTempTables(6, object->RTTabs, -1, -1, editedID);
    pipes = object->TABLES_FindTable(u"PIPES"_s);
    // Ids 1, 2 and 3 are taken, the last by no temporary-table gap but by the row without a
    // number, so the new row gets 4.
    EXPECT_EQ(recordTexts(pipes, 4), (QStringList{u"1:VR"_s, u"3:SU"_s, u"2:FR"_s, u"4:NEW"_s}));
    const TKClass_Record* kept = pipes->FindRecordByRecordID(2);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetValue(3), u"12"_s);
    EXPECT_EQ(kept->GetValue(5), u"1.5"_s);
    // Being kept aside does not count as an edit, so the record stays in the read state.
    EXPECT_EQ(kept->RecordState(), trst_read);

    // Through the class stream and a second split and merge.
    TKolvexStream saved;
    object->SaveKolvexClassToStream(&saved);
    TKolvexStream stream(saved.data());
    // The object is created bare and not by newSplitObject(), so whatever the split and merge need
    // has to arrive with the stream.
    TKOwned<TKClass_KolvexObject> loaded = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    loaded->LoadKolvexClassFromStream(&stream);
    loaded->RUNTIME_PrepareTempTables();
    loaded->TTABS_UpdateTempTables(6, loaded->RTTabs, -1, -1, editedID);
    const TKClass_Table* reloadedPipes = loaded->TABLES_FindTable(u"PIPES"_s);
    ASSERT_NE(reloadedPipes, nullptr);
    EXPECT_EQ(reloadedPipes->GetRecordCount(), 4);
    // The record is searched by its text, so this check does not depend on the id it has after the
    // second merge.
    const TKClass_Record* reloaded = reloadedPipes->GetTableData()->FindRecordByFieldValue(4, u"FR"_s);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->GetValue(3), u"12"_s);
    EXPECT_EQ(reloaded->GetValue(5), u"1.5"_s);
}

// Follows layer versions from creation to deletion. Each version consists of a title record and a
// temporary table named after the version number, while the layers of all versions share one
// stored table.
TEST_F(TempTabsTest, LayerVersionsCreatedShownAndDeleted)
{
    TKOwned<TKClass_KolvexObject> object = newSplitObject();
    // Without any title the next number is 1 and the first version is -1. Version 0 is never
    // proposed here but can be created by asking for it.
    EXPECT_EQ(object->TTABS_GetNewVersionNumber(vttps_Layer), 1);
    EXPECT_EQ(object->TTABS_GetFirstVersion(vttps_Layer), -1);

    QString titleDesc;
    QString dataDesc;
    qsizetype titleIndex = -1;
    // Creating a version adds its title record and its data table in one step and reports both
    // descriptors and the index of the title.
    TKClass_Table* v0 = object->TTABS_CreateNewVersion(vttps_Layer, 0, titleDesc, dataDesc, titleIndex);
    ASSERT_NE(v0, nullptr);
    EXPECT_EQ(titleDesc, u"S3SCHTIT"_s);
    EXPECT_EQ(dataDesc, u"SV_V0000"_s);
    EXPECT_EQ(titleIndex, 0);
    const TKClass_Table* titles = object->TABLES_FindTable(u"S3SCHTIT"_s);
    ASSERT_NE(titles, nullptr);
    EXPECT_EQ(titles->GetRecord(0)->GetValue(2), u"0"_s);
    EXPECT_EQ(titles->GetRecord(0)->GetValue(11), u"ERST"_s);
    EXPECT_EQ(titles->GetRecord(0)->GetValue(12), u"0"_s);
    // Field 13 is 1 although the version is 0, so it is not a copy of the version number in field
    // 2.
    EXPECT_EQ(titles->GetRecord(0)->GetValue(13), u"1"_s);

    TKClass_Table* v2 = object->TTABS_CreateNewVersion(vttps_Layer, 2, titleIndex);
    ASSERT_NE(v2, nullptr);
    EXPECT_EQ(titleIndex, 1);
    // Field 11 is filled for version 0 alone; for version 2 it stays empty.
    EXPECT_TRUE(titles->GetRecord(1)->GetValueEmpty(11));
    EXPECT_EQ(titles->GetRecord(1)->GetValue(12), u"0"_s);
    EXPECT_EQ(titles->GetRecord(1)->GetValue(13), u"2"_s);
    EXPECT_EQ(object->TABLES_FindTable(u"SV_V0002"_s), v2);
    // Asking again gives the same title record and table.
    EXPECT_EQ(object->TTABS_CreateNewVersion(vttps_Layer, 2, titleIndex), v2);
    EXPECT_EQ(titleIndex, 1);
    EXPECT_EQ(titles->GetRecordCount(), 2);
    // The next number is one above the highest in use, so with versions 0 and 2 it is 3 and the
    // free 1 is not filled.
    EXPECT_EQ(object->TTABS_GetNewVersionNumber(vttps_Layer), 3);
    EXPECT_EQ(object->TTABS_GetFirstVersion(vttps_Layer), 0);
    EXPECT_EQ(object->TTABS_GetGenRecordByVersion(vttps_Layer, 2), titles->GetRecord(1));
    EXPECT_EQ(object->TTABS_GetGenRecordByVersion(vttps_Layer, 5), nullptr);
    qint32 groupField = 0;
    EXPECT_EQ(object->TTABS_GetGenRecordByVersion(vttps_Layer, 0, groupField), titles->GetRecord(0));
    EXPECT_EQ(groupField, 14);
    EXPECT_EQ(object->TTABS_GetGenRecordByVersion(vttps_Pumping, 0, groupField), nullptr);
    // The failed lookup sets the group field to -1, so the 14 from the call before does not
    // linger.
    EXPECT_EQ(groupField, -1);

    // Layers of both versions go to the versioned table at the merge.
    v0->GetTableData()->AppendRecord(0, true)->SetValue(3, u"1.0"_s);
    v2->GetTableData()->AppendRecord(0, true)->SetValue(3, u"2.0"_s);
    v2->GetTableData()->AppendRecord(0, true)->SetValue(3, u"0.5"_s);
    qint32 editedID = 0;
    object->TTABS_UpdateTempTables(19, object->SVTabs, -1, -1, editedID);
    // Ids are handed out table by table, 1 to the layer of version 0, then 2 and 3 to those of
    // version 2 in the order they were added. Sorting by depth 0.5, 1.0, 2.0 then gives the id
    // order 3, 1, 2.
    EXPECT_EQ(recordTexts(object->TABLES_FindTable(u"SVLAY"_s), 2), (QStringList{u"3:2"_s, u"1:0"_s, u"2:2"_s}));
    EXPECT_EQ(recordTexts(object->TABLES_FindTable(u"SV_V0002"_s), 3), (QStringList{u"3:0.5"_s, u"2:2.0"_s}));

    // Deleting version 0 removes its title and its layers; the first remaining version is 2.
    EXPECT_EQ(object->TTABS_DeleteVersion(vttps_Layer, 0), 2);
    EXPECT_EQ(titles->GetRecordCount(), 1);
    EXPECT_EQ(recordTexts(object->TABLES_FindTable(u"SVLAY"_s), 2), (QStringList{u"3:2"_s, u"2:2"_s}));
    EXPECT_EQ(descriptors(object->SVTabs.get()), (QStringList{u"SV_V0002"_s}));
    EXPECT_EQ(object->TTABS_DeleteVersion(vttps_Layer, 2), -1);
}

// Two questions decide whether a registration may be treated as empty: whether its register record
// holds anything beyond what creation fills in, and whether its detail table holds a value.
TEST_F(TempTabsTest, PumpingTestsAndEmptyRegistrations)
{
    TKOwned<TKClass_KolvexObject> object = newSplitObject();
    QString titleDesc;
    QString dataDesc;
    qsizetype titleIndex = -1;
    TKClass_Table* test1 = object->TTABS_CreateNewVersion(vttps_Pumping, 1, titleDesc, dataDesc, titleIndex);
    ASSERT_NE(test1, nullptr);
    EXPECT_EQ(titleDesc, u"PTTIT"_s);
    EXPECT_EQ(dataDesc, u"HNMT0001"_s);
    EXPECT_EQ(object->TABLES_FindTable(u"HNMT0001"_s), test1);
    TKClass_Table* titles = object->TABLES_FindTable(u"PTTIT"_s);
    // The title record holds only its version number: empty in the sense of the register.
    EXPECT_TRUE(object->TTABS_RegisterRecordEmpty(22, titles, titles->GetRecord(0)));
    titles->GetRecord(0)->SetValue(3, u"Test 1"_s);
    EXPECT_FALSE(object->TTABS_RegisterRecordEmpty(22, titles, titles->GetRecord(0)));
    EXPECT_TRUE(object->TTABS_DetailTabEmpty(22, titles->GetRecord(0)));
    // A row without values does not make the detail table count as filled; the value in field 3
    // below does.
    test1->GetTableData()->AppendRecord(0, true);
    EXPECT_TRUE(object->TTABS_DetailTabEmpty(22, titles->GetRecord(0)));
    test1->GetRecord(0)->SetValue(3, u"10"_s);
    EXPECT_FALSE(object->TTABS_DetailTabEmpty(22, titles->GetRecord(0)));

    // Data sequences: the default name marks an empty registration; the values count only when
    // they were loaded.
    TKClass_Table* reg = object->TABLES_TableNeeded(u"SNDREG"_s);
    // Message 2173 supplies the default name, so the test compares with the same text the object
    // uses, whatever the language.
    TKClass_Record* named = addRecord(*reg, 1, {{2, u"1"_s}, {3, GetResMessage(2173)}});
    TKClass_Record* other = addRecord(*reg, 2, {{2, u"2"_s}, {3, u"CPT 1"_s}});
    EXPECT_TRUE(object->TTABS_RegisterRecordEmpty(10, reg, named));
    EXPECT_FALSE(object->TTABS_RegisterRecordEmpty(10, reg, other));
    // The same record asked under type 9 is not reported as empty, so the default-name rule hangs
    // on the table type passed in.
    EXPECT_FALSE(object->TTABS_RegisterRecordEmpty(9, reg, named));
    // While the values are not loaded, the answer has to be "not empty"; otherwise a registration
    // whose data are merely absent from memory would pass for one without data.
    object->DataSeqDataLoaded = false;
    EXPECT_FALSE(object->TTABS_DetailTabEmpty(10, named));
    object->DataSeqDataLoaded = true;
    EXPECT_TRUE(object->TTABS_DetailTabEmpty(10, named));

    EXPECT_EQ(object->TTABS_DeleteVersion(vttps_Pumping, 1), -1);
    // The title goes although the test had a value, and the title table itself stays, now without
    // records.
    EXPECT_EQ(titles->GetRecordCount(), 0);
}

TEST_F(TempTabsTest, LayerTableAndTitleDescriptors)
{
    TKOwned<TKClass_KolvexObject> object = newSplitObject();
    QString descriptor;
    // The descriptor is filled in even when the answer is false, so a caller can use it to create
    // the table.
    EXPECT_FALSE(object->TTABS_HasLayerTab(descriptor));
    EXPECT_EQ(descriptor, u"SVLAY"_s);
    object->TABLES_TableNeeded(u"SVLAY"_s);
    EXPECT_TRUE(object->TTABS_HasLayerTab(descriptor));

    QString title;
    QString detail;
    qint32 field = 0;
    EXPECT_TRUE(object->TTABS_GetTITDesc(vttps_Pumping, title, detail, field));
    EXPECT_EQ(title, u"PTTIT"_s);
    EXPECT_EQ(detail, u"PTVAL"_s);
    EXPECT_EQ(field, 2);
    // This object type has no well versions. The call fails and clears the title name left by the
    // call before.
    EXPECT_FALSE(object->TTABS_GetTITDesc(vttps_WellDesign, title, detail, field));
    EXPECT_TRUE(title.isEmpty());
    EXPECT_EQ(object->TTABS_GetNewVersionNumber(vttps_WellDesign), -1);
    // Starting from 0 makes the reset to -1 visible when creation fails.
    qsizetype titleIndex = 0;
    EXPECT_EQ(object->TTABS_CreateNewVersion(vttps_WellDesign, 1, title, detail, titleIndex), nullptr);
    EXPECT_EQ(titleIndex, -1);
}

// Two well versions: 1 "first" and 2 "second"; borehole records of both.
TKOwned<TKClass_KolvexObject> newLoadedWell()
{
    // In the borehole table field 2 is the version number and the data start at field 3. Since the
    // plain table drops field 2, each data field moves down by one there: the 250 in field 5 is
    // found in field 4.
    TKOwned<TKClass_KolvexObject> object = newWellVersionObject();
    TKClass_Table* master = object->TABLES_TableNeeded(u"WVTI"_s);
    addRecord(*master, 1, {{2, u"1"_s}, {3, u"first"_s}});
    addRecord(*master, 2, {{2, u"2"_s}, {3, u"second"_s}});
    TKClass_Table* borehole = object->TABLES_TableNeeded(u"WVBL"_s);
    addRecord(*borehole, 1, {{2, u"1"_s}, {3, u"0.0"_s}, {4, u"5.0"_s}, {5, u"300"_s}});
    addRecord(*borehole, 2, {{2, u"2"_s}, {3, u"0.0"_s}, {4, u"8.0"_s}, {5, u"250"_s}});
    addRecord(*borehole, 3, {{2, u"2"_s}, {3, u"8.0"_s}, {4, u"12.0"_s}, {5, u"200"_s}});
    object->TABLES_ResetUpdateFlags();
    // The plain structures are derived here, before a version is shown; the tests rely on them
    // from their first line on.
    object->TTABS_PrepareTempASBVersionsStructures();
    return object;
}

TEST_F(TempTabsTest, WellVersionShownInPlainTables)
{
    TKOwned<TKClass_KolvexObject> object = newLoadedWell();
    // The temporary plain structures: the versioned ones without the version field.
    const TKClass_TableStructure* plainMaster = object->TABLES_FindStructure(u"$%ABST"_s);
    // The borehole structure is found by its table type 4, while the master above is found by
    // descriptor.
    const TKClass_TableStructure* plainBorehole = object->TABLES_FindStructure(quint16(4));
    ASSERT_TRUE(plainMaster && plainBorehole);
    EXPECT_EQ(plainBorehole->Description()->Tab_Desc(), u"$%ABBL"_s);
    EXPECT_EQ(plainBorehole->FieldDefs()->GetFieldName(2), u"BLBEG"_s);
    EXPECT_EQ(plainMaster->FieldDefs()->GetFieldName(2), u"INTVNAME"_s);
    EXPECT_NE(object->TABLES_FindStructure(u"$%ABRT"_s), nullptr);
    EXPECT_EQ(object->TABLES_FindStructure(u"$%ABVF"_s), nullptr);   // the type has no backfill
    const qsizetype structureCount = object->GetObjectTypeDefinitions()->GetTableStructures()->Count();
    object->TTABS_PrepareTempASBVersionsStructures();
    // A second call adds no structures, so it may be called again without harm.
    EXPECT_EQ(object->GetObjectTypeDefinitions()->GetTableStructures()->Count(), structureCount);

    object->TTABS_PrepareWELLVersion(2);
    const TKClass_Table* master = object->TABLES_FindTable(u"$%ABST"_s);
    const TKClass_Table* borehole = object->TABLES_FindTable(u"$%ABBL"_s);
    ASSERT_TRUE(master && borehole);
    // Every master record, the version number under index 4711; the borehole of version 2 only,
    // record ids the running numbers in the versioned table.
    EXPECT_EQ(recordTexts(master, 2), (QStringList{u"1:first"_s, u"2:second"_s}));
    EXPECT_EQ(recordTexts(master, 4711), (QStringList{u"1:1"_s, u"2:2"_s}));
    EXPECT_EQ(recordTexts(borehole, 2), (QStringList{u"2:0.0"_s, u"3:8.0"_s}));
    EXPECT_EQ(recordTexts(borehole, 3), (QStringList{u"2:8.0"_s, u"3:12.0"_s}));
    EXPECT_EQ(recordTexts(borehole, 4), (QStringList{u"2:250"_s, u"3:200"_s}));
    // After the shift by one, nothing is left in index 5.
    EXPECT_TRUE(borehole->GetRecord(0)->GetValueEmpty(5));
    // Showing a version fills tables but is no edit, so the object must not ask to be saved
    // because of it.
    EXPECT_FALSE(object->TABLES_CalculateUpdated());
    ASSERT_TRUE(object->RTTabs);
    EXPECT_EQ(object->RTTabs->Count(), 9);

    // Showing version 1 refills the same plain tables.
    object->TTABS_PrepareWELLVersion(1);
    // The plain table is refilled in place and keeps its address, so pointers held by a view
    // remain valid when the version changes.
    EXPECT_EQ(object->TABLES_FindTable(u"$%ABBL"_s), borehole);
    EXPECT_EQ(recordTexts(borehole, 3), (QStringList{u"1:5.0"_s}));
}

TEST_F(TempTabsTest, EditedWellVersionWrittenBack)
{
    TKOwned<TKClass_KolvexObject> object = newLoadedWell();
    object->TTABS_PrepareWELLVersion(2);
    TKClass_Table* borehole = object->TABLES_FindTable(u"$%ABBL"_s);
    // Index 1 is record 3 of the versioned table, and plain field 4 is versioned field 5, so this
    // turns the stored 200 into 180.
    borehole->GetRecord(1)->SetValueCheckUpdate(4, u"180"_s);
    TKClass_Record* added = borehole->AppendObjectRecord(false);
    added->SetValue(2, u"12.0"_s);
    added->SetValue(3, u"15.0"_s);

    // An unchanged table is not written back.
    object->TTABS_UpdateDataFromTempVersion(2, 3);
    const TKClass_Table* masterVersions = object->TABLES_FindTable(u"WVTI"_s);
    EXPECT_FALSE(masterVersions->GetTableData()->WasUpdateC);

    object->TTABS_UpdateDataFromTempVersion(2, 4);
    const TKClass_Table* versions = object->TABLES_FindTable(u"WVBL"_s);
    EXPECT_EQ(recordTexts(versions, 2), (QStringList{u"1:1"_s, u"2:2"_s, u"3:2"_s, u"4:2"_s}));
    EXPECT_EQ(recordTexts(versions, 5), (QStringList{u"1:300"_s, u"2:250"_s, u"3:180"_s, u"4:"_s}));
    EXPECT_EQ(recordTexts(versions, 4), (QStringList{u"1:5.0"_s, u"2:8.0"_s, u"3:12.0"_s, u"4:15.0"_s}));
    // The new record's id 1 is taken by version 1: it and its plain record get a free one.
    EXPECT_EQ(added->RecordID, 4);
    // The loop starts at 1 because record 0 belongs to version 1, which the write-back leaves
    // alone. The rows of version 2 are all marked as updated, including the unedited record 2.
    for (qsizetype i = 1; i < versions->GetRecordCount(); ++i)
        EXPECT_EQ(versions->GetRecord(i)->RecordState(), trst_update);
    EXPECT_TRUE(versions->GetTableData()->WasUpdateC);
    EXPECT_TRUE(versions->GetTableData()->RecordIDs().empty());
    EXPECT_EQ(versions->GetRecord(1)->MEMValues().Find(4711), -1);

    // The master: its version numbers come back from index 4711.
    TKClass_Table* master = object->TABLES_FindTable(u"$%ABST"_s);
    // This renames version 1 although the call below names version 2: the plain master holds the
    // records of all versions and is written back as a whole.
    master->GetRecord(0)->SetValueCheckUpdate(2, u"first, renamed"_s);
    object->TTABS_UpdateDataFromTempVersion(2, 3);
    EXPECT_EQ(recordTexts(masterVersions, 2), (QStringList{u"1:1"_s, u"2:2"_s}));
    EXPECT_EQ(recordTexts(masterVersions, 3), (QStringList{u"1:first, renamed"_s, u"2:second"_s}));
    for (qsizetype i = 0; i < masterVersions->GetRecordCount(); ++i)
        EXPECT_EQ(masterVersions->GetRecord(i)->MEMValues().Find(4711), -1);
    // For well versions the return is -1 even though version 1 is still in the master, so it
    // cannot be read as "none left" here.
    EXPECT_EQ(object->TTABS_DeleteVersion(vttps_WellDesign, 2), -1);
    EXPECT_EQ(recordTexts(masterVersions, 3), (QStringList{u"1:first, renamed"_s}));
}

TEST_F(TempTabsTest, WellVersionNamesAndParking)
{
    TKOwned<TKClass_KolvexObject> object = newLoadedWell();
    TStringList names;
    object->WELL_AddVersionNames(names);
    ASSERT_EQ(names.Count(), 2);
    // An entry is the name followed by the version number in brackets, while the lookup below
    // takes the bare name.
    EXPECT_EQ(names[1], u"second [2]"_s);
    EXPECT_EQ(object->WELL_GetVersionByName(u"second"_s), 2);
    // An unknown or empty name falls back to the first version.
    EXPECT_EQ(object->WELL_GetVersionByName(u"unknown"_s), 1);
    EXPECT_EQ(object->WELL_GetVersionByName(QString()), 1);
    EXPECT_EQ(object->WELL_GetVersionNameByDesc(QString()), u"first"_s);
    // A text that matches no version is returned unchanged.
    EXPECT_EQ(object->WELL_GetVersionNameByDesc(u"other"_s), u"other"_s);
    EXPECT_EQ(object->WELL_GetStmTabDesc(), u"WVTI"_s);
    EXPECT_EQ(object->WELL_GetFILTabDesc(), u"WVFI"_s);

    object->WELL_PrepareVersionByName(u"second"_s);
    TKClass_Table* shown = object->TABLES_FindTable(u"$%ABBL"_s);
    TKClass_Tables* pipeStrings = object->RTTabs.get();
    ASSERT_TRUE(shown && pipeStrings);
    // Saving moves the plain tables and the pipe string set out of the object, so that another
    // version can be shown in between without overwriting unsaved edits.
    object->WELL_SaveCurentVersion();
    EXPECT_EQ(object->TABLES_FindTable(u"$%ABBL"_s), nullptr);
    EXPECT_FALSE(object->RTTabs);
    object->TTABS_PrepareWELLVersion(1);
    EXPECT_EQ(object->TABLES_FindTable(u"$%ABBL"_s)->GetRecordCount(), 1);
    object->WELL_RestoreCurentVersion();
    // Restoring brings back the very same table objects, not refilled copies, and drops those made
    // for version 1; the count of 4 below confirms it.
    EXPECT_EQ(object->TABLES_FindTable(u"$%ABBL"_s), shown);
    EXPECT_EQ(shown->GetRecordCount(), 2);
    EXPECT_EQ(object->RTTabs.get(), pipeStrings);
    EXPECT_EQ(object->GetDataTables()->Count(), 4);   // WVTI, WVBL and the two plain tables
}

TEST_F(TempTabsTest, WithoutWellVersionsTheWellOperationsDoNothing)
{
    TKOwned<TKClass_KolvexObject> object = newSplitObject();
    TStringList names;
    object->WELL_AddVersionNames(names);
    EXPECT_EQ(names.Count(), 0);
    // Without well versions the result is -1 and not the fallback 1.
    EXPECT_EQ(object->WELL_GetVersionByName(u"x"_s), -1);
    const qsizetype structures = object->GetObjectTypeDefinitions()->GetTableStructures()->Count();
    object->TTABS_PrepareTempASBVersionsStructures();
    object->TTABS_PrepareWELLVersion(1);
    EXPECT_EQ(object->GetObjectTypeDefinitions()->GetTableStructures()->Count(), structures);
    object->TABLES_TableNeeded(u"PIPES"_s);
    object->WELL_SaveCurentVersion();
    // Saving must not park an ordinary table when the type has no well versions.
    EXPECT_NE(object->TABLES_FindTable(u"PIPES"_s), nullptr);
    EXPECT_FALSE(object->SaveASB);
    EXPECT_EQ(object->WELL_GetStmTabDesc(), QString());
}

TEST_F(TempTabsTest, FilterRegisterCopyDropsTheVersionField)
{
    TKOwned<TKClass_KolvexObject> object = newWellVersionObject();
    TKClass_Table* filters = object->TABLES_TableNeeded(u"WVFI"_s);
    // Field 0 and the record id carry over, field 2 is dropped, and fields 3, 4 and 6 land in 2, 3
    // and 5. The unset field 5 leaves index 4 empty.
    addRecord(*filters, 5, {{0, u"4"_s}, {2, u"1"_s}, {3, u"AB12340004FIL001"_s}, {4, u"3.0"_s}, {6, u"F1"_s}});
    TKOwned<TKClass_Table> copy = object->WELL_CreateFILREGTable(*filters);
    ASSERT_TRUE(copy);
    const TKClass_Record* record = copy->GetRecord(0);
    EXPECT_EQ(record->RecordID, 5);
    EXPECT_EQ(record->GetValue(0), u"4"_s);
    EXPECT_EQ(record->GetValue(2), u"AB12340004FIL001"_s);
    EXPECT_EQ(record->GetValue(3), u"3.0"_s);
    EXPECT_TRUE(record->GetValueEmpty(4));
    EXPECT_EQ(record->GetValue(5), u"F1"_s);
    EXPECT_EQ(filters->GetRecord(0)->GetValue(2), u"1"_s);   // the source stays
}

} // namespace TempTabsTest
