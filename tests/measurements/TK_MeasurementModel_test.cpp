// What the callers of the measurement model ask of a description and its data types: program
// lists, references of measured values, register kinds, options, comparison lists and the
// parameter trees.
#include "measurements/TK_MeasurementDescription.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexTree.h"
#include "measurements/TK_CompList.h"
#include "measurements/TK_MesProgram.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/measurements/Measurements_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace TK_MeasurementModel_test {
namespace {

using namespace Qt::StringLiterals;

// Each test gets a freshly filled sample, so a test may change options, codes, groups or programs
// without putting them back. The expectations below rest on two root data types, L01 with the
// parameters TEMP, PH and NOTE, and K78 with the sub data type K79.
class MeasurementModelOperationsTest : public MeasurementsFixture {
protected:
    void SetUp() override
    {
        MeasurementsFixture::SetUp();
        CreateSystemStructures();
        Description = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
        FillSampleDescription(*Description);
    }
    void TearDown() override
    {
        // StandardProgramDataTypesAreThoseTheDatabaseLacks installs the bare pointer of
        // Description. It has to be taken back before the reset destroys the object, otherwise the
        // program-wide pointer would dangle into the next test.
        InstallKolvexSystemMeasurementDescription(nullptr);
        Description.reset();
        FreeSystemStructures();
        MeasurementsFixture::TearDown();
    }
    // Searches by code on every call and dereferences the result unchecked, so it may be used only
    // while a root data type with the code L01 exists. A test that renames this type has to reach
    // it another way.
    TKClass_MeasurementDataType& L01() { return *Description->DATATYPE_ROOT_FindDataType(u"L01"_s); }
    // Object type BOR with its general data (type 1, point type BRG), filters (type 8, FIL)
    // and samples (type 9, SMP), and a table without point type.
    static TKOwned<TKClass_ObjectTypeDefinitions> Definitions()
    {
        TKOwned<TKClass_ObjectTypeDefinitions> types = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        struct TTable {
            QString Name;
            QString InvType;
            quint16 Type;
        };
        for (const TTable& table : {TTable{u"B_HEAD"_s, u"BRG"_s, 1}, TTable{u"B_FILT"_s, u"FIL"_s, 8},
                                    TTable{u"B_SMPL"_s, u"SMP"_s, 9}, TTable{u"B_NOTE"_s, QString(), 2}}) {
            // The cast holds because the class asked of the collection is TKClass_TableStructure
            // itself.
            auto* structure = static_cast<TKClass_TableStructure*>(
                types->GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
            structure->Description()->SetTab_Desc(table.Name);
            structure->Description()->SetTab_InvestigationType(table.InvType);
            structure->Description()->SetTab_Type(table.Type);
        }
        // The object type refers to its tables by name, so these names must match those given in
        // the loop above.
        types->AppendObjectType({u"BOR"_s, u"Borehole"_s, 0, {u"B_HEAD"_s, u"B_FILT"_s, u"B_SMPL"_s, u"B_NOTE"_s}});
        return types;
    }
    // Every node as its level in blanks, caption and the descriptor, depth first.
    static QStringList Dump(const TKClass_KolvexTree& tree)
    {
        QStringList lines;
        // If RootNode() gives null, the loop does not run and the list stays empty. A node on
        // level 3 gets six blanks. Its text already includes the descriptor in brackets where the
        // node has one.
        for (TKClass_KolvexTreeNode* node = tree.RootNode(); node; node = node->GetNext())
            lines.append(QString(node->Level() * 2, u' ') + node->Text());
        return lines;
    }

    TKOwned<TKClass_MeasurementDescription> Description;
};

TEST_F(MeasurementModelOperationsTest, ProgramListStartsWithTheTaggedEntries)
{
    // The same list serves all four calls without being cleared in between. The sizes 4, 5, 2 and
    // 3 show that a call replaces the content and does not append to it.
    QList<TMesProgramListEntry> list;
    Description->DATATYPE_COMPLEX_GetMesPrograms(u"l01"_s, list, false);
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list.at(0).Name, u"<all parameters>"_s);
    EXPECT_EQ(list.at(0).Tag, mplt_AllParameters);
    EXPECT_EQ(list.at(1).Name, u"<used parameters>"_s);
    EXPECT_EQ(list.at(1).Tag, mplt_UsedParameters);
    EXPECT_EQ(list.at(2).Name, u"Field"_s);
    EXPECT_EQ(list.at(2).Tag, mplt_Program);
    // Compared by address: the entry refers to the data type's own program, not to a copy of it.
    EXPECT_EQ(list.at(2).Program, L01().MESPROGRAM_Get(u"Field"_s));
    EXPECT_EQ(list.at(3).Name, u"Notes"_s);

    // The last argument puts the laboratory entry between the two fixed entries and the programs,
    // so Field moves from index 2 to 3. Callers should go by the tag, not by a fixed index.
    Description->DATATYPE_COMPLEX_GetMesPrograms(u"L01"_s, list, true);
    ASSERT_EQ(list.size(), 5);
    EXPECT_EQ(list.at(2).Name, u"<Laboratory contract>"_s);
    EXPECT_EQ(list.at(2).Tag, mplt_LaboratoryOrder);
    EXPECT_EQ(list.at(3).Name, u"Field"_s);

    // A sub data type has programs of its own; an unknown one gets the first entries only.
    Description->DATATYPE_COMPLEX_GetMesPrograms(u"K79"_s, list, false);
    EXPECT_EQ(list.size(), 2);
    Description->DATATYPE_COMPLEX_GetMesPrograms(u"XYZ"_s, list, true);
    // The two fixed entries and the laboratory entry make three, even though no data type has this
    // code.
    EXPECT_EQ(list.size(), 3);
}

TEST_F(MeasurementModelOperationsTest, ProgramFieldsComeFromTheProgramOrAllParameters)
{
    TStringList fields;
    // The entry left in the list must be gone after the call, which shows that the fields replace
    // the old content.
    fields.Add(u"stale"_s);
    Description->DATATYPE_COMPLEX_GetMesProgramFields(u"L01"_s, u"field"_s, fields);
    EXPECT_EQ(fields.ToQStringList(), (QStringList{u"TEMP"_s, u"PH"_s}));
    // Here a text from the message table stands in for a program name. It brings the parameters in
    // the order of the data type, including NOTE, which the program Field leaves out.
    Description->DATATYPE_COMPLEX_GetMesProgramFields(u"L01"_s, MessageText(6568), fields);
    EXPECT_EQ(fields.ToQStringList(), (QStringList{u"TEMP"_s, u"PH"_s, u"NOTE"_s}));
    // The list still holds three names from the call before. An unknown program empties it and
    // does not fall back to the complete parameter list.
    Description->DATATYPE_COMPLEX_GetMesProgramFields(u"L01"_s, u"No such program"_s, fields);
    EXPECT_TRUE(fields.IsEmpty());
    Description->DATATYPE_COMPLEX_GetMesProgramFields(u"XYZ"_s, u"Field"_s, fields);
    EXPECT_TRUE(fields.IsEmpty());
}

TEST_F(MeasurementModelOperationsTest, RegisterKindsComeFromTheRegisterTablesOfThePointTypes)
{
    // BRG is already part of the sample; the three types added here start without a register kind.
    // ZZZ occurs in no table, so it checks a known point type that has no register table.
    TKClass_MeasurementInvTypes* types = Description->GetInvTypes();
    types->AddInvType(u"FIL"_s, u"Filters"_s, 0);
    types->AddInvType(u"SMP"_s, u"Samples"_s, 0);
    types->AddInvType(u"ZZZ"_s, u"Nowhere"_s, 0);
    const TKOwned<TKClass_ObjectTypeDefinitions> definitions = Definitions();
    // The kind follows from the type of the table that names the point type: B_HEAD with type 1
    // gives BRG kind 1, B_FILT with type 8 gives FIL kind 2, and B_SMPL with type 9 gives SMP kind
    // 3.
    types->SetRegTypes(definitions.get());
    struct TRow {
        const char* Code;
        qint32 RegType;
    };
    // Codes are found regardless of case. ZZZ without a table, the unknown code NONE and the empty
    // code give 0 alike, so 0 does not tell these cases apart.
    for (const TRow& row : {TRow{"BRG", 1}, TRow{"brg", 1}, TRow{"FIL", 2}, TRow{"SMP", 3}, TRow{"ZZZ", 0},
                            TRow{"NONE", 0}, TRow{"", 0}}) {
        EXPECT_EQ(types->GetRegType(QString::fromLatin1(row.Code)), row.RegType) << row.Code;
    }
    // Null definitions clear the kinds set before; BRG falls back from 1 to 0.
    types->SetRegTypes(nullptr);
    EXPECT_EQ(types->GetRegType(u"BRG"_s), 0);
}

TEST_F(MeasurementModelOperationsTest, ReferencesOfMeasuredValuesNameTheirDataTypeAndField)
{
    struct TRow {
        QString Reference;
        QString DataType;   // empty: none found
        QString Field;
    };
    // A valid reference has a four-character prefix: a minus, one of the marks ; } or :, and two
    // blanks. The three-character code and the field follow, optionally parted by a colon and a
    // blank. In "-;  L01TEMP" the code starts at position 4 and the field at position 7. With one
    // blank less, position 4 would already read "01T", and no data type is found.
    const TRow rows[] = {
        {u"-;  L01TEMP"_s, u"L01"_s, u"TEMP"_s},
        {u"-}  L01: PH"_s, u"L01"_s, u"PH"_s},
        {u"-:  l01NOTE"_s, u"L01"_s, u"NOTE"_s},
        {u"-}  K79MESH"_s, u"K79"_s, u"MESH"_s},
        {u"-|  L01TEMP"_s, {}, {}},
        {u"-> L01TEMP"_s, {}, {}},
        {u"L01TEMP"_s, {}, {}},
        {u"-;  XYZTEMP"_s, {}, {}},
        {u"-;  L0"_s, {}, {}},
        {u"-; L01TEMP"_s, {}, {}},
    };
    for (const TRow& row : rows) {
        // The preset text checks the output on failure: the field must come back empty, not
        // unchanged, when the reference names no data type.
        QString field = u"stale"_s;
        const TKClass_MeasurementDataType* type = Description->COMPLEX_HasSndMesParam(row.Reference, field);
        // A null result is turned into an empty code, so that one comparison covers both the found
        // and the rejected rows.
        EXPECT_EQ(type ? type->Code() : QString(), row.DataType) << row.Reference.toStdString();
        EXPECT_EQ(field, row.Field) << row.Reference.toStdString();
    }
}

TEST_F(MeasurementModelOperationsTest, GraphicParametersAndTheirPropertiesAreFoundByReference)
{
    // The properties are NAME=value lines parted by CR LF. Two of them are set, so that the
    // lookups below have to pick the right line and stop at its end.
    L01().MESPARAM_DATTYPE_FindFieldDef(u"PH"_s)->SetField_Prp(u"DEFAULTMETHODID=12\r\nLIMIT=9"_s);
    EXPECT_EQ(Description->COMPLEX_FindGraphicParam(u"L01:PH"_s), L01().MESPARAM_DATTYPE_FindFieldDef(u"PH"_s));
    // Case and the blanks around the field name do not matter.
    EXPECT_EQ(Description->COMPLEX_FindGraphicParam(u"l01: ph "_s), L01().MESPARAM_DATTYPE_FindFieldDef(u"PH"_s));
    // The prefix of a measured value reference is accepted as well, so a descriptor taken from a
    // tree can be used directly.
    EXPECT_EQ(Description->COMPLEX_FindGraphicParam(u"-}  L01: PH"_s), L01().MESPARAM_DATTYPE_FindFieldDef(u"PH"_s));
    EXPECT_NE(Description->COMPLEX_FindGraphicParam(u"K79:MESH"_s), nullptr);
    EXPECT_EQ(Description->COMPLEX_FindGraphicParam(u"L01:NOSUCH"_s), nullptr);
    // The colon is required here, whereas COMPLEX_HasSndMesParam also takes the code and the field
    // written together after its prefix.
    EXPECT_EQ(Description->COMPLEX_FindGraphicParam(u"L01PH"_s), nullptr);
    EXPECT_EQ(Description->COMPLEX_FindGraphicParam(u"L01:"_s), nullptr);
    EXPECT_EQ(Description->COMPLEX_GetFieldProperty(u"L01:PH"_s, u"DEFAULTMETHODID"_s), u"12"_s);
    // This overload takes the code and the field as separate arguments in place of a joined
    // reference.
    EXPECT_EQ(Description->COMPLEX_GetFieldProperty(u"L01"_s, u"PH"_s, u"LIMIT"_s), u"9"_s);
    // An absent property gives an empty string, and so does a field without that property in the
    // line below.
    EXPECT_EQ(Description->COMPLEX_GetFieldProperty(u"L01:PH"_s, u"MISSING"_s), QString());
    EXPECT_EQ(Description->COMPLEX_GetFieldProperty(u"L01:TEMP"_s, u"LIMIT"_s), QString());
}

TEST_F(MeasurementModelOperationsTest, OnlyPlainVisibleWritableDataTypesCanImport)
{
    using D = TKClass_MeasurementDataType;
    struct TRow {
        quint32 Options;
        bool CanImport;
    };
    // The Opt constants are bit numbers, not masks, so they have to be shifted before use.
    // OptKolvexClass, OptHidden and OptReadOnly each block the import on their own; the options
    // for LDM and for leaving out sample fields do not.
    for (const TRow& row : {TRow{0, true}, TRow{1u << D::OptLDM, true}, TRow{1u << D::OptKolvexClass, false},
                            TRow{1u << D::OptHidden, false}, TRow{1u << D::OptReadOnly, false},
                            TRow{(1u << D::OptWithoutName) | (1u << D::OptWithoutDateTime), true},
                            TRow{(1u << D::OptHidden) | (1u << D::OptReadOnly), false}}) {
        // SetOptions replaces the whole word, so no bit of one row carries over into the next.
        L01().SetOptions(row.Options);
        EXPECT_EQ(L01().INFO_CanImportData(), row.CanImport) << row.Options;
    }
}

TEST_F(MeasurementModelOperationsTest, SampleFieldOptionsFollowTheOptionWord)
{
    using D = TKClass_MeasurementDataType;
    L01().SetOptions(0);
    EXPECT_TRUE(L01().Option_WithName());
    EXPECT_TRUE(L01().Option_WithDateTime());
    EXPECT_FALSE(L01().Option_WithoutTime());
    // Leaving out the time keeps the date, so the combined date and time option still holds.
    L01().SetOptions(1u << D::OptWithoutTime);
    EXPECT_TRUE(L01().Option_WithDateTime());
    EXPECT_TRUE(L01().Option_WithoutTime());
    // OptWithoutTime is not in this word, yet Option_WithoutTime() must hold: leaving out date and
    // time includes the time.
    L01().SetOptions((1u << D::OptWithoutDateTime) | (1u << D::OptWithoutName) | (1u << D::OptRecordChangeProtocol));
    EXPECT_TRUE(L01().Option_WithoutDateTime());
    EXPECT_TRUE(L01().Option_WithoutTime());
    EXPECT_TRUE(L01().Option_WithoutName());
    EXPECT_TRUE(L01().Option_RecordChangeProtocol());
    // System data types: bit 18, and bit 20 lets such a type change (bit 19 is the change protocol).
    L01().SetOptions((1u << D::OptSystem) | (1u << D::OptRecordChangeProtocol));
    // A neighbouring bit must not count as the permission. With bits 18 and 19 set the type stays
    // locked; with bits 18 and 20 it may be changed.
    EXPECT_FALSE(L01().GetCanChangeSystemDT());
    L01().SetOptions((1u << D::OptSystem) | (1u << D::OptCanChangeSystem));
    EXPECT_TRUE(L01().GetCanChangeSystemDT());
}

TEST_F(MeasurementModelOperationsTest, GeotechnicalDataTypesAreLAndANumberAboveZero)
{
    struct TRow {
        const char* Code;
        bool Geotechnical;
    };
    // The code must be exactly three characters long: L in either case and two digits whose number
    // is above zero. L00 fails on the number, L1 and L001 on the length, although both read as 1,
    // and L1A on its last digit.
    for (const TRow& row : {TRow{"L01", true}, TRow{"L99", true}, TRow{"l05", true}, TRow{"L00", false},
                            TRow{"L1", false}, TRow{"L001", false}, TRow{"LAB", false}, TRow{"K01", false},
                            TRow{"L1A", false}, TRow{"", false}}) {
        // The type is taken by its position, because L01() would find nothing once the code has
        // been changed.
        TKClass_MeasurementDataType& type = *Description->GetDataTypes()->DataType(0);
        type.SetCode(QString::fromLatin1(row.Code));
        EXPECT_EQ(type.INFO_IsGeotechnical(), row.Geotechnical) << row.Code;
    }
}

TEST_F(MeasurementModelOperationsTest, TreeInformationOfSubDataTypes)
{
    const TKClass_MeasurementDataType* k78 = Description->DATATYPE_ROOT_FindDataType(u"K78"_s);
    // K79 lies in a group of K78, so it takes the complex search, which descends into sub data
    // types.
    const TKClass_MeasurementDataType* k79 = Description->DATATYPE_COMPLEX_FindDataType(u"K79"_s);
    ASSERT_NE(k79, nullptr);
    EXPECT_TRUE(k78->INFO_IsGrainSize());
    EXPECT_FALSE(k79->INFO_IsGrainSize());
    EXPECT_EQ(k79->INFO_GetParentDataType(), k78);
    EXPECT_EQ(k78->INFO_GetParentDataType(), nullptr);
    // The count includes the type itself: K78 and K79 make 2, while L01 without sub data types
    // gives 1.
    EXPECT_EQ(k78->INFO_COMPLEX_DataTypeCount(), 2);
    EXPECT_EQ(L01().INFO_COMPLEX_DataTypeCount(), 1);
    // The group's named-collection frame edits its sub data types.
    const TKClass_MeasurementDataTypeGroup* group = k78->GetMeasurementDataTypeGroups()->Group(0);
    EXPECT_EQ(group->NamedCollectionItems(), group->GetMeasurementDataTypes());
}

TEST_F(MeasurementModelOperationsTest, FieldsOfTheCompleteListAreFoundByIndexAndName)
{
    struct TRow {
        const char* Name;
        qint32 Index;
    };
    // The complete list starts with the general fields, from INVID at 0 to KOLVEXGUID at 7. The
    // parameters follow from 8 on, so TEMP is 8, PH is 9 and NOTE is 10. MESH belongs to K79 and
    // is therefore not found in L01.
    for (const TRow& row : {TRow{"INVID", 0}, TRow{"smpdate", 4}, TRow{"KOLVEXGUID", 7}, TRow{"TEMP", 8},
                            TRow{"note", 10}, TRow{"MESH", -1}, TRow{"", -1}}) {
        const qint32 index = L01().FIELDDEFS_DATTYPE_FindFieldIndex(QString::fromLatin1(row.Name));
        EXPECT_EQ(index, row.Index) << row.Name;
        if (index >= 0) {
            EXPECT_EQ(L01().FIELD_GetShortByNumber(index).toUpper(), QString::fromLatin1(row.Name).toUpper());
        }
    }
    // NOTE at 10 is the last field, so 11 is the first index past the end; it gives an empty name.
    EXPECT_EQ(L01().FIELD_GetShortByNumber(11), QString());
    EXPECT_EQ(L01().MESPARAM_DATTYPE_FindFieldDefByIndex(9), L01().MESPARAM_DATTYPE_FindFieldDef(u"PH"_s));
    // Index 3 is valid in the complete list but belongs to a general field, so the parameter
    // search gives null. Its index still counts from the start of the complete list, not from the
    // first parameter.
    EXPECT_EQ(L01().MESPARAM_DATTYPE_FindFieldDefByIndex(3), nullptr);
    EXPECT_NE(L01().FIELDDEFS_DATTYPE_FindFieldDef(u"SMPNAME"_s), nullptr);
    // Both searches lead to the same definition object, so a change made through one is seen
    // through the other.
    EXPECT_EQ(L01().FIELDDEFS_DATTYPE_FindFieldDef(u"PH"_s), L01().MESPARAM_DATTYPE_FindFieldDef(u"PH"_s));
    EXPECT_EQ(L01().FIELD_GetUnit(u"temp"_s), u"°C"_s);
    QList<qint32> indexes;
    // The result keeps the order of the names asked for and drops unknown ones without a gap. It
    // can be shorter than the request, so the positions in the two lists need not match.
    L01().GetIdxCollByFieldList(indexes, {u"NOTE"_s, u"NOSUCH"_s, u"SMPID"_s, u"TEMP"_s});
    EXPECT_EQ(indexes, (QList<qint32>{10, 2, 8}));
}

TEST_F(MeasurementModelOperationsTest, ParametersAreReducedByFieldListOrProperty)
{
    L01().MESPARAM_DATTYPE_FindFieldDef(u"PH"_s)->SetField_Prp(u"CAS=1"_s);
    TStringList byProperty;
    L01().MESPARAM_DATTYPE_GetByProperty(byProperty, u"CAS"_s);
    // An entry is the field name, a comma and the value of the property. TEMP and NOTE lack the
    // property and are left out.
    EXPECT_EQ(byProperty.ToQStringList(), QStringList{u"PH,1"_s});

    TKOwned<TKClass_MeasurementDataType> copy = TK_Kolvex::CreateRoot<TKClass_MeasurementDataType>();
    // The field list only selects: the copy keeps the parameter order of the source, so asking for
    // note before TEMP still gives TEMP first. The source itself keeps its three parameters.
    L01().DATTYP_GetFromFieldList(*copy, {u"note"_s, u"TEMP"_s});
    QStringList names;
    for (const TKClass_FieldDef* param : copy->Parameters())
        names.append(param->Field_Name());
    EXPECT_EQ(names, (QStringList{u"TEMP"_s, u"NOTE"_s}));
    EXPECT_EQ(L01().Parameters().size(), 3);

    // The copy holds TEMP and NOTE, neither of which has the property, so nothing remains. Groups
    // that lose their last parameter are removed as well.
    copy->MESPARAM_DATTYPE_ReduceOnProperty(u"CAS"_s);
    EXPECT_TRUE(copy->Parameters().isEmpty());
    EXPECT_EQ(copy->GetMeasurementParameterGroups()->Count(), 0);
    TKOwned<TKClass_FieldDefs> keep = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    // The name is written in lower case to show that the reduction matches PH regardless of case.
    keep->AddField(u"ph"_s, u"N"_s, 6, 2);
    L01().MESPARAM_DATTYPE_ReduceOnFieldDefs(*keep);
    ASSERT_EQ(L01().Parameters().size(), 1);
    EXPECT_EQ(L01().Parameters().at(0)->Field_Name(), u"PH"_s);
}

TEST_F(MeasurementModelOperationsTest, FieldNamesCarryTheDataTypesOwnParameters)
{
    TStringList names;
    L01().FIELDDEFS_GetFieldNames(names, eflf_short, true);
    EXPECT_EQ(names.ToQStringList(), (QStringList{u"SMPNAME"_s, u"SMPDATE"_s, u"SMPTIME"_s, u"TEMP"_s, u"PH"_s, u"NOTE"_s}));
    // Sample fields carry no object, whereas parameters carry their definition. Code that reads
    // the objects has to expect null in the first entries.
    EXPECT_EQ(names.Objects(0), nullptr);
    EXPECT_EQ(names.Objects(3), L01().MESPARAM_DATTYPE_FindFieldDef(u"TEMP"_s));
    names.Clear();
    L01().SetOptionBit(TKClass_MeasurementDataType::OptWithoutTime, true);
    // In this mode neither the sample fields nor the text parameter NOTE is listed, although the
    // last argument is still true.
    L01().FIELDDEFS_GetFieldNames(names, eflf_shortNumber, true);
    EXPECT_EQ(names.ToQStringList(), (QStringList{u"TEMP"_s, u"PH"_s}));
}

TEST_F(MeasurementModelOperationsTest, ComparisonListsAreListedAsGroupAndListName)
{
    TKClass_CompListGroups* groups = L01().GetCompareLists();
    // The sample already has this group with the list Limits, so Targets becomes its second list.
    groups->GROUP_Get(u"Drinking water"_s)->GetLists()->AddList(u"Targets"_s);
    groups->AddGroup(u"Soil"_s)->GetLists()->AddList(u"Class 1"_s);
    // A group without lists shows the difference between the listings: it is missing from
    // LISTS_GetAll and from the tree, but present among the group names.
    groups->AddGroup(u"Empty group"_s);
    TStringList all;
    groups->LISTS_GetAll(all);
    EXPECT_EQ(all.ToQStringList(),
              (QStringList{u"Drinking water: Limits"_s, u"Drinking water: Targets"_s, u"Soil: Class 1"_s}));
    // The entry carries the list object itself, and the search finds it with the group and list
    // names in another case.
    EXPECT_EQ(all.Objects(2), Description->COMPLIST_FindList(u"L01"_s, u"soil"_s, u"CLASS 1"_s));
    TStringList names;
    L01().COMPLISTGROUPS_GetList(names);
    EXPECT_EQ(names.ToQStringList(), (QStringList{u"Drinking water"_s, u"Soil"_s, u"Empty group"_s}));
    EXPECT_EQ(Description->COMPLIST_FindGroup(u"L01"_s, u"nope"_s), nullptr);
    // The search stays within the data type named by the code. Soil belongs to L01, so K78 does
    // not find it.
    EXPECT_EQ(Description->COMPLIST_FindList(u"K78"_s, u"Soil"_s, u"Class 1"_s), nullptr);

    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    // Below the common root come the data type, the group and the list. K78 has no comparison
    // lists and gets no node. The descriptor of a list joins the group and list names with #, as
    // the list name alone need not be unique.
    Description->GetDataTypes()->COMPLISTS_BuildParameters(tree.get(), nullptr);
    EXPECT_EQ(Dump(*tree), (QStringList{u"Comparison lists   [CALCPARS]"_s, u"  Water   [L01]"_s, u"    Drinking water"_s,
                                        u"      Limits   [%LCVALUE:Drinking water#Limits]"_s,
                                        u"      Targets   [%LCVALUE:Drinking water#Targets]"_s, u"    Soil"_s,
                                        u"      Class 1   [%LCVALUE:Soil#Class 1]"_s}));
}

TEST_F(MeasurementModelOperationsTest, DataTypeTreeWithGroupsAndSubDataTypes)
{
    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    // The prefix is put before each descriptor of a data type or field, while group nodes have a
    // caption only. With mbpo_Structure the sub data type K79 stands below the group Sieves that
    // holds it.
    Description->DATATYPE_ROOT_FindDataType(u"K78"_s)->BuildParameters(tree.get(), nullptr, mbpo_Structure, u"-}  "_s);
    EXPECT_EQ(Dump(*tree), (QStringList{u"Grain size   [-}  K78]"_s, u"  Result"_s, u"    Result   [-}  K78: GRZRESULT]"_s,
                                        u"  Sieves"_s, u"    Sieve   [-}  K79]"_s, u"      Sieve"_s,
                                        u"        Mesh   [-}  K79: MESH]"_s}));
    // The field node's descriptor reads back as a reference of a measured value.
    QString field;
    EXPECT_EQ(Description->COMPLEX_HasSndMesParam(u"-}  K79: MESH"_s, field),
              Description->DATATYPE_COMPLEX_FindDataType(u"K79"_s));
    EXPECT_EQ(field, u"MESH"_s);

    TKOwned<TKClass_KolvexTree> flat = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    // Without mbpo_Structure the fields stand directly below the data type. The six lines are the
    // data type, three sample fields, TEMP and PH. The number filter drops NOTE but leaves the
    // sample fields in place.
    L01().BuildParameters(flat.get(), nullptr, mbpo_SampleFields | mbpo_NumberFieldsOnly, QString());
    const QStringList lines = Dump(*flat);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines.at(0), u"Water   [L01]"_s);
    EXPECT_TRUE(lines.at(1).endsWith(u"[L01:SMPNAME]"_s));
    // With the empty prefix the field follows the colon directly, whereas the prefixed descriptors
    // above have a blank after it.
    EXPECT_EQ(lines.at(4), u"  Temperature   [L01:TEMP]"_s);
    EXPECT_EQ(lines.at(5), u"  pH value   [L01:PH]"_s);
}

// The field picker over a data type lists the fields a user edits, each with its definition.
TEST_F(MeasurementModelOperationsTest, TheFieldPickerTreeHoldsTheSampleFieldsAndParameters)
{
    using D = TKClass_MeasurementDataType;
    const struct {
        const char* Name;
        quint32 Options;
        QStringList Fields;
    } cases[] = {
        {"all sample fields", 0, {u"SMPNAME"_s, u"SMPDATE"_s, u"SMPTIME"_s, u"TEMP"_s, u"PH"_s, u"NOTE"_s}},
        {"without time", 1u << D::OptWithoutTime, {u"SMPNAME"_s, u"SMPDATE"_s, u"TEMP"_s, u"PH"_s, u"NOTE"_s}},
        {"without name, date and time", (1u << D::OptWithoutName) | (1u << D::OptWithoutDateTime),
         {u"TEMP"_s, u"PH"_s, u"NOTE"_s}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        L01().SetOptions(row.Options);
        TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
        // The text must be cleared by the call, since a successful build has nothing to report.
        QString info = u"stale"_s;
        ASSERT_TRUE(L01().BuildParameterTree(&L01(), 0, tree.get(), info));
        EXPECT_TRUE(info.isEmpty());
        // The count is asserted first, because the loop below reads a node for each expected field
        // and must not run past the last one.
        ASSERT_EQ(tree->Items()->Count(), row.Fields.size());
        for (qsizetype i = 0; i < row.Fields.size(); ++i) {
            const TKClass_KolvexTreeNode* node = tree->Items()->Node(i);
            EXPECT_FALSE(node->HasChildren());
            EXPECT_TRUE(node->Text().endsWith(u"   ["_s + row.Fields.at(i) + u']')) << node->Text().toStdString();
            const TKClass_FieldDef* def = L01().FIELDDEFS_DATTYPE_FindFieldDef(row.Fields.at(i));
            ASSERT_NE(def, nullptr);
            // The node must point at the definition held by the data type, so the picker hands on
            // that object and not a copy.
            EXPECT_EQ(node->Data(), def) << "the field's own definition";
        }
    }
    L01().SetOptions(0);
    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    QString info;
    L01().BuildParameterTree(&L01(), 0, tree.get(), info);
    // The three sample fields take the nodes 0 to 2, which makes TEMP the first parameter at node
    // 3.
    EXPECT_EQ(tree->Items()->Node(3)->Text(), u"Temperature   [TEMP]"_s);

    // A sub data type offers its own fields only.
    TKClass_MeasurementDataType* sieve = Description->DATATYPE_COMPLEX_FindDataType(u"K79"_s);
    ASSERT_NE(sieve, nullptr);
    // Switching off name, date and time removes the sample fields, so MESH is the one field left
    // to list.
    sieve->SetOptions((1u << D::OptWithoutName) | (1u << D::OptWithoutDateTime));
    TKOwned<TKClass_KolvexTree> sub = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    sieve->BuildParameterTree(sieve, 0, sub.get(), info);
    EXPECT_EQ(Dump(*sub), QStringList{u"Mesh   [MESH]"_s});
}

TEST_F(MeasurementModelOperationsTest, TreeOfAMeasuringPointTypeHoldsItsRootDataTypes)
{
    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    Description->GUI_COMPLEX_BuildParameters(tree.get(), nullptr, mbpo_Structure, u"-:  "_s, u"BRG"_s);
    EXPECT_EQ(tree->Items()->Count(), 2);   // L01 and K78; K79 lies below K78
    TKOwned<TKClass_KolvexTree> flat = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    // Without the structure flag K79 moves up beside L01 and K78, which makes three top nodes.
    Description->GUI_COMPLEX_BuildParameters(flat.get(), nullptr, 0, u"-:  "_s, u"BRG"_s);
    EXPECT_EQ(flat->Items()->Count(), 3);
    TKOwned<TKClass_KolvexTree> none = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    Description->GUI_COMPLEX_BuildParameters(none.get(), nullptr, 0, QString(), u"XYZ"_s);
    EXPECT_EQ(none->Items()->Count(), 0);
    TKOwned<TKClass_KolvexTree> all = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    // An empty point type code does not mean an unknown one: it offers the two root data types,
    // whereas XYZ above gives an empty tree.
    Description->GUI_COMPLEX_BuildParameters(all.get(), nullptr, 0, QString(), QString());
    EXPECT_EQ(all->Items()->Count(), 2);
}

TEST_F(MeasurementModelOperationsTest, StandardProgramDataTypesAreThoseTheDatabaseLacks)
{
    const TKOwned<TKClass_ObjectTypeDefinitions> definitions = Definitions();
    // This second description plays the database and starts empty, so no data type of the system
    // description is held back at first.
    TKOwned<TKClass_MeasurementDescription> database = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    // Without a system description nothing is offered.
    EXPECT_EQ(database->DATATYPE_ROOT_ObjectTypeMesProgDataTypesCount(*definitions, u"BOR"_s), 0);
    InstallKolvexSystemMeasurementDescription(Description.get());
    TStringList offered;
    database->DATATYPE_ROOT_ObjectTypeMesProgDataTypes(*definitions, u"BOR"_s, offered);
    // L01 has a standard program, K78 none.
    EXPECT_EQ(offered.ToQStringList(), QStringList{u"L01"_s});
    // The entry refers to the data type in the system description, not to one in the database, so
    // it is valid only as long as the system description lives.
    EXPECT_EQ(offered.Objects(0), &L01());
    EXPECT_EQ(database->DATATYPE_ROOT_ObjectTypeMesProgDataTypesCount(*definitions, u"bor"_s), 1);
    // This count does not ask for a standard program, so K78 is included next to L01.
    EXPECT_EQ(Description->DATATYPE_ROOT_ObjectTypesDataTypesCount(*definitions, u"BOR"_s), 2);
    EXPECT_EQ(database->DATATYPE_ROOT_ObjectTypeMesProgDataTypesCount(*definitions, u"NOSUCH"_s), 0);
    // A data type the database has is not offered again; a program without the standard flag
    // offers nothing.
    database->GetDataTypes()->AddDataType(u"L01"_s, u"Water"_s, 0);
    EXPECT_EQ(database->DATATYPE_ROOT_ObjectTypeMesProgDataTypesCount(*definitions, u"BOR"_s), 0);
    // The database is emptied again, so that the zero below can come only from the missing
    // standard flag and not from L01 being present.
    database->GetDataTypes()->FreeAll();
    L01().MESPROGRAM_Get(u"Field"_s)->SetStandard(false);
    EXPECT_EQ(database->DATATYPE_ROOT_ObjectTypeMesProgDataTypesCount(*definitions, u"BOR"_s), 0);
}

TEST_F(MeasurementModelOperationsTest, SampleImportPlaceholderIsAddedOnceAndRemovedAgain)
{
    Description->DATATYPE_AddEmptyDataTypeSampleImport(u"SMP"_s);
    // The second call must change nothing: L01, K78 and one placeholder make 3, and the point type
    // lists $SI once.
    Description->DATATYPE_AddEmptyDataTypeSampleImport(u"SMP"_s);
    EXPECT_EQ(Description->DataTypeCount(), 3);
    ASSERT_NE(Description->GetInvTypes()->FindInvType(u"SMP"_s), nullptr);
    EXPECT_EQ(Description->GetInvTypes()->FindInvType(u"SMP"_s)->GetDataTypes(), QStringList{u"$SI"_s});
    // Deleting the type also has to remove its code from the point type's list, or the list would
    // name a data type that no longer exists. The point type itself stays.
    Description->DATATYPE_COMPLEX_DeleteDataType(u"$SI"_s);
    EXPECT_EQ(Description->DataTypeCount(), 2);
    EXPECT_TRUE(Description->GetInvTypes()->FindInvType(u"SMP"_s)->GetDataTypes().isEmpty());
}

TEST_F(MeasurementModelOperationsTest, CountsResetAndFieldGroupsRepaired)
{
    for (TKClass_FieldDef* param : L01().Parameters())
        param->ValueCount = 5;
    L01().RecordCount = 7;
    // Values and records are reset by separate calls. Both counters go to -1, which stays distinct
    // from a real count of 0.
    Description->DESCRIPTION_COMPLEX_ResetValueCount();
    Description->DESCRIPTION_ROOT_ResetRecordCount();
    for (const TKClass_FieldDef* param : L01().Parameters())
        EXPECT_EQ(param->ValueCount, -1);
    EXPECT_EQ(L01().RecordCount, -1);

    L01().MESPARAM_DATTYPE_FindFieldDef(u"PH"_s)->SetField_Grp(u"WRONG"_s);
    // One parameter has a wrong group code and this one has none. The repair must restore both,
    // also in a sub data type: G1 for PH and S1 for MESH.
    Description->DATATYPE_COMPLEX_FindDataType(u"K79"_s)->Parameters().at(0)->SetField_Grp(QString());
    Description->DESCRIPTION_COMPLEX_RepairFieldGroups();
    EXPECT_EQ(L01().MESPARAM_DATTYPE_FindFieldDef(u"PH"_s)->Field_Grp(), u"G1"_s);
    EXPECT_EQ(Description->DATATYPE_COMPLEX_FindDataType(u"K79"_s)->Parameters().at(0)->Field_Grp(), u"S1"_s);
}

TEST_F(MeasurementModelOperationsTest, DictionariesOfAllDataTypesEachOnce)
{
    // NOTE gets its dictionary before PH does, so the result shows that the order of the fields
    // decides and not the order of assignment.
    L01().MESPARAM_DATTYPE_FindFieldDef(u"NOTE"_s)->SetField_Dic(u"NOTES"_s);
    Description->DATATYPE_COMPLEX_FindDataType(u"K79"_s)->Parameters().at(0)->SetField_Dic(u"MESHES"_s);
    L01().MESPARAM_DATTYPE_FindFieldDef(u"PH"_s)->SetField_Dic(u"notes"_s);
    QStringList dictionaries;
    Description->DICT_COMPLEX_GetList(dictionaries);
    // PH comes before NOTE: its spelling is kept, the second one counts as the same.
    EXPECT_EQ(dictionaries, (QStringList{u"notes"_s, u"MESHES"_s}));
}

} // namespace
} // namespace TK_MeasurementModel_test
