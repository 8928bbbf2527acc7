#pragma once

// STORED FORMAT: part of the link configuration file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_Pendra_FoundationTypes;

// One foundation class of the catalogue (class id 626) with its foundation types.
class TKClass_Pendra_FoundationClass : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Pendra_FoundationClass, TK_Kolvex)
public:
    static constexpr quint8 PropGUID = 1;
    static constexpr quint8 PropName = 2;
    static constexpr quint8 ObjFoundationTypes = 3;
    static constexpr quint8 PropIsActive = 4;

    QString GUID() const { return GetPVString(PropGUID); }
    void SetGUID(const QString& value) { SetPVString(PropGUID, value); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    bool IsActive() const { return GetPVBoolean(PropIsActive); }
    void SetIsActive(bool value) { SetPVBoolean(PropIsActive, value); }
    TKClass_Pendra_FoundationTypes* FoundationTypes() const;

    // Name, or message 1042 "untitled".
    QString UserClassName() const override;
    // A new GUID, so that copies never share one.
    void AfterAddCollectionItem() override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_Pendra_FoundationClass() = default;
    void InitProperties() override;
};
