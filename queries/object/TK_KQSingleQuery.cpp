// STORED FORMAT: the single query. A change needs a round-trip test.
#include "queries/object/TK_KQSingleQuery.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/NumberParsing.h"
#include "db/project/PJ_TC.h"
#include "queries/object/TK_KQConfig.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_KQWhere.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

namespace TK_KQSingleQuery_impl {
namespace {

// Turns one stored single query into SQL text, for one project or for the whole database, and
// defines the properties it is stored with. GetProjektSQL and GetDatabaseSQL branch on the query
// type: model queries are built from the used tables, user SQL gets its placeholders filled in,
// and templates are put together from their definition. In a model query the first used table
// leads the select list, the joins and the default order. Building also changes the object:
// FSelectList holds the fields of the last model or template query, and a template build sets
// ParentNodeType.
constexpr quint16 kMsgUnnamed = 1955;
constexpr quint16 kMsgSubQuery = 3467;
constexpr quint16 kMsgNoINVIDTable = 2414;
constexpr quint16 kMsgNoSelect = 2566;
constexpr quint16 kMsgParamsMissing = 2511;

const QString kAnd = QStringLiteral(" AND ");
const QString kComma = QStringLiteral(", ");

// The register tables of the object types.
bool isRegisterTable(const QString& Table)
{
    return Table.compare(QStringLiteral("LOCREG"), Qt::CaseInsensitive) == 0 ||
           Table.compare(QStringLiteral("FILREG"), Qt::CaseInsensitive) == 0 ||
           Table.compare(QStringLiteral("PRBREG"), Qt::CaseInsensitive) == 0;
}

// The table carries the measuring-point id: a register table, or one whose registration type
// (word property 4 of its description) is 6, 8 or 9.
bool carriesINVID(const IKolvexObjectTypeDefinitions* ObjectTypes, const QString& Table)
{
    // Register tables are accepted by name alone, so they count even when no object types are
    // passed. Any other table needs a structure with a description, and without one the answer is
    // false.
    if (isRegisterTable(Table))
        return true;
    const TKClass_TableStructures* structures = ObjectTypes ? ObjectTypes->GetTableStructures() : nullptr;
    const TKClass_TableStructure* structure = structures ? structures->TableStructureByDescriptor(Table) : nullptr;
    const TKClass_TableDescription* description = structure ? structure->Description() : nullptr;
    if (!description)
        return false;
    const quint16 type = description->Tab_Type();
    return type == 6 || type == 8 || type == 9;
}

// A value that stands between the quotes of a text: its single quotes doubled, and its
// backslashes where the backend's plain literals take backslash escapes.
QString quotedInside(const TKDOBASDatabase& Database, const QString& Value)
{
    return Database.SQLTextInsideLiteral(Value);
}

// Characters 7 to 10 of an object id as a number without leading zeros; "0" when they are
// missing or hold anything but digits.
QString locationNumberText(const QString& ObjectID)
{
    // The id "ABCDEF0012" gives "0012" and so "12"; an id of six characters or fewer gives "0".
    const QString digits = ObjectID.mid(6, 4);
    if (digits.isEmpty())
        return QStringLiteral("0");
    // Testing against '0' to '9' shuts out signs, blanks and digits of other scripts. With at most
    // four such digits toInt can neither fail nor overflow.
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return QStringLiteral("0");
    }
    return QString::number(digits.toInt());
}

QString replaceAnyCase(QString Text, const QString& Placeholder, const QString& Value)
{
    return Text.replace(Placeholder, Value, Qt::CaseInsensitive);
}

bool isIdentifierStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool isIdentifierPart(QChar c)
{
    // '$' and '#' count as part of a name, so "GEO$OLD" is read as one word and is not taken for
    // the table "GEO".
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

// The owner text in front of every whole identifier of the names that stands outside quoted
// literals and quoted names and does not follow a ".".
QString prefixTableNames(const QString& SQL, const QStringList& Names, const QString& Owner)
{
    // One pass copies the text and inserts the owner where needed. With the name GEO and the owner
    // "own.", the text "GEO.LOCID = 'GEO'" becomes "own.GEO.LOCID = 'GEO'". The owner goes in
    // exactly as given, so it has to bring its own separator.
    QString result;
    result.reserve(SQL.size() + 16);
    qsizetype i = 0;
    const qsizetype n = SQL.size();
    // It starts as the null character, so a table name at the very start of the text passes the
    // test for a dot.
    QChar previous;   // the last character written that is no blank
    while (i < n) {
        const QChar c = SQL.at(i);
        // The same loop serves both kinds of quotes; only the character that opened the part can
        // close it, so a double quote inside a literal is plain text.
        if (c == u'\'' || c == u'"') {
            // A literal or quoted name up to its closing quote; a doubled quote stays inside.
            qsizetype end = i + 1;
            while (end < n) {
                if (SQL.at(end) == c) {
                    // In 'it''s GEO' the two quotes in the middle are jumped over together. Taking
                    // the first of them as the end would leave GEO outside the literal and get it
                    // prefixed.
                    if (end + 1 < n && SQL.at(end + 1) == c) {
                        end += 2;
                        continue;
                    }
                    break;
                }
                ++end;
            }
            // Moves past the closing quote. When the quote is never closed, end is already n, and
            // the limit keeps it there, so the rest of the text is copied unchanged.
            end = std::min(end + 1, n);
            result += SQL.mid(i, end - i);
            previous = c;
            i = end;
            continue;
        }
        // The look at the character before keeps a word from starting in the middle of another: in
        // "1GEO" the digit is copied singly, and G, E and O then follow one by one without a
        // prefix.
        if (isIdentifierStart(c) && (i == 0 || !isIdentifierPart(SQL.at(i - 1)))) {
            qsizetype end = i + 1;
            while (end < n && isIdentifierPart(SQL.at(end)))
                ++end;
            const QString word = SQL.mid(i, end - i);
            // A word after a dot is a column or is already qualified. Since blanks do not change
            // previous, "T . GEO" is recognised as well as "T.GEO". The comparison ignores case,
            // but the word is written as it was found.
            if (previous != u'.' && Names.contains(word, Qt::CaseInsensitive))
                result += Owner;
            result += word;
            previous = word.back();
            i = end;
            continue;
        }
        result += c;
        if (!c.isSpace())
            previous = c;
        ++i;
    }
    return result;
}

} // namespace
} // namespace TK_KQSingleQuery_impl

// ---- Schema

void TKClass_KQSingleQuery::InitProperties()
{
    // The name and the type get their defaults only when InitProperty reports true; otherwise the
    // value is left alone. The child objects created here are what the typed getters below hand
    // out.
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyString>(), PropQueryName))
        SetQueryName(GetResMessage(TK_KQSingleQuery_impl::kMsgUnnamed));
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropQueryType))
        SetQueryType(kqsqt_UserTemplate);
    InitKolvexClass(ClassOf<TKClass_KQTables>(), ObjTables);
    InitKolvexClass(ClassOf<TKClass_KQTemplateDef>(), ObjTemplateDef);
    InitKolvexClass(ClassOf<TKClass_KQWhere>(), ObjWhere);
    InitKolvexClass(ClassOf<TKClass_KQVisuals>(), ObjVisuals);
    InitKolvexClass(ClassOf<TKClass_KQUserSQL>(), ObjUserSQL);
    InitProperty(ClassOf<TK_PropertyByte>(), PropPreviewTableValues);
    InitProperty(ClassOf<TK_PropertyString>(), PropQueryDescription);
    InitKolvexClass(ClassOf<TKClass_KQOrders>(), ObjOrders);
    InitKolvexClass(ClassOf<TKClass_KQResultFields>(), ObjResultFields);
    InitProperty(ClassOf<TK_PropertyByte>(), PropAndTree);
}

void TKClass_KQSingleQuery::InitRuntimeFields()
{
    // Resets the working values that are not among the properties set up in InitProperties. The
    // node kind starts as the database, which binds a template to no object.
    TK_Kolvex::InitRuntimeFields();
    UseForArcGIS = false;
    TempTemplateName.clear();
    TempTemplateTabs.clear();
    Inserted = 0;
    RecCnt = 0;
    LastExecuteSQL.clear();
    KOMBuildMethod = false;
    ParentTemplateObjID.clear();
    ParentNodeType = kqqn_Database;
    FSelectList.clear();
}

void TKClass_KQSingleQuery::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // Only these three values travel with a copy. TempTemplateName, LastExecuteSQL and the select
    // list do not, which is why addTemplate sets the template name after copying. A source of
    // another class changes nothing here.
    if (const auto* query = dynamic_cast<const TKClass_KQSingleQuery*>(source)) {
        ParentTemplateObjID = query->ParentTemplateObjID;
        ParentNodeType = query->ParentNodeType;
        RecCnt = query->RecCnt;
    }
}

void TKClass_KQSingleQuery::InitHelpClassID()
{
    FHelpClassID = 6975;
}

TKClass_KQTables* TKClass_KQSingleQuery::GetTables() const
{
    // Like the getters that follow, this relies on InitProperties having created the child; the
    // methods below use the results without a null test.
    return GetObjectAs<TKClass_KQTables>(ObjTables);
}

TKClass_KQTemplateDef* TKClass_KQSingleQuery::GetTemplateDef() const
{
    return GetObjectAs<TKClass_KQTemplateDef>(ObjTemplateDef);
}

TKClass_KQWhere* TKClass_KQSingleQuery::GetWhere() const
{
    return GetObjectAs<TKClass_KQWhere>(ObjWhere);
}

TKClass_KQVisuals* TKClass_KQSingleQuery::GetVisuals() const
{
    return GetObjectAs<TKClass_KQVisuals>(ObjVisuals);
}

TKClass_KQUserSQL* TKClass_KQSingleQuery::GetUserSQL() const
{
    return GetObjectAs<TKClass_KQUserSQL>(ObjUserSQL);
}

TKClass_KQOrders* TKClass_KQSingleQuery::GetOrders() const
{
    return GetObjectAs<TKClass_KQOrders>(ObjOrders);
}

TKClass_KQResultFields* TKClass_KQSingleQuery::GetResultFields() const
{
    return GetObjectAs<TKClass_KQResultFields>(ObjResultFields);
}

TKClass_KQQuery* TKClass_KQSingleQuery::GetOwnerQuery() const
{
    // Searches upwards through the parents, so the result depends on where the query hangs. Code
    // that needs the owner has to cope with null, as a query outside any TKClass_KQQuery has none.
    // The cast holds because the search asks for exactly this class.
    return static_cast<TKClass_KQQuery*>(GetParentClass(TK_KolvexClass::Of<TKClass_KQQuery>()));
}

// ---- Tables of a model query

void TKClass_KQSingleQuery::GetUsedTables(const IKolvexObjectTypeDefinitions* ObjectTypes,
                                          TKQ_QueryResultType ResultType, TStringList& List) const
{
    using namespace TK_KQSingleQuery_impl;
    // Fills List, whose old content is dropped, with the tables for FROM. The order matters to the
    // callers: entry 0 is the leading table that the selected ids, the joins and the default ORDER
    // BY refer to.
    TStringList tables;
    GetTables()->GetTableNames(tables);
    List.Clear();
    if (GetQueryType() == kqsqt_UserJoin) {
        // 1. The tables a part of the query uses, in order; the first one when none is used.
        for (qsizetype i = 0; i < tables.Count(); ++i) {
            const QString& table = tables.Strings(i);
            if (GetWhere()->HasTable(table) || GetVisuals()->HasTable(table) || GetOrders()->HasTable(table) ||
                GetResultFields()->HasTable(table))
                List.Add(table);
        }
        // FROM needs at least one table, so a query with tables never ends up with an empty list
        // here.
        if (List.Count() == 0 && tables.Count() > 0)
            List.Add(tables.Strings(0));
    } else {
        // 2. All tables; a location query drops its first table when neither the conditions nor
        // the displayed fields use LOCREG.
        List.AddStrings(tables);
        const QString locreg = QStringLiteral("LOCREG");
        // With LOCREG and GEODATA and no use of LOCREG, GEODATA alone is left and leads. The entry
        // goes by position, not by name, so LOCREG has to stand first in the table list. The count
        // test keeps a single table from being removed.
        if (ResultType == kqqrt_loc && List.Count() > 1 && !GetWhere()->HasTable(locreg) &&
            !GetVisuals()->HasTable(locreg))
            List.Delete(0);
    }
    // 3. Measuring points: the first table that carries INVID leads.
    if (ResultType == kqqrt_mes) {
        for (qsizetype i = 0; i < List.Count(); ++i) {
            if (carriesINVID(ObjectTypes, List.Strings(i))) {
                // Exchange swaps two entries and shifts none: A, B, LOCREG becomes LOCREG, B, A
                // when only LOCREG carries the id. If the first table qualifies, the swap changes
                // nothing.
                List.Exchange(0, i);
                return;
            }
        }
        // Reached when no table qualifies, which includes an empty list. Stopping here keeps
        // GetSelectFieldList from asking for an INVID column that the leading table does not have.
        throw EKolvexError::CreateRes(kMsgNoINVIDTable);
    }
}

// ---- Select list, FROM list, joins

QString TKClass_KQSingleQuery::GetVisualSelect() const
{
    // With the extended syntax the fields of the conditions are selected too, after the displayed
    // ones. Model queries use this text form; template queries use GetVisualSelectList, which must
    // keep the same order.
    QString fields = GetVisuals()->GetFieldList();
    if (GetWhere()->UseExtendedSyntax()) {
        const QString conditionFields = GetWhere()->GetFieldList();
        if (!fields.isEmpty())
            fields += TK_KQSingleQuery_impl::kComma;
        fields += conditionFields;
    }
    return fields;
}

void TKClass_KQSingleQuery::GetVisualSelectList(TStringList& List) const
{
    GetVisuals()->AddToSelectList(List);
    if (GetWhere()->UseExtendedSyntax())
        GetWhere()->AddToSelectList(List);
}

QString TKClass_KQSingleQuery::GetSelectFieldList(const QString& LeadingTable, bool ForDBQuery,
                                                  TKQ_QueryResultType ResultType) const
{
    // The ids come before any displayed field. With GEO leading, a database query for locations
    // starts "GEO.PRJ_ID, GEO.LOCID"; a project query needs only "GEO.LOCID", because its WHERE
    // fixes the project. Measuring points are identified by INVID alone in both scopes.
    QString list;
    if (ResultType == kqqrt_mes)
        list = LeadingTable + QStringLiteral(".INVID");
    else if (ForDBQuery)
        list = LeadingTable + QStringLiteral(".PRJ_ID") + TK_KQSingleQuery_impl::kComma + LeadingTable +
               QStringLiteral(".LOCID");
    else
        list = LeadingTable + QStringLiteral(".LOCID");
    const QString visuals = GetVisualSelect();
    if (!visuals.isEmpty())
        list += TK_KQSingleQuery_impl::kComma + visuals;
    return list;
}

qint32 TKClass_KQSingleQuery::GetVisualStartField(bool ForDBQuery, TKQ_QueryResultType ResultType) const
{
    // The zero-based position of the first displayed field, which is the number of id columns
    // GetSelectFieldList puts in front: two for locations across the database, otherwise one. Both
    // methods have to change together.
    return ResultType == kqqrt_loc && ForDBQuery ? 2 : 1;
}

QString TKClass_KQSingleQuery::GetJoinedTabList(const TKDOBASDatabase& Database, const TStringList& Tables) const
{
    QStringList entries;
    for (qsizetype i = 0; i < Tables.Count(); ++i) {
        // The table's name in the query becomes the alias of the SQL table. The select list, the
        // joins and the order all write "table.FIELD", so they depend on this alias and not on the
        // real name.
        const QString& table = Tables.Strings(i);
        QString pool;
        QString name;
        TKClass_ObjectTypeDefinitions::GetPoolAndTabVar(table, pool, name);
        // The SQL name ends with a blank, so that two blanks stand before the alias.
        entries.append(Database.KDO_GetPrjSQLTabName(pool + name) + u' ' + table);
    }
    return entries.join(TK_KQSingleQuery_impl::kComma);
}

QString TKClass_KQSingleQuery::GetJoinedPRJIDAnds(const TKDOBASDatabase& Database, const QString& PrjID,
                                                  const TStringList& Tables) const
{
    // Every table gets its own project term, not just the leading one. Two tables A and B give
    // "(A.PRJ_ID = value) AND (B.PRJ_ID = value)", which is why the project scope joins on LOCID
    // only.
    const QString value = Database.FormatParamValue(PrjID, u'C');
    QStringList terms;
    for (qsizetype i = 0; i < Tables.Count(); ++i)
        terms.append(u'(' + Tables.Strings(i) + QStringLiteral(".PRJ_ID = ") + value + u')');
    return terms.join(TK_KQSingleQuery_impl::kAnd);
}

QString TKClass_KQSingleQuery::GetJoinedLOCIDAnds(const TStringList& Tables) const
{
    QStringList terms;
    // Starts at 1 because each further table is tied to the first: A, B, C give "(A.LOCID =
    // B.LOCID) AND (A.LOCID = C.LOCID)". For fewer than two tables the text is empty.
    for (qsizetype i = 1; i < Tables.Count(); ++i)
        terms.append(u'(' + Tables.Strings(0) + QStringLiteral(".LOCID = ") + Tables.Strings(i) + QStringLiteral(".LOCID)"));
    return terms.join(TK_KQSingleQuery_impl::kAnd);
}

QString TKClass_KQSingleQuery::GetProjectJoinedWhere(const TKDOBASDatabase& Database, const QString& PrjID,
                                                     const TStringList& Tables) const
{
    QString where = GetJoinedPRJIDAnds(Database, PrjID, Tables);
    // With one table there is no join text, and the AND would be left without a right-hand side.
    if (Tables.Count() >= 2)
        where += TK_KQSingleQuery_impl::kAnd + GetJoinedLOCIDAnds(Tables);
    return where;
}

QString TKClass_KQSingleQuery::GetDatabaseJoinedWhere(const TStringList& Tables) const
{
    QStringList pairs;
    // No project is fixed in this scope, so rows are matched on PRJ_ID and LOCID together; on
    // LOCID alone, rows of different projects could be joined. One table gives an empty text, and
    // the WHERE may then be missing altogether.
    for (qsizetype i = 1; i < Tables.Count(); ++i) {
        const QString& first = Tables.Strings(0);
        const QString& other = Tables.Strings(i);
        pairs.append(u'(' + first + QStringLiteral(".PRJ_ID = ") + other + QStringLiteral(".PRJ_ID)") +
                     TK_KQSingleQuery_impl::kAnd + u'(' + first + QStringLiteral(".LOCID = ") + other +
                     QStringLiteral(".LOCID)"));
    }
    return pairs.join(TK_KQSingleQuery_impl::kAnd);
}

QString TKClass_KQSingleQuery::AppendWhere(const QString& Existing, bool AsPreview, bool ForSQLExecute) const
{
    // Joins the conditions to what is already there and adds AND only when both sides have text.
    // An empty Existing is allowed: GetTemplateSQLParams passes one to get the conditions alone.
    const QString where = GetWhere()->GetWhereClausel(AsPreview, ForSQLExecute, false);
    if (where.isEmpty())
        return Existing;
    if (Existing.isEmpty())
        return where;
    return Existing + TK_KQSingleQuery_impl::kAnd + where;
}

// ---- ORDER BY

QString TKClass_KQSingleQuery::GetVisualAndOrderOrderBy(bool ForKOM) const
{
    // The order set at the displayed fields comes first and so outranks the separate orders, which
    // only sort rows that are equal there.
    QString orderBy = GetVisuals()->GetOrderBy();
    const QString orders = GetOrders()->GetOrderBy(ForKOM);
    if (!orders.isEmpty()) {
        if (!orderBy.isEmpty())
            orderBy += TK_KQSingleQuery_impl::kComma;
        orderBy += orders;
    }
    return orderBy;
}

QString TKClass_KQSingleQuery::GetVisualAndOrderOrderBy(bool ForKOM, const TStringList& FieldList) const
{
    // The same ranking as in the overload without a field list; FieldList is handed to both parts.
    QString orderBy = GetVisuals()->GetOrderBy(FieldList);
    const QString orders = GetOrders()->GetOrderBy(ForKOM, FieldList);
    if (!orders.isEmpty()) {
        if (!orderBy.isEmpty())
            orderBy += TK_KQSingleQuery_impl::kComma;
        orderBy += orders;
    }
    return orderBy;
}

QString TKClass_KQSingleQuery::GetOrderBy(TKQ_QueryResultType ResultType, const TStringList& Tables) const
{
    // Without any chosen order the rows are sorted by the id of the leading table, a column that
    // GetSelectFieldList also selects. For GEO and locations this gives " ORDER BY GEO.LOCID".
    QString fields = GetVisualAndOrderOrderBy(true);
    if (fields.isEmpty() && Tables.Count() > 0)
        fields = Tables.Strings(0) + (ResultType == kqqrt_mes ? QStringLiteral(".INVID") : QStringLiteral(".LOCID"));
    return QStringLiteral(" ORDER BY ") + fields;
}

// ---- Model query text

QString TKClass_KQSingleQuery::ModelQuerySQL(const TPJO_Database& Database, bool ForDatabase, const QString& PrjID,
                                             TKQ_QueryResultType ResultType, bool AsPreview, bool ForSQLExecute)
{
    const bool forDatabase = ForDatabase;
    TStringList tables;
    // This can throw for measuring points, and does so before FSelectList is touched, which then
    // still describes the query built before.
    GetUsedTables(&Database.DatabaseOTD(), ResultType, tables);
    const QString leading = tables.Count() > 0 ? tables.Strings(0) : QString();
    // 1. SELECT and the select list.
    const QString select = GetSelectFieldList(leading, forDatabase, ResultType);
    // The list is rebuilt from the finished text, so it has the same order as the columns.
    // Trimming removes the blank that follows each comma.
    FSelectList.clear();
    for (const QString& entry : select.split(u','))
        FSelectList.append(entry.trimmed());
    QString sql = QStringLiteral("SELECT ") + select;
    // 2. FROM and the FROM list, followed by a blank.
    sql += QStringLiteral(" FROM ") + GetJoinedTabList(Database, tables) + u' ';
    // 3. The joins of the scope and the conditions.
    QString where = forDatabase ? GetDatabaseJoinedWhere(tables) : GetProjectJoinedWhere(Database, PrjID, tables);
    where = AppendWhere(where, AsPreview, ForSQLExecute);
    // A database query on one table without conditions has nothing to restrict, so the keyword is
    // left out with the text.
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    // 4. A blank and the ORDER BY text.
    sql += u' ' + GetOrderBy(ResultType, tables);
    return sql;
}

// ---- Alternative SQL

QString TKClass_KQSingleQuery::CheckAlternateSQL() const
{
    const QString sql = GetUserSQL()->SQL();
    // The keyword has to be at the very first character, in any case; a text that begins with a
    // blank is refused with the exception. The text is returned unchanged.
    for (const char* keyword : {"SELECT", "EXEC", "TRANSFORM"}) {
        if (sql.startsWith(QLatin1String(keyword), Qt::CaseInsensitive))
            return sql;
    }
    throw EKolvexError::CreateRes(TK_KQSingleQuery_impl::kMsgNoSelect);
}

QString TKClass_KQSingleQuery::CheckAlternateSQLReplace(const TKDOBASDatabase& Database, const QString& SQL,
                                                        const QString& ObjectID) const
{
    using namespace TK_KQSingleQuery_impl;
    // For the id "ABCDEF0012", $INVID$ becomes the whole id, $PRJID$ becomes "ABCDEF" and $LOCID$
    // becomes 12. The first two are prepared for use inside quotes but bring none, so the SQL must
    // have the quotes around the placeholder. The number needs none.
    QString sql = replaceAnyCase(SQL, QStringLiteral("$INVID$"), quotedInside(Database, ObjectID));
    sql = replaceAnyCase(sql, QStringLiteral("$PRJID$"), quotedInside(Database, ObjectID.left(6)));
    return replaceAnyCase(sql, QStringLiteral("$LOCID$"), locationNumberText(ObjectID));
}

QString TKClass_KQSingleQuery::CheckAlternateSQLParentNodeType(const TKDOBASDatabase& Database,
                                                               const QString& SQL) const
{
    const TKClass_KQQuery* owner = GetOwnerQuery();
    // The object id comes from the owner query; without an owner the placeholders stay in the
    // text.
    return owner ? CheckAlternateSQLReplace(Database, SQL, owner->TemplateObjID()) : SQL;
}

QString TKClass_KQSingleQuery::AlternateSQL(const TPJO_Database& Database)
{
    // The check comes first and may throw, then the placeholders are filled, and the owner names
    // come last. An inserted id that stands in quotes is skipped by the prefixing, even if it
    // equals a table name.
    const QString sql = CheckAlternateSQLParentNodeType(Database, CheckAlternateSQL());
    return CheckUserTemplateSQLDBOwner(Database, sql);
}

// ---- Template query

QString TKClass_KQSingleQuery::GetUserTemplateObjIDWhere(const TKDOBASDatabase& Database,
                                                         TKQ_QueryParentNodeType NodeType, const QString& ObjectID,
                                                         bool AsPreview) const
{
    // Ties a template to the object it is run for, through the fields named in its definition. The
    // project is the first six characters of the id. A preview shows the placeholders in place of
    // values, with quotes for texts and without for the number.
    const TKClass_KQTemplateWhereFields* fields = GetTemplateDef()->GetTemplateWhereFields();
    const QString prjID = AsPreview ? QStringLiteral("'$PRJID'") : Database.FormatParamValue(ObjectID.left(6), u'C');
    const QString projectTerm = u'(' + fields->WherePRJIDField() + QStringLiteral(" = ") + prjID + u')';
    switch (NodeType) {
    case kqqn_Project:
    case kqqn_ProjectQueries:
        return projectTerm;
    case kqqn_Location: {
        // A location number that is no number raises the conversion error.
        const QString number = AsPreview ? QStringLiteral("$LOCID") : QString::number(TextToInt32(ObjectID.mid(6, 4)));
        return projectTerm + TK_KQSingleQuery_impl::kAnd + u'(' + fields->WhereLOCIDField() + QStringLiteral(" = ") +
               number + u')';
    }
    // The whole id is compared, and it begins with the project part, so no separate project term
    // is added.
    case kqqn_Mespoint: {
        const QString invID = AsPreview ? QStringLiteral("'$INVID'") : Database.FormatParamValue(ObjectID, u'C');
        return u'(' + fields->WhereINVIDField() + QStringLiteral(" = ") + invID + u')';
    }
    default:
        // Other node kinds, such as the database, put no restriction on the template.
        return QString();
    }
}

QString TKClass_KQSingleQuery::GetUserTemplateSQL(const TKDOBASDatabase& Database, TKQ_QueryDestNodeLevel Level,
                                                  bool AsPreview, bool ForSQLExecute, bool UseDistinct,
                                                  TStringList* SelectList, TSQLGisParams* GisParams)
{
    // The result type, the node kind and the object id all come from the owner, so without one
    // there is no query to build and the text is empty.
    const TKClass_KQQuery* owner = GetOwnerQuery();
    if (!owner)
        return QString();
    const TKClass_KQTemplateDef* templateDef = GetTemplateDef();
    const TKClass_KQTemplateDestFields* dest = templateDef->GetTemplateDestFields();
    // 1. SELECT, DISTINCT when both ask for it.
    const bool distinct = UseDistinct && templateDef->KOMDistinct();
    QString sql = QStringLiteral("SELECT ");
    if (distinct)
        sql += QStringLiteral("DISTINCT ");
    // 2. The select list, each field once.
    TStringList select;
    const auto add = [&select](const QString& field) {
        if (select.IndexOf(field) < 0)
            select.Add(field);
    };
    // For GIS use the object id and the coordinates lead, and the result fields take the place of
    // the displayed ones. INVID is added only if it is a different field from the object id.
    if (GisParams) {
        add(dest->DestOIDField());
        add(dest->DestXCOORDField());
        add(dest->DestYCOORDField());
        if (dest->DestINVIDField() != dest->DestOIDField())
            add(dest->DestINVIDField());
        GetResultFields()->AddToSelectList(select);
    } else if (owner->GetQueryResultType() == kqqrt_mes) {
        // The leading ids follow the plan of GetSelectFieldList: INVID for measuring points, LOCID
        // within a project, PRJ_ID and LOCID across the database.
        add(dest->DestINVIDField());
    } else if (Level == kqqnl_project) {
        add(dest->DestLOCIDField());
    } else {
        add(dest->DestPRJIDField());
        add(dest->DestLOCIDField());
    }
    if (!GisParams) {
        GetVisualSelectList(select);
        // The database accepts the ORDER BY of a DISTINCT query only over selected fields.
        if (distinct)
            GetOrders()->AddToSelectList(true, select);
    }
    QStringList entries;
    for (qsizetype i = 0; i < select.Count(); ++i) {
        // A field that the template leaves unset arrives as an empty string. Skipping it avoids a
        // gap between two commas.
        if (!select.Strings(i).isEmpty())
            entries.append(select.Strings(i));
    }
    // The caller's list is added to, not cleared, so it must be empty beforehand if only these
    // fields are wanted. FSelectList is replaced instead.
    if (SelectList)
        SelectList->AddStrings(entries);
    FSelectList = entries;
    sql += entries.join(TK_KQSingleQuery_impl::kComma);
    // 3. FROM and the template's join text.
    sql += QStringLiteral(" FROM ") + templateDef->GetTemplateJoin()->From();
    // 4. The node kind the template is bound to.
    if (owner->GetQueryType() == kqkqt_SysExecute)
        ParentNodeType = owner->GetQueryConfig()->ConfigSysExecute()->GetParentNodeType();
    else
        ParentNodeType = Level == kqqnl_project ? kqqn_ProjectQueries : kqqn_DatabaseQueries;
    // 5. The binding to the template object and the conditions.
    QString where = GetUserTemplateObjIDWhere(Database, ParentNodeType, owner->TemplateObjID(), AsPreview);
    where = AppendWhere(where, AsPreview, ForSQLExecute);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    // The parts are handed over without their keywords, and each one gets its owner names here.
    // The returned text does not; GetProjektSQL and GetDatabaseSQL add them afterwards.
    if (GisParams) {
        GisParams->Select = CheckUserTemplateSQLDBOwner(
            Database, (UseDistinct ? QStringLiteral("DISTINCT ") : QString()) + entries.join(TK_KQSingleQuery_impl::kComma));
        GisParams->From = CheckUserTemplateSQLDBOwner(Database, templateDef->GetTemplateJoin()->From());
        GisParams->Where = CheckUserTemplateSQLDBOwner(Database, where);
        GisParams->XField = CheckUserTemplateSQLDBOwner(Database, dest->DestXCOORDField());
        GisParams->YField = CheckUserTemplateSQLDBOwner(Database, dest->DestYCOORDField());
        GisParams->INVIDField = CheckUserTemplateSQLDBOwner(Database, dest->DestOIDField());
    }
    // 6. The order.
    const QString orderBy = GetVisualAndOrderOrderBy(true);
    if (!orderBy.isEmpty())
        sql += u' ' + QStringLiteral(" ORDER BY ") + orderBy;
    return sql;
}

// ---- Owner prefix

QString TKClass_KQSingleQuery::CheckUserTemplateSQLDBOwner(const TKDODatabase& Database, const QString& SQL) const
{
    const QString owner = Database.DBOwner();
    // No prefix is wanted when the database has no owner, or when the query is meant for ArcGIS
    // and the setting for owner names there is off. The SQL then passes through unchanged.
    if (owner.isEmpty() || (UseForArcGIS && !Database.OracleOwnerNamesForArcGIS()))
        return SQL;
    TStringList tables;
    GetTables()->GetTableNames(tables);
    QStringList names;
    // Only the tables of this query are prefixed; other names in the SQL stay as written. Empty
    // names are dropped, and so are names that differ only in case, since the search ignores case.
    for (qsizetype i = 0; i < tables.Count(); ++i) {
        if (!tables.Strings(i).isEmpty() && !names.contains(tables.Strings(i), Qt::CaseInsensitive))
            names.append(tables.Strings(i));
    }
    return names.isEmpty() ? SQL : TK_KQSingleQuery_impl::prefixTableNames(SQL, names, owner);
}

// ---- The texts of the scopes

QString TKClass_KQSingleQuery::GetProjektSQL(const TPJO_Database& Database, const QString& PrjID,
                                             TKQ_QueryResultType ResultType, bool AsPreview, bool ForSQLExecute,
                                             bool UseDistinct)
{
    // UseDistinct matters only to templates, and user SQL also ignores the project, the result
    // type and the preview flag. Owner names are added inside AlternateSQL for user SQL and here
    // for templates; model queries get their table names from GetJoinedTabList instead.
    switch (GetQueryType()) {
    case kqsqt_DefaultJoin:
    case kqsqt_UserJoin:
        return ModelQuerySQL(Database, false, PrjID, ResultType, AsPreview, ForSQLExecute);
    case kqsqt_UserSQL:
        return AlternateSQL(Database);
    case kqsqt_UserTemplate:
        return CheckUserTemplateSQLDBOwner(
            Database, GetUserTemplateSQL(Database, kqqnl_project, AsPreview, ForSQLExecute, UseDistinct, nullptr));
    }
    return QString();
}

QString TKClass_KQSingleQuery::GetDatabaseSQL(const TPJO_Database& Database, TKQ_QueryResultType ResultType,
                                              bool AsPreview, bool ForSQLExecute, bool UseDistinct)
{
    switch (GetQueryType()) {
    case kqsqt_DefaultJoin:
    case kqsqt_UserJoin:
        // The project id is empty because the database scope joins the tables to each other and
        // never reads it.
        return ModelQuerySQL(Database, true, QString(), ResultType, AsPreview, ForSQLExecute);
    case kqsqt_UserSQL:
        return AlternateSQL(Database);
    case kqsqt_UserTemplate:
        return CheckUserTemplateSQLDBOwner(
            Database, GetUserTemplateSQL(Database, kqqnl_database, AsPreview, ForSQLExecute, UseDistinct, nullptr));
    }
    return QString();
}

// ---- Duplicate check

bool TKClass_KQSingleQuery::MustCheckDuplicateInsert(const QString& SQL) const
{
    const TKClass_KQQuery* owner = GetOwnerQuery();
    if (!owner)
        return false;
    // Two single queries can find the same object, so several of them need the check whatever
    // their types are.
    if (owner->GetQueries()->GetSingleQueries()->Count() > 1)
        return true;
    switch (GetQueryType()) {
    case kqsqt_UserJoin:
    case kqsqt_UserSQL:
        return true;
    case kqsqt_UserTemplate:
        // The test reads the finished text, so SQL has to be the built query. The blank belongs to
        // the search because GetUserTemplateSQL writes the keyword with one.
        return !SQL.contains(QStringLiteral("DISTINCT "), Qt::CaseInsensitive);
    default: {
        // A table with several rows per object (layers, general data of several records) gives
        // an object once per row.
        TStringList tables;
        GetTables()->GetTableNames(tables);
        // LOCREG alone needs no check; GEODATA alone does, and so does LOCREG joined with another
        // table. Without tables the answer is false.
        return tables.Count() > 1 || (tables.Count() == 1 && !TK_KQSingleQuery_impl::isRegisterTable(tables.Strings(0)));
    }
    }
}

// ---- Other operations

void TKClass_KQSingleQuery::ChangeQueryPrjID(const QString& OldPrjID, const QString& NewPrjID)
{
    TKClass_KQUserSQL* userSQL = GetUserSQL();
    if (OldPrjID == NewPrjID || userSQL->SQL().isEmpty())
        return;
    QString sql = userSQL->SQL();
    // The quotes are part of the search, so only a literal that is exactly the old id is changed.
    // With "ABCDEF" as the old id, 'ABCDEF' is replaced but 'ABCDEF0012' is not.
    sql.replace(u'\'' + OldPrjID + u'\'', u'\'' + NewPrjID + u'\'', Qt::CaseSensitive);
    userSQL->SetSQL(sql);
}

void TKClass_KQSingleQuery::GetTemplateSQLParams(TKDODatabase& Database, TStringList& List)
{
    if (GetQueryType() != kqsqt_UserTemplate)
        return;
    // The conditions are checked before their text is read for the WHERE line below.
    GetWhere()->CheckFinalConditions();
    const auto line = [&](const QString& keyword, const QString& text) {
        // Each entry has the form "FROM=text", without the keyword in the text itself. A part
        // without content still gets its line, for example "WHERE=", so the list has the same four
        // entries for every template.
        List.Add(keyword + u'=' + CheckUserTemplateSQLDBOwner(Database, text));
    };
    line(QStringLiteral("SELECT"), GetTables()->TablesSelectAll());
    line(QStringLiteral("FROM"), GetTemplateDef()->GetTemplateJoin()->From());
    line(QStringLiteral("WHERE"), AppendWhere(QString(), false, true));
    // The only order text in these methods that is built with ForKOM off; the query texts above
    // pass true.
    line(QStringLiteral("ORDER BY"), GetVisualAndOrderOrderBy(false));
}

void TKClass_KQSingleQuery::SetDefaultTemplateFieldsToTable(const QString& TableName, TWhatFields What)
{
    TKClass_KQTemplateDef* templateDef = GetTemplateDef();
    const QString prefix = TableName + u'.';
    // Any value other than templateFields_Where fills the destination fields. For the table GEO
    // the project field becomes "GEO.PRJ_ID".
    if (What == templateFields_Where) {
        TKClass_KQTemplateWhereFields* fields = templateDef->GetTemplateWhereFields();
        fields->SetWherePRJIDField(prefix + QStringLiteral("PRJ_ID"));
        fields->SetWhereLOCIDField(prefix + QStringLiteral("LOCID"));
        fields->SetWhereINVIDField(prefix + QStringLiteral("INVID"));
    } else {
        TKClass_KQTemplateDestFields* fields = templateDef->GetTemplateDestFields();
        fields->SetDestPRJIDField(prefix + QStringLiteral("PRJ_ID"));
        fields->SetDestLOCIDField(prefix + QStringLiteral("LOCID"));
        fields->SetDestINVIDField(prefix + QStringLiteral("INVID"));
        fields->SetDestXCOORDField(prefix + QStringLiteral("XCOORD"));
        fields->SetDestYCOORDField(prefix + QStringLiteral("YCOORD"));
        // The object id uses the same field as INVID. GetUserTemplateSQL compares the two and then
        // selects the column once.
        fields->SetDestOIDField(prefix + QStringLiteral("INVID"));
    }
}

void TKClass_KQSingleQuery::CheckUniqueNames()
{
    // A query without a parent belongs to no collection, so there are no names to keep apart.
    if (ParentKolvex)
        ParentKolvex->NeedUniqueCollectionItemNames();
}

void TKClass_KQSingleQuery::AfterUserAddCollectionItem()
{
    TK_Kolvex::AfterUserAddCollectionItem();
    CheckUniqueNames();
}

TK_KolvexClass TKClass_KQSingleQuery::GetFrameClass(TK_Kolvex* referenceObject) const
{
    // Inside a graphic the query is edited in a frame of its own; elsewhere the base class
    // chooses.
    if (IsInGraphic())
        return TK_KolvexClass::Of<TKFrame_KQSingleQueryGraphicFrame>();
    return TK_Kolvex::GetFrameClass(referenceObject);
}

// ---- Run-time parameters and frame results

void TKClass_KQSingleQuery::CheckRequiredParams() const
{
    // Reports missing parameters by throwing, so a normal return means that the conditions have no
    // empty ones.
    if (GetWhere()->HasEmptyParams())
        throw EKolvexError::CreateRes(TK_KQSingleQuery_impl::kMsgParamsMissing);
}

// ---- Presentation

QString TKClass_KQSingleQuery::UserClassName() const
{
    return TextOrMessage(QueryName(), TK_KQSingleQuery_impl::kMsgSubQuery);
}

void TKClass_KQSingleQuery::TreeViewUI_CreateChildNodes()
{
    const bool alternative = GetQueryType() == kqsqt_UserSQL;
    // In this mode the tree shows only the parts that shape the result. The tables, the template
    // definition and the SQL text are left out, and user SQL keeps just its displayed fields.
    if (KOMBuildMethod) {
        if (!alternative) {
            TreeViewUI_AddChildClass(GetWhere());
            TreeViewUI_AddChildClass(GetVisuals());
            TreeViewUI_AddChildClass(GetOrders());
            TreeViewUI_AddChildClass(GetResultFields());
        } else {
            TreeViewUI_AddChildClass(GetVisuals());
        }
        return;
    }
    TreeViewUI_AddChildClass(GetTables());
    // User SQL replaces the structured parts, so beside the tables only its text is shown.
    if (alternative) {
        TreeViewUI_AddChildClass(GetUserSQL());
        return;
    }
    // In a graphic the displayed fields and the result fields are left out, while the tables, the
    // definition, the conditions and the orders remain. The order of the calls is the order in
    // which the nodes are added.
    const bool inGraphic = IsInGraphic();
    TreeViewUI_AddChildClass(GetTemplateDef());
    TreeViewUI_AddChildClass(GetWhere());
    if (!inGraphic)
        TreeViewUI_AddChildClass(GetVisuals());
    TreeViewUI_AddChildClass(GetOrders());
    if (!inGraphic)
        TreeViewUI_AddChildClass(GetResultFields());
}
