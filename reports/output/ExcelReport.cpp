/*
 * Fills workbook sheets from a drawn report grid and adapts file dialog filters to the workbook's
 * extension. The grid goes through row by row: a cell's text is turned into a number or a date
 * where its column's format asks for it and the text can be read that way, and otherwise it is
 * written as text. Column formats are worked out once and reused for all lines, while alignment is
 * decided per cell. Column fitting comes last, when the widest line is known.
 */
#include "reports/output/ExcelReport.h"

#include "core/collections/TStringList.h"
#include "core/util/DateUtils.h"
#include "core/util/FormatSettings.h"
#include "graphics/document/TEXO_Excel.h"
#include "graphics/document/TK_ReportColParams.h"
#include "graphics/primitives/TK_Font.h"
#include "reports/grid/TK_GraphicCellDesign.h"
#include "reports/grid/TK_GraphicDrawReport.h"
#include "reports/grid/TK_KReportCell.h"
#include "reports/grid/TK_KReportCells.h"
#include "reports/grid/TK_KReportColumnDefault.h"
#include "reports/grid/TK_KReportColumnDefaults.h"
#include "reports/grid/TK_KReportLine.h"
#include "reports/grid/TK_KReportLines.h"

#include <QtCore/QDate>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>

#include <cmath>

namespace ExcelReport_impl {
namespace {

constexpr quint8 kFormatNumeric = 2;
constexpr quint8 kFormatDate = 4;
constexpr double kWidthFactor = 1.1;

// Accepts the ASCII digits alone, whereas QChar::isDigit also takes the digits of other scripts.
bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The number of a number text with "," or "." as decimal separator and the count of its digits
// after that separator; false for any other text.
bool NumberOfText(const QString& text, double& value, qint32& decimals)
{
    // Two separators make the text ambiguous, so "1.234,5" stays text. A single one is read as the
    // decimal separator: "1,234" is 1.234 with three decimals.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.count(u',') + trimmed.count(u'.') > 1)
        return false;
    QString plain = trimmed;
    plain.replace(u',', u'.');
    bool ok = false;
    // The C locale expects a point whatever the user's settings are, hence the replacement before
    // it.
    value = QLocale::c().toDouble(plain, &ok);
    if (!ok || !std::isfinite(value))
        return false;
    decimals = 0;
    const qsizetype point = plain.indexOf(u'.');
    if (point >= 0) {
        // Counting the digits in the text keeps trailing zeros: "12,50" gives the value 12.5 but
        // two decimals. The count stops at the first other character, so "1.25e3" has two.
        for (qsizetype i = point + 1; i < plain.size() && IsDigit(plain.at(i)); ++i)
            ++decimals;
    }
    return true;
}

// The user's short date format in the letters of a workbook's number format.
QString WorkbookDateFormat()
{
    const TFormatSettings& settings = FormatSettings();
    QString format;
    for (const QChar c : settings.ShortDateFormat) {
        // The slash is a placeholder for the separator in the settings: "dd/MM/yyyy" with "." as
        // separator becomes "dd.mm.yyyy".
        if (c == u'/')
            format += settings.DateSeparator;
        else
            format += c.toLower();
    }
    return format;
}

// The text format and the horizontal alignment of a column.
struct TColumnFormat {
    quint8 TextFormat = 0;
    // -1 means that no alignment was found; ColumnFormat leaves it so when the column has no
    // default or the default has no parameters.
    qint8 HorAlign = -1;
};

TColumnFormat ColumnFormat(const TKClass_GraphicDrawReport& report, qsizetype column)
{
    TColumnFormat format;
    format.TextFormat = report.GetCellFormat(column);
    if (const TKClass_KReportColumnDefault* columnDefault = report.GetColumnDefault(column)) {
        // The cap at 2 comes before the cast, so a large unsigned value cannot turn negative and
        // pass for the -1 above.
        if (const TKClass_ReportColParams* params = columnDefault->ColParams())
            format.HorAlign = qint8(qMin<quint8>(params->HorAlign(), 2));
    }
    return format;
}

// The cell's own design's alignment, else its column's.
qint8 CellAlignment(const TColumnFormat& column, const TKClass_KReportCell& cell)
{
    // A design without a font does not count and the column decides.
    if (const TKClass_GraphicCellDesign* design = cell.CellDesign()) {
        if (const TKClass_Font* font = design->Font())
            return qint8(qMin<quint8>(font->SpecialHorAlign(), 2));
    }
    return column.HorAlign;
}

} // namespace
} // namespace ExcelReport_impl

QString ExcelFileFilter(const QString& Filter)
{
    QString filter = Filter;
    // The lookahead leaves a filter that already says "*.xlsx" alone; without it that would become
    // "*.xlsxx". Upper-case "*.XLS" is replaced too.
    static const QRegularExpression xls(QStringLiteral("\\*\\.xls(?![a-zA-Z])"), QRegularExpression::CaseInsensitiveOption);
    filter.replace(xls, QStringLiteral("*.xlsx"));
    return filter;
}

qint32 GraphicDrawReportToSheet(TEXO_Excel& Excel, qint32 WorkSheetIndex, qint32 LineIndex, const TStringList& TheHeader,
                                const TKClass_GraphicDrawReport& GraphicDrawReport)
{
    using namespace ExcelReport_impl;
    Excel.UseSheet(WorkSheetIndex);
    // A negative index counts as 0. The first line then goes to row 1 even when TheHeader is
    // empty.
    qint32 row = qMax(0, LineIndex);
    if (row == 0) {
        for (qsizetype i = 0; i < TheHeader.Count(); ++i)
            Excel.SetCell(WorkSheetIndex, 0, qint32(i), TheHeader[i]);
        row = 1;
    }
    const QString dateFormat = WorkbookDateFormat();
    qsizetype columns = GraphicDrawReport.ColumnDefaults() ? GraphicDrawReport.ColumnDefaults()->Count() : 0;
    QList<TColumnFormat> columnFormats;
    for (qsizetype i = 0; i < columns; ++i)
        columnFormats << ColumnFormat(GraphicDrawReport, i);
    const TKClass_KReportLines* lines = GraphicDrawReport.Lines();
    for (qsizetype n = 0; lines && n < lines->Count(); ++n, ++row) {
        const TKClass_KReportCells* cells = lines->Line(n)->Cells();
        for (qsizetype i = 0; i < cells->Count(); ++i) {
            const TKClass_KReportCell& cell = *cells->Cell(i);
            QString text = cell.CellText();
            // The pair must be replaced before the lone carriage return, or one line break would
            // become two.
            if (text.contains(u'\r'))
                text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
            // A line can hold more cells than there are column defaults, so missing formats are
            // added when first needed.
            while (columnFormats.size() <= i)
                columnFormats << ColumnFormat(GraphicDrawReport, columnFormats.size());
            // The reference is taken after the list has grown, since appending can move its
            // elements.
            const TColumnFormat& column = columnFormats.at(i);
            TEXO_CellFormat format;
            format.HorAlign = CellAlignment(column, cell);
            QVariant value = text;
            switch (column.TextFormat) {
            case kFormatNumeric: {
                double number = 0;
                qint32 decimals = 0;
                if (NumberOfText(text, number, decimals)) {
                    value = number;
                    // A whole number gets no number format of its own, whereas "12,50" is written
                    // as 12.5 with "#0.00".
                    if (decimals > 0)
                        format.NumberFormat = QStringLiteral("#0.") + QString(decimals, u'0');
                }
                break;
            }
            case kFormatDate: {
                const double date = StrToDateByOrder(text.trimmed());
                if (date > 0) {
                    // Day 0 of these date values is 30 December 1899, so 45292 is 1 January 2024.
                    // The floor drops a time of day.
                    value = QDate(1899, 12, 30).addDays(qint64(std::floor(date)));
                    format.NumberFormat = dateFormat;
                }
                break;
            }
            default:
                break;
            }
            Excel.SetCell(WorkSheetIndex, row, qint32(i), value, format);
        }
        columns = qMax(columns, cells->Count());
    }
    // The last column is passed as a zero-based index; with no columns it would be -1, so the call
    // is left out.
    if (columns > 0)
        Excel.AutoFitColumns(WorkSheetIndex, 0, qint32(columns) - 1, kWidthFactor);
    // The loop has already moved row past the last line, so the value can serve as LineIndex of a
    // following call as long as it is not 0.
    return row;
}
