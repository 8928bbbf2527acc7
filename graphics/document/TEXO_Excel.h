#pragma once

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QVariant>

// The settings of a measured-value export to a workbook; the writer owns one.
class TEXO_Options {
public:
    // The measurement program whose parameters are exported; message 6568 "<all parameters>"
    // means every field of the data type.
    QString MesProg;
    QString SaveFile;
    QString Template;
    quint8 ShowExcel = 0;
    // Only 0 (records as rows) is written.
    quint8 RepTyp = 0;
    qint32 SelTyp = -1;
    bool FieldShort = false;
    bool NameWorksheet = false;
    bool Rotate = false;
    bool SplitWorkSheet = true;
    bool OpenFileAfterExport = true;

    void SetMesProg(const QString& value) { MesProg = value; }
    QString GetMesProg() const { return MesProg; }
    void SetSaveFile(const QString& value) { SaveFile = value; }
    QString GetSaveFile() const { return SaveFile; }
    void SetTemplate(const QString& value) { Template = value; }
    QString GetTemplate() const { return Template; }
};

// The format of one cell beyond the workbook's default: a number format ("#0.00", a date
// pattern) and a horizontal alignment (0 left, 1 centre, 2 right, -1 the default).
struct TEXO_CellFormat {
    QString NumberFormat;
    qint8 HorAlign = -1;
    bool IsDefault() const { return NumberFormat.isEmpty() && HorAlign < 0; }
    bool operator==(const TEXO_CellFormat&) const = default;
};

// A spreadsheet workbook the report exports fill: numbered sheets (from 1) of cells addressed by
// 0-based row and column, each a text, a number or a date, with its format. A new workbook has
// three sheets named by the pattern of message 8368 ("Sheet%d"). Cells are kept in memory and
// written at SaveToFile, as an XLSX file.
class TEXO_Excel {
public:
    TEXO_Excel();

    TEXO_Options Options;

    // The cell of the sheet; sheets up to it are added first. Numbers are written as numbers,
    // QDate values as dates, anything else as text.
    void SetCell(qint32 Sheet, qint32 Row, qint32 Column, const QVariant& Value,
                 const TEXO_CellFormat& Format = TEXO_CellFormat());
    QVariant Cell(qint32 Sheet, qint32 Row, qint32 Column) const;
    TEXO_CellFormat CellFormat(qint32 Sheet, qint32 Row, qint32 Column) const;
    // The sheet numbers that hold cells, ascending.
    QList<qint32> Sheets() const { return FSheets.keys(); }
    // The sheets of the workbook.
    qint32 SheetCount() const { return qint32(FSheetNames.size()); }
    // Appends empty sheets up to the number, each named by the pattern with its number.
    void UseSheet(qint32 Sheet);
    QString SheetName(qint32 Sheet) const;
    // Names the sheet (added first when needed) with the valid form of the name, made unique
    // without case among the other sheets by " (2)", " (3)" ...; the name given.
    QString SetSheetName(qint32 Sheet, const QString& Name);
    // Every "/", "\", "[", "]", "*", "?" and ":" replaced by a blank, cut to 31 characters.
    static QString ValidSheetName(const QString& Name);
    // The rows of a sheet: the highest row used plus one.
    qint32 RowCount(qint32 Sheet) const;
    // The widths of the columns First..Last (0-based) of the sheet from their longest text
    // (characters of the default font) times the factor.
    void AutoFitColumns(qint32 Sheet, qint32 First, qint32 Last, double Factor);
    // The width set for a column; 0 for the default.
    double ColumnWidth(qint32 Sheet, qint32 Column) const { return FWidths.value(Sheet).value(Column); }

    // Written through a temporary file in the target's folder and renamed over it, so a failed
    // save keeps the previous file; 1709 "not created" naming the file on failure.
    void SaveToFile(const QString& FileName) const;
    // Opens the saved file for the user through the document opener; false when the user
    // declined.
    static bool CheckShowExcelFile(const QString& FileName);

private:
    struct TCell {
        QVariant Value;
        TEXO_CellFormat Format;
    };
    using TCells = QMap<QPair<qint32, qint32>, TCell>;
    QMap<qint32, TCells> FSheets;
    QStringList FSheetNames;
    QMap<qint32, QMap<qint32, double>> FWidths;
};
