#pragma once

#include "core/model/TK_Kolvex.h"
#include "graphics/primitives/GDI_KTC.h"

#include <QtCore/QFlags>
#include <QtCore/QString>
#include <QtCore/QList>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

class TKClass_FavouredLayouts;
class TKClass_FavouredQueryURLs;
class TKClass_InputPropertiesValues;
class TKClass_KQResult;
class TKClass_KQResultObject;
class TKClass_KolvexTree;
class TKClass_MeasurementDescription;
class TKClass_ProjectParams;
class TKClass_Record;
class TKClass_Table;
class TSVO_LayerPics;
class TKDODatabase;
class TPJO_Database;
class TPJO_PrjDefs;
class TStringList;

enum TSVQ_LayerQueryOperation : quint8;

// What the project database asks of the queries and of the reports, which build on it. The
// query model (queries/object) implements the query interfaces and registers its object query
// under the class id 416; the system queries and the report plug-in are installed at start.
// Before they are, no system query is found and no report plug-in is reached.

// ---- Object queries ----

// The kinds of object query, stored as their ordinals.
enum TKQ_QueryType : quint8 {
    kqkqt_AllObjects,
    kqkqt_LocTypes,
    kqkqt_User,
    kqkqt_InvTypes,
    kqkqt_UserSys,
    kqkqt_ExtObj,
    kqkqt_SysExecute,
    kqkqt_SysTemplate,
    kqkqt_VirtualProjekt,
    kqkqt_AllObjectsReplace,
};
enum TKQ_QueryExecuteType : quint8 { kqqet_sqlselect, kqqet_group };
enum TKQ_QueryResultType : quint8 { kqqrt_loc, kqqrt_mes };
enum TKQ_SingleQueryType : quint8 { kqsqt_DefaultJoin, kqsqt_UserJoin, kqsqt_UserSQL, kqsqt_UserTemplate };
// The kinds of object-manager node under which a query is shown, stored as their ordinals.
enum TKQ_QueryParentNodeType : quint8 {
    kqqn_Database,
    kqqn_DatabaseQueries,
    kqqn_Project,
    kqqn_ProjectQueries,
    kqqn_Location,
    kqqn_Mespoint,
};

// The class id of the object query, the data object of stored queries and groups.
constexpr quint16 KQQueryClassID = 416;

// The detail marks a query checks on its hits: measurements (HasINV) and archive documents
// (HasADC). A set holds one bit per check (KQCheckDetailBit).
enum TKQCheckDetail : quint8 { chkd_mes, chkd_adc };
using TKQCheckDetails = quint8;
constexpr TKQCheckDetails KQCheckDetailBit(TKQCheckDetail Check)
{
    return TKQCheckDetails(1u << Check);
}

// A selector of a query's pre-selection: a condition on one table of the objects.
class IKolvexQuerySelector {
public:
    virtual QString SelectorExpression() const = 0;
    // Property 2: the descriptor of the selected table.
    virtual QString SelectorTableDesc() const = 0;
    // No object type, or a three-character object-type code.
    virtual bool IsDataTypeSelection() const = 0;
    // The expression holds HAS with %ANY.
    virtual bool ContainsHasAny() const = 0;

protected:
    virtual ~IKolvexQuerySelector() = default;
};

// The pre-selection of a query: its selectors in order.
class IKolvexPreSelection {
public:
    virtual qsizetype SelectorCount() const = 0;
    virtual const IKolvexQuerySelector* SelectorAt(qsizetype Index) const = 0;
    // Property 2: the name of a named pre-selection of a query; empty here.
    virtual QString SelectionName() const { return QString(); }
    // A copy of the selector list for a caller that keeps it (the measurement editor); none
    // here.
    virtual TKOwned<TK_Kolvex> CopySelectors() const { return {}; }
    // Filters the loaded records of one data type (the measurement loaders call it for each data
    // type before combining them); false when a condition failed. Nothing here.
    virtual bool FilterDataTypeTable(TKClass_Table* Table, const QString& DataType) const
    {
        (void)Table;
        (void)DataType;
        return true;
    }

protected:
    virtual ~IKolvexPreSelection() = default;
};

// An object query (or a group: a stored list of hits) as the project database handles it.
class IKolvexObjectQuery {
public:
    virtual QString QueryName() const = 0;
    virtual void SetQueryName(const QString& Value) = 0;
    virtual TKQ_QueryType GetQueryType() const = 0;
    virtual void SetQueryType(TKQ_QueryType Value) = 0;
    virtual TKQ_QueryExecuteType GetQueryExecuteType() const = 0;
    virtual void SetQueryExecuteType(TKQ_QueryExecuteType Value) = 0;
    virtual TKQ_QueryResultType GetQueryResultType() const = 0;
    virtual void SetQueryResultType(TKQ_QueryResultType Value) = 0;
    // The object type of an object-type query, the measuring-point type of a measurement query;
    // empty for other queries.
    virtual QString GetLocDesc() const = 0;
    virtual QString GetInvDesc() const = 0;
    // Makes the query the default query of one object type of a table set, or of one
    // measuring-point type with its register kind.
    virtual void InitLocTypeQuery(const QString& ObjectTypeDesc, const QString& OneTableSetPrefix) = 0;
    virtual void InitInvTypeQuery(const QString& InvTypeDesc, qint32 RegType, TKDODatabase* Database) = 0;
    // Makes the query the customer's project query of the project number over the table set's
    // customer project-object table, naming its objects by the long-name field (LongNameSuffix,
    // ".LONGNAME").
    virtual void InitMIRTProjectQuery(qint32 Number, const QString& OneTableSetPrefix,
                                      const QString& LongNameSuffix) = 0;
    // Makes the query the query of the objects created today in the register table (its
    // qualified name).
    virtual void InitCreateLocNowQuery(const QString& RegisterTableName) = 0;
    // Tells a database-level group the name of its database.
    virtual void HandleGroupDBName(const QString& DatabaseName) = 0;
    // The system-execution option of the query's configuration (its property 3): the query is
    // run only when it is not empty.
    virtual bool SysExecuteNotEmpty() const = 0;
    virtual void SetSysExecuteNotEmpty(bool Value) = 0;
    // A group's hits move to the project; a query's references to the old project id become
    // the new one.
    virtual void ChangeGroupProjectParams(const TKClass_ProjectParams& ProjectParams) = 0;
    virtual void ChangeQueryPrjID(const QString& OldPrjID, const QString& NewPrjID) = 0;
    // Removes the group's hits of the object (ObjectID -1: of every object of the project);
    // true when the group changed.
    virtual bool DeleteResultObj(const QString& ProjectID, qint32 ObjectID) = 0;
    // Marks whether the query has run (its field Executed); ignored here.
    virtual void SetExecuted(bool Value) { Q_UNUSED(Value); }

    // ---- What the object manager's nodes ask. The query model answers them; the defaults
    // here are those of a query never executed, without hits and configuration.

    // Whether the query has run, and the number of hits it found then.
    virtual bool IsExecuted() const { return false; }
    virtual qint32 RecCnt() const { return 0; }
    // Runs the query in the database for the project (none: the whole database) with the
    // parameter options (bits 1, 2 and 4: default values, last values, no dialog; 0 for none);
    // nothing when it is executed already.
    virtual void ExecuteQuery(TPJO_Database& Database, TK_Kolvex* Project, quint8 ParamsSourceOptions)
    {
        Q_UNUSED(Database);
        Q_UNUSED(Project);
        Q_UNUSED(ParamsSourceOptions);
    }
    // The query runs over the whole database even below a project (its byte property 10).
    virtual bool IsDatabaseWide() const { return false; }
    // The template object the query runs for (the object or project its node stands below).
    virtual QString TemplateObjID() const { return QString(); }
    virtual void SetTemplateObjID(const QString& Value) { Q_UNUSED(Value); }

    // The object-manager part of the query's configuration: property 1 (the query node lists
    // its hits), property 2 (the hits' detail marks are checked), both true by default, and the
    // automation identifiers of the methods hidden on the query node and on its hits' nodes.
    virtual bool KOMAllowChildren() const { return true; }
    virtual bool KOMCheckDetails() const { return true; }
    virtual bool IsHiddenQueryMethod(qint32 MethodVUID) const
    {
        Q_UNUSED(MethodVUID);
        return false;
    }
    virtual bool IsHiddenResultObjectsMethod(qint32 MethodVUID) const
    {
        Q_UNUSED(MethodVUID);
        return false;
    }
    // The favoured layouts (list 1 for the query, list 2 for its hits) and portal links; none.
    virtual TKClass_FavouredLayouts* GetFavouredQueryLayouts(bool ForResultObjects) const
    {
        Q_UNUSED(ForResultObjects);
        return nullptr;
    }
    virtual TKClass_FavouredQueryURLs* GetFavouredQueryURLs() const { return nullptr; }

    // The hits with the projects they belong to; none while the query keeps no result.
    virtual TKClass_KQResult* GetQueryResult() const { return nullptr; }
    // The hits of the result, in order (none outside the list).
    virtual qint32 ObjectCount() const;
    virtual TKClass_KQResultObject* ObjectAt(qint32 Index) const;
    // The open project of the hit (opened when needed, TKClass_KQResult::ProjektNeeded); none
    // when the hit's project is not among the result's projects.
    virtual TK_Kolvex* ProjektNeeded(const TKClass_KQResultObject& Hit) const;
    // Sets the hit's detail marks of the checks anew; any failure leaves them as they are then.
    virtual void CheckObjectDetailData(TKClass_KQResultObject& Hit, TKQCheckDetails Checks)
    {
        Q_UNUSED(Hit);
        Q_UNUSED(Checks);
    }
    // Sets the detail marks of the checks of every hit; any failure ends the work silently. Here
    // hit by hit through CheckObjectDetailData; the query model reads them in batches.
    virtual void CheckAllObjectDetailData(TPJO_Database& Database, TKQCheckDetails Checks);
    // The visible name the hit gets from the displayed fields of its single query for the
    // changed object; false when the single query shows no name.
    virtual bool GetChangedObjectName(const TKClass_KQResultObject& Hit, const TK_Kolvex& KolvexObject,
                                      QString& NewName) const
    {
        Q_UNUSED(Hit);
        Q_UNUSED(KolvexObject);
        Q_UNUSED(NewName);
        return false;
    }
    // The single query that found the hit (its parent, when that is a single query) or, for no
    // hit, the query's first single query; none when there is none.
    virtual TK_Kolvex* GetParentSingleQuery(const TKClass_KQResultObject* Hit) const;
    // The query's pre-selection; none when it has none.
    virtual const IKolvexPreSelection* GetPreSelection() const { return nullptr; }
    // The named pre-selections of a measurement query, in order (the query keeps them); none
    // until the query model lands.
    virtual qsizetype QuerySelectionCount() const { return 0; }
    virtual const IKolvexPreSelection* QuerySelectionAt(qsizetype Index) const
    {
        Q_UNUSED(Index);
        return nullptr;
    }
    // The measurement data types the measuring-point types of the hits allow in the database,
    // by display name with the data type as the list object; the list is cleared first. None
    // are listed here.
    virtual void GetKOMObjectsDataTypes(TPJO_Database& Database, TStringList& List) const;

    // ---- What the object manager's commands and system-query nodes ask; the answers here are
    // those of a query that offers nothing.

    // The query asks for parameters at run time; one of its single queries carries the
    // parameter flag (property 3).
    virtual bool HasParams() const { return false; }
    virtual bool SingleQueriesAskForParams() const { return false; }
    // New objects may be created from the query, its hits duplicated, the query exported as
    // SEP, and it selects the object type (ignoring case).
    virtual bool CanCreateLoc() const { return false; }
    virtual bool CanDuplicateLoc() const { return false; }
    virtual bool CanSEPExport() const { return false; }
    virtual bool CanLocTypeExport(const QString& ObjectTypeDesc) const
    {
        Q_UNUSED(ObjectTypeDesc);
        return false;
    }
    // Byte property 13: the query replaces a generated default query and is hidden from the
    // object manager's system-query nodes.
    virtual bool ReplaceDefaultKolvexQuery() const { return false; }
    // The sort number of the system-execution settings (their integer property 4).
    virtual qint32 SysExecuteSortNumber() const { return 0; }
    // The web-map page of the executed query and of one of its hits (ShowMessageOnly set when
    // the page is a message); empty without map component.
    virtual QString GetGoogleMapsHtml(bool& ShowMessageOnly, TStringList* TempFileList)
    {
        Q_UNUSED(ShowMessageOnly);
        Q_UNUSED(TempFileList);
        return QString();
    }
    virtual QString GetSingleObjectHTMLForGoogleMap(const TKClass_KQResultObject& Hit, bool& ShowMessageOnly,
                                                    TStringList* TempFileList)
    {
        Q_UNUSED(Hit);
        Q_UNUSED(ShowMessageOnly);
        Q_UNUSED(TempFileList);
        return QString();
    }

    // ---- What plug-ins ask.
    // Appends one line per hit of the kind: for objects the project id, "," and the object
    // number; for measuring points the identifier.
    virtual void GetObjectList(TKQ_QueryResultType ResultType, TStringList& List) const;
    // Whether the query's first single query is a user template, and that template's SQL
    // parts for plug-ins (a section "[Query]" of lines keyword=text) in the database.
    virtual bool LastSQuerySysTemplate() const { return false; }
    virtual QString LastSQueryPluginParams(TKDODatabase& Database) const
    {
        Q_UNUSED(Database);
        return QString();
    }

    // Layer-query preview and DIN print.
    // Reads the register row of the hit's object (location register, units as stored) and hands
    // back its object type; false when it cannot be read. None is read here.
    virtual bool ReadLOCREGInfo(const TKClass_KQResultObject& Hit, QString& ObjectType) const
    {
        Q_UNUSED(Hit);
        Q_UNUSED(ObjectType);
        return false;
    }
    // The object of the hit loaded from its project (a TKClass_KolvexObject; the caller owns it),
    // without its data-sequence tables when asked; none when it cannot be loaded. None is loaded
    // here.
    virtual TKOwned<TK_Kolvex> QLoadKolvexObject(const TKClass_KQResultObject& Hit, bool WithoutDataSequences) const
    {
        Q_UNUSED(Hit);
        Q_UNUSED(WithoutDataSequences);
        return {};
    }
    // ---- Batch functions of the data checks. Each runs over all hits of the executed query in
    // the database. The query model implements them with the layer-query engine; here each
    // raises that the engine is not available, before anything is changed.

    // Checks the coded layer descriptions of the hits; the faulty objects go into the group (an
    // object query of group execution, not owned). The number of faulty objects.
    virtual qint32 CheckSVZSyntax(TPJO_Database& Database, TK_Kolvex& Group);
    // A search and replace in one field of one table of the hits. Wildcards lets "*" and "?"
    // of the search text match any text; EmptyFieldsOnly replaces in the fields that are empty
    // and in no other (the search text is not read then).
    struct TSearchAndReplace {
        QString TableDesc;
        QString FieldName;
        QString SearchText;
        QString ReplaceText;
        bool Wildcards = false;
        bool LoadLayerTables = false;
        bool EmptyFieldsOnly = false;
    };
    // Appends one protocol line per changed or refused object; the number of replacements and
    // of objects that are write-protected themselves or in the table or field.
    virtual void DoSearchAndReplace(TPJO_Database& Database, const TSearchAndReplace& Request, TStringList& Protocol,
                                    qint32& ReplaceCount, qint32& WriteProtectedCount);
    // The NEN 5104 classification of the hits, deleted and calculated anew.
    virtual void DoCalcNEN(TPJO_Database& Database);
    // The layer summary tables of the hits, calculated anew.
    virtual void CALCULATION_LAYERSUM(TPJO_Database& Database);
    // The packed data-sequence values of the hits, written as single values.
    virtual void CALCULATION_DSBlobConvert(TPJO_Database& Database);
    // An excerpt of the ground descriptions of the hits into the project table of the descriptor.
    virtual void CALCULATION_ExportGroundDescriptions(TPJO_Database& Database, const QString& ExportTableDesc);
    // Runs the operation of the kind of the layer query (not owned) over the hits and stores
    // its results and definitions under the definition pool and list; the objects that failed
    // go into ErrorGroup (none: not kept). The number of failed objects; KLQ_ID the id of the
    // stored results.
    virtual qint32 DoKLQ(TPJO_Database& Database, const QString& PrjDefsPool, qint32 Option, const QString& ResultName,
                         TK_Kolvex* ErrorGroup, qint32 OperationID, TSVQ_LayerQueryOperation OperationKind,
                         TK_Kolvex& LayerQuery, TPJO_PrjDefs& PrjDefs, quint16& KLQ_ID);
    // Writes the multi-classification of the layer query's calculation for the layer table of
    // the hits to the file, in the GMS format when asked.
    virtual void DoKLQExportMultiClassification(TPJO_Database& Database, TK_Kolvex& LayerQuery, qint32 OperationID,
                                                const QString& LayerTableDesc, const QString& FileName,
                                                bool GMSFormat);
    // Makes the query the one of the objects with results of the stored layer-query run; with
    // OnlyWithResultID only those whose result id is not 0.
    virtual void InitKLQQuery(quint16 KLQ_ID, bool OnlyWithResultID);

protected:
    virtual ~IKolvexObjectQuery() = default;
};

// The query interface of a model object; none for none or another class.
IKolvexObjectQuery* ObjectQueryOf(TK_Kolvex* Object);
const IKolvexObjectQuery* ObjectQueryOf(const TK_Kolvex* Object);
// A new object query of the class registered under KQQueryClassID (the caller owns it);
// raises when none is registered or the class is no object query.
TKOwned<TK_Kolvex> CreateObjectQuery();

// One single query of an object query, as the plug-in parameters read it.
class IKolvexSingleQuery {
public:
    virtual TKQ_SingleQueryType GetQueryType() const = 0;
    // Appends the template's SQL parameter lines for the database.
    virtual void GetTemplateSQLParams(TKDODatabase& Database, TStringList& List) = 0;
    // The template object id the single query takes over from its object query.
    virtual void SetParentTemplateObjID(const QString& Value) { Q_UNUSED(Value); }

protected:
    virtual ~IKolvexSingleQuery() = default;
};

// ---- System queries ----

// The kinds of operation of a layer query's execute part: classifications, generalisations,
// profile types (packet sequences), calculations and geothermal operations. What a
// classification is run for, and what a registry listing names.
enum TSVQ_LayerQueryOperation : quint8 { klqo_class, klqo_general, klqo_abfolge, klqo_calculation, klqo_geothermic };
// Which calculations a listing of operations names.
enum TSVQ_CalculationBasis : quint8 { qlcb_all, qlcb_normal, qlcb_MultiClassifications };
// The error values of a classification run (the lower 7 bits count).
enum TSVQ_ClassError : quint8 {
    klqce_OK,
    klqce_classfile,
    klqce_opid,
    klqce_loctype,
    klqce_tabs,
    klqce_calc,
    klqce_params,
};
// The options of a layer query's result rows: no project-id column, no rows for sub-layers.
enum TSVQ_CalculationOption : quint8 {
    qlcop_Memas = 1 << 0,
    qlcop_WithoutSubLayers = 1 << 1,
};
Q_DECLARE_FLAGS(TSVQ_CalculationOptions, TSVQ_CalculationOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSVQ_CalculationOptions)

// A set of query result types (one bit per type).
using TKQ_QueryResultTypes = quint8;
constexpr TKQ_QueryResultTypes KQQueryResultTypeBit(TKQ_QueryResultType Type)
{
    return TKQ_QueryResultTypes(1u << Type);
}

// One system query of the list: its object query and the file it was loaded from.
class IKolvexSystemQuery {
public:
    // Not owned.
    virtual TK_Kolvex* GetKQQuery() const = 0;
    virtual QString FileName() const = 0;
    // The query is shown under nodes of the kind in the database, for that node condition (the
    // object type of object and measuring-point nodes) and one of the result types.
    virtual bool CheckAddQueryToKOM(TKQ_QueryParentNodeType NodeType, TKDODatabase& Database,
                                    const QString& Condition, TKQ_QueryResultTypes ResultTypes) const = 0;

protected:
    virtual ~IKolvexSystemQuery() = default;
};

// The system queries of the configuration and the layer-query files.
class IKolvexSystemQueries {
public:
    // The loaded system queries in list order (not owned); none until the query model installs
    // its system queries.
    virtual qsizetype SystemQueryCount() { return 0; }
    virtual IKolvexSystemQuery* SystemQueryAt(qsizetype Index)
    {
        Q_UNUSED(Index);
        return nullptr;
    }
    // The object query (not owned) of the system query that replaces the generated default
    // query of that result type and name in the database; none when none does.
    virtual TK_Kolvex* FindReplaceDefaultQuery(TKDODatabase& Database, TKQ_QueryResultType ResultType,
                                               const QString& Name) = 0;
    // The object query (not owned) of the system query loaded from the file; none when none.
    virtual TK_Kolvex* FindSystemQueryByFileName(const QString& FileName) = 0;
    // The layer query of the file (the caller owns it; its property 3 is its definition date);
    // none when it cannot be loaded. Never raises.
    virtual TKOwned<TK_Kolvex> LoadLayerQueryIgnExc(const QString& FileName) = 0;
    // Whether system queries are shown under nodes of the kind in the database; false until the
    // query model installs its system queries.
    virtual bool HasNodeQueries(TKQ_QueryParentNodeType NodeType, TKDODatabase& Database)
    {
        Q_UNUSED(NodeType);
        Q_UNUSED(Database);
        return false;
    }
    // A selector of a pre-selection (class id 339) adds its parameter nodes from the
    // measurement description to the tree; false when the object is no selector the query model
    // knows (so nothing was added).
    virtual bool BuildSelectorParameters(TK_Kolvex& Selector, TKClass_KolvexTree& Tree,
                                         const TKClass_MeasurementDescription& Description)
    {
        Q_UNUSED(Selector);
        Q_UNUSED(Tree);
        Q_UNUSED(Description);
        return false;
    }
    // The system queries of the query definition folder, loaded anew, each with its file and
    // kind (system trees list the executable and template ones); none until the query model
    // installs its system queries.
    struct TLoadedSystemQuery {
        QString FileName;
        TKQ_QueryType QueryType = kqkqt_SysExecute;
    };
    virtual QList<TLoadedSystemQuery> LoadSysQueries() { return {}; }
    // The loaded system queries as one class object: a collection of system queries, each
    // holding its object query and its file (not owned); none until the query model installs
    // its system queries.
    virtual TK_Kolvex* LoadedSystemQueries() { return nullptr; }
    // A new list of that class (the caller owns it) holding every *.KSQ of the folder and its
    // sub-folders; none until the query model installs its system queries.
    virtual TKOwned<TK_Kolvex> LoadSysQueriesOfFolder(const QString& Folder)
    {
        Q_UNUSED(Folder);
        return {};
    }
    // The loaded system query of the file takes a copy of the query (after it was saved to the
    // file); nothing when none was loaded from the file.
    virtual void SysQueryChanged(const TK_Kolvex& Query, const QString& FileName)
    {
        Q_UNUSED(Query);
        Q_UNUSED(FileName);
    }
    // The files of the loaded system queries that the older copy of the list lacks or holds
    // with another query.
    virtual QStringList GetChangedQueryFiles(const TK_Kolvex& OlderCopy)
    {
        Q_UNUSED(OlderCopy);
        return {};
    }
    // Writes the loaded system query of each file to it, its folder created when missing.
    virtual void SaveSysQueries(const QStringList& FileNames) { Q_UNUSED(FileNames); }
    // The layer-query registry: the layer-query files of its search path in its order (errors
    // of the registry pass on), its system folder (with a trailing "/"), and the request to
    // search its folders again on the next listing.
    virtual QStringList GetLayerQueryFileNames() { return {}; }
    virtual QString LayerQuerySystemFolder() { return QString(); }
    virtual void SetLayerQueriesNewSearch() {}
    // The known layer-query files as entries of their file name (without folder), a blank and
    // their index among GetLayerQueryFileNames in square brackets, in that order.
    virtual void GetLayerQueriesList(TStringList& List);
    // The file of an entry of GetLayerQueriesList; empty when its index is not a known file.
    virtual QString GetIndexFileName(const QString& Entry);
    // The operations of the kind in the layer query of the entry (of GetLayerQueriesList) as
    // entries of the operation's name, a blank and its id in square brackets; calculations only
    // of the basis. The built-in set loads no layer query and lists none.
    virtual void GetOperations(const QString& Auswahl, TSVQ_LayerQueryOperation KLQOp, TStringList& List,
                               TSVQ_CalculationBasis CalculationBasis)
    {
        Q_UNUSED(Auswahl);
        Q_UNUSED(KLQOp);
        Q_UNUSED(List);
        Q_UNUSED(CalculationBasis);
    }
    // The id of the layer-query syntax check the object type has for the table; -1 for none.
    virtual qint32 GetSyntaxOperationID(const QString& ObjectTypeDesc, const QString& TableDesc)
    {
        Q_UNUSED(ObjectTypeDesc);
        Q_UNUSED(TableDesc);
        return -1;
    }
    // The error text of that syntax check for one record of the layer table; empty when it passes
    // or when there is no check.
    virtual QString CheckSchichtSyntaxKLS(const QString& ObjectTypeDesc, const QString& TableDesc,
                                          const TKClass_Table& Table, const TKClass_Record& Record)
    {
        Q_UNUSED(ObjectTypeDesc);
        Q_UNUSED(TableDesc);
        Q_UNUSED(Table);
        Q_UNUSED(Record);
        return QString();
    }

    // The layer query of the file from the registry of layer queries (the caller owns it);
    // raises when it cannot be loaded. The built-in set has no registry and always raises.
    virtual TKOwned<TK_Kolvex> LoadLayerQuery(const QString& FileName);
    // The geothermal operation (not owned) of the id in the layer query; none when it has none.
    // The built-in set answers none.
    virtual TK_Kolvex* FindGeothermic(TK_Kolvex& LayerQuery, qint32 ID)
    {
        Q_UNUSED(LayerQuery);
        Q_UNUSED(ID);
        return nullptr;
    }
    // Runs the layer query's classification for the operation on the object, over the prepared
    // layer table; the pictures go to Pictures when WithPictures. The error value (klqce_OK
    // when it ran). The built-in set cannot classify and raises.
    virtual qint32 SVQ_CalcClassificationSign(TK_Kolvex& LayerQuery, TK_Kolvex& KolvexObject, TKClass_Table& LayerTable,
                                              TSVQ_LayerQueryOperation Operation, bool WithPictures,
                                              TSVO_LayerPics& Pictures);
    // The layer pictures of an operation of the layer query on the object: its kind and id, the
    // depth window Von to Bis (all layers with Auto), the input values of a geothermal operation
    // and the log's geothermal display options (a TKClass_LogLayerQueryGeothermic; none for the
    // defaults). The error value; on an error no picture is added. The built-in set cannot
    // classify and raises.
    virtual qint32 SVQ_CalcClassificationSign(TK_Kolvex& LayerQuery, TK_Kolvex& SVObj, TSVQ_LayerQueryOperation OpType,
                                              TKClass_Table& LayerTable, double Von, double Bis, bool Auto,
                                              qint32 AOperationID, TKClass_InputPropertiesValues* OperationParams,
                                              TK_Kolvex* GeothermicOptions, TSVO_LayerPics& ResDINPic);
    // The problem and solution messages of an error value (its lower 7 bits): both left as they
    // are for klqce_OK and unknown values; the solution of klqce_tabs is left too.
    virtual void GetClassErrorMessageIDs(qint32 ErrorValue, bool SingleQuery, quint16& ProblemID,
                                         quint16& SolutionID) const;

    // Layer-query preview and DIN print.
    // One entry of a classification result: an id and its name in the layer query.
    struct TLayerClassItem {
        qint32 ID = 0;
        QString Name;
        bool operator==(const TLayerClassItem&) const = default;
    };
    // The result record of one classified layer: its depths, the layer definitions whose test held
    // and the single conditions that were true (each only when the layer query has it), and the
    // layer's calculation value (CalculationFailed when its expression failed).
    struct TLayerClassRecord {
        double Top = 0;
        double Bottom = 0;
        QList<TLayerClassItem> Layers;
        bool CalculationFailed = false;
        double CalculationValue = 0;
        QList<TLayerClassItem> Conditions;
    };
    // A layer and its sub-layers classified: the layer query's sign table (its property 2), the
    // fill of the main layer's result and the result records, the main layer's first.
    struct TLayerClassification {
        QString SignTableDesc;
        TDIN_Sign MainSign;
        QList<TLayerClassRecord> Records;
    };
    // Prepares the classification ClassificationID of the layer query for the object and its
    // layer table, makes the layer record (counting from 1; LayerID as the record lookup takes
    // it) and its sub-layers work records and classifies them. False when the layer query has no
    // such classification or the record does not exist; errors of the engine pass on. The
    // built-in set classifies nothing.
    virtual bool ClassifyLayerWithSubLayers(TK_Kolvex& LayerQuery, quint16 ClassificationID, TK_Kolvex& KolvexObject,
                                            const QString& LayerTableDesc, qint32 RecordNumber, qint32 LayerID,
                                            TLayerClassification& Result)
    {
        Q_UNUSED(LayerQuery);
        Q_UNUSED(ClassificationID);
        Q_UNUSED(KolvexObject);
        Q_UNUSED(LayerTableDesc);
        Q_UNUSED(RecordNumber);
        Q_UNUSED(LayerID);
        Q_UNUSED(Result);
        return false;
    }
    // ---- Batch functions of the data checks; the layer query of a file is LoadLayerQuery's.
    // The built-in set has no layer-query engine: these raise that it is not available.

    // A new layer query (the caller owns it) of one condition: the code in the field of the
    // object type's layer-query table, shown with the label.
    virtual TKOwned<TK_Kolvex> MakeSingleClausel(const QString& ObjectTypeDesc, const QString& Code,
                                                 const QString& Label, const QString& Field);
    // A new layer query (the caller owns it) whose classification 1 fulfils the layers on which
    // its one condition holds: the search codes ADef in the field AFld of the object type
    // ADescriptor, named AName, drawn with sign ALayerSignIdx of the sign library ASignDesc in
    // the sign colour ALayerSignCol on the background ALayerSignBCol.
    virtual TKOwned<TK_Kolvex> MakeSingleClausel(const QString& ADescriptor, const QString& ASignDesc,
                                                 const QString& AFld, const QString& AName, const QString& ADef,
                                                 quint16 ALayerSignIdx, qint32 ALayerSignCol, qint32 ALayerSignBCol);
    // Whether the layer query has the operation of the kind.
    virtual bool HasLayerQueryOperation(TK_Kolvex& LayerQuery, TSVQ_LayerQueryOperation KLQOp, qint32 OperationID);
    // The object type the layer query is made for.
    virtual QString LayerQueryObjectType(TK_Kolvex& LayerQuery);
    // Shows the entries of the dictionary that match the code text as a pattern.
    virtual void ShowDlgQueryCode(const QString& DictionaryDesc, const QString& Pattern);

    // ---- The layer-query engine of the batch jobs of an object query. The built-in set has no
    // engine: these raise that it is not available.
    // Records the execution of the operation (with comment and options) in the layer-query
    // tables of the database and gives its id (0 when nothing could be written).
    virtual qint32 AddKLQInfoToDatabase(TK_Kolvex& LayerQuery, TPJO_Database& Database,
                                        TSVQ_LayerQueryOperation Kind, qint32 OperationID, const QString& Comment,
                                        qint32 Options);
    // Appends one result row per layer record of the operation on the object (a project object)
    // over the layer table to ResultTable, in the layout of the system structure KLQLAYER;
    // HasNotUniqueIDs when a layer had more than one result. False when the run failed.
    virtual bool SVQ_CalcOperationLayer(TK_Kolvex& LayerQuery, TK_Kolvex& KolvexObject, TSVQ_LayerQueryOperation Kind,
                                        const TKClass_Table& LayerTable, qint32 OperationID, const QString& PrjID,
                                        qint32 KLQ_ID, TKClass_Table& ResultTable,
                                        TSVQ_CalculationOptions Options, bool& HasNotUniqueIDs);
    // One classification of the multi-classification list of a calculation: its id and, when
    // the layer query has it, its name.
    struct TMultiClassificationItem {
        qint32 ID = 0;
        bool Exists = false;
        QString Name;
    };
    // The multi-classification list of the calculation of the id, in order; false when the
    // layer query has no such calculation.
    virtual bool GetMultiClassification(TK_Kolvex& LayerQuery, qint32 CalculationID,
                                        QList<TMultiClassificationItem>& Items);

protected:
    virtual ~IKolvexSystemQueries() = default;
};

// The installed system queries, or the built-in set that finds nothing; Install (not owned;
// none restores the built-in set) returns the previous one (none for the built-in set).
IKolvexSystemQueries& KolvexSystemQueries();
IKolvexSystemQueries* InstallKolvexSystemQueries(IKolvexSystemQueries* SystemQueries);

// ---- Report plug-ins ----

// A report plug-in: an outside service reached over the session bus by its server name, which
// receives the request text (the lines of TPJO_Database::PLUGIN_GetParams, each ended by CR LF)
// and answers with a drawn report grid as class XML. The text holds the login of the database:
// it goes to the plug-in in the call only, never to a file or a log.
class IKolvexReportPlugin {
public:
    // The answer of the server to the request; empty when it has no grid. Raises when the server
    // cannot be reached or answers with an error.
    virtual QString CallReportPlugin(const QString& PluginServer, const QString& Request) = 0;

protected:
    virtual ~IKolvexReportPlugin() = default;
};

// The installed report plug-in caller (not owned), none before one is installed; Install
// returns the previous one.
IKolvexReportPlugin* KolvexReportPlugin();
IKolvexReportPlugin* InstallKolvexReportPlugin(IKolvexReportPlugin* Plugin);

// ---- Geothermal layer operation ----

// One depth interval of a geothermal assessment, from HG down to LG. SummeEntzug sums value ×
// thickness and SummeMaecht the thickness of what was added; MinDepth and MaxDepth bound the
// covered part (created as LG and HG, so that nothing is covered); ObjectCount counts the
// objects that added to it, HasErrors marks a contributing part without value and MaxDistance
// is the highest distance class used (customer assessment).
struct TGeothermicIntervall {
    double HG = 0;
    double LG = 0;
    double SummeEntzug = 0;
    double SummeMaecht = 0;
    bool HasErrors = false;
    double MinDepth = 0;
    double MaxDepth = 0;
    qint32 ObjectCount = 0;
    qint32 MaxDistance = 0;

    // A new, uncovered interval from Top down to Bottom.
    static TGeothermicIntervall Create(double Top, double Bottom);
    // The covered part reaches both ends: MinDepth <= HG and MaxDepth >= LG (with tolerance).
    bool Complete() const;
    // The depth range From-To overlaps a part not yet covered (IntervalOverlap): the top gap
    // HG-MinDepth when MinDepth > HG, the bottom gap MaxDepth-LG when MaxDepth < LG. An empty or
    // inverted range overlaps nothing.
    bool OverlapsGap(double From, double To) const;
};

// STORED FORMAT: the display modes are stored as ordinals in the log's geothermal options.
enum TLayerQueryGeothermicDisplay : quint8 { lqgtd_Layers, lqgtd_Intervalls, lqgtd_SingleLog };

// The intervals of a comma-separated list of interval bottoms: parts trimmed, empty parts
// dropped; starting with a previous bottom of 0, each part that reads as a number (comma or
// point as decimal separator) greater than the previous bottom gives the interval from the
// previous bottom to it and becomes the previous bottom; other parts are skipped.
QList<TGeothermicIntervall> GeothermicIntervallsOfList(const QString& Bottoms);

// The geothermal layer operation as the assessment uses it: the intervals of a depth list and
// whether a depth range can still fill one of them. The layer-query library installs its
// display options object (TKClass_LogLayerQueryGeothermic) at start.
class IKolvexGeothermicOperation {
public:
    virtual void SetGeothermicDisplay(TLayerQueryGeothermicDisplay Display) = 0;
    // The comma-separated bottom depths of the intervals of lqgtd_Intervalls.
    virtual void SetDepthList(const QString& Depths) = 0;
    // Rebuilds the intervals of the display mode (for lqgtd_Intervalls those of
    // GeothermicIntervallsOfList); whether there is at least one.
    virtual bool PrepareIntervalls() = 0;
    virtual QList<TGeothermicIntervall>& CalcIntervalls() = 0;
    // Some interval has a gap that the depth range From-To overlaps (OverlapsGap).
    virtual bool IsHelpFullObject(double From, double To) const = 0;
    // Releases the operation; the owning pointer calls it.
    virtual void ReleaseGeothermicOperation() = 0;

protected:
    ~IKolvexGeothermicOperation() = default;
};
// The deleter of the owning pointer.
struct TKGeothermicOperationRelease {
    void operator()(IKolvexGeothermicOperation* Operation) const
    {
        if (Operation)
            Operation->ReleaseGeothermicOperation();
    }
};
using TKGeothermicOperationOwned = std::unique_ptr<IKolvexGeothermicOperation, TKGeothermicOperationRelease>;
// A new geothermal operation of the installed factory, or of the built-in one, which knows
// only the interval list (lqgtd_Intervalls; the other modes give no interval); the caller owns
// it.
using TKolvexGeothermicOperationFactory = std::function<TKGeothermicOperationOwned()>;
TKGeothermicOperationOwned CreateGeothermicOperation();
// An empty factory restores the built-in one; returns the previous factory.
TKolvexGeothermicOperationFactory SetGeothermicOperationFactory(TKolvexGeothermicOperationFactory Factory);

// A legend of a geothermal operation: value classes with their sort ids (the range legend of
// the layer-query library answers it).
class IKolvexGeothermicLegend {
public:
    // The sort id of the item whose class contains the value; false when none does.
    virtual bool FindLegendItem(double Value, qint32& SortID) const = 0;

protected:
    virtual ~IKolvexGeothermicLegend() = default;
};

// Reads legends from layer-query files.
class IKolvexGeothermicLegends {
public:
    // The legend LegendID of the file, registered as the in-memory dictionary DictionaryName
    // (which owns it); none when the file or the legend does not exist.
    virtual IKolvexGeothermicLegend* GeothermicLegendToDictionary(const QString& LegendFile,
                                                                  const QString& DictionaryName, qint32 LegendID) = 0;

protected:
    virtual ~IKolvexGeothermicLegends() = default;
};
// The installed legend reader (not owned), or none: then no legend is found. Install returns
// the previous one.
IKolvexGeothermicLegends* KolvexGeothermicLegends();
IKolvexGeothermicLegends* InstallKolvexGeothermicLegends(IKolvexGeothermicLegends* Legends);
