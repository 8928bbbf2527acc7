#pragma once

// STORED FORMAT: the class data of the link's ground-model objects. A change needs a round-trip
// test.

#include "core/model/TK_Kolvex.h"

class TKClass_InputPropertiesValues;
class TKClass_InputPropertyValue;

// One ground unit of a ground model (class id 802): its bottom depth, ground type, ground
// behaviour code and input values. The bottom depth is also an input value, so that a generator
// can vary it.
class TKClass_PendraO_GroundUnit : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PendraO_GroundUnit, TK_Kolvex)
public:
    static constexpr quint8 PropBottom = 1;
    static constexpr quint8 PropGroundType = 2;
    static constexpr quint8 PropGroundBehaviour = 3;
    static constexpr quint8 ObjInputPropertiesValues = 4;
    static constexpr quint8 ObjBottomVariant = 5;

    double Bottom() const { return GetPVReal(PropBottom); }
    QString GroundType() const { return GetPVString(PropGroundType); }
    void SetGroundType(const QString& value) { SetPVString(PropGroundType, value); }
    QString GroundBehaviour() const { return GetPVString(PropGroundBehaviour); }
    void SetGroundBehaviour(const QString& value) { SetPVString(PropGroundBehaviour, value); }
    TKClass_InputPropertiesValues* InputPropertiesValues() const;
    TKClass_InputPropertyValue* BottomVariant() const;

protected:
    TKClass_PendraO_GroundUnit() = default;
    // A new bottom value takes Bottom with one decimal and "." as its value text.
    void InitProperties() override;
};
