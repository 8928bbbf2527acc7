// The user's embedded project database is made a project database at the first start only.

#include "config/KolvexStartupSteps.h"
#include "config/TK_KolvexConfig.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "manager/KolvexProjectDatabase.h"
#include "tests/manager/Manager_fixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

#include <optional>

#include <gtest/gtest.h>

namespace KolvexProjectDatabase_test {
namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// Opens the file read-only, so that looking at it can neither create nor change it. The list is
// sorted so that two databases compare equal whatever order the driver reports.
QStringList Tables(const QString& file)
{
    QStringList tables;
    {
        // The inner block destroys the connection object before removeDatabase(), which must not
        // be called while a handle to the connection still exists.
        QSqlDatabase db = QSqlDatabase::addDatabase(Q("QSQLITE"), Q("kolvex-test-tables"));
        db.setDatabaseName(file);
        db.setConnectOptions(Q("QSQLITE_OPEN_READONLY"));
        if (db.open())
            tables = db.tables();
        db.close();
    }
    QSqlDatabase::removeDatabase(Q("kolvex-test-tables"));
    tables.sort();
    return tables;
}

// Hashes the content alone, so a rewrite with the same bytes goes unnoticed. A file that cannot be
// opened gives an empty array, not the hash of empty data.
QByteArray Digest(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

class ProjectDatabaseTest : public ::testing::Test {
protected:
    // The command line with the "-af" folder has to be in place before the steps start: the
    // configuration then takes the copied application folder as its root, which the macro test
    // relies on. The unique folder keeps the database files of the tests apart.
    void SetUp() override
    {
        Folder = TestTempRoot() + Q("/pdb-") + QUuid::createUuid().toString(QUuid::Id128).left(8) + u'/';
        AppFolder = CopyApplicationFolder(Folder + Q("app"));
        Scope.emplace();
        RegisterManagerTestSteps(Scope->Steps());
        SetKolvexStartCommandLine({Q("-af") + AppFolder}, Q("/opt/kolvex/bin/kolvex"));
        Scope->Steps().Start(kstp_RootObjects);
    }
    // The steps are stopped while their scope still exists; the command line is reset last, so the
    // next test does not inherit this folder.
    void TearDown() override
    {
        Scope->Steps().Stop();
        Scope.reset();
        ResetKolvexStartCommandLine();
    }

    QString Folder;
    QString AppFolder;
    std::optional<TKStartupStepsScope> Scope;
};

TEST_F(ProjectDatabaseTest, MissingOrEmptyFilesGetTheSystemTablesOthersStayAsTheyAre)
{
    // Missing, folder included.
    const QString file = Folder + Q("data/Kolvex-System/Kolvex/Kolvex.sqlite");
    // True means the file was made a project database by this call, false that it was left alone;
    // both are normal outcomes.
    EXPECT_TRUE(PrepareProjectDatabaseFile(file));
    const QStringList tables = Tables(file);
    // The fifteen system tables of a new database.
    EXPECT_EQ(tables.size(), 15) << tables.join(u',').toStdString();
    EXPECT_TRUE(tables.contains(Q("KOLVEX_SYS_SYSINFO")));
    EXPECT_TRUE(tables.contains(Q("KOLVEX_LOC_LOCREG")));
    // Prepared once: a second start leaves its bytes.
    const QByteArray digest = Digest(file);
    EXPECT_FALSE(PrepareProjectDatabaseFile(file));
    EXPECT_EQ(Digest(file), digest);

    // The empty file a previous program left.
    const QString empty = Folder + Q("empty.sqlite");
    QFile(empty).open(QIODevice::WriteOnly);
    // Guards the premise: the file exists but holds no byte, which is what separates it from the
    // foreign database below.
    ASSERT_EQ(QFileInfo(empty).size(), 0);
    EXPECT_TRUE(PrepareProjectDatabaseFile(empty));
    EXPECT_EQ(Tables(empty), tables);

    // A database of something else is never touched.
    const QString other = Folder + Q("other.sqlite");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(Q("QSQLITE"), Q("kolvex-test-other"));
        db.setDatabaseName(other);
        ASSERT_TRUE(db.open());
        // The query is a temporary and gone at the end of the statement, so it does not keep the
        // connection in use when that is removed.
        QSqlQuery(db).exec(Q("CREATE TABLE notes (text VARCHAR(20))"));
        db.close();
    }
    QSqlDatabase::removeDatabase(Q("kolvex-test-other"));
    const QByteArray otherDigest = Digest(other);
    EXPECT_FALSE(PrepareProjectDatabaseFile(other));
    EXPECT_EQ(Digest(other), otherDigest);
    EXPECT_EQ(Tables(other), QStringList{Q("notes")});
}

TEST_F(ProjectDatabaseTest, TheUserDataMacroNamesTheEmbeddedDatabase)
{
    const QString folder = KolvexUserDataFolder();
    EXPECT_TRUE(folder.endsWith(Q("/Kolvex-System/Kolvex/")));
    EXPECT_EQ(KolvexDefaultProjectDatabaseFile(), folder + Q("Kolvex.sqlite"));
    // The macro is found in any case and anywhere in the text. It expands to a folder that ends in
    // a slash, so a slash behind it is swallowed: "$%kolvexuserdata$/x.db" becomes the folder plus
    // "x.db", without a double slash.
    const struct {
        const char* Path;
        QString Expected;
    } cases[] = {
        {"$%KOLVEXUSERDATA$Kolvex.sqlite", folder + Q("Kolvex.sqlite")},
        {"$%kolvexuserdata$/x.db", folder + Q("x.db")},
        {"Data Source=$%KOLVEXUSERDATA$a.sqlite", Q("Data Source=") + folder + Q("a.sqlite")},
        {"/plain/path.sqlite", Q("/plain/path.sqlite")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgramConfig()->RootMacroToPath(Q(c.Path)), c.Expected) << c.Path;
    // Together with the root macro.
    EXPECT_EQ(ProgramConfig()->RootMacroToPath(Q("$%KOLVEXROOT$SYSLIB;$%KOLVEXUSERDATA$k.db")),
              AppFolder + Q("SYSLIB;") + folder + Q("k.db"));
}

} // namespace
} // namespace KolvexProjectDatabase_test
