#pragma once

#include "core/model/TK_Kolvex.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/project/PJ_MesTypes.h"
#include "measurements/TDataLoader.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexBaseForms.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "ui/forms/KolvexMethodWindows.h"
#include "ui/grid/TKolvexCxGrid.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMainWindow;
class QStatusBar;
class QTabBar;
class QToolBar;
class QToolButton;
class TKClass_DatabaseProject;
class TKClass_GrainMain;
class TKolvexClassEditPanel;
class TKClass_FieldDef;
class TKClass_KolvexObject;
struct TTK_ValidInfo;
class TKClass_DataEditNodeInfo;
class TKClass_MESEditInvType;
class TKClass_MacroParser;
class TKClass_MeasurementDataType;
class TKClass_MeasurementParameterGroup;
class TKClass_MesEdit_DatTypOptions;
class TKClass_MesdataData;
class TKClass_MesdataDataType;
class TKClass_ObjectTypeDefinitions;
class TKOM_Elementar;
class TKolvexCxGrid;
class TKolvexCxGridLevel;
class TKolvexCxTableView;
class TKClass_Record;
class TKolvexCxViewSettingsController;
class TKolvexFrameHandler;
class TKFRM_MesValueExtension;
class TMES_Editor;
class TMES_PreviewPages;
class QSplitter;
class TPJO_Database;

// The two modes of the measurement editor: on a node of the database tree, or on the samples of
// an automation start text.
enum TMES_EditMode : qint32 { tmemGOMInvid = 0, tmemNoGOMSmpid = 1 };

// What loading a page's data type gave.
enum TMES_LoadOutcome : quint8 { mlo_Loaded, mlo_Interrupted, mlo_NoMesPoints };

// The start text of an automation start (section [Params] and the lists of sections [Objects]
// and [Parameters]).
struct TMES_StartParams : TDataLoader {
    QString InvTyp;
    QString DatTyp;
    bool GrpVisible = true;
    QString ObjIDField;
    bool ParamLongnames = true;
    qint32 NewRecordMode = 0;
    qint32 JumpToSMPID = -1;
    QStringList ObjIDs;
    QStringList Parameters;

    // Parses the text in ini form; values missing keep their defaults.
    void SetText(const QString& Text);
};

// One page: the grid of one data type.
class TMES_EditorPage : public QWidget {
    Q_OBJECT
public:
    TMES_EditorPage(TMES_Editor* Editor, TKClass_MeasurementDataType* DataType, QWidget* Parent);

    TMES_Editor* MesEditor = nullptr;
    TKClass_MeasurementDataType* DataType = nullptr;      // the database's (not owned)
    TKClass_MeasurementDataType* SysDataType = nullptr;   // the program-wide one of the same code, or none
    QWidget* TopPanel = nullptr;
    QWidget* MesProgPanel = nullptr;
    QLabel* LabelMesProg = nullptr;
    QComboBox* CBMesProgram = nullptr;
    TKolvexCxViewSettingsController* ViewSettings = nullptr;
    QWidget* MesValuePanel = nullptr;
    QTabBar* StfGroups = nullptr;
    QWidget* DataPanel = nullptr;
    QSplitter* GraphicSplitter = nullptr;   // the grid's panel above, the analysis pane below
    QWidget* OptionPanel = nullptr;
    QCheckBox* ShowStfGroups = nullptr;
    QCheckBox* ShowExtParams = nullptr;
    QCheckBox* ShowGraphics = nullptr;
    QWidget* ExtMesValPanel = nullptr;
    TKFRM_MesValueExtension* ExtMesValFrame = nullptr;
    QLabel* HintPanel = nullptr;

    // The tag of a program entry: 1 all, 2 used, 3 laboratory contract, 0 a named program.
    static qint32 ProgramTag(const QComboBox& List, int Index);
    // Fills the program list (laboratory entry only in laboratory mode).
    void FillProgramList(bool LaborSolution);
    // Shows the page with or without grid; Hint is the text of the hint panel without one.
    void ShowWithGrid(bool WithGrid, const QString& Hint = QString());
    void SetTexts();
};

// The page control of the editor: a page change first passes the editor's leave check.
class TMES_EditorPages : public TKolvexPageControl {
    Q_OBJECT
public:
    explicit TMES_EditorPages(QWidget* Parent)
        : TKolvexPageControl(Parent)
    {
    }
    TMES_EditorPage* Page(int Index) const { return qobject_cast<TMES_EditorPage*>(widget(Index)); }
};

// The measurement editor (methods 118 and 181).
class TMES_Editor : public TKolvexMethodForm, public IKolvexMeasurementEditor, public IKolvexMessageReceiver {
    Q_OBJECT
public:
    explicit TMES_Editor(QWidget* Owner = nullptr);
    ~TMES_Editor() override;

    // ---- IKolvexMeasurementEditor.
    qint32 MesEditMode() const override { return FMesEditMode; }
    void SetMesEditMode(qint32 Mode) override { FMesEditMode = TMES_EditMode(Mode); }
    void SetStartParams(const QString& Params) override { StartParams.SetText(Params); }
    void ReleaseAndClear() override;

    // ---- The frame messages (the program's frame message, 100 and a change code).
    void HandleKolvexMessage(quint16 Ident, qintptr First, qintptr Second) override;
    TKolvexFrameHandler* FrameHandler() const { return FFrameHandler; }

    TMES_StartParams StartParams;

    // ---- Method-form operations.
    // The hints and captions of the tool buttons.
    void SetControlResources() override;
    void CallHelp() override;
    void LanguageChanged() override;
    void SetControlText() override;
    void SetControlStatus() override;
    bool LoadObjToMethod() override;
    bool HasMethodObject() override;
    void ShowObjInMethod() override;
    bool CanChangeNode(bool ShowMessage) override;
    void UpdateObjFromMethod() override;
    void ClearMethod() override;
    bool CanDestroyMethod() override { return CanChangeNode(true); }
    bool IsInEditMode() override;
    void HandleObjDataChange(TMethodIdent SenderType) override;
    void RemoveObjFromMethod() override;

    // ---- The pages.
    // The leave check of the focused record (see the source).
    bool CanLeaveRecord(bool ShowMessages, bool OnlyWhenEditing);
    void BuildPages();
    void ActivatePage(int Index);
    void ReleasePage(int Index);
    TMES_EditorPages* EditorPages() const { return FEditorPages; }
    TMES_EditorPage* ActivePage() const;
    TKClass_MeasurementDataType* ActiveDataType() const;
    TKolvexCxGrid* EditGrid() const { return FEditGrid; }
    QLabel* MessageLabel() const { return LabMessage; }
    QComboBox* InvTypeList() const { return CmBInvTypes; }
    QToolBar* InvTypeBar() const { return TBarInvTyp; }
    QStatusBar* MethodStatusBar() const { return FStatusBar; }
    TKClass_DataEditNodeInfo* DataEditNodeInfo() const { return FDataEditNodeInfo.get(); }
    TKClass_MESEditInvType* SelectedInvType() const;
    TKClass_MesdataData* MesdataData() const { return FMesdataData.get(); }
    TMES_PreviewPages* PreviewPages() const { return FPreviewPages; }
    qint32 GraphicHeight() const { return FGraphicHeight; }
    // Fills the analysis pane's active page for the grid's focused record.
    void RefreshPreviewPage();
    TPJO_Database* Database() const { return FDatabase; }
    // Laboratory mode and the laboratory sample configuration of the logged-in user.
    bool LaborSolution() const { return FLaborSolution; }
    bool LaborSampleConfig() const { return FLaborSampleConfig; }
    // The global index of the plug-in method offered on the window (CallType "MesEdit"); -1 none.
    qint32 PluginMethod() const { return FPluginMethod; }

    // ---- Page data and grid.
    TKClass_MesdataDataType* LoadPageData(TKClass_MeasurementDataType& DataType, TMES_LoadOutcome& Outcome);
    void SelectStoredProgram(QComboBox& List, const TKClass_MeasurementDataType& DataType);
    void BuildPageGrid(TMES_EditorPage& Page, TKClass_MeasurementDataType& DataType, TKClass_MesdataDataType& Holder);
    bool IsReadOnlyPage() const;
    bool ShowsMeasurementPointColumn() const;
    // The name of the in-memory dictionary of the loaded measuring points: one per window.
    QString InvidDictionaryName() const { return FInvidDictionaryName; }
    // The dictionary's long text of the INVID; empty without dictionary.
    QString InvidLongName(const QString& INVID) const;
    // The field names the page's program and group select (before the identifying fields).
    QStringList ProgramFieldNames(const TKClass_MeasurementDataType& DataType,
                                  const TKClass_MesEdit_DatTypOptions& Options) const;

    // The status bar for the focused record and field of a view: the field's display name (or
    // the system parameter's "EXP" text with its unit) and the measuring point's long name.
    void UpdateStatusBar(TKolvexCxTableView* View, TKClass_Record* Record, qint32 FieldIndex);
    QString StatusText(int Panel) const;
    // The data type a view of the grid shows: the page's or one of its sub data types.
    TKClass_MeasurementDataType* ViewDataType(const TKolvexCxTableView* View) const;

    // ---- The tool buttons.
    // A tool button: its name, the bar it stands on (0 the editor bar, 1 the tools), its tag,
    // its glyph in the program's glyph list, the message id of its hint (0: the plug-in's name
    // once one is found) and the command its tag selects.
    struct TToolButtonDef {
        const char* Name;
        int Bar;
        qint32 Tag;
        int Image;
        quint16 Hint;
        void (TMES_Editor::*Command)();
    };
    static const QList<TToolButtonDef>& ToolButtonDefs();
    // The click of a tool button: the command of its tag; buttons of another class do nothing.
    void ExecuteToolButtonClick(QObject* Sender);
    void DoToolButtonClick(QObject* Sender) override { ExecuteToolButtonClick(Sender); }
    // The action that stands for the button on its bar; its data is the button's tag.
    QAction* ToolButtonAction(const QString& Name) const { return FButtonActions.value(Name); }
    QToolButton* ToolButton(const QString& Name) const;
    void SetButtonVisible(const QString& Name, bool Visible);
    bool ButtonVisible(const QString& Name) const;
    bool EditPressed() const;
    void SetEditPressed(bool Pressed);

    // The state the button table reads.
    struct TButtonConditions {
        bool D = false, E = false, C = false, L = false, P = false, R = false;
        bool T = false;            // a data type is focused in the grid
        bool TIsL21 = false;       // its descriptor is "L21"
        bool TLabCondition = false;
        bool TComplex = false;     // it has or is a sub data type
        bool Pages = false;
    };
    struct TButtonState {
        bool Visible = true;
        bool Enabled = false;
    };
    // The visibility and enabled state of the named button under the conditions.
    static TButtonState ButtonState(const QString& Name, const TButtonConditions& Conditions);
    static QStringList ButtonNames();

    // Fills the formula page of the analysis pane with the formulas the parser evaluated last.
    void ShowFormulaResults(const TKClass_MeasurementDataType* DataType, const TKClass_MacroParser& Parser);

    // The measurement-point count from which NetworkMulpa asks before loading.
    static constexpr qint32 kNetworkMulpaQuestionFrom = 6;

    // ---- The class page: a data type whose records hold a stored analysis (class XML).
    // True when the active page shows the analysis of its data type.
    bool IsClassPage() const;
    // The working copy edited in the page's class panel, and the panel; none off a class page.
    TKClass_GrainMain* GrainMain() const;
    TKolvexClassEditPanel* ClassEditPanel() const;
    // Shows the analysis of the first loaded record in a class panel on the page. Raises 5811
    // without a readable grain-size configuration and 1919 when the table lacks GRZRESULT.
    void BuildClassPage(TMES_EditorPage& Page, TKClass_MesdataDataType& Holder);
    // Writes the working copy when it differs from the backup (on a measuring-point node).
    void SaveClassRecord();
    // Deletes the first loaded record and shows the page again.
    void DeleteClassRecord();
    // ---- Record editing (Meth_DBMesEditCx_Records.cpp).
    // Connects the grid's record events and the edit-mode buttons to the window.
    void ConnectRecordEditing(TKolvexCxGrid& Grid);
    // Once: the edit, save, undo, insert, duplicate and delete buttons (also for a class page).
    void ConnectEditButtons();
    void StartEditMode();
    void SetEditMode(bool On);
    void Action_EditEnd(bool ButtonUpEvent) override;
    void SaveEdits();
    void UndoEdits();
    void RecalculateRecord(TKolvexCxTableView* View, TKClass_Record* Record);
    void RecalculateMaster(TKolvexCxTableView* View, TKClass_MeasurementDataType* DataType, bool EmptyList,
                           const QString& MasterKey);
    void RecordChangedByCommand(TKClass_Record* Record);
    void RunFormulaActions(TKClass_Record& Record, TKClass_MeasurementDataType& DataType);
    bool LoadRecordObject(const QString& INVID);
    void SaveRecordObject();
    void UpdateRecordUnitState(const QString& INVID);
    // The copy of the focused record taken when the focus moved to it; none after a post.
    const TKClass_Record* OriginalRecord() const { return FOriginalRecord.get(); }
    const QStringList& FormulaActions() const { return FFormulaActions; }
    // Exactly one line of the list comparison selected: the grid focuses that parameter's column.
    void ListValueSelectionChanged();
    // The program-wide data type of a database data type (same descriptor), none without.
    static TKClass_MeasurementDataType* SystemDataType(const TKClass_MeasurementDataType* DataType);

    // The grid's record events.
    void GGrid_OnBeforeInsertRecord(TKolvexCxTableView* View, TKClass_Record* Record, bool& Allow);
    void GGrid_OnAfterInsertRecord(TKolvexCxTableView* View, TKClass_Record* Record);
    void GGrid_OnRecordPost(TKolvexCxTableView* View, TKClass_Record* Record, TKolvexCxGrid_PostType PostType);
    void GGrid_OnRecordCancel(TKolvexCxTableView* View, TKClass_Record* Record);
    void GGrid_OnDetailRecordInsertCancel(TKolvexCxTableView* View, const QString& MasterKey);
    bool GGrid_OnDeleteRecords(TKolvexCxTableView* View);
    void GGrid_OnBeforeDeleteRecord(TKolvexCxTableView* View, TKClass_Record* Record, bool& Allow);
    void GGrid_OnAfterDeleteRecord(TKolvexCxTableView* View);
    void GGrid_OnFocusedRecordChanged(TKolvexCxTableView* View, TKClass_Record* Record, qint32 FieldIndex);
    void GGrid_OnCanEditCell(TKolvexCxTableView* View, TKClass_Record* Record, qint32 FieldIndex, bool& Allow);
    void GGrid_OnFieldContentChanged(TKolvexCxTableView* View, TKClass_Record* Record, qint32 FieldIndex);
    void GGrid_OnRecordValidate(TKolvexCxTableView* View, TKClass_Record* Record, TTK_ValidInfo& ValidInfo);
    void GGrid_OnCellDrawOptions(TKolvexCxTableView* View, TKClass_Record* Record, const TKClass_FieldDef* FieldDef,
                                 qint32 FieldIndex, bool OddRow, quint32& Background, quint32& TextColor,
                                 quint8& FontStyle);
    bool GGrid_OnCellFrameColor(TKolvexCxTableView* View, TKClass_Record* Record, const TKClass_FieldDef* FieldDef,
                                qint32 FieldIndex, quint32& Color);
    bool GGrid_OnCellXColor(TKolvexCxTableView* View, TKClass_Record* Record, const TKClass_FieldDef* FieldDef,
                            qint32 FieldIndex, quint32& Color);
    // The field picker over the view's data type; the chosen field's column is focused (on
    // its group's tab when the page shows parameter groups).
    void GGrid_OnSearchColumnEvent(TKolvexCxTableView* View);

    // ---- The commands (Meth_DBMesEditCx_Commands.cpp).
    // Releases the active page, unloads its data type's records and activates it again;
    // nothing while a progress window is open or when the asked-for leave check fails.
    void ReloadPage(bool WithLeaveCheck);
    // Combines the records each entry names by sample id ("id|id|..."), the first being the one
    // the others go into, each entry in one write transaction; the page is reloaded afterwards
    // (also after an error) and the outcome shown.
    void CombineEntries(const QStringList& Entries);
    void EditButtonClick();
    void CutToClipboard();
    void CopyToClipboard();
    void PasteFromClipboard();
    void DuplicateLine();
    void InsertLine();
    void DeleteLine();
    void GotoFirstRecord();
    void GotoPreviousRecord();
    void GotoNextRecord();
    void GotoLastRecord();
    void RefreshPage();
    void CalculateRecords();
    void CompactRecords();
    void AssignToMesPoint();
    void AddMultipleRecords();
    void GenerateDescription();
    void DeleteDescription();
    void SetWorkStatus();
    void ShowInputMask();
    void EditOptions();
    void ExportGridView();
    void ImportData();
    void ExecutePlugin();
    void QualityCheck();

protected:
    // Writes or deletes one record of a data type in the database (every write of the record
    // editing passes here).
    virtual void WriteMesRecord(TKClass_MeasurementDataType& DataType, TKClass_Record& Record, TExeCmdAction Action,
                                TMESSaveOptions Options);
    // The database of the start text (the password is cleared on every path).
    virtual TPJO_Database* OpenStartDatabase();
    // The project of the database with this id, for reading the objects of measuring points.
    virtual TKClass_DatabaseProject* MesPointProject(const QString& PrjID);
    void AfterConstruction() override;
    void BeforeDestruction() override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ClearNodeState();
    bool AcceptNode(TKOM_Elementar* Node);
    bool AcceptStartParams();
    void FindPluginMethod();
    QList<TKClass_MeasurementDataType*> PageDataTypes() const;
    bool PassesFilter(const TKClass_MeasurementDataType* DataType) const;
    TMES_EditorPage* MakePage(TKClass_MeasurementDataType* DataType);
    void BuildInvidDictionary(const QStringList& INVIDs, const QStringList& Names);
    // The entries "code TAB short TAB long" named by the objects' naming variable.
    QStringList NamedInvidEntries(const QStringList& INVIDs);
    // Writes the program an object-type variable of kind 23 names for the first INVID's object.
    void SelectProgramByObjectType(const TKClass_MeasurementDataType& DataType, const QString& FirstINVID);
    TKClass_ObjectTypeDefinitions* DatabaseDefinitions() const;
    void UnloadInvidDictionary();
    void ReapplyEditMode();
    void RebuildGroupTabs(TMES_EditorPage& Page, const TKClass_MeasurementDataType& DataType,
                          const QStringList& FieldNames, const QString& Chosen);
    void AddDetailLevels(TKClass_MeasurementDataType& DataType, TKolvexCxGridLevel* Level);
    bool PageChanging(int NewIndex);
    void PageChanged();
    void ProgramChanged(TMES_EditorPage* Page);
    void GroupChanged(TMES_EditorPage* Page, int Index);
    void ShowGroupsToggled(TMES_EditorPage* Page, bool Checked);
    void ShowExtToggled(TMES_EditorPage* Page, bool Checked);
    void InvTypeChanged(int Index);
    void PlaceMessageLabel();
    void FocusedCellChanged(TKolvexCxTableView* View, TKClass_Record* Record, qint32 FieldIndex);
    void UpdateExtValueFrame(TKolvexCxTableView* View, TKClass_Record* Record, qint32 FieldIndex);
    void CreatePreviewPages();
    void ShowGraphicsToggled(TMES_EditorPage* Page, bool Checked);
    void PreviewPageChanged(int Index);
    void CompareListChanged();
    void CompListGridClicked(bool Checked);
    void BindPreviewPages(TMES_EditorPage& Page, const TKClass_MesEdit_DatTypOptions& Options);
    void ReleasePreviewPages();
    void ShowPlausibilities(TKolvexCxTableView* View, const TKClass_Record* Record);

    QMainWindow* FToolWindow = nullptr;
    QLabel* CaptionPanel = nullptr;
    TKolvexScrollBox* ScrollWin = nullptr;
    QWidget* ScrollArea = nullptr;
    QLabel* LabMessage = nullptr;
    QToolBar* TBarEditor = nullptr;
    QToolBar* TBarEditTools = nullptr;
    QToolBar* TBarInvTyp = nullptr;
    QComboBox* CmBInvTypes = nullptr;
    QStatusBar* FStatusBar = nullptr;
    QLabel* FStatusPanel1 = nullptr;
    QLabel* FStatusPanel2 = nullptr;

    TMES_EditorPages* FEditorPages = nullptr;
    TKOwned<TKClass_MesdataData> FMesdataData;
    QPointer<TKolvexCxGrid> FEditGrid;
    TKOwned<TKClass_DataEditNodeInfo> FDataEditNodeInfo;
    TMES_PreviewPages* FPreviewPages = nullptr;
    TKolvexFrameHandler* FFrameHandler = nullptr;   // owned
    bool FInSettingsChange = false;
    TKOM_Elementar* FCurrentKnoten = nullptr;   // not owned
    qint32 FLongestSmpName = 0;
    qint32 FStfGroupsRecord = -1;
    qint32 FLastInvTypeIndex = -1;
    TPJO_Database* FDatabase = nullptr;          // not owned
    bool FLaborSolution = false;
    bool FLaborSampleConfig = false;
    qint32 FGraphicHeight = 120;
    qint32 FPluginMethod = -1;
    TMES_EditMode FMesEditMode = tmemGOMInvid;
    QString FInvidDictionaryName;
    bool FHasInvidDictionary = false;
    QStringList FInvidEntries;   // code TAB short TAB long
    QHash<QString, QAction*> FButtonActions;
    // The class page: the analysis being edited, its backup and the panel showing it.
    void ReleaseClassPage();
    // BuildClassPage with its error shown.
    void ShowClassPage(TMES_EditorPage& Page, TKClass_MesdataDataType& Holder);
    TKOwned<TK_Kolvex> FGrainMain;
    TKOwned<TK_Kolvex> FGrainMainBackup;
    QPointer<TKolvexClassEditPanel> FEditClass;

    // ---- Record editing.
    void PrepareMacroParser(TKClass_MacroParser& Parser, const TKClass_MeasurementDataType& DataType);
    void MarkSampleInProgress(TKClass_Record& Record, const TKClass_MeasurementDataType& DataType);
    // The sample of the record's measuring point gets the condition when it has another one.
    void UpdateSampleCondition(const TKClass_Record& Record, qint32 Condition);
    // The user the change protocol names.
    QString ProtocolUserName() const;
    // The data type of the grid's focused view (none without grid).
    TKClass_MeasurementDataType* FocusedDataType() const;
    // A grid and, when asked for, a passed leave check.
    bool CommandReady(bool LeaveCheck);
    // A record changed by a command is recalculated and, while its view does not edit it,
    // posted at once.
    void PostRecordChangedByCommand(TKolvexCxTableView* View, TKClass_Record* Record);
    // The loaded records of the sub data type below the master are read again.
    void ReloadDetailRecords(TKolvexCxTableView* View, TKClass_MeasurementDataType& DataType, const QString& MasterKey);
    bool CalculateFormulas(TKClass_MeasurementDataType& DataType, TKClass_Record& Record, bool FillPage);
    TKolvexCxTableView* ViewOfDataType(const TKClass_MeasurementDataType* DataType) const;
    void FocusSearchedField(const QString& FieldName, bool SelectGroup);
    TKOwned<TKClass_Record> FOriginalRecord;
    QString FLastInfoINVID;
    TKOwned<TKClass_KolvexObject> FKolvexObject;
    TKClass_DatabaseProject* FKolvexObjectProject = nullptr;   // not owned
    QString FKolvexObjectID;                                    // project and location of the object
    bool FEditButtonsConnected = false;
    QStringList FFormulaActions;
    bool FInFormulaCalculation = false;
};
