#pragma once

// STORED FORMAT: part of the link configuration file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_Pendra_Units;
class TKClass_Pendra_UnitSystems;

// The unit configuration of the link (class id 993): its units and unit systems.
class TKClass_Pendra_UnitConfig : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Pendra_UnitConfig, TK_Kolvex)
public:
    static constexpr quint8 ObjPendraUnits = 1;
    static constexpr quint8 ObjPendraUnitSystems = 2;

    TKClass_Pendra_Units* PendraUnits() const;
    TKClass_Pendra_UnitSystems* PendraUnitSystems() const;

    // Message 4584 "Configuration of measurement units".
    QString UserClassName() const override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_Pendra_UnitConfig() = default;
    void InitProperties() override;
};
