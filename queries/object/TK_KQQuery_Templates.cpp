// The sub-query templates the query builder offers and the hint it shows for a single query.
#include "queries/object/TK_KQQuery.h"

#include "config/TK_ObjectType.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexTree.h"
#include "db/project/PJ_TC.h"
#include "measurements/TK_MeasurementDescription.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <QtCore/QStringList>

#include <algorithm>
#include <utility>

namespace TK_KQQuery_Templates_impl {
namespace {

// Builds a tree of ready-made single queries for the query builder, and separately the hint text
// of one query. The builder prepares one scratch query over and over; after each round a copy goes
// into the collection behind FAllTemplates and a tree node receives the pointer to that copy. The
// nodes are therefore usable only as long as that collection lives. The result type of the query
// decides whether templates come per measuring-point type or per object type. The hint depends on
// the query's type, its description and its table names, which are turned into captions first.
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
constexpr qint32 kHeadingImage = 95;
constexpr qint32 kAllObjectsImage = 126;
constexpr qint32 kObjectTypeImage = 171;

// A copy of the scratch query's single query joins the templates, named by the caption, and
// hangs as the data of a node under the heading. The scratch query is emptied again.
void addTemplate(TKClass_KolvexTree& Tree, TKClass_KolvexTreeNode* Heading, TKClass_KQSingleQueries& Templates,
                 TKClass_KQQuery& Scratch, const QString& Caption, qint32 Image)
{
    // When the preparation left no single query behind, the caption gets no node and the
    // collection stays as it was.
    if (const TKClass_KQSingleQuery* prepared = Scratch.FirstSingleQuery()) {
        // The copy belongs to Templates, so it outlives the FreeAll below. Both names go on the
        // copy, since the prepared query itself is thrown away.
        auto* single = static_cast<TKClass_KQSingleQuery*>(Templates.AddClassCopyToCollection(prepared));
        single->SetQueryName(Caption);
        single->TempTemplateName = Caption;
        Tree.AddNameNode(Heading, Caption, Image, single);
    }
    // Emptying happens even when nothing was copied: the next round reads FirstSingleQuery and
    // must find its own query there, not a leftover.
    Scratch.GetQueries()->GetSingleQueries()->FreeAll();
}

// The name a table goes by: a physical name ("<prefix>_LOC_<table>") by its logical part, the
// caption of its structure in the object types or among the built-in tables; else as written.
QString tableCaption(const IKolvexObjectTypeDefinitions* Types, const QString& Table)
{
    static const QString pool = QStringLiteral("_LOC_");
    // For "AB_LOC_GEODATA" the position is 2, so the text from index 7 on, "GEODATA", is looked
    // up. A name without the marker is looked up whole.
    const qsizetype at = Table.indexOf(pool, 0, Qt::CaseInsensitive);
    const QString logical = at >= 0 ? Table.mid(at + pool.size()) : Table;
    const TKClass_TableStructures* structures = Types ? Types->GetTableStructures() : nullptr;
    const TKClass_TableStructure* structure = structures ? structures->TableStructureByDescriptor(logical) : nullptr;
    // The object types are asked first, so their caption wins when both sources know the name.
    // This second lookup also serves callers that pass no object types.
    if (!structure)
        structure = GetSystemStructure(logical.toUpper());
    const QString name = structure ? structure->Description()->Tab_Name() : QString();
    // The fallback is the full name passed in, not the shortened one: an unknown "AB_LOC_GEODATA"
    // is shown complete.
    return name.isEmpty() ? Table : name;
}

// The measuring-point types of the object type's tables.
void addInvTypes(const IKolvexObjectTypeDefinitions& Types, qsizetype TypeIndex, QStringList& InvTypes)
{
    const TKClass_TableStructures* structures = Types.GetTableStructures();
    if (!structures)
        return;
    // InvTypes is shared by the calls for all object types, so a type that occurs in several
    // tables or object types is still listed once, at its first place. Tables without a structure
    // or with a blank type add nothing.
    for (const QString& table : Types.ObjectTypeEntry(TypeIndex).TableNames) {
        const TKClass_TableStructure* structure = structures->TableStructureByDescriptor(table);
        const QString type = structure ? structure->Description()->Tab_InvestigationType().trimmed() : QString();
        if (!type.isEmpty() && !InvTypes.contains(type))
            InvTypes.append(type);
    }
}

} // namespace
} // namespace TK_KQQuery_Templates_impl

// Fills Tree with the two headings and the templates, and replaces the collection of an earlier
// call. Nodes made by that earlier call hold pointers into the old collection and must not be used
// afterwards.
void TKClass_KQQuery::PrepareAllTemplates(TPJO_Database& Database, bool ShowKLQTabs, TKClass_KolvexTree& Tree)
{
    using namespace TK_KQQuery_Templates_impl;
    // The layer-query tables belong to the user-defined links only.
    Q_UNUSED(ShowKLQTabs);
    // The reference is taken before release() empties the owning pointer. It stays valid because
    // only the ownership moves to FAllTemplates, not the object.
    TKOwned<TKClass_KQSingleQueries> made = TK_Kolvex::CreateChild<TKClass_KQSingleQueries>(this);
    TKClass_KQSingleQueries& templates = *made;
    FAllTemplates.reset(made.release());
    // A root object of its own, so that preparing and emptying it leaves the single queries of
    // this query alone.
    TKOwned<TKClass_KQQuery> scratch = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    TKClass_KolvexTreeNode* standard = Tree.AddNameNode(nullptr, GetResMessage(kMsgStandardTemplates), kHeadingImage,
                                                        nullptr);
    const QString prefix = Database.OneTableSetPrefix();
    const IKolvexObjectTypeDefinitions& types = Database.DatabaseOTD();
    if (GetQueryResultType() == kqqrt_mes) {
        // One template per measuring-point type, by name.
        QStringList invTypes;
        for (qsizetype i = 0; i < types.ObjectTypeCount(); ++i)
            addInvTypes(types, i, invTypes);
        const TKClass_MeasurementDescription& description = Database.DatabaseINV();
        QList<std::pair<QString, QString>> byName;
        for (const QString& type : std::as_const(invTypes)) {
            // The name stands first in the pair, so the sort goes by name and uses the type only
            // to order equal names. Two types with the same name both stay.
            const std::pair<QString, QString> entry{description.GetInvTypeName(type), type};
            // A type that a table names but the measurement description does not have gets no
            // template.
            if (description.HasInvType(type) && !byName.contains(entry))
                byName.append(entry);
        }
        // QString compares by character code, so upper-case names come before lower-case ones:
        // "Zinc" before "ammonium".
        std::sort(byName.begin(), byName.end());
        for (const auto& [name, type] : std::as_const(byName)) {
            scratch->InitInvTypeQuery(type, description.GetInvTypeRegType(type), &Database);
            addTemplate(Tree, standard, templates, *scratch, name, kObjectTypeImage);
        }
    } else {
        // The empty descriptor stands for no particular object type; this template comes first,
        // before those of the single types.
        scratch->InitLocTypeQuery(QString(), prefix);
        addTemplate(Tree, standard, templates, *scratch, GetResMessage(kMsgAllObjects), kAllObjectsImage);
        // A mask with one bit for each of the two options; an object type with either bit set is
        // skipped below.
        constexpr quint32 kNoQueryType =
            (1u << TKClass_ObjectType::OptGraphicAttribute) | (1u << TKClass_ObjectType::OptDocumentDescription);
        for (qsizetype i = 0; i < types.ObjectTypeCount(); ++i) {
            const TKolvexObjectTypeEntry type = types.ObjectTypeEntry(i);
            if (type.Options & kNoQueryType)
                continue;
            scratch->InitLocTypeQuery(type.Descriptor, prefix);
            addTemplate(Tree, standard, templates, *scratch, type.Name, kObjectTypeImage);
        }
    }
    Tree.AddNameNode(nullptr, GetResMessage(kMsgSystemTemplates), kHeadingImage, nullptr);
}

TKClass_KQSingleQueries* TKClass_KQQuery::AllTemplates() const
{
    // The cast relies on PrepareAllTemplates storing a TKClass_KQSingleQueries here. The pointer
    // is not to be kept across another call of that method, which replaces the collection.
    return static_cast<TKClass_KQSingleQueries*>(FAllTemplates.get());
}

QString TKClass_KQSingleQuery::GetHint(const IKolvexObjectTypeDefinitions* ObjectTypes) const
{
    using namespace TK_KQQuery_Templates_impl;
    // The tests run from special to general: no owner gives an empty hint, user SQL a fixed text,
    // and a described template its own description. Only the rest get a hint built from their
    // tables.
    if (!GetOwnerQuery())
        return QString();
    const TKQ_SingleQueryType type = GetQueryType();
    if (type == kqsqt_UserSQL)
        return GetResMessage(kMsgUserSQL);
    if (type == kqsqt_UserTemplate && !QueryDescription().isEmpty())
        return QueryDescription();
    TStringList tables;
    GetTables()->GetTableNames(tables);
    QStringList lines;
    switch (type) {
    case kqsqt_UserTemplate:
        // Only a count of exactly one picks the one-table text; no table at all takes the
        // linked-tables text too.
        lines << GetResMessage(kMsgStructuredTemplate) << QString()
              << GetResMessage(tables.Count() == 1 ? kMsgUsesTable : kMsgUsesLinkedTables);
        break;
    case kqsqt_UserJoin:
        lines << GetResMessage(kMsgUserLinks);
        break;
    default:
        // Two tables still give the text for a table; from three on it is the text for general
        // data.
        lines << GetResMessage(tables.Count() < 3 ? kMsgQueryForTable : kMsgQueryForGeneralData);
        break;
    }
    // An empty entry becomes a blank line between the text and the captions. Without tables the
    // hint just ends with a line break.
    lines << QString();
    for (qsizetype i = 0; i < tables.Count(); ++i)
        lines << tableCaption(ObjectTypes, tables.Strings(i));
    return lines.join(u'\n');
}
