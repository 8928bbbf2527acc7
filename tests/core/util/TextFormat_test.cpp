/*
 * Checks FormatText against tables of patterns, arguments and expected texts, with English and
 * German settings passed in and with the process-wide ones. One helper runs the tables that must
 * succeed; another table lists patterns that must raise an error quoting the pattern. The last
 * test sends patterns through the message and error builders, which have to follow the same rules.
 */
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/FormatSettings.h"
#include "core/util/TextFormat.h"
#include "tests/core/util/TextTest_fixture.h"

#include <gtest/gtest.h>

namespace TextFormat_test {
namespace {

struct FormatCase {
    const char* name;
    const char16_t* pattern;
    // The C++ type stored in each QVariant matters, not just its value: an int and a qint64 of -1
    // format differently, and 5 is refused where 5.0 is accepted.
    QVariantList args;
    const char16_t* expected;
};

void checkCases(const std::vector<FormatCase>& cases, const TFormatSettings& settings)
{
    for (const auto& c : cases) {
        // Catching inside the loop reports a raising pattern under its row name and lets the
        // remaining rows run.
        try {
            EXPECT_EQ(FormatText(QString::fromUtf16(c.pattern), c.args, settings), QString::fromUtf16(c.expected))
                << c.name;
        } catch (const EKolvexError& e) {
            ADD_FAILURE() << c.name << ": " << e.what();
        }
    }
}

// For integers, precision is the minimum number of digits without the sign: -42 with .4 gives
// -0042. Width then pads with spaces, so 7 with 6.3 becomes three spaces and 007. Negative values
// for u and x wrap at the size of their type: a 32-bit -1 is 4294967295. For e and g, precision
// counts significant digits, so .3 gives 1.23E-003. Halves round away from zero: 2.5 gives 3 and
// 2.25 gives 2.3, where printf commonly gives 2 and 2.2.
TEST(TextFormat, EveryTypeWithWidthAndPrecision)
{
    int object = 0;
    void* pointer = &object;
    // The address differs from run to run, so the expected text is computed: upper-case hex,
    // zero-filled to two digits per byte, which is 16 digits for an 8-byte pointer.
    const QString pointerText =
        QString::number(reinterpret_cast<quintptr>(pointer), 16).toUpper().rightJustified(sizeof(void*) * 2, u'0');
    // An index also moves the position for what follows: after %1:s, a plain %s takes argument 2.
    // Stars consume arguments in order ahead of the value, so {5, 2, "abc"} means width 5,
    // precision 2, then the text. A star before the colon supplies the index itself: 1 selects
    // "x". A negative star width pads nothing, unlike printf, where it would align left. A dot
    // without digits means precision 0 and gives empty text.
    checkCases(
        {
            {"text", u"Class %s not found.", {QStringLiteral("TKClass_Table")}, u"Class TKClass_Table not found."},
            {"two integers", u"%d from %d", {3, 7}, u"3 from 7"},
            {"percent", u"100%% of %s", {QStringLiteral("x")}, u"100% of x"},
            {"no placeholders", u"plain", {}, u"plain"},
            {"upper-case type", u"%D|%S", {5, QStringLiteral("a")}, u"5|a"},
            {"d width", u"[%5d]", {42}, u"[   42]"},
            {"d left", u"[%-5d]", {42}, u"[42   ]"},
            {"d precision", u"[%.4d]", {-42}, u"[-0042]"},
            {"d width and precision", u"[%6.3d]", {7}, u"[   007]"},
            {"d 64-bit", u"%d", {qint64(-9000000000)}, u"-9000000000"},
            {"d unsigned 64-bit", u"%d", {quint64(18446744073709551615ull)}, u"18446744073709551615"},
            {"d lowest 32-bit", u"%d", {qint32(-2147483647 - 1)}, u"-2147483648"},
            {"u negative 32-bit", u"%u", {-1}, u"4294967295"},
            {"u negative 64-bit", u"%u", {qint64(-1)}, u"18446744073709551615"},
            {"x", u"%x", {255}, u"FF"},
            {"x negative 32-bit", u"%x", {-1}, u"FFFFFFFF"},
            {"x precision", u"%.4x", {10}, u"000A"},
            {"x 64-bit", u"%x", {qint64(0x123456789A)}, u"123456789A"},
            {"f default", u"%f", {1234.5}, u"1234.50"},
            {"f precision", u"%.3f", {-0.5}, u"-0.500"},
            {"f no decimals", u"%.0f", {2.5}, u"3"},
            {"e default", u"%e", {1500.0}, u"1.50000000000000E+003"},
            {"e precision", u"%.3e", {-0.00123}, u"-1.23E-003"},
            {"g default", u"%g", {0.5}, u"0.5"},
            {"g exponent", u"%g", {1e20}, u"1E020"},
            {"g precision", u"%.3g", {1234.5}, u"1.23E003"},
            {"n", u"%n", {1234567.891}, u"1,234,567.89"},
            {"n precision", u"%.0n", {1234.5}, u"1,235"},
            {"m", u"%m", {-1234.5}, u"($1,234.50)"},
            {"m precision", u"%.1m", {2.25}, u"$2.3"},
            {"float from float", u"%.1f", {1.5f}, u"1.5"},
            {"s precision", u"[%.3s]", {QStringLiteral("abcdef")}, u"[abc]"},
            {"s width", u"[%6s]", {QStringLiteral("ab")}, u"[    ab]"},
            {"s left", u"[%-6s]", {QStringLiteral("ab")}, u"[ab    ]"},
            {"s char", u"%s%s", {QChar(u'\u00E4'), QVariant::fromValue(char('x'))}, u"\u00E4x"},
            {"s 8-bit text", u"%s", {QByteArray("\xE4" "ber")}, u"\u00E4ber"},
            {"index", u"%1:s %0:s", {QStringLiteral("a"), QStringLiteral("b")}, u"b a"},
            {"index then next", u"%1:s %s %0:s", {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
             u"b c a"},
            {"star width", u"[%*d]", {4, 7}, u"[   7]"},
            {"star precision", u"[%.*f]", {1, 2.25}, u"[2.3]"},
            {"star width and precision", u"[%-*.*s]", {5, 2, QStringLiteral("abc")}, u"[ab   ]"},
            {"star index", u"%*:s", {1, QStringLiteral("x"), QStringLiteral("y")}, u"x"},
            {"negative star width", u"[%*d]", {-3, 1}, u"[1]"},
            {"index with width", u"[%0:4d]", {1}, u"[   1]"},
            {"dot without digits", u"[%.s]", {QStringLiteral("abc")}, u"[]"},
        },
        EnglishFormatSettings());
    EXPECT_EQ(FormatText(QStringLiteral("%p"), {QVariant::fromValue(pointer)}), pointerText);
}

TEST(TextFormat, NumbersTakeTheSeparatorsOfTheSettings)
{
    // Only n and m group thousands; f changes just the decimal separator. The settings also decide
    // the currency layout: German puts the euro sign last and a minus in front, where the English
    // table expects a leading dollar sign and parentheses.
    checkCases(
        {
            {"f", u"%.2f", {1234.5}, u"1234,50"},
            {"n", u"%n", {1234567.891}, u"1.234.567,89"},
            {"m", u"%m", {1234.5}, u"1.234,50 \u20AC"},
            {"m negative", u"%m", {-1234.5}, u"-1.234,50 \u20AC"},
            {"e", u"%.2e", {1500.0}, u"1,5E+003"},
            {"g", u"%g", {0.25}, u"0,25"},
        },
        GermanFormatSettings());
    // The one-argument form uses the process-wide settings.
    ScopedFormatSettings german(GermanFormatSettings());
    // The comma can only appear while the scoped object above is alive, so it has to be a named
    // variable.
    EXPECT_EQ(FormatText(QStringLiteral("%.1f"), {2.5}), QStringLiteral("2,5"));
}

TEST(TextFormat, APatternThatDoesNotFitItsArgumentsRaises)
{
    // Arguments are not converted to fit a type: the text "5", 2.5 and true are all refused for d,
    // and the integer 5 for f, s and p. Star values must be integers too. Widths and precisions
    // have an upper bound, with 100000 and 70000 already beyond it. A pattern that ends before its
    // type letter raises even when an argument is available.
    const struct {
        const char* name;
        const char16_t* pattern;
        QVariantList args;
    } cases[] = {
        {"too few arguments", u"%s%s%d", {QStringLiteral("a")}},
        {"no arguments", u"%d", {}},
        {"index beyond", u"%3:s", {QStringLiteral("a")}},
        {"star without argument", u"%*d", {}},
        {"star not an integer", u"%*d", {QStringLiteral("4"), 1}},
        {"text for d", u"%d", {QStringLiteral("5")}},
        {"float for d", u"%d", {2.5}},
        {"bool for d", u"%d", {true}},
        {"integer for f", u"%f", {5}},
        {"text for f", u"%f", {QStringLiteral("1.5")}},
        {"integer for s", u"%s", {5}},
        {"invalid for s", u"%s", {QVariant()}},
        {"integer for p", u"%p", {5}},
        {"unknown type", u"%q", {1}},
        {"cut off", u"abc %", {}},
        {"cut off after width", u"abc %5", {1}},
        {"cut off after index", u"%0:", {1}},
        {"huge width", u"%99999999999d", {1}},
        {"huge star width", u"%*d", {100000, 1}},
        {"huge precision", u"%.70000s", {QStringLiteral("a")}},
    };
    for (const auto& c : cases) {
        try {
            const QString text = FormatText(QString::fromUtf16(c.pattern), c.args);
            ADD_FAILURE() << c.name << ": gave " << text.toStdString();
        } catch (const EKolvexError& e) {
            // The error has to quote the pattern unchanged, so that a bad message text can be
            // found from its error.
            EXPECT_TRUE(e.Message().contains(QString::fromUtf16(c.pattern))) << c.name << ": " << e.what();
        }
    }
}

TEST(TextFormat, MessagesAndErrorsUseTheHelper)
{
    EXPECT_EQ(FormatMessagePattern(QStringLiteral("%d from %d"), {3, 7}), QStringLiteral("3 from 7"));
    // The expected dot means that comma settings from an earlier test must no longer be in force
    // here.
    EXPECT_EQ(FormatMessagePattern(QStringLiteral("%.1f m"), {2.25}), QStringLiteral("2.3 m"));
    EXPECT_EQ(EKolvexError::CreateStrFmt(5, QStringLiteral("%1:s-%0:s"), {QStringLiteral("a"), QStringLiteral("b")})
                  .Message(),
              QStringLiteral("b-a"));
    // Must come before both CreateResFmt calls, which look the pattern up by this number.
    RegisterFallbackMessageText(64001, QStringLiteral("Value %x too large."));
    EXPECT_EQ(EKolvexError::CreateResFmt(64001, {255}).Message(), QStringLiteral("Value FF too large."));
    // CreateResFmt normally returns the error object without throwing it. Here the pattern lacks
    // its argument, so the exception comes from the formatting itself.
    EXPECT_THROW(EKolvexError::CreateResFmt(64001, {}), EKolvexError);
    // There is no fixture to clean up, so the test does it. The EXPECT macros above do not return
    // on failure, so this line is still reached.
    ClearFallbackMessageTexts();
}

} // namespace
} // namespace TextFormat_test
