#include "core/util/TextLists.h"

#include <gtest/gtest.h>

namespace TextLists_test {
namespace {

QString U(const char16_t* text)
{
    return QString::fromUtf16(text);
}

QStringList L(std::initializer_list<const char16_t*> texts)
{
    QStringList list;
    for (const char16_t* t : texts)
        list.append(U(t));
    return list;
}

TEST(TextLists, SplitToStringsFlags)
{
    struct Case {
        const char16_t* text;
        bool trim, skip;
        QStringList expected;
    };
    const Case cases[] = {
        {u"a,,b", false, true, L({u"a", u"b"})},
        {u"a,,b", false, false, L({u"a", u"", u"b"})},
        {u"", false, false, {}},
        {u"", true, true, {}},
        {u" a , ,b", true, true, L({u"a", u"b"})},
        {u" a , ,b", true, false, L({u"a", u"", u"b"})},
        {u" a , ,b", false, true, L({u" a ", u" ", u"b"})},
        {u"a,", false, false, L({u"a", u""})},
        {u",", false, false, L({u"", u""})},
        {u"abc", true, true, L({u"abc"})},
    };
    for (const Case& c : cases) {
        TStringList list(L({u"stale"}));
        const int count = SplitToStrings(U(c.text), u',', list, c.trim, c.skip);
        EXPECT_EQ(count, c.expected.size()) << U(c.text).toStdString();
        EXPECT_EQ(list.ToQStringList(), c.expected) << U(c.text).toStdString();
    }
}

TEST(TextLists, SplitVariants)
{
    TStringList list;
    EXPECT_EQ(SplitAtCharSet(U(u"a;b,c"), U(u",;"), list, false, false), 3);
    EXPECT_EQ(list.ToQStringList(), L({u"a", u"b", u"c"}));

    EXPECT_TRUE(SplitLines(U(u"a\r\n\r\n b \n"), &list));
    EXPECT_EQ(list.ToQStringList(), L({u"a", u"b"}));
    EXPECT_FALSE(SplitLines(U(u" \r\n"), &list));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(SplitLines(U(u"x")));
    EXPECT_FALSE(SplitLines(QString()));

    SplitToPrefixes(U(u"a.b.c"), u'.', list);
    EXPECT_EQ(list.ToQStringList(), L({u"a", u"a.b", u"a.b.c"}));
    SplitToPrefixes(U(u"a..b"), u'.', list);
    EXPECT_EQ(list.ToQStringList(), L({u"a", u"a.", u"a..b"}));
    SplitToPrefixes(QString(), u'.', list);
    EXPECT_EQ(list.Count(), 0);

    TStringList target(L({u"a"}));
    AddSeparatedToStrings(U(u"x; ;y"), u';', target, true, true);
    EXPECT_EQ(target.ToQStringList(), L({u"a", u"x", u"y"}));
    AddSeparatedToStrings(QString(), u';', target, false, false);
    EXPECT_EQ(target.Count(), 3);
}

TEST(TextLists, SeparatedNameValueTexts)
{
    EXPECT_EQ(GetSeparatedValue(U(u"a=1; B=2 ;c=3"), U(u"b"), u';'), U(u"2"));
    EXPECT_EQ(GetSeparatedValue(U(u"a=1;c=3"), U(u"b"), u';'), QString());
    EXPECT_EQ(GetSeparatedValue(QString(), U(u"b"), u';'), QString());
    EXPECT_EQ(GetSeparatedValue(U(u"p=x=y"), U(u"p"), u';'), U(u"x=y"));
    EXPECT_EQ(GetSeparatedValueUpper(U(u"x=abc ; y=1"), U(u"X"), u';'), U(u"ABC"));

    EXPECT_EQ(SetSeparatedValue(U(u"a=1;b=2"), U(u"B"), U(u"9"), u';'), U(u"a=1;B=9"));
    EXPECT_EQ(SetSeparatedValue(U(u"a=1"), U(u"c"), U(u"3"), u';'), U(u"a=1;c=3"));
    EXPECT_EQ(SetSeparatedValue(QString(), U(u"c"), U(u"3"), u';'), U(u"c=3"));
    EXPECT_EQ(SetSeparatedValue(U(u" a=1 ;; "), U(u"c"), U(u"3"), u';'), U(u"a=1;c=3"));
}

TEST(TextLists, ParseQuotedAndParenLists)
{
    struct Case {
        const char16_t* text;
        QStringList expected;
    };
    const Case cases[] = {
        {u"'a','b'", L({u"a", u"b"})},
        {u"x", L({u""})},
        {u"'one, two'", L({u"one, two"})},
        {u"", {}},
        {u"'a'b'", L({u"b"})},
        {u"'a', x ,'c'", L({u"a", u"", u"c"})},
    };
    for (const Case& c : cases) {
        TStringList list;
        ParseQuotedList(U(c.text), list);
        EXPECT_EQ(list.ToQStringList(), c.expected) << U(c.text).toStdString();
    }

    TStringList list;
    int end = 0;
    ASSERT_TRUE(ParseParenList(U(u"IN ('a','b') AND"), 1, 2, end, list));
    EXPECT_EQ(list.ToQStringList(), L({u"a", u"b"}));
    EXPECT_EQ(end, 12);
    list.Clear();
    ASSERT_TRUE(ParseParenList(U(u"= 'x,y'"), 1, 1, end, list));
    EXPECT_EQ(list.ToQStringList(), L({u"x", u"y"}));
    EXPECT_EQ(end, 7);
    EXPECT_FALSE(ParseParenList(U(u"= x"), 1, 1, end, list));
    EXPECT_FALSE(ParseParenList(U(u"IN ('a'"), 1, 2, end, list));
}

TEST(TextLists, IndexSearches)
{
    const TStringList list(L({u"Sand [S]", u"Clay [C]", u"12\tGravel", u"Silt"}));
    const TStringList empty;
    struct Case {
        const char* label;
        qsizetype actual;
        qsizetype expected;
    };
    const Case cases[] = {
        {"IndexOfNamePart without case", IndexOfNamePart(list, U(u"clay"), false), 1},
        {"IndexOfNamePart with case", IndexOfNamePart(list, U(u"clay"), true), -1},
        {"IndexOfNamePart tab part", IndexOfNamePart(list, U(u"12"), false), 2},
        {"IndexOfNamePart empty text", IndexOfNamePart(list, QString(), false), -1},
        {"IndexOfNamePart empty list", IndexOfNamePart(empty, U(u"x"), false), -1},
        {"IndexOfBracketTag", IndexOfBracketTag(list, U(u"C")), 1},
        {"IndexOfBracketTag exact case", IndexOfBracketTag(list, U(u"c")), -1},
        {"IndexOfBracketTag empty text", IndexOfBracketTag(list, QString()), -1},
        {"IndexOfTabText", IndexOfTabText(list, U(u"Gravel")), 2},
        {"IndexOfTabText exact case", IndexOfTabText(list, U(u"gravel")), -1},
        {"IndexOfTabText entry without tab", IndexOfTabText(list, U(u"Silt")), 3},
        {"IndexOfTabText empty text", IndexOfTabText(list, QString()), -1},
        {"IndexOfStringCase", IndexOfStringCase(list, U(u"Silt")), 3},
        {"IndexOfStringCase other case", IndexOfStringCase(list, U(u"silt")), -1},
        {"IndexOfBracketInt", IndexOfBracketInt(TStringList(L({u"a [3]", u"b [7]", u"c"})), 7), 1},
        {"IndexOfBracketInt none", IndexOfBracketInt(TStringList(L({u"a [3]", u"b [7]"})), 5), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.label;
}

TEST(TextLists, NameValueEntriesIgnoreCaseWhateverTheListSetting)
{
    TStringList list(L({u"Alpha=1", u"beta=", u"gamma=x=y", u"plain"}));
    list.SetCaseSensitive(true);
    SetNameValue(list, U(u"BETA"), U(u"2"));
    SetNameValue(list, U(u"delta"), QString());
    EXPECT_EQ(list.ToQStringList(), L({u"Alpha=1", u"BETA=2", u"gamma=x=y", u"plain", u"delta="}));

    EXPECT_EQ(ValuePartOf(U(u"gamma=x=y")), U(u"x=y"));
    EXPECT_EQ(ValuePartOf(U(u"plain")), QString());
    EXPECT_EQ(ValuePartOf(U(u"=v")), U(u"v"));
    StringsToValues(list);
    EXPECT_EQ(list.ToQStringList(), L({u"1", u"2", u"x=y", u"", u""}));

    TStringList names(L({u"a=1", u"A=2", u"b=3", u"a"}));
    names.SetCaseSensitive(true);
    DeleteNameAll(names, U(u"a"));
    EXPECT_EQ(names.ToQStringList(), L({u"b=3", u"a"}));
}

TEST(TextLists, BooleanValues)
{
    const TStringList list(L({u"t=TRUE", u"one=1", u"yes=yes", u"f=False", u"zero=0", u"e="}));
    struct Case {
        const char* name;
        bool defaultValue;
        bool value, notFalse, strict;
    };
    const Case cases[] = {
        {"T", false, true, true, true},
        {"one", false, true, true, true},
        {"yes", false, false, true, true},
        {"f", true, false, false, false},
        {"zero", true, false, false, false},
        {"e", true, true, true, false},
        {"e", false, false, false, false},
        {"missing", true, true, true, false},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(GetBoolValue(list, name, c.defaultValue), c.value) << c.name;
        EXPECT_EQ(GetBoolValueNotFalse(list, name, c.defaultValue), c.notFalse) << c.name;
        EXPECT_EQ(GetBoolValueStrict(list, name), c.strict) << c.name;
    }
}

TEST(TextLists, ListEditing)
{
    EXPECT_EQ(JoinNonEmpty(TStringList(L({u"a", u"", u"b"})), U(u", ")), U(u"a, b"));
    EXPECT_EQ(JoinNonEmpty(TStringList(), U(u", ")), QString());

    TStringList blanks(L({u"a", u" ", u"b", u"", u"  "}));
    RemoveTrailingBlankEntries(blanks);
    EXPECT_EQ(blanks.ToQStringList(), L({u"a", u" ", u"b"}));
    TStringList none;
    RemoveTrailingBlankEntries(none);
    EXPECT_EQ(none.Count(), 0);

    int first = 1;
    int third = 3;
    TStringList reversed;
    reversed.AddObject(U(u"a"), &first);
    reversed.Add(U(u"b"));
    reversed.AddObject(U(u"c"), &third);
    ReverseStrings(reversed);
    EXPECT_EQ(reversed.ToQStringList(), L({u"c", u"b", u"a"}));
    EXPECT_EQ(reversed.Objects(0), &third);
    EXPECT_EQ(reversed.Objects(2), &first);

    const auto sorted = CreateSortedStringList();
    EXPECT_TRUE(sorted->Sorted());
    EXPECT_TRUE(sorted->CaseSensitive());
    EXPECT_EQ(sorted->Duplicates(), TStringList::dupIgnore);
    for (const char16_t* t : {u"b", u"a", u"B", u"a"})
        sorted->Add(U(t));
    EXPECT_EQ(sorted->ToQStringList(), L({u"B", u"a", u"b"}));
}

} // namespace
} // namespace TextLists_test
