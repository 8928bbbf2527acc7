/*
 * Holds texts with an object pointer beside each and converts them to and from line, delimited and
 * name=value forms. AddStrings, the parsers and the replacing of a text in a sorted list all end
 * in AddObject, which, while the list is sorted, asks Find for the position and applies the
 * duplicate rule. Find is a binary search and relies on FItems standing in the order of
 * CompareStrings, so switching sorting on, or changing case sensitivity in a sorted list, sorts
 * again. SetDelimitedText clears the list and reads delimiter, quote and strict mode from the
 * members, so these must be set before the text.
 */
#include "core/collections/TStringList.h"

#include <algorithm>
#include <numeric>

// FWhat is built from FMessage, not from the parameter, which has been moved from by then; this
// relies on FMessage being declared first in the class. Keeping the converted text as a member
// lets what() return a pointer that lives as long as the exception.
EListError::EListError(QString message)
    : FMessage(std::move(message))
    , FWhat(FMessage.toStdString())
{
}

void RaiseListIndexError(qsizetype index)
{
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

// The new list is unsorted, so the lines keep their order and their duplicates.
TStringList::TStringList(const QStringList& lines)
{
    AddStrings(lines);
}

void TStringList::CheckIndex(qsizetype index) const
{
    if (index < 0 || index >= FItems.size())
        RaiseListIndexError(index);
}

const QString& TStringList::Strings(qsizetype index) const
{
    CheckIndex(index);
    return FItems.at(index).text;
}

void TStringList::SetStrings(qsizetype index, const QString& text)
{
    CheckIndex(index);
    // A changed text in a sorted list goes in again through AddObject, so the entry may end up at
    // another index and the duplicate rule applies to it. The object pointer is taken out first
    // because removeAt discards the entry that holds it.
    if (FSorted) {
        void* object = FItems.at(index).object;
        FItems.removeAt(index);
        AddObject(text, object);
        return;
    }
    FItems[index].text = text;
}

void* TStringList::Objects(qsizetype index) const
{
    CheckIndex(index);
    return FItems.at(index).object;
}

void TStringList::SetObjects(qsizetype index, void* object)
{
    CheckIndex(index);
    FItems[index].object = object;
}

// Returns the index at which the text now stands. The duplicate rule counts only while the list is
// sorted; an unsorted list appends whatever it gets.
qsizetype TStringList::AddObject(const QString& text, void* object)
{
    if (!FSorted) {
        FItems.append({text, object});
        return FItems.size() - 1;
    }
    qsizetype index = 0;
    if (Find(text, index)) {
        switch (FDuplicates) {
        case dupIgnore:
            // The existing entry stays as it is and the object passed in is not stored, so the
            // caller still has to deal with that object.
            return index;
        case dupError:
            throw EListError(QStringLiteral("String list does not allow duplicates"));
        case dupAccept:
            break;
        }
    }
    // Find has set index to the insert position, or to the first equal entry under dupAccept, so a
    // new duplicate goes in front of its equals.
    FItems.insert(index, {text, object});
    return index;
}

void TStringList::AddStrings(const TStringList& other)
{
    for (const Entry& e : other.FItems)
        AddObject(e.text, e.object);
}

void TStringList::AddStrings(const QStringList& lines)
{
    for (const QString& line : lines)
        Add(line);
}

void TStringList::InsertObject(qsizetype index, const QString& text, void* object)
{
    // A caller's position could break the order that Find relies on, so a sorted list takes new
    // entries through AddObject only.
    if (FSorted)
        throw EListError(QStringLiteral("Operation not allowed on sorted list"));
    // An index equal to the count is valid here, unlike in CheckIndex, and appends.
    if (index < 0 || index > FItems.size())
        RaiseListIndexError(index);
    FItems.insert(index, {text, object});
}

void TStringList::Delete(qsizetype index)
{
    CheckIndex(index);
    FItems.removeAt(index);
}

void TStringList::Exchange(qsizetype index1, qsizetype index2)
{
    CheckIndex(index1);
    CheckIndex(index2);
    FItems.swapItemsAt(index1, index2);
}

// newIndex is the position after the move: moving 0 to 2 in A, B, C gives B, C, A. Equal indexes
// return before the range check, so such a call does nothing even outside the list.
void TStringList::Move(qsizetype curIndex, qsizetype newIndex)
{
    if (curIndex == newIndex)
        return;
    CheckIndex(curIndex);
    CheckIndex(newIndex);
    FItems.move(curIndex, newIndex);
}

// Takes over the settings and the update count along with the entries; the object pointers are
// copied, so both lists then refer to the same objects.
void TStringList::Assign(const TStringList& other)
{
    *this = other;
}

int TStringList::CompareStrings(const QString& s1, const QString& s2) const
{
    return QString::compare(s1, s2, FCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

// Both branches compare through CompareStrings, so the case setting holds for either. The unsorted
// scan gives the first match, and so does Find under dupAccept; under the other rules Find may
// give any one of several equal entries.
qsizetype TStringList::IndexOf(const QString& text) const
{
    if (FSorted) {
        qsizetype index = 0;
        return Find(text, index) ? index : -1;
    }
    for (qsizetype i = 0; i < FItems.size(); ++i) {
        if (CompareStrings(FItems.at(i).text, text) == 0)
            return i;
    }
    return -1;
}

// Compares addresses only; a null pointer finds the first entry without an object.
qsizetype TStringList::IndexOfObject(const void* object) const
{
    for (qsizetype i = 0; i < FItems.size(); ++i) {
        if (FItems.at(i).object == object)
            return i;
    }
    return -1;
}

bool TStringList::Find(const QString& text, qsizetype& index) const
{
    bool found = false;
    qsizetype low = 0;
    qsizetype high = FItems.size() - 1;
    while (low <= high) {
        const qsizetype mid = (low + high) / 2;
        const int c = CompareStrings(FItems.at(mid).text, text);
        if (c < 0) {
            low = mid + 1;
        } else {
            high = mid - 1;
            if (c == 0) {
                found = true;
                // Raising low to mid while high is already mid - 1 ends the loop with index on
                // this match. Under dupAccept low stays, and the search goes on to the left until
                // it reaches the first equal entry: in a, b, b, b a search for b ends at index 1.
                if (FDuplicates != dupAccept)
                    low = mid;
            }
        }
    }
    // Without a match, low is the first entry greater than the text, or the count if there is
    // none: c in a, b, d gives 2.
    index = low;
    return found;
}

void TStringList::SetSorted(bool sorted)
{
    // Sorting is needed only on the change from unsorted to sorted. Switching it off leaves the
    // entries in their present order.
    if (sorted && !FSorted)
        Sort();
    FSorted = sorted;
}

void TStringList::SetCaseSensitive(bool caseSensitive)
{
    if (caseSensitive == FCaseSensitive)
        return;
    FCaseSensitive = caseSensitive;
    // The two comparisons order differently: a, B without regard to case becomes B, a with it, and
    // Find would miss entries in the old order.
    if (FSorted)
        Sort();
}

void TStringList::Sort()
{
    std::stable_sort(FItems.begin(), FItems.end(),
                     [this](const Entry& a, const Entry& b) { return CompareStrings(a.text, b.text) < 0; });
}

void TStringList::CustomSort(const std::function<int(const TStringList&, qsizetype, qsizetype)>& compare)
{
    if (FItems.size() < 2)
        return;
    // The comparison gets the list and two indexes, so the entries must stay in place while it
    // runs. An index vector is sorted instead and the entries are copied in its order afterwards:
    // B, C, A compared by text gives 2, 0, 1 and so A, B, C.
    std::vector<qsizetype> order(static_cast<size_t>(FItems.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return compare(*this, a, b) < 0; });
    QList<Entry> sorted;
    sorted.reserve(FItems.size());
    for (qsizetype i : order)
        sorted.append(FItems.at(i));
    FItems = std::move(sorted);
}

QString TStringList::Names(qsizetype index) const
{
    const QString& text = Strings(index);
    const qsizetype pos = text.indexOf(FNameValueSeparator);
    return pos < 0 ? QString() : text.left(pos);
}

// Splits at the first separator, so a=b=c has the value b=c. An entry without a separator gives an
// empty value, just as a= does.
QString TStringList::ValueFromIndex(qsizetype index) const
{
    const QString& text = Strings(index);
    const qsizetype pos = text.indexOf(FNameValueSeparator);
    return pos < 0 ? QString() : text.mid(pos + 1);
}

// Scans even a sorted list, since the order covers the whole entry and not the name alone. Entries
// without a separator are passed over, even when their text equals the name.
qsizetype TStringList::IndexOfName(const QString& name) const
{
    for (qsizetype i = 0; i < FItems.size(); ++i) {
        const QString& text = FItems.at(i).text;
        const qsizetype pos = text.indexOf(FNameValueSeparator);
        if (pos >= 0 && CompareStrings(text.left(pos), name) == 0)
            return i;
    }
    return -1;
}

QString TStringList::Values(const QString& name) const
{
    const qsizetype index = IndexOfName(name);
    return index < 0 ? QString() : ValueFromIndex(index);
}

void TStringList::SetValues(const QString& name, const QString& value)
{
    const qsizetype index = IndexOfName(name);
    if (value.isEmpty()) {
        if (index >= 0)
            Delete(index);
        return;
    }
    const QString entry = name + FNameValueSeparator + value;
    // Replacing keeps the entry's object and writes the name as the caller spells it.
    if (index >= 0)
        SetStrings(index, entry);
    else
        Add(entry);
}

QString TStringList::Text() const
{
    QString text;
    for (const Entry& e : FItems) {
        text += e.text;
        text += QStringLiteral("\r\n");
    }
    return text;
}

void TStringList::SetText(const QString& text)
{
    FItems.clear();
    qsizetype start = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            Add(text.mid(start, i - start));
            // CR LF counts as one break; without this step the LF would add an empty entry.
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
        ++i;
    }
    // Only text after the last break is added here, so a final break makes no extra entry and the
    // result of Text() reads back with the same number of lines in an unsorted list.
    if (start < n)
        Add(text.mid(start));
}

QString TStringList::QuotedForDelimited(const QString& text) const
{
    bool needsQuote = text.isEmpty() && !FStrictDelimiter;
    for (const QChar c : text) {
        if (c == FQuoteChar || c == FDelimiter || (!FStrictDelimiter && c.unicode() <= u' ')) {
            needsQuote = true;
            break;
        }
    }
    if (!needsQuote)
        return text;
    QString quoted = FQuoteChar;
    // Quotes inside are doubled, so a"b becomes "a""b", which SetDelimitedText turns back into
    // a"b.
    for (const QChar c : text) {
        if (c == FQuoteChar)
            quoted += FQuoteChar;
        quoted += c;
    }
    quoted += FQuoteChar;
    return quoted;
}

QString TStringList::DelimitedText() const
{
    // A single empty entry is written as two quotes; in strict mode it would otherwise give an
    // empty string, the same as an empty list.
    if (FItems.size() == 1 && FItems.first().text.isEmpty())
        return QString(FQuoteChar) + FQuoteChar;
    QString result;
    for (qsizetype i = 0; i < FItems.size(); ++i) {
        if (i > 0)
            result += FDelimiter;
        result += QuotedForDelimited(FItems.at(i).text);
    }
    return result;
}

// Unless strict, blanks separate items just as the delimiter does: with comma and double quote,
// the text a, "b,c" d gives a then b,c then d. In strict mode blanks are part of the item.
void TStringList::SetDelimitedText(const QString& text)
{
    FItems.clear();
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto isBlank = [this](QChar c) { return !FStrictDelimiter && c.unicode() > 0 && c.unicode() <= u' '; };
    while (i < n && isBlank(text.at(i)))
        ++i;
    while (i < n) {
        QString item;
        if (text.at(i) == FQuoteChar) {
            ++i;
            // An opening quote without a closing one takes the rest of the text as its item.
            while (i < n) {
                if (text.at(i) == FQuoteChar) {
                    if (i + 1 < n && text.at(i + 1) == FQuoteChar) {
                        item += FQuoteChar;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text.at(i++);
            }
            // Text after a closing quote up to the delimiter belongs to the item.
            while (i < n && text.at(i) != FDelimiter && !isBlank(text.at(i)))
                item += text.at(i++);
        } else {
            while (i < n && text.at(i) != FDelimiter && !isBlank(text.at(i)))
                item += text.at(i++);
        }
        Add(item);
        while (i < n && isBlank(text.at(i)))
            ++i;
        if (i < n && text.at(i) == FDelimiter) {
            ++i;
            // A delimiter at the very end stands for one more, empty item: a, gives a and an empty
            // text.
            if (i >= n)
                Add(QString());
            while (i < n && isBlank(text.at(i)))
                ++i;
        }
    }
}

QString TStringList::CommaText() const
{
    // Works on a copy, so this const method can set the comma settings without touching the list's
    // own.
    TStringList copy = *this;
    copy.FDelimiter = u',';
    copy.FQuoteChar = u'"';
    copy.FStrictDelimiter = false;
    return copy.DelimitedText();
}

void TStringList::SetCommaText(const QString& text)
{
    const QChar delimiter = FDelimiter;
    const QChar quote = FQuoteChar;
    const bool strict = FStrictDelimiter;
    FDelimiter = u',';
    FQuoteChar = u'"';
    FStrictDelimiter = false;
    SetDelimitedText(text);
    FDelimiter = delimiter;
    FQuoteChar = quote;
    FStrictDelimiter = strict;
}

QStringList TStringList::ToQStringList() const
{
    QStringList lines;
    lines.reserve(FItems.size());
    for (const Entry& e : FItems)
        lines.append(e.text);
    return lines;
}

// Compares texts exactly, whatever the case setting, and leaves objects and settings out.
bool TStringList::operator==(const TStringList& other) const
{
    if (FItems.size() != other.FItems.size())
        return false;
    for (qsizetype i = 0; i < FItems.size(); ++i) {
        if (FItems.at(i).text != other.FItems.at(i).text)
            return false;
    }
    return true;
}
