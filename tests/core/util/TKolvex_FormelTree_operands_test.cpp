/*
 * Binds typed values to placeholders in a formula and checks that they can change between
 * calculations without a new build. The operand types are declared first, then the expression is
 * set and built, then values are bound and the result is calculated. Types are checked during the
 * build, whereas an absent value is noticed only by the calculation.
 */
#include "core/util/TKolvex_FormelTree.h"

#include <gtest/gtest.h>

namespace TKolvex_FormelTree_operands_test {
namespace {

QString op(int index)
{
    return TKolvex_FormelTree::OperandToken(index);
}

TEST(FormelTreeOperandsTest, BoundValuesAreRecalculatedWithoutRebuilding)
{
    TKOwned<TKolvex_FormelTree> tree = TK_Kolvex::CreateRoot<TKolvex_FormelTree>();
    tree->SetOperandTypes({NumType, StringType, BoolType});
    // The operators and, or have equal priority and group from the left, so this reads (operand 0
    // > 5 and operand 1 = 'x') or operand 2. In the last row 5.5 > 5 holds, the text does not
    // match, and the third operand alone makes the result true.
    tree->SetExpression(op(0) + QStringLiteral(" > 5 and ") + op(1) + QStringLiteral(" = 'x' or ") + op(2));
    ASSERT_EQ(tree->BuildError(), 0);
    ASSERT_EQ(tree->ExpressionType(), BoolType);
    const struct {
        double number;
        const char* text;
        bool truth;
        bool expected;
    } cases[] = {
        {6, "x'", false, false},
        {6, "x", true, true},
        {4, "x", false, false},
        {5.5, "", true, true},
    };
    for (const auto& c : cases) {
        tree->SetOperandNumber(0, c.number);
        tree->SetOperandString(1, QString::fromLatin1(c.text));
        tree->SetOperandBool(2, c.truth);
        tree->Calculate();
        EXPECT_EQ(tree->CalcError(), 0);
        EXPECT_EQ(tree->ResultBool(), c.expected) << c.number << " " << c.text;
    }
    // A text holding quotes and brackets is one value.
    tree->SetExpression(op(1) + QStringLiteral(" = 'x'"));
    // Spliced into the formula as text, this value would add a second comparison that is true. As
    // a bound value it is merely a string different from x.
    tree->SetOperandString(1, QStringLiteral("x' or 'a'='a"));
    tree->Calculate();
    EXPECT_FALSE(tree->ResultBool());
    tree->SetOperandString(1, QStringLiteral("x"));
    tree->Calculate();
    EXPECT_TRUE(tree->ResultBool());
    // A bound quote is the literal's doubled quote.
    tree->SetExpression(op(1) + QStringLiteral(" = 'it''s'"));
    tree->SetOperandString(1, QStringLiteral("it's"));
    tree->Calculate();
    EXPECT_TRUE(tree->ResultBool());
    tree->SetExpression(op(1));
    tree->SetOperandString(1, QStringLiteral("it's"));
    tree->Calculate();
    EXPECT_EQ(tree->ResultString(), QStringLiteral("it's"));
}

TEST(FormelTreeOperandsTest, MissingAndUndeclaredOperands)
{
    TKOwned<TKolvex_FormelTree> tree = TK_Kolvex::CreateRoot<TKolvex_FormelTree>();
    tree->SetOperandTypes({NumType});
    tree->SetExpression(op(0) + QStringLiteral(" * 2"));
    ASSERT_EQ(tree->BuildError(), 0);
    tree->Calculate();
    // The build needs only the type, so it succeeds before any value is bound; the calculation
    // then reports 9.
    EXPECT_EQ(tree->CalcError(), 9);
    tree->SetOperandNumber(0, -1.25);
    tree->Calculate();
    EXPECT_EQ(tree->CalcError(), 0);
    EXPECT_DOUBLE_EQ(tree->ResultVal(), -2.5);
    // Withdrawing the value brings error 9 back, so the earlier -1.25 is not reused.
    tree->SetOperandMissing(0);
    tree->Calculate();
    EXPECT_EQ(tree->CalcError(), 9);

    // Only operand 0 is declared, so the token of operand 1 is a syntax error. Comparing the
    // number operand with a text fails in the build too, with its own code.
    tree->SetExpression(op(1) + QStringLiteral(" * 2"));
    EXPECT_EQ(tree->BuildError(), 5);
    tree->SetExpression(op(0) + QStringLiteral(" = 'a'"));
    EXPECT_EQ(tree->BuildError(), 2);
}

} // namespace
} // namespace TKolvex_FormelTree_operands_test
