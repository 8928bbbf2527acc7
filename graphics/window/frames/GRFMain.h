#pragma once

// The graphics window: the one method (54) in which graphic documents and layouts are opened
// in tabs, viewed and edited. Every page holds a paint surface that owns its document; the
// window keeps at least one page, the recent files, the caption and the five status panels,
// and receives the notifications of the documents and surfaces.

#include "core/legacy/KL3_ElementKinds.h"
#include "documents/TADCAddGraphic.h"
#include "graphics/window/frames/GRFMain_Commands.h"
#include "graphics/document/KolvexGraphicNotificationSink.h"
#include "graphics/window/frames/GRFPages.h"
#include "graphics/window/frames/Grform.h"
#include "ui/forms/KolvexBaseForms.h"
#include "ui/forms/KolvexMainWindowServices.h"
#include "ui/forms/KolvexMessageChannel.h"

#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include <array>
#include <memory>
#include <optional>

class QAbstractButton;
class QLabel;
class TKClass_QVLayout;
class TQV_ThumbView;
class QSplitter;
class TKE_ComCtrlTreeViewHandler;
class TKolvexComponentBorder;
class TKolvexPanel;
class TKolvexScrollBox;
class TKolvexSpeedButton;
class TKolvexTreeView;
class TKClass_Graphic;
class TKOMDB_Database;
class TKOM_Elementar;
class TADCObject;
class TPJO_Database;
class QMainWindow;
class QMenu;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QToolButton;
class TKGPaintForm;
class TKolvexCaptionPanel;
class TKolvexMethodHandler;
class TRU_Palette;
class TGraphMPlay;

// One owner-drawn panel of the status bar: the text up to its first tab on the first line, the
// rest (at most 100 characters) on a second one text height lower; a centred panel centres
// both and puts the prefix before the second line.
class TGRFStatusPanel : public QWidget {
    Q_OBJECT
public:
    TGRFStatusPanel(int Width, bool Centred, QWidget* parent = nullptr);
    QString Text() const { return FText; }
    void SetText(const QString& Text);
    // The two painted lines of a text.
    static QStringList PanelLines(const QString& Text, bool Centred);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString FText;
    bool FCentred = false;
};

// The caption panel's text: two blanks, the description, four blanks and the file name in
// parentheses; without description two blanks and the file name; the parentheses left out for
// an empty file name; empty without a page.
QString GRFCaptionText(bool HasPage, const QString& Description, const QString& FullFileName);

// The page kind, in this order: no page 0, a cross section being constructed 7, a layout-list
// page 6 or 3, a layout 4 or 1, a graphic 5 or 2 (the first of each pair from the archive).
TGRFADCAddType GRFPageKind(bool HasPage, bool SectionRunning, bool LayoutList, bool Layout, bool Archive);

// The property image of a tab: archive pages by where the document lies, file pages by kind.
int GRFTabImageIndex(bool ArchivePage, bool StoredInDB, bool LayoutList, bool Layout);

// The properties panel's stored sizes apply only within the splitters' minimums: the tree
// height between 120 and the window height less 120, the panel width between 255 and the
// window width less 255.
constexpr int kPropsVerSplitterMin = 120;
constexpr int kPropsHorSplitterMin = 255;
bool PROP_TreeHeightApplies(int StoredHeight, int WindowHeight);
bool PROP_PanelWidthApplies(int StoredWidth, int WindowWidth);

// A stored palette coordinate within the screen's extent: above the extent less 20 or below 0
// it becomes 0 (the palette then stays where the system placed it).
qint32 PalClampPosition(qint32 Stored, qint32 ScreenExtent);

class TGRF_MAIN;

// The properties connection stopped for a scope (the panel lets go of its object) and started
// again at its end, also after an error; nested stops start once, at the outermost end.
class TPropConnectionGuard {
public:
    explicit TPropConnectionGuard(TGRF_MAIN* Window);
    ~TPropConnectionGuard();
    TPropConnectionGuard(const TPropConnectionGuard&) = delete;
    TPropConnectionGuard& operator=(const TPropConnectionGuard&) = delete;

private:
    TGRF_MAIN* FWindow;
    bool FWasStopped;
};

class TGRF_MAIN : public TKolvexMethodForm,
                  public IKolvexGraphicsWindow,
                  public IKolvexGraphicNotificationSink,
                  public IKolvexMessageReceiver {
    Q_OBJECT
public:
    static constexpr int kStatusPanelCount = 5;

    explicit TGRF_MAIN(QWidget* owner = nullptr);
    ~TGRF_MAIN() override;

    // ---- Controls.
    TKolvexCaptionPanel* CaptionPanel = nullptr;
    QMainWindow* DockWindow = nullptr;   // the dock areas GRFDockTop, -Left, -Right, -Bottom
    QWidget* PNGraphicSide = nullptr;
    QTabWidget* PageCt = nullptr;
    QStatusBar* MethodStatusBar = nullptr;
    std::array<TGRFStatusPanel*, kStatusPanelCount> StatusPanels{};
    // Tool bars: top GRFTBFile, GRFTBMenu (the menu buttons), GRFTBPage, GRFTBLayout; left
    // GRFTBOBJ1 (drawing tools), GRFTBOBJ2 (element tools).
    QToolBar* GRFTBFile = nullptr;
    QToolBar* GRFTBMenu = nullptr;
    QToolBar* GRFTBPage = nullptr;
    QToolBar* GRFTBLayout = nullptr;
    QToolBar* GRFTBOBJ1 = nullptr;
    QToolBar* GRFTBOBJ2 = nullptr;
    // The drop-down menus of GRFTBMenu, filled on opening; the section tool's right-click menu.
    QMenu* PUFilePopup = nullptr;
    QMenu* PUEditPopup = nullptr;
    QMenu* PUViewPopup = nullptr;
    QMenu* PUArangePopup = nullptr;
    QMenu* PUOptionsPopup = nullptr;
    QMenu* PUExtrasPopup = nullptr;
    QMenu* PUSectionTool = nullptr;
    // The link-history panel beside the caption panel.
    QWidget* HistoryPanel = nullptr;
    QToolButton* BTHisPrev = nullptr;
    QToolButton* BTHisNext = nullptr;
    // The properties panel beside the graphic side.
    QSplitter* PropsHorSplitter = nullptr;
    TKolvexPanel* PNProperties = nullptr;
    TKolvexPanel* PNElementOptionsHeader = nullptr;
    TKolvexSpeedButton* PNPropCloser = nullptr;
    TKolvexSpeedButton* PNPropExpand = nullptr;
    TKolvexSpeedButton* PNPropUp = nullptr;
    TKolvexSpeedButton* PNPropHome = nullptr;
    TKolvexSpeedButton* PNPropHelp = nullptr;
    QSplitter* PropsVerSplitter = nullptr;
    TKolvexComponentBorder* PropsTVBorder = nullptr;
    TKolvexTreeView* PropsTV = nullptr;
    TKolvexComponentBorder* PropsBoxBorder = nullptr;
    TKolvexScrollBox* PropsBox = nullptr;
    std::unique_ptr<TKE_ComCtrlTreeViewHandler> TreeViewHandler;

    // ---- State.
    TGRF_Pages GRFPages;
    quint32 SectionBegStep = 0;
    bool PropConnectionStopped = false;
    bool PropChangeInWork = false;
    bool QVCalculationStopped = false;
    bool FilePopupFromTab = false;
    bool StartWithQV = true;
    QString LoadOnStartFile;

    // ---- Pages.
    qsizetype ActivePageIndex() const;
    TGRF_Page* ActivePage() const;
    TKGPaintForm* ActiveSurface() const;
    // A new empty page right of the active tab (insert) or after the last one, made current.
    TGRF_Page* DoFileNew(bool Insert);
    // Closes the page without asking; the only page is first replaced by an empty one.
    void RemoveGraphicPage(qsizetype Index);
    void RemoveActGraphicPage() { RemoveGraphicPage(ActivePageIndex()); }
    // Opens a document: the page already showing it only becomes current; otherwise a new
    // page (unless UseActivePage) loads it. A failure closes the page and raises the error.
    void LoadFile(const QString& FileName, bool UseActivePage, bool ShowProblems, bool Insert);
    // The Close command: the active page, after the save question when it has changes.
    void DoFileClose();
    // Save (command 1003): into the document's own file; a document never saved goes to Save As.
    bool DoFileSave();
    // Save As (command 1004): the graphic or layout filter chooses the format; a page that
    // already shows the chosen file closes afterwards (its changes only discarded on request).
    bool SaveGraphAs();
    // Whether the active page may close: unchanged, or the save question allows it.
    bool CanCloseActivePage();
    // Ctrl+Tab: the next tab (after the last the first), back the previous; false when the
    // result is the current tab.
    bool WechsleGRFPage(bool Back);
    // The caption panel, the active tab's text and status panel 4.
    void SetControlText() override;
    QString CaptionText() const;

    // ---- Commands (tags), tool groups and menus.
    // The tool button with the object name; null when none.
    QToolButton* ToolButton(const QString& Name) const;
    QList<QToolBar*> ToolBars() const;
    // The command of the sender's tag (tool button or menu item); nothing without an active page.
    void ExecuteToolButtonClick(QObject* Sender);
    void DoToolButtonClick(QObject* Sender) override { ExecuteToolButtonClick(Sender); }
    // Whether the command of the tag may run on the active page.
    bool GetControlStatus(qint32 ATag) override;
    // Every tool button enabled by the status of its tag.
    void SetControlStatus() override;
    // 1 drawing, 2 element, 3 zoom: every button of the group up.
    void ReleaseToolGroup(qint32 Group);
    void SelectPointerTool();
    // The pointer down and the surface without a drawing tool.
    void ResetDrawingTool();
    void SelectSectionTool();
    void SelectPanTool();
    // What the command status and the menus read of the active page.
    TGRFCommandState CommandState() const;
    // Whether the command of the tag may run now: by its menu item's rule (and its sub-menu's),
    // else by the command status.
    bool CommandAllowed(qint32 Tag);
    QMenu* Menu(TGRFMenuKind Kind) const;
    // Fills the menu for its showing: enabled, shown, checked and the texts that follow the page.
    void PrepareMenu(TGRFMenuKind Kind);
    // Fills the File menu for its showing (from a tab: New, Open, Import, Close window and the
    // history hidden).
    void PrepareFileMenu(bool FromTab);
    // The right-click menu of TB_Section (one item: the section-tool settings).
    void ShowSectionToolMenu(const QPoint& GlobalPos);
    // The link-history panel shown in the overview without thumbnails when the active page has
    // a history; its buttons follow the history.
    void UpdateLinkHistoryPanel();
    // BTHisPrev and BTHisNext: one step back or forward in the active page's link history, and
    // the jump taken again: a page of this document is shown, a web address or document goes to
    // the document opener (a script address never does); a portal request only moves the step.
    void StepLinkHistory(bool Forward);
    // The File menu at a tab's right click (the active tab only).
    void ShowFileMenuFromTab(const QPoint& GlobalPos);
    // The history item n (1 to 10): opens the nth recent file on a new page.
    void OpenHistoryFile(qint32 Number);
    // The tab images from the page kinds.
    void UpdateTabImages();

    // ---- The properties panel.
    void Props_PreparePanel();
    void Props_WriteRegEntries();
    bool Props_PageActive() const;
    // The panel's width: as shown, else as it will show.
    int Props_Width() const;
    void Props_Show();
    void Props_Close();
    void Props_SwitchVisible();
    void PROP_SetPanelPos();
    // The object to show connected to the frame handler (selected element, the document, or
    // with several selected the multi-selection object).
    void CheckPropsElement();
    void ClosePropsElementConnection();
    void StopPropsElementConnection();
    void StartPropsElementConnection();
    void BeforePropsElementDelete();
    void BeforePropsElementDataChange();
    void RefreshPropsData(qint32 Param);
    void RefreshPropsTree();
    void PROP_SetDefaultFocus();
    bool PropsEditFieldActive() const;
    // The object the panel shows; none when disconnected.
    TK_Kolvex* PropsObject() const;
    // "Kolvex-GClassPropertyChange" and the window's own messages.
    void HandleKolvexMessage(quint16 ident, qintptr first, qintptr second) override;
    void ShowPreferences();
    void CallHelp() override;
    // Tool-bar hints, menu texts and the caption in the message language; then the captions.
    void SetControlResources() override;
    void LanguageChanged() override;

    // The media player of the last played document; freed by codes 17 and 18.
    const TGraphMPlay* MediaPlayer() const { return MPlay.get(); }

    // ---- The palette window.
    // Command 230: checked while the palette window is open.
    QAction* CmdViewPal = nullptr;
    TRU_Palette* PalWindow() const;
    // Command 230: the check toggled, the palette shown or closed.
    void DoPalette();
    // An existing palette made visible; else created, shown and moved to its stored place.
    void ShowPalette();
    // The palette's visibility stored, then the palette closed and freed.
    void ClosePalette();
    // The values KeyPrefix + "Visible", + "Left" and + "Top" of "UserPalOpt".
    void SetPalVisible(const QString& KeyPrefix, bool Visible);
    void GetPalLeftTop(const QString& KeyPrefix, qint32& Left, qint32& Top) const;
    // The palette hides and reappears with the window.
    void SubFormsShow() override;
    void SubFormsHide() override;

    // ---- The notifications of documents and surfaces ("Kolvex-MKG").
    void SendGraphicNotification(quint16 Code, qintptr Argument) override;
    void PostGraphicNotification(quint16 Code, qintptr Argument) override;
    void HandleGraphicMessage(quint16 Code, qintptr Argument);

    // ---- IKolvexGraphicsWindow.
    // From the object manager: the started section then adds its node (code 35).
    void DoGeoProfil() override { DoGeoProfilFrom(true); }
    void DoGeoProfilFrom(bool FromObjectManager);
    // The section and site-plan tool windows follow the properties tree's selection; hidden.
    void CrossSection_HandleTVChange();
    void HideSectionTools();
    // From the object manager: the started site plan then adds its node (code 37).
    void DoLageplan() override { DoLageplanFrom(true); }
    void DoLageplanFrom(bool FromObjectManager);
    void MsgFromPalette(qint32 Command, qintptr Argument) override;
    void ChangeZOZAVADSign() override;
    // Archive data of the database changed: every page's surface is told.
    void ADCDataChanged(TPJO_Database* DataBase) override;
    void QuickView_DetailViewNeeded() override;
    void LoadFile(const QString& FileName) override;
    void SetLoadOnStartFile(const QString& FileName) override { LoadOnStartFile = FileName; }
    void SetStartWithQV(bool Value) override { StartWithQV = Value; }
    void QuickView_Off() override { QuickView_Off(false); }
    void QuickView_On() override;
    void COM_OpenGraphicFile(const QString& IniText) override;
    void QuickView_COMLayoutNeeded(const QString& Params) override;
    // The active page prints with the parameters' dialogs, device and file; 1 when a job was
    // completed, 0 without a page or when nothing was printed.
    qint32 Print_COMPrint(const QString& Params) override;

    // ---- The layout overview (GRFMain_QuickView.cpp).
    // The overview's controls, made at its first use: the panel above the pages with its label
    // and tool panel (tools 911 to 916), and the thumbnails below.
    TKolvexPanel* PNQVTools = nullptr;
    QLabel* PNQVToolsLB = nullptr;
    TKolvexPanel* PNQVGrfTools = nullptr;
    TKolvexComponentBorder* QVThumbsBorder = nullptr;
    TQV_ThumbView* QVThumbView = nullptr;
    void QuickView_BuildControls();
    QToolButton* QuickView_ToolButton(qint32 Tag) const;
    // In the overview exactly while the status bar is hidden.
    bool QuickView_Visible() const;
    bool QuickView_ThumbsShown() const;
    void QuickView_ChangeVisuals();
    void QuickView_SetTBSVisible();
    void QuickView_ShowGraphicView(bool Show);
    void QuickView_ToogleFullScreen();
    // Back to graphic mode; with WorkWithLayout the page works on the current quick layout's
    // graphic.
    void QuickView_Off(bool WorkWithLayout);
    void QuickView_SwitchMode();
    // The properties tree's selection (code 101 in the overview); the object shown directly.
    void QuickView_HandleTVChange(TGRF_Page* Page);
    void QuickView_ShowTreeObject(TGRF_Page* Page, TK_Kolvex* Selected);
    void QuickView_HandleKOMChange(TGRF_Page* Page, bool NewAssignment, bool RefreshFrame);
    // A change code of the overview's frames (code 100 in the overview).
    void QuickView_HandlePropChange(TGRF_Page* Page, quint16 Code);
    void QuickView_AssignKOMObjects(TGRF_Page* Page, qint32 StartIndex);
    // Notification 33: the objects of page n (from 1) are shown.
    void QuickView_PageTo(qint32 Page);
    // Whether a print job was completed; the quick layout shows its first objects afterwards.
    bool QuickView_ExecutePrint(TGRF_Page* Page, bool ShowDialogs, const QString& PrintFileName,
                                const QString& PrintDevice);
    bool QuickView_Print(TGRF_Page* Page);
    // Automation: 1 when a job was completed, 0 with thumbnails shown, without objects or when
    // nothing was printed.
    qint32 QuickView_COMPrint(bool ShowDialogs, const QString& PrintDevice, const QString& PrintFileName);
    bool QuickView_CheckQVWorking(quint16 CaptionMsg, TGRF_Page*& Page);
    void QuickView_QVWork();
    void QuickView_QVMakeThumb();
    void QuickView_QVConfig();
    void QuickView_RunTool(qint32 Tag);
    void QuickView_ThumbsDblClick();
    // The save question of work on a quick layout; the document form without one.
    bool SaveQVGraphQuery();

    // ---- Archive documents.
    TGRFADCAddType GetGRFADCAddType() const;
    // Whether the active page may go to the archive of the database; the record is filled.
    bool ADCCanAddGrafik(TPJO_Database* DataBase, TADCAddGraphic& GrafikData) override;
    // The page showing the archive document (same database, same document id); -1 when none.
    qsizetype FindDocumentPage(const TPJO_Database* DataBase, qint32 ADC_ID) const;
    // Opens the archive document once: a page already showing it only becomes current (and
    // none is returned); else the surface that shows it.
    TKGPaintForm* ADCLoadDocument(const TADCObject& ADCObject, TKOwned<TKClass_Graphic> Instance);
    TKGPaintForm* ADCLoadDocument(const TADCObject& ADCObject) override;
    using TKolvexMethodForm::ADCLoadDocument;
    bool ADCUsedInMethod(TPJO_Database* DataBase, qint32 ADC_ID) const;
    // The pages of the database close after the save question; false at the first refusal.
    bool ADCCanDatabaseClose(TPJO_Database* DataBase);
    // The pages of the project close without asking.
    void ADCProjectDelete(TPJO_Database* DataBase, const QString& PRJID);
    bool ADCUsedInMethod(TKOMDB_Database* DataBase, qint32 ADC_ID) override;
    bool ADCCanDatabaseClose(TKOMDB_Database* DataBase) override;
    void ADCProjectDelete(TKOMDB_Database* DataBase, const QString& PRJID) override;

    // ---- Following the object manager.
    // Objects, measuring points, object and measurement queries, projects and databases.
    static bool NodeHasObjectData(const TK_Kolvex* Node);
    // The node on the pages, then the captions.
    void ApplyNodeToPages();
    // The node into the drop target frame of the active surface (not on a layout-list page),
    // with the progress window; the surface's collected problems are raised afterwards.
    void DropNodeIntoFrame(TKOM_Elementar* Node);
    // The window's node into the first single-object frame of the active page.
    void JoinSelectedNode();
    bool LoadObjToMethod() override { return NodeHasObjectData(KOMClass()); }
    void ShowObjInMethod() override { ApplyNodeToPages(); }
    // Object data saved by the object data editor: the node applied again.
    void HandleObjDataChange(TMethodIdent SenderType) override;
    void DatabaseOpenEvent(TKOMDB_Database* DataBase) override;
    void RemoveObjFromMethod() override;
    // Opens the document on a new last page.
    void ShowGraphicInstance(TKOwned<TKClass_Graphic> Graphic);

    // ---- The method form.
    void InitAfterShow() override;
    bool CanDestroyMethod() override;
    bool CrossSection_CanShowMethod() override { return true; }

    // ---- Layout-list pages.
    // The layout on the page's surface, with the object manager's node when asked, the
    // properties connection stopped; command status and captions refreshed.
    void SetNewLayoutListLayout(TGRF_Page* Page, qint32 LayoutNumber, bool WithNode);
    // The same by layout name; false when the surface knows no such layout.
    bool SetNewLayoutListLayout(TGRF_Page* Page, const QString& LayoutName, bool WithNode);
    // Command 220: the layout chosen in the surface's layout-list manager.
    void SelectLayoutListLayout();
    // Commands 221 and 222: the previous or next layout of the active report.
    void ChangeReportLayout(bool Next);
    // Command 232: the layout list configured; the layout shown before is applied again.
    void ConfigureLayoutList();
    // Command 223: the standard layout list opened on a new page (1591 when its file is missing).
    void ShowDefaultLayoutList();

    // ---- Keys and wheel.
    // The window's keys, seen before its controls (the table of GRFKeyAction).
    bool PreviewKeyDown(QKeyEvent* event) override;
    // A released key lets the surface remove its alignment guides (not arrow keys released with
    // Shift or Ctrl held).
    void FormKeyUp(QKeyEvent* event);
    // The wheel scrolls the surface by 8 pixels, with the middle button held horizontally; only
    // inside the surface's client area (screen position) and not while thumbnails show.
    void HandleMouseWheelDown(Qt::KeyboardModifiers Shift, const QPoint& MousePos, bool& Handled) override;
    void HandleMouseWheelUp(Qt::KeyboardModifiers Shift, const QPoint& MousePos, bool& Handled) override;
    void WheelScroll(bool Down, bool MiddleButton, const QPoint& MousePos, bool& Handled);
    // The command of the tag when CommandAllowed agrees.
    void RunCommandIfEnabled(qint32 Tag);

protected:
    void BeforeDestruction() override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // Minimising and restoring the top-level window minimises and restores the palette.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<TGraphMPlay> MPlay;
    void BuildForm();
    void BuildToolBars();
    void BuildMenus();
    // The menus' texts in the message language.
    void SetMenuCaptions();
    void BuildPropertiesPanel();
    void RestoreToolbarLayout();
    void SaveToolbarLayout();
    void RunCommand(qint32 Tag, QObject* Sender);
    void ClickToolGroupButton(QAbstractButton* Button, qint32 Tag);
    void RunKeyCommand(qint32 Tag);
    // The editing and arranging commands (105 to 115, 201 to 212, 1007); false for other tags.
    bool RunEditCommand(qint32 Tag);
    void BuildHistoryPanel(QWidget* Parent);
    // Every group up, the named button down and, when given, the surface's drawing tool.
    void PressToolButton(const QString& Name, std::optional<TKL_OType> Kind);
    void OpenFileCommand();
    // The attribute dialog over the document's object-type descriptor; a new one is taken.
    void EditAttributeStructure();
    void PageChanged(int Index);
    // The status panels show the active page's selection: its element, layer and coordinates.
    void ShowPageStatus();
    // From the last page to the first each must pass CanCloseActivePage; all but the first
    // are then closed.
    bool TryRemoveAllPages();
    bool SaveFreeGraphQuery();
    void CreatePaletteCommand();
    // At the first showing the palette opens when it was open at the last close.
    void OpenPaletteAtFirstShow();
    void WatchPaletteOwnerWindow();
    // The command's and the palette's texts in the message language.
    void PaletteLanguageChanged();

    bool FPageChanging = false;
    QList<QToolButton*> FToolButtons;
    QList<QAction*> FHistoryActions;
    // The panel's width while it is hidden: stored, then as the user left it.
    int FPropsWidth = 290;
    QPointer<TRU_Palette> FPalette;
    QPointer<QWidget> FPaletteOwnerWindow;
};

// Binds the window to method 54 on the handler.
void RegisterGraphicsWindowMethods(TKolvexMethodHandler& Handler);
