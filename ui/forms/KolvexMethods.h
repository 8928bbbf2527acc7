#pragma once

#include "core/model/TK_ClassDescriptor.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <vector>

class IKolvexMainWindow;
class QKeyEvent;
class TKClass_IDList;
class TKOMDB_Database;
struct TK3_StartupMethod;

// The running state of the object manager: the registered methods, the methods offered for the
// selected node and the open method windows, asked as one whether the node may change or the
// program may close, told of node, data, language and archive events, and closed with their
// kept positions saved.

// One node condition of a plug-in: the node kind (-1 when invalid) and its parameters by
// position; a missing position reads as an empty text.
struct TK3_PluginNodeDesc {
    qint32 NodeID = -1;
    QStringList NodeParams;

    QString NodeParam(qsizetype Index) const { return Index < NodeParams.size() ? NodeParams.at(Index) : QString(); }
    // 0: the database filter; "1" on the database list: only while the list is empty.
    QString GetDBParam() const { return NodeParam(0); }
    bool OnlyWhenKOMEmpty() const { return GetDBParam().compare(QStringLiteral("1"), Qt::CaseInsensitive) == 0; }
    // 1: the state (a text that is no number counts as 0): 1 open, 2 closed.
    bool GetMustBeOpen() const { return NodeParam(1).toInt() == 1; }
    bool GetMustBeClose() const { return NodeParam(1).toInt() == 2; }
    // 2: the project id; 3: the insert position counted from 1 (invalid text 0); 4: the
    // document type or the measuring-point type.
    QString GetPRJID() const { return NodeParam(2); }
    qint32 GetInsertIndex() const { return NodeParam(3).toInt(); }
    QString GetADCParam() const { return NodeParam(4); }
    QString GetINVTYPEParam() const { return NodeParam(4); }
};

// The plug-in of a method reference (the plug-in configuration fills it).
struct TK3_PluginReferenz {
    virtual ~TK3_PluginReferenz() = default;
    // The plug-in's section in the main ini file; automation calls find the plug-in by it.
    QString SectionName;
    QString VisibleName = QStringLiteral("Plugin");
    QString EXEFileName;
    // The session-bus service name, used when there is no program.
    QString COMServerName;
    QString ModuleName;
    std::vector<std::unique_ptr<TK3_PluginNodeDesc>> DBNodes;
    // Reserved for system-tree conditions; never filled.
    std::vector<std::unique_ptr<TK3_PluginNodeDesc>> SYNodes;
    // The picture in the method image list; -1 for none.
    qint32 ImIndex = -1;
    bool Waiting = false;
    bool KOMHide = false;
    // Started when a node of the plug-in is expanded.
    bool ExecuteAfterExpanding = false;
    bool CallAPI = false;
    bool CallMesEdit = false;
    // The node whose expansion started the plug-in; cleared when it is used or destroyed.
    TK_Kolvex* ExpandingNode = nullptr;
};

// One registered method. A reference without a form class is known (its kept position is read)
// but cannot be started until the library that builds the command binds its class.
struct TK3_MethodReferenz {
    TMethodIdent MethodIdent = CWT_Unknown;
    TMethodShowType MethodShowType = CWS_Unknown;
    quint8 MethodTree = MTT_Both;
    // The automation identifier; -1 for none.
    qint32 MethodVUID = -1;
    quint8 MethodImage = 0;
    quint16 PopupImage = 0;
    std::unique_ptr<TK3_PluginReferenz> MethodPlugin;
    // The key of the kept position below "ChildWindows\" of the settings.
    QString RegName;
    TMethodPosSaveType MPosSaveType = MPS_None;
    qint32 DefaultTop = -1;
    qint32 DefaultLeft = -1;
    qint32 DefaultHeight = -1;
    qint32 DefaultWidth = -1;
};

// The references; a reference's position is its global method index.
class TK3_MethodReferenzes {
public:
    qsizetype Count() const { return qsizetype(FItems.size()); }
    TK3_MethodReferenz* Item(qsizetype index) const;
    TK3_MethodReferenz* Add(std::unique_ptr<TK3_MethodReferenz> reference);
    // The first reference of the identifier that is no plug-in; none when there is none.
    TK3_MethodReferenz* Find(TMethodIdent ident) const;
    qsizetype IndexOf(const TK3_MethodReferenz* reference) const;
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TK3_MethodReferenz>> FItems;
};

// One method offered for the selected node.
struct TK3_Method {
    TMethodIdent MethodIdent = CWT_Unknown;
    TMethodCallType MethodCallType = MCT_Icon;
    qint32 MethodImage = 0;
    // -1: the reference's popup picture.
    qint32 PopupImage = -1;
    QString MethodName;
    // False: offered but not shown.
    bool MethodKOMVisible = true;
    // The index of the method reference for plug-ins, -1 otherwise.
    qint32 GlobalMethodIndex = -1;
    // Start parameters (owned).
    TKOwned<TKBaseObject> MethodParams;
};

// The methods of the selected node, emptied and refilled on every node change.
class TK3_MethodList {
public:
    qsizetype Count() const { return qsizetype(Methods.size()); }
    TK3_Method* Item(qsizetype index) const { return Methods.at(size_t(index)).get(); }
    TK3_Method* Add(TMethodIdent ident, TMethodCallType callType, const QString& name);
    bool HasMethod(TMethodIdent AMethodIdent) const;
    void Clear() { Methods.clear(); }

    std::vector<std::unique_ptr<TK3_Method>> Methods;
};

// The registry of the running methods. It keeps no list of its own that can go stale: the
// open method windows are tracked by guarded pointers and taken in screen order, which is the
// form the method area shows first, then the others, the most recently shown first.
class TKolvexMethods {
public:
    TKolvexMethods(IKolvexMainWindow& MainWindow, QList<TK3_StartupMethod>& StartupMethods);
    ~TKolvexMethods();
    TKolvexMethods(const TKolvexMethods&) = delete;
    TKolvexMethods& operator=(const TKolvexMethods&) = delete;

    TK3_MethodReferenzes MethodReferenzes;
    TK3_MethodList MethodList;
    // The identifiers of the open method windows in screen order (RefreshActiveScreenMethods).
    QStringList ActiveScreenMethods;
    // The identifiers shown in the active-method bar (rebuilt by the main window).
    QStringList ActiveNoModalMethods;
    bool KOMRightMouseClick = false;
    QPoint KOMRightMousePos;
    // A node change is being processed.
    bool KOMInNodeChange = false;

    // The method handler adds each method window it creates.
    void Add(TKolvexMethodForm* form);
    // The open method windows in screen order.
    QList<TKolvexMethodForm*> RunningMethods() const;
    void RefreshActiveScreenMethods();

    // ---- Lookup.
    TKolvexMethodForm* FindMethodForm(TMethodIdent AType) const;
    bool HasMethodForm(TMethodIdent AType) const { return FindMethodForm(AType) != nullptr; }
    bool MethodHandleKOMClass(TMethodIdent AType, TK_Kolvex* AKOMClass) const;
    // Any window of the application in its modal state.
    bool HasModalMethods() const;
    qsizetype ActiveMethodCount() const { return RunningMethods().size(); }
    // -1 with one open window; otherwise the screen position of the first visible one, or -1.
    qsizetype CurrentActiveNoModalMethodIndex();
    void BringChildToFront(TMethodIdent AType);
    TK3_MethodReferenz* FindMethodReferenz(TMethodIdent AType) const { return MethodReferenzes.Find(AType); }

    // ---- Fan-outs to every open window, in screen order.
    void LanguageChanged();
    void KOMClassExpanded(TK_Kolvex* AKOMClass);
    void TreeViewUpdateBeforeChange();
    void TreeViewSaveBeforeChange();
    void TreeViewFreeBeforeChange();
    void TreeViewChange(TK_Kolvex* AKOMClass);
    void TreeViewChangeException();
    void ADCProjectDelete(TKOMDB_Database* DataBase, const QString& PRJID);
    void DatabaseOpenEvent(TKOMDB_Database* DataBase);
    // Every window but the sender's gets the data change of the sender.
    void ObjDataChanged(TMethodIdent AType);
    // Only that window, with 0.
    void HandleObjDataChanged(TMethodIdent AType);
    // The node is being removed: the windows working on it release it.
    void KOMClassRemove(TK_Kolvex* AKOMClass);
    // The node is destroyed: the windows of the close-on-destroy set working on it are asked to
    // close (command 48, posted).
    void KOMClassDestroy(TK_Kolvex* AKOMClass);

    // ---- Queries over all windows.
    qsizetype CountHandleOfThisKOMClass(TK_Kolvex* AKOMClass) const;
    // False with the identifier of the first window that refuses.
    bool CanChangeNode(bool ShowMessage, TMethodIdent& ChildWindowType);
    bool AllowAllClosing(bool& AllowClose, TMethodIdent& ChildWindowType);
    bool AllowAllClosing(TMethodIdent& ChildWindowType);
    bool ADCUsedInMethod(TKOMDB_Database* DataBase, qint32 ADC_ID);
    bool ADCCanDatabaseClose(TKOMDB_Database* DataBase);

    // ---- Single methods.
    bool CrossSection_CanShowMethod();
    bool ObjectGroup_CanAddToGroup(TK_Kolvex* KOMNode);
    bool AddToProject_CanAdd(TK_Kolvex* KOMNode);
    bool EGIS_CanCall(TKOMDB_Database* DataBase, qint32 ADC_ID);

    // ---- Change control.
    // Refused while a node change is processed or a long operation runs; then the windows are
    // asked (the first refusal is brought up with command 2), take over and save their edits
    // and, with WithFreeObj, release their objects. A failure is shown with ShowMessage and
    // counts as a refusal.
    bool CheckAllowChange(bool WithFreeObj, bool ShowMessage);
    // The check with freeing and messages; when allowed every window gets the node again.
    bool ReConnectNode(TK_Kolvex* AKOMClass);
    // The check without freeing, with messages; false while a modal window is open.
    bool CanLeaveNode();
    // The node change of the object manager: the check, then the node for every window (when
    // that fails, every window clears itself).
    bool ChangeNode(TK_Kolvex* node, bool freeNodeObjects);

    // ---- Keys and help.
    // The key to the form the method area shows; whether it took it.
    bool KeyPress(QKeyEvent* event);
    bool KeyUp(QKeyEvent* event);
    // The help of the dialog parent form when it is a program form, else the root topic.
    void CallHelp();

    // ---- Automation checks (error code 14 when they fail).
    // The reference of the selected node's method with that automation identifier; raises 2469.
    TK3_MethodReferenz* COM_CheckCalledMethodReferenz(qint32 MethodID);
    // The offered plug-in of that section name (any case); raises 5874.
    TK3_Method* COM_CheckCalledPluginReferenz(const QString& PluginName);
    // Adds the global method index of every offered plug-in that starts on expanding.
    void GetAutoStartPlugins(TKClass_IDList& Plugins);

    // ---- Closing.
    // Stores a kept position of a modal window, frees the window and, whenever the start-up
    // queue is not empty, posts command 33.
    void CloseKolvexMethod(TMethodIdent MethodIdent);
    void CloseAllKolvexMethods();
    // The close path of the buttons and command 48: false when the window is not open or
    // refuses; the method area shows the window active before, else a neighbour, else the
    // placeholder; then command 1 is sent, so the window is gone when this returns true.
    bool TryCloseKolvexMethod(TMethodIdent MethodIdent, bool WithoutTransition);
    void TryCloseAllKolvexMethods();
    // The window-based form of TryCloseKolvexMethod.
    bool TryCloseMethod(TKolvexMethodForm* form, IKolvexMainWindow& mainWindow);

    // How many windows CloseKolvexMethod has closed (the start-up queue tells from it whether a
    // start left the queue to a closing window).
    qint64 ClosedCount() const { return FClosedCount; }
    // Frees every window without asking (destruction).
    void FreeAll();

private:
    void Shown(TKolvexMethodForm* form);
    void StorePosition(TK3_MethodReferenz& reference, const TKolvexMethodForm& form);

    IKolvexMainWindow& FMainWindow;
    QList<TK3_StartupMethod>& FStartupMethods;
    // The open windows, the most recently shown first.
    QList<QPointer<TKolvexMethodForm>> FForms;
    std::unique_ptr<QObject> FShowWatcher;
    qint64 FClosedCount = 0;
};

// The methods whose start needs the change check, and those asked to close when their node is
// destroyed.
bool MethodNeedsChangeCheck(TMethodIdent ident);
bool MethodClosesWithItsNode(TMethodIdent ident);
