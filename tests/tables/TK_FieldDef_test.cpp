/*
 * Checks the stored side of a field definition: how type, length and decimals determine the field
 * type, how the option bits are read and written, how a definition record is read and produced,
 * and which definitions are refused. Most tests run a table of rows against one field, setting
 * every property the row depends on before reading the result. Errors are checked by number and by
 * text, since callers receive a list with the specific message first and the general one last.
 */
#include "tables/TK_FieldDef.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "db/commands/KDO_CommandObjects.h"
#include "tests/tables/Tables_fixture.h"

namespace TK_FieldDef_test {
namespace {

// Gives each test a new field without a parent, created after the base set-up and released before
// the base tear-down.
class FieldDefTest : public TablesFixture {
protected:
    TKOwned<TKClass_FieldDef> Field;

    void SetUp() override
    {
        TablesFixture::SetUp();
        Field = TK_Kolvex::CreateRoot<TKClass_FieldDef>();
    }
    void TearDown() override
    {
        Field.reset();
        TablesFixture::TearDown();
    }
};

// The letter alone settles every type but N. For N without decimals, 4 digits make a small
// integer, 5 to 10 a long one, and 11 a double; a single decimal makes even 4 digits a double. An
// empty letter counts as text, an unknown one as no known type.
TEST_F(FieldDefTest, TypeFollowsLetterLengthAndDecimals)
{
    struct Row {
        const char* Type;
        int Len;
        int Dec;
        TKolvexFieldType Expected;
    };
    const Row rows[] = {
        {"N", 4, 0, kolvft_Small},   {"N", 5, 0, kolvft_Long},   {"N", 10, 0, kolvft_Long},
        {"N", 11, 0, kolvft_Double}, {"N", 4, 1, kolvft_Double}, {"C", 10, 0, kolvft_Text},
        {"", 0, 0, kolvft_Text},     {"D", 8, 0, kolvft_Date},   {"S", 20, 0, kolvft_TimeStamp},
        {"M", 0, 0, kolvft_Memo},    {"B", 0, 0, kolvft_Blob},   {"X", 4, 0, kolvft_Unknown},
    };
    for (const Row& row : rows) {
        Field->SetField_Type(QString::fromLatin1(row.Type));
        Field->SetField_Len(quint8(row.Len));
        Field->SetField_Dec(quint8(row.Dec));
        EXPECT_EQ(Field->FieldTypeType(), row.Expected) << row.Type << row.Len << ":" << row.Dec;
    }
}

// A new field has no type letter. Field_TypeC falls back to 'C' and the field type follows it, but
// IsCharField does not accept the empty letter.
TEST_F(FieldDefTest, EmptyTypeReadsAsTextButIsNoCharField)
{
    EXPECT_EQ(Field->Field_TypeC(), u'C');
    EXPECT_EQ(Field->FieldTypeType(), kolvft_Text);
    EXPECT_FALSE(Field->IsCharField());
    Field->SetField_Type(QStringLiteral("N"));
    Field->SetField_Len(8);
    Field->SetField_Dec(2);
    EXPECT_EQ(Field->FieldTypeDescription(), QStringLiteral("N (8:2)"));
    EXPECT_EQ(Field->FieldTypeName(), QStringLiteral("Double"));
    Field->SetField_Dec(0);
    Field->SetField_Len(4);
    EXPECT_EQ(Field->FieldTypeName(), QStringLiteral("Integer (Small)"));
}

// Type names are matched without regard to case, and each brings its own length: 50 for text, 8
// for a date. The dictionary survives a change to text and is emptied by the change to a date.
TEST_F(FieldDefTest, TypeNameChangeKeepsDictionaryOnlyForText)
{
    Field->SetField_Type(QStringLiteral("C"));
    Field->SetField_Dic(QStringLiteral("BODEN"));
    Field->SetFieldTypeName(QStringLiteral("text"));
    EXPECT_EQ(Field->Field_Dic(), QStringLiteral("BODEN"));
    EXPECT_EQ(Field->Field_Len(), 50);
    Field->SetFieldTypeName(QStringLiteral("Date"));
    EXPECT_EQ(Field->Field_Type(), QStringLiteral("D"));
    EXPECT_EQ(Field->Field_Len(), 8);
    EXPECT_TRUE(Field->Field_Dic().isEmpty());
    // An unknown name is ignored without an error, so the field remains a date.
    Field->SetFieldTypeName(QStringLiteral("no such type"));
    EXPECT_EQ(Field->Field_Type(), QStringLiteral("D"));
}

// The input type is not stored as a number but follows from bits 6, 7, 17 and 18. Bits 17 and 7
// together give TVQK_Single, for instance, and adding bit 18 turns that into TVQK_SingleNorm. With
// bits 6 and 17 set, bit 7 makes no difference.
TEST_F(FieldDefTest, DictionaryInputTypeReadsFromItsFourBits)
{
    struct Row {
        quint32 Bits;
        TVAL_InpFldType Expected;
    };
    constexpr quint32 b6 = 1u << 6, b7 = 1u << 7, b17 = 1u << 17, b18 = 1u << 18;
    const Row rows[] = {
        {b7, TVQC_Single},         {0, TVQC_Multi},          {b17 | b7, TVQK_Single},
        {b17 | b7 | b18, TVQK_SingleNorm}, {b17, TVQK_Multi}, {b6 | b17, TVKK_NoEditC},
        {b6, TVKK_NoEditK},        {b6 | b7, TVKK_EditK},    {b6 | b17 | b7, TVKK_NoEditC},
    };
    Field->SetField_Dic(QStringLiteral("BODEN"));
    for (const Row& row : rows) {
        Field->SetField_Opt(row.Bits);
        EXPECT_EQ(Field->DictionaryInputType(), row.Expected) << row.Bits;
    }
    // Without a dictionary the same bits mean nothing, and every row reads as TV_NoDict.
    Field->SetField_Dic(QString());
    for (const Row& row : rows) {
        Field->SetField_Opt(row.Bits);
        EXPECT_EQ(Field->DictionaryInputType(), TV_NoDict) << row.Bits;
    }
}

TEST_F(FieldDefTest, DictionaryInputTypeWritesItsRowAndKeepsOtherBits)
{
    Field->SetField_Dic(QStringLiteral("BODEN"));
    // Bits outside the four that make up the input type. They must come through every write
    // unchanged.
    constexpr quint32 keep = (1u << 9) | (1u << 16) | (1u << 25) | (1u << 31) | (1u << 5);
    for (int value = 1; value <= 8; ++value) {
        // Bits 6 and 18 are set in advance, so a write that only added bits, without clearing old
        // ones, would read back as a different type.
        Field->SetField_Opt(keep | (1u << 6) | (1u << 18));
        Field->SetDictionaryInputType(TVAL_InpFldType(value));
        EXPECT_EQ(int(Field->DictionaryInputType()), value);
        EXPECT_EQ(Field->Field_Opt() & keep, keep) << value;
    }
    // TVQK_Single and TVQK_SingleNorm differ only in bit 18. Reading back TVQK_Single therefore
    // shows that the bit set here was cleared.
    Field->SetField_Opt((1u << 6) | (1u << 18));
    Field->SetDictionaryInputType(TVQK_Single);
    EXPECT_EQ(Field->DictionaryInputType(), TVQK_Single);
    const quint32 before = Field->Field_Opt();
    // TV_NoDict has no bit pattern of its own, and writing it leaves the options as they are.
    Field->SetDictionaryInputType(TV_NoDict);
    EXPECT_EQ(Field->Field_Opt(), before);

    // Both properties are names for bit 7, so setting one sets the other, and clearing works the
    // same way.
    Field->SetDictionaryOneCodeOnly(true);
    EXPECT_TRUE(Field->DictionaryEditLongText());
    Field->SetDictionaryEditLongText(false);
    EXPECT_FALSE(Field->DictionaryOneCodeOnly());
}

TEST_F(FieldDefTest, OptionBitPropertiesReadAndWriteTheirBit)
{
    // Pairs a bit with its getter and setter as member pointers, so one loop can test them all.
    // Bits 7 and 17 appear twice because two properties share each of them.
    struct Row {
        int Bit;
        bool (TKClass_FieldDef::*Get)() const;
        void (TKClass_FieldDef::*Set)(bool);
    };
    using FD = TKClass_FieldDef;
    const Row rows[] = {
        {1, &FD::HasUniqueIndex, &FD::SetHasUniqueIndex},
        {2, &FD::IsMesParamOffset, &FD::SetIsMesParamOffset},
        {5, &FD::IsRequired, &FD::SetIsRequired},
        {6, &FD::DictionaryDropDown, &FD::SetDictionaryDropDown},
        {7, &FD::DictionaryOneCodeOnly, &FD::SetDictionaryOneCodeOnly},
        {7, &FD::DictionaryEditLongText, &FD::SetDictionaryEditLongText},
        {8, &FD::MesParamVisible, &FD::SetMesParamVisible},
        {10, &FD::WithoutChangeProtocol, &FD::SetWithoutChangeProtocol},
        {11, &FD::MesParamCalculated, &FD::SetMesParamCalculated},
        {12, &FD::MesParamNegativeAllowed, &FD::SetMesParamNegativeAllowed},
        {13, &FD::MesParamInorganic, &FD::SetMesParamInorganic},
        {14, &FD::IsReadOnly, &FD::SetIsReadOnly},
        {17, &FD::DictionaryCodeToDB, &FD::SetDictionaryCodeToDB},
        {17, &FD::DictionaryEditLongQuery, &FD::SetDictionaryEditLongQuery},
        {18, &FD::DictionaryRecodeDefaultText, &FD::SetDictionaryRecodeDefaultText},
        {19, &FD::UnitConversion, &FD::SetUnitConversion},
        {20, &FD::IsLastFixedCol, &FD::SetIsLastFixedCol},
        {21, &FD::MesParamLastValueDefault, &FD::SetMesParamLastValueDefault},
        {22, &FD::EditExponent, &FD::SetEditExponent},
        {23, &FD::IsEventField_DatTypDesc, &FD::SetIsEventField_DatTypDesc},
        {24, &FD::IsEventField_Param, &FD::SetIsEventField_Param},
    };
    // Bits 9, 16 and 25 to 31 belong to none of the rows. Having them set shows that a setter
    // changes its own bit and no other.
    constexpr quint32 meaningless = (1u << 9) | (1u << 16) | 0xFE000000u;
    // The name matters: a field called SMPNAME reports WithoutChangeProtocol even without the bit,
    // as the end of this test shows, and the check after clearing would then fail.
    Field->SetField_Name(QStringLiteral("X"));
    for (const Row& row : rows) {
        Field->SetField_Opt(meaningless);
        ((*Field).*row.Set)(true);
        EXPECT_EQ(Field->Field_Opt(), meaningless | (1u << row.Bit)) << row.Bit;
        EXPECT_TRUE(((*Field).*row.Get)()) << row.Bit;
        ((*Field).*row.Set)(false);
        EXPECT_EQ(Field->Field_Opt(), meaningless) << row.Bit;
        EXPECT_FALSE(((*Field).*row.Get)()) << row.Bit;
    }
    // Bits 0 and 15 are tested by reading only, from options written as a whole.
    Field->SetField_Opt(1u);
    EXPECT_TRUE(Field->HasIndex());
    Field->SetField_Opt(1u << 15);
    EXPECT_TRUE(Field->MesParamExtern());
    Field->SetField_Opt(0);
    Field->SetField_Name(QStringLiteral("smpname"));
    EXPECT_TRUE(Field->WithoutChangeProtocol());
}

// The number is filled up with zeros to five places, so 12 gives "00012", while a number of six
// digits is appended in full.
TEST_F(FieldDefTest, ParamDescPadsToFiveDigitsAndNeverCuts)
{
    Field->SetParam_ID(12);
    EXPECT_EQ(Field->GetParamDesc(QStringLiteral("ABC")), QStringLiteral("ABC00012"));
    Field->SetParam_ID(123456);
    EXPECT_EQ(Field->GetParamDesc(QStringLiteral("ABC")), QStringLiteral("ABC123456"));
}

// Position 1 holds the name and position 7 the long name. The name is cut to 10 characters before
// the type is checked, so the message already shows the short form.
TEST_F(FieldDefTest, SetFromDFRecordCutsTheNameThenRejectsAnEmptyType)
{
    TKOwned<TKDO_DF_DataRecord> owned(new TKDO_DF_DataRecord());
    TKDO_DF_DataRecord& record = *owned;
    record.SetStringValue(1, QStringLiteral("ABCDEFGHIJKL"));
    record.SetStringValue(7, QStringLiteral("A long name"));
    try {
        Field->SetFromDFRecord(record);
        FAIL() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 1897);
        // Has to be an ASSERT, as the two lines below access the list by index.
        ASSERT_EQ(e.Errors().size(), 2);
        EXPECT_EQ(e.Errors().at(0), QStringLiteral("The data-type for entry-field ABCDEFGHIJ is not C, N or D."));
        EXPECT_EQ(e.Errors().at(1), QStringLiteral("The structure definition is incorrect."));
    }
    // The error does not undo what was read before it: the field keeps the shortened name, and the
    // missing type is stored as a blank.
    EXPECT_EQ(Field->Field_Name(), QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(Field->Field_Type(), QStringLiteral(" "));
}

// A field name read from a definition table goes into statements as it stands: only plain names
// are taken, and the refusal names the field.
TEST_F(FieldDefTest, SetFromDFRecordRefusesANameThatIsNoPlainName)
{
    // Refused are blanks, punctuation, quotes, a digit at the start and letters outside ASCII. All
    // names are shorter than 10 characters, so none of them is cut before the check.
    for (const char* name : {"X=0 /*", "A B", "1ABC", "GR\u00dcN", "A;B", "A\"B"}) {
        SCOPED_TRACE(name);
        TKOwned<TKDO_DF_DataRecord> owned(new TKDO_DF_DataRecord());
        owned->SetStringValue(1, QString::fromUtf8(name));
        owned->SetStringValue(2, QStringLiteral("C"));
        owned->SetStringValue(3, QStringLiteral("10"));
        owned->SetStringValue(7, QStringLiteral("A long name"));
        try {
            Field->SetFromDFRecord(*owned);
            // Unlike FAIL, this does not leave the test, so the remaining names are still tried.
            ADD_FAILURE() << "no error";
        } catch (const EKolvexError& e) {
            EXPECT_EQ(e.KDError(), 10350);
            EXPECT_TRUE(e.Message().contains(u'"' + QString::fromUtf8(name) + QStringLiteral("\" is not a plain name")))
                << e.Message().toStdString();
        }
    }
    // The counterpart: letters of either case, digits after the first character, and underscores,
    // also in front, are accepted.
    for (const char* name : {"DEPTH", "Layer_2", "_X"}) {
        TKOwned<TKDO_DF_DataRecord> owned(new TKDO_DF_DataRecord());
        owned->SetStringValue(1, QString::fromUtf8(name));
        owned->SetStringValue(2, QStringLiteral("C"));
        owned->SetStringValue(3, QStringLiteral("10"));
        owned->SetStringValue(7, QStringLiteral("A long name"));
        EXPECT_NO_THROW(Field->SetFromDFRecord(*owned)) << name;
    }
}

TEST_F(FieldDefTest, DFRecordRoundTripKeepsEveryPosition)
{
    Field->SetField_Name(QStringLiteral("PH"));
    Field->SetField_Type(QStringLiteral("N"));
    Field->SetField_Len(6);
    Field->SetField_Dec(2);
    Field->SetField_Cnt(3);
    // The highest and the lowest bit together. The record must hold the value as unsigned,
    // 2147483649, since a signed number would turn negative.
    Field->SetField_Opt(0x80000001u);
    Field->SetField_Long(QStringLiteral("pH value"));
    Field->SetField_Grp(QStringLiteral("G1"));
    Field->SetField_Unit(QStringLiteral("-"));
    Field->SetField_Fmt(QStringLiteral("2.2"));
    Field->SetField_Def(QStringLiteral("7"));
    Field->SetField_Dtl(QStringLiteral("0.1"));
    Field->SetField_Met(QStringLiteral("DIN"));
    Field->SetField_Lab(QStringLiteral("L1,L2"));
    Field->SetField_Com(QStringLiteral("c"));
    Field->SetField_Prp(QStringLiteral("a=1\r\nb=2"));
    Field->SetParam_ID(7);
    TKOwned<TKDO_DF_DataRecord> owned(new TKDO_DF_DataRecord());
    TKDO_DF_DataRecord& record = *owned;
    Field->GetDFRecord(QStringLiteral("WAS"), record);
    // Position 0 joins the prefix and the parameter number in the five-digit form of GetParamDesc.
    EXPECT_EQ(record.GetStringValue(0), QStringLiteral("WAS00007"));
    EXPECT_EQ(record.GetStringValue(6), QStringLiteral("2147483649"));
    auto copy = TK_Kolvex::CreateRoot<TKClass_FieldDef>();
    copy->SetFromDFRecord(record);
    // Set by hand so that the comparison does not depend on the number being recovered from the
    // text at position 0.
    copy->SetParam_ID(7);
    TStringList different;
    // The comparison returns true if something differs and collects the differences in the list,
    // which is printed on failure.
    EXPECT_FALSE(copy->Compare_ClassPropertiesDifferent(Field.get(), different)) << different.Text().toStdString();
}

// Each kind of mistake has its number: 1896 for a missing name or long name, 1897 for the type,
// 1898 for the size of a number and 1899 for the length of a text. Text may have 1 to 254
// characters and a number up to 20 digits. An empty type passes as text, and a memo passes with
// length 0.
TEST_F(FieldDefTest, BasicChecksInOrder)
{
    struct Row {
        const char* Name;
        const char* Long;
        const char* Type;
        int Len;
        int Dec;
        quint16 Expected;   // 0: passes
    };
    const Row rows[] = {
        {"", "Long", "C", 10, 0, 1896},   {"A", "", "C", 10, 0, 1896},  {"A", "L", "X", 10, 0, 1897},
        {"A", "L", "C", 0, 0, 1899},      {"A", "L", "C", 255, 0, 1899}, {"A", "L", "N", 0, 0, 1898},
        {"A", "L", "N", 21, 0, 1898},     {"A", "L", "N", 12, 11, 1898}, {"A", "L", "N", 20, 10, 0},
        {"A", "L", "C", 254, 0, 0},       {"A", "L", "", 10, 0, 0},       {"A", "L", "M", 0, 0, 0},
    };
    for (const Row& row : rows) {
        Field->SetField_Name(QString::fromLatin1(row.Name));
        Field->SetField_Long(QString::fromLatin1(row.Long));
        Field->SetField_Type(QString::fromLatin1(row.Type));
        Field->SetField_Len(quint8(row.Len));
        Field->SetField_Dec(quint8(row.Dec));
        // The silent check has to agree with the throwing one, so every row runs through it,
        // including those that are expected to pass.
        EXPECT_EQ(Field->CheckBasicPropertiesSilent(), row.Expected == 0) << row.Name << row.Type << row.Len;
        if (row.Expected == 0)
            continue;
        try {
            Field->CheckBasicProperties();
            ADD_FAILURE() << "no error for " << row.Type << row.Len;
        } catch (const EKolvexError& e) {
            EXPECT_EQ(e.KDError(), row.Expected);
            // The general message comes last, after the one for the particular mistake.
            EXPECT_EQ(e.Errors().last(), QStringLiteral("The structure definition is incorrect."));
        }
    }
}

// Reserved names are found in any mixture of upper and lower case; an ordinary name such as DEPTH
// is not reported.
TEST_F(FieldDefTest, ReservedNamesIgnoreCase)
{
    for (const char* name : {"date", "smpid", "Select", "KOLVEXGUID"}) {
        Field->SetField_Name(QString::fromLatin1(name));
        EXPECT_TRUE(Field->HasReservedName()) << name;
    }
    Field->SetField_Name(QStringLiteral("DEPTH"));
    EXPECT_FALSE(Field->HasReservedName());
}

} // namespace
} // namespace TK_FieldDef_test
