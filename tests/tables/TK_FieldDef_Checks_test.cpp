/*
 * Tests the rules a field definition applies to values, names and lengths, and the input options
 * it derives from its type, dictionary and table. CheckValue, IsValidFieldName and the length
 * methods work on the definition alone. PrepareValidationOptions instead fills the field's
 * TKClass_FieldValidate object, which the tests read back, so every property must be set before
 * that call. Format settings and the dictionary registration are shared beyond a single test and
 * have to be restored afterwards.
 */
#include "tables/TK_FieldDef.h"

#include "core/messages/MessageText.h"
#include "core/util/DateUtils.h"
#include "core/util/FormatSettings.h"
#include "tables/KolvexTableServices.h"
#include "tables/TablesModelClasses.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_FieldValidate.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/tables/Records_fixture.h"

namespace TK_FieldDef_Checks_test {
namespace {

// Keeps one free-standing list of field definitions. Fields added during a test stay in it until
// TearDown, so the pointers from Field remain usable throughout the test.
class FieldChecksTest : public RecordsFixture {
protected:
    TKOwned<TKClass_FieldDefs> Fields;
    void SetUp() override
    {
        RecordsFixture::SetUp();
        Fields = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    }
    void TearDown() override
    {
        Fields.reset();
        // Needed because a test here switches the decimal separator, which would otherwise change
        // how later tests read numbers.
        ResetFormatSettings();
        RecordsFixture::TearDown();
    }
    // Many fields in one test share the default name "F". They are reached through the returned
    // pointer, so the name matters only where a rule depends on it.
    TKClass_FieldDef* Field(const char* type, int length, int decimals, const char* name = "F")
    {
        return Fields->AddField(QString::fromLatin1(name), QString::fromLatin1(type), quint8(length), quint8(decimals));
    }
    static TKClass_FieldValidate* Options(TKClass_FieldDef* field)
    {
        // Gives null if the options are of another class. The tests call it after
        // PrepareValidationOptions, which fills the object.
        return dynamic_cast<TKClass_FieldValidate*>(field->ValidateOptions());
    }
};

TEST_F(FieldChecksTest, CheckValueByTypeLetter)
{
    // Must come before the checks: with a comma set, "123,45" is a number and "12.5" is not.
    UseDecimalSeparator(u',');
    const QString invalid62 = FormatMessagePattern(MessageText(7773), {6, 2});
    // For N 6,2 the separator takes one place, which leaves 6 - 2 - 1 = 3 digits in front of it.
    // So "123,45" fits, and "1234,5" fails although it is also six characters long. Without a
    // separator all six places may be digits, as in "123456". A field without decimals has a
    // message of its own for a fraction, and another for too many digits. Empty text fails for N
    // and D but passes for C, M and S.
    const struct {
        const char* type;
        int length;
        int decimals;
        const char* value;
        bool ok;
        QString message;
    } cases[] = {
        {"N", 6, 2, "123,45", true, {}},
        {"N", 6, 2, "1234,5", false, invalid62},
        {"N", 6, 2, "123456", true, {}},
        {"N", 6, 2, "12,345", false, invalid62},
        {"N", 6, 2, "1234567", false, invalid62},
        {"N", 6, 2, "12.5", false, invalid62},
        {"N", 6, 2, "", false, invalid62},
        {"N", 4, 0, "12,5", false, MessageText(7774)},
        {"N", 4, 0, "12345", false, FormatMessagePattern(MessageText(7772), {4})},
        {"N", 4, 0, "1234", true, {}},
        {"N", 4, 0, "abc", false, FormatMessagePattern(MessageText(7773), {4, 0})},
        {"C", 3, 0, "abcd", false, FormatMessagePattern(MessageText(7771), {3})},
        {"C", 3, 0, "abc", true, {}},
        {"C", 3, 0, "", true, {}},
        {"D", 10, 0, "", false, MessageText(6045)},
        {"D", 10, 0, "99/99/9999", false, MessageText(6045)},
        {"M", 10, 0, "", true, {}},
        {"S", 16, 0, "", true, {}},
        {"B", 0, 0, "anything", true, {}},
    };
    for (const auto& c : cases) {
        TKClass_FieldDef* field = Field(c.type, c.length, c.decimals);
        QString error;
        EXPECT_EQ(field->CheckValue(QString::fromLatin1(c.value), error), c.ok) << c.type << " " << c.value;
        // Also checked for accepted values, where the error text has to stay empty.
        EXPECT_EQ(error, c.message) << c.type << " " << c.value;
    }
    QString error;
    // The text is produced with the configured date format, so the check does not depend on a
    // fixed order of day and month.
    EXPECT_TRUE(Field("D", 10, 0)->CheckValue(DateToConfiguredText(45296.0), error)) << error.toStdString();
}

TEST_F(FieldChecksTest, FieldNamesAndLengths)
{
    // Valid names begin with a capital letter A to Z, go on with capitals, digits or underscores
    // and have at most 10 characters: ABCDEFGHIJ passes, one letter more fails. Lower case and
    // letters with an umlaut are refused.
    for (const char* name : {"A_1", "A", "ABCDEFGHIJ", "Z9"})
        EXPECT_TRUE(Field("C", 10, 0, name)->IsValidFieldName()) << name;
    for (const char* name : {"_A", "a1", "ABCDEFGHIJK", "", "1A", "A-B", "\xc3\x84"})
        EXPECT_FALSE(Field("C", 10, 0, name)->IsValidFieldName()) << name;

    TKClass_FieldDef* small = Field("N", 4, 0);
    // The limits depend on the numeric type that the field's own length and decimals lead to, so
    // the type is asserted first. A small field takes lengths up to 4, no decimals and not length
    // 0.
    ASSERT_EQ(small->FieldTypeType(), kolvft_Small);
    EXPECT_TRUE(small->IsValidFieldLength(4, 0));
    EXPECT_FALSE(small->IsValidFieldLength(5, 0));
    EXPECT_FALSE(small->IsValidFieldLength(3, 1));
    EXPECT_FALSE(small->IsValidFieldLength(0, 0));
    TKClass_FieldDef* longField = Field("N", 8, 0);
    ASSERT_EQ(longField->FieldTypeType(), kolvft_Long);
    EXPECT_TRUE(longField->IsValidFieldLength(10, 0));
    EXPECT_TRUE(longField->IsValidFieldLength(5, 0));
    EXPECT_FALSE(longField->IsValidFieldLength(11, 0));
    TKClass_FieldDef* real = Field("N", 8, 2);
    ASSERT_EQ(real->FieldTypeType(), kolvft_Double);
    // A real number needs room for one digit, the separator and its decimals: with 2 decimals
    // length 4 is the least, and 3 fails. The upper limit is 20. Without decimals 11 is accepted
    // and 10 is not, since a length of 10 is still in the range of the long type above.
    EXPECT_TRUE(real->IsValidFieldLength(4, 2));
    EXPECT_FALSE(real->IsValidFieldLength(3, 2));
    EXPECT_TRUE(real->IsValidFieldLength(20, 0 + 3));
    EXPECT_FALSE(real->IsValidFieldLength(21, 3));
    EXPECT_TRUE(real->IsValidFieldLength(11, 0));
    EXPECT_FALSE(real->IsValidFieldLength(10, 0));
    // For a date, length and decimals are not judged at all.
    EXPECT_TRUE(Field("D", 10, 0)->IsValidFieldLength(0, 7));

    // Decimals are cut to 10, but the length 21 stays and the basic check then says no. A caller
    // can't take the setter's result as valid without checking it.
    real->SetValidFieldLength(21, 12);
    EXPECT_EQ(real->Field_Dec(), 10);
    EXPECT_EQ(real->Field_Len(), 21);
    EXPECT_FALSE(real->CheckBasicPropertiesSilent());
    // The length is raised to hold the decimals: 4 plus a digit and the separator make 6.
    real->SetValidFieldLength(3, 4);
    EXPECT_EQ(real->Field_Len(), 6);
    TKClass_FieldDef* text = Field("C", 20, 0);
    // Text is cut to 254 characters and loses its decimals.
    text->SetValidFieldLength(255, 3);
    EXPECT_EQ(text->Field_Len(), 254);
    EXPECT_EQ(text->Field_Dec(), 0);
    // The field keeps its small type, so 9 is brought down to that type's limit of 4.
    small->SetValidFieldLength(9, 0);
    EXPECT_EQ(small->Field_Len(), 4);
    TKClass_FieldDef* date = Field("D", 10, 0);
    // A date ignores the wish and keeps its length of 10.
    date->SetValidFieldLength(3, 3);
    EXPECT_EQ(date->Field_Len(), 10);
}

// A registration that can use "SOIL" (loaded, with two long texts) and "FAR" (not loaded).
class Registration : public IKolvexDictionary, public IKolvexDictionaryRegistration {
public:
    QString TRANSLATE_Content(const QString& codeText, qint32, qint32, bool, TTranslateOptions,
                              TTranslateTextKind) override
    {
        return codeText;
    }
    qint32 PARAMS_GetBreakProzent() override { return 0; }
    bool UseRecode() override { return false; }
    // These texts fill the lists of the combo inputs below, where an empty entry is put in front
    // of them.
    QStringList GetDefaultLongs() override { return {"Gravel", "Sand"}; }
    IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor) override
    {
        return descriptor == QLatin1String("SOIL") ? this : nullptr;
    }
    // FAR is accepted here while GetDictionaryByDescriptor gives null for it, which makes it
    // usable but not loaded. A descriptor such as NONE is refused by both.
    bool CanUseDictionary(const QString& descriptor) override
    {
        return descriptor == QLatin1String("SOIL") || descriptor == QLatin1String("FAR");
    }
};

TEST_F(FieldChecksTest, PrepareValidationOptionsByType)
{
    Registration registration;
    // The registration is a local object, so the former one must be back before the function ends.
    // The checks in between are EXPECT ones, which carry on after a failure; an ASSERT would leave
    // early and skip the restore.
    IKolvexDictionaryRegistration* previous = InstallKolvexDictionaryRegistration(&registration);
    // Prepares the field with imperial units, checks that the unit system was noted on the field
    // and returns the filled options.
    auto prepared = [&](TKClass_FieldDef* field) {
        field->PrepareValidationOptions(tuc_imperial);
        EXPECT_EQ(field->CurrentInputUnitSystem, tuc_imperial);
        return Options(field);
    };

    TKClass_FieldValidate* o = prepared(Field("D", 10, 0));
    EXPECT_EQ(o->ValidateType(), VPxDate);
    EXPECT_EQ(o->ValidatePicture(), QStringLiteral("00/00/0000;1; "));
    EXPECT_TRUE(o->IsCxDateValidation());
    o = prepared(Field("S", 16, 0));
    EXPECT_EQ(o->ValidateType(), VPxDateTime);
    EXPECT_EQ(o->ValidatePicture(), QStringLiteral("00/00/0000 00:00;1; "));
    // The name alone turns this C field into a time input, even in lower case; the C field named
    // "F" below gets plain text input.
    o = prepared(Field("C", 5, 0, "smptime"));
    EXPECT_EQ(o->ValidateType(), VPxTime);
    EXPECT_EQ(o->ValidatePicture(), QStringLiteral("00:00;1; "));
    EXPECT_EQ(o->ValidateMaxLength(), 5);
    o = prepared(Field("C", 30, 0));
    EXPECT_EQ(o->ValidateType(), VNoV);
    EXPECT_EQ(o->ValidateMaxLength(), 30);
    o = prepared(Field("M", 200, 0));
    EXPECT_EQ(o->ValidateType(), VMemoV);
    EXPECT_EQ(o->ValidateMaxLength(), 200);
    o = prepared(Field("B", 0, 0));
    EXPECT_EQ(o->ValidateType(), VNoV);

    TKClass_FieldDef* integer = Field("N", 6, 0);
    o = prepared(integer);
    EXPECT_EQ(o->ValidateType(), VRangeV);
    // Both ends of the range stay at 0, the value they have in a new options object.
    EXPECT_EQ(o->ValidateRangeMin(), 0);
    EXPECT_EQ(o->ValidateRangeMax(), 0);
    EXPECT_EQ(o->ValidateMaxLength(), 6);
    TKClass_FieldDef* real = Field("N", 8, 2);
    // Has to be set before preparing, because the options take it over at that moment.
    real->SetEditExponent(true);
    o = prepared(real);
    qint32 vor = 0;
    qint32 nach = 0;
    real->GetDisplayUnits(vor, nach);
    EXPECT_EQ(o->ValidateType(), VRealV);
    // The places before the separator are the whole width less the decimals and the separator
    // itself: a width of 8 with 2 decimals would leave 5.
    EXPECT_EQ(o->ValidateFloatMaxPre(), quint8(vor - nach - 1));
    EXPECT_EQ(o->ValidateFloatMaxDec(), quint8(nach));
    EXPECT_TRUE(o->ValidateFloatSigned());
    EXPECT_TRUE(o->ValidateFloatExponent());

    // Dictionaries.
    TKClass_FieldDef* button = Field("C", 12, 0);
    // Registration refuses "@PICK" just as it refuses "NONE", yet this field gets a button, while
    // the next one loses its input type, becomes read-only and is marked as missing its
    // dictionary.
    button->SetField_Dic(QStringLiteral("@PICK"));
    EXPECT_EQ(prepared(button)->ValidateType(), VUserBtn);
    TKClass_FieldDef* missing = Field("C", 12, 0);
    missing->SetField_Dic(QStringLiteral("NONE"));
    o = prepared(missing);
    EXPECT_EQ(o->ValidateType(), VNoV);
    EXPECT_TRUE(o->ValidateFieldIsReadOnly());
    EXPECT_TRUE(o->ValidateDictionaryMissing());
    // The input type decides nearly everything. The maximum length is the field's 12 for the TVQC
    // inputs and TVKK_EditK, and 0 for the others. Only TVQK_Multi is read-only, and only
    // TVKK_EditK allows editing in the lookup. Lists appear for the combo inputs alone; for FAR,
    // which is not loaded, only the empty entry is left. The mouse wheel is off just for the field
    // named INVID.
    const struct {
        TVAL_InpFldType input;
        const char* dictionary;
        const char* name;
        TVAL_VType type;
        bool readOnly;
        int maxLength;
        bool lookupEdit;
        bool noWheel;
        QStringList lookups;
    } dictionaryCases[] = {
        {TVQC_Single, "SOIL", "F", VDictV, false, 12, false, false, {}},
        {TVQC_Multi, "SOIL", "F", VDictV, false, 12, false, false, {}},
        {TVQK_Single, "SOIL", "F", VDictV, false, 0, false, false, {}},
        {TVQK_Multi, "SOIL", "F", VDictV, true, 0, false, false, {}},
        {TVKK_NoEditC, "SOIL", "INVID", VDictComboV, false, 0, false, true, {"", "Gravel", "Sand"}},
        {TVKK_NoEditK, "FAR", "F", VDictComboV, false, 0, false, false, {""}},
        {TVKK_EditK, "SOIL", "F", VDictComboV, false, 12, true, false, {"", "Gravel", "Sand"}},
    };
    for (const auto& c : dictionaryCases) {
        TKClass_FieldDef* field = Field("C", 12, 0, c.name);
        field->SetField_Dic(QString::fromLatin1(c.dictionary));
        field->SetDictionaryInputType(c.input);
        o = prepared(field);
        EXPECT_EQ(o->ValidateType(), c.type) << int(c.input);
        EXPECT_EQ(o->ValidateFieldIsReadOnly(), c.readOnly) << int(c.input);
        EXPECT_EQ(o->ValidateMaxLength(), c.maxLength) << int(c.input);
        EXPECT_EQ(o->ValidateAllowLookupEdit(), c.lookupEdit) << int(c.input);
        EXPECT_EQ(o->DisableMouseWheel(), c.noWheel) << int(c.input);
        QStringList lookups;
        for (qsizetype i = 0; i < o->LookupItems().Count(); ++i)
            lookups.append(o->LookupItems()[i]);
        EXPECT_EQ(lookups, c.lookups) << int(c.input);
    }

    // Preparing again resets every setting first.
    TKClass_FieldDef* readOnly = Field("C", 12, 0);
    readOnly->SetIsReadOnly(true);
    EXPECT_TRUE(prepared(readOnly)->ValidateFieldIsReadOnly());
    readOnly->SetIsReadOnly(false);
    readOnly->SetField_Dic(QStringLiteral("SOIL"));
    readOnly->SetDictionaryInputType(TVKK_EditK);
    // This pass leaves lookup editing switched on and three list entries behind. With the
    // dictionary removed, the next pass must clear both.
    prepared(readOnly);
    readOnly->SetField_Dic(QString());
    o = prepared(readOnly);
    EXPECT_FALSE(o->ValidateFieldIsReadOnly());
    EXPECT_FALSE(o->ValidateAllowLookupEdit());
    EXPECT_EQ(o->LookupItems().Count(), 0);
    InstallKolvexDictionaryRegistration(previous);
}

TEST_F(FieldChecksTest, PrepareValidationOptionsByTable)
{
    // The rules look at table type, descriptor and field name together, so most rows have a
    // counterpart that differs in one of them: ELCODE reacts at once in types 6 and 7 but not in
    // 5, and INVIDT is a link in type 12 but not in 13. Case does not matter, as "fumischv",
    // "elcode" and "wlmwlr" show. In K1BORLOG, WLM and DEPTH react at once while WLMXWLR does not.
    const struct {
        quint16 tableType;
        const char* descriptor;
        const char* field;
        bool immediate;
        bool link;
    } cases[] = {
        {5, "T", "VFCODE", true, false},   {5, "T", "ELCODE", false, false},  {6, "T", "elcode", true, false},
        {7, "T", "ELCODE", true, false},   {12, "T", "INVIDT", false, true},  {14, "T", "LNKINVIDT", false, true},
        {13, "T", "INVIDT", false, false}, {2, "fumischv", "HBS1", true, false}, {2, "FUMIHYDI", "ABFOLGE", true, false},
        {2, "FUMIINGI", "HBS2", false, false}, {2, "ABDBSEP3", "BFIRMASL", true, false},
        {2, "ABDBSEP3", "HBS1", false, false}, {2, "K1BORLOG", "WDMETHOD", true, false},
        {2, "K1BORLOG", "DEPTH", true, false}, {2, "K1BORLOG", "WLMXWLR", false, false},
        {2, "K1BORLOG", "WLM", true, false},   {2, "K1BORLOG", "wlmwlr", true, false},
    };
    for (const auto& c : cases) {
        TKOwned<TKClass_Table> table = MakeTable({QString::fromLatin1(c.field) + ":C:10"}, c.tableType,
                                                 QString::fromLatin1(c.descriptor));
        // The field has to come from a table here, as these rules read the type and descriptor of
        // the table it belongs to.
        TKClass_FieldDef* field = table->GetFieldDefs()->GetFieldDef(0);
        field->PrepareValidationOptions(tuc_metric);
        TKClass_FieldValidate* o = Options(field);
        EXPECT_EQ(o->ValidateImmediateChangeEvent(), c.immediate) << c.descriptor << " " << c.field;
        // One expected flag covers three results: a link field gets the link type, is read-only
        // and is required, and the other fields are none of these.
        EXPECT_EQ(o->ValidateType() == VLinkV, c.link) << c.descriptor << " " << c.field;
        EXPECT_EQ(o->ValidateFieldIsReadOnly(), c.link) << c.descriptor << " " << c.field;
        EXPECT_EQ(field->IsRequired(), c.link) << c.descriptor << " " << c.field;
    }
    TKOwned<TKClass_Table> locked = MakeTable({"NAME:C:10"});
    // The lock is set on the table's description and nothing is changed on the field, yet
    // preparing the field makes it read-only. It must be set before the call.
    locked->GetTableStructure()->Description()->SetOptionBit(TKClass_TableDescription::OptReadOnly, true);
    TKClass_FieldDef* field = locked->GetFieldDefs()->GetFieldDef(0);
    field->PrepareValidationOptions(tuc_metric);
    EXPECT_TRUE(Options(field)->ValidateFieldIsReadOnly());
}

TEST(FieldValidateTest, Defaults)
{
    EXPECT_TRUE(TablesModelClasses().contains(TK_KolvexClass::Of<TKClass_FieldValidate>()));
    TKOwned<TKClass_FieldValidate> options = TK_Kolvex::CreateRoot<TKClass_FieldValidate>();
    EXPECT_EQ(options->ValidateType(), VNoV);
    EXPECT_EQ(options->ValidateRangeMin(), 0);
    EXPECT_EQ(options->ValidateRangeMax(), 0);
    EXPECT_EQ(options->InputCharCase(), miechc_Normal);
    // All three picture types for date and time count, VPxTime included; VPxPV below is the
    // contrast that does not.
    for (const TVAL_VType type : {VPxDate, VPxDateTime, VPxTime}) {
        options->SetValidateType(type);
        EXPECT_TRUE(options->IsCxDateValidation());
    }
    options->SetValidateType(VPxPV);
    EXPECT_FALSE(options->IsCxDateValidation());
}

} // namespace
} // namespace TK_FieldDef_Checks_test
