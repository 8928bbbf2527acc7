/*
 * Checks how a table validates typed text, stored values, whole records and imported rows, and how
 * it exchanges text with an edit control. The tests build small tables from field descriptions,
 * adjust the field definitions and then call the table's edit methods, reading the outcome from an
 * info object, from the record or from a list of field IDs. Validation options hang on the field
 * definitions and have to be prepared before limits are set on them. The decimal separator and the
 * suppressed required check are shared settings that outlive a single table, so the fixture resets
 * them after each test.
 */
#include "tables/TK_Table.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/FormatSettings.h"
#include "core/util/KolvexInteraction.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldValidate.h"
#include "tables/TK_Record.h"
#include "tests/tables/Records_fixture.h"

namespace TK_Table_Validation_test {
namespace {

class TableValidationTest : public RecordsFixture {
protected:
    // Runs even when an assertion ended the test early, so a decimal comma or a suppressed
    // required check does not leak into the next test.
    void TearDown() override
    {
        ResetFormatSettings();
        KolvexInteraction().SetSuppressRequiredCheck(false);
        RecordsFixture::TearDown();
    }
    // The table takes the content as a changeable string, so a copy is passed. It has to come back
    // empty, for valid and invalid text alike; the findings are in the returned info alone.
    static TTK_ValidInfo Validate(TKClass_Table& table, TKClass_Record* record, qint32 field, const QString& text)
    {
        TTK_ValidInfo info;
        info.FieldIndex = field;
        QString content = text;
        table.Edit_ValidateFieldContent(record, info, content);
        EXPECT_TRUE(content.isEmpty());
        return info;
    }
};

TEST_F(TableValidationTest, RequiredFieldLeftEmpty)
{
    TKOwned<TKClass_Table> table = MakeTable({"DEPTH:N:6:2"});
    TKClass_FieldDef* depth = table->GetFieldDefs()->GetFieldDef(0);
    depth->SetField_Long(QStringLiteral("Depth"));
    depth->SetIsRequired(true);
    TKClass_Record* record = AddRow(*table, {});
    TTK_ValidInfo info = Validate(*table, record, 0, QString());
    EXPECT_FALSE(info.IsValid);
    // InvalidEmpty separates a missing entry from an entry with wrong content; IsValid is false
    // for both.
    EXPECT_TRUE(info.InvalidEmpty);
    EXPECT_EQ(info.InvalidClass, record);
    // The expected message is given twice: built from the message numbers, and as literal text, so
    // that a changed number and a changed wording both show up. The field is named by its long
    // text "Depth", not by "DEPTH".
    EXPECT_EQ(info.ErrorMessage, MessageText(5896) + QStringLiteral(": Depth\r\n") + MessageText(4716) +
                                     QStringLiteral(": \r\n\r\n") + MessageText(1637));
    EXPECT_EQ(info.ErrorMessage, QStringLiteral("Data field: Depth\r\nContent: \r\n\r\nAn entry is required here."));
    // The same empty text on the same required field now passes, so the switch is consulted at
    // validation time and needs no new preparation of the field.
    KolvexInteraction().SetSuppressRequiredCheck(true);
    info = Validate(*table, record, 0, QString());
    EXPECT_TRUE(info.IsValid);
    EXPECT_FALSE(info.InvalidEmpty);
}

TEST_F(TableValidationTest, NumberRulesByValidationType)
{
    TKOwned<TKClass_Table> table = MakeTable({"COUNT:N:6:0", "RATE:N:6:2", "PICK:C:10", "WHEN:D:10", "AT:C:5"});
    TKClass_FieldDefs* fields = table->GetFieldDefs();
    TKClass_Record* record = AddRow(*table, {});
    // Has to run before the casts below, which set limits on the options object that
    // ValidateOptions() returns for the field.
    for (qsizetype i = 0; i < fields->Count(); ++i)
        fields->GetFieldDef(i)->PrepareValidationOptions(tuc_metric);
    auto* rate = dynamic_cast<TKClass_FieldValidate*>(fields->GetFieldDef(1)->ValidateOptions());
    // Up to three digits before the separator and two behind it: "-99,5" fits, while "1234" has
    // four digits in front and is refused. Both limits appear in the one message held in
    // rateLimits.
    rate->SetValidateFloatMaxPre(3);
    rate->SetValidateFloatMaxDec(2);
    auto* pick = dynamic_cast<TKClass_FieldValidate*>(fields->GetFieldDef(2)->ValidateOptions());
    // With this type a text is accepted if it is in the lookup list, so "yes" passes and "no" does
    // not.
    pick->SetValidateType(VStrLV);
    pick->LookupItems().Add(QStringLiteral("yes"));
    const QString rateLimits = FormatMessagePattern(MessageText(8895), {3, 2});
    UseDecimalSeparator(u',');
    const struct {
        qint32 field;
        const char* text;
        bool valid;
        QString finding;
    } cases[] = {
        {0, "12345", true, {}},
        {0, "-12", true, {}},
        {0, "12.5", false, MessageText(8897)},
        {0, "12,5", false, MessageText(8897)},
        {1, "1.234", false, rateLimits},
        {1, "1,23", true, {}},
        {1, "-99,5", true, {}},
        {1, "1234", false, rateLimits},
        {1, "abc", false, rateLimits},
        {1, "1e2", true, {}},
        {1, "", true, {}},
        {2, "yes", true, {}},
        {2, "no", false, MessageText(1636)},
    };
    for (const auto& c : cases) {
        const TTK_ValidInfo info = Validate(*table, record, c.field, QString::fromLatin1(c.text));
        EXPECT_EQ(info.IsValid, c.valid) << c.field << " " << c.text;
        // Only the end is compared, because the message starts with the field and the content and
        // the reason comes last.
        if (!c.valid) {
            EXPECT_TRUE(info.ErrorMessage.endsWith(c.finding)) << info.ErrorMessage.toStdString();
        }
    }
    // The range is set only after the cases above, since "12345" and "-12" would fall outside 1 to
    // 10. Both bounds belong to the range: 10 passes, 11 does not.
    auto* count = dynamic_cast<TKClass_FieldValidate*>(fields->GetFieldDef(0)->ValidateOptions());
    count->SetValidateRangeMin(1);
    count->SetValidateRangeMax(10);
    EXPECT_TRUE(Validate(*table, record, 0, QStringLiteral("10")).IsValid);
    EXPECT_TRUE(Validate(*table, record, 0, QStringLiteral("11"))
                    .ErrorMessage.endsWith(FormatMessagePattern(MessageText(1639), {1, 10})));
    // Equal bounds mean that no range is checked: with 1 and 1 even 77 is valid.
    count->SetValidateRangeMax(1);
    EXPECT_TRUE(Validate(*table, record, 0, QStringLiteral("77")).IsValid);

    // Stored texts of date and time fields.
    fields->GetFieldDef(4)->SetField_Name(QStringLiteral("SMPTIME"));
    // The options are prepared again after the renaming so that they are made for the new name.
    // The text field then takes times with or without seconds and refuses "25:00".
    fields->GetFieldDef(4)->PrepareValidationOptions(tuc_metric);
    const struct {
        qint32 field;
        const char* stored;
        bool valid;
    } stored[] = {
        {3, "05.01.2024", true}, {3, "32.01.2024", false}, {3, "", true},
        {4, "12:30", true},      {4, "25:00", false},      {4, "12:30:15", true},
    };
    for (const auto& c : stored) {
        // This check reads the value from the record instead of taking typed text, so each case is
        // stored first. An empty date is valid because the field is not required.
        record->SetValue(c.field, QString::fromLatin1(c.stored));
        TTK_ValidInfo info;
        info.FieldIndex = c.field;
        table->Edit_ValidateStaticFieldContent(record, info);
        EXPECT_EQ(info.IsValid, c.valid) << c.stored;
    }
}

TEST_F(TableValidationTest, DuplicateBottomDepthsAndDepthPairs)
{
    TKOwned<TKClass_Table> layers = MakeTable({"LOCID:N:4", "RECID:N:4", "BOTTOM:N:8:2", "SOIL:C"}, 2);
    // The duplicate check below depends on the table knowing BOTTOM as its lower depth, so the
    // test stops here if it does not.
    ASSERT_EQ(layers->GetTableStructure()->GetDepthToFldNr(), 2);
    AddRow(*layers, {"1", "1", "2.50", "G"});
    TKClass_Record* second = AddRow(*layers, {"1", "2", "", "S"});
    // The typed "2,5" collides with the stored "2.50" of the first layer, so depths are compared
    // as numbers and not as texts. The message repeats the text as it was typed.
    TTK_ValidInfo info = Validate(*layers, second, 2, QStringLiteral("2,5"));
    EXPECT_FALSE(info.IsValid);
    EXPECT_TRUE(info.ErrorMessage.endsWith(FormatMessagePattern(MessageText(4749), {QStringLiteral("2,5")})));
    EXPECT_TRUE(Validate(*layers, second, 2, QStringLiteral("2.51")).IsValid);

    TKOwned<TKClass_Table> filters = MakeTable({"LOCID:N:4", "RECID:N:4", "INVID:C:16", "INVZBEG:N:8:2", "INVZEND:N:8:2"}, 9);
    TKClass_Record* filter = AddRow(*filters, {"1", "1", "F1", "3.5", "2"});
    TKOwned<TKClass_IDList> checked = TK_Kolvex::CreateRoot<TKClass_IDList>();
    checked->AddID(3);
    // From 3.5 lies below To 2, but only field 3 is in the list, and the pair is not judged until
    // both of its fields are. The info still holds the failed layer check, so the valid result
    // comes from this call.
    filters->EDIT_ValidateRecordContent(filter, checked.get(), info);
    EXPECT_TRUE(info.IsValid);
    checked->AddID(4);
    filters->EDIT_ValidateRecordContent(filter, checked.get(), info);
    EXPECT_FALSE(info.IsValid);
    // A wrong pair is reported at the To field, not at the From field.
    EXPECT_EQ(info.FieldIndex, 4);
    EXPECT_EQ(info.ErrorMessage, MessageText(1650));
    // Equal depths are allowed; only a To value smaller than From is an error.
    filter->SetValue(4, QStringLiteral("3.5"));
    info.Clear();
    filters->EDIT_ValidateRecordContent(filter, checked.get(), info);
    EXPECT_TRUE(info.IsValid);
}

TEST_F(TableValidationTest, IntervalRules)
{
    TKOwned<TKClass_Table> table =
        MakeTable({"LOCID:N:4", "RECID:N:4", "INVID:C:16", "INVZBEG:N:8:2", "INVZEND:N:8:2", "INVLENGTH:N:6"}, 9);
    TKClass_Record* record = AddRow(*table, {});
    TKOwned<TKClass_IDList> calculated = TK_Kolvex::CreateRoot<TKClass_IDList>();
    QString note;
    record->SetValue(3, QStringLiteral("1.5"));
    // With To still empty, a new From value is copied to it, which makes the length 0. The fields
    // filled this way are noted in the list.
    table->Edit_FieldContentChanged(record, 3, note, calculated.get());
    EXPECT_EQ(record->GetValue(4), QStringLiteral("1.5"));
    EXPECT_EQ(record->GetValue(5), QStringLiteral("0"));
    EXPECT_TRUE(calculated->HasID(4) && calculated->HasID(5));
    // The length counts hundredths of the depth unit: 1.5 + 35 / 100 = 1.85. Changing the length
    // moves To and leaves From alone.
    record->SetValue(5, QStringLiteral("35"));
    table->Edit_FieldContentChanged(record, 5, note, calculated.get());
    EXPECT_EQ(record->GetValue(4), QStringLiteral("1.85"));
    // The other direction: (2.25 - 1.5) * 100 = 75.
    record->SetValue(4, QStringLiteral("2.25"));
    table->Edit_FieldContentChanged(record, 4, note, calculated.get());
    EXPECT_EQ(record->GetValue(5), QStringLiteral("75"));
    // A From value behind the To value gives no length.
    record->SetValue(3, QStringLiteral("3"));
    // 3 to 2.25 would give -75, so both To and the length keep their old values.
    table->Edit_FieldContentChanged(record, 3, note, calculated.get());
    EXPECT_EQ(record->GetValue(4), QStringLiteral("2.25"));
    EXPECT_EQ(record->GetValue(5), QStringLiteral("75"));
    EXPECT_EQ(record->RecordState(), trst_update);
}

// Stands in for both the registration and the dictionary it hands out. It knows a single pair, "G"
// and "Gravel", and works in both directions; for other texts the lookups return false and leave
// the output argument untouched.
class CodeDictionary : public IKolvexDictionary, public IKolvexDictionaryRegistration {
public:
    QString TRANSLATE_Content(const QString& codeText, qint32, qint32, bool, TTranslateOptions,
                              TTranslateTextKind) override
    {
        return codeText;
    }
    qint32 PARAMS_GetBreakProzent() override { return 0; }
    bool UseRecode() override { return false; }
    bool GetDefaultLongText(const QString& code, QString& longText) override
    {
        if (code != QLatin1String("G"))
            return false;
        longText = QStringLiteral("Gravel");
        return true;
    }
    bool FindCodeByLongText(const QString& longText, QString& code) override
    {
        if (longText != QLatin1String("Gravel"))
            return false;
        code = QStringLiteral("G");
        return true;
    }
    IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor) override
    {
        return descriptor == QLatin1String("SOIL") ? this : nullptr;
    }
};

TEST_F(TableValidationTest, ContentToAndFromControlByTypeLetter)
{
    CodeDictionary dictionary;
    // The previous registration is kept and put back at the end of the test, because the
    // dictionary lives on the stack and must not stay installed after it is gone.
    IKolvexDictionaryRegistration* previous = InstallKolvexDictionaryRegistration(&dictionary);
    UseDecimalSeparator(u',');
    TKOwned<TKClass_Table> table = MakeTable({"NAME:C:10", "RATE:N:8:2", "COUNT:N:6", "WHEN:D:10", "STAMP:S:16", "SOIL:C:10"});
    TKClass_FieldDefs* fields = table->GetFieldDefs();
    // The descriptor is what the registration is asked for; "SOIL" is the one it answers, which is
    // why "G" is shown as "Gravel".
    fields->GetFieldDef(5)->SetField_Dic(QStringLiteral("SOIL"));
    fields->GetFieldDef(5)->SetDictionaryInputType(TVQK_Single);
    TKClass_Record* record = AddRow(*table, {"abc", "1.5", "007", "05.01.2024", "05.01.2024 10:30", "G"});
    const QString shownDate = table->Edit_ContentToControl(record, 3);
    const QString shownStamp = table->Edit_ContentToControl(record, 4);
    const struct {
        qint32 field;
        QString shown;
    } shown[] = {
        {0, QStringLiteral("abc")}, {1, QStringLiteral("1,50")}, {2, QStringLiteral("7")},
        {5, QStringLiteral("Gravel")},
    };
    for (const auto& c : shown)
        EXPECT_EQ(table->Edit_ContentToControl(record, c.field), c.shown) << c.field;
    // Only the year and the time of day are looked for, so the test does not depend on the full
    // date format.
    EXPECT_TRUE(shownDate.contains(QStringLiteral("2024"))) << shownDate.toStdString();
    EXPECT_TRUE(shownStamp.contains(QStringLiteral("10:30"))) << shownStamp.toStdString();

    // Showing and taking back the shown text changes nothing.
    TKOwned<TKClass_IDList> updated = TK_Kolvex::CreateRoot<TKClass_IDList>();
    // The result tells whether the record changed. Field 2 is the delicate one: "007" is shown as
    // "7", and taking "7" back must not count as an edit.
    for (qint32 field = 0; field < fields->Count(); ++field)
        EXPECT_FALSE(table->Edit_ContentFromControl(record, field, updated.get(), 0,
                                                    table->Edit_ContentToControl(record, field)))
            << field;
    EXPECT_EQ(updated->Count(), 0);
    EXPECT_EQ(record->GetValue(5), QStringLiteral("G"));

    // Trailing blanks are dropped and the comma becomes the stored point. "2,250" is then the same
    // number as "2.25" and no change.
    EXPECT_TRUE(table->Edit_ContentFromControl(record, 1, updated.get(), 0, QStringLiteral("2,25  ")));
    EXPECT_EQ(record->GetValue(1), QStringLiteral("2.25"));
    EXPECT_FALSE(table->Edit_ContentFromControl(record, 1, updated.get(), 0, QStringLiteral("2,250")));
    EXPECT_TRUE(table->Edit_ContentFromControl(record, 0, updated.get(), 0, QStringLiteral("abd")));
    // A text that is no date empties the field, which is a change because a date was stored there.
    EXPECT_TRUE(table->Edit_ContentFromControl(record, 3, updated.get(), 0, QStringLiteral("not a date")));
    EXPECT_EQ(record->GetValue(3), QString());
    // With an empty text the date comes from the fourth argument.
    EXPECT_TRUE(table->Edit_ContentFromControl(record, 3, updated.get(), 45296.0, QString()));
    EXPECT_EQ(record->GetValueDate(3), 45296.0);
    // Fields 1, 0 and 3 were changed, field 3 twice, but the list holds it once.
    EXPECT_EQ(updated->Count(), 3);
    EXPECT_EQ(record->RecordState(), trst_update);
    fields->GetFieldDef(0)->SetIsReadOnly(true);
    fields->GetFieldDef(0)->PrepareValidationOptions(tuc_metric);
    EXPECT_FALSE(table->Edit_ContentFromControl(record, 0, updated.get(), 0, QStringLiteral("xyz")));
    InstallKolvexDictionaryRegistration(previous);
}

} // namespace
} // namespace TK_Table_Validation_test

namespace TK_Table_Validation_test {
namespace {

// Collects what the import validation reports for one record. State is open to the test, and each
// value counts as valid beforehand, so the entries stem from the validation alone.
class ImportInfo : public TK_Kolvex, public IKMesImportRecordInfo {
    TK_DECLARE_CLASS(ImportInfo, TK_Kolvex)
public:
    TKMesImportRecordState State = kmirs_NewImport;
    QList<std::pair<qint32, TKMesImportValueState>> Entries;
    TKMesImportRecordState ImportRecordState() const override { return State; }
    TKMesImportValueState ImportValueState(qint32) const override { return kmivs_IsValid; }
    void AddValidInfo(qint32 fieldIndex, TKMesImportValueState state, const QString& errorMessage) override
    {
        EXPECT_FALSE(errorMessage.isEmpty());
        Entries.append({fieldIndex, state});
    }

protected:
    ImportInfo() = default;
};

TEST_F(TableValidationTest, ImportValidationFillsTheRecordInformation)
{
    TKOwned<TKClass_Table> table = MakeTable({"SMPID:N:6", "DEPTH:N:6:2", "NAME:C:3"});
    table->GetFieldDefs()->GetFieldDef(1)->SetIsRequired(true);
    table->GetFieldDefs()->GetFieldDef(2)->SetIsReadOnly(true);
    ImportInfo* infos[3] = {};
    // The first row breaks a rule in each field: "1.5" is not a whole number, the required depth
    // is missing and "abcd" exceeds three characters. The second row is correct. The third is as
    // bad as the first but gets the ignore state below.
    const QStringList rows[] = {{"1.5", "", "abcd"}, {"2", "1.25", "ab"}, {"x", "", "abcdef"}};
    for (int i = 0; i < 3; ++i) {
        TKClass_Record* record = AddRow(*table, rows[i]);
        TKOwned<ImportInfo> info = TK_Kolvex::CreateRoot<ImportInfo>();
        // The record takes the object over on release(), so the plain pointer kept here is usable
        // as long as the table lives.
        infos[i] = info.get();
        record->SetRecordClassData(info.release());
    }
    infos[2]->State = kmirs_NewIgnore;
    TKOwned<TKClass_IDList> ignore = TK_Kolvex::CreateRoot<TKClass_IDList>();
    table->EDIT_ValidateImportData(ignore.get());
    using Entry = std::pair<qint32, TKMesImportValueState>;
    // The entries come in field order, and the missing depth has a state of its own. Field 2 is
    // reported although it is read-only.
    EXPECT_EQ(infos[0]->Entries,
              (QList<Entry>{{0, kmivs_IsInValid}, {1, kmivs_IsInValidEmpty}, {2, kmivs_IsInValid}}));
    EXPECT_TRUE(infos[1]->Entries.isEmpty());
    EXPECT_TRUE(infos[2]->Entries.isEmpty());
    // New entries are appended, so the old ones have to go before the second run. With fields 0
    // and 2 ignored, only the missing depth is left.
    infos[0]->Entries.clear();
    ignore->AddID(0);
    ignore->AddID(2);
    table->EDIT_ValidateImportData(ignore.get());
    EXPECT_EQ(infos[0]->Entries, (QList<Entry>{{1, kmivs_IsInValidEmpty}}));
}

} // namespace
} // namespace TK_Table_Validation_test
