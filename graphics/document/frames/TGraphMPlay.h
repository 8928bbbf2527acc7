#pragma once

// The media player window of archive documents: sound and video files played by Qt Multimedia
// in a small window that stays on top, with a track bar, play, pause, stop and exit buttons and
// a timer that moves the track bar along.

#include "graphics/document/DocumentDisplay.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QAudioOutput;
class QMediaPlayer;
class QSlider;
class QTimer;
class QVideoWidget;
class TKolvexPanel;
class TKolvexSpeedButton;

class TGraphMPlay : public TKolvexSubForm, public IKolvexMediaPlayer {
    Q_OBJECT
public:
    explicit TGraphMPlay(QWidget* owner = nullptr);
    ~TGraphMPlay() override;

    TKolvexPanel* PVideo = nullptr;
    QVideoWidget* VidView = nullptr;
    QMediaPlayer* VidPlay = nullptr;
    QAudioOutput* VidAudio = nullptr;
    TKolvexPanel* ToolPanel = nullptr;
    TKolvexSpeedButton* BTPause = nullptr;
    TKolvexSpeedButton* BTPlay = nullptr;
    TKolvexSpeedButton* BTStop = nullptr;
    TKolvexSpeedButton* BTExit = nullptr;
    TKolvexPanel* TrackBarPanel = nullptr;
    QSlider* MediaTrackBar = nullptr;
    QTimer* MediaTimer = nullptr;

    QString AFileName;
    bool MustDeleteFile = false;
    bool IsInPlay = false;
    bool IsInPause = false;
    bool AfterResume = false;
    bool InSetTrack = false;
    // The window told when the player closed; not owned.
    IKolvexGraphicNotificationSink* MsgWinHandle = nullptr;

    // Opens the file and waits until the media backend has loaded it or refused it: whether it
    // can be played. A file that no backend plays gives false and leaves the window empty.
    bool PlayDocument(const QString& FileName, bool DeleteAfterwards,
                      IKolvexGraphicNotificationSink* NotifyWindow) override;
    // Starts playing as the play button does and resets the track bar; the window is shown.
    void CallPlay() override;

    // Caption 2890 "Show document", the buttons' hints.
    void SetControlResources() override;

    // The buttons, the track bar and the timer.
    void BTPlayClick();
    void BTPauseClick();
    void BTStopClick();
    void BTExitClick();
    void MediaTrackBarChange();
    void MediaTimerTimer();
    // The backend reports the end of the media or a resumed play.
    void VidPlayNotify();
    // Position 0, the maximum the media's length in milliseconds, a tick every twentieth.
    void ResetTrackBar();
    // The video area centred in its panel at 4:3 (PVideo's size decides the factor).
    void LayoutVideo();

protected:
    void AfterConstruction() override;
    void BeforeDestruction() override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Timer off, playing stopped and the media closed, the state flags cleared; a temporary
    // file is deleted.
    void ReleaseMedia();
    void ShowPlayButton(bool Play);
};

// ShowADCDocument's player: a player window owned by the active window plays the file modally
// and is freed; false when no media backend plays it. Installed at the frames' start.
bool PlayADCMediaModal(const QString& FileName);
