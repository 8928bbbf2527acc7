// STORED FORMAT: the parts of a single query. A change needs a round-trip test.
#include "queries/object/TK_KQParts.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "db/connection/KDO_Database.h"
#include "db/project/PJ_Services.h"
#include "queries/object/QueriesObjectClassIDs.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "queries/object/TK_KQWhere.h"

namespace TK_KQParts_impl {
namespace {

constexpr quint16 kPartChangeMsg = 304;
constexpr quint16 kQueriesChangeMsg = 303;
constexpr quint16 kHintDoubleClick = 3256;
constexpr quint16 kMsgNotDefined = 3469;
// GetFrameQueryDataSources writes this prefix in front of a query name and
// FindByGraphicDataSourceName strips it again by its length. Both must keep using this one
// constant, or listed names could no longer be resolved.
const QString kDataSourcePrefix = QStringLiteral("-> ");

// The collection options every list of query parts shares.
void partCollectionInfo(TCollectionOptions& options, TK_KolvexClass itemClass, quint16 changeMsg)
{
    // Callers run the inherited GetCollectionClassInfo first and then this, so the four fields set
    // here win and the remaining ones keep their inherited values. OrderImportant is not touched
    // here; the lists whose order carries no meaning clear it afterwards.
    options.CollectionClass = itemClass;
    options.CollectionFrameOption = tcfb_allbuttons;
    options.PropsMsg = changeMsg;
    options.HintRes = kHintDoubleClick;
}

// The table part of a field name (before its first "."; the whole name without one) is the
// table, ignoring case.
bool fieldOfTable(const QString& FieldName, const QString& TableName)
{
    // For "T1.NAME" the part compared is "T1", so table "t1" matches. Only the first dot counts:
    // "A.B.C" belongs to "A". A name without a dot, such as "NAME", is compared as a whole.
    const qsizetype dot = FieldName.indexOf(u'.');
    return (dot < 0 ? FieldName : FieldName.left(dot)).compare(TableName, Qt::CaseInsensitive) == 0;
}

// The items of a collection of one class, in order.
template <class T, class F>
void forEachItem(const TK_Kolvex& Collection, F&& Proc)
{
    // Items that are not of class T give a null pointer and are skipped. The loop offers no way to
    // stop early, so a callback that wants only the first match has to ignore the later items
    // itself.
    for (qsizetype i = 0; i < Collection.Count(); ++i) {
        if (T* item = ObjectAs<T>(Collection.CollectionItemClass(i)))
            Proc(*item);
    }
}

template <class T>
bool anyFieldOfTable(const TK_Kolvex& Collection, const QString& TableName)
{
    // Once a match is found, the short-circuit spares the remaining name comparisons although the
    // loop runs on to the end. An empty collection gives false.
    bool found = false;
    forEachItem<T>(Collection, [&](const T& item) { found = found || fieldOfTable(item.FieldName(), TableName); });
    return found;
}

// A field entry of an ORDER BY text.
void appendOrderBy(QString& OrderBy, const QString& FieldName, bool Descending)
{
    // The separator depends on the text built so far: "A" ascending and then "B" descending give
    // "A, B DESC". Field names must not be empty here, which both OrderBy methods check before
    // they call.
    if (!OrderBy.isEmpty())
        OrderBy += QStringLiteral(", ");
    OrderBy += FieldName;
    if (Descending)
        OrderBy += QStringLiteral(" DESC");
}

// Keeps the position of the first occurrence. Visuals, orders and result fields can therefore fill
// the same select list one after another, and a field used by several of them is added once.
void appendMissing(TStringList& List, const QString& FieldName)
{
    if (List.IndexOf(FieldName) < 0)
        List.Add(FieldName);
}

// The single-query class, as registered under its id; none before.
TK_KolvexClass singleQueryClass()
{
    return GetKolvexClass(KQSingleQueryClassID);
}

// Reads the name by its property id through the base class, so callers can work with a plain
// TK_Kolvex pointer and need no cast to the single-query type.
QString singleQueryName(const TK_Kolvex& SingleQuery)
{
    return SingleQuery.GetPVString(KQSingleQueryPropQueryName);
}

TKClass_KQWhere* singleQueryWhere(const TK_Kolvex& SingleQuery)
{
    return SingleQuery.GetObjectAs<TKClass_KQWhere>(KQSingleQueryObjWhere);
}

} // namespace
} // namespace TK_KQParts_impl

// ---- TKClass_KQTable ----

void TKClass_KQTable::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropTableName);
}

void TKClass_KQTable::InitHelpClassID()
{
    FHelpClassID = 6894;
}

QString TKClass_KQTable::UserClassName() const
{
    return TextOrMessage(TableName(), TK_KQParts_impl::kMsgNotDefined);
}

// The table name serves as the identity of the item when the collection compares entries. It is
// handed out even when it is empty.
bool TKClass_KQTable::CollectionCompareItemID(QString& id) const
{
    id = TableName();
    return true;
}

// ---- TKClass_KQTables ----

void TKClass_KQTables::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KQTable>());
}

void TKClass_KQTables::InitHelpClassID()
{
    FHelpClassID = 6894;
}

TKClass_KQTable* TKClass_KQTables::Table(qsizetype Index) const
{
    return ObjectAs<TKClass_KQTable>(CollectionItemClass(Index));
}

void TKClass_KQTables::GetTableNames(TStringList& List) const
{
    TK_KQParts_impl::forEachItem<TKClass_KQTable>(*this, [&List](const TKClass_KQTable& table) { List.Add(table.TableName()); });
}

// Returns null when no item could be added, so a caller that goes on to use the table has to test
// the result.
TKClass_KQTable* TKClass_KQTables::AddTable(const QString& Name)
{
    auto* table = ObjectAs<TKClass_KQTable>(AddClassToCollection(ClassOf<TKClass_KQTable>()));
    if (table)
        table->SetTableName(Name);
    return table;
}

// Appends to the tables already present and does not look for duplicates: a name given twice
// yields two entries. Use HasTable first where that matters.
void TKClass_KQTables::AddTables(const TStringList& Names)
{
    for (qsizetype i = 0; i < Names.Count(); ++i)
        AddTable(Names.Strings(i));
}

bool TKClass_KQTables::HasTable(const QString& Name) const
{
    // The names are collected into a TStringList so that its IndexOf decides what counts as equal.
    // The comparison is thus not tied to the one in fieldOfTable.
    TStringList names;
    GetTableNames(names);
    return names.IndexOf(Name) >= 0;
}

// Tables A and B give "A.*,B.*". A collection without tables gives an empty text, which the caller
// has to handle before building a SELECT from it.
QString TKClass_KQTables::TablesSelectAll() const
{
    QStringList parts;
    TK_KQParts_impl::forEachItem<TKClass_KQTable>(*this, [&parts](const TKClass_KQTable& table) { parts.append(table.TableName() + QStringLiteral(".*")); });
    return parts.join(u',');
}

// Finds the first table whose name consists of the database's prefix, "_MES_", a three-character
// data type code and one of the four endings. With prefix "PA" and code "CHE", the table
// "PA_MES_CHETAB01" leaves "CHETAB01", which splits into "CHE" and "TAB01" and matches. A code
// that is not three characters long finds nothing, and the result is then empty.
QString TKClass_KQTables::GetFullMESTableName(const TKDODatabase& Database, const QString& DataTypeCode) const
{
    static const QStringList endings = {QStringLiteral("TAB01"), QStringLiteral("VAL01"), QStringLiteral("TXT01"),
                                        QStringLiteral("DAT01")};
    const QString prefix = Database.OneTableSetPrefix() + QStringLiteral("_MES_");
    QString result;
    TK_KQParts_impl::forEachItem<TKClass_KQTable>(*this, [&](const TKClass_KQTable& table) {
        const QString name = table.TableName();
        // A filled result makes the remaining tables fall through, so the first match in
        // collection order wins. The prefix is compared with regard to case, unlike the code and
        // the ending below.
        if (!result.isEmpty() || !name.startsWith(prefix))
            return;
        const QString rest = name.mid(prefix.size());
        // Characters 0 to 2 of the rest are the data type code and characters 3 to 7 the ending.
        // The result keeps the spelling of the stored table name.
        if (endings.contains(rest.mid(3, 5), Qt::CaseInsensitive) &&
            rest.left(3).compare(DataTypeCode, Qt::CaseInsensitive) == 0)
            result = name;
    });
    return result;
}

QString TKClass_KQTables::UserClassName() const
{
    return MessageText(1137);
}

void TKClass_KQTables::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    TK_KQParts_impl::partCollectionInfo(options, TK_KolvexClass::Of<TKClass_KQTable>(), TK_KQParts_impl::kPartChangeMsg);
    // Has to follow the shared setup. Unlike here, the sequence of visuals and orders shapes the
    // ORDER BY text, so those lists leave this option alone.
    options.OrderImportant = false;
}

// ---- TKClass_KQVisual ----

void TKClass_KQVisual::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropFieldName);
    InitProperty(ClassOf<TK_PropertyString>(), PropExtendText);
    // Ascending is the starting value, so a visual added with nothing but a field name already
    // takes part in the ORDER BY text. Set kqvs_NoSort to show a field without sorting by it.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropSortType))
        SetSortType(kqvs_AscSort);
}

void TKClass_KQVisual::InitHelpClassID()
{
    FHelpClassID = 6934;
}

QString TKClass_KQVisual::UserClassName() const
{
    // The extension is appended without a separator, so any blank between the two has to be part
    // of ExtendText. Without a field name the extension is not shown at all.
    if (FieldName().isEmpty())
        return MessageText(TK_KQParts_impl::kMsgNotDefined);
    return FieldName() + ExtendText();
}

qint32 TKClass_KQVisual::ClassImageIndex() const
{
    switch (GetSortType()) {
    case kqvs_AscSort:
        return 254;
    case kqvs_DescSort:
        return 255;
    // Covers kqvs_NoSort and any other value that is neither ascending nor descending.
    default:
        return 155;
    }
}

bool TKClass_KQVisual::CollectionCompareItemID(QString& id) const
{
    id = FieldName();
    return true;
}

// ---- TKClass_KQVisuals ----

void TKClass_KQVisuals::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KQVisual>());
}

void TKClass_KQVisuals::InitHelpClassID()
{
    FHelpClassID = 6934;
}

TKClass_KQVisual* TKClass_KQVisuals::Visual(qsizetype Index) const
{
    return ObjectAs<TKClass_KQVisual>(CollectionItemClass(Index));
}

TKClass_KQVisual* TKClass_KQVisuals::AddVisual()
{
    return ObjectAs<TKClass_KQVisual>(AddClassToCollection(ClassOf<TKClass_KQVisual>()));
}

TKClass_KQVisual* TKClass_KQVisuals::AddVisual(const QString& FieldName)
{
    TKClass_KQVisual* visual = AddVisual();
    if (visual)
        visual->SetFieldName(FieldName);
    return visual;
}

// The overloads build on each other, from the shorter to the longer. A null result from the
// innermost one passes through each level unchanged, and the setters are then skipped.
TKClass_KQVisual* TKClass_KQVisuals::AddVisual(const QString& FieldName, const QString& ExtendText)
{
    TKClass_KQVisual* visual = AddVisual(FieldName);
    if (visual)
        visual->SetExtendText(ExtendText);
    return visual;
}

TKClass_KQVisual* TKClass_KQVisuals::AddVisual(const QString& FieldName, const QString& ExtendText,
                                               TKQ_VisualSort SortType)
{
    TKClass_KQVisual* visual = AddVisual(FieldName, ExtendText);
    if (visual)
        visual->SetSortType(SortType);
    return visual;
}

bool TKClass_KQVisuals::HasTable(const QString& TableName) const
{
    return TK_KQParts_impl::anyFieldOfTable<TKClass_KQVisual>(*this, TableName);
}

// Unnamed visuals are left out, but a field that occurs twice is listed twice. AddToSelectList is
// the variant that drops repeats.
QString TKClass_KQVisuals::GetFieldList() const
{
    QStringList fields;
    TK_KQParts_impl::forEachItem<TKClass_KQVisual>(*this, [&fields](const TKClass_KQVisual& visual) {
        if (!visual.FieldName().isEmpty())
            fields.append(visual.FieldName());
    });
    return fields.join(QStringLiteral(", "));
}

void TKClass_KQVisuals::AddToSelectList(TStringList& List) const
{
    TK_KQParts_impl::forEachItem<TKClass_KQVisual>(*this, [&List](const TKClass_KQVisual& visual) {
        if (!visual.FieldName().isEmpty())
            TK_KQParts_impl::appendMissing(List, visual.FieldName());
    });
}

// Null means that there is no restriction. That differs from passing an empty list to the other
// overload, which excludes every field and gives an empty text.
QString TKClass_KQVisuals::GetOrderBy() const
{
    return OrderBy(nullptr);
}

QString TKClass_KQVisuals::GetOrderBy(const TStringList& FieldList) const
{
    return OrderBy(&FieldList);
}

// Fields appear in collection order, so the first visual is the leading sort key. With A
// ascending, B unsorted and C descending the result is "A, C DESC"; with a field list that holds
// only C it is "C DESC". When nothing qualifies the text is empty, and the words ORDER BY are not
// part of it in either case.
QString TKClass_KQVisuals::OrderBy(const TStringList* FieldList) const
{
    QString orderBy;
    TK_KQParts_impl::forEachItem<TKClass_KQVisual>(*this, [&](const TKClass_KQVisual& visual) {
        const QString field = visual.FieldName();
        if (field.isEmpty() || visual.GetSortType() == kqvs_NoSort || (FieldList && FieldList->IndexOf(field) < 0))
            return;
        TK_KQParts_impl::appendOrderBy(orderBy, field, visual.GetSortType() == kqvs_DescSort);
    });
    return orderBy;
}

QString TKClass_KQVisuals::UserClassName() const
{
    return MessageText(1950);
}

void TKClass_KQVisuals::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    TK_KQParts_impl::partCollectionInfo(options, TK_KolvexClass::Of<TKClass_KQVisual>(), TK_KQParts_impl::kPartChangeMsg);
}

// ---- TKClass_KQOrder ----

void TKClass_KQOrder::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropFieldName);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropSortType))
        SetSortType(kqvo_AscSort);
    // Both use flags start as true, so a new order is not limited to one use until one of them is
    // cleared.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropUseKOM))
        SetUseKOM(true);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropUseDB))
        SetUseDB(true);
}

void TKClass_KQOrder::InitHelpClassID()
{
    FHelpClassID = 6951;
}

QString TKClass_KQOrder::UserClassName() const
{
    return TextOrMessage(FieldName(), TK_KQParts_impl::kMsgNotDefined);
}

qint32 TKClass_KQOrder::ClassImageIndex() const
{
    // Any sort type other than kqvo_DescSort shows the ascending picture; there is no third
    // picture as there is for visuals.
    return GetSortType() == kqvo_DescSort ? 255 : 254;
}

bool TKClass_KQOrder::CollectionCompareItemID(QString& id) const
{
    id = FieldName();
    return true;
}

// ---- TKClass_KQOrders ----

void TKClass_KQOrders::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KQOrder>());
}

void TKClass_KQOrders::InitHelpClassID()
{
    FHelpClassID = 6951;
}

TKClass_KQOrder* TKClass_KQOrders::Order(qsizetype Index) const
{
    return ObjectAs<TKClass_KQOrder>(CollectionItemClass(Index));
}

TKClass_KQOrder* TKClass_KQOrders::AddOrder()
{
    return ObjectAs<TKClass_KQOrder>(AddClassToCollection(ClassOf<TKClass_KQOrder>()));
}

// The new order keeps the defaults from InitProperties, ascending and with both use flags set;
// only the field name is filled in.
TKClass_KQOrder* TKClass_KQOrders::AddOrder(const QString& FieldName)
{
    TKClass_KQOrder* order = AddOrder();
    if (order)
        order->SetFieldName(FieldName);
    return order;
}

QString TKClass_KQOrders::GetOrderBy(bool ForKOM) const
{
    return OrderBy(ForKOM, nullptr);
}

QString TKClass_KQOrders::GetOrderBy(bool ForKOM, const TStringList& FieldList) const
{
    return OrderBy(ForKOM, &FieldList);
}

// Works like the method of the visuals, except that UsedFor takes the place of the test for
// unsorted fields. An order that is not meant for the requested use is left out, so the texts for
// the two values of ForKOM can differ.
QString TKClass_KQOrders::OrderBy(bool ForKOM, const TStringList* FieldList) const
{
    QString orderBy;
    TK_KQParts_impl::forEachItem<TKClass_KQOrder>(*this, [&](const TKClass_KQOrder& order) {
        const QString field = order.FieldName();
        if (field.isEmpty() || !order.UsedFor(ForKOM) || (FieldList && FieldList->IndexOf(field) < 0))
            return;
        TK_KQParts_impl::appendOrderBy(orderBy, field, order.GetSortType() == kqvo_DescSort);
    });
    return orderBy;
}

bool TKClass_KQOrders::HasTable(const QString& TableName) const
{
    return TK_KQParts_impl::anyFieldOfTable<TKClass_KQOrder>(*this, TableName);
}

// Applies the same name and use tests as OrderBy. With equal ForKOM, each field of the ORDER BY
// text therefore also reaches the select list. Keep the tests of both methods in step, or a query
// could sort by a field it does not select.
void TKClass_KQOrders::AddToSelectList(bool ForKOM, TStringList& List) const
{
    TK_KQParts_impl::forEachItem<TKClass_KQOrder>(*this, [&](const TKClass_KQOrder& order) {
        if (!order.FieldName().isEmpty() && order.UsedFor(ForKOM))
            TK_KQParts_impl::appendMissing(List, order.FieldName());
    });
}

QString TKClass_KQOrders::UserClassName() const
{
    return MessageText(3584);
}

void TKClass_KQOrders::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    TK_KQParts_impl::partCollectionInfo(options, TK_KolvexClass::Of<TKClass_KQOrder>(), TK_KQParts_impl::kPartChangeMsg);
}

// ---- TKClass_KQTemplateJoin ----

void TKClass_KQTemplateJoin::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropFrom);
}

void TKClass_KQTemplateJoin::InitHelpClassID()
{
    FHelpClassID = 6976;
}

QString TKClass_KQTemplateJoin::UserClassName() const
{
    return MessageText(3473);
}

// ---- TKClass_KQTemplateDestFields ----

void TKClass_KQTemplateDestFields::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropDestPRJIDField);
    InitProperty(ClassOf<TK_PropertyString>(), PropDestLOCIDField);
    // INVID and the two coordinate fields start with standard column names, while the project,
    // location and object id fields receive none here. This decides what the two Dest_ tests of
    // the template definition report for an untouched object.
    if (InitProperty(ClassOf<TK_PropertyString>(), PropDestINVIDField))
        SetDestINVIDField(QStringLiteral("INVID"));
    if (InitProperty(ClassOf<TK_PropertyString>(), PropDestXCOORDField))
        SetDestXCOORDField(QStringLiteral("XCOORD"));
    if (InitProperty(ClassOf<TK_PropertyString>(), PropDestYCOORDField))
        SetDestYCOORDField(QStringLiteral("YCOORD"));
    InitProperty(ClassOf<TK_PropertyString>(), PropDestOIDField);
}

void TKClass_KQTemplateDestFields::InitHelpClassID()
{
    FHelpClassID = 6977;
}

QString TKClass_KQTemplateDestFields::UserClassName() const
{
    return MessageText(3036);
}

TK_KolvexClass TKClass_KQTemplateDestFields::GetFrameClass(TK_Kolvex* referenceObject) const
{
    // Only the direct parent is examined. If it is not a template definition, the cast gives null
    // and the inherited frame is used, as it is for a definition inside an object query.
    const auto* templateDef = ObjectAs<TKClass_KQTemplateDef>(ParentKolvex);
    if (templateDef && templateDef->IsInGraphic())
        return TK_KolvexClass::Of<TKFrame_GISQueryTemplateDestFields>();
    return TK_Kolvex::GetFrameClass(referenceObject);
}

// ---- TKClass_KQTemplateWhereFields ----

void TKClass_KQTemplateWhereFields::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropWherePRJIDField);
    InitProperty(ClassOf<TK_PropertyString>(), PropWhereLOCIDField);
    InitProperty(ClassOf<TK_PropertyString>(), PropWhereINVIDField);
}

void TKClass_KQTemplateWhereFields::InitHelpClassID()
{
    FHelpClassID = 6978;
}

QString TKClass_KQTemplateWhereFields::UserClassName() const
{
    return MessageText(3474);
}

// ---- TKClass_KQTemplateDef ----

void TKClass_KQTemplateDef::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_KQTemplateJoin>(), ObjTemplateJoin, 1);
    InitKolvexClass(ClassOf<TKClass_KQTemplateDestFields>(), ObjTemplateDestFields, 2);
    InitKolvexClass(ClassOf<TKClass_KQTemplateWhereFields>(), ObjTemplateWhereFields, 3);
    // Only KOMDistinct is switched on at creation; the other two flags get no explicit default.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropKOMDistinct))
        SetKOMDistinct(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropIgnoreSQLError);
    InitProperty(ClassOf<TK_PropertyByte>(), PropSHPDistinct);
}

void TKClass_KQTemplateDef::InitHelpClassID()
{
    FHelpClassID = 6898;
}

TKClass_KQTemplateJoin* TKClass_KQTemplateDef::GetTemplateJoin() const
{
    return GetObjectAs<TKClass_KQTemplateJoin>(ObjTemplateJoin);
}

TKClass_KQTemplateDestFields* TKClass_KQTemplateDef::GetTemplateDestFields() const
{
    return GetObjectAs<TKClass_KQTemplateDestFields>(ObjTemplateDestFields);
}

TKClass_KQTemplateWhereFields* TKClass_KQTemplateDef::GetTemplateWhereFields() const
{
    return GetObjectAs<TKClass_KQTemplateWhereFields>(ObjTemplateWhereFields);
}

// The place of use is not stored but derived from the parents: a definition with no object query
// above it counts as part of a graphic. The answer selects the editor frames and the child nodes,
// so it is meaningful only once the object is attached to its parent.
bool TKClass_KQTemplateDef::IsInGraphic() const
{
    return !HasAsParent(KQQueryClassID);
}

// Both names are required; a location field alone is not enough. Missing destination fields count
// as not defined.
bool TKClass_KQTemplateDef::Dest_PRJIDLOCID_Defined() const
{
    const TKClass_KQTemplateDestFields* fields = GetTemplateDestFields();
    return fields && !fields->DestPRJIDField().isEmpty() && !fields->DestLOCIDField().isEmpty();
}

bool TKClass_KQTemplateDef::Dest_Fields_Defined() const
{
    const TKClass_KQTemplateDestFields* fields = GetTemplateDestFields();
    // Either the project and location pair or the INVID field alone is sufficient. Because the
    // INVID field is prefilled with "INVID", freshly initialised destination fields already pass
    // here, while the stricter test above fails until its two names are entered.
    return Dest_PRJIDLOCID_Defined() || (fields && !fields->DestINVIDField().isEmpty());
}

QString TKClass_KQTemplateDef::UserClassName() const
{
    return MessageText(3219);
}

TK_KolvexClass TKClass_KQTemplateDef::GetFrameClass(TK_Kolvex* referenceObject) const
{
    if (IsInGraphic())
        return TK_KolvexClass::Of<TKFrame_KQTemplateDefGraphic>();
    return TK_Kolvex::GetFrameClass(referenceObject);
}

void TKClass_KQTemplateDef::TreeViewUI_CreateChildNodes()
{
    // Inside an object query the inherited method builds the nodes. In a graphic only the join and
    // the destination fields are added, so the where fields do not appear in the tree although the
    // object still holds them.
    if (!IsInGraphic()) {
        TK_Kolvex::TreeViewUI_CreateChildNodes();
        return;
    }
    if (TKClass_KQTemplateJoin* join = GetTemplateJoin())
        TreeViewUI_AddChildClass(join);
    if (TKClass_KQTemplateDestFields* fields = GetTemplateDestFields())
        TreeViewUI_AddChildClass(fields);
}

// ---- TKClass_KQUserSQL ----

void TKClass_KQUserSQL::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropSQL);
}

void TKClass_KQUserSQL::InitHelpClassID()
{
    FHelpClassID = 7835;
}

QString TKClass_KQUserSQL::UserClassName() const
{
    return MessageText(1949);
}

// ---- TKClass_KQResultField ----

void TKClass_KQResultField::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropFieldName);
}

void TKClass_KQResultField::InitHelpClassID()
{
    FHelpClassID = 6958;
}

QString TKClass_KQResultField::UserClassName() const
{
    return TextOrMessage(FieldName(), TK_KQParts_impl::kMsgNotDefined);
}

// ---- TKClass_KQResultFields ----

void TKClass_KQResultFields::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KQResultField>());
}

void TKClass_KQResultFields::InitHelpClassID()
{
    FHelpClassID = 6958;
}

TKClass_KQResultField* TKClass_KQResultFields::ResultField(qsizetype Index) const
{
    return ObjectAs<TKClass_KQResultField>(CollectionItemClass(Index));
}

TKClass_KQResultField* TKClass_KQResultFields::AddResultField(const QString& FieldName)
{
    auto* field = ObjectAs<TKClass_KQResultField>(AddClassToCollection(ClassOf<TKClass_KQResultField>()));
    if (field)
        field->SetFieldName(FieldName);
    return field;
}

bool TKClass_KQResultFields::HasTable(const QString& TableName) const
{
    return TK_KQParts_impl::anyFieldOfTable<TKClass_KQResultField>(*this, TableName);
}

// Skips unnamed fields and leaves entries already in the list where they are, so it can be called
// on a list that other parts have filled.
void TKClass_KQResultFields::AddToSelectList(TStringList& List) const
{
    TK_KQParts_impl::forEachItem<TKClass_KQResultField>(*this, [&List](const TKClass_KQResultField& field) {
        if (!field.FieldName().isEmpty())
            TK_KQParts_impl::appendMissing(List, field.FieldName());
    });
}

QString TKClass_KQResultFields::UserClassName() const
{
    // Joins two messages around a fixed text, in the form "<message 3036> (ArcGIS / <message
    // 5830>)".
    return MessageText(3036) + QStringLiteral(" (ArcGIS / ") + MessageText(5830) + u')';
}

void TKClass_KQResultFields::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    TK_KQParts_impl::partCollectionInfo(options, TK_KolvexClass::Of<TKClass_KQResultField>(), TK_KQParts_impl::kPartChangeMsg);
}

// ---- TKClass_KQSingleQueries ----

void TKClass_KQSingleQueries::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The item class is looked up by its id at run time. Until it is registered the lookup gives
    // nothing and no collection is loaded, so registration has to come before the first list of
    // this kind is initialised.
    if (const TK_KolvexClass itemClass = TK_KQParts_impl::singleQueryClass())
        LoadClassCollection(itemClass);
}

// Returns null as long as the single-query class is not registered. The result is the base type;
// callers that need the query's own methods have to cast it.
TK_Kolvex* TKClass_KQSingleQueries::AddSingleQuery()
{
    const TK_KolvexClass itemClass = TK_KQParts_impl::singleQueryClass();
    return itemClass ? AddClassToCollection(itemClass) : nullptr;
}

// Names are compared without regard to case, and with duplicate names the first query in
// collection order is returned. The caller gets null when none matches.
TK_Kolvex* TKClass_KQSingleQueries::FindQuery(const QString& Name) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TK_Kolvex* query = SingleQuery(i);
        if (query && TK_KQParts_impl::singleQueryName(*query).compare(Name, Qt::CaseInsensitive) == 0)
            return query;
    }
    return nullptr;
}

void TKClass_KQSingleQueries::GetFrameQueryDataSources(TStringList& List) const
{
    // A query named "Wells" is listed as the caption followed by " [-> Wells]". The part inside
    // the brackets is the form that FindByGraphicDataSourceName accepts.
    const QString caption = MessageText(5883);
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TK_Kolvex* query = SingleQuery(i))
            TabList_AddListItem(List, caption + QStringLiteral(" [") + TK_KQParts_impl::kDataSourcePrefix + TK_KQParts_impl::singleQueryName(*query) + u']',
                                90);
    }
}

TK_Kolvex* TKClass_KQSingleQueries::FindByGraphicDataSourceName(const QString& Name) const
{
    // A name without the prefix is rejected even if a query of that name exists: "Wells" gives
    // null, while "-> wells" finds the query "Wells".
    if (!Name.startsWith(TK_KQParts_impl::kDataSourcePrefix))
        return nullptr;
    return FindQuery(Name.mid(TK_KQParts_impl::kDataSourcePrefix.size()));
}

void TKClass_KQSingleQueries::ClearParams()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TK_Kolvex* query = SingleQuery(i);
        // The conditional guards against an empty slot, and the test of its result against a query
        // without a where part; both are passed over.
        if (TKClass_KQWhere* where = query ? TK_KQParts_impl::singleQueryWhere(*query) : nullptr)
            where->ClearParams();
    }
}

// Stops at the first where part that has parameters. An empty list, or one whose queries lack a
// where part, gives false.
bool TKClass_KQSingleQueries::HasParams() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TK_Kolvex* query = SingleQuery(i);
        const TKClass_KQWhere* where = query ? TK_KQParts_impl::singleQueryWhere(*query) : nullptr;
        if (where && where->HasParams())
            return true;
    }
    return false;
}

// Goes through the queries in order and returns true at the first one whose where part answers
// CheckFinalConditions with true. Queries after that one are not visited, so this call sets no
// parameters for them.
bool TKClass_KQSingleQueries::ShowSequenceParamDialog(const TKDOBASDatabase& Database, quint8 ParamsSourceOptions)
{
    // This mask only decides whether parameters are filled in at all. The query then receives the
    // caller's complete options, including bits outside the mask.
    const quint8 sources = KQParamsSourceBit(tsqps_DefaultValue) | KQParamsSourceBit(tsqps_LastValue);
    for (qsizetype i = 0; i < Count(); ++i) {
        auto* query = dynamic_cast<TKClass_KQSingleQuery*>(SingleQuery(i));
        // Queries with user-written SQL take no part in the parameter check, and neither do items
        // that are not of the single-query class.
        if (!query || query->GetQueryType() == kqsqt_UserSQL)
            continue;
        // Filling in the parameters has to come before the check below, so that the check works on
        // the values just set.
        if (ParamsSourceOptions & sources)
            query->SetDefaultQueryParams(ParamsSourceOptions, Database);
        if (query->GetWhere()->CheckFinalConditions())
            return true;
    }
    return false;
}

// Works in two passes: the values supplied by the caller go to the queries they name, and then
// each single query gets its default-value pass, whether or not it was named. A null list skips
// the first pass only.
void TKClass_KQSingleQueries::SetQueryParams(const QList<TKQPortalQueryParams>* PortalQueries,
                                             const TKDOBASDatabase& Database)
{
    if (PortalQueries) {
        for (const TKQPortalQueryParams& entry : *PortalQueries) {
            // An entry without values leaves its query to the default pass alone.
            if (entry.Values.isEmpty())
                continue;
            // An unknown query name gives null, which the cast passes on, so the entry is ignored
            // without an error. Several entries for the same query are applied one after another
            // in list order.
            if (auto* query = dynamic_cast<TKClass_KQSingleQuery*>(FindQuery(entry.QueryName)))
                query->SetQueryParams(entry.Values, Database);
        }
    }
    for (qsizetype i = 0; i < Count(); ++i) {
        if (auto* query = dynamic_cast<TKClass_KQSingleQuery*>(SingleQuery(i)))
            query->SetDefaultQueryParams(KQParamsSourceBit(tsqps_DefaultValue), Database);
    }
}

// Hands the request to each item of the single-query class; the queries themselves stay in the
// list.
void TKClass_KQSingleQueries::ClearLoadedResults()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (auto* query = dynamic_cast<TKClass_KQSingleQuery*>(SingleQuery(i)))
            query->ClearLoadedResults();
    }
}

QString TKClass_KQSingleQueries::UserClassName() const
{
    // The caption depends on where the list hangs. Below an object query of any kind but
    // kqkqt_SysExecute it is message 3489; below a system query, or without an object query as
    // parent, it is message 2398.
    const IKolvexObjectQuery* query = ObjectQueryOf(GetParentClass(KQQueryClassID));
    if (query && query->GetQueryType() != kqkqt_SysExecute)
        return MessageText(3489);
    return MessageText(2398);
}

void TKClass_KQSingleQueries::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    TK_KQParts_impl::partCollectionInfo(options, TK_KQParts_impl::singleQueryClass(), TK_KQParts_impl::kQueriesChangeMsg);
    // Lookups here go by name, so the position matters only between queries with the same name. As
    // with the tables, the option has to be cleared after the shared setup.
    options.OrderImportant = false;
}

// ---- TKClass_KQQueries ----

void TKClass_KQQueries::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The single queries and the sequence queries are two lists of the same class, told apart only
    // by their property id. Exchanging the ids would swap the lists in stored queries.
    InitKolvexClass(ClassOf<TKClass_KQSingleQueries>(), ObjSingleQueries);
    // Unlike visuals and orders, which start ascending, the queries start unsorted.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropSortType))
        SetSortType(kqsqs_NoSort);
    InitProperty(ClassOf<TK_PropertyByte>(), PropExecuteSequence);
    InitKolvexClass(ClassOf<TKClass_KQSingleQueries>(), ObjSequenceQueries);
}

void TKClass_KQQueries::InitHelpClassID()
{
    FHelpClassID = 7810;
}

TKClass_KQSingleQueries* TKClass_KQQueries::GetSingleQueries() const
{
    return GetObjectAs<TKClass_KQSingleQueries>(ObjSingleQueries);
}

TKClass_KQSingleQueries* TKClass_KQQueries::GetSequenceQueries() const
{
    return GetObjectAs<TKClass_KQSingleQueries>(ObjSequenceQueries);
}
