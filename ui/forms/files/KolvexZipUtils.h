#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <memory>

class TKolvexStream;
class TStringList;

// ZIP archives: packing files and folders for exchange packages and mail, unpacking downloads
// and stored archives. Every packed entry is deflated (method 8, zlib's default level). Entry
// names use "/".
//
// Packing writes a temporary file beside the archive that replaces it only when complete: a
// failed or cancelled pack keeps the previous archive. Unpacking checks every entry before it
// writes anything and refuses the whole archive (EKolvexError 1631 with a detail line naming
// the entry) for an empty or absolute name, a drive letter, a ".." segment, a symbolic-link
// entry, or a path that would leave the target folder (also through links already in it).
// The entries are written to temporary files that take their names only when every entry was
// extracted, so a failure or a cancel leaves the target folder as it was.

// Archive flags (8-bit set).
enum TKolvexZipFlag : quint8 {
    // The action window with message 5468, maximum = entries + 1, the entry name as text.
    kzf_ShowProgress = 0x1,
    // The cancel button; a set ActionCancelled stops before the next entry.
    kzf_AllowCancel = 0x2,
    // Unpacking only: every file lands directly in the target folder, without its path.
    kzf_NoPaths = 0x4,
    // Packing only: an OpenDocument package. The entry "mimetype" (at the top of the base
    // folder) is written first and stored, without extra field; the other entries follow in
    // list order, deflated.
    kzf_OpenDocument = 0x8,
};

// The caps of unpacking: the entry count and the bytes actually written per call. Exceeding
// one raises 1631 and leaves nothing behind.
struct TKolvexUnzipLimits {
    qint64 MaxEntries = 65535;
    qint64 MaxBytes = qint64(4) * 1024 * 1024 * 1024;
};

// The stream holds an archive; it is replaced by the content of the first entry (position 0).
// An archive without entries, or bytes that are no archive, raise 2916 and leave the stream
// unchanged; an entry above Limits.MaxBytes raises 1631 and leaves it unchanged too.
void ZipStreamFirstEntry(TKolvexStream& Stream, const TKolvexUnzipLimits& Limits = {});
// The stream's whole content is packed as one entry into a new archive, which replaces it.
void ZipStreamToFile(TKolvexStream& Stream, const QString& EntryName);

// Packs the files in list order. The entry name is the file's path below BaseFolder (compared
// with regard to case); each file is read from its listed path. A file outside BaseFolder
// raises 1044 naming it, an unreadable file 1044, an archive that cannot be written 1709; the
// previous archive stays then. Result false when the user cancelled (the previous archive
// stays), else true.
// A non-empty Password encrypts every entry with AES-256 (WinZip AES).
bool ZipFileList(const TStringList& Files, const QString& BaseFolder, const QString& ZipFileName, quint8 Flags,
                 const QString& Password = QString());
bool ZipOneFile(const QString& FileName, const QString& BaseFolder, const QString& ZipFileName, quint8 Flags);
// Packs every file of the folders and all their sub-folders, then the extra files (when
// given). Nothing for empty Folders (result false). Password as for ZipFileList.
bool ZipFoldersToFile(const TStringList& Folders, const TStringList* ExtraFiles, const QString& BaseFolder,
                      const QString& ZipFileName, quint8 Flags, const QString& Password = QString());
bool ZipOneFolder(const QString& Folder, const QString& BaseFolder, const QString& ZipFileName, quint8 Flags);

// Extracts every entry in archive order into the target folder (created when missing). An
// archive that cannot be opened raises 1044 (file) or 2916 (stream); a corrupt entry or a cap
// 1631; a file that cannot be written 1709. Result false when the user cancelled. A password
// opens encrypted entries; an encrypted entry without the right one is refused with 1631.
bool UnzipFileToFolder(const QString& ZipFileName, const QString& TargetFolder, quint8 Flags,
                       const TKolvexUnzipLimits& Limits = {}, const QString& Password = QString());
// Whether any entry of the archive file is encrypted; 1044 when it cannot be opened.
bool ZipFileHasEncryptedEntries(const QString& ZipFileName);
bool UnzipStreamToFolder(const TKolvexStream& Stream, const QString& TargetFolder, quint8 Flags,
                         const TKolvexUnzipLimits& Limits = {});

// An archive held in memory, opened once and read by entry name; nothing is extracted. The
// archive keeps a reference to the bytes given to Open (a QByteArray shares them), so they stay
// valid while it is open. The limits cap the entry count (Open) and each entry read.
class TKolvexMemoryZip {
public:
    TKolvexMemoryZip();
    ~TKolvexMemoryZip();
    TKolvexMemoryZip(const TKolvexMemoryZip&) = delete;
    TKolvexMemoryZip& operator=(const TKolvexMemoryZip&) = delete;

    // False, with nothing open, for bytes that are no archive or hold more entries than
    // MaxEntries. An open archive is closed first.
    bool Open(const QByteArray& Bytes, const TKolvexUnzipLimits& Limits = {});
    void Close();
    bool IsOpen() const;
    qint64 EntryCount() const;
    // Whether an entry's name begins with the text (case ignored), e.g. "ENGLISH/".
    bool HasEntryStartingWith(const QString& Prefix) const;
    // The entry of that exact name; false when there is none, it cannot be read (damaged,
    // encrypted) or it is larger than MaxBytes.
    bool ReadEntry(const QString& EntryName, QByteArray& Content) const;

private:
    struct TData;
    std::unique_ptr<TData> FData;
};

// An archive written entry by entry: the archive is opened once, each entry is added from bytes
// (deflated, its name in UTF-8) and the archive is written when it is closed. Like the packers,
// the writer writes a temporary file beside the archive that replaces it only at Close: an
// archive discarded, freed while open or failing to close leaves the previous file as it was.
// The added bytes are kept in memory until Close.
class TKolvexZipWriter {
public:
    TKolvexZipWriter();
    // Discards an archive still open.
    ~TKolvexZipWriter();
    TKolvexZipWriter(const TKolvexZipWriter&) = delete;
    TKolvexZipWriter& operator=(const TKolvexZipWriter&) = delete;

    // Opens a new, empty archive for the file (an open one is discarded first); 1709 naming the
    // file when it cannot be created.
    void Open(const QString& ZipFileName);
    bool IsOpen() const;
    // The file of the open archive; empty when none is open.
    QString FileName() const;
    qint64 EntryCount() const;
    // Adds one deflated entry. An entry name that is empty, absolute, has a drive letter or a
    // "\", a "." or ".." segment, or was added before raises 1631 with a detail line naming the
    // entry; no archive open or a failure of the archive raise 1709. The archive stays open.
    void AddEntry(const QString& EntryName, const QByteArray& Content);
    // Writes the archive (an archive without entries too) and closes it; 1709 naming the file
    // when it cannot be written, the previous file staying then. Nothing when none is open.
    void Close();
    // Closes without writing; the previous file stays.
    void Discard();

private:
    struct TData;
    std::unique_ptr<TData> FData;
};

// One entry of an archive in memory (TKolvexMemoryZip::ReadEntry of a freshly opened archive).
bool ZipReadEntryFromMemory(const QByteArray& Archive, const QString& EntryName, QByteArray& Content,
                            const TKolvexUnzipLimits& Limits = {});
