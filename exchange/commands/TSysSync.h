#pragma once

#include "core/model/TK_Kolvex.h"
#include "ui/forms/KolvexBaseForms.h"
#include "ui/forms/KolvexMainWindowServices.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class QCheckBox;
class QLabel;
class QPushButton;
class TKClass_DictionaryRegistration;
class TKClass_InputMaskRegistration;
class TKClass_ObjectTypeDefinitions;

// Takes the configuration of another (usually older) installation over into this one (method
// CWT_SysSync): the main ini file, the object types with dictionaries, masks and signs, the
// measurement descriptions, the method file and the sign and symbol libraries, and the layout
// lists, layouts and graphics. Every change is listed in UPDREP.TXT of the program-data folder,
// and the program then ends. The automatic system update (main-window command 34) runs it with
// the source folder from the system-update list, without asking.
class TSysSync : public TKolvexMethodForm, public IKolvexUpdateMethodStart {
    Q_OBJECT
public:
    explicit TSysSync(QWidget* owner = nullptr);
    ~TSysSync() override;

    QLabel* MethodIcon = nullptr;
    QLabel* LBHelp1 = nullptr;
    QLabel* LBHelp2 = nullptr;
    QLabel* LBSource = nullptr;
    QPushButton* BtnFolder = nullptr;
    QCheckBox* CBIniFile = nullptr;
    QCheckBox* CBObjectTypes = nullptr;
    QCheckBox* CBLayouts = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    // The chosen source installation, with a trailing delimiter; empty until one is valid.
    QString SourceFolder;
    bool DoAutoUpdate = false;
    // The report of the last run, as written to ReportFileName().
    QStringList Report;

    void SetDoAutoUpdate(bool Value) override { DoAutoUpdate = Value; }
    void SetDoOnlineUpdate(bool) override {}
    void SetDoFinishOnlineUpdate(bool) override {}

    void SetControlResources() override;
    void CallHelp() override;
    void CreateMethodObjects() override;
    // In the automatic mode the system-update list file goes too.
    void FreeMethodObjects() override;
    // Refused with 2570 while any other method window is open.
    bool LoadObjToMethod() override;
    // Automatic mode: the caption, and the source folder from the system-update list.
    void InitAfterShow() override;
    // Ends the program: 2575 and main-window command 19, or command 35 queued behind the
    // start-up methods.
    void ExecuteModalOK(bool& TreeFocus) override;

    // Checks the folder as a source installation (2571 when it is none or this one) and loads
    // its definitions and registrations; OK is enabled when it is valid.
    bool CheckSourceFolder(const QString& Folder);
    void BtnFolderClick();
    // Runs the synchronisation and closes with OK; the report is written in every case.
    void ButtonOKClick();

    // The program-data folder + "UPDREP.TXT".
    static QString ReportFileName();

protected:
    void AfterConstruction() override;

private:
    void Synchronise();
    void SyncIniFile(const QString& SourceIni, const QString& SourceLayoutList);
    void SyncObjectTypes(const QString& SourceSyslib);
    void SyncLayouts(const QString& SourceSyslib);
    // Copies the files of the source folder that match the mask and are missing or older in
    // the target folder, each reported; a failure is reported and passed over.
    void CopyNewerFiles(const QString& SourceFolder, const QString& Masks, const QString& TargetFolder);
    void WriteReport();

    TKOwned<TKClass_ObjectTypeDefinitions> FSourceDefinitions;
    TKOwned<TKClass_InputMaskRegistration> FSourceMasks;
    TKOwned<TKClass_DictionaryRegistration> FSourceDictionaries;
};
