/*
 * Exercises the table methods that work on measurement records: finding repeated, nearest and
 * neighbouring samples by date, preparing and filtering rows for a calculation, and rewriting
 * values by unit, offset, code or formula. Most tests build a table with the fixed layout of
 * Samples, run one method and compare a whole column as texts, which shows changed values,
 * untouched ones and the record order together. Fields are addressed by bare index, so the layout
 * and the expectations must be changed together. The recoding test also swaps the dictionary
 * registration and must put it back itself.
 */
#include "tables/TK_Table.h"

#include "core/collections/TStringList.h"
#include "core/model/TK_KolvexCollection.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_MesValueExtension.h"
#include "tests/tables/Records_fixture.h"

#include <QtCore/QDate>

namespace TK_Table_Measurement_test {
namespace {

// Converts a date to the day count from 30 December 1899 that the date arguments use; 1 January
// 1900 gives 2. The result is a whole number, as a time of day is passed separately as text.
double Day(int year, int month, int day)
{
    return double(QDate(1899, 12, 30).daysTo(QDate(year, month, day)));
}

class TableMeasurementTest : public RecordsFixture {
protected:
    // A measurement table: INVID, SMPID, SMPNAME, SMPDATE, SMPTIME and the parameters P1, P2.
    static TKOwned<TKClass_Table> Samples()
    {
        // The tests rely on these positions: 1 is SMPID, 3 SMPDATE, 5 P1 and 6 P2.
        return MakeTable({"INVID:C", "SMPID:N", "SMPNAME:C", "SMPDATE:D", "SMPTIME:C", "P1:N:10:3", "P2:N:10:3"}, 8);
    }
    // Reads the field in record order, so a comparison also notices removed or reordered records.
    static QStringList Column(const TKClass_Table& table, qint32 field)
    {
        QStringList texts;
        for (qsizetype i = 0; i < table.GetRecordCount(); ++i)
            texts.append(table.GetRecord(i)->GetValue(field));
        return texts;
    }
};

// Samples with equal date and time form a group; with the last argument true, the name must agree
// as well. A group is reported from two members on, as the SMPIDs joined by a bar in one list and
// a label with the count in the other.
TEST_F(TableMeasurementTest, FindMultipleMesRecords)
{
    TKOwned<TKClass_Table> table = Samples();
    AddRow(*table, {"P", "7", "A", "01.03.2021", "10:00"});
    AddRow(*table, {"P", "8", "A", "01.03.2021", "11:00"});
    AddRow(*table, {"P", "9", "B", "01.03.2021", "10:00"});
    AddRow(*table, {"P", "10", "A", "02.03.2021", "11:00"});
    AddRow(*table, {"P", "12", "A", "01.03.2021", "10:00"});
    AddRow(*table, {"P", "13", "C", "01.03.2021", "11:00"});
    TStringList list;
    TStringList names;
    // This entry must disappear, which shows that the method empties the lists before filling
    // them.
    list.Add(QStringLiteral("old"));
    table->FindMultipleMesRecords(list, names, false);
    ASSERT_EQ(list.Count(), 2);
    // The names A, B and A do not matter here. Sample 10 has the same time as 8 and 13 but another
    // day, stays alone and is not listed.
    EXPECT_EQ(list.Strings(0), QStringLiteral("7|9|12"));
    // The label begins with a blank because the place of the name stays empty when names are not
    // compared.
    EXPECT_EQ(names.Strings(0), QStringLiteral(" 01.03.2021 10:00\t(3)"));
    EXPECT_EQ(list.Strings(1), QStringLiteral("8|13"));
    EXPECT_EQ(names.Strings(1), QStringLiteral(" 01.03.2021 11:00\t(2)"));

    table->FindMultipleMesRecords(list, names, true);
    ASSERT_EQ(list.Count(), 1);
    // Sample 9 has the name B and drops out of the first group. Samples 8 and 13 are called A and
    // C, so the second group is gone altogether.
    EXPECT_EQ(list.Strings(0), QStringLiteral("7|12"));
    EXPECT_EQ(names.Strings(0), QStringLiteral("A 01.03.2021 10:00\t(2)"));

    TKOwned<TK_Kolvex> copies = TK_Kolvex::CreateRoot<TK_Kolvex>();
    // The text has the form of a list entry from above. The id 99 has no record and is skipped
    // without leaving a gap in the result.
    table->GetMultipleMesRecords(QStringLiteral("7|99|12"), copies.get());
    ASSERT_EQ(copies->Count(), 2);
    auto* first = dynamic_cast<TKClass_Record*>(copies->At(0));
    ASSERT_NE(first, nullptr);
    // The collection receives copies, so changing or freeing them does not touch the table.
    EXPECT_NE(first, table->GetRecord(0));
    EXPECT_EQ(first->GetValue(2), QStringLiteral("A"));
    EXPECT_EQ(dynamic_cast<TKClass_Record*>(copies->At(1))->GetValue(1), QStringLiteral("12"));

    TKOwned<TKClass_Table> empty = Samples();
    // Both lists still hold the last result; an empty table must clear them too.
    empty->FindMultipleMesRecords(list, names, false);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(names.Count(), 0);
}

// The target is 10 May. A sample before or after it may win: 9 beats 12 by one day to two. At
// equal distance the later one is taken, so 8 and 12 give 12. There is also a limit: a sample 3
// days away is found, while 1 and 30, at 9 and 20 days, give none.
TEST_F(TableMeasurementTest, FindNearestMesRecord)
{
    const struct {
        QList<int> days;
        int expected;   // day of the month, 0 for none
    } cases[] = {
        {{6, 8, 11, 30}, 11}, {{8, 12}, 12}, {{1, 30}, 0}, {{7, 10, 11}, 10}, {{7, 9, 12, 13}, 9}, {{13}, 13}, {{}, 0},
    };
    for (const auto& c : cases) {
        TKOwned<TKClass_Table> table = Samples();
        // The day is stored as SMPID too, so the id of the found record tells which day was
        // chosen. In the date it is padded to two digits, 6 becoming 06.05.2021.
        for (const int day : c.days)
            AddRow(*table, {"P", QString::number(day), "", QStringLiteral("%1.05.2021").arg(day, 2, 10, QChar(u'0'))});
        const TKClass_Record* found = table->FindNearestMesRecord(3, Day(2021, 5, 10));
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(found ? found->GetValue(1) : QString(), c.expected == 0 ? QString() : QString::number(c.expected));
    }
}

// Looks up the samples of one INVID around a moment and fills two records. The code is 2 for an
// exact hit, where both records hold the same sample, 4 for a moment between two samples, 3 if
// there is only a later one and 1 if there is no later one. Rows of other INVIDs lie in between
// and must be ignored.
TEST_F(TableMeasurementTest, FindMesRecordsByDate)
{
    TKOwned<TKClass_Table> table = Samples();
    AddRow(*table, {"B", "1", "", "01.01.2021", "08:00"});
    AddRow(*table, {"A", "2", "", "10.01.2021", "08:00"});
    AddRow(*table, {"B", "3", "", "15.01.2021", "08:00"});
    AddRow(*table, {"A", "4", "", "20.01.2021", "12:00"});
    // Detached records with the fields of the table; the call writes its results into them.
    TKOwned<TKClass_Record> before = table->GetTableData()->CreateDetachedRecord();
    TKOwned<TKClass_Record> after = table->GetTableData()->CreateDetachedRecord();
    const struct {
        const char* invid;
        // An empty time compares the day alone, so sample 4 of 20 January is a hit. With 11:00 it
        // lies later, as it was taken at 12:00, and with 13:00 it lies earlier.
        const char* time;
        double date;
        qint32 code;
        const char* before;
        const char* after;
    } cases[] = {
        // The first sample of A lies after the date, although the table's first does not.
        {"A", "", Day(2021, 1, 5), 3, "", "2"},
        {"A", "", Day(2021, 1, 12), 4, "2", "4"},
        {"A", "", Day(2021, 1, 20), 2, "4", "4"},
        {"A", "12:00", Day(2021, 1, 20), 2, "4", "4"},
        {"A", "13:00", Day(2021, 1, 20), 1, "4", ""},
        {"A", "11:00", Day(2021, 1, 20), 4, "2", "4"},
        {"B", "", Day(2021, 1, 12), 4, "1", "3"},
        {"C", "", Day(2021, 1, 12), 1, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QLatin1String(c.invid), QLatin1String(c.time)).arg(c.date).toStdString());
        // A leftover mark in P2. It has to vanish even if no sample is found, so a caller never
        // reads values of an earlier search.
        before->SetValue(6, QStringLiteral("stale"));
        after->SetValue(6, QStringLiteral("stale"));
        EXPECT_EQ(table->FindMesRecordsByDate(QLatin1String(c.time), before.get(), QLatin1String(c.invid), after.get(),
                                              c.date),
                  c.code);
        EXPECT_EQ(before->GetValue(1), QLatin1String(c.before));
        EXPECT_EQ(after->GetValue(1), QLatin1String(c.after));
        EXPECT_TRUE(before->GetValue(6).isEmpty());
    }
    TKOwned<TKClass_Table> empty = Samples();
    // An empty table gives 0, unlike the 1 for an INVID without samples in a filled table.
    EXPECT_EQ(empty->FindMesRecordsByDate(QString(), before.get(), QStringLiteral("A"), after.get(), Day(2021, 1, 1)), 0);
}

// A value marked with the sign < is written as a negative number, 0.5 becoming -0.5, so that the
// limit survives in a plain number.
TEST_F(TableMeasurementTest, SetMesUnderLimitForExport)
{
    TKOwned<TKClass_Table> table = Samples();
    TKClass_Record* record = AddRow(*table, {"P", "1", "", "", "", "0.5", "0.7"});
    TKClass_Record* second = AddRow(*table, {"P", "2", "", "", "", "-0.5", "3"});
    record->GetValueExtWrite(5)->SetMesChar(QStringLiteral("<"));
    // An extension that holds only a comment does not trigger the change.
    record->GetValueExtWrite(6)->SetMesComment(QStringLiteral("no limit"));
    // This value is already negative and must not be turned back to 0.5, so running the method
    // again does no harm.
    second->GetValueExtWrite(5)->SetMesChar(QStringLiteral("<"));
    table->SetMesUnderLimitForExport();
    EXPECT_EQ(record->GetValue(5), QStringLiteral("-0.5"));
    EXPECT_EQ(record->GetValue(6), QStringLiteral("0.7"));
    EXPECT_EQ(second->GetValue(5), QStringLiteral("-0.5"));
    EXPECT_EQ(second->GetValue(6), QStringLiteral("3"));
    // The mark itself stays on the record.
    EXPECT_EQ(record->GetValueExtRead(5)->MesChar(), QStringLiteral("<"));
}

// Takes the rows of the wanted INVIDs from the source, then narrows them selector by selector. A
// and B bring samples 1, 2 and 3; P1 above 6 leaves 2 and 3; SMPID unequal to 2 leaves 3. Sample 4
// would pass both selectors but belongs to C.
TEST_F(TableMeasurementTest, PrepareDataForCalulation)
{
    TKOwned<TKClass_Table> source = Samples();
    AddRow(*source, {"A", "1", "", "", "", "5"});
    AddRow(*source, {"B", "2", "", "", "", "7"});
    AddRow(*source, {"A", "3", "", "", "", "9"});
    AddRow(*source, {"C", "4", "", "", "", "8"});
    TKOwned<TKClass_Table> table = Samples();
    TStringList invids({QStringLiteral("A"), QStringLiteral("B")});
    // A selector that does not parse is skipped; the others apply in order.
    TStringList selectors({QStringLiteral("$P1$ > 6"), QStringLiteral("$NOFIELD$ >"), QStringLiteral("$SMPID$ <> 2")});
    table->PrepareDataForCalulation(source.get(), &invids, selectors, QString());
    EXPECT_EQ(Column(*table, 1), QStringList({"3"}));
    // The rows were copied, not moved, so the source can serve another selection.
    EXPECT_EQ(source->GetRecordCount(), 4);
    // Each field is opened for negative values, which statistics would otherwise not take as they
    // stand.
    for (qsizetype i = 0; i < table->GetFieldDefs()->Count(); ++i)
        EXPECT_TRUE(table->GetFieldDefs()->GetFieldDef(i)->GetOptionBit(TKClass_FieldDef::OptMesParamNegativeAllowed));

    // Without a list of INVIDs only the selector counts. The old row 3 is not there twice and row
    // 1 is back, so the table was emptied and filled from the source again.
    table->PrepareDataForCalulation(source.get(), TStringList({QStringLiteral("$INVID$ = 'A'")}));
    EXPECT_EQ(Column(*table, 1), QStringList({"1", "3"}));
}

// Only P1 is given the conversion option and a unit pair, and P2 serves as the control column.
TEST_F(TableMeasurementTest, UnitConvert)
{
    TKOwned<TKClass_Table> table = Samples();
    TKClass_FieldDef* field = table->GetFieldDefs()->GetFieldDef(5);
    field->SetOptionBit(TKClass_FieldDef::OptUnitConversion, true);
    field->SetField_Unit(QStringLiteral("m_ft"));
    AddRow(*table, {"P", "1", "", "", "", "1", "1"});
    AddRow(*table, {"P", "2", "", "", "", "0", "2"});
    AddRow(*table, {"P", "3", "", "", "", "", "3"});
    AddRow(*table, {"P", "4", "", "", "", "0.0000000000001", "4"});
    // Rounded to the decimals of the target unit (the field's 3).
    table->UnitConvert(tuc_imperial, 1);
    // One metre is 3.28084 feet, written as 3.281. Zero, an empty text and a value next to zero
    // keep their texts; rounding would have turned the last one into 0.000.
    EXPECT_EQ(Column(*table, 5), QStringList({QStringLiteral("3.281"), "0", "", "0.0000000000001"}));
    // Fields without conversion stay.
    EXPECT_EQ(Column(*table, 6), QStringList({"1", "2", "3", "4"}));
}

// The name of the third field asks for its value to be added to the begin depth. In metric use the
// offset is in centimetres: 1.00 + 10 / 100 = 1.10. In imperial use it is in inches: 1 + 10 / 12 =
// 1.83 and 2 + 35 / 12 = 4.92.
TEST_F(TableMeasurementTest, ReCalculateOffsets)
{
    for (const bool imperial : {false, true}) {
        TKOwned<TKClass_Table> table = MakeTable({"INVID:C", "ZBEG:N:6:2", "___;%BEG+OFF:N:6:2"}, 8);
        AddRow(*table, {"P", "2.00", "35"});
        AddRow(*table, {"P", "1.00", "10"});
        table->ReCalculateOffsets(1, true, imperial);
        // The shallower record comes first although it was added second, so the records are sorted
        // as well.
        EXPECT_EQ(Column(*table, 2), imperial ? QStringList({"1.83", "4.92"}) : QStringList({"1.10", "2.35"}));
    }
    // A field simply named OFF carries no such request and keeps its 35.
    TKOwned<TKClass_Table> without = MakeTable({"INVID:C", "ZBEG:N", "OFF:N"}, 8);
    AddRow(*without, {"P", "2", "35"});
    without->ReCalculateOffsets(1, true, false);
    EXPECT_EQ(Column(*without, 2), QStringList({"35"}));
}

// One object plays both parts: as registration it hands out itself as the dictionary for SOIL and
// nothing for other names. Recoding to capitals makes each converted text easy to recognise.
class RecodingDictionary : public IKolvexDictionary, public IKolvexDictionaryRegistration {
public:
    // Switches recoding off during the test without another dictionary.
    bool Recode = true;
    QString TRANSLATE_Content(const QString& codeText, qint32, qint32, bool, TTranslateOptions,
                              TTranslateTextKind) override
    {
        return codeText;
    }
    qint32 PARAMS_GetBreakProzent() override { return 60; }
    bool UseRecode() override { return Recode; }
    QString RecodeInputCodes(const QString& codeText, bool, qint32) override { return codeText.toUpper(); }
    IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor) override
    {
        return descriptor == QLatin1String("SOIL") ? this : nullptr;
    }
};

TEST_F(TableMeasurementTest, RecodeInputCodes)
{
    RecodingDictionary dictionary;
    // The dictionary is a local object, so the former registration must be back before the test
    // returns. That is why the test uses EXPECT throughout: a failed ASSERT would leave the
    // function early.
    IKolvexDictionaryRegistration* previous = InstallKolvexDictionaryRegistration(&dictionary);
    TKOwned<TKClass_Table> table = MakeTable({"INVID:C", "RECNR:N", "SOIL:C"}, 8);
    table->GetFieldDefs()->GetFieldDef(2)->SetField_Dic(QStringLiteral("SOIL"));
    AddRow(*table, {"P", "1", "g,s"})->SetRecordState(trst_update);
    AddRow(*table, {"P", "2", "g,s"})->SetRecordState(trst_read);
    AddRow(*table, {"P", "3", "u"})->SetRecordState(trst_update);
    table->RecodeInputCodes();
    // Only records in the state trst_update are recoded; the second one was just read and keeps
    // its small letters.
    EXPECT_EQ(Column(*table, 2), QStringList({"G,S", "g,s", "U"}));
    dictionary.Recode = false;
    table->GetRecord(0)->SetValue(2, QStringLiteral("t"));
    table->RecodeInputCodes();
    // With recoding off, the t of an updated record stays as it is.
    EXPECT_EQ(table->GetRecord(0)->GetValue(2), QStringLiteral("t"));
    InstallKolvexDictionaryRegistration(previous);
}

TEST_F(TableMeasurementTest, CalculateSimpleParamFormel)
{
    TKOwned<TKClass_Table> table = Samples();
    AddRow(*table, {"P", "1", "", "", "", "2"});
    AddRow(*table, {"P", "2", "", "", "", "abc"});
    AddRow(*table, {"P", "3", "", "", "", ""});
    AddRow(*table, {"P", "4", "", "", "", "1.5"});
    table->CalculateSimpleParamFormel(QStringLiteral("$param$ * 3 + 1"), 5);
    EXPECT_EQ(Column(*table, 5), QStringList({"7", "abc", "", "5.5"}));
    // The value is an operand: a text that would change the formula is left alone.
    table->GetRecord(0)->SetValue(5, QStringLiteral("1) + (100"));
    // Put in as text, the first value would give (1) + (100) / 3, a valid formula with a wrong
    // meaning. It is not a number and therefore stays, while 5.5 / 3 is stored as 1.83333333333.
    table->CalculateSimpleParamFormel(QStringLiteral("($PARAM$) / 3"), 5);
    EXPECT_EQ(Column(*table, 5), QStringList({"1) + (100", "abc", "", "1.83333333333"}));
    // A formula that does not build or calculate leaves every value.
    table->CalculateSimpleParamFormel(QStringLiteral("$PARAM$ * * 2"), 5);
    table->CalculateSimpleParamFormel(QString(), 5);
    EXPECT_EQ(Column(*table, 5), QStringList({"1) + (100", "abc", "", "1.83333333333"}));
}

}  // namespace
}  // namespace TK_Table_Measurement_test
