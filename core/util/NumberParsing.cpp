/*
 * Turns text into 32-bit integers and doubles, each in a quiet form that returns false and a
 * raising form built on it that throws EConvertError. The floating-point entry points differ in
 * which characters count as the decimal separator; they pass that test to one shared reader, which
 * tries an exact direct calculation first and falls back on std::from_chars. The quiet forms write
 * the output value on success alone, so a caller's default survives a failure. The forms without a
 * separator argument ask the process-wide format settings at each call, so their result follows
 * those settings.
 */
#include "core/util/NumberParsing.h"

#include "core/util/FormatSettings.h"

#include <QtCore/QByteArray>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <system_error>

namespace NumberParsing_impl {
namespace {

bool isDigit(QChar c)
{
    // ASCII digits only: callers subtract u'0' from an accepted character, which would give
    // nonsense for the digits of other scripts.
    return c >= u'0' && c <= u'9';
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

// strtod in the "C" numeric locale, whatever the process locale is.
double strtodC(const char* text, char** end)
{
    // Created once, on the first call, and kept for the life of the process. strtod takes its
    // decimal separator from the locale, so under a locale with "," it would stop at the "." that
    // readFloat writes.
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return strtod_l(text, end, cLocale);
}

} // namespace
} // namespace NumberParsing_impl

// The members are initialised in the order of their declaration, so FMessage must stay declared
// before FWhat, which is built from it. Keeping the converted text as a member keeps the pointer
// returned by what() valid as long as the exception lives.
EConvertError::EConvertError(QString message)
    : FMessage(std::move(message))
    , FWhat(FMessage.toStdString())
{
}

void RaiseInvalidInteger(const QString& text)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value.").arg(text));
}

void RaiseInvalidFloat(const QString& text)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid floating-point value.").arg(text));
}

QChar LocaleDecimalSeparator()
{
    return FormatSettings().DecimalSeparator;
}

bool TryTextToInt32(const QString& text, qint32& value)
{
    using namespace NumberParsing_impl;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text.at(i) == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    // A text that is empty, all blanks or a lone sign ends here, so the next access to position i
    // is within the text.
    if (i >= n)
        return false;
    quint64 magnitude = 0;
    if (text.at(i) == u'$') {
        ++i;
        if (i >= n)
            return false;
        for (; i < n; ++i) {
            const int digit = hexValue(text.at(i));
            if (digit < 0)
                return false;
            magnitude = magnitude * 16 + static_cast<quint64>(digit);
            // Checked after each digit, so the 64-bit magnitude cannot wrap however long the text
            // is. Leading zeros do no harm, as the value counts and not the number of digits.
            if (magnitude > 0xFFFFFFFFull)
                return false;
        }
        // "$FFFFFFFF" gives the bits of -1; "-$FFFFFFFF" gives 0 - 4294967295 in 32 bits, which is
        // 1.
        const auto bits = static_cast<quint32>(magnitude);
        const auto signedValue = static_cast<qint32>(bits);
        // Negating the lowest value leaves it unchanged in 32 bits, as the platform does.
        value = negative ? static_cast<qint32>(0u - bits) : signedValue;
        return true;
    }
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        if (!isDigit(c))
            return false;
        magnitude = magnitude * 10 + static_cast<quint64>(c.unicode() - u'0');
        // The limit is one above the largest qint32 because the sign is applied later:
        // "-2147483648" must pass, while the same digits without "-" are turned away after the
        // loop.
        if (magnitude > 2147483648ull)
            return false;
    }
    if (!negative && magnitude > 2147483647ull)
        return false;
    // Negated in 64 bits, since 2147483648 has no positive qint32 form.
    value = negative ? static_cast<qint32>(-static_cast<qint64>(magnitude)) : static_cast<qint32>(magnitude);
    return true;
}

qint32 TextToInt32(const QString& text)
{
    qint32 value = 0;
    if (!TryTextToInt32(text, value))
        RaiseInvalidInteger(text);
    return value;
}

namespace NumberParsing_impl {
namespace {

// The powers of ten that are exact doubles.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The floating-point conversion (see the header); IsSeparator tells the decimal separators.
template <class TIsSeparator>
bool readFloat(QStringView text, TIsSeparator isSeparator, double& value)
{
    const char16_t* const units = text.utf16();
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && units[begin] == u' ')
        ++begin;
    while (end > begin && units[end - 1] == u' ')
        --end;
    // Without an exponent and with at most 19 digits the number is read directly: the digits
    // as an integer up to 2^53 over a power of ten up to 10^22 are both exact doubles, and their
    // quotient is the correctly rounded value, as std::from_chars gives it.
    qsizetype i = begin;
    // The sign is applied to the finished double and not to the integer mantissa, so "-0" yields
    // negative zero.
    const bool negative = i < end && units[i] == u'-';
    if (i < end && (units[i] == u'+' || units[i] == u'-'))
        ++i;
    std::uint64_t mantissa = 0;
    int digits = 0;
    int decimals = 0;
    bool separatorSeen = false;
    for (; i < end; ++i) {
        const char16_t c = units[i];
        if (c >= u'0' && c <= u'9') {
            // Nineteen digits always fit in 64 bits. Further digits are counted but not added, and
            // that count then rules out the direct calculation.
            if (digits < 19)
                mantissa = mantissa * 10 + std::uint64_t(c - u'0');
            ++digits;
            decimals += separatorSeen ? 1 : 0;
        } else if (!separatorSeen && isSeparator(c)) {
            separatorSeen = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return false;
    // "12.50" arrives here with mantissa 1250 and 2 decimals and gives 1250 / 100 = 12.5. A failed
    // condition is not yet an error: an exponent, a stray character or too many digits is left to
    // the slower path below.
    if (i == end && digits <= 19 && mantissa <= (std::uint64_t(1) << 53) && decimals <= 22) {
        const double magnitude = double(mantissa) / kExactPowersOfTen[decimals];
        value = negative ? -magnitude : magnitude;
        return true;
    }
    // Check the grammar and copy the number as ASCII with '.' as separator (no leading '+',
    // which from_chars does not take). Usual lengths stay in the stack buffer.
    char fixed[64];
    std::string heap;
    // Each character of the trimmed text yields at most one ASCII character; the extra place is
    // for the terminating zero that strtod needs.
    const qsizetype capacity = end - begin + 1;
    char* ascii = fixed;
    if (capacity > static_cast<qsizetype>(sizeof fixed)) {
        heap.resize(static_cast<size_t>(capacity));
        ascii = heap.data();
    }
    qsizetype length = 0;
    i = begin;
    if (i < end && (units[i] == u'+' || units[i] == u'-')) {
        if (units[i] == u'-')
            ascii[length++] = '-';
        ++i;
    }
    // The second scan starts over from the sign. A second separator stops it, so "1.2.3" leaves i
    // before the end and is refused further down.
    separatorSeen = false;
    for (; i < end; ++i) {
        const char16_t c = units[i];
        if (c >= u'0' && c <= u'9') {
            ascii[length++] = static_cast<char>(c);
        } else if (!separatorSeen && isSeparator(c)) {
            ascii[length++] = '.';
            separatorSeen = true;
        } else {
            break;
        }
    }
    if (i < end && (units[i] == u'E' || units[i] == u'e')) {
        ascii[length++] = 'e';
        ++i;
        if (i < end && (units[i] == u'+' || units[i] == u'-'))
            ascii[length++] = static_cast<char>(units[i++]);
        int exponentDigits = 0;
        for (; i < end && units[i] >= u'0' && units[i] <= u'9'; ++i) {
            ascii[length++] = static_cast<char>(units[i]);
            ++exponentDigits;
        }
        // "1E" and "1E+" fail here, as an exponent needs at least one digit.
        if (exponentDigits == 0)
            return false;
    }
    if (i != end)
        return false;
    double result = 0;
    const auto parsed = std::from_chars(ascii, ascii + length, result);
    // from_chars reports overflow and underflow with the same code and leaves result untouched, so
    // strtod has to tell them apart: "1e400" becomes infinity and is refused below, "1e-400"
    // becomes 0 and is accepted.
    if (parsed.ec == std::errc::result_out_of_range) {
        // Overflow fails; underflow gives 0 or a denormal number, as strtod decides.
        ascii[length] = '\0';
        char* parsedEnd = nullptr;
        result = strtodC(ascii, &parsedEnd);
        if (parsedEnd != ascii + length)
            return false;
    } else if (parsed.ec != std::errc() || parsed.ptr != ascii + length) {
        return false;
    }
    if (std::isinf(result) || std::isnan(result))
        return false;
    value = result;
    return true;
}

} // namespace
} // namespace NumberParsing_impl

bool TryTextToFloat(QStringView text, QChar decimalSeparator, double& value)
{
    const char16_t separator = decimalSeparator.unicode();
    return NumberParsing_impl::readFloat(text, [separator](char16_t c) { return c == separator; }, value);
}

bool TryTextToFloatDotOrComma(QStringView text, double& value)
{
    // Both characters are accepted, but readFloat takes just one separator per number, so "1,5" is
    // 1.5 and "1,234.5" fails instead of being read with a thousands separator.
    return NumberParsing_impl::readFloat(text, [](char16_t c) { return c == u'.' || c == u','; }, value);
}

bool TryTextToFloat(const QString& text, double& value)
{
    return TryTextToFloat(text, LocaleDecimalSeparator(), value);
}

double TextToFloat(const QString& text, QChar decimalSeparator)
{
    double value = 0;
    if (!TryTextToFloat(text, decimalSeparator, value))
        RaiseInvalidFloat(text);
    return value;
}

double TextToFloat(const QString& text)
{
    return TextToFloat(text, LocaleDecimalSeparator());
}
