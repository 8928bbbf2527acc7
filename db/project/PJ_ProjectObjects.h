#pragma once

#include "core/model/TK_Kolvex.h"
#include "tables/K3_TC.h"

#include <QtCore/QString>

class TKClass_ObjectTypeDefinitions;
class TKClass_ProjectParams;
class TKClass_Table;
class TKClass_TableStructure;
class TPJO_Database;

// What the database list asks of the project objects, which build on it: a project object
// (TKClass_DatabaseProject) bound to a project database, opened from its parameters or created
// in the database. The project layer implements the interface and installs it at start; until
// then none is installed and every operation raises (no project can be opened).
class IKolvexProjectObjects {
public:
    // A new, unopened project object with a copy of the parameters, bound to the database. The
    // item is the list entry it will belong to (not owned; none for a temporary project); the
    // caller owns the result.
    virtual TKOwned<TK_Kolvex> NewProject(TPJO_Database& Database, const TKClass_ProjectParams& Params,
                                          TK_Kolvex* DatabaseItem) = 0;
    // The parameters of the project object (not owned by the caller).
    virtual TKClass_ProjectParams& ProjectParamsOf(TK_Kolvex& Project) = 0;
    // Opens the project from its parameters (raises when it cannot be opened).
    virtual void PROJECT_Open(TK_Kolvex& Project) = 0;
    // Registers the project in its database (with CreateID under a new id the database draws),
    // under the action window; raises when it cannot be created.
    virtual void CREATE_Project(TK_Kolvex& Project, bool CreateID) = 0;
    // Reads the register row of the object number into the project's register info; raises
    // EKolvexError 2025 when the project has no such object. Here it raises: no project layer
    // reads objects.
    virtual void LOCREG_ReadInfo(TK_Kolvex& Project, qint16 LocID, TPJ_LocRegLoadSet LoadSet, TUnitType UnitType);
    // The project database the project is bound to (not owned); none here.
    virtual TPJO_Database* DatabaseOf(TK_Kolvex& Project);
    // A new empty project object (TKClass_KolvexObject); the caller owns it. Here it raises.
    virtual TKOwned<TK_Kolvex> NewKolvexObject();
    // Loads the object LocID of the project with all its tables, type, creation date and
    // register options as the project's register info holds them (the caller reads it first
    // with LOCREG_ReadInfo). Here it raises.
    virtual void OBJECT_Load(TK_Kolvex& Project, TK_Kolvex& KolvexObject, qint16 LocID);
    // Writes the object's changed register row and tables (asking first with CheckAutoSave);
    // whether it saved. Here it raises.
    virtual bool OBJECT_SaveUpdates(TK_Kolvex& Project, TK_Kolvex& KolvexObject, bool CheckAutoSave);
    // A new project object, initialised as the new object LocID of the project with the type
    // ObjectType in the version of the project database's type definitions; the caller owns it.
    // Raises EKolvexError 1911 when the database does not define the type. Here it raises: no
    // project layer creates objects.
    virtual TKOwned<TK_Kolvex> NewObjectInProject(TK_Kolvex& Project, qint32 LocID, const QString& ObjectType);
    // Adds a new object of the type to the project under LocID (-1: the next free number) in the
    // unit system, its tables written with DoInitialInsert; returns its number. Here it raises.
    virtual qint16 OBJECT_AddNew(TK_Kolvex& Project, const QString& ObjectType, TUnitType UnitType,
                                 bool DoInitialInsert, qint16 LocID);
    // Deletes the object with all its data, with RemoveFromGroups also from the project's object
    // groups. Here it raises.
    virtual void OBJECT_DeleteObject(TK_Kolvex& Project, qint16 LocID, bool RemoveFromGroups);

    // --- Object data, as the customer calculations of the database read and fill it. Each
    // raises here: no project layer holds objects.
    // Reads the register row of LocID, then loads the object with all its tables (2025 when the
    // project has no such object).
    virtual void OBJECT_LoadByID(TK_Kolvex& Project, TK_Kolvex& KolvexObject, qint16 LocID);
    // The ground level of the object.
    virtual double GENDATA_GetElevation(const TK_Kolvex& KolvexObject);
    // Writes the text to every general-data table of the object that has the field.
    virtual void GENDATA_SetFieldContent(TK_Kolvex& KolvexObject, const QString& FieldName, const QString& Content);
    // Adds a field to the object's general-data structure and table unless it has one of that
    // name.
    virtual void RUNTIME_AddGenDataField(TK_Kolvex& KolvexObject, const QString& FieldName, const QString& FieldType,
                                         quint8 FieldLen, quint8 FieldDec, const QString& FieldLong);
    // The object's own type definition (not owned) and its object type.
    virtual TKClass_ObjectTypeDefinitions* ObjectTypeDefinitionsOf(TK_Kolvex& KolvexObject);
    virtual QString ObjectDescriptorOf(const TK_Kolvex& KolvexObject);
    // The object's table of the descriptor (the temporary layer tables "SV_V" + id too); none
    // when it has none.
    virtual TKClass_Table* TABLES_FindTable(const TK_Kolvex& KolvexObject, const QString& TableDescriptor);
    // A new table of the object with a copy of the structure, which is one of the object's own
    // type definition.
    virtual TKClass_Table* TABLES_CreateObjectTable(TK_Kolvex& KolvexObject, const TKClass_TableStructure& Structure);

    // --- Whole objects carried as class XML (database objects, class id 1068). Each raises
    // here: no project layer holds objects.
    // The object LocID of the project, whose register row the caller has read
    // (LOCREG_ReadInfo), as a new database object with its parameters, type, measurement
    // description, tables, layer data and measurements; the caller owns it.
    virtual TKOwned<TK_Kolvex> ReadDatabaseObject(TK_Kolvex& Project, qint16 LocID);
    // Inserts the database object of the class XML text as a new object: into the project of
    // DestinationProject, or, without one, under a free unique object id of the database.
    // Returns the new object's project id followed by its number in four digits. Nothing is
    // left of the new object when this fails.
    virtual QString InsertDatabaseObject(TPJO_Database& Database, TKClass_ProjectParams* DestinationProject,
                                         const QString& ObjectData);

protected:
    virtual ~IKolvexProjectObjects() = default;
};

// The installed project objects (not owned), or none; Install returns the previous one.
IKolvexProjectObjects* KolvexProjectObjects();
IKolvexProjectObjects* InstallKolvexProjectObjects(IKolvexProjectObjects* ProjectObjects);
// The installed project objects; raises EKolvexError when none is installed.
IKolvexProjectObjects& ProjectObjectsNeeded();
