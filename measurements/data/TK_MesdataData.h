#pragma once

#include "core/model/TK_Kolvex.h"
#include "measurements/data/TK_MesdataDataType.h"
#include "tables/K3_TC.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>

class IKolvexMeasurementDataLoader;
class TKClass_MeasurementDataType;
class TKClass_Record;
class TPJO_Database;

constexpr quint16 MesdataDataClassID = 1103;

// A record of a sub data type found below a record of a complex data type.
struct TKMesdataReference {
    TKClass_MesdataDataType* Holder = nullptr;   // the loaded data it lies in (not owned)
    TKClass_Record* Record = nullptr;            // not owned
    TKClass_Record* Parent = nullptr;            // the record whose sample id its PARSMPID holds
};
using TKMesdataReferences = QList<TKMesdataReference>;

// The loaded measurement data of a set of measuring points (class id 1103, run-time only): one
// holder per data type (GetMesdataDataTypes), and the operations on complex data types, whose
// sub records point to their parent sample through PARSMPID (field 6).
class TKClass_MesdataData : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MesdataData, TK_Kolvex)
public:
    TKClass_MesdataDataTypes* GetMesdataDataTypes() const { return FDataTypes.get(); }
    TKClass_MesdataDataType* FindMesdataDataType(const QString& Code) const;
    TKClass_MesdataDataType* NeedMesdataDataType(TKClass_MeasurementDataType& DataType, bool Create);

    // The data type and all its sub data types are loaded.
    bool COMPLEX_DataTypeLoaded(TKClass_MeasurementDataType& Root) const;
    // Loads every sub data type of the root for the id (as LoadDataType reads it, each data
    // type's records passing the pre-selection when one is given); true when one did not load
    // (the user cancelled), false when all loaded.
    bool COMPLEX_LoadSubDataTypes(TPJO_Database& Database, TKClass_MeasurementDataType& Root, TMESLoadOptions Options,
                                  const QString& ID, const IKolvexPreSelection* Selectors = nullptr);
    // Drops the holders of the root and its sub data types.
    void COMPLEX_UnloadComplexDataType(TKClass_MeasurementDataType& Root);
    // Each loaded table of the source tree is replaced by one with the complete field list of
    // the destination's data type of the same code, the values copied by field name with their
    // extensions (a field the destination lacks is dropped, a new one is empty); a data type the
    // destination lacks is unloaded. Nothing is written.
    void COMPLEX_ChangeTableStructures(TKClass_MeasurementDataType& SourceRoot,
                                       TKClass_MeasurementDataType& DestinationRoot);
    // Appends the records of the sub data types below the records (recursively, parents before
    // their children); returns how many were found. Info, when given, gets a line "name: count"
    // per sub data type with records.
    qint32 COMPLEX_CollectSubDataTypeRecords(TKClass_MeasurementDataType& Root,
                                             const QList<TKClass_Record*>& Records, TKMesdataReferences& References,
                                             QString* Info = nullptr) const;
    qint32 COMPLEX_CollectSubDataTypeRecords(TKClass_MeasurementDataType& Root, TKClass_Record& RootRecord,
                                             TKMesdataReferences& References, QString* Info = nullptr) const;
    // Writes a copy of the root record under the measuring-point id and then copies of the
    // sub records (their PARSMPID set to their new parents) into the database, in one write
    // transaction: new sample ids are drawn inside it, the sub records' first, the root's the
    // highest, and written as they are (msop_KeepSMPID). With ClearGlobalID the copies carry no
    // global id of the originals. A failure leaves nothing of the root behind.
    void COMPLEX_InsertComplexDataTypeRecords(TPJO_Database& Database, TKClass_MeasurementDataType& Root,
                                              bool ClearGlobalID, const QString& INVID,
                                              const TKMesdataReferences& References,
                                              const TKClass_Record& RootRecord) const;
    // The record of the root data type above a record of a sub data type (the record itself for
    // one of a root); none when a parent is not loaded.
    TKClass_Record* COMPLEX_GetMasterRecord(TKClass_MeasurementDataType& DataType, TKClass_Record* Record) const;
    QString COMPLEX_GetMasterRecordINVID(TKClass_MeasurementDataType& DataType, TKClass_Record* Record) const;

protected:
    TKClass_MesdataData() = default;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

private:
    TKOwned<TKClass_MesdataDataTypes> FDataTypes;
};

// The loader of the database's measurements on these holders (installed at start).
std::unique_ptr<IKolvexMeasurementDataLoader> CreateMesdataLoader(TPJO_Database& Database);
void InstallMesdataLoader();
void UninstallMesdataLoader();
// Registers the classes of the loaded measurement data (1101, 1102, 1103, 897).
void RegisterMesdataClasses();
