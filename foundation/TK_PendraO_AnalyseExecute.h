#pragma once

// STORED FORMAT: the class data of the link's analysis objects. A change needs a round-trip
// test.

#include "core/model/TK_Kolvex.h"

class TKClass_InputPropertiesValues;
class TKClass_PendraO_Analyse_ExeResults;
class TKClass_PendraO_Analyses;
class TKClass_PendraO_ModelNorms;

// An analysis run (class id 811): what is computed for which ground models and actions, or, as a
// result, what the analysis program reported.
class TKClass_PendraO_AnalyseExecute : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PendraO_AnalyseExecute, TK_Kolvex)
public:
    static constexpr quint8 PropGUID = 1;
    static constexpr quint8 ObjInputPropertiesValues = 2;
    static constexpr quint8 PropName = 3;
    static constexpr quint8 ObjSingleModelNorms = 4;
    static constexpr quint8 PropActionGUIDs = 5;
    static constexpr quint8 PropGroundMassGUIDs = 6;
    static constexpr quint8 PropSingleAnalyseConfGUID = 7;
    static constexpr quint8 PropExecuteMessage = 8;
    static constexpr quint8 PropComment = 9;
    static constexpr quint8 PropTreeName = 10;
    static constexpr quint8 PropUseActionInAnalysisName = 11;
    static constexpr quint8 PropUseGroundMassInAnalysisName = 12;
    static constexpr quint8 PropKernelName = 13;
    static constexpr quint8 PropKernelVersion = 14;
    static constexpr quint8 PropUnitSystemGUID = 15;
    static constexpr quint8 ObjPendraO_Analyses = 16;
    static constexpr quint8 PropKernelRun = 17;
    static constexpr quint8 PropVariationName = 18;
    static constexpr quint8 PropFullName = 19;
    static constexpr quint8 ObjPostProcExeResults = 20;
    static constexpr quint8 PropConfigVersion = 21;

    QString GUID() const { return GetPVString(PropGUID); }
    void SetGUID(const QString& value) { SetPVString(PropGUID, value); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString ActionGUIDs() const { return GetPVString(PropActionGUIDs); }
    void SetActionGUIDs(const QString& value) { SetPVString(PropActionGUIDs, value); }
    QString GroundMassGUIDs() const { return GetPVString(PropGroundMassGUIDs); }
    void SetGroundMassGUIDs(const QString& value) { SetPVString(PropGroundMassGUIDs, value); }
    QString SingleAnalyseConfGUID() const { return GetPVString(PropSingleAnalyseConfGUID); }
    QString ExecuteMessage() const { return GetPVString(PropExecuteMessage); }
    QString Comment() const { return GetPVString(PropComment); }
    QString TreeName() const { return GetPVString(PropTreeName); }
    bool UseActionInAnalysisName() const { return GetPVBoolean(PropUseActionInAnalysisName); }
    bool UseGroundMassInAnalysisName() const { return GetPVBoolean(PropUseGroundMassInAnalysisName); }
    QString KernelName() const { return GetPVString(PropKernelName); }
    QString KernelVersion() const { return GetPVString(PropKernelVersion); }
    QString UnitSystemGUID() const { return GetPVString(PropUnitSystemGUID); }
    void SetUnitSystemGUID(const QString& value) { SetPVString(PropUnitSystemGUID, value); }
    // The run time stamp as a day number.
    double KernelRun() const { return GetPVTDateTime(PropKernelRun); }
    QString VariationName() const { return GetPVString(PropVariationName); }
    QString FullName() const { return GetPVString(PropFullName); }
    QString ConfigVersion() const { return GetPVString(PropConfigVersion); }
    void SetConfigVersion(const QString& value) { SetPVString(PropConfigVersion, value); }

    TKClass_InputPropertiesValues* InputPropertiesValues() const;
    // Kept from the earlier single-analysis form.
    TKClass_PendraO_ModelNorms* SingleModelNorms() const;
    TKClass_PendraO_Analyses* PendraO_Analyses() const;
    TKClass_PendraO_Analyse_ExeResults* PostProcExeResults() const;

    // Run time: the analyses child was created anew instead of being taken from loaded data.
    bool AnalysesAdded = false;

    // Both name switches are on after every construction and load.
    void AfterInitProperties() override;
    // A new GUID, so that copies never share one.
    void AfterAddCollectionItem() override;

protected:
    TKClass_PendraO_AnalyseExecute() = default;
    void InitProperties() override;
};
