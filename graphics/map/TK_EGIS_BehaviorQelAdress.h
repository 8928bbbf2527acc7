#pragma once

// STORED FORMAT: kept in the user's map behaviour (class XML in the per-user store). A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

// The address search: the colour of its cross and whether it stays open.
class TKClass_EGIS_BehaviorQelAdress : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_EGIS_BehaviorQelAdress, TK_Kolvex)
public:
    static constexpr quint8 PropCrossColor = 1;
    static constexpr quint8 PropStayOnClose = 2;

    // A colour value, red in the lowest byte.
    qint32 CrossColor() const { return GetPVInt32(PropCrossColor); }
    void SetCrossColor(qint32 Value) { SetPVInt32(PropCrossColor, Value); }
    bool StayOnClose() const { return GetPVBoolean(PropStayOnClose); }
    void SetStayOnClose(bool Value) { SetPVBoolean(PropStayOnClose, Value); }

    // Message 5016 "Search address".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 313; }

protected:
    TKClass_EGIS_BehaviorQelAdress() = default;
    void InitProperties() override;
};
