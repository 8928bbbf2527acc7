/*
 * Exercises the unit code from text to conversion: an expression is parsed into a node tree, the
 * tree is normalised, and a pair of units is reduced to one affine map x->(x+offset)*factor.
 * Fixture tests check single steps, mostly by comparing ToString texts, while the conversion tests
 * mainly run the whole path through convert. Symbols come from small in-memory sources, so the
 * expected trees and numbers follow from rules written here. A TUnitConversionProtocol carries
 * code, reason, term and position out of the steps, and is reset where an earlier result could
 * show through.
 */
#include "Components/UnitSystemNodes.h"

#include "core/util/FormatSettings.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

#include <gtest/gtest.h>

#include <cmath>

namespace UnitSystemNodes_test {
namespace {

// Base units (symbols without a rule) and units with their defining expressions.
class TestSymbols : public SymbolSource {
public:
    // Copies both lists into hashed containers, so lookups are exact and case-sensitive. If a
    // symbol were listed twice among the rules, the last expression would win, because
    // QHash::insert replaces the value.
    TestSymbols(std::initializer_list<const char*> bases, std::initializer_list<std::pair<const char*, const char*>> rules)
    {
        for (const char* base : bases)
            FBases.insert(QString::fromUtf8(base));
        for (const auto& [symbol, rule] : rules)
            FRules.insert(QString::fromUtf8(symbol), QString::fromUtf8(rule));
    }
    // A unit with a rule counts as a symbol too, so "km" needs no entry among the bases. For "m"
    // this is true while ExistsRule is false, which marks it as a base unit.
    bool ExistsSymbol(const QString& symbol) const override { return FBases.contains(symbol) || ExistsRule(symbol); }
    bool ExistsRule(const QString& rule) const override { return FRules.contains(rule); }
    // An unknown name gives an empty string, the default of QHash::value, and no error.
    QString GetResult(const QString& rule) const override { return FRules.value(rule); }

private:
    QSet<QString> FBases;
    QHash<QString, QString> FRules;
};

// The source lives in a function-local static because TNodeMathEnv receives only its address; a
// temporary would leave the environment pointing at a destroyed object.
const TestSymbols& unitSymbols()
{
    // Rules may build on one another: kN is 1000*N and N is kg*m/s^2, so kN takes two expansions
    // to reach base units. An affine rule maps a value to the base unit: 212 degF gives
    // (212+459.67)*5/9 = 373.15 K.
    static const TestSymbols symbols(
        {"m", "s", "kg", "K", "a", "b", "c", "d"},
        {
            {"km", "1000*m"},
            {"cm", "m/100"},
            {"h", "3600*s"},
            {"N", "kg*m/s^2"},
            {"kN", "1000*N"},
            {"degC", "MakeAffine(273.15,1)*K"},
            {"mK", "0.001*K"},
            {"degF", "MakeAffine(459.67,5/9)*K"},
            {"same", "same"},         // a rule that is the unit itself: a base unit after all
            {"broken", "1000**m"},    // a rule that does not parse: the unit stays a unit
            {"cycA", "2*cycB"},       // a cyclic pair
            {"cycB", "cycA/2"},
            {"self", "2*self"},       // a unit defined through itself
        });
    return symbols;
}

// Turns a null node into visible text, so a failed parse shows up as a plain text mismatch instead
// of a null dereference.
QString text(const TNodePtr& node)
{
    return node ? node->ToString() : QStringLiteral("<none>");
}

class UnitExpressionTest : public ::testing::Test {
protected:
    TNodePtr Parse(const QString& expression)
    {
        // Cleared before each parse, since the loops below check Code after every case and a
        // failure left from the previous one would be taken for the current result.
        Protocol = {};
        return TNodeBase::Parse(expression, &Env, Protocol);
    }
    TNodePtr ParseNormalized(const QString& expression)
    {
        return TNodeBase::Normalize(Parse(expression), &Env, Protocol);
    }

    // googletest builds a new fixture object for each test, so Env and Protocol never carry over
    // between tests. Within one test the cases of a loop share Env, as Parse resets only Protocol.
    TNodeMathEnv Env{&unitSymbols()};
    TUnitConversionProtocol Protocol;
};

// ---------------------------------------------------------------------------------------------
// Parser

TEST_F(UnitExpressionTest, ParsesByPrecedenceWithLeftGrouping)
{
    // The Tree texts show the raw parse, before any folding. Left grouping applies to "^" as well:
    // 2^3^2 is (2^3)^2 = 64, not 2^9 = 512. Brackets leave no node of their own, so "((m))" is
    // just m.
    const struct {
        const char* Text;
        const char* Tree;
    } cases[] = {
        {"kg*m/s^2", "TDivision(TProduct(kg, m), TPower(s, 2))"},
        {"a+b*c*d", "TSum(a, TProduct(TProduct(b, c), d))"},
        {"a/b*c", "TProduct(TDivision(a, b), c)"},
        {"2^3^2", "TPower(TPower(2, 3), 2)"},
        {"a*b+c", "TSum(TProduct(a, b), c)"},
        {"a+b*c+d", "TSum(TSum(a, TProduct(b, c)), d)"},
        {"a*b^c", "TProduct(a, TPower(b, c))"},
        {"a^b*c", "TProduct(TPower(a, b), c)"},
        {"a+b^c*d", "TSum(a, TProduct(TPower(b, c), d))"},
        {"(a+b)*c", "TProduct(TSum(a, b), c)"},
        {"((m))", "m"},
        {"m", "m"},
        {"1.5", "1.5"},
        {"1e3", "1000"},
        {".5*m", "TProduct(0.5, m)"},
        {"  kg  *  m  ", "TProduct(kg, m)"},
        {"\tkg*\tm\t", "TProduct(kg, m)"},
        {"MakeAffine(273.15,1)*K", "TProduct(TAffineFunction(273.15, 1), K)"},
        {"MakeAffine (273.15 , 1)", "TAffineFunction(273.15, 1)"},
        {"MakeAffine(m*s)", "TAffineFunction(TProduct(m, s))"},
        {"MakeAffine((1),2,3)", "TAffineFunction(1, 2, 3)"},
        {"degC/km", "TDivision(degC, km)"},
    };
    for (const auto& c : cases) {
        const TNodePtr node = Parse(QString::fromUtf8(c.Text));
        EXPECT_EQ(text(node), QString::fromUtf8(c.Tree)) << c.Text;
        EXPECT_EQ(Protocol.Code, TUnitConversionResult::Success) << c.Text;
    }
}

TEST_F(UnitExpressionTest, ParseErrorsNameTheRestFromTheFailingStep)
{
    // Rest is the tail of Text from the 1-based Position at which the failing step began, not from
    // the offending character. In "m * (s+)" the fault lies inside the bracket, but the step that
    // failed is the bracket as a whole, so the rest is "(s+)" at 5.
    const struct {
        const char* Text;
        const char* Rest;
        int Position;
    } cases[] = {
        {"foo", "foo", 1},
        {"m*", "m*", 1},
        {"m * s *", "s *", 5},
        {"m^", "m^", 1},
        {"m*foo", "foo", 3},
        {"(m", "(m", 1},              // unmatched bracket
        {"m)", "m)", 1},
        {"()", "()", 1},
        {"m*(s", "(s", 3},
        {"m-s", "m-s", 1},            // "-" ends a token and is no operator
        {"m*-s", "-s", 3},
        {"1e-3", "1e-3", 1},          // the token "1e" is no number
        {"1,5", "1,5", 1},            // "." is the only decimal separator
        {"M", "M", 1},                // symbols are case-sensitive
        {"a b", "a b", 1},
        {"MakeAffine(,1)", "MakeAffine(,1)", 1},   // an empty piece before ","
        {"MakeAffine(1,)", "MakeAffine(1,)", 1},
        {"MakeAffine()", "MakeAffine()", 1},
        {"MakeAffine(1,2", "MakeAffine(1,2", 1},
        {"makeaffine(1,2)", "makeaffine(1,2)", 1},  // function names are case-sensitive
        {"MakeAffine(MakeAffine(1,2),3)", "MakeAffine(MakeAffine(1,2),3)", 1},   // split at every ","
        {"m*MakeAffine", "MakeAffine", 3},
        {" foo", " foo", 1},
        {"m * (s+)", "(s+)", 5},
    };
    for (const auto& c : cases) {
        const QString expression = QString::fromUtf8(c.Text);
        EXPECT_EQ(text(Parse(expression)), QStringLiteral("<none>")) << c.Text;
        EXPECT_EQ(Protocol.Code, TUnitConversionResult::FailedParsing) << c.Text;
        EXPECT_EQ(Protocol.Reason, QStringLiteral("Literal oder Literal und Operator erwartet, '")
                                       + QString::fromUtf8(c.Rest) + QStringLiteral("' erhalten."))
            << c.Text;
        // Term keeps the full text as entered, including leading blanks, because PositionHint
        // counts from its first character.
        EXPECT_EQ(Protocol.Term, expression) << c.Text;
        EXPECT_EQ(Protocol.PositionHint, c.Position) << c.Text;
    }
}

TEST_F(UnitExpressionTest, EmptyTextGivesNoneWithoutMessage)
{
    for (const char* blank : {"", "   ", "\t"}) {
        // A marker in Reason proves that a blank text leaves the protocol untouched. The call goes
        // straight to TNodeBase::Parse, since the fixture's Parse would clear the marker first.
        Protocol = {};
        Protocol.Reason = QStringLiteral("before");
        EXPECT_FALSE(TNodeBase::Parse(QString::fromUtf8(blank), &Env, Protocol)) << '"' << blank << '"';
        EXPECT_EQ(Protocol.Reason, QStringLiteral("before"));
        EXPECT_EQ(Protocol.Code, TUnitConversionResult::Success);
    }
}

TEST_F(UnitExpressionTest, WithoutEnvironmentOnlyNumbersParse)
{
    // Symbols and function names are both looked up through the environment, so without one even
    // the built-in MakeAffine is refused, while numbers and operators still work.
    TUnitConversionProtocol protocol;
    EXPECT_EQ(text(TNodeBase::Parse(QStringLiteral("2*3"), nullptr, protocol)), QStringLiteral("TProduct(2, 3)"));
    EXPECT_FALSE(TNodeBase::Parse(QStringLiteral("m"), nullptr, protocol));
    EXPECT_FALSE(TNodeBase::Parse(QStringLiteral("MakeAffine(1,2)"), nullptr, protocol));
    EXPECT_EQ(protocol.Code, TUnitConversionResult::FailedParsing);
}

TEST_F(UnitExpressionTest, NumbersIgnoreTheLocaleSeparator)
{
    TFormatSettings german;
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    // The installed settings outlive this test unless they are reset at its end. Only EXPECT
    // checks stand in between, because a failing ASSERT would return early and leave the German
    // separators active for later tests.
    InstallFormatSettings(german);
    EXPECT_EQ(text(Parse(QStringLiteral("273.15*K"))), QStringLiteral("TProduct(273.15, K)"));
    EXPECT_FALSE(Parse(QStringLiteral("273,15")));
    // Writing has to ignore the locale too: a text with "," as decimal separator could not be
    // parsed again.
    EXPECT_EQ(TAffineConstant::Create(-0.5, 1.25)->ToString(), QStringLiteral("x->(x-0.5)*1.25"));
    ResetFormatSettings();
}

TEST_F(UnitExpressionTest, ConstantTextsParseBack)
{
    // Up to 15 significant digits. "-" and "+" end a token, so no exponent with a sign is
    // written: small values are written out in plain decimals.
    const struct {
        // Digits are counted from the first non-zero one, so 1/3*1e-5 still shows fifteen threes
        // after its zeros. 1.5e20 may keep an exponent because "1.5E20" contains no sign.
        double Value;
        const char* Text;
    } cases[] = {
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333333333333"},
        {273.15, "273.15"},
        {0.00012, "0.00012"},
        {1e-7, "0.0000001"},
        {2.5e-12, "0.0000000000025"},
        {1.0 / 3.0 * 1e-5, "0.00000333333333333333"},
        {1e9, "1000000000"},
        {1.5e20, "1.5E20"},
        {123456789012345.0, "123456789012345"},
    };
    for (const auto& c : cases) {
        const QString written = TConstant::Create(c.Value)->ToString();
        EXPECT_EQ(written, QString::fromLatin1(c.Text));
        const TNodePtr node = Parse(written);
        const auto* constant = ObjectAs<TConstant>(node.get());
        // ASSERT ends the test here, as the next line dereferences the pointer.
        ASSERT_TRUE(constant) << written.toStdString();
        // The tolerance is relative because rounding to 15 digits loses a little: 1/3 comes back
        // as 0.333333333333333, off by about 3e-16, where 3e-15 is allowed.
        EXPECT_NEAR(constant->Value(), c.Value, 1e-14 * c.Value) << written.toStdString();
    }
    // The smallest doubles still read back.
    const TNodePtr tiny = Parse(TConstant::Create(1e-300)->ToString());
    ASSERT_TRUE(ObjectAs<TConstant>(tiny.get()));
    EXPECT_DOUBLE_EQ(ObjectAs<TConstant>(tiny.get())->Value(), 1e-300);
    // Texts with a signed exponent stay no number.
    EXPECT_FALSE(Parse(QStringLiteral("1E-7")));
}

TEST_F(UnitExpressionTest, DeepTextsAreRefusedWithoutExhaustingTheStack)
{
    // Far beyond the limit of 200 levels, so a parser that recursed once per level before checking
    // would be likely to exhaust the stack.
    const int n = 100000;
    const QString brackets = QString(n, u'(') + u'm' + QString(n, u')');
    const QString chain = QStringLiteral("m*").repeated(n) + u'm';
    const QString functions = QStringLiteral("MakeAffine(").repeated(n) + u'1' + QString(n, u')');
    // The chain has no brackets but is just as deep, because left grouping puts each product
    // inside the next one. Bracketed text and nested calls reach the limit by their own routes.
    for (const QString& deep : {brackets, chain, functions}) {
        EXPECT_FALSE(Parse(deep));
        EXPECT_EQ(Protocol.Code, TUnitConversionResult::FailedParsing);
        EXPECT_TRUE(Protocol.Reason.startsWith(QStringLiteral("Ausdruck zu tief verschachtelt (mehr als 200 Ebenen)")))
            << Protocol.Reason.left(80).toStdString();
        // Only the length is compared, which keeps a failure message from printing some hundred
        // thousand characters.
        EXPECT_EQ(Protocol.Term.size(), deep.size());
    }
    const QString nested = QString(150, u'(') + u'm' + QString(150, u')');
    EXPECT_EQ(text(Parse(nested)), QStringLiteral("m")) << "deep but within the limit";
    // 150 copies of "m*" and a final m make 151 factors, nested 150 deep after parsing.
    // Normalising has to flatten them and add up the exponents, 151 times 1.
    const QString product = QStringLiteral("m*").repeated(150) + u'm';
    EXPECT_EQ(text(ParseNormalized(product)), QStringLiteral("TPower(m, 151)"));
}

// ---------------------------------------------------------------------------------------------
// Normaliser

TEST_F(UnitExpressionTest, NormalFormsOfBaseExpressions)
{
    // Constants merge into one leading factor, and equal bases gather where the base first
    // appears: s*m^2*s^3*m gives s^(1+3) and then m^(2+1). Division becomes a power of -1, so m/m
    // has exponent 1-1 = 0 and ends as 1. Affine constants fold in order: (x+1)*2 followed by
    // (x+3)*4 is (x+1+3/2)*8.
    const struct {
        const char* Text;
        const char* Normal;
    } cases[] = {
        // sums of constants
        {"2+3", "5"},
        {"2+m+3", "TSum(5, m)"},
        {"m+s", "TSum(m, s)"},
        {"a+(b+c)", "TSum(a, b, c)"},
        // products of constants and affine constants
        {"2*3*4", "24"},
        {"2*m*3", "TProduct(6, m)"},
        {"m*2", "TProduct(2, m)"},
        {"MakeAffine(273.15,1)", "x->(x+273.15)"},
        {"MakeAffine(1,2)*3", "x->(x+1)*6"},
        {"3*MakeAffine(1,2)", "x->(x+1)*6"},
        {"MakeAffine(1,2)*MakeAffine(3,4)", "x->(x+2.5)*8"},
        {"1/MakeAffine(10,2)", "x->(x-20)*0.5"},
        {"MakeAffine(m,2)", "TAffineFunction(m, 2)"},
        {"MakeAffine(1,2,3)", "TAffineFunction(1, 2, 3)"},
        // the power rules in turn
        {"2^3", "8"},
        {"m^0", "1"},
        {"m^1", "m"},
        {"(m^2)^3", "TPower(m, 6)"},
        {"(m*s)^2", "TProduct(TPower(m, 2), TPower(s, 2))"},
        {"(2*m)^2", "TProduct(4, TPower(m, 2))"},
        {"m^s", "TPower(m, s)"},
        {"(m^s)^2", "TPower(m, TProduct(2, s))"},
        {"2^3^2", "64"},
        // flattening and grouping of equal bases
        {"a*(b*c)", "TProduct(a, b, c)"},
        {"m*m", "TPower(m, 2)"},
        {"m*s*m^2", "TProduct(TPower(m, 3), s)"},
        {"s*m^2*s^3*m", "TProduct(TPower(s, 4), TPower(m, 3))"},
        {"m/m", "1"},
        {"m/s", "TProduct(m, TPower(s, -1))"},
        {"kg*m/s^2", "TProduct(kg, m, TPower(s, -2))"},
        {"1/s", "TProduct(1, TPower(s, -1))"},   // one constant factor stays in front
        // units expanded through their definitions
        {"km", "TProduct(1000, m)"},
        {"km/m", "1000"},
        {"N", "TProduct(kg, m, TPower(s, -2))"},
        {"kN/N", "1000"},
        {"cm*km", "TProduct(10, TPower(m, 2))"},
        {"degC", "TProduct(x->(x+273.15), K)"},
        {"same", "same"},
        {"broken", "broken"},
    };
    // Units are expanded before the factors merge: cm*km becomes (m/100)*(1000*m), whose constants
    // fold to 10 and whose bases to m^2. "same" and "broken" have a rule but no usable expansion,
    // and therefore stay as units.
    for (const auto& c : cases) {
        EXPECT_EQ(text(ParseNormalized(QString::fromUtf8(c.Text))), QString::fromUtf8(c.Normal)) << c.Text;
    }
}

TEST_F(UnitExpressionTest, PowerRulesOnNodesBuiltByHand)
{
    // An affine constant raised to -1 is inverted; to 2 it stays a power.
    TNodePtr inverse = TNodeBase::Normalize(TPower::Create(TAffineConstant::Create(10, 2), TConstant::Create(-1)),
                                            &Env, Protocol);
    // Solving y = (x+10)*2 for x gives y*0.5-10, which in offset-first form is (y-20)*0.5.
    EXPECT_EQ(text(inverse), QStringLiteral("x->(x-20)*0.5"));
    TNodePtr square = TNodeBase::Normalize(TPower::Create(TAffineConstant::Create(10, 2), TConstant::Create(2)),
                                           &Env, Protocol);
    EXPECT_EQ(text(square), QStringLiteral("TPower(x->(x+10)*2, 2)"));
    // A power without its exponent stays as it is.
    TNodePtr incomplete = TNodeBase::Normalize(TPower::Create(TUnit::Create(QStringLiteral("m")), nullptr), &Env,
                                               Protocol);
    EXPECT_EQ(text(incomplete), QStringLiteral("TPower(m)"));
}

TEST_F(UnitExpressionTest, NormalizeKeepsOrReplacesTheNode)
{
    TNodePtr unit = TUnit::Create(QStringLiteral("m"));
    // The address is taken before the move empties the pointer. Getting the same address back
    // shows that an already normal node is returned itself and not as a copy.
    TNodeBase* original = unit.get();
    EXPECT_EQ(TNodeBase::Normalize(std::move(unit), &Env, Protocol).get(), original);
    EXPECT_FALSE(TNodeBase::Normalize(nullptr, &Env, Protocol));
    // Without an environment no unit is expanded.
    TUnitConversionProtocol protocol;
    EXPECT_EQ(text(TNodeBase::Normalize(TUnit::Create(QStringLiteral("km")), nullptr, protocol)), QStringLiteral("km"));
}

TEST_F(UnitExpressionTest, ChildOperationsKeepParentLinks)
{
    TKOwned<TProduct> product = TProduct::Create(TUnit::Create(QStringLiteral("m")), TUnit::Create(QStringLiteral("s")));
    // Inserting at index 1 moves s to index 2, and the new child must get its parent link, which
    // the checks below read.
    product->InsertChild(1, TConstant::Create(2));
    ASSERT_EQ(product->ChildCount(), 3);
    EXPECT_EQ(product->ToString(), QStringLiteral("TProduct(m, 2, s)"));
    EXPECT_EQ(product->Child(1)->Parent(), product.get());
    TNodeBase* s = product->Child(2);
    // Ownership passes to the caller and the parent link is cleared. The raw pointer s stays valid
    // only because extracted now owns the node; the second extraction uses it to show that a node
    // which is no child gives null, as does an index past the end.
    TNodePtr extracted = product->ExtractChild(s);
    EXPECT_EQ(extracted.get(), s);
    EXPECT_EQ(extracted->Parent(), nullptr);
    EXPECT_FALSE(product->ExtractChild(s)) << "no longer a child";
    EXPECT_FALSE(product->ExtractChildAt(5));
    EXPECT_EQ(product->ToString(), QStringLiteral("TProduct(m, 2)"));
    TNodePtr first = product->ExtractChildAt(0);
    EXPECT_EQ(first->ToString(), QStringLiteral("m"));
    EXPECT_EQ(product->ChildCount(), 1);
}

// ---------------------------------------------------------------------------------------------
// Compare and Clone

TEST_F(UnitExpressionTest, CompareIgnoresTheOrderOfProductsAndSums)
{
    // Normal forms are flat, so their factors and summands can be compared in any order; parsed
    // trees keep the shape the operators gave them.
    const struct {
        // Raw trees match level by level: a*b*c is (a*b)*c and c*a*b is (c*a)*b, whose two factors
        // do not pair up until both are flattened. a*a against a*b is unequal because one a on the
        // other side cannot serve for two in the pattern. Powers and quotients keep their order.
        const char* Pattern;
        const char* Other;
        bool Normalized;
        bool Equal;
    } cases[] = {
        {"a*b*c", "c*a*b", true, true},
        {"a*b*c", "c*a*b", false, false},
        {"a*b", "b*a", false, true},
        {"a*(b+c)", "(c+b)*a", false, true},
        {"a+b", "b+a", false, true},
        {"a+b+c", "c+(b+a)", true, true},
        {"a*b", "a*b*c", true, false},
        {"a*a", "a*b", false, false},
        {"a*b", "a+b", false, false},
        {"a+b", "a+b+c", true, false},
        {"a^b", "a^b", false, true},
        {"a^b", "b^a", false, false},
        {"a/b", "a/b", false, true},
        {"a/b", "b/a", false, false},
        {"2", "2", false, true},
        {"2", "2.0", false, true},
        {"2", "3", false, false},
        {"m", "m", false, true},
        {"m", "M", false, false},
        {"MakeAffine(1,2)", "MakeAffine(3,4)", false, true},   // the arguments are not compared
        {"MakeAffine(1,2)", "MakeAffine(3,4)", true, false},   // affine constants are
        {"MakeAffine(1,2)", "MakeAffine(1,2)", true, true},
    };
    // A separate source with both "m" and "M" is needed: with the shared one "M" would not parse,
    // and the case-sensitivity check would never reach Compare.
    TestSymbols symbols({"a", "b", "c", "m", "M"}, {});
    TNodeMathEnv env(&symbols);
    TUnitConversionProtocol protocol;
    for (const auto& c : cases) {
        TNodePtr pattern = TNodeBase::Parse(QString::fromUtf8(c.Pattern), &env, protocol);
        TNodePtr other = TNodeBase::Parse(QString::fromUtf8(c.Other), &env, protocol);
        ASSERT_TRUE(pattern && other) << c.Pattern << " " << c.Other;
        // Both sides are normalised or neither, since a flat sum or product would not match a
        // nested one with the same members.
        if (c.Normalized) {
            pattern = TNodeBase::Normalize(std::move(pattern), &env, protocol);
            other = TNodeBase::Normalize(std::move(other), &env, protocol);
        }
        EXPECT_EQ(pattern->Compare(other.get()), c.Equal)
            << c.Pattern << " vs " << c.Other << (c.Normalized ? " normalised" : "");
    }
    EXPECT_TRUE(TAffineConstant::Create(1, 2)->Compare(TAffineConstant::Create(1, 2).get()));
    EXPECT_FALSE(TAffineConstant::Create(1, 2)->Compare(TAffineConstant::Create(1, 3).get()));
    // The node class counts as well as the numbers: the constant 1 and the identity map x->x are
    // not equal.
    EXPECT_FALSE(TConstant::Create(1)->Compare(TAffineConstant::Create(0, 1).get()));
    EXPECT_FALSE(TUnit::Create(QStringLiteral("m"))->Compare(nullptr));
}

TEST_F(UnitExpressionTest, WildcardsMatchTheirClassesAndDescendants)
{
    // A wildcard compares equal to nodes of the classes it was given and remembers the node it
    // met. A failed comparison on a new wildcard leaves Match null.
    TKOwned<TWildcard> number = TWildcard::Create();
    number->AddSupport(TNodeClass::Of<TConstant>());
    EXPECT_FALSE(number->Compare(TUnit::Create(QStringLiteral("m")).get()));
    EXPECT_EQ(number->Match(), nullptr);
    const TNodePtr five = TConstant::Create(5);
    EXPECT_TRUE(number->Compare(five.get()));
    EXPECT_EQ(number->Match(), five.get());

    TKOwned<TWildcard> anyOperator = TWildcard::Create();
    anyOperator->AddSupport(TNodeClass::Of<TOperatorFunction>());
    const TNodePtr power = Parse(QStringLiteral("m^2"));
    EXPECT_TRUE(anyOperator->Compare(power.get()));
    EXPECT_FALSE(anyOperator->Compare(TAffineConstant::Create(1, 1).get()));

    // A pattern with a wildcard inside a product, matched in any order.
    TWildcard* factor = number.get();
    // The raw pointer factor is taken before the move, because the product owns the wildcard from
    // here on. The pattern holds m first and the wildcard second while the parsed tree is 7*m, so
    // the match depends on trying the other order; it also replaces the earlier match with the 5.
    TKOwned<TProduct> pattern = TProduct::Create(TUnit::Create(QStringLiteral("m")), std::move(number));
    const TNodePtr product = Parse(QStringLiteral("7*m"));
    EXPECT_TRUE(pattern->Compare(product.get()));
    EXPECT_EQ(factor->Match(), product->Child(0));

    // A copy has the supported classes but no match.
    const TNodePtr copy = factor->Clone();
    const auto* copiedWildcard = ObjectAs<TWildcard>(copy.get());
    ASSERT_TRUE(copiedWildcard);
    EXPECT_EQ(copiedWildcard->Match(), nullptr);
    EXPECT_TRUE(copy->Compare(five.get()));
}

TEST_F(UnitExpressionTest, AliasStandsForItsTarget)
{
    const TNodePtr target = Parse(QStringLiteral("kg*m"));
    // The alias receives a raw pointer while target keeps ownership, so target is declared first
    // and is destroyed last.
    const TKOwned<TAlias> alias = TAlias::Create(target.get());
    EXPECT_TRUE(alias->Compare(Parse(QStringLiteral("m*kg")).get()));
    EXPECT_FALSE(alias->Compare(Parse(QStringLiteral("m")).get()));
    // Cloning an alias yields a clone of the target and no alias, so the copy does not depend on
    // target.
    const TNodePtr copy = alias->Clone();
    EXPECT_EQ(copy->ToString(), QStringLiteral("TProduct(kg, m)")) << "a copy of the target";
    EXPECT_NE(copy.get(), target.get());
    // An alias without a target is allowed and simply compares unequal.
    EXPECT_FALSE(TAlias::Create(nullptr)->Compare(target.get()));
}

TEST_F(UnitExpressionTest, CloneIsDeep)
{
    const TNodePtr tree = Parse(QStringLiteral("MakeAffine(1,2)*kg*m/s^2+3"));
    const TNodePtr copy = tree->Clone();
    EXPECT_EQ(copy->ToString(), tree->ToString());
    EXPECT_TRUE(tree->Compare(copy.get()));
    // Equal text would also hold for shared children. Different addresses and a parent link to the
    // copy's own root show that the subtree was really duplicated.
    EXPECT_NE(copy->Child(0), tree->Child(0));
    EXPECT_EQ(copy->Child(0)->Parent(), copy.get());
    const TNodePtr affine = TAffineConstant::Create(-32, 0.5)->Clone();
    EXPECT_EQ(affine->ToString(), QStringLiteral("x->(x-32)*0.5"));
}

// ---------------------------------------------------------------------------------------------
// Affine constants

TEST(AffineConstant, Texts)
{
    // Parts without effect are left out: an offset of 0 drops the brackets and a factor of 1 drops
    // the multiplication, so the identity is "x->x". The offset is applied before the factor, so
    // -32 and 0.5 take 212 to 90.
    const struct {
        double Offset;
        double Factor;
        const char* Text;
    } cases[] = {
        {273.15, 1, "x->(x+273.15)"},
        {-32, 0.5, "x->(x-32)*0.5"},
        {0, 1000, "x->x*1000"},
        {0, 1, "x->x"},
        {-273.15, 1, "x->(x-273.15)"},
        {1e-7, 2.5e20, "x->(x+0.0000001)*2.5E20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TAffineConstant::Create(c.Offset, c.Factor)->ToString(), QString::fromUtf8(c.Text)) << c.Text;
}

TEST(AffineConstant, MultiplyAppliesThisMapFirst)
{
    // Fahrenheit to kelvin, then kelvin to degrees Celsius.
    TKOwned<TAffineConstant> map = TAffineConstant::Create(459.67, 5.0 / 9.0);
    // The argument is applied to the result of the existing map: 212 becomes 671.67*5/9 = 373.15
    // and then 100. The merged offset is 459.67-273.15*9/5 = -32, as the second offset has to be
    // divided by the first factor. Swapping the two maps would give another result.
    map->Multiply(*TAffineConstant::Create(-273.15, 1));
    EXPECT_NEAR(map->Transform(212), 100, 1e-9);
    EXPECT_NEAR(map->Transform(32), 0, 1e-9);
    // A plain constant scales the result and leaves the offset alone, so 100 becomes 100000.
    map->Multiply(*TConstant::Create(1000));
    EXPECT_NEAR(map->Transform(212), 100000, 1e-6);
    // Inverts the merged map in place, so its inputs are now the scaled values: 100000/1000 = 100
    // goes back to 212, and 0 goes back to 32.
    map->Invert();
    EXPECT_NEAR(map->Transform(100000), 212, 1e-9);
    EXPECT_NEAR(map->Transform(0), 32, 1e-9);
}

// ---------------------------------------------------------------------------------------------
// Conversions

struct Conversion {
    bool Found = false;
    TUnitConversionProtocol Protocol;
    // Stays null when no conversion was found, so tests check Found before they use it.
    TKOwned<TAffineConstant> Map;
};

// Returns found flag, protocol and map together, each call starting from fresh ones, so one case
// cannot influence the next. Tests with their own rules pass another symbol source.
Conversion convert(const QString& source, const QString& destination, const SymbolSource* symbols = &unitSymbols())
{
    Conversion result;
    result.Found = FindUnitConversion(symbols, source, destination, result.Protocol, result.Map);
    return result;
}

TEST(UnitConversion, FindsAffineMapsBetweenUnits)
{
    // Offset and Factor describe source to destination, with the offset in source units. degC to
    // mK keeps 273.15 and takes factor 1000, so 20 gives 293.15*1000 = 293150. For 1/s to 1/h the
    // hour ends up on top, hence 3600 and not its inverse.
    const struct {
        const char* Source;
        const char* Destination;
        double Offset;
        double Factor;
        double Value;       // a value in the source unit
        double Converted;   // that value in the destination unit
    } cases[] = {
        {"km", "m", 0, 1000, 2, 2000},
        {"m", "km", 0, 0.001, 2500, 2.5},
        {"degC", "K", 273.15, 1, 20, 293.15},
        {"K", "degC", -273.15, 1, 293.15, 20},
        {"degC", "mK", 273.15, 1000, 20, (20 + 273.15) * 1000},
        {"degF", "degC", 459.67 - 273.15 * 9.0 / 5.0, 5.0 / 9.0, 212, 100},
        {"km/h", "m/s", 0, 1000.0 / 3600.0, 36, 10},
        {"kN", "kg*m/s^2", 0, 1000, 1.5, 1500},
        {"N*m", "kg*m^2/s^2", 0, 1, 3, 3},
        {"cm^3", "m^3", 0, 1e-6, 1000, 0.001},
        {"1/s", "1/h", 0, 3600, 1, 3600},
        {"same", "same", 0, 1, 4, 4},
        {"m", "m", 0, 1, 7, 7},
    };
    for (const auto& c : cases) {
        const Conversion found = convert(QString::fromUtf8(c.Source), QString::fromUtf8(c.Destination));
        // ASSERT is needed because the lines below dereference the map, and the protocol's reason
        // explains a failure in the output.
        ASSERT_TRUE(found.Found) << c.Source << " -> " << c.Destination << ": " << found.Protocol.Reason.toStdString();
        ASSERT_TRUE(found.Map);
        EXPECT_EQ(found.Protocol.Code, TUnitConversionResult::Success);
        EXPECT_NEAR(found.Map->Offset(), c.Offset, 1e-9) << c.Source << " -> " << c.Destination;
        // The allowed error grows with factors above 1 but never falls below 1e-12, so a small
        // factor such as 1e-6 is held to an absolute bound.
        EXPECT_NEAR(found.Map->Factor(), c.Factor, 1e-12 * std::max(1.0, c.Factor)) << c.Source << " -> " << c.Destination;
        EXPECT_NEAR(found.Map->Transform(c.Value), c.Converted, 1e-9 * std::max(1.0, c.Converted))
            << c.Source << " -> " << c.Destination;
    }
    const Conversion kmToM = convert(QStringLiteral("km"), QStringLiteral("m"));
    // Exact comparison on purpose: a pure scaling must have an offset of exactly 0, otherwise its
    // text would not shorten to "x->x*1000".
    EXPECT_EQ(kmToM.Map->Offset(), 0);
    EXPECT_EQ(kmToM.Map->Factor(), 1000);
    EXPECT_EQ(kmToM.Map->ToString(), QStringLiteral("x->x*1000"));
    const Conversion degCToK = convert(QStringLiteral("degC"), QStringLiteral("K"));
    EXPECT_EQ(degCToK.Map->ToString(), QStringLiteral("x->(x+273.15)"));
    EXPECT_DOUBLE_EQ(degCToK.Map->Transform(20), 293.15);
}

TEST(UnitConversion, IncompatibleUnitsReportTheRest)
{
    // The rest is the normal form of source divided by destination, and a conversion exists only
    // if no unit remains in it. km to s leaves 1000*m*s^-1. The units are named by their parsed
    // trees, so "m+s" appears as TSum(m, s), and that sum is not divided term by term.
    const struct {
        const char* Source;
        const char* Destination;
        const char* Reason;
    } cases[] = {
        {"m", "s", "Es konnte keine Konvertierung von 'm' nach 's' gefunden werden. Rest: 'TProduct(m, TPower(s, -1))'"},
        {"km", "s", "Es konnte keine Konvertierung von 'km' nach 's' gefunden werden. Rest: "
                    "'TProduct(1000, m, TPower(s, -1))'"},
        {"degC", "m", "Es konnte keine Konvertierung von 'degC' nach 'm' gefunden werden. Rest: "
                      "'TProduct(x->(x+273.15), K, TPower(m, -1))'"},
        {"m+s", "m", "Es konnte keine Konvertierung von 'TSum(m, s)' nach 'm' gefunden werden. Rest: "
                     "'TProduct(TSum(m, s), TPower(m, -1))'"},
        {"broken", "m", "Es konnte keine Konvertierung von 'broken' nach 'm' gefunden werden. Rest: "
                        "'TProduct(broken, TPower(m, -1))'"},
    };
    for (const auto& c : cases) {
        const Conversion found = convert(QString::fromUtf8(c.Source), QString::fromUtf8(c.Destination));
        EXPECT_FALSE(found.Found) << c.Source;
        EXPECT_FALSE(found.Map) << c.Source;
        EXPECT_EQ(found.Protocol.Code, TUnitConversionResult::FailedConverting) << c.Source;
        EXPECT_EQ(found.Protocol.Reason, QString::fromUtf8(c.Reason)) << c.Source;
    }
}

TEST(UnitConversion, ParseFailuresStopBeforeConverting)
{
    // Term tells which of the two texts failed, since the position alone could belong to either. A
    // blank unit is a parsing failure here, although parsing a blank text by itself reports
    // nothing.
    const struct {
        const char* Source;
        const char* Destination;
        const char* Term;
        int Position;
    } cases[] = {
        {"foo", "m", "foo", 1},
        {"m", "m*", "m*", 1},
        {"km/h", "m/ s-1", "m/ s-1", 4},
        {"", "m", "", 1},
        {"m", "  ", "  ", 1},
    };
    for (const auto& c : cases) {
        const Conversion found = convert(QString::fromUtf8(c.Source), QString::fromUtf8(c.Destination));
        EXPECT_FALSE(found.Found) << c.Source << " -> " << c.Destination;
        EXPECT_FALSE(found.Map);
        EXPECT_EQ(found.Protocol.Code, TUnitConversionResult::FailedParsing) << c.Source << " -> " << c.Destination;
        EXPECT_EQ(found.Protocol.Term, QString::fromUtf8(c.Term));
        EXPECT_EQ(found.Protocol.PositionHint, c.Position) << c.Source << " -> " << c.Destination;
        EXPECT_TRUE(found.Protocol.Reason.startsWith(QStringLiteral("Literal oder Literal und Operator erwartet, '")));
    }
}

TEST(UnitConversion, CyclicDefinitionsFailNamingTheCycle)
{
    // The texts parse, so the code is FailedConverting, and the chain starts at the unit whose
    // expansion met itself. cycA to cycA fails too: equal names do not bypass the expansion,
    // whereas "same" converts to itself because its rule names just the unit.
    const struct {
        const char* Source;
        const char* Destination;
        const char* Reason;
    } cases[] = {
        {"cycA", "m", "Zyklische Einheitendefinition: 'cycA -> cycB -> cycA'"},
        {"m", "cycB", "Zyklische Einheitendefinition: 'cycB -> cycA -> cycB'"},
        {"cycA", "cycA", "Zyklische Einheitendefinition: 'cycA -> cycB -> cycA'"},
        {"self*km", "km", "Zyklische Einheitendefinition: 'self -> self'"},
    };
    for (const auto& c : cases) {
        const Conversion found = convert(QString::fromUtf8(c.Source), QString::fromUtf8(c.Destination));
        EXPECT_FALSE(found.Found) << c.Source;
        EXPECT_FALSE(found.Map);
        EXPECT_EQ(found.Protocol.Code, TUnitConversionResult::FailedConverting) << c.Source;
        EXPECT_EQ(found.Protocol.Reason, QString::fromUtf8(c.Reason)) << c.Source;
    }
}

// Units "<prefix>0" = "m" and "<prefix>k" = the rule with "@" standing for "<prefix>(k-1)";
// counts the definitions asked for.
class ChainSymbols : public SymbolSource {
public:
    // With prefix "p" and rule "2*@*@/@" the first entries are p0 = m, p1 = 2*p0*p0/p0 and p2 =
    // 2*p1*p1/p1. The entries run from 0 to length, so there are length+1 definitions.
    ChainSymbols(const QString& prefix, const QString& rule, int length)
    {
        FRules.insert(prefix + u'0', QStringLiteral("m"));
        // The rule is copied for each step because QString::replace changes the string in place
        // and would use up the "@" signs the next step needs.
        for (int k = 1; k <= length; ++k)
            FRules.insert(prefix + QString::number(k), QString(rule).replace(u'@', prefix + QString::number(k - 1)));
    }
    bool ExistsSymbol(const QString& symbol) const override { return symbol == u"m" || ExistsRule(symbol); }
    bool ExistsRule(const QString& rule) const override { return FRules.contains(rule); }
    QString GetResult(const QString& rule) const override
    {
        // Counts requests and not distinct names, so a definition fetched twice shows up in the
        // total. The counter is mutable because the interface makes GetResult const.
        ++Asked;
        return FRules.value(rule);
    }
    mutable int Asked = 0;

private:
    QHash<QString, QString> FRules;
};

TEST(UnitConversion, SharedDefinitionChainsAreExpandedOnce)
{
    // Each unit names the one before three times: 3^60 expansions without memory.
    const ChainSymbols products(QStringLiteral("p"), QStringLiteral("2*@*@/@"), 60);
    const Conversion found = convert(QStringLiteral("p60"), QStringLiteral("m"), &products);
    ASSERT_TRUE(found.Found) << found.Protocol.Reason.toStdString();
    // Each step contributes one factor 2, as two of its three mentions cancel: p1 is 2*m, p2 is
    // 4*m and p60 is 2^60*m. Powers of two are exact in a double.
    EXPECT_DOUBLE_EQ(found.Map->Factor(), std::ldexp(1.0, 60));
    // p0 to p60 make 61 definitions, so a larger number would mean that a repeated mention was
    // expanded again.
    EXPECT_EQ(products.Asked, 61) << "each definition expanded once";
    // Sums of units never collapse: the doubling chain stops at the size limit.
    const ChainSymbols sums(QStringLiteral("s"), QStringLiteral("@+@"), 40);
    // s1 is m+m, s2 has four summands and sk has 2^k, since equal summands are not merged. s13
    // with 8192 still lies below 10000 nodes, but s14 with 16384 does not, so s40 cannot be
    // written out.
    const Conversion refused = convert(QStringLiteral("s40"), QStringLiteral("m"), &sums);
    EXPECT_FALSE(refused.Found);
    EXPECT_FALSE(refused.Map);
    EXPECT_EQ(refused.Protocol.Code, TUnitConversionResult::FailedConverting);
    // The compared text ends at the prefix "s", which leaves open at which step of the chain the
    // limit is reported.
    EXPECT_TRUE(refused.Protocol.Reason.startsWith(QStringLiteral("Einheitendefinition zu umfangreich (mehr als 10000 Knoten): 's")))
        << refused.Protocol.Reason.toStdString();
}

TEST(UnitConversion, AStoppedExpansionLeavesTheUnit)
{
    // Past the size limit the units above it stay unexpanded: no level hands up (and merges
    // again) the partial form of the one below, so the normal form stays small.
    const ChainSymbols sums(QStringLiteral("s"), QStringLiteral("@+@"), 64);
    TNodeMathEnv env(&sums);
    TUnitConversionProtocol protocol;
    // The same environment must serve both calls, because the normaliser records the overrun in it
    // and TooLargeFound is read from it afterwards. The factor m/m checks that the rest of the
    // expression is still reduced around the unexpanded unit.
    TNodePtr normal = TNodeBase::Normalize(TNodeBase::Parse(QStringLiteral("s64*m/m"), &env, protocol), &env, protocol);
    ASSERT_TRUE(normal);
    // Normalize still returns a usable tree after an overrun, so this flag is what tells a stopped
    // expansion from a finished one.
    EXPECT_TRUE(env.TooLargeFound());
    const QString text = normal->ToString();
    EXPECT_TRUE(text.contains(QStringLiteral("s64"))) << text.left(200).toStdString();
    // Fully written out, s64 would have 2^64 summands; a short text that still names s64 shows
    // that no partly expanded sum was handed up.
    EXPECT_LT(text.size(), 200) << text.left(200).toStdString();
}

TEST(UnitConversion, ConvertUnitNodesLeavesTheTreesAlone)
{
    TNodeMathEnv env(&unitSymbols());
    TUnitConversionProtocol protocol;
    const TNodePtr source = TNodeBase::Parse(QStringLiteral("km"), &env, protocol);
    const TNodePtr destination = TNodeBase::Parse(QStringLiteral("cm"), &env, protocol);
    // Starts with a map that is not the identity, to show that the result replaces it: km to cm is
    // 1000/(1/100) = 100000, and a leftover factor of 5 would show.
    TKOwned<TAffineConstant> map = TAffineConstant::Create(5, 5);
    ASSERT_TRUE(ConvertUnitNodes(&unitSymbols(), source.get(), destination.get(), protocol, map));
    EXPECT_DOUBLE_EQ(map->Factor(), 100000);
    // The conversion gets raw pointers and must work on copies, since the caller still owns both
    // trees and may use them again.
    EXPECT_EQ(source->ToString(), QStringLiteral("km"));
    EXPECT_EQ(destination->ToString(), QStringLiteral("cm"));
    // map still holds the result of the successful call here, so the null check below shows that
    // it is cleared and not merely left unset.
    EXPECT_FALSE(ConvertUnitNodes(&unitSymbols(), source.get(), nullptr, protocol, map));
    EXPECT_FALSE(map) << "a failed conversion gives no map";
}

} // namespace
} // namespace UnitSystemNodes_test
