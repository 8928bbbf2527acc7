// The main window at work: the command table against recording method windows, files dropped
// on the window, the keys, the method list and context menu of a node, the tree events, the
// active-method bar, the panes and the file and info menus.

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TExtIniFile.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/messages/TK_StringResources.h"
#include "db/connection/KDO_ConnectionString.h"
#include "db/connection/KDO_SQLTrace.h"
#include "db/project/TK_Database.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_ProjectParams.h"
#include "manager/MainForm.h"
#include "manager/MainFormTransition.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "tests/manager/nodes/KOMNodes_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMainWindowServices.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexMethodWindows.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/KolvexObjectDataEditor.h"
#include "ui/forms/KolvexProtokoll.h"
#include "ui/forms/UiContext.h"

#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtGui/QDropEvent>
#include <QtTest/QTest>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

namespace MainFormCommands_test {
namespace {

// Takes UTF-8 literals, so expected texts compare directly with the QString values the window
// returns.
QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// What the recording windows were told, in order.
QStringList& Log()
{
    // A function-local static is shared by all recording windows and outlives them. What a window
    // logged can still be checked after it closed, and the fixture has to clear the list between
    // tests.
    static QStringList log;
    return log;
}

// One recording window for every interface the commands address.
class TRecordingWindow : public TKOMTestMethod,
                         public IKolvexObjectDataEditor,
                         public IKolvexGraphicsWindow,
                         public IKolvexMeasurementEditor,
                         public IKolvexMeasurementAutoImport,
                         public IKolvexDocumentManager,
                         public IKolvexWebMapWindow {
    Q_OBJECT
public:
    using TKOMTestMethod::TKOMTestMethod;
    // Puts the numeric ident of the window before the text, so the log shows which window was told
    // as well as what. The editor registered as CWT_BASEditor logs "49 focus", for example.
    void Rec(const QString& Text) { Log().append(QString::number(int(MIdent)) + u' ' + Text); }
    // Editor.
    void SwitchToEditor(GBEditorType Editor) override { Rec(Q("switch ") + QString::number(Editor)); }
    void COMSwitchToEditor(qint32 Editor) override { Rec(Q("com ") + QString::number(Editor)); }
    void SetEditMode(bool Allow) override { Rec(Allow ? Q("edit on") : Q("edit off")); }
    void SetEditFocus() override { Rec(Q("focus")); }
    // Answers true after logging, so the caller sees a save that worked. A refused save is not
    // simulated here.
    bool SaveBaseEditChanges() override
    {
        Rec(Q("save"));
        return true;
    }
    void CallPRAD2Addressen() override { Rec(Q("addresses")); }
    // Graphics.
    void SetStartWithQV(bool Value) override { Rec(Value ? Q("qv start on") : Q("qv start off")); }
    void QuickView_Off() override { Rec(Q("qv off")); }
    void QuickView_On() override { Rec(Q("qv on")); }
    // This override and the next one only satisfy the interface. They leave no entry, so a call to
    // either does not show when the log is compared.
    void COM_OpenGraphicFile(const QString&) override {}
    void QuickView_COMLayoutNeeded(const QString&) override {}
    void DoGeoProfil() override { Rec(Q("section")); }
    void DoLageplan() override { Rec(Q("site plan")); }
    // Logs the command code together with the argument, because the code reaches the window
    // unchanged: command 22 with argument 5 becomes "palette 22 5".
    void MsgFromPalette(qint32 Command, qintptr Argument) override
    {
        Rec(Q("palette %1 %2").arg(Command).arg(qint64(Argument)));
    }
    void ChangeZOZAVADSign() override { Rec(Q("fill patterns")); }
    void QuickView_DetailViewNeeded() override { Rec(Q("detail view")); }
    // Only the file name is logged, so the expected texts do not depend on where the test folder
    // lies.
    void LoadFile(const QString& File) override { Rec(Q("load ") + QFileInfo(File).fileName()); }
    void SetLoadOnStartFile(const QString& File) override { Rec(Q("start file ") + QFileInfo(File).fileName()); }
    // Measurement editor and import.
    qint32 MesEditMode() const override { return Mode; }
    // Keeps the value as well as logging it, because MesEditMode() hands it back. Command 61
    // depends on that: after command 43 has set mode 1 it releases the editor, while an editor
    // still in mode 0 is left alone.
    void SetMesEditMode(qint32 Value) override
    {
        Mode = Value;
        Rec(Q("mode ") + QString::number(Value));
    }
    void SetStartParams(const QString& Params) override { Rec(Q("params ") + Params); }
    void ReleaseAndClear() override { Rec(Q("release")); }
    void SetParams(const QString& Params) override { Rec(Q("import ") + Params); }
    // Document manager and map.
    void SetToEntryID(qint32 Entry) override { Rec(Q("entry ") + QString::number(Entry)); }
    void RebuildMap() override { Rec(Q("map")); }
    // The base class reacts first, then the entry is added without the ident that Rec() would put
    // in front. It therefore reads like the steps reported through OnLanguageStep, and one open
    // window adds exactly one such entry.
    void LanguageChanged() override
    {
        TKOMTestMethod::LanguageChanged();
        Log().append(Q("window language"));
    }

    // Stays 0 in a window that Open() started without a command.
    qint32 Mode = 0;
};

// Idents for windows without a special role in the command table. As decimal numbers they also
// appear in the object names of the bar, such as MethodButton184, and as strings in
// ActiveNoModalMethods.
constexpr auto A = TMethodIdent(184);
constexpr auto B = TMethodIdent(185);
constexpr auto C = TMethodIdent(189);

class MainFormCommandsTest : public KOMNodeTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below use Window. Clearing the log after
        // it drops anything recorded up to then.
        KOMNodeTest::SetUp();
        Log().clear();
        for (const TMethodIdent ident : {CWT_BASEditor, CWT_GrfMain, CWT_MESEditor, CWT_MesAutoImport, CWT_ADCManager,
                                         CWT_GoogleMapDisplay, A, B})
            Window->MethodHandler().AddMethod(ident, MethodClassOf<TRecordingWindow>(), CWS_NoModal, MTT_Both, -1,
                                              0, 0);
        // C differs from the others only in MTT_SYS, which ties it to the system tree. The test
        // that clicks an icon of the other tree's method needs this difference to see a page
        // change.
        Window->MethodHandler().AddMethod(C, MethodClassOf<TRecordingWindow>(), CWS_NoModal, MTT_SYS, -1, 0, 0);
    }
    void TearDown() override
    {
        Log().clear();
        KOMNodeTest::TearDown();
    }

    // The command is posted, not executed by the call, so its effect can be checked only after the
    // events have run. Doing both here lets a test check the result on the next line.
    void Command(int Code, qintptr Argument = 0)
    {
        PostMainWindowCommand(Code, Argument);
        ProcessEvents();
    }
    // Clears the log after the start, so whatever the window was told while opening does not mix
    // with what a test expects. The result is null if no window started or if it is not a
    // recording window.
    TRecordingWindow* Open(TMethodIdent Ident)
    {
        auto* form = qobject_cast<TRecordingWindow*>(StartMethod(Ident));
        Log().clear();
        return form;
    }
    // A marker item in the method list view: gone when the list was rebuilt.
    void MarkMethodList() { new QListWidgetItem(Q("marker"), Window->MethodListView); }
    // Matches the whole text, so a method whose name merely contains the word is not taken for the
    // marker. An empty list counts as rebuilt, therefore MarkMethodList() has to run before the
    // action under test.
    bool MethodListRebuilt() const { return Window->MethodListView->findItems(Q("marker"), Qt::MatchExactly).isEmpty(); }
    void Drop(const QStringList& Files)
    {
        QList<QUrl> urls;
        for (const QString& file : Files)
            urls.append(QUrl::fromLocalFile(file));
        // The events keep only a pointer to this object and do not own it. It may live on the
        // stack because sendEvent delivers at once and the remaining events are processed before
        // the function returns.
        QMimeData data;
        data.setUrls(urls);
        // As the desktop delivers it: the drag enters, then drops.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Window, &enter);
        // On a real desktop no drop follows a drag that was not accepted, so this is checked for
        // each dropped list, including one that contains a file the window ignores.
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Window, &event);
        ProcessEvents();
    }
    TKOMDB_Databases& Root() { return *Window->KOMDB_Databases(); }
    // A test node below the database root, with its methods.
    TKOMTestNode* AddNode(const QString& Caption)
    {
        Root().TreeViewUI_ExpandNode(false);
        ProcessEvents();
        return TKOMTestNode::Add(Root(), komnk_Other, Caption);
    }
    // Runs the events after selecting, because the tests read the method list and the context menu
    // straight afterwards.
    void Select(TK_Kolvex* Node)
    {
        Node->TreeViewUI_SelectNode();
        ProcessEvents();
    }
    // Gives one string per menu entry, in menu order: "Popup1=Two lines" for an action and the
    // bare object name, such as "Popup999", for a separator. Comparing the list checks names,
    // texts and order in one step.
    QStringList PopupNames()
    {
        QStringList names;
        for (const QAction* action : Window->DB_TreePopup->actions())
            names.append(action->objectName() + (action->isSeparator() ? QString() : u'=' + action->text()));
        return names;
    }
    // Searches by object name at each call and gives null if the bar has no such child. Fetching a
    // part anew after events avoids holding a pointer to an icon that may have been replaced.
    QWidget* BarChild(const QString& Name) { return Window->MethodIconPanel->findChild<QWidget*>(Name); }
};

// ---- The command table

TEST_F(MainFormCommandsTest, CommandsReachTheOpenWindowsTheyAddressAndStartOnlyTheEditor)
{
    // Commands 43 and 45 pass this text on, which is why it returns below as "params P=1" and
    // "import P=1".
    Window->COMMethodParams = Q("P=1");
    struct TRow {
        int Code;
        qintptr Argument;
        QList<TMethodIdent> Open;   // windows open before the command
        QStringList Expected;       // what the windows were told
        QList<TMethodIdent> OpenAfter;
    };
    // The number before each expected text is the ident of the window told: 49 is CWT_BASEditor,
    // 54 CWT_GrfMain, 118 CWT_MESEditor, 152 CWT_MesAutoImport, 107 CWT_ADCManager and 8
    // CWT_GoogleMapDisplay. The order within a row counts as well: command 11 has to switch the
    // start option off before it asks for the section.
    const QList<TRow> rows = {
        // 8 and 41 start the editor first.
        {8, 0, {}, {Q("49 switch 1"), Q("49 edit on"), Q("49 focus")}, {CWT_BASEditor}},
        {41, 0, {CWT_BASEditor}, {Q("49 switch 1"), Q("49 edit on"), Q("49 focus")}, {CWT_BASEditor}},
        // Commands for a window that is not open do nothing.
        {22, 5, {}, {}, {}},
        {26, 0, {}, {}, {}},
        {36, 0, {}, {}, {}},
        {59, 4, {}, {}, {}},
        {61, 0, {}, {}, {}},
        {67, 0, {}, {}, {}},
        {73, 0, {}, {}, {}},
        // With the window open.
        {22, 5, {CWT_GrfMain}, {Q("54 palette 22 5")}, {CWT_GrfMain}},
        {26, 0, {CWT_BASEditor}, {Q("49 addresses")}, {CWT_BASEditor}},
        {36, 0, {CWT_GrfMain}, {Q("54 fill patterns")}, {CWT_GrfMain}},
        {59, 4, {CWT_BASEditor}, {Q("49 com 4")}, {CWT_BASEditor}},
        {67, 0, {CWT_BASEditor}, {Q("49 save")}, {CWT_BASEditor}},
        {73, 0, {CWT_GoogleMapDisplay}, {Q("8 map")}, {CWT_GoogleMapDisplay}},
        // 61 only for an editor started from outside.
        {61, 0, {CWT_MESEditor}, {}, {CWT_MESEditor}},
        // The starts with their set-up.
        {11, 0, {}, {Q("54 qv start off"), Q("54 section")}, {CWT_GrfMain}},
        {12, 0, {}, {Q("54 qv start off"), Q("54 site plan")}, {CWT_GrfMain}},
        {30, 77, {}, {Q("107 entry 77")}, {CWT_ADCManager}},
        {43, 0, {}, {Q("118 mode 1"), Q("118 params P=1")}, {CWT_MESEditor}},
        {45, 0, {}, {Q("152 import P=1")}, {CWT_MesAutoImport}},
        // Closing by command.
        {1, A, {A}, {}, {}},
        {48, A, {A}, {}, {}},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Code);
        // Open() empties the log each time, so opening the windows of a row adds nothing to what
        // Expected is compared with.
        for (const TMethodIdent ident : row.Open)
            Open(ident);
        Command(row.Code, row.Argument);
        EXPECT_EQ(Log(), row.Expected);
        // Goes through all idents the rows use, not just the addressed one, so a command that
        // starts or closes a further window fails too.
        for (const TMethodIdent ident : {CWT_BASEditor, CWT_GrfMain, CWT_MESEditor, CWT_MesAutoImport, CWT_ADCManager,
                                         CWT_GoogleMapDisplay, A})
            EXPECT_EQ(Window->FindMethodForm(ident) != nullptr, row.OpenAfter.contains(ident)) << int(ident);
        // Each row has to begin without windows, or a row with an empty Open list would find the
        // window of the row before. The log is cleared last because closing may add entries of its
        // own.
        Methods().CloseAllKolvexMethods();
        ProcessEvents();
        Log().clear();
    }
    // 61 releases an editor in mode 1.
    Command(43);
    // Removes the mode and parameter entries of command 43, so only the answer to 61 is left. The
    // row for 61 in the table opened the same editor without a command, in mode 0, and expected
    // silence.
    Log().clear();
    Command(61);
    EXPECT_EQ(Log(), QStringList{Q("118 release")});
}

TEST_F(MainFormCommandsTest, CommandThreeRebuildsTheMethodListOnlyForItsPage)
{
    struct TRow {
        int Page;
        qintptr Argument;
        bool Rebuilt;
    };
    // Argument 0 rebuilds on either page, 1 only on page 0 and 2 only on page 1. The rows {1, 1}
    // and {0, 2} name the page that is not active, so the marker has to survive there.
    for (const TRow& row : {TRow{0, 0, true}, TRow{1, 0, true}, TRow{0, 1, true}, TRow{1, 1, false},
                            TRow{0, 2, false}, TRow{1, 2, true}}) {
        // Page and argument become the two digits of the trace number: 12 is page 1 with argument
        // 2.
        SCOPED_TRACE(row.Page * 10 + int(row.Argument));
        Window->MainPageControl->setCurrentIndex(row.Page);
        ProcessEvents();
        // The marker is set only after the page change has been processed, since changing the page
        // can refill the list itself and would then be mistaken for the effect of the command.
        MarkMethodList();
        Command(3, row.Argument);
        EXPECT_EQ(MethodListRebuilt(), row.Rebuilt);
        // Takes out the marker that a row without a rebuild leaves behind, so the next row starts
        // with only its own.
        Window->MethodListView->clear();
    }
    // 6 always.
    MarkMethodList();
    Command(6);
    EXPECT_TRUE(MethodListRebuilt());
}

TEST_F(MainFormCommandsTest, ConvertedDatabasesAreAddedAndClosedThroughTheRegistryValue)
{
    TKClass_Databases* databases = GetDatabases();
    Root().TreeViewUI_ExpandNode(false);
    ProcessEvents();
    const qsizetype before = databases->Count();
    // Empty: nothing.
    Command(64);
    Command(65);
    // Covers both commands above: with no name in the registry value, neither may add a database
    // or fail.
    EXPECT_EQ(databases->Count(), before);
    // 64 adds the connection and its node, and clears the value.
    PrepareDatabaseFile(Q("Converted"));
    // The connection string is stored under the name of the database, while ProjectConvertDB below
    // carries nothing but that name. Both have to be in place before command 64 is sent.
    WriteSystemRegistryString(Q("Database"), Q("Converted"), Q("ADOConnection"),
                              KDO_ConnectionStringForFile(TestFolder + Q("Converted.sqlite"), QString()));
    WriteRegistryString(KolvexSystemKey, QString(), Q("ProjectConvertDB"), Q("Converted"));
    Command(64);
    EXPECT_EQ(databases->Count(), before + 1);
    ASSERT_NE(databases->FindDataBaseItem(Q("Converted")), nullptr);
    EXPECT_EQ(databases->FindDataBaseItem(Q("Converted"))->KDODatabase()->KolvexDBType(), ADO_DataBase);
    TKOMDB_Database* node = Root().FindDatabaseByName(Q("Converted"));
    ASSERT_NE(node, nullptr);
    // The default "?" keeps a value that is missing altogether from passing as an emptied one.
    EXPECT_TRUE(ReadRegistryString(KolvexSystemKey, QString(), Q("ProjectConvertDB"), Q("?")).isEmpty());
    // 65 closes the node of that name.
    node = Root().OpenDatabase(Q("Converted"));
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(node->IsOpen());
    // Command 64 emptied the value, so the name has to be written again before command 65 can find
    // its database.
    WriteRegistryString(KolvexSystemKey, QString(), Q("ProjectConvertDB"), Q("Converted"));
    Command(65);
    // Closing leaves the node in the tree, so it is still found by name and only its open state
    // changes.
    EXPECT_FALSE(Root().FindDatabaseByName(Q("Converted"))->IsOpen());
}

// ---- Dropped files

TEST_F(MainFormCommandsTest, DroppedDatabaseFilesBecomeConnectionsAndTheLastOneOpens)
{
    TKClass_Databases* databases = GetDatabases();
    // A name of a configured database, an Access and a compact file, an ignored text file and,
    // last, an SQLite file in a folder whose path is longer than 255 characters.
    QString deep = TestFolder;
    // Each round adds 26 characters, so the path ends at 300 or more however short the test folder
    // is. The length comes from nested folders with names of 25 characters, because file systems
    // limit a single name as well as the whole path.
    while (deep.size() < 300)
        deep += Q("a_rather_long_folder_name/");
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString last = deep + Q("Deep.sqlite");
    ASSERT_TRUE(QFile::copy(PrepareDatabaseFile(Q("Source")), last));
    Drop({TestFolder + Q("NodeDB.MDB"), TestFolder + Q("Field.sdf"), TestFolder + Q("notes.txt"), last});
    // Compares with an empty list instead of testing a flag, so a failure prints the messages of
    // the exceptions that occurred.
    EXPECT_EQ(Exceptions, QStringList());
    // A connection is named after its file without the extension. The name NodeDB is already taken
    // by a configured database, so the dropped NodeDB.MDB becomes "NodeDB [1]" instead of
    // replacing it.
    for (const char* name : {"NodeDB [1]", "Field", "Deep"}) {
        SCOPED_TRACE(name);
        TKClass_Database* entry = databases->FindDataBaseItem(Q(name));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->KDODatabase()->KolvexDBType(), ADO_DataBase);
        EXPECT_NE(Root().FindDatabaseByName(Q(name)), nullptr);
    }
    // Compares the whole stored string with one built from the full path. If the path were cut at
    // 255 characters on the way to the registry, the two would differ.
    EXPECT_EQ(ReadSystemRegistryString(Q("Database"), Q("Deep"), Q("ADOConnection"), QString()),
              KDO_ConnectionStringForFile(last, QString()));
    EXPECT_EQ(ReadSystemRegistryString(Q("Database"), Q("NodeDB [1]"), Q("ADOConnection"), QString()),
              KDO_ConnectionStringForFile(TestFolder + Q("NodeDB.MDB"), QString()));
    // The text file lies between database files in the dropped list, so this also shows that
    // skipping it does not end the handling of the files after it.
    EXPECT_EQ(databases->FindDataBaseItem(Q("notes")), nullptr);
    // Only the last added database is selected and opened.
    TKOMDB_Database* deepNode = Root().FindDatabaseByName(Q("Deep"));
    EXPECT_TRUE(deepNode->TreeViewUI_NodeIsSelected());
    EXPECT_TRUE(deepNode->IsOpen());
    EXPECT_FALSE(Root().FindDatabaseByName(Q("Field"))->IsOpen());
    EXPECT_FALSE(Root().FindDatabaseByName(Q("NodeDB [1]"))->IsOpen());
}

TEST_F(MainFormCommandsTest, DroppedGraphicsOpenInTheGraphicsWindowOrSayItIsMissing)
{
    // With the graphics window: the first starts it with the file, the next loads into it.
    Drop({TestFolder + Q("one.KLO"), TestFolder + Q("two.kgf")});
    // The two files take different ways. The first is handed over as the start file before the
    // detail view is asked for, the second goes through LoadFile() to the window that is now open.
    // The extensions differ in case, .KLO and .kgf, and both count as graphics.
    EXPECT_EQ(Log(), (QStringList{Q("54 qv start off"), Q("54 start file one.KLO"), Q("54 detail view"),
                                  Q("54 load two.kgf")}));
    Methods().CloseAllKolvexMethods();
    ProcessEvents();
    // Without one, a message says so.
    Window->MethodHandler().UnRegisterMethodClasses();
    // Registering anew brings back only the standard method classes and not the recording windows
    // added in SetUp(). The assertion below makes sure that the graphics window is really absent,
    // as the message would not appear otherwise.
    Window->MethodHandler().RegisterMethodClasses();
    ASSERT_FALSE(Window->MethodHandler().CanStart(CWT_GrfMain));
    TModalDialogDriver driver;
    // The answer is arranged before the drop, because the message is modal and Drop() would not
    // return until it is closed.
    driver.ExpectClick(Q("OK"));
    Drop({TestFolder + Q("layout.KLL")});
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_TRUE(driver.Records()[0].Text.contains(Q("layout.KLL"))) << driver.Records()[0].Text.toStdString();
    EXPECT_TRUE(driver.Records()[0].Text.startsWith(Q("Graphics are not available")));
    // Command 16 takes a project-database file as a dropped one.
    const QString file = PrepareDatabaseFile(Q("Given"));
    // Command 16 has no room for a path in its integer argument, so it takes the file from
    // COMMethodParams.
    Window->COMMethodParams = file;
    Command(16);
    ASSERT_NE(Root().FindDatabaseByName(Q("Given")), nullptr);
    EXPECT_TRUE(Root().FindDatabaseByName(Q("Given"))->IsOpen());
}

// ---- Keys

TEST_F(MainFormCommandsTest, F9CyclesThePanesAndCtrlF9MaximisesOrRestores)
{
    struct TRow {
        bool Objects, Methods, CloseMode;
        bool ObjectsAfter, MethodsAfter, CloseModeAfter;
    };
    // Starting with both panes open, repeated F9 closes the method list, then the objects, then
    // brings back the objects and at last the method list. CloseMode matters only while exactly
    // one pane is open: with just the objects showing, true closes them and false adds the method
    // list. With both or none open, the two values lead to the same result.
    const QList<TRow> rows = {
        {true, true, false, true, false, true},     {true, true, true, true, false, true},
        {true, false, true, false, false, false},   {true, false, false, true, true, true},
        {false, false, true, true, false, false},   {false, false, false, true, false, false},
        {false, true, true, false, false, false},   {false, true, false, true, true, true},
    };
    const auto setPanes = [this](bool objects, bool methods) {
        objects ? Window->KOM_ShowKOM() : Window->KOM_HideKOM();
        methods ? Window->KOM_ShowMethodList() : Window->KOM_HideMethodList();
    };
    for (const TRow& row : rows) {
        // The three flags become the digits of the trace number: 101 means objects open, method
        // list closed, close mode on.
        SCOPED_TRACE(int(row.Objects) * 100 + int(row.Methods) * 10 + int(row.CloseMode));
        setPanes(row.Objects, row.Methods);
        // Written after the panes are set, so the value of the row holds whatever the show and
        // hide calls did to it.
        Window->KOM_CloseMode = row.CloseMode;
        QTest::keyClick(Window->DB_TreeView, Qt::Key_F9);
        EXPECT_EQ(Window->KOMPaneOpen(), row.ObjectsAfter);
        EXPECT_EQ(Window->MethodListPaneOpen(), row.MethodsAfter);
        EXPECT_EQ(Window->KOM_CloseMode, row.CloseModeAfter);
        EXPECT_EQ(Window->PN_KOM_Left->isHidden(), row.ObjectsAfter) << "the strip shows a closed pane";
    }
    // Ctrl+F9: both hidden, then both back.
    setPanes(true, false);
    // Begins with only the objects open. The first press hides what is left, and the second opens
    // both panes, so it does not merely return to the state before the first press.
    QTest::keyClick(Window->DB_TreeView, Qt::Key_F9, Qt::ControlModifier);
    EXPECT_FALSE(Window->KOMPaneOpen());
    EXPECT_FALSE(Window->MethodListPaneOpen());
    EXPECT_FALSE(Window->BT_MaximizeMethodWindow->isEnabled());
    QTest::keyClick(Window->DB_TreeView, Qt::Key_F9, Qt::ControlModifier);
    EXPECT_TRUE(Window->KOMPaneOpen());
    EXPECT_TRUE(Window->MethodListPaneOpen());
    EXPECT_TRUE(Window->KOM_CloseMode);
    // Command 63 hides both.
    Command(63);
    EXPECT_FALSE(Window->KOMPaneOpen());
    EXPECT_FALSE(Window->MethodListPaneOpen());
}

TEST_F(MainFormCommandsTest, F8AndTheOtherKeysOfTheWindow)
{
    TKolvexMethodForm* a = Open(A);
    TKolvexMethodForm* b = Open(B);
    TKolvexMethodForm* c = Open(C);
    ASSERT_TRUE(a && b && c);
    ASSERT_EQ(Window->ContainerCurrentForm(), c);
    // A copy, taken before the first key, so the expected order stays fixed even if showing
    // another window changes the list.
    const QStringList order = Methods().ActiveNoModalMethods;
    ASSERT_EQ(order.size(), 3);
    const auto shown = [this] { return QString::number(int(qobject_cast<TKolvexMethodForm*>(Window->ContainerCurrentForm())->MIdent)); };
    // The keys are checked relative to the window shown now, so its place in the list does not
    // matter. The remainder by 3 wraps round: from position 2 the next one is 0.
    const qsizetype start = order.indexOf(shown());
    QTest::keyClick(Window->DB_TreeView, Qt::Key_F8);
    ProcessEvents();
    EXPECT_EQ(shown(), order.at((start + 1) % 3));
    QTest::keyClick(Window->DB_TreeView, Qt::Key_F8, Qt::ControlModifier);
    ProcessEvents();
    EXPECT_EQ(shown(), order.at(start));
    // Alt+F1 toggles the help window; F1 calls the help.
    QTest::keyClick(Window->DB_TreeView, Qt::Key_F1, Qt::AltModifier);
    EXPECT_EQ(Help.Toggles, 1);
    QTest::keyClick(Window->DB_TreeView, Qt::Key_F1);
    EXPECT_FALSE(Help.Topics.isEmpty());
    // Alt+I: the about window.
    TModalDialogDriver driver;
    // Rejecting the dialog ends its modal loop. Without that the key click below would not return.
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) { static_cast<QDialog*>(dialog)->reject(); });
    QTest::keyClick(Window->DB_TreeView, Qt::Key_I, Qt::AltModifier);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].ClassName, Q("TSplashForm"));
}

TEST_F(MainFormCommandsTest, AltSStartsAndStopsTheSqlProtocolWithTheErrorLog)
{
    InitKDOSQLTrace();
    TKClass_KolvexConfigSpecialFunctions* special = ProgramConfig()->ConfigSpecialFunctions();
    for (const bool exceptionLog : {false, true}) {
        SCOPED_TRACE(exceptionLog);
        TExtMemIniFile ini;
        // The setting is fed from a text in memory through the same reading function as a real ini
        // file. The two rounds differ only in ExceptionLog, so each difference in the protocol
        // below comes from that switch.
        ini.SetStringsFromString(exceptionLog ? Q("[SpecialFunctions]\r\nExceptionLog=1\r\n")
                                              : Q("[SpecialFunctions]\r\nExceptionLog=0\r\n"));
        special->ReadFromKolvexIni(ini);
        ASSERT_EQ(special->ExceptionLog(), exceptionLog);
        // Declined: nothing starts.
        TModalDialogDriver driver;
        driver.ExpectClick(Q("&No"));
        QTest::keyClick(Window->DB_TreeView, Qt::Key_S, Qt::AltModifier);
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].Title, Q("Confirmation"));
        EXPECT_TRUE(driver.Records()[0].Text.contains(MessageText(5810)));
        // The answer No has to leave the trace off. If it were running already, the next Alt+S
        // would stop it instead of asking to start it.
        EXPECT_FALSE(KDO_TraceActive());
        // Accepted: the trace runs, and with the error log the errors are collected.
        driver.ExpectClick(Q("&Yes"));
        QTest::keyClick(Window->DB_TreeView, Qt::Key_S, Qt::AltModifier);
        EXPECT_TRUE(KDO_TraceActive());
        EXPECT_EQ(ErrorLogActive(), exceptionLog);
        // Both entries are made while the trace runs, as only those can appear in the protocol.
        // The failure is logged in both rounds, but it may show up only in the one with the error
        // log on.
        KDOSQLTrace()->TraceSQL(Q("SELECT 1"));
        LogErrorLines(EKolvexError::CreateStr(Q("A logged failure.")));
        // Stopped: the protocol shows the lines, then the trace and the log end.
        QString memo;
        QString title;
        // The text has to be read while the dialog is open, because it may be gone once the key
        // click returns. Capturing by reference is sound here: both strings outlive the dialog,
        // which ends inside that key click.
        driver.Expect([&memo, &title](QWidget* dialog, const TModalDialogRecord& record) {
            title = record.Title;
            memo = dialog->findChild<QPlainTextEdit*>()->toPlainText();
            static_cast<QDialog*>(dialog)->reject();
        });
        QTest::keyClick(Window->DB_TreeView, Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(title, Q("Protocol"));
        EXPECT_TRUE(memo.contains(Q("SELECT 1")));
        // The errors stand under a heading of their own, the word ExceptionLog between two runs of
        // 30 underscores. It must be absent along with the failure text when the error log is off.
        EXPECT_EQ(memo.contains(QString(30, u'_') + Q("ExceptionLog") + QString(30, u'_')), exceptionLog);
        EXPECT_EQ(memo.contains(Q("A logged failure.")), exceptionLog);
        EXPECT_FALSE(KDO_TraceActive());
        EXPECT_FALSE(ErrorLogActive());
    }
    // Matches InitKDOSQLTrace() at the top, so the trace object does not remain for the next test.
    FreeKDOSQLTrace();
}

// ---- Method list, context menu and tree events

TEST_F(MainFormCommandsTest, TheNodeFillsTheMethodListAndTheContextMenu)
{
    TKOMTestNode* node = AddNode(Q("Node"));
    ASSERT_NE(node, nullptr);
    // Four entries cover the cases: an icon method and a pop-up method that are visible, and one
    // of each kind with MethodKOMVisible off. The hidden ones must appear neither in the list nor
    // in the menu.
    node->MethodLister = [](TKOMTestNode& Node) {
        Node.AddIconMethod(A, 3, 2316, 7);
        Node.AddPopupMethod(B, 2354)->MethodName = Q("Two\nlines");
        Node.AddIconMethod(C, 4, 2355, -1)->MethodKOMVisible = false;
        Node.AddPopupMethod(C, 2356)->MethodKOMVisible = false;
    };
    Select(node);
    ASSERT_EQ(Window->MethodListView->count(), 1);
    EXPECT_EQ(Window->MethodListView->item(0)->text(), Q("All objects"));
    // Pop-up methods come first, then the separator, then the icon methods. The numbers follow the
    // order of adding and not the place in the menu: A was added first and is Popup0, although it
    // stands last. The line break in the name of B becomes a blank.
    EXPECT_EQ(PopupNames(), (QStringList{Q("Popup1=Two lines"), Q("Popup999"), Q("Popup0=All objects")}));
    // Without pop-up entries there is no separator.
    node->MethodLister = [](TKOMTestNode& Node) { Node.AddIconMethod(A, 3, 2316, 7); };
    // The node is already selected, so a new lister takes effect only when the list is rebuilt,
    // which command 6 does.
    Command(6);
    EXPECT_EQ(PopupNames(), QStringList{Q("Popup0=All objects")});
    // A double click on the item starts the method; the pop-up item too.
    QListWidgetItem* item = Window->MethodListView->item(0);
    // Emits the signal of the view directly, so the test needs no mouse position for the item.
    Q_EMIT Window->MethodListView->itemDoubleClicked(item);
    ProcessEvents();
    EXPECT_NE(Window->FindMethodForm(A), nullptr);
    // Leaves no window open, so the one found for B below must come from the menu entry.
    Methods().CloseAllKolvexMethods();
    node->MethodLister = [](TKOMTestNode& Node) { Node.AddPopupMethod(B, 2354); };
    Command(6);
    // With a single pop-up method and no icon methods, the wanted action is the first one in the
    // menu.
    Window->DB_TreePopup->actions().first()->trigger();
    ProcessEvents();
    EXPECT_NE(Window->FindMethodForm(B), nullptr);
    // The graphics buttons hide with a node that hides the graphics window.
    EXPECT_FALSE(Window->TB_Graph->isHidden());
}

TEST_F(MainFormCommandsTest, TreeEventsAskTheMethodsAndOpenTheMenuAfterARightClick)
{
    TKOMTestNode* first = AddNode(Q("First"));
    TKOMTestNode* second = AddNode(Q("Second"));
    first->MethodLister = [](TKOMTestNode& Node) { Node.AddPopupMethod(A, 2354); };
    second->MethodLister = [](TKOMTestNode& Node) { Node.AddPopupMethod(B, 2354); };
    second->Hint = Q("The second node");
    Select(first);
    // Any open method window can refuse a change of node, so one has to be running before the veto
    // can be tried. The class registered for C derives from TKOMTestMethod, so the cast succeeds.
    TKOMTestMethod* method = qobject_cast<TKOMTestMethod*>(StartMethod(C));
    ASSERT_NE(method, nullptr);
    TKolvexTreeView* tree = Window->DB_TreeView;
    // The rectangle is in viewport coordinates, which is why the mouse events below go to the
    // viewport and not to the tree itself.
    const QRect secondRect = tree->visualItemRect(TKOMTestTree::Item(*second));
    // A veto keeps the selection and opens no menu.
    TKOMTestMethod::RefuseNodeChange = true;
    QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, secondRect.center());
    ProcessEvents();
    EXPECT_TRUE(first->TreeViewUI_NodeIsSelected());
    EXPECT_FALSE(Window->DB_TreePopup->isVisible());
    second->TreeViewUI_SelectNode();
    ProcessEvents();
    EXPECT_TRUE(first->TreeViewUI_NodeIsSelected()) << "a selection from code is vetoed as well";
    // Allowed: the node is selected, its methods listed and the menu opens.
    TKOMTestMethod::RefuseNodeChange = false;
    QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, secondRect.center());
    ProcessEvents();
    EXPECT_TRUE(second->TreeViewUI_NodeIsSelected());
    EXPECT_TRUE(Window->DB_TreePopup->isVisible());
    // One entry with the ident B shows that the list was filled by the second node. The method A
    // of the first node has to be gone, not merely joined by B.
    EXPECT_EQ(Methods().MethodList.Count(), 1);
    EXPECT_EQ(Methods().MethodList.Item(0)->MethodIdent, B);
    Window->DB_TreePopup->hide();
    // The mouse over a node shows its hint.
    QTest::mouseMove(tree->viewport(), secondRect.center());
    ProcessEvents();
    EXPECT_EQ(tree->toolTip(), Q("The second node"));
    // A page change asks too.
    TKOMTestMethod::RefuseNodeChange = true;
    // The tab control has already moved when the methods are asked, so a refusal has to bring it
    // back to page 0. The same change succeeds once the veto is lifted.
    Window->MainPageControl->setCurrentIndex(1);
    ProcessEvents();
    EXPECT_EQ(Window->MainPageControl->currentIndex(), 0);
    TKOMTestMethod::RefuseNodeChange = false;
    Window->MainPageControl->setCurrentIndex(1);
    ProcessEvents();
    EXPECT_EQ(Window->MainPageControl->currentIndex(), 1);
    EXPECT_EQ(Methods().MethodList.Count(), 0) << "the system tree has no node selected";
}

// ---- The active-method bar

namespace {

// Images of different formats never compare equal in Qt. Converting both sides to RGB32 removes
// that difference and leaves the alpha channel out of the comparison.
QImage Picture(const QPixmap& Pixmap)
{
    return Pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// The overlay as drawn at a progress.
QImage OverlayAt(TKolvexTransitionOverlay& Overlay, qreal Progress)
{
    // Sets the progress and draws at once, without running events in between. The picture
    // therefore does not depend on how far the animation has come by the clock.
    Overlay.SetProgress(Progress);
    return Picture(Overlay.grab());
}

} // namespace

TEST_F(MainFormCommandsTest, PaneChangesSlideWhileThePanesAreAlreadyInTheirEndState)
{
    struct TRow {
        const char* Name;
        // Pointers to members let one loop drive all four changes and pick the pane that belongs
        // to each.
        void (TKolvexOM::*Change)();
        bool ObjectsBefore, MethodsBefore;
        bool Show;
        QWidget* TKolvexOM::*Pane;
    };
    const QList<TRow> rows = {
        {"hide objects", &TKolvexOM::KOM_HideKOM, true, true, false, &TKolvexOM::PN_KOMObjects},
        {"show objects", &TKolvexOM::KOM_ShowKOM, false, true, true, &TKolvexOM::PN_KOMObjects},
        {"hide method list", &TKolvexOM::KOM_HideMethodList, true, true, false, &TKolvexOM::PN_KOMMethods},
        {"show method list", &TKolvexOM::KOM_ShowMethodList, true, false, true, &TKolvexOM::PN_KOMMethods},
    };
    QSplitter* splitter = Window->SplitterObjectsMethods;
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        row.ObjectsBefore ? Window->KOM_ShowKOM() : Window->KOM_HideKOM();
        row.MethodsBefore ? Window->KOM_ShowMethodList() : Window->KOM_HideMethodList();
        // Setting up the row may itself start a slide. It has to end here, or the picture before
        // would not show a settled state and the overlay found later might belong to the set-up.
        Window->KOM_FinishTransition();
        ProcessEvents();
        QWidget* pane = Window->*row.Pane;
        // Kept from before the change, because a pane that is being hidden no longer has this
        // place afterwards.
        const QRect paneBefore = pane->geometry();
        const QImage before = Picture(splitter->grab());
        (Window->*row.Change)();
        // The end state holds at once.
        const bool objectsAfter = row.Pane == &TKolvexOM::PN_KOMObjects ? row.Show : row.ObjectsBefore;
        // Only the pane named in the row changes. For "hide objects" this keeps MethodsBefore, so
        // the method list has to stay open.
        const bool methodsAfter = row.Pane == &TKolvexOM::PN_KOMMethods ? row.Show : row.MethodsBefore;
        EXPECT_EQ(Window->KOMPaneOpen(), objectsAfter);
        EXPECT_EQ(Window->MethodListPaneOpen(), methodsAfter);
        TKolvexTransitionOverlay* overlay = Window->KOM_RunningTransition();
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->parentWidget(), splitter->parentWidget()) << "a child of the splitter would be a pane";
        EXPECT_EQ(overlay->Effect().Kind, ktk_Slide);
        // Showing moves to the right into place, hiding moves out to the left.
        EXPECT_EQ(overlay->Effect().Direction, row.Show ? ktd_Right : ktd_Left);
        EXPECT_EQ(overlay->Effect().SlideOut, !row.Show);
        EXPECT_EQ(overlay->Effect().Duration, 500);
        // Showing slides over the pane's new place, hiding over its old one.
        const QRect area = overlay->geometry().translated(-splitter->pos());
        // The overlay is placed in the coordinates of the splitter's parent. Subtracting the
        // position of the splitter makes its area comparable with the panes and usable for cutting
        // pictures of the splitter.
        EXPECT_EQ(area, row.Show ? pane->geometry() : paneBefore);
        // From the picture before to the one after.
        EXPECT_EQ(OverlayAt(*overlay, 0), before.copy(area));
        // The overlay is a sibling of the splitter and not its child, so grabbing the splitter
        // gives the finished state below without the overlay in the picture.
        EXPECT_EQ(OverlayAt(*overlay, 1), Picture(splitter->grab(area)));
        // Gives the two comparisons above their value: if both pictures were equal, a slide that
        // drew nothing new would pass as well.
        EXPECT_NE(before.copy(area), Picture(splitter->grab(area))) << "the change shows";
        // Finishing it early leaves the end state and removes the overlay.
        QPointer<TKolvexTransitionOverlay> gone = overlay;
        // The overlay has to be deleted by this call itself, as no events run before the pointer
        // is checked.
        Window->KOM_FinishTransition();
        EXPECT_EQ(Window->KOM_RunningTransition(), nullptr);
        EXPECT_TRUE(gone.isNull());
        EXPECT_EQ(Window->KOMPaneOpen(), objectsAfter);
        EXPECT_EQ(Window->MethodListPaneOpen(), methodsAfter);
    }
}

TEST_F(MainFormCommandsTest, BothPanesGoInOneSlideAndANewChangeEndsTheRunningOne)
{
    QSplitter* splitter = Window->SplitterObjectsMethods;
    Window->KOM_ShowKOM();
    Window->KOM_ShowMethodList();
    QPointer<TKolvexTransitionOverlay> first = Window->KOM_RunningTransition();
    ASSERT_FALSE(first.isNull());
    // Lets the layout settle, so the places taken next are those of two fully opened panes.
    ProcessEvents();
    const QRect both = Window->PN_KOMObjects->geometry() | Window->PN_KOMMethods->geometry();
    // Maximising: one slide over both panes; the slide still running ends first.
    Window->KOM_HideFull();
    // The earlier overlay may be deleted at once or only stopped and deleted later. Both are
    // allowed, but it must not keep running.
    EXPECT_TRUE(first.isNull() || !first->Running());
    // Looks at all overlays below the parent, since KOM_RunningTransition() names only one. Two at
    // once would mean that each pane slides on its own.
    const auto overlays = splitter->parentWidget()->findChildren<TKolvexTransitionOverlay*>();
    int running = 0;
    for (const TKolvexTransitionOverlay* overlay : overlays)
        running += overlay->Running() ? 1 : 0;
    EXPECT_EQ(running, 1);
    TKolvexTransitionOverlay* overlay = Window->KOM_RunningTransition();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->geometry().translated(-splitter->pos()), both);
    EXPECT_EQ(overlay->Effect().Direction, ktd_Left);
    EXPECT_FALSE(Window->KOMPaneOpen());
    EXPECT_FALSE(Window->MethodListPaneOpen());
    // The overlay lets the mouse through to the widgets below and goes when the slide ends.
    EXPECT_TRUE(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
    QPointer<TKolvexTransitionOverlay> last = overlay;
    // The 20 seconds are only an upper limit for slow machines. The wait ends as soon as the
    // overlay has been deleted.
    EXPECT_TRUE(QTest::qWaitFor([&last] { return last.isNull(); }, 20000));
    // A hidden window changes its panes without a transition.
    Window->hide();
    Window->KOM_ShowFull();
    EXPECT_EQ(Window->KOM_RunningTransition(), nullptr);
    EXPECT_TRUE(Window->KOMPaneOpen());
    EXPECT_TRUE(Window->MethodListPaneOpen());
    // Brings the window back to the shown state in which the test received it.
    Window->show();
}

TEST_F(MainFormCommandsTest, TheScrollButtonsWipeOverTheMovedBar)
{
    Open(A);
    Open(B);
    Open(C);
    ProcessEvents();
    // Each icon takes 91 pixels and the bar 5 more, so three icons need 278. The 150 pixels set
    // below are too narrow for that, which makes scrolling possible.
    ASSERT_EQ(Window->MethodIconPanel->width(), 91 * 3 + 5);
    QWidget* bound = Window->PNMethodScrollBound;
    bound->setFixedWidth(150);
    ProcessEvents();
    const QImage before = Picture(bound->grab());
    QTest::mouseClick(Window->BTMethLeft, Qt::LeftButton);
    EXPECT_EQ(Window->MethodIconPanel->x(), -75) << "the bar has moved at once";
    QPointer<TKolvexTransitionOverlay> overlay = Window->KOM_RunningTransition();
    ASSERT_FALSE(overlay.isNull());
    EXPECT_EQ(overlay->parentWidget(), bound);
    EXPECT_EQ(overlay->geometry(), bound->rect());
    EXPECT_EQ(overlay->Effect().Kind, ktk_Wipe);
    EXPECT_EQ(overlay->Effect().Direction, ktd_Left);
    EXPECT_EQ(overlay->Effect().Duration, 200);
    EXPECT_EQ(overlay->Effect().SmoothBand, 10);
    // Here the overlay is a child of the grabbed widget and would be in the picture. It is hidden
    // just long enough to take the moved bar alone.
    overlay->hide();
    const QImage after = Picture(bound->grab());
    overlay->show();
    ASSERT_NE(before, after);
    EXPECT_EQ(OverlayAt(*overlay, 0), before);
    EXPECT_EQ(OverlayAt(*overlay, 1), after);
    // Half way the edge stands in the middle: the right part is new, the left part old, with
    // the soft band just left of the edge.
    const QImage half = OverlayAt(*overlay, 0.5);
    // Of the 150 pixels, columns 75 to 149 have to be new at half progress. On the left only
    // columns 0 to 59 are compared, because the soft band of 10 pixels ends at the edge and mixes
    // both pictures there.
    EXPECT_EQ(half.copy(75, 0, 75, half.height()), after.copy(75, 0, 75, after.height()));
    EXPECT_EQ(half.copy(0, 0, 60, half.height()), before.copy(0, 0, 60, before.height()));
    // The next click ends this wipe and starts its own.
    QTest::mouseClick(Window->BTMethRight, Qt::LeftButton);
    EXPECT_EQ(Window->MethodIconPanel->x(), 0);
    // The guarded pointer becomes null if the first overlay is already deleted, so it can be
    // tested either way. The check that follows then only asks that a different overlay is
    // running.
    EXPECT_TRUE(overlay.isNull() || !overlay->Running());
    ASSERT_NE(Window->KOM_RunningTransition(), nullptr);
    EXPECT_NE(Window->KOM_RunningTransition(), overlay.data());
    Window->KOM_FinishTransition();
    EXPECT_EQ(Window->KOM_RunningTransition(), nullptr);
}

TEST_F(MainFormCommandsTest, TheMethodListsShadowPanelIsWhite)
{
    // A widget fills its area with the palette colour only if this flag is set, so the colour
    // alone would not prove a white panel.
    EXPECT_TRUE(Window->PN_MethodShadow->autoFillBackground());
    EXPECT_EQ(Window->PN_MethodShadow->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(MainFormCommandsTest, TheBarHasOneIconPerOpenMethodAndScrolls)
{
    Open(A);
    Open(B);
    ProcessEvents();
    ASSERT_EQ(Methods().ActiveNoModalMethods.size(), 2);
    EXPECT_EQ(Window->MethodIconPanel->width(), 91 * 2 + 5);
    const QStringList order = Methods().ActiveNoModalMethods;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const int ident = order.at(i).toInt();
        // The left edge of the icon, from which its parts are placed. For the second icon x is 91,
        // so the frame starts at 96, the button at 97 and the close button at 150.
        const int x = 91 * i;
        QWidget* frame = BarChild(Q("MethodHighlight") + QString::number(ident));
        QWidget* button = BarChild(Q("MethodButton") + QString::number(ident));
        QWidget* close = BarChild(Q("MethodClose") + QString::number(ident));
        ASSERT_TRUE(frame && button && close);
        EXPECT_EQ(frame->geometry(), QRect(x + 5, 0, 76, 52));
        EXPECT_EQ(button->geometry(), QRect(x + 6, 1, 50, 50));
        EXPECT_EQ(close->geometry(), QRect(x + 59, 1, 18, 18));
        EXPECT_EQ(button->property("Tag").toInt(), ident);
        // The sign tells the two buttons of an icon apart: for ident 184 the window button carries
        // 184 and the close button -184.
        EXPECT_EQ(close->property("Tag").toInt(), -ident);
        EXPECT_EQ(close->toolTip(), Q("Close"));
        EXPECT_EQ(!frame->isHidden(), i == 0) << "the shown window comes first, highlighted";
    }
    // Command 49 highlights the other one.
    const int other = order.at(1).toInt();
    // Takes the second entry of the bar, whichever window that is, since the first one is
    // highlighted already and would show no change.
    Command(49, other);
    EXPECT_FALSE(BarChild(Q("MethodHighlight") + QString::number(other))->isHidden());
    EXPECT_TRUE(BarChild(Q("MethodHighlight") + order.at(0))->isHidden());
    // The close button closes its window.
    QTest::mouseClick(static_cast<QToolButton*>(BarChild(Q("MethodClose") + QString::number(other))), Qt::LeftButton);
    ProcessEvents();
    EXPECT_EQ(Window->FindMethodForm(TMethodIdent(other)), nullptr);
    EXPECT_EQ(Methods().ActiveNoModalMethods.size(), 1);
    // Scrolling: a narrow bound shows the buttons, each click moves by 75, a wider bound
    // takes the panel back.
    Open(B == TMethodIdent(other) ? B : A);
    // The window closed above, A or B, has just been opened again. C adds the third icon, so the
    // bar is 278 wide once more.
    Open(C);
    ProcessEvents();
    ASSERT_EQ(Window->MethodIconPanel->width(), 91 * 3 + 5);
    Window->PNMethodScrollBound->setFixedWidth(150);
    ProcessEvents();
    EXPECT_FALSE(Window->BTMethLeft->isHidden());
    EXPECT_TRUE(Window->BTMethLeft->isEnabled());
    // The bar still stands at 0, so there is nothing to move back to. The button becomes usable
    // once the bar has been moved.
    EXPECT_FALSE(Window->BTMethRight->isEnabled());
    QTest::mouseClick(Window->BTMethLeft, Qt::LeftButton);
    EXPECT_EQ(Window->MethodIconPanel->x(), -75);
    QTest::mouseClick(Window->BTMethLeft, Qt::LeftButton);
    // The bar is 128 pixels wider than the bound, yet the second step goes to -150: a click moves
    // by the full 75 and does not stop at the end of the bar.
    EXPECT_EQ(Window->MethodIconPanel->x(), -150);
    EXPECT_TRUE(Window->BTMethRight->isEnabled());
    QTest::mouseClick(Window->BTMethRight, Qt::LeftButton);
    EXPECT_EQ(Window->MethodIconPanel->x(), -75);
    Window->PNMethodScrollBound->setFixedWidth(400);
    ProcessEvents();
    // With 400 pixels the whole bar fits. It has to return from -75 to 0, because the buttons that
    // could move it back are now hidden.
    EXPECT_EQ(Window->MethodIconPanel->x(), 0);
    EXPECT_TRUE(Window->BTMethLeft->isHidden());
}

TEST_F(MainFormCommandsTest, AnIconOfTheOtherTreesMethodSwitchesThePageUnlessRefused)
{
    Open(C);   // a method of the system tree
    Open(A);
    ProcessEvents();
    // A was opened last and belongs to both trees, so the first page is the active one although
    // the window of C is open as well.
    ASSERT_EQ(Window->MainPageControl->currentIndex(), 0);
    auto* button = static_cast<QToolButton*>(BarChild(Q("MethodButton") + QString::number(int(C))));
    ASSERT_NE(button, nullptr);
    TKOMTestMethod::RefuseNodeChange = true;
    QTest::mouseClick(button, Qt::LeftButton);
    ProcessEvents();
    EXPECT_EQ(Window->MainPageControl->currentIndex(), 0);
    // A refusal has to stop the whole action: neither the page nor the shown window may change.
    EXPECT_EQ(Window->ContainerCurrentForm(), Window->FindMethodForm(A));
    TKOMTestMethod::RefuseNodeChange = false;
    // Fetched again because the events in between may have rebuilt the bar, which would leave the
    // earlier pointer dangling.
    button = static_cast<QToolButton*>(BarChild(Q("MethodButton") + QString::number(int(C))));
    QTest::mouseClick(button, Qt::LeftButton);
    ProcessEvents();
    EXPECT_EQ(Window->MainPageControl->currentIndex(), 1);
    EXPECT_EQ(Window->ContainerCurrentForm(), Window->FindMethodForm(C));
}

// ---- Menus

TEST_F(MainFormCommandsTest, TheLanguageSwitchStoresTheIdAndRefreshesInOrder)
{
    // With exactly one window open, the entry "window language" has to appear exactly once per
    // switch.
    Open(A);
    Window->BuildFileMenu();
    QList<QAction*> items;
    for (int i = 1; i <= 5; ++i) {
        QAction* item = Window->FilePopup->findChild<QAction*>(Q("CmdFileLanguage") + QString::number(i));
        ASSERT_NE(item, nullptr) << i;
        items.append(item);
    }
    QList<int> tags;
    for (const QAction* item : items)
        tags.append(item->data().toInt());
    EXPECT_EQ(tags, (QList<int>{7, 9, 12, 25, 16}));
    EXPECT_EQ(items[0]->text(), Q("German"));
    EXPECT_EQ(items[4]->text(), Q("Italian"));
    // The steps of the main window go into the same log as the entries of the method windows, so
    // one comparison covers the order across both.
    Window->OnLanguageStep = [](const QString& step) { Log().append(step); };
    struct TRow {
        int Item;
        quint8 Index;
    };
    // The stored id and the language index are two different numbers: the third item stores 12 and
    // selects index 3. The rows go through all five items, ending with the one whose id is 9.
    for (const TRow& row : {TRow{0, 0}, TRow{2, 3}, TRow{3, 4}, TRow{4, 5}, TRow{1, 1}}) {
        SCOPED_TRACE(row.Item);
        Log().clear();
        items[row.Item]->trigger();
        EXPECT_EQ(UserLanguageIndex(), row.Index);
        EXPECT_EQ(ReadSystemRegistryInteger(KolvexSystemKey, QString(), Q("UserLId"), -1), tags[row.Item]);
        EXPECT_EQ(Log(), (QStringList{Q("structures and grid texts"), Q("object types"), Q("palettes"),
                                      Q("captions"), Q("node names"), Q("window language"), Q("method windows"),
                                      Q("method list"), Q("active methods"), Q("help")}))
            << "each window once, after the node names";
    }
    // Takes the hook off before the languages are set directly, so no further steps are logged.
    Window->OnLanguageStep = {};
    // Stored ids of languages without a menu item keep their language.
    for (const auto& [id, index] : {std::pair{10, 8}, std::pair{31, 7}}) {
        WriteSystemRegistryInteger(KolvexSystemKey, QString(), Q("UserLId"), id);
        // Reads the id just written and derives the index from it: 10 gives 8 and 31 gives 7,
        // although no menu item offers either.
        TKClass_StringResources::SetUserLanguageFromRegistry();
        EXPECT_EQ(UserLanguageIndex(), index);
    }
    // The language is held statically and would carry over into later tests, so it is set back to
    // the id 9.
    TKClass_StringResources::SetUserLanguage(9);
}

TEST_F(MainFormCommandsTest, RecentProjectsOpenTheirProjectOrSayWhatIsMissing)
{
    TPJO_Database* database = OpenDatabase(Q("NodeDB"));
    ASSERT_NE(database, nullptr);
    TKOwned<TKClass_ProjectParams> params = CreateProject(*database, Q("P1"), Q("Harbour"));
    // Closed again, so that the click on the history entry has to open the database itself.
    database->KDO_CloseDataBase();
    TStringList& history = ProgramConfig()->ProjectHistoryList;
    history.Clear();
    // The second field names the database, the third identifies the project and the fourth is its
    // caption. The menu shows the caption, while the node is searched by the third field.
    history.Add(Q("0,NodeDB,P1,Harbour"));
    history.Add(Q("0,Missing,P2,Lost"));
    history.Add(Q("0,NodeDB,P9,Gone"));
    Window->BuildFileMenu();
    QStringList names;
    for (const QAction* action : Window->FilePopup->actions())
        names.append(action->objectName());
    // History entries are numbered from 1 in the order of the list. The two entries whose targets
    // do not exist are listed as well, as their absence is noticed only on the click.
    EXPECT_EQ(names, (QStringList{Q("CmdFileHist1"), Q("CmdFileHist2"), Q("CmdFileHist3"), Q("CmdFileHistBreak"),
                                  Q("CmdFileLanguage"), Q("CmdFileLanguageBreak"), Q("CmdFileHelp"),
                                  Q("CmdFileHelpBreak"), Q("CmdFileClose")}));
    EXPECT_EQ(Window->FilePopup->actions().at(0)->text(), Q("1 -  Harbour"));
    EXPECT_EQ(Window->FilePopup->actions().at(8)->text(), Q("E&xit"));
    // Found: the project node is selected.
    Window->FileMenuHistClick(1);
    ProcessEvents();
    TKOMDB_Project* project = Root().SearchProjektKnoten(Q("P1"));
    ASSERT_NE(project, nullptr);
    EXPECT_TRUE(project->TreeViewUI_NodeIsSelected());
    // The database and the project that are missing (the opened project went to the front of
    // the history).
    history.Clear();
    // The number given to FileMenuHistClick() is a position in this list, so the entries are set
    // anew in a known order: 1 is the missing database, 2 the missing project.
    history.Add(Q("0,Missing,P2,Lost"));
    history.Add(Q("0,NodeDB,P9,Gone"));
    TModalDialogDriver driver;
    // One answer for each message, arranged beforehand and used in this order.
    driver.ExpectClick(Q("OK"));
    driver.ExpectClick(Q("OK"));
    Window->FileMenuHistClick(1);
    // Turns an exception into a failure that shows its text, and lets the checks below still run.
    try {
        Window->FileMenuHistClick(2);
    } catch (const std::exception& e) {
        ADD_FAILURE() << GetErrorText(e, false).toStdString();
    }
    ProcessEvents();
    ASSERT_EQ(driver.Records().size(), 2);
    EXPECT_EQ(driver.Records()[0].Text, Q("The database 'Missing' could not be found."));
    EXPECT_EQ(driver.Records()[0].Title, Q("Kolvex-System"));
    // The message names the project by its caption, Gone, and not by the P9 used to look for it.
    // The database NodeDB exists, so this case gets past the first message.
    EXPECT_EQ(driver.Records()[1].Text, Q("The project'Gone' could not be found."));
    EXPECT_EQ(driver.Records()[1].Title, Q("Kolvex-System"));
}

TEST_F(MainFormCommandsTest, TheInfoMenuNamesTheProtocolStateAndTheStartButtonExpandsTheTree)
{
    InitKDOSQLTrace();
    Window->BuildInfoMenu();
    QAction* sql = Window->InfoPopup->findChild<QAction*>(Q("CmdInfoSQL"));
    ASSERT_NE(sql, nullptr);
    EXPECT_EQ(sql->text(), Q("Start SQL-protocol..."));
    KDO_TraceStart();
    // The text is chosen while the menu is built, so the menu has to be built again after the
    // trace has started. The action is then looked up anew, since the old one may be gone.
    Window->BuildInfoMenu();
    EXPECT_EQ(Window->InfoPopup->findChild<QAction*>(Q("CmdInfoSQL"))->text(), Q("Stop SQL-protocol..."));
    KDO_TraceSave(QString());
    FreeKDOSQLTrace();
    // The start button expands the active page's root.
    QTreeWidgetItem* root = Window->DB_TreeView->topLevelItem(0);
    // Collapsed on purpose, as a root that is already open would pass without the click having
    // done anything.
    root->setExpanded(false);
    QTest::mouseClick(Window->TB_Start, Qt::LeftButton);
    ProcessEvents();
    EXPECT_TRUE(root->isExpanded());
}

} // namespace
} // namespace MainFormCommands_test

#include "MainFormCommands_test.moc"
