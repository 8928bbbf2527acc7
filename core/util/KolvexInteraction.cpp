/*
 * Routes progress, questions and notices to the interaction in use and keeps the dialog handlers
 * by kind. KolvexInteraction() chooses anew at each call: the off-thread object for a worker, else
 * the installed one, else a built-in one that shows nothing. TKActionScope ties a Start to one
 * Stop on the same target, while TKRecordingInteraction logs the calls and answers questions from
 * a prepared list. The installed pointer is atomic because workers read it to reach the shared
 * flags; the dialog table has no lock.
 */
#include "core/util/KolvexInteraction.h"

#include "core/messages/MessageText.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QThread>

#include <atomic>

namespace KolvexInteraction_impl {
namespace {

// Without a user interface: nothing is shown, questions take their default button.
class TBuiltInInteraction : public IKolvexInteraction {
public:
    void Start(const QString&, qint32, TKDActionOptions) override {}
    void Stop() override {}
    void StartCaptureMain(const QString&, qint32, TKDActionOptions) override {}
    void StopCaptureMain() override {}
    void SetMin(qint32) override {}
    void SetMax(qint32) override {}
    qint32 Max() const override { return 0; }
    void SetPosition(qint32) override {}
    qint32 Position() const override { return 0; }
    void SetActionTxt(const QString&) override {}
    void IncProgressPosition() override {}
    bool ActionVisible() const override { return false; }
    void SetWebStandAlone() override {}
    void ResetWebStandAlone() override {}
    void SetWebBarMax(qint32) override {}
    qint32 WebBarMax() const override { return 0; }
    void SetWebBarPosition(qint32) override {}
    void SetWebBarLabelCaption(const QString&) override {}
    void SetLBCCaption(const QString&) override {}
    void SetDownloadAbortHook(std::function<void()>) override {}
    TKActionFlags& Flags() override { return FFlags; }
    bool BeginBusyCursor() override { return false; }
    void EndBusyCursor(bool) override {}
    TModalResult Ask(const QString&, const QString&, TMsgDlgButtons, TMsgDlgBtn DefaultButton, TMsgDlgType) override
    {
        return MsgDlgButtonResult(DefaultButton);
    }
    void Inform(const QString&, const QString&, TMsgDlgType) override {}

    // Atomic flags cannot be assigned as a whole struct, so each is stored separately; another
    // thread may see some of them reset before the others.
    void Reset()
    {
        FFlags.ActionCancelled = false;
        FFlags.ActionRunning = false;
        FFlags.ActionSuppressed = false;
        FFlags.ActionWindowEnabled = true;
        FFlags.SuppressRequiredCheck = false;
    }

private:
    TKActionFlags FFlags;
};

TBuiltInInteraction& BuiltIn()
{
    static TBuiltInInteraction builtIn;
    return builtIn;
}

// Null stands for BuiltIn(). The object is not owned: nothing here deletes it, so it must stay
// alive while installed and while a TKActionScope refers to it.
std::atomic<IKolvexInteraction*> Installed{nullptr};

// Off the user-interface thread: the built-in behaviour, with the flags of the interaction in
// use (they are atomic), so that a worker sees a cancel and its suppression counts.
class TOffThreadInteraction : public TBuiltInInteraction {
public:
    TKActionFlags& Flags() override
    {
        IKolvexInteraction* installed = Installed.load();
        // Falls back to the flags of BuiltIn(), not to the inherited FFlags, so that workers and
        // the user-interface thread share one set.
        return installed ? installed->Flags() : BuiltIn().Flags();
    }
};

TOffThreadInteraction& OffThread()
{
    static TOffThreadInteraction offThread;
    return offThread;
}

// Without an application every thread counts as the user-interface thread.
bool OnUiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

// The registered dialogs by kind; changed on the user-interface thread only.
QHash<quint16, TKDialogHandler>& Dialogs()
{
    static QHash<quint16, TKDialogHandler> dialogs;
    return dialogs;
}

} // namespace
} // namespace KolvexInteraction_impl

void IKolvexInteraction::Start(quint16 FormCaption, qint32 MaxValue, TKDActionOptions Options)
{
    Start(MessageText(FormCaption), MaxValue, Options);
}

void IKolvexInteraction::StartCaptureMain(quint16 FormCaption, qint32 MaxValue, TKDActionOptions Options)
{
    StartCaptureMain(MessageText(FormCaption), MaxValue, Options);
}

void IKolvexInteraction::SetActionRes(quint16 MessageId)
{
    SetActionTxt(MessageText(MessageId));
}

void IKolvexInteraction::SetActionTxtInc(const QString& Value)
{
    IncProgressPosition();
    SetActionTxt(Value);
}

void IKolvexInteraction::SetActionResInc(quint16 MessageId)
{
    IncProgressPosition();
    SetActionRes(MessageId);
}

IKolvexInteraction& KolvexInteraction()
{
    using namespace KolvexInteraction_impl;
    // Tested before the installed object is read, so a worker never receives that object from
    // here, only its flags through OffThread().
    if (!OnUiThread())
        return OffThread();
    IKolvexInteraction* installed = Installed.load();
    return installed ? *installed : static_cast<IKolvexInteraction&>(BuiltIn());
}

bool KolvexOnUserInterfaceThread()
{
    return KolvexInteraction_impl::OnUiThread();
}

bool KolvexUserAvailable()
{
    return KolvexInteraction_impl::OnUiThread() && KolvexInteraction().ActionWindowEnabled();
}

// Returns the previous pointer, which can be passed back later to restore it. BuiltIn() is stored
// as null, so both ways of choosing it leave the same state.
IKolvexInteraction* InstallKolvexInteraction(IKolvexInteraction* interaction)
{
    using namespace KolvexInteraction_impl;
    return Installed.exchange(interaction == &BuiltIn() ? nullptr : interaction);
}

void ResetBuiltInInteraction()
{
    KolvexInteraction_impl::BuiltIn().Reset();
}

// ---------------------------------------------------------------------------------------------

TKActionScope::TKActionScope(const QString& FormCaption, qint32 MaxValue, TKDActionOptions Options)
    : TKActionScope(KolvexInteraction(), FormCaption, MaxValue, Options)
{
}

TKActionScope::TKActionScope(quint16 FormCaption, qint32 MaxValue, TKDActionOptions Options)
    : TKActionScope(KolvexInteraction(), MessageText(FormCaption), MaxValue, Options)
{
}

// The target is kept by reference, so Stop reaches the object that got Start even if another is
// installed meanwhile. If Start throws, the destructor does not run and no Stop follows.
TKActionScope::TKActionScope(IKolvexInteraction& target, const QString& FormCaption, qint32 MaxValue,
                             TKDActionOptions Options)
    : FTarget(target)
{
    FTarget.Start(FormCaption, MaxValue, Options);
}

TKActionScope::~TKActionScope()
{
    Stop();
}

void TKActionScope::Stop()
{
    if (!FActive)
        return;
    // Cleared before the call, so that a second Stop, or the destructor after an early Stop, does
    // not end an enclosing action.
    FActive = false;
    FTarget.Stop();
}

// ---------------------------------------------------------------------------------------------

void TKRecordingInteraction::Start(const QString& FormCaption, qint32 MaxValue, TKDActionOptions)
{
    // Only the outermost Start clears a cancel; a nested one keeps it, so the whole chain of
    // actions still sees it.
    if (++UsageCnt == 1)
        FFlags.ActionCancelled = false;
    FFlags.ActionRunning = true;
    Captions.append(FormCaption);
    FMin = 0;
    FMax = MaxValue;
    FPosition = 0;
}

void TKRecordingInteraction::Stop()
{
    // Counts surplus calls too, whereas UsageCnt stops at 0.
    ++Stops;
    if (UsageCnt > 0)
        --UsageCnt;
    if (UsageCnt == 0)
        FFlags.ActionRunning = false;
}

void TKRecordingInteraction::StartCaptureMain(const QString& FormCaption, qint32 MaxValue, TKDActionOptions Options)
{
    // The outermost capture notes whether it found no action running, in which case the Start
    // below is its own to end. Captured twice from idle, UsageCnt is 1; the first StopCaptureMain
    // only lowers FMainCaptured to 1, the second calls Stop and brings UsageCnt to 0.
    if (FMainCaptured++ == 0)
        FMainCapturedStart = UsageCnt == 0;
    // Inside a running action the caption and range change, but FPosition and UsageCnt stay as
    // they are.
    if (UsageCnt > 0) {
        Captions.append(FormCaption);
        FMin = 0;
        FMax = MaxValue;
        return;
    }
    Start(FormCaption, MaxValue, Options);
}

void TKRecordingInteraction::StopCaptureMain()
{
    if (FMainCaptured == 0)
        return;
    if (--FMainCaptured == 0 && FMainCapturedStart) {
        FMainCapturedStart = false;
        Stop();
    }
}

void TKRecordingInteraction::IncProgressPosition()
{
    ++Steps;
    ++FPosition;
    // Start resets FPosition but not Steps, so the steps of successive actions add up: with
    // CancelAtStep 3, two steps in one action and one in the next cancel the latter. Zero or less
    // never cancels.
    if (CancelAtStep > 0 && Steps == CancelAtStep)
        FFlags.ActionCancelled = true;
}

// True only for the call that turned the cursor on. Passing the result to EndBusyCursor lets
// nested pairs leave the cursor to the outermost one.
bool TKRecordingInteraction::BeginBusyCursor()
{
    if (BusyCursorShown)
        return false;
    BusyCursorShown = true;
    return true;
}

void TKRecordingInteraction::EndBusyCursor(bool Changed)
{
    if (Changed)
        BusyCursorShown = false;
}

TModalResult TKRecordingInteraction::Ask(const QString& Msg, const QString& Caption, TMsgDlgButtons Buttons,
                                         TMsgDlgBtn DefaultButton, TMsgDlgType DlgType)
{
    Questions.append({Msg, Caption, Buttons, DefaultButton, DlgType});
    // Prepared answers are used up in order, without a check against Buttons; once they run out,
    // the default button answers.
    if (!FAnswers.isEmpty())
        return FAnswers.takeFirst();
    return MsgDlgButtonResult(DefaultButton);
}

void TKRecordingInteraction::Inform(const QString& Msg, const QString& Caption, TMsgDlgType DlgType)
{
    Notices.append({Msg, Caption, DlgType});
}

TKDialogHandler RegisterKolvexDialog(TKDialogKind Kind, TKDialogHandler Handler)
{
    QHash<quint16, TKDialogHandler>& dialogs = KolvexInteraction_impl::Dialogs();
    // Removes the entry first, so an empty Handler simply unregisters the kind. The result is
    // empty if none was registered, and can be registered again to restore the old state.
    TKDialogHandler previous = dialogs.take(Kind);
    if (Handler)
        dialogs.insert(Kind, std::move(Handler));
    return previous;
}

bool HasKolvexDialog(TKDialogKind Kind)
{
    return KolvexInteraction_impl::OnUiThread() && KolvexInteraction_impl::Dialogs().contains(Kind);
}

// mrNone also results when no handler is registered or the call comes from a worker;
// HasKolvexDialog tells beforehand whether a handler would run.
TModalResult ShowKolvexDialog(TKDialogKind Kind, TKDialogArguments& Arguments)
{
    using namespace KolvexInteraction_impl;
    if (!OnUiThread())
        return mrNone;
    // A copy: the dialog may register another while it runs.
    const TKDialogHandler handler = Dialogs().value(Kind);
    return handler ? handler(Arguments) : mrNone;
}
