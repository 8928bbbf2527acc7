#pragma once

// STORED FORMAT: dash patterns. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_UserPenStyleItem;

// The dashes of a dash pattern in order (class id 980).
class TKClass_UserPenStyleItems : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_UserPenStyleItems, TK_Kolvex)
public:
    TKClass_UserPenStyleItem* Item(qsizetype index) const;
    // Appends a dash.
    TKClass_UserPenStyleItem* AddItem(quint32 DashLen, quint32 SpaceLen);
    // Every button, no hint, no least number of dashes.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_UserPenStyleItems() = default;
    void InitProperties() override;
};
