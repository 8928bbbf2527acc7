#pragma once

// STORED FORMAT: command scripts are stored in the interpolation export settings. A change needs
// a round-trip test.

#include "core/model/TK_Kolvex.h"

// A command script (class id 659): a named script text with the module and the function at
// which it starts.
class TKClass_CommandScript : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CommandScript, TK_Kolvex)
public:
    static constexpr quint8 PropDisplayName = 1;
    static constexpr quint8 PropModuleName = 2;
    static constexpr quint8 PropStartupFunctionName = 3;
    static constexpr quint8 PropDescriptionText = 4;
    static constexpr quint8 PropScript = 5;

    QString DisplayName() const { return GetPVString(PropDisplayName); }
    void SetDisplayName(const QString& value) { SetPVString(PropDisplayName, value); }
    QString ModuleName() const { return GetPVString(PropModuleName); }
    void SetModuleName(const QString& value) { SetPVString(PropModuleName, value); }
    QString StartupFunctionName() const { return GetPVString(PropStartupFunctionName); }
    void SetStartupFunctionName(const QString& value) { SetPVString(PropStartupFunctionName, value); }
    QString DescriptionText() const { return GetPVString(PropDescriptionText); }
    void SetDescriptionText(const QString& value) { SetPVString(PropDescriptionText, value); }
    QString Script() const { return GetPVString(PropScript); }
    void SetScript(const QString& value) { SetPVString(PropScript, value); }

    // An ancestor is of the class registered as SurferScriptContainerClassID.
    bool IsSurferScript() const;

    // DisplayName, or message 5740 "Script".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_CommandScript() = default;
    void InitProperties() override;
    // 7284 inside a scripter setting; the root's otherwise.
    void InitHelpClassID() override;
};

// A collection of command scripts (class id 660).
class TKClass_CommandScripts : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CommandScripts, TK_Kolvex)
public:
    TKClass_CommandScript* CommandScript(qsizetype index) const;
    TKClass_CommandScript* AddCommandScript();

    // Message 5739 "Script assemblage".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_CommandScripts() = default;
    void InitProperties() override;
};

// The stored class id of the scripter settings that hold command scripts.
constexpr quint16 SurferScriptContainerClassID = 958;
