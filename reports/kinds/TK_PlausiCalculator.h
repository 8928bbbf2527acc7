#pragma once

// STORED FORMAT: plausibility-report settings are stored with every report definition. A change
// needs a round-trip test.

#include "core/collections/TStringList.h"
#include "core/model/TK_Kolvex.h"

class TKClass_Plausibilities;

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

    // Message 5767 "Plausibility report".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 286; }

protected:
    TKClass_PlausiCalculator() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;

    TStringList FAllMacroVariables;
};
