// Map-layer results and frame results of a single query: the parts and rows of a map layer,
// the column definitions of read tables, and the per-object frame results with their copies.
#include "queries/object/TK_KQSingleQuery.h"

#include "config/KolvexConfigServices.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_KQWhere.h"
#include "queries/object/TK_PreSelection.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructure.h"

#include <optional>
#include <vector>

namespace TK_KQSingleQuery_Results_impl {
namespace {

constexpr quint16 kMsgAlternativeSQLRefused = 8460;
constexpr quint16 kMsgNoCoordinates = 3844;
// Ten characters keep the tail far below the qint64 limit, so toLongLong cannot fail through
// overflow; a longer tail is taken as part of the field name.
constexpr qsizetype kMaxRepeatDigits = 10;
const QString kLocReg = QStringLiteral("LOCREG");
const QString kComma = QStringLiteral(", ");

// A table of the query with its structure, resolved once per call; Resolved false when the
// name gives no structure.
struct TResolvedTable {
    QString Name;
    bool Resolved = false;
    // Stays empty for tables that hold no measurements. MakeGoodTableStructure takes a non-empty
    // code as the mark of a measurement table and puts it in front of the column name instead of
    // the table name.
    QString DataTypeCode;
    TKOwned<TKClass_TableStructure> Structure;
};

// Keeps one entry per table in the order of the query, including those that could not be resolved,
// because callers rely on that order: findByName lets the first match win and
// PrepareActFrameFieldListAndOrder falls back to the front entry. The query is not const here,
// since GetQueryTableStructure may add structures to the query's own store.
std::vector<TResolvedTable> resolveTables(TKClass_KQSingleQuery& Query, TPJO_Database& Database)
{
    TStringList names;
    Query.GetTables()->GetTableNames(names);
    std::vector<TResolvedTable> tables;
    tables.reserve(size_t(names.Count()));
    for (qsizetype i = 0; i < names.Count(); ++i) {
        TResolvedTable table;
        table.Name = names.Strings(i);
        table.Structure = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
        try {
            table.Resolved = Query.GetQueryTableStructure(table.Name, &Database, *table.Structure, table.DataTypeCode);
        } catch (const std::exception&) {
            // One table that cannot be read must not stop the others, so the error ends as an
            // unresolved entry, which findByName passes over.
            table.Resolved = false;
        }
        tables.push_back(std::move(table));
    }
    return tables;
}

// Both pointers lead into the vector given to findByName and into the structures it owns, so a
// found definition may be used only while that vector lives unchanged.
struct TFoundDefinition {
    const TResolvedTable* Table = nullptr;
    const TKClass_FieldDef* Field = nullptr;
};

// The definition by name: a dotted name looks only in the table before its ".".
std::optional<TFoundDefinition> findByName(const std::vector<TResolvedTable>& Tables, const QString& Name)
{
    // The split is at the first dot: "LOCREG.XCOORD" looks for XCOORD in LOCREG only, while plain
    // "XCOORD" is tried in each resolved table in turn and the first one that has the field wins.
    const qsizetype dot = Name.indexOf(u'.');
    const QString tablePart = dot >= 0 ? Name.left(dot) : QString();
    const QString fieldPart = dot >= 0 ? Name.mid(dot + 1) : Name;
    for (const TResolvedTable& table : Tables) {
        if (!table.Resolved)
            continue;
        if (dot >= 0 && tablePart.compare(table.Name, Qt::CaseInsensitive) != 0)
            continue;
        if (const TKClass_FieldDef* field = table.Structure->FieldDefs()->FindFieldDef(fieldPart))
            return TFoundDefinition{&table, field};
    }
    return std::nullopt;
}

// The text before a "_n" repeat ending ("FIELD_2" gives "FIELD"); empty without one.
QString withoutRepeatEnding(const QString& Text)
{
    const qsizetype underscore = Text.lastIndexOf(u'_');
    // Covers both a text without underscore (-1) and one that starts with its only underscore (0),
    // where nothing would be left as a name.
    if (underscore <= 0)
        return QString();
    const QString tail = Text.mid(underscore + 1);
    if (tail.isEmpty() || tail.size() > kMaxRepeatDigits)
        return QString();
    bool ok = false;
    // The value itself is not needed, only whether the tail reads as a number: "NAME_2" gives
    // "NAME", but "NAME_X" gives an empty text.
    tail.toLongLong(&ok);
    return ok ? Text.left(underscore) : QString();
}

// Compares with the plain characters 0 to 9, so digits of other scripts, a sign or a blank are
// refused before the text is turned into a number for the SQL.
bool isFourDigits(const QString& Text)
{
    if (Text.size() != 4)
        return false;
    for (const QChar c : Text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// The "<table>.<field>" parts of a comma list, trimmed, empty entries left out.
QStringList commaEntries(const QString& Text)
{
    QStringList entries;
    for (const QString& entry : Text.split(u',')) {
        const QString trimmed = entry.trimmed();
        if (!trimmed.isEmpty())
            entries.append(trimmed);
    }
    return entries;
}

} // namespace
} // namespace TK_KQSingleQuery_Results_impl

// ---- Map layer

void TKClass_KQSingleQuery::CheckUsingForARCGIS(const TKDODatabase& Database) const
{
    using namespace TK_KQSingleQuery_Results_impl;
    // Runs without touching the query's state and reports only by exception. Model queries pass
    // unchecked because GISParams adds the location register to their tables itself; a template
    // has to bring that table along.
    switch (GetQueryType()) {
    case kqsqt_UserSQL:
        throw EKolvexError::CreateRes(kMsgAlternativeSQLRefused);
    case kqsqt_UserTemplate:
        if (!GetTables()->HasTable(Database.KDO_GetPrjTabName(QStringLiteral("LOC_LOCREG"))))
            throw EKolvexError::CreateRes(kMsgNoCoordinates);
        return;
    default:
        return;
    }
}

// Fills Params with the pieces of a SELECT rather than a finished statement, so that the caller
// can put the text together. False means that the query is an alternative SQL or that its
// parameters were not settled; Params is not written in either case. Project decides between
// project joins and database joins and may be null. FieldList is passed on for templates only; the
// model branch leaves it as it was.
bool TKClass_KQSingleQuery::GISParams(TPJO_Database& Database, const TKClass_ProjectParams* Project,
                                      TSQLGisParams& Params, TStringList* FieldList, bool HideParamDialog,
                                      bool UseDistinct)
{
    using namespace TK_KQSingleQuery_Results_impl;
    if (GetQueryType() == kqsqt_UserSQL)
        return false;
    // A prepared copy has its parameters already.
    if (!GISPrepared) {
        // Defaults are a permitted source in either case; HideParamDialog additionally rules out
        // asking the user, so a parameter without a value then has to end the call here.
        TKQ_ParamsSourceOptions options = KQParamsSourceBit(tsqps_DefaultValue);
        if (HideParamDialog)
            options |= KQParamsSourceBit(tsqps_DisableDialog);
        if (!ParamsNeeded(options, Database))
            return false;
    }
    if (GetQueryType() == kqsqt_UserTemplate) {
        GetUserTemplateSQL(Database, Project ? kqqnl_project : kqqnl_database, false, true, UseDistinct, FieldList,
                           &Params);
        return true;
    }
    // Model queries: the id field, the co-ordinates of the location register and the result
    // fields; the register leads the tables.
    const TKClass_KQQuery* owner = GetOwnerQuery();
    const TKQ_QueryResultType resultType = owner ? owner->GetQueryResultType() : kqqrt_loc;
    TStringList tables;
    GetUsedTables(&Database.DatabaseOTD(), resultType, tables);
    // Has to be worked out before the register is inserted at the front below, because for a
    // measurement result the id comes from the table that leads the list now. With an empty list
    // or another result type it is LOCREG.INVID.
    const QString idField = resultType == kqqrt_mes && tables.Count() > 0 ? tables.Strings(0) + QStringLiteral(".INVID")
                                                                        : kLocReg + QStringLiteral(".INVID");
    bool hasLocReg = false;
    for (qsizetype i = 0; i < tables.Count() && !hasLocReg; ++i)
        hasLocReg = tables.Strings(i).compare(kLocReg, Qt::CaseInsensitive) == 0;
    // The select list names LOCREG.XCOORD and LOCREG.YCOORD, so the register must be in FROM even
    // when no condition or result field uses it. The joins below are built from the completed
    // list.
    if (!hasLocReg)
        tables.Insert(0, kLocReg);
    TStringList select;
    select.Add(idField);
    const QString xField = kLocReg + QStringLiteral(".XCOORD");
    const QString yField = kLocReg + QStringLiteral(".YCOORD");
    for (const QString& field : {xField, yField}) {
        if (select.IndexOf(field) < 0)
            select.Add(field);
    }
    GetResultFields()->AddToSelectList(select);
    // Empty entries are dropped before joining, since two commas in a row would make the select
    // list invalid SQL.
    QStringList entries;
    for (qsizetype i = 0; i < select.Count(); ++i) {
        if (!select.Strings(i).isEmpty())
            entries.append(select.Strings(i));
    }
    Params.Select = (UseDistinct ? QStringLiteral("DISTINCT ") : QString()) + entries.join(kComma);
    Params.From = GetJoinedTabList(Database, tables);
    // Only the joins differ between the two cases. The query's own conditions are appended to
    // either of them by AppendWhere afterwards.
    const QString joins =
        Project ? GetProjectJoinedWhere(Database, Project->PrjID(), tables) : GetDatabaseJoinedWhere(tables);
    Params.Where = AppendWhere(joins, false, true);
    Params.XField = xField;
    Params.YField = yField;
    Params.INVIDField = idField;
    return true;
}

bool TKClass_KQSingleQuery::GetGISParamsProjekt(TPJO_Database& Database, const TKClass_ProjectParams& Project,
                                                TSQLGisParams& Params, TStringList* FieldList, bool HideParamDialog,
                                                bool UseDistinct)
{
    return GISParams(Database, &Project, Params, FieldList, HideParamDialog, UseDistinct);
}

// The null project is what makes GISParams choose the database-wide form, both for the template
// SQL and for the joins of a model query.
bool TKClass_KQSingleQuery::GetGISParamsDatabase(TPJO_Database& Database, TSQLGisParams& Params,
                                                 TStringList* FieldList, bool HideParamDialog, bool UseDistinct)
{
    return GISParams(Database, nullptr, Params, FieldList, HideParamDialog, UseDistinct);
}

// Works in three stages that must keep their order: GISParams delivers the parts, an empty read
// settles the columns of Table, and a second read brings the rows. The parameter dialog is
// suppressed and DISTINCT is not used. A project query without Project gives false, and Table is
// untouched whenever the parts are not available.
bool TKClass_KQSingleQuery::GetGISResultTable(TPJO_Database& Database, const TKClass_ProjectParams* Project,
                                              TKClass_Table& Table, TK_Kolvex* BlobCollection, bool IsDBQuery,
                                              bool SelectIDOnly)
{
    // 1. The parts.
    TSQLGisParams parts;
    TStringList list;
    if (IsDBQuery) {
        if (!GetGISParamsDatabase(Database, parts, &list, true, false))
            return false;
    } else {
        if (!Project || !GetGISParamsProjekt(Database, *Project, parts, &list, true, false))
            return false;
    }
    // 2. The text without conditions.
    const QString select =
        SelectIDOnly ? GetTemplateDef()->GetTemplateDestFields()->DestINVIDField() : parts.Select;
    // No WHERE yet: ReadGoodTableStructure adds its own to this text, and a second one would break
    // the statement. The real conditions follow only after the columns are known.
    QString sql = QStringLiteral("SELECT ") + select + QStringLiteral(" FROM ") + parts.From;
    // 3. The column names: each entry's alias when it has one.
    QStringList names;
    for (qsizetype i = 0; i < list.Count(); ++i) {
        const QString entry = list.Strings(i);
        // The last " AS " counts, so an AS inside an expression in front of the alias does no
        // harm: "CAST(T.A AS CHAR(5)) AS B" gives "B". The 4 added below is the length of " AS "
        // with both blanks.
        const qsizetype as = entry.lastIndexOf(QStringLiteral(" AS "), -1, Qt::CaseInsensitive);
        names.append(as >= 0 ? entry.mid(as + 4).trimmed() : entry);
    }
    // 4. The columns.
    ReadGoodTableStructure(Database, Table, sql, names.join(u','), u'.');
    // 5.-6. The rows.
    if (!parts.Where.isEmpty())
        sql += QStringLiteral(" WHERE ") + parts.Where;
    // The column count comes from the definitions prepared just before, and the option to expand
    // the structure is not set, as the columns have already been given their names and
    // definitions.
    Database.ReadTableContentReadOnly(TKDO_DF_SQLCmd(sql), Table, BlobCollection,
                                      qint32(Table.GetFieldDefs()->Count()), {});
    return true;
}

// Returns the owner of the whole copied tree, while Copy is only a pointer into it and is valid as
// long as the returned object lives. On failure the result and Copy are both null. The copy gets
// its parameters and dictionaries here, in advance, so that GISParams and MakeGoodTableStructure
// can later skip these steps for it.
TKOwned<TK_Kolvex> TKClass_KQSingleQuery::PrepareGISCopy(TPJO_Database& Database, TKClass_KQSingleQuery*& Copy)
{
    // The path from the owning object query down to this query, to find the copy again.
    TK_Kolvex* top = GetOwnerQuery();
    if (!top)
        top = this;
    // Positions are collected from this query upwards, for instance 1 and then 0, and are walked
    // in reverse on the copy: child 0 of the top, then child 1 of that. This needs the owner query
    // to be an ancestor by ParentKolvex, and the copy to hold its children in the same order.
    std::vector<qsizetype> path;
    for (TK_Kolvex* node = this; node != top; node = node->ParentKolvex)
        path.push_back(node->ParentKolvex->IndexOf(node));
    TKOwned<TK_Kolvex> owner = top->CreateCopy();
    TK_Kolvex* node = owner.get();
    for (auto it = path.rbegin(); it != path.rend(); ++it)
        node = dynamic_cast<TK_Kolvex*>(node->At(*it));
    Copy = dynamic_cast<TKClass_KQSingleQuery*>(node);
    if (!Copy)
        return nullptr;
    Copy->UseForArcGIS = true;
    // The parameters from their defaults, without dialog.
    if (Copy->GetQueryType() != kqsqt_UserSQL)
        Copy->SetDefaultQueryParams(KQParamsSourceBit(tsqps_DefaultValue), Database);
    // The second test uses the same sources as GISParams would, with the dialog disabled. A
    // parameter that has no default therefore fails here and not later during the map output.
    // Alternative SQL is exempt from both steps.
    if (Copy->GetQueryType() != kqsqt_UserSQL
        && !Copy->ParamsNeeded(KQParamsSourceBit(tsqps_DefaultValue) | KQParamsSourceBit(tsqps_DisableDialog),
                               Database)) {
        Copy = nullptr;
        // The local owner is destroyed on this return and takes the copied query with it, which is
        // why Copy is reset first.
        return nullptr;
    }
    // The dictionaries of the query's fields.
    if (IKolvexConfigDictionaries* registration = KolvexConfigDictionaries()) {
        QStringList dictionaries;
        // Resolving the tables on the copy and not on this query also fills the copy's own store
        // of external structures, so later look-ups on the copy find them there.
        for (const auto& table : TK_KQSingleQuery_Results_impl::resolveTables(*Copy, Database)) {
            if (!table.Resolved)
                continue;
            const TKClass_FieldDefs* fields = table.Structure->FieldDefs();
            for (qsizetype i = 0; i < fields->Count(); ++i) {
                const QString dictionary = fields->GetFieldDef(i)->Field_Dic();
                // Several fields may share one dictionary; it is asked for once.
                if (!dictionary.isEmpty() && !dictionaries.contains(dictionary))
                    dictionaries.append(dictionary);
            }
        }
        if (!dictionaries.isEmpty()) {
            // A failed load is tolerated: the copy remains usable and is still returned as
            // prepared.
            try {
                registration->LoadDictionaryList(dictionaries, &Database);
            } catch (const std::exception&) {
            }
        }
    }
    // Set last, because the flag switches off the parameter check in GISParams and the dictionary
    // loading in MakeGoodTableStructure; both must be done by then.
    Copy->GISPrepared = true;
    return owner;
}

// ---- Column definitions

void TKClass_KQSingleQuery::ReadGoodTableStructure(TPJO_Database& Database, TKClass_Table& Table, const QString& SQL,
                                                   const QString& FieldList, QChar Separator)
{
    Database.ReadTableContentReadOnly(TKDO_DF_SQLCmd(SQL + QStringLiteral(" WHERE ") + QStringLiteral("1=2")), Table,
                                      -1, rtcoo_ExpandStructure | rtcoo_CountRecordsOnly);
    MakeGoodTableStructure(Database, Table, FieldList, Separator);
}

// Gives the columns of a table that has been read the definitions known to the query: name, length
// text, dictionary, unit, format and so on. FieldList holds new names by position, separated by
// commas, or is empty. A column for which no definition is found keeps what the read gave it,
// apart from such a new name. Separator stands between table and field in the final name: the map
// layer uses a dot, the frame result a colon.
void TKClass_KQSingleQuery::MakeGoodTableStructure(TPJO_Database& Database, TKClass_Table& Table,
                                                   const QString& FieldList, QChar Separator)
{
    using namespace TK_KQSingleQuery_Results_impl;
    const std::vector<TResolvedTable> tables = resolveTables(*this, Database);
    // 1. The new names, or the auxiliary list of every field of every table.
    const QStringList names = FieldList.isEmpty() ? QStringList() : FieldList.split(u',');
    QStringList auxiliary;
    if (FieldList.isEmpty()) {
        for (const TResolvedTable& table : tables) {
            if (!table.Resolved) {
                // The list is used by column position. A table without structure would shift the
                // entries of all tables after it, so the whole list is given up rather than used
                // with wrong positions.
                auxiliary.clear();
                break;
            }
            const TKClass_FieldDefs* fields = table.Structure->FieldDefs();
            for (qsizetype i = 0; i < fields->Count(); ++i)
                auxiliary.append(table.Name + u'.' + fields->GetFieldDef(i)->Field_Name());
        }
    }
    // A prepared copy had its dictionaries loaded by PrepareGISCopy; the null pointer turns off
    // loading for each column below.
    IKolvexConfigDictionaries* registration = GISPrepared ? nullptr : KolvexConfigDictionaries();
    TKClass_FieldDefs* columns = Table.GetFieldDefs();
    for (qsizetype i = 0; i < columns->Count(); ++i) {
        TKClass_FieldDef* column = columns->GetFieldDef(i);
        // The new name is set before the look-up, because the look-up goes by the column's name.
        // Columns beyond the end of the list keep theirs.
        if (i < names.size())
            column->SetField_Name(names.at(i).trimmed());
        const QString name = column->Field_Name();
        // 2. By name, then by position, then without a repeat ending.
        std::optional<TFoundDefinition> found = findByName(tables, name);
        if (!found) {
            // Stays empty for a name without dot when the position gives no table either, and the
            // column is then left alone. Otherwise it has the form table.field: with
            // "LOCREG.INVID" at the column's position, the name "XCOORD" becomes "LOCREG.XCOORD".
            QString text;
            if (name.contains(u'.'))
                text = name;
            else if (i < auxiliary.size())
                text = auxiliary.at(i).section(u'.', 0, 0) + u'.' + name;
            if (!text.isEmpty()) {
                found = findByName(tables, text);
                if (!found) {
                    // Tried only after the full name has failed, so a real field whose name ends
                    // in "_2" keeps its own definition. "LOCREG.NAME_2", a repeated column, falls
                    // back to "LOCREG.NAME".
                    const QString base = withoutRepeatEnding(text);
                    if (!base.isEmpty())
                        found = findByName(tables, base);
                }
            }
        }
        if (!found)
            continue;
        // 3. The column takes the definition.
        const TKClass_FieldDef* definition = found->Field;
        const bool measurement = !found->Table->DataTypeCode.isEmpty();
        // With the code "ABC" and a colon the field DEPTH becomes "ABC:DEPTH"; a table without
        // code gives its full name instead. A repeat ending is lost here, since the name is taken
        // from the definition.
        column->SetField_Name((measurement ? found->Table->DataTypeCode : found->Table->Name) + Separator +
                              definition->Field_Name());
        // This is the only pair of types where the definition overrules the type that was read. In
        // other cases the column keeps its own type, length and decimals, and only the descriptive
        // properties are taken over.
        if (definition->Field_Type() == QStringLiteral("S") && column->Field_Type() == QStringLiteral("D")) {
            column->SetField_Type(QStringLiteral("S"));
            column->SetField_Len(20);
            column->SetField_Dec(10);
        }
        column->SetField_Opt(definition->Field_Opt());
        // Done only for tables without a data-type code; for a measurement column the setting
        // stays as it was.
        if (!measurement)
            column->SetMesParamNegativeAllowed(true);
        column->SetField_Long(definition->Field_Long());
        column->SetField_Dic(definition->Field_Dic());
        if (registration && !definition->Field_Dic().isEmpty()) {
            // An error while loading leaves the column with its dictionary name and does not end
            // the loop over the other columns.
            try {
                registration->LoadDictionaryList({definition->Field_Dic()}, &Database);
            } catch (const std::exception&) {
            }
        }
        column->SetField_Grp(definition->Field_Grp());
        column->SetField_Unit(definition->Field_Unit());
        column->SetField_Fmt(definition->Field_Fmt());
        column->SetField_Def(definition->Field_Def());
    }
}

// ---- Frame results

void TKClass_KQSingleQuery::PrepareActFrameFieldListAndOrder(TPJO_Database& Database, const QString& RequestedFields,
                                                             QString& FieldList, QString& OrderBy)
{
    using namespace TK_KQSingleQuery_Results_impl;
    FieldList.clear();
    OrderBy.clear();
    if (GetQueryType() == kqsqt_UserSQL)
        return;
    // 1. The requested fields and those of the ORDER BY entries.
    TStringList requested;
    for (const QString& entry : commaEntries(RequestedFields)) {
        if (requested.IndexOf(entry) < 0)
            requested.Add(entry);
    }
    // The order fields join the select list because a SELECT DISTINCT generally accepts only
    // selected columns in its ORDER BY.
    GetOrders()->AddToSelectList(false, requested);
    // 2. The fields the query's tables have.
    const std::vector<TResolvedTable> tables = resolveTables(*this, Database);
    TStringList fields;
    for (qsizetype i = 0; i < requested.Count(); ++i) {
        const QString entry = requested.Strings(i);
        const qsizetype dot = entry.indexOf(u'.');
        if (dot < 0)
            continue;
        QString tableName = entry.left(dot);
        const QString fieldName = entry.mid(dot + 1);
        // Three characters are taken as a data-type code and replaced by the full name of its
        // measurement table. If none is found, the text is still compared as an ordinary table
        // name.
        if (tableName.size() == 3) {
            const QString full = GetTables()->GetFullMESTableName(Database, tableName);
            if (!full.isEmpty())
                tableName = full;
        }
        for (const TResolvedTable& table : tables) {
            if (table.Name.compare(tableName, Qt::CaseInsensitive) != 0)
                continue;
            if (table.Resolved && table.Structure->FieldDefs()->FindFieldDef(fieldName)) {
                // Written with the table's name as the query holds it, so entries that differ only
                // in the case of the table or in code and full name fall together and are added
                // once.
                const QString field = table.Name + u'.' + fieldName;
                if (fields.IndexOf(field) < 0)
                    fields.Add(field);
            }
            // Table names are compared in full, so the first match settles the entry whether or
            // not it has the field.
            break;
        }
    }
    // 3. The order over those fields, or everything.
    if (fields.Count() > 0) {
        FieldList = fields.ToQStringList().join(u',');
        OrderBy = GetVisualAndOrderOrderBy(false, fields);
        return;
    }
    // Without any usable field the first field of the first table stands in, to keep the result
    // small but valid; "*" remains only if that table has no structure or no fields. OrderBy stays
    // empty in both cases.
    FieldList = QStringLiteral("*");
    if (!tables.empty() && tables.front().Resolved && tables.front().Structure->FieldDefs()->Count() > 0)
        FieldList = tables.front().Name + u'.' + tables.front().Structure->FieldDefs()->GetFieldDef(0)->Field_Name();
}

// Reads the result for one object once and keeps it in LoadedResults, which owns the returned
// object. The cache is searched by object type and id alone, so FieldList and UseDistinct take
// effect only when the result is first read. GetActFrameResult and AddActResultStructure do not
// read by themselves and depend on this call. Model queries give null.
TLoadedSingleQueryResult* TKClass_KQSingleQuery::ActFrameResultNeeded(TPJO_Database& Database,
                                                                      TKQResultObjectType ObjectType,
                                                                      const QString& ObjectID,
                                                                      const QString& FieldList, bool UseDistinct)
{
    const TKQ_SingleQueryType type = GetQueryType();
    if (type != kqsqt_UserTemplate && type != kqsqt_UserSQL)
        return nullptr;
    // 1. The cached result.
    if (TLoadedSingleQueryResult* cached = LoadedResults.FindResult(ObjectType, ObjectID))
        return cached;
    // 2. Fields, order and parameters.
    QString fields;
    QString orderBy;
    PrepareActFrameFieldListAndOrder(Database, FieldList, fields, orderBy);
    // The entry is added before it is filled, which is why the handler at the end has to take it
    // out again on any error.
    TLoadedSingleQueryResult* result = LoadedResults.Add(ObjectType, ObjectID);
    try {
        // The conditions are written from the parameters further down, so the default values and
        // the final check of the conditions must come first.
        SetDefaultQueryParams(KQParamsSourceBit(tsqps_DefaultValue), Database);
        GetWhere()->CheckFinalConditions();
        TKClass_Table& table = *result->ResultTable;
        if (type == kqsqt_UserTemplate) {
            const TKClass_KQTemplateDef* templateDef = GetTemplateDef();
            const TKClass_KQTemplateDestFields* dest = templateDef->GetTemplateDestFields();
            // a.-b. The select list and FROM.
            QString sql = QStringLiteral("SELECT ");
            if (fields.isEmpty())
                sql += GetTables()->TablesSelectAll();
            else
                sql += (UseDistinct ? QStringLiteral("DISTINCT ") : QString()) + fields;
            sql += QStringLiteral(" FROM ") + templateDef->GetTemplateJoin()->From();
            // Kept without WHERE and ORDER BY for the structure read, which appends its own
            // condition.
            const QString head = sql;
            // c. The binding to the template object and to the frame object. The ids are quoted
            // with their quotes doubled; a location number that is no four digits selects
            // nothing.
            QString where = GetUserTemplateObjIDWhere(Database, ParentNodeType, ParentTemplateObjID, false);
            // An empty id adds no term for the frame object; only the binding to the template
            // object and the query's conditions then limit the rows.
            if (!ObjectID.isEmpty()) {
                QString term;
                if (ObjectType == tmofot_location && templateDef->Dest_PRJIDLOCID_Defined()) {
                    // The id carries six characters of project id followed by the four-digit
                    // number: "ABC1230042" is split into "ABC123" and "0042", and the number is
                    // written as 42 to be compared as a number.
                    const QString number = ObjectID.mid(6, 4);
                    if (TK_KQSingleQuery_Results_impl::isFourDigits(number))
                        term = u'(' + dest->DestPRJIDField() + QStringLiteral(" = ") +
                               Database.FormatParamValue(ObjectID.left(6), u'C') + u')' + QStringLiteral(" AND ") +
                               u'(' + dest->DestLOCIDField() + QStringLiteral(" = ") +
                               QString::number(number.toInt()) + u')';
                    else
                        term = QStringLiteral("(1=2)");
                } else {
                    term = u'(' + dest->DestINVIDField() + QStringLiteral(" = ") +
                           Database.FormatParamValue(ObjectID, u'C') + u')';
                }
                where = where.isEmpty() ? term : where + QStringLiteral(" AND ") + term;
            }
            // d. The conditions.
            where = AppendWhere(where, false, true);
            if (!where.isEmpty())
                sql += QStringLiteral(" WHERE ") + where;
            // e. The order.
            const QString order = fields.isEmpty() ? GetVisualAndOrderOrderBy(false) : orderBy;
            if (!order.isEmpty())
                sql += u' ' + QStringLiteral(" ORDER BY ") + order;
            // f. The owner prefix.
            sql = CheckUserTemplateSQLDBOwner(Database, sql);
            // Stored before the read, so the text is available even when the database refuses it.
            LastFrameSQL = sql;
            // "*" names no column.
            const QString names = fields == QStringLiteral("*") ? QString() : fields;
            // The columns are settled with the same select list as the rows, and the names follow
            // it one by one, since the fields are joined by plain commas. DISTINCT is not part of
            // them.
            ReadGoodTableStructure(Database, table, CheckUserTemplateSQLDBOwner(Database, head), names, u':');
            Database.ReadTableContentReadOnly(TKDO_DF_SQLCmd(sql), table, qint32(table.GetFieldDefs()->Count()), {});
        } else {
            // The columns of a free SQL are not known beforehand, so one read brings structure and
            // rows together, and the field names are relieved of their dots afterwards. The
            // requested fields and order play no part here.
            QString sql = CheckAlternateSQLReplace(Database, CheckAlternateSQL(), ObjectID);
            sql = CheckUserTemplateSQLDBOwner(Database, sql);
            LastFrameSQL = sql;
            Database.ReadTableContentReadOnly(TKDO_DF_SQLCmd(sql), table, -1, rtcoo_ExpandStructure);
            table.GetFieldDefs()->RenameDotFieldNames();
        }
    } catch (...) {
        // Without this the next call would find the empty or half-filled entry in the cache and
        // return it as a finished result.
        LoadedResults.Remove(result);
        throw;
    }
    return result;
}

// Delivers the cached result into ResultTable and applies the selections and the conversion there,
// leaving the cache entry as it is for the next caller. ResultTable is emptied first, so it ends
// without fields and records if ActFrameResultNeeded has not loaded this object.
void TKClass_KQSingleQuery::GetActFrameResult(TKQResultObjectType ObjectType, const QString& ObjectID,
                                              const TKClass_PreSelection* PreSelection, const QString& TableSelection,
                                              TSVO_InterpretationTypes Options, TKClass_Table& ResultTable) const
{
    ResultTable.GetTableData()->ClearRecords();
    ResultTable.GetFieldDefs()->FreeAll();
    const TLoadedSingleQueryResult* cached = LoadedResults.FindResult(ObjectType, ObjectID);
    if (!cached)
        return;
    ResultTable.GetFieldDefs()->AssignClass(cached->ResultTable->GetFieldDefs());
    ResultTable.GetTableData()->AssignClass(cached->ResultTable->GetTableData());
    if (PreSelection) {
        TStringList selectors;
        PreSelection->AddSelectorsToList(selectors);
        // The selectors are applied one after another to the same table, with the SQL wildcards %
        // and _.
        for (qsizetype i = 0; i < selectors.Count(); ++i)
            ResultTable.TryMakeSelection(selectors.Strings(i), u'%', u'_');
    }
    if (!TableSelection.isEmpty())
        ResultTable.TryMakeSelection(TableSelection, u'%', u'_');
    // Comes after the selections, so these compare the values as read and not the interpreted or
    // converted ones.
    if (Options.testFlag(tsvo_DoInterpret))
        ResultTable.MakeInterpretationAndUnitConvert(Options, 0);
}

// Appends to the fields ResultTable already has instead of replacing them, so the structures of
// several results can be collected in one table. Records are not touched, and nothing happens if
// the object has no cached result.
void TKClass_KQSingleQuery::AddActResultStructure(TKQResultObjectType ObjectType, const QString& ObjectID,
                                                  TKClass_Table& ResultTable) const
{
    const TLoadedSingleQueryResult* cached = LoadedResults.FindResult(ObjectType, ObjectID);
    if (!cached)
        return;
    const TKClass_FieldDefs* source = cached->ResultTable->GetFieldDefs();
    TKClass_FieldDefs* destination = ResultTable.GetFieldDefs();
    for (qsizetype i = 0; i < source->Count(); ++i) {
        TKOwned<TK_Kolvex> copy = source->GetFieldDef(i)->CreateCopy();
        // The copy is released to the destination list, which has to take over its ownership; the
        // cached definition stays with its own table.
        destination->Insert(copy.release());
    }
}
