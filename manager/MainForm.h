#pragma once

#include "config/KolvexStartMode.h"
#include "config/TK_KolvexConfig.h"
#include "manager/Dlg_KolvexInfo7.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QPixmap>
#include <QtWidgets/QMainWindow>

#include <exception>
#include <functional>
#include <memory>

class QAction;
class QDragEnterEvent;
class QDropEvent;
class QKeyEvent;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QTreeWidgetItem;
class QSplitter;
class QSystemTrayIcon;
class QTabWidget;
class QToolButton;
class TKE_ComCtrlTreeViewHandler;
class TKolvexFormContainer;
class TKolvexTransitionOverlay;
enum TKolvexTransition : quint8;
class TKolvexTreeView;
class TMethodPlaceHolder;
struct TK3_Method;
class IKolvexGraphicsWindow;

// ---- Process-wide state of the start ----

// Set as the last step of a successful first activation of the main window; false before and
// after a failed one. Command 17 and the start button wait for it.
bool KolvexStartupFinished();

// The registry key and values of the program state that other processes read (the fixed key).
inline const QString KolvexSystemKey = QStringLiteral("System\\");
inline const QString KolvexHandleValue = QStringLiteral("Handle");
inline const QString KolvexOpenFileNameValue = QStringLiteral("OpenFileName");
inline const QString KolvexExecuteMethodValue = QStringLiteral("ExecuteMethod");


// The tick source of the splash window: called once for each splash created; it arranges for
// SplTimerTimer to be called (by default a timer of 500 ms owned by the splash). Tests install
// a faster one. An empty source restores the default. Returns the source installed before.
using TKolvexSplashTickSource = std::function<void(TSplashForm& Splash)>;
TKolvexSplashTickSource InstallKolvexSplashTickSource(TKolvexSplashTickSource Source);

// The branches of the system tree that commands 66 and 70 refresh.
enum TKOMSY_Branch : quint8 { ksyb_Dictionaries, ksyb_DataTypes, ksyb_ObjectTypes };

// The system tree as the main window builds and refreshes it: the root of the tree and the
// node of a branch below it. The system tree's unit installs them at start; without them the
// system page stays empty and the refresh commands do nothing.
struct TKOMSY_SystemTree {
    std::function<TKOwned<TKOM_Elementar>()> CreateRoot;
    std::function<TKOM_Elementar*(TKOM_Elementar& Root, TKOMSY_Branch Branch)> FindBranch;
    // Brings the root's set of branches in line with what is installed.
    std::function<void(TKOM_Elementar& Root)> RefreshBranchSet;
};
TKOMSY_SystemTree& KOMSYSystemTree();

// The main window of the program, the object manager: it builds the process-wide services when
// it is created, completes the start-up at its first activation (solution design, language,
// system files, settings, method registry, start-up commands), receives the "Kolvex-MK3"
// commands, asks the running methods before it closes and frees everything in a fixed order
// when it is destroyed.
//
// Creation is two-phase: the constructor builds the form's controls; Create then runs the
// creation (FormCreate). Free runs FormDestroy and deletes the window.
class TKolvexOM : public QMainWindow, public IKolvexMainWindow, public IKolvexMessageReceiver {
    Q_OBJECT
public:
    static TKolvexOM* Create();
    void Free();
    ~TKolvexOM() override;

    // ---- Form events.
    void FormCreate();
    void FormActivate();
    bool FormCloseQuery();
    void FormDestroy();

    // ---- Start-up and settings.
    void Init_CreateApplication();
    void Init_FirstActivate(bool VisibleForm);
    void Init_SolutionDesign();
    void Done_SolutionDesign();
    bool Init_SolutionHasHelp() const;
    void Init_SetControlResources();
    void Init_PositionFromRegistry();
    void Init_ReadRegConfig();
    void Done_WriteRegConfig();
    void Init_KOMDesign();

    // ---- The start-up queue and its handlers (commands 33, 32, 34, 74, 68, 35).
    void SysStart_CheckStartUpMethods();
    void SysStart_InstallLoctypes();
    void SysStart_DoSysUpdate();
    void SysStart_DoOnlineUpdate();
    void SysStart_DoFinishOnlineUpdate();
    void SysStart_DoShutDown();

    // ---- Automation hooks.
    void COM_ServerLastRelease(bool& ShutDown);
    void COM_HandleException(const std::exception& E);

    // ---- Front, notification area.
    void BringApplicationToFront();
    void KolvexTrayIconDblClick();
    QPoint GetCenterPos() const;

    // ---- The command protocol (MainFormCommands.cpp).
    // One "Kolvex-MK3" command with its argument.
    void WndProc(int Command, qintptr Argument);
    // Files dropped on the window, in the order given: database files become connections,
    // graphic files open in the graphics window, others are ignored.
    void KOM_CheckDragDropFromExplorer(const QStringList& FileNames);
    // The keys of the window, seen before the focused control: true when consumed.
    bool FormKeyDown(QKeyEvent* Key);
    // Key presses and releases outside the form of the method area go to that form.
    bool FormKeyPress(QKeyEvent* Key);
    bool FormKeyUp(QKeyEvent* Key);
    void FormMouseWheelDown(Qt::KeyboardModifiers Shift, const QPoint& MousePos, bool& Handled);
    void FormMouseWheelUp(Qt::KeyboardModifiers Shift, const QPoint& MousePos, bool& Handled);

    // ---- Trees and method list (MainFormTrees.cpp).
    void KOM_ShowMethods();
    QPoint KOM_GetSelNodePos() const;
    void KOM_SetFocus();
    void KOM_ExpandDataBases();
    void KOM_ExpandSystem();
    // The graphics window with the file of COMMethodParams; none while no graphics window is
    // registered (a message says so).
    IKolvexGraphicsWindow* KOM_LoadGraphicFile();
    bool KOM_TreeViewOnChanging(TKolvexTreeView* Tree);
    void KOM_TreeViewOnChange(TKolvexTreeView* Tree);
    void KOM_TreeViewOnDblClick(TKolvexTreeView* Tree);
    void KOM_TreeViewOnExpanding(TKolvexTreeView* Tree, QTreeWidgetItem* Item, bool& AllowExpansion);
    void KOM_TreeViewOnMouseDown(TKolvexTreeView* Tree, Qt::MouseButton Button, const QPoint& Pos);
    void KOM_TreeViewOnMouseMove(TKolvexTreeView* Tree, const QPoint& Pos);
    bool KOM_MainPageChanging(int NewIndex);
    void KOM_MainPageChange();
    void KOM_MethodListDblClick(QListWidgetItem* Item);
    void KOM_MethodPopupClick(QAction* Item);
    // The tree of the active page and its context menu.
    TKolvexTreeView* KOM_ActiveTree() const;
    QMenu* KOM_ActiveTreePopup() const;

    // ---- Active-method bar and panes (MainFormBar.cpp).
    void KOM_HighlightActiveMethod(TMethodIdent AType);
    QToolButton* KOM_FindMethodButton(TMethodIdent AType) const;
    void KOM_CheckIconScoller();
    void KOM_ActiveMethodClick(QToolButton* Sender);
    void KOM_ShowF8ActiveMethod(bool Previous);
    void PNMethodScrollResize();
    void BTMethLeftClick();
    void BTMethRightClick();
    void BT_CloseAllMethodsClick();
    void KOM_ShowKOM();
    void KOM_HideKOM();
    void KOM_ShowMethodList();
    void KOM_HideMethodList();
    void KOM_ShowFull();
    void KOM_HideFull();
    void KOM_MinMaxMethodWindowState();
    void TB_ShowPNMethods();
    void TB_HidePNMethods();
    bool KOMPaneOpen() const;
    bool MethodListPaneOpen() const;
    // F9 and Ctrl+F9.
    void KOM_CyclePanes();
    void KOM_ToggleMaximized();
    // The slide of the panes or the wipe of the bar that runs now (none while none runs). The
    // widgets take their end state at once; the transition only draws the change over them.
    TKolvexTransitionOverlay* KOM_RunningTransition() const;
    // Ends the running transition at once; a new transition ends the one before it too.
    void KOM_FinishTransition();

    // ---- Tool buttons and menus (MainFormMenus.cpp).
    void TB_StartMouseEnter();
    void TB_StartMouseExit();
    void TB_StartAnTool(bool MouseOver);
    void TB_GraphClick();
    void TB_QVClick();
    void KOM_FileMenuPopup();
    void FileMenuHistClick(qint32 Number);
    void FileMenuLanguageClick(quint16 LanguageId);
    void FileMenuAppCloseClick();
    void KOM_InfoMenuPopup();
    void InfoMenuInfoToClick();
    void InfoMenuLogClick();
    void InfoMenuSupportClick();
    void KOM_HelpMenuPopup();
    void InfoMenuHelpClick();
    void InfoMenuSolutionHelpClick();
    // Rebuilds the file and info menus as they open (without showing them).
    void BuildFileMenu();
    void BuildInfoMenu();
    void BuildHelpMenu();
    // The steps after a language change, in their order; tests record them.
    std::function<void(const QString& Step)> OnLanguageStep;

    // The main window's start routine: starts the method through the method handler with the
    // selected node of the tree the method works on.
    bool KOM_StartMethod(TMethodIdent AType, qint32 AGlbIndex, TKBaseObject* MethodParams,
                         const TK3OnCreateProc& OnCreate, QObject* Sender, TEW_PosType APosType, const QPoint& APos);
    // The screen point below the selected node where methods of it open (the tree's centre
    // while no node is selected).
    QPoint KOM_GetSelMethodPos() const;
    // The selected node of the active page's tree; none while the trees hold no nodes.
    TK_Kolvex* KOM_GetSelectedNode() const;
    // The selected node of the database tree or of the system tree.
    TK_Kolvex* KOM_GetSelectedNode(bool DatabaseTree) const;
    // Rebuilds the method registry (command 28): the plug-ins are gone until the next start.
    void Init_RebuildMethodClasses();
    // Rebuilds the list of the open non-modal methods the active-method bar shows.
    void KOM_RefreshActiveMethodList();
    // Command 60: the method text under ExecuteMethod, read and cleared, as automation method
    // number with an optional blank and parameter text.
    void ExecuteMethodText();
    // Command 58: a page's method, its parameters under ExecuteMethod read and cleared. Only the
    // plug-in method (14) runs, with the plug-in its parameters name and only when the selected
    // node offers it (5874 otherwise); any other identifier raises 2469.
    void ExecutePageMethod(qint32 MethodID);
    // The start button: focus the tree of the active page and expand its root (only after the
    // start-up has finished).
    void TB_StartClick();

    // ---- Fields.
    bool FirstActivate = true;
    bool StartAsTray = false;
    KOLVEX_StartInfo CurrentStartInfo;
    QString COMMethodParams;
    qint32 StartUpMethodsCount = 0;
    bool KOM_CloseMode = true;
    int SavedPNKOMSize = 280;
    int SavedPNMethodSize = 0;
    int MethIconLeft = 0;
    // The document entry of command 30.
    qint32 ADCEntryID = 0;
    // The default layout list as read (and corrected) at start.
    QString DefaultLayoutList;
    TKolvexTreeView* DB_TreeView = nullptr;
    TKolvexTreeView* SY_TreeView = nullptr;
    std::unique_ptr<TKE_ComCtrlTreeViewHandler> DB_TreeViewHandler;
    std::unique_ptr<TKE_ComCtrlTreeViewHandler> SY_TreeViewHandler;
    // The root of the database tree, shown by DB_TreeView; none before the layout.
    TKOMDB_Databases* KOMDB_Databases() const { return FKOMDB_Databases.get(); }
    // The root of the system tree; none while the system tree is not installed.
    TKOM_Elementar* KOMSY_System() const { return FKOMSY_System.get(); }
    QSystemTrayIcon* KolvexTrayIcon = nullptr;

    // ---- Controls (names as in the form's design).
    QWidget* PN_Window = nullptr;
    QWidget* PN_KOMObjects = nullptr;
    QWidget* PN_KOM_Right = nullptr;
    QWidget* PN_PageControlTop = nullptr;
    QToolButton* BT_HideKOM = nullptr;
    QLabel* HLbObj = nullptr;
    QLabel* HLbFile = nullptr;
    QToolButton* BT_Filemenu = nullptr;
    QTabWidget* MainPageControl = nullptr;
    QWidget* PageDatabases = nullptr;
    QWidget* PageSystem = nullptr;
    QWidget* ToolPanel = nullptr;
    QToolButton* TB_Graph = nullptr;
    QToolButton* TB_QV = nullptr;
    QToolButton* TB_Start = nullptr;
    QWidget* PN_KOM_Left = nullptr;
    QWidget* PN_KOM_Left_Im = nullptr;
    QToolButton* BT_ShowKOM = nullptr;
    QLabel* Im_Obj = nullptr;
    QSplitter* SplitterObjectsMethods = nullptr;
    QWidget* PN_KOMMethods = nullptr;
    QWidget* PN_ML_Right = nullptr;
    QWidget* PNAMTB = nullptr;
    QToolButton* BT_HideMethodList = nullptr;
    QLabel* HLbMeth = nullptr;
    QWidget* PN_MethodShadow = nullptr;
    QListWidget* MethodListView = nullptr;
    QWidget* PN_ML_Left = nullptr;
    QWidget* PN_ML_Left_Im = nullptr;
    QToolButton* BT_ShowMethodList = nullptr;
    QLabel* Im_Met = nullptr;
    QWidget* PN_MethodActive = nullptr;
    QWidget* MethodPanelTopList = nullptr;
    QWidget* PNLeft = nullptr;
    QToolButton* BT_MaximizeMethodWindow = nullptr;
    QToolButton* BT_MinimizeMethodWindow = nullptr;
    QLabel* LBActMeth = nullptr;
    QWidget* PNRight = nullptr;
    QToolButton* BT_CloseAllMethods = nullptr;
    QWidget* PNMethodScroll = nullptr;
    QToolButton* BTMethLeft = nullptr;
    QToolButton* BTMethRight = nullptr;
    QWidget* PNMethodScrollBound = nullptr;
    QWidget* MethodIconPanel = nullptr;
    QWidget* PNHelp = nullptr;
    QToolButton* BT_Help = nullptr;
    QToolButton* BT_Info = nullptr;
    QMenu* FilePopup = nullptr;
    QMenu* InfoPopup = nullptr;
    QMenu* HelpPopup = nullptr;
    QMenu* DB_TreePopup = nullptr;
    QMenu* SY_TreePopup = nullptr;

    // ---- Services of the window.
    TKolvexMethodHandler& MethodHandler() const { return *FHandler; }
    TKolvexMethods& Methods() const { return *FMethods; }
    TKolvexFormContainer* Container() const { return FContainer; }
    TMethodPlaceHolder* PlaceHolder() const { return FPlaceHolder; }
    TSplashForm* Splash() const { return FSplash; }
    // Whether the program is to end without running its message loop (a failed first
    // activation outside automation).
    bool Terminated() const { return FTerminated; }
    // Whether the program block shows the window (not for a start to the notification area
    // with a tray, nor for a start by automation); with ShowMinimized it starts minimised.
    bool ShowMainForm() const { return FShowMainForm; }
    bool StartMinimized() const { return FStartMinimized; }
    // The error text the automation client reads after a failed start (COM_HandleException).
    const QString& LastAutomationErrorText() const { return FLastErrorText; }
    // Called when COM_HandleException stored a text (the automation object keeps it).
    std::function<void(const QString& Text)> OnAutomationError;

    // ---- IKolvexMainWindow
    QWidget* MainForm() const override;
    QObject* CommandReceiver() const override;
    QWidget* FormContainer() const override;
    void ShowInFormContainer(QWidget* form, const TKolvexTransitionEffect* effect, bool fill) override;
    QWidget* ContainerCurrentForm() const override;
    void ShowPlaceHolder(const TKolvexTransitionEffect* effect) override;
    TMethodIdent LastActiveMethod() const override { return FLastActiveMethod; }
    void SetLastActiveMethod(TMethodIdent ident) override { FLastActiveMethod = ident; }
    TKolvexMethodForm* ShowKolvexMethod(TMethodIdent methodIdent, qint32 globalIndex, TKBaseObject* methodParams,
                                        const TK3OnCreateProc& onCreate, TK_Kolvex* komClass, TEW_PosType posType,
                                        const QPoint& pos) override;
    TKolvexMethodForm* FindMethodForm(TMethodIdent ident) const override;
    bool ChangeNode(TK_Kolvex* node, bool freeNodeObjects) override;
    TMethodIdent NodeDefaultMethod(TKBaseObject* node) const override;
    TKolvexMethodHandler* GetMethodHandler() const override { return FHandler.get(); }

    // ---- IKolvexMessageReceiver: the commands of the "Kolvex-MK3" message.
    void HandleKolvexMessage(quint16 ident, qintptr first, qintptr second) override;

protected:
    TKolvexOM();
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildDesign();
    void ShowSplash();
    void FreeSplash();
    // Runs one start-up command handler: a handler that fails or leaves no method window open
    // lets the queue move on itself.
    void RunStartupHandler(TMethodIdent Method, const TK3OnCreateProc& OnCreate);
    void OpenHandedOverFile();
    void ConnectTree(TKolvexTreeView* Tree);
    void ConnectControls();
    void ProjectConvertDB(bool Add);
    void RefreshSystemBranch(TKOMSY_Branch Branch);
    void StartGraphics(bool QuickView);
    void MoveIconPanel(int Left);
    // A pane change slides from the picture before Begin to the one at the matching End;
    // nested pairs (both panes at once) give one slide over the union of their areas.
    void BeginPaneSlide();
    // A shown pane adds its new place, a hidden one its place at the outer Begin.
    void AddPaneSlideArea(const QWidget& Pane, bool Shown);
    void EndPaneSlide(TKolvexTransition Kind);
    bool TransitionsShown() const;
    void StartTransition(QWidget& Host, const QRect& Area, const QPixmap& Before, TKolvexTransition Kind);

    std::unique_ptr<TKolvexMethodHandler> FHandler;
    TKolvexMethods* FMethods = nullptr;   // the handler's
    TKOwned<TKOMDB_Databases> FKOMDB_Databases;
    TKOwned<TKOM_Elementar> FKOMSY_System;
    QList<QWidget*> FHighlightFrames;
    QPointer<TKolvexTransitionOverlay> FTransition;
    int FPaneSlideDepth = 0;
    QPixmap FPaneSlideBefore;
    QRect FPaneSlideArea;
    QRect FPaneSlideObjects;
    QRect FPaneSlideMethods;
    QTreeWidgetItem* FLastHintItem = nullptr;
    bool FStartMouseOver = false;
    bool FPassingKey = false;
    bool FRevertingChange = false;
    QPersistentModelIndex FCurrentDB;
    QPersistentModelIndex FCurrentSY;
    int FPageIndex = 0;
    TKolvexFormContainer* FContainer = nullptr;
    TMethodPlaceHolder* FPlaceHolder = nullptr;
    QPointer<TSplashForm> FSplash;
    TMethodIdent FLastActiveMethod = CWT_Unknown;
    QString FLastErrorText;
    bool FTerminated = false;
    bool FShowMainForm = true;
    bool FStartMinimized = false;
    bool FPendingHandedOverFile = false;
    bool FFirstActivationFailed = false;
    bool FCreated = false;
    bool FDestroyed = false;
    bool FClosing = false;
};
