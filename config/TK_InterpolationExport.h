#pragma once

// STORED FORMAT: the interpolation export settings ("Kolvex20-InterpolationExport" 2.0, older
// files 1.x with 8-bit texts). A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"

class TKClass_CommandScripts;

// The scripter settings of one version of the contouring program (class id 958): the scripter,
// its switch that runs a script, and the command scripts. The stored path is the default the
// settings files carry. Whoever runs the scripter checks first that the path names an existing
// executable and starts it with a program and an argument list (RunCommandLine), never through a
// shell.
class TKClass_SurferScriptContainer : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SurferScriptContainer, TK_Kolvex)
public:
    static constexpr quint8 PropScripterPath = 1;
    static constexpr quint8 PropScripterExecuteParam = 2;
    static constexpr quint8 ObjScripts = 3;

    QString ScripterPath() const { return GetPVString(PropScripterPath); }
    void SetScripterPath(const QString& value) { SetPVString(PropScripterPath, value); }
    QString ScripterExecuteParam() const { return GetPVString(PropScripterExecuteParam); }
    void SetScripterExecuteParam(const QString& value) { SetPVString(PropScripterExecuteParam, value); }
    TKClass_CommandScripts* Scripts() const;

    // By the container's sort id: 4984 "Surfer 8", 4993 "Surfer 9", 8509 "Surfer 10", any other
    // 3489 "Templates".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // Items of TKClass_CommandScripts, all buttons.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_SurferScriptContainer() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The interpolation export settings (class id 959): one scripter setting per supported version
// of the contouring program, kept in the configuration file SurferTemplateFile.
class TKClass_InterpolationExport : public TK_Kolvex, public IKolvexStream {
    TK_DECLARE_CLASS(TKClass_InterpolationExport, TK_Kolvex)
public:
    static constexpr quint8 PropVersion = 1;
    static constexpr quint8 ObjSurfer8Settings = 2;
    static constexpr quint8 ObjSurfer9Settings = 3;
    static constexpr quint8 ObjSurfer10Settings = 4;

    qint16 Version() const { return GetPVInt16(PropVersion); }
    void SetVersion(qint16 value) { SetPVInt16(PropVersion, value); }
    TKClass_SurferScriptContainer* Surfer8Settings() const;
    TKClass_SurferScriptContainer* Surfer9Settings() const;
    TKClass_SurferScriptContainer* Surfer10Settings() const;

    // Run time: the settings file was found and loaded.
    bool ScriptsOK = false;

    // ScriptsOK := the settings file exists; when it does, the object is loaded from it (the
    // header checked). Returns ScriptsOK; without the file the settings stay as they are.
    bool Prepare();
    // Creates the folder of the settings file with all missing parents, then saves the object
    // there as class stream (through a temporary file).
    void UpdateToFile();

    // The settings file: SurferTemplateFile of the program configuration, found regardless of
    // letter case; empty without a program configuration, and Prepare and UpdateToFile then do
    // nothing.
    static QString SettingsFileName();

    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;
    // Checks the header (another identifier, or a version above 2.0, is refused); a stream of
    // major version 1 or lower is read with 8-bit texts, the reader's text mode restored
    // afterwards also on failure.
    void LoadKolvexClassFromStream(QIODevice* stream) override;

    // Message 4951 "Interpolation".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_InterpolationExport() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};
