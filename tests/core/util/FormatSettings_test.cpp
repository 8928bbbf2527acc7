/*
 * Checks how format settings are captured from a locale, how the one process-wide value is
 * replaced and reset, and which text each currency layout number produces. The default locale and
 * the installed settings are shared by the whole process, so the second test puts both back after
 * changing them.
 */
#include "core/util/FormatSettings.h"
#include "core/util/NumberParsing.h"
#include "tests/core/util/TextTest_fixture.h"

#include <gtest/gtest.h>

namespace FormatSettings_test {
namespace {

TEST(FormatSettings, CapturedFromAGermanAndAnEnglishLocale)
{
    const TFormatSettings de = GermanFormatSettings();
    EXPECT_EQ(de.DecimalSeparator, QChar(u','));
    EXPECT_EQ(de.ThousandSeparator, QChar(u'.'));
    EXPECT_EQ(de.ListSeparator, QChar(u';'));
    EXPECT_EQ(de.CurrencyString, QStringLiteral("\u20AC"));
    // The number selects a layout from the lists in the CurrencyLayouts test: 3 is "1 $" there,
    // and 8 below is "-1 $".
    EXPECT_EQ(de.CurrencyFormat, 3) << "1 \u20AC";
    EXPECT_EQ(de.NegCurrFormat, 8) << "-1 \u20AC";
    EXPECT_EQ(de.CurrencyDecimals, 2);
    EXPECT_EQ(de.DateSeparator, QChar(u'.'));
    EXPECT_EQ(de.TimeSeparator, QChar(u':'));
    EXPECT_EQ(de.ShortDateFormat, QStringLiteral("dd.MM.yyyy")) << "four-digit years";
    // Minutes are nn, which keeps them apart from the MM of the month.
    EXPECT_EQ(de.LongTimeFormat, QStringLiteral("hh:nn:ss")) << "the time zone is left out";
    EXPECT_EQ(de.LongMonthNames[2], QStringLiteral("M\u00E4rz"));
    EXPECT_EQ(de.LongDayNames[0], QStringLiteral("Sonntag")) << "Sunday first";

    const TFormatSettings en = EnglishFormatSettings();
    EXPECT_EQ(en.DecimalSeparator, QChar(u'.'));
    EXPECT_EQ(en.ThousandSeparator, QChar(u','));
    EXPECT_EQ(en.ListSeparator, QChar(u','));
    EXPECT_EQ(en.CurrencyString, QStringLiteral("$"));
    EXPECT_EQ(en.CurrencyFormat, 0);
    EXPECT_EQ(en.NegCurrFormat, 0) << "($1.00)";
    EXPECT_EQ(en.DateSeparator, QChar(u'/'));
    EXPECT_EQ(en.ShortDateFormat, QStringLiteral("M/d/yyyy"));
    EXPECT_EQ(en.LongTimeFormat, QStringLiteral("h:nn:ss ampm"));
    EXPECT_EQ(en.ShortMonthNames[0], QStringLiteral("Jan"));
    EXPECT_EQ(en.ShortDayNames[6], QStringLiteral("Sat"));
}

TEST(FormatSettings, OneProcessWideValueThatTheLocaleSeparatorReads)
{
    {
        // Holds only until the end of the block; the check behind it expects the point to be back.
        ScopedFormatSettings german(GermanFormatSettings());
        EXPECT_EQ(FormatSettings().DecimalSeparator, QChar(u','));
        EXPECT_EQ(LocaleDecimalSeparator(), QChar(u','));
    }
    EXPECT_EQ(LocaleDecimalSeparator(), QChar(u'.')) << "restored";
    {
        // Changing the default locale does not change the captured settings.
        const QLocale previous;
        // A default-constructed QLocale copies the current default, so previous has to be created
        // before this call.
        QLocale::setDefault(ScopedDefaultLocale::German());
        EXPECT_EQ(LocaleDecimalSeparator(), QChar(u'.'));
        QLocale::setDefault(previous);
    }

    // A reset captures the default locale again on the next use.
    const TFormatSettings before = FormatSettings();
    {
        const QLocale previous;
        QLocale::setDefault(ScopedDefaultLocale::German());
        // The reset must be followed by a use while the German locale is still the default,
        // because the capture happens at that use.
        ResetFormatSettings();
        EXPECT_EQ(FormatSettings().DecimalSeparator, QChar(u','));
        QLocale::setDefault(previous);
    }
    // Setting the locale back does not undo the German capture, so the earlier value is installed
    // again.
    InstallFormatSettings(before);
    EXPECT_EQ(FormatSettings().DecimalSeparator, QChar(u'.'));
}

TEST(FormatSettings, CurrencyLayouts)
{
    const QString n = QStringLiteral("1");
    const QString s = QStringLiteral("$");
    const char16_t* positive[] = {u"$1", u"1$", u"$ 1", u"1 $"};
    for (int f = 0; f < 4; ++f)
        EXPECT_EQ(PositiveCurrencyText(f, s, n), QString::fromUtf16(positive[f])) << f;
    // The index is the layout number, so the order of the entries is itself what is tested.
    const char16_t* negative[] = {u"($1)", u"-$1",  u"$-1",  u"$1-",  u"(1$)",   u"-1$", u"1-$",   u"1$-",
                                  u"-1 $", u"-$ 1", u"1 $-", u"$ 1-", u"$ -1", u"1- $", u"($ 1)", u"(1 $)"};
    for (int f = 0; f < 16; ++f)
        EXPECT_EQ(NegativeCurrencyText(f, s, n), QString::fromUtf16(negative[f])) << f;
}

} // namespace
} // namespace FormatSettings_test
