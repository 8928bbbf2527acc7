#pragma once

// STORED FORMAT: the user's map behaviour is kept as class XML in the per-user store
// (ChildWindows\EGIS, value "UserSettings"). A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_EGIS_BehaviorQelAdress;
class TKClass_EGIS_BehaviorQelSubMap;
class TKClass_EGIS_BehaviorQuickSearch;
class TKClass_EGIS_BehaviorSelection;

// The user's behaviour settings of the map: scale bar, selection, quick search, address search,
// object maps, anti-aliasing and flashing.
class TKClass_EGIS_Behavior : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_EGIS_Behavior, TK_Kolvex)
public:
    static constexpr quint8 PropShowScalebar = 1;
    static constexpr quint8 ObjEGIS_BehaviorSelection = 2;
    static constexpr quint8 ObjEGIS_BehaviorQelAdress = 3;
    static constexpr quint8 ObjEGIS_BehaviorQuickSearch = 4;
    static constexpr quint8 PropAntiAliasing = 5;
    static constexpr quint8 PropFlashOnKOMHit = 6;
    static constexpr quint8 ObjEGIS_BehaviorQelSubMap = 7;

    // Where the settings are kept.
    static inline const QString RegistryKey = QStringLiteral("ChildWindows\\EGIS");
    static inline const QString RegistryValue = QStringLiteral("UserSettings");

    bool ShowScalebar() const { return GetPVBoolean(PropShowScalebar); }
    void SetShowScalebar(bool Value) { SetPVBoolean(PropShowScalebar, Value); }
    TKClass_EGIS_BehaviorSelection* EGIS_BehaviorSelection() const;
    TKClass_EGIS_BehaviorQelAdress* EGIS_BehaviorQelAdress() const;
    TKClass_EGIS_BehaviorQuickSearch* EGIS_BehaviorQuickSearch() const;
    bool AntiAliasing() const { return GetPVBoolean(PropAntiAliasing); }
    void SetAntiAliasing(bool Value) { SetPVBoolean(PropAntiAliasing, Value); }
    bool FlashOnKOMHit() const { return GetPVBoolean(PropFlashOnKOMHit); }
    void SetFlashOnKOMHit(bool Value) { SetPVBoolean(PropFlashOnKOMHit, Value); }
    TKClass_EGIS_BehaviorQelSubMap* EGIS_BehaviorQelSubMap() const;

    // Writes the object as class XML into the current user's store.
    void SaveToUserRegistry();
    // Reads the object from the current user's store; a missing, empty or unreadable value
    // leaves every setting as it is (false).
    bool LoadFromUserRegistry();

    // The selection and quick-search parts; the address-search and object-map parts only with
    // the special function NetworkMulpa.
    void TreeViewUI_CreateChildNodes() override;
    // Message 1545 "Preferences".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 70; }

protected:
    TKClass_EGIS_Behavior() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
