#pragma once

#include "documents/TADCObjectTypeDefs.h"
#include "ui/forms/KolvexBaseForms.h"

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class TKClass_DocumentImportRegExStandards;
class TKClass_KQQuery;
class TKOM_Elementar;
class TKolvexBtnEdit;
class TKolvexSpeedButton;
class TPJO_Database;
class TStringList;

// What the form hands to the object query's document import.
struct TDocumentImportParams {
    QString DocumentName;
    QString FileExtension;
    QString MappingField;
    QString TreePath;
    QString RegularExpression;
    QString Description;
    QStringList FileList;
    qint64 MaxSize = 0;     // bytes
    quint8 Options = 0;     // TKClass_KQQuery::TImportDocumentsOptions
};

// The command "Import documents" (69) of an object-query node: the files of one extension in a
// folder are attached to the archives of the query's objects, each file matched to an object by
// the value of a general-data field, or with "Import core photos" by an import format that
// parses object name and depth interval from the file name. The import formats are kept in
// "CoreRegEx.cfg" of the configuration folder; a missing file can be downloaded from the maker's
// download server.
class TMethImportDocuments : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMethImportDocuments(QWidget* owner = nullptr);
    ~TMethImportDocuments() override;

    // An object-query node with a project database whose object types have general-data
    // fields; without fields 8327 is shown and false returned.
    bool AssignNode(TKOM_Elementar* Node);
    // The extension (at most 3 letters or digits) and the folder; each rebuilds what depends
    // on it.
    void SetFileType(const QString& Extension);
    void SetSourceDir(const QString& Folder);
    void tbx_FileTypeButtonClick();
    void SpeedSelDirClick();
    void UpdateDocumentType();
    void UpdateFileList();
    void SetControls();
    void cbx_depthClick();
    void spd_InfoClick();
    void spd_SetDefaultRegExClick();
    void btn_RegisterDocDescrClick();
    void ButtonOKClick();
    void CallHelp() override;

    // The parameters of the import as the controls give them.
    TDocumentImportParams ImportParams() const;
    // The selected document description's descriptor; empty without one.
    QString SelectedDescription() const;
    // The selected format's expression; empty without the core-photo option or a format.
    QString SelectedExpression() const;
    // "CoreRegEx.cfg" in the configuration folder, found without regard to case.
    static QString RegExConfigFile();
    // The download address of the import formats on the maker's download server.
    static QString RegExDownloadUrl();
    // The largest download of the import formats taken.
    static constexpr qint64 kMaxRegExDownloadBytes = 1024 * 1024;

    TPJO_Database* FCurrentDatabase = nullptr;
    TKOM_Elementar* FCurrentQuery = nullptr;
    QStringList FFileList;
    QString FSourceDir;
    TKOwned<TKClass_DocumentImportRegExStandards> FRegExStandards;
    QString FPath;
    TADCAddObjectInfo FAddInfo;

    QGroupBox* grp_Files = nullptr;
    QLabel* lbl_ADCType = nullptr;
    TKolvexBtnEdit* tbx_FileType = nullptr;
    TKolvexSpeedButton* SpeedSelDir = nullptr;
    QLabel* lbl_Chose = nullptr;
    QCheckBox* cbx_SubFolders = nullptr;
    QLabel* lbl_FileCount = nullptr;
    QLabel* lbl_FileTypeError = nullptr;
    QGroupBox* grp_DestFields = nullptr;
    QTreeWidget* DestFields = nullptr;
    QGroupBox* grp_DescView = nullptr;
    QTreeWidget* DescView = nullptr;
    QWidget* pan_RegisterDocDescr = nullptr;
    QLabel* lbl_RegisterDocDescr = nullptr;
    QPushButton* btn_RegisterDocDescr = nullptr;
    QGroupBox* grp_Docs = nullptr;
    QLabel* lbl_DocName = nullptr;
    QLineEdit* tbx_DocName = nullptr;
    QLabel* lbl_Path = nullptr;
    QLineEdit* tbx_Path = nullptr;
    QRadioButton* rbt_SaveAsFile = nullptr;
    QRadioButton* rbt_SaveAsLink = nullptr;
    QCheckBox* cbx_Zip = nullptr;
    QCheckBox* cbx_Overwrite = nullptr;
    QCheckBox* cbx_depth = nullptr;
    QLabel* lbl_Ausdruck = nullptr;
    QComboBox* ddl_RegExStandards = nullptr;
    TKolvexSpeedButton* spd_Info = nullptr;
    TKolvexSpeedButton* spd_SetDefaultRegEx = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

protected:
    void SetControlResources() override;
    void CreateMethodObjects() override;
    void FreeMethodObjects() override;
    bool LoadObjToMethod() override;
    // The import of the object query (its document import); a seam for the tests.
    virtual void ImportDocumentFiles(TKClass_KQQuery& Query, const TDocumentImportParams& Params,
                                     TStringList& Protocol);

private:
    void FillDestFields();
    void FillDescriptions();
    void ListRegExStandards();
    // Loads the formats from the file; a file that does not load leaves the list empty and
    // raises the loader's error.
    void LoadRegExStandards(const QString& FileName);
    // Asks for and runs the download of a missing file; true when the file is there then.
    bool DownloadRegExStandards(const QString& FileName);
    QString FFileType;   // the extension applied
};
