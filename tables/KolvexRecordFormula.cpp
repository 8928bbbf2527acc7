/*
 * Calculates a formula whose "$NAME$" references stand for fields of a record.
 * CalculateFormulaForRecord hands the call to the installed implementation, or to the built-in
 * evaluator when there is none. The built-in one works in steps that depend on each other: replace
 * the references by operand tokens, declare the operand types, build the tree, bind the record's
 * values, calculate and convert the result to a number. The installed pointer is shared by the
 * whole program and not owned, so it must be uninstalled before its object is destroyed.
 */
#include "tables/KolvexRecordFormula.h"

#include "core/model/TK_Kolvex.h"
#include "core/util/NumberParsing.h"
#include "core/util/TKolvex_FormelTree.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"

#include <cmath>
#include <vector>

namespace {

IKolvexRecordFormulas* gFormulas = nullptr;

struct FieldOperand {
    QString name;   // upper case, without the "$"
    qint32 fieldIndex = -1;
    bool numeric = false;
};

} // namespace

IKolvexRecordFormulas* InstallKolvexRecordFormulas(IKolvexRecordFormulas* Formulas)
{
    IKolvexRecordFormulas* previous = gFormulas;
    gFormulas = Formulas;
    return previous;
}

double CalculateFormulaForRecord(const QString& Formula, const TKClass_Record& Record,
                                 const TKClass_FieldDefs& FieldDefs, quint32 Options, bool& CalculationOK)
{
    if (gFormulas)
        return gFormulas->CalculateFormulaForRecord(Formula, Record, FieldDefs, Options, CalculationOK);
    // Options reach an installed implementation only; the built-in evaluator takes none.
    return CalculateBuiltInRecordFormula(Formula, Record, FieldDefs, CalculationOK);
}

double CalculateBuiltInRecordFormula(const QString& Formula, const TKClass_Record& Record,
                                     const TKClass_FieldDefs& FieldDefs, bool& CalculationOK)
{
    // Set to true only at the very end, so each early return below reports a failure along with
    // its 0.
    CalculationOK = false;
    // Every "$NAME$" becomes an operand token; one operand per distinct name.
    std::vector<FieldOperand> operands;
    QString text;
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = Formula.indexOf(u'$', from);
        const qsizetype close = open < 0 ? -1 : Formula.indexOf(u'$', open + 1);
        // Without a closing "$" the rest is copied as it stands: in "$A$+$B" only A becomes an
        // operand.
        if (close < 0) {
            text += Formula.mid(from);
            break;
        }
        text += Formula.mid(from, open - from);
        const QString name = Formula.mid(open + 1, close - open - 1).trimmed().toUpper();
        std::size_t slot = 0;
        // Names are compared in upper case, so "$A$+$b$*$a$" uses the slots 0, 1 and 0 and binds
        // two operands.
        while (slot < operands.size() && operands[slot].name != name)
            ++slot;
        if (slot == operands.size()) {
            FieldOperand operand;
            operand.name = name;
            qint32 index = -1;
            if (const TKClass_FieldDef* def = FieldDefs.FindFieldDef(name, index)) {
                operand.fieldIndex = index;
                operand.numeric = def->FieldTypeNumeric();
            }
            // An unknown name is kept as an operand with index -1; it gets no value later instead
            // of failing here.
            operands.push_back(operand);
        }
        text += TKolvex_FormelTree::OperandToken(int(slot));
        from = close + 1;
    }
    if (text.trimmed().isEmpty())
        return 0;

    TKOwned<TKolvex_FormelTree> tree = TK_Kolvex::CreateRoot<TKolvex_FormelTree>();
    std::vector<FormulaType> types;
    types.reserve(operands.size());
    // The types follow the order of the slots and are set before the expression, because the tree
    // is built from both.
    for (const FieldOperand& operand : operands)
        types.push_back(operand.numeric ? NumType : StringType);
    tree->SetOperandTypes(types);
    tree->InitSpezFunctions();
    tree->SetExpression(text.trimmed());
    if (tree->BuildError() != 0)
        return 0;
    for (std::size_t i = 0; i < operands.size(); ++i) {
        const FieldOperand& operand = operands[i];
        const QString value = operand.fieldIndex < 0 ? QString() : Record.GetValue(operand.fieldIndex);
        // An empty field is not taken as 0; the operand is marked as missing.
        if (operand.fieldIndex < 0 || value.isEmpty()) {
            tree->SetOperandMissing(int(i));
        } else if (operand.numeric) {
            QString dotted = value.trimmed();
            // Both decimal signs are accepted: "2,5" and "2.5" are each read as 2.5.
            dotted.replace(u',', u'.');
            double number = 0;
            if (TryTextToFloat(QStringView(dotted), u'.', number) && std::isfinite(number))
                tree->SetOperandNumber(int(i), number);
            else
                tree->SetOperandMissing(int(i));
        } else {
            tree->SetOperandString(int(i), value);
        }
    }
    tree->Calculate();
    if (tree->CalcError() != 0)
        return 0;
    double result = 0;
    switch (tree->ExpressionType()) {
    case NumType: result = tree->ResultVal(); break;
    // A comparison counts as a number too: a true one gives 1, a false one 0.
    case BoolType: result = tree->ResultBool() ? 1 : 0; break;
    case StringType: {
        QString dotted = tree->ResultString().trimmed();
        // A text result may still carry its quotes: "'3,5'" becomes "3,5" here and is then read as
        // 3.5.
        if (dotted.size() >= 2 && dotted.startsWith(u'\'') && dotted.endsWith(u'\''))
            dotted = dotted.mid(1, dotted.size() - 2);
        dotted.replace(u',', u'.');
        if (!TryTextToFloat(QStringView(dotted), u'.', result))
            return 0;
        break;
    }
    }
    // An infinite or undefined result counts as a failure, so a caller never gets one with
    // CalculationOK set.
    if (!std::isfinite(result))
        return 0;
    CalculationOK = true;
    return result;
}
