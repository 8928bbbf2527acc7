// STORED FORMAT: a change here needs a round-trip test.
#include "core/model/TK_KolvexStream.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/util/CodePages.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

namespace TK_KolvexStream_impl {
namespace {

constexpr quint16 kMsgFileMissing = 1626;
constexpr quint16 kMsgNewerVersion = 1627;
constexpr quint16 kMsgCheckFailed = 1629;
constexpr quint16 kMsgWrongType = 1633;
constexpr quint16 kMsgCannotOpen = 1686;

// Fixed part of the header besides the identifier: old id, length, two version bytes.
constexpr qint64 kHeaderOverhead = 6;

// Sets the stream back to position 0 when released.
struct RewindGuard {
    QIODevice& stream;
    ~RewindGuard() { stream.seek(0); }
};

} // namespace
} // namespace TK_KolvexStream_impl

const TSTMIdf EmptyStreamIdentifier{};

// ---------------------------------------------------------------------------------------------

TKolvexStream::TKolvexStream()
{
    open(QIODevice::ReadWrite);
}

TKolvexStream::TKolvexStream(const QByteArray& content)
{
    setData(content);
    open(QIODevice::ReadWrite);
}

TKolvexStream::~TKolvexStream() = default;

void TKolvexStream::SetSize(qint64 newSize)
{
    const qint64 position = pos();
    buffer().resize(static_cast<qsizetype>(std::max<qint64>(0, newSize)), '\0');
    seek(std::min(position, size()));
}

void TKolvexStream::Clear()
{
    buffer().clear();
    seek(0);
}

void TKolvexStream::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EStreamFileError(fileName, file.errorString());
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EStreamFileError(fileName, file.errorString());
    buffer() = std::move(content);
    seek(0);
}

void TKolvexStream::SaveToFile(const QString& fileName) const
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw EStreamFileError(fileName, file.errorString());
    if (file.write(data()) != size() || !file.commit())
        throw EStreamFileError(fileName, file.errorString());
}

TSTMVersion TKolvexStream::CheckStream(const TSTMIdf& expected)
{
    using namespace TK_KolvexStream_impl;
    const qint64 length = expected.STM_ID.size();
    if (size() < length + kHeaderOverhead)
        throw EKolvexError::CreateResFmt(kMsgWrongType, {QString::fromLatin1(expected.STM_ID)});
    RewindGuard rewind{*this};
    const QByteArray& bytes = data();
    if (bytes.mid(4, length) != expected.STM_ID)
        throw EKolvexError::CreateResFmt(kMsgWrongType, {QString::fromLatin1(expected.STM_ID)});
    TSTMVersion version;
    version.VHi = static_cast<quint8>(bytes.at(4 + length));
    version.VLo = static_cast<quint8>(bytes.at(5 + length));
    if (expected.STM_SVHi < version.VHi || (expected.STM_SVHi == version.VHi && expected.STM_SVLo < version.VLo))
        throw EKolvexError::CreateResFmt(kMsgNewerVersion, {int(expected.STM_SVHi), int(expected.STM_SVLo)});
    return version;
}

bool TKolvexStream::HasCorrectHeader(const TSTMIdf& expected)
{
    const qint64 length = expected.STM_ID.size();
    if (size() < length + TK_KolvexStream_impl::kHeaderOverhead)
        return false;
    TK_KolvexStream_impl::RewindGuard rewind{*this};
    return data().mid(4, length) == expected.STM_ID;
}

TSObject* TKolvexStream::Get()
{
    TSReader reader(this, TSReader::DefaultBufferSize);
    return reader.Get();
}

void TKolvexStream::Put(TSObject* object)
{
    TSWriter writer(this, TSWriter::DefaultBufferSize);
    writer.Put(object);
    writer.Flush();
}

void TKolvexStream::ReadStringList(TStringList& list)
{
    TSReader reader(this, TSReader::DefaultBufferSize);
    reader.ReadStringList(list);
}

void TKolvexStream::WriteStringList(const TStringList& list)
{
    TSWriter writer(this, TSWriter::DefaultBufferSize);
    writer.WriteStringList(list);
    writer.Flush();
}

void TKolvexStream::WriteSingleAnsiString(const QString& text)
{
    seek(size());
    write(EncodeSystemCodePage(text));
}

QString TKolvexStream::ReadSingleAnsiString() const
{
    return DecodeSystemCodePage(data());
}

// ---------------------------------------------------------------------------------------------

TKolvexFileStream::TKolvexFileStream(const QString& fileName, TMode mode)
    : FFileName(fileName)
    , FMode(mode)
{
    if (mode == fmCreate) {
        FSaveFile = std::make_unique<QSaveFile>(fileName);
        if (!FSaveFile->open(QIODevice::WriteOnly))
            throw EStreamFileError(fileName, FSaveFile->errorString());
    } else {
        FFile = std::make_unique<QFile>(fileName);
        if (!FFile->open(QIODevice::ReadOnly))
            throw EStreamFileError(fileName, FFile->errorString());
    }
}

TKolvexFileStream::~TKolvexFileStream()
{
    if (FSaveFile && FSaveFile->isOpen())
        FSaveFile->cancelWriting();
}

QIODevice* TKolvexFileStream::Device() const
{
    return FSaveFile ? static_cast<QIODevice*>(FSaveFile.get()) : FFile.get();
}

TSObject* TKolvexFileStream::Get()
{
    TSReader reader(Device(), TSReader::DefaultBufferSize);
    return reader.Get();
}

void TKolvexFileStream::Put(TSObject* object)
{
    TSWriter writer(Device(), TSWriter::DefaultBufferSize);
    writer.Put(object);
    writer.Flush();
}

void TKolvexFileStream::Commit()
{
    if (!FSaveFile || !FSaveFile->isOpen())
        return;
    // The commit does not report a write that fails while the last buffered bytes go out (a
    // short write at a size limit or a full disk): the file would replace the target cut off.
    if (!FSaveFile->flush() || FSaveFile->error() != QFileDevice::NoError) {
        const QString reason = FSaveFile->errorString();
        FSaveFile->cancelWriting();
        throw EStreamFileError(FFileName, reason);
    }
    if (!FSaveFile->commit())
        throw EStreamFileError(FFileName, FSaveFile->errorString());
}

// ---------------------------------------------------------------------------------------------

TKOwned<TSObject> LoadStreamObjectFromFile(const TSTMIdf& expected, const QString& fileName, quint16 loadErrorId)
{
    using namespace TK_KolvexStream_impl;
    try {
        if (!QFileInfo(fileName).isFile())
            throw EKolvexError::CreateRes(kMsgFileMissing);
        TKolvexStream stream;
        stream.LoadFromFile(fileName);
        try {
            stream.CheckStream(expected);
        } catch (const std::exception& e) {
            ReraiseWithMessage(e, 2, kMsgCheckFailed, {fileName});
        }
        try {
            return TKOwned<TSObject>(stream.Get());
        } catch (const std::exception& e) {
            ReraiseWithMessage(e, 1, loadErrorId);
        }
    } catch (const std::exception& e) {
        ReraiseWithMessage(e, 2, kMsgCannotOpen, {fileName});
    }
}

void LoadFromStreamStart(QIODevice* stream, const std::function<void(TKolvexStream& memory)>& load)
{
    auto* memory = dynamic_cast<TKolvexStream*>(stream);
    std::unique_ptr<TKolvexStream> copy;
    const qint64 start = stream->pos();
    if (!memory || start != 0) {
        copy = std::make_unique<TKolvexStream>(stream->readAll());
        memory = copy.get();
        stream->seek(start);
    }
    load(*memory);
    if (copy)
        stream->seek(start + copy->pos());
}
