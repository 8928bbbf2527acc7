#include "core/util/TextLists.h"

#include "core/util/TextUtils.h"

namespace TextLists_impl {
namespace {

// Index of the entry named name, compared without regard to case; -1 when absent.
qsizetype indexOfName(const TStringList& list, const QString& name)
{
    const QChar separator = list.NameValueSeparator();
    for (qsizetype i = 0; i < list.Count(); ++i) {
        const QString& entry = list.Strings(i);
        const qsizetype p = entry.indexOf(separator);
        if (p >= 0 && QStringView(entry).left(p).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString valueOf(const TStringList& list, const QString& name)
{
    const qsizetype index = indexOfName(list, name);
    return index < 0 ? QString() : list.ValueFromIndex(index);
}

bool isOneOf(const QString& value, QLatin1StringView a, QLatin1StringView b)
{
    return value.compare(a, Qt::CaseInsensitive) == 0 || value.compare(b, Qt::CaseInsensitive) == 0;
}

template <typename IsSeparator>
int splitInto(const QString& text, TStringList& list, bool trim, bool skipEmpty, IsSeparator isSeparator)
{
    list.Clear();
    if (text.isEmpty())
        return 0;
    auto addPart = [&](qsizetype from, qsizetype to) {
        QString part = text.mid(from, to - from);
        if (trim)
            part = TrimText(part);
        if (!skipEmpty || !part.isEmpty())
            list.Add(part);
    };
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isSeparator(text.at(i))) {
            addPart(start, i);
            start = i + 1;
        }
    }
    addPart(start, text.size());
    return static_cast<int>(list.Count());
}

} // namespace
} // namespace TextLists_impl

// ---- Index searches ----

qsizetype IndexOfNamePart(const TStringList& list, const QString& text, bool caseSensitive)
{
    if (text.isEmpty())
        return -1;
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (qsizetype i = 0; i < list.Count(); ++i) {
        if (StrBeforeTab(list.Strings(i), u'[').compare(text, cs) == 0)
            return i;
    }
    return -1;
}

qsizetype IndexOfBracketTag(const TStringList& list, const QString& text)
{
    if (text.isEmpty())
        return -1;
    for (qsizetype i = 0; i < list.Count(); ++i) {
        if (ExtractBracketed(list.Strings(i), u'[', u']') == text)
            return i;
    }
    return -1;
}

qsizetype IndexOfBracketInt(const TStringList& list, int number)
{
    for (qsizetype i = 0; i < list.Count(); ++i) {
        if (BracketedInt(list.Strings(i), u'[', u']') == number)
            return i;
    }
    return -1;
}

qsizetype IndexOfTabText(const TStringList& list, const QString& text)
{
    if (text.isEmpty())
        return -1;
    for (qsizetype i = 0; i < list.Count(); ++i) {
        int number = 0;
        if (SplitTabNumber(list.Strings(i), number) == text)
            return i;
    }
    return -1;
}

qsizetype IndexOfStringCase(const TStringList& list, const QString& text)
{
    for (qsizetype i = 0; i < list.Count(); ++i) {
        if (list.Strings(i) == text)
            return i;
    }
    return -1;
}

// ---- name=value entries ----

void SetNameValue(TStringList& list, const QString& name, const QString& value)
{
    const QString entry = name + list.NameValueSeparator() + value;
    const qsizetype index = TextLists_impl::indexOfName(list, name);
    if (index >= 0)
        list.SetStrings(index, entry);
    else
        list.Add(entry);
}

QString ValuePartOf(const QString& text)
{
    const qsizetype p = text.indexOf(u'=');
    return p < 0 ? QString() : text.mid(p + 1);
}

void StringsToValues(TStringList& list)
{
    for (qsizetype i = 0; i < list.Count(); ++i)
        list.SetStrings(i, ValuePartOf(list.Strings(i)));
}

void DeleteNameAll(TStringList& list, const QString& name)
{
    const QChar separator = list.NameValueSeparator();
    for (qsizetype i = list.Count() - 1; i >= 0; --i) {
        const QString& entry = list.Strings(i);
        const qsizetype p = entry.indexOf(separator);
        if (p >= 0 && QStringView(entry).left(p).compare(name, Qt::CaseInsensitive) == 0)
            list.Delete(i);
    }
}

bool GetBoolValue(const TStringList& list, const QString& name, bool defaultValue)
{
    const QString value = TextLists_impl::valueOf(list, name);
    if (value.isEmpty())
        return defaultValue;
    return TextLists_impl::isOneOf(value, QLatin1StringView("true"), QLatin1StringView("1"));
}

bool GetBoolValueNotFalse(const TStringList& list, const QString& name, bool defaultValue)
{
    const QString value = TextLists_impl::valueOf(list, name);
    if (value.isEmpty())
        return defaultValue;
    return !TextLists_impl::isOneOf(value, QLatin1StringView("false"), QLatin1StringView("0"));
}

bool GetBoolValueStrict(const TStringList& list, const QString& name)
{
    return GetBoolValueNotFalse(list, name, false);
}

// ---- Splitting and joining ----

QString JoinNonEmpty(const TStringList& list, const QString& separator)
{
    QString result;
    bool first = true;
    for (qsizetype i = 0; i < list.Count(); ++i) {
        const QString& entry = list.Strings(i);
        if (entry.isEmpty())
            continue;
        if (!first)
            result += separator;
        result += entry;
        first = false;
    }
    return result;
}

int SplitToStrings(const QString& text, QChar separator, TStringList& list, bool trim, bool skipEmpty)
{
    return TextLists_impl::splitInto(text, list, trim, skipEmpty, [separator](QChar c) { return c == separator; });
}

int SplitAtCharSet(const QString& text, const QString& charSet, TStringList& list, bool trim, bool skipEmpty)
{
    return TextLists_impl::splitInto(text, list, trim, skipEmpty, [&charSet](QChar c) { return charSet.contains(c); });
}

bool SplitLines(const QString& text, TStringList* list)
{
    TStringList temporary;
    TStringList& target = list ? *list : temporary;
    return SplitAtCharSet(text, QStringLiteral("\r\n"), target, true, true) > 0;
}

void SplitToPrefixes(const QString& text, QChar separator, TStringList& list)
{
    SplitToStrings(text, separator, list, false, false);
    for (qsizetype i = 1; i < list.Count(); ++i)
        list.SetStrings(i, list.Strings(i - 1) + separator + list.Strings(i));
}

void AddSeparatedToStrings(const QString& text, QChar separator, TStringList& list, bool trim, bool skipEmpty)
{
    if (text.isEmpty())
        return;
    TStringList parts;
    SplitToStrings(text, separator, parts, trim, skipEmpty);
    list.AddStrings(parts);
}

QString GetSeparatedValue(const QString& text, const QString& name, QChar separator)
{
    TStringList parts;
    SplitToStrings(text, separator, parts, true, true);
    return TextLists_impl::valueOf(parts, name);
}

QString GetSeparatedValueUpper(const QString& text, const QString& name, QChar separator)
{
    return TrimText(GetSeparatedValue(text, name, separator)).toUpper();
}

QString SetSeparatedValue(const QString& text, const QString& name, const QString& value, QChar separator)
{
    TStringList parts;
    SplitToStrings(text, separator, parts, true, true);
    SetNameValue(parts, name, value);
    QString result;
    for (qsizetype i = 0; i < parts.Count(); ++i) {
        if (i > 0)
            result += separator;
        result += parts.Strings(i);
    }
    return result;
}

void ParseQuotedList(const QString& text, TStringList& list)
{
    if (text.count(u'\'') == 2) {
        const qsizetype first = text.indexOf(u'\'');
        const qsizetype second = text.indexOf(u'\'', first + 1);
        list.Add(text.mid(first + 1, second - first - 1));
        return;
    }
    TStringList parts;
    SplitToStrings(text, u',', parts, true, true);
    for (qsizetype i = 0; i < parts.Count(); ++i) {
        const QString& part = parts.Strings(i);
        const qsizetype last = part.lastIndexOf(u'\'');
        const qsizetype previous = last > 0 ? part.lastIndexOf(u'\'', last - 1) : -1;
        list.Add(previous >= 0 ? part.mid(previous + 1, last - previous - 1) : QString());
    }
}

bool ParseParenList(const QString& text, int position, int offset, int& endPosition, TStringList& list)
{
    qsizetype i = std::max<qsizetype>(static_cast<qsizetype>(position) + offset - 1, 0);
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    if (i < text.size() && text.at(i) == u'(') {
        const qsizetype close = text.indexOf(u')', i + 1);
        if (close < 0)
            return false;
        ParseQuotedList(text.mid(i + 1, close - i - 1), list);
        endPosition = static_cast<int>(close + 1);
        return true;
    }
    QString part;
    if (!QuotedTextAfter(text, position, offset, endPosition, part))
        return false;
    AddSeparatedToStrings(part, u',', list, false, false);
    return true;
}

void RemoveTrailingBlankEntries(TStringList& list)
{
    while (list.Count() > 0 && TrimText(list.Strings(list.Count() - 1)).isEmpty())
        list.Delete(list.Count() - 1);
}

void ReverseStrings(TStringList& list)
{
    for (qsizetype i = 0, j = list.Count() - 1; i < j; ++i, --j)
        list.Exchange(i, j);
}

std::unique_ptr<TStringList> CreateSortedStringList()
{
    auto list = std::make_unique<TStringList>();
    list->SetCaseSensitive(true);
    list->SetDuplicates(TStringList::dupIgnore);
    list->SetSorted(true);
    return list;
}
