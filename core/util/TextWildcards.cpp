#include "core/util/TextWildcards.h"

#include "core/util/TextLists.h"

namespace TextWildcards_impl {
namespace {

QChar folded(QChar c, bool caseSensitive)
{
    if (caseSensitive)
        return c;
    const char16_t u = c.unicode();
    if (u < 0x80) // ASCII needs no table lookup
        return u >= u'a' && u <= u'z' ? QChar(char16_t(u - (u'a' - u'A'))) : c;
    return c.toUpper();
}

} // namespace
} // namespace TextWildcards_impl

bool MatchWildcard(const QString& text, const QString& pattern, QChar manyWildcard, bool caseSensitive,
                   QChar oneWildcard)
{
    using TextWildcards_impl::folded;
    const qsizetype n = text.size();
    const qsizetype m = pattern.size();
    qsizetype t = 0;
    qsizetype p = 0;
    qsizetype starPattern = -1; // pattern index of the last many-characters wildcard
    qsizetype starText = 0;     // text index where that wildcard's run ends so far
    while (t < n) {
        if (p < m) {
            const QChar pc = folded(pattern.at(p), caseSensitive);
            if (pc == manyWildcard) {
                starPattern = p++;
                starText = t;
                continue;
            }
            if (pc == oneWildcard || pc == folded(text.at(t), caseSensitive)) {
                ++p;
                ++t;
                continue;
            }
        }
        if (starPattern < 0)
            return false;
        // Let the last many-characters wildcard take one more character and retry after it.
        p = starPattern + 1;
        t = ++starText;
    }
    // Text used up: the rest of the pattern must be empty or exactly one wildcard.
    const qsizetype rest = m - p;
    return rest == 0 || (rest == 1 && folded(pattern.at(p), caseSensitive) == manyWildcard);
}

bool WildcardMatch(const QString& text, const QString& pattern, bool caseSensitive)
{
    return MatchWildcard(text, pattern, u'*', caseSensitive, u'?');
}

qsizetype IndexOfWildcardMatch(const TStringList& list, const QString& pattern)
{
    for (qsizetype i = 0; i < list.Count(); ++i) {
        if (WildcardMatch(list.Strings(i), pattern, false))
            return i;
    }
    return -1;
}

bool MatchAnyWildcard(const QString& text, const TStringList& patterns)
{
    TStringList parts;
    SplitToStrings(text, u',', parts, true, true);
    for (qsizetype i = 0; i < parts.Count(); ++i) {
        for (qsizetype k = 0; k < patterns.Count(); ++k) {
            if (MatchWildcard(parts.Strings(i), patterns.Strings(k), u'%', true, u'_'))
                return true;
        }
    }
    return false;
}
