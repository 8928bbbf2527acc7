#pragma once

#include "config/KolvexStartMode.h"
#include "config/TK_KolvexConfig.h"
#include "manager/Dlg_KolvexInfo7.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMSY_System.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QMainWindow>

#include <exception>
#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class QMenu;
class QSplitter;
class QSystemTrayIcon;
class QTabWidget;
class QToolButton;
class TKE_ComCtrlTreeViewHandler;
class TKolvexFormContainer;
class TKolvexTreeView;
class TMethodPlaceHolder;

// ---- Process-wide state of the start ----

// Set as the last step of a successful first activation of the main window; false before and
// after a failed one. Command 17 and the start button wait for it.
bool KolvexStartupFinished();

// The registry key and values of the program state that other processes read (the fixed key).
inline const QString KolvexSystemKey = QStringLiteral("System\\");
inline const QString KolvexHandleValue = QStringLiteral("Handle");
inline const QString KolvexOpenFileNameValue = QStringLiteral("OpenFileName");
inline const QString KolvexExecuteMethodValue = QStringLiteral("ExecuteMethod");

// Commands of the main window that the start-up, the hand-over and the method registry use
// (the framework's own are in ui/forms/KolvexServices.h).
enum TKolvexStartCommand : int {
    kmc_LoadGraphicFile = 16,
    kmc_OpenHandedOverFile = 17,
    kmc_CloseMainWindow = 19,
    kmc_BringToFront = 23,
    kmc_RebuildMethodClasses = 28,
    kmc_InstallObjectTypes = 32,
    kmc_SystemUpdate = 34,
    kmc_ShutDown = 35,
    kmc_ExecuteMethodText = 60,
    kmc_SelectDocumentEntry = 62,
    kmc_FinishOnlineUpdate = 68,
    kmc_OnlineUpdate = 74,
};

// The tick source of the splash window: called once for each splash created; it arranges for
// SplTimerTimer to be called (by default a timer of 500 ms owned by the splash). Tests install
// a faster one. An empty source restores the default. Returns the source installed before.
using TKolvexSplashTickSource = std::function<void(TSplashForm& Splash)>;
TKolvexSplashTickSource InstallKolvexSplashTickSource(TKolvexSplashTickSource Source);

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
    qint32 ADCEntryID = 0;
    // The default layout list as read (and corrected) at start.
    QString DefaultLayoutList;
    TKolvexTreeView* DB_TreeView = nullptr;
    TKolvexTreeView* SY_TreeView = nullptr;
    std::unique_ptr<TKE_ComCtrlTreeViewHandler> DB_TreeViewHandler;
    std::unique_ptr<TKE_ComCtrlTreeViewHandler> SY_TreeViewHandler;
    // The root of the database tree, shown by DB_TreeView; none before the layout.
    TKOMDB_Databases* KOMDB_Databases() const { return FKOMDB_Databases.get(); }
    // The root of the system tree, shown by SY_TreeView; none before the layout.
    TKOMSY_System* KOMSY_System() const { return FKOMSY_System.get(); }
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

private:
    void BuildDesign();
    void ShowSplash();
    void FreeSplash();
    // Runs one start-up command handler: a handler that fails or leaves no method window open
    // lets the queue move on itself.
    void RunStartupHandler(TMethodIdent Method, const TK3OnCreateProc& OnCreate);
    void OpenHandedOverFile();
    void HandleCommand(int Command, qintptr Argument);

    std::unique_ptr<TKolvexMethodHandler> FHandler;
    TKolvexMethods* FMethods = nullptr;   // the handler's
    TKOwned<TKOMDB_Databases> FKOMDB_Databases;
    TKOwned<TKOMSY_System> FKOMSY_System;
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
