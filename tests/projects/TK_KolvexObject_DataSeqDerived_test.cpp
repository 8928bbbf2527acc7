/*
 * Checks what a TKClass_KolvexObject derives from its data sequences, samples, layers and general
 * data: name lists, parameter trees, depth/value curves, summary tables and calculated sequences.
 * The fixture gives each test a fresh sounding object, the helpers put raw text into its tables,
 * and the tests compare flattened rows or tree captions with literals. Sequences get their SOND
 * descriptors in order of creation, so the order of the set-up calls decides the expected
 * descriptors. Trees and curves belong together: the bracketed text of a layer entry is the
 * parameter that DATASEQ_CreateFromLayers takes. Tests that need dictionaries create the system
 * registration themselves and must free it again.
 */
#include "projects/TK_KolvexObject.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexTree.h"
#include "dictionaries/DictionaryClasses.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeSign.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/Layers_fixture.h"
#include "tests/projects/TempTabs_fixture.h"
#include "tables/TK_Tables.h"

using namespace Qt::StringLiterals;

namespace DataSeqDerivedTest {
namespace {

// Appends a field behind those the structure already has: its number is the count before the call
// plus one. Type N gets two decimals, other types none. Without the last argument the field has an
// empty dictionary name, which makes the layer curves read its values as numbers.
TKClass_FieldDef* addField(TKClass_TableStructure* structure, const QString& name, const QString& type,
                           const QString& longName, const QString& dictionary = QString())
{
    TKClass_FieldDefs* fields = structure->FieldDefs();
    TKClass_FieldDef* field =
        fields->AddField(name, type, 20, type == u"N"_s ? 2 : 0, quint16(fields->Count() + 1), 0, longName);
    field->SetField_Dic(dictionary);
    return field;
}

// The object type TESTCPT: general data CGD (1: WLEVEL "Water level"), layers CLAY (2: SOIL
// "Soil" with the dictionary SOILSGN, NOTE "Note" without), samples CSMP (9, "PRB": WATER "Water
// content", GRAIN "Grain size"), the register SNDREG (10) and the values SNDVAL (11).
TKOwned<TKClass_KolvexObject> newSoundingObject()
{
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    TKClass_ObjectTypeDefinitions& definitions = *object->GetObjectTypeDefinitions();
    addField(AddFixtureTable(definitions, u"CGD"_s, 1, u"CPT"_s), u"WLEVEL"_s, u"N"_s, u"Water level"_s);
    TKClass_TableStructure* layers = AddFixtureTable(definitions, u"CLAY"_s, 2);
    addField(layers, u"SOIL"_s, u"C"_s, u"Soil"_s, u"SOILSGN"_s);
    addField(layers, u"NOTE"_s, u"C"_s, u"Note"_s);
    TKClass_TableStructure* samples = AddFixtureTable(definitions, u"CSMP"_s, 9, u"PRB"_s);
    addField(samples, u"WATER"_s, u"C"_s, u"Water content"_s);
    addField(samples, u"GRAIN"_s, u"C"_s, u"Grain size"_s);
    // The register and value tables get no fields beyond those AddFixtureTable gives them. The
    // tests rely on the value table's layout: field 2 the sequence number, field 3 the depth,
    // field 4 the value.
    AddFixtureTable(definitions, u"SNDREG"_s, 10);
    AddFixtureTable(definitions, u"SNDVAL"_s, 11);
    definitions.AppendObjectType(
        {u"TESTCPT"_s, u"Test sounding"_s, 0, {u"CGD"_s, u"CLAY"_s, u"CSMP"_s, u"SNDREG"_s, u"SNDVAL"_s}});
    // Runs once the five tables and the object type that names them are in place.
    definitions.CheckObjectTypeStructures();
    object->GetParams()->SetProjectID(u"AB1234"_s);
    object->GetParams()->SetLOCID(5);
    return object;
}

// Owns the object under test and the helpers that fill and read it. Since the object is rebuilt in
// SetUp, descriptors start again at SOND0001 in each test.
class DataSeqDerivedTest : public KolvexObjectFixture {
protected:
    void RegisterClasses() override
    {
        // The dictionary classes come on top of the base registration, for the tests that create
        // in-memory dictionaries and read their code signs.
        KolvexObjectFixture::RegisterClasses();
        RegisterDictionaryClasses();
    }
    void SetUp() override
    {
        KolvexObjectFixture::SetUp();
        object = newSoundingObject();
    }

    // Depth and value are stored as the text given, neither parsed nor sorted. That lets a test
    // feed in "2" beside "2.0", a decimal comma, or "x" as a value that is no number.
    TKClass_Table* sequence(const QString& name, const QList<std::pair<QString, QString>>& values)
    {
        TKClass_Table* table = object->DATASEQ_TableNeeded(name);
        for (const auto& [depth, value] : values) {
            TKClass_Record* record = table->GetTableData()->AppendRecord();
            record->SetValue(3, depth);
            record->SetValue(4, value);
        }
        return table;
    }
    // Flattens a table to one string per record, with the fields firstField to lastField, both
    // included, joined by a bar. An empty value leaves its place empty: depth 1 without a first
    // value and with 10 as the second reads "1||10". A null table gives an empty list, just like a
    // table without records, so a caller that must tell them apart has to check the pointer first.
    static QStringList rows(const TKClass_Table* table, qint32 firstField, qint32 lastField)
    {
        QStringList result;
        for (qsizetype i = 0; table && i < table->GetRecordCount(); ++i) {
            QStringList row;
            for (qint32 f = firstField; f <= lastField; ++f)
                row.append(table->GetRecord(i)->GetValue(f));
            result.append(row.join(u'|'));
        }
        return result;
    }
    // An empty target for the derived curves. They write the depth to field 0 and the value to
    // field 1, unlike a stored sequence, which has them in fields 3 and 4.
    static TKOwned<TKClass_Table> depthValueTable() { return TK_Kolvex::CreateRoot<TKClass_Table>(); }
    // Captions of the direct children in sibling order, without going deeper. A null node gives an
    // empty list, so a missing table node shows up as a failed comparison and not as a crash.
    static QStringList children(const TKClass_KolvexTreeNode* node)
    {
        QStringList captions;
        for (const TKClass_KolvexTreeNode* child = node ? node->GetFirstChild() : nullptr; child;
             child = child->GetNextSibling())
            captions.append(child->Text());
        return captions;
    }
    // Field 2 takes the sample's identifier, by which DATASEQ_CreateFromSamples selects, fields 3
    // and 4 its top and bottom. An empty bottom is allowed and means a sample at a single depth.
    void addSample(const QString& invid, const QString& top, const QString& bottom, const QString& water)
    {
        TKClass_Table* samples = object->TABLES_TableNeeded(u"CSMP"_s);
        TKClass_Record* record = samples->GetTableData()->AppendRecord();
        record->SetValue(2, invid);
        record->SetValue(3, top);
        record->SetValue(4, bottom);
        record->SetValueByFieldName(u"WATER"_s, water);
    }
    void addLayer(const QString& bottom, const QString& soil, const QString& note)
    {
        TKClass_Table* layers = object->TABLES_TableNeeded(u"CLAY"_s);
        TKClass_Record* record = layers->GetTableData()->AppendRecord();
        // The number of the bottom field comes from the structure, so the helper does not depend
        // on the field layout of the fixture table. No top is set: the layer curves are expected
        // at the bottom depths.
        record->SetValue(layers->GetTableStructure()->GetDepthToFldNr(), bottom);
        record->SetValueByFieldName(u"SOIL"_s, soil);
        record->SetValueByFieldName(u"NOTE"_s, note);
    }

    // The sounding object of the running test, with its tables defined but without records until a
    // test adds some.
    TKOwned<TKClass_KolvexObject> object;
};

// ---------------------------------------------------------------------------------------------
// Name lists

TEST_F(DataSeqDerivedTest, NameListsByKind)
{
    // The order matters: it hands out SOND0001 for Cone up to SOND0007 for Friction, and the
    // expected lists below quote these descriptors.
    for (const QString& name :
         {u"Cone"_s, u"_DPBE:Wall"_s, u"_DPLE:Wall"_s, u"_DPHE:Wall"_s, u"_KDS:Calc"_s, u"_DPBE:Base"_s, u"Friction"_s})
        object->DATASEQ_TableNeeded(name);
    // The flags go to DATASEQ_AddNames: withTabs puts a tab instead of a blank before the
    // descriptor, namesOnly leaves the descriptor out, and reduce strips the prefix up to the
    // colon and merges equal names. The three Wall sequences, SOND0002 to SOND0004, thus become
    // one entry "Wall" with SOND0002.
    struct Case {
        bool withTabs, namesOnly, reduce;
        TSVO_SndListType kind;
        QStringList expected;
    };
    const Case cases[] = {
        {false,
         true,
         false,
         sdnlt_all,
         {u"Cone"_s, u"_DPBE:Wall"_s, u"_DPLE:Wall"_s, u"_DPHE:Wall"_s, u"_KDS:Calc"_s, u"_DPBE:Base"_s,
          u"Friction"_s}},
        {true, false, false, sndlt_pcpt, {u"Cone\t[SOND0001]"_s, u"Friction\t[SOND0007]"_s}},
        {false, false, false, sndlt_pcpt, {u"Cone [SOND0001]"_s, u"Friction [SOND0007]"_s}},
        {true,
         false,
         false,
         sndlt_dp,
         {u"_DPBE:Wall\t[SOND0002]"_s, u"_DPLE:Wall\t[SOND0003]"_s, u"_DPHE:Wall\t[SOND0004]"_s,
          u"_DPBE:Base\t[SOND0006]"_s}},
        // Each profile once, under its own name, with the descriptor of its first sequence.
        {true, false, true, sndlt_dp, {u"Wall\t[SOND0002]"_s, u"Base\t[SOND0006]"_s}},
        {false, false, true, sndlt_dp, {u"Wall [SOND0002]"_s, u"Base [SOND0006]"_s}},
        {false, true, true, sndlt_dp, {u"Wall"_s, u"Base"_s}},
        {false, true, false, sndlt_kds, {u"_KDS:Calc"_s}},
        {false, true, true, sndlt_kds, {u"Calc"_s}},
    };
    for (const Case& c : cases) {
        TStringList list;
        // The old entry has to disappear: DATASEQ_AddNames replaces the contents of the list,
        // whereas DATASEQ_AddTableNamesLV appends to them.
        list.Add(u"stale"_s);
        object->DATASEQ_AddNames(list, c.withTabs, c.namesOnly, true, c.reduce, c.kind);
        EXPECT_EQ(list.ToQStringList(), c.expected) << int(c.kind) << c.withTabs << c.namesOnly << c.reduce;
    }
}

TEST_F(DataSeqDerivedTest, NewNameEntryOnlyForAnEmptyList)
{
    // The fourth argument asks for the placeholder entry. It shows the descriptor the next
    // sequence would get, here SOND0001 as none exists yet.
    TStringList list;
    object->DATASEQ_AddNames(list, true, false, true, false, sdnlt_all);
    EXPECT_EQ(list.ToQStringList(), QStringList{u"New data sequence\t[SOND0001]"_s});
    // Without the placeholder the list ends up empty, although it still held the entry of the call
    // before.
    object->DATASEQ_AddNames(list, true, false, false, false, sdnlt_all);
    EXPECT_TRUE(list.IsEmpty());

    // A list empty after filtering gets the entry with the next free descriptor.
    object->DATASEQ_TableNeeded(u"Cone"_s);
    object->DATASEQ_AddNames(list, false, false, true, false, sndlt_dp);
    EXPECT_EQ(list.ToQStringList(), QStringList{u"New data sequence [SOND0002]"_s});
    // With names only, the placeholder loses its descriptor too.
    object->DATASEQ_AddNames(list, false, true, true, false, sndlt_kds);
    EXPECT_EQ(list.ToQStringList(), QStringList{u"New data sequence"_s});
}

TEST_F(DataSeqDerivedTest, ListViewEntriesSortedByName)
{
    // Created in reverse order of the expected entries, so that creation order cannot pass for
    // sorting. The entry "kept" must stay in front, unsorted.
    object->DATASEQ_TableNeeded(u"friction"_s);
    object->DATASEQ_TableNeeded(u"Cone"_s);
    TStringList list;
    list.Add(u"kept"_s);
    object->DATASEQ_AddTableNamesLV(list);
    EXPECT_EQ(list.ToQStringList(), (QStringList{u"kept"_s, u"9\tCone [>DS:Cone]"_s, u"9\tfriction [>DS:friction]"_s}));
}

// ---------------------------------------------------------------------------------------------
// Parameter trees

TEST_F(DataSeqDerivedTest, SequenceTreeWithItsOptions)
{
    // Friction is created first and "cone" is in lower case on purpose. Creation order and a
    // case-sensitive sort would both put Friction first; the expected tree has cone first, so
    // sorting ignores case.
    object->DATASEQ_TableNeeded(u"Friction"_s);
    object->DATASEQ_TableNeeded(u"cone"_s);
    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    TKClass_KolvexTreeNode* root = tree->AddNameNode(nullptr, u"Object"_s, 0, nullptr);

    // The three options add entries in front of the sorted sequences: the automatic choice, "none"
    // and the depth. The automatic entry names Friction, which has the lowest descriptor, and not
    // cone, which sorts first.
    object->DATASEQ_BuildParameters(tree.get(), root, lbtvo_AddAuto | lbtvo_AddKein | lbtvo_SndAddDepth);
    const TKClass_KolvexTreeNode* table = root->GetFirstChild();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Text(), u"sndval table   [SNDVAL]"_s);
    // The depth caption is taken from field 3 of the value table's structure, so the check holds
    // whatever long name the fixture gives that field.
    const QString depthLong =
        object->TABLES_FindStructure(quint16(11))->FieldDefs()->GetFieldDef(3)->Field_LongDisplay();
    EXPECT_EQ(children(table), (QStringList{u"(Automatic) Friction"_s, u"none"_s, depthLong + u"   [>DS:DEPTH]"_s,
                                            u"cone   [SOND0002]"_s, u"Friction   [SOND0001]"_s}));
    EXPECT_EQ(table->GetLastChild()->ClassImageIndex(), 110);

    TKOwned<TKClass_KolvexTree> xy = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    // With a null parent the table node itself becomes the root of the tree. For XY use the
    // brackets hold the sequence name after >DS: instead of the descriptor, and without the other
    // options no extra entries appear.
    object->DATASEQ_BuildParameters(xy.get(), nullptr, lbtvo_SndForXY);
    EXPECT_EQ(children(xy->RootNode()), (QStringList{u"cone   [>DS:cone]"_s, u"Friction   [>DS:Friction]"_s}));

    // An object type without a value table adds nothing.
    TKOwned<TKClass_KolvexObject> borehole = NewTestObject();
    TKOwned<TKClass_KolvexTree> none = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    borehole->DATASEQ_BuildParameters(none.get(), nullptr, lbtvo_AddAuto);
    EXPECT_EQ(none->RootNode(), nullptr);
}

TEST_F(DataSeqDerivedTest, SampleAndLayerTrees)
{
    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    // Starts with a value that must be overwritten by the type given to CSMP in newSoundingObject.
    QString invType = u"stale"_s;
    object->DATASEQ_BuildSampleParameters(tree.get(), nullptr, invType);
    EXPECT_EQ(invType, u"PRB"_s);
    const TKClass_KolvexTreeNode* samples = tree->RootNode();
    ASSERT_TRUE(samples);
    EXPECT_EQ(samples->Text(), u"csmp table   [CSMP]"_s);
    // From the third field on, sorted by caption; the first two (object and record) are left out.
    const QStringList sampleFields = children(samples);
    EXPECT_TRUE(sampleFields.contains(u"Grain size   [-> GRAIN]"_s));
    // WATER was defined before GRAIN, so this order can come from sorting the captions but not
    // from the order of the fields.
    EXPECT_LT(sampleFields.indexOf(u"Grain size   [-> GRAIN]"_s),
              sampleFields.indexOf(u"Water content   [-> WATER]"_s));
    const TKClass_FieldDefs* sampleDefs = object->TABLES_FindStructure(u"CSMP"_s)->FieldDefs();
    // Two fields fewer than the structure has. The loop below then makes sure that the first field
    // is among those left out.
    EXPECT_EQ(sampleFields.size(), sampleDefs->Count() - 2);
    for (const QString& entry : sampleFields)
        EXPECT_FALSE(entry.contains(sampleDefs->GetFieldDef(0)->Field_Name() + u']'));

    TKOwned<TKClass_KolvexTree> layers = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    object->DATASEQ_BuildLayerParameters(layers.get(), nullptr);
    ASSERT_TRUE(layers->RootNode());
    EXPECT_EQ(layers->RootNode()->Text(), u"clay table   [CLAY]"_s);
    // The brackets hold table and field name behind the layer mark, in the form
    // DATASEQ_CreateFromLayers parses again.
    const QStringList layerFields = children(layers->RootNode());
    EXPECT_TRUE(layerFields.contains(u"Soil   [-|  CLAY:SOIL]"_s)) << layerFields.join(u'\n').toStdString();
    EXPECT_TRUE(layerFields.contains(u"Note   [-|  CLAY:NOTE]"_s));

    // Without a sample table the type description is emptied and nothing is added.
    TKOwned<TKClass_KolvexObject> split = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    TKOwned<TKClass_KolvexTree> empty = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    // invType still holds PRB from the first call, so finding it empty proves that the method
    // resets it even when it adds nothing.
    split->DATASEQ_BuildSampleParameters(empty.get(), nullptr, invType);
    EXPECT_TRUE(invType.isEmpty());
    EXPECT_EQ(empty->RootNode(), nullptr);
}

TEST_F(DataSeqDerivedTest, LayerVersionsInTheTreeAndAsCurves)
{
    // TESTWEL: one layer version (SVLAY, bottom in field 3, F4 in field 4) with two layers.
    TKOwned<TKClass_KolvexObject> well = newSplitObject();
    // The title record carries version 1 in field 2. The layers below name the same version in
    // their field 2, which ties them to it.
    well->TABLES_TableNeeded(u"S3SCHTIT"_s)->GetTableData()->AppendRecord(1, false)->SetValue(2, u"1"_s);
    for (const auto& [bottom, value] : {std::pair{u"2"_s, u"7"_s}, std::pair{u"5"_s, u"8.5"_s}}) {
        TKClass_Record* layer = well->TABLES_TableNeeded(u"SVLAY"_s)->GetTableData()->AppendRecord();
        layer->SetValue(2, u"1"_s);
        layer->SetValue(3, bottom);
        layer->SetValue(4, value);
    }
    // Has to run after the title and the layers are stored, because it builds the version tables
    // in SVTabs from them. The tree and the curve below both work on that one table.
    well->RUNTIME_PrepareTempTables();
    ASSERT_TRUE(well->SVTabs && well->SVTabs->Count() == 1);
    // The descriptor is assigned while the version tables are built, so the test reads it instead
    // of spelling it out.
    const QString version = well->SVTabs->Table(0)->GetDescriptor();

    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    well->DATASEQ_BuildLayerParameters(tree.get(), nullptr);
    ASSERT_TRUE(tree->RootNode());
    EXPECT_TRUE(tree->RootNode()->Text().endsWith(u"   ["_s + version + u']'))
        << tree->RootNode()->Text().toStdString();
    EXPECT_TRUE(children(tree->RootNode()).contains(u"f   [-|  "_s + version + u":F4]"_s));

    TKOwned<TKClass_Table> curve = depthValueTable();
    // Uses the bracketed text of the tree entry just checked. The depths come back as stored,
    // while the values are formatted to four decimals: 7 becomes 7.0000.
    well->DATASEQ_CreateFromLayers(u"-|  "_s + version + u":F4"_s, *curve);
    EXPECT_EQ(rows(curve.get(), 0, 1), (QStringList{u"2|7.0000"_s, u"5|8.5000"_s}));
}

// SEP3 layer versions appear in the tree under their interpretation group.
TEST_F(DataSeqDerivedTest, SEP3LayerVersionsInTheTreeByInterpretationGroup)
{
    TKOwned<TKClass_KolvexObject> sep3 = NewSEP3Object();
    // Field 11 of a title and field 18 of a layer hold the same group code, here ERST and 0815.
    // Each code leads to a version table of its own, SV_VERST and SV_V0815.
    AddTitle(*sep3, 0, {{11, u"ERST"_s}});
    AddTitle(*sep3, 2, {{11, u"0815"_s}});
    AddVersionLayer(*sep3, 0, u"0"_s, u"0"_s, u"2"_s, {{18, u"ERST"_s}});
    AddVersionLayer(*sep3, 2, u"0"_s, u"0"_s, u"3"_s, {{18, u"0815"_s}});
    sep3->RUNTIME_PrepareTempTables();
    CreateSystemDictionaryRegistration();
    // Only 0815 has an entry. Its table is therefore captioned with the dictionary text, while
    // ERST falls back to the plain table name.
    const QStringList groups{u"0815\tSecond interpretation"_s};
    SystemDictionaryRegistration()->CreateInMemDic(u"S3INTGRP"_s, u"Groups"_s, &groups, 1);

    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    sep3->DATASEQ_BuildLayerParameters(tree.get(), nullptr);
    // Freed before the checks, because a failing ASSERT_TRUE leaves the test at once and would
    // skip a later call. The captions are already in the tree by then.
    FreeSystemDictionaryRegistration();
    QStringList tables;
    // Built without a parent node, the version tables stand side by side at the top level, so the
    // loop walks siblings and not children.
    for (const TKClass_KolvexTreeNode* node = tree->RootNode(); node; node = node->GetNextSibling())
        tables.append(node->Text());
    EXPECT_EQ(tables, (QStringList{u"s3schdat   [SV_VERST]"_s, u"Second interpretation   [SV_V0815]"_s}));
    ASSERT_TRUE(tree->RootNode());
    EXPECT_TRUE(children(tree->RootNode()->GetNextSibling()).contains(u"code   [-|  SV_V0815:CODE]"_s));
}

TEST_F(DataSeqDerivedTest, TableFieldNamesByDescriptorOrType)
{
    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    // Addresses the table by its type number; the call with NOSUCH further down goes by descriptor
    // and is expected to add nothing.
    object->TABLES_AddFieldNames(quint16(1), tree.get(), nullptr, {}, u"CGD"_s);
    ASSERT_TRUE(tree->RootNode());
    EXPECT_EQ(tree->RootNode()->Text(), u"cgd table   [CGD]"_s);
    EXPECT_TRUE(children(tree->RootNode()).contains(u"Water level   [CGD.WLEVEL]"_s));
    object->TABLES_AddFieldNames(u"NOSUCH"_s, tree.get(), nullptr, {}, QString());
    EXPECT_EQ(tree->Items()->Node(1), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Derived curves

TEST_F(DataSeqDerivedTest, SamplesByDisplayMode)
{
    // Stored out of depth order. The expected rows follow the list of identifiers S1, S2, S4,
    // which is also the order by depth.
    addSample(u"S2"_s, u"4"_s, u"4"_s, u"31"_s);
    addSample(u"S1"_s, u"1"_s, u"3"_s, u"22"_s);
    addSample(u"S3"_s, u"0.5"_s, u"0.8"_s, u"99"_s); // not listed
    addSample(u"S4"_s, u"6"_s, QString(), u"40"_s);  // no bottom: at its top
    TStringList invids(QStringList{u"S1"_s, u"S2"_s, u"S4"_s});
    struct Case {
        quint8 mode;
        QStringList expected;
    };
    // For S1 from 1 to 3, mode 0 gives an empty value at the top and 22 at the bottom, mode 1 one
    // row at the middle, (1 + 3) / 2 = 2.0000, and mode 2 one row at the top. S2 has equal ends
    // and S4 no bottom, so they give a single row in every mode, with the depth text as stored.
    const Case cases[] = {
        {0, {u"1|"_s, u"3|22"_s, u"4|31"_s, u"6|40"_s}},
        {1, {u"2.0000|22"_s, u"4|31"_s, u"6|40"_s}},
        {2, {u"1.0000|22"_s, u"4|31"_s, u"6|40"_s}},
    };
    for (const Case& c : cases) {
        TKOwned<TKClass_Table> dest = depthValueTable();
        object->DATASEQ_CreateFromSamples(u"-> Water content"_s, invids, c.mode, *dest);
        EXPECT_EQ(rows(dest.get(), 0, 1), c.expected) << int(c.mode);
    }
    // The field also by its name, ignoring case; an unknown one gives nothing.
    TKOwned<TKClass_Table> byName = depthValueTable();
    object->DATASEQ_CreateFromSamples(u"-> water"_s, invids, 2, *byName);
    EXPECT_EQ(byName->GetRecordCount(), 3);
    TKOwned<TKClass_Table> unknown = depthValueTable();
    object->DATASEQ_CreateFromSamples(u"-> Porosity"_s, invids, 0, *unknown);
    EXPECT_EQ(unknown->GetRecordCount(), 0);
}

TEST_F(DataSeqDerivedTest, LayersAsNumbersAndAsMeanSignWidths)
{
    CreateSystemDictionaryRegistration();
    // Frees the registration on every way out of the test, including the early return of a failing
    // ASSERT_TRUE. Without it the dictionary would live on into later tests of the same process.
    struct Guard {
        ~Guard() { FreeSystemDictionaryRegistration(); }
    } guard;
    const QStringList codes{u"S\tSand"_s, u"U\tSilt"_s, u"G\tGravel"_s};
    TKClass_Dictionary* dictionary = SystemDictionaryRegistration()->CreateInMemDic(u"SOILSGN"_s, u"Soil"_s, &codes, 1);
    ASSERT_TRUE(dictionary);
    // The bar widths are chosen so that the means come out even: S, U and G together give (60 + 40
    // + 20) / 3 = 40.
    const std::pair<const char16_t*, quint8> widths[] = {{u"S", 60}, {u"U", 40}, {u"G", 20}};
    for (const auto& [code, width] : widths) {
        TKClass_DictionaryCodeDef* definition = dictionary->SEARCH_CodeDef(QString::fromUtf16(code), 0);
        ASSERT_TRUE(definition && definition->GetSign());
        definition->GetSign()->SetBarWide(width);
    }
    // Blank, comma and hyphen all separate codes in the soil text. The note has a decimal comma,
    // which must be read as 1.25.
    addLayer(u"1.5"_s, u"S, U-G"_s, u"1,25"_s);
    addLayer(u"2.0"_s, QString(), u"x"_s);
    addLayer(u"3.2"_s, u"S,X"_s, QString()); // X has no definition: counts, adds nothing
    addLayer(u"4.0"_s, u" ,-"_s, u"-2.5"_s); // no code at all

    TKOwned<TKClass_Table> soil = depthValueTable();
    // SOIL has a dictionary, so its values are mean sign widths. The unknown X still counts in the
    // divisor: "S,X" gives (60 + 0) / 2 = 30. A text without a code gives 0 and must not lead to a
    // division by zero. Blanks around the colon are ignored.
    object->DATASEQ_CreateFromLayers(u"-|  CLAY : Soil"_s, *soil);
    EXPECT_EQ(rows(soil.get(), 0, 1),
              (QStringList{u"1.5|40.0000"_s, u"2.0|0.0000"_s, u"3.2|30.0000"_s, u"4.0|0.0000"_s}));
    TKOwned<TKClass_Table> note = depthValueTable();
    // NOTE has no dictionary, so its text is read as a number; empty text and "x" give 0.0000, and
    // the row is still written. The field is found by its long name whatever the case.
    object->DATASEQ_CreateFromLayers(u"-|  CLAY:note"_s, *note);
    EXPECT_EQ(rows(note.get(), 0, 1),
              (QStringList{u"1.5|1.2500"_s, u"2.0|0.0000"_s, u"3.2|0.0000"_s, u"4.0|-2.5000"_s}));
    // An unknown table, an unknown field and a parameter without a field part give no rows and no
    // exception.
    for (const QString& parameter : {u"-|  NOSUCH:Soil"_s, u"-|  CLAY:Colour"_s, u"-|  CLAY"_s}) {
        TKOwned<TKClass_Table> none = depthValueTable();
        object->DATASEQ_CreateFromLayers(parameter, *none);
        EXPECT_EQ(none->GetRecordCount(), 0) << parameter.toStdString();
    }
}

TEST_F(DataSeqDerivedTest, LayerDictionaryThatCannotBeReadRaises)
{
    // The registration exists but SOILSGN is never added to it, so the dictionary named by the
    // SOIL field cannot be found.
    CreateSystemDictionaryRegistration();
    struct Guard {
        ~Guard() { FreeSystemDictionaryRegistration(); }
    } guard;
    addLayer(u"1.5"_s, u"S"_s, QString());
    TKOwned<TKClass_Table> soil = depthValueTable();
    // Caught by hand to check the error number. FAIL covers the case that nothing is thrown.
    try {
        object->DATASEQ_CreateFromLayers(u"-|  CLAY:Soil"_s, *soil);
        FAIL() << "a missing dictionary gave values";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.KDError(), 1745);
    }
    // The error must come before any row is written, so a caller is not left with half a curve.
    EXPECT_EQ(soil->GetRecordCount(), 0);
}

TEST_F(DataSeqDerivedTest, GeneralDataValueAtDepthZero)
{
    TKOwned<TKClass_Table> none = depthValueTable();
    object->DATASEQ_CreateFromGenData(u"-+  CGD:Water level"_s, *none);
    EXPECT_EQ(none->GetRecordCount(), 0); // no head record yet

    object->TABLES_TableNeeded(u"CGD"_s)->GetTableData()->AppendRecord()->SetValueByFieldName(u"WLEVEL"_s, u"12,34"_s);
    TKOwned<TKClass_Table> values = depthValueTable();
    object->DATASEQ_CreateFromGenData(u"-+  CGD:Water level"_s, *values);
    // The unknown field adds no row and leaves the one from the call before in place, as the
    // single expected row shows.
    object->DATASEQ_CreateFromGenData(u"-+  CGD:Depth of nothing"_s, *values);
    EXPECT_EQ(rows(values.get(), 0, 1), QStringList{u"0|12.3400"_s});
}

// ---------------------------------------------------------------------------------------------
// Summary tables

TEST_F(DataSeqDerivedTest, SummaryTableMergesSequencesByDepthText)
{
    // Friction is out of depth order and has "2" and "2.0", equal as numbers but different as
    // texts. Together with Cone this makes five distinct depth texts: 1, 2, 2.0, 3 and 4.
    sequence(u"Cone"_s, {{u"1"_s, u"10"_s}, {u"2"_s, u"20"_s}, {u"3"_s, u"30"_s}});
    sequence(u"Friction"_s, {{u"4"_s, u"-4"_s}, {u"2"_s, u"2"_s}, {u"2.0"_s, u"7"_s}});

    // The sequence columns follow the order of the names given: Friction is field 4 and Cone field
    // 5, after the depth in field 3. Called with names, the method defines the columns but adds no
    // records.
    TKOwned<TKClass_Table> summary = object->DATASEQ_CreateSummaryTable(QStringList{u"Friction"_s, u"Cone"_s});
    const TKClass_FieldDefs* fields = summary->GetFieldDefs();
    ASSERT_EQ(fields->Count(), 6);
    EXPECT_EQ(fields->GetFieldDef(3)->Field_Name(), u">DS:DEPTH"_s);
    // The field name is in upper case, while the long name keeps the spelling of the sequence.
    EXPECT_EQ(fields->GetFieldDef(4)->Field_Name(), u">DS:FRICTION"_s);
    EXPECT_EQ(fields->GetFieldDef(4)->Field_Long(), u"Friction"_s);
    EXPECT_TRUE(fields->GetFieldDef(5)->MesParamNegativeAllowed());
    EXPECT_EQ(summary->GetRecordCount(), 0);

    object->DATASEQ_FillSummaryTable(QStringList{u"Friction"_s, u"Cone"_s}, *summary);
    // One record per depth text ("2" and "2.0" apart), sorted by depth.
    const QStringList merged = rows(summary.get(), 3, 5);
    ASSERT_EQ(merged.size(), 5);
    EXPECT_EQ(merged[0], u"1||10"_s);
    // The order of these two records is left open, since their depths are equal as numbers. Cone's
    // 20 must join the record "2", which has the same text, and not "2.0".
    EXPECT_TRUE(merged.mid(1, 2).contains(u"2|2|20"_s) && merged.mid(1, 2).contains(u"2.0|7|"_s))
        << merged.join(u' ').toStdString();
    EXPECT_EQ(merged[3], u"3||30"_s);
    EXPECT_EQ(merged[4], u"4|-4|"_s);

    // Filling again starts afresh; a name without a sequence leaves its column empty.
    object->DATASEQ_FillSummaryTable(QStringList{u"Missing"_s, u"Cone"_s}, *summary);
    EXPECT_EQ(rows(summary.get(), 3, 5), (QStringList{u"1||10"_s, u"2||20"_s, u"3||30"_s}));

    // This overload takes all sequences: four leading fields plus two columns. Here true also
    // fills the table, while false leaves it without records.
    TKOwned<TKClass_Table> all = object->DATASEQ_CreateSummaryTable(true);
    EXPECT_EQ(all->GetFieldDefs()->Count(), 6);
    EXPECT_EQ(all->GetRecordCount(), 5);
    EXPECT_EQ(object->DATASEQ_CreateSummaryTable(false)->GetRecordCount(), 0);
    // An empty list of names gives a table without any fields, not even the depth.
    EXPECT_EQ(object->DATASEQ_CreateSummaryTable(QStringList())->GetFieldDefs()->Count(), 0);
}

// ---------------------------------------------------------------------------------------------
// Formulas

TEST_F(DataSeqDerivedTest, FormulaFormatsAndDepths)
{
    sequence(u"A"_s, {{u"1"_s, u"1.5"_s}, {u"2"_s, u"2,25"_s}, {u"3"_s, u"3"_s}});
    sequence(u"B"_s, {{u"2"_s, u"10"_s}, {u"3"_s, u"x"_s}, {u"4"_s, u"40"_s}});
    struct Case {
        QString formula;
        QStringList expected;
    };
    // The brackets after the target name hold an optional decimal separator and the number of
    // decimals; without them it is a point and two decimals. At depth 2, 2.25 + 10 with [,3] gives
    // "12,250". The result has a record for every depth found in an operand, and its value stays
    // empty where an operand is missing or no number: B lacks depth 1, A lacks depth 4, and B
    // holds "x" at 3.
    const Case cases[] = {
        {u"$Sum[,3]$ = $>DS:A$ + $>DS:B$"_s, {u"1|"_s, u"2|12,250"_s, u"3|"_s, u"4|"_s}},
        {u"$Sum[3]$=$>DS:A$+$>DS:B$"_s, {u"1|"_s, u"2|12.250"_s, u"3|"_s, u"4|"_s}},
        {u"$ Sum $ = $>DS:A$ * 2"_s, {u"1|3.00"_s, u"2|4.50"_s, u"3|6.00"_s}},
        {u"$Sum[;1]$ = $>ds:a$ * 2"_s, {u"1|3;0"_s, u"2|4;5"_s, u"3|6;0"_s}},
        {u"$Sum[0]$ = $>DS:A$ * 4"_s, {u"1|6"_s, u"2|9"_s, u"3|12"_s}},
        // Decimals that are no number give 2.
        {u"$Sum[.x]$ = $>DS:A$ / 3"_s, {u"1|0.50"_s, u"2|0.75"_s, u"3|1.00"_s}},
        // Division by zero and unknown sequences give no value.
        {u"$Sum$ = $>DS:A$ / 0"_s, {u"1|"_s, u"2|"_s, u"3|"_s}},
        {u"$Sum$ = $>DS:Nothing$ + 1"_s, {}},
    };
    for (const Case& c : cases) {
        // The cases share one object, so Sum is created once and then reused under SOND0003. Each
        // calculation must drop the records of the one before; the last case expects none where
        // the previous one left three.
        object->DATASEQ_CalculateFormula(c.formula);
        const TKClass_Table* sum = object->DATASEQ_FindTableByName(u"Sum"_s);
        // Needed before the comparison, because rows gives an empty list for a null table as well,
        // which is just what the last case expects.
        ASSERT_TRUE(sum) << c.formula.toStdString();
        EXPECT_EQ(rows(sum, 3, 4), c.expected) << c.formula.toStdString();
        EXPECT_EQ(sum->GetDescriptor(), u"SOND0003"_s);
        // Field 2 links a value record to its sequence by number, 3 for SOND0003.
        for (qsizetype i = 0; i < sum->GetRecordCount(); ++i)
            EXPECT_EQ(sum->GetRecord(i)->GetValue(2), u"3"_s);
    }
}

TEST_F(DataSeqDerivedTest, FormulaValuesAreOperandsAndTheTargetMayBeAnOperand)
{
    // A value holding formula text is no number: it is not calculated as part of the formula.
    sequence(u"A"_s, {{u"1"_s, u"2*3"_s}, {u"2"_s, u"4"_s}});
    // Pasted into the formula as text, "2*3" would give 2*3 + 1 = 7; as an operand it is no number
    // and gives an empty value. As A is also the target, its old values have to be read before
    // they are replaced: 4 + 1 = 5.00.
    object->DATASEQ_CalculateFormula(u"$A$ = $>DS:A$ + 1"_s);
    EXPECT_EQ(rows(object->DATASEQ_FindTableByName(u"A"_s), 3, 4), (QStringList{u"1|"_s, u"2|5.00"_s}));
    EXPECT_EQ(object->DATASEQ_FindTableByName(u"A"_s)->GetDescriptor(), u"SOND0001"_s);
}

TEST_F(DataSeqDerivedTest, FormulaTargetInBlobModeIsMarkedForSavingAndNotReadAgain)
{
    // This option on the register table switches the object to blob mode, which the next line
    // confirms.
    object->TABLES_FindStructure(quint16(10))->Description()->SetTab_Opt(1u << TKClass_TableDescription::OptMainTab);
    ASSERT_TRUE(object->DATASEQ_HasBlobs());
    sequence(u"A"_s, {{u"1"_s, u"1"_s}});
    // Registered with a stored blob that has not been read.
    ASSERT_TRUE(object->DATASEQ_Register(u"SOND0002"_s, u"Sum"_s));
    // Clears the marks left by the set-up, so that the update state checked below can come only
    // from the calculation.
    object->TABLES_ResetUpdateFlags();
    object->DATASEQ_CalculateFormula(u"$Sum$ = $>DS:A$ + 1"_s);
    EXPECT_EQ(rows(object->DATASEQ_GetTable(2), 3, 4), QStringList{u"1|2.00"_s});
    EXPECT_EQ(object->DATASEQ_ReturnSndRegRecord(u"SOND0002"_s)->RecordState(), trst_update);
    // Sequence 2 must count as loaded after the calculation; otherwise a later access could read
    // the stored blob in place of the new values.
    EXPECT_TRUE(object->DataSeqBlobsLoaded.contains(2));
}

TEST_F(DataSeqDerivedTest, FormulaWithoutTargetOrExpressionDoesNothing)
{
    sequence(u"A"_s, {{u"1"_s, u"1"_s}});
    // In turn: no assignment, an empty target name, a target without dollar signs, a blank
    // expression, a target of options alone, and an empty formula.
    for (const QString& formula :
         {u"$>DS:A$ + 1"_s, u"$$ = $>DS:A$"_s, u"Sum = $>DS:A$"_s, u"$Sum$ =  "_s, u"$[2]$ = $>DS:A$"_s, QString()}) {
        object->DATASEQ_CalculateFormula(formula);
        TStringList names;
        // Lists the names without the placeholder entry, so a sequence created by mistake would
        // show up beside A.
        object->DATASEQ_AddNames(names, false, true, false, false, sdnlt_all);
        EXPECT_EQ(names.ToQStringList(), QStringList{u"A"_s}) << formula.toStdString();
    }
}

} // namespace
} // namespace DataSeqDerivedTest
