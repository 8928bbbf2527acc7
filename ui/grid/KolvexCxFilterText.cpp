// STORED FORMAT: a change here needs a round-trip test.
#include "ui/grid/KolvexCxFilterText.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QStringDecoder>
#include <QtCore/QStringList>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>

namespace KolvexCxFilterText_impl {
namespace {

// Writer and reader share this one prefix, so the digits begin at index 4 in both directions. The
// comparison in KolvexCxHexToBytes is case-sensitive.
const QString kPrefix = QStringLiteral("Hex:");
// Written as the member "v" and compared for equality on reading, so raising it makes texts that
// are already stored unreadable unless the reader goes on accepting the old number.
constexpr int kVersion = 1;

struct TOperatorKey {
    TKolvexCxFilterOperator Operator;
    const char* Key;
    const char* Shown;
};

// Key is what gets stored and must stay unique and unchanged. Shown is for display only and cannot
// be mapped back, since kcfo_Equal and kcfo_DateItem both show "=". Rows are found by their
// Operator member, so their order is free, but each operator needs its own row: without one,
// conditionToJson would write it as "eq".
constexpr TOperatorKey kOperators[] = {
    {kcfo_Equal, "eq", "="},          {kcfo_NotEqual, "ne", "<>"},
    {kcfo_Less, "lt", "<"},           {kcfo_LessEqual, "le", "<="},
    {kcfo_Greater, "gt", ">"},        {kcfo_GreaterEqual, "ge", ">="},
    {kcfo_Like, "like", "LIKE"},      {kcfo_NotLike, "notlike", "NOT LIKE"},
    {kcfo_Null, "null", "IS NULL"},   {kcfo_NotNull, "notnull", "IS NOT NULL"},
    {kcfo_InList, "in", "IN"},        {kcfo_NotInList, "notin", "NOT IN"},
    {kcfo_DateItem, "date", "="},
};

// Indexed by the enum value, so the order must be that of TKolvexCxDateFilterItem: foLast7Days is
// 3 and gives "last7days".
constexpr const char* kDateKeys[] = {
    "yesterday",  "today",        "tomorrow",   "last7days", "lastweek",  "last14days",
    "lasttwoweeks", "last30days", "lastmonth",  "lastyear",  "past",      "thisweek",
    "thismonth",  "thisyear",     "next7days",  "nextweek",  "next14days", "nexttwoweeks",
    "next30days", "nextmonth",    "nextyear",   "future",
};
// This catches a missing or surplus key but not two swapped ones.
static_assert(std::size(kDateKeys) == KolvexCxDateFilterItemCount, "one stored key per date item");

const TOperatorKey* operatorOf(TKolvexCxFilterOperator op)
{
    for (const TOperatorKey& key : kOperators) {
        if (key.Operator == op)
            return &key;
    }
    return nullptr;
}

// The match is exact and case-sensitive, so "EQ" finds nothing; the null result makes
// conditionFromJson refuse the condition.
const TOperatorKey* operatorOf(const QString& text)
{
    for (const TOperatorKey& key : kOperators) {
        if (text == QLatin1String(key.Key))
            return &key;
    }
    return nullptr;
}

// The position of the key becomes the enum value: "lastweek" is found at 4, which is foLastWeek.
std::optional<TKolvexCxDateFilterItem> dateItemOf(const QString& text)
{
    for (int i = 0; i < KolvexCxDateFilterItemCount; ++i) {
        if (text == QLatin1String(kDateKeys[i]))
            return TKolvexCxDateFilterItem(i);
    }
    return std::nullopt;
}

// Numbers are written as JSON strings too, so that valueFromJson can insist on two string members.
// The exact type is not kept: a float reads back as a double, and the integer types read back as
// qlonglong.
QJsonObject valueToJson(const QVariant& value)
{
    QJsonObject object;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        object.insert(QStringLiteral("t"), QStringLiteral("d"));
        // 17 significant digits are enough to restore any finite double exactly. 2.5 stays "2.5",
        // while 0.1 becomes "0.10000000000000001".
        object.insert(QStringLiteral("v"), QString::number(value.toDouble(), 'g', 17));
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        object.insert(QStringLiteral("t"), QStringLiteral("i"));
        // As a JSON number an integer could pass through a double and lose digits above 2^53; as
        // text it does not.
        object.insert(QStringLiteral("v"), QString::number(value.toLongLong()));
        break;
    // Other types are reduced to their text, so a bool true is stored as "true" and comes back as
    // a string.
    default:
        object.insert(QStringLiteral("t"), QStringLiteral("s"));
        object.insert(QStringLiteral("v"), value.toString());
        break;
    }
    return object;
}

// The value is assigned only on success, and a third member beside "t" and "v" is enough to refuse
// the object.
bool valueFromJson(const QJsonValue& json, QVariant& value)
{
    if (!json.isObject())
        return false;
    const QJsonObject object = json.toObject();
    const QJsonValue type = object.value(QStringLiteral("t"));
    const QJsonValue text = object.value(QStringLiteral("v"));
    if (!type.isString() || !text.isString() || object.size() != 2)
        return false;
    bool ok = false;
    if (type.toString() == u"s") {
        value = text.toString();
        return true;
    }
    if (type.toString() == u"d") {
        // The whole text has to be a number: "2.5" is read, "2.5x" sets ok to false and leaves the
        // value as it was.
        const double number = text.toString().toDouble(&ok);
        if (ok)
            value = number;
        return ok;
    }
    if (type.toString() == u"i") {
        const qlonglong number = text.toString().toLongLong(&ok);
        if (ok)
            value = number;
        return ok;
    }
    return false;
}

// Only "op" is written every time. The other members are left out when they have nothing to say,
// which works because conditionFromJson starts from a default condition.
QJsonObject conditionToJson(const TKolvexCxFilterCondition& condition)
{
    QJsonObject object;
    const TOperatorKey* op = operatorOf(condition.Operator);
    object.insert(QStringLiteral("op"), QLatin1String(op ? op->Key : "eq"));
    if (condition.Value.isValid())
        object.insert(QStringLiteral("value"), valueToJson(condition.Value));
    if (!condition.DisplayText.isEmpty())
        object.insert(QStringLiteral("text"), condition.DisplayText);
    if (!condition.Values.isEmpty())
        object.insert(QStringLiteral("values"), QJsonArray::fromStringList(condition.Values));
    // The date item is stored for kcfo_DateItem alone, so with other operators it reads back as
    // foToday. The bound check keeps the index inside kDateKeys.
    if (condition.Operator == kcfo_DateItem && int(condition.DateItem) < KolvexCxDateFilterItemCount)
        object.insert(QStringLiteral("date"), QLatin1String(kDateKeys[condition.DateItem]));
    return object;
}

// Each member is dispatched by its name, in whatever order the object yields them. On failure the
// condition may be half filled, so the caller must drop it.
bool conditionFromJson(const QJsonValue& json, TKolvexCxFilterCondition& condition)
{
    if (!json.isObject())
        return false;
    const QJsonObject object = json.toObject();
    condition = TKolvexCxFilterCondition();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QString key = it.key();
        const QJsonValue member = it.value();
        if (key == u"op") {
            const TOperatorKey* op = member.isString() ? operatorOf(member.toString()) : nullptr;
            if (!op)
                return false;
            condition.Operator = op->Operator;
        } else if (key == u"value") {
            if (!valueFromJson(member, condition.Value))
                return false;
        } else if (key == u"text") {
            if (!member.isString())
                return false;
            condition.DisplayText = member.toString();
        } else if (key == u"values") {
            if (!member.isArray())
                return false;
            for (const QJsonValue entry : member.toArray()) {
                if (!entry.isString())
                    return false;
                // An empty entry is kept, because in a value list it stands for the empty cell.
                condition.Values.append(entry.toString());
            }
        } else if (key == u"date") {
            const std::optional<TKolvexCxDateFilterItem> item =
                member.isString() ? dateItemOf(member.toString()) : std::nullopt;
            if (!item)
                return false;
            condition.DateItem = *item;
        } else {
            // An unknown member refuses the condition instead of being skipped, so a new member
            // also needs a branch here.
            return false;
        }
    }
    // Without this test a condition lacking "op" would pass as kcfo_Equal, the default.
    return object.contains(QStringLiteral("op"));
}

// The text the user saw wins over the raw value: 2.5 with the display text "2.50" is shown as
// 2.50.
QString shownValue(const TKolvexCxFilterCondition& condition)
{
    if (!condition.DisplayText.isEmpty())
        return condition.DisplayText;
    return condition.Value.toString();
}

} // namespace
} // namespace KolvexCxFilterText_impl

QString KolvexCxBytesToHex(const QByteArray& bytes)
{
    // toHex yields lower-case digits, hence toUpper: the single byte 0x7B becomes "Hex:7B".
    return KolvexCxFilterText_impl::kPrefix + QString::fromLatin1(bytes.toHex().toUpper());
}

bool KolvexCxHexToBytes(const QString& text, QByteArray& bytes)
{
    using namespace KolvexCxFilterText_impl;
    bytes.clear();
    // Five characters leave just one digit after the prefix, so the shortest accepted text has
    // six, such as "Hex:7B". "Hex:7B2" leaves three digits and is refused as odd.
    if (text.size() <= 5 || !text.startsWith(kPrefix) || (text.size() - kPrefix.size()) % 2 != 0)
        return false;
    // The check below tests for ASCII first, because std::isxdigit is defined only for unsigned
    // char values and EOF. Lower-case digits pass as well, though the writer produces upper case.
    const QStringView digits = QStringView(text).mid(kPrefix.size());
    // fromHex skips what is no hexadecimal digit; such a text is refused instead.
    if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.unicode() < 0x80 && std::isxdigit(c.unicode()); }))
        return false;
    bytes = QByteArray::fromHex(digits.toLatin1());
    return true;
}

QByteArray KolvexCxFilterToJson(const TKolvexCxFilter& filter, const TKolvexCxFieldNameOf& fieldNameOf)
{
    using namespace KolvexCxFilterText_impl;
    QJsonArray columns;
    for (const TKolvexCxColumnFilter& column : filter.Columns()) {
        const QString field = fieldNameOf ? fieldNameOf(column.FieldIndex) : QString();
        // A column without a field name could not be found again on reading, and one without
        // conditions restricts nothing.
        if (field.isEmpty() || column.Conditions.isEmpty())
            continue;
        QJsonArray conditions;
        for (const TKolvexCxFilterCondition& condition : column.Conditions)
            conditions.append(conditionToJson(condition));
        QJsonObject object;
        object.insert(QStringLiteral("field"), field);
        object.insert(QStringLiteral("conditions"), conditions);
        columns.append(object);
    }
    QJsonObject root;
    root.insert(QStringLiteral("v"), kVersion);
    root.insert(QStringLiteral("columns"), columns);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Everything is parsed into a separate result that replaces the filter at the very end, so a
// refusal halfway through leaves the caller's filter as it was.
bool KolvexCxFilterFromJson(const QByteArray& json, const TKolvexCxFieldIndexOf& fieldIndexOf,
                            TKolvexCxFilter& filter)
{
    using namespace KolvexCxFilterText_impl;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject root = document.object();
    const QJsonValue version = root.value(QStringLiteral("v"));
    const QJsonValue columns = root.value(QStringLiteral("columns"));
    if (root.size() != 2 || !version.isDouble() || version.toDouble() != kVersion || !columns.isArray())
        return false;

    TKolvexCxFilter result;
    // The final assignment overwrites the active switch along with the columns, so the current
    // state is carried over first.
    result.SetActive(filter.Active());
    for (const QJsonValue entry : columns.toArray()) {
        if (!entry.isObject())
            return false;
        const QJsonObject column = entry.toObject();
        const QJsonValue field = column.value(QStringLiteral("field"));
        const QJsonValue conditions = column.value(QStringLiteral("conditions"));
        if (column.size() != 2 || !field.isString() || field.toString().isEmpty() || !conditions.isArray())
            return false;
        QList<TKolvexCxFilterCondition> parsed;
        // The conditions are parsed before the field is looked up. A malformed condition therefore
        // refuses the whole document even when its column would have been dropped.
        for (const QJsonValue item : conditions.toArray()) {
            TKolvexCxFilterCondition condition;
            if (!conditionFromJson(item, condition))
                return false;
            parsed.append(condition);
        }
        // Without a lookup function every field counts as unknown, and the result is an empty
        // filter and true.
        const qint32 fieldIndex = fieldIndexOf ? fieldIndexOf(field.toString()) : -1;
        if (fieldIndex < 0 || parsed.isEmpty())
            continue;   // a field that no longer exists
        for (const TKolvexCxFilterCondition& condition : parsed)
            result.AddCondition(fieldIndex, condition);
    }
    filter = result;
    return true;
}

QString KolvexCxFilterToHex(const TKolvexCxFilter& filter, const TKolvexCxFieldNameOf& fieldNameOf)
{
    // Only a filter that is empty itself gives the empty text. If it has conditions but no field
    // gets a name, a document with an empty "columns" array is stored, which also reads back as no
    // conditions.
    if (filter.IsEmpty())
        return QString();
    return KolvexCxBytesToHex(KolvexCxFilterToJson(filter, fieldNameOf));
}

bool KolvexCxFilterFromHex(const QString& text, const TKolvexCxFieldIndexOf& fieldIndexOf, TKolvexCxFilter& filter)
{
    // The empty text has to be handled before KolvexCxHexToBytes, which would refuse it as too
    // short. Clear leaves the active switch alone.
    if (text.isEmpty()) {
        filter.Clear();
        return true;
    }
    QByteArray bytes;
    if (!KolvexCxHexToBytes(text, bytes))
        return false;
    // With Stateless, a multi-byte sequence cut off at the end counts as an error at once, rather
    // than being held back for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion runs when the result is assigned to a QString, so this variable is needed for
    // hasError to report anything. The text itself is dropped, as the JSON parser takes the bytes.
    const QString decoded = decoder.decode(bytes);
    Q_UNUSED(decoded);
    if (decoder.hasError())
        return false;
    return KolvexCxFilterFromJson(bytes, fieldIndexOf, filter);
}

// Columns and conditions are both and-combined, so one flat list of bracketed parts joined by "
// AND " is enough.
QString KolvexCxFilterDisplayText(const TKolvexCxFilter& filter, const TKolvexCxFieldNameOf& captionOf)
{
    using namespace KolvexCxFilterText_impl;
    QStringList parts;
    for (const TKolvexCxColumnFilter& column : filter.Columns()) {
        // Without a caption function the field index is shown instead, as in "(3 = '2.50')".
        const QString caption = captionOf ? captionOf(column.FieldIndex) : QString::number(column.FieldIndex);
        for (const TKolvexCxFilterCondition& condition : column.Conditions) {
            const TOperatorKey* op = operatorOf(condition.Operator);
            const QString shown = QLatin1String(op ? op->Shown : "=");
            QString part;
            switch (condition.Operator) {
            case kcfo_Null:
            case kcfo_NotNull:
                part = caption % u' ' % shown;
                break;
            case kcfo_InList:
            case kcfo_NotInList: {
                QStringList quoted;
                for (const QString& value : condition.Values)
                    quoted.append(u'\'' % value % u'\'');
                // With the caption Soil and the values Sand and "" this gives "Soil IN ('Sand',
                // '')".
                part = caption % u' ' % shown % QStringLiteral(" (") % quoted.join(QStringLiteral(", ")) % u')';
                break;
            }
            // The item name goes without quotes, which sets "= Today" apart from a comparison with
            // the text 'Today'.
            case kcfo_DateItem:
                part = caption % u' ' % shown % u' ' % KolvexCxDateFilterItemName(condition.DateItem);
                break;
            default:
                part = caption % u' ' % shown % QStringLiteral(" '") % shownValue(condition) % u'\'';
                break;
            }
            parts.append(u'(' % part % u')');
        }
    }
    return parts.join(QStringLiteral(" AND "));
}
