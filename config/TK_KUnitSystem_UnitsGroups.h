#pragma once

// STORED FORMAT: part of the unit system's class stream. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_KUnitSystem_UnitsGroup;

// The unit groups of a unit system (class id 1147).
class TKClass_KUnitSystem_UnitsGroups : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KUnitSystem_UnitsGroups, TK_Kolvex)
public:
    TKClass_KUnitSystem_UnitsGroup* UnitsGroup(qsizetype index) const;
    TKClass_KUnitSystem_UnitsGroup* AddUnitsGroup(quint32 nameID);

    // Message 9409 "Einheitentypen".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_KUnitSystem_UnitsGroups() = default;
    void InitProperties() override;
};
