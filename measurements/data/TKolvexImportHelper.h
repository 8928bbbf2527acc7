#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

class IKMesImportDataSourceLDM;
class TKClass_Table;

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

    // The import file; its kind follows from its extension.
    virtual void SetSelectedFile(const QString& FileName) = 0;
    // The table or sheet of a file of several tables.
    virtual void SetSelectedTable(const QString& TableName) = 0;
    // Whether the first line holds the column names.
    virtual void SetFirstLineHeader(bool Value) = 0;
    // Replaces the import table by its list-layout transformation (one row per group key, one
    // column per parameter); false, leaving an empty table, when the options name fields the
    // source lacks. A file that cannot be read raises the program's error.
    virtual bool TransformDataSourceLDM(const IKMesImportDataSourceLDM& Options) = 0;
    // The import table has records and fields. A file that cannot be read raises the
    // program's error.
    virtual bool GetHasImportData() = 0;
    // The import table (owned by the helper); read when first asked for.
    virtual TKClass_Table* TableData() = 0;
    // Why a source gave no table: one line per refusal, in order.
    virtual QStringList ProtocolLines() const = 0;
};

// The helper of the installed factory, else the delimited-text helper of this library.
std::unique_ptr<TKolvexImportHelper> CreateKolvexImportHelper();
// Installs the factory of the data-exchange subsystem (an empty one restores the built-in
// helper) and returns the previous one.
using TKolvexImportHelperFactory = std::function<std::unique_ptr<TKolvexImportHelper>()>;
TKolvexImportHelperFactory InstallKolvexImportHelperFactory(TKolvexImportHelperFactory Factory);
