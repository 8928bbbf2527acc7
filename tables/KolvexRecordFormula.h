#pragma once

#include <QtCore/QString>

class TKClass_FieldDefs;
class TKClass_Record;

// Record formulas: a formula of the formula evaluator in which every "$NAME$" stands for the
// value of the record's field NAME (ignoring case). The values are bound as operands of the
// formula tree and never become formula text, so a value holding operator characters or quotes
// is calculated as a value. A numeric field ("N", "S", "L", "F" and the like) gives a number
// ("," or "." accepted), any other field a string; an empty field, a text that is no number in
// a numeric field and an unknown name leave the operand without a value, so the formula cannot
// be calculated.
//
// The measurement subsystem puts its macro parser behind the same interface; until one is
// installed the built-in evaluator answers.
class IKolvexRecordFormulas {
public:
    // The value of the formula for the record; CalculationOK false (and 0) when the formula
    // cannot be built or calculated or gives no number.
    virtual double CalculateFormulaForRecord(const QString& Formula, const TKClass_Record& Record,
                                             const TKClass_FieldDefs& FieldDefs, quint32 Options,
                                             bool& CalculationOK) const = 0;

protected:
    ~IKolvexRecordFormulas() = default;
};

// Installs the record formulas (not owned; none restores the built-in evaluator) and returns the
// previous one (none for the built-in one).
IKolvexRecordFormulas* InstallKolvexRecordFormulas(IKolvexRecordFormulas* Formulas);
// Through the installed record formulas, or the built-in evaluator.
double CalculateFormulaForRecord(const QString& Formula, const TKClass_Record& Record,
                                 const TKClass_FieldDefs& FieldDefs, quint32 Options, bool& CalculationOK);
// The built-in evaluator itself.
double CalculateBuiltInRecordFormula(const QString& Formula, const TKClass_Record& Record,
                                     const TKClass_FieldDefs& FieldDefs, bool& CalculationOK);
