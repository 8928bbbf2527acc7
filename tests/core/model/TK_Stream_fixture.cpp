/*
 * Puts message texts, the stream class registry and the text mode into a known state around a
 * test, and supplies helpers that run a TSWriter or TSReader over an in-memory buffer. Written and
 * ReadFrom open the buffer, pass the stream object to the caller's function, and hand back the
 * bytes or the final position. CaughtError turns a raised EKolvexError into a value the test can
 * inspect.
 */
#include "tests/core/model/TK_Stream_fixture.h"

void StreamFixture::SetUp()
{
    RegisterFallbackMessageText(1626, QStringLiteral("The file does not exist."));
    RegisterFallbackMessageText(1627, QStringLiteral("The file version number is higher than %d.%d and was created with a newer program version of the Kolvex-System. Please contact your software supplier to update your Kolvex-Software or visit our website for more information."));
    RegisterFallbackMessageText(1629, QStringLiteral("Upon checking the file %s an error was found."));
    RegisterFallbackMessageText(1631, QStringLiteral("The file has an internal error (bad block)."));
    RegisterFallbackMessageText(1633, QStringLiteral("The object type is not %s."));
    RegisterFallbackMessageText(1686, QStringLiteral("Unable to open file %s."));
    RegisterFallbackMessageText(3208, QStringLiteral("Class %s not found."));
    RegisterFallbackMessageText(3209, QStringLiteral("A class named %s already exists."));
    InitStreamClassRegistry();
    SetStreamTextMode(3);
}

void StreamFixture::TearDown()
{
    FreeStreamClassRegistry();
    ClearFallbackMessageTexts();
    // A test may leave another mode set on this thread, and tests that run without the fixture
    // expect mode 3 at their start.
    SetStreamTextMode(3);
}

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int v : values)
        bytes.append(static_cast<char>(v));
    return bytes;
}

QByteArray Written(const std::function<void(TSWriter&)>& write, qsizetype bufferSize)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        TSWriter writer(&buffer, bufferSize);
        write(writer);
        writer.Flush();
    }
    return bytes;
}

qint64 ReadFrom(const QByteArray& bytes, const std::function<void(TSReader&)>& read, qsizetype bufferSize)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    {
        TSReader reader(&buffer, bufferSize);
        read(reader);
    }
    // Taken after the reader's scope has closed, when the position marks the bytes consumed and
    // not those buffered ahead.
    return buffer.pos();
}

EKolvexError CaughtError(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EKolvexError& e) {
        return e;
    }
    ADD_FAILURE() << "no EKolvexError raised";
    return EKolvexError::CreateStr(QStringLiteral("<none raised>"));
}
