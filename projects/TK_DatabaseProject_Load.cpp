// Loading an object: every data table of its type read in one command set, empty tables dropped;
// the project's current object; the table types named in a list.
#include "projects/TK_DatabaseProject.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/project/PJ_TC.h"
#include "core/util/KolvexInteraction.h"
#include "projects/KolvexObjectClassData.h"
#include "projects/TK_Invid.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tables/TK_Tables.h"
#include "tables/TKTableRowSink.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStream.h"
#include "core/util/CodePages.h"
#include "db/connection/KDO_Database.h"
#include "ui/forms/files/KolvexZipUtils.h"

#include <QtCore/QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Both numbers are message ids: this one wraps whatever stops OBJECT_Load, the next reports a
// configured sort order that IsFieldOrder refuses.
constexpr quint16 kMsgObjectNotOpened = 2014;
constexpr quint16 kMsgInvalidSortOrder = 1896;

// The kLoadType values are table types as Tab_Type() returns them, and the same numbers index the
// LoadTabs and SkipTabs sets. kFieldDataSeqID below is a field index instead, counted in the
// object's own register table, which has no project-id field.
constexpr quint16 kLoadTypeDataSeqRegister = 10;
constexpr quint16 kLoadTypeDataSeqValues = 11;
constexpr qint32 kFieldDataSeqID = 2;
constexpr quint16 kMsgLoadObject = 2364;
constexpr quint16 kLoadTypeWellVersions = 26;

// The sort order of a table type; empty for types read without order.
QString TypeSortOrder(const TKClass_TableStructure& structure)
{
    const TKClass_TableDescription& description = *structure.Description();
    switch (description.Tab_Type()) {
    // The names returned here go into ORDER BY without the field check that a configured order
    // passes, so a structure of one of these types has to own the columns listed for it. Types 2
    // and 19 choose by IsDepthNumb(): with it, type 19 sorts by INTV, DEPTHTO, LAYERID, LAYERCNTR,
    // without it by DEPTH alone.
    case 2: return description.IsDepthNumb() ? u"DEPTHTO,LAYERID,LAYERCNTR"_s : u"DEPTH"_s;
    case 4:
    case 27: return u"BLBEG"_s;
    case 5:
    case 28: return u"VFBEG"_s;
    case 6:
    case 29:
    case 7:
    case 30: return u"ELBEG"_s;
    case 8:
    case 31: return u"INVZBEG"_s;
    case 9: return u"INVZEND"_s;
    case 11: return u"DEPTH"_s;
    case 15:
    case 32: return u"SPBEG"_s;
    case 18:
    case 26: return u"INTV"_s;
    case 19: return description.IsDepthNumb() ? u"INTV,DEPTHTO,LAYERID,LAYERCNTR"_s : u"DEPTH"_s;
    case 22: return u"SUBID"_s;
    case 23: {
        const TKClass_FieldDefs* fields = structure.FieldDefs();
        // Index 4 is the fifth field, hence the test for more than four: a structure with five
        // fields sorts by its last one, a structure with four falls back to SUBID. The index
        // counts the fields as they stand at the time of the call, so a field inserted in front
        // shifts the choice.
        return fields->Count() > 4 ? fields->GetFieldName(4) : u"SUBID"_s;
    }
    default: return {};
    }
}

// A table descriptor that may go into a statement: letters, digits, "_", "%" and "$", 1 to 8.
bool IsPlainDescriptor(const QString& descriptor)
{
    // Table names are joined into the statement text and cannot be bound as values, so callers
    // test them here first and throw on a refusal. An empty name fails, and so does one of nine
    // characters.
    static const QRegularExpression pattern(u"^[A-Za-z0-9_%$]{1,8}$"_s);
    return pattern.match(descriptor).hasMatch();
}

// An order the structure can take: its field names, each with an optional ASC or DESC.
bool IsFieldOrder(const QString& order, const TKClass_FieldDefs& fields)
{
    static const QRegularExpression item(u"^\\s*([A-Za-z_][A-Za-z0-9_]*)(\\s+(ASC|DESC))?\\s*$"_s,
                                         QRegularExpression::CaseInsensitiveOption);
    // Each part between commas must be one field name with at most a direction. "DEPTH DESC,
    // LAYERID" gives two parts and looks up DEPTH and LAYERID; "A,,B" fails on its empty middle
    // part, and a function call fails because parentheses do not match. One unknown field refuses
    // the whole order.
    for (const QString& part : order.split(u',')) {
        const QRegularExpressionMatch match = item.match(part);
        if (!match.hasMatch() || fields.FindFieldIndex(match.captured(1)) < 0)
            return false;
    }
    return true;
}

} // namespace

// An order configured for this object type and table wins over the default of the table type. A
// blank clause means none is configured and falls through to TypeSortOrder, as does a
// DatabaseOTD() that is not a TKClass_ObjectTypeDefinitions. A clause that is present but unusable
// throws instead of being replaced by the default, so a configuration error stops the load.
QString TKClass_DatabaseProject::OBJECT_GetSortOrder(const QString& ObjectType,
                                                     const TKClass_TableStructure& Structure) const
{
    const QString descriptor = Structure.Description()->Tab_Desc();
    if (const auto* definitions = dynamic_cast<const TKClass_ObjectTypeDefinitions*>(&DatabaseOTD())) {
        QString clause;
        QString error;
        if (!definitions->GetObjectTypeVarsSQLOrder(ObjectType, descriptor, clause, &error))
            throw EKolvexError::CreateStr(error);
        if (!clause.trimmed().isEmpty()) {
            if (!IsFieldOrder(clause, *Structure.FieldDefs()))
                throw EKolvexError::CreateResFmt(kMsgInvalidSortOrder, {clause});
            return clause.trimmed();
        }
    }
    return TypeSortOrder(Structure);
}

// Works in three stages: choose the structures and their tables, build one SELECT per table and
// run them as a set, then commit the rows and add what does not come as plain rows (BISWEN layers,
// data-sequence blobs, class data). The object must already be initialised, because its
// definitions, its id and its type descriptor are all taken from it.
void TKClass_DatabaseProject::OBJECT_LoadFromDatabase(TKClass_KolvexObject& KolvexObject, const TLTO_TabSet& LoadTabs,
                                                      const TLTO_TabSet& SkipTabs, const QString& PathRoot)
{
    TKClass_ObjectTypeDefinitions* definitions = KolvexObject.GetObjectTypeDefinitions();
    const TKClass_TableStructures* structures = definitions->GetTableStructures();
    bool versions = false;
    // One table of type 26 anywhere in the object type is enough: the selection loop then passes
    // over the types PJO_IsUnversionedWellTableType names. This needs a pass of its own, since
    // that table may come after the ones it excludes.
    for (qsizetype s = 0; s < structures->Count(); ++s)
        versions = versions || structures->GetTableStructure(s)->Description()->Tab_Type() == kLoadTypeWellVersions;
    const bool customerLayers = DatabaseNeeded().LocLoadProc().compare(u"BISWEN"_s, Qt::CaseInsensitive) == 0;
    const bool dataSeqBlobs = KolvexObject.DATASEQ_HasBlobs();
    const QString condition = SQL_GetLocIDClausel(KolvexObject.GetLocID());
    const QString objectType = KolvexObject.GetObjectDescriptor();

    // The structures to read, their tables created (without the project-id field) and emptied.
    QList<const TKClass_TableStructure*> read;
    QList<TKClass_Table*> tables;
    for (qsizetype s = 0; s < structures->Count(); ++s) {
        const TKClass_TableStructure* structure = structures->GetTableStructure(s);
        const TKClass_TableDescription* description = structure->Description();
        const quint16 type = description->Tab_Type();
        if (versions && PJO_IsUnversionedWellTableType(type))
            continue;
        // With the BISWEN load procedure these three types get no SELECT here;
        // OBJECT_LoadBISWENSchichten is called for them once the set has been read.
        if (customerLayers && (type == 2 || type == 18 || type == 19))
            continue;
        if (description->HasClassData())
            continue;
        // An empty LoadTabs means every type, and SkipTabs wins over LoadTabs. With LoadTabs {2,
        // 9} and SkipTabs {9} only type 2 is read; with both empty nothing is excluded at this
        // point.
        if ((LoadTabs.any() && !LoadTabs.test(type)) || SkipTabs.test(type))
            continue;
        // When the object keeps its sequences as blobs, the values table is filled by
        // OBJECT_LoadDataSequenceBlobs, one blob per register record, so a row statement for it is
        // left out.
        if (type == kLoadTypeDataSeqValues && dataSeqBlobs)
            continue;
        if (!structure->ObjectTypeStructureChecked)
            continue;
        const QString descriptor = description->Tab_Desc();
        if (!IsPlainDescriptor(descriptor))
            throw EKolvexError::CreateStr(u"The table name '%1' is not valid."_s.arg(descriptor));
        // A table the object already has is used again, so a second load into the same object does
        // not create a duplicate. Where none can be created the structure is passed over and gets
        // no statement.
        TKClass_Table* table = KolvexObject.TABLES_FindTable(descriptor);
        if (!table)
            table = KolvexObject.TABLES_CreateObjectTable(structure);
        if (!table)
            continue;
        // Both lists grow together, so read.at(i) describes tables.at(i). The sinks built later
        // follow the same order, and the commit loop relies on one index fitting all three.
        read.append(structure);
        tables.append(table);
    }
    // The blobs follow the same rule as the row tables: not skipped, and either no LoadTabs given
    // or type 11 among them.
    const bool readBlobs = dataSeqBlobs && !SkipTabs.test(kLoadTypeDataSeqValues) &&
                           (LoadTabs.none() || LoadTabs.test(kLoadTypeDataSeqValues));
    if (read.isEmpty()) {
        // Only class data or the data-sequence blobs asked for (the general data of a
        // stored-class object, the values of a sequence register loaded before).
        if (readBlobs)
            OBJECT_LoadDataSequenceBlobs(KolvexObject);
        OBJECT_LoadClassData(KolvexObject, LoadTabs, SkipTabs, PathRoot);
        return;
    }

    TKDO_DF_ReadCommandSet set;
    // The rows go straight into records of the tables (the project id, the object id and the
    // record id before the fields are left out), kept aside until every table is read.
    std::vector<std::unique_ptr<TKTableRowSink>> sinks;
    sinks.reserve(size_t(tables.size()));
    {
        // The database's tables begin with the project id; the object's own do not. Not nested:
        // a load inside a load finds the field there already.
        const bool outermost = !FPrjIDFieldsActive;
        TKolvexPrjIDFieldsGuard guard(*definitions, outermost);
        struct TActiveFlag {
            bool& Flag;
            bool Set;
            // Resetting in a destructor also covers exceptions: OBJECT_GetSortOrder can throw
            // inside the loop, and a flag left set would make the next load believe the field is
            // already there. Being declared after the guard, this object is destroyed before it.
            ~TActiveFlag()
            {
                if (Set)
                    Flag = false;
            }
        } active{FPrjIDFieldsActive, outermost};
        FPrjIDFieldsActive = true;
        for (const TKClass_TableStructure* structure : read) {
            // The order is asked for while the project-id field is in place, so a configured
            // clause is checked against the field list including it.
            const QString order = OBJECT_GetSortOrder(objectType, *structure);
            auto* command = set.Add(new TKDO_DF_ReadCommand());
            QString sql = u"SELECT "_s + u"*"_s + u" FROM "_s +
                          SQL_GetTableName(PathRoot + structure->Description()->Tab_Desc()) + u" WHERE "_s + condition;
            if (!order.isEmpty())
                sql += u" ORDER BY "_s + order;
            command->SQLCmd->SQLCmd = sql;
            // The column layout is taken over here, inside the guarded block, because SELECT *
            // also delivers the project id. ReadColumns counts the same extended list, so the
            // assignment must not move below the end of the block.
            structure->FieldDefs()->AssignToDFTabDef(*command->TabDef);
            command->RecIDField = 2;
            command->ReadColumns = qint32(structure->FieldDefs()->Count());
            // sinks.size() is the index of the table now being handled, since it is read before
            // the new sink is appended: 0 on the first pass, 1 on the second. The command receives
            // a plain pointer, and the sink stays owned by the vector, which outlives the read
            // below.
            sinks.push_back(std::make_unique<TKTableRowSink>(*tables.at(sinks.size())->GetTableData(), 3, -1));
            command->RowSink = sinks.back().get();
        }
    }
    // Runs after the block has closed, so the definitions are back in their normal form while rows
    // arrive. If the read throws, no Commit has been reached for any table.
    SQL_ReadCommandSet(set);

    for (qsizetype i = 0; i < tables.size(); ++i) {
        TKClass_TableData* data = tables.at(i)->GetTableData();
        sinks.at(size_t(i))->Commit(false);
        // Only a table without a single record is removed, and by its descriptor. The pointer in
        // tables is stale from then on; nothing below uses it again.
        if (data->RecordCount() == 0)
            KolvexObject.TABLES_DeleteTable(read.at(i)->Description()->Tab_Desc());
    }
    if (customerLayers)
        OBJECT_LoadBISWENSchichten(KolvexObject);
    if (readBlobs)
        OBJECT_LoadDataSequenceBlobs(KolvexObject);
    OBJECT_LoadClassData(KolvexObject, LoadTabs, SkipTabs, PathRoot);
}

void TKClass_DatabaseProject::OBJECT_LoadDataSequenceBlobs(TKClass_KolvexObject& KolvexObject)
{
    // The register names the sequences, so it must be loaded before this runs, either by the
    // command set just read or by an earlier load of the same object. Without a register table
    // there is nothing to look up, and the values are left as they are.
    const TKClass_Table* registerTable = KolvexObject.TABLES_FindTableByType(kLoadTypeDataSeqRegister);
    if (!registerTable)
        return;
    TKClass_Table* values = KolvexObject.TABLES_TableNeeded(kLoadTypeDataSeqValues);
    if (!values)
        return;
    // The values are rebuilt from nothing, so calling this again replaces the earlier ones instead
    // of adding them a second time.
    values->GetTableData()->FreeAll();
    const QString descriptor = registerTable->GetDescriptor();
    const TKClass_TableData* records = registerTable->GetTableData();
    for (qsizetype i = 0; i < records->RecordCount(); ++i) {
        // Each register record costs one query of its own. A sequence without stored data comes
        // back as an empty string and is still handed on under its id.
        const QString id = records->Record(i)->GetValue(kFieldDataSeqID);
        KolvexObject.DATASEQ_AddSndBlobString(*values, id,
                                              OBJECT_ReadDataSequenceBlob(KolvexObject.GetLocID(), descriptor, id));
    }
}

// Handles just the tables OBJECT_LoadFromDatabase passes over because they hold a serialised class
// instead of rows: one blob per object and table, turned into the table's class instance. PathRoot
// goes in front of the descriptor to form the table name, as in the row statements.
// OBJECT_LoadFromDatabase calls it last, after its row tables have been committed.
void TKClass_DatabaseProject::OBJECT_LoadClassData(TKClass_KolvexObject& KolvexObject, const TLTO_TabSet& LoadTabs,
                                                   const TLTO_TabSet& SkipTabs, const QString& PathRoot)
{
    const TKClass_TableStructures* structures = KolvexObject.GetObjectTypeDefinitions()->GetTableStructures();
    const QString condition = SQL_GetLocIDClausel(KolvexObject.GetLocID());
    for (qsizetype s = 0; s < structures->Count(); ++s) {
        const TKClass_TableStructure* structure = structures->GetTableStructure(s);
        const TKClass_TableDescription* description = structure->Description();
        const quint16 type = description->Tab_Type();
        if (!description->HasClassData() || SkipTabs.test(type) || (LoadTabs.any() && !LoadTabs.test(type)))
            continue;
        const QString descriptor = description->Tab_Desc();
        if (!IsPlainDescriptor(descriptor))
            throw EKolvexError::CreateStr(u"The table name '%1' is not valid."_s.arg(descriptor));
        const bool gis = description->IsEGISClassData();
        // A stored class of a subsystem not registered in this program is left out: the object
        // is read without it.
        if (const quint16 classID = gis ? 0 : KolvexObjectClassDataID(descriptor); classID != 0) {
            QString className;
            qint32 imageIndex = -1;
            if (!GetClassInfoByID(classID, className, imageIndex)) {
                KolvexObject.TABLES_DeleteTable(descriptor);
                continue;
            }
        }
        const QString column = gis ? u"EGISCLSDAT"_s : u"KCLASSDATA"_s;
        TKolvexStream blob;
        const bool found = DatabaseNeeded().KDO_GetBlobData(
            u"SELECT "_s + column + u" FROM "_s + SQL_GetTableName(PathRoot + descriptor) + u" WHERE "_s + condition,
            blob);
        // No row and an empty blob count alike: the object loses the table, so that an instance
        // from an earlier load does not remain as if it had been stored.
        if (!found || blob.Size() == 0) {
            KolvexObject.TABLES_DeleteTable(descriptor);
            continue;
        }
        // KCLASSDATA is stored zipped and goes through ZipStreamFirstEntry before loading, while
        // EGISCLSDAT is handed over as read. The position is then set back to 0, because either
        // loader has to begin at the first byte.
        if (!gis)
            ZipStreamFirstEntry(blob);
        blob.SetPosition(0);
        TKClass_Table* table = KolvexObject.TABLES_FindTable(descriptor);
        if (!table)
            table = KolvexObject.TABLES_CreateObjectTable(structure);
        TK_Kolvex* data = table ? table->GetTableClassData() : nullptr;
        if (!data)
            continue;
        // The storage format decides the loader: GIS data and type 37 use the class stream format,
        // all other types XML.
        if (gis || type == 37)
            data->LoadKolvexClassFromStream(&blob);
        else
            data->LoadFromClassXMLStream(&blob);
        if (gis)
            continue;
        // What the loaded class prepares: the samples of a ground-description borehole, the
        // properties of the foundation-analysis classes.
        if (auto* prepared = dynamic_cast<IKolvexObjectClassData*>(table->GetTableClassData())) {
            // A class that names its object puts its UserClassName into both LONGNAME and
            // SHORTNAME, replacing what the general data held. This is done before
            // PrepareAfterObjectLoad, which therefore receives an object already carrying the new
            // names.
            if (prepared->NamesItsObject()) {
                const QString name = table->GetTableClassData()->UserClassName();
                KolvexObject.GENDATA_SetFieldContent(u"LONGNAME"_s, name, true, false);
                KolvexObject.GENDATA_SetFieldContent(u"SHORTNAME"_s, name, true, false);
            }
            prepared->PrepareAfterObjectLoad(KolvexObject, *this);
        }
    }
}

QString TKClass_DatabaseProject::OBJECT_ReadDataSequenceBlob(qint32 KolvexObjectID, const QString& RegTableDesc,
                                                             const QString& DataSequenceID)
{
    bool numeric = false;
    // Surrounding blanks are accepted, so " 17 " becomes 17, while an empty id or "17a" throws.
    // The number is then bound as :P0 and never joined into the text; only the register's table
    // name is, and that passes IsPlainDescriptor first.
    const qint64 id = DataSequenceID.trimmed().toLongLong(&numeric);
    if (!numeric)
        throw EKolvexError::CreateStr(u"The data sequence id '%1' is not a number."_s.arg(DataSequenceID));
    if (!IsPlainDescriptor(RegTableDesc))
        throw EKolvexError::CreateStr(u"The table name '%1' is not valid."_s.arg(RegTableDesc));
    TKolvexStream blob;
    const bool found = DatabaseNeeded().KDO_GetBlobData(
        u"SELECT "_s + u"SNDDATA"_s + u" FROM "_s + SQL_GetTableName(u"LOC_"_s + RegTableDesc) + u" WHERE "_s +
            SQL_GetLocIDClausel(KolvexObjectID) + u" AND "_s + u"("_s + u"SNDID"_s + u" = "_s + u":P0"_s + u")"_s,
        QVariantList{id}, blob);
    // Missing data is no error here: the caller gets an empty string. Otherwise the first zip
    // entry is taken and its bytes are decoded with the system code page.
    if (!found || blob.Size() == 0)
        return {};
    ZipStreamFirstEntry(blob);
    return DecodeSystemCodePage(blob.Bytes());
}

// The full load, which the other OBJECT_Load and OBJECT_LoadByID overloads end in. The steps
// depend on each other: the type is registered and its tables checked, the object is initialised
// with id and type, and only then can OBJECT_LoadFromDatabase ask it for structures. Cleaning up,
// unit conversion, lock marks and temporary tables work on the loaded records and so come after.
// Any std::exception on the way is raised again under message 2014.
void TKClass_DatabaseProject::OBJECT_Load(TKClass_KolvexObject& KolvexObject, qint16 LocID, const QString& ObjectType,
                                          const QString& CreateDate, qint32 LoadLocRegOpt, TUnitType UnitType,
                                          const TLTO_TabSet& LoadTabs, const TLTO_TabSet& SkipTabs,
                                          TPJO_LockCheckMode LockCheckMode)
{
    try {
        PROJECT_RegisterLocType(ObjectType, nullptr, true);
        DatabaseNeeded().TABLES_CheckObjectTypeLOCTables(ObjectType);
        LOCDEF_GetDefaults(ObjectType);
        KolvexObject.RUNTIME_InitialisationLoadFromProject(this, LocID, DatabaseOTD(), ObjectType, CreateDate,
                                                           LoadLocRegOpt);
        // One resolved unit serves both the long names before the read and the conversion after
        // it, so names and values cannot end up in different units.
        const TUnitType loadUnit = GetLoadUnitType(UnitType);
        if (const auto* definitions = dynamic_cast<const TKClass_ObjectTypeDefinitions*>(&DatabaseOTD());
            definitions && definitions->ObjectTypeHasDynamicUnits(ObjectType))
            KolvexObject.UNITS_PrepareLongNames(loadUnit);
        OBJECT_LoadFromDatabase(KolvexObject, LoadTabs, SkipTabs, u"LOC_"_s);
        KolvexObject.DataSeqDataLoaded = !SkipTabs.test(kLoadTypeDataSeqValues);
        KolvexObject.DataSeqBlobsLoaded.clear();
        KolvexObject.TABLES_RemoveEmptyTables();
        // Filling the tables must not look like editing, so the update flags are reset once the
        // rows are in and the empty tables are gone.
        KolvexObject.TABLES_ResetUpdateFlags();
        KolvexObject.UNITS_CheckConversion(loadUnit, TLTO_TabSet());
        // The marks are set on records, so they need the loaded tables. With lim_NoCheck the lock
        // queries are saved and OBJECT_MarkLockedINV is not called.
        if (LockCheckMode == lim_Check)
            OBJECT_MarkLockedINV(KolvexObject, lim_OnLoad);
        KolvexObject.RUNTIME_PrepareTempTables();
        KolvexObject.RUNTIME_SpecialInitsAfterLoad();
    } catch (const std::exception& e) {
        ReraiseWithMessage(e, 1, kMsgObjectNotOpened);
    }
}

// Takes type, file and options from LOCRegInfo() without reading the register, so that information
// must already belong to LocID. OBJECT_LoadByID is the way in when it may not.
void TKClass_DatabaseProject::OBJECT_Load(TKClass_KolvexObject& KolvexObject, qint16 LocID,
                                          const TLTO_TabSet& LoadTabs, const TLTO_TabSet& SkipTabs)
{
    const TPJO_LOCRegInfo& info = LOCRegInfo();
    OBJECT_Load(KolvexObject, LocID, info.LocType, info.PhysFile, info.OptParam, tuc_original, LoadTabs, SkipTabs,
                lim_NoCheck);
}

void TKClass_DatabaseProject::OBJECT_LoadByID(TKClass_KolvexObject& KolvexObject, qint16 LocID, TUnitType UnitType,
                                              const TLTO_TabSet& LoadTabs, const TLTO_TabSet& SkipTabs,
                                              TPJO_LockCheckMode LockCheckMode)
{
    // The register entry has to be read first: the next lines take type, file and options from the
    // LOCRegInfo() this call fills. It also changes the project's shared register information for
    // later users.
    LOCREG_ReadInfo(LocID, lrlLOC, UnitType);
    const TPJO_LOCRegInfo& info = LOCRegInfo();
    OBJECT_Load(KolvexObject, LocID, info.LocType, info.PhysFile, info.OptParam, UnitType, LoadTabs, SkipTabs,
                LockCheckMode);
}

// Short form with original units and no lock check, so records loaded this way carry no marks from
// OBJECT_MarkLockedINV.
void TKClass_DatabaseProject::OBJECT_LoadByID(TKClass_KolvexObject& KolvexObject, qint16 LocID,
                                              const TLTO_TabSet& LoadTabs, const TLTO_TabSet& SkipTabs)
{
    OBJECT_LoadByID(KolvexObject, LocID, tuc_original, LoadTabs, SkipTabs, lim_NoCheck);
}

void TKClass_DatabaseProject::OBJECT_LoadWithoutDataSequenceData(TKClass_KolvexObject& KolvexObject, qint16 LocID,
                                                                 TUnitType UnitType, TPJO_LockCheckMode LockCheckMode,
                                                                 const QString& ParentNodeName, bool ParentIsGroup)
{
    // The scope is opened with two steps: position 1 follows the load, position 2 the rights. Type
    // 11 is the only type skipped, so the sequence register itself is still read.
    TKActionScope progress(kMsgLoadObject, 2);
    TLTO_TabSet skip;
    skip.set(kLoadTypeDataSeqValues);
    OBJECT_LoadByID(KolvexObject, LocID, UnitType, TLTO_TabSet(), skip, LockCheckMode);
    KolvexInteraction().SetPosition(1);
    // The user's table rights are applied only when a parent node is named, and only after
    // loading, because they are set on the object's own type definitions.
    if (!ParentNodeName.isEmpty())
        KolvexObject.GetObjectTypeDefinitions()->SetUserRightTableOptions(DatabaseNeeded().UserRights(), QString(),
                                                                         ParentIsGroup, ParentNodeName);
    KolvexInteraction().SetPosition(2);
}

void TKClass_DatabaseProject::OBJECT_AssignObjectTypeVersions(TKClass_KolvexObject& SourceObject,
                                                              TKClass_KolvexObject& DestinationObject,
                                                              bool ClearSourceTableData)
{
    // The destination starts with object id 0, not the id of the source. It takes the source's
    // type name but resolves it in this database's definitions, and TABLES_AssignMapObjectType
    // then carries the tables over between the two versions. Initialising must come first, since
    // the mapping needs the target's type.
    DestinationObject.RUNTIME_Initialisation(ProjectID(), 0, DatabaseOTD(), SourceObject.GetObjectDescriptor());
    DestinationObject.TABLES_AssignMapObjectType(SourceObject, ClearSourceTableData);
    DestinationObject.RUNTIME_PrepareTempTables();
}

// Adds to the set and never clears it, so callers can collect several lists. The three register
// names stand for fixed types and the others are looked up by descriptor. "LOCREG" and "prbreg"
// set 1 and 9, while a name no structure has is passed over silently.
void TKClass_DatabaseProject::OBJECT_GetTabSet(const TStringList& ALocTabList, TLTO_TabSet& ALocTabSet) const
{
    for (qsizetype i = 0; i < ALocTabList.Count(); ++i) {
        const QString entry = ALocTabList.Strings(i);
        if (entry.compare(u"FILREG"_s, Qt::CaseInsensitive) == 0)
            ALocTabSet.set(8);
        else if (entry.compare(u"PRBREG"_s, Qt::CaseInsensitive) == 0)
            ALocTabSet.set(9);
        else if (entry.compare(u"LOCREG"_s, Qt::CaseInsensitive) == 0)
            ALocTabSet.set(1);
        else if (const TKClass_TableStructure* structure =
                     DatabaseOTD().GetTableStructures()->TableStructureByDescriptor(entry)) {
            const quint16 type = structure->Description()->Tab_Type();
            // Type 0 and anything above 255 is left out, as the set is indexed by the type number.
            if (type >= 1 && type <= 255)
                ALocTabSet.set(type);
        }
    }
}

void TKClass_DatabaseProject::OBJECT_LoadCurrent(qint16 ALocID, const TPJO_LOCRegInfo& ALOCRegInfo,
                                                 TUnitType AUnitType, const TLTO_TabSet& ATabSet,
                                                 const TLTO_TabSet& ASkipSet, TPJO_LockCheckMode ALockCheckMode)
{
    // Only the object id is compared. If it matches, the object stays as it was loaded, even when
    // this call names other units, table sets or another lock mode; OBJECT_ClearCurrent beforehand
    // forces a fresh load.
    if (auto* current = dynamic_cast<TKClass_KolvexObject*>(FLoadedLocation.get())) {
        if (current->GetLocID() == ALocID)
            return;
    }
    // The old object goes before the new one is read, and the new one is stored only after
    // OBJECT_Load returns. A failed load therefore leaves no current object rather than the
    // previous or a half-filled one.
    FLoadedLocation.reset();
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    OBJECT_Load(*object, ALocID, ALOCRegInfo.LocType, ALOCRegInfo.PhysFile, ALOCRegInfo.OptParam, AUnitType, ATabSet,
                ASkipSet, ALockCheckMode);
    FLoadedLocation.reset(object.release());
}

void TKClass_DatabaseProject::OBJECT_ClearCurrent()
{
    FLoadedLocation.reset();
}

// Answers only and loads nothing. No current object, another project or another object id each
// mean a reload is needed.
bool TKClass_DatabaseProject::OBJECT_NeedReload(const TKClass_Invid& AInvidObj) const
{
    const auto* current = dynamic_cast<const TKClass_KolvexObject*>(FLoadedLocation.get());
    if (!current)
        return true;
    return AInvidObj.PrjId() != ProjectID() || AInvidObj.Locid() != current->GetLocID();
}

namespace {

constexpr quint16 kMsgUnknownEntryField = 7353;

bool IsRegisterTable(const QString& table)
{
    return table.compare(u"LOCREG"_s, Qt::CaseInsensitive) == 0 || table.compare(u"FILREG"_s, Qt::CaseInsensitive) == 0 ||
           table.compare(u"PRBREG"_s, Qt::CaseInsensitive) == 0;
}

// Table and field of an entry "table.field" (the part from the first "=" on already gone).
void SplitEntry(const QString& entry, QString& table, QString& field)
{
    // Missing parts come back empty instead of failing: "DEPTH" gives that table and no field.
    // From "A.B.C" the third part is ignored.
    const QStringList parts = entry.split(u'.');
    table = parts.value(0);
    field = parts.value(1);
}

} // namespace

// Rewrites each entry in place as "table.field=value". Register tables are answered from
// LOCRegInfo(), other tables from the current object; without such an object, table or record the
// value is empty. Only an unknown field of a table that is present throws, and entries handled
// before that keep their new values.
void TKClass_DatabaseProject::OBJECT_GetValueList(TStringList& ATabFieldList, const QString& AInvId) const
{
    const auto* current = dynamic_cast<const TKClass_KolvexObject*>(FLoadedLocation.get());
    for (qsizetype i = 0; i < ATabFieldList.Count(); ++i) {
        QString kept = ATabFieldList.Strings(i);
        // Cutting at the first "=" lets a list that was already filled go through again: "T.F=old"
        // becomes "T.F" and then "T.F=new", not "T.F=old=new".
        if (const qsizetype equals = kept.indexOf(u'='); equals >= 0)
            kept.truncate(equals);
        QString table;
        QString field;
        SplitEntry(kept, table, field);
        QString value;
        if (IsRegisterTable(table)) {
            value = LOCRegInfo().GetField(table, AInvId, field);
        } else if (current) {
            const TKClass_TableStructure* structure = current->TABLES_FindStructure(table);
            const TKClass_Table* data = structure ? current->TABLES_FindTable(table) : nullptr;
            if (data) {
                const qint32 index = structure->FieldDefs()->FindFieldIndex(field);
                if (index < 0)
                    throw EKolvexError::CreateResFmt(kMsgUnknownEntryField, {field, table});
                const TKClass_TableData* records = data->GetTableData();
                const TKClass_Record* record = nullptr;
                // The table type decides which record answers: type 1 uses its first record, types
                // 6, 8 and 9 the record whose INVID equals AInvId. Other types have no single
                // matching record, so their entries stay empty.
                switch (structure->Description()->Tab_Type()) {
                case 1: record = records->RecordCount() > 0 ? records->Record(0) : nullptr; break;
                case 6:
                case 8:
                case 9: {
                    const qint32 invid = structure->FieldDefs()->FindFieldIndex(u"INVID"_s);
                    record = invid < 0 ? nullptr : records->FindRecordByFieldValue(invid, AInvId);
                    break;
                }
                default: break;
                }
                if (record)
                    value = record->GetValue(index);
            }
        }
        ATabFieldList.SetStrings(i, kept + u'=' + value);
    }
}

void TKClass_DatabaseProject::OBJECT_GetFieldDefs(TStringList& ATabFieldList, TKClass_FieldDefs& AFieldDefs,
                                                  const QString& ALocType) const
{
    // The result is rebuilt from nothing and ends up parallel to the list: field i of AFieldDefs
    // belongs to entry i of ATabFieldList. An unknown object type leaves typeTables empty, so
    // register entries then find no structure, while other tables are still found by descriptor.
    AFieldDefs.FreeAll();
    const IKolvexObjectTypeDefinitions& definitions = DatabaseOTD();
    const TKClass_TableStructures* structures = definitions.GetTableStructures();
    const qsizetype typeIndex = definitions.ObjectTypeIndex(ALocType);
    const QStringList typeTables =
        typeIndex < 0 ? QStringList() : definitions.ObjectTypeEntry(typeIndex).TableNames;
    // The first table of the object type with that table type.
    const auto firstOfType = [&](quint16 tableType) -> const TKClass_TableStructure* {
        for (const QString& name : typeTables) {
            const TKClass_TableStructure* structure = structures->TableStructureByDescriptor(name);
            if (structure && structure->Description()->Tab_Type() == tableType)
                return structure;
        }
        return nullptr;
    };
    qsizetype i = 0;
    while (i < ATabFieldList.Count()) {
        QString table;
        QString field;
        SplitEntry(ATabFieldList.Strings(i), table, field);
        const TKClass_TableStructure* structure = nullptr;
        if (table.compare(u"LOCREG"_s, Qt::CaseInsensitive) == 0)
            structure = firstOfType(1);
        else if (table.compare(u"FILREG"_s, Qt::CaseInsensitive) == 0)
            structure = firstOfType(8);
        else if (table.compare(u"PRBREG"_s, Qt::CaseInsensitive) == 0)
            structure = firstOfType(9);
        else
            structure = structures->TableStructureByDescriptor(table);
        const qint32 index = structure ? structure->FieldDefs()->FindFieldIndex(field) : -1;
        if (index < 0) {
            // Deleting moves the next entry to position i, so i stays where it is. With entries A,
            // X, B and X unknown, the list ends as A, B with two field definitions.
            ATabFieldList.Delete(i);
            continue;
        }
        AFieldDefs.AppendFields(structure->FieldDefs(), index, index, {}, QString());
        ++i;
    }
}
