#pragma once

// STORED FORMAT: database objects travel as class XML between installations (object paths). A
// change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKClass_DatabaseProject;
class TKClass_KolvexObject;
class TKClass_KolvexObjectParams;
class TKClass_MeasurementDescription;
class TKClass_MesdataInvidList;
class TKClass_ObjectTypeDefinitions;
class TKClass_ProjectParams;
class TKClass_Record;
class TKClass_Tables;
class TPJO_Database;

// One object of a project carried whole through class XML (class id 1068): child 1 its
// parameters (project id, object number, unit system), child 2 its own object type (without
// variables), child 3 the measurement description of its registers, child 4 its non-empty
// tables without field definitions and with the record ids in the records. Layer versions carry
// their layer details, and the records of the object and of its filters and samples their
// measurements (a TKClass_Tables of tables of type 36), as record class data.
class TKClass_DatabaseObject : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DatabaseObject, TK_Kolvex)
public:
    static constexpr quint8 ObjParams = 1;
    static constexpr quint8 ObjObjectTypeDefinitions = 2;
    static constexpr quint8 ObjMeasurementDescription = 3;
    static constexpr quint8 ObjDataTables = 4;
    // The interval ids take the record number in three digits: more records in one interval
    // table would outgrow the 16 characters of an INVID.
    static constexpr qsizetype MaxIntervalRecords = 999;

    TKClass_KolvexObjectParams* Params() const;
    TKClass_ObjectTypeDefinitions* ObjectTypeDefinitions() const;
    TKClass_MeasurementDescription* MeasurementDescription() const;
    TKClass_Tables* DataTables() const;
    // The descriptor of the first object type of child 2; empty without one.
    QString ObjectDescriptor() const;
    // The measurement data loaded for the object's intervals (owned by the database object).
    TKClass_MesdataInvidList* LoadedMeasurements() const;

    // --- Reading an object. The object's tables are moved into the database object.
    // Loads the measurements of the object, of its filters and of its samples whose interval
    // types offer data types into LoadedMeasurements, through the database's installed loader
    // (KolvexMeasurementDataLoader), complex data types with their sub data types.
    void CheckLoadMeasurements(TPJO_Database& Database, TKClass_KolvexObject& KolvexObject);
    // Attaches the loaded measurements of the record's interval (the object for table type 1,
    // the INVID in field 2 for types 8 and 9) as a TKClass_Tables of type-36 tables named after
    // the data types (the sub data types of its allowed data types among them); nothing when
    // none of them has rows.
    void CheckAddMeasurements(TPJO_Database& Database, TKClass_KolvexObject& KolvexObject, TKClass_Record& Record,
                              quint16 TableType);
    // Moves the object's non-empty tables of the type into child 4.
    void AddObjectTables(TPJO_Database& Database, TKClass_KolvexObject& KolvexObject, quint16 TableType);
    // The layer versions (type 18) with their layer details as record class data; without a
    // type-18 structure the layers of type 2.
    void AddLayerData(TPJO_Database& Database, TKClass_KolvexObject& KolvexObject);
    void Build(TPJO_Database& Database, TKClass_KolvexObject& KolvexObject);

    // --- Inserting. The object is a new object of the destination project, initialised for
    // its type. Every check runs before anything changes: a table the object lacks raises 8502,
    // an interval table of more than MaxIntervalRecords records or a measurement data type the
    // destination database lacks raises as well. The records then move into the object's tables
    // with new record ids and INVIDs; with WriteToDatabase the object is saved and its
    // measurements written, those of a complex data type through the installed loader (its sub
    // records linked to their new parents; refused without the loader).
    void InsertObject_Prepare(TKClass_DatabaseProject& Destination, TKClass_KolvexObject& KolvexObject,
                              bool WriteToDatabase);
    void InsertObject(TKClass_DatabaseProject& Destination, TKClass_KolvexObject& KolvexObject);

    // The object LocID of the project (its register row read) as a new database object.
    static TKOwned<TKClass_DatabaseObject> ReadFromProject(TKClass_DatabaseProject& Project, qint16 LocID);
    // Reads a database object from the class XML text (records may carry class data while it is
    // read) and inserts it as a new object: into the project of DestinationProject (number left
    // to the project), or, without one, under a free unique object id of the database (which
    // must use them: "IERR_InsertDatabaseObject"). A failure after the object was added deletes
    // it again. Returns the new object's project id and its number in four digits.
    static QString InsertIntoDatabase(TPJO_Database& Database, TKClass_ProjectParams* DestinationProject,
                                      const QString& ObjectData);

protected:
    TKClass_DatabaseObject() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

private:
    void CheckInsertable(const TKClass_DatabaseProject& Destination, TKClass_KolvexObject& KolvexObject) const;
    void InsertMeasurements(TKClass_DatabaseProject& Destination, TKClass_Tables& Measurements,
                            const QString& INVID) const;

    TKOwned<TK_Kolvex> FLoadedMeasurements;   // TKClass_MesdataInvidList
};

// Registers the class under its id.
void RegisterDatabaseObjectClasses();
