#pragma once

// STORED FORMAT: dash patterns are stored in pen-style palettes and user palettes. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

// One dash of a dash pattern (class id 979): the drawn part and the gap after it, in hundredths
// of a millimetre (the unit of line widths).
class TKClass_UserPenStyleItem : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_UserPenStyleItem, TK_Kolvex)
public:
    static constexpr quint8 PropDashLen = 1;
    static constexpr quint8 PropSpaceLen = 2;

    quint32 DashLen() const { return GetPVWord32(PropDashLen); }
    void SetDashLen(quint32 value) { SetPVWord32(PropDashLen, value); }
    quint32 SpaceLen() const { return GetPVWord32(PropSpaceLen); }
    void SetSpaceLen(quint32 value) { SetPVWord32(PropSpaceLen, value); }

protected:
    TKClass_UserPenStyleItem() = default;
    void InitProperties() override;
};
