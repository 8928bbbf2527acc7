#pragma once

#include <QtCore/QString>
#include <QtCore/QVariant>

struct TFormatSettings;

// The format helper: a pattern and its arguments made into a text by the platform's rules.
// Message patterns, error texts and solution files all come through here; a pattern is never
// handed to a printf-family function.
//
// A placeholder is "%" [index ":"] ["-"] [width] ["." precision] type; "%%" is a literal "%".
// - index (from 0) picks the argument; later placeholders continue after it.
// - "-" pads on the right instead of the left; width pads with blanks to that length.
// - "*" in place of index, width or precision takes it from the next (integer) argument.
// - Types (either case), with the argument each takes:
//   d  integer, precision = least number of digits (zero-filled after the sign)
//   u  integer written unsigned (32-bit values as 32-bit)
//   x  integer in upper-case hexadecimal (32-bit values as 32-bit), precision as for d
//   e  float, d.ddd...E+ddd with precision digits (15 by default)
//   f  float, fixed with precision decimals (2 by default)
//   g  float, general form with precision significant digits (15 by default)
//   n  float, as f with the thousands separator
//   m  float, currency form of the settings (their currency decimals by default)
//   p  pointer, upper-case hexadecimal of the address
//   s  text (QString, QByteArray in the system code page, QChar, char), precision = most
//      characters taken
// Integers are the integer QVariant types, floats double and float; other types do not fit.
//
// A pattern that does not fit its arguments (a missing argument, an argument of another type,
// an unknown type letter, a placeholder cut off, a width or precision above 65535) raises an
// EKolvexError; arguments beyond the list are never read.
QString FormatText(const QString& pattern, const QVariantList& args);
QString FormatText(const QString& pattern, const QVariantList& args, const TFormatSettings& settings);
