// The layer tables and versions of an object for pickers, SEP3 interpretation groups, version
// names, the automatic table choice and the fitness of a table for the coded-layer editor and
// the standard layer sheet.
#include "projects/TK_KolvexObject.h"

#include "core/collections/TStringList.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"

#include "tests/projects/Layers_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_LayerTables_test {
namespace {

using D = TKClass_TableDescription;

// There is no SetUp here: Object is empty until a test creates one, so Names, Structure and Table
// may be called only after that. Several tests replace the object midway, and the helpers then use
// the new one.
class LayerTablesTest : public LayersFixture {
protected:
    void TearDown() override
    {
        // The object is released while the base fixture is still set up.
        Object.reset();
        LayersFixture::TearDown();
    }
    // SEP3 versions: 0 of the group ERST and 2 of 0815 with one layer each, 5 of the group ABCD
    // without a long text, 6 without layers.
    void MakeSEP3Versions()
    {
        // The order matters: titles and stored layers come first, then RUNTIME_PrepareTempTables
        // derives the version tables from them. The title of version 5 spells its group "abcd"
        // while its layer has "ABCD", so lookups by group meet both spellings.
        Object = NewSEP3Object();
        AddTitle(*Object, 0, {{11, u"ERST"_s}});
        AddTitle(*Object, 2, {{11, u"0815"_s}});
        AddTitle(*Object, 5, {{11, u"abcd"_s}});
        AddTitle(*Object, 6);
        AddVersionLayer(*Object, 0, u"0"_s, u"0"_s, u"2"_s, {{18, u"ERST"_s}});
        AddVersionLayer(*Object, 2, u"0"_s, u"0"_s, u"3"_s, {{18, u"0815"_s}});
        AddVersionLayer(*Object, 5, u"0"_s, u"0"_s, u"3"_s, {{18, u"ABCD"_s}});
        Object->RUNTIME_PrepareTempTables();
        // An entry is the group, a tab and its long text. ABCD is left out on purpose, which gives
        // the tests a group without long text.
        AddDictionary(u"S3INTGRP"_s, {u"0815\tSecond interpretation"_s, u"ERST\tFirst interpretation"_s});
    }
    QStringList Names() const
    {
        TStringList list;
        Object->LAYERS_AddTableNames(list);
        return list.ToQStringList();
    }
    // Both helpers dereference the result unchecked and need a descriptor the object knows.
    TKClass_TableStructure& Structure(const QString& descriptor) { return *Object->TABLES_FindStructure(descriptor); }
    TKClass_Table& Table(const QString& descriptor) { return *Object->TABLES_TableNeeded(descriptor); }

    TKOwned<TKClass_KolvexObject> Object;
};

TEST_F(LayerTablesTest, LayerTablesThenVersionsByDisplayName)
{
    Object = NewLayerObject();
    // Version 3 is added before version 1, yet the list shows 1 first. The layer tables in front
    // of the versions keep their own order and are not sorted by name.
    AddTitle(*Object, 3);
    AddTitle(*Object, 1);
    Object->RUNTIME_PrepareTempTables();
    const QStringList layers{u"plain [PLAIN]"_s, u"plain2 [PLAIN2]"_s, u"numb [NUMB]"_s,
                             u"nullb [NULLB]"_s, u"summ [SUMM]"_s,     u"summ2 [SUMM2]"_s};
    EXPECT_EQ(Names(), layers + QStringList({u"svnumb [SV_V0001]"_s, u"svnumb [SV_V0003]"_s}));

    TStringList listView;
    // An entry already in the list stays where it is. Only the added lines are sorted among
    // themselves: sorting everything would move "kept" behind the lines that begin with "23".
    listView.Add(u"kept"_s);
    Object->LAYERS_AddTableNamesLV(listView);
    EXPECT_EQ(listView.ToQStringList(),
              (QStringList{u"kept"_s, u"23\tnullb [NULLB]"_s, u"23\tnumb [NUMB]"_s, u"23\tplain [PLAIN]"_s,
                           u"23\tplain2 [PLAIN2]"_s, u"23\tsumm [SUMM]"_s, u"23\tsumm2 [SUMM2]"_s,
                           u"23\tsvnumb [SV_V0001]"_s, u"23\tsvnumb [SV_V0003]"_s}));
}

// A SEP3 version is listed under its interpretation group: the first group and a version
// without group under the table's name, another group under its long text in "S3INTGRP", a
// group without long text under the version's own descriptor.
TEST_F(LayerTablesTest, SEP3VersionsAreListedByInterpretationGroup)
{
    MakeSEP3Versions();
    // The group replaces the number in the descriptor, so version 2 appears as SV_V0815. Version 5
    // falls back to its number for lack of a long text, and version 6, without a group, ends as a
    // bare SV_V. It is listed although it has no layers.
    EXPECT_EQ(Names(), (QStringList{u"s3schdat [SV_VERST]"_s, u"Second interpretation [SV_V0815]"_s,
                                    u"s3schdat [SV_V0005]"_s, u"s3schdat [SV_V]"_s}));
}

TEST_F(LayerTablesTest, TheVersionOfAnInterpretationGroup)
{
    MakeSEP3Versions();
    struct Case {
        QString GrpDesc;
        bool AutoTab;
        bool Found;
        QString Version;
    };
    // With AutoTab set, the descriptor is ignored and the ERST version is returned, even for
    // SV_V0815. Otherwise the part behind SV_V is first looked up as a group, regardless of case:
    // 0815 gives version 2, not version 815. If no group matches, a number such as 0042 is passed
    // through as it is, while WXYZ and 0000 end at SV_V9999. A true result therefore does not
    // prove that the version exists; no title here has the number 42. A descriptor without the
    // SV_V prefix gives false.
    const Case cases[] = {
        {QString(), true, true, u"SV_V0000"_s},       {u"SV_V0815"_s, false, true, u"SV_V0002"_s},
        {u"sv_v0815"_s, false, true, u"SV_V0002"_s},  {u"SV_VABCD"_s, false, true, u"SV_V0005"_s},
        {u"SV_VWXYZ"_s, false, true, u"SV_V9999"_s},  {u"SV_V0000"_s, false, true, u"SV_V9999"_s},
        {u"SV_V0042"_s, false, true, u"SV_V0042"_s},  {u"S3SCHDAT"_s, false, false, QString()},
        {u"SV_V0815"_s, true, true, u"SV_V0000"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.GrpDesc.toStdString());
        // The variable starts with a wrong value in each case, so the test notices if a failing
        // call leaves the caller's text in place instead of clearing it.
        QString version = u"stale"_s;
        EXPECT_EQ(Object->LAYERS_GetVersionByIntGruppe(c.GrpDesc, c.AutoTab, version), c.Found);
        EXPECT_EQ(version, c.Version);
    }

    // Without an ERST title the first group is not found; without titles nothing is.
    Table(u"S3SCHTIT"_s).GetRecord(0)->SetValue(11, u"ALT1"_s);
    QString version = u"stale"_s;
    // The automatic choice depends on the group ERST in a title; it does not fall back to version
    // 0 or to the first record.
    EXPECT_FALSE(Object->LAYERS_GetVersionByIntGruppe(QString(), true, version));
    EXPECT_TRUE(version.isEmpty());
    // With the titles gone, even a group that was found before gives false.
    Object->TABLES_DeleteTable(u"S3SCHTIT"_s);
    EXPECT_FALSE(Object->LAYERS_GetVersionByIntGruppe(u"SV_V0815"_s, false, version));

    // Other object types have no interpretation groups.
    Object = NewLayerObject();
    EXPECT_FALSE(Object->LAYERS_GetVersionByIntGruppe(u"SV_V0815"_s, false, version));
    EXPECT_TRUE(version.isEmpty());
}

// Version names live in field 3 of the named version headers "BOBISTYP" and "BKBISTYP".
TEST_F(LayerTablesTest, VersionNamesOfTheVersionHeader)
{
    Object = NewLayerObject();
    // The count is 1 while there are no titles, and 2 with two of them, so an object without
    // versions counts as having one.
    EXPECT_EQ(Object->LAYERS_GetSVVersionCount(), 1);
    AddTitle(*Object, 2, {{3, u"Field"_s}});
    AddTitle(*Object, 5, {{3, u"Office"_s}});
    EXPECT_EQ(Object->LAYERS_GetSVVersionCount(), 2);
    struct Case {
        QString Name;
        QString Descriptor;
    };
    // Trailing blanks of the name searched for are ignored, but a leading blank or different case
    // prevents a match. An unknown name gives an empty descriptor.
    const Case byName[] = {{u"Field"_s, u"SV_V0002"_s}, {u"Office  "_s, u"SV_V0005"_s}, {u" Field"_s, QString()},
                           {u"field"_s, QString()},     {u"Lab"_s, QString()}};
    for (const Case& c : byName)
        EXPECT_EQ(Object->LAYERS_GetSVDescByVersionName(c.Name), c.Descriptor) << c.Name.toStdString();
    EXPECT_EQ(Object->LAYERS_GetVersionNameBySVDesc(u"SV_V0005"_s), u"Office"_s);
    EXPECT_EQ(Object->LAYERS_GetVersionNameBySVDesc(u"SV_V0009"_s), QString());

    // Another header keeps no names: versions are known by their number.
    Object = NewLayerObject();
    // The header is renamed before the titles are added, so they are stored under the new name.
    // Field 3 is filled as before but no longer read: the search by name finds nothing, and
    // SV_V0005 is shown by its number without leading zeros, "5".
    RenameTable(*Object, u"BOBISTYP"_s, u"LAYVERS"_s);
    AddTitle(*Object, 2, {{3, u"Field"_s}});
    AddTitle(*Object, 5, {{3, u"Office"_s}});
    EXPECT_EQ(Object->LAYERS_GetSVDescByVersionName(u"Field"_s), QString());
    EXPECT_EQ(Object->LAYERS_GetVersionNameBySVDesc(u"SV_V0005"_s), u"5"_s);
}

// Of the tables holding data, in structure order: the first of a main-table structure, else
// the first; layer versions count where the version structure stands.
TEST_F(LayerTablesTest, TheAutomaticTableChoice)
{
    // Prepare brings a new object into the state under test, and Expected is the descriptor
    // chosen, empty when there is no choice.
    struct Case {
        const char* Name;
        std::function<void(TKClass_KolvexObject&)> Prepare;
        QString Expected;
    };
    const auto addLayer = [](TKClass_KolvexObject& object, const QString& table) {
        AddDepth(*object.TABLES_TableNeeded(table), u"1"_s);
    };
    // The version table gets its layer from the stored data, so the title and the layer must exist
    // before RUNTIME_PrepareTempTables runs.
    const auto addVersion = [](TKClass_KolvexObject& object) {
        AddTitle(object, 4);
        AddVersionLayer(object, 4, u"0"_s, u"0"_s, u"2"_s);
        object.RUNTIME_PrepareTempTables();
    };
    // The mark belongs to the structure and not to a single table. To favour layer versions, mark
    // SVNUMB, the structure they share.
    const auto markMain = [](TKClass_KolvexObject& object, const QString& table) {
        object.TABLES_FindStructure(table)->Description()->SetOptionBit(D::OptMainTab, true);
    };
    // TABLES_TableNeeded creates PLAIN without records, and an empty table does not count. In the
    // second case NULLB is filled before NUMB, but NUMB stands earlier among the structures and
    // wins, so the order of filling is irrelevant. The main mark outweighs that order: PLAIN
    // stands before NULLB and SVNUMB and holds data, yet loses to each once it is marked.
    const Case cases[] = {
        {"nothing holds data", [](TKClass_KolvexObject& o) { o.TABLES_TableNeeded(u"PLAIN"_s); }, QString()},
        {"the first with data", [&](TKClass_KolvexObject& o) { addLayer(o, u"NULLB"_s); addLayer(o, u"NUMB"_s); },
         u"NUMB"_s},
        {"a main table wins",
         [&](TKClass_KolvexObject& o) {
             addLayer(o, u"PLAIN"_s);
             addLayer(o, u"NULLB"_s);
             markMain(o, u"NULLB"_s);
         },
         u"NULLB"_s},
        {"only a version", [&](TKClass_KolvexObject& o) { addVersion(o); }, u"SV_V0004"_s},
        {"a main version", [&](TKClass_KolvexObject& o) {
             addLayer(o, u"PLAIN"_s);
             markMain(o, u"SVNUMB"_s);
             addVersion(o);
         },
         u"SV_V0004"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The main marks change the structures of the object, so each case needs a new one.
        Object = NewLayerObject();
        c.Prepare(*Object);
        EXPECT_EQ(Object->LAYERS_AutoFindTable(), c.Expected);
    }
}

// The checks in their order: no structure 1, a read-only field 6, no inserting or deleting 4,
// depth-numbered but no SEP3 layer table 5, a "/" in a checked value 3, else 0.
TEST_F(LayerTablesTest, WhetherTheCodedLayerEditorCanEditTheTable)
{
    using TObject = TKClass_KolvexObject;
    struct Case {
        const char* Name;
        QString Table;
        std::function<void(TObject&)> Prepare;
        qint32 Expected;
    };
    const auto structure = [](TObject& o, const QString& table) { return o.TABLES_FindStructure(table); };
    const auto value = [](const QString& table, qint32 field, const QString& text) {
        // The inner function runs after this one has returned, so it must hold copies of table,
        // field and text; references to the parameters would dangle.
        return [=](TObject& o) { AddDepth(*o.TABLES_TableNeeded(table), u"1"_s, {{field, text}}); };
    };
    const auto slash = [&](const QString& table, qint32 field) { return value(table, field, u"S/U"_s); };
    const auto readOnly = [&](TObject& o) { structure(o, u"PLAIN"_s)->FieldDefs()->GetFieldDef(4)->SetIsReadOnly(true); };
    const auto noInsert = [&](TObject& o) { structure(o, u"PLAIN"_s)->Description()->SetAllowInsertRecord(false); };
    // Where a case sets up several obstacles, the expected code shows which check comes first: 6
    // before 4, 4 before 5 and 3, and 5 before 3. A read-only field 1 does not count because it is
    // a key field, while the search for "/" reaches up to the last field, 4. A comma in a value is
    // accepted.
    const Case cases[] = {
        {"no such table", u"NOSUCH"_s, {}, 1},
        {"clean values", u"PLAIN"_s, value(u"PLAIN"_s, 3, u"S,U"_s), 0},
        {"a slash", u"PLAIN"_s, slash(u"PLAIN"_s, 3), 3},
        {"a slash in the last field", u"PLAIN"_s, slash(u"PLAIN"_s, 4), 3},
        {"read-only before everything", u"PLAIN"_s,
         [&](TObject& o) {
             readOnly(o);
             noInsert(o);
             // slash first builds the function for this table and field, and the second pair of
             // brackets applies it to the object.
             slash(u"PLAIN"_s, 3)(o);
         },
         6},
        {"a read-only key field does not count", u"PLAIN"_s,
         [&](TObject& o) { structure(o, u"PLAIN"_s)->FieldDefs()->GetFieldDef(1)->SetIsReadOnly(true); }, 0},
        {"no inserting before the slash", u"PLAIN"_s,
         [&](TObject& o) {
             noInsert(o);
             slash(u"PLAIN"_s, 3)(o);
         },
         4},
        {"no deleting", u"PLAIN"_s,
         [&](TObject& o) { structure(o, u"PLAIN"_s)->Description()->SetAllowDeleteRecord(false); }, 4},
        {"depth-numbered before the slash", u"NUMB"_s, slash(u"NUMB"_s, 6), 5},
        {"no inserting before depth-numbered", u"NUMB"_s,
         [&](TObject& o) { structure(o, u"NUMB"_s)->Description()->SetAllowInsertRecord(false); }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Object = NewLayerObject();
        // The case without a table has an empty Prepare, and calling an empty std::function throws
        // std::bad_function_call.
        if (c.Prepare)
            c.Prepare(*Object);
        EXPECT_EQ(Object->LAYERS_CanUseFullEditor(c.Table), c.Expected);
    }

    // A SEP3 layer version: only the fields before INTGRUPPE are checked.
    Object = NewSEP3Object();
    AddTitle(*Object, 1);
    // Field 20 lies behind INTGRUPPE, so its "/" is accepted. The result 0 also shows that code 5
    // for depth-numbered tables does not apply to a SEP3 layer version.
    AddVersionLayer(*Object, 1, u"0"_s, u"0"_s, u"2"_s, {{20, u"see A/B"_s}});
    Object->RUNTIME_PrepareTempTables();
    EXPECT_EQ(Object->LAYERS_CanUseFullEditor(u"SV_V0001"_s), 0);
    // Field 7 lies before INTGRUPPE and is checked. The value is changed in the version table
    // itself, which is where the check reads it, so the tables need not be prepared again.
    Object->TABLES_FindTable(u"SV_V0001"_s)->GetRecord(0)->SetValue(7, u"U/S"_s);
    EXPECT_EQ(Object->LAYERS_CanUseFullEditor(u"SV_V0001"_s), 3);
}

TEST_F(LayerTablesTest, WhetherTheTablePrintsAsAStandardLayerSheet)
{
    Object = NewLayerObject();
    // The option on the structure decides and is off for PLAIN at first. Once it is set, the
    // descriptor is found in lower case too, and an unknown table gives false.
    EXPECT_FALSE(Object->LAYERS_IsDINFormularTabDesc(u"PLAIN"_s));
    Structure(u"PLAIN"_s).Description()->SetOptionBit(D::OptPrintDIN4022, true);
    EXPECT_TRUE(Object->LAYERS_IsDINFormularTabDesc(u"plain"_s));
    EXPECT_FALSE(Object->LAYERS_IsDINFormularTabDesc(u"NOSUCH"_s));
}

} // namespace
} // namespace TK_KolvexObject_LayerTables_test
