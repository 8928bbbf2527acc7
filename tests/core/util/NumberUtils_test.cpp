#include "core/util/NumberParsing.h"
#include "core/util/NumberUtils.h"
#include "tests/core/util/TextTest_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace NumberUtils_test {
namespace {

QString U(const char16_t* text)
{
    return QString::fromUtf16(text);
}

TEST(NumberUtils, Bits)
{
    EXPECT_TRUE(TestBit8(0x180, 7));
    EXPECT_FALSE(TestBit8(0x180, 8)) << "only the low byte";
    EXPECT_FALSE(TestBit8(0xFF, -1));
    EXPECT_TRUE(TestBit32(qint32(0x80000000u), 31));
    EXPECT_FALSE(TestBit32(-1, 32));
    EXPECT_TRUE(TestBitU32(0x80000000u, 31));

    qint32 s = 0;
    SetBit32(s, 31);
    EXPECT_EQ(s, qint32(0x80000000u));
    SetBit32(s, 31);
    EXPECT_EQ(s, qint32(0x80000000u)) << "no change when already set";
    SetBit32(s, 32);
    ClearBit32(s, -1);
    EXPECT_EQ(s, qint32(0x80000000u)) << "bits outside 0..31 change nothing";
    ClearBit32(s, 31);
    EXPECT_EQ(s, 0);
    quint32 u = 0;
    SetBitU32(u, 4);
    EXPECT_EQ(u, 16u);
    ClearBitU32(u, 4);
    EXPECT_EQ(u, 0u);

    EXPECT_EQ(CopyBit32(0, 4, 2), 4);
    EXPECT_EQ(CopyBit32(7, 0, 1), 5);
    EXPECT_TRUE(SameBit(4, 5, 2));
    EXPECT_FALSE(SameBit(4, 5, 0));

    quint32 colour = 0x00112233;
    SetColorByte(colour, 0xAA, 1);
    EXPECT_EQ(colour, 0x001122AAu);
    SetColorByte(colour, 0xBB, 3);
    EXPECT_EQ(colour, 0x00BB22AAu);
    SetColorByte(colour, 0xCC, 4);
    EXPECT_EQ(colour, 0xCCBB22AAu);
    SetColorByte(colour, 0xDD, 5);
    EXPECT_EQ(colour, 0xCCBB22AAu);
    EXPECT_EQ(LowBitsToFlags(0x1A).to_ulong(), 0xAul);
}

TEST(NumberUtils, RoundHalfEvenTruncAndMulDiv)
{
    struct Case {
        double value;
        qint64 round;
        qint64 trunc;
    };
    const Case cases[] = {
        {0.5, 0, 0},   {1.5, 2, 1},    {2.5, 2, 2},     {-0.5, 0, 0},   {-1.5, -2, -1},
        {-2.5, -2, -2}, {2.4999999, 2, 2}, {2.5000001, 3, 2}, {-7.6, -8, -7}, {1e15 + 0.5, qint64(1e15), qint64(1e15)},
        {4503599627370497.0, 4503599627370497LL, 4503599627370497LL},   // beyond 2^52: already whole
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.value), c.round) << c.value;
        EXPECT_EQ(TruncTowardZero(c.value), c.trunc) << c.value;
    }
    EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
    EXPECT_EQ(RoundHalfEven(1e300), std::numeric_limits<qint64>::max());
    EXPECT_EQ(RoundHalfEven(-INFINITY), std::numeric_limits<qint64>::min());
    EXPECT_EQ(TruncTowardZero(std::nan("")), 0);
    EXPECT_EQ(TruncTowardZero(-1e300), std::numeric_limits<qint64>::min());

    // The exact 64-bit product, rounded halves to even; -1 as the platform answers failures.
    EXPECT_EQ(MulDiv(10, 3, 4), 8);            // 7.5
    EXPECT_EQ(MulDiv(9, 1, 2), 4);             // 4.5
    EXPECT_EQ(MulDiv(-9, 1, 2), -4);
    EXPECT_EQ(MulDiv(11, 1, -2), -6);          // -5.5
    EXPECT_EQ(MulDiv(7, 1, 3), 2);
    EXPECT_EQ(MulDiv(8, 1, 3), 3);
    EXPECT_EQ(MulDiv(2000000000, 2000000000, 2000000000), 2000000000) << "no 32-bit overflow in the product";
    EXPECT_EQ(MulDiv(5, 1, 0), -1);
    EXPECT_EQ(MulDiv(2000000000, 4, 2), -1) << "a result beyond 32 bits";
}

TEST(NumberUtils, SmallNumericOperations)
{
    EXPECT_EQ(MinInteger(3, -2), -2);
    EXPECT_EQ(MaxInteger(3, -2), 3);
    EXPECT_DOUBLE_EQ(MinReal(1.5, 2), 1.5);
    EXPECT_DOUBLE_EQ(MaxReal(1.5, 2), 2);
    EXPECT_DOUBLE_EQ(MidValue(10, 4), 7);
    EXPECT_DOUBLE_EQ(MidValue(-4, 4), 0);
    EXPECT_EQ(SignOfInt(-3), -1);
    EXPECT_EQ(SignOfInt(0), 1);
    EXPECT_EQ(SignOfReal(0), 1);
    EXPECT_EQ(SignOfReal(-0.1), -1);
    qint32 a = 1;
    qint32 b = 2;
    SwapInts(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    EXPECT_DOUBLE_EQ(Log10Safe(1000), 3);
    EXPECT_DOUBLE_EQ(Log10Safe(0), 0);
    EXPECT_DOUBLE_EQ(Log10Safe(-5), 0);
    EXPECT_DOUBLE_EQ(Pow10(3), 1000);
    EXPECT_DOUBLE_EQ(Pow10(-2), 0.01);

    const struct {
        quint16 value, step, expected;
    } steps[] = {{17, 5, 15}, {17, 20, 0}, {17, 2, 16}, {17, 3, 17}, {155, 50, 150}, {155, 100, 100}, {155, 10, 150},
                 {0, 0, 0}, {65535, 100, 65500}};
    for (const auto& c : steps)
        EXPECT_EQ(RoundToStep(c.value, c.step), c.expected) << c.value << " by " << c.step;

    const struct {
        bool first, second;
        int mode, expected;
    } flags[] = {{true, false, 1, 2}, {false, true, 1, 0}, {false, false, 2, 1}, {true, true, 2, 0},
                 {true, true, 3, 0},  {true, false, 3, 2}, {false, true, 3, 1}, {true, false, 4, 0}};
    for (const auto& c : flags)
        EXPECT_EQ(CompareFlagState(c.first, c.second, c.mode), c.expected) << c.mode;

    const struct {
        double value;
        int expected;
    } exponents[] = {{1, 0},     {9.99, 0},   {10, 1},      {999.9, 2}, {1000, 3},          {1e15, 15},
                     {0.5, -1},  {0.05, -2},  {0.0012, -3}, {1e-8, -8}, {0.000000004, -9},  {0, -9},
                     {-3, -9},   {0.999999999, 0}};
    for (const auto& c : exponents)
        EXPECT_EQ(LeadingDigitExponent(c.value), c.expected) << c.value;
}

// Number texts under a German and an English settings value: the dot forms never change.
TEST(NumberUtils, NumberTextsInDotAndLocaleForm)
{
    const struct {
        const char* name;
        QString (*write)(double);
        double value;
        const char16_t* english;
        const char16_t* german;
    } cases[] = {
        {"fixed dot", [](double v) { return FloatToStrFixedDot(v, 2); }, 1234.5, u"1234.50", u"1234.50"},
        {"fixed local", [](double v) { return FloatToStrFixedLocal(v, 2); }, 1234.5, u"1234.50", u"1234,50"},
        {"fixed local 0", [](double v) { return FloatToStrFixedLocal(v, 0); }, -2.5, u"-3", u"-3"},
        {"general dot", FloatToStrDot, 0.1, u"0.1", u"0.1"},
        {"general dot exponent", FloatToStrDot, 1.5e-7, u"1.5E-7", u"1.5E-7"},
        {"general local", [](double v) { return FloatToStrLocal(v); }, -12.25, u"-12.25", u"-12,25"},
        {"short dot", FloatToStrShort, 1.0 / 3, u"0.333333333333", u"0.333333333333"},
        {"short expanded", FloatToStrShort, 1.5e-7, u"0.00000015", u"0.00000015"},
        {"short large", FloatToStrShort, 1234567890123.0, u"1234567890120", u"1234567890120"},
        {"short local", FloatToStrShortLocal, 2.5e-6, u"0.0000025", u"0,0000025"},
        {"thousands", [](double v) { return FloatToStrThousands(v, 2); }, -1234567.891, u"-1,234,567.89",
         u"-1.234.567,89"},
        {"thousands 0", [](double v) { return FloatToStrThousands(v, 0); }, 999.4, u"999", u"999"},
        {"exponent dot", FloatToExpText, 1500, u"1.5E+003", u"1.5E+003"},
        {"exponent keeps one decimal", FloatToExpText, 1, u"1.0E+000", u"1.0E+000"},
        {"exponent negative", FloatToExpText, -0.000123456, u"-1.23456E-004", u"-1.23456E-004"},
        {"exponent local", FloatToExpTextLocal, 2.5, u"2.5E+000", u"2,5E+000"},
    };
    for (const auto& locale : {EnglishFormatSettings(), GermanFormatSettings()}) {
        ScopedFormatSettings settings(locale);
        const bool german = locale.DecimalSeparator == u',';
        for (const auto& c : cases)
            EXPECT_EQ(c.write(c.value), U(german ? c.german : c.english)) << c.name << (german ? " (de)" : " (en)");
    }
}

TEST(NumberUtils, ExpandExponentText)
{
    const struct {
        const char16_t* text;
        const char16_t* dot;
    } cases[] = {
        {u"1.5E-3", u"0.0015"}, {u"1e3", u"1000"},     {u"-2.5E+2", u"-250"}, {u"1.23456789E5", u"123456.789"},
        {u"12.5", u"12.5"},     {u"abcE", u"abcE"},    {u"", u""},            {u"1,5E3", u"1,5E3"},
        {u"1E-20", u"0"},       {u"1.5E20", u"1.5E20"}};
    for (const auto& c : cases)
        EXPECT_EQ(ExpandExponentText(U(c.text)), U(c.dot)) << U(c.text).toStdString();
    ScopedFormatSettings german(GermanFormatSettings());
    EXPECT_EQ(ExpandExponentTextLocal(U(u"1,5E-3")), U(u"0,0015"));
    EXPECT_EQ(ExpandExponentTextLocal(U(u"1.5E-3")), U(u"1.5E-3")) << "not readable in the locale form";
}

TEST(NumberUtils, ByteSizesZeroPaddingAndSeparators)
{
    EXPECT_EQ(FormatByteSize(1500), U(u"1.46 KB"));
    EXPECT_EQ(FormatByteSize(0), U(u"0 B"));
    EXPECT_EQ(FormatByteSize(1023), U(u"1023 B"));
    EXPECT_EQ(FormatByteSize(1024), U(u"1 KB"));
    EXPECT_EQ(FormatByteSize(1500, true), U(u"1.46 KiloByte"));
    EXPECT_EQ(FormatByteSize(5ull * 1024 * 1024 * 1024 + 1), U(u"5 GB"));
    EXPECT_EQ(FormatByteSize(18446744073709551615ull), U(u"16 EB"));
    {
        ScopedFormatSettings german(GermanFormatSettings());
        EXPECT_EQ(FormatByteSize(1500), U(u"1,46 KB"));
        EXPECT_EQ(DotToLocalDecimalSep(U(u"1.5 and 2.5")), U(u"1,5 and 2,5"));
        EXPECT_EQ(LocalDecimalSepToDot(U(u"1,5")), U(u"1.5"));
    }
    EXPECT_EQ(DotToLocalDecimalSep(U(u"1.5")), U(u"1.5"));

    QString text;
    EXPECT_EQ(IntToStrZeroPad(7, 3, text), 3);
    EXPECT_EQ(text, U(u"007"));
    EXPECT_EQ(IntToStrZeroPad(12345, 3, text), 5);
    EXPECT_EQ(text, U(u"12345"));
    EXPECT_EQ(IntToStrZeroPad(-5, 3, text), 3);
    EXPECT_EQ(text, U(u"-05"));
}

TEST(NumberUtils, Readers)
{
    const struct {
        const char16_t* text;
        bool ok;
        double value;
    } tolerant[] = {
        {u" 3,5 ", true, 3.5}, {u"abc", false, 0}, {u"", false, 0},     {u"-1.5e2", true, -150}, {u"\t2.5\r\n", true, 2.5},
        {u"1,5.3", false, 0},  {u"+7", true, 7},   {u"1 000", false, 0}, {u".5", true, 0.5},      {u"1e400", false, 0},
    };
    for (const auto& c : tolerant) {
        double value = -1;
        EXPECT_EQ(StrToRealChecked(U(c.text), value), c.ok) << U(c.text).toStdString();
        if (c.ok) {
            EXPECT_DOUBLE_EQ(value, c.value) << U(c.text).toStdString();
        }
        EXPECT_DOUBLE_EQ(StrToRealDef0(U(c.text)), c.ok ? c.value : 0.0) << U(c.text).toStdString();
        EXPECT_EQ(IsRealText(U(c.text)), c.ok);
    }
    // The tolerant readers take "," and "." in every locale.
    {
        ScopedFormatSettings german(GermanFormatSettings());
        EXPECT_DOUBLE_EQ(StrToRealDef0(U(u"2.5")), 2.5);
        EXPECT_DOUBLE_EQ(StrToRealDef0(U(u"2,5")), 2.5);
        EXPECT_DOUBLE_EQ(StrToRealStrict(U(u"2.5")), 2.5) << "the strict reader reads the dot form";
    }

    EXPECT_DOUBLE_EQ(StrToRealStrict(U(u"-0.25")), -0.25);
    EXPECT_THROW(StrToRealStrict(U(u"2,5")), EConvertError);
    EXPECT_THROW(StrToRealStrict(QString()), EConvertError);

    EXPECT_EQ(StrToIntDef0(U(u"42")), 42);
    EXPECT_EQ(StrToIntDef0(U(u"4.2")), 0);
    EXPECT_EQ(StrToIntDef0(U(u"2147483648")), 0);
    EXPECT_TRUE(IsIntegerText(U(u"-2147483648")));
    EXPECT_FALSE(IsIntegerText(U(u"")));

    const struct {
        const char16_t* text;
        qint32 value;
    } hex[] = {{u"", 0}, {u"$", 0}, {u"FF", 255}, {u"$1A", 26}, {u"FFFFFFFF", -1}, {u"1G2", 0x12}, {u"ff", 0},
               {u"100000000", 0}};
    for (const auto& c : hex)
        EXPECT_EQ(HexTextToInt(U(c.text)), c.value) << U(c.text).toStdString();
}

TEST(NumberUtils, ComparisonsOfNumberTexts)
{
    EXPECT_TRUE(SameRealText(U(u"1,5"), U(u"1.5")));
    EXPECT_TRUE(SameRealText(U(u"abc"), U(u"0")));
    EXPECT_FALSE(SameRealText(U(u"1"), U(u"1.0001")));

    EXPECT_TRUE(SameNumberText(QString(), QString()));
    EXPECT_FALSE(SameNumberText(QString(), U(u"0")));
    EXPECT_TRUE(SameNumberText(U(u"1.50"), U(u"1.5")));
    EXPECT_FALSE(SameNumberText(U(u"1,5"), U(u"1.5"))) << "read strictly";
    EXPECT_FALSE(SameNumberText(U(u"x"), U(u"x")));

    EXPECT_TRUE(TextEqualsReal(U(u"2,5"), 2.5));
    EXPECT_TRUE(TextEqualsReal(U(u"x"), 0));

    for (const char16_t* code : {u"-99,0", u"-66", u"-77.0", u"-88", u"-999", u" -99 "})
        EXPECT_TRUE(IsMissingValueCode(U(code))) << U(code).toStdString();
    for (const char16_t* other : {u"-98", u"99", u"", u"x", u"-9999"})
        EXPECT_FALSE(IsMissingValueCode(U(other))) << U(other).toStdString();

    const struct {
        const char16_t* a;
        const char16_t* b;
        const char16_t* op;
        bool expected;
    } compare[] = {
        {u"2", u"1", u">", true},   {u"1", u"1", u">", false}, {u"1", u"1", u">=", true}, {u"0.5", u"1", u"<", true},
        {u"1", u"1", u"<=", true},  {u"1", u"2", u"<>", true}, {u"1,0", u"1", u"=", true}, {u"1", u"1", u"<>", false},
        {u"1", u"1", u"==", false}, {u"x", u"1", u"<", false}, {u"1", u"", u">=", false},
    };
    for (const auto& c : compare)
        EXPECT_EQ(CompareNumberTexts(U(c.a), U(c.b), U(c.op)), c.expected)
            << U(c.a).toStdString() << U(c.op).toStdString() << U(c.b).toStdString();
}

TEST(NumberUtils, RangesDecimalsAndCharacterSets)
{
    const struct {
        const char16_t* text;
        bool ok, hasLower, hasUpper;
        double lower, upper;
    } ranges[] = {
        {u"3-5", true, true, true, 3, 5},      {u"3-", true, true, false, 3, 0},      {u"-5", true, false, true, 0, 5},
        {u"2,5 - 7.5", true, true, true, 2.5, 7.5}, {u"4", true, true, false, 4, 0}, {u"", true, false, false, 0, 0},
        {u"a-5", false, true, true, 0, 5},     {u"3-b", false, true, true, 3, 0},     {u"3--5", true, true, true, 3, -5},
    };
    for (const auto& c : ranges) {
        double lower = -1;
        double upper = -1;
        bool hasLower = false;
        bool hasUpper = false;
        EXPECT_EQ(ParseRangeText(U(c.text), lower, upper, hasLower, hasUpper), c.ok) << U(c.text).toStdString();
        EXPECT_EQ(hasLower, c.hasLower) << U(c.text).toStdString();
        EXPECT_EQ(hasUpper, c.hasUpper) << U(c.text).toStdString();
        if (c.ok) {
            EXPECT_DOUBLE_EQ(lower, c.lower) << U(c.text).toStdString();
            EXPECT_DOUBLE_EQ(upper, c.upper) << U(c.text).toStdString();
        }
    }

    EXPECT_EQ(CountDecimals(U(u"1.2300")), 2);
    EXPECT_EQ(CountDecimals(U(u"1.000")), 0);
    EXPECT_EQ(CountDecimals(U(u"12")), 0);
    EXPECT_EQ(CountDecimals(U(u".5.50")), 3) << "after the first point";
    int before = 0;
    int after = 0;
    CountDigits(U(u"123.45"), before, after);
    EXPECT_EQ(before, 3);
    EXPECT_EQ(after, 2);
    CountDigits(U(u"1234"), before, after);
    EXPECT_EQ(before, 4);
    EXPECT_EQ(after, 0);

    EXPECT_TRUE(AllCharsInSet(U(u"1.5"), U(u"0123456789.")));
    EXPECT_FALSE(AllCharsInSet(U(u""), U(u"0123456789.")));
    EXPECT_FALSE(AllCharsInSet(U(u"1x"), U(u"0123456789.")));
    EXPECT_TRUE(IsNumericValueText(U(u"<0.5")));
    EXPECT_TRUE(IsNumericValueText(U(u"-1,5E+3")));
    EXPECT_FALSE(IsNumericValueText(U(u"n.b.")));
}

TEST(NumberUtils, Base35AndTimeStampIdentifiers)
{
    EXPECT_EQ(IntToBase35(0), QString());
    EXPECT_EQ(IntToBase35(34), U(u"Y"));
    EXPECT_EQ(IntToBase35(35), U(u"01"));
    EXPECT_EQ(IntToBase35(36), U(u"11"));
    EXPECT_EQ(IntToBase35(35 * 35 * 35 - 1), U(u"YYY"));
    EXPECT_EQ(IntToBase35(18446744073709551615ull).size(), 13);
    // Read back, least significant digit first.
    const quint64 value = 123456789012345ull;
    const QString text = IntToBase35(value);
    quint64 back = 0;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const char16_t c = text.at(i).unicode();
        back = back * 35 + (c <= u'9' ? c - u'0' : c - u'A' + 10);
    }
    EXPECT_EQ(back, value);

    const QString id = NewTimeStampID();
    EXPECT_EQ(id.size(), 10);
    std::set<QString> ids;
    QString previous = id;
    for (int i = 0; i < 5; ++i) {
        previous = NewUniqueTimeStampID(previous);
        EXPECT_EQ(previous.size(), 10);
        ids.insert(previous);
    }
    EXPECT_EQ(ids.size(), 5u) << "each identifier differs from the one before";
}

TEST(NumberUtils, SplitNumberFields)
{
    TNumberFields fields;
    fields[159] = U(u"old");
    SplitNumberFields(U(u" 1.5  -2E3;+4 x 5.25D-2"), u'.', fields, false);
    EXPECT_EQ(fields[0], U(u"1.5"));
    EXPECT_EQ(fields[1], U(u"-2E3"));
    EXPECT_EQ(fields[2], U(u"4")) << "a \"+\" cannot start a field";
    EXPECT_EQ(fields[3], U(u"5.25D-2"));
    EXPECT_TRUE(fields[4].isEmpty());
    EXPECT_TRUE(fields[159].isEmpty()) << "all fields are emptied first";

    SplitNumberFields(U(u"1,5;2,5"), u',', fields, false);
    EXPECT_EQ(fields[0], U(u"1,5"));
    EXPECT_EQ(fields[1], U(u"2,5"));

    SplitNumberFields(U(u"x 1 2"), u'.', fields, false);
    EXPECT_TRUE(fields[0].isEmpty()) << "a line that begins with another character is not read";
    SplitNumberFields(U(u"12-3"), u'.', fields, false);
    EXPECT_EQ(fields[0], U(u"12-3")) << "a field runs over \"-\"";

    QString many;
    for (int i = 0; i < 200; ++i)
        many += QString::number(i) + u' ';
    SplitNumberFields(many, u'.', fields, false);
    EXPECT_EQ(fields[159], U(u"159"));

    {
        ScopedFormatSettings german(GermanFormatSettings());
        SplitNumberFields(U(u" a ; ;3,5 "), u',', fields, true);
        EXPECT_EQ(fields[0], U(u"a"));
        EXPECT_EQ(fields[1], QString());
        EXPECT_EQ(fields[2], U(u"3,5"));
        EXPECT_TRUE(fields[3].isEmpty());
    }
    SplitNumberFields(U(u"1,2"), u'.', fields, true);
    EXPECT_EQ(fields[0], U(u"1"));
    EXPECT_EQ(fields[1], U(u"2"));
    SplitNumberFields(many.trimmed().replace(u' ', u','), u'.', fields, true);
    EXPECT_EQ(fields[159], U(u"159"));
}

TEST(NumberUtils, ParseHalfStepNumber)
{
    const struct {
        const char16_t* text;
        bool accepted, complete;
    } cases[] = {
        {u"N5", true, true},        {u"N5.5", true, true},      {u"N5.2", true, false},    {u"NX", false, false},
        {u"N", false, false},       {u"10YR5.3", true, true},   {u"7.5YR6.4", true, true}, {u"2.5Y5.5", true, true},
        {u"2.5Y5.5.2", true, true}, {u"2.5Y5.5.2.5", true, true}, {u"2.5Y5.5.2.7", true, false},
        {u"10YR5.3.5", true, true}, {u"10YR5.3.6", true, false}, {u"7.2YR6.4", true, false}, {u"5GY6", true, false},
        {u"5XX6", false, false},    {u"YR5.3", false, false},   {u"10YR5.3a", false, false}, {u"10R4.6", true, true},
        {u"5PB4.2", true, true},    {u"5B4.2", true, true},     {u"55", false, false},
    };
    for (const auto& c : cases) {
        bool complete = !c.complete;
        EXPECT_EQ(ParseHalfStepNumber(U(c.text), complete), c.accepted) << U(c.text).toStdString();
        EXPECT_EQ(complete, c.complete) << U(c.text).toStdString();
    }
}

} // namespace
} // namespace NumberUtils_test
