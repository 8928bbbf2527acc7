#include "db/connection/KDO_SQLNames.h"

#include "core/messages/EKolvexError.h"

#include <QtCore/QStringList>

bool KDO_IsValidSQLName(const QString& Name)
{
    if (Name.isEmpty())
        return false;
    for (qsizetype i = 0; i < Name.size(); ++i) {
        const char16_t c = Name.at(i).unicode();
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
        const bool digit = c >= u'0' && c <= u'9';
        if (!letter && !(digit && i > 0))
            return false;
    }
    return true;
}

bool KDO_IsValidSQLOwner(const QString& Owner)
{
    if (Owner.isEmpty())
        return true;
    if (!Owner.endsWith(u'.'))
        return false;
    const QStringList parts = Owner.left(Owner.size() - 1).split(u'.');
    for (const QString& part : parts)
        if (!KDO_IsValidSQLName(part))
            return false;
    return true;
}

bool KDO_IsValidQualifiedSQLName(const QString& Name)
{
    QString name = Name;
    if (name.endsWith(u' '))
        name.chop(1);
    const qsizetype dot = name.lastIndexOf(u'.');
    return KDO_IsValidSQLOwner(name.left(dot + 1)) && KDO_IsValidSQLName(name.mid(dot + 1));
}

namespace KDO_SQLNames_impl {
namespace {

// One entry of a column or order list, split into names and the punctuation "." "*" "(" ")";
// false for any other character. Blanks only separate.
bool tokenize(const QString& entry, QStringList& tokens)
{
    qsizetype i = 0;
    while (i < entry.size()) {
        const char16_t c = entry.at(i).unicode();
        if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n') {
            ++i;
        } else if (c == u'.' || c == u'*' || c == u'(' || c == u')') {
            tokens.append(QString(QChar(c)));
            ++i;
        } else {
            qsizetype end = i;
            while (end < entry.size()) {
                const char16_t d = entry.at(end).unicode();
                if (!((d >= u'A' && d <= u'Z') || (d >= u'a' && d <= u'z') || (d >= u'0' && d <= u'9') || d == u'_'))
                    break;
                ++end;
            }
            if (end == i)
                return false;
            const QString name = entry.mid(i, end - i);
            if (!KDO_IsValidSQLName(name))
                return false;
            tokens.append(name);
            i = end;
        }
    }
    return true;
}

bool isName(const QStringList& tokens, qsizetype at)
{
    return at < tokens.size() && KDO_IsValidSQLName(tokens.at(at));
}

bool isToken(const QStringList& tokens, qsizetype at, const char* text)
{
    return at < tokens.size() && tokens.at(at).compare(QLatin1StringView(text), Qt::CaseInsensitive) == 0;
}

bool isAggregate(const QString& name)
{
    for (const char* aggregate : {"COUNT", "MAX", "MIN", "SUM", "AVG"})
        if (name.compare(QLatin1StringView(aggregate), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A name with owners before it ("GEO.T.ID"); with AllowStar the last part may be "*".
bool qualifiedName(const QStringList& tokens, qsizetype& at, bool AllowStar)
{
    if (!isName(tokens, at))
        return false;
    ++at;
    while (isToken(tokens, at, ".")) {
        if (isName(tokens, at + 1)) {
            at += 2;
        } else if (AllowStar && isToken(tokens, at + 1, "*")) {
            at += 2;
            return true;
        } else {
            return false;
        }
    }
    return true;
}

// A qualified name or an aggregate of one (or of "*"); Star tells whether the term ended in "*".
bool term(const QStringList& tokens, qsizetype& at, bool& Star)
{
    Star = false;
    if (isName(tokens, at) && isAggregate(tokens.at(at)) && isToken(tokens, at + 1, "(")) {
        at += 2;
        if (isToken(tokens, at, "*"))
            ++at;
        else if (!qualifiedName(tokens, at, false))
            return false;
        if (!isToken(tokens, at, ")"))
            return false;
        ++at;
        return true;
    }
    const qsizetype start = at;
    if (!qualifiedName(tokens, at, true))
        return false;
    Star = tokens.at(at - 1) == u"*" && at - start > 1;
    return true;
}

bool validList(const QString& List, bool Order)
{
    const QStringList entries = List.split(u',');
    for (const QString& entry : entries) {
        QStringList tokens;
        if (!tokenize(entry, tokens) || tokens.isEmpty())
            return false;
        qsizetype at = 0;
        bool star = false;
        if (!Order && tokens.size() == 1 && tokens.first() == u"*")
            continue;
        if (!term(tokens, at, star) || (Order && star))
            return false;
        if (!Order && !star && isToken(tokens, at, "AS") && isName(tokens, at + 1))
            at += 2;
        else if (Order && (isToken(tokens, at, "ASC") || isToken(tokens, at, "DESC")))
            ++at;
        if (at != tokens.size())
            return false;
    }
    return true;
}

} // namespace
} // namespace KDO_SQLNames_impl

bool KDO_IsValidSQLFieldList(const QString& FieldList)
{
    return KDO_SQLNames_impl::validList(FieldList, false);
}

bool KDO_IsValidSQLOrderList(const QString& OrderList)
{
    return KDO_SQLNames_impl::validList(OrderList, true);
}

void KDO_CheckSQLName(const QString& Name)
{
    if (!KDO_IsValidSQLName(Name))
        throw EKolvexError::CreateList({QStringLiteral("80040E14: ") + Name});
}

void KDO_CheckQualifiedSQLName(const QString& Name)
{
    if (!KDO_IsValidQualifiedSQLName(Name))
        throw EKolvexError::CreateList({QStringLiteral("80040E14: ") + Name});
}

void KDO_CheckSQLFieldList(const QString& FieldList)
{
    if (!KDO_IsValidSQLFieldList(FieldList))
        throw EKolvexError::CreateList({QStringLiteral("80040E14: ") + FieldList});
}

void KDO_CheckSQLOrderList(const QString& OrderList)
{
    if (!KDO_IsValidSQLOrderList(OrderList))
        throw EKolvexError::CreateList({QStringLiteral("80040E14: ") + OrderList});
}
