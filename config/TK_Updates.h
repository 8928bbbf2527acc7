#pragma once

// STORED FORMAT: builds.kol and the server's update list ("KOLVEX-UPDATES" 2.0). A change needs
// a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"

#include <QtCore/QString>

class TStringList;

// The builds of the program and the file copies each needs. The maker's server offers one such
// list; the installation keeps its own in builds.kol (program data folder), which records the
// builds taken over and which of their files are in place.
//
// On this platform the program and its updater come from the system's package: an action whose
// destination is the running program or the updater is never applied; it is reported in its
// property 3 and the other actions run.

// The running program's build, compared by IsDone.
QString KolvexOwnBuildNr();       // "K2421213"
double KolvexOwnBuildTime();      // 2014-02-11 12:56:13 as a day number
// Orders build identifiers: the letter prefix (ignoring case), then the number numerically;
// -1, 0 or 1.
int CompareBuildNr(const QString& a, const QString& b);

// The update-file names of the program and of the updater.
QString KolvexProgramUpdateFile();   // "kolvex.exe"
QString KolvexUpdaterUpdateFile();   // "kvandrel.exe"

// One file copy (class id 903).
class TKClass_UpdateAction : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_UpdateAction, TK_Kolvex)
public:
    static constexpr quint8 PropFileName = 1;
    static constexpr quint8 PropStatus = 2;
    static constexpr quint8 PropErrorMsg = 3;
    static constexpr quint8 PropFileDate = 4;
    static constexpr quint8 PropUpdatemode = 5;
    static constexpr quint8 PropDone = 6;
    static constexpr quint8 PropNameGerman = 7;
    static constexpr quint8 PropNameEnglish = 8;

    // Overwrite modes.
    static constexpr quint8 ModeSameOrNewer = 0;
    static constexpr quint8 ModeOnlyNew = 1;
    static constexpr quint8 ModeAlways = 2;
    static constexpr quint8 ModeNever = 3;

    QString FileName() const { return GetPVString(PropFileName); }
    void SetFileName(const QString& value) { SetPVString(PropFileName, value); }
    QString Status() const { return GetPVString(PropStatus); }
    QString ErrorMsg() const { return GetPVString(PropErrorMsg); }
    void SetErrorMsg(const QString& value) { SetPVString(PropErrorMsg, value); }
    double FileDate() const { return GetPVTDateTime(PropFileDate); }
    void SetFileDate(double value) { SetPVTDateTime(PropFileDate, value); }
    quint8 Updatemode() const { return GetPVByte(PropUpdatemode); }
    void SetUpdatemode(quint8 value) { SetPVByte(PropUpdatemode, value); }
    bool Done() const { return GetPVBoolean(PropDone); }
    void SetDone(bool value) { SetPVBoolean(PropDone, value); }
    QString NameGerman() const { return GetPVString(PropNameGerman); }
    QString NameEnglish() const { return GetPVString(PropNameEnglish); }

    // The file name of property 1 (text after the last "\" or "/").
    QString UpdateFileName() const;
    // The action names the program or the updater.
    bool IsProgramFile() const;
    // The destination path; the running program's own file for a program file. Raises 1631 for a name with ".." parts, an
    // absolute or drive-qualified name, or one whose destination leaves its folder.
    QString GetDestFile() const;
    // The download folder + property 1 (same checks).
    QString GetSourceFile() const;
    // Copies the file with a backup of the target into the backup folder + property 1.
    void DoAction(const QString& backupFolder);

    // Property 7.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_UpdateAction() = default;
    void InitProperties() override;
};

// The actions of a build (class id 904).
class TKClass_UpdateActions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_UpdateActions, TK_Kolvex)
public:
    TKClass_UpdateAction* Action(qsizetype index) const;
    TKClass_UpdateAction* AddAction();
    // One action per file, the file as property 1.
    void FillUpdateActionsFiles(const TStringList& files);
    // Empties the list and adds property 1 of every action.
    void GetFileList(TStringList& files) const;

    // Message 5655 "Update actions".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_UpdateActions() = default;
    void InitProperties() override;
};

// One build (class id 905).
class TKClass_BuildUpdate : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_BuildUpdate, TK_Kolvex)
public:
    static constexpr quint8 PropVersion = 1;
    static constexpr quint8 PropBuildNr = 2;
    static constexpr quint8 PropBuildTime = 3;
    static constexpr quint8 ObjUpdateActions = 4;
    static constexpr quint8 PropBackupFolder = 5;

    QString Version() const { return GetPVString(PropVersion); }
    void SetVersion(const QString& value) { SetPVString(PropVersion, value); }
    QString BuildNr() const { return GetPVString(PropBuildNr); }
    void SetBuildNr(const QString& value) { SetPVString(PropBuildNr, value); }
    double BuildTime() const { return GetPVTDateTime(PropBuildTime); }
    void SetBuildTime(double value) { SetPVTDateTime(PropBuildTime, value); }
    TKClass_UpdateActions* UpdateActions() const;
    QString BackupFolder() const { return GetPVString(PropBackupFolder); }
    void SetBackupFolder(const QString& value) { SetPVString(PropBackupFolder, value); }

    // Some action's property 1 contains the text (case-sensitive).
    bool HasUpdateFile(const QString& file) const;
    // Properties 1 to 3 equal and the actions identical; false for none.
    bool IsEqual(const TKClass_BuildUpdate* other) const;
    bool CompareWith(const TKClass_BuildUpdate* other) const { return IsEqual(other); }
    // Property 4 of every action: the date of root + property 1, 0 when it is missing.
    void SetClassFileDates(const QString& rootFolder);
    // Whether every action is in place (see the source); changed tells whether an action's
    // state changed, so that the caller saves the list. With deleteFilesWhenDone the download
    // folder is deleted when the build is complete.
    bool IsDone(bool deleteFilesWhenDone, bool& changed);

    // Property 2.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_BuildUpdate() = default;
    void InitProperties() override;
};

// The builds of one major version, oldest first (class id 906).
class TKClass_BuildUpdates : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_BuildUpdates, TK_Kolvex)
public:
    TKClass_BuildUpdate* Build(qsizetype index) const;
    TKClass_BuildUpdate* AddBuild();
    // From the last build backwards, the first that updates the file after skipping countBack
    // such builds; none when there are not enough.
    TKClass_BuildUpdate* GetLastUpdateByUpdateFile(const QString& updateFile, qint32 countBack) const;

    // Message 5654 "Build update list".
    QString UserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_BuildUpdates() = default;
    void InitProperties() override;
};

// The builds of one major version (class id 907).
class TKClass_Update : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Update, TK_Kolvex)
public:
    static constexpr quint8 PropMajorVersion = 1;
    static constexpr quint8 ObjBuildUpdates = 2;

    quint8 MajorVersion() const { return GetPVByte(PropMajorVersion); }
    void SetMajorVersion(quint8 value) { SetPVByte(PropMajorVersion, value); }
    TKClass_BuildUpdates* BuildUpdates() const;
    // The last build that updates kolvex.exe.
    TKClass_BuildUpdate* GetLastBuildUpdate() const;
    TKClass_BuildUpdate* GetLastUpdateByUpdateFile(const QString& updateFile, qint32 countBack) const;

    // The major version in decimal.
    QString UserClassName() const override;

protected:
    TKClass_Update() = default;
    void InitProperties() override;
};

// The update list (class id 908), stored with the header "KOLVEX-UPDATES" 2.0.
class TKClass_Updates : public TK_Kolvex, public IKolvexStream {
    TK_DECLARE_CLASS(TKClass_Updates, TK_Kolvex)
public:
    // The installation's list: program data folder + "builds.kol".
    static QString LocalFileName();

    TKClass_Update* Update(qsizetype index) const;
    TKClass_Update* FindUpdate(quint8 majorVersion) const;
    // None when the file is missing, empty or lacks the major version; else that update's
    // GetLastUpdateByUpdateFile. The caller owns the loaded list through holder (it keeps the
    // build alive).
    static TKClass_BuildUpdate* GetLastUpdateFromFileByUpdateFile(const QString& fileName, const QString& updateFile,
                                                                  qint32 countBack, quint8 majorVersion,
                                                                  TKOwned<TKClass_Updates>& holder);
    // The last build of major version 8 that updates kvandrel.exe.
    TKClass_BuildUpdate* GetLastBuildUpdate() const;
    // Appends a copy of the build to its major version's update unless it equals the last
    // build there that updates kolvex.exe. Raises a conversion error (nothing added) for a
    // version whose major part is not an integer 0..255.
    void AddBuildUpdate(const TKClass_BuildUpdate* build);

    // Loads with header check; version 1 lists are read with 8-bit texts.
    void LoadKolvexClassFromStream(QIODevice* stream) override;
    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;

    // Message 5653 "Update list".
    QString UserClassName() const override;

protected:
    TKClass_Updates() = default;
    void InitProperties() override;
};

// The check at start: the last updater build of builds.kol is checked with IsDone (deleting the
// download folder when it is complete) and the list is saved when an action changed. False
// when there is no list or no such build, else whether that build is applied.
bool CheckLocalUpdaterBuild();
