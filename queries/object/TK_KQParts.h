#pragma once

// STORED FORMAT: the parts of a single query and the lists of single queries are stored inside
// every object query and every frame query. Property ids, types and defaults are part of it. A
// change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class TKDOBASDatabase;
class TKDODatabase;
class TStringList;
class TKClass_KQTemplateJoin;
class TKClass_KQTemplateDestFields;
class TKClass_KQTemplateWhereFields;
class TKClass_KQSingleQueries;

// The parts a single query is made of besides its condition tree: the tables it reads, the
// fields of a hit's visible name, its ORDER BY entries, the join template of a template query,
// the typed SQL of an alternative SQL and the extra fields of map-layer results; and the lists
// that hold single queries. Field names are table name, "." and field name, the table name
// being the alias the query uses.

// Sort of a displayed field, of an ORDER BY entry and of a list of single queries; which
// template fields a table sets. Stored as their ordinals.
enum TKQ_VisualSort : quint8 { kqvs_NoSort, kqvs_AscSort, kqvs_DescSort };
enum TKQ_OrderSort : quint8 { kqvo_AscSort, kqvo_DescSort };
enum TKQ_SingleQueriesSort : quint8 { kqsqs_NoSort, kqsqs_AscSort, kqsqs_DescSort };
enum TWhatFields : quint8 { templateFields_Where, templateFields_Dest };

// One table of a single query (class id 417).
class TKClass_KQTable : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KQTable, TK_Kolvex)
public:
    static constexpr quint8 PropTableName = 1;

    QString TableName() const { return GetPVString(PropTableName); }
    void SetTableName(const QString& Value) { SetPVString(PropTableName, Value); }

    // The table name ("not defined", 3469, when empty); editing the caption sets it.
    QString UserClassName() const override;
    void SetUserClassName(const QString& value) override { SetTableName(value); }
    qint32 ClassImageIndex() const override { return 109; }
    quint16 ClassChangeMsg() const override { return 304; }
    bool CollectionCompareItemID(QString& id) const override;

protected:
    TKClass_KQTable() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The tables of a single query (class id 418); their order carries no meaning.
class TKClass_KQTables : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KQTables, TK_Kolvex)
public:
    TKClass_KQTable* Table(qsizetype Index) const;
    // Appends every table name in order.
    void GetTableNames(TStringList& List) const;
    TKClass_KQTable* AddTable(const QString& Name);
    void AddTables(const TStringList& Names);
    // Ignoring case.
    bool HasTable(const QString& Name) const;
    // Every table name followed by ".*", joined by "," (no blank).
    QString TablesSelectAll() const;
    // The measurement table of the three-character data-type code: the first table named with
    // the database's one-table-set prefix and "_MES_" (case-sensitive), then the code and one of
    // the endings TAB01, VAL01, TXT01 or DAT01 (both ignoring case); empty without one.
    QString GetFullMESTableName(const TKDODatabase& Database, const QString& DataTypeCode) const;

    // Message 1137 "Tables".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 146; }
    quint16 ClassChangeMsg() const override { return 304; }
    // All buttons, tables as items, hint 3256, order not significant.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_KQTables() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// One displayed field of a hit's visible name (class id 419): the field, a text written
// directly after its value, and the field's sort in the hit list.
class TKClass_KQVisual : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KQVisual, TK_Kolvex)
public:
    static constexpr quint8 PropFieldName = 1;
    static constexpr quint8 PropExtendText = 2;
    static constexpr quint8 PropSortType = 3;

    QString FieldName() const { return GetPVString(PropFieldName); }
    void SetFieldName(const QString& Value) { SetPVString(PropFieldName, Value); }
    QString ExtendText() const { return GetPVString(PropExtendText); }
    void SetExtendText(const QString& Value) { SetPVString(PropExtendText, Value); }
    TKQ_VisualSort GetSortType() const { return TKQ_VisualSort(GetPVByte(PropSortType)); }
    void SetSortType(TKQ_VisualSort Value) { SetPVByte(PropSortType, Value); }

    // The field followed directly by the extension; "not defined" (3469) without a field.
    QString UserClassName() const override;
    // 254 ascending, 255 descending, 155 unsorted.
    qint32 ClassImageIndex() const override;
    quint16 ClassChangeMsg() const override { return 304; }
    bool CollectionCompareItemID(QString& id) const override;

protected:
    TKClass_KQVisual() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The displayed fields (class id 420).
class TKClass_KQVisuals : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KQVisuals, TK_Kolvex)
public:
    TKClass_KQVisual* Visual(qsizetype Index) const;
    TKClass_KQVisual* AddVisual();
    TKClass_KQVisual* AddVisual(const QString& FieldName);
    TKClass_KQVisual* AddVisual(const QString& FieldName, const QString& ExtendText);
    TKClass_KQVisual* AddVisual(const QString& FieldName, const QString& ExtendText, TKQ_VisualSort SortType);
    // A field's table part (before the first "."; the whole name without one) is the table,
    // ignoring case.
    bool HasTable(const QString& TableName) const;
    // The non-empty fields joined by ", ".
    QString GetFieldList() const;
    // Appends every non-empty field the list does not hold.
    void AddToSelectList(TStringList& List) const;
    // The sorted fields in order, " DESC" after a descending one, joined by ", "; with a field
    // list only the fields it holds.
    QString GetOrderBy() const;
    QString GetOrderBy(const TStringList& FieldList) const;

    // Message 1950 "View fields".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 153; }
    quint16 ClassChangeMsg() const override { return 304; }
    // All buttons, displayed fields as items, hint 3256.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_KQVisuals() = default;
    void InitProperties() override;
    void InitHelpClassID() override;

private:
    QString OrderBy(const TStringList* FieldList) const;
};

// One ORDER BY entry (class id 483); UseKOM and UseDB choose whether it sorts the object
// manager's hit list or the other listings.
class TKClass_KQOrder : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KQOrder, TK_Kolvex)
public:
    static constexpr quint8 PropFieldName = 1;
    static constexpr quint8 PropSortType = 2;
    static constexpr quint8 PropUseKOM = 3;
    static constexpr quint8 PropUseDB = 4;

    QString FieldName() const { return GetPVString(PropFieldName); }
    void SetFieldName(const QString& Value) { SetPVString(PropFieldName, Value); }
    TKQ_OrderSort GetSortType() const { return TKQ_OrderSort(GetPVByte(PropSortType)); }
    void SetSortType(TKQ_OrderSort Value) { SetPVByte(PropSortType, Value); }
    bool UseKOM() const { return GetPVBoolean(PropUseKOM); }
    void SetUseKOM(bool Value) { SetPVBoolean(PropUseKOM, Value); }
    bool UseDB() const { return GetPVBoolean(PropUseDB); }
    void SetUseDB(bool Value) { SetPVBoolean(PropUseDB, Value); }
    // Used for the object manager (ForKOM) or for the other listings.
    bool UsedFor(bool ForKOM) const { return ForKOM ? UseKOM() : UseDB(); }

    // The field; "not defined" (3469) without one.
    QString UserClassName() const override;
    // 254 ascending, 255 descending.
    qint32 ClassImageIndex() const override;
    quint16 ClassChangeMsg() const override { return 304; }
    bool CollectionCompareItemID(QString& id) const override;

protected:
    TKClass_KQOrder() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The ORDER BY entries (class id 484).
class TKClass_KQOrders : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KQOrders, TK_Kolvex)
public:
    TKClass_KQOrder* Order(qsizetype Index) const;
    TKClass_KQOrder* AddOrder();
    TKClass_KQOrder* AddOrder(const QString& FieldName);
    // The entries with a field used for the kind, in order, " DESC" after a descending one,
    // joined by ", "; with a field list only the entries whose field it holds.
    QString GetOrderBy(bool ForKOM) const;
    QString GetOrderBy(bool ForKOM, const TStringList& FieldList) const;
    // As for displayed fields.
    bool HasTable(const QString& TableName) const;
    // Appends the field of every entry used for the kind that the list does not hold.
    void AddToSelectList(bool ForKOM, TStringList& List) const;

    // Message 3584 "Sorting fields".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 184; }
    quint16 ClassChangeMsg() const override { return 304; }
    // All buttons, entries as items, hint 3256.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_KQOrders() = default;
    void InitProperties() override;
    void InitHelpClassID() override;

private:
    QString OrderBy(bool ForKOM, const TStringList* FieldList) const;
};

// The FROM text of a template query, joins included (class id 426).
class TKClass_KQTemplateJoin : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KQTemplateJoin, TK_Kolvex)
public:
    static constexpr quint8 PropFrom = 1;

    QString From() const { return GetPVString(PropFrom); }
    void SetFrom(const QString& Value) { SetPVString(PropFrom, Value); }

    // Message 3473 "Link (FROM)".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 125; }
    quint16 ClassChangeMsg() const override { return 304; }

protected:
    TKClass_KQTemplateJoin() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The result columns of a template query (class id 427): project id and location number of
// location hits, the measuring-point id of measuring-point hits, and the co-ordinates and
// object id of map-layer rows.
class TKClass_KQTemplateDestFields : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KQTemplateDestFields, TK_Kolvex)
public:
    static constexpr quint8 PropDestPRJIDField = 1;
    static constexpr quint8 PropDestLOCIDField = 2;
    static constexpr quint8 PropDestINVIDField = 3;
    static constexpr quint8 PropDestXCOORDField = 4;
    static constexpr quint8 PropDestYCOORDField = 5;
    static constexpr quint8 PropDestOIDField = 6;

    QString DestPRJIDField() const { return GetPVString(PropDestPRJIDField); }
    void SetDestPRJIDField(const QString& Value) { SetPVString(PropDestPRJIDField, Value); }
    QString DestLOCIDField() const { return GetPVString(PropDestLOCIDField); }
    void SetDestLOCIDField(const QString& Value) { SetPVString(PropDestLOCIDField, Value); }
    QString DestINVIDField() const { return GetPVString(PropDestINVIDField); }
    void SetDestINVIDField(const QString& Value) { SetPVString(PropDestINVIDField, Value); }
    QString DestXCOORDField() const { return GetPVString(PropDestXCOORDField); }
    void SetDestXCOORDField(const QString& Value) { SetPVString(PropDestXCOORDField, Value); }
    QString DestYCOORDField() const { return GetPVString(PropDestYCOORDField); }
    void SetDestYCOORDField(const QString& Value) { SetPVString(PropDestYCOORDField, Value); }
    QString DestOIDField() const { return GetPVString(PropDestOIDField); }
    void SetDestOIDField(const QString& Value) { SetPVString(PropDestOIDField, Value); }

    // Message 3036 "Result fields".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 132; }
    quint16 ClassChangeMsg() const override { return 304; }
    // The map-layer frame (TKFrame_GISQueryTemplateDestFields) in a template of a graphic.
    TK_KolvexClass GetFrameClass(TK_Kolvex* referenceObject) const override;

protected:
    TKClass_KQTemplateDestFields() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The columns that bind a template to the project, object or measuring point it runs for
// (class id 428).
class TKClass_KQTemplateWhereFields : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KQTemplateWhereFields, TK_Kolvex)
public:
    static constexpr quint8 PropWherePRJIDField = 1;
    static constexpr quint8 PropWhereLOCIDField = 2;
    static constexpr quint8 PropWhereINVIDField = 3;

    QString WherePRJIDField() const { return GetPVString(PropWherePRJIDField); }
    void SetWherePRJIDField(const QString& Value) { SetPVString(PropWherePRJIDField, Value); }
    QString WhereLOCIDField() const { return GetPVString(PropWhereLOCIDField); }
    void SetWhereLOCIDField(const QString& Value) { SetPVString(PropWhereLOCIDField, Value); }
    QString WhereINVIDField() const { return GetPVString(PropWhereINVIDField); }
    void SetWhereINVIDField(const QString& Value) { SetPVString(PropWhereINVIDField, Value); }

    // Message 3474 "Restricting fields".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 132; }
    quint16 ClassChangeMsg() const override { return 304; }

protected:
    TKClass_KQTemplateWhereFields() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The join template of a template query and its options (class id 424).
class TKClass_KQTemplateDef : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KQTemplateDef, TK_Kolvex)
public:
    static constexpr quint8 ObjTemplateJoin = 1;
    static constexpr quint8 ObjTemplateDestFields = 2;
    static constexpr quint8 ObjTemplateWhereFields = 3;
    static constexpr quint8 PropKOMDistinct = 4;
    static constexpr quint8 PropIgnoreSQLError = 5;
    static constexpr quint8 PropSHPDistinct = 6;

    TKClass_KQTemplateJoin* GetTemplateJoin() const;
    TKClass_KQTemplateDestFields* GetTemplateDestFields() const;
    TKClass_KQTemplateWhereFields* GetTemplateWhereFields() const;
    // DISTINCT in the template query.
    bool KOMDistinct() const { return GetPVBoolean(PropKOMDistinct); }
    void SetKOMDistinct(bool Value) { SetPVBoolean(PropKOMDistinct, Value); }
    // A run goes on after a database error.
    bool IgnoreSQLError() const { return GetPVBoolean(PropIgnoreSQLError); }
    void SetIgnoreSQLError(bool Value) { SetPVBoolean(PropIgnoreSQLError, Value); }
    // Distinct rows for shape exports: stored and edited only.
    bool SHPDistinct() const { return GetPVBoolean(PropSHPDistinct); }
    void SetSHPDistinct(bool Value) { SetPVBoolean(PropSHPDistinct, Value); }

    // No object query (class id 416) above: the template belongs to a graphic's frame queries.
    bool IsInGraphic() const;
    // Project id and location number of the result fields are both named.
    bool Dest_PRJIDLOCID_Defined() const;
    // That, or the measuring-point id is named.
    bool Dest_Fields_Defined() const;

    // Message 3219 "Configuration".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 70; }
    quint16 ClassChangeMsg() const override { return 304; }
    // TKFrame_KQTemplateDefGraphic in a graphic.
    TK_KolvexClass GetFrameClass(TK_Kolvex* referenceObject) const override;
    // In a graphic only the join and the result fields.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_KQTemplateDef() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The SQL text of an alternative SQL (class id 429).
class TKClass_KQUserSQL : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KQUserSQL, TK_Kolvex)
public:
    static constexpr quint8 PropSQL = 1;

    QString SQL() const { return GetPVString(PropSQL); }
    void SetSQL(const QString& Value) { SetPVString(PropSQL, Value); }

    // Message 1949 "Alternative SQL-Command".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 163; }
    quint16 ClassChangeMsg() const override { return 304; }

protected:
    TKClass_KQUserSQL() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// One further field of map-layer results (class id 574).
class TKClass_KQResultField : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KQResultField, TK_Kolvex)
public:
    static constexpr quint8 PropFieldName = 1;

    QString FieldName() const { return GetPVString(PropFieldName); }
    void SetFieldName(const QString& Value) { SetPVString(PropFieldName, Value); }

    // The field; "not defined" (3469) without one.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 110; }
    quint16 ClassChangeMsg() const override { return 304; }

protected:
    TKClass_KQResultField() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The further fields of map-layer results (class id 575).
class TKClass_KQResultFields : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KQResultFields, TK_Kolvex)
public:
    TKClass_KQResultField* ResultField(qsizetype Index) const;
    TKClass_KQResultField* AddResultField(const QString& FieldName);
    // As for displayed fields.
    bool HasTable(const QString& TableName) const;
    // Appends every field the list does not hold.
    void AddToSelectList(TStringList& List) const;

    // Message 3036, " (ArcGIS / ", message 5830 and ")".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 109; }
    quint16 ClassChangeMsg() const override { return 304; }
    // All buttons, result fields as items, hint 3256.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_KQResultFields() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The values a graphic's portal link gives the parameters of the single query of that name.
struct TKQPortalQueryParams {
    QString QueryName;
    QStringList Values;
};

// A list of single queries (class id 414); its order carries no meaning. The items are of the
// class registered under the single query's id (KQSingleQueryClassID); before one is
// registered the list holds none.
class TKClass_KQSingleQueries : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KQSingleQueries, TK_Kolvex)
public:
    // The single query at the index; none outside the list.
    TK_Kolvex* SingleQuery(qsizetype Index) const { return CollectionItemClass(Index); }
    // A new single query appended; none while no single-query class is registered.
    TK_Kolvex* AddSingleQuery();
    // By name, ignoring case; none when absent.
    TK_Kolvex* FindQuery(const QString& Name) const;
    // Appends for every single query the list entry "Object frame query [-> <name>]" (5883)
    // with image 90.
    void GetFrameQueryDataSources(TStringList& List) const;
    // A name "-> <name>" selects the single query of that name (ignoring case); any other name
    // none.
    TK_Kolvex* FindByGraphicDataSourceName(const QString& Name) const;
    // The condition trees of every single query: their run-time values cleared; whether one of
    // them has a parameter.
    void ClearParams();
    bool HasParams() const;
    // Prepares the run-time parameters of the queries of a sequence, in order (alternative SQL
    // skipped): with tsqps_LastValue their last values, with tsqps_DefaultValue their defaults,
    // then the final conditions. True at the first query still lacking a value (the sequence
    // dialog then asks).
    bool ShowSequenceParamDialog(const TKDOBASDatabase& Database, quint8 ParamsSourceOptions);
    // The values of a graphic's portal link: each entry with values sets the single query of
    // its name (found without case); then every single query gets its default values.
    void SetQueryParams(const QList<TKQPortalQueryParams>* PortalQueries, const TKDOBASDatabase& Database);
    // Frees the cached frame results of every single query.
    void ClearLoadedResults();

    // "Sub-query" (2398); inside an object query "Templates" (3489), except for an object query
    // of the kind kqkqt_SysExecute.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 58; }
    quint16 ClassChangeMsg() const override { return 303; }
    // All buttons, single queries as items, change message 303, hint 3256, order not
    // significant.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_KQSingleQueries() = default;
    void InitProperties() override;
};

// The single queries of an object query and its query sequence (class id 415).
class TKClass_KQQueries : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KQQueries, TK_Kolvex)
public:
    static constexpr quint8 ObjSingleQueries = 1;
    static constexpr quint8 PropSortType = 2;
    static constexpr quint8 PropExecuteSequence = 3;
    static constexpr quint8 ObjSequenceQueries = 4;

    TKClass_KQSingleQueries* GetSingleQueries() const;
    TKClass_KQSingleQueries* GetSequenceQueries() const;
    TKQ_SingleQueriesSort GetSortType() const { return TKQ_SingleQueriesSort(GetPVByte(PropSortType)); }
    void SetSortType(TKQ_SingleQueriesSort Value) { SetPVByte(PropSortType, Value); }
    bool ExecuteSequence() const { return GetPVBoolean(PropExecuteSequence); }
    void SetExecuteSequence(bool Value) { SetPVBoolean(PropExecuteSequence, Value); }

    quint16 ClassChangeMsg() const override { return 303; }

protected:
    TKClass_KQQueries() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The frame keys of a template in a graphic's frame queries and of its result fields there: no
// model of their own.
class TKFrame_KQTemplateDefGraphic : public TK_Kolvex {
    TK_DECLARE_CLASS(TKFrame_KQTemplateDefGraphic, TK_Kolvex)
protected:
    TKFrame_KQTemplateDefGraphic() = default;
};
class TKFrame_GISQueryTemplateDestFields : public TK_Kolvex {
    TK_DECLARE_CLASS(TKFrame_GISQueryTemplateDestFields, TK_Kolvex)
protected:
    TKFrame_GISQueryTemplateDestFields() = default;
};
// The frame keys of a single query among a graphic's frame queries and of an object query shown
// as a map layer.
class TKFrame_KQSingleQueryGraphicFrame : public TK_Kolvex {
    TK_DECLARE_CLASS(TKFrame_KQSingleQueryGraphicFrame, TK_Kolvex)
protected:
    TKFrame_KQSingleQueryGraphicFrame() = default;
};
class TKFrame_KQQueryGISLayer : public TK_Kolvex {
    TK_DECLARE_CLASS(TKFrame_KQQueryGISLayer, TK_Kolvex)
protected:
    TKFrame_KQQueryGISLayer() = default;
};
