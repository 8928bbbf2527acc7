#pragma once

#include "core/model/TK_ClassDescriptor.h"
#include "measurements/data/TKolvexImportHelper.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class TKClass_FieldDefs;
class TKClass_Table;
class TStringList;

// The import helper of the table imports: it classifies a file by its extension, lists its
// tables (the sheets of a workbook, the tables of an Access file, the one table of a dBASE
// file, or the separator entries of a text file), reads the chosen one into a table and
// optionally rearranges it into another layout. It imports nothing itself: the caller reads
// ImportData and the field names.
//
// Workbooks (XLSX, XLS) and dBASE tables are read through GDAL/OGR, Access files through the
// connection layer's ODBC path, read only; a connection ("XLSIMPORT", "MDBIMPORT",
// "DBFIMPORT") is open only while a file is listed or read. Text files are decoded by the
// system's text-file rule and split at the chosen separator. Errors of the file or database
// layer reach the caller as EKolvexError; a failure while reading frees every table.
class TKolvexImportFileHelper final : public TKolvexImportHelper {
public:
    TKolvexImportFileHelper();
    ~TKolvexImportFileHelper() override;
    TKolvexImportFileHelper(const TKolvexImportFileHelper&) = delete;
    TKolvexImportFileHelper& operator=(const TKolvexImportFileHelper&) = delete;

    void SetSelectedFile(const QString& FileName) override;
    QString SelectedFile() const override { return FSelectedFile; }
    TKolvexImportFileType SelectedFileType() const override { return FSelectedFileType; }
    QStringList TableNames() const override { return FTableNames; }
    QString TableListLabel() const override { return FTableListLabel; }
    void SetSelectedTable(const QString& TableName) override;
    QString SelectedTable() const override { return FSelectedTable; }
    // Only a change counts: a workbook or text table already chosen is read again.
    void SetFirstLineHeader(bool Value) override;
    bool FirstLineHeader() const override { return FFirstLineHeader; }
    // The flag alone: nothing is read again (an owner setting up its controls).
    void SetFirstLineHeaderFlag(bool Value) { FFirstLineHeader = Value; }
    QString FileFilter() const override { return FFileFilter; }
    bool TransformDataSourceLDM(const IKMesImportDataSourceLDM& Options) override;
    bool TransformDataSourceOctoware() override;
    bool GetHasImportData() override;
    TKClass_Table* ImportData() override { return FTableData.get(); }
    TKClass_Table* TableData() override;
    TKClass_FieldDefs* OriginalStructure() override { return FOriginalStructure.get(); }
    void GetSourceFieldNames(TStringList& List) override;
    QStringList ProtocolLines() const override;

    // Whether ImportData holds a transformed table (the table as read is kept beside it).
    bool HasTransformedData() const { return FOriginalTableData != nullptr; }
    // Frees a transformed table and makes the table as read the import data again.
    void RestoreOriginalData();

private:
    void FreeTables();
    void ReadSelectedTable();

    QString FSelectedFile;
    TKolvexImportFileType FSelectedFileType = kift_noselected;
    QStringList FTableNames;
    QString FTableListLabel;
    QString FSelectedTable;
    TKOwned<TKClass_Table> FTableData;
    TKOwned<TKClass_Table> FOriginalTableData;
    TKOwned<TKClass_FieldDefs> FOriginalStructure;
    TKOwned<TKClass_Table> FEmptyTable;   // TableData while nothing was read
    bool FFirstLineHeader = true;
    QString FFileFilter;
};

// The separator of a text file's separator entry: a tab for the text of message 6213 ("TAB"),
// a blank for the text of 8977 ("Space"), otherwise the entry's first character. An empty
// entry takes the delimiter the first line holds most often (KolvexImportDelimiterOf).
QChar KolvexImportSeparatorOf(const QString& Entry, const QString& FirstLine);
// Splits the text of a text file (already decoded) at the entry's separator into the empty
// table; without a header row the columns are "Col 1", "Col 2" ...
void KolvexImportReadText(const QString& Text, const QString& SeparatorEntry, bool FirstLineHeader,
                          TKClass_Table& Table);
