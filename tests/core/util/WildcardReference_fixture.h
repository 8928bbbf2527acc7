#pragma once

#include <QtCore/QString>
#include <QtCore/QStringView>

// The wildcard rule as a direct recursive transcription: exponential, for comparison with
// MatchWildcard in tests and fuzzing only. Removing the first character is taking the view
// after it.
inline bool ReferenceWildcardMatch(QStringView text, QStringView pattern, QChar many, QChar one)
{
    while (!text.isEmpty() && !pattern.isEmpty()) {
        if (pattern.front() == many) {
            pattern = pattern.mid(1);
            while (!text.isEmpty()) {
                if (ReferenceWildcardMatch(text, pattern, many, one))
                    return true;
                text = text.mid(1);
            }
        } else if (pattern.front() == one || pattern.front() == text.front()) {
            pattern = pattern.mid(1);
            text = text.mid(1);
        } else {
            return false;
        }
    }
    return (text.isEmpty() && pattern.isEmpty()) || (text.isEmpty() && pattern == QString(many));
}

// Unless the match is case-sensitive, text and pattern are upper-cased first, one character
// at a time.
inline QString ReferenceUpperEachChar(const QString& text)
{
    QString result = text;
    for (QChar& c : result)
        c = c.toUpper();
    return result;
}

inline bool ReferenceWildcard(const QString& text, const QString& pattern, QChar many, bool caseSensitive, QChar one)
{
    if (caseSensitive)
        return ReferenceWildcardMatch(text, pattern, many, one);
    return ReferenceWildcardMatch(ReferenceUpperEachChar(text), ReferenceUpperEachChar(pattern), many, one);
}
