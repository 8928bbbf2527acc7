// The stored queries and groups of a project database (SYS_PRJDEFS).
#include "db/project/PJ_TC.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/MacroTexts.h"
#include "measurements/TK_MeasurementDescription.h"
#include "db/project/TK_ProjectParams.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace PJ_TC_PrjDefs_impl {
namespace {

// Message numbers: the first three supply display names through GetResMessage, the last titles the
// copy action, and the others describe errors that are passed on by ReraiseWithMessage.
constexpr quint16 kMsgAllObjects = 2316;
constexpr quint16 kMsgNewQuery = 2341;
constexpr quint16 kMsgNewGroup = 2350;
constexpr quint16 kMsgNotLoaded = 2343;
constexpr quint16 kMsgNotSaved = 2344;
constexpr quint16 kMsgNotUpdated = 2345;
constexpr quint16 kMsgNotAdded = 2346;
constexpr quint16 kMsgNotCreated = 2347;
constexpr quint16 kMsgNotDeleted = 2349;
constexpr quint16 kMsgCopyDefinitions = 2373;

// Bits 5 and 7 of an object type's Options, 32 and 128. PRJDEF_CreateObjectTypeQuery tests them as
// one mask, 160, so either bit alone keeps a type from getting a default query.
constexpr quint32 kTypeGraphicAttribute = 1u << 5;
constexpr quint32 kTypeDocumentDescription = 1u << 7;

const QString kTable = u"SYS_PRJDEFS"_s;
// Definitions that belong to the database as a whole are stored under this PRJ_ID, in the same
// table as those of the projects.
const QString kDatabasePool = u"DBDEF"_s;
const QString kSection = u"Database"_s;
// The row of a definition: its pool and its id, bound.
const QString kRowCondition = u"(PRJ_ID = :P0) AND (OBJ_ID = :P1)"_s;

qint32 numberOf(const QString& text)
{
    bool ok = false;
    const qint32 value = text.trimmed().toInt(&ok);
    if (ok)
        return value;
    return qint32(text.trimmed().toDouble());
}

// Strips whitespace at the end only. PRJDEF_LoadInfo applies it to the kind and the owner, where
// padding would upset comparisons, but takes the name as it was read.
QString rightTrimmed(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

// Reads a per-database switch that is on by default. A registry error also counts as on, so an
// unreadable setting shows entries instead of hiding them or stopping the load.
bool userSetting(const QString& database, const QString& name)
{
    try {
        return ReadSystemRegistryBool(kSection, database, name, true);
    } catch (const std::exception&) {
        return true;
    }
}

} // namespace
} // namespace PJ_TC_PrjDefs_impl

// The search for a free OBJ_ID works with LastPrjDefObjID, which PRJDEF_LoadInfo raises to the
// highest id it has read.
qint32 TPJO_Database::PRJDEF_GetFirstFreeID()
{
    return GetFreeID(KDO_GetPrjTabName(PJ_TC_PrjDefs_impl::kTable), u"OBJ_ID"_s, QString(), LastPrjDefObjID);
}

// A definition marked as a system one may be changed only while the current object owner is the
// system query owner, compared without regard to case; others may be changed under any owner.
bool TPJO_Database::PRJDEF_CanModify(const TPJO_PrjDefObj& APrjDef) const
{
    return !APrjDef.Obj_System || KDO_GetObjOwner().compare(SysQueryOwner(), Qt::CaseInsensitive) == 0;
}

// Writes one definition: Action 1 inserts, 2 updates, 3 deletes, and another value or a null
// definition does nothing. Bedingung is bound as the PRJ_ID value and is not SQL text. APrjDef is
// a reference because a delete frees the object and sets the caller's pointer to null. Insert and
// update leave ownership alone, so callers that hold the object in a TKOwned pass a plain pointer
// copy.
void TPJO_Database::PRJDEF_HandleData(qint32 Action, const QString& Bedingung, TPJO_PrjDefObj*& APrjDef,
                                      TPJO_PrjDefs* FromPrjDefs)
{
    using namespace PJ_TC_PrjDefs_impl;
    if (!APrjDef || Action < 1 || Action > 3)
        return;
    // Copied up front so that the error handler can name the definition without touching an object
    // that the delete branch may already have freed.
    const QString name = APrjDef->Obj_Name;
    const QString kind = APrjDef->Obj_Desc;
    const qint32 id = APrjDef->Obj_Ident;
    try {
        const TKClass_TableStructure* structure = FDatabaseStructures->TableStructureByDescriptor(u"PRJDEFS"_s);
        if (!structure)
            throw EKolvexError::CreateResFmt(8502, {KDO_GetPrjTabName(kTable)});
        const QString table = KDO_GetPrjSQLTabName(kTable);
        QStringList lines;
        switch (Action) {
        case 1:
            lines = {u"INSERT INTO "_s + table + u" ("_s, u"PRJ_ID,"_s, u"OBJ_ID,"_s, u"OBJ_DESC,"_s, u"OBJ_NAME,"_s,
                     u"OBJ_OPT,"_s, u"OBJ_OWNER)"_s, u" VALUES ("_s, u":P0,"_s, u":P1,"_s, u":P2,"_s, u":P3,"_s,
                     u":P4,"_s, u":P5)"_s};
            break;
        case 2:
            // PRJ_ID and OBJ_ID appear only in the WHERE part, so an update cannot move a
            // definition to another pool or give it a new id.
            lines = {u"UPDATE "_s + table + u" "_s + u" SET "_s, u"OBJ_DESC = :P2,"_s, u"OBJ_NAME = :P3,"_s,
                     u"OBJ_OPT = :P4,"_s, u"OBJ_OWNER = :P5"_s, u" WHERE "_s + kRowCondition};
            break;
        default:
            lines = {u"DELETE FROM "_s + table + u" "_s + u" WHERE "_s + kRowCondition};
            break;
        }
        TKDO_DF_ExecuteCommandSet set;
        auto* command = set.Add(new TKDO_DF_ExecuteCommand());
        command->SQLCmd->SQLCmd = lines.join(u"\r\n"_s);
        // Column definitions come from the PRJDEFS structure, but the values below are set by
        // position, 0 for PRJ_ID up to 5 for OBJ_OWNER. These positions have to stay in step with
        // :P0 to :P5 in the statements above.
        structure->FieldDefs()->AssignToDFTabDef(*command->TabDef);
        auto* record = command->DataRecords->Add(new TKDO_DF_DataRecord());
        record->SetValue(0, Bedingung);
        record->SetValue(1, QString::number(id));
        // The DELETE names only :P0 and :P1, so the other four values stay unset.
        if (Action != 3) {
            record->SetValue(2, kind);
            record->SetValue(3, name);
            record->SetValue(4, QString::number(APrjDef->Obj_Opt));
            record->SetValue(5, APrjDef->Obj_Owner);
        }
        KDO_ExecuteCommandSet(set);
        if (Action == 3) {
            // A definition that sits in the given list is freed through that list; freeing it
            // directly would leave the list with a pointer to a dead object.
            if (FromPrjDefs && FromPrjDefs->IndexOf(APrjDef) >= 0)
                FromPrjDefs->FreeI(APrjDef);
            else
                APrjDef->Free();
            APrjDef = nullptr;
            return;
        }
        const qint32 dataField = structure->FieldDefs()->FindFieldIndex(u"OBJ_DATA"_s);
        // The query data goes out in a second step, after the row exists, because the blob is
        // addressed by the row condition. Without Obj_TKData the step is skipped, so an update
        // then leaves the stored OBJ_DATA as it was.
        if (APrjDef->Obj_TKData && dataField >= 0) {
            TKolvexStream stream;
            APrjDef->Obj_TKData->SaveKolvexClassToStream(&stream);
            KDO_PutBlobData(table, u"OBJ_DATA"_s, kRowCondition, {Bedingung, id},
                            quint8(structure->FieldDefs()->GetFieldDef(dataField)->PhysicalDataType), stream);
        }
    } catch (const std::exception& e) {
        const quint16 message = Action == 1 ? kMsgNotSaved : Action == 2 ? kMsgNotUpdated : kMsgNotDeleted;
        ReraiseWithMessage(e, 2, message, {name, kind, id});
    }
}

// Appends the definitions of one pool, ordered by name, without their OBJ_DATA, which
// PRJDEF_LoadData fetches for each definition. Nothing is cleared first, so a reload needs an
// emptied list. ExtClausel goes into the statement as it stands and cannot bring bound values, so
// it must be a complete condition with its literals already quoted.
void TPJO_Database::PRJDEF_LoadInfo(const QString& PRJ_ID, const QString& ExtClausel, bool IgnoreOwner,
                                    TPJO_PrjDefs& DestPrjDef)
{
    using namespace PJ_TC_PrjDefs_impl;
    QStringList values = {PRJ_ID};
    QString condition = u"(PRJ_ID = "_s + Param(0) + u')';
    // The brackets keep an OR inside ExtClausel within the pool: AND binds tighter, so "pool AND a
    // OR b" would also return the b rows of other pools.
    if (!ExtClausel.isEmpty())
        condition += u" AND ("_s + ExtClausel + u')';
    const QString owner = KDO_GetObjOwner();
    // Each value is appended along with its placeholder, so Param(n) always matches values[n].
    // With a current owner and the setting on, three values are bound: pool, owner and system
    // owner. An empty owner name drops the filter just as IgnoreOwner does.
    if (!IgnoreOwner && !owner.isEmpty()) {
        condition += u" AND ("_s + u"OBJ_OWNER"_s + u" = "_s + Param(1);
        values.append(owner);
        if (userSetting(DatabaseName(), u"QShowDBConfig"_s)) {
            condition += u" OR "_s + u"OBJ_OWNER"_s + u" = "_s + Param(2);
            values.append(SysQueryOwner());
        }
        condition += u')';
    }
    const QList<QStringList> rows =
        ReadBoundRows(KDO_CreateSimpleSelect(KDO_GetPrjTabName(kTable), false,
                                             u"OBJ_ID,OBJ_DESC,OBJ_NAME,OBJ_OPT,OBJ_OWNER"_s, condition, u"OBJ_NAME"_s),
                      values, 5);
    for (const QStringList& row : rows) {
        TKOwned<TPJO_PrjDefObj> definition(new TPJO_PrjDefObj());
        definition->Obj_Ident = numberOf(row.at(0));
        definition->Obj_Desc = rightTrimmed(row.at(1));
        definition->Obj_Name = row.at(2);
        definition->Obj_Opt = numberOf(row.at(3));
        const QString rowOwner = rightTrimmed(row.at(4));
        // A row without an owner leaves Obj_Owner and Obj_System as the constructor set them.
        if (!rowOwner.isEmpty()) {
            definition->Obj_Owner = rowOwner;
            definition->Obj_System = rowOwner.compare(SysQueryOwner(), Qt::CaseInsensitive) == 0;
        }
        // The mark only grows: reading ids 57 and then 40 keeps it at 57 or higher.
        LastPrjDefObjID = std::max(LastPrjDefObjID, definition->Obj_Ident);
        DestPrjDef.Add(std::move(definition));
    }
}

// Fetches the stored query of a definition that PRJDEF_LoadInfo has listed. A missing or empty
// blob is no error and leaves Obj_TKData unchanged, so callers must still test it.
void TPJO_Database::PRJDEF_LoadData(const QString& Bedingung, TPJO_PrjDefObj& APrjDef, const TSTMIdf& ASTMIdf)
{
    using namespace PJ_TC_PrjDefs_impl;
    try {
        TKolvexStream blob;
        const QString sql =
            KDO_CreateSimpleSelect(KDO_GetPrjTabName(kTable), false, u"OBJ_DATA"_s, kRowCondition, QString());
        if (!KDO_GetBlobData(sql, {Bedingung, APrjDef.Obj_Ident}, blob) || blob.Size() == 0)
            return;
        // For another ASTMIdf the blob is read but not decoded.
        if (ASTMIdf == STMIdf_ObjectQuery) {
            TKOwned<TK_Kolvex> query = CreateObjectQuery();
            query->LoadKolvexClassFromStream(&blob);
            APrjDef.Obj_TKData = std::move(query);
        }
    } catch (const std::exception& e) {
        ReraiseWithMessage(e, 2, kMsgNotLoaded, {APrjDef.Obj_Name, APrjDef.Obj_Desc, APrjDef.Obj_Ident});
    }
}

void TPJO_Database::PRJDEF_LoadDatabaseDEFs()
{
    try {
        // PRJDEF_LoadInfo appends, so without this a second load would list every definition
        // twice. Pointers taken from the list earlier are no longer valid.
        FDatabaseDEF->FreeAll();
        PRJDEF_LoadInfo(PJ_TC_PrjDefs_impl::kDatabasePool, QString(), false, *FDatabaseDEF);
    } catch (const std::exception&) {
        // A database without readable definitions opens without them.
    }
}

// Copies the location and measurement queries and groups in Defs from this database into the pool
// DestPRJID of DestDB. Each copy gets a new id there and keeps its name, kind, options and, where
// it has one, its owner.
void TPJO_Database::PRJDEF_CopyDEFs(TPJO_PrjDefs& Defs, TPJO_Database& DestDB,
                                    const TKClass_ProjectParams& DestProjectParams, const QString& SourcePRJID,
                                    const QString& DestPRJID)
{
    if (Defs.Count() == 0)
        return;
    IKolvexInteraction& interaction = KolvexInteraction();
    interaction.SetMax(qint32(Defs.Count()));
    interaction.SetPosition(0);
    const bool otherProject = SourcePRJID.compare(DestPRJID, Qt::CaseInsensitive) != 0;
    for (qsizetype i = 0; i < Defs.Count(); ++i) {
        // Cancelling takes effect between two definitions; copies already inserted stay in the
        // destination.
        if (interaction.ActionCancelled())
            break;
        TPJO_PrjDefObj& source = *Defs.Item(i);
        if (source.IsDBLocQueryOrGroup() || source.IsDBMesQueryOrGroup()) {
            // The list entry carries no query data yet. It is loaded into the source object
            // itself, so the caller's list holds the data afterwards.
            PRJDEF_LoadData(SourcePRJID, source, STMIdf_ObjectQuery);
            TKOwned<TPJO_PrjDefObj> copy(new TPJO_PrjDefObj());
            // Ids are unique over the destination's whole table, whatever the project.
            copy->Obj_Ident = DestDB.PRJDEF_GetFirstFreeID();
            copy->Obj_Desc = source.Obj_Desc;
            copy->Obj_Name = source.Obj_Name;
            copy->Obj_Opt = source.Obj_Opt;
            copy->Obj_Owner = source.Obj_Owner;
            if (copy->Obj_Owner.isEmpty())
                copy->SetObjOwner(DestDB);
            if (source.Obj_TKData)
                copy->Obj_TKData = source.Obj_TKData->CreateCopy();
            // Only a copy into a different project needs its references changed. Groups take over
            // the destination's project parameters, while queries swap one project id for the
            // other.
            if (IKolvexObjectQuery* query = ObjectQueryOf(copy->Obj_TKData.get()); query && otherProject) {
                if (copy->IsLocGroup() || copy->IsMesGroup())
                    query->ChangeGroupProjectParams(DestProjectParams);
                else
                    query->ChangeQueryPrjID(SourcePRJID, DestPRJID);
            }
            // An insert does not free the object, so copy remains its owner and releases it at the
            // end of the pass.
            TPJO_PrjDefObj* inserted = copy.get();
            DestDB.PRJDEF_HandleData(1, DestPRJID, inserted, nullptr);
        }
        // Definitions of other kinds count as well, so the progress reaches the maximum set above.
        interaction.IncProgressPosition();
    }
}

void TPJO_Database::PRJDEF_CopyDatabaseDEFs(TPJO_Database& DestDB)
{
    using namespace PJ_TC_PrjDefs_impl;
    TKActionScope action(kMsgCopyDefinitions, 100, kdaOpt_AllowCancel);
    TKOwned<TPJO_PrjDefs> definitions(new TPJO_PrjDefs());
    PRJDEF_LoadInfo(kDatabasePool, QString(), false, *definitions);
    TKOwned<TKClass_ProjectParams> database = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    database->SetPrjID(kDatabasePool);
    database->SetPrjDatabaseName(DestDB.DatabaseName());
    // Source and destination pool are the same id, so PRJDEF_CopyDEFs passes the queries on
    // without changing their project references.
    PRJDEF_CopyDEFs(*definitions, DestDB, *database, kDatabasePool, kDatabasePool);
}

// ---------------------------------------------------------------------------------------------
// Generated default queries

TPJO_PrjDefObj* TPJO_Database::PRJDEF_CreateObjectTypeQuery(TPJO_PrjDefs& Destination, const QString& ObjectTypeDesc)
{
    using namespace PJ_TC_PrjDefs_impl;
    // Builds the default query of one object type, or the query over all objects for an empty
    // descriptor. An entry already in Destination is returned as it is, before the display
    // settings are looked at, so repeated calls add no duplicates. A null result means that the
    // type is hidden, unknown or excluded by its options.
    if (TPJO_PrjDefObj* existing = Destination.QUERREL_HasObjectTypeQuery(ObjectTypeDesc))
        return existing;
    QString name;
    if (ObjectTypeDesc.isEmpty()) {
        name = GetResMessage(kMsgAllObjects);
    } else {
        // The settings for location types do not apply to the query over all objects, which is
        // created whatever they say.
        if (HideLocationTypes() || !userSetting(DatabaseName(), u"QShowLocationTypes"_s))
            return nullptr;
        const qsizetype index = FDatabaseOTD->ObjectTypeIndex(ObjectTypeDesc);
        if (index < 0)
            return nullptr;
        const TKolvexObjectTypeEntry type = FDatabaseOTD->ObjectTypeEntry(index);
        if (type.Options & (kTypeGraphicAttribute | kTypeDocumentDescription))
            return nullptr;
        name = type.Name;
    }
    TKOwned<TK_Kolvex> object = CreateObjectQuery();
    IKolvexObjectQuery* query = ObjectQueryOf(object.get());
    query->SetQueryName(name);
    const TK_Kolvex* replacement = KolvexSystemQueries().FindReplaceDefaultQuery(*this, kqqrt_loc, name);
    if (replacement) {
        // Assigning the replacement overwrites the whole query, including the name set above, so
        // the name is set again.
        object->AssignClass(replacement);
        query->SetQueryName(name);
    } else {
        query->InitLocTypeQuery(ObjectTypeDesc, OneTableSetPrefix());
    }
    if (!ObjectTypeDesc.isEmpty()) {
        // The query type is set after the content, since the replacement would otherwise bring its
        // own.
        query->SetQueryType(kqkqt_LocTypes);
        if (HideEmptyLocationTypes())
            query->SetSysExecuteNotEmpty(true);
    } else {
        query->SetQueryType(replacement ? kqkqt_AllObjectsReplace : kqkqt_AllObjects);
    }
    TKOwned<TPJO_PrjDefObj> definition(new TPJO_PrjDefObj());
    // Generated definitions have no row in the table; -1 stands in for a stored id.
    definition->Obj_Ident = -1;
    definition->Obj_Desc = u"LOCQUERY"_s;
    definition->Obj_Name = query->QueryName();
    definition->Obj_EnhDesc = ObjectTypeDesc.left(8);
    definition->Obj_TKData = std::move(object);
    return Destination.Add(std::move(definition));
}

TPJO_PrjDefObj* TPJO_Database::PRJDEF_CreateInvTypeQuery(TPJO_PrjDefs& Destination, const QString& InvTypeDesc)
{
    using namespace PJ_TC_PrjDefs_impl;
    // Works like PRJDEF_CreateObjectTypeQuery, but for a measuring-point type and with its own
    // pair of settings. The type must be known to FDatabaseINV and have a usable name, or the
    // result is null.
    if (TPJO_PrjDefObj* existing = Destination.QUERREL_HasInvTypeQuery(InvTypeDesc))
        return existing;
    if (HideMesPointTypes() || !userSetting(DatabaseName(), u"QShowMesPointTypes"_s))
        return nullptr;
    // The system's measurement description joins the look-up with the measurement data model.
    if (!FDatabaseINV->HasInvType(InvTypeDesc))
        return nullptr;
    const QString name = FDatabaseINV->GetInvTypeName(InvTypeDesc);
    if (name == u"????????")
        return nullptr;
    TKOwned<TK_Kolvex> object = CreateObjectQuery();
    IKolvexObjectQuery* query = ObjectQueryOf(object.get());
    query->SetQueryName(name);
    // Replacements are looked up by display name, here among the measurement queries. Without one,
    // the query is set up from the type and its registration type.
    if (const TK_Kolvex* replacement = KolvexSystemQueries().FindReplaceDefaultQuery(*this, kqqrt_mes, name)) {
        object->AssignClass(replacement);
        query->SetQueryName(name);
    } else {
        query->InitInvTypeQuery(InvTypeDesc, FDatabaseINV->GetInvTypeRegType(InvTypeDesc), this);
    }
    query->SetQueryType(kqkqt_InvTypes);
    if (HideEmptyMesPointTypes())
        query->SetSysExecuteNotEmpty(true);
    TKOwned<TPJO_PrjDefObj> definition(new TPJO_PrjDefObj());
    definition->Obj_Ident = -1;
    definition->Obj_Desc = u"MESQUERY"_s;
    definition->Obj_Name = query->QueryName();
    definition->Obj_EnhDesc = InvTypeDesc;
    definition->Obj_TKData = std::move(object);
    return Destination.Add(std::move(definition));
}

namespace PJ_TC_PrjDefs_impl {
namespace {

// The measuring-point types of the object type's tables, sorted, each once.
QStringList invTypesOf(const IKolvexObjectTypeDefinitions& definitions, qsizetype typeIndex)
{
    QStringList types;
    const TKClass_TableStructures& structures = *definitions.GetTableStructures();
    // Tables without a structure or with a blank type add nothing. The type is trimmed before the
    // duplicate test, so "GW " and "GW" count as one.
    for (const QString& table : definitions.ObjectTypeEntry(typeIndex).TableNames) {
        const TKClass_TableStructure* structure = structures.TableStructureByDescriptor(table);
        if (!structure)
            continue;
        const QString type = structure->Description()->Tab_InvestigationType().trimmed();
        if (!type.isEmpty() && !types.contains(type))
            types.append(type);
    }
    types.sort();
    return types;
}

} // namespace
} // namespace PJ_TC_PrjDefs_impl

// Adds the queries for one object type's measuring points in the order of the type descriptors. An
// unknown object type adds nothing, and types already present in Destination are not added again.
void TPJO_Database::PRJDEF_CreateInvTypeQueriesForObjectType(TPJO_PrjDefs& Destination, const QString& ObjectTypeDesc)
{
    const qsizetype index = FDatabaseOTD->ObjectTypeIndex(ObjectTypeDesc);
    if (index < 0)
        return;
    for (const QString& type : PJ_TC_PrjDefs_impl::invTypesOf(*FDatabaseOTD, index))
        PRJDEF_CreateInvTypeQuery(Destination, type);
}

void TPJO_Database::PRJDEF_CreateDefaultProjectQueries(const QString& PRJID, TPJO_PrjDefs& Destination)
{
    Q_UNUSED(PRJID);
    // The query over all objects comes first, then the object types in the order of their
    // definitions, and last the measuring-point types, which are collected during the loop and
    // added after it.
    PRJDEF_CreateObjectTypeQuery(Destination, QString());
    QStringList byName;
    for (qsizetype i = 0; i < FDatabaseOTD->ObjectTypeCount(); ++i) {
        PRJDEF_CreateObjectTypeQuery(Destination, FDatabaseOTD->ObjectTypeEntry(i).Descriptor);
        for (const QString& type : PJ_TC_PrjDefs_impl::invTypesOf(*FDatabaseOTD, i)) {
            // The name leads so that sorting follows what the user sees, and the type behind the
            // tab tells equal names apart. For name "Level" and type "GW" the entry is "Level",
            // tab, "GW"; the tab is at index 5 and mid(6) returns "GW".
            const QString entry = FDatabaseINV->GetInvTypeName(type) + u'\t' + type;
            // Several object types can share a measuring-point type, which should be listed once.
            if (!byName.contains(entry))
                byName.append(entry);
        }
    }
    byName.sort();
    for (const QString& entry : byName)
        PRJDEF_CreateInvTypeQuery(Destination, entry.mid(entry.indexOf(u'\t') + 1));
}

// ---------------------------------------------------------------------------------------------
// New stored queries and groups

TPJO_PrjDefObj* TPJO_Database::PRJDEF_AddQuery(TKQ_QueryExecuteType ExecuteType, TKQ_QueryResultType ResultType,
                                               const QString& AName, const QString& Pool, TPJO_PrjDefs& Destination)
{
    using namespace PJ_TC_PrjDefs_impl;
    // The id is fetched before anything is built, so a failure here is reported as a definition
    // that could not be created and leaves Destination unchanged.
    qint32 id = 0;
    try {
        id = PRJDEF_GetFirstFreeID();
    } catch (const std::exception& e) {
        ReraiseWithMessage(e, 1, kMsgNotCreated);
    }
    const bool group = ExecuteType == kqqet_group;
    const QString name = !AName.isEmpty() ? AName : GetResMessage(group ? kMsgNewGroup : kMsgNewQuery);
    // The kind combines result type and execute type: a measurement group gives "MESGROUP", a
    // plain location query "LOCQUERY". Any result type other than kqqrt_mes counts as location.
    const QString kind = ResultType == kqqrt_mes ? (group ? u"MESGROUP"_s : u"MESQUERY"_s)
                                                 : (group ? u"LOCGROUP"_s : u"LOCQUERY"_s);
    TKOwned<TPJO_PrjDefObj> definition(new TPJO_PrjDefObj());
    try {
        TKOwned<TK_Kolvex> object = CreateObjectQuery();
        IKolvexObjectQuery* query = ObjectQueryOf(object.get());
        query->SetQueryExecuteType(ExecuteType);
        query->SetQueryResultType(ResultType);
        query->SetQueryName(name);
        definition->Obj_Ident = id;
        definition->Obj_Desc = kind;
        definition->Obj_Name = name;
        definition->Obj_TKData = std::move(object);
        definition->SetObjOwner(*this);
        // An id of 0 skips the insert, and the definition then exists only in Destination.
        if (id != 0) {
            TPJO_PrjDefObj* inserted = definition.get();
            PRJDEF_HandleData(1, Pool, inserted, nullptr);
        }
    } catch (const std::exception& e) {
        ReraiseWithMessage(e, 2, kMsgNotAdded, {name, kind, id});
    }
    // Ownership passes to the list only after the insert, so a failed insert leaves no entry
    // behind.
    return Destination.Add(std::move(definition));
}

TPJO_PrjDefObj* TPJO_Database::PRJDEF_AddQuery(const TK_Kolvex& Query, const QString& Pool, TPJO_PrjDefs& Destination)
{
    // Checked before anything is written, so an object of another class is refused without leaving
    // a row.
    const IKolvexObjectQuery* source = ObjectQueryOf(&Query);
    if (!source)
        throw EKolvexError::CreateStrFmt(0, u"The class %s is no object query."_s, {Query.ClassName()});
    // The other overload stores a new query with just types and name. The full content is then
    // assigned and written by an update, so each call makes two writes. The returned definition
    // belongs to Destination.
    TPJO_PrjDefObj* definition = PRJDEF_AddQuery(source->GetQueryExecuteType(), source->GetQueryResultType(),
                                                 source->QueryName(), Pool, Destination);
    definition->Obj_TKData->AssignClass(&Query);
    TPJO_PrjDefObj* updated = definition;
    PRJDEF_HandleData(2, Pool, updated, &Destination);
    return definition;
}

TPJO_PrjDefObj* TPJO_Database::PRJDEF_AddDatabaseQuery(TKQ_QueryExecuteType ExecuteType,
                                                       TKQ_QueryResultType ResultType, const QString& AName)
{
    return PRJDEF_AddQuery(ExecuteType, ResultType, AName, PJ_TC_PrjDefs_impl::kDatabasePool, *FDatabaseDEF);
}

// Removes one object from the result lists of stored groups, in the object's project pool and in
// the database pool. Failures are swallowed at two levels: one bad group does not stop the others,
// and an unreadable pool does not stop the next one.
void TPJO_Database::PRJDEF_DeleteObjectsInGroups(const QString& ObjectProjectID, qint32 ObjectLocID)
{
    using namespace PJ_TC_PrjDefs_impl;
    // The kinds are quoted into the text because PRJDEF_LoadInfo binds only its own values.
    const QString groups = u"(OBJ_DESC="_s + QuotedSQLText(u"LOCGROUP"_s) + u')' + u" OR "_s + u"(OBJ_DESC="_s +
                           QuotedSQLText(u"MESGROUP"_s) + u')';
    auto clean = [&](const QString& pool) {
        try {
            TKOwned<TPJO_PrjDefs> definitions(new TPJO_PrjDefs());
            // Owners are ignored here, since groups of other users can hold the object too.
            PRJDEF_LoadInfo(pool, groups, true, *definitions);
            for (qsizetype i = 0; i < definitions->Count(); ++i) {
                TPJO_PrjDefObj* definition = definitions->Item(i);
                try {
                    PRJDEF_LoadData(pool, *definition, STMIdf_ObjectQuery);
                    IKolvexObjectQuery* query = ObjectQueryOf(definition->Obj_TKData.get());
                    // A group is written back only when it really contained the object, which
                    // spares the others an update.
                    if (query && query->DeleteResultObj(ObjectProjectID, ObjectLocID))
                        PRJDEF_HandleData(2, pool, definition, definitions.get());
                } catch (const std::exception&) {
                    // A group that cannot be cleaned keeps the object.
                }
            }
        } catch (const std::exception&) {
            // Without readable groups there is nothing to clean.
        }
    };
    // With -1 the project's own pool is left out and only the database pool is cleaned.
    if (ObjectLocID != -1)
        clean(ObjectProjectID);
    clean(kDatabasePool);
}
