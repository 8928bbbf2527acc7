// The media player window over Qt Multimedia, headless: a short WAV file the test writes is
// played, paused, resumed, moved on the track bar and played to its end; a file no backend
// plays is refused; closing deletes a temporary copy and tells the window. ShowADCDocument
// reaches the player installed by the frames' start.
#include "graphics/document/frames/TGraphMPlay.h"

#include "config/ClassIDRegistry.h"
#include "core/model/TK_ClassRegistry.h"
#include "documents/ADCDocumentOpener.h"
#include "documents/TADCObject.h"
#include "graphics/document/DocumentDisplay.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/KolvexGraphicNotificationSink.h"
#include "graphics/document/frames/GraphicsDocumentFrames.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtMultimedia/QMediaPlayer>
#include <QtMultimediaWidgets/QVideoWidget>
#include <QtTest/QTest>
#include <QtWidgets/QSlider>

#include <gtest/gtest.h>


using namespace Qt::StringLiterals;

namespace TGraphMPlay_test {
namespace {

// Passed by address to the base fixture, which takes it in its constructor.
void RegisterPlayerTestClasses()
{
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
}

// A mono 16-bit PCM WAV file of the length at 8000 samples a second.
QByteArray WavFile(int Milliseconds)
{
    constexpr quint32 rate = 8000;
    // At 1500 ms this gives 8000 * 1500 / 1000 = 12000 samples, or 24000 bytes of sound.
    const quint32 samples = rate * quint32(Milliseconds) / 1000;
    QByteArray bytes;
    // WAV numbers are stored with the lowest byte first, so the bytes are written one by one and
    // the result does not depend on the byte order of the machine.
    const auto u32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            bytes.append(char((v >> (8 * i)) & 0xFF));
    };
    const auto u16 = [&](quint16 v) {
        bytes.append(char(v & 0xFF));
        bytes.append(char(v >> 8));
    };
    bytes.append("RIFF");
    // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8
    // for the head of the data chunk make 36, plus two bytes per sample. A file of 1500 ms has
    // 24036 here.
    u32(36 + samples * 2);
    bytes.append("WAVEfmt ");
    // Length of the format chunk. The fields after it are in fixed order: PCM, one channel,
    // samples a second, bytes a second (16000), bytes per sample frame and bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    bytes.append("data");
    u32(samples * 2);
    // A sawtooth of 40 samples, 200 periods a second, rising from -8000 to 39 * 400 - 8000 = 7600.
    // The subtraction is unsigned and wraps below zero; the casts keep the low 16 bits, which are
    // the negative value wanted.
    for (quint32 i = 0; i < samples; ++i)
        u16(quint16(qint16((i % 40) * 400 - 8000)));
    return bytes;
}

// Records the argument along with the code, so a test can compare the complete notification.
class Sink : public IKolvexGraphicNotificationSink {
public:
    void SendGraphicNotification(quint16 Code, qintptr Argument) override { Calls << u"send %1 %2"_s.arg(Code).arg(Argument); }
    void PostGraphicNotification(quint16 Code, qintptr Argument) override { Calls << u"post %1 %2"_s.arg(Code).arg(Argument); }
    QStringList Calls;
};

class MediaPlayerTest : public GraphicsFramesFixture {
protected:
    MediaPlayerTest() : GraphicsFramesFixture(&RegisterPlayerTestClasses) {}
    void StartFrames() override { StartGraphicsDocumentFrames(); }
    void SetUp() override
    {
        GraphicsFramesFixture::SetUp();
        ASSERT_TRUE(Folder.isValid());
        // Created after the base set-up, which starts the frames. The tests use this one player,
        // except for the last, where ShowADCDocument opens its own.
        Player = TKolvexSubForm::Create<TGraphMPlay>();
    }
    void TearDown() override
    {
        // Player is still null when SetUp stopped at the check of the folder.
        if (Player)
            Player->Free();
        // Drops the opener set by a test, since it refers to a list local to that test.
        SetADCOpenProc({});
        GraphicsFramesFixture::TearDown();
    }
    // The file is closed by the destructor of QFile on return, so the content is complete when the
    // caller gets the path.
    QString File(const QString& Name, const QByteArray& Bytes)
    {
        const QString path = Folder.filePath(Name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Bytes);
        return path;
    }
    QTemporaryDir Folder;
    TGraphMPlay* Player = nullptr;
};

TEST_F(MediaPlayerTest, TheWindowAndItsButtons)
{
    EXPECT_EQ(Player->windowTitle(), u"Show document"_s);
    EXPECT_TRUE(Player->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Player->minimumSize(), QSize(200, 200));
    const struct {
        TKolvexSpeedButton* Button;
        const char* Hint;
    } buttons[] = {{Player->BTPlay, "Play"}, {Player->BTPause, "Pause"}, {Player->BTStop, "Stop"}, {Player->BTExit, "Close"}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.Hint);
        EXPECT_EQ(b.Button->toolTip(), QString::fromLatin1(b.Hint));
        EXPECT_FALSE(b.Button->icon().isNull());
    }
    EXPECT_TRUE(Player->BTPlay->isHidden()) << "the play button hidden at first";
    EXPECT_FALSE(Player->MediaTimer->isActive());
    // The video area at 4:3 in the middle of its panel.
    Player->PVideo->resize(400, 200);
    Player->LayoutVideo();
    // The area is centred in the panel of 400 x 200: 200 - 180 leaves 10 above and below, and 400
    // - 247 leaves 153, of which the whole half, 76, is on the left.
    EXPECT_EQ(Player->VidView->geometry(), QRect(76, 10, 247, 180));
}

TEST_F(MediaPlayerTest, PlaysPausesResumesSeeksAndEnds)
{
    const QString sound = File(u"log.wav"_s, WavFile(1500));
    // Only loads the document; the window is shown and playing is started by the two calls that
    // follow.
    ASSERT_TRUE(Player->PlayDocument(sound, false, nullptr));
    EXPECT_EQ(Player->AFileName, sound);
    Player->show();
    Player->CallPlay();
    EXPECT_TRUE(Player->IsInPlay);
    EXPECT_TRUE(Player->MediaTimer->isActive());
    EXPECT_TRUE(Player->BTPlay->isHidden());
    EXPECT_FALSE(Player->BTPause->isHidden());
    // The backend reports the length some time after the start, so the test waits for it, at most
    // 10 seconds. The range of the track bar is in milliseconds and depends on it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Player->VidPlay->duration() > 0; }, 10000));
    EXPECT_NEAR(double(Player->MediaTrackBar->maximum()), 1500.0, 20.0);
    EXPECT_EQ(Player->MediaTrackBar->tickInterval(), Player->MediaTrackBar->maximum() / 20);
    // Playing must really have begun before the pause, or the check of the paused position would
    // compare zeros.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Player->VidPlay->position() > 0; }, 10000));

    QTest::mouseClick(Player->BTPause, Qt::LeftButton);
    EXPECT_TRUE(Player->IsInPause);
    EXPECT_FALSE(Player->BTPlay->isHidden());
    // The flags and buttons change with the click, but the player reaches the paused state later,
    // so the position is read only after this wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Player->VidPlay->playbackState() == QMediaPlayer::PausedState; }, 10000));
    const qint64 paused = Player->VidPlay->position();
    QTest::qWait(200);
    EXPECT_EQ(Player->VidPlay->position(), paused) << "paused, the position stays";

    // Resumed: the report of the resumed play stops nothing.
    QTest::mouseClick(Player->BTPlay, Qt::LeftButton);
    EXPECT_FALSE(Player->IsInPause);
    // AfterResume is up from the click until the player reports the resumed play. The checks below
    // wait for it to go down, as only then could a wrongly handled report have ended the play.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Player->AfterResume; }, 10000));
    EXPECT_TRUE(Player->IsInPlay);
    EXPECT_EQ(Player->VidPlay->playbackState(), QMediaPlayer::PlayingState);

    // The track bar moves the media; playing goes on from there.
    Player->MediaTrackBar->setValue(1200);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Player->VidPlay->position() >= 1200; }, 10000));
    // The timer moves the track bar along.
    Player->MediaTimerTimer();
    // Calling the timer method directly makes the check independent of the timer interval. The bar
    // may already stand past 1200, as the sound goes on.
    EXPECT_GE(Player->MediaTrackBar->value(), 1200);

    // The end runs the stop button's action.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Player->IsInPlay; }, 10000));
    // From 1200 about 300 ms of sound remain, so the wait above is short. Afterwards the timer is
    // off, the bar is back at 0 and the play button is offered again.
    EXPECT_FALSE(Player->MediaTimer->isActive());
    EXPECT_EQ(Player->MediaTrackBar->value(), 0);
    EXPECT_FALSE(Player->BTPlay->isHidden());
}

// Three kinds of refusal: a file that is no sound, a path without a file and an empty name. Each
// gives false, and the player must not count as playing afterwards.
TEST_F(MediaPlayerTest, AFileNoBackendPlaysIsRefused)
{
    EXPECT_FALSE(Player->PlayDocument(File(u"notes.txt"_s, "no sound in here\n"), false, nullptr));
    EXPECT_FALSE(Player->PlayDocument(Folder.filePath(u"missing.wav"_s), false, nullptr));
    EXPECT_FALSE(Player->PlayDocument(QString(), false, nullptr));
    EXPECT_FALSE(Player->IsInPlay);
}

// Closing stops the media, deletes a temporary copy and posts command 18 to the window.
TEST_F(MediaPlayerTest, ClosingDeletesTheCopyAndTellsTheWindow)
{
    Sink sink;
    // Long enough that the sound is still running when the close button is clicked, so that
    // closing has something to stop.
    const QString copy = File(u"copy.wav"_s, WavFile(3000));
    // The second argument marks the file as a temporary copy; the other tests pass false and keep
    // their files. The third is the receiver of the closing notification.
    ASSERT_TRUE(Player->PlayDocument(copy, true, &sink));
    Player->show();
    Player->CallPlay();
    QTest::mouseClick(Player->BTExit, Qt::LeftButton);
    EXPECT_FALSE(Player->isVisible());
    EXPECT_FALSE(Player->IsInPlay);
    // The media must have let go of the file by now, as some systems refuse to delete an open one.
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_TRUE(Player->AFileName.isEmpty());
    // Comparing the whole list also proves that nothing was sent directly and nothing was posted
    // twice.
    EXPECT_EQ(sink.Calls, QStringList{u"post 18 0"_s});
}

// ShowADCDocument plays a sound document in a modal player; what no backend plays goes to the
// document opener.
TEST_F(MediaPlayerTest, ShowADCDocumentPlaysInTheInstalledPlayer)
{
    QStringList opened;
    // Records the targets and opens nothing. It has to stay unused for the sound and receive the
    // text file at the end.
    SetADCOpenProc([&opened](const QString& Target, bool) { opened << Target; });
    TADCObject document;
    document.ADC_TYPE = u"WAV"_s;
    document.ADC_NAME = u"Pump test"_s;
    const QString sound = File(u"pump.wav"_s, WavFile(500));
    TModalDialogDriver driver;
    bool playing = false;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* player = qobject_cast<TGraphMPlay*>(dialog);
        ASSERT_NE(player, nullptr);
        // Read inside the handler, while the modal window is open; the click that follows ends the
        // play.
        playing = player->IsInPlay;
        QTest::mouseClick(player->BTExit, Qt::LeftButton);
    });
    // False although the sound was played, and false again below for the text file, so the result
    // does not tell the two apart. The list of opened targets does.
    EXPECT_FALSE(ShowADCDocument(&document, sound));
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, u"Show document"_s);
    EXPECT_TRUE(playing);
    EXPECT_TRUE(opened.isEmpty());

    // The same document object is used again with another type. The driver has no handler for a
    // second dialog, and the path has to reach the opener unchanged.
    document.ADC_TYPE = u"TXT"_s;
    const QString text = File(u"notes.txt"_s, "plain\n");
    EXPECT_FALSE(ShowADCDocument(&document, text));
    EXPECT_EQ(opened, QStringList{text});
}

} // namespace
} // namespace TGraphMPlay_test
