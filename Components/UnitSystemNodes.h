#pragma once

// The unit-expression engine: parses unit expressions such as "kg*m/s^2" into trees of nodes,
// normalises them into products of powers with one numeric or affine factor, expands units
// through the definitions a symbol source gives, and finds the conversion between two units as
// an affine map x -> (x + offset) * factor. The engine knows no unit itself.
//
// Nodes are plain objects with a class reference (TK_DECLARE_CLASS), released through Free()
// (TNodePtr does that). A node owns its children and frees them with itself. Normalize takes
// over its node and returns the node to continue with: the same node changed in place, or a
// replacement (the old node is then gone).
//
// Texts: numbers are read and written with "." as decimal separator whatever the locale, so a
// constant's text parses back. Failures never raise: they are reported in the protocol.

#include "core/model/TK_ClassDescriptor.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <map>
#include <vector>

class TNodeBase;
class TNodeMathEnv;

using TNodePtr = TKOwned<TNodeBase>;
// The class type of the nodes.
using TNodeClass = TKClassRef<TNodeBase>;

// Deeper texts are refused by the parser (a bracket or an operator of a chain is one level):
// the trees stay shallow enough for the recursive operations of the nodes.
constexpr int UnitExpressionMaxDepth = 200;

enum class TUnitConversionResult {
    Success,
    FailedParsing,
    FailedConverting,
    InternalError,   // declared only; the engine never sets it
};

// Why a parse or a conversion failed. PositionHint counts characters from 1.
struct TUnitConversionProtocol {
    QString Reason;
    TUnitConversionResult Code = TUnitConversionResult::Success;
    QString Term;
    int PositionHint = 0;
};

// What the engine asks of the unit system: which texts may stand as units, which units have a
// defining expression, and that expression. Units without a rule end the expansion.
class SymbolSource {
public:
    virtual bool ExistsSymbol(const QString& symbol) const = 0;
    virtual bool ExistsRule(const QString& rule) const = 0;
    // Asked only after ExistsRule was true.
    virtual QString GetResult(const QString& rule) const = 0;

protected:
    virtual ~SymbolSource() = default;
};

class IFunctionSource {
public:
    // The node class of the function with the name, or none.
    virtual TNodeClass FindFunction(const QString& name) const = 0;

protected:
    virtual ~IFunctionSource() = default;
};

// Units whose expanded definitions together exceed this many nodes stop the expansion: sums of
// units never collapse, so definitions that share long chains could grow without bound.
constexpr qsizetype UnitExpansionMaxNodes = 10000;

// The environment of parsing and normalising: the symbol source (not owned; may be none) and
// the function source, which is the environment itself. It also keeps the units being
// expanded, so that a cyclic definition ends the expansion instead of recursing for ever, and
// the normal form of each unit expanded once, so that a unit met again is not expanded again.
class TNodeMathEnv : public IFunctionSource {
public:
    explicit TNodeMathEnv(const SymbolSource* symbols);
    ~TNodeMathEnv() override;
    TNodeMathEnv(const TNodeMathEnv&) = delete;
    TNodeMathEnv& operator=(const TNodeMathEnv&) = delete;

    const SymbolSource* Symbols() const { return FSymbols; }
    const IFunctionSource* FunctionSource() const { return this; }
    // "MakeAffine" (exactly) gives TAffineFunction; every other name none.
    TNodeClass FindFunction(const QString& name) const override;

    // Expansion of unit definitions (TUnit::Normalize). A unit met again while its own
    // definition is expanded closes a cycle: the cycle is recorded and no unit is expanded any
    // more in this environment.
    bool IsExpanding(const QString& unitName) const { return FExpanding.contains(unitName); }
    void BeginExpansion(const QString& unitName) { FExpanding.append(unitName); }
    void EndExpansion() { FExpanding.removeLast(); }
    void RecordCycle(const QString& unitName);
    bool CycleFound() const { return !FCycle.isEmpty(); }
    // The units of the first cycle found, joined by " -> " ("a -> b -> a"); empty when none.
    const QString& Cycle() const { return FCycle; }

    // The normal form of the unit's definition found earlier in this environment (owned by
    // the environment), or none.
    const TNodeBase* KnownExpansion(const QString& unitName) const;
    // Keeps a copy of the unit's normal form. When all kept forms together exceed
    // UnitExpansionMaxNodes, the unit is recorded as too large and no unit is expanded any more.
    void RememberExpansion(const QString& unitName, const TNodeBase& normalForm);
    bool TooLargeFound() const { return !FTooLarge.isEmpty(); }
    // The unit whose expansion passed the limit; empty when none.
    const QString& TooLarge() const { return FTooLarge; }
    // A cycle or a too large expansion stopped the expansion.
    bool ExpansionStopped() const { return CycleFound() || TooLargeFound(); }

private:
    const SymbolSource* FSymbols;   // not owned
    QStringList FExpanding;
    QString FCycle;
    QString FTooLarge;
    std::map<QString, TNodePtr> FKnown;
    qsizetype FKnownNodes = 0;
};

// ---------------------------------------------------------------------------------------------
// The abstract node: parent link (not owned) and the owned, ordered children.
class TNodeBase : public TKBaseObject {
    TK_DECLARE_CLASS(TNodeBase, TKBaseObject)
public:
    // Parses the whole text (brackets, units, numbers, function calls and the operators "*",
    // "/", "+" and "^"). None for an empty or blank text (the protocol untouched) and for a
    // text that does not parse (the protocol tells why, Code FailedParsing). Without an
    // environment no text is a unit and no name a function.
    static TNodePtr Parse(const QString& str, TNodeMathEnv* env, TUnitConversionProtocol& protocol);
    // Takes over the node and returns its normal form; none stays none.
    static TNodePtr Normalize(TNodePtr node, TNodeMathEnv* env, TUnitConversionProtocol& protocol);

    TNodeBase* Parent() const { return parent_; }
    qsizetype ChildCount() const { return qsizetype(children_.size()); }
    // The child at the index (0-based); none outside the list.
    TNodeBase* Child(qsizetype index) const;
    qsizetype IndexOfChild(const TNodeBase* node) const;

    // Appends the node (none is ignored) and becomes its parent.
    void AddChild(TNodePtr node);
    // Inserts the node at the index (clamped to the list).
    void InsertChild(qsizetype index, TNodePtr node);
    // Removes the child without freeing it and clears its parent; none outside the list or
    // for a node that is no child.
    TNodePtr ExtractChildAt(qsizetype index);
    TNodePtr ExtractChild(TNodeBase* node);
    // Replaces each child by its normalised result, in order.
    void NormalizeChildren(TNodeMathEnv* env, TUnitConversionProtocol& protocol);

    // With this node as the pattern: whether the other node matches it.
    virtual bool Compare(const TNodeBase* other) const = 0;
    // A deep copy.
    virtual TNodePtr Clone() const = 0;
    // Products and sums take the children of child products (sums) into their own list.
    virtual void Flatten();
    // The class name with the children's texts: "TProduct(m, TPower(s, -1))".
    virtual QString ToString() const;

protected:
    TNodeBase() = default;
    // The normalisation of this node; self owns this node. The node itself here.
    virtual TNodePtr NormalizeNode(TNodePtr self, TNodeMathEnv* env, TUnitConversionProtocol& protocol);
    // Flattens the children, then replaces each child of this node's own class by that child's
    // children, in place and in order.
    void FlattenOwnClass();
    // The second step alone, for children that are flat already (normalised ones).
    void MergeOwnClassChildren();
    // Appends clones of the children of the source.
    void CloneChildrenFrom(const TNodeBase& source);
    // Whether the children of both nodes match each other in some order (each child of this
    // node matches a different child of the other), with as many children on both sides.
    bool ChildrenMatchInAnyOrder(const TNodeBase* other) const;

    TNodeBase* parent_ = nullptr;   // not owned
    std::vector<TNodePtr> children_;
};

// A node whose arguments are its children.
class TFunction : public TNodeBase {
    TK_DECLARE_CLASS(TFunction, TNodeBase)
protected:
    TFunction() = default;
};

// A function made by its class: the class's constructor is the descriptor's allocator.
class TFactoryFunction : public TFunction {
    TK_DECLARE_CLASS(TFactoryFunction, TFunction)
public:
    // A new, empty function node of the class; none for none or an abstract class.
    static TNodePtr Create(TNodeClass cls);

protected:
    TFactoryFunction() = default;
};

// A binary operator of the parser.
class TOperatorFunction : public TFunction {
    TK_DECLARE_CLASS(TOperatorFunction, TFunction)
public:
    virtual int GetPrecedence() const = 0;
    int Precedence() const { return GetPrecedence(); }

protected:
    TOperatorFunction() = default;
};

// The product of its children; precedence 8.
class TProduct : public TOperatorFunction {
    TK_DECLARE_CLASS(TProduct, TOperatorFunction)
public:
    static TKOwned<TProduct> Create();
    static TKOwned<TProduct> Create(TNodePtr factor1, TNodePtr factor2);
    void Multiply(TNodePtr factor) { AddChild(std::move(factor)); }

    int GetPrecedence() const override { return 8; }
    bool Compare(const TNodeBase* other) const override;
    TNodePtr Clone() const override;
    void Flatten() override;

protected:
    TProduct() = default;
    TNodePtr NormalizeNode(TNodePtr self, TNodeMathEnv* env, TUnitConversionProtocol& protocol) override;

private:
    // Groups equal bases into powers with the sum of their exponents.
    void GroupFactors();
};

// Child 0 the dividend, child 1 the divisor; precedence 8.
class TDivision : public TOperatorFunction {
    TK_DECLARE_CLASS(TDivision, TOperatorFunction)
public:
    static TKOwned<TDivision> Create(TNodePtr dividend, TNodePtr divisor);

    int GetPrecedence() const override { return 8; }
    bool Compare(const TNodeBase* other) const override;
    TNodePtr Clone() const override;

protected:
    TDivision() = default;
    TNodePtr NormalizeNode(TNodePtr self, TNodeMathEnv* env, TUnitConversionProtocol& protocol) override;
};

// The sum of its children; precedence 5.
class TSum : public TOperatorFunction {
    TK_DECLARE_CLASS(TSum, TOperatorFunction)
public:
    static TKOwned<TSum> Create();
    static TKOwned<TSum> Create(TNodePtr summand1, TNodePtr summand2);
    void Add(TNodePtr elem) { AddChild(std::move(elem)); }

    int GetPrecedence() const override { return 5; }
    bool Compare(const TNodeBase* other) const override;
    TNodePtr Clone() const override;
    void Flatten() override;

protected:
    TSum() = default;
    TNodePtr NormalizeNode(TNodePtr self, TNodeMathEnv* env, TUnitConversionProtocol& protocol) override;
};

// Child 0 the base, child 1 the exponent; precedence 10.
class TPower : public TOperatorFunction {
    TK_DECLARE_CLASS(TPower, TOperatorFunction)
public:
    static TKOwned<TPower> Create(TNodePtr base, TNodePtr exponent);

    TNodeBase* Base() const { return Child(0); }
    TNodeBase* Exponent() const { return Child(1); }

    int GetPrecedence() const override { return 10; }
    bool Compare(const TNodeBase* other) const override;
    TNodePtr Clone() const override;

protected:
    TPower() = default;
    TNodePtr NormalizeNode(TNodePtr self, TNodeMathEnv* env, TUnitConversionProtocol& protocol) override;
};

// A number.
class TConstant : public TNodeBase {
    TK_DECLARE_CLASS(TConstant, TNodeBase)
public:
    static TKOwned<TConstant> Create(double value);

    double Value() const { return value_; }
    void SetValue(double value) { value_ = value; }

    bool Compare(const TNodeBase* other) const override;
    TNodePtr Clone() const override;
    // The general float text of up to 15 significant digits, "." as decimal separator.
    QString ToString() const override;

protected:
    TConstant() = default;

private:
    double value_ = 0.0;
};

// A unit symbol.
class TUnit : public TNodeBase {
    TK_DECLARE_CLASS(TUnit, TNodeBase)
public:
    static TKOwned<TUnit> Create(const QString& unitName);

    const QString& UnitName() const { return unitName_; }

    bool Compare(const TNodeBase* other) const override;
    TNodePtr Clone() const override;
    QString ToString() const override { return unitName_; }

protected:
    TUnit() = default;
    // Expands the unit into its definition (normalised), when the symbol source has one.
    TNodePtr NormalizeNode(TNodePtr self, TNodeMathEnv* env, TUnitConversionProtocol& protocol) override;

private:
    QString unitName_;
};

// A pattern that matches any node of the supported classes (or of classes derived from them)
// and remembers the node it matched last.
class TWildcard : public TNodeBase {
    TK_DECLARE_CLASS(TWildcard, TNodeBase)
public:
    static TKOwned<TWildcard> Create();

    void AddSupport(TNodeClass cls);
    // The node of the last successful Compare; not owned.
    const TNodeBase* Match() const { return match_; }

    bool Compare(const TNodeBase* other) const override;
    // A wildcard with the same supported classes and no match.
    TNodePtr Clone() const override;

protected:
    TWildcard() = default;

private:
    mutable const TNodeBase* match_ = nullptr;   // not owned
    std::vector<TNodeClass> supportList_;
};

// A pattern that stands for another node.
class TAlias : public TNodeBase {
    TK_DECLARE_CLASS(TAlias, TNodeBase)
public:
    static TKOwned<TAlias> Create(const TNodeBase* target);

    const TNodeBase* Target() const { return alias_; }

    // The target's Compare; false without a target.
    bool Compare(const TNodeBase* other) const override;
    // A copy of the target (an empty alias without one).
    TNodePtr Clone() const override;

protected:
    TAlias() = default;

private:
    const TNodeBase* alias_ = nullptr;   // not owned
};

// The function MakeAffine(offset, factor).
class TAffineFunction : public TFactoryFunction {
    TK_DECLARE_CLASS(TAffineFunction, TFactoryFunction)
public:
    // Another affine function matches (its arguments are not compared).
    bool Compare(const TNodeBase* other) const override;
    TNodePtr Clone() const override;

protected:
    TAffineFunction() = default;
    // Two constant arguments give the affine constant; otherwise the function stays.
    TNodePtr NormalizeNode(TNodePtr self, TNodeMathEnv* env, TUnitConversionProtocol& protocol) override;
};

// The affine map x -> (x + offset) * factor.
class TAffineConstant : public TNodeBase {
    TK_DECLARE_CLASS(TAffineConstant, TNodeBase)
public:
    static TKOwned<TAffineConstant> Create(double offset, double factor);

    double Offset() const { return offset_; }
    double Factor() const { return factor_; }

    // This map first, then a.
    void Multiply(const TAffineConstant& a);
    // This map first, then the scaling by the constant.
    void Multiply(const TConstant& k);
    // The inverse map.
    void Invert();
    double Transform(double x) const { return (x + offset_) * factor_; }

    bool Compare(const TNodeBase* other) const override;
    TNodePtr Clone() const override;
    // "x->(x+273.15)", "x->(x-32)*0.5", "x->x*1000".
    QString ToString() const override;

protected:
    TAffineConstant() = default;

private:
    double offset_ = 0.0;
    double factor_ = 1.0;
};

// ---------------------------------------------------------------------------------------------
// Conversions. A value in the source unit becomes (value + offset) * factor in the destination
// unit. On success Code is Success and affineConstant the caller's; otherwise it is none and
// the protocol tells why (FailedParsing, or FailedConverting with the rest that remained, or
// the cycle of a cyclic definition).

bool ConvertUnitNodes(const SymbolSource* symbols, const TNodeBase* source, const TNodeBase* destination,
                      TUnitConversionProtocol& protocol, TKOwned<TAffineConstant>& affineConstant);
// Parses both texts and converts them. An empty or blank text fails as a parse error.
bool FindUnitConversion(const SymbolSource* symbols, const QString& source, const QString& destination,
                        TUnitConversionProtocol& protocol, TKOwned<TAffineConstant>& affineConstant);
