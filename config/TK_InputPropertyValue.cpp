// STORED FORMAT: input values. A change needs a round-trip test.
#include "config/TK_InputPropertyValue.h"

#include "config/KolvexPendraUnitCatalog.h"
#include "config/TK_InputPropertyNumeric.h"
#include "config/TK_InputPropertyString.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/FloatText.h"
#include "core/util/NumberParsing.h"
#include "core/util/NumberUtils.h"

#include <cmath>
#include <limits>

namespace TK_InputPropertyValue_impl {
namespace {

// Holds one entered value of an input parameter and interprets it by the parameter's definitions,
// which are attached at run time. AssignInputPropertyDefinitions attaches them, settles the unit
// and then writes defaults, in that order because numeric defaults depend on the unit. From then
// on the unit selects the numeric definition that supplies limits, decimals and defaults, while
// the variation type selects whether the constant, the list or the range counts. Before binding,
// the unit-dependent lookups fall back to 0, false or an empty text. Inside a value set, a value
// can also find its siblings by GUID.
constexpr quint16 kMsgInputParameter = 2230;
constexpr qint32 kImageValue = 110;

// Ranges of more steps than this are counted arithmetically: adding the step a million times
// and more would stall the editor, and the sum no longer moves once the step falls below the
// values' precision.
constexpr double kMaxAddedRangeSteps = 1.0e6;

} // namespace
} // namespace TK_InputPropertyValue_impl

// ---------------------------------------------------------------------------------------------
// Schema and run time

void TKClass_InputPropertyValue::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropPropertyGUID);
    InitProperty(ClassOf<TK_PropertyString>(), PropInputValue);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropVariationType))
        SetVariationType(ipnt_constant);
    InitProperty(ClassOf<TK_PropertyString>(), PropInputValueList);
    for (const quint8 ident : {PropIncrementStart, PropIncrementEnd, PropIncrement})
        InitProperty(ClassOf<TK_PropertyReal>(), ident);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseInAnalysisName);
    InitProperty(ClassOf<TK_PropertyString>(), PropPendraUnitGUID);
    InitProperty(ClassOf<TK_PropertyByte>(), PropAutomaticValue);
}

void TKClass_InputPropertyValue::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // Drops any definitions, so the value must be bound with AssignInputPropertyDefinitions before
    // limits, defaults or a display name are available.
    FPropertyDefinitions.reset();
    FVisible = true;
    CheckWarning = false;
    ShowVariations = true;
    ShowUseInAnalysisName = true;
    AllowEdit = true;
    UseMinMaxAutoCorrect = false;
    DependenceUnvisible = false;
    SeriesValueCheck = prrsvch_none;
    CurrentAutomaticType = prautot_without;
    ShowAutomaticType = false;
    // Replaced by the parameter's SortID on binding; until then GetSortValue gives 0.
    FInputPropertySortID = 0;
    OnGetPossiblePickupItems = nullptr;
    OnGetDefaultPickupItems = nullptr;
    OnGetCurrentPickupItems = nullptr;
    OnSetCurrentPickupItems = nullptr;
    OnPropertyValueChange = nullptr;
}

void TKClass_InputPropertyValue::FreeRuntimeFields()
{
    FPropertyDefinitions.reset();
    TK_Kolvex::FreeRuntimeFields();
}

QString TKClass_InputPropertyValue::UserClassName() const
{
    return GetResMessage(TK_InputPropertyValue_impl::kMsgInputParameter);
}

qint32 TKClass_InputPropertyValue::ClassImageIndex() const
{
    return TK_InputPropertyValue_impl::kImageValue;
}

QVariant TKClass_InputPropertyValue::GetSortValue() const
{
    return QVariant(qint32(FInputPropertySortID));
}

void TKClass_InputPropertyValue::TreeViewUI_RefreshNodeName()
{
    TK_Kolvex::TreeViewUI_RefreshNodeName();
    if (TK_Kolvex* set = GetParentClass(InputPropertiesValuesClassID))
        set->TreeViewUI_RefreshNodeName();
}

bool TKClass_InputPropertyValue::RealLess(double a, double b)
{
    // Two numbers that SameRealValue holds equal are neither less nor greater, so rounding noise
    // does not decide a comparison with a range end.
    return a < b && !SameRealValue(a, b);
}

bool TKClass_InputPropertyValue::RealGreater(double a, double b)
{
    return a > b && !SameRealValue(a, b);
}

// ---------------------------------------------------------------------------------------------
// The set around the value

TK_Kolvex* TKClass_InputPropertyValue::ValueSet() const
{
    // Looks at the direct parent only; a value nested deeper gets null, and SetValues then returns
    // an empty list.
    return ParentKolvex && ParentKolvex->IsClassType(InputPropertiesValuesClassID) ? ParentKolvex : nullptr;
}

QList<TKClass_InputPropertyValue*> TKClass_InputPropertyValue::SetValues() const
{
    QList<TKClass_InputPropertyValue*> values;
    if (const TK_Kolvex* set = ValueSet()) {
        for (TK_Object* child : *set) {
            if (auto* value = ObjectAs<TKClass_InputPropertyValue>(child))
                values.append(value);
        }
    }
    return values;
}

TKClass_InputPropertyValue* TKClass_InputPropertyValue::SetValueByGUID(const QString& propertyGUID) const
{
    for (TKClass_InputPropertyValue* value : SetValues()) {
        // GUIDs may differ in letter case. The first match wins, and it can be this value itself.
        if (value->PropertyGUID().compare(propertyGUID, Qt::CaseInsensitive) == 0)
            return value;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Binding

void TKClass_InputPropertyValue::AssignInputPropertyDefinitions(const TKClass_InputProperty* inputProperty,
                                                                const QString& unitSystemGUID)
{
    if (!inputProperty)
        return;
    // The definitions must be in place before the unit and default steps below, which all read
    // FPropertyDefinitions.
    CheckAssignRuntimeClass(inputProperty, FPropertyDefinitions);
    SetPropertyGUID(inputProperty->PropertyGUID());
    // The unit system comes before InitializePendraUnit, which fills only an empty unit: a unit
    // found for the system wins, and the parameter's own unit steps in when there is still none.
    // Defaults come last because a numeric default depends on the unit chosen here.
    if (!unitSystemGUID.isEmpty())
        SetupUnitSystem(unitSystemGUID);
    InitializePendraUnit();
    InitializeDefaultValue();
    FInputPropertySortID = inputProperty->SortID;
}

void TKClass_InputPropertyValue::AssignInputPropertyDefaultVariation(const TKClass_InputProperty* inputProperty)
{
    if (!inputProperty)
        return;
    // Reads the parameter passed in, not the bound definitions, so it also works before binding.
    // The order matters: ResultValue gives no numeric default for ipnt_novalue and ipnt_auto, so a
    // type set beforehand decides whether InitializeDefaultValue writes one.
    switch (inputProperty->PropertyType()) {
    case iptp_numeric:
        if (const TKClass_InputPropertyNumeric* numeric = inputProperty->NumericDefinitions())
            SetVariationType(numeric->DefaultInputType());
        break;
    case iptp_text:
        if (const TKClass_InputPropertyString* text = inputProperty->StringDefinitions())
            SetVariationType(text->DefaultInputType());
        break;
    case iptp_date:
    case iptp_filename:
        break;
    }
}

void TKClass_InputPropertyValue::InitializeDefaultValue()
{
    // Turns an implied default into a stored one: an empty input receives the default, a filled
    // one is written back unchanged. Where ResultValue is empty, the input stays empty and still
    // counts as not entered.
    SetInputValue(ResultValue());
    // Equal ends, such as 0 and 0, are taken as a range that has not been set. The warning limits
    // are preferred to the outer limits when there are any.
    if (SameRealValue(IncrementStart(), IncrementEnd())) {
        double start = UnitDependedMinValue();
        double end = UnitDependedMaxValue();
        if (UnitDependedHasWarningRange()) {
            start = UnitDependedMinValueWarning();
            end = UnitDependedMaxValueWarning();
        }
        SetIncrementStart(start);
        SetIncrementEnd(end);
        // One step spans the whole range: limits 0 and 10 give a step of 10, so VariationCount
        // yields 2 for a range, its two ends.
        SetIncrement(end - start);
    }
    if (InputValueList().isEmpty() && FPropertyDefinitions) {
        if (FPropertyDefinitions->PropertyType() == iptp_numeric) {
            SetInputValueList(UnitDependedDefaultValueList());
        } else if (FPropertyDefinitions->PropertyType() == iptp_text) {
            if (const TKClass_InputPropertyString* text = FPropertyDefinitions->StringDefinitions())
                SetInputValueList(text->DefaultValue());
        }
    }
}

void TKClass_InputPropertyValue::InitializePendraUnit()
{
    if (!PendraUnitGUID().isEmpty() || !FPropertyDefinitions || FPropertyDefinitions->PropertyType() != iptp_numeric)
        return;
    if (const TKClass_InputPropertyNumeric* numeric = FPropertyDefinitions->NumericDefinitions())
        SetPendraUnitGUID(numeric->PropertyUnitGUID());
}

void TKClass_InputPropertyValue::SetupUnitSystem(const QString& unitSystemGUID)
{
    if (!FPropertyDefinitions || !FPropertyDefinitions->HasNumericUnit())
        return;
    const QString target = FPropertyDefinitions->FindUnitGUID(unitSystemGUID);
    if (target.isEmpty() || target.compare(PendraUnitGUID(), Qt::CaseInsensitive) == 0)
        return;
    // An empty value already follows the unit through ResultValue; writing the default into it
    // would turn a value that must still be entered into one that was entered.
    const bool valueIsDefault = !InputValue().isEmpty() && SameRealValue(RealValue(), UnitDependedDefaultValue());
    const bool listIsDefault = SameNumericValueList(InputValueList(), UnitDependedDefaultValueList());
    // Both comparisons must be done before this line, since it changes what
    // UnitDependedDefaultValue returns. With a default of 1 in the old unit and 1000 in the new
    // one, an input of 1 becomes 1000, while an input of 2 is left as 2.
    SetPendraUnitGUID(target);
    if (valueIsDefault)
        SetRealValue(UnitDependedDefaultValue());
    if (listIsDefault)
        SetInputValueList(UnitDependedDefaultValueList());
}

void TKClass_InputPropertyValue::CheckAllowVariation()
{
    if (!FPropertyDefinitions)
        return;
    const TInputPropertyVariationType variant = VariationType();
    bool allowed = true;
    switch (FPropertyDefinitions->PropertyType()) {
    case iptp_numeric:
        if (const TKClass_InputPropertyNumeric* numeric = FPropertyDefinitions->NumericDefinitions()) {
            // A term fails only when its type is the chosen one and the definition forbids it.
            // Constant has no term, as it is the fallback below. Without a numeric definition,
            // allowed stays true and the type is kept.
            allowed = !(variant == ipnt_statistic && !numeric->AllowInputTypeStatistic())
                && !(variant == ipnt_increment && !numeric->AllowInputTypeIncrement())
                && !(variant == ipnt_list && !numeric->AllowInputTypeList())
                && !(variant == ipnt_novalue && !numeric->AllowInputTypeNoValue())
                && !(variant == ipnt_auto && !numeric->AllowInputTypeAuto());
        }
        break;
    case iptp_text:
        if (const TKClass_InputPropertyString* text = FPropertyDefinitions->StringDefinitions()) {
            allowed = !(variant == ipnt_list && !text->AllowInputTypeList())
                && !(variant == ipnt_novalue && !text->AllowInputTypeNoValue())
                && !(variant == ipnt_auto && !text->AllowInputTypeAuto());
        }
        break;
    case iptp_date:
    case iptp_filename:
        break;
    }
    if (!allowed)
        SetVariationType(ipnt_constant);
}

// ---------------------------------------------------------------------------------------------
// Units and names

TK_Kolvex* TKClass_InputPropertyValue::GetCurrentPendraUnit() const
{
    const QString unitGUID = PendraUnitGUID();
    if (unitGUID.isEmpty())
        return nullptr;
    return KolvexPendraUnitCatalog().FindUnit(nullptr, unitGUID);
}

QString TKClass_InputPropertyValue::GetCurrentUnitAbbreviation() const
{
    // The catalogue's short name comes first; the unit text of the definition is used when no unit
    // is set or the catalogue does not find it.
    if (const TK_Kolvex* unit = GetCurrentPendraUnit())
        return KolvexPendraUnitCatalog().UnitShortName(unit);
    if (FPropertyDefinitions && FPropertyDefinitions->PropertyType() == iptp_numeric) {
        if (const TKClass_InputPropertyNumeric* numeric = FPropertyDefinitions->NumericDefinitions())
            return numeric->PropertyUnit();
    }
    return {};
}

QString TKClass_InputPropertyValue::GetCurrentUnitAbbreviationInBrackets() const
{
    // Gives [] when there is no unit, unlike GetDisplayName, which then leaves the brackets out.
    return u'[' + GetCurrentUnitAbbreviation() + u']';
}

QString TKClass_InputPropertyValue::GetDisplayName() const
{
    if (!FPropertyDefinitions)
        return {};
    QString name = FPropertyDefinitions->Description();
    const QString abbreviation = GetCurrentUnitAbbreviation();
    // A description Depth with the unit m gives Depth [m]; without a unit it stays Depth.
    if (!abbreviation.isEmpty())
        name += QStringLiteral(" [") + abbreviation + u']';
    return name;
}

QString TKClass_InputPropertyValue::GetDisplayNameWithoutUnit() const
{
    return FPropertyDefinitions ? FPropertyDefinitions->Description() : QString();
}

// ---------------------------------------------------------------------------------------------
// The numeric definition of the current unit

TKClass_InputPropertyNumeric* TKClass_InputPropertyValue::UnitNumericDefinitions() const
{
    // Selected by the current unit, so limits, decimals and defaults read through it can change as
    // soon as PendraUnitGUID does. The readers below turn a missing definition into 0, false or an
    // empty text, so a 0 may mean a limit of 0 or no definition at all.
    return FPropertyDefinitions ? FPropertyDefinitions->PendraNumericDef(PendraUnitGUID()) : nullptr;
}

double TKClass_InputPropertyValue::UnitDependedDefaultValue() const
{
    const TKClass_InputPropertyNumeric* numeric = UnitNumericDefinitions();
    return numeric ? numeric->DefaultValue() : 0.0;
}

quint8 TKClass_InputPropertyValue::UnitDependedDecimals() const
{
    const TKClass_InputPropertyNumeric* numeric = UnitNumericDefinitions();
    return numeric ? numeric->Decimals() : 0;
}

double TKClass_InputPropertyValue::UnitDependedSpinIncrement() const
{
    const TKClass_InputPropertyNumeric* numeric = UnitNumericDefinitions();
    return numeric ? numeric->SpinIncrement() : 0.0;
}

double TKClass_InputPropertyValue::UnitDependedMinValue() const
{
    const TKClass_InputPropertyNumeric* numeric = UnitNumericDefinitions();
    return numeric ? numeric->MinValue() : 0.0;
}

double TKClass_InputPropertyValue::UnitDependedMaxValue() const
{
    const TKClass_InputPropertyNumeric* numeric = UnitNumericDefinitions();
    return numeric ? numeric->MaxValue() : 0.0;
}

bool TKClass_InputPropertyValue::UnitDependedMinValueExclude() const
{
    const TKClass_InputPropertyNumeric* numeric = UnitNumericDefinitions();
    return numeric && numeric->MinValueExclude();
}

bool TKClass_InputPropertyValue::UnitDependedMaxValueExclude() const
{
    const TKClass_InputPropertyNumeric* numeric = UnitNumericDefinitions();
    return numeric && numeric->MaxValueExclude();
}

double TKClass_InputPropertyValue::UnitDependedMinValueWarning() const
{
    const TKClass_InputPropertyNumeric* numeric = UnitNumericDefinitions();
    return numeric ? numeric->MinValueWarning() : 0.0;
}

double TKClass_InputPropertyValue::UnitDependedMaxValueWarning() const
{
    const TKClass_InputPropertyNumeric* numeric = UnitNumericDefinitions();
    return numeric ? numeric->MaxValueWarning() : 0.0;
}

bool TKClass_InputPropertyValue::UnitDependedMinValueWarningExclude() const
{
    const TKClass_InputPropertyNumeric* numeric = UnitNumericDefinitions();
    return numeric && numeric->MinValueWarningExclude();
}

bool TKClass_InputPropertyValue::UnitDependedMaxValueWarningExclude() const
{
    const TKClass_InputPropertyNumeric* numeric = UnitNumericDefinitions();
    return numeric && numeric->MaxValueWarningExclude();
}

bool TKClass_InputPropertyValue::UnitDependedHasWarningRange() const
{
    // Ask this before using the warning limits: a 0 from them does not tell a missing definition
    // from a limit at 0.
    const TKClass_InputPropertyNumeric* numeric = UnitNumericDefinitions();
    return numeric && numeric->HasWarningRange();
}

bool TKClass_InputPropertyValue::UnitDependedHasErrorRange() const
{
    const TKClass_InputPropertyNumeric* numeric = UnitNumericDefinitions();
    return numeric && numeric->HasErrorRange();
}

QString TKClass_InputPropertyValue::UnitDependedDefaultValueList() const
{
    const TKClass_InputPropertyNumeric* numeric = UnitNumericDefinitions();
    return numeric ? numeric->DefaultValueList() : QString();
}

QString TKClass_InputPropertyValue::UnitNumberText(double value, QChar decimalSeparator) const
{
    return FloatToTextFixed(value, UnitDependedDecimals(), decimalSeparator);
}

// ---------------------------------------------------------------------------------------------
// Values

QString TKClass_InputPropertyValue::ResultValue() const
{
    const QString input = InputValue();
    // Entered text wins over any default. Without definitions there is no default to take, so the
    // empty input is returned.
    if (!input.isEmpty() || !FPropertyDefinitions)
        return input;
    switch (FPropertyDefinitions->PropertyType()) {
    case iptp_text: {
        const TKClass_InputPropertyString* text = FPropertyDefinitions->StringDefinitions();
        return text ? text->DefaultValue() : QString();
    }
    case iptp_numeric: {
        const TKClass_InputPropertyNumeric* numeric = FPropertyDefinitions->NumericDefinitions();
        const TInputPropertyVariationType variant = VariationType();
        // Empty is a result of its own here: the parameter has no default, or the type says no
        // value or automatic, and a number would look like an entered one.
        if (!numeric || numeric->WithoutDefaultValue() || variant == ipnt_novalue || variant == ipnt_auto)
            return {};
        // The dot is fixed for stored text, whatever the locale; DisplayValue uses the locale's
        // separator for the same number.
        return UnitNumberText(UnitDependedDefaultValue(), u'.');
    }
    case iptp_date:
    case iptp_filename:
        break;
    }
    return {};
}

double TKClass_InputPropertyValue::RealValue() const
{
    // An empty result reads as 0, so code that must tell nothing from zero tests ResultValue
    // first, as DisplayValue does.
    return StrToRealDef0(ResultValue());
}

void TKClass_InputPropertyValue::SetRealValue(double value)
{
    // With definitions bound, the text carries the unit's number of decimals, so finer digits are
    // lost when it is read back.
    SetInputValue(FPropertyDefinitions ? UnitNumberText(value, u'.') : FloatToStrShort(value));
}

QString TKClass_InputPropertyValue::DisplayValue() const
{
    if (!FPropertyDefinitions)
        return {};
    const QChar separator = LocaleDecimalSeparator();
    if (PropertyValueInputType() == ipft_numericValue) {
        // A value still to be entered shows as nothing, not as 0.
        if (ResultValue().isEmpty())
            return {};
        return UnitNumberText(RealValue(), separator);
    }
    // Chosen by variation type for whatever is not shown as a plain number. For 0, 10 and 5
    // without decimals the range reads Min:0 Max:10 Inc:5.
    switch (VariationType()) {
    case ipnt_list:
        return InputValueList();
    case ipnt_increment:
        return QStringLiteral("Min:") + UnitNumberText(IncrementStart(), separator) + QStringLiteral(" Max:")
            + UnitNumberText(IncrementEnd(), separator) + QStringLiteral(" Inc:")
            + UnitNumberText(Increment(), separator);
    default:
        return InputValue();
    }
}

TPropertyValueInputType TKClass_InputPropertyValue::PropertyValueInputType() const
{
    // ipft_numericValue doubles as the fallback: an unbound value gets it, and so do a date and a
    // text whose variation type has no case of its own.
    if (!FPropertyDefinitions)
        return ipft_numericValue;
    const TInputPropertyVariationType variant = VariationType();
    switch (FPropertyDefinitions->PropertyType()) {
    case iptp_numeric: {
        const TKClass_InputPropertyNumeric* numeric = UnitNumericDefinitions();
        // Enumerations are taken from the definition of the current unit, so changing the unit can
        // switch between picking and typing.
        const bool enumerated = numeric && numeric->HasEnumerations();
        switch (variant) {
        case ipnt_list:
            return enumerated ? ipft_numericPickupList : ipft_numericList;
        case ipnt_increment:
            return ipft_numericIncrement;
        case ipnt_statistic:
            return ipft_numericStatistic;
        case ipnt_constant:
        case ipnt_novalue:
        case ipnt_auto:
            return enumerated ? ipft_numericPickup : ipft_numericValue;
        case ipnt_listAllButton:
            return ipft_numericValue;
        }
        return ipft_numericValue;
    }
    case iptp_text: {
        const TKClass_InputPropertyString* text = FPropertyDefinitions->StringDefinitions();
        switch (variant) {
        case ipnt_constant:
        case ipnt_novalue:
        case ipnt_auto:
            // Enumeration and dictionary texts are picked, simple text is typed; without a text
            // definition the value is typed as well.
            return text && text->PropertyType() != tipt_Simple ? ipft_stringPickup : ipft_stringValue;
        case ipnt_list:
            return ipft_stringPickupList;
        default:
            return ipft_numericValue;
        }
    }
    case iptp_filename:
        return ipft_stringFileName;
    case iptp_date:
        break;
    }
    return ipft_numericValue;
}

bool TKClass_InputPropertyValue::HasNoValueAutoAllVariation() const
{
    const TInputPropertyVariationType variant = VariationType();
    // The AutomaticValue flag counts only when all matching references allow it; with
    // prautot_mixed or prautot_without the flag alone gives false.
    return variant == ipnt_novalue || variant == ipnt_auto
        || (AutomaticValue() && CurrentAutomaticType == prautot_all);
}

// ---------------------------------------------------------------------------------------------
// Counting and checks

qint32 TKClass_InputPropertyValue::VariationCount() const
{
    using namespace TK_InputPropertyValue_impl;
    if (!FPropertyDefinitions || FPropertyDefinitions->ProfileInput() || IsProfileValue() || IsParameterGroupValue())
        return 1;
    const TInputPropertyVariationType variant = VariationType();
    switch (FPropertyDefinitions->PropertyType()) {
    case iptp_numeric: {
        const TKClass_InputPropertyNumeric* numeric = FPropertyDefinitions->NumericDefinitions();
        if (numeric && numeric->DoNotCountVariations())
            return 1;
        // An empty list still counts as one variation, so the result is at least 1.
        if (variant == ipnt_list)
            return qint32(qMax<qsizetype>(1, InputValueListCount()));
        if (variant != ipnt_increment)
            return 1;
        const double start = IncrementStart();
        const double end = IncrementEnd();
        const double step = Increment();
        // Rules out a zero or negative step and an empty or reversed range, so the division and
        // the loop below have a positive step and an end to reach.
        if (!RealGreater(step, 0.0) || !RealLess(start, end))
            return 1;
        const double steps = (end - start) / step;
        if (!std::isfinite(steps) || steps > kMaxAddedRangeSteps) {
            // The factor lifts a quotient that rounding left just below a whole number:
            // 1999999.9999999998 becomes slightly more than 2000000, is floored to that, and with
            // the start point gives 2000001.
            const double count = std::floor(steps * (1.0 + 1e-12)) + 1.0;
            // Capped before the cast, because converting a double outside the qint32 range is
            // undefined behaviour.
            return count >= double(std::numeric_limits<qint32>::max()) ? std::numeric_limits<qint32>::max()
                                                                         : qint32(count);
        }
        qint32 count = 0;
        // Counts the start and each point up to and including the end. From 0 to 0.3 by 0.1 the
        // sum arrives at 0.30000000000000004; as long as SameRealValue holds that equal to 0.3,
        // the count is 4 and not 3.
        for (double current = start; !RealGreater(current, end);) {
            ++count;
            const double next = current + step;
            // At large magnitudes a small step can vanish in the addition; without this exit
            // current would never pass the end and the loop would not stop.
            if (next == current)
                break;
            current = next;
        }
        return qMax(1, count);
    }
    case iptp_text:
        return variant == ipnt_list ? qint32(qMax<qsizetype>(1, InputValueListCount())) : 1;
    case iptp_date:
    case iptp_filename:
        break;
    }
    return 1;
}

bool TKClass_InputPropertyValue::CanAddToStructure(const QString& fieldNamePrefix, QString& outputFieldName) const
{
    // Also guards the dereference of FPropertyDefinitions below. The output is cleared so that a
    // caller does not go on with an earlier name.
    if (!HasVisibleReference()) {
        outputFieldName.clear();
        return false;
    }
    // The prefix A_ and the macro name Width give %A_Width.
    outputFieldName = u'%' + fieldNamePrefix + FPropertyDefinitions->MacroName();
    return true;
}

bool TKClass_InputPropertyValue::HasUseFullDependencies() const
{
    if (!HasVisibleReference())
        return false;
    const TK_Kolvex* dependencies = FPropertyDefinitions->Dependencies();
    return dependencies && dependencies->Count() > 0;
}

bool TKClass_InputPropertyValue::HasVisibleReference() const
{
    // True only for a value that is both visible and bound; CanAddToStructure and
    // HasUseFullDependencies rely on this before they dereference the definitions.
    return FVisible && FPropertyDefinitions;
}
