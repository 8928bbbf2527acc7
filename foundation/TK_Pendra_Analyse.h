#pragma once

// STORED FORMAT: part of the link configuration file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_InputPropertyRefs;
class TKClass_Pendra_Analyse_ExeResultTypes;
class TKClass_Pendra_Analyse_Models;
class TKClass_Pendra_ParameterTranslations;

// How an analysis runs: on its own input, or on the stored results of other analyses. Stored as
// the decimal ordinal.
enum TPendraAnalysisProcessType : quint8 { panltp_basic, panltp_postprocessing };

// One analysis type of the catalogue (class id 800).
class TKClass_Pendra_Analyse : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Pendra_Analyse, TK_Kolvex)
public:
    static constexpr quint8 PropGUID = 1;
    static constexpr quint8 PropName = 2;
    static constexpr quint8 PropExecuteApplication = 3;
    static constexpr quint8 ObjModels = 5;
    static constexpr quint8 ObjPropertyRefs = 6;
    static constexpr quint8 PropExecuteApplicationVersion = 7;
    static constexpr quint8 ObjParameterTranslations = 8;
    static constexpr quint8 PropIsActive = 9;
    static constexpr quint8 PropDefaultUserName = 10;
    static constexpr quint8 PropDependOnAnalysisGUID = 12;
    static constexpr quint8 PropXMLName = 13;
    static constexpr quint8 PropAnalysisProcessType = 14;
    static constexpr quint8 ObjExeResultTypes = 15;

    QString GUID() const { return GetPVString(PropGUID); }
    void SetGUID(const QString& value) { SetPVString(PropGUID, value); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    // The command of the external program; may begin with the root-folder macro.
    QString ExecuteApplication() const { return GetPVString(PropExecuteApplication); }
    void SetExecuteApplication(const QString& value) { SetPVString(PropExecuteApplication, value); }
    QString ExecuteApplicationVersion() const { return GetPVString(PropExecuteApplicationVersion); }
    void SetExecuteApplicationVersion(const QString& value) { SetPVString(PropExecuteApplicationVersion, value); }
    bool IsActive() const { return GetPVBoolean(PropIsActive); }
    void SetIsActive(bool value) { SetPVBoolean(PropIsActive, value); }
    // The default name of the database objects a run creates.
    QString DefaultUserName() const { return GetPVString(PropDefaultUserName); }
    void SetDefaultUserName(const QString& value) { SetPVString(PropDefaultUserName, value); }
    // The analysis this one depends on; empty when none.
    QString DependOnAnalysisGUID() const { return GetPVString(PropDependOnAnalysisGUID); }
    void SetDependOnAnalysisGUID(const QString& value) { SetPVString(PropDependOnAnalysisGUID, value); }
    // The name in the exchange files.
    QString XMLName() const { return GetPVString(PropXMLName); }
    void SetXMLName(const QString& value) { SetPVString(PropXMLName, value); }
    // The stored ordinal; a text that is no known ordinal reads as panltp_basic.
    TPendraAnalysisProcessType AnalysisProcessType() const;
    void SetAnalysisProcessType(TPendraAnalysisProcessType value);

    TKClass_Pendra_Analyse_Models* Models() const;
    TKClass_InputPropertyRefs* PropertyRefs() const;
    TKClass_Pendra_ParameterTranslations* ParameterTranslations() const;
    TKClass_Pendra_Analyse_ExeResultTypes* ExeResultTypes() const;

    // ExecuteApplication with every root-folder macro "$%KOLVEXROOT$", in any letter case,
    // replaced by the application folder.
    QString FinalExecuteApplication() const;

    // Name, or message 3768 "Name of anaylsis".
    QString UserClassName() const override;
    // A new GUID, so that copies never share one.
    void AfterAddCollectionItem() override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // The references; the models only for a basic analysis, the result types only for a
    // post-processing one (both stay stored); the translations.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_Pendra_Analyse() = default;
    void InitProperties() override;
};
