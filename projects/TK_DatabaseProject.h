#pragma once

#include "core/model/TK_Kolvex.h"
#include "db/project/PJ_MesTypes.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_Services.h"
#include "tables/K3_TC.h"

#include <QtCore/QDateTime>
#include <QtCore/QFlags>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <bitset>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class IKolvexImportResultGroup;
class IKolvexObjectTypeDefinitions;
class TKClass_FieldDefs;
class TKClass_Invid;
class TKClass_KolvexObject;
class TKClass_TableStructure;
class TKClass_MeasurementDescription;
class TKClass_ProjectParams;
class TKClass_Table;
class TKClass_TableStructures;
class TKDODatabase;
class TKDO_DF_ExecuteCommandSet;
class TKDO_DF_ReadCommandSet;
class TPJO_Database;
class TPJO_PrjDefObj;
class TStringList;
class TSVO_SEPFltr;
struct TSTMIdf;

constexpr quint16 DatabaseProjectClassID = 1071;

// ---------------------------------------------------------------------------------------------
// The object register in memory.

// One filter (LOC_FILREG) or sample (LOC_PRBREG) row of an object.
class TPJO_IntervalRegInfo {
public:
    virtual ~TPJO_IntervalRegInfo() = default;

    // Top and bottom with two decimals and ".", trailing zeros dropped, joined by " - "; then
    // "m" for metric and "ft" for imperial units, nothing for the other unit types
    // (1.50 and 3.00 in metric: "1.5 - 3m").
    QString GetIntervall(TUnitType ADstUnitType) const;

    QString InvId;
    double InvZBeg = 0;
    double InvZEnd = 0;
    QString InvName;
};

class TPJO_FILRegInfo : public TPJO_IntervalRegInfo {};
class TPJO_PRBRegInfo : public TPJO_IntervalRegInfo {};

// The register rows of one object, cached per opened project: the object row of LocLocId, the
// filters of FilLocId and the samples of PrbLocId, each part independently (-1: none cached).
// Depths are held in DstUnitType; coordinates as stored.
class TPJO_LOCRegInfo {
public:
    TPJO_LOCRegInfo() = default;
    TPJO_LOCRegInfo(const TPJO_LOCRegInfo&) = delete;
    TPJO_LOCRegInfo& operator=(const TPJO_LOCRegInfo&) = delete;

    // The parts of the set; the empty set clears all three.
    void Clear(TPJ_LocRegClearSet ALocRegClearSet = {});

    TUnitType SrcUnitType() const { return FSrcUnit; }
    void SetSrcUnitType(TUnitType Value) { FSrcUnit = Value; }
    TUnitType DstUnitType() const { return FDstUnit; }
    void SetDstUnitType(TUnitType Value) { FDstUnit = Value; }

    // Bits 0 to 3 of the option word.
    bool LocIsReadOnly() const { return OptParam & 0x1; }
    bool LocIsNoDelete() const { return OptParam & 0x2; }
    bool ImperialUnit() const { return OptParam & 0x4; }
    bool ShowImperialUnit() const { return OptParam & 0x8; }
    bool CanDeleteLoc() const { return !LocIsReadOnly() && !LocIsNoDelete(); }
    // The object's documents are read-only.
    bool ADCReadOnly() const { return LocIsReadOnly(); }
    // From the stored to the shown unit; none for equal units and for any pair with
    // tuc_original or tuc_locreg.
    TUnitConversionType UnitConversionType() const;

    // The first filter (sample) whose id equals the id ignoring case; none.
    const TPJO_FILRegInfo* GetFilRegInvid(const QString& TheInvId) const;
    const TPJO_PRBRegInfo* GetPrbRegInvid(const QString& TheInvId) const;
    // Name, top and bottom of the matching filter or sample (by the register kind); empty or 0.
    QString GetInvName(const QString& AInvId, TMesPointRegType ARegTyp) const;
    double GetInvZBeg(const QString& AInvId, TMesPointRegType ARegTyp) const;
    double GetInvZEnd(const QString& AInvId, TMesPointRegType ARegTyp) const;
    // The matching entry's interval text in DstUnitType; empty otherwise.
    QString GetIntervall(const QString& AInvid, TMesPointRegType ARegTyp) const;
    // Clears the list; the object's INVID, or each filter's (sample's) id once in entry order.
    void GetRegTypInvidList(TStringList& AInvidList, TMesPointRegType ARegTyp) const;
    // The display name: A + " " + tab (WithTab) + ": " + " " + B, the parts by register kind
    // and sort order 0 or 1; empty for another kind or order.
    QString GetMstName(const QString& TheInvId, TMesPointRegType TheRegTyp, qint32 SortOrder, bool WithTab) const;
    // Lines "INVID<tab>visible text<tab>name" of the listed INVIDs (ignoring case).
    void GetNamesListDic(const TStringList& InputINVIDList, TMesPointRegType ARegTyp, TStringList& OutputList) const;
    // The visible name of the object or of one of its filters or samples, and its kind.
    QString GetVisualName(const QString& AInvid, TMesPointRegType& RegTyp) const;
    // One register value as text: LOCREG names and coordinates, FILREG and PRBREG name and
    // depths; empty for anything else.
    QString GetField(const QString& ATabDesc, const QString& AInvid, const QString& AField) const;

    qint32 LocLocId = -1;
    qint32 FilLocId = -1;
    qint32 PrbLocId = -1;
    QString LocType;
    QString InvID;
    qint32 OptParam = 0;
    double XCOORD = 0;
    double YCOORD = 0;
    double ZCOORDB = 0;
    double ZCOORDE = 0;
    bool HasCoordinates = false;
    QString ShortName;
    QString LongName;
    QString PhysFile;
    // In the order the database returned them.
    std::vector<std::unique_ptr<TPJO_FILRegInfo>> FilRegInfos;
    std::vector<std::unique_ptr<TPJO_PRBRegInfo>> PrbRegInfos;

private:
    const TPJO_IntervalRegInfo* FindInterval(const QString& AInvId, TMesPointRegType ARegTyp) const;

    TUnitType FSrcUnit = tuc_locreg;
    TUnitType FDstUnit = tuc_locreg;
};

// What writing an object's register row needs of the object. The project object implements it
// (its object parameters, general data and runtime fields).
class IKolvexRegisterObject {
public:
    // The object number (object parameter 2).
    virtual qint32 GetLocID() const = 0;
    // The object type descriptor.
    virtual QString GetObjectDescriptor() const = 0;
    // The object number as four digits, the object's inventory type and "000".
    virtual QString INVID_GetBasicInvID() const = 0;
    virtual quint32 LocRegOptions() const = 0;
    // The text of a general-data field; empty when the field is missing or empty.
    virtual QString GENDATA_GetFieldContent(const QString& FieldName) const = 0;
    // The creation date as "YYYYMMDD".
    virtual QString CreateDate() const = 0;

protected:
    ~IKolvexRegisterObject() = default;
};

// An extra condition of the object list built by the program itself: SQL over the register's
// columns whose values are bound, the value Values[i] under the name Param(i).
struct TPJO_SQLCondition {
    static QString Param(qsizetype index);
    QString Text;
    QStringList Values;
};

// A set of table types (0 to 255); the empty set of a load or save means all.
using TLTO_TabSet = std::bitset<256>;

enum TPJO_LockCheckMode : quint8 { lim_Check, lim_NoCheck };
// When intervals that other data depend on are marked: right after loading, or later with the
// runtime tables.
enum TPJO_LockInvMode : quint8 { lim_OnLoad, lim_OnRuntime };

// One condition of an identifier list: a field of the table, a comparison ("=", "<>", "<",
// "<=", ">", ">=", "LIKE") and a value, which is bound. The conditions are joined by " AND ".
struct TPJO_FieldFilter {
    QString Field;
    QString Operator;
    QString Value;
};
using TPJO_FieldFilters = QList<TPJO_FieldFilter>;

// The date and time that history rows carry; the current time when empty.
using TPJO_HistoryClock = std::function<QDateTime()>;

enum TPJO_SaveLOCOption : quint8 {
    slo_History = 1 << 0,        // changed tables with a history table also write their history
    slo_OnlyRegTabs = 1 << 1,    // only the register tables LOC_FILREG and LOC_PRBREG are written
    slo_ExtractDSBlobs = 1 << 2, // data-sequence values are written as rows, completely
};
Q_DECLARE_FLAGS(TPJO_SaveLOCOptions, TPJO_SaveLOCOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TPJO_SaveLOCOptions)

// The well-version tables (types 26 to 32): their record ids cannot be trusted, so saving
// rewrites them completely.
bool PJO_IsWellVersionTableType(quint16 TableType);
// The unversioned well tables (types 3 to 8 and 15), neither loaded nor saved while an object
// type has well versions.
bool PJO_IsUnversionedWellTableType(quint16 TableType);

// ---------------------------------------------------------------------------------------------
// Options of deleting an object: also remove it from the project's object groups; keep its
// measurement data.
enum TPJ_DeleteObjectOption : quint8 {
    doopt_CheckRemoveObjectFromGroups = 1u << 0,
    doopt_WithoutMeasurements = 1u << 1,
};
Q_DECLARE_FLAGS(TPJ_DeleteObjectOptions, TPJ_DeleteObjectOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TPJ_DeleteObjectOptions)

// How an object was changed before it is saved (defined with the project object).
enum TPJO_ImportLOCOption : quint8;
using TPJO_ImportLOCOptions = QFlags<TPJO_ImportLOCOption>;

// What creating an object with an inventory link takes, by name so that no two arguments can
// be swapped unnoticed.
struct TPJO_CreateWithInvParams {
    QString TheLTPDesc;
    TUnitType UnitType = tuc_metric;
    bool WithLink = false;
    quint16 LnkType = 12;   // table type of the link table
    QString AInv;           // INVID of the linked object
    QString AInvT;          // its description
    qint16 UsedLocID = -1;  // -1: the next free number
};

// One project opened in one project database (class id 1071). Every read and write of objects
// goes through it. Child 1 holds the project parameters; the database is attached, not owned.
//
// The sources are split by family: TK_DatabaseProject.cpp (class, rights, SQL helpers,
// opening, queries), TK_DatabaseProject_Register.cpp (the object register).
class TKClass_DatabaseProject : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DatabaseProject, TK_Kolvex)
public:
    static constexpr quint8 ObjProjectParams = 1;

    // --- Properties.
    TKClass_ProjectParams* ProjectParams() const;
    TKClass_ProjectParams* GetProjectParams() const { return ProjectParams(); }
    // The current object (owned); none.
    TK_Kolvex* CurrentLocation() const { return FLoadedLocation.get(); }
    TPJO_Database* Database() const { return ProjectDatabase; }
    TPJO_Database* GetDatabase() const { return ProjectDatabase; }
    // Attaches the database (not owned).
    void SetDatabase(TPJO_Database* Value) { ProjectDatabase = Value; }
    // The database list entry the project belongs to, its parent (not owned; the entry owns the
    // project); none for a temporary project.
    TK_Kolvex* DatabaseItem() const { return ParentKolvex; }
    void SetDatabaseItem(TK_Kolvex* Value) { ParentKolvex = Value; }
    // The attached database's name, else the database name of the parameters.
    QString DatabaseName() const;
    QString GetDatabaseName() const { return DatabaseName(); }
    // These need an attached database.
    IKolvexObjectTypeDefinitions& DatabaseOTD() const;
    TKClass_MeasurementDescription& DatabaseINV() const;
    TKClass_TableStructures& DatabaseStructures() const;
    QString ProjectID() const;
    QString GetProjectID() const { return ProjectID(); }
    QString ProjectName() const;
    QString GetProjectName() const { return ProjectName(); }
    // The condition that selects this project in project tables: "(PRJ_ID = '<id>')".
    QString ProjectIDClausel() const;
    // The project flag, else the attached database's read-only state.
    bool IsReadOnly() const;

    // --- Rights (no side effects).
    bool CanAddLocation() const;
    bool CanDelLocation() const;
    bool CanExpLocation() const;
    bool CanImpLocation() const;
    bool CanModifyQuery() const;
    bool MesDataReadOnly() const;
    bool HasDatTypes() const;
    bool IsWebServerDB() const;

    // --- Units and SQL helpers.
    // The unit in which objects are loaded: tuc_locreg resolved by the per-project setting
    // (ObjectUnitsType 1 under "Projects\<project id>": imperial when ObjectUnits is not 0,
    // else metric); every other unit as asked.
    TUnitType GetLoadUnitType(TUnitType WantedUnitType) const;
    // The physical SQL name of a project table (with a trailing blank).
    QString SQL_GetTableName(const QString& InTabName) const;
    // ProjectIDClausel + " AND (LOCID = <number>)".
    QString SQL_GetLocIDClausel(qint32 ALocID) const;
    // "1,<database>,<id>,<name>" and ",<alias>" when there is one; HasName := the name is
    // not empty. Needs an attached database.
    QString PROJECT_CreateString(bool& HasName) const;
    qint32 PROJECT_GetValueList(const QString& Pool, const QString& TabField, const QString& Clausel, bool Distinct,
                                TStringList& ValueList) const;

    // --- Opening. Runs under the action window ("Open project", two steps), which stops on
    // every path. Failures carry 1996 (the table was open elsewhere, 1881) or 1995.
    void PROJECT_Open();

    // --- The project's query definitions.
    TPJO_PrjDefs& PrjDEF() const { return *FPrjDEF; }
    TPJO_PrjDefObj* QUERREL_AddProjectQuery(TKQ_QueryExecuteType ExecuteType, TKQ_QueryResultType ResultType,
                                            const QString& AName);
    void QUERREL_ReadPrjDefData(TPJO_PrjDefObj& APrjDef, const TSTMIdf& ASTMIdf);
    // Replaces the generated "All objects" query by a copy of the system query marked as its
    // replacement; true when it did.
    bool QUERREL_CheckAllObjectsReplace();

    // --- The object register (TK_DatabaseProject_Register.cpp).
    TPJO_LOCRegInfo& LOCRegInfo() const { return *FLOCRegInfo; }
    // Fills the register info with the rows of the object; 2025 when it has no register row.
    void LOCREG_ReadInfo(qint16 LocID, TPJ_LocRegLoadSet ALocRegLoadSet, TUnitType UnitType);
    // LOCREG_ReadInfo in tuc_locreg; then the units as the object and the project's load unit say.
    void LOCREG_ReadInfoDynamicUnits(qint16 ALocID, TPJ_LocRegLoadSet ALocRegLoadSet);
    // A new table with the columns LOCID, LOCTYPE, LONGNAME, PHYSFILE, OPT_PARAM of the
    // project's objects (and the extra condition), ordered by SortField (a LOC_LOCREG column;
    // empty: LOCID). A sort field that is no column raises 1896; on any failure LocationList is
    // none and the failure passes on.
    void LOCREG_GetLocationList(TKOwned<TKClass_Table>& LocationList, const TPJO_SQLCondition& ExtClausel,
                                const QString& SortField);
    void LOCREG_FreeLocationList(TKOwned<TKClass_Table>& LocationList);
    // Writes the object's register row: 1 inserts, any other action updates. Failures carry 2018.
    void LOCREG_InsertUpdate(qint32 TheAction, const IKolvexRegisterObject& KolvexObject);
    // Deletes the object's filter, sample and object rows in one command set; afterwards (also
    // on failure) the register info is cleared.
    void OBJECT_DeleteRegisterRecords(qint32 AnLocID);

    // --- Loading an object (TK_DatabaseProject_Load.cpp). LoadTabs names the table types to
    // load (empty: all), SkipTabs those not to load. Failures carry 2014; the object may then
    // be partly loaded.
    void OBJECT_Load(TKClass_KolvexObject& KolvexObject, qint16 LocID, const QString& ObjectType,
                     const QString& CreateDate, qint32 LoadLocRegOpt, TUnitType UnitType, const TLTO_TabSet& LoadTabs,
                     const TLTO_TabSet& SkipTabs, TPJO_LockCheckMode LockCheckMode);
    // Type, creation date and register options from the register info as it stands.
    void OBJECT_Load(TKClass_KolvexObject& KolvexObject, qint16 LocID, const TLTO_TabSet& LoadTabs,
                     const TLTO_TabSet& SkipTabs);
    // Reads the register row first (2025 when there is none, before anything else is read).
    void OBJECT_LoadByID(TKClass_KolvexObject& KolvexObject, qint16 LocID, TUnitType UnitType,
                         const TLTO_TabSet& LoadTabs, const TLTO_TabSet& SkipTabs, TPJO_LockCheckMode LockCheckMode);
    void OBJECT_LoadByID(TKClass_KolvexObject& KolvexObject, qint16 LocID, const TLTO_TabSet& LoadTabs,
                         const TLTO_TabSet& SkipTabs);
    // Reads the object's data tables from PathRoot + descriptor, all in one read command set.
    void OBJECT_LoadFromDatabase(TKClass_KolvexObject& KolvexObject, const TLTO_TabSet& LoadTabs,
                                 const TLTO_TabSet& SkipTabs, const QString& PathRoot);
    // The values text of one data sequence from the "SNDDATA" blob of its register row in
    // "LOC_" + RegTableDesc (the first ZIP entry, 8-bit text in the system code page); empty
    // for an empty blob. The id must be an integer (bound, never pasted).
    QString OBJECT_ReadDataSequenceBlob(qint32 KolvexObjectID, const QString& RegTableDesc,
                                        const QString& DataSequenceID);
    // The ORDER BY text a table is read with: the object type's configured order (checked:
    // field names of the structure, each with ASC or DESC), else the order of its table type.
    QString OBJECT_GetSortOrder(const QString& ObjectType, const TKClass_TableStructure& Structure) const;
    // Adds the table types of the list's entries ("FILREG" 8, "PRBREG" 9, "LOCREG" 1, otherwise
    // a table descriptor of the database's definitions); the set is not cleared first.
    void OBJECT_GetTabSet(const TStringList& ALocTabList, TLTO_TabSet& ALocTabSet) const;
    // Each entry "table.field" (anything from the first "=" on dropped) becomes
    // "table.field=value": register values from the register info, others from the current
    // object (general data: the first record; filters, samples and well elements: the record of
    // AInvId). An unknown field of a present table raises 7353; the entries before stay filled.
    void OBJECT_GetValueList(TStringList& ATabFieldList, const QString& AInvId) const;
    // Copies of the field definitions of the entries "table.field" ("LOCREG", "FILREG" and
    // "PRBREG" stand for the first table of type 1, 8 and 9 of ALocType); an entry that names no
    // such field is deleted from the list.
    void OBJECT_GetFieldDefs(TStringList& ATabFieldList, TKClass_FieldDefs& AFieldDefs, const QString& ALocType) const;
    // OBJECT_LoadByID without the data-sequence values (SkipTabs [11]) under the action window
    // "Load object"; with a ParentNodeName the database's user rights of that tree node restrict
    // the object's table options.
    void OBJECT_LoadWithoutDataSequenceData(TKClass_KolvexObject& KolvexObject, qint16 LocID, TUnitType UnitType,
                                            TPJO_LockCheckMode LockCheckMode, const QString& ParentNodeName,
                                            bool ParentIsGroup);
    // Makes DestinationObject an object of this project (number 0) with the source's object type
    // in the version of this project's database, the source's tables mapped onto it by field
    // name, its temporary tables prepared.
    void OBJECT_AssignObjectTypeVersions(TKClass_KolvexObject& SourceObject, TKClass_KolvexObject& DestinationObject,
                                         bool ClearSourceTableData);
    // --- The current object.
    void OBJECT_LoadCurrent(qint16 ALocID, const TPJO_LOCRegInfo& ALOCRegInfo, TUnitType AUnitType,
                            const TLTO_TabSet& ATabSet, const TLTO_TabSet& ASkipSet, TPJO_LockCheckMode ALockCheckMode);
    void OBJECT_ClearCurrent();
    bool OBJECT_NeedReload(const TKClass_Invid& AInvidObj) const;

    // --- Saving an object (TK_DatabaseProject_Save.cpp).
    // Writes the object's changes in one database transaction (a savepoint when the caller holds
    // one); on failure nothing of the save stays and the update marks are kept, so a retry
    // sends the same changes. Failures carry 2017; a read-only project raises 2011.
    void OBJECT_Save(TKClass_KolvexObject& KolvexObject, TPJO_SaveLOCOptions SaveLocOptions);
    // The statements of one table: incremental (DELETE per vanished record, one UPDATE, one
    // INSERT into ExecuteCommandSet) or complete (all the object's rows deleted and inserted
    // again in chunks of 500, run at once). QueryName is the physical table name; BisField
    // (-1: none) limits the written fields.
    void OBJECT_UpdateTable(qint32 ALocID, const QString& QueryName, const TKClass_Table& Table,
                            const TKClass_TableStructure& Structure, TKDO_DF_ExecuteCommandSet& ExecuteCommandSet,
                            qint32 BisField, bool CompleteUpdate);
    // Asks when needed, then writes the register row and the changes; whether it saved.
    bool OBJECT_SaveUpdates(TKClass_KolvexObject& KolvexObject, bool CheckAutoSave);
    // Whether to save: Retry or Abort after a failed save, otherwise true without CheckAutoSave
    // or with AutoSave on, else the Yes/No question.
    bool OBJECT_CheckSaveQuery(bool CheckAutoSave, const QString& ALocName);

    // Loads the object's general data, sets the fields of the lines "NAME=VALUE" (both
    // right-trimmed, with override) and saves it when that changed anything. Failures carry
    // 2017; a read-only project raises 2011 before anything is read.
    void OBJECT_ReplaceObjectGeneralData(qint16 ALocID, const TStringList& Replaces);
    // The same for every object of the object type (ignoring case), in LOCID order under the
    // action window "Edit project information" (cancel allowed). Read-only objects are skipped
    // and named in one message at the end; a read-only project raises 2011.
    void OBJECT_ReplaceProjectGeneralData(const QString& TheLTPDesc, const TStringList& Replaces);

    // --- Which objects the project holds (TK_DatabaseProject_Lifecycle.cpp).
    // The next object number: the project's highest + 1 (above LastLocRegLocID when the
    // maximum cannot be read); LastLocRegLocID becomes it. Freed numbers below the highest are
    // not reused.
    qint16 OBJECT_GetFirstFreeID();
    // Deletes the object's rows of every data table of its type (and of their checked history
    // tables) in one command set; nothing for a type the database does not know.
    void OBJECT_DeleteDataBaseRecords(qint32 AnLocID, const QString& LocTypeDesc);
    // Deletes the object: group entries (option), measurements (unless doopt_WithoutMeasurements),
    // documents, analysis results, data rows, register rows. Refused before anything is deleted:
    // with 2011 when the project may not delete objects, with 2618 when the object is read-only
    // or undeletable. Failures carry 2029 with the number; the steps before the failing one are done.
    void OBJECT_DeleteObject(qint16 AnLocID, TPJ_DeleteObjectOptions Options);
    // A new object of the type under the number UsedLocID (-1: the next free one), with the
    // project's defaults, LONGNAME "New object" (or the field's default), the primary unit
    // UnitType and, WithLink, a link record of table type LnkType to AInv / AInvT; its register
    // row is written and, with DoInitialInsert, its tables. Returns the number; the object is
    // not kept. Refused before anything is written: 2011 without the right to add objects, 2012
    // for a number outside 1 to 9998, 10340 for a number the project already holds. Other
    // failures carry 2013 and leave nothing of the object in the database.
    qint16 OBJECT_AddNew(const QString& TheLTPDesc, TUnitType UnitType, bool WithLink, quint16 LnkType,
                         const QString& AInv, const QString& AInvT, qint16 UsedLocID, bool DoInitialInsert);
    qint16 OBJECT_AddNew(const QString& TheLTPDesc, TUnitType UnitType, qint16 UsedLocID);
    qint16 OBJECT_AddNew(const QString& TheLTPDesc, TUnitType UnitType, qint16 UsedLocID, bool DoInitialInsert);
    // The next free number, the project's unit system (imperial with CreateObjectImperialUnit).
    qint16 OBJECT_AddNew(const QString& TheLTPDesc);
    // OBJECT_AddNew with DoInitialInsert; then the system's type definitions remember the type as
    // the last created one and its inventory types are prepared. Returns the number.
    qint16 OBJECT_CreateWithInv(const TPJO_CreateWithInvParams& Params);
    qint16 OBJECT_CreateWithInv(const QString& TheLTPDesc, TUnitType UnitType, qint16 UsedLocID);
    // Offers the inventory types of the system's object type to the database's measurement
    // description and writes its inventory-type tables when that added any.
    void OBJECT_PrepareInvTypes(const QString& ObjectType);
    // Stores KolvexObject as the object FFLocID (-1: the next free one) of this project: its
    // identifiers re-based, links re-based or (ilo_RemoveLink) dropped, created today, the
    // calculations before saving run with the options, register options AnLocRegOpt. Refused
    // before anything is written: 2011, 2012, 10340 as OBJECT_AddNew. On failure only what this
    // import wrote is removed again; the error holds the cause, 2035 with ALocName and, before
    // them, the failure of the removal when that failed too.
    void OBJECT_Import(qint16 FFLocID, TKClass_KolvexObject& KolvexObject, quint32 AnLocRegOpt,
                       TPJO_ImportLOCOptions ImportLOCOptions, const QString& ALocName);
    // Copies the loaded object SourceObject of this project into DestinationProject under a new
    // number, with its documents and measurement data. Refused with 10341 when the project does
    // not allow objects to be exported.
    void OBJECT_CopyObject(TKClass_DatabaseProject& DestinationProject, TKClass_KolvexObject& SourceObject);

    // Registers the object type in the project's database (taking its definition from
    // SourceDefs when given) and, when it was new there, creates the project's queries of it
    // (TK_DatabaseProject_Lifecycle.cpp).
    void PROJECT_RegisterLocType(const QString& NewLTP, const IKolvexObjectTypeDefinitions* SourceDefs, bool MustExists);
    // --- Steps of loading and saving that other families of the project fill in (virtual so
    // that a project can watch them).
    // The field defaults of the type from the project's stored defaults, once per project (the
    // type's LastLoadedDefaultsID); without stored defaults the system's field defaults.
    // Failures are swallowed (TK_DatabaseProject_Defaults.cpp).
    virtual void LOCDEF_GetDefaults(const QString& TheLTPDesc);

    // --- The defaults object of an object type (TK_DatabaseProject_Defaults.cpp): number 9999
    // in the "DEF_" general-data tables, under the project id or, in a database with
    // database-wide unique object numbers, under the owner key.
    // A new object of the type filled from the defaults tables (unreadable ones leave it
    // empty); a failure to create or initialise it passes on and AnLoc stays none.
    void LOCDEF_LoadDefaults(TKOwned<TKClass_KolvexObject>& AnLoc, const QString& TheLTPDesc);
    // Writes AnLoc as the defaults object of its type (number 9999, no register row), in one
    // transaction.
    void LOCDEF_StoreDefaults(TKClass_KolvexObject& AnLoc);
    // The general-data values of AnLoc (from the third field on) become the field defaults of
    // its type in the database's definitions; WithStore also stores AnLoc.
    void LOCDEF_SetDefaults(TKClass_KolvexObject& AnLoc, bool WithStore);
    // The borehole-log defaults of a new project from the project parameters (failures
    // swallowed).
    void LOCDEF_PrepareFirstK1BORLOGDefaults();
    // The sounding defaults of the customer procedure HOMV_WFM (failures swallowed).
    void LOCDEF_PrepareHOMV_WFMDefaults();
    // The logged-on user in upper case, "000000" when empty; a name longer than the 30
    // characters of the defaults tables' PRJ_ID keeps its first 21 and ends in "#" and eight
    // hexadecimal digits of its digest, so that two long logins never share a row.
    static QString LOCDEF_OwnerKey();
    // The type's defaults tables were checked in the database.
    bool LOCDEF_HasDefaultTables(const QString& TheLTPDesc) const;

    // --- Interval locks and identifier lists (TK_DatabaseProject_Locks.cpp).
    // The LIKE pattern of the identifiers of one object: project id, the number as four digits,
    // then six single-character wildcards of the database, or RegTyp and three wildcards.
    QString OBJECT_GetINVIDPattern(qint32 LocID, const QString& RegTyp) const;
    // The distinct INVIDs of the project table TabName that match the object's pattern (bound)
    // into List; the number read. TabName must be a plain table name.
    qint32 OBJECT_GetINVListForLock(qint32 LocID, const QString& TabName, TStringList& List, const QString& RegTyp);
    // Marks the object's interval records as used by measurements, by documents or not used.
    virtual void OBJECT_MarkLockedINV(TKClass_KolvexObject& KolvexObject, TPJO_LockInvMode LockInvMode);
    // The customer check of the PRAD procedure: the statement of "PRA2MID.SQL" in the program
    // data folder, the value bound to each "?", run read-only, finds at least one value.
    bool OBJECT_PRADHasMeasurements(const QString& Value);
    // The INVIDs of the object of the register info: of the register kind, or the samples of
    // one sample type (the codes of that type in the samples' primary-sign dictionary).
    void MES_GetInvIDList(TMesPointRegType ARegTyp, qint32 SmpTypeNumber, TStringList& AInvidList);
    // Clears AInvidList; the rows of "LOC_" + ATabDesc of the project whose second column
    // (AFields: an INVID field and a measuring-point field of the table) is in MNrList
    // (ignoring case) add "INVID,number".
    void SURFER_GetInvidListFromMNr(const QString& ATabDesc, TStringList& AInvidList, const QStringList& AFields,
                                    const TStringList& MNrList);
    // Adds the project's distinct INVIDs of the table (LOCREG, FILREG, PRBREG or an object-type
    // table) under the conditions, ordered, whose inventory type is AInvTypDesc and which
    // APrjsInvids holds (all when empty). Field names outside the table are refused (80040E14)
    // before any statement runs.
    void SURFER_GetInvidListByInvidList(const QString& ATabDesc, const TPJO_FieldFilters& AAsbFilters,
                                        TStringList& AInvidList, const TStringList& APrjsInvids,
                                        const QString& AInvTypDesc);

    // --- Change history and inventory lists (TK_DatabaseProject_History.cpp).
    // One history row per inserted or updated record of each table into "HIS_" + descriptor,
    // with the fields of the database structure's history field list (same order as the tables).
    virtual void OBJECT_CheckHistoryUpdate(qint32 LocID, const QString& PathRoot,
                                           const QList<const TKClass_Table*>& HistoryTabs,
                                           const QList<const TKClass_TableStructure*>& HistoryStrs);
    // Appends "long name<tab>[INVID]" per object (LInvType 1) or "short name - name<tab>[INVID]"
    // per sample (2) or filter (3), without object NoLocID (-1: none) and, with InvTyp, only
    // INVIDs of that inventory type.
    void OBJECT_GetInvList(quint8 LInvType, qint16 NoLocID, const QString& InvTyp, TStringList& InvIDList);
    // The history table of a project table name: its first "LOC_" (any case) becomes "HIS_".
    static QString HistoryTableName(const QString& TableName);
    TPJO_HistoryClock HistoryClock;

    // --- Foundation-analysis objects (TK_DatabaseProject_Pendra.cpp).
    // Adds the objects of type Descriptor that have a row in LOC_K1GROOPT (of this project, or
    // with ObjectGUID the one object of any readable project), of kind PendraObjectOpt (0: all),
    // sorted by long name: loaded objects, or copies of their stored classes.
    void PENDRA_ReadObjects(const QString& Descriptor, TK_Kolvex& Objects, qint32 PendraObjectOpt,
                            const QString& ObjectGUID, bool KolvexObjectsInResult);
    bool PENDRA_HasResultObject(const QString& ResultGUID);

    // --- Creating and copying projects (TK_DatabaseProject_Create.cpp).
    // Checks and sets the parameters of a new project: an id of exactly six characters 0-9 or
    // A-Z (2005), a name (2007) and an author (2008) that are not blank. False with ErrorMsg on
    // the first failing check; what was set before it keeps its new value. On success the flag
    // word is 0 with the imperial-unit flag, the creation date now, the database attached and the
    // project's parent the database list entry of that name (none when the list has none).
    bool CREATE_PrepareParams(TPJO_Database& ADB, const QString& AID, const QString& AName, const QString& AAutor,
                              const QString& AAlias, bool ImperialUnits, QString& ErrorMsg);
    // The geotechnical project form: name, author and the further parameters report number,
    // title, client and geographic position; with EditParams (an existing project) nothing else.
    // No checks: the id comes from CREATE_Project.
    void CREATE_PrepareParamsQUARNE(TPJO_Database& ADB, const QString& AName, const QString& AReport,
                                    const QString& ATitle, const QString& AClient, const QString& AGeoPos,
                                    const QString& AAutor, bool ImperialUnits, bool EditParams);
    // Registers the project in its database's project manager (with CreateID under a new id the
    // database draws), creating the system tables of an empty database first. An empty id or an
    // id the project manager holds is refused before anything is written there. Failures carry
    // 1990 with id and name. Under the action window "Create project" (three steps).
    void CREATE_Project(bool CreateID);
    // Binds the project to the database under the id and opens it.
    void PROJECT_UniquePrepareCreateLoc(TPJO_Database& ADB, const QString& NewPrjID);
    // A database with database-wide unique object numbers: its next number; the project becomes
    // the one of that number's project id, opened. Returns the object number.
    qint32 PROJECT_UniqueObjectIDNeeded(TPJO_Database& ADB);
    // Copies every object (with cpop_measurements their measurements, with cpop_documents their
    // documents where the destination database can hold them), the defaults objects of their
    // types, the stored query definitions and the project's own documents into the destination
    // project, in this database or another. Objects keep their numbers; their INVIDs start with
    // the destination's id. Refused before anything is written: 10341 when this project's objects
    // may not be exported, 2011 when the destination may not take objects, 10340 when the
    // destination holds one of the numbers. Result objects of foundation analyses are skipped.
    // Under the action window "Copy objects" (cancel allowed): cancel stops between objects and
    // keeps what was copied; a failure leaves the destination's rows as they were, and an object
    // type registered inside the rolled-back transaction (a document description type) leaves
    // the destination's type definitions again.
    void PROJECT_Copy(TKClass_DatabaseProject& DestinationProject, TCopyObjectOptions Options);
    // Creates this project under its id in the other database, takes over its measurement data
    // types there and copies the project into it (documents when it has any). A failure after
    // the project was registered there removes it again (PROJECT_Delete); the error holds the
    // cause and, before it, the failure of the removal when that failed too.
    void PROJECT_Copy2DB(TPJO_Database& ADestDB);
    // Copies the project's stored query definitions and groups into DestPrj's database and
    // project, under the action window "Copy project definitions" (cancel allowed).
    void QUERREL_CopyAllDefs(TKClass_DatabaseProject& DestPrj);
    // Prepares the project for copies of objects of ObjectType: the type registered from
    // SourceDefs when the database's definitions lack it, its "LOC_" tables checked, its
    // inventory types offered to the database.
    void PROJECT_PrepareCopyObjects(const QString& ObjectType, const IKolvexObjectTypeDefinitions* SourceDefs);

    // --- Objects from exchange files (TK_DatabaseProject_Import.cpp). One new object of type
    // TheLTPDesc per file, in list order, under the action window "SEP import" (cancel allowed
    // between files). A file the reader finds damaged ends the import with 2074 and its name;
    // the objects of the files before stay.
    void OBJECT_ImportGEF(const TStringList& AFileList, const QString& TheLTPDesc);
    virtual void OBJECT_ImportSEP(const TStringList& AFileList, const QString& TheLTPDesc, const TSVO_SEPFltr& ImpFltr,
                                  qint32 Meridian, const QString& SaveX, const QString& SaveY, bool WithOEM);
    // Each catalogue split into its objects, each object imported from a temporary SEP file
    // with OBJECT_ImportSEP; the temporary file is removed on every path. A catalogue that
    // cannot be read raises 1686.
    void OBJECT_ImportSEPKat(const TStringList& AFileList, const QString& TheLTPDesc, const TSVO_SEPFltr& ImpFltr,
                             qint32 Meridian, const QString& SaveX, const QString& SaveY, bool WithOEM);

    // One new object of type ImpDesc per selected record of ImportData, its general data filled
    // through the column mapping of ImportColumns ("destination=field"), under the action window
    // "Import general data". The protocol gets a block per object; the result group an entry
    // per object and the project. With PreviewOnly nothing is written and the type is not
    // registered. False with the reason in the protocol when no column maps or the user does
    // not go on without a name column; otherwise whether any record was processed.
    bool OBJECT_ImportGeneralData(const TKClass_Table& ImportData, const QString& ImpDesc, TUnitType UnitType,
                                  const QString& ImportDateFormat, const TStringList& ImportColumns,
                                  TStringList& Protokoll, IKolvexImportResultGroup& ResultGroup, bool PreviewOnly);

    // --- Objects from a TK-Plot database (TK_DatabaseProject_TKPlot.cpp), which is only read.
    // Every master row whose "ARNUM" is not -9999 becomes a new object of type ImpDesc with its
    // general data, layers, samples, logs and well construction, under the action window
    // "Import TK-Plot data" (cancel allowed between rows). Fields, rows and sub-tables that
    // cannot be read are left out. XYKomma 0 leaves coordinates of 0 empty.
    void OBJECT_ImportTKPlot(TKDODatabase& ImpDB, const QString& ImpDesc, qint32 XYKomma);
    // The groundwater marks "gw(", "gws(", "gwf(", "gwr(" of a layer remark with their first ","
    // (else "'") turned into ";" and the quotes of the rest into blanks: gw(2.5,'12.05.1998')
    // gives gw(2.5;12.05.1998).
    static QString TKPLOT_RewriteGroundwaterMarks(const QString& Text);

    // --- Soil-information-system layers and the layer export (TK_DatabaseProject_BISWEN.cpp).
    // The layers of an object of a database whose object-load procedure is "BISWEN": one layer
    // version per row of the source's layer types (in the order of their keys), main layers and
    // their sub-layers joined by the layer id. Nothing without the general-data field "PKEY".
    virtual void OBJECT_LoadBISWENSchichten(TKClass_KolvexObject& KolvexObject);
    // One line "number,bottom depth,sign,text" and CR LF per layer of every object of type
    // LTPDesc, in the system code page; the depth with one decimal and the user's decimal
    // separator, the text quoted when it holds ",", '"', CR or LF. The file replaces the
    // previous one only when complete (1709 when it cannot be written).
    void OBJECT_ExportArcView(const QString& LTPDesc, const QString& SVTabDesc, const QString& TxMakro,
                              const QString& AOutFileName);

    bool LastSaveLocFailed = false;
    // The highest object number met in the register.
    qint32 LastLocRegLocID = 0;

    QString UserClassName() const override;
    // The project id.
    QString ObjectPathCollectionItemIdentifier() const override;

protected:
    TKClass_DatabaseProject() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

    // Step 2 of the opening: the project's default and stored queries. A step of its own so
    // that the opening's failure handling can be exercised.
    virtual void PROJECT_ReadSettings();
    // Every command set of the project's own statements goes through these two; here the
    // attached database runs it.
    virtual void SQL_ReadCommandSet(TKDO_DF_ReadCommandSet& Set);
    virtual void SQL_ExecuteCommandSet(TKDO_DF_ExecuteCommandSet& Set);
    // The transaction of a save: begins one (or a savepoint inside the open one), commits,
    // rolls back. Here on the attached database's connection.
    virtual void SQL_BeginTransaction();
    virtual void SQL_Commit();
    virtual void SQL_Rollback();

    // The step of the general-data import that stores one filled object under a new number with
    // the name as object name and its own register options.
    virtual void IMPORT_StoreGeneralDataObject(TKClass_KolvexObject& KolvexObject, const QString& Name);
    // The step of the TK-Plot import that stores one filled object under a new number with its
    // long name as object name.
    virtual void IMPORT_StoreTKPlotObject(TKClass_KolvexObject& KolvexObject);
    // The step of the file imports that stores one read object under a new number with the file
    // name as object name.
    virtual void IMPORT_StoreFileObject(TKClass_KolvexObject& KolvexObject, const QString& FileName);

private:
    TPJO_Database& DatabaseNeeded() const;
    // What the TK-Plot source offers besides its master and layer tables.
    struct TKPlotSource {
        bool Samples = false;
        bool Construction = false;
        bool Profile = false;
        bool Logs = false;
        bool ProfileVariant = false;
        qint32 XYKomma = 0;
    };
    // One object from its master row (Master gives a field's text; none when the row lacks it).
    void TKPLOT_FillObject(TKDODatabase& ImpDB, const TKPlotSource& Source, TKClass_KolvexObject& KolvexObject,
                           const std::function<std::optional<QString>(const QString&)>& Master);
    void TKPLOT_FillLayers(TKDODatabase& ImpDB, TKClass_KolvexObject& KolvexObject, const QString& Identifier);
    void TKPLOT_FillSamples(TKDODatabase& ImpDB, TKClass_KolvexObject& KolvexObject, const QString& Identifier);
    void TKPLOT_FillLogs(TKDODatabase& ImpDB, TKClass_KolvexObject& KolvexObject, const QString& Identifier);
    void TKPLOT_FillConstruction(TKDODatabase& ImpDB, TKClass_KolvexObject& KolvexObject, const QString& Identifier,
                                 const std::function<std::optional<QString>(const QString&)>& Master);
    // The loop of the GEF and SEP imports; Read is true when the file is damaged. A damaged file
    // (Read true or raising) is left out and the import goes on; at the end one error names every
    // such file with 2074, after the reader's own lines. Refusals of the store end it at once.
    void OBJECT_ImportFiles(const TStringList& AFileList, const QString& TheLTPDesc,
                            const std::function<bool(TKClass_KolvexObject&, const TStringList&)>& Read);
    // OBJECT_DeleteObject; without CheckRights only for removing an object the same operation
    // has just written.
    void OBJECT_DeleteObjectChecked(qint16 AnLocID, TPJ_DeleteObjectOptions Options, bool CheckRights);
    // The result objects of earlier runs of a foundation-analysis object.
    void OBJECT_DeleteAnalysisResults(qint16 AnLocID, const QString& ObjectType);
    // The number of a new object: UsedLocID, or the next free one for -1; 2012 outside 1 to
    // 9998, 10340 when the project already has a register row of it.
    qint32 OBJECT_CheckNewLocID(qint16 UsedLocID);
    // Removes the data and register rows of a number this operation has just written (nothing
    // else of the number: its documents and measurements were never touched).
    void OBJECT_RemoveWrittenObject(qint32 LocID, const QString& ObjectType);
    // The object's row in each GIS class-data table of its type that has none.
    void OBJECT_InsertGISClassDataRows(const TKClass_KolvexObject& KolvexObject);
    // The table writer of a save: every changed data table and the register tables it feeds.
    void OBJECT_SaveTables(TKClass_KolvexObject& KolvexObject, const TLTO_TabSet& TabSet, const QString& PathRoot,
                           TPJO_SaveLOCOptions Options);
    // The rows of the query, typed by the database's structure of the descriptor (its first
    // Columns columns read) or, without a descriptor, by the columns the query gives. Values are
    // bound under TPJO_SQLCondition::Param.
    TKOwned<TKClass_Table> SQL_ReadTable(const QString& SQL, const QString& Descriptor, qint32 Columns,
                                         const QStringList& Values = {});

    // Class data ("KCLASSDATA", zipped) and GIS class data ("EGISCLSDAT") of the object's row.
    void OBJECT_LoadClassData(TKClass_KolvexObject& KolvexObject, const TLTO_TabSet& LoadTabs,
                              const TLTO_TabSet& SkipTabs, const QString& PathRoot);
    // Writes the changed class data and GIS class data of the object into its row (inserted
    // first when missing).
    void OBJECT_SaveClassData(TKClass_KolvexObject& KolvexObject, const TLTO_TabSet& TabSet, const QString& PathRoot);
    // The load's data-sequence values from the blobs of the register rows.
    void OBJECT_LoadDataSequenceBlobs(TKClass_KolvexObject& KolvexObject);
    // The save's data-sequence blobs: one per changed register record (AllSequences: per record).
    void OBJECT_SaveDataSequenceBlobs(TKClass_KolvexObject& KolvexObject, const QString& PathRoot, bool AllSequences);
    // The whole save inside its transaction; the update marks stay for the caller to reset.
    void OBJECT_SaveInTransaction(TKClass_KolvexObject& KolvexObject, TPJO_SaveLOCOptions SaveLocOptions);

    TKOwned<TK_Kolvex> FLoadedLocation;
    // The project-id fields are in the object's definitions (a load inside a load keeps them).
    bool FPrjIDFieldsActive = false;
    TPJO_Database* ProjectDatabase = nullptr;   // not owned
    TKOwned<TPJO_PrjDefs> FPrjDEF;
    std::unique_ptr<TPJO_LOCRegInfo> FLOCRegInfo;
};
