/*
 * Exercises the rules a table applies to sample records: which fields take part, which test ids a
 * sample type group already holds, whether an id is still free, and which fields are recomputed
 * after an edit. The fixture registers its own code list, so that a code in TESTTYPE leads to the
 * group numbers by which records are compared. The table descriptor decides which rules apply, and
 * the dictionary name on TESTTYPE whether codes can be resolved. Several tests add rows between
 * expectations, so the later results depend on the order of the steps.
 */
#include "tables/TK_Table.h"

#include "core/collections/TK_Coll.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tests/tables/CodeList_fixture.h"
#include "tests/tables/Records_fixture.h"

namespace TK_Table_K1Samples_test {
namespace {

// Test types of the code list: P1 of the groups 3 and 5 (sample type number 3), P2 of group 5,
// C1 of group 7, G of none.
class K1SamplesTest : public RecordsFixture {
protected:
    // The values are field indexes and must follow the order of the field list in SampleTable; a
    // field inserted in one place has to be inserted in the other.
    enum : qint32 { LOCID, RECID, INVID, INVZBEG, INVZEND, TESTTYPE, INVNAME, PENETR, INVPEN };

    // The install call returns the registration that was active before, which is kept for
    // TearDown.
    void SetUp() override
    {
        RecordsFixture::SetUp();
        FPrevious = InstallKolvexDictionaryRegistration(&Dictionary);
    }
    // The former registration goes back in before the fixture is destroyed; otherwise the
    // registration would keep pointing at a Dictionary that no longer exists.
    void TearDown() override
    {
        InstallKolvexDictionaryRegistration(FPrevious);
        RecordsFixture::TearDown();
    }
    // The defaults give the full rule set with resolvable codes. Tests pass another descriptor to
    // switch rules off, or another dictionary name to make the code lookup fail.
    static TKOwned<TKClass_Table> SampleTable(const QString& descriptor = QStringLiteral("K1SAMPLE"),
                                              const QString& dictionary = QStringLiteral("SOIL"))
    {
        TKOwned<TKClass_Table> table = MakeTable({"LOCID:N:4", "RECID:N:4", "INVID:C:16", "INVZBEG:N:8:2",
                                                  "INVZEND:N:8:2", "TESTTYPE:C:10", "INVNAME:C:10", "PENETR:N:8:1",
                                                  "INVPEN:N:8:2"},
                                                 9, descriptor);
        table->GetFieldDefs()->GetFieldDef(TESTTYPE)->SetField_Dic(dictionary);
        return table;
    }
    // LOCID and RECID are the same in each row, so rows differ in test type and test id only.
    // PENETR and INVPEN are not filled.
    static TKClass_Record* AddSample(TKClass_Table& table, const char* testType, const char* testID)
    {
        return AddRow(table, {"1", "1", "", "", "", QString::fromLatin1(testType), QString::fromLatin1(testID)});
    }
    // Copies the numbers out in collection order, so that one comparison covers both content and
    // sorting.
    static QList<qint32> Ids(const TSortedInt16Coll& ids)
    {
        QList<qint32> values;
        for (qsizetype i = 0; i < ids.Count(); ++i)
            values.append(ids.Item(i)->Wert);
        return values;
    }

    // A member rather than a shared object, since a test may append codes and the next one must
    // start from the plain list.
    CodeList Dictionary;

private:
    IKolvexDictionaryRegistration* FPrevious = nullptr;
};

// The descriptor is compared without regard to case: k1sample behaves like K1SAMPLE. K2SAMPLE
// keeps the test type and test id roles but has no penetration, and K3SAMPLE has none of the four
// roles although its fields carry the same names.
TEST_F(K1SamplesTest, FieldRolesByTableAndName)
{
    const struct {
        const char* descriptor;
        bool testType;
        bool testID;
        // One flag stands for both PENETR and INVPEN, which gain or lose their role together.
        bool penetration;
    } cases[] = {
        {"K1SAMPLE", true, true, true},
        {"k1sample", true, true, true},
        {"K2SAMPLE", true, true, false},
        {"K3SAMPLE", false, false, false},
    };
    for (const auto& c : cases) {
        TKOwned<TKClass_Table> table = SampleTable(QString::fromLatin1(c.descriptor));
        const TKClass_FieldDefs* fields = table->GetFieldDefs();
        const std::string label = c.descriptor;
        EXPECT_EQ(table->Edit_FieldIsK1TestType(fields->GetFieldDef(TESTTYPE)), c.testType) << label;
        EXPECT_EQ(table->Edit_FieldIsK1TestID(fields->GetFieldDef(INVNAME)), c.testID) << label;
        EXPECT_EQ(table->Edit_FieldIsK1PENETR(fields->GetFieldDef(PENETR)), c.penetration) << label;
        EXPECT_EQ(table->Edit_FieldIsK1INVPEN(fields->GetFieldDef(INVPEN)), c.penetration) << label;
        // Each role belongs to its field only.
        EXPECT_FALSE(table->Edit_FieldIsK1TestType(fields->GetFieldDef(INVNAME))) << label;
        EXPECT_FALSE(table->Edit_FieldIsK1TestID(fields->GetFieldDef(TESTTYPE))) << label;
        EXPECT_FALSE(table->Edit_FieldIsK1PENETR(fields->GetFieldDef(INVPEN))) << label;
        EXPECT_FALSE(table->Edit_FieldIsK1INVPEN(fields->GetFieldDef(PENETR))) << label;
        // A null field is a permitted argument and simply has no role.
        EXPECT_FALSE(table->Edit_FieldIsK1TestType(nullptr)) << label;
    }
}

// Group 5 takes in the rows of P1 and P2, while a new id for P1 is looked up in group 3, its
// sample type number. The rows below mix usable ids with ones that must be passed over.
TEST_F(K1SamplesTest, TestIdsOfASampleTypeGroup)
{
    TKOwned<TKClass_Table> table = SampleTable();
    AddSample(*table, "P1", "1");
    // Blanks around the number are ignored, so this row counts as id 3.
    AddSample(*table, "P2", " 3 ");
    AddSample(*table, "P1", "x");       // no number
    AddSample(*table, "C1", "7");       // another group
    AddSample(*table, "P2", "");        // no id
    AddSample(*table, "", "5");         // no test type
    AddSample(*table, "G", "9");        // a code without types
    AddSample(*table, "P2", "40000");   // beyond the 16-bit ids
    // A negative number is not collected either, which leaves 1 and 3 for group 5.
    AddSample(*table, "P2", "-2");
    TKOwned<TSortedInt16Coll> owned(new TSortedInt16Coll(false));
    TSortedInt16Coll& ids = *owned;
    EXPECT_TRUE(table->Edit_GetK1TestIDs(5, ids));
    EXPECT_EQ(Ids(ids), (QList<qint32>{1, 3}));
    // The proposal is the highest id of the group plus one, not the first gap: 1 and 3 give 4
    // although 2 is free. P1 sees only the 1 in group 3 and gets 2, and C1 gets 8 after its 7.
    EXPECT_EQ(table->Edit_GetK1TestID(QStringLiteral("P2")), QStringLiteral("4"));
    EXPECT_EQ(table->Edit_GetK1TestID(QStringLiteral("P1")), QStringLiteral("2"));
    EXPECT_EQ(table->Edit_GetK1TestID(QStringLiteral("C1")), QStringLiteral("8"));
    // A code whose group has no rows yet starts at 1.
    Dictionary.Codes.append({"C2", "Cone", {}, {9}, false, false, {}});
    EXPECT_EQ(table->Edit_GetK1TestID(QStringLiteral("C2")), QStringLiteral("1"));
    // A code without types, an empty type and an unknown code give an empty text instead of 1,
    // which a caller can tell from a real proposal.
    EXPECT_EQ(table->Edit_GetK1TestID(QStringLiteral("G")), QString());
    EXPECT_EQ(table->Edit_GetK1TestID(QString()), QString());
    EXPECT_EQ(table->Edit_GetK1TestID(QStringLiteral("UNKNOWN")), QString());

    // A number used twice in the group: no id can be given.
    AddSample(*table, "P1", "3");
    // Emptied before the next call, so the expectation can only see ids collected by that call.
    ids.FreeAll();
    EXPECT_FALSE(table->Edit_GetK1TestIDs(5, ids));
    // The collection still holds each id once although the call failed; the duplicate shows in the
    // return value alone, so callers must test it.
    EXPECT_EQ(Ids(ids), (QList<qint32>{1, 3}));
    EXPECT_EQ(table->Edit_GetK1TestID(QStringLiteral("P2")), QString());
    // Group 3 (P1 only) still holds each number once.
    EXPECT_EQ(table->Edit_GetK1TestID(QStringLiteral("P1")), QStringLiteral("4"));
    // The duplicate in group 5 has no effect on group 7.
    EXPECT_EQ(table->Edit_GetK1TestID(QStringLiteral("C1")), QStringLiteral("8"));

    // Without the test-type dictionary or the fields everything passes and nothing is collected.
    TKOwned<TKClass_Table> noDictionary = SampleTable(QStringLiteral("K1SAMPLE"), QStringLiteral("NONE"));
    AddSample(*noDictionary, "P1", "1");
    // Together with the row before, this would be a duplicate if P1 could be resolved; the result
    // true shows that the check is passed over.
    AddSample(*noDictionary, "P1", "1");
    ids.FreeAll();
    EXPECT_TRUE(noDictionary->Edit_GetK1TestIDs(5, ids));
    EXPECT_EQ(ids.Count(), 0);
    EXPECT_EQ(noDictionary->Edit_GetK1TestID(QStringLiteral("P1")), QString());
    // The only field here is TESTTYPE at index 0, so the enum of the fixture does not fit this
    // table.
    TKOwned<TKClass_Table> noIds = MakeTable({"TESTTYPE:C:10"}, 9, QStringLiteral("K1SAMPLE"));
    noIds->GetFieldDefs()->GetFieldDef(0)->SetField_Dic(QStringLiteral("SOIL"));
    AddRow(*noIds, {"P1"});
    EXPECT_TRUE(noIds->Edit_GetK1TestIDs(5, ids));
    EXPECT_EQ(noIds->Edit_GetK1TestID(QStringLiteral("P1")), QString());
}

// The check compares the given text with the ids of the other records in the group of the record's
// own test type. It runs on K2SAMPLE to show that the second table has the rule too.
TEST_F(K1SamplesTest, TestIdMustBeFreeInTheSampleTypeGroup)
{
    TKOwned<TKClass_Table> table = SampleTable(QStringLiteral("K2SAMPLE"));
    AddSample(*table, "P2", "3");
    AddSample(*table, "C1", "1");
    // Its own id stays empty during the cases, while its test type is replaced in each round.
    TKClass_Record* record = AddSample(*table, "P1", "");
    const struct {
        const char* testType;
        const char* testID;
        bool valid;
    } cases[] = {
        // P1's sample type number is 3: the P2 record (group 5 only) is not in its group.
        {"P1", "3", true},  {"P1", "4", true},  {"P1", "", true},  {"P1", "abc", true}, {"", "3", true},
        {"G", "3", true},   {"C1", "1", false}, {"C1", "3", true}, {"P2", "3", false},  {"P2", "+3", false},
    };
    for (const auto& c : cases) {
        // Only the type is stored in the record; the id is handed over as text, as for an entry
        // that has not been saved yet.
        record->SetValue(TESTTYPE, QString::fromLatin1(c.testType));
        TTK_ValidInfo info;
        const std::string label = std::string(c.testType) + " " + c.testID;
        // Ids are compared as numbers, so +3 collides with the stored 3. An empty id and abc are
        // no numbers and pass.
        EXPECT_EQ(table->Edit_ValidK1TestID(record, info, QString::fromLatin1(c.testID)), c.valid) << label;
        EXPECT_EQ(info.IsValid, c.valid) << label;
        if (!c.valid) {
            EXPECT_EQ(info.InvalidClass, record) << label;
            EXPECT_EQ(info.ErrorMessage, MessageText(2805)) << label;
        }
    }
    // A record of P1 with the id 3 collides with a P1 record (group 3) but not with the P2 one.
    AddSample(*table, "P1", "3");
    record->SetValue(TESTTYPE, QStringLiteral("P1"));
    TTK_ValidInfo info;
    EXPECT_FALSE(table->Edit_ValidK1TestID(record, info, QStringLiteral("3")));
    // The record itself never collides.
    record->SetValue(INVNAME, QStringLiteral("9"));
    // The info was used by the failing call before, so only the return value is looked at here.
    EXPECT_TRUE(table->Edit_ValidK1TestID(record, info, QStringLiteral("9")));

    // The field validation applies the check to the test id.
    info = TTK_ValidInfo();
    // The general validation learns from this index which field the edited text belongs to, and so
    // whether the test id rule applies.
    info.FieldIndex = INVNAME;
    QString edited = QStringLiteral("3");
    table->Edit_ValidateFieldContent(record, info, edited);
    EXPECT_FALSE(info.IsValid);
    // The field validation puts its own text 5896 in front, so the message of the rule is expected
    // at the end only.
    EXPECT_TRUE(info.ErrorMessage.endsWith(MessageText(2805)));
    EXPECT_TRUE(info.ErrorMessage.startsWith(MessageText(5896)));
    EXPECT_EQ(MessageText(2805),
              QStringLiteral("The sample-ID for the chosen sample type group is already used. Please choose another sample-ID."));
    // Same fields, same dictionary and a real duplicate, but the descriptor SAMPLES has no test id
    // role, so the entry passes.
    TKOwned<TKClass_Table> other = SampleTable(QStringLiteral("SAMPLES"));
    AddSample(*other, "P1", "3");
    TKClass_Record* second = AddSample(*other, "P1", "");
    info = TTK_ValidInfo();
    info.FieldIndex = INVNAME;
    // Set again, so that the second call starts from the same text whatever the first one did with
    // it.
    edited = QStringLiteral("3");
    other->Edit_ValidateFieldContent(second, info, edited);
    EXPECT_TRUE(info.IsValid);
}

// After an edit the table fills the dependent fields: a new test type proposes an id, and INVZBEG,
// PENETR and INVPEN keep each other in step by INVPEN = INVZBEG + PENETR / 100.
TEST_F(K1SamplesTest, TestTypeAndPenetrationRules)
{
    TKOwned<TKClass_Table> table = SampleTable();
    AddSample(*table, "P2", "3");
    TKClass_Record* record = AddSample(*table, "", "");
    TKOwned<TKClass_IDList> calculated = TK_Kolvex::CreateRoot<TKClass_IDList>();
    QString note;
    // The value has to be in the record before the notification, because the call receives the
    // field index and not the new text.
    auto change = [&](qint32 field, const char* text) {
        record->SetValue(field, QString::fromLatin1(text));
        table->Edit_FieldContentChanged(record, field, note, calculated.get());
    };
    change(TESTTYPE, "P2");
    // The group of P2 holds the 3 of the first row, so the next id is 4.
    EXPECT_EQ(record->GetValue(INVNAME), QStringLiteral("4"));
    EXPECT_TRUE(calculated->HasID(INVNAME));
    change(TESTTYPE, "G");   // no sample type number: the id stays
    EXPECT_EQ(record->GetValue(INVNAME), QStringLiteral("4"));

    change(INVZBEG, "1.5");
    // INVZEND was empty and takes over the text of INVZBEG.
    EXPECT_EQ(record->GetValue(INVZEND), QStringLiteral("1.5"));
    EXPECT_TRUE(record->GetValueEmpty(INVPEN));   // no penetration yet
    change(PENETR, "35");
    // 1.5 + 35 / 100 = 1.85; once INVZBEG becomes 2, the same penetration gives 2.35.
    EXPECT_EQ(record->GetValue(INVPEN), QStringLiteral("1.85"));
    change(INVZBEG, "2");
    EXPECT_EQ(record->GetValue(INVPEN), QStringLiteral("2.35"));
    change(INVPEN, "2.6");
    // The way back: (2.6 - 2) * 100 = 60. The edited INVPEN is the source here and PENETR the
    // result.
    EXPECT_EQ(record->GetValue(PENETR), QStringLiteral("60"));
    EXPECT_TRUE(calculated->HasID(PENETR) && calculated->HasID(INVPEN));
    change(INVPEN, "");   // no number: nothing is computed
    EXPECT_EQ(record->GetValue(PENETR), QStringLiteral("60"));

    // Imperial targets take feet without the factor 100.
    TKClass_FieldDefs* fields = table->GetFieldDefs();
    // Both fields are switched, since each is the computed target in one of the two calls that
    // follow.
    for (const qint32 field : {PENETR, INVPEN}) {
        fields->GetFieldDef(field)->SetUnitConversion(true);
        fields->GetFieldDef(field)->CurrentInputUnitSystem = tuc_imperial;
    }
    change(PENETR, "0.5");
    // 2 + 0.5 = 2.50, and in the other direction 3.25 - 2 = 1.25.
    EXPECT_EQ(record->GetValue(INVPEN), QStringLiteral("2.50"));
    change(INVPEN, "3.25");
    EXPECT_EQ(record->GetValue(PENETR), QStringLiteral("1.25"));

    // The second generation has the test-type rule but no penetration.
    TKOwned<TKClass_Table> second = SampleTable(QStringLiteral("K2SAMPLE"));
    TKClass_Record* sample = AddSample(*second, "", "");
    sample->SetValue(INVZBEG, QStringLiteral("1"));
    sample->SetValue(PENETR, QStringLiteral("20"));
    // A null list is accepted where the caller does not want to know the calculated fields. Both
    // operands are present, 1 and 20, and yet INVPEN must stay empty.
    second->Edit_FieldContentChanged(sample, PENETR, note, nullptr);
    second->Edit_FieldContentChanged(sample, INVZBEG, note, nullptr);
    EXPECT_TRUE(sample->GetValueEmpty(INVPEN));
    sample->SetValue(TESTTYPE, QStringLiteral("C1"));
    second->Edit_FieldContentChanged(sample, TESTTYPE, note, nullptr);
    EXPECT_EQ(sample->GetValue(INVNAME), QStringLiteral("1"));
    // The note is shared by the calls of both tables, so none of these rules has left a message.
    EXPECT_TRUE(note.isEmpty());
}

} // namespace
} // namespace TK_Table_K1Samples_test
