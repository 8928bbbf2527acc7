/*
 * Plays one sound or video file at a time in a small window with a seekable track bar.
 * PlayDocument loads the file and waits for the backend's answer, CallPlay then starts it, and
 * closing or destroying the window runs ReleaseMedia, which may delete the file. IsInPlay and
 * IsInPause tell the buttons and the track bar how playback stands. InSetTrack separates values
 * the code puts into the track bar from those the user drags, and AfterResume keeps the report of
 * a resumed play from being taken for the end.
 */
#include "graphics/document/frames/TGraphMPlay.h"

#include "core/messages/MessageText.h"
#include "graphics/document/KolvexGraphicNotificationSink.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QCloseEvent>
#include <QtGui/QIcon>
#include <QtMultimedia/QAudioOutput>
#include <QtMultimedia/QMediaPlayer>
#include <QtMultimediaWidgets/QVideoWidget>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>

#include <cmath>
#include <exception>
#include <limits>

namespace TGraphMPlay_impl {
namespace {

constexpr quint16 kMsgShowDocument = 2890;
constexpr quint16 kMsgClose = 2884;
constexpr quint16 kMsgStop = 3341;
constexpr quint16 kMsgPlay = 11852;
constexpr quint16 kMsgPause = 11853;
// How long opening a file may take before it counts as not playable.
constexpr int kOpenTimeoutMs = 10000;

TKolvexSpeedButton* newButton(QWidget* parent, const char* name, const char* icon)
{
    auto* button = new TKolvexSpeedButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoRaise(true);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    button->setFixedSize(24, 24);
    return button;
}

} // namespace
} // namespace TGraphMPlay_impl

TGraphMPlay::TGraphMPlay(QWidget* owner)
    : TKolvexSubForm(owner)
{
    using namespace TGraphMPlay_impl;
    setObjectName(QStringLiteral("TGraphMPlay"));
    PVideo = new TKolvexPanel(this);
    PVideo->setObjectName(QStringLiteral("PVideo"));
    VidView = new QVideoWidget(PVideo);
    VidView->setObjectName(QStringLiteral("VidView"));
    VidPlay = new QMediaPlayer(this);
    VidPlay->setObjectName(QStringLiteral("VidPlay"));
    VidAudio = new QAudioOutput(this);
    // Without an audio output the player makes no sound.
    VidPlay->setAudioOutput(VidAudio);
    VidPlay->setVideoOutput(VidView);
    TrackBarPanel = new TKolvexPanel(this);
    TrackBarPanel->setObjectName(QStringLiteral("TrackBarPanel"));
    MediaTrackBar = new QSlider(Qt::Horizontal, TrackBarPanel);
    MediaTrackBar->setObjectName(QStringLiteral("MediaTrackBar"));
    MediaTrackBar->setTickPosition(QSlider::TicksBelow);
    MediaTrackBar->setMinimumHeight(15);
    ToolPanel = new TKolvexPanel(this);
    ToolPanel->setObjectName(QStringLiteral("ToolPanel"));
    BTPause = newButton(ToolPanel, "BTPause", "media-playback-pause");
    BTPlay = newButton(ToolPanel, "BTPlay", "media-playback-start");
    BTStop = newButton(ToolPanel, "BTStop", "media-playback-stop");
    BTExit = newButton(ToolPanel, "BTExit", "application-exit");
    MediaTimer = new QTimer(this);
    MediaTimer->setObjectName(QStringLiteral("MediaTimer"));
    MediaTimer->setInterval(1000);
}

TGraphMPlay::~TGraphMPlay()
{
    // The child objects still exist here, because Qt deletes children later, in the base class
    // destructor. After a close or BeforeDestruction this further call finds no file name and
    // deletes nothing.
    ReleaseMedia();
}

void TGraphMPlay::AfterConstruction()
{
    TKolvexSubForm::AfterConstruction();
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setMinimumSize(200, 200);
    auto* track = new QHBoxLayout(TrackBarPanel);
    track->setContentsMargins(2, 0, 2, 0);
    track->addWidget(MediaTrackBar);
    auto* tools = new QHBoxLayout(ToolPanel);
    tools->setContentsMargins(2, 2, 2, 2);
    tools->addWidget(BTPause);
    tools->addWidget(BTPlay);
    tools->addWidget(BTStop);
    tools->addStretch();
    tools->addWidget(BTExit);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(PVideo, 1);
    layout->addWidget(TrackBarPanel);
    layout->addWidget(ToolPanel);
    // Exactly one of play and pause is visible. Pause does nothing until BTPlayClick has set
    // IsInPlay.
    ShowPlayButton(false);
    connect(BTPlay, &QToolButton::clicked, this, &TGraphMPlay::BTPlayClick);
    connect(BTPause, &QToolButton::clicked, this, &TGraphMPlay::BTPauseClick);
    connect(BTStop, &QToolButton::clicked, this, &TGraphMPlay::BTStopClick);
    connect(BTExit, &QToolButton::clicked, this, &TGraphMPlay::BTExitClick);
    // valueChanged comes for setValue calls from code as well as for the user's moves, hence the
    // InSetTrack test in the handler.
    connect(MediaTrackBar, &QSlider::valueChanged, this, [this] { MediaTrackBarChange(); });
    connect(MediaTimer, &QTimer::timeout, this, &TGraphMPlay::MediaTimerTimer);
    connect(VidPlay, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia) {
            // A resume whose report is still pending must not swallow the end: with AfterResume
            // left true, VidPlayNotify would return without stopping.
            AfterResume = false;
            VidPlayNotify();
        }
    });
    connect(VidPlay, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
        // The resumed play reported: it ends nothing.
        if (state == QMediaPlayer::PlayingState && AfterResume)
            VidPlayNotify();
    });
    // The length can change while playing, and the track bar's range must follow it. The reset
    // puts the slider at 0 until the next timer tick moves it to the real position.
    connect(VidPlay, &QMediaPlayer::durationChanged, this, [this] {
        if (IsInPlay)
            ResetTrackBar();
    });
    resize(320, 300);
    SetControlResources();
}

void TGraphMPlay::SetControlResources()
{
    using namespace TGraphMPlay_impl;
    setWindowTitle(MessageText(kMsgShowDocument));
    const struct {
        TKolvexSpeedButton* Button;
        quint16 Hint;
    } hints[] = {{BTPlay, kMsgPlay}, {BTPause, kMsgPause}, {BTStop, kMsgStop}, {BTExit, kMsgClose}};
    for (const auto& hint : hints) {
        hint.Button->setToolTip(MessageText(hint.Hint));
        hint.Button->setAccessibleName(MessageText(hint.Hint));
    }
}

bool TGraphMPlay::PlayDocument(const QString& FileName, bool DeleteAfterwards,
                               IKolvexGraphicNotificationSink* NotifyWindow)
{
    using namespace TGraphMPlay_impl;
    MsgWinHandle = NotifyWindow;
    // Stored before the checks, so ReleaseMedia also deletes a temporary file that turned out not
    // to be playable.
    AFileName = FileName;
    MustDeleteFile = DeleteAfterwards;
    try {
        if (FileName.isEmpty() || !QFileInfo(FileName).isFile())
            return false;
        // The backend loads asynchronously: wait for its answer.
        QEventLoop loop;
        QTimer timeout;
        timeout.setSingleShot(true);
        connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        const auto status = connect(VidPlay, &QMediaPlayer::mediaStatusChanged, &loop,
                                    [&loop](QMediaPlayer::MediaStatus value) {
                                        if (value != QMediaPlayer::LoadingMedia)
                                            loop.quit();
                                    });
        const auto error = connect(VidPlay, &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
        VidPlay->setSource(QUrl::fromLocalFile(FileName));
        // The answer may already have come inside setSource. A quit sent to a loop that is not yet
        // running is lost, so the loop is entered only while loading still goes on.
        if (VidPlay->mediaStatus() == QMediaPlayer::LoadingMedia && VidPlay->error() == QMediaPlayer::NoError) {
            timeout.start(kOpenTimeoutMs);
            // User input stays queued during the wait, so no button acts on a half loaded file.
            // After a timeout the status is still LoadingMedia, which the test below refuses.
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
        disconnect(status);
        disconnect(error);
        const QMediaPlayer::MediaStatus loaded = VidPlay->mediaStatus();
        if (VidPlay->error() != QMediaPlayer::NoError ||
            (loaded != QMediaPlayer::LoadedMedia && loaded != QMediaPlayer::BufferedMedia &&
             loaded != QMediaPlayer::BufferingMedia)) {
            VidPlay->setSource(QUrl());
            return false;
        }
        LayoutVideo();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TGraphMPlay::CallPlay()
{
    BTPlayClick();
    ResetTrackBar();
}

void TGraphMPlay::ShowPlayButton(bool Play)
{
    BTPlay->setVisible(Play);
    BTPause->setVisible(!Play);
}

void TGraphMPlay::BTPlayClick()
{
    // Three cases: not in play starts from the player's position, paused resumes, and already
    // playing does nothing.
    if (!IsInPlay) {
        VidPlay->play();
        IsInPlay = true;
        ShowPlayButton(false);
        MediaTimer->start();
    } else if (IsInPause) {
        IsInPause = false;
        // Set before play(), because the state change can be reported from inside that call.
        AfterResume = true;
        VidPlay->play();
        ShowPlayButton(false);
    }
}

void TGraphMPlay::BTPauseClick()
{
    if (!IsInPlay || IsInPause)
        return;
    // The source and the timer stay as they are; the ticks just set the same position again until
    // play resumes.
    VidPlay->pause();
    IsInPause = true;
    ShowPlayButton(true);
}

void TGraphMPlay::BTStopClick()
{
    if (!IsInPlay)
        return;
    MediaTimer->stop();
    VidPlay->stop();
    // The source stays loaded, so BTPlayClick can start again from the beginning without another
    // PlayDocument.
    VidPlay->setPosition(0);
    ResetTrackBar();
    IsInPlay = false;
    IsInPause = false;
    AfterResume = false;
    ShowPlayButton(true);
}

void TGraphMPlay::BTExitClick()
{
    close();
}

void TGraphMPlay::ResetTrackBar()
{
    // Raised before setRange, which can itself change the value when the new maximum is lower; the
    // handler would take that for a seek.
    InSetTrack = true;
    const qint64 length = qMax<qint64>(0, VidPlay->duration());
    // The slider works in int, so a longer duration is capped at 2147483647 ms, about 24 days. An
    // unknown length gives the range 0 to 0.
    MediaTrackBar->setRange(0, int(qMin<qint64>(length, std::numeric_limits<int>::max())));
    MediaTrackBar->setValue(0);
    // A 60000 ms file gets a tick every 3000 ms; below 20 ms the division gives 0 and the interval
    // becomes 1.
    MediaTrackBar->setTickInterval(qMax(1, MediaTrackBar->maximum() / 20));
    InSetTrack = false;
}

void TGraphMPlay::MediaTimerTimer()
{
    InSetTrack = true;
    MediaTrackBar->setValue(int(qMin<qint64>(VidPlay->position(), MediaTrackBar->maximum())));
    InSetTrack = false;
}

void TGraphMPlay::MediaTrackBarChange()
{
    if (InSetTrack)
        return;
    // The slider value is the position in milliseconds. Playback that is running simply goes on
    // from there.
    VidPlay->setPosition(MediaTrackBar->value());
    if (IsInPlay && !IsInPause) {
        VidPlay->play();
    } else {
        // Paused or stopped, the next play counts as a fresh start. Paused at 10000 and dragged to
        // 30000, BTPlayClick takes its first branch and plays from 30000, with no AfterResume set.
        IsInPlay = false;
        IsInPause = false;
    }
}

void TGraphMPlay::VidPlayNotify()
{
    if (!IsInPlay)
        return;
    // The report belongs to a resume, so it is used up here and playback continues. Any other
    // report stops it.
    if (AfterResume) {
        AfterResume = false;
        return;
    }
    BTStopClick();
}

void TGraphMPlay::LayoutVideo()
{
    // The smaller factor makes the 160 by 120 shape fit both ways, then 20 pixels come off each
    // dimension. A 320 by 200 panel gives a factor of 1.667, so 267 by 200 becomes 247 by 180,
    // placed at 36, 10. Tiny panels end at 0 instead of a negative size.
    const double factor = qMin(PVideo->height() / 120.0, PVideo->width() / 160.0);
    const int width = qMax(0, int(std::lround(factor * 160)) - 20);
    const int height = qMax(0, int(std::lround(factor * 120)) - 20);
    VidView->setGeometry((PVideo->width() - width) / 2, (PVideo->height() - height) / 2, width, height);
}

void TGraphMPlay::resizeEvent(QResizeEvent* event)
{
    TKolvexSubForm::resizeEvent(event);
    LayoutVideo();
}

void TGraphMPlay::ReleaseMedia()
{
    if (MediaTimer)
        MediaTimer->stop();
    if (VidPlay) {
        VidPlay->stop();
        // The empty source makes the player let go of the file before it is removed; Windows can
        // refuse to delete a file that is still open.
        VidPlay->setSource(QUrl());
    }
    IsInPlay = false;
    IsInPause = false;
    AfterResume = false;
    if (MustDeleteFile && !AFileName.isEmpty())
        QFile::remove(AFileName);
    // Clearing the name and the flag makes repeated calls harmless; closing and then destroying
    // the window runs this more than once.
    AFileName.clear();
    MustDeleteFile = false;
}

void TGraphMPlay::closeEvent(QCloseEvent* event)
{
    TKolvexSubForm::closeEvent(event);
    // A refused close leaves the window and its media as they are, and the sink hears nothing.
    if (!event->isAccepted())
        return;
    ReleaseMedia();
    if (MsgWinHandle)
        MsgWinHandle->PostGraphicNotification(ClosedNotification, 0);
}

void TGraphMPlay::BeforeDestruction()
{
    ReleaseMedia();
    TKolvexSubForm::BeforeDestruction();
}

bool PlayADCMediaModal(const QString& FileName)
{
    auto* player = TKolvexSubForm::Create<TGraphMPlay>(QApplication::activeWindow());
    // The file is kept after playing and no window is notified.
    if (!player->PlayDocument(FileName, false, nullptr)) {
        player->Free();
        return false;
    }
    player->MoveToParentCenter();
    // Playing starts before ShowModal, which holds this function until the window is closed; only
    // then is the player freed.
    player->CallPlay();
    player->ShowModal();
    player->Free();
    return true;
}
