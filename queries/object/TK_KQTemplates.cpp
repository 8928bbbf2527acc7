// The sub-query templates the query builder offers and the hint it shows for a single query.
#include "queries/object/TK_KQTemplates.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexTree.h"
#include "db/project/PJ_TC.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementInvType.h"
#include "queries/object/TK_KQConfig.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "queries/object/TK_KQSystemQueries.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <QtCore/QStringList>

#include <functional>
#include <initializer_list>
#include <utility>

namespace TK_KQTemplates_impl {
namespace {

// Builds the tree of ready-made single queries that a query of objects or measuring points can
// start from, and the hint text for a single query. PrepareAllTemplates replaces the template list
// of the query, then GenerateJoinTableTemplates adds one template per object type and table and,
// below some tables, one per data type. Each of those starts as a chain of table relations, which
// KQJoinText turns into the join text and fillTemplate into tables, fields and a description. The
// tree nodes refer to single queries held by the list, so list and tree have to be renewed
// together. The hints work the other way round and describe a query from the tables it holds.
constexpr quint16 kMsgStandardTemplates = 5861;
constexpr quint16 kMsgSystemTemplates = 5862;
constexpr quint16 kMsgAllObjects = 2316;
constexpr quint16 kMsgUserSQL = 3490;
constexpr quint16 kMsgStructuredTemplate = 5910;
constexpr quint16 kMsgUsesTable = 1967;
constexpr quint16 kMsgUsesLinkedTables = 1969;
constexpr quint16 kMsgUserLinks = 2413;
constexpr quint16 kMsgQueryForTable = 1963;
constexpr quint16 kMsgQueryForGeneralData = 1965;
constexpr quint16 kMsgUserJoin = 2412;
constexpr quint16 kMsgAlternativeSQL = 1949;
constexpr quint16 kMsgInterrelated = 3983;
constexpr quint16 kMsgTableOfType = 3992;
constexpr quint16 kMsgDataTypeOfType = 3993;
constexpr quint16 kMsgGeneralData = 2142;
constexpr quint16 kMsgIncludedTables = 3991;
constexpr qint32 kHeadingImage = 95;
constexpr qint32 kAllObjectsImage = 126;
constexpr qint32 kUserJoinImage = 125;
constexpr qint32 kAlternativeSQLImage = 163;
constexpr qint32 kObjectTypeImage = 171;
constexpr qint32 kDataTypeImage = 111;
constexpr qint32 kSystemTemplateImage = 235;

const QString kPRJID = QStringLiteral("PRJ_ID");
const QString kLOCID = QStringLiteral("LOCID");
const QString kINVID = QStringLiteral("INVID");

// A table by its caption; by its descriptor when it has none.
QString tableCaption(const TKClass_TableDescription& Table)
{
    // A name of blanks counts as none; any other name is returned untrimmed.
    return Table.Tab_Name().trimmed().isEmpty() ? Table.Tab_Desc() : Table.Tab_Name();
}

QString locTable(const QString& Prefix, const QString& Table)
{
    // The prefix "P1" and the table "LOCREG" give "P1_LOC_LOCREG".
    return Prefix + QStringLiteral("_LOC_") + Table;
}

// A new template of the kind: a single query among the templates (below the object query),
// named by the caption, hung under the parent node with the image.
TKClass_KQSingleQuery* addTemplate(TKClass_KolvexTree& Tree, TKClass_KolvexTreeNode* Parent,
                                   TKClass_KQSingleQueries& Templates, const QString& Caption, qint32 Image,
                                   TKQ_SingleQueryType Type, TKClass_KolvexTreeNode** Node = nullptr)
{
    // The cast relies on the class requested in the same call. The new query belongs to Templates;
    // the tree node only refers to it.
    auto* single = static_cast<TKClass_KQSingleQuery*>(Templates.AddClassToCollection(ClassOf<TKClass_KQSingleQuery>()));
    single->SetQueryName(Caption);
    single->TempTemplateName = Caption;
    single->SetQueryType(Type);
    TKClass_KolvexTreeNode* node = Tree.AddNameNode(Parent, Caption, Image, single);
    // Only callers that hang further templates below this one ask for the node.
    if (Node)
        *Node = node;
    return single;
}

bool tableTypeIn(quint16 Type, std::initializer_list<std::pair<quint16, quint16>> Ranges)
{
    // Both ends of a range count: {1, 10} and {15, 16} accept 10 and 15 but not 11 to 14.
    for (const auto& [low, high] : Ranges) {
        if (Type >= low && Type <= high)
            return true;
    }
    return false;
}

// The user-defined links: the three registers, then every table of the object types whose
// table type is accepted, as named in the database.
void addUserJoinTables(TKClass_KQSingleQuery& Single, const IKolvexObjectTypeDefinitions& Types,
                       const QString& Prefix, const std::function<bool(quint16)>& Accepted)
{
    TKClass_KQTables& tables = *Single.GetTables();
    for (const char* name : {"LOCREG", "FILREG", "PRBREG"})
        tables.AddTable(locTable(Prefix, QString::fromLatin1(name)));
    const TKClass_TableStructures* structures = Types.GetTableStructures();
    // Without table structures the loop doesn't start, and the query keeps just the three
    // registers.
    for (qsizetype i = 0; structures && i < structures->Count(); ++i) {
        const TKClass_TableStructure* structure = structures->GetTableStructure(i);
        if (structure && Accepted(structure->Description()->Tab_Type()))
            tables.AddTable(locTable(Prefix, structure->Description()->Tab_Desc()));
    }
}

// The alternative SQL: a copy of the user-defined links without tables.
void addAlternativeSQL(TKClass_KolvexTree& Tree, TKClass_KolvexTreeNode* Parent, TKClass_KQSingleQueries& Templates,
                       const TKClass_KQSingleQuery& UserJoin)
{
    const QString caption = GetResMessage(kMsgAlternativeSQL);
    // The copy takes over the settings of the user join, so that one must be set up before this
    // call. What differs is then replaced: the tables, the type and both names.
    auto* single = static_cast<TKClass_KQSingleQuery*>(Templates.AddClassCopyToCollection(&UserJoin));
    single->GetTables()->FreeAll();
    single->SetQueryType(kqsqt_UserSQL);
    single->SetQueryName(caption);
    single->TempTemplateName = caption;
    Tree.AddNameNode(Parent, caption, kAlternativeSQLImage, single);
}

// The general tables as Main relations (the object register with INVID as foreign key), then
// the table as Level1 unless it is one of them.
TTableRelations tableRelations(const QStringList& General, const QString& Table)
{
    TTableRelations relations;
    // Only the first relation gets a foreign key. KQJoinText needs it when it joins a measurement
    // table to the register instead of to the table before.
    for (qsizetype i = 0; i < General.size(); ++i)
        relations.append({General[i], TJoinLevel::Main, kPRJID, kLOCID, i == 0 ? kINVID : QString(), QString()});
    // With the general tables R and G, the table A gives R, G, A, with A at Level1. The table G
    // gives only R, G, since naming it again would join it twice.
    if (!General.contains(Table, Qt::CaseInsensitive))
        relations.append({Table, TJoinLevel::Level1, kPRJID, kLOCID, kINVID, QString()});
    return relations;
}

void addRelation(TTableRelations& Relations, const TTableRelation& Relation)
{
    // The join text uses no aliases, so a table may appear in it only once; the relation that came
    // first is kept.
    for (const TTableRelation& existing : std::as_const(Relations)) {
        if (existing.TableName.compare(Relation.TableName, Qt::CaseInsensitive) == 0)
            return;
    }
    Relations.append(Relation);
}

// What a template of a table (and of a data type with the measurement table M) holds, for an
// object query or a query of measuring points (F: the identifiers come from the register).
void fillTemplate(TKClass_KQSingleQuery& Single, const TTableRelations& Relations, bool Redirect, bool MesPoints,
                  bool FlagF, const QString& Table, const QString& MesTable, const QString& Description)
{
    // There must be at least one relation. GenerateJoinTableTemplates ensures this by starting its
    // general tables with LOCREG, which makes g the object register.
    const QString g = Relations.first().TableName;
    const QString gField = g + u'.';
    const QString tField = Table + u'.';
    // Templates of a data type identify their rows by SMPID of the measurement table, the others
    // by INVID.
    const QString oid = MesTable.isEmpty() ? QString() : MesTable + QStringLiteral(".SMPID");
    for (const QString& table : KQRelationTables(Relations))
        Single.GetTables()->AddTable(table);
    Single.GetTemplateDef()->GetTemplateJoin()->SetFrom(KQJoinText(Relations, Redirect));
    // The condition fields come from the register for both kinds of query.
    Single.SetDefaultTemplateFieldsToTable(g, templateFields_Where);
    TKClass_KQTemplateDestFields& dest = *Single.GetTemplateDef()->GetTemplateDestFields();
    TKClass_KQVisuals& visuals = *Single.GetVisuals();
    if (!MesPoints) {
        Single.SetDefaultTemplateFieldsToTable(g, templateFields_Dest);
        // Set after the default fields, so that this identifier is the one that stands.
        dest.SetDestOIDField(oid.isEmpty() ? gField + kINVID : oid);
        visuals.AddVisual(gField + QStringLiteral("LONGNAME"));
    } else {
        // With FlagF a measuring point is identified by the INVID of the register and shown by the
        // object's long name. Otherwise the table has measuring points of its own and supplies
        // both.
        if (FlagF) {
            visuals.AddVisual(gField + QStringLiteral("LONGNAME"));
            dest.SetDestINVIDField(gField + kINVID);
            dest.SetDestOIDField(oid.isEmpty() ? gField + kINVID : oid);
        } else {
            dest.SetDestINVIDField(tField + kINVID);
            dest.SetDestOIDField(oid.isEmpty() ? tField + kINVID : oid);
            // The separators follow their fields, so the values B1, S2, 1 and 3 read "B1 : S2 (1 -
            // 3m)".
            visuals.AddVisual(gField + QStringLiteral("SHORTNAME"), QStringLiteral(" : "));
            visuals.AddVisual(tField + QStringLiteral("INVNAME"), QStringLiteral(" ("));
            visuals.AddVisual(tField + QStringLiteral("INVZBEG"), QStringLiteral(" - "));
            visuals.AddVisual(tField + QStringLiteral("INVZEND"), QStringLiteral("m)"));
        }
        // Project and object id come from the table in both cases, the coordinates from the
        // register.
        dest.SetDestPRJIDField(tField + kPRJID);
        dest.SetDestLOCIDField(tField + kLOCID);
        dest.SetDestXCOORDField(gField + QStringLiteral("XCOORD"));
        dest.SetDestYCOORDField(gField + QStringLiteral("YCOORD"));
    }
    Single.SetQueryDescription(Description);
}

} // namespace
} // namespace TK_KQTemplates_impl

QString KQJoinText(const TTableRelations& Relations, bool Redirect)
{
    if (Relations.isEmpty())
        return QString();
    const TTableRelation& first = Relations.first();
    // The first table opens the text and its join level is not used; a single relation gives just
    // the table name, without brackets.
    QString text = first.TableName;
    for (qsizetype i = 1; i < Relations.size(); ++i) {
        const TTableRelation& r = Relations[i];
        const TTableRelation& before = Relations[i - 1];
        switch (r.JoinLevel) {
        case TJoinLevel::Main:
        case TJoinLevel::Level1: {
            // General tables are chained, each to the one before; the Level1 table goes back to
            // the first. The LEFT JOIN keeps objects that have no row in a general table, while
            // the INNER JOIN keeps only those with a row in the chosen table.
            const TTableRelation& q = r.JoinLevel == TJoinLevel::Main ? before : first;
            const QString join = r.JoinLevel == TJoinLevel::Main ? QStringLiteral(" LEFT JOIN ") : QStringLiteral(" INNER JOIN ");
            // Each step wraps the text so far in brackets. R followed by A at Level1 gives "(R
            // INNER JOIN A ON (R.PRJ_ID = A.PRJ_ID) AND (R.LOCID = A.LOCID))".
            text = u'(' + text + join + r.TableName + QStringLiteral(" ON (") + q.TableName + u'.' + q.PK1 +
                   QStringLiteral(" = ") + r.TableName + u'.' + r.PK1 + QStringLiteral(") AND (") + q.TableName + u'.' +
                   q.PK2 + QStringLiteral(" = ") + r.TableName + u'.' + r.PK2 + QStringLiteral("))");
            break;
        }
        case TJoinLevel::Level2:
        case TJoinLevel::Level3: {
            // Level2 normally hangs on the table before. If that is a general table, it has no
            // foreign key and the condition would lack a field name, so Redirect takes the first
            // table with its INVID. Level3 stays with the table before it, the measurement table
            // that carries its key.
            const TTableRelation& q = r.JoinLevel == TJoinLevel::Level2 && Redirect ? first : before;
            text = u'(' + text + QStringLiteral(" INNER JOIN ") + r.TableName + QStringLiteral(" ON ") + q.TableName +
                   u'.' + q.FK1 + QStringLiteral(" = ") + r.TableName + u'.' + r.PK1 + u')';
            break;
        }
        }
    }
    return text;
}

QStringList KQRelationTables(const TTableRelations& Relations)
{
    // The order is that of the joins, so the register comes first in the table list as well as in
    // the description.
    QStringList tables;
    for (const TTableRelation& relation : Relations)
        tables.append(relation.TableName);
    return tables;
}

QString KQTemplateDescription(const QString& TableName, const QString& DataTypeName, const QString& ObjectTypeName,
                              const TTableRelations& Relations)
{
    using namespace TK_KQTemplates_impl;
    const QString general = GetResMessage(kMsgGeneralData);
    QStringList lines{GetResMessage(kMsgInterrelated), QString()};
    // The two messages take different numbers of values, three without a data type and four with
    // one, so the lists must stay in step with the message texts.
    if (DataTypeName.isEmpty())
        lines.append(GetResMessageFmt(kMsgTableOfType, {general, TableName, ObjectTypeName}));
    else
        lines.append(GetResMessageFmt(kMsgDataTypeOfType, {general, TableName, DataTypeName, ObjectTypeName}));
    lines << QString() << GetResMessage(kMsgIncludedTables) << QString();
    // These are the table names as they stand in the database, while the line above uses the
    // caption.
    lines.append(KQRelationTables(Relations));
    return lines.join(u'\n');
}

void TKClass_KQQuery::PrepareAllTemplates(TPJO_Database& Database, bool ShowKLQTabs, TKClass_KolvexTree& Tree)
{
    using namespace TK_KQTemplates_impl;
    // 1. The templates made before go.
    TKOwned<TKClass_KQSingleQueries> made = TK_Kolvex::CreateChild<TKClass_KQSingleQueries>(this);
    // The reference stays valid after the release below, since only the ownership moves. That step
    // destroys the earlier list, so a tree that still shows its templates can't be used any more.
    TKClass_KQSingleQueries& templates = *made;
    // This has to precede GenerateJoinTableTemplates, which fetches the list through
    // AllTemplates() and uses it without a null test.
    FAllTemplates.reset(made.release());
    // 2. Standard templates.
    TKClass_KolvexTreeNode* standard =
        Tree.AddNameNode(nullptr, GetResMessage(kMsgStandardTemplates), kHeadingImage, nullptr);
    const QString prefix = Database.OneTableSetPrefix();
    const IKolvexObjectTypeDefinitions& types = Database.DatabaseOTD();
    TKClass_KQSingleQuery* userJoin = nullptr;
    if (GetQueryResultType() == kqqrt_mes) {
        // 3. Measuring points.
        GenerateJoinTableTemplates(Database, Tree, true, standard);
        userJoin = addTemplate(Tree, standard, templates, GetResMessage(kMsgUserJoin), kUserJoinImage, kqsqt_UserJoin);
        addUserJoinTables(*userJoin, types, prefix, [](quint16 type) { return type != 33; });
    } else {
        // 4. Objects.
        TKClass_KQSingleQuery* all =
            addTemplate(Tree, standard, templates, GetResMessage(kMsgAllObjects), kAllObjectsImage, kqsqt_UserTemplate);
        // This template covers the register alone, so it is set up from the prefix and needs no
        // relations.
        InitLocRegQuery(*all, prefix);
        GenerateJoinTableTemplates(Database, Tree, false, standard);
        userJoin = addTemplate(Tree, standard, templates, GetResMessage(kMsgUserJoin), kUserJoinImage, kqsqt_UserJoin);
        addUserJoinTables(*userJoin, types, prefix, [](quint16 type) {
            return tableTypeIn(type, {{1, 16}, {18, 19}, {22, 23}, {26, 32}});
        });
        // KLQLAYER is added under its plain name, without the prefix that the other tables get.
        if (ShowKLQTabs)
            userJoin->GetTables()->AddTable(QStringLiteral("KLQLAYER"));
    }
    // Both branches have set userJoin by now, and its tables are complete.
    addAlternativeSQL(Tree, standard, templates, *userJoin);
    // 5. The templates of the system configuration.
    TKClass_KolvexTreeNode* system = Tree.AddNameNode(nullptr, GetResMessage(kMsgSystemTemplates), kHeadingImage, nullptr);
    // The program's list may not exist; then the heading stays in the tree without entries.
    const TKClass_KQSystemQueries* systemQueries = KolvexKQSystemQueries();
    for (qsizetype i = 0; systemQueries && i < systemQueries->Count(); ++i) {
        const TKClass_KQSystemQuery* item = systemQueries->SystemQuery(i);
        const TKClass_KQQuery* query = item ? item->Query() : nullptr;
        // A system query is offered only if it gives the same kind of result as this query and its
        // requirements hold in the database.
        if (!query || query->GetQueryResultType() != GetQueryResultType() || !query->CheckSysTemplateCondition(Database))
            continue;
        const TKClass_KQSingleQueries* singles = query->GetQueries()->GetSingleQueries();
        for (qsizetype k = 0; k < singles->Count(); ++k) {
            const TK_Kolvex* source = singles->CollectionItemClass(k);
            // Copies are offered, not the originals: editing a template leaves the system query
            // unchanged, and the template survives a reload of the system list.
            auto* single = static_cast<TKClass_KQSingleQuery*>(templates.AddClassCopyToCollection(source));
            single->TempTemplateName = single->QueryName();
            Tree.AddNameNode(system, single->QueryName(), kSystemTemplateImage, single);
        }
    }
}

void TKClass_KQQuery::GenerateJoinTableTemplates(TPJO_Database& Database, TKClass_KolvexTree& Tree, bool MesPoints,
                                                 TKClass_KolvexTreeNode* ParentNode)
{
    using namespace TK_KQTemplates_impl;
    TKClass_KQSingleQueries& templates = *AllTemplates();
    const QString prefix = Database.OneTableSetPrefix();
    const IKolvexObjectTypeDefinitions& types = Database.DatabaseOTD();
    const TKClass_TableStructures* structures = types.GetTableStructures();
    const TKClass_MeasurementDescription& description = Database.DatabaseINV();
    const QString locreg = locTable(prefix, QStringLiteral("LOCREG"));
    // An object type with either of these two options gets no templates.
    constexpr quint32 kNoQueryType =
        (1u << TKClass_ObjectType::OptGraphicAttribute) | (1u << TKClass_ObjectType::OptDocumentDescription);
    QList<TKClass_KolvexTreeNode*> typeNodes;
    for (qsizetype i = 0; i < types.ObjectTypeCount(); ++i) {
        const TKolvexObjectTypeEntry type = types.ObjectTypeEntry(i);
        if (type.Options & kNoQueryType)
            continue;
        // 1. The general tables and the candidates, by their names in the database.
        QStringList general{locreg};
        QList<const TKClass_TableStructure*> candidates;
        for (const QString& table : type.TableNames) {
            // A table name without a known structure is passed over; the type's other tables still
            // count.
            const TKClass_TableStructure* structure = structures ? structures->TableStructureByDescriptor(table) : nullptr;
            if (!structure)
                continue;
            const quint16 tableType = structure->Description()->Tab_Type();
            // A table of type 1 enters both lists: it is joined into every template of this object
            // type and also gets a template of its own.
            if (tableType == 1)
                general.append(locTable(prefix, structure->Description()->Tab_Desc()));
            if (tableTypeIn(tableType, {{1, 10}, {15, 16}, {18, 19}}))
                candidates.append(structure);
        }
        // 2. The object type's node.
        TKClass_KolvexTreeNode* typeNode = Tree.AddNameNode(ParentNode, type.Name, kObjectTypeImage, nullptr);
        typeNodes.append(typeNode);
        // 3. One template per candidate table.
        for (const TKClass_TableStructure* structure : std::as_const(candidates)) {
            const TKClass_TableDescription& table = *structure->Description();
            const QString name = locTable(prefix, table.Tab_Desc());
            const quint16 tableType = table.Tab_Type();
            // For a table of type 1 this adds nothing to the general tables, so its template has
            // the same join as the other type-1 tables and differs in its fields and texts.
            TTableRelations relations = tableRelations(general, name);
            TKClass_KolvexTreeNode* tableNode = nullptr;
            const QString caption = tableCaption(table);
            TKClass_KQSingleQuery* single = addTemplate(Tree, typeNode, templates, caption,
                                                        structure->ClassImageIndex(), kqsqt_UserTemplate, &tableNode);
            // Redirect can be false because these relations have no Level2 table. Tables of type 8
            // and 9 take the measuring-point identifiers from themselves, the others from the
            // register.
            fillTemplate(*single, relations, false, MesPoints, tableType != 8 && tableType != 9, name, QString(),
                         KQTemplateDescription(caption, QString(), type.Name, relations));
            // Only these table types go on to data types; the rest are finished with their one
            // template.
            if (tableType != 1 && tableType != 8 && tableType != 9)
                continue;
            // 3.3 The data types of the table's measuring-point type.
            const TKClass_MeasurementInvType* invType =
                description.GetInvTypes()->FindInvType(table.Tab_InvestigationType().trimmed());
            if (!invType)
                continue;
            // True for a table of type 1, since it is among the general tables. The value serves
            // twice below: it joins the measurement table to the register, and it takes the
            // identifiers from there.
            const bool redirect = general.contains(name, Qt::CaseInsensitive);
            for (const QString& code : invType->GetDataTypes()) {
                const TKClass_MeasurementDataType* dataType = description.DATATYPE_COMPLEX_FindDataType(code);
                if (!dataType)
                    continue;
                // Built anew for each data type, so the measurement tables of one don't reach the
                // next.
                TTableRelations dataRelations = tableRelations(general, name);
                QString mesTable;
                if (dataType->Option_LDM()) {
                    // The prefix "P1" and the code "AB" give "P1_MES_ABVAL01" here and
                    // "P1_MES_ABTAB01" in the other branch.
                    mesTable = prefix + QStringLiteral("_MES_") + dataType->Code() + QStringLiteral("VAL01");
                    // The measurement table is joined by INVID and offers PARAM_DESC as the key
                    // for the next relation. That one must follow directly, since Level3 joins to
                    // the relation before it: PARAM_DESC = TAB_DESC.
                    addRelation(dataRelations, {mesTable, TJoinLevel::Level2, kINVID, QString(),
                                                QStringLiteral("PARAM_DESC"), QString()});
                    addRelation(dataRelations, {prefix + QStringLiteral("_SYS_MESSTRS"), TJoinLevel::Level3,
                                                QStringLiteral("TAB_DESC"), QString(), QString(), QString()});
                } else {
                    mesTable = prefix + QStringLiteral("_MES_") + dataType->Code() + QStringLiteral("TAB01");
                    addRelation(dataRelations, {mesTable, TJoinLevel::Level2, kINVID, QString(), QString(), QString()});
                }
                // Hung under the node of the table, so the tree reads object type, table, data
                // type.
                TKClass_KQSingleQuery* dataTemplate =
                    addTemplate(Tree, tableNode, templates, dataType->Name(), kDataTypeImage, kqsqt_UserTemplate);
                fillTemplate(*dataTemplate, dataRelations, redirect, MesPoints, redirect, name, mesTable,
                             KQTemplateDescription(caption, dataType->Name(), type.Name, dataRelations));
            }
        }
    }
    // 4. Object types without a template leave no node.
    for (TKClass_KolvexTreeNode* node : std::as_const(typeNodes)) {
        if (!node->HasChildren())
            node->Delete();
    }
}

TKClass_KQSingleQueries* TKClass_KQQuery::AllTemplates() const
{
    // Null until PrepareAllTemplates has run; the cast fits because that method stores a list of
    // this class.
    return static_cast<TKClass_KQSingleQueries*>(FAllTemplates.get());
}

QString TKClass_KQSingleQuery::GetHint(const IKolvexObjectTypeDefinitions* ObjectTypes) const
{
    using namespace TK_KQTemplates_impl;
    // The result type of the owning query picks the wording, so a single query outside an object
    // query has no hint.
    const TKClass_KQQuery* owner = GetOwnerQuery();
    if (!owner)
        return QString();
    switch (GetQueryType()) {
    case kqsqt_UserSQL:
        return GetResMessage(kMsgUserSQL);
    case kqsqt_UserTemplate:
        // For generated templates this is the text from KQTemplateDescription, stored by
        // fillTemplate.
        return QueryDescription();
    default:
        return owner->GetQueryResultType() == kqqrt_mes ? GetLinkedInvTabsInfo(ObjectTypes)
                                                         : GetLinkedLocTabsInfo(ObjectTypes);
    }
}

namespace TK_KQTemplates_impl {
namespace {

const QString kListEntry = QStringLiteral(" - ");

// The structure of a register or layer-query table (the system structure) or of an
// object-type table; none when unknown.
const TKClass_TableStructure* hintStructure(const IKolvexObjectTypeDefinitions* Types, const QString& Table)
{
    // The four system names are tried first, so they are found even without object types.
    for (const char* system : {"LOCREG", "FILREG", "PRBREG", "KLQLAYER"}) {
        if (Table.compare(QLatin1StringView(system), Qt::CaseInsensitive) == 0)
            return GetSystemStructure(QLatin1StringView(system));
    }
    return Types ? Types->GetTableStructures()->TableStructureByDescriptor(Table) : nullptr;
}

// The display name of the table, else the table as written.
QString hintTableCaption(const IKolvexObjectTypeDefinitions* Types, const QString& Table)
{
    const TKClass_TableStructure* structure = hintStructure(Types, Table);
    const QString name = structure ? structure->Description()->Tab_Name() : QString();
    return name.isEmpty() ? Table : name;
}

// The fields of the structure as list entries (long and short name).
void addFieldLines(QStringList& Lines, const TKClass_TableStructure* Structure)
{
    // An unknown table adds no lines, and the hint goes on with the next one.
    if (!Structure)
        return;
    TStringList fields;
    Structure->FieldDefs()->GetFieldNames(fields, eflf_longshort);
    for (qsizetype i = 0; i < fields.Count(); ++i)
        Lines << kListEntry + fields[i];
}

// The names of the object types that hold all the tables from First on (Any: one of them;
// every type when there is none to test).
void addObjectTypeLines(QStringList& Lines, const IKolvexObjectTypeDefinitions* Types, const TStringList& Tables,
                        qsizetype First, bool Any)
{
    if (!Types)
        return;
    for (qsizetype t = 0; t < Types->ObjectTypeCount(); ++t) {
        const TKolvexObjectTypeEntry type = Types->ObjectTypeEntry(t);
        // The start value depends on the mode. For "all" it is true and the first missing table
        // ends it; for "any" it is false and the first hit sets it. With no table left to test,
        // both modes accept every type.
        bool matches = !Any || First >= Tables.Count();
        for (qsizetype i = First; i < Tables.Count(); ++i) {
            const bool has = type.TableNames.contains(Tables[i], Qt::CaseInsensitive);
            if (!Any && !has) {
                matches = false;
                break;
            }
            if (Any && has) {
                matches = true;
                break;
            }
        }
        if (matches)
            Lines << kListEntry + type.Name;
    }
}

} // namespace
} // namespace TK_KQTemplates_impl

QString TKClass_KQSingleQuery::GetLinkedLocTabsInfo(const IKolvexObjectTypeDefinitions* ObjectTypes) const
{
    using namespace TK_KQTemplates_impl;
    const IKolvexObjectTypeDefinitions* types = ObjectTypes;
    TStringList tables;
    GetTables()->GetTableNames(tables);
    QStringList lines;
    const QString blank;
    // With no table or just one, the hint describes a query on the register alone.
    if (tables.Count() <= 1) {
        lines << GetResMessage(1961) << GetResMessage(1962) << blank;
        // Passing the count as the first index leaves no table to test, so every object type is
        // listed.
        addObjectTypeLines(lines, types, tables, tables.Count(), false);
        lines << blank << GetResMessage(kMsgUsesTable) << blank << QStringLiteral("LOCREG") << blank
              << GetResMessage(1968) << blank;
        addFieldLines(lines, GetSystemStructure(QStringLiteral("LOCREG")));
    } else if (GetQueryType() == kqsqt_UserJoin) {
        lines << GetResMessage(kMsgUserLinks) << blank;
        for (qsizetype i = 0; i < tables.Count(); ++i)
            lines << kListEntry + hintTableCaption(types, tables[i]);
    } else {
        // Two tables mean the register and one more, which reads as a query for that table; from
        // three on it is worded as one with general data.
        lines << GetResMessage(tables.Count() < 3 ? kMsgQueryForTable : kMsgQueryForGeneralData) << blank;
        for (qsizetype i = 1; i < tables.Count(); ++i)
            lines << kListEntry + hintTableCaption(types, tables[i]);
        lines << blank << GetResMessage(1964) << GetResMessage(1966) << blank;
        // The test starts at 1, so the register itself is not asked of the object types.
        addObjectTypeLines(lines, types, tables, 1, false);
        lines << blank << GetResMessage(kMsgUsesLinkedTables) << blank;
        // The names as the query holds them; the list further up shows the captions.
        for (qsizetype i = 0; i < tables.Count(); ++i)
            lines << kListEntry + tables[i];
        lines << blank << GetResMessage(1968) << blank;
        addFieldLines(lines, GetSystemStructure(QStringLiteral("LOCREG")));
        for (qsizetype i = 1; i < tables.Count(); ++i)
            addFieldLines(lines, hintStructure(types, tables[i]));
    }
    return lines.join(u'\n');
}

QString TKClass_KQSingleQuery::GetLinkedInvTabsInfo(const IKolvexObjectTypeDefinitions* ObjectTypes) const
{
    using namespace TK_KQTemplates_impl;
    const IKolvexObjectTypeDefinitions* types = ObjectTypes;
    TStringList tables;
    GetTables()->GetTableNames(tables);
    QStringList lines;
    const QString blank;
    // Unlike the hint for objects, no tables gives no text here.
    if (tables.Count() == 0)
        return QString();
    if (tables.Count() == 1) {
        const QString table = tables[0].toUpper();
        // Only the three registers have a message for a query on a single table. Any other table
        // yields 0 and an empty hint.
        const quint16 message = table == u"FILREG" ? 1971 : table == u"PRBREG" ? 1972 : table == u"LOCREG" ? 1973 : 0;
        if (!message)
            return QString();
        lines << GetResMessage(message) << GetResMessage(kMsgUsesTable) << table << GetResMessage(1968);
        addFieldLines(lines, GetSystemStructure(table));
    } else if (GetQueryType() == kqsqt_UserJoin) {
        lines << GetResMessage(kMsgUserLinks) << blank;
        // The first table is left out here, while the hint for objects lists a user join from its
        // first table on.
        for (qsizetype i = 1; i < tables.Count(); ++i)
            lines << kListEntry + hintTableCaption(types, tables[i]);
    } else {
        lines << GetResMessage(kMsgQueryForGeneralData) << blank;
        for (qsizetype i = 0; i < tables.Count(); ++i)
            lines << kListEntry + hintTableCaption(types, tables[i]);
        lines << blank << GetResMessage(1974) << GetResMessage(1975) << blank;
        // If the tables start with LOCREG, an object type must hold all of them to be listed;
        // otherwise one of them is enough.
        const bool fromRegister = tables[0].compare(u"LOCREG", Qt::CaseInsensitive) == 0;
        addObjectTypeLines(lines, types, tables, 0, !fromRegister);
        lines << blank << GetResMessage(kMsgUsesTable) << blank;
        for (qsizetype i = 0; i < tables.Count(); ++i)
            lines << kListEntry + tables[i];
        lines << blank << GetResMessage(1968) << blank;
        // The loop can start at 0 because hintStructure also knows the registers.
        for (qsizetype i = 0; i < tables.Count(); ++i)
            addFieldLines(lines, hintStructure(types, tables[i]));
    }
    return lines.join(u'\n');
}
