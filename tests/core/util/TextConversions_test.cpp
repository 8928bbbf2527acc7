/*
 * Pins the results of the text helpers: code page conversion, file name, identifier and key
 * building, HTML output, line wrapping, unit names and version comparison. The code page tests
 * share a fixture because the system and OEM pages are process-wide settings; its teardown
 * restores them, so a test may switch pages without affecting the next. The remaining tests need
 * no setup and mostly walk a table of inputs and expected texts, streaming a label or the input
 * into the failure message.
 */
#include "core/util/TextConversions.h"

#include "core/messages/EKolvexError.h"
#include "core/util/CodePages.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>

namespace TextConversions_test {
namespace {

// Without a length, fromUtf16 stops at the first zero unit, so text containing U+0000 cannot be
// passed through here.
QString U(const char16_t* text)
{
    return QString::fromUtf16(text);
}

class CodePageFixture : public ::testing::Test {
protected:
    // Runs after failed expectations too. There is no matching SetUp, so the first test relies on
    // 1252 and 850 already being in force.
    void TearDown() override
    {
        SetSystemCodePage(1252);
        SetOemCodePage(850);
    }
};

TEST_F(CodePageFixture, RoundTripsThroughWindowsAndOemCodePages)
{
    // The euro sign is byte 0x80 in 1252, in the range where that page differs from Latin-1.
    const QString german = U(u"\u00C4rger \u00FCber Stra\u00DFe \u20AC");
    EXPECT_EQ(AnsiCodePageToWide(WideToAnsiCodePage(german, 1252), 1252), german);
    const QString russian = U(u"\u0413\u043B\u0438\u043D\u0430 \u0441\u0443\u0433\u043B\u0438\u043D\u043E\u043A");
    EXPECT_EQ(AnsiCodePageToWide(WideToAnsiCodePage(russian, 1251), 1251), russian);
    // The true flag must decode as 1251 even though the system page is still 1252.
    EXPECT_EQ(AnsiToWideCyrillic(WideToAnsiCodePage(russian, 1251), true), russian);
    const QString oem = U(u"\u00E4\u00F6\u00FC \u2592\u2551");
    EXPECT_EQ(AnsiCodePageToWide(WideToAnsiCodePage(oem, 850), 850), oem);
    // Comparing the bytes as well matters: a round trip alone would also pass if both directions
    // shared the same wrong table.
    EXPECT_EQ(WideToAnsiCodePage(oem, 850), QByteArray("\x84\x94\x81 \xB1\xBA"));
}

TEST_F(CodePageFixture, UndefinedBytesOf1252DecodeWithoutFailure)
{
    // 1252 assigns no character to these five bytes. Each must become the control character of the
    // same value (0x81 to U+0081) and turn back into the same byte, so nothing is lost.
    const QByteArray undefined("\x81\x8D\x8F\x90\x9D", 5);
    const QString text = AnsiToWideCyrillic(undefined, false);
    EXPECT_EQ(text, U(u"\u0081\u008D\u008F\u0090\u009D"));
    EXPECT_EQ(WideToAnsiCodePage(text, 1252), undefined);
}

TEST_F(CodePageFixture, AnsiToWideCyrillicFollowsTheSystemCodePage)
{
    // The same two bytes read as Latin letters in 1252 and Cyrillic ones in 1251. With the flag
    // false, the result changes only once the system page is switched.
    const QByteArray bytes("\xC0\xE4", 2);
    EXPECT_EQ(AnsiToWideCyrillic(bytes, false), U(u"\u00C0\u00E4"));
    EXPECT_EQ(AnsiToWideCyrillic(bytes, true), U(u"\u0410\u0434"));
    SetSystemCodePage(1251);
    EXPECT_EQ(AnsiToWideCyrillic(bytes, false), U(u"\u0410\u0434"));
}

TEST_F(CodePageFixture, OemToAnsiTextReinterpretsOemBytes)
{
    // OEM bytes 0x84 0x94 0x81 0xE1 (äöüß in 850) as they appear when read in 1252.
    const QString misread = AnsiCodePageToWide(QByteArray("Gr\x81\xE1" "e \x84\x94", 8), 1252);
    // The function takes characters back to their 1252 bytes and decodes those with the OEM page:
    // 0x81 becomes ü and 0xE1 becomes ß. The literal is split before "e" because a hex escape
    // would otherwise swallow that letter.
    EXPECT_EQ(OemToAnsiText(misread), U(u"Gr\u00FC\u00DFe \u00E4\u00F6"));
    // Box characters have no place in 1252 and become "?".
    EXPECT_EQ(OemToAnsiText(AnsiCodePageToWide(QByteArray("\xBA", 1), 1252)), U(u"?"));
    // Long texts are converted whole.
    const QString longText(3000, QChar(u'\u201E'));
    // U+201E is byte 0x84 in 1252, which 850 reads as ä.
    EXPECT_EQ(OemToAnsiText(longText), QString(3000, QChar(u'\u00E4')));
    SetOemCodePage(437);
    EXPECT_EQ(OemToAnsiText(AnsiCodePageToWide(QByteArray("\xE1", 1), 1252)), U(u"\u00DF"));
    // QString compares null and empty as equal, so this does not fix which of the two is returned.
    EXPECT_EQ(OemToAnsiText(QString()), QString());
}

TEST(TextConversions, FileNameAndIdentifierForms)
{
    // The table holds finished results, not inputs, so the label is what identifies a failing row.
    struct Case {
        const char* label;
        QString actual;
        QString expected;
    };
    const QString forty = QString(37, u'x') + U(u"_17");
    // Identifiers are limited to 30 characters, but an underscore followed by digits at the end
    // survives the cut: 37 x plus "_17" becomes 27 x plus "_17". Digits without the underscore are
    // cut like other text. Replacement comes before the suffix search, since "-123" is kept as
    // "_123" behind 26 y. A suffix too long to fit is itself cut, leaving "a_" and 28 ones.
    const Case cases[] = {
        {"ToFileNameText", ToFileNameText(U(u"\u00C4pfel \u00F6l \u00DCber \u00DF \u00E9t\u00C8")), U(u"aepfel_oel_ueber_ss_ete")},
        {"ToFileNameText empty", ToFileNameText(QString()), QString()},
        {"MakeIdentifier30 replaces", MakeIdentifier30(U(u"a-b c\u00E4\u0100")), U(u"a_b_c\u00E4_")},
        {"MakeIdentifier30 keeps number suffix", MakeIdentifier30(forty), QString(27, u'x') + U(u"_17")},
        {"MakeIdentifier30 cuts plain text", MakeIdentifier30(QString(40, u'y')), QString(30, u'y')},
        {"MakeIdentifier30 30 chars unchanged", MakeIdentifier30(QString(30, u'y')), QString(30, u'y')},
        {"MakeIdentifier30 trailing digits without _", MakeIdentifier30(QString(38, u'y') + U(u"17")), QString(30, u'y')},
        {"MakeIdentifier30 replaced char makes the _", MakeIdentifier30(QString(36, u'y') + U(u"-123")),
         QString(26, u'y') + U(u"_123")},
        {"MakeIdentifier30 huge suffix", MakeIdentifier30(U(u"a_") + QString(40, u'1')), U(u"a_") + QString(28, u'1')},
        {"MakeIdentifier30 empty", MakeIdentifier30(QString()), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.label;
    EXPECT_EQ(MakeIdentifier30(forty).size(), 30);
}

TEST(TextConversions, IsEightCharCode)
{
    // Accepted codes have exactly eight characters; digits alone will do, while lower-case
    // letters, the underscore and Ä are refused.
    EXPECT_TRUE(IsEightCharCode(U(u"K1BORLOG")));
    EXPECT_TRUE(IsEightCharCode(U(u"12345678")));
    EXPECT_FALSE(IsEightCharCode(U(u"k1BORLOG")));
    EXPECT_FALSE(IsEightCharCode(U(u"K1BORLO")));
    EXPECT_FALSE(IsEightCharCode(U(u"K1BORLOGX")));
    EXPECT_FALSE(IsEightCharCode(U(u"K1BOR_OG")));
    EXPECT_FALSE(IsEightCharCode(U(u"\u00C41BORLOG")));
    EXPECT_FALSE(IsEightCharCode(QString()));
}

TEST(TextConversions, Builders)
{
    EXPECT_EQ(EncodeHTMLEntities(U(u"<\u00C4 & \u00DF>")), U(u"&lt;&Auml; &amp; &#223;&gt;"));
    EXPECT_EQ(EncodeHTMLEntities(U(u"\u00E4\u00D6\u00F6\u00DC\u00FC\"'")), U(u"&auml;&Ouml;&ouml;&Uuml;&uuml;&quot;&apos;"));
    // Existing entities are encoded again, so the function must be applied once, to raw text.
    EXPECT_EQ(EncodeHTMLEntities(U(u"&amp;")), U(u"&amp;amp;"));
    EXPECT_EQ(EncodeHTMLEntities(QString()), QString());

    EXPECT_EQ(WrapInfoHTML(U(u"Hi")),
              U(u"<HTML><HEAD><TITLE>Kolvex-Info</TITLE></HEAD>\r\n"
                u"<body><font face=\"Verdana\" size=\"2\" color=\"#000000\">Hi</font></body>\r\n</HTML>\r\n"));

    EXPECT_EQ(ColorToHTML(0x0000FF), U(u"#FF0000"));
    EXPECT_EQ(ColorToHTML(0xFF0000), U(u"#0000FF"));
    // Red sits in the lowest byte, so the bytes come out reversed: 0x0A0B0C gives 0C, 0B, 0A.
    // Three different bytes make any swap visible.
    EXPECT_EQ(ColorToHTML(0x0A0B0C), U(u"#0C0B0A"));
    EXPECT_EQ(ColorToHTML(0xFF000000), U(u"#000000")) << "the high byte is not part of the colour";

    const QString guid = NewGUIDString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"))
                    .match(guid)
                    .hasMatch())
        << guid.toStdString();
    EXPECT_NE(NewGUIDString(), guid);

    // The numbers are zero-padded to at least four and three digits, and the text is cut to three
    // characters: K, 0012, Sam, 007. Longer numbers stay whole, shorter text is not padded, and a
    // minus sign does not count towards the width.
    EXPECT_EQ(MakeNumberedKey(U(u"K"), 12, U(u"Sample"), 7), U(u"K0012Sam007"));
    EXPECT_EQ(MakeNumberedKey(QString(), 12345, U(u"ab"), 1000), U(u"12345ab1000"));
    EXPECT_EQ(MakeNumberedKey(U(u"P"), -5, QString(), 0), U(u"P-0005000"));
}

TEST(TextConversions, WrapLines)
{
    struct Case {
        const char16_t* text;
        int column;
        const char16_t* expected;
    };
    // A line breaks after a space or hyphen, which stays at its end: "one two " fills column 8
    // exactly. A word longer than the column is not split but runs on to the next break point.
    // Lone CR, lone LF and CRLF all come out as CRLF, and column 0 turns wrapping off.
    const Case cases[] = {
        {u"short", 10, u"short"},
        {u"one two three", 8, u"one two \r\nthree"},
        {u"well-known words", 6, u"well-\r\nknown \r\nwords"},
        {u"abcdefghij klm", 4, u"abcdefghij \r\nklm"},
        {u"abcdefghij", 4, u"abcdefghij"},
        {u"a b\nc d", 2, u"a \r\nb\r\nc \r\nd"},
        {u"line1\r\nline2\r", 80, u"line1\r\nline2\r\n"},
        {u"", 5, u""},
        {u"a b c", 0, u"a b c"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrapLines(U(c.text), c.column), U(c.expected)) << U(c.text).toStdString();
}

TEST(TextConversions, LocalizeLengthUnit)
{
    struct Case {
        const char16_t* unit;
        int language;
        const char16_t* expected;
    };
    // Language 22 gives Cyrillic units, with or without the dot for "ft" and "in". Units without a
    // translation, such as "mm", come back unchanged, as does "cm" for language 7.
    const Case cases[] = {
        {u"cm", 22, u"\u0441\u043C"},
        {u"m", 22, u"\u043C"},
        {u"ft", 22, u"\u0444"},
        {u"ft.", 22, u"\u0444"},
        {u"in", 22, u"\u0434\u044E\u0439\u043C"},
        {u"in.", 22, u"\u0434\u044E\u0439\u043C"},
        {u"mm", 22, u"mm"},
        {u"", 22, u""},
        {u"cm", 7, u"cm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalizeLengthUnit(U(c.unit), c.language), U(c.expected)) << U(c.unit).toStdString();
}

TEST(TextConversions, CompareVersionTexts)
{
    struct Case {
        const char16_t* first;
        const char16_t* second;
        int expected;
    };
    // Parts compare as numbers, so 5.10 is above 5.9. Parts missing from the second text count as
    // zero, while extra parts of the second are ignored: "5.2" against "5.2.7" gives 0, but
    // "5.2.1" against "5.2" gives 1. Argument order therefore matters, and the result cannot serve
    // as a sort order.
    const Case cases[] = {
        {u"5.2.1", u"5.2.1", 0},
        {u"5.10", u"5.9", 1},
        {u"5.2", u"5.2.7", 0},
        {u"5.2.1", u"5.2", 1},
        {u"5.0.0", u"5", 0},
        {u"5.x", u"5.0", 0},
        {u"4", u"10", -1},
        {u"", u"1.0", 0},
        {u"1", u"", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareVersionTexts(U(c.first), U(c.second)), c.expected)
            << U(c.first).toStdString() << " vs " << U(c.second).toStdString();
}

} // namespace
} // namespace TextConversions_test
