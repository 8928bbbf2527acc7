/*
 * Checks how number formats are parsed and applied, how decimal texts are normalised and how
 * values change between metric and imperial units, mostly as tables run through one loop. The
 * formatters take the decimal separator from the process-wide settings unless a call brings its
 * own, so tests that need a certain locale install it with ScopedFormatSettings. The first checks
 * of SpecsAndFormatsApplied run before that and count on the dot being in force.
 */
#include "core/util/ValueFormats.h"
#include "core/util/TKolvex_FormelTree.h"
#include "tests/core/util/TextTest_fixture.h"

#include <gtest/gtest.h>

namespace ValueFormats_test {
namespace {

QString U(const char16_t* text)
{
    return QString::fromUtf16(text);
}

TEST(ValueFormats, ParseNumberFormatSpec)
{
    // The factor stands behind the last star: "2*3.1*10" gives factor 10 and leaves "2*3.1",
    // decimals 1 and digits 0. A star with nothing behind it gives factor 0, not 1. A spec without
    // a point yields neither digits nor decimals, as "5" shows.
    const struct {
        const char16_t* spec;
        int digits, decimals;
        double factor;
        int options;
    } cases[] = {
        {u"2.1", 2, 1, 1, 0},
        {u"+3.2", 3, 2, 1, nfo_PlusSign},
        {u"2.1A", 2, 1, 1, nfo_FromReference},
        {u"2.1a*1000", 2, 1, 1000, nfo_FromReference},
        {u"2.1*0,5", 2, 1, 0.5, 0},
        {u"2*3.1*10", 0, 1, 10, 0}, // "2*3" is no integer
        {u"D2.1", 0, 1, 1, nfo_Plain},
        {u"P.3", 0, 3, 1, nfo_Absolute},
        {u"pgrd.2", 0, 2, 1, nfo_Absolute | nfo_Degrees},
        {u"GRD.1", 0, 1, 1, nfo_Degrees},
        {u"+2.1A*2", 2, 1, 2, nfo_PlusSign | nfo_FromReference},
        {u"5", 0, 0, 1, 0},
        {u"", 0, 0, 1, 0},
        {u"2.1*", 2, 1, 0, 0},
        {u"+", 0, 0, 1, nfo_PlusSign},
    };
    for (const auto& c : cases) {
        // No row expects -1, so an output the parser fails to set shows up as a mismatch.
        int digits = -1;
        int decimals = -1;
        double factor = -1;
        int options = -1;
        ParseNumberFormatSpec(U(c.spec), digits, decimals, factor, options);
        const std::string name = U(c.spec).toStdString();
        EXPECT_EQ(digits, c.digits) << name;
        EXPECT_EQ(decimals, c.decimals) << name;
        EXPECT_DOUBLE_EQ(factor, c.factor) << name;
        EXPECT_EQ(options, c.options) << name;
    }
}

TEST(ValueFormats, FormatValueText)
{
    // With nfo_FromReference the result is the reference minus the value: 10 - 2.5 = 7.5, and with
    // nfo_Absolute |1 - 2.5| = 1.5. Degrees are split in steps of 60: 12.5125 is 12 degrees and
    // 30.75 minutes, so 30 minutes and 45 seconds. Rounding the seconds has to carry over, so
    // 12.99999999 becomes 13 degrees and not 12 degrees, 59 minutes and 60.0 seconds.
    const struct {
        const char16_t* text;
        int decimals, options;
        double factor, reference;
        const char16_t* english;
        const char16_t* german;
    } cases[] = {
        {u"12.345", 1, nfo_PlusSign, 1, 0, u"+12.3", u"+12,3"},
        {u"<0.5", 2, 0, 1, 0, u"<0.50", u"<0,50"},
        {u">7", 1, nfo_PlusSign, 1, 0, u"+>7.0", u"+>7,0"},
        {u"abc", 2, 0, 1, 0, u"abc", u"abc"},
        {u"", 2, 0, 1, 0, u"", u""},
        {u"12,345", 2, 0, 1, 0, u"12.35", u"12,35"},
        {u"-3", 2, nfo_PlusSign, 1, 0, u"-3.00", u"-3,00"},
        {u"2.5", 1, nfo_FromReference, 1, 10, u"7.5", u"7,5"},
        {u"2.5", 0, 0, 1000, 0, u"2500", u"2500"},
        {u"-2.5", 1, nfo_Absolute, 1, 0, u"2.5", u"2,5"},
        {u"2.5", 1, nfo_FromReference | nfo_Absolute, 1, 1, u"1.5", u"1,5"},
        {u"1.5E3", 1, 0, 1, 0, u"1.5E3", u"1,5E3"},
        {u"1.25", 1, nfo_Plain, 1, 0, u"1.25", u"1,25"},
        {u"1.25", 1, nfo_Plain | nfo_Absolute, 1, 0, u"1.3", u"1,3"},
        // Degrees, minutes and seconds.
        {u"12.5", 2, nfo_Degrees, 1, 0, u"12\u00B030'0.00\"", u"12\u00B030'0,00\""},
        {u"12.5125", 1, nfo_Degrees, 1, 0, u"12\u00B030'45.0\"", u"12\u00B030'45,0\""},
        {u"-7.25", 0, nfo_Degrees, 1, 0, u"-7\u00B015'0\"", u"-7\u00B015'0\""},
        {u"-7.25", 0, nfo_Degrees | nfo_Absolute, 1, 0, u"7\u00B015'0\"", u"7\u00B015'0\""},
        {u"12.99999999", 1, nfo_Degrees, 1, 0, u"13\u00B00'0.0\"", u"13\u00B00'0,0\""},
        {u"<12", 1, nfo_Degrees, 1, 0, u"GRD Convert Error", u"GRD Convert Error"},
    };
    // Both locales run over the same rows. Only the separator of the output differs; the input may
    // hold a dot or a comma under either, so "12,345" is read as 12.345.
    for (const auto& locale : {EnglishFormatSettings(), GermanFormatSettings()}) {
        ScopedFormatSettings settings(locale);
        const bool german = locale.DecimalSeparator == u',';
        for (const auto& c : cases)
            EXPECT_EQ(FormatValueText(U(c.text), c.decimals, c.options, c.factor, c.reference),
                      U(german ? c.german : c.english))
                << U(c.text).toStdString() << (german ? " (de)" : " (en)");
    }
}

TEST(ValueFormats, SpecsAndFormatsApplied)
{
    // An empty spec gives two decimals.
    EXPECT_EQ(FormatValueBySpec(U(u"3.14159"), QString(), 0), U(u"3.14"));
    EXPECT_EQ(FormatValueBySpec(U(u"3.14159"), U(u"+1.3"), 0), U(u"+3.142"));
    EXPECT_EQ(FormatValueBySpec(U(u"2"), U(u"1.1A"), 5), U(u"3.0"));
    EXPECT_EQ(FormatNumberTextDefault(U(u"2,456"), 1), U(u"2.5"));

    // Trailing zeros go, and the separator with them if nothing is left behind it: "1.000" gives
    // "1", and "1.000E3" gives "1E3". With both separators in the text the rows pin the exact
    // outcome, such as "2.0,0" keeping its comma.
    const struct {
        const char16_t* text;
        QChar separator;
        const char16_t* expected;
    } normalize[] = {
        {u"1.500", u' ', u"1.5"},    {u"1,500", u' ', u"1,5"},      {u"1.000", u' ', u"1"},
        {u"1.500E3", u' ', u"1.5E3"}, {u"1.000E3", u' ', u"1E3"},    {u"1.5.0", u' ', u"1.5.0"},
        {u"12", u' ', u"12"},        {u"1,5.50", u'.', u"1,5.5"},   {u"1,5.50", u',', u"1,5.5"},
        {u"2.0,0", u' ', u"2.0,"},   {u"1.2,0", u'.', u"1.2,"},   {u"-0.0", u' ', u"-0"},
    };
    for (const auto& c : normalize)
        EXPECT_EQ(NormalizeDecimalText(U(c.text), c.separator), U(c.expected)) << U(c.text).toStdString();

    // The comma is in force from here to the end of the test, so CUTDEC turns "12.500" into
    // "12,5". Texts that are not one number come back as they were.
    ScopedFormatSettings german(GermanFormatSettings());
    EXPECT_EQ(ApplyCutDecFormat(U(u"12.500"), U(u"cutdec")), U(u"12,5"));
    EXPECT_EQ(ApplyCutDecFormat(U(u"1.2.3"), U(u"CUTDEC")), U(u"1.2.3"));
    EXPECT_EQ(ApplyCutDecFormat(U(u"abc.0"), U(u"CUTDEC")), U(u"abc.0"));
    EXPECT_EQ(ApplyCutDecFormat(U(u"12.500"), U(u"2.1")), U(u"12.500"));
    EXPECT_EQ(ApplyValueFormat(U(u"12.500"), QString(), 0), U(u"12.500"));
    EXPECT_EQ(ApplyValueFormat(U(u"12.500"), U(u"CUTDEC"), 0), U(u"12,5"));
    EXPECT_EQ(ApplyValueFormat(U(u"12.46"), U(u"+2.1"), 0), U(u"+12,5"));
    EXPECT_EQ(ApplyValueFormat(U(u"12.46"), U(u"2.1A"), 0), U(u"12.46")) << "only format characters apply a format";

    EXPECT_EQ(FormatSignedNumberText(U(u"<0,5"), 2, false), U(u"<0.50")) << "always the dot form";
    EXPECT_EQ(FormatSignedNumberText(U(u"<0,5"), 2, true), U(u"+<0.50"));
    // With no number behind it the comparison sign is dropped, and no plus is added.
    EXPECT_EQ(FormatSignedNumberText(U(u">n.b."), 2, true), U(u"n.b."));
    EXPECT_EQ(FormatSignedNumberText(U(u"-1"), 0, true), U(u"-1"));
}

// Settings handed to a formatter win over the process-wide ones, which stay as they are.
TEST(ValueFormats, GivenSettingsWinOverTheProgramSettings)
{
    ScopedFormatSettings german(GermanFormatSettings());
    // A copy of the German settings that differs in the separator alone, so a different result can
    // only come from the settings the formatter used.
    TFormatSettings dot = FormatSettings();
    dot.DecimalSeparator = u'.';
    // Lambdas without captures convert to this function pointer, which gives the different
    // formatters one signature. Each runs once with the dot and once with the process-wide comma.
    const struct {
        QString (*format)(const TFormatSettings&);
        const char16_t* withDot;
        const char16_t* withProgram;
    } cases[] = {
        {[](const TFormatSettings& s) { return FormatValueBySpec(U(u"3.14159"), U(u"+1.3"), 0, s); }, u"+3.142",
         u"+3,142"},
        {[](const TFormatSettings& s) { return FormatValueText(U(u"2"), 1, nfo_FromReference, 1, 5, s); }, u"3.0",
         u"3,0"},
        {[](const TFormatSettings& s) { return FormatValueBySpec(U(u"10.5"), U(u"grd.1"), 0, s); },
         u"10\u00B030'0.0\"", u"10\u00B030'0,0\""},
        {[](const TFormatSettings& s) { return ApplyCutDecFormat(U(u"12.500"), U(u"CUTDEC"), s); }, u"12.5",
         u"12,5"},
        {[](const TFormatSettings& s) { return ApplyValueFormat(U(u"12.46"), U(u"2.1"), 0, s); }, u"12.5", u"12,5"},
        {[](const TFormatSettings& s) {
             // 1.25 * 2 = 2.5, which "@1.2" shows with two decimals. The comma in the macro is a
             // decimal separator under both settings.
             QString result;
             FormatCalcMacroValue(U(u"%CALC[1,25*2@1.2]"), true, 0, result, s);
             return result;
         },
         u"2.50", u"2,50"},
        {[](const TFormatSettings& s) {
             QString result;
             FormatCalcMacroValue(U(u"%CALC[1,25*2]"), true, 0, result, s);
             return result;
         },
         u"2.5", u"2,5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.format(dot), U(c.withDot));
        EXPECT_EQ(c.format(FormatSettings()), U(c.withProgram));
    }
    EXPECT_EQ(FormatSettings().DecimalSeparator, u',');
}

TEST(ValueFormats, UnitConversionBothDirections)
{
    // Each row gives one quantity in both units, such as 304.8 mm and 1 ft, so it serves both
    // directions.
    const struct {
        const char16_t* spec;
        double metric;
        double imperial;
    } table[] = {
        {u"m_ft", 1, 1 / 0.3048},
        {u"m_in", 1, 12 / 0.3048},
        {u"cm_ft", 100, 1 / 0.3048},
        {u"cm_in", 2.54, 1},
        {u"mm_ft", 304.8, 1},
        {u"mm_in", 25.4, 1},
        {u"kPa_ksf", 47.88026, 1},
        {u"Nmm/deg_in*lb/deg", 112.9848, 1},
        {u"m3_in3", 1.6387064E-5, 1},
        {u"kN/m3_pcf", 0.15709, 1},
        {u"ml_in3", 1, 0.0610237441},
        {u"cm3_in3", 1, 0.0610237441},
        {u"ml_ft3", 28316.846592, 1},
        {u"cm3_ft3", 28316.846592, 1},
        {u"g/cm_g/in", 1, 2.54},
        {u"Mg/m3_pcf", 1, 62.42796},
        {u"MPa_ksf", 1, 20.88554},
    };
    for (const auto& c : table) {
        const std::string name = U(c.spec).toStdString();
        double value = c.metric;
        // Twelve decimals keep the rounding error far below the tolerance, which is 1e-9 and grows
        // with expected values above 1.
        EXPECT_TRUE(ConvertUnitValue(value, U(c.spec), 12, 12, 1)) << name;
        EXPECT_NEAR(value, c.imperial, 1e-9 * std::max(1.0, c.imperial)) << name;
        value = c.imperial;
        EXPECT_TRUE(ConvertUnitValue(value, U(c.spec), 12, 12, -1)) << name;
        EXPECT_NEAR(value, c.metric, 1e-9 * std::max(1.0, c.metric)) << name;
    }

    // The two counts are the decimals of the first and the second unit: 1 / 0.3048 = 3.2808 is
    // rounded to 3.28, and on the way back 0.9997 is rounded to 1.0.
    double value = 1;
    EXPECT_TRUE(ConvertUnitValue(value, U(u"m_ft"), 0, 2, 1));
    EXPECT_DOUBLE_EQ(value, 3.28);
    value = 3.28;
    EXPECT_TRUE(ConvertUnitValue(value, U(u"m_ft"), 1, 2, 2)) << "any direction but 0 and 1 converts back";
    EXPECT_DOUBLE_EQ(value, 1.0);
    value = 0;
    EXPECT_FALSE(ConvertUnitValue(value, U(u"m_ft"), 2, 2, 1));
    value = 5;
    EXPECT_FALSE(ConvertUnitValue(value, U(u"m_ft"), 2, 2, 0));
    EXPECT_DOUBLE_EQ(value, 5) << "direction 0 leaves the value";
    value = 2.345;
    EXPECT_TRUE(ConvertUnitValue(value, U(u"ft_m"), 2, 1, 1)) << "pairs outside the table are only rounded";
    EXPECT_DOUBLE_EQ(value, 2.3);
    value = 1;
    EXPECT_TRUE(ConvertUnitValue(value, U(u"m_ft@.4"), 0, 2, 1)) << "the decimals of the format after \"@\"";
    EXPECT_DOUBLE_EQ(value, 3.2808);
    value = 1;
    EXPECT_TRUE(ConvertUnitValue(value, U(u"xx_yy"), 0, 1, 1)) << "unknown names stand for m and ft";
    EXPECT_DOUBLE_EQ(value, 3.3);
    value = 12;
    EXPECT_TRUE(ConvertUnitValue(value, U(u"m_in."), 3, 0, -1)) << "a trailing point";
    EXPECT_DOUBLE_EQ(value, 0.305);

    QString first;
    QString second;
    // Start values that differ from the expected 3 and 0, so both counts are known to be written.
    int firstDecimals = 7;
    int secondDecimals = 8;
    ParseUnitPairSpec(U(u"KPA@2.3_KSF@1"), first, second, firstDecimals, secondDecimals);
    EXPECT_EQ(first, U(u"kPa"));
    EXPECT_EQ(second, U(u"ksf"));
    EXPECT_EQ(firstDecimals, 3);
    EXPECT_EQ(secondDecimals, 0) << "a format without \".\" gives 0 decimals";
    ParseUnitPairSpec(U(u"mm"), first, second, firstDecimals, secondDecimals);
    EXPECT_EQ(first, U(u"mm"));
    EXPECT_EQ(second, U(u"ft"));
}

} // namespace
} // namespace ValueFormats_test
