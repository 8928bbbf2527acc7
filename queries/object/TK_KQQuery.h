#pragma once

// STORED FORMAT: object queries are stored as project definitions (queries and groups of the
// project database) and as system query files (*.KSQ), as this class stream with the header
// "Kolvex30-LOCMESQUERY" 4.0 and the old stream class id 3606. A change needs a round-trip
// test.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_Services.h"
#include "projects/TK_DatabaseProject.h"
#include "queries/object/TK_KQSingleQuery.h"

#include <QtCore/QString>

class TKDOBASDatabase;
class TKQ_ObjQuery;
class TKClass_KQConfig;
class TKClass_KQQueries;
class TKClass_KQResult;
class TKClass_KolvexTree;
class TKClass_KolvexTreeNode;
class TKClass_PreSelections;
class TKClass_FavouredQueryLayouts;
class TKClass_FavouredQueryURLs;
class TKClass_EGIS_LayerConfig;

// An object query (class id 416): a set of locations or measuring points of one project
// database. An SQL query (kqqet_sqlselect) finds its hits anew by running its single queries;
// a group (kqqet_group) is a stored list of hits that is never run. The query holds its
// configuration, its single queries, its result, named pre-selections, favoured layouts, its
// map-layer settings and portal links.
//
// What the query-sequence dialog (kdlg_QuerySequence) works on: the query whose sequence
// queries it edits (it sets them on OK) and the project database.
struct TKQuerySequenceDialogArguments : TKDialogArguments {
    TKClass_KQQuery* Query = nullptr;
    TPJO_Database* Database = nullptr;
};

class TKClass_KQQuery : public TK_Kolvex, public IKolvexStream, public IKolvexObjectQuery {
    TK_DECLARE_CLASS(TKClass_KQQuery, TK_Kolvex)
public:
    static constexpr quint8 PropQueryName = 1;
    static constexpr quint8 PropQueryType = 2;
    static constexpr quint8 PropQueryExecuteType = 3;
    static constexpr quint8 PropQueryResultType = 4;
    static constexpr quint8 ObjQueryConfig = 5;
    static constexpr quint8 ObjQueries = 6;
    static constexpr quint8 ObjQueryResult = 7;
    static constexpr quint8 ObjQuerySelections = 8;
    static constexpr quint8 ObjFavouredQueryLayouts = 9;
    static constexpr quint8 PropAllowForeignObjects = 10;
    static constexpr quint8 ObjEGIS_LayerConfig = 11;
    static constexpr quint8 ObjFavouredQueryURLs = 12;
    static constexpr quint8 PropReplaceDefaultKolvexQuery = 13;
    static constexpr quint8 PropDefaultKolvexQueryName = 14;

    // ---- Properties and children
    QString QueryName() const override { return GetPVString(PropQueryName); }
    void SetQueryName(const QString& Value) override { SetPVString(PropQueryName, Value); }
    TKQ_QueryType GetQueryType() const override { return TKQ_QueryType(GetPVByte(PropQueryType)); }
    void SetQueryType(TKQ_QueryType Value) override { SetPVByte(PropQueryType, Value); }
    TKQ_QueryExecuteType GetQueryExecuteType() const override
    {
        return TKQ_QueryExecuteType(GetPVByte(PropQueryExecuteType));
    }
    void SetQueryExecuteType(TKQ_QueryExecuteType Value) override { SetPVByte(PropQueryExecuteType, Value); }
    TKQ_QueryResultType GetQueryResultType() const override
    {
        return TKQ_QueryResultType(GetPVByte(PropQueryResultType));
    }
    void SetQueryResultType(TKQ_QueryResultType Value) override { SetPVByte(PropQueryResultType, Value); }
    TKClass_KQConfig* GetQueryConfig() const;
    TKClass_KQQueries* GetQueries() const;
    TKClass_PreSelections* GetQuerySelections() const;
    TKClass_FavouredQueryLayouts* GetFavouredQueryLayoutsChild() const;
    TKClass_EGIS_LayerConfig* GetEGIS_LayerConfig() const;
    // A project's query searches the whole database.
    bool AllowForeignObjects() const { return GetPVBoolean(PropAllowForeignObjects); }
    void SetAllowForeignObjects(bool Value) { SetPVBoolean(PropAllowForeignObjects, Value); }
    // A system query that replaces the default query of that name (or message id as digits).
    bool ReplaceDefaultKolvexQuery() const override { return GetPVBoolean(PropReplaceDefaultKolvexQuery); }
    void SetReplaceDefaultKolvexQuery(bool Value) { SetPVBoolean(PropReplaceDefaultKolvexQuery, Value); }
    QString DefaultKolvexQueryName() const { return GetPVString(PropDefaultKolvexQueryName); }
    void SetDefaultKolvexQueryName(const QString& Value) { SetPVString(PropDefaultKolvexQueryName, Value); }
    // ---- Configuration tests (TK_KQSystemQueries.cpp)
    // All requirements of the configuration hold for the database.
    bool CheckConfigCondition(const TKDODatabase& Database) const;
    // A kqkqt_SysExecute query shown under nodes of the kind whose requirements hold.
    bool CheckSysExecuteCondition(TKQ_QueryParentNodeType NodeType, const TKDODatabase& Database) const;
    // A kqkqt_SysTemplate query whose requirements hold.
    bool CheckSysTemplateCondition(const TKDODatabase& Database) const;

    // The first single query, none without one.
    TKClass_KQSingleQuery* FirstSingleQuery() const;
    TKClass_KQSingleQuery* AddSingleQuery();

    // Runtime: ask for the sequence parameters again at the next execution.
    bool GetNewParams = false;

    // ---- Execution
    // Nothing for an executed query, a group or a database that is not open. A sequence
    // (ExecuteSequence) runs, when CheckSequenceParams allows, its sequence queries without
    // dialog: the result holds the hits every one of them finds, unsorted. Otherwise the single
    // queries run in list order with the options and the result is their union, sorted as the
    // list says. RecCnt sums the hits each query inserted. The result is cleared first; an error
    // of a single query passes on, the hits made before stay and the query stays not executed.
    void ExecuteQuery(TPJO_Database& Database, TK_Kolvex* Project, quint8 ParamsSourceOptions) override;
    void SetExecuted(bool Value) override { FExecuted = Value; }
    // A group counts as executed.
    bool IsExecuted() const override;
    qint32 RecCnt() const override { return FRecCnt; }
    // False for a group; else whether a single query asks for run-time parameters.
    bool HasParams() const override;
    // Whether a sequence may run: after a request for new parameters only through the dialog;
    // with tsqps_DisableDialog after its queries took their defaults; otherwise through the
    // dialog when a sequence query still lacks a value or the sequence is empty.
    bool CheckSequenceParams(TPJO_Database& Database, quint8 ParamsSourceOptions);
    // The query-sequence dialog; true for OK. Without a registered dialog false, as for Cancel.
    bool ExecuteSequenceParamsDlg(TPJO_Database& Database);
    // Asks for the run-time parameters of every single query that has some, in list order,
    // each in its own dialog; false as soon as one is cancelled, with the values of every
    // query put back as they were. The next run takes the values without asking.
    bool AskNewParams(TPJO_Database& Database);
    // Sorts the hits by their visible names as the single-query list's sort type says.
    void ReSortResultObjects();
    // A result made from object ids (16 characters, no "$"; else 5931): a location hit for an
    // id ending in "000", else a measuring-point hit, each with the id as name; its project
    // joins the result with the database's name. Executed afterwards.
    void MakeResultFromObjectID(const TKDODatabase& Database, const QString& ObjectID, bool Clear);
    void MakeResultFromObjectIDs(const TKDODatabase& Database, const TStringList& ObjectIDs);

    // ---- Inspection
    QString GetLocDesc() const override;
    QString GetInvDesc() const override;
    bool CanCreateLoc() const override;
    bool CanSEPExport() const override;
    bool CanLocTypeExport(const QString& ObjectTypeDesc) const override;
    bool CanDuplicateLoc() const override;
    bool LastSQuerySysTemplate() const override;
    QString LastSQueryExecuteSQL() const;
    QString LastSQueryPluginParams(TKDODatabase& Database) const override;
    bool GetChangedObjectName(const TKClass_KQResultObject& Hit, const TK_Kolvex& KolvexObject,
                              QString& NewName) const override;
    TK_Kolvex* GetParentSingleQuery(const TKClass_KQResultObject* Hit) const override;

    // ---- What the object manager reads
    bool IsDatabaseWide() const override { return AllowForeignObjects(); }
    QString TemplateObjID() const override { return FTemplateObjID; }
    void SetTemplateObjID(const QString& Value) override { FTemplateObjID = Value; }
    bool KOMAllowChildren() const override;
    bool KOMCheckDetails() const override;
    bool IsHiddenQueryMethod(qint32 MethodVUID) const override;
    bool IsHiddenResultObjectsMethod(qint32 MethodVUID) const override;
    bool SysExecuteNotEmpty() const override;
    void SetSysExecuteNotEmpty(bool Value) override;
    qint32 SysExecuteSortNumber() const override;
    TKClass_FavouredLayouts* GetFavouredQueryLayouts(bool ForResultObjects) const override;
    TKClass_FavouredQueryURLs* GetFavouredQueryURLs() const override;
    TKClass_KQResult* GetQueryResult() const override;
    qsizetype QuerySelectionCount() const override;
    const IKolvexPreSelection* QuerySelectionAt(qsizetype Index) const override;

    // ---- Maintenance
    // The alternative SQL of every single query takes the new project id.
    void ChangeQueryPrjID(const QString& OldPrjID, const QString& NewPrjID) override;
    // The hits of the group's first project move to the new project; a group of one project
    // takes the new project's parameters.
    void ChangeGroupProjectParams(const TKClass_ProjectParams& ProjectParams) override;
    // A group's projects take the database name.
    void HandleGroupDBName(const QString& DatabaseName) override;
    bool DeleteResultObj(const QString& ProjectID, qint32 ObjectID) override;

    // ---- Hits
    // The register row of the hit read by its project (the load set, the unit type): the
    // project's register info; none when the query is not executed or the hit's project is not
    // available. Errors of the read pass on (2025 when the object is gone).
    const TPJO_LOCRegInfo* ReadLOCREGInfo(const TKClass_KQResultObject& Hit, TPJ_LocRegLoadSet LoadSet,
                                          TUnitType UnitType) const;
    // The object register row in the stored units: its object type; false when the row cannot
    // be read.
    bool ReadLOCREGInfo(const TKClass_KQResultObject& Hit, QString& ObjectType) const override;
    // Loads the hit's object into the project object through its project (an empty load set
    // loads all tables) and returns the project; none when the query is not executed or the
    // project is not available. Load errors pass on. Without the unit and lock mode: the units
    // as the register says, no lock check.
    TKClass_DatabaseProject* QLoadKolvexObject(const TKClass_KQResultObject& Hit, TKClass_KolvexObject& KolvexObject,
                                               TUnitType UnitType, const TLTO_TabSet& LoadTabs,
                                               const TLTO_TabSet& SkipTabs, TPJO_LockCheckMode LockCheckMode) const;
    TKClass_DatabaseProject* QLoadKolvexObject(const TKClass_KQResultObject& Hit, TKClass_KolvexObject& KolvexObject,
                                               const TLTO_TabSet& LoadTabs, const TLTO_TabSet& SkipTabs) const;
    TKOwned<TK_Kolvex> QLoadKolvexObject(const TKClass_KQResultObject& Hit, bool WithoutDataSequences) const override;
    // The marks of one hit from its project's database: measurements (only where the database
    // has data types) and archive documents; any error leaves them as they are then.
    void CheckObjectDetailData(TKClass_KQResultObject& Hit, TKQCheckDetails Checks) override;
    // The marks of all hits, 50 hits to a statement per check, under the action window
    // ("Please wait", cancel allowed). The values are bound: the identifiers of measuring-point
    // hits as an IN list, the LIKE patterns of location hits (project id, number and six
    // one-character wildcards, escaped) joined by OR, on SQLite each behind the index range of
    // its first ten characters. Any error ends the work silently, with a note in the SQL trace.
    void CheckAllObjectDetailData(TPJO_Database& Database, TKQCheckDetails Checks) override;
    // A group's hits read their register rows again: a location hit takes the object's
    // inventory id as identifier, every hit the visible name the register gives. True when a
    // visible name changed. Under the action window ("Refresh object names", cancel allowed).
    bool RefeshGroupObjectNames();
    // The data types the measuring-point types of the hits offer in the database, in the order
    // the types first occur, each once by its name with the data type as list object; hidden
    // data types and the program's own ("$" codes) left out. Ends at the first type the database
    // does not know.
    void GetKOMObjectsDataTypes(TPJO_Database& Database, TStringList& List) const override;
    // The map fragments: a location hit takes the register's inventory id; with the web-map
    // component its coordinates are converted to geographic ones (true) and the component makes
    // the fragment and the page. Without it nothing is converted (false), no fragment and no
    // page is made.
    bool PrepareForGoogleMap(TKClass_KQResultObject& Hit, qint32 CoordinateSystemCode) const;
    QString GetHTMLForGoogleMap(const TKClass_KQResultObject& Hit, bool Last) const;
    QString GetSingleObjectHTMLForGoogleMap(const TKClass_KQResultObject& Hit, bool& ShowMessageOnly,
                                            TStringList* TempFileList) override;
    // The page of all hits (TK_KQQueryExchange.cpp): the message 1662 without hits; empty without
    // the web-map component; markers of at most the component's maximum of hits (a note when
    // there are more); the temporary file list takes the component's files.
    QString GetGoogleMapsHtml(bool& ShowMessageOnly, TStringList* TempFileList) override;
    // Imports general data from the records of the import table into the hits' objects. The
    // object link is "object field=import field"; the import columns are lines "destination=
    // import field". Each hit's object takes the mapped columns of the first record whose import
    // field equals the object's value of the object field; a value met at an earlier hit, an
    // empty value, no record and write-protected general data import nothing. Duplicate values
    // of the import field refuse the whole import. In preview nothing is saved. The protocol
    // gets a block of lines per hit.
    // The measured-value export of hits of this query (TK_KQQueryExchange.cpp). ExportKind is
    // the text of 7630 (general CSV), 6459 (UBA) or 7648 (table rows); any other text exports
    // nothing. For table rows ExportFile is "database file|table name", the table name a plain
    // identifier (else 10973). The installed measured-value writer does the format work; without
    // one the export refuses with 10971 before anything is opened. The data type is reduced to
    // the parameters of the field list (when it names any) and each hit's data table is put in
    // its order: the sample fields first, then the listed parameters. The pre-selection filters
    // each hit's records; values are converted to the unit the object's register row shows, and
    // values below the limit are marked with a leading "-".
    struct TKQMesExportRequest {
        QString ExportKind;
        QString DataTypeDesc;
        QList<TKClass_KQResultObject*> Hits;
        QStringList FieldList;
        QString ExportFile;
        const IKolvexPreSelection* Selectors = nullptr;   // not owned; none filters nothing
        bool LocationData = false;
        bool MesPointData = false;
        bool Coordinates = false;
        bool LongNames = false;
        bool CalculateHeights = false;
        bool GMSFormat = false;
    };
    void ExportMesData(const TKQMesExportRequest& Request);
    // The options of a document import: compress stored content, replace existing documents,
    // store the file content instead of a link, match files by the expression with depths.
    enum TImportDocumentsOption : quint8 {
        tido_Zip = 1,
        tido_Overwrite = 2,
        tido_SaveAsFile = 4,
        tido_Depth = 8,
    };
    using TImportDocumentsOptions = quint8;
    // Imports the files of the list into the document archives of the hits' objects (the file
    // named by the object's value of the mapping field and the extension, or with tido_Depth the
    // entries the expression gives for that value), under the tree path of the object's archive.
    // An existing document of the name is replaced with tido_Overwrite (its record keeps its id
    // and takes the new content), else reported. Stored content over MaxSize (above 0) is not
    // imported. Summary lines of the counts above 0 go first. tido_Depth needs the installed
    // document-name parser (else 10972 before anything is imported).
    void OBJECTS_ImportDocumentFiles(const QString& DocumentName, const QString& FileExtension,
                                     const QString& MappingField, const QString& TreePath,
                                     const QString& RegularExpression, const QString& Description,
                                     const QStringList& FileList, TStringList& Protocol, TPJO_Database& Database,
                                     qint64 MaxSize, TImportDocumentsOptions Options);
    void OBJECTS_ImportGeneralData(const TKClass_Table& ImportTable, const QString& ObjectLink,
                                   const QString& DateFormat, const TStringList& ImportColumns, TStringList& Protocol,
                                   bool PreviewOnly);
    // Fills the query from an object query of the previous major version.
    void CONV3TO5(const TKQ_ObjQuery& OldQuery);

    // ---- Batch jobs over the hits (TK_KQQueryJobs.cpp). Each runs under the progress window
    // with the hit count, stops after the current hit on cancel, and loads, works on and frees
    // one object after the other; the writing jobs skip read-only objects and count them.
    qint32 CheckSVZSyntax(TPJO_Database& Database, TK_Kolvex& Group) override;
    void DoSearchAndReplace(TPJO_Database& Database, const TSearchAndReplace& Request, TStringList& Protocol,
                            qint32& ReplaceCount, qint32& WriteProtectedCount) override;
    void DoCalcNEN(TPJO_Database& Database) override;
    void CALCULATION_LAYERSUM(TPJO_Database& Database) override;
    void CALCULATION_DSBlobConvert(TPJO_Database& Database) override;
    void CALCULATION_ExportGroundDescriptions(TPJO_Database& Database, const QString& ExportTableDesc) override;
    qint32 DoKLQ(TPJO_Database& Database, const QString& PrjDefsPool, qint32 Option, const QString& ResultName,
                 TK_Kolvex* ErrorGroup, qint32 OperationID, TSVQ_LayerQueryOperation OperationKind,
                 TK_Kolvex& LayerQuery, TPJO_PrjDefs& PrjDefs, quint16& KLQ_ID) override;
    void DoKLQExportMultiClassification(TPJO_Database& Database, TK_Kolvex& LayerQuery, qint32 OperationID,
                                        const QString& LayerTableDesc, const QString& FileName,
                                        bool GMSFormat) override;
    // The counts of the last writing job: objects it worked on and read-only objects it skipped.
    struct TKQJobCounts {
        qint32 Done = 0;
        qint32 ReadOnly = 0;
    };
    TKQJobCounts LastJobCounts() const { return FLastJobCounts; }

    // ---- Standard constructors. InitSimpleLocQuery replaces the single queries, the others
    // append one. Generated names are physical (P + "_LOC_" + table) where the query is a
    // template.
    void InitSimpleLocQuery(const QString& TableName, const QString& FieldName, const QString& Condition);
    void InitLocTypeQuery(const QString& ObjectTypeDesc, const QString& OneTableSetPrefix) override;
    // Database none: the prefix of a query converted from an older form, "_" as wildcard and
    // "m)" after the bottom depth.
    void InitInvTypeQuery(const QString& InvTypeDesc, qint32 RegType, TKDODatabase* Database) override;
    void InitLocRegQuery(TKClass_KQSingleQuery& SingleQuery, const QString& OneTableSetPrefix);
    void InitKLQQuery(quint16 KLQ_ID, bool OnlyWithResultID) override;
    void InitMIRTProjectQuery(qint32 Number, const QString& OneTableSetPrefix, const QString& LongNameSuffix) override;
    void InitCreateLocNowQuery(const QString& RegisterTableName) override;

    // ---- Templates of the query builder (TK_KQTemplates.cpp)
    // Frees the templates made before and fills the tree: the heading "Standard templates"
    // with, for an object query, "All objects" (InitLocRegQuery), the object-type templates
    // (GenerateJoinTableTemplates), "User-defined table links" (with the layer-query table
    // KLQLAYER when ShowKLQTabs) and "Alternative SQL-Command"; for a measurement query the
    // object-type templates, the user-defined links and the alternative SQL. Then the heading
    // "Templates of the system configuration" with every single query of the program's system
    // queries of this result type whose CheckSysTemplateCondition holds. Each template node's
    // data is its single query (named by the caption), held in AllTemplates with the query as
    // owner.
    void PrepareAllTemplates(TPJO_Database& Database, bool ShowKLQTabs, TKClass_KolvexTree& Tree);
    // Under the parent node, one node per real object type of the database (no graphic
    // attribute, no document description) with a template per table that joins the object
    // register, the type's general tables and the table, and below a table with measuring
    // points one template per data type of its measuring-point type with the measurement
    // tables. Object-type nodes left without templates are removed.
    void GenerateJoinTableTemplates(TPJO_Database& Database, TKClass_KolvexTree& Tree, bool MesPoints,
                                    TKClass_KolvexTreeNode* ParentNode);
    // The templates of the last PrepareAllTemplates; none before.
    TKClass_KQSingleQueries* AllTemplates() const;

    // ---- Model
    // "Query" (2384) when the name is empty.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 90; }
    quint16 ClassChangeMsg() const override { return 303; }
    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;
    // Checks the header (1633, 1627); version 2 and below is a previous-version query read in
    // 8-bit texts and converted, 3 the current layout in 8-bit texts, 4 and above in Unicode.
    // Queries of an older form of this program are converted. The text mode is restored on
    // every path.
    void LoadKolvexClassFromStream(QIODevice* stream) override;
    // An SQL query is stored without its result.
    void BeforeTKStore() override;
    void AfterTKStore() override;
    void AfterInitProperties() override;
    // The configuration, the single queries and (unless compared) the favoured layouts, the
    // map-layer settings and the portal links; without a sorted configuration only the first
    // single query.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_KQQuery() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;
    void InitHelpClassID() override;

private:
    // Rebuilds a query stored in the older form of this program (properties 200 to 206).
    void ConvertStandInForm(const TK_Kolvex& Loaded);
    // Appends the measuring-point-type query of the table set.
    void AddInvTypeQuery(const QString& InvTypeDesc, qint32 RegType, const QString& Prefix, QChar SingleJoker,
                         bool BoreholeLog);

    TKQJobCounts FLastJobCounts;
    bool FExecuted = false;
    qint32 FRecCnt = 0;
    QString FTemplateObjID;
    // The result while it is taken out for storing.
    TKOwned<TK_Kolvex> FSavedResults;
    qsizetype FSavedResultsIndex = -1;
    // The builder's templates (a TKClass_KQSingleQueries); never copied.
    TKOwned<TK_Kolvex> FAllTemplates;
};
