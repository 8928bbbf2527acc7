// Sending data by e-mail from the database tree: a project and a database packed into ZIP files
// (read back with and without the password, the sent database opened), the recipient, subject
// and attachments handed to the mail program, the password rules and the layout box.

#include "config/TK_Updates.h"
#include "core/messages/MessageText.h"
#include "core/util/SecretStore.h"
#include "db/project/PJ_TC.h"
#include "exchange/commands/ExchangeCommandsPackages.h"
#include "exchange/commands/TFunc_Refresh_Tree.h"
#include "exchange/commands/TMethSendData.h"
#include "documents/TADCAddGraphic.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "ui/forms/KolvexMainWindowServices.h"
#include "manager/MainForm.h"
#include "manager/SystemCommands.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "tests/exchange/commands/ExchangeCommands_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexErrorDlg.h"
#include "ui/forms/files/KolvexZipUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace TMethSendData_test {
namespace {

// Also names the attachment: NodeDB.zip with NodeDB.sqlite inside.
const QString kDB = u"NodeDB"_s;

// One call of the mail sender as the fixture recorded it, without the screen position.
struct TMail {
    QString Subject;
    QString Recipient;
    QStringList Files;
};

// Rows of a query on an SQLite file, opened with Qt SQL apart from the program's connections.
QStringList FileRows(const QString& File, const QString& Statement)
{
    QStringList rows;
    {
        // The block limits the life of the handle, since removeDatabase below must find no user of
        // the connection left.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"senddata-check"_s);
        db.setDatabaseName(File);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(Statement)) {
                while (query.next()) {
                    QStringList values;
                    // A NULL gives an empty text between the bars. Two columns come out as one row
                    // such as "P00001|Well A/3: test".
                    for (int i = 0; i < query.record().count(); ++i)
                        values << query.value(i).toString();
                    rows << values.join(u'|');
                }
            } else {
                // A failed statement becomes a row of its own, so the comparison in the test
                // prints the SQL. A file that does not open gives no row at all.
                rows << u"failed: "_s + Statement;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(u"senddata-check"_s);
    return rows;
}


// The graphics window as the command asks it: it hands over a graphic when told to and records
// the databases it was asked for.
class TRecordingGraphics : public TKOMTestMethod, public IKolvexGraphicsWindow {
    Q_OBJECT
public:
    using TKOMTestMethod::TKOMTestMethod;
    // The interface's other calls are left without effect; the tests look at ADCCanAddGrafik
    // alone.
    void DoGeoProfil() override {}
    void DoLageplan() override {}
    void MsgFromPalette(qint32, qintptr) override {}
    void ChangeZOZAVADSign() override {}
    void QuickView_DetailViewNeeded() override {}
    void LoadFile(const QString&) override {}
    void SetLoadOnStartFile(const QString&) override {}
    void SetStartWithQV(bool) override {}
    void QuickView_Off() override {}
    void QuickView_On() override {}
    void COM_OpenGraphicFile(const QString&) override {}
    void QuickView_COMLayoutNeeded(const QString&) override {}
    bool ADCCanAddGrafik(TPJO_Database* DataBase, TADCAddGraphic& GrafikData) override
    {
        // Recorded before Offer is looked at, so a refused request counts as well.
        Asked.append(DataBase);
        if (!Offer)
            return false;
        // A fresh graphic without content of its own is enough here. The test registers the
        // graphics classes before the command can reach this line.
        GrafikData.GraphicData = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        return true;
    }
    // Static because the main window creates the object from its registered class and the test
    // holds no pointer to it. The values outlive a run, so the test sets them anew before each
    // start.
    static inline bool Offer = false;
    static inline QList<TPJO_Database*> Asked;
};

class SendDataTest : public ExchangeCommandsTest {
protected:
    void SetUp() override
    {
        ExchangeCommandsTest::SetUp();
        // Needs TestFolder, so it comes after the base SetUp. Secrets that the tests store go to a
        // file store below that folder.
        InitKolvexSecretStore(std::make_unique<TKolvexFileSecretStore>(TestFolder + u"secrets"_s));
        InstallPackageListMailSender([this](const QString& Subject, const QString& Recipient,
                                            const QStringList& Files, const QPoint&) {
            Mails.append({Subject, Recipient, Files});
            return qint32(0);
        });
    }
    void TearDown() override
    {
        // The recorder points to this fixture and is removed first; the secret store, whose path
        // lies in the test folder, is freed before the base TearDown.
        InstallPackageListMailSender({});
        FreeKolvexSecretStore();
        ExchangeCommandsTest::TearDown();
    }
    // NodeDB with the measured project P00001 of the name and two objects, opened in the tree.
    TKOMDB_Project* PrepareProject(const QString& Name, bool OpenNode = true)
    {
        // The database is filled through its own connection and closed again before the tree node
        // is looked up or opened. Callers must check the result: null means that the database or
        // the project node was not available.
        AddMeasuredObjectType();
        TPJO_Database* source = OpenDatabase(kDB);
        if (!source)
            return nullptr;
        PrepareMeasurements(*source, {u"LEVEL|m|Level"_s});
        AddMeasuredProject(*source, u"P00001"_s, Name, 2);
        source->KDO_CloseDataBase();
        // Null is the normal result here, as there is no project node without an opened database.
        // The caller checks Node instead.
        if (!OpenNode) {
            Node = DatabaseNode(kDB);
            return nullptr;
        }
        Node = OpenDatabaseNode(kDB);
        TKOMDB_Project* project = Node ? ProjectNode(*Node, u"P00001"_s) : nullptr;
        if (project)
            ExpandNodeFromCode(*project);
        return project;
    }
    // Starts the command on the node; Fill sets the form up and may click OK itself.
    QList<TModalDialogRecord> Send(TK_Kolvex* Start, const std::function<void(TMethSendData&)>& Fill,
                                   const QList<TModalDialogDriver::TAction>& Answers = {})
    {
        // The command runs its form modally inside StartFromList, so the selection and all
        // reactions are set up before it.
        Select(Start);
        TModalDialogDriver driver(2000);
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            Form = qobject_cast<TMethSendData*>(dialog);
            ASSERT_NE(Form, nullptr);
            // Fill runs inside the driver's callback. A click on OK in it may close the form or
            // even delete it, so the code below goes back to the QPointer and not to the
            // reference.
            Fill(*Form);
            if (Form && Form->isVisible())
                QTimer::singleShot(0, Form, [this] {
                    // Ends a form that Fill left open, whether it did not click OK or OK was
                    // refused. Checked again here, because the form may have closed between
                    // posting and running.
                    if (Form && Form->isVisible())
                        QTest::mouseClick(Form->ButtonCancel, Qt::LeftButton);
                });
        });
        for (const TModalDialogDriver::TAction& answer : Answers)
            driver.Expect(answer);
        EXPECT_TRUE(StartFromList(MessageText(5359)));
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        return driver.Records();
    }
    // The parameter hides the member of the same name, so the click goes to the form passed in.
    static void ClickOK(TMethSendData& Form) { QTest::mouseClick(Form.ButtonOK, Qt::LeftButton); }

    QList<TMail> Mails;
    TKOMDB_Database* Node = nullptr;
    QPointer<TMethSendData> Form;
};

TEST_F(SendDataTest, AProjectGoesAsAProtectedSelfContainedDatabaseNamedSafely)
{
    // The name holds two characters that the file name must not keep. "Well A/3: test" becomes
    // "Well A_3_ test" in the ZIP name, the database name and the subject.
    TKOMDB_Project* project = PrepareProject(u"Well A/3: test"_s);
    ASSERT_NE(project, nullptr);
    Send(project, [](TMethSendData& Form) {
        EXPECT_EQ(Form.Mode, TSendDataMode::tsdm_Project);
        EXPECT_EQ(Form.lbl_help->text(), MessageText(5462).replace(u"%s"_s, MessageText(5459)));
        // No graphics window: no layout.
        EXPECT_FALSE(Form.cbx_layouts->isEnabled());
        EXPECT_TRUE(Form.rbt_SendElse->isChecked());
        ClickIndicator(Form.cbx_Psw);
        // Ticking the box must enable the field before the keys are sent to it.
        EXPECT_TRUE(Form.tbx_Psw->isEnabled());
        QTest::keyClicks(Form.tbx_Psw, u"s3cret"_s);
        ClickOK(Form);
    });
    ASSERT_EQ(Mails.size(), 1);
    const TMail& mail = Mails.first();
    ASSERT_EQ(mail.Files.size(), 1);
    const QString zip = mail.Files.first();
    // Separators and ":" replaced; the file lies in the private folder, not beside it.
    EXPECT_EQ(QFileInfo(zip).fileName(), u"Well A_3_ test.zip"_s);
    EXPECT_EQ(mail.Subject, MessageText(5360).replace(u"%s"_s, u"Well A_3_ test"_s));
    EXPECT_TRUE(mail.Recipient.isEmpty());
    EXPECT_TRUE(ZipFileHasEncryptedEntries(zip));
    QTemporaryDir refused;
    // Without the password the unpacking throws instead of returning false.
    EXPECT_ANY_THROW(UnzipFileToFolder(zip, refused.path(), 0));
    // A second folder, so nothing left by the refused attempt can pass for the unpacked database.
    QTemporaryDir unpacked;
    ASSERT_TRUE(UnzipFileToFolder(zip, unpacked.path(), 0, {}, u"s3cret"_s));
    const QString file = unpacked.filePath(u"Well A_3_ test.sqlite"_s);
    ASSERT_TRUE(QFileInfo(file).isFile());
    // The replacement concerns file names and the subject; the project inside keeps its name with
    // "/" and ":".
    EXPECT_EQ(FileRows(file, u"SELECT PRJ_ID, PRJ_NAME FROM LOCPRMGR"_s), QStringList{u"P00001|Well A/3: test"_s});
    // The database file itself is not left behind.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(zip).path() + u"/Well A_3_ test.sqlite"_s));
}

TEST_F(SendDataTest, ToSupportTheSubjectCarriesTheBuildAndThePasswordIsLocked)
{
    TKOMDB_Project* project = PrepareProject(u"Alpha"_s);
    ASSERT_NE(project, nullptr);
    struct TCase {
        QString Secret;
        bool Protected;
    };
    // With no stored secret the archive goes unprotected, with one it is protected, and in both
    // cases the user cannot change that.
    for (const TCase& c : {TCase{QString(), false}, TCase{u"support-key"_s, true}}) {
        SCOPED_TRACE(c.Secret.toStdString());
        if (c.Secret.isEmpty())
            KolvexSecretStore().DeleteSecret(KolvexSupportArchivePasswordSetting);
        else
            KolvexSecretStore().StoreSecret(KolvexSupportArchivePasswordSetting, c.Secret);
        // The fixture's list would otherwise carry the mail of the first pass into the count of
        // the second.
        Mails.clear();
        Send(project, [&](TMethSendData& Form) {
            ClickIndicator(Form.rbt_SendKolvex);
            EXPECT_EQ(Form.cbx_Psw->isChecked(), c.Protected);
            EXPECT_FALSE(Form.cbx_Psw->isEnabled());
            EXPECT_FALSE(Form.tbx_Psw->isEnabled());
            // The secret is never shown.
            EXPECT_NE(Form.tbx_Psw->text(), c.Secret.isEmpty() ? u"x"_s : c.Secret);
            // A click on the locked box must leave its state as it was.
            ClickIndicator(Form.cbx_Psw);
            EXPECT_EQ(Form.cbx_Psw->isChecked(), c.Protected);
            ClickOK(Form);
        });
        ASSERT_EQ(Mails.size(), 1);
        // For project Alpha the usual subject comes first, followed by "; Kolvex-Build: " and the
        // program's build number.
        EXPECT_EQ(Mails.first().Subject,
                  MessageText(5360).replace(u"%s"_s, u"Alpha"_s) + u"; Kolvex-Build: "_s + KolvexOwnBuildNr());
        EXPECT_EQ(Mails.first().Recipient, KolvexSupportMailAddress());
        ASSERT_EQ(Mails.first().Files.size(), 1);
        EXPECT_EQ(ZipFileHasEncryptedEntries(Mails.first().Files.first()), c.Protected);
        if (c.Protected) {
            QTemporaryDir unpacked;
            // The stored secret must itself open the archive, which shows that the ZIP was packed
            // with it and not with the text of the field.
            EXPECT_TRUE(UnzipFileToFolder(Mails.first().Files.first(), unpacked.path(), 0, {}, c.Secret));
        }
    }
    KolvexSecretStore().DeleteSecret(KolvexSupportArchivePasswordSetting);
}

TEST_F(SendDataTest, ADatabaseIsSentAsAConsistentCopyWithTheConfigurationLast)
{
    // The node stays unopened, so the command also has to work on a database that the tree has not
    // opened. The null result is expected; Node tells whether the setup worked.
    PrepareProject(u"Alpha"_s, false);
    ASSERT_NE(Node, nullptr);
    Send(Node, [](TMethSendData& Form) {
        EXPECT_EQ(Form.Mode, TSendDataMode::tsdm_Database);
        EXPECT_EQ(Form.lbl_help->text(), MessageText(5462).replace(u"%s"_s, MessageText(5458)));
        Form.cbx_Config->setChecked(true);
        ClickOK(Form);
    });
    ASSERT_EQ(Mails.size(), 1);
    const TMail& mail = Mails.first();
    // The database ZIP is first, the configuration second; the checks below open the first.
    ASSERT_EQ(mail.Files.size(), 2);
    const QString folder = QFileInfo(mail.Files.first()).absolutePath();
    for (const QString& file : mail.Files)
        EXPECT_EQ(QFileInfo(file).absolutePath(), folder) << file.toStdString();
    EXPECT_EQ(QFileInfo(mail.Files.first()).fileName(), kDB + u".zip"_s);
    QTemporaryDir unpacked;
    ASSERT_TRUE(UnzipFileToFolder(mail.Files.first(), unpacked.path(), 0));
    const QString copy = unpacked.filePath(kDB + u".sqlite"_s);
    // SQLite answers with the single row "ok" when it finds no damage, so a torn copy would give
    // other rows.
    EXPECT_EQ(FileRows(copy, u"PRAGMA integrity_check"_s), QStringList{u"ok"_s});
    EXPECT_EQ(FileRows(copy, u"SELECT PRJ_ID FROM LOCPRMGR"_s), QStringList{u"P00001"_s});
}

TEST_F(SendDataTest, OnlyDataNodesOfAProjectDatabaseOfferTheCommand)
{
    TKOMDB_Project* project = PrepareProject(u"Alpha"_s);
    ASSERT_NE(project, nullptr);
    Select(project);
    EXPECT_TRUE(Offers(CWT_SendData));
    // The root belongs to no project database, so the command must disappear when the selection
    // moves there.
    Select(&Root());
    EXPECT_FALSE(Offers(CWT_SendData));
}

TEST_F(SendDataTest, TheLayoutGoesOnlyWhenTheGraphicsWindowHandsOneOver)
{
    TKOMDB_Project* project = PrepareProject(u"Alpha"_s);
    ASSERT_NE(project, nullptr);
    // The graphic document classes, as the program's start registers them.
    if (!GetKolvexClass(LineClassID))
        RegisterGraphicsPrimitivesClasses();
    if (!GetKolvexClass(GraphicQVConfigClassID))
        RegisterGraphicsDocumentClasses();
    // Puts the recording class in the place of the graphics window. It has to be registered before
    // ShowKolvexMethod opens the method under that id.
    Window->MethodHandler().RegisterMethod(CWT_GrfMain, {MethodClassOf<TRecordingGraphics>(), CWS_NoModal, MPS_All});
    Window->ShowKolvexMethod(CWT_GrfMain, -1, nullptr, {}, project, ewpt_Ignore, {});
    ProcessEvents();
    // One open window serves both passes; the static Offer alone changes its answer.
    for (const bool offer : {false, true}) {
        SCOPED_TRACE(offer);
        TRecordingGraphics::Offer = offer;
        TRecordingGraphics::Asked.clear();
        Mails.clear();
        Send(project, [&](TMethSendData& Form) {
            // The box already has its state when Fill runs, so the window was asked before this
            // point.
            EXPECT_EQ(Form.cbx_layouts->isEnabled(), offer);
            if (offer)
                ClickIndicator(Form.cbx_layouts);
            ClickOK(Form);
        });
        // Exactly one request per start, for the database of the selected project. Ticking the box
        // and clicking OK must not ask a second time.
        EXPECT_EQ(TRecordingGraphics::Asked, QList<TPJO_Database*>{project->GetDatabase()});
        ASSERT_EQ(Mails.size(), 1);
        const QStringList& files = Mails.first().Files;
        // Without an offer just the project's ZIP goes. With one the layout's ZIP is added behind
        // it, so index 1 exists only then.
        ASSERT_EQ(files.size(), offer ? 2 : 1);
        EXPECT_EQ(QFileInfo(files.first()).fileName(), u"Alpha.zip"_s);
        if (offer) {
            QTemporaryDir unpacked;
            ASSERT_TRUE(UnzipFileToFolder(files.at(1), unpacked.path(), 0));
            const QStringList entries = QDir(unpacked.path()).entryList(QDir::Files);
            ASSERT_EQ(entries.size(), 1);
            EXPECT_TRUE(entries.first().endsWith(u".KLO"_s)) << entries.first().toStdString();
            // Even a graphic to which the test added nothing must give a file with content.
            EXPECT_GT(QFileInfo(unpacked.filePath(entries.first())).size(), 0);
        }
    }
    // The list holds plain pointers to databases that must not be kept beyond this test.
    TRecordingGraphics::Asked.clear();
}

} // namespace
} // namespace TMethSendData_test

#include "TMethSendData_test.moc"
