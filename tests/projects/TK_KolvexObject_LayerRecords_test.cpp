// Layer records created, inserted and deleted by their position within a layer, copies of a
// layer-description version, the end-depth check and the best-rated layer version.
#include "projects/TK_KolvexObject.h"

#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"

#include "tests/projects/CustomerObject_fixture.h"
#include "tests/projects/Layers_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_LayerRecords_test {
namespace {

// The tests work on the object that Object points to at the moment of the call. A test may put a
// SEP3 object there, and the helpers Table and Layers then follow it, because they keep no
// reference of their own.
class LayerRecordsTest : public KolvexObjectFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first and the object is released before the base tear-down, so the
        // object's lifetime lies inside that of the fixture.
        KolvexObjectFixture::SetUp();
        Object = NewLayerObject();
    }
    void TearDown() override
    {
        Object.reset();
        KolvexObjectFixture::TearDown();
    }
    // The result is dereferenced without a check, so pass a descriptor that the current object has
    // a structure for. Tests that expect a missing table use TABLES_FindTable and compare with
    // nullptr.
    TKClass_Table& Table(const QString& descriptor) { return *Object->TABLES_TableNeeded(descriptor); }
    // The records of NUMB as "layer id:counter" with PETRO when set ("1:0 Sand").
    QStringList Layers()
    {
        // The list keeps the record order, so comparing it checks where a record was put as well
        // as what it holds. An empty field 6 adds no trailing blank: a bare new record reads
        // "1:3".
        QStringList result;
        const TKClass_Table& numb = Table(u"NUMB"_s);
        for (qsizetype i = 0; i < numb.GetRecordCount(); ++i) {
            const TKClass_Record* record = numb.GetRecord(i);
            QString text = record->GetValue(2) + u':' + record->GetValue(3);
            if (!record->GetValueEmpty(6))
                text += u' ' + record->GetValue(6);
            result.append(text);
        }
        return result;
    }
    // Layer 1 with two sub-records, layer 2 with one.
    void AddTwoLayers()
    {
        TKClass_Table& numb = Table(u"NUMB"_s);
        // Counter 0 marks the main record of a layer; its sub-records share the layer id and count
        // on from 1. Layer 1 thus fills records 0 to 2 and layer 2 records 3 and 4.
        AddNumbered(numb, u"1"_s, u"0"_s, {}, u"2"_s, {{6, u"A"_s}});
        AddNumbered(numb, u"1"_s, u"1"_s, {}, {}, {{6, u"a1"_s}});
        AddNumbered(numb, u"1"_s, u"2"_s, {}, {}, {{6, u"a2"_s}});
        AddNumbered(numb, u"2"_s, u"0"_s, {}, u"5"_s, {{6, u"B"_s}});
        AddNumbered(numb, u"2"_s, u"1"_s, {}, {}, {{6, u"b1"_s}});
    }

    TKOwned<TKClass_KolvexObject> Object;
};

TEST_F(LayerRecordsTest, RecordsNeededByPositionWithinALayer)
{
    const QStringList before{u"1:0 A"_s, u"1:1 a1"_s, u"1:2 a2"_s, u"2:0 B"_s, u"2:1 b1"_s};
    // LayerID -1 makes Index count main layers, another value makes it count the sub-records of
    // that layer. Created is the expected return value, After the whole table afterwards.
    struct Case {
        const char* Name;
        qsizetype Index;
        qint32 LayerID;
        bool DoInsert;
        bool Created;
        QStringList After;
    };
    // Within a layer, index 0 is the record with counter 1. Index 5 of layer 1 therefore means
    // 1:6, and as 1:1 and 1:2 exist, four records are made. They are appended at the end of the
    // table, behind layer 2. An insert at index 1 lands in front of 1:2 but still takes the next
    // free counter, 3, so counters do not follow the order of the records. Main layers work alike:
    // after ids 1 and 2, the one inserted in front of layer 2 becomes 3:0.
    const Case cases[] = {
        {"past the end of a layer", 5, 1, false, true,
         before + QStringList({u"1:3"_s, u"1:4"_s, u"1:5"_s, u"1:6"_s})},
        {"past the end, inserting", 2, 1, true, true, before + QStringList({u"1:3"_s})},
        {"an existing position", 1, 1, false, false, before},
        {"inserted in front of the position", 1, 1, true, true,
         {u"1:0 A"_s, u"1:1 a1"_s, u"1:3"_s, u"1:2 a2"_s, u"2:0 B"_s, u"2:1 b1"_s}},
        {"a main layer in front", 1, -1, true, true,
         {u"1:0 A"_s, u"1:1 a1"_s, u"1:2 a2"_s, u"3:0"_s, u"2:0 B"_s, u"2:1 b1"_s}},
        {"main layers past the end", 3, -1, false, true, before + QStringList({u"3:0"_s, u"4:0"_s})},
        {"a negative position", -1, 1, true, false, before},
        {"the next sub-record of the second layer", 1, 2, false, true, before + QStringList({u"2:2"_s})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The object is shared by the loop, so the five records are rebuilt for each case;
        // otherwise the records made by one case would shift the positions of the next.
        Table(u"NUMB"_s).GetTableData()->ClearRecords();
        AddTwoLayers();
        EXPECT_EQ(Object->LAYERS_RecordNeeded(u"NUMB"_s, c.Index, c.LayerID, c.DoInsert, false), c.Created);
        EXPECT_EQ(Layers(), c.After);
    }

    // New records carry the defaults on request and the change mark; other tables create by
    // record index.
    Table(u"NUMB"_s).GetFieldDefs()->GetFieldDef(6)->SetField_Def(u"Sand"_s);
    Table(u"NUMB"_s).GetTableData()->ClearRecords();
    // With the last argument true, the default just set for field 6 is filled in. The table is
    // empty, so the numbering starts at layer id 0.
    EXPECT_TRUE(Object->LAYERS_RecordNeeded(u"NUMB"_s, 0, -1, false, true));
    EXPECT_EQ(Layers(), QStringList{u"0:0 Sand"_s});
    EXPECT_EQ(Table(u"NUMB"_s).GetRecord(0)->RecordState(), trst_update);
    // PLAIN has no layer numbering: index 2 in an empty table creates the records 0, 1 and 2. A
    // descriptor without a structure is answered with false.
    EXPECT_TRUE(Object->LAYERS_RecordNeeded(u"PLAIN"_s, 2, -1, false, false));
    EXPECT_EQ(Table(u"PLAIN"_s).GetRecordCount(), 3);
    EXPECT_FALSE(Object->LAYERS_RecordNeeded(u"NOSUCH"_s, 0, -1, false, false));
}

// A new record of a SEP3 layer version takes the interpretation group of its title.
TEST_F(LayerRecordsTest, ANewSEP3LayerTakesTheGroupOfItsVersion)
{
    // The titles go in before RUNTIME_PrepareTempTables, and a version's descriptor carries its
    // number with four digits, 2 giving SV_V0002. The group moves from field 11 of the title to
    // field 18 of the new layer; version 3 has none, so its field stays empty.
    Object = NewSEP3Object();
    AddTitle(*Object, 2, {{11, u"0815"_s}});
    AddTitle(*Object, 3);
    Object->RUNTIME_PrepareTempTables();
    for (const auto& [version, group] : {std::pair{u"SV_V0002"_s, u"0815"_s}, std::pair{u"SV_V0003"_s, QString()}}) {
        SCOPED_TRACE(version.toStdString());
        EXPECT_TRUE(Object->LAYERS_RecordNeeded(version, 0, -1, false, false));
        const TKClass_Table* table = Object->TABLES_FindTable(version);
        ASSERT_EQ(table->GetRecordCount(), 1);
        EXPECT_EQ(table->GetRecord(0)->GetValue(18), group);
    }
}

TEST_F(LayerRecordsTest, DeletingAMainLayerTakesItsComponents)
{
    struct Case {
        const char* Name;
        QString Table;
        qsizetype Index;
        qint32 LayerID;
        QStringList After;
    };
    // Index and LayerID select as they do for LAYERS_RecordNeeded: index 1 with LayerID -1 is 2:0
    // and takes 2:1 along, while index 1 in layer 1 is the single record 1:2.
    const Case cases[] = {
        {"a main layer", u"NUMB"_s, 0, -1, {u"2:0 B"_s, u"2:1 b1"_s}},
        {"the second main layer", u"NUMB"_s, 1, -1, {u"1:0 A"_s, u"1:1 a1"_s, u"1:2 a2"_s}},
        {"one component", u"NUMB"_s, 1, 1, {u"1:0 A"_s, u"1:1 a1"_s, u"2:0 B"_s, u"2:1 b1"_s}},
        {"no such position", u"NUMB"_s, 2, -1, {u"1:0 A"_s, u"1:1 a1"_s, u"1:2 a2"_s, u"2:0 B"_s, u"2:1 b1"_s}},
        {"no such table", u"NOSUCH"_s, 0, -1, {u"1:0 A"_s, u"1:1 a1"_s, u"1:2 a2"_s, u"2:0 B"_s, u"2:1 b1"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Table(u"NUMB"_s).GetTableData()->ClearRecords();
        AddTwoLayers();
        // The call returns nothing, so an unknown position or table shows only in an unchanged
        // list.
        Object->LAYERS_DeleteRecord(c.Table, c.Index, c.LayerID);
        EXPECT_EQ(Layers(), c.After);
    }

    // A main layer without layer id goes alone, as does a record of another table.
    Table(u"NUMB"_s).GetTableData()->ClearRecords();
    // The empty id must not be read as 0. If it were, deleting this main layer would also take the
    // record 0:1, which has to stay.
    AddNumbered(Table(u"NUMB"_s), QString(), u"0"_s, {}, u"1"_s);
    AddNumbered(Table(u"NUMB"_s), u"0"_s, u"1"_s, {}, {});
    Object->LAYERS_DeleteRecord(u"NUMB"_s, 0, -1);
    EXPECT_EQ(Layers(), QStringList{u"0:1"_s});
    for (const QString& depth : {u"1"_s, u"2"_s, u"3"_s})
        AddDepth(Table(u"PLAIN"_s), depth);
    // Here the index is the plain record index: 1 removes depth 2, and 5 lies past the end and
    // removes nothing, which leaves depths 1 and 3.
    Object->LAYERS_DeleteRecord(u"PLAIN"_s, 1, -1);
    Object->LAYERS_DeleteRecord(u"PLAIN"_s, 5, -1);
    ASSERT_EQ(Table(u"PLAIN"_s).GetRecordCount(), 2);
    EXPECT_EQ(Table(u"PLAIN"_s).GetRecord(1)->GetValue(2), u"3"_s);
}

TEST_F(LayerRecordsTest, TheFirstSEP3Version)
{
    Object = NewSEP3Object();
    AddTitle(*Object, 0, {{11, u"ERST"_s}});
    AddTitle(*Object, 1, {{11, u"erst"_s}});
    AddTitle(*Object, 2, {{11, u"0815"_s}});
    // A lower-case "erst" does not make version 1 the first one, and version 9, which has no
    // title, gives false.
    EXPECT_TRUE(Object->LAYERS_SEP3SchichtVersionIsERST(0));
    EXPECT_FALSE(Object->LAYERS_SEP3SchichtVersionIsERST(1));
    EXPECT_FALSE(Object->LAYERS_SEP3SchichtVersionIsERST(2));
    EXPECT_FALSE(Object->LAYERS_SEP3SchichtVersionIsERST(9));
}

// The copy gets the next version number, a SEP3 title its new state, and the layers the new
// number; they are written back into the stored detail table.
TEST_F(LayerRecordsTest, CopyingALayerVersion)
{
    Object = NewSEP3Object();
    // The titles are deliberately not in number order, and version 2 gets no layers. S3SCHDAT
    // starts with three records, two of version 3 and one of version 1.
    AddTitle(*Object, 1, {{3, u"Field"_s}, {11, u"ERST"_s}, {12, u"1"_s}, {13, u"1"_s}});
    AddTitle(*Object, 3, {{3, u"Group"_s}, {11, u"0815"_s}, {12, u"1"_s}, {13, u"1"_s}});
    AddTitle(*Object, 2);
    AddVersionLayer(*Object, 3, u"0"_s, u"0"_s, u"2"_s, {{7, u"S"_s}});
    AddVersionLayer(*Object, 3, u"0"_s, u"1"_s, u"1"_s, {{7, u"U"_s}});
    AddVersionLayer(*Object, 1, u"0"_s, u"0"_s, u"4"_s, {{7, u"G"_s}});
    Object->RUNTIME_PrepareTempTables();

    // The highest number is 3, so the copy becomes version 4. It keeps the name in field 3 but
    // loses the group in field 11, and fields 12 and 13 change from 1 and 1 to 0 and 2.
    EXPECT_EQ(Object->LAYERS_CopyVersion(3, u"S3SCHDAT"_s), 4);
    const TKClass_Record* title = Object->TTABS_GetGenRecordByVersion(vttps_Layer, 4);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetValue(3), u"Group"_s);
    EXPECT_EQ(title->GetValue(11), QString());
    EXPECT_EQ(title->GetValue(12), u"0"_s);
    EXPECT_EQ(title->GetValue(13), u"2"_s);
    const TKClass_Table* copy = Object->TABLES_FindTable(u"SV_V0004"_s);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->GetRecordCount(), 2);
    QStringList codes;
    for (qsizetype i = 0; i < 2; ++i) {
        EXPECT_EQ(copy->GetRecord(i)->GetValue(2), u"4"_s);
        codes.append(copy->GetRecord(i)->GetValue(7));
    }
    // Sorting leaves the order of the copied layers open; the test fixes just their codes and
    // their new version number in field 2.
    codes.sort();
    EXPECT_EQ(codes, (QStringList{u"S"_s, u"U"_s}));
    // The source version keeps its two layers, and the stored table grows from three records to
    // five.
    EXPECT_EQ(Object->TABLES_FindTable(u"SV_V0003"_s)->GetRecordCount(), 2);
    EXPECT_EQ(Object->TABLES_FindTable(u"S3SCHDAT"_s)->GetRecordCount(), 5);

    // A version without layers gets its title only.
    EXPECT_EQ(Object->LAYERS_CopyVersion(2, u"S3SCHDAT"_s), 5);
    EXPECT_NE(Object->TTABS_GetGenRecordByVersion(vttps_Layer, 5), nullptr);
    // No table exists for the copy of a version without layers, so a caller has to expect nullptr
    // here although the copy returned a valid number.
    EXPECT_EQ(Object->TABLES_FindTable(u"SV_V0005"_s), nullptr);
}

// A copy that cannot be made changes nothing.
TEST_F(LayerRecordsTest, ACopyThatCannotBeMadeLeavesTheVersionsAlone)
{
    Object = NewSEP3Object();
    AddTitle(*Object, 1, {{11, u"ERST"_s}});
    AddVersionLayer(*Object, 1, u"0"_s, u"0"_s, u"4"_s);
    Object->RUNTIME_PrepareTempTables();
    EXPECT_EQ(Object->LAYERS_CopyVersion(7, u"S3SCHDAT"_s), -1);   // no such version
    EXPECT_EQ(Object->LAYERS_CopyVersion(1, u"NOSUCH"_s), -1);     // no structure for its layers
    // Counting titles and version tables shows that neither failure leaves half a copy behind,
    // such as a title numbered 2 without its layers.
    EXPECT_EQ(Object->TABLES_FindTable(u"S3SCHTIT"_s)->GetRecordCount(), 1);
    EXPECT_EQ(Object->SVTabs->Count(), 1);

    TKOwned<TKClass_KolvexObject> plain = NewCustomerObject(u"NOVERS"_s, {}, {{u"L"_s, 2, {}}});
    EXPECT_EQ(plain->LAYERS_CopyVersion(1, u"L"_s), -1);
}

TEST_F(LayerRecordsTest, TheLayersReachTheEndDepth)
{
    struct Case {
        const char* Name;
        QString Deepest;
        QString EndDepth;
        bool Checked;
        bool Reached;
    };
    // Depths are compared as numbers, with a decimal comma allowed. As text, "8" would sort behind
    // "10" and the layers would wrongly seem deep enough. An object without layers passes, and so
    // does one already marked as checked, although 8 is short of 10.
    const Case cases[] = {
        {"no layers", QString(), u"10"_s, false, true},   {"as deep", u"10"_s, u"10"_s, false, true},
        {"deeper", u"12,5"_s, u"10"_s, false, true},      {"short of it", u"8"_s, u"10"_s, false, false},
        {"checked before", u"8"_s, u"10"_s, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new object per case keeps depths and the checked mark of the previous case out of the
        // result.
        Object = NewLayerObject();
        Object->GENDATA_SetFieldContent(u"ZCOORDE"_s, c.EndDepth, true, false);
        if (!c.Deepest.isEmpty()) {
            AddDepth(Table(u"PLAIN"_s), u"1"_s);
            AddDepth(Table(u"PLAIN"_s), c.Deepest);
        }
        // The mark has to be set before the call, since it decides whether a shortfall is still
        // reported.
        Object->LastLayerDepthChecked = c.Checked;
        EXPECT_EQ(Object->LAYERS_CheckLastDepth(u"PLAIN"_s), c.Reached);
    }
}

// The version with the highest rating (field 6 of its title), the first of equals; the first
// version when none is rated; the SEP layer table without versions.
TEST_F(LayerRecordsTest, TheBestRatedLayerVersion)
{
    // This option makes NUMB the fallback table while the object has no version titles.
    Object->TABLES_FindStructure(u"NUMB"_s)->Description()->SetOptionBit(TKClass_TableDescription::OptSEP1Compatible,
                                                                         true);
    EXPECT_EQ(Object->LAYERS_GetBestPRAD2(), u"NUMB"_s);
    AddTitle(*Object, 5);
    AddTitle(*Object, 3, {{6, u"-1"_s}});
    // Version 5 was added first and wins over version 3 although its number is higher; a rating of
    // -1 does not beat a missing one.
    EXPECT_EQ(Object->LAYERS_GetBestPRAD2(), u"SV_V0005"_s);
    AddTitle(*Object, 8, {{6, u"7"_s}});
    AddTitle(*Object, 2, {{6, u"3"_s}});
    // "7,0" equals the 7 of version 8 as a number, and an equal rating does not displace the
    // earlier title.
    AddTitle(*Object, 9, {{6, u"7,0"_s}});
    EXPECT_EQ(Object->LAYERS_GetBestPRAD2(), u"SV_V0008"_s);
}

} // namespace
} // namespace TK_KolvexObject_LayerRecords_test
