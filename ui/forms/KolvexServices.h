#pragma once

#include "ui/forms/KolvexFormTypes.h"

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QtGlobal>

#include <functional>
#include <optional>

class QObject;
class QWidget;
class TKolvexMethodForm;
class TKolvexMethodHandler;
struct TKolvexTransitionEffect;

// What the user-interface framework needs of the main window, the object manager and the
// method handler. The main window implements it and installs itself in the UiContext
// (UiContext::SetMainWindow); until the object manager exists, TKolvexMainWindowStub does.
//
// Commands reach the main window only through the posted channel (PostMainWindowCommand);
// its receiver handles the "Kolvex-MK3" message with the command in the first and the
// argument in the second parameter (TKolvexMainCommand).
using TK3OnCreateProc = std::function<void(TKolvexMethodForm* TheChild)>;

class IKolvexMainWindow {
public:
    virtual ~IKolvexMainWindow() = default;

    // The application's main form; null when there is none.
    virtual QWidget* MainForm() const = 0;
    // The object the "Kolvex-MK3" commands are posted to (an IKolvexMessageReceiver).
    virtual QObject* CommandReceiver() const = 0;

    // Form container: the parent of non-modal method forms; shows one form at a time with a
    // transition effect, filling the container or centred in it, without destroying the form
    // shown before; the current form; the empty placeholder.
    virtual QWidget* FormContainer() const = 0;
    virtual void ShowInFormContainer(QWidget* form, const TKolvexTransitionEffect* effect, bool fill) = 0;
    virtual QWidget* ContainerCurrentForm() const = 0;
    virtual void ShowPlaceHolder(const TKolvexTransitionEffect* effect) = 0;

    // The identifier of the last active method (BringMeToFront records it).
    virtual TMethodIdent LastActiveMethod() const = 0;
    virtual void SetLastActiveMethod(TMethodIdent ident) = 0;

    // Method handler: starts a method with the protocol of the base forms. Returns the running
    // non-modal form, or null (modal methods, functions, refused or failed starts).
    virtual TKolvexMethodForm* ShowKolvexMethod(TMethodIdent methodIdent, qint32 globalIndex,
                                                TKBaseObject* methodParams, const TK3OnCreateProc& onCreate,
                                                TK_Kolvex* komClass, TEW_PosType posType, const QPoint& pos) = 0;
    // List of running methods: the running form with that identifier, or null.
    virtual TKolvexMethodForm* FindMethodForm(TMethodIdent ident) const = 0;
    // Node change of the object manager, dispatched to every running method. False when a
    // method refused or the change failed.
    virtual bool ChangeNode(TK_Kolvex* node, bool freeNodeObjects) = 0;

    // The default method of an object-manager node (TKOM_Elementar.DefaultMethod); CWT_Unknown
    // for none and for objects that are no object-manager nodes.
    virtual TMethodIdent NodeDefaultMethod(TKBaseObject* node) const = 0;

    // The method handler with the running methods and the method list of the selected node,
    // which the object manager's nodes fill; none here.
    virtual TKolvexMethodHandler* GetMethodHandler() const { return nullptr; }
};

// What the user-interface framework needs of the help system.
class IKolvexHelpService {
public:
    virtual ~IKolvexHelpService() = default;
    // Opens the help window on the topic; 56 is the root (the last viewed topic).
    virtual void ShowHelpTopic(qint32 topic) = 0;
    // Hides the help window when it is visible, else opens it on the root topic.
    virtual void ToggleHelpWindow() = 0;
    // Opens the page of the soil-mapping guide; false when the guide is not installed.
    virtual bool ShowSoilMappingGuidePage(qint32 page) { return false; }
};

constexpr qint32 KolvexRootHelpTopic = 56;

// The commands of the "Kolvex-MK3" message (first parameter; the second is the argument).
// Commands that take a method identifier use its low byte; 9 and 10 take the address of a
// QString with the name, valid while the command runs; 62 the address of the document entry.
// Codes without a name do nothing.
enum TKolvexMainCommand : int {
    kmc_CloseMethod = 1,              // method: close it, refresh list and bar
    kmc_StartMethod = 2,              // method: start or bring it up
    kmc_ShowMethodList = 3,           // 0 always, 1 database page only, 2 system page only
    kmc_ObjDataChanged = 4,           // method of the sender
    kmc_NodeRemoved = 5,              // the selected node is being removed
    kmc_RefreshMethodList = 6,
    kmc_LayerTextEditor = 8,          // the object data editor on its layer texts, editing
    kmc_DatabaseOpened = 9,
    kmc_ProjectOpened = 10,
    kmc_StartCrossSection = 11,
    kmc_StartSitePlan = 12,
    kmc_LoadGraphicFile = 16,         // the file of COMMethodParams
    kmc_OpenHandedOverFile = 17,
    kmc_CloseMainWindow = 19,
    kmc_NewObjectFromEditor = 21,
    kmc_PaletteMessage = 22,          // palette message for the graphics window
    kmc_BringToFront = 23,
    kmc_CustomerAddresses = 26,
    kmc_RebuildMethodClasses = 28,
    kmc_StartDocumentManager = 30,    // document entry id
    kmc_InstallObjectTypes = 32,
    kmc_NextStartupMethod = 33,
    kmc_SystemUpdate = 34,
    kmc_ShutDown = 35,
    kmc_ReloadFillPatterns = 36,
    kmc_LayerTextEditorEdit = 41,     // as 8
    kmc_ToggleHelp = 42,
    kmc_StartMeasurementEditor = 43,  // with COMMethodParams
    kmc_StartMesAutoImport = 45,      // with COMMethodParams
    kmc_RefreshActiveMethods = 47,
    kmc_TryCloseMethod = 48,          // method
    kmc_HighlightMethod = 49,         // method
    kmc_ExecutePlugin = 57,           // global method index
    kmc_ExecutePageMethod = 58,       // method identifier; its parameters under ExecuteMethod
    kmc_COMSwitchToEditor = 59,       // editor page of an automation client
    kmc_ExecuteMethodText = 60,
    kmc_ReleaseMeasurementEditor = 61,
    kmc_SelectDocumentEntry = 62,
    kmc_HideObjectManager = 63,
    kmc_AddConvertedDatabase = 64,
    kmc_CloseConvertedDatabase = 65,
    kmc_RefreshDictionaries = 66,
    kmc_SaveEditorChanges = 67,
    kmc_FinishOnlineUpdate = 68,
    kmc_RefreshSelectedNode = 69,
    kmc_RefreshSystemNodes = 70,      // dictionaries, data types, object types
    kmc_RebuildWebMap = 73,
    kmc_OnlineUpdate = 74,
};

// Shortcuts to the installed services; each does nothing (or answers "none") when the service
// or the UiContext is absent.
IKolvexMainWindow* KolvexMainWindow();
QWidget* MainForm();
// The outer geometry of the main form on the screen; none when there is no main form.
std::optional<QRect> MainFormGeometry();
// Posts "Kolvex-MK3" with the command and argument to the main window.
void PostMainWindowCommand(int command, qintptr argument);
// Sends it: the main window handles the command before this returns.
void SendMainWindowCommand(int command, qintptr argument);
void ShowHelpTopic(qint32 topic);
// Opens the page of the soil-mapping guide (0 profiles, 1 horizons); until the help system
// provides the guide, tells the user that the help is not installed.
void ShowSoilMappingGuidePage(qint32 page);
void ToggleHelpWindow();
// The key that, with Ctrl, opens the long help of a data field (virtual-key code, F1 = 112).
quint16 LongHelpShortCut();
// Tells the error dialog, when it exists, the point to centre itself on.
void DefineErrorDlgPos(const QPoint& center);
