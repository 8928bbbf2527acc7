// Wildcard matching and number conversions over arbitrary texts. Input: one byte of flags
// (bit 0: case-sensitive, bit 1: "%" and "_" as wildcards), then UTF-8 text, "\n", pattern.
// Short inputs are compared with the recursive rule; long ones must simply finish quickly.

#include "core/util/NumberParsing.h"
#include "core/util/TextWildcards.h"
#include "tests/core/util/WildcardReference_fixture.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const bool caseSensitive = (data[0] & 1) != 0;
    const QChar many = (data[0] & 2) != 0 ? QChar(u'%') : QChar(u'*');
    const QChar one = (data[0] & 2) != 0 ? QChar(u'_') : QChar(u'?');
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    const qsizetype newline = bytes.indexOf('\n');
    const QString text = QString::fromUtf8(newline < 0 ? bytes : bytes.left(newline));
    const QString pattern = newline < 0 ? QString() : QString::fromUtf8(bytes.mid(newline + 1));

    const bool matched = MatchWildcard(text, pattern, many, caseSensitive, one);
    if (text.size() <= 8 && pattern.size() <= 8 && matched != ReferenceWildcard(text, pattern, many, caseSensitive, one))
        std::abort();

    qint32 integer = 0;
    if (TryTextToInt32(text, integer)) {
        qint32 again = 0;
        if (!TryTextToInt32(QString::number(integer), again) || again != integer)
            std::abort();
    }
    double number = 0;
    if (TryTextToFloat(text, u'.', number) && !std::isfinite(number))
        std::abort();
    if (TryTextToFloat(pattern, u',', number) && !std::isfinite(number))
        std::abort();
    return 0;
}
