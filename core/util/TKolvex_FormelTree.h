#pragma once

#include "core/collections/TStringList.h"
#include "core/util/FormatSettings.h"
#include "core/model/TK_KolvexTree.h"

#include <QtCore/QString>
#include <QtCore/QStringView>

#include <array>
#include <memory>
#include <vector>

// The formula evaluator: a one-line formula of numbers, quoted strings, arithmetic, comparisons,
// logical operators and named functions is parsed into a tree of captioned nodes and
// calculated. Formulas carry no variables; callers put literal values in before.
//
// Every node is a TKClass_KolvexTreeNode whose caption first holds its sub-expression and, once
// the node is split, the operator text or the function name; its operands are its children.
// Between nodes values travel as texts: numbers (booleans as 1 and 0) in the value-text form of
// FormulaValueText, strings as string literals are written: in single quotes, with every quote
// of the value doubled ('it''s' is the text it's).
//
// Operators by slot (priority in brackets; a lower priority binds more loosely): 1 "+" (3),
// 2 "-" (3), 3 "*" (4), 4 "/" (4), 5 "=", 6 "<", 7 ">", 8 "<>", 9 "<=", 10 ">=" (all 2),
// 11 "or" (0), 12 "and" (0), 13 "not" (1), 14 "^" (5); every function has priority 5.
// Operators of equal priority group from the left; at equal priority an operator is split
// before a function name (2^sin(1) is 2 raised to sin(1)).
//
// Signs: a "-" or "+" directly after an operator, "(" or "," belongs to the operand after it
// (3*-2 is -6, 2^-1 is 0.5), and so does the sign of a number's exponent (1E-5). A leading "-"
// negates, a leading "+" leaves the operand as it is; -2^2 is -4.
//
// Calling order: CreateRoot, optionally InitFunctions and AddFunction for a custom function
// set, SetExpression, test BuildError, Calculate, test CalcError, read the result that fits
// ExpressionType.

// The type of a formula and of each node.
enum FormulaType : quint8 { NumType, StringType, BoolType };

// The routine that calculates the registered functions. Parameter is the function name, then
// for each argument "/" and its value text; a non-zero ErrorCode is a calculation error.
using CalcFuncType = QString (*)(const QString& Parameter, qint32& ErrorCode);

// Value texts: the extended default scientific form, width 23, 15 significant digits, "." as
// separator and a four-digit exponent (1 is " 1.00000000000000E+0000"). Values that are no
// finite number are written "INF", "-INF" and "NAN", right-aligned.
QString FormulaValueText(double value);
// Reads a value text: blanks around it are allowed, "." is the separator, and the three
// non-finite forms of FormulaValueText are read back. False for anything else.
bool ReadFormulaValueText(QStringView text, double& value);

// The function set installed by InitSpezFunctions: max, min, sin, cos, tan, arctan, arcsin,
// arccos, cotan, secant, cosecant, exp, ln, log, sqr, sqrt, abs, round, concat, reverse.
// Error code 7 for a logarithm of a number not above 0, 8 for a square root of a negative
// number; -1 for a name it does not know.
QString StandardCalcFunction(const QString& Parameter, qint32& ErrorCode);

class TKolvex_FormelTree : public TKClass_KolvexTree {
    TK_DECLARE_CLASS(TKolvex_FormelTree, TKClass_KolvexTree)
public:
    static constexpr int OperatorCount = 14;
    // Deeper nesting of brackets or operands is build error 5: building, the type check and
    // the calculation recurse over the tree.
    static constexpr int MaxNestingDepth = 256;

    // The formula as prepared by SetExpression. Setting it discards the previous tree, errors
    // and results and builds the new tree.
    QString Expression() const { return FExpression; }
    void SetExpression(const QString& value);
    // Calculates the built formula; nothing on a build error or for an empty formula. May be
    // called again: it recalculates from the tree.
    void Calculate();

    qint32 BuildError() const { return FBuildError; }
    QString BuildErrorText() const { return FBuildErrorText; }
    FormulaType ExpressionType() const { return FExpressionType; }
    QString ResultString() const { return FResultString; }
    bool ResultBool() const { return FResultBool; }
    double ResultVal() const { return FResultVal; }
    qint32 CalcError() const { return FCalcError; }
    QString CalcErrorText() const { return FCalcErrorText; }

    // The standard function set with StandardCalcFunction.
    void InitSpezFunctions();
    // Empties the function list; calcFunc calculates the functions registered afterwards.
    void InitFunctions(CalcFuncType calcFunc);
    // Registers a function: the name (letters A-Z, a-z only) and its type letters, one per
    // argument and one for the result: z number, s string, b boolean. False, with nothing
    // added, for an empty or invalid name or types. Formulas are matched in lower case, so a
    // name with capitals is never found.
    bool AddFunction(const QString& Name, const QString& Types);
    // The registered functions, "name types" each (no objects). Owned by the tree.
    const TStringList* FunctionList() const { return FFunctionList.get(); }
    CalcFuncType CalcFunction() const { return FCalcFunction; }

    // Operand leaves: OperandToken(n) in a formula stands for operand n (from 0). The operand
    // types are declared before SetExpression; the values are bound before each Calculate and
    // never become formula text. An operand without a value (or one declared missing) is
    // calculation error 9.
    static QString OperandToken(int index);
    void SetOperandTypes(std::vector<FormulaType> types);
    void SetOperandNumber(int index, double value);
    void SetOperandString(int index, const QString& value);
    void SetOperandBool(int index, bool value);
    void SetOperandMissing(int index);

    // Fills OpName with the operator texts; overrides change the texts only, the priority and
    // the meaning stay with the slot.
    virtual void SetOpNames();

protected:
    TKolvex_FormelTree() = default;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

    // The operator texts by slot 1..14 (index 0 is unused).
    std::array<QString, OperatorCount + 1> OpName;

    // For subclasses that parse a notation of their own with the same splitting rule: gives
    // the slot a priority and switches its letter rule (a word operator never matches next to
    // a letter) on or off. The evaluator's own calculation keeps the slot's meaning.
    void SetSlotRule(int slot, int priority, bool wordRule);
    // Skips the type check of the finished tree (the tree is then no formula to calculate).
    void SetSkipTypeCheck(bool skip) { FSkipTypeCheck = skip; }

private:
    struct Candidate {
        QString name;      // lower case, as matched
        int number = 0;    // operator slot, or OperatorCount + function number
        int priority = 0;
        bool word = false; // no letter may stand before or after it
    };
    struct SplitPoint {
        qsizetype position = -1;
        int number = 0;
    };
    struct FunctionInfo {
        QString name;
        QString types;
    };

    void SetBuildError(qint32 code);
    void PrepareCandidates();
    void BuildTree();
    void BuildNode(TKClass_KolvexTreeNode* node, int depth);
    void BuildFunctionNode(TKClass_KolvexTreeNode* node, const QString& text, qsizetype position, int function,
                           int depth);
    SplitPoint FindSplitOperator(const QString& text) const;
    bool IsSignAt(const QString& lower, qsizetype position) const;
    bool EndsWithOperator(const QString& lower, qsizetype end) const;
    FormulaType CheckNodeType(const TKClass_KolvexTreeNode* node);
    QString CalculateNode(const TKClass_KolvexTreeNode* node);
    // The operator slot or OperatorCount + function number the caption names; 0 for a leaf.
    int NodeNumber(const QString& caption) const;
    TKClass_KolvexTreeNode* AddChildNode(TKClass_KolvexTreeNode* parent, const QString& text);

    QString FExpression;
    FormulaType FExpressionType = NumType;
    qint32 FBuildError = 0;
    QString FBuildErrorText;
    qint32 FCalcError = 0;
    QString FCalcErrorText;
    QString FResultString;
    bool FResultBool = false;
    double FResultVal = 0.0;
    std::unique_ptr<TStringList> FFunctionList;
    std::vector<FunctionInfo> FFunctions;   // FFunctionList parsed, in the same order
    CalcFuncType FCalcFunction = nullptr;
    std::vector<FormulaType> FOperandTypes;
    std::vector<QString> FOperandValues;   // value texts; null while missing

    // Prepared from OpName and the functions when a formula is set and either has changed.
    bool FFunctionsChanged = true;
    bool FSkipTypeCheck = false;
    // Slot rules set by SetSlotRule; -1 keeps the slot's own.
    std::array<qint8, OperatorCount + 1> FSlotPriority{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::array<qint8, OperatorCount + 1> FSlotWordRule{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    bool SlotWordRule(int slot) const;
    std::array<QString, OperatorCount + 1> FPreparedOpNames;
    std::vector<Candidate> FCandidates;
    std::vector<FunctionInfo> FPreparedFunctions;
    // Indices into FCandidates by the first character of the name (ASCII; 0 for others).
    std::array<std::vector<int>, 128> FCandidatesByFirstChar;
};

// The free functions make a tree of their own and free it again.

// True with the numeric result when the formula builds and calculates without error; false on
// a build or calculation error, a result that is no finite number, or any exception (none is
// passed on). An empty formula gives true and 0.
bool CalculateFormula(const QString& formula, double& value);
// As CalculateFormula; message is empty on success, else the build error text, message 7525
// for calculation error 7, 7526 for 8, the calculation error text for others, or the message of
// a caught exception (std::exception and its descendants; others pass on).
bool CalculateFormulaWithMessage(const QString& formula, double& value, QString& message);
// A formula followed by an optional option in square brackets, "OnError:Result=false" or
// "OnError:Result=true" (without regard to case): the bracketed part that ends the text, while
// brackets inside the formula's string literals are the formula's. A build or calculation error
// gives the option's result, or without one raises std::runtime_error with the error text.
// Otherwise the boolean result (false for a formula that is not boolean).
bool EvaluateFormulaCondition(const QString& text);
// The text of one macro that begins with "%CALC": "%CALC[formula@format]". The formula ("," read
// as ".", "<" as a blank) is calculated and written in the shortest general form, with the
// decimal separator of the settings when localeSeparator is set, else with "."; a format is
// then applied by FormatValueBySpec with the reference value and the settings. Empty when the formula is empty or
// fails.
void FormatCalcMacroValue(const QString& macroText, bool localeSeparator, double referenceValue, QString& result,
                          const TFormatSettings& settings = FormatSettings());
// Every "%CALC" macro of the text (found without regard to case, up to the next "]") replaced by
// FormatCalcMacroValue; from a "%CALC" without "]" on the text stays as it is.
void ReplaceCalcMacros(const QString& text, bool localeSeparator, double referenceValue, QString& result);
