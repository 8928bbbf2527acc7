/*
 * Tests how a set of input values is built from a parameter list and what it then hands on:
 * formulas, variation counts, table fields, display names, a stream and the runtime object. The
 * tests add parameters to a shared list, fill the set by hand or through PrepareFromConfig, change
 * single values and compare texts. Marks set by dependences are read after CheckDependencies has
 * run on the changed values. Sections are whole sets inside a collection, which multiplies their
 * variation counts and writes one record for each. Two doubles, for the project object and for
 * foundation actions, supply answers and record what they are told.
 */
#include "tests/config/InputPropertyValue_fixture.h"

#include "config/KolvexObjectRuntimeData.h"
#include "config/KolvexPendraActions.h"
#include "config/TK_InputPropertiesValues.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"

#include <QtCore/QBuffer>
#include <QtCore/QMap>

#include <algorithm>

namespace TK_InputPropertiesValues_test {
namespace {

// Matches no parameter of the list, so a value carrying it stays without a definition and Listing
// shows the GUID itself.
constexpr const char* kGone = "{GONE}";

// Values() fills Set on first use. A test that calls Set.reset() therefore gets a new, empty set
// from the next call, while the parameter list stays; pointers taken from the old set are no
// longer valid.
class ValueSetTest : public InputPropertyValueTest {
protected:
    TKClass_InputPropertiesValues* Values()
    {
        if (!Set)
            Set = CreateClassByID(InputPropertiesValuesClassID);
        return ObjectAs<TKClass_InputPropertiesValues>(Set.get());
    }
    TKClass_InputProperties* List() { return ObjectAs<TKClass_InputProperties>(Parameters.get()); }
    // A value of the set for a parameter no list defines.
    TKClass_InputPropertyValue* AddOrphan()
    {
        // The value is added straight to the collection and not through AddProperty, so no
        // definition is assigned and the GUID alone names it.
        auto* value = ObjectAs<TKClass_InputPropertyValue>(
            Values()->AddClassToCollection(ClassOf<TKClass_InputPropertyValue>()));
        value->SetPropertyGUID(QString::fromLatin1(kGone));
        return value;
    }
    // The values as "name" (visible) or "(name)" (invisible), in set order; the name is the
    // macro name, else the stored GUID.
    QStringList Listing()
    {
        // Order and visibility are packed into one text, so a single comparison checks both: a
        // visible A followed by a hidden C reads "A", "(C)".
        QStringList names;
        for (const TKClass_InputPropertyValue* value : Values()->Values()) {
            const QString name = value->PropertyDefinitions() ? value->PropertyDefinitions()->MacroName()
                                                              : value->PropertyGUID();
            names.append(value->Visible() ? name : u'(' + name + u')');
        }
        return names;
    }
    // Adds a condition that hides the parameter's value. Several conditions on one parameter are
    // alternatives: the tests expect one that holds to be enough.
    void AddDependence(TKClass_InputProperty* parameter, const QString& expression)
    {
        auto* dependence = ObjectAs<TKClass_InputPropertyDependence>(
            parameter->Dependencies()->AddClassToCollection(ClassOf<TKClass_InputPropertyDependence>()));
        dependence->SetExpression(expression);
    }
};

TEST_F(ValueSetTest, TheSetAndTheCollectionAreTheClassesOfTheirIds)
{
    // The ids stand here as plain numbers, so the test fails when a class moves to another id or
    // another class takes its place.
    EXPECT_EQ(GetKolvexClass(867).Descriptor(), TK_KolvexClass::Of<TKClass_InputPropertiesValues>().Descriptor());
    EXPECT_EQ(GetKolvexClass(812).Descriptor(),
              TK_KolvexClass::Of<TKClass_InputPropertiesValuesCollection>().Descriptor());
    TCollectionOptions options;
    Values()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass.Descriptor(), TK_KolvexClass::Of<TKClass_InputPropertyValue>().Descriptor());
    EXPECT_EQ(options.HintRes, 3256);
    EXPECT_TRUE(options.CollectionFrameOption.testFlag(tcfb_hideworkbutton));
    EXPECT_EQ(Values()->UserClassName(), QStringLiteral("Input parameters"));
    EXPECT_EQ(Values()->HelpClassID(), 6734);
}

// Both lists are optional inputs: withList false passes a null parameter list, and empty refs pass
// a null reference list, which means all parameters and not none.
struct PrepareCase {
    const char* name;
    TIpvPrepareOptions options;
    bool withList;
    QStringList refs;   // macro names; empty: no reference list
    QStringList expected;
};

TEST_F(ValueSetTest, PrepareFromConfigOverOptionsAndReferences)
{
    // Every case starts with two values, C holding 7 and the orphan, against a list of A, B and C.
    // Without options the orphan stays and A and B are added, giving {GONE}, A, B, C: the list
    // decides the order, although C was there first. With references to A and B plus
    // tipvpo_UnvisibleNotUsed, C is as unused as the orphan, so both end up in brackets.
    const QList<PrepareCase> cases = {
        {"all parameters, unused kept", {}, true, {}, {kGone, "A", "B", "C"}},
        {"unused removed", tipvpo_RemoveNotUsed, true, {}, {"A", "B", "C"}},
        {"unused made invisible and sorted last", tipvpo_UnvisibleNotUsed, true, {}, {"A", "B", "C", "({GONE})"}},
        {"removing wins over hiding", TIpvPrepareOptions(tipvpo_RemoveNotUsed) | tipvpo_UnvisibleNotUsed, true, {},
         {"A", "B", "C"}},
        {"references name the values, in list order", tipvpo_RemoveNotUsed, true, {"C", "A"}, {"A", "C"}},
        {"an existing value the references skip is removed", tipvpo_RemoveNotUsed, true, {"A"}, {"A"}},
        {"an existing value the references skip is hidden", tipvpo_UnvisibleNotUsed, true, {"A", "B"},
         {"A", "B", "(C)", "({GONE})"}},
        {"existing values rebound, none added", TIpvPrepareOptions(tipvpo_PrepareExisting) | tipvpo_UnvisibleNotUsed,
         true, {}, {"C", "({GONE})"}},
        {"no list empties with removal", tipvpo_RemoveNotUsed, false, {}, {}},
        {"no list hides without sorting", tipvpo_UnvisibleNotUsed, false, {}, {"(C)", "({GONE})"}},
    };
    const TKClass_InputProperty* a = AddNumeric(QStringLiteral("A"), 1, 1);
    AddNumeric(QStringLiteral("B"), 1, 2);
    const TKClass_InputProperty* c = AddNumeric(QStringLiteral("C"), 1, 3);
    const QMap<QString, QString> guids = {{"A", a->PropertyGUID()}, {"B", List()->InputProperty(1)->PropertyGUID()},
                                          {"C", c->PropertyGUID()}};
    for (const PrepareCase& test : cases) {
        SCOPED_TRACE(test.name);
        Set.reset();
        // The 7 differs from C's default 3, so a value that was replaced instead of rebound is
        // noticed at the end of the loop.
        Values()->AddProperty(c, QString(), false)->SetInputValue(QStringLiteral("7"));
        AddOrphan();
        TKOwned<TKClass_InputPropertyRefs> refs;
        if (!test.refs.isEmpty()) {
            // AddRef follows the order of the case: {"C", "A"} adds C first, and the expected A, C
            // shows that the order of the parameter list wins.
            refs = TK_Kolvex::CreateRoot<TKClass_InputPropertyRefs>();
            for (const QString& macro : test.refs)
                refs->AddRef(guids.value(macro));
        }
        Values()->PrepareFromConfig(test.withList ? List() : nullptr, refs.get(), QString(), test.options);
        // Invisible values share the last sort key: their order among themselves is open.
        QStringList listing = Listing();
        const auto firstHidden = std::find_if(listing.begin(), listing.end(), [](const QString& name) {
            return name.startsWith(u'(');
        });
        // Sorting starts at the first hidden name, so the order of the visible names before it is
        // still checked as the set gave it. With nothing hidden the range is empty. "(C)" sorts
        // before "({GONE})", the order used in the table.
        std::sort(firstHidden, listing.end());
        EXPECT_EQ(listing, test.expected);
        // A rebound value keeps what the user entered.
        if (TKClass_InputPropertyValue* kept = Values()->GetPropertyValueByGUID(c->PropertyGUID().toLower()))
            EXPECT_EQ(kept->InputValue(), QStringLiteral("7"));
    }
}

TEST_F(ValueSetTest, ReferencesHandTheirSettingsToTheValues)
{
    TKClass_InputProperty* a = AddNumeric(QStringLiteral("A"), 1, 1);
    TKClass_InputProperty* b = AddNumeric(QStringLiteral("B"), 1, 1);
    TKOwned<TKClass_InputPropertyRefs> refs = TK_Kolvex::CreateRoot<TKClass_InputPropertyRefs>();
    TKClass_InputPropertyRef* refA = refs->AddRef(a->PropertyGUID());
    refA->SetSeriesValueCheck(prrsvch_increase);
    refA->SetAutomaticValueIsDefault(true);
    refA->SetAllowAutomaticValue(true);
    refs->AddRef(b->PropertyGUID());
    // The automatic types are calculated after both references have their flags and before the
    // values are prepared. A is expected to end with prautot_all, and B, whose flags were left
    // alone, with prautot_without.
    refs->CalculateAutomaticType(refs.get());
    Values()->PrepareFromConfig(List(), refs.get(), QString(), {});
    TKClass_InputPropertyValue* valueA = Values()->GetPropertyValueByGUID(a->PropertyGUID());
    TKClass_InputPropertyValue* valueB = Values()->GetPropertyValueByGUID(b->PropertyGUID());
    ASSERT_TRUE(valueA && valueB);
    EXPECT_EQ(valueA->SeriesValueCheck, prrsvch_increase);
    EXPECT_TRUE(valueA->AutomaticValue());
    EXPECT_EQ(valueA->CurrentAutomaticType, prautot_all);
    EXPECT_TRUE(valueA->ShowAutomaticType);
    EXPECT_FALSE(valueB->AutomaticValue());
    EXPECT_EQ(valueB->CurrentAutomaticType, prautot_without);

    // Without references every value is added plain.
    Set.reset();
    Values()->PrepareFromConfig(List(), nullptr, QString(), {});
    EXPECT_EQ(Listing(), (QStringList{"A", "B"}));
    EXPECT_FALSE(Values()->Value(0)->ShowAutomaticType);
    // SortID is expected to be the position in the parameter list counted from 1.
    EXPECT_EQ(Values()->Value(0)->SortID, 1);
    EXPECT_EQ(Values()->Value(1)->SortID, 2);
}

struct FormulaCase {
    const char* formula;
    const char* expected;
};

TEST_F(ValueSetTest, ReplaceFormelParamsPastesResultValues)
{
    AddValue(AddNumeric(QStringLiteral("MACRO"), 2, 0))->SetInputValue(QStringLiteral("2.50"));
    AddValue(AddText(QStringLiteral("Soil"), tipt_Simple, QString()))->SetInputValue(QStringLiteral("fine sand"));
    AddValue(AddNumeric(QStringLiteral("D"), 1, 4));   // no input: the default
    AddValue(nullptr)->SetInputValue(QStringLiteral("99"));   // no definition: skipped
    // Names match without regard to case, and the result is pasted as text with its decimals:
    // "$MacRo$+$macro$" gives "2.50+2.50". D has one decimal and the default 4, hence "4.0", while
    // the unknown $x$ stays in the formula. In "$$MACRO$$" the inner pair encloses the macro and
    // the outer signs remain.
    const QList<FormulaCase> cases = {
        {"$MACRO$*2", "2.50*2"},
        {"$MacRo$+$macro$", "2.50+2.50"},
        {"'$SOIL$'", "'fine sand'"},
        {"$D$-$x$", "4.0-$x$"},
        {"no macros", "no macros"},
        {"$$MACRO$$", "$2.50$"},
        {"", ""},
    };
    for (const FormulaCase& test : cases) {
        SCOPED_TRACE(test.formula);
        EXPECT_EQ(Values()->ReplaceFormelParams(QString::fromUtf8(test.formula)), QString::fromUtf8(test.expected));
    }
}

TEST_F(ValueSetTest, VariationCountMultipliesTheVisibleValues)
{
    // An empty set counts as one variation, the neutral factor for the products below.
    EXPECT_EQ(Values()->VariationCount(), 1);
    auto listValue = [this](const char* macro, const char* list) {
        TKClass_InputPropertyValue* value = AddValue(AddNumeric(QString::fromLatin1(macro), 1, 0));
        value->SetVariationType(ipnt_list);
        value->SetInputValueList(QString::fromLatin1(list));
        return value;
    };
    listValue("A", "1,2,3");
    AddValue(AddNumeric(QStringLiteral("B"), 1, 0));
    listValue("C", "1,2,3,4");
    // A gives 3, the constant B gives 1 and C gives 4, so 3 * 1 * 4 = 12. A visible D would raise
    // this to 60.
    EXPECT_EQ(Values()->VariationCount(), 12);
    listValue("D", "1,2,3,4,5")->SetVisible(false);
    EXPECT_EQ(Values()->VariationCount(), 12);

    TKOwned<TK_Kolvex> sections = CreateClassByID(InputPropertiesValuesCollectionClassID);
    auto* collection = ObjectAs<TKClass_InputPropertiesValuesCollection>(sections.get());
    EXPECT_EQ(collection->VariationCount(), 1);
    collection->AddSection();
    // Both sections get a value of the same parameter, the first of the list. They still vary
    // independently: two entries times three give 6.
    collection->Section(0)->AddProperty(List()->InputProperty(0), QString(), false);
    collection->Section(0)->Value(0)->SetVariationType(ipnt_list);
    collection->Section(0)->Value(0)->SetInputValueList(QStringLiteral("1,2"));
    collection->AddSection()->AddProperty(List()->InputProperty(0), QString(), false);
    collection->Section(1)->Value(0)->SetVariationType(ipnt_list);
    collection->Section(1)->Value(0)->SetInputValueList(QStringLiteral("1,2,3"));
    EXPECT_EQ(collection->VariationCount(), 6);
}

TEST_F(ValueSetTest, DependencesHideAndShowValuesAsTheOtherValueChanges)
{
    TKClass_InputProperty* depth = AddLength(QStringLiteral("DEPTH"));
    TKClass_InputProperty* water = AddNumeric(QStringLiteral("WATER"), 1, 0);
    TKClass_InputProperty* soil = AddText(QStringLiteral("SOIL"), tipt_Simple, QString());
    // The conditions read fields by name: $%DEPTH$ is the value and $%DEPTH_UNIT$ its unit. WATER
    // depends on DEPTH, and SOIL on the unit of DEPTH or on the value of WATER.
    AddDependence(water, QStringLiteral("$%DEPTH$ > 2"));
    AddDependence(soil, QStringLiteral("$%DEPTH_UNIT$ = 'ft'"));
    AddDependence(soil, QStringLiteral("$%WATER$ = 5"));
    Values()->PrepareFromConfig(List(), nullptr, kMetric, {});
    ASSERT_TRUE(Values()->HasUseFullDependencies());
    TKClass_InputPropertyValue* depthValue = Values()->GetPropertyValueByGUID(depth->PropertyGUID());
    TKClass_InputPropertyValue* waterValue = Values()->GetPropertyValueByGUID(water->PropertyGUID());
    TKClass_InputPropertyValue* soilValue = Values()->GetPropertyValueByGUID(soil->PropertyGUID());
    EXPECT_FALSE(waterValue->DependenceUnvisible);   // DEPTH is 1.50
    // 3 > 2 holds, so WATER is hidden by the next check. SOIL stays visible, because the unit is
    // not ft and WATER still has its default 0.
    depthValue->SetInputValue(QStringLiteral("3"));
    Values()->CheckDependencies();
    EXPECT_TRUE(waterValue->DependenceUnvisible);
    EXPECT_FALSE(soilValue->DependenceUnvisible);
    // The comparison is strict, so a depth of exactly 2 shows WATER again. WATER at 5 now hides
    // SOIL, although the unit condition fails.
    depthValue->SetInputValue(QStringLiteral("2"));
    waterValue->SetInputValue(QStringLiteral("5"));
    Values()->CheckDependencies();
    EXPECT_FALSE(waterValue->DependenceUnvisible);
    EXPECT_TRUE(soilValue->DependenceUnvisible);   // the second dependence holds
    // The imperial system turns the unit field into ft. WATER is set to 1 as well, which leaves
    // the unit condition as the one that can hide SOIL.
    Values()->SetupUnitSystem(kImperial);
    waterValue->SetInputValue(QStringLiteral("1"));
    Values()->CheckDependencies();
    EXPECT_TRUE(soilValue->DependenceUnvisible);   // by the unit field

    // A condition that does not parse does not hold.
    AddDependence(depth, QStringLiteral("$%DEPTH$ >>> ("));
    Values()->CheckDependencies();
    EXPECT_FALSE(depthValue->DependenceUnvisible);
    // The reset clears the marks without looking at the conditions: the unit is still ft, yet SOIL
    // must show.
    Values()->ResetDependenceUnvisible();
    EXPECT_FALSE(soilValue->DependenceUnvisible);
}

TEST_F(ValueSetTest, AValueWhoseDefinitionLostItsDependencesShowsAgain)
{
    AddLength(QStringLiteral("DEPTH"));
    TKClass_InputProperty* water = AddNumeric(QStringLiteral("WATER"), 1, 0);
    AddDependence(water, QStringLiteral("$%DEPTH$ > 1"));
    Values()->PrepareFromConfig(List(), nullptr, kMetric, {});
    TKClass_InputPropertyValue* waterValue = Values()->GetPropertyValueByGUID(water->PropertyGUID());
    Values()->CheckDependencies();
    ASSERT_TRUE(waterValue->DependenceUnvisible);   // DEPTH is 1.50
    // The conditions are removed after the mark was set. HasUseFullDependencies is then false, and
    // CheckDependencies must still clear the old mark; returning early for a set without
    // conditions would leave WATER hidden.
    waterValue->PropertyDefinitions()->Dependencies()->FreeAll();
    ASSERT_FALSE(Values()->HasUseFullDependencies());
    Values()->CheckDependencies();
    EXPECT_FALSE(waterValue->DependenceUnvisible) << "no dependence applies any more";
}

TEST_F(ValueSetTest, AHiddenProfileHidesItsProfileValueToo)
{
    TKClass_InputProperty* modulus = AddNumeric(QStringLiteral("E"), 1, 0);
    TKClass_InputProperty* depths = AddNumeric(QStringLiteral("Z"), 2, 0);
    // Z becomes a profile whose partner is E, named by its GUID in ProfileParam. The condition is
    // attached to Z alone, so E can be hidden only by way of this link, and must reappear with it.
    depths->NumericDefinitions()->SetEditProfile(true);
    depths->NumericDefinitions()->SetProfileParam(modulus->PropertyGUID());
    TKClass_InputProperty* mode = AddText(QStringLiteral("MODE"), tipt_Simple, QString());
    AddDependence(depths, QStringLiteral("$%MODE$ = 'simple'"));
    Values()->PrepareFromConfig(List(), nullptr, QString(), {});
    TKClass_InputPropertyValue* modeValue = Values()->GetPropertyValueByGUID(mode->PropertyGUID());
    modeValue->SetInputValue(QStringLiteral("simple"));
    Values()->CheckDependencies();
    EXPECT_TRUE(Values()->GetPropertyValueByGUID(depths->PropertyGUID())->DependenceUnvisible);
    EXPECT_TRUE(Values()->GetPropertyValueByGUID(modulus->PropertyGUID())->DependenceUnvisible);
    EXPECT_FALSE(modeValue->DependenceUnvisible);
    modeValue->SetInputValue(QStringLiteral("layered"));
    Values()->CheckDependencies();
    EXPECT_FALSE(Values()->GetPropertyValueByGUID(modulus->PropertyGUID())->DependenceUnvisible);
}

TEST_F(ValueSetTest, AddToStructureAddsEachFieldOnceAndAddToRecordFillsThem)
{
    // The set mixes kinds that end up differently: a length with a unit, a list, a text, a date, a
    // file name and a hidden number. The date and the hidden value are expected to get no field.
    AddValue(AddLength(QStringLiteral("DEPTH")), kMetric)->SetInputValue(QStringLiteral("2.25"));
    TKClass_InputPropertyValue* list = AddValue(AddNumeric(QStringLiteral("LOAD"), 1, 0));
    list->SetVariationType(ipnt_list);
    list->SetInputValueList(QStringLiteral("1,2"));
    AddValue(AddText(QStringLiteral("SOIL"), tipt_Simple, QString()))->SetInputValue(QStringLiteral("clay"));
    AddValue(AddParameter(QStringLiteral("DAY"), iptp_date));
    AddValue(AddParameter(QStringLiteral("FILE"), iptp_filename))->SetInputValue(QStringLiteral("a.txt"));
    AddValue(AddNumeric(QStringLiteral("HIDDEN"), 1, 0))->SetVisible(false);

    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    // This field exists beforehand, in lower case and with length 10. It must be recognized as the
    // field of SOIL, so that no second one is added and its own length and long name stay.
    table->GetFieldDefs()->AddField(QStringLiteral("%P_soil"), QStringLiteral("C"), 10, 0);
    // The call runs twice, and the second run must find the fields of the first. The prefix goes
    // between % and the macro name; the last argument leads the long names.
    Values()->AddToStructure(table->GetTableStructure(), QStringLiteral("P_"), QStringLiteral("Run: "));
    Values()->AddToStructure(table->GetTableStructure(), QStringLiteral("P_"), QStringLiteral("Run: "));
    // Written as name:type:length:decimals:long name. DEPTH becomes numeric with 2 decimals plus a
    // text field for the unit, whereas the list value LOAD gets a text field of 254 although its
    // parameter is numeric.
    QStringList fields;
    for (qsizetype i = 0; i < table->GetFieldDefs()->Count(); ++i) {
        const TKClass_FieldDef* field = table->GetFieldDefs()->GetFieldDef(i);
        fields.append(field->Field_Name() + u':' + field->Field_Type() + u':' + QString::number(field->Field_Len())
                      + u':' + QString::number(field->Field_Dec()) + u':' + field->Field_Long());
    }
    EXPECT_EQ(fields, (QStringList{"%P_soil:C:10:0:%P_soil", "%P_DEPTH:N:20:2:Run: DEPTH",
                                   "%P_DEPTH_UNIT:C:60:0:Run: DEPTH Measurement unit", "%P_LOAD:C:254:0:Run: LOAD",
                                   "%P_FILE:C:254:0:Run: FILE"}));

    TKClass_Record* record = table->AppendRecord();
    // Fields are found without regard to case, so the text of SOIL lands in the field created as
    // %P_soil. LOAD delivers its default 0 with one decimal, not the text of its list.
    Values()->AddToRecord(record, table->GetTableStructure(), QStringLiteral("P_"));
    EXPECT_EQ(record->GetValue(QStringLiteral("%P_DEPTH")), QStringLiteral("2.25"));
    EXPECT_EQ(record->GetValue(QStringLiteral("%P_DEPTH_UNIT")), QStringLiteral("m"));
    EXPECT_EQ(record->GetValue(QStringLiteral("%P_LOAD")), QStringLiteral("0.0"));   // ResultValue of a list
    EXPECT_EQ(record->GetValue(QStringLiteral("%P_SOIL")), QStringLiteral("clay"));
    EXPECT_EQ(record->GetValue(QStringLiteral("%P_FILE")), QStringLiteral("a.txt"));
}

TEST_F(ValueSetTest, DisplayNamesInsideAndOutsideASectionCollection)
{
    TKClass_InputProperty* width = AddNumeric(QStringLiteral("W"), 2, 1.5);
    width->SetDescription(QStringLiteral("Width"));
    TKClass_InputProperty* load = AddNumeric(QStringLiteral("L"), 1, 0);
    load->SetDescription(QStringLiteral("Load"));
    TK_Kolvex* section = AddSection();
    auto* set = ObjectAs<TKClass_InputPropertiesValues>(section);
    ASSERT_TRUE(set);
    set->AddProperty(width, QString(), false);
    TKClass_InputPropertyValue* loadValue = set->AddProperty(load, QString(), false);
    // This value has no definition, so its name is empty in the display text: nothing stands
    // between the last separator and " = x".
    ObjectAs<TKClass_InputPropertyValue>(set->AddClassToCollection(ClassOf<TKClass_InputPropertyValue>()))
        ->SetInputValue(QStringLiteral("x"));
    // A constant shows its value, here the default 0 with one decimal. The other kinds have no
    // single value to show and appear as a word.
    const QList<std::pair<TInputPropertyVariationType, const char*>> cases = {
        {ipnt_constant, "0.0"}, {ipnt_list, "values"}, {ipnt_increment, "range"},
        {ipnt_novalue, "noValue"}, {ipnt_auto, "auto"}};
    for (const auto& [variant, shown] : cases) {
        loadValue->SetVariationType(variant);
        EXPECT_EQ(set->UserClassName(), QStringLiteral("Width = 1.50, Load = ") + QLatin1String(shown) + QStringLiteral(",  = x"));
    }
    EXPECT_EQ(Values()->UserClassName(), QStringLiteral("Input parameters"));

    auto* collection = ObjectAs<TKClass_InputPropertiesValuesCollection>(Sections.get());
    EXPECT_EQ(collection->UserClassName(), QStringLiteral("untitled"));
    TCollectionOptions options;
    collection->GetCollectionClassInfo(options);
    EXPECT_EQ(options.MinItemCount, 1);
    EXPECT_EQ(options.PropsMsg, 296);
    EXPECT_TRUE(options.CollectionFrameOption.testFlag(tcfb_hidebuttons));

    // AddToTable: one record per section.
    loadValue->SetVariationType(ipnt_constant);
    loadValue->SetInputValue(QStringLiteral("4.5"));
    collection->AddSection()->AddProperty(load, QString(), false);
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    // The fields come from the first section, before any record is made. The second section has no
    // value for Width, so its record keeps an empty %W, while %L gets the default 0.0.
    collection->Section(0)->AddToStructure(table->GetTableStructure(), QString(), QString());
    collection->AddToTable(table.get(), QString());
    ASSERT_EQ(table->GetRecordCount(), 2);
    EXPECT_EQ(table->GetRecord(0)->GetValue(QStringLiteral("%L")), QStringLiteral("4.5"));
    EXPECT_EQ(table->GetRecord(0)->GetValue(QStringLiteral("%W")), QStringLiteral("1.50"));
    EXPECT_EQ(table->GetRecord(1)->GetValue(QStringLiteral("%L")), QStringLiteral("0.0"));
    EXPECT_EQ(table->GetRecord(1)->GetValue(QStringLiteral("%W")), QString());
}

TEST_F(ValueSetTest, SectionsSurviveAClassStreamRoundTripAndAreBoundAgain)
{
    TKClass_InputProperty* width = AddNumeric(QStringLiteral("W"), 2, 1.5);
    width->SetDescription(QStringLiteral("Width"));
    AddSection();
    AddSection();
    auto* collection = ObjectAs<TKClass_InputPropertiesValuesCollection>(Sections.get());
    collection->Section(0)->AddProperty(width, QString(), false)->SetInputValue(QStringLiteral("2.00"));
    // The third argument is true here and false for the first section; after loading, this value
    // is expected to report AutomaticValue().
    TKClass_InputPropertyValue* listed = collection->Section(1)->AddProperty(width, QString(), true);
    listed->SetVariationType(ipnt_list);
    listed->SetInputValueList(QStringLiteral("1,2"));

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    collection->SaveKolvexClassToStream(&out);
    TKOwned<TK_Kolvex> loaded = CreateClassByID(InputPropertiesValuesCollectionClassID);
    QBuffer in;
    in.setData(out.data());
    in.open(QIODevice::ReadOnly);
    loaded->LoadKolvexClassFromStream(&in);
    auto* sections = ObjectAs<TKClass_InputPropertiesValuesCollection>(loaded.get());
    ASSERT_EQ(sections->Count(), 2);
    // Definitions do not come back from the stream: a loaded value has none until it is bound
    // again.
    EXPECT_FALSE(sections->Section(0)->Value(0)->PropertyDefinitions());
    // tipvpo_PrepareExisting binds the loaded values to the list without adding new ones. It has
    // to come before the display names are compared, as "Width" is the description in the
    // definition.
    for (qsizetype i = 0; i < 2; ++i)
        sections->Section(i)->PrepareFromConfig(List(), nullptr, QString(), tipvpo_PrepareExisting);
    EXPECT_EQ(sections->Section(0)->UserClassName(), QStringLiteral("Width = 2.00"));
    EXPECT_EQ(sections->Section(1)->UserClassName(), QStringLiteral("Width = values"));
    EXPECT_TRUE(sections->Section(1)->Value(0)->AutomaticValue());
    EXPECT_EQ(sections->VariationCount(), 2);
}

// The project object as far as a value set needs it.
class RuntimeObjectDouble final : public IKolvexObjectRuntimeData {
public:
    // When false, the double answers like an object that lacks table 11.
    bool HasSequenceTable = true;
    QStringList Registered;                 // data-sequence names
    QStringList GeneralData;                // "field=content" written
    QMap<qint32, QString> SequenceLines;    // by id
    TKOwned<TKClass_Table> SequenceValueTable = TK_Kolvex::CreateRoot<TKClass_Table>();
    std::vector<TKOwned<TKClass_Table>> Sequences;

    TKClass_Table* TABLES_TableNeeded(quint16 tableType) override
    {
        return tableType == 11 && HasSequenceTable ? SequenceValueTable.get() : nullptr;
    }
    void GENDATA_SetFieldContent(const QString& fieldName, const QString& content, bool overrideContent,
                                 bool allRecords) override
    {
        // Both flags must arrive as true, otherwise the test fails here; the content is recorded
        // either way.
        EXPECT_TRUE(overrideContent && allRecords);
        GeneralData.append(fieldName + u'=' + content);
    }
    // This comparison respects case, so a name that differs in case alone counts as free here.
    bool DATASEQ_NameExists(const QString& name) override { return Registered.contains(name); }
    TKClass_Table* DATASEQ_CreateNew(const QString& name) override
    {
        if (Registered.contains(name))
            throw EKolvexError::CreateResFmt(2081, {name});
        Registered.append(name);
        Sequences.push_back(TK_Kolvex::CreateRoot<TKClass_Table>());
        // The number of tables after the push serves as the id: the first sequence gets 1, the
        // second 2. TTABS_GetTempTabID hands it back, and it becomes the key in SequenceLines.
        Sequences.back()->SortID = qint32(Sequences.size());
        return Sequences.back().get();
    }
    qint32 TTABS_GetTempTabID(const TKClass_Table* table) override { return table->SortID; }
    void DATASEQ_AddSndBlobString(qint32 id, const QString& lines) override { SequenceLines[id] += lines; }
};

TEST_F(ValueSetTest, RuntimeGeneralDataTakesDisplayValuesAndUnits)
{
    UseDecimalSeparator(u',');
    AddValue(AddLength(QStringLiteral("DEPTH")), kMetric)->SetInputValue(QStringLiteral("2.25"));
    AddValue(AddText(QStringLiteral("SOIL"), tipt_Simple, QString()))->SetInputValue(QStringLiteral("clay"));
    RuntimeObjectDouble object;
    TKOwned<TKClass_Table> general = TK_Kolvex::CreateRoot<TKClass_Table>();
    // The fields are added to the structure of the general table, while the contents go to the
    // object; hence values are checked in object and just the field in general. The entered 2.25
    // arrives with the user's comma, and SOIL gets a unit field too, left empty.
    Values()->AddRuntimeGeneralData(&object, general->GetTableStructure(), QStringLiteral("R_"), QString());
    EXPECT_EQ(object.GeneralData,
              (QStringList{"%R_DEPTH=2,25", "%R_DEPTH_UNIT=m", "%R_SOIL=clay", "%R_SOIL_UNIT="}));
    EXPECT_GE(general->GetFieldDefs()->FindFieldIndex(QStringLiteral("%R_DEPTH_UNIT")), 0);
}

TEST_F(ValueSetTest, RuntimeProfileDataMakesOneSequencePerProfileOrNone)
{
    TKClass_InputProperty* modulus = AddNumeric(QStringLiteral("E"), 1, 0);
    modulus->SetDescription(QStringLiteral("Modulus"));
    TKClass_InputProperty* depths = AddNumeric(QStringLiteral("Z"), 2, 0);
    depths->NumericDefinitions()->SetEditProfile(true);
    depths->NumericDefinitions()->SetProfileParam(modulus->PropertyGUID());
    TKClass_InputPropertyValue* depthValue = AddValue(depths);
    depthValue->SetVariationType(ipnt_list);
    // Depths and values are paired by position. The empty third entry of E keeps its place, so
    // depth 4 is left out and 40 still belongs to 6; dropping empty entries first would pair 40
    // with 4. Depths are written with three decimals and keep a leading >. A tab separates the
    // columns, CRLF the lines.
    depthValue->SetInputValueList(QStringLiteral("1,>2.5,4,6"));
    AddValue(modulus)->SetInputValueList(QStringLiteral("10,20,,40"));

    RuntimeObjectDouble object;
    ASSERT_TRUE(Values()->AddRuntimeProfilData(&object, QStringLiteral("Run 1 ")));
    EXPECT_EQ(object.Registered, QStringList{"Run 1 Modulus"});
    EXPECT_EQ(object.SequenceLines.value(1), QStringLiteral("1.000\t10\r\n>2.500\t20\r\n6.000\t40"));

    // A taken name stops everything before anything is made.
    RuntimeObjectDouble taken;
    taken.Registered = {QStringLiteral("Run 1 Modulus")};
    try {
        Values()->AddRuntimeProfilData(&taken, QStringLiteral("Run 1 "));
        ADD_FAILURE() << "no error raised";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.KDError(), 2081);
    }
    EXPECT_TRUE(taken.Sequences.empty());

    // Without the sequence table the call reports false instead of throwing, and registers no
    // name.
    RuntimeObjectDouble withoutTable;
    withoutTable.HasSequenceTable = false;
    EXPECT_FALSE(Values()->AddRuntimeProfilData(&withoutTable, QString()));
    EXPECT_TRUE(withoutTable.Registered.isEmpty());
}

TEST_F(ValueSetTest, TwoProfilesOfOneNameCreateNoSequence)
{
    TKClass_InputProperty* modulus = AddNumeric(QStringLiteral("E"), 1, 0);
    modulus->SetDescription(QStringLiteral("Modulus"));
    TKClass_InputProperty* other = AddNumeric(QStringLiteral("E2"), 1, 0);
    other->SetDescription(QStringLiteral("modulus"));
    // Makes two complete profiles. The depth parameters are called ZE and ZE2 after their
    // partners, whose descriptions differ in case alone.
    for (const TKClass_InputProperty* profile : {modulus, other}) {
        TKClass_InputProperty* depths = AddNumeric(QStringLiteral("Z") + profile->MacroName(), 2, 0);
        depths->NumericDefinitions()->SetEditProfile(true);
        depths->NumericDefinitions()->SetProfileParam(profile->PropertyGUID());
        TKClass_InputPropertyValue* depthValue = AddValue(depths);
        depthValue->SetVariationType(ipnt_list);
        depthValue->SetInputValueList(QStringLiteral("1"));
        AddValue(profile)->SetInputValueList(QStringLiteral("5"));
    }
    // The object knows no names yet, and its own check respects case, so it would accept both. The
    // error must therefore come from comparing the names within the set, before the first one is
    // registered.
    RuntimeObjectDouble object;
    EXPECT_THROW(Values()->AddRuntimeProfilData(&object, QString()), EKolvexError);
    EXPECT_TRUE(object.Registered.isEmpty());
}

// A foundation action of the tests: class id 810, generator flag and foundation-type name.
class TestAction : public TK_Kolvex {
    TK_DECLARE_CLASS(TestAction, TK_Kolvex)
public:
    bool Generator = false;
    QString TypeName;
    qint32 Prepared = 0;

protected:
    TestAction() = default;
};

class TestActions final : public IKolvexPendraActions {
public:
    // The casts in this class hold because the test that installs it first makes sure that
    // TestAction is the class registered for the action id.
    bool IsGenerator(const TK_Kolvex* action) const override { return static_cast<const TestAction*>(action)->Generator; }
    QString FoundationTypeName(const TK_Kolvex* action) const override
    {
        return static_cast<const TestAction*>(action)->TypeName;
    }
    void PrepareProperties(TK_Kolvex* action) const override { ++static_cast<TestAction*>(action)->Prepared; }
};

// A graphic document of the tests (class id 135).
class TestGraphic : public TK_Kolvex {
    TK_DECLARE_CLASS(TestGraphic, TK_Kolvex)
protected:
    TestGraphic() = default;
};

class ValueSetInActionTest : public ValueSetTest {
protected:
    void RegisterClasses() override
    {
        ValueSetTest::RegisterClasses();
        // A class that already holds the id is kept, so a test that relies on TestAction has to
        // check which class is registered.
        if (!GetKolvexClass(PendraActionClassID))
            RegisterModelClass<TestAction>(PendraActionClassID);
        if (!GetKolvexClass(GraphicDocumentClassID))
            RegisterModelClass<TestGraphic>(GraphicDocumentClassID);
    }
};

TEST_F(ValueSetInActionTest, ASetInAGraphicDocumentIsLaidOutVertically)
{
    TKOwned<TK_Kolvex> graphic = CreateClassByID(GraphicDocumentClassID);
    // The layout follows from the parent: this set is a child of the graphic document, while the
    // set from Values() stands alone and is laid out horizontally.
    auto* set = ObjectAs<TKClass_InputPropertiesValues>(
        graphic->AddClassToCollection(GetKolvexClass(InputPropertiesValuesClassID)));
    ASSERT_TRUE(set);
    EXPECT_FALSE(set->HorizontalInputProperties());
    EXPECT_TRUE(Values()->HorizontalInputProperties());
}

TEST_F(ValueSetInActionTest, AFoundationActionNamesAndShapesItsSections)
{
    if (GetKolvexClass(PendraActionClassID).Descriptor() != TK_KolvexClass::Of<TestAction>().Descriptor())
        GTEST_SKIP() << "another class is registered as the foundation action";
    TestActions actions;
    // The installed pointer refers to a local object, so the previous actions are remembered and
    // put back at the end of the test.
    const IKolvexPendraActions* previous = InstallKolvexPendraActions(&actions);
    TKOwned<TK_Kolvex> action = CreateClassByID(PendraActionClassID);
    auto* testAction = static_cast<TestAction*>(action.get());
    auto* collection = ObjectAs<TKClass_InputPropertiesValuesCollection>(
        action->AddClassToCollection(ClassOf<TKClass_InputPropertiesValuesCollection>()));
    TKClass_InputPropertiesValues* section = collection->AddSection();
    EXPECT_EQ(collection->UserClassName(), QStringLiteral("untitled"));
    testAction->TypeName = QStringLiteral("Strip footing");
    EXPECT_EQ(collection->UserClassName(), QStringLiteral("Strip footing"));
    TCollectionOptions options;
    collection->GetCollectionClassInfo(options);
    EXPECT_TRUE(options.CollectionFrameOption.testFlag(tcfb_hidebuttons));
    // The same options object is passed again, so the collection must also take back
    // tcfb_hidebuttons from the call before and not merely add flags.
    testAction->Generator = true;
    collection->GetCollectionClassInfo(options);
    EXPECT_TRUE(options.CollectionFrameOption.testFlag(tcfb_hideworkbutton));
    EXPECT_FALSE(options.CollectionFrameOption.testFlag(tcfb_hidebuttons));
    EXPECT_TRUE(options.CollectionFrameOption.testFlag(tcfb_DisableMultiSelect));
    // The notification has to travel from the section over its collection to the action, where it
    // is counted once.
    section->AfterUserAddCollectionItem();
    EXPECT_EQ(testAction->Prepared, 1);
    EXPECT_TRUE(section->HorizontalInputProperties());
    InstallKolvexPendraActions(previous);
}

} // namespace
} // namespace TK_InputPropertiesValues_test
