#pragma once

// STORED FORMAT: plausibility-report settings are stored with every report definition. A change
// needs a round-trip test.

#include "core/collections/TStringList.h"
#include "core/model/TK_Kolvex.h"

class TKClass_KolvexObject;
class TKClass_KolvexTree;
class TKClass_Plausibilities;
class TKClass_Plausibility;
class TKClass_Record;
class TKClass_Table;

// Which records the plausibility report keeps (one byte).
enum TPlausiPresentation : quint8 { pp_ShowAll, pp_ShowPlausible, pp_ShowImplausible };

// The settings of the plausibility report (class id 664): its own rules and which records it
// shows.
class TKClass_PlausiCalculator : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PlausiCalculator, TK_Kolvex)
public:
    static constexpr quint8 ObjPlausibilities = 1;
    static constexpr quint8 PropPlausiPresentation = 2;

    TKClass_Plausibilities* GetPlausibilities() const;
    // Default pp_ShowImplausible.
    TPlausiPresentation PlausiPresentation() const { return TPlausiPresentation(GetPVByte(PropPlausiPresentation)); }
    void SetPlausiPresentation(TPlausiPresentation value) { SetPVByte(PropPlausiPresentation, value); }

    // ---- Run time: the macro variables of all rules during a calculation (sorted, each once)
    const TStringList& AllMacroVariables() const { return FAllMacroVariables; }

    // Evaluates every rule on every record of the table: the variables "FIELD(offset)" become
    // fields holding the field's value of the record at the offset ("-~" the first, "~" and
    // "+~" the last, n records on; none outside the table), one message field "%P" + rule index
    // + "_" + name per rule receives the rule's message where the rule finds the record
    // implausible; then only the plausible or only the implausible records are kept as the
    // presentation asks. The object's general data in a formula are pasted as quoted texts.
    void CalculatePlausis(const TKClass_KolvexObject* KolvexObject, TKClass_Table& ADataTable);
    // The table prepared as above, then every rule evaluated on the one record only: its
    // IsPlausible set, and each implausible rule added to the list with the message written
    // into the record. Always false; callers read the list.
    bool CalculatePlausisOnSingleDS(const TKClass_KolvexObject* AKolvexObject, TKClass_Table& ADataTable,
                                    TKClass_Record& ADS, TStringList& AList);
    // The node "Plausibilities" ("CALCPARS", image 285) with one node per rule (its name,
    // image 284, its message field's name).
    void BuildPlausiCalculatorParameters(TKClass_KolvexTree& Tree) const;

    // Message 5767 "Plausibility report".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 286; }

protected:
    TKClass_PlausiCalculator() = default;
    // Steps 1 to 3: the variable fields and values and the message fields.
    void PrepareTable(TKClass_Table& ADataTable);
    // The rule's condition with the object's general data pasted in quotes.
    static QString RuleCondition(const TKClass_Plausibility& Rule, const TKClass_KolvexObject* Object);
    // Whether the rule finds the record implausible; its message then goes into the record.
    static bool Evaluate(const TKClass_Plausibility& Rule, const QString& Condition,
                         const TKClass_KolvexObject* Object, TKClass_Table& ADataTable, TKClass_Record& Record);
    void InitProperties() override;
    void InitRuntimeFields() override;

    TStringList FAllMacroVariables;
};
