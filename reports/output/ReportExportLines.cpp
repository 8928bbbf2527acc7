/*
 * Turns report rows into text lines for export and writes a finished line list to disk. For CSV,
 * CSVLine sends each cell through CSVCellText and then CSVField, so line breaks are already gone
 * when the quoting is decided. For AGS 3, AddAGS3Line appends one or more lines to the caller's
 * list, depending on the length of the content line. The functions share no state between calls;
 * the line list belongs to the caller throughout.
 */
#include "reports/output/ReportExportLines.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/util/CodePages.h"

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtCore/QSaveFile>

namespace ReportExportLines_impl {
namespace {

constexpr quint16 kMsgFileNotCreated = 1709;

// Cuts trailing characters up to U+0020, so tabs and control characters go as well as blanks.
// Leading blanks stay.
QString RightTrimmed(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) <= QChar(u' '))
        --end;
    return text.left(end);
}

} // namespace
} // namespace ReportExportLines_impl

QString CSVField(const QString& Text, QChar Separator)
{
    if (!Text.contains(Separator) && !Text.contains(u'"') && !Text.contains(u'\r') && !Text.contains(u'\n'))
        return Text;
    QString quoted = Text;
    // Inner quotes are doubled before the outer ones are added, or those would be doubled too: 5"
    // pipe becomes "5"" pipe".
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString CSVCellText(const QString& Text)
{
    if (!Text.contains(u'\r') && !Text.contains(u'\n'))
        return Text;
    QString joined;
    for (const QString& part : QString(Text).replace(QStringLiteral("\r\n"), QStringLiteral("\r")).replace(u'\n', u'\r').split(u'\r')) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            joined += trimmed + u' ';
    }
    return joined;
}

QString CSVLine(const QStringList& Cells, QChar Separator)
{
    QStringList fields;
    bool anyText = false;
    for (const QString& cell : Cells) {
        const QString text = CSVCellText(cell);
        // Judged on the cleaned text: a cell of line breaks alone counts as empty, one of blanks
        // alone counts as text.
        anyText = anyText || !text.isEmpty();
        fields << CSVField(text, Separator);
    }
    return anyText ? fields.join(Separator) : QString();
}

void WriteCSVFile(const QString& FileName, const TStringList& Lines)
{
    using namespace ReportExportLines_impl;
    QSaveFile file(FileName);
    // The flag carries the first failure through: the loop stops, the commit is skipped and the
    // target keeps its former content.
    bool written = file.open(QIODevice::WriteOnly);
    for (qsizetype i = 0; written && i < Lines.Count(); ++i) {
        written = file.write(EncodeSystemCodePage(Lines[i])) >= 0 && file.write("\r\n", 2) == 2;
    }
    if (written)
        written = file.commit();
    if (!written) {
        EKolvexError e = EKolvexError::CreateResFmt(kMsgFileNotCreated, {QDir::toNativeSeparators(FileName)});
        e.AddErrorLine(file.errorString());
        file.cancelWriting();
        throw e;
    }
}

void AddAGS3Line(TStringList& Lines, const QString& Line, qint32 ColumnCount)
{
    using namespace ReportExportLines_impl;
    const QString line = RightTrimmed(Line);
    if (ColumnCount < 2 || line.size() < kAGS3MaxLine) {
        Lines.Add(line);
        return;
    }
    // The fields before the last: from the first double quote up to the last one followed by
    // a comma.
    static const QRegularExpression fieldsBeforeLast(QStringLiteral("\".*\","));
    // The match is greedy: for "a","b","c" it takes "a","b", and leaves "c" as the last field.
    const QRegularExpressionMatch match = fieldsBeforeLast.match(line);
    if (!match.hasMatch()) {
        Lines.Add(line);
        return;
    }
    const QString before = match.captured(0);
    QString last = line.mid(match.capturedStart(0) + before.size());
    if (last.startsWith(u'"'))
        last.remove(0, 1);
    if (last.endsWith(u'"'))
        last.chop(1);
    const QString prefix = line.left(match.capturedStart(0)) + before + u'"';
    if (last.isEmpty()) {
        Lines.Add(prefix + u'"');
        return;
    }
    // With a prefix of 30 characters the chunk is 200, so a last field of 450 characters is cut
    // into 200, 200 and 50.
    const qsizetype chunk = kAGS3MaxLine - prefix.size();
    if (chunk <= 0) {
        // No room for any part of the last field: the line stays whole.
        Lines.Add(line);
        return;
    }
    Lines.Add(prefix + last.left(chunk) + u'"');
    QString continuation = QStringLiteral("\"<CONT>\",");
    // With ColumnCount 4 this adds two empty fields; with the mark before and the chunk after them
    // the line has four again.
    for (qint32 i = 0; i < ColumnCount - 2; ++i)
        continuation += QStringLiteral("\"\",");
    for (qsizetype start = chunk; start < last.size(); start += chunk)
        Lines.Add(continuation + u'"' + last.mid(start, chunk) + u'"');
}
