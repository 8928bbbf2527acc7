#pragma once

// STORED FORMAT: part of the link configuration file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

// One unit system (class id 994): a named selection that a ground model, a foundation or an
// analysis run picks; its GUID is stored by them.
class TKClass_Pendra_UnitSystem : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Pendra_UnitSystem, TK_Kolvex)
public:
    static constexpr quint8 PropGUID = 1;
    static constexpr quint8 PropName = 2;
    static constexpr quint8 PropComment = 3;
    static constexpr quint8 PropValidForGroundmass = 4;
    static constexpr quint8 PropValidForFoundation = 5;
    static constexpr quint8 PropValidForAnalysis = 6;

    QString GUID() const { return GetPVString(PropGUID); }
    void SetGUID(const QString& value) { SetPVString(PropGUID, value); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString Comment() const { return GetPVString(PropComment); }
    void SetComment(const QString& value) { SetPVString(PropComment, value); }
    bool ValidForGroundmass() const { return GetPVBoolean(PropValidForGroundmass); }
    void SetValidForGroundmass(bool value) { SetPVBoolean(PropValidForGroundmass, value); }
    bool ValidForFoundation() const { return GetPVBoolean(PropValidForFoundation); }
    void SetValidForFoundation(bool value) { SetPVBoolean(PropValidForFoundation, value); }
    bool ValidForAnalysis() const { return GetPVBoolean(PropValidForAnalysis); }
    void SetValidForAnalysis(bool value) { SetPVBoolean(PropValidForAnalysis, value); }
    // The flag of the purpose: 1 ground models, 2 foundations, 3 analysis runs; false for any
    // other purpose.
    bool ValidFor(qint32 purpose) const;

    // Name, or message 3469 "not defined".
    QString UserClassName() const override;
    // A new GUID, so that copies never share one.
    void AfterAddCollectionItem() override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_Pendra_UnitSystem() = default;
    void InitProperties() override;
};
