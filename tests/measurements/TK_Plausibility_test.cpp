/*
 * Checks rules and formulas in memory first: their defaults, the variables found in a formula and
 * the data types a rule set refers to. The later tests send rules through a text file, either
 * exported from the fixture's collection or written byte by byte. Rules are made by
 * AddPlausibility, which returns a pointer for further settings, and ImportPlausis appends to
 * whatever the collection already holds. SetUp builds a new collection for each test, so indexes
 * start at 0 every time.
 */
#include "measurements/TK_Plausibility.h"

#include "core/collections/TStringList.h"
#include "measurements/TK_CalcFormula.h"
#include "tests/measurements/Measurements_fixture.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace TK_Plausibility_test {
namespace {

using namespace Qt::StringLiterals;

class PlausibilityTest : public MeasurementsFixture {
protected:
    void SetUp() override
    {
        MeasurementsFixture::SetUp();
        Rules = TK_Kolvex::CreateRoot<TKClass_Plausibilities>();
    }
    TKOwned<TKClass_Plausibilities> Rules;
};

TEST_F(PlausibilityTest, NewRulesAreEnabledAndFormulasTooWhileUnevaluated)
{
    const TKClass_Plausibility* rule = Rules->AddPlausibility(u"pH"_s, u"PH>14"_s, u"too high"_s);
    EXPECT_TRUE(rule->Enabled());
    EXPECT_EQ(rule->PlausiType(), pt_Error);
    EXPECT_EQ(rule->DestFieldIndex, -1);
    EXPECT_TRUE(rule->IsPlausible);
    TKOwned<TKClass_CalcFormulas> formulas = TK_Kolvex::CreateRoot<TKClass_CalcFormulas>();
    formulas->AddFormula(u"Sum"_s, u"A+B"_s);
    // The first formula has no third argument and so no destination; being enabled is not enough.
    // The second names TK as its destination and counts until it is disabled.
    EXPECT_FALSE(formulas->HasDestinationActive());
    TKClass_CalcFormula* target = formulas->AddFormula(u"Kelvin"_s, u"T+273.15"_s, u"TK"_s);
    EXPECT_TRUE(formulas->HasDestinationActive());
    target->SetEnabled(false);
    EXPECT_FALSE(formulas->HasDestinationActive());
}

TEST_F(PlausibilityTest, MacroVariablesNameFieldsOfOtherRecords)
{
    struct TRow {
        QString Formula;
        QStringList Variables;
    };
    // In these rows a name counts as a variable when its bracket holds a number or "~" with an
    // optional sign. Repeats are dropped ignoring case, so "A(1) + a(1) + A(1)" gives just "A(1)",
    // but blanks inside the bracket are kept, so "TEMP(2)" and "TEMP( 2 )" remain two entries.
    const TRow rows[] = {
        {u"PH(-1) > PH"_s, {u"PH(-1)"_s}},
        {u"LEVEL(-~) < LEVEL(~) and LEVEL(+~) > 0"_s, {u"LEVEL(-~)"_s, u"LEVEL(~)"_s, u"LEVEL(+~)"_s}},
        {u"L01:TEMP(2) - L01:TEMP( 2 ) > 5"_s, {u"L01:TEMP(2)"_s, u"L01:TEMP( 2 )"_s}},
        {u"A(1) + a(1) + A(1)"_s, {u"A(1)"_s}},
        // In a condition the variable stands in "$" signs, which are no part of its name.
        {u"$PH(-1)$ > $PH$ and $L01:PH(-~)$ < 7"_s, {u"PH(-1)"_s, u"L01:PH(-~)"_s}},
        {u"ABS(X) > 1"_s, {}},                  // a function call is no variable
        {u"X > (1)"_s, {}},
        {QString(), {}},
    };
    for (const TRow& row : rows) {
        // Empties the collection before the next formula; the rule pointer is fetched anew in each
        // pass and must not be kept across this call.
        Rules->FreeAll();
        const TKClass_Plausibility* rule = Rules->AddPlausibility(u"r"_s, row.Formula, QString());
        EXPECT_EQ(rule->MacroVariables(), row.Variables) << row.Formula.toStdString();
    }
}

TEST_F(PlausibilityTest, AllVariablesAndTheDataTypesOfTheRules)
{
    Rules->AddPlausibility(u"one"_s, u"L01:PH(-1) > L01:PH and K78:D10 > 0"_s, QString());
    Rules->AddPlausibility(u"two"_s, u"L01:PH(-1) < 14 and GWS:LEVEL(1) > 0"_s, QString());
    Rules->AddPlausibility(u"three"_s, u"$WAS:NO3$ > 0"_s, QString());
    TStringList variables;
    variables.Add(u"stale"_s);
    // The list is replaced here: "stale" disappears. L01:PH(-1) occurs in two rules but is listed
    // once, and K78:D10 is left out because it has no bracket.
    Rules->CalcAllMacroVariables(variables);
    EXPECT_EQ(variables.ToQStringList(), (QStringList{u"L01:PH(-1)"_s, u"GWS:LEVEL(1)"_s}));
    TStringList dataTypes;
    dataTypes.Add(u"k78"_s);
    // Unlike the call above, this one adds to the list. The entry "k78" stays as it was and keeps
    // K78 from being added a second time in another case.
    Rules->GetUsedDataTypes(dataTypes);
    EXPECT_EQ(dataTypes.ToQStringList(), (QStringList{u"k78"_s, u"L01"_s, u"GWS"_s, u"WAS"_s}))
        << "a field reference in \"$\" signs names its data type too";
}

} // namespace
} // namespace TK_Plausibility_test

namespace TK_Plausibility_test {
namespace {

using namespace Qt::StringLiterals;

class PlausibilityFileTest : public PlausibilityTest {
protected:
    QString FileName(const QString& name) const { return Folder.filePath(name); }
    QTemporaryDir Folder;
};

TEST_F(PlausibilityFileTest, RulesSurviveExportAndImport)
{
    // The texts hold characters that could upset a line-based file with sections and keys: a line
    // break, a backslash and, in the second rule, "=" and square brackets.
    TKClass_Plausibility* first = Rules->AddPlausibility(u"pH range"_s, u"$PH$ >= 6 and\r\n$PH$ <= 9"_s,
                                                         u"pH $PH$ outside C:\\limits"_s);
    first->SetPlausiMode(pm_Plausible);
    TKClass_Plausibility* second = Rules->AddPlausibility(u"Temperatur \u00FCber 30 \u00B0C"_s, u"$TEMP$ > 30"_s,
                                                          u"x=1 [warm]"_s);
    second->SetPlausiMode(pm_UnPlausible);
    second->SetPlausiType(pt_Message);
    second->SetEnabled(false);
    // A rule with three empty texts must still get a section of its own, or the import would come
    // out one rule short.
    Rules->AddPlausibility(QString(), QString(), QString())->SetPlausiType(pt_CalcField);

    const QString file = FileName(u"rules.txt"_s);
    Rules->ExportPlausis(file);
    const QByteArray bytes = ReadFileBytes(file);
    // The literals are split because a hex escape takes in every hex digit that follows: "\xBC"
    // directly before "ber" would swallow the "be".
    EXPECT_TRUE(bytes.contains("Name=Temperatur \xC3\xBC" "ber 30 \xC2\xB0" "C"));   // UTF-8

    TKOwned<TKClass_Plausibilities> read = TK_Kolvex::CreateRoot<TKClass_Plausibilities>();
    read->AddPlausibility(u"kept"_s, u"1=1"_s, QString());
    // As the rules' frame reaches them.
    auto* access = dynamic_cast<IKolvexPlausibilitiesAccess*>(static_cast<TK_Kolvex*>(read.get()));
    ASSERT_NE(access, nullptr);
    access->ImportPlausis(file);
    // One rule that was there before plus three imported ones; the import must not clear the list.
    ASSERT_EQ(read->Count(), 4);
    EXPECT_EQ(read->Plausibility(0)->Name(), u"kept"_s);
    for (qsizetype i = 0; i < Rules->Count(); ++i) {
        const TKClass_Plausibility* expected = Rules->Plausibility(i);
        const TKClass_Plausibility* rule = read->Plausibility(i + 1);
        SCOPED_TRACE(expected->Name().toStdString());
        EXPECT_EQ(rule->Name(), expected->Name());
        // Line breaks come back as a single "\n", so the expected formula is converted before
        // comparing.
        EXPECT_EQ(rule->Formula(), QString(expected->Formula()).replace(u"\r\n"_s, u"\n"_s));
        EXPECT_EQ(rule->MessageMacro(), expected->MessageMacro());
        EXPECT_EQ(rule->Enabled(), expected->Enabled());
        EXPECT_EQ(rule->PlausiType(), expected->PlausiType());
        EXPECT_EQ(rule->PlausiMode(), expected->PlausiMode());
    }
}

TEST_F(PlausibilityFileTest, AFileInTheSystemCodePageIsRead)
{
    const QString file = FileName(u"old.txt"_s);
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The byte F6 never occurs in UTF-8, so this text cannot be read like an exported file. The
    // unknown key Colour is ignored, "[rule]" opens a section as "[Rule]" does, and a section
    // without a Type line gives pt_Error.
    out.write("[Rule]\r\nName=Gr\xF6\xDF" "e\r\nMode=1\r\nFormula=$T$ > 30\r\nMessage=zu warm \xB0" "C\r\nColour=red\r\n"
              "[rule]\r\nType=1\r\n");
    out.close();
    Rules->ImportPlausis(file);
    ASSERT_EQ(Rules->Count(), 2);
    EXPECT_EQ(Rules->Plausibility(0)->Name(), u"Gr\u00F6\u00DFe"_s);
    EXPECT_EQ(Rules->Plausibility(0)->MessageMacro(), u"zu warm \u00B0C"_s);
    EXPECT_EQ(Rules->Plausibility(0)->PlausiMode(), pm_UnPlausible);
    EXPECT_EQ(Rules->Plausibility(0)->PlausiType(), pt_Error);
    EXPECT_EQ(Rules->Plausibility(1)->PlausiType(), pt_Message);
    EXPECT_TRUE(Rules->Plausibility(1)->Enabled());

    // A missing file adds nothing and says so.
    EXPECT_ANY_THROW(Rules->ImportPlausis(FileName(u"missing.txt"_s)));
    // The failed import must leave the two rules read before untouched.
    EXPECT_EQ(Rules->Count(), 2);
}

} // namespace
} // namespace TK_Plausibility_test
