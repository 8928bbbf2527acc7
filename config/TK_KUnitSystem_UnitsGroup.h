#pragma once

// STORED FORMAT: part of the unit system's class stream. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_KUnitSystem_Units;

// The units of one kind of quantity (class id 1146): length, volume, force ...
class TKClass_KUnitSystem_UnitsGroup : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KUnitSystem_UnitsGroup, TK_Kolvex)
public:
    static constexpr quint8 PropNameID = 1;   // message id of the name
    static constexpr quint8 ObjUnits = 2;

    quint32 NameID() const { return GetPVWord32(PropNameID); }
    void SetNameID(quint32 value) { SetPVWord32(PropNameID, value); }
    TKClass_KUnitSystem_Units* Units() const;

    // The message text of NameID.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_KUnitSystem_UnitsGroup() = default;
    void InitProperties() override;
};
