#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

#include <memory>

class TKClass_Invid;
class TKClass_MeasurementDataType;
class TKClass_Table;
class TKDOBASDatabase;
class TStringList;

// The conversion base of the measured-value export: the connection to a target database
// (definition name "KOLVEX_CONVERT"), the object identifier holder, the data type being
// exported and the export table, and the unit codes of the UBA layout.
class TCVO_Convert {
public:
    TCVO_Convert();
    virtual ~TCVO_Convert();
    TCVO_Convert(const TCVO_Convert&) = delete;
    TCVO_Convert& operator=(const TCVO_Convert&) = delete;

    // A new identifier holder, no data type, a new empty export table.
    void Reset();
    // The export table's structure becomes the data type's complete field list (system fields
    // and parameters); none empties the structure.
    void SetDatTypObj(const TKClass_MeasurementDataType* DataType);

    // Target databases. An Access file is an SQLite file here: created when missing, opened
    // with the path as a value. A dBase folder as a database is refused (8193); any configured
    // connection opens with its configuration file. Empty names leave the engine without one.
    void DBCreateAccessAndOpen(const QString& FileName);
    void DBCreateDbaseAndOpen(const QString& FileName);
    void DBCreateADOAndOpen(const QString& Connection, const QString& ConfigFile);
    // Closes and frees the database; file and table names become empty.
    void DBReset();

    // The first option line ("field,c1,c2,c3,c4") of the field name (exact): c1, c3, c2 and c4
    // with its first "." made ","; all empty and false without one.
    static bool GetUBAFieldOptions(const TStringList& OptionList, const QString& FieldName, QString& Code1,
                                   QString& Code3, QString& UnitCode, QString& Limit);
    // The UBA unit codes (exact, with case); empty for any other unit or code.
    static QString GetUBAUnit(const QString& Unit);
    static QString GetUnitFromUBA(const QString& Code);
    // The factor that converts a value in Unit into the unit of the code: 1 for equal units or
    // without a known conversion.
    static double GetToUBAUnitFactor(const QString& Code, const QString& Unit);

    TKDOBASDatabase* DBObj() const { return FDBObj.get(); }
    TKClass_Invid* InvIdObj() const { return FInvIdObj.get(); }
    const TKClass_MeasurementDataType* DatTypObj() const { return FDatTypObj; }
    TKClass_Table* MesConvertTable() const { return FMesConvertTable.get(); }
    QString DBFileName() const { return FDBFileName; }
    QString DBTabName() const { return FDBTabName; }

protected:
    std::unique_ptr<TKDOBASDatabase> FDBObj;
    TKOwned<TKClass_Invid> FInvIdObj;
    const TKClass_MeasurementDataType* FDatTypObj = nullptr;
    TKOwned<TKClass_Table> FMesConvertTable;
    QString FDBFileName;
    QString FDBTabName;
};
