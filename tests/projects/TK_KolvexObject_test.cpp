/*
 * Checks the project object from outside: how it finds, creates, counts and removes its tables,
 * how it tracks changes, and how it is written to and read from a class stream. Most tests take an
 * object from NewTestObject, add tables through the TABLES_ methods and read the result back
 * through the same object. A table is reachable through the lookups when a checked structure of
 * the object's type definition describes it, so several tests alter structures after creating
 * tables. The stream tests build on filledObject and saved, or on stored records read by
 * legacyFixture, and also watch the global text mode.
 */
#include "projects/TK_KolvexObject.h"

#include "projects/KolvexObjectStart.h"

#include "config/ClassIDRegistry.h"
#include "config/KolvexStartupSteps.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStream.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/model/TK_Stream.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tables/TK_Tables.h"

#include "tests/projects/KolvexObjectTestClasses.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QFile>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Adds nothing to the fixture; it gives the tests their suite name. GoogleTest builds a new
// instance for each TEST_F, so members of the fixture do not carry over from one test to the next.
class KolvexObjectTest : public KolvexObjectFixture {};

// Works on one of the object's temporary sets (SVTabs, NMTabs, RTTabs), passed by reference
// because a new object has no set yet. The first call creates the collection and later calls add
// to it, so two calls with SV_V0001 and SV_V0003 leave both tables in one set.
TKClass_Table* addTemporaryTable(TKOwned<TKClass_Tables>& tables, const QString& descriptor)
{
    if (!tables)
        tables = TK_Kolvex::CreateRoot<TKClass_Tables>();
    // The cast relies on the collection creating the class it was asked for, which is the table
    // class named in the argument.
    auto* table = static_cast<TKClass_Table*>(tables->AddClassToCollection(TK_KolvexClass::Of<TKClass_Table>()));
    // The descriptor is written straight into the table's own structure; no entry in the object's
    // type definition is involved, which is what sets these tables apart from those of
    // TABLES_CreateObjectTable.
    table->GetTableStructure()->Description()->SetTab_Desc(descriptor);
    return table;
}

QString descriptorOf(const TKClass_Table* table)
{
    return table ? table->GetDescriptor() : u"<none>"_s;
}

// An inserted record carries the update state, a loaded one does not.
TKClass_Record* appendRecord(TKClass_Table& table, const QString& value, bool inserted = false)
{
    // The number handed over is the record count plus one: 1 for an empty table, 2 for the next
    // record. The value goes to field index 2, which is where the tests read it again with
    // GetValue(2).
    TKClass_Record* record = table.GetTableData()->AppendRecord(qint32(table.GetRecordCount() + 1), inserted);
    record->SetValue(2, value);
    return record;
}

// An object without any type definition must answer queries quietly: lookups give null, counts
// give 0 and names are empty. The first three checks are ASSERTs because the lines after them
// dereference one of the children.
TEST_F(KolvexObjectTest, NewObjectHasEmptyChildrenAndClearedRuntimeFields)
{
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    ASSERT_NE(object->GetParams(), nullptr);
    ASSERT_NE(object->GetObjectTypeDefinitions(), nullptr);
    ASSERT_NE(object->GetDataTables(), nullptr);
    EXPECT_EQ(object->GetDataTables()->Count(), 0);
    EXPECT_EQ(object->GetObjectDescriptor(), QString());
    EXPECT_EQ(object->GetObjectTypeName(), QString());
    EXPECT_EQ(object->ActConversionType, uvc_NoConversion);
    EXPECT_FALSE(object->UnitsConverted);
    EXPECT_EQ(object->SVTabs, nullptr);
    EXPECT_EQ(object->ParentProject, nullptr);
    EXPECT_FALSE(object->GetObjectReadOnly());
    EXPECT_EQ(object->TABLES_FindGenDataStructure(), nullptr);
    EXPECT_EQ(object->TABLES_FindTable(u"GD_MAIN"_s), nullptr);
    EXPECT_EQ(object->TABLES_GetRecordCount(u"GD_MAIN"_s), 0);
}

// Project and object number come from the parameters, descriptor and type name from the object
// type.
TEST_F(KolvexObjectTest, IdentityComesFromParamsAndFirstObjectType)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    EXPECT_EQ(object->GetObjectDescriptor(), u"TESTBOR"_s);
    EXPECT_EQ(object->GetObjectTypeName(), u"Test borehole"_s);
    EXPECT_EQ(object->GetProjectID(), u"AB1234"_s);
    EXPECT_EQ(object->GetObjectID(), 7u);
    EXPECT_FALSE(object->GetIsSEP3());
    // GetIsSEP3 follows the current descriptor of the object type. Changing it on the living
    // object is enough to turn the answer from false to true.
    object->GetObjectType()->SetDescriptor(u"abdbSep3"_s);
    EXPECT_TRUE(object->GetIsSEP3());
}

// Two independent causes make the object read-only: converted units and the register options.
TEST_F(KolvexObjectTest, ReadOnlyByRegisterOptionOrUnitConversion)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    EXPECT_FALSE(object->GetObjectReadOnly());
    object->UnitsConverted = true;
    EXPECT_TRUE(object->GetObjectReadOnly());   // register options allow editing
    // Must be cleared before the options are tried, since converted units alone would keep the
    // object read-only and hide the effect of the options. After that, 0x1 locks the object and
    // 0x2 leaves it editable.
    object->UnitsConverted = false;
    object->SetLocRegOptions(0x1);
    EXPECT_TRUE(object->GetObjectReadOnly());
    object->SetLocRegOptions(0x2);
    EXPECT_FALSE(object->GetObjectReadOnly());
}

// Lookups by descriptor and by type over structures present, checked or removed and tables
// present: which table is found.
TEST_F(KolvexObjectTest, TableLookupsFollowCheckedStructuresOfTheOwnTypeDefinition)
{
    // One lookup scenario. Setup prepares a new object, Lookup returns a table pointer without
    // ownership, and Expected is compared while that object is still alive.
    struct Case {
        const char* Name;
        std::function<void(TKClass_KolvexObject&)> Setup;
        std::function<const TKClass_Table*(TKClass_KolvexObject&)> Lookup;
        QString Expected;   // descriptor, or "<none>"
    };
    // Reaches the structure through the type definition and not through TABLES_FindStructure,
    // because the latter returns null once a structure is unchecked.
    const auto structureOf = [](TKClass_KolvexObject& o, const QString& d) {
        return o.GetObjectTypeDefinitions()->GetTableStructures()->TableStructureByDescriptor(d);
    };
    const std::vector<Case> cases = {
        {"lower-case layer-version prefix finds the temporary table",
         [](TKClass_KolvexObject& o) {
             // Two versions are present, so finding SV_V0003 shows that the whole identifier is
             // compared and not just the prefix. The request is in lower case.
             addTemporaryTable(o.SVTabs, u"SV_V0001"_s);
             addTemporaryTable(o.SVTabs, u"SV_V0003"_s);
         },
         [](TKClass_KolvexObject& o) { return o.TABLES_FindTable(u"sv_v0003"_s); }, u"SV_V0003"_s},
        {"pumping-test and pipe-string prefixes look in their own sets",
         [](TKClass_KolvexObject& o) {
             // Both sets hold a table ending in 0002, so a lookup that went to the wrong set would
             // come back with ABRT0002 or with nothing.
             addTemporaryTable(o.NMTabs, u"HNMT0002"_s);
             addTemporaryTable(o.RTTabs, u"ABRT0002"_s);
         },
         [](TKClass_KolvexObject& o) { return o.TABLES_FindTable(u"HNMT0002"_s); }, u"HNMT0002"_s},
        {"a temporary id not among the set", [](TKClass_KolvexObject& o) { addTemporaryTable(o.SVTabs, u"SV_V0001"_s); },
         [](TKClass_KolvexObject& o) { return o.TABLES_FindTable(u"SV_V0002"_s); }, u"<none>"_s},
        {"a table of a checked structure, ignoring case",
         [](TKClass_KolvexObject& o) { o.TABLES_CreateObjectTable(u"LAYERS"_s); },
         [](TKClass_KolvexObject& o) { return o.TABLES_FindTable(u"layers"_s); }, u"LAYERS"_s},
        {"structure removed: not by descriptor",
         [&](TKClass_KolvexObject& o) {
             // The table has to be created while its structure exists, since creation starts from
             // the structure. Taking the structure away afterwards is enough to make the lookup
             // fail.
             o.TABLES_CreateObjectTable(u"LAYERS"_s);
             o.GetObjectTypeDefinitions()->GetTableStructures()->DeleteTableStructure(u"LAYERS"_s);
         },
         [](TKClass_KolvexObject& o) { return o.TABLES_FindTable(u"LAYERS"_s); }, u"<none>"_s},
        {"structure removed: not by type",
         [&](TKClass_KolvexObject& o) {
             o.TABLES_CreateObjectTable(u"LAYERS"_s);
             o.GetObjectTypeDefinitions()->GetTableStructures()->DeleteTableStructure(u"LAYERS"_s);
         },
         [](TKClass_KolvexObject& o) { return o.TABLES_FindTableByType(2); }, u"<none>"_s},
        {"structure not checked: not by descriptor",
         [&](TKClass_KolvexObject& o) {
             // Create first, uncheck second: TABLES_CreateObjectTable refuses an unchecked
             // structure and returns null, which would leave nothing to look up.
             o.TABLES_CreateObjectTable(u"LAYERS"_s);
             structureOf(o, u"LAYERS"_s)->ObjectTypeStructureChecked = false;
         },
         [](TKClass_KolvexObject& o) { return o.TABLES_FindTable(u"LAYERS"_s); }, u"<none>"_s},
        {"structure order decides, not table order",
         [](TKClass_KolvexObject& o) {
             // The tables are created in the reverse of the structure order. LAYERS and LAYERS2
             // share type 2; a search through the tables would meet LAYERS2 first, a search
             // through the structures meets LAYERS, and that is the expected result.
             o.TABLES_CreateObjectTable(u"LAYERS2"_s);
             o.TABLES_CreateObjectTable(u"LAYERS"_s);
         },
         [](TKClass_KolvexObject& o) { return o.TABLES_FindTableByType(2); }, u"LAYERS"_s},
        {"the first structure that has a table",
         [](TKClass_KolvexObject& o) { o.TABLES_CreateObjectTable(u"LAYERS2"_s); },
         [](TKClass_KolvexObject& o) { return o.TABLES_FindTableByType(2); }, u"LAYERS2"_s},
        {"an unchecked first structure is passed over",
         [&](TKClass_KolvexObject& o) {
             // Both tables exist here, so the result depends on the check mark alone: with LAYERS
             // unchecked, the search for type 2 goes on to LAYERS2.
             o.TABLES_CreateObjectTable(u"LAYERS"_s);
             o.TABLES_CreateObjectTable(u"LAYERS2"_s);
             structureOf(o, u"LAYERS"_s)->ObjectTypeStructureChecked = false;
         },
         [](TKClass_KolvexObject& o) { return o.TABLES_FindTableByType(2); }, u"LAYERS2"_s},
        {"table needed by type creates the table of the type's structure",
         [](TKClass_KolvexObject&) {}, [](TKClass_KolvexObject& o) { return o.TABLES_TableNeeded(quint16(8)); },
         u"FILTERS"_s},
        {"table needed for an unknown descriptor", [](TKClass_KolvexObject&) {},
         [](TKClass_KolvexObject& o) { return o.TABLES_TableNeeded(u"NOSUCH"_s); }, u"<none>"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new object per case keeps the removed or unchecked structures of one case out of the
        // next.
        TKOwned<TKClass_KolvexObject> object = NewTestObject();
        c.Setup(*object);
        EXPECT_EQ(descriptorOf(c.Lookup(*object)), c.Expected);
    }
}

// A temporary identifier has no structure of its own. SV_V0004 is mapped to SVLAYERS although no
// such temporary table has been created, so the mapping works on the name.
TEST_F(KolvexObjectTest, StructureLookupsMapTemporaryPrefixesAndRefuseUncheckedStructures)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    ASSERT_NE(object->TABLES_FindStructure(u"SV_V0004"_s), nullptr);
    EXPECT_EQ(object->TABLES_FindStructure(u"SV_V0004"_s)->Description()->Tab_Desc(), u"SVLAYERS"_s);
    EXPECT_EQ(object->TABLES_FindGenDataStructure()->Description()->Tab_Desc(), u"GD_MAIN"_s);
    EXPECT_EQ(object->TABLES_GetLongTabName(u"FILTERS"_s), u"filters table"_s);
    EXPECT_TRUE(object->TABLES_TableIsClassData(u"K1GRDYDA"_s));
    EXPECT_FALSE(object->TABLES_TableIsClassData(u"FILTERS"_s));
    // One cleared mark closes all four ways to the structure: by descriptor, by type 8, through
    // its long name, which turns empty, and for creating a table.
    object->TABLES_FindStructure(u"FILTERS"_s)->ObjectTypeStructureChecked = false;
    EXPECT_EQ(object->TABLES_FindStructure(u"FILTERS"_s), nullptr);
    EXPECT_EQ(object->TABLES_FindStructure(quint16(8)), nullptr);
    EXPECT_EQ(object->TABLES_GetLongTabName(u"FILTERS"_s), QString());
    EXPECT_EQ(object->TABLES_CreateObjectTable(u"FILTERS"_s), nullptr);
}

// Which class a class-data table receives is decided by its descriptor. The table type stays the
// same for all cases, because the one structure K1GRDYDA is renamed each time.
TEST_F(KolvexObjectTest, ClassDataTablesGetTheClassOfTheirDescriptor)
{
    struct Case {
        QString Descriptor;
        quint16 ClassID;   // 0: a plain base object
    };
    // K1GROUND and %K1SMPGD share 539, K1GRANLY and K1GRPANL share 811, and k1gractn shows that
    // case is ignored. K1OTHER stands for an unknown name, which yields 0.
    const Case cases[] = {
        {u"K1GROUND"_s, 539}, {u"%K1SMPGD"_s, 539}, {u"K1GRGRM"_s, 804}, {u"k1gractn"_s, 810},
        {u"K1GRANLY"_s, 811}, {u"K1GRPANL"_s, 811}, {u"K1GRDYDA"_s, 897}, {u"K1OTHER"_s, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Descriptor.toStdString());
        EXPECT_EQ(KolvexObjectClassDataID(c.Descriptor), c.ClassID);
        TKOwned<TKClass_KolvexObject> object = NewTestObject();
        // The structure must carry the new descriptor before the table is created, because
        // creation looks the structure up by that name and returns null when there is none.
        RenameTable(*object, u"K1GRDYDA"_s, c.Descriptor);
        TKClass_Table* table = object->TABLES_CreateObjectTable(c.Descriptor);
        ASSERT_NE(table, nullptr);
        ASSERT_NE(table->GetTableClassData(), nullptr);
        if (c.ClassID == 0) {
            // An unknown descriptor still gets a class-data object, so the slot is not null; the
            // table reports it as empty.
            EXPECT_TRUE(table->GetEmptyTableClassData());
        } else {
            EXPECT_TRUE(table->GetTableClassData()->IsClassType(c.ClassID));
            EXPECT_EQ(object->TABLES_FindTableClassData(c.Descriptor, c.ClassID), table->GetTableClassData());
            // Finds the same object by table type. Type 37 belongs to the renamed structure and is
            // not affected by the new descriptor.
            EXPECT_EQ(object->TABLES_FindTableClassData(quint16(37), c.ClassID), table->GetTableClassData());
        }
    }
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    TKClass_Table* gis = object->TABLES_CreateObjectTable(u"GISDATA"_s);
    ASSERT_NE(gis, nullptr);
    EXPECT_TRUE(gis->GetTableClassData()->IsClassType(EGISClassDataClassID));
    // The class is part of the question: the table exists and has class data, but not of class
    // 897, so the answer is null.
    EXPECT_EQ(object->TABLES_FindTableClassData(u"GISDATA"_s, 897), nullptr);
}

// Three tables cover the rule: LAYERS has no records and goes, FILTERS has one record and stays,
// K1GRDYDA has no records but carries class data of its own and stays too.
TEST_F(KolvexObjectTest, EmptyTablesGoExceptThoseWithRealClassData)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    object->TABLES_CreateObjectTable(u"LAYERS"_s);
    appendRecord(*object->TABLES_CreateObjectTable(u"FILTERS"_s), u"X"_s);
    object->TABLES_CreateObjectTable(u"K1GRDYDA"_s);
    object->TABLES_RemoveEmptyTables();
    EXPECT_EQ(object->TABLES_FindTable(u"LAYERS"_s), nullptr);
    EXPECT_NE(object->TABLES_FindTable(u"FILTERS"_s), nullptr);
    EXPECT_NE(object->TABLES_FindTable(u"K1GRDYDA"_s), nullptr);
    EXPECT_TRUE(object->TABLES_HasDataInSepzTable(8));
    EXPECT_FALSE(object->TABLES_HasDataInSepzTable(9));
    object->TABLES_DeleteTable(u"filters"_s);
    EXPECT_EQ(object->TABLES_FindTable(u"FILTERS"_s), nullptr);
}

// Unlike TABLES_CreateObjectTable, this call hands ownership to the caller. The object's
// collection stays at 0 and the table has no parent, yet its class data is already of the right
// class. An unknown descriptor gives null.
TEST_F(KolvexObjectTest, EmptyObjectTableBelongsToTheCaller)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    TKOwned<TKClass_Table> table = object->TABLES_CreateEmptyObjectTable(u"K1GRDYDA"_s);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(object->GetDataTables()->Count(), 0);
    EXPECT_EQ(table->ParentKolvex, nullptr);
    EXPECT_TRUE(table->GetTableClassData()->IsClassType(897));
    EXPECT_EQ(object->TABLES_CreateEmptyObjectTable(u"NOSUCH"_s), nullptr);
}

// Record positions count from 0, so with the records A and B position 1 is B. A position past the
// end (5 of 2) and a table that has not been created both give null.
TEST_F(KolvexObjectTest, RecordAccessCountsAndFindsRecords)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    TKClass_Table* filters = object->TABLES_CreateObjectTable(u"FILTERS"_s);
    appendRecord(*filters, u"A"_s);
    appendRecord(*filters, u"B"_s);
    EXPECT_EQ(object->TABLES_GetRecordCount(u"FILTERS"_s), 2);
    EXPECT_EQ(object->TABLES_GetRecordCountByDescriptor(u"filters"_s), 2);
    EXPECT_EQ(object->TABLES_GetTypeDependedRecordCount(u"FILTERS"_s, 0), 2);
    ASSERT_NE(object->TABLES_GetRecord(u"FILTERS"_s, 1, 0), nullptr);
    EXPECT_EQ(object->TABLES_GetRecord(u"FILTERS"_s, 1, 0)->GetValue(2), u"B"_s);
    EXPECT_EQ(object->TABLES_GetRecord(u"FILTERS"_s, 5, 0), nullptr);
    EXPECT_EQ(object->TABLES_GetRecord(u"SAMPLES"_s, 0, 0), nullptr);
}

// Creating the class data can fail after the table has already joined the collection. The
// exception reaches the caller, but the table stays behind with its empty class-data slot.
TEST_F(KolvexObjectTest, MissingGISClassKeepsTheTableWithItsPlainSlot)
{
    // Rebuilds the registry with the stream classes and the object class alone, leaving out the
    // GIS class data. This has to happen before NewTestObject, which needs the object class
    // registered.
    FreeKolvexClassRegistry();
    InitKolvexClassRegistry();
    RegisterStreamClasses();
    RegisterModelClass<TKClass_KolvexObject>(KolvexObjectClassID);
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    try {
        object->TABLES_CreateObjectTable(u"GISDATA"_s);
        FAIL() << "no class under 1011";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.KDError(), 3208);
    }
    // Asks the collection itself, so the result does not depend on the structure check that
    // TABLES_FindTable applies.
    TKClass_Table* table = object->GetDataTables()->FindTableByDescriptor(u"GISDATA"_s);
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->GetEmptyTableClassData());
}

// ---------------------------------------------------------------------------------------------
// Change marks

TEST_F(KolvexObjectTest, ChangedStateAfterEditsDeletesInsertsAndDuplicateIds)
{
    struct Case {
        const char* Name;
        std::function<void(TKClass_Table&)> Change;
        bool Changed;
    };
    const std::vector<Case> cases = {
        {"unchanged", [](TKClass_Table&) {}, false},
        {"edited", [](TKClass_Table& t) { t.GetRecord(0)->SetRecordState(trst_update); }, true},
        {"deleted", [](TKClass_Table& t) { t.DeleteRecord(1); }, true},
        {"inserted", [](TKClass_Table& t) { appendRecord(t, u"new"_s, true); }, true},
        {"loaded with duplicate record ids", [](TKClass_Table& t) { t.GetTableData()->DuplRecIDsLoaded = true; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TKClass_KolvexObject> object = NewTestObject();
        TKClass_Table* filters = object->TABLES_CreateObjectTable(u"FILTERS"_s);
        appendRecord(*filters, u"A"_s);
        appendRecord(*filters, u"B"_s);
        TKClass_Table* samples = object->TABLES_CreateObjectTable(u"SAMPLES"_s);
        appendRecord(*samples, u"S"_s);
        // Set by hand so that the reset has something to clear; with the flag still false the next
        // check would prove nothing.
        object->LocRegUpdate = true;
        // Draws the line between loading and editing. The records added above count as the
        // unchanged state, and the change that follows is measured against it.
        object->TABLES_ResetUpdateFlags();
        EXPECT_FALSE(object->LocRegUpdate);
        c.Change(*filters);
        EXPECT_EQ(object->TABLES_CalculateUpdated(), c.Changed);
        EXPECT_EQ(filters->GetTableData()->WasUpdateC, c.Changed);
        EXPECT_FALSE(samples->GetTableData()->WasUpdateC);
    }
}

// TABLES_CalculateUpdated returns one answer for the object but also sets the mark of each table,
// so it may not stop at the first changed table.
TEST_F(KolvexObjectTest, EveryTableIsVisitedAndClassDataCountsByItsMark)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    TKClass_Table* filters = object->TABLES_CreateObjectTable(u"FILTERS"_s);
    TKClass_Table* samples = object->TABLES_CreateObjectTable(u"SAMPLES"_s);
    TKClass_Table* classData = object->TABLES_CreateObjectTable(u"K1GRDYDA"_s);
    appendRecord(*filters, u"A"_s);
    appendRecord(*samples, u"S"_s);
    object->TABLES_ResetUpdateFlags();
    EXPECT_FALSE(object->TABLES_CalculateUpdated());
    appendRecord(*filters, u"B"_s, true);
    appendRecord(*samples, u"T"_s, true);
    EXPECT_TRUE(object->TABLES_CalculateUpdated());
    EXPECT_TRUE(filters->GetTableData()->WasUpdateC);
    EXPECT_TRUE(samples->GetTableData()->WasUpdateC);   // not skipped after the first change

    // Besides the table marks, this clears the state of the two records just inserted. Otherwise
    // they would still count and the next calculation could not return false.
    object->TABLES_ResetUpdateFlags();
    appendRecord(*classData, u"ignored"_s, true);   // records of a class-data table do not count
    EXPECT_FALSE(object->TABLES_CalculateUpdated());
    // For a table with class data the mark is input and not result: whoever changes the class data
    // sets it, and the calculation takes it over.
    classData->GetTableData()->WasUpdateC = true;
    EXPECT_TRUE(object->TABLES_CalculateUpdated());
}

// The reset beforehand makes sure that the marks seen afterwards come from the import call. It
// marks the register row, the table and the existing record, so a later calculation reports a
// change as well.
TEST_F(KolvexObjectTest, ImportMarksEverythingChanged)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    TKClass_Table* filters = object->TABLES_CreateObjectTable(u"FILTERS"_s);
    appendRecord(*filters, u"A"_s);
    object->TABLES_ResetUpdateFlags();
    object->TABLES_SetUpdateFlagsBeforeImport();
    EXPECT_TRUE(object->LocRegUpdate);
    EXPECT_TRUE(filters->GetTableData()->WasUpdateC);
    EXPECT_EQ(filters->GetRecord(0)->RecordState(), trst_update);
    EXPECT_TRUE(object->TABLES_CalculateUpdated());
}

// The field that leaves the flag alone is tried first. In the other order the flag would already
// be true and the first check could not tell the two fields apart.
TEST_F(KolvexObjectTest, RegisterFieldsMarkTheRegisterRow)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    object->TABLES_CheckSetLocRegUpdate(u"NUMF"_s);
    EXPECT_FALSE(object->LocRegUpdate);
    object->TABLES_CheckSetLocRegUpdate(u"SHORTNAME"_s);
    EXPECT_TRUE(object->LocRegUpdate);
}

// ---------------------------------------------------------------------------------------------
// Class stream

QByteArray saved(TKClass_KolvexObject& object)
{
    TKolvexStream stream;
    object.SaveKolvexClassToStream(&stream);
    return stream.data();
}

// Holds one example of each kind of content that the stream has to carry: a general data field, an
// ordinary record, a string inside class data and raw GIS bytes.
TKOwned<TKClass_KolvexObject> filledObject()
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    object->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"B 1"_s, true, false);
    TKClass_Table* filters = object->TABLES_CreateObjectTable(u"FILTERS"_s);
    AddInterval(*filters, u"AB12340007FIL001"_s, u"1"_s, u"2"_s, u"F1"_s);
    object->TABLES_CreateObjectTable(u"K1GRDYDA"_s)->GetTableClassData()->SetPVString(1, u"dynamic"_s);
    // The cast depends on the GIS class being registered, since GISDATA gets its class data from
    // there.
    auto* gis = static_cast<TKClass_EGISClassData*>(object->TABLES_CreateObjectTable(u"GISDATA"_s)->GetTableClassData());
    // The length is given because the bytes contain a zero; without it the array would end after
    // the first byte. The count is 3 + 9 + 1 = 13.
    gis->SetKeptBytes(QByteArray("\x07\x00\xffGIS bytes\x01", 13));
    return object;
}

TEST_F(KolvexObjectTest, ClassStreamRoundTripKeepsTablesClassDataAndGISBytes)
{
    TKOwned<TKClass_KolvexObject> object = filledObject();
    const QByteArray bytes = saved(*object);
    // The identifier starts after four leading bytes, hence the offset here and in the damaged
    // streams of the next test.
    ASSERT_TRUE(bytes.mid(4).startsWith("Kolvex20-LOCOBJ"));

    // Starts as a bare object without a type definition, so whatever the lookups find below must
    // have come from the stream.
    TKOwned<TKClass_KolvexObject> loaded = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    TKolvexStream stream(bytes);
    loaded->LoadKolvexClassFromStream(&stream);
    EXPECT_EQ(loaded->GetProjectID(), u"AB1234"_s);
    EXPECT_EQ(loaded->GetObjectID(), 7u);
    EXPECT_EQ(loaded->GetObjectDescriptor(), u"TESTBOR"_s);
    EXPECT_EQ(loaded->GetDataTables()->Count(), object->GetDataTables()->Count());
    // The structures are checked again after loading, so the lookups find the tables.
    EXPECT_EQ(loaded->GENDATA_GetShortName(), u"B 1"_s);
    ASSERT_NE(loaded->TABLES_FindTable(u"FILTERS"_s), nullptr);
    EXPECT_EQ(loaded->TABLES_FindTable(u"FILTERS"_s)->GetRecord(0)->GetValue(5), u"F1"_s);
    const TK_Kolvex* dynamic = loaded->TABLES_FindTableClassData(u"K1GRDYDA"_s, 897);
    ASSERT_NE(dynamic, nullptr);
    EXPECT_EQ(dynamic->GetPVString(1), u"dynamic"_s);
    const auto* gis =
        dynamic_cast<const TKClass_EGISClassData*>(loaded->TABLES_FindTableClassData(u"GISDATA"_s, EGISClassDataClassID));
    ASSERT_NE(gis, nullptr);
    EXPECT_EQ(gis->KeptBytes(), QByteArray("\x07\x00\xffGIS bytes\x01", 13));
    // Loading completes the type definition (its runtime variables); from then on the stream
    // is stable.
    const QByteArray once = saved(*loaded);
    TKOwned<TKClass_KolvexObject> twice = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    TKolvexStream onceStream(once);
    twice->LoadKolvexClassFromStream(&onceStream);
    EXPECT_TRUE(saved(*twice) == once);
}

// Identifier and version are checked before anything is taken over, so a refused stream must not
// leave half a load behind.
TEST_F(KolvexObjectTest, RefusedStreamsLeaveTheObjectUnchanged)
{
    TKOwned<TKClass_KolvexObject> source = filledObject();
    const QByteArray good = saved(*source);
    struct Case {
        const char* Name;
        std::function<QByteArray()> Bytes;
        quint16 MessageID;
    };
    const std::vector<Case> cases = {
        {"another identifier", [&] { QByteArray b = good; b[4 + 9] = 'X'; return b; }, 1633},
        {"a newer minor version", [&] { QByteArray b = good; b[4 + 15 + 1] = 2; return b; }, 1627},
        {"a newer major version", [&] { QByteArray b = good; b[4 + 15] = 2; return b; }, 1627},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TKClass_KolvexObject> object = NewTestObject();
        // The stream carries object number 7. Setting 99 here makes a partial load visible, which
        // the descriptor could not do, as it is TESTBOR on both sides.
        object->GetParams()->SetLOCID(99);
        TKolvexStream stream(c.Bytes());
        try {
            object->LoadKolvexClassFromStream(&stream);
            // ADD_FAILURE records the error and goes on, so the state checks below and the
            // remaining cases still run; FAIL would leave the test.
            ADD_FAILURE() << "loaded";
        } catch (const EKolvexError& error) {
            EXPECT_EQ(error.KDError(), c.MessageID);
        }
        EXPECT_EQ(object->GetObjectID(), 99u);
        EXPECT_EQ(object->GetObjectDescriptor(), u"TESTBOR"_s);
        EXPECT_EQ(StreamTextMode(), 3);
    }
}

// Gives an empty array when the file cannot be opened. ASSERT macros need a function returning
// void, so the callers check for the empty result themselves.
QByteArray legacyFixture(const QString& name)
{
    QFile file(TestDataPath(u"legacy/"_s + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(KolvexObjectTest, PreviousVersionObjectIsConvertedInEightBitTextMode)
{
    const QByteArray bytes = legacyFixture(u"locobj_0_1_without_types.kdo"_s);
    ASSERT_FALSE(bytes.isEmpty());
    // Without a type definition in the record the own definition stays: its structure K1MAIN
    // takes the old table, the other old tables and the object's earlier tables go.
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    // K1MAIN is made from a copy of the LAYERS structure, so it starts with that structure's
    // fields and type and needs only its own descriptor.
    auto* structure = static_cast<TKClass_TableStructure*>(object->GetObjectTypeDefinitions()->GetTableStructures()
                                                               ->AddClassCopyToCollection(object->TABLES_FindStructure(u"LAYERS"_s)));
    structure->Description()->SetTab_Desc(u"K1MAIN"_s);
    // The name must be listed in the object type as well, because a structure is checked against
    // that list; the converted table is then expected to carry the mark.
    object->GetObjectType()->GetTableNames()->AddString(u"K1MAIN"_s);
    object->TABLES_CreateObjectTable(u"FILTERS"_s);
    TKolvexStream stream(bytes);
    object->LoadKolvexClassFromStream(&stream);
    EXPECT_EQ(StreamTextMode(), 3);
    EXPECT_EQ(object->GetProjectID(), u"PRJ01"_s);
    EXPECT_EQ(object->GetObjectID(), 42u);
    EXPECT_EQ(object->GetParams()->INVID(), u"PRJ010042???000"_s);
    EXPECT_EQ(object->GetParams()->GetObjectTypeUnits(), tkotu_imperial);
    ASSERT_EQ(object->GetDataTables()->Count(), 1);
    const TKClass_Table* table = object->GetDataTables()->Table(0);
    EXPECT_EQ(table->GetDescriptor(), u"K1MAIN"_s);
    EXPECT_TRUE(table->GetTableStructure()->ObjectTypeStructureChecked);
    ASSERT_EQ(table->GetRecordCount(), 1);
    EXPECT_EQ(table->GetRecord(0)->GetValue(0), u"Lehm"_s);
    EXPECT_EQ(object->TABLES_FindTable(u"K1MAIN"_s), table);
}

// Reads the same record as the test before, but without a K1MAIN structure. The parameters are
// still taken over (object number 42), while the old table finds no structure and the earlier
// FILTERS table goes as well.
TEST_F(KolvexObjectTest, PreviousVersionTablesWithoutStructureAreDropped)
{
    const QByteArray bytes = legacyFixture(u"locobj_0_1_without_types.kdo"_s);
    ASSERT_FALSE(bytes.isEmpty());
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    object->TABLES_CreateObjectTable(u"FILTERS"_s);
    TKolvexStream stream(bytes);
    object->LoadKolvexClassFromStream(&stream);
    EXPECT_EQ(object->GetObjectID(), 42u);
    EXPECT_EQ(object->GetDataTables()->Count(), 0);
}

TEST_F(KolvexObjectTest, PreviousVersionDefinitionIsConvertedAndChecked)
{
    // The record's own type definition replaces the object's; its table fails the structure
    // check, which is reported, with the text mode back at Unicode.
    const QByteArray bytes = legacyFixture(u"locobj_0_1.kdo"_s);
    ASSERT_FALSE(bytes.isEmpty());
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    TKolvexStream stream(bytes);
    // The exception comes after the definition has been replaced, so K1MAIN is present afterwards.
    // This differs from a refused stream, where the object keeps its old state.
    EXPECT_THROW(object->LoadKolvexClassFromStream(&stream), EKolvexError);
    EXPECT_EQ(StreamTextMode(), 3);
    EXPECT_NE(object->GetObjectTypeDefinitions()->GetTableStructures()->TableStructureByDescriptor(u"K1MAIN"_s),
              nullptr);
}

// The text mode is global. If a read that breaks off left it at eight bits, later streams would be
// read with the wrong text width.
TEST_F(KolvexObjectTest, FailingPreviousVersionReadRestoresTheTextMode)
{
    const QByteArray bytes = legacyFixture(u"locobj_0_1.kdo"_s);
    // Guarantees that more than 20 bytes remain after the cut: a file of 41 bytes would leave 21.
    ASSERT_GT(bytes.size(), 40);
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    TKolvexStream stream(bytes.left(bytes.size() - 20));
    EXPECT_ANY_THROW(object->LoadKolvexClassFromStream(&stream));
    EXPECT_EQ(StreamTextMode(), 3);
}

// The bytes are kept without being interpreted. Loading takes the whole stream, and SaveKeptBytes
// writes it out again with nothing added, zero byte included.
TEST_F(KolvexObjectTest, GISClassDataKeepsBlobBytesAsTheyCame)
{
    TKOwned<TK_Kolvex> created = CreateClassByID(EGISClassDataClassID);
    auto* gis = dynamic_cast<TKClass_EGISClassData*>(created.get());
    ASSERT_NE(gis, nullptr);
    const QByteArray blob("\x01\x02\x03 arbitrary bytes of a map layer \x00\xfe", 37);
    TKolvexStream in(blob);
    gis->LoadKolvexClassFromStream(&in);
    TKolvexStream out;
    gis->SaveKeptBytes(&out);
    EXPECT_EQ(out.data(), blob);

    // A generic save and load through the class stream keeps them too.
    TKolvexStream record;
    gis->SaveKolvexClassToStream(&record);
    TKOwned<TK_Kolvex> again = CreateClassByID(EGISClassDataClassID);
    // Writing leaves the position at the end of the stream; without going back, the load would
    // find nothing to read.
    record.seek(0);
    again->LoadKolvexClassFromStream(&record);
    EXPECT_EQ(static_cast<TKClass_EGISClassData*>(again.get())->KeptBytes(), blob);
}

// Uses TEST and not the fixture, so the class registrations looked up here come from the startup
// step and not from a fixture's set-up.
TEST(KolvexObjectStartupTest, TheStepRegistersTheObjectAndGISClassData)
{
    StartTestMessages([] { RegisterStreamClasses(); });
    {
        // The inner block ends the life of the steps before StopTestMessages runs. The checks are
        // EXPECTs, so a failure does not skip Stop or the final clean-up.
        TKStartupSteps steps;
        RegisterKolvexObjectStartupSteps(steps);
        steps.Start(kstp_Classes);
        EXPECT_EQ(GetKolvexClass(KolvexObjectClassID), TK_KolvexClass::Of<TKClass_KolvexObject>());
        EXPECT_EQ(GetKolvexClass(EGISClassDataClassID), TK_KolvexClass::Of<TKClass_EGISClassData>());
        steps.Stop();
    }
    StopTestMessages();
}

} // namespace
