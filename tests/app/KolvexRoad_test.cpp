// The main road as a new user walks it, on the program binary of the build over a copy of the
// development application folder: from an empty database to a saved borehole found again after
// a restart. The program is driven through its windows only, by the window driver that Qt loads
// into it (tests/support/KolvexWindowDriver.h); the texts it looks for are the program's own
// messages. Runs under dbus-run-session (suite.cmake).

#include "config/ClassIDRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "dictionaries/DictionaryClasses.h"
#include "graphics/depthscale/GraphicsDepthScaleStart.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/sections/GraphicsSectionsStart.h"
#include "graphics/siteplans/GraphicsSitePlansStart.h"
#include "graphics/siteplans/TK_SitePlan.h"
#include "measurements/TK_MeasurementDescription.h"
#include "projects/ProjectsStart.h"
#include "tests/reports/output/ReadWorkbook_fixture.h"
#include "tests/support/KolvexDriverClient.h"
#include "tests/support/KolvexProgramTest.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tools/ObjectTypePackageCompiler.h"

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QRegularExpression>
#include <QtCore/QUuid>
#include <QtCore/QXmlStreamReader>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusInterface>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusReply>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

#include <algorithm>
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
const QString kShortNameLabel = u"Short name"_s;
// The coding standard of the starter type's ground-description configuration, the bottoms of
// the layers the user enters, and their ground type with its main soil type.
const QString kCodingStandard = u"Geotechnical soil description"_s;
const QStringList kLayerBottoms{u"2.50"_s, u"6.00"_s};
const QString kGroundType = u"Cohesive soil"_s;
const QString kMainSoilType = u"CL"_s;
// The depth texts of the printed log: the top of the first layer and the bottoms, two decimals.
const QString kPrintedDepths = u"0.00 2.50 6.00"_s;
// A sample the user enters: its depths, and its type by the long text the samples grid offers
// in its column, stored as the type's code.
const QString kSampleTop = u"1.20"_s;
const QString kSampleBottom = u"1.65"_s;
const QString kSampleTypeColumn = u"Sample or test type"_s;
const QString kSampleType = u"Undisturbed sample"_s;
const QString kSampleTypeCode = u"U"_s;
// The database of the development ini file.
const QString kDatabase = u"Kolvex"_s;
// The standard layout list the build writes into the system library, and its borehole-log
// layout, by the titles the layout overview shows.
const QString kLayoutList = u"ZOZAVAD"_s;
const QString kLogLayout = u"Borehole log"_s;
const QString kTimeLineLayout = u"pH time line"_s;
// The report the per-object road adds to the standard list: the borehole log, then the layouts
// of a cross section and of a site plan, by their titles.
const QString kSheetsReport = u"Borehole sheets"_s;
const QString kSectionLayout = u"Cross section of the boreholes"_s;
const QString kSitePlanLayout = u"Site plan of the boreholes"_s;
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
// type (none chosen yet: empty).
QString Layer(const QString& bottom, const QString& groundType = kGroundType)
{
    return GetResMessage(1150) + u' ' + bottom + u" m "_s + groundType;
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

// The decimal numbers of a printed page in their order, each a word of its own ("2.50"), joined
// by blanks.
QString PrintedDecimals(const QString& printed)
{
    static const QRegularExpression number(u"^-?\\d+\\.\\d+$"_s);
    QStringList numbers;
    for (const QString& word : printed.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts)) {
        if (number.match(word).hasMatch())
            numbers.append(word);
    }
    return numbers.join(u' ');
}

class KolvexRoadTest : public TKolvexProgramTest {
protected:
    // The program's project database opened read-only under the connection name (the caller
    // removes the connection when done).
    QSqlDatabase OpenDatabaseReadOnly(const QString& Connection) const
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, Connection);
        db.setDatabaseName(DatabaseFile());
        db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
        return db;
    }
    // The table whose name ends with the descriptor (the one-table-set prefix before it); empty
    // when there is none.
    static QString TableEndingWith(const QSqlDatabase& Db, const QString& Descriptor)
    {
        for (const QString& table : Db.tables()) {
            if (table.endsWith(Descriptor))
                return table;
        }
        return {};
    }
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

        NewBorehole(kLongName);
    }

    // The second start: the database closed again is opened, then the project, and its query of
    // all objects is expanded.
    void ReopenTheProjectsObjects()
    {
        ASSERT_TRUE(StartDriven("the second start"));
        ASSERT_TRUE(Do("the database is closed again", InTree("item", {kDatabase}, {{"expanded", false}}), kStartMs));
        ASSERT_TRUE(Do("select the database", InTree("select", {kDatabase})));
        ASSERT_TRUE(Do("start Open database", InMethodList("activate", Msg(2325))));
        ASSERT_TRUE(Do("select the project", InTree("select", {kDatabase, kProjectName})));
        ASSERT_TRUE(Do("start Open project", InMethodList("activate", Msg(2319))));
        ASSERT_TRUE(Do("open the objects", InTree("expand", {kProjectName, Msg(2330)})));
        ASSERT_TRUE(Do("open all objects", InTree("expand", {Msg(2330), Msg(2316)})));
    }

    // A new borehole of the starter type in the project; the editor opens on it, and its long
    // name is typed and saved.
    void NewBorehole(const QString& LongName)
    {
        ASSERT_TRUE(Do("select the project's objects", InTree("select", {kProjectName, Msg(2330)})));
        ASSERT_TRUE(Do("start New object", InMethodList("activate", Msg(2318))));
        ASSERT_TRUE(Do("the object window opens", Window("window", Msg(2318))));
        ASSERT_TRUE(Do("choose the starter type", DriverStep("select", {{"path", DriverPath({kStarterType})}})));
        ASSERT_TRUE(Do("OK in the object window", Click(Msg(1651))));
        ASSERT_TRUE(Do("the object window closes", Window("closed", Msg(2318))));
        // The type's general-data mask is its primary one: the editor opens it without asking.

        // The long name typed and saved.
        ASSERT_TRUE(Do("type the long name", Typing(kLongNameLabel, LongName)));
        ASSERT_TRUE(Do("the long name is typed", Showing(kLongNameLabel, LongName)));
        ASSERT_TRUE(Do("save", Click(Msg(2274))));
        ASSERT_TRUE(Do("the saved long name is shown", Showing(kLongNameLabel, LongName)));
        // The short name is shown only: saving set it from the long name.
        ASSERT_TRUE(Do("the short name follows the long name", Showing(kShortNameLabel, LongName.left(15))));
        EXPECT_FALSE(Do("the short name takes no input", Typing(kShortNameLabel, u"BH7"_s), 500));
    }

    // The graphics window's page printed into the PDF file: the print dialog's printer writes
    // PDF, the program asks for the file; the text pdftotext reads from it.
    QString PrintThePageToPdf(const QString& Pdf, const QString& MainWindow = QString())
    {
        const auto step = [this](const char* Name, const QJsonObject& Request, int Ms = kStepMs) {
            const ::testing::AssertionResult done = Do(Name, Request, Ms);
            EXPECT_TRUE(done);
            return bool(done);
        };
        QJsonObject print = Click(Msg(1381));
        // A tool window beside the graphics window may be the active one.
        if (!MainWindow.isEmpty())
            print.insert(u"title"_s, MainWindow);
        if (!step("print the graphic", print) || !step("the print dialog", Window("window", u"Print"_s))
            || !step("the printer's file", Typing(u"Output file"_s, Pdf)) || !step("print", Click(u"Print"_s))
            || !step("the print dialog closes", Window("closed", u"Print"_s))
            || !step("the program asks for the file", Window("window", u"Save As"_s))
            || !step("type the file name", Typing(u"File name"_s, Pdf)) || !step("save", Click(u"Save"_s))
            || !step("the file dialog closes", Window("closed", u"Save As"_s))
            || !step("the printing ends", DriverStep("look"), kStartMs))
            return QString();
        QFile file(Pdf);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << Pdf.toStdString();
        EXPECT_EQ(file.read(4), QByteArray("%PDF"));
        return PdfTool(u"pdftotext"_s, {Pdf, u"-"_s});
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
            ASSERT_TRUE(Do("add a new layer", DriverStep("menu", {{"entry", FormatMessagePattern(Msg(5891), {Layer(u"0.00"_s, {}).trimmed()})}})));
            ASSERT_TRUE(Do("the new layer is selected", InTree("item", {layers, Layer(u"0.00"_s, {})}, {{"selected", true}})));
            ASSERT_TRUE(Do("type the layer's bottom", Typing(Msg(1150), bottom)));
            ASSERT_TRUE(Do("confirm the bottom", DriverStep("key", {{"key", u"Return"_s}})));
            ASSERT_TRUE(Do("the layer is named by its bottom", InTree("item", {layers, Layer(bottom, {})})));
            // Its ground type, chosen in the layer's child node, with its required main soil type.
            ASSERT_TRUE(Do("open the layer", InTree("expand", {layers, Layer(bottom, {})})));
            ASSERT_TRUE(Do("select its ground type", InTree("select", {Layer(bottom, {}), Msg(3949)})));
            ASSERT_TRUE(Do("choose the ground type", DriverStep("choose", {{"label", Msg(3949)}, {"entry", kGroundType}})));
            ASSERT_TRUE(Do("type the main soil type", Typing(u"Main soil type"_s, kMainSoilType)));
            ASSERT_TRUE(Do("the layer is named by its ground type", InTree("item", {layers, Layer(bottom)})));
        }
        // A third layer above the second is refused when it is left, and deleted again.
        ASSERT_TRUE(Do("select the layers for a third", InTree("select", {Msg(3957), layers})));
        ASSERT_TRUE(Do("the layers' pop-up menu again", InTree("select", {Msg(3957), layers}, {{"right", true}})));
        ASSERT_TRUE(Do("add a third layer", DriverStep("menu", {{"entry", FormatMessagePattern(Msg(5891), {Layer(u"0.00"_s, {}).trimmed()})}})));
        ASSERT_TRUE(Do("type a bottom above the second", Typing(Msg(1150), u"1.00"_s)));
        ASSERT_TRUE(Do("confirm it", DriverStep("key", {{"key", u"Return"_s}})));
        ASSERT_TRUE(Do("try to leave the layer", InTree("select", {Msg(3957), layers})));
        ASSERT_TRUE(Do("the layer is refused", Window("window", Msg(1635))));
        EXPECT_TRUE(Last.Texts.contains(u"label: "_s + Msg(1845))) << Last.Describe().toStdString();
        ASSERT_TRUE(Do("take the message", Click(Msg(1651))));
        ASSERT_TRUE(Do("the third layer stays selected", InTree("item", {layers, Layer(u"1.00"_s, {})}, {{"selected", true}})));
        ASSERT_TRUE(Do("its pop-up menu", InTree("select", {layers, Layer(u"1.00"_s, {})}, {{"right", true}})));
        ASSERT_TRUE(Do("delete it", DriverStep("menu", {{"entry", FormatMessagePattern(Msg(5903), {Layer(u"1.00"_s, {}).trimmed()})}})));
        ASSERT_TRUE(Do("confirm the deletion", Click(u"Yes"_s)));
        ASSERT_TRUE(Do("save the layers", Click(Msg(2274))));
        ASSERT_TRUE(Do("the saved layers", InTree("children", {Msg(3957), layers})));
        QStringList saved;
        for (const QString& bottom : kLayerBottoms)
            saved.append(Layer(bottom));
        EXPECT_EQ(DriverTexts(Last.Value), saved);
    }

    // A sample on the samples page: its depths typed into the new row's cells, its type chosen
    // by its long text from the cell's drop-down; saved.
    void EnterASample()
    {
        ASSERT_TRUE(Do("open the samples page", Click(Msg(2165))));
        ASSERT_TRUE(Do("insert a sample", Click(Msg(5157))));
        ASSERT_TRUE(Do("the sample's top", DriverStep("cell", {{"column", Msg(2529)}, {"click", true}})));
        ASSERT_TRUE(Do("type the top", DriverStep("type", {{"text", kSampleTop}})));
        ASSERT_TRUE(Do("take the top", DriverStep("key", {{"key", u"Return"_s}})));
        // The bottom, which the top fills in, typed over.
        ASSERT_TRUE(Do("the sample's bottom", DriverStep("cell", {{"column", Msg(2530)}, {"click", true}})));
        ASSERT_TRUE(Do("type the bottom", DriverStep("type", {{"text", kSampleBottom}})));
        ASSERT_TRUE(Do("take the bottom", DriverStep("key", {{"key", u"Return"_s}})));
        ASSERT_TRUE(Do("the sample's type", DriverStep("cell", {{"column", kSampleTypeColumn}, {"click", true}})));
        ASSERT_TRUE(Do("open the type's drop-down", DriverStep("key", {{"key", u"F2"_s}})));
        ASSERT_TRUE(Do("choose the type", DriverStep("choose", {{"entry", kSampleType}})));
        ASSERT_TRUE(Do("take the type", DriverStep("key", {{"key", u"Return"_s}})));
        ASSERT_TRUE(Do("save the sample", Click(Msg(2274))));
    }

    // Easting and northing typed on the Location page of the open object's general data and
    // saved; the General page is shown again.
    void TypeCoordinates(const QString& Easting, const QString& Northing)
    {
        ASSERT_TRUE(Do("the Location page", Click(u"Location"_s)));
        ASSERT_TRUE(Do("type the easting", Typing(u"Easting [m]"_s, Easting)));
        ASSERT_TRUE(Do("type the northing", Typing(u"Northing [m]"_s, Northing)));
        ASSERT_TRUE(Do("save the coordinates", Click(Msg(2274))));
        ASSERT_TRUE(Do("back to the General page", Click(u"General"_s)));
    }

    // The file typed into the open dialog that a step has opened, and opened.
    void OpenInTheFileDialog(const char* TypeStep, const QString& File)
    {
        ASSERT_TRUE(Do("the file dialog", Window("window", u"Open"_s)));
        ASSERT_TRUE(Do(TypeStep, Typing(u"File name"_s, File)));
        ASSERT_TRUE(Do("open it", Click(u"Open"_s)));
        ASSERT_TRUE(Do("the file dialog closes", Window("closed", u"Open"_s)));
    }

    // The line of section loaded from the line file in the line tool, opened from the cross
    // section's objects tool.
    void LoadTheLineOfSection(const QString& ObjectsTool, const QString& LineTool, const QString& LineFile)
    {
        QJsonObject toLine = Click(Msg(2776));
        toLine.insert(u"title"_s, ObjectsTool);
        ASSERT_TRUE(Do("to the line of section", toLine));
        ASSERT_TRUE(Do("the line tool opens", Window("window", LineTool)));
        QJsonObject load = Click(Msg(1491));
        load.insert(u"title"_s, LineTool);
        ASSERT_TRUE(Do("load the line of section", load));
        OpenInTheFileDialog("type the line file", LineFile);
    }

    // The import wizard's data source: the text file with its separator, the preview showing
    // the value in the column's first row.
    void ImportTheTextFile(const QString& Source, const QString& Column, const QString& Value)
    {
        ASSERT_TRUE(Do("open a file", Click(Msg(3141))));
        OpenInTheFileDialog("type the file name", Source);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Do("the separator", DriverStep("choose", {{"label", Msg(1791)}, {"entry", u";"_s}})));
        ASSERT_TRUE(Do("the preview shows the file", DriverStep("cell", {{"column", Column}, {"row", 1},
                                                                           {"equals", Value}})));
    }

    // The import wizard's execution stage counts two new records; the import is performed and
    // the wizard closed.
    void PerformTheImportOfTwo(const QString& Wizard)
    {
        ASSERT_TRUE(Do("the execution stage", Click(Msg(2303))));
        ASSERT_TRUE(Do("two new records", DriverStep("text", {{"text", QString(Msg(8926) + u": 2"_s)}})));
        ASSERT_TRUE(Do("perform the import", Click(Msg(8930))));
        ASSERT_TRUE(Do("proceed", Click(u"Yes"_s)));
        ASSERT_TRUE(Do("the import is completed", DriverStep("text", {{"text", Msg(8954)}})));
        ASSERT_TRUE(Do("take the message", Click(u"OK"_s)));
        ASSERT_TRUE(Do("close the wizard", Click(Msg(1659))));
        ASSERT_TRUE(Do("the wizard closes", Window("closed", Wizard)));
    }

    // The names a tool window's list shows, sorted.
    void ListedInTool(const char* Step, const QString& Tool, QStringList& Names)
    {
        QJsonObject listed = InTree("children", {});
        listed.insert(u"title"_s, Tool);
        listed.insert(u"view"_s, u"list"_s);
        ASSERT_TRUE(Do(Step, listed));
        Names = DriverTexts(Last.Value);
        Names.sort();
    }

    // The first start, the borehole's coordinates typed, further boreholes each with its own,
    // and the query of all objects opened; the main window's title for the graphics steps.
    struct TPlacedBorehole {
        QString LongName;
        QString Easting;
        QString Northing;
    };
    void FirstStartWithPlacedBoreholes(const QString& Easting, const QString& Northing,
                                       std::initializer_list<TPlacedBorehole> Further, QString& MainWindow)
    {
        FirstStartWithABorehole();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Do("the main window", DriverStep("look")));
        MainWindow = Last.Window;
        TypeCoordinates(Easting, Northing);
        if (HasFatalFailure())
            return;
        for (const TPlacedBorehole& borehole : Further) {
            NewBorehole(borehole.LongName);
            if (HasFatalFailure())
                return;
            TypeCoordinates(borehole.Easting, borehole.Northing);
            if (HasFatalFailure())
                return;
        }
        ASSERT_TRUE(Do("open all objects", InTree("expand", {Msg(2330), Msg(2316)})));
    }

    // The layout overview's page printed as one PDF file per object into the folder, chosen in
    // the print dialog's folder dialog.
    void PrintPerObjectInto(const QString& Output)
    {
        ASSERT_TRUE(QDir().mkpath(Output));
        const QString folderDialog = Msg(3515) + u':';
        ASSERT_TRUE(Do("print the layout", Click(Msg(1704))));
        ASSERT_TRUE(Do("the print dialog", Window("window", Msg(1704))));
        ASSERT_TRUE(Do("choose PDF files per object", Click(Msg(8805))));
        ASSERT_TRUE(Do("choose the folder", Click(u"..."_s)));
        ASSERT_TRUE(Do("the folder dialog", Window("window", folderDialog)));
        ASSERT_TRUE(Do("type the folder", Typing(u"Directory"_s, Output)));
        ASSERT_TRUE(Do("take the folder", Click(u"Choose"_s)));
        ASSERT_TRUE(Do("the folder dialog closes", Window("closed", folderDialog)));
        ASSERT_TRUE(Do("OK in the print dialog", Click(Msg(1651))));
        ASSERT_TRUE(Do("the print dialog closes", Window("closed", Msg(1704))));
        ASSERT_TRUE(Do("the printing ends", DriverStep("look"), kStartMs));
    }

    // The active graphic saved through the save button and its dialog into the file.
    void SaveGraphicAs(const QString& MainWindow, const QString& File)
    {
        QJsonObject save = Click(Msg(1380));
        save.insert(u"title"_s, MainWindow);
        ASSERT_TRUE(Do("save the graphic", save));
        ASSERT_TRUE(Do("the save dialog", Window("window", u"Save As"_s)));
        ASSERT_TRUE(Do("type the graphic's file", Typing(u"File name"_s, File)));
        ASSERT_TRUE(Do("save it", Click(u"Save"_s)));
        ASSERT_TRUE(Do("the save dialog closes", Window("closed", u"Save As"_s)));
        ASSERT_TRUE(QFileInfo::exists(File)) << File.toStdString();
    }

    // The standard list of the copied application folder gains, built by the program's classes,
    // the two graphics the program saved as layouts (the site plan's with "Use in layout
    // overview" set) and a report printing the borehole log with them. Each gets an empty
    // object frame in its upper left corner on the first layer: the overview gives it the
    // object it shows, and prints a layout's page only for a frame with one. The classes of the
    // layouts are registered for this only.
    void AddTheSheetsReport(const QString& SectionFile, const QString& PlanFile)
    {
        StopTestMessages();
        StartTestMessages([] {
            RegisterStreamClasses();
            RegisterDictionaryClasses();
            RegisterProjectsClasses();
            RegisterGraphicsPrimitivesClasses();
            RegisterMeasurementsModelClasses();
            RegisterObjectTypeLayoutClasses();
            RegisterGraphicsDepthScaleClasses();
            RegisterGraphicsSitePlansClasses();
            RegisterGraphicsSectionsClasses();
        });
        const QString listFile = AppFolder + u"SYSLIB/"_s + kLayoutList + u".KLL"_s;
        try {
            TKOwned<TKClass_LayoutList> list = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
            list->LoadKolvexClassFromFile(listFile, true);
            const qint32 log = list->GetLListIDByName(kLogLayout);
            EXPECT_GT(log, 0) << "the standard list holds the borehole log";
            TKOwned<TKClass_Graphic> section = TK_Kolvex::CreateRoot<TKClass_Graphic>();
            section->LoadKolvexClassFromFile(SectionFile, true);
            section->SetDescription(kSectionLayout);
            TKOwned<TKClass_Graphic> plan = TK_Kolvex::CreateRoot<TKClass_Graphic>();
            plan->LoadKolvexClassFromFile(PlanFile, true);
            plan->SetDescription(kSitePlanLayout);
            auto* sitePlan = ObjectAs<TKClass_SitePlan>(plan->GetMasterSitePlan());
            EXPECT_NE(sitePlan, nullptr);
            if (sitePlan)
                sitePlan->SetUseInLayoutOverview(true);
            for (TKClass_Graphic* layout : {section.get(), plan.get()}) {
                auto* frame = ObjectAs<TKClass_SObjectFrame>(
                    layout->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_SObjectFrame>()));
                if (!frame || !frame->Basic()) {
                    ADD_FAILURE() << "no object frame";
                    continue;
                }
                frame->Basic()->SetElementPosition(50, 50, 300, 100);
                frame->Basic()->SetLayer(1);
            }
            const quint16 sectionID = list->AddLayout(std::move(section));
            const quint16 planID = list->AddLayout(std::move(plan));
            TKClass_IDList* ids = list->Reports()->AddReport(kSheetsReport)->LayoutIDs();
            ids->AddID(quint32(log));
            ids->AddID(sectionID);
            ids->AddID(planID);
            list->SaveToFileExt(listFile);
        } catch (const std::exception& failure) {
            ADD_FAILURE() << "the report is added: " << GetErrorTextOneLine(failure).toStdString();
        }
        StopTestMessages();
        StartTestMessages();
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
    EnterASample();
    if (HasFatalFailure())
        return;
    CloseAndWaitForEnd();
    if (HasFatalFailure())
        return;

    // ---- The second start finds the project, the object and its value again.
    ReopenTheProjectsObjects();
    if (HasFatalFailure())
        return;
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
        QSqlDatabase db = OpenDatabaseReadOnly(u"kolvex-road"_s);
        ASSERT_TRUE(db.isOpen());
        QSqlQuery projects(u"SELECT PRJ_ID, PRJ_NAME, PRJ_USER FROM LOCPRMGR"_s, db);
        QStringList rows;
        QString projectID;
        while (projects.next()) {
            projectID = projects.value(0).toString();
            rows.append(projects.value(1).toString() + u'|' + projects.value(2).toString());
        }
        EXPECT_EQ(rows, QStringList{kProjectName + u'|' + kAuthor}) << projects.lastError().text().toStdString();
        EXPECT_EQ(projectID.size(), 6) << projectID.toStdString();
        const QString registerTable = TableEndingWith(db, u"LOC_LOCREG"_s);
        ASSERT_FALSE(registerTable.isEmpty()) << db.tables().join(u' ').toStdString();
        QSqlQuery objects(u"SELECT PRJ_ID, LOCTYPE, LONGNAME FROM %1"_s.arg(registerTable), db);
        rows.clear();
        while (objects.next())
            rows.append(objects.value(0).toString() + u'|' + objects.value(1).toString() + u'|' +
                        objects.value(2).toString());
        EXPECT_EQ(rows, QStringList{projectID + u"|K1BORLOG|"_s + kLongName}) << objects.lastError().text().toStdString();
        // The sample with its type's code.
        const QString sampleTable = TableEndingWith(db, u"K1SAMPLE"_s);
        ASSERT_FALSE(sampleTable.isEmpty()) << db.tables().join(u' ').toStdString();
        QSqlQuery samples(u"SELECT INVZBEG, INVZEND, TESTTYPE FROM %1"_s.arg(sampleTable), db);
        rows.clear();
        while (samples.next())
            rows.append(QString::number(samples.value(0).toDouble(), 'f', 2) + u'|' +
                        QString::number(samples.value(1).toDouble(), 'f', 2) + u'|' + samples.value(2).toString());
        EXPECT_EQ(rows, QStringList{kSampleTop + u'|' + kSampleBottom + u'|' + kSampleTypeCode})
            << samples.lastError().text().toStdString();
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
    // The log shows the layers: their boundaries are the printed page's depth texts.
    const QString printed = PrintThePageToPdf(Folder + u"road-log.pdf"_s);
    if (HasFailure())
        return;
    EXPECT_EQ(PrintedDecimals(printed), kPrintedDepths) << printed.toStdString();

    // The program ends without saving the graphic.
    CloseAndWaitForEnd(Msg(1730));
    if (HasFatalFailure())
        return;

    // ---- The database holds the ground description (the class data of the layer table, class
    // 539, its layers in it) in the object's row; the reload after saving showed its layers.
    {
        QSqlDatabase db = OpenDatabaseReadOnly(u"kolvex-road-layers"_s);
        ASSERT_TRUE(db.isOpen());
        const QString layerTable = TableEndingWith(db, u"LOC_K1GROUND"_s);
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
    // The borehole with coordinates and layers, and a second one beside it.
    const QString second = u"BH 8 south"_s;
    FirstStartWithABorehole();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(Do("the main window", DriverStep("look")));
    const QString mainWindow = Last.Window;
    TypeCoordinates(u"3500000"_s, u"5600000"_s);
    if (HasFatalFailure())
        return;
    EnterTheLayers();
    if (HasFatalFailure())
        return;
    NewBorehole(second);
    if (HasFatalFailure())
        return;
    TypeCoordinates(u"3500030"_s, u"5600000"_s);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(Do("open all objects", InTree("expand", {Msg(2330), Msg(2316)})));

    // ---- A site plan of the two, started from the query, and a cross section through them on
    // the page of a new graphic, saved as graphics files.
    const QString planTool = Msg(2397) + u": "_s + Msg(1408);
    ASSERT_TRUE(Do("select the query", InTree("select", {Msg(2330), Msg(2316)})));
    ASSERT_TRUE(Do("start the site plan", InMethodList("activate", Msg(2397))));
    ASSERT_TRUE(Do("the site-plan tool opens", Window("window", planTool), kStartMs));
    const QString planFile = Folder + u"plan.kgf"_s;
    SaveGraphicAs(mainWindow, planFile);
    if (HasFatalFailure())
        return;

    QJsonObject newGraphic = Click(Msg(1378));
    newGraphic.insert(u"title"_s, mainWindow);
    ASSERT_TRUE(Do("a new graphic", newGraphic));
    const QString objectsTool = Msg(2382) + u": "_s + Msg(1408);
    const QString lineTool = Msg(2382) + u": "_s + Msg(2776);
    ASSERT_TRUE(Do("select the query again", InTree("select", {Msg(2330), Msg(2316)})));
    ASSERT_TRUE(Do("start the cross section", InMethodList("activate", Msg(2382))));
    ASSERT_TRUE(Do("the objects tool opens", Window("window", objectsTool), kStartMs));
    const QString line = Folder + u"line.lin"_s;
    {
        QFile file(line);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        file.write("1\n3500000.0,5600000.0\n3500030.0,5600000.0\nEND\nEND\n");
    }
    LoadTheLineOfSection(objectsTool, lineTool, line);
    if (HasFatalFailure())
        return;
    {
        QJsonObject row = DriverStep("cell", {{"column", Msg(1345)}, {"row", 1}, {"equals", second}});
        row.insert(u"title"_s, lineTool);
        ASSERT_TRUE(Do("the second nodal point lies on the second borehole", row));
    }
    const QString sectionFile = Folder + u"section.kgf"_s;
    SaveGraphicAs(mainWindow, sectionFile);
    if (HasFatalFailure())
        return;
    CloseAndWaitForEnd();
    if (HasFatalFailure())
        return;
    Driver.reset();

    AddTheSheetsReport(sectionFile, planFile);
    if (HasFailure())
        return;

    // ---- The graphics window of the borehole, which opens in the layout overview. The
    // borehole's query has no favourite layouts: the overview offers all layouts of the
    // standard list.
    ReopenTheProjectsObjects();
    if (HasFatalFailure())
        return;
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
    const QString folderDialog = Msg(3515) + u':';
    const auto printPerObject = [&](const QString& Output) {
        ASSERT_TRUE(QDir().mkpath(Output));
        ASSERT_TRUE(Do("the print dialog", Window("window", Msg(1704))));
        EXPECT_TRUE(Last.Texts.contains(u"label: "_s + FormatMessagePattern(Msg(8804), {1})))
            << "the layout shows the one selected object: " << Last.Describe().toStdString();
        ASSERT_TRUE(Do("choose PDF files per object", Click(Msg(8805))));
        ASSERT_TRUE(Do("choose the folder", Click(u"..."_s)));
        ASSERT_TRUE(Do("the folder dialog", Window("window", folderDialog)));
        ASSERT_TRUE(Do("type the folder", Typing(u"Directory"_s, Output)));
        ASSERT_TRUE(Do("take the folder", Click(u"Choose"_s)));
        ASSERT_TRUE(Do("the folder dialog closes", Window("closed", folderDialog)));
        ASSERT_TRUE(Do("the print dialog shows the folder", Showing(Msg(2930), Output + u'/')));
        ASSERT_TRUE(Do("OK in the print dialog", Click(Msg(1651))));
        ASSERT_TRUE(Do("the print dialog closes", Window("closed", Msg(1704))));
        ASSERT_TRUE(Do("the printing ends", DriverStep("look"), kStartMs));
    };
    const QString output = Folder + u"logs"_s;
    ASSERT_TRUE(Do("print the layout", Click(Msg(1704))));
    printPerObject(output);
    if (HasFatalFailure())
        return;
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
    EXPECT_EQ(PrintedDecimals(printed), kPrintedDepths) << printed.toStdString();

    // ---- The report of the standard list: the log, the cross-section page and the site-plan
    // page, all ticked in the report dialog, printed per object into one PDF file of three
    // pages.
    ASSERT_TRUE(Do("open the report", InTree("expand", {kLayoutList, kSheetsReport})));
    ASSERT_TRUE(Do("pick the log in the report", InTree("select", {kSheetsReport, kLogLayout})));
    ASSERT_TRUE(Do("print the report", Click(Msg(1704))));
    ASSERT_TRUE(Do("the report dialog", Window("window", Msg(2718))));
    for (const QString& layout : {kLogLayout, kSectionLayout, kSitePlanLayout})
        EXPECT_TRUE(Last.Texts.filter(layout).size() == 1) << layout.toStdString() << ": " << Last.Describe().toStdString();
    QJsonObject takeReport = Click(Msg(1651));
    takeReport.insert(u"title"_s, Msg(2718));
    ASSERT_TRUE(Do("OK in the report dialog", takeReport));
    ASSERT_TRUE(Do("the report dialog closes", Window("closed", Msg(2718))));
    const QString sheets = Folder + u"sheets"_s;
    printPerObject(sheets);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(QDir(sheets).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    const QString sheetsPdf = QDir(sheets).filePath(name);
    const QString sheetsInfo = PdfTool(u"pdfinfo"_s, {sheetsPdf});
    EXPECT_TRUE(sheetsInfo.contains(QRegularExpression(u"Pages:\\s+3\\n"_s))) << sheetsInfo.toStdString();
    const auto page = [&](int Number) {
        const QString n = QString::number(Number);
        return PdfTool(u"pdftotext"_s, {u"-f"_s, n, u"-l"_s, n, sheetsPdf, u"-"_s});
    };
    const QString logPage = page(1);
    EXPECT_TRUE(logPage.contains(kPrintedName)) << logPage.toStdString();
    EXPECT_EQ(PrintedDecimals(logPage), kPrintedDepths) << logPage.toStdString();
    // The cross section's columns (each of its frames takes the printed object, as the layout
    // overview fills single-object frames) down to the elevation of the log's bottom.
    const QString sectionPage = page(2);
    EXPECT_GE(sectionPage.count(u"north slope"_s), 2) << sectionPage.toStdString();
    EXPECT_TRUE(sectionPage.contains(u"-6.0"_s)) << sectionPage.toStdString();
    EXPECT_FALSE(sectionPage.contains(kPrintedName)) << "no log header on the section page";
    // The site plan as the program drew it: the object's label beside the other's, inside the
    // map frame with its coordinate labels.
    const QString planPage = page(3);
    EXPECT_TRUE(planPage.contains(kLongName)) << planPage.toStdString();
    EXPECT_TRUE(planPage.contains(second)) << planPage.toStdString();
    EXPECT_TRUE(planPage.contains(u"5600000"_s)) << planPage.toStdString();
    EXPECT_FALSE(planPage.contains(u"-6.0"_s)) << "no section on the site-plan page";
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
        QSqlDatabase db = OpenDatabaseReadOnly(u"kolvex-road-automation"_s);
        ASSERT_TRUE(db.isOpen());
        QSqlQuery row(u"SELECT INVID FROM %1"_s.arg(TableEndingWith(db, u"LOC_LOCREG"_s)), db);
        if (row.next())
            objectID = row.value(0).toString();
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
    EXPECT_EQ(PrintedDecimals(text), kPrintedDepths) << text.toStdString();
    EXPECT_TRUE(QDir(Folder).entryList({u".kolvex-print*"_s}, QDir::Files | QDir::Hidden).isEmpty());
    // The open graphics window keeps the program running past its client; the fixture ends it.
    EXPECT_EQ(Program->state(), QProcess::Running);
    QDBusConnection::disconnectFromBus(kClient);
}

// The road of measured values: the new borehole gets the data type of its type's standard
// measurement program; three samples are entered in the measurement editor, moving on with Tab
// inside and outside the cells, saved, found again after a restart, and their time line, a
// layout of the standard list, is printed into a PDF file that holds their dates and the axes.
TEST_F(KolvexRoadTest, MeasuredValuesAreEnteredFoundAfterARestartAndTheirTimeLinePrinted)
{
    struct TSample {
        QString Name;
        QString Typed;   // the date as typed
        QString PH;
    };
    const TSample samples[] = {{u"W1"_s, u"15.01.2024"_s, u"7.1"_s},
                               {u"W2"_s, u"15.02.2024"_s, u"7.6"_s},
                               {u"W3"_s, u"15.03.2024"_s, u"7.3"_s}};
    const QString nameColumn = Msg(1943);
    const QString dateColumn = Msg(1944);
    const QString phColumn = u"pH value"_s;
    const auto cell = [](const QString& column, int row, const char* more = nullptr, const QJsonValue& value = {}) {
        QJsonObject request = DriverStep("cell", {{"column", column}, {"row", row}});
        if (more)
            request.insert(QLatin1String(more), value);
        return request;
    };
    const auto keys = [](const QString& text) { return DriverStep("keys", {{"text", text}}); };
    const auto key = [](const QString& name) { return DriverStep("key", {{"key", name}}); };

    FirstStartWithABorehole();
    if (HasFatalFailure())
        return;
    // ---- The measurement editor on the borehole shows the standard program's data type.
    ASSERT_TRUE(Do("select the borehole", InTree("select", {Msg(2316), kLongName})));
    ASSERT_TRUE(Do("start Measurement data", InMethodList("activate", Msg(6210))));
    ASSERT_TRUE(Do("the editor shows the data type", DriverStep("text", {{"text", u"Groundwater quality"_s}})));
    ASSERT_TRUE(Do("edit", Click(Msg(2427))));
    ASSERT_TRUE(Do("a new record", Click(Msg(5157))));
    for (int row = 0; row < 3; ++row) {
        const TSample& sample = samples[row];
        SCOPED_TRACE(sample.Name.toStdString());
        // Name, Tab, date, Tab past the time and the depth to water, the pH value; the next
        // record comes with Down.
        ASSERT_TRUE(Do("the sample name's cell", cell(nameColumn, row, "click", true)));
        ASSERT_TRUE(Do("type the sample name", keys(sample.Name)));
        ASSERT_TRUE(Do("Tab to the date", key(u"Tab"_s)));
        ASSERT_TRUE(Do("type the date", keys(sample.Typed)));
        for (const char* step : {"Tab to the time", "Tab to the depth to water", "Tab to the pH value"})
            ASSERT_TRUE(Do(step, key(u"Tab"_s)));
        ASSERT_TRUE(Do("type the pH value", keys(sample.PH)));
        ASSERT_TRUE(Do(row < 2 ? "the next record" : "take the value", key(row < 2 ? u"Down"_s : u"Return"_s)));
        ASSERT_TRUE(Do("the pH value is entered", cell(phColumn, row, "equals", QString(sample.PH + u'0'))));
    }
    ASSERT_TRUE(Do("save", Click(Msg(2428))));
    CloseAndWaitForEnd();
    if (HasFatalFailure())
        return;

    // ---- After a restart the editor shows the three samples again.
    ReopenTheProjectsObjects();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(Do("select the borehole", InTree("select", {Msg(2316), kLongName})));
    ASSERT_TRUE(Do("start Measurement data", InMethodList("activate", Msg(6210))));
    for (int row = 0; row < 3; ++row) {
        const TSample& sample = samples[row];
        EXPECT_TRUE(Do("the sample name", cell(nameColumn, row, "equals", sample.Name)));
        EXPECT_TRUE(Do("the date", cell(dateColumn, row)));
        EXPECT_EQ(QDate::fromString(Last.Value.toString(), u"dd/MM/yyyy"_s), QDate::fromString(sample.Typed, u"dd.MM.yyyy"_s))
            << Last.Value.toString().toStdString();
        EXPECT_TRUE(Do("the pH value", cell(phColumn, row, "equals", QString(sample.PH + u'0'))));
    }

    // ---- The time line of the standard list, chosen in the layout overview and printed into
    // one PDF file per object.
    ASSERT_TRUE(Do("select the borehole again", InTree("select", {Msg(2316), kLongName})));
    ASSERT_TRUE(Do("start the graphics window", InMethodList("activate", Msg(3606))));
    ASSERT_TRUE(Do("open the layouts", InTree("expand", {Msg(3511)})));
    ASSERT_TRUE(Do("open the standard layout list", InTree("expand", {Msg(3511), kLayoutList})));
    ASSERT_TRUE(Do("open all its layouts", InTree("expand", {kLayoutList, Msg(3514)})));
    ASSERT_TRUE(Do("pick the time line", InTree("select", {Msg(3514), kTimeLineLayout})));
    const QString output = Folder + u"lines"_s;
    PrintPerObjectInto(output);
    if (HasFatalFailure())
        return;
    const QStringList files = QDir(output).entryList(QDir::Files);
    ASSERT_EQ(files, QStringList{u"BH 7 north slope_ 12_5 m.PDF"_s});
    const QString printed = PdfTool(u"pdftotext"_s, {QDir(output).filePath(files.first()), u"-"_s});
    // The dates of the first and the last sample, the value axis from 6.90 to 7.80 and both
    // axis titles.
    const QStringList words = printed.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    for (const QString& word : {u"15.01.2024"_s, u"15.03.2024"_s, u"6.90"_s, u"7.20"_s, u"7.50"_s, u"7.80"_s, u"Sampled"_s})
        EXPECT_TRUE(words.contains(word)) << word.toStdString() << " in: " << printed.toStdString();
    EXPECT_TRUE(printed.contains(u"pH value"_s)) << printed.toStdString();
    CloseAndWaitForEnd();
}

TEST_F(KolvexRoadTest, AQueryOfTwoBoreholesDroppedOnAMultiObjectFramePrintsItsLog)
{
    FirstStartWithABorehole();
    if (HasFatalFailure())
        return;
    EnterTheLayers();
    if (HasFatalFailure())
        return;
    // A second borehole, without layers.
    const QString second = u"BH 8 south"_s;
    NewBorehole(second);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(Do("open all objects", InTree("expand", {Msg(2330), Msg(2316)})));
    ASSERT_TRUE(Do("the query holds both", InTree("children", {Msg(2330), Msg(2316)})));
    EXPECT_EQ(DriverTexts(Last.Value), (QStringList{kLongName, second}));

    // ---- A multi-object frame drawn with its tool; while it is selected the log tool is
    // offered and draws a log into it; the query of both boreholes is dropped onto it.
    ASSERT_TRUE(Do("start the graphics window for editing graphics", Click(Msg(1001))));
    ASSERT_TRUE(Do("the multi-object frame tool", Click(Msg(2998))));
    ASSERT_TRUE(Do("draw the multi-object frame", Dragging({0.2, 0.2}, {0.8, 0.8})));
    const QString logTool = Msg(1064) + u'/' + Msg(1081);
    ASSERT_TRUE(Do("the drawn frame is selected: the log tool is offered", Click(logTool)));
    ASSERT_TRUE(Do("draw the log in the frame", Dragging({0.3, 0.3}, {0.5, 0.7})));
    ASSERT_TRUE(Do("select the query", InTree("select", {Msg(2330), Msg(2316)})));
    ASSERT_TRUE(Do("drop the query onto the frame", InTree("drop", {Msg(2330), Msg(2316)}, {{"at", QJsonArray{0.7, 0.5}}})));

    // ---- Printed to a PDF file: the log shows the frame's first borehole, its layers'
    // boundaries are the page's depth texts.
    const QString pdf = Folder + u"multi-frame.pdf"_s;
    const QString printed = PrintThePageToPdf(pdf);
    if (HasFailure())
        return;
    const QString info = PdfTool(u"pdfinfo"_s, {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+1\\n"_s))) << info.toStdString();
    for (const QString& bottom : kLayerBottoms)
        EXPECT_TRUE(printed.contains(bottom)) << bottom.toStdString() << " in: " << printed.toStdString();
    CloseAndWaitForEnd(Msg(1730));
}


TEST_F(KolvexRoadTest, EditingTheDetailsOfAQuerysLayoutStartsWithTheObjectTheOverviewShowed)
{
    FirstStartWithABorehole();
    if (HasFatalFailure())
        return;
    EnterTheLayers();
    if (HasFatalFailure())
        return;

    // ---- The graphics window of the query of all objects, in the layout overview on the
    // borehole log; the overview shows the query's first borehole.
    ASSERT_TRUE(Do("select the query", InTree("select", {Msg(2330), Msg(2316)})));
    ASSERT_TRUE(Do("start the graphics window", InMethodList("activate", Msg(3606))));
    ASSERT_TRUE(Do("open the layouts", InTree("expand", {Msg(3511)})));
    ASSERT_TRUE(Do("open the standard layout list", InTree("expand", {Msg(3511), kLayoutList})));
    ASSERT_TRUE(Do("open all its layouts", InTree("expand", {kLayoutList, Msg(3514)})));
    ASSERT_TRUE(Do("pick the borehole log", InTree("select", {Msg(3514), kLogLayout})));
    ASSERT_TRUE(Do("the layout is shown", DriverStep("look")));

    // ---- Its details edited: the page keeps the borehole, printed with its name and layers.
    ASSERT_TRUE(Do("edit the details", Click(Msg(3562))));
    const QString printed = PrintThePageToPdf(Folder + u"details.pdf"_s);
    if (HasFailure())
        return;
    EXPECT_TRUE(printed.contains(kPrintedName)) << printed.toStdString();
    EXPECT_FALSE(printed.contains(u'$')) << "no macro stays unresolved: " << printed.toStdString();
    for (const QString& bottom : kLayerBottoms)
        EXPECT_TRUE(printed.contains(bottom)) << bottom.toStdString() << " in: " << printed.toStdString();
    CloseAndWaitForEnd();
}

// ---- The AGS and XML exports.

// The fields of an AGS line: quoted fields separated by ",", a doubled quote inside a field.
QStringList AGSFields(const QString& Line)
{
    QStringList fields;
    QString field;
    bool inside = false;
    for (qsizetype i = 0; i < Line.size(); ++i) {
        const QChar c = Line.at(i);
        if (inside && c == u'"' && i + 1 < Line.size() && Line.at(i + 1) == u'"') {
            field += c;
            ++i;
        } else if (c == u'"') {
            inside = !inside;
            if (!inside) {
                fields << field;
                field.clear();
            }
        }  else if (inside) {
            field += c;
        }
    }
    return fields;
}

TEST_F(KolvexRoadTest, ABoreholesLayersGoOutAsAnAGS4File)
{
    // The installation's default export definition lies in the configuration folder.
    ASSERT_TRUE(CopyTestFolder(QStringLiteral(KOLVEX_DEVELOPMENT_FOLDER "/CONFIG"), AppFolder + u"CONFIG"_s));
    FirstStartWithABorehole();
    if (HasFatalFailure())
        return;
    EnterTheLayers();
    if (HasFatalFailure())
        return;

    // ---- The AGS export started from the query of all objects, as version 4.0 into one file.
    const QString ags = Folder + u"road.ags"_s;
    ASSERT_TRUE(Do("select the query", InTree("select", {Msg(2330), Msg(2316)})));
    ASSERT_TRUE(Do("the query offers the AGS export", InMethodList("item", Msg(5416))));
    ASSERT_TRUE(Do("start the AGS export", InMethodList("activate", Msg(5416))));
    ASSERT_TRUE(Do("the AGS export opens", Window("window", Msg(5417))));
    ASSERT_TRUE(Do("choose version 4.0", Click(u"4.0"_s)));
    ASSERT_TRUE(Do("OK in the AGS export", Click(Msg(1651))));
    ASSERT_TRUE(Do("the program asks for the file", Window("window", u"Save As"_s)));
    ASSERT_TRUE(Do("type the file name", Typing(u"File name"_s, ags)));
    ASSERT_TRUE(Do("save", Click(u"Save"_s)));
    ASSERT_TRUE(Do("the file dialog closes", Window("closed", u"Save As"_s)));
    // The installation has no legend query: the export says so once it is done.
    ASSERT_TRUE(Do("the legend-unit warning", DriverStep("look"), kStartMs));
    EXPECT_TRUE(Last.Describe().contains(u"WARNING!"_s)) << Last.Describe().toStdString();
    ASSERT_TRUE(Do("take the warning", Click(Msg(1651))));
    ASSERT_TRUE(Do("the AGS export closes", Window("closed", Msg(5417))));
    CloseAndWaitForEnd();
    if (HasFatalFailure())
        return;

    // ---- The file: CR LF lines, TRAN first, the borehole's layers in GEOL with their depths.
    QFile file(ags);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << ags.toStdString();
    const QString text = QString::fromUtf8(file.readAll());
    ASSERT_TRUE(text.endsWith(u"\r\n"_s));
    QStringList lines = text.split(u"\r\n"_s);
    lines.removeLast();
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains(u'\n') || line.contains(u'\r')) << line.toStdString();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(AGSFields(lines.first()), (QStringList{u"GROUP"_s, u"TRAN"_s}));
    const qsizetype geol = lines.indexOf(u"\"GROUP\",\"GEOL\""_s);
    ASSERT_GE(geol, 0) << text.toStdString();
    const qsizetype headings = AGSFields(lines.at(geol + 1)).size();
    QStringList depths;
    for (qsizetype i = geol + 4; i < lines.size() && !lines.at(i).isEmpty(); ++i) {
        const QStringList fields = AGSFields(lines.at(i));
        EXPECT_EQ(fields.size(), headings) << lines.at(i).toStdString();
        EXPECT_EQ(fields.value(1), kLongName);
        depths << fields.value(2) + u'-' + fields.value(3);
    }
    EXPECT_EQ(depths, (QStringList{u"0.00-2.50"_s, u"2.50-6.00"_s}));
}


// Samples of a text file imported into the borehole of the query of all objects through the
// measurement-data import wizard, walked to its end: the file opened on the data-source stage,
// its object column linked to the borehole, the sample fields linked automatically, the preview
// counted and the import performed; the project database holds the samples.
TEST_F(KolvexRoadTest, SamplesAreImportedFromATextFileThroughTheImportWizard)
{
    const QString source = Folder + u"samples.csv"_s;
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QString(u"Object;INVZBEG;INVZEND;TESTTYPE\n"_s + kLongName + u";3,00;3,50;U\n"_s + kLongName +
                           u";5,00;5,40;U\n"_s)
                       .toUtf8());
    }
    FirstStartWithABorehole();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(Do("select all objects", InTree("select", {Msg(2330), Msg(2316)})));
    ASSERT_TRUE(Do("start the import", InMethodList("activate", Msg(6125))));
    ASSERT_TRUE(Do("the wizard", Window("window", Msg(6125))));
    // ---- The data source: the file and its separator.
    ImportTheTextFile(source, u"INVZEND"_s, u"5,40"_s);
    if (HasFatalFailure())
        return;
    // ---- The file's objects linked to the borehole by their names.
    ASSERT_TRUE(Do("the object assignment", Click(Msg(6509))));
    ASSERT_TRUE(Do("link automatically", Click(Msg(8880))));
    // ---- The sample fields, linked by their names.
    ASSERT_TRUE(Do("the parameter links", Click(Msg(8888))));
    ASSERT_TRUE(Do("link automatically", Click(Msg(8880))));
    // ---- The execution stage counts two new samples; the import is performed.
    PerformTheImportOfTwo(Msg(6125));
    if (HasFatalFailure())
        return;
    CloseAndWaitForEnd();
    if (HasFatalFailure())
        return;
    {
        QSqlDatabase db = OpenDatabaseReadOnly(u"kolvex-road-samples"_s);
        ASSERT_TRUE(db.isOpen());
        const QString sampleTable = TableEndingWith(db, u"K1SAMPLE"_s);
        ASSERT_FALSE(sampleTable.isEmpty()) << db.tables().join(u' ').toStdString();
        QSqlQuery samples(u"SELECT INVZBEG, INVZEND, TESTTYPE FROM %1 ORDER BY INVZBEG"_s.arg(sampleTable), db);
        QStringList rows;
        while (samples.next())
            rows.append(QString::number(samples.value(0).toDouble(), 'f', 2) + u'|' +
                        QString::number(samples.value(1).toDouble(), 'f', 2) + u'|' + samples.value(2).toString());
        EXPECT_EQ(rows, (QStringList{u"3.00|3.50|U"_s, u"5.00|5.40|U"_s})) << samples.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(u"kolvex-road-samples"_s);
}

// ---- The archive of a borehole.

// The document manager on the new borehole: the database has no document description yet, so
// the manager asks for one and the user registers the description type the program ships; a
// PDF is stored in the database and a PNG picture as a link through "New document", both
// previews are painted and the PDF is shown; after a restart both are found again in the root
// folder.
TEST_F(KolvexRoadTest, DocumentsAreAddedToABoreholesArchiveAndFoundAgainAfterARestart)
{
    // The files the user adds: a page with a filled block, and a coloured picture.
    const QString pdf = Folder + u"report.pdf"_s;
    {
        QPdfWriter writer(pdf);
        writer.setResolution(72);
        QPainter painter(&writer);
        painter.fillRect(QRect(100, 100, 300, 300), Qt::darkBlue);
        painter.drawText(QPoint(100, 80), u"Site report"_s);
    }
    const QString png = Folder + u"core.png"_s;
    {
        QImage picture(160, 120, QImage::Format_RGB32);
        picture.fill(QColor(200, 120, 40));
        ASSERT_TRUE(picture.save(png));
    }
    const QString manager = Msg(2843) + u" : "_s + kLongName;
    const QString wizard = Msg(2856);
    const QString registration = Msg(2850);
    const QString descriptionType = u"Document description"_s;
    const auto addDocument = [&](const QString& File, bool AsLink) {
        ASSERT_TRUE(Do("new document", Click(Msg(2898))));
        ASSERT_TRUE(Do("the wizard opens", Window("window", wizard)));
        ASSERT_TRUE(Do("choose a file", Click(u"..."_s)));
        OpenInTheFileDialog("type the file name", File);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Do("the name is the file's base name", Showing(QString(Msg(1087) + u':'), QFileInfo(File).completeBaseName())));
        if (AsLink)
            ASSERT_TRUE(Do("store a link", Click(Msg(2865))));
        ASSERT_TRUE(Do("next step", Click(Msg(1699))));
        // A link outside the database's folder is confirmed.
        if (AsLink)
            ASSERT_TRUE(Do("keep the link", Click(u"Yes"_s)));
        // The one registered description is chosen already; its mask takes a note.
        ASSERT_TRUE(Do("the description type is listed", DriverStep("item", {{"path", DriverPath({descriptionType})},
                                                                            {"selected", true}})));
        ASSERT_TRUE(Do("type a note", Typing(u"Note"_s, QFileInfo(File).baseName())));
        ASSERT_TRUE(Do("finish", Click(Msg(1700))));
        ASSERT_TRUE(Do("the wizard closes", Window("closed", wizard)));
        ASSERT_TRUE(Do("the new document is selected", InTree("item", {QFileInfo(File).completeBaseName()},
                                                              {{"selected", true}})));
    };

    FirstStartWithABorehole();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(Do("select the borehole", InTree("select", {Msg(2316), kLongName})));
    ASSERT_TRUE(Do("start the document manager", InMethodList("activate", Msg(2843))));
    ASSERT_TRUE(Do("the manager opens", Window("window", manager)));
    // ---- No description in the database: the manager asks for one to be registered.
    ASSERT_TRUE(Do("the manager asks for a description", DriverStep("text", {{"text", Msg(2849)}})));
    ASSERT_TRUE(Do("register descriptions", Click(registration)));
    ASSERT_TRUE(Do("the registration dialog", Window("window", registration)));
    ASSERT_TRUE(Do("choose the shipped type", DriverStep("select", {{"path", DriverPath({descriptionType})}})));
    ASSERT_TRUE(Do("register it", Click(Msg(2114))));
    ASSERT_TRUE(Do("close the dialog", Click(Msg(1659))));
    ASSERT_TRUE(Do("the dialog closes", Window("closed", registration)));
    // ---- The archive's tree: the borehole's root folder, where both documents go.
    ASSERT_TRUE(Do("the manager shows the tree", DriverStep("children", {{"path", DriverPath({kLongName})},
                                                                         {"title", manager}})));
    const QStringList roots = DriverTexts(Last.Value);
    ASSERT_EQ(roots.size(), 1) << roots.join(u'|').toStdString();
    const QString rootFolder = roots.first();
    ASSERT_TRUE(Do("select the root folder", InTree("select", {kLongName, rootFolder})));
    addDocument(pdf, false);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(Do("the preview page", DriverStep("tab", {{"text", Msg(2280)}})));
    ASSERT_TRUE(Do("the PDF's page is painted", DriverStep("painted", {{"widget", u"PreviewMonitor"_s}})));
    // "Show document" hands the opener a temporary copy of the stored PDF; the off-screen
    // platform has no program for it, so the program reports the copy it could not open.
    ASSERT_TRUE(Do("show the document", Click(Msg(2890))));
    ASSERT_TRUE(Do("the report names the copy", Window("window", u"Kolvex protocol report"_s)));
    {
        const QStringList pattern = Msg(1044).split(u"%s"_s);
        ASSERT_EQ(pattern.size(), 2) << Msg(1044).toStdString();
        QString copy;
        for (const QString& text : Last.Texts) {
            const QString shown = text.mid(text.indexOf(u": "_s) + 2);
            if (shown.startsWith(pattern.first()) && shown.endsWith(pattern.last()))
                copy = shown.mid(pattern.first().size(), shown.size() - pattern.first().size() - pattern.last().size());
        }
        ASSERT_FALSE(copy.isEmpty()) << Last.Describe().toStdString();
        EXPECT_TRUE(copy.endsWith(u".pdf"_s)) << copy.toStdString();
        QFile opened(copy);
        ASSERT_TRUE(opened.open(QIODevice::ReadOnly)) << copy.toStdString();
        QFile original(pdf);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        EXPECT_EQ(opened.readAll(), original.readAll()) << "the copy holds the stored document";
    }
    ASSERT_TRUE(Do("take the report", Click(u"OK"_s)));
    ASSERT_TRUE(Do("the information page", DriverStep("tab", {{"text", QString(Msg(2930) + u" / "_s + Msg(2891))}})));
    ASSERT_TRUE(Do("select the root folder again", InTree("select", {kLongName, rootFolder})));
    addDocument(png, true);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(Do("the preview page again", DriverStep("tab", {{"text", Msg(2280)}})));
    ASSERT_TRUE(Do("the picture is painted", DriverStep("painted", {{"widget", u"PreviewMonitor"_s}})));
    ASSERT_TRUE(Do("close the manager", Click(Msg(1659))));
    ASSERT_TRUE(Do("the manager closes", Window("closed", manager)));
    CloseAndWaitForEnd();
    if (HasFatalFailure())
        return;

    // ---- The second start: both documents in the root folder.
    ReopenTheProjectsObjects();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(Do("select the borehole again", InTree("select", {Msg(2316), kLongName})));
    ASSERT_TRUE(Do("start the document manager again", InMethodList("activate", Msg(2843))));
    ASSERT_TRUE(Do("the manager opens again", Window("window", manager)));
    ASSERT_TRUE(Do("the root folder's documents", InTree("children", {kLongName, rootFolder})));
    EXPECT_EQ(DriverTexts(Last.Value), (QStringList{u"report"_s, u"core"_s}));
    ASSERT_TRUE(Do("close the manager again", Click(Msg(1659))));
    ASSERT_TRUE(Do("the manager closes again", Window("closed", manager)));
    CloseAndWaitForEnd();
    if (HasFatalFailure())
        return;
    {
        QSqlDatabase db = OpenDatabaseReadOnly(u"kolvex-road-archive"_s);
        ASSERT_TRUE(db.isOpen());
        const QString dataTable = TableEndingWith(db, u"ADCDATA"_s);
        ASSERT_FALSE(dataTable.isEmpty()) << db.tables().join(u' ').toStdString();
        QSqlQuery documents(u"SELECT ADC_NAME, ADC_TYPE, ADC_DESC, ADC_FILE, LENGTH(ADC_DATA) FROM %1 ORDER BY ADC_ID"_s
                                .arg(dataTable),
                            db);
        QStringList rows;
        while (documents.next())
            rows.append(documents.value(0).toString() + u'|' + documents.value(1).toString() + u'|' +
                        documents.value(2).toString() + u'|' + QFileInfo(documents.value(3).toString()).fileName() +
                        u'|' + (documents.value(4).toInt() > 0 ? u"data"_s : u"none"_s));
        EXPECT_EQ(rows, (QStringList{u"report|PDF|K1DOCDSC||data"_s, u"core|PNG|K1DOCDSC|core.png|none"_s}))
            << documents.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(u"kolvex-road-archive"_s);
}


// ---- Measured values out into a workbook.

// Two samples of a text file imported into the borehole's measuring point through the
// measurement-data import wizard, then the spreadsheet export started from the measurement query
// of the boreholes: one sheet for the point, the heading row, the samples' dates and the imported
// values as numbers, as the independent reader (openpyxl) sees the workbook.
TEST_F(KolvexRoadTest, MeasuredValuesImportedFromATextFileGoOutIntoAWorkbook)
{
    const QString source = Folder + u"values.csv"_s;
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("SMPNAME;SMPDATE;PH;TEMP\nW1;15.01.2024;7,10;10,5\nW2;15.02.2024;7,65;11,0\n");
    }
    FirstStartWithABorehole();
    if (HasFatalFailure())
        return;
    CloseAndWaitForEnd();
    if (HasFatalFailure())
        return;
    // The measurement query of the starter type's points lists the borehole.
    ReopenTheProjectsObjects();
    if (HasFatalFailure())
        return;
    const QString pointQuery = u"Borehole"_s;
    ASSERT_TRUE(Do("open the measurement points", InTree("expand", {kProjectName, Msg(2379)})));
    ASSERT_TRUE(Do("open the boreholes' points", InTree("expand", {Msg(2379), pointQuery})));
    ASSERT_TRUE(Do("select the borehole's point", InTree("select", {pointQuery, kLongName})));

    // ---- The import: the file and its separator, the parameters linked by their names.
    ASSERT_TRUE(Do("start the import", InMethodList("activate", Msg(7125))));
    ASSERT_TRUE(Do("the wizard", Window("window", Msg(7125))));
    ImportTheTextFile(source, u"PH"_s, u"7,65"_s);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(Do("the parameter links", Click(Msg(8888))));
    ASSERT_TRUE(Do("link automatically", Click(Msg(8880))));
    PerformTheImportOfTwo(Msg(7125));
    if (HasFatalFailure())
        return;

    // ---- The export from the query: the data type, all parameters, the target file, Proceed.
    const QString workbook = Folder + u"values.xlsx"_s;
    ASSERT_TRUE(Do("select the query", InTree("select", {Msg(2379), pointQuery})));
    ASSERT_TRUE(Do("start the spreadsheet export", InMethodList("activate", Msg(7480))));
    ASSERT_TRUE(Do("the export opens", Window("window", Msg(7480))));
    ASSERT_TRUE(Do("choose the data type", DriverStep("choose", {{"label", Msg(6420)}, {"entry", u"Groundwater quality [K1Q]"_s}})));
    ASSERT_TRUE(Do("all parameters", DriverStep("choose", {{"label", Msg(6569)}, {"entry", Msg(6568)}})));
    ASSERT_TRUE(Do("choose the file", Click(u"..."_s)));
    ASSERT_TRUE(Do("the save dialog", Window("window", u"Save As"_s)));
    ASSERT_TRUE(Do("type the file name", Typing(u"File name"_s, workbook)));
    ASSERT_TRUE(Do("save", Click(u"Save"_s)));
    ASSERT_TRUE(Do("the save dialog closes", Window("closed", u"Save As"_s)));
    ASSERT_TRUE(Do("proceed", Click(Msg(6353))));
    ASSERT_TRUE(Do("the export closes", Window("closed", Msg(7480)), kStartMs));
    CloseAndWaitForEnd();
    if (HasFatalFailure())
        return;

    const QJsonObject book = ReadWorkbook(workbook);
    const QStringList sheets = book[u"sheets"_s].toVariant().toStringList();
    ASSERT_FALSE(sheets.isEmpty()) << QJsonDocument(book).toJson().toStdString();
    // One sheet per point, named by number; the parameters of the data type as columns.
    const QString sheet = sheets.first();
    EXPECT_EQ(sheet, u"Sheet1"_s);
    const QJsonArray rows = book[u"cells"_s].toObject()[sheet].toArray();
    const auto row = [&](qsizetype Row) {
        QStringList cells;
        for (const QJsonValue& cell : rows.at(Row).toArray()) {
            const QJsonObject object = cell.toObject();
            cells.append(object.isEmpty() ? QString()
                                          : object[u"t"_s].toString() + u':' + object[u"v"_s].toVariant().toString());
        }
        return cells;
    };
    ASSERT_EQ(rows.size(), 4) << QJsonDocument(book).toJson().toStdString();
    EXPECT_EQ(row(0), (QStringList{u"text:Sample name"_s, u"text:Sample date"_s, u"text:Sample time"_s,
                                   u"text:Depth to water"_s, u"text:pH value"_s, u"text:Electrical conductivity"_s,
                                   u"text:Water temperature"_s}));
    EXPECT_EQ(row(1).mid(3), (QStringList{u"text:m"_s, u"text:-"_s, u"text:\u00b5S/cm"_s, u"text:\u00b0C"_s}));
    // The samples in the program's short date format, the values as numbers, empty ones empty.
    EXPECT_EQ(row(2), (QStringList{u"text:W1"_s, u"text:15/01/2024"_s, {}, {}, u"number:7.1"_s, {}, u"number:10.5"_s}));
    EXPECT_EQ(row(3), (QStringList{u"text:W2"_s, u"text:15/02/2024"_s, {}, {}, u"number:7.65"_s, {}, u"number:11"_s}));
}

// ---- Site plans and cross sections

TEST_F(KolvexRoadTest, ASitePlanAndACrossSectionOfAProjectsBoreholesAreDrawnAndPrinted)
{
    // Three boreholes with coordinates, typed on the Location page of their general data.
    const QString second = u"BH 8 south"_s;
    const QString third = u"BH 9 east"_s;
    QString mainWindow;
    FirstStartWithPlacedBoreholes(u"3500000"_s, u"5600000"_s,
                                  {{second, u"3500015"_s, u"5600010"_s}, {third, u"3500030"_s, u"5600000"_s}}, mainWindow);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(Do("the query holds the three", InTree("children", {Msg(2330), Msg(2316)})));
    EXPECT_EQ(DriverTexts(Last.Value), (QStringList{kLongName, second, third}));

    // ---- The site plan, started from the query: the graphics window opens with the plan
    // under construction, and the site-plan tool lists the query's boreholes.
    const QString planTool = Msg(2397) + u": "_s + Msg(1408);
    ASSERT_TRUE(Do("select the query", InTree("select", {Msg(2330), Msg(2316)})));
    ASSERT_TRUE(Do("start the site plan", InMethodList("activate", Msg(2397))));
    ASSERT_TRUE(Do("the site-plan tool opens", Window("window", planTool), kStartMs));
    QStringList planNames;
    ListedInTool("the tool lists the boreholes", planTool, planNames);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(planNames, (QStringList{kLongName, second, third}));
    // The printed page shows the plan: a label for each borehole.
    const QString planPrinted = PrintThePageToPdf(Folder + u"site-plan.pdf"_s, mainWindow);
    if (HasFailure())
        return;
    for (const QString& name : {kLongName, second, third})
        EXPECT_TRUE(planPrinted.contains(name)) << name.toStdString() << " in: " << planPrinted.toStdString();

    // ---- The cross section, started from the query too: its objects tool lists the
    // boreholes; the line of section through the three is loaded from a line file in the line
    // tool, which places them.
    const QString objectsTool = Msg(2382) + u": "_s + Msg(1408);
    const QString lineTool = Msg(2382) + u": "_s + Msg(2776);
    ASSERT_TRUE(Do("select the query again", InTree("select", {Msg(2330), Msg(2316)})));
    ASSERT_TRUE(Do("start the cross section", InMethodList("activate", Msg(2382))));
    ASSERT_TRUE(Do("the objects tool opens", Window("window", objectsTool), kStartMs));
    QStringList objectNames;
    ListedInTool("the objects tool lists the boreholes", objectsTool, objectNames);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(objectNames, (QStringList{kLongName, second, third}));
    const QString line = Folder + u"line.lin"_s;
    {
        QFile file(line);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        file.write("1\n3500000.0,5600000.0\n3500015.0,5600010.0\n3500030.0,5600000.0\nEND\nEND\n");
    }
    LoadTheLineOfSection(objectsTool, lineTool, line);
    if (HasFatalFailure())
        return;
    {
        QJsonObject row = DriverStep("cell", {{"column", Msg(1345)}, {"row", 2}, {"equals", third}});
        row.insert(u"title"_s, lineTool);
        ASSERT_TRUE(Do("the third nodal point lies on the third borehole", row));
    }
    // The printed page shows the section beside the plan: the names of the first and the last
    // borehole of the line a second time (the middle one's name overlaps its neighbours' on the
    // page, so its text comes out interleaved).
    const QString printed = PrintThePageToPdf(Folder + u"section.pdf"_s, mainWindow);
    if (HasFailure())
        return;
    for (const QString& name : {u"BH 7 north slope"_s, third})
        EXPECT_EQ(printed.count(name), 2) << name.toStdString() << " in: " << printed.toStdString();

    // ---- Saved as a graphic file and opened again: the page shows the same plan and section.
    const QString graphicFile = Folder + u"section-and-plan.kgf"_s;
    SaveGraphicAs(mainWindow, graphicFile);
    if (HasFatalFailure())
        return;
    QJsonObject open = Click(Msg(1379));
    open.insert(u"title"_s, mainWindow);
    ASSERT_TRUE(Do("open a graphic", open));
    ASSERT_TRUE(Do("the open dialog", Window("window", u"Open"_s)));
    ASSERT_TRUE(Do("type the saved file", Typing(u"File name"_s, graphicFile)));
    ASSERT_TRUE(Do("open it", Click(u"Open"_s)));
    ASSERT_TRUE(Do("the open dialog closes", Window("closed", u"Open"_s)));
    {
        QJsonObject look = DriverStep("look");
        look.insert(u"title"_s, mainWindow);
        ASSERT_TRUE(Do("the opened graphic's page", look));
        EXPECT_TRUE(Last.Texts.filter(QRegularExpression(u"^tab: section-and-plan"_s)).size() == 1)
            << Last.Describe().toStdString();
    }
    const QString reopened = PrintThePageToPdf(Folder + u"reopened.pdf"_s, mainWindow);
    if (HasFailure())
        return;
    for (const QString& name : {u"BH 7 north slope"_s, third})
        EXPECT_EQ(reopened.count(name), 2) << name.toStdString() << " in: " << reopened.toStdString();
    CloseAndWaitForEnd();
}

// ---- The layer report: the starter type's layers, kept in its ground description, as the rows
// of a report layout of the standard list.
TEST_F(KolvexRoadTest, ABoreholesLayersArePrintedAsTheRowsOfItsLayerReport)
{
    FirstStartWithABorehole();
    if (HasFatalFailure())
        return;
    EnterTheLayers();
    if (HasFatalFailure())
        return;

    // ---- The graphics window of the borehole in the layout overview, on the layer report.
    const QString reportLayout = u"Layer report"_s;
    ASSERT_TRUE(Do("select the borehole", InTree("select", {Msg(2316), kLongName})));
    ASSERT_TRUE(Do("start the graphics window", InMethodList("activate", Msg(3606))));
    ASSERT_TRUE(Do("open the layouts", InTree("expand", {Msg(3511)})));
    ASSERT_TRUE(Do("open the standard layout list", InTree("expand", {Msg(3511), kLayoutList})));
    ASSERT_TRUE(Do("open all its layouts", InTree("expand", {kLayoutList, Msg(3514)})));
    ASSERT_TRUE(Do("the list offers the layer report", InTree("children", {kLayoutList, Msg(3514)})));
    EXPECT_TRUE(DriverTexts(Last.Value).contains(reportLayout)) << DriverTexts(Last.Value).join(u'|').toStdString();
    ASSERT_TRUE(Do("pick the layer report", InTree("select", {Msg(3514), reportLayout})));
    ASSERT_TRUE(Do("the layout is shown", DriverStep("text", {{"text", reportLayout}, {"kind", u"tab"_s}})));

    // ---- Printed as one PDF file per object.
    const QString output = Folder + u"reports"_s;
    PrintPerObjectInto(output);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(Last.Texts.contains(u"tab: "_s + reportLayout)) << "the overview still shows the layout";

    // One page: the column titles, then a row per layer with its top, its bottom and its
    // description, which the starter type's style sheet makes of the main soil type entered.
    const QString description = u"CLAY"_s;
    const QString name = u"BH 7 north slope_ 12_5 m.PDF"_s;
    ASSERT_EQ(QDir(output).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    const QString pdf = QDir(output).filePath(name);
    const QString info = PdfTool(u"pdfinfo"_s, {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+1\\n"_s))) << info.toStdString();
    const QString printed = PdfTool(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    EXPECT_TRUE(printed.contains(kPrintedName)) << printed.toStdString();
    for (const QString& title : {u"Depth from [m]"_s, u"Depth to [m]"_s, u"Description"_s})
        EXPECT_TRUE(printed.contains(title)) << title.toStdString() << " in: " << printed.toStdString();
    EXPECT_EQ(PrintedDecimals(printed), u"0.00 2.50 2.50 6.00"_s) << printed.toStdString();
    const QStringList lines = printed.split(u'\n');
    for (const auto& [top, bottom] : {std::pair{u"0.00"_s, u"2.50"_s}, std::pair{u"2.50"_s, u"6.00"_s}}) {
        const QRegularExpression row(u"^\\s*"_s + QRegularExpression::escape(top) + u"\\s+"_s +
                                     QRegularExpression::escape(bottom) + u"\\s+"_s +
                                     QRegularExpression::escape(description) + u"\\s*$"_s);
        const auto found = std::find_if(lines.cbegin(), lines.cend(),
                                        [&row](const QString& line) { return row.match(line).hasMatch(); });
        EXPECT_NE(found, lines.cend()) << top.toStdString() << "-" << bottom.toStdString() << " in: "
                                       << printed.toStdString();
    }
    CloseAndWaitForEnd();
}

} // namespace
} // namespace KolvexRoad_test

#include "config/ClassIDRegistry.h"
#include "config/TK_InputProperty.h"
#include "dictionaries/DictionaryClasses.h"
#include "foundation/FoundationStart.h"
#include "foundation/TK_PendraO_GroundUnit.h"
#include "foundation/TK_Pendra_Analyse.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "foundation/TK_PendraO_Action.h"
#include "foundation/TK_PendraO_Actions.h"
#include "foundation/TK_PendraO_Analyses.h"
#include "foundation/TK_Pendra_Analyse_FD.h"
#include "foundation/TK_Pendra_Analyse_GM.h"
#include "foundation/TK_Pendra_Analyse_GM_GBehaviours.h"
#include "foundation/TK_Pendra_Analyse_Model.h"
#include "foundation/TK_Pendra_Analyse_Models.h"
#include "foundation/TK_Pendra_Analyse_Norm.h"
#include "foundation/TK_Pendra_Analyse_Norms.h"
#include "foundation/TK_Pendra_Analyses.h"
#include "foundation/TK_Pendra_Config.h"
#include "foundation/TK_Pendra_FoundationClass.h"
#include "foundation/TK_Pendra_FoundationClasses.h"
#include "foundation/TK_Pendra_FoundationType.h"
#include "foundation/TK_Pendra_FoundationTypes.h"
#include "foundation/TK_Pendra_Unit.h"
#include "foundation/TK_Pendra_UnitConfig.h"
#include "foundation/TK_Pendra_UnitSystem.h"
#include "foundation/TK_Pendra_UnitSystems.h"
#include "foundation/TK_Pendra_Units.h"

// ---- The foundation-analysis link: a run set up in the object data editor of a project with
// a borehole, over a link configuration the test writes into the configuration folder.
namespace KolvexRoad_test {
namespace {

// The link configuration: one basic analysis "Bearing capacity" run by a stand-in program, one
// model with two norms, a spudcan foundation type, metres, one unit system and the bottom-depth
// parameter. Written with the link's own classes, registered for the writing only.
void WriteLinkConfiguration(const QString& FileName, const QString& Program)
{
    StopTestMessages();
    StartTestMessages([] {
        RegisterStreamClasses();
        RegisterDictionaryClasses();
        RegisterFoundationClasses();
    });
    CreatePendraGlobalConfig();
    TKClass_Pendra_Config& config = *PendraGlobalConfig();
    config.SetConfigFileVersion(u"3.0"_s);
    TKClass_Pendra_Unit* metre = config.Pendra_UnitConfig()->PendraUnits()->AddUnit();
    metre->SetGUID(u"{U-M}"_s);
    metre->SetLongName(u"Metre"_s);
    metre->SetShortName(u"m"_s);
    TKClass_Pendra_UnitSystem* system = config.Pendra_UnitConfig()->PendraUnitSystems()->AddUnitSystem();
    system->SetGUID(u"{S-SI}"_s);
    system->SetName(u"SI"_s);
    system->SetValidForGroundmass(true);
    system->SetValidForFoundation(true);
    system->SetValidForAnalysis(true);
    TKClass_InputProperty* bottom = config.InputProperties()->AddInputProperty();
    bottom->SetPropertyGUID(QString::fromLatin1(PendraBottomDepthParameterGUID));
    bottom->SetMacroName(u"ZBOT"_s);
    bottom->SetXMLName(u"zBot"_s);
    bottom->SetDescription(u"Depth to"_s);
    bottom->SetPropertyType(iptp_numeric);
    TKClass_Pendra_FoundationClass* shallow = config.Pendra_FoundationClasses()->AddFoundationClass();
    shallow->SetGUID(u"{C-SHALLOW}"_s);
    shallow->SetName(u"Shallow"_s);
    TKClass_Pendra_FoundationType* spudcan = shallow->FoundationTypes()->AddFoundationType();
    spudcan->SetGUID(u"{T-SPUDCAN}"_s);
    spudcan->SetName(u"Spudcan"_s);
    spudcan->SetDrawType(pendfddt_spudcan);
    TKClass_Pendra_Analyse* analyse = config.Pendra_Analyses()->AddAnalyse();
    analyse->SetGUID(u"{A-BC}"_s);
    analyse->SetName(u"Bearing capacity"_s);
    analyse->SetXMLName(u"bc"_s);
    analyse->SetExecuteApplication(Program);
    TKClass_Pendra_Analyse_Model* model = analyse->Models()->AddModel();
    model->SetGUID(u"{M-BC}"_s);
    model->SetModelName(u"Capacity"_s);
    model->SetModelXMLTagName(u"capacity"_s);
    for (auto [guid, name, isDefault] : {std::tuple{"{N-EC7}", "EC7", true}, std::tuple{"{N-ISO}", "ISO", false}}) {
        TKClass_Pendra_Analyse_Norm* norm = model->Pendra_Norms()->AddNorm();
        norm->SetGUID(QString::fromLatin1(guid));
        norm->SetName(QString::fromLatin1(name));
        norm->SetXMLName(QString::fromLatin1(name).toLower());
        norm->SetUseAsDefault(isDefault);
        norm->Foundations()->AddEntry(u"{T-SPUDCAN}"_s);
        norm->GroundModel()->GroundBehaviours()->AddBehaviour(u"c"_s);
    }
    auto* predefined = ObjectAs<TKClass_PendraO_Action>(
        spudcan->PreDefinedFoundations()->AddClassToCollection(TK_KolvexClass::Of<TKClass_PendraO_Action>()));
    predefined->SetName(u"Spudcan 12 m"_s);
    predefined->SetFoundationTypeGUID(u"{T-SPUDCAN}"_s);
    predefined->PendraO_Analyses()->AddAnalyse(u"{A-BC}"_s);
    auto* undrained = ObjectAs<TKClass_DictionaryCode>(
        config.DictionaryGroundBehaviour()->Codes()->AddClassToCollection(TK_KolvexClass::Of<TKClass_DictionaryCode>()));
    undrained->SetCode(u"c"_s);
    undrained->SetDefaultLong(u"undrained"_s);
    config.DictionaryGroundBehaviour()->REFRESH_CodesRuntimes();
    QDir().mkpath(QFileInfo(FileName).absolutePath());
    config.SaveKolvexClassToFile(FileName);
    FreePendraGlobalConfig();
    StopTestMessages();
    StartTestMessages();
}

TEST_F(KolvexRoadTest, ANewAnalysisRunOffersRunInTheObjectDataEditorAndNamesItsMissingInput)
{
    // The analysis program is a stand-in script; a run without its input never starts it.
    const QString program = Folder + u"engine.sh"_s;
    QFile engine(program);
    ASSERT_TRUE(engine.open(QIODevice::WriteOnly));
    engine.write("#!/bin/sh\nexit 0\n");
    engine.close();
    engine.setPermissions(engine.permissions() | QFileDevice::ExeOwner);
    WriteLinkConfiguration(AppFolder + u"CONFIG/PendraConfig.set"_s, program);
    FirstStartWithABorehole();
    if (HasFatalFailure())
        return;

    // A new analysis run of the project: the object data editor shows the run's frame.
    ASSERT_TRUE(Do("select the project's objects", InTree("select", {kProjectName, Msg(2330)})));
    ASSERT_TRUE(Do("start New object", InMethodList("activate", Msg(2318))));
    ASSERT_TRUE(Do("the object window opens", Window("window", Msg(2318))));
    ASSERT_TRUE(Do("choose the analysis run", DriverStep("select", {{"path", DriverPath({u"Analysis run [K1GRANLY]"_s})}})));
    ASSERT_TRUE(Do("OK in the object window", Click(Msg(1651))));
    ASSERT_TRUE(Do("the object window closes", Window("closed", Msg(2318))));
    ASSERT_TRUE(Do("name the run", Typing(GetResMessageColon(2051), u"Run north"_s)));
    ASSERT_TRUE(Do("the run's name is typed", Showing(GetResMessageColon(2051), u"Run north"_s)));
    // Without an action and a ground model the Run button says what is missing and starts
    // nothing.
    ASSERT_TRUE(Do("press Run", Click(Msg(3526))));
    ASSERT_TRUE(Do("the run asks for its input", Window("window", Msg(2787))));
    EXPECT_TRUE(Last.Describe().contains(Msg(5908))) << Last.Describe().toStdString();
    ASSERT_TRUE(Do("take the message", Click(Msg(1651))));
    ASSERT_TRUE(Do("the message closes", Window("closed", Msg(2787))));
    // A run without its input cannot be kept: cancelling the edits deletes the new object.
    ASSERT_TRUE(Do("cancel the edits", Click(Msg(2136))));
    ASSERT_TRUE(Do("the editor asks", Window("window", Msg(2136))));
    ASSERT_TRUE(Do("delete the new run", Click(u"Yes"_s)));
    CloseAndWaitForEnd();
    if (HasFatalFailure())
        return;

    // No analysis run is left in the project.
    {
        QSqlDatabase db = OpenDatabaseReadOnly(u"foundation-road"_s);
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(u"SELECT LONGNAME FROM "_s + TableEndingWith(db, u"_LOC_LOCREG"_s) +
                               u" WHERE LOCTYPE = 'K1GRANLY'"_s))
            << query.lastError().text().toStdString();
        QStringList names;
        while (query.next())
            names.append(query.value(0).toString());
        EXPECT_TRUE(names.isEmpty()) << names.join(u',').toStdString();
    }
    QSqlDatabase::removeDatabase(u"foundation-road"_s);
}


// The stand-in analysis program: checks its one argument is an input file, then writes the
// message file the input names and two numbered result files, copied from recorded fixtures.
void WriteStandInProgram(const QString& Program, const QString& Fixtures)
{
    auto write = [](const QString& name, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(name).absolutePath());
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
        file.write(bytes);
    };
    write(Fixtures + u"/messages.xml"_s,
          "<AnalysisMessages><Messages><Message>Analysis done</Message></Messages>"
          "<Warnings><Warning><message>Low safety</message></Warning></Warnings></AnalysisMessages>");
    for (int n : {1, 2}) {
        const QByteArray number = QByteArray::number(n);
        write(Fixtures + u"/result_"_s + QString::number(n) + u".xml"_s,
              "<AnalysisResult kernel-name='Engine' kernel-version='5.2' run-date='2026-03-14' run-time='09:05'>"
              "<Analysis name='Run north' variation='V" + number + "' tree-name='Run north V" + number + "'>"
              "<parameter name='analysisType' type='enum' value='bc' valueGUID='{A-BC}'/></Analysis>"
              "<GroundmassModel name='GM#' variation='GM-V" + number + "'>"
              "<GroundUnit><parameter name='zBot' value='1.0' unit='m'/><parameter name='groundType' value='Clay'/>"
              "<parameter name='groundBehaviour' value='undrained'/></GroundUnit>"
              "<GroundUnit><parameter name='zBot' value='2.0' unit='m'/><parameter name='groundType' value='Clay'/>"
              "<parameter name='groundBehaviour' value='undrained'/></GroundUnit></GroundmassModel>"
              "<Action name='Spudcan 12 m'><parameter name='foundationType' value='spudcan'/></Action>"
              "</AnalysisResult>");
    }
    write(Program, "#!/bin/sh\n[ $# -eq 1 ] || exit 2\ngrep -q '<AnalysisInputData' \"$1\" || exit 3\n"
                   "msg=$(sed -n 's/.*output-filename=\"\\([^\"]*\\)\".*/\\1/p' \"$1\" | head -n 1)\n"
                   "FIX='" + Fixtures.toUtf8() + "'\n"
                   "cp \"$FIX/messages.xml\" \"$msg\"\n"
                   "cp \"$FIX/result_1.xml\" \"${msg%.xml}_1.xml\"\n"
                   "cp \"$FIX/result_2.xml\" \"${msg%.xml}_2.xml\"\n");
    QFile::setPermissions(Program, QFile::permissions(Program) | QFileDevice::ExeOwner);
}

TEST_F(KolvexRoadTest, AFoundationAnalysisIsSetUpForABoreholesProjectAndRunWithItsResultsStored)
{
    const QString program = Folder + u"engine.sh"_s;
    WriteStandInProgram(program, Folder + u"fixtures"_s);
    WriteLinkConfiguration(AppFolder + u"CONFIG/PendraConfig.set"_s, program);
    FirstStartWithABorehole();
    if (HasFatalFailure())
        return;
    const auto newObject = [this](const QString& Type) {
        ASSERT_TRUE(Do("select the project's objects", InTree("select", {kProjectName, Msg(2330)})));
        ASSERT_TRUE(Do("start New object", InMethodList("activate", Msg(2318))));
        ASSERT_TRUE(Do("the object window opens", Window("window", Msg(2318))));
        ASSERT_TRUE(Do("choose the type", DriverStep("select", {{"path", DriverPath({Type})}})));
        ASSERT_TRUE(Do("OK in the object window", Click(Msg(1651))));
    };
    const auto addAnalysis = [this](const QString& Owner) {
        ASSERT_TRUE(Do("select the analysis types", InTree("select", {Owner, u"Analysis types"_s})));
        ASSERT_TRUE(Do("add an analysis", Click(Msg(4197))));
        ASSERT_TRUE(Do("pick the analysis", DriverStep("select", {{"path", DriverPath({u"Bearing capacity"_s})}})));
        ASSERT_TRUE(Do("take it", Click(Msg(1651))));
    };

    // A ground model of two units, both clay and undrained.
    newObject(u"Ground model [K1GRGRM]"_s);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(Do("the editor shows the ground model", Showing(GetResMessageColon(2051), u"GM#"_s)));
    addAnalysis(u"GM#"_s);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(Do("select the ground units", InTree("select", {u"GM#"_s, u"Ground units"_s})));
    ASSERT_TRUE(Do("add a unit", Click(Msg(4197))));
    ASSERT_TRUE(Do("add a second unit", Click(Msg(4197))));
    ASSERT_TRUE(Do("the units", InTree("children", {u"Ground units"_s})));
    const QStringList units = DriverTexts(Last.Value);
    ASSERT_EQ(units.size(), 2);
    for (const QString& unit : units) {
        ASSERT_TRUE(Do("select the unit", InTree("select", {u"Ground units"_s, unit})));
        ASSERT_TRUE(Do("type the ground type", Typing(GetResMessageColon(4713), u"Clay"_s)));
        ASSERT_TRUE(Do("choose the behaviour",
                       DriverStep("choose", {{"label", GetResMessageColon(4985)}, {"entry", u"undrained"_s}})));
    }
    ASSERT_TRUE(Do("save the ground model", Click(Msg(2274))));

    // A foundation action from the spudcan template.
    newObject(u"Foundation action [K1GRACTN]"_s);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(Do("pick the template", DriverStep("select", {{"path", DriverPath({u"Shallow"_s, u"Spudcan"_s, u"Spudcan 12 m"_s})}})));
    ASSERT_TRUE(Do("take the template", Click(Msg(1651))));
    ASSERT_TRUE(Do("the editor shows the action", Showing(GetResMessageColon(2051), u"Spudcan 12 m"_s)));
    ASSERT_TRUE(Do("save the action", Click(Msg(2274))));

    // A basic run of both, started with Run; the program's warning is viewed.
    newObject(u"Analysis run [K1GRANLY]"_s);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(Do("name the run", Typing(GetResMessageColon(2051), u"Run north"_s)));
    addAnalysis(u"Run north"_s);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(Do("back to the run", InTree("select", {u"Run north"_s})));
    ASSERT_TRUE(Do("choose the foundation",
                   DriverStep("choose", {{"label", GetResMessageColon(4938)}, {"entry", u"Spudcan 12 m"_s}})));
    ASSERT_TRUE(Do("choose the ground model", DriverStep("choose", {{"label", GetResMessageColon(5065)}, {"entry", u"GM#"_s}})));
    ASSERT_TRUE(Do("press Run", Click(Msg(3526))));
    ASSERT_TRUE(Do("the run reports its messages", Window("window", Msg(4974)), kStartMs));
    EXPECT_TRUE(Last.Describe().contains(GetResMessageColon(4335))) << Last.Describe().toStdString();
    ASSERT_TRUE(Do("view them", Click(u"Yes"_s)));
    ASSERT_TRUE(Do("the question closes", Window("closed", Msg(4974))));
    // The editor switched to the run's messages page.
    ASSERT_TRUE(Do("the messages page", DriverStep("look")));
    EXPECT_TRUE(Last.Describe().contains(u") Analysis messages"_s)) << Last.Describe().toStdString();

    // ---- The result runs in the project's query of all objects, refreshed from its pop-up
    // menu, under the names the program gave them.
    const QString result = u"Run north V1"_s;
    ASSERT_TRUE(Do("open the objects", InTree("expand", {kProjectName, Msg(2330)})));
    ASSERT_TRUE(Do("open all objects", InTree("expand", {Msg(2330), Msg(2316)})));
    ASSERT_TRUE(Do("the query's pop-up menu", InTree("select", {Msg(2330), Msg(2316)}, {{"right", true}})));
    ASSERT_TRUE(Do("refresh the query", DriverStep("menu", {{"entry", Msg(2378)}})));
    ASSERT_TRUE(Do("the query's objects", InTree("children", {Msg(2330), Msg(2316)})));
    const QStringList objects = DriverTexts(Last.Value);
    EXPECT_TRUE(objects.contains(result) && objects.contains(u"Run north V2"_s)) << objects.join(u'|').toStdString();

    // ---- A layout over the result run, drawn in the graphics window: an object frame with a
    // variable text in it, the run dropped onto the frame; the text macro typed on the text's
    // page of the properties panel names the run, its kernel and the depth of its result ground
    // model's second unit, values the run offers as run-time general data.
    ASSERT_TRUE(Do("select the result run", InTree("select", {Msg(2316), result})));
    ASSERT_TRUE(Do("start the graphics window for editing graphics", Click(Msg(1001))));
    ASSERT_TRUE(Do("the object frame tool", Click(Msg(1032))));
    ASSERT_TRUE(Do("draw the object frame", Dragging({0.2, 0.2}, {0.8, 0.6})));
    ASSERT_TRUE(Do("the drawn frame is selected: the variable-text tool is offered", Click(Msg(1155))));
    ASSERT_TRUE(Do("draw the variable text in the frame", Dragging({0.3, 0.3}, {0.7, 0.4})));
    ASSERT_TRUE(Do("select the result run again", InTree("select", {Msg(2316), result})));
    ASSERT_TRUE(Do("drop the result run onto the frame",
                   InTree("drop", {Msg(2316), result}, {{"at", QJsonArray{0.5, 0.5}}})));
    ASSERT_TRUE(Do("the edit menu", Click(Msg(1666))));
    ASSERT_TRUE(Do("the text's properties", DriverStep("menu", {{"entry", QString(Msg(1096) + u"\tF11"_s)}})));
    const QString macro = u"$LONGNAME$: $%KERNELNAME$ $GROUNDMODEL(2).DEPTH$"_s;
    ASSERT_TRUE(Do("type the text macro",
                   DriverStep("type", {{"label", Msg(1142)}, {"under", true}, {"text", macro}})));
    ASSERT_TRUE(Do("the macro is typed",
                   DriverStep("read", {{"label", Msg(1142)}, {"under", true}, {"equals", macro}})));

    // ---- Printed to a PDF file: the page's one text is the result's report value, the kernel
    // name and the bottom of the second unit (two decimals) from the stand-in's result file.
    const QString printed = PrintThePageToPdf(Folder + u"analysis-result.pdf"_s);
    if (HasFailure())
        return;
    EXPECT_EQ(printed.trimmed(), result + u": Engine 2.00"_s);
    // The program ends without saving the graphic.
    CloseAndWaitForEnd(Msg(1730));
    if (HasFatalFailure())
        return;

    // The generator run and two result runs, each with its result ground model and action; the
    // run's messages in its table K1GRWAER.
    {
        QSqlDatabase db = OpenDatabaseReadOnly(u"foundation-results"_s);
        const QString reg = TableEndingWith(db, u"_LOC_LOCREG"_s);
        const QString options = TableEndingWith(db, u"_LOC_K1GROOPT"_s);
        const auto count = [&](const QString& type, int kind) {
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(u"SELECT COUNT(*) FROM "_s + options + u" o JOIN "_s + reg +
                                   u" r ON r.PRJ_ID = o.PRJ_ID AND r.LOCID = o.LOCID WHERE r.LOCTYPE = '"_s + type +
                                   u"' AND o.OBJECTOPT = "_s + QString::number(kind)))
                << query.lastError().text().toStdString();
            return query.next() ? query.value(0).toInt() : -1;
        };
        EXPECT_EQ(count(u"K1GRANLY"_s, 1), 1);
        EXPECT_EQ(count(u"K1GRANLY"_s, 2), 2);
        EXPECT_EQ(count(u"K1GRGRM"_s, 2), 2);
        EXPECT_EQ(count(u"K1GRACTN"_s, 2), 2);
        EXPECT_EQ(count(u"K1GRGRM"_s, 1), 1);
        EXPECT_EQ(count(u"K1GRACTN"_s, 1), 1);
        // The register names the result runs as the object manager lists them.
        QSqlQuery names(db);
        ASSERT_TRUE(names.exec(u"SELECT r.LONGNAME FROM "_s + options + u" o JOIN "_s + reg +
                               u" r ON r.PRJ_ID = o.PRJ_ID AND r.LOCID = o.LOCID WHERE r.LOCTYPE = 'K1GRANLY'"
                               u" AND o.OBJECTOPT = 2 ORDER BY r.LOCID"_s))
            << names.lastError().text().toStdString();
        QStringList runs;
        while (names.next())
            runs.append(names.value(0).toString());
        EXPECT_EQ(runs, (QStringList{result, u"Run north V2"_s}));
        QSqlQuery messages(db);
        ASSERT_TRUE(messages.exec(u"SELECT MESSAGE FROM "_s + TableEndingWith(db, u"_LOC_K1GRWAER"_s)))
            << messages.lastError().text().toStdString();
        QStringList texts;
        while (messages.next())
            texts.append(messages.value(0).toString());
        EXPECT_TRUE(texts.contains(u"Low safety"_s)) << texts.join(u'|').toStdString();
    }
    QSqlDatabase::removeDatabase(u"foundation-results"_s);
}

} // namespace
} // namespace KolvexRoad_test

namespace KolvexRoad_test {
namespace {

// ---- Layer boundaries: a point file cut with the line of section of a cross section between
// two boreholes, imported from the graphics window's File menu as a boundary of the section.
TEST_F(KolvexRoadTest, ALayerBoundaryIsImportedFromAPointFileIntoTheCrossSection)
{
    const QString second = u"BH 8 east"_s;
    QString mainWindow;
    FirstStartWithPlacedBoreholes(u"3500000"_s, u"5600000"_s, {{second, u"3500030"_s, u"5600000"_s}}, mainWindow);
    if (HasFatalFailure())
        return;

    // The cross section of the query with its line through the two boreholes.
    const QString objectsTool = Msg(2382) + u": "_s + Msg(1408);
    const QString lineTool = Msg(2382) + u": "_s + Msg(2776);
    ASSERT_TRUE(Do("select the query", InTree("select", {Msg(2330), Msg(2316)})));
    ASSERT_TRUE(Do("start the cross section", InMethodList("activate", Msg(2382))));
    ASSERT_TRUE(Do("the objects tool opens", Window("window", objectsTool), kStartMs));
    const QString line = Folder + u"line.lin"_s;
    const QString points = Folder + u"surface.pnt"_s;
    {
        QFile file(line);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        file.write("1\n3500000.0,5600000.0\n3500030.0,5600000.0\nEND\nEND\n");
        QFile surface(points);
        ASSERT_TRUE(surface.open(QIODevice::WriteOnly | QIODevice::Text));
        // Two points beside the line, one beyond its end.
        surface.write("1 3500005.0 5600002.0 98.5\n2 3500020.0 5599999.0 97.0\n3 3500040.0 5600000.0 96.0\nEND\n");
    }
    LoadTheLineOfSection(objectsTool, lineTool, line);
    if (HasFatalFailure())
        return;

    // File, Import, Layer boundaries... of the graphics window.
    QJsonObject fileMenu = Click(Msg(1660));
    fileMenu.insert(u"title"_s, mainWindow);
    ASSERT_TRUE(Do("open the File menu", fileMenu));
    ASSERT_TRUE(Do("open Import", DriverStep("menu", {{"entry", Msg(1688)}})));
    ASSERT_TRUE(Do("choose Layer boundaries", DriverStep("menu", {{"entry", Msg(1495)}})));
    const QString dialog = Msg(1496);
    ASSERT_TRUE(Do("the import dialog opens", Window("window", dialog)));
    QJsonObject import = Click(Msg(1705));
    import.insert(u"title"_s, dialog);
    ASSERT_TRUE(Do("import a file", import));
    OpenInTheFileDialog("type the point file", points);
    if (HasFatalFailure())
        return;
    {
        QJsonObject look = DriverStep("look");
        look.insert(u"title"_s, dialog);
        ASSERT_TRUE(Do("the dialog shows the points read", look));
        EXPECT_TRUE(Last.Texts.contains(u"label: "_s + Msg(1447) + u" 3"_s)) << Last.Describe().toStdString();
    }
    QJsonObject add = Click(Msg(1497));
    add.insert(u"title"_s, dialog);
    ASSERT_TRUE(Do("add the layer boundary", add));
    QJsonObject close = Click(Msg(1659));
    close.insert(u"title"_s, dialog);
    ASSERT_TRUE(Do("close the dialog", close));
    ASSERT_TRUE(Do("the dialog closes without asking", Window("closed", dialog)));

    // The import is the step the Edit menu offers to undo.
    QJsonObject editMenu = Click(Msg(1666));
    editMenu.insert(u"title"_s, mainWindow);
    ASSERT_TRUE(Do("open the Edit menu", editMenu));
    const QString undo = u"Undo: "_s + Msg(1543) + u"\tCtrl+Z"_s;
    ASSERT_TRUE(Do("undo the import", DriverStep("menu", {{"entry", undo}})));
    // The graphic with its section is not saved.
    CloseAndWaitForEnd(u"&No"_s);
}

} // namespace
} // namespace KolvexRoad_test

#include "exchange/xml/ExchangeXMLStart.h"
#include "exchange/xml/TK_XML_Document.h"
#include "exchange/xml/TK_XML_Node.h"
#include "exchange/xml/TK_XML_TransformItem.h"

// ---- The exports' main road: a project's borehole goes out as XML and AGS and arrives in a
// second database of unique object ids.
namespace KolvexRoad_test {
namespace {

const QString kTarget = u"Target"_s;
const QString kTemplate = u"Boreholes"_s;
// The long name of the target's own borehole.
const QString kTargetsOwn = u"BH 1 target"_s;

// The XML template of the starter type, with the import style sheet that turns its export into
// the insert data of a database object. Written with the export's own classes, registered for
// the writing only.
void WriteExportTemplate(const QString& FileName, const QString& Sheet)
{
    StopTestMessages();
    StartTestMessages([] {
        RegisterStreamClasses();
        RegisterExchangeXMLClasses();
    });
    {
        TKOwned<TKClass_XML_TemplateConfig> config = TK_Kolvex::CreateRoot<TKClass_XML_TemplateConfig>();
        TKClass_XML_Document* document = config->XML_Documents()->AddDocument(kTemplate);
        document->SetOTDescriptor(u"K1BORLOG"_s);
        document->SetImportXSLT(Sheet);
        document->SetDescription(u"The borehole's names and layers, for the target database."_s);
        TKClass_XML_Node* root = document->RootNode();
        root->SetTagName(u"Borehole"_s);
        for (const auto& [tag, macro] : {std::pair{u"name"_s, u"$LONGNAME$"_s}, std::pair{u"shortname"_s, u"$SHORTNAME$"_s}})
            root->XML_Nodes()->AddNode(tag, Transform_Macro)->TransformItem()->XML_TransformItem_Macro()->SetMacroText(macro);
        // One node per layer of the ground description: its bottom, text and ground unit.
        TKClass_XML_Node* layer = root->XML_Nodes()->AddNode(u"layer"_s, Transform_LayerGenerator);
        layer->TransformItem()->XML_TransformItem_Table()->SetSourceTable(u"K1GROUND"_s);
        for (const auto& [tag, macro] : {std::pair{u"bottom"_s, u"$DEPTHTO@1.2$"_s}, std::pair{u"text"_s, u"$GEOLDESC$"_s},
                                         std::pair{u"unit"_s, u"$GROUNDUNIT$"_s}})
            layer->XML_Nodes()->AddNode(tag, Transform_Macro)->TransformItem()->XML_TransformItem_Macro()->SetMacroText(macro);
        QDir().mkpath(QFileInfo(FileName).absolutePath());
        config->SaveKolvexClassToFile(FileName);
    }
    StopTestMessages();
    StartTestMessages();
}

TEST_F(KolvexRoadTest, AProjectsBoreholesGoOutAsXmlAndAgsAndArriveInAnotherProject)
{
    // The second database, of unique object ids, beside the user's project database.
    const QString targetFile = Folder + u"Target.sqlite"_s;
    {
        QFile ini(AppFolder + u"KOLVEX.INI"_s);
        ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(ini.readAll());
        ini.close();
        ASSERT_TRUE(text.contains(u"DB1=Kolvex\r\n"_s));
        text.replace(u"DB1=Kolvex\r\n"_s, u"DB1=Kolvex\r\nDB2="_s + kTarget + u"\r\n"_s);
        text += u"\r\n["_s + kTarget + u"]\r\nADOConnection=Provider=OLESQLite.SQLiteSource.1;Data Source="_s +
                targetFile + u"\r\nUniqueLocationID=1\r\n"_s;
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(text.toUtf8());
        // A new, empty database file, as it is set up before its first use.
        QFile file(targetFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(CopyTestFolder(QStringLiteral(KOLVEX_DEVELOPMENT_FOLDER "/CONFIG"), AppFolder + u"CONFIG"_s));
    // The import style sheet of the template lies beside the template configuration.
    const QString sheet = AppFolder + u"CONFIG/K1BORLOG_INSERT.xsl"_s;
    ASSERT_TRUE(QFile::copy(TestDataPath(u"app/K1BORLOG_INSERT.xsl"_s), sheet));
    WriteExportTemplate(AppFolder + u"CONFIG/XMLTemplates.kxc"_s, sheet);
    FirstStartWithABorehole();
    if (HasFatalFailure())
        return;
    EnterTheLayers();
    if (HasFatalFailure())
        return;

    // ---- The target gets a borehole of its own, which installs the type there.
    ASSERT_TRUE(Do("select the target", InTree("select", {kTarget})));
    ASSERT_TRUE(Do("start Open database", InMethodList("activate", Msg(2325))));
    ASSERT_TRUE(Do("the target offers New object", InMethodList("item", Msg(2318))));
    ASSERT_TRUE(Do("start New object", InMethodList("activate", Msg(2318))));
    ASSERT_TRUE(Do("the object window opens", Window("window", Msg(2318))));
    ASSERT_TRUE(Do("choose the starter type", DriverStep("select", {{"path", DriverPath({kStarterType})}})));
    ASSERT_TRUE(Do("OK in the object window", Click(Msg(1651))));
    ASSERT_TRUE(Do("the object window closes", Window("closed", Msg(2318))));
    ASSERT_TRUE(Do("type the long name", Typing(kLongNameLabel, kTargetsOwn)));
    ASSERT_TRUE(Do("save", Click(Msg(2274))));
    ASSERT_TRUE(Do("the saved long name is shown", Showing(kLongNameLabel, kTargetsOwn)));

    // ---- The XML export from the project's query of all objects: first into single files,
    // then into the target database.
    const QString xmlFolder = Folder + u"xml"_s;
    ASSERT_TRUE(QDir().mkpath(xmlFolder));
    const auto startXMLExport = [this, &xmlFolder] {
        ASSERT_TRUE(Do("select the query", InTree("select", {Msg(2330), Msg(2316)})));
        ASSERT_TRUE(Do("start the XML export", InMethodList("activate", Msg(5703))));
        ASSERT_TRUE(Do("the XML export opens", Window("window", Msg(5703))));
        ASSERT_TRUE(Do("type the target folder", Typing(GetResMessageColon(2552), xmlFolder)));
        ASSERT_TRUE(Do("choose the template",
                       DriverStep("choose", {{"label", GetResMessageColon(5718)}, {"entry", kTemplate}})));
    };
    const auto runXMLExport = [this] {
        ASSERT_TRUE(Do("proceed", Click(Msg(6436))));
        ASSERT_TRUE(Do("the export is done", DriverStep("text", {{"text", GetResMessageFmt(8281, {u"1"_s})}}), kStartMs));
        ASSERT_TRUE(Do("close the XML export", Click(Msg(1659))));
        ASSERT_TRUE(Do("the XML export closes", Window("closed", Msg(5703))));
    };
    startXMLExport();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(Do("single files", Click(Msg(8401))));
    runXMLExport();
    if (HasFatalFailure())
        return;
    startXMLExport();
    if (HasFatalFailure())
        return;
    // The template has an import style sheet: the database is offered as the output.
    ASSERT_TRUE(Do("into a database", Click(Msg(8429))));
    ASSERT_TRUE(Do("open the synchronisation", Click(Msg(10022))));
    ASSERT_TRUE(Do("choose the target", DriverStep("choose", {{"label", GetResMessageColon(2361)}, {"entry", kTarget}})));
    runXMLExport();
    if (HasFatalFailure())
        return;

    // ---- The AGS export of the same borehole, as version 4.0 into one file.
    const QString ags = Folder + u"road.ags"_s;
    ASSERT_TRUE(Do("select the query", InTree("select", {Msg(2330), Msg(2316)})));
    ASSERT_TRUE(Do("start the AGS export", InMethodList("activate", Msg(5416))));
    ASSERT_TRUE(Do("the AGS export opens", Window("window", Msg(5417))));
    ASSERT_TRUE(Do("choose version 4.0", Click(u"4.0"_s)));
    ASSERT_TRUE(Do("OK in the AGS export", Click(Msg(1651))));
    ASSERT_TRUE(Do("the program asks for the file", Window("window", u"Save As"_s)));
    ASSERT_TRUE(Do("type the file name", Typing(u"File name"_s, ags)));
    ASSERT_TRUE(Do("save", Click(u"Save"_s)));
    // The installation has no legend query: the export says so once it is done.
    ASSERT_TRUE(Do("the legend-unit warning", DriverStep("look"), kStartMs));
    EXPECT_TRUE(Last.Describe().contains(u"WARNING!"_s)) << Last.Describe().toStdString();
    ASSERT_TRUE(Do("take the warning", Click(Msg(1651))));
    ASSERT_TRUE(Do("the AGS export closes", Window("closed", Msg(5417))));
    CloseAndWaitForEnd();
    if (HasFatalFailure())
        return;

    // ---- The single file, parsed back: the borehole's names.
    const QStringList files = QDir(xmlFolder).entryList({u"*.XML"_s}, QDir::Files);
    ASSERT_EQ(files.size(), 1) << QDir(xmlFolder).entryList().join(u' ').toStdString();
    {
        QFile file(xmlFolder + u'/' + files.first());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader reader(&file);
        QStringList elements;
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() != u"Borehole"_s &&
                reader.name() != u"layer"_s)
                elements << reader.name().toString() + u'=' + reader.readElementText();
        }
        EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
        // The layers of the ground description, their texts made from the main soil type.
        EXPECT_EQ(elements, (QStringList{u"name="_s + kLongName, u"shortname="_s + kLongName.left(15),
                                         u"bottom=2.50"_s, u"text=CLAY"_s, u"bottom=6.00"_s, u"text=CLAY"_s}));
    }
    // ---- The AGS file: the borehole's layers in GEOL with their depths.
    {
        QFile file(ags);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << ags.toStdString();
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u"\r\n"_s);
        const qsizetype geol = lines.indexOf(u"\"GROUP\",\"GEOL\""_s);
        ASSERT_GE(geol, 0);
        QStringList layers;
        for (qsizetype i = geol + 4; i < lines.size() && !lines.at(i).isEmpty(); ++i) {
            const QStringList fields = AGSFields(lines.at(i));
            layers << fields.value(1) + u'|' + fields.value(2) + u'-' + fields.value(3);
        }
        EXPECT_EQ(layers, (QStringList{kLongName + u"|0.00-2.50"_s, kLongName + u"|2.50-6.00"_s}));
    }

    // ---- After a restart the borehole is found in the target beside the target's own.
    ASSERT_TRUE(StartDriven("the second start"));
    ASSERT_TRUE(Do("the target is closed again", InTree("item", {kTarget}, {{"expanded", false}}), kStartMs));
    ASSERT_TRUE(Do("select the target", InTree("select", {kTarget})));
    ASSERT_TRUE(Do("start Open database", InMethodList("activate", Msg(2325))));
    ASSERT_TRUE(Do("open the target", InTree("expand", {kTarget})));
    ASSERT_TRUE(Do("open the target's objects", InTree("expand", {kTarget, Msg(2330)})));
    // The objects of a database of unique ids are grouped by the day they were created or
    // imported: both are of today.
    ASSERT_TRUE(Do("the target's groups", InTree("children", {kTarget, Msg(2330)})));
    const QStringList groups = DriverTexts(Last.Value);
    ASSERT_EQ(groups.size(), 1) << groups.join(u'|').toStdString();
    ASSERT_TRUE(Do("open the group", InTree("expand", {Msg(2330), groups.first()})));
    ASSERT_TRUE(Do("the target's objects", InTree("children", {Msg(2330), groups.first()})));
    EXPECT_EQ(DriverTexts(Last.Value), (QStringList{kTargetsOwn, kLongName}));
    ASSERT_TRUE(Do("open the arrived borehole", InTree("activate", {groups.first(), kLongName})));
    ASSERT_TRUE(Do("the editor shows its long name", Showing(kLongNameLabel, kLongName)));
    ASSERT_TRUE(Do("and its short name", Showing(kShortNameLabel, kLongName.left(15))));
    // Its layers arrived in its ground description, each with its depth and text.
    {
        const QString object = Msg(2385) + u" ("_s + kCodingStandard + u')';
        const QString layers = Msg(3947);
        ASSERT_TRUE(Do("open the layer page", Click(Msg(2155))));
        ASSERT_TRUE(Do("open the description", InTree("expand", {object})));
        ASSERT_TRUE(Do("open the borehole log", InTree("expand", {object, Msg(3957)})));
        ASSERT_TRUE(Do("the arrived layers", InTree("children", {Msg(3957), layers})));
        // They arrive without their ground types: named by their depths only.
        EXPECT_EQ(DriverTexts(Last.Value), (QStringList{Layer(kLayerBottoms.at(0), {}), Layer(kLayerBottoms.at(1), {})}));
        // Each keeps its text as the user's description, shown under that note.
        const QString userDescription = u'(' + Msg(5888) + u')';
        for (const QString& bottom : kLayerBottoms) {
            ASSERT_TRUE(Do("select the layer", InTree("select", {layers, Layer(bottom, {})})));
            ASSERT_TRUE(Do("its bottom", Showing(Msg(1150), bottom)));
            ASSERT_TRUE(Do("its description",
                           DriverStep("read", {{"label", userDescription}, {"under", true}, {"equals", u"CLAY"_s}})));
        }
    }
    CloseAndWaitForEnd();
    if (HasFatalFailure())
        return;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"kolvex-road-target"_s);
        db.setDatabaseName(targetFile);
        db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery objects(u"SELECT r.LOCTYPE, r.LONGNAME, h.LONGNAME, h.SHORTNAME FROM %1 r JOIN %2 h "
                          "ON h.PRJ_ID = r.PRJ_ID AND h.LOCID = r.LOCID ORDER BY r.LOCID"_s
                              .arg(TableEndingWith(db, u"LOC_LOCREG"_s), TableEndingWith(db, u"LOC_K1BORLOG"_s)),
                          db);
        QStringList rows;
        while (objects.next())
            rows << objects.value(0).toString() + u'|' + objects.value(1).toString() + u'|' +
                        objects.value(2).toString() + u'|' + objects.value(3).toString();
        EXPECT_EQ(rows, (QStringList{u"K1BORLOG|"_s + kTargetsOwn + u'|' + kTargetsOwn + u'|' + kTargetsOwn,
                                     u"K1BORLOG|"_s + kLongName + u'|' + kLongName + u'|' + kLongName.left(15)}))
            << objects.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(u"kolvex-road-target"_s);
}

} // namespace
} // namespace KolvexRoad_test
