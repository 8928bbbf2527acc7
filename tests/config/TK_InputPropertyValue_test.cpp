/*
 * Tests a single parameter value: its class registration and stream, the input type, result and
 * display text derived from its definition, units, binding, allowed variants and the count of
 * variations. Most tests build a definition, bind a value outside any set to it and then change
 * the value. Because a value works on its own copy of the definition, the definition must be
 * complete before binding, or be bound again after a change. Larger tests run a table of cases
 * with a fresh parameter for each row, so settings cannot leak from one case to the next. Values
 * without a definition are covered too, as they must answer without failing.
 */
#include "tests/config/InputPropertyValue_fixture.h"

#include "config/TK_InputPropertyValue.h"
#include "core/model/TK_ClassRegistry.h"

#include <QtCore/QBuffer>

#include <functional>
#include <limits>

namespace TK_InputPropertyValue_test {
namespace {

using TDefinitionSetup = std::function<void(TKClass_InputProperty&)>;
using TValueSetup = std::function<void(TKClass_InputPropertyValue&)>;

// Saves the object into memory so that two saved states can be compared byte by byte.
QByteArray Stream(TK_Kolvex& object)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    object.SaveKolvexClassToStream(&buffer);
    return buffer.data();
}

// ---------------------------------------------------------------------------------------------
// Class and stream

TEST_F(InputPropertyValueTest, ClassHasItsIdNameImageAndRunTimeDefaults)
{
    // The number has to lead to the same class descriptor as the C++ type; the creation by number
    // below relies on this link.
    EXPECT_EQ(GetKolvexClass(866).Descriptor(), TK_KolvexClass::Of<TKClass_InputPropertyValue>().Descriptor());
    const TKOwned<TK_Kolvex> object = CreateClassByID(866);
    auto* value = ObjectAs<TKClass_InputPropertyValue>(object.get());
    ASSERT_TRUE(value);
    EXPECT_EQ(value->UserClassName(), QStringLiteral("Input parameter"));
    EXPECT_EQ(value->ClassImageIndex(), 110);
    EXPECT_EQ(value->VariationType(), ipnt_constant);
    EXPECT_TRUE(value->Visible());
    EXPECT_TRUE(value->AllowEdit);
    EXPECT_TRUE(value->ShowVariations);
    EXPECT_TRUE(value->ShowUseInAnalysisName);
    EXPECT_FALSE(value->CheckWarning);
    EXPECT_FALSE(value->ShowAutomaticType);
    EXPECT_EQ(value->SeriesValueCheck, prrsvch_none);
    EXPECT_EQ(value->CurrentAutomaticType, prautot_without);
    EXPECT_FALSE(value->PropertyDefinitions());
    // Compared as a QVariant holding a qint32, so the test fixes the type of the sort key as well
    // as its value.
    EXPECT_EQ(value->GetSortValue(), QVariant(qint32(0)));
    // Without a definition: no names, no validation, one variation.
    EXPECT_EQ(value->GetDisplayName(), QString());
    EXPECT_EQ(value->PropertyValueInputType(), ipft_numericValue);
    EXPECT_EQ(value->VariationCount(), 1);
    TTK_ValidInfo info;
    EXPECT_TRUE(Validate(*value, info));
}

TEST_F(InputPropertyValueTest, StoredPropertiesSurviveAClassStreamRoundTrip)
{
    // Binding fills in defaults. The stored properties are then given other values, so one that
    // got lost in the stream would show up as a difference.
    TKClass_InputPropertyValue* value = LooseValue(AddLength(QStringLiteral("depth")));
    value->SetInputValue(QStringLiteral("2.75"));
    value->SetVariationType(ipnt_increment);
    value->SetInputValueList(QStringLiteral("1,2.5,Ü"));
    value->SetIncrementStart(-1.25);
    // The numbers are compared exactly after loading. Neither 1e-7 nor 0.1 has an exact binary
    // form, so a stream that rounded them to a few digits would fail.
    value->SetIncrementEnd(1e-7);
    value->SetIncrement(0.1);
    value->SetUseInAnalysisName(true);
    value->SetPendraUnitGUID(kFoot);
    value->SetAutomaticValue(true);
    // This flag and the sort ID below are set although they are not stored. Finding false and 0
    // after loading proves that they were left out.
    value->CheckWarning = true;
    value->SetInputPropertySortID(7);

    const QByteArray bytes = Stream(*value);
    const auto loaded = TK_Kolvex::CreateRoot<TKClass_InputPropertyValue>();
    QBuffer buffer;
    // The data must be set before the buffer is opened; QBuffer ignores setData() on an open
    // buffer.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    loaded->LoadKolvexClassFromStream(&buffer);

    // The comparison has to look at stored properties alone: the two objects already differ in
    // their definition, their warning flag and their sort ID.
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(value));
    EXPECT_EQ(loaded->PropertyGUID(), value->PropertyGUID());
    EXPECT_EQ(loaded->InputValue(), QStringLiteral("2.75"));
    EXPECT_EQ(loaded->VariationType(), ipnt_increment);
    EXPECT_EQ(loaded->InputValueList(), QStringLiteral("1,2.5,Ü"));
    EXPECT_EQ(loaded->IncrementStart(), -1.25);
    EXPECT_EQ(loaded->IncrementEnd(), 1e-7);
    EXPECT_EQ(loaded->Increment(), 0.1);
    EXPECT_TRUE(loaded->UseInAnalysisName());
    EXPECT_EQ(loaded->PendraUnitGUID(), kFoot);
    EXPECT_TRUE(loaded->AutomaticValue());
    // Run-time members are not stored: the loaded value waits to be bound again.
    EXPECT_FALSE(loaded->PropertyDefinitions());
    EXPECT_FALSE(loaded->CheckWarning);
    EXPECT_EQ(loaded->InputPropertySortID(), 0);
    // Saving the loaded object yields the same bytes, so nothing is reordered or normalised on the
    // way through.
    EXPECT_EQ(Stream(*loaded), bytes);
}

// ---------------------------------------------------------------------------------------------
// Input type and values

TEST_F(InputPropertyValueTest, InputTypeFollowsKindVariantAndEnumeration)
{
    // Blank lines around an entry do not matter: this text still counts as an enumeration with the
    // one entry 2. The text in the next setup consists of blanks only and counts as none.
    const auto enumerated = [](TKClass_InputProperty& p) { p.NumericDefinitions()->SetEnumeration(QStringLiteral("\r\n 2 \r\n")); };
    const auto blankEnumeration = [](TKClass_InputProperty& p) { p.NumericDefinitions()->SetEnumeration(QStringLiteral(" \r\n")); };
    const auto none = [](TKClass_InputProperty&) {};
    // Returns a setup function. The kind is captured by value, because the returned function runs
    // later in the loop, after this call has ended.
    const auto asText = [](TInpPropTp kind) {
        return [kind](TKClass_InputProperty& p) {
            p.SetPropertyType(iptp_text);
            p.StringDefinitions()->SetPropertyType(kind);
        };
    };
    const auto asKind = [](TInputPropertyType kind) { return [kind](TKClass_InputProperty& p) { p.SetPropertyType(kind); }; };
    // An enumeration turns a constant into a pick-up field and a list into a pick-up list, but has
    // no effect on a range or on the all-items variant. For numbers and texts, no value and
    // automatic use the same field as a constant. A file name ignores the variant. Combinations
    // without a field of their own, such as a text range or a date, end up as a numeric value.
    const struct {
        const char* Name;
        TDefinitionSetup Setup;
        TInputPropertyVariationType Variant;
        TPropertyValueInputType Expected;
    } cases[] = {
        {"numeric constant", none, ipnt_constant, ipft_numericValue},
        {"numeric constant, enumeration", enumerated, ipnt_constant, ipft_numericPickup},
        {"numeric constant, blank enumeration", blankEnumeration, ipnt_constant, ipft_numericValue},
        {"numeric list", none, ipnt_list, ipft_numericList},
        {"numeric list, enumeration", enumerated, ipnt_list, ipft_numericPickupList},
        {"numeric range", enumerated, ipnt_increment, ipft_numericIncrement},
        {"numeric statistic", none, ipnt_statistic, ipft_numericStatistic},
        {"numeric no value", none, ipnt_novalue, ipft_numericValue},
        {"numeric automatic, enumeration", enumerated, ipnt_auto, ipft_numericPickup},
        {"numeric all-items button", enumerated, ipnt_listAllButton, ipft_numericValue},
        {"free text", asText(tipt_Simple), ipnt_constant, ipft_stringValue},
        {"enumerated text", asText(tipt_Enum), ipnt_constant, ipft_stringPickup},
        {"dictionary text, no value", asText(tipt_Dict), ipnt_novalue, ipft_stringPickup},
        {"free text, automatic", asText(tipt_Simple), ipnt_auto, ipft_stringValue},
        {"text list", asText(tipt_Simple), ipnt_list, ipft_stringPickupList},
        {"text range", asText(tipt_Enum), ipnt_increment, ipft_numericValue},
        {"file name", asKind(iptp_filename), ipnt_list, ipft_stringFileName},
        {"date", asKind(iptp_date), ipnt_constant, ipft_numericValue},
    };
    for (const auto& c : cases) {
        TKClass_InputProperty* parameter = AddParameter(QString::fromUtf8(c.Name));
        c.Setup(*parameter);
        // Binding comes after the setup because the value copies the definition; a later change to
        // the parameter would not reach it.
        TKClass_InputPropertyValue* value = LooseValue(parameter);
        value->SetVariationType(c.Variant);
        EXPECT_EQ(value->PropertyValueInputType(), c.Expected) << c.Name;
    }
}

TEST_F(InputPropertyValueTest, InputTypeAsksTheNumericDefinitionOfTheCurrentUnit)
{
    TKClass_InputProperty* length = AddLength(QStringLiteral("depth"));
    // Numeric(0) is the additional definition for feet, while the main definition for metres keeps
    // no enumeration. The same value therefore changes from an input field to a pick-up field when
    // its unit changes.
    length->NumericsDefinitions()->Numeric(0)->SetEnumeration(QStringLiteral("10\r\n20"));
    TKClass_InputPropertyValue* value = LooseValue(length);
    EXPECT_EQ(value->PropertyValueInputType(), ipft_numericValue);
    // The unit is given in lower case, so the definition must be found without regard to case.
    value->SetPendraUnitGUID(kFoot.toLower());
    EXPECT_EQ(value->PropertyValueInputType(), ipft_numericPickup);
}

TEST_F(InputPropertyValueTest, ResultValueIsTheInputOrTheDefaultOfTheKind)
{
    // The returned setup captures by value, since the parameters of this function are gone by the
    // time the loop calls it.
    const auto numeric = [](quint8 decimals, double defaultValue) {
        return [=](TKClass_InputProperty& p) {
            p.NumericDefinitions()->SetDecimals(decimals);
            p.NumericDefinitions()->SetDefaultValue(defaultValue);
        };
    };
    const auto text = [](TInpPropTp kind, const char* defaultValue) {
        return [=](TKClass_InputProperty& p) {
            p.SetPropertyType(iptp_text);
            p.StringDefinitions()->SetPropertyType(kind);
            p.StringDefinitions()->SetDefaultValue(QString::fromUtf8(defaultValue));
        };
    };
    const auto variant = [](TInputPropertyVariationType v) { return [v](TKClass_InputPropertyValue& value) { value.SetVariationType(v); }; };
    const auto none = [](TKClass_InputPropertyValue&) {};
    // Defaults are formatted with the definition's decimals and rounded half away from zero: 2.5
    // without decimals becomes 3. A result that rounds to zero loses its sign, so -0.0004 with
    // three decimals is 0.000. The no value and automatic variants suppress the default. Text that
    // was entered is passed on unchanged, including the comma in 3,7.
    const struct {
        const char* Name;
        TDefinitionSetup Setup;
        TValueSetup ValueSetup;
        const char* Input;
        const char* Expected;
    } cases[] = {
        {"numeric default", numeric(2, 2.5), none, "", "2.50"},
        {"numeric default, no decimals", numeric(0, 2.5), none, "", "3"},
        {"numeric negative default", numeric(3, -0.0004), none, "", "0.000"},
        {"numeric without default",
         [](TKClass_InputProperty& p) {
             p.NumericDefinitions()->SetDefaultValue(2.5);
             p.NumericDefinitions()->SetWithoutDefaultValue(true);
         },
         none, "", ""},
        {"numeric no value", numeric(2, 2.5), variant(ipnt_novalue), "", ""},
        {"numeric automatic", numeric(2, 2.5), variant(ipnt_auto), "", ""},
        {"numeric list keeps the single default", numeric(1, 4), variant(ipnt_list), "", "4.0"},
        {"numeric input as stored", numeric(2, 2.5), none, "3,7", "3,7"},
        {"free text default", text(tipt_Simple, "sand"), none, "", "sand"},
        {"dictionary text default", text(tipt_Dict, "Clay, silty"), none, "", "Clay, silty"},
        {"text input", text(tipt_Enum, "sand"), none, "gravel", "gravel"},
        {"file name", [](TKClass_InputProperty& p) { p.SetPropertyType(iptp_filename); }, none, "", ""},
        {"file name input", [](TKClass_InputProperty& p) { p.SetPropertyType(iptp_filename); }, none, "a.xml", "a.xml"},
        {"date", [](TKClass_InputProperty& p) { p.SetPropertyType(iptp_date); }, none, "", ""},
    };
    for (const auto& c : cases) {
        TKClass_InputProperty* parameter = AddParameter(QString::fromUtf8(c.Name));
        c.Setup(*parameter);
        TKClass_InputPropertyValue* value = LooseValue(parameter);
        c.ValueSetup(*value);
        // Binding has already copied the default into the input. Setting the empty text here
        // removes it, so the cases without input really go through the fallback in ResultValue().
        value->SetInputValue(QString::fromUtf8(c.Input));
        EXPECT_EQ(value->ResultValue(), QString::fromUtf8(c.Expected)) << c.Name;
    }

    // Without a definition there is no default to fall back on, so the result is just the input.
    TKClass_InputPropertyValue* unbound = LooseValue(nullptr);
    EXPECT_EQ(unbound->ResultValue(), QString());
    unbound->SetInputValue(QStringLiteral("x"));
    EXPECT_EQ(unbound->ResultValue(), QStringLiteral("x"));
}

TEST_F(InputPropertyValueTest, ResultValueTakesTheDefaultOfTheCurrentUnit)
{
    TKClass_InputPropertyValue* value = LooseValue(AddLength(QStringLiteral("depth")));
    // Emptied because binding stored 1.50, which would otherwise be returned for every unit.
    value->SetInputValue(QString());
    EXPECT_EQ(value->ResultValue(), QStringLiteral("1.50"));
    value->SetPendraUnitGUID(kFoot);
    EXPECT_EQ(value->ResultValue(), QStringLiteral("5.0"));
    // For a unit without a definition the main definition applies, so the result goes from the
    // feet default 5.0 back to 1.50.
    value->SetPendraUnitGUID(QStringLiteral("{UNKNOWN}"));
    EXPECT_EQ(value->ResultValue(), QStringLiteral("1.50"));
}

TEST_F(InputPropertyValueTest, RealValueReadsEitherSeparatorAndWritesTheUnitsDecimals)
{
    TKClass_InputPropertyValue* value = LooseValue(AddNumeric(QStringLiteral("phi"), 2, 30));
    // Blanks around the number, either decimal separator and an exponent are accepted. Text that
    // is no single number gives 0: 1,2,3 has two commas and cannot be read as one.
    const struct {
        const char* Input;
        double Expected;
    } reads[] = {{" 4,5 ", 4.5}, {"4.5", 4.5}, {"-1E3", -1000.0}, {"abc", 0.0}, {"1,2,3", 0.0}};
    for (const auto& r : reads) {
        value->SetInputValue(QString::fromUtf8(r.Input));
        EXPECT_EQ(value->RealValue(), r.Expected) << r.Input;
    }
    // Writing uses the definition's two decimals, so the input text holds the rounded number 2.35
    // and the third digit is lost. As with defaults, a tiny negative number becomes 0.00 without a
    // sign.
    value->SetRealValue(2.345);
    EXPECT_EQ(value->InputValue(), QStringLiteral("2.35"));
    value->SetRealValue(-0.001);
    EXPECT_EQ(value->InputValue(), QStringLiteral("0.00"));
    // A German user's separator never reaches the stored value.
    UseDecimalSeparator(u',');
    value->SetRealValue(12.5);
    EXPECT_EQ(value->InputValue(), QStringLiteral("12.50"));

    TKClass_InputPropertyValue* unbound = LooseValue(nullptr);
    // Without a definition no number of decimals is given. The text then has up to twelve
    // decimals, no trailing zeros and no exponent, even for 2.5e15.
    unbound->SetRealValue(1.0 / 3.0);
    EXPECT_EQ(unbound->InputValue(), QStringLiteral("0.333333333333"));
    unbound->SetRealValue(2.5e15);
    EXPECT_EQ(unbound->InputValue(), QStringLiteral("2500000000000000"));
    unbound->SetRealValue(-4.0);
    EXPECT_EQ(unbound->InputValue(), QStringLiteral("-4"));
}

TEST_F(InputPropertyValueTest, DisplayValueUsesTheUsersSeparator)
{
    UseDecimalSeparator(u',');
    TKClass_InputProperty* phi = AddNumeric(QStringLiteral("phi"), 2, 2.5);
    TKClass_InputPropertyValue* single = LooseValue(phi);
    // The stored text keeps the point whatever the user's setting is; the comma appears only in
    // the display text.
    EXPECT_EQ(single->InputValue(), QStringLiteral("2.50"));
    EXPECT_EQ(single->DisplayValue(), QStringLiteral("2,50"));

    TKClass_InputPropertyValue* list = LooseValue(phi);
    list->SetVariationType(ipnt_list);
    // A list is shown exactly as stored. The comma already separates its entries, so writing 1.5
    // as 1,5 would look like two values.
    list->SetInputValueList(QStringLiteral("1.5, 2"));
    EXPECT_EQ(list->DisplayValue(), QStringLiteral("1.5, 2"));

    TKClass_InputPropertyValue* range = LooseValue(phi);
    range->SetVariationType(ipnt_increment);
    range->SetIncrementStart(0);
    range->SetIncrementEnd(1);
    // The display rounds to two decimals, so 0.125 appears as 0,13, while the value itself keeps
    // its full precision.
    range->SetIncrement(0.125);
    EXPECT_EQ(range->DisplayValue(), QStringLiteral("Min:0,00 Max:1,00 Inc:0,13"));

    TKClass_InputPropertyValue* text = LooseValue(AddText(QStringLiteral("soil"), tipt_Enum, QStringLiteral("Sand")));
    text->SetInputValue(QStringLiteral("Sand"));
    EXPECT_EQ(text->DisplayValue(), QStringLiteral("Sand"));

    // A value that must still be entered shows nothing rather than a made-up 0.
    TKClass_InputProperty* required = AddNumeric(QStringLiteral("c"), 1, 0);
    required->NumericDefinitions()->SetWithoutDefaultValue(true);
    EXPECT_EQ(LooseValue(required)->DisplayValue(), QString());

    TKClass_InputPropertyValue* unbound = LooseValue(nullptr);
    // Even with an input there is nothing to show, because the display depends on the definition
    // to know the kind of value.
    unbound->SetInputValue(QStringLiteral("7"));
    EXPECT_EQ(unbound->DisplayValue(), QString());
}

// ---------------------------------------------------------------------------------------------
// Names and units

TEST_F(InputPropertyValueTest, NamesShowTheUnitOfTheCatalogOrTheFreeUnitText)
{
    TKClass_InputProperty* length = AddLength(QStringLiteral("depth"));
    length->SetDescription(QStringLiteral("Depth"));
    TKClass_InputPropertyValue* value = LooseValue(length);
    EXPECT_EQ(value->PendraUnitGUID(), kMeter);
    ASSERT_TRUE(value->GetCurrentPendraUnit());
    EXPECT_EQ(value->GetCurrentUnitAbbreviation(), QStringLiteral("m"));
    EXPECT_EQ(value->GetCurrentUnitAbbreviationInBrackets(), QStringLiteral("[m]"));
    EXPECT_EQ(value->GetDisplayName(), QStringLiteral("Depth [m]"));
    EXPECT_EQ(value->GetDisplayNameWithoutUnit(), QStringLiteral("Depth"));

    // A unit the catalog does not know: the free unit text of the main definition.
    value->SetPendraUnitGUID(QStringLiteral("{U-GONE}"));
    // The value keeps the unknown GUID, and the failed lookup is what switches the name to the
    // free unit text.
    EXPECT_FALSE(value->GetCurrentPendraUnit());
    EXPECT_EQ(value->GetDisplayName(), QStringLiteral("Depth [m (free)]"));

    // Without any catalog installed no unit is found either.
    value->SetPendraUnitGUID(kFoot);
    // Confirms that feet are found while the catalog is still installed, so the change after the
    // next call is due to the missing catalog.
    EXPECT_EQ(value->GetCurrentUnitAbbreviation(), QStringLiteral("ft"));
    // The same value then gives a different abbreviation, so the catalog is asked on each call and
    // not remembered at binding. The fallback is the main definition's text, m (free), although
    // the unit of the value is feet.
    InstallKolvexPendraUnitCatalog(nullptr);
    EXPECT_EQ(value->GetCurrentUnitAbbreviation(), QStringLiteral("m (free)"));

    TKClass_InputProperty* count = AddNumeric(QStringLiteral("n"), 0, 1);
    count->SetDescription(QStringLiteral("Count"));
    TKClass_InputPropertyValue* plain = LooseValue(count);
    // The bracket form keeps empty brackets when there is no unit; the display name leaves them
    // out altogether.
    EXPECT_EQ(plain->GetCurrentUnitAbbreviationInBrackets(), QStringLiteral("[]"));
    EXPECT_EQ(plain->GetDisplayName(), QStringLiteral("Count"));

    // A text parameter has no unit, whatever its numeric definition says.
    TKClass_InputProperty* soil = AddText(QStringLiteral("soil"), tipt_Simple, {});
    soil->NumericDefinitions()->SetPropertyUnit(QStringLiteral("m"));
    EXPECT_EQ(LooseValue(soil)->GetCurrentUnitAbbreviation(), QString());
}

// ---------------------------------------------------------------------------------------------
// Binding

TEST_F(InputPropertyValueTest, BindingCopiesTheDefinitionAndFillsInTheDefaults)
{
    // Takes the first place, so the parameter under test gets sort ID 2. That tells a real
    // position apart from the initial 0.
    AddParameter(QStringLiteral("first"));
    TKClass_InputProperty* length = AddLength(QStringLiteral("depth"));
    length->NumericDefinitions()->SetMinValue(0);
    length->NumericDefinitions()->SetMaxValue(10);
    TKClass_InputPropertyValue* value = LooseValue(length);

    // The value holds its own child copy of the definition. Editing the parameter later has no
    // effect on the value until it is bound again.
    TKClass_InputProperty* copy = value->PropertyDefinitions();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, length);
    EXPECT_EQ(copy->ParentKolvex, value);
    EXPECT_TRUE(copy->Compare_ClassIdenticalWith(length));
    EXPECT_EQ(value->PropertyGUID(), length->PropertyGUID());
    EXPECT_EQ(value->PendraUnitGUID(), kMeter);
    EXPECT_EQ(value->InputValue(), QStringLiteral("1.50"));
    EXPECT_EQ(value->InputValueList(), QStringLiteral("1.5,3"));
    EXPECT_EQ(value->IncrementStart(), 0.0);
    EXPECT_EQ(value->IncrementEnd(), 10.0);
    // The default step spans the whole range, 10 - 0 = 10, so a range that was just bound covers
    // its start and its end.
    EXPECT_EQ(value->Increment(), 10.0);
    EXPECT_EQ(value->InputPropertySortID(), 2);
    EXPECT_EQ(value->GetSortValue(), QVariant(qint32(2)));

    // Binding again copies in place and keeps what the value holds.
    length->SetDescription(QStringLiteral("Bottom depth"));
    length->NumericDefinitions()->SetMinValueWarning(2);
    length->NumericDefinitions()->SetMaxValueWarning(4);
    value->SetInputValue(QStringLiteral("7"));
    // Binding again updates the existing copy instead of replacing it, so a pointer taken from
    // PropertyDefinitions() stays valid. The description changes while the entered 7 remains.
    value->AssignInputPropertyDefinitions(length, {});
    EXPECT_EQ(value->PropertyDefinitions(), copy);
    EXPECT_EQ(copy->Description(), QStringLiteral("Bottom depth"));
    EXPECT_EQ(value->InputValue(), QStringLiteral("7"));
    // The range was filled at the first binding and is no longer empty, so the new warning limits
    // 2 and 4 do not replace it. The fresh value below starts with an empty range and takes them,
    // with the step 4 - 2 = 2.
    EXPECT_EQ(value->IncrementEnd(), 10.0);

    // An empty range takes the warning range when there is one.
    TKClass_InputPropertyValue* warned = LooseValue(length);
    EXPECT_EQ(warned->IncrementStart(), 2.0);
    EXPECT_EQ(warned->IncrementEnd(), 4.0);
    EXPECT_EQ(warned->Increment(), 2.0);

    // A text value takes the text default as its list too.
    TKClass_InputProperty* soil = AddText(QStringLiteral("soil"), tipt_Enum, QStringLiteral("Sand\r\nClay"));
    // The default must be set before binding, since binding copies it into both the input and the
    // list.
    soil->StringDefinitions()->SetDefaultValue(QStringLiteral("Clay"));
    TKClass_InputPropertyValue* text = LooseValue(soil);
    EXPECT_EQ(text->InputValue(), QStringLiteral("Clay"));
    EXPECT_EQ(text->InputValueList(), QStringLiteral("Clay"));
    EXPECT_EQ(text->PendraUnitGUID(), QString());

    // Nothing to bind to changes nothing.
    text->AssignInputPropertyDefinitions(nullptr, kMetric);
    // Binding to null returns without touching the existing copy, which still has the name of the
    // earlier definition.
    EXPECT_EQ(text->PropertyDefinitions()->MacroName(), QStringLiteral("soil"));
}

TEST_F(InputPropertyValueTest, DefaultVariationComesFromTheDefinitionOfTheKind)
{
    TKClass_InputProperty* numeric = AddNumeric(QStringLiteral("n"), 0, 0);
    // Both sub-definitions get a default variant, and they differ, so the result shows which one
    // was read for the current kind.
    numeric->NumericDefinitions()->SetDefaultInputType(ipnt_increment);
    numeric->StringDefinitions()->SetDefaultInputType(ipnt_list);
    TKClass_InputPropertyValue* value = LooseValue(numeric);
    value->AssignInputPropertyDefaultVariation(numeric);
    EXPECT_EQ(value->VariationType(), ipnt_increment);

    numeric->SetPropertyType(iptp_text);
    // The value has not been bound again since the kind changed, so its own copy is still numeric.
    // The list variant it gets shows that the definition passed as the argument decides.
    value->AssignInputPropertyDefaultVariation(numeric);
    EXPECT_EQ(value->VariationType(), ipnt_list);

    numeric->SetPropertyType(iptp_filename);
    // A file name has no default variant. Starting from an otherwise unused variant shows that the
    // value is left as it is and not reset to constant.
    value->SetVariationType(ipnt_statistic);
    value->AssignInputPropertyDefaultVariation(numeric);
    EXPECT_EQ(value->VariationType(), ipnt_statistic);
}

TEST_F(InputPropertyValueTest, VariantsTheDefinitionDoesNotAllowFallBackToConstant)
{
    // The setups without this function rely on the state of a new parameter, in which the variants
    // other than constant are not allowed.
    const auto allowAllNumeric = [](TKClass_InputProperty& p) {
        TKClass_InputPropertyNumeric* n = p.NumericDefinitions();
        n->SetAllowInputTypeList(true);
        n->SetAllowInputTypeIncrement(true);
        n->SetAllowInputTypeStatistic(true);
        n->SetAllowInputTypeNoValue(true);
        n->SetAllowInputTypeAuto(true);
    };
    const auto none = [](TKClass_InputProperty&) {};
    const auto text = [](bool allowAll) {
        return [allowAll](TKClass_InputProperty& p) {
            p.SetPropertyType(iptp_text);
            p.StringDefinitions()->SetAllowInputTypeList(allowAll);
            p.StringDefinitions()->SetAllowInputTypeNoValue(allowAll);
            p.StringDefinitions()->SetAllowInputTypeAuto(allowAll);
        };
    };
    // A variant that is not permitted falls back to constant. Constant itself stays even when it
    // is switched off, so there is always a variant to fall back on. Texts are checked for list,
    // no value and automatic, which is why a text range passes through unchanged, and file names
    // are not checked at all.
    const struct {
        const char* Name;
        TDefinitionSetup Setup;
        TInputPropertyVariationType Variant;
        TInputPropertyVariationType Expected;
    } cases[] = {
        {"numeric statistic not allowed", none, ipnt_statistic, ipnt_constant},
        {"numeric range not allowed", none, ipnt_increment, ipnt_constant},
        {"numeric list not allowed", none, ipnt_list, ipnt_constant},
        {"numeric no value not allowed", none, ipnt_novalue, ipnt_constant},
        {"numeric automatic not allowed", none, ipnt_auto, ipnt_constant},
        {"numeric statistic allowed", allowAllNumeric, ipnt_statistic, ipnt_statistic},
        {"numeric range allowed", allowAllNumeric, ipnt_increment, ipnt_increment},
        {"numeric automatic allowed", allowAllNumeric, ipnt_auto, ipnt_auto},
        {"constant stays even when not allowed",
         [](TKClass_InputProperty& p) { p.NumericDefinitions()->SetAllowInputTypeConstant(false); }, ipnt_constant,
         ipnt_constant},
        {"text list not allowed", text(false), ipnt_list, ipnt_constant},
        {"text no value not allowed", text(false), ipnt_novalue, ipnt_constant},
        {"text automatic not allowed", text(false), ipnt_auto, ipnt_constant},
        {"text list allowed", text(true), ipnt_list, ipnt_list},
        {"text range is not checked", text(false), ipnt_increment, ipnt_increment},
        {"file name is not checked", [](TKClass_InputProperty& p) { p.SetPropertyType(iptp_filename); }, ipnt_list,
         ipnt_list},
    };
    for (const auto& c : cases) {
        TKClass_InputProperty* parameter = AddParameter(QString::fromUtf8(c.Name));
        c.Setup(*parameter);
        TKClass_InputPropertyValue* value = LooseValue(parameter);
        value->SetVariationType(c.Variant);
        // Setting a variant does not check it; a value can carry one that is not allowed until
        // this call corrects it.
        value->CheckAllowVariation();
        EXPECT_EQ(value->VariationType(), c.Expected) << c.Name;
    }
}

// ---------------------------------------------------------------------------------------------
// Unit systems

TEST_F(InputPropertyValueTest, DefaultsFollowAUnitSystemSwitchAndChangedValuesStay)
{
    TKClass_InputProperty* length = AddLength(QStringLiteral("depth"));

    TKClass_InputPropertyValue* untouched = LooseValue(length, kMetric);
    EXPECT_EQ(untouched->PendraUnitGUID(), kMeter);
    // The input and the list still equal the defaults for metres, so the switch replaces them with
    // the defaults for feet: 1.50 becomes 5.0 and 1.5,3 becomes 5,10.
    untouched->SetupUnitSystem(kImperial);
    EXPECT_EQ(untouched->PendraUnitGUID(), kFoot);
    EXPECT_EQ(untouched->InputValue(), QStringLiteral("5.0"));
    EXPECT_EQ(untouched->InputValueList(), QStringLiteral("5,10"));
    // An unknown system goes back to the main unit and its defaults.
    untouched->SetupUnitSystem(QStringLiteral("{SYS-OTHER}"));
    EXPECT_EQ(untouched->PendraUnitGUID(), kMeter);
    EXPECT_EQ(untouched->InputValue(), QStringLiteral("1.50"));
    EXPECT_EQ(untouched->InputValueList(), QStringLiteral("1.5,3"));

    TKClass_InputPropertyValue* changed = LooseValue(length, kMetric);
    // An entered number survives the switch but is not converted: 2.00 in metres is afterwards
    // 2.00 in feet. Input and list are judged separately, so the list can follow the new unit
    // while the input stays.
    changed->SetRealValue(2.0);
    // The list is compared with the default by its numbers and not by its text, so this spelling
    // still counts as untouched and is replaced.
    changed->SetInputValueList(QStringLiteral("1.50, 3.0"));   // the default list, written otherwise
    changed->SetupUnitSystem(kImperial);
    EXPECT_EQ(changed->PendraUnitGUID(), kFoot);
    EXPECT_EQ(changed->InputValue(), QStringLiteral("2.00"));
    EXPECT_EQ(changed->InputValueList(), QStringLiteral("5,10"));
    // These numbers match no default, so the list stays as it is when the system changes back.
    changed->SetInputValueList(QStringLiteral("4,8,12"));
    changed->SetupUnitSystem(kMetric);
    EXPECT_EQ(changed->InputValueList(), QStringLiteral("4,8,12"));

    // Bound under a unit system right away: the unit of that system and its defaults.
    TKClass_InputPropertyValue* imperial = LooseValue(length, kImperial);
    EXPECT_EQ(imperial->PendraUnitGUID(), kFoot);
    EXPECT_EQ(imperial->InputValue(), QStringLiteral("5.0"));
    EXPECT_EQ(imperial->InputValueList(), QStringLiteral("5,10"));
    EXPECT_EQ(imperial->GetDisplayName(), QStringLiteral("depth [ft]"));
}

TEST_F(InputPropertyValueTest, UnitSystemSwitchLeavesAValueToBeEnteredEmpty)
{
    TKClass_InputProperty* length = AddLength(QStringLiteral("depth"));
    length->NumericDefinitions()->SetWithoutDefaultValue(true);
    // With 0 as the default of both units, a missing check of the switch above would put a zero
    // into the input, and a value nobody entered would look like a real one.
    length->NumericDefinitions()->SetDefaultValue(0);
    length->NumericsDefinitions()->Numeric(0)->SetDefaultValue(0);
    TKClass_InputPropertyValue* value = LooseValue(length, kMetric);
    EXPECT_EQ(value->InputValue(), QString());
    // The unit changes but the empty input stays empty. The switch is set here on the main
    // definition, and it still holds after the change to feet.
    value->SetupUnitSystem(kImperial);
    EXPECT_EQ(value->PendraUnitGUID(), kFoot);
    EXPECT_EQ(value->InputValue(), QString());
    TTK_ValidInfo info;
    EXPECT_FALSE(Validate(*value, info));
    // The message begins with the display name, which already carries the new unit.
    EXPECT_EQ(info.ErrorMessage, QStringLiteral("depth [ft]:\r\n\r\nA value must be entered."));
}

TEST_F(InputPropertyValueTest, UnitSystemSwitchNeedsANumericDefinitionWithAUnit)
{
    // Without a unit in the definition there is nothing to switch to, so both the empty unit and
    // the input 3 remain.
    TKClass_InputPropertyValue* plain = LooseValue(AddNumeric(QStringLiteral("n"), 0, 3));
    plain->SetupUnitSystem(kImperial);
    EXPECT_EQ(plain->PendraUnitGUID(), QString());
    EXPECT_EQ(plain->InputValue(), QStringLiteral("3"));

    TKClass_InputProperty* text = AddText(QStringLiteral("soil"), tipt_Simple, {});
    // The numeric part of a text definition may still name a unit. It has to be ignored, because
    // the kind of the parameter decides.
    text->NumericDefinitions()->SetPropertyUnitGUID(kMeter);
    TKClass_InputPropertyValue* textValue = LooseValue(text, kImperial);
    EXPECT_EQ(textValue->PendraUnitGUID(), QString());
}

// ---------------------------------------------------------------------------------------------
// Counting and small checks

TEST_F(InputPropertyValueTest, VariationCountOverVariants)
{
    // Sets the variant together with the three numbers, since start, end and step are counted for
    // the range variant alone.
    const auto range = [](double start, double end, double step) {
        return [=](TKClass_InputPropertyValue& v) {
            v.SetVariationType(ipnt_increment);
            v.SetIncrementStart(start);
            v.SetIncrementEnd(end);
            v.SetIncrement(step);
        };
    };
    const auto list = [](const char* text) {
        return [=](TKClass_InputPropertyValue& v) {
            v.SetVariationType(ipnt_list);
            v.SetInputValueList(QString::fromUtf8(text));
        };
    };
    const auto numeric = [](TKClass_InputProperty&) {};
    const auto textKind = [](TKClass_InputProperty& p) { p.SetPropertyType(iptp_text); };
    const auto uncounted = [](TKClass_InputProperty& p) { p.NumericDefinitions()->SetDoNotCountVariations(true); };
    const auto profile = [](TKClass_InputProperty& p) { p.NumericDefinitions()->SetEditProfile(true); };
    // A range counts its start plus each full step: 0 to 10 by 3 gives 0, 3, 6, 9 and so 4. A
    // small tolerance makes 0 to 0.3 by 0.1 count 4, although the division falls just short of 3.
    // Ranges without a valid step or direction count 1, and so does a list without entries; the
    // count is never 0 in these cases. The range with about 1e15 steps is held at the largest
    // qint32 instead of overflowing.
    const struct {
        const char* Name;
        TDefinitionSetup Setup;
        TValueSetup ValueSetup;
        qint32 Expected;
    } cases[] = {
        {"constant", numeric, [](TKClass_InputPropertyValue&) {}, 1},
        {"list with blank and empty entries", numeric, list("1, ,2,,3"), 3},
        {"empty list", numeric, list(" , "), 1},
        {"range 0 to 1 by 0.1", numeric, range(0, 1, 0.1), 11},
        {"range reaching its end within the tolerance", numeric, range(0, 0.3, 0.1), 4},
        {"range 0 to 10 by 3", numeric, range(0, 10, 3), 4},
        {"range with step 0", numeric, range(0, 1, 0), 1},
        {"range with a negative step", numeric, range(0, 1, -0.5), 1},
        {"range with start at the end", numeric, range(1, 1, 0.1), 1},
        {"range backwards", numeric, range(2, 1, 0.1), 1},
        {"range of ten million steps", numeric, range(0, 1e7, 1), 10000001},
        {"range beyond the integers", numeric, range(0, 1e12, 1e-3), std::numeric_limits<qint32>::max()},
        {"statistic", numeric, [](TKClass_InputPropertyValue& v) { v.SetVariationType(ipnt_statistic); }, 1},
        {"list not counted", uncounted, list("1,2,3"), 1},
        {"range not counted", uncounted, range(0, 1, 0.1), 1},
        {"profile definition", profile, list("1,2,3"), 1},
        {"text list", textKind, list("Sand,Clay"), 2},
        {"empty text list", textKind, list(""), 1},
        {"text range", textKind, range(0, 1, 0.1), 1},
        {"file name list", [](TKClass_InputProperty& p) { p.SetPropertyType(iptp_filename); }, list("a,b"), 1},
    };
    for (const auto& c : cases) {
        TKClass_InputProperty* parameter = AddParameter(QString::fromUtf8(c.Name));
        c.Setup(*parameter);
        TKClass_InputPropertyValue* value = LooseValue(parameter);
        // Has to follow the binding, which fills the list and range from the definition; the case
        // then overwrites them with its own.
        c.ValueSetup(*value);
        EXPECT_EQ(value->VariationCount(), c.Expected) << c.Name;
    }
}

TEST_F(InputPropertyValueTest, SmallChecksOfVariantsReferencesAndDependencies)
{
    TKClass_InputProperty* phi = AddNumeric(QStringLiteral("PHI"), 1, 30);
    TKClass_InputPropertyValue* value = LooseValue(phi);

    // No value and automatic answer true by themselves, whatever the flag and the type say. For
    // the other variants the flag and the type prautot_all are needed together: the flag with
    // prautot_mixed is not enough, and neither is prautot_all without the flag.
    const struct {
        TInputPropertyVariationType Variant;
        bool Automatic;
        TPropAutomaticType Type;
        bool Expected;
    } automatic[] = {
        {ipnt_constant, false, prautot_all, false},   {ipnt_novalue, false, prautot_without, true},
        {ipnt_auto, false, prautot_without, true},    {ipnt_list, true, prautot_all, true},
        {ipnt_constant, true, prautot_mixed, false},  {ipnt_constant, false, prautot_all, false},
    };
    for (const auto& a : automatic) {
        value->SetVariationType(a.Variant);
        value->SetAutomaticValue(a.Automatic);
        value->CurrentAutomaticType = a.Type;
        EXPECT_EQ(value->HasNoValueAutoAllVariation(), a.Expected) << int(a.Variant) << a.Automatic << int(a.Type);
    }

    QString field = QStringLiteral("old");
    // On success the field name is built from a percent sign, the prefix and the macro name,
    // replacing the old text.
    EXPECT_TRUE(value->CanAddToStructure(QStringLiteral("A_"), field));
    EXPECT_EQ(field, QStringLiteral("%A_PHI"));
    EXPECT_TRUE(value->HasVisibleReference());
    EXPECT_FALSE(value->HasUseFullDependencies());
    phi->Dependencies()->AddClassToCollection(ClassOf<TKClass_InputPropertyDependence>());
    // The dependency was added to the parameter and not to the copy inside the value, so it is
    // noticed only after binding again.
    value->AssignInputPropertyDefinitions(phi, {});
    EXPECT_TRUE(value->HasUseFullDependencies());

    // Hiding the value turns off all three answers, even though the dependency is still there. The
    // refused call also empties the field name, so no caller goes on with the earlier %A_PHI.
    value->SetVisible(false);
    EXPECT_FALSE(value->HasVisibleReference());
    EXPECT_FALSE(value->HasUseFullDependencies());
    EXPECT_FALSE(value->CanAddToStructure(QStringLiteral("A_"), field));
    EXPECT_EQ(field, QString());

    // Without a definition there is no macro name to build a field from, so both checks must
    // answer false instead of reaching through a null pointer.
    TKClass_InputPropertyValue* unbound = LooseValue(nullptr);
    EXPECT_FALSE(unbound->HasVisibleReference());
    EXPECT_FALSE(unbound->CanAddToStructure({}, field));
}

} // namespace
} // namespace TK_InputPropertyValue_test
