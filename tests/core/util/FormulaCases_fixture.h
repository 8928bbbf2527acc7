/*
 * Builds one fixed table of formula cases and hands it out by const reference. Four small builder
 * functions fill the fields that their kind of row varies and give the others neutral values, so a
 * row states only the formula and what is expected of it. The table is built on the first call of
 * the accessor and shared by later callers, who can read it but not change it.
 */
#pragma once

#include "core/util/TKolvex_FormelTree.h"

#include <vector>

// The table of formulas the evaluator's tests run, and from which the fuzz target's seed corpus
// is made: the formula, its build error, its calculation error, its type and its result.
namespace FormulaCases_fixture {

// An aggregate filled by position in the builders below: moving or inserting a member shifts their
// braces, so change both together. The text members only point at characters. In this table they
// are string literals, which last for the whole program; a row made from a temporary buffer would
// dangle.
struct FormulaCase {
    const char16_t* formula;
    qint32 buildError = 0;
    qint32 calcError = 0;
    // For a row that builds, selects the one result field that carries the expectation; the
    // builders leave the other two at 0, empty or false.
    FormulaType type = NumType;
    double number = 0;
    const char16_t* text = u"";
    bool boolean = false;
};

// A calculation error does not rule out a result: 1/0 + 1 expects the number 1 with error 1, since
// the failed quotient counts as 0 and the addition still runs. Where both sides fail one code is
// kept: sqrt(-1) + ln(0) expects 7, as for ln(0) alone, not the 8 of sqrt(-1).
inline FormulaCase Num(const char16_t* formula, double number, qint32 calcError = 0)
{
    return {formula, 0, calcError, NumType, number, u"", false};
}
// Takes no error code, so a text row expects both errors to be 0.
inline FormulaCase Str(const char16_t* formula, const char16_t* text)
{
    return {formula, 0, 0, StringType, 0, text, false};
}
// The code can accompany either truth value: (1/0) = 0 expects true together with error 1.
inline FormulaCase Bool(const char16_t* formula, bool boolean, qint32 calcError = 0)
{
    return {formula, 0, calcError, BoolType, 0, u"", boolean};
}
// Type and results are the same for these rows whatever the formula contains, so 1 < 'a' is listed
// as a number with value 0. In the function rows 3 goes with a wrong count of arguments, as in
// max(1), and 4 with an argument of the wrong type, as in sin('a').
inline FormulaCase BuildError(const char16_t* formula, qint32 buildError)
{
    return {formula, buildError, 0, NumType, 0, u"", false};
}

inline const std::vector<FormulaCase>& FormulaCases()
{
    // Operators of equal priority run from left to right, powers included: 2^3^2 is (2^3)^2 = 64,
    // not 2^9 = 512. A leading minus binds less tightly than the power, so -2^2 is -4. Halves
    // round to the even neighbour: round(2.5) is 2, round(3.5) is 4. A local static is initialised
    // once even when threads call together.
    static const std::vector<FormulaCase> cases = {
        // Priorities, ties and brackets.
        Num(u"1+2*3", 7),
        Num(u"(1+2)*3", 9),
        Num(u"10-4-3", 3),
        Num(u"8/2/2", 2),
        Num(u"2^3^2", 64),
        Num(u"-2^2", -4),
        Num(u"-2*3", -6),
        Num(u"2*3+4*5", 26),
        Num(u"( 1 + 2 )", 3),
        Num(u"((7))", 7),
        Num(u"(2)*(3)", 6),
        Num(u" 1.5 + .5 ", 2),
        Num(u"7.", 7),
        Num(u"", 0),
        // Number literals and signs.
        Num(u"1E5", 100000),
        Num(u"1e-5", 0.00001),
        Num(u"1E+5", 100000),
        Num(u"2.5E-1*4", 1),
        Num(u"3*-2", -6),
        Num(u"2^-1", 0.5),
        Num(u"1--2", 3),
        Num(u"1 - -2", 3),
        Num(u"3*+2", 6),
        Num(u"+2", 2),
        Num(u"--2", 2),
        Num(u"-(1+2)", -3),
        Num(u"max(-1, -2)", -1),
        Num(u"2*(-3)", -6),
        Num(u"0.1+0.2", 0.3),
        BuildError(u"1+", 5),
        BuildError(u"2*(3", 5),
        BuildError(u"abc", 5),
        BuildError(u"inf", 5),
        BuildError(u"nan", 5),
        BuildError(u"0x10", 5),
        BuildError(u"1,5", 5),
        BuildError(u"1 2", 5),
        BuildError(u"1e", 5),
        BuildError(u"1E400", 5),
        BuildError(u"()", 5),
        // Comparisons.
        Bool(u"1<2", true),
        Bool(u"2<=2", true),
        Bool(u"3>=4", false),
        Bool(u"1<>1", false),
        Bool(u"2>1", true),
        Bool(u"1=1", true),
        Bool(u"0.1+0.2 = 0.3", true),
        Bool(u"'abc' < 'abd'", true),
        Bool(u"'b' > 'a'", true),
        Bool(u"'a' = 'A'", false),
        Bool(u"'x' <> 'y'", true),
        Bool(u"(1<2) = (2<3)", true),
        BuildError(u"1 < 'a'", 2),
        // Logical operators: "and" and "or" share their priority.
        Bool(u"1<2 and 2<3", true),
        Bool(u"1>2 or 2<3", true),
        Bool(u"not 1 < 2", false),
        Bool(u"not (1>2)", true),
        Bool(u"1=1 or 1=2 and 1=2", false),
        Bool(u"(1<2)and(2<3)", true),
        Bool(u"1 < 2 AND NOT 2 < 1", true),
        BuildError(u"1 and 2", 2),
        BuildError(u"not 1", 2),
        BuildError(u"1 not 2", 1),
        BuildError(u"1<2 and", 5),
        BuildError(u"1 or2", 2),
        BuildError(u"color", 5),
        // Arithmetic needs numbers, "^" included.
        BuildError(u"1 + 'a'", 2),
        BuildError(u"'a' + 'b'", 2),
        BuildError(u"-'a'", 2),
        BuildError(u"2 ^ 'a'", 2),
        BuildError(u"(1<2) * 2", 2),
        // The standard functions.
        Num(u"sin(0)", 0),
        Num(u"SIN(0)", 0),
        Num(u"sin 0", 0),
        Num(u"cos(0)", 1),
        Num(u"tan(0)", 0),
        Num(u"arctan(1)*4", 3.14159265358979),
        Num(u"arcsin(1)*2", 3.14159265358979),
        Num(u"arccos(1)", 0),
        Num(u"cotan(1)", 0.642092615934331),
        Num(u"secant(0)", 1),
        Num(u"cosecant(1)", 1.18839510577812),
        Num(u"exp(1)", 2.71828182845905),
        Num(u"ln(exp(2))", 2),
        Num(u"log(1000)", 3),
        Num(u"sqr(3)", 9),
        Num(u"sqrt(16)", 4),
        Num(u"abs(-3)", 3),
        Num(u"round(2.5)", 2),
        Num(u"round(3.5)", 4),
        Num(u"round(-2.5)", -2),
        Num(u"max(3,7)", 7),
        Num(u"max(7, 3)", 7),
        Num(u"max(2, 2)", 2),
        Num(u"min(3,7)", 3),
        Num(u"12.5*2+sqrt(4)-max(3,7)/2", 23.5),
        Num(u"max((1+2), min(4,5))", 4),
        Str(u"concat('ab','cd')", u"abcd"),
        Str(u"reverse('abc')", u"cba"),
        Str(u"concat('a', reverse('bc'))", u"acb"),
        Str(u"concat('a/b','c')", u"a/bc"),
        Str(u"concat('(', ')')", u"()"),
        Str(u"reverse('')", u""),
        Bool(u"concat('a','b') = 'ab'", true),
        // The function is split after an operator of its priority; text before it is an error.
        Num(u"2^sin(0)", 1),
        Num(u"2*sin(0)", 0),
        Num(u"2^abs(-3)^2", 64),
        BuildError(u"2sin(1)", 5),
        BuildError(u"(2)sin(1)", 5),
        BuildError(u"sin(0)cos(0)", 5),
        BuildError(u"asin(1)", 5),
        BuildError(u"sin('a')", 4),
        BuildError(u"concat('a', 1)", 4),
        BuildError(u"sin(1,2)", 3),
        BuildError(u"max(1)", 3),
        BuildError(u"max(1,)", 3),
        BuildError(u"max(,1)", 3),
        BuildError(u"max(1,2,3)", 3),
        BuildError(u"max(1,2,)", 3),
        BuildError(u"sin()", 3),
        // Domains and division.
        Num(u"1/0", 0, 1),
        Num(u"1/0 + 1", 1, 1),
        Bool(u"(1/0) = 0", true, 1),
        Num(u"ln(0)", 0, 7),
        Num(u"log(-1)", 0, 7),
        Num(u"sqrt(-1)", 0, 8),
        Num(u"sqrt(-1) + ln(0)", 0, 7),
        // Quoting.
        Str(u"'abc'", u"abc"),
        Str(u"'a b'", u"a b"),
        Str(u"'(x)'", u"(x)"),
        Str(u"'+'", u"+"),
        Str(u"'1<2'", u"1<2"),
        Bool(u"'a' = 'a'", true),
        // A doubled quote inside a literal is one quote of the value.
        Str(u"'it''s'", u"it's"),
        Str(u"''''", u"'"),
        Str(u"''", u""),
        Bool(u"'it''s' = 'it''s'", true),
        Bool(u"'it''s' = 'its'", false),
        Bool(u"'a''' < 'a''b'", true),
        Bool(u"'(x'' or ''y)' = '(x'' or ''y)'", true),
        Str(u"concat('O''', 'Brien')", u"O'Brien"),
        Bool(u"concat('O''', 'Brien') = 'O''Brien'", true),
        Str(u"reverse('a''b')", u"b'a"),
        BuildError(u"'it's'", 5),
        BuildError(u"'a'''b'", 5),
        BuildError(u"'", 5),
        BuildError(u"'abc", 5),
        BuildError(u"abc'", 5),
    };
    return cases;
}

} // namespace FormulaCases_fixture
