/*
 * Drives the life of one project object against a real test database: finding its number,
 * creating, importing, copying and deleting it, with the rows read back by SQL after each step.
 * LifecycleTest first registers the type TESTBOR and its tables, then AddFull writes ready-made
 * objects, the test calls Project(), and Rows, Snapshot or Value turn the tables into text that
 * can be compared. The refusal tests take such a text before the call and expect the same text
 * after it. Failures are injected through FailExecute and FailExecuteAt, and ErrorLines collects
 * the raised messages, innermost first.
 */
#include "projects/TK_DatabaseProject.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_KolvexObjectParams.h"
#include "core/collections/KolvexRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexStream.h"
#include "documents/TADCObject.h"
#include "db/project/PJ_ProjectObjects.h"
#include "projects/ProjectsStart.h"
#include "db/project/TK_ProjectParams.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MeasurementInvType.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"
#include "tests/queries/object/KQQuery_testsupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_DatabaseProject_Lifecycle_test {
namespace {

// The object type TESTBOR registered with its tables; objects are register rows with a head
// row and two layers each, in PRJ001 and PRJ002.
class LifecycleTest : public DatabaseProjectFixture {
protected:
    void RegisterClasses() override
    {
        DatabaseProjectFixture::RegisterClasses();
        RegisterKolvexObjectClasses();
    }

    void SetUp() override
    {
        // The object type services are in place before the base class sets up, and TearDown
        // removes them only after the base class has finished, so they outlast the fixture's
        // database and project.
        InstallObjectTypeServices();
        DatabaseProjectFixture::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that method, so it has to
        // be asked for here. Without this check the registration below would run on a fixture that
        // is not ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        TKOwned<TKClass_ObjectTypeDefinitions> definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        BuildTestObjectType(*definitions);
        // The type has to be registered before its tables are checked in the next line, and the
        // SQL of AddFull needs those tables. A result other than 1 ends the set-up here.
        ASSERT_EQ(Db().LOCTYPE_Register(u"TESTBOR"_s, definitions.get(), false), 1);
        Db().TABLES_CheckObjectTypeLOCTables(u"TESTBOR"_s);
    }

    void TearDown() override
    {
        DatabaseProjectFixture::TearDown();
        UninstallObjectTypeServices();
    }

    // Pads the number to four digits: PRJ001 and 7 give PRJ0010007BRG000. These hand-made rows end
    // in BRG000 while objects that the project creates for TESTBOR end in BOR000, so an expected
    // text shows which side wrote the identifier.
    static QString Invid(const QString& prjID, int locID)
    {
        return prjID + u"%1BRG000"_s.arg(locID, 4, 10, QLatin1Char('0'));
    }
    // Writes an object past the project code, so a test can start from any state, including
    // protected objects through optParam. Number 4 gives the register name "Object 4", one head
    // row with SHORTNAME B4 and the layers with RECID 1 and 2.
    void AddFull(const QString& prjID, int locID, int optParam = 0)
    {
        AddObject(prjID, locID, u"TESTBOR"_s, Invid(prjID, locID),
                  u"Object %1"_s.arg(locID), optParam);
        // The first arg call fills %1 and %2 together, the second one fills both places of %3, the
        // LOCID and the digits of the short name.
        Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, SHORTNAME) VALUES ('%2', %3, 1, 'B%3')"_s
                .arg(T(u"LOC_GD_MAIN"_s), prjID)
                .arg(locID));
        for (int rec = 1; rec <= 2; ++rec)
            Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID) VALUES ('%2', %3, %4)"_s.arg(T(u"LOC_LAYERS"_s), prjID)
                    .arg(locID)
                    .arg(rec));
    }
    // "PRJ_ID/LOCID" of every row of the table, ordered, one entry per row.
    QString Rows(const QString& table)
    {
        // RECID takes part in the order for the head and layer tables only; the register is sorted
        // by project and number alone.
        const QString order = table == u"LOC_LOCREG"_s ? u"PRJ_ID, LOCID"_s : u"PRJ_ID, LOCID, RECID"_s;
        // GROUP_CONCAT over no rows gives NULL, which COALESCE turns into an empty text, so an
        // empty table compares as "". An object with two layers shows up twice, as in
        // "PRJ001/1,PRJ001/1".
        return Scalar(u"SELECT COALESCE(GROUP_CONCAT(K, ','), '') FROM (SELECT PRJ_ID || '/' || LOCID AS K FROM %1 "
                      "ORDER BY %2)"_s.arg(T(table), order));
    }
    // Register, head and layer rows.
    QString AllRows()
    {
        return Rows(u"LOC_LOCREG"_s) + u" | "_s + Rows(u"LOC_GD_MAIN"_s) + u" | "_s + Rows(u"LOC_LAYERS"_s);
    }
    // "PRJ_ID/LOCID" of the rows of every table an object of TESTBOR writes.
    QString Snapshot()
    {
        // Only the keys are collected, not the contents: a row added or lost changes the text, a
        // changed column does not. Tests that care about contents ask Value as well.
        QStringList parts;
        for (const QString& table : {u"LOC_LOCREG"_s, u"LOC_FILREG"_s, u"LOC_GD_MAIN"_s, u"LOC_GD_EXTRA"_s,
                                     u"LOC_LAYERS"_s, u"LOC_FILTERS"_s, u"LOC_LINKS"_s, u"LOC_GISDATA"_s})
            parts.append(table + u": "_s +
                         Scalar(u"SELECT COALESCE(GROUP_CONCAT(K, ','), '') FROM (SELECT PRJ_ID || '/' || LOCID AS K "
                                "FROM %1 ORDER BY PRJ_ID, LOCID)"_s.arg(T(table))));
        return parts.join(u" | "_s);
    }
    // The column text is pasted into the SELECT, so callers may pass an expression such as INVID
    // || '>' || LNKINVID. Several rows come back sorted by that value and joined with commas; no
    // row gives an empty text.
    QString Value(const QString& table, const QString& column, int locID, const QString& prjID = u"PRJ001"_s)
    {
        return Scalar(u"SELECT COALESCE(GROUP_CONCAT(V, ','), '') FROM (SELECT %1 AS V FROM %2 WHERE PRJ_ID = '%3' "
                      "AND LOCID = %4 ORDER BY 1)"_s.arg(column, T(table), prjID)
                          .arg(locID));
    }
    // The message lines of an error, the last one being the outermost.
    static void ExpectLastLine(const QStringList& lines, const QString& text)
    {
        // The assertion guards last(), which must not be called on an empty list. It leaves only
        // this helper, so the calling test carries on after the failure.
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.last(), text) << lines.join(u'\n').toStdString();
    }
    // A loaded object of TESTBOR with number 5 of another project: head data, two filters and
    // a link to object 3 of that project.
    TKOwned<TKClass_KolvexObject> SourceObject()
    {
        TKOwned<TKClass_KolvexObject> object = NewTestObject();
        object->GetParams()->SetProjectID(u"PRJ001"_s);
        object->GetParams()->SetLOCID(5);
        object->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"B5"_s, true, false);
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Borehole five"_s, true, false);
        // The identifiers are built from a six-character project part, the four-digit number, a
        // type code and a counter: OTHER1, 0005, FIL, 001. The project part differs from PRJ001 on
        // purpose of the comparison, since an import that left identifiers alone would then be
        // noticed.
        TKClass_Table* filters = object->TABLES_CreateObjectTable(u"FILTERS"_s);
        ::AddInterval(*filters, u"OTHER10005FIL001"_s, u"1"_s, u"2"_s, u"F1"_s);
        ::AddInterval(*filters, u"OTHER10005FIL002"_s, u"3"_s, u"4"_s, u"F2"_s);
        TKClass_Table* links = object->TABLES_CreateObjectTable(u"LINKS"_s);
        TKClass_Record* link = links->AppendObjectRecord(false);
        // Column 2 is the link's own identifier and column 3 its target. They carry different
        // numbers, 5 and 3, so a test can tell that an import renumbers the first and keeps the
        // number of the second.
        link->SetValue(2, u"OTHER10005LNK001"_s);
        link->SetValue(3, u"OTHER10003BOR000"_s);
        object->TABLES_SetAllUpdStatus();
        object->TABLES_CalculateUpdated();
        return object;
    }
};

TEST_P(LifecycleTest, NextFreeNumberIsOneAboveTheProjectsHighest)
{
    // Gaps are not filled: 1, 2 and 7 give 8, not 3. The search itself knows no upper limit, so
    // 9998 gives 9999 here; it is OBJECT_AddNew that refuses that number.
    const struct {
        QList<int> Existing;
        int Next;
    } cases[] = {{{}, 1}, {{1, 2, 7}, 8}, {{5}, 6}, {{9998}, 9999}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "next " << c.Next);
        // The whole register is emptied for each case, the row of PRJ002 included, since that row
        // is added again below with the same number.
        Run(u"DELETE FROM %1"_s.arg(T(u"LOC_LOCREG"_s)));
        for (int id : c.Existing)
            AddObject(u"PRJ001"_s, id, u"TESTBOR"_s, Invid(u"PRJ001"_s, id));
        // Numbers of another project do not count.
        AddObject(u"PRJ002"_s, 500, u"TESTBOR"_s, Invid(u"PRJ002"_s, 500));
        const QStringList errors = ErrorLines([&] { EXPECT_EQ(Project().OBJECT_GetFirstFreeID(), c.Next); });
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        // The project also remembers the number it found, so the field has to follow the result in
        // each case, even down from 8 to 6.
        EXPECT_EQ(Project().LastLocRegLocID, c.Next);
    }
}

// Deleting removes the object's register, data and layer rows of its project only; the freed
// highest number comes free again.
TEST_P(LifecycleTest, DeleteRemovesEveryRowOfTheObjectOnly)
{
    for (int id : {1, 2, 7})
        AddFull(u"PRJ001"_s, id);
    // The same number in a second project shows that the deletion filters by project and not by
    // LOCID alone.
    AddFull(u"PRJ002"_s, 7);
    EXPECT_EQ(Project().OBJECT_GetFirstFreeID(), 8);
    Project().OBJECT_DeleteObject(7, doopt_WithoutMeasurements);
    EXPECT_EQ(AllRows(), u"PRJ001/1,PRJ001/2,PRJ002/7 | PRJ001/1,PRJ001/2,PRJ002/7 | "
                         "PRJ001/1,PRJ001/1,PRJ001/2,PRJ001/2,PRJ002/7,PRJ002/7"_s);
    // The highest number left is 2, so the answer falls from 8 to 3. The 8 found before the
    // deletion must not be reused.
    EXPECT_EQ(Project().OBJECT_GetFirstFreeID(), 3);
    EXPECT_EQ(FInteraction.Stops, 1);
}

// Refusals come before anything is deleted; a missing object names the number twice over.
TEST_P(LifecycleTest, DeleteIsRefusedWithoutTheRightAndForAMissingObject)
{
    AddFull(u"PRJ001"_s, 1);
    AddFull(u"PRJ001"_s, 2, 1);   // read-only
    AddFull(u"PRJ001"_s, 3, 2);   // no delete
    const QString before = AllRows();

    // Object 1 is unprotected, so only the project options can refuse it. Objects 2 and 3 run with
    // project options 0, so only their own register options can, and 9 has no register row at all.
    const struct {
        qint16 LocID;
        quint32 ProjectOptions;
        QString Cause;
    } cases[] = {
        {1, TKClass_ProjectParams::PrjOptNoObjectDelete, u"The project is write protected."_s},
        {1, TKClass_ProjectParams::PrjOptReadOnly, u"The project is write protected."_s},
        {2, 0, u"This object is write-protected and cannot be deleted !"_s},
        {3, 0, u"This object is write-protected and cannot be deleted !"_s},
        {9, 0, u"The object with the ID: 9 could not be found."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "object " << c.LocID << " options " << c.ProjectOptions);
        // Each case sets the options anew, which also clears those of the case before.
        Project().ProjectParams()->SetPrjOptions(c.ProjectOptions);
        const QStringList lines = ErrorLines([&] { Project().OBJECT_DeleteObject(c.LocID, {}); });
        // The cause comes first and the general deletion message last. That outer text speaks of
        // an object already removed even when the refusal came first, so the comparison of the
        // rows below is what proves that nothing went.
        ASSERT_EQ(lines.size(), 2) << lines.join(u'\n').toStdString();
        EXPECT_EQ(lines.at(0), c.Cause);
        EXPECT_EQ(lines.at(1), u"The object has been removed from the project data base. An error occured whilst "
                               "deleting, so that the remaining data with the LOCID %1 are still in the database."_s
                                   .arg(c.LocID));
        EXPECT_EQ(AllRows(), before);
    }
}

// With the group option the object leaves the project's groups, but only once the register
// row showed that it may be deleted: a refused delete changes nothing, the groups included.
TEST_P(LifecycleTest, DeleteLeavesTheGroupsOnlyWhenTheObjectMayGo)
{
    AddFull(u"PRJ001"_s, 1);
    AddFull(u"PRJ001"_s, 2, 1);   // read-only
    TKOwned<TPJO_PrjDefs> defs(new TPJO_PrjDefs());
    TPJO_PrjDefObj* group = Db().PRJDEF_AddQuery(kqqet_group, kqqrt_loc, u"group"_s, u"PRJ001"_s, *defs);
    ASSERT_NE(ObjectQueryOf(group->Obj_TKData.get()), nullptr);
    // Number 9 is put into the group without ever having a register row. Deleting it must fail as
    // missing and still leave its hit in the group.
    for (int id : {1, 2, 9})
        AddGroupHit(group->Obj_TKData.get(), u"PRJ001"_s, id);
    Db().PRJDEF_HandleData(2, u"PRJ001"_s, group, defs.get());
    const auto members = [&] {
        TKOwned<TPJO_PrjDefs> loaded(new TPJO_PrjDefs());
        Db().PRJDEF_LoadInfo(u"PRJ001"_s, QString(), true, *loaded);
        for (qsizetype i = 0; i < loaded->Count(); ++i)
            if (loaded->Item(i)->Obj_Name == u"group"_s) {
                Db().PRJDEF_LoadData(u"PRJ001"_s, *loaded->Item(i), STMIdf_ObjectQuery);
                return GroupHitsText(loaded->Item(i)->Obj_TKData.get());
            }
        return u"<none>"_s;
    };
    ASSERT_EQ(members(), u"PRJ001,1\r\nPRJ001,2\r\nPRJ001,9\r\n"_s);
    const QString before = AllRows();

    // Read-only object, missing object: refused, the groups as they were.
    for (qint16 id : {2, 9}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(ErrorLines([&] { Project().OBJECT_DeleteObject(id, doopt_CheckRemoveObjectFromGroups); })
                         .isEmpty());
        EXPECT_EQ(members(), u"PRJ001,1\r\nPRJ001,2\r\nPRJ001,9\r\n"_s);
        EXPECT_EQ(AllRows(), before);
    }
    Project().OBJECT_DeleteObject(1, doopt_CheckRemoveObjectFromGroups);
    // Only the hit of the deleted object goes. The hit for 9, which has no object, is not tidied
    // up along the way.
    EXPECT_EQ(members(), u"PRJ001,2\r\nPRJ001,9\r\n"_s);
    EXPECT_EQ(Rows(u"LOC_LOCREG"_s), u"PRJ001/2"_s);
}

// The number of a new object: the next free one or the one asked for, refused before anything
// is written when it is outside 1 to 9998 or already used.
TEST_P(LifecycleTest, AddNewTakesTheNextOrTheGivenFreeNumber)
{
    // Used is -1 for the next free number and otherwise the number asked for. The limit applies to
    // the number, not to how many objects exist: with 9998 taken the next one would be 9999 and is
    // refused, yet 12 is still granted. Asking for 0 or 9999 gives the same "9998 objects" message
    // even in an empty project.
    const struct {
        QList<int> Existing;
        qint16 Used;
        int Result;       // 0: refused
        QString Error;
    } cases[] = {
        {{}, -1, 1, {}},
        {{1, 2, 7}, -1, 8, {}},
        {{9998}, -1, 0, u"The project already holds 9998 objects !"_s},
        {{9998}, 12, 12, {}},
        {{1, 2}, 2, 0, u"The project already holds an object with the number 2."_s},
        {{}, 0, 0, u"The project already holds 9998 objects !"_s},
        {{}, 9999, 0, u"The project already holds 9998 objects !"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "used " << c.Used << " result " << c.Result);
        for (const QString& table : {u"LOC_LOCREG"_s, u"LOC_GD_MAIN"_s, u"LOC_LAYERS"_s})
            Run(u"DELETE FROM %1"_s.arg(T(table)));
        for (int id : c.Existing)
            AddFull(u"PRJ001"_s, id);
        // Taken after the clearing, so rows that an earlier case left in the other tables count
        // the same before and after.
        const QString before = Snapshot();
        qint16 result = 0;
        const QStringList lines = ErrorLines([&] { result = Project().OBJECT_AddNew(u"TESTBOR"_s, tuc_metric, c.Used); });
        if (c.Result == 0) {
            EXPECT_EQ(lines, QStringList{c.Error});
            EXPECT_EQ(Snapshot(), before);
            continue;
        }
        EXPECT_TRUE(lines.isEmpty()) << lines.join(u'\n').toStdString();
        EXPECT_EQ(result, c.Result);
        EXPECT_EQ(Value(u"LOC_LOCREG"_s, u"LOCTYPE"_s, c.Result), u"TESTBOR"_s);
        // At least, not equal: with 9998 present and 12 asked for, the remembered number need not
        // come down to 12.
        EXPECT_EQ(Project().LastLocRegLocID >= c.Result, true);
    }
}

// A new object gets its register row and head rows, "New object" as long name, the project's
// unit system in its register options and, with a link, the link record.
TEST_P(LifecycleTest, AddNewWritesTheObjectWithNameUnitsAndLink)
{
    // Starts at 1 so that the 0 read back further down shows that the entry was rewritten in
    // between. The default -1 given there would reveal a missing entry.
    WriteSystemRegistryInteger(u"Projects"_s, u"PRJ001"_s, u"ObjectUnitsType"_s, 1);
    Project().ProjectParams()->SetCreateObjectImperialUnit(true);
    EXPECT_EQ(Project().OBJECT_AddNew(u"TESTBOR"_s), 1);
    EXPECT_EQ(Value(u"LOC_GD_MAIN"_s, u"LONGNAME"_s, 1), u"New object"_s);
    EXPECT_EQ(Value(u"LOC_LOCREG"_s, u"LONGNAME"_s, 1), u"New object"_s);
    EXPECT_EQ(Value(u"LOC_LOCREG"_s, u"OPT_PARAM"_s, 1), u"12"_s);
    EXPECT_EQ(Value(u"LOC_GD_MAIN"_s, u"DEFF"_s, 1), u"DEF"_s);
    EXPECT_EQ(ReadSystemRegistryInteger(u"Projects"_s, u"PRJ001"_s, u"ObjectUnitsType"_s, -1), 0);
    EXPECT_TRUE(Project().Hooks.contains(u"defaults TESTBOR"_s));
    EXPECT_EQ(FInteraction.Stops, 1);

    // Metric, a default long name of the type and a link to another object.
    Project().ProjectParams()->SetCreateObjectImperialUnit(false);
    auto& definitions = dynamic_cast<TKClass_ObjectTypeDefinitions&>(Project().DatabaseOTD());
    // With a default on the LONGNAME field of the type, the next object is named "Borehole"
    // instead of the general "New object".
    definitions.FindGeneralDataField(u"TESTBOR"_s, u"LONGNAME"_s)->SetField_Def(u"Borehole"_s);
    TPJO_CreateWithInvParams params;
    params.TheLTPDesc = u"TESTBOR"_s;
    params.WithLink = true;
    params.LnkType = 12;
    params.AInv = u"PRJ0010001BOR000"_s;
    params.AInvT = u"New object"_s;
    EXPECT_EQ(Project().OBJECT_CreateWithInv(params), 2);
    EXPECT_EQ(Value(u"LOC_GD_MAIN"_s, u"LONGNAME"_s, 2), u"Borehole"_s);
    EXPECT_EQ(Value(u"LOC_LOCREG"_s, u"OPT_PARAM"_s, 2), u"0"_s);
    // Reads as own identifier, link target and target title. The own one carries number 2, while
    // the target stays as passed in AInv.
    EXPECT_EQ(Value(u"LOC_LINKS"_s, u"INVID || '>' || LNKINVID || '>' || LNKINVIDT"_s, 2),
              u"PRJ0010002BOR000>PRJ0010001BOR000>New object"_s);
    EXPECT_EQ(Value(u"LOC_GISDATA"_s, u"INVID"_s, 2), u"PRJ0010002BOR000"_s);
}

// A failure at any write leaves nothing of the new object; the error carries 2013.
TEST_P(LifecycleTest, AddNewFailingAtAnyWriteLeavesNothingBehind)
{
    AddFull(u"PRJ001"_s, 1);
    const QString before = Snapshot();
    Project().ResetRecording();
    // A trial run that succeeds and counts the execute sets of one creation. The reset before it
    // keeps earlier sets out of the count, and at least two are needed for a failure to come after
    // something was written.
    ASSERT_EQ(Project().OBJECT_AddNew(u"TESTBOR"_s, tuc_metric, 4), 4);
    const int sets = Project().ExecuteSets;
    ASSERT_GE(sets, 2);
    Project().OBJECT_DeleteObject(4, {});
    ASSERT_EQ(Snapshot(), before);
    // Runs up to and including the count, so two sets give the rounds 0, 1 and 2, and the creation
    // has to fail in each of them.
    for (int at = 0; at <= sets; ++at) {
        SCOPED_TRACE(::testing::Message() << "failing set " << at);
        Project().ResetRecording();
        Project().FailExecute = EKolvexError::CreateStr(u"Disk full."_s);
        Project().FailExecuteAt = at;
        const QStringList lines = ErrorLines([&] { Project().OBJECT_AddNew(u"TESTBOR"_s, tuc_metric, 4); });
        // The injected error is withdrawn before the checks, so that it cannot hit later calls.
        Project().FailExecute.reset();
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines.first(), u"Disk full."_s);
        ExpectLastLine(lines, u"The object could not be created."_s);
        EXPECT_EQ(Snapshot(), before);
    }
    // Number 4 is accepted once more. A register row left by one of the failed rounds would have
    // it refused as already used.
    EXPECT_EQ(Project().OBJECT_AddNew(u"TESTBOR"_s, tuc_metric, 4), 4);
}

// Creating with inventory types: the system remembers the type, and the type's inventory types
// that offer data types of the database reach its inventory-type tables.
TEST_P(LifecycleTest, CreateWithInvPreparesTheInventoryTypesOfTheType)
{
    TKOwned<TKClass_ObjectTypeDefinitions> system = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    BuildTestObjectType(*system);
    IKolvexObjectTypeDefinitions* previousSystem = InstallKolvexObjectTypeDefinitions(system.get());
    TKOwned<TKClass_MeasurementDescription> known = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    // The inventory type offers WSP and XXX, but the database gets only WSP below. What is stored
    // must be the overlap, FIL with WSP alone.
    known->GetInvTypes()->AddInvType(u"FIL"_s, u"Filter"_s, 3)->SetDataTypes({u"WSP"_s, u"XXX"_s});
    TKClass_MeasurementDescription* previousKnown = InstallKolvexSystemMeasurementDescription(known.get());
    auto* waterLevels = static_cast<TKClass_MeasurementDataType*>(
        Project().DatabaseINV().GetDataTypes()->AddClassToCollection(TK_KolvexClass::Of<TKClass_MeasurementDataType>()));
    waterLevels->SetCode(u"WSP"_s);

    const qint16 id = Project().OBJECT_CreateWithInv(u"TESTBOR"_s, tuc_metric, -1);
    // Both globals are put back before the first check, because they point to objects owned by
    // this test. A failing ASSERT_NE returns at once and would otherwise leave them pointing to
    // freed memory.
    InstallKolvexSystemMeasurementDescription(previousKnown);
    InstallKolvexObjectTypeDefinitions(previousSystem);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(system->LastCreatedObjectType, u"TESTBOR"_s);
    const TKClass_MeasurementInvType* filter = Project().DatabaseINV().GetInvTypes()->FindInvType(u"FIL"_s);
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->Name(), u"Filter"_s);
    EXPECT_EQ(filter->GetDataTypes(), QStringList{u"WSP"_s});
    // Types without a data type of the database are not kept.
    EXPECT_EQ(Project().DatabaseINV().GetInvTypes()->FindInvType(u"LNK"_s), nullptr);
    EXPECT_EQ(Scalar(u"SELECT COALESCE(GROUP_CONCAT(INV_TYPE || '/' || INV_NAME, ','), '') FROM %1"_s.arg(
                  T(u"SYS_INVTYPES"_s))),
              u"FIL/Filter"_s);
    EXPECT_EQ(Scalar(u"SELECT COALESCE(GROUP_CONCAT(INV_TYPE || '/' || DAT_TYPE, ','), '') FROM %1"_s.arg(
                  T(u"SYS_INVTABS"_s))),
              u"FIL/WSP"_s);
}

// An import stores the object under the new number of this project: identifiers and links
// re-based, the register row with the given options, filters in the filter register.
TEST_P(LifecycleTest, ImportStoresTheObjectUnderTheNewNumber)
{
    AddFull(u"PRJ001"_s, 1);
    TKOwned<TKClass_KolvexObject> object = SourceObject();
    Project().OBJECT_Import(-1, *object, 4, {}, u"Borehole five"_s);
    // The import changes the object passed in: it takes over the new number and the project as its
    // parent. That is why the second import below starts from a fresh SourceObject.
    EXPECT_EQ(object->GetLocID(), 2);
    EXPECT_EQ(object->ParentProject, &Project());
    EXPECT_EQ(Value(u"LOC_LOCREG"_s, u"INVID || '|' || OPT_PARAM || '|' || LONGNAME"_s, 2),
              u"PRJ0010002BOR000|4|Borehole five"_s);
    EXPECT_EQ(Value(u"LOC_FILTERS"_s, u"INVID"_s, 2), u"PRJ0010002FIL001,PRJ0010002FIL002"_s);
    EXPECT_EQ(Value(u"LOC_FILREG"_s, u"INVID"_s, 2), u"PRJ0010002FIL001,PRJ0010002FIL002"_s);
    // The link keeps its target object, in this project, and carries the new own identifier.
    EXPECT_EQ(Value(u"LOC_LINKS"_s, u"INVID || '>' || LNKINVID"_s, 2), u"PRJ0010002LNK001>PRJ0010003BOR000"_s);
    // The options value 4 is not only stored in the register row but also makes the object itself
    // imperial.
    EXPECT_EQ(object->GetParams()->GetObjectTypeUnits(), tkotu_imperial);
    EXPECT_EQ(Project().LastLocRegLocID, 2);

    // Without links, under a given free number.
    TKOwned<TKClass_KolvexObject> second = SourceObject();
    Project().OBJECT_Import(9, *second, 0, ilo_RemoveLink, u"Borehole five"_s);
    EXPECT_EQ(Value(u"LOC_LINKS"_s, u"INVID"_s, 9), QString());
    EXPECT_EQ(Value(u"LOC_FILTERS"_s, u"INVID"_s, 9), u"PRJ0010009FIL001,PRJ0010009FIL002"_s);
}

// Refusals come before anything is written; a used number leaves that object untouched.
TEST_P(LifecycleTest, ImportIsRefusedForAProtectedProjectAndAUsedNumber)
{
    AddFull(u"PRJ001"_s, 1);
    AddFull(u"PRJ001"_s, 2);
    const QString before = Snapshot();
    const struct {
        quint32 ProjectOptions;
        qint16 LocID;
        QString Error;
    } cases[] = {
        {TKClass_ProjectParams::PrjOptReadOnly, -1, u"The project is write protected."_s},
        {TKClass_ProjectParams::PrjOptNoObjectInsert, 5, u"The project is write protected."_s},
        {0, 2, u"The project already holds an object with the number 2."_s},
        {0, 10000, u"The project already holds 9998 objects !"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Error.toStdString());
        Project().ProjectParams()->SetPrjOptions(c.ProjectOptions);
        TKOwned<TKClass_KolvexObject> object = SourceObject();
        const QStringList lines =
            ErrorLines([&] { Project().OBJECT_Import(c.LocID, *object, 0, {}, u"Borehole five"_s); });
        EXPECT_EQ(lines, QStringList{c.Error});
        EXPECT_EQ(Snapshot(), before);
        // Snapshot sees keys only and would miss an overwritten head row. The import brings the
        // short name B5, so B2 shows that object 2 kept its contents.
        EXPECT_EQ(Value(u"LOC_GD_MAIN"_s, u"SHORTNAME"_s, 2), u"B2"_s);
    }
}

// A failure at any write takes back what the import wrote, and only that.
TEST_P(LifecycleTest, ImportFailingAtAnyWriteTakesBackItsOwnRows)
{
    AddFull(u"PRJ001"_s, 1);
    const QString before = Snapshot();
    {
        TKOwned<TKClass_KolvexObject> object = SourceObject();
        Project().ResetRecording();
        Project().OBJECT_Import(3, *object, 0, {}, u"Borehole five"_s);
    }
    // The successful import above gives the number of execute sets to fail one after the other.
    // Object 3 is then deleted, and the rows must equal the starting state before the rounds
    // begin.
    const int sets = Project().ExecuteSets;
    ASSERT_GE(sets, 2);
    Project().OBJECT_DeleteObject(3, {});
    ASSERT_EQ(Snapshot(), before);
    for (int at = 0; at <= sets; ++at) {
        SCOPED_TRACE(::testing::Message() << "failing set " << at);
        // Each round needs a new source, since an import may already have renumbered the object by
        // the time it fails.
        TKOwned<TKClass_KolvexObject> object = SourceObject();
        Project().ResetRecording();
        Project().FailExecute = EKolvexError::CreateStr(u"Disk full."_s);
        Project().FailExecuteAt = at;
        const QStringList lines = ErrorLines([&] { Project().OBJECT_Import(3, *object, 0, {}, u"B5"_s); });
        Project().FailExecute.reset();
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines.first(), u"Disk full."_s);
        ExpectLastLine(lines, u"The object B5 could not be imported."_s);
        // Object 1 was there before the import, so taking back too much shows here as well as
        // leaving something behind.
        EXPECT_EQ(Snapshot(), before);
    }
}

// A copy goes into the other project under its next free number with its rows and documents;
// the source stays as it was. A project that may not export refuses before anything is copied.
TEST_P(LifecycleTest, CopyObjectCopiesIntoAnotherProjectWithItsDocuments)
{
    Db().DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
    ASSERT_TRUE(Db().HasADCTabs);
    AddFull(u"PRJ001"_s, 4);
    AddFull(u"PRJ002"_s, 1);
    TADCObject document;
    document.ADC_TYPE = u"PDF"_s;
    document.ADC_NAME = u"log.pdf"_s;
    document.ADC_PRJID = u"PRJ001"_s;
    document.ADC_INVID = u"PRJ0010004BRG000"_s;
    document.ADC_DATETIME = QDateTime(QDate(2024, 5, 3), QTime(10, 15));
    document.ADC_DATA = std::make_unique<TKolvexStream>(QByteArray("%PDF-1.4 log"));
    Db().DOCUMENTS_AddDocument(document, true);
    // Gives the two layers the different depths 1.5 and 3, so that mixed-up or empty copies would
    // be noticed. It runs before OBJECT_LoadByID so that the loaded source carries them.
    Run(u"UPDATE %1 SET DEPTH = RECID * 1.5"_s.arg(T(u"LOC_LAYERS"_s)));
    TKOwned<TKClass_KolvexObject> source = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    Project().OBJECT_LoadByID(*source, 4, TLTO_TabSet(), TLTO_TabSet());
    // The destination is a second project object on the same database. PRJ002 already holds number
    // 1, so the copy of object 4 becomes number 2 there.
    TKOwned<TRecordingProject> destination = TK_Kolvex::CreateRoot<TRecordingProject>();
    destination->ProjectParams()->SetPrjID(u"PRJ002"_s);
    destination->ProjectParams()->SetPrjName(u"Other"_s);
    destination->SetDatabase(&Db());
    const QString sourceRows = Value(u"LOC_LAYERS"_s, u"RECID || '/' || DEPTH"_s, 4);
    ASSERT_EQ(source->TABLES_GetRecordCount(u"LAYERS"_s), 2);

    Project().ProjectParams()->SetPrjOptions(TKClass_ProjectParams::PrjOptNoObjectExport);
    const QString before = Snapshot();
    EXPECT_EQ(ErrorLines([&] { Project().OBJECT_CopyObject(*destination, *source); }),
              QStringList{u"Objects may not be exported from the project PRJ001."_s});
    EXPECT_EQ(Snapshot(), before);

    Project().ProjectParams()->SetPrjOptions(0);
    Project().OBJECT_CopyObject(*destination, *source);
    // The register identifier is built anew with BOR000, while the document link checked at the
    // end keeps its ending BRG000 and changes only the project and number in front.
    EXPECT_EQ(Value(u"LOC_LOCREG"_s, u"INVID"_s, 2, u"PRJ002"_s), u"PRJ0020002BOR000"_s);
    EXPECT_EQ(Value(u"LOC_GD_MAIN"_s, u"SHORTNAME"_s, 2, u"PRJ002"_s), u"B4"_s);
    EXPECT_EQ(Value(u"LOC_LAYERS"_s, u"RECID || '/' || DEPTH"_s, 2, u"PRJ002"_s), sourceRows);
    EXPECT_EQ(Value(u"LOC_LAYERS"_s, u"RECID || '/' || DEPTH"_s, 4), sourceRows);
    EXPECT_EQ(Scalar(u"SELECT COALESCE(GROUP_CONCAT(K, ','), '') FROM (SELECT PRJ_ID || '/' || INVID AS K FROM %1 "
                     "ORDER BY 1)"_s.arg(T(u"ADC_ADCLINK"_s))),
              u"PRJ001/PRJ0010004BRG000,PRJ002/PRJ0020002BRG000"_s);
}

// The database list reaches adding and deleting through the installed project objects.
TEST_P(LifecycleTest, TheDatabaseListAddsAndDeletesThroughTheProjectObjects)
{
    // The installed project objects are remembered and put back before the checks, so that later
    // tests find them as they were.
    IKolvexProjectObjects* previous = KolvexProjectObjects();
    InstallProjectsServices();
    IKolvexProjectObjects& objects = ProjectObjectsNeeded();
    AddFull(u"PRJ001"_s, 3);
    qint16 added = 0;
    // Adding comes first while 3 is still the highest number, which gives 4. Collecting the errors
    // in ErrorLines keeps a raised one from skipping the restoring below.
    const QStringList addLines =
        ErrorLines([&] { added = objects.OBJECT_AddNew(Project(), u"TESTBOR"_s, tuc_imperial, true, -1); });
    const QStringList deleteLines = ErrorLines([&] { objects.OBJECT_DeleteObject(Project(), 3, true); });
    RemoveProjectsServices();
    InstallKolvexProjectObjects(previous);
    EXPECT_TRUE(addLines.isEmpty()) << addLines.join(u'\n').toStdString();
    EXPECT_TRUE(deleteLines.isEmpty()) << deleteLines.join(u'\n').toStdString();
    EXPECT_EQ(added, 4);
    EXPECT_EQ(Value(u"LOC_LOCREG"_s, u"OPT_PARAM"_s, 4), u"12"_s);
    EXPECT_EQ(Rows(u"LOC_LOCREG"_s), u"PRJ001/4"_s);
}

INSTANTIATE_TEST_SUITE_P(Backends, LifecycleTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_DatabaseProject_Lifecycle_test
