#pragma once

// STORED FORMAT: the bytes written and read here are those of every stream file of the
// system. A change needs a round-trip test.

#include "core/model/TK_ClassDescriptor.h"

#include <QtCore/QByteArray>
#include <QtCore/QIODevice>
#include <QtCore/QPoint>
#include <QtCore/QString>

#include <cstring>
#include <exception>
#include <memory>
#include <string>

class TStringList;
class TSReader;
class TSWriter;

// ---------------------------------------------------------------------------------------------
// The platform's stream errors. They are not EKolvexError: loaders wrap them (for example with
// "The file has an internal error (bad block).").

class EStreamError : public std::exception {
public:
    explicit EStreamError(const QString& message);
    const char* what() const noexcept override { return FWhat.c_str(); }
    const QString& Message() const { return FMessage; }

private:
    QString FMessage;
    std::string FWhat;
};

// Reading past the end of a stream, or a count in the stream larger than what remains.
class EStreamReadError : public EStreamError {
public:
    EStreamReadError();
};

// A stream that does not take the bytes written to it, or a value that has no stored form.
class EStreamWriteError : public EStreamError {
public:
    explicit EStreamWriteError(const QString& message = {});
};

// A file that cannot be opened, created or completed.
class EStreamFileError : public EStreamError {
public:
    EStreamFileError(const QString& fileName, const QString& reason);
};

// ---------------------------------------------------------------------------------------------
// Text mode of the readers: how ReadString and ReadMemo decode texts.
//   0  8-bit text in the system code page
//   1  8-bit text in code page 1251
//   2  8-bit text; 1251 when it looks Cyrillic (IsCyrillicAnsiString), else the system code page
//   3  Unicode text (32-bit byte count, UTF-16LE); the initial mode
// Per thread: every thread starts in mode 3, and a mode set on one thread (a loader thread
// reading an older file) leaves the others as they are.

quint8 StreamTextMode();
void SetStreamTextMode(quint8 mode);

// Sets a text mode of the calling thread for its lifetime and restores the previous one on every
// exit. Every loader of older files uses it: `TStreamTextModeGuard mode(0);`.
class TStreamTextModeGuard {
public:
    explicit TStreamTextModeGuard(quint8 mode);
    ~TStreamTextModeGuard();
    TStreamTextModeGuard(const TStreamTextModeGuard&) = delete;
    TStreamTextModeGuard& operator=(const TStreamTextModeGuard&) = delete;

private:
    quint8 FPrevious;
};

// False for an empty text; true when it begins with "(RDC)"; otherwise true exactly when the
// bytes of value 192 or more outnumber the others.
bool IsCyrillicAnsiString(const QByteArray& text);
// Decodes an 8-bit text by the current text mode (1: code page 1251; 2: 1251 when Cyrillic,
// else the system code page; otherwise the system code page).
QString ConvertAnsiString(const QByteArray& text);

// ---------------------------------------------------------------------------------------------
// The 48-bit real format: byte 0 the exponent with bias 129 (0: the value 0), bytes 1..5 the
// 39-bit fraction little-endian with the sign in the top bit of byte 5.

// Nearest 48-bit real (fraction rounded to even); values below the smallest magnitude become 0.
// Raises EStreamWriteError for infinities, NaN and magnitudes beyond the format's range.
void DoubleToReal48(double value, unsigned char bytes[6]);
// The exact value of a 48-bit real.
double Real48ToDouble(const unsigned char bytes[6]);
// The rounding of ReadReal: at most 11 significant digits and at most 8 decimal places, halves
// away from zero.
double RoundStoredReal(double value);

// The 80-bit extended format (map coordinates of older files): 8 bytes of mantissa with an
// explicit integer bit, then 15 bits of exponent with bias 16383 and the sign in the top bit of
// byte 9. Converted without the platform's long double: the nearest double (halves to even),
// infinities for overflow and exponent 32767, NaN for the other values of exponent 32767.
double Extended80ToDouble(const unsigned char bytes[10]);

// ---------------------------------------------------------------------------------------------
// A rectangle with the four edges as stored (Right and Bottom are edges, not sizes).
struct TKRect {
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Right = 0;
    qint32 Bottom = 0;
    bool operator==(const TKRect&) const = default;
};

// ---------------------------------------------------------------------------------------------
// The base of the objects written and read with a 16-bit stream type id. Store writes the
// object's own data, Load reads it; the base writes and reads nothing.
class TSObject : public TKBaseObject {
    TK_DECLARE_CLASS(TSObject, TKBaseObject)
public:
    TSObject() = default;
    virtual void Store(TSWriter& writer);
    virtual void Load(TSReader& reader);

protected:
    ~TSObject() override = default;
};

using TSObjectClass = const TKClassDescriptor*;

// The stream-type registry: (class, signed 16-bit id) pairs in registration order. 0 means no
// object and cannot be registered. InitStreamClassRegistry frees a previous registry first.
// Without a registry every lookup fails as for an unknown class; RegisterStreamClass creates
// the registry when there is none.
void InitStreamClassRegistry();
void FreeStreamClassRegistry();
// Raises 3209 "A class named %s already exists." (the class being registered) for a known id.
void RegisterStreamClass(TSObjectClass cls, qint16 id);
template <class T>
inline void RegisterStreamClass(qint16 id)
{
    static_assert(std::is_base_of_v<TSObject, T>, "stream classes derive from TSObject");
    RegisterStreamClass(ClassOf<T>(), id);
}
TSObjectClass FindStreamClass(qint16 id);
// Raises 3208 "Class %s not found." with the id as signed decimal text.
TSObjectClass GetStreamClass(qint16 id);
// The id of the first registration whose class name equals the name without regard to case;
// raises 3208 with the name.
qint16 GetStreamTypeID(const QString& className);

// ---------------------------------------------------------------------------------------------
// Buffered little-endian binary writer over any stream. The buffer is flushed by Flush() and when
// the writer is released; errors of the final flush in the destructor are lost, so callers that
// must know call Flush() first.
class TSWriter {
public:
    static constexpr qsizetype DefaultBufferSize = 4096;
    static constexpr qsizetype MinimumBufferSize = 16;  // smaller requests get this size

    explicit TSWriter(QIODevice* stream, qsizetype bufferSize = DefaultBufferSize);
    ~TSWriter();
    TSWriter(const TSWriter&) = delete;
    TSWriter& operator=(const TSWriter&) = delete;

    // Writes the buffered bytes to the stream; raises EStreamWriteError when the stream refuses.
    void Flush();
    QIODevice* Stream() const { return FStream; }

    void Write(const void* data, qsizetype size)
    {
        if (size <= FEnd - FCur) {
            std::memcpy(FCur, data, static_cast<size_t>(size));
            FCur += size;
        } else {
            WriteSlow(data, size);
        }
    }
    void WriteByte(quint8 value) { WriteFixed(value); }
    void WriteAnsiChar(char value) { WriteFixed(value); }
    void WriteBoolean(bool value) { WriteFixed(static_cast<quint8>(value ? 1 : 0)); }
    void WriteInt8(qint8 value) { WriteFixed(value); }
    void WriteInt16(qint16 value) { WriteFixed(value); }
    void WriteWord16(quint16 value) { WriteFixed(value); }
    void WriteInt32(qint32 value) { WriteFixed(value); }
    void WriteWord32(quint32 value) { WriteFixed(value); }
    void WriteInt64(qint64 value) { WriteFixed(value); }
    void WriteDouble(double value) { WriteFixed(value); }

    // 6 bytes in the 48-bit real format.
    void WriteReal(double value);
    // u32 byte count, then the text in UTF-16LE.
    void WriteString(const QString& text);
    void WriteMemo(const QString& text) { WriteString(text); }
    // u16 length, then the bytes as they are. Raises EStreamWriteError beyond 65535 bytes.
    void WriteAnsiString(const QByteArray& text);
    // The text in the system code page, then as WriteAnsiString.
    void WriteMapAnsiString(const QString& text);
    // Length byte and 6 or 16 character bytes of the text in the system code page (cut to fit).
    void WriteString6(const QString& text) { WriteShortText(text, 6); }
    void WriteString16(const QString& text) { WriteShortText(text, 16); }
    // At most 8 (3) characters in the system code page and a zero byte in a 9 (4) byte field.
    void WriteDescriptor(const QString& text) { WriteZeroTerminated(text, 9); }
    void WriteShortDescriptor(const QString& text) { WriteZeroTerminated(text, 4); }
    void Point16Write(const QPoint& point);
    void Rect16Write(const TKRect& rect);
    // u32 count, then each entry as WriteString.
    void WriteStringList(const TStringList& list);
    // u16 69, u32 count, each entry as WriteString, one byte 0.
    void WriteStrColl(const TStringList& list);
    // u16 69, u32 count, each entry as WriteMapAnsiString, one byte 0.
    void WriteMapAnsiStrColl(const TStringList& list);
    // u16 70, u32 count, each entry as WriteString.
    void WriteUSStrColl(const TStringList& list);
    // i16 stream type id of the object's class (0 for none), then the object's Store.
    void Put(TSObject* object);

private:
    template <class T>
    void WriteFixed(T value)
    {
        static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the stored form is little-endian");
        // Stored through a typed (unaligned) member rather than as bytes, so that the compiler
        // knows the store cannot change the cursor and keeps it in a register.
        struct __attribute__((packed)) Unaligned {
            T v;
        };
        if (FEnd - FCur < qsizetype(sizeof(T))) [[unlikely]]
            Flush();  // the buffer holds at least MinimumBufferSize bytes
        reinterpret_cast<Unaligned*>(FCur)->v = value;
        FCur += sizeof(T);
    }
    void WriteSlow(const void* data, qsizetype size);
    void WriteShortText(const QString& text, int width);
    void WriteZeroTerminated(const QString& text, int fieldSize);

    QIODevice* FStream;  // not owned
    std::unique_ptr<char[]> FBuffer;
    qsizetype FCapacity;
    char* FCur = nullptr;  // next free byte of the buffer
    char* FEnd = nullptr;  // end of the buffer
};

// ---------------------------------------------------------------------------------------------
// Buffered little-endian binary reader over any random-access stream. Reading past the end
// raises EStreamReadError. When the reader is released, the stream is positioned at the end of
// what was consumed. Every count read (text lengths, list counts) is checked against the bytes
// that remain before anything is allocated.
class TSReader {
public:
    static constexpr qsizetype DefaultBufferSize = 4096;

    explicit TSReader(QIODevice* stream, qsizetype bufferSize = DefaultBufferSize);
    ~TSReader();
    TSReader(const TSReader&) = delete;
    TSReader& operator=(const TSReader&) = delete;

    QIODevice* Stream() const { return FStream; }
    // Stream position of the next byte to be read.
    qint64 Position() const;
    // Bytes between the next byte to be read and the end of the stream.
    qint64 Remaining() const;
    // Raises EStreamReadError unless at least `size` bytes remain.
    void CheckRemaining(qint64 size) const;

    void Read(void* data, qsizetype size)
    {
        if (size <= FEnd - FCur) {
            std::memcpy(data, FCur, static_cast<size_t>(size));
            FCur += size;
        } else {
            ReadSlow(data, size);
        }
    }
    quint8 ReadByte() { return ReadFixed<quint8>(); }
    char ReadAnsiChar() { return ReadFixed<char>(); }
    bool ReadBoolean() { return ReadFixed<quint8>() != 0; }
    qint8 ReadInt8() { return ReadFixed<qint8>(); }
    qint16 ReadInt16() { return ReadFixed<qint16>(); }
    quint16 ReadWord16() { return ReadFixed<quint16>(); }
    qint32 ReadInt32() { return ReadFixed<qint32>(); }
    quint32 ReadWord32() { return ReadFixed<quint32>(); }
    qint64 ReadInt64() { return ReadFixed<qint64>(); }
    double ReadDouble() { return ReadFixed<double>(); }
    // i16 sign-extended to 32 bits.
    qint32 IntB16To32Read() { return ReadFixed<qint16>(); }

    // 6 bytes of the 48-bit real format, rounded as RoundStoredReal.
    double ReadReal();
    // 10 bytes of the 80-bit extended format (Extended80ToDouble).
    double ReadExtended();
    // Mode 3: i32 byte count (negative or 0: empty; odd: read error), UTF-16LE. Other modes:
    // u16 count, 8-bit bytes decoded by ConvertAnsiString.
    QString ReadString();
    // As ReadString; the 8-bit form has a u32 count.
    QString ReadMemo();
    // u16 (ReadAnsiString) or u32 (ReadAnsiMemo) length, then the bytes without conversion.
    QByteArray ReadAnsiString();
    QByteArray ReadAnsiMemo();
    // Length byte and 6, 16, 20 or 40 character bytes, decoded from the system code page.
    QString ReadString6() { return ReadShortText(6); }
    QString ReadString16() { return ReadShortText(16); }
    QString ReadString20() { return ReadShortText(20); }
    QString ReadString40() { return ReadShortText(40); }
    // 9 (4) bytes; the text up to the first zero byte, decoded from the system code page.
    QString ReadDescriptor() { return ReadZeroTerminated(9); }
    QString ReadShortDescriptor() { return ReadZeroTerminated(4); }
    QPoint Point16Read();
    TKRect Rect16Read();
    TKRect Rect32Read();
    // u32 count, then that many ReadString appended to the list (the list is not cleared).
    void ReadStringList(TStringList& list);
    // u16 marker 69 (else 3208 with the marker), u32 count, texts, one closing byte.
    std::unique_ptr<TStringList> ReadStrColl();
    // u16 marker 70 (else 3208 with the marker), u32 count, texts.
    std::unique_ptr<TStringList> ReadUSStrColl();
    // i16 stream type id; 0 gives no object; otherwise a new instance of the registered class
    // loaded with its Load. A failure while loading frees the half-built object and adds the
    // detail line 1631 "The file has an internal error (bad block).". The caller owns the result.
    TSObject* Get();

private:
    template <class T>
    T ReadFixed()
    {
        struct __attribute__((packed)) Unaligned {
            T v;
        };
        if (FEnd - FCur < qsizetype(sizeof(T))) [[unlikely]]
            return ReadFixedSlow<T>();
        const T value = reinterpret_cast<const Unaligned*>(FCur)->v;
        FCur += sizeof(T);
        return value;
    }
    template <class T>
    [[gnu::noinline]] T ReadFixedSlow()
    {
        T value;
        ReadSlow(&value, sizeof(T));
        return value;
    }
    void ReadSlow(void* data, qsizetype size);
    bool Fill();
    QByteArray ReadBytes(qint64 count);
    QString ReadUtf16(qint32 byteCount);
    QString ReadShortText(int width);
    QString ReadZeroTerminated(int fieldSize);
    std::unique_ptr<TStringList> ReadMarkedStrColl(quint16 marker, bool closingByte);
    void ReadTexts(TStringList& list, quint32 count);

    QIODevice* FStream;  // not owned
    std::unique_ptr<char[]> FBuffer;
    qsizetype FCapacity;
    const char* FCur = nullptr;  // next unread byte of the buffer
    const char* FEnd = nullptr;  // end of the valid bytes
};
