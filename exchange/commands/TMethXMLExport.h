#pragma once

#include "core/model/TK_Kolvex.h"
#include "ui/forms/KolvexBaseForms.h"
#include "ui/forms/files/KolvexZipUtils.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSaveFile;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class IKolvexObjectQuery;
class TKClass_KQResultObject;
class TKClass_XML_Document;
class TKClass_XML_ExportOptions;
class TKClass_XML_TemplateConfig;
class TMethXMLExport;

// The state of an object's row; its picture comes from the property images.
enum TXMLExportRowState : quint8 {
    xrs_Processing,
    xrs_Done,
    xrs_Error,
    xrs_Replaced,    // replaced in the target database
    xrs_Unchanged,   // unchanged in the target database
    xrs_Skipped,     // its file exists and may not be overwritten
};

// The start parameters of an automation client, from the database's XML export configuration
// file: the file (named in messages), the folder, the target database, the template and the
// target (0 single files, 1 zip file, 2 target database, 3 collective file).
struct TAutoExportParams {
    QString ExportConfigFile;
    QString ExportFolder;
    QString TargetDBName;
    QString ExportTemplate;
    qint32 ExportTarget = 0;
};

// What the export runs on: the hits of an object query, or one object.
enum TXMLExportMode : quint8 { em_Query, em_singleObject };

// The steps of the database target. Until a target is installed, the export offers no database
// target: the state of every object is 0 and nothing is done.
class IXMLExportDatabaseTarget {
public:
    virtual ~IXMLExportDatabaseTarget() = default;
    // Start step 3; false: the export does not start.
    virtual bool PrepareTarget(TMethXMLExport& Form) = 0;
    // The state of the object in the target: 1 new, 2 replaced, 3 unchanged, 4 no identifier yet.
    virtual qint32 TargetState(TMethXMLExport& Form, TKClass_XML_Document& Copy) = 0;
    // Writes the identifier back into the exported object (state 4, database option 3 on).
    virtual void WriteBackBMLID(TMethXMLExport& Form, TKClass_XML_Document& Copy) = 0;
    // Imports the object into the target (states 1, 2 and 4).
    virtual void ImportObject(TMethXMLExport& Form, TKClass_XML_Document& Copy) = 0;
};
// The installed target (not owned) or none; returns the previous one.
IXMLExportDatabaseTarget* InstallXMLExportDatabaseTarget(IXMLExportDatabaseTarget* Target);
IXMLExportDatabaseTarget* XMLExportDatabaseTarget();

// The text of status panel 3 while exporting: "Estimated time left: " and the duration text of
// left = Elapsed × (MaxTodo − Done) ÷ Done whole seconds, rounded half to even, never below 0.
QString XMLExportTimeLeftText(qint64 Elapsed, qint32 Done, qint32 MaxTodo);

// The XML export (method CWT_XMLExport, modal) on an object-query node or an object node: each
// object becomes one XML document written by a template, into single files, one zip file, one
// collective file of feature members or another database, with one row per object and an
// optional log.
class TMethXMLExport : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMethXMLExport(QWidget* owner = nullptr);
    ~TMethXMLExport() override;

    // The settings page.
    QStackedWidget* Pages = nullptr;
    QWidget* SettingsPage = nullptr;
    QWidget* ProcessPage = nullptr;
    QLabel* LBHeader = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBDestpath = nullptr;
    QLineEdit* Edit_Destpath = nullptr;
    QToolButton* Edit_DestpathBtn = nullptr;
    QLabel* LBDocs = nullptr;
    QComboBox* CB_Docs = nullptr;
    QToolButton* Btn_OpenConfig = nullptr;
    QToolButton* Category_Description = nullptr;
    QWidget* Panel_Description = nullptr;
    QPlainTextEdit* Memo_Description = nullptr;
    QToolButton* Category_Output = nullptr;
    QWidget* Panel_Output = nullptr;
    QRadioButton* RB_File = nullptr;
    QRadioButton* RB_ZipFile = nullptr;
    QRadioButton* RB_Database = nullptr;
    QRadioButton* RB_BigFile = nullptr;
    QCheckBox* Check_Override = nullptr;
    QToolButton* Category_Synchronize = nullptr;
    QWidget* Panel_Synchronize = nullptr;
    QLineEdit* Edit_SourceIDField = nullptr;
    QLineEdit* Edit_SourceTimeStampField = nullptr;
    QCheckBox* Check_UpdateBMLIDInSourceDB = nullptr;
    QComboBox* CB_TargetDB = nullptr;
    QLineEdit* Edit_TargetIDField = nullptr;
    QLineEdit* Edit_TargetTimeStampField = nullptr;
    QCheckBox* Check_WriteLogFile = nullptr;
    // The process page.
    QPlainTextEdit* Memo_Details = nullptr;
    QTreeWidget* FInfoList = nullptr;
    QLabel* StatusPanel1 = nullptr;
    QLabel* StatusPanel2 = nullptr;
    QLabel* StatusPanel3 = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QPushButton* ButtonExecute = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    // --- The state of a run, as the tests read it.
    TXMLExportMode Mode() const { return FMode; }
    TKClass_XML_ExportOptions* Options() const { return FOptions.get(); }
    TKClass_XML_TemplateConfig* Templates() const { return FTemplates.get(); }
    double FStartTime = 0;
    qint32 FMaxTodo = 0;
    qint32 FCurrentExportCount = 0;
    qint64 FZeitProDurchlauf = 0;
    bool FDoAutoScroll = true;
    bool FExportErrorOccured = false;
    bool FExportRunning = false;
    bool FDoAbort = false;
    bool FAllDone = false;
    bool FInSetup = false;
    // The automatic start of an automation client: set by SetupAutoStartParams, run once when the
    // form is first activated.
    bool FAutoStart = false;
    bool FFirstActivate = true;
    // The row's state (the data of column 0) and its detail lines.
    static TXMLExportRowState RowState(const QTreeWidgetItem& Row);
    static QStringList RowDetails(const QTreeWidgetItem& Row);

    void SetControlResources() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CallHelp() override;
    void CreateMethodObjects() override;
    void FreeMethodObjects() override;
    // The node hook: an object-query node (em_Query) or an object node (em_singleObject); then the
    // settings are loaded and the Execute state is set.
    bool LoadObjToMethod() override;
    void SetControlStatus() override;

    // Event handlers.
    void ButtonExecuteClick();
    void ButtonCancelClick();
    // The template tester behind the "..." button: the installed one (the button is disabled
    // while none is). Returns the one installed before.
    using TConfigTester = std::function<void(TMethXMLExport& Form)>;
    static TConfigTester InstallConfigTester(TConfigTester Tester);
    void Btn_OpenConfigClick();
    void Edit_DestpathBtnClick();
    void Edit_DestpathChange();
    void CB_DocsChange();
    void CB_TargetDBChange();
    void Edit_SourceIDFieldChange();
    void Edit_SourceTimeStampFieldChange();
    void Edit_TargetIDFieldChange();
    void Edit_TargetTimeStampFieldChange();
    void Check_UpdateBMLIDInSourceDBClick();
    void Check_WriteLogFileClick();
    void RB_ExportOutput();
    void CategoryPanelFlip(QToolButton* Expanded);
    void FInfoListClick();
    // The automation client's parameters applied to the form and the start armed: the stored
    // settings first, then the folder (8212 when it does not exist), the template (8477 when the
    // list lacks it), the target (8478 for another number) and the target database. A failure
    // shows its text under 8482 with the configuration file and arms nothing.
    void SetupAutoStartParams(const TAutoExportParams& Params);
    void FormActivate();

    // The template of the listed name; none when there is none.
    TKClass_XML_Document* SelectedTemplate() const;

protected:
    void AfterConstruction() override;
    void BeforeDestruction() override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void LoadSettings();
    void LoadTemplates();
    void ShowTemplateDescription();
    void UpdateOutputControls();
    void LetMessagesRun();
    void StartExport();
    void ExportQuery(TKClass_XML_Document& Template);
    void ExportSingleObject(TKClass_XML_Document& Template);
    void ExportOneObject(TKClass_XML_Document& Template, const QString& FileName, qint32 Index,
                         TKClass_KQResultObject& Hit, IKolvexObjectQuery& Query);
    void WriteOutput(TKClass_XML_Document& Copy, qint32 TargetState, QTreeWidgetItem& Row);
    void Finish();
    QTreeWidgetItem* AddRow(TXMLExportRowState State, const QString& Name, const QString& Size);
    void SetRowState(QTreeWidgetItem& Row, TXMLExportRowState State);
    void AppendLog(const QStringList& Lines);

    QLabel* FMethodIcon = nullptr;
    QLabel* FSyncSource = nullptr;
    QLabel* FSyncDestination = nullptr;
    QLabel* FLBSourceID = nullptr;
    QLabel* FLBSourceTime = nullptr;
    QLabel* FLBTargetDB = nullptr;
    QLabel* FLBTargetID = nullptr;
    QLabel* FLBTargetTime = nullptr;
    QLabel* FLBDetails = nullptr;
    QLabel* FLBObjects = nullptr;
    TXMLExportMode FMode = em_Query;
    TKOwned<TKClass_XML_ExportOptions> FOptions;
    TKOwned<TKClass_XML_TemplateConfig> FTemplates;
    bool FSettingsLoaded = false;
    TKolvexZipWriter FZip;
    std::unique_ptr<QSaveFile> FLogFile;
    std::unique_ptr<QSaveFile> FBigFile;
    QString FBigFileName;
};
