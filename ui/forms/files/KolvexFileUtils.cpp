/*
 * Finds, copies, renames and deletes files and folders, takes file paths apart, and keeps a list
 * of temporary files. Listings read one folder at a time as name-sorted entries and collect full
 * paths; the folder copy builds on them, first making the target folders and then copying the
 * matching files one by one. Copies run through one internal routine that reports a message id
 * instead of throwing, so one caller can raise it as an error while another just returns false.
 * The temporary-file list is the state shared across the process: it must be initialised before
 * names are recorded, and deleting the files also drops the list. Path helpers treat "/" as the
 * only delimiter, so text with backslashes or a drive letter has to go through EFO_LocalPath
 * first.
 */
#include "ui/forms/files/KolvexFileUtils.h"

#include "core/messages/EKolvexError.h"
#include "core/util/DateTimeText.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/TextLists.h"
#include "core/util/TextWildcards.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryFile>
#include <QtCore/QVariant>

#include <algorithm>

namespace KolvexFileUtils_impl {
namespace {

constexpr qint64 CopyBlockSize = 8192;

// The process-wide temporary-file list (see InitTempFileList).
std::unique_ptr<QStringList>& TempFileList()
{
    // A null pointer means that the list was not set up or was already used up by DeleteTempFiles,
    // which differs from a list that exists but is empty. AddTempFile and TempFileListExists rely
    // on this difference.
    static std::unique_ptr<QStringList> list;
    return list;
}

// Masks match without regard to case, as names of the system's files are found.
bool MatchesMask(const QString& name, const QString& mask)
{
    // "*.*" stands for all names here, including those without a dot such as "README"; as an
    // ordinary pattern it would ask for a dot in the name.
    if (mask == QLatin1String("*.*") || mask == QLatin1String("*"))
        return true;
    return WildcardMatch(name, mask, false);
}

// File names made from data stay below the file system's 255 bytes, with room for a suffix.
constexpr qsizetype kValidFileNameMaxBytes = 200;

// The entries of a folder, sorted by name, without "." and "..".
QFileInfoList FolderEntries(const QString& folder)
{
    // Hidden also brings in names with a leading dot, and System brings in broken links and
    // special files such as sockets. The callers therefore test isFile or isDir themselves.
    QDir dir(folder);
    return dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDir::Name);
}

// A folder that a walk may enter: a real folder, not a link to one.
bool IsWalkableFolder(const QFileInfo& info)
{
    // isDir follows links, so the link test is needed as well. Without it a link that points to a
    // parent folder would send a recursive walk round in circles.
    return info.isDir() && !info.isSymLink();
}

// A normal file: a regular file (or a link to one) whose name does not begin with ".".
bool IsNormalFile(const QFileInfo& info)
{
    return info.isFile() && !info.fileName().startsWith(u'.');
}

// The read-only attribute: no write permission for the owner, or none for this user.
bool IsReadOnlyFile(const QFileInfo& info)
{
    // The two tests differ for a privileged user, who may write a file even though its owner
    // permission is missing; such a file still counts as read-only.
    return !(info.permissions() & QFileDevice::WriteOwner) || !info.isWritable();
}

// Takes the value as local time. A value that cannot be decoded gives an invalid QDateTime, which
// the caller has to test for.
QDateTime ValueToDateTime(double value)
{
    TDateTimeParts parts;
    if (!TryDecodeDateTime(value, parts))
        return QDateTime();
    return QDateTime(QDate(parts.Year, parts.Month, parts.Day),
                     QTime(parts.Hour, parts.Minute, parts.Second, parts.MSec));
}

// Counts whole days from 30 December 1899 in local time, so 1 January 1900 gives day 2, and adds
// the time of day as the fraction. It is the counterpart of ValueToDateTime.
double DateTimeToValue(const QDateTime& dateTime)
{
    const QDateTime local = dateTime.toLocalTime();
    const qint64 days = QDate(1899, 12, 30).daysTo(local.date());
    double time = 0;
    const QTime t = local.time();
    TryEncodeTime(t.hour(), t.minute(), t.second(), t.msec(), time);
    return CombineDateAndTime(double(days), time);
}

[[noreturn]] void RaiseFileError(quint16 id, const QString& fileName)
{
    throw EKolvexError::CreateResFmt(id, {fileName});
}

// What failed in a copy: the message id (0 for none) and the file it names.
struct TCopyFailure {
    // The default of 0 makes the empty result at the end of CopyFileContent mean success.
    quint16 Id = 0;
    QString FileName;
};

// Copies the source into a temporary file beside the destination that replaces it when
// complete, and gives it the source's modification time.
TCopyFailure CopyFileContent(const QString& source, const QString& dest)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return {1044, source};
    // Replacing a file by renaming needs write permission on its folder, not on the old file, so a
    // read-only target is turned down here explicitly. EFO_CopyFolder lifts the protection
    // beforehand when ClearReadOnly is set.
    const QFileInfo destInfo(dest);
    if (destInfo.exists() && (destInfo.isDir() || IsReadOnlyFile(destInfo)))
        return {1709, dest};
    // The old destination stays untouched until commit, so a copy that fails halfway does not
    // leave a truncated file under the final name.
    QSaveFile out(dest);
    if (!out.open(QIODevice::WriteOnly))
        return {1709, dest};
    // The block starts uninitialised; only the first "got" bytes of it are written. A read of 0
    // bytes is the end of the file, a negative result an error.
    QByteArray block(CopyBlockSize, Qt::Uninitialized);
    for (;;) {
        const qint64 got = in.read(block.data(), CopyBlockSize);
        if (got < 0) {
            out.cancelWriting();
            return {1044, source};
        }
        if (got == 0)
            break;
        if (out.write(block.constData(), got) != got) {
            out.cancelWriting();
            return {1709, dest};
        }
    }
    // The time goes on the temporary file, which keeps it when it is renamed over the target.
    if (!out.flush()) {
        out.cancelWriting();
        return {1709, dest};
    }
    // The flush above has to come first, because bytes still in the buffer would be written later
    // and set the time to the present again. Since the copy carries the source's time,
    // EFO_CopyNeeded finds equal times afterwards: mode 1 then skips the file, mode 0 copies it
    // again.
    const QDateTime modified = QFileInfo(source).lastModified();
    if (modified.isValid())
        out.setFileTime(modified, QFileDevice::FileModificationTime);
    if (!out.commit())
        return {1709, dest};
    return {};
}

// Appends the files of one folder that match the mask and then, with subFolders, those of each
// sub-folder. False when the search was cancelled.
bool ListFilesInFolder(const QString& folder, const QString& mask, TStringList& list, bool subFolders, bool progress)
{
    // Files of this folder go into the list before those of its sub-folders. Names with a leading
    // dot are included and such folders are entered, unlike in EFO_FindFiles and
    // TEFO_DirTree::Read.
    const QString base = EFO_IncludeTrailingDelimiter(folder);
    const QFileInfoList entries = FolderEntries(base);
    for (const QFileInfo& info : entries) {
        if (!info.isDir() && info.isFile() && MatchesMask(info.fileName(), mask))
            list.Add(base + info.fileName());
    }
    if (!subFolders)
        return true;
    for (const QFileInfo& info : entries) {
        if (!IsWalkableFolder(info))
            continue;
        const QString sub = base + info.fileName();
        // A false result passes up through all levels of the recursion, so one cancel ends the
        // whole search. Files added before that stay in the list.
        if (!ListFilesInFolder(sub, mask, list, true, progress))
            return false;
        if (progress) {
            KolvexInteraction().SetActionTxt(EFO_ShortenPath(sub, 80));
            QCoreApplication::processEvents();
            if (KolvexInteraction().ActionCancelled())
                return false;
        }
    }
    return true;
}

// Sets the value by property name, so the bar can be any QObject with "maximum" and "value"
// properties; without a bar nothing happens. Pending events are handled after each step so that
// the window can repaint during a long copy.
void SetProgress(QObject* bar, const char* property, int value)
{
    if (!bar)
        return;
    bar->setProperty(property, value);
    QCoreApplication::processEvents();
}

// Index just past the last "/" (0 for a bare name).
qsizetype NameStart(const QString& path)
{
    return path.lastIndexOf(u'/') + 1;
}

// Index of the extension's dot within the path; -1 when the file name has none.
qsizetype ExtensionDot(const QString& path)
{
    // The dot must lie in the file name, not in a folder name: in "/a.b/c" the dot is at 2 but the
    // name starts at 5, so the result is -1. For ".profile" the dot is at 0 and the whole name
    // counts as the extension.
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot >= NameStart(path) ? dot : -1;
}

// True for the root and for the user's home folder itself, not for folders inside it. Both sides
// are compared in canonical form, so a link or a path with ".." that leads to one of them is
// recognised too. canonicalFilePath is empty for a path that does not exist, hence the fallback to
// the cleaned absolute path.
bool IsProtectedFolder(const QString& folder)
{
    QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty())
        canonical = QDir::cleanPath(QDir(folder).absolutePath());
    if (canonical == QLatin1String("/"))
        return true;
    QString home = QFileInfo(QDir::homePath()).canonicalFilePath();
    if (home.isEmpty())
        home = QDir::cleanPath(QDir::homePath());
    return canonical == home;
}

} // namespace
} // namespace KolvexFileUtils_impl


// ---- TEFO_DirTree ----

TEFO_DirTree::TEFO_DirTree() : ThePaths(CreateSortedStringList()) {}

TEFO_DirTree::~TEFO_DirTree() = default;

// Collects the root and the folders below it, each with a trailing "/", leaving out links and
// names with a leading dot. AbortReading is cleared at the start, so it takes effect only when set
// during the walk, and the folder being read is still finished.
void TEFO_DirTree::Read(const QString& RootPath)
{
    AbortReading = false;
    if (RootPath.isEmpty())
        return;
    ThePaths->Add(EFO_IncludeTrailingDelimiter(RootPath));
    // The list grows while it is walked. A sub-folder's path begins with its parent's path and so
    // sorts behind it, which means the index still reaches the new entries; Count must be read
    // anew in each round for this.
    for (qsizetype i = 0; i < ThePaths->Count() && !AbortReading; ++i) {
        const QString folder = ThePaths->Strings(i);
        const QFileInfoList entries = KolvexFileUtils_impl::FolderEntries(folder);
        for (const QFileInfo& info : entries) {
            if (KolvexFileUtils_impl::IsWalkableFolder(info) && !info.fileName().startsWith(u'.'))
                ThePaths->Add(folder + info.fileName() + u'/');
        }
    }
}

// ---- Listing ----

void EFO_GetFolderTree(const QString& RootPath, TStringList& List)
{
    TEFO_DirTree tree;
    tree.Read(RootPath);
    List.AddStrings(*tree.ThePaths);
}

// Appends the direct sub-folders without a trailing "/". Links to folders and names with a leading
// dot are included here, unlike in EFO_GetFolderTree.
void EFO_GetSubFolders(const QString& Path, TStringList& List)
{
    const QString base = EFO_IncludeTrailingDelimiter(Path);
    for (const QFileInfo& info : KolvexFileUtils_impl::FolderEntries(base)) {
        if (info.isDir())
            List.Add(base + info.fileName());
    }
}

// Looks only at the given folders themselves, not below them. The result replaces the content of
// List, except that an empty folder list returns early and leaves List as it was.
void EFO_FindFiles(const QString& Folders, const QString& Masks, TStringList& List)
{
    TStringList folders;
    TStringList masks;
    SplitToStrings(Folders, u';', folders, true, true);
    SplitToStrings(Masks, u';', masks, true, true);
    if (folders.IsEmpty())
        return;
    std::unique_ptr<TStringList> found = CreateSortedStringList();
    for (qsizetype f = 0; f < folders.Count(); ++f) {
        const QString base = EFO_IncludeTrailingDelimiter(folders[f]);
        const QFileInfoList entries = KolvexFileUtils_impl::FolderEntries(base);
        for (const QFileInfo& info : entries) {
            if (!KolvexFileUtils_impl::IsNormalFile(info))
                continue;
            for (qsizetype m = 0; m < masks.Count(); ++m) {
                if (KolvexFileUtils_impl::MatchesMask(info.fileName(), masks[m])) {
                    found->Add(base + info.fileName());
                    // One matching mask is enough; going on would add a file such as "a.txt" a
                    // second time for the masks "*.txt;a.*".
                    break;
                }
            }
        }
    }
    List.Clear();
    List.AddStrings(*found);
}

void EFO_ListFilesInTree(const QString& Folder, const QString& Mask, TStringList& List, bool WithSubFolders,
                         bool ShowProgress)
{
    if (!ShowProgress) {
        KolvexFileUtils_impl::ListFilesInFolder(Folder, Mask, List, WithSubFolders, false);
        return;
    }
    TKActionScope action(quint16(5443), 2, kdaOpt_AllowCancel);
    KolvexInteraction().SetPosition(1);
    // The result is not needed: after a cancel, List simply keeps what was found so far.
    KolvexFileUtils_impl::ListFilesInFolder(Folder, Mask, List, WithSubFolders, true);
}

// True as soon as two files in the folder share the name without extension, compared with regard
// to case. The file itself counts if it exists, so "map.txt" beside "map.bak" gives true, and
// "map.txt" alone gives false.
bool EFO_CountSameNameFiles(const QString& FileName)
{
    const QString name = EFO_FileNameWithoutExt(FileName);
    QString folder = EFO_ExtractFilePath(FileName);
    if (folder.isEmpty())
        folder = QStringLiteral("./");
    int count = 0;
    for (const QFileInfo& info : KolvexFileUtils_impl::FolderEntries(folder)) {
        if (info.isFile() && EFO_FileNameWithoutExt(info.fileName()) == name && ++count > 1)
            return true;
    }
    return false;
}

// ---- Copying and deleting ----

bool EFO_CopyFile(const QString& Source, const QString& Dest)
{
    const KolvexFileUtils_impl::TCopyFailure failure = KolvexFileUtils_impl::CopyFileContent(Source, Dest);
    if (failure.Id != 0)
        KolvexFileUtils_impl::RaiseFileError(failure.Id, failure.FileName);
    return true;
}

// Decides by modification time: mode 0 copies when the source is newer or equally old, mode 1 only
// when it is newer, mode 2 in any case. Other modes copy only a file that is missing at the
// destination. Without a source file nothing is copied, whatever the mode.
bool EFO_CopyNeeded(const QString& Source, const QString& Dest, qint32 Mode)
{
    const QFileInfo source(Source);
    if (!source.isFile())
        return false;
    const QFileInfo dest(Dest);
    if (!dest.exists())
        return true;
    switch (Mode) {
    case 0:
    case 1: {
        const QDateTime sourceTime = source.lastModified();
        const QDateTime destTime = dest.lastModified();
        if (!sourceTime.isValid() || !destTime.isValid())
            return false;
        return Mode == 0 ? sourceTime >= destTime : sourceTime > destTime;
    }
    case 2:
        return true;
    default:
        return false;
    }
}

// False means either that no copy was needed or that it failed; EFO_CopyFolder asks EFO_CopyNeeded
// again to tell the two apart.
bool EFO_CopyFileIfNewer(const QString& Source, const QString& Dest, qint32 Mode)
{
    if (!EFO_CopyNeeded(Source, Dest, Mode))
        return false;
    if (!EFO_ForceFilePath(Dest))
        return false;
    return KolvexFileUtils_impl::CopyFileContent(Source, Dest).Id == 0;
}

// Carries the folder structure over first and then copies the files that match the masks. Mode has
// the meaning it has in EFO_CopyNeeded. DeleteSource removes the copied files only; the source
// folders stay.
void EFO_CopyFolder(const QString& Source, const QString& Dest, const QString& Masks, bool WithSubFolders,
                    QObject* ProgressBar, qint32 Mode, bool ClearReadOnly, bool DeleteSource)
{
    if (Source.isEmpty() || Dest.isEmpty())
        return;
    const QString source = EFO_IncludeTrailingDelimiter(Source);
    const QString dest = EFO_IncludeTrailingDelimiter(Dest);
    QDir().mkpath(dest);

    QString folders = source;
    if (WithSubFolders) {
        TStringList tree;
        EFO_GetFolderTree(source, tree);
        QStringList parts;
        for (qsizetype i = 0; i < tree.Count(); ++i) {
            QString target = tree[i];
            // Only the leading part of the path is exchanged, even if the same text occurs again
            // further on. With source "/a/src/" and dest "/b/", "/a/src/x/" becomes "/b/x/". Both
            // end in "/", so the remainder fits without a delimiter being added.
            target.replace(target.indexOf(source), source.size(), dest);
            QDir().mkpath(target);
            parts.append(tree[i]);
        }
        folders = parts.join(u';');
    }

    TStringList files;
    EFO_FindFiles(folders, Masks, files);
    KolvexFileUtils_impl::SetProgress(ProgressBar, "maximum", int(files.Count()));
    for (qsizetype i = 0; i < files.Count(); ++i) {
        const QString file = files[i];
        QString target = file;
        target.replace(target.indexOf(source), source.size(), dest);
        if (ClearReadOnly) {
            QFile existing(target);
            if (existing.exists() && KolvexFileUtils_impl::IsReadOnlyFile(QFileInfo(target)))
                existing.setPermissions(existing.permissions() | QFileDevice::WriteOwner);
        }
        bool done = false;
        if (Mode == 2) {
            // In mode 2 a failed copy throws and ends the whole run; in the other modes a failure
            // leaves done false and the loop goes on with the next file.
            done = EFO_CopyFile(file, target);
        } else {
            done = EFO_CopyFileIfNewer(file, target, Mode);
            // A target that is up to date by the mode rule counts as done: the source may go.
            if (!done && QFileInfo(target).isFile() && !EFO_CopyNeeded(file, target, Mode))
                done = true;
        }
        // A failed copy leaves done false, so its source file is kept.
        if (DeleteSource && done)
            EFO_DeleteFile(file);
        KolvexFileUtils_impl::SetProgress(ProgressBar, "value", int(i + 1));
    }
}

bool EFO_DeleteFile(const QString& FileName)
{
    return QFile::remove(FileName);
}

void EFO_DeleteFolder(const QString& Folder)
{
    // A trailing "/" would make the system look at the folder behind a link instead of the link
    // itself, so it is removed before the link test. The empty path is turned away because QDir
    // takes it as the current folder.
    const QString folder = EFO_ExcludeTrailingDelimiter(Folder);
    if (folder.isEmpty())
        return;
    const QFileInfo info(folder);
    if (info.isSymLink()) {
        QFile::remove(folder);
        return;
    }
    if (!info.isDir() || KolvexFileUtils_impl::IsProtectedFolder(folder))
        return;
    // removeRecursively deletes links as links and does not descend into them.
    QDir(folder).removeRecursively();
}

bool EFO_RenameToExt(const QString& FileName, const QString& NewExt, QString& NewName)
{
    const QString target = EFO_ChangeFileExt(FileName, NewExt);
    // QFile::rename refuses a target that exists, which would make a file that already has the
    // wanted extension fail; in that case it is enough that the file is there.
    const bool renamed = target == FileName ? QFileInfo::exists(FileName) : QFile::rename(FileName, target);
    NewName = renamed ? target : QString();
    return renamed;
}

// An existing file is cut to zero length. The file is closed when the object goes out of scope.
bool EFO_CreateEmptyFile(const QString& FileName)
{
    QFile file(FileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void EFO_AppendTextLine(const QString& FileName, const QString& Line)
{
    QFile file(FileName);
    // Opening in append mode would create a missing file, so existence is tested first and a
    // missing file is raised as an error.
    if (!file.exists() || !file.open(QIODevice::WriteOnly | QIODevice::Append))
        KolvexFileUtils_impl::RaiseFileError(1044, FileName);
    const QByteArray bytes = Line.toUtf8() + "\r\n";
    // Writes are buffered, so a full disk may show up only at the flush; testing both makes sure
    // that the error is raised.
    if (file.write(bytes) != bytes.size() || !file.flush())
        KolvexFileUtils_impl::RaiseFileError(1709, FileName);
    file.close();
}

bool EFO_ForceFilePath(const QString& FileName)
{
    const QString folder = QFileInfo(FileName).absolutePath();
    return QDir().mkpath(folder);
}

// ---- Temporary files ----

QString EFO_GetTempPath()
{
    const QString path = QDir::tempPath();
    if (path.isEmpty() || !QFileInfo(path).isDir())
        throw EKolvexError::CreateRes(5641);
    return EFO_IncludeTrailingDelimiter(path);
}

QString EFO_GetTempFileName(const QString& Extension)
{
    const QString folder = EFO_GetTempPath();
    QTemporaryFile file(folder + QStringLiteral("KOLXXXXXX") + Extension);
    // The file has to outlive this object, because the caller gets only its name. Its existence
    // also keeps the name reserved.
    file.setAutoRemove(false);
    if (!file.open())
        throw EKolvexError::CreateRes(5642);
    // On Linux, Qt may open the file without a name and give it one only when fileName is called,
    // so this has to come before close.
    const QString name = file.fileName();
    file.close();
    AddTempFile(name);
    return name;
}

void InitTempFileList()
{
    if (!KolvexFileUtils_impl::TempFileList())
        KolvexFileUtils_impl::TempFileList() = std::make_unique<QStringList>();
}

void DeleteTempFiles()
{
    // Taking the list out leaves the shared pointer null, so AddTempFile returns false from here
    // on until InitTempFileList is called again. A listed folder must stand behind the files in
    // it, since it can be removed only when empty.
    std::unique_ptr<QStringList> list = std::move(KolvexFileUtils_impl::TempFileList());
    if (!list)
        return;
    // Files first, in list order; a listed folder goes once it is empty.
    for (const QString& file : std::as_const(*list)) {
        if (!QFile::remove(file) && QFileInfo(file).isDir())
            QDir().rmdir(file);
    }
}

bool TempFileListExists()
{
    return bool(KolvexFileUtils_impl::TempFileList());
}

// False only when there is no list; a name that is already listed is not added twice but still
// gives true.
bool AddTempFile(const QString& FileName)
{
    QStringList* list = KolvexFileUtils_impl::TempFileList().get();
    if (!list)
        return false;
    if (!list->contains(FileName))
        list->append(FileName);
    return true;
}

QStringList TempFiles()
{
    const QStringList* list = KolvexFileUtils_impl::TempFileList().get();
    return list ? *list : QStringList();
}

// ---- Names regardless of case ----

QString EFO_LocalPath(const QString& Path)
{
    QString path = Path;
    path.replace(u'\\', u'/');
    // Removes a drive letter: "C:\Data\x.txt" becomes "/Data/x.txt", and "C:x" becomes "/x". The
    // backslashes are replaced beforehand so that the test for a leading "/" works.
    if (path.size() >= 2 && path.at(1) == u':' && path.at(0).unicode() < 128 && path.at(0).isLetter()) {
        path.remove(0, 2);
        if (!path.startsWith(u'/'))
            path.prepend(u'/');
    }
    return path;
}

// Goes through the path name by name and replaces each one not found as written by an entry that
// differs only in case. With "/data/a.txt" on disk, "/Data/A.TXT" gives "/data/a.txt". Once a name
// has no match, the rest is appended as written, so the result need not exist.
QString EFO_FindPathNoCase(const QString& Path)
{
    const QString path = EFO_LocalPath(Path);
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const QStringList names = path.split(u'/', Qt::SkipEmptyParts);
    QString found = path.startsWith(u'/') ? QStringLiteral("/") : QString();
    bool missing = false;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString& name = names.at(i);
        const bool last = i == names.size() - 1;
        QString next = name;
        const QFileInfo asWritten(found + name);
        // The spelling as written takes precedence over others. A name before the last must be a
        // folder, or the path could not continue below it. If several spellings match, the first
        // in name order is taken.
        if (!missing && !(asWritten.exists() && (last || asWritten.isDir()))) {
            const QDir folder(found.isEmpty() ? QStringLiteral(".") : found);
            const QDir::Filters filter =
                (last ? QDir::AllEntries : QDir::Dirs) | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
            const bool dots = name == u"." || name == u"..";
            const QStringList entries = dots ? QStringList() : folder.entryList(filter, QDir::Name);
            const auto match = std::find_if(entries.cbegin(), entries.cend(), [&name](const QString& entry) {
                return entry.compare(name, Qt::CaseInsensitive) == 0;
            });
            if (match == entries.cend())
                missing = true;  // the rest stays as written
            else
                next = *match;
        }
        found += next;
        if (!last)
            found += u'/';
    }
    if (path.endsWith(u'/') && !found.endsWith(u'/'))
        found += u'/';
    return found;
}

// ---- Paths and names ----

QString EFO_IncludeTrailingDelimiter(const QString& Folder)
{
    // An empty Folder becomes "/", the root; the early returns in TEFO_DirTree::Read and
    // EFO_CopyFolder keep an empty argument from being taken that way.
    return Folder.endsWith(u'/') ? Folder : Folder + u'/';
}

QString EFO_ExcludeTrailingDelimiter(const QString& Folder)
{
    // The root "/" keeps its delimiter, as it would otherwise become an empty path.
    return Folder.endsWith(u'/') && Folder.size() > 1 ? Folder.left(Folder.size() - 1) : Folder;
}

QString EFO_JoinFolder(const QString& Folder, const QString& Sub)
{
    // "/a" and "b" give "/a/b/"; an empty Sub gives "/a/" without a doubled delimiter.
    return EFO_IncludeTrailingDelimiter(EFO_IncludeTrailingDelimiter(Folder) + Sub);
}

QString EFO_ExtractFilePath(const QString& Path)
{
    return Path.left(KolvexFileUtils_impl::NameStart(Path));
}

QString EFO_ExtractFileName(const QString& Path)
{
    return Path.mid(KolvexFileUtils_impl::NameStart(Path));
}

QString EFO_ExtractFileExt(const QString& Path)
{
    const qsizetype dot = KolvexFileUtils_impl::ExtensionDot(Path);
    return dot < 0 ? QString() : Path.mid(dot);
}

QString EFO_FileNameWithoutExt(const QString& Path)
{
    const QString name = EFO_ExtractFileName(Path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

QString EFO_FilePathWithoutExt(const QString& Path)
{
    return EFO_ExtractFilePath(Path) + EFO_FileNameWithoutExt(Path);
}

QString EFO_FileExtNoDot(const QString& Path)
{
    return EFO_ExtractFileExt(Path).mid(1);
}

QString EFO_LastFolderName(const QString& Path)
{
    QString path = Path;
    if (path.endsWith(u'/'))
        path.chop(1);
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString EFO_ChangeFileExt(const QString& FileName, const QString& Ext)
{
    const qsizetype dot = KolvexFileUtils_impl::ExtensionDot(FileName);
    // Ext is appended as given and so must bring its own dot; an empty Ext removes the extension.
    return (dot < 0 ? FileName : FileName.left(dot)) + Ext;
}

QString EFO_ValidFileName(const QString& Text, bool /*AlsoBackslash*/)
{
    // The dot is replaced too, so "a/b:c.txt" becomes "a_b_c_txt"; an extension has to be added to
    // the result afterwards.
    static const QString replaced = QStringLiteral("\"'*,./:;<>?|\\");
    QString result;
    result.reserve(Text.size());
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < Text.size();) {
        // One code point at a time, so that the cut never splits a surrogate pair.
        const bool pair = Text.at(i).isHighSurrogate() && i + 1 < Text.size() && Text.at(i + 1).isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        QString point = Text.mid(i, length);
        i += length;
        if (length == 1 && (replaced.contains(point.at(0)) || point.at(0).category() == QChar::Other_Control))
            point = QStringLiteral("_");
        // The limit counts UTF-8 bytes, not characters: of 150 letters "ä" at 2 bytes each, 100
        // remain.
        bytes += point.toUtf8().size();
        if (bytes > KolvexFileUtils_impl::kValidFileNameMaxBytes)
            break;
        result += point;
    }
    return result;
}

QString EFO_ElidePathMiddle(const QString& Path, qint32 MaxLen)
{
    if (MaxLen <= 0)
        return {};
    if (Path.size() <= MaxLen)
        return Path;
    const QChar ellipsis(0x2026);
    if (MaxLen == 1)
        return QString(ellipsis);
    // The end keeps the delimiter and the file name, at least half of the room.
    const qsizetype name = Path.size() - Path.lastIndexOf(u'/');
    // For a 21-character "/home/user/docs/a.txt" and MaxLen 10, the name part with its "/" has 6
    // characters, so tail is 6 and the start gets 3: "/ho…/a.txt". A name longer than the room
    // loses its beginning.
    const qsizetype tail = std::min<qsizetype>(MaxLen - 1, std::max<qsizetype>(name, (MaxLen - 1) / 2));
    return Path.left(MaxLen - 1 - tail) + ellipsis + Path.right(tail);
}

QString EFO_ShortenPath(const QString& FileName, qint32 MaxLen)
{
    if (FileName.size() < MaxLen)
        return FileName;
    const QString name = EFO_ExtractFileName(FileName);
    const QString folder = EFO_ExcludeTrailingDelimiter(EFO_ExtractFilePath(FileName));
    TStringList parts;
    SplitToStrings(folder, u'/', parts, true, true);
    // With two folders or fewer there is nothing to leave out. Otherwise the first and last folder
    // stay, so "/a/b/c/d.txt" becomes "/a/.../c/d.txt"; the result can still be longer than
    // MaxLen.
    if (parts.Count() <= 2)
        return FileName;
    const QString lead = FileName.startsWith(u'/') ? QStringLiteral("/") : QString();
    return lead + parts[0] + QStringLiteral("/.../") + parts[parts.Count() - 1] + u'/' + name;
}

// A name with "*" or "?" is taken as a pattern and gives the size of the first matching file in
// name order. The result is -1 when no file is found, which keeps that apart from an empty file
// with size 0.
qint64 EFO_GetFileSize(const QString& Path)
{
    const QString name = EFO_ExtractFileName(Path);
    if (!name.contains(u'*') && !name.contains(u'?')) {
        const QFileInfo info(Path);
        return info.isFile() ? info.size() : -1;
    }
    QString folder = EFO_ExtractFilePath(Path);
    if (folder.isEmpty())
        folder = QStringLiteral("./");
    for (const QFileInfo& info : KolvexFileUtils_impl::FolderEntries(folder)) {
        if (info.isFile() && WildcardMatch(info.fileName(), name, true))
            return info.size();
    }
    return -1;
}

double EFO_GetFileDate(const QString& FileName)
{
    const QFileInfo info(FileName);
    if (!info.exists())
        return 0;
    return KolvexFileUtils_impl::DateTimeToValue(info.lastModified());
}

bool EFO_SetFileDate(const QString& FileName, double DateTime)
{
    const QDateTime time = KolvexFileUtils_impl::ValueToDateTime(DateTime);
    if (!time.isValid())
        return false;
    QFile file(FileName);
    // ExistingOnly keeps a missing file from being created just to receive a date; the file must
    // be open for setFileTime to work.
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return false;
    return file.setFileTime(time, QFileDevice::FileModificationTime);
}
