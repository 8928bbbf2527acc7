// The exports of the computed grid: CSV, workbook sheets and AGS lines.

#include "reports/TK_DrawReport.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/FormatSettings.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/document/TEXO_Excel.h"
#include "graphics/document/TK_ReportColParams.h"
#include "graphics/primitives/KolvexRTF.h"
#include "reports/TK_Report.h"
#include "reports/grid/TK_GraphicDrawReport.h"
#include "reports/grid/TK_KReportCell.h"
#include "reports/grid/TK_KReportCells.h"
#include "reports/grid/TK_KReportLine.h"
#include "reports/grid/TK_KReportLines.h"
#include "reports/grid/TK_ReportCol.h"
#include "reports/grid/TK_ReportCols.h"
#include "reports/output/ExcelReport.h"
#include "reports/output/ReportExportLines.h"

namespace TK_DrawReport_Export_impl {
namespace {

// Turns the computed grid in FGraphicDrawReport into CSV lines, a workbook sheet or AGS lines. The
// two interactive exports share one path: they propose a file name, ask for the file, and build
// and write the output once a name has come back. CSV and workbook take their headings from the
// report's columns through ProduceHeader, while the AGS export takes its heading from the title of
// the first column. Nothing here computes the grid, so it has to exist before an export is called.
constexpr quint16 kMsgCSVFilter = 4690;
constexpr quint16 kMsgExcelFilter = 4704;

// Blank lines are dropped, so an index into the result counts lines with text: "A", an empty line
// and "B" give two entries, with B at index 1. IntExportToAGS relies on this when it takes entry 1
// as the field line.
QStringList TitleLines(const QString& title)
{
    QStringList lines;
    for (const QString& line : QString(title).replace(QStringLiteral("\r\n"), QStringLiteral("\r")).replace(u'\n', u'\r').split(u'\r')) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines << trimmed;
    }
    return lines;
}

// The file the user chose in the save dialog, or empty when cancelled.
QString ChooseSaveFile(quint16 filterMessage, bool workbook, const QString& proposed, const QString& regKey)
{
    const QString filter = workbook ? ExcelFileFilter(GetResMessage(filterMessage)) : GetResMessage(filterMessage);
    TKFileDialogArguments arguments(filter, proposed, regKey);
    if (ShowKolvexDialog(kdlg_SaveFile, arguments) != mrOk)
        return QString();
    // A name of blanks trims to an empty string, which the callers treat like a cancelled dialog.
    return arguments.FileName.trimmed();
}

// The element's name as a file name.
QString ProposedFileName(const QString& name, const QString& extension)
{
    QString file = name;
    // Characters that Windows refuses in file names become blanks: "A/B" with ".csv" is proposed
    // as "A B.csv". A name made up of such characters ends up empty and gets no extension, so the
    // dialog is not offered a bare ".csv".
    for (const QChar c : {u'/', u'\\', u':', u'*', u'?', u'"', u'<', u'>', u'|'})
        file.replace(c, u' ');
    file = file.trimmed();
    return file.isEmpty() ? QString() : file + extension;
}

} // namespace
} // namespace TK_DrawReport_Export_impl

// Appends to List without clearing it. The column name has priority, then the final title, and
// without a title the text macro with its $ signs taken out, so "$X$" becomes "X".
void TKClass_DrawReport::ProduceHeader(TStringList& List)
{
    const TKClass_Report* report = Report();
    const TKClass_ReportCols* cols = report ? report->ReportCols() : nullptr;
    for (qsizetype i = 0; cols && i < cols->Count(); ++i) {
        const TKClass_ReportCol* col = cols->Col(i);
        const TKClass_ReportColParams* params = col ? col->ColParams() : nullptr;
        if (!params)
            continue;
        QString heading = params->ColumnName();
        if (heading.isEmpty()) {
            const QString title = params->FinalTitle();
            if (title.isEmpty())
                heading = QString(col->TextMacro()).replace(u'$', u' ').trimmed();
            else if (params->UseRTFColumnTitle())
                heading = RTFToPlainText(title, false);
            else
                heading = title;
        }
        // The pair has to be replaced before the single carriage return; the other way round a
        // CRLF would leave a blank followed by a line feed.
        heading.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\r', u' ');
        if (!heading.isEmpty())
            List.Add(heading);
    }
}

void TKClass_DrawReport::GetAsCSV(TStringList& List, QChar Separator)
{
    TStringList headings;
    ProduceHeader(headings);
    QStringList fields;
    for (qsizetype i = 0; i < headings.Count(); ++i)
        fields << CSVField(headings[i], Separator);
    // The heading line is added before the grid is tested, so List gets it even when nothing has
    // been computed.
    List.Add(fields.join(Separator));
    if (!FGraphicDrawReport)
        return;
    const TKClass_KReportLines* lines = FGraphicDrawReport->Lines();
    for (qsizetype n = 0; n < lines->Count(); ++n) {
        const TKClass_KReportCells* cells = lines->Line(n)->Cells();
        QStringList texts;
        for (qsizetype i = 0; i < cells->Count(); ++i)
            texts << cells->Cell(i)->CellText();
        const QString line = CSVLine(texts, Separator);
        // Rows for which CSVLine returns nothing are left out, so a position in List does not give
        // the row number in the grid.
        if (!line.isEmpty())
            List.Add(line);
    }
}

void TKClass_DrawReport::ExportToCSV()
{
    using namespace TK_DrawReport_Export_impl;
    if (!FGraphicDrawReport)
        return;
    const QString fileName = ChooseSaveFile(kMsgCSVFilter, false, ProposedFileName(UserClassName(), QStringLiteral(".csv")),
                                            QStringLiteral("ExportCSVReports"));
    if (fileName.isEmpty())
        return;
    TStringList lines;
    // The separator comes from the format settings and is used for the headings and the rows
    // alike.
    GetAsCSV(lines, FormatSettings().ListSeparator);
    WriteCSVFile(fileName, lines);
}

bool TKClass_DrawReport::CanExportToExcel()
{
    // The grid is tested before its lines are counted. ExportToExcel itself checks just for a
    // grid, not for CalcOK or rows.
    return CalcOK && FGraphicDrawReport && FGraphicDrawReport->Lines()->Count() > 0;
}

// LineIndex goes in as the row handed to GraphicDrawReportToSheet and comes back as that
// function's result. Without a grid it keeps its value.
void TKClass_DrawReport::IntExportToExcel(TEXO_Excel& Workbook, qint32 SheetIndex, qint32& LineIndex)
{
    if (!FGraphicDrawReport)
        return;
    TStringList headings;
    ProduceHeader(headings);
    LineIndex = GraphicDrawReportToSheet(Workbook, SheetIndex, LineIndex, headings, *FGraphicDrawReport);
}

void TKClass_DrawReport::ExportToExcel()
{
    using namespace TK_DrawReport_Export_impl;
    if (!FGraphicDrawReport)
        return;
    const QString fileName = ChooseSaveFile(kMsgExcelFilter, true,
                                            ProposedFileName(UserClassName(), QStringLiteral(".xlsx")),
                                            QStringLiteral("ExportExcelReports"));
    if (fileName.isEmpty())
        return;
    TEXO_Excel workbook;
    qint32 line = 0;
    IntExportToExcel(workbook, 1, line);
    // Saving has to come first, because the next call gets the file name and not the workbook.
    workbook.SaveToFile(fileName);
    TEXO_Excel::CheckShowExcelFile(fileName);
}

void TKClass_DrawReport::IntExportToAGS(TStringList& Lines, qint32& ColumnCount, bool AGS4)
{
    using namespace TK_DrawReport_Export_impl;
    if (!FGraphicDrawReport)
        return;
    // A ColumnCount of 0 means that no heading has been counted yet. A caller that keeps the
    // variable between calls gets the title lines once, as soon as a count has been found.
    if (ColumnCount == 0) {
        const TKClass_Report* report = Report();
        const TKClass_ReportCol* first = report && report->ReportCols() ? report->ReportCols()->Col(0) : nullptr;
        if (first && first->ColParams()) {
            const QStringList heading = TitleLines(first->ColParams()->FinalTitle());
            Lines.AddStrings(heading);
            if (heading.size() >= 2) {
                qint32 fields = 0;
                // The second title line lists the fields separated by commas, and empty parts do
                // not count: "a,b,,c" gives 3.
                for (const QString& part : heading.at(1).split(u',')) {
                    if (!part.trimmed().isEmpty())
                        ++fields;
                }
                ColumnCount = fields;
            }
        }
    }
    TStringList content;
    FGraphicDrawReport->GetContentSeparated(content, u',', false);
    for (qsizetype i = 0; i < content.Count(); ++i) {
        // AGS4 lines go out as they are; for the older format AddAGS3Line also needs the column
        // count found above or passed in.
        if (AGS4)
            Lines.Add(content[i]);
        else
            AddAGS3Line(Lines, content[i], ColumnCount);
    }
}
