#pragma once

#include "core/collections/TStringList.h"
#include "core/model/TK_Kolvex.h"

#include <QtCore/QChar>
#include <QtCore/QString>

#include <memory>
#include <vector>

class TKClass_FieldDefs;
class TKClass_Record;
class TKolvex_FormelTree;

// Selection conditions: formulas of the formula evaluator in which $FIELD$ references and the
// record clauses INTREE, HAS, LIKE, =NULL and <>NULL stand for the values of one record (or of
// one tested value, "$%CELLTEXT$"). A condition is parsed once; every field reference becomes an
// operand of the formula tree that is bound to the record's typed value, every clause a truth
// operand. Values never become formula text, so quotes or "[" in a value cannot change the
// condition. The reduced text (the values written as literals) is only built for messages.

enum Tint_OpParamType : quint8 { opt_FieldValue, opt_InTree, opt_Like, opt_Has, opt_IsNULL, opt_IsNotNULL };

// The FldTypeOpt bits (as TKClass_FieldDef::GetFieldTypeOpt gives them).
constexpr qint32 FldTypeOpt_Numeric = 0x2;
constexpr qint32 FldTypeOpt_Date = 0x4;

// One operand of a parsed condition.
class int_OpParam {
public:
    Tint_OpParamType OpType = opt_FieldValue;
    // The reference as written, or the clause placeholder "$§OPCODE_n$".
    QString OpName;
    bool OpNot = false;
    qint32 FldIndex = -1;
    qint32 FldTypeOpt = 0;
    // The LIKE pattern.
    QString OpValue;
    // The codes satisfying an INTREE clause, sorted; none without a code tree.
    std::unique_ptr<TStringList> TreeCodes;
    // The patterns of a HAS clause; none without the field.
    std::unique_ptr<TStringList> OpCodeList;
};

// The operands of one parsed condition, with the formula tree built from the parsed text on the
// first evaluation and used for every further record.
class int_OpParams {
public:
    int_OpParams();
    ~int_OpParams();
    int_OpParams(const int_OpParams&) = delete;
    int_OpParams& operator=(const int_OpParams&) = delete;

    qsizetype Count() const { return static_cast<qsizetype>(FItems.size()); }
    int_OpParam* Item(qsizetype index) const { return FItems.at(static_cast<std::size_t>(index)).get(); }
    int_OpParam* Add();
    void Clear();
    // The operand with that name (ignoring case), none when absent.
    int_OpParam* Find(const QString& opName) const;

    // The formula trees built from the parsed text (opaque).
    struct Compiled;

private:
    friend struct KolvexSelections_Evaluator;
    std::vector<std::unique_ptr<int_OpParam>> FItems;
    std::unique_ptr<Compiled> FCompiled;
};

void ParseCondition(const TKClass_FieldDefs* FieldDefs, qint32 CellTypeOpt, const QString& Condition,
                    QString& Parsed, int_OpParams& Operands);

// Decides the parsed condition for the record (or for Value when Record is none). Raises
// std::runtime_error on an evaluation error unless the condition carries an OnError option.
// Reduced receives the condition with the values written as literals.
bool EvaluateParsedCondition(const QString& Parsed, int_OpParams& Operands, const TKClass_Record* Record,
                             QChar SingleJoker, QChar MultiJoker, bool& ValueMissing, bool Strict,
                             bool EmptyNumberAsEmpty, QString& Reduced, const QString& Value);
// As above; the reduced text is built only when Reduced is given.
bool EvaluateParsedCondition(const QString& Parsed, int_OpParams& Operands, const TKClass_Record* Record,
                             QChar SingleJoker, QChar MultiJoker, bool& ValueMissing, bool Strict,
                             bool EmptyNumberAsEmpty, QString* Reduced, const QString& Value);

bool EvaluateValueCondition(const QString& Value, const QString& Condition, qint32 CellTypeOpt, QChar SingleJoker,
                            QChar MultiJoker, bool EmptyNumberAsEmpty);
bool EvaluateRecordCondition(const QString& Condition, const TKClass_Record* Record,
                             const TKClass_FieldDefs* FieldDefs, QChar SingleJoker, QChar MultiJoker,
                             bool& ValueMissing, bool EmptyNumberAsEmpty);
bool EvaluateRecordSelection(const QString& Condition, const TKClass_Record* Record,
                             const TKClass_FieldDefs* FieldDefs);

// The text of a failed selection: message 3291, the condition and, with a reduced text,
// message 3292 and that text.
QString SelectionErrorText(const QString& Condition, const QString& Reduced);
