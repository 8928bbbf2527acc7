#pragma once

#include "core/messages/KolvexDialogTypes.h"

#include <QtCore/QFlags>
#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QStringList>
#include <QtCore/QString>

#include <atomic>
#include <functional>

// Progress, questions and notices of code that runs below the user interface.
//
// Long operations of every subsystem report progress through the action window, poll its
// cancel flag, show the busy cursor and ask the user now and then. Libraries without widgets
// do that through this one interface: the user interface installs its implementation at start
// (the action window and the message dialog, ui/forms/KAction.h); without one every call does
// nothing, questions take their default button, and the flags are plain values. Tests install
// a TKRecordingInteraction to see what was asked.
//
//     TKActionScope action(1977, count + 1, kdaOpt_AllowCancel);   // Stop on every path
//     for (...) {
//         KolvexInteraction().SetActionTxtInc(name);
//         if (KolvexInteraction().ActionCancelled())
//             break;
//     }
//
// Other parts of the system name some of these differently; they are the same operations:
//   ActionCancelRequested                               = ActionCancelled
//   ActionWindowMuted, ProgressSuppressed, ActionWindowQuiet = ActionSuppressed
//   SuspendRequiredChecks                               = SuppressRequiredCheck
//   SetMax, SetMin, SetPosition                         = the writers of Max, Min, Position
//   SetActionTxt, SetActionRes, SetActionTxtInc, SetActionResInc
//                                                       = the writers of ActionTxt, ActionRes,
//                                                         ActionTxtInc, ActionResInc
//   SetWebBarMax, GetWebBarMax, SetWebBarPosition, SetWebBarLabelCaption, SetLBCCaption
//                                                       = the web bar and label writers

enum TKDActionOption : quint8 {
    kdaOpt_AllowCancel = 0x1,   // show the cancel button
    kdaOpt_StayOnTop = 0x2,     // keep the window above all others
};
Q_DECLARE_FLAGS(TKDActionOptions, TKDActionOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TKDActionOptions)

// The program-wide flags of the action window and the input controls. Loader threads set the
// suppression flag while they read, so the flags are atomic.
struct TKActionFlags {
    // Set by the cancel button (and by aborting a download); cleared by the outermost Start.
    std::atomic<bool> ActionCancelled{false};
    // Set by every Start, cleared when the last level stops.
    std::atomic<bool> ActionRunning{false};
    // Set by operations that want no progress display while they run.
    std::atomic<bool> ActionSuppressed{false};
    // Cleared for a background instance: the window never shows.
    std::atomic<bool> ActionWindowEnabled{true};
    // Switches every required-entry check of the input controls off.
    std::atomic<bool> SuppressRequiredCheck{false};
};

class IKolvexInteraction {
public:
    virtual ~IKolvexInteraction() = default;

    // ---- Progress: the action window ----
    // Opens the window or nests one more level; every Start needs its Stop (TKActionScope).
    virtual void Start(const QString& FormCaption, qint32 MaxValue, TKDActionOptions Options) = 0;
    void Start(quint16 FormCaption, qint32 MaxValue, TKDActionOptions Options);
    // Ends one level; the last hides the window.
    virtual void Stop() = 0;
    // Opens the window unless an action runs; then only the current level is reset.
    virtual void StartCaptureMain(const QString& FormCaption, qint32 MaxValue, TKDActionOptions Options) = 0;
    void StartCaptureMain(quint16 FormCaption, qint32 MaxValue, TKDActionOptions Options);
    virtual void StopCaptureMain() = 0;

    // The bar and step text of the current level (levels 1 and 2).
    virtual void SetMin(qint32 Value) = 0;
    virtual void SetMax(qint32 Value) = 0;
    virtual qint32 Max() const = 0;
    virtual void SetPosition(qint32 Value) = 0;
    virtual qint32 Position() const = 0;
    virtual void SetActionTxt(const QString& Value) = 0;
    void SetActionRes(quint16 MessageId);
    // Advances the bar by one and processes pending events, so that cancel can be pressed.
    virtual void IncProgressPosition() = 0;
    // IncProgressPosition, then the step text.
    void SetActionTxtInc(const QString& Value);
    void SetActionResInc(quint16 MessageId);
    virtual bool ActionVisible() const = 0;

    // Downloads: the web bar, its labels and the abort of the download cancel button, which the
    // HTTP client sets for the time of a download (an empty hook removes it).
    virtual void SetWebStandAlone() = 0;
    virtual void ResetWebStandAlone() = 0;
    virtual void SetWebBarMax(qint32 Value) = 0;
    virtual qint32 WebBarMax() const = 0;
    virtual void SetWebBarPosition(qint32 Value) = 0;
    virtual void SetWebBarLabelCaption(const QString& Value) = 0;
    virtual void SetLBCCaption(const QString& Value) = 0;
    virtual void SetDownloadAbortHook(std::function<void()> Abort) = 0;

    // ---- Flags ----
    virtual TKActionFlags& Flags() = 0;
    bool ActionCancelled() { return Flags().ActionCancelled; }
    void SetActionCancelled(bool Value) { Flags().ActionCancelled = Value; }
    bool ActionRunning() { return Flags().ActionRunning; }
    bool ActionSuppressed() { return Flags().ActionSuppressed; }
    void SetActionSuppressed(bool Value) { Flags().ActionSuppressed = Value; }
    bool ActionWindowEnabled() { return Flags().ActionWindowEnabled; }
    void SetActionWindowEnabled(bool Value) { Flags().ActionWindowEnabled = Value; }
    bool SuppressRequiredCheck() { return Flags().SuppressRequiredCheck; }
    void SetSuppressRequiredCheck(bool Value) { Flags().SuppressRequiredCheck = Value; }

    // ---- Busy cursor ----
    // Shows the busy cursor unless it is shown; the result goes to EndBusyCursor, which restores
    // the default cursor only when the begin changed it.
    virtual bool BeginBusyCursor() = 0;
    virtual void EndBusyCursor(bool Changed) = 0;

    // ---- The event queue ----
    // Lets the queued events run once, user input excluded, so that the windows of a long
    // operation on the user-interface thread repaint; a call from within does nothing. Without a
    // user interface nothing runs.
    virtual void ProcessPendingEvents() {}

    // ---- Questions and notices: the message dialog ----
    virtual TModalResult Ask(const QString& Msg, const QString& Caption, TMsgDlgButtons Buttons,
                             TMsgDlgBtn DefaultButton, TMsgDlgType DlgType) = 0;
    virtual void Inform(const QString& Msg, const QString& Caption, TMsgDlgType DlgType) = 0;
};

// The installed interaction, or the built-in one that does nothing and keeps plain flags. Off
// the user-interface thread always the built-in behaviour (nothing shown, questions answered
// with their default button), whose flags are then those of the installed interaction.
IKolvexInteraction& KolvexInteraction();
// The calling thread is the user-interface thread (every thread without an application).
bool KolvexOnUserInterfaceThread();
// A user can be asked: on the user-interface thread of an instance whose action window is
// enabled (a background instance, serving automation or the portal, clears ActionWindowEnabled).
bool KolvexUserAvailable();
// Installs an interaction (not owned; null restores the built-in one) and returns the previous
// one (null for the built-in one).
IKolvexInteraction* InstallKolvexInteraction(IKolvexInteraction* interaction);
// Clears the flags of the built-in interaction (test fixtures).
void ResetBuiltInInteraction();

// ---- The modal dialogs of model code ----
// Model code that needs one of its own dialogs (the sequence of a query, a value to enter) asks
// for it by its kind, with an arguments object of the kind that the caller fills and the dialog
// reads and changes. The user-interface library that builds a dialog registers it at start;
// tests register their own. Without a registered dialog, and off the user-interface thread,
// nothing is shown and the answer is mrNone, which callers take as Cancel.
enum TKDialogKind : quint16 {
    kdlg_QuerySequence = 1,    // the query sequence of an object query (queries/object)
    kdlg_InputString = 2,      // a text (TKInputStringArguments)
    kdlg_InputStringDict = 3,  // a text with the codes of a dictionary (TKInputStringArguments)
    kdlg_InputNumber = 4,      // a number (TKInputNumberArguments)
    kdlg_InputDate = 5,        // a date (TKInputDateArguments)
    kdlg_PrintPerObject = 6,   // printing a layout per object (graphics/window, TKPrintPerObjectArguments)
    kdlg_PrintReport = 7,      // the layouts of a report to print (TKPrintReportArguments)
    kdlg_PrintToFile = 8,      // the file of a print to file (TKPrintToFileArguments)
    kdlg_QueryParams = 9,      // the run-time parameters of a single query (queries/object)
    kdlg_QueryCode = 10,       // the dictionary codes a search text finds (TKQueryCodeArguments)
    kdlg_SaveFile = 11,        // a file to write (TKFileDialogArguments)
    kdlg_OpenFile = 12,        // an existing file to read (TKFileDialogArguments)
};

// The base of the arguments of a dialog kind.
class TKDialogArguments {
public:
    virtual ~TKDialogArguments() = default;
};

// The value-input dialogs: opened with the top-left corner at Position and the caption; OK
// (mrOk) when the user confirmed, the value then changed in the arguments.
class TKInputValueArguments : public TKDialogArguments {
public:
    TKInputValueArguments(const QString& caption, const QPoint& position)
        : Caption(caption)
        , Position(position)
    {
    }
    QString Caption;
    QPoint Position;
};

// A text; with Required an empty text cannot be confirmed, MaxLength applies when it is 0 or
// more. The text dialog confirms only a changed text. Dictionary names the dictionary of
// kdlg_InputStringDict.
class TKInputStringArguments : public TKInputValueArguments {
public:
    TKInputStringArguments(const QString& caption, const QPoint& position, const QString& text)
        : TKInputValueArguments(caption, position)
        , Text(text)
    {
    }
    QString Text;
    bool Required = false;
    qint32 MaxLength = -1;
    QString Dictionary;
};

class TKInputNumberArguments : public TKInputValueArguments {
public:
    TKInputNumberArguments(const QString& caption, const QPoint& position, double value)
        : TKInputValueArguments(caption, position)
        , Value(value)
    {
    }
    double Value = 0;
};

// A date value (days since 30 December 1899; 0 for none).
class TKInputDateArguments : public TKInputValueArguments {
public:
    TKInputDateArguments(const QString& caption, const QPoint& position, double value)
        : TKInputValueArguments(caption, position)
        , Value(value)
    {
    }
    double Value = 0;
};

// The codes of the dictionary (its descriptor) that the search text (comma-separated patterns
// with "%" and "_", and INTREE terms) finds.
class TKQueryCodeArguments : public TKDialogArguments {
public:
    TKQueryCodeArguments(const QString& dictionaryDesc, const QString& codes)
        : DictionaryDesc(dictionaryDesc)
        , Codes(codes)
    {
    }
    QString DictionaryDesc;
    QString Codes;
};

// A file dialog: Filter is one filter entry ("Name (*.ext)|*.EXT"), FileName the proposed name
// and, on OK (mrOk), the chosen file with its folder; RegKey names the recent folder the dialog
// starts in and keeps (empty: none of its own).
class TKFileDialogArguments : public TKDialogArguments {
public:
    TKFileDialogArguments(const QString& filter, const QString& fileName, const QString& regKey = QString())
        : Filter(filter)
        , FileName(fileName)
        , RegKey(regKey)
    {
    }
    QString Filter;
    QString FileName;
    QString RegKey;
};

// Shows the dialog modally and answers its modal result.
using TKDialogHandler = std::function<TModalResult(TKDialogArguments& Arguments)>;
// Registers the dialog of the kind (an empty handler removes it) and returns the previous one.
TKDialogHandler RegisterKolvexDialog(TKDialogKind Kind, TKDialogHandler Handler);
bool HasKolvexDialog(TKDialogKind Kind);
TModalResult ShowKolvexDialog(TKDialogKind Kind, TKDialogArguments& Arguments);

// Registers a dialog for the lifetime of the guard and restores the previous one.
class TKDialogGuard {
public:
    TKDialogGuard(TKDialogKind Kind, TKDialogHandler Handler)
        : FKind(Kind)
        , FPrevious(RegisterKolvexDialog(Kind, std::move(Handler)))
    {
    }
    ~TKDialogGuard() { RegisterKolvexDialog(FKind, std::move(FPrevious)); }
    TKDialogGuard(const TKDialogGuard&) = delete;
    TKDialogGuard& operator=(const TKDialogGuard&) = delete;

private:
    TKDialogKind FKind;
    TKDialogHandler FPrevious;
};

// Installs an interaction for the lifetime of the guard and restores the previous one.
class TKInteractionGuard {
public:
    explicit TKInteractionGuard(IKolvexInteraction& interaction)
        : FPrevious(InstallKolvexInteraction(&interaction))
    {
    }
    ~TKInteractionGuard() { InstallKolvexInteraction(FPrevious); }
    TKInteractionGuard(const TKInteractionGuard&) = delete;
    TKInteractionGuard& operator=(const TKInteractionGuard&) = delete;

private:
    IKolvexInteraction* FPrevious;
};

// Lets empty required fields pass (SuppressRequiredCheck) for the lifetime of the guard and
// restores the previous setting on every path.
class TKSuppressRequiredCheckGuard {
public:
    TKSuppressRequiredCheckGuard()
        : FPrevious(KolvexInteraction().SuppressRequiredCheck())
    {
        KolvexInteraction().SetSuppressRequiredCheck(true);
    }
    ~TKSuppressRequiredCheckGuard() { KolvexInteraction().SetSuppressRequiredCheck(FPrevious); }
    TKSuppressRequiredCheckGuard(const TKSuppressRequiredCheckGuard&) = delete;
    TKSuppressRequiredCheckGuard& operator=(const TKSuppressRequiredCheckGuard&) = delete;

private:
    bool FPrevious;
};

// Mutes the action window (ActionSuppressed) for the lifetime of the guard and restores the
// previous setting on every path.
class TKActionSuppressedGuard {
public:
    TKActionSuppressedGuard()
        : FPrevious(KolvexInteraction().ActionSuppressed())
    {
        KolvexInteraction().SetActionSuppressed(true);
    }
    ~TKActionSuppressedGuard() { KolvexInteraction().SetActionSuppressed(FPrevious); }
    TKActionSuppressedGuard(const TKActionSuppressedGuard&) = delete;
    TKActionSuppressedGuard& operator=(const TKActionSuppressedGuard&) = delete;

private:
    bool FPrevious;
};

// One level of the action window for the lifetime of the scope: Start in the constructor,
// Stop in the destructor, so that an exception never leaves the window up. Stop may end the
// level earlier.
class TKActionScope {
public:
    TKActionScope(const QString& FormCaption, qint32 MaxValue, TKDActionOptions Options = {});
    TKActionScope(quint16 FormCaption, qint32 MaxValue, TKDActionOptions Options = {});
    TKActionScope(IKolvexInteraction& target, const QString& FormCaption, qint32 MaxValue,
                  TKDActionOptions Options = {});
    ~TKActionScope();
    TKActionScope(const TKActionScope&) = delete;
    TKActionScope& operator=(const TKActionScope&) = delete;

    void Stop();

private:
    IKolvexInteraction& FTarget;
    bool FActive = true;
};

// The busy cursor of the installed interaction for the lifetime of the scope.
class TKBusyCursorScope {
public:
    TKBusyCursorScope() : FChanged(KolvexInteraction().BeginBusyCursor()) {}
    ~TKBusyCursorScope() { KolvexInteraction().EndBusyCursor(FChanged); }
    TKBusyCursorScope(const TKBusyCursorScope&) = delete;
    TKBusyCursorScope& operator=(const TKBusyCursorScope&) = delete;

private:
    bool FChanged;
};

// A silent interaction that records what it was asked and shown: questions take the queued
// answers in order, then their default button; the levels are counted as by a suppressed
// action window (ActionRunning follows Start and Stop, the outermost Start clears the cancel
// flag). For the tests of other subsystems and for starts without a user.
class TKRecordingInteraction : public IKolvexInteraction {
public:
    struct TQuestion {
        QString Msg;
        QString Caption;
        TMsgDlgButtons Buttons;
        TMsgDlgBtn DefaultButton = mbOK;
        TMsgDlgType DlgType = mtConfirmation;
    };
    struct TNotice {
        QString Msg;
        QString Caption;
        TMsgDlgType DlgType = mtInformation;
    };

    // Answers for the next questions, in order.
    void QueueAnswer(TModalResult answer) { FAnswers.append(answer); }
    // Sets the cancel flag when IncProgressPosition has run this many times (0: never).
    qint32 CancelAtStep = 0;

    QList<TQuestion> Questions;
    QList<TNotice> Notices;
    QStringList Captions;      // of every Start and StartCaptureMain, in order
    QStringList Texts;         // every step text, in order
    qint32 Steps = 0;          // IncProgressPosition calls
    qint32 Stops = 0;
    qint32 EventRuns = 0;      // ProcessPendingEvents calls
    qint32 UsageCnt = 0;       // open levels
    bool BusyCursorShown = false;

    void Start(const QString& FormCaption, qint32 MaxValue, TKDActionOptions Options) override;
    using IKolvexInteraction::Start;
    void Stop() override;
    void StartCaptureMain(const QString& FormCaption, qint32 MaxValue, TKDActionOptions Options) override;
    using IKolvexInteraction::StartCaptureMain;
    void StopCaptureMain() override;
    void SetMin(qint32 Value) override { FMin = Value; }
    void SetMax(qint32 Value) override { FMax = Value; }
    qint32 Max() const override { return FMax; }
    void SetPosition(qint32 Value) override { FPosition = Value; }
    qint32 Position() const override { return FPosition; }
    void SetActionTxt(const QString& Value) override { Texts.append(Value); }
    void IncProgressPosition() override;
    bool ActionVisible() const override { return false; }
    void SetWebStandAlone() override {}
    void ResetWebStandAlone() override {}
    void SetWebBarMax(qint32 Value) override { FWebBarMax = Value; }
    qint32 WebBarMax() const override { return FWebBarMax; }
    void SetWebBarPosition(qint32) override {}
    void SetWebBarLabelCaption(const QString&) override {}
    void SetLBCCaption(const QString&) override {}
    void SetDownloadAbortHook(std::function<void()> Abort) override { DownloadAbort = std::move(Abort); }
    TKActionFlags& Flags() override { return FFlags; }
    bool BeginBusyCursor() override;
    void EndBusyCursor(bool Changed) override;
    void ProcessPendingEvents() override { ++EventRuns; }
    TModalResult Ask(const QString& Msg, const QString& Caption, TMsgDlgButtons Buttons, TMsgDlgBtn DefaultButton,
                     TMsgDlgType DlgType) override;
    void Inform(const QString& Msg, const QString& Caption, TMsgDlgType DlgType) override;

    std::function<void()> DownloadAbort;

private:
    TKActionFlags FFlags;
    QList<TModalResult> FAnswers;
    qint32 FMin = 0;
    qint32 FMax = 0;
    qint32 FPosition = 0;
    qint32 FWebBarMax = 0;
    qint32 FMainCaptured = 0;
    bool FMainCapturedStart = false;
};
