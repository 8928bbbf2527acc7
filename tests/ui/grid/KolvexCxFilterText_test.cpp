/*
 * Checks the three text forms of a grid filter: the hex text, the JSON document inside it and the
 * readable display text. Filters are built from conditions, written with NameOf, read back with
 * IndexOf and compared, so a stored filter refers to its fields by name and not by number. NameOf
 * and IndexOf must stay inverse to each other for the round trips to hold. Malformed input has to
 * be refused without touching the filter passed in.
 */
#include "ui/grid/KolvexCxFilterText.h"

#include <gtest/gtest.h>

namespace KolvexCxFilterText_test {
namespace {

// Three fields: 0 SOIL, 1 DEPTH, 2 DATE.
QString NameOf(qint32 index)
{
    switch (index) {
    case 0: return QStringLiteral("SOIL");
    case 1: return QStringLiteral("DEPTH");
    case 2: return QStringLiteral("DATE");
    default: return QString();
    }
}

// The reverse of NameOf, ignoring case. The result -1 means that there is no such field, on which
// the parser drops the column. The loop bound must grow with the cases in NameOf.
qint32 IndexOf(const QString& name)
{
    for (qint32 i = 0; i < 3; ++i) {
        if (NameOf(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Sets the parts that most conditions share; Values and DateItem are left to the caller, as the
// list and date operators need them.
TKolvexCxFilterCondition Condition(TKolvexCxFilterOperator op, const QVariant& value = {},
                                   const QString& text = {})
{
    TKolvexCxFilterCondition condition;
    condition.Operator = op;
    condition.Value = value;
    condition.DisplayText = text;
    return condition;
}

TEST(KolvexCxFilterText, HexFormRoundTripsAndRefusesMalformedText)
{
    // The length is given because the data starts with a zero byte, which would end a plain C
    // string at once. Each byte becomes two digits, so the braces end up as 7B7D.
    const QByteArray bytes("\x00\x7f\x80\xff{}", 6);
    const QString hex = KolvexCxBytesToHex(bytes);
    EXPECT_EQ(hex, u"Hex:007F80FF7B7D");
    QByteArray back;
    ASSERT_TRUE(KolvexCxHexToBytes(hex, back));
    EXPECT_EQ(back, bytes);
    // Lower-case digits are read although upper-case ones are written. The prefix is stricter:
    // hex: is refused below.
    ASSERT_TRUE(KolvexCxHexToBytes(QStringLiteral("Hex:7b7d"), back));
    EXPECT_EQ(back, QByteArray("{}"));

    for (const char* bad : {"", "Hex:", "Hex:7", "hex:7B7D", "Hox:7B7D", "Hex:7B7", "Hex:7G7D", "Hex: 7B7D",
                            "Hex:7B-D", "7B7D7B7D"}) {
        SCOPED_TRACE(bad);
        // Filled beforehand, so the check below shows that a refusal empties the output and does
        // not leave old bytes in it.
        QByteArray out("stale");
        EXPECT_FALSE(KolvexCxHexToBytes(QString::fromLatin1(bad), out));
        EXPECT_TRUE(out.isEmpty());
    }
}

TEST(KolvexCxFilterText, FiltersRoundTripThroughTheHexForm)
{
    struct Case {
        const char* Name;
        QList<QPair<qint32, TKolvexCxFilterCondition>> Conditions;
    };
    TKolvexCxFilterCondition inList = Condition(kcfo_InList);
    // An empty value and values with commas, quotes, bars and semicolons: joining the list with a
    // plain separator would not bring these back.
    inList.Values = {QStringLiteral("Sand"), QString(), QStringLiteral("Clay, silty"), QStringLiteral("it's \"x\"")};
    TKolvexCxFilterCondition notInList = Condition(kcfo_NotInList);
    notInList.Values = {QStringLiteral("Kies|Sand"), QStringLiteral("Lehm;Ton")};
    // The sum 0.1 + 0.2 is not the same double as 0.3, so the value has to be written with enough
    // digits to come back equal, whatever the display text says.
    QList<Case> cases = {
        {"equal text", {{0, Condition(kcfo_Equal, QStringLiteral("Sand"), QStringLiteral("Sand"))}}},
        {"not equal", {{0, Condition(kcfo_NotEqual, QStringLiteral("Ton"), QStringLiteral("Ton"))}}},
        {"less real", {{1, Condition(kcfo_Less, 2.5, QStringLiteral("2.50"))}}},
        {"less or equal", {{1, Condition(kcfo_LessEqual, 0.1 + 0.2, QStringLiteral("0.3"))}}},
        {"greater integer", {{1, Condition(kcfo_Greater, qlonglong(-7), QStringLiteral("-7"))}}},
        {"greater or equal int", {{1, Condition(kcfo_GreaterEqual, 12, QStringLiteral("12"))}}},
        {"like", {{0, Condition(kcfo_Like, QStringLiteral("%and_"), QStringLiteral("%and_"))}}},
        {"not like", {{0, Condition(kcfo_NotLike, QStringLiteral("S%"))}}},
        {"null and not null", {{0, Condition(kcfo_Null)}, {1, Condition(kcfo_NotNull)}}},
        {"value lists", {{0, inList}, {0, notInList}}},
        {"texts with quotes, separators and umlauts",
         {{0, Condition(kcfo_Equal, QStringLiteral("a'b\"c|d;e,f\\g\n\tÄÖü€😀"), QStringLiteral("shown 'q'"))}}},
        {"date value", {{2, Condition(kcfo_GreaterEqual, 45000.0, QStringLiteral("15.03.2023"))}}},
    };
    // The items run from 0 to the count less one, so a newly added date item is covered without a
    // change here.
    for (int item = 0; item < KolvexCxDateFilterItemCount; ++item) {
        TKolvexCxFilterCondition date = Condition(kcfo_DateItem);
        date.DateItem = TKolvexCxDateFilterItem(item);
        cases.append({"date item", {{2, date}}});
    }
    cases.append({"several columns",
                  {{0, Condition(kcfo_Equal, QStringLiteral("Sand"))},
                   {1, Condition(kcfo_Greater, 1.0)},
                   {1, Condition(kcfo_Less, 5.0)}}});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TKolvexCxFilter filter;
        for (const auto& [field, condition] : c.Conditions)
            filter.AddCondition(field, condition);
        const QString hex = KolvexCxFilterToHex(filter, NameOf);
        ASSERT_TRUE(hex.startsWith(u"Hex:"));
        TKolvexCxFilter back;
        // Switched on before the parse, so that a parser which reset the switch would be noticed.
        back.SetActive(true);
        ASSERT_TRUE(KolvexCxFilterFromHex(hex, IndexOf, back));
        EXPECT_TRUE(back.Active());   // the active switch is stored apart
        back.SetActive(false);
        EXPECT_EQ(back, filter);
        // The typed value keeps its type: numbers compare as numbers after a restore.
        for (qsizetype i = 0; i < filter.Columns().size(); ++i) {
            for (qsizetype j = 0; j < filter.Columns()[i].Conditions.size(); ++j) {
                const QVariant& before = filter.Columns()[i].Conditions[j].Value;
                const QVariant& after = back.Columns()[i].Conditions[j].Value;
                EXPECT_EQ(after.isValid(), before.isValid());
                // The exact type is asked for doubles only; for other values being valid and the
                // filter comparison above must do.
                if (before.typeId() == QMetaType::Double) {
                    EXPECT_EQ(after.typeId(), QMetaType::Double);
                }
            }
        }
        // Writing the restored filter gives the same text again, so saving and loading repeatedly
        // does not alter it.
        EXPECT_EQ(KolvexCxFilterToHex(back, NameOf), hex);
    }
}

TEST(KolvexCxFilterText, EmptyFilterIsAnEmptyTextAndUnknownFieldsAreDropped)
{
    TKolvexCxFilter empty;
    EXPECT_TRUE(KolvexCxFilterToHex(empty, NameOf).isEmpty());
    TKolvexCxFilter filter;
    filter.AddCondition(0, Condition(kcfo_Equal, QStringLiteral("x")));
    // An empty text counts as a valid empty filter: the call succeeds and removes the condition
    // added above. The empty JSON document in the next test is refused instead.
    ASSERT_TRUE(KolvexCxFilterFromHex(QString(), IndexOf, filter));
    EXPECT_TRUE(filter.IsEmpty());

    TKolvexCxFilter both;
    both.AddCondition(0, Condition(kcfo_Equal, QStringLiteral("Sand")));
    both.AddCondition(1, Condition(kcfo_Greater, 2.0));
    const QString hex = KolvexCxFilterToHex(both, NameOf);
    // DEPTH no longer exists: its column is left out, SOIL stays.
    const auto withoutDepth = [](const QString& name) { return name == u"DEPTH" ? -1 : IndexOf(name); };
    TKolvexCxFilter back;
    // A dropped column is no failure: the call still returns true, with one column left of two.
    ASSERT_TRUE(KolvexCxFilterFromHex(hex, withoutDepth, back));
    ASSERT_EQ(back.Columns().size(), 1);
    EXPECT_EQ(back.Columns()[0].FieldIndex, 0);
}

TEST(KolvexCxFilterText, ParserRefusesMalformedDocumentsAndKeepsTheFilter)
{
    // The cases go from the outside in: no JSON object, a version other than the number 1, columns
    // of the wrong type, unknown keys, bad field names, then bad operators and values. A typed
    // value is an object whose v must fit its t, so "1.5" fails as i and "abc" as d. The last
    // document lacks its closing brace.
    const char* documents[] = {
        "",
        "not json",
        "[]",
        "{\"v\":1}",
        "{\"v\":2,\"columns\":[]}",
        "{\"v\":\"1\",\"columns\":[]}",
        "{\"v\":1,\"columns\":{}}",
        "{\"v\":1,\"columns\":[],\"extra\":0}",
        "{\"v\":1,\"columns\":[1]}",
        "{\"v\":1,\"columns\":[{\"field\":\"SOIL\"}]}",
        "{\"v\":1,\"columns\":[{\"field\":3,\"conditions\":[]}]}",
        "{\"v\":1,\"columns\":[{\"field\":\"\",\"conditions\":[]}]}",
        "{\"v\":1,\"columns\":[{\"field\":\"SOIL\",\"conditions\":[{}]}]}",
        "{\"v\":1,\"columns\":[{\"field\":\"SOIL\",\"conditions\":[{\"op\":\"between\"}]}]}",
        "{\"v\":1,\"columns\":[{\"field\":\"SOIL\",\"conditions\":[{\"op\":\"eq\",\"value\":5}]}]}",
        "{\"v\":1,\"columns\":[{\"field\":\"SOIL\",\"conditions\":[{\"op\":\"eq\",\"value\":{\"t\":\"x\",\"v\":\"1\"}}]}]}",
        "{\"v\":1,\"columns\":[{\"field\":\"SOIL\",\"conditions\":[{\"op\":\"eq\",\"value\":{\"t\":\"d\",\"v\":\"abc\"}}]}]}",
        "{\"v\":1,\"columns\":[{\"field\":\"SOIL\",\"conditions\":[{\"op\":\"eq\",\"value\":{\"t\":\"i\",\"v\":\"1.5\"}}]}]}",
        "{\"v\":1,\"columns\":[{\"field\":\"SOIL\",\"conditions\":[{\"op\":\"in\",\"values\":[1]}]}]}",
        "{\"v\":1,\"columns\":[{\"field\":\"SOIL\",\"conditions\":[{\"op\":\"date\",\"date\":\"someday\"}]}]}",
        "{\"v\":1,\"columns\":[{\"field\":\"SOIL\",\"conditions\":[{\"op\":\"eq\",\"colour\":\"red\"}]}]}",
        "{\"v\":1,\"columns\":[{\"field\":\"SOIL\",\"conditions\":[{\"op\":\"eq\"}]}]",
    };
    TKolvexCxFilter kept;
    kept.AddCondition(0, Condition(kcfo_Equal, QStringLiteral("kept")));
    for (const char* document : documents) {
        SCOPED_TRACE(document);
        TKolvexCxFilter filter = kept;
        EXPECT_FALSE(KolvexCxFilterFromJson(QByteArray(document), IndexOf, filter));
        EXPECT_EQ(filter, kept);
        // The same document wrapped in valid hex, so the refusal has to come from the document and
        // must pass through the outer function unchanged.
        EXPECT_FALSE(KolvexCxFilterFromHex(KolvexCxBytesToHex(QByteArray(document)), IndexOf, filter));
        EXPECT_EQ(filter, kept);
    }
    // Bytes that are no UTF-8.
    TKolvexCxFilter filter = kept;
    EXPECT_FALSE(KolvexCxFilterFromHex(KolvexCxBytesToHex(QByteArray("{\"v\":1,\"columns\":[\xff]}")), IndexOf, filter));
    EXPECT_EQ(filter, kept);
}

TEST(KolvexCxFilterText, DisplayTextNamesEveryCondition)
{
    TKolvexCxFilter filter;
    filter.AddCondition(0, Condition(kcfo_Equal, QStringLiteral("Sand"), QStringLiteral("Sand")));
    TKolvexCxFilterCondition list = Condition(kcfo_InList);
    list.Values = {QStringLiteral("A"), QStringLiteral("B")};
    filter.AddCondition(0, list);
    filter.AddCondition(1, Condition(kcfo_Greater, 2.0, QStringLiteral("2.00")));
    filter.AddCondition(1, Condition(kcfo_Null));
    TKolvexCxFilterCondition today = Condition(kcfo_DateItem);
    today.DateItem = foToday;
    filter.AddCondition(2, today);
    // Conditions appear in the order they were added, each in brackets and joined by AND. The
    // shown text is used and not the value, so 2.0 reads '2.00', while a list quotes its values
    // one by one. The date item's name is fetched by the same function the grid code offers, so
    // its wording is not fixed here.
    EXPECT_EQ(KolvexCxFilterDisplayText(filter, NameOf),
              QStringLiteral("(SOIL = 'Sand') AND (SOIL IN ('A', 'B')) AND (DEPTH > '2.00') AND (DEPTH IS NULL) AND "
                             "(DATE = ") +
                  KolvexCxDateFilterItemName(foToday) + u')');
    EXPECT_TRUE(KolvexCxFilterDisplayText(TKolvexCxFilter(), NameOf).isEmpty());
}

} // namespace
} // namespace KolvexCxFilterText_test
