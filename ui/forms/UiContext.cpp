/*
 * Creates, hands out and tears down the one context object shared by the user interface, and
 * previews key presses for the whole application. Init must run before Get, and after the
 * application object exists if keys are to be previewed. It also puts the interaction, the dialog
 * registrations and the language handler in place, and Free takes them back before it deletes the
 * object. Cursor, message-name and image state lives exactly as long as that object.
 */
#include "ui/forms/UiContext.h"

#include "core/messages/TK_StringResources.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/forms/KAction.h"
#include "ui/forms/KolvexBaseForms.h"
#include "ui/forms/KolvexErrorDlg.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <cstdlib>

namespace UiContext_impl {
namespace {

UiContext* TheContext = nullptr;
// Whether Init made the temporary-file list (test fixtures); else the program's root objects own it.
bool OwnsTempFileList = false;

// Key preview: one application event filter gives the nearest enclosing TKolvexSubForm each
// key press before the control that has the focus. Qt hands an ignored key event on to the
// parent widgets and passes each step through the application filters again; those repeats
// of the same press are recognised and not previewed twice.
class TKeyPreviewFilter : public QObject {
public:
    // Returns true, which keeps the press from the control, only when the form's PreviewKeyDown
    // does; the other paths let the event go on.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) {
            if (event->type() == QEvent::KeyRelease)
                FLast = nullptr;
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        // Qt delivers a key press to the window object first, which is not a QWidget; only
        // deliveries to widgets are previewed.
        if (!widget)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsRepeatOfLast(key, widget))
            return false;
        // Repeats have returned above, so the receiver stays the innermost widget of the press and
        // a grandparent still tests as its ancestor.
        FLast = key;
        FLastReceiver = widget;
        FLastKey = key->key();
        FLastModifiers = key->modifiers();
        FLastTimestamp = key->timestamp();
        TKolvexSubForm* form = EnclosingSubForm(widget);
        if (!form)
            return false;
        return form->PreviewKeyDown(key);
    }

private:
    static TKolvexSubForm* EnclosingSubForm(QWidget* widget)
    {
        for (QWidget* w = widget; w; w = w->parentWidget()) {
            if (auto* form = qobject_cast<TKolvexSubForm*>(w))
                return form;
        }
        return nullptr;
    }

    bool IsRepeatOfLast(const QKeyEvent* key, QWidget* widget) const
    {
        if (key != FLast || !FLastReceiver || widget == FLastReceiver)
            return false;
        // The address alone proves little, since a later event can be built in the same place;
        // key, modifiers and time stamp must agree too.
        if (key->key() != FLastKey || key->modifiers() != FLastModifiers || key->timestamp() != FLastTimestamp)
            return false;
        return widget->isAncestorOf(FLastReceiver);
    }

    const QKeyEvent* FLast = nullptr;
    // Becomes null when the receiver is deleted during the press; nothing then counts as a repeat.
    QPointer<QWidget> FLastReceiver;
    int FLastKey = 0;
    Qt::KeyboardModifiers FLastModifiers;
    quint64 FLastTimestamp = 0;
};

} // namespace
} // namespace UiContext_impl

// Q_INIT_RESOURCE must be expanded outside any namespace, so this stays a function at file level.
static void InitKolvexUiResources()
{
    Q_INIT_RESOURCE(kolvex_ui);
}

void UiContext::Init()
{
    using namespace UiContext_impl;
    if (TheContext)
        return;
    InitKolvexUiResources();
    // Set before the calls below, so that code they run can already use Get().
    TheContext = new UiContext();
    // The files made for the time of the run are deleted when the context is freed, unless the
    // list was there before (the program's root objects make it and delete the files later).
    OwnsTempFileList = !TempFileListExists();
    InitTempFileList();
    if (QCoreApplication::instance()) {
        TheContext->FKeyPreview = std::make_unique<TKeyPreviewFilter>();
        QCoreApplication::instance()->installEventFilter(TheContext->FKeyPreview.get());
    }
    TheContext->FInteraction = CreateUiInteraction();
    // The context owns the new interaction and remembers the displaced one, which Free reinstalls
    // before the new one is destroyed.
    TheContext->FPreviousInteraction = InstallKolvexInteraction(TheContext->FInteraction.get());
    RegisterValueInputDialogs();
    RegisterFileDialogs();
    // Open windows take their texts again when the user language changes.
    SetLanguageChangedHandler([] {
        if (UiContext::Exists() && !UiContext::Get().LanguageRefreshHeld())
            UiContext::Get().LanguageChanged();
    });
}

void UiContext::Free()
{
    using namespace UiContext_impl;
    UiContext* context = TheContext;
    if (!context)
        return;
    SetLanguageChangedHandler({});
    // The error dialog goes first: it puts the earlier exception handler back.
    context->FErrorDlg.reset();
    context->FErrorDlgPosHook = {};
    UnregisterValueInputDialogs();
    UnregisterFileDialogs();
    InstallKolvexInteraction(context->FPreviousInteraction);
    // Destroyed while TheContext is still set, so that its destructor can still reach the context.
    context->FAction.reset();
    // Cleared before the delete, so Exists() is already false while the remaining members are
    // destroyed.
    TheContext = nullptr;
    delete context;
    if (OwnsTempFileList)
        DeleteTempFiles();
    OwnsTempFileList = false;
}

bool UiContext::Exists()
{
    return UiContext_impl::TheContext != nullptr;
}

UiContext& UiContext::Get()
{
    if (!UiContext_impl::TheContext)
        qFatal("UiContext used before UiContext::Init");
    return *UiContext_impl::TheContext;
}

UiContext::~UiContext()
{
    if (FScreenCursor != 0 && QGuiApplication::instance())
        QGuiApplication::restoreOverrideCursor();
    if (FKeyPreview && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(FKeyPreview.get());
}

QCursor UiContext::Cursor(int id) const
{
    const auto it = FCursors.constFind(id);
    return it == FCursors.constEnd() ? QCursor(Qt::ArrowCursor) : it.value();
}

void UiContext::SetScreenCursor(int id)
{
    if (id == FScreenCursor)
        return;
    // At most one override cursor is on Qt's stack: going from 0 to 3426 pushes it, from 3426 to
    // 3401 replaces it, and back to 0 pops it. Pushing twice would leave a cursor behind after the
    // single restore.
    if (id == 0)
        QGuiApplication::restoreOverrideCursor();
    else if (FScreenCursor == 0)
        QGuiApplication::setOverrideCursor(Cursor(id));
    else
        QGuiApplication::changeOverrideCursor(Cursor(id));
    FScreenCursor = id;
}

void UiContext::SetAction(std::unique_ptr<TKAction> action)
{
    // Replaces and destroys the earlier window; a null pointer just releases it.
    FAction = std::move(action);
}

void UiContext::SetErrorDlg(std::unique_ptr<TKolvexErrorDlg> dialog)
{
    FErrorDlg = std::move(dialog);
}

void UiContext::SetImageList(TKolvexImageListKind kind, std::unique_ptr<TKolvexImageList> list)
{
    FImageLists[kind] = std::move(list);
}

void UiContext::SetEffect(TKolvexTransition kind, std::unique_ptr<TKolvexTransitionEffect> effect)
{
    FEffects[kind] = std::move(effect);
}

TMethodPlaceHolder* UiContext::PlaceHolder() const
{
    return qobject_cast<TMethodPlaceHolder*>(FPlaceHolder.data());
}

void UiContext::SetPlaceHolder(TMethodPlaceHolder* placeHolder)
{
    FPlaceHolder = placeHolder;
}

// The identifier is the position in the list, so names must never be removed or reordered: the
// third name gets 0xC002. A name differing only in case finds the earlier entry, whose spelling is
// kept.
quint16 UiContext::RegisterMessage(const QString& name)
{
    for (qsizetype i = 0; i < FMessageNames.size(); ++i) {
        if (FMessageNames.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return quint16(0xC000 + i);
    }
    FMessageNames.append(name);
    return quint16(0xC000 + FMessageNames.size() - 1);
}

QString UiContext::MessageName(quint16 ident) const
{
    // Identifiers below 0xC000 give a negative index and, like unregistered ones, an empty name.
    const int index = int(ident) - 0xC000;
    return index >= 0 && index < FMessageNames.size() ? FMessageNames.at(index) : QString();
}

quint16 UiContext::LongHelpShortCut() const
{
    return FLongHelpShortCut ? FLongHelpShortCut() : quint16(112);
}

void UiContext::LanguageChanged()
{
    // Guarded pointers are collected first, because refreshing one form may delete another that is
    // still waiting in the list.
    QList<QPointer<TKolvexSubForm>> forms;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* w : widgets) {
        if (auto* form = qobject_cast<TKolvexSubForm*>(w))
            forms.append(form);
    }
    for (const QPointer<TKolvexSubForm>& form : forms) {
        if (form)
            form->LanguageChanged();
    }
}
