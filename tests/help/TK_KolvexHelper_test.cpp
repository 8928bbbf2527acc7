/*
 * Checks the three jobs around the help window: the history of shown topics, the help zip held in
 * memory, and the online update. The zip tests write real zips into the local help folder, let the
 * helper open the one for the user language and read chapters through it as the global chapter
 * source. The update tests add a local HTTP server and a recording interaction, so that UpdateHelp
 * runs a whole download without a network or a user. Each failing update is followed by checks
 * that the files on disk and the chapter shown are still the old ones.
 */
#include "help/TK_KolvexHelper.h"

#include "config/KolvexStartupSteps.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_ObjectTypeInstall.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/util/KolvexInteraction.h"
#include "tests/help/Help_fixture.h"
#include "ui/forms/files/KolvexZipUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QTextDocument>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace TK_KolvexHelper_test {
namespace {

// ---- History ----

struct TStep {
    char Kind;   // 's' show, 'b' back, 'f' forward
    qint32 Id = 0;
};

// The state expected after the steps. List is the line that back and forward move along, and Act
// is an index into it, -1 when it is empty. Linear is the record of shown topics, which going back
// does not shorten. Last is a topic id, not an index.
struct THistoryCase {
    const char* Name;
    std::vector<TStep> Steps;
    std::vector<qint32> List;
    std::vector<qint32> Linear;
    qint32 Act;
    qint32 Last;
    const char* Prev;   // the hints afterwards
    const char* Next;
};

std::vector<qint32> ListOf(const TK_KolvexHelpHistory& h)
{
    std::vector<qint32> ids;
    for (int i = 0; i < h.Count(); ++i)
        ids.push_back(h.At(i).HelpID);
    return ids;
}

std::vector<qint32> LinearOf(const TK_KolvexHelpHistory& h)
{
    std::vector<qint32> ids;
    for (int i = 0; i < h.LinearCount(); ++i)
        ids.push_back(h.LinearAt(i).HelpID);
    return ids;
}

using HistoryTest = HelpTest;

TEST_F(HistoryTest, ShowBackAndForward)
{
    // One more than Linear holds: topic 1 drops out of it and 2 to 12 remain, while List keeps all
    // twelve.
    std::vector<TStep> twelve;
    for (qint32 id = 1; id <= 12; ++id)
        twelve.push_back({'s', id});
    // In "back to B, then D" the index is 2 after three topics and 1 after going back. Showing 4
    // then cuts 3 off List and puts 4 at index 2, but Linear keeps 3. Moving back or forward
    // leaves Last alone: "back beyond the first" ends at index 0 with Last still 2. Showing the
    // current topic again after going back adds nothing to List or Linear, yet it still cuts off
    // what lay ahead and sets Last.
    const THistoryCase cases[] = {
        {"nothing shown", {}, {}, {}, -1, -1, "Previous them", "Next theme"},
        {"a single topic", {{'s', 1}}, {1}, {1}, 0, 1, "Previous them", "Next theme"},
        {"the same topic twice", {{'s', 1}, {'s', 1}}, {1}, {1}, 0, 1, "Previous them", "Next theme"},
        {"back to B, then D", {{'s', 1}, {'s', 2}, {'s', 3}, {'b'}, {'s', 4}}, {1, 2, 4}, {1, 2, 3, 4}, 2, 4,
         "Previous them: T2", "Next theme"},
        {"back twice and forward", {{'s', 1}, {'s', 2}, {'s', 3}, {'b'}, {'b'}, {'f'}}, {1, 2, 3}, {1, 2, 3}, 1, 3,
         "Previous them: T1", "Next theme: T3"},
        {"back beyond the first", {{'s', 1}, {'s', 2}, {'b'}, {'b'}}, {1, 2}, {1, 2}, 0, 2, "Previous them",
         "Next theme: T2"},
        {"back, then the current topic again", {{'s', 1}, {'s', 2}, {'b'}, {'s', 1}}, {1}, {1, 2}, 0, 1,
         "Previous them", "Next theme"},
        {"twelve topics", twelve, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 11, 12,
         "Previous them: T11", "Next theme"},
    };
    for (const THistoryCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TK_KolvexHelpHistory history;
        std::vector<qint32> moved;
        for (const TStep& step : c.Steps) {
            if (step.Kind == 's')
                history.AddEntry(step.Id, QStringLiteral("T%1").arg(step.Id));
            else
                moved.push_back(step.Kind == 'b' ? history.GoPrev() : history.GoNext());
        }
        EXPECT_EQ(ListOf(history), c.List);
        EXPECT_EQ(LinearOf(history), c.Linear);
        EXPECT_EQ(history.ActEntry, c.Act);
        EXPECT_EQ(history.LastHelpClass, c.Last);
        QString prev, next;
        // Each answer before its hint is read (the arguments of one call have no order).
        const bool canGoPrev = history.CanGoPrev(prev);
        const bool canGoNext = history.CanGoNext(next);
        // A hint names its topic behind a colon only when the move is possible, so the colon must
        // agree with the answer.
        EXPECT_EQ(canGoPrev, prev.contains(u':'));
        EXPECT_EQ(canGoNext, next.contains(u':'));
        EXPECT_EQ(prev, QString::fromLatin1(c.Prev));
        EXPECT_EQ(next, QString::fromLatin1(c.Next));
    }
    // Going back and forward gives the ids and -1 at the ends.
    TK_KolvexHelpHistory history;
    history.AddEntry(5, QStringLiteral("Five"));
    history.AddEntry(6, QStringLiteral("Six"));
    // A move beyond either end gives -1 and changes nothing: the next step back still starts from
    // 6 and gives 5, and the last step forward starts from 5.
    EXPECT_EQ(history.GoNext(), -1);
    EXPECT_EQ(history.GoPrev(), 5);
    EXPECT_EQ(history.GoPrev(), -1);
    EXPECT_EQ(history.GoNext(), 6);
}

// ---- The help zip ----

// Writes a zip of the entries (name, content) to the path with the program's packer.
void WriteZip(const QString& path, const QList<QPair<QString, QByteArray>>& entries)
{
    // The packer works on files, so the entries are first written out here. The folder has to last
    // until the zip is made and is removed on return.
    QTemporaryDir source;
    TStringList files;
    for (const auto& [name, content] : entries) {
        const QString file = source.path() + u'/' + name;
        // Entry names carry a language folder, such as "ENGLISH/", which must exist before the
        // file can be opened.
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        files.Add(file);
    }
    QDir().mkpath(QFileInfo(path).path());
    // The folder with its trailing "/" is the part cut from the file paths, which leaves names
    // such as ENGLISH/H0000000069.RTF in the zip.
    ASSERT_TRUE(ZipFileList(files, source.path() + u'/', path, 0));
}

// Gives the zip as bytes, for tests that damage it, serve it or open it from memory. The file
// itself goes with its temporary folder on return.
QByteArray ZipBytes(const QList<QPair<QString, QByteArray>>& entries)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/x.zip");
    WriteZip(path, entries);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

class HelperTest : public HelpTest {
protected:
    void TearDown() override
    {
        // Freed before the base takes the program configuration away. This also runs after tests
        // that made no global helper or have freed it themselves.
        FreeGlobalHelper();
        HelpTest::TearDown();
    }
    // Loads a chapter as the help window would. The text comes from the globally installed source,
    // not from the helper passed in, which merely supplies the tree; the id must be in that tree.
    QString Chapter(const TK_KolvexHelper& helper, qint32 id)
    {
        QTextDocument document;
        helper.HelpRoot()->FindHelpClassByID(id)->RTFGetDocument(&document);
        return document.toPlainText();
    }
};

TEST_F(HelperTest, TheZipOfTheUserLanguageIsReadOnce)
{
    // The French chapter is an entry of the English zip; there is no zip for French alone.
    WriteZip(LocalRTF() + QStringLiteral("english.zip"),
             {{QStringLiteral("ENGLISH/H0000000069.RTF"), ChapterOf("English from the zip")},
              {QStringLiteral("FRENCH/H0000000069.RTF"), ChapterOf("Francais")}});
    WriteZip(LocalRTF() + QStringLiteral("german.zip"), {{QStringLiteral("GERMAN/H0000000069.RTF"), ChapterOf("Deutsch")}});
    CreateGlobalHelper();
    TK_KolvexHelper& helper = *KolvexHelper();
    EXPECT_EQ(KolvexHelpChapterSource(), &helper);
    EXPECT_EQ(helper.HelpZipName(), LocalRTF() + QStringLiteral("english.zip"));
    // Creating the helper already opens the zip, before any call of CheckCurrentHelpZip.
    EXPECT_EQ(helper.ZipFileReads(), 1);
    EXPECT_EQ(helper.HelpRoot()->SummaryCount(), 1012);
    helper.CheckCurrentHelpZip();
    // Language and zip are unchanged, so the check does not read the file again.
    EXPECT_EQ(helper.ZipFileReads(), 1);
    EXPECT_EQ(Chapter(helper, 69), QStringLiteral("English from the zip"));

    // A French user keeps the English zip and reads its French entries.
    SetLanguage(3);
    helper.CheckCurrentHelpZip();
    EXPECT_EQ(helper.ZipFileReads(), 1);
    EXPECT_EQ(Chapter(helper, 69), QStringLiteral("Francais"));
    SetLanguage(0);
    helper.CheckCurrentHelpZip();
    EXPECT_EQ(helper.ZipFileReads(), 2);
    EXPECT_EQ(helper.HelpZipName(), LocalRTF() + QStringLiteral("german.zip"));
    EXPECT_EQ(Chapter(helper, 69), QStringLiteral("Deutsch"));

    // Russian has no zip: none is open, the folder is read, and each call tries again.
    SetLanguage(4);
    WriteChapter(QStringLiteral("RUSSIAN"), 69, ChapterOf("From the folder"));
    helper.CheckCurrentHelpZip();
    EXPECT_TRUE(helper.HelpZipName().isEmpty());
    EXPECT_TRUE(helper.HelpZipContent().isEmpty());
    EXPECT_EQ(Chapter(helper, 69), QStringLiteral("From the folder"));
    helper.CheckCurrentHelpZip();
    // The counter counts attempts, not successes: English, German, and two for Russian that found
    // no file.
    EXPECT_EQ(helper.ZipFileReads(), 4);
    FreeGlobalHelper();
    EXPECT_EQ(KolvexHelper(), nullptr);
    EXPECT_EQ(KolvexHelpChapterSource(), nullptr);
}

TEST_F(HelperTest, ADamagedZipLeavesNoneOpen)
{
    const QString zip = LocalRTF() + QStringLiteral("english.zip");
    QByteArray bytes = ZipBytes({{QStringLiteral("ENGLISH/H0000000069.RTF"), ChapterOf("x")}});
    QFile file(zip);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A zip has its directory at the end, so the first half alone cannot be opened.
    file.write(bytes.left(bytes.size() / 2));
    file.close();
    WriteChapter(QStringLiteral("ENGLISH"), 69, ChapterOf("From the folder"));
    TK_KolvexHelper helper;
    // The constructor tries the file and ends without a zip instead of failing. A helper made this
    // way is not the chapter source yet, so the test installs it by hand.
    EXPECT_TRUE(helper.HelpZipName().isEmpty());
    SetKolvexHelpChapterSource(&helper);
    EXPECT_EQ(Chapter(helper, 69), QStringLiteral("From the folder"));
    helper.CheckCurrentHelpZip();
    // One attempt in the constructor and one in the check: as long as no zip is open, each check
    // tries again.
    EXPECT_EQ(helper.ZipFileReads(), 2);
}

TEST_F(HelperTest, MemoryZipReadsEntriesByName)
{
    const QByteArray bytes = ZipBytes({{QStringLiteral("ENGLISH/H0000000001.RTF"), "one"},
                                       {QStringLiteral("ENGLISH/H0000000002.RTF"), QByteArray(5000, 'z')}});
    TKolvexMemoryZip zip;
    ASSERT_TRUE(zip.Open(bytes));
    EXPECT_EQ(zip.EntryCount(), 2);
    // The prefix is compared without regard to case.
    EXPECT_TRUE(zip.HasEntryStartingWith(QStringLiteral("english/")));
    EXPECT_FALSE(zip.HasEntryStartingWith(QStringLiteral("GERMAN/")));
    QByteArray content;
    EXPECT_TRUE(zip.ReadEntry(QStringLiteral("ENGLISH/H0000000001.RTF"), content));
    EXPECT_EQ(content, QByteArray("one"));
    EXPECT_FALSE(zip.ReadEntry(QStringLiteral("ENGLISH/H0000000003.RTF"), content));
    // A failed read leaves the bytes of the last good one in place.
    EXPECT_EQ(content, QByteArray("one"));
    TKolvexUnzipLimits small;
    // The limit applies to the entry that is read: "one" fits, the 5000 bytes of the second entry
    // do not.
    small.MaxBytes = 1000;
    EXPECT_TRUE(ZipReadEntryFromMemory(bytes, QStringLiteral("ENGLISH/H0000000001.RTF"), content, small));
    EXPECT_FALSE(ZipReadEntryFromMemory(bytes, QStringLiteral("ENGLISH/H0000000002.RTF"), content, small));
    small.MaxEntries = 1;
    EXPECT_FALSE(zip.Open(bytes, small));
    // The zip was open from the first call, so a failed Open also gives up what was open before.
    EXPECT_FALSE(zip.IsOpen());
    EXPECT_FALSE(zip.Open(QByteArray("no zip at all")));
    // The closing record of a zip takes at least 22 bytes, so without the last ten it is
    // incomplete.
    EXPECT_FALSE(zip.Open(bytes.left(bytes.size() - 10)));
}

// ---- The update ----

// A local HTTP server answering each request through a handler; a stalled answer sends the head
// and part of the body and keeps the connection open.
class TServer {
public:
    // StallAfter is the number of body bytes to send before the answer stops; a negative value
    // sends the whole body.
    struct TAnswer {
        int Status = 200;
        QByteArray Body;
        qint64 StallAfter = -1;
    };
    // The server lives in the thread of the test, so it answers only while that thread runs an
    // event loop, as it does during a download.
    TServer()
    {
        QObject::connect(&FServer, &QTcpServer::pendingConnectionAvailable, [this] {
            // One signal can stand for several connections, so they are taken until none is left.
            while (QTcpSocket* socket = FServer.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // A request may arrive in pieces, so they are collected until the blank line
                    // that ends the head. The buffer is shared by all connections, so requests
                    // must come one after another.
                    FBuffer += socket->readAll();
                    const qsizetype end = FBuffer.indexOf("\r\n\r\n");
                    if (end < 0)
                        return;
                    // The second word of the request line is the path: "GET /Help/8/english.zip
                    // HTTP/1.1" gives /Help/8/english.zip.
                    const QByteArray path = FBuffer.left(end).split(' ').value(1);
                    FBuffer.clear();
                    Paths.append(QString::fromLatin1(path));
                    const TAnswer answer = Handler(path);
                    // The length is that of the full body even when the answer stalls, so the
                    // client goes on waiting for the rest.
                    QByteArray out = "HTTP/1.1 " + QByteArray::number(answer.Status) + " X\r\nContent-Length: "
                                     + QByteArray::number(answer.Body.size()) + "\r\n\r\n";
                    out += answer.StallAfter >= 0 ? answer.Body.left(answer.StallAfter) : answer.Body;
                    socket->write(out);
                    // Sends the bytes out before Stalled runs, so that the abort meets a transfer
                    // that has begun.
                    socket->flush();
                    if (answer.StallAfter >= 0 && Stalled)
                        Stalled();
                });
            }
        });
        // Port 0 lets the system pick a free port, which Base then reads back.
        FServer.listen(QHostAddress::LocalHost, 0);
    }
    QString Base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(FServer.serverPort()); }

    // Must be set before the first request, since calling an empty function throws.
    std::function<TAnswer(const QByteArray&)> Handler;
    // Called once a stalled answer has been sent.
    std::function<void()> Stalled;
    QStringList Paths;

private:
    QTcpServer FServer;
    QByteArray FBuffer;
};


class UpdateTest : public HelperTest {
protected:
    void SetUp() override
    {
        HelperTest::SetUp();
        // From here on notices and captions go to the recorder instead of a window. The guard is
        // released in TearDown, before the recorder itself is destroyed.
        FGuard = std::make_unique<TKInteractionGuard>(Interaction);
        SetObjectTypeServerBaseUrl(Server.Base());
        Good = ZipBytes({{QStringLiteral("ENGLISH/H0000000069.RTF"), ChapterOf("Downloaded")}});
        // Serve is read at each request, so a test changes the answer by setting it. A value
        // without a branch, such as "missing", gives 404.
        Server.Handler = [this](const QByteArray& path) -> TServer::TAnswer {
            if (Serve == "good")
                return {200, Good};
            if (Serve == "truncated")
                return {200, Good.left(Good.size() / 2)};
            if (Serve == "german")
                return {200, ZipBytes({{QStringLiteral("GERMAN/H0000000069.RTF"), ChapterOf("Deutsch")}})};
            if (Serve == "page")
                return {200, "<html>Not here</html>"};
            if (Serve == "stall")
                return {200, Good, 10};
            return {404, "none"};
        };
        // The working zip and the language folder before the update.
        WriteZip(LocalRTF() + QStringLiteral("english.zip"), {{QStringLiteral("ENGLISH/H0000000069.RTF"), ChapterOf("Old")}});
        WriteChapter(QStringLiteral("ENGLISH"), 69, ChapterOf("Folder"));
    }
    void TearDown() override
    {
        SetObjectTypeServerBaseUrl(QString());
        FGuard.reset();
        HelperTest::TearDown();
    }
    QByteArray ZipOnDisk()
    {
        QFile file(LocalRTF() + QStringLiteral("english.zip"));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    // Hidden files are listed too, so that a leftover of the download would show; folders are not
    // listed.
    QStringList Files() { return QDir(LocalRTF()).entryList(QDir::Files | QDir::Hidden); }

    TServer Server;
    QByteArray Serve = "good";
    QByteArray Good;
    TKRecordingInteraction Interaction;

private:
    std::unique_ptr<TKInteractionGuard> FGuard;
};

TEST_F(UpdateTest, AGoodDownloadReplacesTheZipAndTheFolder)
{
    CreateGlobalHelper();
    TK_KolvexHelper& helper = *KolvexHelper();
    EXPECT_EQ(Chapter(helper, 69), QStringLiteral("Old"));
    EXPECT_TRUE(helper.UpdateHelp());
    // One request for the whole update; its path is the base address plus Help/8/ and the name of
    // the zip.
    EXPECT_EQ(Server.Paths, QStringList{QStringLiteral("/Help/8/english.zip")});
    EXPECT_EQ(Interaction.Captions.value(0), QStringLiteral("Online update"));
    EXPECT_EQ(ZipOnDisk(), Good);
    EXPECT_EQ(helper.HelpZipName(), LocalRTF() + QStringLiteral("english.zip"));
    // UpdateHelp has opened the new zip itself; no check of the zip is called in between.
    EXPECT_EQ(Chapter(helper, 69), QStringLiteral("Downloaded"));
    EXPECT_FALSE(QFileInfo::exists(LocalRTF() + QStringLiteral("ENGLISH")));
    EXPECT_EQ(Files(), QStringList{QStringLiteral("english.zip")});
}

TEST_F(UpdateTest, ABadOrAbortedDownloadKeepsTheHelp)
{
    CreateGlobalHelper();
    TK_KolvexHelper& helper = *KolvexHelper();
    const QByteArray old = ZipOnDisk();
    // The user cancels in the action window while the stalled transfer runs.
    Server.Stalled = [this] {
        ASSERT_TRUE(Interaction.DownloadAbort);
        Interaction.DownloadAbort();
    };
    // The first three transfers complete but fail as a zip of the language: half a zip, a web
    // page, and a zip with German entries only. The fourth is cancelled after ten bytes, and the
    // last is refused by the server.
    for (const char* serve : {"truncated", "page", "german", "stall", "missing"}) {
        SCOPED_TRACE(serve);
        Serve = serve;
        // The recorder keeps its notices across the rounds, and the count below is per round.
        Interaction.Notices.clear();
        // An error status raises, while a bad or cancelled download returns false.
        if (Serve == "missing")
            EXPECT_THROW(helper.UpdateHelp(), EKolvexError);
        else
            EXPECT_FALSE(helper.UpdateHelp());
        EXPECT_EQ(ZipOnDisk(), old);
        EXPECT_EQ(Files(), QStringList{QStringLiteral("english.zip")});
        EXPECT_TRUE(QFileInfo::exists(LocalRTF() + QStringLiteral("ENGLISH/H0000000069.RTF")));
        EXPECT_EQ(helper.HelpZipName(), LocalRTF() + QStringLiteral("english.zip"));
        // The helper must still read from the old zip: "Folder" here would mean that it was left
        // without one.
        EXPECT_EQ(Chapter(helper, 69), QStringLiteral("Old"));
        // A completed download that is no zip of the language says so.
        if (Serve == "truncated" || Serve == "page" || Serve == "german") {
            ASSERT_EQ(Interaction.Notices.size(), 1);
            EXPECT_EQ(Interaction.Notices[0].Caption, QStringLiteral("Error"));
            EXPECT_TRUE(Interaction.Notices[0].Msg.contains(Server.Base() + QStringLiteral("Help/8/english.zip")));
        } else {
            EXPECT_TRUE(Interaction.Notices.isEmpty());
        }
    }
}

TEST_F(UpdateTest, TheAuthoringFolderIsRefusedBeforeAnythingIsMade)
{
    // Both kinds of slash are accepted, and so is a folder further down. The match respects the
    // case and needs both folder names in a row, as the two refusals below show.
    for (const char* folder : {"/data/1 - Produkt Kolvex/KolvexHelp/", "C:\\Help\\1 - Produkt Kolvex\\KolvexHelp\\RTF\\"})
        EXPECT_TRUE(KolvexHelpIsAuthoringFolder(QString::fromLatin1(folder))) << folder;
    for (const char* folder : {"/data/1 - produkt kolvex/KolvexHelp/", "/data/1 - Produkt Kolvex/Help/"})
        EXPECT_FALSE(KolvexHelpIsAuthoringFolder(QString::fromLatin1(folder))) << folder;

    const QString authoring = Dir.path() + QStringLiteral("/1 - Produkt Kolvex/KolvexHelp/");
    // Set before the helper is made, since its constructor already looks for a zip in this folder.
    ProgramConfig()->LocalRTFFolder = authoring;
    TK_KolvexHelper helper;
    EXPECT_FALSE(helper.UpdateHelp());
    ASSERT_EQ(Interaction.Notices.size(), 1);
    EXPECT_EQ(Interaction.Notices[0].Caption, QStringLiteral("Error"));
    EXPECT_EQ(Interaction.Notices[0].Msg,
              QStringLiteral("Ein Hilfeupdate mit dem Helpmaker bzw. im Helpmaker Verzeichnis ist nicht gestattet."));
    EXPECT_EQ(Interaction.Notices[0].DlgType, mtInformation);
    // The refusal comes before the folder is made and before any request goes out.
    EXPECT_FALSE(QFileInfo::exists(Dir.path() + QStringLiteral("/1 - Produkt Kolvex")));
    EXPECT_TRUE(Server.Paths.isEmpty());
}

TEST_F(UpdateTest, AMissingHelpFolderIsMade)
{
    // Two levels are missing, "new" and "help". The constructor finds no zip there, and the update
    // makes the folders, stores the download and opens it.
    const QString fresh = Dir.path() + QStringLiteral("/new/help/");
    ProgramConfig()->LocalRTFFolder = fresh;
    TK_KolvexHelper helper;
    EXPECT_TRUE(helper.UpdateHelp());
    EXPECT_EQ(helper.HelpZipName(), fresh + QStringLiteral("english.zip"));
}

} // namespace
} // namespace TK_KolvexHelper_test
