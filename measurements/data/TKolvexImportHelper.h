#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

class IKMesImportDataSourceLDM;
class TKClass_FieldDefs;
class TKClass_Table;
class TStringList;

// The kinds of import files. kift_log and kift_oct are never the kind of a file.
enum TKolvexImportFileType : quint8 {
    kift_noselected,
    kift_xls,
    kift_mdb,
    kift_txt,
    kift_log,
    kift_dbf,
    kift_oct,
    kift_xls2007
};

// The kind of an import file by its extension, without regard to case: ".xls" kift_xls,
// ".xlsx" kift_xls2007, ".mdb" and ".accdb" kift_mdb, ".dbf" kift_dbf, every other extension
// (or none) kift_txt; kift_noselected for an empty name.
TKolvexImportFileType KolvexImportFileTypeOf(const QString& FileName);
// The delimiter a line of a delimited text holds most often: semicolon before tab before comma
// on a tie, and a semicolon for a line without any (a single column).
QChar KolvexImportDelimiterOf(const QString& Line);

// The source of a measurement import: an import file (and, for files of several tables, one
// table or sheet of it) read into a table whose first line may hold the column names. The
// data-exchange subsystem installs its helper, which reads every source it knows; without it
// the helper of this library reads delimited text files (".csv", ".txt", ".tab", ".asc": the
// delimiter is the one of semicolon, tab and comma the first line holds most often) through
// the table layer and refuses every other source with a protocol line.
//
//     std::unique_ptr<TKolvexImportHelper> helper = CreateKolvexImportHelper();
//     helper->SetSelectedFile(file);
//     helper->SetSelectedTable(table);
//     helper->SetFirstLineHeader(true);
//     if (helper->GetHasImportData()) ... helper->TableData() ...
class TKolvexImportHelper {
public:
    virtual ~TKolvexImportHelper() = default;

    // The import file; its kind follows from its extension (KolvexImportFileTypeOf). Choosing
    // it frees the tables read before and lists the file's tables (TableNames).
    virtual void SetSelectedFile(const QString& FileName) = 0;
    virtual QString SelectedFile() const = 0;
    virtual TKolvexImportFileType SelectedFileType() const = 0;
    // The tables or sheets of the file, or for a text file the separator entries, and the
    // caption of their list ("Tables:", "Separators:").
    virtual QStringList TableNames() const = 0;
    virtual QString TableListLabel() const = 0;
    // The table or sheet of a file of several tables, or the separator entry of a text file.
    virtual void SetSelectedTable(const QString& TableName) = 0;
    virtual QString SelectedTable() const = 0;
    // Whether the first line holds the column names (default on).
    virtual void SetFirstLineHeader(bool Value) = 0;
    virtual bool FirstLineHeader() const = 0;
    // The filter of the open-file dialog: the kinds the helper reads.
    virtual QString FileFilter() const = 0;
    // Replaces the import table by its list-layout transformation (one row per group key, one
    // column per parameter); false, keeping the table as read, when the options name fields
    // the source lacks. A file that cannot be read raises the program's error.
    virtual bool TransformDataSourceLDM(const IKMesImportDataSourceLDM& Options) = 0;
    // Replaces the import table by the samples of the instrument export the file holds; false,
    // keeping the table as read, when there is no table.
    virtual bool TransformDataSourceOctoware() = 0;
    // The import table has records and fields. A file that cannot be read raises the
    // program's error.
    virtual bool GetHasImportData() = 0;
    // The import table (owned by the helper): none while nothing was read.
    virtual TKClass_Table* ImportData() = 0;
    // The import table (owned by the helper), an empty one while nothing was read.
    virtual TKClass_Table* TableData() = 0;
    // The field definitions as read, before any transformation; none while nothing was read.
    virtual TKClass_FieldDefs* OriginalStructure() = 0;
    // Clears the list, then adds the field names of the import table and those of the field
    // list a transformation leaves as the table's class data.
    virtual void GetSourceFieldNames(TStringList& List) = 0;
    // Why a source gave no table: one line per refusal, in order.
    virtual QStringList ProtocolLines() const = 0;
};

// The helper of the installed factory, else the delimited-text helper of this library.
std::unique_ptr<TKolvexImportHelper> CreateKolvexImportHelper();
// Installs the factory of the data-exchange subsystem (an empty one restores the built-in
// helper) and returns the previous one.
using TKolvexImportHelperFactory = std::function<std::unique_ptr<TKolvexImportHelper>()>;
TKolvexImportHelperFactory InstallKolvexImportHelperFactory(TKolvexImportHelperFactory Factory);
