#pragma once

// STORED FORMAT: the per-user settings store (value tags and name escapes). A change needs a
// round-trip test.

#include <QtCore/QString>

#include <exception>
#include <string>

class QIODevice;
class TStringList;

// Per-user settings, kept in the style of the registry: every function opens the program's
// settings key, does one read or write and closes it again, so no caller holds a handle.
//
// Keys are "\"-separated paths below the user's root: the base key (the fixed key
// "SOFTWARE\Kolvex-System\" or the active key), then the caller's sub-key, then the section.
// Empty segments are ignored; key segments and value names are found without regard to case
// and keep the spelling they were created with.
//
// The store is one file per user, $XDG_CONFIG_HOME/Kolvex-System/registry.ini (QSettings ini
// format), where every key path is a group. Values keep their type: text ("sz:" in the file),
// 32-bit integer ("dword:") or binary ("hex:"); a value without a tag (edited by hand) reads
// as text. Every write reaches the file at once; a store that cannot be written raises
// ERegistryException.
//
// Reading across types: a text read of an integer gives its decimal text; an integer read of a
// text gives its number when the text is a valid integer, else the default; a binary value
// reads as missing for texts and integers, a text or integer value as missing for streams.

// The platform adapter's error: the store could not be written.
class ERegistryException : public std::exception {
public:
    explicit ERegistryException(QString message);
    const char* what() const noexcept override { return FWhat.c_str(); }
    const QString& Message() const { return FMessage; }

private:
    QString FMessage;
    std::string FWhat;
};

// The file of the store under the current XDG_CONFIG_HOME.
QString RegistryStoreFileName();

// ---- The active settings key (process-wide) ----
// Initially, and after ClearActiveRegistryKey, the fixed key KolvexRegistryKey().
QString ActiveRegistryKey();
// A key path; a missing trailing "\" is added.
void SetActiveRegistryKey(const QString& key);
void ClearActiveRegistryKey();
// The settings name of a solution reduced to one safe key segment: letters, digits, "_", "-"
// and blank are kept, every other character is dropped, blanks at both ends are removed.
QString SafeRegistryKeySegment(const QString& name);
// The active key becomes the fixed key + "Solutions\" + the reduced settings name + "\", so
// that a solution keeps its own settings. False, with the key unchanged, when nothing of the
// name is left.
bool ExtendActiveRegistryKey(const QString& solutionSettingsName);

// ---- On the active settings key ----
QString ReadSystemRegistryString(const QString& subKey, const QString& section, const QString& name,
                                 const QString& defaultValue);
void WriteSystemRegistryString(const QString& subKey, const QString& section, const QString& name,
                               const QString& value);
qint32 ReadSystemRegistryInteger(const QString& subKey, const QString& section, const QString& name,
                                 qint32 defaultValue);
void WriteSystemRegistryInteger(const QString& subKey, const QString& section, const QString& name,
                                qint32 value);
// The integer read with default -1: 0 gives false, 1 true, anything else the default.
bool ReadSystemRegistryBool(const QString& subKey, const QString& section, const QString& name,
                            bool defaultValue);
// 1 for true, 0 for false.
void WriteSystemRegistryBool(const QString& subKey, const QString& section, const QString& name, bool value);
// The whole content of the stream as a binary value; the stream's position is kept.
void WriteSystemRegistryStream(const QString& subKey, const QString& section, const QString& name,
                               QIODevice* stream);
// Writes the binary value at the stream's position; the number of bytes (0 when the value is
// missing or not binary).
qint64 ReadSystemRegistryStream(const QString& subKey, const QString& section, const QString& name,
                                QIODevice* stream);
// Clears the list, then one name=value line per value of the section (texts; integers as
// decimal text; binary values with an empty value part), sorted by name.
void ReadSystemRegistrySection(const QString& subKey, const QString& section, TStringList& list);
// Erases the section, then writes each line as a text value: the text before the first "=" is
// the name, the text after it the value; a line without "=" is a name with an empty value.
// Lines with an empty name are left out.
void WriteSystemRegistrySection(const QString& subKey, const QString& section, const TStringList& list);
// Clears the list, then the names of the sections (sub-keys) below the sub-key.
void ReadSystemRegistrySections(const QString& subKey, TStringList& list);
// Clears the list, then reads prefix + "0" up to prefix + (maxCount - 1) in order and stops at
// the first value that is missing or empty.
void ReadSystemRegistryList(const QString& subKey, const QString& section, const QString& prefix, quint8 maxCount,
                            TStringList& list);
// Erases the section, then writes the non-empty lines as prefix + "0", prefix + "1" ... in
// order. Empty lines are skipped: the reader stops at the first empty value, so an empty entry
// would hide every entry after it.
void WriteSystemRegistryList(const QString& subKey, const QString& section, const QString& prefix,
                             const TStringList& list);
void EraseSystemRegistrySection(const QString& subKey, const QString& section);
// Erases the section, then writes the value "Empty" with an empty text, so that the section
// exists without entries.
void ClearSystemRegistrySection(const QString& subKey, const QString& section);
bool SystemRegistrySectionExists(const QString& subKey, const QString& section);

// ---- On the fixed settings key (where the active key must not matter) ----
QString ReadRegistryString(const QString& subKey, const QString& section, const QString& name,
                           const QString& defaultValue);
void WriteRegistryString(const QString& subKey, const QString& section, const QString& name, const QString& value);
qint32 ReadRegistryInteger(const QString& subKey, const QString& section, const QString& name, qint32 defaultValue);
void WriteRegistryInteger(const QString& subKey, const QString& section, const QString& name, qint32 value);

// ---- Named settings ----
// Fixed key, "System\", "ActiveDSUserName"; default "ActiveDS not available".
QString GetActiveDSUserName();
// Active key, "DIN4022", "FontSize"; 8 by default and for values outside 6..8.
qint32 GetDIN4022FontSize();
// Active key, "DIN4022", "DepthDecimals"; 2 by default and for values outside 0..5.
qint32 GetDIN4022DepthDecimals();
