/*
 * Builds a workbook in memory and writes it out as an XLSX file through libxlsxwriter. Sheet
 * numbers are 1-based and index the list of names, while cells and column widths sit in maps keyed
 * by the same number, so a sheet can have a name and no cells. Setting a cell or a sheet name
 * first extends the name list, which decides how many sheets are saved. Column widths are measured
 * from the cells present at the time of the call, so fitting belongs after filling. Saving changes
 * none of this state and reports failure by throwing.
 */
#include "graphics/document/TEXO_Excel.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "documents/ADCDocumentOpener.h"

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QTemporaryFile>

#include <algorithm>
#include <charconv>

#include <xlsxwriter.h>

#include <cstdio>

namespace TEXO_Excel_impl {
namespace {

constexpr quint16 kMsgFileNotCreated = 1709;
// The limits of the XLSX format.
constexpr qint32 kMaxRows = 1048576;
// Row and column indexes are 0-based, so the last valid column is 16383.
constexpr qint32 kMaxColumns = 16384;
// A cell holds at most this many characters.
constexpr qsizetype kMaxCellText = 32767;
constexpr qsizetype kMaxSheetName = 31;
constexpr quint16 kMsgSheetPattern = 8368;
constexpr qint32 kNewSheets = 3;

QString PatternSheetName(qint32 number)
{
    return GetResMessageFmt(kMsgSheetPattern, {number});
}

// Other numeric types, such as unsigned integers and booleans, do not count as numbers here and
// are stored in the file as text.
bool IsNumber(const QVariant& value)
{
    const auto type = QMetaType::Type(value.typeId());
    return type == QMetaType::Double || type == QMetaType::Int || type == QMetaType::LongLong
           || type == QMetaType::Float;
}

// The days since 30 December 1899, the workbook's date numbers.
double DateNumber(const QDate& date)
{
    // For example, 1 March 1900 gives 61. The result is a plain number; the cell's number format
    // makes it show as a date.
    return double(QDate(1899, 12, 30).daysTo(date));
}

// Used only to measure column widths: a valid date counts as ten characters whatever number format
// its cell has.
QString CellDisplayText(const QVariant& value)
{
    if (QMetaType::Type(value.typeId()) == QMetaType::QDate)
        return value.toDate().toString(u"dd.MM.yyyy");
    return value.toString();
}

// Does not return, so callers need no code path after it. The detail becomes an extra line of the
// error when there is one.
[[noreturn]] void RaiseNotCreated(const QString& fileName, const QString& detail)
{
    EKolvexError e = EKolvexError::CreateResFmt(kMsgFileNotCreated, {QDir::toNativeSeparators(fileName)});
    if (!detail.isEmpty())
        e.AddErrorLine(detail);
    throw e;
}

} // namespace
} // namespace TEXO_Excel_impl

TEXO_Excel::TEXO_Excel()
{
    UseSheet(TEXO_Excel_impl::kNewSheets);
}

void TEXO_Excel::SetCell(qint32 Sheet, qint32 Row, qint32 Column, const QVariant& Value, const TEXO_CellFormat& Format)
{
    using namespace TEXO_Excel_impl;
    // The range is tested before the sheet is added, so a rejected cell is dropped silently and
    // leaves the workbook unchanged.
    if (Sheet < 1 || Row < 0 || Column < 0 || Row >= kMaxRows || Column >= kMaxColumns)
        return;
    UseSheet(Sheet);
    // Replaces value and format together; passing no format resets an earlier one.
    FSheets[Sheet][qMakePair(Row, Column)] = TCell{Value, Format};
}

QVariant TEXO_Excel::Cell(qint32 Sheet, qint32 Row, qint32 Column) const
{
    // A const lookup keeps reading from creating a sheet entry. An unknown sheet or cell gives an
    // invalid QVariant.
    const auto sheet = FSheets.constFind(Sheet);
    return sheet == FSheets.constEnd() ? QVariant() : sheet->value(qMakePair(Row, Column)).Value;
}

TEXO_CellFormat TEXO_Excel::CellFormat(qint32 Sheet, qint32 Row, qint32 Column) const
{
    const auto sheet = FSheets.constFind(Sheet);
    return sheet == FSheets.constEnd() ? TEXO_CellFormat() : sheet->value(qMakePair(Row, Column)).Format;
}

void TEXO_Excel::UseSheet(qint32 Sheet)
{
    // The new name's number is the list size plus one, so with three sheets UseSheet(5) appends
    // numbers 4 and 5. A number already covered changes nothing.
    while (FSheetNames.size() < Sheet)
        FSheetNames.append(TEXO_Excel_impl::PatternSheetName(qint32(FSheetNames.size()) + 1));
}

QString TEXO_Excel::SheetName(qint32 Sheet) const
{
    return Sheet >= 1 && Sheet <= FSheetNames.size() ? FSheetNames.at(Sheet - 1) : QString();
}

QString TEXO_Excel::ValidSheetName(const QString& Name)
{
    QString name = Name;
    for (const QChar c : {u'/', u'\\', u'[', u']', u'*', u'?', u':'})
        name.replace(c, u' ');
    // The replacements are one character for one, so only this cut shortens the name.
    return name.left(TEXO_Excel_impl::kMaxSheetName);
}

QString TEXO_Excel::SetSheetName(qint32 Sheet, const QString& Name)
{
    using namespace TEXO_Excel_impl;
    if (Sheet < 1)
        return QString();
    UseSheet(Sheet);
    const QString base = ValidSheetName(Name).trimmed().isEmpty() ? PatternSheetName(Sheet) : ValidSheetName(Name);
    auto taken = [&](const QString& candidate) {
        for (qsizetype i = 0; i < FSheetNames.size(); ++i) {
            // The sheet's own entry is skipped, so giving it the name it already has adds no
            // suffix.
            if (i != Sheet - 1 && FSheetNames.at(i).compare(candidate, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    QString name = base;
    for (qint32 n = 2; taken(name); ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        // Cutting the base, not the previous candidate, keeps suffixes from piling up and the
        // result within 31 characters: a 31-character base keeps 27 before " (2)" and 26 before "
        // (10)".
        name = base.left(kMaxSheetName - suffix.size()) + suffix;
    }
    FSheetNames[Sheet - 1] = name;
    return name;
}

void TEXO_Excel::AutoFitColumns(qint32 Sheet, qint32 First, qint32 Last, double Factor)
{
    using namespace TEXO_Excel_impl;
    const auto sheet = FSheets.constFind(Sheet);
    if (sheet == FSheets.constEnd())
        return;
    QMap<qint32, qsizetype> longest;
    for (auto it = sheet->constBegin(); it != sheet->constEnd(); ++it) {
        const qint32 column = it.key().second;
        if (column < First || column > Last)
            continue;
        const QVariant& value = it.value().Value;
        qsizetype length = 0;
        if (IsNumber(value)) {
            char digits[32];
            // Gives the shortest digits that read back as the same double, so 0.1 counts as 3
            // characters. The cell's number format is not considered.
            const auto result = std::to_chars(digits, digits + sizeof(digits), value.toDouble());
            length = result.ec == std::errc() ? qsizetype(result.ptr - digits) : 15;
        }
        else
            for (const QString& line : CellDisplayText(value).split(u'\n'))
                length = std::max(length, line.size());
        // Text with line breaks counts by its longest line, not its total length.
        longest[column] = std::max(longest.value(column), length);
    }
    for (auto it = longest.constBegin(); it != longest.constEnd(); ++it) {
        // Ten characters at factor 1.0 give 10.71, and 255 is the upper limit. Columns without any
        // text keep the width they had.
        if (it.value() > 0)
            FWidths[Sheet][it.key()] = std::min(255.0, double(it.value()) * Factor + 0.71);
    }
}

qint32 TEXO_Excel::RowCount(qint32 Sheet) const
{
    // The count is 0 for a sheet without cells; a cell holding an empty value still counts.
    const auto sheet = FSheets.constFind(Sheet);
    qint32 rows = 0;
    if (sheet != FSheets.constEnd()) {
        for (auto it = sheet->constBegin(); it != sheet->constEnd(); ++it)
            rows = qMax(rows, it.key().first + 1);
    }
    return rows;
}

void TEXO_Excel::SaveToFile(const QString& FileName) const
{
    using namespace TEXO_Excel_impl;
    const QFileInfo target(FileName);
    // The temporary file shares the target's folder so that the final rename stays within one file
    // system.
    QTemporaryFile temp(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    if (!temp.open())
        RaiseNotCreated(FileName, temp.errorString());
    // The name is known only after opening. The file is then closed so that the library can write
    // to that path itself.
    const QString tempName = temp.fileName();
    temp.close();
    const QByteArray tempPath = QFile::encodeName(tempName);
    lxw_workbook* workbook = workbook_new(tempPath.constData());
    if (!workbook)
        RaiseNotCreated(FileName, QString());
    lxw_error failure = LXW_NO_ERROR;
    // One format of the workbook for each distinct cell format.
    QHash<QPair<QString, qint8>, lxw_format*> formats;
    auto formatOf = [&](const TEXO_CellFormat& format) -> lxw_format* {
        if (format.IsDefault())
            return nullptr;
        // The key must cover whatever distinguishes two formats, or cells would share the wrong
        // one. The formats belong to the workbook and are freed with it.
        const QPair<QString, qint8> key(format.NumberFormat, format.HorAlign);
        if (lxw_format* known = formats.value(key))
            return known;
        lxw_format* made = workbook_add_format(workbook);
        if (!made)
            return nullptr;
        if (!format.NumberFormat.isEmpty())
            format_set_num_format(made, format.NumberFormat.toUtf8().constData());
        if (format.HorAlign == 0)
            format_set_align(made, LXW_ALIGN_LEFT);
        else if (format.HorAlign == 1)
            format_set_align(made, LXW_ALIGN_CENTER);
        else if (format.HorAlign == 2)
            format_set_align(made, LXW_ALIGN_RIGHT);
        formats.insert(key, made);
        return made;
    };
    // Keeps the first error, so later successes or follow-up errors do not hide the cause.
    auto note = [&](lxw_error error) {
        if (failure == LXW_NO_ERROR)
            failure = error;
    };
    const qint32 sheetCount = std::max<qint32>(1, SheetCount());
    for (qint32 number = 1; number <= sheetCount; ++number) {
        const QString name = SheetName(number).isEmpty() ? PatternSheetName(number) : SheetName(number);
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, name.toUtf8().constData());
        if (!sheet) {
            note(LXW_ERROR_MEMORY_MALLOC_FAILED);
            // Leaves only the sheet loop, because the workbook must still be closed to release it.
            break;
        }
        // A sheet without cells yields an empty map and is still written, as an empty sheet.
        const auto cells = FSheets.value(number);
        for (auto it = cells.constBegin(); it != cells.constEnd(); ++it) {
            const auto row = lxw_row_t(it.key().first);
            const auto col = lxw_col_t(it.key().second);
            const QVariant& value = it.value().Value;
            lxw_format* format = formatOf(it.value().Format);
            if (IsNumber(value)) {
                note(worksheet_write_number(sheet, row, col, value.toDouble(), format));
            } else if (QMetaType::Type(value.typeId()) == QMetaType::QDate && value.toDate().isValid()) {
                note(worksheet_write_number(sheet, row, col, DateNumber(value.toDate()), format));
            } else {
                // Invalid dates also arrive here and turn into empty text. An empty cell is
                // written only when it has a format to keep.
                const QString text = value.toString().left(kMaxCellText);
                if (!text.isEmpty())
                    note(worksheet_write_string(sheet, row, col, text.toUtf8().constData(), format));
                else if (format)
                    note(worksheet_write_blank(sheet, row, col, format));
            }
        }
        const auto widths = FWidths.value(number);
        for (auto it = widths.constBegin(); it != widths.constEnd(); ++it)
            note(worksheet_set_column(sheet, lxw_col_t(it.key()), lxw_col_t(it.key()), it.value(), nullptr));
    }
    // Closing is what assembles the file and frees the workbook, so the result can be judged only
    // afterwards.
    note(workbook_close(workbook));
    if (failure != LXW_NO_ERROR) {
        QFile::remove(tempName);
        RaiseNotCreated(FileName, QString::fromUtf8(lxw_strerror(failure)));
    }
    // The target is touched only here, once the new file is complete.
    if (std::rename(tempPath.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        QFile::remove(tempName);
        RaiseNotCreated(FileName, QString());
    }
}

// Does not look at the options; whether to open the file is the caller's decision.
bool TEXO_Excel::CheckShowExcelFile(const QString& FileName)
{
    return ADC_OpenDocumentTarget(FileName);
}
