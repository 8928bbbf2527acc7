#pragma once

#include "exchange/measuredvalues/TCVO_Convert.h"
#include "queries/object/KolvexQueryExchange.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

class QSaveFile;
class TKClass_FieldDefs;

// The text file the export writes: UTF-8 lines ended by CR LF, written to a temporary file in
// the target folder that replaces the target only when it is closed; dropped unclosed, it
// leaves the previous file as it was.
class TCVO_TextFile {
public:
    explicit TCVO_TextFile(const QString& FileName);
    ~TCVO_TextFile();
    TCVO_TextFile(const TCVO_TextFile&) = delete;
    TCVO_TextFile& operator=(const TCVO_TextFile&) = delete;

    QString FileName() const { return FFileName; }
    void WriteLine(const QString& Line);
    // Renames the written file to the target; raises when it cannot.
    void Close();

private:
    QString FFileName;
    std::unique_ptr<QSaveFile> FFile;
};

// The measured-value export engine: prepares the export table from measurement tables and the
// objects' register values and writes it as general CSV, UBA CSV, GMS rows or rows of a table
// in a target database. It is the program's measured-value writer of the object query; the
// writer's forms take register values in the order of the register fields given to SetObjects.
class TCVO_MesExport : public TCVO_Convert, public IKolvexMesExport {
public:
    TCVO_MesExport();
    ~TCVO_MesExport() override;

    // SetDatTypObj; with additional fields the structure is those fields (by the name after
    // their first ".") followed by the data type's fields, each name only once.
    void SetObjects(const TKClass_MeasurementDataType* DataType, const TKClass_FieldDefs* AddFields);
    // The export table becomes a deep copy of the table, or takes deep copies of its records.
    void SetExportTab(const TKClass_Table& Table);
    void AddExportTabData(const TKClass_Table& Table);
    // Moves each record's values right by the number of value lines ("table.field=value") and
    // stores each line's value in the export table's field of that name.
    void SetAddListToExportTab(TKClass_Table& Table, const TStringList& ValueList);
    // A copy of the table through SetAddListToExportTab into the export table.
    void PrepareExportTab(const TStringList& ValueList, const TKClass_Table& Table);

    // The target table: the plain identifier given (or the bare file name of a path) only,
    // its fields with the long names made identifiers when FUseLongNames is set. A name that
    // is no plain identifier is refused (10973) before anything reaches the database.
    bool ExportTabExists(const QString& TableName) override;
    void ExportTabDrop(const QString& TableName) override;
    void ExportTabPrepareDest(const QString& TableName) override;
    void ExportTable(const QString& TableName) override;
    // The export table as the target table, in one transaction of the target database: the
    // existing table dropped first when asked, the table created and the rows inserted. A
    // failure rolls everything back, so the previous table stays as it was.
    void ExportTabReplace(const QString& TableName, bool DropExisting);
    // The table name a target names (the bare file name of a path with an extension).
    static QString TargetTableName(const QString& TableName);
    // A long name as field name: characters other than digits, A-Z, a-z and ÄÖÜßäöü become
    // "_", one pass of "__" to "_", trailing "_" removed.
    static QString LongNameAsFieldName(const QString& LongName);

    // General CSV: the head line of field names, the record lines.
    void PrepareCSV(TCVO_TextFile& TextFile);
    void ExportCSV(TCVO_TextFile& TextFile);
    static QString CSVEntry(const QString& Text);
    // The GMS rows of the export table into the caller's table.
    void GMSExportCSV(TKClass_Table& GMSTable, const QStringList& FieldList);
    // The UBA lines of the records of a measurement table of the data type.
    void WriteUBA(const TKClass_Table& Table, TCVO_TextFile& TextFile, const TStringList& ValueList,
                  const QStringList& FieldSelection, const TStringList& OptionList);

    // IKolvexMesExport
    void SetObjects(const TKClass_MeasurementDataType& DataType, const TKClass_FieldDefs& RegisterFields) override;
    void PrepareCSV(const QString& FileName) override;
    void ExportCSV(const QStringList& RegisterValues, const TKClass_Table& DataTable) override;
    void GMSExportCSV(TKClass_Table& GMSTable, const QStringList& RegisterValues, const TKClass_Table& DataTable,
                      const QStringList& FieldList) override;
    void WriteUBA(const TKClass_Table& DataTable, const QString& FileName, const QStringList& RegisterValues,
                  const QStringList& FieldList) override;
    void DBCreateAccessAndOpen(const QString& DatabaseFile) override { TCVO_Convert::DBCreateAccessAndOpen(DatabaseFile); }
    void PrepareExportTab(const QStringList& RegisterValues, const TKClass_Table& DataTable) override;
    void DBReset() override { TCVO_Convert::DBReset(); }
    void CloseText() override;

    TCVO_TextFile* TextFile() const { return FTextFile.get(); }

private:
    // The register values as value lines of the register fields given to SetObjects.
    TStringList ValueLines(const QStringList& RegisterValues) const;
    void OpenText(const QString& FileName);
    void ClearExportRecords();

    QStringList FRegisterNames;
    std::unique_ptr<TCVO_TextFile> FTextFile;
};
