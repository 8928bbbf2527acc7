#include "measurements/TK_Plausibility.h"

#include "core/collections/TStringList.h"
#include "measurements/TK_CalcFormula.h"
#include "tests/measurements/Measurements_fixture.h"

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
    const TRow rows[] = {
        {u"PH(-1) > PH"_s, {u"PH(-1)"_s}},
        {u"LEVEL(-~) < LEVEL(~) and LEVEL(+~) > 0"_s, {u"LEVEL(-~)"_s, u"LEVEL(~)"_s, u"LEVEL(+~)"_s}},
        {u"L01:TEMP(2) - L01:TEMP( 2 ) > 5"_s, {u"L01:TEMP(2)"_s, u"L01:TEMP( 2 )"_s}},
        {u"A(1) + a(1) + A(1)"_s, {u"A(1)"_s}},
        {u"ABS(X) > 1"_s, {}},                  // a function call is no variable
        {u"X > (1)"_s, {}},
        {QString(), {}},
    };
    for (const TRow& row : rows) {
        Rules->FreeAll();
        const TKClass_Plausibility* rule = Rules->AddPlausibility(u"r"_s, row.Formula, QString());
        EXPECT_EQ(rule->MacroVariables(), row.Variables) << row.Formula.toStdString();
    }
}

TEST_F(PlausibilityTest, AllVariablesAndTheDataTypesOfTheRules)
{
    Rules->AddPlausibility(u"one"_s, u"L01:PH(-1) > L01:PH and K78:D10 > 0"_s, QString());
    Rules->AddPlausibility(u"two"_s, u"L01:PH(-1) < 14 and GWS:LEVEL(1) > 0"_s, QString());
    TStringList variables;
    variables.Add(u"stale"_s);
    Rules->CalcAllMacroVariables(variables);
    EXPECT_EQ(variables.ToQStringList(), (QStringList{u"L01:PH(-1)"_s, u"GWS:LEVEL(1)"_s}));
    TStringList dataTypes;
    dataTypes.Add(u"k78"_s);
    Rules->GetUsedDataTypes(dataTypes);
    EXPECT_EQ(dataTypes.ToQStringList(), (QStringList{u"k78"_s, u"L01"_s, u"GWS"_s}));
}

} // namespace
} // namespace TK_Plausibility_test
