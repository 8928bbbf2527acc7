/*
 * Checks the wildcard matcher in three ways: a table of hand-picked cases, an exhaustive
 * comparison with the recursive reference from the fixture, and a few cases for the functions that
 * search lists. The table states its results directly, while the comparison derives them from
 * ReferenceWildcardMatch, so a change of the matching rule has to be made in the matcher, the
 * reference and the table together.
 */
#include "core/util/TextWildcards.h"

#include "tests/core/util/WildcardReference_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace TextWildcards_test {
namespace {

QString U(const char16_t* text)
{
    return QString::fromUtf16(text);
}

TEST(TextWildcards, Rules)
{
    struct Case {
        const char16_t* text;
        const char16_t* pattern;
        bool caseSensitive;
        bool expected;
    };
    // Once the text is used up, the rest of the pattern must be empty or exactly one star. So "a"
    // against "a**" is left with "**" and fails, while "a" against "**" matches: the first star is
    // taken while there is still text, which leaves a single one.
    const Case cases[] = {
        {u"abc", u"a*", false, true},
        {u"abc", u"a?c", false, true},
        {u"abc", u"A*", false, true},
        {u"abc", u"A*", true, false},
        {u"abc", u"abc", true, true},
        {u"abc", u"ab", true, false},
        {u"ab", u"abc", true, false},
        {u"abc", u"*", true, true},
        {u"", u"*", true, true},
        {u"", u"", true, true},
        {u"a", u"", true, false},
        {u"", u"?", true, false},
        {u"", u"**", true, false},
        {u"a", u"a*", true, true},
        {u"a", u"a**", true, false},
        {u"a", u"**", true, true},
        {u"ba", u"*a**", true, false},
        {u"bab", u"*a*", true, true},
        {u"abcxyz", u"*abc*xyz", true, true},
        {u"xyzabc", u"*abc*xyz", true, false},
        {u"aaaa", u"*a*a*a*a*a*b", true, false},
        {u"\u00E4x", u"\u00C4?", false, true},
        {u"\u00E4x", u"\u00C4?", true, false},
        {u"a?c", u"a?c", true, true},
    };
    for (const Case& c : cases) {
        const QString text = U(c.text);
        const QString pattern = U(c.pattern);
        EXPECT_EQ(WildcardMatch(text, pattern, c.caseSensitive), c.expected)
            << text.toStdString() << " ~ " << pattern.toStdString();
    }
}

// Every text up to 5 characters over {a, b, A} against every pattern up to 5 characters over
// {a, b, A, *, ?}, in both case modes.
TEST(TextWildcards, AgreesWithTheRecursiveRuleOnAllShortInputs)
{
    const QString textAlphabet = U(u"abA");
    const QString patternAlphabet = U(u"abA*?");
    std::vector<QString> texts;
    std::vector<QString> patterns;
    // A std::function, because the lambda calls itself through this name. Each call stores its
    // prefix before it goes deeper, so the shorter strings and the empty one are included:
    // 1+3+9+27+81+243 = 364 texts and 1+5+25+125+625+3125 = 3906 patterns.
    std::function<void(const QString&, const QString&, int, std::vector<QString>&)> build =
        [&](const QString& prefix, const QString& alphabet, int depth, std::vector<QString>& out) {
            out.push_back(prefix);
            if (depth == 0)
                return;
            for (const QChar c : alphabet)
                build(prefix + c, alphabet, depth - 1, out);
        };
    build(QString(), textAlphabet, 5, texts);
    build(QString(), patternAlphabet, 5, patterns);
    // Upper-cased once per text and not again for each of the 3906 patterns.
    std::vector<QString> upperTexts;
    for (const QString& text : texts)
        upperTexts.push_back(ReferenceUpperEachChar(text));
    int mismatches = 0;
    for (const bool caseSensitive : {false, true}) {
        for (const QString& pattern : patterns) {
            const QString referencePattern = caseSensitive ? pattern : ReferenceUpperEachChar(pattern);
            for (size_t i = 0; i < texts.size(); ++i) {
                const QString& text = texts[i];
                const bool expected = ReferenceWildcardMatch(caseSensitive ? text : upperTexts[i], referencePattern, u'*', u'?');
                // The increment stands behind &&, so it runs for mismatches only. The count goes
                // on after ten, but no more than ten are printed.
                if (MatchWildcard(text, pattern, u'*', caseSensitive, u'?') != expected && ++mismatches <= 10) {
                    ADD_FAILURE() << "text '" << text.toStdString() << "' pattern '" << pattern.toStdString()
                                  << "' caseSensitive " << caseSensitive << " expected " << expected;
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(TextWildcards, WildcardCharactersAreCompared)
{
    // Letters as wildcards: the pattern is upper-cased before the wildcards are recognised.
    EXPECT_TRUE(MatchWildcard(U(u"abc"), U(u"aXc"), u'X', false, u'Y'));
    // The pattern becomes "AXC" while the wildcard stays 'x', so X is compared with B as a plain
    // letter. The case-sensitive call below leaves the pattern alone and the wildcard works.
    EXPECT_FALSE(MatchWildcard(U(u"abc"), U(u"axc"), u'x', false, u'y'));
    EXPECT_TRUE(MatchWildcard(U(u"abc"), U(u"axc"), u'x', true, u'y'));
    EXPECT_TRUE(MatchWildcard(U(u"a_b"), U(u"a%"), u'%', true, u'_'));
}

TEST(TextWildcards, IndexOfWildcardMatchIgnoresCase)
{
    const TStringList list(QStringList{U(u"Sand"), U(u"Clay"), U(u"Clay stone")});
    EXPECT_EQ(IndexOfWildcardMatch(list, U(u"c*")), 1);
    EXPECT_EQ(IndexOfWildcardMatch(list, U(u"*STONE")), 2);
    EXPECT_EQ(IndexOfWildcardMatch(list, U(u"gr?vel")), -1);
    EXPECT_EQ(IndexOfWildcardMatch(TStringList(), U(u"*")), -1);
}

TEST(TextWildcards, MatchAnyWildcardUsesPercentAndUnderscore)
{
    const TStringList patterns(QStringList{U(u"K1%"), U(u"AB_D")});
    // The pattern has to fit one entry between the commas, without the blanks around it, not the
    // whole text.
    EXPECT_TRUE(MatchAnyWildcard(U(u"x, K1BORLOG"), patterns));
    EXPECT_TRUE(MatchAnyWildcard(U(u" ABCD ,"), patterns));
    EXPECT_FALSE(MatchAnyWildcard(U(u"k1borlog"), patterns)) << "case-sensitive";
    EXPECT_FALSE(MatchAnyWildcard(U(u"K1*X"), TStringList(QStringList{U(u"K1*")}))) << "* is no wildcard here";
    EXPECT_FALSE(MatchAnyWildcard(U(u"ABD"), patterns));
    EXPECT_FALSE(MatchAnyWildcard(QString(), patterns));
    EXPECT_FALSE(MatchAnyWildcard(U(u"K1"), TStringList()));
}

} // namespace
} // namespace TextWildcards_test
