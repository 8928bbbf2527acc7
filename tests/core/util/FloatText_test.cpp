/*
 * Checks how numbers become text, first against tables of exact texts and then against a slow
 * second calculation of the same rounding rule. For the latter, TrickyValues supplies numbers
 * close to rounding halves, TEighteenDigits works out the expected text digit by digit, and
 * ExpectNumberOfText reads the result back and compares it with the number the text object
 * reports. The tolerance and rounding helpers have a test of their own, because RoundToDecimals
 * treats halves differently from the text functions.
 */
#include "core/util/FloatText.h"
#include "core/util/FormatSettings.h"
#include "core/util/NumberParsing.h"
#include "tests/core/util/TextTest_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace FloatText_test {
namespace {

struct FloatCase {
    double value;
    // Significant digits in the table for the general form, decimals in the one for the fixed
    // form.
    int digits;
    const char16_t* expected;
};

TEST(FloatText, GeneralFormIsShortestWithinThePrecision)
{
    // The plain form ends where the digits before the point exceed the precision: 999999999999999
    // has 15 and stays plain, 1e15 would need 16 and becomes 1E15. At the small end 0.0001 is
    // still plain and 0.00001 is not. The sum 0.1 + 0.2 is slightly above 0.3 in binary, which 15
    // digits no longer show.
    const FloatCase cases[] = {
        {0, 15, u"0"},
        {-0.0, 15, u"0"},
        {0.5, 15, u"0.5"},
        {1234.5, 15, u"1234.5"},
        {-1234.5, 15, u"-1234.5"},
        {0.1, 15, u"0.1"},
        {0.1 + 0.2, 15, u"0.3"},
        {1.0 / 3, 15, u"0.333333333333333"},
        {2.0 / 3, 15, u"0.666666666666667"},
        {100, 15, u"100"},
        {999999999999999, 15, u"999999999999999"},
        {1e15, 15, u"1E15"},
        {1.5e20, 15, u"1.5E20"},
        {0.0001, 15, u"0.0001"},
        {0.00001, 15, u"1E-5"},
        {1.5e-7, 15, u"1.5E-7"},
        {-2.5e-300, 15, u"-2.5E-300"},
        {123456.789, 12, u"123456.789"},
        {1.0 / 3, 12, u"0.333333333333"},
        {1234567890123.0, 12, u"1.23456789012E12"},
        {1.5, 1, u"2"},
        {0.25, 1, u"0.3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToTextGeneral(c.value, c.digits, 0, u'.'), QString::fromUtf16(c.expected)) << c.value;
    EXPECT_EQ(FloatToTextGeneral(1234.5, 15, 0, u','), QStringLiteral("1234,5"));
    // The third argument is the least number of exponent digits: 3 pads 20 to 020, while the 0
    // used above adds nothing.
    EXPECT_EQ(FloatToTextGeneral(1e20, 15, 3, u'.'), QStringLiteral("1E020"));
    EXPECT_EQ(FloatToTextGeneral(std::nan(""), 15, 0, u'.'), QStringLiteral("NAN"));
    EXPECT_EQ(FloatToTextGeneral(-std::numeric_limits<double>::infinity(), 15, 0, u'.'), QStringLiteral("-INF"));
}

TEST(FloatText, FixedFormRoundsFifteenDigitsThenTheDecimals)
{
    // The sign is dropped when nothing but zeros remains: -0.001 gives 0.00, while -0.005 is a
    // half, rounds away from zero and keeps its sign. With 16 digits before the point the fixed
    // form gives way to the exponent form. Decimals beyond the 15 digits are filled with zeros, as
    // 1/3 with 18 decimals shows.
    const FloatCase cases[] = {
        {1234.5, 2, u"1234.50"},
        {0, 2, u"0.00"},
        {-0.001, 2, u"0.00"},
        {-0.005, 2, u"-0.01"},
        {0.125, 2, u"0.13"},
        {2.675, 2, u"2.68"}, // the binary value lies below 2.675; at 15 digits it is 2.675
        {1.005, 2, u"1.01"},
        {0.5, 0, u"1"},
        {0.4, 0, u"0"},
        {0.04, 0, u"0"},
        {9.995, 2, u"10.00"},
        {999.9996, 3, u"1000.000"},
        {-12.345, 1, u"-12.3"},
        {12.3456, 0, u"12"},
        {1e-20, 4, u"0.0000"},
        {123456789012345.0, 2, u"123456789012345.00"},
        {1234567890123456.0, 2, u"1.23456789012346E15"},
        {1.0 / 3, 18, u"0.333333333333333000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToTextFixed(c.value, c.digits, u'.'), QString::fromUtf16(c.expected)) << c.value;
    EXPECT_EQ(FloatToTextFixed(1234.5, 2, u','), QStringLiteral("1234,50"));
    // With 18 digits the binary value shows: 2.67499999999999982.
    EXPECT_EQ(FloatToTextFixed(2.675, 2, u'.', 18), QStringLiteral("2.67"));
}

TEST(FloatText, NumberAndCurrencyForms)
{
    EXPECT_EQ(FloatToTextNumber(1234567.891, 2, u'.', u','), QStringLiteral("1,234,567.89"));
    EXPECT_EQ(FloatToTextNumber(-1234567.891, 2, u',', u'.'), QStringLiteral("-1.234.567,89"));
    EXPECT_EQ(FloatToTextNumber(123, 0, u'.', u','), QStringLiteral("123"));
    // Grouping has to follow rounding, since 999.5 gains its fourth digit only by being rounded
    // up.
    EXPECT_EQ(FloatToTextNumber(999.5, 0, u'.', u','), QStringLiteral("1,000"));
    // A null QChar as thousand separator switches grouping off.
    EXPECT_EQ(FloatToTextNumber(0.5, 1, u'.', QChar()), QStringLiteral("0.5"));
    EXPECT_EQ(FloatToTextNumber(123456, 1, u'.', QChar()), QStringLiteral("123456.0"));

    const TFormatSettings de = GermanFormatSettings();
    const TFormatSettings en = EnglishFormatSettings();
    EXPECT_EQ(FloatToTextCurrency(1234.5, 2, de), QStringLiteral("1.234,50 \u20AC"));
    EXPECT_EQ(FloatToTextCurrency(-1234.5, 2, de), QStringLiteral("-1.234,50 \u20AC"));
    EXPECT_EQ(FloatToTextCurrency(1234.5, 2, en), QStringLiteral("$1,234.50"));
    // Rounds the half away from zero to 1,235, and the brackets of the layout take the place of
    // the minus sign.
    EXPECT_EQ(FloatToTextCurrency(-1234.5, 0, en), QStringLiteral("($1,235)"));
    EXPECT_EQ(FloatToTextCurrency(-0.001, 2, en), QStringLiteral("$0.00")) << "rounds to zero: no negative layout";
}

TEST(FloatText, ExponentForm)
{
    // The second argument counts all significant digits, so 15 means one before the point and 14
    // behind it.
    EXPECT_EQ(FloatToTextExponent(1500, 15, 3, u'.'), QStringLiteral("1.50000000000000E+003"));
    EXPECT_EQ(FloatToTextExponent(-0.00015, 4, 3, u','), QStringLiteral("-1,500E-004"));
    EXPECT_EQ(FloatToTextExponent(0, 3, 3, u'.'), QStringLiteral("0.00E+000"));
    // Rounding 9.99 to two digits carries into a new first digit, so the exponent rises to 1 and
    // the mantissa is 1.0 rather than 10.
    EXPECT_EQ(FloatToTextExponent(9.99, 2, 0, u'.'), QStringLiteral("1.0E+1"));
    EXPECT_EQ(FloatToTextExponent(1e300, 1, 3, u'.'), QStringLiteral("1E+300"));
}

TEST(FloatText, ExpandedFormReadsBackAsTheSameValue)
{
    EXPECT_EQ(FloatToTextExpanded(1.5e-3, 18, u'.'), QStringLiteral("0.0015"));
    EXPECT_EQ(FloatToTextExpanded(1.1e-3, 18, u'.'), QStringLiteral("0.0011"));
    EXPECT_EQ(FloatToTextExpanded(1.23456789e5, 18, u','), QStringLiteral("123456,789"));
    EXPECT_EQ(FloatToTextExpanded(1e10, 18, u'.'), QStringLiteral("10000000000"));
    // The text stops at 18 decimals: 1.234e-17 keeps only its first two digits, and 1e-20 below
    // leaves nothing but 0.
    EXPECT_EQ(FloatToTextExpanded(1.234e-17, 18, u'.'), QStringLiteral("0.000000000000000012"));
    EXPECT_EQ(FloatToTextExpanded(1e-20, 18, u'.'), QStringLiteral("0"));
    EXPECT_EQ(FloatToTextExpanded(-2.5e2, 18, u'.'), QStringLiteral("-250"));
    EXPECT_EQ(FloatToTextExpanded(1.5e20, 18, u'.'), QStringLiteral("1.5E20"));
}

TEST(FloatText, ToleranceAndRounding)
{
    // Near zero the tolerance is absolute, 1E-12. At 1e6 the relative part widens it to 1E-6, so a
    // difference of 1e-7 passes and one of 1e-5 does not.
    EXPECT_TRUE(SameRealValue(1.0, 1.0 + 1e-13));
    EXPECT_FALSE(SameRealValue(1.0, 1.0 + 1e-11));
    EXPECT_TRUE(SameRealValue(0, 1e-12));
    EXPECT_FALSE(SameRealValue(0, 2e-12));
    EXPECT_TRUE(SameRealValue(1e6, 1e6 + 1e-7)) << "relative part: 1E-12 times the smaller value";
    EXPECT_FALSE(SameRealValue(1e6, 1e6 + 1e-5));
    EXPECT_TRUE(SameRealValue(-5, -5));

    // Halves go to the even neighbour here: 2.5 gives 2 and 3.5 gives 4. The text functions round
    // them away from zero, so 0.125 becomes 0.12 here but 0.13 in FloatToTextFixed, and one cannot
    // replace the other.
    EXPECT_DOUBLE_EQ(RoundToDecimals(2.5, 0), 2);
    EXPECT_DOUBLE_EQ(RoundToDecimals(3.5, 0), 4);
    EXPECT_DOUBLE_EQ(RoundToDecimals(-2.5, 0), -2);
    EXPECT_DOUBLE_EQ(RoundToDecimals(1.46484375, 2), 1.46);
    EXPECT_DOUBLE_EQ(RoundToDecimals(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(RoundToDecimals(1250, -2), 1200);
    // Scaling by 1e10 would give 1e310, beyond the largest double of about 1.8e308.
    EXPECT_DOUBLE_EQ(RoundToDecimals(1e300, 10), 1e300) << "no overflow when scaling";
}

// The rule written out the long way: the 18 significant digits of the binary value, rounded
// halves away from zero at the precision (and, for the fixed form, at the decimals).
struct TEighteenDigits {
    std::string Digits;   // without trailing zeros; "" for 0
    int Exponent = 0;     // of the first digit
    bool Negative = false;

    // Scientific form with 17 decimals yields the 18 digits: 2.675 becomes 267499999999999982 with
    // exponent 0. Rounding to 15 digits then leaves 2675, and only a second RoundAt by the caller
    // cuts at the decimals, which is how 2.675 reaches 2.68.
    TEighteenDigits(double value, int precision)
        : Negative(std::signbit(value))
    {
        char buffer[64];
        const char* end =
            std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 17).ptr;
        const char* p = buffer;
        for (; p < end && *p != 'e'; ++p)
            if (*p != '.')
                Digits += *p;
        Exponent = std::atoi(p + 1);
        if (value == 0)
            Digits.clear();
        RoundAt(precision);
    }
    // Keeps that many digits, counted from the first one. For 9.995 with two decimals keep is 3:
    // the last 5 rounds up, 999 turns to 000, a 1 goes in front and the exponent rises to 1,
    // giving 10.00.
    void RoundAt(int keep)
    {
        if (keep >= int(Digits.size()))
            return Trim();
        // The first digit then lies at least two places behind the last one kept, so the value is
        // below a tenth of that place and cannot round up. With keep at 0 the first digit still
        // decides: 0.005 becomes 0.01.
        if (keep < 0) {
            Digits.clear();
            return;
        }
        const bool up = Digits[size_t(keep)] >= '5';
        Digits.resize(size_t(keep));
        if (up) {
            int i = keep - 1;
            while (i >= 0 && Digits[size_t(i)] == '9')
                Digits[size_t(i--)] = '0';
            if (i < 0) {
                Digits.insert(Digits.begin(), '1');
                ++Exponent;
            } else {
                ++Digits[size_t(i)];
            }
        }
        Trim();
    }
    // The general-form test derives its number of decimals from the length of Digits, so zeros
    // left at the end would lengthen the expected text.
    void Trim()
    {
        while (!Digits.empty() && Digits.back() == '0')
            Digits.pop_back();
    }
    // Positions outside the digits read as 0, behind the last digit as well as before the first
    // one of a small number.
    char At(int i) const { return i >= 0 && i < int(Digits.size()) ? Digits[size_t(i)] : '0'; }
    // The decimal k stands at index Exponent + k. For 0.05 the digits are "5" and the exponent is
    // -2, so k = 1 reads index -1 as 0 and k = 2 reads the 5.
    QString Fixed(int decimals) const
    {
        QString text = Negative && !Digits.empty() ? QStringLiteral("-") : QString();
        for (int i = 0; i <= std::max(Exponent, 0); ++i)
            text += QChar(Exponent < 0 || Digits.empty() ? '0' : At(i));
        if (decimals > 0)
            text += u'.';
        for (int k = 1; k <= decimals; ++k)
            text += QChar(Digits.empty() ? '0' : At(Exponent + k));
        return text;
    }
};

// Values of every kind, and those next to a half of the last kept digit, where shortest and
// eighteen digits could round apart.
std::vector<double> TrickyValues(int precision)
{
    // The fixed seed makes a build produce the same values on each run, so a failure can be
    // repeated.
    std::mt19937_64 random(20241231);
    std::vector<double> values;
    // Drawing the exponent instead of the value spreads the numbers evenly over the magnitudes
    // from 1E-6 to 1E9.
    std::uniform_real_distribution<double> exponent(-6.0, 9.0);
    for (int i = 0; i < 4000; ++i)
        values.push_back((i % 2 ? -1 : 1) * std::pow(10.0, exponent(random)));
    std::uniform_int_distribution<int> shift(-8, 2);
    for (int i = 0; i < 8000; ++i) {
        // The half between two texts of the precision, then its binary neighbours.
        std::uniform_int_distribution<long long> lead(1, 9);
        std::string text = std::to_string(lead(random));
        for (int k = 1; k < precision; ++k)
            text += char('0' + random() % 10);
        // With precision 15 and shift 0 this gives sixteen digits, the last a 5, and e-14: a
        // number between 10 and 100 whose sixteenth digit is the half.
        text += "5e" + std::to_string(shift(random) - precision + 1);
        double half = std::strtod(text.c_str(), nullptr);
        for (int step = 0; step < 3; ++step) {
            values.push_back(half);
            half = std::nextafter(half, i % 2 ? 0.0 : 1e300);
        }
    }
    // The halves of the decimals the tests ask for (as 2.675 is for two), of up to 13 digits.
    for (int i = 0; i < 8000; ++i) {
        // For two decimals a random 267 becomes "2675e-3", which is 2.675.
        const int decimals = std::array<int, 4>{0, 2, 6, 8}[size_t(i % 4)];
        const std::string text = std::to_string(random() % 100000000000ull) + "5e-" + std::to_string(decimals + 1);
        double half = std::strtod(text.c_str(), nullptr);
        for (int step = 0; step < 3; ++step) {
            values.push_back(i % 3 ? half : -half);
            half = std::nextafter(half, i % 2 ? 0.0 : 1e300);
        }
    }
    for (int k = 0; k < 2000; ++k)
        values.push_back(double(k) / 1000.0 + 45000.0);
    return values;
}

// The number a text says it reads as is the one the number reader reads, bit for bit.
void ExpectNumberOfText(const TNumberChars& chars)
{
    // The check is one-sided: when Number reports no value, nothing is compared. Comparing bytes
    // instead of using == also tells 0 from -0.
    double known = 0;
    double read = 0;
    const bool readable = TryTextToFloatDotOrComma(chars.View(), read);
    if (chars.Number(known)) {
        ASSERT_TRUE(readable) << chars.ToString().toStdString();
        ASSERT_EQ(std::memcmp(&known, &read, sizeof known), 0) << chars.ToString().toStdString() << " " << known;
    }
}

TEST(FloatText, FixedAndGeneralFormsFollowTheEighteenDigitRule)
{
    qsizetype checked = 0;
    for (const double value : TrickyValues(15)) {
        // From here on the fixed form changes to an exponent, which TEighteenDigits::Fixed does
        // not write.
        if (std::fabs(value) >= 1e15)
            continue;
        for (const int decimals : {0, 2, 6, 8}) {
            TEighteenDigits digits(value, 15);
            // Exponent + 1 is the number of digits before the point: 1234.5 has exponent 3, so two
            // decimals keep six digits.
            digits.RoundAt(digits.Exponent + 1 + decimals);
            const QString expected = digits.Fixed(decimals);
            ASSERT_EQ(FloatToTextFixed(value, decimals, u'.'), expected) << value << " with " << decimals;
            // 0 and 8 decimals use the comma, 2 and 6 the point, so both kinds of text are read
            // back.
            const TNumberChars chars = FloatCharsFixed(value, decimals, decimals % 4 ? u'.' : u',');
            ASSERT_EQ(QString(chars.ToString()).replace(u',', u'.'), expected) << value;
            ExpectNumberOfText(chars);
            ++checked;
        }
    }
    // Guards against the loop passing because it skipped its values; 54000 values with four
    // settings allow 216000 checks at most.
    EXPECT_GT(checked, 100000);
    // The general form with 12 and 15 digits, as records and curve tables write numbers.
    for (const int precision : {12, 15}) {
        for (const double value : TrickyValues(precision)) {
            const TEighteenDigits digits(value, precision);
            // Leaves out zero and whatever the general form writes with an exponent, since Fixed
            // gives plain digits only.
            if (digits.Digits.empty() || digits.Exponent + 1 > precision || digits.Exponent < -4)
                continue;
            // The decimals needed to show each digit: 1234.5 has five digits and exponent 3, so
            // one. For 100 the digits are just "1" and the result is -2, hence the lower bound of
            // 0.
            const int decimals = std::max(0, int(digits.Digits.size()) - digits.Exponent - 1);
            ASSERT_EQ(FloatToTextGeneral(value, precision, 0, u'.'), digits.Fixed(decimals)) << value;
            const TNumberChars chars = FloatCharsGeneral(value, precision, 0, u'.');
            ASSERT_EQ(chars.ToString(), digits.Fixed(decimals)) << value;
            ExpectNumberOfText(chars);
        }
    }
}

} // namespace
} // namespace FloatText_test
