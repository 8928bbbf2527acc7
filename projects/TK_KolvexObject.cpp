/*
 * Implements a project object that holds its parameters, its type definitions and its data tables
 * as three child classes, plus runtime-only table sets beside them. Loading fills the children
 * either from a class stream or by converting a previous-version record. Table access then goes
 * through the type definitions: a structure has to be found and marked as checked before its data
 * table is looked up or created. Change marks are kept per table, with one extra flag for the
 * object itself, and are set, recalculated and reset over the whole table list. A small class at
 * the end keeps GIS class data as raw bytes.
 */
#include "projects/TK_KolvexObject.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/legacy/KL3_LocObj.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_Property.h"
#include "core/util/NumberUtils.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tables/TK_Tables.h"

#include <QtCore/QIODevice>

#include <array>

TKClass_KolvexObject::TKClass_KolvexObject() = default;

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_impl {
namespace {

struct ClassDataEntry {
    const char16_t* Descriptor;
    quint16 ClassID;
};

// Descriptors may share a class id, as the two rows with 539 and the two with 811 do. The size is
// written out: an extra row fails to compile, while a missing one leaves an entry with a null
// descriptor and id 0.
constexpr std::array<ClassDataEntry, 7> kClassDataTable{{
    {u"K1GROUND", 539},
    {u"%K1SMPGD", 539},
    {u"K1GRGRM", 804},
    {u"K1GRACTN", 810},
    {u"K1GRANLY", 811},
    {u"K1GRPANL", 811},
    {u"K1GRDYDA", 897},
}};

// The temporary table of a split prefix: the table among the set whose descriptor carries the
// prefix and the id in characters 5 to 8.
TKClass_Table* findTemporaryTable(const TKClass_Tables* tables, const QString& descriptor)
{
    if (!tables)
        return nullptr;
    // The id is compared as a number and the prefix without regard to case, so SV_V12 finds a
    // table whose descriptor is SV_V0012.
    const qint32 id = StrToIntDef0(descriptor.mid(4, 4));
    const QString prefix = descriptor.left(4);
    for (qsizetype i = 0; i < tables->Count(); ++i) {
        TKClass_Table* table = tables->Table(i);
        if (!table)
            continue;
        const QString own = table->GetDescriptor();
        if (own.left(4).compare(prefix, Qt::CaseInsensitive) == 0 && StrToIntDef0(own.mid(4, 4)) == id)
            return table;
    }
    return nullptr;
}

// The rows of a previous-version table as records: each entry's text under its field index,
// record ids 1, 2, 3 ... in row order.
void convertOldTable(const TSVO_ListData& source, TKClass_Table& table)
{
    TKClass_TableData* data = table.GetTableData();
    // Emptied first, so that the ids given below start from 1 without meeting earlier records.
    data->ClearRecords();
    for (qsizetype row = 0; row < source.RowCount(); ++row) {
        const TSVO_Liste* oldRow = source.Row(row);
        TKClass_Record* record = data->AppendRecord(qint32(row + 1), false);
        // A null row still gets its record, just without values. This keeps record ids in step
        // with row positions: row 0 is id 1, row 4 is id 5.
        for (qsizetype i = 0; oldRow && i < oldRow->EntryCount(); ++i) {
            const TSVO_ListEntry* entry = oldRow->Entry(i);
            // The entry's own index decides the field, not its position in the row; entries with a
            // negative index are left out.
            if (entry && entry->Idx >= 0)
                record->SetValue(entry->Idx, entry->HDat);
        }
    }
}

// Tells tables whose content lives in a class object from those that live by their records.
// TABLES_RemoveEmptyTables keeps such a table even with no records, and TABLES_CalculateUpdated
// takes its change mark as it stands.
bool hasRealClassData(const TKClass_Table& table)
{
    return table.GetTableClassData() && !table.GetEmptyTableClassData();
}

} // namespace
} // namespace TK_KolvexObject_impl

using namespace TK_KolvexObject_impl;

// Compares the whole descriptor, ignoring case: k1grdyda gives 897. The result 0 means that no
// class belongs to the descriptor, and CreateTableClassData depends on that meaning.
quint16 KolvexObjectClassDataID(const QString& tableDescriptor)
{
    for (const ClassDataEntry& entry : kClassDataTable) {
        if (tableDescriptor.compare(QStringView(entry.Descriptor), Qt::CaseInsensitive) == 0)
            return entry.ClassID;
    }
    return 0;
}

// =============================================================================================
// Schema and life cycle

void TKClass_KolvexObject::InitProperties()
{
    // The base class registers its properties first; the three children follow under the ids that
    // GetParams, GetObjectTypeDefinitions and GetDataTables use to fetch them.
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_KolvexObjectParams>(), ObjParams);
    InitKolvexClass(ClassOf<TKClass_ObjectTypeDefinitions>(), ObjObjectTypeDefinitions);
    InitKolvexClass(ClassOf<TKClass_Tables>(), ObjDataTables);
}

// Puts the members outside the property list into their starting state. A new runtime member needs
// a line here and, if it owns something, one in FreeRuntimeFields as well.
void TKClass_KolvexObject::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    m_DictTransformer.reset();
    m_Sep3ShortName.clear();
    m_Sep3LocName.clear();
    RTTabs.reset();
    SNTabs.reset();
    SVTabs.reset();
    NMTabs.reset();
    SaveASB.reset();
    SaveASBRT.reset();
    DesignProfile.reset();
    for (TKOwned<TKClass_Table>& orphans : FSplitOrphans)
        orphans.reset();
    ParentProject = nullptr;
    FCreateDate.clear();
    // Together with UnitsConverted being cleared below, this makes GetObjectReadOnly return false
    // again.
    FLocRegOptions = 0;
    DataSeqDataLoaded = false;
    DataSeqBlobsLoaded.clear();
    LocRegUpdate = false;
    LastLayerDepthChecked = false;
    LoadedUnitType = tuc_original;
    ActConversionType = uvc_NoConversion;
    UnitsConverted = false;
    ShowImperialUnit = false;
    REM_LoadTK25.clear();
    REM_LoadARFACH.clear();
    REM_LoadARNUM.clear();
    REM_CurrentXCoord = 0.0;
    REM_CurrentYCoord = 0.0;
    REM_CurrentZCoordB = 0.0;
    REM_MEDRO_CalcGemError = false;
}

// Releases what the runtime members own, with the base class last, the reverse of
// InitRuntimeFields, where it comes first.
void TKClass_KolvexObject::FreeRuntimeFields()
{
    RTTabs.reset();
    SNTabs.reset();
    SVTabs.reset();
    NMTabs.reset();
    SaveASB.reset();
    SaveASBRT.reset();
    DesignProfile.reset();
    for (TKOwned<TKClass_Table>& orphans : FSplitOrphans)
        orphans.reset();
    m_DictTransformer.reset();
    // The plain pointer is cleared before the owning one lets its project go, so it cannot be left
    // pointing at a destroyed project.
    ParentProject = nullptr;
    OwnedParentProject.reset();
    TK_Kolvex::FreeRuntimeFields();
}

QString TKClass_KolvexObject::UserClassName() const
{
    return GetObjectTypeName();
}

// =============================================================================================
// Identity and type

TKClass_KolvexObjectParams* TKClass_KolvexObject::GetParams() const
{
    return GetObjectAs<TKClass_KolvexObjectParams>(ObjParams);
}

TKClass_ObjectTypeDefinitions* TKClass_KolvexObject::GetObjectTypeDefinitions() const
{
    return GetObjectAs<TKClass_ObjectTypeDefinitions>(ObjObjectTypeDefinitions);
}

TKClass_Tables* TKClass_KolvexObject::GetDataTables() const
{
    return GetObjectAs<TKClass_Tables>(ObjDataTables);
}

// The first entry of the definitions counts as the type of this object. Without definitions,
// without a type list or with an empty list the result is null, which GetObjectDescriptor and
// GetObjectTypeName turn into an empty string.
TKClass_ObjectType* TKClass_KolvexObject::GetObjectType() const
{
    const TKClass_ObjectTypeDefinitions* definitions = GetObjectTypeDefinitions();
    if (!definitions || !definitions->GetObjectTypes() || definitions->GetObjectTypes()->Count() == 0)
        return nullptr;
    return definitions->ObjectType(0);
}

QString TKClass_KolvexObject::GetObjectDescriptor() const
{
    const TKClass_ObjectType* type = GetObjectType();
    return type ? type->Descriptor() : QString();
}

QString TKClass_KolvexObject::GetObjectTypeName() const
{
    const TKClass_ObjectType* type = GetObjectType();
    return type ? type->DisplayName() : QString();
}

quint32 TKClass_KolvexObject::GetObjectID() const
{
    return GetParams()->LOCID();
}

QString TKClass_KolvexObject::GetProjectID() const
{
    return GetParams()->ProjectID();
}

bool TKClass_KolvexObject::GetObjectReadOnly() const
{
    // Just the lowest bit of the options matters: 3 makes the object read-only, 2 does not.
    // Converted units make it read-only whatever the options say.
    return (FLocRegOptions & 0x1u) != 0 || UnitsConverted;
}

bool TKClass_KolvexObject::GetIsSEP3() const
{
    return GetObjectDescriptor().compare(u"ABDBSEP3"_s, Qt::CaseInsensitive) == 0;
}

void TKClass_KolvexObject::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = OldStreamID_ProjectObject;
    identifier = STMIdf_ProjectObject;
}

// =============================================================================================
// Class stream

void TKClass_KolvexObject::LoadKolvexClassFromStream(QIODevice* S)
{
    // The first lambda takes an old record and converts it without preparing runtime data; the
    // second reads the class stream.
    LoadFromStreamStart(S, [this](TKolvexStream& memory) {
        // The header check raises 1633 or 1627 before anything of the object changes; the old
        // record is read in text mode 0 and the routine leaves mode 3 on every path.
        LoadOldOrClassStream(
            memory, osf_ObjectData, ClassOf<TSVO_LOCOBJ>(), 0,
            [this](TSObject& root) { ConvertFromLOCObject(&root, false); },
            [this, &memory] {
                // The qualified call reaches the base class reader; an unqualified one would enter
                // this method again. The structure check has to follow it, since it works on the
                // definitions just read.
                TK_Kolvex::LoadKolvexClassFromStream(&memory);
                GetObjectTypeDefinitions()->CheckObjectTypeStructures();
            });
    });
}

// Rebuilds parameters, definitions and tables from a previous-version record, in that order,
// because the tables are matched against the definitions. A source that is not such a record
// leaves the object as it was.
void TKClass_KolvexObject::ConvertFromLOCObject(TKBaseObject* ASource, bool PrepareRuntimeData)
{
    const auto* old = ObjectAs<TSVO_LOCOBJ>(ASource);
    if (!old)
        return;
    TKClass_KolvexObjectParams* params = GetParams();
    params->SetProjectID(old->PrjIDCreate);
    // The step through quint16 keeps the number within 0 to 65535; a stored -1 would arrive as
    // 65535 rather than as a huge 32-bit value.
    params->SetLOCID(quint32(quint16(old->LOCID)));
    params->SetINVID(old->LoadedINVID);
    params->SetObjectTypeUnits(old->ImperialUnits ? tkotu_imperial : tkotu_metric);

    TKClass_ObjectTypeDefinitions* definitions = GetObjectTypeDefinitions();
    // Without type definitions in the record the present ones stay, and the tables below are
    // matched against those.
    if (old->SVLTP) {
        definitions->ConvertFromObject(old->SVLTP.get());
        TKClass_ObjectTypes* types = definitions->GetObjectTypes();
        for (qsizetype i = 0; types && i < types->Count(); ++i) {
            // Each type gets its runtime variables before the structures are checked.
            if (TKClass_ObjectType* type = types->ObjectType(i))
                type->AddRuntimeObjectTypeVars();
        }
        definitions->CheckObjectTypeStructures();
    }

    TKClass_Tables* tables = GetDataTables();
    // The present tables go first, so converting into an object already in use replaces its tables
    // instead of adding to them.
    tables->FreeAll();
    for (qsizetype i = 0; i < old->TableCount(); ++i) {
        TSVO_ListData* oldTable = old->Table(i);
        if (!oldTable)
            continue;
        // The definitions are asked directly, not through TABLES_FindStructure, so a structure not
        // marked as checked is accepted here too.
        const TKClass_TableStructure* structure = definitions->TableStructureByDescriptor(oldTable->Descriptor);
        // A table whose descriptor is unknown to the definitions is passed over, and its rows do
        // not reach the object.
        if (!structure)
            continue;
        auto* table = static_cast<TKClass_Table*>(tables->AddClassToCollection(ClassOf<TKClass_Table>()));
        convertOldTable(*oldTable, *table);
        table->GetTableStructure()->AssignClass(structure);
        table->GetTableStructure()->ObjectTypeStructureChecked = true;
    }
    // Comes last, when parameters, definitions and tables are all in place.
    if (PrepareRuntimeData)
        RUNTIME_Prepare();
}

// =============================================================================================
// Basic table access

TKClass_TableStructure* TKClass_KolvexObject::TABLES_FindStructure(const QString& TableDescriptor) const
{
    const TKClass_ObjectTypeDefinitions* definitions = GetObjectTypeDefinitions();
    if (!definitions)
        return nullptr;
    TKClass_TableStructure* structure =
        definitions->TableStructureByDescriptorExt(TableDescriptor, GetObjectDescriptor());
    // An unchecked structure is reported as missing. Callers therefore treat both cases alike: no
    // table is created, the long name is empty and the class-data question is answered with false.
    return structure && structure->ObjectTypeStructureChecked ? structure : nullptr;
}

TKClass_TableStructure* TKClass_KolvexObject::TABLES_FindStructure(quint16 TableType) const
{
    const TKClass_ObjectTypeDefinitions* definitions = GetObjectTypeDefinitions();
    if (!definitions)
        return nullptr;
    TKClass_TableStructure* structure = definitions->TableStructureByType(TableType, false, -1, GetObjectDescriptor());
    return structure && structure->ObjectTypeStructureChecked ? structure : nullptr;
}

TKClass_TableStructure* TKClass_KolvexObject::TABLES_FindGenDataStructure() const
{
    return TABLES_FindStructure(quint16(1));
}

// Routes a descriptor by its first four characters. Three prefixes lead to runtime table sets and
// bypass the type definitions: ABRT0003 is looked up in RTTabs under id 3. Any other descriptor is
// searched among the data tables.
TKClass_Table* TKClass_KolvexObject::TABLES_FindTable(const QString& TableDescriptor) const
{
    const QString prefix = TableDescriptor.left(4);
    if (prefix.compare(u"SV_V"_s, Qt::CaseInsensitive) == 0)
        return findTemporaryTable(SVTabs.get(), TableDescriptor);
    if (prefix.compare(u"HNMT"_s, Qt::CaseInsensitive) == 0)
        return findTemporaryTable(NMTabs.get(), TableDescriptor);
    if (prefix.compare(u"ABRT"_s, Qt::CaseInsensitive) == 0)
        return findTemporaryTable(RTTabs.get(), TableDescriptor);
    // A data table may exist and still not be returned: without a checked structure for its
    // descriptor the answer is null.
    if (!TABLES_FindStructure(TableDescriptor))
        return nullptr;
    return GetDataTables()->FindTableByDescriptor(TableDescriptor);
}

// Walks the structures in the order of the definitions and returns the first table that exists for
// a fitting one. A structure that fits but has no table does not end the search.
TKClass_Table* TKClass_KolvexObject::FirstTableOfType(quint16 TableType, TKClass_TableStructure** Structure) const
{
    // Cleared up front, so the caller gets null on each path that finds no table.
    if (Structure)
        *Structure = nullptr;
    const TKClass_ObjectTypeDefinitions* definitions = GetObjectTypeDefinitions();
    const TKClass_TableStructures* structures = definitions ? definitions->GetTableStructures() : nullptr;
    if (!structures)
        return nullptr;
    for (qsizetype i = 0; i < structures->Count(); ++i) {
        TKClass_TableStructure* structure = structures->GetTableStructure(i);
        if (!structure || !structure->ObjectTypeStructureChecked || !structure->ObjectTypeStructureOK(TableType))
            continue;
        if (TKClass_Table* table = TABLES_FindTable(structure->Description()->Tab_Desc())) {
            if (Structure)
                *Structure = structure;
            return table;
        }
    }
    return nullptr;
}

TKClass_Table* TKClass_KolvexObject::TABLES_FindTableByType(quint16 TableType) const
{
    return FirstTableOfType(TableType);
}

void TKClass_KolvexObject::CreateTableClassData(TKClass_Table& Table)
{
    const TKClass_TableDescription* description = Table.GetTableStructure()->Description();
    // The id stays 0 for a table that is neither kind, and also for a class-data table whose
    // descriptor is not in kClassDataTable; both are left without a class object.
    quint16 classID = 0;
    if (description->IsClassData())
        classID = KolvexObjectClassDataID(description->Tab_Desc());
    else if (description->IsEGISClassData())
        classID = EGISClassDataClassID;
    if (classID == 0)
        return;
    TKOwned<TK_Kolvex> classData = CreateClassByID(classID);
    // Ownership passes to the table here. If creating the object throws, the table has not been
    // touched.
    Table.SetTableClassData(classData.release());
}

// Adds a table to the data tables, which keep it; the returned pointer is for use, not for
// deleting. No search for an existing table is made, so callers who want one table per descriptor
// use TABLES_TableNeeded.
TKClass_Table* TKClass_KolvexObject::TABLES_CreateObjectTable(const TKClass_TableStructure* TableStructure)
{
    if (!TableStructure)
        return nullptr;
    auto* table = static_cast<TKClass_Table*>(GetDataTables()->AddClassToCollection(ClassOf<TKClass_Table>()));
    // Has to precede CreateTableClassData, which reads the description from the table's own
    // structure.
    table->GetTableStructure()->AssignClass(TableStructure);
    CreateTableClassData(*table);
    return table;
}

TKClass_Table* TKClass_KolvexObject::TABLES_CreateObjectTable(const QString& TableDescriptor)
{
    // An unknown descriptor passes null on, and the overload above answers it with null.
    return TABLES_CreateObjectTable(TABLES_FindStructure(TableDescriptor));
}

// Gives the caller a table that is not part of the object. It is built inside the data tables by
// the usual routine and then taken out, so it gets the same structure and class data as a regular
// one.
TKOwned<TKClass_Table> TKClass_KolvexObject::TABLES_CreateEmptyObjectTable(const QString& TableDescriptor)
{
    const TKClass_TableStructure* structure = TABLES_FindStructure(TableDescriptor);
    if (!structure)
        return nullptr;
    TKClass_Tables* tables = GetDataTables();
    TKClass_Table* table = nullptr;
    try {
        table = TABLES_CreateObjectTable(structure);
    } catch (...) {
        // A failed class-data creation leaves the new table last among the tables.
        if (TK_Kolvex* last = tables->GetLastCollectionItem())
            tables->FreeI(last);
        throw;
    }
    // Delete takes the table out of the list without destroying it, unlike FreeI above; the table
    // is still used and handed over afterwards.
    tables->Delete(table);
    // The table has left the collection, so its link to the parent is cut before the caller
    // becomes its owner.
    table->ParentKolvex = nullptr;
    return TKOwned<TKClass_Table>(table);
}

// Finds or creates: a second call with the same descriptor is meant to return the table made by
// the first. Null comes back when there is no table and no checked structure to build one from.
TKClass_Table* TKClass_KolvexObject::TABLES_TableNeeded(const QString& TableDescriptor)
{
    if (TKClass_Table* table = TABLES_FindTable(TableDescriptor))
        return table;
    return TABLES_CreateObjectTable(TableDescriptor);
}

TKClass_Table* TKClass_KolvexObject::TABLES_TableNeeded(quint16 TabType)
{
    // The type is narrowed to one structure here, and its descriptor decides the rest.
    // TABLES_FindTableByType instead tries the structures of a type until one has a table.
    const TKClass_TableStructure* structure = TABLES_FindStructure(TabType);
    if (!structure)
        return nullptr;
    return TABLES_TableNeeded(structure->Description()->Tab_Desc());
}

void TKClass_KolvexObject::TABLES_DeleteTable(const QString& TableDescriptor)
{
    // Works on the data tables directly: no structure check comes first, and the temporary sets
    // are not searched.
    GetDataTables()->DeleteTableByDescriptor(TableDescriptor);
}

void TKClass_KolvexObject::TABLES_RemoveEmptyTables()
{
    TKClass_Tables* tables = GetDataTables();
    // Runs from the end because freeing an entry moves the later ones down. After index 1 of three
    // goes, index 0 is still the right next one; counting upward would skip the table that moved
    // into the gap.
    for (qsizetype i = tables->Count() - 1; i >= 0; --i) {
        TKClass_Table* table = tables->Table(i);
        if (table && table->GetRecordCount() == 0 && !hasRealClassData(*table))
            tables->AtFree(i);
    }
}

qsizetype TKClass_KolvexObject::TABLES_GetRecordCount(const QString& TableDescriptor) const
{
    const TKClass_Table* table = TABLES_FindTable(TableDescriptor);
    // A missing table and an empty one both count as 0.
    return table ? table->GetRecordCount() : 0;
}

qsizetype TKClass_KolvexObject::TABLES_GetRecordCountByDescriptor(const QString& TableDescriptor) const
{
    return TABLES_GetRecordCount(TableDescriptor);
}

qsizetype TKClass_KolvexObject::TABLES_GetTypeDependedRecordCount(const QString& TableDescriptor, qint32 LayerID) const
{
    const TKClass_Table* table = TABLES_FindTable(TableDescriptor);
    return table ? table->GetTypeDependedRecordCount(LayerID) : 0;
}

TKClass_Record* TKClass_KolvexObject::TABLES_GetRecord(const QString& TableDescriptor, qsizetype RecordNr,
                                                       qint32 LayerID) const
{
    const TKClass_Table* table = TABLES_FindTable(TableDescriptor);
    if (!table)
        return nullptr;
    const TKClass_TableStructure* structure = table->GetTableStructure();
    // In depth-numbered tables the layer id and the two layer fields take part in the search. For
    // other tables LayerID is ignored and the record number alone decides.
    if (structure && structure->Description()->IsDepthNumb())
        return table->FindRecord(RecordNr, LayerID, structure->GetDepthLayerCntFld(), structure->GetDepthLayerIDFld());
    return table->FindRecord(RecordNr);
}

bool TKClass_KolvexObject::TABLES_HasDataInSepzTable(quint16 WhatTab) const
{
    // Asks the first existing table of the type; further tables of the same type are not looked
    // at.
    const TKClass_Table* table = TABLES_FindTableByType(WhatTab);
    return table && table->GetRecordCount() > 0;
}

QString TKClass_KolvexObject::TABLES_GetLongTabName(const QString& TableDescriptor) const
{
    const TKClass_TableStructure* structure = TABLES_FindStructure(TableDescriptor);
    return structure ? structure->Description()->Tab_Name() : QString();
}

bool TKClass_KolvexObject::TABLES_TableIsClassData(const QString& TabDesc) const
{
    const TKClass_TableStructure* structure = TABLES_FindStructure(TabDesc);
    return structure && structure->Description()->IsClassData();
}

TK_Kolvex* TKClass_KolvexObject::TABLES_FindTableClassData(const QString& TabDesc, quint16 KolvexClassGUID) const
{
    const TKClass_Table* table = TABLES_FindTable(TabDesc);
    TK_Kolvex* classData = table ? table->GetTableClassData() : nullptr;
    // The class test lets the caller cast the result to the class it asked for; class data of
    // another kind gives null. The table keeps the object.
    return classData && classData->IsClassType(KolvexClassGUID) ? classData : nullptr;
}

TK_Kolvex* TKClass_KolvexObject::TABLES_FindTableClassData(quint16 TableType, quint16 KolvexClassGUID) const
{
    const TKClass_Table* table = TABLES_FindTableByType(TableType);
    TK_Kolvex* classData = table ? table->GetTableClassData() : nullptr;
    return classData && classData->IsClassType(KolvexClassGUID) ? classData : nullptr;
}

TK_Kolvex* TKClass_KolvexObject::TABLES_GetUGL_Borehole()
{
    // Can change the object: a missing table is created together with its class data, which is why
    // this method is not const, unlike TABLES_FindTableClassData. Null means that the type
    // definitions have no checked structure for it.
    const TKClass_Table* table = TABLES_TableNeeded(u"K1GROUND"_s);
    return table ? table->GetTableClassData() : nullptr;
}

// =============================================================================================
// Change marks

void TKClass_KolvexObject::TABLES_ResetUpdateFlags()
{
    LocRegUpdate = false;
    // Both answers concern the object as a whole, so they are obtained once and handed to each
    // table.
    const bool hasVersions = WELL_HasVersions();
    const bool hasBlobs = DATASEQ_HasBlobs();
    TKClass_Tables* tables = GetDataTables();
    for (qsizetype i = 0; i < tables->Count(); ++i) {
        if (TKClass_Table* table = tables->Table(i))
            table->STATE_ResetUpdateFlags(hasVersions, hasBlobs);
    }
}

// Marks the object and its tables as changed in full; TABLES_ResetUpdateFlags is the counterpart.
void TKClass_KolvexObject::TABLES_SetAllUpdStatus()
{
    LocRegUpdate = true;
    TKClass_Tables* tables = GetDataTables();
    for (qsizetype i = 0; i < tables->Count(); ++i) {
        if (TKClass_Table* table = tables->Table(i))
            table->STATE_SetFullUpdateFlags();
    }
}

void TKClass_KolvexObject::TABLES_SetUpdateFlagsBeforeImport()
{
    // The flags have to be set before the recalculation, which reads them. Its result is not
    // needed here; the call is made for the marks it leaves in the tables.
    TABLES_SetAllUpdStatus();
    TABLES_CalculateUpdated();
}

void TKClass_KolvexObject::TABLES_CheckSetLocRegUpdate(const QString& FieldName)
{
    const TKClass_TableStructure* structure = GetSystemStructure(u"LOCREG"_s);
    // Sets the flag when the field belongs to LOCREG and otherwise leaves it alone, so a flag set
    // by an earlier field survives.
    if (structure && structure->FieldDefs() && structure->FieldDefs()->FindFieldIndex(FieldName) >= 0)
        LocRegUpdate = true;
}

// Tells whether any data table has changed and refreshes the tables' marks on the way. The loop
// therefore runs to the end even after a change is found.
bool TKClass_KolvexObject::TABLES_CalculateUpdated()
{
    bool anyChanged = false;
    TKClass_Tables* tables = GetDataTables();
    for (qsizetype i = 0; i < tables->Count(); ++i) {
        TKClass_Table* table = tables->Table(i);
        if (!table)
            continue;
        TKClass_TableData* data = table->GetTableData();
        bool changed = false;
        if (hasRealClassData(*table)) {
            // The stored mark is taken as it is. The continue also skips the duplicate check below
            // for these tables.
            anyChanged = anyChanged || data->WasUpdateC;
            continue;
        }
        const quint16 type = table->GetTableType();
        // Types 26 to 32, both ends included, rely on the stored mark too; for the others the
        // table works it out.
        if (type >= 26 && type <= 32)
            changed = data->WasUpdateC;
        else
            changed = table->STATE_CalculateUpdated();
        // Duplicate record ids met on loading force an update, and the mark is stored so that
        // later readers see it. A table of type 26 with WasUpdateC false still counts as changed
        // in this case.
        if (data->DuplRecIDsLoaded) {
            data->WasUpdateC = true;
            changed = true;
        }
        // The table's result is worked out before this line; putting the call on the right of ||
        // would skip it once anyChanged is true.
        anyChanged = anyChanged || changed;
    }
    return anyChanged;
}

// =============================================================================================
// GIS class data

void TKClass_EGISClassData::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyStream>(), PropBytes);
}

// A missing property and a property without data both give an empty array, so callers need one
// test for "nothing kept".
QByteArray TKClass_EGISClassData::KeptBytes() const
{
    const auto* property = GetObjectAs<TK_PropertyStream>(PropBytes);
    const TKolvexStream* data = property ? property->Data() : nullptr;
    return data ? data->data() : QByteArray();
}

void TKClass_EGISClassData::SetKeptBytes(const QByteArray& bytes)
{
    auto* property = GetObjectAs<TK_PropertyStream>(PropBytes);
    if (!property)
        return;
    // The old data goes before the test for emptiness, so an empty array clears the property.
    property->ReleaseData();
    if (bytes.isEmpty())
        return;
    auto stream = std::make_unique<TKolvexStream>(bytes);
    // The property takes over the stream; until this point the unique pointer would free it on an
    // exception.
    property->AttachData(stream.release());
}

// Accepts two kinds of input: a class record of this type, which is read property by property, and
// anything else, which is kept as raw bytes.
void TKClass_EGISClassData::LoadKolvexClassFromStream(QIODevice* stream)
{
    if (!stream)
        return;
    // Takes everything left in the stream, so nothing that belongs to a later reader may follow
    // the class data. The size test below comes before the indexing, and input shorter than four
    // bytes goes to the raw branch. With id 1011 the third and fourth bytes are 243 and 3, as 3 *
    // 256 + 243 = 1011.
    const QByteArray bytes = stream->readAll();
    // An object record of this class: type code 1, an ident, the class id 1011 little-endian.
    if (bytes.size() >= 4 && quint8(bytes[0]) == 1 && quint8(bytes[2]) == (EGISClassDataClassID & 0xFF)
        && quint8(bytes[3]) == (EGISClassDataClassID >> 8)) {
        // The device has been read to its end, so the record is replayed from memory for the base
        // class reader.
        TKolvexStream record(bytes);
        TK_Kolvex::LoadKolvexClassFromStream(&record);
        return;
    }
    SetKeptBytes(bytes);
}

void TKClass_EGISClassData::SaveKeptBytes(QIODevice* stream) const
{
    const QByteArray bytes = KeptBytes();
    // A null stream or an empty array writes nothing and is no error. A partial write, or the -1
    // that QIODevice returns on failure, differs from the size and raises the exception.
    if (stream && !bytes.isEmpty() && stream->write(bytes) != bytes.size())
        throw EStreamWriteError();
}
