// Feeds arbitrary text to the formula evaluator and the macro grammar: Expression and
// Calculate (twice), the calculation wrappers, EvaluateFormulaCondition, ReplaceCalcMacros,
// ParseMacroSpec, ExtractDollarMacros and GetInTreeArguments. Nothing may crash or hang, build
// errors stay within 0 to 5, CalculateFormula lets no exception out, the wrappers agree with the
// tree, and EvaluateFormulaCondition raises only the plain error with a formula error's text.
#include "core/messages/MessageText.h"
#include "core/util/MacroTexts.h"
#include "core/util/TKolvex_FormelTree.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace formula_macros_fuzz {
namespace {

// Aborting turns a broken rule into a crash that the fuzzer reports together with its input, and
// unlike assert it stays active when NDEBUG is defined.
void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Evaluates the text on one tree twice, so that state left by the first Calculate would show as a
// different second result, then runs the wrappers on the same text and holds them to what the tree
// gave.
void fuzzFormula(const QString& text)
{
    TKOwned<TKolvex_FormelTree> tree = TK_Kolvex::CreateRoot<TKolvex_FormelTree>();
    tree->SetExpression(text);
    const qint32 buildError = tree->BuildError();
    check(buildError >= 0 && buildError <= 5);
    tree->Calculate();
    const qint32 calcError = tree->CalcError();
    const double first = tree->ResultVal();
    const QString firstString = tree->ResultString();
    const bool firstBool = tree->ResultBool();
    tree->Calculate();
    check(tree->CalcError() == calcError);
    check(tree->ResultString() == firstString && tree->ResultBool() == firstBool);
    // NaN is unequal to itself, so two NaN results need the second half of the test; equal
    // infinities already pass the first.
    check(first == tree->ResultVal() || (std::isnan(first) && std::isnan(tree->ResultVal())));

    // Starts at -1 so that the 0.0 demanded after a failure must have been written by
    // CalculateFormula.
    double value = -1;
    const bool ok = CalculateFormula(text, value);
    // A tree can finish without an error code and still hold an infinity or NaN; the wrapper has
    // to report that as a failure too.
    const bool expected = buildError == 0 && calcError == 0 && std::isfinite(first);
    check(ok == expected);
    check(ok ? value == first : value == 0.0);
    QString message;
    check(CalculateFormulaWithMessage(text, value, message) == ok);
    check(ok == message.isEmpty());
}

void fuzzCondition(const QString& text)
{
    try {
        EvaluateFormulaCondition(text);
    } catch (const std::runtime_error& error) {
        // Other exception types are not caught here and end the run; a caught one must carry a
        // text.
        check(*error.what() != '\0');
    }
}

void fuzzMacros(const QString& text)
{
    QString result;
    ReplaceCalcMacros(text, false, 1.0, result);
    ReplaceCalcMacros(text, true, 0.0, result);

    QString name, lead, trail, format, condition;
    bool percent = false;
    if (ParseMacroSpec(text, name, lead, trail, format, condition, percent))
        check(!name.isEmpty());

    TStringList names;
    TStringList owners;
    // Counts through the eight settings of the three switches: flags 5 is binary 101 and turns on
    // the first and the third. The lists are not cleared here between rounds, so names piling up
    // would break the limit below.
    for (int flags = 0; flags < 8; ++flags) {
        ExtractDollarMacros(text, names, &owners, flags & 1, flags & 2, flags & 4);
        // A name needs two dollar signs, so a text with five of them may yield at most 5 / 2 = 2
        // names.
        check(names.Count() <= text.count(u'$') / 2);
    }
    TStringList values;
    // The quote, comment dashes and markup characters give the SQL and XML modes something to
    // escape.
    values.Add(QStringLiteral("A=1'; --"));
    values.Add(QStringLiteral("%B=<x>&"));
    ReplaceMacrosInText(text, values);
    const QString sql = ReplaceMacrosInText(text, values, mvt_SQL);
    // Neither value holds a line break, so one found here would have come through from the fuzzed
    // text.
    check(!sql.contains(u'\n'));
    ReplaceMacrosInText(text, values, mvt_XML);

    TStringList arguments;
    GetInTreeArguments(text, arguments);
}

} // namespace
} // namespace formula_macros_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Gives both errors a text before the first input runs, since fuzzCondition aborts on an empty
    // message.
    RegisterFallbackMessageText(7525, QStringLiteral("Natural log is only defined for positve numbers"));
    RegisterFallbackMessageText(7526, QStringLiteral("Square roots are only definable for positve numbers"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace formula_macros_fuzz;
    // Invalid UTF-8 is decoded to replacement characters, so any byte sequence yields a usable
    // string.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    fuzzFormula(text);
    fuzzCondition(text);
    fuzzMacros(text);
    return 0;
}
