/*
 * Checks how a project reads analysis objects by type, kind and GUID, both as whole objects and as
 * their stored classes alone, and how it looks up a result object. SetUp writes three projects and
 * five objects through the database and the project, then clears the project's recording, so the
 * tests see the reads of their own calls. A test passes a fresh collection to PENDRA_ReadObjects
 * and compares it with text made by Names, which also fixes the order. The running project is
 * PRJ001; objects of the other two are reached by GUID.
 */
#include "projects/TK_DatabaseProject.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStringList.h"
#include "db/project/TK_ProjectParams.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"

#include "tests/projects/KolvexObjectTestClasses.h"
#include "tests/projects/TK_DatabaseProject_Services_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_DatabaseProject_Pendra_test {
namespace {

// Foundation-analysis objects: in PRJ001 a ground model (1, kind 1), an action (2, kind 3) and
// an action without stored class (3, kind 3); in PRJ002 a ground model (4); in the hidden
// project PRJ003 a result (5). Each has its options row with a GUID.
class PendraTest : public ProjectServicesFixture {
protected:
    // The analysis-run class (811) is not registered: its subsystem is not part of the program.
    void RegisterClasses() override
    {
        DatabaseProjectFixture::RegisterClasses();
        RegisterKolvexObjectClasses();
        RegisterModelClass<TestGroundMass>(804);
        RegisterModelClass<TestAction>(810);
    }
    void SetUp() override
    {
        ProjectServicesFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it has to
        // be asked for here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        Db().PRJMAN_Prepare();
        AddProject(u"PRJ001"_s, 0);
        AddProject(u"PRJ002"_s, 0);
        AddProject(u"PRJ003"_s, TKClass_ProjectParams::PrjOptHidden);
        // The names are chosen so that name order (2, 3, 1) differs from number order; a result
        // sorted by LOCID would fail the comparisons.
        AddAnalysisObject(u"PRJ001"_s, 1, u"Zeta model"_s, 1, u"{G1}"_s, true);
        AddAnalysisObject(u"PRJ001"_s, 2, u"Alpha action"_s, 3, u"{G2}"_s, true);
        AddAnalysisObject(u"PRJ001"_s, 3, u"Mid action"_s, 3, u"{G3}"_s, false);
        AddAnalysisObject(u"PRJ002"_s, 4, u"Other model"_s, 1, u"{G4}"_s, true);
        AddAnalysisObject(u"PRJ003"_s, 5, u"Hidden result"_s, 1, u"{G5}"_s, true);
        // AddAnalysisObject saves through the project, so the recording already holds entries.
        // Without the reset, Reads.at(0) and the isEmpty check would see work of the setup.
        Project().ResetRecording();
    }

    void AddProject(const QString& prjID, quint32 options)
    {
        TKOwned<TKClass_ProjectParams> params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
        params->SetPrjID(prjID);
        params->SetPrjName(u"Project "_s + prjID);
        params->SetPrjAuthor(u"Tester"_s);
        params->SetPrjOptions(options);
        Db().PRJMAN_HandleProjectParams(2, *params);
    }
    // The register row, the options row and, when asked, the stored class (saved through the
    // project, then moved to its project).
    void AddAnalysisObject(const QString& prjID, int locID, const QString& name, int kind, const QString& guid,
                           bool storedClass)
    {
        // The short name is the first ten characters of the long one: "Alpha action" gives "Alpha
        // acti".
        AddRegisterRow(prjID, locID, u"K1GRMASS"_s, 0, {}, {}, {}, {}, name.left(10), name);
        // OBJECTOPT takes the kind, the number that the kind argument of PENDRA_ReadObjects is
        // later matched against.
        Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, OBJECTGUID, OBJECTOPT) VALUES ('%2', %3, 1, '%4', %5)"_s.arg(
            T(u"LOC_K1GROOPT"_s), prjID, QString::number(locID), guid, QString::number(kind)));
        // Object 3 stops here. It has a register and an options row, so it appears in object
        // results but not among the stored classes.
        if (!storedClass)
            return;
        TKOwned<TKClass_KolvexObject> object = NewObject(u"K1GRMASS"_s, locID);
        TKClass_Table* table = object->TABLES_CreateObjectTable(u"K1GRGRM"_s);
        // ASSERT_NE returns without a value, so this helper has to stay void.
        ASSERT_NE(table, nullptr);
        table->GetTableClassData()->SetPVString(1, name);
        // The name is written straight into the class object, so the table's changed flag is set
        // by hand before the save.
        table->GetTableData()->WasUpdateC = true;
        Project().OBJECT_Save(*object, {});
        // The condition names LOCID alone, so numbers must be unique over all projects of this
        // fixture. A second object with the same number would drag the row of the first into its
        // project.
        Run(u"UPDATE %1 SET PRJ_ID = '%2' WHERE LOCID = %3"_s.arg(T(u"LOC_K1GRGRM"_s), prjID, QString::number(locID)));
    }
    // Turns a result into comparable text in collection order. A whole object becomes "PRJ002/4"
    // (project and number); anything else is taken as a stored class and becomes "Alpha action#0"
    // (its value 1 and its SortID). One list comparison thus checks item type, order and sort
    // number.
    static QStringList Names(const TK_Kolvex& objects)
    {
        QStringList names;
        for (qsizetype i = 0; i < objects.Count(); ++i) {
            const TK_Kolvex* item = objects.CollectionItemClass(i);
            if (const auto* object = dynamic_cast<const TKClass_KolvexObject*>(item))
                names.append(object->GetProjectID() + u'/' + QString::number(object->GetLocID()));
            else
                names.append(item->GetPVString(1) + u'#' + QString::number(item->SortID));
        }
        return names;
    }
    TKOwned<TKClass_KolvexCollection> NewCollection() { return TK_Kolvex::CreateRoot<TKClass_KolvexCollection>(); }
};

// An unknown type is turned away before any read is sent, not answered by an empty query.
TEST_P(PendraTest, AnUnknownObjectTypeSendsNothing)
{
    TKOwned<TKClass_KolvexCollection> objects = NewCollection();
    Project().PENDRA_ReadObjects(u"NOSUCH"_s, *objects, 0, {}, false);
    EXPECT_EQ(objects->Count(), 0);
    EXPECT_TRUE(Project().Reads.isEmpty());
}

TEST_P(PendraTest, ObjectsOfTheProjectByKindSortedByLongName)
{
    // Kind 0 means no filter by kind. Objects chooses the form of the result: true for whole
    // objects, false for stored classes.
    struct TCase {
        const char* Name;
        qint32 Kind;
        bool Objects;
        QStringList Expected;
    };
    // Kind 3 matches objects 2 and 3. As objects both come back; as classes just "Alpha action"
    // does, because object 3 has none stored. SortID counts the delivered items from 0, so "Zeta
    // model" gets 1 although object 3 sorts between the two.
    const TCase cases[] = {
        {"stored classes of every kind", 0, false, {u"Alpha action#0"_s, u"Zeta model#1"_s}},
        {"stored classes of kind 3 (one action has none)", 3, false, {u"Alpha action#0"_s}},
        {"objects of kind 3", 3, true, {u"PRJ001/2"_s, u"PRJ001/3"_s}},
        {"objects of every kind", 0, true, {u"PRJ001/2"_s, u"PRJ001/3"_s, u"PRJ001/1"_s}},
        {"a kind nobody has", 7, true, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TKClass_KolvexCollection> objects = NewCollection();
        // With an empty GUID the read stays inside PRJ001, so objects 4 and 5 are missing from the
        // expected lists.
        Project().PENDRA_ReadObjects(u"K1GRMASS"_s, *objects, c.Kind, {}, c.Objects);
        EXPECT_EQ(Names(*objects), c.Expected);
        for (qsizetype i = 0; i < objects->Count(); ++i)
            EXPECT_EQ(objects->CollectionItemClass(i)->ParentKolvex, objects.get());
    }
    // The type and the project reach the database as values.
    ASSERT_FALSE(Project().Reads.isEmpty());
    // Entry 0 is the first read after SetUp's reset, so it comes from the first case.
    EXPECT_FALSE(Project().Reads.at(0).SQL.contains(u"K1GRMASS"_s));
    EXPECT_FALSE(Project().Reads.at(0).SQL.contains(u"PRJ001"_s));
}

TEST_P(PendraTest, AGuidFindsTheObjectInItsOwnProjectOnlyWhenTheUserMayReadIt)
{
    TKOwned<TKClass_KolvexCollection> objects = NewCollection();
    Project().PENDRA_ReadObjects(u"K1GRMASS"_s, *objects, 0, u"{G4}"_s, true);
    // {G4} lies in PRJ002 although the call goes to PRJ001. The assertion also guards the access
    // to item 0 below.
    ASSERT_EQ(Names(*objects), QStringList{u"PRJ002/4"_s});
    // Loaded with all its tables, there.
    const auto* loaded = static_cast<const TKClass_KolvexObject*>(objects->CollectionItemClass(0));
    EXPECT_NE(loaded->GENDATA_GetKolvexClassTable(), nullptr);

    // The pointer loaded above belongs to the first collection and must not be used after this
    // replacement.
    objects = NewCollection();
    Project().PENDRA_ReadObjects(u"K1GRMASS"_s, *objects, 0, u"{G4}"_s, false);
    EXPECT_EQ(Names(*objects), QStringList{u"Other model#0"_s});

    // The hidden project's object is not read.
    objects = NewCollection();
    Project().PENDRA_ReadObjects(u"K1GRMASS"_s, *objects, 0, u"{G5}"_s, false);
    // The collection is still empty here, so the next read can use it again and expect exactly one
    // entry.
    EXPECT_EQ(objects->Count(), 0);
    // A GUID of this project needs no other project.
    Project().PENDRA_ReadObjects(u"K1GRMASS"_s, *objects, 0, u"{G1}"_s, false);
    EXPECT_EQ(Names(*objects), QStringList{u"Zeta model#0"_s});
}

// An object of another project keeps that project with it when the database list does not hold
// the database: it can still reach its project after the call. The project list is read once
// per call, however many rows of other projects come.
TEST_P(PendraTest, ObjectsOfOtherProjectsKeepTheirProject)
{
    // Counts the reads of the project list during one call. The searched text has two spaces
    // before ORDER BY and must match the generated statement exactly.
    const auto projectListReads = [&](bool objectsInResult) {
        TKOwned<TKClass_KolvexCollection> objects = NewCollection();
        RestartTrace();
        Project().PENDRA_ReadObjects(u"K1GRMASS"_s, *objects, 0, u"{G4}"_s, objectsInResult);
        return TraceCount(u"LOCPRMGR  ORDER BY"_s);
    };
    const int oneRow = projectListReads(false);
    // The baseline is measured, not fixed. It must be above 0, or the comparisons below would also
    // hold if the searched text matched nothing.
    EXPECT_GT(oneRow, 0);
    // A second object of that project under the same GUID: the list is not read again.
    AddAnalysisObject(u"PRJ002"_s, 6, u"Another model"_s, 1, u"{G4}"_s, true);
    Project().ResetRecording();
    EXPECT_EQ(projectListReads(false), oneRow);
    EXPECT_EQ(projectListReads(true), oneRow);

    TKOwned<TKClass_KolvexCollection> classes = NewCollection();
    Project().PENDRA_ReadObjects(u"K1GRMASS"_s, *classes, 0, u"{G4}"_s, false);
    // "Another model" sorts before "Other model", so object 6 precedes object 4.
    EXPECT_EQ(Names(*classes), (QStringList{u"Another model#0"_s, u"Other model#1"_s}));
    TKOwned<TKClass_KolvexCollection> objects = NewCollection();
    Project().PENDRA_ReadObjects(u"K1GRMASS"_s, *objects, 0, u"{G4}"_s, true);
    ASSERT_EQ(Names(*objects), (QStringList{u"PRJ002/6"_s, u"PRJ002/4"_s}));
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        auto* loaded = static_cast<TKClass_KolvexObject*>(objects->CollectionItemClass(i));
        ASSERT_NE(loaded->ParentProject, nullptr);
        EXPECT_EQ(loaded->ParentProject->ProjectID(), u"PRJ002"_s);
        EXPECT_EQ(loaded->ParentProject->Database(), &Db());
    }
    // The object is saved through its project, into that project.
    auto* first = static_cast<TKClass_KolvexObject*>(objects->CollectionItemClass(0));
    TKClass_Table* stored = first->TABLES_FindTable(u"K1GRGRM"_s);
    ASSERT_NE(stored, nullptr);
    stored->GetTableClassData()->SetPVString(1, u"Renamed model"_s);
    stored->GetTableData()->WasUpdateC = true;
    // The save goes through the object's own project, not through Project(), which would stand for
    // PRJ001.
    first->ParentProject->OBJECT_Save(*first, {});
    const QString rows = u"SELECT COUNT(*) FROM %1 WHERE PRJ_ID = '%2' AND LOCID = 6"_s;
    // One row under PRJ002 and none under PRJ001: the save replaced the row in place and made no
    // copy in the running project.
    EXPECT_EQ(Scalar(rows.arg(T(u"LOC_K1GRGRM"_s), u"PRJ002"_s)), u"1"_s);
    EXPECT_EQ(Scalar(rows.arg(T(u"LOC_K1GRGRM"_s), u"PRJ001"_s)), u"0"_s);
    classes = NewCollection();
    Project().PENDRA_ReadObjects(u"K1GRMASS"_s, *classes, 0, u"{G4}"_s, false);
    // "Renamed model" still comes first although R follows O, so the order does not depend on the
    // name inside the stored class.
    EXPECT_EQ(Names(*classes), (QStringList{u"Renamed model#0"_s, u"Other model#1"_s}));
}

TEST_P(PendraTest, AnObjectWhoseClassIsNotRegisteredIsReadWithoutIt)
{
    AddRegisterRow(u"PRJ001"_s, 6, u"K1GRRUN"_s, 0, {}, {}, {}, {}, u"Run"_s, u"Run"_s);
    Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, OBJECTGUID, OBJECTOPT) VALUES ('PRJ001', 6, 1, '{G6}', 5)"_s.arg(
        T(u"LOC_K1GROOPT"_s)));
    // Class number 811 has no registered class here, so the reader cannot build an object from
    // this row.
    Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, KCLASSID, KCLASSDATA) VALUES ('PRJ001', 6, 1, 811, X'0102')"_s.arg(
        T(u"LOC_K1GRANLY"_s)));
    TKOwned<TKClass_KolvexCollection> objects = NewCollection();
    Project().PENDRA_ReadObjects(u"K1GRRUN"_s, *objects, 0, {}, true);
    ASSERT_EQ(Names(*objects), QStringList{u"PRJ001/6"_s});
    const auto* loaded = static_cast<const TKClass_KolvexObject*>(objects->CollectionItemClass(0));
    // Just the table with the unknown class is left out; the object and its options table are
    // still loaded.
    EXPECT_EQ(loaded->TABLES_FindTable(u"K1GRANLY"_s), nullptr);
    EXPECT_NE(loaded->TABLES_FindTable(u"K1GROOPT"_s), nullptr);

    objects = NewCollection();
    Project().PENDRA_ReadObjects(u"K1GRRUN"_s, *objects, 0, {}, false);
    // Read as stored classes, the same object has nothing to deliver and is dropped.
    EXPECT_EQ(objects->Count(), 0);
}

TEST_P(PendraTest, AResultObjectIsFoundByItsGuid)
{
    EXPECT_TRUE(Project().PENDRA_HasResultObject(u"{G2}"_s));
    // {G5} belongs to the hidden project. This lookup finds it, while PENDRA_ReadObjects does not
    // deliver it. {G2} has kind 3 and {G5} kind 1, so the kind does not matter either.
    EXPECT_TRUE(Project().PENDRA_HasResultObject(u"{G5}"_s));
    EXPECT_FALSE(Project().PENDRA_HasResultObject(u"{G0}"_s));
    // Joined into the SQL text, this value would make the condition true for any row. False shows
    // that it is compared as one plain value.
    EXPECT_FALSE(Project().PENDRA_HasResultObject(u"x' OR '1'='1"_s));
}

// The tests above run once for each backend listed here.
INSTANTIATE_TEST_SUITE_P(Backends, PendraTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_DatabaseProject_Pendra_test
