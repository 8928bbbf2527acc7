#include "graphics/document/TEXO_Excel.h"

#include "core/messages/EKolvexError.h"
#include "documents/ADCDocumentOpener.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryFile>

#include <xlsxwriter.h>

#include <cstdio>

namespace TEXO_Excel_impl {
namespace {

constexpr quint16 kMsgFileNotCreated = 1709;
// The limits of the XLSX format.
constexpr qint32 kMaxRows = 1048576;
constexpr qint32 kMaxColumns = 16384;
// A cell holds at most this many characters.
constexpr qsizetype kMaxCellText = 32767;

[[noreturn]] void RaiseNotCreated(const QString& fileName, const QString& detail)
{
    EKolvexError e = EKolvexError::CreateResFmt(kMsgFileNotCreated, {QDir::toNativeSeparators(fileName)});
    if (!detail.isEmpty())
        e.AddErrorLine(detail);
    throw e;
}

} // namespace
} // namespace TEXO_Excel_impl

void TEXO_Excel::SetCell(qint32 Sheet, qint32 Row, qint32 Column, const QVariant& Value)
{
    using namespace TEXO_Excel_impl;
    if (Sheet < 1 || Row < 0 || Column < 0 || Row >= kMaxRows || Column >= kMaxColumns)
        return;
    FSheets[Sheet][qMakePair(Row, Column)] = Value;
}

QVariant TEXO_Excel::Cell(qint32 Sheet, qint32 Row, qint32 Column) const
{
    const auto sheet = FSheets.constFind(Sheet);
    return sheet == FSheets.constEnd() ? QVariant() : sheet->value(qMakePair(Row, Column));
}

qint32 TEXO_Excel::RowCount(qint32 Sheet) const
{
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
    QTemporaryFile temp(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    if (!temp.open())
        RaiseNotCreated(FileName, temp.errorString());
    const QString tempName = temp.fileName();
    temp.close();
    const QByteArray tempPath = QFile::encodeName(tempName);
    lxw_workbook* workbook = workbook_new(tempPath.constData());
    if (!workbook)
        RaiseNotCreated(FileName, QString());
    lxw_error failure = LXW_NO_ERROR;
    auto note = [&](lxw_error error) {
        if (failure == LXW_NO_ERROR)
            failure = error;
    };
    QList<qint32> sheets = Sheets();
    if (sheets.isEmpty())
        sheets.append(1);
    for (qint32 number : sheets) {
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
        if (!sheet) {
            note(LXW_ERROR_MEMORY_MALLOC_FAILED);
            break;
        }
        const auto cells = FSheets.value(number);
        for (auto it = cells.constBegin(); it != cells.constEnd(); ++it) {
            const auto row = lxw_row_t(it.key().first);
            const auto col = lxw_col_t(it.key().second);
            const QVariant& value = it.value();
            const QMetaType::Type type = QMetaType::Type(value.typeId());
            if (type == QMetaType::Double || type == QMetaType::Int || type == QMetaType::LongLong
                || type == QMetaType::Float) {
                note(worksheet_write_number(sheet, row, col, value.toDouble(), nullptr));
            } else {
                const QString text = value.toString().left(kMaxCellText);
                if (!text.isEmpty())
                    note(worksheet_write_string(sheet, row, col, text.toUtf8().constData(), nullptr));
            }
        }
    }
    note(workbook_close(workbook));
    if (failure != LXW_NO_ERROR) {
        QFile::remove(tempName);
        RaiseNotCreated(FileName, QString::fromUtf8(lxw_strerror(failure)));
    }
    if (std::rename(tempPath.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        QFile::remove(tempName);
        RaiseNotCreated(FileName, QString());
    }
}

bool TEXO_Excel::CheckShowExcelFile(const QString& FileName)
{
    return ADC_OpenDocumentTarget(FileName);
}
