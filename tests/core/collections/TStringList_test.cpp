/*
 * Pins down how TStringList orders, finds, splits and joins its strings. The tests share no state,
 * but within a test the calls build on the list left by earlier ones, so moving a call shifts the
 * expected indexes and counts. Lookups ignore case until case sensitivity is switched on, and
 * refused operations throw EListError.
 */
#include "core/collections/TStringList.h"

#include <gtest/gtest.h>

namespace {

TEST(TStringList, SortedListsKeepOrderAndApplyDuplicateRule)
{
    TStringList list;
    list.SetSorted(true);
    list.Add(QStringLiteral("beta"));
    list.Add(QStringLiteral("Alpha"));
    // No duplicate rule has been set yet, so dropping the entry without an error is the default.
    EXPECT_EQ(list.Add(QStringLiteral("ALPHA")), 0);  // ignored duplicate: index of the held entry
    EXPECT_EQ(list.ToQStringList(), QStringList({QStringLiteral("Alpha"), QStringLiteral("beta")}));
    list.SetDuplicates(TStringList::dupError);
    EXPECT_THROW(list.Add(QStringLiteral("beta")), EListError);
    list.SetDuplicates(TStringList::dupAccept);
    list.Add(QStringLiteral("Beta"));
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.IndexOf(QStringLiteral("ALPHA")), 0);
    // The sort order decides where an entry goes, so a sorted list refuses an insert at a chosen
    // index.
    EXPECT_THROW(list.Insert(0, QStringLiteral("x")), EListError);
    list.SetCaseSensitive(true);
    EXPECT_EQ(list.IndexOf(QStringLiteral("ALPHA")), -1);
}

TEST(TStringList, NameValueAccess)
{
    TStringList list;
    list.SetValues(QStringLiteral("Color"), QStringLiteral("Red"));
    EXPECT_EQ(list.Values(QStringLiteral("color")), QStringLiteral("Red"));
    list.Add(QStringLiteral("plain"));
    list.Add(QStringLiteral("=x"));
    // "=x" has an empty name and matches at 2; "plain" at 1 has no equals sign and is passed over,
    // although Names returns an empty string for it too.
    EXPECT_EQ(list.IndexOfName(QString()), 2);
    EXPECT_EQ(list.Names(1), QString());
    // The whole entry is rewritten, spelling of the name included, and only the first equals sign
    // separates name from value.
    list.SetValues(QStringLiteral("COLOR"), QStringLiteral("Blue=Green"));
    EXPECT_EQ(list.Strings(0), QStringLiteral("COLOR=Blue=Green"));
    EXPECT_EQ(list.ValueFromIndex(0), QStringLiteral("Blue=Green"));
    // An empty value removes the entry, so 3 entries become 2.
    list.SetValues(QStringLiteral("Color"), QString());
    EXPECT_EQ(list.Count(), 2);
}

TEST(TStringList, TextSplitsEveryLineBreakKind)
{
    TStringList list;
    // The pair \r\n is one break, the doubled \n yields an empty entry, and the final break adds
    // none after "d".
    list.SetText(QStringLiteral("a\r\nb\rc\n\nd\r\n"));
    EXPECT_EQ(list.ToQStringList(), QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QString(), QStringLiteral("d")}));
    EXPECT_EQ(list.Text(), QStringLiteral("a\r\nb\r\nc\r\n\r\nd\r\n"));
    list.SetText(QString());
    EXPECT_EQ(list.Count(), 0);
}

TEST(TStringList, DelimitedAndCommaText)
{
    struct Case {
        QString text;
        QStringList items;
        QString written;
    };
    // The written form can differ from the input: a space also separates items but comes back as a
    // comma, and a trailing empty item is quoted.
    const Case cases[] = {
        {QStringLiteral("a,b,c"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, QStringLiteral("a,b,c")},
        {QStringLiteral("\"x y\",z"), {QStringLiteral("x y"), QStringLiteral("z")}, QStringLiteral("\"x y\",z")},
        {QStringLiteral("a b"), {QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("a,b")},
        {QStringLiteral("\"q\"\"uote\""), {QStringLiteral("q\"uote")}, QStringLiteral("\"q\"\"uote\"")},
        {QStringLiteral("a,"), {QStringLiteral("a"), QString()}, QStringLiteral("a,\"\"")},
        {QString(), {}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        TStringList list;
        list.SetCommaText(c.text);
        EXPECT_EQ(list.ToQStringList(), c.items);
        EXPECT_EQ(list.CommaText(), c.written);
    }
    TStringList strict;
    strict.SetDelimiter(u';');
    strict.SetStrictDelimiter(true);
    strict.SetDelimitedText(QStringLiteral("a b;c"));
    EXPECT_EQ(strict.ToQStringList(), QStringList({QStringLiteral("a b"), QStringLiteral("c")}));
}

TEST(TStringList, ObjectsTravelWithTheirEntries)
{
    int a = 1;
    int b = 2;
    TStringList list;
    list.AddObject(QStringLiteral("z"), &a);
    list.AddObject(QStringLiteral("y"), &b);
    // Sorting swaps the two entries, so &b must move to 0 and &a to 1 along with their strings.
    list.Sort();
    EXPECT_EQ(list.Objects(0), &b);
    EXPECT_EQ(list.IndexOfObject(&a), 1);
    list.Move(1, 0);
    EXPECT_EQ(list.Strings(0), QStringLiteral("z"));
    EXPECT_THROW(list.Strings(2), EListError);
    EXPECT_THROW(list.Delete(-1), EListError);
}

} // namespace
