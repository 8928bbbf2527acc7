#include "core/util/FloatText.h"

#include "core/util/FormatSettings.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace FloatText_impl {
namespace {

constexpr int kMaxPrecision = 18;
constexpr int kMaxDecimals = 18;
// Precisions up to this one are rounded from the scaled value or the shortest digits where
// that is exact.
constexpr int kShortestPrecision = 15;

// The powers of ten that are exact doubles.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The decimal digits of |value|: value = 0.d[0]d[1]... * 10^(exp10 + 1), that is d[0] stands
// for 10^exp10. count 0 means zero.
struct DecimalDigits {
    // Only the first count digits are ever read, so the buffer is not cleared.
    std::array<char, 48> d;
    int count = 0;
    int exp10 = 0;
    bool negative = false;
    // The digits as an integer, when the writer of the digits knew it (0: not known).
    std::uint64_t units = 0;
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

// b with a in [2^(b-1), 2^b), for finite a above 0.
int binaryExponentOf(double a)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(a);
    const int biased = int(bits >> 52);
    if (biased != 0)
        return biased - 1022;
    int exponent = 0;
    std::frexp(a, &exponent);
    return exponent;
}

// a times b minus their rounded product y, exactly.
double productResidual(double a, double b, double y)
{
#if defined(__FMA__)
    return __builtin_fma(a, b, -y);
#else
    return std::fma(a, b, -y);
#endif
}

// y = a * power split into its whole part and the exact rest in [0, 1) (y below 2^64).
inline void splitScaled(double a, double power, double y, double& whole, double& fraction)
{
    whole = double(std::uint64_t(y));
    fraction = (y - whole) + productResidual(a, power, y);
    if (fraction < 0) {
        whole -= 1;
        fraction += 1;
    } else if (fraction >= 1) {
        whole += 1;
        fraction -= 1;
    }
}

// The digits of |a| (finite, above 0) rounded at precision significant digits (1 to 15) as the
// 18-digit rule rounds them, from the value scaled to that many integer digits: a 10^s with
// 10^s exact is y plus the exact residual of the product, so the integer nearest to it is the
// rounded digit string unless it lies within the 18-digit rounding (a thousandth of the last
// kept digit at most) of a half. False for such values and for scales beyond 10^22.
bool scaledDigits(double a, int precision, DecimalDigits& digits)
{
    // a lies in [2^(b-1), 2^b): its first digit stands for 10^exponent or the next power.
    const int binaryExponent = binaryExponentOf(a);
    int exponent = ((binaryExponent - 1) * 78913) >> 18;
    const double low = kExactPowersOfTen[precision - 1];
    const double high = kExactPowersOfTen[precision];
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int scale = precision - 1 - exponent;
        if (scale < 0 || scale > 22)
            return false;
        const double power = kExactPowersOfTen[scale];
        const double y = a * power;
        double whole = 0;
        double fraction = 0;
        splitScaled(a, power, y, whole, fraction);
        if (whole < low) {
            --exponent;
            continue;
        }
        if (whole >= high) {
            ++exponent;
            continue;
        }
        if (std::fabs(fraction - 0.5) <= 0.001)
            return false;
        std::uint64_t units = std::uint64_t(whole) + (fraction > 0.5 ? 1 : 0);
        if (double(units) >= high) {
            units /= 10;
            ++exponent;
        }
        while (units % 10 == 0)
            units /= 10;
        char* const begin = digits.d.data();
        digits.count = int(std::to_chars(begin, begin + digits.d.size(), units).ptr - begin);
        digits.exp10 = exponent;
        digits.units = units;
        return true;
    }
    return false;
}

// The digits of a finite value rounded to precision significant digits (0: shortest that
// reads back), trailing zeros removed. As the platform does, the value is first written with
// 18 significant digits and that digit string is rounded, halves away from zero. Up to 15
// digits the scaled value gives them (scaledDigits), else the shortest digits unless they lie
// next to a half (see shortestRoundsAlike); only then are the 18 digits written.
DecimalDigits digitsOf(double value, int precision)
{
    DecimalDigits digits;
    digits.negative = std::signbit(value);
    const double a = std::fabs(value);
    if (a == 0)
        return digits;
    if (precision > 0 && precision <= kShortestPrecision && scaledDigits(a, precision, digits))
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

// The number a text of the digits reads as (what the number reader gives for it): the digits
// as an integer times a power of ten, both exact and their product or quotient correctly
// rounded. False where that does not hold.
bool numberOf(const DecimalDigits& digits, double& value)
{
    if (digits.count == 0) {
        value = 0.0;
        return true;
    }
    if (digits.count > 15)
        return false;
    std::uint64_t units = digits.units;
    if (units == 0) {
        for (int i = 0; i < digits.count; ++i)
            units = units * 10 + std::uint64_t(digits.d[static_cast<size_t>(i)] - '0');
    }
    const int power = digits.exp10 - digits.count + 1;
    if (power < -22 || power > 22)
        return false;
    const double magnitude = power < 0 ? double(units) / kExactPowersOfTen[-power] : double(units) * kExactPowersOfTen[power];
    if (!std::isfinite(magnitude))
        return false;
    value = digits.negative ? -magnitude : magnitude;
    return true;
}

// The number is known for the separators the number reader takes.
void attachNumber(const DecimalDigits& digits, QChar separator, TNumberChars& out)
{
    double number = 0.0;
    if ((separator == u'.' || separator == u',') && numberOf(digits, number))
        out.SetNumber(number);
}

// Keeps the first keep digits, rounding the rest halves away from zero.
void roundAt(DecimalDigits& digits, int keep)
{
    if (keep >= digits.count)
        return;
    digits.units = 0;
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
        out.SetNumber(0.0);
        return out;
    }
    attachNumber(digits, decimalSeparator, out);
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

// The fixed form of precision 15 straight from the value scaled by 10^decimals, for texts of
// at most 14 digits: the scaled value is y plus the exact residual of the product, and the
// 15-digit rounding moves it by at most half a unit of the 15th digit, so the rule gives the
// integer nearest to it unless a half lies within that distance. False where one may.
bool fastFixed(double value, int decimals, QChar separator, TNumberChars& out)
{
    const double a = std::fabs(value);
    if (!(a < 1e13) || decimals > 15)
        return false;
    // The power of ten of the first digit is at most this (a < 2^binaryExponent).
    const int firstDigit = ((binaryExponentOf(a) * 78913) >> 18) + 1;
    const int shift = firstDigit + decimals - 14;
    if (shift > -1)
        return false;
    const double power = kExactPowersOfTen[decimals];
    const double y = a * power;
    if (!(y < 9007199254740992.0))
        return false;
    double whole = 0;
    double fraction = 0;
    splitScaled(a, power, y, whole, fraction);
    const double margin = 0.51 / kExactPowersOfTen[std::min(-shift, 22)];
    if (std::fabs(fraction - 0.5) <= margin)
        return false;
    const std::uint64_t units = std::uint64_t(whole) + (fraction > 0.5 ? 1 : 0);
    char digits[24];
    const int count = int(std::to_chars(digits, digits + sizeof digits, units).ptr - digits);
    const bool minus = units != 0 && std::signbit(value);
    if (minus)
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
    if (separator == u'.' || separator == u',' || decimals == 0) {
        const double magnitude = double(units) / power;
        out.SetNumber(minus ? -magnitude : magnitude);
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
    TNumberChars out = renderFixed(digits, decimals, separator, thousands);
    if (thousands.isNull())
        attachNumber(digits, separator, out);
    return out;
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
