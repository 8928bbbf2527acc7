// The real program binary, started headless with private settings, data and runtime folders over
// a test application folder, and driven from outside: a second start, the registration of the
// automation service, automation clients on the session bus of the test, the first start's
// project database and a selection from outside in it. Runs under dbus-run-session
// (suite.cmake).

#include "core/collections/KolvexRegistry.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_ProjectParams.h"
#include "manager/KolvexAutomation.h"
#include "manager/KolvexProjectDatabase.h"
#include "manager/MainForm.h"
#include "tests/manager/Manager_fixture.h"
#include "tests/support/KolvexProgramTest.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QThread>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusInterface>
#include <QtDBus/QDBusReply>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include <unistd.h>

namespace KolvexProgramProcess_test {
namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

constexpr int kStartTimeoutMs = 60000;

// Waits (processing events) until the condition holds or the time is up.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = kStartTimeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    return true;
}

QByteArray Digest(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

int TableCount(const QString& file)
{
    int count = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(Q("QSQLITE"), Q("kolvex-program-test"));
        db.setDatabaseName(file);
        db.setConnectOptions(Q("QSQLITE_OPEN_READONLY"));
        if (db.open())
            count = int(db.tables().size());
        db.close();
    }
    QSqlDatabase::removeDatabase(Q("kolvex-program-test"));
    return count;
}

// Project P00001 with the boreholes 1 and 2 in the user's embedded project database, made by a
// main window of the test process (the database is the one of the current data folder).
class EmbeddedProjectMaker : public KolvexManagerTest {
public:
    void TestBody() override {}
    void Make()
    {
        SetUp();
        StartWindow();
        Window->Init_FirstActivate(false);
        ProcessEvents();
        ASSERT_NO_THROW(PrepareProjectDatabaseFile(KolvexDefaultProjectDatabaseFile()));
        TKRecordingInteraction interaction;
        TKInteractionGuard guard(interaction);
        TKClass_Databases* databases = GetDatabases();
        ASSERT_NE(databases, nullptr);
        databases->InitConfigDataBases();
        TPJO_Database* database = databases->FindDataBase(Q("Kolvex"));
        ASSERT_NE(database, nullptr);
        database->KolvexOpen(true);
        database->PRJMAN_Prepare();
        TKOwned<TKClass_ProjectParams> params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
        params->SetPrjID(Q("P00001"));
        params->SetPrjName(Q("Quarry"));
        params->SetPrjDatabaseName(Q("Kolvex"));
        database->PRJMAN_HandleProjectParams(2, *params);
        for (const int number : {1, 2}) {
            QSqlQuery insert(database->ADOConnection()->Database());
            insert.prepare(Q("INSERT INTO ") + database->KDO_GetPrjTabName(Q("LOC_LOCREG")) +
                           Q(" (PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM, XCOORD, YCOORD, SHORTNAME, LONGNAME, PHYSFILE) "
                             "VALUES ('P00001', ?, 'BOHRUNG', ?, 0, 0, 0, ?, ?, '20260101')"));
            for (const QVariant& value : QVariantList{number, Q("P0000100%1").arg(number, 2, 10, QLatin1Char('0')),
                                                      Q("B%1").arg(number), Q("Borehole %1").arg(number)})
                insert.addBindValue(value);
            ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
        }
        database->KDO_CloseDataBase();
        TearDown();
    }
};

class KolvexProgramTest : public TKolvexProgramTest {
protected:
    KolvexProgramTest()
        : TKolvexProgramTest(Q(KOLVEX_PROGRAM))
    {
    }
    void SetUp() override
    {
        TKolvexProgramTest::SetUp();
        if (IsSkipped())
            return;
        AppFolder = CopyApplicationFolder(Folder + Q("app"));
        // With object types the first start opens no object-type manager.
        WriteSampleObjectTypes(AppFolder);
    }
    void TearDown() override
    {
        TKolvexProgramTest::TearDown();
        QDBusConnection::disconnectFromBus(Q("kolvex-test-client"));
    }

    QString ServiceFile()
    {
        return InChildFolders([] { return KolvexAutomationServiceFile(); });
    }

    // A client of its own on the session bus; its calls make it a watched client.
    QDBusConnection Client() { return QDBusConnection::connectToBus(QDBusConnection::SessionBus, Q("kolvex-test-client")); }
    bool ServiceRegistered()
    {
        return QDBusConnection::sessionBus().interface()->isServiceRegistered(KolvexAutomationService).value();
    }
    template <class T>
    QDBusReply<T> Call(const QString& method)
    {
        QDBusInterface automation(KolvexAutomationService, KolvexAutomationPath, KolvexAutomationInterface, Client());
        return automation.call(method);
    }
    // An automation start over the application folder whose start-up has finished (or failed).
    QProcess* StartAutomation(const QString& appFolder)
    {
        QProcess* process = Start({Q("--automation"), Q("-af") + appFolder});
        EXPECT_TRUE(WaitFor([this] { return ServiceRegistered(); }));
        return process;
    }
    // The client leaves the bus: the program ends.
    void LeaveAndWait(QProcess* process)
    {
        QDBusConnection::disconnectFromBus(Q("kolvex-test-client"));
        EXPECT_TRUE(WaitForEnd(process));
        EXPECT_EQ(ExitCode(process), 0);
        EXPECT_TRUE(WaitFor([this] { return !ServiceRegistered(); }, 10000));
    }

    QString AppFolder;
};

TEST_F(KolvexProgramTest, ASecondStartHandsItsFileAndMethodToTheFirstAndEnds)
{
    QProcess* first = Start({Q("-af") + AppFolder});
    ASSERT_TRUE(WaitForStartupEnd(first)) << "the first start finishes";
    const QString file = Folder + Q("drawing.kgf");
    QFile(file).open(QIODevice::WriteOnly);
    EXPECT_EQ(Run({file, Q("-af") + AppFolder}), 0);
    // Written by the second start, then read and cleared by the first.
    EXPECT_TRUE(WaitFor([this] { return SystemValue(KolvexOpenFileNameValue).isEmpty(); }))
        << SystemValue(KolvexOpenFileNameValue).toStdString();
    // A method: the first instance reads and clears it too (command 60).
    EXPECT_EQ(Run({Q("-em3 params"), Q("-af") + AppFolder}), 0);
    EXPECT_TRUE(WaitFor([this] { return SystemValue(KolvexExecuteMethodValue).isEmpty(); }))
        << SystemValue(KolvexExecuteMethodValue).toStdString();
    EXPECT_EQ(first->state(), QProcess::Running);
}

TEST_F(KolvexProgramTest, RegisterAndUnregisterWriteAndRemoveTheServiceFile)
{
    const QString service = ServiceFile();
    EXPECT_EQ(Run({Q("--register")}), 0);
    QFile file(service);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << service.toStdString();
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(Q("Name=org.kolvex.Kolvex\n")));
    EXPECT_TRUE(text.contains(Q("Exec=") + QFileInfo(Q(KOLVEX_PROGRAM)).absoluteFilePath() + Q(" --automation\n")))
        << text.toStdString();
    EXPECT_EQ(Handle(), 0) << "no window was created";
    EXPECT_EQ(Run({Q("--unregister")}), 0);
    EXPECT_FALSE(QFileInfo::exists(service));
}

TEST_F(KolvexProgramTest, AnAutomationStartEndsWithItsLastClient)
{
    QProcess* program = StartAutomation(AppFolder);
    ASSERT_TRUE(WaitFor([this] { return Call<bool>(Q("StartupFinished")).value(); }));
    EXPECT_EQ(Handle(), qint32(program->processId()));
    EXPECT_EQ(Call<int>(Q("ErrorCode")).value(), 0);
    // A method the selected node does not offer: error code 14 with the message.
    {
        QDBusInterface automation(KolvexAutomationService, KolvexAutomationPath, KolvexAutomationInterface, Client());
        const QDBusMessage answer = automation.call(Q("CheckCalledMethod"), 99);
        EXPECT_EQ(answer.type(), QDBusMessage::ErrorMessage);
        EXPECT_EQ(answer.errorName(), Q("org.kolvex.Kolvex.Error.Code14"));
        EXPECT_EQ(answer.errorMessage(), Q("The method with the ID:99 is not available."));
        EXPECT_EQ(Call<int>(Q("ErrorCode")).value(), 14);
        const QDBusMessage plugin = automation.call(Q("CheckCalledPlugin"), Q("x"));
        EXPECT_EQ(plugin.errorMessage(), Q("There is no plugin with the name: x."));
        // Selection from outside: a database that is not configured fails with code 6.
        const QDBusMessage open = automation.call(Q("COM_OpenDatabase"), Q("Nowhere"), Q("u"), Q("pw"));
        EXPECT_EQ(open.errorName(), Q("org.kolvex.Kolvex.Error.Code6"));
        EXPECT_EQ(open.errorMessage(), Q("The database Nowhere could not be found."));
        const QDBusMessage select =
            automation.call(Q("COM_SelectObject"), Q("[Params]\r\nDatabase=Nowhere\r\nObjectType=1\r\n"));
        EXPECT_EQ(select.errorName(), Q("org.kolvex.Kolvex.Error.Code6"));
        // The automation entry: a number it does not know does nothing and fails nothing.
        const QDBusMessage entry = automation.call(Q("ExecuteMethodParams"), 5, QString());
        EXPECT_EQ(entry.type(), QDBusMessage::ReplyMessage);
        EXPECT_EQ(Call<int>(Q("ErrorCode")).value(), 0);
    }
    // Automation starts take no lock: a start by hand beside it is a first instance too.
    EXPECT_FALSE(QFileInfo::exists(Folder + Q("run/KolvexInstance-") + QString::number(::getuid())));
    LeaveAndWait(program);
    EXPECT_EQ(Handle(), 0);
}

TEST_F(KolvexProgramTest, AnAutomationClientPrintsOnlyWhatTheGraphicsWindowShows)
{
    QProcess* program = StartAutomation(AppFolder);
    ASSERT_TRUE(WaitFor([this] { return Call<bool>(Q("StartupFinished")).value(); }));
    QDBusInterface automation(KolvexAutomationService, KolvexAutomationPath, KolvexAutomationInterface, Client());
    automation.setTimeout(kStartTimeoutMs);
    // Without a graphics window nothing prints.
    const QString file = Folder + Q("client.pdf");
    const QString params = Q("[PrintOptions]\r\nShowPrintDialog=False\r\nPrintFileName=") + file + Q("\r\n");
    QDBusReply<int> none = automation.call(Q("Print_COMPrint"), params);
    ASSERT_TRUE(none.isValid()) << none.error().message().toStdString();
    EXPECT_EQ(none.value(), 0);
    // Method 2 opens the graphics window in its layout overview. With no layout and no object
    // chosen there is nothing to print: 0, and no file is written (the program tests print a
    // borehole's layout this way once a layout and an object are chosen).
    const QDBusMessage opened = automation.call(Q("ExecuteMethodParams"), 2, QString());
    ASSERT_EQ(opened.type(), QDBusMessage::ReplyMessage) << opened.errorMessage().toStdString();
    QDBusReply<int> printed = automation.call(Q("Print_COMPrint"), params);
    ASSERT_TRUE(printed.isValid()) << printed.error().message().toStdString();
    EXPECT_EQ(printed.value(), 0);
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_TRUE(QDir(Folder).entryList({Q(".kolvex-print*")}, QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(program->state(), QProcess::Running);
    // A program whose graphics window is open does not end with its last client yet; the
    // fixture ends it.
}

TEST_F(KolvexProgramTest, AnAutomationClientReadsWhyTheStartFailed)
{
    const QString empty = Folder + Q("noini/");
    QDir().mkpath(empty);
    QProcess* program = StartAutomation(empty);
    ASSERT_TRUE(WaitFor([this] { return !Call<QString>(Q("LastErrorText")).value().isEmpty(); }));
    const QString text = Call<QString>(Q("LastErrorText")).value();
    EXPECT_TRUE(text.startsWith(Q("The file ") + empty + Q("KOLVEX.INI could not be opened."))) << text.toStdString();
    EXPECT_FALSE(Call<bool>(Q("StartupFinished")).value());
    EXPECT_EQ(program->state(), QProcess::Running) << "the program waits for its client";
    LeaveAndWait(program);
    EXPECT_EQ(Handle(), 0);
}

TEST_F(KolvexProgramTest, AnAutomationClientSelectsAProjectAndAnObjectOfTheEmbeddedDatabase)
{
    InChildFolders([] {
        EmbeddedProjectMaker().Make();
        return 0;
    });
    ASSERT_TRUE(QFileInfo::exists(DatabaseFile()));
    QProcess* program = StartAutomation(AppFolder);
    ASSERT_TRUE(WaitFor([this] { return Call<bool>(Q("StartupFinished")).value(); }));
    {
        QDBusInterface automation(KolvexAutomationService, KolvexAutomationPath, KolvexAutomationInterface, Client());
        const struct {
            const char* Params;
            const char* ErrorName;   // empty: selected
            const char* Message;
        } rows[] = {
            {"ObjectType=0\r\nParentNode=Project\r\nObjectID=P00001\r\n", "", ""},
            {"ObjectType=0\r\nParentNode=Project\r\nObjectID=P00009\r\n", "org.kolvex.Kolvex.Error.Code6",
             "The project P00009 could not be found."},
            {"ObjectType=1\r\nParentNode=Project\r\nObjectID=P000010002\r\n", "", ""},
            {"ObjectType=1\r\nParentNode=ProjectQueries\r\nObjectID=P000010001\r\nExpand=FALSE\r\n", "", ""},
            {"ObjectType=1\r\nParentNode=Project\r\nObjectID=P000010007\r\n", "org.kolvex.Kolvex.Error.Code7",
             "The object with the ID:7 could not be found."},
            {"ObjectType=1\r\nParentNode=Project\r\nQuery=Nothing\r\nObjectID=P000010001\r\n",
             "org.kolvex.Kolvex.Error.Code7", "The object 'Nothing' could not be found."},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.Params);
            const QDBusMessage answer = automation.call(
                Q("COM_SelectObject"), Q("[Params]\r\nDatabase=kolvex\r\nUsername=\r\nPassword=\r\n") + Q(row.Params));
            if (*row.ErrorName == 0) {
                EXPECT_EQ(answer.type(), QDBusMessage::ReplyMessage) << answer.errorMessage().toStdString();
            } else {
                EXPECT_EQ(answer.errorName(), Q(row.ErrorName));
                EXPECT_EQ(answer.errorMessage(), Q(row.Message));
            }
        }
        // The database opened for a client with its credentials.
        const QDBusMessage open = automation.call(Q("COM_OpenDatabase"), Q("Kolvex"), QString(), QString());
        EXPECT_EQ(open.type(), QDBusMessage::ReplyMessage) << open.errorMessage().toStdString();
    }
    LeaveAndWait(program);
}

TEST_F(KolvexProgramTest, TheFirstStartMakesTheEmbeddedProjectDatabase)
{
    const QString file = DatabaseFile();
    ASSERT_FALSE(QFileInfo::exists(file));
    auto startAndLeave = [this] {
        QProcess* program = StartAutomation(AppFolder);
        EXPECT_TRUE(WaitFor([this] { return Call<bool>(Q("StartupFinished")).value(); }));
        LeaveAndWait(program);
    };
    startAndLeave();
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(TableCount(file), 15);
    const QByteArray digest = Digest(file);
    startAndLeave();
    EXPECT_EQ(Digest(file), digest) << "a project database is never rewritten";
    QFile(file).open(QIODevice::WriteOnly | QIODevice::Truncate);
    ASSERT_EQ(QFileInfo(file).size(), 0);
    startAndLeave();
    EXPECT_EQ(TableCount(file), 15);
}

} // namespace
} // namespace KolvexProgramProcess_test
