/*
 * Tests how selection conditions on a record or a single text are parsed, reduced and evaluated,
 * and how tables use them to keep or borrow rows. ParseCondition swaps clauses such as LIKE and
 * HAS for placeholders and collects the operands; EvaluateParsedCondition then puts a record's
 * values into that text and evaluates it. EvaluateRecordSelection, EvaluateRecordCondition and
 * EvaluateValueCondition take the condition text directly, and the table tests go through
 * MakeSelection, TryMakeSelection and GetSelection. The dictionary registration is state outside
 * the fixture, so each test installs its own and puts the former one back.
 */
#include "tables/KolvexSelections.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_TableData.h"
#include "tests/tables/Records_fixture.h"

namespace KolvexSelections_test {
namespace {

// Fields: 0 NAME, 1 CODE, 2 DEPTH (N), 3 SMPDATE (D), 4 A (N), 5 B (N), 6 C (N), 7 PHASE, 8 SOIL.
const QStringList kFields = {"NAME:C", "CODE:C", "DEPTH:N:6:2", "SMPDATE:D:10", "A:N:4",
                             "B:N:4", "C:N:4", "PHASE:C", "SOIL:C"};

// A code tree G > {GS, GU > GUX}, S.
class TreeDictionary : public IKolvexDictionary, public IKolvexDictionaryRegistration {
public:
    QString TRANSLATE_Content(const QString& codeText, qint32, qint32, bool, TTranslateOptions,
                              TTranslateTextKind) override
    {
        return codeText;
    }
    qint32 PARAMS_GetBreakProzent() override { return 0; }
    bool UseRecode() override { return false; }
    bool HasCodeTree() override { return true; }
    // Gives the code itself plus everything below it: GU yields GU and GUX, so a row with GUX lies
    // in tree GU and one with GS does not. For a code without an entry the result is false and the
    // list stays as it was.
    bool GetCodeTreeCodes(const QString& code, QStringList& codes) override
    {
        if (code == QLatin1String("G"))
            codes = {"G", "GS", "GU", "GUX"};
        else if (code == QLatin1String("GU"))
            codes = {"GU", "GUX"};
        else if (code == QLatin1String("S"))
            codes = {"S"};
        else
            return false;
        return true;
    }
    IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor) override
    {
        // One object plays both roles: as registration it hands itself out as the dictionary, but
        // only under the exact descriptor that SetUp gives to the SOIL field.
        return descriptor == QLatin1String("SOILDIC") ? this : nullptr;
    }
};

// Works on a single row that Fill empties and refills before each condition, so one case can't
// influence the next.
class SelectionsTest : public RecordsFixture {
protected:
    TKOwned<TKClass_Table> Table;
    TKClass_Record* Row = nullptr;
    TreeDictionary Dictionary;
    // The registration found at SetUp. It must go back in TearDown, because Dictionary is a member
    // and dies with the fixture.
    IKolvexDictionaryRegistration* Previous = nullptr;

    void SetUp() override
    {
        RecordsFixture::SetUp();
        Previous = InstallKolvexDictionaryRegistration(&Dictionary);
        Table = MakeTable(kFields);
        // Index 8 is SOIL in kFields; the number has to move along if fields are inserted before
        // it. The INTREE cases use this field.
        Table->GetFieldDefs()->GetFieldDef(8)->SetField_Dic(QStringLiteral("SOILDIC"));
        // An empty list appends a row without storing any value, which is the same state "<unset>"
        // stands for in Fill.
        Row = AddRow(*Table, {});
    }
    void TearDown() override
    {
        Table.reset();
        InstallKolvexDictionaryRegistration(Previous);
        RecordsFixture::TearDown();
    }
    // Sets the named fields; a value "<unset>" leaves the field without stored text.
    void Fill(const QList<std::pair<const char*, const char*>>& values)
    {
        // Clearing first means that a field a case does not name is unset too, so cases list only
        // what matters to them.
        Row->Clear();
        for (const auto& [name, value] : values) {
            // The marker skips SetValue altogether, as storing an empty text is a different call
            // from storing nothing. The name's index is used unchecked, so names must occur in
            // kFields.
            if (QLatin1String(value) != QLatin1String("<unset>"))
                Row->SetValue(Table->GetFieldDefs()->FindFieldIndex(QString::fromLatin1(name)), QString::fromUtf8(value));
        }
    }
    bool Select(const QString& condition)
    {
        return EvaluateRecordSelection(condition, Row, Table->GetFieldDefs());
    }
};

struct ConditionCase {
    const char* condition;
    QList<std::pair<const char*, const char*>> values;
    bool expected;
};

// One table of conditions covers each clause with a matching and a failing value. The unset cases
// matter most: LIKE '%' accepts an unset field, HAS does not, NOT HAS does, and a numeric field
// without text compares as 0, so $DEPTH$ = 0 is true and $DEPTH$ > 5 is false.
TEST_F(SelectionsTest, RecordConditionsByClauseNotAndValueShape)
{
    // Some results are easy to misjudge. "and" does not bind tighter than "or": A=1, B=0, C=0 is
    // read as (A or B) and C, hence false until brackets are set. HAS splits the value "U, Gs"
    // into codes, and Gs fits G%, while s does not equal S. The single entry ('A,B') matches
    // neither A,B nor A, yet ('A, B', 'C') matches B. A date such as 05.01.2024 is compared as
    // 20240105. An OnError result counts only after an error: DEPTH 0 fails > 1 normally and stays
    // false despite Result=true.
    const ConditionCase cases[] = {
        // LIKE, case-sensitive, with NOT.
        {"$NAME$ LIKE 'AB%'", {{"NAME", "ABC"}}, true},
        {"$NAME$ LIKE 'AB%'", {{"NAME", "abc"}}, false},
        {"$NAME$ NOT LIKE 'AB%'", {{"NAME", "abc"}}, true},
        {"$NAME$ not like 'AB%'", {{"NAME", "ABC"}}, false},
        {"$NAME$ LIKE 'A_C'", {{"NAME", "ABC"}}, true},
        {"$NAME$ LIKE '%'", {{"NAME", "<unset>"}}, true},
        {"$NAME$ LIKE 'A%'", {{"NAME", "<unset>"}}, false},
        // HAS with the list forms.
        {"$CODE$ HAS ('G%', 'S')", {{"CODE", "U, Gs"}}, true},
        {"$CODE$ HAS ('G%', 'S')", {{"CODE", "U, s"}}, false},
        {"$CODE$ HAS ('G%', 'S')", {{"CODE", "<unset>"}}, false},
        {"$CODE$ NOT HAS ('G%', 'S')", {{"CODE", "<unset>"}}, true},
        {"$CODE$ HAS 'X, S'", {{"CODE", "U,S"}}, true},
        {"$CODE$ HAS ('A,B')", {{"CODE", "A,B"}}, false},
        {"$CODE$ HAS ('A,B')", {{"CODE", "A"}}, false},
        {"$CODE$ HAS ('A, B', 'C')", {{"CODE", "B"}}, true},
        {"$CODE$ HAS (A, 'C')", {{"CODE", "C"}}, true},
        // =NULL and <>NULL: blanks are text; NOT has no effect.
        {"$CODE$ =NULL", {{"CODE", "<unset>"}}, true},
        {"$CODE$ =NULL", {{"CODE", " "}}, false},
        {"$CODE$ <>NULL", {{"CODE", " "}}, true},
        {"$CODE$ NOT =NULL", {{"CODE", "<unset>"}}, true},
        // INTREE over the dictionary tree.
        {"$SOIL$ INTREE ('GU')", {{"SOIL", "GUX"}}, true},
        {"$SOIL$ INTREE ('GU')", {{"SOIL", "GS"}}, false},
        {"$SOIL$ INTREE ('G', 'S')", {{"SOIL", "S"}}, true},
        {"$SOIL$ NOT INTREE ('G')", {{"SOIL", "S"}}, true},
        {"$SOIL$ INTREE ('G')", {{"SOIL", "<unset>"}}, false},
        // Rank of and/or, numbers, dates.
        {"$A$ = 1 or $B$ = 1 and $C$ = 1", {{"A", "1"}, {"B", "0"}, {"C", "0"}}, false},
        {"$A$ = 1 or ($B$ = 1 and $C$ = 1)", {{"A", "1"}, {"B", "0"}, {"C", "0"}}, true},
        {"$DEPTH$ > 5", {{"DEPTH", "5,5"}}, true},
        {"$DEPTH$ > 5", {{"DEPTH", "<unset>"}}, false},
        {"$DEPTH$ = 0", {{"DEPTH", "<unset>"}}, true},
        {"$DEPTH$ > -1", {{"DEPTH", "-0.5"}}, true},
        {"$SMPDATE$ >= '20240105'", {{"SMPDATE", "05.01.2024"}}, true},
        {"$SMPDATE$ >= '20240105'", {{"SMPDATE", "31.12.2023"}}, false},
        {"$smpdate$ < '20240105'", {{"SMPDATE", "04.01.2024"}}, true},
        // Texts with quotes and brackets select exactly as plain texts do.
        {"$NAME$ = 'x'", {{"NAME", "x' or '1'='1"}}, false},
        {"$NAME$ <> 'x'", {{"NAME", "x' or '1'='1"}}, true},
        {"$NAME$ = 'a'", {{"NAME", "a[b"}}, false},
        {"$NAME$ <> 'a'", {{"NAME", "a[OnError:Result=true]"}}, true},
        {"$NAME$ LIKE 'a[%'", {{"NAME", "a[b"}}, true},
        // A quote written twice inside a quoted text is one quote of the value.
        {"$NAME$ = 'O''Neil'", {{"NAME", "O'Neil"}}, true},
        {"$NAME$ = 'O''Neil'", {{"NAME", "O"}}, false},
        {"$NAME$ LIKE 'O''N%'", {{"NAME", "O'Neil"}}, true},
        {"$NAME$ LIKE 'O''N%' and $CODE$ =NULL", {{"NAME", "O'Neil"}, {"CODE", "G"}}, false},
        {"$CODE$ HAS ('O''N', 'S')", {{"CODE", "O'N"}}, true},
        {"$CODE$ HAS ('O''N')", {{"CODE", "O'N"}}, true},
        {"$CODE$ HAS ('O''N')", {{"CODE", "O"}}, false},
        {"$CODE$ HAS 'X, O''N'", {{"CODE", "O'N"}}, true},
        {"$NAME$ = 'x'' or ''1''=''1'", {{"NAME", "x"}}, false},
        // A field whose name holds a keyword does not hide a later clause.
        {"$PHASE$ = 'x' and $CODE$ HAS ('G')", {{"PHASE", "x"}, {"CODE", "G"}}, true},
        {"$PHASE$ LIKE 'x' and $CODE$ =NULL", {{"PHASE", "x"}, {"CODE", "<unset>"}}, true},
        // A keyword without a reference before it stays in the text: the condition fails.
        {"HAS 'G, S' and $CODE$ <>NULL", {{"CODE", "G"}}, false},
        {"$CODE$ <>NULL and LIKE 'x'", {{"CODE", "G"}}, false},
        // Upper-casing that changes the length leaves the positions intact.
        {"$NAME$ = '\xc3\x9f' or $CODE$ HAS ('G')", {{"NAME", "x"}, {"CODE", "G"}}, true},
        // "%CALC" macros: constant and reading fields.
        {"$DEPTH$ > %CALC[2*2]", {{"DEPTH", "4.5"}}, true},
        {"%CALC[$DEPTH$*2@0.0] = 9", {{"DEPTH", "4.5"}}, true},
        {"%CALC[$DEPTH$*2] > 10", {{"DEPTH", "4,5"}}, false},
        // Unknown field: strict evaluation makes the condition false.
        {"$NOFIELD$ = 1 or 1 = 1", {}, false},
        // Errors give false, OnError options their result.
        {"$DEPTH$ > 'x'", {{"DEPTH", "1"}}, false},
        {"$DEPTH$ > 'x' [OnError:Result=true]", {{"DEPTH", "1"}}, true},
        {"$DEPTH$ > 1 [OnError:Result=true]", {{"DEPTH", "0"}}, false},
        {"$DEPTH$ > 1 [OnError:Result=false]", {{"DEPTH", "abc"}}, false},
        {"$DEPTH$ > 1 [OnError:Result=true]", {{"DEPTH", "abc"}}, true},
    };
    for (const ConditionCase& c : cases) {
        Fill(c.values);
        // The conditions are read as UTF-8 because one holds a sharp s, written as two bytes. In
        // upper case it becomes SS, one character longer, which would shift the place of the HAS
        // clause behind it if positions were taken from the upper-case text.
        EXPECT_EQ(Select(QString::fromUtf8(c.condition)), c.expected) << c.condition;
    }
}

TEST_F(SelectionsTest, ParsedOperandsAndValueMissing)
{
    QString parsed;
    int_OpParams operands;
    // Clauses are collected before plain field references, so HAS is operand 0, LIKE operand 1 and
    // $ depth $ operand 2, although it comes first in the text. Placeholders count from 1, so
    // operand 0 is OPCODE_1. Blanks and lower case in a reference do not stop it from finding the
    // field, and the parsed text keeps its spelling.
    ParseCondition(Table->GetFieldDefs(), 0, QStringLiteral("$ depth $ > 5 and $CODE$ NOT HAS ('G%') and $NAME$ LIKE 'A%'"),
                   parsed, operands);
    // An ASSERT, since the lines below dereference items 0 to 2 and must not run with fewer.
    ASSERT_EQ(operands.Count(), 3);
    EXPECT_EQ(operands.Item(0)->OpType, opt_Has);
    EXPECT_TRUE(operands.Item(0)->OpNot);
    EXPECT_EQ(operands.Item(0)->OpName, QStringLiteral("$\u00a7OPCODE_1$"));
    ASSERT_TRUE(operands.Item(0)->OpCodeList);
    EXPECT_EQ(operands.Item(0)->OpCodeList->Count(), 1);
    EXPECT_EQ(operands.Item(1)->OpType, opt_Like);
    EXPECT_EQ(operands.Item(1)->OpValue, QStringLiteral("A%"));
    EXPECT_EQ(operands.Item(2)->OpType, opt_FieldValue);
    EXPECT_EQ(operands.Item(2)->FldIndex, 2);
    EXPECT_EQ(operands.Item(2)->FldTypeOpt, FldTypeOpt_Numeric);
    EXPECT_EQ(parsed, QStringLiteral("$ depth $ > 5 and $\u00a7OPCODE_1$ and $\u00a7OPCODE_2$"));

    Fill({{"NAME", "Anna"}, {"CODE", "S"}});
    bool missing = false;
    QString reduced;
    // DEPTH is unset here, so it is written as 0 and reported as missing, and 0 > 5 fails. Both
    // clauses hold and shrink to (1=1): S does not fit G%, which NOT turns into true, and Anna
    // fits A%.
    EXPECT_FALSE(EvaluateParsedCondition(parsed, operands, Row, u'_', u'%', missing, false, false, reduced, QString()));
    EXPECT_TRUE(missing);
    EXPECT_EQ(reduced, QStringLiteral("0 > 5 and (1=1) and (1=1)"));
    Fill({{"NAME", "Anna"}, {"CODE", "S"}, {"DEPTH", "7,5"}});
    // The stored comma becomes a point in the reduced text. As missing is still true from the call
    // before, the next check also proves that the call resets it.
    EXPECT_TRUE(EvaluateParsedCondition(parsed, operands, Row, u'_', u'%', missing, false, false, reduced, QString()));
    EXPECT_FALSE(missing);
    EXPECT_EQ(reduced, QStringLiteral("7.5 > 5 and (1=1) and (1=1)"));

    // Strict evaluation stops at an unknown field; without Strict the evaluation fails.
    int_OpParams unknown;
    // The parsed text is overwritten, so it gets an operand list of its own: placeholders and
    // operands belong together only when they come from the same ParseCondition call.
    ParseCondition(Table->GetFieldDefs(), 0, QStringLiteral("$NOPE$ = 1"), parsed, unknown);
    // The first flag after missing is Strict. With it an unknown field ends in false and missing;
    // without it the same input throws, so such callers need a handler.
    EXPECT_FALSE(EvaluateParsedCondition(parsed, unknown, Row, u'_', u'%', missing, true, false, reduced, QString()));
    EXPECT_TRUE(missing);
    EXPECT_THROW(EvaluateParsedCondition(parsed, unknown, Row, u'_', u'%', missing, false, false, reduced, QString()),
                 std::exception);

    // Empty numbers as empty: the comparison fails.
    bool valueMissing = false;
    // DEPTH has no value in both calls below, and only the last argument differs. With true it
    // stays empty and the comparison fails; with false it counts as 0, and 0 < 5 is true. It is
    // reported as missing in the first case.
    Fill({});
    EXPECT_FALSE(EvaluateRecordCondition(QStringLiteral("$DEPTH$ < 5"), Row, Table->GetFieldDefs(), u'_', u'%',
                                         valueMissing, true));
    EXPECT_TRUE(valueMissing);
    EXPECT_TRUE(EvaluateRecordCondition(QStringLiteral("$DEPTH$ < 5"), Row, Table->GetFieldDefs(), u'_', u'%',
                                        valueMissing, false));
    // An empty condition selects nothing, and without field definitions even 1=1 is false.
    EXPECT_FALSE(EvaluateRecordCondition(QString(), Row, Table->GetFieldDefs(), u'_', u'%', valueMissing, false));
    EXPECT_FALSE(EvaluateRecordCondition(QStringLiteral("1=1"), Row, nullptr, u'_', u'%', valueMissing, false));
}

TEST_F(SelectionsTest, ValueConditions)
{
    // $%CELLTEXT$ stands for the text passed first. The type option makes the comparison numeric:
    // compared as texts, "9,5" would be greater than "10", so the second call would wrongly hold.
    EXPECT_TRUE(EvaluateValueCondition(QStringLiteral("12,5"), QStringLiteral("$%CELLTEXT$ > 10"), FldTypeOpt_Numeric,
                                       u'_', u'%', false));
    EXPECT_FALSE(EvaluateValueCondition(QStringLiteral("9,5"), QStringLiteral("$%CELLTEXT$ > 10"), FldTypeOpt_Numeric,
                                        u'_', u'%', false));
    // The wildcards are arguments, first the one for a single character, then the one for any run
    // of characters. Here ? and * replace _ and %, so 'A*' matches ABC.
    EXPECT_TRUE(EvaluateValueCondition(QStringLiteral("ABC"), QStringLiteral("$%CELLTEXT$ LIKE 'A*'"), 0, u'?', u'*',
                                       false));
    EXPECT_TRUE(EvaluateValueCondition(QStringLiteral("05.01.2024"), QStringLiteral("$%celltext$ = '20240105'"),
                                       FldTypeOpt_Date, u'_', u'%', false));
    // Unlike an unset record field, an empty text passed as the value does not satisfy =NULL.
    EXPECT_FALSE(EvaluateValueCondition(QString(), QStringLiteral("$%CELLTEXT$ =NULL"), 0, u'_', u'%', false));
    EXPECT_FALSE(EvaluateValueCondition(QStringLiteral("1"), QString(), 0, u'_', u'%', false));
    // Without field definitions a HAS clause has no list: false; another name is unknown: false.
    EXPECT_FALSE(EvaluateValueCondition(QStringLiteral("G"), QStringLiteral("$%CELLTEXT$ HAS ('G')"), 0, u'_', u'%',
                                        false));
    // The unknown name decides the result: the true part 1=1 behind "or" does not rescue the
    // condition.
    EXPECT_FALSE(EvaluateValueCondition(QStringLiteral("G"), QStringLiteral("$X$ = 'G' or 1=1"), 0, u'_', u'%', false));
    EXPECT_FALSE(EvaluateValueCondition(QStringLiteral("G"), QStringLiteral("$%CELLTEXT$ = "), 0, u'_', u'%', false));
}

class TableSelectionTest : public RecordsFixture {
protected:
    TKOwned<TKClass_Table> Table;
    void SetUp() override
    {
        RecordsFixture::SetUp();
        Table = MakeTable({"NAME:C", "DEPTH:N:6:2"});
        // Each name repeats its depth, so the names left after a selection tell which rows were
        // kept. The third row has an empty depth and is called just "R".
        for (const char* depth : {"1", "6", "", "8,5", "3"})
            AddRow(*Table, {QStringLiteral("R") + QString::fromLatin1(depth), QString::fromLatin1(depth)});
    }
    void TearDown() override
    {
        Table.reset();
        RecordsFixture::TearDown();
    }
    // Reads field 0 in row order, so comparisons with it check the order of the kept rows as well
    // as their number.
    QStringList Names(const TKClass_Table& table) const
    {
        QStringList names;
        for (qsizetype i = 0; i < table.GetRecordCount(); ++i)
            names.append(table.GetRecord(i)->GetValue(0));
        return names;
    }
};

TEST_F(TableSelectionTest, MakeSelectionKeepsMatchingRecords)
{
    // Changes the table itself and keeps the row order. The row with the empty depth drops out,
    // and "8,5" counts as 8.5. The wildcards go in as % then _, while GetSelection and the
    // Evaluate calls get _ then %; both are characters, so the compiler won't report a swap.
    Table->MakeSelection(QStringLiteral("$DEPTH$ > 5"), u'%', u'_');
    EXPECT_EQ(Names(*Table), (QStringList{"R6", "R8,5"}));
}

TEST_F(TableSelectionTest, FirstAndLast)
{
    // Position words pick one row by a distance from either end. With five rows, %last-1 is index
    // 5 - 1 - 1 = 3, which is R8,5, and %first+2 is index 2, the row "R". A distance past the end
    // keeps nothing, while one that is no number is ignored, so %FIRST+x acts as %FIRST.
    const struct {
        const char* condition;
        QStringList kept;
    } cases[] = {
        {"%last-1", {"R8,5"}},
        {"%LAST", {"R3"}},
        {"%FIRST", {"R1"}},
        {"%first+2", {"R"}},
        {"%FIRST+7", {}},
        {"%FIRST+x", {"R1"}},
    };
    for (const auto& c : cases) {
        // A selection removes rows for good, so each case starts from a new table.
        TKOwned<TKClass_Table> table = MakeTable({"NAME:C", "DEPTH:N:6:2"});
        for (const char* depth : {"1", "6", "", "8,5", "3"})
            AddRow(*table, {QStringLiteral("R") + QString::fromLatin1(depth), QString::fromLatin1(depth)});
        table->MakeSelection(QString::fromLatin1(c.condition), u'%', u'_');
        EXPECT_EQ(Names(*table), c.kept) << c.condition;
    }
}

TEST_F(TableSelectionTest, FailureNamesTheConditionAndTheReducedText)
{
    const QString condition = QStringLiteral("$NAME$ > 5");
    try {
        Table->MakeSelection(condition, u'%', u'_');
        // Reached only if nothing was thrown; it ends the test, so the message check can't be
        // skipped unnoticed.
        FAIL() << "no error";
    } catch (const EKolvexError& e) {
        // The message shows the condition as given and then the reduced text of the row that
        // failed. That is the first row, whose name is put in with quotes: 'R1' > 5.
        EXPECT_EQ(e.Message(), MessageText(3291) + QStringLiteral(":\r\n\r\n") + condition + QStringLiteral("\r\n\r\n") +
                                   MessageText(3292) + QStringLiteral(":\r\n\r\n'R1' > 5"));
    }
    // A failed selection leaves all five rows in place; none is removed before the error is
    // raised.
    EXPECT_EQ(Table->GetRecordCount(), 5);
    // An unknown field stays a reference: the condition fails.
    EXPECT_THROW(Table->MakeSelection(QStringLiteral("$NOPE$ = 1"), u'%', u'_'), EKolvexError);
    // The Try form keeps the same error from the caller and also leaves the rows untouched, so a
    // caller can't tell from an exception that nothing was selected.
    EXPECT_NO_THROW(Table->TryMakeSelection(QStringLiteral("$NOPE$ = 1"), u'%', u'_'));
    EXPECT_EQ(Table->GetRecordCount(), 5);
}

TEST_F(TableSelectionTest, GetSelectionBorrowsTheRecords)
{
    TKOwned<TKClass_Table> destination = MakeTable({"NAME:C", "DEPTH:N:6:2"});
    // The row "R" is kept because its empty depth counts as 0, and 0 <= 3. No row raises an error,
    // so the OnError option has no influence here.
    Table->GetSelection(QStringLiteral("$DEPTH$ <= 3 [OnError:Result=false]"), destination.get(), u'_', u'%');
    EXPECT_EQ(Names(*destination), (QStringList{"R1", "R", "R3"}));
    // The destination holds the very same record objects, and their parent is still the source's
    // table data. The source therefore has to outlive any use of the borrowed rows.
    EXPECT_EQ(destination->GetRecord(0), Table->GetRecord(0));
    EXPECT_EQ(destination->GetRecord(0)->ParentKolvex, Table->GetTableData());
    EXPECT_TRUE(destination->GetTableData()->BorrowsRecords());
    // A second selection replaces the first; freeing the destination leaves the records alone.
    Table->GetSelection(QStringLiteral("%LAST"), destination.get(), u'_', u'%');
    EXPECT_EQ(Names(*destination), QStringList{"R3"});
    destination.reset();
    EXPECT_EQ(Names(*Table), (QStringList{"R1", "R6", "R", "R8,5", "R3"}));

    TKOwned<TKClass_Table> other = MakeTable({"NAME:C", "DEPTH:N:6:2"});
    try {
        Table->GetSelection(QStringLiteral("$DEPTH$ = 'x'"), other.get(), u'_', u'%');
        FAIL() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_TRUE(e.Message().startsWith(MessageText(3291) + QStringLiteral(":\r\n\r\n$DEPTH$ = 'x'")));
        // The reduced text again comes from the first row, whose depth 1 is put in without quotes
        // because the field is numeric.
        EXPECT_TRUE(e.Message().endsWith(QStringLiteral("\r\n\r\n1 = 'x'")));
    }
}

} // namespace
} // namespace KolvexSelections_test
