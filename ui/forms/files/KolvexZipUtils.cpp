/*
 * Packs files, folders and byte streams into zip archives and unpacks them again with libzip. When
 * packing from disk, one lazy source is registered per file and the files are read only inside
 * zip_close, where cancel and progress are handled too. Unpacking checks every entry first, then
 * writes temporary files beside their final places and renames them at the end; an exception or
 * cancel before the renames removes what was created. libzip reads in-memory archives straight
 * from the caller's bytes, which must therefore outlive the handle.
 */
#include "ui/forms/files/KolvexZipUtils.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexStream.h"
#include "core/util/KolvexInteraction.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QSet>
#include <QtCore/QTemporaryFile>

#include <zip.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <memory>
#include <optional>

namespace KolvexZipUtils_impl {
namespace {

// The buffer size of the unpacking loops; the packing callback allows 16 times as much, 4 MiB, in
// one read.
constexpr qint64 ReadBlockSize = 256 * 1024;
constexpr int ShortNameLength = 40;
// zlib's default level; libzip's own default (0) is the slowest, best compression.
constexpr zip_uint32_t DeflateLevel = 6;

// Serves for names, links, size limits and unreadable entry data alike; the entry's name goes into
// an extra line of the error, not into the message text.
[[noreturn]] void RaiseEntryRefused(const QString& entryName)
{
    EKolvexError error = EKolvexError::CreateRes(1631);
    error.AddErrorLine(entryName);
    throw error;
}

[[noreturn]] void RaiseFileError(quint16 id, const QString& fileName)
{
    throw EKolvexError::CreateResFmt(id, {fileName});
}

// The callers that add entries pass ZIP_FL_ENC_UTF_8 along with these bytes; the encoding here and
// that flag must stay in step.
QByteArray EntryNameBytes(const QString& name)
{
    return name.toUtf8();
}

// ---- Packing ----

// What the entry sources of one pack share: the flags, the file that failed, the cancel.
struct TPackState {
    quint8 Flags = 0;
    // Set by the open command and read by ZipFileList after zip_close has failed, to tell a cancel
    // from an error.
    bool Cancelled = false;
    // The path that could not be opened or read; still empty when the archive itself is what
    // failed.
    QString FailedFile;
};

// A lazily opened file as the data of one entry: libzip opens and reads it while it writes the
// archive, in entry order, so the progress and the cancel check happen as each entry is packed.
struct TEntrySource {
    QString Path;
    QString EntryName;
    // Not owned: it points at a local of ZipFileList, which closes or discards the archive before
    // that local goes away.
    TPackState* State = nullptr;
    QFile File;
    // libzip fetches this with ZIP_SOURCE_ERROR after a command has returned -1, so each failing
    // branch must set it first.
    zip_error_t Error{};
};

// libzip drives one entry's data through this single function. A return of -1 means failure; the
// other results depend on the command: a byte count for a read, a structure size for a stat, a bit
// mask for the supported commands.
zip_int64_t EntrySourceCallback(void* userdata, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto* source = static_cast<TEntrySource*>(userdata);
    switch (command) {
    case ZIP_SOURCE_OPEN: {
        TPackState& state = *source->State;
        // The cancel is looked at only when a file is about to be opened, so it takes effect
        // between entries and not in the middle of a large file.
        if ((state.Flags & kzf_AllowCancel) && KolvexInteraction().ActionCancelled()) {
            state.Cancelled = true;
            zip_error_set(&source->Error, ZIP_ER_CANCELLED, 0);
            return -1;
        }
        if (state.Flags & kzf_ShowProgress)
            KolvexInteraction().SetActionTxtInc(EFO_ShortenPath(source->EntryName, ShortNameLength));
        source->File.setFileName(source->Path);
        if (!source->File.open(QIODevice::ReadOnly)) {
            state.FailedFile = source->Path;
            zip_error_set(&source->Error, ZIP_ER_OPEN, EACCES);
            return -1;
        }
        return 0;
    }
    case ZIP_SOURCE_READ: {
        // A read may deliver less than was asked for: a request for 10 MiB gets at most 4 MiB and
        // libzip asks again. A result of 0 ends the entry.
        const qint64 wanted = qint64(qMin<zip_uint64_t>(length, zip_uint64_t(ReadBlockSize) * 16));
        const qint64 got = source->File.read(static_cast<char*>(data), wanted);
        if (got < 0) {
            source->State->FailedFile = source->Path;
            zip_error_set(&source->Error, ZIP_ER_READ, EIO);
            return -1;
        }
        return got;
    }
    case ZIP_SOURCE_CLOSE:
        source->File.close();
        return 0;
    case ZIP_SOURCE_STAT: {
        // The data comes from the path and not from File, since libzip may ask for it before the
        // open command. For a missing file neither field is marked valid, and the failure is then
        // reported by the open command.
        auto* st = static_cast<zip_stat_t*>(data);
        zip_stat_init(st);
        const QFileInfo info(source->Path);
        if (info.isFile()) {
            st->size = zip_uint64_t(info.size());
            st->valid |= ZIP_STAT_SIZE;
            st->mtime = time_t(info.lastModified().toSecsSinceEpoch());
            st->valid |= ZIP_STAT_MTIME;
        }
        return zip_int64_t(sizeof(zip_stat_t));
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&source->Error, data, length);
    case ZIP_SOURCE_FREE:
        // The last command a source gets, and the place where the entry is deleted. Once
        // zip_source_function has succeeded, nobody else may delete it.
        zip_error_fini(&source->Error);
        delete source;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        // The list must name each command handled above and ends with -1. Seeking is not offered,
        // so libzip reads the file from front to back.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        zip_error_set(&source->Error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

// The entry name of a file below the base folder: the cleaned path relative to the cleaned
// base, compared with regard to case. Empty when the file does not lie below it.
QString EntryNameBelow(const QString& file, const QString& baseFolder)
{
    const QString path = QDir::cleanPath(file);
    if (baseFolder.isEmpty()) {
        // Without a base folder only relative paths that stay inside are taken: "docs/../a.txt" is
        // cleaned to "a.txt" and accepted, while "../a.txt" and "/a.txt" give an empty name.
        if (path.startsWith(u'/') || path == QLatin1String("..") || path.startsWith(QLatin1String("../")))
            return QString();
        return path;
    }
    // The trailing delimiter keeps neighbours with the same beginning apart: for the base
    // "/data/in", the file "/data/in/sub/x.txt" becomes "sub/x.txt", while "/data/input/x.txt"
    // does not match.
    const QString base = EFO_IncludeTrailingDelimiter(QDir::cleanPath(baseFolder));
    if (!path.startsWith(base) || path.size() == base.size())
        return QString();
    return path.mid(base.size());
}

// An archive of no entries (libzip writes none and would remove the file instead).
void WriteEmptyArchive(const QString& zipFileName)
{
    // The end record of the zip format: its signature and 18 further bytes, which the initializer
    // leaves zero, so all counts and sizes in it are 0.
    static const char endRecord[22] = {'P', 'K', 5, 6};
    // QSaveFile replaces an existing file only in commit, so a failed write leaves the old one in
    // place.
    QSaveFile file(zipFileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(endRecord, sizeof(endRecord)) != qint64(sizeof(endRecord)) ||
        !file.commit())
        RaiseFileError(1709, zipFileName);
}

// ---- Unpacking ----

struct TArchiveCloser {
    // Discards instead of closing because archives held this way are only read; there are no
    // changes to write back.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using TArchive = std::unique_ptr<zip_t, TArchiveCloser>;

struct TFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// The canonical form of a folder that may not exist yet: the canonical path of its deepest
// existing ancestor with the rest appended.
QString CanonicalFolder(const QString& folder)
{
    QString path = QDir::cleanPath(QDir(folder).absolutePath());
    QString rest;
    // Moves missing parts from path to rest. If only "/data" exists, "/data/new/sub" ends as path
    // "/data" and rest "/new/sub"; if "/data" is a link to "/mnt/d", the result is
    // "/mnt/d/new/sub".
    while (!path.isEmpty() && !QFileInfo::exists(path)) {
        const qsizetype slash = path.lastIndexOf(u'/');
        rest.prepend(path.mid(slash));
        path = slash > 0 ? path.left(slash) : QString();
    }
    QString canonical = path.isEmpty() ? QString() : QFileInfo(path).canonicalFilePath();
    // Clearing the root avoids a double slash before rest. The root itself as the folder therefore
    // gives an empty result, which ExtractArchive refuses.
    if (canonical == QLatin1String("/"))
        canonical.clear();
    return canonical + rest;
}

bool IsBelow(const QString& path, const QString& root)
{
    // The added slash matters: "/out2/a" begins with "/out" but does not lie below it.
    return path == root || path.startsWith(root + u'/');
}

// Whether the path made of the segments stays below the target, following the links that
// already exist on the way (the last segment of a file is replaced, not followed).
bool StaysBelowTarget(const QString& target, const QStringList& segments, bool followLast)
{
    // The target must be in canonical form already, because resolved links are compared with it by
    // their text.
    QString path = target;
    const qsizetype count = followLast ? segments.size() : segments.size() - 1;
    for (qsizetype i = 0; i < count; ++i) {
        path += u'/' + segments.at(i);
        const QFileInfo info(path);
        // Asked before exists(), which follows links and would take a dangling link for a free
        // name. Such a link has no canonical path and is refused.
        if (info.isSymLink()) {
            const QString resolved = info.canonicalFilePath();
            if (resolved.isEmpty() || !IsBelow(resolved, target))
                return false;
            // Goes on from where the link leads, so that links further down are looked up in their
            // real place.
            path = resolved;
            continue;
        }
        // Below a part that does not exist there can be no links, so the remaining segments need
        // no look.
        if (!info.exists())
            break;
    }
    return true;
}

struct TPlannedEntry {
    zip_uint64_t Index = 0;
    QString Name;        // as stored
    QString Relative;    // below the target
    bool IsFolder = false;
    // Means something only when HasMTime is set.
    time_t MTime = 0;
    bool HasMTime = false;
};

// Temp lies in the same folder as Final, so the rename stays within one file system and needs no
// copying.
struct TStagedFile {
    QString Temp;
    QString Final;
};

// Everything one extraction created, removed again unless it completes.
class TExtraction {
public:
    ~TExtraction()
    {
        if (FCommitted)
            return;
        // Files go before folders, since rmdir removes only empty folders.
        for (const TStagedFile& staged : std::as_const(FStaged))
            QFile::remove(staged.Temp);
        // Backwards, because parents were recorded before their children. A folder that meanwhile
        // holds something else stays, as rmdir fails on it.
        for (qsizetype i = FCreatedFolders.size() - 1; i >= 0; --i)
            QDir().rmdir(FCreatedFolders.at(i));
    }

    // Creates the folder and its missing parents, recording each one created.
    bool MakeFolders(const QString& folder)
    {
        // Collected from the deepest folder upwards but prepended, so parents are created first:
        // with "/out" present, "/out/a/b" gives "/out/a", then "/out/a/b".
        QStringList missing;
        QString path = folder;
        while (!QFileInfo(path).isDir()) {
            // Something other than a folder is in the way. The link test catches dangling links,
            // for which exists() is false.
            if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
                return false;
            missing.prepend(path);
            const qsizetype slash = path.lastIndexOf(u'/');
            if (slash <= 0)
                return false;
            path = path.left(slash);
        }
        for (const QString& m : std::as_const(missing)) {
            if (!QDir().mkdir(m))
                return false;
            // Recorded one by one, so that a failure at a later folder still removes the earlier
            // ones.
            FCreatedFolders.append(m);
        }
        return true;
    }

    void AddStaged(const QString& temp, const QString& final) { FStaged.append({temp, final}); }

    // Gives every staged file its name.
    void Commit()
    {
        // All final names are checked before the first rename, so this refusal comes while nothing
        // has been replaced yet. It catches an archive that holds a file "a" and after it "a/b",
        // where "a" has become a folder since it was staged.
        for (const TStagedFile& staged : std::as_const(FStaged)) {
            if (QFileInfo(staged.Final).isDir())
                RaiseFileError(1709, staged.Final);
        }
        for (const TStagedFile& staged : std::as_const(FStaged)) {
            // std::rename replaces an existing file, which QFile::rename would refuse. A link at
            // the final name is itself replaced and what it points to stays untouched, as
            // StaysBelowTarget assumes for the last segment of a file.
            if (std::rename(QFile::encodeName(staged.Temp).constData(), QFile::encodeName(staged.Final).constData()) != 0)
                RaiseFileError(1709, staged.Final);
        }
        FCommitted = true;
    }

private:
    QList<TStagedFile> FStaged;
    QStringList FCreatedFolders;
    bool FCommitted = false;
};

// The process's file-mode mask, read without changing it (setting it to learn it would open a
// window in which other threads create files with a wrong mode). Unknown: the usual 022.
mode_t CurrentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (!line.startsWith("Umask:"))
                continue;
            bool ok = false;
            // The kernel writes the mask in octal: "Umask:", a tab and "0022" give 022, which is
            // 18 in decimal.
            const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
            if (ok)
                return mode_t(mask & 0777);
        }
    }
    return 022;
}

// Checks every entry of the archive before anything is written.
QList<TPlannedEntry> PlanExtraction(zip_t* archive, const QString& target, quint8 flags,
                                    const TKolvexUnzipLimits& limits)
{
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0)
        throw EKolvexError::CreateRes(2916);
    if (count > limits.MaxEntries) {
        // Here the extra line of the error holds the number of entries, not a name.
        EKolvexError error = EKolvexError::CreateRes(1631);
        error.AddErrorLine(QString::number(count));
        throw error;
    }
    QList<TPlannedEntry> plan;
    qint64 declared = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* rawName = zip_get_name(archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        // An entry whose name cannot be read is reported by its index, counted from 0.
        if (!rawName)
            RaiseEntryRefused(QStringLiteral("#%1").arg(i));
        const QString stored = QString::fromUtf8(rawName);
        QString name = stored;
        // Backslashes count as separators, so that "a\..\b" is split and checked exactly like
        // "a/../b".
        name.replace(u'\\', u'/');
        if (name.isEmpty() || name.startsWith(u'/'))
            RaiseEntryRefused(stored);
        if (name.size() >= 2 && name.at(1) == u':' && name.at(0).isLetter())
            RaiseEntryRefused(stored);
        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        // Entries made on Unix carry the file mode in the upper 16 bits of the attributes. Links
        // are refused because StaysBelowTarget looks only at links already on the disk; one
        // created during the extraction would escape it.
        if (zip_file_get_external_attributes(archive, zip_uint64_t(i), 0, &opsys, &attributes) == 0 &&
            opsys == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK)
            RaiseEntryRefused(stored);

        TPlannedEntry entry;
        entry.Index = zip_uint64_t(i);
        entry.Name = stored;
        // Must be read from the name before the split, which drops the empty part after the last
        // slash.
        entry.IsFolder = name.endsWith(u'/');
        QStringList segments;
        // "a//./b.txt" becomes "a" and "b.txt". A ".." is refused wherever it stands, even in
        // "a/../b", which would stay inside.
        for (const QString& segment : name.split(u'/', Qt::SkipEmptyParts)) {
            if (segment == QLatin1String(".."))
                RaiseEntryRefused(stored);
            if (segment != QLatin1String("."))
                segments.append(segment);
        }
        if (segments.isEmpty()) {
            if (entry.IsFolder)
                continue;   // "./": the target itself
            RaiseEntryRefused(stored);
        }
        // Only the last segment is kept. "a/x.txt" and "b/x.txt" then share one final name, and
        // the later entry wins because Commit renames in archive order.
        if (flags & kzf_NoPaths) {
            if (entry.IsFolder)
                continue;
            segments = QStringList{segments.last()};
        }
        // A folder's last segment is followed as well, since files may be written through it.
        if (!StaysBelowTarget(target, segments, entry.IsFolder))
            RaiseEntryRefused(stored);
        entry.Relative = segments.join(u'/');

        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &st) == 0) {
            if (st.valid & ZIP_STAT_SIZE) {
                // A huge declared size counts as just one byte above the limit, which is enough to
                // refuse it: with 100 bytes allowed, an entry declaring 5000 adds 101.
                declared += qint64(qMin<zip_uint64_t>(st.size, zip_uint64_t(limits.MaxBytes) + 1));
                if (declared > limits.MaxBytes)
                    RaiseEntryRefused(stored);
            }
            if (st.valid & ZIP_STAT_MTIME) {
                entry.MTime = st.mtime;
                entry.HasMTime = true;
            }
        }
        plan.append(entry);
    }
    return plan;
}

// Returns false only when the user cancels; other failures raise. In both cases the destructor of
// the local TExtraction cleans up.
bool ExtractArchive(zip_t* archive, const QString& targetFolder, quint8 flags, const TKolvexUnzipLimits& limits)
{
    const QString target = CanonicalFolder(targetFolder);
    if (target.isEmpty())
        RaiseFileError(1709, targetFolder);
    // The whole plan is made before the first folder is created, so an archive with one refused
    // entry leaves the disk as it was.
    const QList<TPlannedEntry> plan = PlanExtraction(archive, target, flags, limits);

    std::optional<TKActionScope> action;
    if (flags & kzf_ShowProgress) {
        action.emplace(quint16(5468), qint32(plan.size() + 1),
                       (flags & kzf_AllowCancel) ? TKDActionOptions(kdaOpt_AllowCancel) : TKDActionOptions());
    }
    TExtraction extraction;
    if (!extraction.MakeFolders(target))
        RaiseFileError(1709, targetFolder);
    // With the usual mask 022 this gives 0644.
    const mode_t fileMode = 0666 & ~CurrentUmask();

    // Counts the bytes really unpacked over all entries. The plan added up only declared sizes,
    // which an entry may lack or state wrongly.
    qint64 written = 0;
    QByteArray buffer(ReadBlockSize, Qt::Uninitialized);
    for (const TPlannedEntry& entry : plan) {
        if ((flags & kzf_AllowCancel) && KolvexInteraction().ActionCancelled())
            return false;
        if (flags & kzf_ShowProgress)
            KolvexInteraction().SetActionTxtInc(EFO_ShortenPath(entry.Name, ShortNameLength));
        const QString path = target + u'/' + entry.Relative;
        if (entry.IsFolder) {
            if (!extraction.MakeFolders(path))
                RaiseFileError(1709, path);
            continue;
        }
        const QString folder = path.left(path.lastIndexOf(u'/'));
        // The parents are made here too, because an archive need not have entries for its folders.
        // A folder at the file's own place is refused, since a rename cannot replace it.
        if (!extraction.MakeFolders(folder) || QFileInfo(path).isDir())
            RaiseFileError(1709, path);
        // An encrypted entry already fails here when no password has been set for the archive.
        std::unique_ptr<zip_file_t, TFileCloser> in(zip_fopen_index(archive, entry.Index, 0));
        if (!in)
            RaiseEntryRefused(entry.Name);
        QTemporaryFile out(folder + QStringLiteral("/.KOLunzip.XXXXXX"));
        // TExtraction looks after the file from now on; with automatic removal it would vanish at
        // the end of this loop pass, before Commit could rename it.
        out.setAutoRemove(false);
        if (!out.open())
            RaiseFileError(1709, path);
        // Registered before the first byte is written, so a failure while reading or writing still
        // removes the file.
        extraction.AddStaged(out.fileName(), path);
        for (;;) {
            const zip_int64_t got = zip_fread(in.get(), buffer.data(), zip_uint64_t(buffer.size()));
            // A checksum that does not fit the data also arrives as a negative result, at the end
            // of the entry.
            if (got < 0)
                RaiseEntryRefused(entry.Name);
            if (got == 0)
                break;
            written += got;
            if (written > limits.MaxBytes)
                RaiseEntryRefused(entry.Name);
            if (out.write(buffer.constData(), got) != got)
                RaiseFileError(1709, path);
        }
        // Brings out write errors of the buffered rest, such as a full disk, while the extraction
        // can still be undone.
        if (!out.flush())
            RaiseFileError(1709, path);
        // Extracted files get the ordinary mode, not the temporary file's 0600.
        fchmod(out.handle(), fileMode);
        // Set after the flush, because a later write would move the time to the present again.
        if (entry.HasMTime)
            out.setFileTime(QDateTime::fromSecsSinceEpoch(qint64(entry.MTime)), QFileDevice::FileModificationTime);
        out.close();
    }
    extraction.Commit();
    return true;
}

// The bytes are not copied: the caller must keep them unchanged until the returned archive is
// gone.
TArchive OpenArchiveBytes(const QByteArray& bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        throw EKolvexError::CreateRes(2916);
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    zip_error_fini(&error);
    if (!archive) {
        // libzip takes over the source only when the open succeeds, so on this path it has to be
        // freed here.
        zip_source_free(source);
        throw EKolvexError::CreateRes(2916);
    }
    return TArchive(archive);
}

} // namespace
} // namespace KolvexZipUtils_impl

// Replaces the archive in the stream by the unpacked content of its first entry; further entries
// are ignored.
void ZipStreamFirstEntry(TKolvexStream& Stream, const TKolvexUnzipLimits& Limits)
{
    namespace impl = KolvexZipUtils_impl;
    // Declared before the archive and so destroyed after it, as libzip reads from this buffer.
    const QByteArray bytes = Stream.Bytes();
    impl::TArchive archive = impl::OpenArchiveBytes(bytes);
    if (zip_get_num_entries(archive.get(), 0) <= 0)
        throw EKolvexError::CreateRes(2916);
    std::unique_ptr<zip_file_t, impl::TFileCloser> in(zip_fopen_index(archive.get(), 0, 0));
    if (!in)
        throw EKolvexError::CreateRes(2916);
    const TKolvexUnzipLimits& limits = Limits;
    QByteArray content;
    QByteArray buffer(impl::ReadBlockSize, Qt::Uninitialized);
    for (;;) {
        const zip_int64_t got = zip_fread(in.get(), buffer.data(), zip_uint64_t(buffer.size()));
        if (got < 0)
            throw EKolvexError::CreateRes(2916);
        if (got == 0)
            break;
        // Tested before appending, so content never grows beyond MaxBytes; exactly MaxBytes is
        // still accepted.
        if (content.size() + got > limits.MaxBytes)
            impl::RaiseEntryRefused(QString::fromUtf8(zip_get_name(archive.get(), 0, ZIP_FL_ENC_GUESS)));
        content.append(buffer.constData(), got);
    }
    // The stream is changed only after the entry has been read in full, so the errors raised above
    // leave its content alone.
    Stream.Clear();
    Stream.write(content);
    Stream.SetPosition(0);
}

// Turns the content of the stream into an archive with one entry of that name, in memory; no file
// is written.
void ZipStreamToFile(TKolvexStream& Stream, const QString& EntryName)
{
    namespace impl = KolvexZipUtils_impl;
    const QByteArray content = Stream.Bytes();
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = target ? zip_open_from_source(target, ZIP_TRUNCATE, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) {
        if (target)
            zip_source_free(target);
        throw EKolvexError::CreateRes(2916);
    }
    // zip_close gives up the archive's hold on the target. The extra reference keeps the packed
    // bytes readable afterwards, and the pointer below releases it on every way out.
    zip_source_keep(target);
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> keep(target, &zip_source_free);
    QString name = EntryName;
    name.replace(u'\\', u'/');
    const QByteArray nameBytes = impl::EntryNameBytes(name);
    // The content is not copied either; it is read during zip_close and must live until then.
    zip_source_t* data = zip_source_buffer(archive, content.constData(), zip_uint64_t(content.size()), 0);
    const zip_int64_t index = data ? zip_file_add(archive, nameBytes.constData(), data, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        // zip_file_add takes over the data source only on success.
        if (data)
            zip_source_free(data);
        zip_discard(archive);
        throw EKolvexError::CreateRes(2916);
    }
    zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, impl::DeflateLevel);
    zip_file_set_mtime(archive, zip_uint64_t(index), time(nullptr), 0);
    // A failed zip_close leaves the handle open, so it still has to be discarded.
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        throw EKolvexError::CreateRes(2916);
    }
    QByteArray packed;
    zip_stat_t st;
    zip_stat_init(&st);
    // After the close the target holds the finished archive, and its size tells how much to read
    // back.
    if (zip_source_stat(target, &st) != 0 || zip_source_open(target) != 0)
        throw EKolvexError::CreateRes(2916);
    packed.resize(qsizetype(st.size));
    const zip_int64_t got = zip_source_read(target, packed.data(), st.size);
    zip_source_close(target);
    if (got != zip_int64_t(st.size))
        throw EKolvexError::CreateRes(2916);
    Stream.Clear();
    Stream.write(packed);
    Stream.SetPosition(0);
}

// Returns true when the archive is written and false when the user cancelled; errors raise.
bool ZipFileList(const TStringList& Files, const QString& BaseFolder, const QString& ZipFileName, quint8 Flags,
                 const QString& Password)
{
    namespace impl = KolvexZipUtils_impl;
    // All names are worked out first, so a file outside the base folder raises before an archive
    // is opened.
    QStringList names;
    for (qsizetype i = 0; i < Files.Count(); ++i) {
        const QString name = impl::EntryNameBelow(Files[i], BaseFolder);
        if (name.isEmpty())
            impl::RaiseFileError(1044, Files[i]);
        names.append(name);
    }
    if (Files.IsEmpty()) {
        impl::WriteEmptyArchive(ZipFileName);
        return true;
    }
    // The pack order: list order, the OpenDocument media type first.
    QList<qsizetype> order;
    for (qsizetype i = 0; i < Files.Count(); ++i)
        order.append(i);
    qsizetype storedEntry = -1;
    // The OpenDocument format wants "mimetype" as the first entry. For the names a.xml, mimetype,
    // b.xml the order 0, 1, 2 becomes 1, 0, 2; at position 0, or when it is absent (-1), nothing
    // moves. Only the order changes, so Files and names keep matching indexes.
    if (Flags & kzf_OpenDocument) {
        storedEntry = names.indexOf(QStringLiteral("mimetype"));
        if (storedEntry > 0) {
            order.removeAt(storedEntry);
            order.prepend(storedEntry);
        }
    }

    std::optional<TKActionScope> action;
    if (Flags & kzf_ShowProgress) {
        // One step for each file as it is opened and one for finishing the archive, taken after
        // zip_close.
        action.emplace(quint16(5468), qint32(Files.Count() + 1),
                       (Flags & kzf_AllowCancel) ? TKDActionOptions(kdaOpt_AllowCancel) : TKDActionOptions());
    }
    int openError = 0;
    // The old content is ignored, but the disk changes only in zip_close; discarding the handle
    // leaves an existing file as it was.
    zip_t* archive = zip_open(QFile::encodeName(ZipFileName).constData(), ZIP_CREATE | ZIP_TRUNCATE, &openError);
    if (!archive)
        impl::RaiseFileError(1709, ZipFileName);
    impl::TPackState state;
    state.Flags = Flags;
    const QByteArray password = Password.toUtf8();
    // The handle is a plain pointer without an owner, so it must be discarded before each raise.
    auto fail = [&](quint16 id, const QString& name) {
        zip_discard(archive);
        impl::RaiseFileError(id, name);
    };
    for (const qsizetype i : order) {
        auto* entry = new impl::TEntrySource;
        entry->Path = Files[i];
        entry->EntryName = names.at(i);
        entry->State = &state;
        zip_error_init(&entry->Error);
        // On success the source owns the entry and frees it through the callback; only on failure
        // is it deleted here.
        zip_source_t* source = zip_source_function(archive, &impl::EntrySourceCallback, entry);
        if (!source) {
            zip_error_fini(&entry->Error);
            delete entry;
            fail(1709, ZipFileName);
        }
        const QByteArray name = impl::EntryNameBytes(names.at(i));
        // A file listed twice, perhaps in a folder and among the extra files, replaces its earlier
        // entry instead of failing.
        const zip_int64_t index = zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(source);
            fail(1709, ZipFileName);
        }
        // The media type must be readable at a fixed place near the start of the file, hence no
        // compression and no extra fields. The continue also keeps it unencrypted when a password
        // is given.
        if (i == storedEntry) {
            zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
            zip_file_extra_field_delete(archive, zip_uint64_t(index), ZIP_EXTRA_FIELD_ALL,
                                        ZIP_FL_LOCAL | ZIP_FL_CENTRAL);
            continue;
        }
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, impl::DeflateLevel);
        if (!password.isEmpty()
            && zip_file_set_encryption(archive, zip_uint64_t(index), ZIP_EM_AES_256, password.constData()) != 0)
            fail(1709, ZipFileName);
    }
    // Here the files are really opened, read and packed, so their errors and the cancel all show
    // up as a failed close.
    if (zip_close(archive) != 0) {
        const QString failed = state.FailedFile;
        const bool cancelled = state.Cancelled;
        zip_discard(archive);
        // The cancel is looked at first, then a file that failed; only when neither applies is the
        // archive itself named.
        if (cancelled)
            return false;
        if (!failed.isEmpty())
            impl::RaiseFileError(1044, failed);
        impl::RaiseFileError(1709, ZipFileName);
    }
    if (action)
        KolvexInteraction().IncProgressPosition();
    return true;
}

bool ZipOneFile(const QString& FileName, const QString& BaseFolder, const QString& ZipFileName, quint8 Flags)
{
    TStringList files;
    files.Add(FileName);
    return ZipFileList(files, BaseFolder, ZipFileName, Flags);
}

bool ZipFoldersToFile(const TStringList& Folders, const TStringList* ExtraFiles, const QString& BaseFolder,
                      const QString& ZipFileName, quint8 Flags, const QString& Password)
{
    // Extra files alone make no archive: without folders the result is false and ZipFileName is
    // not touched.
    if (Folders.IsEmpty())
        return false;
    TStringList files;
    for (qsizetype i = 0; i < Folders.Count(); ++i)
        EFO_ListFilesInTree(Folders[i], QStringLiteral("*"), files, true, (Flags & kzf_ShowProgress) != 0);
    if (ExtraFiles)
        files.AddStrings(*ExtraFiles);
    return ZipFileList(files, BaseFolder, ZipFileName, Flags, Password);
}

bool ZipOneFolder(const QString& Folder, const QString& BaseFolder, const QString& ZipFileName, quint8 Flags)
{
    TStringList folders;
    folders.Add(Folder);
    return ZipFoldersToFile(folders, nullptr, BaseFolder, ZipFileName, Flags);
}

bool UnzipFileToFolder(const QString& ZipFileName, const QString& TargetFolder, quint8 Flags,
                       const TKolvexUnzipLimits& Limits, const QString& Password)
{
    namespace impl = KolvexZipUtils_impl;
    int error = 0;
    impl::TArchive archive(zip_open(QFile::encodeName(ZipFileName).constData(), ZIP_RDONLY, &error));
    if (!archive)
        impl::RaiseFileError(1044, ZipFileName);
    // Set before any entry is opened; libzip uses it for the encrypted entries and reads the
    // others as usual.
    if (!Password.isEmpty() && zip_set_default_password(archive.get(), Password.toUtf8().constData()) != 0)
        impl::RaiseFileError(1044, ZipFileName);
    return impl::ExtractArchive(archive.get(), TargetFolder, Flags, Limits);
}

bool ZipFileHasEncryptedEntries(const QString& ZipFileName)
{
    namespace impl = KolvexZipUtils_impl;
    int error = 0;
    impl::TArchive archive(zip_open(QFile::encodeName(ZipFileName).constData(), ZIP_RDONLY, &error));
    if (!archive)
        impl::RaiseFileError(1044, ZipFileName);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // Needs only the archive's directory, so no password is asked for. An entry without a
        // stated method is passed over.
        if (zip_stat_index(archive.get(), zip_uint64_t(i), 0, &stat) == 0 &&
            (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
            return true;
    }
    return false;
}

bool UnzipStreamToFolder(const TKolvexStream& Stream, const QString& TargetFolder, quint8 Flags,
                         const TKolvexUnzipLimits& Limits)
{
    namespace impl = KolvexZipUtils_impl;
    const QByteArray bytes = Stream.Bytes();
    impl::TArchive archive = impl::OpenArchiveBytes(bytes);
    return impl::ExtractArchive(archive.get(), TargetFolder, Flags, Limits);
}

// ---- Archives in memory ----

struct TKolvexMemoryZip::TData {
    // Must stand before Archive: members are destroyed in reverse order, so the handle is closed
    // before the bytes it reads are released.
    QByteArray Bytes;
    KolvexZipUtils_impl::TArchive Archive;
    TKolvexUnzipLimits Limits;
};

// Defined here and not in the class, because TData is a complete type only in this file.
TKolvexMemoryZip::TKolvexMemoryZip() = default;
TKolvexMemoryZip::~TKolvexMemoryZip() = default;

bool TKolvexMemoryZip::Open(const QByteArray& Bytes, const TKolvexUnzipLimits& Limits)
{
    namespace impl = KolvexZipUtils_impl;
    // An archive opened earlier is dropped first, so after a failed Open the object is closed and
    // does not still show the old one.
    Close();
    auto data = std::make_unique<TData>();
    data->Bytes = Bytes;
    data->Limits = Limits;
    try {
        // Opened from the copy held in TData, which shares the handle's lifetime, and not from the
        // caller's argument.
        data->Archive = impl::OpenArchiveBytes(data->Bytes);
    } catch (const EKolvexError&) {
        return false;
    }
    const zip_int64_t count = zip_get_num_entries(data->Archive.get(), 0);
    if (count < 0 || count > Limits.MaxEntries)
        return false;
    FData = std::move(data);
    return true;
}

void TKolvexMemoryZip::Close()
{
    FData.reset();
}

bool TKolvexMemoryZip::IsOpen() const
{
    return FData != nullptr;
}

qint64 TKolvexMemoryZip::EntryCount() const
{
    return FData ? qint64(zip_get_num_entries(FData->Archive.get(), 0)) : 0;
}

bool TKolvexMemoryZip::HasEntryStartingWith(const QString& Prefix) const
{
    if (!FData)
        return false;
    const qint64 count = EntryCount();
    for (qint64 i = 0; i < count; ++i) {
        const char* name = zip_get_name(FData->Archive.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        // Case is ignored here, unlike in ReadEntry: the prefix "META-INF/" also finds
        // "meta-inf/x.xml".
        if (name && QString::fromUtf8(name).startsWith(Prefix, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool TKolvexMemoryZip::ReadEntry(const QString& EntryName, QByteArray& Content) const
{
    namespace impl = KolvexZipUtils_impl;
    if (!FData || EntryName.isEmpty())
        return false;
    zip_t* archive = FData->Archive.get();
    const zip_int64_t index = zip_name_locate(archive, impl::EntryNameBytes(EntryName).constData(), ZIP_FL_ENC_GUESS);
    if (index < 0)
        return false;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive, zip_uint64_t(index), 0, &st) != 0)
        return false;
    // Refuses early by the declared size; the loop below counts again, since that size can be
    // missing or wrong.
    if ((st.valid & ZIP_STAT_SIZE) && st.size > zip_uint64_t(FData->Limits.MaxBytes))
        return false;
    std::unique_ptr<zip_file_t, impl::TFileCloser> in(zip_fopen_index(archive, zip_uint64_t(index), 0));
    if (!in)
        return false;
    QByteArray content;
    QByteArray buffer(impl::ReadBlockSize, Qt::Uninitialized);
    for (;;) {
        const zip_int64_t got = zip_fread(in.get(), buffer.data(), zip_uint64_t(buffer.size()));
        if (got < 0)
            return false;
        if (got == 0)
            break;
        if (content.size() + got > FData->Limits.MaxBytes)
            return false;
        content.append(buffer.constData(), qsizetype(got));
    }
    // Assigned only when the entry is complete, so a result of false leaves the caller's Content
    // unchanged.
    Content = content;
    return true;
}

bool ZipReadEntryFromMemory(const QByteArray& Archive, const QString& EntryName, QByteArray& Content,
                            const TKolvexUnzipLimits& Limits)
{
    TKolvexMemoryZip zip;
    // False covers an unreadable archive, a missing entry and an exceeded limit alike.
    return zip.Open(Archive, Limits) && zip.ReadEntry(EntryName, Content);
}

// ---------------------------------------------------------------------------------------------
// The archive written entry by entry

struct TKolvexZipWriter::TData {
    // Owned by the writer: either Close or Discard must end it, as TData does not do so itself.
    zip_t* Archive = nullptr;
    QString FileName;
    // The names added so far, compared with regard to case; they reveal duplicates and give the
    // entry count.
    QSet<QString> Names;
};

TKolvexZipWriter::TKolvexZipWriter() = default;

TKolvexZipWriter::~TKolvexZipWriter()
{
    // An archive that was not closed explicitly is abandoned and never written, for instance when
    // an exception passes through the caller.
    Discard();
}

void TKolvexZipWriter::Open(const QString& ZipFileName)
{
    namespace impl = KolvexZipUtils_impl;
    Discard();
    int openError = 0;
    zip_t* archive = zip_open(QFile::encodeName(ZipFileName).constData(), ZIP_CREATE | ZIP_TRUNCATE, &openError);
    if (!archive)
        impl::RaiseFileError(1709, ZipFileName);
    FData = std::make_unique<TData>();
    FData->Archive = archive;
    FData->FileName = ZipFileName;
}

bool TKolvexZipWriter::IsOpen() const
{
    return FData != nullptr;
}

QString TKolvexZipWriter::FileName() const
{
    return FData ? FData->FileName : QString();
}

qint64 TKolvexZipWriter::EntryCount() const
{
    return FData ? FData->Names.size() : 0;
}

void TKolvexZipWriter::AddEntry(const QString& EntryName, const QByteArray& Content)
{
    namespace impl = KolvexZipUtils_impl;
    if (!FData)
        impl::RaiseFileError(1709, EntryName);
    const bool drive = EntryName.size() >= 2 && EntryName.at(1) == u':' && EntryName.at(0).isLetter();
    bool badSegment = false;
    for (const QString& segment : EntryName.split(u'/'))
        badSegment = badSegment || segment == QLatin1String(".") || segment == QLatin1String("..");
    // Refuses names that PlanExtraction would reject on unpacking, such as "/x", "../x" or "C:x",
    // and those it would change, such as "a/./b" or "a\b".
    if (EntryName.isEmpty() || EntryName.startsWith(u'/') || EntryName.contains(u'\\') || drive || badSegment ||
        FData->Names.contains(EntryName))
        impl::RaiseEntryRefused(EntryName);
    // The archive reads the bytes only when it is written: it gets its own copy to free (an
    // empty entry has none).
    void* copy = nullptr;
    if (!Content.isEmpty()) {
        copy = std::malloc(size_t(Content.size()));
        if (!copy)
            throw std::bad_alloc();
        std::memcpy(copy, Content.constData(), size_t(Content.size()));
    }
    // The last argument hands the copy to libzip, which frees it with the source. If creating the
    // source fails, the copy is still ours.
    zip_source_t* source = zip_source_buffer(FData->Archive, copy, zip_uint64_t(Content.size()), copy ? 1 : 0);
    if (!source) {
        std::free(copy);
        impl::RaiseFileError(1709, FData->FileName);
    }
    const QByteArray name = impl::EntryNameBytes(EntryName);
    const zip_int64_t index = zip_file_add(FData->Archive, name.constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        impl::RaiseFileError(1709, FData->FileName);
    }
    if (zip_set_file_compression(FData->Archive, zip_uint64_t(index), ZIP_CM_DEFLATE, impl::DeflateLevel) != 0)
        impl::RaiseFileError(1709, FData->FileName);
    FData->Names.insert(EntryName);
}

void TKolvexZipWriter::Close()
{
    namespace impl = KolvexZipUtils_impl;
    if (!FData)
        return;
    // Taken out of the writer first, so it counts as closed even when an error is raised below.
    const std::unique_ptr<TData> data = std::move(FData);
    // The handle is dropped before the empty archive is written under the same name.
    if (data->Names.isEmpty()) {
        zip_discard(data->Archive);
        impl::WriteEmptyArchive(data->FileName);
        return;
    }
    if (zip_close(data->Archive) != 0) {
        zip_discard(data->Archive);
        impl::RaiseFileError(1709, data->FileName);
    }
}

void TKolvexZipWriter::Discard()
{
    if (!FData)
        return;
    // Gives up all entries added so far; the file on the disk stays as it was before Open.
    zip_discard(FData->Archive);
    FData.reset();
}
