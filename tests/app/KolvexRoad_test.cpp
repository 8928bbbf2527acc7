// The main road as a new user walks it, on the program binary of the build over a copy of the
// development application folder: from an empty database to a saved borehole found again after
// a restart. The program is driven through its windows only, by the window driver that Qt loads
// into it (tests/support/KolvexWindowDriver.h); the texts it looks for are the program's own
// messages. Runs under dbus-run-session (suite.cmake).

#include "core/messages/KolvexMessages.h"
#include "tests/support/KolvexDriverClient.h"
#include "tests/support/KolvexProgramTest.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace KolvexRoad_test {
namespace {

// What the user types, and what the starter object type shows: its name in the type list and
// the caption of its general-data mask and of the mask's long-name field.
const QString kProjectName = u"Quarry road"_s;
const QString kAuthor = u"A. Walker"_s;
const QString kLongName = u"BH 7 north slope, 12.5 m"_s;
const QString kStarterType = u"Borehole [K1BORLOG]"_s;
const QString kStarterMask = u"Borehole general data"_s;
const QString kLongNameLabel = u"Borehole name"_s;
const QString kDatabase = u"Kolvex"_s;

// One step's deadline; the first waits for the program's start as well.
constexpr int kStepMs = 15000;
constexpr int kStartMs = 45000;

QString Msg(quint16 id)
{
    return GetResMessage(id);
}

QJsonArray Path(std::initializer_list<QString> texts)
{
    QJsonArray path;
    for (const QString& text : texts)
        path.append(text);
    return path;
}

QJsonObject Request(const char* step, std::initializer_list<std::pair<const char*, QJsonValue>> fields = {})
{
    QJsonObject request{{u"do"_s, QLatin1String(step)}};
    for (const auto& [name, value] : fields)
        request.insert(QLatin1String(name), value);
    return request;
}

QStringList Strings(const QJsonValue& value)
{
    QStringList texts;
    const QJsonArray array = value.toArray();
    for (const QJsonValue& text : array)
        texts.append(text.toString());
    return texts;
}

class KolvexRoadTest : public TKolvexProgramTest {
protected:
    KolvexRoadTest()
        : TKolvexProgramTest(QStringLiteral(KOLVEX_PROGRAM))
    {
    }

    void SetUp() override
    {
        TKolvexProgramTest::SetUp();
        if (IsSkipped())
            return;
        StartTestMessages();
        // The development application folder as the build writes it: the main ini file and
        // the system library with the starter object type.
        AppFolder = Folder + u"app/"_s;
        ASSERT_TRUE(CopyFolder(QStringLiteral(KOLVEX_DEVELOPMENT_FOLDER "/SYSLIB"), AppFolder + u"SYSLIB"_s));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KOLVEX_DEVELOPMENT_FOLDER "/KOLVEX.INI"), AppFolder + u"KOLVEX.INI"_s));
        PluginFolder = QFileInfo(QStringLiteral(KOLVEX_WINDOW_DRIVER_PLUGIN)).absoluteDir().absolutePath() + u"/.."_s;
    }

    void TearDown() override
    {
        Driver.reset();
        TKolvexProgramTest::TearDown();
        if (!IsSkipped())
            StopTestMessages();
    }

    static bool CopyFolder(const QString& from, const QString& to)
    {
        if (!QDir().mkpath(to))
            return false;
        const QFileInfoList entries = QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QFileInfo& entry : entries) {
            const QString target = to + u'/' + entry.fileName();
            if (entry.isDir() ? !CopyFolder(entry.absoluteFilePath(), target)
                              : !QFile::copy(entry.absoluteFilePath(), target))
                return false;
        }
        return true;
    }

    // Starts the program with "-af" naming the copy and the driver loaded; false when the
    // driver did not connect.
    bool StartDriven(const char* start)
    {
        Start = start;
        Driver = std::make_unique<TKolvexDriverClient>(Folder + u"run/driver-"_s +
                                                       QUuid::createUuid().toString(QUuid::Id128).left(8));
        EXPECT_TRUE(Driver->Listening()) << Driver->ServerError().toStdString();
        QProcessEnvironment saved = Environment;
        Driver->AddDriverTo(Environment, PluginFolder);
        Program = TKolvexProgramTest::Start({u"-af"_s + AppFolder});
        Environment = saved;
        Driver->Watch(Program);
        const bool connected = Driver->WaitForConnection(kStartMs);
        EXPECT_TRUE(connected) << Start << ": the window driver did not connect";
        return connected;
    }

    // One step of the road; a failure names the step and what the driver saw.
    ::testing::AssertionResult Do(const char* step, const QJsonObject& request, int ms = kStepMs)
    {
        Last = Driver->Step(request, ms);
        if (Last.Ok)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << Start << ", step \"" << step << "\": " << Last.Describe().toStdString();
    }

    // Closes the main window as its close box does and waits for the program's end.
    void CloseAndWaitForEnd()
    {
        ASSERT_TRUE(Do("close the main window", Request("close")));
        if (!WaitForEnd(Program, kStartMs)) {
            const TKolvexDriverAnswer seen = Driver->Step(Request("look"), 2000);
            FAIL() << Start << ": the program did not end after its main window was closed: "
                   << seen.Describe().toStdString();
        }
        EXPECT_EQ(ExitCode(Program), 0) << Start;
    }

    QString AppFolder;
    QString PluginFolder;
    const char* Start = "";
    QProcess* Program = nullptr;
    std::unique_ptr<TKolvexDriverClient> Driver;
    TKolvexDriverAnswer Last;
};

TEST_F(KolvexRoadTest, ANewBoreholeIsSavedAndFoundAgainAfterARestart)
{
    const QJsonValue tree = u"tree"_s;
    const QJsonValue list = u"list"_s;

    // ---- The first start, over empty folders.
    ASSERT_TRUE(StartDriven("the first start"));
    ASSERT_TRUE(Do("the database tree shows the closed database",
                   Request("item", {{"path", Path({kDatabase})}, {"view", tree}, {"expanded", false}}), kStartMs));
    ASSERT_TRUE(WaitForStartupEnd(Program)) << "the start-up ends";
    EXPECT_TRUE(QFileInfo::exists(DatabaseFile())) << "the first start creates the project database";
    // An object type is installed: no object-type manager opens.
    ASSERT_TRUE(Do("nothing opens at the start", Request("look")));
    EXPECT_EQ(Last.Windows.size(), 1) << Last.Describe().toStdString();
    EXPECT_FALSE(Last.Texts.contains(u"label: "_s + Msg(5439))) << Last.Describe().toStdString();

    ASSERT_TRUE(Do("select the database", Request("select", {{"path", Path({kDatabase})}, {"view", tree}})));
    ASSERT_TRUE(Do("the database offers Open database", Request("item", {{"path", Path({Msg(2325)})}, {"view", list}})));
    ASSERT_TRUE(Do("the method list", Request("children", {{"view", list}})));
    EXPECT_FALSE(Strings(Last.Value).contains(Msg(2326))) << "a closed database offers no Close database";
    ASSERT_TRUE(Do("start Open database", Request("activate", {{"path", Path({Msg(2325)})}, {"view", list}})));
    ASSERT_TRUE(Do("the open database offers Close database",
                   Request("item", {{"path", Path({Msg(2326)})}, {"view", list}})));
    ASSERT_TRUE(Do("the open database offers New project", Request("item", {{"path", Path({Msg(2313)})}, {"view", list}})));

    // A new project with a name and an author, the identifier left to the program.
    const QString projectWindow = GetResMessageColon(2324) + u' ' + kDatabase;
    ASSERT_TRUE(Do("start New project", Request("activate", {{"path", Path({Msg(2313)})}, {"view", list}})));
    ASSERT_TRUE(Do("the project window opens", Request("window", {{"title", projectWindow}})));
    ASSERT_TRUE(Do("type the project name", Request("type", {{"label", Msg(2046)}, {"text", kProjectName}})));
    ASSERT_TRUE(Do("type the author", Request("type", {{"label", Msg(2048)}, {"text", kAuthor}})));
    ASSERT_TRUE(Do("the author is typed", Request("read", {{"label", Msg(2048)}, {"equals", kAuthor}})));
    ASSERT_TRUE(Do("OK in the project window", Request("click", {{"button", Msg(1651)}})));
    ASSERT_TRUE(Do("the project window closes", Request("closed", {{"title", projectWindow}})));
    ASSERT_TRUE(Do("the new project is selected and opened",
                   Request("item", {{"path", Path({kDatabase, kProjectName})},
                                    {"view", tree},
                                    {"selected", true},
                                    {"expanded", true}})));

    // A new borehole of the starter type; the editor opens on it.
    ASSERT_TRUE(Do("select the project's objects", Request("select", {{"path", Path({kProjectName, Msg(2330)})}, {"view", tree}})));
    ASSERT_TRUE(Do("start New object", Request("activate", {{"path", Path({Msg(2318)})}, {"view", list}})));
    ASSERT_TRUE(Do("the object window opens", Request("window", {{"title", Msg(2318)}})));
    ASSERT_TRUE(Do("choose the starter type", Request("select", {{"path", Path({kStarterType})}})));
    ASSERT_TRUE(Do("OK in the object window", Request("click", {{"button", Msg(1651)}})));
    ASSERT_TRUE(Do("the object window closes", Request("closed", {{"title", Msg(2318)}})));
    // The type's only general-data mask is not marked as its primary one: the editor asks.
    ASSERT_TRUE(Do("the editor asks for the input form", Request("window", {{"title", Msg(2279)}})));
    ASSERT_TRUE(Do("choose the general-data mask", Request("select", {{"path", Path({kStarterMask})}})));
    ASSERT_TRUE(Do("OK in the input-form window", Request("click", {{"button", Msg(1651)}})));
    ASSERT_TRUE(Do("the input-form window closes", Request("closed", {{"title", Msg(2279)}})));

    // The long name typed and saved.
    ASSERT_TRUE(Do("type the long name", Request("type", {{"label", kLongNameLabel}, {"text", kLongName}})));
    ASSERT_TRUE(Do("the long name is typed", Request("read", {{"label", kLongNameLabel}, {"equals", kLongName}})));
    ASSERT_TRUE(Do("save", Request("click", {{"button", Msg(2274)}})));
    ASSERT_TRUE(Do("the saved long name is shown", Request("read", {{"label", kLongNameLabel}, {"equals", kLongName}})));
    CloseAndWaitForEnd();
    if (HasFatalFailure())
        return;

    // ---- The second start finds the project, the object and its value again.
    ASSERT_TRUE(StartDriven("the second start"));
    ASSERT_TRUE(Do("the database is closed again",
                   Request("item", {{"path", Path({kDatabase})}, {"view", tree}, {"expanded", false}}), kStartMs));
    ASSERT_TRUE(Do("select the database", Request("select", {{"path", Path({kDatabase})}, {"view", tree}})));
    ASSERT_TRUE(Do("start Open database", Request("activate", {{"path", Path({Msg(2325)})}, {"view", list}})));
    ASSERT_TRUE(Do("the project is listed", Request("item", {{"path", Path({kDatabase, kProjectName})}, {"view", tree}})));
    ASSERT_TRUE(Do("select the project", Request("select", {{"path", Path({kDatabase, kProjectName})}, {"view", tree}})));
    ASSERT_TRUE(Do("start Open project", Request("activate", {{"path", Path({Msg(2319)})}, {"view", list}})));
    ASSERT_TRUE(Do("open the objects", Request("expand", {{"path", Path({kProjectName, Msg(2330)})}, {"view", tree}})));
    ASSERT_TRUE(Do("open all objects", Request("expand", {{"path", Path({Msg(2330), Msg(2316)})}, {"view", tree}})));
    ASSERT_TRUE(Do("the object is listed by its long name",
                   Request("item", {{"path", Path({Msg(2316), kLongName})}, {"view", tree}})));
    ASSERT_TRUE(Do("all objects", Request("children", {{"path", Path({Msg(2330), Msg(2316)})}, {"view", tree}})));
    EXPECT_EQ(Strings(Last.Value), QStringList{kLongName});
    ASSERT_TRUE(Do("open the object", Request("activate", {{"path", Path({Msg(2316), kLongName})}, {"view", tree}})));
    ASSERT_TRUE(Do("the editor shows the long name", Request("read", {{"label", kLongNameLabel}, {"equals", kLongName}})));
    CloseAndWaitForEnd();
    if (HasFatalFailure())
        return;

    // ---- The database file holds the project's registration and the object's register row.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"kolvex-road"_s);
        db.setDatabaseName(DatabaseFile());
        db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery projects(u"SELECT PRJ_ID, PRJ_NAME, PRJ_USER FROM LOCPRMGR"_s, db);
        QStringList rows;
        QString projectID;
        while (projects.next()) {
            projectID = projects.value(0).toString();
            rows.append(projects.value(1).toString() + u'|' + projects.value(2).toString());
        }
        EXPECT_EQ(rows, QStringList{kProjectName + u'|' + kAuthor}) << projects.lastError().text().toStdString();
        EXPECT_EQ(projectID.size(), 6) << projectID.toStdString();
        QString registerTable;
        for (const QString& table : db.tables()) {
            if (table.endsWith(u"LOC_LOCREG"_s))
                registerTable = table;
        }
        ASSERT_FALSE(registerTable.isEmpty()) << db.tables().join(u' ').toStdString();
        QSqlQuery objects(u"SELECT PRJ_ID, LOCTYPE, LONGNAME FROM %1"_s.arg(registerTable), db);
        rows.clear();
        while (objects.next())
            rows.append(objects.value(0).toString() + u'|' + objects.value(1).toString() + u'|' +
                        objects.value(2).toString());
        EXPECT_EQ(rows, QStringList{projectID + u"|K1BORLOG|"_s + kLongName}) << objects.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(u"kolvex-road"_s);
}

} // namespace
} // namespace KolvexRoad_test
