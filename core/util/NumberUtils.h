#pragma once

#include "core/util/FormatSettings.h"

#include <QtCore/QChar>
#include <QtCore/QString>

#include <array>
#include <bitset>
#include <cmath>
#include <limits>

// Number utilities: bits and small numeric operations, numbers as texts and back, base-35
// identifiers and the colour-code check. Value formats and unit conversion are in
// ValueFormats.h.
//
// Two text forms of numbers:
// - the dot form, "." as decimal separator whatever the locale: texts that are stored, go to
//   databases or into SQL;
// - the locale form, with the decimal separator of the format settings (FormatSettings.h):
//   texts shown to the user.
// Every routine says which one it writes. Float texts come from FloatText.h, readers from
// NumberParsing.h. Equality of doubles is SameRealValue (FloatText.h).

// ---- Rounding ----
// Round: the nearest integer, exact halves to the even neighbour (the platform's rounding, the
// floating-point default), never halves away from zero as qRound does. Inline: the world
// conversions call it for every point.
// As a double: values that are whole already (beyond 2^51), infinities and NaN come back as they
// are.
// The same without the range check, for callers that clamp the result to a smaller range
// anyway: exact below 2^51 in magnitude; beyond it the result may be off by a few units but
// keeps its sign and magnitude, and infinities and NaN come back as they are.
inline double RoundHalfEvenNear(double value) noexcept
{
    // Adding and taking away 1.5 × 2^52 leaves the integer nearest to value under the default
    // rounding mode, halves to even.
    constexpr double kMagic = 6755399441055744.0;
    return (value + kMagic) - kMagic;
}
inline double RoundHalfEvenReal(double value) noexcept
{
    return std::fabs(value) < 2251799813685248.0 ? RoundHalfEvenNear(value) : value;
}
// As an integer: NaN gives 0; values beyond the 64-bit range give its ends.
inline qint64 RoundHalfEven(double value) noexcept
{
    const double rounded = RoundHalfEvenReal(value);
    if (rounded != rounded)
        return 0;
    if (rounded >= 9223372036854775807.0)
        return std::numeric_limits<qint64>::max();
    if (rounded <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return qint64(rounded);
}
// Trunc: toward zero; NaN gives 0, values beyond the 64-bit range give its ends.
inline qint64 TruncTowardZero(double value) noexcept
{
    if (value != value)
        return 0;
    if (value >= 9223372036854775807.0)
        return std::numeric_limits<qint64>::max();
    if (value <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return qint64(value);
}
// number × numerator / denominator: the 64-bit product divided and rounded as RoundHalfEven,
// exactly. -1 when the denominator is 0 or the result leaves the 32-bit range, as the platform's
// MulDiv answers.
qint32 MulDiv(qint32 number, qint32 numerator, qint32 denominator);

// ---- Bits and integers ----
// Bit n of the low byte; false for n outside 0..7.
bool TestBit8(quint32 value, int bit);
// Bit n of a 32-bit value; false for n outside 0..31.
bool TestBit32(qint32 value, int bit);
bool TestBitU32(quint32 value, int bit);
// Set or clear bit n in place; n outside 0..31 changes nothing.
void SetBit32(qint32& value, int bit);
void SetBitU32(quint32& value, int bit);
void ClearBit32(qint32& value, int bit);
void ClearBitU32(quint32& value, int bit);
// value with bit n set or cleared like bit n of source.
qint32 CopyBit32(qint32 value, qint32 source, int bit);
// Whether bit n is equal in both values.
bool SameBit(qint32 a, qint32 b, int bit);
// Replaces one byte of a colour (red in the low byte): kind 1 red, 2 green, 3 blue, 4 the high
// byte; other kinds change nothing.
void SetColorByte(quint32& color, quint8 byte, int kind);
// The low four bits as four flags.
std::bitset<4> LowBitsToFlags(quint32 value);
qint32 MinInteger(qint32 a, qint32 b);
qint32 MaxInteger(qint32 a, qint32 b);
double MinReal(double a, double b);
double MaxReal(double a, double b);
// The smaller plus half the difference.
double MidValue(double a, double b);
// -1 for a negative integer, else 1.
int SignOfInt(qint64 value);
// 1 for 0 or more, else -1.
int SignOfReal(double value);
void SwapInts(qint32& a, qint32& b);
// Decimal logarithm; 0 for 0 or a negative number.
double Log10Safe(double value);
double Pow10(double exponent);
// Rounded down to a multiple of step for the steps 2, 5, 10, 20, 50 and 100; other steps leave
// the value.
quint16 RoundToStep(quint16 value, quint16 step);
// Mode 1: 2 when first is set, else 0. Mode 2: 1 when first is clear, else 0. Mode 3: 0 when
// both are equal, else 2 when first is set and 1 when it is clear. Other modes 0.
int CompareFlagState(bool first, bool second, int mode);
// The power of ten of the leading significant digit: for 1 or more the number of integer
// digits minus 1; below 1 minus one minus the zeros after the point in the dot form with 8
// decimals (0.05 gives -2). Values that need more than 8 decimals (0 and negative numbers
// included) give -9; a value that rounds up to 1.00000000 gives 0.
int LeadingDigitExponent(double value);

// ---- Numbers to text ----
// Fixed-point text with the decimals (precision 15).
QString FloatToStrFixedDot(double value, int decimals);
QString FloatToStrFixedLocal(double value, int decimals, const TFormatSettings& settings = FormatSettings());
// General form with 12 significant digits; an exponent form is expanded by ExpandExponentText.
QString FloatToStrShort(double value);
QString FloatToStrShortLocal(double value);
// The platform's general text with 15 significant digits (FloatToTextGeneral of FloatText.h).
QString FloatToStrDot(double value);
QString FloatToStrLocal(double value, const TFormatSettings& settings = FormatSettings());
// The decimals with the locale's thousands and decimal separators; a negative value with a
// leading "-", no currency symbol.
QString FloatToStrThousands(double value, int decimals);
// Exponent form with 15 significant digits, the mantissa without trailing zeros but with at
// least one decimal: 1.5E+003, 1.0E+000.
QString FloatToExpText(double value);
QString FloatToExpTextLocal(double value);
// A text with "E" (either case) read as a number and written in fixed notation (at most 18
// decimals) without trailing zeros or a trailing separator; a text without "E", or one that
// cannot be read, stays as it is. Dot form or locale form, in and out.
QString ExpandExponentText(const QString& text);
QString ExpandExponentTextLocal(const QString& text);
// The value with "0" in front of its digits up to the width (after a minus sign); returns the
// length of the text.
int IntToStrZeroPad(qint64 value, int width, QString& text);
// A byte count as value, blank and unit: k the largest of 0..8 with 1024^k not above the
// count; the count / 1024^k rounded to 2 decimals in the locale form, then unit k of the short
// ("B", "KB" ...) or long ("Byte", "KiloByte" ...) names.
QString FormatByteSize(quint64 count, bool longNames = false);
// The "." of the text replaced by the decimal separator of the settings.
QString DotToLocalDecimalSep(const QString& text, const TFormatSettings& settings = FormatSettings());
QString LocalDecimalSepToDot(const QString& text);

// ---- Text to numbers ----
// "," replaced by ".", trimmed, read with "." (optional exponent); 0 when empty or invalid.
double StrToRealDef0(const QString& text);
bool StrToRealChecked(const QString& text, double& value);
bool IsRealText(const QString& text);
// Read as it stands with "."; an empty or invalid text raises EConvertError.
double StrToRealStrict(const QString& text);
// The platform's integer reading; 0 when invalid.
qint32 StrToIntDef0(const QString& text);
bool IsIntegerText(const QString& text);
// Upper-case hexadecimal digits, optionally after "$"; other characters are skipped. 0 for an
// empty text or a lone "$". Digits beyond eight shift the first ones out.
qint32 HexTextToInt(const QString& text);
// Both read by StrToRealDef0 (invalid texts count as 0) and compared with tolerance.
bool SameRealText(const QString& a, const QString& b);
// True when both are empty, false when only one is; else both read by StrToRealStrict and
// compared with tolerance; a reading failure gives false.
bool SameNumberText(const QString& a, const QString& b);
bool TextEqualsReal(const QString& text, double value);
// Whether the text reads (as StrToRealChecked) as -66, -77, -88, -99 or -999.
bool IsMissingValueCode(const QString& text);
// Both read by StrToRealChecked (false when either fails) and compared by ">=", "<=", "<>",
// ">", "<" or "="; any other operator gives false.
bool CompareNumberTexts(const QString& a, const QString& b, const QString& op);
// "from-to" split at the first "-"; each part optional (empty after trimming means absent),
// read by StrToRealChecked. Without "-" the whole text is the lower value, so "-5" means up
// to 5. False when a present part is no number.
bool ParseRangeText(const QString& text, double& lower, double& upper, bool& hasLower, bool& hasUpper);
// Characters after the first "." without trailing zeros; 0 without ".".
int CountDecimals(const QString& text);
// Characters before and after the first "." (all before it without one).
void CountDigits(const QString& text, int& before, int& after);
// True when the text is not empty and all its characters are in the set.
bool AllCharsInSet(const QString& text, const QString& charSet);
// Only "+", ",", "-", ".", digits, "<", ">", "E" and "e" (values such as <0.5 count).
bool IsNumericValueText(const QString& text);

// ---- Identifiers ----
// Base 35 (0-9, A-Y), least significant digit first; 0 gives the empty text.
QString IntToBase35(quint64 value);
// Milliseconds from 1 January 2000 (local time) to now in base 35, cut or filled up with "0"
// at the end to 10 characters.
QString NewTimeStampID();
// NewTimeStampID repeated, with a pause of about a millisecond between the tries (no window
// messages are processed), until it differs from the previous identifier.
QString NewUniqueTimeStampID(const QString& previous);

// ---- Number fields and colour codes ----
using TNumberFields = std::array<QString, 160>;
// Empties all 160 fields, then: with listSeparator set, the line split at the locale's list
// separator (parts trimmed, empty parts kept) fills the fields from the first; otherwise the
// numbers of the line are read: nothing unless the line begins with a tab, blank, "+", "-",
// digit, ";" or the decimal character; a field starts at "-", a digit or the decimal character
// and runs over "+", "-", digits, "D", "E" and the decimal character; the character after a
// field and every character that cannot start one are skipped.
void SplitNumberFields(const QString& line, QChar decimalChar, TNumberFields& fields, bool listSeparator);
// The check of colour hue texts such as 10YR5.5 or N5 (see the source for the steps); complete
// tells whether the text is a whole code.
bool ParseHalfStepNumber(const QString& text, bool& complete);
