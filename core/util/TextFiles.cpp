#include "core/util/TextFiles.h"

#include "core/messages/EKolvexError.h"
#include "core/util/CodePages.h"

#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QStringDecoder>

namespace TextFiles_impl {
namespace {

constexpr quint16 kMsgFileNotOpened = 1044;  // "The file %s could not be opened."
constexpr quint16 kMsgFileNotCreated = 1709; // "The file %s could not be created."

QByteArray readAll(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EKolvexError::CreateResFmt(kMsgFileNotOpened, {fileName});
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EKolvexError::CreateResFmt(kMsgFileNotOpened, {fileName});
    return bytes;
}

bool isAscii(const QByteArray& bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

bool isValidUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError() && !text.isNull();
}

// The system's rule for text files it reads: a byte-order mark decides; otherwise valid UTF-8
// is UTF-8 and anything else the system code page.
QString decode(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(QByteArrayView(bytes).sliced(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return decoder.decode(QByteArrayView(bytes).sliced(2));
    }
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    if (isValidUtf8(bytes))
        return QString::fromUtf8(bytes);
    return DecodeSystemCodePage(bytes);
}

void writeAll(const QString& fileName, const QByteArray& bytes)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw EKolvexError::CreateResFmt(kMsgFileNotCreated, {fileName});
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw EKolvexError::CreateResFmt(kMsgFileNotCreated, {fileName});
}

} // namespace
} // namespace TextFiles_impl

QString LoadTextFile(const QString& fileName)
{
    return TextFiles_impl::decode(TextFiles_impl::readAll(fileName));
}

QString DecodeTextFileBytes(const QByteArray& bytes)
{
    return TextFiles_impl::decode(bytes);
}

QString LoadTextFileUTF8(const QString& fileName)
{
    return TextFiles_impl::decode(TextFiles_impl::readAll(fileName));
}

void SaveTextFile(const QString& fileName, const QString& text)
{
    TextFiles_impl::writeAll(fileName, EncodeSystemCodePage(text));
}

void SaveTextFileUTF8(const QString& fileName, const QString& text)
{
    TextFiles_impl::writeAll(fileName, text.toUtf8());
}

void SaveTextFileUTF16(const QString& fileName, const QString& text)
{
    QByteArray bytes;
    bytes.reserve((text.size() + 1) * 2);
    bytes.append(char(0xFF)).append(char(0xFE));
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        bytes.append(char(unit & 0xFF)).append(char(unit >> 8));
    }
    TextFiles_impl::writeAll(fileName, bytes);
}
