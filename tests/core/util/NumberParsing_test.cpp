/*
 * Checks how texts are read as 32-bit integers and as doubles, including which texts must be
 * refused. The Try functions report success as their result and hand the number back through a
 * reference, while the TextTo functions raise EConvertError. The decimal separator is given by the
 * caller, taken from the default locale, or either of dot and comma. Besides fixed tables,
 * thousands of generated texts are compared bit for bit with std::from_chars.
 */
#include "core/util/NumberParsing.h"

#include "tests/core/util/TextTest_fixture.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using namespace Qt::StringLiterals;

namespace NumberParsing_test {
namespace {

// The value is compared only when ok is true; the zeros in failing rows are fillers.
struct IntCase {
    const char16_t* text;
    bool ok;
    qint32 value;
};

TEST(NumberParsing, IntegerConversionFollowsThePlatformRules)
{
    // A "$" after the optional sign starts a hexadecimal number. It may use all 32 bits, so
    // "$FFFFFFFF" wraps to -1, while a decimal text beyond the signed range fails. Leading spaces
    // are skipped, but trailing spaces, tabs and a space after the sign are errors.
    const IntCase cases[] = {
        {u"0", true, 0},
        {u"42", true, 42},
        {u"   42", true, 42},
        {u"+7", true, 7},
        {u"-7", true, -7},
        {u"007", true, 7},
        {u"2147483647", true, 2147483647},
        {u"-2147483648", true, std::numeric_limits<qint32>::min()},
        {u"2147483648", false, 0},
        {u"-2147483649", false, 0},
        {u"99999999999999999999", false, 0},
        {u"$1F", true, 31},
        {u"$ff", true, 255},
        {u"-$10", true, -16},
        {u"$7FFFFFFF", true, 2147483647},
        {u"$FFFFFFFF", true, -1},
        {u"$80000000", true, std::numeric_limits<qint32>::min()},
        {u"$100000000", false, 0},
        {u"$", false, 0},
        {u"$G", false, 0},
        {u"", false, 0},
        {u"   ", false, 0},
        {u"+", false, 0},
        {u"-", false, 0},
        {u"42 ", false, 0},
        {u"4 2", false, 0},
        {u"- 5", false, 0},
        {u"\t5", false, 0},
        {u"1.0", false, 0},
        {u"0x10", false, 0},
        {u"12a", false, 0},
    };
    for (const IntCase& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        qint32 value = 12345;
        EXPECT_EQ(TryTextToInt32(text, value), c.ok);
        if (c.ok) {
            EXPECT_EQ(value, c.value);
        } else {
            EXPECT_EQ(value, 12345) << "a failed conversion leaves the value alone";
        }
    }
}

TEST(NumberParsing, TextToInt32RaisesTheConversionError)
{
    EXPECT_EQ(TextToInt32(QStringLiteral(" -12")), -12);
    try {
        TextToInt32(QStringLiteral("abc"));
        FAIL() << "no error raised";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'abc' is not a valid integer value."));
        // The error carries the same wording twice, as a QString and as the plain C string of
        // what().
        EXPECT_STREQ(e.what(), "'abc' is not a valid integer value.");
    }
}

struct FloatCase {
    const char16_t* text;
    bool ok;
    double value;
};

// Runs one table with a fixed separator. Unlike the integer test, it does not check what a failed
// reading leaves in the value.
void checkFloatCases(QChar separator, std::initializer_list<FloatCase> cases)
{
    for (const FloatCase& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        double value = -1234.5;
        EXPECT_EQ(TryTextToFloat(text, separator, value), c.ok);
        if (c.ok) {
            EXPECT_DOUBLE_EQ(value, c.value);
        }
    }
}

TEST(NumberParsing, FloatConversionWithAGivenSeparator)
{
    // Spaces are allowed on both sides here, tabs are not. The two ends of the range differ:
    // "1e-400" is too small and reads as zero with success, whereas "1e400" is too large and
    // fails.
    checkFloatCases(u'.', {
        {u"2.5", true, 2.5},
        {u"  -2.5  ", true, -2.5},
        {u"+.5", true, 0.5},
        {u"5.", true, 5.0},
        {u"1e3", true, 1000.0},
        {u"1.5E-2", true, 0.015},
        {u"1E+2", true, 100.0},
        {u"1e-400", true, 0.0},
        {u"1e400", false, 0},
        {u".", false, 0},
        {u"", false, 0},
        {u"-", false, 0},
        {u"1e", false, 0},
        {u"1e+", false, 0},
        {u"1.2.3", false, 0},
        {u"1,5", false, 0},
        {u"1 000", false, 0},
        {u"INF", false, 0},
        {u"nan", false, 0},
        {u"0x1p3", false, 0},
        {u"\t1", false, 0},
    });
    // Only the given separator counts, so with a comma even "2.5" is refused.
    checkFloatCases(u',', {
        {u"2,5", true, 2.5},
        {u"2.5", false, 0},
        {u"-1,25e1", true, -12.5},
    });
}

// Every text reads as std::from_chars reads it, bit for bit: short decimals (read directly),
// long digit strings, leading zeros, exponents and the largest exactly divisible mantissas.
TEST(NumberParsing, FloatConversionAgreesWithFromChars)
{
    // The fixed seed gives the same texts in each run, so a failure can be repeated.
    std::mt19937_64 random(20241230);
    // 9007199254740992 is 2 to the power of 53. The next whole number has no exact double and must
    // be rounded, so the first two texts lie on both sides of that limit.
    std::vector<std::string> texts = {"9007199254740992", "9007199254740993", "0.9007199254740993",
                                      "1234567890123456789", "12345678901234567890", "0.0000000000000000000001",
                                      "0.00000000000000000000001", "-0", "-0.0", "000123.4500", "5.", ".5",
                                      "1e22", "4.35e-3", "99999999999999999999e-5"};
    for (int i = 0; i < 20000; ++i) {
        std::string text = i % 3 == 0 ? "-" : "";
        const int digits = 1 + int(random() % 22);
        // Ranges from 0 to digits, but neither end puts a point into the loop's output, so some
        // texts are whole numbers and no generated one begins or ends with a point.
        const int point = int(random() % (digits + 1));
        for (int k = 0; k < digits; ++k) {
            if (k == point && k > 0)
                text += '.';
            text += char('0' + random() % 10);
        }
        // Every seventeenth text gets an exponent from -20 to 19, written without a plus sign. The
        // check for "+" further down relies on that.
        if (i % 17 == 0)
            text += "e" + std::to_string(int(random() % 40) - 20);
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        double expected = 0;
        ASSERT_EQ(std::from_chars(text.data(), text.data() + text.size(), expected).ec, std::errc()) << text;
        const QString qtext = QString::fromLatin1(text.data(), qsizetype(text.size()));
        // Each text is read twice: as it is, and with spaces and a plus sign in place of any
        // minus. "-12" is also tried as "  +12", for which the absolute value is wanted.
        for (const QString& form : {qtext, QString(u"  +"_s + (text[0] == '-' ? qtext.mid(1) : qtext))}) {
            double value = 0;
            ASSERT_TRUE(TryTextToFloat(form, u'.', value)) << text;
            const double wanted = form.contains(u'+') ? std::fabs(expected) : expected;
            // Compares the bytes, because == would treat -0.0 and 0.0 as equal and miss a lost
            // sign.
            ASSERT_EQ(std::memcmp(&value, &wanted, sizeof value), 0) << text << " read " << value;
        }
        double comma = 0;
        ASSERT_TRUE(TryTextToFloatDotOrComma(QString(qtext).replace(u'.', u','), comma)) << text;
        ASSERT_EQ(std::memcmp(&comma, &expected, sizeof comma), 0) << text;
    }
}

TEST(NumberParsing, DotOrCommaIsTheDotReadingOfTheTextWithCommasAsDots)
{
    // Both characters count as the same separator, so "1,5.3" has two of them and fails, just as
    // "1.5.3" would. A comma is not taken as a thousands separator.
    const struct {
        const char16_t* text;
        bool ok;
        double value;
    } cases[] = {
        {u"2,5", true, 2.5},  {u"2.5", true, 2.5},   {u" -1,25e1 ", true, -12.5}, {u"1,5.3", false, 0},
        {u"1.5,3", false, 0}, {u"1,,5", false, 0},   {u",5", true, 0.5},          {u"1e,5", false, 0},
        {u"", false, 0},      {u",", false, 0},      {u"5,", true, 5},            {u"1 000,5", false, 0},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        double value = -1;
        EXPECT_EQ(TryTextToFloatDotOrComma(text, value), c.ok) << text.toStdString();
        double dotted = -1;
        EXPECT_EQ(TryTextToFloat(QString(text).replace(u',', u'.'), u'.', dotted), c.ok) << text.toStdString();
        if (c.ok) {
            // Exact comparison works because the expected values, such as 2.5 and -12.5, have
            // exact binary forms.
            EXPECT_EQ(value, c.value) << text.toStdString();
            EXPECT_EQ(dotted, c.value) << text.toStdString();
        }
    }
}

TEST(NumberParsing, LocaleConversionUsesTheDefaultLocaleSeparator)
{
    double value = 0;
    {
        // The locale applies until the end of the block, so each half sees its own separator. The
        // other locale's separator must make the reading fail, not be skipped.
        ScopedDefaultLocale locale(ScopedDefaultLocale::English());
        EXPECT_EQ(LocaleDecimalSeparator(), QChar(u'.'));
        EXPECT_TRUE(TryTextToFloat(QStringLiteral("3.25"), value));
        EXPECT_DOUBLE_EQ(value, 3.25);
        EXPECT_FALSE(TryTextToFloat(QStringLiteral("3,25"), value));
    }
    {
        ScopedDefaultLocale locale(ScopedDefaultLocale::German());
        EXPECT_EQ(LocaleDecimalSeparator(), QChar(u','));
        EXPECT_TRUE(TryTextToFloat(QStringLiteral("3,25"), value));
        EXPECT_DOUBLE_EQ(value, 3.25);
        EXPECT_FALSE(TryTextToFloat(QStringLiteral("3.25"), value));
        EXPECT_DOUBLE_EQ(TextToFloat(QStringLiteral("-0,5")), -0.5);
    }
}

TEST(NumberParsing, LongTextsAndViews)
{
    // Longer than the stack buffer of the reader.
    const QString digits = QString(120, u'1') + QStringLiteral(".5e-100");
    // The wrong character comes last, after 200 digits, so a reader that cuts long texts short
    // would miss it.
    const QString wrong = QString(200, u'1') + u'x';
    const QString padded = QString(300, u' ') + QStringLiteral("2.5");
    double value = 0;
    ASSERT_TRUE(TryTextToFloat(digits, u'.', value));
    // 120 ones times 1e-100 are about 1.11e19. The expected constant has 16 digits and is about
    // 1100 too small, which the tolerance covers.
    EXPECT_NEAR(value, 1.111111111111111e19, 1e5);
    EXPECT_FALSE(TryTextToFloat(wrong, u'.', value));
    EXPECT_TRUE(TryTextToFloat(padded, u'.', value));
    EXPECT_DOUBLE_EQ(value, 2.5);
    // A view into a larger text reads only its own characters.
    const QString text = QStringLiteral("12.5|7");
    // The view ends before the "|" without a terminating zero, so the reader has to go by its
    // length: "12.5" and nothing after it.
    ASSERT_TRUE(TryTextToFloat(QStringView(text).left(4), u'.', value));
    EXPECT_DOUBLE_EQ(value, 12.5);
    EXPECT_TRUE(TryTextToFloat(QStringLiteral("4.9e-324"), u'.', value)) << "the smallest denormal";
    EXPECT_GT(value, 0);
}

TEST(NumberParsing, TextToFloatRaisesTheConversionError)
{
    // The separator is passed in, so the outcome does not depend on the default locale.
    try {
        TextToFloat(QStringLiteral("x1"), u'.');
        FAIL() << "no error raised";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'x1' is not a valid floating-point value."));
    }
}

} // namespace
} // namespace NumberParsing_test
