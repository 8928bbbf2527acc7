#pragma once

#include "core/collections/TStringList.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <memory>

class QObject;

// Files and folders outside the system's own formats: listing, copying, deleting, temporary
// files and small path manipulations (the file dialogs are in ui/forms/KolvexFileDialogs.h).
//
// Paths use "/" only. Names are compared with regard to case. Folder names handed out carry a
// trailing "/" where the operation says so ("with a trailing delimiter"). "Normal" files are
// regular files (or links to them) whose names do not begin with ".". Folder walks never
// descend into a symbolic link to a folder, so a link loop ends the walk.
//
// Failures: EFO_CopyFile, the temporary-file functions and EFO_AppendTextLine raise
// EKolvexError; the list and delete functions ignore failures.

// ---- Listing ----

// The folders of a tree. Read walks the tree breadth-wise from the root and collects every
// folder whose name does not begin with "." (each with a trailing "/") in ThePaths, a sorted,
// case-sensitive list without duplicates; the list grows while it is walked, and a new entry
// always sorts after the folder that added it, so every folder is visited once.
class TEFO_DirTree {
public:
    TEFO_DirTree();
    ~TEFO_DirTree();
    TEFO_DirTree(const TEFO_DirTree&) = delete;
    TEFO_DirTree& operator=(const TEFO_DirTree&) = delete;

    // Nothing for an empty root. Clears AbortReading when it starts.
    void Read(const QString& RootPath);

    std::unique_ptr<TStringList> ThePaths;
    // Set by the owner (from a progress callback or another event) to stop Read.
    bool AbortReading = false;
};

// Appends every folder of the tree, the root first, each with a trailing "/".
void EFO_GetFolderTree(const QString& RootPath, TStringList& List);
// Appends the full paths (without trailing "/") of the direct sub-folders of Path.
void EFO_GetSubFolders(const QString& Path, TStringList& List);
// Folders and Masks are lists separated by ";" (parts trimmed, empty parts dropped). For every
// folder and mask the matching normal files are collected as full paths in a sorted list
// without duplicates; List is cleared and receives it. Empty Folders leave List unchanged.
// "*.*" matches every file, also one without a dot. Masks match without regard to case (also
// in EFO_ListFilesInTree).
void EFO_FindFiles(const QString& Folders, const QString& Masks, TStringList& List);
// Appends the full paths of the files in Folder that match Mask, with WithSubFolders those of
// every sub-folder too, depth-first. With ShowProgress the action window shows message 5443
// with the cancel button and the folder being searched; cancelling ends the search.
void EFO_ListFilesInTree(const QString& Folder, const QString& Mask, TStringList& List, bool WithSubFolders,
                         bool ShowProgress);
// True when the file's folder holds more than one file with the file's name (without
// extension), whatever their extensions.
bool EFO_CountSameNameFiles(const QString& FileName);

// ---- Copying and deleting ----

// Copies Source to Dest and gives Dest the source's modification time. The bytes go to a
// temporary file beside Dest that replaces it when complete, so a failure keeps the previous
// Dest. A source that cannot be opened or read raises 1044 with its name; a destination that
// cannot be written (also a read-only one) raises 1709 with its name. Result true.
bool EFO_CopyFile(const QString& Source, const QString& Dest);
// Whether a copy is due: the source exists and the destination is missing, or by mode: 0 when
// both dates can be read and the source is as new as the destination or newer, 1 when it is
// strictly newer, 2 always, any other mode never.
bool EFO_CopyNeeded(const QString& Source, const QString& Dest, qint32 Mode);
// Copies when EFO_CopyNeeded says so, after creating the destination's folder; nothing when
// that fails. Failures of the copy are not raised. Result whether it copied.
bool EFO_CopyFileIfNewer(const QString& Source, const QString& Dest, qint32 Mode);
// Copies the files of Source that match Masks (";"-separated) to Dest, with WithSubFolders the
// whole tree. Mode 2 copies every file with EFO_CopyFile (failures raise); other modes copy
// with EFO_CopyFileIfNewer. ClearReadOnly makes a read-only target writable first. With
// DeleteSource a source file is deleted once it was copied, or when its target exists and is
// up to date by the mode rule; never when the copy failed. ProgressBar, when given, is an
// object with the properties "maximum" and "value" (a progress bar): maximum = number of
// files, value = files done; pending events are processed after each file.
void EFO_CopyFolder(const QString& Source, const QString& Dest, const QString& Masks, bool WithSubFolders,
                    QObject* ProgressBar, qint32 Mode, bool ClearReadOnly, bool DeleteSource);
bool EFO_DeleteFile(const QString& FileName);
// Deletes the folder with all its content. Symbolic links are deleted as links, never
// followed (a link given as Folder is removed itself). Refuses the root folder and the home
// folder. Nothing for an empty name.
void EFO_DeleteFolder(const QString& Folder);
// Renames the file to the same name with the new extension. True on success; NewName is the
// new name then and empty on failure.
bool EFO_RenameToExt(const QString& FileName, const QString& NewExt, QString& NewName);
// Creates the file or truncates it to 0 bytes; false when that fails.
bool EFO_CreateEmptyFile(const QString& FileName);
// Appends the line and a CR LF to an existing text file (UTF-8). A file that is missing or
// cannot be opened raises 1044; a failed write raises 1709.
void EFO_AppendTextLine(const QString& FileName, const QString& Line);
// Creates the folder of the file name with all its parents.
bool EFO_ForceFilePath(const QString& FileName);

// ---- Temporary files ----

// The system's temporary folder with a trailing "/"; 5641 when there is none.
QString EFO_GetTempPath();
// A new file, created atomically with mode 0600 in the temporary folder as "KOL" + six
// random characters + Extension (".tmp" by default), and added to the temporary-file list.
// 5641 when there is no temporary folder, 5642 when the file cannot be created.
QString EFO_GetTempFileName(const QString& Extension = QStringLiteral(".tmp"));

// The temporary-file list: the files made for the time of the run. Created at program start
// (the UiContext does it) and processed at program end: every listed file is deleted and every
// listed folder that is empty then removed, errors ignored, and the list is freed. Without a
// list, files are not recorded.
void InitTempFileList();
void DeleteTempFiles();
bool TempFileListExists();
// Adds a file to the list (once); false when there is no list.
bool AddTempFile(const QString& FileName);
QStringList TempFiles();

// ---- Names regardless of case ----
// The system's own file names (KOLVEX.INI, LTPDEF.SYS, dictionary files named after their
// descriptors ...) and the paths stored in configuration files and databases were written for a
// file system that compares names without case, and often with "\" separators and drive letters.
// Where such a name is read, it goes through these two functions.

// The stored path in this system's form: every "\" becomes "/", and a leading drive ("C:" with or
// without a delimiter after it) becomes the root "/", so "C:\Data\x" gives "/Data/x". A path
// without either is returned unchanged.
QString EFO_LocalPath(const QString& Path);
// The existing file or folder that the path names when each of its names is compared without
// regard to case: the path is converted with EFO_LocalPath, then every name that does not exist as
// written is looked up in the folder found so far (a name as written wins; otherwise the first
// entry in sorted order that equals it without case, folders only before the last name). A
// trailing "/" is kept. From the first name that is not found on, the names stay as written, so a
// missing file is named inside the existing folder and a caller that creates it writes there.
QString EFO_FindPathNoCase(const QString& Path);

// ---- Paths and names ----

// The folder with a trailing "/".
QString EFO_IncludeTrailingDelimiter(const QString& Folder);
QString EFO_ExcludeTrailingDelimiter(const QString& Folder);
// Folder with trailing "/" + Sub + "/".
QString EFO_JoinFolder(const QString& Folder, const QString& Sub);
// The folder part with its trailing "/" (empty for a bare name).
QString EFO_ExtractFilePath(const QString& Path);
QString EFO_ExtractFileName(const QString& Path);
// The extension with its dot: the part of the file name from its last "."; empty without one.
QString EFO_ExtractFileExt(const QString& Path);
// The file name without folder and without the part from its last ".".
QString EFO_FileNameWithoutExt(const QString& Path);
// Folder + EFO_FileNameWithoutExt.
QString EFO_FilePathWithoutExt(const QString& Path);
// The extension without its dot.
QString EFO_FileExtNoDot(const QString& Path);
// The text after the last "/" once a trailing "/" is removed (the whole text without one).
QString EFO_LastFolderName(const QString& Path);
// The name with its extension replaced (or Ext appended when it has none).
QString EFO_ChangeFileExt(const QString& FileName, const QString& Ext);
// The double quote, the apostrophe, * , . / : ; < > ? |, the backslash and control characters
// replaced by "_", cut to at most 200 bytes of UTF-8 (whole characters) and otherwise kept as
// Unicode. The backslash is replaced whatever AlsoBackslash says: stored paths read it as a
// folder delimiter here.
QString EFO_ValidFileName(const QString& Text, bool AlsoBackslash);
// Unchanged when shorter than MaxLen. Otherwise, when the folder part has more than two parts:
// the first part, "/.../", the last part, "/" and the file name; a leading "/" stays.
QString EFO_ShortenPath(const QString& FileName, qint32 MaxLen);
// At most MaxLen characters, elided in the middle ("…"): the start of the path and its
// end, with the whole file name when it fits; unchanged when it fits.
QString EFO_ElidePathMiddle(const QString& Path, qint32 MaxLen);
// The size of the first file matching the path (the name may hold * and ?); -1 when none.
qint64 EFO_GetFileSize(const QString& Path);
// The modification date and time as a date-time value (days since 30 December 1899); 0 for a
// missing file.
double EFO_GetFileDate(const QString& FileName);
bool EFO_SetFileDate(const QString& FileName, double DateTime);
