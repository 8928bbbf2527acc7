/*
 * Writes the cells of an item model, under a header row of captions, to a spreadsheet, markup or
 * delimited text file. KolvexCxExportToFormat hands the source to one writer, which gets its row
 * list from rowsOf. The spreadsheet writers turn a cell into a TSheetValue through sheetValue; the
 * others take displayText and escape it for their own syntax. Output goes to a temporary file
 * first: the XLSX writer makes and renames its own, the others go through writeSaveFile. Failures
 * found here end in raiseNotCreated, before the target is replaced.
 */
#include "ui/grid/KolvexCxExport.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/FormatSettings.h"
#include "ui/grid/KolvexBiff8Writer.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryFile>
#include <QtCore/QTime>
#include <QtCore/QXmlStreamWriter>

#include <xlsxwriter.h>

#include <cmath>
#include <cstdio>

namespace KolvexCxExport_impl {
namespace {

constexpr quint16 msgFileNotCreated = 1709;
constexpr qint32 XlsxMaxRows = 1048576;
constexpr qint32 XlsxMaxColumns = 16384;

// Throws, so the code after a failed check can rely on the checked condition. Inside a
// writeSaveFile callback the unwinding destroys the QSaveFile uncommitted, which drops the partial
// output.
[[noreturn]] void raiseNotCreated(const QString& fileName, const QString& detail)
{
    EKolvexError e = EKolvexError::CreateResFmt(msgFileNotCreated, {QDir::toNativeSeparators(fileName)});
    if (!detail.isEmpty())
        e.AddErrorLine(detail);
    throw e;
}

// AllRows decides, not whether Rows is empty: AllRows false with empty Rows gives a file with just
// the header. Rows is taken as it stands, so its order and duplicates reach the file. A null Model
// means no rows if AllRows is set; with listed rows the Model must be there, since the cell
// readers dereference it.
QList<int> rowsOf(const TKolvexCxExportSource& source)
{
    if (!source.AllRows)
        return source.Rows;
    QList<int> rows;
    const int count = source.Model ? source.Model->rowCount() : 0;
    rows.reserve(count);
    for (int r = 0; r < count; ++r)
        rows.append(r);
    return rows;
}

QString displayText(const TKolvexCxExportSource& source, int row, int column)
{
    return source.Model->data(source.Model->index(row, column), Qt::DisplayRole).toString();
}

// A typed spreadsheet value: empty, a number (maybe a date) or a text.
struct TSheetValue {
    enum TType { Empty, Number, Text };
    TType Type = Empty;
    // For dates this counts days, for times it is a fraction of a day: 1.75 is day 1 at 18:00.
    double Value = 0;
    TKolvexBiff8Writer::TNumberFormat Format = TKolvexBiff8Writer::bnf_General;
    QString String;
};

// Day 0 is 30 Dec 1899, not 1 Jan 1900. Spreadsheets count a 29 Feb 1900 that never existed, so
// this base agrees with their serial numbers from 1 Mar 1900 on, which is day 61.
double dayNumber(const QDate& date)
{
    return double(QDate(1899, 12, 30).daysTo(date));
}
// Milliseconds since midnight over those of a whole day: 06:00 is 21,600,000 ms and gives 0.25.
double dayFraction(const QTime& time)
{
    return time.msecsSinceStartOfDay() / 86400000.0;
}

// Goes by the type of the edit value. Dates and times bring their own format and ignore
// column.Kind, which matters for numbers alone: 45292.5 in a kcxek_DateTime column keeps its value
// and gets the date-time format. Types without a case, bool among them, are written as their text,
// and an empty text leaves the cell empty.
TSheetValue sheetValue(const TKolvexCxExportSource& source, int row, const TKolvexCxExportColumn& column)
{
    TSheetValue v;
    const QVariant value = source.Model->data(source.Model->index(row, column.ModelColumn), Qt::EditRole);
    if (!value.isValid() || value.isNull())
        return v;
    switch (value.typeId()) {
    case QMetaType::QDate:
        // A typed but invalid date must give an empty cell; daysTo would return 0 and show the
        // base date.
        if (!value.toDate().isValid())
            return v;
        v.Type = TSheetValue::Number;
        v.Value = dayNumber(value.toDate());
        v.Format = TKolvexBiff8Writer::bnf_Date;
        return v;
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        if (!dt.isValid())
            return v;
        v.Type = TSheetValue::Number;
        v.Value = dayNumber(dt.date()) + dayFraction(dt.time());
        v.Format = TKolvexBiff8Writer::bnf_DateTime;
        return v;
    }
    case QMetaType::QTime:
        if (!value.toTime().isValid())
            return v;
        v.Type = TSheetValue::Number;
        v.Value = dayFraction(value.toTime());
        v.Format = TKolvexBiff8Writer::bnf_Time;
        return v;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // Spreadsheet number cells have no NaN or infinity. The break leaves the whole switch and
        // lands at the text branch below.
        if (!std::isfinite(number))
            break;   // written as its text
        v.Type = TSheetValue::Number;
        v.Value = number;
        switch (column.Kind) {
        case kcxek_Auto: break;
        case kcxek_Date: v.Format = TKolvexBiff8Writer::bnf_Date; break;
        case kcxek_DateTime: v.Format = TKolvexBiff8Writer::bnf_DateTime; break;
        case kcxek_Time: v.Format = TKolvexBiff8Writer::bnf_Time; break;
        }
        return v;
    }
    default:
        break;
    }
    const QString text = value.toString();
    if (text.isEmpty())
        return v;
    v.Type = TSheetValue::Text;
    v.String = text;
    return v;
}

// Characters that XML 1.0 does not allow are left out.
QString xmlClean(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        // The pair test has to come first: both halves of a character beyond U+FFFF are
        // surrogates, and the next test would drop them. ++i takes the low half along, so the loop
        // doesn't meet it again.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out.append(c);
            out.append(text[++i]);
            continue;
        }
        if (c.isSurrogate() || u == 0xFFFE || u == 0xFFFF)
            continue;
        // Tab, line feed and carriage return are the only characters below U+0020 that XML 1.0
        // admits.
        if (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r')
            continue;
        out.append(c);
    }
    return out;
}

// Cleaning is needed as well, because toHtmlEscaped replaces markup characters and quotes but lets
// control characters through.
QString htmlEscaped(const QString& text)
{
    return xmlClean(text).toHtmlEscaped();
}

// With ";" as separator, a;"b becomes "a;""b", while a,b stays bare. Quotes are doubled before the
// outer pair is added, or that pair would be doubled too.
QString textField(const QString& text, QChar separator)
{
    if (!text.contains(separator) && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// A complete file through QSaveFile: written next to the target, renamed over it at the end.
template <typename TWrite>
void writeSaveFile(const QString& fileName, TWrite write)
{
    // The target stays untouched until commit. If write throws, the destructor discards the
    // temporary file.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        raiseNotCreated(fileName, file.errorString());
    write(file);
    if (!file.commit())
        raiseNotCreated(fileName, file.errorString());
}

QString xlsxErrorText(lxw_error error)
{
    return QString::fromUtf8(lxw_strerror(error));
}

// The text of a cell as libxlsxwriter takes it; a text the format cannot hold is cut.
QByteArray xlsxText(const QString& text)
{
    // Cut before the conversion, as the limit counts characters and not UTF-8 bytes. libxlsxwriter
    // refuses an over-long string, and one such cell would fail the whole export.
    return text.left(TKolvexBiff8Writer::MaxTextLength).toUtf8();
}

} // namespace
} // namespace KolvexCxExport_impl

std::optional<TKolvexCxExportFormat> KolvexCxExportFormatOfFile(const QString& fileName)
{
    // The folder is dropped first, so "data.v2/report" has no extension. The last dot counts:
    // "report.v2.xlsx" gives ".xlsx".
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return std::nullopt;
    const QString ext = name.mid(dot);
    static const struct {
        const char* Ext;
        TKolvexCxExportFormat Format;
    } known[] = {{".XLSX", kcxef_XLSX}, {".XLS", kcxef_XLS}, {".XML", kcxef_XML}, {".html", kcxef_HTML}, {".TXT", kcxef_Text}};
    for (const auto& k : known)
        if (ext.compare(QLatin1String(k.Ext), Qt::CaseInsensitive) == 0)
            return k.Format;
    return std::nullopt;
}

QString KolvexCxExportExtensionList()
{
    return QStringLiteral("xlsx, .xls, .xml, .html, .txt");
}

void KolvexCxAddExportFilters(TStringList& filters)
{
    for (const quint16 id : {quint16(8844), quint16(4704), quint16(8845), quint16(8846), quint16(8847)})
        filters.Add(MessageText(id));
}

QChar KolvexCxExportListSeparator()
{
    // With a decimal comma, a comma separator would force quotes around values such as 1,5.
    return FormatSettings().DecimalSeparator == u',' ? u';' : u',';
}

void KolvexCxExportToXLSX(const TKolvexCxExportSource& source, const QString& fileName)
{
    using namespace KolvexCxExport_impl;
    const QList<int> rows = rowsOf(source);
    // The header takes one row, so 1,048,575 model rows still fit. The check also keeps the column
    // casts below lossless, as lxw_col_t has 16 bits.
    if (rows.size() + 1 > XlsxMaxRows || source.Columns.size() > XlsxMaxColumns)
        raiseNotCreated(fileName, QStringLiteral("%1 rows and %2 columns exceed the %3 rows and %4 columns of the XLSX format.")
                                      .arg(rows.size() + 1)
                                      .arg(source.Columns.size())
                                      .arg(XlsxMaxRows)
                                      .arg(XlsxMaxColumns));
    const QFileInfo target(fileName);
    // Made in the target's folder because a rename works only within one file system. The X
    // characters are replaced by random ones, so parallel exports don't share a file.
    QTemporaryFile temp(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    if (!temp.open())
        raiseNotCreated(fileName, temp.errorString());
    const QString tempName = temp.fileName();
    // libxlsxwriter opens the path itself, so the handle is closed here. The temp object lives on
    // and removes the file when a raise below leaves the function.
    temp.close();

    const QByteArray tempPath = QFile::encodeName(tempName);
    lxw_workbook* workbook = workbook_new(tempPath.constData());
    if (!workbook)
        raiseNotCreated(fileName, QString());
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_format* dateFormat = workbook_add_format(workbook);
    format_set_num_format_index(dateFormat, 14);
    lxw_format* dateTimeFormat = workbook_add_format(workbook);
    format_set_num_format_index(dateTimeFormat, 22);
    lxw_format* timeFormat = workbook_add_format(workbook);
    format_set_num_format_index(timeFormat, 20);

    lxw_error failure = LXW_NO_ERROR;
    // Keeps the first error, the one nearest the cause. Writing goes on after it because
    // workbook_close is what frees the workbook; raising inside the loop would leak it.
    auto note = [&](lxw_error error) {
        if (failure == LXW_NO_ERROR)
            failure = error;
    };
    for (qsizetype c = 0; c < source.Columns.size(); ++c)
        if (!source.Columns[c].Caption.isEmpty())
            note(worksheet_write_string(sheet, 0, lxw_col_t(c), xlsxText(source.Columns[c].Caption).constData(), nullptr));
    for (qsizetype r = 0; r < rows.size(); ++r) {
        for (qsizetype c = 0; c < source.Columns.size(); ++c) {
            const TSheetValue v = sheetValue(source, rows[r], source.Columns[c]);
            // Sheet row 0 holds the captions. With Rows {7, 3}, model row 7 goes to sheet row 1
            // and model row 3 to sheet row 2.
            const auto row = lxw_row_t(r + 1);
            const auto col = lxw_col_t(c);
            switch (v.Type) {
            case TSheetValue::Empty: break;
            case TSheetValue::Text: note(worksheet_write_string(sheet, row, col, xlsxText(v.String).constData(), nullptr)); break;
            case TSheetValue::Number: {
                lxw_format* format = nullptr;
                switch (v.Format) {
                case TKolvexBiff8Writer::bnf_General: break;
                case TKolvexBiff8Writer::bnf_Date: format = dateFormat; break;
                case TKolvexBiff8Writer::bnf_DateTime: format = dateTimeFormat; break;
                case TKolvexBiff8Writer::bnf_Time: format = timeFormat; break;
                }
                note(worksheet_write_number(sheet, row, col, v.Value, format));
                break;
            }
            }
        }
    }
    // The library assembles the file here, so disk errors turn up at this call. It also frees the
    // workbook, sheet and formats, which must not be used afterwards.
    note(workbook_close(workbook));
    if (failure != LXW_NO_ERROR) {
        QFile::remove(tempName);
        raiseNotCreated(fileName, xlsxErrorText(failure));
    }
    if (std::rename(tempPath.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        QFile::remove(tempName);
        raiseNotCreated(fileName, QString());
    }
    // The temporary name is gone after the rename, so the destructor has nothing left to remove.
    temp.setAutoRemove(false);
}

void KolvexCxExportToXLS(const TKolvexCxExportSource& source, const QString& fileName)
{
    using namespace KolvexCxExport_impl;
    const QList<int> rows = rowsOf(source);
    // With the header, 65,535 model rows are the most. Past this check the row and column numbers
    // stay within the range AddText and AddNumber accept.
    if (rows.size() + 1 > TKolvexBiff8Writer::MaxRows || source.Columns.size() > TKolvexBiff8Writer::MaxColumns)
        raiseNotCreated(fileName, QStringLiteral("%1 rows and %2 columns exceed the %3 rows and %4 columns of the XLS format.")
                                      .arg(rows.size() + 1)
                                      .arg(source.Columns.size())
                                      .arg(TKolvexBiff8Writer::MaxRows)
                                      .arg(TKolvexBiff8Writer::MaxColumns));
    TKolvexBiff8Writer writer;
    for (qsizetype c = 0; c < source.Columns.size(); ++c)
        if (!source.Columns[c].Caption.isEmpty())
            writer.AddText(0, qint32(c), source.Columns[c].Caption);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        for (qsizetype c = 0; c < source.Columns.size(); ++c) {
            const TSheetValue v = sheetValue(source, rows[r], source.Columns[c]);
            switch (v.Type) {
            case TSheetValue::Empty: break;
            case TSheetValue::Text: writer.AddText(qint32(r + 1), qint32(c), v.String); break;
            case TSheetValue::Number: writer.AddNumber(qint32(r + 1), qint32(c), v.Value, v.Format); break;
            }
        }
    }
    // The complete file is built in memory before the temporary file is opened, so an error raised
    // by the writer leaves nothing on disk.
    const QByteArray bytes = writer.CompoundFile();
    writeSaveFile(fileName, [&](QSaveFile& file) {
        if (file.write(bytes) != bytes.size())
            raiseNotCreated(fileName, file.errorString());
    });
}

void KolvexCxExportToXML(const TKolvexCxExportSource& source, const QString& fileName)
{
    using namespace KolvexCxExport_impl;
    const QList<int> rows = rowsOf(source);
    writeSaveFile(fileName, [&](QSaveFile& file) {
        QXmlStreamWriter xml(&file);
        xml.setAutoFormatting(true);
        xml.writeStartDocument();
        xml.writeStartElement(QStringLiteral("Table"));
        xml.writeStartElement(QStringLiteral("Header"));
        for (const TKolvexCxExportColumn& column : source.Columns)
            xml.writeTextElement(QStringLiteral("Column"), xmlClean(column.Caption));
        xml.writeEndElement();
        for (const int row : rows) {
            xml.writeStartElement(QStringLiteral("Row"));
            // Column elements carry no name or index; a reader matches them to the Header by
            // position, so an empty value must still write its element.
            for (const TKolvexCxExportColumn& column : source.Columns)
                xml.writeTextElement(QStringLiteral("Column"), xmlClean(displayText(source, row, column.ModelColumn)));
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeEndDocument();
        // The stream writer remembers a failed device write, so one test at the end covers the
        // document. Raising here keeps writeSaveFile from committing.
        if (xml.hasError())
            raiseNotCreated(fileName, file.errorString());
    });
}

void KolvexCxExportToHTML(const TKolvexCxExportSource& source, const QString& fileName)
{
    using namespace KolvexCxExport_impl;
    const QList<int> rows = rowsOf(source);
    writeSaveFile(fileName, [&](QSaveFile& file) {
        QString html;
        html += QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"UTF-8\"/>\n<title>")
            + htmlEscaped(QFileInfo(fileName).completeBaseName()) + QStringLiteral("</title>\n</head>\n<body>\n<table border=\"1\">\n<thead>\n<tr>");
        for (const TKolvexCxExportColumn& column : source.Columns)
            html += QStringLiteral("<th>") + htmlEscaped(column.Caption) + QStringLiteral("</th>");
        html += QStringLiteral("</tr>\n</thead>\n<tbody>\n");
        auto flush = [&]() {
            const QByteArray bytes = html.toUtf8();
            if (file.write(bytes) != bytes.size())
                raiseNotCreated(fileName, file.errorString());
            html.clear();
        };
        for (const int row : rows) {
            html += QStringLiteral("<tr>");
            for (const TKolvexCxExportColumn& column : source.Columns)
                html += QStringLiteral("<td>") + htmlEscaped(displayText(source, row, column.ModelColumn)) + QStringLiteral("</td>");
            html += QStringLiteral("</tr>\n");
            // Bounds the memory for long tables. The size is tested between rows, so a single long
            // row can exceed it; the last flush writes the rest.
            if (html.size() > 65536)
                flush();
        }
        html += QStringLiteral("</tbody>\n</table>\n</body>\n</html>\n");
        flush();
    });
}

void KolvexCxExportToText(const TKolvexCxExportSource& source, const QString& fileName, QChar separator)
{
    using namespace KolvexCxExport_impl;
    const QList<int> rows = rowsOf(source);
    writeSaveFile(fileName, [&](QSaveFile& file) {
        // The byte-order mark starts the buffer, so it comes out once, ahead of the header row,
        // and the first flush clears it with the rest.
        QString text = QString(QChar(0xFEFF));
        auto flush = [&]() {
            const QByteArray bytes = text.toUtf8();
            if (file.write(bytes) != bytes.size())
                raiseNotCreated(fileName, file.errorString());
            text.clear();
        };
        for (qsizetype c = 0; c < source.Columns.size(); ++c) {
            if (c > 0)
                text += separator;
            text += textField(source.Columns[c].Caption, separator);
        }
        // Written out as CR LF because the file is opened without the Text flag, so Qt converts no
        // line ends.
        text += QStringLiteral("\r\n");
        for (const int row : rows) {
            for (qsizetype c = 0; c < source.Columns.size(); ++c) {
                if (c > 0)
                    text += separator;
                text += textField(displayText(source, row, source.Columns[c].ModelColumn), separator);
            }
            text += QStringLiteral("\r\n");
            if (text.size() > 65536)
                flush();
        }
        flush();
    });
}

void KolvexCxExportToFormat(TKolvexCxExportFormat format, const TKolvexCxExportSource& source, const QString& fileName)
{
    // Without a default branch a compiler can warn when a new format has no case here.
    switch (format) {
    case kcxef_XLSX: KolvexCxExportToXLSX(source, fileName); break;
    case kcxef_XLS: KolvexCxExportToXLS(source, fileName); break;
    case kcxef_XML: KolvexCxExportToXML(source, fileName); break;
    case kcxef_HTML: KolvexCxExportToHTML(source, fileName); break;
    case kcxef_Text: KolvexCxExportToText(source, fileName, KolvexCxExportListSeparator()); break;
    }
}
