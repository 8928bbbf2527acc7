#include "db/connection/KDO_UDLFile.h"

#include "core/util/CodePages.h"
#include "core/util/TextUtils.h"

#include <QtCore/QFile>
#include <QtCore/QStringConverter>
#include <QtCore/QStringDecoder>

namespace KDO_UDLFile_impl {
namespace {

constexpr qint64 kMaxFileSize = 1 << 20;

QString decode(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringConverter::Utf16LE).decode(bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringConverter::Utf16BE).decode(bytes.mid(2));
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? DecodeSystemCodePage(bytes) : text;
}

} // namespace
} // namespace KDO_UDLFile_impl

bool KDO_ParseUDLText(const QByteArray& Bytes, QString& ConnectionString)
{
    ConnectionString.clear();
    if (Bytes.size() > KDO_UDLFile_impl::kMaxFileSize)
        return false;
    const QString text = KDO_UDLFile_impl::decode(Bytes);
    bool inSection = false;
    for (const QStringView rawLine : QStringView(text).split(u'\n')) {
        QString line = rawLine.toString();
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QString trimmed = TrimText(line);
        if (trimmed.startsWith(u'[')) {
            inSection = trimmed.compare(u"[oledb]", Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection || trimmed.isEmpty() || trimmed.startsWith(u';'))
            continue;
        ConnectionString = trimmed;
        return true;
    }
    return false;
}

bool KDO_ReadUDLFile(const QString& FileName, QString& ConnectionString)
{
    ConnectionString.clear();
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() > KDO_UDLFile_impl::kMaxFileSize)
        return false;
    return KDO_ParseUDLText(file.readAll(), ConnectionString);
}
