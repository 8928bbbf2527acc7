#pragma once

// STORED FORMAT: single queries are stored inside every object query and every frame query of
// a graphic document. Property ids, types and defaults are part of it. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_Services.h"
#include "db/project/TK_KQResult.h"
#include "queries/object/QueriesObjectClassIDs.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQSingleQueryResults.h"
#include "tables/K3_TC.h"
#include "tables/TK_TableStructure.h"

#include <QtCore/QString>

#include <vector>

class IKolvexObjectTypeDefinitions;
class TKDOBASDatabase;
class TPJO_Database;
class TStringList;
class TKClass_KQQuery;
class TKClass_KQTables;
class TKClass_KQTemplateDef;
class TKClass_KQWhere;
class TKClass_KQAnd;
class TKClass_KQSingleQuery;
class TKClass_KQVisuals;
class TKClass_KQUserSQL;
class TKClass_KQOrders;
class TKClass_KQResultFields;
class TKClass_KolvexTree;
class TKClass_ProjectParams;
class TKClass_Record;
class TKClass_Table;
class TKClass_TableStructure;
class TKClass_FieldDef;
class TKClass_PreSelection;

// What the parameter dialog (kdlg_QueryParams) works on: the single query whose parameters it
// sets and the project database.
struct TKQueryParamsDialogArguments : TKDialogArguments {
    TKClass_KQSingleQuery* SingleQuery = nullptr;
    const TKDOBASDatabase* Database = nullptr;
};

// A date entry of a run-time parameter as "dd.mm.yyyy": the fields at their fixed positions in
// the configured order, else the entry read as a local date ("1.2.2014"); empty when it is no
// valid date.
QString KQParamDateText(const QString& Entry);

// Where a run-time parameter takes its value from (a set: KQParamsSourceBit): the stored
// default, the value entered last, and no dialog.
enum TKQ_ParamsSourceOption : quint8 { tsqps_DefaultValue, tsqps_LastValue, tsqps_DisableDialog };
using TKQ_ParamsSourceOptions = quint8;
constexpr TKQ_ParamsSourceOptions KQParamsSourceBit(TKQ_ParamsSourceOption Option)
{
    return TKQ_ParamsSourceOptions(1u << Option);
}
// The level a template query is built for: the whole database or one project.
enum TKQ_QueryDestNodeLevel : quint8 { kqqnl_database, kqqnl_project };

// One single query of an object query (class id 413): its tables, join template, condition
// tree, displayed fields, ORDER BY entries and typed SQL, and the SQL text each scope gives.
// The two model queries (kqsqt_DefaultJoin, kqsqt_UserJoin) join their tables on project id
// and location number; an alternative SQL (kqsqt_UserSQL) is the text the user typed; a
// template query (kqsqt_UserTemplate) is the FROM text of its join template completed by the
// model. Every SQL text is built step by step as specified, blanks included: the texts are
// compared character by character.
class TKClass_KQSingleQuery : public TK_Kolvex, public IKolvexSingleQuery {
    TK_DECLARE_CLASS(TKClass_KQSingleQuery, TK_Kolvex)
public:
    static constexpr quint8 PropQueryName = KQSingleQueryPropQueryName;
    static constexpr quint8 PropQueryType = 2;
    static constexpr quint8 ObjTables = 3;
    static constexpr quint8 ObjTemplateDef = 4;
    static constexpr quint8 ObjWhere = KQSingleQueryObjWhere;
    static constexpr quint8 ObjVisuals = 6;
    static constexpr quint8 ObjUserSQL = 7;
    static constexpr quint8 PropPreviewTableValues = 8;
    static constexpr quint8 PropQueryDescription = 9;
    static constexpr quint8 ObjOrders = 10;
    static constexpr quint8 ObjResultFields = 11;
    static constexpr quint8 PropAndTree = KQSingleQueryPropAndTree;

    QString QueryName() const { return GetPVString(PropQueryName); }
    void SetQueryName(const QString& Value) { SetPVString(PropQueryName, Value); }
    TKQ_SingleQueryType GetQueryType() const override { return TKQ_SingleQueryType(GetPVByte(PropQueryType)); }
    void SetQueryType(TKQ_SingleQueryType Value) { SetPVByte(PropQueryType, Value); }
    TKClass_KQTables* GetTables() const;
    TKClass_KQTemplateDef* GetTemplateDef() const;
    TKClass_KQWhere* GetWhere() const;
    TKClass_KQVisuals* GetVisuals() const;
    TKClass_KQUserSQL* GetUserSQL() const;
    TKClass_KQOrders* GetOrders() const;
    TKClass_KQResultFields* GetResultFields() const;
    // The query builder lists the values of a chosen field.
    bool PreviewTableValues() const { return GetPVBoolean(PropPreviewTableValues); }
    void SetPreviewTableValues(bool Value) { SetPVBoolean(PropPreviewTableValues, Value); }
    // A free description; the hint of a template query.
    QString QueryDescription() const { return GetPVString(PropQueryDescription); }
    void SetQueryDescription(const QString& Value) { SetPVString(PropQueryDescription, Value); }
    // The reading of the condition tree: false joins the groups by OR, true by AND.
    bool AndTree() const { return GetPVBoolean(PropAndTree); }
    void SetAndTree(bool Value) { SetPVBoolean(PropAndTree, Value); }

    // Runtime members (not stored).
    // The query feeds a map layer.
    bool UseForArcGIS = false;
    // Kept for the template tree.
    QString TempTemplateName;
    QString TempTemplateTabs;
    // The hits the last run added and the rows it read.
    qint32 Inserted = 0;
    qint32 RecCnt = 0;
    QString LastExecuteSQL;
    // The query is shown in the object manager's query builder.
    bool KOMBuildMethod = false;
    // The object and node kind a template query is bound to.
    QString ParentTemplateObjID;
    TKQ_QueryParentNodeType ParentNodeType = kqqn_Database;

    void SetParentTemplateObjID(const QString& Value) override { ParentTemplateObjID = Value; }
    // The object query the single query belongs to; none for a frame query of a graphic.
    TKClass_KQQuery* GetOwnerQuery() const;
    // No owning object query: the single query is a frame query of a graphic element.
    bool IsInGraphic() const { return !GetOwnerQuery(); }

    // ---- SQL texts

    // The text for one project and for the whole database. Execution passes UseDistinct and
    // ForSQLExecute true, AsPreview false; the query builder's preview all three true. Raises
    // 2414 for a measuring-point model query without a table carrying INVID and 2566 for an
    // alternative SQL that is no SELECT.
    QString GetProjektSQL(const TPJO_Database& Database, const QString& PrjID, TKQ_QueryResultType ResultType,
                          bool AsPreview, bool ForSQLExecute, bool UseDistinct);
    QString GetDatabaseSQL(const TPJO_Database& Database, TKQ_QueryResultType ResultType, bool AsPreview,
                           bool ForSQLExecute, bool UseDistinct);

    // The tables of a model query, the leading one first (2414 as above).
    void GetUsedTables(const IKolvexObjectTypeDefinitions* ObjectTypes, TKQ_QueryResultType ResultType,
                       TStringList& List) const;
    // The id columns of the leading table followed by the displayed fields.
    QString GetSelectFieldList(const QString& LeadingTable, bool ForDBQuery, TKQ_QueryResultType ResultType) const;
    // Every used table as "<SQL name>  <table>", joined by ", ".
    QString GetJoinedTabList(const TKDOBASDatabase& Database, const TStringList& Tables) const;
    QString GetJoinedPRJIDAnds(const TKDOBASDatabase& Database, const QString& PrjID, const TStringList& Tables) const;
    QString GetJoinedLOCIDAnds(const TStringList& Tables) const;
    QString GetProjectJoinedWhere(const TKDOBASDatabase& Database, const QString& PrjID, const TStringList& Tables) const;
    QString GetDatabaseJoinedWhere(const TStringList& Tables) const;
    // The existing text joined by " AND " with the condition tree's WHERE text.
    QString AppendWhere(const QString& Existing, bool AsPreview, bool ForSQLExecute) const;
    // " ORDER BY " and the sorted fields, or the leading table's id column.
    QString GetOrderBy(TKQ_QueryResultType ResultType, const TStringList& Tables) const;
    // The sorted displayed fields, then the ORDER BY entries used for the kind.
    QString GetVisualAndOrderOrderBy(bool ForKOM) const;
    QString GetVisualAndOrderOrderBy(bool ForKOM, const TStringList& FieldList) const;
    // The displayed fields (and the condition fields under the extended syntax).
    QString GetVisualSelect() const;
    void GetVisualSelectList(TStringList& List) const;
    // The index of the first displayed field in a result row: 2 for locations in the whole
    // database, 1 otherwise.
    qint32 GetVisualStartField(bool ForDBQuery, TKQ_QueryResultType ResultType) const;

    // The alternative SQL: its text when it begins with SELECT, EXEC or TRANSFORM (any case),
    // else 2566.
    QString CheckAlternateSQL() const;
    // "$INVID$" by the object id, "$PRJID$" by its first six characters, "$LOCID$" by
    // characters 7 to 10 as a number ("0" when they are none); any case. The values have their
    // single quotes doubled, as they stand inside the text's own quotes.
    QString CheckAlternateSQLReplace(const TKDOBASDatabase& Database, const QString& SQL, const QString& ObjectID) const;
    // The replacement from the owning object query's template object id; without one the text
    // stays.
    QString CheckAlternateSQLParentNodeType(const TKDOBASDatabase& Database, const QString& SQL) const;

    // The WHERE text that binds a template to the project, location or measuring point of the
    // object id; in a preview the placeholders '$PRJID', $LOCID and '$INVID'.
    QString GetUserTemplateObjIDWhere(const TKDOBASDatabase& Database, TKQ_QueryParentNodeType NodeType,
                                      const QString& ObjectID, bool AsPreview) const;
    // The template text for the level (empty without owning object query); the select entries
    // go to SelectList when one is given. With GisParams the select list is that of a map layer
    // (object id, co-ordinates, the measuring-point id, the result fields) and the parts are
    // filled, each owner-prefixed.
    QString GetUserTemplateSQL(const TKDOBASDatabase& Database, TKQ_QueryDestNodeLevel Level, bool AsPreview,
                               bool ForSQLExecute, bool UseDistinct, TStringList* SelectList,
                               TSQLGisParams* GisParams = nullptr);

    // The database's owner text put in front of every table of the query where it stands as a
    // table reference: whole names only, outside quoted literals and not after ".". Nothing
    // without an owner text, or for a map layer unless OracleOwnerNamesForArcGIS is on.
    QString CheckUserTemplateSQLDBOwner(const TKDODatabase& Database, const QString& SQL) const;

    // Whether a run must look up existing hits before adding one: always among several single
    // queries; for an alternative SQL and a user join; for a template without DISTINCT; for a
    // default join that reads more than one table or a table other than a register (which holds
    // one row per object or measuring point).
    bool MustCheckDuplicateInsert(const QString& SQL) const;

    // ---- Execution

    // Runs the query for the project (its parameters) or for the whole database and adds its
    // rows as hits to the owning object query's result (nothing without one). Parameters come
    // through ParamsNeeded (a cancelled dialog runs nothing), with tsqps_DisableDialog only from what they hold; a
    // required one without value raises 2511 before anything is sent. The text runs in the
    // read-only frame (KDO_CheckUserSQL: 10349). A database error passes on unless the
    // template's IgnoreSQLError is set (then it goes to the SQL trace and the rows read count);
    // the hits made before stay. Inserted and RecCnt report the run. A follower of a query
    // sequence (an index above 0 of the sequence list) adds nothing: it keeps the hits it finds
    // again and removes the others.
    void ExecuteProjekt(TPJO_Database& Database, const TKClass_ProjectParams& Project,
                        TKQ_ParamsSourceOptions Options);
    void ExecuteDatabase(TPJO_Database& Database, TKQ_ParamsSourceOptions Options);
    // The visible name of a result row: the displayed columns (from GetVisualStartField; for an
    // alternative SQL to the last column), each followed by its displayed field's extension
    // text; the id column before them when that is empty.
    QString GetResultVisName(bool ForDBQuery, TKQ_QueryResultType ResultType, const TKClass_Record& Record,
                             qint32 FieldCount) const;
    // The rows of the table that the condition tree (with its extended syntax, applied after
    // reading) rejects are deleted: the columns take the names of the select list of the text
    // built last, their definitions and dictionaries those of the database's object types.
    void ApplyExtendedConditions(TKClass_Table& Table, TPJO_Database& Database);

    // ---- Tables and fields (TK_KQSingleQuery_Tables.cpp)

    // The structure behind a table name of the query, copied into Structure. Model queries
    // name register and layer-query tables of the object types. Template queries and
    // alternative SQL name physical tables: the LOC, HIS, KLQ and ADC pools of the one-table-set
    // prefix through the object types; in the MES pool MESREG, a data type's "<code>TAB01"
    // table (DataTypeCode the code, DisplayName the data type's name) and its VAL01, TXT01 and
    // DAT01 tables; the SYS pool through the database's own structures; any other name (and a
    // pool name that found nothing) only when the database lists a table of that name, read
    // from the database (DisplayName the name). Structures that are not configuration are built
    // once and kept in ExternalTableStrucs. False without a database or for an unknown name.
    bool GetQueryTableStructure(const QString& TableName, TPJO_Database* Database, TKClass_TableStructure& Structure,
                                QString& DataTypeCode, QString& DisplayName);
    bool GetQueryTableStructure(const QString& TableName, TPJO_Database* Database, TKClass_TableStructure& Structure,
                                QString& DataTypeCode);
    // The columns of the alternative SQL (its placeholders taken out), read once in the
    // read-only frame; dots in column names become "_". False without a database when it was
    // not read before.
    bool GetUserSQLStructure(TPJO_Database* Database, TKClass_TableStructure& Structure);
    // The field inside a function call ("MAX(LOCREG.ZCOORD)" gives "LOCREG.ZCOORD"): from the
    // first table of the query named in the text over name characters and ".". A text without
    // "(" stays, FunctionFound false; a function without a table name stays, FunctionFound true.
    QString CheckFieldFunction(const QString& Field, bool& FunctionFound) const;
    // The definition of "<table>.<field>" (a name without "." counts as both); false when the
    // table or the field is unknown.
    bool Field_Needed(const QString& Field, TPJO_Database* Database, TKClass_FieldDef& FieldDef, bool& FunctionFound);
    bool Field_Needed(const QString& Field, TPJO_Database* Database, TKClass_FieldDef& FieldDef);
    // The field's type character; "C" for an unknown field or one inside a function.
    QChar Field_TypeNeeded(const QString& Field, TPJO_Database* Database);
    // The structures the query built for itself (measurement tables, database tables, its
    // alternative SQL), each once by its table name (property 2, compared without case).
    const std::vector<TKOwned<TKClass_TableStructure>>& ExternalTableStrucs() const { return FExternalTableStrucs; }

    // The query's tables as nodes of the tree (the caption the display name or the structure's
    // table name, the descriptor the name as the query writes it, the structure's image), each
    // with its fields below (image 110; long and short name, with lbtvo_NumberFieldsOnly the
    // number fields only; prefixed "<data-type code>: " with lbtvo_AppendDatTypeDesc for a
    // measurement table, else "<table>: " with lbtvo_AppendTabDesc). An alternative SQL gives
    // one node of its result (captioned with the query's name, image 163); a template query
    // lists its tables in order; a model query inside an object query in order for measuring
    // points and last first for locations. lbtvo_DatTypeTabsExcluse leaves the measurement
    // tables out, lbtvo_DatTypeTabsOnly the others; unknown tables give no node.
    void BuildTableParameters(TKClass_KolvexTree* Tree, TPJO_Database& Database, quint32 BuildOptions);

    // ---- Other operations

    // Every "'<old>'" of the alternative SQL becomes "'<new>'".
    void ChangeQueryPrjID(const QString& OldPrjID, const QString& NewPrjID);
    // A template query's parts for plug-ins: the lines "SELECT=", "FROM=", "WHERE=" and
    // "ORDER BY=" with their texts, owner-prefixed.
    void GetTemplateSQLParams(TKDODatabase& Database, TStringList& List) override;
    // The where fields (or the destination fields) of the template set to the table's
    // defaults.
    void SetDefaultTemplateFieldsToTable(const QString& TableName, TWhatFields What);
    // The sibling single queries get unique names.
    void CheckUniqueNames();
    // What the query builder tells of the single query (TK_KQTemplates.cpp); empty outside an
    // object query. A model query explains its tables (GetLinkedInvTabsInfo for measuring
    // points, GetLinkedLocTabsInfo for locations), an alternative SQL gives message 3490, a
    // template query its description.
    QString GetHint(const IKolvexObjectTypeDefinitions* ObjectTypes) const;
    // The explanation of a location query's tables, lines joined by line feeds: one table (all
    // registered objects, every object type, LOCREG and its fields), several of a user join (the
    // tables), several of a default join (the tables from the second on, the object types that
    // hold them all, the linked tables and the fields of LOCREG and those tables).
    QString GetLinkedLocTabsInfo(const IKolvexObjectTypeDefinitions* ObjectTypes) const;
    // The same for a measuring-point query: one register table (FILREG, PRBREG or LOCREG; any
    // other single table gives nothing), a user join (the tables from the second on), otherwise
    // the tables, the object types that hold them (all, or any when the first is not LOCREG),
    // the table names and their fields.
    QString GetLinkedInvTabsInfo(const IKolvexObjectTypeDefinitions* ObjectTypes) const;

    // ---- Run-time parameters (TK_KQSingleQuery_Params.cpp)

    // Makes sure every parameter has a value before a run. An alternative SQL and a query
    // without object query need nothing. With tsqps_LastValue the last values are applied
    // first. The parameter dialog shows when a value is missing (unless tsqps_DisableDialog) or
    // the object query asks for new parameters; Cancel gives false, a required parameter still
    // empty afterwards raises 2511, and a tree with parameters that restricts nothing asks
    // 1913 ("Make query") and goes on only on Yes.
    bool ParamsNeeded(TKQ_ParamsSourceOptions Options, const TKDOBASDatabase& Database);
    // The parameter dialog (kdlg_QueryParams) for the query inside an object query (true
    // without one); true on OK. Without a registered dialog the answer is Cancel.
    bool GetQueryParamsFromDlg(const TKDOBASDatabase& Database);
    // The default values (tsqps_DefaultValue) or else the last values and operators, applied to
    // the parameters that have no final condition, formatted by their field's type.
    void SetDefaultQueryParams(TKQ_ParamsSourceOptions Options, const TKDOBASDatabase& Database);
    // The values in tree order from the list: a "D" entry that reads as a number is a date
    // serial, dates go out in the database's parameter date format, "N" entries with "." as
    // decimal separator, other types quoted with inner quotes doubled. An entry that is no valid
    // value for its field is dropped (a trace line) and its parameter keeps no value.
    void SetQueryParams(const QStringList& Values, const TKDOBASDatabase& Database);
    // The conditions as readable lines (CR LF): per group its caption and per condition the
    // caption of its field with the operator and the value ("---" when empty) or with its
    // condition; "----" for none.
    QString GetConditionDescription(const TKDOBASDatabase& Database);

    // What the dialog and the description show of a condition: the field's long name with
    // metric units, "Kolvex Project ID" (2126) for an unknown ".PRJ_ID" field, else FieldName;
    // Field receives the definition when the field is known (Resolved).
    QString ConditionCaption(const TKClass_KQAnd& Condition, const TKDOBASDatabase& Database, TKClass_FieldDef& Field,
                             bool& Resolved);
    // The operator of a parameter: FinalOperator, else the stored condition before ":?".
    static QString ConditionOperator(const TKClass_KQAnd& Condition);
    // "If" (2400) for the first group, else "And" (2402) under AndTree and "Or" (2401).
    QString GroupCaption(qsizetype GroupIndex) const;

    // ---- Map-layer and frame results (TK_KQSingleQuery_Results.cpp)

    // Refuses a query that cannot feed a map layer: an alternative SQL (8460), a template whose
    // tables lack the location register (3844).
    void CheckUsingForARCGIS(const TKDODatabase& Database) const;
    // The parts of a map-layer query for the project or the whole database; false when the
    // query type gives none or the parameters were not given. A template query passes its
    // select entries to FieldList.
    bool GetGISParamsProjekt(TPJO_Database& Database, const TKClass_ProjectParams& Project, TSQLGisParams& Params,
                             TStringList* FieldList, bool HideParamDialog, bool UseDistinct);
    bool GetGISParamsDatabase(TPJO_Database& Database, TSQLGisParams& Params, TStringList* FieldList,
                              bool HideParamDialog, bool UseDistinct);
    // The map-layer rows in Table, columns named "<table>.<field>" with the fields' definitions;
    // false when the parts are not given. Runs on the map-layer loader's thread: call it on a
    // copy of the query (CreateCopy) whose parameters and dictionaries were prepared on the
    // user-interface thread, with a connection of that thread.
    bool GetGISResultTable(TPJO_Database& Database, const TKClass_ProjectParams* Project, TKClass_Table& Table,
                           TK_Kolvex* BlobCollection, bool IsDBQuery, bool SelectIDOnly);
    // The copy a map-layer loader thread works on, made on the user-interface thread: a copy of
    // the owning object query (or of the query without one) that the thread alone touches, in
    // which Copy is this query with its parameters from their defaults (no dialog) and the
    // dictionaries of its fields loaded. None (Copy none) when the parameters are not given.
    TKOwned<TK_Kolvex> PrepareGISCopy(TPJO_Database& Database, TKClass_KQSingleQuery*& Copy);
    // The query is such a copy: the parts take its parameters as they are and the columns load
    // no dictionaries.
    bool GISPrepared = false;
    // The columns of the SQL text (no rows, read with " WHERE 1=2") with the definitions of the
    // query's fields; FieldList (comma text) names the columns.
    void ReadGoodTableStructure(TPJO_Database& Database, TKClass_Table& Table, const QString& SQL,
                                const QString& FieldList, QChar Separator);
    // Gives the table's columns the definitions of the query's fields: searched by name, then by
    // position, then without a "_n" repeat ending; a found column is named "<table or data-type
    // code>" + Separator + field.
    void MakeGoodTableStructure(TPJO_Database& Database, TKClass_Table& Table, const QString& FieldList,
                                QChar Separator);
    // The requested "<table>.<field>" entries the query's tables have (and the fields of the
    // ORDER BY entries), with their order text; "*" or the first field of the first table when
    // none resolves. Both empty for an alternative SQL.
    void PrepareActFrameFieldListAndOrder(TPJO_Database& Database, const QString& RequestedFields,
                                          QString& FieldList, QString& OrderBy);
    // The cached result for the frame object, read on the first call (template queries and
    // alternative SQL; none for model queries). A read error frees the new entry and passes on.
    TLoadedSingleQueryResult* ActFrameResultNeeded(TPJO_Database& Database, TKQResultObjectType ObjectType,
                                                   const QString& ObjectID, const QString& FieldList, bool UseDistinct);
    // The element's copy of the cached result: structure and rows, filtered by the selectors of
    // the pre-selection and the selection text (a failing selection is passed over), values
    // interpreted with tsvo_DoInterpret. Empty without a cached result.
    void GetActFrameResult(TKQResultObjectType ObjectType, const QString& ObjectID,
                           const TKClass_PreSelection* PreSelection, const QString& TableSelection,
                           TSVO_InterpretationTypes Options, TKClass_Table& ResultTable) const;
    // Appends the cached result's field definitions to the table's structure.
    void AddActResultStructure(TKQResultObjectType ObjectType, const QString& ObjectID,
                               TKClass_Table& ResultTable) const;
    // Frees every cached frame result.
    void ClearLoadedResults() { LoadedResults.Clear(); }
    // The frame results kept per object (user-interface thread only; not copied with the query).
    TLoadedSingleQueryResults LoadedResults;
    // The text the last frame result was read with.
    QString LastFrameSQL;

    // The name; "Sub-query" (3467) when it is empty.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 90; }
    quint16 ClassChangeMsg() const override { return 303; }
    QString UniqueCollectionItemName() const override { return QueryName(); }
    void SetUniqueCollectionItemName(const QString& value) override { SetQueryName(value); }
    void AfterUserAddCollectionItem() override;
    // TKFrame_KQSingleQueryGraphicFrame in a graphic.
    TK_KolvexClass GetFrameClass(TK_Kolvex* referenceObject) const override;
    // In the query builder the condition tree, displayed fields, ORDER BY entries and result
    // fields (an alternative SQL its displayed fields only); otherwise an alternative SQL its
    // tables and SQL, the others their tables, template, conditions, displayed fields (not in a
    // graphic), ORDER BY entries and result fields (not in a graphic).
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_KQSingleQuery() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;
    void InitHelpClassID() override;

private:
    QString ModelQuerySQL(const TPJO_Database& Database, bool ForDatabase, const QString& PrjID,
                          TKQ_QueryResultType ResultType, bool AsPreview, bool ForSQLExecute);
    QString AlternateSQL(const TPJO_Database& Database);
    void Execute(TPJO_Database& Database, const TKClass_ProjectParams* Project, TKQ_ParamsSourceOptions Options);
    bool GISParams(TPJO_Database& Database, const TKClass_ProjectParams* Project, TSQLGisParams& Params,
                   TStringList* FieldList, bool HideParamDialog, bool UseDistinct);
    // Raises 2511 when a required parameter has no final condition.
    void CheckRequiredParams() const;

    // The select list of the SQL text built last (model and template queries).
    QStringList FSelectList;
    // The structures of ExternalTableStrucs.
    std::vector<TKOwned<TKClass_TableStructure>> FExternalTableStrucs;
    TKClass_TableStructure* FindExternalTableStructure(const QString& Name) const;
    TKClass_TableStructure* AddExternalTableStructure(TKOwned<TKClass_TableStructure> Structure);
};
