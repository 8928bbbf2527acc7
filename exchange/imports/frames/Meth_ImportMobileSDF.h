#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class TKClass_ProjectParams;
class TKOMDB_Database;
class TPJO_Database;
class TPTO_Protokoll;

// The command "Mobile sdf import" (70) of a database node: every completed object of a mobile
// client's project database goes into the project of the same alias in the node's database
// (created when missing); a protocol tells what was created, updated or skipped. Each
// overwrite replaces the target object in one transaction of the target database, and the
// source object is deleted (when asked) only after that committed.
//
// Started with parameters (an ini text, section "Params", keys "FileName" and "Database") the
// command runs without its window and saves the protocol next to the file as ".txt".
class TImportMobileSDF : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TImportMobileSDF(QWidget* owner = nullptr);
    ~TImportMobileSDF() override;

    QString m_FileName;
    QString m_SourceDataBase;
    QString COMParams;
    TPJO_Database* CurrentDatabase = nullptr;   // the target, not owned
    TKOMDB_Database* DatabaseNode = nullptr;    // not owned
    std::unique_ptr<TPJO_Database> SDFDataBase; // open during one import

    QLabel* lbl_Top1 = nullptr;
    QToolButton* SpeedSelDir = nullptr;
    QLabel* lbl_FileOpen = nullptr;
    QGroupBox* grp_2 = nullptr;
    QCheckBox* cbx_DeleteSource = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    void SpeedSelDirClick();
    void SetControls();
    void CallHelp() override;
    // The start parameters: a text property holds the ini text.
    void AssignStartParams(TKBaseObject* Params) override;
    void InitAfterShow() override;
    // True with start parameters: the window is not shown.
    bool ExecuteWithoutShow() override;
    // With start parameters their checks and the question, then the import; otherwise the
    // import of the chosen file.
    void ExecuteModalOK(bool& TreeFocus) override;
    // The whole merge of m_FileName into the target database, ending with the protocol.
    void DoImport();

protected:
    void SetControlResources() override;
    void CreateMethodObjects() override;
    void FreeMethodObjects() override {}
    // A database node with a project database.
    bool LoadObjToMethod() override;

private:
    void RunFromParams();
    // All projects of the source; true when the user cancelled.
    bool ImportProjects(TPTO_Protokoll& Log);
    void ImportProject(const TKClass_ProjectParams& Source, TPTO_Protokoll& Log);
    void CloseSource();
};
