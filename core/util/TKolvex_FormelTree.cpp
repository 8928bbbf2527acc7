/*
 * Turns a formula text into a tree and evaluates it. SetExpression clears the old state and calls
 * BuildTree, which splits the text recursively at its weakest operator or function name, so that a
 * caption is an operator, a function name or a leaf; CheckNodeType then derives the type of the
 * whole. Calculate works from the leaves up, passing values between nodes as texts, with strings
 * in single quotes, and fills the result field of that type. Operand types must be set before
 * SetExpression, while operand values may change between calls of Calculate. The free functions at
 * the end build one tree per call.
 */
#include "core/util/TKolvex_FormelTree.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/FloatText.h"
#include "core/util/NumberParsing.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextUtils.h"
#include "core/util/ValueFormats.h"

#include <QtCore/QLocale>

#include <cmath>
#include <stdexcept>

namespace TKolvex_FormelTree_impl {
namespace {

// Priority by operator slot (index 0 unused).
constexpr std::array<int, TKolvex_FormelTree::OperatorCount + 1> kOperatorPriority = {0, 3, 3, 4, 4, 2, 2, 2,
                                                                                       2, 2, 2, 0, 0, 1, 5};
// Equal to the priority of "^". FindSplitOperator breaks the tie in favour of the operator, so
// "2^sin(1)" splits at "^" and not at "sin".
constexpr int kFunctionPriority = 5;
constexpr int kValueTextWidth = 23;

// The slot numbers index OpName, kOperatorPriority and the name list in SetOpNames, which all have
// to keep this order. Functions are numbered from OperatorCount + 1.
enum Slot {
    opAdd = 1,
    opSubtract = 2,
    opMultiply = 3,
    opDivide = 4,
    opEqual = 5,
    opLess = 6,
    opGreater = 7,
    opNotEqual = 8,
    opLessEqual = 9,
    opGreaterEqual = 10,
    opOr = 11,
    opAnd = 12,
    opNot = 13,
    opPower = 14,
};

// The evaluator's own error texts.
QString buildErrorText(qint32 code)
{
    switch (code) {
    case 0: return QStringLiteral("kein Fehler");
    case 1: return QStringLiteral("falsche Argumentzahl bei Operator");
    case 2: return QStringLiteral("falscher Typ bei Operator");
    case 3: return QStringLiteral("falsche Argumentzahl bei Funktion");
    case 4: return QStringLiteral("falscher Typ bei Funktion");
    case 5: return QStringLiteral("Syntax-Fehler");
    default: return QStringLiteral("unbekannter Fehler");
    }
}
const QString& noCalcErrorText()
{
    static const QString text = QStringLiteral("kein Berechnungsfehler");
    return text;
}
const QString& divisionByZeroText()
{
    static const QString text = QStringLiteral("Division durch Null");
    return text;
}
const QString& userErrorText()
{
    static const QString text = QStringLiteral("benutzerdefinierter Fehler");
    return text;
}

const QString& missingOperandText()
{
    static const QString text = QStringLiteral("fehlender Wert");
    return text;
}

// A code point from the Unicode private use area, which the tests for letters, digits and blanks
// here do not match. OperandToken(12) is this character followed by "12"; operandIndexOf reads the
// 12 back.
constexpr char16_t kOperandMark = 0xE000;

// The operand number of an operand leaf, -1 for any other caption.
int operandIndexOf(const QString& caption)
{
    if (caption.size() < 2 || caption.front() != QChar(kOperandMark))
        return -1;
    bool ok = false;
    const int index = QStringView(caption).mid(1).toInt(&ok);
    return ok && index >= 0 ? index : -1;
}

// ASCII only: umlauts, digits and "_" are no letters. This decides where a word operator may stand
// and which function names AddFunction accepts.
bool isLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isBlank(QChar c)
{
    return c.unicode() <= u' ';
}

// Every blank directly after c removed, runs included.
QString removeBlanksAfter(const QString& text, QChar c)
{
    QString result;
    result.reserve(text.size());
    for (const QChar ch : text) {
        // A dropped blank is not appended, so c stays the last character of the result and the
        // next blank of the run is dropped too.
        if (ch == u' ' && !result.isEmpty() && result.back() == c)
            continue;
        result += ch;
    }
    return result;
}

// Trimmed; then enclosing bracket pairs removed while the bracket that closes the first "(" is
// the last character (brackets inside single quotes do not count). Not trimmed again.
QString stripText(const QString& text)
{
    QString s = TrimText(text);
    while (s.startsWith(u'(')) {
        int depth = 1;
        bool quote = false;
        qsizetype close = -1;
        for (qsizetype i = 1; i < s.size(); ++i) {
            const QChar c = s.at(i);
            if (c == u'\'') {
                quote = !quote;
            } else if (!quote) {
                if (c == u'(') {
                    ++depth;
                } else if (c == u')' && --depth == 0) {
                    close = i;
                    break;
                }
            }
        }
        // In "(1+2)*(3)" the first bracket closes at index 4, not at the end, so nothing is
        // removed; "((1+2))" loses both pairs. An unclosed bracket leaves close at -1 and also
        // stops here.
        if (close != s.size() - 1)
            break;
        s = s.mid(1, s.size() - 2);
    }
    return s;
}

// The deepest bracket nesting outside single quotes.
int maxBracketDepth(const QString& text)
{
    int depth = 0;
    int deepest = 0;
    bool quote = false;
    for (const QChar c : text) {
        if (c == u'\'') {
            quote = !quote;
        } else if (!quote) {
            if (c == u'(')
                deepest = std::max(deepest, ++depth);
            else if (c == u')')
                --depth;
        }
    }
    return deepest;
}

// A quoted string literal: at least two characters, a quote at both ends, and inside only
// doubled quotes (each pair stands for one quote of the value).
bool isStringLiteral(const QString& text)
{
    if (text.size() < 2 || text.front() != u'\'' || text.back() != u'\'')
        return false;
    for (qsizetype i = 1; i < text.size() - 1; ++i) {
        if (text.at(i) != u'\'')
            continue;
        // The second quote of a pair must lie before the closing quote: 'it''s' passes, 'a'b' and
        // a text of three quotes do not.
        if (i + 1 >= text.size() - 1 || text.at(i + 1) != u'\'')
            return false;
        ++i;
    }
    return true;
}

// The value of a string value text: the enclosing quotes removed, each doubled quote read as one.
QString literalValue(const QString& text)
{
    // Too short to hold two quotes, as the empty text that a missing operand or a failed division
    // leaves behind.
    if (text.size() < 2)
        return QString();
    QString value = text.mid(1, text.size() - 2);
    value.replace(QStringLiteral("''"), QStringLiteral("'"));
    return value;
}

// The string value text of a value: in single quotes, each quote of the value doubled.
QString quotedLiteral(const QString& value)
{
    // The inverse of literalValue: it's becomes 'it''s' and is read back unchanged. An empty value
    // becomes two quotes, so it differs from a null text.
    QString text = value;
    text.replace(u'\'', QStringLiteral("''"));
    return u'\'' + text + u'\'';
}

// The position of the "[" that opens the bracketed part ending the text (brackets pair as
// ExtractBracketed pairs them); -1 when the text does not end with "]" or nothing opens it.
qsizetype optionBracket(const QString& text)
{
    if (!text.endsWith(u']'))
        return -1;
    // Starts at 1 for the closing "]" and scans backwards: in "a[b[c]]" the inner pair is passed
    // over and index 1 comes back.
    int depth = 1;
    for (qsizetype i = text.size() - 2; i >= 0; --i) {
        const QChar c = text.at(i);
        if (c == u'[') {
            if (--depth == 0)
                return i;
        } else if (c == u']') {
            ++depth;
        }
    }
    return -1;
}

// A number literal: digits with at most one ".", at least one digit, an optional exponent
// ("E" or "e", an optional sign, digits). No sign, no blanks, no other forms.
bool readNumberLiteral(const QString& text, double& value)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    qsizetype digits = 0;
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        if (isDigit(c))
            ++digits;
        else if (c == u'.' && !point)
            point = true;
        else
            break;
    }
    // "5." and ".5" go on, a lone "." does not.
    if (digits == 0)
        return false;
    if (i < n && (text.at(i) == u'e' || text.at(i) == u'E')) {
        ++i;
        if (i < n && (text.at(i) == u'+' || text.at(i) == u'-'))
            ++i;
        const qsizetype exponentStart = i;
        while (i < n && isDigit(text.at(i)))
            ++i;
        // An "e" without digits behind it, as in "1e" or "1e+", is no number.
        if (i == exponentStart)
            return false;
    }
    // Anything left over rejects the text: for "1.2.3" the scan stops at the second point.
    return i == n && TryTextToFloat(QStringView(text), u'.', value);
}

FormulaType typeOfLetter(QChar letter)
{
    switch (letter.unicode()) {
    case u's': return StringType;
    case u'b': return BoolType;
    // Stands for "z"; AddFunction lets no letters other than b, s and z into a type list.
    default: return NumType;
    }
}

// The value of a value text; 0 when it is empty or no number.
double numberOf(QStringView text)
{
    // After a calculation error the text can be empty. It then counts as 0 and the calculation
    // goes on, while FCalcError keeps the failure.
    double value = 0;
    return ReadFormulaValueText(text, value) ? value : 0.0;
}

// Booleans travel through the tree as the number texts of 1 and 0, so "and" and "or" can compare
// with exactly 1.0.
QString booleanText(bool value)
{
    static const QString trueText = FormulaValueText(1.0);
    static const QString falseText = FormulaValueText(0.0);
    return value ? trueText : falseText;
}

QString reversedText(const QString& text)
{
    // Reversed by code points, so surrogate pairs stay in order.
    QString result;
    result.reserve(text.size());
    qsizetype i = text.size();
    while (i > 0) {
        if (i >= 2 && text.at(i - 1).isLowSurrogate() && text.at(i - 2).isHighSurrogate()) {
            result += text.at(i - 2);
            result += text.at(i - 1);
            i -= 2;
        } else {
            result += text.at(--i);
        }
    }
    return result;
}

QString integerText(double value)
{
    // The bound lies within the range of qint64, about 9.2e18. Converting a larger number, an
    // infinity or NaN would be undefined, so these use the general number text.
    if (std::isfinite(value) && std::fabs(value) < 1e18)
        return QString::number(static_cast<qint64>(value));
    return FormulaValueText(value);
}

} // namespace
} // namespace TKolvex_FormelTree_impl

// ---- Value texts ----

QString FormulaValueText(double value)
{
    QString text = FloatToTextExponent(value, 15, 4, u'.');
    // Short texts are filled up with blanks on the left; ReadFormulaValueText trims them again.
    if (text.size() < TKolvex_FormelTree_impl::kValueTextWidth)
        text.prepend(QString(TKolvex_FormelTree_impl::kValueTextWidth - text.size(), u' '));
    return text;
}

bool ReadFormulaValueText(QStringView text, double& value)
{
    const QStringView trimmed = text.trimmed();
    // Infinities and NaN are read by name, so such an intermediate result can pass on through the
    // tree instead of turning into 0.
    if (trimmed == u"INF") {
        value = HUGE_VAL;
        return true;
    }
    if (trimmed == u"-INF") {
        value = -HUGE_VAL;
        return true;
    }
    if (trimmed == u"NAN") {
        value = std::nan("");
        return true;
    }
    return TryTextToFloat(trimmed, u'.', value);
}

// ---- The standard functions ----

QString StandardCalcFunction(const QString& Parameter, qint32& ErrorCode)
{
    using namespace TKolvex_FormelTree_impl;
    // The name, then the arguments separated by "/" outside single quotes.
    QStringList parts;
    {
        // Splits "concat/'a/b'/'c'" into concat, 'a/b' and 'c'. A doubled quote inside a string
        // toggles the state twice, so it does not end the string.
        QString part;
        bool quote = false;
        for (const QChar c : Parameter) {
            if (c == u'\'')
                quote = !quote;
            if (c == u'/' && !quote) {
                parts.append(part);
                part.clear();
            } else {
                part += c;
            }
        }
        parts.append(part);
    }
    const QString& name = parts.front();
    // Arguments count from 1, as part 0 is the name. Strings arrive quoted and are decoded here; a
    // missing argument gives an empty text.
    auto argument = [&parts](qsizetype n) -> QString {
        if (n >= parts.size())
            return {};
        const QString& text = parts.at(n);
        return text.startsWith(u'\'') ? literalValue(text) : text;
    };
    const double x = numberOf(argument(1));

    if (name == u"abs")
        return FormulaValueText(std::fabs(x));
    if (name == u"round")
        return integerText(std::nearbyint(x));   // the default rounding mode: halves to even
    // Returns the text of the chosen argument as it came, not formatted anew. On a tie it is the
    // second one, and the first if a NaN makes the comparison false.
    if (name == u"max")
        return numberOf(argument(2)) >= x ? argument(2) : argument(1);
    if (name == u"min")
        return numberOf(argument(2)) <= x ? argument(2) : argument(1);
    if (name == u"exp")
        return FormulaValueText(std::exp(x));
    if (name == u"ln" || name == u"log") {
        // Written as a negation so that NaN is refused as well as 0 and negative numbers.
        if (!(x > 0)) {
            // 7 here and 8 for "sqrt" are the codes for which CalculateFormulaWithMessage has
            // messages of its own.
            ErrorCode = 7;
            return {};
        }
        return FormulaValueText(name == u"ln" ? std::log(x) : std::log10(x));
    }
    if (name == u"sin")
        return FormulaValueText(std::sin(x));
    if (name == u"cos")
        return FormulaValueText(std::cos(x));
    if (name == u"tan")
        return FormulaValueText(std::tan(x));
    if (name == u"arctan")
        return FormulaValueText(std::atan(x));
    // Outside -1 to 1 the result is NaN without an error code; CalculateFormula refuses it by its
    // test for a finite result.
    if (name == u"arcsin")
        return FormulaValueText(std::asin(x));
    if (name == u"arccos")
        return FormulaValueText(std::acos(x));
    if (name == u"cotan")
        return FormulaValueText(std::cos(x) / std::sin(x));
    if (name == u"secant")
        return FormulaValueText(1.0 / std::cos(x));
    if (name == u"cosecant")
        return FormulaValueText(1.0 / std::sin(x));
    if (name == u"sqr")
        return FormulaValueText(x * x);
    if (name == u"sqrt") {
        if (x < 0) {
            ErrorCode = 8;
            return {};
        }
        return FormulaValueText(std::sqrt(x));
    }
    if (name == u"concat")
        return argument(1) + argument(2);
    if (name == u"reverse")
        return reversedText(argument(1));
    ErrorCode = -1;
    return {};
}

// ---- TKolvex_FormelTree ----

void TKolvex_FormelTree::InitRuntimeFields()
{
    // The order matters: the base comes first, the operator names and the function list must exist
    // before InitSpezFunctions, since AddFunction refuses to work without the list, and
    // SetExpression comes last because it prepares the candidates from both.
    TKClass_KolvexTree::InitRuntimeFields();
    SetOpNames();
    FFunctionList = std::make_unique<TStringList>();
    FFunctions.clear();
    FCalcFunction = nullptr;
    InitSpezFunctions();
    SetExpression(QString());
}

void TKolvex_FormelTree::FreeRuntimeFields()
{
    FFunctionList.reset();
    FFunctions.clear();
    TKClass_KolvexTree::FreeRuntimeFields();
}

void TKolvex_FormelTree::SetOpNames()
{
    // Listed in the order of Slot. Names have to be lower case, because FindSplitOperator compares
    // them with a lower-cased copy of the formula.
    static const std::array<const char16_t*, OperatorCount + 1> names = {
        u"", u"+", u"-", u"*", u"/", u"=", u"<", u">", u"<>", u"<=", u">=", u"or", u"and", u"not", u"^"};
    for (int slot = 1; slot <= OperatorCount; ++slot)
        OpName[slot] = QString::fromUtf16(names[slot]);
}

void TKolvex_FormelTree::InitSpezFunctions()
{
    // Comes first, since it empties the function lists that the following calls fill.
    InitFunctions(&StandardCalcFunction);
    // One letter per argument and a last one for the result: "zzz" takes two numbers and gives a
    // number, "ss" below takes a string and gives a string.
    AddFunction(QStringLiteral("max"), QStringLiteral("zzz"));
    AddFunction(QStringLiteral("min"), QStringLiteral("zzz"));
    for (const char16_t* name : {u"sin", u"cos", u"tan", u"arctan", u"arcsin", u"arccos", u"cotan", u"secant",
                                 u"cosecant", u"exp", u"ln", u"log", u"sqr", u"sqrt", u"abs", u"round"})
        AddFunction(QString::fromUtf16(name), QStringLiteral("zz"));
    AddFunction(QStringLiteral("concat"), QStringLiteral("sss"));
    AddFunction(QStringLiteral("reverse"), QStringLiteral("ss"));
}

void TKolvex_FormelTree::InitFunctions(CalcFuncType calcFunc)
{
    if (FFunctionList)
        FFunctionList->Clear();
    FFunctions.clear();
    FFunctionsChanged = true;
    FCalcFunction = calcFunc;
}

// Nothing is added unless the name consists of letters and the types of b, s and z. A single type
// letter makes a function without arguments. The function counts from the next SetExpression on.
bool TKolvex_FormelTree::AddFunction(const QString& Name, const QString& Types)
{
    if (Name.isEmpty() || Types.isEmpty() || !FFunctionList)
        return false;
    for (const QChar c : Name) {
        if (!TKolvex_FormelTree_impl::isLetter(c))
            return false;
    }
    for (const QChar c : Types) {
        if (c != u'b' && c != u's' && c != u'z')
            return false;
    }
    FFunctionList->Add(Name + u' ' + Types);
    FFunctions.push_back({Name, Types});
    // Makes PrepareCandidates rebuild its tables at the next BuildTree.
    FFunctionsChanged = true;
    return true;
}

void TKolvex_FormelTree::SetBuildError(qint32 code)
{
    FBuildError = code;
    FBuildErrorText = TKolvex_FormelTree_impl::buildErrorText(code);
}

// BuildTree checks the types of operand tokens at once, so SetOperandTypes has to come first if
// the text contains any.
void TKolvex_FormelTree::SetExpression(const QString& value)
{
    // The old tree goes first; otherwise the new root would be added beside it.
    if (TKClass_KolvexTreeNodes* items = Items())
        items->FreeAll();
    FCalcError = 0;
    FCalcErrorText = TKolvex_FormelTree_impl::noCalcErrorText();
    FExpression = TKolvex_FormelTree_impl::removeBlanksAfter(TKolvex_FormelTree_impl::removeBlanksAfter(value, u'('), u')');
    FResultString.clear();
    FResultBool = false;
    FResultVal = 0.0;
    // The number type stays if the build fails or the type check is skipped.
    FExpressionType = NumType;
    BuildTree();
}

// A rule takes effect fully with the next SetExpression. A negative priority restores the default
// from kOperatorPriority; a slot outside 1 to OperatorCount is ignored.
void TKolvex_FormelTree::SetSlotRule(int slot, int priority, bool wordRule)
{
    if (slot < 1 || slot > OperatorCount)
        return;
    FSlotPriority[static_cast<std::size_t>(slot)] = static_cast<qint8>(priority);
    FSlotWordRule[static_cast<std::size_t>(slot)] = wordRule ? 1 : 0;
    FFunctionsChanged = true;
}

bool TKolvex_FormelTree::SlotWordRule(int slot) const
{
    using namespace TKolvex_FormelTree_impl;
    // A negative entry means that no rule was set. By default only the three words need
    // free-standing names, so that the "or" inside a longer word is not read as an operator.
    const qint8 rule = FSlotWordRule[static_cast<std::size_t>(slot)];
    if (rule >= 0)
        return rule != 0;
    return slot == opOr || slot == opAnd || slot == opNot;
}

void TKolvex_FormelTree::PrepareCandidates()
{
    using namespace TKolvex_FormelTree_impl;
    // Rebuilt only after a change to the functions, the slot rules or OpName, so setting many
    // expressions does not repeat the work.
    if (!FFunctionsChanged && FPreparedOpNames == OpName)
        return;
    FFunctionsChanged = false;
    FPreparedOpNames = OpName;
    FCandidates.clear();
    // A copy, because function numbers are positions in this list: a tree already built keeps its
    // functions even if FFunctions changes before Calculate.
    FPreparedFunctions = FFunctions;
    for (int slot = 1; slot <= OperatorCount; ++slot) {
        // An empty name switches the operator off; the matching code also reads the first and last
        // character of each name.
        if (!OpName[slot].isEmpty()) {
            const qint8 priority = FSlotPriority[static_cast<std::size_t>(slot)];
            FCandidates.push_back(
                {OpName[slot], slot, priority >= 0 ? int(priority) : kOperatorPriority[slot], SlotWordRule(slot)});
        }
    }
    // Functions follow all operators, in the order they were added. NodeNumber relies on this
    // order to prefer operators and earlier functions.
    for (std::size_t i = 0; i < FPreparedFunctions.size(); ++i)
        FCandidates.push_back(
            {FPreparedFunctions[i].name, OperatorCount + static_cast<int>(i) + 1, kFunctionPriority, true});
    for (std::vector<int>& bucket : FCandidatesByFirstChar)
        bucket.clear();
    for (std::size_t i = 0; i < FCandidates.size(); ++i) {
        const char16_t first = FCandidates[i].name.front().unicode();
        // Names that begin outside ASCII share bucket 0; NodeNumber must map its caption in the
        // same way.
        FCandidatesByFirstChar[first < 128 ? first : 0].push_back(static_cast<int>(i));
    }
}

TKClass_KolvexTreeNode* TKolvex_FormelTree::AddChildNode(TKClass_KolvexTreeNode* parent, const QString& text)
{
    return Items()->AddChild(parent, text);
}

void TKolvex_FormelTree::BuildTree()
{
    SetBuildError(0);
    PrepareCandidates();
    if (FExpression.isEmpty() || !Items())
        return;
    // Tested on the whole text before any node is made. Nesting without brackets is limited by the
    // depth count in BuildNode.
    if (TKolvex_FormelTree_impl::maxBracketDepth(FExpression) > MaxNestingDepth) {
        SetBuildError(5);
        return;
    }
    TKClass_KolvexTreeNode* root = AddChildNode(nullptr, TKolvex_FormelTree_impl::stripText(FExpression));
    BuildNode(root, 1);
    if (FBuildError != 0 || FSkipTypeCheck)
        return;
    const FormulaType type = CheckNodeType(root);
    if (FBuildError == 0)
        FExpressionType = type;
}

// Splits the node's text into children and then replaces it by the operator or function name.
// "1+2*3" becomes "+" with the children "1" and "2*3", and the second splits again at "*". Once an
// error is set, the remaining calls return at once.
void TKolvex_FormelTree::BuildNode(TKClass_KolvexTreeNode* node, int depth)
{
    using namespace TKolvex_FormelTree_impl;
    if (FBuildError != 0)
        return;
    // A chain such as "1-1-1" adds one level per operator without a single bracket, so the
    // recursion needs this limit too.
    if (depth > MaxNestingDepth) {
        SetBuildError(5);
        return;
    }
    const QString text = node->Text();
    const SplitPoint split = FindSplitOperator(text);
    if (split.position < 0) {
        // stripText does not trim after removing brackets: "(3 )" reached this node as "3 " and
        // only now becomes "3", which the number check requires.
        node->SetText(stripText(text));
        return;
    }
    if (split.number > OperatorCount) {
        BuildFunctionNode(node, text, split.position, split.number, depth);
        return;
    }
    const QString& op = OpName[split.number];
    const QString left = stripText(text.left(split.position));
    // "not" takes nothing on its left, so "2 not 3" is an error in the number of operands.
    if (split.number == opNot && !left.isEmpty()) {
        SetBuildError(1);
        return;
    }
    // A leading "-" negates and a leading "+" keeps its operand: both have one child.
    const bool oneOperand =
        split.number == opNot || ((split.number == opSubtract || split.number == opAdd) && left.isEmpty());
    // The left operand is added first, so that child 0 is the left and child 1 the right one in
    // CalculateNode. A missing operand, as in "*2", becomes an empty leaf that CheckNodeType
    // rejects.
    if (!oneOperand)
        BuildNode(AddChildNode(node, left), depth + 1);
    BuildNode(AddChildNode(node, stripText(text.mid(split.position + op.size()))), depth + 1);
    // From here on NodeNumber recognises the node by this caption.
    node->SetText(op);
}

void TKolvex_FormelTree::BuildFunctionNode(TKClass_KolvexTreeNode* node, const QString& text, qsizetype position,
                                           int function, int depth)
{
    using namespace TKolvex_FormelTree_impl;
    // Reverses the numbering of PrepareCandidates: OperatorCount + 1 is the first function.
    const FunctionInfo& info = FPreparedFunctions[static_cast<std::size_t>(function - OperatorCount - 1)];
    // Text in front of the name would be lost: no operator joins it to the function.
    if (!TrimText(text.left(position)).isEmpty()) {
        SetBuildError(5);
        return;
    }
    // The last type letter is the result and no argument.
    const qsizetype arity = info.types.size() - 1;
    // The brackets around the arguments are optional, so "sin 2" works like "sin(2)". For
    // "max(1,(2+3))" the rest is "1,(2+3)" and the arguments are "1" and "2+3".
    const QString rest = stripText(text.mid(position + info.name.size()));
    qsizetype count = 0;
    qsizetype start = 0;
    bool argumentFollows = !rest.isEmpty();
    while (argumentFollows) {
        // Only too many arguments are found here; too few show up in CheckNodeType.
        if (count == arity) {
            SetBuildError(3);
            return;
        }
        // The argument ends at the first "," outside single quotes and brackets.
        qsizetype end = start;
        int bracketDepth = 0;
        bool quote = false;
        for (; end < rest.size(); ++end) {
            const QChar c = rest.at(end);
            if (c == u'\'') {
                quote = !quote;
            } else if (!quote) {
                if (c == u'(')
                    ++bracketDepth;
                else if (c == u')')
                    --bracketDepth;
                else if (c == u',' && bracketDepth <= 0)
                    break;
            }
        }
        const QString argument = stripText(rest.mid(start, end - start));
        // Catches "max(1,,2)" and a trailing comma as in "max(1,)".
        if (argument.isEmpty()) {
            SetBuildError(3);
            return;
        }
        ++count;
        BuildNode(AddChildNode(node, argument), depth + 1);
        if (FBuildError != 0)
            return;
        // The search stopped before the end only if it met a comma, so another argument has to
        // follow, even an empty one.
        argumentFollows = end < rest.size();
        start = end + 1;
    }
    node->SetText(info.name);
}

// Tells whether an operator name ends just before the given position. IsSignAt uses it to
// recognise the second character of "*-" as a sign.
bool TKolvex_FormelTree::EndsWithOperator(const QString& lower, qsizetype end) const
{
    using namespace TKolvex_FormelTree_impl;
    for (int slot = 1; slot <= OperatorCount; ++slot) {
        const QString& name = OpName[slot];
        const qsizetype start = end - name.size();
        if (name.isEmpty() || start < 0 || QStringView(lower).mid(start, name.size()) != name)
            continue;
        // Keeps a longer word that merely ends in "or" from counting as an operator.
        if (SlotWordRule(slot) && start > 0 && isLetter(lower.at(start - 1)))
            continue;
        return true;
    }
    return false;
}

// True for a "+" or "-" at which the text must not be split. In "2*-3" the split then falls on
// "*", and the minus is handled when "-3" is split on its own.
bool TKolvex_FormelTree::IsSignAt(const QString& lower, qsizetype position) const
{
    using namespace TKolvex_FormelTree_impl;
    // The sign of a number's exponent: digits (with at most one ".") and "e" before it, a digit
    // after it, and no letter in front of the number.
    if (position >= 2 && lower.at(position - 1) == u'e' && position + 1 < lower.size() &&
        isDigit(lower.at(position + 1))) {
        // Reads the mantissa backwards: in "1.5e-3" it passes 5, the point and 1 and reaches the
        // start, so the minus belongs to the number. In "a1e-3" it meets a letter, and the minus
        // is an operator.
        qsizetype q = position - 2;
        int digits = 0;
        int points = 0;
        for (; q >= 0 && (isDigit(lower.at(q)) || lower.at(q) == u'.'); --q) {
            if (lower.at(q) == u'.')
                ++points;
            else
                ++digits;
        }
        if (digits > 0 && points <= 1 && (q < 0 || !(isLetter(lower.at(q)) || lower.at(q) == u'_')))
            return true;
    }
    // A sign after an operator, "(" or ",".
    qsizetype q = position - 1;
    while (q >= 0 && isBlank(lower.at(q)))
        --q;
    // At the start of the text the sign is a split point after all: BuildNode makes it a node with
    // one child.
    if (q < 0)
        return false;
    if (lower.at(q) == u'(' || lower.at(q) == u',')
        return true;
    return EndsWithOperator(lower, q + 1);
}

// Scans from right to left for the place that is calculated last and so becomes the top of this
// part. Quoted text is skipped, and with nothing found the position stays negative and the text is
// a leaf.
TKolvex_FormelTree::SplitPoint TKolvex_FormelTree::FindSplitOperator(const QString& text) const
{
    using namespace TKolvex_FormelTree_impl;
    // Characters are lower-cased one by one, so positions stay those of the text.
    QString lower = text;
    for (QChar& c : lower)
        c = c.toLower();
    const qsizetype n = lower.size();
    auto letterAt = [&lower, n](qsizetype i) { return i >= 0 && i < n && isLetter(lower.at(i)); };
    auto charAt = [&lower, n](qsizetype i) { return i >= 0 && i < n ? lower.at(i) : QChar(); };

    SplitPoint best;
    int bestDepth = 0;
    int bestPriority = 0;
    bool bestIsFunction = false;
    bool quote = false;
    int depth = 0;
    qsizetype i = n - 1;
    while (i >= 0) {
        if (!quote) {
            for (const Candidate& candidate : FCandidates) {
                const qsizetype length = candidate.name.size();
                // Names are matched by their last character, as the scan moves backwards; start is
                // the position of the first.
                const qsizetype start = i - length + 1;
                if (start < 0 || lower.at(i) != candidate.name.back() ||
                    QStringView(lower).mid(start, length) != candidate.name)
                    continue;
                const QString& name = candidate.name;
                const QChar before = charAt(start - 1);
                const QChar after = charAt(i + 1);
                // The next three tests keep "<", ">" and "=" from matching inside "<=", ">=" and
                // "<>".
                if (name == u"<" && (after == u'=' || after == u'>'))
                    continue;
                if (name == u">" && (after == u'=' || before == u'<'))
                    continue;
                if (name == u"=" && (before == u'<' || before == u'>'))
                    continue;
                if (candidate.word && (letterAt(start - 1) || letterAt(i + 1)))
                    continue;
                if ((candidate.number == opAdd || candidate.number == opSubtract) && IsSignAt(lower, start))
                    continue;
                const bool isFunction = candidate.number > OperatorCount;
                // The outermost bracket level wins, then the lower priority, then an operator over
                // a function. In "sin(2+3)" the "+" is met first at depth 1 and gives way to "sin"
                // at depth 0.
                const bool better = best.position < 0 || depth < bestDepth ||
                                    (depth == bestDepth && (candidate.priority < bestPriority ||
                                                            (candidate.priority == bestPriority && bestIsFunction &&
                                                             !isFunction)));
                // A full tie keeps the earlier find, which is the one further right. So "8-3-2"
                // splits at the second minus and gives (8-3)-2 = 3, and "2^3^2" gives 64.
                if (better) {
                    best.position = start;
                    best.number = candidate.number;
                    bestDepth = depth;
                    bestPriority = candidate.priority;
                    bestIsFunction = isFunction;
                }
                // The remaining names are tried at the name's first character; the scan then
                // goes on in front of the name with every name.
                i = start;
            }
        }
        // Brackets count the other way round, since the scan meets the closing one first.
        const QChar c = lower.at(i);
        if (!quote) {
            if (c == u')')
                ++depth;
            else if (c == u'(')
                --depth;
        }
        if (c == u'\'')
            quote = !quote;
        --i;
    }
    return best;
}

int TKolvex_FormelTree::NodeNumber(const QString& caption) const
{
    // Operators come before functions, and earlier functions before later ones of the name.
    if (caption.isEmpty())
        return 0;
    // The bucket rule of PrepareCandidates. Leaf captions such as numbers and quoted strings match
    // no name and give 0.
    const char16_t first = caption.front().unicode();
    for (const int index : FCandidatesByFirstChar[first < 128 ? first : 0]) {
        if (FCandidates[static_cast<std::size_t>(index)].name == caption)
            return FCandidates[static_cast<std::size_t>(index)].number;
    }
    return 0;
}

// Works from the leaves up and returns the type of the node. The first error stops the check; the
// NumType returned with it means nothing, so callers look at FBuildError before they use the
// result.
FormulaType TKolvex_FormelTree::CheckNodeType(const TKClass_KolvexTreeNode* node)
{
    using namespace TKolvex_FormelTree_impl;
    if (FBuildError != 0)
        return NumType;
    const QString caption = node->Text();
    const TKClass_KolvexTreeNodes* items = node->Items();
    const qsizetype count = items ? items->Count() : 0;
    const int number = NodeNumber(caption);

    // A leaf: a quoted string, a number literal or a bound operand.
    if (number == 0 || (count == 0 && number <= OperatorCount)) {
        if (const int operand = operandIndexOf(caption); operand >= 0) {
            // A token whose number SetOperandTypes did not cover is a syntax error.
            if (static_cast<std::size_t>(operand) < FOperandTypes.size())
                return FOperandTypes[static_cast<std::size_t>(operand)];
            SetBuildError(5);
            return NumType;
        }
        if (isStringLiteral(caption))
            return StringType;
        double value = 0;
        if (readNumberLiteral(caption, value))
            return NumType;
        SetBuildError(5);
        return NumType;
    }

    if (number > OperatorCount) {
        const FunctionInfo& info = FPreparedFunctions[static_cast<std::size_t>(number - OperatorCount - 1)];
        // Too few arguments are noticed here: "max(1)" has one child, but "zzz" asks for two.
        if (count != info.types.size() - 1) {
            SetBuildError(3);
            return NumType;
        }
        for (qsizetype i = 0; i < count; ++i) {
            const FormulaType type = CheckNodeType(items->Node(i));
            if (FBuildError != 0)
                return NumType;
            if (type != typeOfLetter(info.types.at(i))) {
                SetBuildError(4);
                return NumType;
            }
        }
        return typeOfLetter(info.types.back());
    }

    // "not" takes one operand, "+" and "-" one or two, all the others two.
    const bool countFits = number == opNot ? count == 1
                           : (number == opSubtract || number == opAdd) ? (count == 1 || count == 2)
                                                                       : count == 2;
    if (!countFits) {
        SetBuildError(1);
        return NumType;
    }
    const FormulaType first = CheckNodeType(items->Node(0));
    // A single operand also stands in for the second, so the pair tests below hold for "-x" and
    // "not x" too.
    const FormulaType second = count > 1 ? CheckNodeType(items->Node(1)) : first;
    if (FBuildError != 0)
        return NumType;
    switch (number) {
    case opAdd:
    case opSubtract:
    case opMultiply:
    case opDivide:
    case opPower:
        if (first != NumType || second != NumType)
            SetBuildError(2);
        return NumType;
    case opOr:
    case opAnd:
    case opNot:
        if (first != BoolType || second != BoolType)
            SetBuildError(2);
        return BoolType;
    // Both sides need the same type, whichever it is; the result is boolean.
    default:   // the comparisons
        if (first != second)
            SetBuildError(2);
        return BoolType;
    }
}

// Returns the value text of the node: numbers and booleans as number texts, strings quoted. Both
// operands are calculated, so "or" and "and" do not stop at the first. An error is only noted and
// the calculation goes on, so a later error replaces an earlier one: ln(1/0) ends with code 7, not
// 1.
QString TKolvex_FormelTree::CalculateNode(const TKClass_KolvexTreeNode* node)
{
    using namespace TKolvex_FormelTree_impl;
    QString caption = node->Text();
    const TKClass_KolvexTreeNodes* items = node->Items();
    const qsizetype count = items ? items->Count() : 0;
    const int number = NodeNumber(caption);
    // An operator caption without children counts as a leaf, so child 0 below is read only where
    // there is one. A function without children goes on, since it may take no arguments.
    if (number == 0 || (count == 0 && number <= OperatorCount)) {
        const int operand = operandIndexOf(caption);
        if (operand < 0)
            return caption;
        // The number must lie within the operands of SetOperandTypes; CheckNodeType tests this
        // when the tree is type-checked.
        const QString& value = FOperandValues[static_cast<std::size_t>(operand)];
        // Only a null text means a missing value. An empty string operand is stored as two quotes
        // and passes.
        if (value.isNull()) {
            FCalcError = 9;
            FCalcErrorText = missingOperandText();
        }
        return value;
    }

    if (number > OperatorCount) {
        const FunctionInfo& info = FPreparedFunctions[static_cast<std::size_t>(number - OperatorCount - 1)];
        // Builds the form that StandardCalcFunction takes apart: the name, then each value text
        // after a "/". Strings stay quoted, so a "/" inside them does not separate.
        QString call = info.name;
        for (qsizetype i = 0; i < count; ++i)
            call += u'/' + CalculateNode(items->Node(i));
        qint32 errorCode = 0;
        QString result;
        if (FCalcFunction)
            result = FCalcFunction(call, errorCode);
        else
            errorCode = -1;
        if (errorCode != 0) {
            FCalcError = errorCode;
            FCalcErrorText = userErrorText();
        }
        // The function returns the bare string. It is quoted here, because the nodes above
        // recognise a string by its leading quote.
        if (info.types.back() == u's')
            return quotedLiteral(result);
        return result;
    }

    const QString firstText = CalculateNode(items->Node(0));
    const QString secondText = count > 1 ? CalculateNode(items->Node(1)) : QString();
    const double a = numberOf(firstText);
    const double b = numberOf(secondText);
    // -1, 0 or 1; 2 when the numbers are unordered (NaN).
    auto compared = [&]() -> int {
        // Strings are compared by their decoded values and with regard to case; the leading quote
        // of the first operand decides, as the type check demands equal types.
        if (firstText.startsWith(u'\'')) {
            const int c = QString::compare(literalValue(firstText), literalValue(secondText), Qt::CaseSensitive);
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        }
        // With NaN on either side the result is 2: "<>" is then true and all other comparisons are
        // false.
        return a < b ? -1 : (a > b ? 1 : (a == b ? 0 : 2));
    };
    switch (number) {
    case opAdd: return FormulaValueText(count > 1 ? a + b : a);
    case opSubtract: return FormulaValueText(count > 1 ? a - b : -a);
    case opMultiply: return FormulaValueText(a * b);
    case opDivide:
        // Also met when the divisor's text was unreadable or empty after an earlier error, since
        // numberOf gives 0 for it.
        if (b == 0.0) {
            FCalcError = 1;
            FCalcErrorText = divisionByZeroText();
            return {};
        }
        return FormulaValueText(a / b);
    case opEqual: return booleanText(compared() == 0);
    case opLess: return booleanText(compared() == -1);
    case opGreater: return booleanText(compared() == 1);
    case opNotEqual: return booleanText(compared() != 0);
    case opLessEqual: return booleanText(compared() == -1 || compared() == 0);
    case opGreaterEqual: return booleanText(compared() == 1 || compared() == 0);
    case opOr: return booleanText(a == 1.0 || b == 1.0);
    case opAnd: return booleanText(a == 1.0 && b == 1.0);
    // Turns 1 into 0 and 0 into 1; the operand is a boolean text.
    case opNot: return FormulaValueText(1.0 - a);
    // A negative base with a fractional exponent gives NaN and sets no error code.
    case opPower: return FormulaValueText(std::pow(a, b));
    default: return {};
    }
}

// The text to put into a formula in place of operand number index.
QString TKolvex_FormelTree::OperandToken(int index)
{
    return QChar(TKolvex_FormelTree_impl::kOperandMark) + QString::number(index);
}

void TKolvex_FormelTree::SetOperandTypes(std::vector<FormulaType> types)
{
    FOperandTypes = std::move(types);
    // Keeps both lists at the same length and marks each operand as missing until a value is set.
    FOperandValues.assign(FOperandTypes.size(), QString());
}

void TKolvex_FormelTree::SetOperandNumber(int index, double value)
{
    // Any text ReadFormulaValueText reads back exactly will do; the shortest round-trip form is
    // cheaper than the value-text form.
    FOperandValues.at(static_cast<std::size_t>(index)) =
        std::isfinite(value) ? QString::number(value, 'g', QLocale::FloatingPointShortest) : FormulaValueText(value);
}

// The value is quoted here, so it is passed in plain, with its own quotes undoubled. As in the
// other setters, at() throws for an index that SetOperandTypes did not provide.
void TKolvex_FormelTree::SetOperandString(int index, const QString& value)
{
    FOperandValues.at(static_cast<std::size_t>(index)) = TKolvex_FormelTree_impl::quotedLiteral(value);
}

void TKolvex_FormelTree::SetOperandBool(int index, bool value)
{
    FOperandValues.at(static_cast<std::size_t>(index)) = TKolvex_FormelTree_impl::booleanText(value);
}

void TKolvex_FormelTree::SetOperandMissing(int index)
{
    FOperandValues.at(static_cast<std::size_t>(index)) = QString();
}

// May be called repeatedly on one tree with new operand values. Without a tree, or after a build
// error, the results stay as SetExpression left them.
void TKolvex_FormelTree::Calculate()
{
    if (FBuildError != 0 || FExpression.isEmpty())
        return;
    const TKClass_KolvexTreeNode* root = RootNode();
    if (!root)
        return;
    // Cleared for each run, because CalculateNode only sets errors.
    FCalcError = 0;
    FCalcErrorText = TKolvex_FormelTree_impl::noCalcErrorText();
    const QString text = CalculateNode(root);
    const double value = TKolvex_FormelTree_impl::numberOf(text);
    // Only the field of the expression's type is written. This happens after an error too, so
    // callers have to look at CalcError before they use the result.
    switch (FExpressionType) {
    case NumType: FResultVal = value; break;
    case StringType: FResultString = TKolvex_FormelTree_impl::literalValue(text); break;
    case BoolType: FResultBool = value != 0.0; break;
    }
}

// ---- Free functions ----

namespace TKolvex_FormelTree_impl {
namespace {

// The message of a result that is no finite number.
QString nonFiniteMessage(double value)
{
    return std::isnan(value) ? QStringLiteral("Invalid floating point operation")
                             : QStringLiteral("Floating point overflow");
}

} // namespace
} // namespace TKolvex_FormelTree_impl

// value is 0 after each failure: a build error, a calculation error, an infinite or undefined
// result, or an exception, none of which leaves this function.
bool CalculateFormula(const QString& formula, double& value)
{
    value = 0.0;
    try {
        TKOwned<TKolvex_FormelTree> tree = TK_Kolvex::CreateRoot<TKolvex_FormelTree>();
        tree->SetExpression(formula);
        if (tree->BuildError() != 0)
            return false;
        tree->Calculate();
        if (tree->CalcError() != 0 || !std::isfinite(tree->ResultVal()))
            return false;
        value = tree->ResultVal();
        return true;
    } catch (...) {
        return false;
    }
}

bool CalculateFormulaWithMessage(const QString& formula, double& value, QString& message)
{
    value = 0.0;
    message.clear();
    try {
        TKOwned<TKolvex_FormelTree> tree = TK_Kolvex::CreateRoot<TKolvex_FormelTree>();
        tree->SetExpression(formula);
        if (tree->BuildError() != 0) {
            message = tree->BuildErrorText();
            return false;
        }
        tree->Calculate();
        // Codes 7 and 8 come from "ln", "log" and "sqrt" and get specific messages; the others use
        // the evaluator's own text.
        switch (tree->CalcError()) {
        case 0: break;
        case 7: message = MessageText(7525); return false;
        case 8: message = MessageText(7526); return false;
        default: message = tree->CalcErrorText(); return false;
        }
        if (!std::isfinite(tree->ResultVal())) {
            message = TKolvex_FormelTree_impl::nonFiniteMessage(tree->ResultVal());
            return false;
        }
        value = tree->ResultVal();
        return true;
    } catch (const std::exception& e) {
        message = ExceptionMessage(e);
        return false;
    }
}

bool EvaluateFormulaCondition(const QString& text)
{
    // The option ends the text: a formula never ends with "]", while a "[" may stand inside its
    // string literals.
    const QString trimmed = TrimText(text);
    const qsizetype bracket = TKolvex_FormelTree_impl::optionBracket(trimmed);
    // For "1=1 [OnError:Result=true]" this is the text between the brackets, without both of them.
    const QString option = bracket < 0 ? QString() : trimmed.mid(bracket + 1, trimmed.size() - bracket - 2);
    // An option that matches neither text is cut off the formula all the same, but errors then
    // still raise.
    int onError = -1;   // -1: raise, 0: false, 1: true
    if (option.compare(QLatin1String("OnError:Result=false"), Qt::CaseInsensitive) == 0)
        onError = 0;
    else if (option.compare(QLatin1String("OnError:Result=true"), Qt::CaseInsensitive) == 0)
        onError = 1;
    const QString formula = TrimText(bracket < 0 ? trimmed : trimmed.left(bracket));

    TKOwned<TKolvex_FormelTree> tree = TK_Kolvex::CreateRoot<TKolvex_FormelTree>();
    tree->SetExpression(formula);
    QString error;
    if (tree->BuildError() != 0) {
        error = tree->BuildErrorText();
    } else {
        tree->Calculate();
        if (tree->CalcError() != 0)
            error = tree->CalcErrorText();
    }
    // A formula whose result is a number or a string is no error but counts as false.
    if (error.isEmpty())
        return tree->ExpressionType() == BoolType && tree->ResultBool();
    // Without a valid option the error text reaches the caller as an exception.
    if (onError < 0)
        throw std::runtime_error(error.toStdString());
    return onError == 1;
}

void FormatCalcMacroValue(const QString& macroText, bool localeSeparator, double referenceValue, QString& result,
                          const TFormatSettings& settings)
{
    result.clear();
    // Skips the five characters of "%CALC", which ReplaceCalcMacros has already matched in any
    // case.
    QString inner = macroText.mid(5);
    qsizetype begin = 0;
    while (begin < inner.size() && (inner.at(begin) == u' ' || inner.at(begin) == u'['))
        ++begin;
    qsizetype end = inner.size();
    while (end > begin && (inner.at(end - 1) == u' ' || inner.at(end - 1) == u']'))
        --end;
    inner = TrimText(inner.mid(begin, end - begin));
    QString formula = inner;
    QString format;
    // The text behind the first "@" is the format, the text in front of it the formula.
    const qsizetype at = inner.indexOf(u'@');
    if (at >= 0) {
        format = inner.mid(at + 1);
        formula = TrimRightText(inner.left(at));
    }
    if (formula.isEmpty())
        return;
    // A comma is a decimal comma here and does not separate arguments: "1,5*2" gives 3.
    formula.replace(u',', u'.');
    formula.replace(u'<', u' ');
    double value = 0;
    // If the formula fails, the result stays empty, so ReplaceCalcMacros removes the macro from
    // the text.
    if (!CalculateFormula(formula, value))
        return;
    result = localeSeparator ? FloatToStrLocal(value, settings) : FloatToStrDot(value);
    if (!format.isEmpty())
        result = FormatValueBySpec(result, format, referenceValue, settings);
}

void ReplaceCalcMacros(const QString& text, bool localeSeparator, double referenceValue, QString& result)
{
    static const QLatin1String marker("%CALC");
    result = text;
    qsizetype from = 0;
    for (;;) {
        const qsizetype start = result.indexOf(marker, from, Qt::CaseInsensitive);
        if (start < 0)
            break;
        // Without a closing bracket the rest of the text stays as it is.
        const qsizetype close = result.indexOf(u']', start);
        if (close < 0)
            break;
        QString value;
        FormatCalcMacroValue(result.mid(start, close - start + 1), localeSeparator, referenceValue, value);
        // Both brackets and the marker go: in "a%CALC[1+1]b" start is 1 and close is 10, so ten
        // characters are replaced.
        result.replace(start, close - start + 1, value);
        // The text before the macro held no "%CALC"; one can only begin up to four characters
        // before the replacement. Every round removes a "]", so the loop ends.
        from = std::max<qsizetype>(0, start - (marker.size() - 1));
    }
}
