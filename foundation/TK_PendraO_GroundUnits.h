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
    // The product over the units of their values' and their bottom value's variation counts;
    // 1 for no units.
    qint32 VariationCount() const;

    // Message 4986 "Ground units".
    QString UserClassName() const override;
    // Ground units, one at a time, change code 296, at most 99 units, a full refresh after
    // changes; the buttons add, insert, duplicate and delete, hidden in a result ground model.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // Only adding a new unit.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // The next unit's bottom moves up by the thickness of the deleted one; always allowed.
    bool BeforeUserDeleteCollectionItem(TK_Kolvex* item) override;

protected:
    TKClass_PendraO_GroundUnits() = default;
    void InitProperties() override;
};
