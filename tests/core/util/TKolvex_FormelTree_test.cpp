/*
 * Exercises the formula tree from parsing to result, along with the free functions that wrap it
 * for numbers, conditions and text macros. Setting an expression builds the node tree and clears
 * earlier results; calculating then walks it and leaves a typed result and an error code. Build
 * errors and calculation errors are kept apart, and a build error stops the calculation from
 * running. A shared table of formulas is run through both the tree and the wrappers, so the two
 * routes must agree.
 */
#include "core/util/TKolvex_FormelTree.h"

#include "core/messages/MessageText.h"
#include "tests/core/util/FormulaCases_fixture.h"
#include "tests/core/util/TextTest_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace TKolvex_FormelTree_test {
namespace {

using FormulaCases_fixture::FormulaCase;
using FormulaCases_fixture::FormulaCases;

QString U(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// Gives each test its own tree with the standard function set, plus the message texts that the
// logarithm and square root errors are reported with.
class FormelTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterFallbackMessageText(7525, QStringLiteral("Natural log is only defined for positve numbers"));
        RegisterFallbackMessageText(7526, QStringLiteral("Square roots are only definable for positve numbers"));
        tree = TK_Kolvex::CreateRoot<TKolvex_FormelTree>();
    }
    // The fallback texts are registered outside the fixture object, so they have to be cleared
    // here or they would carry over into later tests.
    void TearDown() override
    {
        tree.reset();
        ClearFallbackMessageTexts();
    }

    // The caption of the node and, in brackets, of its children: "+(1,*(2,3))".
    static QString Shape(const TKClass_KolvexTreeNode* node)
    {
        QString text = node->Text();
        const TKClass_KolvexTreeNodes* items = node->Items();
        // A leaf may have no child collection at all, so the pointer is checked before the count.
        if (items && items->Count() > 0) {
            QStringList children;
            for (qsizetype i = 0; i < items->Count(); ++i)
                children.append(Shape(items->Node(i)));
            text += u'(' + children.join(u',') + u')';
        }
        return text;
    }

    TKOwned<TKolvex_FormelTree> tree;
};

void expectCase(const FormulaCase& row, const TKolvex_FormelTree& tree)
{
    const std::string label = U(row.formula).toStdString();
    EXPECT_EQ(tree.BuildError(), row.buildError) << label;
    // After a build error there is no calculation, so type and results of the row are not
    // compared.
    if (row.buildError != 0)
        return;
    EXPECT_EQ(tree.ExpressionType(), row.type) << label;
    EXPECT_EQ(tree.CalcError(), row.calcError) << label;
    // Only the result matching the expression type is compared. The tolerance is absolute up to a
    // magnitude of 1 and relative above it: 1e-12 for 0.5, but 1e-6 for a result of 1e6.
    switch (row.type) {
    case NumType: EXPECT_NEAR(tree.ResultVal(), row.number, 1e-12 * std::max(1.0, std::fabs(row.number))) << label; break;
    case StringType: EXPECT_EQ(tree.ResultString(), U(row.text)) << label; break;
    case BoolType: EXPECT_EQ(tree.ResultBool(), row.boolean) << label; break;
    }
}

TEST_F(FormelTreeTest, TableThroughExpressionAndCalculate)
{
    // One tree serves all rows in turn, so state left over from a failing formula would spoil the
    // row after it.
    for (const FormulaCase& row : FormulaCases()) {
        tree->SetExpression(U(row.formula));
        tree->Calculate();
        expectCase(row, *tree);
    }
}

TEST_F(FormelTreeTest, TableThroughTheWrappers)
{
    for (const FormulaCase& row : FormulaCases()) {
        const std::string label = U(row.formula).toStdString();
        // Covers any formula that builds and calculates, text and boolean ones included; the
        // numeric comparison below checks the type separately.
        const bool numericSuccess = row.buildError == 0 && row.calcError == 0;
        // Starting at -1 shows that a failure writes 0 to the output and does not just leave it
        // untouched.
        double value = -1;
        EXPECT_EQ(CalculateFormula(U(row.formula), value), numericSuccess) << label;
        if (numericSuccess && row.type == NumType) {
            EXPECT_NEAR(value, row.number, 1e-12 * std::max(1.0, std::fabs(row.number))) << label;
        } else if (!numericSuccess) {
            EXPECT_EQ(value, 0.0) << label;
        }

        // An old message must be emptied on success, since callers may pass the same string again.
        QString message = QStringLiteral("stale");
        value = -1;
        EXPECT_EQ(CalculateFormulaWithMessage(U(row.formula), value, message), numericSuccess) << label;
        if (numericSuccess) {
            EXPECT_TRUE(message.isEmpty()) << label;
        } else {
            EXPECT_FALSE(message.isEmpty()) << label;
        }

        if (numericSuccess) {
            // A formula that calculates but is not boolean counts as false. Only a formula that
            // fails throws, and the appended option turns that failure into the given result.
            EXPECT_EQ(EvaluateFormulaCondition(U(row.formula)), row.type == BoolType && row.boolean) << label;
        } else {
            EXPECT_THROW(EvaluateFormulaCondition(U(row.formula)), std::runtime_error) << label;
            EXPECT_TRUE(EvaluateFormulaCondition(U(row.formula) + QStringLiteral(" [OnError:Result=true]"))) << label;
        }
    }
}

TEST_F(FormelTreeTest, NodesHoldOperatorsFunctionsAndLeaves)
{
    struct Row {
        const char16_t* formula;
        const char16_t* shape;
    };
    // Operators of equal priority group from the left, powers included: 2^3^2 is (2^3)^2 = 64, not
    // 2^9. The sign binds less tightly than the power, so -2^2 is -4. The words or, and share one
    // priority, so "1=1 or 1=2 and 1=2" is (true or false) and false, which is false.
    const std::vector<Row> rows = {
        {u"1+2*3", u"+(1,*(2,3))"},
        {u"10-4-3", u"-(-(10,4),3)"},
        {u"2^3^2", u"^(^(2,3),2)"},
        {u"-2^2", u"-(^(2,2))"},
        {u"3*-2", u"*(3,-(2))"},
        {u"1E-5+1e+5", u"+(1E-5,1e+5)"},
        {u"not 1 < 2", u"not(<(1,2))"},
        {u"1=1 or 1=2 and 1=2", u"and(or(=(1,1),=(1,2)),=(1,2))"},
        {u"( ( 1 ) )", u"1"},
        {u"max((1), 2)", u"max(1,2)"},
        {u"2^sin(1)", u"^(2,sin(1))"},
        {u"concat('a,b', reverse('c'))", u"concat('a,b',reverse('c'))"},
        {u"1<=2", u"<=(1,2)"},
        {u"1<>2", u"<>(1,2)"},
    };
    for (const Row& row : rows) {
        tree->SetExpression(U(row.formula));
        // Must stop the test on failure, because the shape is read through the root node and a
        // formula that did not build may have none.
        ASSERT_EQ(tree->BuildError(), 0) << U(row.formula).toStdString();
        ASSERT_NE(tree->RootNode(), nullptr);
        EXPECT_EQ(tree->Items()->Count(), 1);
        EXPECT_EQ(Shape(tree->RootNode()), U(row.shape)) << U(row.formula).toStdString();
    }
    tree->SetExpression(QString());
    EXPECT_EQ(tree->RootNode(), nullptr);
}

TEST_F(FormelTreeTest, ErrorTextsAndStateAcrossCalls)
{
    EXPECT_EQ(tree->Expression(), QString());
    EXPECT_EQ(tree->BuildErrorText(), QStringLiteral("kein Fehler"));
    EXPECT_EQ(tree->CalcErrorText(), QStringLiteral("kein Berechnungsfehler"));
    EXPECT_EQ(tree->FunctionList()->Count(), 20);
    // An entry is the name followed by type letters, one for each argument and one for the result:
    // max with two arguments has three letters.
    EXPECT_EQ(tree->FunctionList()->Strings(0), QStringLiteral("max zzz"));
    EXPECT_EQ(tree->FunctionList()->Strings(19), QStringLiteral("reverse ss"));

    const std::vector<std::pair<const char16_t*, const char16_t*>> buildTexts = {
        {u"1 not 2", u"falsche Argumentzahl bei Operator"}, {u"1 + 'a'", u"falscher Typ bei Operator"},
        {u"max(1)", u"falsche Argumentzahl bei Funktion"},  {u"sin('a')", u"falscher Typ bei Funktion"},
        {u"'it's'", u"Syntax-Fehler"},
    };
    for (const auto& [formula, text] : buildTexts) {
        tree->SetExpression(U(formula));
        EXPECT_EQ(tree->BuildErrorText(), U(text)) << U(formula).toStdString();
        tree->Calculate();   // nothing happens on a build error
        EXPECT_EQ(tree->CalcError(), 0);
    }

    // Blanks only are no empty formula.
    tree->SetExpression(QStringLiteral("   "));
    EXPECT_EQ(tree->BuildError(), 5);

    // The blanks after brackets go; the expression keeps the rest.
    tree->SetExpression(QStringLiteral("( 1 + 2 )  * 3"));
    EXPECT_EQ(tree->Expression(), QStringLiteral("(1 + 2 )* 3"));

    tree->SetExpression(QStringLiteral("1/0 + 5"));
    tree->Calculate();
    EXPECT_EQ(tree->CalcError(), 1);
    EXPECT_EQ(tree->CalcErrorText(), QStringLiteral("Division durch Null"));
    // The failed division counts as 0 and the calculation goes on, giving 0 + 5. A plausible
    // number is therefore no proof of success; the error code has to be read as well.
    EXPECT_EQ(tree->ResultVal(), 5.0);
    tree->Calculate();
    EXPECT_EQ(tree->CalcError(), 1);
    EXPECT_EQ(tree->ResultVal(), 5.0);

    // A new expression clears the earlier results and errors.
    tree->SetExpression(QStringLiteral("concat('a','b')"));
    EXPECT_EQ(tree->CalcError(), 0);
    EXPECT_EQ(tree->CalcErrorText(), QStringLiteral("kein Berechnungsfehler"));
    EXPECT_EQ(tree->ResultVal(), 0.0);
    tree->Calculate();
    // The second calculation must replace the text and not append to it, which would give abab.
    tree->Calculate();
    EXPECT_EQ(tree->ResultString(), QStringLiteral("ab"));
    tree->SetExpression(QStringLiteral("1<2"));
    EXPECT_EQ(tree->ResultString(), QString());
    tree->Calculate();
    EXPECT_TRUE(tree->ResultBool());
    tree->SetExpression(QStringLiteral("1 +"));
    EXPECT_FALSE(tree->ResultBool());
    EXPECT_EQ(tree->BuildError(), 5);
    tree->SetExpression(QStringLiteral("2*3"));
    EXPECT_EQ(tree->BuildError(), 0);
    EXPECT_EQ(tree->BuildErrorText(), QStringLiteral("kein Fehler"));
    tree->Calculate();
    EXPECT_EQ(tree->ResultVal(), 6.0);

    // The last calculation error stays.
    tree->SetExpression(QStringLiteral("sqrt(-1) + ln(0)"));
    tree->Calculate();
    EXPECT_EQ(tree->CalcError(), 7);
    EXPECT_EQ(tree->CalcErrorText(), QStringLiteral("benutzerdefinierter Fehler"));
}

TEST_F(FormelTreeTest, NestingBeyondTheLimitIsASyntaxError)
{
    // The limit itself is still accepted and one level more is refused, so the tests follow the
    // constant if it changes.
    const int limit = TKolvex_FormelTree::MaxNestingDepth;
    auto nested = [](int depth) -> QString { return QString(depth, u'(') + u'1' + QString(depth, u')'); };
    tree->SetExpression(nested(limit));
    EXPECT_EQ(tree->BuildError(), 0);
    tree->SetExpression(nested(limit + 1));
    EXPECT_EQ(tree->BuildError(), 5);
    // A hundred thousand open brackets must end in an ordinary syntax error and not exhaust the
    // call stack.
    tree->SetExpression(QString(100000, u'(') + u'1');
    EXPECT_EQ(tree->BuildError(), 5);

    // A sum without brackets also counts towards the depth, because grouping from the left puts
    // each further term one level higher: 1+1+1 becomes +(+(1,1),1).
    auto sum = [](int terms) -> QString {
        QStringList parts(terms, QStringLiteral("1"));
        return parts.join(u'+');
    };
    tree->SetExpression(sum(limit));
    ASSERT_EQ(tree->BuildError(), 0);
    tree->Calculate();
    EXPECT_EQ(tree->ResultVal(), limit);
    tree->SetExpression(sum(limit + 1));
    EXPECT_EQ(tree->BuildError(), 5);
    // Functions nested in their arguments count as well.
    tree->SetExpression(QString(limit + 1, u'-') + u'1');
    EXPECT_EQ(tree->BuildError(), 5);
    // Wraps abs( ) around the previous text once per pass, ending one level beyond the limit.
    QString functions = QStringLiteral("1");
    for (int i = 0; i < limit + 1; ++i)
        functions = QStringLiteral("abs(") + functions + u')';
    tree->SetExpression(functions);
    EXPECT_EQ(tree->BuildError(), 5);
}

// A custom function routine: twice (number), greet (string), yes (no arguments, boolean) and
// fail (error code 42).
QString customFunction(const QString& parameter, qint32& errorCode)
{
    // The routine receives the name and the arguments joined by slashes, such as twice/3.
    // Splitting always yields at least one part, so the name can be indexed directly, while
    // value(1) gives an empty text when there is no argument.
    const QStringList parts = parameter.split(u'/');
    // The argument is trimmed because FormulaValueText puts a blank in front of numbers that are
    // not negative.
    if (parts[0] == u"twice")
        return FormulaValueText(2 * parts.value(1).trimmed().toDouble());
    // Text arguments arrive with their quotes, so the first and last characters are cut: 'you'
    // becomes you.
    if (parts[0] == u"greet")
        return QStringLiteral("hello ") + parts.value(1).mid(1, parts.value(1).size() - 2);
    // Booleans are returned as text, with 1 standing for true.
    if (parts[0] == u"yes")
        return QStringLiteral("1");
    // Reached for any other name, so fail needs no branch of its own.
    errorCode = 42;
    return {};
}

TEST_F(FormelTreeTest, CustomFunctionSet)
{
    // This empties the function list, so the custom names have to be added afterwards.
    tree->InitFunctions(&customFunction);
    EXPECT_EQ(tree->FunctionList()->Count(), 0);
    EXPECT_EQ(tree->CalcFunction(), &customFunction);
    struct Registration {
        const char16_t* name;
        const char16_t* types;
        bool accepted;
    };
    // A name may hold plain letters only; digits, underscores, blanks, umlauts and an empty name
    // are refused. The type letters must be known small ones, and at least one is needed.
    const std::vector<Registration> registrations = {
        {u"twice", u"zz", true}, {u"greet", u"ss", true},   {u"yes", u"b", true},   {u"fail", u"zz", true},
        {u"Loud", u"zz", true},  {u"", u"zz", false},       {u"name", u"", false},  {u"tw0", u"zz", false},
        {u"x_y", u"zz", false},  {u"über", u"zz", false},   {u"ok", u"zx", false},  {u"ok", u"Z", false},
        {u"a b", u"zz", false},
    };
    for (const Registration& row : registrations)
        EXPECT_EQ(tree->AddFunction(U(row.name), U(row.types)), row.accepted) << U(row.name).toStdString();
    // Refused registrations leave nothing behind, and the accepted ones keep their order.
    EXPECT_EQ(tree->FunctionList()->ToQStringList(),
              (QStringList{QStringLiteral("twice zz"), QStringLiteral("greet ss"), QStringLiteral("yes b"),
                           QStringLiteral("fail zz"), QStringLiteral("Loud zz")}));

    tree->SetExpression(QStringLiteral("twice(3) + 1"));
    tree->Calculate();
    EXPECT_EQ(tree->ResultVal(), 7.0);
    tree->SetExpression(QStringLiteral("TWICE(2)"));   // the formula is matched in lower case
    tree->Calculate();
    EXPECT_EQ(tree->ResultVal(), 4.0);
    tree->SetExpression(QStringLiteral("greet('you')"));
    tree->Calculate();
    EXPECT_EQ(tree->ExpressionType(), StringType);
    EXPECT_EQ(tree->ResultString(), QStringLiteral("hello you"));
    // A function without arguments may be written with or without empty brackets, also as part of
    // a larger expression.
    for (const QString& formula : {QStringLiteral("yes"), QStringLiteral("yes()"), QStringLiteral("yes and 1<2")}) {
        tree->SetExpression(formula);
        tree->Calculate();
        EXPECT_EQ(tree->ExpressionType(), BoolType) << formula.toStdString();
        EXPECT_TRUE(tree->ResultBool()) << formula.toStdString();
    }
    tree->SetExpression(QStringLiteral("yes(1)"));
    EXPECT_EQ(tree->BuildError(), 3);
    tree->SetExpression(QStringLiteral("fail(1)"));
    tree->Calculate();
    // The code set by the routine is passed on unchanged, while the text is the general one for
    // function errors.
    EXPECT_EQ(tree->CalcError(), 42);
    EXPECT_EQ(tree->CalcErrorText(), QStringLiteral("benutzerdefinierter Fehler"));
    // A name registered with capitals is never found, and the standard set is gone.
    tree->SetExpression(QStringLiteral("Loud(1)"));
    EXPECT_EQ(tree->BuildError(), 5);
    tree->SetExpression(QStringLiteral("sin(0)"));
    EXPECT_EQ(tree->BuildError(), 5);
    tree->SetExpression(QStringLiteral("twice('a')"));
    EXPECT_EQ(tree->BuildError(), 4);

    // Brings the standard functions back and drops the custom ones, so the two sets are not
    // merged.
    tree->InitSpezFunctions();
    tree->SetExpression(QStringLiteral("sin(0)"));
    EXPECT_EQ(tree->BuildError(), 0);
    tree->SetExpression(QStringLiteral("twice(1)"));
    EXPECT_EQ(tree->BuildError(), 5);
}

// A tree with other operator texts: the meaning and the priority stay with the slot.
class GermanOperatorTree : public TKolvex_FormelTree {
    TK_DECLARE_CLASS(GermanOperatorTree, TKolvex_FormelTree)
public:
    void SetOpNames() override
    {
        // The base class fills all slots first and three of them are then overwritten. The other
        // way round, the base would restore the default words.
        TKolvex_FormelTree::SetOpNames();
        OpName[11] = QStringLiteral("oder");
        OpName[12] = QStringLiteral("und");
        OpName[13] = QStringLiteral("nicht");
    }

protected:
    // The constructor is not public, so the test creates the tree through CreateRoot.
    GermanOperatorTree() = default;
};

TEST_F(FormelTreeTest, OperatorTextsOfASubclass)
{
    TKOwned<GermanOperatorTree> german = TK_Kolvex::CreateRoot<GermanOperatorTree>();
    // The negation applies to the whole comparison, so this is (not (1 > 2) and 1 < 2) or 1 = 2,
    // that is (true and true) or false.
    german->SetExpression(QStringLiteral("nicht 1 > 2 und 1 < 2 oder 1 = 2"));
    ASSERT_EQ(german->BuildError(), 0);
    german->Calculate();
    EXPECT_EQ(german->ExpressionType(), BoolType);
    EXPECT_TRUE(german->ResultBool());
    EXPECT_EQ(Shape(german->RootNode()), QStringLiteral("oder(und(nicht(>(1,2)),<(1,2)),=(1,2))"));
    // The new words replace the default ones instead of adding to them, so "and" is no longer an
    // operator.
    german->SetExpression(QStringLiteral("1<2 and 1<2"));
    EXPECT_EQ(german->BuildError(), 5);
}

TEST_F(FormelTreeTest, ValueTextsAndTheStandardRoutine)
{
    // A value takes 23 characters: a sign or blank, one digit, the point, 14 decimals, E, the
    // exponent sign and four exponent digits. Infinity is padded to the same width.
    EXPECT_EQ(FormulaValueText(1), QStringLiteral(" 1.00000000000000E+0000"));
    EXPECT_EQ(FormulaValueText(-2.5), QStringLiteral("-2.50000000000000E+0000"));
    EXPECT_EQ(FormulaValueText(0), QStringLiteral(" 0.00000000000000E+0000"));
    EXPECT_EQ(FormulaValueText(1.0 / 3), QStringLiteral(" 3.33333333333333E-0001"));
    EXPECT_EQ(FormulaValueText(-1e300), QStringLiteral("-1.00000000000000E+0300"));
    EXPECT_EQ(FormulaValueText(HUGE_VAL).size(), 23);
    {
        // The decimal sign must stay a point under German settings, because these texts are read
        // back as formula values.
        ScopedFormatSettings german(GermanFormatSettings());
        EXPECT_EQ(FormulaValueText(1.5), QStringLiteral(" 1.50000000000000E+0000"));
    }

    struct ReadRow {
        const char16_t* text;
        bool ok;
        double value;
    };
    // Blanks around the number are accepted. A decimal comma, hexadecimal digits, quotes and the
    // bare word inf are not.
    const std::vector<ReadRow> reads = {
        {u" 1.00000000000000E+0000", true, 1}, {u"-2.5E-0001", true, -0.25}, {u"7", true, 7},
        {u"  12.5  ", true, 12.5},             {u"", false, 0},               {u"'a'", false, 0},
        {u"1,5", false, 0},                    {u"0x10", false, 0},           {u"inf", false, 0},
    };
    for (const ReadRow& row : reads) {
        double value = -99;
        EXPECT_EQ(ReadFormulaValueText(U(row.text), value), row.ok) << U(row.text).toStdString();
        if (row.ok) {
            EXPECT_EQ(value, row.value) << U(row.text).toStdString();
        }
    }
    double value = 0;
    // Infinity and NaN survive the round trip in the form the writer gives them, although a plain
    // inf is refused above.
    EXPECT_TRUE(ReadFormulaValueText(FormulaValueText(-HUGE_VAL), value));
    EXPECT_EQ(value, -HUGE_VAL);
    EXPECT_TRUE(ReadFormulaValueText(FormulaValueText(std::nan("")), value));
    EXPECT_TRUE(std::isnan(value));

    struct CallRow {
        const char16_t* parameter;
        const char16_t* result;
        qint32 errorCode;
    };
    // Functions that only choose an argument return its text unchanged, such as 2.0, while
    // computed numbers come back in the 23-character form. Rounding takes halves to the even
    // neighbour: 2.5 gives 2 and -3.5 gives -4. A slash inside quotes does not split the text, and
    // reversing keeps the two UTF-16 units of the emoji in order. An empty argument counts as 0.
    const std::vector<CallRow> calls = {
        {u"max/2/2.0", u"2.0", 0},   // argument 2 when it is at least argument 1
        {u"max/ 3.00000000000000E+0000/2", u" 3.00000000000000E+0000", 0},
        {u"min/2/2.0", u"2.0", 0},
        {u"min/1/2", u"1", 0},
        {u"round/ 2.50000000000000E+0000", u"2", 0},
        {u"round/-3.5", u"-4", 0},
        {u"round/0.4", u"0", 0},
        {u"concat/'a/b'/'c'", u"a/bc", 0},
        {u"reverse/'ab\U0001F600c'", u"c\U0001F600ba", 0},
        {u"sqr/-3", u" 9.00000000000000E+0000", 0},
        {u"ln/0", u"", 7},
        {u"log/-1", u"", 7},
        {u"sqrt/-0.5", u"", 8},
        {u"sqrt/0", u" 0.00000000000000E+0000", 0},
        {u"abs/", u" 0.00000000000000E+0000", 0},
        {u"unknown/1", u"", -1},
    };
    for (const CallRow& row : calls) {
        // Starts at 0 for each row, so a code from the previous call cannot be taken for one of
        // this call.
        qint32 errorCode = 0;
        EXPECT_EQ(StandardCalcFunction(U(row.parameter), errorCode), U(row.result)) << U(row.parameter).toStdString();
        EXPECT_EQ(errorCode, row.errorCode) << U(row.parameter).toStdString();
    }
}

TEST_F(FormelTreeTest, WrapperMessagesAndConditions)
{
    struct Row {
        const char16_t* formula;
        const char16_t* message;
    };
    // The first two rows use the registered fallback texts instead of the general function error
    // text. Results outside the floating-point range or the function's domain are failures too,
    // each with its own message.
    const std::vector<Row> rows = {
        {u"ln(0)", u"Natural log is only defined for positve numbers"},
        {u"sqrt(-1)", u"Square roots are only definable for positve numbers"},
        {u"1/0", u"Division durch Null"},
        {u"1 +", u"Syntax-Fehler"},
        {u"sin(1,2)", u"falsche Argumentzahl bei Funktion"},
        {u"cotan(0)", u"Floating point overflow"},
        {u"exp(1000)", u"Floating point overflow"},
        {u"arcsin(2)", u"Invalid floating point operation"},
        {u"2 * 3", u""},
    };
    for (const Row& row : rows) {
        double value = -1;
        QString message;
        const bool ok = CalculateFormulaWithMessage(U(row.formula), value, message);
        EXPECT_EQ(ok, U(row.message).isEmpty()) << U(row.formula).toStdString();
        EXPECT_EQ(message, U(row.message)) << U(row.formula).toStdString();
        // The only successful row is 2 * 3, hence the fixed 6; failures must overwrite the -1 with
        // 0.
        EXPECT_EQ(value, ok ? 6.0 : 0.0) << U(row.formula).toStdString();
        EXPECT_EQ(CalculateFormula(U(row.formula), value), ok) << U(row.formula).toStdString();
    }
    double value = -1;
    // An empty formula counts as a success with the value 0, unlike one made of blanks.
    EXPECT_TRUE(CalculateFormula(QString(), value));
    EXPECT_EQ(value, 0.0);
    // A formula that is not numeric still calculates; its numeric result is 0.
    EXPECT_TRUE(CalculateFormula(QStringLiteral("'text'"), value));
    EXPECT_EQ(value, 0.0);

    EXPECT_TRUE(EvaluateFormulaCondition(QStringLiteral("1/0 = 1 [OnError:Result=true]")));
    // The option is recognised in any letter case, and its value is used only when the formula
    // fails, as the successful 1 = 1 with a false fallback shows further down.
    EXPECT_FALSE(EvaluateFormulaCondition(QStringLiteral("1/0 = 1 [onerror:result=FALSE]")));
    EXPECT_TRUE(EvaluateFormulaCondition(QStringLiteral("1 = 1")));
    EXPECT_TRUE(EvaluateFormulaCondition(QStringLiteral("  1 = 1  [OnError:Result=false]")));
    EXPECT_FALSE(EvaluateFormulaCondition(QStringLiteral("1 + 1")));
    EXPECT_FALSE(EvaluateFormulaCondition(QStringLiteral("'a'")));
    EXPECT_FALSE(EvaluateFormulaCondition(QString()));
    // The formula itself fails on [x], and the separate option after it still supplies the result.
    EXPECT_TRUE(EvaluateFormulaCondition(QStringLiteral("1 + [x] [OnError:Result=true]")));
    // A bracket inside a literal belongs to the formula, not to an option.
    EXPECT_TRUE(EvaluateFormulaCondition(QStringLiteral("'a[1]' = 'a[1]'")));
    EXPECT_FALSE(EvaluateFormulaCondition(QStringLiteral("'x[OnError:Result=true]' = 'y'")));
    EXPECT_TRUE(EvaluateFormulaCondition(QStringLiteral("'it''s [x]' = 'it''s [x]' [OnError:Result=false]")));
    // The bracket in the literal must not hide the real option. Comparing a text with a number
    // fails, so the fallback decides the result.
    EXPECT_TRUE(EvaluateFormulaCondition(QStringLiteral("'[' = 1 [OnError:Result=true]")));
    // An option nested inside another bracket is not taken as one, so the failure is thrown.
    EXPECT_THROW(EvaluateFormulaCondition(QStringLiteral("1 + [x[OnError:Result=true]]")), std::runtime_error);
    for (const auto& [formula, message] :
         std::vector<std::pair<QString, QString>>{{QStringLiteral("1 +"), QStringLiteral("Syntax-Fehler")},
                                                  {QStringLiteral("1/0 = 1 [Other]"), QStringLiteral("Division durch Null")},
                                                  {QStringLiteral("ln(0) > 1"), QStringLiteral("benutzerdefinierter Fehler")}}) {
        // The exception is caught by hand because its text is compared as well; the failure entry
        // covers the case that nothing is thrown. An unknown option such as [Other] does not
        // suppress the error.
        try {
            EvaluateFormulaCondition(formula);
            ADD_FAILURE() << "no error for " << formula.toStdString();
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(QString::fromUtf8(error.what()), message);
        }
    }
}

TEST_F(FormelTreeTest, CalcMacros)
{
    struct Row {
        const char16_t* text;
        const char16_t* expected;
    };
    // The part after @ sets the format, so 1/3 with .2 gives 0.33. In the third row the result is
    // 7.0, the reference value 10 less 3. In the nested row the inner macro fails and vanishes,
    // which joins the remaining pieces to %CALC[4], and the new search then finds it.
    const std::vector<Row> rows = {
        {u"a %CALC[2,5*2] b", u"a 5 b"},
        {u"%calc[1/3@.2]", u"0.33"},
        {u"%CALC[3@.1A]", u"7.0"},           // the format takes the reference value 10
        {u"x%CALC[1/0]y", u"xy"},            // a failing formula gives nothing
        {u"%CALC[]|%CALC[@.2]", u"|"},
        {u"%CALC [ 2 ] ", u"2 "},
        {u"%CALC[<5]", u"5"},
        {u"%CALC[1+1", u"%CALC[1+1"},        // without "]" the text stays from there on
        {u"x %CALC[1] y %CALC[2*2", u"x 1 y %CALC[2*2"},
        {u"%CA%CALC[x]LC[4]", u"4"},         // the search starts again from the beginning
        {u"%CALC[2]%CALC[3]", u"23"},
        {u"no macro ]", u"no macro ]"},
    };
    for (const Row& row : rows) {
        QString result = QStringLiteral("stale");
        ReplaceCalcMacros(U(row.text), false, 10, result);
        EXPECT_EQ(result, U(row.expected)) << U(row.text).toStdString();
    }
    QString result;
    FormatCalcMacroValue(QStringLiteral("%CALC[2^-1]"), false, 0, result);
    EXPECT_EQ(result, QStringLiteral("0.5"));
    {
        ScopedFormatSettings german(GermanFormatSettings());
        // The flag decides whether the result is written with the local decimal sign: 1,5 when
        // set, 1.5 when not. The formula inside a macro may use a comma in both cases.
        FormatCalcMacroValue(QStringLiteral("%CALC[1,5*1]"), true, 0, result);
        EXPECT_EQ(result, QStringLiteral("1,5"));
        FormatCalcMacroValue(QStringLiteral("%CALC[1,5*1]"), false, 0, result);
        EXPECT_EQ(result, QStringLiteral("1.5"));
        // Formulas read "." whatever the locale.
        double value = 0;
        EXPECT_TRUE(CalculateFormula(QStringLiteral("1.5*2"), value));
        EXPECT_EQ(value, 3.0);
        // Called directly, without a macro around it, the formula does not accept a decimal comma.
        EXPECT_FALSE(CalculateFormula(QStringLiteral("1,5*2"), value));
    }
}

} // namespace
} // namespace TKolvex_FormelTree_test
