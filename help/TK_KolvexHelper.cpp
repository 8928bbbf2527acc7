/*
 * Holds the help chapters of the user language as a zip in memory, replaces that zip by download
 * and records which topics were shown. One global manager owns the topic tree, the history and the
 * zip. CheckCurrentHelpZip compares the wanted path with the name of the open zip and loads on a
 * difference; UpdateHelp checks a download beside the working file, closes the open zip, swaps the
 * files and loads again. The zip's name, object and bytes are set together and cleared together,
 * and an empty name means that no zip is open.
 */
#include "help/TK_KolvexHelper.h"

#include "config/TK_HTTP.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_ObjectTypeInstall.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/TK_StringResources.h"
#include "core/util/KolvexInteraction.h"
#include "help/TK_KolvexHelpRoot.h"
#include "ui/forms/files/KolvexFileUtils.h"
#include "ui/forms/files/KolvexZipUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <filesystem>
#include <system_error>

namespace TK_KolvexHelper_impl {
namespace {

// "Previous them", "Next theme"; the update's caption "Online update"; "Error" with the refusal
// of the authoring folder and the bad download.
constexpr quint16 kMsgPrevious = 3335;
constexpr quint16 kMsgNext = 3336;
constexpr quint16 kMsgOnlineUpdate = 2387;
constexpr quint16 kMsgError = 2787;
constexpr quint16 kMsgAuthoringFolder = 9239;
constexpr quint16 kMsgNoHelpArchive = 12995;

// Hands out the pointer itself by reference, so that creating and freeing can replace it in place.
TK_KolvexHelper*& globalHelper()
{
    static TK_KolvexHelper* helper = nullptr;
    return helper;
}

QString LocalHelpFolder()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    return config ? config->LocalRTFFolder : QString();
}

QString ZipName()
{
    const QString language = GetUILanguageName();
    if (language == QLatin1String("GERMAN"))
        return QStringLiteral("german.zip");
    if (language == QLatin1String("RUSSIAN"))
        return QStringLiteral("russian.zip");
    return QStringLiteral("english.zip");
}

// The zip holds chapters the user language reads: its own entry folder, or the English one that
// the languages without a zip of their own fall back to.
bool HoldsLanguage(const TKolvexMemoryZip& zip)
{
    const QString language = GetUILanguageName();
    if (zip.HasEntryStartingWith(language + u'/'))
        return true;
    // Only languages that share the English zip may fall back to its folder; a German or Russian
    // zip with nothing but ENGLISH/ entries is refused.
    return language != QLatin1String("GERMAN") && language != QLatin1String("RUSSIAN")
           && zip.HasEntryStartingWith(QStringLiteral("ENGLISH/"));
}

// The file whole, when it is no larger than the cap.
bool ReadCapped(const QString& path, QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > TK_KolvexHelper::MaxHelpZipBytes)
        return false;
    // Asks for one byte more than the cap, so that a file that has grown since the size check
    // shows up as too large instead of being cut off unnoticed.
    content = file.read(TK_KolvexHelper::MaxHelpZipBytes + 1);
    return content.size() <= TK_KolvexHelper::MaxHelpZipBytes && file.error() == QFileDevice::NoError;
}

TKolvexUnzipLimits ZipLimits()
{
    TKolvexUnzipLimits limits;
    limits.MaxBytes = KolvexHelpMaxChapterBytes;
    return limits;
}

} // namespace
} // namespace TK_KolvexHelper_impl

// ---------------------------------------------------------------------------------------------
// TK_KolvexHelpHistory

void TK_KolvexHelpHistory::AddEntry(qint32 HelpID, const QString& HelpName)
{
    // Set even when the topic repeats the last entry and nothing is appended.
    LastHelpClass = HelpID;
    // Cuts the forward entries before the comparison, so the last entry is then the current one.
    // With A, B, C and ActEntry 1, recording B appends nothing but still drops C; a caller that
    // shows the result of GoPrev must not record it if GoNext is to keep working.
    while (Count() > 0 && Count() - 1 > ActEntry)
        FEntries.pop_back();
    if (FEntries.empty() || FEntries.back()->HelpID != HelpID) {
        FEntries.push_back(std::make_unique<TK_KolvexHelpHistoryEntry>(HelpID, HelpName));
        ActEntry = Count() - 1;
        // The trim comes before the append: of 11 entries one goes and the new one makes 11 again.
        // Going back does not shorten this list, so a topic can appear in it several times.
        while (LinearCount() > LinearHistoryKept)
            FLinear.erase(FLinear.begin());
        FLinear.push_back(std::make_unique<TK_KolvexHelpHistoryEntry>(HelpID, HelpName));
    }
}

bool TK_KolvexHelpHistory::CanGoPrev(QString& TBHint) const
{
    TBHint = GetResMessage(TK_KolvexHelper_impl::kMsgPrevious);
    // ActEntry is -1 while the list is empty, so both directions refuse then. The hint is filled
    // in either way.
    const bool can = ActEntry >= 1 && ActEntry < Count();
    if (can)
        TBHint += QStringLiteral(": ") + At(ActEntry - 1).HelpName;
    return can;
}

qint32 TK_KolvexHelpHistory::GoPrev()
{
    QString hint;
    if (!CanGoPrev(hint))
        return -1;
    // Only the position moves; the entries, the linear history and LastHelpClass stay as they are.
    --ActEntry;
    return At(ActEntry).HelpID;
}

bool TK_KolvexHelpHistory::CanGoNext(QString& TBHint) const
{
    TBHint = GetResMessage(TK_KolvexHelper_impl::kMsgNext);
    const bool can = ActEntry >= 0 && ActEntry < Count() - 1;
    if (can)
        TBHint += QStringLiteral(": ") + At(ActEntry + 1).HelpName;
    return can;
}

qint32 TK_KolvexHelpHistory::GoNext()
{
    QString hint;
    if (!CanGoNext(hint))
        return -1;
    ++ActEntry;
    return At(ActEntry).HelpID;
}

// ---------------------------------------------------------------------------------------------
// TK_KolvexHelper

TK_KolvexHelper::TK_KolvexHelper()
    : FHelpRoot(std::make_unique<TK_KolvexHelpRoot>())
    , FHelpHistory(std::make_unique<TK_KolvexHelpHistory>())
{
    CheckCurrentHelpZip();
}

TK_KolvexHelper::~TK_KolvexHelper()
{
    // Another source may have been installed meanwhile and must stay. If it is this object, it has
    // to be withdrawn before the object is gone, or the topics would read through a dangling
    // pointer.
    if (KolvexHelpChapterSource() == this)
        SetKolvexHelpChapterSource(nullptr);
    CloseZip();
}

void TK_KolvexHelper::CloseZip()
{
    FHelpZipName.clear();
    // The zip object was opened on these bytes, so it goes before the buffer does.
    FHelpZip.reset();
    FHelpZipContent.clear();
}

QString TK_KolvexHelper::HelpZipFileName()
{
    const QString folder = TK_KolvexHelper_impl::LocalHelpFolder();
    // The name is appended directly, so the configured folder must already end with its delimiter.
    return folder.isEmpty() ? QString() : folder + TK_KolvexHelper_impl::ZipName();
}

void TK_KolvexHelper::CheckCurrentHelpZip()
{
    using namespace TK_KolvexHelper_impl;
    const QString path = HelpZipFileName();
    // Only the path is compared, so a new file under the same name goes unnoticed until CloseZip
    // has cleared the name.
    if (!path.isEmpty() && path == FHelpZipName)
        return;
    // From here on the old zip is gone even if the new one cannot be opened; after a language
    // change the chapters of the former language are no longer served.
    CloseZip();
    if (path.isEmpty())
        return;
    ++FZipFileReads;
    QByteArray content;
    if (!ReadCapped(path, content))
        return;
    // Opened in a local object and moved to the members only on success, so each early return
    // leaves them empty.
    auto zip = std::make_unique<TKolvexMemoryZip>();
    if (!zip->Open(content, ZipLimits()))
        return;
    // QByteArray shares its data, so keeping the content does not duplicate a large zip.
    FHelpZipContent = content;
    FHelpZip = std::move(zip);
    FHelpZipName = path;
}

bool TK_KolvexHelper::ReadHelpZipEntry(const QString& EntryName, QByteArray& Content)
{
    return FHelpZip && !FHelpZipName.isEmpty() && FHelpZip->ReadEntry(EntryName, Content);
}

bool KolvexHelpIsAuthoringFolder(const QString& Folder)
{
    QString folder = Folder;
    folder.replace(u'\\', u'/');
    // Matches anywhere in the path, so folders below the authoring folder count as well.
    return folder.contains(QStringLiteral("1 - Produkt Kolvex/KolvexHelp"));
}

bool TK_KolvexHelper::UpdateHelp()
{
    using namespace TK_KolvexHelper_impl;
    const QString folder = LocalHelpFolder();
    if (KolvexHelpIsAuthoringFolder(folder)) {
        KolvexInteraction().Inform(GetResMessage(kMsgAuthoringFolder), GetResMessage(kMsgError), mtInformation);
        return false;
    }
    // Without a local help folder there is nowhere to put the zip.
    if (folder.isEmpty())
        return false;
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        return false;
    const QString zipName = ZipName();
    const QString target = folder + zipName;
    // Lies in the same folder as the target, so the later rename stays on one volume and the
    // working zip is untouched until the download has been checked.
    const QString download = target + QStringLiteral(".download");
    const QString url = ObjectTypeServerBaseUrl() + QStringLiteral("Help/8/") + zipName;

    TKolvexHTTP& http = KolvexHTTP();
    // The cap belongs to the object KolvexHTTP() hands out, so the former value is put back on
    // success, cancellation and exception alike; later transfers would otherwise run with the help
    // zip's limit.
    const qint64 previousCap = http.MaxTransferBytes();
    http.SetMaxTransferBytes(MaxHelpZipBytes);
    bool completed = false;
    try {
        completed = http.GetFile(kMsgOnlineUpdate, url, download);
    } catch (...) {
        http.SetMaxTransferBytes(previousCap);
        QFile::remove(download);
        throw;
    }
    http.SetMaxTransferBytes(previousCap);
    if (!completed) {
        QFile::remove(download);
        return false;
    }

    // Only a zip holding chapters of the language replaces the working one.
    QByteArray content;
    TKolvexMemoryZip check;
    if (!ReadCapped(download, content) || !check.Open(content, ZipLimits()) || !HoldsLanguage(check)) {
        QFile::remove(download);
        KolvexInteraction().Inform(GetResMessageFmt(kMsgNoHelpArchive, {url}), GetResMessage(kMsgError), mtError);
        return false;
    }
    // Frees the checked copy before the file is read again, so that a large zip is not held twice.
    check.Close();
    content.clear();
    // Clears the name too; without that CheckCurrentHelpZip would see the same path and keep the
    // old content.
    CloseZip();
    std::error_code error;
    // Replaces an existing target, which QFile::rename refuses to do, and reports failure through
    // the error code instead of throwing.
    std::filesystem::rename(QFile::encodeName(download).toStdString(), QFile::encodeName(target).toStdString(), error);
    if (error) {
        QFile::remove(download);
        // The old zip still lies at the target and is opened again.
        CheckCurrentHelpZip();
        KolvexInteraction().Inform(GetResMessageFmt(kMsgNoHelpArchive, {url}), GetResMessage(kMsgError), mtError);
        return false;
    }
    CheckCurrentHelpZip();
    // The language folder is deleted only when the new zip is really the open one and holds the
    // language; until then its chapters are still needed.
    if (FHelpZipName != target || !FHelpZip || !HoldsLanguage(*FHelpZip))
        return false;
    // From now on the chapters come from the zip alone.
    const QString languageFolder = FHelpRoot->GetFinalLanguagePath();
    if (QFileInfo(languageFolder).isDir())
        EFO_DeleteFolder(languageFolder);
    return true;
}

// ---------------------------------------------------------------------------------------------

void CreateGlobalHelper()
{
    TK_KolvexHelper*& helper = TK_KolvexHelper_impl::globalHelper();
    if (helper)
        return;
    // The pointer is set only after the constructor has finished, so KolvexHelper() gives null
    // while the manager is being built.
    helper = new TK_KolvexHelper();
    SetKolvexHelpChapterSource(helper);
}

void FreeGlobalHelper()
{
    TK_KolvexHelper*& helper = TK_KolvexHelper_impl::globalHelper();
    TK_KolvexHelper* old = helper;
    // Cleared before the delete, so KolvexHelper() gives null while the destructor runs; the
    // destructor withdraws the chapter source.
    helper = nullptr;
    delete old;
}

TK_KolvexHelper* KolvexHelper()
{
    return TK_KolvexHelper_impl::globalHelper();
}
