#pragma once

#include "config/KolvexConfigServices.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_ClassDescriptor.h"
#include "core/model/TK_KolvexStream.h"
#include "db/bas/KDO_BASE.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_MesTypes.h"
#include "db/project/PJ_Services.h"
#include "documents/TADCObjectTypeDefs.h"
#include "tables/K3_TC.h"
#include "tables/TK_TableData.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>
#include <vector>
#include <utility>

class IKolvexSingleQuery;
class TADCAliasNames;
class TADCObject;
class TADCObjects;
class TADCTreeEntry;
class TADCLinkColl;
struct TADCLinkInfo;
class TADCObjectsCache;
class TKClass_DOSVGeothermic;
class TKClass_FieldDef;
class TKClass_MeasurementDataType;
class TKClass_Record;
class QDateTime;
class TKClass_MeasurementDescription;
class TKClass_ProjectParams;
class TKClass_Table;
class TKClass_TableStructure;
class TKClass_TableStructures;
class TKE_CustomListView;
class TK_Kolvex;
class TPJO_PrjDefObj;
class TPJO_PrjDefs;

// Tells the main window that a database was opened. The database dialogs install the handler
// at start; it queues the message with its own copy of the name. Without a handler nothing is
// told. Returns the previous handler.
using TPJODatabaseOpenedHandler = std::function<void(const QString& DatabaseName)>;
TPJODatabaseOpenedHandler SetPJODatabaseOpenedHandler(TPJODatabaseOpenedHandler Handler);

// A project named in one text: type, database, project id and name separated by ",".
struct TPJ_MiniPrjParam {
    qint32 PrjType = 0;
    QString DBName;
    QString PrjIdent;
    QString PrjName;
};
// All fields empty for a text without ","; otherwise the type is the first character as a
// digit (0 for another character) and the parts after the first "," are the database, the id
// and the name (up to a fourth comma), each at most 255 characters.
TPJ_MiniPrjParam PJ_ParseMiniPrjParam(const QString& Text);

// The clock of new project ids: the local date and time. Tests install a fixed one; an empty
// clock restores the system clock. Returns the previous clock.
using TPJOClock = std::function<QDateTime()>;
TPJOClock SetPJOProjectIDClock(TPJOClock Clock);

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
    // The quoted LIKE pattern of the measuring points of an object; where the project id holds a
    // wildcard of the database, the pattern escapes it and ends with its ESCAPE clause.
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

    // --- Project manager and project list (PJ_TC_ProjectManager.cpp). The project manager
    // table LOCPRMGR is named with the database owner only. Project collections are a
    // TKClass_ProjectList or a TKClass_DatabaseProjects.
    // Makes sure the project manager table exists (created when missing) and its structure
    // PRJMGR is registered; 1984 on failure.
    void PRJMAN_Prepare();
    // Whether the project manager carries the geotechnical project columns, decided at open.
    void PRJMAN_CheckProjectManagerQUARNE(bool IsEmptyOneTableDB);
    // Raises 1986 (within 1987) when the project manager holds the id.
    void PRJMAN_PrjIdExist(const QString& PrjID);
    // Writes the project row: 1 update, 2 insert, 3 delete. Nothing before PRJMAN_Prepare.
    void PRJMAN_HandleProjectParams(qint32 Action, const TKClass_ProjectParams& ProjectParams);
    // A new six-character project id from the clock: the seconds since 01.01.2005 in base 35
    // ("0" to "9", "A" to "Y"), least significant digit first, padded with "0"; "030164" when
    // the clock fails. Two calls in the same second give the same id.
    static QString PRJMAN_GeneratePrjID();
    // The id of the number as PRJMAN_GeneratePrjID writes it.
    static QString PRJMAN_PrjIDFromNumber(quint32 Number);
    // The id for a new project: the generated id, else the next numbers in turn until the
    // project manager does not hold it. 1986 when none of a thousand candidates is free.
    QString PRJMAN_GenerateFreePrjID();
    // The table or view that lists the projects (registered as "$ProjectListSource" on first
    // use), or empty when the database has no project list.
    QString PRJMAN_CheckProjectListSource();
    // Appends the projects of the list source, in the user's order and filtered by the user's
    // condition unless IgnoreConfigWhere; hidden projects and repeated ids are left out.
    void PRJMAN_GetTableData(TK_Kolvex& ProjectList, bool IgnoreConfigWhere);
    // PRJMAN_GetTableData unless the user switched the project list off (IgnoreDBProp reads
    // it anyway).
    void PRJMAN_ReadProjectList(TK_Kolvex& ProjectList, bool IgnoreDBProp, bool IgnoreConfigWhere);
    // One item per project: caption the name, one sub-item the id; inside one update bracket.
    void PRJMAN_CreatePrjListLV(TKE_CustomListView& LV, bool IgnoreDBProp, bool IgnoreConfigWhere);
    // The id as the project list shows it: upper case, padded with "?" to six characters. The
    // project parameters keep the stored id, which every condition uses.
    static QString PRJMAN_DisplayPrjID(const QString& PrjID);
    // The project-list settings of the current user.
    bool RegGetShowProjectList() const;
    qint32 RegGetPrjOrder() const;
    qint32 RegGetPrjVis() const;
    QString RegGetPrjWhere() const;
    QString RegGetPrjVisDef() const;
    // The text of a project node, by "VisualDefinition" or "ProjectListVisual".
    QString GetKOMNodeText(const TKClass_ProjectParams& ProjectParams) const;
    // Deletes the project with all its rows, in one transaction where the database allows;
    // the registration goes last, so a failure keeps the project listed (2032).
    void PROJECT_Delete(const TKClass_ProjectParams& ProjectParams);

    // --- Stored queries and groups (PJ_TC_PrjDefs.cpp). Pools are a project id or "DBDEF".
    qint32 PRJDEF_GetFirstFreeID();
    bool PRJDEF_CanModify(const TPJO_PrjDefObj& APrjDef) const;
    // 1 insert, 2 update, 3 delete. A deleted definition is removed from FromPrjDefs (when
    // given) and freed, and APrjDef becomes none. After an insert or update the definition's
    // query is written into OBJ_DATA.
    void PRJDEF_HandleData(qint32 Action, const QString& Bedingung, TPJO_PrjDefObj*& APrjDef,
                           TPJO_PrjDefs* FromPrjDefs);
    // Appends the definitions of the pool, without their queries. ExtClausel is an SQL
    // condition of the caller's own (no outside values).
    void PRJDEF_LoadInfo(const QString& PRJ_ID, const QString& ExtClausel, bool IgnoreOwner, TPJO_PrjDefs& DestPrjDef);
    // Loads the query of the definition from OBJ_DATA (2343 on failure).
    void PRJDEF_LoadData(const QString& Bedingung, TPJO_PrjDefObj& APrjDef, const TSTMIdf& ASTMIdf);
    void PRJDEF_LoadDatabaseDEFs();
    // Copies the stored queries and groups of the list from the source project into the
    // destination database and project.
    void PRJDEF_CopyDEFs(TPJO_PrjDefs& Defs, TPJO_Database& DestDB, const TKClass_ProjectParams& DestProjectParams,
                         const QString& SourcePRJID, const QString& DestPRJID);
    void PRJDEF_CopyDatabaseDEFs(TPJO_Database& DestDB);
    TPJO_PrjDefObj* PRJDEF_CreateObjectTypeQuery(TPJO_PrjDefs& Destination, const QString& ObjectTypeDesc);
    TPJO_PrjDefObj* PRJDEF_CreateInvTypeQuery(TPJO_PrjDefs& Destination, const QString& InvTypeDesc);
    void PRJDEF_CreateInvTypeQueriesForObjectType(TPJO_PrjDefs& Destination, const QString& ObjectTypeDesc);
    void PRJDEF_CreateDefaultProjectQueries(const QString& PRJID, TPJO_PrjDefs& Destination);
    TPJO_PrjDefObj* PRJDEF_AddQuery(TKQ_QueryExecuteType ExecuteType, TKQ_QueryResultType ResultType,
                                    const QString& AName, const QString& Pool, TPJO_PrjDefs& Destination);
    // A stored copy of the query under the pool.
    TPJO_PrjDefObj* PRJDEF_AddQuery(const TK_Kolvex& Query, const QString& Pool, TPJO_PrjDefs& Destination);
    TPJO_PrjDefObj* PRJDEF_AddDatabaseQuery(TKQ_QueryExecuteType ExecuteType, TKQ_QueryResultType ResultType,
                                            const QString& AName);
    // Removes the object (-1: every object of the project) from the stored groups of its
    // project and of the database; failures of single groups are ignored.
    void PRJDEF_DeleteObjectsInGroups(const QString& ObjectProjectID, qint32 ObjectLocID);

    // --- Layer-query tables and plug-in parameters (PJ_TC_LayerQueries.cpp).
    void LAYERQUERIES_CheckTables(bool IsEmptyOneTableDB);
    void LAYERQUERIES_PrepareTables(TDDLAction DDLAction);
    // A table of the KLQEXEC structure with the executed queries; none before the tables
    // were prepared.
    void LAYERQUERIES_GetExecutedQueries(TKOwned<TKClass_Table>& DestTable);
    void LAYERQUERIES_DeleteExecutedQuery(qint32 KLQ_ID);
    // The parameter text of a report plug-in. It carries the login of the database: hand it to
    // the plug-in only (IKolvexReportPlugin), never to a file, a log or the SQL trace.
    void PLUGIN_GetParams(TStringList& Params, const TStringList& ObjectIDs, const QString& PluginModul,
                          IKolvexSingleQuery* SQuery);

    // --- The document archive tables (PJ_TC_Documents.cpp).
    // Checks the archive tables at open (not for an empty one-table database); a failure leaves
    // HasADCTabs false.
    void DOCUMENTS_Check(bool IsEmptyOneTableDB);
    // Checks or creates the four archive tables, registers their structures and reads the aliases.
    void DOCUMENTS_CheckOrCreateADCTables(TDDLAction DDLAction);
    // The database's own document-type definitions, else the configuration's; none without either.
    const TADCObjectTypeDefs* DOCUMENTS_GetObjectTypeDefs() const;
    bool DOCUMENTS_CanUse() const;
    void DOCUMENTS_GetTypeInfo(const QString& DocType, TADCAddObjectInfo& Info) const;
    qint32 DOCUMENTS_MaxDocumentSize(const QString& DocType) const;  // kilobytes
    void DOCUMENTS_GetTypeIncludeFilter(QString& Filter) const;
    const TStringList* DOCUMENTS_GetConfigTree(TADC_TreeEntryType Level) const;
    // The owner of a link level: 0 object, 1 project, 2 database, 3 measuring point.
    static void DOCUMENTS_GetADCLinkInfo(qint32 Level, const QString& BasicINVID, const QString& PointINVID,
                                         QString& PRJID, QString& INVID);
    // The ids of the link rows that match the condition (SQL built by the caller); 0 without tables.
    qint32 DOCUMENTS_GetADCObjectIDs(const QString& Condition, TStringList& IDs);
    // Deletes the documents (data, link and description rows) and folder trees of a project
    // (LOCID -1) or of an object, in one transaction.
    void DOCUMENTS_DeleteADCObjects(const QString& PRJID, qint32 LOCID);
    // Folder aliases: the alias table's rows, the alias list rebuilt from them, and file names.
    void DOCUMENTS_ReadADCAliasNames(TKClass_Table& Table);
    void DOCUMENTS_GetADCAliasNames();
    QString DOCUMENTS_GetADCAliasFileName(const QString& FileName) const;
    QString DOCUMENTS_GetADCRealFileName(const QString& FileName) const;
    TADCAliasNames& ADCAliasNames() const { return *FADCAliasNames; }
    // Document rows and data (PJ_TC_DocumentData.cpp). Writing reads the data back and compares
    // the size (2872), every failure wrapped in 2873; reading raises 2886 for empty data, wrapped
    // in 2859.
    void DOCUMENTS_HandleDocumentData(TExeCmdAction Action, const TADCObject& Document, bool AddData);
    void DOCUMENTS_HandleADCLink(TExeCmdAction Action, const TADCObject& Document);
    void DOCUMENTS_WriteDocumentData(TADCObject& Document);
    void DOCUMENTS_ReadDocumentData(TADCObject& Document, bool Unpack);
    // Adds the document (new id, data row, data when AddData, link row) in one transaction.
    void DOCUMENTS_AddDocument(TADCObject& Document, bool AddData);
    // Deletes its link and data rows in one transaction.
    void DOCUMENTS_DeleteDocument(const TADCObject& Document);
    // Writes only the document's ADC_NAME.
    void DOCUMENTS_RenameDocument(const TADCObject& Document);
    // Replaces the data; true only when the new data were stored in the database or in a file.
    // Over the size limit, or when storing fails, the user is offered to save them as a file.
    bool DOCUMENTS_UpdateDocumentData(TADCObject& Document, const QByteArray& NewData, const QDateTime& NewDate);
    // A document of the owner from a row of the data table's fields 0 to 8 (as texts).
    std::unique_ptr<TADCObject> DOCUMENTS_CreateADCObjectFromRecord(const QStringList& Row, const QString& PRJID,
                                                                    const QString& INVID) const;
    // The documents of an owner (rows with a type), without their data, in id order.
    void DOCUMENTS_ReadDocumentInfos(const QString& PRJID, const QString& INVID,
                                     std::vector<std::unique_ptr<TADCObject>>& Documents);
    // The document of the id without owner; 2132 when there is none.
    std::unique_ptr<TADCObject> DOCUMENTS_GetADCObjectByID(qint32 ID);
    // Writes the document's data (read when not loaded) to a new temporary file (mode 0600, random
    // name, removed at exit) and returns its name.
    QString DOCUMENTS_SaveToTempFile(TADCObject& Document);
    // Opens the document in the desktop's viewer through the document opener: web links, linked
    // files (aliases resolved) and stored data by way of a temporary file. False when the user
    // declined; raises when the target is refused or cannot be opened.
    bool DOCUMENTS_OpenDocument(TADCObject& Document);
    // Folder trees, descriptions and look-ups (PJ_TC_DocumentStructure.cpp).
    // The owner's row of ADC_ADCSTRUC: insert (row and tree, clears NewDocTree), update (the
    // tree), delete, select (a stored tree of either form replaces the owner's; failures keep it).
    void DOCUMENTS_HandleStructure(TExeCmdAction Action, TADCObjects& Objects);
    // The owner's documents (bound to this database) appended to the list.
    void DOCUMENTS_ReadDocumentInfos(TADCObjects& Objects);
    // The owner's stored tree and documents, the tree checked against them.
    void DOCUMENTS_GetADCObjects(TADCObjects& Objects);
    // The table-type-33 structure of a description type; none for an unknown type.
    const TKClass_TableStructure* DOCUMENTS_GetDescriptionStructure(const QString& DescType) const;
    // Writes the description record (made when missing: ADC_ID at 0, the depths at 2 and 3).
    void DOCUMENTS_HandleDescription(TExeCmdAction Action, TADCObject& Document);
    // Reads the description record; a new one with only ADC_ID when there is no row.
    void DOCUMENTS_LoadDocumentDescription(TADCObject& Document);
    // The link rows matching the condition (SQL built by the caller); 0 without tables.
    qint32 DOCUMENTS_GetADCObjectIDsWithLinkInfo(const QString& Condition, TADCLinkColl& Links);
    // The documents of the ids (rows with a type), without owner.
    void DOCUMENTS_ReadADCObjectsByIDList(const QList<qint32>& IDs, std::vector<std::unique_ptr<TADCObject>>& Documents);
    // Files linked already (their ids) and files still to insert.
    void DOCUMENTS_CheckAlreadyInserted(const TADCObjects& Root, const TStringList& Names, TStringList& AlreadyIn,
                                        TStringList& ToInsert) const;
    qint32 DOCUMENTS_CheckAlreadyInsertedFile(const TADCObjects& Root, const QString& FileName) const;
    qint32 DOCUMENTS_CheckAlreadyInsertedURL(const TADCObjects& Root, const QString& URL) const;
    // Every linked file once (as stored with ShortPath, else the real name); links and entries
    // without document are skipped.
    void DOCUMENTS_GetLinkedADCFileNames(TStringList& Files, bool ShortPath);
    // Adds the aliases not known here (never "$%DBROOT$") to the list and the alias table.
    void DOCUMENTS_AddADCAliasNames(const TADCAliasNames& Source);
    // For a file-based database: asks (4062-4064) before a link outside the database folder.
    bool DOCUMENTS_WarningLinkFolder(const QString& LinkFileName);
    // Adds a web or file link at database level (8522 for an unknown description type) and
    // files it under "Linked Documents" of the database's stored tree (the parent's, when the
    // parent is the database; a project or object folder gets no entry it could not resolve).
    std::unique_ptr<TADCObject> DOCUMENTS_InsertLink(TADCObjects& ParentFolder, const QString& InputName, bool IsWebLink,
                                                     const QString& DescType);
    // InsertLink for an existing file; none otherwise.
    std::unique_ptr<TADCObject> DOCUMENTS_InsertDocumentLink(TADCObjects& ParentFolder, const QString& FileName,
                                                             const QString& DescType);
    // Moves the entries (the moved entry first given its destination parent) and their
    // documents to the destination owner: the link rows are re-linked first, and only once that
    // succeeded do the lists and trees change.
    void DOCUMENTS_ChangeADCLinks(TADCTreeEntry* MovedEntry, const std::vector<TADCTreeEntry*>& Entries,
                                  TADCObjects& Source, TADCObjects& Destination);
    // The linked owners below a level: project ids, INVIDs of a project, point INVIDs of an object.
    void DOCUMENTS_GetChildADCLinks(TADC_TreeEntryType Level, const QString& PRJID, qint32 LOCID, TStringList& Result);
    // Documents allowed on the node: archive in use, the node among the allowed ones and the
    // database holding document description types.
    bool DOCUMENTS_AllowOnNode(TADCObjectNode Node) const;
    // The node offers the document manager: archive in use, the node among the allowed ones and
    // description types in the database or, for the manager to register them, in the system.
    bool DOCUMENTS_OfferManagerOnNode(TADCObjectNode Node) const;
    bool DOCUMENTS_ShowDocumentsOnNode(TADCObjectNode Node) const;
    bool DOCUMENTS_CheckDocumentRefresh() const;
    // The owner entries of the linked owners below a level (database: projects, project:
    // objects, object: measuring points), named and marked read-only (PJ_TC_DocumentOwners.cpp).
    void DOCUMENTS_GetChildADCList(TADC_TreeEntryType Level, const QString& PRJID, qint32 LOCID, bool ParentReadOnly,
                                   std::vector<TADCLinkInfo>& Result);
    // The same for every possible owner below the level, linked or not.
    void DOCUMENTS_GetCompleteADCList(TADC_TreeEntryType Level, const QString& PRJID, qint32 LOCID,
                                      bool ParentReadOnly, std::vector<TADCLinkInfo>& Result);
    // Table forms of the data rows: fields 0 to LastField; the rows of the table's ids (field 0)
    // when it holds records, else all rows in id order. Returns the number of rows read.
    qint32 DOCUMENTS_GetADCDatas(TKClass_Table& Table, qint32 LastField);
    // A new table of the "ADCDATA" structure with the rows of the ids; none without the structure.
    TKOwned<TKClass_Table> DOCUMENTS_GetADCDatasByIDs(const QList<qint32>& IDs, qint32 LastField);
    // The rows of the links' ids into the table (its records replaced).
    qint32 DOCUMENTS_GetADCDatasByLinkList(const TADCLinkColl& Links, TKClass_Table& Table, qint32 LastField);
    // Preparation, display and saving (PJ_TC_DocumentDisplay.cpp).
    // The prepared content: a raster picture's data, else the information of 2920, 2198 or 2861
    // (type description and "Show document"); failures give 2859 with the details, raised only
    // with AdcPo_RaiseException.
    void DOCUMENTS_ADCPrepare(TADCObject& Document, TADC_PrepareOptions Options);
    // The file the document opens from: a link's real name, a linked file (1632 when missing), or
    // a new temporary file of stored data; failures wrapped in 2885.
    QString DOCUMENTS_ADCPrepareOLE(TADCObject& Document, bool RememberTempFile);
    // Prepares each document of the list under one progress ("Load document data", cancel
    // allowed); false when the user cancelled.
    bool DOCUMENTS_ADCPrepareList(const std::vector<TADCObject*>& Documents, TADC_PrepareOptions Options);
    bool DOCUMENTS_DisplayDocument(TADCObject& Document);
    // Finds the document by name at the object, its project and the database (links followed to
    // a higher level; 1370 when none) and shows it, or returns the portal's parameter text.
    QString DOCUMENTS_ShowDocument(const QString& LinkObjectID, const QString& DocumentName, bool BuildPortalParams);
    // The picture-log information of borehole images from their descriptions; documents without
    // depth fields, or with equal depths, leave the list.
    void DOCUMENTS_LoadBoreholeImageDescriptions(std::vector<std::unique_ptr<TADCObject>>& Documents);
    // The map display options ("EGISDISOPT") of the description; empty without.
    void DOCUMENTS_GetEGISDocInfo(TADCObject& Document, QString& DisplayOptions);
    void DOCUMENTS_SetEGISDocInfo(TADCObject& Document, const QString& DisplayOptions);
    // Writes the document (stored data or the linked file) to the file, keeping its date.
    void DOCUMENTS_SaveAs(TADCObject& Document, const QString& FileName);
    // Customer variants (PJ_TC_Customer.cpp). The MEDRO height of a point from the template
    // "MEDROGetHoehe" (5607 without it); -2001 without a row; error codes below -2000 are
    // returned as the height with ErrorMessage explaining them.
    double MEDRO_GetHoehe(double X, double Y, QString& ErrorMessage);
    // The cadastral district from "MEDROGetGemarkung"; 9137 without a row.
    QString MEDRO_GetGemarkung(double X, double Y);
    // Copying (PJ_TC_DocumentCopy.cpp). The links, rows (without data) and owners (trees read)
    // of the database's documents (no parameters), a project's (object -1) or an object's; with
    // BuildDocuments every row becomes a document of its owner.
    void DOCUMENTS_PrepareCopyADCs(const TKClass_ProjectParams* Params, qint32 ObjectNumber, bool BuildDocuments,
                                   TADCObjectsCache& Cache, std::vector<std::unique_ptr<TADCObject>>& Rows,
                                   TADCLinkColl& Links);
    // Description and data loaded; moved to the destination project and object when given.
    void DOCUMENTS_PrepareDocumentForCopy(TADCObject& Document, const TKClass_ProjectParams* DestParams,
                                          qint32 DestObject);
    // Copies the documents with their trees and aliases; a failure writes the trees of what was
    // copied before it passes on.
    void DOCUMENTS_CopyADCs(TPJO_Database& Destination, const TKClass_ProjectParams* SourceParams,
                            const TKClass_ProjectParams* DestParams, qint32 SourceObject, qint32 DestObject,
                            TCopyDocumentOptions Options);
    void DOCUMENTS_CopyDataBaseADCs(TPJO_Database& Destination);
    // The further project parameters from the HOMV workflow database: its procedure run for the
    // project alias, the first row's values from the second column on (4138 without a row, every
    // failure wrapped in 4137). The password of "HOMV_WFM_ADOConnection" may be a reference to
    // the stored secrets.
    void PROJECT_GetHOMV_WFM_Info(TKClass_ProjectParams& ProjectParams);
    // What runs the statement on the workflow database (tests); the default opens a database of
    // its own ("KOLVEX_WFMDB") and closes it on every path. Returns the previous one.
    using THOMVQueryProc = std::function<qint32(const QString& ConnectionString, const QString& SQL, TKClass_Table& Dest)>;
    static THOMVQueryProc SetHOMVQueryProc(THOMVQueryProc Proc);
    // The MD5 fingerprint of the row counts of the object-type and measurement tables (hex, lower
    // case); empty for a closed database.
    QString CHARTWEAVER_GetFingerPrint();
    // The geothermal site assessment (PJ_TC_CustomerDOSV.cpp): the objects of the search table
    // near the point become the run-time table "%SEARCHRESULT" of the destination object, their
    // layer conductivities the interval table "%GEOTHERMICLOG". The search table and its
    // coordinate fields must be a table and fields of the database's object types (1879, 7353);
    // the condition is a selection condition over that table's fields, evaluated on each
    // candidate (an unknown field: 7353). The coordinates are bound.
    void DOSV_CalculateGeothermic(const TKClass_DOSVGeothermic& DOSVGeothermic, TK_Kolvex& DestinationObject);
    // The file a document's data may be saved to (a save dialog); empty when cancelled.
    using TPJODocumentSaveHandler = std::function<QString(const TADCObject& Document)>;
    static TPJODocumentSaveHandler SetDocumentSaveHandler(TPJODocumentSaveHandler Handler);

    // --- Measurement system tables (PJ_TC_Measurements.cpp). Writers whose structure is
    // missing from DatabaseStructures do nothing.
    // Rebuilds DatabaseINV from the system tables and loads the data types' dictionaries;
    // raises on inconsistent tables with 6864 added.
    void MEASUREMENTS_LoadSystemData();
    bool MEASUREMENTS_DataTypeExist(const QString& DataTypeDesc);
    // The measuring-point types the measurement editor offers for the object type.
    void MEASUREMENTS_GetInvTypes(const QString& ObjectTypeDesc, IKolvexMESEditInvTypes& MESEditInvTypes);
    void MEASUREMENTS_DATTYPES(TExeCmdAction CmdAction, const TKClass_MeasurementDataType& DataType);
    // Delete and insert run in one command set, that is in one transaction.
    void MEASUREMENTS_STFGRP(TExeCmdAction CmdAction, const TKClass_MeasurementDataType& DataType);
    void MEASUREMENTS_MESSTRS(TExeCmdAction CmdAction, const TKClass_MeasurementDataType& DataType);
    void MEASUREMENTS_MESSTRS_FIELDUPDATE(const TKClass_MeasurementDataType& DataType, const TKClass_FieldDef& Field);
    void MEASUREMENTS_INVTYPESTABS(TExeCmdAction CmdAction, const QString& DataTypeDescriptor);
    void MEASUREMENTS_DATRELAT(TExeCmdAction CmdAction, const TKClass_MeasurementDataType& DataType);
    bool MEASUREMENTS_CheckDATRELAT();
    void MEASUREMENTS_LoadDataTypeDictionaries(TKClass_MeasurementDataType& DataType, QStringList& MissingDictionaries);
    void MEASUREMENTS_LoadDictionaries();
    static bool MEASUREMENTS_DataTypeNeedMESREGExtension(const TKClass_MeasurementDataType& DataType);
    bool MEASUREMENTS_DataBaseNeedMESREGExtension(const TKClass_MeasurementDataType& DataType) const;
    void MEASUREMENTS_DataTypeCheckMESREGExtension(const TKClass_MeasurementDataType& DataType);
    // The positions of the sample register's two optional columns.
    void MEASUREMENTS_SetMESREGFieldIndexes();
    void MEASUREMENTS_RemoveDataTypeStructures();
    void MEASUREMENTS_RemoveStaleDataTypeStructures();

    // --- Measurement records (PJ_TC_MesRecords.cpp).
    void MEASUREMENTS_CheckDataTypeStructures(TKClass_MeasurementDataType& DataType);
    void MEASUREMENTS_CheckComplexDataTypeStructures(TKClass_MeasurementDataType& DataType);
    TKClass_TableStructure* MEASUREMENTS_GetExtMesValStructure(const TKClass_MeasurementDataType& DataType,
                                                              QChar FieldType) const;
    bool MEASUREMENTS_CanCreateSDMTable(TKClass_MeasurementDataType& DataType);
    void MEASUREMENTS_CreateDataTypeTables(TKClass_MeasurementDataType& DataType);
    void MEASUREMENTS_DropDataTypeTables(const TKClass_MeasurementDataType& DataType);
    // Writes or deletes one sample in one transaction; a new sample id is taken inside it.
    void MEASUREMENTS_RecordAction(TKClass_MeasurementDataType& DataType, TKClass_Record& GRecord,
                                   TExeCmdAction CmdAction, TMESSaveOptions SaveOptions);
    void MEASUREMENTS_InsertTable(TKClass_MeasurementDataType& DataType, TKClass_Table& MesTable,
                                  quint16 ActionCaption, TMESSaveOptions SaveOptions);
    qint32 MEASUREMENTS_GetNewSMPID();
    void MEASUREMENTS_LoadMESREG(const QStringList& IDs, const TKClass_MeasurementDataType& DataType,
                                 TKClass_Table& DestinationTable, TSampleIDIndex& IDColl,
                                 TMESLoadOptions MESLoadOptions, bool SingleWildCardID);
    void MEASUREMENTS_LoadMESREG(const QString& INVID, const TKClass_MeasurementDataType& DataType,
                                 TKClass_Table& DestinationTable, TMESLoadOptions MESLoadOptions);
    // False when the user cancelled.
    bool MEASUREMENTS_LoadDataType(const QStringList& IDs, TKClass_MeasurementDataType& DataType,
                                   TKClass_Table& ResultTable, TMESLoadOptions MESLoadOptions, quint16 ActionCaption);
    bool MEASUREMENTS_LoadDataType(const QString& ID, TKClass_MeasurementDataType& DataType,
                                   TKClass_Table& ResultTable, TMESLoadOptions MESLoadOptions, quint16 ActionCaption);
    void MEASUREMENTS_LoadDataTypeValues(const QStringList& IDs, TKClass_MeasurementDataType& DataType,
                                         TMESLoadOptions MESLoadOptions, const TSampleIDIndex& IDColl,
                                         TKClass_Table& Table);
    void MEASUREMENTS_GetChildSMPIDs(const QString& DataTypeDesc, qint32 ParentSMPID, TStringList& SMPIds);
    qint32 MEASUREMENTS_CountRecords(const TKClass_MeasurementDataType& DataType);
    qint32 MEASUREMENTS_CountRecords(const QString& DataTypeDesc, const QString& InvTypeDesc);
    qint32 MEASUREMENTS_CountFieldValues(TKClass_MeasurementDataType& DataType, const QString& FieldName);

    // --- Data-type maintenance and conversion (PJ_TC_MesDataTypes.cpp).
    bool MEASUREMENTS_ROOT_AddDataType(const TKClass_MeasurementDataType& SourceDataType,
                                       TMESAddDataTypeOptions Options, const QStringList* SelectedFields);
    bool MEASUREMENTS_CreateDataType(TKClass_MeasurementDataType& DataType, TMESAddDataTypeOptions Options);
    void MEASUREMENTS_DeleteDataType(TKClass_MeasurementDataType& DataType);
    void MEASUREMENTS_ExtendDataType(const TKClass_MeasurementDataType& SourceDataType,
                                     const QStringList* SelectedFields);
    void MEASUREMENTS_DropDataTypeFields(TKClass_MeasurementDataType& DataType, const QStringList& DropFields);
    // The root data types with a standard measurement program that the object type offers in the
    // system configuration and this database lacks, each added with the fields of its standard
    // program (madtop_AskLDM), under the action window with cancel. A refused addition ends it.
    void MEASUREMENTS_AddObjectTypeMesProgDataTypes(const QString& ObjectType);
    void MEASUREMENTS_ExtendObjectsDataTypes(const QStringList& ObjectTypes, TPJO_Database& SourceDatabase,
                                             TCopyObjectOptions CopyObjectOptions);
    void MEASUREMENTS_ExtendObjectsDataTypes(const QString& ObjectType, TPJO_Database& SourceDatabase,
                                             TCopyObjectOptions CopyObjectOptions);
    // The data types of the object types that the condition (SQL of the caller's own) selects
    // in the source's object register, with their missing parameters.
    void MEASUREMENTS_AddDataTypes(TPJO_Database& SourceDatabase, const QString& ObjectTypeCondition);
    void MEASUREMENTS_ExtendDataTypeFromSource(const TKClass_MeasurementDataType& SourceDataType,
                                               TCopyObjectOptions CopyObjectOptions);
    void MEASUREMENTS_CopyObject(TPJO_Database& DestinationDatabase, const QString& SourceObjectType,
                                 const QString& SourceProjectID, const QString& DestinationProjectID,
                                 qint32 SourceObjectID, qint32 DestinationObjectID);
    void MEASUREMENTS_DeleteObject(const QString& ObjectType, const QString& ProjectID, qint32 ObjectID);
    // The measurement records of one measuring point (the data types of its object type).
    void MEASUREMENTS_DeleteMesPoint(const QString& ObjectType, const QString& INVID);
    void MEASUREMENTS_DeleteProject(const QString& ProjectID);
    void MEASUREMENTS_ChangeINVID(const QString& ObjectTypeDesc, const QString& OldINVID, const QString& NewINVID);
    bool MEASUREMENTS_ConvertDataModel(TKClass_MeasurementDataType& DataType,
                                       TMESDataModelConversion ConversionDirection);

    // --- What the database holds while open.
    IKolvexUserRights& UserRights() const { return *FUserRights; }
    TKClass_Table* SysInfo() const { return FSysInfo.get(); }
    qint32 CheckedDBVersion() const { return FCheckedDBVersion; }
    IKolvexObjectTypeDefinitions& DatabaseOTD() const { return *FDatabaseOTD; }
    TKClass_MeasurementDescription& DatabaseINV() const { return *FDatabaseINV; }
    TKClass_TableStructures& DatabaseStructures() const { return *FDatabaseStructures; }
    // The database-wide stored queries and groups.
    TPJO_PrjDefs& DatabaseDEF() const { return *FDatabaseDEF; }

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
    static constexpr qint32 kParamBase = kBoundParamBase;
    static QString Param(qsizetype index) { return BoundParam(index); }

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
    // A copy of the system structure PRJMGR under the descriptor (with the geotechnical
    // project columns when asked) checked against the table with the action; with Register the
    // copy, extended by the table's extra columns, joins DatabaseStructures. False, with nothing
    // run, when a read-only database lacks the table that would be created.
    bool CheckPRJMGRStructure(const QString& TableName, const QString& Descriptor, bool Geotechnical,
                              TDDLAction DDLAction, bool Register);
    qint32 PRJMAN_PrjIdRowCount(const QString& PrjID);
    // The database section's choice of the geotechnical project dialog for new databases.
    static bool GeotechnicalProjectDialogSetting();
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
    std::unique_ptr<TADCAliasNames> FADCAliasNames;
    TKOwned<TPJO_PrjDefs> FDatabaseDEF;
    // Tables a read-only database lacks, gathered for one warning.
    QStringList FMissingTables;
};
