#pragma once

// STORED FORMAT: kept in the user's map behaviour (class XML in the per-user store). A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

// What the quick search does with the shape of a chosen value.
class TKClass_EGIS_BehaviorQuickSearch : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_EGIS_BehaviorQuickSearch, TK_Kolvex)
public:
    static constexpr quint8 PropUseFlash = 1;
    static constexpr quint8 PropUseSelect = 2;
    static constexpr quint8 PropUseZoom = 3;
    static constexpr quint8 PropZoomPercent = 4;

    bool UseFlash() const { return GetPVBoolean(PropUseFlash); }
    void SetUseFlash(bool Value) { SetPVBoolean(PropUseFlash, Value); }
    bool UseSelect() const { return GetPVBoolean(PropUseSelect); }
    void SetUseSelect(bool Value) { SetPVBoolean(PropUseSelect, Value); }
    bool UseZoom() const { return GetPVBoolean(PropUseZoom); }
    void SetUseZoom(bool Value) { SetPVBoolean(PropUseZoom, Value); }
    quint8 ZoomPercent() const { return GetPVByte(PropZoomPercent); }
    void SetZoomPercent(quint8 Value) { SetPVByte(PropZoomPercent, Value); }

    // Message 8164 "Quick search".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 322; }

protected:
    TKClass_EGIS_BehaviorQuickSearch() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
