// The ground units of a ground model: the depth chain under edits, the allowed bottom ranges,
// the behaviours every chosen analysis admits, the upgrade of older units, validation, and the
// ground model's own values, names and checks.

#include "foundation/TK_PendraO_GroundUnits.h"

#include "config/TK_InputProperty.h"
#include "config/TK_InputPropertiesValues.h"
#include "config/TK_InputPropertyNumeric.h"
#include "config/TK_InputPropertyRef.h"
#include "config/TK_InputPropertyValue.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexStringList.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "foundation/PendraLinkIDs.h"
#include "foundation/TK_PendraO_Analyse.h"
#include "foundation/TK_PendraO_Analyses.h"
#include "foundation/TK_PendraO_GroundMass.h"
#include "foundation/TK_PendraO_GroundUnit.h"
#include "foundation/TK_Pendra_Analyse.h"
#include "foundation/TK_Pendra_Analyse_GM.h"
#include "foundation/TK_Pendra_Analyse_GM_GBehaviour.h"
#include "foundation/TK_Pendra_Analyse_GM_GBehaviours.h"
#include "foundation/TK_Pendra_Analyse_Model.h"
#include "foundation/TK_Pendra_Analyse_Models.h"
#include "foundation/TK_Pendra_Analyse_Norm.h"
#include "foundation/TK_Pendra_Analyse_Norms.h"
#include "foundation/TK_Pendra_Analyses.h"
#include "foundation/TK_Pendra_Config.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/db/project/PJ_TestListView.h"
#include "tests/foundation/Analyses_fixture.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

namespace TK_PendraO_GroundUnits_test {
namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// Makes a numeric parameter that may also be varied as a list. The macro name serves as
// description too, and the unit "m" and the two decimals show up in expected texts such as 'ZBOT
// [m]' and 2.10.
TKClass_InputProperty* addNumeric(TKClass_Pendra_Config& config, const char* guid, const char* macro)
{
    TKClass_InputProperty* parameter = config.InputProperties()->AddInputProperty();
    parameter->SetPropertyGUID(Q(guid));
    parameter->SetMacroName(Q(macro));
    parameter->SetDescription(Q(macro));
    parameter->SetPropertyType(iptp_numeric);
    parameter->NumericDefinitions()->SetPropertyUnit(Q("m"));
    parameter->NumericDefinitions()->SetDecimals(2);
    parameter->NumericDefinitions()->SetAllowInputTypeList(true);
    return parameter;
}

// A unit stores the short code of a behaviour, while lists and messages show the long text, so
// both are set.
void addCode(TKClass_Dictionary* dictionary, const char* code, const char* longText)
{
    auto* item = ObjectAs<TKClass_DictionaryCode>(
        dictionary->Codes()->AddClassToCollection(TK_KolvexClass::Of<TKClass_DictionaryCode>()));
    item->SetCode(Q(code));
    item->SetDefaultLong(Q(longText));
}

// Adds the behaviour to the first norm with this GUID among the models of all analyses. An unknown
// GUID gives null and adds nothing; SetUp ignores the result, so a mistyped one shows only as
// failing tests.
TKClass_Pendra_Analyse_GM_GBehaviour* addBehaviour(TKClass_Pendra_Analyses& analyses, const char* normGUID,
                                                   const char* code, qint16 order, const char* parameter)
{
    for (qsizetype a = 0; a < analyses.Count(); ++a) {
        const TKClass_Pendra_Analyse_Models* models = analyses.Analyse(a)->Models();
        for (qsizetype m = 0; m < models->Count(); ++m) {
            if (TKClass_Pendra_Analyse_Norm* norm = models->Model(m)->Pendra_Norms()->FindNorm(Q(normGUID))) {
                TKClass_Pendra_Analyse_GM_GBehaviour* behaviour = norm->GroundModel()->GroundBehaviours()->AddBehaviour(Q(code));
                behaviour->SetDisplayOrder(order);
                behaviour->InputPropertyRefs()->AddRef(Q(parameter));
                return behaviour;
            }
        }
    }
    return nullptr;
}

// Over the analyses of the fixture: the bottom-depth parameter and three unit parameters; the
// behaviours "f" drained, "c" undrained, "r" rock; "Base" (its default norm EC7 {N-1}) admits
// "f" (order 10, needs PHI) and "c" (order 2, needs CU) and asks the ground water GW of the
// ground model; "Other" ({N-8}) admits "c" (order 2) and "r" (order 1, needs UCS).
class GroundUnitsTest : public AnalysesTest {
protected:
    void SetUp() override
    {
        AnalysesTest::SetUp();
        TKClass_Pendra_Config& config = Config();
        addNumeric(config, PendraBottomDepthParameterGUID, "ZBOT");
        addNumeric(config, "{P-PHI}", "PHI");
        addNumeric(config, "{P-CU}", "CU");
        addNumeric(config, "{P-UCS}", "UCS");
        addNumeric(config, "{P-GW}", "GW");
        addCode(config.DictionaryGroundBehaviour(), "f", "drained");
        addCode(config.DictionaryGroundBehaviour(), "c", "undrained");
        addCode(config.DictionaryGroundBehaviour(), "r", "rock");
        addCode(config.DictionaryGroundType(), "S", "Sand");
        config.DictionaryGroundBehaviour()->REFRESH_CodesRuntimes();
        config.DictionaryGroundType()->REFRESH_CodesRuntimes();
        // "f" is added first but has the higher order, 10 against 2, so a list in the order of
        // adding would not pass the display-order test.
        addBehaviour(*config.Pendra_Analyses(), "{N-1}", "f", 10, "{P-PHI}");
        addBehaviour(*config.Pendra_Analyses(), "{N-1}", "c", 2, "{P-CU}");
        addBehaviour(*config.Pendra_Analyses(), "{N-8}", "c", 2, "{P-CU}");
        addBehaviour(*config.Pendra_Analyses(), "{N-8}", "r", 1, "{P-UCS}");
        config.Pendra_Analyses()->FindAnalyse(Q("{A-1}"))->Models()->Model(0)->Pendra_Norms()->FindNorm(Q("{N-1}"))
            ->GroundModel()->GMInputPropertyRefs()->AddRef(Q("{P-GW}"));
        GroundMass = TK_Kolvex::CreateRoot<TTestGroundMass>();
    }

public:
    // Public access is needed: the lambdas in the row tables sit in a class derived from this one
    // and reach the members through a GroundUnitsTest reference, which C++ refuses for protected
    // members.
    TKClass_PendraO_GroundUnits& Units() { return *GroundMass->PendraO_GroundUnits(); }
    TKClass_PendraO_GroundUnit* Unit(qsizetype index) { return Units().GroundUnit(index); }
    TKClass_PendraO_GroundUnit* AddUnit()
    {
        return ObjectAs<TKClass_PendraO_GroundUnit>(Units().AddClassToCollection(TK_KolvexClass::Of<TKClass_PendraO_GroundUnit>()));
    }
    // Units with these bottoms, written from the top down.
    void MakeUnits(std::initializer_list<double> bottoms)
    {
        for (size_t i = 0; i < bottoms.size(); ++i)
            AddUnit();
        // Setting a bottom moves the units below by the same amount. From the top down, each write
        // replaces what the earlier ones moved; from the bottom up, the deeper units would be
        // pushed away from their numbers again.
        qsizetype index = 0;
        for (double bottom : bottoms)
            Unit(index++)->SetBottom(bottom);
    }
    QList<double> Bottoms()
    {
        QList<double> bottoms;
        for (qsizetype i = 0; i < Units().Count(); ++i)
            bottoms.append(Unit(i)->Bottom());
        return bottoms;
    }
    void ChooseAnalyses(std::initializer_list<const char*> guids)
    {
        for (const char* guid : guids) {
            TKClass_PendraO_Analyse* entry = GroundMass->PendraO_Analyses()->AddAnalyse(Q(guid));
            entry->PrepareModelNorms(false);
            entry->SelectAllOrDefaultNorms(true);
        }
    }
    // The user adds a unit through the collection editor, at the index (-1 last).
    TKClass_PendraO_GroundUnit* UserAdds(qint32 index)
    {
        TestListView view;
        Units().ListViewUI_Build(&view);
        return ObjectAs<TKClass_PendraO_GroundUnit>(
            Units().ListViewUI_AddItem(&view, TK_KolvexClass::Of<TKClass_PendraO_GroundUnit>(), index, nullptr));
    }
    void UserDeletes(qsizetype index)
    {
        TestListView view;
        Units().ListViewUI_Build(&view);
        // Selects the wanted item and clears the rest, so exactly one unit is deleted. An index
        // outside the list selects nothing.
        for (int i = 0; i < view.ItemsCount(); ++i)
            view.SetItemSelected(view.ItemHandle(i), i == index);
        ASSERT_TRUE(Units().ListViewUI_DeleteItems(&view));
    }

    // Several tests replace it with a fresh model for each row. Pointers from Unit() belong to the
    // replaced model and must not be kept over that.
    TKOwned<TTestGroundMass> GroundMass;
};

// The rule behind the numbers: a unit keeps its thickness when one above it changes. Bottoms 2, 5
// and 9 mean thicknesses 2, 3 and 4, and after an edit these are stacked again from the top, down
// to the floor at 200.
TEST_F(GroundUnitsTest, TheDepthChainFollowsEveryEdit)
{
    struct Row {
        const char* name;
        std::function<void(GroundUnitsTest&)> edit;
        QList<double> bottoms;
    };
    // Raising the first to 3 gives 3, 3 + 3 = 6 and 6 + 4 = 10. Deleting the middle leaves 2 and 2
    // + 4 = 6. A new unit is 1 thick, so inserted at index 1 it ends at 3 and the old second at 6.
    // Moving the first to 195 would give 198 and 202, and the last stops at 200.
    const QList<Row> rows = {
        {"raise the first", [](GroundUnitsTest& t) { t.Unit(0)->SetBottom(3); }, {3, 6, 10}},
        {"lower the middle", [](GroundUnitsTest& t) { t.Unit(1)->SetBottom(4); }, {2, 4, 8}},
        {"delete the first", [](GroundUnitsTest& t) { t.UserDeletes(0); }, {3, 7}},
        {"delete the middle", [](GroundUnitsTest& t) { t.UserDeletes(1); }, {2, 6}},
        {"delete the last", [](GroundUnitsTest& t) { t.UserDeletes(2); }, {2, 5}},
        {"insert above all", [](GroundUnitsTest& t) { t.UserAdds(0); }, {1, 3, 6, 10}},
        {"insert in the middle", [](GroundUnitsTest& t) { t.UserAdds(1); }, {2, 3, 6, 10}},
        {"append", [](GroundUnitsTest& t) { t.UserAdds(-1); }, {2, 5, 9, 10}},
        {"push against the floor", [](GroundUnitsTest& t) { t.Unit(0)->SetBottom(195); }, {195, 198, 200}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GroundMass = TK_Kolvex::CreateRoot<TTestGroundMass>();
        MakeUnits({2, 5, 9});
        ASSERT_EQ(Bottoms(), (QList<double>{2, 5, 9}));
        row.edit(*this);
        EXPECT_EQ(Bottoms(), row.bottoms);
        for (qsizetype i = 0; i < Units().Count(); ++i) {
            // The unit's bottom and the number of its input value must agree after an edit. The
            // top is the bottom above, or 0 for the first unit.
            EXPECT_EQ(Unit(i)->BottomVariant()->RealValue(), Unit(i)->Bottom());
            EXPECT_EQ(Unit(i)->Top(), i == 0 ? 0.0 : Unit(i - 1)->Bottom());
        }
    }
    // Even a unit at 199.5 stops at the floor when one is inserted above it.
    GroundMass = TK_Kolvex::CreateRoot<TTestGroundMass>();
    // The new unit takes 1, and 199.5 + 1 = 200.5 is cut to 200.
    MakeUnits({199.5});
    UserAdds(0);
    EXPECT_EQ(Bottoms(), (QList<double>{1, 200}));
}

TEST_F(GroundUnitsTest, TheBottomValueDrivesTheChainAndItsRangeFollowsTheNeighbours)
{
    MakeUnits({2, 5, 9});
    Unit(0)->PrepareInputBottomDepth();
    EXPECT_DOUBLE_EQ(Unit(0)->BottomVariant()->UnitDependedMinValue(), 0.1);
    // The maximum is 200 although the next unit ends at 5, because raising this bottom pushes the
    // units below it down.
    EXPECT_DOUBLE_EQ(Unit(0)->BottomVariant()->UnitDependedMaxValue(), 200.0);
    EXPECT_TRUE(Unit(0)->BottomVariant()->UseMinMaxAutoCorrect);

    // The middle bottom varies from 4 to 6: the unit below starts above 6, the one above
    // ends below 4; each range belongs to its unit alone.
    TKClass_InputPropertyValue* middle = Unit(1)->BottomVariant();
    middle->SetVariationType(ipnt_list);
    // The list is out of order, so it shows that the smallest entry, and not the first, becomes
    // the bottom. The unit below keeps its thickness of 4 and goes from 9 to 8.
    middle->SetInputValueList(Q("6,4,5"));
    middle->OnPropertyValueChange(middle, nullptr);
    EXPECT_EQ(Bottoms(), (QList<double>{2, 4, 8}));
    // The neighbours are prepared again after the change, so that their limits take in the new
    // list.
    Unit(0)->PrepareInputBottomDepth();
    Unit(2)->PrepareInputBottomDepth();
    // The unit below has to clear the largest entry, 6 + 0.1. The one above has to end before the
    // smallest, 4 - 0.1.
    EXPECT_DOUBLE_EQ(Unit(2)->BottomVariant()->UnitDependedMinValue(), 6.1);
    EXPECT_DOUBLE_EQ(Unit(0)->BottomVariant()->UnitDependedMaxValue(), 3.9);
    EXPECT_DOUBLE_EQ(Unit(2)->BottomVariant()->UnitDependedMaxValue(), 200.0);
    // The number in brackets is the largest entry of the list. This unit has neither ground type
    // nor behaviour, hence the last question mark.
    EXPECT_EQ(Unit(1)->UserClassName(), Q(" 2.0 m to  4.0(6.0) m  - ?"));

    // A value with no smallest number leaves the bottom alone.
    middle->SetInputValueList(QString());
    // An empty list has no smallest entry, so the bottom stays at 4 and the chain does not move;
    // the name shows a question mark for the largest.
    middle->OnPropertyValueChange(middle, nullptr);
    EXPECT_EQ(Bottoms(), (QList<double>{2, 4, 8}));
    EXPECT_EQ(Unit(1)->UserClassName(), Q(" 2.0 m to  4.0(?) m  - ?"));
}

// The parameter is removed after the unit is made, so the failure comes from the preparation. The
// message carries a fixed name and not the macro name ZBOT of the configuration.
TEST_F(GroundUnitsTest, WithoutTheBottomParameterPreparingFails)
{
    MakeUnits({2});
    TKClass_InputProperties* parameters = Config().InputProperties();
    parameters->FreeI(parameters->FindInputPropertyByGUID(Q(PendraBottomDepthParameterGUID)));
    try {
        Unit(0)->PrepareGroundUnitProperties();
        FAIL() << "no exception";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.Message(), Q("Property GMM_ZBOT not found!"));
    }
}

// What is offered is the intersection over the chosen analyses. {A-1} admits c and f, {A-4} r and
// c, so both together leave c. {A-5} has nothing in common with {A-1}, and with no analysis chosen
// nothing is offered either.
TEST_F(GroundUnitsTest, OnlyBehavioursEveryAnalysisAdmitsAreOfferedByDisplayOrder)
{
    MakeUnits({2});
    struct Row {
        std::initializer_list<const char*> analyses;
        QStringList offered;
    };
    for (const Row& row : {Row{{}, {Q("kept")}}, Row{{"{A-1}"}, {Q("kept"), Q("undrained"), Q("drained")}},
                           Row{{"{A-4}"}, {Q("kept"), Q("rock"), Q("undrained")}},
                           Row{{"{A-1}", "{A-4}"}, {Q("kept"), Q("undrained")}},
                           Row{{"{A-1}", "{A-5}"}, {Q("kept")}}}) {
        GroundMass->PendraO_Analyses()->Clear();
        ChooseAnalyses(row.analyses);
        TStringList list;
        // This entry shows that the call adds to the list it is given and does not clear it.
        list.Add(Q("kept"));
        Unit(0)->GetPossibleBehaviours(list);
        EXPECT_EQ(list.ToQStringList(), row.offered);
    }
    GroundMass->PendraO_Analyses()->Clear();
    ChooseAnalyses({"{A-1}", "{A-4}"});
    Unit(0)->SetGroundBehaviour(Q("c"));
    EXPECT_TRUE(Unit(0)->HasPossibleBehaviour());
    Unit(0)->SetGroundBehaviour(Q("f"));
    EXPECT_FALSE(Unit(0)->HasPossibleBehaviour());
}

TEST_F(GroundUnitsTest, AGeneratorUnitHoldsTheValuesItsBehaviourNeeds)
{
    ChooseAnalyses({"{A-1}", "{A-4}"});
    MakeUnits({2, 5});
    Unit(0)->SetGroundBehaviour(Q("c"));
    // "r" is admitted by {A-4} alone, so it is not a behaviour both analyses share. Its UCS value
    // is made all the same: one chosen analysis that knows the behaviour is enough for that.
    Unit(1)->SetGroundBehaviour(Q("r"));
    // The qualified name calls the implementation of TKClass_PendraO_GroundMass itself, whatever
    // the test class overrides.
    GroundMass->TKClass_PendraO_GroundMass::PrepareProperties();
    const auto guids = [](const TKClass_InputPropertiesValues* values) {
        QStringList list;
        for (const TKClass_InputPropertyValue* value : values->Values())
            list.append(value->PropertyGUID());
        return list;
    };
    // Both analyses ask for CU with this behaviour, yet the unit holds it once.
    EXPECT_EQ(guids(Unit(0)->InputPropertiesValues()), QStringList{Q("{P-CU}")});
    EXPECT_EQ(guids(Unit(1)->InputPropertiesValues()), QStringList{Q("{P-UCS}")});
    EXPECT_EQ(guids(GroundMass->GroundModelPropertiesValues()), QStringList{Q("{P-GW}")});
    EXPECT_EQ(Unit(0)->BottomVariant()->PropertyGUID(), Q(PendraBottomDepthParameterGUID));
    // An entered value stays; a behaviour change drops what the new one does not need.
    Unit(0)->InputPropertiesValues()->Value(0)->SetInputValue(Q("12.5"));
    Unit(0)->PrepareGroundUnitProperties();
    EXPECT_EQ(Unit(0)->InputPropertiesValues()->Value(0)->InputValue(), Q("12.5"));
    Unit(0)->SetGroundBehaviour(Q("f"));
    Unit(0)->PrepareGroundUnitProperties();
    EXPECT_EQ(guids(Unit(0)->InputPropertiesValues()), QStringList{Q("{P-PHI}")});
    EXPECT_EQ(Bottoms(), (QList<double>{2, 5}));
}

// The counts are multiplied: the first unit stays fixed and gives 1, the second has three bottoms
// and the ground water two values, so 1 x 3 x 2 = 6. With nothing varying the product is 1 and not
// 0.
TEST_F(GroundUnitsTest, VariationCountsMultiplyOverUnitsAndTheModel)
{
    EXPECT_EQ(GroundMass->VariationCount(), 1);
    ChooseAnalyses({"{A-1}"});
    MakeUnits({2, 5});
    GroundMass->TKClass_PendraO_GroundMass::PrepareProperties();
    TKClass_InputPropertyValue* bottom = Unit(1)->BottomVariant();
    bottom->SetVariationType(ipnt_list);
    bottom->SetInputValueList(Q("5,6,7"));
    TKClass_InputPropertyValue* water = GroundMass->GroundModelPropertiesValues()->Value(0);
    water->SetVariationType(ipnt_list);
    water->SetInputValueList(Q("1,2"));
    EXPECT_EQ(Units().VariationCount(), 3);
    EXPECT_EQ(GroundMass->VariationCount(), 6);
}

TEST_F(GroundUnitsTest, LoadingUpgradesOlderUnits)
{
    struct Row {
        const char* stored;
        const char* code;
    };
    // The whole text is compared without regard to case: "FRICTIONAL" gives f, but "Cohesive soil"
    // is no known word and stays. A code such as "c" passes unchanged, so a unit already upgraded
    // is left as it is.
    for (const Row& row : {Row{"cohesive", "c"}, Row{"Drained", "f"}, Row{"FRICTIONAL", "f"}, Row{"undrained", "c"},
                           Row{"Rock", "r"}, Row{"c", "c"}, Row{"Cohesive soil", "Cohesive soil"}}) {
        TKOwned<TKClass_PendraO_GroundUnit> unit = TK_Kolvex::CreateRoot<TKClass_PendraO_GroundUnit>();
        unit->SetGroundBehaviour(Q(row.stored));
        unit->AfterInitProperties();
        EXPECT_EQ(unit->GroundBehaviour(), Q(row.code)) << row.stored;
    }
    {
        // Through the class stream, as a stored unit loads.
        TKOwned<TKClass_PendraO_GroundUnit> stored = TK_Kolvex::CreateRoot<TKClass_PendraO_GroundUnit>();
        stored->SetGroundBehaviour(Q("cohesive"));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        stored->SaveKolvexClassToStream(&buffer);
        // A QBuffer has to be closed before it is opened in another mode; opening it again starts
        // reading at the first byte.
        buffer.close();
        buffer.open(QIODevice::ReadOnly);
        TKOwned<TKClass_PendraO_GroundUnit> loaded = TK_Kolvex::CreateRoot<TKClass_PendraO_GroundUnit>();
        // Loading runs the upgrade by itself; unlike above, the test makes no call to
        // AfterInitProperties here.
        loaded->LoadKolvexClassFromStream(&buffer);
        EXPECT_EQ(loaded->GroundBehaviour(), Q("c"));
    }
    TKOwned<TKClass_PendraO_GroundUnit> unit = TK_Kolvex::CreateRoot<TKClass_PendraO_GroundUnit>();
    // The ground type goes the other way from the behaviour: the code "S" is replaced by its long
    // text.
    unit->SetGroundType(Q("S"));
    TKClass_InputPropertyValue* old = ObjectAs<TKClass_InputPropertyValue>(
        unit->InputPropertiesValues()->AddClassToCollection(TK_KolvexClass::Of<TKClass_InputPropertyValue>()));
    old->SetPropertyGUID(Q(PendraOldUnitParameterGUID));
    old->SetInputValue(Q("18"));
    // One of the new parameters is there already with 20, the other is missing. The upgrade gives
    // the old value, 18, to the missing one and leaves the 20 alone.
    TKClass_InputPropertyValue* present = ObjectAs<TKClass_InputPropertyValue>(
        unit->InputPropertiesValues()->AddClassToCollection(TK_KolvexClass::Of<TKClass_InputPropertyValue>()));
    present->SetPropertyGUID(Q(PendraNewUnitParameterGUID2));
    present->SetInputValue(Q("20"));
    unit->AfterInitProperties();
    EXPECT_EQ(unit->GroundType(), Q("Sand"));
    const TKClass_InputPropertiesValues* values = unit->InputPropertiesValues();
    ASSERT_EQ(values->Count(), 3);
    EXPECT_EQ(values->GetPropertyValueByGUID(Q(PendraNewUnitParameterGUID1))->InputValue(), Q("18"));
    EXPECT_EQ(values->GetPropertyValueByGUID(Q(PendraNewUnitParameterGUID2))->InputValue(), Q("20"));
    // A ground type that is no code stays.
    unit->SetGroundType(Q("Silty sand"));
    unit->AfterInitProperties();
    EXPECT_EQ(unit->GroundType(), Q("Silty sand"));
}

// The rules have an order, and the first that fails gives the message. A bottom of 0 is also not
// below the top at 2, and a bottom of 2 is also outside 2.10 to 200.00, yet each is reported by
// the earlier rule.
TEST_F(GroundUnitsTest, ValidationReportsTheFirstFailingRule)
{
    ChooseAnalyses({"{A-1}"});
    const QString behaviour = MessageText(4985) + Q(":\n\n");
    struct Row {
        const char* name;
        std::function<void(TKClass_PendraO_GroundUnit&)> change;
        QString message;
    };
    // SetPVReal sets the number as it is, so that even 250, beyond the floor, reaches the check.
    const QList<Row> rows = {
        {"valid", [](TKClass_PendraO_GroundUnit&) {}, QString()},
        {"zero", [](TKClass_PendraO_GroundUnit& u) { u.SetPVReal(TKClass_PendraO_GroundUnit::PropBottom, 0); },
         Q("The selected depth may not be zero.")},
        {"not below the top", [](TKClass_PendraO_GroundUnit& u) { u.SetPVReal(TKClass_PendraO_GroundUnit::PropBottom, 2); },
         Q("Depth must be greater than in the previous layer!")},
        {"beyond the floor", [](TKClass_PendraO_GroundUnit& u) { u.SetPVReal(TKClass_PendraO_GroundUnit::PropBottom, 250); },
         Q("The entered value for 'ZBOT [m]' is outside the valid range of 2.10 to 200.00. Please check the entry.")},
        {"no behaviour", [](TKClass_PendraO_GroundUnit& u) { u.SetGroundBehaviour(QString()); },
         behaviour + Q("Input required!")},
        {"behaviour not admitted", [](TKClass_PendraO_GroundUnit& u) { u.SetGroundBehaviour(Q("r")); },
         behaviour + Q("The specified ground behaviour 'rock' is not allowed. Please correct the entry.")},
        {"no ground type", [](TKClass_PendraO_GroundUnit& u) { u.SetGroundType(QString()); },
         MessageText(4713) + Q(":\n\nInput required!")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GroundMass = TK_Kolvex::CreateRoot<TTestGroundMass>();
        ChooseAnalyses({"{A-1}"});
        MakeUnits({2, 5});
        TKClass_PendraO_GroundUnit& unit = *Unit(1);
        unit.SetGroundBehaviour(Q("c"));
        unit.SetGroundType(Q("Clay"));
        unit.PrepareGroundUnitProperties();
        row.change(unit);
        TTK_ValidInfo info;
        EXPECT_EQ(unit.ClassIsValid(info), row.message.isEmpty());
        EXPECT_EQ(info.ErrorMessage, row.message);
        // A result unit is always valid.
        GroundMass->Generator = false;
        // The unit still carries the fault of its row, but in a model that is no generator it is
        // not checked for it.
        TTK_ValidInfo result;
        EXPECT_TRUE(unit.ClassIsValid(result));
    }
}

TEST_F(GroundUnitsTest, ANewGroundModelAndItsChecks)
{
    const TKOwned<TKClass_PendraO_GroundMass> first = TK_Kolvex::CreateRoot<TKClass_PendraO_GroundMass>();
    const TKOwned<TKClass_PendraO_GroundMass> second = TK_Kolvex::CreateRoot<TKClass_PendraO_GroundMass>();
    EXPECT_EQ(first->Name(), Q("GM#"));
    EXPECT_EQ(first->UnitSystemGUID(), PendraDefaultUnitSystemGUID);
    // A GUID has 36 characters with its hyphens, and the braces make 38.
    EXPECT_EQ(first->GUID().size(), 38);
    EXPECT_NE(first->GUID(), second->GUID());
    const QString before = first->GUID();
    // An item added to a collection gets a new GUID, so a copy does not keep that of its source.
    first->AfterAddCollectionItem();
    EXPECT_NE(first->GUID(), before);
    // Outside an object it is no generator: always valid, shown by its tree name or name.
    TTK_ValidInfo info;
    EXPECT_FALSE(first->IsGenerator());
    EXPECT_TRUE(first->ClassIsValid(info));
    EXPECT_EQ(first->UserClassName(), Q("GM#"));
    first->SetTreeName(Q("GM# 1/3"));
    EXPECT_EQ(first->UserClassName(), Q("GM# 1/3"));

    // A generator needs an analysis.
    EXPECT_FALSE(GroundMass->ClassIsValid(info));
    EXPECT_EQ(info.ErrorMessage, Q("Please add an analysis and select the desired standards on the models."));
    GroundMass->SetTreeName(Q("result name"));
    // A generator shows its own name even if a tree name is set.
    EXPECT_EQ(GroundMass->UserClassName(), Q("GM#"));
    ChooseAnalyses({"{A-4}"});
    TTK_ValidInfo valid;
    EXPECT_TRUE(GroundMass->ClassIsValid(valid));
}

TEST_F(GroundUnitsTest, AGroundModelSurvivesTheClassStream)
{
    ChooseAnalyses({"{A-1}"});
    MakeUnits({2, 5});
    Unit(0)->SetGroundBehaviour(Q("c"));
    Unit(0)->SetGroundType(Q("Clay"));
    // Preparing makes the CU value that behaviour "c" needs; the next line relies on it as value
    // 0.
    GroundMass->TKClass_PendraO_GroundMass::PrepareProperties();
    Unit(0)->InputPropertiesValues()->Value(0)->SetInputValue(Q("40"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    GroundMass->SaveKolvexClassToStream(&buffer);
    buffer.close();
    TKOwned<TTestGroundMass> loaded = TK_Kolvex::CreateRoot<TTestGroundMass>();
    buffer.open(QIODevice::ReadOnly);
    loaded->LoadKolvexClassFromStream(&buffer);
    ASSERT_EQ(loaded->PendraO_GroundUnits()->Count(), 2);
    EXPECT_EQ(loaded->PendraO_GroundUnits()->GroundUnit(1)->Bottom(), 5.0);
    EXPECT_EQ(loaded->PendraO_GroundUnits()->GroundUnit(0)->GroundBehaviour(), Q("c"));
    EXPECT_EQ(loaded->PendraO_GroundUnits()->GroundUnit(0)->InputPropertiesValues()->Value(0)->InputValue(), Q("40"));
    EXPECT_EQ(loaded->GUID(), GroundMass->GUID());
    // Saving the loaded model gives the same bytes, which covers also what the checks above do not
    // name: loading lost nothing and added nothing.
    EXPECT_EQ(StreamBytes(*loaded), bytes);
}

// A generator offers analyses and units, and one more node before them if it has coordinates. A
// result shows its units alone, even when coordinates and an analysis are set as in the third row.
TEST_F(GroundUnitsTest, TheTreeShowsWhatTheKindOfModelOffers)
{
    struct Row {
        bool generator;
        bool coordinates;
        bool analysis;
        QString shape;
    };
    const QString units = MessageText(4986);
    const QList<Row> rows = {
        {true, false, false, Q("GM#(") + MessageText(4973) + u' ' + units + u')'},
        {true, true, true, Q("GM#(") + MessageText(2753) + u' ' + MessageText(4973) + Q("(Other) ") + units + u')'},
        {false, true, true, Q("GM#(") + units + u')'},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shape.toStdString());
        GroundMass = TK_Kolvex::CreateRoot<TTestGroundMass>();
        GroundMass->Generator = row.generator;
        GroundMass->HasCoordinates = row.coordinates;
        if (row.analysis)
            ChooseAnalyses({"{A-4}"});
        RecordingTreeViewHandler handler;
        GroundMass->SetTreeViewUI_Handler(&handler);
        GroundMass->TreeViewUI_AddRootClassTree();
        GroundMass->AfterInitEditor();
        EXPECT_EQ(handler.Shape(), row.shape);
        // A generator without analyses selects its analyses node, so that one is added first.
        const auto* selected = [&]() -> const RecordingTreeViewHandler::TNode* {
            // A result model shows no analyses node, so the connection is asked first and null
            // stands for no node.
            const TK_Kolvex* analyses = GroundMass->PendraO_Analyses();
            return analyses->TreeViewUI_HasConnection() ? handler.NodeOf(analyses->TreeNodeUI()) : nullptr;
        }();
        EXPECT_EQ(selected && selected->Selected, row.generator && !row.analysis);
        // The handler is local to this pass, while the model lives on until it is replaced, so the
        // model has to leave the tree first.
        GroundMass->TreeViewUI_RemoveClass();
    }
}

} // namespace
} // namespace TK_PendraO_GroundUnits_test
