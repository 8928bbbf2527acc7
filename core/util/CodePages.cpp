/*
 * Converts text between QString and numbered code pages by one of three routes: lookup tables for
 * 1252 and 1251, Qt's own UTF-8 functions for 65001, and iconv for the rest. When iconv does not
 * know a code page, both directions fall back to the 1252 table, so a conversion still yields
 * text. The system and OEM code page numbers live in one shared settings object, and the system
 * variants read it on each call, so a changed setting applies from the next conversion.
 */
#include "core/util/CodePages.h"

#include <QtCore/QHash>
#include <QtCore/QMutex>

#include <array>
#include <cerrno>
#include <iconv.h>

namespace {

// Upper halves (0x80..0xFF) of the two built-in code pages. Bytes that Windows leaves
// undefined decode to the control character of the same value, as Windows does.
constexpr std::array<char16_t, 128> kCp1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};

// Indexed by byte value minus 0x80, like the table above: byte 0xC0 reads entry 64, which is
// U+0410. The order of the entries is therefore the encoding itself.
constexpr std::array<char16_t, 128> kCp1251 = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Null means that the code page has no table and the caller must take another route.
const std::array<char16_t, 128>* builtinTable(int codePage)
{
    switch (codePage) {
    case 1252: return &kCp1252;
    case 1251: return &kCp1251;
    default: return nullptr;
    }
}

// Each byte becomes exactly one UTF-16 unit, so the result can be allocated at its final size and
// filled in place.
QString decodeBuiltin(const std::array<char16_t, 128>& table, const char* data, qsizetype size)
{
    QString result(size, Qt::Uninitialized);
    QChar* out = result.data();
    for (qsizetype i = 0; i < size; ++i) {
        // Plain char may be signed; without the cast, bytes from 0x80 up could turn negative and
        // pass as ASCII.
        const auto b = static_cast<unsigned char>(data[i]);
        out[i] = b < 0x80 ? QChar(b) : QChar(table[b - 0x80]);
    }
    return result;
}

QByteArray encodeBuiltin(const std::array<char16_t, 128>& table, const QString& text)
{
    QByteArray result(text.size(), Qt::Uninitialized);
    char* out = result.data();
    const QChar* in = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = in[i].unicode();
        if (c < 0x80) {
            out[i] = static_cast<char>(c);
            continue;
        }
        char mapped = '?';
        // Searches the table backwards from character to byte: U+20AC is entry 0 of the 1252 table
        // and gives 0x80, but entry 8 of the 1251 table and gives 0x88. Without a match the '?'
        // stays.
        for (int k = 0; k < 128; ++k) {
            if (table[k] == c) {
                mapped = static_cast<char>(0x80 + k);
                break;
            }
        }
        out[i] = mapped;
    }
    return result;
}

// Builds the name iconv knows the code page by, for example "CP850" for 850.
QByteArray iconvName(int codePage)
{
    return "CP" + QByteArray::number(codePage);
}

// Converts through glibc iconv; characters or bytes it cannot convert become '?'.
QByteArray convertIconv(const QByteArray& from, const QByteArray& to, const QByteArray& input, int unitSize, bool* ok)
{
    *ok = false;
    // Failing to open is the one case that leaves ok false, so callers can tell an unknown code
    // page from an empty result.
    iconv_t cd = iconv_open(to.constData(), from.constData());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    QByteArray output;
    output.reserve(input.size() * 2 + 16);
    // iconv takes a non-const pointer but only moves it along; the input bytes are not modified.
    char* inPtr = const_cast<char*>(input.constData());
    size_t inLeft = static_cast<size_t>(input.size());
    char buffer[4096];
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        // Advances inPtr and lowers inLeft by what it consumed, so the next round resumes at the
        // first unconverted byte.
        const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        // Appended before the result is checked, because iconv may have converted part of the
        // input before it stopped.
        output.append(buffer, static_cast<qsizetype>(sizeof buffer - outLeft));
        if (rc == static_cast<size_t>(-1)) {
            // The buffer is full, which is no error: its content is saved already and the loop
            // goes on with an empty one.
            if (errno == E2BIG)
                continue;
            // Invalid or incomplete input: replace one unit and go on.
            const size_t skip = std::min<size_t>(static_cast<size_t>(unitSize), inLeft);
            inPtr += skip;
            inLeft -= skip;
            // The replacement must have the width of the target: in UTF-16LE '?' is the bytes 3F
            // 00, and the explicit length keeps the zero byte.
            if (to == "UTF-16LE")
                output.append("?\0", 2);
            else
                output.append('?');
        }
    }
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    // A call without input flushes the converter, writing what a stateful encoding needs to return
    // to its initial state.
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    output.append(buffer, static_cast<qsizetype>(sizeof buffer - outLeft));
    iconv_close(cd);
    *ok = true;
    return output;
}

struct CodePageSettings {
    int systemCodePage = 1252;
    int oemCodePage = 850;
};

CodePageSettings& settings()
{
    static CodePageSettings instance;
    return instance;
}

} // namespace

int SystemCodePage()
{
    return settings().systemCodePage;
}

void SetSystemCodePage(int codePage)
{
    // Zero or a negative number restores the default.
    settings().systemCodePage = codePage > 0 ? codePage : 1252;
}

int OemCodePage()
{
    return settings().oemCodePage;
}

void SetOemCodePage(int codePage)
{
    settings().oemCodePage = codePage > 0 ? codePage : 850;
}

QString DecodeCodePage(const QByteArray& bytes, int codePage)
{
    return DecodeCodePage(bytes.constData(), bytes.size(), codePage);
}

QString DecodeCodePage(const char* data, qsizetype size, int codePage)
{
    if (size <= 0)
        return {};
    if (const auto* table = builtinTable(codePage))
        return decodeBuiltin(*table, data, size);
    if (codePage == 65001)
        return QString::fromUtf8(data, size);
    bool ok = false;
    // The name with explicit byte order makes iconv write no byte order mark, which would
    // otherwise show up as a first character.
    const QByteArray utf16 = convertIconv(iconvName(codePage), "UTF-16LE", QByteArray(data, size), 1, &ok);
    if (!ok)
        return decodeBuiltin(kCp1252, data, size);
    // The length counts UTF-16 units, hence half the number of bytes.
    return QString(reinterpret_cast<const QChar*>(utf16.constData()), utf16.size() / 2);
}

QByteArray EncodeCodePage(const QString& text, int codePage)
{
    if (text.isEmpty())
        return {};
    if (const auto* table = builtinTable(codePage))
        return encodeBuiltin(*table, text);
    if (codePage == 65001)
        return text.toUtf8();
    bool ok = false;
    // Passes the string's UTF-16 units as raw bytes, two for each unit.
    const QByteArray utf16(reinterpret_cast<const char*>(text.constData()), text.size() * 2);
    QByteArray result = convertIconv("UTF-16LE", iconvName(codePage), utf16, 2, &ok);
    if (!ok)
        return encodeBuiltin(kCp1252, text);
    return result;
}

QString DecodeSystemCodePage(const QByteArray& bytes)
{
    return DecodeCodePage(bytes, SystemCodePage());
}

QByteArray EncodeSystemCodePage(const QString& text)
{
    return EncodeCodePage(text, SystemCodePage());
}
