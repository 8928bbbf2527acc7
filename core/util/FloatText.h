#pragma once

#include <QtCore/QChar>
#include <QtCore/QString>
#include <QtCore/QStringView>

#include <array>

struct TFormatSettings;

// A number text written on the caller's stack. The Chars forms of the writers below fill it
// without allocating; only a text longer than its room (a very long exponent) moves to the heap.
class TNumberChars {
public:
    TNumberChars() = default;
    TNumberChars(const TNumberChars&) = default;
    TNumberChars& operator=(const TNumberChars&) = default;

    QStringView View() const
    {
        return FSize <= kRoom ? QStringView(FFixed.data(), FSize) : QStringView(FOverflow);
    }
    QString ToString() const
    {
        return FSize <= kRoom ? QString(reinterpret_cast<const QChar*>(FFixed.data()), FSize) : FOverflow;
    }
    qsizetype Size() const { return FSize; }
    // The number the text reads as (TryTextToFloatDotOrComma), when its writer knows it: the
    // fixed and general forms with "." or "," as separator. False otherwise.
    bool Number(double& value) const
    {
        value = FNumber;
        return FHasNumber;
    }
    void SetNumber(double value)
    {
        FNumber = value;
        FHasNumber = true;
    }

    void Append(char16_t c)
    {
        if (FSize < kRoom)
            FFixed[static_cast<size_t>(FSize)] = c;
        else
            Spill(c);
        ++FSize;
    }
    void Append(QChar c) { Append(c.unicode()); }
    void AppendAscii(const char* text)
    {
        for (; *text; ++text)
            Append(static_cast<char16_t>(*text));
    }
    void AppendText(QStringView text)
    {
        for (const QChar c : text)
            Append(c.unicode());
    }

private:
    static constexpr qsizetype kRoom = 64;
    void Spill(char16_t c);

    // Only the first FSize characters are ever read, so the room is not cleared.
    std::array<char16_t, kRoom> FFixed;
    qsizetype FSize = 0;
    double FNumber = 0.0;
    bool FHasNumber = false;
    QString FOverflow;
};

// Floating-point texts in the platform's formats, written over std::to_chars with the
// separators given (no locale is consulted). Every stored number text comes from here; the
// Chars forms write the same texts into a TNumberChars on the stack, for writers that take the
// characters without a QString. The number utilities (NumberUtils.h), the format
// helper (TextFormat.h) and the text form of real values build on these writers.
//
// Common rules:
// - The value is first rounded to the precision in significant decimal digits (correctly
//   rounded from the binary value); the fixed forms then round that digit string at the
//   decimals, halves away from zero (so 2.675 with 2 decimals gives "2.68").
// - A result whose digits are all zero carries no minus sign.
// - NaN, +infinity and -infinity are written "NAN", "INF" and "-INF".
// - Precisions are taken in 1..18, decimals in 0..18.

// General form: the shortest text of at most precision significant digits, trailing zeros
// and a trailing separator removed. Fixed notation unless the value needs more integer digits
// than the precision or is below 0.0001; then d.dddE-x (exponent with a minus sign only when
// negative, padded with "0" to minExponentDigits). FloatToTextGeneral(v, 15, 0, '.') is the
// platform's plain float text: 0.5, 1234.5, 1E20, 1.5E-7.
QString FloatToTextGeneral(double value, int precision, int minExponentDigits, QChar decimalSeparator);
TNumberChars FloatCharsGeneral(double value, int precision, int minExponentDigits, QChar decimalSeparator);

// Fixed form: integer digits, the separator and exactly decimals digits (none and no separator
// for 0 decimals), from precision significant digits (the platform's 15 by default). A value
// with more integer digits than the precision is written in the general form (15 digits).
QString FloatToTextFixed(double value, int decimals, QChar decimalSeparator, int precision = 15);
TNumberChars FloatCharsFixed(double value, int decimals, QChar decimalSeparator, int precision = 15);

// As the fixed form with the thousands separator between groups of three integer digits
// (none when the separator is QChar()).
QString FloatToTextNumber(double value, int decimals, QChar decimalSeparator, QChar thousandSeparator,
                          int precision = 15);

// Exponent form: d.ddd with precision digits in all, "E", the exponent's sign and at least
// minExponentDigits digits: 1.50000000000000E+003 for 1500 with precision 15 and 3 digits.
QString FloatToTextExponent(double value, int precision, int minExponentDigits, QChar decimalSeparator);

// Currency form: the number form with the settings' separators and the decimals, laid out by
// CurrencyFormat or NegCurrFormat with CurrencyString.
QString FloatToTextCurrency(double value, int decimals, const TFormatSettings& settings, int precision = 15);

// The shortest text that reads back as the same double, in fixed notation with at most
// maxDecimals decimals (rounded there, halves away from zero), without trailing zeros or a
// trailing separator. Values with more than 18 integer digits use the general form.
QString FloatToTextExpanded(double value, int maxDecimals, QChar decimalSeparator);

// The tolerance test for doubles used throughout: equal when the difference is at most the
// larger of 1E-12 and 1E-12 times the smaller absolute value.
bool SameRealValue(double a, double b);

// The value rounded to decimals (negative decimals round to tens, hundreds ...), halves to even.
double RoundToDecimals(double value, int decimals);
