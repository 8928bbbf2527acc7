#pragma once

#include "core/util/KolvexInteraction.h"
#include "layers/editor/Meth_BaseEdit_States.h"
#include "layers/editor/TITNOTE.h"
#include "ui/forms/KolvexBaseForms.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "ui/forms/KolvexObjectDataEditor.h"
#include "ui/grid/KolvexCxGridTypes.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <QtCore/QPoint>

#include <functional>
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
class TKClass_DataSeqImportFilter;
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
enum TSV_CheckSyntaxDest : quint8;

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

// ---- Commands.
// What a tool or panel button runs; the argument of the dispatch entry goes with it.
enum TBasCommand : quint8 {
    bcmd_None,
    bcmd_ShowLayouts, bcmd_Edit, bcmd_Save, bcmd_Undo, bcmd_Clip, bcmd_SelectTable, bcmd_SelectInputMask,
    bcmd_FullTextEditor, bcmd_GeneralDataDefaults, bcmd_Navigate, bcmd_Insert, bcmd_Duplicate, bcmd_Delete,
    bcmd_CheckInput, bcmd_LayerPreview, bcmd_SEP3Tree, bcmd_NewObject, bcmd_ShortCuts, bcmd_Documents,
    bcmd_Help, bcmd_Page, bcmd_WellTable, bcmd_GetWellConstruction, bcmd_EditDULP, bcmd_LayerVersionPage,
    bcmd_MainSubLayers, bcmd_PumpingPage, bcmd_CopyFieldLayers, bcmd_SelectStyleSheet,
    // The data-sequence panel.
    bcmd_NewDataSequence, bcmd_RenameDataSequence, bcmd_DeleteDataSequence, bcmd_ImportSounding,
    bcmd_EditSoundingHeadData, bcmd_CalculateDataSequence, bcmd_ExportDataSequencesCSV,
};

// One entry of a dispatch table: the tag, the command and its argument.
struct TBasToolCommand {
    int Tag;
    TBasCommand Command;
    int Arg;
};
// Toolbar buttons by tag, and the buttons of the data-sequence panel.
std::span<const TBasToolCommand> BasToolCommands();
std::span<const TBasToolCommand> BasPanelCommands();
// The entry of the tag in the table of toolbar buttons or of panel buttons; null for others.
const TBasToolCommand* FindBasToolCommand(int Tag, bool PanelButton);

// Record commands of the tools 120 to 124, 141 and 142: what the editor does, decided from its
// state without touching a widget.
enum TBasRecordStep : quint8 {
    brs_Nothing,          // nothing at all, not even the status refresh
    brs_Beep,             // a beep and nothing else
    brs_StatusOnly,       // the status refresh only
    brs_Grid,             // the grid does it
    brs_LayerVersion,     // NavigateLayerVersion with Arg
    brs_LayerRecord,      // the notebook's layer record Target
    brs_LayerText,        // the layer-text editor (caret by Arg lines, or insert or delete a line)
    brs_WellRecord,       // NavigateWellRecord
    brs_PumpingVersion,   // NavigatePumpingVersion with Arg
    brs_AskVersion,       // the question about the layer version (duplicate or delete)
    brs_Sep3Refused,      // the information that the SEP3 version cannot be duplicated or deleted
    brs_AskLayer,         // the question about the layer (delete) or its duplicate's position
    brs_AskPumping,       // the question about the pumping test (delete)
};
// What runs before the notebook changes its record.
enum TBasBeforeMove : quint8 { bbm_None, bbm_PostOrDeleteEmpty, bbm_DeleteEmptyLast };

struct TBasRecordInput {
    TBasControlState State;
    bool MaskEmpty = false;          // the notebook's mask is empty
    bool Sep3TitleTable = false;     // the version title table is "S3SCHTIT"
    bool FirstSep3Version = false;   // the current version is the first SEP3 version
};
struct TBasRecordDecision {
    TBasRecordStep Step = brs_Nothing;
    bool NeedsInputValid = false;    // the step runs only when the input is valid
    TBasBeforeMove Before = bbm_None;
    int Target = 0;                  // the notebook's record (brs_LayerRecord)
    int Arg = 0;
    bool WithDefaults = false;       // the layer record is made with defaults
    bool RefreshStatus = false;      // SetControlStatus afterwards
};
// Direction 0 first, 1 last, 2 previous, 3 next.
TBasRecordDecision BasNavigateDecision(const TBasRecordInput& Input, int Direction);
TBasRecordDecision BasInsertDecision(const TBasRecordInput& Input);
TBasRecordDecision BasDuplicateDecision(const TBasRecordInput& Input);
TBasRecordDecision BasDeleteDecision(const TBasRecordInput& Input);

// The keyboard short cuts of the window.
enum TBasKeyCommand : quint8 {
    bkc_None, bkc_CheckInput, bkc_Insert, bkc_Delete, bkc_Duplicate, bkc_Navigate, bkc_TourTab, bkc_LayerPreview,
};
struct TBasKeyInput {
    GBEditorType Page = NoEditor;
    bool EditMode = false;
    bool EditorActive = false;
    bool HasNotebook = false;
    bool NotebookHasFocus = false;
    bool HasLayerTextEditor = false;
    bool HasGrid = false;
    bool HasClassPanel = false;
    int WellTableType = 0;
    std::function<bool(int Tag)> ToolEnabled;
    std::function<bool(int Tag)> ToolVisible;
};
struct TBasKeyAction {
    TBasKeyCommand Command = bkc_None;
    int Arg = 0;
    bool Consumed = false;
    bool ToNotebook = false;     // the notebook's key handler gets the key
    bool ToLayerText = false;    // the layer-text editor handles the key (consumed unless Tab)
};
TBasKeyAction BasKeyDecision(const TBasKeyInput& Input, int Key, Qt::KeyboardModifiers Shift);

// The short-cut list: key text, ":", one to three tabs, description, CR LF per line.
struct TBasShortCutInput {
    bool HasNotebook = false;
    bool HasGrid = false;
    quint16 LongHelpKey = 112;
    // The hint of the tool when it is visible; empty when it is hidden.
    std::function<QString(int Tag)> VisibleHint;
};
QString BasShortCutLine(const QString& Key, const QString& Description);
QString BasShortCutText(const TBasShortCutInput& Input);

// The help of a page: a help topic, or a page of the soil-mapping guide.
struct TBasHelpTarget {
    bool GuidePage = false;
    qint32 Id = 0;
};
TBasHelpTarget BasHelpTarget(const QString& ObjectTypeCode, GBEditorType Page);

// ---- Edit mode.
// The end depth of the object as the question about the last layer shows it: fixed point with
// two decimals and the locale's separator.
QString BasEndDepthText(double EndDepth);
// The file a data sequence is exported to: the folder, then the object's long name, the
// sequence name and its descriptor joined by "_" as a valid file name, then ".CSV".
QString DataSequenceExportFileName(const QString& Folder, const QString& LongName, const QString& Name,
                                   const QString& Descriptor);
// The lines of a data sequence's export: LONGNAME, SNDNAME, SNDID, the header from the fifth
// field on and one line per record, fields joined by the separator; a field holding the
// separator, a double quote or a line break is quoted with inner quotes doubled.
QStringList DataSequenceCsvLines(const TKClass_Table& Table, const QString& LongName, const QString& Name,
                                 const QString& Descriptor, QChar Separator);
// The import filter of a PCPT file: "DUNIPLOT" when a line holds "TABLE DESCRIPTION" in any
// letter case, else "KOLVEX02".
QString PcptImportFilterDescriptor(const QStringList& Lines);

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
    // The layer graphic redrawn for the node of the class panel: a layer of the layer
    // description, or a node inside one, with its index in its layer list and its sample's
    // identifier; else index -1 and no sample. For the current layer table; then repainted.
    void RefreshAdHocLayerGraphic();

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

    // ---- Data sequences.
    void PostDataSequence(bool Reload);
    void RefreshSndEditor(bool Refill);
    void SetActSnd(const QString& Descriptor);
    void LB_SndNamesClick();
    void LB_SndNamesDblClick();
    void CBAutoTiefeClick();
    void SNDTypeChooseClick();
    void NewDataSequence();
    void RenameDataSequence();
    void DeleteDataSequence();
    bool DeleteSelectedSnds();
    bool RemoveAllDataSequences();
    void ImportSounding();
    void ImportDataSequence(TKClass_DataSeqImportFilter& Filter);
    void ExportDataSequencesCSV();
    void EditSoundingHeadData();
    void CalculateDataSequence();
    // The export into the folder (with a trailing separator) without asking for it.
    void ExportDataSequencesCSVTo(const QString& Folder);
    // The current descriptor and the focused entry's name, after saving the object; false
    // when saving failed.
    bool GetSelectedSnd(QString& Descriptor, QString& Name);
    // The names the current list type uses, sorted.
    void CollectUsedSndNames(TStringList& Names) const;

    // ---- Well construction and pumping tests.
    void SwitchWellTable(qint32 TableType);
    void GotoWellVersion(qint32 Navigation);
    void NavigatePumpingVersion(int Navigation);
    void SetTourTab(qint32 Tab);
    // 98 for a casing tab whose table holds more than one record or one with values, else 0.
    qint32 TourTabSetGetImageIndex(qint32 Tab) const;
    void RefreshTourTabImages();
    void TourTabSetChange(qint32 NewTab, bool& AllowChange);
    // A tab chosen on the casing tab bar; a refused change returns to the tab shown.
    void TourTabSetCurrentChanged(int Tab);
    qint32 TourTabShown = 0;
    void SwitchPumpingPage(bool ToStages);
    void EditDULPWellConstruction();
    void GetWellConstructionFromObject();

    // ---- Grid.
    void ShowTableInGrid(TKClass_Table* Table);
    void FreeEditGrid();
    // The name the grid's view settings are stored under for the table.
    QString GridViewSettingsName(const TKClass_Table& Table) const;
    bool DesignProfileListShown() const;
    // The answers to the grid's events (ShowTableInGrid connects them).
    void GGrid_OnCanEditCell(TKolvexCxTableView* View, TKClass_Record* Record, qint32 FieldIndex, bool& Allow);
    bool GGrid_OnDictionaryRestriction(TKolvexCxTableView* View, TKClass_Record* Record, qint32 FieldIndex,
                                       QString& DClassName, QString& DGroupName);
    void GGrid_OnRecordValidate(TKolvexCxTableView* View, TKClass_Record* Record, TTK_ValidInfo& ValidInfo);
    void GGrid_OnFieldContentChanged(TKolvexCxTableView* View, TKClass_Record* Record, qint32 FieldIndex);
    void GGrid_OnRecordPost(TKolvexCxTableView* View, TKClass_Record* Record, TKolvexCxGrid_PostType PostType);
    void GGrid_OnFocusedRecordChanged(TKolvexCxTableView* View, TKClass_Record* Record, qint32 FieldIndex);
    void GGrid_OnFocusedItemChanged(TKolvexCxTableView* View, TKClass_Record* Record, qint32 FieldIndex);
    void GGrid_OnBeforeInsertRecord(TKolvexCxTableView* View, TKClass_Record* Current, bool& Allow);
    void GGrid_OnAfterInsertRecord(TKolvexCxTableView* View, TKClass_Record* Record);
    void GGrid_OnAfterDeleteRecord();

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

    // ---- Commands.
    void DoToolButtonClick(QObject* Sender) override;
    void RunBasCommand(TBasCommand Command, int Arg);
    TBasRecordInput RecordInput() const;
    void NavigateRecord(int Direction);
    void NavigateWellRecord(int Direction);
    void InsertRecord();
    void DuplicateRecord();
    void DeleteRecord();
    void DoClipCmd(int Command);
    void CheckInput();
    void GotoLayerRecord(int Record);
    void ShowLayouts();
    void NewObject();
    void ShowDocuments();
    void InitDocumentManager(TKolvexMethodForm* Form);
    void ShowShortCuts();
    void CallHelp() override;
    int CurrentRecordNumber() const;
    TBasKeyInput KeyInput() const;
    // The document link of ShowDocuments, kept for the start callback.
    QString ADC_INVID;
    QString ADC_LinkObjName;
    qint32 ADC_LinkObjType = 0;
    bool ADC_READONLY = false;

    // ---- Edit mode.
    void SetEditMode(bool AllowEdit) override;
    void StartEdit();
    void Action_EditEnd(bool ButtonUpEvent) override;
    void UndoEdit();
    void FinishEditEnd();
    bool SaveBaseEditChanges() override;
    bool SaveIfEditing(bool CheckAutoSave);
    bool CanSaveObject();
    void SetEditModeFlag(bool Value);
    void SetEditModeAndApply(bool Value);
    void UpdateObjFromMethod() override;
    void SaveObjChanges() override;
    bool HasInputErrors(TSV_CheckSyntaxDest CheckDest);
    void ShowInputErrors();
    bool InputValid();
    bool LeaveDefaultsAndCheck();
    bool WarnLastLayerDepth(bool Ask);
    bool CanLeaveObject(TSV_CheckSyntaxDest CheckDest, bool Show);
    bool CanChangeNode(bool ShowMessage) override;
    bool CanDestroyMethod() override;
    bool IsInEditMode() override;
    void HandleObjDataChange(TMethodIdent SenderType) override;
    bool ObjectJustCreated() const;
    bool ObjectIsReadOnly(const TKClass_KolvexObject* Object) const;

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
