#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

// Code-page conversions, file-name and identifier forms and small text builders.

// Code pages (through CodePages.h).
// A text whose characters stand for OEM bytes read in the system code page, converted to what
// those bytes mean in the OEM code page (OemCodePage(), 850 by default). The result holds only
// characters of the system code page; the others become "?". Texts of any length are converted.
QString OemToAnsiText(const QString& text);
QByteArray WideToAnsiCodePage(const QString& text, int codePage);
QString AnsiCodePageToWide(const QByteArray& bytes, int codePage);
// Code page 1251 when cyrillic is set, else the system code page.
QString AnsiToWideCyrillic(const QByteArray& bytes, bool cyrillic);

// File-name and identifier forms.
// Blanks become "_", "ä", "ö", "ü" (either case) "ae", "oe", "ue", "ß" "ss", "é" and "è"
// (either case) "e".
QString ToFileNameText(const QString& text);
// Characters other than 0-9, A-Z, a-z and codes 192-255 become "_"; at most 30 characters,
// a trailing "_" with digits kept whole at the end.
QString MakeIdentifier30(const QString& text);
// True when the text has exactly 8 characters, each a digit or a capital letter A-Z.
bool IsEightCharCode(const QString& text);

// Builders.
// "&" first, then the German umlauts and "ß", "<", ">", the double quote and "'".
QString EncodeHTMLEntities(const QString& text);
QString WrapInfoHTML(const QString& text);
// A colour value (red in the low byte, then green, then blue) as "#RRGGBB".
QString ColorToHTML(quint32 color);
// A new GUID in braces, upper-case; raises EKolvexError "Error creating GUID" when none results.
QString NewGUIDString();
// prefix, number1 with 4 digits, the first 3 characters of name, number2 with 3 digits.
QString MakeNumberedKey(const QString& prefix, int number1, const QString& name, int number2);
// Wraps each line at maxColumn, breaking after blanks, hyphens and tabs (the break character
// stays at the end of its line); a line without a break point within the column breaks at its
// first later break point, or stays whole. All lines are joined with CR LF.
QString WrapLines(const QString& text, int maxColumn);
// For language 22 the length units "cm", "m", "ft"/"ft.", "in"/"in." in Cyrillic; else unchanged.
QString LocalizeLengthUnit(const QString& unit, int languageCode);
// Compares "."-separated numbers field by field for as many fields as the first text has;
// missing fields of the second and non-numbers count as 0. -1, 0 or 1.
int CompareVersionTexts(const QString& first, const QString& second);
