/*
 * Calls the text helpers with fixed inputs and compares the results with literal expectations.
 * Functions that return a text are mostly gathered in tables of finished rows, which one helper
 * compares. Functions with several outputs or results that are not texts are checked directly or
 * through a local case struct and a loop. Number parsing that depends on the decimal separator
 * runs while a locale object is alive, so the same input can be tried under English and German
 * rules.
 */
#include "core/collections/KolvexConstantsText.h"

#include "core/util/NumberParsing.h"
#include "tests/core/util/TextTest_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace KolvexConstantsText_test {
namespace {

// Converts a UTF-16 literal into a QString. No length is passed, so fromUtf16 reads up to the
// terminating zero, and a literal with a zero in its middle would be cut there.
QString U(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// Holds one comparison whose two texts are already computed when the braces are filled. All calls
// of a table therefore run before the first row is compared, and an exception in one of them ends
// the test without any row being checked.
struct Row {
    const char* label;
    QString actual;
    QString expected;
};

// Goes on after a mismatch, so one run shows all failing rows. The label is needed because every
// failure comes from the same source line. QString compares a null and an empty text as equal, so
// an expected QString() means "no text" and does not tell the two apart.
void check(const std::vector<Row>& rows)
{
    for (const Row& row : rows)
        EXPECT_EQ(row.actual, row.expected) << row.label;
}

TEST(KolvexConstantsText, NumberTestsUnderEnglishAndGermanLocales)
{
    // Blanks are treated differently at the two ends: " 12" is an integer, "12 " is not. The $
    // prefix marks hexadecimal digits, and an empty text is no number.
    EXPECT_TRUE(IsIntText(U(u" 12")));
    EXPECT_TRUE(IsIntText(U(u"$FF")));
    EXPECT_FALSE(IsIntText(U(u"12 ")));
    EXPECT_FALSE(IsIntText(U(u"1.5")));
    EXPECT_FALSE(IsIntText(QString()));
    {
        // The braces limit the life of the locale object, so the German block below starts with
        // its own.
        ScopedDefaultLocale locale(ScopedDefaultLocale::English());
        EXPECT_TRUE(IsValidFloatText(U(u"2.5")));
        EXPECT_FALSE(IsValidFloatText(U(u"2,5")));
        // The Dot variant takes the point under both locales and adds the comma only where the
        // locale uses it. That is why "2,5" fails here and passes in the German block.
        EXPECT_TRUE(IsValidFloatTextDot(U(u"2.5")));
        EXPECT_FALSE(IsValidFloatTextDot(U(u"2,5")));
        // The separated parts are averaged: (1 + 2 + 6) / 3 = 3. A text without a separator is a
        // single part and so its own average.
        EXPECT_DOUBLE_EQ(ParseSeparatedNumber(U(u"1;2;6"), u';'), 3.0);
        EXPECT_DOUBLE_EQ(ParseSeparatedNumber(U(u"2.5"), u';'), 2.5);
        // Under English rules the comma is neither the separator passed in nor a decimal sign, so
        // the text must raise an error and not be read as 2 or 25.
        EXPECT_THROW(ParseSeparatedNumber(U(u"2,5"), u';'), EConvertError);
    }
    {
        ScopedDefaultLocale locale(ScopedDefaultLocale::German());
        EXPECT_TRUE(IsValidFloatText(U(u"2,5")));
        // The plain check accepts just the locale's own separator, so the results for "2,5" and
        // "2.5" are swapped compared with the English block.
        EXPECT_FALSE(IsValidFloatText(U(u"2.5")));
        EXPECT_TRUE(IsValidFloatTextDot(U(u"2.5")));
        EXPECT_TRUE(IsValidFloatTextDot(U(u"2,5")));
        // Accepting both signs does not mean accepting several of them: a second decimal sign
        // makes the text invalid.
        EXPECT_FALSE(IsValidFloatTextDot(U(u"1.2.3")));
        EXPECT_DOUBLE_EQ(ParseSeparatedNumber(U(u"1;2;6"), u';'), 3.0);
        // The point must stay a decimal sign here. Read as a German thousands separator, it would
        // turn 2.5 into 25.
        EXPECT_DOUBLE_EQ(ParseSeparatedNumber(U(u"2.5"), u';'), 2.5);
        EXPECT_DOUBLE_EQ(ParseSeparatedNumber(U(u"2,5"), u';'), 2.5);
        // The point is understood inside each part as well: (1.5 + 2.5) / 2 = 2.
        EXPECT_DOUBLE_EQ(ParseSeparatedNumber(U(u"1.5;2.5"), u';'), 2.0);
    }
    // An empty text gives 0 without an error, but an empty part does not count as 0: "1;" raises,
    // just like the unreadable part in "1;x".
    EXPECT_DOUBLE_EQ(ParseSeparatedNumber(QString(), u';'), 0.0);
    EXPECT_THROW(ParseSeparatedNumber(U(u"1;x"), u';'), EConvertError);
    EXPECT_THROW(ParseSeparatedNumber(U(u"1;"), u';'), EConvertError);
}

TEST(KolvexConstantsText, DigitsAndColours)
{
    // Counting ends at the first character that is not a digit, so "123ab4" gives 3 and the 4 at
    // the end is not included.
    EXPECT_EQ(LeadingDigitCount(U(u"123ab4")), 3);
    EXPECT_EQ(LeadingDigitCount(U(u"12")), 2);
    EXPECT_EQ(LeadingDigitCount(U(u"ab")), 0);
    EXPECT_EQ(LeadingDigitCount(QString()), 0);

    // The red share sits in the lowest byte and the blue share in the highest, the reverse of the
    // usual RRGGBB notation. Yellow is therefore red plus full green: 0x0000FF + 0x00FF00 =
    // 0x00FFFF. The name "green" stands for the darker 0x80 share.
    EXPECT_EQ(ColorNameToRGB(U(u"red")), 0x0000FFu);
    EXPECT_EQ(ColorNameToRGB(U(u"Green")), 0x008000u);
    EXPECT_EQ(ColorNameToRGB(U(u"BLUE")), 0xFF0000u);
    EXPECT_EQ(ColorNameToRGB(U(u"yellow")), 0x00FFFFu);
    // Black shares the value 0 with unknown and empty names, so the result alone cannot tell a
    // caller whether the name was recognised. Names are not trimmed, which makes " red" an unknown
    // one.
    EXPECT_EQ(ColorNameToRGB(U(u"black")), 0u);
    EXPECT_EQ(ColorNameToRGB(U(u" red")), 0u);
    EXPECT_EQ(ColorNameToRGB(QString()), 0u);
}

TEST(KolvexConstantsText, DMSTextToDegrees)
{
    struct Case {
        const char16_t* text;
        double degrees;
    };
    // 30 minutes are 0.5 and 15 seconds are 15 / 3600, about 0.004167, which gives about 12.504167
    // degrees. The expectation is built from the same parts as the notation, and EXPECT_DOUBLE_EQ
    // allows for the last bits of rounding.
    const double full = 12.0 + 30.0 / 60 + 15.0 / 3600;
    const Case cases[] = {
        {u"12\u00B030'15\"", full},
        {u"12\u00B030'15''", full},
        {u"12\u00B0 30' 15\"", full},
        {u"12\u00B030'15.5\"", 12.0 + 30.0 / 60 + 15.5 / 3600},
        {u"12\u00B030'", 12.5},
        {u"12\u00B030' ", 12.5},
        {u"12\u00B0", 12.0},
        {u"12.5\u00B0", 12.5},
        {u"-12\u00B030'", -11.5},
        {u"\u00B030'", 0},
        {u"12", 0},
        {u"x\u00B030'", 0},
        {u"12\u00B0x'", 0},
        {u"12\u00B030", 0},
        {u"12\u00B030'15", 0},
        {u"12\u00B030'x\"", 0},
        {u"", 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(DMSTextToDegrees(U(c.text)), c.degrees) << U(c.text).toStdString();
    // From here to the end of the test German rules apply; the table above ran before the switch.
    // The degrees may then be written with a comma or a point, and both spellings must give 12.5.
    ScopedDefaultLocale locale(ScopedDefaultLocale::German());
    EXPECT_DOUBLE_EQ(DMSTextToDegrees(U(u"12,5\u00B0")), 12.5);
    EXPECT_DOUBLE_EQ(DMSTextToDegrees(U(u"12.5\u00B0")), 12.5);
}

TEST(KolvexConstantsText, IsValidNameText)
{
    // One name with its verdict and the two outputs that explain a refusal. QChar(0) stands for
    // "no bad character".
    struct Case {
        const char16_t* text;
        bool valid;
        bool firstIsDigit;
        QChar bad;
    };
    // Only upper-case A to Z, the underscore and digits after the first place pass. "Abc" reports
    // b, the first character that breaks the rule, and the umlaut is refused although it is an
    // upper-case letter. A leading digit is reported through the flag and leaves the bad character
    // at 0. The empty name is invalid with neither reason set.
    const Case cases[] = {
        {u"ABC_1", true, false, QChar(0)},
        {u"_", true, false, QChar(0)},
        {u"1ABC", false, true, QChar(0)},
        {u"Abc", false, false, QChar(u'b')},
        {u"AB-C", false, false, QChar(u'-')},
        {u"\u00C4B", false, false, QChar(u'\u00C4')},
        {u"", false, false, QChar(0)},
    };
    for (const Case& c : cases) {
        // The outputs start with values that reveal a missing assignment: no row expects '?', and
        // true is expected only for "1ABC". The function must therefore set both of them even when
        // the name is valid.
        QChar bad = u'?';
        bool first = true;
        EXPECT_EQ(IsValidNameText(U(c.text), bad, first), c.valid) << U(c.text).toStdString();
        EXPECT_EQ(first, c.firstIsDigit) << U(c.text).toStdString();
        EXPECT_EQ(bad, c.bad) << U(c.text).toStdString();
    }
}

TEST(KolvexConstantsText, CharactersAndPadding)
{
    EXPECT_EQ(CountCharOccurrences(U(u"a,b,c"), u','), 2);
    EXPECT_EQ(StrCharCount(U(u"a,b,c"), u','), 2);
    EXPECT_EQ(StrCharCount(QString(), u','), 0);
    check({
        {"ReplaceCharInText", ReplaceCharInText(U(u"a.b"), u'.', u','), U(u"a,b")},
        {"RemoveChar", RemoveChar(U(u"a-b-c"), u'-'), U(u"abc")},
        {"RemoveChar empty", RemoveChar(QString(), u'-'), QString()},
        {"StringOfCharLen", StringOfCharLen(u'-', 3), U(u"---")},
        {"StringOfCharLen 0", StringOfCharLen(u'-', 0), QString()},
        {"ZeroPadLeadingNumber", ZeroPadLeadingNumber(U(u"5a"), 3), U(u"005a")},
        {"ZeroPadLeadingNumber long enough", ZeroPadLeadingNumber(U(u"123a"), 2), U(u"123a")},
        {"ZeroPadLeadingNumber no number", ZeroPadLeadingNumber(U(u"ab"), 2), U(u"00ab")},
        {"ZeroPadLeadingNumber empty", ZeroPadLeadingNumber(QString(), 2), U(u"00")},
        {"TrimRightChar", TrimRightChar(U(u"a//"), u'/'), U(u"a")},
        {"TrimRightChar only that char", TrimRightChar(U(u"//"), u'/'), QString()},
        {"TrimRightChar leading kept", TrimRightChar(U(u"/a"), u'/'), U(u"/a")},
        {"TrimRightChar empty", TrimRightChar(QString(), u'/'), QString()},
        {"TrimLeftCharOnly", TrimLeftCharOnly(U(u"00120"), u'0'), U(u"120")},
        {"TrimLeftCharOnly only that char", TrimLeftCharOnly(U(u"000"), u'0'), QString()},
        {"TrimRightDigits", TrimRightDigits(U(u"abc123")), U(u"abc")},
        {"TrimRightDigits digits only", TrimRightDigits(U(u"123")), QString()},
        {"TrimRightDigits inner digit", TrimRightDigits(U(u"a1b")), U(u"a1b")},
        {"ReplaceInvalidChars", ReplaceInvalidChars(U(u"Gr\u00F6\u00DFe-1 \u00FF\u00C4")), U(u"Gr\u00F6\u00DFe_1__\u00C4")},
    });
}

TEST(KolvexConstantsText, EnclosingAndStripping)
{
    // StripQuotes takes at most one quote from each end and does not ask for matching kinds, so a
    // lone quote leaves nothing and doubled quotes leave one pair. StripOuterParentheses acts only
    // if the text between the outer pair has no parentheses: "(a)(b)" must stay whole, since
    // cutting its ends would leave "a)(b", and "(a(b))" stays too. QuoteCommaList keeps empty
    // parts as '' but returns an empty text for an empty list.
    check({
        {"ParenthesizeText", ParenthesizeText(U(u"a")), U(u"(a)")},
        {"EncloseInSquareBrackets", EncloseInSquareBrackets(U(u"a")), U(u"[a]")},
        {"EncloseInSingleQuotes does not double", EncloseInSingleQuotes(U(u"it's")), U(u"'it's'")},
        {"EncloseInDollarSigns", EncloseInDollarSigns(U(u"X")), U(u"$X$")},
        {"EnsureColonSuffix", EnsureColonSuffix(U(u"Name")), U(u"Name:")},
        {"EnsureColonSuffix present", EnsureColonSuffix(U(u"Name:")), U(u"Name:")},
        {"EnsureColonSuffix empty", EnsureColonSuffix(QString()), U(u":")},
        {"QuoteCommaList", QuoteCommaList(U(u"a,b,c")), U(u"'a','b','c'")},
        {"QuoteCommaList one part", QuoteCommaList(U(u"a")), U(u"'a'")},
        {"QuoteCommaList empty part", QuoteCommaList(U(u"a,,b")), U(u"'a','','b'")},
        {"QuoteCommaList empty", QuoteCommaList(QString()), QString()},
        {"StripQuotes mixed", StripQuotes(U(u"\"a'")), U(u"a")},
        {"StripQuotes single", StripQuotes(U(u"'a'")), U(u"a")},
        {"StripQuotes none", StripQuotes(U(u"a")), U(u"a")},
        {"StripQuotes one quote", StripQuotes(U(u"'")), QString()},
        {"StripQuotes only one each end", StripQuotes(U(u"\"\"a\"\"")), U(u"\"a\"")},
        {"StripOuterParentheses", StripOuterParentheses(U(u"(a)")), U(u"a")},
        {"StripOuterParentheses empty pair", StripOuterParentheses(U(u"()")), QString()},
        {"StripOuterParentheses two pairs", StripOuterParentheses(U(u"(a)(b)")), U(u"(a)(b)")},
        {"StripOuterParentheses nested", StripOuterParentheses(U(u"(a(b))")), U(u"(a(b))")},
        {"StripOuterParentheses text after", StripOuterParentheses(U(u"(a) b")), U(u"(a) b")},
        {"StripOuterParentheses none", StripOuterParentheses(U(u"a")), U(u"a")},
    });
}

TEST(KolvexConstantsText, Cutting)
{
    // The functions differ in what they return if the mark is absent: TextAfterSubstring gives
    // back the whole text, while TextBeforeSubstring, CopyBeforeChar and CopyAfterChar give an
    // empty one. Trimming takes blanks from the right end only, as the leading blank in " v" and "
    // beta" shows. TextInParentheses needs the closing bracket but not the opening one. RemoveAll
    // repeats until nothing is left to remove: "aabbb" becomes "abb" and then "b", where a single
    // pass would stop at "abb".
    check({
        {"CopyBeforeChar", CopyBeforeChar(U(u"key = v"), u'='), U(u"key")},
        {"CopyBeforeChar absent", CopyBeforeChar(U(u"abc"), u'='), QString()},
        {"CopyAfterChar trimmed", CopyAfterChar(U(u"k= v  "), u'=', true), U(u" v")},
        {"CopyAfterChar untrimmed", CopyAfterChar(U(u"k= v  "), u'=', false), U(u" v  ")},
        {"CopyAfterChar absent", CopyAfterChar(U(u"abc"), u'=', false), QString()},
        {"TextBeforeSubstring ignoring case", TextBeforeSubstring(U(u"Alpha AND beta"), U(u"and"), false), U(u"Alpha")},
        {"TextBeforeSubstring with case", TextBeforeSubstring(U(u"Alpha AND beta"), U(u"and"), true), QString()},
        {"TextBeforeSubstring empty part", TextBeforeSubstring(U(u"x"), QString(), false), QString()},
        {"TextAfterSubstring", TextAfterSubstring(U(u"Alpha AND beta"), U(u"and"), false), U(u" beta")},
        {"TextAfterSubstring absent", TextAfterSubstring(U(u"Alpha"), U(u"and"), false), U(u"Alpha")},
        {"TextBetween", TextBetween(U(u"SELECT a , b FROM t"), U(u"SELECT"), U(u"FROM")), U(u" a , b")},
        {"TextBetween no start", TextBetween(U(u"abc"), U(u"x"), U(u"c")), QString()},
        {"TextBetween no end", TextBetween(U(u"abc"), U(u"a"), U(u"x")), QString()},
        {"TextBetween end before start", TextBetween(U(u"]a[b"), U(u"["), U(u"]")), QString()},
        {"TextInParentheses", TextInParentheses(U(u"f(a, b )")), U(u"a, b")},
        {"TextInParentheses no opening", TextInParentheses(U(u"a)b")), U(u"a")},
        {"TextInParentheses no closing", TextInParentheses(U(u"f(a")), QString()},
        {"TextInParentheses empty", TextInParentheses(QString()), QString()},
        {"TextInSquareBrackets no closing", TextInSquareBrackets(U(u"x[abc"), true), QString()},
        {"TextInSquareBrackets trimmed", TextInSquareBrackets(U(u"x[ab ]y"), true), U(u"ab")},
        {"TextInSquareBrackets untrimmed", TextInSquareBrackets(U(u"x[ab ]y"), false), U(u"ab ")},
        {"TextInSquareBrackets closing first", TextInSquareBrackets(U(u"x]a["), true), QString()},
        {"ReplaceFirst", ReplaceFirst(U(u"a-b-c"), U(u"-"), U(u"+")), U(u"a+b-c")},
        {"ReplaceFirst absent", ReplaceFirst(U(u"abc"), U(u"x"), U(u"+")), U(u"abc")},
        {"ReplaceFirst case-sensitive", ReplaceFirst(U(u"ABC"), U(u"b"), U(u"x")), U(u"ABC")},
        {"RemoveAll joins new occurrences", RemoveAll(U(u"aabbb"), U(u"ab")), U(u"b")},
        {"RemoveAll empty part", RemoveAll(U(u"abc"), QString()), U(u"abc")},
    });
}

TEST(KolvexConstantsText, SplitAtLastChar)
{
    // The limit restricts where the separator is searched, keep decides whether it stays at the
    // head of the second part, and the last two fields are the expected halves.
    struct Case {
        const char16_t* text;
        int limit;
        bool keep;
        const char16_t* before;
        const char16_t* after;
    };
    // A limit of 3 looks only at the first three characters of "a.b.c", that is "a.b", where the
    // last point stands after the a; the halves become "a" and "b.c". With limit 1 no point is in
    // range, so the whole text goes into the first half. A limit of 0 means no restriction, and
    // one beyond the length acts the same.
    const Case cases[] = {
        {u"a.b.c", 0, false, u"a.b", u"c"},
        {u"a.b.c", 0, true, u"a.b", u".c"},
        {u"a.b.c", 3, false, u"a", u"b.c"},
        {u"a.b.c", 1, false, u"a.b.c", u""},
        {u"a.b.c", 99, false, u"a.b", u"c"},
        {u"abc", 0, true, u"abc", u""},
        {u"abc.", 0, false, u"abc", u""},
        {u"", 0, false, u"", u""},
    };
    for (const Case& c : cases) {
        // Both outputs start with a leftover text, so a path that forgets to set one is noticed.
        // This matters most without a separator, where the second half must be emptied.
        QString before = U(u"old");
        QString after = U(u"old");
        SplitAtLastChar(U(c.text), u'.', before, after, c.limit, c.keep);
        EXPECT_EQ(before, U(c.before)) << U(c.text).toStdString() << " limit " << c.limit;
        EXPECT_EQ(after, U(c.after)) << U(c.text).toStdString() << " limit " << c.limit;
    }
}

TEST(KolvexConstantsText, SeparatedFields)
{
    // Fields are counted from 0. Reading gives an empty text for an empty field and for one that
    // does not exist, so the two look the same. Writing past the end adds the missing separators:
    // index 3 in "a;b" needs an empty field 2 first, giving "a;b;;x".
    check({
        {"GetSeparatedField empty middle", GetSeparatedField(U(u"a;;c"), u';', 1), QString()},
        {"GetSeparatedField last", GetSeparatedField(U(u"a;;c"), u';', 2), U(u"c")},
        {"GetSeparatedField missing", GetSeparatedField(U(u"a;;c"), u';', 3), QString()},
        {"GetSeparatedField first", GetSeparatedField(U(u"a"), u';', 0), U(u"a")},
        {"GetSeparatedField empty text", GetSeparatedField(QString(), u';', 0), QString()},
        {"GetSeparatedField largest index", GetSeparatedField(U(u"a;b"), u';', 65535), QString()},
        {"SetSeparatedField appends", SetSeparatedField(U(u"a;b"), U(u"x"), u';', 3), U(u"a;b;;x")},
        {"SetSeparatedField replaces", SetSeparatedField(U(u"a;b;c"), U(u"x"), u';', 1), U(u"a;x;c")},
        {"SetSeparatedField next field", SetSeparatedField(U(u"a;b"), U(u"x"), u';', 2), U(u"a;b;x")},
        {"SetSeparatedField last field", SetSeparatedField(U(u"a;b"), U(u"x"), u';', 1), U(u"a;x")},
        {"SetSeparatedField empty text", SetSeparatedField(QString(), U(u"x"), u';', 0), U(u"x")},
        {"SetSeparatedField empty text later", SetSeparatedField(QString(), U(u"x"), u';', 2), U(u";;x")},
    });
}

TEST(KolvexConstantsText, ListsAndConnectionTexts)
{
    // The entry put in beforehand must be gone after the call, which shows that the list is
    // replaced and not extended.
    TStringList list(QStringList{U(u"stale")});
    // The separator must occur once in its exact spelling for a split to happen at all; after
    // that, other spellings separate too. Here the lower-case "and" makes the upper-case one
    // count, giving three trimmed parts. In the next call only "AND" occurs, so the text stays
    // whole.
    SplitBySubstring(U(u"a AND b and c"), U(u"and"), &list);
    EXPECT_EQ(list.ToQStringList(), (QStringList{U(u"a"), U(u"b"), U(u"c")}));
    SplitBySubstring(U(u"a AND b"), U(u"and"), &list);
    EXPECT_EQ(list.ToQStringList(), QStringList{U(u"a AND b")}) << "the exact separator must occur";
    // An empty text still yields one entry, the empty text itself, and not an empty list.
    SplitBySubstring(QString(), U(u"x"), &list);
    EXPECT_EQ(list.ToQStringList(), QStringList{QString()});
    // A null list is allowed. Nothing can be compared here; the check is that the call returns.
    SplitBySubstring(U(u"a x b"), U(u"x"), nullptr);

    // Entries are trimmed before joining, so " a " adds just "a". The last argument puts a blank
    // on each side of the separator. An empty list is refused with an exception and does not give
    // an empty text.
    const TStringList parts(QStringList{U(u" a "), U(u"b"), U(u"c")});
    EXPECT_EQ(JoinStringsSep(parts, U(u";"), false), U(u"a;b;c"));
    EXPECT_EQ(JoinStringsSep(parts, U(u";"), true), U(u"a ; b ; c"));
    EXPECT_THROW(JoinStringsSep(TStringList(), U(u";"), false), EListError);

    // The delimiters stay in the results. With the same text as opening and closing mark, a mark
    // that has closed one part must not open the next, otherwise "$ y $" would appear as a part.
    // The unclosed "$c" is dropped.
    ExtractDelimitedParts(U(u"x $a$ y $b$ $c"), U(u"$"), U(u"$"), list);
    EXPECT_EQ(list.ToQStringList(), (QStringList{U(u"$a$"), U(u"$b$")}));
    ExtractDelimitedParts(U(u"{a}{b"), U(u"{"), U(u"}"), list);
    EXPECT_EQ(list.ToQStringList(), QStringList{U(u"{a}")});
    // The list still holds "{a}" from the call before, so a count of 0 shows that it is cleared
    // even for an empty text.
    ExtractDelimitedParts(QString(), U(u"{"), U(u"}"), list);
    EXPECT_EQ(list.Count(), 0);

    // The key is found in any case and after a blank, and its value ends at the next semicolon or
    // at the end of the text.
    EXPECT_EQ(GetConnectionDataSource(U(u"Provider=P;Data Source=C:\\x.MDB")), U(u"C:\\x.MDB"));
    EXPECT_EQ(GetConnectionDataSource(U(u"Provider=P; data source=y;")), U(u"y"));
    EXPECT_EQ(GetConnectionDataSource(U(u"Provider=P")), QString());
    // A file is reported only if its name ends in .mdb, in any case. In "db.mdb.bak" the extension
    // stands in the middle, so the result is empty.
    EXPECT_EQ(GetConnectionMdbFile(U(u"Provider=P;Data Source=C:\\x.MDB")), U(u"C:\\x.MDB"));
    EXPECT_EQ(GetConnectionMdbFile(U(u"Data Source=db.sqlite")), QString());
    EXPECT_EQ(GetConnectionMdbFile(U(u"Data Source=db.mdb.bak")), QString());

    // The % covers the remaining "bc". Called this way the comparison respects case, so the
    // pattern with a capital A does not match.
    EXPECT_TRUE(WildcardMatchCopy(U(u"abc"), U(u"a%"), u'%', true, u'_'));
    EXPECT_FALSE(WildcardMatchCopy(U(u"abc"), U(u"A%"), u'%', true, u'_'));
}

} // namespace
} // namespace KolvexConstantsText_test
