#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QFlags>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class TKClass_KMesImportDataSource;
class TKClass_KolvexObject;
class TKClass_MeasurementDataType;
class TKClass_MesImport;
class TKClass_TableStructure;
class TPJO_Database;
class TKClass_KMesImportMesPointLink;
class TKClass_KMesImportOptions;
class TKClass_KMesImportParameterLink;
class TKClass_Table;

// The parts of a definition taken over when one is loaded.
enum TKMesImportLoadPart : quint8 {
    kmilc_DataSource = 0x1,
    kmilc_MesPointLink = 0x2,
    kmilc_ParameterLink = 0x4,
    kmilc_Options = 0x8,
};
Q_DECLARE_FLAGS(TKMesImportLoadConfig, TKMesImportLoadPart)
Q_DECLARE_OPERATORS_FOR_FLAGS(TKMesImportLoadConfig)

// The definition of a measurement import (class id 1150): the data source (child 1), the
// measuring-point link (2), the parameter link (3), the options (4) and the identifier of a
// single measuring point for all source records (property 5). Its class stream is the saved
// import configuration.
class TKClass_KMesImport : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KMesImport, TK_Kolvex)
public:
    static constexpr quint8 ObjDataSource = 1;
    static constexpr quint8 ObjMesPointLink = 2;
    static constexpr quint8 ObjParameterLink = 3;
    static constexpr quint8 ObjOptions = 4;
    static constexpr quint8 PropMesPointINVID = 5;

    TKClass_KMesImportDataSource* GetDataSource() const;
    TKClass_KMesImportMesPointLink* GetMesPointLink() const;
    TKClass_KMesImportParameterLink* GetParameterLink() const;
    TKClass_KMesImportOptions* GetOptions() const;
    QString MesPointINVID() const { return GetPVString(PropMesPointINVID); }
    void SetMesPointINVID(const QString& value) { SetPVString(PropMesPointINVID, value); }

    // The protocol lines of the last preview or run.
    const QStringList& ImportProtocol() const { return FProtocol; }
    QStringList& ImportProtocolLines() { return FProtocol; }

    // The import table (owned); none before an import was built.
    TKClass_Table* ImportTable() const { return FImportTable.get(); }
    // Frees the import table and sets the four counters to zero.
    void ResetImportData();

    // Builds the import table from the source table: one import record per source record, in
    // order, linked to its measuring point and parameters, matched with the stored records,
    // validated, and decided (its record info). Starts from an empty table and zero counters and
    // stops there (false) without a source table, when the data type is not in the database's
    // measurement configuration or, without a measuring point in property 5, when the link field
    // is not a field of the source table. With a sample table structure the import table
    // holds INVID and the linked "#" fields (the sample table's fields): a record is decided
    // without sample data when it carries no linked value, in error when a value fails its
    // field's validation, existing when a stored sample of its object holds the same values,
    // otherwise new.
    bool BuildImportData(TPJO_Database& Database, const TKClass_Table* SourceTable,
                         const TKClass_TableStructure* SampleStructure = nullptr);
    // Writes the new and updated records of the import table, each in one write transaction,
    // under the progress window ("Data record %d of %d", cancel honoured between records), and
    // fills the protocol. False when the user cancelled; records written before stay. A failing
    // record is rolled back, the protocol says how many were written, and the error passes on.
    // A record is written once per build: a further run writes only the records left. With a
    // sample table structure the new records are appended to their objects' sample tables
    // (the "#" fields without "#"), one object save (one transaction) per object.
    bool ExecuteImportData(const TKClass_Table* SourceTable, const TKClass_TableStructure* SampleStructure = nullptr);
    // The protocol of the built import: the summary and one block per import record (the first
    // ten source values and the decision; with validation option 8 the value counts).
    void ProtocolPreview(const TKClass_Table* SourceTable);
    // Sets the definition up from an ini text (sections [Params], [DataSource], [MesPointLink],
    // [ParameterLink], [ImportOptions]); opens the database named in [Params] (with its user
    // name and password, which are used for opening only and kept nowhere). One line per error;
    // true without errors.
    bool InitializeFromParams(TPJO_Database*& Database, const QString& Params, QStringList& Errors);
    // Takes over the settings of an older definition.
    void AssignDefinitions(const TKClass_MesImport& Definition);
    // Copies the measurements of the source object from the source database into the archive
    // database for the archive object, by this import's record options (add, update, search
    // by, update type): per data type of both databases one import of the object's records
    // (data types with sub data types are left out). False when the user cancelled.
    bool AddDataToArchive(TPJO_Database& SourceDatabase, TPJO_Database& ArchiveDatabase,
                          const TKClass_KolvexObject& ArchiveObject, const TKClass_KolvexObject& SourceObject);
    // The data type of the last build (not owned); none before one.
    TKClass_MeasurementDataType* ImportDataType() const { return FDataType; }

    // --- Run-time fields.
    TKMesImportLoadConfig LoadConfig;
    qint32 CountNew = 0;
    qint32 CountUpdate = 0;
    qint32 CountKeep = 0;
    qint32 CountNotImported = 0;
    QString ParentSampleID;
    // Named by a parameter text: the protocol file, the import file and its table, and whether
    // its first line holds the field names.
    QString FParamsImpRepFile;
    QString FParamsImportFile;
    QString FParamsImportTable;
    bool FParamsFirstLineHeader = true;

protected:
    TKClass_KMesImport() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

private:
    struct TValueCounts {
        qint32 New = 0;
        qint32 Kept = 0;
        qint32 Changed = 0;
    };
    void AddSummaryLines();
    bool BuildSampleImportData(TPJO_Database& Database, const TKClass_Table& SourceTable,
                               const TKClass_TableStructure& SampleStructure);
    bool ExecuteSampleImportData(const TKClass_TableStructure& SampleStructure);
    void AddValueCountLine(qsizetype record);

    TKOwned<TKClass_Table> FImportTable;
    QStringList FProtocol;
    TPJO_Database* FDatabase = nullptr;
    TKClass_MeasurementDataType* FDataType = nullptr;
    QList<TValueCounts> FValueCounts;
    QList<bool> FWritten;   // per import record: written by an earlier run
};

void RegisterKMesImportClasses();

constexpr quint16 KMesImportClassID = 1150;
