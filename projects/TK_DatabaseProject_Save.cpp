// Saving an object: only the changes of each table (DELETE per vanished record, one UPDATE, one
// INSERT, all tables in one command set), complete rewrites in chunks where record ids cannot be
// trusted, the register tables fed by filters and samples, the save question. The whole save runs
// in one database transaction.
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_DatabaseProjectTransaction.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigDatabase.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/project/PJ_TC.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStream.h"
#include "core/util/CodePages.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_Tables.h"
#include "db/connection/KDO_Database.h"
#include "projects/TK_Invid.h"
#include "ui/forms/files/KolvexZipUtils.h"

#include <algorithm>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Message ids of the save paths. They go as numbers to EKolvexError::CreateRes, GetResMessage,
// ReraiseWithMessage and the progress calls.
constexpr quint16 kMsgWriteProtected = 2011;
constexpr quint16 kMsgSaveCaption = 2016;
constexpr quint16 kMsgSaveFailed = 2017;
constexpr quint16 kMsgStoreObjectData = 2020;
constexpr quint16 kMsgUpdateRegistration = 2021;
constexpr quint16 kMsgSaveFailedQuestion = 2119;
constexpr quint16 kMsgSaveQuestion = 2120;
constexpr quint16 kMsgSaveObject = 2470;

// Upper limit of records sent per execution in a complete rewrite. It bounds how many data records
// are held in the insert command at once.
constexpr qsizetype kInsertChunk = 500;

// Table type numbers as Tab_Type() returns them. The same numbers are the bit positions in a
// TLTO_TabSet, so a value here must match both uses.
constexpr quint16 kTypeFilters = 8;
constexpr quint16 kTypeSamples = 9;
constexpr quint16 kTypeDataSeqRegister = 10;
constexpr quint16 kTypeDataSeqValues = 11;
constexpr quint16 kTypeWellFilters = 31;

// The data record of one record: its values, parameter 1 the record id.
void AddParameterRecord(TKDO_DF_ExecuteCommand& command, const TKClass_Record& record)
{
    // The id is set after the values, so parameter 1 ends up as the record id whatever the
    // assignment put there.
    TKDO_DF_DataRecord* data = command.AppendRecord();
    record.AssignToDFRecord(*data);
    data->SetIntValue(1, record.RecordID);
    data->RecID = record.RecordID;
}


// The blob text of the records of one sequence in a values table of all sequences.
QString SequenceBlobText(const TKClass_KolvexObject& object, const TKClass_Table& values, const QString& id)
{
    // Collects the matching records in a temporary table, because DATASEQ_CreateSndBlobString
    // takes a whole table as one sequence. Every call scans all records of the values table, so
    // the cost grows with the number of sequences written.
    TKOwned<TKClass_Table> sequence = TK_Kolvex::CreateRoot<TKClass_Table>();
    const TKClass_TableData* data = values.GetTableData();
    for (qsizetype i = 0; i < data->RecordCount(); ++i) {
        const TKClass_Record* record = data->Record(i);
        // Both ids are trimmed, so padding on either side does not hide a match: " 12" and "12"
        // are the same sequence. The copy keeps its record id.
        if (record->GetValue(2).trimmed() == id.trimmed())
            sequence->GetTableData()->AppendRecord(record->RecordID, false)->AssignClass(record);
    }
    return object.DATASEQ_CreateSndBlobString(*sequence);
}

} // namespace

// True for types 26 to 32. OBJECT_SaveTables never compares records of these tables: once changed,
// they are deleted and inserted again as a whole. Type 31, the well filters, lies in this range.
bool PJO_IsWellVersionTableType(quint16 TableType)
{
    return TableType >= 26 && TableType <= 32;
}

// True for types 3 to 8 and for 15. OBJECT_SaveTables skips these tables when the object has
// versions; the filters of such an object reach LOC_FILREG from type 31 instead of type 8.
bool PJO_IsUnversionedWellTableType(quint16 TableType)
{
    return (TableType >= 3 && TableType <= 8) || TableType == 15;
}

// Without a connection this does nothing, and so does SQL_Commit; the save then runs on without a
// transaction of its own.
void TKClass_DatabaseProject::SQL_BeginTransaction()
{
    TKDO_ADOConnection* connection = DatabaseNeeded().ADOConnection();
    if (connection)
        connection->BeginTransaction(true);
}

void TKClass_DatabaseProject::SQL_Commit()
{
    TKDO_ADOConnection* connection = DatabaseNeeded().ADOConnection();
    if (connection)
        connection->Commit();
}

// Reads ProjectDatabase directly instead of going through DatabaseNeeded(), and returns quietly
// when there is no database or connection. The save methods hand it to
// TKDatabaseProjectTransaction as the undo step.
void TKClass_DatabaseProject::SQL_Rollback()
{
    if (!ProjectDatabase)
        return;
    if (TKDO_ADOConnection* connection = ProjectDatabase->ADOConnection())
        connection->Rollback();
}

// Works in two modes with different duties for the caller. Without CompleteUpdate it appends
// commands to ExecuteCommandSet and executes nothing, so several tables can share one set. With
// CompleteUpdate it empties the set first and executes it itself, so the set passed in must not
// hold commands still waiting to run.
void TKClass_DatabaseProject::OBJECT_UpdateTable(qint32 ALocID, const QString& QueryName, const TKClass_Table& Table,
                                                 const TKClass_TableStructure& Structure,
                                                 TKDO_DF_ExecuteCommandSet& ExecuteCommandSet, qint32 BisField,
                                                 bool CompleteUpdate)
{
    const auto fieldCount = qint32(Structure.FieldDefs()->Count());
    // Index of the last field to write, inclusive. BisField can lower it but not raise it, and -1
    // means all fields: with 6 fields, -1 gives 5, a BisField of 4 leaves out the last field, and
    // 9 still gives 5.
    qint32 last = fieldCount - 1;
    if (BisField != -1 && BisField < last)
        last = BisField;
    const QString condition = SQL_GetLocIDClausel(ALocID);
    const TKClass_TableData* data = Table.GetTableData();
    const QString quotedProject = ProjectID();

    if (!CompleteUpdate) {
        // A record has vanished when its id is in RecordIDs() but no longer in the table. With
        // RecordIDs() 1, 2, 3 and records 1 and 3 present, one DELETE for RECID 2 is added. The
        // present ids are sorted because binary_search requires it.
        if (data->RecordIDs_HasDeletedRecords()) {
            std::vector<qint32> present;
            present.reserve(size_t(data->RecordCount()));
            for (qsizetype i = 0; i < data->RecordCount(); ++i)
                present.push_back(data->Record(i)->RecordID);
            std::sort(present.begin(), present.end());
            for (const qint32 id : data->RecordIDs()) {
                if (std::binary_search(present.begin(), present.end(), id))
                    continue;
                auto* command = ExecuteCommandSet.Add(new TKDO_DF_ExecuteCommand());
                command->SQLCmd->SQLCmd = u"DELETE FROM "_s + QueryName + u" WHERE "_s + u" "_s + condition +
                                          u" AND "_s + u"RECID"_s + u" = "_s + QString::number(id);
            }
        }
        if (data->RecordIDs_HasUpdatedRecords()) {
            // One statement serves all changed records: each adds a data record with its own
            // parameters, and parameter 1 carries the record id.
            TKOwned<TKDO_DF_ExecuteCommand> command = Structure.LOCATION_CreateUpdateCmd(QueryName, condition, last);
            for (qsizetype i = 0; i < data->RecordCount(); ++i) {
                const TKClass_Record* record = data->Record(i);
                if (data->RecordIDs_RecordWasUpdated(record))
                    AddParameterRecord(*command, *record);
            }
            ExecuteCommandSet.Add(command.release());
        }
        if (data->RecordIDs_HasInsertedRecords()) {
            TKOwned<TKDO_DF_ExecuteCommand> command =
                Structure.LOCATION_CreateInsertCmd(QueryName, quotedProject, last, ALocID, true);
            for (qsizetype i = 0; i < data->RecordCount(); ++i) {
                const TKClass_Record* record = data->Record(i);
                if (data->RecordIDs_RecordWasInserted(record))
                    AddParameterRecord(*command, *record);
            }
            ExecuteCommandSet.Add(command.release());
        }
        return;
    }

    // Complete rewrite: every row of the object goes, then all records in chunks.
    ExecuteCommandSet.CommandSet->FreeAll();
    // The DELETE is executed before the record count is looked at, so an emptied table also loses
    // its rows in the database.
    auto* deletion = ExecuteCommandSet.Add(new TKDO_DF_ExecuteCommand());
    deletion->SQLCmd->SQLCmd = u"DELETE FROM "_s + QueryName + u" WHERE "_s + u" "_s + condition;
    SQL_ExecuteCommandSet(ExecuteCommandSet);
    const qsizetype count = data->RecordCount();
    if (count == 0)
        return;
    // The loop below runs chunks + 1 times to catch the remainder. 1200 records give 2, so the
    // passes cover 0 to 499, 500 to 999 and 1000 to 1199. 1000 records also give 2, and the third
    // pass is empty.
    const qsizetype chunks = count / kInsertChunk;
    const bool withProgress = Structure.Description()->Tab_Type() == kTypeDataSeqValues;
    std::optional<TKActionScope> progress;
    if (withProgress)
        progress.emplace(kMsgStoreObjectData, qint32(chunks + 1));
    // The DELETE has to leave the set here; otherwise each later execution would delete the rows
    // inserted by the chunk before.
    ExecuteCommandSet.CommandSet->FreeAll();
    TKDO_DF_ExecuteCommand* insert =
        ExecuteCommandSet.Add(Structure.LOCATION_CreateInsertCmd(QueryName, quotedProject, last, ALocID, true).release());
    for (qsizetype chunk = 0; chunk <= chunks; ++chunk) {
        // The insert statement is reused and just its data records are exchanged. Without this,
        // each chunk would send the earlier ones again.
        insert->DataRecords->FreeAll();
        const qsizetype first = chunk * kInsertChunk;
        const qsizetype end = std::min(count, first + kInsertChunk);
        for (qsizetype i = first; i < end; ++i)
            AddParameterRecord(*insert, *data->Record(i));
        // Skips the empty last pass that occurs when the count is a multiple of kInsertChunk.
        if (insert->DataRecords->Count() > 0)
            SQL_ExecuteCommandSet(ExecuteCommandSet);
        if (withProgress)
            KolvexInteraction().SetPosition(qint32(chunk + 1));
    }
}

// Walks the table structures once, gathering the record-wise changes in one set and the tables to
// be rewritten in a list. The set is executed first, then each rewrite with sets of its own, then
// history, blobs and class data. It opens no transaction, so the caller must have one running for
// the steps to succeed or fail together.
void TKClass_DatabaseProject::OBJECT_SaveTables(TKClass_KolvexObject& KolvexObject, const TLTO_TabSet& TabSet,
                                                const QString& PathRoot, TPJO_SaveLOCOptions Options)
{
    const bool onlyRegTabs = Options.testFlag(slo_OnlyRegTabs);
    const bool versions = KolvexObject.WELL_HasVersions();
    const bool dataSeqBlobs = KolvexObject.DATASEQ_HasBlobs();
    const qint32 locID = KolvexObject.GetLocID();
    const TKClass_TableStructures* structures = KolvexObject.GetObjectTypeDefinitions()->GetTableStructures();
    // The structure stored in the database takes precedence over the system one. If neither
    // exists, the pointer stays null and that register is not fed; PRBREG is handled the same way.
    TKClass_TableStructure* filReg = DatabaseStructures().TableStructureByDescriptor(u"FILREG"_s);
    if (!filReg)
        filReg = GetSystemStructure(u"FILREG"_s);
    TKClass_TableStructure* prbReg = DatabaseStructures().TableStructureByDescriptor(u"PRBREG"_s);
    if (!prbReg)
        prbReg = GetSystemStructure(u"PRBREG"_s);

    TKDO_DF_ExecuteCommandSet set;
    QList<const TKClass_TableStructure*> completeRewrites;
    // The tables whose database structure has a history table, with that structure.
    QList<const TKClass_Table*> historyTables;
    // Runs parallel to historyTables: entry i of both lists belongs to the same table, so they
    // must be appended to together.
    QList<const TKClass_TableStructure*> historyStructures;
    bool rewriteBlobs = false;
    bool allBlobs = false;
    for (qsizetype s = 0; s < structures->Count(); ++s) {
        const TKClass_TableStructure* structure = structures->GetTableStructure(s);
        const TKClass_TableDescription* description = structure->Description();
        const quint16 type = description->Tab_Type();
        if (versions && PJO_IsUnversionedWellTableType(type))
            continue;
        // An empty TabSet means no restriction, not that nothing is to be saved.
        if (TabSet.any() && !TabSet.test(type))
            continue;
        // Tables with class data are written by OBJECT_SaveClassData at the end, not record by
        // record.
        if (description->HasClassData())
            continue;
        TKClass_Table* table = KolvexObject.TABLES_FindTable(description->Tab_Desc());
        if (!table || !table->GetTableData()->WasUpdateC)
            continue;
        // Sequence values live either in blobs of the register or as rows of this table. With
        // slo_ExtractDSBlobs the table is marked as having untrustworthy record ids, which sends
        // it to the complete rewrite below. Otherwise an object with blobs skips the table, as its
        // values go out through the blobs.
        if (type == kTypeDataSeqValues) {
            if (Options.testFlag(slo_ExtractDSBlobs))
                table->GetTableData()->DuplRecIDsLoaded = true;
            else if (dataSeqBlobs)
                continue;
        }
        // True when the changed register carries blobs and more than the register tables is to be
        // saved. It limits the columns here and later triggers OBJECT_SaveDataSequenceBlobs.
        const bool blobRegister = type == kTypeDataSeqRegister && dataSeqBlobs && !onlyRegTabs;
        rewriteBlobs = rewriteBlobs || blobRegister;
        if (PJO_IsWellVersionTableType(type) || table->GetTableData()->DuplRecIDsLoaded) {
            completeRewrites.append(structure);
            continue;
        }
        if (!onlyRegTabs) {
            // The blob column of the data-sequence register is written by the blob writer.
            const qint32 bisField = blobRegister ? qint32(structure->FieldDefs()->Count()) - 2 : -1;
            OBJECT_UpdateTable(locID, SQL_GetTableName(PathRoot + description->Tab_Desc()), *table, *structure, set,
                               bisField, false);
            // Whether a table has history is decided by the structure in the database, not by the
            // object's own one used for the update.
            const TKClass_TableStructure* stored =
                DatabaseOTD().GetTableStructures()->TableStructureByDescriptor(description->Tab_Desc());
            if (stored && stored->HistoryTableFieldDefs()) {
                historyTables.append(table);
                historyStructures.append(stored);
            }
        }
        // The same changed records go a second time, into the register shared by all objects. The
        // 5 stops the statements at field index 5. This also runs with slo_OnlyRegTabs, where the
        // object's own table above is left alone.
        if (type == kTypeFilters && filReg) {
            OBJECT_UpdateTable(locID, SQL_GetTableName(u"LOC_FILREG"_s), *table, *filReg, set, 5, false);
            FLOCRegInfo->Clear(lrcFIL);
        } else if (type == kTypeSamples && prbReg) {
            OBJECT_UpdateTable(locID, SQL_GetTableName(u"LOC_PRBREG"_s), *table, *prbReg, set, 5, false);
            FLOCRegInfo->Clear(lrcPRB);
        }
    }
    // Runs before the complete rewrites, the history check and the blobs, so those steps find the
    // record-wise changes already in the database.
    if (set.Count() > 0)
        SQL_ExecuteCommandSet(set);

    for (const TKClass_TableStructure* listed : completeRewrites) {
        if (onlyRegTabs)
            break;
        const QString descriptor = listed->Description()->Tab_Desc();
        const TKClass_TableStructure* structure = KolvexObject.TABLES_FindStructure(descriptor);
        const TKClass_Table* table = KolvexObject.TABLES_FindTable(descriptor);
        if (!structure || !table)
            continue;
        // A register of blobs loses its blob column with the rows: every sequence's blob is
        // written again.
        const bool blobRegister = structure->Description()->Tab_Type() == kTypeDataSeqRegister && dataSeqBlobs;
        // Once the register's rows have been deleted, the blobs of unchanged sequences are gone
        // too, so record states can no longer decide which blobs to write.
        allBlobs = allBlobs || blobRegister;
        // A fresh set for each rewrite, because OBJECT_UpdateTable empties the set it gets and
        // executes it several times.
        TKDO_DF_ExecuteCommandSet rewrite;
        OBJECT_UpdateTable(locID, SQL_GetTableName(PathRoot + descriptor), *table, *structure, rewrite,
                           blobRegister ? qint32(structure->FieldDefs()->Count()) - 2 : -1, true);
        if (structure->Description()->Tab_Type() == kTypeWellFilters && filReg) {
            // The well filters table is converted to the layout of the filter register first, then
            // the object's register rows are replaced as a whole. If no table comes back, the
            // register rows stay as they are.
            if (TKOwned<TKClass_Table> filters = KolvexObject.WELL_CreateFILREGTable(*table)) {
                TKDO_DF_ExecuteCommandSet registerRewrite;
                OBJECT_UpdateTable(locID, SQL_GetTableName(u"LOC_FILREG"_s), *filters, *filReg, registerRewrite, 5,
                                   true);
            }
            FLOCRegInfo->Clear(lrcFIL);
        }
    }

    if (Options.testFlag(slo_History) && !historyTables.isEmpty())
        OBJECT_CheckHistoryUpdate(locID, PathRoot, historyTables, historyStructures);
    // Has to follow the table writes: each blob is put into a register row found by a condition,
    // so that row must exist by then.
    if (rewriteBlobs)
        OBJECT_SaveDataSequenceBlobs(KolvexObject, PathRoot, allBlobs);
    if (!onlyRegTabs)
        OBJECT_SaveClassData(KolvexObject, TabSet, PathRoot);
    if (TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration())
        registration->CheckReLoadDBLocTypeDictionary(KolvexObject.GetObjectDescriptor(), &DatabaseNeeded());
}

// Builds the value text of each sequence, packs it and puts it into SNDDATA of the sequence's
// register row. AllSequences ignores the record states, which is needed after a complete rewrite
// of the register. Without a register structure, its table or the SNDDATA field, it returns
// without writing.
void TKClass_DatabaseProject::OBJECT_SaveDataSequenceBlobs(TKClass_KolvexObject& KolvexObject, const QString& PathRoot,
                                                           bool AllSequences)
{
    const TKClass_TableStructure* structure = KolvexObject.TABLES_FindStructure(kTypeDataSeqRegister);
    if (!structure)
        return;
    const TKClass_FieldDef* blobField = structure->FieldDefs()->FindFieldDef(u"SNDDATA"_s);
    const TKClass_Table* registerTable = KolvexObject.TABLES_FindTable(structure->Description()->Tab_Desc());
    if (!blobField || !registerTable)
        return;
    // The temporary tables, one per sequence, are created on demand, split by field 2, the
    // sequence id. An existing non-empty set is used as it is.
    if (!KolvexObject.SNTabs || KolvexObject.SNTabs->Count() == 0)
        KolvexObject.TTABS_CreateTempTableSet(kTypeDataSeqRegister, kTypeDataSeqValues, 2, KolvexObject.SNTabs);
    const TKClass_Table* values = KolvexObject.TABLES_FindTableByType(kTypeDataSeqValues);
    const TKClass_TableData* records = registerTable->GetTableData();
    const QString tableName = SQL_GetTableName(PathRoot + structure->Description()->Tab_Desc());
    // ":P0" is a parameter, filled with the numeric id in KDO_PutBlobData. The condition text can
    // therefore be built once for all sequences.
    const QString condition = SQL_GetLocIDClausel(KolvexObject.GetLocID()) + u" AND "_s + u"("_s + u"SNDID"_s +
                              u" = "_s + u":P0"_s + u")"_s;
    TKActionScope progress(kMsgStoreObjectData, qint32(records->RecordCount() + 1));
    for (qsizetype i = 0; i < records->RecordCount(); ++i) {
        const TKClass_Record* record = records->Record(i);
        if (!AllSequences && record->RecordState() != trst_update)
            continue;
        KolvexInteraction().SetActionTxtInc(record->GetValue(3));
        const QString idText = record->GetValue(2);
        bool numeric = false;
        const qint64 id = idText.trimmed().toLongLong(&numeric);
        // The exception leaves the whole save, so the surrounding transaction is not committed
        // because of one bad id.
        if (!numeric)
            throw EKolvexError::CreateStr(u"The data sequence id '%1' is not a number."_s.arg(idText));
        QString text;
        if (KolvexObject.SNTabs) {
            // The number is padded to four digits to match the table descriptor: id 12 looks for
            // SOND0012. Longer ids are not cut, so 12345 gives SOND12345. Leading zeros in the id
            // text do not matter, since the parsed number is used.
            const QString descriptor = u"SOND"_s + QString::number(id).rightJustified(4, u'0');
            if (const TKClass_Table* sequence = KolvexObject.SNTabs->FindTableByDescriptor(descriptor))
                text = KolvexObject.DATASEQ_CreateSndBlobString(*sequence);
        } else if (values) {
            // Without the temporary tables the values table holds every sequence's values.
            text = SequenceBlobText(KolvexObject, *values, idText);
        }
        TKolvexStream blob;
        // The text is stored as bytes of the system code page, then packed under the name SNDDATA.
        // The stream is rewound afterwards so that the blob is taken from its first byte.
        blob.write(EncodeSystemCodePage(text));
        ZipStreamToFile(blob, u"SNDDATA"_s);
        blob.SetPosition(0);
        DatabaseNeeded().KDO_PutBlobData(tableName, u"SNDDATA"_s, condition, QVariantList{id},
                                         quint8(blobField->PhysicalDataType), blob);
    }
}

// Saves tables whose content is an object instead of records. Each needs a row in the database
// first, then the serialized object goes into that row's blob column. GIS tables use EGISCLSDAT
// and are stored unpacked; the others use KCLASSDATA and are packed.
void TKClass_DatabaseProject::OBJECT_SaveClassData(TKClass_KolvexObject& KolvexObject, const TLTO_TabSet& TabSet,
                                                   const QString& PathRoot)
{
    constexpr quint8 kBlobFieldType = 15;
    const TKClass_TableStructures* structures = KolvexObject.GetObjectTypeDefinitions()->GetTableStructures();
    const qint32 locID = KolvexObject.GetLocID();
    const QString condition = SQL_GetLocIDClausel(locID);
    TPJO_Database& database = DatabaseNeeded();
    // Tells whether the table already holds a row of this object. DISTINCT folds several rows of
    // the object into one result, as just its presence matters.
    const auto hasRow = [&](const QString& tableName) {
        TKDO_DF_ReadCommandSet set;
        auto* command = set.Add(new TKDO_DF_ReadCommand());
        command->SQLCmd->SQLCmd = u"SELECT DISTINCT LOCID FROM "_s + tableName + u" WHERE "_s + condition;
        command->RecIDField = -1;
        command->ReadColumns = -1;
        command->ExtendTabDef = true;
        SQL_ReadCommandSet(set);
        return set.Command(0)->DataRecords->Count() > 0;
    };
    for (qsizetype s = 0; s < structures->Count(); ++s) {
        const TKClass_TableStructure* structure = structures->GetTableStructure(s);
        const TKClass_TableDescription* description = structure->Description();
        const quint16 type = description->Tab_Type();
        if (!description->HasClassData() || (TabSet.any() && !TabSet.test(type)))
            continue;
        const QString descriptor = description->Tab_Desc();
        const TKClass_Table* table = KolvexObject.TABLES_FindTable(descriptor);
        const TKClass_TableStructure* stored = DatabaseOTD().GetTableStructures()->TableStructureByDescriptor(descriptor);
        if (!table || !stored)
            continue;
        const QString tableName = SQL_GetTableName(PathRoot + descriptor);
        TK_Kolvex* data = table->GetTableClassData();
        // This branch ends before the WasUpdateC test further down, so GIS class data is written
        // on each save of the table, changed or not.
        if (description->IsEGISClassData()) {
            if (!stored->FieldDefs()->HasField(u"EGISCLSDAT"_s))
                continue;
            // The row is created even when there is no class data to store. Since one missing row
            // leads to inserts into all GIS tables of the type, the later passes of the outer loop
            // find theirs present.
            if (!hasRow(tableName)) {
                // Every GIS table of the object type gets the object's row.
                for (qsizetype g = 0; g < structures->Count(); ++g) {
                    const TKClass_TableStructure* other = structures->GetTableStructure(g);
                    if (!other->Description()->IsEGISClassData())
                        continue;
                    TKDO_DF_ExecuteCommandSet set;
                    auto* insert = set.Add(new TKDO_DF_ExecuteCommand());
                    insert->SQLCmd->SQLCmd = u"INSERT INTO "_s +
                                             SQL_GetTableName(PathRoot + other->Description()->Tab_Desc()) + u" "_s +
                                             u"("_s + u"PRJ_ID,LOCID,INVID"_s + u")"_s + u" VALUES "_s + u"("_s +
                                             PJO_QuotedSQL(ProjectID()) + u","_s + QString::number(locID) + u","_s +
                                             PJO_QuotedSQL(KolvexObject.INVID_GetLocationINVID()) + u")"_s;
                    SQL_ExecuteCommandSet(set);
                }
            }
            // Without usable class data the blob column is not touched; a blob already stored
            // there stays.
            if (!data || table->GetEmptyTableClassData())
                continue;
            TKolvexStream blob;
            // An object of this class hands back the bytes it kept instead of being serialized
            // anew.
            if (auto* kept = dynamic_cast<TKClass_EGISClassData*>(data))
                kept->SaveKeptBytes(&blob);
            else
                data->SaveKolvexClassToStream(&blob);
            blob.SetPosition(0);
            database.KDO_PutBlobData(tableName, u"EGISCLSDAT"_s, condition, kBlobFieldType, blob);
            continue;
        }
        // Unlike the GIS branch, this one writes nothing for unchanged tables.
        if (!table->GetTableData()->WasUpdateC || !data || table->GetEmptyTableClassData())
            continue;
        // The column is looked up in the structure stored in the database. If that structure has
        // no KCLASSDATA, the table is skipped without an error.
        const TKClass_FieldDefs* classFields = stored->ClassTableFieldDefs();
        if (!classFields || !classFields->HasField(u"KCLASSDATA"_s))
            continue;
        if (!hasRow(tableName)) {
            // The registry is asked by class type first; if it is absent or does not know the
            // type, the id comes from the class name. KCLASSID is written just when the row is
            // created, so a later save into an existing row leaves it unchanged.
            quint16 classID = 0;
            const TK_ClassRegistry* registry = KolvexClassRegistry();
            if (!registry || !registry->FindKolvexClassGUID(data->ClassType(), classID))
                classID = GetKolvexClassGUID(data->ClassName());
            TKDO_DF_ExecuteCommandSet set;
            auto* insert = set.Add(new TKDO_DF_ExecuteCommand());
            insert->SQLCmd->SQLCmd = u"INSERT INTO "_s + tableName + u" (PRJ_ID,LOCID,RECID,KCLASSID) VALUES ("_s +
                                     PJO_QuotedSQL(ProjectID()) + u","_s + QString::number(locID) + u",1,"_s +
                                     QString::number(classID) + u")"_s;
            SQL_ExecuteCommandSet(set);
        }
        TKolvexStream blob;
        // Type 37 is stored in the class's stream form, the others as XML. Whatever reads
        // KCLASSDATA has to make the same distinction.
        if (type == 37)
            data->SaveKolvexClassToStream(&blob);
        else
            data->SaveToClassXMLStream(&blob);
        ZipStreamToFile(blob, u"KCLASSDATA"_s);
        blob.SetPosition(0);
        database.KDO_PutBlobData(tableName, u"KCLASSDATA"_s, condition, kBlobFieldType, blob);
    }
}

// The shared core of OBJECT_Save and OBJECT_SaveUpdates, to be called with a transaction open.
// Input codes are recoded before the tables are written, so the recoded values are the ones
// stored. The empty table set selects all tables.
void TKClass_DatabaseProject::OBJECT_SaveInTransaction(TKClass_KolvexObject& KolvexObject,
                                                       TPJO_SaveLOCOptions SaveLocOptions)
{
    KolvexObject.TABLES_RecodeInputCodes();
    OBJECT_SaveTables(KolvexObject, TLTO_TabSet(), u"LOC_"_s, SaveLocOptions);
}

// Saves without asking and without writing the object's register row; OBJECT_SaveUpdates does
// both. Errors, including write protection, leave with the save-failed message added.
void TKClass_DatabaseProject::OBJECT_Save(TKClass_KolvexObject& KolvexObject, TPJO_SaveLOCOptions SaveLocOptions)
{
    try {
        if (IsReadOnly())
            throw EKolvexError::CreateRes(kMsgWriteProtected);
        // Like the read-only test, this comes before the transaction starts, so a failure here
        // leaves nothing to roll back.
        DatabaseNeeded().TABLES_CheckObjectTypeLOCTables(KolvexObject.GetObjectDescriptor());
        SQL_BeginTransaction();
        TKDatabaseProjectTransaction transaction(*this, &TKClass_DatabaseProject::SQL_Rollback);
        OBJECT_SaveInTransaction(KolvexObject, SaveLocOptions);
        SQL_Commit();
        // Must come directly after the commit: it tells the guard, which was given SQL_Rollback,
        // that there is nothing left to undo.
        transaction.Committed();
        // The marks are reset only once the changes are in the database: a retry after a
        // failure sends the same changes again.
        KolvexObject.TABLES_RemoveEmptyTables();
        KolvexObject.TABLES_ResetUpdateFlags();
    } catch (const std::exception& e) {
        ReraiseWithMessage(e, 1, kMsgSaveFailed);
    }
}

// Decides whether a save goes ahead. A failed earlier save comes first: Retry allows the save,
// anything else refuses it. Then a call without CheckAutoSave, or a configuration with AutoSave,
// passes without a question. Otherwise the user is asked, and just Yes allows the save.
bool TKClass_DatabaseProject::OBJECT_CheckSaveQuery(bool CheckAutoSave, const QString& ALocName)
{
    if (LastSaveLocFailed) {
        const TModalResult answer =
            KolvexInteraction().Ask(GetResMessage(kMsgSaveFailedQuestion), GetResMessage(kMsgSaveCaption),
                                    TMsgDlgButtons{mbAbort, mbRetry}, mbRetry, mtConfirmation);
        if (answer == mrRetry)
            return true;
        // Declining the retry clears the mark but still refuses this save. The next call is
        // treated like a first attempt.
        LastSaveLocFailed = false;
        return false;
    }
    if (!CheckAutoSave)
        return true;
    if (const TKClass_KolvexConfig* config = ProgramConfig()) {
        if (const TKClass_KolvexConfigDatabase* database = config->ConfigDatabase(); database && database->AutoSave())
            return true;
    }
    const TModalResult answer =
        KolvexInteraction().Ask(GetResMessageFmt(kMsgSaveQuestion, {ALocName}), GetResMessage(kMsgSaveCaption),
                                TMsgDlgButtons{mbYes, mbNo}, mbYes, mtConfirmation);
    return answer == mrYes;
}

// Returns false when the save was declined; failures leave as exceptions. The object's marks stay
// set until the commit is through.
bool TKClass_DatabaseProject::OBJECT_SaveUpdates(TKClass_KolvexObject& KolvexObject, bool CheckAutoSave)
{
    if (!OBJECT_CheckSaveQuery(CheckAutoSave, KolvexObject.GENDATA_GetShortName()))
        return false;
    // Set before any work and cleared in the last step, so each exception in between leaves it
    // true. The next call then offers Retry or Abort, even if CheckAutoSave is false.
    LastSaveLocFailed = true;
    TKActionScope progress(kMsgSaveObject, 3);
    try {
        if (IsReadOnly())
            throw EKolvexError::CreateRes(kMsgWriteProtected);
        DatabaseNeeded().TABLES_CheckObjectTypeLOCTables(KolvexObject.GetObjectDescriptor());
    } catch (const std::exception& e) {
        ReraiseWithMessage(e, 1, kMsgSaveFailed);
    }
    {
        // The register row and the data go in one transaction; the update marks are reset only
        // after its commit.
        SQL_BeginTransaction();
        TKDatabaseProjectTransaction transaction(*this, &TKClass_DatabaseProject::SQL_Rollback);
        KolvexInteraction().SetActionResInc(kMsgUpdateRegistration);
        // The register row is written just when marked as changed, and before the tables. If the
        // tables fail afterwards, the row is undone with them.
        if (KolvexObject.LocRegUpdate)
            LOCREG_InsertUpdate(2, KolvexObject);
        KolvexInteraction().SetActionResInc(kMsgStoreObjectData);
        try {
            OBJECT_SaveInTransaction(KolvexObject, slo_History);
        } catch (const std::exception& e) {
            ReraiseWithMessage(e, 1, kMsgSaveFailed);
        }
        SQL_Commit();
        transaction.Committed();
    }
    KolvexObject.TABLES_RemoveEmptyTables();
    KolvexObject.TABLES_ResetUpdateFlags();
    // Cleared after the commit like the table marks; after a failed save the register row is
    // therefore written again on the next try.
    KolvexObject.LocRegUpdate = false;
    KolvexObject.RUNTIME_PrepareTempTables();
    LastSaveLocFailed = false;
    return true;
}

namespace {

constexpr quint16 kMsgEditProjectInformation = 3295;
constexpr quint16 kMsgObjectsWriteProtected = 2625;

// Columns of the object list of LOCREG_GetLocationList.
constexpr qint32 kListLocID = 0;
// These indexes must follow the column order that LOCREG_GetLocationList delivers, as the rows are
// read by position. Column 3 is not read here.
constexpr qint32 kListLocType = 1;
constexpr qint32 kListLongName = 2;
constexpr qint32 kListOptParam = 4;

} // namespace

// Loads just the table of type 1, sets the listed fields and saves if something really changed.
// Each line of Replaces has the form name=value.
void TKClass_DatabaseProject::OBJECT_ReplaceObjectGeneralData(qint16 ALocID, const TStringList& Replaces)
{
    if (IsReadOnly())
        throw EKolvexError::CreateRes(kMsgWriteProtected);
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    TLTO_TabSet generalData;
    generalData.set(1);
    OBJECT_LoadByID(*object, ALocID, tuc_original, generalData, TLTO_TabSet(), lim_NoCheck);
    for (qsizetype i = 0; i < Replaces.Count(); ++i) {
        const QString line = Replaces.Strings(i);
        // The first equals sign separates name and value, so "A=B=C" sets A to "B=C". A line
        // without one is skipped, while "A=" passes an empty value on.
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        QString name = line.left(equals);
        QString value = line.mid(equals + 1);
        // Blanks and tabs are cut from the end of both parts: "NAME =abc " gives "NAME" and "abc".
        while (name.endsWith(u' ') || name.endsWith(u'\t'))
            name.chop(1);
        while (value.endsWith(u' ') || value.endsWith(u'\t'))
            value.chop(1);
        object->GENDATA_SetFieldContent(name, value, true, false);
    }
    // If the new values equal the old ones, nothing is written. The false leaves out the usual
    // save question, which would otherwise appear for each object of a project run; the question
    // after a failed save can still come.
    if (object->TABLES_CalculateUpdated())
        OBJECT_SaveUpdates(*object, false);
}

// Applies the replacements to all objects of one type. Each object is saved in a transaction of
// its own, so after a cancel or an exception the objects already handled stay changed and the rest
// keep their old values.
void TKClass_DatabaseProject::OBJECT_ReplaceProjectGeneralData(const QString& TheLTPDesc, const TStringList& Replaces)
{
    if (Replaces.Count() == 0)
        return;
    if (IsReadOnly())
        throw EKolvexError::CreateRes(kMsgWriteProtected);
    TKOwned<TKClass_Table> list;
    LOCREG_GetLocationList(list, TPJO_SQLCondition(), u"LOCID"_s);
    qint32 skipped = 0;
    {
        // The inner block ends the progress display before the closing message is shown.
        TKActionScope progress(kMsgEditProjectInformation, qint32(list->GetRecordCount()), kdaOpt_AllowCancel);
        const TKClass_TableData* rows = list->GetTableData();
        for (qsizetype i = 0; i < rows->RecordCount() && !KolvexInteraction().ActionCancelled(); ++i) {
            const TKClass_Record* row = rows->Record(i);
            // Advances before the filters below, because the step total counts all listed objects,
            // not just those of the wanted type.
            KolvexInteraction().SetActionTxtInc(row->GetValue(kListLongName));
            if (row->GetValue(kListLocType).compare(TheLTPDesc, Qt::CaseInsensitive) != 0)
                continue;
            // Bit 0 of the option value marks an object that is not to be changed: 5 has it set
            // and is skipped, 4 does not and is edited. As the type was tested before, the count
            // in the closing warning covers objects of the wanted type alone.
            if (row->GetValueInt(kListOptParam) & 0x1) {
                ++skipped;
                continue;
            }
            OBJECT_ReplaceObjectGeneralData(qint16(row->GetValueInt(kListLocID)), Replaces);
        }
    }
    LOCREG_FreeLocationList(list);
    if (skipped > 0)
        KolvexInteraction().Inform(GetResMessageFmt(kMsgObjectsWriteProtected, {skipped}),
                                   GetResMessage(kMsgEditProjectInformation), mtWarning);
}
