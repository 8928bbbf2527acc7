#pragma once

// STORED FORMAT: the reader and writer of KOLVEX.INI and the database definitions. A change
// needs a round-trip test.

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>

class TStringList;

// Ini files with the platform's rules, written for the system (QSettings escapes and must not
// be used for these files):
// - "[name]" starts a section; the name is the text between "[" and the first "]", trimmed.
// - In a section, every other line that is not empty and does not start with ";" is a value
//   line: the name is the text before the first "=", the value the text after it, both
//   trimmed; nothing is unescaped and quotes stay part of the value. A line without "=" is a
//   name with an empty value. Lines before the first section belong to no section.
// - Sections and names are found without regard to case; the first match wins (for reads and
//   writes), and duplicates are kept as they are.
// - Every line the operations do not change, comments included, is kept unchanged; a changed
//   value line becomes name=value with the name as it was stored.
// - A file is read as UTF-8 when it has a UTF-8 byte-order mark or is valid UTF-8, as UTF-16
//   with a UTF-16 byte-order mark, and otherwise in the system code page. It is written as
//   UTF-8 with CR LF line ends (with a byte-order mark when it was read with one), to a
//   temporary file in the same folder that replaces it only when complete; a failure raises
//   EKolvexError 1709 "The file %s could not be created." and keeps the previous file and the
//   previous content.
// - Section names, value names and values that would change the structure of the file (a line
//   break anywhere, "]" in a section name, "=" in a value name, a value name starting with "["
//   or ";") raise EKolvexError and change nothing.
//
// Section names and value names given to the operations are trimmed first.
class TKCustomIniFile {
public:
    explicit TKCustomIniFile(const QString& fileName);
    virtual ~TKCustomIniFile();
    TKCustomIniFile(const TKCustomIniFile&) = delete;
    TKCustomIniFile& operator=(const TKCustomIniFile&) = delete;

    const QString& FileName() const { return FFileName; }

    QString ReadString(const QString& section, const QString& ident, const QString& defaultValue);
    void WriteString(const QString& section, const QString& ident, const QString& value);
    // Decimal or "$" (also "0x") hexadecimal; the default for a missing value or any other text.
    qint32 ReadInteger(const QString& section, const QString& ident, qint32 defaultValue);
    void WriteInteger(const QString& section, const QString& ident, qint32 value);
    // An integer, true when it is not 0.
    bool ReadBool(const QString& section, const QString& ident, bool defaultValue);
    void WriteBool(const QString& section, const QString& ident, bool value);

    // Each fills a cleared list, in file order: the value names of the section; its lines as
    // name=value (a line without "=" as its name alone); the names of all sections, each once.
    void ReadSection(const QString& section, TStringList& names);
    void ReadSectionValues(const QString& section, TStringList& lines);
    void ReadSections(TStringList& sections);

    // Removes every section of the name with all its lines.
    void EraseSection(const QString& section);
    // Erases the section, then writes each line: the text before the first "=" is the value
    // name, the text after it the value; a line without "=" is a name with an empty value.
    // Lines with an empty name are left out. One change: every line is checked first, and the
    // file-based class writes the file once.
    void WriteSectionValues(const QString& section, const TStringList& strings);
    void WriteSectionValues(const QString& section, const QString& line);
    // Removes every value line of the name in every section of that name.
    void DeleteKey(const QString& section, const QString& ident);
    bool SectionExists(const QString& section);
    bool ValueExists(const QString& section, const QString& ident);

    // Writes the content to the file (the file-based class has written every change already).
    virtual void UpdateFile() = 0;

protected:
    struct Line {
        enum Kind : quint8 { OtherLine, SectionLine, ValueLine };
        QString Text;   // the line as stored
        QString Name;   // section name or value name, trimmed
        QString Value;  // value, trimmed
        Kind LineKind = OtherLine;
    };

    // Called before every operation; the file-based class reloads a file that has changed.
    virtual void BeforeAccess();
    // Called after every change; the file-based class writes the file. On failure the
    // content is put back as it was before the change.
    virtual void AfterChange();

    // Replaces the content by the lines of the text (line ends CR LF, CR or LF).
    void SetContentText(const QString& text);
    QString ContentText() const;
    void LoadFromFile();
    void SaveToFile() const;
    // Runs a change and AfterChange; restores the content when either fails.
    template <class F>
    void Change(F&& change);

    // Line index of the first section header of the name, -1 when none; the end of its lines.
    qsizetype FindSection(const QString& section) const;
    qsizetype SectionEnd(qsizetype header) const;
    qsizetype FindValue(const QString& section, const QString& ident) const;
    // The value line lines as ReadSectionValues gives them.
    QList<const Line*> SectionValueLines(const QString& section) const;
    // In memory only.
    void SetValue(const QString& section, const QString& ident, const QString& value);
    void RemoveSection(const QString& section);

    static Line ParseLine(const QString& text, bool inSection);
    static QString LineText(const Line& line);

    QString FFileName;
    QList<Line> FLines;
    bool FByteOrderMark = false;
};

// The ini file class of the system: every read sees the file as it is now (a file changed on
// disk is read again) and every write goes to the file at once.
class TExtIniFile : public TKCustomIniFile {
public:
    explicit TExtIniFile(const QString& fileName);

    // The section's lines, each replaced by its value part (empty for a line without "=").
    void ReadSectionValuesReduced(const QString& section, TStringList& strings);
    // The first name=value line of the section; empty when it has none.
    QString ReadSectionFirstLine(const QString& section);

    void UpdateFile() override {}

protected:
    void BeforeAccess() override;
    void AfterChange() override;

private:
    void Refresh();

    bool FLoaded = false;
    bool FFileExisted = false;
    qint64 FFileSize = -1;
    QDateTime FFileTime;
};

// The in-memory ini file: the whole file in memory, written back by UpdateFile. Without a
// file name it holds only what it is given.
class TExtMemIniFile : public TKCustomIniFile {
public:
    // Reads the file when it exists.
    explicit TExtMemIniFile(const QString& fileName = {});

    void SetStringsFromString(const QString& text);
    // The whole content, each line followed by CR LF.
    QString Text() const { return ContentText(); }
    // "[" + section + "]" CR LF, then the section's lines (as ReadSectionValues), each followed by
    // CR LF.
    QString GetSectionString(const QString& section);
    // The section's lines whose text starts with paramName (compared in upper case), each
    // replaced by its value part; the list is cleared first.
    void CheckSectionParams(const QString& section, const QString& paramName, TStringList& list);
    // Clears the list, then appends every non-empty value identPrefix + "0" ... identPrefix +
    // (entries - 1); missing and empty values are skipped.
    void ReadListOfStrings(const QString& section, const QString& identPrefix, TStringList& strings, qint32 entries);

    // Writes the content to the file; nothing without a file name.
    void UpdateFile() override;
};
