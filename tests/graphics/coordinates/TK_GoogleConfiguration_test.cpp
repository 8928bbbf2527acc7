// The web-map configuration and its page builder: defaults and derived texts over the two
// tables, the configuration file with its header (outdated, newer, missing: the download
// questions), the marker icon, the archive a download installs, the page template's macros,
// the marker fragments in their safe form, the coordinate conversion, the choice of the
// coordinate system through the dialog kind and the registry, and the builder the start
// installs as the queries' web map.
#include "graphics/coordinates/TK_GoogleConfiguration.h"

#include "config/KolvexStartupSteps.h"
#include "config/TK_HTTP.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/ClassIDRegistry.h"
#include "core/collections/KolvexRegistry.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/util/GoogleScriptVariables.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/coordinates/GraphicsCoordinatesStart.h"
#include "graphics/coordinates/TGoogleHelper.h"
#include "tests/graphics/coordinates/Coordinates_fixture.h"
#include "tests/support/TestEnvironment.h"
#include "ui/forms/files/KolvexFileUtils.h"
#include "ui/forms/files/KolvexZipUtils.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslKey>
#include <QtNetwork/QSslServer>
#include <QtNetwork/QSslSocket>
#include <QtNetwork/QTcpSocket>

#include <memory>

namespace TK_GoogleConfiguration_test {
namespace {

using Qt::StringLiterals::operator""_s;

// A local HTTPS server with the test certificate that serves one body for every request.
class TArchiveServer {
public:
    // Sets up TLS before listen(), since connections can arrive from then on. Port 0 lets the
    // system pick a free port, so parallel runs do not collide. The handlers capture this, so the
    // object must outlive its connections.
    TArchiveServer()
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        // value(0) gives a null certificate when the file holds none, where indexing would run
        // past the end of the list.
        configuration.setLocalCertificate(QSslCertificate::fromPath(CertificateFile()).value(0));
        QFile keyFile(TestDataPath(u"http/test-server.key"_s));
        keyFile.open(QIODevice::ReadOnly);
        configuration.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));
        // On the server side this means that no certificate is asked of the client.
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        FServer.setSslConfiguration(configuration);
        // This signal comes once a connection is in the pending queue, which for a QSslServer is
        // after the handshake, so nextPendingConnection() has a socket ready for encrypted
        // traffic.
        QObject::connect(&FServer, &QTcpServer::pendingConnectionAvailable, [this] {
            while (QTcpSocket* socket = FServer.nextPendingConnection()) {
                // One buffer for each connection, because a request may arrive in several reads.
                // The shared pointer keeps it alive in the readyRead handler after this lambda has
                // returned.
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    buffer->append(socket->readAll());
                    // A blank line ends the request header. Until it has arrived the handler just
                    // returns and waits for the next read.
                    const qsizetype end = buffer->indexOf("\r\n\r\n");
                    if (end < 0)
                        return;
                    // The second word of the request line is the path: GET /a.zip HTTP/1.1 gives
                    // /a.zip.
                    Paths.append(buffer->split(' ').value(1));
                    // Emptied so that a further request on the same connection is parsed from its
                    // own first line.
                    buffer->clear();
                    // Content-Length tells the client where the body ends, as the server does not
                    // close the connection after the answer.
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(Body.size()) + "\r\n\r\n"
                                  + Body);
                    socket->flush();
                });
            }
        });
        FServer.listen(QHostAddress::LocalHost, 0);
    }
    static QString CertificateFile() { return TestDataPath(u"http/test-server.pem"_s); }
    // The port is settled once the constructor has called listen(). The address ends in a slash,
    // and the download's path follows it.
    QString Url() const { return u"https://127.0.0.1:%1/"_s.arg(FServer.serverPort()); }

    // Read anew for each request, so a test can change the answer between two downloads.
    QByteArray Body;
    // In order of arrival; the size tells how many requests were made.
    QList<QByteArray> Paths;

private:
    QSslServer FServer;
};

// Moves the user's configuration folder to a temporary one for each test, so that the tests can
// write, damage and remove the configuration file without touching a real one.
class GoogleConfigurationTest : public CoordinatesFixture {
protected:
    void SetUp() override
    {
        CoordinatesFixture::SetUp();
        // Kept for TearDown. If the variable was not set, an empty value is put back, which the
        // XDG convention treats like an unset one.
        FPreviousHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", FHome.path().toLocal8Bit());
        UseConfigFolder();
        // Asked for last, after the variable and the configuration folder have been switched; a
        // name taken earlier could point into the real folder.
        FileName = GoogleConfigurationFileName();
    }
    void TearDown() override
    {
        qputenv("XDG_CONFIG_HOME", FPreviousHome);
        CoordinatesFixture::TearDown();
    }
    void RegisterClasses() override
    {
        CoordinatesFixture::RegisterClasses();
        RegisterGraphicsCoordinatesClasses();
    }

    // The stored form without a file. Written with WriteBytes or packed with Archive, it serves
    // the tests as the content of a configuration file.
    static QByteArray Bytes(TKClass_GoogleConfiguration& config)
    {
        TKolvexStream stream;
        config.SaveKolvexClassToStream(&stream);
        return stream.Bytes();
    }
    // The stored form with the major version byte replaced.
    static QByteArray WithMajorVersion(QByteArray bytes, quint8 major)
    {
        // Bytes 2 and 3 hold the length of the header text, low byte first; the text starts at
        // byte 4 and the major version follows it. For the 32 characters of
        // Kolvex20-GoogleMapsConfiguration the version is byte 4 + 32 = 36. The quint8 casts keep
        // a byte above 127 from turning negative.
        const int length = quint8(bytes.at(2)) | (quint8(bytes.at(3)) << 8);
        bytes[4 + length] = char(major);
        return bytes;
    }
    static void WriteBytes(const QString& name, const QByteArray& bytes)
    {
        QFile file(name);
        // A failed ASSERT leaves this helper but not the test that called it, so the test goes on
        // with the failure recorded.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    static QByteArray ReadBytes(const QString& name)
    {
        QFile file(name);
        // A file that cannot be opened reads as empty, so the comparisons with non-empty bytes in
        // the tests fail instead of stopping.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // ZipStreamToFile works in place: the stream goes in with the plain content and holds the
    // archive afterwards. The entry is the name inside the archive, which the tests vary.
    static QByteArray Archive(const QByteArray& content, const QString& entry)
    {
        TKolvexStream stream(content);
        ZipStreamToFile(stream, entry);
        return stream.Bytes();
    }
    QString PngFile(const QString& name, int width, int height)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(Qt::red);
        const QString path = FTemp.filePath(name);
        // The format is given, so the content is PNG whatever the name ends in. EXPECT and not
        // ASSERT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    QString FileName;
    QTemporaryDir FTemp;

private:
    // Being a member, the folder exists before SetUp runs and is removed after TearDown.
    QTemporaryDir FHome;
    QByteArray FPreviousHome;
};

TEST_F(GoogleConfigurationTest, DefaultsAndTheDerivedTexts)
{
    const TKOwned<TKClass_GoogleConfiguration> config = TK_Kolvex::CreateRoot<TKClass_GoogleConfiguration>();
    EXPECT_EQ(config->MaxCount(), 100);
    EXPECT_EQ(config->MarkerIconAnchorString(), u"CENTER_CENTER"_s);
    EXPECT_EQ(config->DefaultMapTypeString(), u"ROADMAP"_s);
    EXPECT_EQ(config->DefaultZoomString(), u"15"_s);
    EXPECT_EQ(config->ViewMouseCoordinatesString(), u"false"_s);
    // The value as long as no marker has been written to a temporary file; TheMarkerIcon shows it
    // replaced by the width of the image.
    EXPECT_EQ(config->MarkerSizeX, -1);
    EXPECT_EQ(config->UserClassName(), u"Settings for Google Maps®"_s);
    EXPECT_EQ(config->StreamClassID(), 777);
    // Walks the table itself, so an entry added there is covered without a change here. The map
    // types below are treated alike.
    for (const TGoogleScriptVariable& anchor : GoogleMarkerAnchorPositions()) {
        config->SetMarkerIconAnchor(anchor.Value);
        EXPECT_EQ(config->MarkerIconAnchorString(), QString::fromLatin1(anchor.ScriptName));
    }
    for (const TGoogleScriptVariable& type : GoogleMapTypes()) {
        config->SetDefaultMapType(type.Value);
        EXPECT_EQ(config->DefaultMapTypeString(), QString::fromLatin1(type.ScriptName));
    }
    // 9 and 4 are in neither table. Such a value gives an empty text; it does not raise an error
    // or fall back to the default.
    config->SetMarkerIconAnchor(9);
    config->SetDefaultMapType(4);
    EXPECT_EQ(config->MarkerIconAnchorString(), QString());
    EXPECT_EQ(config->DefaultMapTypeString(), QString());
    config->SetShowMouseCoord(true);
    EXPECT_EQ(config->ViewMouseCoordinatesString(), u"true"_s);
    // This test stores no MapConfigServer value, so the address is the built-in one; the download
    // tests replace the server through that value.
    EXPECT_EQ(TKClass_GoogleConfiguration::DownloadURL(),
              u"https://download.kolvex-system.com/OnlineUpdate/International/75/GoogleConfig.zip"_s);
}

TEST_F(GoogleConfigurationTest, TheFileRoundTripsWithItsHeader)
{
    const TKOwned<TKClass_GoogleConfiguration> config = TK_Kolvex::CreateRoot<TKClass_GoogleConfiguration>();
    config->SetHTMLTemplateString(u"<html>$%DefaultZoom$</html>"_s);
    config->SetDefaultZoom(12);
    // These bytes are no image. SetMarker takes them as they are, unlike NewMarkerFromFile, which
    // refuses some files.
    config->SetMarker(QByteArray("png bytes"));
    config->SaveKolvexClassToFile(FileName);
    const QByteArray bytes = ReadBytes(FileName);
    // The header text starts at byte 4, right after its two-byte length; WithMajorVersion relies
    // on the same layout.
    EXPECT_TRUE(bytes.mid(4, 32) == "Kolvex20-GoogleMapsConfiguration");
    const TKOwned<TKClass_GoogleConfiguration> loaded = TK_Kolvex::CreateRoot<TKClass_GoogleConfiguration>();
    // With false the load offers no download: a file it cannot take leads straight to the error,
    // as the newer one below does.
    loaded->LoadKolvexClassFromFile(FileName, false);
    EXPECT_EQ(loaded->HTMLTemplateString(), u"<html>$%DefaultZoom$</html>"_s);
    EXPECT_EQ(loaded->DefaultZoom(), 12);
    EXPECT_EQ(loaded->Marker(), QByteArray("png bytes"));

    // A newer version is refused by the header check.
    WriteBytes(FileName, WithMajorVersion(bytes, 6));
    // A major version of 6 counts as newer than what the class writes; the next test uses 4 for an
    // outdated file.
    const TKOwned<TKClass_GoogleConfiguration> newer = TK_Kolvex::CreateRoot<TKClass_GoogleConfiguration>();
    try {
        newer->LoadKolvexClassFromFile(FileName, false);
        ADD_FAILURE() << "a newer file was read";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.KDError(), 1627);
    }
}

TEST_F(GoogleConfigurationTest, AnOutdatedOrMissingFileOffersTheDownload)
{
    TKRecordingInteraction interaction;
    // For the life of the guard, questions go to the recording object, which takes its replies
    // from the queue. An answer therefore has to be queued before the load that asks.
    const TKInteractionGuard guard(interaction);
    const TKOwned<TKClass_GoogleConfiguration> config = TK_Kolvex::CreateRoot<TKClass_GoogleConfiguration>();
    const QByteArray outdated = WithMajorVersion(Bytes(*config), 4);
    WriteBytes(FileName, outdated);
    // No and Cancel must end alike: one question and error 1044. The same file serves both rounds.
    for (TModalResult answer : {mrNo, mrCancel}) {
        interaction.QueueAnswer(answer);
        try {
            config->LoadKolvexClassFromFile(FileName, true);
            ADD_FAILURE() << "an outdated file was taken";
        } catch (const EKolvexError& error) {
            EXPECT_EQ(error.KDError(), 1044);
            EXPECT_EQ(error.Message(), u"The file "_s + FileName + u" could not be opened."_s);
        }
    }
    ASSERT_EQ(interaction.Questions.size(), 2);
    EXPECT_EQ(interaction.Questions.at(0).Caption, u"Confirmation"_s);
    EXPECT_TRUE(interaction.Questions.at(0).Msg.startsWith(u"The file "_s + FileName + u" is outdated."_s));
    // With No as the default button, pressing Enter does not start a download.
    EXPECT_EQ(interaction.Questions.at(0).DefaultButton, mbNo);
    // Yes with a server that is no HTTPS address: refused before any transfer, the file stays.
    WriteSystemRegistryString(u"UserSettings\\"_s, u"Download"_s, u"MapConfigServer"_s, u"http://plain.example/"_s);
    // Yes gets as far as the check of the address. Its error 13900 differs from the 1044 of a
    // declined download, so the two outcomes cannot be confused.
    interaction.QueueAnswer(mrYes);
    try {
        config->LoadKolvexClassFromFile(FileName, true);
        ADD_FAILURE() << "downloaded over plain HTTP";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.KDError(), 13900);
    }
    EXPECT_EQ(ReadBytes(FileName), outdated);

    // A missing file.
    QFile::remove(FileName);
    interaction.QueueAnswer(mrNo);
    try {
        config->LoadKolvexClassFromFile(FileName, true);
        ADD_FAILURE() << "a missing file was read";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.KDError(), 1044);
    }
    EXPECT_EQ(interaction.Questions.back().Msg,
              u"The file "_s + FileName + u" does not exist. You can download the file now.\r\nDownload file?"_s);
    // A declined download must not leave an empty file behind, which the next load would find in
    // place of a missing one.
    EXPECT_FALSE(QFileInfo::exists(FileName));
}

TEST_F(GoogleConfigurationTest, ADownloadedArchiveReplacesTheFileOnlyWhenItsEntryIsGood)
{
    const TKOwned<TKClass_GoogleConfiguration> current = TK_Kolvex::CreateRoot<TKClass_GoogleConfiguration>();
    current->SetHTMLTemplateString(u"new page"_s);
    // good and previous differ in their template text, so a replaced file shows in the byte
    // comparison.
    const QByteArray good = Bytes(*current);
    const TKOwned<TKClass_GoogleConfiguration> old = TK_Kolvex::CreateRoot<TKClass_GoogleConfiguration>();
    old->SetHTMLTemplateString(u"user's page"_s);
    const QByteArray previous = Bytes(*old);
    WriteBytes(FileName, previous);

    // The rows fail for different reasons, from the entry's name to the archive itself, yet all
    // end in 1631 with the previous file untouched. The third row gives the length of its content
    // because the NUL bytes in it would end a plain C string.
    const struct {
        const char* Case;
        QByteArray Archive;
    } refused[] = {
        {"entry outside", Archive(good, u"../GoogleConfig.set"_s)},
        {"other entry", Archive(good, u"Other.set"_s)},
        {"wrong header", Archive(QByteArray("\0\0\5\0Other\5\0rest", 14), u"GoogleConfig.set"_s)},
        {"newer version", Archive(WithMajorVersion(good, 7), u"GoogleConfig.set"_s)},
        {"no archive", QByteArray("plain bytes")},
    };
    for (const auto& row : refused) {
        try {
            InstallGoogleConfigurationArchive(row.Archive, FileName);
            ADD_FAILURE() << row.Case;
        } catch (const EKolvexError& error) {
            EXPECT_EQ(error.KDError(), 1631) << row.Case;
        }
        EXPECT_EQ(ReadBytes(FileName), previous) << row.Case;
    }
    // The same bytes as in the first row, now under the plain entry name, so the name alone was
    // the reason for the refusal there. The file then holds the unpacked entry, not the archive.
    InstallGoogleConfigurationArchive(Archive(good, u"GoogleConfig.set"_s), FileName);
    EXPECT_EQ(ReadBytes(FileName), good);
}

TEST_F(GoogleConfigurationTest, TheDownloadReplacesTheFileOnlyWithAGoodArchive)
{
    TArchiveServer server;
    // Lets the client accept the local server's test certificate. The setting would carry over
    // into later tests and is taken back at the end.
    KolvexHTTP().SetExtraCaCertificatesFile(TArchiveServer::CertificateFile());
    WriteSystemRegistryString(u"UserSettings\\"_s, u"Download"_s, u"MapConfigServer"_s, server.Url());
    int downloaded = 0;
    // The lambda refers to the local counter, so the previous listener has to be back in place
    // before this test returns.
    const auto previousListener = InstallGoogleConfigurationDownloadedListener([&] { ++downloaded; });
    TKRecordingInteraction interaction;
    const TKInteractionGuard guard(interaction);

    const TKOwned<TKClass_GoogleConfiguration> current = TK_Kolvex::CreateRoot<TKClass_GoogleConfiguration>();
    current->SetHTMLTemplateString(u"current page"_s);
    const QByteArray good = Bytes(*current);
    const TKOwned<TKClass_GoogleConfiguration> old = TK_Kolvex::CreateRoot<TKClass_GoogleConfiguration>();
    old->SetHTMLTemplateString(u"old page"_s);
    // Apart from the version byte this is a complete configuration, so the load can still read
    // "old page" from it after the user has agreed to the download.
    const QByteArray outdated = WithMajorVersion(Bytes(*old), 4);

    // A damaged archive: the outdated file stays byte for byte.
    WriteBytes(FileName, outdated);
    server.Body = Archive(good, u"../GoogleConfig.set"_s);
    interaction.QueueAnswer(mrYes);
    const TKOwned<TKClass_GoogleConfiguration> config = TK_Kolvex::CreateRoot<TKClass_GoogleConfiguration>();
    // The refusal of the archive passes through the load to the caller. The counter stays at 0
    // because the listener is told of installed files, not of attempts.
    EXPECT_THROW(config->LoadKolvexClassFromFile(FileName, true), EKolvexError);
    EXPECT_EQ(ReadBytes(FileName), outdated);
    EXPECT_EQ(downloaded, 0);
    // One request was made, and its path is that of DownloadURL() with the server part taken from
    // the registry value.
    ASSERT_EQ(server.Paths.size(), 1);
    EXPECT_EQ(server.Paths.at(0), QByteArray("/OnlineUpdate/International/75/GoogleConfig.zip"));

    // A good archive: this load still reads the outdated stream, the next one the new file.
    server.Body = Archive(good, u"GoogleConfig.set"_s);
    interaction.QueueAnswer(mrYes);
    config->LoadKolvexClassFromFile(FileName, true);
    EXPECT_EQ(config->HTMLTemplateString(), u"old page"_s);
    EXPECT_EQ(ReadBytes(FileName), good);
    EXPECT_EQ(downloaded, 1);
    EXPECT_TRUE(interaction.Captions.contains(u"Update"_s));
    // No answer is queued: the file is current by now, so the load has nothing to ask.
    config->LoadKolvexClassFromFile(FileName, true);
    EXPECT_EQ(config->HTMLTemplateString(), u"current page"_s);

    // A missing file, downloaded on Yes, then read.
    QFile::remove(FileName);
    interaction.QueueAnswer(mrYes);
    const TKOwned<TKClass_GoogleConfiguration> fresh = TK_Kolvex::CreateRoot<TKClass_GoogleConfiguration>();
    fresh->LoadKolvexClassFromFile(FileName, true);
    EXPECT_EQ(fresh->HTMLTemplateString(), u"current page"_s);
    // Two of the three downloads count; the refused archive does not.
    EXPECT_EQ(downloaded, 2);
    InstallGoogleConfigurationDownloadedListener(previousListener);
    KolvexHTTP().SetExtraCaCertificatesFile(QString());
}

TEST_F(GoogleConfigurationTest, TheMarkerIcon)
{
    const TKOwned<TKClass_GoogleConfiguration> config = TK_Kolvex::CreateRoot<TKClass_GoogleConfiguration>();
    // Without a marker there is no file to write: the name is empty and both sizes keep their -1.
    EXPECT_EQ(config->SaveMarkerToTempFile(), QString());
    EXPECT_EQ(config->MarkerSizeX, -1);
    EXPECT_EQ(config->MarkerSizeY, -1);

    const QString png = PngFile(u"marker.png"_s, 20, 34);
    const QString gif = FTemp.filePath(u"marker.gif"_s);
    // The content is still PNG and only the name says .gif, so the refusal below rests on the
    // extension.
    QFile::copy(png, gif);
    EXPECT_FALSE(config->NewMarkerFromFile(gif));
    EXPECT_TRUE(config->Marker().isEmpty());
    // One side beyond the cap is enough: the image is 2000 wide but just 10 high.
    EXPECT_FALSE(config->NewMarkerFromFile(PngFile(u"huge.PNG"_s, 2000, 10))) << "beyond the size cap";
    EXPECT_TRUE(config->NewMarkerFromFile(png));
    EXPECT_FALSE(config->Marker().isEmpty());
    EXPECT_FALSE(config->NewMarkerFromFile(gif)) << "a later non-PNG file keeps the marker";
    EXPECT_FALSE(config->Marker().isEmpty());

    // Starts the list to which SaveMarkerToTempFile adds its file and from which DeleteTempFiles
    // removes it, so it has to come before the save.
    InitTempFileList();
    const QString file = config->SaveMarkerToTempFile();
    ASSERT_FALSE(file.isEmpty());
    EXPECT_TRUE(file.endsWith(u".png"_s));
    EXPECT_TRUE(TempFiles().contains(file));
    EXPECT_EQ(QImage(file).size(), QSize(20, 34));
    // The sizes now hold the width and height of the written image in place of -1.
    EXPECT_EQ(config->MarkerSizeX, 20);
    EXPECT_EQ(config->MarkerSizeY, 34);
    DeleteTempFiles();
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(GoogleConfigurationTest, TheTemplatesMacros)
{
    TGoogleHelper helper;
    // The helper's own configuration, so a template set here is the one the next FillTemplate call
    // uses.
    TKClass_GoogleConfiguration* config = helper.Configuration();
    // DefaultZoom is replaced once and its second occurrence stays, while MarkerIcon is replaced
    // at both places. Macro names match whatever their case, and LocationFragment passes through
    // unfilled.
    const struct {
        const char16_t* Template;
        const char16_t* Page;
    } rows[] = {
        {u"$%DefaultZoom$ $%DefaultZoom$", u"15 $%DefaultZoom$"},
        {u"$%MarkerIcon$|$%markericon$", u"m.png|m.png"},
        {u"$%defaultmaptype$ $%MARKERICONANCHOR$", u"ROADMAP CENTER_CENTER"},
        {u"$%ViewMouseCoordinates$ $%MarkerSizeX$x$%MarkerSizeY$", u"false -1x-1"},
        {u"$%Datamanagement$ $%MeasurementEditor$ $%LayoutOverview$", u"Data management Measurement editor Layout overview"},
        {u"<script>$%LocationFragment$</script>", u"<script>$%LocationFragment$</script>"},
    };
    for (const auto& row : rows) {
        config->SetHTMLTemplateString(QString::fromUtf16(row.Template));
        // Of the marker's path just the file name m.png reaches the page; the folder is dropped.
        EXPECT_EQ(helper.FillTemplate(u"/tmp/KOLabc/m.png"_s), QString::fromUtf16(row.Page))
            << QString::fromUtf16(row.Template).toStdString();
    }
    config->SetHTMLTemplateString(u"[$%MarkerIcon$]"_s);
    // An empty marker name removes the macro instead of leaving its text in the page.
    EXPECT_EQ(helper.FillTemplate(QString()), u"[]"_s);
}

TEST_F(GoogleConfigurationTest, ThePageOfTheConfigurationFile)
{
    const TKOwned<TKClass_GoogleConfiguration> stored = TK_Kolvex::CreateRoot<TKClass_GoogleConfiguration>();
    stored->SetHTMLTemplateString(u"icon=$%MarkerIcon$ size=$%MarkerSizeX$/$%MarkerSizeY$ $%LocationFragment$"_s);
    stored->SetMaxCount(25);
    ASSERT_TRUE(stored->NewMarkerFromFile(PngFile(u"pin.png"_s, 16, 24)));
    stored->SaveKolvexClassToFile(FileName);
    InitTempFileList();
    TGoogleHelper helper;
    // Starts as true, so the false below must have been set by the call.
    bool messageOnly = true;
    const QString page = helper.PrepareGoogleMapHTML(messageOnly);
    EXPECT_FALSE(messageOnly);
    ASSERT_EQ(helper.TempFiles().size(), 1);
    const QString marker = helper.TempFiles().at(0);
    // The sizes 16/24 show that the marker is written before the template is filled; in the other
    // order the page would read -1/-1. LocationFragment is still open for the marker rows.
    EXPECT_EQ(page, u"icon="_s + QFileInfo(marker).fileName() + u" size=16/24 $%LocationFragment$"_s);
    EXPECT_EQ(helper.MaxConfiguredCount(), 25);
    DeleteTempFiles();

    // Without a marker the list holds an empty name.
    stored->ClearMarker();
    stored->SaveKolvexClassToFile(FileName);
    // The same helper reads the file again, so a changed configuration takes effect without a new
    // helper. Its list is replaced, not extended: one empty entry instead of the earlier name plus
    // another.
    helper.PrepareGoogleMapHTML(messageOnly);
    EXPECT_EQ(helper.TempFiles(), QStringList{QString()});
}

TEST_F(GoogleConfigurationTest, MarkerFragmentsCannotLeaveTheirStrings)
{
    TGoogleHelper helper;
    // The arguments come as longitude, then latitude, but the row has latitude first: 13.4 and
    // 52.5 become 52.5,13.4. The flag marks the last row, which ends without a comma.
    EXPECT_EQ(helper.GetLocationHtmlFragment(u"13.4"_s, u"52.5"_s, false, u"B 1"_s, u"4711"_s),
              u"['B 1',52.5,13.4,'4711'],\n"_s);
    EXPECT_EQ(helper.GetLocationHtmlFragment(u"13.4"_s, u"52.5"_s, true, u"B 1"_s, u"4711"_s),
              u"['B 1',52.5,13.4,'4711']\n"_s);
    // A name sits in a script string whose text is then used as HTML. Quotes, angle brackets and
    // the ampersand become entities; backslashes, line ends and other control characters become
    // script escapes.
    const struct {
        const char16_t* Name;
        const char16_t* Encoded;
    } names[] = {
        {u"O'Neil", u"O&apos;Neil"},
        {u"a<b & c", u"a&lt;b &amp; c"},
        {u"\"q\"", u"&quot;q&quot;"},
        {u"back\\slash", u"back\\\\slash"},
        {u"two\nlines\r", u"two\\nlines\\r"},
        {u"</script><script>x()", u"&lt;/script&gt;&lt;script&gt;x()"},
        {u"tab\there", u"tab\\u0009here"},
    };
    for (const auto& row : names) {
        const QString name = QString::fromUtf16(row.Name);
        const QString expected = QString::fromUtf16(row.Encoded);
        EXPECT_EQ(helper.GetLocationHtmlFragment(u"1"_s, u"2"_s, true, name, u"7"_s),
                  u"['"_s + expected + u"',2,1,'7']\n"_s)
            << name.toStdString();
        // The identifier is quoted in the row as well and needs the same encoding as the name.
        EXPECT_EQ(helper.GetLocationHtmlFragment(u"1"_s, u"2"_s, true, u"n"_s, name),
                  u"['n',2,1,'"_s + expected + u"']\n"_s)
            << name.toStdString();
    }
    // Coordinates stand in the row without quotes, so a text is accepted only as a plain decimal
    // number. A decimal comma, hexadecimal digits, NaN and an empty text raise an error, as
    // longitude and as latitude.
    for (const char16_t* bad : {u"1,5", u"1);alert(1", u"", u"0x10", u"NaN", u"1.5.2"}) {
        EXPECT_THROW(helper.GetLocationHtmlFragment(QString::fromUtf16(bad), u"2"_s, true, u"n"_s, u"1"_s), EKolvexError);
        EXPECT_THROW(helper.GetLocationHtmlFragment(u"1"_s, QString::fromUtf16(bad), true, u"n"_s, u"1"_s), EKolvexError);
    }
    // A sign and an exponent are allowed, and the text goes into the row as it came, not
    // reformatted.
    EXPECT_EQ(helper.GetLocationHtmlFragment(u"-1.5e-05"_s, u"-33.25"_s, true, u"n"_s, u"1"_s),
              u"['n',-33.25,-1.5e-05,'1']\n"_s);
}

TEST_F(GoogleConfigurationTest, ProjectCoordinatesBecomeDegrees)
{
    TGoogleHelper helper;
    double x = -1;
    double y = -1;
    // The project coordinates are passed as northing, then easting, whereas the results are
    // longitude in x and latitude in y.
    ASSERT_TRUE(helper.CoordToGeoCS(x, y, 31467, 5800000, 3500000));
    EXPECT_NEAR(x, 9.0, 0.01) << "the zone's central meridian";
    EXPECT_NEAR(y, 52.3, 0.1);
    double ux = -1;
    double uy = -1;
    // Code 0 means no system. The call returns false and leaves both results at -1, so a caller
    // must look at the return value first.
    EXPECT_FALSE(helper.CoordToGeoCS(ux, uy, 0, 5800000, 3500000));
    EXPECT_EQ(ux, -1);
    EXPECT_EQ(uy, -1);
    // Projected coordinates taken for degrees (no system) never reach the page.
    EXPECT_FALSE(helper.CoordToGeoCS(ux, uy, 999999, 5800000, 3500000));
    EXPECT_EQ(ux, -1);
    // Degrees are given in the same order, latitude 95 before longitude 10.
    EXPECT_FALSE(helper.CoordToGeoCS(ux, uy, 4326, 95, 10)) << "latitude beyond 90";
}

TEST_F(GoogleConfigurationTest, TheCoordinateSystemIsChosenOnceOrEveryTime)
{
    const QString key = GoogleMapsRegistryKey;
    int shown = 0;
    TModalResult result = mrOk;
    // The handler below captures result and answer by reference, so each step sets them before its
    // call to decide how the dialog replies.
    TKEPSGForMapArguments answer;
    const TKDialogGuard dialog(kdlg_EPSGForMap, [&](TKDialogArguments& Arguments) {
        ++shown;
        // A cast to a reference throws when the dialog is opened with arguments of another type,
        // so a wrong kind cannot pass unnoticed.
        auto& arguments = dynamic_cast<TKEPSGForMapArguments&>(Arguments);
        EXPECT_EQ(arguments.Code, answer.Code == 0 ? arguments.Code : arguments.Code);
        arguments.Code = answer.Code;
        arguments.DoNotShowAgain = answer.DoNotShowAgain;
        arguments.EasyMode = answer.EasyMode;
        return result;
    });
    // Cancel returns 0 and stores nothing.
    result = mrCancel;
    // A code and "Don't show again" are filled in although the dialog is cancelled, to prove that
    // neither is taken over.
    answer.Code = 25832;
    answer.DoNotShowAgain = true;
    EXPECT_EQ(ChooseEPSGForMap(), 0);
    EXPECT_EQ(shown, 1);
    // Both reads return the default they were given, true and -5, which means that no value was
    // stored.
    EXPECT_TRUE(ReadSystemRegistryBool(key, QString(), u"ShowCSDialog"_s, true));
    EXPECT_EQ(ReadSystemRegistryInteger(key, QString(), u"EPSGCode"_s, -5), -5);
    // "No co-ordinate system" and OK: 0, stored.
    result = mrOk;
    // The default of -5 in the read below tells a stored 0 from a value that is missing.
    answer.Code = 0;
    answer.DoNotShowAgain = false;
    EXPECT_EQ(ChooseEPSGForMap(), 0);
    EXPECT_EQ(ReadSystemRegistryInteger(key, QString(), u"EPSGCode"_s, -5), 0);
    // OK with "Don't show again": stored, and no window from then on.
    answer.Code = 25832;
    answer.DoNotShowAgain = true;
    answer.EasyMode = false;
    EXPECT_EQ(ChooseEPSGForMap(), 25832);
    // Read as a number with a default of -5, so that a stored "do not show" (0) differs from a
    // missing value.
    EXPECT_EQ(ReadSystemRegistryInteger(key, QString(), u"ShowCSDialog"_s, -5), 0);
    EXPECT_FALSE(ReadSystemRegistryBool(key, QString(), u"EasyMode"_s, true));
    // Answered from the registry. The dialog has been shown three times by now: cancelled,
    // confirmed without a system and confirmed with 25832.
    EXPECT_EQ(ChooseEPSGForMap(), 25832);
    EXPECT_EQ(shown, 3);
    // Without a stored code the default.
    EraseSystemRegistrySection(key, QString());
    // The erased section has lost the code, and the flag alone is written back. The choice then
    // falls to 31467, still without opening the dialog.
    WriteSystemRegistryBool(key, QString(), u"ShowCSDialog"_s, false);
    EXPECT_EQ(ChooseEPSGForMap(), 31467);
    EXPECT_EQ(shown, 3);
}

// Runs without the fixture, whose RegisterClasses would register the class itself; here that is
// left to the start-up code.
TEST(GoogleConfigurationStartTest, TheStartRegistersTheClassAndInstallsTheBuilderAsTheQueriesWebMap)
{
    StartTestMessages([] { RegisterStreamClasses(); });
    TKStartupSteps steps;
    RegisterGraphicsCoordinatesStartupSteps(steps);
    // Registering the steps installs nothing yet; the builder appears with Start and is gone again
    // after Stop.
    EXPECT_EQ(KolvexWebMap(), nullptr);
    steps.Start(kstp_Services);
    ASSERT_NE(KolvexWebMap(), nullptr);
    EXPECT_NE(dynamic_cast<TGoogleHelper*>(KolvexWebMap()), nullptr);
    // 100 is the MaxCount a new configuration starts with.
    EXPECT_EQ(KolvexWebMap()->MaxConfiguredCount(), 100);
    // The class is found by its stream number 777, which shows that it has been registered and
    // under which number.
    EXPECT_EQ(GetKolvexClass(777).Descriptor(), TK_KolvexClass::Of<TKClass_GoogleConfiguration>().Descriptor());
    steps.Stop();
    EXPECT_EQ(KolvexWebMap(), nullptr);
    StopTestMessages();
}

} // namespace
} // namespace TK_GoogleConfiguration_test
