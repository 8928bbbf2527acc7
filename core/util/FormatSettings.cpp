/*
 * Derives number, currency, date and time settings from a QLocale and keeps one process-wide set
 * of them. FormatSettings fills an empty set from the default QLocale; InstallFormatSettings
 * replaces the set and ResetFormatSettings empties it, so the next read captures again. Only an
 * install tells the observers; the first capture and the reset call none of them. The observer
 * mutex covers the observer list, not the settings themselves.
 */
#include "core/util/FormatSettings.h"
#include "core/util/FormatSettingsChange.h"

#include <QtCore/QList>
#include <QtCore/QLocale>
#include <QtCore/QMutex>
#include <QtCore/QPair>

#include <optional>

namespace FormatSettings_impl {
namespace {

QChar firstCharOr(const QString& text, QChar fallback)
{
    // A QChar holds one UTF-16 unit, so a longer separator text is cut to its first unit.
    return text.isEmpty() ? fallback : text.at(0);
}

// Qt writes no-break and narrow no-break spaces in currency texts; the layouts compare blanks.
QString withPlainBlanks(QString text, const QLocale& locale)
{
    text.replace(QChar(0x00A0), u' ');
    text.replace(QChar(0x202F), u' ');
    const QString minus = locale.negativeSign();
    // Some locales write a minus other than the hyphen that the layouts below use. An empty sign
    // must not reach replace, which would insert hyphens throughout the text.
    if (!minus.isEmpty() && minus != QStringLiteral("-"))
        text.replace(minus, QStringLiteral("-"));
    return text;
}

} // namespace
} // namespace FormatSettings_impl

QString PositiveCurrencyText(int format, const QString& symbol, const QString& number)
{
    switch (format) {
    case 1:
        return number + symbol;
    case 2:
        return symbol + u' ' + number;
    case 3:
        return number + u' ' + symbol;
    // Layout 0 and any number without a case of its own.
    default:
        return symbol + number;
    }
}

QString NegativeCurrencyText(int format, const QString& symbol, const QString& number)
{
    switch (format) {
    case 0:
        return u'(' + symbol + number + u')';
    case 2:
        return symbol + u'-' + number;
    case 3:
        return symbol + number + u'-';
    case 4:
        return u'(' + number + symbol + u')';
    case 5:
        return u'-' + number + symbol;
    case 6:
        return number + u'-' + symbol;
    case 7:
        return number + symbol + u'-';
    case 8:
        return u'-' + number + u' ' + symbol;
    case 9:
        return u'-' + symbol + u' ' + number;
    case 10:
        return number + u' ' + symbol + u'-';
    case 11:
        return symbol + u' ' + number + u'-';
    case 12:
        return symbol + u' ' + u'-' + number;
    case 13:
        return number + u'-' + u' ' + symbol;
    case 14:
        return u'(' + symbol + u' ' + number + u')';
    case 15:
        return u'(' + number + u' ' + symbol + u')';
    // Layout 1 and any number outside 0..15, so the search in FormatSettingsFromLocale also tests
    // layout 1 through this branch.
    default:
        return u'-' + symbol + number;
    }
}

namespace FormatSettings_impl {
namespace {

// The first character of a pattern that is neither a letter, a blank nor inside quotes.
QChar separatorOfPattern(const QString& pattern, QChar fallback)
{
    bool quoted = false;
    for (const QChar c : pattern) {
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        // "dd.MM.yyyy" gives "."; a pattern of letters, blanks and quoted words alone gives the
        // fallback.
        if (!quoted && !c.isLetter() && c != u' ')
            return c;
    }
    return fallback;
}

// A time pattern of Qt (H, h, m, s, z, AP, t) in the formatter's letters (h, n, s, z, ampm); the
// time zone is left out.
QString timePatternFromQt(const QString& pattern)
{
    // "h:mm:ss AP t" becomes "h:nn:ss ampm": minutes turn into n because m stands for the month in
    // the formatter, and the blank left before the dropped zone is trimmed at the end. Quoted text
    // is copied with its quotes.
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'\'') {
            quoted = !quoted;
            result.append(c);
            continue;
        }
        if (quoted) {
            result.append(c);
            continue;
        }
        if (c == u'H' || c == u'h') {
            result.append(u'h');
        } else if (c == u'm') {
            result.append(u'n');
        } else if (c == u'A' || c == u'a') {
            if (i + 1 < pattern.size() && (pattern.at(i + 1) == u'P' || pattern.at(i + 1) == u'p'))
                ++i;
            result.append(QStringLiteral("ampm"));
        } else if (c == u't') {
            while (i + 1 < pattern.size() && pattern.at(i + 1) == u't')
                ++i;
        } else {
            result.append(c);
        }
    }
    return result.trimmed();
}

std::optional<TFormatSettings>& installed()
{
    static std::optional<TFormatSettings> settings;
    return settings;
}

} // namespace
} // namespace FormatSettings_impl

TFormatSettings FormatSettingsFromLocale(const QLocale& locale)
{
    using namespace FormatSettings_impl;
    TFormatSettings s;
    s.DecimalSeparator = firstCharOr(locale.decimalPoint(), u'.');
    // A locale without grouping gets QChar(), which the number writers take as no thousands
    // separator.
    s.ThousandSeparator = firstCharOr(locale.groupSeparator(), QChar());
    if (s.ThousandSeparator == QChar(0x00A0) || s.ThousandSeparator == QChar(0x202F))
        s.ThousandSeparator = u' ';
    s.ListSeparator = s.DecimalSeparator == u',' ? QChar(u';') : QChar(u',');

    s.CurrencyString = locale.currencySymbol(QLocale::CurrencySymbol);
    const QString positive = withPlainBlanks(locale.toCurrencyString(1.0), locale);
    // The currency's decimals are counted from the sample itself: "$1.00" has two digits after the
    // separator, while a sample without a separator has none.
    const qsizetype point = positive.indexOf(s.DecimalSeparator);
    int decimals = 0;
    if (point >= 0) {
        for (qsizetype i = point + 1; i < positive.size() && positive.at(i).isDigit(); ++i)
            ++decimals;
    }
    s.CurrencyDecimals = static_cast<quint8>(decimals);
    // The bare number needs the same decimals as the sample, or no layout could reproduce it. For
    // "1,00 €" it is "1,00", which layout 3 turns back into the sample.
    const QString number = withPlainBlanks(locale.toString(1.0, 'f', decimals), locale);
    // The first layout that matches wins. If none does, the default of TFormatSettings stays: 0
    // here and 1 for negative amounts.
    for (int format = 0; format < 4; ++format) {
        if (PositiveCurrencyText(format, s.CurrencyString, number) == positive) {
            s.CurrencyFormat = static_cast<quint8>(format);
            break;
        }
    }
    const QString negative = withPlainBlanks(locale.toCurrencyString(-1.0), locale);
    for (int format = 0; format < 16; ++format) {
        if (NegativeCurrencyText(format, s.CurrencyString, number) == negative) {
            s.NegCurrFormat = static_cast<quint8>(format);
            break;
        }
    }

    // Qt's short formats have two-digit years ("M/d/yy", "dd.MM.yy"); the desktop's short date
    // shows four, and a two-digit year would be read back into the wrong century.
    s.ShortDateFormat = locale.dateFormat(QLocale::ShortFormat);
    // Without this test a pattern that already has "yyyy" would have both of its pairs doubled to
    // eight letters.
    if (!s.ShortDateFormat.contains(QLatin1StringView("yyyy")))
        s.ShortDateFormat.replace(QLatin1StringView("yy"), QLatin1StringView("yyyy"));
    s.DateSeparator = separatorOfPattern(s.ShortDateFormat, u'/');
    s.LongTimeFormat = timePatternFromQt(locale.timeFormat(QLocale::LongFormat));
    s.TimeSeparator = separatorOfPattern(s.LongTimeFormat, u':');
    s.TimeAMString = locale.amText();
    s.TimePMString = locale.pmText();
    for (int month = 1; month <= 12; ++month) {
        s.ShortMonthNames[static_cast<size_t>(month - 1)] = locale.monthName(month, QLocale::ShortFormat);
        s.LongMonthNames[static_cast<size_t>(month - 1)] = locale.monthName(month, QLocale::LongFormat);
    }
    // Qt counts Monday as 1 and Sunday as 7.
    for (int day = 0; day < 7; ++day) {
        const int qtDay = day == 0 ? 7 : day;
        s.ShortDayNames[static_cast<size_t>(day)] = locale.dayName(qtDay, QLocale::ShortFormat);
        s.LongDayNames[static_cast<size_t>(day)] = locale.dayName(qtDay, QLocale::LongFormat);
    }
    return s;
}

// The reference sees later installs, which assign into the same object, but it must be fetched
// again after ResetFormatSettings, which destroys that object.
const TFormatSettings& FormatSettings()
{
    auto& settings = FormatSettings_impl::installed();
    if (!settings)
        settings = FormatSettingsFromLocale(QLocale());
    return *settings;
}

namespace FormatSettings_impl {
namespace {

struct TObservers {
    QMutex Mutex;
    // Counts up and is not set back on removal, so an old id does not come to mean a newer
    // observer.
    int NextId = 1;
    QList<QPair<int, TFormatSettingsObserver>> List;
};

TObservers& observers()
{
    static TObservers list;
    return list;
}

} // namespace
} // namespace FormatSettings_impl

void InstallFormatSettings(const TFormatSettings& settings)
{
    using namespace FormatSettings_impl;
    // Replaced before the observers run, so one that calls FormatSettings already reads the new
    // values.
    installed() = settings;
    QList<QPair<int, TFormatSettingsObserver>> list;
    {
        // The lock ends with this block, before any observer is called: QMutex is not recursive,
        // so an observer that adds or removes one would otherwise block itself. As the round uses
        // a snapshot, an observer removed during it is still called and one added waits for the
        // next install.
        const QMutexLocker lock(&observers().Mutex);
        list = observers().List;
    }
    // A copy: an observer may add or remove observers.
    const TFormatSettings current = settings;
    // All observers of this round get the same values, even if one of them installs other settings
    // meanwhile.
    for (const auto& entry : std::as_const(list))
        entry.second(current);
}

int AddFormatSettingsObserver(TFormatSettingsObserver observer)
{
    using namespace FormatSettings_impl;
    const QMutexLocker lock(&observers().Mutex);
    const int id = observers().NextId++;
    observers().List.append({id, std::move(observer)});
    return id;
}

void RemoveFormatSettingsObserver(int id)
{
    using namespace FormatSettings_impl;
    const QMutexLocker lock(&observers().Mutex);
    // An id that is not in the list removes nothing.
    observers().List.removeIf([id](const auto& entry) { return entry.first == id; });
}

void ResetFormatSettings()
{
    FormatSettings_impl::installed().reset();
}
