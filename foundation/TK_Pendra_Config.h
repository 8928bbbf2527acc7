#pragma once

// STORED FORMAT: PendraConfig.set ("KOLVEX-PENDRACONFIG" 3.0; version 2 files hold 8-bit
// texts). A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"
#include "foundation/TK_PendraO_Action.h"

class TKClass_Dictionary;
class TKClass_InputProperties;
class TKClass_InputPropertiesValues;
class TKClass_Pendra_Analyses;
class TKClass_Pendra_FoundationClasses;
class TKClass_Pendra_UnitConfig;

// The whole configuration of the foundation-analysis link (class id 793): the input parameter
// definitions, the analysis catalogue, the foundation classes, the units and unit systems, the
// ground-type and ground-behaviour dictionaries and a version text. One instance serves the
// run (CreatePendraGlobalConfig); the catalogue's classes also find it as their ancestor.
class TKClass_Pendra_Config : public TK_Kolvex, public IKolvexStream {
    TK_DECLARE_CLASS(TKClass_Pendra_Config, TK_Kolvex)
public:
    static constexpr quint8 ObjInputProperties = 1;
    static constexpr quint8 ObjPendra_Analyses = 3;
    static constexpr quint8 ObjDictionaryGroundType = 4;
    static constexpr quint8 ObjPendra_FoundationClasses = 5;
    static constexpr quint8 ObjPendra_UnitConfig = 6;
    static constexpr quint8 PropConfigFileVersion = 7;
    static constexpr quint8 ObjDictionaryGroundBehaviour = 8;

    TKClass_InputProperties* InputProperties() const;
    TKClass_Pendra_Analyses* Pendra_Analyses() const;
    TKClass_Dictionary* DictionaryGroundType() const;
    TKClass_Pendra_FoundationClasses* Pendra_FoundationClasses() const;
    TKClass_Pendra_UnitConfig* Pendra_UnitConfig() const;
    TKClass_Dictionary* DictionaryGroundBehaviour() const;
    // The dotted version text of the configuration.
    QString ConfigFileVersion() const { return GetPVString(PropConfigFileVersion); }
    void SetConfigFileVersion(const QString& value) { SetPVString(PropConfigFileVersion, value); }
    // The names other parts of the link use.
    TKClass_InputProperties* GetInputProperties() const { return InputProperties(); }
    TKClass_Dictionary* GetDictionaryGroundType() const { return DictionaryGroundType(); }
    TKClass_Dictionary* GetDictionaryGroundBehaviour() const { return DictionaryGroundBehaviour(); }

    // The template of new foundation actions, owned by the configuration (never none).
    TKClass_PendraO_Action* ActionTemplate() const { return FActionTemplate.get(); }
    TKClass_PendraO_Action* GetActionTemplate() const { return ActionTemplate(); }
    // The default unit system: the fixed default until a loaded file names another one.
    QString DefaultUnitSystemGUID() const { return FDefaultUnitSystemGUID; }
    // Set when a load found no valid header; the next GetStmIdf clears it.
    bool WithOutStreamVersion() const { return FWithOutStreamVersion; }

    // Loads the file into this configuration (the file of GetPendraConfFile for an empty
    // name). A missing file changes nothing. Otherwise the file is read through the class's own
    // header check (4356 for a file that is no link configuration, 1627 for a newer version,
    // the class stream's errors for a damaged file); then the default unit system is the first
    // unit system whose Name equals the main-ini value DefaultUnitSystem of section Pendra,
    // ignoring letter case, else the fixed default.
    void LoadConfigFile(const QString& fileName = QString());

    // Prepares the values a result object holds with the configuration's parameters (values of
    // parameters no longer configured are hidden), read-only: no analysis-name switch, no
    // variations, no editing.
    void PrepareResultInputPropertiesValues(TKClass_InputPropertiesValues* values) const;

    // "KOLVEX-PENDRACONFIG" 3.0 with old id 0; an empty identity once after a load that found
    // no valid header. Either way WithOutStreamVersion is cleared.
    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;
    // Refuses a stream without the identified header "KOLVEX-PENDRACONFIG" with 4356 (and
    // WithOutStreamVersion set), a newer version with 1627; files of version 2 and below are
    // read with 8-bit texts.
    void LoadKolvexClassFromStream(QIODevice* stream) override;

    // The two dictionaries' descriptions: "$GEGTYPE" "Ground unit name" and "$GEGBEHA" with
    // message 4985 "Ground behaviour", both language 9, whatever was loaded; then the
    // predefined foundations are prepared.
    void AfterInitProperties() override;

    // Message 4959 "Geotechnical calculations".
    QString UserClassName() const override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_Pendra_Config() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;

private:
    TKOwned<TKClass_PendraO_Action> FActionTemplate;
    QString FDefaultUnitSystemGUID;
    mutable bool FWithOutStreamVersion = false;
};

// The program's one configuration: created empty by CreatePendraGlobalConfig (a second call
// replaces it), freed by FreePendraGlobalConfig; none before and after.
void CreatePendraGlobalConfig();
void FreePendraGlobalConfig();
TKClass_Pendra_Config* PendraGlobalConfig();
