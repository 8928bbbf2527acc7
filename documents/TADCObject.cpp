#include "documents/TADCObject.h"

QString ADC_TempFileExtension(const QString& Type)
{
    QString extension;
    for (const QChar c : Type) {
        if (extension.size() >= 8)
            break;
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
            extension.append(c);
    }
    return extension.isEmpty() ? QStringLiteral(".tmp") : u'.' + extension.toLower();
}
