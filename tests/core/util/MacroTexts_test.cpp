/*
 * Pins down, mostly through row tables, how "$NAME$" macro texts are recognised, taken apart,
 * collected and replaced, and how values are written into SQL and XML. Each row is converted to
 * QString, passed to one routine and compared with the exact expected text, so letter case,
 * spaces, order and duplicates all count. Output variables often start with a leftover entry or
 * "old", which tells a routine that resets its outputs from one that adds to them. The tests share
 * no state, and the streamed row text names the row that failed.
 */
#include "core/util/MacroTexts.h"

#include "core/messages/EKolvexError.h"
#include "tests/core/util/TextTest_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace MacroTexts_test {
namespace {

// Reads up to the terminating zero, so a table row can hold a bare pointer, but a text with a zero
// character inside would be cut there.
QString U(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// Turns the list into a plain QStringList so that one comparison covers number, order, letter case
// and duplicates of the entries.
QStringList entries(const TStringList& list)
{
    return list.ToQStringList();
}

TStringList valueList(const QStringList& lines)
{
    return TStringList(lines);
}

// A macro text needs a "$" at both ends and none in between: "$A$B$" fails on its inner sign. A
// single "$" is first and last character at once and still does not count, while "$$" does,
// although it has no name.
TEST(MacroTexts, IsMacroTextAndDollarSigns)
{
    struct Row {
        const char16_t* text;
        bool expected;
    };
    const std::vector<Row> rows = {
        {u"$DEPTH$", true}, {u"$$", true},      {u"$A$B$", false}, {u"DEPTH$", false},
        {u"$DEPTH", false}, {u"", false},       {u"$", false},     {u" $A$", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(IsMacroText(U(row.text)), row.expected) << U(row.text).toStdString();
    EXPECT_EQ(InDollarSigns(QStringLiteral("PARSMPID")), QStringLiteral("$PARSMPID$"));
    EXPECT_TRUE(IsMacroText(InDollarSigns(QStringLiteral("X"))));
}

TEST(MacroTexts, ParseMacroSpecTable)
{
    // After the macro and the expected result, the fields follow the order of the output arguments
    // of ParseMacroSpec, with percent last.
    struct Row {
        const char16_t* macro;
        bool result;
        const char16_t* name;
        const char16_t* lead;
        const char16_t* trail;
        const char16_t* format;
        const char16_t* condition;
        bool percent;
    };
    // In the first row the outer "$" go first, then the condition, whose "#" signs come back as
    // "$", then "[m]" as lead. The trail "[2]" has to be cut off before the split at "@", or the
    // format would read "0.00[2]". What is left gives the percent flag and DEPTH.
    const std::vector<Row> rows = {
        // Every part at once.
        {u"$%COND[#LEVEL#>0][m]%DEPTH @0.00[2]$", true, u"DEPTH", u"m", u"2", u"0.00", u"$LEVEL$>0", true},
        // The rest does not end with "]": no trail part, the bracket stays in the name.
        {u"$[m]%DEPTH[2] @0.00$", true, u"DEPTH[2]", u"m", u"", u"0.00", u"", true},
        {u"$[x]$", false, u"", u"x", u"", u"", u"", false},
        {u"$DEPTH$", true, u"DEPTH", u"", u"", u"", u"", false},
        {u"$ DEPTH $", true, u"DEPTH", u"", u"", u"", u"", false},
        {u"$ab$", true, u"ab", u"", u"", u"", u"", false},
        // Too short.
        {u"$$", false, u"", u"", u"", u"", u"", false},
        {u"$", false, u"", u"", u"", u"", u"", false},
        {u"", false, u"", u"", u"", u"", u"", false},
        // Only the first and the last character are dropped, whatever they are.
        {u"xAy", true, u"A", u"", u"", u"", u"", false},
        // The condition is found without regard to case; nested brackets pair up.
        {u"$%cond[a[b]c]X$", true, u"c]X", u"", u"", u"", u"b", false},
        {u"$%COND[#A#=1]B$", true, u"B", u"", u"", u"", u"$A$=1", false},
        // A condition without "]" is no condition: the percent flag and the name take it.
        {u"$%COND[x$", true, u"COND[x", u"", u"", u"", u"", true},
        // A lead part without "]" is none.
        {u"$[abc$", true, u"[abc", u"", u"", u"", u"", false},
        // The format starts at the first "@"; the name before it is right-trimmed.
        {u"$NAME @a@b$", true, u"NAME", u"", u"", u"a@b", u"", false},
        {u"$@0.00$", false, u"", u"", u"", u"0.00", u"", false},
        // Trail part from the last "[" before the end.
        {u"$A[1][2]$", true, u"A[1]", u"", u"2", u"", u"", false},
        {u"$A]$", true, u"A]", u"", u"", u"", u"", false},
        // ">DS:": no condition, lead or trail part.
        {u"$[m]%X>DS:Y[2]@f$", true, u"[m]%X>DS:Y[2]", u"", u"", u"f", u"", false},
        {u"$ %A>DS:B @0.0$", true, u"A>DS:B", u"", u"", u"0.0", u"", true},
        // "%" only after trimming, removed once.
        {u"$ %%X$", true, u"%X", u"", u"", u"", u"", true},
        {u"$%$", false, u"", u"", u"", u"", u"", true},
    };
    for (const Row& row : rows) {
        // Rows such as "$$" expect empty outputs together with a false result, so the parser must
        // reset every output even when it finds no name. The "old" texts would show one it left
        // alone.
        QString name = QStringLiteral("old");
        QString lead = QStringLiteral("old");
        QString trail = QStringLiteral("old");
        QString format = QStringLiteral("old");
        QString condition = QStringLiteral("old");
        // Starts as the opposite of the expected flag, so a parser that never sets it fails in
        // each row.
        bool percent = !row.percent;
        const bool result = ParseMacroSpec(U(row.macro), name, lead, trail, format, condition, percent);
        const std::string label = U(row.macro).toStdString();
        EXPECT_EQ(result, row.result) << label;
        EXPECT_EQ(name, U(row.name)) << label;
        EXPECT_EQ(lead, U(row.lead)) << label;
        EXPECT_EQ(trail, U(row.trail)) << label;
        EXPECT_EQ(format, U(row.format)) << label;
        EXPECT_EQ(condition, U(row.condition)) << label;
        EXPECT_EQ(percent, row.percent) << label;
    }
}

// The text is both input and output: it is cut at the first "@", and the part behind becomes the
// format. Trailing spaces are trimmed only when there is an "@", so "DEPTH @0.00" leaves "DEPTH"
// while "DEPTH  " keeps its two spaces.
TEST(MacroTexts, SplitFormatSuffixTable)
{
    struct Row {
        const char16_t* text;
        const char16_t* rest;
        const char16_t* format;
    };
    const std::vector<Row> rows = {
        {u"DEPTH @0.00", u"DEPTH", u"0.00"},
        {u"DEPTH", u"DEPTH", u""},
        {u"DEPTH  ", u"DEPTH  ", u""},   // unchanged without "@"
        {u" A @ B ", u" A", u" B "},     // format as it stands
        {u"@x", u"", u"x"},
        {u"A@", u"A", u""},
        {u"a@b@c", u"a", u"b@c"},
    };
    for (const Row& row : rows) {
        QString text = U(row.text);
        QString format = QStringLiteral("old");
        SplitFormatSuffix(text, format);
        EXPECT_EQ(text, U(row.rest)) << U(row.text).toStdString();
        EXPECT_EQ(format, U(row.format)) << U(row.text).toStdString();
    }
}

TEST(MacroTexts, ExtractDollarMacrosByFlags)
{
    // One macro with an owner before the dot and one with a percent sign and no dot, so that each
    // flag has something to change and only X can turn up as owner.
    const QString text = QStringLiteral("a $X.Y(1)$ b $%Z$");
    // keepNames turns off the split at the dot, withDollars puts the "$" signs back around each
    // result, and parse sends the macro through the spec parser first. The rows cover all eight
    // combinations.
    struct Row {
        bool keepNames;
        bool withDollars;
        bool parse;
        QStringList names;
    };
    const std::vector<Row> rows = {
        {false, false, false, {QStringLiteral("Y(1)"), QStringLiteral("%Z")}},
        {false, true, false, {QStringLiteral("$Y(1)$"), QStringLiteral("$%Z$")}},
        {true, false, false, {QStringLiteral("X.Y(1)"), QStringLiteral("%Z")}},
        {true, true, false, {QStringLiteral("$X.Y(1)$"), QStringLiteral("$%Z$")}},
        // Parsed: the percent flag gives "%" + name.
        {false, false, true, {QStringLiteral("Y(1)"), QStringLiteral("%Z")}},
        {false, true, true, {QStringLiteral("$Y(1)$"), QStringLiteral("$%Z$")}},
        {true, false, true, {QStringLiteral("X.Y(1)"), QStringLiteral("%Z")}},
        {true, true, true, {QStringLiteral("$X.Y(1)$"), QStringLiteral("$%Z$")}},
    };
    for (const Row& row : rows) {
        // The leftover entry must be gone afterwards: the routine replaces the contents of the
        // list and does not append to them.
        TStringList names(QStringList{QStringLiteral("stale")});
        TStringList owners;
        ExtractDollarMacros(text, names, &owners, row.keepNames, row.withDollars, row.parse);
        EXPECT_EQ(entries(names), row.names) << row.keepNames << row.withDollars << row.parse;
        // Owners are collected only for names that were split.
        EXPECT_EQ(entries(owners), row.keepNames ? QStringList() : QStringList{QStringLiteral("X")});
        // The count must be back at zero, so an update that the call begins on the list has to be
        // ended again before it returns.
        EXPECT_EQ(names.UpdateCount(), 0);
    }
}

TEST(MacroTexts, ExtractDollarMacrosEdgeCases)
{
    TStringList names;
    TStringList owners;
    // Duplicates stay, in the order of the text; the owner is cut before "(".
    ExtractDollarMacros(QStringLiteral("$A$ $A$ $P(2).F$"), names, &owners, false, false, false);
    EXPECT_EQ(entries(names), (QStringList{QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("F")}));
    // Three names but one owner: a macro without a dot adds no empty entry, so the two lists
    // cannot be matched by index.
    EXPECT_EQ(entries(owners), QStringList{QStringLiteral("P")});
    // "%LCVALUE" is never split.
    ExtractDollarMacros(QStringLiteral("$X.%LCVALUE$"), names, &owners, false, false, false);
    EXPECT_EQ(entries(names), QStringList{QStringLiteral("X.%LCVALUE")});
    // Parsed names drop lead, trail and format; a macro without a name adds nothing.
    ExtractDollarMacros(QStringLiteral("$[m]DEPTH@0.0[2]$ $[x]$ $$ tail $open"), names, nullptr, false, false, true);
    // Only the first macro gives a name. "$[x]$" has a lead part and nothing else, "$$" is empty,
    // and "$open" has no closing sign.
    EXPECT_EQ(entries(names), QStringList{QStringLiteral("DEPTH")});
    // Unparsed, the format's "." splits the name.
    ExtractDollarMacros(QStringLiteral("$DEPTH@0.00$"), names, nullptr, false, false, false);
    EXPECT_EQ(entries(names), QStringList{QStringLiteral("00")});
    // The "$" signs pair one after the other.
    ExtractDollarMacros(QStringLiteral("$A$B$C$"), names, nullptr, false, false, false);
    // The first two signs enclose A and the next two enclose C. B lies between two pairs and is
    // plain text.
    EXPECT_EQ(entries(names), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    // An empty text empties the list.
    ExtractDollarMacros(QString(), names, nullptr, false, false, false);
    EXPECT_TRUE(names.IsEmpty());
}

TEST(MacroTexts, DerivedNameRoutines)
{
    // Mixes a repeat, a repeat in other letter case, a dotted name, a format with a dot, and
    // prefixes of two, three and four letters, so that the routines below give visibly different
    // results from the same text.
    const QString text = QStringLiteral("$LOC:DEPTH$ $loc:depth$ $LOC.NAME$ $%V@0.0$ $AB:X$ $ABCD:Y$ $LOC:DEPTH$");
    TStringList all;
    GetMacroNamesAll(text, all);
    EXPECT_EQ(entries(all), (QStringList{QStringLiteral("$LOC:DEPTH$"), QStringLiteral("$loc:depth$"),
                                         QStringLiteral("$NAME$"), QStringLiteral("$0$"), QStringLiteral("$AB:X$"),
                                         QStringLiteral("$ABCD:Y$"), QStringLiteral("$LOC:DEPTH$")}));

    TStringList added(QStringList{QStringLiteral("first")});
    AddMacroNames(QStringLiteral("$A.B$ $%C@1.0$"), added, true);
    EXPECT_EQ(entries(added), (QStringList{QStringLiteral("first"), QStringLiteral("B"), QStringLiteral("%C")}));
    AddMacroNames(QStringLiteral("$%C@1.0$"), added, false);
    EXPECT_EQ(added.Strings(3), QStringLiteral("0"));

    TStringList distinct(QStringList{QStringLiteral("LOC.NAME")});
    // Adds to the list too, but turns ":" into "." and skips names already there without regard to
    // case. "$loc:depth$" therefore adds nothing after LOC.DEPTH, and "%V" keeps its name because
    // the format is parsed off.
    GetMacroNamesDistinct(text, distinct);
    // Parsed with the other flags cleared, so a dotted name gives its field only.
    EXPECT_EQ(entries(distinct), (QStringList{QStringLiteral("LOC.NAME"), QStringLiteral("LOC.DEPTH"),
                                              QStringLiteral("NAME"), QStringLiteral("%V"), QStringLiteral("AB.X"),
                                              QStringLiteral("ABCD.Y")}));

    TStringList target(QStringList{QStringLiteral("A.B")});
    // The comparison comes after the conversion: "A:B" becomes "A.B", which the target already
    // has. Both colons of "C:D:E" are replaced, and "c.d.e" then counts as the same name.
    AddDistinctColonToDot(TStringList(QStringList{QStringLiteral("A:B"), QStringLiteral("C:D:E"), QStringLiteral("c.d.e")}),
                          target);
    EXPECT_EQ(entries(target), (QStringList{QStringLiteral("A.B"), QStringLiteral("C.D.E")}));

    // Prefixes: the first ":" at position 4 only.
    TStringList prefixes(QStringList{QStringLiteral("ABC")});
    // Exactly three characters must stand before the first colon, so AB and ABCD give nothing. ABC
    // is in the list already, and "loc" matches the LOC added before it, so neither is added
    // again.
    GetMacroPrefixes(QStringLiteral("$LOC:DEPTH$ $ABC:X$ $AB:X$ $ABCD:X$ $OBJ:A:B$ $loc:x$"), prefixes);
    EXPECT_EQ(entries(prefixes), (QStringList{QStringLiteral("ABC"), QStringLiteral("LOC"), QStringLiteral("OBJ")}));
}

TEST(MacroTexts, ReplaceMacrosInText)
{
    // P and "%P" have different values on purpose: a lookup that dropped the percent sign would
    // put "wrong" into the text for "$%P$". EMPTY has an entry without a value, which must act
    // like a missing one.
    const TStringList values = valueList({QStringLiteral("DEPTH=12.5"), QStringLiteral("EMPTY="),
                                          QStringLiteral("%P=50"), QStringLiteral("P=wrong")});
    struct Row {
        const char16_t* text;
        const char16_t* expected;
    };
    const std::vector<Row> rows = {
        {u"d = $DEPTH$", u"d = 12.5"},
        {u"d = $depth$ and $DEPTH$", u"d = 12.5 and 12.5"},   // without regard to case
        {u"$MISSING$ $EMPTY$", u"$MISSING$ $EMPTY$"},          // no value: the macro stays
        {u"p = $%P$", u"p = 50"},                              // percent macros look up "%" + name
        {u"p = $P$", u"p = wrong"},
        {u"a\r\nb $DEPTH$\n", u"a\rb 12.5"},                   // every line feed goes
        {u"$X.DEPTH$", u"$X.DEPTH$"},                          // a dotted macro is looked up by field only
        {u"", u""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ReplaceMacrosInText(U(row.text), values), U(row.expected)) << U(row.text).toStdString();
    // The display form is the mvt_Text target.
    EXPECT_EQ(ReplaceMacrosInText(QStringLiteral("$DEPTH$"), values, mvt_Text), QStringLiteral("12.5"));
}

TEST(MacroTexts, ReplaceMacrosForSqlAndXmlEncodesHostileValues)
{
    // The values carry quotes, statement separators, markup, a decimal comma and a text that is
    // itself a macro, so each encoding has something to change.
    const TStringList values = valueList({
        QStringLiteral("NAME=O'Neil'; DROP TABLE X; --"),
        QStringLiteral("NUM=1,5"),
        QStringLiteral("BAD=1--"),
        QStringLiteral("TAG=<a href=\"x\">&'</a>"),
        QStringLiteral("NEXT=$NUM$"),
        QStringLiteral("EMPTY="),
    });
    const QString query = QStringLiteral("SELECT * FROM T WHERE N=$NAME$ AND V=$NUM$ AND W=$BAD$ AND Z=$NEXT$ AND E=$EMPTY$");
    // The form of each value decides its literal. "1,5" reads as a number and goes in bare with a
    // dot, "1--" does not and is quoted. The quotes in NAME are doubled, so the value cannot end
    // its own literal. EMPTY has no value, so its macro stays in the query.
    EXPECT_EQ(ReplaceMacrosInText(query, values, mvt_SQL),
              QStringLiteral("SELECT * FROM T WHERE N='O''Neil''; DROP TABLE X; --' AND V=1.5 AND W='1--' "
                             "AND Z='$NUM$' AND E=$EMPTY$"));
    // The display form pastes raw values, and later macros are searched in them too.
    EXPECT_EQ(ReplaceMacrosInText(QStringLiteral("$NEXT$ $NUM$"), values), QStringLiteral("1,5 1,5"));
    // The same text as above in SQL form: the inserted '$NUM$' must not be searched again, and
    // only the macro that stands in the text itself becomes 1.5.
    EXPECT_EQ(ReplaceMacrosInText(QStringLiteral("$NEXT$ $NUM$"), values, mvt_SQL), QStringLiteral("'$NUM$' 1.5"));

    // Both kinds of quote become entities as well, so one encoding fits element text and attribute
    // values alike. The line feed at the end is dropped, as in the display form.
    EXPECT_EQ(ReplaceMacrosInText(QStringLiteral("<v>$TAG$</v><w a=\"$NAME$\"/>\n"), values, mvt_XML),
              QStringLiteral("<v>&lt;a href=&quot;x&quot;&gt;&amp;&apos;&lt;/a&gt;</v>"
                             "<w a=\"O&apos;Neil&apos;; DROP TABLE X; --\"/>"));
    // An inserted "$NUM$" is left alone here too. A macro without a value and the nameless "$$"
    // pass through unchanged.
    EXPECT_EQ(ReplaceMacrosInText(QStringLiteral("$NEXT$ $MISSING$ $$"), values, mvt_XML),
              QStringLiteral("$NUM$ $MISSING$ $$"));
}

TEST(MacroTexts, RemoveResolveAndSplitFunctionCall)
{
    // Macros with the given name go completely, whatever their letter case, and then the remaining
    // "$" signs go, which turns "$x$" into "x". The spaces on both sides of a removed macro stay,
    // hence the double spaces.
    EXPECT_EQ(RemoveMacro(QStringLiteral("a $Depth$ b $DEPTH$ $x$"), QStringLiteral("depth")),
              QStringLiteral("a  b  x"));
    // With an empty name no macro is removed, only the "$" signs.
    EXPECT_EQ(RemoveMacro(QStringLiteral("$A$"), QString()), QStringLiteral("A"));

    struct DuRow {
        const char16_t* text;
        int part;
        const char16_t* expected;
    };
    // Part 1 takes the text before the first "_", and the other values used here, 0 and 2, take
    // all that follows it, so "a_b_c" with 0 gives "b_c". Without a "_" the whole text is used,
    // whichever part is asked for.
    const std::vector<DuRow> duRows = {
        {u"a $%du:m_ft$ b", 1, u"a m b"},
        {u"a $%du:m_ft$ b", 0, u"a ft b"},
        {u"a $%du:m_ft$ b", 2, u"a ft b"},
        {u"$%du:a_b_c$", 0, u"b_c"},
        {u"$%du:m$ $%du:x_y$", 0, u"m $%du:x_y$"},   // the first macro only
        {u"$%DU:m_ft$", 1, u"m"},
        {u"$%du:m_ft", 1, u"$%du:m_ft"},            // no closing "$"
        {u"no macro", 1, u"no macro"},
    };
    for (const DuRow& row : duRows)
        EXPECT_EQ(ResolveDuMacro(U(row.text), row.part), U(row.expected)) << U(row.text).toStdString();

    struct CallRow {
        const char16_t* text;
        bool result;
        const char16_t* name;
        const char16_t* arguments;
    };
    // The result depends on the name, not on the brackets: "AVG(x)" gives false although both
    // outputs are filled, and a bare "count" gives true. Outputs are in upper case. Before a
    // bracket the name is trimmed, as for "Percentil (", but without one "count " keeps its space
    // and is not recognised.
    const std::vector<CallRow> callRows = {
        {u"max(depth)", true, u"MAX", u"DEPTH"},
        {u"AVG(x)", false, u"AVG", u"X"},
        {u"Percentil (a, 90 ) tail", true, u"PERCENTIL", u"A, 90"},
        {u"count", true, u"COUNT", u""},
        {u"count ", false, u"COUNT ", u""},
        {u"sum(a", true, u"SUM", u"A"},
        {u"VARIANCECOEFF()", true, u"VARIANCECOEFF", u""},
    };
    for (const CallRow& row : callRows) {
        QString name;
        // The leftover text shows that the arguments are emptied when the text has no brackets, as
        // in the row "count".
        QString arguments = QStringLiteral("old");
        EXPECT_EQ(SplitFunctionCall(name, U(row.text), arguments), row.result) << U(row.text).toStdString();
        EXPECT_EQ(name, U(row.name)) << U(row.text).toStdString();
        EXPECT_EQ(arguments, U(row.arguments)) << U(row.text).toStdString();
    }
    // An empty text is the exception: the call returns false before it touches the name.
    QString name = QStringLiteral("kept");
    QString arguments;
    EXPECT_FALSE(SplitFunctionCall(name, QString(), arguments));
    EXPECT_EQ(name, QStringLiteral("kept"));
    // The number of names and both ends are fixed, so an entry added, removed or moved to either
    // end is noticed here.
    EXPECT_EQ(StatisticFunctionNames().size(), 15);
    EXPECT_EQ(StatisticFunctionNames().front(), QStringLiteral("LASTDATE"));
    EXPECT_EQ(StatisticFunctionNames().back(), QStringLiteral("VARIANCECOEFF"));
}

TEST(MacroTexts, QueryParameters)
{
    struct TypeRow {
        const char16_t* text;
        int expected;
    };
    // The result is the kind number that SetQueryParam takes: 1 for string, 2 for numeric, 3 for
    // date, 0 for none. A query with two placeholders still gives one kind: 2 for string with
    // numeric, 1 for date with string.
    const std::vector<TypeRow> typeRows = {
        {u"A=%STRINGPARAM AND B=%NUMERICPARAM", 2}, {u"A=%stringparam", 1}, {u"D=%DateParam", 3},
        {u"D=%DATEPARAM OR S=%STRINGPARAM", 1},     {u"nothing", 0},        {u"", 0},
    };
    for (const TypeRow& row : typeRows)
        EXPECT_EQ(GetQueryParamType(U(row.text)), row.expected) << U(row.text).toStdString();

    struct SetRow {
        const char16_t* query;
        int kind;
        const char16_t* value;
        const char16_t* expected;
    };
    // String and date values are quoted with inner quotes doubled. A numeric value is trimmed,
    // gets a dot for its comma and goes in bare only if a plain number results; otherwise it is
    // quoted, and so an empty one becomes ''. A kind outside 1 to 3 changes nothing.
    const std::vector<SetRow> setRows = {
        {u"N=%STRINGPARAM", 1, u"O'Neil", u"N='O''Neil'"},
        {u"N=%stringparam OR M=%STRINGPARAM", 1, u"x", u"N='x' OR M='x'"},
        {u"N=%STRINGPARAM", 1, u"%STRINGPARAM", u"N='%STRINGPARAM'"},   // not searched again
        {u"V=%NUMERICPARAM", 2, u"1,5", u"V=1.5"},
        {u"V=%NUMERICPARAM", 2, u" 2 ", u"V=2"},
        {u"V=%NUMERICPARAM", 2, u"-1.5E+3", u"V=-1.5E+3"},
        {u"V=%NUMERICPARAM", 2, u"1 OR 1=1", u"V='1 OR 1=1'"},
        {u"V=%NUMERICPARAM", 2, u"0>-1", u"V='0>-1'"},
        {u"V=%NUMERICPARAM", 2, u"", u"V=''"},
        {u"D=%DATEPARAM", 3, u"20210605'--", u"D='20210605''--'"},
        {u"N=%STRINGPARAM", 2, u"x", u"N=%STRINGPARAM"},   // the kind's own placeholder only
        {u"N=%STRINGPARAM", 0, u"x", u"N=%STRINGPARAM"},
        {u"N=%STRINGPARAM", 4, u"x", u"N=%STRINGPARAM"},
    };
    for (const SetRow& row : setRows)
        EXPECT_EQ(SetQueryParam(U(row.query), row.kind, U(row.value)), U(row.expected))
            << U(row.query).toStdString() << " " << U(row.value).toStdString();
}

TEST(MacroTexts, ValueToSQLLiteralByKindAndFlag)
{
    // The kind is a set of bits, not a number from a list: bit 1 marks numeric and bit 2 date.
    // With neither set the value is treated as text.
    constexpr qint32 numeric = 1 << 1;
    constexpr qint32 date = 1 << 2;
    struct Row {
        const char16_t* value;
        qint32 kind;
        bool emptyAsEmpty;
        const char16_t* expected;
    };
    // An empty numeric value gives 0, or nothing at all when emptyAsEmpty is set. A numeric value
    // that is no plain number is kept as quoted text, but a date that cannot be read, such as
    // 31.02.2021, becomes an empty literal. Dates come in as day.month.year and go out as year,
    // month and day without separators.
    const std::vector<Row> rows = {
        {u"1,5", numeric, false, u"1.5"},
        {u"12", numeric | date, false, u"12"},   // numeric wins
        {u"", numeric, false, u"0"},
        {u"", numeric, true, u""},
        {u"-0.5e-3", numeric, false, u"-0.5e-3"},
        {u".5", numeric, false, u".5"},
        {u" 2 ", numeric, false, u"2"},
        // Numeric value texts that are no plain number become quoted texts.
        {u"<0.5", numeric, false, u"'<0.5'"},
        {u"1--", numeric, false, u"'1--'"},
        {u"0>-1", numeric, false, u"'0>-1'"},
        {u"1,234.5", numeric, false, u"'1,234.5'"},
        {u"1E", numeric, false, u"'1E'"},
        {u"1 2", numeric, false, u"'1 2'"},
        {u"0x1F", numeric, false, u"'0x1F'"},
        {u"inf", numeric, false, u"'inf'"},
        {u"1'; DELETE FROM T", numeric, false, u"'1''; DELETE FROM T'"},
        {u"05.06.2021", date, false, u"'20210605'"},
        {u"31.02.2021", date, false, u"''"},
        {u"x'); --", date, false, u"''"},
        {u"O'Neil", 0, false, u"'O''Neil'"},
        {u"", 0, true, u"''"},
        {u"1,5", 1, false, u"'1,5'"},   // bit 0 is not the numeric bit
    };
    for (const Row& row : rows)
        EXPECT_EQ(ValueToSQLLiteral(U(row.value), row.kind, row.emptyAsEmpty), U(row.expected))
            << U(row.value).toStdString() << " kind " << row.kind;
}

TEST(MacroTexts, PlainDecimalNumbers)
{
    struct Row {
        const char16_t* text;
        bool expected;
    };
    // Accepted are an optional sign, at least one digit with at most one dot before, between or
    // after the digits, and an optional exponent that needs a digit of its own. Spaces and commas
    // are refused, so they must be dealt with before this check. The last row is an Arabic-Indic
    // digit one: a digit in Unicode, but not in SQL.
    const std::vector<Row> rows = {
        {u"0", true},   {u"-12", true},  {u"+1.5", true},  {u"1.", true},      {u".5", true},
        {u"1e5", true}, {u"1E-05", true}, {u"2.5E+3", true}, {u"", false},       {u".", false},
        {u"-", false},  {u"1.2.3", false}, {u"1e", false},   {u"1e+", false},    {u"e5", false},
        {u" 1", false}, {u"1 ", false},  {u"--1", false},  {u"1-", false},     {u"nan", false},
        {u"1,5", false}, {u"<1", false}, {u"\u0661", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(IsPlainDecimalNumber(U(row.text)), row.expected) << U(row.text).toStdString();
}

TEST(MacroTexts, ConditionsAndInTreeArguments)
{
    // The macro stays unresolved in the condition, with its "$" signs, and only the number is
    // filled in. The brackets let the condition be joined to others.
    EXPECT_EQ(BuildIdCondition(42), QStringLiteral("($PARSMPID$=42)"));
    EXPECT_EQ(BuildIdCondition(-7), QStringLiteral("($PARSMPID$=-7)"));
    // Each field gets a range of value minus and plus tolerance with both ends included: 10 and
    // 0.5 give 9.5 to 10.5.
    EXPECT_EQ(BuildToleranceCondition(QStringLiteral("X"), QStringLiteral("Y"), 10, 20, 0.5),
              QStringLiteral("(X>=9.5) AND (X<=10.5) AND (Y>=19.5) AND (Y<=20.5)"));
    // A tolerance of zero gives two equal bounds, which amounts to a test for equality. Numbers
    // are written out without exponent or rounding: -1e-3 appears as -0.001.
    EXPECT_EQ(BuildToleranceCondition(QStringLiteral("GK_R"), QStringLiteral("GK_H"), 3500000.25, -1e-3, 0),
              QStringLiteral("(GK_R>=3500000.25) AND (GK_R<=3500000.25) AND (GK_H>=-0.001) AND (GK_H<=-0.001)"));
    {
        // German settings write decimals with a comma, which SQL would read as a separator. The
        // bounds must keep the dot while these settings apply, until the end of the block.
        ScopedFormatSettings german(GermanFormatSettings());
        EXPECT_EQ(BuildToleranceCondition(QStringLiteral("X"), QStringLiteral("Y"), 1.5, 2, 0.25),
                  QStringLiteral("(X>=1.25) AND (X<=1.75) AND (Y>=1.75) AND (Y<=2.25)"));
    }
    // Field names go into the condition without quotes, so a name of the wrong form must be
    // refused and not encoded. Empty names, a leading digit, lower case, and spaces or punctuation
    // are all rejected, and the message must show the name in single quotes.
    for (const QString& bad : {QStringLiteral("X) OR (1=1"), QStringLiteral(""), QStringLiteral("1X"),
                               QStringLiteral("x"), QStringLiteral("X;--")}) {
        try {
            BuildToleranceCondition(QStringLiteral("Y"), bad, 0, 0, 1);
            // Records the failure and goes on with the next name, where FAIL would leave the whole
            // test.
            ADD_FAILURE() << "accepted " << bad.toStdString();
        } catch (const EKolvexError& error) {
            EXPECT_TRUE(error.Message().contains(u'\'' + bad + u'\'')) << error.Message().toStdString();
        }
    }
    // The loop passes its names as the second field; this call shows that the first one is checked
    // as well.
    EXPECT_THROW(BuildToleranceCondition(QStringLiteral("A B"), QStringLiteral("Y"), 0, 0, 1), EKolvexError);

    struct Row {
        const char16_t* text;
        QStringList expected;
    };
    // Arguments of INTREE calls come first, each with INTREE put in front, and the rest of the
    // text follows, split at commas. In the second row P and Q therefore precede x, which stands
    // before them in the text. Pieces are trimmed, empty ones are dropped, and their letter case
    // is kept.
    const std::vector<Row> rows = {
        {u"INTREE(A, B), C", {QStringLiteral("INTREEA"), QStringLiteral("INTREEB"), QStringLiteral("C")}},
        {u"x, intree  (P,,Q ) , y", {QStringLiteral("INTREEP"), QStringLiteral("INTREEQ"), QStringLiteral("x"),
                                     QStringLiteral("y")}},
        {u"INTREE(A) INTREE(B)", {QStringLiteral("INTREEA"), QStringLiteral("INTREEB")}},
        // Without "(" or ")" the search stops; the rest is split as it is.
        {u"INTREE A, B", {QStringLiteral("INTREE A"), QStringLiteral("B")}},
        {u"INTREE(A, B", {QStringLiteral("INTREE(A"), QStringLiteral("B")}},
        {u" , ,", {}},
    };
    for (const Row& row : rows) {
        TStringList list;
        GetInTreeArguments(U(row.text), list);
        EXPECT_EQ(entries(list), row.expected) << U(row.text).toStdString();
    }
    // Unlike ExtractDollarMacros, this routine appends: an empty text leaves the old entry in
    // place, and "new" is added behind it.
    TStringList kept(QStringList{QStringLiteral("old")});
    GetInTreeArguments(QString(), kept);
    GetInTreeArguments(QStringLiteral("new"), kept);
    EXPECT_EQ(entries(kept), (QStringList{QStringLiteral("old"), QStringLiteral("new")}));
}

} // namespace
} // namespace MacroTexts_test
