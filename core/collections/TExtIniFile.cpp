// STORED FORMAT: the ini reader and writer. A change needs a round-trip test.
#include "core/collections/TExtIniFile.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/util/NumberParsing.h"
#include "core/util/TextFiles.h"
#include "core/util/TextUtils.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

namespace TExtIniFile_impl {
namespace {

constexpr quint16 kMsgFileNotOpened = 1044;  // "The file %s could not be opened."
constexpr quint16 kMsgFileNotCreated = 1709; // "The file %s could not be created."

// A lone CR counts as well as LF, because a stored text is split into lines at either of them.
bool hasLineBreak(const QString& text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

[[noreturn]] void raiseBadEntry(const QString& what, const QString& text)
{
    throw EKolvexError::CreateStrFmt(0, QStringLiteral("The %s \"%s\" cannot be written to an ini file."),
                                     {what, text});
}

// Returns the trimmed name that goes into the header. A "]" must be refused because ParseLine ends
// the name at the first one: "[a]b]" would read back as section "a".
QString checkedSection(const QString& section)
{
    const QString name = TrimText(section);
    if (hasLineBreak(name) || name.contains(u']'))
        raiseBadEntry(QStringLiteral("section name"), name);
    return name;
}

// An "=" would move the split: name "a=b" with value "c" reads back as name "a", value "b=c". A
// leading "[" can turn the line into a header: name "[x" with value "1]" is stored as "[x=1]",
// which is section "x=1". A leading ";" would make it a comment.
QString checkedIdent(const QString& ident)
{
    const QString name = TrimText(ident);
    if (hasLineBreak(name) || name.contains(u'=') || name.startsWith(u'[') || name.startsWith(u';'))
        raiseBadEntry(QStringLiteral("value name"), name);
    return name;
}

// Only line breaks are refused. Further "=" signs are harmless in a value, since ParseLine splits
// at the first one.
void checkValue(const QString& value)
{
    if (hasLineBreak(value))
        raiseBadEntry(QStringLiteral("value"), value);
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The value part of a name=value line: the text after the first "=", empty without one.
QString valuePart(const QString& line)
{
    const qsizetype separator = line.indexOf(u'=');
    return separator < 0 ? QString() : line.mid(separator + 1);
}

} // namespace
} // namespace TExtIniFile_impl

// ---------------------------------------------------------------------------------------------
// TKCustomIniFile

TKCustomIniFile::TKCustomIniFile(const QString& fileName)
    : FFileName(fileName)
{
}

TKCustomIniFile::~TKCustomIniFile() = default;

// Both hooks do nothing here, which is what the in-memory class relies on; the file-based class
// overrides them to reload and to save.
void TKCustomIniFile::BeforeAccess() {}

void TKCustomIniFile::AfterChange() {}

// Callers run BeforeAccess first, so that the copy taken here is the current content and not one
// that a reload is about to replace. An error from the change or from saving puts that copy back
// and is passed on to the caller.
template <class F>
void TKCustomIniFile::Change(F&& change)
{
    // QList shares its data, so this copy costs little until the change first modifies FLines.
    const QList<Line> previous = FLines;
    try {
        change();
        AfterChange();
    } catch (...) {
        FLines = previous;
        throw;
    }
}

// Text keeps the line exactly as it came, and only Name and Value are trimmed. This is what lets
// unchanged lines be written back as they were.
TKCustomIniFile::Line TKCustomIniFile::ParseLine(const QString& text, bool inSection)
{
    Line line;
    line.Text = text;
    const QString trimmed = TrimText(text);
    if (trimmed.isEmpty() || trimmed.startsWith(u';'))
        return line;
    if (trimmed.startsWith(u'[')) {
        const qsizetype close = trimmed.indexOf(u']');
        // A line with "[" but no "]" is no header and falls through: inside a section "[abc"
        // becomes a value line named "[abc".
        if (close > 0) {
            line.LineKind = Line::SectionLine;
            // Text after the "]" is ignored for the name but stays in Text: "[ Main ] x" gives
            // "Main".
            line.Name = TrimText(trimmed.mid(1, close - 1));
            return line;
        }
    }
    if (!inSection)
        return line;
    line.LineKind = Line::ValueLine;
    // The first "=" separates: "a = b=c" gives name "a" and value "b=c".
    const qsizetype separator = trimmed.indexOf(u'=');
    if (separator < 0) {
        line.Name = trimmed;
    } else {
        line.Name = TrimText(trimmed.left(separator));
        line.Value = TrimText(trimmed.mid(separator + 1));
    }
    return line;
}

// Built from the trimmed parts, so a line stored as " a = 1" is listed as "a=1", while its Text
// stays as it is.
QString TKCustomIniFile::LineText(const Line& line)
{
    return line.Name + u'=' + line.Value;
}

void TKCustomIniFile::SetContentText(const QString& text)
{
    TStringList lines;
    lines.SetText(text);
    FLines.clear();
    FLines.reserve(lines.Count());
    // Once the first header is seen this stays true, because every later line belongs to some
    // section.
    bool inSection = false;
    for (qsizetype i = 0; i < lines.Count(); ++i) {
        Line line = ParseLine(lines.Strings(i), inSection);
        if (line.LineKind == Line::SectionLine)
            inSection = true;
        FLines.append(std::move(line));
    }
}

// The last line gets a line end too, so a file that ended without one gains it when saved.
QString TKCustomIniFile::ContentText() const
{
    QString text;
    for (const Line& line : FLines) {
        text += line.Text;
        text += QStringLiteral("\r\n");
    }
    return text;
}

void TKCustomIniFile::LoadFromFile()
{
    FLines.clear();
    FByteOrderMark = false;
    QFile file(FFileName);
    // A missing file is no error but empty content; the first write then creates it.
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly))
        throw EKolvexError::CreateResFmt(TExtIniFile_impl::kMsgFileNotOpened, {FFileName});
    const QByteArray bytes = file.readAll();
    // readAll returns what it got even when reading breaks off. Without this check a partial
    // content would pass as the whole file, and the next write would store it.
    if (file.error() != QFileDevice::NoError)
        throw EKolvexError::CreateResFmt(TExtIniFile_impl::kMsgFileNotOpened, {FFileName});
    // One flag covers all three marks: a file read as UTF-16 is saved as UTF-8 with the UTF-8
    // mark.
    FByteOrderMark = bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    SetContentText(DecodeTextFileBytes(bytes));
}

void TKCustomIniFile::SaveToFile() const
{
    QByteArray bytes;
    if (FByteOrderMark)
        bytes = "\xEF\xBB\xBF";
    bytes += ContentText().toUtf8();
    QSaveFile file(FFileName);
    // The conditions run in order, so commit is reached only after every byte was accepted.
    // Without a commit, QSaveFile discards its temporary file and the old file stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EKolvexError::CreateResFmt(TExtIniFile_impl::kMsgFileNotCreated, {FFileName});
}

qsizetype TKCustomIniFile::FindSection(const QString& section) const
{
    for (qsizetype i = 0; i < FLines.size(); ++i) {
        if (FLines.at(i).LineKind == Line::SectionLine && TExtIniFile_impl::sameName(FLines.at(i).Name, section))
            return i;
    }
    return -1;
}

// The end is one past the last line and equals the line count for the last section. Comments and
// blank lines in front of the next header count as part of this section.
qsizetype TKCustomIniFile::SectionEnd(qsizetype header) const
{
    qsizetype i = header + 1;
    while (i < FLines.size() && FLines.at(i).LineKind != Line::SectionLine)
        ++i;
    return i;
}

// Looks only in the first section of the name. A value that stands only in a later duplicate
// section is not found.
qsizetype TKCustomIniFile::FindValue(const QString& section, const QString& ident) const
{
    const qsizetype header = FindSection(section);
    if (header < 0)
        return -1;
    const qsizetype end = SectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        if (FLines.at(i).LineKind == Line::ValueLine && TExtIniFile_impl::sameName(FLines.at(i).Name, ident))
            return i;
    }
    return -1;
}

// The pointers lead into FLines and hold only until it changes, so callers call BeforeAccess first
// and copy the texts at once.
QList<const TKCustomIniFile::Line*> TKCustomIniFile::SectionValueLines(const QString& section) const
{
    QList<const Line*> lines;
    const qsizetype header = FindSection(section);
    if (header < 0)
        return lines;
    const qsizetype end = SectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        if (FLines.at(i).LineKind == Line::ValueLine)
            lines.append(&FLines.at(i));
    }
    return lines;
}

// Checks nothing itself: callers pass names and values that have gone through the check functions,
// and run it inside Change.
void TKCustomIniFile::SetValue(const QString& section, const QString& ident, const QString& value)
{
    Line line;
    line.LineKind = Line::ValueLine;
    line.Name = ident;
    // Trimmed as ParseLine would do it, so a read gives the same value before and after a reload.
    // Text keeps the value with its blanks.
    line.Value = TrimText(value);
    const qsizetype existing = FindValue(section, ident);
    if (existing >= 0) {
        line.Name = FLines.at(existing).Name;   // the stored spelling stays
        line.Text = line.Name + u'=' + value;
        FLines[existing] = line;
        return;
    }
    line.Text = ident + u'=' + value;
    const qsizetype header = FindSection(section);
    if (header < 0) {
        // A new section is set off by one blank line, unless the content is empty or already ends
        // with a blank line.
        if (!FLines.isEmpty() && !TrimText(FLines.last().Text).isEmpty()) {
            FLines.append(Line());
        }
        Line sectionLine;
        sectionLine.LineKind = Line::SectionLine;
        sectionLine.Name = section;
        sectionLine.Text = u'[' + section + u']';
        FLines.append(sectionLine);
        FLines.append(line);
        return;
    }
    // After the last value line of the section, or right after its header.
    qsizetype insertAt = header + 1;
    // New values go in front of trailing blank lines and comments. With the header at 4, values at
    // 5 and 7 and a blank line at 8, the new line is inserted at 8 and the blank line moves to 9.
    const qsizetype end = SectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        if (FLines.at(i).LineKind == Line::ValueLine)
            insertAt = i + 1;
    }
    FLines.insert(insertAt, line);
}

void TKCustomIniFile::RemoveSection(const QString& section)
{
    // Searches again after each removal because the indexes have shifted. Each pass removes at
    // least the header, so the loop ends.
    for (qsizetype header = FindSection(section); header >= 0; header = FindSection(section)) {
        FLines.remove(header, SectionEnd(header) - header);
    }
}

QString TKCustomIniFile::ReadString(const QString& section, const QString& ident, const QString& defaultValue)
{
    // Must come before the search, since a reload replaces FLines and would make the index
    // meaningless.
    BeforeAccess();
    const qsizetype index = FindValue(TrimText(section), TrimText(ident));
    // A value that exists but is empty returns the empty text, not the default.
    return index < 0 ? defaultValue : FLines.at(index).Value;
}

void TKCustomIniFile::WriteString(const QString& section, const QString& ident, const QString& value)
{
    // All checks come before the file is touched. BeforeAccess then picks up changes made on disk,
    // so that saving the whole content does not undo them.
    const QString sectionName = TExtIniFile_impl::checkedSection(section);
    const QString name = TExtIniFile_impl::checkedIdent(ident);
    TExtIniFile_impl::checkValue(value);
    BeforeAccess();
    Change([&] { SetValue(sectionName, name, value); });
}

qint32 TKCustomIniFile::ReadInteger(const QString& section, const QString& ident, qint32 defaultValue)
{
    QString text = ReadString(section, ident, QString());
    // Rewrites the "0x" form to the "$" form: "0x1F" becomes "$1F". A bare "0x" has no digits and
    // is left as it is.
    if (text.size() > 2 && text.at(0) == u'0' && (text.at(1) == u'x' || text.at(1) == u'X'))
        text = u'$' + text.mid(2);
    qint32 value = 0;
    return TryTextToInt32(text, value) ? value : defaultValue;
}

void TKCustomIniFile::WriteInteger(const QString& section, const QString& ident, qint32 value)
{
    WriteString(section, ident, QString::number(value));
}

bool TKCustomIniFile::ReadBool(const QString& section, const QString& ident, bool defaultValue)
{
    // The default travels as 1 or 0. A text such as "yes" is no integer and therefore gives the
    // default, not false.
    return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TKCustomIniFile::WriteBool(const QString& section, const QString& ident, bool value)
{
    WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TKCustomIniFile::ReadSection(const QString& section, TStringList& names)
{
    BeforeAccess();
    names.Clear();
    for (const Line* line : SectionValueLines(TrimText(section)))
        names.Add(line->Name);
}

void TKCustomIniFile::ReadSectionValues(const QString& section, TStringList& lines)
{
    BeforeAccess();
    lines.Clear();
    for (const Line* line : SectionValueLines(TrimText(section))) {
        // Has to look at Text, because "abc" and "abc=" both parse to name "abc" with an empty
        // value. The first is listed as "abc", the second as "abc=".
        const bool hasSeparator = TrimText(line->Text).contains(u'=');
        lines.Add(hasSeparator ? LineText(*line) : line->Name);
    }
}

void TKCustomIniFile::ReadSections(TStringList& sections)
{
    BeforeAccess();
    sections.Clear();
    QStringList seen;
    for (const Line& line : std::as_const(FLines)) {
        // The first spelling wins: "[Main]" followed by "[MAIN]" is listed once, as "Main".
        if (line.LineKind != Line::SectionLine || seen.contains(line.Name, Qt::CaseInsensitive))
            continue;
        seen.append(line.Name);
        sections.Add(line.Name);
    }
}

void TKCustomIniFile::EraseSection(const QString& section)
{
    const QString name = TrimText(section);
    BeforeAccess();
    // Without a match nothing is saved, so erasing an unknown section neither rewrites the file
    // nor creates a missing one.
    if (FindSection(name) < 0)
        return;
    Change([&] { RemoveSection(name); });
}

void TKCustomIniFile::DeleteKey(const QString& section, const QString& ident)
{
    const QString sectionName = TrimText(section);
    const QString name = TrimText(ident);
    BeforeAccess();
    if (FindValue(sectionName, name) < 0)
        return;
    Change([&] {
        for (qsizetype i = 0; i < FLines.size(); ++i) {
            if (FLines.at(i).LineKind != Line::SectionLine || !TExtIniFile_impl::sameName(FLines.at(i).Name, sectionName))
                continue;
            const qsizetype end = SectionEnd(i);
            // Runs backwards so that a removal does not shift the lines still to be tested. The
            // outer loop then steps over the remaining lines, as none of them is a header.
            for (qsizetype j = end - 1; j > i; --j) {
                if (FLines.at(j).LineKind == Line::ValueLine && TExtIniFile_impl::sameName(FLines.at(j).Name, name))
                    FLines.removeAt(j);
            }
        }
    });
}

bool TKCustomIniFile::SectionExists(const QString& section)
{
    BeforeAccess();
    return FindSection(TrimText(section)) >= 0;
}

bool TKCustomIniFile::ValueExists(const QString& section, const QString& ident)
{
    BeforeAccess();
    return FindValue(TrimText(section), TrimText(ident)) >= 0;
}

// ---------------------------------------------------------------------------------------------
// TExtIniFile

TExtIniFile::TExtIniFile(const QString& fileName)
    : TKCustomIniFile(fileName)
{
}

void TExtIniFile::Refresh()
{
    // The file's state is taken before loading. If the file changes during the load, the stored
    // state is the older one and the next access reads again.
    const QFileInfo info(FFileName);
    const bool exists = info.exists();
    const qint64 size = exists ? info.size() : -1;
    const QDateTime time = exists ? info.lastModified() : QDateTime();
    if (FLoaded && exists == FFileExisted && size == FFileSize && time == FFileTime)
        return;
    LoadFromFile();
    // Set only after a load has succeeded, so a failed first load is tried again at the next
    // access.
    FLoaded = true;
    FFileExisted = exists;
    FFileSize = size;
    FFileTime = time;
}

void TExtIniFile::BeforeAccess()
{
    Refresh();
}

void TExtIniFile::AfterChange()
{
    SaveToFile();
    // Records the state left by the object's own write; otherwise the next access would take it
    // for a foreign change and reload. When saving fails, the recorded state stays as it was.
    const QFileInfo info(FFileName);
    FFileExisted = info.exists();
    FFileSize = info.size();
    FFileTime = info.lastModified();
}

void TKCustomIniFile::WriteSectionValues(const QString& section, const TStringList& strings)
{
    const QString sectionName = TExtIniFile_impl::checkedSection(section);
    QList<std::pair<QString, QString>> values;
    for (qsizetype i = 0; i < strings.Count(); ++i) {
        const QString& line = strings.Strings(i);
        const qsizetype separator = line.indexOf(u'=');
        // Comment lines are not skipped: a line starting with ";" raises the error, before
        // anything has been removed.
        const QString name = TExtIniFile_impl::checkedIdent(separator < 0 ? line : line.left(separator));
        if (name.isEmpty())
            continue;
        const QString value = separator < 0 ? QString() : line.mid(separator + 1);
        TExtIniFile_impl::checkValue(value);
        values.append({name, value});
    }
    BeforeAccess();
    // Removal and writing form one change, so a failure brings the old section back. The section
    // is created anew at the end of the content, and not at all when there are no values. Names
    // that differ only in case share one line: "a=1" then "A=2" leaves "a=2".
    Change([&] {
        RemoveSection(sectionName);
        for (const auto& [name, value] : std::as_const(values))
            SetValue(sectionName, name, value);
    });
}

void TKCustomIniFile::WriteSectionValues(const QString& section, const QString& line)
{
    TStringList strings;
    strings.Add(line);
    WriteSectionValues(section, strings);
}

void TExtIniFile::ReadSectionValuesReduced(const QString& section, TStringList& strings)
{
    ReadSectionValues(section, strings);
    // Entries keep their number and order, so an index here matches the same index from
    // ReadSectionValues.
    for (qsizetype i = 0; i < strings.Count(); ++i)
        strings.SetStrings(i, TExtIniFile_impl::valuePart(strings.Strings(i)));
}

QString TExtIniFile::ReadSectionFirstLine(const QString& section)
{
    TStringList lines;
    ReadSectionValues(section, lines);
    return lines.IsEmpty() ? QString() : lines.Strings(0);
}

// ---------------------------------------------------------------------------------------------
// TExtMemIniFile

TExtMemIniFile::TExtMemIniFile(const QString& fileName)
    : TKCustomIniFile(fileName)
{
    // The only time the object reads its file; later changes on disk are not noticed.
    if (!fileName.isEmpty())
        LoadFromFile();
}

void TExtMemIniFile::SetStringsFromString(const QString& text)
{
    // Bypasses Change, so nothing is saved. The byte-order mark setting of a loaded file stays in
    // force for the next save.
    SetContentText(text);
}

QString TExtMemIniFile::GetSectionString(const QString& section)
{
    TStringList lines;
    ReadSectionValues(section, lines);
    // The header uses the caller's spelling and is returned even when the section is missing.
    // Comments and blank lines are left out.
    QString text = u'[' + section + QStringLiteral("]\r\n");
    for (qsizetype i = 0; i < lines.Count(); ++i)
        text += lines.Strings(i) + QStringLiteral("\r\n");
    return text;
}

void TExtMemIniFile::CheckSectionParams(const QString& section, const QString& paramName, TStringList& list)
{
    ReadSectionValues(section, list);
    const QString prefix = paramName.toUpper();
    // Runs backwards because Delete shifts the entries behind it. The prefix is compared with the
    // whole line: "Size" keeps "Size=1" and "SizeMax=2" and returns "1" and "2", while "Size="
    // keeps only the first.
    for (qsizetype i = list.Count() - 1; i >= 0; --i) {
        if (!list.Strings(i).toUpper().startsWith(prefix))
            list.Delete(i);
        else
            list.SetStrings(i, TExtIniFile_impl::valuePart(list.Strings(i)));
    }
}

void TExtMemIniFile::ReadListOfStrings(const QString& section, const QString& identPrefix, TStringList& strings,
                                       qint32 entries)
{
    strings.Clear();
    // A gap does not end the loop: with values 0 and 2 present and entries 3, the list holds two
    // texts, so a list position need not equal the number in the name.
    for (qint32 i = 0; i < entries; ++i) {
        const QString value = ReadString(section, identPrefix + QString::number(i), QString());
        if (!value.isEmpty())
            strings.Add(value);
    }
}

void TExtMemIniFile::UpdateFile()
{
    // Nothing else in this class writes the file, so changes not followed by this call are lost
    // with the object.
    if (!FFileName.isEmpty())
        SaveToFile();
}
