/*
 * Tests what a single input value does with a list of entries and how it is validated. The same
 * comma-separated text is split, counted, rounded, checked, turned into dictionary codes and
 * offered as pick items, so the list tests run small tables of texts against those methods.
 * LooseValue gives a value outside any set, bound to a parameter or to none; the series tests put
 * values into sections instead, because that check needs the parents. Validation returns its
 * result together with a message, a warning flag and the invalid object in TTK_ValidInfo. Pick
 * items and codes come from the enumeration, from events on the value or from a dictionary.
 */
#include "tests/config/InputPropertyValue_fixture.h"

#include "config/TK_InputPropertyValue.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStringList.h"

#include <functional>

namespace TK_InputPropertyValue_Lists_test {
namespace {

using TDefinitionSetup = std::function<void(TKClass_InputProperty&)>;
using TValueSetup = std::function<void(TKClass_InputPropertyValue&)>;

QStringList Entries(const QString& listText)
{
    TStringList entries;
    TKClass_InputPropertyValue::SplitValueList(listText, entries);
    QStringList result;
    for (qsizetype i = 0; i < entries.Count(); ++i)
        result.append(entries[i]);
    return result;
}

// ---------------------------------------------------------------------------------------------
// Lists

TEST_F(InputPropertyValueTest, ListEntriesAreTrimmedAndEmptyOnesDropped)
{
    // Blanks and tabs around an entry go, blanks inside it stay, as in "Silty clay". A text of
    // commas and blanks alone gives no entries.
    const struct {
        const char* Text;
        QStringList Expected;
    } cases[] = {
        {"1, ,2,,3", {"1", "2", "3"}},
        {"", {}},
        {" , ,", {}},
        {" 5 ", {"5"}},
        {"Sand, Silty clay ,Gravel", {"Sand", "Silty clay", "Gravel"}},
        {"1.5,\t2", {"1.5", "2"}},
    };
    // The value has no definition, and none of the calls below need one. The numeric count
    // includes entries that are no numbers: the three soil names give 3.
    TKClass_InputPropertyValue* value = LooseValue(nullptr);
    for (const auto& c : cases) {
        EXPECT_EQ(Entries(QString::fromUtf8(c.Text)), c.Expected) << c.Text;
        value->SetInputValueList(QString::fromUtf8(c.Text));
        EXPECT_EQ(value->InputValueListCount(), c.Expected.size()) << c.Text;
        EXPECT_EQ(value->GetNumericValueListCount(), c.Expected.size()) << c.Text;
        TStringList list;
        // GetNumericValueList must replace the content of the list it is given; if the stale entry
        // stayed, the count would be one too high.
        list.Add(QStringLiteral("stale"));
        EXPECT_EQ(value->GetNumericValueList(list), c.Expected.size()) << c.Text;
        EXPECT_EQ(list.Count(), c.Expected.size()) << c.Text;
    }
}

TEST_F(InputPropertyValueTest, FirstValueFromListNeedsAComma)
{
    // The text before the first comma is returned with its trailing blanks cut and its leading
    // ones kept, so "  a  , b" gives "  a". A text without a comma gives an empty result, even if
    // it holds a value such as "5".
    const struct {
        const char* Text;
        const char* Expected;
    } cases[] = {{"1, 2", "1"}, {"  a  , b", "  a"}, {"5", ""}, {"", ""}, {",x", ""}, {"1.5 ,", "1.5"}};
    TKClass_InputPropertyValue* value = LooseValue(nullptr);
    for (const auto& c : cases) {
        value->SetInputValueList(QString::fromUtf8(c.Text));
        EXPECT_EQ(value->FirstValueFromList(), QString::fromUtf8(c.Expected)) << c.Text;
    }
}

TEST_F(InputPropertyValueTest, NumericListsSortCompareAndRound)
{
    TKClass_InputPropertyValue* value = LooseValue(AddNumeric(QStringLiteral("n"), 1, 0));
    // The x is dropped and duplicates stay: 3, 1, 2, 1, 2, 5 comes back as 1, 1, 2, 2, 3, 5.
    value->SetInputValueList(QStringLiteral("3, x, 1,2 , 1, 2,5"));
    const TKOwned<TSortedRealColl> sorted = value->GetSortedNumericValueList();
    QList<double> numbers;
    for (qsizetype i = 0; i < sorted->Count(); ++i)
        numbers.append(sorted->Item(i)->Wert);
    EXPECT_EQ(numbers, (QList<double>{1, 1, 2, 2, 3, 5}));
    value->SetInputValueList(QStringLiteral("x"));
    EXPECT_EQ(value->GetSortedNumericValueList()->Count(), 0);

    // Two lists are the same when they have equally many entries and the numbers agree at each
    // position, so order matters. A difference of 1e-13 is within the tolerance. An entry that is
    // no number counts as 0 here, whereas the sorted list above leaves it out.
    const struct {
        const char* First;
        const char* Second;
        bool Expected;
    } same[] = {
        {"1.5,3", "1.50, 3.0", true}, {"1,2", "1,2,3", false}, {"", " , ", true},
        {"1,2", "2,1", false},        {"1e-13", "0", true},     {"x", "0", true},
    };
    for (const auto& s : same) {
        EXPECT_EQ(TKClass_InputPropertyValue::SameNumericValueList(QString::fromUtf8(s.First), QString::fromUtf8(s.Second)),
                  s.Expected)
            << s.First << " / " << s.Second;
    }

    // Halves go to the even neighbour; entries that are no number stay as they are.
    EXPECT_EQ(value->RoundNumericValueList(QStringLiteral("0.25, 0.75, x, 2,, 1.04,-3.96")),
              QStringLiteral("0.2,0.8,x,2.0,1.0,-4.0"));
    // The decimals are read from the definition when the method runs, so the change applies to the
    // existing value. With 0 decimals, 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    value->PropertyDefinitions()->NumericDefinitions()->SetDecimals(0);
    EXPECT_EQ(value->RoundNumericValueList(QStringLiteral("2.5,3.5,-2.5")), QStringLiteral("2,4,-2"));
}

TEST_F(InputPropertyValueTest, NumericValueListOKWalksTheEntriesInOrder)
{
    // The valid range is 0 to 10, the recommended one 2 to 8. The minimum is marked as exclusive,
    // yet the list check is expected to accept 0 as valid.
    TKClass_InputProperty* bounded = AddNumeric(QStringLiteral("phi"), 1, 30);
    bounded->NumericDefinitions()->SetMinValue(0);
    bounded->NumericDefinitions()->SetMaxValue(10);
    bounded->NumericDefinitions()->SetMinValueWarning(2);
    bounded->NumericDefinitions()->SetMaxValueWarning(8);
    bounded->NumericDefinitions()->SetMinValueExclude(true);
    TKClass_InputPropertyValue* value = LooseValue(bounded);
    // 0 accepts the list, 1 stands for an empty list or an entry that is no number, 2 for outside
    // the valid range and 3 for outside the recommended one. The first 1 or 2 ends the walk, while
    // a 3 waits for the remaining entries: "1, 11" gives 2, "11, x" gives 2 and "x, 11" gives 1.
    // The bounds have a small tolerance, so 10.0000000000001 is still valid and misses just the
    // recommended maximum.
    const struct {
        const char* List;
        qint32 Expected;
    } cases[] = {
        {"", 1},        {" , ", 1},      {"5", 0},          {"2, 8", 0},      {"1", 3},
        {"1, 11", 2},   {"11, x", 2},    {"1, x", 1},       {"x, 11", 1},     {"0, 10", 3},
        {"-0.5", 2},    {"10.0000000000001", 3},            {"8.0000000000001", 0},   {"0.8e1", 0},
    };
    for (const auto& c : cases) {
        value->SetInputValueList(QString::fromUtf8(c.List));
        EXPECT_EQ(value->NumericValueListOK(), c.Expected) << c.List;
    }

    // Without a valid range (minimum and maximum 0) any number is accepted.
    TKClass_InputPropertyValue* open = LooseValue(AddNumeric(QStringLiteral("n"), 0, 0));
    open->SetInputValueList(QStringLiteral("-1e9, 1e9"));
    EXPECT_EQ(open->NumericValueListOK(), 0);

    // No definition means no range, but the entries must still be numbers.
    TKClass_InputPropertyValue* unbound = LooseValue(nullptr);
    unbound->SetInputValueList(QStringLiteral("99"));
    EXPECT_EQ(unbound->NumericValueListOK(), 0);
    unbound->SetInputValueList(QStringLiteral("5, abc"));
    EXPECT_EQ(unbound->NumericValueListOK(), 1);
}

TEST_F(InputPropertyValueTest, StringValueListOKComparesWithThePossibleItemsExactly)
{
    // The enumeration holds one item per line; the blanks around Clay and the empty last line must
    // not count.
    TKClass_InputPropertyValue* value = LooseValue(AddText(QStringLiteral("soil"), tipt_Enum, QStringLiteral("Sand\r\n Clay \r\n")));
    // 0 accepts the list, 1 means it is empty and 2 that an entry is not among the possible items.
    // Case matters: "sand" does not match "Sand".
    const struct {
        const char* List;
        qint32 Expected;
    } cases[] = {{"", 1}, {" ,", 1}, {"Sand", 0}, {"Sand, Clay", 0}, {"Sand, Silt", 2}, {"sand", 2}};
    for (const auto& c : cases) {
        value->SetInputValueList(QString::fromUtf8(c.List));
        EXPECT_EQ(value->StringValueListOK(), c.Expected) << c.List;
    }
}

// ---------------------------------------------------------------------------------------------
// Pick lists

TEST_F(InputPropertyValueTest, PossibleItemsComeFromTheEnumerationOfTheKind)
{
    const auto possible = [](const TKClass_InputPropertyValue& value) {
        const TKOwned<TKClass_KolvexCollection> items = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
        value.GetPossiblePickupItems(items.get(), ipnt_list);
        return Names(*items);
    };

    TKClass_InputProperty* length = AddLength(QStringLiteral("depth"));
    // The first enumeration is offered to the metric value, the second, set on Numeric(0), to the
    // imperial one. Lines may end in CRLF or in LF alone; empty lines are dropped and blanks
    // trimmed.
    length->NumericDefinitions()->SetEnumeration(QStringLiteral("1.5\r\n\r\n 3 "));
    length->NumericsDefinitions()->Numeric(0)->SetEnumeration(QStringLiteral("5\n10"));
    TKClass_InputPropertyValue* metric = LooseValue(length, kMetric);
    EXPECT_EQ(possible(*metric), (QStringList{"1.5", "3"}));
    TKClass_InputPropertyValue* imperial = LooseValue(length, kImperial);
    EXPECT_EQ(possible(*imperial), (QStringList{"5", "10"}));

    TKClass_InputProperty* soil = AddText(QStringLiteral("soil"), tipt_Enum, QStringLiteral("Sand\r\nClay"));
    EXPECT_EQ(possible(*LooseValue(soil)), (QStringList{"Sand", "Clay"}));
    // Changing the kind keeps the enumeration, and a simple text offers it too.
    soil->StringDefinitions()->SetPropertyType(tipt_Simple);
    EXPECT_EQ(possible(*LooseValue(soil)), (QStringList{"Sand", "Clay"}));

    // A dictionary kind offers the dictionary's long texts, never the enumeration; none while the
    // dictionary is not loaded.
    soil->StringDefinitions()->SetPropertyType(tipt_Dict);
    TKClass_InputPropertyValue* coded = LooseValue(soil);
    EXPECT_EQ(possible(*coded), QStringList());
    TestValueDictionary dictionary;
    dictionary.Codes = {{QStringLiteral("G"), QStringLiteral("Gravel")}, {QStringLiteral("S"), QStringLiteral("Sand")}};
    TestValueDictionaryRegistration registration;
    // The dictionaries are keyed by the parameter's GUID in upper case. The value was bound before
    // the registration is installed and must still find its dictionary, so the lookup cannot be
    // done once at binding.
    registration.Dictionaries.insert(soil->PropertyGUID().toUpper(), &dictionary);
    InstallKolvexDictionaryRegistration(&registration);
    EXPECT_EQ(possible(*coded), (QStringList{"Gravel", "Sand"}));

    EXPECT_EQ(possible(*LooseValue(AddParameter(QStringLiteral("file"), iptp_filename))), QStringList());
    EXPECT_EQ(possible(*LooseValue(nullptr)), QStringList());
}

TEST_F(InputPropertyValueTest, CurrentItemsAreStoredAndSelectedThroughThePickupInterface)
{
    TKClass_InputProperty* soil = AddText(QStringLiteral("soil"), tipt_Enum, QStringLiteral("Sand\r\nClay\r\nGravel"));
    soil->StringDefinitions()->SetDefaultValue(QStringLiteral("Clay"));
    TKClass_InputPropertyValue* value = LooseValue(soil);
    value->SetVariationType(ipnt_list);
    value->SetInputValueList(QStringLiteral(" Sand ,, Gravel"));

    // The enumeration dialog reaches the value only through the interface.
    IKolvexPickupItems* pickup = dynamic_cast<IKolvexPickupItems*>(static_cast<TK_Kolvex*>(value));
    ASSERT_TRUE(pickup);
    const TKOwned<TKClass_KolvexCollection> items = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
    pickup->GetCurrentPickupItems(items.get());
    EXPECT_EQ(Names(*items), (QStringList{"Sand", "Gravel"}));

    // false selects all possible items, true the default ones. All items are stored in the order
    // of the enumeration, joined by commas without blanks; the default item of a text is its
    // default value, here Clay.
    pickup->SelectAllOrDefaultPickupItems(false);
    EXPECT_EQ(value->InputValueList(), QStringLiteral("Sand,Clay,Gravel"));
    pickup->SelectAllOrDefaultPickupItems(true);
    EXPECT_EQ(value->InputValueList(), QStringLiteral("Clay"));

    // The collection still holds the items fetched above, so it is emptied before it is filled
    // again. The stored order is that of the collection, not of the enumeration, hence
    // "Gravel,Sand".
    items->FreeAll();
    items->AddClassToCollection(ClassOf<TKClass_String>())->SetPVString(TKClass_String::PropValue, QStringLiteral("Gravel"));
    items->AddClassToCollection(ClassOf<TKClass_String>())->SetPVString(TKClass_String::PropValue, QStringLiteral("Sand"));
    value->SetCurrentPickupItems(items.get());
    EXPECT_EQ(value->InputValueList(), QStringLiteral("Gravel,Sand"));

    // A numeric value has no default items: resetting empties the list.
    TKClass_InputProperty* number = AddNumeric(QStringLiteral("n"), 0, 3);
    number->NumericDefinitions()->SetEnumeration(QStringLiteral("1\r\n2"));
    TKClass_InputPropertyValue* numeric = LooseValue(number);
    numeric->SelectAllOrDefaultPickupItems(false);
    EXPECT_EQ(numeric->InputValueList(), QStringLiteral("1,2"));
    numeric->SelectAllOrDefaultPickupItems(true);
    EXPECT_EQ(numeric->InputValueList(), QString());
    // With the default value emptied there is nothing to select, so the reset leaves an empty list
    // for a text as well.
    soil->StringDefinitions()->SetDefaultValue(QString());
    TKClass_InputPropertyValue* noDefault = LooseValue(soil);
    noDefault->SelectAllOrDefaultPickupItems(true);
    EXPECT_EQ(noDefault->InputValueList(), QString());
}

TEST_F(InputPropertyValueTest, PickupEventsReplaceTheBuiltInOperations)
{
    TKClass_InputPropertyValue* value = LooseValue(AddText(QStringLiteral("soil"), tipt_Enum, QStringLiteral("Sand")));
    QList<int> askedVariants;
    QStringList stored;
    // The event receives the variant it is asked for, so one handler can tell the request for all
    // items, ipnt_listAllButton, from validation, which asks with ipnt_list.
    value->OnGetPossiblePickupItems = [&](TK_Kolvex* items, TInputPropertyVariationType variant) {
        askedVariants.append(variant);
        items->AddClassToCollection(ClassOf<TKClass_String>())->SetPVString(TKClass_String::PropValue, QStringLiteral("Peat"));
    };
    value->OnGetDefaultPickupItems = [](TK_Kolvex* items) {
        items->AddClassToCollection(ClassOf<TKClass_String>())->SetPVString(TKClass_String::PropValue, QStringLiteral("Loam"));
    };
    value->OnGetCurrentPickupItems = [](TK_Kolvex* items) {
        items->AddClassToCollection(ClassOf<TKClass_String>())->SetPVString(TKClass_String::PropValue, QStringLiteral("Marl"));
    };
    // This event is told of the items in addition to the storing, unlike the three above, whose
    // items take the place of the built-in ones.
    value->OnSetCurrentPickupItems = [&](TK_Kolvex* items) { stored.append(Names(*items)); };

    value->SelectAllOrDefaultPickupItems(false);
    EXPECT_EQ(askedVariants, QList<int>{ipnt_listAllButton});
    EXPECT_EQ(stored, QStringList{"Peat"});
    // The store event does not replace storing.
    EXPECT_EQ(value->InputValueList(), QStringLiteral("Peat"));
    value->SelectAllOrDefaultPickupItems(true);
    EXPECT_EQ(value->InputValueList(), QStringLiteral("Loam"));

    // The stored list holds Loam at this point, so Marl can come from the event alone.
    const TKOwned<TKClass_KolvexCollection> items = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
    value->GetCurrentPickupItems(items.get());
    EXPECT_EQ(Names(*items), QStringList{"Marl"});
    // Validation asks the possible items with the list variant.
    value->SetInputValueList(QStringLiteral("Peat"));
    // Peat is not in the enumeration, which holds Sand; it passes because the event supplies the
    // possible items.
    EXPECT_EQ(value->StringValueListOK(), 0);
    EXPECT_EQ(askedVariants.last(), int(ipnt_list));
}

TEST_F(InputPropertyValueTest, CodesOfADictionaryListComeFromTheLoadedDictionary)
{
    TKClass_InputProperty* soil = AddText(QStringLiteral("soil"), tipt_Dict, {});
    TKClass_InputPropertyValue* value = LooseValue(soil);
    value->SetInputValueList(QStringLiteral("Sand, Clay ,Unknown"));
    // Until the dictionaries are loaded the list stays as it is.
    EXPECT_EQ(value->GetCodesForStringValueList(), QStringLiteral("Sand, Clay ,Unknown"));

    TestValueDictionary dictionary;
    dictionary.Codes = {{QStringLiteral("S"), QStringLiteral("Sand")}, {QStringLiteral("T"), QStringLiteral("Clay")}};
    TestValueDictionaryRegistration registration;
    registration.Dictionaries.insert(soil->PropertyGUID().toUpper(), &dictionary);
    InstallKolvexDictionaryRegistration(&registration);
    // Sand gives S, Clay gives T and the unknown entry an empty code. Its comma stays, so "S,T,"
    // still has three places that match the three entries of the list.
    EXPECT_EQ(value->GetCodesForStringValueList(), QStringLiteral("S,T,"));

    // Other kinds and unbound values give the list itself.
    TKClass_InputPropertyValue* enumerated = LooseValue(AddText(QStringLiteral("e"), tipt_Enum, QStringLiteral("Sand")));
    enumerated->SetInputValueList(QStringLiteral("Sand"));
    EXPECT_EQ(enumerated->GetCodesForStringValueList(), QStringLiteral("Sand"));
    TKClass_InputPropertyValue* unbound = LooseValue(nullptr);
    unbound->SetInputValueList(QStringLiteral("Sand"));
    EXPECT_EQ(unbound->GetCodesForStringValueList(), QStringLiteral("Sand"));
}

// A dictionary class that answers for itself, registered under the dictionary class id.
class TestOwnDictionary : public TK_Kolvex, public IKolvexDictionary {
    TK_DECLARE_CLASS(TestOwnDictionary, TK_Kolvex)
public:
    QString TRANSLATE_Content(const QString& codeText, qint32, qint32, bool, TTranslateOptions, TTranslateTextKind) override
    {
        return codeText;
    }
    qint32 PARAMS_GetBreakProzent() override { return 0; }
    bool UseRecode() override { return false; }
    // Finds a code for any text and marks it with "own:", so an answer from here cannot be
    // mistaken for one of the loaded dictionary.
    bool FindCodeByLongText(const QString& longText, QString& code) override
    {
        code = QStringLiteral("own:") + longText;
        return true;
    }
    QStringList GetDefaultLongs() override { return {QStringLiteral("Own")}; }

protected:
    TestOwnDictionary() = default;
};

class InputPropertyValueOwnDictionaryTest : public InputPropertyValueTest {
protected:
    void RegisterClasses() override
    {
        InputPropertyValueTest::RegisterClasses();
        // Registers the class if the id is still free. Otherwise the existing class stays and the
        // test below skips itself.
        if (!GetKolvexClass(InputPropertyDictionaryClassID))
            RegisterModelClass<TestOwnDictionary>(InputPropertyDictionaryClassID);
    }
};

TEST_F(InputPropertyValueOwnDictionaryTest, TheDictionaryOfTheDefinitionIsAskedFirst)
{
    TKClass_InputProperty* soil = AddText(QStringLiteral("soil"), tipt_Dict, {});
    if (!dynamic_cast<TestOwnDictionary*>(soil->StringDefinitions()->GetDictionary()))
        GTEST_SKIP() << "another dictionary class is registered";
    TestValueDictionary loaded;
    // This dictionary knows Sand as well, with the code S. The expected "own:Sand" thus shows that
    // the dictionary of the definition is asked first, and "Own" shows the same for the possible
    // items.
    loaded.Codes = {{QStringLiteral("S"), QStringLiteral("Sand")}};
    TestValueDictionaryRegistration registration;
    registration.Dictionaries.insert(soil->PropertyGUID().toUpper(), &loaded);
    InstallKolvexDictionaryRegistration(&registration);

    TKClass_InputPropertyValue* value = LooseValue(soil);
    value->SetInputValueList(QStringLiteral("Sand"));
    EXPECT_EQ(value->GetCodesForStringValueList(), QStringLiteral("own:Sand"));
    const TKOwned<TKClass_KolvexCollection> items = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
    value->GetPossiblePickupItems(items.get(), ipnt_list);
    EXPECT_EQ(Names(*items), QStringList{"Own"});
}

// ---------------------------------------------------------------------------------------------
// Extremes

TEST_F(InputPropertyValueTest, ExtremesFollowTheInputType)
{
    TKClass_InputProperty* depth = AddNumeric(QStringLiteral("depth"), 2, 4.5);
    depth->NumericDefinitions()->SetMaxValue(100);
    // Each case says whether extremes exist and which numbers must be written. A list counts as a
    // whole: one entry that is no number, or one above the maximum 100, takes away both extremes
    // although the 3 beside it is usable. The single value has no input and gives the default 4.5
    // twice.
    const struct {
        const char* Name;
        TValueSetup Setup;
        bool Found;
        double Min;
        double Max;
    } cases[] = {
        {"single value", [](TKClass_InputPropertyValue&) {}, true, 4.5, 4.5},
        {"list", [](TKClass_InputPropertyValue& v) { v.SetVariationType(ipnt_list); v.SetInputValueList(QStringLiteral("3, 1,2")); },
         true, 1, 3},
        {"list with no number",
         [](TKClass_InputPropertyValue& v) { v.SetVariationType(ipnt_list); v.SetInputValueList(QStringLiteral("3,x")); },
         false, 0, 0},
        {"list out of range",
         [](TKClass_InputPropertyValue& v) { v.SetVariationType(ipnt_list); v.SetInputValueList(QStringLiteral("3,300")); },
         false, 0, 0},
        {"range",
         [](TKClass_InputPropertyValue& v) {
             v.SetVariationType(ipnt_increment);
             v.SetIncrementStart(2);
             v.SetIncrementEnd(9);
         },
         true, 2, 9},
        {"statistic", [](TKClass_InputPropertyValue& v) { v.SetVariationType(ipnt_statistic); }, false, 0, 0},
    };
    for (const auto& c : cases) {
        TKClass_InputPropertyValue* value = LooseValue(depth);
        c.Setup(*value);
        // No case expects -1, so the checks also prove that a failing call writes 0 instead of
        // leaving the variable alone.
        double low = -1;
        double high = -1;
        EXPECT_EQ(value->GetMinRealValue(low), c.Found) << c.Name;
        EXPECT_EQ(value->GetMaxRealValue(high), c.Found) << c.Name;
        EXPECT_EQ(low, c.Min) << c.Name;
        EXPECT_EQ(high, c.Max) << c.Name;
    }
    double low = -1;
    EXPECT_FALSE(LooseValue(AddText(QStringLiteral("soil"), tipt_Simple, {}))->GetMinRealValue(low));
    EXPECT_EQ(low, 0.0);
}

// ---------------------------------------------------------------------------------------------
// Validation

constexpr const char* kName = "Friction angle [°]";

TEST_F(InputPropertyValueTest, ValidationFollowsTheRulesOfTheInputType)
{
    // The valid range is 0 to 45, the recommended one 20 to 40. The cases use the gaps: 10 is
    // valid but not recommended, 50 is neither.
    const auto bounds = [](TKClass_InputProperty& p) {
        TKClass_InputPropertyNumeric* n = p.NumericDefinitions();
        n->SetMinValue(0);
        n->SetMaxValue(45);
        n->SetMinValueWarning(20);
        n->SetMaxValueWarning(40);
    };
    // Adds one more setting after the common bounds. bounds is captured by reference and extra by
    // value, since extra is a temporary in the table below; the result must not outlive this test
    // body.
    const auto with = [&](const TDefinitionSetup& extra) {
        return [&bounds, extra](TKClass_InputProperty& p) {
            bounds(p);
            extra(p);
        };
    };
    const auto constant = [](const char* text) {
        return [=](TKClass_InputPropertyValue& v) { v.SetInputValue(QString::fromUtf8(text)); };
    };
    const auto list = [](const char* text) {
        return [=](TKClass_InputPropertyValue& v) {
            v.SetVariationType(ipnt_list);
            v.SetInputValueList(QString::fromUtf8(text));
        };
    };
    const auto range = [](double start, double end, double step) {
        return [=](TKClass_InputPropertyValue& v) {
            v.SetVariationType(ipnt_increment);
            v.SetIncrementStart(start);
            v.SetIncrementEnd(end);
            v.SetIncrement(step);
        };
    };
    // Turns on CheckWarning after the given setup. Without it a value outside the recommended
    // range passes, which the table shows by using the same 10 both ways.
    const auto warned = [](const TValueSetup& setup) {
        return [setup](TKClass_InputPropertyValue& v) {
            setup(v);
            v.CheckWarning = true;
        };
    };
    // Turns the parameter into a text of the given kind. The enumeration is set for free text too,
    // and "anything" must pass there although it is not an item.
    const auto text = [](TInpPropTp kind) {
        return [kind](TKClass_InputProperty& p) {
            p.SetPropertyType(iptp_text);
            p.StringDefinitions()->SetPropertyType(kind);
            p.StringDefinitions()->SetEnumeration(QStringLiteral("Sand\r\nClay"));
        };
    };
    const auto minExclusive = [](TKClass_InputProperty& p) { p.NumericDefinitions()->SetMinValueExclude(true); };
    const auto maxExclusive = [](TKClass_InputProperty& p) { p.NumericDefinitions()->SetMaxValueExclude(true); };
    const QString name = QString::fromUtf8(kName);
    const QString prefix = name + QStringLiteral(":\r\n\r\n");
    // The bounds are passed with their own blanks and markers. These meet the blanks of the
    // sentence, so the text has two blanks around 0.0 and before 45.0. The call of arg() with
    // three texts fills all places in one pass, so nothing in the name can be taken for a place
    // marker.
    const auto valid = [&](const char* lowBound, const char* highBound) {
        return QStringLiteral("The entered value for '%1' is outside the valid range of %2 to %3. Please check the entry.")
            .arg(name, QString::fromUtf8(lowBound), QString::fromUtf8(highBound));
    };
    const auto recommended = [&](const char* lowBound, const char* highBound) {
        return QStringLiteral("The entered value for '%1' is outside the recommended range of %2 to %3. Please check the entry.")
            .arg(name, QString::fromUtf8(lowBound), QString::fromUtf8(highBound));
    };
    const QString required = prefix + QStringLiteral("A value must be entered.");
    // Text and file-name values show no unit.
    const QString textPrefix = QStringLiteral("Friction angle:\r\n\r\n");
    const QString inputRequired = textPrefix + QStringLiteral("Input required!");
    const QString badList = prefix + QStringLiteral("The value list is empty or contains invalid characters.");
    const QString badStep = prefix + QStringLiteral("The increment value is invalid.");
    const QString badRange = prefix + QStringLiteral("The maximum cannot be smaller or equal than the minimum!");

    // Inclusive bounds accept 45 itself; an exclusive one rejects it and is shown with < or > for
    // single values and ranges, but not for lists. In a range the end must lie above the start,
    // and the step must be above 0 and at most the whole range: from 10 to 30 a step of 20 passes
    // and 25 fails. No value, automatic and statistic skip the range check, so their 99 passes.
    const struct {
        const char* Name;
        TDefinitionSetup Setup;
        TValueSetup ValueSetup;
        QString Message;   // empty: valid
        // True when the message comes from the recommended range; such a value is still reported
        // as not valid.
        bool Warning;
    } cases[] = {
        {"value inside", bounds, constant("30"), {}, false},
        {"value on the bounds", bounds, constant("45"), {}, false},
        {"value required",
         with([](TKClass_InputProperty& p) { p.NumericDefinitions()->SetWithoutDefaultValue(true); }), constant(""),
         required, false},
        {"value above", bounds, constant("50"), valid(" 0.0 ", " 45.0"), false},
        {"value on an exclusive maximum", with(maxExclusive), constant("45"), valid(" 0.0 ", " <45.0"), false},
        {"value below an exclusive minimum", with(minExclusive), constant("-1"), valid(" >0.0 ", " 45.0"), false},
        {"value clamped by the editor",
         bounds, [](TKClass_InputPropertyValue& v) { v.SetInputValue(QStringLiteral("50")); v.UseMinMaxAutoCorrect = true; },
         {}, false},
        {"value outside the warning range, not checked", bounds, constant("10"), {}, false},
        {"value outside the warning range", bounds, warned(constant("10")), recommended(" 20.0 ", " 40.0"), true},
        {"value without any range", [](TKClass_InputProperty&) {}, constant("-1e6"), {}, false},
        {"list inside", bounds, list("0, 45, 30"), {}, false},
        {"list above, markers never shown", with(maxExclusive), list("10, 50"), valid(" 0.0 ", " 45.0"), false},
        {"list outside the warning range", bounds, warned(list("30, 10")), recommended(" 20.0 ", " 40.0"), true},
        {"list outside the warning range, not checked", bounds, list("30, 10"), {}, false},
        {"list with no number", bounds, list("1, x"), badList, false},
        {"empty list", bounds, list(" , "), badList, false},
        {"range inside", bounds, range(10, 30, 5), {}, false},
        {"range with a step of the whole range", bounds, range(10, 30, 20), {}, false},
        {"range backwards", bounds, range(30, 10, 5), badRange, false},
        {"range of one value", bounds, range(10, 10, 5), badRange, false},
        {"range step 0", bounds, range(10, 30, 0), badStep, false},
        {"range step above the range", bounds, range(10, 30, 25), badStep, false},
        {"range step negative", bounds, range(10, 30, -5), badStep, false},
        {"range start outside", bounds, range(-5, 30, 5), valid(" 0.0 ", " 45.0"), false},
        {"range end outside", bounds, range(10, 50, 5), valid(" 0.0 ", " 45.0"), false},
        {"range start on an exclusive minimum", with(minExclusive), range(0, 30, 5), valid(" >0.0 ", " 45.0"), false},
        {"range outside the warning range", bounds, warned(range(10, 30, 5)), recommended(" 20.0 ", " 40.0"), true},
        {"no value", bounds, [](TKClass_InputPropertyValue& v) { v.SetVariationType(ipnt_novalue); v.SetInputValue({}); }, {}, false},
        {"automatic", bounds, [](TKClass_InputPropertyValue& v) { v.SetVariationType(ipnt_auto); v.SetInputValue(QStringLiteral("99")); }, {}, false},
        {"statistic", bounds, [](TKClass_InputPropertyValue& v) { v.SetVariationType(ipnt_statistic); v.SetInputValue(QStringLiteral("99")); }, {}, false},
        {"pick value, only the series check",
         with([](TKClass_InputProperty& p) { p.NumericDefinitions()->SetEnumeration(QStringLiteral("99")); }), constant("99"),
         {}, false},
        {"free text", text(tipt_Simple), constant("anything"), {}, false},
        {"free text empty", text(tipt_Simple), constant(""), inputRequired, false},
        {"pick text empty", text(tipt_Enum), constant(""), inputRequired, false},
        {"pick text", text(tipt_Enum), constant("Silt"), {}, false},
        {"text list", text(tipt_Enum), list("Sand,Clay"), {}, false},
        {"text list empty", text(tipt_Enum), list(""), inputRequired, false},
        {"text list with an unknown entry", text(tipt_Enum), list("Sand, Silt"),
         textPrefix + QStringLiteral("The text could not be found in the dictionary!"), false},
        {"file name empty", [](TKClass_InputProperty& p) { p.SetPropertyType(iptp_filename); }, constant(""), inputRequired, false},
        {"file name that may stay empty",
         [](TKClass_InputProperty& p) {
             p.SetPropertyType(iptp_filename);
             p.FileNameDefinitions()->SetAllowInputTypeNoValue(true);
         },
         constant(""), {}, false},
        {"not editable", bounds, [](TKClass_InputPropertyValue& v) { v.SetInputValue(QStringLiteral("50")); v.AllowEdit = false; }, {}, false},
        {"hidden by a dependence", bounds,
         [](TKClass_InputPropertyValue& v) { v.SetInputValue(QStringLiteral("50")); v.DependenceUnvisible = true; }, {}, false},
    };
    for (const auto& c : cases) {
        // Each case has its own parameter, so settings do not carry over to the next. The common
        // description, unit and one decimal come before the case's own setup, which may turn the
        // parameter into a text or file name, where the unit is no longer shown.
        TKClass_InputProperty* parameter = AddParameter(QString::fromUtf8(c.Name));
        parameter->SetDescription(QStringLiteral("Friction angle"));
        parameter->NumericDefinitions()->SetPropertyUnit(QStringLiteral("°"));
        parameter->NumericDefinitions()->SetDecimals(1);
        c.Setup(*parameter);
        TKClass_InputPropertyValue* value = LooseValue(parameter);
        c.ValueSetup(*value);
        TTK_ValidInfo info;
        const bool isValid = Validate(*value, info);
        EXPECT_EQ(isValid, c.Message.isEmpty()) << c.Name;
        // Compared in both outcomes, so a valid value must also leave the message empty.
        EXPECT_EQ(info.ErrorMessage, c.Message) << c.Name;
        EXPECT_EQ(info.IsWarning, c.Warning) << c.Name;
        // The invalid object is checked after a failure, where it must be the very value that was
        // validated.
        if (!isValid)
            EXPECT_EQ(info.InvalidClass, value) << c.Name;
    }
}

TEST_F(InputPropertyValueTest, AnExclusiveMinimumRejectsTheBoundItself)
{
    TKClass_InputProperty* parameter = AddNumeric(QStringLiteral("c"), 0, 5);
    parameter->SetDescription(QStringLiteral("Cohesion"));
    parameter->NumericDefinitions()->SetMinValue(0);
    parameter->NumericDefinitions()->SetMaxValue(10);
    parameter->NumericDefinitions()->SetMinValueExclude(true);
    TKClass_InputPropertyValue* value = LooseValue(parameter);
    // The bound itself is excluded, so 0 fails. The message shows it as >0, without decimals
    // because the parameter has none.
    value->SetRealValue(0);
    TTK_ValidInfo info;
    EXPECT_FALSE(Validate(*value, info));
    EXPECT_EQ(info.ErrorMessage, QStringLiteral("The entered value for 'Cohesion' is outside the valid range of  >0  to  10. "
                                                "Please check the entry."));
    // 1e-13 is above 0 but so close that it counts as the excluded bound. 0.001 is far enough away
    // and passes, even though the parameter has no decimals.
    value->SetRealValue(1e-13);
    EXPECT_FALSE(Validate(*value, info));
    value->SetInputValue(QStringLiteral("0.001"));
    EXPECT_TRUE(Validate(*value, info));
}

TEST_F(InputPropertyValueTest, RangeBoundsAreWrittenWithTheUsersSeparator)
{
    UseDecimalSeparator(u',');
    TKClass_InputProperty* parameter = AddNumeric(QStringLiteral("phi"), 2, 5);
    parameter->NumericDefinitions()->SetMinValue(0.5);
    parameter->NumericDefinitions()->SetMaxValue(10);
    TKClass_InputPropertyValue* value = LooseValue(parameter);
    // The comma is read as the decimal sign, which makes 12.5 and exceeds the maximum 10. In the
    // message the minimum 0.5 becomes 0,50, with the two decimals of the parameter.
    value->SetInputValue(QStringLiteral("12,5"));
    TTK_ValidInfo info;
    EXPECT_FALSE(Validate(*value, info));
    EXPECT_EQ(info.ErrorMessage, QStringLiteral("The entered value for 'phi' is outside the valid range of  0,50  to  10,00. "
                                                "Please check the entry."));
}

TEST_F(InputPropertyValueTest, AWarningShownToTheUserIsShownOnce)
{
    TKClass_InputProperty* parameter = AddNumeric(QStringLiteral("phi"), 0, 30);
    parameter->NumericDefinitions()->SetMaxValue(45);
    parameter->NumericDefinitions()->SetMinValueWarning(20);
    parameter->NumericDefinitions()->SetMaxValueWarning(40);
    TKClass_InputPropertyValue* value = LooseValue(parameter);
    // 42 lies below the valid maximum 45 but above the recommended 40, so it raises a warning and
    // no error.
    value->SetInputValue(QStringLiteral("42"));

    value->CheckWarning = true;
    TTK_ValidInfo silent;
    // With the message switched off the user has not seen the warning, so CheckWarning must stay
    // on for a later validation.
    silent.WithShowMessage = false;
    EXPECT_FALSE(value->ClassIsValid(silent));
    EXPECT_TRUE(silent.IsWarning);
    EXPECT_TRUE(value->CheckWarning);

    // A default TTK_ValidInfo counts as shown to the user. This validation reports the warning and
    // clears CheckWarning, so the same 42 passes the next one.
    TTK_ValidInfo shown;
    EXPECT_FALSE(value->ClassIsValid(shown));
    EXPECT_TRUE(shown.IsWarning);
    EXPECT_FALSE(value->CheckWarning);
    TTK_ValidInfo again;
    EXPECT_TRUE(value->ClassIsValid(again));
    EXPECT_FALSE(again.IsWarning);
}

TEST_F(InputPropertyValueTest, SeriesChecksCompareWithThePreviousSection)
{
    TKClass_InputProperty* parameter = AddNumeric(QStringLiteral("depth"), 1, 0);
    parameter->SetDescription(QStringLiteral("Depth"));
    TK_Kolvex* first = AddSection();
    TK_Kolvex* second = AddSection();
    // Adds the value inside the given section, so that its parent is a set and the parent of the
    // set is the section collection. The series check needs this chain to find the previous
    // section.
    const auto addTo = [&](TK_Kolvex* section, double number) {
        auto* value =
            ObjectAs<TKClass_InputPropertyValue>(section->AddClassToCollection(ClassOf<TKClass_InputPropertyValue>()));
        value->AssignInputPropertyDefinitions(parameter, {});
        value->SetRealValue(number);
        return value;
    };
    TKClass_InputPropertyValue* before = addTo(first, 5);
    TKClass_InputPropertyValue* current = addTo(second, 5);
    const QString prefix = QStringLiteral("Depth:\r\n\r\nThe entered value for this parameter must be ");
    const QString suffix = QStringLiteral(" than the value of the same parameter in the previous section.");
    // The previous section holds 5 throughout this table. The strict checks reject an equal 5; the
    // _equal ones accept it and fail at 4.9 or 6. prrsvch_none compares nothing, so -100 passes.
    const struct {
        TPropRefSeriesValueCheck Check;
        double Value;
        const char* Message;   // empty: valid
    } cases[] = {
        {prrsvch_increase, 6, ""},         {prrsvch_increase, 5, "greater"},
        {prrsvch_decrease, 4, ""},         {prrsvch_decrease, 5, "less"},
        {prrsvch_increase_equal, 5, ""},   {prrsvch_increase_equal, 4.9, "greater or stay equal"},
        {prrsvch_decrease_equal, 5, ""},   {prrsvch_decrease_equal, 6, "less or stay equal"},
        {prrsvch_none, -100, ""},
    };
    for (const auto& c : cases) {
        current->SeriesValueCheck = c.Check;
        current->SetRealValue(c.Value);
        TTK_ValidInfo info;
        const bool isValid = Validate(*current, info);
        EXPECT_EQ(isValid, *c.Message == 0) << int(c.Check) << " " << c.Value;
        if (*c.Message)
            EXPECT_EQ(info.ErrorMessage, prefix + QString::fromUtf8(c.Message) + suffix) << int(c.Check);
    }

    // Values of a series of 0.1 steps (as 0.1 + 0.2 gives them) that differ only by rounding
    // are equal.
    const char* sum = "0.30000000000000004";
    // In double, 0.1 + 0.2 is slightly above 0.3. Taken as equal, the pair passes the _equal
    // checks in both directions and fails the strict ones, although the raw numbers do rise or
    // fall. 0.4 is a real step and passes.
    const struct {
        TPropRefSeriesValueCheck Check;
        const char* Before;
        const char* Value;
        bool Valid;
    } rounding[] = {
        {prrsvch_increase_equal, sum, "0.3", true},
        {prrsvch_decrease_equal, "0.3", sum, true},
        {prrsvch_increase, "0.3", sum, false},
        {prrsvch_decrease, sum, "0.3", false},
        {prrsvch_increase, "0.3", "0.4", true},
    };
    for (const auto& c : rounding) {
        before->SetInputValue(QString::fromLatin1(c.Before));
        current->SeriesValueCheck = c.Check;
        current->SetInputValue(QString::fromLatin1(c.Value));
        TTK_ValidInfo info;
        EXPECT_EQ(Validate(*current, info), c.Valid) << int(c.Check) << " " << c.Before << " " << c.Value;
    }
    // The table above left 0.3 in the first section; the checks below count on 5.
    before->SetRealValue(5);

    // The first section has no previous one.
    before->SeriesValueCheck = prrsvch_increase;
    TTK_ValidInfo info;
    EXPECT_TRUE(Validate(*before, info));
    // A previous section without the parameter passes.
    current->SeriesValueCheck = prrsvch_increase;
    // 1 is below 5 and fails. Once the value in the first section carries another GUID there is
    // nothing to compare with, and the same 1 passes.
    current->SetRealValue(1);
    EXPECT_FALSE(Validate(*current, info));
    before->SetPropertyGUID(QStringLiteral("{OTHER}"));
    EXPECT_TRUE(Validate(*current, info));
    // The check looks past other parameters of the previous section, and matches GUIDs without case.
    addTo(first, 3)->SetPropertyGUID(parameter->PropertyGUID().toLower());
    // The first section now holds 5 under {OTHER} and 3 under the matching GUID. 2 fails and 4
    // passes, which shows that the comparison is with 3 and not with 5.
    current->SetRealValue(2);
    EXPECT_FALSE(Validate(*current, info));
    current->SetRealValue(4);
    EXPECT_TRUE(Validate(*current, info));
}

TEST_F(InputPropertyValueTest, SeriesCheckNeedsASectionCollection)
{
    TKClass_InputProperty* parameter = AddNumeric(QStringLiteral("depth"), 1, 0);
    // A value outside a set, and a set outside a collection, have no previous section.
    TKClass_InputPropertyValue* loose = LooseValue(parameter);
    // The check is switched on, but without a previous section it has nothing to compare with and
    // must pass instead of failing.
    loose->SeriesValueCheck = prrsvch_increase;
    TTK_ValidInfo info;
    EXPECT_TRUE(Validate(*loose, info));
    TKClass_InputPropertyValue* inSet = AddValue(parameter);
    inSet->SeriesValueCheck = prrsvch_increase;
    EXPECT_TRUE(Validate(*inSet, info));
}

TEST_F(InputPropertyValueTest, ValuesOfTheAnalysisConfigurationAreTemplatesAndNotValidated)
{
    TKClass_InputProperty* parameter = AddNumeric(QStringLiteral("depth"), 1, 0);
    // With neither a default nor an input, such a value fails as required, which the loose value
    // at the end confirms.
    parameter->NumericDefinitions()->SetWithoutDefaultValue(true);
    const TKOwned<TK_Kolvex> configuration = CreateClassByID(PendraConfigClassID);
    // The set is created below the configuration object and the value below the set. This chain of
    // parents is what turns validation off; definition and input are the same as for the loose
    // value.
    TK_Kolvex* set = configuration->AddClassToCollection(GetKolvexClass(InputPropertiesValuesClassID));
    auto* value = ObjectAs<TKClass_InputPropertyValue>(set->AddClassToCollection(ClassOf<TKClass_InputPropertyValue>()));
    value->AssignInputPropertyDefinitions(parameter, {});
    TTK_ValidInfo info;
    EXPECT_TRUE(Validate(*value, info));
    EXPECT_FALSE(Validate(*LooseValue(parameter), info));
}

} // namespace
} // namespace TK_InputPropertyValue_Lists_test
