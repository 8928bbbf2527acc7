/*
 * Builds byte streams in the old file format by hand and gives tests the surroundings to read them
 * back. The TOldBytes calls append to one buffer and return the same object, so a file is written
 * as a chain in its stored order. OldStreamFixture fills the class registry, message texts and
 * stream state before a test and clears them afterwards, while ReadOld and ReadError run a reader
 * over such bytes. The free functions compare generated bytes with files on disk or turn a raised
 * error into a value.
 */
#include "tests/core/legacy/KL3_Old_fixture.h"

#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_DrawRecords.h"
#include "core/messages/MessageText.h"
#include "core/util/CodePages.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cstring>

// Keeps the low eight bits, so wider or negative values may be passed: -1 is written as FF.
TOldBytes& TOldBytes::U8(int value)
{
    FData.append(static_cast<char>(value & 0xFF));
    return *this;
}

// Low byte first. U8 masks each part, so 0x1234 becomes 34 12 and -1 becomes FF FF.
TOldBytes& TOldBytes::I16(int value)
{
    U8(value);
    return U8(value >> 8);
}

// The 64-bit parameter lets unsigned 32-bit values through as well as signed ones; the low four
// bytes are written, lowest first.
TOldBytes& TOldBytes::I32(qint64 value)
{
    for (int i = 0; i < 4; ++i)
        U8(static_cast<int>((value >> (8 * i)) & 0xFF));
    return *this;
}

TOldBytes& TOldBytes::F64(double value)
{
    // Copied in the byte order of the machine, which has to be low byte first to agree with the
    // integers.
    char bytes[8];
    std::memcpy(bytes, &value, 8);
    FData.append(bytes, 8);
    return *this;
}

TOldBytes& TOldBytes::Real48(double value)
{
    unsigned char bytes[6];
    DoubleToReal48(value, bytes);
    FData.append(reinterpret_cast<const char*>(bytes), 6);
    return *this;
}

TOldBytes& TOldBytes::Ext80(const unsigned char bytes[10])
{
    FData.append(reinterpret_cast<const char*>(bytes), 10);
    return *this;
}

TOldBytes& TOldBytes::Text(const QString& text, int codePage)
{
    return Ansi(EncodeCodePage(text, codePage));
}

// Unlike Text, the length takes 32 bits. It is measured after encoding, so it counts bytes and not
// characters.
TOldBytes& TOldBytes::Memo(const QString& text, int codePage)
{
    const QByteArray bytes = EncodeCodePage(text, codePage);
    I32(bytes.size());
    FData.append(bytes);
    return *this;
}

// The 16-bit length comes first and there is no terminator. Text and Header both build on this
// form.
TOldBytes& TOldBytes::Ansi(const QByteArray& bytes)
{
    U16(static_cast<int>(bytes.size()));
    FData.append(bytes);
    return *this;
}

// Text longer than width is cut, shorter text is filled up with zeros, and the length byte counts
// only the kept bytes. "PRJ01" with width 6 and a length byte gives 05, the five letters and one
// 00.
TOldBytes& TOldBytes::Fixed(const QString& text, int width, bool lengthByte)
{
    QByteArray bytes = EncodeCodePage(text, 1252).left(width);
    if (lengthByte)
        U8(static_cast<int>(bytes.size()));
    bytes.append(QByteArray(width - bytes.size(), '\0'));
    FData.append(bytes);
    return *this;
}

// The versions follow the identifier directly, so their offset depends on its length; DamagedFiles
// relies on this to patch a version byte.
TOldBytes& TOldBytes::Header(const QByteArray& identifier, int hi, int lo)
{
    Ansi(identifier);
    U8(hi);
    return U8(lo);
}

// Ends with an extra zero byte after the lines, which StrList70 does not have; without it the
// fields that follow would shift by one.
TOldBytes& TOldBytes::StrList69(const QStringList& lines, int codePage)
{
    U16(69);
    I32(lines.size());
    for (const QString& line : lines)
        Text(line, codePage);
    return U8(0);
}

TOldBytes& TOldBytes::StrList70(const QStringList& lines, int codePage)
{
    U16(70);
    I32(lines.size());
    for (const QString& line : lines)
        Text(line, codePage);
    return *this;
}

// The callback must write exactly one complete item per call. With a count of 0 it is not called,
// so nullptr may be passed then.
TOldBytes& TOldBytes::Coll(int count, const std::function<void(int index)>& item)
{
    Obj(50);
    I32(count);
    for (int i = 0; i < count; ++i)
        item(i);
    return *this;
}

// Differs from Coll in the caller's own id and in the zero byte after the last item.
TOldBytes& TOldBytes::SortedColl(int id, int count, const std::function<void(int index)>& item)
{
    Obj(id);
    I32(count);
    for (int i = 0; i < count; ++i)
        item(i);
    return U8(0);
}

TOldBytes& TOldBytes::Raw(const QByteArray& bytes)
{
    FData.append(bytes);
    return *this;
}

TOldBytes& TOldBytes::Zeros(int count)
{
    FData.append(QByteArray(count, '\0'));
    return *this;
}

// ---------------------------------------------------------------------------------------------

void OldStreamFixture::SetUp()
{
    // The tests compare error texts literally, so these wordings and their placeholders are part
    // of what they check.
    RegisterFallbackMessageText(1626, QStringLiteral("The file does not exist."));
    RegisterFallbackMessageText(1627, QStringLiteral("The file version number is higher than %d.%d and was created with a newer program version of the Kolvex-System. Please contact your software supplier to update your Kolvex-Software or visit our website for more information."));
    RegisterFallbackMessageText(1629, QStringLiteral("Upon checking the file %s an error was found."));
    RegisterFallbackMessageText(1630, QStringLiteral("The file has an internal error (bad block). Please replace it with a copy of the original file from the CD."));
    RegisterFallbackMessageText(1631, QStringLiteral("The file has an internal error (bad block)."));
    RegisterFallbackMessageText(1633, QStringLiteral("The object type is not %s."));
    RegisterFallbackMessageText(1686, QStringLiteral("Unable to open file %s."));
    RegisterFallbackMessageText(3208, QStringLiteral("Class %s not found."));
    RegisterFallbackMessageText(3209, QStringLiteral("A class named %s already exists."));
    // The registry has to exist before the classes are entered in it, and reading an object by its
    // id needs both steps done.
    InitStreamClassRegistry();
    RegisterCollStreamClasses();
    RegisterOldStreamClasses();
    RegisterPictureStreamClasses();
    InitOldStreamState();
    // Mode 3 is the resting state; tests check that loads return to it.
    SetStreamTextMode(3);
}

void OldStreamFixture::TearDown()
{
    // The registry must be emptied here, because registering a class again raises error 3209 and
    // the next SetUp would fail.
    FreeStreamClassRegistry();
    ClearFallbackMessageTexts();
    InitOldStreamState();
    SetStreamTextMode(3);
}

// Returns null when the stream starts with object id 0. The caller owns the result.
TKOwned<TSObject> OldStreamFixture::ReadOld(const QByteArray& bytes, quint8 textMode)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    // Set before reading, since texts are decoded by the current mode; the destructor restores the
    // old mode even when the reader throws.
    TStreamTextModeGuard mode(textMode);
    TSReader reader(&buffer);
    return TKOwned<TSObject>(reader.Get());
}

// Always returns an error object so that the caller can go on comparing; a foreign exception or a
// read that succeeds is recorded as a test failure first.
EKolvexError OldStreamFixture::ReadError(const QByteArray& bytes, quint8 textMode)
{
    const quint8 before = StreamTextMode();
    try {
        ReadOld(bytes, textMode);
    } catch (const EKolvexError& e) {
        // The guard in ReadOld has already been unwound here, so a failed read must leave the mode
        // unchanged.
        EXPECT_EQ(StreamTextMode(), before);
        return e;
    } catch (const std::exception& e) {
        ADD_FAILURE() << "not a program error: " << e.what();
        return EKolvexError::CreateStr(QString::fromUtf8(e.what()));
    }
    ADD_FAILURE() << "no error raised";
    return EKolvexError::CreateStr(QString());
}

// A file that is missing or cannot be opened gives an empty array, which the comparison or the
// read then reports.
QByteArray LegacyFixture(const QString& name)
{
    QFile file(TestDataPath(QStringLiteral("legacy/") + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ExpectLegacyFixture(const QString& name, const QByteArray& generated)
{
    const QString path = TestDataPath(QStringLiteral("legacy/") + name);
    // With this variable set, the fixture is written anew from the generator first. The inner
    // scope closes the file before it is read back below.
    if (qEnvironmentVariableIsSet("KOLVEX_WRITE_LEGACY_FIXTURES")) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(generated);
    }
    EXPECT_EQ(LegacyFixture(name), generated) << "fixture " << name.toStdString() << " differs from its generator";
}

QStringList ErrorLines(const EKolvexError& error)
{
    return error.Errors();
}

// Returns 0 both when nothing is thrown and when the exception is not an EKolvexError.
quint16 CaughtErrorId(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EKolvexError& e) {
        return e.KDError();
    } catch (const std::exception&) {
    }
    return 0;
}

QStringList ErrorLinesOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EKolvexError& e) {
        return e.Errors();
    } catch (const std::exception&) {
    }
    return {};
}
