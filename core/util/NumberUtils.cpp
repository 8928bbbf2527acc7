/*
 * Offers small numeric helpers: rounded scaling, bit access, number formatting, tolerant number
 * reading, time-based ids and the splitting of text lines into number fields. Formatting functions
 * come with a fixed "." or with the separator of the format settings, and those that fetch the
 * process-wide settings themselves follow whatever is set at the time of the call. Reading of real
 * numbers rests mainly on StrToRealChecked, on which the defaulting, testing and comparing
 * functions build. Equality of reals is decided by SameRealValue and not by the == operator, so
 * the comparison functions agree with each other.
 */
#include "core/util/NumberUtils.h"

#include "core/util/FloatText.h"
#include "core/util/FormatSettings.h"
#include "core/util/NumberParsing.h"
#include "core/util/TextUtils.h"

#include <QtCore/QDateTime>

#include <chrono>
#include <cmath>
#include <thread>

namespace NumberUtils_impl {
namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool hasExponent(const QString& text)
{
    return text.contains(u'E') || text.contains(u'e');
}

// The exponent form written by FloatToTextExponent, trailing zeros of the mantissa removed
// down to one decimal.
QString trimmedExponentText(double value, QChar separator)
{
    QString text = FloatToTextExponent(value, 15, 3, separator);
    const qsizetype e = text.indexOf(u'E');
    if (e < 0)
        return text;
    qsizetype end = e;
    // Stops when the character before the zero is the separator, so a mantissa "2.000" becomes
    // "2.0" and "1.500" becomes "1.5".
    while (end > 0 && text.at(end - 1) == u'0' && end - 2 >= 0 && text.at(end - 2) != separator)
        --end;
    text.remove(end, e - end);
    return text;
}

// Rewrites an exponent form as plain digits by reading it into a double and writing it again. The
// separator must be the one the text was written with; otherwise the reading fails and the text
// comes back unchanged.
QString expandExponent(const QString& text, QChar separator)
{
    if (!hasExponent(text))
        return text;
    double value = 0;
    if (!TryTextToFloat(text, separator, value))
        return text;
    return FloatToTextExpanded(value, 18, separator);
}

// Both unit tables are indexed by the same power of 1024 in FormatByteSize, so they must keep the
// same order and length.
const char* const kShortByteUnits[] = {"B", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};
const char* const kLongByteUnits[] = {"Byte",     "KiloByte", "MegaByte",  "GigaByte", "TeraByte",
                                      "PetaByte", "ExaByte",  "ZettaByte", "YottaByte"};

// The part of a text between two positions, trimmed of blanks and control characters.
QString trimmedPart(const QString& text, qsizetype from, qsizetype to)
{
    return TrimText(text.mid(from, to - from));
}

// ParseHalfStepNumber: whether the rest from pos is empty or exactly ".5".
bool endsOrHalf(const QString& text, qsizetype pos)
{
    return pos == text.size() || QStringView(text).mid(pos) == u".5";
}

} // namespace
} // namespace NumberUtils_impl

// Computes number * numerator / denominator rounded to the nearest integer, exact halves going to
// the even neighbour: 5 * 1 / 2 gives 2 and 7 * 1 / 2 gives 4. A zero denominator or a result
// outside qint32 gives -1, which can also be an ordinary result.
qint32 MulDiv(qint32 number, qint32 numerator, qint32 denominator)
{
    if (denominator == 0)
        return -1;
    // The product of two 32-bit numbers always fits in 64 bits, so only the final quotient needs a
    // range check.
    const qint64 product = qint64(number) * qint64(numerator);
    qint64 quotient = product / denominator;
    const qint64 remainder = product % denominator;
    if (remainder != 0) {
        // |remainder| < |denominator| <= 2^31: twice it still fits.
        const qint64 twice = 2 * (remainder < 0 ? -remainder : remainder);
        const qint64 divisor = denominator < 0 ? -qint64(denominator) : qint64(denominator);
        // The sign comes from the operands because the quotient may have been cut to 0: -2 * 1 / 3
        // has quotient 0 and remainder -2, and must be rounded to -1.
        const bool negative = (product < 0) != (denominator < 0);
        if (twice > divisor || (twice == divisor && quotient % 2 != 0))
            quotient += negative ? -1 : 1;
    }
    if (quotient < std::numeric_limits<qint32>::min() || quotient > std::numeric_limits<qint32>::max())
        return -1;
    return qint32(quotient);
}

// ---- Bits and integers ----

bool TestBit8(quint32 value, int bit)
{
    // The range test comes first because shifting by a negative count or by the full width is
    // undefined. A bit outside 0..7 reads as clear, and so do the higher bits of the value.
    return bit >= 0 && bit < 8 && ((value & 0xFFu) >> bit & 1u) != 0;
}

bool TestBit32(qint32 value, int bit)
{
    return TestBitU32(static_cast<quint32>(value), bit);
}

bool TestBitU32(quint32 value, int bit)
{
    return bit >= 0 && bit < 32 && (value >> bit & 1u) != 0;
}

void SetBit32(qint32& value, int bit)
{
    // The work is done on an unsigned copy so that bit 31, the sign bit, is handled like the
    // others.
    auto bits = static_cast<quint32>(value);
    SetBitU32(bits, bit);
    value = static_cast<qint32>(bits);
}

void SetBitU32(quint32& value, int bit)
{
    // A bit number outside 0..31 leaves the value as it is.
    if (bit >= 0 && bit < 32)
        value |= 1u << bit;
}

void ClearBit32(qint32& value, int bit)
{
    auto bits = static_cast<quint32>(value);
    ClearBitU32(bits, bit);
    value = static_cast<qint32>(bits);
}

void ClearBitU32(quint32& value, int bit)
{
    if (bit >= 0 && bit < 32)
        value &= ~(1u << bit);
}

qint32 CopyBit32(qint32 value, qint32 source, int bit)
{
    // For a bit outside 0..31 the test gives false and the clearing does nothing, so the value
    // comes back unchanged.
    if (TestBit32(source, bit))
        SetBit32(value, bit);
    else
        ClearBit32(value, bit);
    return value;
}

bool SameBit(qint32 a, qint32 b, int bit)
{
    // Two bits outside the range both read as clear and therefore count as the same.
    return TestBit32(a, bit) == TestBit32(b, bit);
}

void SetColorByte(quint32& color, quint8 byte, int kind)
{
    if (kind < 1 || kind > 4)
        return;
    // Kind 1 is the lowest byte and kind 4 the highest. With colour 0x00112233, byte 0xFF and kind
    // 2 the shift is 8 and the result 0x0011FF33.
    const int shift = (kind - 1) * 8;
    color = (color & ~(0xFFu << shift)) | (static_cast<quint32>(byte) << shift);
}

std::bitset<4> LowBitsToFlags(quint32 value)
{
    // Flag 0 is the lowest bit: the value 10 sets flags 1 and 3. Bits above the fourth are
    // dropped.
    return std::bitset<4>(value & 0xFu);
}

qint32 MinInteger(qint32 a, qint32 b)
{
    return a < b ? a : b;
}

qint32 MaxInteger(qint32 a, qint32 b)
{
    return a > b ? a : b;
}

double MinReal(double a, double b)
{
    // If either value is NaN the comparison is false and b is returned, so the order of the
    // arguments matters then. MaxReal behaves alike.
    return a < b ? a : b;
}

double MaxReal(double a, double b)
{
    return a > b ? a : b;
}

double MidValue(double a, double b)
{
    // Half the distance is added to the smaller value: 2 and 6 give 2 + 4 / 2 = 4 in either order.
    // Two huge values of the same sign do not overflow, as their sum could.
    return MinReal(a, b) + std::fabs(a - b) / 2;
}

int SignOfInt(qint64 value)
{
    // Zero counts as positive; the result is never 0.
    return value < 0 ? -1 : 1;
}

int SignOfReal(double value)
{
    // Zero, also negative zero, gives 1; NaN fails the comparison and gives -1.
    return value >= 0 ? 1 : -1;
}

void SwapInts(qint32& a, qint32& b)
{
    const qint32 t = a;
    a = b;
    b = t;
}

double Log10Safe(double value)
{
    // Zero, negative values and NaN give 0, the same result as for 1.
    return value > 0 ? std::log10(value) : 0.0;
}

double Pow10(double exponent)
{
    return std::pow(10.0, exponent);
}

quint16 RoundToStep(quint16 value, quint16 step)
{
    switch (step) {
    case 2:
    case 5:
    case 10:
    case 20:
    case 50:
    case 100:
        // Goes down to the multiple of the step, not to the nearest one: 57 with step 20 gives 57
        // - 17 = 40. Other steps, 0 included, leave the value alone, so the remainder is never
        // taken by 0.
        return static_cast<quint16>(value - value % step);
    default:
        return value;
    }
}

int CompareFlagState(bool first, bool second, int mode)
{
    // Modes 1 and 2 look at the first flag alone: mode 1 reports 2 when it is set, mode 2 reports
    // 1 when it is clear. Mode 3 compares both and reports 2 when just the first is set and 1 when
    // just the second is. Everything else is 0.
    switch (mode) {
    case 1:
        return first ? 2 : 0;
    case 2:
        return first ? 0 : 1;
    case 3:
        if (first == second)
            return 0;
        return first ? 2 : 1;
    default:
        return 0;
    }
}

// Gives the power of ten of the leading digit: 250 gives 2 and 0.05 gives -2. Values below 1 are
// judged by their text with eight decimals, so anything that shows no digit there ends at -9, the
// result also used for infinity, NaN and negative numbers.
int LeadingDigitExponent(double value)
{
    if (!std::isfinite(value))
        return -9;
    if (value >= 1) {
        // Digits of the integer part, free of the rounding of log10 near powers of ten.
        const double whole = std::trunc(value);
        int e = static_cast<int>(std::floor(std::log10(whole)));
        // log10 may land just beside a whole number, so the estimate is checked against the
        // neighbouring powers and moved by one if needed. The limit of 308 keeps the next power
        // within the range of a double.
        if (std::pow(10.0, e) > whole)
            --e;
        else if (e < 308 && std::pow(10.0, e + 1) <= whole)
            ++e;
        return e;
    }
    const QString text = FloatToStrFixedDot(value, 8);
    // A value just under 1, such as 0.999999999, is rounded up to a text beginning with "1" and
    // has exponent 0. A text beginning with a minus sign gives -9.
    if (!text.startsWith(u'0'))
        return text.startsWith(u'1') ? 0 : -9;
    int zeros = 0;
    // Starts at 2 to pass over "0.": "0.05000000" has one zero there, which gives -1 - 1 = -2.
    for (qsizetype i = 2; i < text.size() && text.at(i) == u'0'; ++i)
        ++zeros;
    return -1 - zeros;
}

// ---- Numbers to text ----

QString FloatToStrFixedDot(double value, int decimals)
{
    return FloatToTextFixed(value, decimals, u'.');
}

QString FloatToStrFixedLocal(double value, int decimals, const TFormatSettings& settings)
{
    return FloatToTextFixed(value, decimals, settings.DecimalSeparator);
}

QString FloatToStrShort(double value)
{
    // The number is cut to its significant digits before any exponent is expanded, so the
    // expansion cannot bring back digits already dropped.
    return NumberUtils_impl::expandExponent(FloatToTextGeneral(value, 12, 0, u'.'), u'.');
}

QString FloatToStrShortLocal(double value)
{
    // Read once, so the text is written and parsed again with the same separator.
    const QChar separator = FormatSettings().DecimalSeparator;
    return NumberUtils_impl::expandExponent(FloatToTextGeneral(value, 12, 0, separator), separator);
}

QString FloatToStrDot(double value)
{
    return FloatToTextGeneral(value, 15, 0, u'.');
}

QString FloatToStrLocal(double value, const TFormatSettings& settings)
{
    return FloatToTextGeneral(value, 15, 0, settings.DecimalSeparator);
}

QString FloatToStrThousands(double value, int decimals)
{
    const TFormatSettings& settings = FormatSettings();
    return FloatToTextNumber(value, decimals, settings.DecimalSeparator, settings.ThousandSeparator, 18);
}

QString FloatToExpText(double value)
{
    return NumberUtils_impl::trimmedExponentText(value, u'.');
}

QString FloatToExpTextLocal(double value)
{
    return NumberUtils_impl::trimmedExponentText(value, FormatSettings().DecimalSeparator);
}

QString ExpandExponentText(const QString& text)
{
    return NumberUtils_impl::expandExponent(text, u'.');
}

QString ExpandExponentTextLocal(const QString& text)
{
    return NumberUtils_impl::expandExponent(text, FormatSettings().DecimalSeparator);
}

int IntToStrZeroPad(qint64 value, int width, QString& text)
{
    // Negating in unsigned arithmetic also gives the right magnitude for the lowest qint64, which
    // has no positive counterpart.
    const quint64 magnitude = value < 0 ? 0ull - static_cast<quint64>(value) : static_cast<quint64>(value);
    QString digits = QString::number(magnitude);
    // The minus sign counts towards the width: -5 with width 4 gives "-005". A number longer than
    // the width is never cut.
    const qsizetype digitWidth = value < 0 ? width - 1 : width;
    if (digits.size() < digitWidth)
        digits.prepend(QString(digitWidth - digits.size(), u'0'));
    text = value < 0 ? u'-' + digits : digits;
    return static_cast<int>(text.size());
}

QString FormatByteSize(quint64 count, bool longNames)
{
    int k = 0;
    double scale = 1;
    // Moves up one unit as long as the count reaches it: 1536 stops at a scale of 1024 and gives
    // 1.5 KB. The bound of 8 is the last index of the unit tables.
    while (k < 8 && scale * 1024 <= static_cast<double>(count)) {
        scale *= 1024;
        ++k;
    }
    // The unit is fixed before the rounding, so 1048575 bytes are shown as 1024 KB and not as 1
    // MB.
    const double value = RoundToDecimals(static_cast<double>(count) / scale, 2);
    const char* unit = longNames ? NumberUtils_impl::kLongByteUnits[k] : NumberUtils_impl::kShortByteUnits[k];
    return FloatToStrLocal(value) + u' ' + QLatin1StringView(unit);
}

QString DotToLocalDecimalSep(const QString& text, const TFormatSettings& settings)
{
    QString result = text;
    // Every "." is replaced, not just the first, so the text should hold a single number without
    // grouping points.
    return result.replace(u'.', settings.DecimalSeparator);
}

QString LocalDecimalSepToDot(const QString& text)
{
    QString result = text;
    return result.replace(FormatSettings().DecimalSeparator, u'.');
}

// ---- Text to numbers ----

bool StrToRealChecked(const QString& text, double& value)
{
    // Trimmed of blanks and control characters, as the platform trims.
    QStringView view(text);
    // The number reader skips blanks alone, so tabs and line breaks around the number have to be
    // removed here. Working on a view avoids copying the text.
    qsizetype begin = 0;
    qsizetype end = view.size();
    while (begin < end && view.at(begin).unicode() <= u' ')
        ++begin;
    while (end > begin && view.at(end - 1).unicode() <= u' ')
        --end;
    return TryTextToFloatDotOrComma(view.mid(begin, end - begin), value);
}

double StrToRealDef0(const QString& text)
{
    double value = 0;
    // An unreadable or empty text counts as 0; callers that must tell it from a real "0" need
    // StrToRealChecked.
    return StrToRealChecked(text, value) ? value : 0.0;
}

bool IsRealText(const QString& text)
{
    double value = 0;
    return StrToRealChecked(text, value);
}

double StrToRealStrict(const QString& text)
{
    // Unlike the functions above it takes no "," and no surrounding tabs, and it raises
    // EConvertError instead of returning a default.
    return TextToFloat(text, u'.');
}

qint32 StrToIntDef0(const QString& text)
{
    qint32 value = 0;
    // The integer rules allow leading blanks but nothing after the number, so "12 " gives 0 while
    // " 12" gives 12.
    return TryTextToInt32(text, value) ? value : 0;
}

bool IsIntegerText(const QString& text)
{
    qint32 value = 0;
    return TryTextToInt32(text, value);
}

qint32 HexTextToInt(const QString& text)
{
    quint32 value = 0;
    // Only one leading "$" is passed over. Characters other than 0-9 and A-F, lower-case letters
    // among them, are skipped without ending the number, so "1G2" reads as 12 hexadecimal, which
    // is 18. With more than eight digits the lowest 32 bits remain, and "FFFFFFFF" gives -1.
    const qsizetype start = text.startsWith(u'$') ? 1 : 0;
    for (qsizetype i = start; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= u'0' && c <= u'9')
            value = value * 16 + (c - u'0');
        else if (c >= u'A' && c <= u'F')
            value = value * 16 + (c - u'A' + 10);
    }
    return static_cast<qint32>(value);
}

bool SameRealText(const QString& a, const QString& b)
{
    // Since unreadable texts count as 0, they are the same as each other and as "0".
    // SameNumberText makes that distinction.
    return SameRealValue(StrToRealDef0(a), StrToRealDef0(b));
}

bool SameNumberText(const QString& a, const QString& b)
{
    // Emptiness is settled before any parsing: two empty texts are the same, an empty one never
    // equals a number. After that both must be readable with ".", or they count as different.
    if (a.isEmpty() && b.isEmpty())
        return true;
    if (a.isEmpty() || b.isEmpty())
        return false;
    double x = 0;
    double y = 0;
    if (!TryTextToFloat(a, u'.', x) || !TryTextToFloat(b, u'.', y))
        return false;
    return SameRealValue(x, y);
}

bool TextEqualsReal(const QString& text, double value)
{
    return SameRealValue(StrToRealDef0(text), value);
}

bool IsMissingValueCode(const QString& text)
{
    double value = 0;
    if (!StrToRealChecked(text, value))
        return false;
    // The codes are compared as numbers, so "-99", "-99.0" and "-99,0" all match.
    for (const double code : {-66.0, -77.0, -88.0, -99.0, -999.0}) {
        if (SameRealValue(value, code))
            return true;
    }
    return false;
}

bool CompareNumberTexts(const QString& a, const QString& b, const QString& op)
{
    double x = 0;
    double y = 0;
    if (!StrToRealChecked(a, x) || !StrToRealChecked(b, y))
        return false;
    // Equality is settled first and shared by all operators, so two values that SameRealValue
    // takes as the same are neither smaller nor greater. An unreadable operand or an unknown
    // operator gives false, even for "<>".
    const bool equal = SameRealValue(x, y);
    if (op == u">=")
        return equal || x > y;
    if (op == u"<=")
        return equal || x < y;
    if (op == u"<>")
        return !equal;
    if (op == u">")
        return !equal && x > y;
    if (op == u"<")
        return !equal && x < y;
    if (op == u"=")
        return equal;
    return false;
}

bool ParseRangeText(const QString& text, double& lower, double& upper, bool& hasLower, bool& hasUpper)
{
    using namespace NumberUtils_impl;
    // The first "-" always separates the limits: "2-5" gives 2 and 5, "3-" has just a lower limit,
    // and "-5" is an upper limit of 5, not a negative number. Without a "-" the whole text is the
    // lower limit.
    const qsizetype dash = text.indexOf(u'-');
    const QString lowerText = dash < 0 ? TrimText(text) : trimmedPart(text, 0, dash);
    const QString upperText = dash < 0 ? QString() : trimmedPart(text, dash + 1, text.size());
    // The flags and zero limits are set before the parsing, so they are defined even when the
    // function returns false; a limit that cannot be read stays 0.
    hasLower = !lowerText.isEmpty();
    hasUpper = !upperText.isEmpty();
    lower = 0;
    upper = 0;
    if (hasLower && !StrToRealChecked(lowerText, lower))
        return false;
    if (hasUpper && !StrToRealChecked(upperText, upper))
        return false;
    return true;
}

int CountDecimals(const QString& text)
{
    const qsizetype dot = text.indexOf(u'.');
    if (dot < 0)
        return 0;
    // Trailing zeros do not count: "1.2500" gives 2 and "3.000" gives 0. The loop never goes back
    // past the point.
    qsizetype end = text.size();
    while (end > dot + 1 && text.at(end - 1) == u'0')
        --end;
    return static_cast<int>(end - dot - 1);
}

void CountDigits(const QString& text, int& before, int& after)
{
    const qsizetype dot = text.indexOf(u'.');
    // Characters are counted, not checked, so a sign counts too: "-12.50" gives 3 before and 2
    // after.
    if (dot < 0) {
        before = static_cast<int>(text.size());
        after = 0;
        return;
    }
    before = static_cast<int>(dot);
    after = static_cast<int>(text.size() - dot - 1);
}

bool AllCharsInSet(const QString& text, const QString& charSet)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (!charSet.contains(c))
            return false;
    }
    return true;
}

bool IsNumericValueText(const QString& text)
{
    // Looks at the characters alone and not at their order, so "<5" passes and so does "1-2". A
    // text that passes may still fail to convert.
    return AllCharsInSet(text, QStringLiteral("+,-.0123456789<>Ee"));
}

// ---- Identifiers ----

QString IntToBase35(quint64 value)
{
    // Writes the lowest digit first: 37 is 1 * 35 + 2 and gives "21". The value 0 gives an empty
    // text, which NewTimeStampID fills up.
    static const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXY";
    QString text;
    while (value > 0) {
        text.append(QLatin1Char(digits[value % 35]));
        value /= 35;
    }
    return text;
}

QString NewTimeStampID()
{
    const QDateTime start(QDate(2000, 1, 1), QTime(0, 0), Qt::LocalTime);
    const qint64 msecs = start.msecsTo(QDateTime::currentDateTime());
    // A clock set before the start date would give a negative count, which is taken as 0 because
    // the conversion is unsigned.
    QString id = IntToBase35(msecs > 0 ? static_cast<quint64>(msecs) : 0);
    if (id.size() > 10)
        id.truncate(10);
    // The zeros go at the end because that is the high end of the number, so they do not change
    // its value. For the same reason ids do not sort by time.
    while (id.size() < 10)
        id.append(u'0');
    return id;
}

QString NewUniqueTimeStampID(const QString& previous)
{
    QString id = NewTimeStampID();
    // Two calls within the same millisecond give the same id, so this waits until the clock has
    // moved on. The new id is compared with the given one alone.
    while (id == previous) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        id = NewTimeStampID();
    }
    return id;
}

// ---- Number fields and colour codes ----

void SplitNumberFields(const QString& line, QChar decimalChar, TNumberFields& fields, bool listSeparator)
{
    using NumberUtils_impl::isDigit;
    // All fields are emptied first, so those the line does not fill hold no leftovers from an
    // earlier line.
    for (QString& field : fields)
        field.clear();
    const size_t capacity = fields.size();
    if (listSeparator) {
        // Here a field keeps its position: "1;;3" split at ";" leaves the second field empty. The
        // scan further down instead packs the numbers it finds one after another. Parts beyond the
        // capacity are dropped in both.
        const QStringList parts = line.split(FormatSettings().ListSeparator);
        for (size_t i = 0; i < capacity && i < static_cast<size_t>(parts.size()); ++i)
            fields[i] = TrimText(parts.at(static_cast<qsizetype>(i)));
        return;
    }
    if (line.isEmpty())
        return;
    // A line that starts with any other character, such as a heading, gives no fields even if
    // numbers follow later.
    const QChar first = line.at(0);
    if (!(first == u'\t' || first == u' ' || first == u'+' || first == u'-' || isDigit(first) || first == u';' ||
          first == decimalChar))
        return;
    size_t count = 0;
    qsizetype i = 0;
    while (i < line.size() && count < capacity) {
        const QChar c = line.at(i);
        // A "+" cannot start a field, so "+5" gives "5". Within a field it is kept, which
        // exponents such as "1E+5" need. Signs do not end a field either, so "1-2" stays one
        // field.
        if (c == u'-' || isDigit(c) || c == decimalChar) {
            const qsizetype start = i;
            while (i < line.size()) {
                const QChar d = line.at(i);
                if (!(d == u'+' || d == u'-' || isDigit(d) || d == u'D' || d == u'E' || d == decimalChar))
                    break;
                ++i;
            }
            fields[count++] = line.mid(start, i - start);
        }
        // Skipping this character loses nothing: every character that can start a field also
        // continues one, so the one that ended a field cannot begin the next.
        ++i; // the character after a field, or one that cannot start a field
    }
}

bool ParseHalfStepNumber(const QString& text, bool& complete)
{
    using NumberUtils_impl::endsOrHalf;
    using NumberUtils_impl::isDigit;
    // The result and this flag answer different questions: true means the text begins in the
    // expected way, complete means it also follows the pattern to its end. Input that is still
    // being typed can thus be accepted without being finished.
    complete = false;
    const qsizetype n = text.size();
    if (n < 2)
        return false;
    // Past the end this gives a null character, which matches none of the tests below, so the
    // steps need no length checks of their own.
    auto at = [&](qsizetype i) { return i < n ? text.at(i) : QChar(); };
    if (text.at(0) == u'N') {
        if (!isDigit(text.at(1)))
            return false;
        // "N5" and "N5.5" are complete; "N55" is accepted but not complete.
        complete = endsOrHalf(text, 2);
        return true;
    }
    if (!isDigit(text.at(0)) || !isDigit(text.at(n - 1)))
        return false;
    // The two-letter codes must come first: in "5YR6.5" a search for "Y" would also succeed, and
    // the "R" after it would then stand where a digit is needed. The search finds the code
    // anywhere; its position is tested later.
    static const char* const hueCodes[] = {"YR", "GY", "BG", "PB", "RP", "Y", "G", "B", "P", "R"};
    QString hue;
    for (const char* code : hueCodes) {
        if (text.contains(QLatin1StringView(code))) {
            hue = QLatin1StringView(code);
            break;
        }
    }
    if (hue.isEmpty())
        return false;
    // The hue number: a digit, an optional "0", an optional ".5".
    qsizetype pos = 1;
    if (at(pos) == u'0')
        ++pos;
    if (at(pos) == u'.') {
        ++pos;
        if (at(pos) != u'5')
            return true;
        ++pos;
    }
    if (!QStringView(text).mid(pos).startsWith(hue))
        return true;
    pos += hue.size();
    // The value: a digit, ".", a digit.
    if (!isDigit(at(pos)))
        return true;
    ++pos;
    if (at(pos) != u'.')
        return true;
    ++pos;
    const QChar digit = at(pos);
    if (!isDigit(digit))
        return true;
    ++pos;
    if (digit == u'5') {
        if (pos == n) {
            complete = true;
        } else if (at(pos) == u'.' && isDigit(at(pos + 1))) {
            complete = endsOrHalf(text, pos + 2);
        }
        return true;
    }
    complete = endsOrHalf(text, pos);
    return true;
}
