#pragma once

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QVariant>

// A spreadsheet workbook the report exports fill: numbered sheets (from 1) of cells addressed by
// 0-based row and column, each a text or a number. Saved as an XLSX file.
class TEXO_Excel {
public:
    // The cell of the sheet; a sheet is made on first use. Values other than numbers are
    // written as texts.
    void SetCell(qint32 Sheet, qint32 Row, qint32 Column, const QVariant& Value);
    QVariant Cell(qint32 Sheet, qint32 Row, qint32 Column) const;
    // The sheet numbers in use, ascending.
    QList<qint32> Sheets() const { return FSheets.keys(); }
    // The rows of a sheet: the highest row used plus one.
    qint32 RowCount(qint32 Sheet) const;

    // Written through a temporary file in the target's folder and renamed over it, so a failed
    // save keeps the previous file; 1709 "not created" naming the file on failure.
    void SaveToFile(const QString& FileName) const;
    // Opens the saved file for the user through the document opener; false when the user
    // declined.
    static bool CheckShowExcelFile(const QString& FileName);

private:
    using TCells = QMap<QPair<qint32, qint32>, QVariant>;
    QMap<qint32, TCells> FSheets;
};
