// The SEP catalogue splitter over arbitrary bytes: it must finish without failing; every object
// it hands over ends with a part line and has no head line after a part line, and the objects
// together are the catalogue's lines up to its last part line.

#include "projects/KolvexSEPCatalogue.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QList>

#include <cstdint>
#include <cstdlib>

namespace {

QList<QByteArray> Lines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const bool last = end < 0;
        if (last)
            end = bytes.size();
        QByteArray line = bytes.mid(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(line);
        start = end + 1;
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QList<QByteArray> joined;
    SEPKAT_SplitObjects(buffer, QStringLiteral("fuzz.sep"), [&](const QList<QByteArray>& object) {
        if (object.isEmpty() || !SEPKAT_IsPartLine(object.last()))
            std::abort();
        bool partSeen = false;
        for (const QByteArray& line : object) {
            const bool part = SEPKAT_IsPartLine(line);
            if (partSeen && !part)
                std::abort();
            partSeen = partSeen || part;
        }
        joined.append(object);
        return true;
    });
    QList<QByteArray> expected = Lines(bytes);
    while (!expected.isEmpty() && !SEPKAT_IsPartLine(expected.last()))
        expected.removeLast();
    if (joined != expected)
        std::abort();
    return 0;
}
