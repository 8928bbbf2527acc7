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
