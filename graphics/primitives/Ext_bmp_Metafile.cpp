// The metafile picture: validation of enhanced and placeable Windows metafiles, their frame
// record checks, and their conversion into SVG (enhanced metafiles through libemf2svg, Windows
// metafiles through libwmf's SVG device), played by Qt Svg. Enhanced records pass libuemf's own
// record checks before the converter sees them.
#include "graphics/primitives/Ext_bmp.h"

#include "core/model/TK_KolvexStream.h"
#include "core/util/NumberUtils.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QtEndian>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>

#include <emf2svg.h>
#include <uemf_safe.h>
extern "C" {
#include <libwmf/api.h>
#include <libwmf/svg.h>
}

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace Ext_bmp_Metafile_impl {
namespace {

constexpr quint32 kEMFSignature = 0x464D4520;   // " EMF"
constexpr qsizetype kEMFHeaderSize = 108;
constexpr quint32 kPlaceableMagic = 0x9AC6CDD7;
constexpr qsizetype kPlaceableSize = 22;
constexpr quint32 kEMFMaxHandles = 4096;
constexpr quint32 kWMFMaxObjects = 4096;
constexpr qint64 kMaxMetafileBytes = qint64(256) << 20;

quint32 u32At(const QByteArray& bytes, qsizetype offset)
{
    quint32 value = 0;
    std::memcpy(&value, bytes.constData() + offset, 4);
    return qFromLittleEndian(value);
}

quint16 u16At(const QByteArray& bytes, qsizetype offset)
{
    quint16 value = 0;
    std::memcpy(&value, bytes.constData() + offset, 2);
    return qFromLittleEndian(value);
}

qint16 i16At(const QByteArray& bytes, qsizetype offset) { return qint16(u16At(bytes, offset)); }
qint32 i32At(const QByteArray& bytes, qsizetype offset) { return qint32(u32At(bytes, offset)); }

// The extent of a frame edge pair, kept within 32 bits.
qint32 frameSpan(qint32 from, qint32 to)
{
    return qint32(qBound(qint64(std::numeric_limits<qint32>::min()), qint64(to) - from,
                         qint64(std::numeric_limits<qint32>::max())));
}

bool isEMFHeader(const QByteArray& bytes)
{
    return bytes.size() > kEMFHeaderSize && u32At(bytes, 0) == 1 && u32At(bytes, 40) == kEMFSignature;
}

// The placeable header: the magic number and the XOR of its first ten 16-bit words.
bool isPlaceableHeader(const QByteArray& bytes)
{
    if (bytes.size() < kPlaceableSize || u32At(bytes, 0) != kPlaceableMagic)
        return false;
    quint16 checksum = 0;
    for (qsizetype i = 0; i < 20; i += 2)
        checksum ^= u16At(bytes, i);
    return checksum == u16At(bytes, 20);
}

// The header's largest record and every record up to the end record lie inside the data, each
// within the largest. libwmf allocates by the sizes it reads, so a damaged size must not reach
// it.
bool wmfRecordsFit(const QByteArray& bytes)
{
    constexpr qsizetype kHeaderSize = 18;
    const qsizetype start = isPlaceableHeader(bytes) ? kPlaceableSize : 0;
    if (bytes.size() < start + kHeaderSize)
        return false;
    const qsizetype headerWords = u16At(bytes, start + 2);
    const quint32 maxRecordWords = u32At(bytes, start + 12);
    qsizetype offset = start + headerWords * 2;
    if (headerWords * 2 < kHeaderSize || maxRecordWords < 3 ||
        qint64(maxRecordWords) * 2 > qint64(bytes.size() - start))
        return false;
    while (offset + 6 <= bytes.size()) {
        const quint32 words = u32At(bytes, offset);
        if (words < 3 || words > maxRecordWords || qsizetype(words) * 2 > bytes.size() - offset)
            return false;
        if (u16At(bytes, offset + 4) == 0)
            return true;
        offset += qsizetype(words) * 2;
    }
    return false;
}

// The record types libuemf checks. It has no check for the reserved and escape types (and says
// so on standard output), which are left as they are.
bool uemfChecksType(quint32 type)
{
    switch (type) {
    case 69: case 96: case 97: case 102: case 103: case 105: case 106: case 107:
    case 109: case 110: case 111: case 112: case 113: case 117: case 119: case 120: case 121:
        return false;
    default:
        return type >= 1 && type <= 122;
    }
}

// The header's description lies inside the header record. libuemf checks the header's size
// only, and the converter reads the text for its stated length, or up to a zero character when
// the length is 0.
bool emfDescriptionFits(const QByteArray& bytes, quint32 headerSize)
{
    const qint64 count = u32At(bytes, 60);
    const qint64 offset = u32At(bytes, 64);
    if (count == 0 && offset == 0)
        return true;
    if (offset + 2 * count > headerSize)
        return false;
    if (count > 0)
        return true;
    for (qint64 at = offset; at + 2 <= headerSize; at += 2)
        if (u16At(bytes, qsizetype(at)) == 0)
            return true;
    return false;
}

// The device-independent bitmap at Dib of a record ending at End: a core or info header that
// fits, sides from 1 to the picture limit, and the colour table and pixels inside the record.
// libwmf's bitmap reader trusts the header (a damaged one keeps it busy for minutes).
bool wmfBitmapFits(const QByteArray& bytes, qsizetype dib, qsizetype end, bool paletteIndices)
{
    if (end - dib < 12)
        return false;
    const quint32 headerSize = u32At(bytes, dib);
    qint64 width = 0;
    qint64 height = 0;
    quint32 bitCount = 0;
    quint32 compression = 0;
    qint64 colours = 0;
    qint64 imageSize = 0;
    qint64 entrySize = paletteIndices ? 2 : 4;
    qint64 masks = 0;
    if (headerSize == 12) {
        width = u16At(bytes, dib + 4);
        height = u16At(bytes, dib + 6);
        bitCount = u16At(bytes, dib + 10);
        if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24)
            return false;
        colours = bitCount <= 8 ? qint64(1) << bitCount : 0;
        if (!paletteIndices)
            entrySize = 3;
    } else if (headerSize >= 40 && qint64(headerSize) <= end - dib) {
        width = i32At(bytes, dib + 4);
        height = i32At(bytes, dib + 8);
        bitCount = u16At(bytes, dib + 14);
        compression = u32At(bytes, dib + 16);
        imageSize = u32At(bytes, dib + 20);
        colours = u32At(bytes, dib + 32);
        if (colours == 0 && bitCount <= 8)
            colours = qint64(1) << bitCount;
        if (compression == 3 && headerSize == 40)
            masks = 12;
        const bool plain = (compression == 0 || compression == 3)
                           && (bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16
                               || bitCount == 24 || bitCount == 32);
        const bool runs = (compression == 1 && bitCount == 8) || (compression == 2 && bitCount == 4);
        const bool embedded = (compression == 4 || compression == 5) && bitCount == 0;
        if (!plain && !runs && !embedded)
            return false;
        if (!plain && imageSize == 0)
            return false;
    } else {
        return false;
    }
    height = qAbs(height);
    if (width < 1 || height < 1 || width > kMaxPictureSide || height > kMaxPictureSide
        || width * height > kMaxPicturePixels)
        return false;
    const qint64 pixels = imageSize > 0 && compression != 0 && compression != 3
                              ? imageSize
                              : (width * bitCount + 31) / 32 * 4 * height;
    return qint64(headerSize) + masks + colours * entrySize + pixels <= end - dib;
}

// The offset of a record's bitmap from the record's start; 0 for a record without one. The
// block transfers carry one unless their size is that of the form without a bitmap.
qsizetype wmfBitmapOffset(quint16 function, quint32 words)
{
    switch (function) {
    case 0x0940: return words == 12 ? 0 : 22;   // META_DIBBITBLT
    case 0x0B41: return words == 14 ? 0 : 26;   // META_DIBSTRETCHBLT
    case 0x0F43: return 28;                      // META_STRETCHDIB
    case 0x0D33: return 24;                      // META_SETDIBTODEV
    case 0x0142: return 10;                      // META_DIBCREATEPATTERNBRUSH
    default: return 0;
    }
}

// The colour table of the bitmap holds palette indices (DIB_PAL_COLORS). The record from
// Record to End is read only where its fields lie inside it; a field past its end reads as
// not set (the bitmap behind it does not fit either).
bool wmfBitmapPaletteIndices(const QByteArray& bytes, qsizetype record, qsizetype end, quint16 function)
{
    const auto field = [&](qsizetype offset) -> qint32 {
        return record + offset + 2 <= end && end <= bytes.size() ? qint32(u16At(bytes, record + offset)) : -1;
    };
    switch (function) {
    case 0x0F43: return field(10) == 1;
    case 0x0D33: return field(6) == 1;
    case 0x0142: return field(6) != 3 && field(8) == 1;
    default: return false;
    }
}

// Adds the SVG namespace where a converter leaves it out.
QByteArray withSvgNamespace(QByteArray svg)
{
    const qsizetype start = svg.indexOf("<svg");
    if (start < 0)
        return {};
    const qsizetype end = svg.indexOf('>', start);
    if (end < 0)
        return {};
    if (!svg.mid(start, end - start).contains("xmlns=\""))
        svg.insert(start + 4, " xmlns=\"http://www.w3.org/2000/svg\"");
    return svg;
}

// libwmf's memory, within a budget: its bitmap reader sizes buffers from the record's
// parameters, and a damaged record asked for gigabytes. A refused block ends the play with an
// error. Each block keeps its size in front of it.
class TWMFMemory {
public:
    static constexpr size_t kBudget = size_t(768) << 20;

    static void* Allocate(void* Context, size_t Size)
    {
        return static_cast<TWMFMemory*>(Context)->Resize(nullptr, Size);
    }
    static void* Reallocate(void* Context, void* Block, size_t Size)
    {
        return static_cast<TWMFMemory*>(Context)->Resize(Block, Size);
    }
    static void Free(void* Context, void* Block)
    {
        if (!Block)
            return;
        char* base = static_cast<char*>(Block) - kPrefix;
        static_cast<TWMFMemory*>(Context)->FUsed -= *reinterpret_cast<size_t*>(base);
        std::free(base);
    }

private:
    static constexpr size_t kPrefix = alignof(std::max_align_t);

    void* Resize(void* Block, size_t Size)
    {
        char* base = Block ? static_cast<char*>(Block) - kPrefix : nullptr;
        const size_t old = base ? *reinterpret_cast<size_t*>(base) : 0;
        if (Size > old && Size - old > kBudget - FUsed)
            return nullptr;
        char* grown = static_cast<char*>(std::realloc(base, Size + kPrefix));
        if (!grown)
            return nullptr;
        *reinterpret_cast<size_t*>(grown) = Size;
        FUsed = FUsed - old + Size;
        return grown + kPrefix;
    }

    size_t FUsed = 0;
};

// Writes the SVG of libwmf's device into memory.
class TWMFSession {
public:
    TWMFSession()
    {
        wmfAPI_Options options{};
        options.function = wmf_svg_function;
        options.context = &FMemory;
        options.malloc = &TWMFMemory::Allocate;
        options.realloc = &TWMFMemory::Reallocate;
        options.free = &TWMFMemory::Free;
        const unsigned long flags = WMF_OPT_ALLOC | WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR;
        if (wmf_api_create(&FAPI, flags, &options) != wmf_E_None)
            FAPI = nullptr;
    }
    ~TWMFSession()
    {
        if (!FAPI)
            return;
        if (FOpen)
            wmf_mem_close(FAPI);
        wmf_api_destroy(FAPI);
    }
    TWMFSession(const TWMFSession&) = delete;
    TWMFSession& operator=(const TWMFSession&) = delete;

    QByteArray Convert(QByteArray bytes)
    {
        if (!FAPI || !wmfRecordsFit(bytes))
            return {};
        if (wmf_mem_open(FAPI, reinterpret_cast<unsigned char*>(bytes.data()), long(bytes.size())) != wmf_E_None)
            return {};
        FOpen = true;
        wmfD_Rect bbox{};
        if (wmf_scan(FAPI, 0, &bbox) != wmf_E_None)
            return {};
        wmf_svg_t* device = WMF_SVG_GetData(FAPI);
        unsigned int width = 0;
        unsigned int height = 0;
        if (wmf_display_size(FAPI, &width, &height, 96, 96) != wmf_E_None || width == 0 || height == 0
            || width > unsigned(kMaxPictureSide) || height > unsigned(kMaxPictureSide))
            return {};
        device->bbox = bbox;
        device->width = width;
        device->height = height;
        device->Description = nullptr;
        device->out = wmf_stream_create(FAPI, nullptr);
        if (!device->out)
            return {};
        const wmf_error_t played = wmf_play(FAPI, 0, &bbox);
        char* buffer = nullptr;
        unsigned long length = 0;
        wmf_stream_destroy(FAPI, device->out, &buffer, &length);
        device->out = nullptr;
        QByteArray svg;
        if (played == wmf_E_None && buffer)
            svg = QByteArray(buffer, qsizetype(length));
        return svg;   // the buffer belongs to the session, freed with it
    }

private:
    TWMFMemory FMemory;   // outlives the API, which it holds
    wmfAPI* FAPI = nullptr;
    bool FOpen = false;
};

// The end of a placeable metafile's end record, or 0 where a record is damaged or there is no
// end record. libwmf plays on past an end record that has parameters, so the converter is given
// the records up to this end only.
qsizetype wmfRecordsEnd(const QByteArray& Bytes)
{
    if (!isPlaceableHeader(Bytes) || Bytes.size() > kMaxMetafileBytes)
        return 0;
    // The standard header after the placeable one: type, header size in words (9), version,
    // size, object count, largest record, parameter count.
    constexpr qsizetype header = kPlaceableSize;
    if (Bytes.size() < header + 18)
        return 0;
    const quint16 type = u16At(Bytes, header);
    if ((type != 1 && type != 2) || u16At(Bytes, header + 2) != 9)
        return 0;
    if (u16At(Bytes, header + 10) > kWMFMaxObjects)
        return 0;
    const quint32 maxRecord = u32At(Bytes, header + 12);
    qsizetype position = header + 18;
    quint32 largest = 0;
    while (position + 6 <= Bytes.size()) {
        const quint32 words = u32At(Bytes, position);
        const quint16 function = u16At(Bytes, position + 4);
        if (words < 3 || quint64(words) * 2 > quint64(Bytes.size() - position))
            return 0;
        largest = qMax(largest, words);
        if (function == 0)   // the end record
            return largest <= maxRecord ? position + qsizetype(words) * 2 : 0;
        const qsizetype end = position + qsizetype(words) * 2;
        if (const qsizetype dib = wmfBitmapOffset(function, words);
            dib > 0 && !wmfBitmapFits(Bytes, position + dib, end, wmfBitmapPaletteIndices(Bytes, position, end, function)))
            return 0;
        position += qsizetype(words) * 2;
    }
    return 0;
}

} // namespace
} // namespace Ext_bmp_Metafile_impl

EInvalidGraphic::EInvalidGraphic(const QString& Message)
    : FMessage(Message)
    , FWhat(Message.toStdString())
{
}

// ---- Frame record checks ----

bool CheckEMFRecords(const QByteArray& Bytes)
{
    using namespace Ext_bmp_Metafile_impl;
    if (!isEMFHeader(Bytes) || Bytes.size() > kMaxMetafileBytes)
        return false;
    const quint32 headerSize = u32At(Bytes, 4);
    if (headerSize < kEMFHeaderSize || headerSize % 4 != 0 || headerSize > quint64(Bytes.size()))
        return false;
    if (u16At(Bytes, 56) > kEMFMaxHandles)
        return false;
    // The frame rectangle and bounds in sane ranges.
    for (qsizetype offset : {8, 12, 16, 20, 24, 28, 32, 36})
        if (qAbs(qint64(i32At(Bytes, offset))) > qint64(1) << 28)
            return false;
    if (!emfDescriptionFits(Bytes, headerSize))
        return false;
    qsizetype position = 0;
    while (position + 8 <= Bytes.size()) {
        const quint32 type = u32At(Bytes, position);
        const quint32 size = u32At(Bytes, position + 4);
        if (size < 8 || size % 4 != 0 || size > quint64(Bytes.size() - position))
            return false;
        if (uemfChecksType(type) && !U_emf_record_safe(Bytes.constData() + position))
            return false;
        if (type == 14)   // EMR_EOF
            return true;
        position += qsizetype(size);
    }
    return false;
}

bool CheckWMFRecords(const QByteArray& Bytes)
{
    return Ext_bmp_Metafile_impl::wmfRecordsEnd(Bytes) > 0;
}

QByteArray EMFToSvg(const QByteArray& Bytes)
{
    using namespace Ext_bmp_Metafile_impl;
    if (!CheckEMFRecords(Bytes))
        return {};
    generatorOptions options{};
    options.nameSpace = const_cast<char*>("");
    options.verbose = false;
    options.emfplus = true;
    options.svgDelimiter = true;
    QByteArray input = Bytes;
    char* out = nullptr;
    size_t length = 0;
    const int converted = emf2svg(input.data(), size_t(input.size()), &out, &length, &options);
    QByteArray svg;
    if (converted && out)
        svg = QByteArray(out, qsizetype(length));
    std::free(out);
    return withSvgNamespace(svg);
}

QByteArray WMFToSvg(const QByteArray& Bytes)
{
    using namespace Ext_bmp_Metafile_impl;
    const qsizetype end = wmfRecordsEnd(Bytes);
    if (end <= 0)
        return {};
    // The converter takes 96 units per inch for a header that holds none.
    QByteArray bytes = Bytes.left(end);
    if (u16At(bytes, 14) == 0) {
        bytes[14] = char(96);
        quint16 checksum = 0;
        for (qsizetype i = 0; i < 20; i += 2)
            checksum ^= u16At(bytes, i);
        bytes[20] = char(checksum & 0xFF);
        bytes[21] = char(checksum >> 8);
    }
    TWMFSession session;
    return withSvgNamespace(session.Convert(bytes));
}

// ---- The playable picture ----

TKolvexMetafilePicture::TKolvexMetafilePicture(const QByteArray& Svg, qint32 Width, qint32 Height)
    : FSvg(Svg)
    , FRenderer(std::make_unique<QSvgRenderer>(Svg))
    , FWidth(Width)
    , FHeight(Height)
{
}

TKolvexMetafilePicture::~TKolvexMetafilePicture() = default;

bool TKolvexMetafilePicture::IsValid() const { return FRenderer && FRenderer->isValid(); }

void TKolvexMetafilePicture::Play(QPainter& Painter, const TKRect& Rect) const
{
    if (!IsValid())
        return;
    FRenderer->setAspectRatioMode(Qt::IgnoreAspectRatio);
    FRenderer->render(&Painter, QRectF(Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top));
}

// ---- TSMetafile ----

TSMetafile::TSMetafile() = default;

TKOwned<TSMetafile> TSMetafile::Create()
{
    return TKOwned<TSMetafile>(static_cast<TSMetafile*>(ClassOf<TSMetafile>()->AllocateInstance()));
}

QImage MetafilePreviewImage(const TSMetafile& Metafile, qint32 MaxSide)
{
    qint32 width = 0;
    qint32 height = 0;
    std::unique_ptr<TKolvexMetafilePicture> picture;
    try {
        picture = Metafile.GetEMFHandle(width, height);
    } catch (const EInvalidGraphic&) {
        return {};
    }
    // Hundredths of a millimetre at 96 dots per inch, the longer side limited.
    double w = qMax(1.0, qAbs(width) * 96.0 / 2540.0);
    double h = qMax(1.0, qAbs(height) * 96.0 / 2540.0);
    const double scale = qMin(1.0, double(MaxSide) / qMax(w, h));
    w = qMax(1.0, std::floor(w * scale));
    h = qMax(1.0, std::floor(h * scale));
    QImage image(int(w), int(h), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    picture->Play(painter, TKRect{0, 0, int(w), int(h)});
    return image;
}

void TSMetafile::Load(TSReader& reader)
{
    const qint32 size = reader.ReadInt32();
    if (size < 0)
        throw EStreamReadError();
    reader.CheckRemaining(size);
    QByteArray bytes(size, Qt::Uninitialized);
    reader.Read(bytes.data(), size);
    FImage = bytes;
    FSize = size;
}

bool TSMetafile::TestEMF(QIODevice& Stream)
{
    const qint64 position = Stream.pos();
    bool result = false;
    if (Stream.size() - position > Ext_bmp_Metafile_impl::kEMFHeaderSize) {
        const QByteArray header = Stream.read(Ext_bmp_Metafile_impl::kEMFHeaderSize);
        result = header.size() == Ext_bmp_Metafile_impl::kEMFHeaderSize
                 && Ext_bmp_Metafile_impl::u32At(header, 0) == 1
                 && Ext_bmp_Metafile_impl::u32At(header, 40) == Ext_bmp_Metafile_impl::kEMFSignature;
    }
    Stream.seek(position);
    return result;
}

void TSMetafile::LoadFromStream(QIODevice& Stream)
{
    using namespace Ext_bmp_Metafile_impl;
    Stream.seek(0);
    if (Stream.size() > kMaxMetafileBytes)
        throw EInvalidGraphic();
    const QByteArray bytes = Stream.readAll();
    FImage = bytes;
    FSize = qint32(bytes.size());
    QBuffer buffer(&FImage);
    buffer.open(QIODevice::ReadOnly);
    if (!TestEMF(buffer) && !isPlaceableHeader(FImage))
        throw EInvalidGraphic();
}

void TSMetafile::LoadFromFile(const QString& Filename)
{
    QFile file(Filename);
    if (!file.open(QIODevice::ReadOnly))
        throw EStreamFileError(Filename, file.errorString());
    LoadFromStream(file);
}

void TSMetafile::SaveToFile(const QString& Filename) const
{
    TKolvexStream stream(FImage.left(FSize));
    stream.SaveToFile(Filename);
}

bool TSMetafile::IsEMF() const { return Ext_bmp_Metafile_impl::isEMFHeader(FImage); }

bool TSMetafile::LoadFromClipBoard(qint32& MaxX, qint32& MaxY)
{
    const QMimeData* data = QGuiApplication::clipboard() ? QGuiApplication::clipboard()->mimeData() : nullptr;
    if (!data)
        return false;
    QByteArray bytes;
    for (const QString& type : {QStringLiteral("image/x-emf"), QStringLiteral("image/emf")})
        if (data->hasFormat(type)) {
            bytes = data->data(type);
            break;
        }
    if (!Ext_bmp_Metafile_impl::isEMFHeader(bytes))
        return false;
    AssignFromEMFHandle(bytes);
    qint32 width = 0;
    qint32 height = 0;
    try {
        (void)GetEMFHandle(width, height);
    } catch (const EInvalidGraphic&) {
        width = Ext_bmp_Metafile_impl::frameSpan(Ext_bmp_Metafile_impl::i32At(bytes, 24),
                                                 Ext_bmp_Metafile_impl::i32At(bytes, 32));
        height = Ext_bmp_Metafile_impl::frameSpan(Ext_bmp_Metafile_impl::i32At(bytes, 28),
                                                  Ext_bmp_Metafile_impl::i32At(bytes, 36));
    }
    MaxX = width / 10;
    MaxY = height / 10;
    return true;
}

void TSMetafile::AssignFromEMFHandle(const QByteArray& EnhMetafile)
{
    FImage = EnhMetafile;
    FSize = qint32(EnhMetafile.size());
}

std::unique_ptr<TKolvexMetafilePicture> TSMetafile::GetEMFHandle(qint32& Width, qint32& Height) const
{
    using namespace Ext_bmp_Metafile_impl;
    QByteArray svg;
    if (isEMFHeader(FImage)) {
        // The frame rectangle is in hundredths of a millimetre already.
        Width = frameSpan(i32At(FImage, 24), i32At(FImage, 32));
        Height = frameSpan(i32At(FImage, 28), i32At(FImage, 36));
        svg = EMFToSvg(FImage);
    } else if (isPlaceableHeader(FImage)) {
        qint32 unitsPerInch = u16At(FImage, 14);
        if (unitsPerInch == 0)
            unitsPerInch = 96;
        Width = MulDiv(qint32(i16At(FImage, 10)) - i16At(FImage, 6), 2540, unitsPerInch);
        Height = MulDiv(qint32(i16At(FImage, 12)) - i16At(FImage, 8), 2540, unitsPerInch);
        svg = WMFToSvg(FImage);
    } else {
        throw EInvalidGraphic();
    }
    auto picture = std::make_unique<TKolvexMetafilePicture>(svg, Width, Height);
    if (svg.isEmpty() || !picture->IsValid())
        throw EInvalidGraphic();
    return picture;
}

bool TSMetafile::StrBlt(TKolvexDC& DrawDC, TKRect& DestRect, bool Fit) const
{
    try {
        qint32 width = 0;
        qint32 height = 0;
        const std::unique_ptr<TKolvexMetafilePicture> picture = GetEMFHandle(width, height);
        if (Fit)
            FitRectCentered(height, width, DestRect);
        QPainter& painter = DrawDC.Painter();
        painter.save();
        picture->Play(painter, DestRect);
        painter.restore();
        return true;
    } catch (...) {
        return false;
    }
}
