/*
 * Starts, tracks and ends method forms. A start looks up the registration, creates the form, adds
 * it to the running list and then, by show type, shows it in the main window's container, runs it
 * as a modal dialog or just executes it. The list holds guarded pointers, so destroyed forms drop
 * out by themselves. Node changes go through the running forms in phases, asking them all before
 * the first one is updated. Follow-up work such as the final close is posted to the main window as
 * a command.
 */
#include "ui/forms/KolvexMethodHandler.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/EKolvexError.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"

// ---------------------------------------------------------------------------------------------
// TKolvexMethods

void TKolvexMethods::Add(TKolvexMethodForm* form)
{
    if (form)
        FForms.append(form);
}

QList<TKolvexMethodForm*> TKolvexMethods::RunningMethods() const
{
    // A separate list of the forms still alive, so callers can loop over it while FForms itself
    // changes. Its pointers are plain ones and last only as long as the forms.
    QList<TKolvexMethodForm*> result;
    for (const QPointer<TKolvexMethodForm>& form : FForms) {
        if (form)
            result.append(form.data());
    }
    return result;
}

TKolvexMethodForm* TKolvexMethods::FindMethodForm(TMethodIdent ident) const
{
    for (const QPointer<TKolvexMethodForm>& form : FForms) {
        if (form && form->MIdent == ident)
            return form.data();
    }
    return nullptr;
}

// Takes the running methods to another node in phases: all must agree, then all update their
// objects, then all save, then all release the objects if asked, and only then does each receive
// the new node. If the second of three forms refuses, the third is not asked and nothing has been
// updated or saved.
bool TKolvexMethods::ChangeNode(TK_Kolvex* node, bool freeNodeObjects)
{
    const QList<TKolvexMethodForm*> methods = RunningMethods();
    try {
        for (TKolvexMethodForm* method : methods) {
            if (!method->CanChangeNode(true)) {
                // Starting a method that already runs brings it to the front, so this shows the
                // user the form that refused.
                PostMainWindowCommand(kmc_StartMethod, method->MIdent);
                return false;
            }
        }
        for (TKolvexMethodForm* method : methods)
            method->UpdateObjFromMethod();
        for (TKolvexMethodForm* method : methods)
            method->SaveObjChanges();
        if (freeNodeObjects) {
            for (TKolvexMethodForm* method : methods)
                method->RemoveObjFromMethod();
        }
    } catch (...) {
        HandleCurrentException(nullptr);
        return false;
    }
    try {
        for (TKolvexMethodForm* method : methods)
            method->TreeViewChange(node);
    } catch (...) {
        // Forms ahead of the failing one have already received the new node and those after it
        // have not, so all are cleared to a common state. The list is fetched again because forms
        // may have gone during the failed change.
        for (TKolvexMethodForm* method : RunningMethods())
            method->ClearMethod();
        HandleCurrentException(nullptr);
        return false;
    }
    return true;
}

// Runs the phases of ChangeNode up to the release of the objects, but hands the forms no new node.
bool TKolvexMethods::CheckAllowChange(bool WithFreeObj, bool ShowMessage)
{
    // In this state, as with a running action below, the answer is false at once: no form is
    // asked, no message shown and no command posted.
    if (KOMInNodeChange)
        return false;
    if (UiContext::Exists() && UiContext::Get().ActionFlags().ActionRunning)
        return false;
    const QList<TKolvexMethodForm*> methods = RunningMethods();
    try {
        for (TKolvexMethodForm* method : methods) {
            if (!method->CanChangeNode(ShowMessage)) {
                PostMainWindowCommand(kmc_StartMethod, method->MIdent);
                return false;
            }
        }
        for (TKolvexMethodForm* method : methods)
            method->UpdateObjFromMethod();
        for (TKolvexMethodForm* method : methods)
            method->SaveObjChanges();
        if (WithFreeObj) {
            for (TKolvexMethodForm* method : methods)
                method->RemoveObjFromMethod();
        }
    } catch (...) {
        // Without ShowMessage the exception ends here unseen, and the false result is its only
        // trace.
        if (ShowMessage)
            HandleCurrentException(GetDialogParentForm());
        return false;
    }
    return true;
}

// Only asks and closes nothing. ChildWindowType receives the first form that refuses, or
// CWT_Unknown when all agree.
bool TKolvexMethods::AllowAllClosing(TMethodIdent& ChildWindowType)
{
    for (TKolvexMethodForm* method : RunningMethods()) {
        if (!method->CanDestroyMethod()) {
            ChildWindowType = method->MIdent;
            return false;
        }
    }
    ChildWindowType = CWT_Unknown;
    return true;
}

void TKolvexMethods::HandleObjDataChange(TMethodIdent sender)
{
    for (TKolvexMethodForm* method : RunningMethods()) {
        // The sender is left out, since the change came from it.
        if (method->MIdent != sender)
            method->HandleObjDataChange(sender);
    }
}

void TKolvexMethods::KOMClassExpanded(TK_Kolvex* node)
{
    for (TKolvexMethodForm* method : RunningMethods())
        method->KOMClassExpanded(node);
}

void TKolvexMethods::RemoveObjFromMethods(TK_Kolvex* node)
{
    for (TKolvexMethodForm* method : RunningMethods()) {
        if (method->HandleThisKOMClass(node))
            method->RemoveObjFromMethod();
    }
}

// Puts another form in this one's place and posts the close; the form still exists on return. The
// successor is the last active method, else the first other non-modal form in the running list,
// else the placeholder.
bool TKolvexMethods::TryCloseMethod(TKolvexMethodForm* form, IKolvexMainWindow& mainWindow)
{
    if (!form || !form->CanDestroyMethod())
        return false;
    form->BeforeClose();
    const TKolvexTransitionEffect* effect = TransitionEffect(kte_MethodClose);
    TKolvexMethodForm* next = FindMethodForm(mainWindow.LastActiveMethod());
    // The last active method is often the closing form itself; next is then dropped and the search
    // below decides. Modal and function forms are ruled out because they do not belong in the
    // container.
    if (next == form || (next && next->MShowType != CWS_NoModal && next->MShowType != CWS_NoModalObj))
        next = nullptr;
    if (!next) {
        for (TKolvexMethodForm* other : RunningMethods()) {
            if (other != form && (other->MShowType == CWS_NoModal || other->MShowType == CWS_NoModalObj)) {
                next = other;
                break;
            }
        }
    }
    if (next) {
        mainWindow.SetLastActiveMethod(next->MIdent);
        mainWindow.ShowInFormContainer(next, effect, next->MPositionType == MPS_All);
    } else {
        mainWindow.ShowPlaceHolder(effect);
    }
    // Posted rather than done directly, so that a caller running inside one of the form's own
    // event handlers can finish before the form goes.
    PostMainWindowCommand(kmc_CloseMethod, form->MIdent);
    return true;
}

void TKolvexMethods::FreeAll()
{
    const QList<TKolvexMethodForm*> methods = RunningMethods();
    // Emptied before the first Free, so code that runs while the forms are freed finds no running
    // method.
    FForms.clear();
    for (TKolvexMethodForm* method : methods)
        method->Free();
}

// ---------------------------------------------------------------------------------------------
// TKolvexMethodHandler

namespace KolvexMethodHandler_impl {
namespace {

bool IsNonModal(TMethodShowType type)
{
    return type == CWS_NoModal || type == CWS_NoModalObj;
}

// Frees a modal or function form when the start ends, also on an exception.
class TFormRelease {
public:
    explicit TFormRelease(TKolvexMethodForm* form) : FForm(form) {}
    ~TFormRelease()
    {
        if (FForm)
            FForm->Free();
    }
    TFormRelease(const TFormRelease&) = delete;
    TFormRelease& operator=(const TFormRelease&) = delete;

private:
    // Turns null if the form is destroyed earlier, for instance during its modal loop, so it is
    // not freed twice.
    QPointer<TKolvexMethodForm> FForm;
};

// Posts command 47 when a non-modal start ends, also on an exception.
class TRefreshOnExit {
public:
    ~TRefreshOnExit() { PostMainWindowCommand(kmc_RefreshActiveMethods, 0); }
};

// Stored places of modal method windows: "ChildWindows\" of the active settings key, one
// section per method class, values Left and Top (and Width and Height for MPS_All).
const QString kChildWindowsKey = QStringLiteral("ChildWindows\\");

// The stored size for MPS_All, the stored position (as top-left) when one is stored, else the
// given point and position type.
void RestoreStoredPlace(TKolvexMethodForm& form, const QString& section, const QPoint& pos, TEW_PosType posType)
{
    if (form.MPositionType == MPS_None) {
        form.MoveToPosition(pos, posType);
        return;
    }
    if (form.MPositionType == MPS_All) {
        const qint32 width = ReadSystemRegistryInteger(kChildWindowsKey, section, QStringLiteral("Width"), -1);
        const qint32 height = ReadSystemRegistryInteger(kChildWindowsKey, section, QStringLiteral("Height"), -1);
        // -1 stands for a missing value, and the size counts only as a pair: a stored width of 640
        // without a height leaves the form's own size.
        if (width > 0 && height > 0)
            form.resize(width, height);
    }
    const qint32 left = ReadSystemRegistryInteger(kChildWindowsKey, section, QStringLiteral("Left"), -1);
    const qint32 top = ReadSystemRegistryInteger(kChildWindowsKey, section, QStringLiteral("Top"), -1);
    // Zero is valid here, unlike for the size, because a window may sit at the screen edge. If
    // either value is negative or missing, the caller's position applies.
    if (left >= 0 && top >= 0)
        form.MoveToPosition(QPoint(left, top), ewpt_TopLeft);
    else
        form.MoveToPosition(pos, posType);
}

// Counterpart of RestoreStoredPlace; key, section and value names must match in both. Width and
// height exclude the window frame, which is what resize() expects on reading back.
void StorePlace(const TKolvexMethodForm& form, const QString& section)
{
    if (form.MPositionType == MPS_None)
        return;
    WriteSystemRegistryInteger(kChildWindowsKey, section, QStringLiteral("Left"), form.x());
    WriteSystemRegistryInteger(kChildWindowsKey, section, QStringLiteral("Top"), form.y());
    if (form.MPositionType == MPS_All) {
        WriteSystemRegistryInteger(kChildWindowsKey, section, QStringLiteral("Width"), form.width());
        WriteSystemRegistryInteger(kChildWindowsKey, section, QStringLiteral("Height"), form.height());
    }
}

} // namespace
} // namespace KolvexMethodHandler_impl

TKolvexMethodHandler::TKolvexMethodHandler(IKolvexMainWindow& mainWindow, TKolvexMethods& methods)
    : FMainWindow(mainWindow)
    , FMethods(methods)
{
}

void TKolvexMethodHandler::RegisterMethod(TMethodIdent ident, const TKolvexMethodRegistration& registration)
{
    FRegistry.insert(int(ident), registration);
}

const TKolvexMethodRegistration* TKolvexMethodHandler::Registration(TMethodIdent ident) const
{
    const auto it = FRegistry.constFind(int(ident));
    // Points into FRegistry itself, so do not keep it across a later RegisterMethod.
    return it == FRegistry.constEnd() ? nullptr : &it.value();
}

// A non-null result is a non-modal form that is running. Null covers a modal or function method
// that has finished as well as a start that was declined or failed in onCreate. An unregistered
// method throws.
TKolvexMethodForm* TKolvexMethodHandler::ShowKolvexMethod(TMethodIdent methodIdent, qint32 globalIndex,
                                                          TKBaseObject* methodParams, const TK3OnCreateProc& onCreate,
                                                          TK_Kolvex* komClass, TEW_PosType posType, const QPoint& pos)
{
    using namespace KolvexMethodHandler_impl;
    // 1. A running method comes to the front.
    if (TKolvexMethodForm* running = FMethods.FindMethodForm(methodIdent)) {
        // Only the start parameters are renewed; index, set-up callback, node and position of this
        // call are not applied to a running form.
        running->BringMeToFront();
        running->AssignStartParams(methodParams);
        return IsNonModal(running->MShowType) ? running : nullptr;
    }

    // 2. A new form.
    const TKolvexMethodRegistration* registration = Registration(methodIdent);
    if (!registration || !registration->MethodClass)
        throw EKolvexError::CreateStr(QStringLiteral("The method %1 is not registered.").arg(int(methodIdent)));
    const bool nonModal = IsNonModal(registration->ShowType);
    // Only non-modal forms live in the container. The others get no parent and are freed when the
    // start ends.
    QWidget* container = nonModal ? FMainWindow.FormContainer() : nullptr;
    TKolvexMethodForm* form = TKolvexMethodForm::CreateMethodForm(registration->MethodClass, container, container);
    if (!form)
        return nullptr;
    FMethods.Add(form);

    // 3. Fields, start parameters and the caller's set-up.
    try {
        form->MIdent = methodIdent;
        form->MPositionType = registration->PositionType;
        form->MShowType = registration->ShowType;
        form->KOMDB_Databases = KOMDB_Databases;
        form->KOMSY_System = KOMSY_System;
        form->GlobalMethodIndex = globalIndex;
        form->AssignStartParams(methodParams);
    } catch (...) {
        // The form has no automatic release yet at this point, so it is freed by hand. This
        // exception goes on to the caller, while one from onCreate is reported on the spot and
        // gives null.
        form->Free();
        throw;
    }
    if (onCreate) {
        try {
            onCreate(form);
        } catch (...) {
            // A failed set-up must not leave a half-initialised method running.
            HandleCurrentException(form);
            form->Free();
            return nullptr;
        }
    }

    // 4. Non-modal.
    if (nonModal) {
        // Declared ahead of the check, so the list of open methods is also refreshed when the form
        // declines or a later step throws.
        TRefreshOnExit refresh;
        if (!form->CanShowNoModalMethod()) {
            form->Free();
            return nullptr;
        }
        FMainWindow.SetLastActiveMethod(methodIdent);
        form->ShowEffectForm(TransitionEffect(kte_MethodShow));
        DefineErrorDlgPos(form->GetCenterPos());
        form->InitAfterShow();
        // The result is not used: a non-modal form stays open even if this returns false, whereas
        // a modal or function start ends there.
        form->TreeViewChange(komClass);
        return form;
    }

    // 5. and 6. Modal and function; 7. freed at the end.
    TFormRelease release(form);
    bool gotPastTreeViewChange = false;
    bool treeFocus = false;
    if (registration->ShowType == CWS_Modal) {
        // The class name without its namespace names the window's section.
        const QString className = QString::fromLatin1(registration->MethodClass->ClassName);
        // For "Ns::TMyForm" the last "::" is at index 2, so mid(4) gives "TMyForm"; a name without
        // a scope gives -1 and is used whole. Classes of the same name in different namespaces
        // share one section.
        const qsizetype scope = className.lastIndexOf(QLatin1String("::"));
        const QString section = scope < 0 ? className : className.mid(scope + 2);
        KolvexMethodHandler_impl::RestoreStoredPlace(*form, section, pos, posType);
        DefineErrorDlgPos(form->GetCenterPos());
        if (form->TreeViewChange(komClass)) {
            gotPastTreeViewChange = true;
            // Forms other than MPS_All have no stored size; they are fixed at the size they have
            // once the node is loaded.
            if (form->MPositionType != MPS_All)
                form->setFixedSize(form->size());
            form->InitAfterShow();
            treeFocus = true;
            // A form that needs no dialog goes straight to the work that OK would start, and its
            // place is not stored.
            if (form->ExecuteWithoutShow()) {
                form->ExecuteModalOK(treeFocus);
            } else {
                form->AddModalTransition();
                const TModalResult result = form->ShowModal();
                // Stored whatever the result, so a cancelled window also reopens where it was
                // left.
                KolvexMethodHandler_impl::StorePlace(*form, section);
                if (result == mrOk)
                    form->ExecuteModalOK(treeFocus);
            }
        }
    } else if (form->TreeViewChange(komClass)) {
        gotPastTreeViewChange = true;
        // A function method uses the caller's position directly; no place is read or stored for
        // it.
        form->MoveToPosition(pos, posType);
        treeFocus = true;
        form->ExecuteModalOK(treeFocus);
    }
    // A cancelled dialog still posts the command, since both flags were set before it opened. A
    // false TreeViewChange or an exception skips it.
    if (gotPastTreeViewChange && treeFocus)
        PostMainWindowCommand(kmc_ShowMethodList, 0);
    return nullptr;
}
