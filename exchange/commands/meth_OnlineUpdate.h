#pragma once

#include "core/model/TK_Kolvex.h"
#include "ui/forms/KolvexBaseForms.h"
#include "ui/forms/KolvexMainWindowServices.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

class QLabel;
class QPushButton;
class TKClass_BuildUpdate;
class TKClass_Updates;

// The addresses of the maker's update server and build portal (installation settings under
// "UserSettings\Download", HTTPS by default).
QString OnlineUpdateServerBaseUrl();
QString BuildPortalBaseUrl();
// The largest update package taken (setting "UpdatePackageMaxBytes"; the unpacker's default).
qint64 OnlineUpdatePackageLimit();
// The report page of this build on the portal, in English or German.
QString BuildPortalReportUrl(bool German);
// Whether the server's build is newer than the program's: another identifier later by
// CompareBuildNr, or the same identifier (ignoring case) with a later date in whole hundredths
// of a day.
bool ServerBuildIsNewer(const QString& ServerBuild, double ServerDate, const QString& OwnBuild, double OwnDate);
// The package's checksum file holds its SHA-256 in hex as its first word.
bool UpdatePackageVerified(const QByteArray& Package, const QByteArray& ChecksumFile);

// The online update of the installation's data files (method CWT_OnlineUpdate): the program's
// build compared with the newest on the maker's update server; a newer build's package is
// downloaded, verified by its published SHA-256 and unpacked, and its file actions applied with
// backups, resumable after an abort. The program itself comes from the system's package and is
// never replaced here, and nothing downloaded is run.
class TMethOnlineUpdate : public TKolvexMethodForm, public IKolvexUpdateMethodStart {
    Q_OBJECT
public:
    explicit TMethOnlineUpdate(QWidget* owner = nullptr);
    ~TMethOnlineUpdate() override;

    TKOwned<TKClass_Updates> FUpdates;                    // the local list
    TKClass_BuildUpdate* FLocalBuildUpdate = nullptr;    // of FUpdates
    bool FToUpdate = false;
    bool DoOnlineUpdate = false;
    bool DoFinishOnlineUpdate = false;

    QLabel* TracingLabel = nullptr;
    QLabel* LBHelp = nullptr;
    QWidget* Panel_Step1 = nullptr;
    QLabel* lbl_VersionInfo = nullptr;
    QPushButton* spd_DLCheckVersion = nullptr;
    QLabel* lbl_UpdateCheck = nullptr;
    QLabel* lbl_NewVersion = nullptr;
    QLabel* lbl_NewVersionInfo = nullptr;
    QLabel* lbl_LinkBuildPortal = nullptr;
    QPushButton* ButtonExecute = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    // --- IKolvexUpdateMethodStart
    void SetDoAutoUpdate(bool) override {}
    void SetDoOnlineUpdate(bool Value) override { DoOnlineUpdate = Value; }
    void SetDoFinishOnlineUpdate(bool Value) override { DoFinishOnlineUpdate = Value; }

    void SetControlResources() override;
    bool LoadObjToMethod() override;
    void InitAfterShow() override;
    void CallHelp() override;

    // The check for a newer build on the server.
    void CheckClick();
    // The update run: download when needed, verify, unpack, apply the actions.
    void ExecuteClick();
    void PortalClick();

private:
    // The server's last updater build of major version 8 (owned by Holder); raises 5648 without one.
    TKClass_BuildUpdate* DownloadServerBuild(TKOwned<TKClass_Updates>& Holder);
    void ReadLocalList();
    void SaveLocalList();
    void ShowNewVersion(const QString& Build, double Date);
    void ShowUpToDate();
    // Download, checksum and unpacking of the package into the update folder.
    void DownloadPackage();
    void RunUpdate(bool Download);
};

// The start step's hook: the remote-support window of the info menu.
void InstallOnlineSupportWindow(bool Install);
