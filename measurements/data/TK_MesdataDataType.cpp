/*
 * Holds the records of one measurement data type in a table shaped by that type's field list, and
 * keeps a searchable set of such holders. Binding a holder gives it a fresh empty table and clears
 * ids, options and the loaded flag. Loading binds first, fills a second table and takes it over
 * once the read, filter, conversion and sort have succeeded. Id lists are later derived from the
 * held table by fixed field positions, while a change of structure matches fields by name.
 */
#include "measurements/data/TK_MesdataDataType.h"

#include "core/messages/EKolvexError.h"
#include "db/project/PJ_Services.h"
#include "db/project/PJ_TC.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MesdataInvidList.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"

#include <QtCore/QList>
#include <QtCore/QSet>

#include <utility>

using namespace Qt::StringLiterals;

namespace TK_MesdataDataType_impl {
namespace {

TKOwned<TKClass_Table> emptyTable(const TKClass_MeasurementDataType* DataType, bool WithStructure)
{
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    if (DataType && WithStructure) {
        DataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->GetFieldDefs(), dtfltp_CompleteTable);
        TKClass_TableDescription* description = table->GetTableStructure()->Description();
        description->SetTab_Name(DataType->Name());
        description->SetTab_Desc(DataType->Code());
    }
    return table;
}

} // namespace
} // namespace TK_MesdataDataType_impl

void TKClass_MesdataDataType::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FTable = TK_Kolvex::CreateRoot<TKClass_Table>();
}

void TKClass_MesdataDataType::FreeRuntimeFields()
{
    FTable.reset();
    FIDs.clear();
    FDataType = nullptr;
    FLoaded = false;
    TK_Kolvex::FreeRuntimeFields();
}

// Brings the holder into one known state whatever it held before. DataType may be null, which
// leaves the table without a data type's fields; the pointer is kept without ownership, so the
// data type must outlive the binding.
void TKClass_MesdataDataType::InitializeDataType(TKClass_MeasurementDataType* DataType, bool WithStructure)
{
    FDataType = DataType;
    FTable = TK_MesdataDataType_impl::emptyTable(DataType, WithStructure);
    FIDs.clear();
    FOptions = {};
    FLoaded = false;
}

void TKClass_MesdataDataType::UnloadDataType()
{
    InitializeDataType(FDataType, true);
}

bool TKClass_MesdataDataType::LoadDataType(TPJO_Database& Database, TKClass_MeasurementDataType& DataType,
                                           const QStringList& IDs, TMESLoadOptions Options,
                                           const IKolvexPreSelection* Selectors, qint32 UnitConversion,
                                           quint16 ActionCaption)
{
    using namespace TK_MesdataDataType_impl;
    // Binding drops the old records up front, so a cancelled read or an exception below leaves an
    // empty, unloaded holder that is already bound to the new data type.
    InitializeDataType(&DataType, true);
    TKOwned<TKClass_Table> table = emptyTable(&DataType, true);
    if (!Database.MEASUREMENTS_LoadDataType(IDs, DataType, *table, Options, ActionCaption))
        return false;
    // The pre-selection runs before interpretation and unit conversion, so it compares the values
    // as they were read.
    if (Selectors && !Selectors->FilterDataTypeTable(table.get(), DataType.Code()))
        throw EKolvexError::CreateStrFmt(0, u"The pre-selection cannot be applied to the data type %s."_s,
                                         {DataType.DATTYP_GetName()});
    table->MakeMesLoadInterpretationAndUnitConvert(Options, UnitConversion);
    if (Options.testFlag(mlopt_SortByDepth)) {
        // A negative index leaves the records unsorted, in the order they have at this point.
        const qint32 depth = DataType.MESPARAM_DATTYPE_GetOffsetFieldIndex();
        if (depth >= 0)
            table->SortByField(depth, u'N');
    }
    // The members change together and last, so StateLoaded never reports true for a half-processed
    // table.
    FTable = std::move(table);
    FIDs = IDs;
    FOptions = Options;
    FLoaded = true;
    return true;
}

bool TKClass_MesdataDataType::LoadDataType(TPJO_Database& Database, TKClass_MeasurementDataType& DataType,
                                           qint32 UnitConversion, const IKolvexPreSelection* Selectors,
                                           TMESLoadOptions Options, const QString& ObjectIdentifier)
{
    // The id built below is a measuring-point pattern, so it must not be read as a sample id. An
    // identifier "1234560001" becomes those ten characters followed by six single-character
    // wildcards, which matches every point of the object.
    Options.setFlag(mlopt_LoadSMPIds, false);
    return LoadDataType(Database, DataType, {ObjectIdentifier.left(10) + QString(6, Database.SingleJoker())},
                        Options, Selectors, UnitConversion);
}

QStringList TKClass_MesdataDataType::GetLoadedInvidList() const
{
    QStringList result;
    QSet<QString> seen;
    for (qsizetype i = 0; FTable && i < FTable->GetRecordCount(); ++i) {
        const QString invid = FTable->GetRecord(i)->GetValue(0);
        // The set answers the duplicate test while the list keeps the order: ids A, B, empty, A
        // give A, B.
        if (!invid.isEmpty() && !seen.contains(invid)) {
            seen.insert(invid);
            result.append(invid);
        }
    }
    return result;
}

void TKClass_MesdataDataType::RefreshSMPIds()
{
    // Replaces the measuring-point ids by field 2 of the records; the option set at the end must
    // change with them, because it tells a later read how to interpret the list. The records
    // themselves stay as they are.
    FIDs.clear();
    for (qsizetype i = 0; FTable && i < FTable->GetRecordCount(); ++i) {
        const QString id = FTable->GetRecord(i)->GetValue(2);
        if (!id.isEmpty())
            FIDs.append(id);
    }
    FOptions.setFlag(mlopt_LoadSMPIds, true);
}

TKOwned<TK_Kolvex> TKClass_MesdataDataType::KolvexClassNeeded(qint32 FieldIndex) const
{
    if (!FTable || FTable->GetRecordCount() == 0 || FieldIndex < 0 ||
        FieldIndex >= qint32(FTable->GetFieldDefs()->Count()))
        return {};
    return KolvexClassFromXMLText(FTable->GetRecord(0)->GetValue(FieldIndex));
}

void TKClass_MesdataDataType::ChangeTableStructure(TKClass_MeasurementDataType& Destination)
{
    TKOwned<TKClass_Table> table = TK_MesdataDataType_impl::emptyTable(&Destination, true);
    // Source index to destination index by field name; values are copied with their extensions.
    QList<std::pair<qint32, qint32>> map;
    // With source fields A, B, C and destination fields C, A the map becomes (2,0), (0,1): B is
    // dropped, and a destination field without a source stays unset.
    const TKClass_FieldDefs* from = FTable ? FTable->GetFieldDefs() : nullptr;
    const TKClass_FieldDefs* to = table->GetFieldDefs();
    for (qsizetype i = 0; from && i < to->Count(); ++i) {
        const qint32 source = from->FindFieldIndex(to->GetFieldDef(i)->Field_Name());
        if (source >= 0)
            map.append({source, qint32(i)});
    }
    for (qsizetype r = 0; FTable && r < FTable->GetRecordCount(); ++r) {
        const TKClass_Record* record = FTable->GetRecord(r);
        TKClass_Record* copy = table->AppendRecord();
        for (const auto& [source, destination] : map)
            copy->CopyValue(record, source, destination);
    }
    // The old table is released only now, since the copy loop reads its records. Ids, options and
    // the loaded flag carry over unchanged.
    FTable = std::move(table);
    FDataType = &Destination;
}

void TKClass_MesdataDataTypes::FreeRuntimeFields()
{
    FItems.clear();
    TK_Kolvex::FreeRuntimeFields();
}

TKClass_MesdataDataType* TKClass_MesdataDataTypes::FindMesdataDataType(const QString& Code) const
{
    for (const TKOwned<TKClass_MesdataDataType>& item : FItems) {
        // Holders without a bound data type have no code to compare and are passed over.
        if (item->DataType() && item->DataType()->Code().compare(Code, Qt::CaseInsensitive) == 0)
            return item.get();
    }
    return nullptr;
}

TKClass_MesdataDataType* TKClass_MesdataDataTypes::NeedMesdataDataType(TKClass_MeasurementDataType& DataType,
                                                                       bool Create)
{
    // An existing holder is returned as it is, with its records and its own binding, even if
    // DataType is another object with the same code.
    if (TKClass_MesdataDataType* found = FindMesdataDataType(DataType.Code()))
        return found;
    if (!Create)
        return nullptr;
    FItems.push_back(TK_Kolvex::CreateRoot<TKClass_MesdataDataType>());
    FItems.back()->InitializeDataType(&DataType, true);
    return FItems.back().get();
}

void TKClass_MesdataDataTypes::Remove(const QString& Code)
{
    // Destroys the matching holders, so pointers obtained from the lookup methods for this code
    // dangle afterwards.
    std::erase_if(FItems, [&](const TKOwned<TKClass_MesdataDataType>& item) {
        return item->DataType() && item->DataType()->Code().compare(Code, Qt::CaseInsensitive) == 0;
    });
}
