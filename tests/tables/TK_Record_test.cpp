/*
 * Checks a table record that stores its values as texts under field indexes and reads them as
 * integers, reals, dates, joined memo texts or display forms. The fixture makes a table of nine
 * fields and one empty record, on which the tests write, copy, map, interpret and store values. A
 * value may carry an extension with limit character, condition, comment and editor, which copying
 * and streaming have to keep with the right field. Numbers kept beside the texts must agree with
 * them after a write. Two small doubles at the end of the file supply import states and dictionary
 * answers.
 */
#include "tables/TK_Record.h"

#include "core/model/TK_KolvexCollection.h"
#include "core/util/DateTimeText.h"
#include "core/util/DateUtils.h"
#include "core/util/FloatText.h"
#include "db/commands/KDO_CommandObjects.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/KolvexTableServices.h"
#include "tests/tables/Records_fixture.h"

#include <QtCore/QBuffer>

#include <cmath>
#include <functional>
#include <limits>

namespace TK_Record_test {
namespace {

class RecordTest : public RecordsFixture {
protected:
    TKOwned<TKClass_Table> Table;
    // Belongs to Table and becomes invalid when the table is reset, so the fixture must not delete
    // it.
    TKClass_Record* Record = nullptr;

    void SetUp() override
    {
        RecordsFixture::SetUp();
        // The tests address fields by these positions: INVID 0, NAME 1, DEPTH 2, DATE 3, TIME 4,
        // MEMO1 5, MEMO2 6 and the two numeric parameter fields 7 and 8. Inserting a field shifts
        // the literals throughout the tests. The lengths 4 and 10 of the memo parts matter to the
        // joined text test.
        Table = MakeTable({"INVID:C:16", "NAME:C:20", "DEPTH:N:8:2", "DATE:D:10", "TIME:C:5", "MEMO1:C:4",
                           "MEMO2:C:10", "ABC;CL:N:10:3", "NEG;X:N:10:3"});
        Record = Table->AppendRecord();
    }
    void TearDown() override
    {
        Table.reset();
        RecordsFixture::TearDown();
    }
};

// An empty text means that the field has no value. Setting it removes the entry, adding it does
// nothing, and a negative index is ignored without an error.
TEST_F(RecordTest, EmptyTextsNeverBecomeValues)
{
    Record->SetValue(2, QString());
    EXPECT_TRUE(Record->IsEmpty());
    Record->SetValue(2, QStringLiteral("1.5"));
    Record->SetValue(1, QStringLiteral("x"));
    Record->SetValue(2, QString());
    EXPECT_EQ(Record->ValueCount(), 1);
    EXPECT_EQ(Record->GetValue(1), QStringLiteral("x"));
    Record->AddValue(3, QString());
    EXPECT_EQ(Record->ValueCount(), 1);
    Record->SetValue(-1, QStringLiteral("ignored"));
    EXPECT_EQ(Record->ValueCount(), 1);

    // This is the one way here to get an entry without text: it raises the count to 2 although the
    // field still reads as empty. The handle then writes into the record itself.
    TMEMClass_RecordValue needed = Record->ValueNeeded(4);
    ASSERT_TRUE(needed);
    EXPECT_EQ(Record->ValueCount(), 2);
    EXPECT_TRUE(Record->GetValueEmpty(4));
    needed.SetValue(QStringLiteral("12:30"));
    EXPECT_EQ(Record->GetValue(4), QStringLiteral("12:30"));
}

TEST_F(RecordTest, AddValueAppendsAndLookupsFindTheFirst)
{
    Record->AddValue(5, QStringLiteral("first"));
    Record->AddValue(5, QStringLiteral("second"));
    EXPECT_EQ(Record->ValueCount(), 2);
    EXPECT_EQ(Record->GetValue(5), QStringLiteral("first"));
    // Removes the first of the two entries; the second one then becomes visible to lookups.
    Record->SetValue(5, QString());
    EXPECT_EQ(Record->GetValue(5), QStringLiteral("second"));
}

TEST_F(RecordTest, PackedValuesSurviveResizingNeighbours)
{
    // Growing, shrinking and removing a value in the middle keeps the others intact, a long text
    // uses the wide length form, and a text taken from the same record may be stored back.
    Record->SetValue(1, QStringLiteral("alpha"));
    Record->SetValue(2, QStringLiteral("12.35"));
    Record->SetValue(3, QStringLiteral("01.02.2024"));
    // The middle value grows from 5 to 40000 characters and shrinks to 1 afterwards. The values on
    // both sides are compared in between, because a wrong shift of the packed data would show
    // there first.
    Record->SetValue(2, QString(40000, u'z'));
    EXPECT_EQ(Record->GetValueLength(2), 40000);
    EXPECT_EQ(Record->GetValue(3), QStringLiteral("01.02.2024"));
    Record->SetValue(2, QStringLiteral("9"));
    EXPECT_EQ(Record->GetValue(1), QStringLiteral("alpha"));
    EXPECT_EQ(Record->GetValue(3), QStringLiteral("01.02.2024"));
    Record->SetValue(1, QString());
    EXPECT_EQ(Record->GetValue(2), QStringLiteral("9"));
    EXPECT_EQ(Record->GetValue(3), QStringLiteral("01.02.2024"));
    Record->AddValue(7, Record->GetValueView(3).toString());
    // Unlike the line above, which copies the text first, this one passes a view into the same
    // record, so Append has to cope with a source inside the storage it extends.
    Record->MEMValues().Append(8, Record->GetValueView(3));
    EXPECT_EQ(Record->GetValue(8), QStringLiteral("01.02.2024"));

    TRecordValueEnumerator it = Record->GetEnumerator();
    QList<qint32> order;
    while (it.MoveNext())
        order.append(it.Current().FieldIndex);
    // Field 1 was removed above, and the rest comes in storage order.
    EXPECT_EQ(order, (QList<qint32>{2, 3, 7, 8}));
}

// The integer getter wants a whole number in plain digits: "12.5" and "1E3" give 0, although the
// real getter reads 12.5 and 1000. Blanks around the number are accepted, and so is a comma as
// decimal sign.
TEST_F(RecordTest, IntegerAndRealGetters)
{
    struct Case {
        const char* text;
        qint32 asInt;
        double asReal;
        bool ok;
    };
    const Case cases[] = {
        {"", 0, 0.0, false},       {" 12 ", 12, 12.0, true},  {"12.5", 0, 12.5, true},   {"12,5", 0, 12.5, true},
        {"-3", -3, -3.0, true},    {"1E3", 0, 1000.0, true},  {"2.5e-2", 0, 0.025, true}, {"abc", 0, 0.0, false},
        {"   ", 0, 0.0, false},    {"1.2.3", 0, 0.0, false},
    };
    for (const Case& c : cases) {
        Record->SetValue(2, QString::fromLatin1(c.text));
        // Starts with the opposite of the expected flag, so a getter that leaves it unwritten
        // fails the test.
        bool ok = !c.ok;
        EXPECT_EQ(Record->GetValueInt(2), c.asInt) << c.text;
        EXPECT_DOUBLE_EQ(Record->GetValueReal(2, ok), c.asReal) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
}

// Halves are rounded away from zero, so -2.5 becomes -3. The rounding follows the decimal text:
// 1.005 has a binary value slightly below that number, yet two decimals must give 1.01.
TEST_F(RecordTest, RealRoundingAndGeneralForm)
{
    const struct {
        const char* text;
        qint32 decimals;
        double expected;
    } cases[] = {{"2.5", 0, 3.0}, {"-2.5", 0, -3.0}, {"1.005", 2, 1.01}, {"1.25", 1, 1.3}, {"-0.45", 1, -0.5}};
    for (const auto& c : cases) {
        Record->SetValue(2, QString::fromLatin1(c.text));
        EXPECT_DOUBLE_EQ(Record->GetValueReal(2, c.decimals), c.expected) << c.text;
    }
    Record->SetValueReal(2, 1.0 / 3.0);
    // The general form writes twelve significant digits and drops trailing zeros, so 2.50 becomes
    // "2.5".
    EXPECT_EQ(Record->GetValue(2), QStringLiteral("0.333333333333"));
    Record->SetValueReal(2, 2.50);
    EXPECT_EQ(Record->GetValue(2), QStringLiteral("2.5"));
    // With decimals given, the order is field, decimals, value; the next overload takes the
    // decimal sign in between.
    Record->SetValueReal(2, 2, 3.14159);
    EXPECT_EQ(Record->GetValue(2), QStringLiteral("3.14"));
    Record->SetValueReal(2, 1, u',', 2.25);
    EXPECT_EQ(Record->GetValue(2), QStringLiteral("2,3"));

    bool ok = true;
    Record->SetValue(2, QString());
    EXPECT_EQ(Record->GetValueReal(2, 3, ok), 0.0);
    EXPECT_FALSE(ok);
    Record->SetValue(2, QStringLiteral("123.456"));
    // In this overload the 3 limits the digits of the whole number, so 123.456 reads as 123. Taken
    // as decimals it would have left the value unchanged.
    EXPECT_DOUBLE_EQ(Record->GetValueReal(2, 3, ok), 123.0);
    EXPECT_TRUE(ok);
}

TEST_F(RecordTest, DatesTimesAndTimeStamps)
{
    double date = 0;
    ASSERT_TRUE(TryEncodeDate(2024, 3, 5, date));
    Record->SetValueDate(3, date);
    EXPECT_EQ(Record->GetValue(3), QStringLiteral("05.03.2024"));
    EXPECT_DOUBLE_EQ(Record->GetValueDate(3), date);

    // Times are fractions of a day: 13.5 hours are 0.5625 and are written as "13:30".
    Record->SetValueTime(4, 13.5 / 24.0);
    EXPECT_EQ(Record->GetValue(4), QStringLiteral("13:30"));
    EXPECT_NEAR(Record->GetValueTime(4), 13.5 / 24.0, 1e-9);
    EXPECT_NEAR(Record->GetValueDateTime(3, 4), date + 13.5 / 24.0, 1e-9);
    // An impossible time reads as 0, and the combined value then falls back to the date alone.
    Record->SetValue(4, QStringLiteral("25:00"));
    EXPECT_EQ(Record->GetValueTime(4), 0.0);
    EXPECT_DOUBLE_EQ(Record->GetValueDateTime(3, 4), date);

    Record->SetValueTimeStamp(1, date + 0.5);
    EXPECT_EQ(Record->GetValue(1), QStringLiteral("05.03.2024 12:00:00"));
    // Date and time are separated by a blank, and the time may be missing or lack its seconds.
    // With an impossible date the whole stamp is 0, so "31.02.2024 10:00" does not leave the
    // fraction for ten o'clock.
    const struct {
        const char* text;
        double expected;
    } stamps[] = {{"", 0.0},
                  {"05.03.2024", date},
                  {"05.03.2024 06:00", date + 0.25},
                  {"05.03.2024 18:00:00", date + 0.75},
                  {"31.02.2024 10:00", 0.0},
                  {"garbage", 0.0}};
    for (const auto& s : stamps) {
        Record->SetValue(1, QString::fromLatin1(s.text));
        EXPECT_NEAR(Record->GetValueTimeStamp(1), s.expected, 1e-9) << s.text;
    }
    // Texts that cannot be read as a date give 0.0 and raise no error.
    Record->SetValue(3, QStringLiteral("xx.yy.zzzz"));
    EXPECT_EQ(Record->GetValueDate(3), 0.0);
}

TEST_F(RecordTest, DisplayForms)
{
    Record->SetValue(2, QStringLiteral("1500.25"));
    EXPECT_EQ(Record->GetValueRealDisplayFormat(2, nullptr), QStringLiteral("1500.25"));
    TKClass_FieldDef* def = Table->GetFieldDefs()->GetFieldDef(2);
    EXPECT_EQ(Record->GetValueRealDisplayFormat(2, def), QStringLiteral("1500.25"));
    // The exponent form depends on this flag of the definition passed in: 1500.25 becomes
    // 1.50025E+3. GetValueRealDisplay takes no definition and keeps the plain form.
    def->SetEditExponent(true);
    EXPECT_EQ(Record->GetValueRealDisplayFormat(2, def), QStringLiteral("1.50025E+3"));
    EXPECT_EQ(Record->GetValueRealDisplay(2), QStringLiteral("1500.25"));
    Record->SetValue(3, QStringLiteral("01/02/2024"));
    // A date text in another notation is displayed as stored.
    EXPECT_EQ(Record->GetValueDateDisplay(3), QStringLiteral("01/02/2024"));
}

// MEMO1 takes 4 characters and MEMO2 the rest, so "abcdefg" is split into "abcd" and "efg" and the
// old text of field 6 is overwritten. The result tells whether anything changed, and the changed
// field indexes are collected in the list.
TEST_F(RecordTest, JoinedFieldsSpreadOverTheGroup)
{
    Record->SetValue(6, QStringLiteral("old"));
    TKOwned<TKClass_IDList> updated = TK_Kolvex::CreateRoot<TKClass_IDList>();
    EXPECT_TRUE(Record->SetValueJoinedByFieldNameFromControl(QStringLiteral("MEMO1"), QStringLiteral("abcdefg"),
                                                            updated.get()));
    EXPECT_EQ(Record->GetValue(5), QStringLiteral("abcd"));
    EXPECT_EQ(Record->GetValue(6), QStringLiteral("efg"));
    EXPECT_EQ(Record->RecordState(), trst_update);
    EXPECT_EQ(updated->GetSeparatedIDs(u','), QStringLiteral("5,6"));
    EXPECT_EQ(Record->GetValueJoinedByFieldNameToControl(QStringLiteral("MEMO1")), QStringLiteral("abcdefg"));

    // Writing the same joined text again changes nothing and must say so.
    EXPECT_FALSE(Record->SetValueJoinedByFieldNameFromControl(QStringLiteral("MEMO1"), QStringLiteral("abcdefg"),
                                                             updated.get()));
    // The shorter text fits into the first part, so the second part has to be emptied or its old
    // rest would reappear when joined. The list of changed fields may be null.
    EXPECT_TRUE(Record->SetValueJoinedByFieldNameFromControl(QStringLiteral("MEMO1"), QStringLiteral("ab"), nullptr));
    EXPECT_EQ(Record->GetValue(5), QStringLiteral("ab"));
    EXPECT_TRUE(Record->GetValueEmpty(6));
    // NAME has no following parts and behaves like a plain field.
    EXPECT_TRUE(Record->SetValueJoinedByFieldNameFromControl(QStringLiteral("NAME"), QStringLiteral("single"), nullptr));
    EXPECT_EQ(Record->GetValueJoinedByFieldNameToControl(QStringLiteral("NAME")), QStringLiteral("single"));
}

// Every operation that changes what a record holds counts as a value write of the thread;
// reading does not.
TEST_F(RecordTest, ValueWritesAreCounted)
{
    struct Case {
        const char* Name;
        // Gets the record under test and a second record to copy from; operations that need no
        // source leave the second one unnamed.
        std::function<void(TKClass_Record&, const TKClass_Record&)> Operation;
        bool Writes;
    };
    const Case cases[] = {
        {"set", [](TKClass_Record& r, const TKClass_Record&) { r.SetValue(1, QStringLiteral("y")); }, true},
        {"set anew", [](TKClass_Record& r, const TKClass_Record&) { r.SetValue(5, QStringLiteral("m")); }, true},
        {"remove", [](TKClass_Record& r, const TKClass_Record&) { r.SetValue(1, QString()); }, true},
        {"through a handle", [](TKClass_Record& r, const TKClass_Record&) { r.GetRecordValue(2).SetValue(QStringLiteral("3")); },
         true},
        {"move field indexes", [](TKClass_Record& r, const TKClass_Record&) { r.ValuesOffsetFieldIndex(1); }, true},
        {"map", [](TKClass_Record& r, const TKClass_Record&) { r.MapValues({0, 2, 1}); }, true},
        {"assign", [](TKClass_Record& r, const TKClass_Record& other) { r.AssignValues(&other); }, true},
        {"clear", [](TKClass_Record& r, const TKClass_Record&) { r.Clear(); }, true},
        {"read", [](TKClass_Record& r, const TKClass_Record&) { (void)r.GetValueInt(2); (void)r.GetValue(1); }, false},
    };
    TKClass_Record* other = Table->AppendRecord();
    other->SetValue(3, QStringLiteral("other"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The record is rebuilt for each case, since operations such as clear or move would
        // otherwise decide what the next one finds.
        Record->Clear();
        Record->SetValue(1, QStringLiteral("x"));
        Record->SetValue(2, QStringLiteral("2"));
        // Taken after the preparation, whose own writes would otherwise hide an operation that
        // does not count.
        const quint64 before = RecordValueWrites();
        c.Operation(*Record, *other);
        // Asks just whether the counter moved, because one operation may count more than one
        // write.
        EXPECT_EQ(RecordValueWrites() != before, c.Writes);
    }
}

TEST_F(RecordTest, CopyingAndMapping)
{
    TKClass_Record* source = Table->AppendRecord();
    source->SetValue(0, QStringLiteral("a"));
    source->SetValue(1, QStringLiteral("b"));
    source->GetValueExtWrite(1)->SetMesChar(QStringLiteral("<"));

    Record->SetValue(3, QStringLiteral("stays?"));
    // The second argument is the number of source fields and the last the shift. The text already
    // in field 3 is replaced, and the extension of source field 1 arrives with its value.
    Record->AddValues(source, 2, true, 2);   // source 0,1 -> 2,3
    EXPECT_EQ(Record->GetValue(2), QStringLiteral("a"));
    EXPECT_EQ(Record->GetValue(3), QStringLiteral("b"));
    ASSERT_NE(Record->GetValueExtRead(3), nullptr);
    EXPECT_TRUE(Record->GetValueExtRead(3)->HasBelowChar());
    Record->AddValues(source, 3, false, 2);  // source 2 is empty: field 4 removed
    EXPECT_TRUE(Record->GetValueEmpty(4));

    // MapValues: index beyond the array and -1 drop the value.
    Record->Clear();
    Record->SetValue(0, QStringLiteral("zero"));
    Record->SetValue(1, QStringLiteral("one"));
    Record->SetValue(5, QStringLiteral("five"));
    // The position in the list is the old field index, the entry the new one: 0 goes to 4, 1 is
    // dropped by -1, and 5 lies behind the three entries. The 7 has no effect, as field 2 is
    // empty.
    Record->MapValues({4, -1, 7});
    EXPECT_EQ(Record->ValueCount(), 1);
    EXPECT_EQ(Record->GetValue(4), QStringLiteral("zero"));

    // CombineRecord and CanCombineRecord from a start field.
    Record->Clear();
    Record->SetValue(0, QStringLiteral("k"));
    Record->SetValue(2, QStringLiteral("1"));
    TKClass_Record* other = Table->AppendRecord();
    other->SetValue(0, QStringLiteral("other key"));
    other->SetValue(2, QStringLiteral("1"));
    other->SetValue(3, QStringLiteral("x"));
    // From field 1 on the records agree: both have "1" in field 2, and field 3 is filled in one of
    // them. Starting at 0 the differing keys are a conflict.
    EXPECT_TRUE(Record->CanCombineRecord(other, 1));
    EXPECT_FALSE(Record->CanCombineRecord(other, 0));
    Record->CombineRecord(other, 1);
    EXPECT_EQ(Record->GetValue(0), QStringLiteral("k"));
    EXPECT_EQ(Record->GetValue(3), QStringLiteral("x"));
    // Fields 0, 2 and 3. The key stays "k" because combining started behind it.
    EXPECT_EQ(Record->ValueCount(), 3);
    EXPECT_TRUE(Record->CompareRecord(other, 2, 3));
    // Fails because the range includes the differing key in field 0. The last comparison starts at
    // 5, where neither record holds a value.
    EXPECT_FALSE(Record->CompareRecord(other, 0, 3));
    EXPECT_TRUE(Record->CompareRecord(other, 5, 4));

    // AddValuesByName from another structure.
    TKOwned<TKClass_Table> foreign = MakeTable({"DEPTH:N", "NAME:C", "UNKNOWN:C"});
    TKClass_Record* foreignRecord = AddRow(*foreign, {"7.5", "", "u"});
    Record->SetValue(1, QStringLiteral("removed"));
    // Values are matched by field name, so DEPTH moves from index 0 there to index 2 here. The
    // empty NAME of the source removes the text that was set just before.
    Record->AddValuesByName(foreignRecord, foreign->GetFieldDefs());
    EXPECT_EQ(Record->GetValue(2), QStringLiteral("7.5"));
    EXPECT_TRUE(Record->GetValueEmpty(1));

    // Source field first, target field second. An empty source field, as in the second copy,
    // removes the target value.
    Record->CopyValue(source, 1, 8);
    EXPECT_EQ(Record->GetValue(8), QStringLiteral("b"));
    ASSERT_NE(Record->GetValueExtRead(8), nullptr);
    Record->CopyValue(source, 4, 8);
    EXPECT_TRUE(Record->GetValueEmpty(8));
}

TEST_F(RecordTest, DataRecordExchangeBothWaysWithOffsets)
{
    Record->SetValue(3, QStringLiteral("d"));
    Record->SetValue(1, QStringLiteral("b"));
    TKOwned<TKDO_DF_DataRecord> dataOwner(new TKDO_DF_DataRecord(0));
    TKDO_DF_DataRecord& dataRecord = *dataOwner;
    // Must disappear: the transfer empties the data record first, otherwise it would hold three
    // entries.
    dataRecord.SetValue(9, QStringLiteral("stale"));
    Record->AssignToDFRecord(dataRecord);
    ASSERT_EQ(dataRecord.Count(), 2);
    // Entries keep the order in which the values were stored, so field 3 comes before field 1.
    EXPECT_EQ(dataRecord.Entry(0)->Idx, 3);
    EXPECT_EQ(dataRecord.Entry(1)->HDat, QStringLiteral("b"));

    // The number given here becomes the RecordID when the record is loaded.
    TKOwned<TKDO_DF_DataRecord> loadedOwner(new TKDO_DF_DataRecord(42));
    TKDO_DF_DataRecord& loaded = *loadedOwner;
    loaded.SetValue(0, QStringLiteral("zero"));
    loaded.SetValue(2, QStringLiteral("two"));
    loaded.SetValue(4, QStringLiteral("four"));
    Record->AssignFromDFRecord(loaded);
    EXPECT_EQ(Record->RecordID, 42);
    EXPECT_EQ(Record->ValueCount(), 3);
    EXPECT_EQ(Record->GetValue(2), QStringLiteral("two"));

    // Begins at source field 2 and shifts by 3: 2 goes to 5 and 4 to 7, while field 0 is left out.
    // The values of the previous load are dropped, hence the count of 2.
    Record->AssignFromDFRecordOffset(loaded, 2, 3);
    EXPECT_EQ(Record->ValueCount(), 2);
    EXPECT_EQ(Record->GetValue(5), QStringLiteral("two"));
    EXPECT_EQ(Record->GetValue(7), QStringLiteral("four"));

    // A null source is allowed and empties the record.
    Record->ConvertFromObject(nullptr);
    EXPECT_TRUE(Record->IsEmpty());
}

// Special negative numbers are turned into texts for output, other negative numbers into a "below"
// limit, so -88 becomes "n.t." and -5 becomes "<5". The option flags alter this: -88 can become
// "0", and -5 can become "5" or stay. Without the interpret option nothing is changed.
TEST_F(RecordTest, InterpretationForOutput)
{
    const TKClass_FieldDefs* defs = Table->GetFieldDefs();
    const TSVO_InterpretationTypes interpret = tsvo_DoInterpret;
    const struct {
        const char* stored;
        TSVO_InterpretationTypes options;
        const char* expected;
    } cases[] = {
        {"-88", interpret, "n.t."},
        {"-88", interpret | tsvo_Make8899ToNull, "0"},
        {"-99", interpret, "n.d."},
        {"-77", interpret, "X"},
        {"-66", interpret, ""},
        {"-5", interpret, "<5"},
        {"-5", interpret | tsvo_NWGToNull, "5"},
        {"-5", interpret | tsvo_KeepNWG, "-5"},
        {"12.5", interpret, "12.5"},
        {"-88", TSVO_InterpretationTypes(), "-88"},
    };
    for (const auto& c : cases) {
        Record->SetValue(7, QString::fromLatin1(c.stored));
        Record->MakeInterpretationAndUnitConvert(defs, c.options, 0);
        EXPECT_EQ(Record->GetValue(7), QString::fromLatin1(c.expected)) << c.stored;
    }
    // Not a parameter field (no ":" at position 4): untouched.
    Record->SetValue(2, QStringLiteral("-88"));
    Record->MakeInterpretationAndUnitConvert(defs, interpret, 0);
    EXPECT_EQ(Record->GetValue(2), QStringLiteral("-88"));
    // Negative values allowed: untouched; a ">" limit character is put in front.
    defs->GetFieldDef(8)->SetMesParamNegativeAllowed(true);
    Record->SetValue(8, QStringLiteral("-5"));
    // The limit character comes from the extension and is put in front of the unchanged text,
    // giving ">-5".
    Record->GetValueExtWrite(8)->SetMesChar(QStringLiteral(">"));
    Record->MakeInterpretationAndUnitConvert(defs, interpret, 0);
    EXPECT_EQ(Record->GetValue(8), QStringLiteral(">-5"));
}

// When loading, the limit is in the extension and the option decides how it enters the value: "5"
// with "<" becomes "-5" in numeric form and "<5" in text form. Text form also translates -88 and
// -3, while numeric form leaves -99 as it is.
TEST_F(RecordTest, LoadingInterpretationByOption)
{
    TKClass_FieldDefs* defs = Table->GetFieldDefs();
    const struct {
        const char* stored;
        bool below;
        TMESLoadOptions options;
        const char* expected;
    } cases[] = {
        {"5", true, mlopt_InterpreteNumeric, "-5"},
        {"5", true, mlopt_InterpreteText, "<5"},
        {"-88", false, mlopt_InterpreteText, "n.t."},
        {"-99", false, mlopt_InterpreteNumeric, "-99"},
        {"-3", false, mlopt_InterpreteText, "<3"},
        {"5", true, mlopt_LoadExtMesVal, "5"},
    };
    for (const auto& c : cases) {
        // Clearing also drops the extension; a "<" left from an earlier row would falsify the rows
        // without a limit.
        Record->Clear();
        Record->SetValue(7, QString::fromLatin1(c.stored));
        if (c.below)
            Record->GetValueExtWrite(7)->SetMesChar(QStringLiteral("<"));
        Record->MakeMesLoadInterpretationAndUnitConvert(defs, c.options, 0);
        EXPECT_EQ(Record->GetValue(7), QString::fromLatin1(c.expected)) << c.stored;
    }
    // The exponent form is applied even with empty load options, so 1500 becomes 1.5E+3.
    defs->GetFieldDef(7)->SetEditExponent(true);
    Record->SetValue(7, QStringLiteral("1500"));
    Record->MakeMesLoadInterpretationAndUnitConvert(defs, TMESLoadOptions(), 0);
    EXPECT_EQ(Record->GetValue(7), QStringLiteral("1.5E+3"));
}

// Covers the symbol numbers, the condition codes of values and the frame colour for editing. The
// record goes through a sequence of states, so the order of the calls matters.
TEST_F(RecordTest, SymbolsAndConditions)
{
    EXPECT_EQ(TKClass_Record::MES_GetSymbolString(0), QStringLiteral("n.a."));
    EXPECT_EQ(TKClass_Record::MES_GetSymbolString(-88), QStringLiteral("n.t."));
    // The number need not be exact: -99.2 still gives the symbol of -99.
    EXPECT_EQ(TKClass_Record::MES_GetSymbolString(-99.2), QStringLiteral("n.d."));
    EXPECT_TRUE(TKClass_Record::MES_GetSymbolString(-77).isEmpty());
    EXPECT_TRUE(TKClass_Record::MES_IsSymbolValue(-999));
    EXPECT_FALSE(TKClass_Record::MES_IsSymbolValue(-5));
    EXPECT_TRUE(TKClass_Record::MES_IsFieldSymbol(QStringLiteral("-88")));
    EXPECT_FALSE(TKClass_Record::MES_IsFieldSymbol(QStringLiteral("-77")));

    // With no values in the record the lowest condition is 1.
    EXPECT_EQ(Record->MES_LowestValueCondition(), 1);
    Record->SetValue(7, QStringLiteral("-77"));
    Record->SetValue(8, QStringLiteral("3.5"));
    TKOwned<TKClass_IDList> ids = TK_Kolvex::CreateRoot<TKClass_IDList>();
    ids->AddID(1);   // below the parameter start
    ids->AddID(7);
    ids->AddID(8);
    ids->AddID(6);   // no value
    // Arguments are the field list, the first parameter index and the code. Of the four fields
    // just 8 is changed: 1 lies below 7, 6 has no value, and 7 holds -77, which is skipped for
    // code 3.
    EXPECT_TRUE(Record->MES_SetValueCondition(ids.get(), 7, 3));
    EXPECT_EQ(Record->MES_ValueCondition(7), 0);   // -77 skipped for code 3
    EXPECT_EQ(Record->MES_ValueCondition(8), 3);
    EXPECT_EQ(Record->GetValueExtRead(6), nullptr);
    // The result reports a change, so repeating the call with the same code gives false.
    EXPECT_FALSE(Record->MES_SetValueCondition(ids.get(), 7, 3));
    EXPECT_TRUE(Record->MES_SetValueCondition(ids.get(), 7, 5));
    EXPECT_EQ(Record->MES_ValueCondition(7), 5);   // not skipped for code 5
    // Both values now have code 5, so 5 is also the lowest.
    EXPECT_EQ(Record->MES_LowestValueCondition(), 5);
    Record->GetValueExtWrite(8)->SetMesCond(QStringLiteral("2"));
    EXPECT_EQ(Record->MES_LowestValueCondition(), 2);
    // A code of 150 is not taken into account, so the 5 of field 7 decides again.
    Record->GetValueExtWrite(8)->SetMesCond(QStringLiteral("150"));
    EXPECT_EQ(Record->MES_LowestValueCondition(), 5);

    quint32 colour = 0;
    const TKClass_FieldDef* def = Table->GetFieldDefs()->GetFieldDef(8);
    Record->SetValue(8, QStringLiteral("-5"));
    // A negative value asks for 0xFF0000; a positive one with the limit character ">" asks for
    // 0xFF00FF.
    EXPECT_TRUE(Record->MES_EditFrameColor(def, 8, colour));
    EXPECT_EQ(colour, 0xFF0000u);
    Record->SetValue(8, QStringLiteral("5"));
    Record->GetValueExtWrite(8)->SetMesChar(QStringLiteral(">"));
    EXPECT_TRUE(Record->MES_EditFrameColor(def, 8, colour));
    EXPECT_EQ(colour, 0xFF00FFu);
    Record->GetValueExtWrite(8)->SetMesChar(QString());
    // An arbitrary start value that shows the colour is left alone when the method returns false.
    colour = 7;
    EXPECT_FALSE(Record->MES_EditFrameColor(def, 8, colour));
    EXPECT_EQ(colour, 7u);
    Record->SetValue(8, QStringLiteral("-77"));
    EXPECT_FALSE(Record->MES_EditFrameColor(def, 8, colour));
}

// The edited record is compared with its earlier state, and differences are written into the
// comments of its values. A changed text reads "A by b replaced", old before new, and a value that
// was not there before reads "inserted".
TEST_F(RecordTest, ChangeProtocol)
{
    TKClass_Record* unedited = Table->AppendRecord();
    unedited->SetValue(1, QStringLiteral("A"));
    unedited->SetValue(2, QStringLiteral("same"));
    unedited->SetValue(0, QStringLiteral("PRJ0010001SMP001"));
    Record->SetValue(0, QStringLiteral("PRJ0010001SMP002"));   // INVID: never logged
    Record->SetValue(1, QStringLiteral("b"));
    Record->GetValueExtWrite(1)->SetMesComment(QStringLiteral("earlier"));
    // Differs from the earlier text just in case, which does not count as a change, so no
    // extension is created.
    Record->SetValue(2, QStringLiteral("SAME"));
    Record->SetValue(3, QStringLiteral("12.5"));
    Record->MES_ChangeProtocol(unedited, QStringLiteral("anna"));

    EXPECT_EQ(Record->GetValueExtRead(0), nullptr);
    EXPECT_EQ(Record->GetValueExtRead(2), nullptr);
    const QString inserted = Record->GetValueExtRead(3)->MesComment();
    // Tests the start of the comment up to the slash behind the user name and leaves the rest
    // unchecked.
    EXPECT_TRUE(inserted.startsWith(QStringLiteral("12.5 inserted (anna/"))) << inserted.toStdString();
    const QString replaced = Record->GetValueExtRead(1)->MesComment();
    // The new entry is added below the comment that was already there, on a line of its own.
    EXPECT_TRUE(replaced.startsWith(QStringLiteral("earlier\r\nA by b replaced (anna/"))) << replaced.toStdString();

    // Against no record every value counts as new, and an earlier comment is replaced.
    Record->MES_ChangeProtocol(nullptr, QStringLiteral("bob"));
    EXPECT_TRUE(Record->GetValueExtRead(1)->MesComment().startsWith(QStringLiteral("b inserted (bob/")));
}

TEST_F(RecordTest, EditInfoUsesTheLoggedOnUser)
{
    // Supplies the user name with blanks around it, which have to be trimmed before it is stored.
    InstallRecordUserNameSource([] { return QStringLiteral(" anna "); });
    // The field is empty at this point; the call must not create an extension for a value that
    // does not exist.
    Record->MES_ValueSetEditInfo(7);
    EXPECT_EQ(Record->GetValueExtRead(7), nullptr);
    Record->SetValue(7, QStringLiteral("1"));
    Record->MES_ValueSetEditInfo(7);
    const TMEMClass_MesValueExtension* extension = Record->GetValueExtRead(7);
    ASSERT_NE(extension, nullptr);
    EXPECT_EQ(extension->EditUser(), QStringLiteral("anna"));
    // The call also sets the condition to "2", not just user and date.
    EXPECT_EQ(extension->MesCond(), QStringLiteral("2"));
    // Allows a difference of one hour, as the clock moves on between the call and this check.
    EXPECT_NEAR(extension->EditDate(), CurrentDateTimeValue(), 1.0 / 24.0);
}

// All nine fields are filled with their own index, so the texts show where a value came from.
// Fields 6 and 7 are dropped and field 8 moves up to 6, which leaves 9 - 2 = 7 values.
TEST_F(RecordTest, MemoryToDatabaseRecordDropsTheMemoryFields)
{
    TKClass_Record* source = Table->AppendRecord();
    for (int i = 0; i < 9; ++i)
        source->SetValue(i, QString::number(i));
    Record->MES_MapMemoryToDatabaseRecord(source);
    EXPECT_EQ(Record->ValueCount(), 7);
    EXPECT_EQ(Record->GetValue(5), QStringLiteral("5"));
    EXPECT_EQ(Record->GetValue(6), QStringLiteral("8"));
    EXPECT_TRUE(Record->GetValueEmpty(7));
}

class ImportInfoDouble : public TK_Kolvex, public IKMesImportRecordInfo {
    TK_DECLARE_CLASS(ImportInfoDouble, TK_Kolvex)
public:
    // Public, so the test can switch the state after the record has taken over the object.
    TKMesImportRecordState State = kmirs_NewIgnore;
    TKMesImportRecordState ImportRecordState() const override { return State; }
    TKMesImportValueState ImportValueState(qint32 fieldIndex) const override
    {
        // Gives two kinds of invalid values, on fields 2 and 3, so the test can show that they are
        // treated differently.
        return fieldIndex == 2 ? kmivs_IsInValid : (fieldIndex == 3 ? kmivs_IsInValidEmpty : kmivs_IsValid);
    }
    void AddValidInfo(qint32, TKMesImportValueState, const QString&) override {}

protected:
    // Not public, so objects are made through CreateRoot like the other classes of this model.
    ImportInfoDouble() = default;
};

TEST_F(RecordTest, ImportRecordInformation)
{
    // Without import data attached the record is not marked for import.
    EXPECT_FALSE(Record->KMesImportStateImport());
    TKOwned<ImportInfoDouble> info = TK_Kolvex::CreateRoot<ImportInfoDouble>();
    ImportInfoDouble* raw = info.get();
    // The record takes over ownership by this release. The raw pointer is kept to change the state
    // later and is valid as long as the record holds the object.
    Record->SetRecordClassData(info.release());
    EXPECT_FALSE(Record->KMesImportStateImport());
    raw->State = kmirs_UpdateImport;
    EXPECT_TRUE(Record->KMesImportStateImport());
    Record->SetValue(1, QStringLiteral("a"));
    Record->SetValue(2, QStringLiteral("b"));
    Record->SetValue(3, QStringLiteral("c"));
    Record->ClearInvalidValues();
    // Just field 2 is cleared. Field 3 is reported as kmivs_IsInValidEmpty and keeps its text, as
    // does the valid field 1.
    EXPECT_EQ(Record->ValueCount(), 2);
    EXPECT_TRUE(Record->GetValueEmpty(2));
}

TEST_F(RecordTest, StructureAccessThroughTheTable)
{
    EXPECT_EQ(Record->FindFieldIndex(QStringLiteral("depth")), 2);
    EXPECT_EQ(Record->RecordIndex(), 0);
    EXPECT_NE(Record->HasFieldDef(8), nullptr);
    // Index 9 lies behind the last field and gives null, not an error.
    EXPECT_EQ(Record->HasFieldDef(9), nullptr);
    Record->SetValueByFieldName(QStringLiteral("NAME"), QStringLiteral("n"));
    // An unknown field name is ignored.
    Record->SetValueByFieldName(QStringLiteral("NOPE"), QStringLiteral("n"));
    EXPECT_EQ(Record->GetValue(QStringLiteral("name")), QStringLiteral("n"));
    // One filled field is enough: DEPTH is empty, but NAME has a value.
    EXPECT_TRUE(Record->HasValueForFieldList({QStringLiteral("DEPTH"), QStringLiteral("NAME")}));
    EXPECT_FALSE(Record->HasValueForFieldList({QStringLiteral("DEPTH")}));

    // A record without a table has no structure to search, so lookups by name give -1 or an empty
    // text.
    TKOwned<TKClass_Record> loose = TK_Kolvex::CreateRoot<TKClass_Record>();
    EXPECT_EQ(loose->FindFieldIndex(QStringLiteral("NAME")), -1);
    EXPECT_EQ(loose->RecordIndex(), -1);
    EXPECT_TRUE(loose->GetValue(QStringLiteral("NAME")).isEmpty());

    // Writing the text that is already there must not mark the record as changed. The next write
    // differs in case alone and does mark it.
    Record->SetValueCheckUpdate(1, QStringLiteral("n"));
    EXPECT_EQ(Record->RecordState(), trst_read);
    Record->SetValueCheckUpdate(1, QStringLiteral("N"));
    EXPECT_EQ(Record->RecordState(), trst_update);
    // The last argument allows overwriting. With false an existing value stays and the call
    // reports no change, but the empty field 4 is filled all the same.
    EXPECT_FALSE(Record->ChangeValue(1, QStringLiteral("x"), false));
    EXPECT_TRUE(Record->ChangeValue(1, QStringLiteral("x"), true));
    EXPECT_TRUE(Record->ChangeValue(4, QStringLiteral("y"), false));
}

// Saves a table with two records and reads it into a new one. Values, record states, extensions
// and the field definitions have to come back.
TEST_F(RecordTest, ClassStreamRoundTripKeepsValuesStatesExtensionsAndClassData)
{
    Record->SetValue(1, QStringLiteral("name"));
    Record->SetValue(7, QStringLiteral("0.5"));
    TMEMClass_MesValueExtension* extension = Record->GetValueExtWrite(7);
    extension->SetMesChar(QStringLiteral("<"));
    extension->SetMesMethod(12);
    double date = 0;
    ASSERT_TRUE(TryEncodeDate(2023, 7, 1, date));
    extension->SetMesDate(date);
    Record->SetRecordState(trst_new);
    TKClass_Record* second = Table->AppendRecord();
    second->SetValue(0, QStringLiteral("only"));
    second->SetRecordState(trst_update);

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    Table->SaveKolvexClassToStream(&buffer);
    // Saving must leave no stored form behind in the live record: no value object, no state
    // property and no children. The loaded record is checked for leftover children in the same
    // way.
    EXPECT_EQ(Record->GetObject(TKClass_Record::ObjRecordValues), nullptr);
    EXPECT_EQ(Record->GetObject(TKClass_Record::PropRecordState), nullptr);
    EXPECT_EQ(Record->Count(), 0);

    // The buffer stands at its end after writing; without going back the load would find nothing
    // to read.
    buffer.seek(0);
    TKOwned<TKClass_Table> loaded = TK_Kolvex::CreateRoot<TKClass_Table>();
    loaded->LoadKolvexClassFromStream(&buffer);
    ASSERT_EQ(loaded->GetRecordCount(), 2);
    const TKClass_Record* first = loaded->GetRecord(0);
    EXPECT_EQ(first->Count(), 0);
    EXPECT_EQ(first->RecordState(), trst_new);
    EXPECT_EQ(first->GetValue(1), QStringLiteral("name"));
    ASSERT_NE(first->GetValueExtRead(7), nullptr);
    EXPECT_TRUE(*first->GetValueExtRead(7) == *extension);
    EXPECT_EQ(first->GetValueExtRead(7)->Lines(), extension->Lines());
    // A value saved without an extension must not gain an empty one by loading.
    EXPECT_EQ(first->GetValueExtRead(1), nullptr);
    EXPECT_EQ(loaded->GetRecord(1)->RecordState(), trst_update);
    EXPECT_EQ(loaded->GetRecord(1)->GetValue(0), QStringLiteral("only"));
    EXPECT_EQ(loaded->GetFieldDefs()->Count(), Table->GetFieldDefs()->Count());
}

// The numbers kept beside the texts always read as the texts do: after each way of writing a
// field, every field of the record reads what a record holding only its text reads.
TEST_F(RecordTest, KeptNumbersAgreeWithTheTextsAfterEveryWriter)
{
    using TWriter = std::function<void(TKClass_Record&, TKClass_Record& other)>;
    // Each entry is one way of changing a record. A new writer belongs in this list, since a
    // number left over from the old text would otherwise go unnoticed.
    const struct {
        const char* Name;
        TWriter Write;
    } cases[] = {
        {"fixed decimals round the number", [](TKClass_Record& r, TKClass_Record&) { r.SetValueReal(2, 3, 2.0005); }},
        {"fixed with a comma", [](TKClass_Record& r, TKClass_Record&) { r.SetValueReal(2, 1, u',', 7.25); }},
        {"fixed without decimals", [](TKClass_Record& r, TKClass_Record&) { r.SetValueReal(2, 0, -0.4); }},
        {"general form", [](TKClass_Record& r, TKClass_Record&) { r.SetValueReal(2, 1.0 / 3.0); }},
        {"general form of 15 digits",
         [](TKClass_Record& r, TKClass_Record&) { r.SetValueNumber(2, FloatCharsGeneral(2.0 / 3.0, 15, 0, u'.')); }},
        {"no number", [](TKClass_Record& r, TKClass_Record&) { r.SetValueReal(2, 2, std::nan("")); }},
        {"a text", [](TKClass_Record& r, TKClass_Record&) { r.SetValue(2, QStringLiteral(" 4,75 ")); }},
        {"a text that is no number", [](TKClass_Record& r, TKClass_Record&) { r.SetValue(2, QStringLiteral("n/a")); }},
        {"an empty text", [](TKClass_Record& r, TKClass_Record&) { r.SetValue(2, QString()); }},
        {"a checked update", [](TKClass_Record& r, TKClass_Record&) { r.SetValueCheckUpdate(2, QStringLiteral("8")); }},
        {"a change", [](TKClass_Record& r, TKClass_Record&) { r.ChangeValue(7, QStringLiteral("9"), true); }},
        {"the handle of a value",
         [](TKClass_Record& r, TKClass_Record&) { r.ValueNeeded(2).SetValue(QStringLiteral("10.5")); }},
        {"a second value of the field", [](TKClass_Record& r, TKClass_Record&) { r.AddValue(2, QStringLiteral("11")); }},
        {"values cleared", [](TKClass_Record& r, TKClass_Record&) { r.ClearValues(3); }},
        {"values copied", [](TKClass_Record& r, TKClass_Record& o) { r.AssignValues(&o); }},
        {"a whole copy", [](TKClass_Record& r, TKClass_Record& o) { r.AssignClass(&o); }},
        {"one value copied", [](TKClass_Record& r, TKClass_Record& o) { r.CopyValue(&o, 7, 2); }},
        {"values added", [](TKClass_Record& r, TKClass_Record& o) { r.AddValues(&o, 8, false, 0); }},
        {"field indexes moved", [](TKClass_Record& r, TKClass_Record&) { r.ValuesOffsetFieldIndex(1); }},
        {"fields mapped", [](TKClass_Record& r, TKClass_Record&) { r.MapValues({0, 1, 7, 3, 4, 5, 6, 2}); }},
        {"combined", [](TKClass_Record& r, TKClass_Record& o) {
             // Emptied first, so that combining has a gap to fill from the other record.
             r.SetValue(2, QString());
             r.CombineRecord(&o, 0);
         }},
        {"a load from the database", [](TKClass_Record& r, TKClass_Record&) {
             TKOwned<TKDO_DF_DataRecord> data(new TKDO_DF_DataRecord(3));
             data->SetValue(2, QStringLiteral("12.125"));
             data->SetValue(7, QStringLiteral("-3"));
             r.AssignFromDFRecord(*data);
         }},
    };
    // What a record holding only the text reads.
    const auto fresh = [this](QStringView text, bool& ok) {
        // A record of its own, outside the table, which has not held another number before; its
        // reading therefore depends on the text alone.
        TKOwned<TKClass_Record> alone = Table->GetTableData()->CreateDetachedRecord();
        alone->SetValue(0, text.toString());
        return alone->GetValueReal(0, ok);
    };
    const auto expectAgreement = [&](const TKClass_Record& record, const char* name) {
        // Runs over all nine fields and not just the written one, because moving or mapping
        // indexes could leave a number with the wrong field.
        for (qint32 field = 0; field < 9; ++field) {
            bool ok = false;
            bool freshOk = false;
            const double value = record.GetValueReal(field, ok);
            const double expected = fresh(record.GetValueView(field), freshOk);
            EXPECT_EQ(ok, freshOk) << name << ", field " << field;
            // Compares exactly and without a tolerance: a number kept from before the rounding
            // would differ slightly and has to be found.
            EXPECT_EQ(value, expected) << name << ", field " << field << " \"" << record.GetValue(field).toStdString()
                                       << '"';
        }
    };
    for (const auto& c : cases) {
        TKClass_Record* record = Table->AppendRecord();
        TKClass_Record* other = Table->AppendRecord();
        record->SetValueReal(2, 2, 1.25);
        record->SetValue(7, QStringLiteral("0.5"));
        other->SetValueReal(2, 4, 6.125);
        // With two decimals the text becomes "100.00", so the number has to read 100 and not the
        // 99.999 that was passed in.
        other->SetValueReal(7, 2, 99.999);
        // Numbers kept for both before the write.
        for (TKClass_Record* r : {record, other}) {
            // The results are not needed; the call is made so that a number is already kept when
            // the writer runs.
            r->GetValueReal(2);
            r->GetValueReal(7);
        }
        c.Write(*record, *other);
        expectAgreement(*record, c.Name);
    }

    // A table stored and read again (as a paste reads the clipboard's record) reads its texts.
    Table->GetRecord(0)->GetValueReal(2);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    Table->SaveKolvexClassToStream(&buffer);
    buffer.seek(0);
    TKOwned<TKClass_Table> loaded = TK_Kolvex::CreateRoot<TKClass_Table>();
    loaded->LoadKolvexClassFromStream(&buffer);
    ASSERT_EQ(loaded->GetRecordCount(), Table->GetRecordCount());
    for (qsizetype i = 0; i < loaded->GetRecordCount(); ++i) {
        expectAgreement(*loaded->GetRecord(i), "loaded");
        // The texts have to agree as well, otherwise the check above would accept a wrong text
        // with a matching number.
        EXPECT_EQ(loaded->GetRecord(i)->GetValue(2), Table->GetRecord(i)->GetValue(2));
    }
}

// A number setter writes the text of the number formatter, and the number read back is the
// text's, not the one given.
TEST_F(RecordTest, NumberSettersWriteTheFormattersTexts)
{
    Record->SetValueReal(2, 2, 2.675);
    EXPECT_EQ(Record->GetValue(2), FloatToTextFixed(2.675, 2, u'.'));
    // The value given was 2.675, but reading returns what the text "2.68" says.
    EXPECT_EQ(Record->GetValueReal(2), 2.68);
    Record->SetValueReal(2, 1.0 / 3.0);
    EXPECT_EQ(Record->GetValue(2), RecordGeneralFloatText(1.0 / 3.0));
    // Twelve digits were written, so the number read is no longer exactly one third.
    EXPECT_EQ(Record->GetValueReal(2), 0.333333333333);
    // Field 3 was declared as a date, yet the number setter stores its text there with all eight
    // decimals.
    Record->SetValueNumber(3, FloatCharsFixed(45658.5, 8, u'.'));
    EXPECT_EQ(Record->GetValue(3), QStringLiteral("45658.50000000"));
    EXPECT_EQ(Record->GetValueReal(3), 45658.5);
    // Infinity is stored as the text "INF", which does not read back as a number: the getter
    // returns 0.0 and sets the flag to false.
    Record->SetValueReal(2, 2, std::numeric_limits<double>::infinity());
    EXPECT_EQ(Record->GetValue(2), QStringLiteral("INF"));
    bool ok = true;
    EXPECT_EQ(Record->GetValueReal(2, ok), 0.0);
    EXPECT_FALSE(ok);
}

// A copy takes over the values and also the members kept outside them, such as RecordID, the
// selection and the state.
TEST_F(RecordTest, CopyTakesOverValuesAndRuntimeMembers)
{
    Record->SetValue(2, QStringLiteral("1.5"));
    Record->GetValueExtWrite(2)->SetMesLabNr(QStringLiteral("L-1"));
    Record->RecordID = 9;
    Record->RecordSelected = true;
    Record->SetRecordState(trst_update);
    TKOwned<TK_Kolvex> copy = Record->CreateCopy();
    // The copy comes back as the base type and stays owned by it; this pointer is for access and
    // is null if the type is wrong.
    auto* record = dynamic_cast<TKClass_Record*>(copy.get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetValue(2), QStringLiteral("1.5"));
    EXPECT_EQ(record->RecordID, 9);
    EXPECT_TRUE(record->RecordSelected);
    EXPECT_EQ(record->RecordState(), trst_update);
    // The change is made in the copy to show that its extension is separate; the original must
    // still read "L-1".
    record->GetValueExtWrite(2)->SetMesLabNr(QStringLiteral("changed"));
    EXPECT_EQ(Record->GetValueExtRead(2)->MesLabNr(), QStringLiteral("L-1"));
}

// Plays both the registration and the dictionary it hands out, so one object on the stack covers
// the whole lookup.
class DictionaryDouble : public IKolvexDictionary, public IKolvexDictionaryRegistration {
public:
    bool Recode = true;
    QString TRANSLATE_Content(const QString& codeText, qint32, qint32, bool, TTranslateOptions,
                              TTranslateTextKind) override
    {
        return codeText;
    }
    qint32 PARAMS_GetBreakProzent() override { return 60; }
    bool UseRecode() override { return Recode; }
    QList<qint32> GetCodeTypes(const QString& code) override
    {
        // Gives the code "G" the types 1 and 4; other codes have none.
        return code == QLatin1String("G") ? QList<qint32>{1, 4} : QList<qint32>{};
    }
    // Upper case makes a recoded text easy to tell from an untouched one.
    QString RecodeInputCodes(const QString& codeText, bool, qint32) override { return codeText.toUpper(); }
    IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor) override
    {
        return descriptor == QLatin1String("SOIL") ? this : nullptr;
    }
};

TEST_F(RecordTest, DictionaryCodeTypesAndRecoding)
{
    DictionaryDouble dictionary;
    // The registration is global and now points to a local object, so the previous one is kept and
    // put back at the end. Use EXPECT in between, as a failing ASSERT would leave the test before
    // that.
    IKolvexDictionaryRegistration* previous = InstallKolvexDictionaryRegistration(&dictionary);
    Table->GetFieldDefs()->GetFieldDef(1)->SetField_Dic(QStringLiteral("SOIL"));
    Table->GetFieldDefs()->GetFieldDef(1)->SetField_Dic(QStringLiteral("SOIL"));
    Table->GetFieldDefs()->GetFieldDef(5)->SetField_Dic(QStringLiteral("SOIL"));
    Record->SetValue(1, QStringLiteral("G"));
    EXPECT_TRUE(Record->GetValueHasCodeType(QStringLiteral("NAME"), 4));
    EXPECT_FALSE(Record->GetValueHasCodeType(QStringLiteral("NAME"), 2));
    // DEPTH has no dictionary assigned, so there is no code type to find.
    EXPECT_FALSE(Record->GetValueHasCodeType(QStringLiteral("DEPTH"), 4));
    // Fields from index 2 on are recoded.
    Record->SetValue(1, QStringLiteral("s,u"));
    Record->SetValue(5, QStringLiteral("s,u"));
    Record->RecodeInputCodes(Table->GetTableStructure());
    // Both fields have the same dictionary and the same text, so the difference comes from the
    // field position alone.
    EXPECT_EQ(Record->GetValue(1), QStringLiteral("s,u"));
    EXPECT_EQ(Record->GetValue(5), QStringLiteral("S,U"));
    // With recoding switched off in the dictionary the text must stay in lower case.
    dictionary.Recode = false;
    Record->SetValue(5, QStringLiteral("t"));
    Record->RecodeInputCodes(Table->GetTableStructure());
    EXPECT_EQ(Record->GetValue(5), QStringLiteral("t"));
    InstallKolvexDictionaryRegistration(previous);
}

}  // namespace
}  // namespace TK_Record_test
