// The tables and fields of a single query: table names resolved to structures, field look-ups,
// the tables and fields as a tree for the editors.
#include "queries/object/TK_KQSingleQuery.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/TextUtils.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/project/PJ_TC.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQQuery.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

namespace TK_KQSingleQuery_Tables_impl {
namespace {

constexpr qint32 kImageField = 110;
constexpr qint32 kImageUserSQL = 163;
// The tables of the MES pool: the data-type code (3 characters) and a kind of 5 characters.
constexpr qsizetype kDataTypeCodeLength = 3;
// Code and kind together, 3 + 5: "ABCTAB01" is the code "ABC" with the kind "TAB01". Names of any
// other length are not split this way.
constexpr qsizetype kMeasurementTableLength = 8;

// The dot belongs to the set so that "TABLE.FIELD" is taken in one piece; a bracket, comma, blank
// or operator ends it. Only ASCII letters count.
bool isFieldChar(QChar C)
{
    return C == u'.' || C == u'_' || (C >= u'0' && C <= u'9') || (C >= u'A' && C <= u'Z')
        || (C >= u'a' && C <= u'z');
}

// The name as the database lists it (compared without case); empty when it lists none.
QString listedTableName(TPJO_Database& Database, const QString& Name)
{
    // The list is fetched from the database on each call. GetQueryTableStructure therefore looks
    // into its own store first and comes here only for names it has not met yet.
    TStringList names;
    Database.GetTableNames(names, false);
    for (qsizetype i = 0; i < names.Count(); ++i) {
        if (names[i].compare(Name, Qt::CaseInsensitive) == 0)
            return names[i];
    }
    return QString();
}

} // namespace
} // namespace TK_KQSingleQuery_Tables_impl

// Searches the store this query owns, which serves three kinds of entries: generated measurement
// tables and database tables under their names, and the results of an alternative SQL under the
// SQL text itself. The returned pointer stays owned by the store; null means that the entry has
// yet to be made.
TKClass_TableStructure* TKClass_KQSingleQuery::FindExternalTableStructure(const QString& Name) const
{
    for (const TKOwned<TKClass_TableStructure>& structure : FExternalTableStrucs) {
        if (structure->Description()->Tab_Name().compare(Name, Qt::CaseInsensitive) == 0)
            return structure.get();
    }
    return nullptr;
}

// Takes ownership and returns the pointer for immediate use. It does not look for an existing
// entry, so callers search first, and Structure must not be null because the search dereferences
// each entry. Earlier pointers stay valid when the vector grows, since it moves only the owners
// and not the structures.
TKClass_TableStructure* TKClass_KQSingleQuery::AddExternalTableStructure(TKOwned<TKClass_TableStructure> Structure)
{
    FExternalTableStrucs.push_back(std::move(Structure));
    return FExternalTableStrucs.back().get();
}

bool TKClass_KQSingleQuery::GetQueryTableStructure(const QString& TableName, TPJO_Database* Database,
                                                   TKClass_TableStructure& Structure, QString& DataTypeCode)
{
    QString displayName;
    return GetQueryTableStructure(TableName, Database, Structure, DataTypeCode, displayName);
}

// Finds the structure in stages: object types for model queries, then the pools of the table-set
// prefix, then the tables of the database. A pool name that its pool does not know is not refused
// but runs on to the last stage. Model queries never get that far. Without Database, or without
// usable object type definitions, the result is false. The last stage reads from the database, so
// errors can leave this method as exceptions.
bool TKClass_KQSingleQuery::GetQueryTableStructure(const QString& TableName, TPJO_Database* Database,
                                                   TKClass_TableStructure& Structure, QString& DataTypeCode,
                                                   QString& DisplayName)
{
    using namespace TK_KQSingleQuery_Tables_impl;
    // Cleared first because callers take a non-empty code as the sign of a measurement table, and
    // a value from an earlier call would mislead them.
    DataTypeCode.clear();
    DisplayName.clear();
    const auto* definitions =
        Database ? dynamic_cast<const TKClass_ObjectTypeDefinitions*>(&Database->DatabaseOTD()) : nullptr;
    if (!definitions)
        return false;
    const QString name = TableName.toUpper();
    const TKQ_SingleQueryType type = GetQueryType();
    // 1. Model queries name the tables of the object types.
    if (type == kqsqt_DefaultJoin || type == kqsqt_UserJoin)
        return definitions->FindKolvexLOCTab(name, Structure) || definitions->FindKolvexKLQTab(name, Structure);
    // 2. Physical names: the pools of the table-set prefix.
    const QString prefix = Database->OneTableSetPrefix().toUpper();
    // With the prefix "P", pool("LOC") is "P_LOC_", and rest("LOC") turns "P_LOC_LOCREG" into
    // "LOCREG". Both sides are in upper case, so the comparison does not depend on how the name
    // was written.
    const auto pool = [&](const char* Pool) -> QString { return prefix + u'_' + QLatin1StringView(Pool) + u'_'; };
    const auto rest = [&](const char* Pool) -> QString { return name.mid(pool(Pool).size()); };
    if (name.startsWith(pool("LOC"))) {
        if (definitions->FindKolvexLOCTab(rest("LOC"), Structure))
            return true;
    } else if (name.startsWith(pool("HIS"))) {
        if (definitions->FindKolvexHISTab(rest("HIS"), Structure))
            return true;
    } else if (name.startsWith(pool("KLQ"))) {
        if (definitions->FindKolvexKLQTab(rest("KLQ"), Structure))
            return true;
    } else if (name.startsWith(pool("ADC"))) {
        if (definitions->FindKolvexADCTab(rest("ADC"), Structure))
            return true;
    } else if (name.startsWith(pool("MES"))) {
        const QString table = rest("MES");
        const QString kind = table.mid(kDataTypeCodeLength);
        // Has six characters and so no code and kind. It returns without a data-type code and is
        // treated like a table that holds no measurements.
        if (table == u"MESREG") {
            if (const TKClass_TableStructure* system = GetSystemStructure(QStringLiteral("MESREG"))) {
                Structure.AssignClass(system);
                return true;
            }
        } else if (table.size() == kMeasurementTableLength) {
            const QString code = table.left(kDataTypeCodeLength);
            const TKClass_MeasurementDataType* dataType = Database->DatabaseINV().DATATYPE_COMPLEX_FindDataType(code);
            // The fields of this kind depend on the data type, so the structure is generated from
            // its definition once and then taken from the store under the full table name. An
            // unknown code gives no data type and leads on to the database tables.
            if (dataType && kind == u"TAB01") {
                DataTypeCode = code;
                TKClass_TableStructure* external = FindExternalTableStructure(name);
                if (!external) {
                    TKOwned<TKClass_TableStructure> made = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
                    dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*made->FieldDefs(), dtfltp_DatabaseTable);
                    made->Description()->SetTab_Name(name);
                    external = AddExternalTableStructure(std::move(made));
                }
                Structure.AssignClass(external);
                DisplayName = dataType->Name();
                return true;
            }
            // These three kinds have the same fields for each data type and share a system
            // structure. DisplayName stays empty for them, so the tree falls back to the
            // descriptor of the structure.
            const char* system = kind == u"VAL01"   ? "LDMVAL"
                                 : kind == u"TXT01" ? "LDMTXT"
                                 : kind == u"DAT01" ? "LDMDAT"
                                                    : nullptr;
            if (dataType && system) {
                DataTypeCode = code;
                if (const TKClass_TableStructure* found = GetSystemStructure(QLatin1StringView(system))) {
                    Structure.AssignClass(found);
                    return true;
                }
            }
        }
    } else if (name.startsWith(pool("SYS"))) {
        if (const TKClass_TableStructure* found = Database->DatabaseStructures().TableStructureByDescriptor(rest("SYS"))) {
            Structure.AssignClass(found);
            return true;
        }
    }
    // 3. Any other name is a table of the database; only a name the database lists is read.
    TKClass_TableStructure* external = FindExternalTableStructure(name);
    if (!external) {
        const QString listed = listedTableName(*Database, name);
        // An unknown name ends as a plain false before any attempt to read the table.
        if (listed.isEmpty())
            return false;
        TKOwned<TKClass_TableStructure> made = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
        // Read under the spelling the database lists, but stored under the upper-case name that
        // the look-up above uses. The next call finds it there and needs neither the table list
        // nor the read.
        Database->CreateTabStructureFromTable(listed, *made);
        made->Description()->SetTab_Name(name);
        external = AddExternalTableStructure(std::move(made));
    }
    Structure.AssignClass(external);
    DisplayName = name;
    return true;
}

// Finds the columns of the alternative SQL by running it without fetching its rows. The result is
// stored under the prepared SQL text, so a changed text gets an entry of its own and a known one
// is answered even without Database.
bool TKClass_KQSingleQuery::GetUserSQLStructure(TPJO_Database* Database, TKClass_TableStructure& Structure)
{
    QString sql = CheckAlternateSQL();
    sql.remove(QStringLiteral("$INVID$"), Qt::CaseInsensitive);
    sql.remove(QStringLiteral("$PRJID$"), Qt::CaseInsensitive);
    // The location number may stand without quotes, where removing it would leave a gap in the
    // syntax: "NO = $LOCID$" becomes "NO = 0". The other two placeholders are simply taken out.
    sql.replace(QStringLiteral("$LOCID$"), QStringLiteral("0"), Qt::CaseInsensitive);
    if (const TKClass_TableStructure* existing = FindExternalTableStructure(sql)) {
        Structure.AssignClass(existing);
        return true;
    }
    if (!Database)
        return false;
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    Database->ReadTableContentReadOnly(TKDO_DF_SQLCmd(sql), *table, -1, rtcoo_ExpandStructure | rtcoo_CountRecordsOnly);
    TKOwned<TKClass_TableStructure> made = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
    made->AssignClass(table->GetTableStructure());
    TKClass_FieldDefs* fields = made->FieldDefs();
    for (qsizetype i = 0; i < fields->Count(); ++i) {
        TKClass_FieldDef* field = fields->GetFieldDef(i);
        QString fieldName = field->Field_Name();
        // A dot separates table and field in the look-ups, so a column called "T.NAME" is stored
        // as "T_NAME" and can be found as one field name.
        if (fieldName.contains(u'.'))
            field->SetField_Name(fieldName.replace(u'.', u'_'));
    }
    made->Description()->SetTab_Name(sql);
    // Has to come before the next line, which moves the structure into the store and leaves the
    // local owner empty.
    Structure.AssignClass(made.get());
    AddExternalTableStructure(std::move(made));
    return true;
}

// Picks the field out of an expression. "MAX(P_LOC_LOCREG.XCOORD)" gives "P_LOC_LOCREG.XCOORD"
// when P_LOC_LOCREG is a table of the query. An opening bracket alone marks a function. If no
// table name occurs in the text, it comes back whole, with FunctionFound still true.
QString TKClass_KQSingleQuery::CheckFieldFunction(const QString& Field, bool& FunctionFound) const
{
    using namespace TK_KQSingleQuery_Tables_impl;
    FunctionFound = Field.contains(u'(');
    if (!FunctionFound)
        return Field;
    const QString upper = Field.toUpper();
    TStringList tables;
    GetTables()->GetTableNames(tables);
    for (qsizetype i = 0; i < tables.Count(); ++i) {
        const QString table = tables[i].toUpper();
        // An empty name would be found at position 0 of any text and end the search with the
        // function's own name.
        if (table.isEmpty())
            continue;
        const qsizetype start = upper.indexOf(table);
        if (start < 0)
            continue;
        // The position was found in the upper-case text but is applied to Field, so that the
        // result keeps the original spelling.
        qsizetype end = start;
        while (end < Field.size() && isFieldChar(Field.at(end)))
            ++end;
        return Field.mid(start, end - start);
    }
    return Field;
}

bool TKClass_KQSingleQuery::Field_Needed(const QString& Field, TPJO_Database* Database, TKClass_FieldDef& FieldDef)
{
    bool functionFound = false;
    return Field_Needed(Field, Database, FieldDef, functionFound);
}

// Takes the field out of a function if there is one, resolves its table and copies the definition
// to FieldDef. FieldDef is written only on success, whereas FunctionFound is set in any case. With
// a function, the definition is that of the field inside and not of the function's result.
bool TKClass_KQSingleQuery::Field_Needed(const QString& Field, TPJO_Database* Database, TKClass_FieldDef& FieldDef,
                                         bool& FunctionFound)
{
    const QString text = CheckFieldFunction(Field, FunctionFound);
    const qsizetype dot = text.indexOf(u'.');
    const QString table = dot < 0 ? text : text.left(dot);
    const QString fieldName = dot < 0 ? text : text.mid(dot + 1);
    TKOwned<TKClass_TableStructure> structure = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
    QString code;
    if (!GetQueryTableStructure(table, Database, *structure, code))
        return false;
    const TKClass_FieldDef* found = structure->FieldDefs()->FindFieldDef(fieldName);
    if (!found)
        return false;
    FieldDef.AssignClass(found);
    return true;
}

QChar TKClass_KQSingleQuery::Field_TypeNeeded(const QString& Field, TPJO_Database* Database)
{
    TKOwned<TKClass_FieldDef> field = TK_Kolvex::CreateRoot<TKClass_FieldDef>();
    bool functionFound = false;
    // A function may return another type than its field, as COUNT over a text does, so the field's
    // type is not used for it. Unknown fields get the same answer, C.
    if (!Field_Needed(Field, Database, *field, functionFound) || functionFound)
        return u'C';
    return field->Field_TypeC();
}

// Adds one root node for each table with its fields below. An alternative SQL has no tables to
// show and gets a single node named after the query. Nothing is added without a tree, or for a
// model query without owner, since the order of its tables depends on the owner's result type.
void TKClass_KQSingleQuery::BuildTableParameters(TKClass_KolvexTree* Tree, TPJO_Database& Database,
                                                 quint32 BuildOptions)
{
    using namespace TK_KQSingleQuery_Tables_impl;
    const TKClass_KQTables* tables = GetTables();
    if (!Tree || !tables)
        return;
    const TLTO_BuildTVOptions options = TLTO_BuildTVOptions::fromInt(qint32(BuildOptions));
    const TFieldListFormat format = options.testFlag(lbtvo_NumberFieldsOnly) ? eflf_longshortNumber : eflf_longshort;
    const auto addFields = [&](TKClass_KolvexTreeNode* Node, const TKClass_TableStructure& Structure,
                               const QString& Prefix) {
        TStringList fields;
        Structure.FieldDefs()->GetFieldNames(fields, format, Prefix, u' ', u' ', -1, -1);
        for (qsizetype f = 0; f < fields.Count(); ++f) {
            const QString& entry = fields[f];
            // The last bracket starts the short name, so a caption may contain brackets itself:
            // "Depth [m] [DEPTH]" shows "Depth [m]". An entry without bracket is shown whole.
            const qsizetype bracket = entry.lastIndexOf(u'[');
            Tree->AddNameDescriptorNode(Node, TrimRightText(bracket < 0 ? entry : entry.left(bracket)),
                                        ExtractBracketed(entry, u'[', u']'), kImageField, fields.Objects(f));
        }
    };
    const TKQ_SingleQueryType type = GetQueryType();
    // 1. An alternative SQL: the structure of its result.
    if (type == kqsqt_UserSQL) {
        TKOwned<TKClass_TableStructure> structure = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
        if (!GetUserSQLStructure(&Database, *structure))
            return;
        TKClass_KolvexTreeNode* node =
            Tree->AddNameDescriptorNode(nullptr, QueryName(), QueryName(), kImageUserSQL, nullptr);
        addFields(node, *structure, QString());
        return;
    }
    TStringList names;
    if (type == kqsqt_UserTemplate) {
        tables->GetTableNames(names);
    } else {
        const TKClass_KQQuery* owner = GetOwnerQuery();
        if (!owner)
            return;
        tables->GetTableNames(names);
        // For a location result the tables appear in reverse, so A, B, C is shown as C, B, A;
        // other result types keep the order of the query.
        if (owner->GetQueryResultType() == kqqrt_loc) {
            TStringList reversed;
            for (qsizetype i = names.Count() - 1; i >= 0; --i)
                reversed.Add(names[i]);
            names.Assign(reversed);
        }
    }
    for (qsizetype i = 0; i < names.Count(); ++i) {
        const QString table = names[i];
        TKOwned<TKClass_TableStructure> structure = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
        QString code;
        QString displayName;
        // A table that cannot be resolved is left out and the others are still shown. Unlike in
        // resolveTables, an exception is not caught here and ends the build.
        if (!GetQueryTableStructure(table, &Database, *structure, code, displayName))
            continue;
        const bool measurement = !code.isEmpty();
        // The two options exclude each other in effect: one drops the measurement tables, the
        // other drops all the rest, and with both set no table is left.
        if ((measurement && options.testFlag(lbtvo_DatTypeTabsExcluse))
            || (!measurement && options.testFlag(lbtvo_DatTypeTabsOnly)))
            continue;
        // The table by its caption, by its descriptor without one.
        QString caption = displayName.isEmpty() ? structure->Description()->Tab_Name() : displayName;
        if (caption.trimmed().isEmpty())
            caption = table;
        TKClass_KolvexTreeNode* node =
            Tree->AddNameDescriptorNode(nullptr, caption, table, structure->ClassImageIndex(), nullptr);
        QString prefix;
        // The code has precedence for measurement tables, giving "ABC:". If only the table option
        // is set, they get the table name like any other table, and with neither option the prefix
        // stays empty.
        if (measurement && options.testFlag(lbtvo_AppendDatTypeDesc))
            prefix = code + u':';
        else if (options.testFlag(lbtvo_AppendTabDesc))
            prefix = table + u':';
        addFields(node, *structure, prefix);
    }
}
