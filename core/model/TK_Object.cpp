#include "core/model/TK_Object.h"

QString TK_Object::GetXMLTagName() const
{
    return ClassName();
}

QString ClassNameWithoutPrefix(TKClass cls, QLatin1StringView prefix)
{
    const QString name = cls->ClassName();
    return name.startsWith(prefix) ? name.mid(prefix.size()) : name;
}
