#pragma once

// STORED FORMAT: part of the link configuration file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_InputPropertyRefs;
class TKClass_Pendra_Analyse_FD;
class TKClass_Pendra_Analyse_GM;

// One norm (standard) of a model (class id 796).
class TKClass_Pendra_Analyse_Norm : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Pendra_Analyse_Norm, TK_Kolvex)
public:
    static constexpr quint8 PropGUID = 1;
    static constexpr quint8 PropName = 2;
    static constexpr quint8 PropXMLName = 4;
    static constexpr quint8 ObjGroundModel = 5;
    static constexpr quint8 ObjFoundations = 6;
    static constexpr quint8 PropUseAsDefault = 7;
    static constexpr quint8 ObjAnalysisParameters = 8;
    static constexpr quint8 PropUseForExclusiveAnalysis = 9;
    static constexpr quint8 PropIsActive = 10;
    static constexpr quint8 PropUseForExclusiveGroundModel = 11;
    static constexpr quint8 PropUseForExclusiveFoundation = 12;

    QString GUID() const { return GetPVString(PropGUID); }
    void SetGUID(const QString& value) { SetPVString(PropGUID, value); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    // The name in the exchange files; data saved before it existed take the Name.
    QString XMLName() const { return GetPVString(PropXMLName); }
    void SetXMLName(const QString& value) { SetPVString(PropXMLName, value); }
    // Preselected for new model choices.
    bool UseAsDefault() const { return GetPVBoolean(PropUseAsDefault); }
    void SetUseAsDefault(bool value) { SetPVBoolean(PropUseAsDefault, value); }
    bool UseForExclusiveAnalysis() const { return GetPVBoolean(PropUseForExclusiveAnalysis); }
    void SetUseForExclusiveAnalysis(bool value) { SetPVBoolean(PropUseForExclusiveAnalysis, value); }
    // Inactive norms are never offered.
    bool IsActive() const { return GetPVBoolean(PropIsActive); }
    void SetIsActive(bool value) { SetPVBoolean(PropIsActive, value); }
    bool UseForExclusiveGroundModel() const { return GetPVBoolean(PropUseForExclusiveGroundModel); }
    void SetUseForExclusiveGroundModel(bool value) { SetPVBoolean(PropUseForExclusiveGroundModel, value); }
    bool UseForExclusiveFoundation() const { return GetPVBoolean(PropUseForExclusiveFoundation); }
    void SetUseForExclusiveFoundation(bool value) { SetPVBoolean(PropUseForExclusiveFoundation, value); }

    TKClass_Pendra_Analyse_GM* GroundModel() const;
    TKClass_Pendra_Analyse_FD* Foundations() const;
    // The references to the parameters of a run with this norm.
    TKClass_InputPropertyRefs* AnalysisParameters() const;

    // The norm's foundation entries hold one with the FoundationTypeGUID (exact).
    bool HasFoundationType(const QString& foundationTypeGUID) const;

    // Name, or message 3898 "Name of Standard".
    QString UserClassName() const override;
    // A new GUID, so that copies never share one.
    void AfterAddCollectionItem() override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_Pendra_Analyse_Norm() = default;
    void InitProperties() override;
};
