// The input rules of the FUMI layer table: W and K layers, colours, components with their
// shares and petrographic classes, attributes, the sequence mark and the chronostratigraphy.
#include "projects/TK_KolvexObject.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/model/TK_KolvexCollection.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryParam.h"
#include "dictionaries/TK_DictionaryParams.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include "tests/projects/CustomerObject_fixture.h"
#include "tests/projects/Layers_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_FUMI_test {
namespace {

// Sets up one object with a FUMISCHV table that holds a single record of layer 1. Check then adds
// a probe record for each case, validates it and removes it again, so that every case meets the
// same table and the cases do not depend on each other's order.
class FUMIValidationTest : public LayersFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the object and the dictionary below are made with
        // what the base fixture provides.
        LayersFixture::SetUp();
        Object = NewCustomerObject(
            u"FUMIGEOA"_s, {u"ZCOORDE:N"_s, u"QUALITAET:N"_s},
            {{u"FUMISCHV"_s,
              2,
              {u"HBS1"_s,   u"HBS2"_s,   u"NBS1"_s,   u"A1"_s,     u"NBS2"_s, u"A2"_s,  u"NBS3"_s, u"A3"_s,
               u"NBS4"_s,   u"A4"_s,     u"NBS5"_s,   u"A5"_s,     u"MERKM1"_s, u"MA1"_s, u"MERKM2"_s, u"MA2"_s,
               u"MERKM3"_s, u"MA3"_s,    u"MERKM4"_s, u"MA4"_s,    u"MERKM5"_s, u"MA5"_s, u"F1"_s,     u"F2"_s,
               u"ABFOLGE"_s, u"REG"_s, u"CHRSTRAT"_s},
              1u << TKClass_TableDescription::OptDepthNumb}});
        Structure = Object->TABLES_FindStructure(u"FUMISCHV"_s);
        // The fields name their dictionary by descriptor, so this text has to match the one the
        // dictionary is added under just below.
        for (const QString& field : {u"HBS1"_s, u"HBS2"_s, u"NBS1"_s, u"NBS2"_s, u"NBS3"_s})
            Structure->FieldDefs()->GetFieldDef(Structure->FieldDefs()->FindFieldIndex(field))
                ->SetField_Dic(u"FUBS"_s);
        // The cases also enter X and Y as minor components. These codes are not in this list, and
        // records holding them still pass, so an unknown code alone is no failure here.
        TKClass_Dictionary* dictionary = AddDictionary(
            u"FUBS"_s, {u"W\tWater"_s, u"K\tClay layer"_s, u"S\tSand"_s, u"G\tGravel"_s, u"U\tSilt"_s, u"T\tClay"_s});
        // The numbers are the petrographic classes of the codes. T gets two of them, 3 and 6, so
        // the case that pairs T with U (class 5) also shows that a further class of a code counts
        // for the exclusion.
        dictionary->TYPES_GetCodeTypes(u"W"_s)->AddID(1);
        dictionary->TYPES_GetCodeTypes(u"K"_s)->AddID(2);
        dictionary->TYPES_GetCodeTypes(u"U"_s)->AddID(5);
        dictionary->TYPES_GetCodeTypes(u"T"_s)->AddID(3);
        dictionary->TYPES_GetCodeTypes(u"T"_s)->AddID(6);
        Table = Object->TABLES_TableNeeded(u"FUMISCHV"_s);
        // This record has to exist before any check. It makes the record added by Check the second
        // one of the table, which the refusal of W there depends on, and it serves as the allowed
        // first layer in FirstLayerAndLastComponent.
        AddNumbered(*Table, u"1"_s, u"0"_s, QString(), u"2"_s);
    }
    void TearDown() override
    {
        // The object is released while the base fixture is still set up. Left to the member's
        // destructor, it would go only after the base TearDown. Structure and Table point into it
        // and must not be used from here on.
        Object.reset();
        LayersFixture::TearDown();
    }
    // Looks the index up by name, so the cases stay valid when the field list in SetUp is
    // reordered.
    qint32 Field(const QString& name) const { return Structure->FieldDefs()->FindFieldIndex(name); }
    // Validates a new record of layer 2 (its counter given) with the values, every field named
    // in Listed listed; "field|message" of the failure, empty when it passes.
    QString Check(const QList<QPair<QString, QString>>& values, const QStringList& listed,
                  const QString& counter = u"0"_s)
    {
        // Layer 2 gets only this one record. With counter 1 it is a sub-layer, which the K case
        // needs.
        TKClass_Record* record = AddNumbered(*Table, u"2"_s, counter, QString(), u"3"_s);
        for (const auto& [name, value] : values)
            record->SetValue(Field(name), value);
        // The list holds field indexes, not names. It decides which rules run: equal components
        // fail when HBS1 is listed and pass when just F2 is.
        TKOwned<TKClass_IDList> fields = TK_Kolvex::CreateRoot<TKClass_IDList>();
        for (const QString& name : listed)
            fields->AddID(quint32(Field(name)));
        TTK_ValidInfo info;
        const bool passed = Object->LAYERS_FUMIValidation(Structure, record, fields.get(), info);
        // The probe record is removed before the result is evaluated, so the record pointer is
        // dead after this line. What follows reads only info and the structure.
        Table->GetTableData()->DeleteRecord(Table->GetTableData()->IndexOf(record));
        // The return value and the flag in info have to tell the same; otherwise the text returned
        // below would not fit the outcome.
        EXPECT_EQ(passed, info.IsValid);
        if (passed)
            return QString();
        // In the cases of this test the failure is reported at the listed field, even where
        // another field causes it: a mark in A3 without its component is reported at HBS1.
        return Structure->FieldDefs()->GetFieldDef(info.FieldIndex)->Field_Name() + u'|' + info.ErrorMessage;
    }

    // Owns the structure and the table that the two plain pointers below refer to.
    TKOwned<TKClass_KolvexObject> Object;
    TKClass_TableStructure* Structure = nullptr;
    TKClass_Table* Table = nullptr;
};

// Each case breaks a rule or just keeps it, and some would break two, which fixes the order. In
// "gap before any share" the components add up to 40 + 40 + 30 + 30 = 140 percent, yet the gap is
// what gets reported, so the gap has to be tested before the sum.
TEST_F(FUMIValidationTest, RulesInTheirOrder)
{
    const QStringList hbs = {u"HBS1"_s};
    // Values go into the probe record, Listed selects the rules, and an empty Expected means that
    // the record passes. Counter "0" stands for the layer itself, "1" for a sub-layer.
    struct Case {
        const char* Name;
        QList<QPair<QString, QString>> Values;
        QStringList Listed;
        QString Counter;
        QString Expected;
    };
    // A main component counts 40 in the sums. A minor one counts 30 with the mark + or 4, 1 with -
    // or 2, and 15 without a mark. So S, G, U with - and X without a mark give 40 + 40 + 1 + 15 =
    // 96 and pass, while a + at U alone already leads to 110.
    const Case cases[] = {
        {"passes: 40 + 40 + 1 + 15", {{u"HBS1"_s, u"S"_s}, {u"HBS2"_s, u"G"_s}, {u"NBS1"_s, u"U"_s}, {u"A1"_s, u"-"_s}, {u"NBS2"_s, u"X"_s}}, hbs, u"0"_s, {}},
        {"40 + 40 + 30 = 110", {{u"HBS1"_s, u"S"_s}, {u"HBS2"_s, u"G"_s}, {u"NBS1"_s, u"U"_s}, {u"A1"_s, u"+"_s}}, hbs, u"0"_s,
         u"HBS1|The sum of volume shares of all main components\r\nand minor components exceeds 100 percent."_s},
        {"share above 100: 40 + 40 + 30 + 30",
         {{u"HBS1"_s, u"S"_s}, {u"HBS2"_s, u"G"_s}, {u"NBS1"_s, u"U"_s}, {u"A1"_s, u"+"_s}, {u"NBS2"_s, u"X"_s},
          {u"A2"_s, u"+"_s}},
         hbs,
         u"0"_s,
         u"HBS1|The sum of volume shares of all main components\r\nand minor components exceeds 100 percent."_s},
        {"marks 4, 2 and empty count 30, 1 and 15",
         {{u"HBS1"_s, u"S"_s}, {u"NBS1"_s, u"G"_s}, {u"A1"_s, u"4"_s}, {u"NBS2"_s, u"X"_s}, {u"A2"_s, u"2"_s},
          {u"NBS3"_s, u"Y"_s}},
         hbs,
         u"0"_s,
         {}},
        {"gap before any share",
         {{u"HBS1"_s, u"S"_s}, {u"HBS2"_s, u"G"_s}, {u"NBS2"_s, u"U"_s}, {u"A2"_s, u"+"_s}, {u"NBS3"_s, u"X"_s},
          {u"A3"_s, u"+"_s}},
         hbs,
         u"0"_s,
         u"HBS1|Fill the input field for many minor components \r\nwithout gap beginning with the first minor component."_s},
        {"mark without component",
         {{u"HBS1"_s, u"S"_s}, {u"NBS1"_s, u"G"_s}, {u"A3"_s, u"-"_s}},
         hbs,
         u"0"_s,
         u"HBS1|Do not select a characteristic, if the\r\nparticular minor component is not entered."_s},
        {"equal components ignoring case",
         {{u"HBS1"_s, u"S"_s}, {u"NBS1"_s, u"s"_s}},
         hbs,
         u"0"_s,
         u"HBS1|The entries in the main components and\r\n minor components have to be different."_s},
        {"classes 5 and 6 exclude each other, the lower first",
         {{u"HBS1"_s, u"T"_s}, {u"NBS1"_s, u"U"_s}},
         hbs,
         u"0"_s,
         u"HBS1|The codes 'U' and 'T' could not be used together\r\nto describe the petrography."_s},
        {"W code after the first layer", {{u"HBS1"_s, u"W"_s}}, hbs, u"0"_s,
         u"HBS1|The code 'W' is only allowed in the first layer of a borehole."_s},
        {"K code in a sub-layer", {{u"HBS1"_s, u"K"_s}}, hbs, u"1"_s, u"HBS1|The entry 'K' cannot be used here."_s},
        {"HBS1 not listed: no component rule", {{u"HBS1"_s, u"S"_s}, {u"NBS1"_s, u"s"_s}}, {u"F2"_s}, u"0"_s, {}},
        {"equal colours", {{u"F1"_s, u"rot"_s}, {u"F2"_s, u"rot"_s}}, {u"F2"_s}, u"0"_s,
         u"F2|Die beiden Farbangaben müssen unterschiedlich sein."_s},
        {"no first colour", {{u"F2"_s, u"rot"_s}}, {u"F2"_s}, u"0"_s, {}},
        {"attribute gap", {{u"MERKM2"_s, u"a"_s}}, {u"MERKM1"_s}, u"0"_s,
         u"MERKM1|Fill the input fields for many attributes\r\nwithout gap beginning with the first attribute."_s},
        {"attribute mark", {{u"MERKM1"_s, u"a"_s}, {u"MA2"_s, u"+"_s}}, {u"MERKM1"_s}, u"0"_s,
         u"MERKM1|Do not select a characteristic, if the\r\nparticular attribute is not entered."_s},
        {"equal attributes", {{u"MERKM1"_s, u"a"_s}, {u"MERKM2"_s, u"A"_s}}, {u"MERKM1"_s}, u"0"_s,
         u"MERKM1|Die Angaben in den Merkmalen müssen unterschiedlich sein."_s},
        {"three chronostratigraphy entries", {{u"CHRSTRAT"_s, u"q-t-j"_s}}, {u"CHRSTRAT"_s}, u"0"_s,
         u"CHRSTRAT|For the input of the chronostratigraphy maximum\r\n two entries (separated by a hyphen) are allowed."_s},
        {"two chronostratigraphy entries", {{u"CHRSTRAT"_s, u"q-t"_s}}, {u"CHRSTRAT"_s}, u"0"_s, {}},
    };
    for (const Case& c : cases) {
        // The cases run in one loop and their failures look alike, so the trace adds the name of
        // the case to the message.
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Check(c.Values, c.Listed, c.Counter), c.Expected);
    }
}

// The W code is allowed in the first record of the table; the sequence mark only on the last
// sub-layer of its layer.
TEST_F(FUMIValidationTest, FirstLayerAndLastComponent)
{
    // Record 0 is the one made in SetUp. The same W that Check sees refused in layer 2 is accepted
    // here because of the position of the record.
    TKClass_Record* first = Table->GetRecord(0);
    first->SetValue(Field(u"HBS1"_s), u"W"_s);
    TKOwned<TKClass_IDList> fields = TK_Kolvex::CreateRoot<TKClass_IDList>();
    fields->AddID(quint32(Field(u"HBS1"_s)));
    TTK_ValidInfo info;
    EXPECT_TRUE(Object->LAYERS_FUMIValidation(Structure, first, fields.get(), info));

    // The table now holds layer 1 with the counters 0, 1 and 2 in this order. Index 1 therefore
    // has a sub-layer after it, and index 2 is the last of its layer.
    AddNumbered(*Table, u"1"_s, u"1"_s, u"0"_s, u"1"_s);
    AddNumbered(*Table, u"1"_s, u"2"_s, u"1"_s, u"2"_s);
    const QString sequenceRule = u"ABFOLGE|A sequence can only be entered as last component."_s;
    // Sets the mark, validates with only that field listed and clears the mark again, so that a
    // call never meets a mark left by the call before. The W still standing in record 0 does not
    // matter, as HBS1 is not listed.
    auto sequence = [&](qsizetype index) {
        TKClass_Record* record = Table->GetRecord(index);
        record->SetValue(Field(u"ABFOLGE"_s), u"x"_s);
        TKOwned<TKClass_IDList> listed = TK_Kolvex::CreateRoot<TKClass_IDList>();
        listed->AddID(quint32(Field(u"ABFOLGE"_s)));
        TTK_ValidInfo result;
        Object->LAYERS_FUMIValidation(Structure, record, listed.get(), result);
        record->SetValue(Field(u"ABFOLGE"_s), QString());
        // The field name is fixed text here, so the comparison covers the message and not the
        // reported field index.
        return result.IsValid ? QString() : u"ABFOLGE|"_s + result.ErrorMessage;
    };
    EXPECT_EQ(sequence(1), sequenceRule);
    EXPECT_EQ(sequence(2), QString());
}

// The minor components and attributes of a record as text: codes at field 10 and 23 on, each
// followed by its quantity mark.
class FUMITextTest : public LayersFixture {
protected:
    void SetUp() override
    {
        LayersFixture::SetUp();
        // The number after @ sets the index of a field, and the fields after it follow on: NBS1 is
        // 10, A1 is 11, up to A5 at 19, and MERKM1 to MA2 are 23 to 26. The tests write by these
        // indexes. FUMIPLAIN has its first component at the same index, so only the table name can
        // make its text differ.
        Object = NewCustomerObject(
            u"FUMIGEOA"_s, {u"ZCOORDE:N"_s},
            {{u"FUMISCHV"_s,
              2,
              {u"NBS1@10"_s, u"A1"_s, u"NBS2"_s, u"A2"_s, u"NBS3"_s, u"A3"_s, u"NBS4"_s, u"A4"_s, u"NBS5"_s, u"A5"_s,
               u"MERKM1@23"_s, u"MA1"_s, u"MERKM2"_s, u"MA2"_s},
              1u << TKClass_TableDescription::OptDepthNumb},
             {u"FUMIPLAIN"_s, 2, {u"NBS1@10"_s, u"A1"_s}, 1u << TKClass_TableDescription::OptDepthNumb}});
        Table = Object->TABLES_TableNeeded(u"FUMISCHV"_s);
        Record = AddNumbered(*Table, u"1"_s, u"0"_s, QString(), u"2"_s);
        AddDictionary(u"FUNBS"_s, {u"s\tsandig"_s, u"g\tkiesig"_s, u"u\tschluffig"_s});
        Quantities = AddDictionary(u"FUNBSA"_s, {u"2\tschwach"_s});
        // The words for the marks come from these parameters: 4 and 1 yield "stark" and "kaum"
        // although the dictionary has no such codes. There is none for 3, the value of an empty
        // mark, which is why such a component stands without a word.
        AddParam(*Quantities, u"$TRCODE2"_s, u"schwach"_s);
        AddParam(*Quantities, u"$TRCODE4"_s, u"stark"_s);
        AddParam(*Quantities, u"$TRCODE1"_s, u"kaum"_s);
    }
    void TearDown() override
    {
        Object.reset();
        LayersFixture::TearDown();
    }
    static void AddParam(TKClass_Dictionary& dictionary, const QString& name, const QString& content)
    {
        // The collection creates the parameter and keeps it; the pointer is only borrowed to fill
        // in name and content.
        auto* param = ObjectAs<TKClass_DictionaryParam>(
            dictionary.Params()->AddClassToCollection(ClassOf<TKClass_DictionaryParam>()));
        param->SetParamName(name);
        param->SetDefaultContent(content);
    }
    void Components(const QStringList& values)
    {
        // Writes all ten fields, 10 to 19, and blanks those without a value, so nothing of a
        // longer case remains in the record for a shorter one.
        for (qsizetype i = 0; i < 10; ++i)
            Record->SetValue(qint32(10 + i), i < values.size() ? values[i] : QString());
    }
    // Number 34 asks for the minor components and 35 for the attributes.
    QString Text(qint32 what) const { return Object->LAYERS_CalcFUMITextDS(Record, u"FUMISCHV"_s, what, 0); }

    TKOwned<TKClass_KolvexObject> Object;
    TKClass_Table* Table = nullptr;
    TKClass_Record* Record = nullptr;
    TKClass_Dictionary* Quantities = nullptr;
};

TEST_F(FUMITextTest, MinorComponentsWithTheirQuantities)
{
    struct Case {
        QStringList Values; // code, mark, code, mark...
        const char16_t* Expected;
    };
    // Code and mark alternate. In the fifth case the first pair has no code and x is not in FUNBS,
    // so both are dropped together with their marks, and the text starts at g without a leading
    // comma.
    const Case cases[] = {
        {{u"s"_s, u"2"_s, u"g"_s, QString()}, u"schwach sandig, kiesig"},  // an empty mark is 3: no text
        {{u"s"_s, u"+"_s, u"g"_s, u"-"_s}, u"stark sandig, schwach kiesig"},
        {{u"s"_s, u"1x"_s, u"u"_s, u"4"_s}, u"kaum sandig, stark schluffig"}, // the first character counts
        {{u"s"_s, u"?"_s, u"g"_s, u"2"_s}, u"sandig, schwach kiesig"},       // a mark that names no number
        {{QString(), u"2"_s, u"x"_s, u"2"_s, u"g"_s, u"2"_s}, u"schwach kiesig"}, // empty and unknown skipped
        {{}, u""},
    };
    for (const Case& c : cases) {
        Components(c.Values);
        EXPECT_EQ(Text(34), QString::fromUtf16(c.Expected)) << c.Values.join(u',').toStdString();
    }
    // Another table has no such texts; a missing quantity dictionary writes nothing.
    Components({u"s"_s, u"2"_s});
    // The record still holds s with mark 2, so the empty result comes from the table name alone.
    // The next two lines show that the name is compared without regard to case and that a null
    // record gives an empty text.
    EXPECT_EQ(Object->LAYERS_CalcFUMITextDS(Record, u"FUMIPLAIN"_s, 34, 0), QString());
    EXPECT_EQ(Object->LAYERS_CalcFUMITextDS(Record, u"fumischv"_s, 34, 0), u"schwach sandig"_s);
    EXPECT_EQ(Object->LAYERS_CalcFUMITextDS(nullptr, u"FUMISCHV"_s, 34, 0), QString());
}

// The attribute dictionaries are added one at a time. With FUMERK alone the text is still empty,
// although it already has both codes; it appears once FUMERKA is there too. The second attribute
// has no mark and so gets no word.
TEST_F(FUMITextTest, AttributesNeedBothTheirDictionaries)
{
    Record->SetValue(23, u"f"_s);
    Record->SetValue(24, u"2"_s);
    Record->SetValue(25, u"h"_s);
    EXPECT_EQ(Text(35), QString());
    AddDictionary(u"FUMERK"_s, {u"f\tfest"_s, u"h\thart"_s});
    EXPECT_EQ(Text(35), QString());
    TKClass_Dictionary* marks = AddDictionary(u"FUMERKA"_s, {u"2\tetwas"_s});
    AddParam(*marks, u"$TRCODE2"_s, u"etwas"_s);
    EXPECT_EQ(Text(35), u"etwas fest, hart"_s);
}

// The calculated values 34 and 35 of a text macro are these texts of the translated record.
TEST_F(FUMITextTest, TextMacrosReachTheTexts)
{
    AddVariable(*Object, 1, u"FNBS"_s, u"34"_s);
    // A macro names a variable by its number, counted from 1, so the count right after adding is
    // the number of the new variable. It has to be read before the next one is added.
    const QString minor = u"%V"_s + QString::number(Object->GetObjectType()->GetObjectTypeVars()->Count());
    AddVariable(*Object, 1, u"FMERK"_s, u"35"_s);
    const QString attributes = u"%V"_s + QString::number(Object->GetObjectType()->GetObjectTypeVars()->Count());
    Components({u"s"_s, u"2"_s, u"g"_s});
    Record->SetValue(23, u"f"_s);
    AddDictionary(u"FUMERK"_s, {u"f\tfest"_s});
    // The attribute has no mark and needs no word from this dictionary, but without it the text
    // for 35 would be empty.
    AddDictionary(u"FUMERKA"_s, {u"2\tetwas"_s});
    // Text in square brackets inside a macro is put before or after the value, which gives the
    // parentheses around the minor components.
    EXPECT_EQ(Object->TRANSLATE_RecordData(u"$[(]"_s + minor + u"[)]$ $"_s + attributes + u'$', Record,
                                           Table->GetTableStructure(), {}, 0),
              u"(schwach sandig, kiesig) fest"_s);
}

} // namespace
} // namespace TK_KolvexObject_FUMI_test
