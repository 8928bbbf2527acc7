// "Delete object" on the main window and the confirmation other subsystems use: locks and
// no-delete types refuse, Yes deletes the object with its tables after the removal notice.

#include "exchange/commands/TMethLocationDelete.h"

#include "core/messages/KolvexMessages.h"
#include "db/project/PJ_TC.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "projects/TK_DatabaseProject.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"
#include "ui/forms/KolvexMethods.h"

#include <QtCore/QTimer>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TMethLocationDelete_test {
namespace {

// One project is created for each test, and the objects are added by the tests themselves. The
// first two tests start the command from the tree, the last one calls the confirmation function
// directly.
class LocationDeleteTest : public ObjectCommandsTest {
protected:
    void SetUp() override
    {
        ObjectCommandsTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        CreateProject(u"P00001"_s, u"Alpha"_s);
    }
    // Counts an object's rows in one table of the project. TableName is given without its prefix:
    // RowsOf("SO_HEAD", 2) counts in LOC_SO_HEAD for LOCID 2.
    int RowsOf(const QString& TableName, qint32 LocID)
    {
        return Scalar(u"SELECT COUNT(*) FROM "_s + Table(u"LOC_"_s + TableName) +
                      u" WHERE PRJ_ID = 'P00001' AND LOCID = "_s + QString::number(LocID));
    }
};

TEST_F(LocationDeleteTest, YesDeletesTheObjectAndItsTablesAfterTheRemovalNotice)
{
    const qint16 first = AddObject(u"SONDE"_s);
    const qint16 second = AddObject(u"SONDE"_s);
    // The type's own table must hold a row beforehand, or the zero expected after the deletion
    // would prove nothing.
    ASSERT_EQ(RowsOf(u"SO_HEAD"_s, second), 1);
    // An open window bound to the object hears of its removal while the object still exists.
    TKOMDB_Object* node = ObjectNode(second);
    ASSERT_NE(node, nullptr);
    Select(*node);
    Window->ShowKolvexMethod(CWT_BASEditor, -1, nullptr, {}, node, ewpt_Ignore, {});
    ProcessEvents();
    QList<int> objectsAtNotices;
    // Each removal notice stores how many objects exist at that moment, which turns the order of
    // notice and deletion into a number that can be checked.
    TRecordingEditor::OnRemove = [&] { objectsAtNotices.append(ObjectCount()); };
    ASSERT_TRUE(OfferedCommands().contains(u"Delete object"_s));
    TModalDialogDriver driver;
    QString name;
    QString measurements;
    QString documents;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TMethLocationDelete*>(dialog);
        // A failed ASSERT in a lambda leaves only the lambda, not the test. No click on Yes is
        // queued in that case.
        ASSERT_NE(form, nullptr);
        // The label texts are copied while the form is open, because they are compared only after
        // the command has ended.
        name = form->LBName->text();
        measurements = form->LBMeasurements->text();
        documents = form->LBDocuments->text();
        QTimer::singleShot(0, dialog, [dialog] { TModalDialogDriver::ClickButton(dialog, u"&Yes"_s); });
    });
    ASSERT_TRUE(StartOffered(u"Delete object"_s));
    ProcessEvents();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, u"Delete object"_s);
    EXPECT_EQ(driver.Records()[0].DefaultButton, u"&No"_s);
    EXPECT_EQ(name, u"New object"_s);
    EXPECT_EQ(measurements, u"Measurement values (Object does not contain measurement values)"_s);
    EXPECT_EQ(documents, u"Documents (Object does not contain documents)"_s);
    ASSERT_FALSE(objectsAtNotices.isEmpty()) << "command 5 reached the window bound to the object";
    // Two objects were added, so a first count of 2 means the notice came while both were there. A
    // count of 1 would mean that the object was deleted first.
    EXPECT_EQ(objectsAtNotices.first(), 2) << "before the deletion";
    EXPECT_EQ(ObjectCount(), 1);
    EXPECT_EQ(RowsOf(u"LOCREG"_s, second), 0);
    EXPECT_EQ(RowsOf(u"SO_HEAD"_s, second), 0) << "its tables go with it";
    EXPECT_EQ(RowsOf(u"LOCREG"_s, first), 1);
    EXPECT_EQ(ObjectNode(second), nullptr) << "its node left the query";
    EXPECT_NE(ObjectNode(first), nullptr);
}

TEST_F(LocationDeleteTest, AProtectedObjectIsRefusedAndTheFormDoesNotOpen)
{
    struct TRow {
        const char* Name;
        const char* Type;
        qint32 Options;
    };
    // The first two rows are refused because of the object's own register options. The third
    // leaves the options alone, so there the refusal comes from the type.
    const TRow rows[] = {
        {"deletion lock", "SONDE", 2},
        {"read-only", "SONDE", 1},
        {"a type that forbids deleting records", "BOHRUNG", 0},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        const qint16 locID = AddObject(QString::fromLatin1(row.Type));
        if (row.Options)
            SetRegisterOptions(locID, row.Options);
        // Taken anew for each row, since the refused objects stay and add up: 1, 2, then 3.
        const int before = ObjectCount();
        TKOMDB_Object* node = ObjectNode(locID);
        ASSERT_NE(node, nullptr);
        Select(*node);
        TModalDialogDriver driver;
        driver.ExpectClick(u"OK"_s);
        ASSERT_TRUE(StartOffered(u"Delete object"_s));
        ProcessEvents();
        // A single record with the refusal text shows that the command stopped before its form.
        // The form would have been recorded as a dialog too.
        ASSERT_EQ(driver.Records().size(), 1) << "the message, not the form";
        EXPECT_EQ(driver.Records()[0].Text, u"This object is write-protected and cannot be deleted !"_s);
        EXPECT_EQ(driver.Records()[0].Title, u"Delete object"_s);
        EXPECT_EQ(driver.Records()[0].Icon, u"information"_s);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        EXPECT_EQ(ObjectCount(), before);
    }
}

TEST_F(LocationDeleteTest, TheConfirmationOutsideTheTreeDeletesOnlyOnYes)
{
    const qint16 kept = AddObject(u"SONDE"_s);
    const qint16 deleted = AddObject(u"SONDE"_s);
    const qint16 locked = AddObject(u"SONDE"_s);
    SetRegisterOptions(locked, 2);
    TPJO_Database* database = Database();
    ASSERT_NE(database, nullptr);
    struct TRow {
        const char* Name;
        qint16 LocID;
        const char* Answer;
        bool Result;
    };
    // The rows share three objects and their order matters for the counts: No leaves 3, Yes goes
    // from 3 to 2, and the locked object leaves 2.
    const TRow rows[] = {
        {"No keeps it", kept, "&No", false},
        {"Yes deletes it", deleted, "&Yes", true},
        {"a locked object", locked, "OK", false},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        TModalDialogDriver driver;
        QString name;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            // The same callback answers the form and the refusal message. For the message the cast
            // gives null and the name stays empty, which is why the locked row checks the text
            // instead.
            if (auto* form = qobject_cast<TMethLocationDelete*>(dialog))
                name = form->LBName->text();
            const QString answer = QString::fromLatin1(row.Answer);
            // The answer is captured by value, because the timer fires after this callback and its
            // local variable are gone.
            QTimer::singleShot(0, dialog, [dialog, answer] { TModalDialogDriver::ClickButton(dialog, answer); });
        });
        const int before = ObjectCount();
        // The name handed over differs from the stored one on purpose: "Point 2" on the form can
        // only come from this argument, as new objects are called "New object".
        EXPECT_EQ(DeleteLocationWithConfirm(*database, u"Point %1"_s.arg(row.LocID), u"P00001"_s, row.LocID),
                  row.Result);
        ProcessEvents();
        EXPECT_EQ(ObjectCount(), before - (row.Result ? 1 : 0));
        ASSERT_EQ(driver.Records().size(), 1);
        if (row.LocID == locked) {
            EXPECT_EQ(driver.Records()[0].Text, GetResMessage(2618));
        } else {
            EXPECT_EQ(name, u"Point %1"_s.arg(row.LocID));
        }
    }
    // The counts in the loop show how many objects went. These three lines show which one it was.
    EXPECT_EQ(RowsOf(u"LOCREG"_s, kept), 1);
    EXPECT_EQ(RowsOf(u"LOCREG"_s, deleted), 0);
    EXPECT_EQ(RowsOf(u"LOCREG"_s, locked), 1);
}

} // namespace
} // namespace TMethLocationDelete_test
