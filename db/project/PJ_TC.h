#pragma once

#include "config/KolvexConfigServices.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_ClassDescriptor.h"
#include "db/bas/KDO_BASE.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <utility>

class TKClass_MeasurementDescription;
class TKClass_Table;
class TKClass_TableStructure;
class TKClass_TableStructures;

// Tells the main window that a database was opened. The database dialogs install the handler
// at start; it queues the message with its own copy of the name. Without a handler nothing is
// told. Returns the previous handler.
using TPJODatabaseOpenedHandler = std::function<void(const QString& DatabaseName)>;
TPJODatabaseOpenedHandler SetPJODatabaseOpenedHandler(TPJODatabaseOpenedHandler Handler);

// The project database: one configured or file database with what the program reads out of it
// once it is open (the object types stored in it, its measurement description, the structures
// of its system tables as found, the rights of the current user and its system information).
// Opening (KolvexOpen) checks the system tables, refuses databases of a newer version, loads
// the object types and applies the rights; closing resets all of it.
//
// Writes respect the status bit 0 (IsReadOnly): on such a database nothing runs an UPDATE or a
// DDL statement. A system or object table that would be created is only looked for; a missing
// one is left out (what needs it finds it absent) and named in one warning.
//
// Values in conditions (project ids, measuring-point ids, descriptors, user names) are bound as
// parameters; the condition texts this class hands out quote them with inner quotes doubled.
class TPJO_Database : public TKDOBASDatabase {
public:
    TPJO_Database(TKDO_DataBaseType ADatabaseType, const QString& ADatabaseName);
    ~TPJO_Database() override;

    // --- Construction, reset, opening (PJ_TC.cpp).
    void ResetParams();
    void KDO_CloseDataBase() override;
    // Opens the database from its configured definition, or with a file name as a database
    // file; does nothing when it is open. A failure after connecting closes and resets it.
    void KolvexOpen(bool SkipLogin, const QString& MDBFileName = QString());

    // --- Status and rights.
    bool IsReadOnly() const;
    void SetReadOnly(bool Value);
    bool OnlyQuerys() const;
    bool OnlyQuerysAndLocs() const;
    bool CanCopyProject() const;
    bool AllowDatTypMan() const;
    bool CanProjectCreateDelete() const;
    bool LocDataReadOnly() const;
    bool ADCReadOnly() const;
    bool CanAddLoc() const;
    bool CanDeleteLoc() const;
    bool CanDupLoc() const;
    bool AllowPrjCreate() const;
    bool AllowPrjDelete() const;
    bool HasDatTypes() const;
    bool EmptyDatabase() const;
    bool AllowKQ() const { return true; }
    bool KOM_AddDBQueries() const;
    bool AllowArcGIS() const;

    // --- Customer procedures (text compared ignoring case).
    bool LocCreatePRAD() const;
    bool LocEditVOSK() const;
    bool LocEditLXVN() const;
    bool LocEditMEDRO() const;

    // --- Settings of the current user, under "Database" and the database name.
    bool DetailsInObjectManager() const;

    // --- Tables and conditions.
    TKOwned<TKClass_Table> CreateTableFromDatabaseStr(const QString& StrDesc) const;
    static TKOwned<TKClass_Table> CreateTableFromSystemStr(const QString& StrDesc);
    // "(PRJ_ID = '<id>')", inner quotes doubled.
    static QString GetSQLPrjID(const QString& APrjID);
    // The quoted LIKE pattern of the measuring points of an object.
    QString GetSQLINVIDJoker(const QString& PrjID, qint32 ObjectID) const;

    // --- System information (PJ_TC_SysInfo.cpp).
    void SYSINFO_Init();
    void SYSINFO_CreateTable();
    void SYSINFO_Read();
    void SYSINFO_WriteDBVersion(qint32 Value);
    void SYSINFO_CheckDBVersion();

    // --- System and object-type tables (PJ_TC_Tables.cpp).
    void TABLES_CheckSystemTable(const QString& Pool, const QString& TabName, TDDLAction DDLAction,
                                 TCheckTableOptions Options);
    void TABLES_CheckSystemTables(bool PrepareNewDatabase);
    void TABLES_UniquePrepareDatabase();
    void TABLES_CheckObjectTypeTables(const QString& ObjectTypeDesc, const QString& PathRoot,
                                      bool AppendPrjIDInOneTabSetDB);
    void TABLES_CheckObjectTypeLOCTables(const QString& ObjectTypeDesc);
    void TABLES_CheckObjectTypeADCTables(const QString& ObjectTypeDesc);
    TKClass_TableStructure* TABLES_GetHeadTabStructByOTDescriptor(const QString& AObjectTypeDesc) const;

    // --- User rights (PJ_TC_UserRights.cpp).
    void USERRIGHTS_Check(bool IsEmptyOneTableDB);
    void USERRIGHTS_LoadFromDatabase(bool IsEmptyOneTableDB);
    void USERRIGHTS_CheckDBConfig();
    qint32 USERRIGHTS_CheckProjectConfig(const QString& PRJID, qint32 PrjOpt) const;
    bool USERRIGHTS_IsHiddenMethod(qint32 MethodVUID) const;
    bool USERRIGHTS_IsUserMethod(qint32 MethodVUID) const;
    QString USERRIGHTS_GetLabParams() const;

    // --- Object register (PJ_TC_Location.cpp).
    // The next object number of a database with unique object ids, split into the project id
    // (its first six digits) and the object id (its last four).
    qint64 LOCATION_GetFreeUniqueID(QString& PrjID, qint32& LocID);
    QString LOCATION_GetObjectTypeDesc(const QString& PrjID, qint32 LocID);
    void LOCATION_GetCoords(const QString& INVID, double& XCoord, double& YCoord);
    void LOCATION_ReadREGInfo(const TStringList& INVIDList, const QString& From, const QString& Fields,
                              const QString& INVIDPrefix, TKClass_Table& ResultTable);
    // Sets each entry's value (name=value form, the name the id) to the display name.
    void LOCATION_ReadREGNames(quint8 ObjectType, TStringList& INVIDList);
    qint32 LOCATION_GetNextARNUM(const QString& GENTABNAME, const QString& INVID, const QString& TK25,
                                 const QString& ARFACH);
    bool LOCATION_HasARNUM(const QString& GENTABNAME, const QString& INVID, const QString& TK25,
                           const QString& ARFACH, const QString& ARNUM);
    bool LOCATION_HasENWNR(const QString& GENTABNAME, const QString& INVID, const QString& ENWNR,
                           const QString& LFDENWNR);
    bool LOCATION_HasDuplicateCoordinates(const QString& INVID, double XCoord, double YCoord, QString& ALongName);

    // --- Information queries (PJ_TC_Info.cpp).
    qint32 INFO_GetValueList(const QString& APrjID, const QString& Pool, const QString& TabField,
                             const QString& Clausel, bool Distinct, TStringList& ValueList);
    bool INFO_ObjektHasRecords(const QString& TabName, const QString& Field, const QString& Where);
    bool INFO_LocationHasINV(const QString& PRJID, qint32 LocID);
    bool INFO_MesPointHasINV(const QString& INVID);
    bool INFO_LocationHasADC(const QString& PRJID, qint32 LocID);
    bool INFO_MesPointHasADC(const QString& INVID);
    bool INFO_ProjektHasADC(const QString& PRJID);
    bool INFO_DataBaseHasADC();

    // --- Object types stored in the database (PJ_TC_LocType.cpp).
    void LOCTYPE_LoadSystemData(const QString& PathRoot, bool CallFromLTPCreator);
    void LOCTYPE_LoadSystemDataKolvexDB();
    bool LOCTYPE_IsInDatabase(const QString& TheLTPDesc);
    void LOCTYPE_AddToDatabase(const QString& ObjectTypeDesc, IKolvexObjectTypeDefinitions& ObjectTypeDefs);
    qint32 LOCTYPE_Register(const QString& NewLTP, const IKolvexObjectTypeDefinitions* SourceDefs, bool MustExists);
    void LOCTYPE_CorrectOENRMLOC();
    bool LOCTYPE_HasPendraObjects() const;

    // --- Steps of the opening that other families fill. Each does nothing yet and leaves its
    // flags false.
    void PRJMAN_CheckProjectManagerQUARNE(bool IsEmptyOneTableDB);   // PJ_TC_ProjectManager.cpp
    void MEASUREMENTS_LoadSystemData();                               // PJ_TC_Measurements.cpp
    void PRJDEF_LoadDatabaseDEFs();                                   // PJ_TC_PrjDefs.cpp
    void LAYERQUERIES_CheckTables(bool IsEmptyOneTableDB);            // PJ_TC_LayerQueries.cpp
    void DOCUMENTS_Check(bool IsEmptyOneTableDB);                     // PJ_TC_Documents.cpp
    // The positions of the sample register's two optional columns.
    void MEASUREMENTS_SetMESREGFieldIndexes();

    // --- What the database holds while open.
    IKolvexUserRights& UserRights() const { return *FUserRights; }
    TKClass_Table* SysInfo() const { return FSysInfo.get(); }
    qint32 CheckedDBVersion() const { return FCheckedDBVersion; }
    IKolvexObjectTypeDefinitions& DatabaseOTD() const { return *FDatabaseOTD; }
    TKClass_MeasurementDescription& DatabaseINV() const { return *FDatabaseINV; }
    TKClass_TableStructures& DatabaseStructures() const { return *FDatabaseStructures; }

    qint32 FMESREGField_PARSMPID = -1;
    qint32 FMESREGField_KOLVEXGUID = -1;
    bool HasKLQTabs = false;
    bool HasADCTabs = false;
    qint32 LastPrjDefObjID = 0;
    qint32 LastADCObjID = 0;
    bool KOMVisible = true;
    bool DuplicateName = false;
    bool ChartWeaverCertified = false;
    TStringList DatDictObjectTypes;
    bool QUARNEProjectManager = false;

protected:
    // The start of a parameter name past every result column: a text bound under it is bound as
    // text whatever the result columns are.
    static constexpr qint32 kParamBase = 1000;
    static QString Param(qsizetype index) { return QStringLiteral(":P") + QString::number(kParamBase + index); }

    // The first column of every row of a query whose texts Values are bound as the parameters
    // Param(0), Param(1) ...; returns the number of rows. Without a list only the rows count.
    qint32 ReadBoundValues(const QString& SQL, const QStringList& Values, TStringList* ValueList);
    // The rows of the query with bound texts into the table: its columns extend the fields, the
    // rows replace the records or follow them. Returns the number of rows.
    qint32 ReadBoundTableData(const QString& SQL, const QStringList& Values, TKClass_Table& DestTable,
                              bool AppendData);
    // The first ReadColumns columns of each row, as texts.
    QList<QStringList> ReadBoundRows(const QString& SQL, const QStringList& Values, qint32 ReadColumns);
    // Runs one execute command with one parameter row of the texts.
    void ExecuteBound(const QString& SQL, const QStringList& Values);

    // SELECT Fields over the object type's table GENTABNAME joined with the object register, for
    // the rows of other objects (INVID differs) whose fields equal the values: a value of a
    // number field written as a number (raising when it is none), any other bound as text into
    // Bound (which starts with the id).
    QString GeneralDataQuery(const QString& Fields, const QString& GENTABNAME, const QString& INVID,
                             const QList<std::pair<QString, QString>>& Equal, QStringList& Bound) const;

    // Warns once that the tables could not be found (8502 per table).
    static void WarnMissingTables(const QStringList& TableNames);

private:
    struct TOpenSteps;
    void DetectUniqueLocationID();
    // The one-table-set name of a system table from pool and descriptor (unless the options
    // ask for the names of the object-type creator).
    QString SystemTableName(const QString& Pool, const QString& TabName, TCheckTableOptions Options) const;
    // One DDL check of a table. On a read-only database a check-or-create only checks an
    // existing table; false (nothing run) when the table is missing there.
    bool RunTableCheck(TKDO_DF_DDLCommand& Command);

    TKolvexUserRightsPtr FUserRights;
    TKOwned<TKClass_Table> FSysInfo;
    qint32 FCheckedDBVersion = 0;
    TKolvexObjectTypeDefinitionsPtr FDatabaseOTD;
    TKOwned<TKClass_MeasurementDescription> FDatabaseINV;
    TKOwned<TKClass_TableStructures> FDatabaseStructures;
    // Tables a read-only database lacks, gathered for one warning.
    QStringList FMissingTables;
};
