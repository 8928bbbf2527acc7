#include "core/util/FloatText.h"

#include "core/util/FormatSettings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace FloatText_impl {
namespace {

constexpr int kMaxPrecision = 18;
constexpr int kMaxDecimals = 18;
// Precisions up to this one are rounded from the shortest digits where that is exact.
constexpr int kShortestPrecision = 15;

// The decimal digits of |value|: value = 0.d[0]d[1]... * 10^(exp10 + 1), that is d[0] stands
// for 10^exp10. count 0 means zero.
struct DecimalDigits {
    // Only the first count digits are ever read, so the buffer is not cleared.
    std::array<char, 48> d;
    int count = 0;
    int exp10 = 0;
    bool negative = false;
};

// Parses to_chars' scientific output "d[.ddd]e[+-]xx".
void readScientific(const char* begin, const char* end, DecimalDigits& out)
{
    int count = 0;
    const char* p = begin;
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.' && count < static_cast<int>(out.d.size()))
            out.d[static_cast<size_t>(count++)] = *p;
    }
    int exponent = 0;
    bool negative = false;
    if (p < end) {
        ++p;
        if (p < end && (*p == '+' || *p == '-'))
            negative = *p++ == '-';
        for (; p < end; ++p)
            exponent = exponent * 10 + (*p - '0');
    }
    out.exp10 = negative ? -exponent : exponent;
    while (count > 0 && out.d[static_cast<size_t>(count - 1)] == '0')
        --count;
    out.count = count;
}

void roundAt(DecimalDigits& digits, int keep);

char digitAt(const DecimalDigits& digits, int index)
{
    return index >= 0 && index < digits.count ? digits.d[static_cast<size_t>(index)] : '0';
}

// Whether the shortest digits of a value (at most 17), rounded at precision significant digits,
// give what its 18 digits give. Both lie within half a unit of the binary value, so they are
// less than 11.2 units of the 17th digit apart: they round alike unless the digits past the
// precision come that close to the half of a unit of the last kept digit.
bool shortestRoundsAlike(const DecimalDigits& digits, int precision)
{
    std::uint64_t tail = 0;
    std::uint64_t half = 5;
    for (int i = precision; i < 17; ++i) {
        tail = tail * 10 + std::uint64_t(digitAt(digits, i) - '0');
        if (i > precision)
            half *= 10;
    }
    const std::uint64_t distance = tail > half ? tail - half : half - tail;
    return distance > 12;
}

// The digits of a finite value rounded to precision significant digits (0: shortest that
// reads back), trailing zeros removed. As the platform does, the value is first written with
// 18 significant digits and that digit string is rounded, halves away from zero. Up to 15
// digits the shortest digits give the same result unless they lie next to a half (see
// shortestRoundsAlike); only then are the 18 digits written.
DecimalDigits digitsOf(double value, int precision)
{
    DecimalDigits digits;
    digits.negative = std::signbit(value);
    const double a = std::fabs(value);
    if (a == 0)
        return digits;
    char buffer[64];
    if (precision <= kShortestPrecision) {
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, a, std::chars_format::scientific);
        readScientific(buffer, result.ptr, digits);
        if (precision <= 0 || digits.count <= precision)
            return digits;
        if (shortestRoundsAlike(digits, precision)) {
            roundAt(digits, precision);
            return digits;
        }
    }
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, a, std::chars_format::scientific, kMaxPrecision - 1);
    readScientific(buffer, result.ptr, digits);
    roundAt(digits, precision);
    return digits;
}

// Keeps the first keep digits, rounding the rest halves away from zero.
void roundAt(DecimalDigits& digits, int keep)
{
    if (keep >= digits.count)
        return;
    if (keep < 0) {
        digits.count = 0;
        return;
    }
    const bool up = digits.d[static_cast<size_t>(keep)] >= '5';
    digits.count = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && digits.d[static_cast<size_t>(i)] == '9')
            --i;
        if (i < 0) {
            digits.d[0] = '1';
            digits.count = 1;
            ++digits.exp10;
        } else {
            ++digits.d[static_cast<size_t>(i)];
            digits.count = i + 1;
        }
    }
    while (digits.count > 0 && digits.d[static_cast<size_t>(digits.count - 1)] == '0')
        --digits.count;
}


TNumberChars nonFinite(double value)
{
    TNumberChars out;
    out.AppendAscii(std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF");
    return out;
}

void appendExponent(TNumberChars& out, int exponent, bool withPlus, int minDigits)
{
    out.Append(u'E');
    if (exponent < 0)
        out.Append(u'-');
    else if (withPlus)
        out.Append(u'+');
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, exponent < 0 ? -exponent : exponent);
    const int length = static_cast<int>(result.ptr - buffer);
    for (int i = length; i < minDigits; ++i)
        out.Append(u'0');
    for (int i = 0; i < length; ++i)
        out.Append(static_cast<char16_t>(buffer[i]));
}

// The fixed form of digits already rounded at the decimals.
TNumberChars renderFixed(const DecimalDigits& digits, int decimals, QChar separator, QChar thousands)
{
    TNumberChars out;
    if (digits.negative && digits.count > 0)
        out.Append(u'-');
    if (digits.count == 0 || digits.exp10 < 0) {
        out.Append(u'0');
    } else {
        for (int i = 0; i <= digits.exp10; ++i) {
            if (i > 0 && !thousands.isNull() && (digits.exp10 - i + 1) % 3 == 0)
                out.Append(thousands);
            out.Append(static_cast<char16_t>(digitAt(digits, i)));
        }
    }
    if (decimals > 0) {
        out.Append(separator);
        for (int k = 1; k <= decimals; ++k)
            out.Append(static_cast<char16_t>(digitAt(digits, digits.exp10 + k)));
    }
    return out;
}

// Rounded to precision digits and then at the decimals; false when the integer digits exceed
// the precision.
bool fixedDigits(double value, int decimals, int precision, DecimalDigits& digits)
{
    digits = digitsOf(value, std::clamp(precision, 1, kMaxPrecision));
    if (digits.count > 0 && digits.exp10 + 1 > precision)
        return false;
    roundAt(digits, digits.exp10 + 1 + decimals);
    return true;
}

TNumberChars generalChars(double value, int precision, int minExponentDigits, QChar decimalSeparator)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    precision = std::clamp(precision, 1, kMaxPrecision);
    const DecimalDigits digits = digitsOf(value, precision);
    TNumberChars out;
    if (digits.count == 0) {
        out.Append(u'0');
        return out;
    }
    if (digits.negative)
        out.Append(u'-');
    if (digits.exp10 + 1 > precision || digits.exp10 < -4) {
        out.Append(static_cast<char16_t>(digits.d[0]));
        if (digits.count > 1) {
            out.Append(decimalSeparator);
            for (int i = 1; i < digits.count; ++i)
                out.Append(static_cast<char16_t>(digits.d[static_cast<size_t>(i)]));
        }
        appendExponent(out, digits.exp10, false, minExponentDigits);
        return out;
    }
    if (digits.exp10 >= 0) {
        for (int i = 0; i <= digits.exp10; ++i)
            out.Append(static_cast<char16_t>(digitAt(digits, i)));
        if (digits.count > digits.exp10 + 1) {
            out.Append(decimalSeparator);
            for (int i = digits.exp10 + 1; i < digits.count; ++i)
                out.Append(static_cast<char16_t>(digits.d[static_cast<size_t>(i)]));
        }
    } else {
        out.Append(u'0');
        out.Append(decimalSeparator);
        for (int i = digits.exp10 + 1; i < 0; ++i)
            out.Append(u'0');
        for (int i = 0; i < digits.count; ++i)
            out.Append(static_cast<char16_t>(digits.d[static_cast<size_t>(i)]));
    }
    return out;
}

// 10^k for k in -22..22 as the nearest doubles (exact from 0 up).
double powerOfTen(int k)
{
    static const std::array<double, 45> powers = [] {
        std::array<double, 45> p{};
        for (int i = -22; i <= 22; ++i) {
            char text[16];
            const auto end = std::to_chars(text, text + sizeof text, i).ptr;
            std::string literal = "1e" + std::string(text, end);
            std::from_chars(literal.data(), literal.data() + literal.size(), p[size_t(i + 22)]);
        }
        return p;
    }();
    return powers[size_t(std::clamp(k, -22, 22) + 22)];
}

// The fixed form of precision 15 without writing the digits of the binary value, where it is
// safe: y = |value| 10^decimals is the product rounded once, the 15-digit rounding moves the
// value by at most half a unit of the 15th digit, so both land on the integer nearest to y
// unless y lies within those distances of a half. The integer must be exact (below 2^53).
bool fastFixed(double value, int decimals, QChar separator, TNumberChars& out)
{
    const double a = std::fabs(value);
    if (!(a < 1e13) || decimals > 15)
        return false;
    int binaryExponent = 0;
    std::frexp(a, &binaryExponent);
    // The power of ten of the first digit is at most this (a < 2^binaryExponent).
    const int firstDigit = int(std::floor(binaryExponent * 0.30103)) + 1;
    const int shift = firstDigit + decimals - 14;
    if (shift > -1)
        return false;
    const double y = a * powerOfTen(decimals);
    if (!(y < 9007199254740992.0))
        return false;
    const double margin = 0.5 * powerOfTen(shift) * 1.01 + y * 0x1p-51;
    const double whole = std::floor(y);
    const double fraction = y - whole;
    if (std::fabs(fraction - 0.5) <= margin)
        return false;
    const std::uint64_t units = std::uint64_t(whole) + (fraction > 0.5 ? 1 : 0);
    char digits[24];
    const int count = int(std::to_chars(digits, digits + sizeof digits, units).ptr - digits);
    if (units != 0 && std::signbit(value))
        out.Append(u'-');
    if (count <= decimals) {
        // No integer digit of its own: "0.05" for 5 units of two decimals.
        out.Append(u'0');
        out.Append(separator);
        for (int pad = count; pad < decimals; ++pad)
            out.Append(u'0');
        for (int i = 0; i < count; ++i)
            out.Append(char16_t(digits[i]));
    } else {
        for (int i = 0; i < count; ++i) {
            if (decimals > 0 && i == count - decimals)
                out.Append(separator);
            out.Append(char16_t(digits[i]));
        }
    }
    return true;
}

TNumberChars fixedOrNumber(double value, int decimals, QChar separator, QChar thousands, int precision)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    if (precision == 15 && thousands.isNull()) {
        TNumberChars out;
        if (fastFixed(value, decimals, separator, out))
            return out;
    }
    DecimalDigits digits;
    if (!fixedDigits(value, decimals, precision, digits))
        return generalChars(value, 15, 0, separator);
    return renderFixed(digits, decimals, separator, thousands);
}

} // namespace
} // namespace FloatText_impl

void TNumberChars::Spill(char16_t c)
{
    if (FOverflow.isEmpty())
        FOverflow = QString(reinterpret_cast<const QChar*>(FFixed.data()), kRoom);
    FOverflow.append(QChar(c));
}

QString FloatToTextGeneral(double value, int precision, int minExponentDigits, QChar decimalSeparator)
{
    return FloatText_impl::generalChars(value, precision, minExponentDigits, decimalSeparator).ToString();
}

TNumberChars FloatCharsGeneral(double value, int precision, int minExponentDigits, QChar decimalSeparator)
{
    return FloatText_impl::generalChars(value, precision, minExponentDigits, decimalSeparator);
}

QString FloatToTextFixed(double value, int decimals, QChar decimalSeparator, int precision)
{
    return FloatText_impl::fixedOrNumber(value, decimals, decimalSeparator, QChar(), precision).ToString();
}

TNumberChars FloatCharsFixed(double value, int decimals, QChar decimalSeparator, int precision)
{
    return FloatText_impl::fixedOrNumber(value, decimals, decimalSeparator, QChar(), precision);
}

QString FloatToTextNumber(double value, int decimals, QChar decimalSeparator, QChar thousandSeparator, int precision)
{
    return FloatText_impl::fixedOrNumber(value, decimals, decimalSeparator, thousandSeparator, precision).ToString();
}

QString FloatToTextExponent(double value, int precision, int minExponentDigits, QChar decimalSeparator)
{
    using namespace FloatText_impl;
    if (!std::isfinite(value))
        return nonFinite(value).ToString();
    precision = std::clamp(precision, 1, kMaxPrecision);
    const DecimalDigits digits = digitsOf(value, precision);
    TNumberChars out;
    if (digits.negative && digits.count > 0)
        out.Append(u'-');
    out.Append(static_cast<char16_t>(digitAt(digits, 0)));
    if (precision > 1) {
        out.Append(decimalSeparator);
        for (int i = 1; i < precision; ++i)
            out.Append(static_cast<char16_t>(digitAt(digits, i)));
    }
    appendExponent(out, digits.count == 0 ? 0 : digits.exp10, true, minExponentDigits);
    return out.ToString();
}

QString FloatToTextCurrency(double value, int decimals, const TFormatSettings& settings, int precision)
{
    using namespace FloatText_impl;
    if (!std::isfinite(value))
        return nonFinite(value).ToString();
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    DecimalDigits digits;
    if (!fixedDigits(value, decimals, precision, digits))
        return FloatToTextGeneral(value, 15, 0, settings.DecimalSeparator);
    const bool negative = digits.negative && digits.count > 0;
    digits.negative = false;
    const QString number =
        renderFixed(digits, decimals, settings.DecimalSeparator, settings.ThousandSeparator).ToString();
    return negative ? NegativeCurrencyText(settings.NegCurrFormat, settings.CurrencyString, number)
                    : PositiveCurrencyText(settings.CurrencyFormat, settings.CurrencyString, number);
}

QString FloatToTextExpanded(double value, int maxDecimals, QChar decimalSeparator)
{
    using namespace FloatText_impl;
    if (!std::isfinite(value))
        return nonFinite(value).ToString();
    maxDecimals = std::clamp(maxDecimals, 0, kMaxDecimals);
    DecimalDigits digits = digitsOf(value, 0);
    if (digits.count > 0 && digits.exp10 + 1 > kMaxPrecision)
        return FloatToTextGeneral(value, 15, 0, decimalSeparator);
    roundAt(digits, digits.exp10 + 1 + maxDecimals);
    const int decimals = digits.count == 0 ? 0 : std::max(0, digits.count - digits.exp10 - 1);
    return renderFixed(digits, decimals, decimalSeparator, QChar()).ToString();
}

bool SameRealValue(double a, double b)
{
    const double smaller = std::min(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) <= std::max(1e-12, 1e-12 * smaller);
}

double RoundToDecimals(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    decimals = std::clamp(decimals, -308, 308);
    const double scale = std::pow(10.0, std::abs(decimals));
    if (decimals >= 0) {
        const double scaled = value * scale;
        if (!std::isfinite(scaled))
            return value;
        return std::nearbyint(scaled) / scale;
    }
    return std::nearbyint(value / scale) * scale;
}
