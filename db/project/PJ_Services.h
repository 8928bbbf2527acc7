#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>
#include <QtCore/QList>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

class TKClass_ProjectParams;
class TKDODatabase;
class TStringList;

// What the project database asks of the queries and of the reports, which build on it. The
// query model implements the query interfaces and registers its object query under the class
// id 416; the system queries and the report plug-in are installed at start. Until then a
// small stand-in object query of this library (TK_KQQuery.h) is registered, no system query is
// found and no report plug-in is reached.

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

// The class id of the object query, the data object of stored queries and groups.
constexpr quint16 KQQueryClassID = 416;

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
    // Marks whether the query has run (its field Executed). The stand-in query runs none, so
    // it is never executed and ignores the mark.
    virtual void SetExecuted(bool Value) { Q_UNUSED(Value); }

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

protected:
    virtual ~IKolvexSingleQuery() = default;
};

// ---- System queries ----

// The system queries of the configuration and the layer-query files.
class IKolvexSystemQueries {
public:
    // The object query (not owned) of the system query that replaces the generated default
    // query of that result type and name in the database; none when none does.
    virtual TK_Kolvex* FindReplaceDefaultQuery(TKDODatabase& Database, TKQ_QueryResultType ResultType,
                                               const QString& Name) = 0;
    // The object query (not owned) of the system query loaded from the file; none when none.
    virtual TK_Kolvex* FindSystemQueryByFileName(const QString& FileName) = 0;
    // The layer query of the file (the caller owns it; its property 3 is its definition date);
    // none when it cannot be loaded. Never raises.
    virtual TKOwned<TK_Kolvex> LoadLayerQueryIgnExc(const QString& FileName) = 0;

protected:
    virtual ~IKolvexSystemQueries() = default;
};

// The installed system queries, or the built-in set that finds nothing; Install (not owned;
// none restores the built-in set) returns the previous one (none for the built-in set).
IKolvexSystemQueries& KolvexSystemQueries();
IKolvexSystemQueries* InstallKolvexSystemQueries(IKolvexSystemQueries* SystemQueries);

// ---- Report plug-ins ----

// A report plug-in: an outside program reached over the session bus by its module name, which
// receives the parameter text of TPJO_Database::PLUGIN_GetParams. The text holds the login of
// the database: it goes to the plug-in in the call only, never to a file or a log.
class IKolvexReportPlugin {
public:
    // Hands the text to the plug-in; raises when the plug-in cannot be reached.
    virtual void CallReportPlugin(const QString& PluginModul, const QStringList& Params) = 0;

protected:
    virtual ~IKolvexReportPlugin() = default;
};

// The installed report plug-in caller (not owned), none before one is installed; Install
// returns the previous one.
IKolvexReportPlugin* KolvexReportPlugin();
IKolvexReportPlugin* InstallKolvexReportPlugin(IKolvexReportPlugin* Plugin);

// ---- Geothermal layer operation ----

// One depth interval of a geothermal assessment, from HG down to LG. SummeEntzug sums
// conductivity × thickness and SummeMaecht the thickness of what was added; MinDepth and
// MaxDepth bound the covered part (created as LG and HG, so that nothing is covered);
// ObjectCount counts the objects that added to it and MaxDistance is the highest distance class
// used.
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
    bool Complete() const { return MinDepth <= HG && MaxDepth >= LG; }
};

enum TLayerQueryGeothermicDisplay : quint8 { lqgtd_Intervalls };

// The geothermal layer operation as the assessment uses it: the intervals of a depth list and
// whether a depth range can still fill one of them.
class IKolvexGeothermicOperation {
public:
    virtual void SetGeothermicDisplay(TLayerQueryGeothermicDisplay Display) = 0;
    // The comma-separated bottom depths of the intervals.
    virtual void SetDepthList(const QString& Depths) = 0;
    // Rebuilds the intervals: each from the previous depth (0 for the first) to the next depth
    // of the list. An entry that is no number raises EKolvexError.
    virtual void PrepareIntervalls() = 0;
    virtual QList<TGeothermicIntervall>& CalcIntervalls() = 0;
    // True when [From, To] overlaps a gap of an interval that is not complete: the top gap
    // [HG, MinDepth] when MinDepth > HG, the bottom gap [MaxDepth, LG] when MaxDepth < LG.
    virtual bool IsHelpFullObject(double To, double From) const = 0;
    virtual ~IKolvexGeothermicOperation() = default;
};
// A new geothermal operation of the installed factory, or of the built-in one, which does what
// the interface says; the caller owns it.
using TKolvexGeothermicOperationFactory = std::function<std::unique_ptr<IKolvexGeothermicOperation>()>;
std::unique_ptr<IKolvexGeothermicOperation> CreateGeothermicOperation();
// An empty factory restores the built-in one; returns the previous factory.
TKolvexGeothermicOperationFactory SetGeothermicOperationFactory(TKolvexGeothermicOperationFactory Factory);

// A legend of a geothermal operation: value classes with their sort ids.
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
