// Sending objects by e-mail: one object from its node and the hits of a query, each copied into
// a temporary project of a new project database that is packed and handed to the mail program;
// a query without hits sends nothing.

#include "core/messages/MessageText.h"
#include "exchange/commands/ExchangeCommandsPackages.h"
#include "exchange/commands/TMethSendData.h"
#include "db/project/PJ_Services.h"
#include "db/project/TK_KQResult.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/files/KolvexZipUtils.h"

#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace TMethSendData_Objects_test {
namespace {

// The objects of the sent database: "project name|object type" per object.
QStringList SentObjects(const QString& File)
{
    // The list also stays empty when the file cannot be opened or holds no matching table, so a
    // comparison with expected rows then fails instead of crashing.
    QStringList rows;
    {
        // The inner braces end the life of the connection handle before removeDatabase runs below,
        // and the two queries end with the if block. Qt warns about a connection still in use when
        // it is removed while a handle or query refers to it. The name keeps it apart from the
        // default connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"senddata-objects"_s);
        db.setDatabaseName(File);
        if (db.open()) {
            QSqlQuery tables(db);
            QString locreg;
            // The table carries a prefix in front of LOC_LOCREG, so its full name is read from the
            // schema and then placed in the statement below.
            if (tables.exec(u"SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE '%LOC_LOCREG'"_s) &&
                tables.next())
                locreg = tables.value(0).toString();
            QSqlQuery query(db);
            // The order by LOCID matters, because the query test compares the list with SONDE
            // before BOHRUNG.
            if (!locreg.isEmpty() &&
                query.exec(u"SELECT P.PRJ_NAME, L.LOCTYPE FROM "_s + locreg +
                           u" L JOIN LOCPRMGR P ON P.PRJ_ID = L.PRJ_ID ORDER BY L.LOCID"_s))
                while (query.next())
                    rows << query.value(0).toString() + u'|' + query.value(1).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(u"senddata-objects"_s);
    return rows;
}

// Replaces the mail program by a recorder and drives the form from code. Subjects and Attachments
// grow by one entry per mail, so Attachments.size() is the number of mails in a test.
class SendObjectsTest : public ObjectCommandsTest {
protected:
    void SetUp() override
    {
        ObjectCommandsTest::SetUp();
        CreateProject(u"P00001"_s, u"Alpha"_s);
        InstallPackageListMailSender([this](const QString& Subject, const QString&, const QStringList& Files,
                                            const QPoint&) {
            Subjects.append(Subject);
            Attachments.append(Files);
            return qint32(0);
        });
    }
    void TearDown() override
    {
        // The recorder holds a pointer to this fixture, so it is uninstalled before the fixture
        // goes away.
        InstallPackageListMailSender({});
        ObjectCommandsTest::TearDown();
    }
    // Starts the command on the node and clicks OK; the answers handle what follows.
    QList<TModalDialogRecord> Send(TKOM_Elementar& Node, TSendDataMode Expected, quint16 Word,
                                   const QList<TModalDialogDriver::TAction>& Answers = {})
    {
        // The dialogs run inside the start of the command further down, so the node is selected
        // and the reactions are queued before it.
        Select(Node);
        TModalDialogDriver driver(2000);
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            Form = qobject_cast<TMethSendData*>(dialog);
            // A failing ASSERT leaves just this lambda, not Send. The form would then get no click
            // from here.
            ASSERT_NE(Form, nullptr);
            EXPECT_EQ(Form->Mode, Expected);
            // Message 5462 holds a %s that takes the word for what is sent: 5460 for one object,
            // 5461 for a query.
            EXPECT_EQ(Form->lbl_help->text(), MessageText(5462).replace(u"%s"_s, MessageText(Word)));
            // The click is posted, so this callback has returned before OK runs and possibly opens
            // a further dialog. Form as the context object drops the timer if the form is
            // destroyed first.
            QTimer::singleShot(0, Form, [this] {
                QTest::mouseClick(Form->ButtonOK, Qt::LeftButton);
                // A refusal keeps the form open.
                QTimer::singleShot(0, Form, [this] {
                    // Posted after the click on OK has returned. Form is a QPointer and turns null
                    // on deletion; a form still visible has not closed and would otherwise keep
                    // its modal loop running.
                    if (Form && Form->isVisible())
                        QTest::mouseClick(Form->ButtonCancel, Qt::LeftButton);
                });
            });
        });
        // Queued behind the form's own reaction, so the first answer belongs to the dialog that
        // follows the form.
        for (const TModalDialogDriver::TAction& answer : Answers)
            driver.Expect(answer);
        EXPECT_TRUE(StartOffered(MessageText(5359)));
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        return driver.Records();
    }
    QStringList Unpacked(const QString& Zip, const QString& Name)
    {
        // The folder is deleted on return, so the database is read inside the return expression.
        // The marker text tells a failed unpacking from a database without objects.
        QTemporaryDir folder;
        if (!UnzipFileToFolder(Zip, folder.path(), 0))
            return {u"not unpacked"_s};
        return SentObjects(folder.filePath(Name + u".sqlite"_s));
    }

    QStringList Subjects;
    QList<QStringList> Attachments;
    // Belongs to the command, not to the fixture, and may be deleted at any time after a click.
    QPointer<TMethSendData> Form;
};

TEST_F(SendObjectsTest, OneObjectGoesInATemporaryProjectNamedAfterIt)
{
    // This object is the one that must be missing from the mail; the second one is sent.
    AddObject(u"SONDE"_s);
    const qint16 second = AddObject(u"BOHRUNG"_s);
    TKOMDB_Object* node = ObjectNode(second);
    ASSERT_NE(node, nullptr);
    // One name serves twice: as the file name inside the ZIP and as the name of the temporary
    // project. The single expected row is therefore the name followed by "|BOHRUNG".
    const QString name = node->UserClassName();
    Send(*node, TSendDataMode::tsdm_Location, 5460);
    ASSERT_EQ(Attachments.size(), 1);
    ASSERT_EQ(Attachments.first().size(), 1);
    EXPECT_EQ(Unpacked(Attachments.first().first(), name), QStringList{name + u"|BOHRUNG"_s});
}

TEST_F(SendObjectsTest, AQueryGoesWithAllItsHitsAndAnEmptyOneSendsNothing)
{
    AddObject(u"SONDE"_s);
    AddObject(u"BOHRUNG"_s);
    TKOMDB_ObjectQuery* all = QueryNode();
    ASSERT_NE(all, nullptr);
    const QString name = all->UserClassName();
    Send(*all, TSendDataMode::tsdm_Query, 5461);
    ASSERT_EQ(Attachments.size(), 1);
    EXPECT_EQ(Unpacked(Attachments.first().first(), name),
              (QStringList{name + u"|SONDE"_s, name + u"|BOHRUNG"_s}));

    // A project without objects gives a query without hits. The mail of the first half stays in
    // Attachments, so the count must still be 1 at the end.
    CreateProject(u"P00002"_s, u"Empty"_s);
    TKOMDB_ObjectQuery* none = QueryNode(QString(), u"P00002"_s);
    ASSERT_NE(none, nullptr);
    const QList<TModalDialogRecord> records =
        Send(*none, TSendDataMode::tsdm_Query, 5461, {[](QWidget* dialog, const TModalDialogRecord&) { EXPECT_TRUE(TModalDialogDriver::ClickButton(dialog, MessageText(1651))); }});
    // Record 0 is the form and record 1 the message box that the answer closed.
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records.at(1).Title, MessageText(5950));
    EXPECT_EQ(records.at(1).Text, MessageText(5480));
    EXPECT_EQ(Attachments.size(), 1);
}

} // namespace
} // namespace TMethSendData_Objects_test

namespace TMethSendData_Objects_test {
namespace {

// The query limit with stand-in hits added to the executed query of all objects: one above it
// names the count and closes the form as cancelled; at the limit the hits are compiled, and the
// stand-ins (of a project that does not exist) fail with 6030: nothing is mailed then.
TEST_F(SendObjectsTest, TheQueryLimitAndAFailedCompilation)
{
    AddObject(u"SONDE"_s);
    struct TCase {
        qint32 Hits;
        bool Refused;
    };
    // The two values lie on both sides of the limit: MaxQueryObjects + 1 is refused,
    // MaxQueryObjects itself still goes through to the compilation.
    for (const TCase& c : {TCase{TMethSendData::MaxQueryObjects + 1, true}, TCase{TMethSendData::MaxQueryObjects, false}}) {
        SCOPED_TRACE(c.Hits);
        TKOMDB_ObjectQuery* all = QueryNode();
        ASSERT_NE(all, nullptr);
        // The hits are changed in the result that the node's query already holds, and the command
        // then starts on this same node.
        IKolvexObjectQuery* query = all->ExecutedObjectQueryNeeded();
        TKClass_KQResultObjects* hits = query && query->GetQueryResult() ? query->GetQueryResult()->GetObjects() : nullptr;
        ASSERT_NE(hits, nullptr);
        // Only stand-ins.
        hits->FreeAll();
        for (qint32 i = 1; i <= c.Hits; ++i)
            hits->AddLocationObject(u"Q99999"_s, i, u"Stand-in"_s);
        ASSERT_EQ(hits->Count(), c.Hits);
        // Emptied per pass, so the count below belongs to this run alone.
        Exceptions.clear();
        const QList<TModalDialogRecord> records =
            c.Refused ? Send(*all, TSendDataMode::tsdm_Query, 5461,
                             {[](QWidget* dialog, const TModalDialogRecord&) {
                                 EXPECT_TRUE(TModalDialogDriver::ClickButton(dialog, MessageText(1651)));
                             }})
                      : Send(*all, TSendDataMode::tsdm_Query, 5461);
        // Never cleared between the passes, so this covers the earlier pass too.
        EXPECT_TRUE(Attachments.isEmpty());
        if (c.Refused) {
            ASSERT_EQ(records.size(), 2);
            EXPECT_EQ(records.at(1).Title, MessageText(5950));
            // Both sides are simplified because line breaks and runs of blanks in the box may
            // differ from the message text.
            EXPECT_EQ(records.at(1).Text.simplified(), MessageText(8352).replace(u"%s"_s, QString::number(c.Hits)).simplified());
            EXPECT_TRUE(Exceptions.isEmpty());
        } else {
            ASSERT_EQ(Exceptions.size(), 1);
            EXPECT_TRUE(Exceptions.first().startsWith(MessageText(6030))) << Exceptions.first().toStdString();
            // The expected error is taken out again once it has been checked.
            Exceptions.clear();
        }
        EXPECT_TRUE(Form.isNull() || !Form->isVisible());
    }
}

} // namespace
} // namespace TMethSendData_Objects_test
