#pragma once

// STORED FORMAT: the class XML of the field GRZRESULT of grain-size records. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

// The id the class-id table gives the grain-size analysis.
constexpr quint16 GrainMainClassID = 698;

// The grain-size analysis of a measuring point, stored as class XML in its record; property 7
// is the soil name (written to GRZSOIL beside the analysis).
class TKClass_GrainMain : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GrainMain, TK_Kolvex)
public:
    static constexpr quint8 PropSoilName = 7;

    QString SoilName() const { return GetPVString(PropSoilName); }
    void SetSoilName(const QString& Value) { SetPVString(PropSoilName, Value); }

protected:
    TKClass_GrainMain() = default;
    void InitProperties() override;
};

void RegisterGrainMainClasses();
