// The user's database connections on the real main window: the names the create and change
// windows accept, what they store (existing files, a new SQLite project database made only on
// OK, connection strings, read-only), renaming with every value and the duplicate mark, the
// connection test, and the delete window with and without its file.

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigDatabase.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "db/connection/KDO_ConnectionString.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Database.h"
#include "db/project/TK_Databases.h"
#include "manager/DatabaseTreeCommands.h"
#include "manager/KolvexProjectDatabase.h"
#include "manager/MainForm.h"
#include "manager/TMethDatabaseCreateConnection.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "tests/manager/nodes/KOMNodes_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

namespace TMethDatabaseCreateConnection_test {
namespace {

// Opens the create, change and delete windows without a blocking modal loop, so a test can fill in
// fields, press buttons and look at the window between steps. Connections are prepared directly in
// the settings with AddUserConnection, then Root() reads them into the tree once, and Open puts a
// window on one of the nodes. Message boxes and file dialogs that follow a click are answered by
// actions queued on Driver beforehand. Outcomes are compared in four places: the settings, the
// database list, the tree and the file system.
QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// The settings branch that holds one section per user connection, named after the connection.
const QString kKey = QStringLiteral("Database");

// Message boxes wrap their text: texts are compared without white space.
QString bare(QString Text)
{
    return Text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// The exact text the window is expected to store for an SQLite file; read-only connections add
// ";MODE=Share Deny Write" behind it.
QString SqliteConnection(const QString& File)
{
    return Q("Provider=OLESQLite.SQLiteSource.1;Data Source=") + File;
}

// Chooses the file in Qt's own file dialog as a user types its name.
void ChooseFile(QWidget* Dialog, const QString& Path)
{
    // A dialog of the operating system is not a QFileDialog widget, so this helper relies on Qt's
    // own dialog being used. The edit and the button box are found by the object names Qt gives
    // them.
    auto* fileDialog = qobject_cast<QFileDialog*>(Dialog);
    ASSERT_NE(fileDialog, nullptr);
    const QFileInfo info(Path);
    fileDialog->setDirectory(info.absolutePath());
    auto* edit = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(info.fileName());
    auto* box = fileDialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(box, nullptr);
    // The button box holds either Save or Open depending on the dialog's mode, and asking for the
    // one it does not have returns null.
    QPushButton* accept = box->button(fileDialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                          : QDialogButtonBox::Open);
    ASSERT_NE(accept, nullptr);
    // Clicked after the driver's action returns, so that the driver also answers a question
    // the dialog asks on it.
    QTimer::singleShot(0, accept, [accept] { QTest::mouseClick(accept, Qt::LeftButton); });
}

// A click on the radio button's indicator (its centre may lie beyond its text).
void ClickRadio(QRadioButton* Button)
{
    QTest::mouseClick(Button, Qt::LeftButton, {}, QPoint(8, Button->height() / 2));
}

// Chooses the name filter of the file's extension first, as a user would.
void ChooseFileOfItsKind(QWidget* Dialog, const QString& Path)
{
    auto* fileDialog = qobject_cast<QFileDialog*>(Dialog);
    ASSERT_NE(fileDialog, nullptr);
    // "Existing.sqlite" gives "*.sqlite" and "old.mdb" gives "*.mdb"; the first filter containing
    // the pattern is chosen. If none matches, the current filter stays.
    const QString pattern = Q("*.") + QFileInfo(Path).suffix();
    for (const QString& filter : fileDialog->nameFilters()) {
        if (filter.contains(pattern, Qt::CaseSensitive)) {
            fileDialog->selectNameFilter(filter);
            break;
        }
    }
    // The dialog lists the folder anew for the filter before the name is typed.
    QTest::qWait(200);
    ChooseFile(Dialog, Path);
}

// Adds to the node fixture the connection commands, a list of opened windows to free, and short
// ways to write and read stored connections.
class ConnectionCommandsTest : public KOMNodeTest {
protected:
    void SetUp() override
    {
        KOMNodeTest::SetUp();
        RegisterDatabaseTreeMethods(Window->MethodHandler());
    }
    void TearDown() override
    {
        // The windows were created with the main window as their argument, so they are freed while
        // it still exists, before the base teardown.
        for (TKolvexMethodForm* form : FForms)
            form->Free();
        FForms.clear();
        KOMNodeTest::TearDown();
    }

    // User connections of the registry join the list; the root is expanded afterwards.
    TKOMDB_Databases& Root()
    {
        // The refresh happens once, on the first call of Root() or Node(). Connections written
        // with AddUserConnection therefore have to be in place before that, or the tree does not
        // show them. Later calls do not refresh, so nodes that appear or vanish afterwards are the
        // work of the windows under test.
        if (!FExpanded) {
            GetDatabases()->RefreshConfigDataBases();
            Window->KOMDB_Databases()->TreeViewUI_ExpandNode(false);
            ProcessEvents();
            FExpanded = true;
        }
        return *Window->KOMDB_Databases();
    }
    TKOMDB_Database* Node(const QString& Name) { return Root().FindDatabaseByName(Name); }
    static void AddUserConnection(const QString& Name, const QString& Connection)
    {
        // Writes the setting past the window, so tests of the change and delete windows do not
        // depend on creating to work.
        WriteSystemRegistryString(kKey, Name, Q("ADOConnection"), Connection);
    }
    static QString Stored(const QString& Name, const char* Value)
    {
        // The default "<missing>" keeps an absent value apart from one stored as empty text.
        return ReadSystemRegistryString(kKey, Name, Q(Value), Q("<missing>"));
    }

    // The window on the node, shown as the method handler shows it; false when it refuses.
    template <class T>
    T* Open(TK_Kolvex* Node, bool* Accepted = nullptr)
    {
        auto* form = static_cast<T*>(TKolvexMethodForm::CreateMethodForm(MethodClassOf<T>(), Window, nullptr));
        // Entered in the list at once, so the window is freed in TearDown even if the test stops
        // early.
        FForms.append(form);
        // Marked as modal, but shown below with show(), which returns immediately. The test can go
        // on pressing buttons, and ModalResult tells whether the window would have closed.
        form->MShowType = CWS_Modal;
        // The window is shown and returned even if it refuses the node; a caller that cares about
        // the refusal has to pass Accepted.
        const bool accepted = form->TreeViewChange(Node);
        if (Accepted)
            *Accepted = accepted;
        form->show();
        ProcessEvents();
        return form;
    }
    // Presses the button; each message box that follows is recorded and closed with its first
    // button (or the caption given).
    void Press(QPushButton* Button, const QStringList& Answers = {})
    {
        // Answers are queued in the order in which the boxes will appear, one caption per box.
        // Without answers exactly one box is expected. A click that raises no box, or opens a file
        // dialog, is therefore sent with QTest::mouseClick directly.
        for (const QString& answer : Answers)
            Driver.ExpectClick(answer);
        if (Answers.isEmpty())
            Driver.Expect([](QWidget* dialog, const TModalDialogRecord& record) {
                TModalDialogDriver::ClickButton(dialog, record.Buttons.value(0));
            });
        QTest::mouseClick(Button, Qt::LeftButton);
        ProcessEvents();
    }
    // The text of the latest recorded dialog, whatever raised it; empty as long as there was none.
    QString LastBoxText() const { return Driver.Records().isEmpty() ? QString() : Driver.Records().last().Text; }

    TModalDialogDriver Driver{2000};

private:
    QList<TKolvexMethodForm*> FForms;
    bool FExpanded = false;
};


// The suffix is cut at the last bracket together with the white space before it, so "Site [A] [2]"
// becomes "Site [A]". A name that is not a duplicate keeps its bracket, and a duplicate without
// one stays as it is.
TEST(KOMDBStoredConnectionName, IsTheTextBeforeTheLastBracketForDuplicatesOnly)
{
    struct Row {
        const char* Name;
        bool Duplicate;
        const char* Stored;
    };
    const Row rows[] = {
        {"X [1]", true, "X"},
        {"X [12]", true, "X"},
        {"Site [A] [2]", true, "Site [A]"},
        {"X  \t[1]", true, "X"},
        {"X [1]", false, "X [1]"},
        {"Plain", true, "Plain"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(KOMDB_StoredConnectionName(Q(row.Name), row.Duplicate), Q(row.Stored)) << row.Name;
}

// Types each name into a fresh create window and checks either the refusal or everything a
// successful creation leaves behind.
TEST_F(ConnectionCommandsTest, NamesAreCheckedTrimmedAndKeptAsOneSettingsKey)
{
    struct Row {
        const char* Typed;
        quint16 Message;      // 0: accepted
        const char* Stored;
    };
    // Blank names give 7668, a backslash or colon gives 3071, and the name of the existing NodeDB
    // gives 7682 in either case. Outer blanks are trimmed and a slash is allowed.
    const Row rows[] = {
        {"", 7668, ""},
        {"   ", 7668, ""},
        {"Test\\1", 3071, ""},
        {"C:", 3071, ""},
        {"NodeDB", 7682, ""},
        {"nodedb", 7682, ""},
        {"  Fresh  ", 0, "Fresh"},
        {"Site/North", 0, "Site/North"},
    };
    const QString connection = Q("Provider=MSDASQL;Data Source=dbhost");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Typed);
        auto* form = Open<TMethDatabaseCreateConnection>(&Root());
        EXPECT_EQ(form->FModus, TMethDatabaseCreateConnection::Modus_Create);
        // The connection-string variant needs no database file, so the outcome depends on the name
        // alone.
        ClickRadio(form->RdB_ADOConnection);
        ASSERT_TRUE(form->Pan_ADOConnection->isVisible());
        form->P2_EdtDBName->setText(Q(row.Typed));
        form->P2_EdtConnectionString->setText(connection);
        const qsizetype before = Driver.Records().size();
        Press(form->BtnOK);
        // Exactly one box follows in both cases, an error or the confirmation, and both carry the
        // window's title.
        ASSERT_EQ(Driver.Records().size(), before + 1);
        const TModalDialogRecord box = Driver.Records().last();
        EXPECT_EQ(box.Title, MessageText(7672));
        if (row.Message) {
            // Message 3071 has a placeholder for the forbidden characters; it is filled with a
            // backslash and a colon before comparing.
            const QString expected =
                row.Message == 3071 ? MessageText(3071).replace(Q("%s"), Q("\\:")) : MessageText(row.Message);
            EXPECT_EQ(box.Text.simplified(), expected.simplified());
            EXPECT_EQ(form->ModalResult(), mrNone) << "the window stays open";
            continue;
        }
        // The confirmation shows the name as stored: "  Fresh  " was typed and "Fresh" is
        // reported.
        EXPECT_EQ(box.Text.simplified(), MessageText(3070).replace(Q("%s"), Q(row.Stored)).simplified());
        EXPECT_EQ(form->ModalResult(), mrOk);
        EXPECT_EQ(Stored(Q(row.Stored), "ADOConnection"), connection);
        // Empty and not "<missing>": the value is written even when no configuration file was
        // chosen.
        EXPECT_EQ(Stored(Q(row.Stored), "DBConfigFile"), QString());
        // Listed at once, and the node is the one selected afterwards.
        TKOMDB_Database* node = Node(Q(row.Stored));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(form->DBNode, node);
        bool focus = false;
        form->ExecuteModalOK(focus);
        // Called by hand because Open does not run the window as the method handler would; this
        // step selects the new node and asks for the focus.
        EXPECT_TRUE(focus);
        EXPECT_EQ(Window->KOM_GetSelectedNode(), node);
        // The name with "/" stays one key: a fresh list finds it under its own name.
        TStringList keys;
        // Lists the sections directly below the key; "Site/North" has to appear as one name and
        // not be split at the slash.
        ReadSystemRegistrySections(kKey, keys);
        EXPECT_GE(keys.IndexOf(Q(row.Stored)), 0);
    }
    EXPECT_TRUE(Driver.Unexpected().isEmpty());
    // Creating keeps the list where it is instead of jumping to the default database.
    EXPECT_TRUE(ProgramConfig()->GetConfigDatabase()->IgnoreDefaultDatabase());
}

TEST_F(ConnectionCommandsTest, TheRefusedAndAcceptedNodes)
{
    AddUserConnection(Q("Mine"), Q("Provider=MSDASQL;Data Source=dbhost"));
    // Starts as true, so the first refusal has to have been written by Open.
    bool accepted = true;
    // A node that is neither the list nor a database; both windows must turn it down.
    TKOMTestNode* stranger = TKOMTestNode::Add(Root(), komnk_Other, Q("stranger"));
    ASSERT_NE(stranger, nullptr);
    Open<TMethDatabaseCreateConnection>(stranger, &accepted);
    EXPECT_FALSE(accepted);
    Open<TMethDatabaseDeleteConnection>(stranger, &accepted);
    EXPECT_FALSE(accepted);
    // The list itself accepts the create window but not the delete window, which needs a single
    // connection.
    Open<TMethDatabaseDeleteConnection>(&Root(), &accepted);
    EXPECT_FALSE(accepted);
    // On a database node the same window class works in change mode, with its own title and help
    // text.
    auto* change = Open<TMethDatabaseCreateConnection>(Node(Q("Mine")), &accepted);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(change->FModus, TMethDatabaseCreateConnection::Modus_Change);
    EXPECT_EQ(change->windowTitle(), MessageText(7679));
    EXPECT_EQ(change->LBHelp->text(), MessageText(7688));
}

TEST_F(ConnectionCommandsTest, ChangeModeShowsTheStoredConnection)
{
    const QString file = TestFolder + Q("Site.sqlite");
    struct Row {
        const char* Name;
        QString Connection;
        QString Config;
        bool FilePanel;
        bool ReadOnly;
    };
    // File providers open in the file panel, others in the connection-string panel. The
    // "mode=share deny write" in small letters must still tick read-only. The server row carries
    // the mode as well, but there it is just part of the shown text.
    const Row rows[] = {
        {"FileRW", SqliteConnection(file), QString(), true, false},
        {"FileRO", SqliteConnection(file) + Q(";mode=share deny write"), Q("/etc/site.ini"), true, true},
        {"Jet", Q("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/data/old.mdb"), QString(), true, false},
        {"Server", Q("Provider=MSDASQL;Data Source=dbhost;MODE=Share Deny Write"), Q("/etc/server.ini"), false, false},
    };
    // All four connections are written before the first Node() call, because the tree is filled
    // only once.
    for (const Row& row : rows) {
        AddUserConnection(Q(row.Name), row.Connection);
        WriteSystemRegistryString(kKey, Q(row.Name), Q("DBConfigFile"), row.Config);
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        auto* form = Open<TMethDatabaseCreateConnection>(Node(Q(row.Name)));
        EXPECT_EQ(form->P1_EdtDBName->text(), Q(row.Name));
        // Both panels carry the name, so switching between the two kinds does not lose it.
        EXPECT_EQ(form->P2_EdtDBName->text(), Q(row.Name));
        EXPECT_EQ(form->RdB_AccessDB->isChecked(), row.FilePanel);
        EXPECT_EQ(form->Pan_AccessDB->isVisible(), row.FilePanel);
        // An empty setting is shown as the window's text for "no file", not as an empty label.
        const QString config = row.Config.isEmpty() ? TMethDatabaseCreateConnection::NoConfigFileText() : row.Config;
        if (row.FilePanel) {
            EXPECT_TRUE(form->RdB_DBSelect->isChecked());
            EXPECT_EQ(form->Lab_DBSelect->text(),
                      KDO_ConnectionStringValue(row.Connection, TKDOConnectionParts::DataSourceName));
            EXPECT_EQ(form->CBReadOnly->isChecked(), row.ReadOnly);
            EXPECT_EQ(form->P1_LabIniFile->text(), config);
        } else {
            // The string is shown unchanged, including its MODE part.
            EXPECT_EQ(form->P2_EdtConnectionString->text(), row.Connection);
            EXPECT_EQ(form->P2_LabIniFile->text(), config);
        }
    }
}

TEST_F(ConnectionCommandsTest, RenamingMovesEveryValueAndClearsTheDuplicateMark)
{
    // A user connection of the system database's name is listed as "NodeDB [1]"; its settings
    // stay under "NodeDB".
    const QString connection = Q("Provider=MSDASQL;Data Source=dbhost");
    AddUserConnection(Q("NodeDB"), connection);
    WriteSystemRegistryString(kKey, Q("NodeDB"), Q("DBConfigFile"), Q("/etc/a.ini"));
    WriteSystemRegistryInteger(kKey, Q("NodeDB"), Q("ShowProjectList"), 0);
    WriteSystemRegistryString(kKey, Q("NodeDB"), Q("VisualDefinition"), Q("ID --- Name"));
    TKOMDB_Database* duplicate = Node(Q("NodeDB [1]"));
    ASSERT_NE(duplicate, nullptr);
    ASSERT_TRUE(duplicate->GetPPJO_Database()->DuplicateName);

    auto* form = Open<TMethDatabaseCreateConnection>(duplicate);
    // The window works with the name under which the settings are stored, so the "[1]" added for
    // the list is already gone here.
    EXPECT_EQ(form->OriName, Q("NodeDB"));
    EXPECT_EQ(form->P2_EdtConnectionString->text(), connection);
    // Unchanged: refused with 3012, nothing moved.
    Press(form->BtnOK);
    EXPECT_EQ(LastBoxText().simplified(), MessageText(3012).simplified());
    EXPECT_EQ(form->ModalResult(), mrNone);
    // The refused attempt must leave the stored connection where it was.
    EXPECT_EQ(Stored(Q("NodeDB"), "ADOConnection"), connection);

    form->P2_EdtDBName->setText(Q(" Renamed "));
    Press(form->BtnOK);
    EXPECT_EQ(LastBoxText().simplified(), MessageText(3075).replace(Q("%s"), Q("Renamed")).simplified());
    EXPECT_EQ(Driver.Records().last().Title, MessageText(7679));
    EXPECT_EQ(form->ModalResult(), mrOk);
    // The old section has to disappear as a whole; a leftover would show up as a second connection
    // at the next refresh.
    EXPECT_FALSE(SystemRegistrySectionExists(kKey, Q("NodeDB")));
    EXPECT_EQ(Stored(Q("Renamed"), "ADOConnection"), connection);
    EXPECT_EQ(Stored(Q("Renamed"), "DBConfigFile"), Q("/etc/a.ini"));
    // Read with -1 as default, so the expected 0 proves that the number was moved and is not just
    // absent.
    EXPECT_EQ(ReadSystemRegistryInteger(kKey, Q("Renamed"), Q("ShowProjectList"), -1), 0);
    EXPECT_EQ(Stored(Q("Renamed"), "VisualDefinition"), Q("ID --- Name"));
    // The entry, its database and its node carry the new name; the mark is gone.
    TPJO_Database* database = GetDatabases()->FindDataBase(Q("Renamed"));
    ASSERT_NE(database, nullptr);
    EXPECT_FALSE(database->DuplicateName);
    EXPECT_EQ(database->DatabaseName(), Q("Renamed"));
    // User name and password are expected as a single blank, not as empty strings.
    EXPECT_EQ(database->UserName(), Q(" "));
    EXPECT_EQ(database->Password(), Q(" "));
    // The text is read through the node taken before the rename: it is relabelled in place and not
    // replaced by a new one.
    EXPECT_EQ(TKOMTestTree::Item(*duplicate)->text(0), Q("Renamed"));
    EXPECT_TRUE(Driver.Unexpected().isEmpty());
}

TEST_F(ConnectionCommandsTest, ExistingFilesAreStoredByTheirKindAndReadOnlyMode)
{
    const QString sqlite = PrepareDatabaseFile(Q("Existing"));
    // The content is no database at all. It is accepted because the kind, and with it the Jet
    // provider, follows from the file's extension.
    const QString access = TestFolder + Q("old.mdb");
    {
        QFile file(access);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not really");
    }
    struct Row {
        const char* Name;
        QString File;
        bool ReadOnly;
        QString Connection;
    };
    const Row rows[] = {
        {"Lite", sqlite, false, SqliteConnection(sqlite)},
        {"LiteRO", sqlite, true, SqliteConnection(sqlite) + Q(";MODE=Share Deny Write")},
        {"Old", access, true, Q("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + access + Q(";MODE=Share Deny Write")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        auto* form = Open<TMethDatabaseCreateConnection>(&Root());
        ASSERT_TRUE(form->Pan_AccessDB->isVisible());
        // Choosing an existing file is the preset, so the button for creating one is disabled.
        EXPECT_TRUE(form->Btn_DBSelect->isEnabled());
        EXPECT_FALSE(form->Btn_DBCreate->isEnabled());
        // Without a file the window says so and stays open.
        form->P1_EdtDBName->setText(Q(row.Name));
        Press(form->BtnOK);
        EXPECT_EQ(LastBoxText().simplified(), MessageText(7659).simplified());
        // The path is copied into the action, which runs only after the click below has opened the
        // dialog.
        Driver.Expect([file = row.File](QWidget* dialog, const TModalDialogRecord&) { ChooseFileOfItsKind(dialog, file); });
        QTest::mouseClick(form->Btn_DBSelect, Qt::LeftButton);
        ProcessEvents();
        EXPECT_EQ(form->Lab_DBSelect->text(), row.File);
        form->CBReadOnly->setChecked(row.ReadOnly);
        Press(form->BtnOK);
        EXPECT_EQ(form->ModalResult(), mrOk);
        // The same SQLite file is stored twice under different names; only the ticked read-only
        // box adds the MODE part.
        EXPECT_EQ(Stored(Q(row.Name), "ADOConnection"), row.Connection);
        EXPECT_NE(Node(Q(row.Name)), nullptr);
    }
    EXPECT_TRUE(Driver.Unexpected().isEmpty());
}

TEST_F(ConnectionCommandsTest, ANewProjectDatabaseIsMadeOnlyOnOKAndNeverOverAnExistingFile)
{
    const QString existing = PrepareDatabaseFile(Q("Keep"));
    // The bytes before the attempt, compared afterwards to show that the existing file was neither
    // replaced nor changed.
    const QByteArray keptBytes = [&] {
        QFile file(existing);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    auto* form = Open<TMethDatabaseCreateConnection>(&Root());
    ClickRadio(form->RdB_DBCreate);
    EXPECT_TRUE(form->Btn_DBCreate->isEnabled());
    EXPECT_FALSE(form->Btn_DBSelect->isEnabled());
    EXPECT_TRUE(form->RdB_CreateSQLite->isChecked());
    form->P1_EdtDBName->setText(Q("Brand"));
    Press(form->BtnOK);
    // OK without a chosen target is refused with 7660, the counterpart of 7659 for an existing
    // file.
    EXPECT_EQ(LastBoxText().simplified(), MessageText(7660).simplified());

    // An existing target: Qt's dialog asks to replace it, the window refuses it all the same.
    Driver.Expect([existing](QWidget* dialog, const TModalDialogRecord&) { ChooseFile(dialog, existing); });
    // Answers the question Qt's dialog asks about replacing the file.
    Driver.Expect([](QWidget* dialog, const TModalDialogRecord& record) {
        TModalDialogDriver::ClickButton(dialog, record.Buttons.value(0));
    });
    // Answers the window's own message 3566, which follows although the first question was
    // confirmed.
    Driver.Expect([](QWidget* dialog, const TModalDialogRecord& record) {
        TModalDialogDriver::ClickButton(dialog, record.Buttons.value(0));
    });
    QTest::mouseClick(form->Btn_DBCreate, Qt::LeftButton);
    ProcessEvents();
    // The box may break a long path in the middle, so both texts are compared without white space
    // and with native separators.
    EXPECT_EQ(bare(LastBoxText()), bare(MessageText(3566).replace(Q("%s"), QDir::toNativeSeparators(existing))));
    EXPECT_EQ(form->Lab_DBCreate->text(), TMethDatabaseCreateConnection::NotSelectedText());
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), keptBytes);
    }

    // A new target is only named until OK.
    const QString target = TestFolder + Q("Brand.sqlite");
    Driver.Expect([target](QWidget* dialog, const TModalDialogRecord&) { ChooseFile(dialog, target); });
    QTest::mouseClick(form->Btn_DBCreate, Qt::LeftButton);
    ProcessEvents();
    EXPECT_EQ(form->Lab_DBCreate->text(), target);
    // Choosing a target in the save dialog must not create it yet.
    EXPECT_FALSE(QFileInfo::exists(target));
    // A cancelled save dialog puts the placeholder back.
    Driver.ExpectKey(Qt::Key_Escape);
    QTest::mouseClick(form->Btn_DBCreate, Qt::LeftButton);
    ProcessEvents();
    EXPECT_EQ(form->Lab_DBCreate->text(), TMethDatabaseCreateConnection::NotSelectedText());
    // The cancelled dialog dropped the earlier choice, so the target has to be chosen again;
    // otherwise OK would be refused with 7660 as before.
    Driver.Expect([target](QWidget* dialog, const TModalDialogRecord&) { ChooseFile(dialog, target); });
    QTest::mouseClick(form->Btn_DBCreate, Qt::LeftButton);
    ProcessEvents();

    Press(form->BtnOK);
    EXPECT_EQ(form->ModalResult(), mrOk);
    ASSERT_TRUE(QFileInfo::exists(target));
    EXPECT_FALSE(PrepareProjectDatabaseFile(target)) << "the new file has its system tables already";
    // The new database is stored like a selected one, as a plain SQLite connection without the
    // read-only part.
    EXPECT_EQ(Stored(Q("Brand"), "ADOConnection"), SqliteConnection(target));
    ASSERT_NE(Node(Q("Brand")), nullptr);
    EXPECT_TRUE(Driver.Unexpected().isEmpty());
}

TEST_F(ConnectionCommandsTest, CancelLeavesNoNewFileBehind)
{
    const QString target = TestFolder + Q("Never.sqlite");
    auto* form = Open<TMethDatabaseCreateConnection>(&Root());
    ClickRadio(form->RdB_DBCreate);
    Driver.Expect([target](QWidget* dialog, const TModalDialogRecord&) { ChooseFile(dialog, target); });
    QTest::mouseClick(form->Btn_DBCreate, Qt::LeftButton);
    ProcessEvents();
    form->P1_EdtDBName->setText(Q("Never"));
    QTest::mouseClick(form->BtnCancel, Qt::LeftButton);
    EXPECT_EQ(form->ModalResult(), mrCancel);
    // A target and a name were given, so everything needed for OK was there; Cancel must still
    // leave neither file nor section.
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_FALSE(SystemRegistrySectionExists(kKey, Q("Never")));
}

TEST_F(ConnectionCommandsTest, TheConnectionTestOpensTheStringAndStoresNothing)
{
    const QString good = SqliteConnection(PrepareDatabaseFile(Q("Good")));
    auto* form = Open<TMethDatabaseCreateConnection>(&Root());
    ClickRadio(form->RdB_ADOConnection);
    form->P2_EdtDBName->setText(Q("Probe"));
    // The blanks around the string have to be removed before it is used; ConnectionString below
    // must equal the bare text.
    form->P2_EdtConnectionString->setText(Q("  ") + good + Q("  "));
    Press(form->P2_BtnTest);
    ASSERT_FALSE(Driver.Records().isEmpty());
    EXPECT_EQ(Driver.Records().last().Title, MessageText(3073));
    EXPECT_EQ(LastBoxText().simplified(), MessageText(3074).simplified());
    EXPECT_EQ(form->ConnectionString, good);

    const QString missing = TestFolder + Q("missing.sqlite");
    form->P2_EdtConnectionString->setText(SqliteConnection(missing));
    // Called directly and not by a click, since an exception cannot be passed on through Qt's
    // event handling and would not reach this check.
    EXPECT_THROW(form->P2_BtnTestClick(), std::exception);
    EXPECT_FALSE(QFileInfo::exists(missing)) << "a test never creates a database";
    EXPECT_FALSE(SystemRegistrySectionExists(kKey, Q("Probe")));
    // Testing a connection neither closes the window nor counts as OK.
    EXPECT_EQ(form->ModalResult(), mrNone);
    // An empty string is refused before anything is opened.
    form->P2_EdtConnectionString->setText(Q("   "));
    Press(form->P2_BtnTest);
    // A string of blanks is treated as empty and answered with message 3068.
    EXPECT_EQ(LastBoxText().simplified(), MessageText(3068).simplified());
    EXPECT_TRUE(Driver.Unexpected().isEmpty());
}

TEST_F(ConnectionCommandsTest, HelpTopicsFollowModeAndKind)
{
    AddUserConnection(Q("Mine"), Q("Provider=MSDASQL;Data Source=dbhost"));
    auto* create = Open<TMethDatabaseCreateConnection>(&Root());
    create->CallHelp();
    ClickRadio(create->RdB_ADOConnection);
    create->CallHelp();
    auto* change = Open<TMethDatabaseCreateConnection>(Node(Q("Mine")));
    change->CallHelp();
    auto* remove = Open<TMethDatabaseDeleteConnection>(Node(Q("Mine")));
    remove->CallHelp();
    // In the order of the calls: creating with a file, creating with a connection string,
    // changing, and deleting.
    EXPECT_EQ(Help.Topics, (QList<qint32>{1072, 1062, 575, 576}));
}

TEST_F(ConnectionCommandsTest, IllustrationModesShowTheSampleConnection)
{
    struct Row {
        quint8 Mode;
        quint16 Caption;
        bool ConnectionPanel;
    };
    // Mode 1 shows creating with the file panel, 2 creating with the connection-string panel, and
    // 3 the title for changing with the file panel.
    const Row rows[] = {{1, 7672, false}, {2, 7672, true}, {3, 7679, false}};
    for (const Row& row : rows) {
        // Created without a main window or a node, so the samples have to come from the window
        // itself. It is not in FForms either and is freed at the end of the loop.
        auto* form = TKolvexSubForm::Create<TMethDatabaseCreateConnection>(nullptr);
        form->SetControlResources();
        form->SetHelpCtrlClassMode(row.Mode);
        form->show();
        EXPECT_EQ(form->windowTitle(), MessageText(row.Caption)) << int(row.Mode);
        EXPECT_EQ(form->Pan_ADOConnection->isVisible(), row.ConnectionPanel) << int(row.Mode);
        EXPECT_EQ(form->P1_EdtDBName->text(), Q("Kolvex-Database 1"));
        EXPECT_EQ(form->P2_EdtConnectionString->text(), Q("Provider=MSDAORA.1;Data Source=Kolvex"));
        form->Free();
    }
    auto* remove = TKolvexSubForm::Create<TMethDatabaseDeleteConnection>(nullptr);
    remove->SetHelpCtrlClassMode(1);
    remove->show();
    EXPECT_EQ(remove->LabDBName->text(), Q("Kolvex-Database 1"));
    EXPECT_EQ(remove->LabFilename->text(), Q("C:\\DATA\\KOLVEX.MDB"));
    // The file option is visible here although no connection was given to the window.
    EXPECT_TRUE(remove->CBxDeleteFile->isVisible());
    remove->Free();
}

// ---------------------------------------------------------------------------------------------
// Deleting

TEST_F(ConnectionCommandsTest, DeleteOffersTheFileOnlyForAnExistingDatabaseFile)
{
    const QString file = PrepareDatabaseFile(Q("Gone"));
    struct Row {
        const char* Name;
        QString Connection;
        bool Offered;
    };
    // The file is offered only if the data source is an existing file. A server name, a link file,
    // a missing file and a folder do not qualify.
    const Row rows[] = {
        {"WithFile", SqliteConnection(file), true},
        {"Server", Q("Provider=MSDASQL;Data Source=dbhost"), false},
        {"Link", Q("FILE NAME=/etc/site.udl"), false},
        {"NoFile", SqliteConnection(TestFolder + Q("absent.sqlite")), false},
        {"Folder", SqliteConnection(TestFolder), false},
    };
    for (const Row& row : rows)
        AddUserConnection(Q(row.Name), row.Connection);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        auto* form = Open<TMethDatabaseDeleteConnection>(Node(Q(row.Name)));
        EXPECT_EQ(form->LabDBName->text(), Q(row.Name));
        EXPECT_EQ(form->CBxDeleteFile->isVisible(), row.Offered);
        EXPECT_EQ(form->LabDeleteFile->isVisible(), row.Offered);
        EXPECT_EQ(form->LabFilename->isVisible(), row.Offered);
        // The path is kept in absolute form, and stays empty where no file is offered, so there is
        // nothing to delete in those cases.
        EXPECT_EQ(form->DBFile, row.Offered ? QFileInfo(file).absoluteFilePath() : QString());
        // Cancel is the default button, so pressing Enter by habit does not delete the connection.
        EXPECT_TRUE(form->BtnCancel->isDefault());
    }
}

TEST_F(ConnectionCommandsTest, DeleteRemovesNodeEntryKeyAndOnRequestTheFile)
{
    const QString file = PrepareDatabaseFile(Q("Doomed"));
    AddUserConnection(Q("Doomed"), SqliteConnection(file));
    AddUserConnection(Q("Server"), Q("Provider=MSDASQL;Data Source=dbhost"));
    // A second value in the section; deleting must remove the whole section and not just the
    // connection string.
    WriteSystemRegistryInteger(kKey, Q("Server"), Q("ShowProjectList"), 0);

    // Cancelling the file confirmation changes nothing.
    auto* form = Open<TMethDatabaseDeleteConnection>(Node(Q("Doomed")));
    form->CBxDeleteFile->setChecked(true);
    // Answering No to the file question stops the whole deletion, not just that of the file: node,
    // list entry, section and file are all checked to be there still.
    Press(form->BtnOK, {MsgDlgButtonCaption(mbNo)});
    const TModalDialogRecord question = Driver.Records().last();
    EXPECT_EQ(question.Title, MessageText(7683));
    // The question must name the full path of the file that would be lost; white space is ignored
    // because the box wraps long paths.
    EXPECT_TRUE(bare(question.Text).contains(bare(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()))));
    EXPECT_TRUE(bare(question.Text).contains(bare(MessageText(2102))));
    EXPECT_EQ(form->ModalResult(), mrNone);
    EXPECT_NE(Node(Q("Doomed")), nullptr);
    EXPECT_NE(GetDatabases()->FindDataBase(Q("Doomed")), nullptr);
    EXPECT_TRUE(SystemRegistrySectionExists(kKey, Q("Doomed")));
    EXPECT_TRUE(QFileInfo::exists(file));

    // The same window is used again: Yes confirms the file, and OK closes the final message 7687.
    Press(form->BtnOK, {MsgDlgButtonCaption(mbYes), MsgDlgButtonCaption(mbOK)});
    EXPECT_EQ(LastBoxText().simplified(), MessageText(7687).simplified());
    EXPECT_EQ(form->ModalResult(), mrOk);
    // The tree is not refreshed by this call, so the window itself must have removed the node.
    EXPECT_EQ(Node(Q("Doomed")), nullptr);
    EXPECT_EQ(GetDatabases()->FindDataBase(Q("Doomed")), nullptr);
    EXPECT_FALSE(SystemRegistrySectionExists(kKey, Q("Doomed")));
    EXPECT_FALSE(QFileInfo::exists(file));
    // The deleted node was open in the window; afterwards the selection rests on the list.
    EXPECT_EQ(Window->KOM_GetSelectedNode(), &Root());

    // A server connection: no question, every value of its key goes.
    const qsizetype boxes = Driver.Records().size();
    auto* server = Open<TMethDatabaseDeleteConnection>(Node(Q("Server")));
    // Clicked directly, because Press would queue an answer for a box that must not appear here.
    QTest::mouseClick(server->BtnOK, Qt::LeftButton);
    ProcessEvents();
    EXPECT_EQ(Driver.Records().size(), boxes);
    EXPECT_EQ(server->ModalResult(), mrOk);
    EXPECT_FALSE(SystemRegistrySectionExists(kKey, Q("Server")));
    EXPECT_EQ(Node(Q("Server")), nullptr);
    EXPECT_TRUE(Driver.Unexpected().isEmpty());
}

TEST_F(ConnectionCommandsTest, AFileThatWentOrCannotBeDeletedIsReportedAfterTheConnectionWent)
{
    const QString vanished = PrepareDatabaseFile(Q("Vanished"));
    const QString stuck = PrepareDatabaseFile(Q("Stuck"));
    AddUserConnection(Q("Vanished"), SqliteConnection(vanished));
    AddUserConnection(Q("Stuck"), SqliteConnection(stuck));
    struct Row {
        const char* Name;
        // Runs after the window has found and offered the file but before OK, so the file changes
        // behind its back.
        std::function<void()> Meanwhile;
        quint16 Message;
    };
    // A file that is already gone gives 7685, one that cannot be removed gives 7686. The subfolder
    // also keeps the folder in the second row from being empty.
    const Row rows[] = {
        {"Vanished", [&] { QFile::remove(vanished); }, 7685},
        // A folder in its place exists but cannot be removed as a file.
        {"Stuck", [&] { QFile::remove(stuck); QDir().mkpath(stuck + Q("/inside")); }, 7686},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        auto* form = Open<TMethDatabaseDeleteConnection>(Node(Q(row.Name)));
        ASSERT_TRUE(form->CBxDeleteFile->isVisible());
        form->CBxDeleteFile->setChecked(true);
        row.Meanwhile();
        // Yes answers the file question, OK closes the report about the file.
        Press(form->BtnOK, {MsgDlgButtonCaption(mbYes), MsgDlgButtonCaption(mbOK)});
        EXPECT_EQ(LastBoxText().simplified(), MessageText(row.Message).simplified());
        EXPECT_EQ(Driver.Records().last().Title, MessageText(7677));
        // Trouble with the file does not bring the connection back: the window still ends with OK,
        // and section and node are gone.
        EXPECT_EQ(form->ModalResult(), mrOk);
        EXPECT_FALSE(SystemRegistrySectionExists(kKey, Q(row.Name)));
        EXPECT_EQ(Node(Q(row.Name)), nullptr);
    }
    EXPECT_TRUE(Driver.Unexpected().isEmpty());
}

} // namespace
} // namespace TMethDatabaseCreateConnection_test
