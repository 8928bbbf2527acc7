/*
 * Implements the common behaviour of the forms: creation and clean-up steps, embedding, modal
 * results, help key, and placement on the screen. A form ends its modal loop or closes through
 * done(), which asks CloseQuery first. Clean-up runs once, started by Free() or by a deferred
 * delete, while the derived object is still whole. A method form also holds a current node:
 * TreeViewChange loads it, a hidden form leaves showing it to BringMeToFront, and BeforeClose
 * saves and drops it. The free functions at the end choose a parent and a centre point for dialogs
 * and clamp windows to the desktop.
 */
#include "ui/forms/KolvexBaseForms.h"

#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

#include <algorithm>

namespace KolvexBaseForms_impl {
namespace {

// The frames of the property-frame framework all derive from TBasicKolvexFrame (in any
// namespace).
bool IsFrame(const QWidget* widget)
{
    // Compares class names along the meta-object chain, starting with the widget's own class. The
    // leading "::" lets "Ns::TBasicKolvexFrame" match but not "MyTBasicKolvexFrame".
    static const QByteArray name("TBasicKolvexFrame");
    static const QByteArray qualified("::TBasicKolvexFrame");
    for (const QMetaObject* meta = widget->metaObject(); meta; meta = meta->superClass()) {
        const QByteArray className(meta->className());
        if (className == name || className.endsWith(qualified))
            return true;
    }
    return false;
}

// Accepts null and then returns null. The walk tests a widget before it checks for a window, so a
// frame that is itself a window is found, but a frame beyond that window is not.
QWidget* EnclosingFrame(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (IsFrame(w))
            return w;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

// Differs from QRect::center(), which works with right() = left + width - 1: for left 0 and width
// 100 this gives 50, center() gives 49.
QPoint CentreOf(const QRect& rect)
{
    return QPoint(rect.left() + rect.width() / 2, rect.top() + rect.height() / 2);
}

} // namespace
} // namespace KolvexBaseForms_impl

// ---------------------------------------------------------------------------------------------
// TKolvexSubForm

TKolvexSubForm::TKolvexSubForm(QWidget* owner)
    : QDialog(owner)
{
}

// The form is gone on return, so the caller must not touch it or its children afterwards.
void TKolvexSubForm::Free()
{
    RunBeforeDestruction();
    delete this;
}

void TKolvexSubForm::RunBeforeDestruction()
{
    if (FDestructionRun)
        return;
    // Set before the call, so that a Free() or deferred delete reached from within the clean-up
    // does not start it a second time.
    FDestructionRun = true;
    BeforeDestruction();
}

// Call it before showing the form: setParent() hides a widget. WA_Moved marks the position as
// chosen, which keeps QDialog from centring the form.
void TKolvexSubForm::EmbedIn(QWidget* container)
{
    setParent(container, Qt::Widget);
    setAttribute(Qt::WA_Moved, true);
}

void TKolvexSubForm::showEvent(QShowEvent* event)
{
    // An embedded form is placed by its container; the dialog's own centring is for windows.
    if (!isWindow()) {
        QWidget::showEvent(event);
        return;
    }
    QDialog::showEvent(event);
    // A window placed beside a control was placed before its layout gave it its size: once shown
    // with its frame, it is moved into the available area of its screen.
    if (!event->spontaneous())
        QMetaObject::invokeMethod(this, [this] {
            // Tested again because the call is queued: by now the form may be hidden or embedded.
            // With the form as context object, Qt drops the call when the form is destroyed first.
            if (isVisible() && isWindow())
                KeepWindowOnScreen(*this);
        }, Qt::QueuedConnection);
}

bool TKolvexSubForm::event(QEvent* event)
{
    // deleteLater() arrives here as an event, before the destructor starts, so the virtual
    // clean-up still reaches the most derived overrides.
    if (event->type() == QEvent::DeferredDelete)
        RunBeforeDestruction();
    return QDialog::event(event);
}

void TKolvexSubForm::CallHelp()
{
    ShowHelpTopic(KolvexRootHelpTopic);
}

void TKolvexSubForm::LanguageChanged()
{
    SetControlResources();
    SetControlText();
}

QPoint TKolvexSubForm::GetCenterPos() const
{
    // The geometry of an embedded form is in its parent's coordinates, so the parent does the
    // mapping to the screen. A window's frame geometry is in screen coordinates already.
    if (!isWindow() && parentWidget()) {
        const QRect g = geometry();
        return parentWidget()->mapToGlobal(KolvexBaseForms_impl::CentreOf(g));
    }
    return KolvexBaseForms_impl::CentreOf(frameGeometry());
}

QPoint TKolvexSubForm::GetLeftTopPos() const
{
    return pos();
}

void TKolvexSubForm::MoveToPosition(const QPoint& P, TEW_PosType APosType)
{
    // The size includes the window frame, because move() places the frame's corner, not the client
    // area's.
    const QSize size = frameGeometry().size();
    QPoint place;
    if (KeepPointOnDesktop(P, APosType, size.width(), size.height(), place))
        move(place);
}

void TKolvexSubForm::MoveToParentCenter()
{
    MoveToPosition(GetDialogCenterPoint(), ewpt_Center);
}

void TKolvexSubForm::ShowNearFullScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Works on the whole primary screen, not its available area: 1920 x 1080 gives a client size
    // of 1860 x 1020 at (30, 30), with the window frame added to that.
    const QRect s = screen->geometry();
    move(30, 30);
    resize(s.width() - 60, s.height() - 60);
}

TKolvexPanel* TKolvexSubForm::FindPanel(const QString& PanelName) const
{
    return FindKolvexPanel(this, PanelName);
}

void TKolvexSubForm::RefreshStatusBarText()
{
    SetControlText();
}

void TKolvexSubForm::AddModalTransition()
{
    FShowTransition = TransitionEffect(kte_ModalShow);
    FHideTransition = TransitionEffect(kte_ModalHide);
}

bool TKolvexSubForm::PreviewKeyDown(QKeyEvent* event)
{
    // Ctrl+F1 is left unconsumed and goes on to the focused control.
    if (event->key() != Qt::Key_F1 || (event->modifiers() & Qt::ControlModifier))
        return false;
    if (event->modifiers() & Qt::AltModifier)
        PostMainWindowCommand(kmc_ToggleHelp, 0);
    else
        CallHelp();
    event->accept();
    return true;
}

TModalResult TKolvexSubForm::ShowModal()
{
    // Clears the result of an earlier showing. The flag below tells SetModalResult that there is a
    // loop to end.
    FModalResult = mrNone;
    FInModalLoop = true;
    const int result = exec();
    FInModalLoop = false;
    FModalResult = TModalResult(result);
    return FModalResult;
}

void TKolvexSubForm::SetModalResult(TModalResult result)
{
    // Outside ShowModal the result is just stored; the form stays open and CloseQuery is not
    // asked.
    if (FInModalLoop)
        done(result);
    else
        FModalResult = result;
}

void TKolvexSubForm::reject()
{
    done(mrCancel);
}

void TKolvexSubForm::done(int result)
{
    // A refusal leaves the form open, the modal loop running and the previous result unchanged.
    if (!CloseQuery())
        return;
    FModalResult = TModalResult(result);
    QDialog::done(result);
}

void TKolvexSubForm::keyPressEvent(QKeyEvent* event)
{
    // QDialog's handler acts on Escape and Enter. QWidget's ignores the key, so it passes on to
    // the parent of an embedded form.
    if (UsesDialogKeys())
        QDialog::keyPressEvent(event);
    else
        QWidget::keyPressEvent(event);
}

void TKolvexSubForm::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    if (isVisible())
        DefineErrorDlgPos(GetCenterPos());
}

void TKolvexSubForm::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        DefineErrorDlgPos(GetCenterPos());
}

void TKolvexSubForm::closeEvent(QCloseEvent* event)
{
    // The dialog's close handling goes through reject() and done(), which ask CloseQuery.
    QDialog::closeEvent(event);
}

// ---------------------------------------------------------------------------------------------

TKolvexDlgForm::TKolvexDlgForm(QWidget* owner)
    : TKolvexSubForm(owner)
{
}

TKolvexToolDlg::TKolvexToolDlg(QWidget* owner)
    : TKolvexSubForm(owner)
{
}

void TKolvexToolDlg::AfterConstruction()
{
    TKolvexSubForm::AfterConstruction();
    FParentFormVisible = true;
    SetControlResources();
    SetControlText();
}

// Works as a pair with ShowMe through FParentFormVisible. A dialog that is already hidden keeps
// the flag true, so the next ShowMe leaves it hidden.
void TKolvexToolDlg::HideMe()
{
    if (!isVisible())
        return;
    FParentFormVisible = false;
    hide();
}

void TKolvexToolDlg::ShowMe()
{
    if (FParentFormVisible)
        return;
    show();
    FParentFormVisible = true;
}

// ---------------------------------------------------------------------------------------------
// TKolvexMethodForm

TKolvexMethodForm::TKolvexMethodForm(QWidget* owner)
    : TKolvexSubForm(owner)
{
}

TKolvexMethodForm* TKolvexMethodForm::CreateMethodForm(TK3MethodClass methodClass, QWidget* owner, QWidget* container)
{
    if (!methodClass || !methodClass->Allocate)
        return nullptr;
    // Allocate only constructs the form. Embedding comes before AfterConstruction so that the
    // creation steps already run with the container as parent.
    TKolvexMethodForm* form = methodClass->Allocate(owner);
    if (container)
        form->EmbedIn(container);
    form->AfterConstruction();
    return form;
}

// Resets the public fields, so values a constructor gave them are lost; set MIdent, MShowType and
// the like after creation. CreateMethodObjects runs before SetControlStatus and SetControlText,
// whose overrides can therefore rely on the method's objects.
void TKolvexMethodForm::AfterConstruction()
{
    TKolvexSubForm::AfterConstruction();
    MIdent = CWT_Unknown;
    MShowType = CWS_Unknown;
    MPositionType = MPS_None;
    GlobalMethodIndex = -1;
    HandleKOMObjectOnBringToFront = false;
    SetControlResources();
    KOMDB_Databases = nullptr;
    KOMSY_System = nullptr;
    FKOMClass = nullptr;
    CreateMethodObjects();
    SetControlStatus();
    SetControlText();
    IsNodeChanging = false;
}

void TKolvexMethodForm::BeforeDestruction()
{
    if (!FMethodObjectsFreed) {
        FMethodObjectsFreed = true;
        FreeMethodObjects();
    }
    TKolvexSubForm::BeforeDestruction();
}

void TKolvexMethodForm::ShowObjInMethod()
{
    SetControlStatus();
}

void TKolvexMethodForm::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
}

void TKolvexMethodForm::ClearMethod()
{
    SetControlStatus();
    SetControlText();
}

void TKolvexMethodForm::RemoveObjFromMethod()
{
    SetControlStatus();
    SetControlText();
}

void TKolvexMethodForm::HandleMouseWheelDown(Qt::KeyboardModifiers, const QPoint&, bool& Handled)
{
    Handled = false;
}

void TKolvexMethodForm::HandleMouseWheelUp(Qt::KeyboardModifiers, const QPoint&, bool& Handled)
{
    Handled = false;
}

// Returns false both when the form keeps its old node and when loading fails. After a failed load
// the form is cleared, but FKOMClass already refers to the new node.
bool TKolvexMethodForm::TreeViewChange(TK_Kolvex* AKOMClass)
{
    // A modal method, a function and a method bound to its object keep the node they have.
    if ((MShowType == CWS_NoModalObj || MShowType == CWS_Modal || MShowType == CWS_Function) && FKOMClass)
        return false;
    FKOMClass = AKOMClass;
    // Stays true during loading and showing, so overrides can tell a node change from an edit; it
    // is reset before an exception from loading or showing is passed on.
    IsNodeChanging = true;
    HandleKOMObjectOnBringToFront = false;
    bool result = false;
    try {
        if (LoadObjToMethod()) {
            if (isVisible())
                ShowObjInMethod();
            else
                HandleKOMObjectOnBringToFront = true;
            // True also for a hidden form, whose node is loaded but not shown until
            // BringMeToFront.
            result = true;
        } else {
            ClearMethod();
        }
    } catch (...) {
        ClearMethod();
        IsNodeChanging = false;
        throw;
    }
    IsNodeChanging = false;
    return result;
}

void TKolvexMethodForm::BringMeToFront()
{
    if (isVisible())
        return;
    if (IKolvexMainWindow* mainWindow = KolvexMainWindow())
        mainWindow->SetLastActiveMethod(MIdent);
    ShowEffectForm(TransitionEffect(kte_MethodShow));
    PostMainWindowCommand(kmc_HighlightMethod, MIdent);
    if (HandleKOMObjectOnBringToFront) {
        // Cleared first, so that a nested call or an exception from ShowObjInMethod does not leave
        // the same node pending.
        HandleKOMObjectOnBringToFront = false;
        ShowObjInMethod();
    }
}

void TKolvexMethodForm::ShowEffectForm(const TKolvexTransitionEffect* UsedTransition)
{
    if (IKolvexMainWindow* mainWindow = KolvexMainWindow())
        mainWindow->ShowInFormContainer(this, UsedTransition, MPositionType == MPS_All);
    else
        show();
}

bool TKolvexMethodForm::FormCloseQuery()
{
    return MShowType == CWS_Modal ? CanDestroyMethod() : true;
}

// The order matters: the edits go to the object and are saved before the form lets go of it, and
// FKOMClass stays set until all three steps are done.
void TKolvexMethodForm::BeforeClose()
{
    UpdateObjFromMethod();
    SaveObjChanges();
    RemoveObjFromMethod();
    FKOMClass = nullptr;
}

void TKolvexMethodForm::ObjDataChanged()
{
    PostMainWindowCommand(kmc_ObjDataChanged, MIdent);
}

void TKolvexMethodForm::showEvent(QShowEvent* event)
{
    // Spontaneous events come from the window system, for example on minimising or restoring, and
    // leave the sub-forms alone.
    if (!event->spontaneous())
        SubFormsShow();
    TKolvexSubForm::showEvent(event);
}

void TKolvexMethodForm::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
        SubFormsHide();
    TKolvexSubForm::hideEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Placement helpers

TKolvexMethodForm* GetActiveMethodForm()
{
    IKolvexMainWindow* mainWindow = KolvexMainWindow();
    return mainWindow ? qobject_cast<TKolvexMethodForm*>(mainWindow->ContainerCurrentForm()) : nullptr;
}

QWidget* GetDialogParentForm()
{
    QWidget* mainForm = MainForm();
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != mainForm)
        return modal;
    if (QWidget* active = QApplication::activeWindow(); active && active != mainForm)
        return active;
    if (TKolvexMethodForm* method = GetActiveMethodForm())
        return method;
    return mainForm;
}

// Prefers the property frame around the focused widget, then the form's own centre. When the
// parent is not a TKolvexSubForm, the main form's centre is used, or the primary screen's without
// a main form.
QPoint GetDialogCenterPoint()
{
    using namespace KolvexBaseForms_impl;
    QWidget* parent = GetDialogParentForm();
    QWidget* mainForm = MainForm();
    if (auto* form = qobject_cast<TKolvexSubForm*>(parent)) {
        QWidget* active = form->focusWidget();
        if (!active && mainForm)
            active = mainForm->focusWidget();
        if (QWidget* frame = EnclosingFrame(active))
            return frame->mapToGlobal(QPoint(frame->width() / 2, frame->height() / 2));
        return form->GetCenterPos();
    }
    if (mainForm)
        return CentreOf(mainForm->frameGeometry());
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? CentreOf(screen->geometry()) : QPoint(0, 0);
}

QWidget* EnclosingKolvexFrame(QWidget* widget)
{
    return KolvexBaseForms_impl::EnclosingFrame(widget);
}

QRect DesktopRectAt(const QPoint& point)
{
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void KeepWindowOnScreen(QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = window.screen();
    if (!screen || frame.isEmpty())
        return;
    const QRect area = screen->availableGeometry();
    // Across the area's left or top edge when larger than the area, else inside it.
    const auto inside = [](int from, int size, int areaFrom, int areaSize) {
        // Also keeps the clamp valid, since its upper bound must not lie below its lower one. With
        // an area from 0 to 1920, a frame 400 wide at 1800 moves to 1520.
        if (size >= areaSize)
            return areaFrom;
        return std::clamp(from, areaFrom, areaFrom + areaSize - size);
    };
    const QPoint place(inside(frame.x(), frame.width(), area.x(), area.width()),
                       inside(frame.y(), frame.height(), area.y(), area.height()));
    if (place != frame.topLeft())
        window.move(window.pos() + (place - frame.topLeft()));
}

// Leaves place untouched when it returns false. The desktop is the one that holds P, not the
// computed corner.
bool KeepPointOnDesktop(const QPoint& P, TEW_PosType APosType, int width, int height, QPoint& place)
{
    if (APosType == ewpt_Ignore || P.x() < 0 || P.y() < 0)
        return false;
    place = APosType == ewpt_Center ? QPoint(P.x() - width / 2, P.y() - height / 2) : P;
    const QRect desktop = DesktopRectAt(P);
    const int desktopRight = desktop.x() + desktop.width();
    // Centred on x = 1900 with width 400, the left edge is 1700; on a desktop ending at 1920 it
    // becomes 1520.
    if (place.x() + width > desktopRight)
        place.setX(desktopRight - width);
    const std::optional<QRect> mainForm = MainFormGeometry();
    const int bottomLimit = mainForm ? mainForm->y() + mainForm->height() : desktop.y() + desktop.height();
    // Keeps 5 pixels free: with the limit at 1000, a window 300 high at y = 800 moves to 695.
    if (place.y() + height > bottomLimit - 5)
        place.setY(bottomLimit - height - 5);
    // Done last, so for a window too large to fit, the left and top edges win over the right and
    // bottom limits.
    if (place.x() < 0)
        place.setX(0);
    if (place.y() < 0)
        place.setY(0);
    return true;
}
