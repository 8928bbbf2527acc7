// STORED FORMAT: the web-map configuration file. A change needs a round-trip test.
#include "graphics/coordinates/TK_GoogleConfiguration.h"

#include "config/TK_HTTP.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/KolvexRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/GoogleScriptVariables.h"
#include "core/util/KolvexInteraction.h"
#include "ui/forms/files/KolvexFileUtils.h"
#include "ui/forms/files/KolvexZipUtils.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtGui/QImageReader>

#include <memory>
#include <utility>

namespace TK_GoogleConfiguration_impl {
namespace {

constexpr quint16 kMsgCaption = 4909;
constexpr quint16 kMsgConfirmation = 1732;
constexpr quint16 kMsgOutdated = 8253;
constexpr quint16 kMsgMissing = 8257;
constexpr quint16 kMsgCannotOpen = 1044;
constexpr quint16 kMsgUpdate = 2492;
constexpr quint16 kMsgBadBlock = 1631;
constexpr quint16 kMsgHttpsOnly = 13900;
constexpr qint64 kMaxArchiveEntry = 16 * 1024 * 1024;

const QString kServerSubKey = QStringLiteral("UserSettings\\");
const QString kServerSection = QStringLiteral("Download");
const QString kServerValue = QStringLiteral("MapConfigServer");
const QString kDefaultServer = QStringLiteral("https://download.kolvex-system.com/");

// The local static is created on first use, so a listener can be installed at any point of the
// start-up; it stays empty until then.
std::function<void()>& downloadedListener()
{
    static std::function<void()> listener;
    return listener;
}

// Yes, No, default No, caption 1732; true for Yes.
bool askDownload(quint16 Message, const QString& FileName)
{
    const QString text = FormatMessagePattern(MessageText(Message), {FileName});
    return KolvexInteraction().Ask(text, MessageText(kMsgConfirmation), TMsgDlgButtons{mbYes, mbNo}, mbNo, mtConfirmation) == mrYes;
}

[[noreturn]] void raiseCannotOpen(const QString& FileName)
{
    throw EKolvexError::CreateResFmt(kMsgCannotOpen, {FileName});
}

// A PNG within the caps; a null picture otherwise.
QImage readPng(const QByteArray& Bytes)
{
    // The byte cap is tested before a reader is set up.
    if (Bytes.isEmpty() || Bytes.size() > TKClass_GoogleConfiguration::MaxMarkerBytes)
        return QImage();
    QBuffer buffer;
    buffer.setData(Bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    // The size comes from the picture's header, so an oversized picture is refused before its
    // pixels are decoded. 1024 by 1024 passes; 1025 by 10 does not.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > TKClass_GoogleConfiguration::MaxMarkerSide
        || size.height() > TKClass_GoogleConfiguration::MaxMarkerSide)
        return QImage();
    return reader.read();
}

QByteArray pngBytes(const QImage& Image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Image.save(&buffer, "PNG");
    return bytes;
}

} // namespace
} // namespace TK_GoogleConfiguration_impl

// A default is written only where InitProperty answers true; on false the value stays as it is.
// These are byte properties, so no more than 255 objects can be configured for a page.
void TKClass_GoogleConfiguration::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropHTMLTemplateString);
    InitProperty(ClassOf<TK_PropertyStream>(), PropMarker);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropMaxCount))
        SetMaxCount(100);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropMarkerIconAnchor))
        SetMarkerIconAnchor(7);
    InitProperty(ClassOf<TK_PropertyByte>(), PropDefaultMapType);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDefaultZoom))
        SetDefaultZoom(15);
    InitProperty(ClassOf<TK_PropertyByte>(), PropShowMouseCoord);
}

void TKClass_GoogleConfiguration::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // These sizes are not among the properties set up above; a page filled without a saved marker
    // receives -1 for both.
    MarkerSizeX = MarkerSizeY = -1;
}

void TKClass_GoogleConfiguration::InitHelpClassID()
{
    FHelpClassID = 5994;
}

QByteArray TKClass_GoogleConfiguration::Marker() const
{
    const TKolvexStream* stream = GetStreamProperty(PropMarker);
    return stream ? stream->Bytes() : QByteArray();
}

void TKClass_GoogleConfiguration::SetMarker(const QByteArray& Value)
{
    // Writing an empty array adds nothing, so ClearMarker relies on this call alone to drop the
    // previous bytes.
    PrepareStreamProperty(PropMarker);
    if (TKolvexStream* stream = GetStreamProperty(PropMarker)) {
        stream->write(Value);
        // Back to the start, so that the next reader of the stream does not begin behind the data.
        stream->SetPosition(0);
    }
}

QString TKClass_GoogleConfiguration::MarkerIconAnchorString() const
{
    return QString::fromLatin1(GoogleScriptNameOf(GoogleMarkerAnchorPositions(), MarkerIconAnchor()));
}

QString TKClass_GoogleConfiguration::DefaultMapTypeString() const
{
    return QString::fromLatin1(GoogleScriptNameOf(GoogleMapTypes(), DefaultMapType()));
}

QString TKClass_GoogleConfiguration::ViewMouseCoordinatesString() const
{
    return ShowMouseCoord() ? QStringLiteral("true") : QStringLiteral("false");
}

QString TKClass_GoogleConfiguration::DownloadURL()
{
    using namespace TK_GoogleConfiguration_impl;
    // Trimming comes first, so a value of blanks counts as empty and falls back to the default,
    // and a trailing blank cannot hide a final slash.
    QString server = ReadSystemRegistryString(kServerSubKey, kServerSection, kServerValue, kDefaultServer).trimmed();
    if (server.isEmpty())
        server = kDefaultServer;
    // DownloadPath has no leading slash, so the server part must end with one. The scheme is not
    // looked at here; DownloadGoogleConfiguration does that.
    if (!server.endsWith(u'/'))
        server += u'/';
    return server + DownloadPath;
}

bool TKClass_GoogleConfiguration::NewMarkerFromFile(const QString& FileName)
{
    using namespace TK_GoogleConfiguration_impl;
    const TKBusyCursorScope busy;
    if (QFileInfo(FileName).suffix().toUpper() != u"PNG")
        return false;
    QFile file(FileName);
    // The file size is tested before the content is read into memory.
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxMarkerBytes)
        return false;
    const QImage image = readPng(file.readAll());
    if (image.isNull())
        return false;
    // What is stored is a new encoding of the decoded picture, not the bytes of the file.
    SetMarker(pngBytes(image));
    return true;
}

// The caps of readPng apply again here, because a marker may also come from a loaded configuration
// and not through NewMarkerFromFile. A marker that breaks them gives a null picture, as a missing
// one does.
QImage TKClass_GoogleConfiguration::MarkerImage() const
{
    return TK_GoogleConfiguration_impl::readPng(Marker());
}

QString TKClass_GoogleConfiguration::SaveMarkerToTempFile()
{
    const QImage image = MarkerImage();
    // No marker is no error: the caller gets an empty name and the sizes keep their values.
    if (image.isNull())
        return QString();
    const QString fileName = EFO_GetTempFileName(QStringLiteral(".png"));
    if (!image.save(fileName, "PNG"))
        throw EKolvexError::CreateResFmt(1709, {fileName});
    // Set only after the file was written, so a failed save leaves the earlier sizes.
    MarkerSizeX = image.width();
    MarkerSizeY = image.height();
    return fileName;
}

void TKClass_GoogleConfiguration::LoadKolvexClassFromFile(const QString& fileName, bool checkHeader)
{
    using namespace TK_GoogleConfiguration_impl;
    if (!QFileInfo::exists(fileName)) {
        if (!askDownload(kMsgMissing, fileName))
            raiseCannotOpen(fileName);
        DownloadGoogleConfiguration(fileName);
    }
    // Runs after the download in the same call, so a file just fetched is read at once; no second
    // load is needed.
    TK_Kolvex::LoadKolvexClassFromFile(fileName, true);
}

void TKClass_GoogleConfiguration::LoadKolvexClassFromStream(QIODevice* stream)
{
    using namespace TK_GoogleConfiguration_impl;
    // Only a TKolvexStream can be asked for its version; any other device goes straight to the
    // inherited load without the offer to download.
    if (auto* memory = dynamic_cast<TKolvexStream*>(stream)) {
        const TSTMVersion version = memory->CheckStream(StreamIdentifier);
        // Version 4 asks the user, version 5 loads without a question. The offer concerns the
        // program's configuration file, whatever source the stream came from.
        if (version.VHi <= 4) {
            const QString fileName = GoogleConfigurationFileName();
            if (!askDownload(kMsgOutdated, fileName))
                raiseCannotOpen(fileName);
            // The download replaces the file only when it succeeded; this load still reads the
            // stream given.
            DownloadGoogleConfiguration(fileName);
        }
    }
    TK_Kolvex::LoadKolvexClassFromStream(stream);
}

void TKClass_GoogleConfiguration::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = 0;
    // Loading, installing and this method share the one StreamIdentifier, so a change to it
    // affects all three.
    identifier = StreamIdentifier;
}

QString TKClass_GoogleConfiguration::UserClassName() const
{
    return MessageText(TK_GoogleConfiguration_impl::kMsgCaption);
}

QString GoogleConfigurationFileName()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    return config ? config->ConfigSystem()->GoogleConfFile() : QString();
}

bool DownloadGoogleConfiguration(const QString& FileName)
{
    using namespace TK_GoogleConfiguration_impl;
    const QString url = TKClass_GoogleConfiguration::DownloadURL();
    // Tested before any transfer starts. A server entered without a scheme has an empty one here
    // and is refused as well.
    if (QUrl(url).scheme().compare(u"https", Qt::CaseInsensitive) != 0)
        throw EKolvexError::CreateResFmt(kMsgHttpsOnly, {url});
    // The archive is collected in memory, so a transfer that breaks off has not touched the
    // configuration file.
    QByteArray archive;
    QBuffer buffer(&archive);
    buffer.open(QIODevice::WriteOnly);
    // False is the only quiet way out: nothing is installed and the listener is not told.
    if (!KolvexHTTP().Get(kMsgUpdate, url, &buffer))
        return false;
    buffer.close();
    // Raises on a bad archive, so the listener below runs only once the new file is in place.
    InstallGoogleConfigurationArchive(archive, FileName);
    if (const auto& listener = downloadedListener())
        listener();
    return true;
}

std::function<void()> InstallGoogleConfigurationDownloadedListener(std::function<void()> Listener)
{
    // The previous listener is handed back, so a temporary one can be undone by installing the
    // returned value again.
    return std::exchange(TK_GoogleConfiguration_impl::downloadedListener(), std::move(Listener));
}

// Works on memory until each check has passed and only then turns to the file, which is why the
// order of the steps must stay. Every refusal carries the entry's name as an extra line of the
// message.
void InstallGoogleConfigurationArchive(const QByteArray& Archive, const QString& FileName)
{
    using namespace TK_GoogleConfiguration_impl;
    TKolvexUnzipLimits limits;
    // Caps the entry at 16 * 1024 * 1024 = 16777216 bytes, so that a small archive cannot unpack
    // to an arbitrary size in memory.
    limits.MaxBytes = kMaxArchiveEntry;
    QByteArray content;
    if (!ZipReadEntryFromMemory(Archive, TKClass_GoogleConfiguration::ArchiveEntry, content, limits)) {
        EKolvexError error = EKolvexError::CreateRes(kMsgBadBlock);
        error.AddErrorLine(TKClass_GoogleConfiguration::ArchiveEntry);
        throw error;
    }
    TKolvexStream stream(content);
    // This test answers with false, while CheckStream below raises its own error; both end in
    // message 1631.
    if (!stream.HasCorrectHeader(TKClass_GoogleConfiguration::StreamIdentifier)) {
        EKolvexError error = EKolvexError::CreateRes(kMsgBadBlock);
        error.AddErrorLine(TKClass_GoogleConfiguration::ArchiveEntry);
        throw error;
    }
    try {
        stream.CheckStream(TKClass_GoogleConfiguration::StreamIdentifier);
    } catch (const EKolvexError&) {
        // The original error is replaced, so the caller sees the same message for each kind of
        // damaged archive. Exceptions of other types pass through unchanged.
        EKolvexError error = EKolvexError::CreateRes(kMsgBadBlock);
        error.AddErrorLine(TKClass_GoogleConfiguration::ArchiveEntry);
        throw error;
    }
    // Comes after the checks, so a refused archive causes no work on the target path.
    EFO_ForceFilePath(FileName);
    stream.SaveToFile(FileName);
}
