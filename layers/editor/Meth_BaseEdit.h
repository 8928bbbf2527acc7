#pragma once

#include "core/util/KolvexInteraction.h"
#include "layers/editor/Meth_BaseEdit_States.h"
#include "layers/editor/TITNOTE.h"
#include "ui/forms/KolvexBaseForms.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "ui/forms/KolvexObjectDataEditor.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <QtCore/QPoint>

#include <memory>
#include <span>

class QAbstractButton;
class QAction;
class QKeyEvent;
class QMainWindow;
class QStatusBar;
class QTabBar;
class QToolBar;
class QRadioButton;
class TKClass_DataEditNodeInfo;
class TKClass_DatabaseProject;
class TKClass_KolvexObject;
class TKClass_Record;
class TKClass_Table;
class TKL_GraphicBox;
class TKOM_Elementar;
class TKolvexButton;
class TKolvexCaptionPanel;
class TKolvexCheckBox;
class TKolvexClassEditPanel;
class TKolvexComponentBorder;
class TKolvexCxGrid;
class TKolvexCxTableView;
class TKolvexCxViewSettingsController;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexPanel;
class TKolvexScrollBox;
class TKolvexTabListBox;
class TKolvexToolBarButton;
class TPJO_Database;
class TRealEdit;
class TStringList;

// The toolbars of the object data editor.
enum TBasToolbar : quint8 { btb_Main, btb_Well, btb_Layer, btb_Pumping, btb_Grid, btb_Edit };

// One tool of the editor's toolbars: Parts of the editor find a tool by its tag.
struct TBasEditorTool {
    const char* Name;
    TBasToolbar Toolbar;
    int Tag;
    int Image;           // index in the program's glyph list
    quint16 Hint;        // message id
    int Group;           // 0: a plain button
    bool AllowAllUp;     // a group (or toggle) whose buttons may all be up
    bool Down;           // down in the form
    bool Hidden;         // hidden in the form
    const char* SeparatorBefore;   // name of the separator before the tool, or null
};

// The tools of every toolbar in their order on the toolbar.
std::span<const TBasEditorTool> BasEditorTools();
// The tool with the tag; null when none.
const TBasEditorTool* FindBasEditorTool(int Tag);

// A button of the data-sequence panel.
struct TBasEditorPanelButton {
    const char* Name;
    int Tag;
    quint16 Caption;
};
std::span<const TBasEditorPanelButton> BasEditorPanelButtons();

// The kind of node the editor accepted.
enum TValidKOMClass : quint8 { validgc_NoValidClass, validgc_SingleObject, validgc_ObjectQuery };

// The hint message ids of the record tools: previous, next, first, last, insert, duplicate,
// delete (0: unchanged).
struct TBasNavigationHints {
    quint16 Prev, Next, First, Last, Insert, Duplicate, Delete;
};

// Whether the page has data in the object's type (the general data always have).
bool BasPageHasData(const TKClass_KolvexObject& Object, GBEditorType Page);
// The GIS command line split into program and arguments, the markers "$%KOLVEXROOT$",
// "*PRJ_ID*" and "*LOC_ID*" replaced inside each argument without regard to case.
QStringList BasCardoArguments(const QString& CommandLine, const QString& RootFolder, const QString& ProjectId,
                              const QString& ObjectId);

// The layouts of the data-sequence panel.
enum TSNDEditorType : quint8 { sndet_basic, sndet_tile };

// The number of caption panels of the full-text preview.
constexpr int kBasFullTextPanelCount = 21;

// Message ids of the window.
constexpr quint16 kMsgBasDataManagement = 2314;
constexpr quint16 kMsgBasNoObject = 2576;
constexpr quint16 kMsgBasStartQuery = 1454;

// The registry place of the editor's options and of the toolbar layouts.
extern const QString kBasEditOptionsKey;       // "ChildWindows\LOCEDIT"
extern const QString kBasEditOptionsSection;   // "EditOptions"
extern const QString kBasToolbarsKey;          // "Toolbars"
// The start of the grid's view-settings names; the table's descriptor follows.
extern const QString kBasGridViewSettingsPrefix;

// The object data editor: the method window in which the user views and edits one object of
// a project. The editor's content is a child main window whose four dock areas take the
// toolbars; its layout is kept per user under the fixed key's "Toolbars".
//
// The method-form base calls the editor's operations from its slots: SetControlResources runs
// the set-up (CreateHintsAndTags) on creation and only its text steps on a language change;
// CreateMethodObjects runs InitMethod, FreeMethodObjects DoneMethod, LoadObjToMethod
// AcceptNode and ShowObjInMethod ShowNodeObject.
class TBAS_EDITOR : public TKolvexMethodForm, public IKolvexObjectDataEditor, public IKolvexMessageReceiver {
    Q_OBJECT
public:
    explicit TBAS_EDITOR(QWidget* owner = nullptr);
    ~TBAS_EDITOR() override;

    // ---- Controls.
    TKolvexCaptionPanel* CaptionPanel = nullptr;
    QMainWindow* DockWindow = nullptr;   // the dock areas BASDockTop, -Left, -Bottom, -Right
    QToolBar* BASTBMain = nullptr;
    QToolBar* BASTBGRID = nullptr;
    QToolBar* BASTBASB = nullptr;
    QToolBar* BASTBSV = nullptr;
    QToolBar* BASTBHNM = nullptr;
    QToolBar* BASTBEDIT = nullptr;
    TKolvexPanel* SNDPanel = nullptr;
    TKolvexComponentBorder* ScrollWinComponentBorder = nullptr;
    QWidget* ClassEditBevel = nullptr;
    TKolvexScrollBox* ScrollWin = nullptr;
    QWidget* ScrollWinContent = nullptr;
    TKolvexLabel* LabMessage = nullptr;
    TKolvexLabel* LBStartQuery = nullptr;
    QTabBar* TourTabSet = nullptr;
    TKolvexPanel* FullTextPanel = nullptr;
    QWidget* FullTextSplitter = nullptr;
    TKolvexPanel* PNFullText = nullptr;
    TKolvexScrollBox* PNFullTextScroll = nullptr;
    TKolvexPanel* GPPan = nullptr;
    TKolvexPanel* GPPanGraphic = nullptr;
    QStatusBar* MethodStatusBar = nullptr;
    TKolvexLabel* StatusPanel0 = nullptr;
    TKolvexLabel* StatusPanel1 = nullptr;
    // The data-sequence panel.
    TKolvexLabel* SNDPanelCaption = nullptr;
    QRadioButton* SNDRB_PCPT = nullptr;
    QRadioButton* SNDRB_DP = nullptr;
    QRadioButton* SNDRB_USER = nullptr;
    TKolvexTabListBox* LB_SndNames = nullptr;
    TKolvexGroupBox* GBTiefe = nullptr;
    TKolvexCheckBox* CBAutoTiefe = nullptr;
    TKolvexLabel* LBAutoTiefe = nullptr;
    TRealEdit* RETiefe = nullptr;

    // The tool button with the tag (toolbars and data-sequence panel); null when none.
    QAbstractButton* ToolButton(int Tag) const;
    // The toolbar of the kind.
    QToolBar* Toolbar(TBasToolbar Bar) const;
    // Whether the tool is shown on its toolbar (not hidden, whether or not the window is shown);
    // false for an unknown tag.
    bool ToolVisible(int Tag) const;
    void SetToolVisible(int Tag, bool Visible);

    // ---- Fields.
    TKClass_KolvexObject* KolvexObject = nullptr;   // owned
    TKClass_KolvexObject* AnDefSV = nullptr;        // owned
    TPJO_Database* FDatabase = nullptr;             // not owned
    TKClass_DatabaseProject* FDatabaseProject = nullptr;   // not owned
    TK_Kolvex* FCurrentKnoten = nullptr;            // not owned
    TValidKOMClass ValidKOMClass = validgc_NoValidClass;
    TKClass_DataEditNodeInfo* FDataEditNodeInfo = nullptr;   // owned
    GBEditorType GBActEditor = TITEditor;
    bool InEditMode = false;
    QWidget* EditNote = nullptr;      // the input-mask notebook of the page
    QWidget* KlarNote = nullptr;      // the coded layer-text editor of the layer page
    TKolvexCxGrid* EditGrid = nullptr;
    TKolvexClassEditPanel* EditClass = nullptr;
    TK_Kolvex* ClassPanelModel = nullptr;   // the object the class panel edits; not owned
    TKClass_Table* DummyDataSeq = nullptr;
    TKolvexCxViewSettingsController* ViewSettings = nullptr;
    TKL_GraphicBox* GraphicBox = nullptr;
    QList<class TKolvexCaptionPanel*> FullTextPanels;
    bool FromSelectMask = false;
    bool InSetActEd = false;
    bool ClearAfterUpdate = false;
    bool MCAfterDOP = false;
    bool FStartFromQuery = false;
    bool TheSchichtFull = false;
    bool FInvalidPendraConfigFile = false;
    bool SchichtVersions = false;
    qint32 ActSVZVersion = -1;
    QString SVZTitDesc;
    QString SVZDatDesc;
    bool InSVZTit = true;
    qint32 SVZTitDSNr = 1;
    qint32 ActLayerID = -1;
    qint32 ActMainDS = -1;
    QString HNMTitDesc;
    qint32 ActHNMVersion = -1;
    bool InHNMTit = true;
    qint32 ASBActTabType = 0;
    QString ASBActInvID;
    qint32 ASBNoteDSNr = 0;
    qint32 ASBStartRow = 1;
    qint32 ASBTitDSNr = 1;
    qint32 ActASBVersion = -1;
    quint8 SNDEditorType = 0;   // the basic layout
    quint8 SndLastListType = 0;   // all data sequences listed
    qint32 PrevTrcDrv = 0;
    QString StartQueryParam;    // the query the editor was started for ("BaseEditQuery")
    QPoint FocC;

    // ---- The editor's operations.
    void CreateHintsAndTags();
    void InitMethod();
    void DoneMethod();
    bool AcceptNode();
    void ShowNodeObject();
    bool EditorActive() const;
    void ShowNoObjectMessage(const QString& Text);

    void ShowPreviewPanels();
    void HidePreviewPanels();
    void RefreshFullTextPanels();
    void AdjustFullTextPanels();
    void ScrollWinResize();
    // The change event of the notebook and the layer-text editor: the full-text preview follows
    // the edited record.
    void AdHocChangeEvent(QObject* Sender, TKClass_Record* RuntimeRecord);

    // ---- Start: node change, loading and saving.
    void LoadNodeObject();
    void ReloadObject();
    // The saved flag tells whether the project took the changes.
    bool SaveObject(TKClass_KolvexObject& AObject, TKClass_DatabaseProject& AProject, bool& Saved, bool CheckAutoSave);
    bool SaveCurrentObject(bool CheckAutoSave, bool& Saved);
    bool UpdateAndSaveObject(bool CheckAutoSave, bool Reload);
    void ApplyEditModeToEditors();
    void ResetVersionState(bool BackToTitle);
    void ReleaseEditorData();
    bool NoObject() const { return KolvexObject == nullptr; }
    QString GetObjectTypeDescriptor() const;
    bool ShowImperialUnits() const;
    void ToggleGeneralDataDefaults();
    void CardoShowLocation();
    void CallPRAD2Addressen() override;
    void RemoveObjFromMethod() override;
    void HandleMouseWheelDown(Qt::KeyboardModifiers Shift, const QPoint& MousePos, bool& Handled) override;
    void HandleMouseWheelUp(Qt::KeyboardModifiers Shift, const QPoint& MousePos, bool& Handled) override;
    // The page button's down state without running its click.
    void SetToolDown(int Tag, bool Down);

    // ---- Pages.
    void ShowActEditor(qint32 RecordNumber);
    void SetActEditor(GBEditorType AEditor);
    void COMSwitchToEditor(qint32 AEditor) override;
    void SelectInputMask();
    void SelectTable();
    void CheckFilterDetailEditor(TKClass_Record* GRecord);
    bool SelectLinkObject(bool NewLink, QString& InventoryID, QString& InventoryIDText);
    void CreateEditNote(TTITEdType Kind, const QString& TableDescriptor, const QString& StructureDescriptor,
                        const TKolvexSharedMask& Mask);
    void CreateLayerMaskEditor(const QString& TableDescriptor, const QString& StructureDescriptor,
                               const TKolvexSharedMask& Mask, qint32 RecordNumber);
    void CreateFullTextLayerEditor();
    void CreateClassEditor(const QString& TableDescriptor);
    void ShowGeneralDataPage();
    void ShowLinkPage();
    void ShowCommentsPage();
    void ShowLayerPage(qint32 RecordNumber);
    void ShowSamplePage();
    void ShowWellPage();
    void ShowDataSequencePage();
    void ShowPumpingPage();
    void ShowResultTablePage();

    // ---- Layers: what the layer page needs.
    // 0 layer-text editor, 1 mask, 2 grid, 3 class panel.
    int LayerEditorKind() const;
    // The layer table of the object, with versions the table of the chosen version; none without.
    TKClass_Table* LayerTableNeeded(qint32& TitleRecord);
    void LayerRecordNeeded(bool WithDefaults);
    bool FullTextEditorVisible() const;
    QString GetLayerDataDesc() const;
    // Table option 4 of the current layer table.
    bool LayerTableReadOnly() const;

    // ---- Layer tables.
    // The message shown for a reason of the object's full-text refusal (0 for none); caption 2233.
    static quint16 FullTextRefusalMessage(qint32 Reason);
    // The object's reason for the layer table, 5 without object.
    qint32 FullTextRefusalReason() const;
    bool InLayerVersionTitle() const;
    bool LayerTableIsDepthNumbered() const;
    void PostOrDeleteEmptyLayerRecord();
    void DeleteEmptyLastLayerRecord();
    void NavigateLayerVersion(TEditorNavigation Navigation);
    void SwitchToFullTextEditor();
    void SwitchLayerVersionPage(bool ToData);
    void SwitchMainSubLayers(bool ToMainLayers);
    // 1 graphic, 2 DIN 4022 sheet, 3 layer queries.
    void ShowLayerPreview(qint32 Kind);
    void ShowSEP3Tree();
    void SelectStyleSheet();
    // Replaces the laboratory layers by the field layers; only while the laboratory table is
    // writable.
    void CopyFieldLayersToLabLayers();
    // The general-data mask page chosen by the layer table (-1: none): for the mask "SHSTMSVZ"
    // a descriptor of eight characters ending in 1 to 5, for "PRADSVST" in 1 to 3, gives that
    // digit minus one.
    static qint32 GeneralDataMaskPageByLayerTable(const QString& MaskName, const QString& LayerTable);

    // ---- Well: what the well page needs.
    TKClass_Table* WellTableNeeded(qint32 CasingIndex);
    TKClass_Table* WellVersionTable(qint32& TitleRecord);
    void SetWellTableButton(qint32 TableType);
    bool WellTableInMask() const;

    // ---- Data sequences: what the data-sequence page needs.
    void ArrangeSndPanel();
    void FillSndNames(const QString& Selected);
    void TakeSelectedSnd();
    void PrepareSndTable(const QString& Descriptor, const QString& Name);
    TKClass_Table* GetActSndTable() const;
    void ShowActDataSequence();
    TSVO_SndListType GetSndListType() const;
    void SetSndButtonCaptions();
    bool HasSoundingHeadMask() const;
    QString SndActDesc;

    // ---- Grid.
    void ShowTableInGrid(TKClass_Table* Table);
    void FreeEditGrid();
    // The name the grid's view settings are stored under for the table.
    QString GridViewSettingsName(const TKClass_Table& Table) const;
    bool DesignProfileListShown() const;
    void GGrid_OnRecordValidate(TKolvexCxTableView* View, TKClass_Record* Record, TTK_ValidInfo& ValidInfo);
    void GGrid_OnBeforeInsertRecord(TKolvexCxTableView* View, TKClass_Record* Current, bool& Allow);
    void GGrid_OnAfterInsertRecord(TKolvexCxTableView* View, TKClass_Record* Record);
    void GGrid_OnAfterDeleteRecord();

    // ---- Pending: operations of edit mode (defined in Meth_BaseEdit_EditPending.cpp until their
    // file lands).
    void SetEditModeAndApply(bool Value);
    // The main window's edit commands: entering needs a writable object, leaving saves first.
    void SetEditMode(bool AllowEdit) override;
    bool CanSaveObject();
    bool ObjectIsReadOnly() const;

    // ---- Control states: the editor's state record and the tools set from its answers.
    TBasControlState ControlState() const;
    // The descriptor of the active page's table; empty for none.
    QString PageTableDescriptor() const;
    bool GetControlVisible(qint32 ATag) const;
    bool GetControlStatus(qint32 ATag) override;
    void SetControlVisible();
    void SetControlStatus() override;
    void SetControlText() override;

    // ---- Method-form slots.
    void SetControlResources() override;
    void LanguageChanged() override;
    void CreateMethodObjects() override { InitMethod(); }
    void FreeMethodObjects() override { DoneMethod(); }
    bool LoadObjToMethod() override { return AcceptNode(); }
    void ShowObjInMethod() override { ShowNodeObject(); }
    void ClearMethod() override;
    void AssignStartParams(TKBaseObject* Params) override;
    void SetFocusToEditElement() override;
    bool PreviewKeyDown(QKeyEvent* event) override;

    // ---- IKolvexObjectDataEditor
    void SwitchToEditor(GBEditorType AEditor) override;

    // ---- IKolvexMessageReceiver: the frames of the class edit panel report here.
    void HandleKolvexMessage(quint16 ident, qintptr first, qintptr second) override;

    // The published click handler of every tool and panel button.
    void ExecuteToolButtonClick(QObject* Sender);

protected:
    // Required-entry checks are off while the defaults are edited.
    std::unique_ptr<TKSuppressRequiredCheckGuard> FDefaultsRequiredCheck;
    // The project of an accepted object or measuring-point node.
    virtual TKClass_DatabaseProject* NodeProject(TKOM_Elementar& Node) const;
    // The window's key handler: every key reaches it first, Tab, Backtab and the arrow keys
    // included; an accepted event is consumed.
    virtual void KeyDown(QKeyEvent* event);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildForm();
    void BuildToolbars();
    void BuildDataSequencePanel();
    void BuildFullTextPreview();
    void SetControlTexts();
    void ReadEditOptions();
    void WriteEditOptions();
    void RestoreToolbarLayout();
    void SaveToolbarLayout();

    bool FGridFocusFirstCell = false;   // a new data-sequence record starts in the first cell   // while defaults are edited
    // Page helpers.
    void ShowOneToManyPage(QString& LastUsed, quint16 Type);
    void FinishPage(bool EditBar, bool UsesSndPanel);
    void SetNavigationHints(const TBasNavigationHints& Hints);
    void PressPageButton(GBEditorType AEditor);
    QWidget* ScrollArea();
    QList<QAbstractButton*> FToolButtons;
    QList<QAction*> FToolActions;   // the toolbar action of each tool, in table order
    bool FResourcesSet = false;
    bool FDone = false;
};
