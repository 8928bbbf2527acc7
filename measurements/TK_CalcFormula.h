#pragma once

// STORED FORMAT: calculation formulas are stored with every data type of a measurement
// description. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TColl;
class TKClass_FieldDef;

// The outcome of the last calculation of a formula.
enum TCalcFormulaState : quint8 {
    cfstate_NotCalculated,   // not evaluated (disabled, or not reached yet)
    cfstate_Calculated,      // calculated; the result is written into the target field, if any
    cfstate_ConditionFalse,  // the condition does not hold for the record
    cfstate_NotCalculable,   // the formula or its condition cannot be calculated for the record
    cfstate_NoTarget,        // calculated, but the target field is not a field of the record
};

// A calculation formula of a data type (class id 822): name (property 1), the formula (2), the
// condition under which it is calculated (3), an option word (4), the target field that
// receives the result (5) and whether it is enabled (6, default true). Calculating belongs to
// the macro parser.
class TKClass_CalcFormula : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CalcFormula, TK_Kolvex)
public:
    static constexpr quint8 PropName = 1;
    static constexpr quint8 PropFormula = 2;
    static constexpr quint8 PropCondition = 3;
    static constexpr quint8 PropOptions = 4;
    static constexpr quint8 PropTarget = 5;
    static constexpr quint8 PropEnabled = 6;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString Formula() const { return GetPVString(PropFormula); }
    void SetFormula(const QString& value) { SetPVString(PropFormula, value); }
    QString Condition() const { return GetPVString(PropCondition); }
    void SetCondition(const QString& value) { SetPVString(PropCondition, value); }
    quint32 Options() const { return GetPVWord32(PropOptions); }
    void SetOptions(quint32 value) { SetPVWord32(PropOptions, value); }
    QString Target() const { return GetPVString(PropTarget); }
    void SetTarget(const QString& value) { SetPVString(PropTarget, value); }
    bool Enabled() const { return GetPVBoolean(PropEnabled); }
    void SetEnabled(bool value) { SetPVBoolean(PropEnabled, value); }

    QString UserClassName() const override { return Name(); }

    // --- Run-time members of one calculation (not stored).
    // The target field's definition in the calculated record's fields (not owned), none without.
    TKClass_FieldDef* DestinationField = nullptr;
    // The result as written into the target field (empty when not calculated).
    QString CalculationResult;
    TCalcFormulaState CalculationState = cfstate_NotCalculated;

    // The picture of the state in the formula-state pictures (0 not calculated, 1 calculated,
    // 2 condition false, 3 not calculable, 4 no target field) and its hint text.
    qint32 GetCalculationStateImage() const { return qint32(CalculationState); }
    QString GetCalculationStateHint() const;

protected:
    TKClass_CalcFormula() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;
};

// The calculation formulas of a data type (class id 823).
class TKClass_CalcFormulas : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CalcFormulas, TK_Kolvex)
public:
    TKClass_CalcFormula* Formula(qsizetype index) const;
    TKClass_CalcFormula* AddFormula(const QString& Name, const QString& Formula, const QString& Target = {});
    // An enabled formula writes into a target field.
    bool HasDestinationActive() const;
    // The formulas of an old data-type options set (TDTO_CalcFormula items): name, formula and
    // option word; the formulas held before are freed.
    void SetToGC(const TColl* Formulas);

    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_CalcFormulas() = default;
    void InitProperties() override;
};

constexpr quint16 CalcFormulaClassID = 822;
constexpr quint16 CalcFormulasClassID = 823;
