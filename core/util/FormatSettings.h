#pragma once

#include <QtCore/QChar>
#include <QtCore/QString>

#include <array>

class QLocale;

// The formatting settings that number and date texts in the user's form are written and read
// with. The program captures them once from the locale and never changes them while it runs:
// a routine that needs another separator or pattern for one call builds a local copy and hands
// it to the formatter or parser, so nothing process-wide changes during a call.
//
// Date and time patterns use the letters of the date formatter (DateTimeText.h): d, m, y, h,
// n, s, z, "/" for the date separator and ":" for the time separator.
struct TFormatSettings {
    QChar DecimalSeparator = u'.';
    QChar ThousandSeparator = u',';
    // ";" where the decimal separator is ",", else ",".
    QChar ListSeparator = u',';

    QString CurrencyString = QStringLiteral("$");
    // Position of the symbol: 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $".
    quint8 CurrencyFormat = 0;
    // Negative amounts: 0 "($1)", 1 "-$1", 2 "$-1", 3 "$1-", 4 "(1$)", 5 "-1$", 6 "1-$", 7 "1$-",
    // 8 "-1 $", 9 "-$ 1", 10 "1 $-", 11 "$ 1-", 12 "$ -1", 13 "1- $", 14 "($ 1)", 15 "(1 $)".
    quint8 NegCurrFormat = 1;
    quint8 CurrencyDecimals = 2;

    QChar DateSeparator = u'/';
    QChar TimeSeparator = u':';
    QString ShortDateFormat = QStringLiteral("M/d/yyyy");
    QString LongTimeFormat = QStringLiteral("h:nn:ss");
    QString TimeAMString = QStringLiteral("AM");
    QString TimePMString = QStringLiteral("PM");

    // Month names January first, day names Sunday first.
    std::array<QString, 12> ShortMonthNames;
    std::array<QString, 12> LongMonthNames;
    std::array<QString, 7> ShortDayNames;
    std::array<QString, 7> LongDayNames;
};

// An amount text in the layout of TFormatSettings::CurrencyFormat (positive) or NegCurrFormat
// (negative); number is the text of the absolute value.
QString PositiveCurrencyText(int format, const QString& symbol, const QString& number);
QString NegativeCurrencyText(int format, const QString& symbol, const QString& number);

// The settings of a locale: separators, currency layout, the short date and long time formats
// translated into the formatter's letters, the names of months and days.
TFormatSettings FormatSettingsFromLocale(const QLocale& locale);

// The process-wide settings, captured from the default QLocale on first use.
const TFormatSettings& FormatSettings();
// Replaces the process-wide settings (start-up after the locale is known; test fixtures).
void InstallFormatSettings(const TFormatSettings& settings);
// Drops them, so that the next use captures the default QLocale again.
void ResetFormatSettings();
