// Lists, pick lists, extremes and validation of input values.
#include "config/TK_InputPropertyValue.h"

#include "config/TK_InputPropertyNumeric.h"
#include "config/TK_InputPropertyString.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/util/FloatText.h"
#include "core/util/GeometryUtils.h"
#include "core/util/NumberParsing.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextLists.h"
#include "tables/KolvexTableServices.h"

#include <QtCore/QVariant>

#include <cmath>

namespace TK_InputPropertyValue_Lists_impl {
namespace {

constexpr quint16 kMsgValueRequired = 4579;      // "A value must be entered."
constexpr quint16 kMsgInvalidList = 4226;        // "The value list is empty or contains invalid characters."
constexpr quint16 kMsgOutsideValidRange = 4227;
constexpr quint16 kMsgOutsideWarningRange = 4221;
constexpr quint16 kMsgInvalidIncrement = 4225;   // "The increment value is invalid."
constexpr quint16 kMsgMaximumNotAboveMinimum = 7326;
constexpr quint16 kMsgInputRequired = 5908;      // "Input required!"
constexpr quint16 kMsgTextNotInDictionary = 1866;
constexpr quint16 kMsgSeriesIncrease = 4324;
constexpr quint16 kMsgSeriesDecrease = 4325;
constexpr quint16 kMsgSeriesIncreaseEqual = 4328;
constexpr quint16 kMsgSeriesDecreaseEqual = 4329;

// The step of a range is checked with a finer tolerance than the values themselves.
constexpr double kIncrementTolerance = 1e-16;

bool sameIncrement(double a, double b)
{
    return std::fabs(a - b) <= std::max(kIncrementTolerance, kIncrementTolerance * std::min(std::fabs(a), std::fabs(b)));
}

void addTextItem(TK_Kolvex* items, const QString& text)
{
    if (auto* item = ObjectAs<TKClass_String>(items->AddClassToCollection(ClassOf<TKClass_String>())))
        item->SetValue(text);
}

QStringList itemNames(const TK_Kolvex* items)
{
    QStringList names;
    if (items) {
        for (TK_Object* child : *items) {
            if (const auto* item = ObjectAs<TK_Kolvex>(child))
                names.append(item->UserClassName());
        }
    }
    return names;
}

} // namespace
} // namespace TK_InputPropertyValue_Lists_impl

// ---------------------------------------------------------------------------------------------
// Lists

qsizetype TKClass_InputPropertyValue::SplitValueList(const QString& listText, TStringList& entries)
{
    return SplitToStrings(listText, u',', entries, true, true);
}

qsizetype TKClass_InputPropertyValue::InputValueListCount() const
{
    TStringList entries;
    return SplitValueList(InputValueList(), entries);
}

QString TKClass_InputPropertyValue::FirstValueFromList() const
{
    const QString list = InputValueList();
    const qsizetype comma = list.indexOf(u',');
    if (comma < 0)
        return {};
    QString first = list.left(comma);
    while (!first.isEmpty() && first.back().isSpace())
        first.chop(1);
    return first;
}

qsizetype TKClass_InputPropertyValue::GetNumericValueList(TStringList& list) const
{
    return SplitValueList(InputValueList(), list);
}

qsizetype TKClass_InputPropertyValue::GetNumericValueListCount() const
{
    return InputValueListCount();
}

TKOwned<TSortedRealColl> TKClass_InputPropertyValue::GetSortedNumericValueList() const
{
    TKOwned<TSortedRealColl> sorted(new TSortedRealColl(true));
    TStringList entries;
    SplitValueList(InputValueList(), entries);
    for (qsizetype i = 0; i < entries.Count(); ++i) {
        double value = 0.0;
        if (StrToRealChecked(entries[i], value))
            sorted->Insert(new TRealObj(value));
    }
    return sorted;
}

bool TKClass_InputPropertyValue::SameNumericValueList(const QString& list1, const QString& list2)
{
    TStringList entries1;
    TStringList entries2;
    if (SplitValueList(list1, entries1) != SplitValueList(list2, entries2))
        return false;
    for (qsizetype i = 0; i < entries1.Count(); ++i) {
        if (!SameRealValue(StrToRealDef0(entries1[i]), StrToRealDef0(entries2[i])))
            return false;
    }
    return true;
}

QString TKClass_InputPropertyValue::RoundNumericValueList(const QString& listText) const
{
    const int decimals = UnitDependedDecimals();
    TStringList entries;
    SplitValueList(listText, entries);
    QStringList rounded;
    for (qsizetype i = 0; i < entries.Count(); ++i) {
        double value = 0.0;
        if (StrToRealChecked(entries[i], value))
            rounded.append(FloatToTextFixed(RoundToDecimals(value, decimals), decimals, u'.'));
        else
            rounded.append(entries[i]);
    }
    return rounded.join(u',');
}

qint32 TKClass_InputPropertyValue::NumericValueListOK() const
{
    TStringList entries;
    if (SplitValueList(InputValueList(), entries) == 0)
        return NumericValueList_Invalid;
    const bool errorRange = UnitDependedHasErrorRange();
    const bool warningRange = UnitDependedHasWarningRange();
    qint32 result = NumericValueList_Valid;
    for (qsizetype i = 0; i < entries.Count(); ++i) {
        double value = 0.0;
        if (!StrToRealChecked(entries[i], value))
            return NumericValueList_Invalid;
        if (!FPropertyDefinitions)
            continue;
        if (errorRange && (RealLess(value, UnitDependedMinValue()) || RealGreater(value, UnitDependedMaxValue())))
            return NumericValueList_OutOfRange;
        if (warningRange
            && (RealLess(value, UnitDependedMinValueWarning()) || RealGreater(value, UnitDependedMaxValueWarning())))
            result = NumericValueList_OutOfWarning;
    }
    return result;
}

qint32 TKClass_InputPropertyValue::StringValueListOK() const
{
    TStringList entries;
    if (SplitValueList(InputValueList(), entries) == 0)
        return StringValueList_Empty;
    const TKOwned<TKClass_KolvexCollection> possible = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
    GetPossiblePickupItems(possible.get(), ipnt_list);
    const QStringList names = TK_InputPropertyValue_Lists_impl::itemNames(possible.get());
    for (qsizetype i = 0; i < entries.Count(); ++i) {
        if (!names.contains(entries[i], Qt::CaseSensitive))
            return StringValueList_NotPossible;
    }
    return StringValueList_Valid;
}

IKolvexDictionary* TKClass_InputPropertyValue::ValueDictionary() const
{
    if (!FPropertyDefinitions || FPropertyDefinitions->PropertyType() != iptp_text)
        return nullptr;
    const TKClass_InputPropertyString* text = FPropertyDefinitions->StringDefinitions();
    if (!text || text->PropertyType() != tipt_Dict)
        return nullptr;
    // The dictionary the definition holds, once the dictionary class answers for itself; else
    // the loaded dictionary registered under the definition's GUID, its descriptor.
    if (auto* own = dynamic_cast<IKolvexDictionary*>(text->GetDictionary()))
        return own;
    return GetDictionaryByDescriptor(FPropertyDefinitions->PropertyGUID());
}

QString TKClass_InputPropertyValue::GetCodesForStringValueList() const
{
    IKolvexDictionary* dictionary = ValueDictionary();
    if (!dictionary)
        return InputValueList();
    TStringList entries;
    SplitValueList(InputValueList(), entries);
    QStringList codes;
    for (qsizetype i = 0; i < entries.Count(); ++i) {
        QString code;
        if (!dictionary->FindCodeByLongText(entries[i], code))
            code.clear();
        codes.append(code);
    }
    return codes.join(u',');
}

// ---------------------------------------------------------------------------------------------
// Pick lists

void TKClass_InputPropertyValue::GetPossiblePickupItems(TK_Kolvex* items, TInputPropertyVariationType variationType) const
{
    using namespace TK_InputPropertyValue_Lists_impl;
    if (OnGetPossiblePickupItems) {
        OnGetPossiblePickupItems(items, variationType);
        return;
    }
    if (!items || !FPropertyDefinitions)
        return;
    TStringList lines;
    switch (FPropertyDefinitions->PropertyType()) {
    case iptp_numeric:
        if (const TKClass_InputPropertyNumeric* numeric = UnitNumericDefinitions())
            numeric->HasEnumerations(&lines);
        break;
    case iptp_text:
        if (IKolvexDictionary* dictionary = ValueDictionary()) {
            for (const QString& longText : dictionary->GetDefaultLongs())
                lines.Add(longText);
        } else if (const TKClass_InputPropertyString* text = FPropertyDefinitions->StringDefinitions()) {
            if (text->PropertyType() != tipt_Dict)
                text->HasEnumerations(&lines);
        }
        break;
    case iptp_date:
    case iptp_filename:
        break;
    }
    for (qsizetype i = 0; i < lines.Count(); ++i)
        addTextItem(items, lines[i]);
}

void TKClass_InputPropertyValue::GetDefaultPickupItems(TK_Kolvex* items) const
{
    if (OnGetDefaultPickupItems) {
        OnGetDefaultPickupItems(items);
        return;
    }
    if (!items || !FPropertyDefinitions || FPropertyDefinitions->PropertyType() != iptp_text)
        return;
    const TKClass_InputPropertyString* text = FPropertyDefinitions->StringDefinitions();
    if (text && !text->DefaultValue().isEmpty())
        TK_InputPropertyValue_Lists_impl::addTextItem(items, text->DefaultValue());
}

void TKClass_InputPropertyValue::GetCurrentPickupItems(TK_Kolvex* items)
{
    if (OnGetCurrentPickupItems) {
        OnGetCurrentPickupItems(items);
        return;
    }
    if (!items)
        return;
    TStringList entries;
    SplitValueList(InputValueList(), entries);
    for (qsizetype i = 0; i < entries.Count(); ++i)
        TK_InputPropertyValue_Lists_impl::addTextItem(items, entries[i]);
}

void TKClass_InputPropertyValue::SetCurrentPickupItems(const TK_Kolvex* items)
{
    if (OnSetCurrentPickupItems)
        OnSetCurrentPickupItems(const_cast<TK_Kolvex*>(items));
    SetInputValueList(TK_InputPropertyValue_Lists_impl::itemNames(items).join(u','));
}

void TKClass_InputPropertyValue::SelectAllOrDefaultPickupItems(bool defaultItems)
{
    const TKOwned<TKClass_KolvexCollection> items = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
    if (defaultItems)
        GetDefaultPickupItems(items.get());
    else
        GetPossiblePickupItems(items.get(), ipnt_listAllButton);
    SetCurrentPickupItems(items.get());
}

// ---------------------------------------------------------------------------------------------
// Extremes

bool TKClass_InputPropertyValue::GetMinRealValue(double& value) const
{
    value = 0.0;
    switch (PropertyValueInputType()) {
    case ipft_numericValue:
        value = RealValue();
        return true;
    case ipft_numericList: {
        if (NumericValueListOK() != NumericValueList_Valid)
            return false;
        const TKOwned<TSortedRealColl> sorted = GetSortedNumericValueList();
        if (sorted->Count() == 0)
            return false;
        value = sorted->Item(0)->Wert;
        return true;
    }
    case ipft_numericIncrement:
        value = IncrementStart();
        return true;
    default:
        return false;
    }
}

bool TKClass_InputPropertyValue::GetMaxRealValue(double& value) const
{
    value = 0.0;
    switch (PropertyValueInputType()) {
    case ipft_numericValue:
        value = RealValue();
        return true;
    case ipft_numericList: {
        if (NumericValueListOK() != NumericValueList_Valid)
            return false;
        const TKOwned<TSortedRealColl> sorted = GetSortedNumericValueList();
        if (sorted->Count() == 0)
            return false;
        value = sorted->Item(sorted->Count() - 1)->Wert;
        return true;
    }
    case ipft_numericIncrement:
        value = IncrementEnd();
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Validation

bool TKClass_InputPropertyValue::SetValidError(TTK_ValidInfo& validInfo, const QString& message)
{
    validInfo.IsValid = false;
    validInfo.InvalidClass = this;
    validInfo.ErrorMessage = GetDisplayName() + QStringLiteral(":\r\n\r\n") + message;
    return false;
}

bool TKClass_InputPropertyValue::SetRangeError(TTK_ValidInfo& validInfo, quint16 messageId, const QString& lowMark,
                                               double low, const QString& highMark, double high)
{
    const QChar separator = LocaleDecimalSeparator();
    validInfo.IsValid = false;
    validInfo.InvalidClass = this;
    const QString blank = QStringLiteral(" ");
    validInfo.ErrorMessage =
        GetResMessageFmt(messageId, QVariantList{GetDisplayName(), QString(blank + lowMark + UnitNumberText(low, separator) + blank),
                                                 QString(blank + highMark + UnitNumberText(high, separator))});
    if (messageId == TK_InputPropertyValue_Lists_impl::kMsgOutsideWarningRange) {
        validInfo.IsWarning = true;
        // The same warning is shown once.
        if (validInfo.WithShowMessage)
            CheckWarning = false;
    }
    return false;
}

bool TKClass_InputPropertyValue::CheckSeriesValue(TTK_ValidInfo& validInfo)
{
    using namespace TK_InputPropertyValue_Lists_impl;
    if (SeriesValueCheck == prrsvch_none || PendraEnclosingConfiguration(this))
        return true;
    const TK_Kolvex* set = ValueSet();
    const TK_Kolvex* collection = set ? set->ParentKolvex : nullptr;
    if (!collection || !collection->IsClassType(InputPropertiesValuesCollectionClassID))
        return true;
    const TK_Kolvex* previousSet = nullptr;
    for (TK_Object* child : *collection) {
        if (child == set)
            break;
        if (const auto* other = ObjectAs<TK_Kolvex>(child); other && other->IsClassType(InputPropertiesValuesClassID))
            previousSet = other;
    }
    if (!previousSet)
        return true;
    const TKClass_InputPropertyValue* previous = nullptr;
    for (TK_Object* child : *previousSet) {
        const auto* value = ObjectAs<TKClass_InputPropertyValue>(child);
        if (value && value->PropertyGUID().compare(PropertyGUID(), Qt::CaseInsensitive) == 0) {
            previous = value;
            break;
        }
    }
    if (!previous)
        return true;
    const double current = RealValue();
    const double before = previous->RealValue();
    // Within the tolerance the values are equal: 0.1 + 0.2 is no step above 0.3.
    const bool same = SameRealValue(current, before);
    switch (SeriesValueCheck) {
    case prrsvch_increase:
        return (current > before && !same) || SetValidError(validInfo, GetResMessage(kMsgSeriesIncrease));
    case prrsvch_decrease:
        return (current < before && !same) || SetValidError(validInfo, GetResMessage(kMsgSeriesDecrease));
    case prrsvch_increase_equal:
        return current >= before || same || SetValidError(validInfo, GetResMessage(kMsgSeriesIncreaseEqual));
    case prrsvch_decrease_equal:
        return current <= before || same || SetValidError(validInfo, GetResMessage(kMsgSeriesDecreaseEqual));
    case prrsvch_none:
        break;
    }
    return true;
}

bool TKClass_InputPropertyValue::ClassIsValid(TTK_ValidInfo& validInfo)
{
    using namespace TK_InputPropertyValue_Lists_impl;
    const TInputPropertyVariationType variant = VariationType();
    if (!AllowEdit || !FPropertyDefinitions || PendraEnclosingConfiguration(this) || DependenceUnvisible
        || variant == ipnt_novalue || variant == ipnt_auto)
        return true;
    QString lowMark;
    QString highMark;
    switch (PropertyValueInputType()) {
    case ipft_numericValue: {
        if (ResultValue().isEmpty())
            return SetValidError(validInfo, GetResMessage(kMsgValueRequired));
        const double value = RealValue();
        if (!UseMinMaxAutoCorrect && UnitDependedHasErrorRange()
            && CheckRangeBounds(UnitDependedMinValueExclude(), UnitDependedMaxValueExclude(), lowMark, value,
                                UnitDependedMinValue(), UnitDependedMaxValue(), highMark))
            return SetRangeError(validInfo, kMsgOutsideValidRange, lowMark, UnitDependedMinValue(), highMark,
                                 UnitDependedMaxValue());
        if (CheckWarning && UnitDependedHasWarningRange()
            && CheckRangeBounds(UnitDependedMinValueWarningExclude(), UnitDependedMaxValueWarningExclude(), lowMark,
                                value, UnitDependedMinValueWarning(), UnitDependedMaxValueWarning(), highMark))
            return SetRangeError(validInfo, kMsgOutsideWarningRange, lowMark, UnitDependedMinValueWarning(), highMark,
                                 UnitDependedMaxValueWarning());
        return CheckSeriesValue(validInfo);
    }
    case ipft_numericList:
        switch (NumericValueListOK()) {
        case NumericValueList_Invalid:
            return SetValidError(validInfo, GetResMessage(kMsgInvalidList));
        case NumericValueList_OutOfRange:
            return SetRangeError(validInfo, kMsgOutsideValidRange, {}, UnitDependedMinValue(), {},
                                 UnitDependedMaxValue());
        case NumericValueList_OutOfWarning:
            if (CheckWarning)
                return SetRangeError(validInfo, kMsgOutsideWarningRange, {}, UnitDependedMinValueWarning(), {},
                                     UnitDependedMaxValueWarning());
            break;
        default:
            break;
        }
        return CheckSeriesValue(validInfo);
    case ipft_numericIncrement: {
        const double start = IncrementStart();
        const double end = IncrementEnd();
        const double step = Increment();
        if (!RealLess(start, end))
            return SetValidError(validInfo, GetResMessage(kMsgMaximumNotAboveMinimum));
        // A step of 0 or below never reaches the end; one above the range gives no second value.
        const double span = end - start;
        if (step < 0.0 || sameIncrement(step, 0.0) || (step > span && !sameIncrement(step, span)))
            return SetValidError(validInfo, GetResMessage(kMsgInvalidIncrement));
        if (UnitDependedHasErrorRange()) {
            const bool minExclude = UnitDependedMinValueExclude();
            const bool maxExclude = UnitDependedMaxValueExclude();
            const double low = UnitDependedMinValue();
            const double high = UnitDependedMaxValue();
            if (CheckRangeBounds(minExclude, maxExclude, lowMark, start, low, high, highMark)
                || CheckRangeBounds(minExclude, maxExclude, lowMark, end, low, high, highMark))
                return SetRangeError(validInfo, kMsgOutsideValidRange, lowMark, low, highMark, high);
        }
        if (CheckWarning && UnitDependedHasWarningRange()) {
            const bool minExclude = UnitDependedMinValueWarningExclude();
            const bool maxExclude = UnitDependedMaxValueWarningExclude();
            const double low = UnitDependedMinValueWarning();
            const double high = UnitDependedMaxValueWarning();
            if (CheckRangeBounds(minExclude, maxExclude, lowMark, start, low, high, highMark)
                || CheckRangeBounds(minExclude, maxExclude, lowMark, end, low, high, highMark))
                return SetRangeError(validInfo, kMsgOutsideWarningRange, lowMark, low, highMark, high);
        }
        return CheckSeriesValue(validInfo);
    }
    case ipft_stringValue:
    case ipft_stringFileName: {
        if (FPropertyDefinitions->PropertyType() == iptp_filename) {
            const TKClass_InputPropertyFileName* fileName = FPropertyDefinitions->FileNameDefinitions();
            if (fileName && fileName->AllowInputTypeNoValue())
                return true;
        }
        if (InputValue().isEmpty())
            return SetValidError(validInfo, GetResMessage(kMsgInputRequired));
        return CheckSeriesValue(validInfo);
    }
    case ipft_stringPickup:
        if (InputValue().isEmpty())
            return SetValidError(validInfo, GetResMessage(kMsgInputRequired));
        return CheckSeriesValue(validInfo);
    case ipft_stringPickupList:
        switch (StringValueListOK()) {
        case StringValueList_Empty:
            return SetValidError(validInfo, GetResMessage(kMsgInputRequired));
        case StringValueList_NotPossible:
            return SetValidError(validInfo, GetResMessage(kMsgTextNotInDictionary));
        default:
            return CheckSeriesValue(validInfo);
        }
    case ipft_numericStatistic:
    case ipft_numericPickup:
    case ipft_numericPickupList:
        return CheckSeriesValue(validInfo);
    }
    return true;
}
