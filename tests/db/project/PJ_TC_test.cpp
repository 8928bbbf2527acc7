/*
 * Checks what opening a project database does for the states it can be in: empty, prepared,
 * incomplete, of a newer version or with extra columns. The tests bring the tables into a state
 * through the fixture, open the database and compare its flags, structures, SQL trace and recorded
 * notices. Most close the database in between, so that the open under test reads the state from
 * the tables. Tests that loop over cases keep them in one database and give each its own table
 * prefix. The whole suite runs once for each backend.
 */
#include "db/project/PJ_TC.h"

#include "core/messages/EKolvexError.h"
#include "db/connection/KDO_SQLTrace.h"
#include "tables/TK_TableStructures.h"
#include "tests/db/project/PJ_TC_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace PJ_TC_test {
namespace {

using Arrange = std::function<void(ProjectFixture&)>;

// The helpers are public because the case lambdas reach them through an OpenTest reference, and
// C++ refuses protected access through a base class reference, even inside a derived test.
class OpenTest : public ProjectFixture {
public:
    void DropTable(const QString& name) { Run(QStringLiteral("DROP TABLE ") + T(name)); }
    using ProjectFixture::Prepare;
    using ProjectFixture::SetVersion;

protected:
    void UsePrefix(const QString& prefix)
    {
        // Define reads the prefix, so it has to be set first.
        FPrefix = prefix;
        Define();
    }
    // Forgets what the arranging steps recorded, so that the checks see a single open. UsageCnt is
    // left alone: it must have come back to 0 by itself, also after the earlier opens.
    void ResetRecording()
    {
        FInteraction.Captions.clear();
        FInteraction.Texts.clear();
        FInteraction.Stops = 0;
        FOpened.clear();
    }
};

// One database state with the outcome expected from opening it. When Refused is set, the members
// after it are not looked at.
struct OpenCase {
    const char* Name;
    Arrange Build;
    bool Refused;
    bool OneTableSet;
    bool Loaded;   // system tables, object types and the rest read; the database was announced
    qint32 Version;   // -1: not checked
};

const QString kPleaseWait = QStringLiteral("Please wait");
// The texts in the order they are expected while loading. An open that stops before loading shows
// only the first.
const QStringList kAllTexts = {kPleaseWait, QStringLiteral("Loading object types"),
                               QStringLiteral("Reading database settings")};

// Each case is arranged with one project object and opened with a fresh one, so the result rests
// on the stored tables alone.
TEST_P(OpenTest, OpenSequenceByDatabaseState)
{
    // Makes an arranging step that creates the system tables and then applies a change. Version 1
    // passes an empty function and so keeps the tables as Prepare left them.
    auto prepared = [](const std::function<void(OpenTest&)>& more) -> Arrange {
        return [more](ProjectFixture& f) {
            // The cast holds because the loop below passes the running test itself, which derives
            // from OpenTest.
            auto& t = static_cast<OpenTest&>(f);
            t.Prepare();
            if (more)
                more(t);
        };
    };
    // The empty database has to come first: nothing drops the tables of a finished case, so from
    // the second case on there are tables in it. A missing SYS_LOCTYPES makes the set count as not
    // there and the open succeeds, while a missing LOC_FILREG in a recognised set is refused.
    const OpenCase cases[] = {
        {"empty database", [](ProjectFixture&) {}, false, true, false, -1},
        {"table set without SYS_LOCTYPES", prepared([](OpenTest& t) { t.DropTable(QStringLiteral("SYS_LOCTYPES")); }),
         false, false, false, -1},
        {"version 1", prepared({}), false, true, true, 1},
        {"version 2", prepared([](OpenTest& t) { t.SetVersion(QStringLiteral("2")); }), false, true, true, 2},
        {"version 3", prepared([](OpenTest& t) { t.SetVersion(QStringLiteral("3")); }), true, true, false, -1},
        {"no SYS_SYSINFO", prepared([](OpenTest& t) { t.DropTable(QStringLiteral("SYS_SYSINFO")); }), false, true,
         true, -1},
        {"a system table missing", prepared([](OpenTest& t) { t.DropTable(QStringLiteral("LOC_FILREG")); }), true,
         true, false, -1},
    };
    int n = 0;
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Prefixes KO0, KO1 and so on keep the table sets of the cases apart within the same file
        // or schema.
        UsePrefix(QStringLiteral("KO") + QString::number(n++));
        c.Build(*this);
        Db().KDO_CloseDataBase();
        Define();
        // Comes after the arranging, as Prepare opens the database too and leaves its own notices.
        ResetRecording();

        bool refused = false;
        QString message;
        try {
            Open();
        } catch (const EKolvexError& e) {
            // Only the program's own error counts as a refusal; another exception leaves the test
            // and fails it.
            refused = true;
            message = e.Message();
        }
        EXPECT_EQ(refused, c.Refused) << message.toStdString();
        // The action window opened once and stopped on every path.
        EXPECT_EQ(FInteraction.Captions, QStringList{QStringLiteral("Open database")});
        EXPECT_EQ(FInteraction.Stops, 1);
        EXPECT_EQ(FInteraction.UsageCnt, 0);
        if (c.Refused) {
            // A refusal must leave nothing half open: no connection, no structures and no
            // announcement.
            EXPECT_FALSE(Db().IsOpen());
            EXPECT_EQ(Db().DatabaseStructures().Count(), 0);
            EXPECT_TRUE(FOpened.isEmpty());
            continue;
        }
        EXPECT_TRUE(Db().IsOpen());
        EXPECT_EQ(Db().OneTableSet(), c.OneTableSet);
        EXPECT_EQ(FInteraction.Texts, c.Loaded ? kAllTexts : QStringList{kPleaseWait});
        EXPECT_EQ(FOpened, c.Loaded ? QStringList{QStringLiteral("MyDB")} : QStringList());
        // Empty here means that no usable table set was loaded. The case without SYS_LOCTYPES
        // therefore counts as empty although its other tables exist.
        EXPECT_EQ(Db().EmptyDatabase(), !c.Loaded);
        if (c.Version >= 0) {
            EXPECT_EQ(Db().CheckedDBVersion(), c.Version);
        }
        Db().KDO_CloseDataBase();
    }
}

// A stored 3 appears in the message as 3.0, next to the highest accepted version 2.0. The second
// half opens the same project object again, to show that the refusal did not spoil it.
TEST_P(OpenTest, NewerVersionIsRefusedWithItsMessageAndLeavesTheDatabaseClosed)
{
    Prepare();
    SetVersion(QStringLiteral("3"));
    Db().KDO_CloseDataBase();
    Define();
    try {
        Open();
        FAIL() << "version 3 opened";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("The version number of the database 'MyDB' is '3.0'. Your Kolvex version works with "
                                 "Kolvex databases only up to version '2.0'.\r\n\r\nYou need a newer Kolvex version to "
                                 "open this database.\r\n\r\nPlease contact your Kolvex administrator or the Kolvex "
                                 "Support Team."));
    }
    // The object types and the system information have to be cleared as well, or a later open
    // would start with remains of the refused one.
    EXPECT_FALSE(Db().IsOpen());
    EXPECT_TRUE(Db().EmptyDatabase());
    EXPECT_EQ(Db().DatabaseOTD().ObjectTypeCount(), 0);
    EXPECT_EQ(Db().SysInfo(), nullptr);
    // Closed and reset, it opens again once the version is one it knows.
    SetVersion(QStringLiteral("2"));
    // The same object is used again without Define, so the password is set by hand before the
    // second open.
    Db().SetPassword(FPassword);
    Open();
    EXPECT_TRUE(Db().IsOpen());
    EXPECT_EQ(Db().CheckedDBVersion(), 2);
}

TEST_P(OpenTest, PreparingCreatesTheFifteenSystemTablesInOrderAndWritesVersionOne)
{
    Open();
    ASSERT_TRUE(Db().IsOpen());
    // Started after the open, so that the trace holds only what the creation of the tables sends.
    RestartTrace();
    Db().TABLES_CheckSystemTables(true);
    QStringList created;
    for (const QString& line : KDOSQLTrace()->Lines()) {
        const qsizetype at = line.indexOf(QStringLiteral("CREATETABLE:"));
        // The marker has 12 characters, so the name starts at +12. The last character of the line
        // closes the entry and is cut off.
        if (at >= 0)
            created.append(line.mid(at + 12).chopped(1));
    }
    const QStringList expected = {
        T(QStringLiteral("LOC_LOCREG")),   T(QStringLiteral("LOC_FILREG")),   T(QStringLiteral("LOC_PRBREG")),
        T(QStringLiteral("MES_MESREG")),   T(QStringLiteral("SYS_LOCTYPES")), T(QStringLiteral("SYS_LOCTABS")),
        T(QStringLiteral("SYS_LOCTABTY")), T(QStringLiteral("SYS_LOCSTRS")),  T(QStringLiteral("SYS_PRJDEFS")),
        T(QStringLiteral("SYS_INVTYPES")), T(QStringLiteral("SYS_INVTABS")),  T(QStringLiteral("SYS_DATTYPES")),
        T(QStringLiteral("SYS_STFGRP")),   T(QStringLiteral("SYS_MESSTRS")),  T(QStringLiteral("SYS_SYSINFO")),
    };
    // Compares the order as well as the names, so a table created earlier or later than listed
    // fails the test.
    EXPECT_EQ(created, expected);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + T(QStringLiteral("SYS_SYSINFO"))), QStringLiteral("1"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT INFO_TYPE FROM ") + T(QStringLiteral("SYS_SYSINFO"))).toInt(), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT INFO_DEF FROM ") + T(QStringLiteral("SYS_SYSINFO"))),
              QStringLiteral("Database version"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT INFO_VAL FROM ") + T(QStringLiteral("SYS_SYSINFO"))), QStringLiteral("1"));
    EXPECT_EQ(Db().CheckedDBVersion(), 1);
    EXPECT_FALSE(Db().EmptyDatabase());
    // The registers keep no project id column in their structures, the object register does.
    EXPECT_FALSE(Db().DatabaseStructures().TableStructureByDescriptor(QStringLiteral("FILREG"))->FieldDefs()->HasField(
        QStringLiteral("PRJ_ID")));
    EXPECT_TRUE(Db().DatabaseStructures().TableStructureByDescriptor(QStringLiteral("LOCREG"))->FieldDefs()->HasField(
        QStringLiteral("PRJ_ID")));

    // Writing the version again updates the one row.
    Db().SYSINFO_WriteDBVersion(2);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + T(QStringLiteral("SYS_SYSINFO"))), QStringLiteral("1"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT INFO_VAL FROM ") + T(QStringLiteral("SYS_SYSINFO"))), QStringLiteral("2"));

    // Open again: the system tables pass the check and the version is read.
    Reopen();
    EXPECT_EQ(Db().CheckedDBVersion(), 2);
    // One entry after two opens: the first met an empty database and was not announced, and
    // creating the tables does not announce it either.
    EXPECT_EQ(FOpened, QStringList{QStringLiteral("MyDB")});
}

// The first call creates the tables and ends the empty state. The second must then send no table
// definitions at all, which the restarted trace shows.
TEST_P(OpenTest, AUniqueIdDatabaseIsPreparedOnlyWhileEmpty)
{
    Open();
    ASSERT_TRUE(Db().EmptyDatabase());
    Db().TABLES_UniquePrepareDatabase();
    EXPECT_FALSE(Db().EmptyDatabase());
    EXPECT_EQ(Columns(T(QStringLiteral("LOC_LOCREG"))).first(), QStringLiteral("PRJ_ID"));
    RestartTrace();
    Db().TABLES_UniquePrepareDatabase();
    EXPECT_EQ(TraceCount(QStringLiteral("DDLCMDSET")), 0);
}

TEST_P(OpenTest, ARegisterWithExtraColumnKeepsItInItsStructure)
{
    Prepare();
    Run(QStringLiteral("ALTER TABLE ") + T(QStringLiteral("LOC_FILREG")) + QStringLiteral(" ADD COLUMN EXTRA1 VARCHAR(10)"));
    // The column was added over the side connection, so only a new open can bring it into the
    // structure.
    Reopen();
    const TKClass_FieldDefs* fields =
        Db().DatabaseStructures().TableStructureByDescriptor(QStringLiteral("FILREG"))->FieldDefs();
    EXPECT_FALSE(fields->HasField(QStringLiteral("PRJ_ID")));
    // The extra column comes last, after the known fields, and PRJ_ID stays out although the table
    // is read with its additions.
    EXPECT_EQ(fields->FindFieldIndex(QStringLiteral("EXTRA1")), qint32(fields->Count() - 1));
}

// Unique object ids are detected from the register when the project manager has no projects.
TEST_P(OpenTest, UniqueObjectIDsFollowTheRegistersProjectIDs)
{
    struct Case {
        const char* Name;
        QStringList ProjectIDs;
        int Manager;   // -1 no LOCPRMGR, else its row count
        bool Unique;
    };
    // Ids count as unique only if the register has rows, all project ids are numbers and the
    // project manager is missing or has no rows. Each of the last three cases breaks one of these
    // conditions.
    const Case cases[] = {
        {"numeric ids, no project manager", {QStringLiteral("000012"), QStringLiteral("000013")}, -1, true},
        {"numeric ids, empty project manager", {QStringLiteral("000012")}, 0, true},
        {"one id not a number", {QStringLiteral("000012"), QStringLiteral("ABC123")}, -1, false},
        {"projects in the project manager", {QStringLiteral("000012")}, 1, false},
        {"empty register", {}, -1, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FPrefix = QStringLiteral("KU") + QString::number(n++);
        Define();
        Prepare();
        int loc = 1;
        for (const QString& id : c.ProjectIDs)
            AddObject(id, loc++, QStringLiteral("BOHRUNG"), id + QStringLiteral("0001BRG000"));
        // This table carries no prefix, so all cases share it. It is dropped before and after each
        // one, with Exec rather than Run because it may not exist and that is no failure.
        const QString manager = FOwner + QStringLiteral("LOCPRMGR");
        Exec(QStringLiteral("DROP TABLE ") + manager);
        if (c.Manager >= 0) {
            Run(QStringLiteral("CREATE TABLE ") + manager + QStringLiteral(" (PRJ_ID VARCHAR(6), PRJ_NAME VARCHAR(40))"));
            for (int i = 0; i < c.Manager; ++i)
                Run(QStringLiteral("INSERT INTO ") + manager + QStringLiteral(" (PRJ_ID, PRJ_NAME) VALUES ('P1', 'x')"));
        }
        // The rows were written after Prepare had opened the database, so the detection needs
        // another open to see them.
        Reopen();
        EXPECT_EQ(Db().UniqueLocationID(), c.Unique);
        Exec(QStringLiteral("DROP TABLE ") + manager);
        Db().KDO_CloseDataBase();
    }
}

// Both PostgreSQL entries work in a schema of their own, as the fixture makes one for every
// backend except SQLite.
INSTANTIATE_TEST_SUITE_P(Backends, OpenTest,
                         ::testing::Values(KDOTestBackend::SQLite, KDOTestBackend::PostgreSQL,
                                           KDOTestBackend::PostgreSQLOdbc),
                         KDOTestBackendName);

} // namespace
} // namespace PJ_TC_test
