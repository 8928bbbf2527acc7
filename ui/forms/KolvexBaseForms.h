#pragma once

#include "ui/forms/KolvexFormTypes.h"

#include <QtCore/QPoint>
#include <QtWidgets/QDialog>

#include <utility>

class QKeyEvent;
class TKolvexPanel;
class TKOMDB_Database;
struct TKolvexTransitionEffect;

// The four base forms of every window but the main window.
//
// Creation is two-phase: the C++ constructor only sets fields; Create<T>(...) constructs and
// then runs the creation steps that call virtual operations (AfterConstruction), so the most
// derived overrides run. Release with Free() (or deleteLater), which runs the virtual
// clean-up (BeforeDestruction) first; a form destroyed by a plain delete skips it.
//
// A form works as a top-level window (shown, or modal through ShowModal) and embedded in the
// form container of the main window (EmbedIn). Key preview: the UiContext's application
// filter gives the nearest enclosing form each key press first (PreviewKeyDown); the base
// handles F1. Escape and Enter close only TKolvexDlgForm.

class TKolvexSubForm : public QDialog {
    Q_OBJECT
public:
    explicit TKolvexSubForm(QWidget* owner = nullptr);

    template <class T, class... A>
    static T* Create(A&&... args)
    {
        T* form = new T(std::forward<A>(args)...);
        static_cast<TKolvexSubForm*>(form)->AfterConstruction();
        return form;
    }
    void Free();

    // Makes the form a child of the container instead of a window of its own.
    void EmbedIn(QWidget* container);

    // Virtual operations, in slot order.
    // Texts that do not depend on data (caption, labels, hints, glyphs, tags).
    virtual void SetControlResources() {}
    // Texts that depend on the current data (caption panel, status-bar panels).
    virtual void SetControlText() {}
    // Display mode for the help system's picture of the form.
    virtual void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) {}
    // The help of this window; the base opens the root topic.
    virtual void CallHelp();
    // SetControlResources, then SetControlText.
    virtual void LanguageChanged();

    // The centre (left plus half the width, top plus half the height, on the screen).
    QPoint GetCenterPos() const;
    QPoint GetLeftTopPos() const;
    // Places the form with KeepPointOnDesktop; stays where it is when that fails.
    void MoveToPosition(const QPoint& P, TEW_PosType APosType);
    void MoveToParentCenter();
    void ShowNearFullScreen();
    // The TKolvexPanel of that name among the owned components, depth-first; null when none.
    TKolvexPanel* FindPanel(const QString& PanelName) const;
    void RefreshStatusBarText();
    // Uses the modal show and hide effects of the interface resources as transitions.
    void AddModalTransition();
    const TKolvexTransitionEffect* ShowTransition() const { return FShowTransition; }
    const TKolvexTransitionEffect* HideTransition() const { return FHideTransition; }

    // Key preview: true when the key is consumed. The base handles F1 without Ctrl: with Alt
    // it posts command 42 (toggle the help window) to the main window, else it calls CallHelp.
    virtual bool PreviewKeyDown(QKeyEvent* event);

    // Modal showing: runs the modal loop and returns the modal result; SetModalResult ends the
    // loop (after CloseQuery agrees).
    TModalResult ShowModal();
    void SetModalResult(TModalResult result);
    TModalResult ModalResult() const { return FModalResult; }
    bool InModalLoop() const { return FInModalLoop; }
    // Whether the form may close now.
    virtual bool CloseQuery() { return true; }

protected:
    // Creation steps that call virtual operations; overrides call the parent's first.
    virtual void AfterConstruction() {}
    // Clean-up that calls virtual operations; overrides release their parts, then call the
    // parent's.
    virtual void BeforeDestruction() {}
    // Whether Escape and Enter work as in a dialog.
    virtual bool UsesDialogKeys() const { return false; }

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

public:
    void done(int result) override;
    // Escape and the window's close button end a modal loop with mrCancel.
    void reject() override;

private:
    void RunBeforeDestruction();

    const TKolvexTransitionEffect* FShowTransition = nullptr;
    const TKolvexTransitionEffect* FHideTransition = nullptr;
    TModalResult FModalResult = mrNone;
    bool FInModalLoop = false;
    bool FDestructionRun = false;
};

// The base of the modal dialogs: Escape cancels, Enter presses the default button.
class TKolvexDlgForm : public TKolvexSubForm {
    Q_OBJECT
public:
    explicit TKolvexDlgForm(QWidget* owner = nullptr);

protected:
    bool UsesDialogKeys() const override { return true; }
};

// A small tool window that belongs to a method window.
class TKolvexToolDlg : public TKolvexSubForm {
    Q_OBJECT
public:
    explicit TKolvexToolDlg(QWidget* owner = nullptr);

    bool ParentFormVisible() const { return FParentFormVisible; }
    // Hides the dialog while it is showing and remembers that; ShowMe shows it again only then.
    void HideMe();
    void ShowMe();

protected:
    void AfterConstruction() override;

private:
    bool FParentFormVisible = true;
};

class TKolvexMethodForm;

// The class reference of method forms: the method registry maps each method identifier to one.
struct TKolvexMethodClassInfo {
    const char* ClassName;
    TKolvexMethodForm* (*Allocate)(QWidget* owner);
};
using TK3MethodClass = const TKolvexMethodClassInfo*;

template <class T>
TK3MethodClass MethodClassOf()
{
    static const TKolvexMethodClassInfo info{T::staticMetaObject.className(),
                                             [](QWidget* owner) -> TKolvexMethodForm* { return new T(owner); }};
    return &info;
}

// The window of a method (a command started from the object manager). The method handler and
// the list of running methods of the main window drive it (KolvexMethodRegistration.h,
// KolvexMethods.h).
class TKolvexMethodForm : public TKolvexSubForm {
    Q_OBJECT
public:
    explicit TKolvexMethodForm(QWidget* owner = nullptr);

    // Allocates a form of the class and runs its creation steps; with a container the form is
    // embedded in it first.
    static TKolvexMethodForm* CreateMethodForm(TK3MethodClass methodClass, QWidget* owner, QWidget* container);

    // Fields.
    TK_Kolvex* KOMClass() const { return FKOMClass; }
    bool HandleKOMObjectOnBringToFront = false;
    TKOMDB_Databases* KOMDB_Databases = nullptr;   // not owned
    TKOMSY_System* KOMSY_System = nullptr;         // not owned
    qint32 GlobalMethodIndex = -1;
    TMethodIdent MIdent = CWT_Unknown;
    TMethodShowType MShowType = CWS_Unknown;
    TMethodPosSaveType MPositionType = MPS_None;
    bool IsNodeChanging = false;

    // Virtual operations, in slot order, with the neutral base behaviour.
    virtual void SetControlStatus() {}
    virtual void CreateMethodObjects() {}
    virtual void FreeMethodObjects() {}
    virtual bool LoadObjToMethod() { return false; }
    virtual bool HasMethodObject() { return false; }
    virtual void ShowObjInMethod();
    virtual void InitAfterShow() {}
    virtual bool ExecuteWithoutShow() { return false; }
    virtual void ExecuteModalOK(bool& TreeFocus);
    virtual bool CanChangeNode(bool ShowMessage) { return true; }
    virtual void UpdateObjFromMethod() {}
    virtual void SaveObjChanges() {}
    virtual void ClearMethod();
    virtual bool CanDestroyMethod() { return true; }
    virtual bool IsInEditMode() { return false; }
    virtual void Action_EditEnd(bool ButtonUpEvent) {}
    virtual void HandleObjDataChange(TMethodIdent SenderType) {}
    virtual bool ADCUsedInMethod(TKOMDB_Database* DataBase, qint32 ADC_ID) { return false; }
    virtual bool ADCCanDatabaseClose(TKOMDB_Database* DataBase) { return true; }
    virtual void ADCProjectDelete(TKOMDB_Database* DataBase, const QString& PRJID) {}
    virtual TKBaseObject* ADCLoadDocument(TKBaseObject* ADCObject, TKBaseObject* ExtraData) { return nullptr; }
    virtual void DatabaseOpenEvent(TKOMDB_Database* DataBase) {}
    virtual bool CrossSection_CanShowMethod() { return true; }
    virtual void AssignStartParams(TKBaseObject* Params) {}
    virtual bool CanShowNoModalMethod() { return true; }
    virtual bool CanAddToGroup(TK_Kolvex* AKOMClass) { return false; }
    // The object-group editor takes the objects of the node into the group it edits; nothing
    // here.
    virtual void AddKOMNode(TK_Kolvex* AKOMClass) {}
    virtual bool CanAddToProject(TK_Kolvex* AKOMClass) { return false; }
    virtual void RemoveObjFromMethod();
    virtual bool GetControlStatus(qint32 ATag) { return false; }
    virtual void DoToolButtonClick(QObject* Sender) {}
    virtual void SetFocusToEditElement() {}
    virtual void HandleMouseWheelDown(Qt::KeyboardModifiers Shift, const QPoint& MousePos, bool& Handled);
    virtual void HandleMouseWheelUp(Qt::KeyboardModifiers Shift, const QPoint& MousePos, bool& Handled);
    virtual void KOMClassExpanded(TK_Kolvex* AKOMClass) {}
    virtual void SubFormsShow() {}
    virtual void SubFormsHide() {}

    // The user selected another node (or the method starts): see the algorithm in the source.
    bool TreeViewChange(TK_Kolvex* AKOMClass);
    // Identity of the node the method works on.
    bool HandleThisKOMClass(TK_Kolvex* AKOMClass) const { return AKOMClass == FKOMClass; }
    // Shows a hidden form in the container, records it as the last active method, posts
    // command 49 and shows a node taken over while it was hidden.
    void BringMeToFront();
    // Shows the form in the form container with the effect, filling it for MPS_All, else
    // centred; the form shown before is kept.
    void ShowEffectForm(const TKolvexTransitionEffect* UsedTransition);
    // For CWS_Modal forms closing is allowed only when CanDestroyMethod agrees.
    bool FormCloseQuery();
    // UpdateObjFromMethod, SaveObjChanges, RemoveObjFromMethod, then no node.
    void BeforeClose();
    // Posts command 4 with MIdent to the main window.
    void ObjDataChanged();
    void RefreshControlStatus() { SetControlStatus(); }

    bool CloseQuery() override { return FormCloseQuery(); }

protected:
    void AfterConstruction() override;
    void BeforeDestruction() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    TK_Kolvex* FKOMClass = nullptr;   // not owned
    bool FMethodObjectsFreed = false;
};

// Placement helpers.

// The form shown in the main window's form container when it is a method form, else null.
TKolvexMethodForm* GetActiveMethodForm();
// The first of: a modal form other than the main form; an active form other than the main
// form; the active method form; the main form.
QWidget* GetDialogParentForm();
// The point dialogs are centred on (see the source).
QPoint GetDialogCenterPoint();
// The property frame (TBasicKolvexFrame) that holds the widget within its window; null when none.
QWidget* EnclosingKolvexFrame(QWidget* widget);
// The available geometry of the screen that holds the point (the primary screen when none).
QRect DesktopRectAt(const QPoint& point);
// Moves the shown window into the available geometry of the screen that holds its centre; a
// window larger than that area starts at its left or top edge.
void KeepWindowOnScreen(QWidget& window);
// The place of a window of the size at the point, kept on the desktop and above the main
// form's bottom edge; false (no place) for ewpt_Ignore and for a negative coordinate.
bool KeepPointOnDesktop(const QPoint& P, TEW_PosType APosType, int width, int height, QPoint& place);
