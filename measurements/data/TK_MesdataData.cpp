/*
 * Keeps loaded measurement records in one holder per data type and copies whole trees of a data
 * type and its sub data types between tables and databases. TMesdataLoader offers this through the
 * loader interface and builds a temporary TKClass_MesdataData for each tree it copies. Such a copy
 * runs in a fixed order: fill the holders, fit their tables to the destination, collect the sub
 * records below each root record, then insert them under new sample ids. Records are linked by
 * text values: field 6 of a sub record equals field 2 of its parent.
 */
#include "measurements/data/TK_MesdataData.h"
#include "measurements/data/TK_MesdataInvidList_Charts.h"
#include "measurements/data/TK_MesdataInvidList_Sondi.h"
#include "measurements/data/TK_MesdataInvidList_Summary.h"
#include "measurements/data/TK_MesdataInvidList_TimeLine.h"

#include "core/model/TK_ClassRegistry.h"
#include "db/project/PJ_MeasurementDataLoader.h"
#include "db/project/PJ_MesTypes.h"
#include "db/project/PJ_TC.h"
#include "db/project/PJ_TC_MesShared.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MesdataInvidList.h"
#include "measurements/data/TK_DynamicMeasurementData.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"

#include <QtCore/QHash>

using namespace Qt::StringLiterals;

namespace TK_MesdataData_impl {
namespace {

constexpr quint16 kMsgAddObjects = 2393;   // "Add objects"

// The sub data types directly below the data type, in group order (not owned).
QList<TKClass_MeasurementDataType*> directSubDataTypes(const TKClass_MeasurementDataType& DataType)
{
    // The loop conditions test the pointers too, so a data type without groups, or a group without
    // types, simply adds nothing.
    QList<TKClass_MeasurementDataType*> result;
    const TKClass_MeasurementDataTypeGroups* groups = DataType.GetMeasurementDataTypeGroups();
    for (qsizetype g = 0; groups && g < groups->Count(); ++g) {
        const TKClass_MeasurementDataTypeGroup* group = groups->Group(g);
        const TKClass_MeasurementDataTypes* types = group ? group->GetMeasurementDataTypes() : nullptr;
        for (qsizetype i = 0; types && i < types->Count(); ++i) {
            if (TKClass_MeasurementDataType* type = types->DataType(i))
                result.append(type);
        }
    }
    return result;
}

// Compares codes without regard to case and returns the first match, or null when the tree has
// none. The root itself is part of the list searched, so it can be the result.
TKClass_MeasurementDataType* findInTree(TKClass_MeasurementDataType& Root, const QString& Code)
{
    for (TKClass_MeasurementDataType* type : Root.COMPLEX_GetPointer()) {
        if (type->Code().compare(Code, Qt::CaseInsensitive) == 0)
            return type;
    }
    return nullptr;
}

// A copy of the record in a table of the data type's complete field list, ready to be written.
TKClass_Record* copyRecord(TKClass_Table& Scratch, const TKClass_Record& Source)
{
    // The copy lives in Scratch, so that table must outlive any use of the returned pointer.
    // RecordID is not set here, unlike in LoadMeasurementDataType.
    TKClass_Record* copy = Scratch.AppendRecord();
    copy->AssignValues(&Source);
    return copy;
}

// The measurements of a project database, read into the holders of this library.
class TMesdataLoader final : public IKolvexMeasurementDataLoader {
public:
    // Only a reference is kept, so the database must outlive the loader.
    explicit TMesdataLoader(TPJO_Database& Database)
        : FDatabase(Database)
    {
    }

    TKClass_MeasurementDescription& MeasurementDescription() override { return FDatabase.DatabaseINV(); }

    bool LoadMeasurementDataType(const QStringList& INVIDs, TKClass_MeasurementDataType& DataType,
                                 TKClass_Table& Table, const IKolvexPreSelection* PreSelection) override
    {
        // The data is read into a temporary holder first, so a load that fails returns before
        // Table has been touched.
        TKOwned<TKClass_MesdataDataType> holder = TK_Kolvex::CreateRoot<TKClass_MesdataDataType>();
        if (!holder->LoadDataType(FDatabase, DataType, INVIDs, mlopt_LoadExtMesVal, PreSelection, 0))
            return false;
        const TKClass_Table& loaded = *holder->DatTypTable();
        // The structure has to be taken over before any record is appended, so that the new rows
        // have the fields the values go into.
        Table.GetTableStructure()->AssignClass(loaded.GetTableStructure());
        for (qsizetype i = 0; i < loaded.GetRecordCount(); ++i) {
            const TKClass_Record* record = loaded.GetRecord(i);
            TKClass_Record* copy = Table.AppendRecord();
            copy->AssignValues(record);
            // The id is carried over by its own assignment, so a caller can match its rows to the
            // loaded ones.
            copy->RecordID = record->RecordID;
        }
        return true;
    }

    // Copies every root record matching Pattern, with all its sub records, into Destination. Each
    // root goes through its own insert call and therefore its own transaction, so a failure undoes
    // that root and not the ones committed before it.
    bool CopyComplexDataType(TKClass_MeasurementDataType& SourceType, TPJO_Database& Destination,
                             TKClass_MeasurementDataType& DestinationType, const QString& Pattern,
                             const QString& Prefix) override
    {
        TKOwned<TKClass_MesdataData> data = TK_Kolvex::CreateRoot<TKClass_MesdataData>();
        TKClass_MesdataDataType* roots = data->NeedMesdataDataType(SourceType, true);
        if (!roots->LoadDataType(FDatabase, SourceType, {Pattern}, mlopt_LoadExtMesVal, nullptr, 0, kMsgAddObjects))
            return false;
        // Finding no root record counts as success, and the sub data types need not be read at
        // all.
        if (roots->DatTypTable()->GetRecordCount() == 0)
            return true;
        // The result is the reverse of LoadDataType's: true means that a sub data type did not
        // load, hence the false returned here.
        if (data->COMPLEX_LoadSubDataTypes(FDatabase, SourceType, mlopt_LoadExtMesVal, Pattern))
            return false;
        // Within one database the table structures already fit and the conversion is skipped, but
        // the copies must drop their global ids, because the originals keep theirs in the same
        // database. For another database it is the other way round.
        const bool same = &Destination == &FDatabase;
        if (!same) {
            Destination.MEASUREMENTS_CheckComplexDataTypeStructures(DestinationType);
            data->COMPLEX_ChangeTableStructures(SourceType, DestinationType);
        }
        // The table is fetched after the structure change because that step replaces the holder's
        // table; a reference taken earlier would no longer be valid.
        const TKClass_Table& table = *roots->DatTypTable();
        for (qsizetype i = 0; i < table.GetRecordCount(); ++i) {
            TKClass_Record* record = table.GetRecord(i);
            TKMesdataReferences references;
            data->COMPLEX_CollectSubDataTypeRecords(DestinationType, *record, references);
            // The new measuring-point id is Prefix plus the old id without its first ten
            // characters. With Prefix "P-" and the old id "ABCDEFGHIJ0042" it becomes "P-0042"; an
            // old id of ten characters or fewer leaves just "P-".
            data->COMPLEX_InsertComplexDataTypeRecords(Destination, DestinationType, same,
                                                       Prefix + record->GetValue(0).mid(10), references, *record);
        }
        return true;
    }

    // This and the other Build methods only pass their arguments on to the matching MESDATA_
    // function; neither the loader's database nor any other state of it plays a part.
    void BuildMesSondi(const TKClass_MesdataInvidList& Data, const TKMesSondiRequest& Request,
                       TKClass_Table& Target) override
    {
        MESDATA_BuildMesSondi(Data, Request, Target);
    }
    void BuildQuerySondi(const TKQuerySondiRequest& Request, TKClass_Table& Target) override
    {
        MESDATA_BuildQuerySondi(Request, Target);
    }
    void BuildDataTimeLine(const TKClass_MesdataInvidList& Data, const TKDataTimeLineRequest& Request,
                           TKClass_Table& Target) override
    {
        MESDATA_BuildDataTimeLine(Data, Request, Target);
    }
    void BuildTriangleSerie(const TKClass_MesdataInvidList& Data,
                            const TKTriangleSerieRequest& Request, TKClass_Table& Target) override
    {
        MESDATA_BuildTriangleSerie(Data, Request, Target);
    }
    void BuildXYSerie(const TKClass_MesdataInvidList& Data,
                      const TKXYSerieRequest& Request, TKClass_Table& Target) override
    {
        MESDATA_BuildXYSerie(Data, Request, Target);
    }
    void BuildHydroChemSerie(const TKClass_MesdataInvidList& Data,
                             const TKHydroChemSerieRequest& Request, TKClass_Table& Target) override
    {
        MESDATA_BuildHydroChemSerie(Data, Request, Target);
    }
    void BuildSchoellerSerie(const TKClass_MesdataInvidList& Data,
                             const TKSchoellerSerieRequest& Request, TKClass_Table& Target) override
    {
        MESDATA_BuildSchoellerSerie(Data, Request, Target);
    }
    void BuildCircleSerie(const TKClass_MesdataInvidList& Data,
                          const TKCircleSerieRequest& Request, TKClass_Table& Target) override
    {
        MESDATA_BuildCircleSerie(Data, Request, Target);
    }
    void BuildGrainSerie(const TKClass_MesdataInvidList& Data,
                         const TKGrainSerieRequest& Request, TKClass_Table& Target) override
    {
        MESDATA_BuildGrainSerie(Data, Request, Target);
    }
    void BuildSummaryTable(const TKClass_MesdataInvidList& Data, const TKSummaryTableRequest& Request,
                           TKClass_Table& Target) override
    {
        MESDATA_BuildSummaryTable(Data, Request, Target);
    }
    void BuildSingleChartsValues(const TKClass_MesdataInvidList& Data,
                                 const TKSingleChartsRequest& Request, TKClass_Table& ResultTable) override
    {
        MESDATA_BuildSingleChartsValues(Data, Request, ResultTable);
    }

    // Does the same as CopyComplexDataType, but takes the source records from Tables instead of a
    // database. All root records are written under the one INVID given, and they keep their global
    // ids.
    void InsertComplexDataType(TKClass_MeasurementDataType& SourceType, const TKClass_Tables& Tables,
                               TKClass_MeasurementDataType& DestinationType, const QString& INVID) override
    {
        TKOwned<TKClass_MesdataData> data = TK_Kolvex::CreateRoot<TKClass_MesdataData>();
        for (TKClass_MeasurementDataType* type : SourceType.COMPLEX_GetPointer()) {
            // The tables are matched by data type code; a type without a table is left out and
            // gets no holder.
            const TKClass_Table* carried = Tables.FindTableByDescriptor(type->Code());
            if (!carried)
                continue;
            // The records are copied into holders because the structure change and the collecting
            // of sub records look the data up there by code.
            TKClass_Table& table = *data->NeedMesdataDataType(*type, true)->DatTypTable();
            for (qsizetype i = 0; i < carried->GetRecordCount(); ++i)
                copyRecord(table, *carried->GetRecord(i));
        }
        data->COMPLEX_ChangeTableStructures(SourceType, DestinationType);
        // Looked up only after the structure change, which removes the holders of types the
        // destination lacks. Without a root holder there is nothing to insert.
        const TKClass_MesdataDataType* roots = data->FindMesdataDataType(DestinationType.Code());
        if (!roots)
            return;
        const TKClass_Table& table = *roots->DatTypTable();
        for (qsizetype i = 0; i < table.GetRecordCount(); ++i) {
            TKClass_Record* record = table.GetRecord(i);
            TKMesdataReferences references;
            data->COMPLEX_CollectSubDataTypeRecords(DestinationType, *record, references);
            data->COMPLEX_InsertComplexDataTypeRecords(FDatabase, DestinationType, false, INVID, references, *record);
        }
    }

private:
    TPJO_Database& FDatabase;
};

} // namespace
} // namespace TK_MesdataData_impl

void TKClass_MesdataData::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // The other methods use FDataTypes without a null test, so it has to exist from here until
    // FreeRuntimeFields.
    FDataTypes = TK_Kolvex::CreateRoot<TKClass_MesdataDataTypes>();
}

void TKClass_MesdataData::FreeRuntimeFields()
{
    // Teardown mirrors the setup: the own holders go first, the base class fields last.
    FDataTypes.reset();
    TK_Kolvex::FreeRuntimeFields();
}

TKClass_MesdataDataType* TKClass_MesdataData::FindMesdataDataType(const QString& Code) const
{
    return FDataTypes->FindMesdataDataType(Code);
}

TKClass_MesdataDataType* TKClass_MesdataData::NeedMesdataDataType(TKClass_MeasurementDataType& DataType, bool Create)
{
    return FDataTypes->NeedMesdataDataType(DataType, Create);
}

// A type that has no holder counts as not loaded, just like one whose holder exists but has not
// been filled by a load.
bool TKClass_MesdataData::COMPLEX_DataTypeLoaded(TKClass_MeasurementDataType& Root) const
{
    for (const TKClass_MeasurementDataType* type : Root.COMPLEX_GetPointer()) {
        const TKClass_MesdataDataType* holder = FindMesdataDataType(type->Code());
        if (!holder || !holder->StateLoaded())
            return false;
    }
    return true;
}

bool TKClass_MesdataData::COMPLEX_LoadSubDataTypes(TPJO_Database& Database, TKClass_MeasurementDataType& Root,
                                                   TMESLoadOptions Options, const QString& ID,
                                                   const IKolvexPreSelection* Selectors)
{
    for (TKClass_MeasurementDataType* type : Root.COMPLEX_GetPointer()) {
        // The root is left to the caller, which loads it separately; CopyComplexDataType, for
        // example, reads it first to see whether there is anything to copy.
        if (type == &Root)
            continue;
        TKClass_MesdataDataType* holder = NeedMesdataDataType(*type, true);
        // Stops at the first type that fails. Holders filled before that stay in place, so a
        // caller that gets true may be left with a partly loaded tree.
        if (!holder->LoadDataType(Database, *type, {ID}, Options, Selectors, 0))
            return true;
    }
    return false;
}

// Works by code, so types that were never loaded are passed to Remove as well. Record pointers
// taken from these holders, such as those in a TKMesdataReferences list, must not be used
// afterwards.
void TKClass_MesdataData::COMPLEX_UnloadComplexDataType(TKClass_MeasurementDataType& Root)
{
    for (const TKClass_MeasurementDataType* type : Root.COMPLEX_GetPointer())
        FDataTypes->Remove(type->Code());
}

// Run this before collecting references, not after: the tables are replaced, so record pointers
// gathered earlier would point into the old ones.
void TKClass_MesdataData::COMPLEX_ChangeTableStructures(TKClass_MeasurementDataType& SourceRoot,
                                                        TKClass_MeasurementDataType& DestinationRoot)
{
    for (const TKClass_MeasurementDataType* type : SourceRoot.COMPLEX_GetPointer()) {
        const QString code = type->Code();
        TKClass_MesdataDataType* holder = FindMesdataDataType(code);
        if (!holder)
            continue;
        // The holder is found by the source code and then given the destination's data type, which
        // is the type the insert later reads from the holder.
        if (TKClass_MeasurementDataType* destination = TK_MesdataData_impl::findInTree(DestinationRoot, code))
            holder->ChangeTableStructure(*destination);
        else
            FDataTypes->Remove(code);
    }
}

// Walks down the type tree and the records together. If a root record has "17" in field 2, each
// sub record with "17" in field 6 is taken; if one of those has the sample id "20", records of the
// next level with "20" in field 6 follow directly after it. References is appended to and not
// cleared, while the returned total counts this call's finds only.
qint32 TKClass_MesdataData::COMPLEX_CollectSubDataTypeRecords(TKClass_MeasurementDataType& Root,
                                                              const QList<TKClass_Record*>& Records,
                                                              TKMesdataReferences& References, QString* Info) const
{
    using namespace TK_MesdataData_impl;
    QHash<QString, qint32> counts;
    // A QHash has no fixed order, so this list remembers the order in which the names were first
    // found, for the lines of Info.
    QStringList order;
    qint32 total = 0;
    // A lambda with a deduced type cannot name itself in its own body, so it receives itself as
    // the argument self in order to recurse.
    const auto collect = [&](const auto& self, const TKClass_MeasurementDataType& type, TKClass_Record* parent) -> void {
        const QString smpid = parent->GetValue(2);
        // Without this test a parent with no sample id would match all sub records whose field 6
        // is empty too.
        if (smpid.isEmpty())
            return;
        for (TKClass_MeasurementDataType* sub : directSubDataTypes(type)) {
            TKClass_MesdataDataType* holder = FindMesdataDataType(sub->Code());
            const TKClass_Table* table = holder ? holder->DatTypTable() : nullptr;
            for (qsizetype i = 0; table && i < table->GetRecordCount(); ++i) {
                TKClass_Record* record = table->GetRecord(i);
                if (record->GetValue(6) != smpid)
                    continue;
                // Appended before the recursion, which is what puts parents ahead of their
                // children in the list.
                References.append({holder, record, parent});
                ++total;
                // Counting goes by display name, so two sub data types with the same name would
                // share one line.
                const QString name = sub->DATTYP_GetName();
                if (!counts.contains(name))
                    order.append(name);
                ++counts[name];
                self(self, *sub, record);
            }
        }
    };
    for (TKClass_Record* record : Records) {
        // Null entries in the list are skipped.
        if (record)
            collect(collect, Root, record);
    }
    if (Info) {
        // Info is overwritten, not extended, and becomes an empty text when nothing was found.
        QStringList lines;
        for (const QString& name : order)
            lines.append(name + u": "_s + QString::number(counts.value(name)));
        *Info = lines.join(u"\r\n"_s);
    }
    return total;
}

qint32 TKClass_MesdataData::COMPLEX_CollectSubDataTypeRecords(TKClass_MeasurementDataType& Root,
                                                              TKClass_Record& RootRecord,
                                                              TKMesdataReferences& References, QString* Info) const
{
    return COMPLEX_CollectSubDataTypeRecords(Root, QList<TKClass_Record*>{&RootRecord}, References, Info);
}

void TKClass_MesdataData::COMPLEX_InsertComplexDataTypeRecords(TPJO_Database& Database,
                                                               TKClass_MeasurementDataType& Root, bool ClearGlobalID,
                                                               const QString& INVID,
                                                               const TKMesdataReferences& References,
                                                               const TKClass_Record& RootRecord) const
{
    using namespace TK_MesdataData_impl;
    // The copies are written in one transaction: a failure part way leaves no root without its
    // sub records.
    TMesTransaction transaction(Database.ADOConnection());
    // One id is drawn and the others are counted up from it. With 100 drawn and three references,
    // the sub records get 100, 101 and 102 and the root gets 103.
    const qint32 first = Database.MEASUREMENTS_GetNewSMPID();
    const qint32 rootID = first + qint32(References.size());
    // Maps each original record to the id of its copy. It is complete before the first write, so a
    // parent's new id can be looked up whatever the position of its child.
    QHash<const TKClass_Record*, qint32> newIDs;
    newIDs.insert(&RootRecord, rootID);
    for (qsizetype i = 0; i < References.size(); ++i)
        newIDs.insert(References.at(i).Record, first + qint32(i));

    // Fields are addressed by position: 0 is the measuring-point id, 2 the sample id and 7 the
    // global id. The complete field list used for the scratch tables must keep these positions.
    const auto prepare = [&](TKClass_Record& copy, qint32 id) {
        copy.SetValue(0, INVID);
        copy.SetValue(2, QString::number(id));
        if (ClearGlobalID)
            copy.SetValue(7, QString());
    };
    TKOwned<TKClass_Table> rootScratch = TK_Kolvex::CreateRoot<TKClass_Table>();
    Root.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*rootScratch->GetFieldDefs(), dtfltp_CompleteTable);
    TKClass_Record* rootCopy = copyRecord(*rootScratch, RootRecord);
    prepare(*rootCopy, rootID);
    // The root is written before its sub records although it has the highest id, so no sub record
    // is ever inserted ahead of its parent.
    Database.MEASUREMENTS_RecordAction(Root, *rootCopy, tecmd_insert, msop_KeepSMPID);
    for (qsizetype i = 0; i < References.size(); ++i) {
        const TKMesdataReference& reference = References.at(i);
        TKClass_MeasurementDataType* type = reference.Holder ? reference.Holder->DataType() : nullptr;
        // A skipped entry leaves its number unused; the others are not shifted, since ids depend
        // on the position in References.
        if (!type || !reference.Record)
            continue;
        // Each record gets a fresh scratch table because the field list differs from one data type
        // to another.
        TKOwned<TKClass_Table> scratch = TK_Kolvex::CreateRoot<TKClass_Table>();
        type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*scratch->GetFieldDefs(), dtfltp_CompleteTable);
        TKClass_Record* copy = copyRecord(*scratch, *reference.Record);
        prepare(*copy, first + qint32(i));
        // Replaces the link to the old parent by the new id. In the example above, a child of the
        // first reference gets "100" and a direct child of the root "103"; a parent not in the map
        // also falls back to the root's id.
        copy->SetValue(6, QString::number(newIDs.value(reference.Parent, rootID)));
        Database.MEASUREMENTS_RecordAction(*type, *copy, tecmd_insert, msop_KeepSMPID);
    }
    // Reached only when all copies have been passed to the database; leaving the method earlier
    // skips the commit.
    transaction.Commit();
}

// Climbs one level per pass, the reverse of the collecting: a record with "20" in field 6 leads to
// the parent record with "20" in field 2, and so on until the type is no longer a sub data type. A
// null Record gives null, and a root's record is returned unchanged.
TKClass_Record* TKClass_MesdataData::COMPLEX_GetMasterRecord(TKClass_MeasurementDataType& DataType,
                                                             TKClass_Record* Record) const
{
    const TKClass_MeasurementDataType* type = &DataType;
    while (Record && type->INFO_IsSubDatType()) {
        const TKClass_MeasurementDataType* parent = type->INFO_GetParentDataType();
        const TKClass_MesdataDataType* holder = parent ? FindMesdataDataType(parent->Code()) : nullptr;
        // Also ends the climb for a sub data type that reports no parent type.
        if (!holder)
            return nullptr;
        const QString parentID = Record->GetValue(6);
        TKClass_Record* found = nullptr;
        const TKClass_Table* table = holder->DatTypTable();
        // An empty parent id is not searched for, as it could match a record without a sample id.
        // Found stays null then, which ends the outer loop with a null result.
        for (qsizetype i = 0; !parentID.isEmpty() && i < table->GetRecordCount() && !found; ++i) {
            if (table->GetRecord(i)->GetValue(2) == parentID)
                found = table->GetRecord(i);
        }
        Record = found;
        type = parent;
    }
    return Record;
}

QString TKClass_MesdataData::COMPLEX_GetMasterRecordINVID(TKClass_MeasurementDataType& DataType,
                                                          TKClass_Record* Record) const
{
    const TKClass_Record* master = COMPLEX_GetMasterRecord(DataType, Record);
    // An empty text stands for no master record, whether Record was null or a parent could not be
    // found.
    return master ? master->GetValue(0) : QString();
}

std::unique_ptr<IKolvexMeasurementDataLoader> CreateMesdataLoader(TPJO_Database& Database)
{
    // The caller owns the new loader, which is bound to this one database.
    return std::make_unique<TK_MesdataData_impl::TMesdataLoader>(Database);
}

void InstallMesdataLoader()
{
    // What is installed is the factory function, not a loader, so no database is needed at this
    // point.
    InstallKolvexMeasurementDataLoader(&CreateMesdataLoader);
}

void UninstallMesdataLoader()
{
    // Clears the entry only if it is still this factory, so one installed later by other code
    // stays in place.
    if (KolvexMeasurementDataLoaderFactory() == &CreateMesdataLoader)
        InstallKolvexMeasurementDataLoader(nullptr);
}

void RegisterMesdataClasses()
{
    // Each id must stay unique among the registered classes. The dynamic measurement data,
    // declared in its own header, is registered along with the three holder classes.
    RegisterModelClass<TKClass_MesdataDataType>(MesdataDataTypeClassID);
    RegisterModelClass<TKClass_MesdataDataTypes>(MesdataDataTypesClassID);
    RegisterModelClass<TKClass_MesdataData>(MesdataDataClassID);
    RegisterModelClass<TKClass_DynamicMeasurementData>(DynamicMeasurementDataClassID);
}
