/*
 * Tests a parser that resolves $...$ references in record formulas, plausibility rules and
 * calculation formulas against small in-memory tables. Record formulas and rules are prepared by
 * an Initialize call and then run for one record after another, while calculation formulas are
 * handed over together with the record; states, results and messages are read from the parser, not
 * from the source lists. Data from outside the table arrives through callbacks, which the tests
 * fill with lambdas. The ion balance evaluation and the record formula hook are installed through
 * free functions outside the parser, so a test that installs one also takes it back.
 */
#include "measurements/data/TK_MacroParser.h"

#include "config/KolvexStartupSteps.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_ClassRegistry.h"
#include "measurements/TK_CalcFormula.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/data/KolvexHydroChemicalEvaluation.h"
#include "measurements/data/TK_MesdataData.h"
#include "measurements/data/TK_MesdataDataType.h"
#include "measurements/data/TK_SystemMeasurementDescription.h"
#include "projects/TK_KolvexObject.h"
#include "tables/KolvexRecordFormula.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/measurements/Measurements_fixture.h"
#include "tests/projects/KolvexObject_fixture.h"

#include <gtest/gtest.h>

namespace TK_MacroParser_test {
namespace {

using namespace Qt::StringLiterals;

// The sample description's water data type L01 (TEMP, PH, NOTE) loaded with three samples of
// one measuring point, and its sieve data type K79 (MESH) with one sample of the same point:
//   record 0: S1  TEMP 10  PH 7    NOTE "well A"
//   record 1: S2  TEMP 12  PH 8.5  NOTE "pump_1"
//   record 2: S3  (empty)  PH 6    (no note)
//   K79: S2 MESH 0.063 and S9 MESH 2
class MacroParserTest : public KolvexObjectFixture {
protected:
    void RegisterClasses() override
    {
        // The base registration has to come first, because a later call puts
        // TKClass_MesdataDataType on an id that the base has already used.
        KolvexObjectFixture::RegisterClasses();
        RegisterMeasurementsModelClasses();
        // The fixture's stand-in holds the class id of the dynamic measurement data.
        RegisterModelClass<TKClass_MesdataDataType>(MesdataDataTypeClassID);
        RegisterMacroParserClasses();
    }
    void SetUp() override
    {
        KolvexObjectFixture::SetUp();
        Description = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
        FillSampleDescription(*Description);
        Water = TK_Kolvex::CreateRoot<TKClass_MesdataDataType>();
        Water->InitializeDataType(Description->GetDataTypes()->FindDataType(u"L01"_s));
        Sieves = TK_Kolvex::CreateRoot<TKClass_MesdataDataType>();
        // K79 is looked up by a different call than L01. The assertion below stops the set-up if
        // no data type was found, before its table is filled.
        Sieves->InitializeDataType(Description->DATATYPE_COMPLEX_FindDataType(u"K79"_s));
        ASSERT_NE(Sieves->DataType(), nullptr);
        AddSample(*Water->DatTypTable(), u"S1"_s, {{u"TEMP"_s, u"10"_s}, {u"PH"_s, u"7"_s}, {u"NOTE"_s, u"well A"_s}});
        AddSample(*Water->DatTypTable(), u"S2"_s, {{u"TEMP"_s, u"12"_s}, {u"PH"_s, u"8.5"_s}, {u"NOTE"_s, u"pump_1"_s}});
        AddSample(*Water->DatTypTable(), u"S3"_s, {{u"PH"_s, u"6"_s}});
        // S9 is appended before S2 on purpose of the lookup: a parser that took the first sieve
        // row instead of the one with the same SMPID would read 2, not 0.063.
        AddSample(*Sieves->DatTypTable(), u"S9"_s, {{u"MESH"_s, u"2"_s}});
        AddSample(*Sieves->DatTypTable(), u"S2"_s, {{u"MESH"_s, u"0.063"_s}});
        Parser = TK_Kolvex::CreateRoot<TKClass_MacroParser>();
        Parser->SetObjectType(u"BRG"_s);
        Parser->SetDataType(u"L01"_s);
    }
    // Releases in reverse order of creation. The data types handed to Water and Sieves came from
    // Description, so it goes after them, and the base fixture is taken down last.
    void TearDown() override
    {
        Parser.reset();
        Sieves.reset();
        Water.reset();
        Description.reset();
        KolvexObjectFixture::TearDown();
    }
    // Appends a sample with a fixed INVID, so samples differ by SMPID and by the given values.
    // Fields that are not listed stay unset, which is how S3 gets no TEMP and no NOTE. The table
    // keeps ownership of the returned record.
    static TKClass_Record* AddSample(TKClass_Table& table, const QString& sample,
                                     const QList<std::pair<QString, QString>>& values)
    {
        TKClass_Record* record = table.AppendRecord();
        record->SetValueByFieldName(u"INVID"_s, u"AB12340007"_s);
        record->SetValueByFieldName(u"SMPID"_s, sample);
        for (const auto& [field, value] : values)
            record->SetValueByFieldName(field, value);
        // Set after the values, so the record ends up as trst_read whatever the writes did to its
        // state. Later tests rely on this to detect a change to trst_update.
        record->SetRecordState(trst_read);
        return record;
    }
    const TKClass_FieldDefs& Fields() const { return *Water->DatTypTable()->GetFieldDefs(); }
    TKClass_Record& Row(qsizetype index) const { return *Water->DatTypTable()->GetRecord(index); }
    // Prepares the formula afresh on each call and evaluates it for one row of the water table.
    // Success is reported through ok, separately from the value, since 0 can also be a proper
    // result.
    double Calc(const QString& formula, qsizetype row, bool& ok)
    {
        Parser->InitializeRecordFormula(formula, Fields(), 0);
        return Parser->CalculateRecordFormula(Row(row), ok);
    }

    TKOwned<TKClass_MeasurementDescription> Description;
    TKOwned<TKClass_MesdataDataType> Water;
    TKOwned<TKClass_MesdataDataType> Sieves;
    TKOwned<TKClass_MacroParser> Parser;
};

TEST_F(MacroParserTest, VariablesReachOtherRecordsOfTheTable)
{
    // The offset in parentheses counts records from the current one, and "~" stands for an end of
    // the table. Row 1 with (-1) reads PH 7 of row 0, and "$L01:PH$ + $TEMP$" on row 0 gives 7 +
    // 10 = 17. A reference that leads nowhere makes the whole formula fail with value 0.
    const struct {
        const char* Formula;
        qsizetype Row;
        bool Ok;
        double Value;
    } cases[] = {
        {"$PH(-1)$", 1, true, 7},       // the record before
        {"$PH(1)$", 1, true, 6},        // the record after
        {"$PH(-~)$", 2, true, 7},       // the first record
        {"$PH(~)$", 0, true, 6},        // the last record
        {"$PH(+~)$", 0, true, 6},
        {"$PH(x)$", 1, true, 8.5},      // no integer: offset 0
        {"$L01:PH(-1)$", 2, true, 8.5}, // with the data type's prefix
        {"$L01:PH$ + $TEMP$", 0, true, 17},
        {"$PH(-1)$", 0, false, 0},      // before the first record
        {"$PH(3)$", 1, false, 0},       // past the last record
        {"$TEMP(1)$", 1, false, 0},     // the value there is empty
        {"$NOSUCH(-1)$", 1, false, 0},  // no such field
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Formula);
        // Starts with the opposite of the expected flag, so a call that leaves ok untouched fails
        // the test.
        bool ok = !c.Ok;
        const double value = Calc(QString::fromLatin1(c.Formula), c.Row, ok);
        EXPECT_EQ(ok, c.Ok);
        EXPECT_DOUBLE_EQ(value, c.Value);
    }
}

TEST_F(MacroParserTest, RulesJudgeRecordsByTheirMode)
{
    // Under pm_Plausible a formula that is false breaks the rule; under pm_UnPlausible one that is
    // true does. A rule that cannot be calculated leaves the record plausible. PH 8.5 on row 1
    // thus fails "<= 8", and 8.5 - 7 = 1.5 fails "< 1", while row 0 has no record before it and
    // gives pstate_NotCalculable. A missing text compared with "=" still counts as calculated,
    // unlike the empty number in "$TEMP$ < 11".
    const struct {
        const char* Formula;
        TPlausiMode Mode;
        qsizetype Row;
        bool Plausible;
        TPlausiState State;
    } cases[] = {
        {"$PH$ >= 6.5 and $PH$ <= 8", pm_Plausible, 0, true, pstate_Calculated},
        {"$PH$ >= 6.5 and $PH$ <= 8", pm_Plausible, 1, false, pstate_Calculated},
        {"$PH$ > 8", pm_UnPlausible, 1, false, pstate_Calculated},
        {"$PH$ > 8", pm_UnPlausible, 0, true, pstate_Calculated},
        // An empty value cannot mark a record under pm_Plausible.
        {"$TEMP$ < 11", pm_Plausible, 2, true, pstate_NotCalculable},
        {"$NOTE$ = 'well A'", pm_Plausible, 2, true, pstate_Calculated},
        // A field the record lacks: missing, so not implausible either.
        {"$NOSUCH$ = 'x'", pm_Plausible, 0, true, pstate_Calculated},
        {"$NOSUCH$ = 'x'", pm_UnPlausible, 0, true, pstate_Calculated},
        // Wildcards: "_" one character, "%" any text.
        {"$NOTE$ LIKE 'pump_'", pm_UnPlausible, 1, true, pstate_Calculated},
        {"$NOTE$ LIKE 'pump__'", pm_UnPlausible, 1, false, pstate_Calculated},
        {"$NOTE$ LIKE 'w%'", pm_Plausible, 1, false, pstate_Calculated},
        // Against the record before.
        {"$PH$ - $PH(-1)$ < 1", pm_Plausible, 1, false, pstate_Calculated},
        {"$PH$ - $PH(-1)$ < 1", pm_Plausible, 0, true, pstate_NotCalculable},
        {"$PH$ >", pm_Plausible, 0, true, pstate_NotCalculable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Formula);
        TKOwned<TKClass_Plausibilities> rules = TK_Kolvex::CreateRoot<TKClass_Plausibilities>();
        rules->AddPlausibility(u"rule"_s, QString::fromLatin1(c.Formula), u"broken"_s)->SetPlausiMode(c.Mode);
        // The second argument is a bit mask of rule types, one bit per type. The rule added above
        // was given no type and is taken under the pt_Error bit.
        Parser->InitializePlausibilities(*rules, 1u << pt_Error);
        Parser->CalculateMesRecordPlausibilities(Row(c.Row), Fields());
        ASSERT_EQ(Parser->GetPlausibilities()->Count(), 1);
        // The outcome is read from the parser's own list, which was built by
        // InitializePlausibilities.
        const TKClass_Plausibility* rule = Parser->GetPlausibilities()->Plausibility(0);
        EXPECT_EQ(rule->IsPlausible, c.Plausible);
        EXPECT_EQ(rule->PlausiState, c.State);
    }
}

TEST_F(MacroParserTest, BrokenErrorRulesWriteTheirMessagesIntoTheValidation)
{
    TKOwned<TKClass_Plausibilities> rules = TK_Kolvex::CreateRoot<TKClass_Plausibilities>();
    // The third argument is the message, whose references are filled from the record that broke
    // the rule.
    rules->AddPlausibility(u"pH"_s, u"$PH$ <= 8"_s, u"pH $PH$ of '$SMPID$' too high"_s);
    rules->AddPlausibility(u"warm"_s, u"$TEMP$ > 11"_s, u"warm"_s)->SetPlausiMode(pm_UnPlausible);
    rules->Plausibility(1)->SetPlausiType(pt_Message);
    rules->AddPlausibility(u"off"_s, u"$PH$ < 0"_s, u"off"_s)->SetEnabled(false);

    // One of the three rules remains: "warm" is left out by its type and "off" because it is
    // disabled. Indexes into the parser's list can therefore differ from those in the source list.
    Parser->InitializePlausibilities(*rules, 1u << pt_Error);
    ASSERT_EQ(Parser->GetPlausibilities()->Count(), 1);
    EXPECT_EQ(Parser->GetPlausibilities()->Plausibility(0)->GetPlausiType(), pt_Error);
    EXPECT_EQ(Parser->GetPlausibilities()->Plausibility(0)->PlausiState, pstate_NotCalculated);

    Parser->CalculateMesRecordPlausibilities(Row(1), Fields());
    EXPECT_FALSE(Parser->GetPlausibilities()->Plausibility(0)->IsPlausible);
    TTK_ValidInfo info;
    // Returns true when a broken rule was written into info, which then turns invalid and carries
    // the filled message.
    EXPECT_TRUE(Parser->SetPlausibilityValidInfo(info));
    EXPECT_FALSE(info.IsValid);
    EXPECT_EQ(info.ErrorMessage, u"pH 8.5 of 'S2' too high"_s);

    // The prepared rules are reused for another record without a new Initialize call. PH 7 keeps
    // the rule, so the result of record 1 must not remain.
    Parser->CalculateMesRecordPlausibilities(Row(0), Fields());
    TTK_ValidInfo untouched;
    untouched.ErrorMessage = u"before"_s;
    // With no broken rule the call returns false and leaves the given info alone, including a
    // message that was there before.
    EXPECT_FALSE(Parser->SetPlausibilityValidInfo(untouched));
    EXPECT_TRUE(untouched.IsValid);
    EXPECT_EQ(untouched.ErrorMessage, u"before"_s);

    // Both kinds: the warning breaks on record 1 as well.
    Parser->InitializePlausibilities(*rules, (1u << pt_Error) | (1u << pt_Message));
    // TEMP 12 is above 11, which breaks the pm_UnPlausible rule. The disabled rule is still
    // missing under the wider mask, hence a count of 2.
    Parser->CalculateMesRecordPlausibilities(Row(1), Fields());
    ASSERT_EQ(Parser->GetPlausibilities()->Count(), 2);
    EXPECT_FALSE(Parser->GetPlausibilities()->Plausibility(1)->IsPlausible);
    EXPECT_EQ(Parser->PlausibilityMessage(1), u"warm"_s);
}

TEST_F(MacroParserTest, MessagesFillEveryReferenceOnceThroughTheObject)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    object->GENDATA_FindRecord(u"GD_MAIN"_s)->SetValueByFieldName(u"NUMF"_s, u"4.5"_s);
    // The short name itself contains "$PH$". It must appear literally in the message, which shows
    // that inserted text is not searched for references again.
    object->GENDATA_FindRecord(u"GD_MAIN"_s)->SetValueByFieldName(u"SHORTNAME"_s, u"B $PH$"_s);
    // The lambda captures the local object by reference, while Parser lives until TearDown, so the
    // callback may be used only within this test.
    Parser->OnGetKolvexObject = [&](const QString&) -> TKClass_KolvexObject* { return object.get(); };
    TKOwned<TKClass_Plausibilities> rules = TK_Kolvex::CreateRoot<TKClass_Plausibilities>();
    // The message mixes sources: the current PH comes out with its two decimals as 8.50, the one
    // from the record before as the stored text 7, and the unknown field as nothing. The
    // apostrophe in "pH's" must not start a quoted text that hides the references after it.
    rules->AddPlausibility(u"pH"_s, u"$PH$ <= 8"_s,
                           u"pH's $PH$ after $PH(-1)$ at $SHORTNAME$, $NUMF$; $NOTE$ $NOSUCH$."_s);
    Parser->InitializePlausibilities(*rules, 1u << pt_Error);
    Parser->CalculateMesRecordPlausibilities(Row(1), Fields());
    // The object translates its general data and the record's fields (in their decimals); a value
    // holding "$" stays as it is.
    EXPECT_EQ(Parser->PlausibilityMessage(0), u"pH's 8.50 after 7 at B $PH$, 4.50; pump_1 ."_s);
}

TEST_F(MacroParserTest, FormulasFillTargetsFromRecordsObjectAndOtherDataTypes)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    object->GENDATA_FindRecord(u"GD_MAIN"_s)->SetValueByFieldName(u"NUMF"_s, u"4.5"_s);
    QStringList objectCalls;
    // Logs the key it is asked for, so the test can check both the INVID and the number of
    // requests.
    Parser->OnGetKolvexObject = [&](const QString& invid) -> TKClass_KolvexObject* {
        objectCalls.append(invid);
        return object.get();
    };
    QStringList dataCalls;
    // Receives the parser's own data type and the one referred to. Returning null for anything but
    // K79 plays the case of a data type without data.
    Parser->OnGetDataTypeData = [&](const QString& own, const QString& related) -> TKClass_MesdataDataType* {
        dataCalls.append(own + u'>' + related);
        return related == u"K79"_s ? Sieves.get() : nullptr;
    };

    TKOwned<TKClass_CalcFormulas> formulas = TK_Kolvex::CreateRoot<TKClass_CalcFormulas>();
    // Reads the sieve row with the same sample: 0.063 * 100 = 6.3, stored as "6.30" in the PH
    // field.
    formulas->AddFormula(u"pH from mesh"_s, u"$K79:MESH$ * 100"_s, u"PH"_s);
    // NUMF is no field of the record but general data of the object, giving 4.5 * 2 = 9. The
    // target may carry the prefix of the parser's own data type.
    formulas->AddFormula(u"temp from object"_s, u"$NUMF$ * 2"_s, u"L01:TEMP"_s)->SetCondition(u"$NOTE$ LIKE 'pump%'"_s);
    formulas->AddFormula(u"never"_s, u"1"_s, u"TEMP"_s)->SetCondition(u"$PH$ > 100"_s);
    // The callback answers null for XYZ, so the formula cannot be calculated and TEMP keeps the
    // value written before.
    formulas->AddFormula(u"unknown data type"_s, u"$XYZ:A$ + 1"_s, u"TEMP"_s);
    // The value is still worked out, 7 + 1 = 8, and kept as the result although there is no field
    // to store it in.
    formulas->AddFormula(u"no target"_s, u"$PH(-1)$ + 1"_s, u"NOFIELD"_s);
    // With no formula and a bare data type as target, the fulfilled condition alone gives the
    // result "1". It writes no field but leaves the action "1|K79".
    formulas->AddFormula(u"copy"_s, QString(), u"K79:"_s)->SetCondition(u"$PH$ > 1"_s);
    // A disabled formula stays in the result list as cfstate_NotCalculated, unlike a disabled
    // rule, which is dropped. Result indexes therefore match the source list.
    formulas->AddFormula(u"disabled"_s, u"2"_s, u"TEMP"_s)->SetEnabled(false);

    EXPECT_FALSE(Parser->HasCalculatedFormulas());
    TKClass_Record& record = Row(1);
    Parser->CalculateMesRecordFormulas(*formulas, record, Fields());

    const TKClass_CalcFormulas* results = Parser->GetFormulas();
    ASSERT_EQ(results->Count(), formulas->Count());
    const struct {
        TCalcFormulaState State;
        const char* Result;
    } expected[] = {
        {cfstate_Calculated, "6.30"},     // PH has two decimals
        {cfstate_Calculated, "9.0"},      // TEMP has one
        {cfstate_ConditionFalse, ""},
        {cfstate_NotCalculable, ""},
        {cfstate_NoTarget, "8"},
        {cfstate_Calculated, "1"},
        {cfstate_NotCalculated, ""},
    };
    // The expected rows are matched by position, which the count check above makes valid.
    for (qsizetype i = 0; i < results->Count(); ++i) {
        SCOPED_TRACE(results->Formula(i)->Name().toStdString());
        EXPECT_EQ(results->Formula(i)->CalculationState, expected[i].State);
        EXPECT_EQ(results->Formula(i)->CalculationResult, QString::fromLatin1(expected[i].Result));
        // The image index is the numeric value of the state, so reordering the enumeration would
        // also change the images.
        EXPECT_EQ(results->Formula(i)->GetCalculationStateImage(), qint32(expected[i].State));
        EXPECT_FALSE(results->Formula(i)->GetCalculationStateHint().isEmpty());
    }
    // The target is the very definition in the table's field list, not a copy; it is null when the
    // field was not found.
    EXPECT_EQ(results->Formula(0)->DestinationField, Fields().FindFieldDef(u"PH"_s));
    EXPECT_EQ(results->Formula(4)->DestinationField, nullptr);
    EXPECT_EQ(record.GetValue(u"PH"_s), u"6.30"_s);
    EXPECT_EQ(record.GetValue(u"TEMP"_s), u"9.0"_s);
    // Writing a changed value moves a record from trst_read to trst_update.
    EXPECT_EQ(record.RecordState(), trst_update);
    EXPECT_TRUE(Parser->HasCalculatedFormulas());
    // The object is requested once in the run, with the record's INVID.
    EXPECT_EQ(objectCalls, QStringList{u"AB12340007"_s});
    // The formula with the bare "K79:" target adds no request; just the two references to other
    // data types do.
    EXPECT_EQ(dataCalls, (QStringList{u"L01>K79"_s, u"L01>XYZ"_s}));
    // The source formulas keep no run-time state.
    EXPECT_EQ(formulas->Formula(0)->CalculationState, cfstate_NotCalculated);

    // An action that is already in the list is not added a second time, while an empty list
    // receives it.
    TStringList actions;
    actions.Add(u"1|K79"_s);
    Parser->AddActions(actions);
    EXPECT_EQ(actions.ToQStringList(), QStringList{u"1|K79"_s});
    TStringList fresh;
    Parser->AddActions(fresh);
    EXPECT_EQ(fresh.ToQStringList(), QStringList{u"1|K79"_s});

    // A second run over a record where nothing changes: no state change, no action.
    TKClass_Record& first = Row(0);
    TKOwned<TKClass_CalcFormulas> plain = TK_Kolvex::CreateRoot<TKClass_CalcFormulas>();
    plain->AddFormula(u"same"_s, u"$PH$"_s, u"PH"_s);
    // The first run changes the text from "7" to "7.00". The number is equal, but only after this
    // run does the stored text match the result, which the repeated run below needs.
    Parser->CalculateMesRecordFormulas(*plain, first, Fields());
    EXPECT_EQ(first.GetValue(u"PH"_s), u"7.00"_s);
    // Put back by hand, so that a state change in the next run would be visible.
    first.SetRecordState(trst_read);
    Parser->CalculateMesRecordFormulas(*plain, first, Fields());
    EXPECT_EQ(first.RecordState(), trst_read);
    // The action of the earlier formulas is gone as well: a later calculation run replaces the
    // pending actions.
    TStringList none;
    Parser->AddActions(none);
    EXPECT_EQ(none.Count(), 0);

    // A new record stays new.
    first.SetRecordState(trst_new);
    TKOwned<TKClass_CalcFormulas> doubling = TK_Kolvex::CreateRoot<TKClass_CalcFormulas>();
    // PH is both source and target, so the stored 7.00 becomes 14.00.
    doubling->AddFormula(u"double"_s, u"$PH$ * 2"_s, u"PH"_s);
    Parser->CalculateMesRecordFormulas(*doubling, first, Fields());
    EXPECT_EQ(first.GetValue(u"PH"_s), u"14.00"_s);
    EXPECT_EQ(first.RecordState(), trst_new);

    // Calculated without a target field counts as no calculation.
    TKOwned<TKClass_CalcFormulas> nowhere = TK_Kolvex::CreateRoot<TKClass_CalcFormulas>();
    nowhere->AddFormula(u"nowhere"_s, u"$PH$"_s, u"NOFIELD"_s);
    Parser->CalculateMesRecordFormulas(*nowhere, first, Fields());
    EXPECT_EQ(Parser->GetFormulas()->Formula(0)->CalculationState, cfstate_NoTarget);
    EXPECT_FALSE(Parser->HasCalculatedFormulas());

    TKOwned<TKClass_CalcFormulas> failing = TK_Kolvex::CreateRoot<TKClass_CalcFormulas>();
    // TEMP of record 2 is empty, so the formula fails. Its target keeps "6", without even being
    // reformatted to two decimals.
    failing->AddFormula(u"fails"_s, u"$TEMP$ * 2"_s, u"PH"_s);
    Parser->CalculateMesRecordFormulas(*failing, Row(2), Fields());
    EXPECT_FALSE(Parser->HasCalculatedFormulas());
    EXPECT_EQ(Row(2).GetValue(u"PH"_s), u"6"_s);
}

TEST_F(MacroParserTest, TheOriginalRecordIsAskedForSamplesOnly)
{
    TKOwned<TKClass_Record> original = TK_Kolvex::CreateRoot<TKClass_Record>();
    original->AssignValues(&Row(1));
    original->SetValueByFieldName(u"PH"_s, u"5"_s);
    original->SetValue(Fields().FindFieldIndex(u"PH"_s), u"5"_s);
    qsizetype calls = 0;
    // Checks that the parser passes the record itself by address, not a copy, and counts how often
    // it asks.
    Parser->OnGetOriginalRecord = [&](const TKClass_Record& record) -> const TKClass_Record* {
        ++calls;
        EXPECT_EQ(&record, &Row(1));
        return original.get();
    };
    bool ok = false;
    // The current 8.5 less the original 5 gives 3.5.
    EXPECT_DOUBLE_EQ(Calc(u"$PH$ - $ORIGINAL:PH$"_s, 1, ok), 3.5);
    EXPECT_TRUE(ok);
    EXPECT_EQ(calls, 1);

    // Without a sample id the parser does not ask for an original: the formula fails and the call
    // count stays at 1.
    Row(1).SetValueByFieldName(u"SMPID"_s, QString());
    EXPECT_DOUBLE_EQ(Calc(u"$PH$ - $ORIGINAL:PH$"_s, 1, ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(calls, 1);
}

// A fixed evaluation that notes how it was called. The interface method is const, so the logs are
// mutable.
class TFixedIonBalance : public IKolvexHydroChemicalEvaluation {
public:
    bool PVR_GetIonenBilanz(const TKClass_FieldDefs& AFieldDefs, const TKClass_Record& ARecord,
                            TStringList* AProtokoll, double& AIBValue, quint8 APModus) const override
    {
        Modes.append(APModus);
        Protocols.append(AProtokoll != nullptr);
        // The PH value identifies the record that was passed in.
        Values.append(ARecord.GetValue(AFieldDefs.FindFieldIndex(u"PH"_s)));
        // Written even when Computable is false, so a caller that ignored the return value would
        // report 2.5 instead of a failure.
        AIBValue = 2.5;
        return Computable;
    }
    bool Computable = true;
    mutable QList<int> Modes;
    mutable QList<bool> Protocols;
    mutable QStringList Values;
};

TEST_F(MacroParserTest, TheIonBalanceNeedsTheInstalledEvaluation)
{
    bool ok = true;
    // With no evaluation installed the function is known but has no result, so the formula fails
    // with 0.
    EXPECT_DOUBLE_EQ(Calc(u"ionbalance()"_s, 0, ok), 0);
    EXPECT_FALSE(ok);

    TFixedIonBalance balance;
    // The installed pointer refers to a local object and is borrowed. The previous evaluation is
    // kept so that it can be put back before balance is destroyed.
    IKolvexHydroChemicalEvaluation* previous = InstallKolvexHydroChemicalEvaluation(&balance);
    // The name is matched without regard to case, and blanks between the parentheses are allowed.
    EXPECT_DOUBLE_EQ(Calc(u"IonBalance( )"_s, 1, ok), 2.5);
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(Calc(u"abs(ionbalance()) * 2"_s, 1, ok), 5);
    // The two successful formulas made one call each, in mode 1 and without a protocol list.
    EXPECT_EQ(balance.Modes, (QList<int>{1, 1}));
    EXPECT_EQ(balance.Protocols, (QList<bool>{false, false}));
    EXPECT_EQ(balance.Values, (QStringList{u"8.5"_s, u"8.5"_s}));
    // Inside a text it is no call.
    EXPECT_DOUBLE_EQ(Calc(u"concat('ionbalance()', '')"_s, 1, ok), 0);
    EXPECT_FALSE(ok);

    balance.Computable = false;
    // The evaluation now returns false, and its 2.5 must not get through.
    EXPECT_DOUBLE_EQ(Calc(u"ionbalance()"_s, 1, ok), 0);
    EXPECT_FALSE(ok);

    // The formula's state says it.
    TKOwned<TKClass_CalcFormulas> formulas = TK_Kolvex::CreateRoot<TKClass_CalcFormulas>();
    formulas->AddFormula(u"balance"_s, u"ionbalance()"_s, u"TEMP"_s);
    Parser->CalculateMesRecordFormulas(*formulas, Row(0), Fields());
    EXPECT_EQ(Parser->GetFormulas()->Formula(0)->CalculationState, cfstate_NotCalculable);
    // Restores the earlier evaluation while balance still exists; otherwise later formulas would
    // call into a destroyed object.
    InstallKolvexHydroChemicalEvaluation(previous);
}

TEST_F(MacroParserTest, TheInstalledParserAnswersRecordFormulasAsTheBuiltInEvaluator)
{
    // From here CalculateFormulaForRecord goes through the parser, until the uninstall call at the
    // end of the test.
    InstallMacroParserRecordFormulas();
    // Includes a comparison, text used as a number, an incomplete and an empty formula, an unknown
    // field and the root of a negative number. Parser and built-in evaluator must agree on
    // failures as well as on values.
    const char* formulas[] = {"$PH$ * $TEMP$", "max($PH$, $TEMP$) / 2", "$TEMP$ > $PH$", "$NOTE$ + 1",
                              "$TEMP$ +",      "",                      "$UNKNOWN$",     "sqrt(-$PH$)"};
    for (qsizetype row = 0; row < 3; ++row) {
        for (const char* text : formulas) {
            SCOPED_TRACE(std::string(text) + " row " + std::to_string(row));
            const QString formula = QString::fromLatin1(text);
            bool builtInOk = false;
            const double builtIn = CalculateBuiltInRecordFormula(formula, Row(row), Fields(), builtInOk);
            // Set to the opposite of the built-in outcome, so a flag that is never written cannot
            // pass as agreement.
            bool ok = !builtInOk;
            const double value = CalculateFormulaForRecord(formula, Row(row), Fields(), 0, ok);
            EXPECT_EQ(ok, builtInOk);
            EXPECT_DOUBLE_EQ(value, builtIn);
        }
    }
    // Only through the parser: a variable of another record.
    bool ok = false;
    EXPECT_DOUBLE_EQ(CalculateFormulaForRecord(u"$PH(-1)$"_s, Row(1), Fields(), 0, ok), 7);
    EXPECT_TRUE(ok);
    // A prepared formula gives nothing of an earlier record.
    Parser->InitializeRecordFormula(u"$TEMP$ * 2"_s, Fields(), 0);
    // Record 1 gives 12 * 2 = 24. Record 2 has no TEMP and must fail with 0 rather than return the
    // 24 still at hand.
    EXPECT_DOUBLE_EQ(Parser->CalculateRecordFormula(Row(1), ok), 24);
    EXPECT_DOUBLE_EQ(Parser->CalculateRecordFormula(Row(2), ok), 0);
    EXPECT_FALSE(ok);

    // After removal the built-in evaluator answers again, and it cannot resolve a reference to
    // another record.
    UninstallMacroParserRecordFormulas();
    EXPECT_DOUBLE_EQ(CalculateFormulaForRecord(u"$PH(-1)$"_s, Row(1), Fields(), 0, ok), 0);
    EXPECT_FALSE(ok);
}

// The start of the measurement libraries puts the parser behind the record formulas.
class MacroParserStartTest : public MeasurementsFixture {};

TEST_F(MacroParserStartTest, TheStartInstallsTheParserAndTheStopRemovesIt)
{
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    // A numeric field with two decimals in a plain table; no data type or object is involved.
    table->GetFieldDefs()->AddField(u"A"_s, u"N"_s, 8, 2);
    table->AppendRecord()->SetValue(0, u"3"_s);
    TKClass_Record* second = table->AppendRecord();
    second->SetValue(0, u"4"_s);
    // Adds the value of the record before to the current one, 3 + 4 = 7. This works only with the
    // parser installed, so it shows which evaluator is active.
    const auto previousA = [&](bool& ok) {
        return CalculateFormulaForRecord(u"$A(-1)$ + $A$"_s, *second, *table->GetFieldDefs(), 0, ok);
    };
    bool ok = true;
    previousA(ok);
    EXPECT_FALSE(ok);
    {
        TKStartupStepsScope scope;
        RegisterMeasurementsDataStartupSteps(scope.Steps());
        // Started at kstp_Services here, not kstp_Classes: this start is the one that puts the
        // parser behind the record formulas.
        scope.Steps().Start(kstp_Services);
        EXPECT_DOUBLE_EQ(previousA(ok), 7);
        EXPECT_TRUE(ok);
        // The start also makes the parser class available for creation.
        EXPECT_NE(TK_Kolvex::CreateRoot<TKClass_MacroParser>(), nullptr);
        scope.Steps().Stop();
    }
    // The same formula fails again after Stop, as it did before the start.
    previousA(ok);
    EXPECT_FALSE(ok);
}

} // namespace
} // namespace TK_MacroParser_test
