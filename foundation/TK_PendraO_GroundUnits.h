#pragma once

// STORED FORMAT: the class data of the link's ground-model objects. A change needs a round-trip
// test.

#include "core/model/TK_Kolvex.h"

class TKClass_PendraO_GroundUnit;

// The ground units of a ground model, top to bottom (class id 803).
class TKClass_PendraO_GroundUnits : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PendraO_GroundUnits, TK_Kolvex)
public:
    TKClass_PendraO_GroundUnit* GroundUnit(qsizetype index) const;

    // Message 4986 "Ground units".
    QString UserClassName() const override;
    // Ground units, the buttons add, insert, duplicate and delete, one at a time, change code
    // 296, at most 99 units, a full refresh after changes.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_PendraO_GroundUnits() = default;
    void InitProperties() override;
};
