// The main road as a new user walks it, on the program binary of the build over a copy of the
// development application folder: from an empty database to a saved borehole found again after
// a restart. The program is driven through its windows only, by the window driver that Qt loads
// into it (tests/support/KolvexWindowDriver.h); the texts it looks for are the program's own
// messages. Runs under dbus-run-session (suite.cmake).

#include "core/messages/KolvexMessages.h"
#include "tests/support/KolvexDriverClient.h"
#include "tests/support/KolvexProgramTest.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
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
const QString kLongNameLabel = u"Borehole name"_s;
// The database of the development ini file.
const QString kDatabase = u"Kolvex"_s;

// One step's deadline; the first waits for the program's start as well.
constexpr int kStepMs = 15000;
constexpr int kStartMs = 45000;

QString Msg(quint16 id)
{
    return GetResMessage(id);
}

// Steps on an item of the database tree, on an entry of the method list, in a field, on a
// window and on a button.
QJsonObject InTree(const char* step, std::initializer_list<QString> path,
                   std::initializer_list<std::pair<const char*, QJsonValue>> state = {})
{
    QJsonObject request = DriverStep(step, {{"path", DriverPath(path)}, {"view", u"tree"_s}});
    for (const auto& [name, value] : state)
        request.insert(QLatin1String(name), value);
    return request;
}

QJsonObject InMethodList(const char* step, const QString& caption)
{
    return DriverStep(step, {{"path", DriverPath({caption})}, {"view", u"list"_s}});
}

QJsonObject Typing(const QString& label, const QString& text)
{
    return DriverStep("type", {{"label", label}, {"text", text}});
}

QJsonObject Showing(const QString& label, const QString& text)
{
    return DriverStep("read", {{"label", label}, {"equals", text}});
}

QJsonObject Window(const char* step, const QString& title)
{
    return DriverStep(step, {{"title", title}});
}

QJsonObject Click(const QString& caption)
{
    return DriverStep("click", {{"button", caption}});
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
        ASSERT_TRUE(CopyTestFolder(QStringLiteral(KOLVEX_DEVELOPMENT_FOLDER "/SYSLIB"), AppFolder + u"SYSLIB"_s));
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
        ASSERT_TRUE(Do("close the main window", DriverStep("close")));
        if (!WaitForEnd(Program, kStartMs)) {
            const TKolvexDriverAnswer seen = Driver->Step(DriverStep("look"), 2000);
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
    // ---- The first start, over empty folders.
    ASSERT_TRUE(StartDriven("the first start"));
    ASSERT_TRUE(Do("the database tree shows the closed database", InTree("item", {kDatabase}, {{"expanded", false}}),
                   kStartMs));
    ASSERT_TRUE(WaitForStartupEnd(Program)) << "the start-up ends";
    EXPECT_TRUE(QFileInfo::exists(DatabaseFile())) << "the first start creates the project database";
    // An object type is installed: no object-type manager opens.
    ASSERT_TRUE(Do("nothing opens at the start", DriverStep("look")));
    EXPECT_EQ(Last.Windows.size(), 1) << Last.Describe().toStdString();
    EXPECT_FALSE(Last.Texts.contains(u"label: "_s + Msg(5439))) << Last.Describe().toStdString();

    ASSERT_TRUE(Do("select the database", InTree("select", {kDatabase})));
    ASSERT_TRUE(Do("the database offers Open database", InMethodList("item", Msg(2325))));
    ASSERT_TRUE(Do("the method list", DriverStep("children", {{"view", u"list"_s}})));
    EXPECT_FALSE(DriverTexts(Last.Value).contains(Msg(2326))) << "a closed database offers no Close database";
    ASSERT_TRUE(Do("start Open database", InMethodList("activate", Msg(2325))));
    ASSERT_TRUE(Do("the open database offers Close database", InMethodList("item", Msg(2326))));
    ASSERT_TRUE(Do("the open database offers New project", InMethodList("item", Msg(2313))));

    // A new project with a name and an author, the identifier left to the program.
    const QString projectWindow = GetResMessageColon(2324) + u' ' + kDatabase;
    ASSERT_TRUE(Do("start New project", InMethodList("activate", Msg(2313))));
    ASSERT_TRUE(Do("the project window opens", Window("window", projectWindow)));
    ASSERT_TRUE(Do("type the project name", Typing(Msg(2046), kProjectName)));
    ASSERT_TRUE(Do("type the author", Typing(Msg(2048), kAuthor)));
    ASSERT_TRUE(Do("the author is typed", Showing(Msg(2048), kAuthor)));
    ASSERT_TRUE(Do("OK in the project window", Click(Msg(1651))));
    ASSERT_TRUE(Do("the project window closes", Window("closed", projectWindow)));
    ASSERT_TRUE(Do("the new project is selected and opened",
                   InTree("item", {kDatabase, kProjectName}, {{"selected", true}, {"expanded", true}})));

    // A new borehole of the starter type; the editor opens on it.
    ASSERT_TRUE(Do("select the project's objects", InTree("select", {kProjectName, Msg(2330)})));
    ASSERT_TRUE(Do("start New object", InMethodList("activate", Msg(2318))));
    ASSERT_TRUE(Do("the object window opens", Window("window", Msg(2318))));
    ASSERT_TRUE(Do("choose the starter type", DriverStep("select", {{"path", DriverPath({kStarterType})}})));
    ASSERT_TRUE(Do("OK in the object window", Click(Msg(1651))));
    ASSERT_TRUE(Do("the object window closes", Window("closed", Msg(2318))));
    // The type's general-data mask is its primary one: the editor opens it without asking.

    // The long name typed and saved.
    ASSERT_TRUE(Do("type the long name", Typing(kLongNameLabel, kLongName)));
    ASSERT_TRUE(Do("the long name is typed", Showing(kLongNameLabel, kLongName)));
    ASSERT_TRUE(Do("save", Click(Msg(2274))));
    ASSERT_TRUE(Do("the saved long name is shown", Showing(kLongNameLabel, kLongName)));
    CloseAndWaitForEnd();
    if (HasFatalFailure())
        return;

    // ---- The second start finds the project, the object and its value again.
    ASSERT_TRUE(StartDriven("the second start"));
    ASSERT_TRUE(Do("the database is closed again", InTree("item", {kDatabase}, {{"expanded", false}}), kStartMs));
    ASSERT_TRUE(Do("select the database", InTree("select", {kDatabase})));
    ASSERT_TRUE(Do("start Open database", InMethodList("activate", Msg(2325))));
    ASSERT_TRUE(Do("select the project", InTree("select", {kDatabase, kProjectName})));
    ASSERT_TRUE(Do("start Open project", InMethodList("activate", Msg(2319))));
    ASSERT_TRUE(Do("open the objects", InTree("expand", {kProjectName, Msg(2330)})));
    ASSERT_TRUE(Do("open all objects", InTree("expand", {Msg(2330), Msg(2316)})));
    ASSERT_TRUE(Do("the object is listed by its long name", InTree("item", {Msg(2316), kLongName})));
    ASSERT_TRUE(Do("all objects", InTree("children", {Msg(2330), Msg(2316)})));
    EXPECT_EQ(DriverTexts(Last.Value), QStringList{kLongName});
    ASSERT_TRUE(Do("open the object", InTree("activate", {Msg(2316), kLongName})));
    ASSERT_TRUE(Do("the editor shows the long name", Showing(kLongNameLabel, kLongName)));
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
