#pragma once

// STORED FORMAT: part of the unit system's class stream. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_KUnitSystem_Unit;

// The units of a unit group (class id 1145); also the unit system's run-time list of all units.
class TKClass_KUnitSystem_Units : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KUnitSystem_Units, TK_Kolvex)
public:
    TKClass_KUnitSystem_Unit* Unit(qsizetype index) const;
    TKClass_KUnitSystem_Unit* AddUnit(quint32 nameID, const QString& symbol, const QString& definition);

    // Message 9414 "Units".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_KUnitSystem_Units() = default;
    void InitProperties() override;
};
