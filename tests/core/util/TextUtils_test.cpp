#include "core/util/TextUtils.h"

#include <gtest/gtest.h>

#include <vector>

namespace TextUtils_test {
namespace {

// One row: what the routine gave, and what it must give.
struct Row {
    const char* label;
    QString actual;
    QString expected;
};

QString S(int value)
{
    return QString::number(value);
}

QString S(QChar c)
{
    return c.isNull() ? QStringLiteral("<nul>") : QString(c);
}

QString U(const char16_t* text)
{
    return QString::fromUtf16(text);
}

void check(const std::vector<Row>& rows)
{
    for (const Row& row : rows)
        EXPECT_EQ(row.actual, row.expected) << row.label;
}

TEST(TextUtils, CharactersAndPositions)
{
    check({
        {"LastCharPos empty", S(LastCharPos(QString(), u'a')), S(0)},
        {"LastCharPos last char", S(LastCharPos(U(u"abca"), u'a')), S(4)},
        {"LastCharPos absent", S(LastCharPos(U(u"abc"), u'x')), S(0)},
        {"LastCharPosBefore within n", S(LastCharPosBefore(U(u"a.b.c"), 3, u'.')), S(2)},
        {"LastCharPosBefore n = length", S(LastCharPosBefore(U(u"a.b.c"), 5, u'.')), S(4)},
        {"LastCharPosBefore text shorter than n", S(LastCharPosBefore(U(u"a.b"), 4, u'.')), S(0)},
        {"LastCharPosBefore first char", S(LastCharPosBefore(U(u".ab"), 1, u'.')), S(1)},
        {"LastCharPosBefore empty", S(LastCharPosBefore(QString(), 0, u'.')), S(0)},
        {"CharPosFrom after start", S(CharPosFrom(U(u"abcabc"), 2, u'a')), S(4)},
        {"CharPosFrom at start", S(CharPosFrom(U(u"abcabc"), 4, u'a')), S(4)},
        {"CharPosFrom last char", S(CharPosFrom(U(u"abc"), 3, u'c')), S(3)},
        {"CharPosFrom beyond end", S(CharPosFrom(U(u"abc"), 4, u'a')), S(0)},
        {"CharPosFrom start 0 counts as 1", S(CharPosFrom(U(u"abc"), 0, u'a')), S(1)},
        {"CharPosFrom empty", S(CharPosFrom(QString(), 1, u'a')), S(0)},
        {"CharSetPosFrom first", S(CharSetPosFrom(U(u"ab;c,d"), 1, U(u",;"))), S(3)},
        {"CharSetPosFrom later", S(CharSetPosFrom(U(u"ab;c,d"), 4, U(u",;"))), S(5)},
        {"CharSetPosFrom past end", S(CharSetPosFrom(U(u"ab;c,d"), 7, U(u",;"))), S(0)},
        {"CharSetPosFrom empty", S(CharSetPosFrom(QString(), 1, U(u","))), S(0)},
        {"CharPosAfterBlanks skips blanks", S(CharPosAfterBlanks(U(u"a   =b"), 2, u'=')), S(5)},
        {"CharPosAfterBlanks at start", S(CharPosAfterBlanks(U(u"a=b"), 2, u'=')), S(2)},
        {"CharPosAfterBlanks other char first", S(CharPosAfterBlanks(U(u"a x="), 2, u'=')), S(0)},
        {"CharPosAfterBlanks only blanks", S(CharPosAfterBlanks(U(u"abc  "), 4, u'=')), S(0)},
        {"CharPosAfterBlanks empty", S(CharPosAfterBlanks(QString(), 1, u'=')), S(0)},
        {"FirstChar empty", S(FirstChar(QString())), S(QChar(0))},
        {"FirstChar", S(FirstChar(U(u"xy"))), U(u"x")},
        {"LastCharOf", S(LastCharOf(U(u"xy"))), U(u"y")},
        {"LastCharOf empty", S(LastCharOf(QString())), S(QChar(0))},
        {"FirstCharUpper", S(FirstCharUpper(U(u"\u00E4b"))), U(u"\u00C4")},
        {"FirstCharUpper empty", S(FirstCharUpper(QString())), S(QChar(0))},
        {"CountChar", S(CountChar(U(u"a,b,,c"), u',')), S(3)},
        {"CountChar empty", S(CountChar(QString(), u',')), S(0)},
        {"CountSubstring non-overlapping", S(CountSubstring(U(u"aaaa"), U(u"aa"), false)), S(2)},
        {"CountSubstring ignoring case", S(CountSubstring(U(u"AbAB"), U(u"ab"), true)), S(2)},
        {"CountSubstring with case", S(CountSubstring(U(u"AbAB"), U(u"ab"), false)), S(0)},
        {"CountSubstring empty text", S(CountSubstring(QString(), U(u"a"), true)), S(0)},
        {"CountSubstring empty part", S(CountSubstring(U(u"abc"), QString(), true)), S(0)},
        {"PosNoCase", S(PosNoCase(U(u"BC"), U(u"abcd"))), S(2)},
        {"PosNoCase umlaut", S(PosNoCase(U(u"\u00F6"), U(u"x\u00C4\u00D6"))), S(3)},
        {"PosNoCase absent", S(PosNoCase(U(u"x"), U(u"abc"))), S(0)},
        {"PosNoCase empty part", S(PosNoCase(QString(), U(u"abc"))), S(0)},
        {"CompareTextPrefix equal prefix", S(CompareTextPrefix(U(u"abcX"), U(u"ABCy"), 3)), S(0)},
        {"CompareTextPrefix greater", S(CompareTextPrefix(U(u"abd"), U(u"ABC"), 3)), S(1)},
        {"CompareTextPrefix shorter", S(CompareTextPrefix(U(u"ab"), U(u"abc"), 3)), S(-1)},
        {"CompareTextPrefix n = 0", S(CompareTextPrefix(U(u"x"), U(u"y"), 0)), S(0)},
        {"ContainsEitherNoCase blank text", S(ContainsEitherNoCase(U(u"  "), U(u"a"), U(u"b"))), S(1)},
        {"ContainsEitherNoCase first", S(ContainsEitherNoCase(U(u"Hello"), U(u"LL"), U(u"zz"))), S(1)},
        {"ContainsEitherNoCase second", S(ContainsEitherNoCase(U(u"Hello"), U(u"zz"), U(u"O"))), S(1)},
        {"ContainsEitherNoCase neither", S(ContainsEitherNoCase(U(u"Hello"), U(u"zz"), U(u"yy"))), S(0)},
        {"ContainsEitherNoCase empty parts", S(ContainsEitherNoCase(U(u"Hello"), QString(), QString())), S(0)},
    });
}

TEST(TextUtils, CaseTrimmingAndCutting)
{
    check({
        {"TrimText", TrimText(U(u" \t a b \r\n")), U(u"a b")},
        {"TrimText keeps no-break space", TrimText(U(u"\u00A0a")), U(u"\u00A0a")},
        {"TrimText empty", TrimText(QString()), QString()},
        {"TrimLeftText", TrimLeftText(U(u" a ")), U(u"a ")},
        {"TrimRightText", TrimRightText(U(u" a \x01")), U(u" a")},
        {"TrimLeftChar", TrimLeftChar(U(u"//a/"), u'/'), U(u"a/")},
        {"TrimLeftChar only that char", TrimLeftChar(U(u"///"), u'/'), QString()},
        {"TrimLeftChar empty", TrimLeftChar(QString(), u'/'), QString()},
        {"TrimLeftSet", TrimLeftSet(U(u"-+x-"), U(u"+-")), U(u"x-")},
        {"TrimRightSet", TrimRightSet(U(u"x-+-"), U(u"+-")), U(u"x")},
        {"TrimRightSet all", TrimRightSet(U(u"--"), U(u"-")), QString()},
        {"LowerFirstChar", LowerFirstChar(U(u"ABC")), U(u"aBC")},
        {"UpperFirstChar umlaut", UpperFirstChar(U(u"\u00E4bc")), U(u"\u00C4bc")},
        {"LowerFirstChar empty", LowerFirstChar(QString()), QString()},
        {"LeftStr", LeftStr(U(u"abc"), 2), U(u"ab")},
        {"LeftStr beyond end", LeftStr(U(u"abc"), 5), U(u"abc")},
        {"LeftStr 0", LeftStr(U(u"abc"), 0), QString()},
        {"LeftStr negative", LeftStr(U(u"abc"), -1), QString()},
        {"TruncateWithDots longer", TruncateWithDots(U(u"abcdef"), 3), U(u"abc...")},
        {"TruncateWithDots exact length", TruncateWithDots(U(u"abc"), 3), U(u"abc")},
        {"TruncateWithDots empty", TruncateWithDots(QString(), 0), QString()},
        {"StripPrefixNoCase", StripPrefixNoCase(U(u"ab"), U(u"ABcd")), U(u"cd")},
        {"StripPrefixNoCase whole text", StripPrefixNoCase(U(u"abc"), U(u"ABC")), QString()},
        {"StripPrefixNoCase empty prefix", StripPrefixNoCase(QString(), U(u"abc")), U(u"abc")},
        {"StripPrefixNoCase text shorter", StripPrefixNoCase(U(u"abcd"), U(u"abc")), U(u"abc")},
        {"StripPrefixNoCase other prefix", StripPrefixNoCase(U(u"x"), U(u"abc")), U(u"abc")},
        {"RepeatChar", RepeatChar(u'x', 3), U(u"xxx")},
        {"RepeatChar 0", RepeatChar(u'x', 0), QString()},
        {"RepeatChar negative", RepeatChar(u'x', -2), QString()},
        {"ZeroPadLeft", ZeroPadLeft(U(u"7"), 3), U(u"007")},
        {"ZeroPadLeft longer", ZeroPadLeft(U(u"1234"), 3), U(u"1234")},
        {"ZeroPadLeft empty", ZeroPadLeft(QString(), 2), U(u"00")},
        {"PadText right", PadText(U(u"ab"), u'.', 4, false), U(u"ab..")},
        {"PadText left", PadText(U(u"ab"), u'.', 4, true), U(u"..ab")},
        {"PadText longer", PadText(U(u"abcde"), u'.', 4, true), U(u"abcde")},
    });
}

TEST(TextUtils, ReplacingAndRemoving)
{
    check({
        {"ReplaceChar", ReplaceChar(U(u"a.b.c"), u'.', u'/'), U(u"a/b/c")},
        {"SubstChar", SubstChar(U(u"a.b.c"), u'.', u'/'), U(u"a/b/c")},
        {"ReplaceChar empty", ReplaceChar(QString(), u'.', u'/'), QString()},
        {"ReplaceCharSet", ReplaceCharSet(U(u"a-b+c"), U(u"+-"), u'_'), U(u"a_b_c")},
        {"RemoveCharSet brackets", RemoveCharSet(U(u"(1+2)-3:4;5,6"), U(u"()")), U(u"1+2-3:4;5,6")},
        {"RemoveCharSet ignores other chars", RemoveCharSet(U(u"a(b)c"), U(u"ab(")), U(u"ab)c")},
        {"RemoveCharSet all separators", RemoveCharSet(U(u"(1+2)-3:4;5,6"), U(u"()+,-:;")), U(u"123456")},
        {"RemoveCharSet nothing", RemoveCharSet(U(u"x,y"), QString()), U(u"x,y")},
        {"KeepDigitsAndCommas", KeepDigitsAndCommas(U(u"a1,2b;3")), U(u" 1,2  3")},
        {"CollapseRepeatedChar", CollapseRepeatedChar(U(u"a//b///c/"), u'/'), U(u"a/b/c/")},
        {"CollapseRepeatedChar only that char", CollapseRepeatedChar(U(u"////"), u'/'), U(u"/")},
        {"CollapseRepeatedChar empty", CollapseRepeatedChar(QString(), u'/'), QString()},
        {"SpaceAfterPunctuation", SpaceAfterPunctuation(U(u"a,b;c, d,")), U(u"a, b; c, d,")},
        {"SpaceAfterPunctuation empty", SpaceAfterPunctuation(QString()), QString()},
        {"ReplaceAllNoCase", ReplaceAllNoCase(U(u"Abc aBC"), U(u"bc"), U(u"X")), U(u"AX aX")},
        {"ReplaceAllNoCase empty part", ReplaceAllNoCase(U(u"abc"), QString(), U(u"X")), U(u"abc")},
        {"ReplaceAllNoCase replacement holds part", ReplaceAllNoCase(U(u"ab"), U(u"a"), U(u"aa")), U(u"aab")},
        {"ReplaceAllCase", ReplaceAllCase(U(u"Abc aBC abc"), U(u"bc"), U(u"X")), U(u"AX aBC aX")},
        {"ApplyMacron no effect", ApplyMacron(U(u"a"), QString()), U(u"a")},
        {"ApplyMacron one char", ApplyMacron(U(u"a"), U(u"%macron")), U(u"a\u0304")},
        {"ApplyMacron longer", ApplyMacron(U(u"abc"), U(u"%MACRON")), U(u"a\u035Eb\u035Ec")},
        {"ApplyMacron keeps surrogate pairs", ApplyMacron(U(u"\U0001D400b"), U(u"%MACRON")), U(u"\U0001D400\u035Eb")},
        {"ApplyMacron empty text", ApplyMacron(QString(), U(u"%MACRON")), QString()},
        {"ApplyMacron other effect appended", ApplyMacron(U(u"ab"), U(u"x")), U(u"abx")},
    });
}

TEST(TextUtils, EnclosingStrippingAndJoining)
{
    check({
        {"InParentheses", InParentheses(U(u"a")), U(u"(a)")},
        {"InSquareBrackets empty", InSquareBrackets(QString()), U(u"[]")},
        {"InDoubleQuotes keeps inner quote", InDoubleQuotes(U(u"a\"b")), U(u"\"a\"b\"")},
        {"SingleQuoted does not double", SingleQuoted(U(u"it's")), U(u"'it's'")},
        {"DoubleChar", DoubleChar(u'$', U(u"x")), U(u"$x$")},
        {"AppendColonSpace", AppendColonSpace(U(u"Name")), U(u"Name: ")},
        {"StripEnclosingChar both", StripEnclosingChar(U(u"#a#"), u'#'), U(u"a")},
        {"StripEnclosingChar start only", StripEnclosingChar(U(u"#a"), u'#'), U(u"a")},
        {"StripEnclosingChar end only", StripEnclosingChar(U(u"a#"), u'#'), U(u"a")},
        {"StripEnclosingChar one char", StripEnclosingChar(U(u"#"), u'#'), QString()},
        {"StripEnclosingChar two chars", StripEnclosingChar(U(u"##"), u'#'), QString()},
        {"StripEnclosingChar only one each end", StripEnclosingChar(U(u"##a##"), u'#'), U(u"#a#")},
        {"StripEnclosingChar empty", StripEnclosingChar(QString(), u'#'), QString()},
        {"StripDoubleQuotes", StripDoubleQuotes(U(u"\"a\"")), U(u"a")},
        {"StripDoubleQuotes leaves single quotes", StripDoubleQuotes(U(u"'a'")), U(u"'a'")},
        {"AppendIfNotEmpty empty", AppendIfNotEmpty(QString(), U(u"x")), QString()},
        {"AppendIfNotEmpty", AppendIfNotEmpty(U(u"a"), U(u"x")), U(u"ax")},
        {"JoinWithSeparator empty prefix", JoinWithSeparator(QString(), U(u", "), U(u"b")), U(u"b")},
        {"JoinWithSeparator", JoinWithSeparator(U(u"a"), U(u", "), U(u"b")), U(u"a, b")},
        {"JoinWithSeparator empty suffix", JoinWithSeparator(U(u"a"), U(u"-"), QString()), U(u"a-")},
        {"JoinComma empty first", JoinComma(QString(), U(u"b")), U(u"b")},
        {"JoinComma", JoinComma(U(u"a"), U(u"b")), U(u"a, b")},
        {"AppendBracketInfo", AppendBracketInfo(U(u"a"), U(u"i")), U(u"a   [i]")},
        {"AppendBracketInfo no info", AppendBracketInfo(U(u"a"), QString()), U(u"a")},
        {"AppendBracketInfoShort", AppendBracketInfoShort(U(u"a"), U(u"i")), U(u"a [i]")},
        {"AppendNumberIfPositive", AppendNumberIfPositive(U(u"No"), 3), U(u"No3")},
        {"AppendNumberIfPositive 0", AppendNumberIfPositive(U(u"No"), 0), U(u"No")},
        {"AppendNumberIfPositive negative", AppendNumberIfPositive(U(u"No"), -1), U(u"No")},
    });
}

TEST(TextUtils, PartsOfAText)
{
    check({
        {"ExtractBracketed nested", ExtractBracketed(U(u"name (a (b) c)"), u'(', u')'), U(u"a (b) c")},
        {"ExtractBracketed takes the last", ExtractBracketed(U(u"x [1] y [2]"), u'[', u']'), U(u"2")},
        {"ExtractBracketed no closing", ExtractBracketed(U(u"name"), u'(', u')'), QString()},
        {"ExtractBracketed no matching opening", ExtractBracketed(U(u"a)b"), u'(', u')'), QString()},
        {"ExtractBracketed empty part", ExtractBracketed(U(u"()"), u'(', u')'), QString()},
        {"ExtractBracketed empty text", ExtractBracketed(QString(), u'(', u')'), QString()},
        {"ExtractBracketed equal characters", ExtractBracketed(U(u"say |x| and |y|"), u'|', u'|'), U(u"y")},
        {"BracketedInt", S(BracketedInt(U(u"name (12)"), u'(', u')')), S(12)},
        {"BracketedInt no brackets", S(BracketedInt(U(u"name"), u'(', u')')), S(-1)},
        {"BracketedInt empty part", S(BracketedInt(U(u"a ()"), u'(', u')')), S(-1)},
        {"BracketedInt no integer", S(BracketedInt(U(u"a (x)"), u'(', u')')), S(-1)},
        {"BracketedInt hexadecimal", S(BracketedInt(U(u"a ($1F)"), u'(', u')')), S(31)},
        {"StrBeforeTab tab first", StrBeforeTab(U(u"ab \tcd [x]"), u'['), U(u"ab")},
        {"StrBeforeTab last char", StrBeforeTab(U(u"name [x] [y]"), u'['), U(u"name [x]")},
        {"StrBeforeTab neither", StrBeforeTab(U(u"plain "), u'['), U(u"plain")},
        {"StrBeforeTab empty", StrBeforeTab(QString(), u'['), QString()},
        {"TextAroundPosition middle", TextAroundPosition(U(u"aa,bb,cc"), 4, u','), U(u"bb")},
        {"TextAroundPosition first char", TextAroundPosition(U(u"aa,bb,cc"), 1, u','), U(u"aa")},
        {"TextAroundPosition separator ends part", TextAroundPosition(U(u"aa,bb,cc"), 3, u','), U(u"aa")},
        {"TextAroundPosition last char", TextAroundPosition(U(u"aa,bb,cc"), 8, u','), U(u"cc")},
        {"TextAroundPosition past end", TextAroundPosition(U(u"aa,bb,cc"), 99, u','), U(u"cc")},
        {"TextAroundPosition past end on separator", TextAroundPosition(U(u"a,b,"), 99, u','), U(u"b")},
        {"TextAroundPosition position 0", TextAroundPosition(U(u"aa,bb"), 0, u','), U(u"aa")},
        {"TextAroundPosition empty", TextAroundPosition(QString(), 1, u','), QString()},
        {"StrBeforeChar", StrBeforeChar(U(u"key = v"), u'=', false), U(u"key")},
        {"StrBeforeChar missing whole", StrBeforeChar(U(u"abc"), u'=', true), U(u"abc")},
        {"StrBeforeChar missing empty", StrBeforeChar(U(u"abc"), u'=', false), QString()},
        {"StrAfterChar", StrAfterChar(U(u"k= v  "), u'=', false), U(u" v")},
        {"StrAfterChar last char", StrAfterChar(U(u"k="), u'=', false), QString()},
        {"TextBetweenChars", TextBetweenChars(U(u"a(b)c"), u'(', u')'), U(u"b")},
        {"TextBetweenChars reversed order", TextBetweenChars(U(u"a)b(c"), u'(', u')'), U(u"b")},
        {"TextBetweenChars missing", TextBetweenChars(U(u"a(b"), u'(', u')'), QString()},
        {"SplitAtDot before", SplitAtDot(U(u"a.b.c"), true), U(u"a")},
        {"SplitAtDot after", SplitAtDot(U(u"a.b.c"), false), U(u"b.c")},
        {"SplitAtDot none", SplitAtDot(U(u"abc"), false), U(u"abc")},
    });
}

TEST(TextUtils, SplitTabNumberAndCodeNumber)
{
    int number = 0;
    EXPECT_EQ(SplitTabNumber(U(u"12\tabc"), number), U(u"abc"));
    EXPECT_EQ(number, 12);
    EXPECT_EQ(SplitTabNumber(U(u"x\tabc"), number), U(u"abc"));
    EXPECT_EQ(number, -1);
    EXPECT_EQ(SplitTabNumber(U(u"abc"), number), U(u"abc"));
    EXPECT_EQ(number, -1);
    EXPECT_EQ(SplitTabNumber(U(u"\t"), number), QString());
    EXPECT_EQ(number, -1);

    QString code;
    EXPECT_TRUE(SplitCodeNumber(U(u"ABCDEF0012rest"), code, number));
    EXPECT_EQ(code, U(u"ABCDEF"));
    EXPECT_EQ(number, 12);
    EXPECT_FALSE(SplitCodeNumber(U(u"ABCDE"), code, number));
    EXPECT_FALSE(SplitCodeNumber(U(u"ABCDEF0000"), code, number));
    EXPECT_EQ(number, 0);
    EXPECT_FALSE(SplitCodeNumber(U(u"ABCDEFxx12"), code, number));
    EXPECT_FALSE(SplitCodeNumber(U(u"ABCDEF"), code, number));
}

TEST(TextUtils, SplitTrailingDigit)
{
    struct Case {
        const char16_t* text;
        int low, high;
        const char16_t* rest;
        int digit;
    };
    const Case cases[] = {
        {u"abc2", 1, 3, u"abc", 2},
        {u"abc5", 1, 3, u"abc5", 0},
        {u"a12", 0, 9, u"a12", 0},
        {u"1.5", 0, 9, u"1.5", 0},
        {u"a:5", 0, 9, u"a:5", 0},
        {u"5", 0, 9, u"5", 0},
        {u"", 0, 9, u"", 0},
    };
    for (const Case& c : cases) {
        int digit = -1;
        EXPECT_EQ(SplitTrailingDigit(U(c.text), c.low, c.high, digit), U(c.rest)) << U(c.text).toStdString();
        EXPECT_EQ(digit, c.digit) << U(c.text).toStdString();
    }
}

TEST(TextUtils, QuotedTextAfter)
{
    int end = 0;
    QString part;
    ASSERT_TRUE(QuotedTextAfter(U(u"IN  'abc' x"), 1, 2, end, part));
    EXPECT_EQ(part, U(u"abc"));
    EXPECT_EQ(end, 9);
    EXPECT_TRUE(QuotedTextAfter(U(u"''"), 1, 0, end, part));
    EXPECT_EQ(part, QString());
    EXPECT_EQ(end, 2);
    EXPECT_FALSE(QuotedTextAfter(U(u"IN 'abc"), 1, 2, end, part));
    EXPECT_FALSE(QuotedTextAfter(U(u"IN abc"), 1, 2, end, part));
    EXPECT_FALSE(QuotedTextAfter(U(u"IN"), 1, 2, end, part));
}

TEST(TextUtils, SplitQuotedParts)
{
    struct Case {
        const char16_t* text;
        const char16_t* parts;
        const char16_t* rest;
    };
    const Case cases[] = {
        {u"'a',x,'b';y", u"a,b", u"x,y"},
        {u"'a'", u"a", u""},
        {u"'a','b',", u"a,b", u""},
        {u"x,y;", u"", u"x,y"},
        {u"x 'unclosed", u"", u"x 'unclosed"},
        {u"", u"", u""},
    };
    for (const Case& c : cases) {
        QString parts = U(u"old");
        QString rest = U(u"old");
        SplitQuotedParts(U(c.text), parts, rest);
        EXPECT_EQ(parts, U(c.parts)) << U(c.text).toStdString();
        EXPECT_EQ(rest, U(c.rest)) << U(c.text).toStdString();
    }
}

} // namespace
} // namespace TextUtils_test
