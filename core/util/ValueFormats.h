#pragma once

#include "core/util/FormatSettings.h"

#include <QtCore/QChar>
#include <QtCore/QString>

// Value formats that table columns, reports and text macros apply to measured values, and the
// conversion of values between metric and imperial units. Value texts come in the dot form (a
// "," is accepted too); results are in the locale form unless a routine says otherwise; the locale form is that of
// the settings given (the process-wide ones by default).

// Option flags of a value format spec.
enum TNumberFormatOption : int {
    nfo_PlusSign = 1,      // "+" in front of values of 0 or more ("+" leading the spec)
    nfo_FromReference = 2, // the reference value minus the value (trailing "A")
    nfo_Plain = 4,         // no sign and decimal formatting at the end (leading "D")
    nfo_Absolute = 8,      // the absolute value (leading "P")
    nfo_Degrees = 16,      // degrees, minutes and seconds ("grd" anywhere)
};

// Reads a number format such as "+2.1", "3.2*1000", "2.1A", "Dgrd.2": the part after the last "*" is
// the factor (StrToRealDef0; 1 without "*"); a trailing "A" or "a" sets nfo_FromReference;
// when the rest holds a ".", the parts before and after it are the integer digits and the
// decimals (StrToIntDef0; else both 0); a leading "+", "D"/"d" or "P"/"p" and "grd" anywhere
// (without regard to case) set their options.
void ParseNumberFormatSpec(const QString& spec, int& digits, int& decimals, double& factor, int& options);
// With an empty spec 2 decimals, no options and factor 1; else the parsed spec; then
// FormatValueText.
QString FormatValueBySpec(const QString& valueText, const QString& spec, double referenceValue,
                          const TFormatSettings& settings = FormatSettings());
// A text that is no numeric value text stays as it is. With nfo_Degrees the value (absolute
// with nfo_Absolute) is written as degrees "°", minutes "'" and seconds with the decimals and
// '"' (seconds that round to 60 carry into the minutes); an unreadable value gives
// "GRD Convert Error". Otherwise, each step writing the value again with the decimals in the
// dot form: nfo_FromReference takes reference minus value, a factor other than 1 multiplies,
// nfo_Absolute takes the absolute value; then, unless the text has an exponent or nfo_Plain
// is set, FormatSignedNumberText with nfo_PlusSign as the plus flag. Last DotToLocalDecimalSep.
QString FormatValueText(const QString& valueText, int decimals, int options, double factor, double referenceValue,
                        const TFormatSettings& settings = FormatSettings());
// FormatValueText with factor 1, no options and reference 0.
QString FormatNumberTextDefault(const QString& valueText, int decimals);
// With separator ' ' the separator is "." when the text holds exactly one ".", else "," when
// it holds exactly one ","; a text without such a separator (or a given separator that does
// not occur exactly once) stays as it is. The decimals lose their trailing zeros, before an
// exponent part ("E" or "e" and what follows); without decimals left the integer part and the
// exponent part remain. The separator stays as found.
QString NormalizeDecimalText(const QString& text, QChar separator = u' ');
// For the format "CUTDEC" (without regard to case) and a numeric value text with at most one
// ".", NormalizeDecimalText and DotToLocalDecimalSep; else the text as it is.
QString ApplyCutDecFormat(const QString& text, const QString& format,
                          const TFormatSettings& settings = FormatSettings());
// An empty format leaves the text; else ApplyCutDecFormat, and for a format made only of
// "+", ",", "." and digits FormatValueBySpec.
QString ApplyValueFormat(const QString& text, const QString& format, double referenceValue,
                         const TFormatSettings& settings = FormatSettings());
// A leading "<" or ">" is put aside, "," becomes ".", the number is read strictly and written
// with the decimals in the dot form; with the plus flag a value of 0 or more gets "+" in front
// of everything. A text that cannot be read is returned without the put-aside character.
QString FormatSignedNumberText(const QString& text, int decimals, bool plusSign);

// ---- Unit conversion ----
// The known unit names: "m", "ft", "cm", "in", "mm", "kPa", "ksf", "Nmm/deg", "in*lb/deg",
// "m3", "in3", "kN/m3", "pcf", "ml", "ft3", "g/cm", "g/in", "cm3", "Mg/m3", "MPa".
//
// Splits "first_second" at the first "_" and finds both names among the known ones (without
// regard to case; a trailing "." is ignored), giving their known spelling. A name may carry
// "@" and a number format whose decimals replace the decimals given for that unit. A first name
// not found stands for "m", a second one for "ft".
void ParseUnitPairSpec(const QString& spec, QString& firstUnit, QString& secondUnit, int& firstDecimals,
                       int& secondDecimals);
// The same with the positions of the units in the list of known names above (the unit table:
// "m" is 0, "ft" 1), a first name not found giving 0 and a second one 1. A name with "@" and a
// number format takes both the digits and the decimals of that format (0 for what it leaves out);
// without "@" the digits and decimals given stay.
void ParseUnitPairSpec(const QString& spec, int& firstUnit, int& secondUnit, int& firstDigits, int& firstDecimals,
                       int& secondDigits, int& secondDecimals);
// The name of a unit by its position in the unit table; empty outside it.
QString UnitNameByIndex(int index);
// Direction 1 converts a value in the first unit (metric) into the second (imperial), any
// other direction but 0 back; the result is rounded (halves to even) to the decimals of the
// target unit. Pairs outside the conversion table are only rounded. Returns false and leaves
// the value for direction 0 and for the value 0.
bool ConvertUnitValue(double& value, const QString& spec, int firstDecimals, int secondDecimals, int direction);
