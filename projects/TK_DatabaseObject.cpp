/*
 * Copies one object out of a project database into a self-contained model object, and inserts such
 * a model object, read from XML, into a project as a new object. Reading loads the measurements
 * first, then moves the object's filled tables over and hangs layer details and measurements on
 * the records they belong to, as record class data. Inserting takes this apart again: records get
 * new ids, layer details are gathered in one table, and measurements are written last under the
 * new ids. Checks run before the destination is filled, and the insert is undone as a whole when a
 * step fails.
 */
#include "projects/TK_DatabaseObject.h"

#include "config/TK_KolvexObjectParams.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/project/PJ_MeasurementDataLoader.h"
#include "db/project/PJ_MesTypes.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Database.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_ProjectParams.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MesdataInvidList.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

#include <memory>
#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;

namespace TK_DatabaseObject_impl {
namespace {

constexpr quint16 kMsgTableNotFound = 8502;   // "The table %s could not be found."
constexpr quint16 kMsgReadData = 6260;        // "Read data"
constexpr qint32 kRecordIDField = 1;          // RECID of an object table
constexpr qint32 kIntervalIDField = 2;        // the INVID of filters and samples
// A type 18 table has records that each own detail rows of type 19. An object whose structure
// knows no type 18 has its layers read from type 2 tables instead; see AddLayerData.
constexpr quint16 kLayerVersionType = 18;
constexpr quint16 kLayerDetailType = 19;
// Stamped on each measurement table when it is attached to its record.
constexpr quint16 kMeasurementTableType = 36;
// The register tables whose records have measurements, in the order they are visited.
constexpr quint16 kRegisterTypes[] = {1, 9, 8};

// Decides whether a table is worth carrying. For type 1 a table whose first record is empty counts
// as empty too; the record count is tested first, so record 0 is looked at only when it exists.
bool carriedTableEmpty(const TKClass_Table& table, quint16 tableType)
{
    if (tableType == 1)
        return table.GetRecordCount() == 0 || table.RecordEmpty(qsizetype(0));
    return table.GetRecordCount() == 0;
}

// A carried table keeps its record ids in its records and travels without field definitions.
void prepareCarriedTable(TKClass_Table& table, qint32 recordIDField)
{
    // The ids are written into the field at this index; a negative index leaves the values as they
    // are.
    if (recordIDField >= 0)
        table.GetTableData()->RecordIDs_ToValues(recordIDField);
    // Without field definitions the values can be read by index only. InsertMeasurements therefore
    // rebuilds the definitions from the carried measurement description when it has to match
    // values by name.
    table.GetTableStructure()->FreeObject(TKClass_TableStructure::ObjFieldDefs);
}

// The data type codes the measuring-point type offers in the description (none for an unknown
// type).
QStringList dataTypesOf(const TKClass_MeasurementDescription& description, const QString& invType)
{
    const TKClass_MeasurementInvType* type = description.GetInvTypes()->FindInvType(invType);
    return type ? type->GetDataTypes() : QStringList();
}

// Fills with zeros on the left and never cuts: 7 with 4 digits gives "0007", while 12345 stays
// "12345".
QString padded(qint64 value, int digits)
{
    return QString::number(value).rightJustified(digits, u'0');
}

// Does not return, so callers may use the tested pointer right after the check. The message takes
// a descriptor or a table name, whichever the caller has at hand.
[[noreturn]] void raiseTableMissing(const QString& table)
{
    throw EKolvexError::CreateResFmt(kMsgTableNotFound, {table});
}

// The record's measurements, when its class data carries them.
// The codes with those of their sub data types (any level) after each, once each.
QStringList withSubDataTypes(const TKClass_MeasurementDescription& description, const QStringList& codes)
{
    // For codes A and B, where the tree of A holds A and A1 and B is unknown, the result is A, A1,
    // B. The order matters to the caller, which attaches the tables in this sequence.
    QStringList result;
    for (const QString& code : codes) {
        TKClass_MeasurementDataType* type = description.DATATYPE_COMPLEX_FindDataType(code);
        const QList<TKClass_MeasurementDataType*> tree =
            type ? type->COMPLEX_GetPointer() : QList<TKClass_MeasurementDataType*>{};
        // A code with no tree, because it is unknown or its tree is empty, is kept as it stands.
        // Otherwise the tree supplies the codes. Comparison ignores case, so "ab" after "AB" adds
        // nothing.
        if (tree.isEmpty() && !result.contains(code, Qt::CaseInsensitive))
            result.append(code);
        for (const TKClass_MeasurementDataType* item : tree) {
            if (!result.contains(item->Code(), Qt::CaseInsensitive))
                result.append(item->Code());
        }
    }
    return result;
}

// The code of the root data type above the data type (its own for a root).
QString rootCodeOf(const TKClass_MeasurementDataType& type)
{
    const TKClass_MeasurementDataType* root = &type;
    // Climbs one parent at a time. A sub data type without a parent ends the climb and counts as
    // its own root.
    while (root->INFO_IsSubDatType() && root->INFO_GetParentDataType())
        root = root->INFO_GetParentDataType();
    return root->Code();
}

// A record has a single class data slot, which can hold measurements (a collection of tables),
// layer details (one table) or other data of its own. This returns none when the slot holds
// something other than a collection of tables.
TKClass_Tables* measurementsOf(const TKClass_Record& record)
{
    return ObjectAs<TKClass_Tables>(record.RecordClassData());
}

// The record's layer details, when its class data carries them.
TKClass_Table* layerDetailsOf(const TKClass_Record& record)
{
    // The class alone is not enough: a table of another type in the slot is not taken for layer
    // details.
    auto* table = ObjectAs<TKClass_Table>(record.RecordClassData());
    return table && table->GetTableType() == kLayerDetailType ? table : nullptr;
}

// One write transaction on the database's connection (a savepoint inside an open one), rolled
// back unless committed; none on Access connections, which run without them here.
class TInsertTransaction {
public:
    // Must be created before the first write that is to be undone on failure. The connection
    // belongs to the database, which has to outlive this object.
    explicit TInsertTransaction(TPJO_Database& database)
        : FConnection(database.ADOConnection())
    {
        // From here on a null connection means "no transaction": Commit then merely sets its flag,
        // the destructor does nothing, and Active tells the caller to clean up by itself.
        if (FConnection && FConnection->IsAccess())
            FConnection = nullptr;
        if (FConnection)
            FConnection->BeginTransaction(true);
    }
    // Runs on each way out of the scope, exceptions included, so a caller that leaves without
    // Commit gets the rollback without further code.
    ~TInsertTransaction()
    {
        if (FConnection && !FCommitted)
            FConnection->Rollback();
    }
    TInsertTransaction(const TInsertTransaction&) = delete;
    TInsertTransaction& operator=(const TInsertTransaction&) = delete;
    bool Active() const { return FConnection != nullptr; }
    // The flag is set only after the connection has committed. If that commit throws, the flag is
    // still false and the destructor rolls back. A second call does nothing.
    void Commit()
    {
        if (FConnection && !FCommitted)
            FConnection->Commit();
        FCommitted = true;
    }

private:
    TKDO_ADOConnection* FConnection;
    bool FCommitted = false;
};

// Turns a project without a database into an exception, so callers can work with a reference and
// need no null test.
TPJO_Database& databaseOf(const TKClass_DatabaseProject& project)
{
    TPJO_Database* database = project.Database();
    if (!database)
        throw std::logic_error("the project is bound to no database");
    return *database;
}

} // namespace
} // namespace TK_DatabaseObject_impl

using namespace TK_DatabaseObject_impl;

// ---------------------------------------------------------------------------------------------
// Schema

void TKClass_DatabaseObject::InitProperties()
{
    // The base class sets up its own properties before the four sub-objects of this class are
    // added.
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_KolvexObjectParams>(), ObjParams);
    InitKolvexClass(ClassOf<TKClass_ObjectTypeDefinitions>(), ObjObjectTypeDefinitions);
    InitKolvexClass(ClassOf<TKClass_MeasurementDescription>(), ObjMeasurementDescription);
    InitKolvexClass(ClassOf<TKClass_Tables>(), ObjDataTables);
}

// The loaded measurements are a working store held in a member, apart from the properties set up
// in InitProperties. They are filled by CheckLoadMeasurements and emptied table by table as
// CheckAddMeasurements moves tables out.
void TKClass_DatabaseObject::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FLoadedMeasurements = TK_Kolvex::CreateRoot<TKClass_MesdataInvidList>();
}

void TKClass_DatabaseObject::FreeRuntimeFields()
{
    // Released before the base class clears up, the reverse of the order in InitRuntimeFields.
    FLoadedMeasurements.reset();
    TK_Kolvex::FreeRuntimeFields();
}

TKClass_KolvexObjectParams* TKClass_DatabaseObject::Params() const
{
    return GetObjectAs<TKClass_KolvexObjectParams>(ObjParams);
}

TKClass_ObjectTypeDefinitions* TKClass_DatabaseObject::ObjectTypeDefinitions() const
{
    return GetObjectAs<TKClass_ObjectTypeDefinitions>(ObjObjectTypeDefinitions);
}

TKClass_MeasurementDescription* TKClass_DatabaseObject::MeasurementDescription() const
{
    return GetObjectAs<TKClass_MeasurementDescription>(ObjMeasurementDescription);
}

TKClass_Tables* TKClass_DatabaseObject::DataTables() const
{
    return GetObjectAs<TKClass_Tables>(ObjDataTables);
}

TKClass_MesdataInvidList* TKClass_DatabaseObject::LoadedMeasurements() const
{
    // The cast relies on InitRuntimeFields, which creates this member as a
    // TKClass_MesdataInvidList. The caller gets a pointer that it does not own.
    return static_cast<TKClass_MesdataInvidList*>(FLoadedMeasurements.get());
}

// The descriptor of the first object type, or an empty string when there are no definitions or no
// first type. InsertIntoDatabase refuses data for which this is empty.
QString TKClass_DatabaseObject::ObjectDescriptor() const
{
    const TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions();
    const TKClass_ObjectType* first = definitions ? definitions->ObjectType(0) : nullptr;
    return first ? first->Descriptor() : QString();
}

// ---------------------------------------------------------------------------------------------
// Reading

void TKClass_DatabaseObject::CheckLoadMeasurements(TPJO_Database& Database, TKClass_KolvexObject& KolvexObject)
{
    // Collects the measuring-point ids of the object for each register type and loads their values
    // into LoadedMeasurements, keyed by id. It has to run while the object still has its tables,
    // because Build moves them away.
    TKClass_MeasurementDescription& description = Database.DatabaseINV();
    std::unique_ptr<IKolvexMeasurementDataLoader> loader;
    for (const quint16 tableType : kRegisterTypes) {
        const QString invType = KolvexObject.INVID_GetTableInvType(tableType);
        // A register type without a measuring-point type in this object has no measurements to
        // load.
        if (invType.isEmpty())
            continue;
        TStringList ids;
        KolvexObject.INVID_PrepareINVIDs(tableType, ids);
        const QStringList codes = dataTypesOf(description, invType);
        if (ids.Count() == 0 || codes.isEmpty())
            continue;
        // Created for the first register type that has both ids and data types, then shared by the
        // following ones. An object without measurements never creates a loader.
        if (!loader)
            loader = KolvexMeasurementDataLoader(Database);
        TStringList types;
        for (const QString& code : codes)
            types.Add(code);
        LoadedMeasurements()->LoadDataGraphic(*loader, ids, types, ivllo_LoadComplexSubDatTypes);
    }
}

void TKClass_DatabaseObject::CheckAddMeasurements(TPJO_Database& Database, TKClass_KolvexObject& KolvexObject,
                                                  TKClass_Record& Record, quint16 TableType)
{
    // Finds the id under which the record's measurements were loaded: the location's id for type
    // 1, the value of field 2 for types 8 and 9. For any other type it stays empty and nothing is
    // attached.
    QString invid;
    if (TableType == 1)
        invid = KolvexObject.INVID_GetLocationINVID();
    else if (TableType == 8 || TableType == 9)
        invid = Record.GetValue(kIntervalIDField);
    TKClass_Tables* loaded = invid.isEmpty() ? nullptr : LoadedMeasurements()->FindInvid(invid);
    if (!loaded)
        return;
    TKClass_MeasurementDescription& description = Database.DatabaseINV();
    // Created with the first table that holds records, so a record without values gets no class
    // data at all.
    TKOwned<TKClass_Tables> carried;
    for (const QString& code : withSubDataTypes(description, dataTypesOf(description, KolvexObject.INVID_GetTableInvType(TableType)))) {
        // Sub data types have tables of their own, which is why the codes are expanded first.
        // Tables without records stay behind in the loaded list.
        TKClass_Table* table = loaded->FindTableByDescriptor(code);
        if (!table || table->GetRecordCount() == 0)
            continue;
        if (!carried)
            carried = TK_Kolvex::CreateRoot<TKClass_Tables>();
        carried->MoveCollectionItemFrom(loaded, table);
        table->GetTableStructure()->FreeObject(TKClass_TableStructure::ObjFieldDefs);
        TKClass_TableDescription* tableDescription = table->GetTableStructure()->Description();
        // CheckInsertable and InsertMeasurements use this name in their error message. A code the
        // description does not know keeps the name the table came with.
        if (const TKClass_MeasurementDataType* dataType = description.DATATYPE_COMPLEX_FindDataType(code))
            tableDescription->SetTab_Name(dataType->Name());
        tableDescription->SetTab_Type(kMeasurementTableType);
    }
    // Ownership passes to the record. The carried tables now travel, and are freed, with it.
    if (carried)
        Record.SetRecordClassData(carried.release());
}

void TKClass_DatabaseObject::AddObjectTables(TPJO_Database& Database, TKClass_KolvexObject& KolvexObject,
                                             quint16 TableType)
{
    TKClass_Tables* tables = KolvexObject.GetDataTables();
    bool first = true;
    // The index advances only past tables that stay. A moved table leaves the collection and the
    // next one slides into its place: with tables 0, 1, 2 and table 0 moved, the old table 1 is
    // visited next at index 0.
    for (qsizetype i = 0; tables && i < tables->Count();) {
        TKClass_Table* table = tables->Table(i);
        if (!table || table->GetTableType() != TableType || carriedTableEmpty(*table, TableType)) {
            ++i;
            continue;
        }
        DataTables()->MoveCollectionItemFrom(tables, table);
        prepareCarriedTable(*table, kRecordIDField);
        // The location has one measuring-point id, so its measurements go to the first record of
        // the first carried table. Tables of type 9 have an id per record, so each record is
        // looked up separately below.
        if (TableType == 1 && first)
            CheckAddMeasurements(Database, KolvexObject, *table->GetRecord(0), 1);
        if (TableType == 9) {
            for (qsizetype r = 0; r < table->GetRecordCount(); ++r)
                CheckAddMeasurements(Database, KolvexObject, *table->GetRecord(r), 9);
        }
        first = false;
    }
}

void TKClass_DatabaseObject::AddLayerData(TPJO_Database& Database, TKClass_KolvexObject& KolvexObject)
{
    // Without a type 18 structure the layers are plain type 2 tables and are carried like any
    // others. With one, an object that has no version records carries no layer data, and type 2 is
    // not consulted.
    if (!KolvexObject.TABLES_FindStructure(kLayerVersionType)) {
        AddObjectTables(Database, KolvexObject, 2);
        return;
    }
    TKClass_Table* versions = KolvexObject.TABLES_FindTableByType(kLayerVersionType);
    if (!versions || versions->GetRecordCount() == 0)
        return;
    const TKClass_TableStructure* detailStructure = KolvexObject.TABLES_FindStructure(kLayerDetailType);
    for (qsizetype r = 0; r < versions->GetRecordCount(); ++r) {
        TKClass_Record* record = versions->GetRecord(r);
        // The lookup goes through the object by version record, so it is done while the version
        // table still belongs to the object; that table is moved only after the loop.
        TKClass_Table* details = KolvexObject.TTABS_GetDetailTabByRegisterRecord(kLayerVersionType, record);
        if (!details || details->GetRecordCount() == 0)
            continue;
        // The record receives a copy because the detail table itself is taken out of the object's
        // list. Versions without detail rows keep their class data as it was.
        TKOwned<TK_Kolvex> copy = details->CreateCopy();
        auto* carried = static_cast<TKClass_Table*>(copy.get());
        // The detail table leaves the object's detail list.
        details->RemoveFromCollection();
        prepareCarriedTable(*carried, kRecordIDField);
        // Takes the description from the object's own structure for type 19. layerDetailsOf later
        // recognises the details by that table type.
        if (detailStructure)
            carried->GetTableStructure()->Description()->AssignClass(detailStructure->Description());
        record->SetRecordClassData(copy.release());
    }
    DataTables()->MoveCollectionItemFrom(KolvexObject.GetDataTables(), versions);
    prepareCarriedTable(*versions, kRecordIDField);
}

// Fills this object from the loaded one and takes tables out of it, so KolvexObject is no longer
// complete afterwards. CheckLoadMeasurements must have run before, as the tables attached here
// come from LoadedMeasurements.
void TKClass_DatabaseObject::Build(TPJO_Database& Database, TKClass_KolvexObject& KolvexObject)
{
    Params()->AssignClass(KolvexObject.GetParams());
    ObjectTypeDefinitions()->AssignClass(KolvexObject.GetObjectTypeDefinitions());
    if (TKClass_ObjectType* first = ObjectTypeDefinitions()->ObjectType(0))
        first->FreeObject(TKClass_ObjectType::ObjObjectTypeVars);

    TKClass_MeasurementDescription& source = Database.DatabaseINV();
    TKClass_MeasurementDescription* carried = MeasurementDescription();
    for (const quint16 tableType : kRegisterTypes) {
        const QString invType = KolvexObject.INVID_GetTableInvType(tableType);
        const TKClass_MeasurementInvType* type = invType.isEmpty() ? nullptr : source.GetInvTypes()->FindInvType(invType);
        // Register types may share a measuring-point type; it is copied once. The same holds for
        // the data types below, which several measuring-point types may offer.
        if (!type || carried->GetInvTypes()->FindInvType(invType))
            continue;
        carried->GetInvTypes()->AddClassCopyToCollection(type);
        for (const QString& code : type->GetDataTypes()) {
            // Copies are made of root data types only. A code that is not found among the roots is
            // passed over.
            const TKClass_MeasurementDataType* dataType = source.DATATYPE_ROOT_FindDataType(code);
            if (dataType && !carried->DATATYPE_ROOT_FindDataType(code))
                carried->GetDataTypes()->AddClassCopyToCollection(dataType);
        }
    }

    AddObjectTables(Database, KolvexObject, 1);
    AddLayerData(Database, KolvexObject);
    AddObjectTables(Database, KolvexObject, 9);
}

// Returns an object that the caller owns. The source object lives only in this method: its
// measurements are loaded first, then Build moves its tables into the result.
TKOwned<TKClass_DatabaseObject> TKClass_DatabaseObject::ReadFromProject(TKClass_DatabaseProject& Project, qint16 LocID)
{
    TKOwned<TKClass_DatabaseObject> result = TK_Kolvex::CreateRoot<TKClass_DatabaseObject>();
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    Project.OBJECT_Load(*object, LocID, TLTO_TabSet(), TLTO_TabSet());
    TPJO_Database& database = databaseOf(Project);
    result->CheckLoadMeasurements(database, *object);
    result->Build(database, *object);
    return result;
}

// ---------------------------------------------------------------------------------------------
// Inserting

void TKClass_DatabaseObject::CheckInsertable(const TKClass_DatabaseProject& Destination,
                                             TKClass_KolvexObject& KolvexObject) const
{
    // Only reads and throws at the first obstacle, so it can run on a mere probe object before
    // anything is added, and once more at the start of InsertObject_Prepare.
    const TKClass_Tables* tables = DataTables();
    const TKClass_MeasurementDescription& destination = databaseOf(Destination).DatabaseINV();
    const TKClass_MeasurementDescription* carried = MeasurementDescription();
    const auto checkMeasurements = [&](const TKClass_Record& record) {
        const TKClass_Tables* measurements = measurementsOf(record);
        for (qsizetype m = 0; measurements && m < measurements->Count(); ++m) {
            const QString code = measurements->Table(m)->GetDescriptor();
            // Both sides must know the data type: the destination to store the values, the carried
            // description to interpret tables that travel without field definitions.
            if (!destination.DATATYPE_COMPLEX_FindDataType(code) || !carried->DATATYPE_COMPLEX_FindDataType(code))
                raiseTableMissing(measurements->Table(m)->GetTableStructure()->Description()->Tab_Name());
        }
    };
    for (qsizetype i = 0; i < tables->Count(); ++i) {
        const TKClass_Table* source = tables->Table(i);
        if (!source || source->GetRecordCount() == 0)
            continue;
        const QString descriptor = source->GetDescriptor();
        const TKClass_TableStructure* structure = KolvexObject.TABLES_FindStructure(descriptor);
        if (!structure)
            raiseTableMissing(descriptor);
        // Layer versions are of use only with a place for their details, so a destination that
        // knows the version table but not type 19 is refused too.
        if (structure->Description()->Tab_Type() == kLayerVersionType && !KolvexObject.TABLES_FindStructure(kLayerDetailType))
            raiseTableMissing(descriptor);
        // Applies to tables whose records get an id of their own, with a field index above 0. The
        // record number is part of that id, written with at least three digits.
        if (structure->ShouldCreateINVID() > 0 && source->GetRecordCount() > MaxIntervalRecords)
            throw EKolvexError::CreateStrFmt(
                0, u"The table %s holds %d records; an object's interval table can take at most %d."_s,
                {descriptor, qint64(source->GetRecordCount()), qint64(MaxIntervalRecords)});
        for (qsizetype r = 0; r < source->GetRecordCount(); ++r)
            checkMeasurements(*source->GetRecord(r));
    }
}

void TKClass_DatabaseObject::InsertMeasurements(TKClass_DatabaseProject& Destination, TKClass_Tables& Measurements,
                                                const QString& INVID) const
{
    TPJO_Database& database = databaseOf(Destination);
    std::unique_ptr<IKolvexMeasurementDataLoader> loader;
    // Root codes already written for this id. A complex type may show up as several tables, one
    // for each of its sub data types, but is inserted once.
    QStringList complexDone;
    for (qsizetype m = 0; m < Measurements.Count(); ++m) {
        TKClass_Table* source = Measurements.Table(m);
        const QString code = source->GetDescriptor();
        TKClass_MeasurementDataType* target = database.DatabaseINV().DATATYPE_COMPLEX_FindDataType(code);
        TKClass_MeasurementDataType* carried = MeasurementDescription()->DATATYPE_COMPLEX_FindDataType(code);
        if (!target || !carried)
            raiseTableMissing(source->GetTableStructure()->Description()->Tab_Name());
        // The table may belong to a sub data type, so the climb to the root decides between the
        // two ways of inserting.
        const QString rootCode = rootCodeOf(*carried);
        TKClass_MeasurementDataType* carriedRoot = MeasurementDescription()->DATATYPE_ROOT_FindDataType(rootCode);
        if (carriedRoot && carriedRoot->INFO_HasSubDataTypes()) {
            // A complex data type goes whole, its sub records linked to their new parents.
            if (complexDone.contains(rootCode, Qt::CaseInsensitive))
                continue;
            complexDone.append(rootCode);
            TKClass_MeasurementDataType* targetRoot = database.DatabaseINV().DATATYPE_ROOT_FindDataType(rootCode);
            if (!targetRoot)
                raiseTableMissing(carriedRoot->Name());
            if (!loader)
                loader = KolvexMeasurementDataLoader(database);
            loader->InsertComplexDataType(*carriedRoot, Measurements, *targetRoot, INVID);
            continue;
        }
        // The values are matched by field name: the destination may order its parameters
        // differently.
        TKOwned<TKClass_FieldDefs> sourceFields = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
        // The source fields come from the carried description, the target fields from the
        // destination's; AddValuesByName pairs the two.
        carried->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*sourceFields, dtfltp_CompleteTable);
        TKOwned<TKClass_Table> converted = TK_Kolvex::CreateRoot<TKClass_Table>();
        target->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*converted->GetFieldDefs(), dtfltp_CompleteTable);
        for (qsizetype r = 0; r < source->GetRecordCount(); ++r) {
            TKClass_Record* record = converted->AppendRecord();
            record->AddValuesByName(source->GetRecord(r), sourceFields.get());
            // Written after the values are copied, so that the new id is the one that stays in
            // field 0.
            record->SetValue(0, INVID);
        }
        database.MEASUREMENTS_InsertTable(*target, *converted, kMsgReadData, msop_NewSMPID);
    }
}

// Fills KolvexObject from the carried tables and, with WriteToDatabase, saves it and then its
// measurements. Without that flag the object is filled in memory only and no measurements are
// written.
void TKClass_DatabaseObject::InsertObject_Prepare(TKClass_DatabaseProject& Destination,
                                                  TKClass_KolvexObject& KolvexObject, bool WriteToDatabase)
{
    CheckInsertable(Destination, KolvexObject);
    const TKClass_KolvexObjectParams* params = KolvexObject.GetParams();
    TKClass_Table* details = nullptr;
    // The measurement tables stay owned by the carried records. They are only noted here with
    // their new id, since they are written after the object itself has been saved.
    QList<std::pair<TKClass_Tables*, QString>> measurements;
    QList<TKClass_Table*> filled;
    QList<TKClass_Table*> withClassData;
    TKClass_Tables* tables = DataTables();
    for (qsizetype i = 0; i < tables->Count(); ++i) {
        TKClass_Table* source = tables->Table(i);
        // A table's own class data (a configurable ground description) is data even without
        // records.
        const TK_Kolvex* ownData = source ? source->GetTableClassData() : nullptr;
        const bool carriesClassData = ownData && !source->GetEmptyTableClassData();
        if (!source || (source->GetRecordCount() == 0 && !carriesClassData))
            continue;
        TKClass_Table* target = KolvexObject.TABLES_TableNeeded(source->GetDescriptor());
        if (!target)
            raiseTableMissing(source->GetDescriptor());
        const TKClass_TableStructure* structure = target->GetTableStructure();
        // Class data is handed over as a copy, and only where the destination's table is of a kind
        // that has it.
        if (carriesClassData && structure->Description()->IsClassData()) {
            target->SetTableClassData(ownData->CreateCopy().release());
            withClassData.append(target);
        }
        // A table with class data alone ends here; it is in withClassData but not in filled.
        if (source->GetRecordCount() == 0)
            continue;
        if (structure->Description()->Tab_Type() == kLayerVersionType && !details) {
            details = KolvexObject.TABLES_TableNeeded(kLayerDetailType);
            if (!details)
                raiseTableMissing(source->GetDescriptor());
        }
        // Tells how the records are identified: an index above 0 is the field for an id built per
        // record, 0 means the location's own id, and a negative value means no id.
        const qint32 invidField = structure->ShouldCreateINVID();
        QString base;
        if (invidField == 0)
            KolvexObject.LocRegUpdate = true;
        else if (invidField > 0)
            base = params->ProjectID() + padded(params->LOCID(), 4) + structure->Description()->Tab_InvestigationType();

        TKClass_TableData* data = target->GetTableData();
        // The carried records replace what the target table holds and are numbered from 1; the ids
        // they had in the source are not reused as RecordID.
        data->ClearRecords();
        for (qsizetype r = 0; r < source->GetRecordCount(); ++r) {
            TKClass_Record* from = source->GetRecord(r);
            TKClass_Record* to = data->AppendRecord();
            to->AssignValues(from);
            // Class data of the record's own (a configurable ground description) goes with it;
            // layer details and measurements are taken apart below.
            if (const TK_Kolvex* own = from->RecordClassData(); own && !layerDetailsOf(*from) && !measurementsOf(*from))
                to->SetRecordClassData(own->CreateCopy().release());
            to->RecordID = qint32(r + 1);
            to->SetRecordState(trst_update);
            QString invid;
            if (invidField > 0) {
                invid = base + padded(r + 1, 3);
                to->SetValue(invidField, invid);
            } else if (invidField == 0) {
                invid = KolvexObject.INVID_GetLocationINVID();
            }
            // The details of all versions go into one table. Their order follows the version
            // records, then the rows within each version.
            if (const TKClass_Table* layerDetails = layerDetailsOf(*from); layerDetails && details) {
                for (qsizetype d = 0; d < layerDetails->GetRecordCount(); ++d)
                    details->AppendRecord()->AssignValues(layerDetails->GetRecord(d));
            }
            // Measurements need an id to be stored under, so those of a record without one are
            // left out.
            if (TKClass_Tables* carried = measurementsOf(*from); carried && !invid.isEmpty())
                measurements.append({carried, invid});
        }
        filled.append(target);
    }
    // Numbered only after all versions are in, so the ids run through: versions with 3 and 2 rows
    // give 1 to 5.
    if (details) {
        TKClass_TableData* data = details->GetTableData();
        for (qsizetype d = 0; d < data->RecordCount(); ++d)
            data->Record(d)->RecordID = qint32(d + 1);
        data->RecordIDs_SetAllRecordsAsNewInserted();
        filled.append(details);
    }
    for (TKClass_Table* table : std::as_const(filled))
        table->STATE_CalculateUpdated();
    // Tables that got nothing but class data are not among the recalculated ones, so their change
    // is flagged directly.
    for (TKClass_Table* table : std::as_const(withClassData))
        table->GetTableData()->WasUpdateC = true;
    if (WriteToDatabase) {
        // The object is saved before its measurements, which refer to the ids given above.
        Destination.OBJECT_SaveUpdates(KolvexObject, false);
        for (const auto& [carried, invid] : std::as_const(measurements))
            InsertMeasurements(Destination, *carried, invid);
    }
    KolvexObject.LocRegUpdate = false;
}

void TKClass_DatabaseObject::InsertObject(TKClass_DatabaseProject& Destination, TKClass_KolvexObject& KolvexObject)
{
    InsertObject_Prepare(Destination, KolvexObject, true);
}

// Returns the id of the new object: the project id followed by its number with at least four
// digits. With no destination project the object goes into the database on its own, which requires
// location ids that are unique across the database.
QString TKClass_DatabaseObject::InsertIntoDatabase(TPJO_Database& Database, TKClass_ProjectParams* DestinationProject,
                                                   const QString& ObjectData)
{
    if (!DestinationProject && !Database.UniqueLocationID())
        throw std::runtime_error("IERR_InsertDatabaseObject");
    TKOwned<TKClass_DatabaseObject> carried = TK_Kolvex::CreateRoot<TKClass_DatabaseObject>();
    {
        // The block keeps this scope object alive for the load only. Layer details and
        // measurements are stored as class data of the records, so they are part of what is read
        // here.
        const TKRecordClassDataReadScope classData;
        carried->LoadFromClassXMLString(ObjectData);
    }
    const QString objectType = carried->ObjectDescriptor();
    if (objectType.isEmpty())
        throw EKolvexError::CreateStr(u"The object data names no object type."_s);

    // Owns the project only when none was given. A project taken from the database list belongs to
    // that list, so project is a plain pointer in both cases.
    TKOwned<TKClass_DatabaseProject> temporary;
    TKClass_DatabaseProject* project = nullptr;
    // Stays -1 when a destination project is given; otherwise it is replaced by the id obtained
    // from the database.
    qint16 locID = -1;
    if (DestinationProject) {
        TKClass_Databases* list = GetDatabases();
        if (!list)
            throw std::logic_error("TKClass_DatabaseObject::InsertIntoDatabase: no database list");
        project = ObjectAs<TKClass_DatabaseProject>(list->ProjectNeeded(*DestinationProject));
        if (!project)
            throw std::logic_error("TKClass_DatabaseObject::InsertIntoDatabase: the project is of no known class");
    } else {
        temporary = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
        project = temporary.get();
        locID = qint16(project->PROJECT_UniqueObjectIDNeeded(Database));
    }
    if (!project->CanAddLocation())
        throw EKolvexError::CreateRes(2621);

    // Everything the data asks of the destination is checked before the object is added.
    {
        // A stand-alone object with number 0, set up for the same object type, gives
        // CheckInsertable the table structures to test against. It is dropped at the end of the
        // block.
        TKOwned<TKClass_KolvexObject> probe = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        project->PROJECT_RegisterLocType(objectType, nullptr, true);
        probe->RUNTIME_InitialisationNewInProject(project, 0, project->DatabaseOTD(), objectType);
        carried->CheckInsertable(*project, *probe);
    }

    // Anything that is not imperial is added as metric.
    const TUnitType units =
        carried->Params()->GetObjectTypeUnits() == tkotu_imperial ? tuc_imperial : tuc_metric;
    // The object and all it carries go in as one transaction where the database has them; a
    // failure rolls it back. Without transactions the new object is deleted again.
    TPJO_Database& target = databaseOf(*project);
    // Runs before the transaction is opened, so a rollback below does not undo it.
    target.TABLES_CheckObjectTypeLOCTables(objectType);
    TInsertTransaction transaction(target);
    // Outside the try block on purpose of order: if this call throws there is no number to delete
    // yet, and the transaction's destructor does the undoing.
    const qint16 number = project->OBJECT_AddNew(objectType, units, locID, false);
    try {
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        object->RUNTIME_InitialisationNewInProject(project, number, project->DatabaseOTD(), objectType);
        carried->InsertObject(*project, *object);
        // The last step that can fail. Until it succeeds, leaving the block by an exception undoes
        // the new object with its tables and measurements.
        transaction.Commit();
    } catch (...) {
        // With an active transaction nothing is deleted here, as the destructor rolls back while
        // the exception passes on. Otherwise the object is deleted by its number.
        if (!transaction.Active()) {
            try {
                project->OBJECT_DeleteObject(number, TPJ_DeleteObjectOptions());
            } catch (const std::exception&) {
                // The failure of the insert is the one to report.
            }
        }
        throw;
    }
    return project->ProjectID() + padded(number, 4);
}

// ---------------------------------------------------------------------------------------------

void RegisterDatabaseObjectClasses()
{
    RegisterModelClass<TKClass_DatabaseObject>(DatabaseObjectClassID);
}
