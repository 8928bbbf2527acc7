#pragma once

// STORED FORMAT: the identified header read here begins every stream file of the system. A
// change needs a round-trip test.

#include "core/model/TK_Stream.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <functional>
#include <memory>

class QFile;
class QSaveFile;
class TStringList;

// The identifier of a stream file format. STM_LVHi and STM_LVLo repeat the two versions (the
// header reader stores the versions it read there).
struct TSTMIdf {
    QByteArray STM_ID;  // 8-bit format identifier, e.g. "Kolvex-SolutionDesign"
    quint8 STM_SVHi = 0;
    quint8 STM_LVHi = 0;
    quint8 STM_SVLo = 0;
    quint8 STM_LVLo = 0;
    bool operator==(const TSTMIdf&) const = default;
};

extern const TSTMIdf EmptyStreamIdentifier;

// The version found in a stream file.
struct TSTMVersion {
    quint8 VHi = 0;
    quint8 VLo = 0;
    bool operator==(const TSTMVersion&) const = default;
};

// Implemented by model classes that own a file format; found with dynamic_cast. Gives the old
// stream class id (the stream type id of the previous major version's files of this kind, 0 when
// there is none) and the identifier of the class's files.
class IKolvexStream {
public:
    virtual void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const = 0;

protected:
    virtual ~IKolvexStream() = default;
};

// A growable memory stream, opened for reading and writing.
//
// The identified header of a stream file: u16 old stream class id, u16 length L, L bytes of
// the identifier, one byte major version, one byte minor version.
class TKolvexStream : public QBuffer {
public:
    TKolvexStream();
    explicit TKolvexStream(const QByteArray& content);  // a copy of the bytes, position 0
    ~TKolvexStream() override;

    qint64 Size() const { return size(); }
    qint64 Position() const { return pos(); }
    void SetPosition(qint64 position) { seek(position); }
    // Grows with zero bytes or cuts; the position stays unless it lies beyond the new end.
    void SetSize(qint64 newSize);
    void Clear();
    const QByteArray& Bytes() const { return data(); }

    // Replaces the content by the whole file; position 0. Raises EStreamFileError.
    void LoadFromFile(const QString& fileName);
    // Writes the whole content to a temporary file in the target's folder and renames it over
    // the target when complete. Raises EStreamFileError; the previous file is then kept.
    void SaveToFile(const QString& fileName) const;

    // Header checks. CheckStream raises 1633 "The object type is not %s." for a stream shorter
    // than the header or another identifier and 1627 for a newer version; the result is the
    // version read. Once the identifier has been read the position is 0 again, also on failure;
    // a stream rejected for its size keeps its position. HasCorrectHeader only tests size and
    // identifier and raises nothing.
    TSTMVersion CheckStream(const TSTMIdf& expected);
    bool HasCorrectHeader(const TSTMIdf& expected);

    // Through a reader or writer with a 4096-byte buffer over this stream.
    TSObject* Get();  // the caller owns the result
    void Put(TSObject* object);
    void ReadStringList(TStringList& list);
    void WriteStringList(const TStringList& list);

    // Appends the text in the system code page as bare bytes (no length, no terminator).
    void WriteSingleAnsiString(const QString& text);
    // The whole content, from its first byte, as text in the system code page.
    QString ReadSingleAnsiString() const;

    // Clipboard (defined in TK_StreamClipboard.cpp). CopyToClipboardFormat puts the whole content
    // on the clipboard under a registered format: with singleCopy it replaces the clipboard
    // content, otherwise it adds the format to the clipboard the caller holds open
    // (TKClipboardOpen). An empty stream or a clipboard that cannot take it puts nothing there.
    // PasteFromClipboardFormat replaces the content by the clipboard's data of the format and
    // leaves the stream unchanged when the clipboard holds none.
    void CopyToClipboardFormat(quint16 format, bool singleCopy) const;
    void PasteFromClipboardFormat(quint16 format);
};

// A file stream. fmOpenRead reads an existing file. fmCreate is the save form: the bytes go to a
// temporary file in the target's folder, and Commit() renames it over the target (creating or
// replacing it); a stream released without Commit() leaves the target as it was.
class TKolvexFileStream {
public:
    enum TMode { fmOpenRead, fmCreate };

    // Raises EStreamFileError when the file cannot be opened or created.
    TKolvexFileStream(const QString& fileName, TMode mode);
    ~TKolvexFileStream();
    TKolvexFileStream(const TKolvexFileStream&) = delete;
    TKolvexFileStream& operator=(const TKolvexFileStream&) = delete;

    QIODevice* Device() const;
    const QString& FileName() const { return FFileName; }
    TMode Mode() const { return FMode; }

    TSObject* Get();  // the caller owns the result
    void Put(TSObject* object);
    // Completes a save (fmCreate). Raises EStreamFileError when the bytes could not be written or
    // the file could not be replaced; the previous file is then kept.
    void Commit();

private:
    QString FFileName;
    TMode FMode;
    std::unique_ptr<QFile> FFile;
    std::unique_ptr<QSaveFile> FSaveFile;
};

// Runs a load that reads a class stream from its first byte (a header check, then the object)
// on a memory stream starting at the stream's position: the stream itself when it is a memory
// stream at its start, else a copy of the bytes from its position. Afterwards the stream stands
// after what the load read.
void LoadFromStreamStart(QIODevice* stream, const std::function<void(TKolvexStream& memory)>& load);

// Loads one streamed object from a stream file of the given format. A missing file raises 1626
// "The file does not exist."; a failed header check gains the line 1629 "Upon checking the file
// %s an error was found.", a failed load the text of loadErrorId; every failure gains the line
// 1686 "Unable to open file %s." last. The caller owns the result.
TKOwned<TSObject> LoadStreamObjectFromFile(const TSTMIdf& expected, const QString& fileName, quint16 loadErrorId);
