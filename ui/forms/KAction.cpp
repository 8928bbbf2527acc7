/*
 * Runs the progress window of long operations: nested actions with two visible bars, a download
 * panel, a cancel button and an estimate of the remaining time. Start and Stop are counted in
 * pairs; the outermost pair opens the window, disables the form behind it and undoes both. In
 * between, the progress setters change the current level, copy it to its bar and let pending
 * events run, which is how a cancel click reaches the shared flags. The interaction class at the
 * end forwards the same calls to the current window, if there is one.
 */
#include "ui/forms/KAction.h"

#include "core/messages/MessageText.h"
#include "core/util/DateTimeText.h"
#include "core/util/NumberUtils.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexBaseForms.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cmath>
#include <limits>

namespace KAction_impl {
namespace {

constexpr int ClientWidth = 399;
constexpr int ClientHeight = 85;
constexpr int WebPanelHeight = 76;
constexpr int TimerInterval = 5000;
constexpr int CancelButtonSize = 54;

// Ends the program through qFatal on a thread other than the application's, because Qt widgets may
// be used only there. Without an application object the check passes.
void AssertGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread())
        qFatal("The action window is used outside the user-interface thread");
}

// Runs the waiting events. A long operation keeps the thread busy, so without this the bars would
// not repaint and a click on the cancel button would not arrive before the operation ended. Event
// handlers run inside this call, so the action's state may have changed when it returns.
void ProcessMessages()
{
    QCoreApplication::processEvents();
}

QPixmap BulletPixmap()
{
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x33, 0x66, 0x99));
    painter.drawEllipse(0, 0, 7, 7);
    return pixmap;
}

QProgressBar* VerticalBar(QWidget* parent, const QString& name)
{
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(name);
    bar->setOrientation(Qt::Vertical);
    bar->setTextVisible(false);
    bar->setRange(0, 1);
    bar->setValue(0);
    return bar;
}

// A progress bar shows its range; an empty range would make Qt's bar a busy indicator, so it
// shows as an empty bar instead.
void ShowOnBar(QProgressBar* bar, qint32 min, qint32 max, qint32 position)
{
    if (max <= min) {
        bar->setRange(0, 1);
        bar->setValue(0);
        return;
    }
    // The position has to lie within the range: QProgressBar ignores a value outside it and would
    // go on showing the old one. The level setters clamp for this reason.
    bar->setRange(min, max);
    bar->setValue(position);
}

qint32 Clamp(qint32 value, qint32 min, qint32 max)
{
    // An inverted range gives its lower end. After a Start with a maximum of -1 the level runs
    // from 0 to -1, and a position of 5 becomes 0.
    if (max < min)
        return min;
    return value < min ? min : value > max ? max : value;
}

QPoint CentreOf(const QWidget* widget)
{
    // A top-level window is measured with its title bar and borders; a child widget has neither,
    // so its own centre is mapped to the screen.
    if (widget->isWindow()) {
        const QRect r = widget->frameGeometry();
        return QPoint(r.left() + r.width() / 2, r.top() + r.height() / 2);
    }
    return widget->mapToGlobal(QPoint(widget->width() / 2, widget->height() / 2));
}

QString CountWord(qint64 count, quint16 singular, quint16 plural)
{
    return QString::number(count) + u' ' + MessageText(count == 1 ? singular : plural);
}

} // namespace
} // namespace KAction_impl

// The customised flags leave a title bar without a close button, so the window ends through Stop
// or Reset. It is not modal; Start disables the form behind it instead.
TKAction::TKAction(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("KAction"));
    setModal(false);
    FClock = [] { return CurrentDateTimeValue(); };
    CreateDesign();
}

TKAction::~TKAction() = default;

// Builds the three panels once, with the download and time panels hidden. Texts and visibility are
// set before the last ArrangePanels, which lays out only what is to be seen.
void TKAction::CreateDesign()
{
    using namespace KAction_impl;
    resize(ClientWidth, ClientHeight);

    StdPanel = new TKolvexPanel(this);
    StdPanel->setObjectName(QStringLiteral("StdPanel"));
    Bullet1 = new QLabel(StdPanel);
    Bullet1->setObjectName(QStringLiteral("Bullet1"));
    Bullet1->setPixmap(BulletPixmap());
    Bullet2 = new QLabel(StdPanel);
    Bullet2->setObjectName(QStringLiteral("Bullet2"));
    Bullet2->setPixmap(BulletPixmap());
    AL1 = new TKolvexLabel(StdPanel);
    AL1->setObjectName(QStringLiteral("AL1"));
    AL2 = new TKolvexLabel(StdPanel);
    AL2->setObjectName(QStringLiteral("AL2"));
    // The size of both labels is fixed by ArrangePanels, so long captions wrap inside it instead
    // of stretching the label.
    for (TKolvexLabel* label : {AL1, AL2}) {
        label->SetAutoSize(false);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    PF1 = VerticalBar(StdPanel, QStringLiteral("PF1"));
    PF2 = VerticalBar(StdPanel, QStringLiteral("PF2"));
    BTCancel = new QToolButton(StdPanel);
    BTCancel->setObjectName(QStringLiteral("BTCancel"));
    BTCancel->setAutoRaise(true);
    BTCancel->setIconSize(QSize(48, 48));
    if (TKolvexImageList* images = GlobalImageList(kil_MethodImages))
        BTCancel->setIcon(images->Icon(MethodI_Action));
    connect(BTCancel, &QToolButton::clicked, this, [this] { CancelClick(); });
    LBStop = new QLabel(StdPanel);
    LBStop->setObjectName(QStringLiteral("LBStop"));
    LBStop->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    WebPanel = new TKolvexPanel(this);
    WebPanel->setObjectName(QStringLiteral("WebPanel"));
    WebBevel = new TKolvexBevel(WebPanel);
    WebBevel->SetShape(TKolvexBevel::bsTopLine);
    WebLB1 = new QLabel(WebPanel);
    WebLB1->setObjectName(QStringLiteral("WebLB1"));
    PBar = new QProgressBar(WebPanel);
    PBar->setObjectName(QStringLiteral("PBar"));
    PBar->setTextVisible(false);
    PBar->setRange(0, 1);
    PBar->setValue(0);
    LBC = new QLabel(WebPanel);
    LBC->setObjectName(QStringLiteral("LBC"));
    BtWebCancel = new QPushButton(WebPanel);
    BtWebCancel->setObjectName(QStringLiteral("BtWebCancel"));
    connect(BtWebCancel, &QPushButton::clicked, this, [this] { WebCancelClick(); });

    PNProcessTime = new TKolvexPanel(this);
    PNProcessTime->setObjectName(QStringLiteral("PNProcessTime"));
    TimeBevel = new TKolvexBevel(PNProcessTime);
    TimeBevel->SetShape(TKolvexBevel::bsTopLine);
    PNImage = new TKolvexPanel(PNProcessTime);
    PNImage->setObjectName(QStringLiteral("PNImage"));
    ImageTime = new QLabel(PNImage);
    ImageTime->setObjectName(QStringLiteral("ImageTime"));
    ImageTime->resize(16, 16);
    if (TKolvexImageList* images = GlobalImageList(kil_PropertyImages))
        ImageTime->setPixmap(images->Pixmap(PropI_ProcessTime));
    LBProcessTime = new QLabel(PNProcessTime);
    LBProcessTime->setObjectName(QStringLiteral("LBProcessTime"));

    setWindowTitle(MessageText(1657));
    LBStop->setText(MessageText(1652));
    BtWebCancel->setText(MessageText(1652));
    AL1->SetCaption(QString());
    AL2->SetCaption(QString());
    WebPanel->hide();
    PNProcessTime->hide();
    LBProcessTime->setText(InitialProcessTimeText());
    // The height without the time or download panel. Stop, Reset and ResetWebStandAlone return to
    // it after one of those panels has changed the height.
    FActionBaseHeight = height();
    UpdateLevelDisplay();
    ArrangePanels();
}

QString TKAction::InitialProcessTimeText() const
{
    return MessageText(4710) + QStringLiteral(":  ") + MessageText(4537) + QStringLiteral("...");
}

TKActionFlags& TKAction::Flags() const
{
    return UiContext::Get().ActionFlags();
}

// One of the three conditions is enough. The progress setters ask this on each call and then leave
// levels and widgets alone, while Start and Stop go on counting.
bool TKAction::IsSuppressed() const
{
    const TKActionFlags& flags = Flags();
    return flags.ActionSuppressed || !flags.ActionWindowEnabled || UiContext::Get().SilentMode();
}

void TKAction::SetClock(TClock clock)
{
    // An empty function falls back to the current time, so FClock can be called without a check.
    // Its values count in days, as the conversion in ProcessTimerTick shows.
    FClock = clock ? std::move(clock) : TClock([] { return CurrentDateTimeValue(); });
}

// ---------------------------------------------------------------------------------------------
// Levels

void TKAction::Start(quint16 FormCaption, qint32 MaxValue, TKDActionOptions Options)
{
    Start(MessageText(FormCaption), MaxValue, Options);
}

void TKAction::Start(const QString& FormCaption, qint32 MaxValue, TKDActionOptions Options)
{
    using namespace KAction_impl;
    AssertGuiThread();
    TKActionFlags& flags = Flags();
    // Counted before the suppression test, because the matching Stop lowers the count whether or
    // not the window was shown.
    ++FUsageCnt;
    flags.ActionRunning = true;
    // A cancel left over from an earlier action must not stop this one at its first poll,
    // whether it shows or not.
    if (FUsageCnt == 1)
        flags.ActionCancelled = false;
    if (IsSuppressed())
        return;
    // Only the outermost action starts the timer and notes the time; nested ones leave the
    // measurement running, so the estimate covers the whole operation.
    if (FUsageCnt == 1) {
        FProcessTimer = std::make_unique<QTimer>();
        FProcessTimer->setInterval(TimerInterval);
        connect(FProcessTimer.get(), &QTimer::timeout, this, [this] { ProcessTimerTick(); });
        FProcessTimer->start();
        FProcessTimerStart = FClock();
        FTimePanelShown = false;
        LBProcessTime->setText(InitialProcessTimeText());
    }
    UpdateLevelDisplay();
    ProcessMessages();

    // Only the first two levels have a bar. A third Start is counted but leaves both bars as they
    // are, and the setters change no level until a Stop brings the count back to 2.
    if (FUsageCnt == 1 || FUsageCnt == 2) {
        FLevels[size_t(FUsageCnt - 1)] = TLevel{0, MaxValue, 0};
        ApplyLevel(FUsageCnt);
    }
    if (FUsageCnt == 2)
        AL2->SetCaption(FormCaption);
    // With the window already open a nested Start is finished here; what follows opens the window.
    if (isVisible())
        return;

    setWindowTitle(FormCaption);
    AL1->SetCaption(FormCaption);
    AL2->SetCaption(QString());
    flags.ActionCancelled = false;
    FStartForm = ChooseStartForm();
    // Changing a window flag makes Qt hide the window and set it up again, so this comes before
    // show().
    setWindowFlag(Qt::WindowStaysOnTopHint, Options.testFlag(kdaOpt_StayOnTop));
    // The focus is read before the form is disabled, since disabling can take the focus away. Stop
    // gives it back to this widget; one outside a Kolvex frame is not remembered.
    QWidget* active = FStartForm ? FStartForm->focusWidget() : nullptr;
    if (!active) {
        if (QWidget* mainForm = MainForm())
            active = mainForm->focusWidget();
    }
    FLastActiveControl = active && EnclosingKolvexFrame(active) ? active : nullptr;
    // Keeps the user out of the form while the operation lets events run. Stop and Reset enable it
    // again.
    if (FStartForm && FStartForm->isVisible())
        FStartForm->setEnabled(false);
    // This sets the final width, so it has to come before the window is centred by its size.
    CheckShowHandCancel(Options.testFlag(kdaOpt_AllowCancel));
    PlaceOnStartForm();
    // FSetCursor records that the busy cursor was set here, so that a second Start does not set it
    // again and Stop ends it just once.
    if (!FSetCursor)
        FSetCursor = BeginBusyCursor();
    try {
        show();
        ProcessMessages();
    } catch (...) {
        // The window shows progress only; the operation goes on without it.
    }
}

void TKAction::Stop()
{
    KAction_impl::AssertGuiThread();
    // A surplus Stop leaves the count at 0 instead of making it negative, which would keep the
    // next Start from being the outermost one.
    if (FUsageCnt > 0)
        --FUsageCnt;
    if (FUsageCnt == 0) {
        FProcessTimer.reset();
        PNProcessTime->hide();
        FTimePanelShown = false;
    }
    UpdateLevelDisplay();
    if (FUsageCnt > 0)
        return;
    // The time panel may have made the window higher, so the height goes back to the base before
    // the panels are laid out for the next action.
    resize(width(), FActionBaseHeight);
    ArrangePanels();
    Flags().ActionRunning = false;
    // Without a visible window, as in a suppressed action, there is no form, focus or cursor to
    // give back.
    if (!isVisible())
        return;
    try {
        if (FStartForm && FStartForm->isVisible()) {
            // The form is enabled first, because a disabled widget cannot take the focus.
            FStartForm->setEnabled(true);
            FStartForm->activateWindow();
            FStartForm->setFocus();
            QWidget* last = FLastActiveControl;
            // The operation may have hidden or disabled the widget in the meantime; the focus then
            // stays with the form.
            if (last && last->isVisible() && last->isEnabled() && last->focusPolicy() != Qt::NoFocus) {
                if (auto* edit = qobject_cast<TKolvexCustomEdit*>(last))
                    edit->SetAutoSelect(false);
                last->setFocus();
            }
        }
    } catch (...) {
        // Giving the focus back is a courtesy; the action is over either way.
    }
    if (FSetCursor) {
        EndBusyCursor(true);
        FSetCursor = false;
    }
    try {
        hide();
        setWindowFlag(Qt::WindowStaysOnTopHint, false);
    } catch (...) {
    }
}

void TKAction::StartCaptureMain(quint16 FormCaption, qint32 MaxValue, TKDActionOptions Options)
{
    StartCaptureMain(MessageText(FormCaption), MaxValue, Options);
}

// Opens an action, or borrows the one already running. Each call counts as a capture and needs its
// own StopCaptureMain.
void TKAction::StartCaptureMain(const QString& FormCaption, qint32 MaxValue, TKDActionOptions Options)
{
    KAction_impl::AssertGuiThread();
    // Only the capture that opens the window closes it again: a capture inside a running
    // action must not close the level of that action.
    if (FMainCaptured++ == 0)
        FMainCapturedStart = false;
    // The borrowed level gets a new range and caption, while the usage count stays as it is and
    // Options is not used.
    if (FUsageCnt > 0) {
        SetMin(0);
        SetMax(MaxValue);
        SetActionTxt(FormCaption);
        return;
    }
    FMainCapturedStart = true;
    Start(FormCaption, MaxValue, Options);
}

void TKAction::StopCaptureMain()
{
    KAction_impl::AssertGuiThread();
    if (FMainCaptured == 0)
        return;
    // With no action running, two nested captures count 1, 2, and their stops 1, 0; the second
    // stop calls Stop. If an action was already running at the first capture, the flag is false
    // and the count returns to 0 without a Stop.
    if (--FMainCaptured == 0 && FMainCapturedStart) {
        FMainCapturedStart = false;
        Stop();
    }
}

// Ends all levels and captures at once, however many are open, and puts the window back into its
// hidden starting state. The panels are shown or hidden before ArrangePanels, which reads their
// visibility.
void TKAction::Reset()
{
    KAction_impl::AssertGuiThread();
    FUsageCnt = 0;
    FMainCaptured = 0;
    FMainCapturedStart = false;
    FProcessTimer.reset();
    FTimePanelShown = false;
    PNProcessTime->hide();
    FWebStandAlone = false;
    WebPanel->hide();
    StdPanel->show();
    UpdateLevelDisplay();
    resize(width(), FActionBaseHeight);
    ArrangePanels();
    Flags().ActionRunning = false;
    try {
        // Unlike Stop, this enables the form even when it is hidden, so that it is usable when it
        // appears again.
        if (FStartForm) {
            FStartForm->setEnabled(true);
            if (FStartForm->isVisible()) {
                FStartForm->activateWindow();
                FStartForm->setFocus();
            }
        }
    } catch (...) {
    }
    FStartForm = nullptr;
    FLastActiveControl = nullptr;
    if (FSetCursor) {
        EndBusyCursor(true);
        FSetCursor = false;
    }
    hide();
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
}

// A modal dialog comes first, as it is the one taking input, then another active window, then the
// main form. The action window is left out, as it must not disable or centre on itself. The result
// may be null when there is no main form.
QWidget* TKAction::ChooseStartForm() const
{
    QWidget* mainForm = MainForm();
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != mainForm && modal != this)
        return modal;
    if (QWidget* active = QApplication::activeWindow(); active && active != mainForm && active != this)
        return active;
    return mainForm;
}

void TKAction::PlaceOnStartForm()
{
    QPoint centre;
    // Without a form the centre of the primary screen is used.
    if (FStartForm) {
        centre = KAction_impl::CentreOf(FStartForm);
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->geometry();
        centre = QPoint(r.left() + r.width() / 2, r.top() + r.height() / 2);
    }
    const QSize size = frameGeometry().size();
    QPoint place;
    if (KeepPointOnDesktop(centre, ewpt_Center, size.width(), size.height(), place))
        move(place);
    else
        move(centre);
}

// The widgets of the second level stay visible at deeper levels too. The panels are arranged again
// because the first bar and the texts take over the room of a hidden second bar.
void TKAction::UpdateLevelDisplay()
{
    const bool second = FUsageCnt >= 2;
    PF2->setVisible(second);
    Bullet2->setVisible(second);
    AL2->setVisible(second);
    ArrangePanels();
}

// The level must be 1 or 2, as it picks both the array entry and the bar. Callers test FUsageCnt
// first.
void TKAction::ApplyLevel(int level)
{
    const TLevel& l = FLevels[size_t(level - 1)];
    KAction_impl::ShowOnBar(level == 1 ? PF1 : PF2, l.Min, l.Max, l.Position);
}

void TKAction::SetMin(qint32 Value)
{
    KAction_impl::AssertGuiThread();
    if (IsSuppressed())
        return;
    if (FUsageCnt == 1 || FUsageCnt == 2) {
        TLevel& l = FLevels[size_t(FUsageCnt - 1)];
        // Moves the maximum up if needed, so that the range is never inverted by this call: with 0
        // to 10, a minimum of 15 gives 15 to 15, which shows as an empty bar. The position is then
        // pulled into the new range.
        l.Min = Value;
        if (l.Max < Value)
            l.Max = Value;
        l.Position = KAction_impl::Clamp(l.Position, l.Min, l.Max);
        ApplyLevel(FUsageCnt);
    }
    KAction_impl::ProcessMessages();
}

void TKAction::SetMax(qint32 Value)
{
    KAction_impl::AssertGuiThread();
    if (IsSuppressed())
        return;
    if (FUsageCnt == 1 || FUsageCnt == 2) {
        TLevel& l = FLevels[size_t(FUsageCnt - 1)];
        // The mirror of SetMin: the minimum gives way. With 0 to 10 and position 8, a maximum of 5
        // pulls the position down to 5.
        l.Max = Value;
        if (l.Min > Value)
            l.Min = Value;
        l.Position = KAction_impl::Clamp(l.Position, l.Min, l.Max);
        ApplyLevel(FUsageCnt);
    }
    KAction_impl::ProcessMessages();
}

qint32 TKAction::Max() const
{
    // Gives 0 when no action runs and also from the third level on, where there is no range to
    // report.
    return FUsageCnt == 1 || FUsageCnt == 2 ? FLevels[size_t(FUsageCnt - 1)].Max : 0;
}

void TKAction::SetPosition(qint32 Value)
{
    KAction_impl::AssertGuiThread();
    if (IsSuppressed())
        return;
    if (FUsageCnt == 1 || FUsageCnt == 2) {
        TLevel& l = FLevels[size_t(FUsageCnt - 1)];
        l.Position = KAction_impl::Clamp(Value, l.Min, l.Max);
        ApplyLevel(FUsageCnt);
    }
    KAction_impl::ProcessMessages();
}

qint32 TKAction::Position() const
{
    return FUsageCnt == 1 || FUsageCnt == 2 ? FLevels[size_t(FUsageCnt - 1)].Position : 0;
}

void TKAction::SetActionTxt(const QString& Value)
{
    KAction_impl::AssertGuiThread();
    if (IsSuppressed())
        return;
    if (FUsageCnt == 1)
        AL1->SetCaption(Value);
    else if (FUsageCnt == 2)
        AL2->SetCaption(Value);
    KAction_impl::ProcessMessages();
}

void TKAction::SetActionRes(quint16 MessageId)
{
    SetActionTxt(MessageText(MessageId));
}

void TKAction::SetActionTxtInc(const QString& Value)
{
    // The step comes before the text, so the pair announces the next piece of work as the previous
    // one is counted.
    IncProgressPosition();
    SetActionTxt(Value);
}

void TKAction::SetActionResInc(quint16 MessageId)
{
    IncProgressPosition();
    SetActionRes(MessageId);
}

void TKAction::IncProgressPosition()
{
    KAction_impl::AssertGuiThread();
    if (IsSuppressed())
        return;
    if (FUsageCnt == 1 || FUsageCnt == 2) {
        TLevel& l = FLevels[size_t(FUsageCnt - 1)];
        // Surplus steps are dropped at the maximum, so a caller that counts too many does not
        // leave the range.
        if (l.Position < l.Max)
            ++l.Position;
        ApplyLevel(FUsageCnt);
    }
    KAction_impl::ProcessMessages();
}

void TKAction::CheckShowHandCancel(bool WithCancel)
{
    BTCancel->setVisible(WithCancel);
    LBStop->setVisible(WithCancel);
    // At a DPI factor of 1.5 the width is 615 with the cancel button and 525 without it.
    const int width = int(std::lround((WithCancel ? 410 : 350) * DPIFactor()));
    resize(width, height());
    ArrangePanels();
}

// Only raises the flag and stops nothing itself; the running operation has to poll the flag and
// end on its own.
void TKAction::CancelClick()
{
    Flags().ActionCancelled = true;
}

void TKAction::WebCancelClick()
{
    // The hook may be unset, and calling an empty std::function would throw.
    if (FDownloadAbort)
        FDownloadAbort();
}

// ---------------------------------------------------------------------------------------------
// Layout

void TKAction::ArrangePanels()
{
    using namespace KAction_impl;
    const int w = width();
    int top = 0;
    // isVisibleTo tells whether the panel would show once the window does. isVisible would be
    // false for each child while the window is still hidden, and the layout is made before show().
    if (StdPanel->isVisibleTo(this)) {
        StdPanel->setGeometry(0, 0, w, ClientHeight);
        top = ClientHeight;
    }
    if (WebPanel->isVisibleTo(this)) {
        // Below the standard panel this is 85 + 5 = 90; standing alone, the download panel starts
        // at the top.
        const int webTop = FWebStandAlone ? 0 : top + 5;
        WebPanel->setGeometry(0, webTop, w, WebPanelHeight);
        WebBevel->setGeometry(0, 0, w, 2);
        WebLB1->setGeometry(8, 8, w - 16, 16);
        PBar->setGeometry(8, 28, w - 104, 18);
        BtWebCancel->setGeometry(w - 88, 25, 80, 24);
        LBC->setGeometry(8, 52, w - 16, 16);
    }
    if (PNProcessTime->isVisibleTo(this)) {
        // The time panel is twice the image's height, 2 * 16 = 32, and sits at the bottom edge.
        // ProcessTimerTick adds the same amount to the window, so 85 becomes 117 and the panel
        // starts at 85.
        const int h = 2 * ImageTime->height();
        PNProcessTime->setGeometry(0, height() - h, w, h);
        TimeBevel->setGeometry(0, 0, w, 2);
        PNImage->setGeometry(8, (h - ImageTime->height()) / 2, ImageTime->width(), ImageTime->height());
        ImageTime->move(0, 0);
        LBProcessTime->setGeometry(32, 0, w - 40, h);
    }

    // The standard panel: bullets and texts on the left, the bars, then the cancel button.
    int right = w - 8;
    // Space is handed out from the right edge inwards, and right is the limit for the next item.
    // With a width of 410, the cancel button and both bars it goes 402, 336, 320, 300, which
    // leaves 300 - 22 = 278 for the texts. A hidden item takes no space.
    if (BTCancel->isVisibleTo(this)) {
        BTCancel->setGeometry(right - CancelButtonSize, 4, CancelButtonSize, CancelButtonSize);
        LBStop->setGeometry(right - CancelButtonSize - 8, 4 + CancelButtonSize + 2, CancelButtonSize + 16, 18);
        right -= CancelButtonSize + 12;
    }
    if (PF2->isVisibleTo(this)) {
        PF2->setGeometry(right - 12, 5, 12, ClientHeight - 10);
        right -= 16;
    }
    PF1->setGeometry(right - 12, 5, 12, ClientHeight - 10);
    right -= 20;
    Bullet1->setGeometry(8, 10, 8, 8);
    Bullet2->setGeometry(8, 48, 8, 8);
    AL1->setGeometry(22, 5, qMax(right - 22, 10), 36);
    AL2->setGeometry(22, 43, qMax(right - 22, 10), 36);
}

// ---------------------------------------------------------------------------------------------
// Downloads

void TKAction::SetWebBarMax(qint32 Value)
{
    KAction_impl::AssertGuiThread();
    if (IsSuppressed())
        return;
    // The value is kept as given for WebBarMax, while the bar gets at least 1: a range of 0 to 0
    // would turn it into a busy indicator.
    FWebBarMax = Value;
    PBar->setRange(0, qMax(Value, 1));
    KAction_impl::ProcessMessages();
}

qint32 TKAction::WebBarMax() const
{
    return FWebBarMax;
}

void TKAction::SetWebBarPosition(qint32 Value)
{
    KAction_impl::AssertGuiThread();
    if (IsSuppressed())
        return;
    // Clamped to the bar's own range, because QProgressBar ignores values outside it.
    PBar->setValue(KAction_impl::Clamp(Value, PBar->minimum(), PBar->maximum()));
    KAction_impl::ProcessMessages();
}

void TKAction::SetWebBarLabelCaption(const QString& Value)
{
    KAction_impl::AssertGuiThread();
    if (IsSuppressed())
        return;
    WebLB1->setText(Value);
    KAction_impl::ProcessMessages();
}

void TKAction::SetLBCCaption(const QString& Value)
{
    KAction_impl::AssertGuiThread();
    if (IsSuppressed())
        return;
    LBC->setText(Value);
}

// Shows the download panel alone and shrinks the window to its height. FWebStandAlone has to be
// set before ArrangePanels, which takes the panel's top from it; ResetWebStandAlone turns all of
// this back.
void TKAction::SetWebStandAlone()
{
    KAction_impl::AssertGuiThread();
    FWebStandAlone = true;
    StdPanel->hide();
    WebPanel->show();
    resize(width(), KAction_impl::WebPanelHeight);
    ArrangePanels();
}

void TKAction::ResetWebStandAlone()
{
    KAction_impl::AssertGuiThread();
    FWebStandAlone = false;
    StdPanel->show();
    WebPanel->hide();
    resize(width(), FActionBaseHeight);
    ArrangePanels();
}

// ---------------------------------------------------------------------------------------------
// Remaining time

qint32 TKAction::EstimateRemainingSeconds(qint32 ElapsedSeconds, qint32 Position, qint32 Maximum)
{
    // 0 stands for "no estimate": without a finished step there is no pace to project, and the
    // division would be by zero.
    if (Position < 1)
        return 0;
    // The pace in whole milliseconds per step, projected onto all steps. After 20 s at step 5 of
    // 20 it is 20000 / 5 = 4000 ms, so 80 s in total and 60 s remaining. Doubles keep the products
    // from overflowing 32 bits.
    const double perStep = RoundHalfEvenReal(double(ElapsedSeconds) * 1000.0 / double(Position));
    const double total = RoundHalfEvenReal(double(Maximum) * perStep / 1000.0);
    double remaining = total - double(ElapsedSeconds);
    // Tested before the conversion, as casting a double outside the range of qint32 is undefined.
    // 100000 s at step 1 of 1000000 would project 100000000000 s and gives 0 instead.
    if (!std::isfinite(remaining) || remaining > double(std::numeric_limits<qint32>::max())
        || remaining < double(std::numeric_limits<qint32>::min()))
        return 0;
    // At the last step the difference is 0, which would read as "no estimate"; it is raised to 1.
    if (remaining < 1)
        remaining = 1;
    return qint32(remaining);
}

// The text gets coarser as the time grows: seconds in fives up to a minute, minutes with seconds
// below five minutes, whole minutes below an hour, then hours with minutes, and days with hours.
QString TKAction::RemainingTimeText(qint32 Seconds)
{
    using KAction_impl::CountWord;
    const qint64 s = Seconds;
    // Seconds rounded up to fives; r(0) is 5 as well.
    auto roundUp = [](qint64 x) { return (x - 1) / 5 * 5 + 5; };
    if (s <= 0)
        return MessageText(4537) + QStringLiteral("...");
    if (s <= 60)
        return QString::number(roundUp(s)) + u' ' + MessageText(7813);
    if (s < 300) {
        QString text = CountWord(s / 60, 7809, 6580);
        // The cap keeps a full minute out of the seconds: 119 s is 1 minute and 59 s, which would
        // round up to 60 and shows as 55.
        const qint64 c = qMin<qint64>(roundUp(s % 60), 55);
        if (c > 4)
            text += u' ' + QString::number(c) + u' ' + MessageText(7813);
        return text;
    }
    // Minutes are rounded up here: 301 s gives 300 / 60 + 1 = 6, and 3600 - 1 = 3599 s gives 60.
    if (s < 3600)
        return QString::number((s - 1) / 60 + 1) + u' ' + MessageText(6580);
    if (s < 86400) {
        const qint64 h = s / 3600;
        QString text = CountWord(h, 7810, 6498);
        // Left-over seconds are dropped from here on: 5400 s is 1 hour and 90 - 60 = 30 minutes. A
        // zero part is left out.
        const qint64 m = qMin<qint64>(s / 60 - 60 * h, 59);
        if (m > 0)
            text += u' ' + CountWord(m, 7809, 6580);
        return text;
    }
    const qint64 d = s / 86400;
    QString text = CountWord(d, 4711, 6425);
    // 90000 s is 1 day with 3600 s left over, so 1 hour; minutes are no longer shown.
    const qint64 h = (s % 86400) / 3600;
    if (h > 0)
        text += u' ' + CountWord(h, 7810, 6498);
    return text;
}

void TKAction::ProcessTimerTick()
{
    KAction_impl::AssertGuiThread();
    // The panel opens with the first tick, so an action that ends within the 5000 ms interval does
    // not show it. The window grows once per action, guarded by the flag.
    if (!FTimePanelShown) {
        FTimePanelShown = true;
        PNProcessTime->show();
        resize(width(), 2 * ImageTime->height() + FActionBaseHeight);
        ArrangePanels();
    }
    // The estimate follows the outermost level only; a nested action starts again at 0 and would
    // make the time jump.
    const TLevel& first = FLevels[0];
    if (first.Position < 1)
        return;
    // Whole seconds; the milliseconds are rounded first, so that 20 s are not read as 19.999.
    const double elapsedMs = std::round((FClock() - FProcessTimerStart) * 86400000.0);
    // A clock set back during the action gives a negative difference, which counts as 0; the upper
    // bound keeps the conversion within qint32.
    const qint32 elapsed = qint32(std::clamp(elapsedMs / 1000.0, 0.0, 2147483647.0));
    const qint32 remaining = EstimateRemainingSeconds(elapsed, first.Position, first.Max);
    // Without an estimate the last text stays on display.
    if (remaining == 0)
        return;
    LBProcessTime->setText(MessageText(4710) + QStringLiteral(":  ") + RemainingTimeText(remaining));
    KAction_impl::ProcessMessages();
}

// ---------------------------------------------------------------------------------------------

TKAction* KAction()
{
    // Null when there is no context or no window yet, so callers have to test the result. Asking
    // does not create the context.
    return UiContext::Exists() ? UiContext::Get().Action() : nullptr;
}

TKAction* CreateKAction()
{
    // Creates the window on the first call and returns the same one afterwards. The context holds
    // it, so the returned pointer is not the caller's to delete.
    UiContext& context = UiContext::Get();
    if (!context.Action())
        context.SetAction(std::make_unique<TKAction>());
    return context.Action();
}

void FreeKAction()
{
    if (UiContext::Exists())
        UiContext::Get().SetAction(nullptr);
}

void ResetActionWindow()
{
    if (TKAction* action = KAction())
        action->Reset();
}

// ---------------------------------------------------------------------------------------------

namespace KAction_impl {
namespace {

// Looks the window up anew in each call and keeps no pointer, so it can be made before the window
// and used after FreeKAction. Without a window the commands do nothing and the queries give 0 or
// false.
class TKolvexUiInteraction : public IKolvexInteraction {
public:
    void Start(const QString& FormCaption, qint32 MaxValue, TKDActionOptions Options) override
    {
        if (TKAction* action = KAction())
            action->Start(FormCaption, MaxValue, Options);
    }
    void Stop() override
    {
        if (TKAction* action = KAction())
            action->Stop();
    }
    void StartCaptureMain(const QString& FormCaption, qint32 MaxValue, TKDActionOptions Options) override
    {
        if (TKAction* action = KAction())
            action->StartCaptureMain(FormCaption, MaxValue, Options);
    }
    void StopCaptureMain() override
    {
        if (TKAction* action = KAction())
            action->StopCaptureMain();
    }
    void SetMin(qint32 Value) override
    {
        if (TKAction* action = KAction())
            action->SetMin(Value);
    }
    void SetMax(qint32 Value) override
    {
        if (TKAction* action = KAction())
            action->SetMax(Value);
    }
    qint32 Max() const override
    {
        const TKAction* action = KAction();
        return action ? action->Max() : 0;
    }
    void SetPosition(qint32 Value) override
    {
        if (TKAction* action = KAction())
            action->SetPosition(Value);
    }
    qint32 Position() const override
    {
        const TKAction* action = KAction();
        return action ? action->Position() : 0;
    }
    void SetActionTxt(const QString& Value) override
    {
        if (TKAction* action = KAction())
            action->SetActionTxt(Value);
    }
    void IncProgressPosition() override
    {
        if (TKAction* action = KAction())
            action->IncProgressPosition();
    }
    bool ActionVisible() const override
    {
        const TKAction* action = KAction();
        return action && action->isVisible();
    }
    void SetWebStandAlone() override
    {
        if (TKAction* action = KAction())
            action->SetWebStandAlone();
    }
    void ResetWebStandAlone() override
    {
        if (TKAction* action = KAction())
            action->ResetWebStandAlone();
    }
    void SetWebBarMax(qint32 Value) override
    {
        if (TKAction* action = KAction())
            action->SetWebBarMax(Value);
    }
    qint32 WebBarMax() const override
    {
        const TKAction* action = KAction();
        return action ? action->WebBarMax() : 0;
    }
    void SetWebBarPosition(qint32 Value) override
    {
        if (TKAction* action = KAction())
            action->SetWebBarPosition(Value);
    }
    void SetWebBarLabelCaption(const QString& Value) override
    {
        if (TKAction* action = KAction())
            action->SetWebBarLabelCaption(Value);
    }
    void SetLBCCaption(const QString& Value) override
    {
        if (TKAction* action = KAction())
            action->SetLBCCaption(Value);
    }
    void SetDownloadAbortHook(std::function<void()> Abort) override
    {
        if (TKAction* action = KAction())
            action->SetDownloadAbortHook(std::move(Abort));
    }
    // The flags belong to the context and not to the window, so they can be read and set even when
    // no window exists.
    TKActionFlags& Flags() override { return UiContext::Get().ActionFlags(); }
    // The leading "::" picks the global function; without it the member would call itself.
    bool BeginBusyCursor() override { return ::BeginBusyCursor(); }
    void EndBusyCursor(bool Changed) override { ::EndBusyCursor(Changed); }
    void ProcessPendingEvents() override
    {
        // An event handler may call this method again. The inner call returns at once, so that
        // event processing does not nest ever deeper.
        if (FProcessing || !QCoreApplication::instance())
            return;
        // The destructor clears the flag on the way out, even when an exception leaves
        // processEvents; otherwise later calls would return without doing anything.
        struct TFlag {
            bool& Flag;
            explicit TFlag(bool& f) : Flag(f) { Flag = true; }
            ~TFlag() { Flag = false; }
        } flag(FProcessing);
        // Repaints and timers run, but mouse and keyboard events stay queued until events are
        // processed without this restriction. A click on the cancel button is therefore delivered
        // by the window's own ProcessMessages and not from here.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    TModalResult Ask(const QString& Msg, const QString& Caption, TMsgDlgButtons Buttons, TMsgDlgBtn DefaultButton,
                     TMsgDlgType DlgType) override
    {
        return MsgBoxAsk(Msg, Caption, Buttons, DefaultButton, DlgType);
    }
    void Inform(const QString& Msg, const QString& Caption, TMsgDlgType DlgType) override
    {
        MsgBoxOK(Msg, Caption, DlgType);
    }

private:
    bool FProcessing = false;
};

} // namespace
} // namespace KAction_impl

// The caller owns the new object. It has no link to a window until one of its methods is called.
std::unique_ptr<IKolvexInteraction> CreateUiInteraction()
{
    return std::make_unique<KAction_impl::TKolvexUiInteraction>();
}
