// "Delete objects" on a query node of the main window: protected objects are kept and counted,
// a cancel in the first pass and a declined confirmation keep the window open and delete
// nothing, the query itself stays.

#include "exchange/commands/TMethLocationDeleteAll.h"

#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"

#include <QtCore/QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TMethLocationDeleteAll_test {
namespace {

// The fixture lays down four objects whose protection differs. The tests then queue the dialog
// answers in the order the dialogs appear, start the command, and compare the records of the
// driver with the rows left in the database.
class LocationDeleteAllTest : public ObjectCommandsTest {
protected:
    void SetUp() override
    {
        ObjectCommandsTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        CreateProject(u"P00001"_s, u"Alpha"_s);
        // 1 and 4 may be deleted; 2 carries a deletion lock, 3 is of a type without deleting.
        AddObject(u"SONDE"_s);
        SetRegisterOptions(AddObject(u"SONDE"_s), 2);
        AddObject(u"BOHRUNG"_s);
        AddObject(u"SONDE"_s);
    }
    // A zero timer lets the driver's callback return before the steps run in the event loop.
    // Dialog is the timer's context, so the steps are dropped if it is destroyed first.
    void Later(QWidget* Dialog, std::function<void()> Steps) { QTimer::singleShot(0, Dialog, std::move(Steps)); }
    // Starts the command on the query of all objects; the form's Yes, then the answers queued.
    void Run(TModalDialogDriver& Driver, const std::function<void(QWidget*)>& AfterYes = {})
    {
        TKOMDB_ObjectQuery* all = QueryNode();
        ASSERT_NE(all, nullptr);
        Select(*all);
        // This queues the answer to the command's own form, so a test calls Run before it queues
        // answers for the boxes that follow. AfterYes is copied because the callback runs after
        // Run has returned.
        Driver.Expect([this, AfterYes](QWidget* dialog, const TModalDialogRecord&) {
            Later(dialog, [dialog, AfterYes] {
                TModalDialogDriver::ClickButton(dialog, u"&Yes"_s);
                if (AfterYes)
                    AfterYes(dialog);
            });
        });
    }
};

TEST_F(LocationDeleteAllTest, ProtectedObjectsAreKeptAndCountedAndTheQueryStays)
{
    TModalDialogDriver driver;
    Run(driver);
    driver.ExpectClick(u"&Yes"_s);   // asked again
    driver.ExpectClick(u"OK"_s);     // the kept objects
    ASSERT_TRUE(OfferedCommands().contains(u"Delete objects"_s));
    ASSERT_TRUE(StartOffered(u"Delete objects"_s));
    ProcessEvents();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    ASSERT_EQ(driver.Records().size(), 3);
    EXPECT_EQ(driver.Records()[0].DefaultButton, u"&No"_s);
    const TModalDialogRecord& again = driver.Records()[1];
    EXPECT_EQ(again.Title, u"Delete objects"_s);
    EXPECT_EQ(again.Icon, u"warning"_s);
    EXPECT_EQ(again.DefaultButton, u"&No"_s);
    EXPECT_TRUE(again.Text.contains(u"All objects"_s)) << again.Text.toStdString();
    EXPECT_EQ(driver.Records()[2].Text, u"2 object(s) are write-protected and were not deleted !"_s);
    EXPECT_EQ(driver.Records()[2].Title, u"Delete objects"_s);
    EXPECT_EQ(driver.Records()[2].Icon, u"information"_s);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM "_s + Table(u"LOC_LOCREG"_s) + u" WHERE LOCID IN (2, 3)"_s), 2);
    // Two rows in total, and both of them numbered 2 or 3, prove that 1 and 4 are gone.
    EXPECT_EQ(ObjectCount(), 2);
    // With four objects the expected maximum is 2 * 4 + 1 = 9, so the protected ones count towards
    // the progress as well.
    EXPECT_TRUE(Progress.Maxima.contains(2 * 4 + 1)) << "twice the objects and one";
    TKOMDB_ObjectQuery* all = QueryNode();
    ASSERT_NE(all, nullptr) << "the query stays";
    EXPECT_EQ(all->Count(), 2);
}

TEST_F(LocationDeleteAllTest, ACancelOrADeclinedQuestionKeepsEveryObjectAndTheWindowOpen)
{
    // Object 4 is one of the two that may be deleted. Its single document makes the later question
    // name one object with document data.
    AddDocument(4, u"photo.txt"_s);
    struct TRow {
        const char* Name;
        bool Cancel;
        const char* Second;   // the answer to the question about the documents, when asked
    };
    const TRow rows[] = {
        {"cancel in the first pass", true, nullptr},
        {"the documents are named, No", false, "&No"},
    };
    // Both rows work on the same four objects, which holds only because neither row deletes
    // anything.
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        // Steps keeps counting over the rows, so the cancel is set relative to it: after 7 steps
        // it falls on step 8. Zero lets the second row run through to its question.
        Progress.CancelAtStep = row.Cancel ? Progress.Steps + 1 : 0;
        Progress.Flags().ActionCancelled = false;
        TModalDialogDriver driver;
        bool stayedOpen = false;
        // Visibility has to be read here, after the Yes click and before No closes the form. Once
        // the command has ended it could no longer be told whether the form had stayed open.
        Run(driver, [&stayedOpen](QWidget* dialog) {
            stayedOpen = dialog->isVisible();
            TModalDialogDriver::ClickButton(dialog, u"&No"_s);
        });
        driver.ExpectClick(u"&Yes"_s);
        if (row.Second)
            driver.ExpectClick(QString::fromLatin1(row.Second));
        ASSERT_TRUE(StartOffered(u"Delete objects"_s));
        ProcessEvents();
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        // No answer may be left over. The cancelled row uses two, the form and the repeated
        // question, and the other row uses a third for the documents.
        EXPECT_EQ(driver.PendingActions(), 0);
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(ObjectCount(), 4);
        if (row.Second) {
            ASSERT_EQ(driver.Records().size(), 3);
            EXPECT_EQ(driver.Records()[2].Text,
                      u"0 object(s) contains Measurement values.\n1 object(s) contains extended document data.\n\n"
                      u"Do you still want to proceeed with deletion?"_s);
            EXPECT_EQ(driver.Records()[2].DefaultButton, u"&No"_s);
        }
    }
    Progress.CancelAtStep = 0;
}

} // namespace
} // namespace TMethLocationDeleteAll_test
