/*
 * Tests finding the first match and collecting all matches of a regular expression, including
 * empty matches and patterns that do not compile. RegExFirstMatch returns text, RegExAllMatches
 * fills a list given by the caller and reports whether it found something.
 */
#include "ui/forms/files/KolvexRegExUtils.h"

#include "core/collections/TStringList.h"
#include "tests/ui/forms/files/Files_fixture.h"

namespace KolvexRegExUtils_test {
namespace {

class RegExTest : public MessagesFixture {};

TEST_F(RegExTest, FirstMatch)
{
    struct Row {
        const char* Subject;
        const char* Pattern;
        const char* Expected;
    };
    // An empty result has two causes: no match, as for "no digits", or a match of length zero, as
    // for x* at the start of "abc". The last row shows that case matters.
    const Row rows[] = {
        {"B12 at 3.50 m", "[0-9]+\\.[0-9]+", "3.50"},
        {"B12 at 3.50 m", "B[0-9]+", "B12"},
        {"no digits", "[0-9]+", ""},
        {"Bohrung Ä1", "Ä[0-9]", "Ä1"},
        {"abc", "x*", ""},
        {"Case", "case", ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(RegExFirstMatch(QString::fromUtf8(row.Subject), QString::fromUtf8(row.Pattern)),
                  QString::fromUtf8(row.Expected))
            << row.Subject << " / " << row.Pattern;
    }
}

TEST_F(RegExTest, AllMatchesAppendsEveryMatchInOrder)
{
    TStringList list;
    list.Add(QStringLiteral("kept"));
    EXPECT_TRUE(RegExAllMatches(QStringLiteral("a1b22c333"), QStringLiteral("[0-9]+"), list, false));
    EXPECT_EQ(list.ToQStringList(),
              (QStringList{QStringLiteral("kept"), QStringLiteral("1"), QStringLiteral("22"), QStringLiteral("333")}));

    // The list is cleared although nothing is found, so old entries cannot pass for results.
    EXPECT_FALSE(RegExAllMatches(QStringLiteral("abc"), QStringLiteral("[0-9]+"), list, true));
    EXPECT_EQ(list.Count(), 0) << "cleared first";

    // Empty matches step one character on: no endless loop.
    EXPECT_TRUE(RegExAllMatches(QStringLiteral("ab"), QStringLiteral("x*"), list, true));
    // x* matches emptily at offsets 0, 1 and 2 of "ab", the end included, which makes three
    // entries.
    EXPECT_EQ(list.Count(), 3);
    EXPECT_TRUE(RegExAllMatches(QStringLiteral("a1b"), QStringLiteral("[0-9]*"), list, true));
    EXPECT_TRUE(list.ToQStringList().contains(QStringLiteral("1")));
}

TEST_F(RegExTest, BadPatternRaises)
{
    TStringList list;
    list.Add(QStringLiteral("kept"));
    // The pattern "(a" is two characters long and the missing bracket is noticed at its end, hence
    // offset 2. The pattern has to be checked before the list is cleared, or "kept" would be lost.
    const QString message = RaisedMessage([&] { RegExAllMatches(QStringLiteral("abc"), QStringLiteral("(a"), list, true); });
    EXPECT_TRUE(message.contains(QStringLiteral("offset 2"))) << message.toStdString();
    EXPECT_EQ(list.Count(), 1) << "nothing cleared for a bad pattern";
    EXPECT_FALSE(RaisedMessage([] { RegExFirstMatch(QStringLiteral("abc"), QStringLiteral("[")); }).isEmpty());
}

} // namespace
} // namespace KolvexRegExUtils_test
