#pragma once

#include "core/model/TK_Kolvex.h"
#include "tables/K3_TC.h"
#include "tables/TK_Table.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <vector>

class IKolvexPreSelection;
class TKClass_MeasurementDataType;
class TPJO_Database;

constexpr quint16 MesdataDataTypeClassID = 1101;
constexpr quint16 MesdataDataTypesClassID = 1102;

// The loaded measurement data of one data type (class id 1101, run-time only): the data type it
// is bound to (not owned; it lives in the database's measurement description), the records in
// DatTypTable (owned), the ids and options they were read with.
class TKClass_MesdataDataType : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MesdataDataType, TK_Kolvex)
public:
    // Binds the holder to the data type; with structure the table gets the data type's complete
    // field list (records loaded before are dropped).
    void InitializeDataType(TKClass_MeasurementDataType* DataType, bool WithStructure = true);
    // Reads the records of the data type for the ids (measuring-point ids, or sample ids with
    // mlopt_LoadSMPIds; a single id may hold wildcards) into the table, replacing what it held:
    // the pre-selection filters them when given, then the interpretation and unit conversion
    // of the options apply and mlopt_SortByDepth orders them by the data type's offset
    // parameter. False when the user cancelled (the holder is then not loaded). The action window
    // shows the caption (a message id, "Read data" by default).
    bool LoadDataType(TPJO_Database& Database, TKClass_MeasurementDataType& DataType, const QStringList& IDs,
                      TMESLoadOptions Options, const IKolvexPreSelection* Selectors, qint32 UnitConversion,
                      quint16 ActionCaption = 6260);
    // The records of the object (its identifier: project id and the object number as four
    // digits, the first ten characters of its measuring-point ids).
    bool LoadDataType(TPJO_Database& Database, TKClass_MeasurementDataType& DataType, qint32 UnitConversion,
                      const IKolvexPreSelection* Selectors, TMESLoadOptions Options, const QString& ObjectIdentifier);
    // Drops the records; the binding stays.
    void UnloadDataType();

    TKClass_MeasurementDataType* DataType() const { return FDataType; }   // not owned
    TKClass_Table* DatTypTable() const { return FTable.get(); }            // not owned by callers
    bool StateLoaded() const { return FLoaded; }
    TMESLoadOptions LoadOptions() const { return FOptions; }
    QStringList LoadedIDs() const { return FIDs; }
    // The measuring-point ids of the loaded records, distinct, in record order.
    QStringList GetLoadedInvidList() const;
    // The id list becomes the sample ids of the loaded records (read with mlopt_LoadSMPIds next
    // time), so that a reload reads exactly these samples.
    void RefreshSMPIds();
    // The object stored as class XML in the field of the first record; none for an empty table,
    // a field past the list, an empty text or an unknown class.
    TKOwned<TK_Kolvex> KolvexClassNeeded(qint32 FieldIndex) const;
    // Replaces the table by one of the destination data type's complete field list, the records'
    // values copied by field name with their value extensions, and binds the holder to it.
    void ChangeTableStructure(TKClass_MeasurementDataType& Destination);

protected:
    TKClass_MesdataDataType() = default;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

private:
    TKClass_MeasurementDataType* FDataType = nullptr;
    TKOwned<TKClass_Table> FTable;
    QStringList FIDs;
    TMESLoadOptions FOptions;
    bool FLoaded = false;
};

// The holders of a set of data types (class id 1102), owned, in the order they were asked for.
class TKClass_MesdataDataTypes : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MesdataDataTypes, TK_Kolvex)
public:
    qsizetype Count() const { return qsizetype(FItems.size()); }
    TKClass_MesdataDataType* Item(qsizetype Index) const { return FItems.at(size_t(Index)).get(); }
    // By the code of the bound data type, ignoring case; none when absent.
    TKClass_MesdataDataType* FindMesdataDataType(const QString& Code) const;
    // The holder of the data type; created and bound when Create is set, else none when absent.
    TKClass_MesdataDataType* NeedMesdataDataType(TKClass_MeasurementDataType& DataType, bool Create);
    void Remove(const QString& Code);
    void Clear() { FItems.clear(); }

protected:
    TKClass_MesdataDataTypes() = default;
    void FreeRuntimeFields() override;

private:
    std::vector<TKOwned<TKClass_MesdataDataType>> FItems;
};
