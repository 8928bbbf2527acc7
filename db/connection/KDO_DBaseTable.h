#pragma once

// Read-only readers of table files through GDAL/OGR: a lone dBASE table (*.DBF) for the side
// tables of imported files, and the workbooks and dBASE tables of the table imports. No SQL,
// the whole table in memory.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

// A field the caller expects: its name (any letter case) and its dBASE type, 'C' (text) or 'N'
// (number).
struct TKDBaseFieldDef {
    QString Name;
    char Type = 'C';
};

// Reads every row of the table, the values in the order of Fields (texts as strings, numbers as
// doubles, an empty field as an invalid variant). False, with Rows empty, when a field is missing
// or of another type. Raises EKolvexError with message 1044 "The file %s could not be opened."
// and the file name when OGR cannot open the file as a table.
bool ReadDBaseTable(const QString& FileName, const QList<TKDBaseFieldDef>& Fields, QList<QVariantList>& Rows);

// A workbook (XLSX, and XLS where GDAL has its FreeXL driver) or a lone dBASE table opened
// read only through GDAL/OGR for an import, under a connection name; it is closed when the
// object goes. No SQL: a workbook's tables are its sheets (the layers of the XLSX or XLS
// driver), a dBASE file has one table named after the file. Every value arrives as text: the
// header flag decides whether the first row names the columns (without it they are numbered
// as OGR numbers them), and the field types are never guessed. The file must be a local file:
// GDAL's virtual file names ("/vsi...") and URLs are refused as files that cannot be opened.
enum class TKDOTableFileKind : quint8 { Xls, Xlsx, DBase };

class TKDOTableFile {
public:
    // Raises EKolvexError 1044 with the file name when it cannot be opened as a table file of
    // the kind, and 13600 when no driver of this installation reads its format.
    TKDOTableFile(const QString& ConnectionName, const QString& FileName, TKDOTableFileKind Kind, bool FirstLineHeader);
    ~TKDOTableFile();
    TKDOTableFile(const TKDOTableFile&) = delete;
    TKDOTableFile& operator=(const TKDOTableFile&) = delete;

    const QString& ConnectionName() const { return FConnectionName; }
    // The sheet names in the workbook's order; the file name without its folder for dBASE.
    QStringList TableNames() const;
    // Reads the table of exactly that name (one of TableNames): the column names and every
    // row, a value per column (an empty cell is an empty text). Raises 1882 with the table and
    // the file name for a name that is not listed.
    void ReadTable(const QString& TableName, QStringList& Columns, QList<QStringList>& Rows) const;

private:
    QString FConnectionName;
    QString FFileName;
    TKDOTableFileKind FKind;
    bool FFirstLineHeader;
    void* FDataset = nullptr;   // GDALDatasetH
};

// The connection names of the table files open now, in the order they were opened.
QStringList KDO_OpenTableFileNames();
