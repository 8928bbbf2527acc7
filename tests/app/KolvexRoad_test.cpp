// The main road as a new user walks it, on the program binary of the build over a copy of the
// development application folder: from an empty database to a saved borehole found again after
// a restart. The program is driven through its windows only, by the window driver that Qt loads
// into it (tests/support/KolvexWindowDriver.h); the texts it looks for are the program's own
// messages. Runs under dbus-run-session (suite.cmake).

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "tests/support/KolvexDriverClient.h"
#include "tests/support/KolvexProgramTest.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QRegularExpression>
#include <QtCore/QUuid>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusInterface>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusReply>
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
// The coding standard of the starter type's ground-description configuration, and the
// bottoms of the layers the user enters.
const QString kCodingStandard = u"Geotechnical soil description"_s;
const QStringList kLayerBottoms{u"2.50"_s, u"6.00"_s};
// The database of the development ini file.
const QString kDatabase = u"Kolvex"_s;
// The standard layout list the build writes into the system library, and its borehole-log
// layout, by the titles the layout overview shows.
const QString kLayoutList = u"ZOZAVAD"_s;
const QString kLogLayout = u"Borehole log"_s;
// The layout's header names the borehole in a text box too narrow for the whole long name.
const QString kPrintedName = u"Borehole: "_s + kLongName.left(12);
// The test's own connection to the session bus, as an automation client.
const QString kClient = u"kolvex-road-client"_s;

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

// A layer of the ground description as its tree names it: by its bottom, then by its ground
// types (none here).
QString Layer(const QString& bottom)
{
    return GetResMessage(1150) + u' ' + bottom + u" m "_s;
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

// A drag across the drawing area, between points given in fractions of its width and height.
QJsonObject Dragging(std::pair<double, double> from, std::pair<double, double> to)
{
    return DriverStep("drag", {{"from", QJsonArray{from.first, from.second}}, {"to", QJsonArray{to.first, to.second}}});
}

QJsonObject Click(const QString& caption)
{
    return DriverStep("click", {{"button", caption}});
}

// The standard output of a poppler tool run on a printed file; a missing tool fails the test.
QString PdfTool(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    EXPECT_FALSE(program.isEmpty()) << tool.toStdString() << " (poppler-utils) reads the printed file";
    if (program.isEmpty())
        return QString();
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(kStepMs)) << tool.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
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
        // The help chapters the build installs into the local help folder.
        ASSERT_TRUE(CopyTestFolder(QStringLiteral(KOLVEX_DEVELOPMENT_FOLDER "/HELP"), AppFolder + u"HELP"_s));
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

    // Closes the main window as its close box does and waits for the program's end; the
    // answer, when given, is the button pressed in the confirmation the program asks first.
    void CloseAndWaitForEnd(const QString& answer = QString())
    {
        ASSERT_TRUE(Do("close the main window", DriverStep("close")));
        if (!answer.isEmpty()) {
            ASSERT_TRUE(Do("the program asks", Window("window", Msg(1732))));
            ASSERT_TRUE(Do("answer the program", Click(answer)));
        }
        if (!WaitForEnd(Program, kStartMs)) {
            const TKolvexDriverAnswer seen = Driver->Step(DriverStep("look"), 2000);
            FAIL() << Start << ": the program did not end after its main window was closed: "
                   << seen.Describe().toStdString();
        }
        EXPECT_EQ(ExitCode(Program), 0) << Start;
    }

    // The first start over empty folders: opens the database, creates the project and a
    // borehole of the starter type and saves its long name; the object data editor stays open.
    void FirstStartWithABorehole()
    {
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
    }

    // The layers of kLayerBottoms, entered in the editor's layer page and saved.
    void EnterTheLayers()
    {
        // The starter type's layer table holds a configurable ground description: the page is
        // its class tree with a frame per node.
        const QString object = Msg(2385) + u" ("_s + kCodingStandard + u')';
        const QString layers = Msg(3947);
        ASSERT_TRUE(Do("open the layer page", Click(Msg(2155))));
        ASSERT_TRUE(Do("the layer page shows the ground description", InTree("item", {object})));
        ASSERT_TRUE(Do("open the description", InTree("expand", {object})));
        ASSERT_TRUE(Do("open the borehole log", InTree("expand", {object, Msg(3957)})));
        ASSERT_TRUE(Do("no layer yet", InTree("children", {Msg(3957), layers})));
        EXPECT_TRUE(DriverTexts(Last.Value).isEmpty()) << DriverTexts(Last.Value).join(u'|').toStdString();
        for (const QString& bottom : kLayerBottoms) {
            // A new layer at the end of the list, from the layers' pop-up menu; its frame takes the
            // depth of its bottom.
            ASSERT_TRUE(Do("select the layers", InTree("select", {Msg(3957), layers})));
            ASSERT_TRUE(Do("the layers' pop-up menu", InTree("select", {Msg(3957), layers}, {{"right", true}})));
            ASSERT_TRUE(Do("add a new layer", DriverStep("menu", {{"entry", FormatMessagePattern(Msg(5891), {Layer(u"0.00"_s).trimmed()})}})));
            ASSERT_TRUE(Do("the new layer is selected", InTree("item", {layers, Layer(u"0.00"_s)}, {{"selected", true}})));
            ASSERT_TRUE(Do("type the layer's bottom", Typing(Msg(1150), bottom)));
            ASSERT_TRUE(Do("confirm the bottom", DriverStep("key", {{"key", u"Return"_s}})));
            ASSERT_TRUE(Do("the layer is named by its bottom", InTree("item", {layers, Layer(bottom)})));
        }
        ASSERT_TRUE(Do("save the layers", Click(Msg(2274))));
        ASSERT_TRUE(Do("the saved layers", InTree("children", {Msg(3957), layers})));
        QStringList saved;
        for (const QString& bottom : kLayerBottoms)
            saved.append(Layer(bottom));
        EXPECT_EQ(DriverTexts(Last.Value), saved);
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
    FirstStartWithABorehole();
    if (HasFatalFailure())
        return;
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

TEST_F(KolvexRoadTest, F1InTheProjectWindowOpensItsHelpAndALinkLeadsOn)
{
    ASSERT_TRUE(StartDriven("the help"));
    ASSERT_TRUE(Do("the database tree shows the closed database", InTree("item", {kDatabase}, {{"expanded", false}}),
                   kStartMs));
    ASSERT_TRUE(WaitForStartupEnd(Program)) << "the start-up ends";
    ASSERT_TRUE(Do("select the database", InTree("select", {kDatabase})));
    ASSERT_TRUE(Do("start Open database", InMethodList("activate", Msg(2325))));
    ASSERT_TRUE(Do("the open database offers New project", InMethodList("item", Msg(2313))));
    const QString projectWindow = GetResMessageColon(2324) + u' ' + kDatabase;
    ASSERT_TRUE(Do("start New project", InMethodList("activate", Msg(2313))));
    ASSERT_TRUE(Do("the project window opens", Window("window", projectWindow)));

    // F1 opens the help on the project window's topic, and records it.
    const QString help = Msg(3297);
    ASSERT_TRUE(Do("press F1", DriverStep("key", {{"key", u"F1"_s}, {"title", projectWindow}})));
    ASSERT_TRUE(Do("the help opens", Window("window", help)));
    const auto inHelpTree = [&help](const char* step, std::initializer_list<QString> path,
                                    std::initializer_list<std::pair<const char*, QJsonValue>> state = {}) {
        QJsonObject request = InTree(step, path, state);
        request.insert(u"title"_s, help);
        return request;
    };
    const QString createProject = u"Create project"_s;
    const QString createObject = u"Create object"_s;
    ASSERT_TRUE(Do("the help shows the project window's topic",
                   inHelpTree("item", {Msg(2591), createProject}, {{"selected", true}})));
    ASSERT_TRUE(Do("its chapter is shown", DriverStep("text", {{"text", u"Create project"_s}, {"title", help}})));
    // The topic of the command form and that of a dialog show their pictures.
    const auto picture = [&help] { return DriverStep("picture", {{"picture", u"CtlClassImage"_s}, {"title", help}}); };
    ASSERT_TRUE(Do("the project window's picture is shown", picture()));

    // A link of the chapter leads to its topic.
    ASSERT_TRUE(Do("click the link", DriverStep("link", {{"text", createObject}, {"title", help}})));
    ASSERT_TRUE(Do("the linked topic is shown", inHelpTree("item", {Msg(1408), createObject}, {{"selected", true}})));
    // Both topics are recorded: the history menu lists the project window's topic.
    ASSERT_TRUE(Do("open the recently viewed topics",
                   DriverStep("click", {{"button", Msg(3339)}, {"title", help}})));
    ASSERT_TRUE(Do("the history menu lists it", DriverStep("menu", {{"entry", createProject}})));
    ASSERT_TRUE(Do("back on the project window's topic", inHelpTree("item", {Msg(2591), createProject}, {{"selected", true}})));
    // The title index lists every topic; a click on one shows it.
    ASSERT_TRUE(Do("click the code search in the title index", inHelpTree("select", {Msg(1747)})));
    ASSERT_TRUE(Do("its topic is selected", inHelpTree("item", {Msg(1408), Msg(2314), Msg(1747)}, {{"selected", true}})));
    ASSERT_TRUE(Do("the code search's picture is shown", picture()));
    ASSERT_TRUE(Do("the project window stays open", Window("window", projectWindow)));

    ASSERT_TRUE(Do("Escape hides the help", DriverStep("key", {{"key", u"Escape"_s}, {"title", help}})));
    ASSERT_TRUE(Do("the help is hidden", Window("closed", help)));
    ASSERT_TRUE(Do("cancel the project window", DriverStep("click", {{"button", Msg(1652)}, {"title", projectWindow}})));
    ASSERT_TRUE(Do("the project window closes", Window("closed", projectWindow)));
    CloseAndWaitForEnd();
}

TEST_F(KolvexRoadTest, ABoreholesLayersAreEnteredAndItsLogPrinted)
{
    FirstStartWithABorehole();
    if (HasFatalFailure())
        return;

    EnterTheLayers();
    if (HasFatalFailure())
        return;

    // ---- The graphics window, started from the borehole's node, with a borehole log in an
    // object frame drawn with its tools: the frame first, the log inside it.
    ASSERT_TRUE(Do("select the borehole", InTree("select", {Msg(2316), kLongName})));
    ASSERT_TRUE(Do("the borehole offers the graphics window", InMethodList("item", Msg(3606))));
    // The method list opens the window in the layout overview; the object manager's graphics
    // button starts it for editing graphics.
    ASSERT_TRUE(Do("start the graphics window for editing graphics", Click(Msg(1001))));
    ASSERT_TRUE(Do("the object frame tool", Click(Msg(1032))));
    ASSERT_TRUE(Do("draw the object frame", Dragging({0.3, 0.2}, {0.7, 0.8})));
    const QString logTool = Msg(1064) + u'/' + Msg(1081);
    ASSERT_TRUE(Do("the drawn frame is selected: the log tool is offered", Click(logTool)));
    ASSERT_TRUE(Do("draw the log in the frame", Dragging({0.35, 0.3}, {0.6, 0.7})));
    // The borehole's node dragged from the object manager onto the frame.
    ASSERT_TRUE(Do("select the borehole again", InTree("select", {Msg(2316), kLongName})));
    ASSERT_TRUE(Do("drop the borehole onto the frame",
                   InTree("drop", {Msg(2316), kLongName}, {{"at", QJsonArray{0.5, 0.5}}})));

    // ---- Printed to a PDF file: the print dialog's printer writes PDF, the program asks for
    // the file.
    const QString pdf = Folder + u"road-log.pdf"_s;
    ASSERT_TRUE(Do("print the graphic", Click(Msg(1381))));
    ASSERT_TRUE(Do("the print dialog", Window("window", u"Print"_s)));
    ASSERT_TRUE(Do("the printer's file", Typing(u"Output file"_s, pdf)));
    ASSERT_TRUE(Do("print", Click(u"Print"_s)));
    ASSERT_TRUE(Do("the print dialog closes", Window("closed", u"Print"_s)));
    ASSERT_TRUE(Do("the program asks for the file", Window("window", u"Save As"_s)));
    ASSERT_TRUE(Do("type the file name", Typing(u"File name"_s, pdf)));
    ASSERT_TRUE(Do("save", Click(u"Save"_s)));
    ASSERT_TRUE(Do("the file dialog closes", Window("closed", u"Save As"_s)));
    ASSERT_TRUE(Do("the printing ends", DriverStep("look"), kStartMs));
    {
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << pdf.toStdString();
        EXPECT_GT(file.size(), 0);
        EXPECT_EQ(file.read(4), QByteArray("%PDF"));
    }
    // The log shows the layers: their boundaries are the printed page's depth texts.
    const QString pdfToText = QStandardPaths::findExecutable(u"pdftotext"_s);
    ASSERT_FALSE(pdfToText.isEmpty()) << "pdftotext (poppler-utils) reads the printed page";
    QProcess text;
    text.start(pdfToText, {pdf, u"-"_s});
    ASSERT_TRUE(text.waitForFinished(kStepMs));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    for (const QString& bottom : kLayerBottoms)
        EXPECT_TRUE(printed.contains(bottom)) << bottom.toStdString() << " in: " << printed.toStdString();

    // The program ends without saving the graphic.
    CloseAndWaitForEnd(Msg(1730));
    if (HasFatalFailure())
        return;

    // ---- The database holds the ground description (the class data of the layer table, class
    // 539, its layers in it) in the object's row; the reload after saving showed its layers.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"kolvex-road-layers"_s);
        db.setDatabaseName(DatabaseFile());
        db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        QString layerTable;
        for (const QString& table : db.tables()) {
            if (table.endsWith(u"LOC_K1GROUND"_s))
                layerTable = table;
        }
        ASSERT_FALSE(layerTable.isEmpty()) << db.tables().join(u' ').toStdString();
        QSqlQuery rows(u"SELECT LOCID, KCLASSID, LENGTH(KCLASSDATA) FROM %1"_s.arg(layerTable), db);
        QStringList found;
        while (rows.next())
            found.append(rows.value(0).toString() + u'|' + rows.value(1).toString() + u'|' +
                         (rows.value(2).toInt() > 0 ? u"data"_s : u"empty"_s));
        EXPECT_EQ(found, QStringList{u"1|539|data"_s}) << rows.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(u"kolvex-road-layers"_s);
}

TEST_F(KolvexRoadTest, ABoreholesLogIsPrintedFromTheLayoutOverviewAsOnePdfPerObject)
{
    FirstStartWithABorehole();
    if (HasFatalFailure())
        return;
    EnterTheLayers();
    if (HasFatalFailure())
        return;

    // ---- The graphics window of the borehole, which opens in the layout overview. The
    // borehole's query has no favourite layouts: the overview offers all layouts of the
    // standard list.
    ASSERT_TRUE(Do("select the borehole", InTree("select", {Msg(2316), kLongName})));
    ASSERT_TRUE(Do("start the graphics window", InMethodList("activate", Msg(3606))));
    ASSERT_TRUE(Do("the overview lists the available layouts", InTree("item", {Msg(3511)})));
    ASSERT_TRUE(Do("open the layouts", InTree("expand", {Msg(3511)})));
    ASSERT_TRUE(Do("open the standard layout list", InTree("expand", {Msg(3511), kLayoutList})));
    ASSERT_TRUE(Do("open all its layouts", InTree("expand", {kLayoutList, Msg(3514)})));
    ASSERT_TRUE(Do("pick the borehole log", InTree("select", {Msg(3514), kLogLayout})));
    ASSERT_TRUE(Do("the layout is shown", DriverStep("look")));
    EXPECT_TRUE(Last.Texts.contains(u"tab: "_s + kLogLayout)) << Last.Describe().toStdString();

    // ---- Printed as one PDF file per object into a folder chosen in the print dialog.
    const QString output = Folder + u"logs"_s;
    ASSERT_TRUE(QDir().mkpath(output));
    const QString folderDialog = Msg(3515) + u':';
    ASSERT_TRUE(Do("print the layout", Click(Msg(1704))));
    ASSERT_TRUE(Do("the print dialog", Window("window", Msg(1704))));
    EXPECT_TRUE(Last.Texts.contains(u"label: "_s + FormatMessagePattern(Msg(8804), {1})))
        << "the layout shows the one selected object: " << Last.Describe().toStdString();
    ASSERT_TRUE(Do("choose PDF files per object", Click(Msg(8805))));
    ASSERT_TRUE(Do("choose the folder", Click(u"..."_s)));
    ASSERT_TRUE(Do("the folder dialog", Window("window", folderDialog)));
    ASSERT_TRUE(Do("type the folder", Typing(u"Directory"_s, output)));
    ASSERT_TRUE(Do("take the folder", Click(u"Choose"_s)));
    ASSERT_TRUE(Do("the folder dialog closes", Window("closed", folderDialog)));
    ASSERT_TRUE(Do("the print dialog shows the folder", Showing(Msg(2930), output + u'/')));
    ASSERT_TRUE(Do("OK in the print dialog", Click(Msg(1651))));
    ASSERT_TRUE(Do("the print dialog closes", Window("closed", Msg(1704))));
    ASSERT_TRUE(Do("the printing ends", DriverStep("look"), kStartMs));
    EXPECT_TRUE(Last.Texts.contains(u"tab: "_s + kLogLayout)) << "the overview still shows the layout";

    // One file named after the object's visible name, without a temporary file beside it; one
    // A4 page with the object's name and its layers' depths.
    const QString name = u"BH 7 north slope_ 12_5 m.PDF"_s;
    ASSERT_EQ(QDir(output).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    const QString pdf = QDir(output).filePath(name);
    const QString info = PdfTool(u"pdfinfo"_s, {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+1\\n"_s))) << info.toStdString();
    EXPECT_TRUE(info.contains(u"(A4)"_s)) << info.toStdString();
    const QString printed = PdfTool(u"pdftotext"_s, {pdf, u"-"_s});
    EXPECT_TRUE(printed.contains(kPrintedName)) << printed.toStdString();
    for (const QString& bottom : kLayerBottoms)
        EXPECT_TRUE(printed.contains(bottom)) << bottom.toStdString() << " in: " << printed.toStdString();

    CloseAndWaitForEnd();
}

TEST_F(KolvexRoadTest, AnAutomationClientPrintsTheBoreholeLogLayoutOfASelectedObject)
{
    FirstStartWithABorehole();
    if (HasFatalFailure())
        return;
    EnterTheLayers();
    if (HasFatalFailure())
        return;
    CloseAndWaitForEnd();
    if (HasFatalFailure())
        return;
    Driver.reset();

    // The object's identifier as the database holds it.
    QString objectID;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"kolvex-road-automation"_s);
        db.setDatabaseName(DatabaseFile());
        db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        for (const QString& table : db.tables()) {
            if (!table.endsWith(u"LOC_LOCREG"_s))
                continue;
            QSqlQuery row(u"SELECT INVID FROM %1"_s.arg(table), db);
            if (row.next())
                objectID = row.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(u"kolvex-road-automation"_s);
    ASSERT_FALSE(objectID.isEmpty());

    // ---- An automation start over the same folders, driven through the automation object only.
    Start = "the automation start";
    Program = TKolvexProgramTest::Start({u"--automation"_s, u"-af"_s + AppFolder});
    ASSERT_TRUE(WaitForStartupEnd(Program)) << "the start-up ends";
    QDBusConnection client = QDBusConnection::connectToBus(QDBusConnection::SessionBus, kClient);
    QDBusInterface automation(u"org.kolvex.Kolvex"_s, u"/Kolvex"_s, u"org.kolvex.Kolvex.Automation"_s, client);
    automation.setTimeout(kStartMs);
    const QDBusReply<bool> started = automation.call(u"StartupFinished"_s);
    ASSERT_TRUE(started.isValid()) << started.error().message().toStdString();
    EXPECT_TRUE(started.value());
    const auto expectReply = [](const QDBusMessage& answer, const char* what) {
        EXPECT_EQ(answer.type(), QDBusMessage::ReplyMessage) << what << ": " << answer.errorMessage().toStdString();
    };
    expectReply(automation.call(u"COM_OpenDatabase"_s, kDatabase, QString(), QString()), "open the database");
    expectReply(automation.call(u"COM_SelectObject"_s,
                                u"[Params]\r\nDatabase="_s + kDatabase +
                                    u"\r\nObjectType=1\r\nParentNode=Project\r\nObjectID="_s + objectID + u"\r\n"_s),
                "select the object");
    // Method 2 opens the graphics window on the named layout of the standard list.
    const QString layoutList = AppFolder + u"SYSLIB/"_s + kLayoutList + u".KLL"_s;
    expectReply(automation.call(u"ExecuteMethodParams"_s, 2, u"LAYOUT:"_s + kLogLayout + u'|' + layoutList),
                "open the layout");

    const auto print = [&automation](const QString& options) {
        return automation.call(u"Print_COMPrint"_s, u"[PrintOptions]\r\nShowPrintDialog=False\r\n"_s + options);
    };
    // A device alias that is not configured: 2815 before any output.
    const QString refused = Folder + u"refused.pdf"_s;
    const QDBusMessage unknown = print(u"PrintDevice=Nowhere\r\nPrintFileName="_s + refused + u"\r\n"_s);
    EXPECT_EQ(unknown.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(unknown.errorMessage(), FormatMessagePattern(Msg(2815), {u"Nowhere"_s}));
    EXPECT_FALSE(QFileInfo::exists(refused));
    // A file the job cannot write is no completed job: the client hears why, not 1.
    const QString missing = Folder + u"missing/log.pdf"_s;
    const QDBusMessage failed = print(u"PrintFileName="_s + missing + u"\r\n"_s);
    EXPECT_EQ(failed.type(), QDBusMessage::ErrorMessage);
    EXPECT_TRUE(failed.errorMessage().contains(missing)) << failed.errorMessage().toStdString();
    // The layout filled with the object prints into the named file.
    const QString pdf = Folder + u"client-log.pdf"_s;
    const QDBusReply<int> printed = print(u"PrintFileName="_s + pdf + u"\r\n"_s);
    ASSERT_TRUE(printed.isValid()) << printed.error().message().toStdString();
    EXPECT_EQ(printed.value(), 1);
    const QString info = PdfTool(u"pdfinfo"_s, {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+1\\n"_s))) << info.toStdString();
    EXPECT_TRUE(info.contains(u"(A4)"_s)) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(u"Title:\\s+Kolvex-System"_s))) << info.toStdString();
    const QString text = PdfTool(u"pdftotext"_s, {pdf, u"-"_s});
    EXPECT_TRUE(text.contains(kPrintedName)) << text.toStdString();
    for (const QString& bottom : kLayerBottoms)
        EXPECT_TRUE(text.contains(bottom)) << bottom.toStdString() << " in: " << text.toStdString();
    EXPECT_TRUE(QDir(Folder).entryList({u".kolvex-print*"_s}, QDir::Files | QDir::Hidden).isEmpty());
    // The open graphics window keeps the program running past its client; the fixture ends it.
    EXPECT_EQ(Program->state(), QProcess::Running);
    QDBusConnection::disconnectFromBus(kClient);
}

} // namespace
} // namespace KolvexRoad_test
