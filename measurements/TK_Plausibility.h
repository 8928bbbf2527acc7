#pragma once

// STORED FORMAT: plausibility rules are stored with every data type of a measurement description
// and in the plausibility reports. A change needs a round-trip test.

#include "core/model/TK_FrameModelAccess.h"
#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class TColl;
class TDTO_Plausibility;
class TStringList;

// What breaking a rule means.
enum TPlausiType : quint8 { pt_Error, pt_Message, pt_CalcField };
// Whether the formula describes plausible or implausible data.
enum TPlausiMode : quint8 { pm_Plausible, pm_UnPlausible };
// The outcome of the last evaluation of a rule: not evaluated, evaluated, or the condition could
// not be evaluated (an error, or a value it needs missing where that decides nothing).
enum TPlausiState : quint8 { pstate_NotCalculated, pstate_Calculated, pstate_NotCalculable };

// A plausibility rule (class id 662): name (property 1), the formula, a selection condition (2),
// the message text with macros (3), enabled (4, default true), the kind (5) and the mode (6).
// Evaluating a rule belongs to the macro parser; the run-time members carry one evaluation.
class TKClass_Plausibility : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Plausibility, TK_Kolvex)
public:
    static constexpr quint8 PropName = 1;
    static constexpr quint8 PropFormula = 2;
    static constexpr quint8 PropMessageMacro = 3;
    static constexpr quint8 PropEnabled = 4;
    static constexpr quint8 PropPlausiType = 5;
    static constexpr quint8 PropPlausiMode = 6;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString Formula() const { return GetPVString(PropFormula); }
    void SetFormula(const QString& value) { SetPVString(PropFormula, value); }
    QString MessageMacro() const { return GetPVString(PropMessageMacro); }
    void SetMessageMacro(const QString& value) { SetPVString(PropMessageMacro, value); }
    bool Enabled() const { return GetPVBoolean(PropEnabled); }
    void SetEnabled(bool value) { SetPVBoolean(PropEnabled, value); }
    TPlausiType PlausiType() const { return TPlausiType(GetPVByte(PropPlausiType)); }
    void SetPlausiType(TPlausiType value) { SetPVByte(PropPlausiType, value); }
    TPlausiMode PlausiMode() const { return TPlausiMode(GetPVByte(PropPlausiMode)); }
    void SetPlausiMode(TPlausiMode value) { SetPVByte(PropPlausiMode, value); }
    TPlausiType GetPlausiType() const { return PlausiType(); }

    // The variables of the formula that name a field of another record: a field name directly
    // followed by an offset in parentheses ("-~", "~", "+~" or a whole number), each once, as
    // written (without the "$" signs around a reference), in the order they occur.
    QStringList MacroVariables() const;
    // The descriptors of the data types the formula names as "XYZ:FIELD", each once.
    QStringList UsedDataTypes() const;

    // The old rule: name, expression, message, enabled and kind (error or message); the old
    // expressions describe implausible data.
    void SetToGC(const TDTO_Plausibility& Old);

    // --- Run-time members (not stored).
    qint32 DestFieldIndex = -1;
    bool IsPlausible = true;
    TPlausiState PlausiState = pstate_NotCalculated;

    QString UserClassName() const override { return Name(); }

protected:
    TKClass_Plausibility() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;
};

// The plausibility rules of a data type or a report (class id 663).
//
// The rule file of ImportPlausis and ExportPlausis is a text file of sections "[Rule]", each
// with the lines Name=, Enabled= (0 or 1), Type= (0 error, 1 message, 2 calculated field),
// Mode= (0 the formula describes plausible data, 1 implausible data), Formula= and Message=;
// in the values "\n" stands for a line break and "\\" for a backslash. Unknown keys are
// skipped.
class TKClass_Plausibilities : public TK_Kolvex, public IKolvexPlausibilitiesAccess {
    TK_DECLARE_CLASS(TKClass_Plausibilities, TK_Kolvex)
public:
    TKClass_Plausibility* Plausibility(qsizetype index) const;
    TKClass_Plausibility* AddPlausibility(const QString& Name, const QString& Formula, const QString& MessageMacro);
    // Clears the list and adds the macro variables of every rule, each once.
    void CalcAllMacroVariables(TStringList& List) const;
    // Adds the data types the rules name that the list lacks (ignoring case).
    void GetUsedDataTypes(TStringList& List) const;
    // The rules of an old data-type options set (TDTO_Plausibility items); the rules held
    // before are freed.
    void SetToGC(const TColl* Plausibilities);

    // Appends the rules of the file (read by the system's rule for text files). A file that
    // cannot be read raises EKolvexError 1044; then nothing is added.
    void ImportPlausis(const QString& FileName) override;
    // Writes all rules, UTF-8, through a temporary file (EKolvexError 1709 on failure, the
    // previous file kept).
    void ExportPlausis(const QString& FileName) const override;
    // The rule file's text of all rules, and the rules of such a text appended.
    QString PlausisText() const;
    void AddPlausisFromText(const QString& Text);

    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_Plausibilities() = default;
    void InitProperties() override;
};

constexpr quint16 PlausibilityClassID = 662;
constexpr quint16 PlausibilitiesClassID = 663;
