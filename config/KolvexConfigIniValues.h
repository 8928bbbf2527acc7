#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

class TKCustomIniFile;

// The entries of one section of the main ini file, read once as the raw texts of their values.
// A name is found without regard to case; the first entry of a name wins, as the ini file's own
// reads do. Values are kept as read (trimmed by the ini file) until a reader below applies the
// rule of its key.
class TKolvexIniSection {
public:
    TKolvexIniSection() = default;
    TKolvexIniSection(TKCustomIniFile& iniFile, const QString& section);

    // The value of the first entry of the name; empty for a missing entry.
    QString Value(const QString& name) const;
    bool Has(const QString& name) const;
    // The entries in file order.
    struct Entry {
        QString Name;
        QString Value;
    };
    const QList<Entry>& Entries() const { return FEntries; }

private:
    const Entry* Find(const QString& name) const;

    QList<Entry> FEntries;
};

// The three rules by which the sections of the configuration read their switches. Every rule
// compares without regard to case, and an empty text (an absent key or an empty value) keeps the
// current value.

// On unless switched off: "false" and "0" give false, any other text true.
bool IniSwitchUnlessOff(const QString& raw, bool current);
// Off unless switched on: "true" and "1" give true, any other text false.
bool IniSwitchOnlyOn(const QString& raw, bool current);
// Whether the text switches off explicitly ("false" or "0"); false for any other text, the empty
// text included, so an explicit "off" is told apart from an absent key.
bool IniSwitchExplicitOff(const QString& raw);
