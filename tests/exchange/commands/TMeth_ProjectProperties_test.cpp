// The unit display of a project on the main window: the four choices written per project id and
// shown again by the next form, and the unit buttons that follow the choice of scope.

#include "core/collections/KolvexRegistry.h"
#include "core/messages/MessageText.h"
#include "db/project/PJ_TC.h"
#include "exchange/commands/TMeth_ProjectProperties.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "tests/exchange/commands/ExchangeCommands_fixture.h"
#include "tests/support/ModalDialogDriver.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

namespace TMeth_ProjectProperties_test {
namespace {

// Drives the project properties form through the main window's popup command and checks both what
// it writes to the registry and what the next form shows. The fixture creates one project, reopens
// its database as a tree node and hands the project node to Run, which starts the modal form and
// lets a callback act on it. Stored reads the values under the project id without going through
// the form. The stored values outlive each form, so every case in the loop begins with what the
// case before it has written.
QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

const QString kDB = QStringLiteral("NodeDB");

class ProjectPropertiesTest : public ExchangeCommandsTest {
protected:
    // The database is closed after the project is created and opened again as a node, so the
    // project returned comes from the tree. Null when either step fails; the caller has to check
    // it.
    TKOMDB_Project* Alpha()
    {
        TPJO_Database* database = OpenDatabase(kDB);
        if (!database)
            return nullptr;
        CreateProject(*database, Q("P00001"), Q("Alpha"));
        database->KDO_CloseDataBase();
        TKOMDB_Database* node = OpenDatabaseNode(kDB);
        return node ? ProjectNode(*node, Q("P00001")) : nullptr;
    }
    static qint32 Stored(const char* Name)
    {
        // The default -1 lies outside the 0 and 1 that the form stores, so a value never written
        // can be told from one written as 0.
        return ReadSystemRegistryInteger(Q("Projects"), Q("P00001"), Q(Name), -1);
    }
    // Runs the form from the context menu with the action.
    void Run(TKOMDB_Project& Project, const std::function<void(TMeth_ProjectProperties&)>& Action)
    {
        Select(&Project);
        // The expectation must stand before the command starts. Action has to end the form itself
        // with OK or Cancel.
        TModalDialogDriver driver(2000);
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
            auto* form = qobject_cast<TMeth_ProjectProperties*>(dialog);
            // A failed ASSERT leaves only this callback, not Run or the test.
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(record.Title, MessageText(2417));
            Action(*form);
        });
        ASSERT_TRUE(StartFromPopup(MessageText(2416) + Q("...")));
        EXPECT_EQ(driver.Records().size(), 1);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
};

TEST_F(ProjectPropertiesTest, EachChoiceIsWrittenAndShownAgainByTheNextForm)
{
    TKOMDB_Project* project = Alpha();
    ASSERT_NE(project, nullptr);
    // The defaults: each object on its own, SI.
    Run(*project, [](TMeth_ProjectProperties& Form) {
        EXPECT_EQ(Form.LBProjectName->text(), Q("Alpha"));
        EXPECT_TRUE(Form.RBObject->isChecked());
        EXPECT_TRUE(Form.RBMetric->isChecked());
        EXPECT_FALSE(Form.RBMetric->isEnabled());
        EXPECT_FALSE(Form.RBEnglish->isEnabled());
        QTest::mouseClick(Form.ButtonCancel, Qt::LeftButton);
    });
    // Cancel has written nothing, not even the defaults the form was showing.
    EXPECT_EQ(Stored("ObjectUnitsType"), -1);
    const struct {
        bool ForAll;
        bool US;
    } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const auto& c : cases) {
        // The scope gives the tens and the unit the ones, so the four cases trace as 11, 10, 1 and
        // 0.
        SCOPED_TRACE(c.ForAll * 10 + c.US);
        Run(*project, [&](TMeth_ProjectProperties& Form) {
            // The unit is chosen while the project scope is on, then the scope set.
            ClickIndicator(Form.RBProject);
            EXPECT_TRUE(Form.RBMetric->isEnabled());
            EXPECT_TRUE(Form.RBEnglish->isEnabled());
            QRadioButton* unit = c.US ? Form.RBEnglish : Form.RBMetric;
            ClickIndicator(unit);
            // Going back to the object scope disables the unit buttons but keeps the chosen one,
            // and OK stores it all the same: {false, true} ends as ObjectUnitsType 0 and
            // ObjectUnits 1.
            if (!c.ForAll) {
                ClickIndicator(Form.RBObject);
                EXPECT_FALSE(Form.RBMetric->isEnabled());
                EXPECT_FALSE(Form.RBEnglish->isEnabled());
            }
            QTest::mouseClick(Form.ButtonOK, Qt::LeftButton);
        });
        EXPECT_EQ(Stored("ObjectUnitsType"), c.ForAll ? 1 : 0);
        EXPECT_EQ(Stored("ObjectUnits"), c.US ? 1 : 0);
        Run(*project, [&](TMeth_ProjectProperties& Form) {
            EXPECT_EQ(Form.RBProject->isChecked(), c.ForAll);
            EXPECT_EQ(Form.RBObject->isChecked(), !c.ForAll);
            EXPECT_EQ(Form.RBEnglish->isChecked(), c.US);
            EXPECT_EQ(Form.RBMetric->isChecked(), !c.US);
            EXPECT_EQ(Form.RBEnglish->isEnabled(), c.ForAll);
            QTest::mouseClick(Form.ButtonCancel, Qt::LeftButton);
        });
    }
}

} // namespace
} // namespace TMeth_ProjectProperties_test
