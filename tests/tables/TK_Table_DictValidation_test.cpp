/*
 * Checks how a table validates, converts and displays field contents that are tied to a code
 * dictionary. A code list owned by the fixture is installed as the global dictionary registration,
 * and it records what the table asks of it. Contents take one of two paths: text being edited is
 * passed in directly, while stored text is first written to the record and then checked there.
 * Later tests cover rules built on these lookups, namely import checks, filling a type text from a
 * code and the checks of well construction records, and finally number formats. A field's
 * dictionary settings have to be prepared before its contents are checked.
 */
#include "tables/TK_Table.h"

#include "core/collections/TK_Coll.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/FormatSettings.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_FieldValidate.h"
#include "tables/TK_Record.h"
#include "tables/TK_TableDescription.h"
#include "tests/tables/CodeList_fixture.h"
#include "tests/tables/Records_fixture.h"

namespace TK_Table_DictValidation_test {
namespace {

// Swaps the global dictionary registration for the duration of one test and restores the previous
// one afterwards.
class TableDictValidationTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        // The registration receives a pointer to a member of this fixture, so it has to be taken
        // out again before the fixture object is destroyed.
        FPrevious = InstallKolvexDictionaryRegistration(&Dictionary);
    }
    void TearDown() override
    {
        InstallKolvexDictionaryRegistration(FPrevious);
        // Format settings are shared by all tests. A test that changes the decimal separator would
        // otherwise affect the ones that run after it.
        ResetFormatSettings();
        RecordsFixture::TearDown();
    }
    static void UseDictionary(TKClass_Table& table, qint32 field, TVAL_InpFldType inputType,
                              const QString& descriptor = QStringLiteral("SOIL"))
    {
        // Can be called repeatedly on the same field. The options are prepared again after each
        // change, so a test can move a field from one input type to another without building a new
        // table.
        TKClass_FieldDef* def = table.GetFieldDefs()->GetFieldDef(field);
        def->SetField_Dic(descriptor);
        def->SetDictionaryInputType(inputType);
        def->PrepareValidationOptions(tuc_metric);
    }
    static QString Heading(const QString& longName, const QString& text)
    {
        // Builds the lead-in of a validation message: for "Soil" and "Q" it is message 5896 with
        // ": Soil", a line break, message 4716 with ": Q" and a blank line. The finding follows
        // directly after it.
        return MessageText(5896) + QStringLiteral(": ") + longName + QStringLiteral("\r\n") + MessageText(4716) +
               QStringLiteral(": ") + text + QStringLiteral("\r\n\r\n");
    }
    static TTK_ValidInfo Validate(TKClass_Table& table, TKClass_Record* record, qint32 field, const QString& text,
                                  QString* corrected = nullptr)
    {
        TTK_ValidInfo info;
        info.FieldIndex = field;
        // The validation takes the text by reference and may overwrite it, so it works on a copy.
        // What is left there afterwards is the correction, or an empty text if there is none. The
        // record's stored value is not set here.
        QString content = text;
        table.Edit_ValidateFieldContent(record, info, content);
        if (corrected)
            *corrected = content;
        return info;
    }
    static TTK_ValidInfo ValidateStored(TKClass_Table& table, TKClass_Record* record, qint32 field,
                                        const QString& text, const QString& dictionaryClass = {},
                                        bool checkReadOnlyFields = false)
    {
        // The static check gets no text argument and reads the record, so the value has to be
        // stored first. It stays in the record after the call, even when it turns out to be
        // invalid.
        record->SetValue(field, text);
        TTK_ValidInfo info;
        info.FieldIndex = field;
        info.CheckReadOnlyFields = checkReadOnlyFields;
        info.DictionaryClass = dictionaryClass;
        table.Edit_ValidateStaticFieldContent(record, info);
        return info;
    }

    // Counts the validation calls and keeps the arguments of the last one, so tests can tell a
    // passed check from one that was never made.
    CodeList Dictionary;

private:
    IKolvexDictionaryRegistration* FPrevious = nullptr;
};

TEST_F(TableDictValidationTest, CodesAreValidatedByTheRegistrationPerInputType)
{
    // A layer table: field 4 has SEP word class 2, field 5 word class 3.
    TKOwned<TKClass_Table> table =
        MakeTable({"LOCID:N:4", "RECID:N:4", "BOTTOM:N:8:2", "X:C", "SOIL:C:12", "MORE:C:30"}, 2);
    // This option reaches the dictionary as LayerSEPCombat, which is checked for both code fields
    // below and once more after it is switched off.
    table->GetTableStructure()->Description()->SetOptionBit(TKClass_TableDescription::OptSEP1Compatible, true);
    table->GetFieldDefs()->GetFieldDef(4)->SetField_Long(QStringLiteral("Soil"));
    table->GetFieldDefs()->GetFieldDef(5)->SetField_Long(QStringLiteral("More soil"));
    TKClass_Record* record = AddRow(*table, {"1", "1", "2"});
    // Each case names the field's input type, the path and the text, followed by the expected
    // result. The input type passed to the dictionary can differ from the field's own. Where asked
    // is false, askedType is only a filler and is not compared.
    const struct {
        TVAL_InpFldType inputType;
        bool isStatic;
        const char* text;
        bool valid;
        bool asked;
        TVAL_InpFldType askedType;
    } cases[] = {
        {TVQC_Single, false, "G", true, true, TVQC_Single},
        {TVQC_Single, false, "Q", false, true, TVQC_Single},
        {TVQC_Multi, false, "G, S", true, true, TVQC_Multi},
        {TVQC_Multi, false, "G, Q", false, true, TVQC_Multi},
        {TVQK_Single, false, "S", true, true, TVQK_Single},
        {TVQK_SingleNorm, false, "Q", false, true, TVQK_SingleNorm},
        // Several codes are not checked while they are edited.
        {TVQK_Multi, false, "Q", true, false, TV_NoDict},
        // Stored texts are always checked as a code list.
        {TVQC_Single, true, "G", true, true, TVQC_Multi},
        {TVQK_Single, true, "Q", false, true, TVQC_Multi},
        // Several codes are read-only in the editor: their stored texts are checked only when
        // read-only fields are (as the import does).
        {TVQK_Multi, true, "G, Q", false, true, TVQC_Multi},
        {TVQK_Multi, true, "G, S", true, true, TVQC_Multi},
    };
    for (const qint32 field : {4, 5}) {
        for (const auto& c : cases) {
            UseDictionary(*table, field, c.inputType);
            // Reset for each case so that the count below belongs to this case alone.
            Dictionary.ValidateCalls = 0;
            const QString text = QString::fromLatin1(c.text);
            const bool readOnly = c.inputType == TVQK_Multi;
            // Without the read-only flag even the bad list "G, Q" passes, and the dictionary is
            // not called. The count is therefore still 0 when the same text is checked again with
            // the flag set.
            if (c.isStatic && readOnly) {
                EXPECT_TRUE(ValidateStored(*table, record, field, text).IsValid);
                EXPECT_EQ(Dictionary.ValidateCalls, 0);
            }
            const TTK_ValidInfo info = c.isStatic ? ValidateStored(*table, record, field, text, {}, readOnly)
                                                  : Validate(*table, record, field, text);
            const std::string label = std::to_string(field) + " " + std::to_string(c.inputType) + " " + c.text;
            EXPECT_EQ(info.IsValid, c.valid) << label;
            EXPECT_EQ(Dictionary.ValidateCalls, c.asked ? 1 : 0) << label;
            // Without a call the Last values still come from an earlier case and would prove
            // nothing.
            if (!c.asked)
                continue;
            EXPECT_EQ(Dictionary.LastInputType, c.askedType) << label;
            EXPECT_TRUE(Dictionary.LastInfo.LayerSEPCombat) << label;
            // The word class depends on the field's position in the layer table, and the maximum
            // length is the declared one: 2 and 12 for field 4, 3 and 30 for field 5.
            EXPECT_EQ(Dictionary.LastInfo.LayerSepDefWB, field == 4 ? 2 : 3) << label;
            EXPECT_EQ(Dictionary.LastInfo.MaxFieldLen, field == 4 ? 12 : 30) << label;
            EXPECT_EQ(Dictionary.LastInfo.FieldDictionary, QStringLiteral("SOIL")) << label;
            EXPECT_EQ(Dictionary.LastInfo.FieldLongName, field == 4 ? QStringLiteral("Soil") : QStringLiteral("More soil"))
                << label;
            const QString heading = Heading(field == 4 ? QStringLiteral("Soil") : QStringLiteral("More soil"), text);
            // The heading is filled in for valid texts too, so a non-empty message does not mean
            // failure; IsValid decides. For "G, Q" only the unknown code Q is named after the
            // heading.
            EXPECT_EQ(info.ErrorMessage, c.valid ? heading : heading + QStringLiteral("Unknown code Q")) << label;
        }
    }
    // A table without SEP compatibility passes that on.
    table->GetTableStructure()->Description()->SetOptionBit(TKClass_TableDescription::OptSEP1Compatible, false);
    UseDictionary(*table, 4, TVQC_Single);
    Validate(*table, record, 4, QStringLiteral("G"));
    EXPECT_FALSE(Dictionary.LastInfo.LayerSEPCombat);
}

TEST_F(TableDictValidationTest, NormTextOfOneCodeIsCorrectedToTheLongText)
{
    TKOwned<TKClass_Table> table = MakeTable({"SOIL:C:12"}, 1);
    UseDictionary(*table, 0, TVQK_SingleNorm);
    TKClass_Record* record = AddRow(*table, {});
    QString corrected;
    // "gravelly" is no code, but it is the norm text of one. The check passes and hands back that
    // code's long text "Gravel", while the message still quotes the text as it was entered.
    TTK_ValidInfo info = Validate(*table, record, 0, QStringLiteral("gravelly"), &corrected);
    EXPECT_TRUE(info.IsValid);
    EXPECT_EQ(corrected, QStringLiteral("Gravel"));
    EXPECT_EQ(info.ErrorMessage, Heading(QStringLiteral("SOIL"), QStringLiteral("gravelly")));
    // A text that is no norm text keeps the dictionary's finding; a valid code needs no correction.
    info = Validate(*table, record, 0, QStringLiteral("stony"), &corrected);
    EXPECT_FALSE(info.IsValid);
    EXPECT_TRUE(corrected.isEmpty());
    EXPECT_TRUE(info.ErrorMessage.endsWith(QStringLiteral("Unknown code stony")));
    info = Validate(*table, record, 0, QStringLiteral("G"), &corrected);
    EXPECT_TRUE(info.IsValid);
    EXPECT_TRUE(corrected.isEmpty());
    // Only input type 4 corrects norm texts.
    UseDictionary(*table, 0, TVQK_Single);
    // The same text that was corrected above is now rejected, and no correction is handed back.
    EXPECT_FALSE(Validate(*table, record, 0, QStringLiteral("gravelly"), &corrected).IsValid);
    EXPECT_TRUE(corrected.isEmpty());
}

TEST_F(TableDictValidationTest, UnavailableDictionaryIsNotChecked)
{
    TKOwned<TKClass_Table> table = MakeTable({"SOIL:C:12"}, 1);
    TKClass_Record* record = AddRow(*table, {});
    // No dictionary is available under the descriptor "NONE". The text "Q", which fails against
    // "SOIL", therefore passes on both paths whatever the input type, and the registration is not
    // asked to validate it.
    for (const TVAL_InpFldType inputType : {TVQC_Single, TVQK_Multi, TVKK_NoEditC, TVKK_NoEditK}) {
        UseDictionary(*table, 0, inputType, QStringLiteral("NONE"));
        Dictionary.ValidateCalls = 0;
        EXPECT_TRUE(Validate(*table, record, 0, QStringLiteral("Q")).IsValid) << inputType;
        EXPECT_TRUE(ValidateStored(*table, record, 0, QStringLiteral("Q")).IsValid) << inputType;
        EXPECT_EQ(Dictionary.ValidateCalls, 0);
    }
}

TEST_F(TableDictValidationTest, ChoiceFieldsCheckTheCodeOrTheList)
{
    TKOwned<TKClass_Table> table = MakeTable({"SOIL:C:12"}, 1);
    TKClass_Record* record = AddRow(*table, {});
    UseDictionary(*table, 0, TVKK_NoEditC);
    // Stored: the code must exist in the dictionary (within the class data when given).
    EXPECT_TRUE(ValidateStored(*table, record, 0, QStringLiteral("G")).IsValid);
    TTK_ValidInfo info = ValidateStored(*table, record, 0, QStringLiteral("Q"));
    EXPECT_FALSE(info.IsValid);
    // The finding is a message pattern whose placeholder takes the dictionary's descriptor.
    EXPECT_EQ(info.ErrorMessage, Heading(QStringLiteral("SOIL"), QStringLiteral("Q")) +
                                     FormatMessagePattern(MessageText(1641), {QStringLiteral("SOIL")}));
    // Pins the end of the English wording, which the comparison above cannot do because it builds
    // both sides from the same message table.
    EXPECT_EQ(info.ErrorMessage.right(45), QStringLiteral("The entry cannot be found in the dictionary SOIL !").right(45));
    // "FP" exists in the dictionary but not in the class "SOIL". The message then shows the code's
    // long text "Filter pipe" between the heading and the finding, and ErrorEmptyClass stays false
    // because the class itself has entries.
    info = ValidateStored(*table, record, 0, QStringLiteral("FP"), QStringLiteral("SOIL"));
    EXPECT_FALSE(info.IsValid);
    EXPECT_EQ(Dictionary.LastClass, QStringLiteral("SOIL"));
    EXPECT_FALSE(info.ErrorEmptyClass);
    EXPECT_EQ(info.ErrorMessage, Heading(QStringLiteral("SOIL"), QStringLiteral("FP")) +
                                     QStringLiteral("Filter pipe\r\n\r\n") +
                                     FormatMessagePattern(MessageText(1641), {QStringLiteral("SOIL")}));
    // A class without data fails even for the known code "G". ErrorEmptyClass lets the caller tell
    // this from a code that is merely outside the class.
    info = ValidateStored(*table, record, 0, QStringLiteral("G"), QStringLiteral("NOCLASS"));
    EXPECT_FALSE(info.IsValid);
    EXPECT_TRUE(info.ErrorEmptyClass);
    EXPECT_TRUE(ValidateStored(*table, record, 0, QStringLiteral("FP"), QStringLiteral("WELL")).IsValid);

    // Edited: the text must be one of the long texts offered.
    EXPECT_TRUE(Validate(*table, record, 0, QStringLiteral("Sand")).IsValid);
    // "S" is a valid code, but the editor offers long texts, so only "Sand" is accepted here.
    info = Validate(*table, record, 0, QStringLiteral("S"));
    EXPECT_FALSE(info.IsValid);
    EXPECT_TRUE(info.ErrorMessage.endsWith(MessageText(1636)));
    UseDictionary(*table, 0, TVKK_NoEditK);
    EXPECT_TRUE(Validate(*table, record, 0, QStringLiteral("Sump")).IsValid);
    EXPECT_FALSE(Validate(*table, record, 0, QStringLiteral("Pump")).IsValid);
    // With this input type the stored text is checked as well, and "Pump" fails there just as it
    // does in the editor.
    EXPECT_FALSE(ValidateStored(*table, record, 0, QStringLiteral("Pump")).IsValid);
    // An editable choice is not checked.
    UseDictionary(*table, 0, TVKK_EditK);
    EXPECT_TRUE(Validate(*table, record, 0, QStringLiteral("Pump")).IsValid);
    EXPECT_TRUE(ValidateStored(*table, record, 0, QStringLiteral("Pump")).IsValid);
    // The counter is not reset in this test, so choice fields have passed all the checks above
    // without the code validation of the registration.
    EXPECT_EQ(Dictionary.ValidateCalls, 0);
}

TEST_F(TableDictValidationTest, LongTextOfACodeRoundTripsThroughTheEditor)
{
    TKOwned<TKClass_Table> table = MakeTable({"SOIL:C:12"}, 1);
    UseDictionary(*table, 0, TVQK_Single);
    TKClass_Record* record = AddRow(*table, {});
    // The editor works with the long text while the record keeps the code: "Gravel" is stored as
    // "G" and shown as "Gravel" again. The return value true reports that the record's value
    // changed.
    EXPECT_TRUE(table->Edit_ContentFromControl(record, 0, nullptr, 0, QStringLiteral("Gravel")));
    EXPECT_EQ(record->GetValue(0), QStringLiteral("G"));
    EXPECT_EQ(table->Edit_ContentToControl(record, 0), QStringLiteral("Gravel"));
    TTK_ValidInfo info;
    info.FieldIndex = 0;
    // The static check sees the stored "G", not the text shown in the editor.
    table->Edit_ValidateStaticFieldContent(record, info);
    EXPECT_TRUE(info.IsValid);
}

// Stands in for the import data attached to a record. It reports a new import whose values have
// all been valid so far, so no field is left out because of an earlier error, and it collects what
// the validation adds.
class DictImportInfo : public TK_Kolvex, public IKMesImportRecordInfo {
    TK_DECLARE_CLASS(DictImportInfo, TK_Kolvex)
public:
    QList<std::pair<qint32, QString>> Entries;
    TKMesImportRecordState ImportRecordState() const override { return kmirs_NewImport; }
    TKMesImportValueState ImportValueState(qint32) const override { return kmivs_IsValid; }
    void AddValidInfo(qint32 fieldIndex, TKMesImportValueState state, const QString& errorMessage) override
    {
        // Only failures may be reported here; a valid field must not produce an entry.
        EXPECT_EQ(state, kmivs_IsInValid);
        Entries.append({fieldIndex, errorMessage});
    }

protected:
    DictImportInfo() = default;
};

TEST_F(TableDictValidationTest, ImportChecksStoredCodesOfEveryInputType)
{
    // Several codes are read-only in the editor, yet imported texts are checked.
    TKOwned<TKClass_Table> table = MakeTable({"ONE:C:12", "MANY:C:30", "PICK:C:12"}, 1);
    UseDictionary(*table, 0, TVQK_Single);
    UseDictionary(*table, 1, TVQK_Multi);
    UseDictionary(*table, 2, TVKK_NoEditC);
    TKClass_Record* record = AddRow(*table, {"G", "G, Q", "Q"});
    TKOwned<DictImportInfo> owned = TK_Kolvex::CreateRoot<DictImportInfo>();
    // The plain pointer is taken before the release, because owned is empty afterwards. It is
    // valid only as long as the record holds the object.
    DictImportInfo* info = owned.get();
    record->SetRecordClassData(owned.release());
    table->EDIT_ValidateImportData(nullptr);
    // Field 0 holds the valid code "G" and adds nothing. The bad list in field 1 and the unknown
    // choice in field 2 give one entry each, in field order.
    ASSERT_EQ(info->Entries.size(), 2);
    EXPECT_EQ(info->Entries[0].first, 1);
    EXPECT_EQ(info->Entries[0].second, Heading(QStringLiteral("MANY"), QStringLiteral("G, Q")) +
                                           QStringLiteral("Unknown code Q"));
    EXPECT_EQ(info->Entries[1].first, 2);
    EXPECT_TRUE(info->Entries[1].second.endsWith(FormatMessagePattern(MessageText(1641), {QStringLiteral("SOIL")})));
    // The last code validation was that of field 1, as the choice field after it is looked up in
    // another way. Its stored text was checked as a code list.
    EXPECT_EQ(Dictionary.LastInputType, TVQC_Multi);
}

// ---- Code-text rule ----

TEST_F(TableDictValidationTest, CodeTextRuleFillsTheTypeText)
{
    // For table types 5, 6 and 7, a change in VFCODE fills VFTYP and a change in ELCODE fills
    // ELTYP. Field names are matched without regard to case, as the "elcode" case shows.
    const struct {
        quint16 tableType;
        const char* codeField;
        const char* targetField;
        TVAL_InpFldType inputType;
        // How the text is found depends on the input type. Codes are looked up, so "FP" gives
        // "Filter pipe". A choice of long texts uses the part before the tab without its trailing
        // blank. An editable choice drops the last bracketed part, so "Clay [CL] [x]" becomes
        // "Clay [CL]", and text without brackets is taken whole.
        const char* code;
        // The result is cut to the length of the target field: "Gravel" becomes "Grav" at length
        // 4.
        int targetLength;
        const char* expected;   // nullptr: the target stays empty
    } cases[] = {
        {5, "VFCODE", "VFTYP", TVQK_Single, "FP", 40, "Filter pipe"},
        {6, "ELCODE", "ELTYP", TVKK_NoEditC, "SP", 40, "Sump"},
        {7, "elcode", "ELTYP", TVQC_Single, "G", 4, "Grav"},
        {7, "ELCODE", "ELTYP", TVKK_NoEditK, "Filter pipe \tFP", 40, "Filter pipe"},
        {7, "ELCODE", "ELTYP", TVKK_EditK, "Clay [CL] [x]", 40, "Clay [CL]"},
        {5, "VFCODE", "VFTYP", TVKK_EditK, "Plain text", 40, "Plain text"},
        {5, "VFCODE", "VFTYP", TVQK_Single, "X", 40, nullptr},      // a code without long text
        {5, "VFCODE", "VFTYP", TVQK_Single, "Q", 40, nullptr},      // an unknown code
        {5, "VFCODE", "VFTYP", TVQK_Single, "", 40, nullptr},
        {5, "ELCODE", "ELTYP", TVQK_Single, "G", 40, "Gravel"},
        {4, "VFCODE", "VFTYP", TVQK_Single, "G", 40, nullptr},      // other table types have no rule
        {9, "ELCODE", "ELTYP", TVQK_Single, "G", 40, nullptr},
        {5, "VFTYP", "VFCODE", TVQK_Single, "G", 40, nullptr},      // only the code field triggers it
    };
    for (const auto& c : cases) {
        TKOwned<TKClass_Table> table = MakeTable({QString::fromLatin1(c.codeField) + QStringLiteral(":C:20"),
                                                  QString::fromLatin1(c.targetField) + u":C:" +
                                                      QString::number(c.targetLength)},
                                                 c.tableType);
        UseDictionary(*table, 0, c.inputType);
        TKClass_Record* record = AddRow(*table, {QString::fromLatin1(c.code)});
        TKOwned<TKClass_IDList> calculated = TK_Kolvex::CreateRoot<TKClass_IDList>();
        QString note;
        // The value is already in the record at this point; the call only reacts to the change of
        // field 0.
        table->Edit_FieldContentChanged(record, 0, note, calculated.get());
        const std::string label = std::to_string(c.tableType) + " " + c.codeField + " " + c.code;
        EXPECT_EQ(record->GetValue(1), c.expected ? QString::fromLatin1(c.expected) : QString()) << label;
        // The list receives the indexes of fields that were filled by calculation, here 1 for the
        // target. If nothing is filled, it stays without that index and the record is not marked
        // as updated.
        EXPECT_EQ(calculated->HasID(1), c.expected != nullptr) << label;
        EXPECT_EQ(record->RecordState() == trst_update, c.expected != nullptr) << label;
        EXPECT_TRUE(note.isEmpty());
    }
    // Without the target field nothing happens.
    TKOwned<TKClass_Table> table = MakeTable({"VFCODE:C:20"}, 5);
    UseDictionary(*table, 0, TVQK_Single);
    TKClass_Record* record = AddRow(*table, {"G"});
    QString note;
    // The list of calculated fields is optional, so null may be passed.
    table->Edit_FieldContentChanged(record, 0, note, nullptr);
    EXPECT_EQ(record->GetValue(0), QStringLiteral("G"));
}

// ---- Well construction ----

TEST_F(TableDictValidationTest, WellConstructionRecordChecks)
{
    TKOwned<TKClass_Table> table =
        MakeTable({"LOCID:N:4", "RECID:N:4", "ELCODE:C:10", "ELBEG:N:8:2", "ELEND:N:8:2", "ELWIDE:N:8:2"}, 6);
    UseDictionary(*table, 2, TVKK_NoEditC);
    // The list names the fields that take part in the record check, by index. The second list
    // leaves out index 5, the width.
    TKOwned<TKClass_IDList> all = TK_Kolvex::CreateRoot<TKClass_IDList>();
    for (quint32 i = 0; i < 6; ++i)
        all->AddID(i);
    TKOwned<TKClass_IDList> noWide = TK_Kolvex::CreateRoot<TKClass_IDList>();
    for (quint32 i = 0; i < 5; ++i)
        noWide->AddID(i);
    const QString usedByMeasurements = FormatMessagePattern(MessageText(2683), {MessageText(2441)});
    const QString usedByDocuments = FormatMessagePattern(MessageText(2683), {MessageText(2857)});
    // The checks report one failing field: 4 for a begin below the end, 5 for a missing width, 2
    // for a code that does not suit a well already in use.
    const struct {
        const char* code;
        const char* begin;
        // Begin and end are compared as numbers, with comma or point as decimal separator: "2,0"
        // and "2.0" are equal, and equal depths are valid. With 3 and 2 the end field is at fault.
        const char* end;
        // Only an empty width counts as missing for a filter; "0" is accepted. The check is
        // dropped when the width field is not in the list.
        const char* wide;
        // Once measurements or documents depend on the well, the code has to be a filter type.
        // "FP" passes, while "G", "SP" and even an empty code are refused. An unused well may have
        // any of them.
        TSVO_UsedINVType used;
        bool withWide;
        qint32 failedField;   // -1: valid
        QString message;
    } cases[] = {
        {"FP", "1", "2", "0.1", uit_NotUsed, true, -1, {}},
        {"FP", "3", "2", "0.1", uit_NotUsed, true, 4, MessageText(1650)},
        {"FP", "2,0", "2.0", "0.1", uit_NotUsed, true, -1, {}},
        {"", "3", "2", "0.1", uit_NotUsed, true, 4, MessageText(1650)},
        // A well-design point may lie anywhere and needs no width.
        {"SP", "3", "2", "", uit_NotUsed, true, -1, {}},
        {"FP", "1", "2", "", uit_NotUsed, true, 5, MessageText(1648)},
        {"FP", "1", "2", "", uit_NotUsed, false, -1, {}},
        {"FP", "1", "2", "0", uit_Mes, true, -1, {}},
        {"G", "1", "2", "0", uit_NotUsed, true, -1, {}},
        {"G", "1", "2", "0", uit_Mes, true, 2, usedByMeasurements},
        {"SP", "1", "2", "0", uit_Adc, true, 2, usedByDocuments},
        {"", "1", "2", "0", uit_Adc, true, 2, usedByDocuments},
    };
    for (const auto& c : cases) {
        TKClass_Record* record = AddRow(*table, {"1", "1", QString::fromLatin1(c.code), QString::fromLatin1(c.begin),
                                                 QString::fromLatin1(c.end), QString::fromLatin1(c.wide)});
        record->UsedINV = c.used;
        TTK_ValidInfo info;
        table->EDIT_ValidateRecordContent(record, c.withWide ? all.get() : noWide.get(), info);
        const std::string label = std::string(c.code) + " " + c.begin + "-" + c.end + " " + c.wide;
        EXPECT_EQ(info.IsValid, c.failedField < 0) << label;
        // For a valid record the field index and message carry no expectation, so they are
        // compared only after a failure.
        if (c.failedField >= 0) {
            EXPECT_EQ(info.FieldIndex, c.failedField) << label;
            EXPECT_EQ(info.ErrorMessage, c.message) << label;
        }
        // Removes the row again so that the next case also starts with an empty table and its
        // record is at index 0.
        table->DeleteRecord(0);
    }
    EXPECT_EQ(usedByMeasurements,
              QStringLiteral("This data record describes a groundwater monitoring well, with associated data records "
                             "(Measurement values). Hence you may only use filter types for the code entry."));
    // Without the code field's dictionary every code counts as not marked and the use is not checked.
    UseDictionary(*table, 2, TVKK_NoEditC, QStringLiteral("NONE"));
    // "SP" was exempt from the depth order above. That exemption comes from the dictionary, so
    // without it 3 to 2 fails at field 4.
    TKClass_Record* record = AddRow(*table, {"1", "1", "SP", "3", "2", "0"});
    record->UsedINV = uit_Mes;
    TTK_ValidInfo info;
    table->EDIT_ValidateRecordContent(record, all.get(), info);
    EXPECT_EQ(info.FieldIndex, 4);
    // With the depths in order the record passes although measurements use it and "SP" is no
    // filter type.
    record->SetValue(3, QStringLiteral("1"));
    // The info still holds the failure of the previous call and has to be cleared before it is
    // used again.
    info.Clear();
    table->EDIT_ValidateRecordContent(record, all.get(), info);
    EXPECT_TRUE(info.IsValid);
}

// ---- Display format of type-39 tables ----

TEST_F(TableDictValidationTest, DisplayFormatOfType39Tables)
{
    // Values are stored with a point and shown with the comma set here, which makes the conversion
    // visible. TearDown restores the setting.
    UseDecimalSeparator(u',');
    // Type 2 serves as the counterpart: the same fields and values show which effects belong to
    // type 39 alone.
    for (const quint16 tableType : {39, 2}) {
        TKOwned<TKClass_Table> table = MakeTable({"VALUE:N:10:2", "PLAIN:N:10:2", "COUNT:N:6", "NAME:C:10"}, tableType);
        TKClass_FieldDefs* fields = table->GetFieldDefs();
        // Field 1 is left without a format and shows what the declared two decimals give on their
        // own.
        fields->GetFieldDef(0)->SetField_Fmt(QStringLiteral("8.3"));
        fields->GetFieldDef(2)->SetField_Fmt(QStringLiteral("6.1"));
        fields->GetFieldDef(3)->SetField_Fmt(QStringLiteral("8.3"));
        TKClass_Record* record = AddRow(*table, {"1.5", "1.5", "12", "1.5"});
        const bool formatted = tableType == 39;
        // The format's decimals also bound the decimals of the validation.
        EXPECT_EQ(table->Edit_ContentToControl(record, 0), QStringLiteral("1,500"));
        EXPECT_EQ(table->Edit_ContentToControl(record, 1), QStringLiteral("1,50"));
        // The field is declared without decimals. Only type 39 applies the format "6.1" to it and
        // shows "12,0".
        EXPECT_EQ(table->Edit_ContentToControl(record, 2), formatted ? QStringLiteral("12,0") : QStringLiteral("12"));
        // A format has no effect on a text field: the content is shown as stored, even with its
        // point.
        EXPECT_EQ(table->Edit_ContentToControl(record, 3), QStringLiteral("1.5"));
        record->SetValue(0, QStringLiteral("2.12345"));
        // Type 39 limits the display to the three decimals of the format. In the other table type
        // three is only the minimum, so all five stored decimals are shown.
        EXPECT_EQ(table->Edit_ContentToControl(record, 0), formatted ? QStringLiteral("2,123") : QStringLiteral("2,12345"));
        // Taking the shown text back changes nothing.
        EXPECT_FALSE(table->Edit_ContentFromControl(record, 1, nullptr, 0, table->Edit_ContentToControl(record, 1)));
        EXPECT_FALSE(table->Edit_ContentFromControl(record, 2, nullptr, 0, table->Edit_ContentToControl(record, 2)));
    }
}

} // namespace
} // namespace TK_Table_DictValidation_test
