#pragma once

// STORED FORMAT: part of the link configuration file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

// One measurement unit of the link (class id 991).
class TKClass_Pendra_Unit : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Pendra_Unit, TK_Kolvex)
public:
    static constexpr quint8 PropGUID = 1;
    static constexpr quint8 PropLongName = 2;
    static constexpr quint8 PropShortName = 3;

    QString GUID() const { return GetPVString(PropGUID); }
    void SetGUID(const QString& value) { SetPVString(PropGUID, value); }
    QString LongName() const { return GetPVString(PropLongName); }
    void SetLongName(const QString& value) { SetPVString(PropLongName, value); }
    // The abbreviation shown behind values.
    QString ShortName() const { return GetPVString(PropShortName); }
    void SetShortName(const QString& value) { SetPVString(PropShortName, value); }

    // LongName (3469 "not defined" when empty), then " [" ShortName "]", or " [???]".
    QString UserClassName() const override;
    // A new GUID, so that copies never share one.
    void AfterAddCollectionItem() override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_Pendra_Unit() = default;
    void InitProperties() override;
};
