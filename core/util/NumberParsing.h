#pragma once

#include <QtCore/QChar>
#include <QtCore/QString>
#include <QtCore/QStringView>

#include <exception>
#include <string>

// The two text-to-number conversions every other routine builds on. Write no second copy:
// number texts, format settings and validated inputs all come through here.
//
// Integer conversion (the platform's integer rules):
//   optional leading blanks (' '), an optional sign ('+' or '-'), then either decimal digits
//   or '$' followed by hexadecimal digits (either case). Nothing may follow, not even a blank.
//   Decimal values must lie in -2147483648..2147483647. Hexadecimal values may use the full
//   32 bits ($FFFFFFFF is -1) and the sign applies afterwards; more than 32 bits fail.
//
// Floating-point conversion:
//   optional blanks (' ') on both sides, an optional sign, digits with at most one decimal
//   separator (at least one digit in all), an optional exponent ('E' or 'e', optional sign,
//   digits). No thousands separators, no "INF" or "NAN". A value beyond the double range fails;
//   a value too small to represent becomes 0 or a denormal number.
//   The decimal separator is either given, or the locale's (LocaleDecimalSeparator()).

// The platform's conversion error: a text that is no valid number for the conversion asked.
class EConvertError : public std::exception {
public:
    explicit EConvertError(QString message);
    const char* what() const noexcept override { return FWhat.c_str(); }
    const QString& Message() const { return FMessage; }

private:
    QString FMessage;
    std::string FWhat;
};

// The locale decimal separator that locale-dependent conversions use: the one of the
// process-wide format settings (FormatSettings.h). Every locale-dependent conversion reads it
// through this function only.
QChar LocaleDecimalSeparator();

bool TryTextToInt32(const QString& text, qint32& value);
// Raises EConvertError ("'x' is not a valid integer value.") when the text is no integer.
qint32 TextToInt32(const QString& text);

bool TryTextToFloat(QStringView text, QChar decimalSeparator, double& value);
// With "." or "," as the decimal separator (one of them at most once): what TryTextToFloat with
// "." gives for the text with every "," made a ".", without the copy.
bool TryTextToFloatDotOrComma(QStringView text, double& value);
// With the locale decimal separator.
bool TryTextToFloat(const QString& text, double& value);
// Raise EConvertError ("'x' is not a valid floating-point value.") when the text is no number.
double TextToFloat(const QString& text, QChar decimalSeparator);
double TextToFloat(const QString& text);

[[noreturn]] void RaiseInvalidInteger(const QString& text);
[[noreturn]] void RaiseInvalidFloat(const QString& text);
