/*
 * Reads one ini section into name and value texts and turns switch texts into booleans. The
 * constructor fetches the section once and splits its lines; Value and Has then go through Find
 * and no longer touch the file. The IniSwitch functions take such raw texts and differ in how they
 * treat an unknown word: "yes" is true for IniSwitchUnlessOff but false for IniSwitchOnlyOn.
 */
#include "config/KolvexConfigIniValues.h"

#include "core/collections/TExtIniFile.h"
#include "core/collections/TStringList.h"

namespace KolvexConfigIniValues_impl {
namespace {

bool isWord(const QString& raw, QLatin1StringView word)
{
    return raw.compare(word, Qt::CaseInsensitive) == 0;
}

} // namespace
} // namespace KolvexConfigIniValues_impl

TKolvexIniSection::TKolvexIniSection(TKCustomIniFile& iniFile, const QString& section)
{
    TStringList lines;
    iniFile.ReadSectionValues(section, lines);
    FEntries.reserve(lines.Count());
    for (qsizetype i = 0; i < lines.Count(); ++i) {
        const QString& line = lines.Strings(i);
        const qsizetype separator = line.indexOf(u'=');
        // A line without an equals sign becomes a name with an empty value, so Has finds it
        // although the switch readers treat it like an absent key. Splitting at the first sign
        // keeps later ones in the value: "Path=a=b" gives Path and "a=b".
        if (separator < 0)
            FEntries.append({line, QString()});
        else
            FEntries.append({line.left(separator), line.mid(separator + 1)});
    }
}

const TKolvexIniSection::Entry* TKolvexIniSection::Find(const QString& name) const
{
    for (const Entry& entry : FEntries) {
        if (entry.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

QString TKolvexIniSection::Value(const QString& name) const
{
    const Entry* entry = Find(name);
    return entry ? entry->Value : QString();
}

bool TKolvexIniSection::Has(const QString& name) const
{
    return Find(name) != nullptr;
}

bool IniSwitchUnlessOff(const QString& raw, bool current)
{
    using namespace KolvexConfigIniValues_impl;
    if (raw.isEmpty())
        return current;
    return !(isWord(raw, QLatin1StringView("false")) || isWord(raw, QLatin1StringView("0")));
}

bool IniSwitchOnlyOn(const QString& raw, bool current)
{
    using namespace KolvexConfigIniValues_impl;
    if (raw.isEmpty())
        return current;
    return isWord(raw, QLatin1StringView("true")) || isWord(raw, QLatin1StringView("1"));
}

bool IniSwitchExplicitOff(const QString& raw)
{
    using namespace KolvexConfigIniValues_impl;
    return isWord(raw, QLatin1StringView("false")) || isWord(raw, QLatin1StringView("0"));
}
