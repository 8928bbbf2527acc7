// The ini reader over arbitrary bytes: as the content of an in-memory ini file
// (SetStringsFromString of the decoded text) and as a file read by both ini classes; then every
// read operation. Raises nothing but EKolvexError (a refused write); the text form is stable.

#include "core/collections/TExtIniFile.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/util/TextFiles.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace ini_files_fuzz {
namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Reads through the base class, so one routine serves both ini classes; the casts further down add
// the calls that belong to a single class. Whatever the file lists must also be found again by
// name.
void readEverything(TKCustomIniFile& ini)
{
    TStringList sections;
    ini.ReadSections(sections);
    // With the same cap on names, the inner loop runs at most 50 * 50 = 2500 times per call, which
    // keeps inputs with very many sections quick.
    for (qsizetype s = 0; s < sections.Count() && s < 50; ++s) {
        const QString& section = sections.Strings(s);
        check(ini.SectionExists(section));
        TStringList names;
        TStringList lines;
        ini.ReadSection(section, names);
        ini.ReadSectionValues(section, lines);
        // Both calls must see the same entries, one name for one line.
        check(names.Count() == lines.Count());
        for (qsizetype n = 0; n < names.Count() && n < 50; ++n) {
            check(ini.ValueExists(section, names.Strings(n)));
            ini.ReadString(section, names.Strings(n), QString());
            ini.ReadInteger(section, names.Strings(n), 0);
            ini.ReadBool(section, names.Strings(n), false);
        }
        if (auto* file = dynamic_cast<TExtIniFile*>(&ini)) {
            TStringList values;
            file->ReadSectionValuesReduced(section, values);
            check(values.Count() == lines.Count());
            file->ReadSectionFirstLine(section);
        }
        if (auto* memory = dynamic_cast<TExtMemIniFile*>(&ini)) {
            TStringList params;
            memory->GetSectionString(section);
            // A section without names has no entry 0 to take the two-character prefix from, so an
            // empty string is passed instead.
            memory->CheckSectionParams(section, names.IsEmpty() ? QString() : names.Strings(0).left(2), params);
            memory->ReadListOfStrings(section, QStringLiteral("E"), params, 5);
        }
    }
}

// Overwrites the first value of the first section and expects to read it back. Without a section,
// or with no name in the first one, it leaves the ini untouched.
void writeOnce(TKCustomIniFile& ini)
{
    TStringList sections;
    ini.ReadSections(sections);
    if (sections.IsEmpty())
        return;
    TStringList names;
    ini.ReadSection(sections.Strings(0), names);
    if (names.IsEmpty())
        return;
    try {
        ini.WriteString(sections.Strings(0), names.Strings(0), QStringLiteral("fuzz"));
        check(ini.ReadString(sections.Strings(0), names.Strings(0), QString()) == QStringLiteral("fuzz"));
    } catch (const EKolvexError&) {
        // a name the writer refuses
    }
}

QString& fileName()
{
    // The directory must be declared before the name built from it. Being static, both last until
    // the process ends, so successive inputs reuse one path and QTemporaryDir removes the folder
    // at exit.
    static QTemporaryDir dir;
    static QString name = dir.filePath(QStringLiteral("FUZZ.INI"));
    return name;
}

} // namespace
} // namespace ini_files_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace ini_files_fuzz;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    TExtMemIniFile memory;
    memory.SetStringsFromString(DecodeTextFileBytes(bytes));
    readEverything(memory);
    TExtMemIniFile again;
    again.SetStringsFromString(memory.Text());
    // Compares the text with its own second reading and not with the input, because reading may
    // already normalise what came in.
    check(again.Text() == memory.Text());
    // Comes after the comparison, as the write changes the text that was compared.
    writeOnce(memory);

    {
        // The inner block closes the file, and so flushes it, before the readers below open the
        // path. Truncate drops the rest of a longer earlier input; a failed write skips the input
        // without reporting a crash.
        QFile file(fileName());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return 0;
    }
    TExtMemIniFile fromFile(fileName());
    readEverything(fromFile);
    TExtIniFile ini(fileName());
    readEverything(ini);
    writeOnce(ini);
    // Repeats the lookups to show that names and lines still agree after the write.
    readEverything(ini);
    return 0;
}
