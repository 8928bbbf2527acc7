#pragma once

#include "core/model/TK_Kolvex.h"
#include "measurements/TK_Plausibility.h"

#include <QtCore/QString>

#include <functional>
#include <memory>

class TKClass_CalcFormulas;
class TKClass_FieldDefs;
class TKClass_KolvexObject;
class TKClass_MesdataDataType;
class TKClass_Record;
class TStringList;
struct TTK_ValidInfo;

// The macro parser of measurement records (class id 1099, run-time only): evaluates record
// formulas, the formulas of a data type and its plausibility rules on one record.
//
// References are written in "$" signs and resolved in this order:
// - a field of the record's fields ("$PH$", "$L01:PH$");
// - the same without the parser's data-type prefix (property 4 and ":");
// - a field followed by an offset in parentheses: the value of that field in another record of
//   the record's table ("-~" the first record, "~" and "+~" the last, a whole number n the
//   record n places after the current one, any other text counts as 0);
// - "ORIGINAL:" and a field: the stored record (OnGetOriginalRecord; only for a record with a
//   SMPID);
// - a data-type descriptor of three characters, ":" and a field: the record of that data type
//   (OnGetDataTypeData) with the record's INVID and SMPID, or without such one its first record
//   of the INVID;
// - anything else: the general-data field of the record's object (OnGetKolvexObject).
// A reference that cannot be resolved has no value. Every value is bound as an operand of the
// formula or condition and never becomes formula text. "ionbalance()" in a formula stands for
// the ion-balance error of the record in percent (IKolvexHydroChemicalEvaluation, mode 1).
class TKClass_MacroParser : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MacroParser, TK_Kolvex)
public:
    static constexpr quint8 PropObjectType = 3;
    static constexpr quint8 PropDataType = 4;

    // The object type descriptor (property 3) and the data type descriptor (property 4).
    QString ObjectType() const { return GetPVString(PropObjectType); }
    void SetObjectType(const QString& value) { SetPVString(PropObjectType, value); }
    QString DataType() const { return GetPVString(PropDataType); }
    void SetDataType(const QString& value) { SetPVString(PropDataType, value); }

    // --- Events, set by the caller.
    // The object of an INVID; none when there is none.
    std::function<TKClass_KolvexObject*(const QString& INVID)> OnGetKolvexObject;
    // The stored form of the record; none when there is none. Asked only for a record with a
    // SMPID.
    std::function<const TKClass_Record*(const TKClass_Record& Record)> OnGetOriginalRecord;
    // The loaded data of the related data type (the parser's data type, the related one); none
    // when there is none.
    std::function<TKClass_MesdataDataType*(const QString& DataType, const QString& RelatedDataType)>
        OnGetDataTypeData;

    // --- Record formulas.
    // Prepares the formula for records of the fields (which must outlive the calculations). The
    // options are kept for the callers that pass them; none changes the calculation.
    void InitializeRecordFormula(const QString& Formel, const TKClass_FieldDefs& RecordFields, quint32 Options);
    // The value of the prepared formula for the record; 0 with CalculationOK false when it
    // cannot be calculated (never the value of an earlier record).
    double CalculateRecordFormula(const TKClass_Record& ARecord, bool& CalculationOK);

    // --- Plausibility rules.
    // Takes copies of the enabled rules whose kind is in Kinds (bits 1 << TPlausiType).
    void InitializePlausibilities(const TKClass_Plausibilities& Rules, quint32 Kinds);
    // Evaluates every rule taken on the record (its fields FieldDefs; neighbouring records from
    // its table): PlausiState, IsPlausible. Under pm_Plausible a record is implausible when the
    // condition does not hold and no value it needs is empty or missing, under pm_UnPlausible
    // when it holds; a condition that cannot be evaluated leaves the rule pstate_NotCalculable
    // and plausible. A broken rule's message is its property 3 with every reference filled once
    // (no value is read as a reference again): with an object, its general data and the
    // record's fields as the object translates them, otherwise the values as they stand.
    void CalculateMesRecordPlausibilities(const TKClass_Record& Record, const TKClass_FieldDefs& FieldDefs);
    TKClass_Plausibilities* GetPlausibilities() const { return FPlausibilities.get(); }
    // The message of a rule after the last evaluation; empty for a rule that held.
    QString PlausibilityMessage(qsizetype Index) const;
    // Writes the messages of the broken rules into ValidInfo (not valid, the messages line by
    // line); false, with ValidInfo untouched, when no rule is broken.
    bool SetPlausibilityValidInfo(TTK_ValidInfo& ValidInfo) const;

    // --- Data-type formulas.
    // Evaluates the enabled formulas in order on the record: a formula whose condition holds (or
    // that has none) is calculated, and its result written into its target field; a read record
    // whose value changes gets the state trst_update (a new one stays new). A target of a
    // data-type descriptor and ":" alone requests the action "1|descriptor" (the record copied
    // into that data type) when the condition holds and the formula is empty or not 0. The
    // results stay in GetFormulas.
    void CalculateMesRecordFormulas(const TKClass_CalcFormulas& Formulas, TKClass_Record& Record,
                                    const TKClass_FieldDefs& FieldDefs);
    TKClass_CalcFormulas* GetFormulas() const { return FFormulas.get(); }
    // A formula of the last evaluation was calculated (its target written or an action asked).
    bool HasCalculatedFormulas() const;
    // Appends the actions the formulas requested, "kind|descriptor" each, without repeats.
    void AddActions(TStringList& Actions) const;

    ~TKClass_MacroParser() override;

    struct Resolved;

protected:
    TKClass_MacroParser();
    void InitProperties() override;

private:
    struct Prepared;
    std::unique_ptr<Prepared> FRecordFormula;
    TKOwned<TKClass_Plausibilities> FPlausibilities;
    QStringList FMessages;
    TKOwned<TKClass_CalcFormulas> FFormulas;
    QStringList FActions;

    friend struct TKMacroParser_Evaluation;
};

constexpr quint16 MacroParserClassID = 1099;

// The record formulas of the program (IKolvexRecordFormulas) through a temporary macro parser.
void InstallMacroParserRecordFormulas();
void UninstallMacroParserRecordFormulas();
void RegisterMacroParserClasses();
