// Data sequences of the project object: the register, the per-sequence tables, the text a
// sequence is stored as in its blob, and the design profiles.
#include "projects/TK_KolvexObject.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberUtils.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "tables/TK_TableStructures.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"

#include <QtCore/QStringView>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Field numbers count within one record type. Number 2 holds the sequence ID in register and value
// records alike, while number 3 is the depth in a value record and the name in a register record
// (kFieldRegisterName).
constexpr qint32 kFieldSequenceID = 2;
constexpr qint32 kFieldDepth = 3;
constexpr qint32 kFieldValue = 4;
// Longest value, in characters, that DATASEQ_AddSndBlobString takes over from a stored line; the
// rest is cut off.
constexpr qsizetype kMaxValueLength = 254;
constexpr qint32 kFieldRegisterName = 3;
constexpr quint16 kRegisterType = 10;
constexpr quint16 kValueType = 11;
// In the design profile table the three estimates stand in fields 4, 5 and 6, so the first one
// shares its number with kFieldValue of a sequence record.
constexpr qint32 kProfileFirstEstimate = 4;

const QString kSequencePrefix = u"SOND"_s;
const QString kProfileDescriptor = u"$DPSTRUC"_s;
// Best, low and high estimate: prefix of the sequence name, field name, long name.
constexpr std::array<const char16_t*, 3> kProfilePrefixes{u"_DPBE:", u"_DPLE:", u"_DPHE:"};
// The three arrays run in parallel: one index picks the prefix, the field name and the long name
// of the same estimate, and kProfileFirstEstimate plus that index gives its column. Their order
// must stay the same.
constexpr std::array<const char16_t*, 3> kProfileFields{u"BE", u"LE", u"HE"};
constexpr std::array<const char16_t*, 3> kProfileLongNames{u"Best E.", u"Low E.", u"High E."};
// Marks a parameter description that is meant as a header text; the two description getters
// further down split on it.
const QString kPendraDepthName = u"PendraDepthName:"_s;

// Reads the sequence ID out of a register record. An empty or non-numeric field gives false and
// leaves 0 in id, so callers must test the result before they use the number.
bool recordID(const TKClass_Record* record, qint32& id)
{
    bool ok = false;
    id = record->GetValue(kFieldSequenceID).trimmed().toInt(&ok);
    return ok;
}

// Adds a table to the set and gives it the value structure. The descriptor is set after the
// structure has been assigned, so that the table ends up with its own and not with the one from
// the template.
TKClass_Table* addSequenceTable(TKClass_Tables& tables, const TKClass_TableStructure& structure,
                                const QString& descriptor)
{
    auto* table = static_cast<TKClass_Table*>(tables.AddClassToCollection(TK_KolvexClass::Of<TKClass_Table>()));
    table->GetTableStructure()->AssignClass(&structure);
    table->GetTableStructure()->ObjectTypeStructureChecked = true;
    table->GetTableStructure()->Description()->SetTab_Desc(descriptor);
    return table;
}

// Accepts a comma as well as a point as decimal sign, so "1,5" reads as 1.5. The area and
// interpolation methods use it for values too, not just for depths.
bool readDepth(const TKClass_Record* record, qint32 field, double& depth)
{
    return StrToRealChecked(record->GetValue(field).trimmed().replace(u',', u'.'), depth);
}

} // namespace

// The register structure decides how sequences are stored: as one blob per sequence if it is a
// main table, otherwise as records of the value table. Without that structure the answer is false.
bool TKClass_KolvexObject::DATASEQ_HasBlobs() const
{
    const TKClass_TableStructure* structure = TABLES_FindStructure(kRegisterType);
    return structure && structure->Description()->IsMainTab();
}

// ---------------------------------------------------------------------------------------------
// Register

bool TKClass_KolvexObject::DATASEQ_IsRegistered(const QString& DSName) const
{
    if (DSName.isEmpty())
        return false;
    const TKClass_Table* reg = TABLES_FindTableByType(kRegisterType);
    return reg && reg->GetTableData()->FindRecordIndexBySameFieldValue(kFieldRegisterName, DSName) >= 0;
}

// Appends a register record with the number taken from the descriptor. It does not look for an
// existing record of that name, so callers that need a unique name check first, as
// DATASEQ_CheckRegister does.
bool TKClass_KolvexObject::DATASEQ_Register(const QString& ADesc, const QString& AName)
{
    const TKClass_TableStructure* regStructure = TABLES_FindStructure(kRegisterType);
    // Both structures must exist before anything is written; a sequence that could be registered
    // but never hold values is refused here.
    if (!regStructure || !TABLES_FindStructure(kValueType))
        return false;
    TKClass_Table* reg = TABLES_FindTableByType(kRegisterType);
    if (!reg)
        reg = TABLES_CreateObjectTable(regStructure);
    if (!reg)
        return false;
    TKClass_Record* record = reg->AppendObjectRecord(false);
    record->SetValue(kFieldSequenceID, QString::number(TTABS_GetTempTabID(ADesc)));
    record->SetValue(kFieldRegisterName, AName);
    return true;
}

// Registers only when the name is not found, so repeated calls with one name leave a single
// record.
bool TKClass_KolvexObject::DATASEQ_CheckRegister(const QString& ADesc, const QString& AName)
{
    return DATASEQ_IsRegistered(AName) || DATASEQ_Register(ADesc, AName);
}

QString TKClass_KolvexObject::DATASEQ_GetFirstName() const
{
    const TKClass_Table* reg = TABLES_FindTableByType(kRegisterType);
    if (!reg || reg->GetRecordCount() == 0)
        return {};
    return reg->GetRecord(0)->GetValue(kFieldRegisterName);
}

// Takes the highest readable ID in the register plus one. With IDs 1, 2 and 5 the next is 6, so
// gaps are not filled; an empty or absent register gives 1.
QString TKClass_KolvexObject::DATASEQ_ReturnFreeSndDesc() const
{
    qint32 highest = 0;
    if (const TKClass_Table* reg = TABLES_FindTableByType(kRegisterType)) {
        for (qsizetype i = 0; i < reg->GetRecordCount(); ++i) {
            qint32 id = 0;
            if (recordID(reg->GetRecord(i), id))
                highest = std::max(highest, id);
        }
    }
    return TTABS_GetTempTabDesc(kSequencePrefix, highest + 1);
}

// Compares IDs as numbers and not as text, so a register field holding " 7" or "07" still matches
// 7. A negative ID from the descriptor counts as no sequence at all.
TKClass_Record* TKClass_KolvexObject::DATASEQ_ReturnSndRegRecord(const QString& TabDesc) const
{
    const qint32 wanted = TTABS_GetTempTabID(TabDesc);
    const TKClass_Table* reg = TABLES_FindTableByType(kRegisterType);
    if (wanted < 0 || !reg)
        return nullptr;
    for (qsizetype i = 0; i < reg->GetRecordCount(); ++i) {
        qint32 id = 0;
        if (recordID(reg->GetRecord(i), id) && id == wanted)
            return reg->GetRecord(i);
    }
    return nullptr;
}

TKClass_Table* TKClass_KolvexObject::DATASEQ_GetTable(const QString& TabDesc) const
{
    return TTABS_FindTempTable(SNTabs.get(), TabDesc);
}

TKClass_Table* TKClass_KolvexObject::DATASEQ_GetTable(qint32 ID) const
{
    return TTABS_FindTempTable(SNTabs.get(), ID);
}

// Goes from the name to the register record, from there to the ID and then to the table in SNTabs.
// The result is also null for a name that is registered but has no table yet; DATASEQ_TableNeeded
// handles that case.
TKClass_Table* TKClass_KolvexObject::DATASEQ_FindTableByName(const QString& ASondiName) const
{
    if (ASondiName.trimmed().isEmpty())
        return nullptr;
    const TKClass_Table* reg = TABLES_FindTableByType(kRegisterType);
    if (!reg)
        return nullptr;
    const qsizetype index = reg->GetTableData()->FindRecordIndexBySameFieldValue(kFieldRegisterName, ASondiName);
    qint32 id = 0;
    if (index < 0 || !recordID(reg->GetRecord(index), id))
        return nullptr;
    return DATASEQ_GetTable(id);
}

// Registers the sequence first and then provides an empty table under the same ID. It always adds
// a register record, so it is meant for names that have none yet.
TKClass_Table* TKClass_KolvexObject::DATASEQ_CreateDataTable(const QString& ADesc, const QString& AName)
{
    const TKClass_TableStructure* valueStructure = TABLES_FindStructure(kValueType);
    // The structure is tested before DATASEQ_Register runs, so a missing value structure leaves no
    // register record behind.
    if (!valueStructure || !DATASEQ_Register(ADesc, AName))
        return nullptr;
    const qint32 id = TTABS_GetTempTabID(ADesc);
    TKClass_Table* table = DATASEQ_GetTable(id);
    // DATASEQ_DeleteSndTable empties a table but leaves it in SNTabs. If the highest ID, say 3, is
    // deleted, the next free ID is 3 again and the old table turns up here, to be emptied and
    // reused rather than added twice.
    if (table) {
        table->GetTableData()->ClearRecords();
    } else {
        if (!SNTabs)
            SNTabs = TK_Kolvex::CreateRoot<TKClass_Tables>();
        table = addSequenceTable(*SNTabs, *valueStructure, TTABS_GetTempTabDesc(kSequencePrefix, id));
    }
    table->GetTableStructure()->Description()->SetTab_Name(AName);
    // A new or emptied sequence has no stored blob to read for drawing.
    DataSeqBlobsLoaded.insert(id);
    return table;
}

// Refuses a name that is already registered, and does so before a new ID is taken, so the register
// is unchanged when the error is thrown.
TKClass_Table* TKClass_KolvexObject::DATASEQ_CreateNew(const QString& AName)
{
    if (DATASEQ_IsRegistered(AName))
        throw EKolvexError::CreateResFmt(2081, {AName});
    return DATASEQ_CreateDataTable(DATASEQ_ReturnFreeSndDesc(), AName);
}

// Returns a table for the name in one of three ways: the existing one, a new one under the ID
// already registered, or a wholly new sequence. The result is null when the structures needed are
// missing.
TKClass_Table* TKClass_KolvexObject::DATASEQ_TableNeeded(const QString& SndName)
{
    if (TKClass_Table* table = DATASEQ_FindTableByName(SndName))
        return table;
    // Registered without a table of its own: the table comes under the registered id, so that
    // the name is not registered twice.
    const TKClass_Table* reg = TABLES_FindTableByType(kRegisterType);
    const TKClass_TableStructure* valueStructure = TABLES_FindStructure(kValueType);
    // An empty name is never looked up, since it could match a register record without a name; it
    // goes on to the creation of a new sequence.
    const qsizetype index =
        reg && !SndName.isEmpty() ? reg->GetTableData()->FindRecordIndexBySameFieldValue(kFieldRegisterName, SndName)
                                  : -1;
    qint32 id = 0;
    // The ID must be readable as well, because the descriptor of the new table is built from it.
    if (index >= 0 && valueStructure && recordID(reg->GetRecord(index), id)) {
        if (!SNTabs)
            SNTabs = TK_Kolvex::CreateRoot<TKClass_Tables>();
        TKClass_Table* table = addSequenceTable(*SNTabs, *valueStructure, TTABS_GetTempTabDesc(kSequencePrefix, id));
        table->GetTableStructure()->Description()->SetTab_Name(reg->GetRecord(index)->GetValue(kFieldRegisterName));
        return table;
    }
    return DATASEQ_CreateDataTable(DATASEQ_ReturnFreeSndDesc(), SndName);
}

// Changes the name in the register and in the table, while ID and descriptor stay as they are, so
// the link between the two holds. If the table is not there, only the register changes.
void TKClass_KolvexObject::DATASEQ_RenameSndTable(const QString& ALTDesc, const QString& ALTName)
{
    TKClass_Record* record = DATASEQ_ReturnSndRegRecord(ALTDesc);
    if (!record)
        return;
    record->SetValue(kFieldRegisterName, ALTName);
    // Marks the register record as changed, in addition to setting the value.
    record->SetRecordState(trst_update);
    if (TKClass_Table* table = DATASEQ_GetTable(ALTDesc))
        table->GetTableStructure()->Description()->SetTab_Name(ALTName);
}

// Removes the register record and empties the tables of that ID. The tables themselves stay in
// SNTabs, so a pointer to one of them remains usable; records in the common value table are not
// touched here.
void TKClass_KolvexObject::DATASEQ_DeleteSndTable(const QString& ALTDesc)
{
    const qint32 wanted = TTABS_GetTempTabID(ALTDesc);
    TKClass_Table* reg = TABLES_FindTableByType(kRegisterType);
    if (wanted < 0 || !reg)
        return;
    for (qsizetype i = 0; i < reg->GetRecordCount(); ++i) {
        qint32 id = 0;
        if (recordID(reg->GetRecord(i), id) && id == wanted) {
            reg->DeleteRecord(i);
            // Deleting shifts the later records down by one, so the loop ends here instead of
            // going on with an index that no longer fits.
            break;
        }
    }
    for (qsizetype i = 0; SNTabs && i < SNTabs->Count(); ++i) {
        TKClass_Table* table = SNTabs->Table(i);
        if (table && TTABS_GetTempTabID(table->GetDescriptor()) == wanted)
            table->GetTableData()->ClearRecords();
    }
}

// Walks the register and deletes sequences whose table holds nothing. A registered sequence
// without a table is kept, because its values may simply not have been loaded.
void TKClass_KolvexObject::DATASEQ_DeleteEmptySndTables()
{
    TKClass_Table* reg = TABLES_FindTableByType(kRegisterType);
    if (!reg)
        return;
    qsizetype i = 0;
    while (i < reg->GetRecordCount()) {
        qint32 id = 0;
        const TKClass_Table* table = recordID(reg->GetRecord(i), id) ? DATASEQ_GetTable(id) : nullptr;
        bool empty = false;
        if (table) {
            const qsizetype count = table->GetRecordCount();
            // A single record with neither depth nor value counts as empty too.
            empty = count == 0 || (count == 1 && table->GetRecord(0)->GetValueEmpty(kFieldDepth) &&
                                   table->GetRecord(0)->GetValueEmpty(kFieldValue));
        }
        if (!empty) {
            ++i;
            continue;
        }
        // After a deletion the next record moves into position i, so i stays: with A, B, C and B
        // removed at 1, C is then at 1. If the count has not changed, i must advance, or the loop
        // would never end.
        const qsizetype before = reg->GetRecordCount();
        DATASEQ_DeleteSndTable(TTABS_GetTempTabDesc(kSequencePrefix, id));
        if (reg->GetRecordCount() == before)
            ++i;
    }
}

void TKClass_KolvexObject::DATASEQ_RemoveAll()
{
    if (TKClass_Table* reg = TABLES_FindTableByType(kRegisterType)) {
        // Deleting from the end keeps the remaining indexes valid.
        while (reg->GetRecordCount() > 0)
            reg->DeleteRecord(reg->GetRecordCount() - 1);
    }
    if (TKClass_Table* values = TABLES_FindTableByType(kValueType)) {
        while (values->GetRecordCount() > 0)
            values->DeleteRecord(values->GetRecordCount() - 1);
    }
    // Comes last, so that the per-sequence tables are built from the emptied register and value
    // table.
    TTABS_CreateTempTableSet(kRegisterType, kValueType, kFieldSequenceID, SNTabs);
}

void TKClass_KolvexObject::DATASEQ_UpdatedTempTables()
{
    // Only the call needs this variable; nothing here reads it afterwards.
    qint32 editedID = -1;
    TTABS_UpdateTempTables(kValueType, SNTabs, -1, -1, editedID);
}

// Loads the values of all sequences once. The order matters: load, reset the change flags, convert
// units, then split into per-sequence tables, so that those tables receive the converted values.
void TKClass_KolvexObject::DATASEQ_CheckLoadData()
{
    if (DataSeqDataLoaded || !ParentProject)
        return;
    TKActionScope progress(quint16(2364), 0);
    KolvexInteraction().SetActionTxt(GetResMessageDots(2171));
    TLTO_TabSet tabs;
    tabs.set(kValueType);
    ParentProject->OBJECT_LoadFromDatabase(*this, tabs, TLTO_TabSet(), u"LOC_"_s);
    if (TKClass_Table* values = TABLES_FindTableByType(kValueType))
        values->STATE_ResetUpdateFlags(WELL_HasVersions(), DATASEQ_HasBlobs());
    UNITS_CheckConversion(TUnitType(LoadedUnitType), tabs);
    TTABS_CreateTempTableSet(kRegisterType, kValueType, kFieldSequenceID, SNTabs);
    progress.Stop();
    // Set at the very end, so a load that is broken off by an exception is tried again on the next
    // call.
    DataSeqDataLoaded = true;
}

// Drops the values held in memory and rebuilds the per-sequence tables without them. The blob
// marks and the loaded flag must both be reset, otherwise the load methods would skip the
// sequences afterwards.
void TKClass_KolvexObject::DATASEQ_UnloadData()
{
    if (TKClass_Table* values = TABLES_FindTableByType(kValueType))
        values->GetTableData()->ClearRecords();
    TTABS_CreateTempTableSet(kRegisterType, kValueType, kFieldSequenceID, SNTabs);
    DataSeqBlobsLoaded.clear();
    DataSeqDataLoaded = false;
}

// Reads the blobs of single sequences on demand. An empty name means every registered sequence.
// Without blobs everything is loaded through DATASEQ_CheckLoadData, and both arguments have no
// effect.
void TKClass_KolvexObject::DATASEQ_CheckLoadGraphicData(bool AddToDataTable, const QString& DateSequenceName)
{
    if (!DATASEQ_HasBlobs()) {
        DATASEQ_CheckLoadData();
        return;
    }
    // Once everything is loaded every blob is in memory already: reading one again would drop
    // the edits of its table.
    const TKClass_Table* reg = TABLES_FindTableByType(kRegisterType);
    const TKClass_TableStructure* valueStructure = TABLES_FindStructure(kValueType);
    if (DataSeqDataLoaded || !ParentProject || !reg || !valueStructure)
        return;
    for (qsizetype i = 0; i < reg->GetRecordCount(); ++i) {
        const TKClass_Record* record = reg->GetRecord(i);
        qint32 id = 0;
        // A sequence whose blob was read, or that was newly created, is passed over; reading it
        // again would replace its edited records and could append its values twice to the common
        // table.
        if (!recordID(record, id) || DataSeqBlobsLoaded.contains(id))
            continue;
        if (!DateSequenceName.isEmpty() &&
            record->GetValue(kFieldRegisterName).compare(DateSequenceName, Qt::CaseInsensitive) != 0)
            continue;
        TKClass_Table* values = TABLES_TableNeeded(kValueType);
        if (!values)
            return;
        TKClass_Table* table = DATASEQ_GetTable(id);
        // DATASEQ_AddSndBlobString only appends, so an existing table has to be emptied first.
        if (table) {
            table->GetTableData()->ClearRecords();
        } else {
            if (!SNTabs)
                SNTabs = TK_Kolvex::CreateRoot<TKClass_Tables>();
            table = addSequenceTable(*SNTabs, *valueStructure, TTABS_GetTempTabDesc(kSequencePrefix, id));
        }
        table->GetTableStructure()->Description()->SetTab_Name(record->GetValue(kFieldRegisterName));
        const QString idText = QString::number(id);
        DATASEQ_AddSndBlobString(*table,
                                 idText, ParentProject->OBJECT_ReadDataSequenceBlob(qint32(GetObjectID()),
                                                                                    reg->GetDescriptor(), idText));
        // Converts before the records are appended below, so that the common value table gets the
        // same units as the sequence table.
        if (ActConversionType != uvc_NoConversion)
            table->UnitConvert(TUnitType(LoadedUnitType), qint32(ActConversionType));
        if (AddToDataTable)
            values->GetTableData()->AppendRecords(table->GetTableData());
        // Marked only after reading, conversion and appending are done; an exception before this
        // point leaves the sequence open for another attempt.
        DataSeqBlobsLoaded.insert(id);
    }
}

// An empty list loads nothing, whereas an empty name inside the list loads all sequences, as in
// the overload for one name.
void TKClass_KolvexObject::DATASEQ_CheckLoadGraphicData(bool AddToDataTable, const QStringList& DateSequenceNames)
{
    for (const QString& name : DateSequenceNames)
        DATASEQ_CheckLoadGraphicData(AddToDataTable, name);
}

// Looks for a depth by its exact text, so "1.5" does not find "1.50". Among several records at
// that depth the first with a value wins; if all are blank the last one is returned, and null if
// there is none.
TKClass_Record* TKClass_KolvexObject::DATASEQ_GetRecordByLG(const TKClass_Table* Table, const QString& LG)
{
    if (!Table)
        return nullptr;
    TKClass_Record* last = nullptr;
    for (qsizetype i = 0; i < Table->GetRecordCount(); ++i) {
        TKClass_Record* record = Table->GetRecord(i);
        if (record->GetValueView(kFieldDepth) != LG)
            continue;
        if (!record->GetValueEmpty(kFieldValue))
            return record;
        last = record;
    }
    return last;
}

QString TKClass_KolvexObject::DATASEQ_GetUniplotParamDescription(const QString& SndDesc) const
{
    const TKClass_Record* record = DATASEQ_ReturnSndRegRecord(SndDesc);
    const TKClass_Table* reg = TABLES_FindTableByType(kRegisterType);
    // The field is not part of every register, so its presence is checked before it is read by
    // name.
    if (!record || !reg || !reg->GetFieldDefs()->HasField(u"PARDESC"_s))
        return {};
    return record->GetValue(u"PARDESC"_s);
}

// Returns the text behind the marker: "PendraDepthName:TVD" gives "TVD", and a description without
// the marker gives an empty string. DATASEQ_GetUniplotParamDescriptionStatusLine is the
// counterpart, so at most one of the two returns text.
QString TKClass_KolvexObject::DATASEQ_GetUniplotParamDescriptionHeader(const QString& SndDesc) const
{
    const QString description = DATASEQ_GetUniplotParamDescription(SndDesc);
    return description.startsWith(kPendraDepthName) ? description.mid(kPendraDepthName.size()) : QString();
}

QString TKClass_KolvexObject::DATASEQ_GetUniplotParamDescriptionStatusLine(const QString& SndDesc) const
{
    const QString description = DATASEQ_GetUniplotParamDescription(SndDesc);
    return description.startsWith(kPendraDepthName) ? QString() : description;
}

// Does nothing if the sequence is not registered or the register lacks the field.
void TKClass_KolvexObject::DATASEQ_SetUniplotParamDescription(const QString& SndDesc, const QString& Description)
{
    TKClass_Record* record = DATASEQ_ReturnSndRegRecord(SndDesc);
    const TKClass_Table* reg = TABLES_FindTableByType(kRegisterType);
    qint32 field = -1;
    if (!record || !reg || !reg->GetFieldDefs()->FindFieldDef(u"PARDESC"_s, field) || field < 0)
        return;
    record->SetValue(field, Description);
}

// Asks the structure and not the register table, so it also works before any sequence exists.
QString TKClass_KolvexObject::DATASEQ_GetNamesDictionary() const
{
    const TKClass_TableStructure* structure = TABLES_FindStructure(kRegisterType);
    return structure ? structure->FieldDefs()->GetFieldDictionaryDesc(u"SNDNAME"_s) : QString();
}

// Writes one line per record as depth, tab, value, CR and LF, for example "1.50", tab, "12". A
// record without a value still gets its line and comes back with an empty value. The sequence ID
// is not part of the text.
QString TKClass_KolvexObject::DATASEQ_CreateSndBlobString(const TKClass_Table& TheTab) const
{
    const TKClass_TableData* data = TheTab.GetTableData();
    QString text;
    for (qsizetype i = 0; i < data->RecordCount(); ++i) {
        const TKClass_Record* record = data->Record(i);
        const QStringView depth = record->GetValueView(kFieldDepth);
        // Records without a depth are left out; the reader would skip such lines anyway.
        if (depth.isEmpty())
            continue;
        text += depth;
        text += u'\t';
        text += record->GetValueView(kFieldValue);
        text += u"\r\n"_s;
    }
    return text;
}

// Turns the stored text back into records appended to the table. The ID must come from the caller,
// as the text does not contain it. Splitting at LF and then dropping a CR accepts both kinds of
// line ending.
void TKClass_KolvexObject::DATASEQ_AddSndBlobString(TKClass_Table& TheTab, const QString& SndID, const QString& BlobStr)
{
    TKClass_TableData* data = TheTab.GetTableData();
    qint32 lineNumber = 0;
    for (QStringView line : QStringView(BlobStr).split(u'\n')) {
        // Counts skipped lines as well, so the number handed to AppendRecord is the position in
        // the text.
        ++lineNumber;
        if (line.endsWith(u'\r'))
            line.chop(1);
        const qsizetype tab = line.indexOf(u'\t');
        // Skips lines without a tab and lines with an empty depth, and with them the empty piece
        // that follows the last line break.
        if (tab <= 0)
            continue;
        TKClass_Record* record = data->AppendRecord(lineNumber, false);
        record->SetValue(kFieldSequenceID, SndID);
        record->SetValue(kFieldDepth, line.left(tab).toString());
        // Only the first tab separates; further tabs stay in the value.
        record->SetValue(kFieldValue, line.mid(tab + 1).left(kMaxValueLength).toString());
    }
}

// ---------------------------------------------------------------------------------------------
// Design profiles

void TKClass_KolvexObject::DATASEQ_CreateDesignProfileTable()
{
    // The table is built once and then kept; DATASEQ_PrepareDesignProfileTable refills it for each
    // profile.
    if (DesignProfile)
        return;
    DesignProfile = TK_Kolvex::CreateRoot<TKClass_Table>();
    TKClass_TableStructure* structure = DesignProfile->GetTableStructure();
    structure->ObjectTypeStructureChecked = true;
    structure->Description()->SetTab_Desc(kProfileDescriptor);
    structure->Description()->SetTab_Type(kValueType);
    const TKClass_TableStructure* valueStructure = TABLES_FindStructure(kValueType);
    if (!valueStructure)
        return;
    const TKClass_FieldDefs* source = valueStructure->FieldDefs();
    TKClass_FieldDefs* fields = structure->FieldDefs();
    // Fields 0 to 3 are copied from the value structure unchanged. Field 4, the value, is added
    // three times, which gives BE in 4, LE in 5 and HE in 6.
    for (qsizetype i = 0; i <= kFieldValue; ++i) {
        const TKClass_FieldDef* field = source->GetFieldDef(i);
        if (!field)
            return;
        if (i < kFieldValue) {
            fields->AddClassToCollection(TK_KolvexClass::Of<TKClass_FieldDef>())->AssignClass(field);
            continue;
        }
        for (size_t e = 0; e < kProfileFields.size(); ++e) {
            auto* estimate = static_cast<TKClass_FieldDef*>(
                fields->AddClassToCollection(TK_KolvexClass::Of<TKClass_FieldDef>()));
            // The copy comes first and the name, long name and format are then set over it; the
            // other way round the copy would overwrite them.
            estimate->AssignClass(field);
            estimate->SetField_Name(QString::fromUtf16(kProfileFields[e]));
            estimate->SetField_Long(QString::fromUtf16(kProfileLongNames[e]));
            estimate->SetField_Fmt(u"10"_s);
        }
    }
}

// Provides the three sequences of a profile and, unless the type is dpt_user, fills in depths
// taken from the layer boundaries. The values stay unset. Records are appended, so a sequence that
// already has some keeps them.
void TKClass_KolvexObject::DATASEQ_CreateDesignProfile(const QString& ProfilName, TSVO_DesignProfilType DesignProfilType)
{
    std::array<TKClass_Table*, 3> sequences{};
    for (size_t e = 0; e < kProfilePrefixes.size(); ++e)
        sequences[e] = DATASEQ_TableNeeded(QString::fromUtf16(kProfilePrefixes[e]) + ProfilName);
    if (DesignProfilType == dpt_user)
        return;
    const TKClass_Table* layers = TABLES_FindTable(LAYERS_AutoFindTable());
    const TKClass_TableStructure* structure = layers ? layers->GetTableStructure() : nullptr;
    if (!structure)
        return;
    const qint32 bottomField = structure->GetDepthToFldNr();
    QList<double> bottoms;
    const qsizetype count = layers->GetTypeDependedRecordCount(-1);
    for (qsizetype i = 0; i < count; ++i) {
        const TKClass_Record* record = layers->FindTypeDependedRecord(i);
        double bottom = 0;
        // Layers without a readable lower depth add no boundary.
        if (record && readDepth(record, bottomField, bottom))
            bottoms.append(bottom);
    }
    QList<double> depths{0.0};
    for (qsizetype i = 0; i < bottoms.size(); ++i) {
        const bool inner = i + 1 < bottoms.size();
        // A double layer gets a point just above, at and just below each inner boundary, so that a
        // value can jump there. Bottoms 2 and 5 give 0, 1.999, 2, 2.001, 5; otherwise they give 0,
        // 2, 5. The last bottom is never split.
        if (DesignProfilType == dpt_doubleLayer && inner)
            depths.append({bottoms[i] - 0.001, bottoms[i], bottoms[i] + 0.001});
        else
            depths.append(bottoms[i]);
    }
    for (TKClass_Table* sequence : sequences) {
        if (!sequence)
            continue;
        const QString id = QString::number(TTABS_GetTempTabID(sequence->GetDescriptor()));
        for (const double depth : depths) {
            TKClass_Record* record = sequence->GetTableData()->AppendRecord();
            record->SetValue(kFieldSequenceID, id);
            // Three decimals are needed to keep the 0.001 offsets apart.
            record->SetValue(kFieldDepth, FloatToStrFixedDot(depth, 3));
        }
    }
}

// Merges the three estimate sequences into one table with a record per depth. A sequence that is
// missing just leaves its column blank.
void TKClass_KolvexObject::DATASEQ_PrepareDesignProfileTable(const QString& ProfilName)
{
    DATASEQ_CreateDesignProfileTable();
    TKClass_TableData* profile = DesignProfile->GetTableData();
    profile->ClearRecords();
    DesignProfile->GetTableStructure()->Description()->SetTab_Name(ProfilName);
    for (size_t e = 0; e < kProfilePrefixes.size(); ++e) {
        const TKClass_Table* sequence = DATASEQ_FindTableByName(QString::fromUtf16(kProfilePrefixes[e]) + ProfilName);
        if (!sequence)
            continue;
        const qint32 column = kProfileFirstEstimate + qint32(e);
        for (qsizetype i = 0; i < sequence->GetRecordCount(); ++i) {
            const TKClass_Record* record = sequence->GetRecord(i);
            const QString depth = record->GetValue(kFieldDepth);
            // Depths are matched through their field value; a depth that an earlier sequence
            // brought in gets its further estimate in the same record.
            TKClass_Record* target = profile->FindRecordByFieldValue(kFieldDepth, depth);
            if (!target) {
                target = profile->AppendRecord();
                target->AssignClass(record);
                // The copied record brings its value along in field 4, the BE column, whichever
                // sequence it came from. A low estimate of 7 would thus also show as best
                // estimate, so all three columns are blanked before the right one is set.
                for (qint32 c = kProfileFirstEstimate; c < kProfileFirstEstimate + 3; ++c)
                    target->SetValue(c, QString());
            }
            target->SetValue(column, record->GetValue(kFieldValue));
        }
    }
    // Depths found only in a later sequence were appended at the end; the area and interpolation
    // methods need ascending order.
    DesignProfile->SortByField(kFieldDepth, u'N');
}

// Reverse of DATASEQ_PrepareDesignProfileTable: each sequence is emptied and refilled from its
// column. Afterwards all three hold every depth of the profile, with a blank value where an
// estimate is missing.
void TKClass_KolvexObject::DATASEQ_UpdateDesignProfiles()
{
    if (!DesignProfile)
        return;
    const QString name = DesignProfile->GetTableStructure()->Description()->Tab_Name();
    const TKClass_TableData* profile = DesignProfile->GetTableData();
    const bool blobs = DATASEQ_HasBlobs();
    for (size_t e = 0; e < kProfilePrefixes.size(); ++e) {
        TKClass_Table* sequence = DATASEQ_TableNeeded(QString::fromUtf16(kProfilePrefixes[e]) + name);
        if (!sequence)
            continue;
        const qint32 id = TTABS_GetTempTabID(sequence->GetDescriptor());
        TKClass_TableData* data = sequence->GetTableData();
        data->ClearRecords();
        for (qsizetype i = 0; i < profile->RecordCount(); ++i) {
            TKClass_Record* record = data->AppendRecord();
            record->SetValue(kFieldSequenceID, QString::number(id));
            record->SetValue(kFieldDepth, profile->Record(i)->GetValue(kFieldDepth));
            record->SetValue(kFieldValue, profile->Record(i)->GetValue(kProfileFirstEstimate + qint32(e)));
        }
        // Blobs are read through the register's descriptor, so with blobs the register record is
        // marked as changed too.
        if (blobs) {
            if (TKClass_Record* reg = DATASEQ_ReturnSndRegRecord(sequence->GetDescriptor()))
                reg->SetRecordState(trst_update);
        }
    }
}

void TKClass_KolvexObject::DATASEQ_RenameDesignProfile(const QString& ProfilName)
{
    if (!DesignProfile)
        return;
    TKClass_TableDescription* description = DesignProfile->GetTableStructure()->Description();
    // Keeps the old name for the searches below; the table itself takes the new name only after
    // the loop.
    const QString current = description->Tab_Name();
    for (const char16_t* prefix : kProfilePrefixes) {
        const TKClass_Table* sequence = DATASEQ_FindTableByName(QString::fromUtf16(prefix) + current);
        if (sequence && DATASEQ_ReturnSndRegRecord(sequence->GetDescriptor()))
            DATASEQ_RenameSndTable(sequence->GetDescriptor(), QString::fromUtf16(prefix) + ProfilName);
    }
    description->SetTab_Name(ProfilName);
}

// Deletes the sequences that exist under the three prefixes. The profile table is only emptied and
// keeps its fields for the next profile.
void TKClass_KolvexObject::DATASEQ_DeleteDesignProfile(const QString& ProfilName)
{
    for (const char16_t* prefix : kProfilePrefixes) {
        if (const TKClass_Table* sequence = DATASEQ_FindTableByName(QString::fromUtf16(prefix) + ProfilName))
            DATASEQ_DeleteSndTable(sequence->GetDescriptor());
    }
    if (DesignProfile)
        DesignProfile->GetTableData()->ClearRecords();
}

// Adds up trapezoids from the first record down to SearchDepth. With (0, 10), (2, 20), (4, 40) and
// depth 3, the first step gives 30 and the partial one, ending at an interpolated 30, gives 25,
// together 55. The records must be sorted by depth.
QString TKClass_KolvexObject::DATASEQ_CalculateDesignProfileArea(qint32 DepthFieldIndex, qint32 ValueFieldIndex,
                                                                 double SearchDepth) const
{
    if (!DesignProfile)
        return {};
    const TKClass_TableData* data = DesignProfile->GetTableData();
    double area = 0.0;
    for (qsizetype i = 1; i < data->RecordCount(); ++i) {
        const TKClass_Record* previous = data->Record(i - 1);
        const TKClass_Record* current = data->Record(i);
        // A step with a blank value at either end adds nothing to the area, and the sum goes on
        // with the next pair.
        if (current->GetValueEmpty(ValueFieldIndex) || previous->GetValueEmpty(ValueFieldIndex))
            continue;
        double dA = 0, vA = 0, dB = 0, vB = 0;
        if (!readDepth(previous, DepthFieldIndex, dA) || !readDepth(previous, ValueFieldIndex, vA) ||
            !readDepth(current, DepthFieldIndex, dB) || !readDepth(current, ValueFieldIndex, vB))
            continue;
        // The search depth lies inside this step, so only the part of width w counts and the sum
        // is complete.
        if (dB > SearchDepth) {
            const double w = SearchDepth - dA;
            // Two records at one depth would divide by zero: the partial step is then empty.
            const double vS = dB != dA ? vA + (vB - vA) * w / (dB - dA) : vA;
            area += w * (vA + vS) / 2.0;
            return FloatToStrShort(area);
        }
        area += (vA + vB) * (dB - dA) / 2.0;
        if (dB == SearchDepth)
            return FloatToStrShort(area);
    }
    // The records do not reach the search depth: an empty string is returned and not the partial
    // sum.
    return {};
}

// Interpolates linearly between the nearest records around SearchDepth. With (2, 20) and (4, 40),
// depth 3 gives 30. There is no extrapolation: without a record on both sides the result is empty.
QString TKClass_KolvexObject::DATASEQ_CalculateDesignProfileInterpolate(qint32 DepthFieldIndex, qint32 ValueFieldIndex,
                                                                        double SearchDepth) const
{
    if (!DesignProfile)
        return {};
    const TKClass_TableData* data = DesignProfile->GetTableData();
    const TKClass_Record* above = nullptr;
    const TKClass_Record* below = nullptr;
    double dAbove = 0, dBelow = 0;
    for (qsizetype i = 0; i < data->RecordCount(); ++i) {
        const TKClass_Record* record = data->Record(i);
        double depth = 0;
        if (!readDepth(record, DepthFieldIndex, depth))
            continue;
        // An exact hit returns the stored text, with a point as decimal sign, and no interpolation
        // or number formatting takes place.
        if (depth == SearchDepth)
            return record->GetValue(ValueFieldIndex).replace(u',', u'.');
        // The last shallower record and the first deeper one are kept, which are the closest
        // neighbours only if the depths ascend.
        if (depth < SearchDepth) {
            above = record;
            dAbove = depth;
        } else if (!below) {
            below = record;
            dBelow = depth;
        }
    }
    double vAbove = 0, vBelow = 0;
    if (!above || !below || !readDepth(above, ValueFieldIndex, vAbove) || !readDepth(below, ValueFieldIndex, vBelow))
        return {};
    if (vAbove == vBelow)
        return FloatToStrShort(vAbove);
    // The divisor cannot be zero, since dAbove is less than SearchDepth and dBelow is greater.
    return FloatToStrShort(vAbove + (vBelow - vAbove) * (SearchDepth - dAbove) / (dBelow - dAbove));
}
