/*
 * Turns unit expressions such as "1000*m/s" into trees and reduces a pair of them to the affine
 * map (x + offset) * factor that converts a value from one to the other. Parser builds the tree,
 * the NormalizeNode methods rewrite it from the leaves up, and ConvertUnitNodes normalises source
 * divided by destination: a conversion exists when only a number or an affine constant is left. On
 * the way a unit is replaced by the normal form of its rule. TNodeMathEnv carries the state shared
 * by one run: units being expanded, expansions already found and the reason for a stop. Failures
 * go into the protocol.
 */
#include "Components/UnitSystemNodes.h"

#include "core/util/FloatText.h"
#include "core/util/NumberParsing.h"

#include <algorithm>
#include <cmath>

namespace UnitSystemNodes_impl {
namespace {

// The "," separates function arguments, so a decimal comma would split one number into two
// arguments.
constexpr QChar kDecimalSeparator = u'.';

bool isBlank(QChar c)
{
    // Control characters, tabs and line breaks count as blanks too; a no-break space (U+00A0) does
    // not and stays part of a token.
    return c.unicode() <= u' ';
}

bool isDelimiter(QChar c)
{
    // These characters end a token in Parser::Literal; blanks do not, so "a b" is looked up as one
    // name. "-" is in the list although Parser::Operator knows no minus, so "a-b" is a parse
    // error.
    switch (c.unicode()) {
    case u'(':
    case u')':
    case u'*':
    case u'+':
    case u',':
    case u'-':
    case u'/':
    case u'^':
        return true;
    default:
        return false;
    }
}

// The general float text, except that a negative exponent is written out in plain decimals
// ("1E-7" becomes "0.0000001"): "-" ends a token, so only that form reads back.
QString numberText(double value)
{
    const QString general = FloatToTextGeneral(value, 15, 0, kDecimalSeparator);
    const qsizetype e = general.indexOf(QStringLiteral("E-"));
    if (e < 0)
        return general;
    // Traced for "1.5E-7": the exponent is 7, the mantissa without its point is "15", and six
    // zeros go in between, which gives "0.00000015". This counts on a single digit before the
    // point of the mantissa.
    const int exponent = general.mid(e + 2).toInt();
    QString mantissa = general.left(e);
    QString sign;
    if (mantissa.startsWith(u'-')) {
        sign = QStringLiteral("-");
        mantissa.remove(0, 1);
    }
    mantissa.remove(kDecimalSeparator);
    return sign + u'0' + kDecimalSeparator + QString(exponent - 1, u'0') + mantissa;
}

template <class T>
T* nodeAs(TNodeBase* node)
{
    return ObjectAs<T>(node);
}

template <class T>
const T* nodeAs(const TNodeBase* node)
{
    // The const is cast away only for the call of ObjectAs and is back in the result type.
    return ObjectAs<const T>(const_cast<TNodeBase*>(node));
}

bool isExactly(const TNodeBase* node, const TKClassDescriptor& cls)
{
    // The descriptors are compared by address, so a node of a derived class does not count as the
    // class itself.
    return node && node->ClassType() == &cls;
}

// Whether the node is a constant of exactly the value.
bool isConstant(const TNodeBase* node, double value)
{
    const auto* constant = nodeAs<TConstant>(node);
    return constant && constant->Value() == value;
}

// The parser of unit expressions over one text; ranges are 0-based, end exclusive.
class Parser {
public:
    // The parser keeps references to the text and the protocol, so both must outlive it.
    Parser(const QString& text, TNodeMathEnv* env, TUnitConversionProtocol& protocol);

    // The expression of the range, with an upper bound of its tree depth; none for an empty
    // range and on failure (reported in the protocol).
    TNodePtr Expression(qsizetype begin, qsizetype end, int level, int& depth);

private:
    // Continuing is a literal followed by an operator and more text, Ending a literal that reaches
    // the end of the range with no operator after it. Failed is the default of Step, so RunStep
    // can return early without setting the kind.
    enum class StepKind { Continuing, Ending, Failed };
    struct Step {
        StepKind Kind = StepKind::Failed;
        TNodePtr Literal;
        int LiteralDepth = 0;
        TKOwned<TOperatorFunction> Operator;
    };

    Step RunStep(qsizetype& pos, qsizetype end, int level);
    TNodePtr Literal(qsizetype& pos, qsizetype end, int level, int& depth);
    TNodePtr FunctionCall(TNodeClass cls, qsizetype open, qsizetype end, qsizetype& pos, int level, int& depth);
    static TKOwned<TOperatorFunction> Operator(QChar c);
    // The index of the ")" that closes the "(" at open, within the range; -1 when none.
    qsizetype MatchingBracket(qsizetype open, qsizetype end) const;
    // The index of the next "," from the position on; the text's size when none.
    qsizetype NextComma(qsizetype pos) const { return FNextComma[size_t(pos)]; }
    void SkipBlanks(qsizetype& pos, qsizetype end) const;
    QString Trimmed(qsizetype begin, qsizetype end) const;
    void Fail(qsizetype stepStart);
    void FailTooDeep(qsizetype stepStart);

    const QString& FText;
    // For each "(" the index of the ")" that closes it (counting "(" and ")" from it on, which
    // does not depend on the text before it), else -1; for each position the next ",". Found
    // once, so that deep texts are not scanned again on every level.
    std::vector<qsizetype> FClosing;
    // Has one entry more than the text: the last one holds the text's size, so the backward fill
    // can read position i + 1 for the last character as well.
    std::vector<qsizetype> FNextComma;
    TNodeMathEnv* FEnv;
    TUnitConversionProtocol& FProtocol;
    // Set once the depth limit was hit: every level gives up without a message of its own.
    bool FAborted = false;
};

void Parser::SkipBlanks(qsizetype& pos, qsizetype end) const
{
    while (pos < end && isBlank(FText.at(pos)))
        ++pos;
}

QString Parser::Trimmed(qsizetype begin, qsizetype end) const
{
    // Both loops stop where the bounds meet, so a range of blanks gives an empty string.
    while (begin < end && isBlank(FText.at(begin)))
        ++begin;
    while (end > begin && isBlank(FText.at(end - 1)))
        --end;
    return FText.mid(begin, end - begin);
}

Parser::Parser(const QString& text, TNodeMathEnv* env, TUnitConversionProtocol& protocol)
    : FText(text)
    , FClosing(size_t(text.size()), -1)
    , FNextComma(size_t(text.size()) + 1, text.size())
    , FEnv(env)
    , FProtocol(protocol)
{
    // A stack of the "(" still open: each ")" closes the latest one. A ")" with nothing open is
    // skipped, so in "a)(b)" the second pair is still matched.
    std::vector<qsizetype> open;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'(') {
            open.push_back(i);
        } else if (c == u')' && !open.empty()) {
            FClosing[size_t(open.back())] = i;
            open.pop_back();
        }
    }
    // Runs from the back, so each position takes over the answer of its right neighbour unless it
    // is a comma itself.
    for (qsizetype i = text.size() - 1; i >= 0; --i)
        FNextComma[size_t(i)] = text.at(i) == u',' ? i : FNextComma[size_t(i) + 1];
}

qsizetype Parser::MatchingBracket(qsizetype open, qsizetype end) const
{
    // The pairs were found over the whole text, so a ")" outside the range being parsed has to be
    // refused here. The character at open must be a "(", since the other entries are -1.
    const qsizetype close = FClosing[size_t(open)];
    return close >= 0 && close < end ? close : -1;
}

void Parser::Fail(qsizetype stepStart)
{
    // Without this test the outer levels, which fail as well once an inner one has, would replace
    // the message of FailTooDeep. An ordinary failure is replaced that way: in "2*(m*)" the inner
    // step reports position 4, then the outer step reports "(m*)" at position 3, and that one
    // stays.
    if (FAborted)
        return;
    FProtocol.Reason = QStringLiteral("Literal oder Literal und Operator erwartet, '") + FText.mid(stepStart)
        + QStringLiteral("' erhalten.");
    FProtocol.Term = FText;
    // The hint counts from 1, the index from 0.
    FProtocol.PositionHint = int(stepStart + 1);
    FProtocol.Code = TUnitConversionResult::FailedParsing;
}

void Parser::FailTooDeep(qsizetype stepStart)
{
    if (FAborted)
        return;
    FProtocol.Reason = QStringLiteral("Ausdruck zu tief verschachtelt (mehr als %1 Ebenen): '")
                           .arg(UnitExpressionMaxDepth)
        + FText.mid(stepStart) + QStringLiteral("'");
    FProtocol.Term = FText;
    FProtocol.PositionHint = int(stepStart + 1);
    FProtocol.Code = TUnitConversionResult::FailedParsing;
    // Set last, after the report is complete: from here on neither Fail nor FailTooDeep writes to
    // the protocol.
    FAborted = true;
}

// Gives an operator node that has no children yet, or none when the character is no operator.
// Expression adds the left operand first and the right one later, and the order matters for a
// division and a power.
TKOwned<TOperatorFunction> Parser::Operator(QChar c)
{
    TNodePtr node;
    switch (c.unicode()) {
    case u'*':
        node = TProduct::Create();
        break;
    case u'/':
        node = TDivision::Create(nullptr, nullptr);
        break;
    case u'+':
        node = TSum::Create();
        break;
    case u'^':
        node = TPower::Create(nullptr, nullptr);
        break;
    default:
        return {};
    }
    return TKOwned<TOperatorFunction>(static_cast<TOperatorFunction*>(node.release()));
}

TNodePtr Parser::FunctionCall(TNodeClass cls, qsizetype open, qsizetype end, qsizetype& pos, int level,
                              int& depth)
{
    // pos moves only when the whole call has been read; on a failure it stays at the start of the
    // literal.
    const qsizetype close = MatchingBracket(open, end);
    if (close < 0)
        return {};
    std::vector<TNodePtr> arguments;
    int argumentsDepth = 0;
    // Split at every ",", without regard to nesting.
    for (qsizetype pieceBegin = open + 1; pieceBegin <= close;) {
        // The last piece ends at the closing bracket. With "f()" or a trailing comma as in "f(1,)"
        // the piece is empty, Expression gives none for it, and the call fails.
        const qsizetype pieceEnd = std::min(NextComma(pieceBegin), close);
        int pieceDepth = 0;
        TNodePtr argument = Expression(pieceBegin, pieceEnd, level + 1, pieceDepth);
        if (!argument)
            return {};
        argumentsDepth = std::max(argumentsDepth, pieceDepth);
        arguments.push_back(std::move(argument));
        pieceBegin = pieceEnd + 1;
    }
    TNodePtr function = TFactoryFunction::Create(cls);
    if (!function)
        return {};
    for (TNodePtr& argument : arguments)
        function->AddChild(std::move(argument));
    // The function node is one level above its deepest argument.
    depth = argumentsDepth + 1;
    pos = close + 1;
    return function;
}

TNodePtr Parser::Literal(qsizetype& pos, qsizetype end, int level, int& depth)
{
    // Every bracket and every function call adds a level, so this bounds the recursion of the
    // parser itself. "((((m))))" needs it: its tree has a depth of 1, and the bound kept in
    // Expression would not grow.
    if (level > UnitExpressionMaxDepth) {
        FailTooDeep(pos);
        return {};
    }
    // 1. A bracketed expression.
    if (FText.at(pos) == u'(') {
        // A "(" without a partner inside the range falls through to the token, which is then empty
        // because "(" is a delimiter, and the literal fails.
        const qsizetype close = MatchingBracket(pos, end);
        if (close >= 0) {
            TNodePtr inner = Expression(pos + 1, close, level + 1, depth);
            if (inner)
                pos = close + 1;
            return inner;
        }
    }
    qsizetype tokenEnd = pos;
    while (tokenEnd < end && !isDelimiter(FText.at(tokenEnd)))
        ++tokenEnd;
    const QString token = Trimmed(pos, tokenEnd);
    if (token.isEmpty())
        return {};
    // 2. A unit symbol.
    const SymbolSource* symbols = FEnv ? FEnv->Symbols() : nullptr;
    // Symbols are asked before numbers and functions, so a symbol wins over a number or a function
    // with the same text. Without an environment only numbers, brackets and operators can be read.
    if (symbols && symbols->ExistsSymbol(token)) {
        pos = tokenEnd;
        depth = 1;
        return TUnit::Create(token);
    }
    // 3. A number, "." as decimal separator, the whole token.
    double value = 0.0;
    if (TryTextToFloat(token, kDecimalSeparator, value)) {
        pos = tokenEnd;
        depth = 1;
        return TConstant::Create(value);
    }
    // 4. A function call; blanks may stand between the name and "(".
    if (FEnv && tokenEnd < end && FText.at(tokenEnd) == u'(') {
        // The name is looked up only when a "(" follows the token; a class that is no factory
        // function is refused.
        const TNodeClass cls = FEnv->FunctionSource()->FindFunction(token);
        if (cls && cls->InheritsFrom(&TFactoryFunction::StaticClass()))
            return FunctionCall(cls, tokenEnd, end, pos, level, depth);
    }
    return {};
}

// Reads one literal and the operator behind it and moves pos past both and the blanks after them.
// On failure the message starts at the place where the step began.
Parser::Step Parser::RunStep(qsizetype& pos, qsizetype end, int level)
{
    Step step;
    const qsizetype start = pos;
    SkipBlanks(pos, end);
    if (pos < end)
        step.Literal = Literal(pos, end, level, step.LiteralDepth);
    if (!step.Literal) {
        Fail(start);
        return step;
    }
    // Needed after a closing bracket, since the blanks behind a plain token have already been
    // taken up by the token.
    SkipBlanks(pos, end);
    if (pos >= end) {
        step.Kind = StepKind::Ending;
        return step;
    }
    step.Operator = Operator(FText.at(pos));
    // An operator must have something behind it: "m*" ends up in the failure below, as does a
    // literal followed by a character that is no operator, such as the second bracket in "(a)(b)".
    if (step.Operator) {
        ++pos;
        SkipBlanks(pos, end);
        if (pos < end) {
            step.Kind = StepKind::Continuing;
            return step;
        }
    }
    step.Literal.reset();
    step.Operator.reset();
    Fail(start);
    return step;
}

// Builds the tree in one pass by precedence, without recursion except for brackets and arguments.
// current is the operator still waiting for its right operand; each step supplies that operand and
// decides whether the new operator goes above or below current.
TNodePtr Parser::Expression(qsizetype begin, qsizetype end, int level, int& depth)
{
    TNodePtr root;
    TOperatorFunction* current = nullptr;   // owned by the tree under root
    int currentDepth = 0;                   // the level of current, the root's being 1
    int bound = 0;                          // not below the depth of the tree
    qsizetype pos = begin;
    while (pos < end) {
        const qsizetype stepStart = pos;
        Step step = RunStep(pos, end, level);
        if (step.Kind == StepKind::Failed)
            return {};
        if (step.Kind == StepKind::Ending) {
            if (current) {
                bound = std::max(bound, currentDepth + step.LiteralDepth);
                current->AddChild(std::move(step.Literal));
            } else {
                bound = step.LiteralDepth;
                root = std::move(step.Literal);
            }
            break;
        }
        TOperatorFunction* op = step.Operator.get();
        // With equal precedence the earlier operator is closed first, so operators group to the
        // left: "2^3^2" is (2^3)^2, which is 64. Only an operator that binds more tightly than
        // current takes the literal for itself, in the branch below.
        if (current && current->Precedence() >= op->Precedence()) {
            bound = std::max(bound, currentDepth + step.LiteralDepth);
            current->AddChild(std::move(step.Literal));
            // Climbs past the operators that bind at least as tightly as the new one; it stops at
            // the root or below a weaker operator, which keeps the new one as its operand.
            while (auto* parent = nodeAs<TOperatorFunction>(current->Parent())) {
                if (parent->Precedence() < op->Precedence())
                    break;
                current = parent;
                --currentDepth;
            }
            // The operator takes the current node's place; the current node becomes its first
            // child, so everything below moves one level down.
            if (TNodeBase* parent = current->Parent()) {
                // The index has to be read before the extraction, and the new operator must go
                // back to the same place, as the order of operands counts for some parents.
                const qsizetype index = parent->IndexOfChild(current);
                op->AddChild(parent->ExtractChildAt(index));
                parent->InsertChild(index, std::move(step.Operator));
            } else {
                op->AddChild(std::move(root));
                root = std::move(step.Operator);
            }
            // Traced for "a/b/c" with plain units: the first "/" gives a bound of 2, the second
            // takes the first as its child and raises it to 3, and c is added at level 2 and
            // leaves it there. The tree (a/b)/c does have three levels.
            ++bound;
        } else {
            currentDepth = current ? currentDepth + 1 : 1;
            bound = std::max(bound, currentDepth + step.LiteralDepth);
            op->AddChild(std::move(step.Literal));
            if (current)
                current->AddChild(std::move(step.Operator));
            else
                root = std::move(step.Operator);
        }
        // The pointer stays valid although step.Operator was moved away: only the ownership passed
        // to the tree, the node itself did not move.
        current = op;
        // A long chain such as "a/b/c/..." deepens the tree without any bracket, so the level test
        // in Literal does not see it. Clone, Compare and the normalisation recurse through the
        // tree, hence the limit on its depth.
        if (bound > UnitExpressionMaxDepth) {
            FailTooDeep(stepStart);
            return {};
        }
    }
    depth = bound;
    return root;
}

// Keeps the unit on the list of units being expanded while its definition is normalised.
class ExpansionGuard {
public:
    ExpansionGuard(TNodeMathEnv& env, const QString& unitName)
        : FEnv(env)
    {
        // The destructor takes the unit off the list again on every way out of the scope. Begin
        // and end must stay paired, because TUnit::NormalizeNode recognises a cycle by finding its
        // unit on this list.
        env.BeginExpansion(unitName);
    }
    ~ExpansionGuard() { FEnv.EndExpansion(); }
    ExpansionGuard(const ExpansionGuard&) = delete;
    ExpansionGuard& operator=(const ExpansionGuard&) = delete;

private:
    TNodeMathEnv& FEnv;
};

void reportCycle(const TNodeMathEnv& env, TUnitConversionProtocol& protocol)
{
    protocol.Reason = QStringLiteral("Zyklische Einheitendefinition: '") + env.Cycle() + u'\'';
    protocol.Code = TUnitConversionResult::FailedConverting;
}

void reportTooLarge(const TNodeMathEnv& env, TUnitConversionProtocol& protocol)
{
    protocol.Reason = QStringLiteral("Einheitendefinition zu umfangreich (mehr als %1 Knoten): '")
                          .arg(UnitExpansionMaxNodes)
        + env.TooLarge() + u'\'';
    protocol.Code = TUnitConversionResult::FailedConverting;
}

// Why the expansion stopped, when it did.
void reportStoppedExpansion(const TNodeMathEnv& env, TUnitConversionProtocol& protocol)
{
    // The cycle goes first when both reasons are present.
    if (env.CycleFound())
        reportCycle(env, protocol);
    else if (env.TooLargeFound())
        reportTooLarge(env, protocol);
}

// The nodes of the tree, counted up to just past the limit.
qsizetype countNodes(const TNodeBase& root, qsizetype limit)
{
    qsizetype count = 0;
    // An explicit stack in place of recursion. The count stops at limit + 1 at the latest, which
    // is enough for the caller to see that the limit is passed.
    std::vector<const TNodeBase*> pending{&root};
    while (!pending.empty() && count <= limit) {
        const TNodeBase* node = pending.back();
        pending.pop_back();
        ++count;
        for (qsizetype i = 0; i < node->ChildCount(); ++i)
            pending.push_back(node->Child(i));
    }
    return count;
}

// Parse, and for an empty text (which Parse leaves unreported) the parse error all the same: a
// conversion from or to nothing has to say that it failed.
TNodePtr parseUnitText(const QString& text, TNodeMathEnv& env, TUnitConversionProtocol& protocol)
{
    TNodePtr node = TNodeBase::Parse(text, &env, protocol);
    // Only a blank text gets its message here; for other texts the parser has already written a
    // more exact one that must not be replaced.
    if (!node && std::all_of(text.cbegin(), text.cend(), isBlank)) {
        protocol.Reason = QStringLiteral("Literal oder Literal und Operator erwartet, '") + text
            + QStringLiteral("' erhalten.");
        protocol.Term = text;
        protocol.PositionHint = 1;
        protocol.Code = TUnitConversionResult::FailedParsing;
    }
    return node;
}

template <class T>
TKOwned<T> newNode()
{
    return TKOwned<T>(static_cast<T*>(TKClassAccess::Allocate<T>()));
}

} // namespace
} // namespace UnitSystemNodes_impl

using namespace UnitSystemNodes_impl;

// ---------------------------------------------------------------------------------------------
// TNodeMathEnv

TNodeMathEnv::TNodeMathEnv(const SymbolSource* symbols)
    : FSymbols(symbols)
{
}

TNodeClass TNodeMathEnv::FindFunction(const QString& name) const
{
    // The only function name known here; the comparison is case-sensitive.
    if (name == QLatin1StringView("MakeAffine"))
        return TNodeClass::Of<TAffineFunction>();
    return {};
}

TNodeMathEnv::~TNodeMathEnv() = default;

// The environment keeps ownership of the tree it returns, so a caller that wants to put it into
// another tree has to clone it.
const TNodeBase* TNodeMathEnv::KnownExpansion(const QString& unitName) const
{
    const auto found = FKnown.find(unitName);
    return found == FKnown.end() ? nullptr : found->second.get();
}

void TNodeMathEnv::RememberExpansion(const QString& unitName, const TNodeBase& normalForm)
{
    if (ExpansionStopped() || FKnown.count(unitName))
        return;
    // The limit applies to all remembered trees together. Were it 100 with 90 nodes stored, a tree
    // of 11 nodes would be counted up to 11, and 101 would stop the expansion. Rules like b = a+a,
    // c = b+b double the summands at every step, so short rules can otherwise grow very large.
    const qsizetype nodes = countNodes(normalForm, UnitExpansionMaxNodes - FKnownNodes);
    if (FKnownNodes + nodes > UnitExpansionMaxNodes) {
        FTooLarge = unitName;
        return;
    }
    FKnownNodes += nodes;
    FKnown.emplace(unitName, normalForm.Clone());
}

void TNodeMathEnv::RecordCycle(const QString& unitName)
{
    // The first cycle found is kept; later ones do not replace it.
    if (!FCycle.isEmpty())
        return;
    // Only the part of the list from the repeated unit on belongs to the cycle: with a, b, c being
    // expanded and b met again, the text is "b -> c -> b".
    QStringList path = FExpanding.mid(FExpanding.indexOf(unitName));
    path.append(unitName);
    FCycle = path.join(QStringLiteral(" -> "));
}

// ---------------------------------------------------------------------------------------------
// TNodeBase

TNodePtr TNodeBase::Parse(const QString& str, TNodeMathEnv* env, TUnitConversionProtocol& protocol)
{
    if (std::all_of(str.cbegin(), str.cend(), isBlank))
        return {};
    Parser parser(str, env, protocol);
    int depth = 0;
    return parser.Expression(0, str.size(), 1, depth);
}

// Hands the node over to its own NormalizeNode, which gives back whatever is to stand in its
// place: itself, one of its children or a new node. The caller must use the result, because the
// node passed in may be gone.
TNodePtr TNodeBase::Normalize(TNodePtr node, TNodeMathEnv* env, TUnitConversionProtocol& protocol)
{
    if (!node)
        return {};
    // The raw pointer is taken first because the call below gives the ownership away.
    TNodeBase* self = node.get();
    return self->NormalizeNode(std::move(node), env, protocol);
}

TNodePtr TNodeBase::NormalizeNode(TNodePtr self, TNodeMathEnv*, TUnitConversionProtocol&)
{
    return self;
}

TNodeBase* TNodeBase::Child(qsizetype index) const
{
    if (index < 0 || index >= ChildCount())
        return nullptr;
    return children_[size_t(index)].get();
}

qsizetype TNodeBase::IndexOfChild(const TNodeBase* node) const
{
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == node)
            return qsizetype(i);
    }
    return -1;
}

void TNodeBase::AddChild(TNodePtr node)
{
    InsertChild(ChildCount(), std::move(node));
}

void TNodeBase::InsertChild(qsizetype index, TNodePtr node)
{
    // An empty node is ignored. The Create methods and the Clone methods rely on this:
    // Create(nullptr, nullptr) gives a division or power with no children, to be filled
    // afterwards.
    if (!node)
        return;
    index = std::clamp<qsizetype>(index, 0, ChildCount());
    node->parent_ = this;
    children_.insert(children_.begin() + index, std::move(node));
}

TNodePtr TNodeBase::ExtractChildAt(qsizetype index)
{
    if (index < 0 || index >= ChildCount())
        return {};
    // The node leaves its place before the erase closes the gap, so later children move down by
    // one index. The parent link is cleared because the caller now owns the node.
    TNodePtr node = std::move(children_[size_t(index)]);
    children_.erase(children_.begin() + index);
    node->parent_ = nullptr;
    return node;
}

TNodePtr TNodeBase::ExtractChild(TNodeBase* node)
{
    // A node that is no child here has the index -1, for which ExtractChildAt gives none.
    return ExtractChildAt(IndexOfChild(node));
}

void TNodeBase::NormalizeChildren(TNodeMathEnv* env, TUnitConversionProtocol& protocol)
{
    for (TNodePtr& child : children_) {
        // The child's place is empty while it is being normalised. The result may be a different
        // node, or one just taken out of its old parent, so the parent link is set anew.
        child = Normalize(std::move(child), env, protocol);
        if (child)
            child->parent_ = this;
    }
    // A normalisation never gives none for a node; keep the list free of holes all the same.
    std::erase(children_, nullptr);
}

void TNodeBase::Flatten() {}

QString TNodeBase::ToString() const
{
    QString text = ClassName() + u'(';
    for (size_t i = 0; i < children_.size(); ++i) {
        if (i > 0)
            text += QStringLiteral(", ");
        text += children_[i]->ToString();
    }
    return text + u')';
}

void TNodeBase::FlattenOwnClass()
{
    // The children go first, so that each has already drawn in its own nested nodes and merging
    // one level is enough.
    for (TNodePtr& child : children_)
        child->Flatten();
    MergeOwnClassChildren();
}

void TNodeBase::MergeOwnClassChildren()
{
    qsizetype merged = 0;
    bool any = false;
    // The first pass only counts, so nothing is moved when there is nothing to merge. For a
    // product of a and (b*c) the count is 1 + 2 = 3.
    for (const TNodePtr& child : children_) {
        const bool own = child->ClassType() == ClassType();
        any = any || own;
        merged += own ? qsizetype(child->children_.size()) : 1;
    }
    if (!any)
        return;
    std::vector<TNodePtr> flat;
    flat.reserve(size_t(merged));
    for (TNodePtr& child : children_) {
        if (child->ClassType() == ClassType()) {
            for (TNodePtr& grandChild : child->children_) {
                // The grandchildren change their parent and have to be told so; children that stay
                // keep the link they have.
                grandChild->parent_ = this;
                flat.push_back(std::move(grandChild));
            }
        } else {
            flat.push_back(std::move(child));
        }
    }
    children_ = std::move(flat);
}

void TNodeBase::CloneChildrenFrom(const TNodeBase& source)
{
    for (const TNodePtr& child : source.children_)
        AddChild(child->Clone());
}

// Each child here must find a partner of its own. The marks in used make duplicates count: a*a
// does not match a*b, because the only a is taken when the second one looks for it.
bool TNodeBase::ChildrenMatchInAnyOrder(const TNodeBase* other) const
{
    if (!other || other->ChildCount() != ChildCount())
        return false;
    std::vector<bool> used(other->children_.size(), false);
    for (const TNodePtr& child : children_) {
        bool found = false;
        for (size_t j = 0; j < other->children_.size(); ++j) {
            if (!used[j] && child->Compare(other->children_[j].get())) {
                used[j] = true;
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// TFactoryFunction

TNodePtr TFactoryFunction::Create(TNodeClass cls)
{
    if (!cls || !cls->InheritsFrom(&TFactoryFunction::StaticClass()))
        return {};
    return TNodePtr(cls.AllocateInstance());
}

// ---------------------------------------------------------------------------------------------
// TProduct

TKOwned<TProduct> TProduct::Create()
{
    return newNode<TProduct>();
}

TKOwned<TProduct> TProduct::Create(TNodePtr factor1, TNodePtr factor2)
{
    TKOwned<TProduct> product = Create();
    product->AddChild(std::move(factor1));
    product->AddChild(std::move(factor2));
    return product;
}

bool TProduct::Compare(const TNodeBase* other) const
{
    return nodeAs<TProduct>(other) && ChildrenMatchInAnyOrder(other);
}

TNodePtr TProduct::Clone() const
{
    TKOwned<TProduct> copy = Create();
    copy->CloneChildrenFrom(*this);
    return copy;
}

void TProduct::Flatten()
{
    FlattenOwnClass();
}

// Rewrites the factors as one power per distinct base, with the sum of the exponents still
// unreduced. m, s, m^-1 becomes m^(1 + -1), s^(1). The caller has to normalise the children
// afterwards to get 1 and s from this.
void TProduct::GroupFactors()
{
    std::vector<TNodePtr> remaining;
    while (ChildCount() > 0)
        remaining.push_back(ExtractChildAt(0));
    size_t next = 0;
    while (next < remaining.size()) {
        // Held until the end of the round, because base points into this node.
        const TNodePtr first = std::move(remaining[next++]);
        const auto* firstPower = nodeAs<TPower>(first.get());
        const TNodeBase* base = firstPower && firstPower->Base() ? firstPower->Base() : first.get();
        TKOwned<TSum> exponents = TSum::Create();
        // A factor that is no power, or a power lacking its exponent, counts with the exponent 1.
        exponents->Add(base != first.get() && firstPower->Exponent() ? firstPower->Exponent()->Clone()
                                                                     : TNodePtr(TConstant::Create(1)));
        for (size_t j = next; j < remaining.size(); ++j) {
            TNodeBase* later = remaining[j].get();
            if (!later)
                continue;
            const auto* power = nodeAs<TPower>(later);
            if (base->Compare(later)) {
                exponents->Add(TConstant::Create(1));
            } else if (power && power->Base() && base->Compare(power->Base())) {
                exponents->Add(power->Exponent() ? power->Exponent()->Clone() : TNodePtr(TConstant::Create(1)));
            } else {
                continue;
            }
            // The factor is used up; its place stays as an empty pointer so that the indices hold,
            // and the loops step over it.
            remaining[j].reset();
        }
        AddChild(TPower::Create(base->Clone(), std::move(exponents)));
        while (next < remaining.size() && !remaining[next])
            ++next;
    }
}

TNodePtr TProduct::NormalizeNode(TNodePtr self, TNodeMathEnv* env, TUnitConversionProtocol& protocol)
{
    // 1. Normal children, one level of factors, equal bases grouped.
    NormalizeChildren(env, protocol);
    MergeOwnClassChildren();
    GroupFactors();
    NormalizeChildren(env, protocol);
    // 2. The constants multiplied into one.
    TKOwned<TConstant> constant;
    // The index stays where it is after an extraction, since the next child has moved into the
    // place.
    for (qsizetype i = 0; i < ChildCount();) {
        if (!nodeAs<TConstant>(Child(i))) {
            ++i;
            continue;
        }
        TKOwned<TConstant> factor(static_cast<TConstant*>(ExtractChildAt(i).release()));
        if (constant)
            constant->SetValue(constant->Value() * factor->Value());
        else
            constant = std::move(factor);
    }
    // 3. The affine constants combined in order.
    TKOwned<TAffineConstant> affine;
    for (qsizetype i = 0; i < ChildCount();) {
        if (!nodeAs<TAffineConstant>(Child(i))) {
            ++i;
            continue;
        }
        TKOwned<TAffineConstant> factor(static_cast<TAffineConstant*>(ExtractChildAt(i).release()));
        if (affine)
            affine->Multiply(*factor);
        else
            affine = std::move(factor);
    }
    // 4. One factor in front.
    if (affine && constant) {
        // The number scales the factor alone, so it acts on the result of the affine map and
        // leaves the offset as it is.
        affine->Multiply(*constant);
        InsertChild(0, std::move(affine));
    } else if (affine) {
        InsertChild(0, std::move(affine));
    } else if (constant) {
        InsertChild(0, std::move(constant));
    }
    // 5. A single factor stands for the product.
    if (ChildCount() == 1)
        return ExtractChildAt(0);
    return self;
}

// ---------------------------------------------------------------------------------------------
// TDivision

TKOwned<TDivision> TDivision::Create(TNodePtr dividend, TNodePtr divisor)
{
    TKOwned<TDivision> division = newNode<TDivision>();
    division->AddChild(std::move(dividend));
    division->AddChild(std::move(divisor));
    return division;
}

bool TDivision::Compare(const TNodeBase* other) const
{
    const auto* division = nodeAs<TDivision>(other);
    return division && ChildCount() == 2 && division->ChildCount() == 2 && Child(0)->Compare(division->Child(0))
        && Child(1)->Compare(division->Child(1));
}

TNodePtr TDivision::Clone() const
{
    TKOwned<TDivision> copy = Create(nullptr, nullptr);
    copy->CloneChildrenFrom(*this);
    return copy;
}

TNodePtr TDivision::NormalizeNode(TNodePtr self, TNodeMathEnv* env, TUnitConversionProtocol& protocol)
{
    NormalizeChildren(env, protocol);
    if (ChildCount() != 2)
        return self;
    TNodePtr dividend = ExtractChildAt(0);
    // Index 0 again: the divisor has moved up after the dividend was taken out.
    TNodePtr divisor = ExtractChildAt(0);
    // a/b becomes a * b^-1, so a division needs no rules of its own: m/4 goes on as m * 4^-1, that
    // is with the factor 0.25, and equal units cancel in GroupFactors.
    TNodePtr product = TProduct::Create(std::move(dividend),
                                        TPower::Create(std::move(divisor), TConstant::Create(-1)));
    return Normalize(std::move(product), env, protocol);
}

// ---------------------------------------------------------------------------------------------
// TSum

TKOwned<TSum> TSum::Create()
{
    return newNode<TSum>();
}

TKOwned<TSum> TSum::Create(TNodePtr summand1, TNodePtr summand2)
{
    TKOwned<TSum> sum = Create();
    sum->AddChild(std::move(summand1));
    sum->AddChild(std::move(summand2));
    return sum;
}

bool TSum::Compare(const TNodeBase* other) const
{
    return nodeAs<TSum>(other) && ChildrenMatchInAnyOrder(other);
}

TNodePtr TSum::Clone() const
{
    TKOwned<TSum> copy = Create();
    copy->CloneChildrenFrom(*this);
    return copy;
}

void TSum::Flatten()
{
    FlattenOwnClass();
}

// Adds up the constants only; equal units are not collected, so a+a keeps two summands. For the
// exponents 1 + -1 from TProduct::GroupFactors the result is the single constant 0, which TPower
// then recognises.
TNodePtr TSum::NormalizeNode(TNodePtr self, TNodeMathEnv* env, TUnitConversionProtocol& protocol)
{
    NormalizeChildren(env, protocol);
    MergeOwnClassChildren();
    bool anyConstant = false;
    double total = 0.0;
    for (qsizetype i = 0; i < ChildCount();) {
        if (const auto* constant = nodeAs<TConstant>(Child(i))) {
            total += constant->Value();
            anyConstant = true;
            ExtractChildAt(i);
        } else {
            ++i;
        }
    }
    // The flag is needed because a total of 0 is a result too: without it the sum 1 + -1 would end
    // up with no child at all.
    if (anyConstant)
        InsertChild(0, TConstant::Create(total));
    if (ChildCount() == 1)
        return ExtractChildAt(0);
    return self;
}

// ---------------------------------------------------------------------------------------------
// TPower

TKOwned<TPower> TPower::Create(TNodePtr base, TNodePtr exponent)
{
    TKOwned<TPower> power = newNode<TPower>();
    power->AddChild(std::move(base));
    power->AddChild(std::move(exponent));
    return power;
}

bool TPower::Compare(const TNodeBase* other) const
{
    const auto* power = nodeAs<TPower>(other);
    return power && ChildCount() == 2 && power->ChildCount() == 2 && Base()->Compare(power->Base())
        && Exponent()->Compare(power->Exponent());
}

TNodePtr TPower::Clone() const
{
    TKOwned<TPower> copy = Create(nullptr, nullptr);
    copy->CloneChildrenFrom(*this);
    return copy;
}

// The rules are tried in order on a base and exponent that are already normal. Number to the power
// of a number comes first, so the rules after it deal with bases that hold something else.
TNodePtr TPower::NormalizeNode(TNodePtr self, TNodeMathEnv* env, TUnitConversionProtocol& protocol)
{
    NormalizeChildren(env, protocol);
    // Only a power built by hand can lack its base or exponent; it stays as it is.
    if (ChildCount() != 2)
        return self;
    const auto* constantBase = nodeAs<TConstant>(Base());
    const auto* constantExponent = nodeAs<TConstant>(Exponent());
    // 1. A number raised to a number.
    if (constantBase && constantExponent)
        return TConstant::Create(std::pow(constantBase->Value(), constantExponent->Value()));
    // 2. The inverse of an affine map.
    if (isConstant(Exponent(), -1.0)) {
        if (const auto* affine = nodeAs<TAffineConstant>(Base())) {
            // The inversion works on a copy; the original goes away with this power.
            TKOwned<TAffineConstant> inverse(static_cast<TAffineConstant*>(affine->Clone().release()));
            inverse->Invert();
            return inverse;
        }
    }
    // 3. and 4.
    if (isConstant(Exponent(), 0.0))
        return TConstant::Create(1);
    if (isConstant(Exponent(), 1.0))
        return ExtractChildAt(0);
    // 5. (x^a)^b is x^(a*b).
    if (auto* inner = nodeAs<TPower>(Base()); inner && inner->ChildCount() == 2) {
        // For (x^2)^3 the 2 is taken from the inner power and the 3 from this one; the inner power
        // gets 2*3 as its exponent and replaces this node. Normalising it again turns the product
        // into 6.
        TNodePtr a = inner->ExtractChildAt(1);
        TNodePtr b = ExtractChildAt(1);
        inner->AddChild(TProduct::Create(std::move(a), std::move(b)));
        return Normalize(ExtractChildAt(0), env, protocol);
    }
    // 6. (f1*f2*...)^e is f1^e * f2^e * ...
    if (nodeAs<TProduct>(Base())) {
        TNodePtr product = ExtractChildAt(0);
        TNodePtr exponent = ExtractChildAt(0);
        // Counts down so that the first factor comes last and can take the exponent itself, while
        // the others get copies. (1000*m)^2 becomes 1000^2 * m^2, and the call below makes 1000000
        // of the first.
        for (qsizetype i = product->ChildCount() - 1; i >= 0; --i) {
            TNodePtr factor = product->ExtractChildAt(i);
            TNodePtr factorExponent = i == 0 ? std::move(exponent) : exponent->Clone();
            product->InsertChild(i, TPower::Create(std::move(factor), std::move(factorExponent)));
        }
        product->NormalizeChildren(env, protocol);
        return product;
    }
    // 7.
    return self;
}

// ---------------------------------------------------------------------------------------------
// TConstant

TKOwned<TConstant> TConstant::Create(double value)
{
    TKOwned<TConstant> constant = newNode<TConstant>();
    constant->value_ = value;
    return constant;
}

bool TConstant::Compare(const TNodeBase* other) const
{
    // The values must be equal to the last bit of rounding; there is no tolerance.
    return isExactly(other, TConstant::StaticClass()) && static_cast<const TConstant*>(other)->value_ == value_;
}

TNodePtr TConstant::Clone() const
{
    TKOwned<TConstant> copy = Create(value_);
    copy->CloneChildrenFrom(*this);
    return copy;
}

QString TConstant::ToString() const
{
    return numberText(value_);
}

// ---------------------------------------------------------------------------------------------
// TUnit

TKOwned<TUnit> TUnit::Create(const QString& unitName)
{
    TKOwned<TUnit> unit = newNode<TUnit>();
    unit->unitName_ = unitName;
    return unit;
}

bool TUnit::Compare(const TNodeBase* other) const
{
    return isExactly(other, TUnit::StaticClass()) && static_cast<const TUnit*>(other)->unitName_ == unitName_;
}

TNodePtr TUnit::Clone() const
{
    TKOwned<TUnit> copy = Create(unitName_);
    copy->CloneChildrenFrom(*this);
    return copy;
}

TNodePtr TUnit::NormalizeNode(TNodePtr self, TNodeMathEnv* env, TUnitConversionProtocol& protocol)
{
    // A unit without a rule is a base unit and stays. The same holds once the expansion has
    // stopped, so that the remaining tree is walked through without any further expansion.
    if (!env || !env->Symbols() || env->ExpansionStopped() || !env->Symbols()->ExistsRule(unitName_))
        return self;
    // Has to come before the rule is parsed and expanded: with a = 2*b and b = 3*a, the a met
    // inside b would otherwise start the same expansion again without end.
    if (env->IsExpanding(unitName_)) {
        env->RecordCycle(unitName_);
        reportCycle(*env, protocol);
        return self;
    }
    // Each unit is expanded once per environment; later uses get a copy, as the stored tree stays
    // with the environment.
    if (const TNodeBase* known = env->KnownExpansion(unitName_))
        return known->Clone();
    TNodePtr definition = Parse(env->Symbols()->GetResult(unitName_), env, protocol);
    // No rule that parses, or a rule that is the unit itself: the unit stays.
    if (!definition || Compare(definition.get()))
        return self;
    TNodePtr normal;
    {
        const ExpansionGuard expanding(*env, unitName_);
        normal = Normalize(std::move(definition), env, protocol);
    }
    // A stopped expansion leaves a partial form, which is neither kept nor handed up: the unit
    // stays, so that the levels above do not carry (and merge) the partial form once each.
    if (!normal || env->ExpansionStopped())
        return self;
    // Can itself stop the expansion, when this tree goes beyond the limit, which is why the state
    // is asked once more afterwards.
    env->RememberExpansion(unitName_, *normal);
    if (env->TooLargeFound())
        reportTooLarge(*env, protocol);
    return normal;
}

// ---------------------------------------------------------------------------------------------
// TWildcard

TKOwned<TWildcard> TWildcard::Create()
{
    return newNode<TWildcard>();
}

void TWildcard::AddSupport(TNodeClass cls)
{
    if (cls)
        supportList_.push_back(cls);
}

// Matches a node of any class in the list, so an empty list matches nothing. The matched node is
// noted, not owned; after a failed comparison the note of an earlier match is still there.
bool TWildcard::Compare(const TNodeBase* other) const
{
    if (!other)
        return false;
    for (const TNodeClass& cls : supportList_) {
        if (other->InheritsFrom(cls)) {
            match_ = other;
            return true;
        }
    }
    return false;
}

TNodePtr TWildcard::Clone() const
{
    TKOwned<TWildcard> copy = Create();
    // The classes are copied, the noted match is not.
    copy->supportList_ = supportList_;
    copy->CloneChildrenFrom(*this);
    return copy;
}

// ---------------------------------------------------------------------------------------------
// TAlias

TKOwned<TAlias> TAlias::Create(const TNodeBase* target)
{
    TKOwned<TAlias> alias = newNode<TAlias>();
    // The target is only pointed to, so it must live at least as long as the alias is used.
    alias->alias_ = target;
    return alias;
}

bool TAlias::Compare(const TNodeBase* other) const
{
    return alias_ && alias_->Compare(other);
}

TNodePtr TAlias::Clone() const
{
    // The copy is one of the target, not a second alias, so it no longer depends on the target's
    // lifetime.
    return alias_ ? alias_->Clone() : TNodePtr(Create(nullptr));
}

// ---------------------------------------------------------------------------------------------
// TAffineFunction

bool TAffineFunction::Compare(const TNodeBase* other) const
{
    return nodeAs<TAffineFunction>(other) != nullptr;
}

TNodePtr TAffineFunction::Clone() const
{
    TKOwned<TAffineFunction> copy = newNode<TAffineFunction>();
    copy->CloneChildrenFrom(*this);
    return copy;
}

TNodePtr TAffineFunction::NormalizeNode(TNodePtr self, TNodeMathEnv* env, TUnitConversionProtocol& protocol)
{
    // The arguments are reduced first, so MakeAffine(1/2, 3*4) also becomes a constant, with the
    // offset 0.5 and the factor 12. If a unit is left in an argument, the function stays as it is.
    NormalizeChildren(env, protocol);
    const auto* offset = nodeAs<TConstant>(Child(0));
    const auto* factor = nodeAs<TConstant>(Child(1));
    if (ChildCount() == 2 && offset && factor)
        return TAffineConstant::Create(offset->Value(), factor->Value());
    return self;
}

// ---------------------------------------------------------------------------------------------
// TAffineConstant

TKOwned<TAffineConstant> TAffineConstant::Create(double offset, double factor)
{
    TKOwned<TAffineConstant> affine = newNode<TAffineConstant>();
    affine->offset_ = offset;
    affine->factor_ = factor;
    return affine;
}

void TAffineConstant::Multiply(const TAffineConstant& a)
{
    // Applies this map first and a second: ((x+o1)*f1 + o2)*f2 is (x + o1 + o2/f1) * f1*f2. The
    // offset needs the old factor, so it must be computed first. (x+1)*2 followed by (x+4)*3 gives
    // 1 + 4/2 = 3 and 6; x = 5 leads to 48 both ways.
    offset_ = offset_ + a.offset_ / factor_;
    factor_ = factor_ * a.factor_;
}

void TAffineConstant::Multiply(const TConstant& k)
{
    factor_ = factor_ * k.Value();
}

void TAffineConstant::Invert()
{
    // From y = (x+o)*f follows x = (y - f*o) * (1/f), again with the offset computed from the old
    // factor. (x+3)*2 becomes (x-6)*0.5: 5 goes to 16, and 16 back to 5.
    offset_ = -factor_ * offset_;
    factor_ = 1.0 / factor_;
}

bool TAffineConstant::Compare(const TNodeBase* other) const
{
    if (!isExactly(other, TAffineConstant::StaticClass()))
        return false;
    const auto* affine = static_cast<const TAffineConstant*>(other);
    return affine->offset_ == offset_ && affine->factor_ == factor_;
}

TNodePtr TAffineConstant::Clone() const
{
    TKOwned<TAffineConstant> copy = Create(offset_, factor_);
    copy->CloneChildrenFrom(*this);
    return copy;
}

QString TAffineConstant::ToString() const
{
    QString text = QStringLiteral("x->");
    // Offset 3 and factor 2 are shown as "x->(x+3)*2", offset 0 and factor 1 as "x->x". A negative
    // offset brings its own minus sign, so "+" is written only for a positive one.
    if (offset_ != 0)
        text += u'(';
    text += u'x';
    if (offset_ > 0)
        text += u'+';
    if (offset_ != 0)
        text += numberText(offset_) + u')';
    if (factor_ != 1)
        text += u'*' + numberText(factor_);
    return text;
}

// ---------------------------------------------------------------------------------------------
// Conversions

bool ConvertUnitNodes(const SymbolSource* symbols, const TNodeBase* source, const TNodeBase* destination,
                      TUnitConversionProtocol& protocol, TKOwned<TAffineConstant>& affineConstant)
{
    // Cleared first, so that after a failure the caller never holds the result of an earlier
    // conversion.
    affineConstant.reset();
    if (!source || !destination)
        return false;
    TNodeMathEnv env(symbols);
    // Copies are normalised, so the trees of the caller stay unchanged and can still be named in
    // the message below. One environment serves all three calls, so a unit expanded for the source
    // is ready for the destination.
    TNodePtr normalSource = TNodeBase::Normalize(source->Clone(), &env, protocol);
    TNodePtr normalDestination = TNodeBase::Normalize(destination->Clone(), &env, protocol);
    const TNodePtr rest = TNodeBase::Normalize(
        TDivision::Create(std::move(normalSource), std::move(normalDestination)), &env, protocol);
    if (env.ExpansionStopped()) {
        // The rest of a stopped expansion means nothing; the cycle or the size is the reason.
        reportStoppedExpansion(env, protocol);
        return false;
    }
    if (const auto* constant = nodeAs<TConstant>(rest.get())) {
        // With km = 1000*m, km to m leaves the number 1000, which is the map with offset 0 and
        // factor 1000.
        affineConstant = TAffineConstant::Create(0, constant->Value());
        protocol.Code = TUnitConversionResult::Success;
        return true;
    }
    if (const auto* affine = nodeAs<TAffineConstant>(rest.get())) {
        affineConstant = TAffineConstant::Create(affine->Offset(), affine->Factor());
        protocol.Code = TUnitConversionResult::Success;
        return true;
    }
    // What is left still contains units, as for m to s, so the two do not measure the same thing;
    // the rest in the message shows what did not cancel.
    protocol.Reason = QStringLiteral("Es konnte keine Konvertierung von '") + source->ToString()
        + QStringLiteral("' nach '") + destination->ToString() + QStringLiteral("' gefunden werden. Rest: '")
        + rest->ToString() + u'\'';
    protocol.Code = TUnitConversionResult::FailedConverting;
    return false;
}

bool FindUnitConversion(const SymbolSource* symbols, const QString& source, const QString& destination,
                        TUnitConversionProtocol& protocol, TKOwned<TAffineConstant>& affineConstant)
{
    affineConstant.reset();
    // Serves the parsing only; ConvertUnitNodes creates its own environment, so no expansion is
    // carried over from one conversion to the next.
    TNodeMathEnv env(symbols);
    const TNodePtr sourceNode = parseUnitText(source, env, protocol);
    if (!sourceNode)
        return false;
    // Parsed only after the source has succeeded, so the protocol holds the error of the source
    // when both texts are wrong.
    const TNodePtr destinationNode = parseUnitText(destination, env, protocol);
    if (!destinationNode)
        return false;
    return ConvertUnitNodes(symbols, sourceNode.get(), destinationNode.get(), protocol, affineConstant);
}
