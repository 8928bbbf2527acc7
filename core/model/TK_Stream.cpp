// STORED FORMAT: a change here needs a round-trip test.
#include "core/model/TK_Stream.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/util/CodePages.h"

#include <QtCore/QHash>
#include <QtCore/QList>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace TK_Stream_impl {
namespace {

constexpr quint16 kMsgClassNotFound = 3208;
constexpr quint16 kMsgClassExists = 3209;
constexpr quint16 kMsgBadBlock = 1631;
// Written by both WriteStrColl and WriteMapAnsiStrColl, whose texts differ in layout. The marker
// alone does not tell a reader which of the two follows; the text mode in force has to match.
constexpr quint16 kMarkerStrColl = 69;
constexpr quint16 kMarkerUSStrColl = 70;
// Objects nested deeper than this inside one stream are taken as a damaged stream; the limit
// keeps a crafted file from exhausting the call stack.
constexpr int kMaxGetDepth = 1000;

// Per thread: a loader thread reading an older file does not change how the user-interface
// thread reads meanwhile.
thread_local quint8 gStreamTextMode = 3;

struct StreamClassEntry {
    TSObjectClass cls;
    qint16 id;
};

struct StreamClassRegistry {
    // Holds the order that GetStreamTypeID depends on: when a class is registered under several
    // ids, the first one is used for writing.
    QList<StreamClassEntry> entries;  // registration order
    // Maps an id to its position in entries. Entries are only appended, or dropped together with
    // the whole registry, so a stored position stays valid.
    QHash<qint16, qsizetype> byId;
};

// Hands out the pointer itself by reference, so that callers can create, replace or release the
// registry. It is null until one is created, so lookups test it first.
std::unique_ptr<StreamClassRegistry>& registry()
{
    static std::unique_ptr<StreamClassRegistry> instance;
    return instance;
}

// The value rounded half away from zero to at most maxSignificant significant digits and at most
// maxDecimals decimal places, from the 18 significant digits it is first converted to (as the
// platform's fixed float text does), and parsed back.
double roundDecimal(double value, int maxSignificant, int maxDecimals)
{
    // Zero and non-finite values go back unchanged, which keeps the sign of -0.0. The text of an
    // infinity or a NaN has no digits or exponent for the code below to work on.
    if (value == 0.0 || !std::isfinite(value))
        return value;
    const bool negative = value < 0;
    char text[64];
    // Precision 17 counts the digits after the point, so with the leading digit there are 18.
    const auto res = std::to_chars(text, text + sizeof(text), std::fabs(value), std::chars_format::scientific, 17);
    // text: d.ddddddddddddddddde[+-]xx
    char digits[20];
    int count = 0;
    const char* p = text;
    for (; p < res.ptr && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            digits[count++] = *p;
    }
    int exponent = 0;
    // from_chars does not accept a leading plus sign, so the one in "e+05" is stepped over; a
    // minus sign is left for it to parse.
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), res.ptr, exponent);
    // The first digit stands for 10^exponent; decimals allowed down to 10^-maxDecimals.
    int keep = std::min(maxSignificant, exponent + maxDecimals + 1);
    // The first digit lies more than one place beyond the last decimal allowed, so rounding cannot
    // reach it. With 8 decimals, 6e-10 has exponent -10 and keep -1. A keep of 0 goes on, because
    // the first digit can still round up: 6e-9 becomes 1e-8, while 4e-9 becomes 0.
    if (keep < 0)
        return 0.0;
    const bool roundUp = keep < count && digits[keep] >= '5';
    int kept = std::min(keep, count);
    if (roundUp) {
        // The carry runs leftwards through the nines. With 8 decimals, 0.999999999 keeps eight
        // nines and rounds up on the ninth; all eight turn to zeros, and the result is the digit 1
        // with the exponent raised from -1 to 0.
        int i = kept - 1;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            // Every kept digit was a nine (or none was kept): the next power of ten.
            digits[0] = '1';
            kept = 1;
            ++exponent;
        }
    }
    bool allZero = true;
    for (int i = 0; i < kept; ++i)
        allZero = allZero && digits[i] == '0';
    if (kept == 0 || allZero)
        return 0.0;
    // The kept digits are put together as a decimal text and parsed, so the result is the double
    // nearest to the rounded decimal, without the error that scaling by powers of ten would add.
    char number[48];
    int n = 0;
    number[n++] = digits[0];
    number[n++] = '.';
    for (int i = 1; i < kept; ++i)
        number[n++] = digits[i];
    number[n++] = 'e';
    const auto expRes = std::to_chars(number + n, number + sizeof(number), exponent);
    n = static_cast<int>(expRes.ptr - number);
    double result = 0.0;
    std::from_chars(number, number + n, result);
    return negative ? -result : result;
}

} // namespace
} // namespace TK_Stream_impl

// ---------------------------------------------------------------------------------------------

EStreamError::EStreamError(const QString& message)
    : FMessage(message)
    , FWhat(message.toStdString())
{
}

EStreamReadError::EStreamReadError()
    : EStreamError(QStringLiteral("Stream read error"))
{
}

EStreamWriteError::EStreamWriteError(const QString& message)
    : EStreamError(message.isEmpty() ? QStringLiteral("Stream write error") : message)
{
}

// The two-argument form of arg() fills both places in one pass, so a file name that itself
// contains "%2" is not filled in with the reason.
EStreamFileError::EStreamFileError(const QString& fileName, const QString& reason)
    : EStreamError(reason.isEmpty() ? QStringLiteral("Cannot open file \"%1\"").arg(fileName)
                                    : QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, reason))
{
}

// ---------------------------------------------------------------------------------------------

quint8 StreamTextMode()
{
    return TK_Stream_impl::gStreamTextMode;
}

// The value is not checked. ReadString and ConvertAnsiString treat a mode other than 1, 2 or 3
// like mode 0.
void SetStreamTextMode(quint8 mode)
{
    TK_Stream_impl::gStreamTextMode = mode;
}

// The previous mode is saved in the initializer, before the body overwrites it. Guards may nest,
// provided that they end in reverse order and on the thread that created them.
TStreamTextModeGuard::TStreamTextModeGuard(quint8 mode)
    : FPrevious(TK_Stream_impl::gStreamTextMode)
{
    TK_Stream_impl::gStreamTextMode = mode;
}

TStreamTextModeGuard::~TStreamTextModeGuard()
{
    TK_Stream_impl::gStreamTextMode = FPrevious;
}

bool IsCyrillicAnsiString(const QByteArray& text)
{
    if (text.isEmpty())
        return false;
    if (text.startsWith("(RDC)"))
        return true;
    qsizetype high = 0;
    for (const char c : text) {
        // Plain char may be signed, in which case byte 0xC0 would compare as -64; the cast gives
        // 192. In code page 1251 the values from 192 up are the basic Russian letters.
        if (static_cast<unsigned char>(c) >= 192)
            ++high;
    }
    // A strict majority is needed: 3 high bytes out of 5 give 3 > 2 and count as Cyrillic, 2 out
    // of 4 give 2 > 2 and do not. Spaces, digits and Latin letters all count against.
    return high > text.size() - high;
}

QString ConvertAnsiString(const QByteArray& text)
{
    switch (TK_Stream_impl::gStreamTextMode) {
    case 1:
        return DecodeCodePage(text, 1251);
    case 2:
        return IsCyrillicAnsiString(text) ? DecodeCodePage(text, 1251) : DecodeSystemCodePage(text);
    // Mode 3 arrives here too when a caller converts 8-bit text directly, and gets the system code
    // page.
    default:
        return DecodeSystemCodePage(text);
    }
}

// ---------------------------------------------------------------------------------------------

void DoubleToReal48(double value, unsigned char bytes[6])
{
    // Clearing first makes every early return below leave six zero bytes, which is the stored form
    // of 0. The sign of a negative zero or of a tiny negative value is lost that way.
    std::memset(bytes, 0, 6);
    if (!std::isfinite(value))
        throw EStreamWriteError(QStringLiteral("Invalid floating point value for a 48-bit real"));
    if (value == 0.0)
        return;
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
    if (exponent == 0)
        return;  // subnormal doubles lie far below the smallest 48-bit real
    const std::uint64_t fraction52 = bits & ((std::uint64_t(1) << 52) - 1);
    // A double has 52 fraction bits and the stored form 39, so 13 are dropped. Half of the last
    // kept bit is 0x1000; an exact half rounds to the even neighbour.
    std::uint64_t fraction39 = fraction52 >> 13;
    const std::uint64_t rest = fraction52 & 0x1FFF;
    if (rest > 0x1000 || (rest == 0x1000 && (fraction39 & 1)))
        ++fraction39;
    // Changes the exponent bias from 1023 to 129. The value 1.0 has exponent 1023 and is stored as
    // 129 with an all-zero fraction.
    int stored = exponent - 1023 + 129;
    // Rounding up carried out of the fraction: the largest double below 2.0 becomes fraction 0
    // with the next exponent, which is exactly 2.0.
    if (fraction39 == (std::uint64_t(1) << 39)) {
        fraction39 = 0;
        ++stored;
    }
    // The range is tested after the carry, because rounding can lift a value just below 2^-128 to
    // that smallest magnitude, or one just below 2^127 out of the format.
    if (stored < 1)
        return;
    if (stored > 255)
        throw EStreamWriteError(QStringLiteral("Floating point overflow: %1 has no 48-bit real form").arg(value));
    bytes[0] = static_cast<unsigned char>(stored);
    // Lowest byte first. The fraction fills only 39 of the 40 bits, so the top bit of byte 5 is
    // free for the sign. For -1.5 the fraction is 2^38: byte 5 is 0x40, and 0xC0 once the sign is
    // set.
    for (int i = 0; i < 5; ++i)
        bytes[1 + i] = static_cast<unsigned char>((fraction39 >> (8 * i)) & 0xFF);
    if (negative)
        bytes[5] |= 0x80;
}

double Real48ToDouble(const unsigned char bytes[6])
{
    // A zero exponent byte means the value 0 whatever the other five bytes hold, the sign
    // included.
    if (bytes[0] == 0)
        return 0.0;
    std::uint64_t fraction39 = 0;
    for (int i = 4; i >= 0; --i)
        fraction39 = (fraction39 << 8) | bytes[1 + i];
    // The loop also shifted in the sign bit as bit 39; it must go before the fraction is placed,
    // or it would spill into the exponent field.
    fraction39 &= (std::uint64_t(1) << 39) - 1;
    const bool negative = (bytes[5] & 0x80) != 0;
    // Stored exponents 1 to 255 become 895 to 1149, all within the normal range of a double, so no
    // special case is needed and the conversion is exact.
    const std::uint64_t exponent = static_cast<std::uint64_t>(bytes[0] - 129 + 1023);
    const std::uint64_t bits = (std::uint64_t(negative ? 1 : 0) << 63) | (exponent << 52) | (fraction39 << 13);
    return std::bit_cast<double>(bits);
}

double RoundStoredReal(double value)
{
    // Fast path: scale to the kept digits and round in binary. The scaled value carries an error
    // of a few units in its last place (below 1e-4 of a unit at 11 digits), and the 18-digit text
    // the rounding is defined on differs from the value by less than 1e-6 of a unit, so away from
    // halves and powers of ten both give the same integer. Integer over exact power of ten is the
    // correctly rounded quotient, as the text parse would give. Everything else takes the text path.
    static constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11};
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e-8 && magnitude < 1e11) {
        static constexpr double kLower[] = {1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,
                                            1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9, 1e10};
        // Finds e10 with 10^e10 <= magnitude < 10^(e10 + 1) by comparing with the table, where
        // index e10 + 8 holds 10^e10. The limits tested above keep e10 between -8 and 10.
        int e10 = -8;
        while (e10 < 10 && magnitude >= kLower[e10 + 9])
            ++e10;
        {
            const double lower = kLower[e10 + 8];
            const double ratio = magnitude / lower;
            // Values at or very close to a power of ten are left to the text path, since the
            // number of digits before the point could be judged differently there. Exactly 1.0 has
            // ratio 1 and goes that way too.
            if (ratio > 1.0 + 1e-13 && ratio < 10.0 - 1e-12) {
                // Eleven significant digits leave 10 - e10 decimals, capped at 8. For
                // 12345.678901234, e10 is 4 and decimals is 6: it scales to 12345678901.234,
                // rounds to 12345678901 and divides back to 12345.678901.
                const int decimals = std::min(8, 10 - e10);
                const double scaled = magnitude * kPow10[decimals];
                const double whole = std::floor(scaled);
                const double fraction = scaled - whole;
                if (std::fabs(fraction - 0.5) > 1e-4) {
                    const double rounded = fraction > 0.5 ? whole + 1.0 : whole;
                    const double result = rounded / kPow10[decimals];
                    return value < 0 ? -result : result;
                }
            }
        }
    }
    return TK_Stream_impl::roundDecimal(value, 11, 8);
}

double Extended80ToDouble(const unsigned char bytes[10])
{
    std::uint64_t mantissa = 0;
    for (int i = 7; i >= 0; --i)
        mantissa = (mantissa << 8) | bytes[i];
    const bool negative = (bytes[9] & 0x80) != 0;
    const int exponent = ((bytes[9] & 0x7F) << 8) | bytes[8];
    const double sign = negative ? -1.0 : 1.0;
    if (exponent == 0x7FFF) {
        // The explicit integer bit is masked out, so an infinity is recognised with or without it.
        if ((mantissa & ~(std::uint64_t(1) << 63)) == 0)
            return sign * std::numeric_limits<double>::infinity();
        return std::numeric_limits<double>::quiet_NaN();
    }
    // Must come before the normalisation: a zero mantissa has 64 leading zeros, and shifting a
    // 64-bit value by 64 is undefined.
    if (mantissa == 0)
        return negative ? -0.0 : 0.0;
    // value = mantissa * 2^(e - 63) with the mantissa normalised to its top bit; exponent 0
    // (denormals) stands for 2^-16382 like exponent 1.
    int e = (exponent == 0 ? 1 : exponent) - 16383;
    // Moves the top set bit to bit 63 and lowers the exponent to match, so denormals and mantissas
    // without their integer bit take the same path as normal numbers.
    const int lead = std::countl_zero(mantissa);
    mantissa <<= lead;
    e -= lead;
    // Bits of the mantissa a double keeps: 53, fewer below the smallest normal double.
    const int keepBits = e >= -1022 ? 53 : 53 - (-1022 - e);
    // Normally 11 bits are dropped. For 1.0, e is 0 and kept is 2^52, and ldexp scales it by
    // 2^-52. Fewer bits are kept below the normal range, so that rounding happens once, here, and
    // not again in ldexp.
    const int shift = 64 - keepBits;
    if (shift > 64)
        return sign * 0.0;
    // A shift of 64 is undefined in C++, so the case where no bit is kept is spelled out. It
    // occurs at e = -1075, where anything above half the smallest subnormal still rounds up to it.
    std::uint64_t kept = shift == 64 ? 0 : mantissa >> shift;
    const std::uint64_t rest = shift == 64 ? mantissa : mantissa & ((std::uint64_t(1) << shift) - 1);
    const std::uint64_t half = std::uint64_t(1) << (shift - 1);
    if (rest > half || (rest == half && (kept & 1)))
        ++kept;
    // When rounding carries kept to 2^53, that is still exact as a double, so the carry needs no
    // handling. Magnitudes beyond the range of a double become infinity in ldexp.
    return sign * std::ldexp(static_cast<double>(kept), e - 63 + shift);
}

// ---------------------------------------------------------------------------------------------

void TSObject::Store(TSWriter&)
{
}

void TSObject::Load(TSReader&)
{
}

void InitStreamClassRegistry()
{
    TK_Stream_impl::registry() = std::make_unique<TK_Stream_impl::StreamClassRegistry>();
}

void FreeStreamClassRegistry()
{
    TK_Stream_impl::registry().reset();
}

void RegisterStreamClass(TSObjectClass cls, qint16 id)
{
    // Get creates instances from nothing but the descriptor and casts them to TSObject, so a class
    // that cannot be allocated or does not derive from it is refused here, not while a file is
    // being read.
    if (!cls || !cls->InheritsFrom(ClassOf<TSObject>()) || !cls->CanAllocate())
        throw std::invalid_argument("RegisterStreamClass: not a creatable TSObject class");
    auto& reg = TK_Stream_impl::registry();
    if (!reg)
        reg = std::make_unique<TK_Stream_impl::StreamClassRegistry>();
    // Id 0 stands for "no object" and is never free.
    if (id == 0 || reg->byId.contains(id))
        throw EKolvexError::CreateResFmt(TK_Stream_impl::kMsgClassExists, {cls->ClassName()});
    // The current size is the position the following append fills, so the index entry has to be
    // made first. Only the id must be new; one class may be registered under several ids.
    reg->byId.insert(id, reg->entries.size());
    reg->entries.append({cls, id});
}

TSObjectClass FindStreamClass(qint16 id)
{
    const auto& reg = TK_Stream_impl::registry();
    if (!reg)
        return nullptr;
    const auto it = reg->byId.constFind(id);
    return it == reg->byId.cend() ? nullptr : reg->entries.at(*it).cls;
}

TSObjectClass GetStreamClass(qint16 id)
{
    if (TSObjectClass cls = FindStreamClass(id))
        return cls;
    throw EKolvexError::CreateResFmt(TK_Stream_impl::kMsgClassNotFound, {QString::number(id)});
}

// Searches in registration order, so a class with several ids is written with its first one, while
// GetStreamClass accepts all of them on reading.
qint16 GetStreamTypeID(const QString& className)
{
    if (const auto& reg = TK_Stream_impl::registry()) {
        for (const TK_Stream_impl::StreamClassEntry& entry : reg->entries) {
            if (entry.cls->ClassNameIs(className))
                return entry.id;
        }
    }
    throw EKolvexError::CreateResFmt(TK_Stream_impl::kMsgClassNotFound, {className});
}

// ---------------------------------------------------------------------------------------------

TSWriter::TSWriter(QIODevice* stream, qsizetype bufferSize)
    : FStream(stream)
    , FCapacity(std::max(bufferSize, MinimumBufferSize))
{
    // The minimum capacity matters to WriteFixed, which flushes once and then stores up to 8 bytes
    // without checking the space again.
    FBuffer.reset(new char[static_cast<size_t>(FCapacity)]);
    FCur = FBuffer.get();
    FEnd = FCur + FCapacity;
}

TSWriter::~TSWriter()
{
    try {
        Flush();
    } catch (...) {
        // Nothing may leave a destructor; callers that must know call Flush() first.
    }
}

void TSWriter::Flush()
{
    const qsizetype count = FCur - FBuffer.get();
    if (count == 0)
        return;
    // The cursor goes back before the write, so bytes that the stream refused are discarded. The
    // flush in the destructor then does not send them a second time.
    FCur = FBuffer.get();
    if (FStream->write(FBuffer.get(), count) != count)
        throw EStreamWriteError();
}

void TSWriter::WriteSlow(const void* data, qsizetype size)
{
    // The bytes already buffered must reach the stream first, or a large block written directly
    // below would overtake them.
    Flush();
    // A block that would fill the whole buffer goes straight to the stream without being copied.
    if (size >= FCapacity) {
        if (FStream->write(static_cast<const char*>(data), size) != size)
            throw EStreamWriteError();
        return;
    }
    std::memcpy(FBuffer.get(), data, static_cast<size_t>(size));
    FCur = FBuffer.get() + size;
}

void TSWriter::WriteReal(double value)
{
    unsigned char bytes[6];
    DoubleToReal48(value, bytes);
    Write(bytes, 6);
}

// Writes the Unicode layout whatever the text mode of the thread is, so ReadString gets it back
// only in mode 3. "AB" gives the count 4 and then 41 00 42 00.
void TSWriter::WriteString(const QString& text)
{
    const qsizetype byteCount = text.size() * 2;
    if (byteCount > 0xFFFFFFFFLL)
        throw EStreamWriteError(QStringLiteral("Text too long for the stream"));
    WriteWord32(static_cast<quint32>(byteCount));
    Write(text.utf16(), byteCount);
}

void TSWriter::WriteAnsiString(const QByteArray& text)
{
    if (text.size() > 0xFFFF)
        throw EStreamWriteError(QStringLiteral("8-bit text longer than 65535 bytes"));
    WriteWord16(static_cast<quint16>(text.size()));
    Write(text.constData(), text.size());
}

void TSWriter::WriteMapAnsiString(const QString& text)
{
    // The limit of 65535 applies to the encoded bytes, not to the characters of the text.
    WriteAnsiString(EncodeSystemCodePage(text));
}

void TSWriter::WriteShortText(const QString& text, int width)
{
    // Starts zeroed, so the unused tail of the field is stored as zeros: "AB" at width 6 gives 02
    // 41 42 00 00 00 00. The array limits width to 63.
    char field[64] = {};
    const QByteArray bytes = EncodeSystemCodePage(text).left(width);
    field[0] = static_cast<char>(bytes.size());
    std::memcpy(field + 1, bytes.constData(), static_cast<size_t>(bytes.size()));
    Write(field, width + 1);
}

void TSWriter::WriteZeroTerminated(const QString& text, int fieldSize)
{
    char field[16] = {};
    // One byte less than the field is taken, so the last byte stays zero and the text is always
    // terminated. The array limits fieldSize to 16.
    const QByteArray bytes = EncodeSystemCodePage(text).left(fieldSize - 1);
    std::memcpy(field, bytes.constData(), static_cast<size_t>(bytes.size()));
    Write(field, fieldSize);
}

void TSWriter::Point16Write(const QPoint& point)
{
    // Only coordinates from -32768 to 32767 keep their value in this form; 40000 would be stored
    // as -25536.
    WriteInt16(static_cast<qint16>(point.x()));
    WriteInt16(static_cast<qint16>(point.y()));
}

void TSWriter::Rect16Write(const TKRect& rect)
{
    WriteInt16(static_cast<qint16>(rect.Left));
    WriteInt16(static_cast<qint16>(rect.Top));
    WriteInt16(static_cast<qint16>(rect.Right));
    WriteInt16(static_cast<qint16>(rect.Bottom));
}

void TSWriter::WriteStringList(const TStringList& list)
{
    WriteWord32(static_cast<quint32>(list.Count()));
    for (qsizetype i = 0; i < list.Count(); ++i)
        WriteString(list.Strings(i));
}

void TSWriter::WriteStrColl(const TStringList& list)
{
    WriteWord16(TK_Stream_impl::kMarkerStrColl);
    WriteStringList(list);
    WriteByte(0);
}

// Same frame as WriteStrColl, but with 8-bit texts that have a 16-bit count. ReadStrColl therefore
// has to run in one of the modes 0 to 2 to read it, and in mode 3 for the output of WriteStrColl.
void TSWriter::WriteMapAnsiStrColl(const TStringList& list)
{
    WriteWord16(TK_Stream_impl::kMarkerStrColl);
    WriteWord32(static_cast<quint32>(list.Count()));
    for (qsizetype i = 0; i < list.Count(); ++i)
        WriteMapAnsiString(list.Strings(i));
    WriteByte(0);
}

void TSWriter::WriteUSStrColl(const TStringList& list)
{
    // Unlike the collections with marker 69, this one has no closing byte, and the reader must not
    // expect one.
    WriteWord16(TK_Stream_impl::kMarkerUSStrColl);
    WriteStringList(list);
}

void TSWriter::Put(TSObject* object)
{
    if (!object) {
        WriteInt16(0);
        return;
    }
    // The id is looked up before anything is written, so an object of an unregistered class raises
    // 3208 and leaves no partial record.
    WriteInt16(GetStreamTypeID(object->ClassName()));
    object->Store(*this);
}

// ---------------------------------------------------------------------------------------------

TSReader::TSReader(QIODevice* stream, qsizetype bufferSize)
    : FStream(stream)
    , FCapacity(bufferSize > 0 ? bufferSize : 1)
{
    // FCur and FEnd start out equal, so the first read finds the buffer empty and goes to
    // ReadSlow. Small capacities work as well, because a value may be gathered over several fills.
    FBuffer.reset(new char[static_cast<size_t>(FCapacity)]);
}

TSReader::~TSReader()
{
    // The stream has been read ahead of the caller. After one fill of 4096 bytes with 100
    // consumed, it is moved back by 3996, so that whoever uses the stream next starts at the first
    // unread byte.
    const qsizetype unread = FEnd - FCur;
    if (unread > 0)
        FStream->seek(FStream->pos() - unread);
}

qint64 TSReader::Position() const
{
    return FStream->pos() - (FEnd - FCur);
}

qint64 TSReader::Remaining() const
{
    return (FEnd - FCur) + std::max<qint64>(0, FStream->size() - FStream->pos());
}

void TSReader::CheckRemaining(qint64 size) const
{
    if (size < 0 || size > Remaining())
        throw EStreamReadError();
}

bool TSReader::Fill()
{
    // A failed read returns -1 and is treated like the end of the stream: the buffer is left empty
    // and the result is false.
    const qint64 got = FStream->read(FBuffer.get(), FCapacity);
    FCur = FBuffer.get();
    FEnd = FCur + (got > 0 ? static_cast<qsizetype>(got) : 0);
    return FEnd > FCur;
}

void TSReader::ReadSlow(void* data, qsizetype size)
{
    char* out = static_cast<char*>(data);
    // What is still buffered comes first in stream order, so it is handed out before the stream is
    // read again.
    qsizetype available = FEnd - FCur;
    if (available > 0)
        std::memcpy(out, FCur, static_cast<size_t>(available));
    out += available;
    size -= available;
    // The buffer is marked empty before the direct read, so Position() and the destructor count no
    // bytes as unread that were already handed out.
    FCur = FEnd = FBuffer.get();
    if (size >= FCapacity) {
        const qint64 got = FStream->read(out, size);
        if (got != size)
            throw EStreamReadError();
        return;
    }
    // The stream may deliver less than was asked for, so filling goes on until the request is met
    // or nothing more comes.
    while (size > 0) {
        if (!Fill())
            throw EStreamReadError();
        available = std::min<qsizetype>(size, FEnd - FCur);
        std::memcpy(out, FCur, static_cast<size_t>(available));
        FCur += available;
        out += available;
        size -= available;
    }
}

QByteArray TSReader::ReadBytes(qint64 count)
{
    // Bytes in the buffer are known to exist, so the stream is asked for its size only when count
    // goes beyond them. A damaged 32-bit count is thus refused before up to 4 GB are allocated for
    // it.
    if (count > FEnd - FCur)
        CheckRemaining(count);
    QByteArray bytes(static_cast<qsizetype>(count), Qt::Uninitialized);
    Read(bytes.data(), bytes.size());
    return bytes;
}

double TSReader::ReadReal()
{
    unsigned char bytes[6];
    Read(bytes, 6);
    // The 48-bit form cannot hold most decimal fractions exactly: 0.1 comes back slightly off, and
    // the rounding restores 0.1. WriteReal itself does not round to decimals.
    return RoundStoredReal(Real48ToDouble(bytes));
}

double TSReader::ReadExtended()
{
    unsigned char bytes[10];
    Read(bytes, 10);
    return Extended80ToDouble(bytes);
}

QString TSReader::ReadUtf16(qint32 byteCount)
{
    if (byteCount <= 0)
        return QString();
    if (byteCount % 2 != 0)
        throw EStreamReadError();
    if (byteCount > FEnd - FCur)
        CheckRemaining(byteCount);
    QString text(byteCount / 2, Qt::Uninitialized);
    Read(text.data(), byteCount);
    return text;
}

QString TSReader::ReadString()
{
    if (TK_Stream_impl::gStreamTextMode == 3)
        return ReadUtf16(ReadInt32());
    return ConvertAnsiString(ReadBytes(ReadWord16()));
}

QString TSReader::ReadMemo()
{
    if (TK_Stream_impl::gStreamTextMode == 3)
        return ReadUtf16(ReadInt32());
    // Modes other than 3 take a 32-bit count here but a 16-bit one in ReadString, so reading a
    // memo with the wrong method shifts everything after it.
    return ConvertAnsiString(ReadBytes(ReadWord32()));
}

QByteArray TSReader::ReadAnsiString()
{
    return ReadBytes(ReadWord16());
}

QByteArray TSReader::ReadAnsiMemo()
{
    return ReadBytes(ReadWord32());
}

QString TSReader::ReadShortText(int width)
{
    char field[64];
    Read(field, width + 1);
    // A length byte larger than the field is cut to width. The whole field has been consumed by
    // then, so the next read starts in the right place whatever the length says.
    const int length = std::min<int>(static_cast<unsigned char>(field[0]), width);
    return DecodeCodePage(field + 1, length, SystemCodePage());
}

QString TSReader::ReadZeroTerminated(int fieldSize)
{
    char field[16];
    Read(field, fieldSize);
    int length = 0;
    // A field without a zero byte is taken in full, so the size test has to come before the
    // access.
    while (length < fieldSize && field[length] != 0)
        ++length;
    return DecodeCodePage(field, length, SystemCodePage());
}

QPoint TSReader::Point16Read()
{
    // Read into locals, because C++ does not fix the order in which function arguments are
    // evaluated; two reads inside the QPoint call could swap x and y.
    const qint32 x = ReadInt16();
    const qint32 y = ReadInt16();
    return QPoint(x, y);
}

TKRect TSReader::Rect16Read()
{
    TKRect rect;
    rect.Left = ReadInt16();
    rect.Top = ReadInt16();
    rect.Right = ReadInt16();
    rect.Bottom = ReadInt16();
    return rect;
}

TKRect TSReader::Rect32Read()
{
    TKRect rect;
    rect.Left = ReadInt32();
    rect.Top = ReadInt32();
    rect.Right = ReadInt32();
    rect.Bottom = ReadInt32();
    return rect;
}

// Checks the smallest possible size of the whole list first: in mode 3, a count of 1000 needs at
// least 4000 remaining bytes. The product is formed in 64 bits so that a large count cannot wrap
// around. Each text is checked again as it is read.
void TSReader::ReadTexts(TStringList& list, quint32 count)
{
    // Every text takes at least its count field: 4 bytes in mode 3, else 2.
    CheckRemaining(static_cast<qint64>(count) * (TK_Stream_impl::gStreamTextMode == 3 ? 4 : 2));
    for (quint32 i = 0; i < count; ++i)
        list.Add(ReadString());
}

void TSReader::ReadStringList(TStringList& list)
{
    ReadTexts(list, ReadWord32());
}

std::unique_ptr<TStringList> TSReader::ReadMarkedStrColl(quint16 marker, bool closingByte)
{
    // The two marker bytes are consumed even when they do not match; the reader does not step
    // back.
    const quint16 found = ReadWord16();
    if (found != marker)
        throw EKolvexError::CreateResFmt(TK_Stream_impl::kMsgClassNotFound, {QString::number(found)});
    auto list = std::make_unique<TStringList>();
    ReadTexts(*list, ReadWord32());
    // The closing byte is read only to move past it; its value is not tested.
    if (closingByte)
        ReadByte();
    return list;
}

std::unique_ptr<TStringList> TSReader::ReadStrColl()
{
    return ReadMarkedStrColl(TK_Stream_impl::kMarkerStrColl, true);
}

std::unique_ptr<TStringList> TSReader::ReadUSStrColl()
{
    return ReadMarkedStrColl(TK_Stream_impl::kMarkerUSStrColl, false);
}

// Load may call Get for objects held inside this one, so a tree is read by recursion, in the order
// in which Store called Put. A Load that reads more or less than its Store wrote misplaces
// everything that follows.
TSObject* TSReader::Get()
{
    const qint16 id = ReadInt16();
    if (id == 0)
        return nullptr;
    // The lookup stands outside the try block, so an unknown id leaves this call as plain error
    // 3208, without the bad-block detail.
    const TSObjectClass cls = GetStreamClass(id);
    static int depth = 0;
    struct DepthGuard {
        int& d;
        explicit DepthGuard(int& value) : d(value) { ++d; }
        ~DepthGuard() { --d; }
    } guard(depth);
    TSObject* object = nullptr;
    try {
        if (depth > TK_Stream_impl::kMaxGetDepth)
            throw EStreamReadError();
        object = dynamic_cast<TSObject*>(cls->AllocateInstance());
        object->Load(*this);
    } catch (const std::exception& e) {
        FreeObject(object);
        ReraiseWithMessage(e, 1, TK_Stream_impl::kMsgBadBlock);
    }
    return object;
}
