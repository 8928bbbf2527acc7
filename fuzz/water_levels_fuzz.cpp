// Feeds arbitrary bytes to the readers of the city's water-level files: as the lines of a text
// file, and written to a temporary file read as a dBASE table. Nothing may crash or hang; a
// reading always has a valid date and a point number, and no more readings arise than lines.
#include "core/messages/EKolvexError.h"
#include "core/messages/TK_StringResources.h"
#include "core/util/TextFiles.h"
#include "exchange/imports/MulpaWaterLevelFile.h"

#include <QtCore/QByteArray>
#include <QtCore/QDate>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace water_levels_fuzz {
namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace
} // namespace water_levels_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    LoadStringResources();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace water_levels_fuzz;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = DecodeTextFileBytes(bytes);
    const QStringList lines = text.split(u'\n');
    TKWaterLevelFile file;
    ReadWaterLevelLines(lines, file);
    check(file.Readings.size() + file.Skipped <= lines.size());
    for (const TKWaterLevelReading& reading : std::as_const(file.Readings)) {
        check(QDate::fromString(reading.Date, QStringLiteral("dd.MM.yyyy")).isValid());
        check(!reading.Point.isEmpty());
    }
    // The same bytes as a dBASE table.
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("fuzz.dbf"));
    QFile out(name);
    if (!out.open(QIODevice::WriteOnly))
        return 0;
    out.write(bytes);
    out.close();
    try {
        TKWaterLevelFile table;
        ReadWaterLevelDBase(name, table);
    } catch (const EKolvexError&) {
        // A file that is no table, or lacks the columns, is refused.
    }
    return 0;
}
