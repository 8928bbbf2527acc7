#pragma once

#include "core/util/KolvexInteraction.h"

#include <QtCore/QPointer>
#include <QtWidgets/QDialog>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QToolButton;
class TKolvexBevel;
class TKolvexLabel;
class TKolvexPanel;

// The action window: the one small window in which long operations on the user-interface
// thread show their progress. One instance, KAction(), created at program start
// (CreateKAction) and kept in the UiContext.
//
// An operation brackets its work with Start and Stop (from C++ best with TKActionScope of
// core/util/KolvexInteraction.h, which stops on every path). Calls nest: the second level gets
// its own bar and text, deeper levels only count. While the window is up the form that
// started it is disabled (which also keeps its handlers from starting the operation again),
// the busy cursor is shown and the cancel button sets ActionCancelled. Every setter processes
// pending events, so the window repaints and cancel works during the loop.
//
// Nothing is shown while the window is suppressed: when ActionSuppressed is set,
// ActionWindowEnabled is cleared (a background instance) or the program runs in SilentMode;
// Start and Stop still count the levels and ActionRunning still follows them.
//
// The flags live in the UiContext (UiContext::ActionFlags); for the names other parts of the
// system use for them see core/util/KolvexInteraction.h.
//
// User-interface thread only: every operation of the window checks it.
class TKAction : public QDialog {
    Q_OBJECT
public:
    explicit TKAction(QWidget* parent = nullptr);
    ~TKAction() override;

    // Design components.
    TKolvexPanel* StdPanel = nullptr;
    QLabel* Bullet1 = nullptr;
    QLabel* Bullet2 = nullptr;
    TKolvexLabel* AL1 = nullptr;
    TKolvexLabel* AL2 = nullptr;
    QProgressBar* PF1 = nullptr;
    QProgressBar* PF2 = nullptr;
    QToolButton* BTCancel = nullptr;
    QLabel* LBStop = nullptr;
    TKolvexPanel* WebPanel = nullptr;
    TKolvexBevel* WebBevel = nullptr;
    QLabel* WebLB1 = nullptr;
    QProgressBar* PBar = nullptr;
    QLabel* LBC = nullptr;
    QPushButton* BtWebCancel = nullptr;
    TKolvexPanel* PNProcessTime = nullptr;
    TKolvexBevel* TimeBevel = nullptr;
    TKolvexPanel* PNImage = nullptr;
    QLabel* ImageTime = nullptr;
    QLabel* LBProcessTime = nullptr;

    // Fields.
    qint32 UsageCnt() const { return FUsageCnt; }
    QWidget* LastActiveControl() const { return FLastActiveControl; }
    QWidget* StartForm() const { return FStartForm; }
    // The timer of the remaining-time estimate; exists only while an action runs.
    QTimer* ProcessTimer() const { return FProcessTimer.get(); }
    double ProcessTimerStart() const { return FProcessTimerStart; }
    // True when Start switched the screen to the busy cursor.
    bool SetCursor() const { return FSetCursor; }
    qint32 MainCaptured() const { return FMainCaptured; }
    bool MainCapturedStart() const { return FMainCapturedStart; }
    qint32 ActionBaseHeight() const { return FActionBaseHeight; }

    void Start(const QString& FormCaption, qint32 MaxValue, TKDActionOptions Options);
    void Start(quint16 FormCaption, qint32 MaxValue, TKDActionOptions Options);
    void Stop();
    void StartCaptureMain(const QString& FormCaption, qint32 MaxValue, TKDActionOptions Options);
    void StartCaptureMain(quint16 FormCaption, qint32 MaxValue, TKDActionOptions Options);
    void StopCaptureMain();

    // The bar (PF1 or PF2) and label (AL1 or AL2) of the current level; nothing at deeper
    // levels, where the getters give 0.
    void SetMin(qint32 Value);
    void SetMax(qint32 Value);
    qint32 Max() const;
    void SetPosition(qint32 Value);
    qint32 Position() const;
    void SetActionTxt(const QString& Value);
    void SetActionRes(quint16 MessageId);
    void SetActionTxtInc(const QString& Value);
    void SetActionResInc(quint16 MessageId);
    void IncProgressPosition();

    // Shows or hides the cancel button: window width 410 with it, 350 without (scaled).
    void CheckShowHandCancel(bool WithCancel);

    // The download display.
    void SetWebBarMax(qint32 Value);
    qint32 WebBarMax() const;
    void SetWebBarPosition(qint32 Value);
    void SetWebBarLabelCaption(const QString& Value);
    void SetLBCCaption(const QString& Value);
    // The web panel alone at the top of the window, and back below the standard panel.
    void SetWebStandAlone();
    void ResetWebStandAlone();
    // What the download cancel button does: the HTTP client sets its abort for the time of a
    // download.
    void SetDownloadAbortHook(std::function<void()> Abort) { FDownloadAbort = std::move(Abort); }

    // Closes every level at once after a failure: the levels and captures are dropped,
    // ActionRunning is cleared, the start form is enabled and focused, the cursor restored
    // and the window hidden. The error dialog calls it when it shows an exception.
    void Reset();

    // Whether nothing is shown now (ActionSuppressed, ActionWindowEnabled cleared, SilentMode).
    bool IsSuppressed() const;

    // The remaining-time estimate: from the seconds since the start and the first level's
    // position and maximum, the seconds left (at least 1); 0 when there is nothing to show
    // (no position yet, or numbers out of range).
    static qint32 EstimateRemainingSeconds(qint32 ElapsedSeconds, qint32 Position, qint32 Maximum);
    // The remaining time in words: "Calculation..." for 0 and less; seconds rounded up to
    // fives, minutes with their seconds, minutes, hours with minutes, days with hours.
    static QString RemainingTimeText(qint32 Seconds);

    // The clock of the estimate: now as a date-time value. Tests replace it.
    using TClock = std::function<double()>;
    void SetClock(TClock clock);
    // The tick of ProcessTimer (every 5000 ms while an action runs).
    void ProcessTimerTick();

private:
    TKActionFlags& Flags() const;
    void CreateDesign();
    void UpdateLevelDisplay();
    void ApplyLevel(int level);
    void ArrangePanels();
    void PlaceOnStartForm();
    QWidget* ChooseStartForm() const;
    QString InitialProcessTimeText() const;
    void CancelClick();
    void WebCancelClick();

    qint32 FUsageCnt = 0;
    QPointer<QWidget> FLastActiveControl;
    QPointer<QWidget> FStartForm;
    std::unique_ptr<QTimer> FProcessTimer;
    double FProcessTimerStart = 0;
    bool FSetCursor = false;
    qint32 FMainCaptured = 0;
    bool FMainCapturedStart = false;
    qint32 FActionBaseHeight = 0;

    struct TLevel {
        qint32 Min = 0;
        qint32 Max = 0;
        qint32 Position = 0;
    };
    std::array<TLevel, 2> FLevels;
    bool FTimePanelShown = false;
    bool FWebStandAlone = false;
    qint32 FWebBarMax = 0;
    std::function<void()> FDownloadAbort;
    TClock FClock;
};

// The instance; null before CreateKAction (and without a UiContext).
TKAction* KAction();
// Creates the action window in the UiContext (once); the main window calls it at start, after
// the main form exists. FreeKAction releases it; UiContext::Free does too.
TKAction* CreateKAction();
void FreeKAction();
// KAction()->Reset() when the window exists.
void ResetActionWindow();

// The interaction of the user interface: progress goes to KAction (nothing while it does not
// exist), the flags are the UiContext's, questions and notices go to the message dialog, the
// busy cursor is the program's. UiContext::Init installs one.
std::unique_ptr<IKolvexInteraction> CreateUiInteraction();
