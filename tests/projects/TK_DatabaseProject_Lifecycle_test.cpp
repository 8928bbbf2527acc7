#include "projects/TK_DatabaseProject.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "db/project/TK_ProjectParams.h"
#include "projects/KolvexObjectStart.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"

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
        InstallObjectTypeServices();
        DatabaseProjectFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        TKOwned<TKClass_ObjectTypeDefinitions> definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        BuildTestObjectType(*definitions);
        ASSERT_EQ(Db().LOCTYPE_Register(u"TESTBOR"_s, definitions.get(), false), 1);
        Db().TABLES_CheckObjectTypeLOCTables(u"TESTBOR"_s);
    }

    void TearDown() override
    {
        DatabaseProjectFixture::TearDown();
        UninstallObjectTypeServices();
    }

    static QString Invid(const QString& prjID, int locID)
    {
        return prjID + u"%1BRG000"_s.arg(locID, 4, 10, QLatin1Char('0'));
    }
    void AddFull(const QString& prjID, int locID, int optParam = 0)
    {
        AddObject(prjID, locID, u"TESTBOR"_s, Invid(prjID, locID),
                  u"Object %1"_s.arg(locID), optParam);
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
        const QString order = table == u"LOC_LOCREG"_s ? u"PRJ_ID, LOCID"_s : u"PRJ_ID, LOCID, RECID"_s;
        return Scalar(u"SELECT COALESCE(GROUP_CONCAT(K, ','), '') FROM (SELECT PRJ_ID || '/' || LOCID AS K FROM %1 "
                      "ORDER BY %2)"_s.arg(T(table), order));
    }
    // Register, head and layer rows.
    QString AllRows()
    {
        return Rows(u"LOC_LOCREG"_s) + u" | "_s + Rows(u"LOC_GD_MAIN"_s) + u" | "_s + Rows(u"LOC_LAYERS"_s);
    }
};

TEST_P(LifecycleTest, NextFreeNumberIsOneAboveTheProjectsHighest)
{
    const struct {
        QList<int> Existing;
        int Next;
    } cases[] = {{{}, 1}, {{1, 2, 7}, 8}, {{5}, 6}, {{9998}, 9999}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "next " << c.Next);
        Run(u"DELETE FROM %1"_s.arg(T(u"LOC_LOCREG"_s)));
        for (int id : c.Existing)
            AddObject(u"PRJ001"_s, id, u"TESTBOR"_s, Invid(u"PRJ001"_s, id));
        // Numbers of another project do not count.
        AddObject(u"PRJ002"_s, 500, u"TESTBOR"_s, Invid(u"PRJ002"_s, 500));
        const QStringList errors = ErrorLines([&] { EXPECT_EQ(Project().OBJECT_GetFirstFreeID(), c.Next); });
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        EXPECT_EQ(Project().LastLocRegLocID, c.Next);
    }
}

// Deleting removes the object's register, data and layer rows of its project only; the freed
// highest number comes free again.
TEST_P(LifecycleTest, DeleteRemovesEveryRowOfTheObjectOnly)
{
    for (int id : {1, 2, 7})
        AddFull(u"PRJ001"_s, id);
    AddFull(u"PRJ002"_s, 7);
    EXPECT_EQ(Project().OBJECT_GetFirstFreeID(), 8);
    Project().OBJECT_DeleteObject(7, doopt_WithoutMeasurements);
    EXPECT_EQ(AllRows(), u"PRJ001/1,PRJ001/2,PRJ002/7 | PRJ001/1,PRJ001/2,PRJ002/7 | "
                         "PRJ001/1,PRJ001/1,PRJ001/2,PRJ001/2,PRJ002/7,PRJ002/7"_s);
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
        Project().ProjectParams()->SetPrjOptions(c.ProjectOptions);
        const QStringList lines = ErrorLines([&] { Project().OBJECT_DeleteObject(c.LocID, {}); });
        ASSERT_EQ(lines.size(), 2) << lines.join(u'\n').toStdString();
        EXPECT_EQ(lines.at(0), c.Cause);
        EXPECT_EQ(lines.at(1), u"The object has been removed from the project data base. An error occured whilst "
                               "deleting, so that the remaining data with the LOCID %1 are still in the database."_s
                                   .arg(c.LocID));
        EXPECT_EQ(AllRows(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, LifecycleTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_DatabaseProject_Lifecycle_test
