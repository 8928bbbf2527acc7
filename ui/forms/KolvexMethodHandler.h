#pragma once

#include "ui/forms/KolvexBaseForms.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPointer>

// The method handler and the list of running methods: the protocol by which the main window
// starts, notifies and closes method forms. The main-window stub uses them as they are; the
// object manager may use them too or implement IKolvexMainWindow on its own.

// What the method registry knows of a method.
struct TKolvexMethodRegistration {
    TK3MethodClass MethodClass = nullptr;
    TMethodShowType ShowType = CWS_Unknown;
    TMethodPosSaveType PositionType = MPS_None;
};

// The running methods, in start order.
class TKolvexMethods {
public:
    void Add(TKolvexMethodForm* form);
    QList<TKolvexMethodForm*> RunningMethods() const;
    TKolvexMethodForm* FindMethodForm(TMethodIdent ident) const;

    // Node change: every method is asked CanChangeNode; the first refusal stops the change and
    // brings that method to the front (command 2 with its identifier). Then UpdateObjFromMethod
    // to all, SaveObjChanges to all and, when the node objects are freed, RemoveObjFromMethod
    // to all; a failure on the way goes to the exception handler and stops the change.
    // Afterwards TreeViewChange to all; when that raises, ClearMethod to all.
    bool ChangeNode(TK_Kolvex* node, bool freeNodeObjects);
    // The change check before the node or page changes and before the program closes: refused
    // while a node change is being processed or the action window runs a long operation; then
    // every method is asked CanChangeNode (the first refusal brings it up with command 2);
    // then UpdateObjFromMethod, SaveObjChanges and, with WithFreeObj, RemoveObjFromMethod to
    // all. A failure on the way is shown when ShowMessage is set and counts as a refusal.
    bool CheckAllowChange(bool WithFreeObj, bool ShowMessage);
    // Whether every method may be destroyed; the first that refuses is named in ChildWindowType.
    bool AllowAllClosing(TMethodIdent& ChildWindowType);
    // A node change is being processed (set by the main window while it handles one).
    bool KOMInNodeChange = false;
    // A data change reported by the method (command 4) reaches every other method.
    void HandleObjDataChange(TMethodIdent sender);
    void KOMClassExpanded(TK_Kolvex* node);
    // The node is removed: RemoveObjFromMethod on the methods that work on it.
    void RemoveObjFromMethods(TK_Kolvex* node);

    // Try-close: refused when CanDestroyMethod is false; otherwise BeforeClose, the container
    // shows the last active method (or another running one, or the placeholder) with the
    // method-close effect and command 1 with the identifier goes to the main window.
    bool TryCloseMethod(TKolvexMethodForm* form, IKolvexMainWindow& mainWindow);
    // Frees every running method (shutdown).
    void FreeAll();

private:
    QList<QPointer<TKolvexMethodForm>> FForms;
};

// One queued start-up command of the main window: a command code and its argument.
struct TK3_StartupMethod {
    qint32 MethodIdent = 0;
    qintptr MethodParam = 0;
};

class TKolvexMethodHandler {
public:
    TKolvexMethodHandler(IKolvexMainWindow& mainWindow, TKolvexMethods& methods);

    void RegisterMethod(TMethodIdent ident, const TKolvexMethodRegistration& registration);
    const TKolvexMethodRegistration* Registration(TMethodIdent ident) const;

    // The start-up queue of the main window, run one command at a time.
    QList<TK3_StartupMethod> StartupMethods;

    // The roots of the object manager's trees, handed to every method form (not owned).
    TKOMDB_Databases* KOMDB_Databases = nullptr;
    TKOMSY_System* KOMSY_System = nullptr;

    // The start protocol:
    // 1. A running method is brought to the front and gets the new parameters; nothing else.
    // 2. Otherwise the form is created: in the form container for CWS_NoModal and
    //    CWS_NoModalObj, else as a window of its own.
    // 3. MIdent, MPositionType, MShowType, the roots and GlobalMethodIndex are set, then
    //    AssignStartParams and the on-create callback run. A failing callback goes to the
    //    exception handler and aborts the start (the form is freed).
    // 4. Non-modal: refused by CanShowNoModalMethod the form is freed; otherwise shown in the
    //    container, the error dialog is told its centre, InitAfterShow, TreeViewChange. Command
    //    47 follows in every case.
    // 5. Modal: placed, the error dialog told its centre, TreeViewChange; only when that is
    //    true: border, InitAfterShow, TreeFocus true, then ExecuteModalOK at once when
    //    ExecuteWithoutShow, else the modal loop and ExecuteModalOK after OK.
    // 6. Function: TreeViewChange; when true: placed, TreeFocus true, ExecuteModalOK.
    // 7. After 5 and 6 the form is freed; command 3 follows when the method got past
    //    TreeViewChange and TreeFocus stayed true.
    // Raises EKolvexError for an identifier that is not registered.
    TKolvexMethodForm* ShowKolvexMethod(TMethodIdent methodIdent, qint32 globalIndex, TKBaseObject* methodParams,
                                        const TK3OnCreateProc& onCreate, TK_Kolvex* komClass, TEW_PosType posType,
                                        const QPoint& pos);

private:
    IKolvexMainWindow& FMainWindow;
    TKolvexMethods& FMethods;
    QHash<int, TKolvexMethodRegistration> FRegistry;
};
