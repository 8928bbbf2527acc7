// The view properties of a database on the real main window: the list positions of the stored
// column numbers both ways, what a user's choices store (only what changed), the types the
// database hides, the refresh of an open database and the project node text it gives.

#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexStringList.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "manager/DatabaseTreeCommands.h"
#include "manager/MainForm.h"
#include "manager/TMethDatabaseProperties.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "tests/manager/nodes/KOMNodes_fixture.h"
#include "tests/support/ModalDialogDriver.h"

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace TMethDatabaseProperties_test {
namespace {

// Reads the literal as UTF-8, so a test text with non-ASCII characters does not depend on the
// local code page.
QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

const QString kKey = QStringLiteral("Database");
// Serves both as the node name looked up in the tree and as the registry section under kKey, so
// the settings a test writes belong to the database whose window it opens.
const QString kDB = QStringLiteral("NodeDB");

// A click on the check box's indicator (its centre may lie beyond its text).
void ClickBox(QCheckBox* Box)
{
    QTest::mouseClick(Box, Qt::LeftButton, {}, QPoint(8, Box->height() / 2));
}

class DatabasePropertiesTest : public KOMNodeTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the registration below already uses Window.
        KOMNodeTest::SetUp();
        RegisterDatabaseTreeMethods(Window->MethodHandler());
    }
    void TearDown() override
    {
        // The forms were created on Window, so they are freed before the base class takes its
        // environment down. Forms from earlier steps of a test stay alive until here, even after
        // OK was clicked.
        for (TKolvexMethodForm* form : FForms)
            form->Free();
        FForms.clear();
        KOMNodeTest::TearDown();
    }
    // Expands the root and lets the events run before searching, so that the database nodes are
    // there to be found. The result can be null; tests that use the node directly assert on it
    // first.
    TKOMDB_Database* DbNode()
    {
        TKOMDB_Databases* root = Window->KOMDB_Databases();
        root->TreeViewUI_ExpandNode(false);
        ProcessEvents();
        return root->FindDatabaseByName(kDB);
    }
    // Creates a new window for the database node on each call, so a second call in the same test
    // reads the registry afresh. It uses show() and not a blocking modal loop, which lets the test
    // go on to operate the controls itself.
    TMethDatabaseProperties* Open()
    {
        auto* form = static_cast<TMethDatabaseProperties*>(
            TKolvexMethodForm::CreateMethodForm(MethodClassOf<TMethDatabaseProperties>(), Window, nullptr));
        FForms.append(form);
        form->MShowType = CWS_Modal;
        EXPECT_TRUE(form->TreeViewChange(DbNode()));
        form->show();
        ProcessEvents();
        return form;
    }
    // Returns only the names in the database's section: an entry "ProjectListOrder=6" gives
    // "ProjectListOrder". It shows whether a value was written at all, which reading it with a
    // default could not tell as plainly.
    static QStringList StoredNames()
    {
        TStringList values;
        ReadSystemRegistrySection(kKey, kDB, values);
        QStringList names;
        for (qsizetype i = 0; i < values.Count(); ++i)
            names.append(values.Strings(i).section(u'=', 0, 0));
        return names;
    }

    TModalDialogDriver Driver{2000};

private:
    QList<TKolvexMethodForm*> FForms;
};


TEST(DatabasePropertiesMapping, ListPositionsAndStoredValuesBothWays)
{
    // Stored value -> position; 3, 4 and unknown values show "Date"'s neighbour rules.
    const std::pair<qint32, qint32> toPosition[] = {{0, 0}, {1, 1}, {2, 2}, {5, 4}, {6, 3}, {7, 3}};
    for (const auto& [value, position] : toPosition)
        EXPECT_EQ(TMethDatabaseProperties::StoredValueToListPosition(value), position) << value;
    // The two tables are not full inverses: position 3 gives 6 and 6 gives 3 again, but a stored 7
    // also shows at position 3 and would come back as 6.
    const std::pair<qint32, qint32> toValue[] = {{0, 0}, {1, 1}, {2, 2}, {3, 6}, {4, 5}};
    for (const auto& [position, value] : toValue)
        EXPECT_EQ(TMethDatabaseProperties::ListPositionToStoredValue(position), value) << position;
}

TEST_F(DatabasePropertiesTest, StoredOrderOfThreeOrFourReadsAsName)
{
    for (const qint32 stored : {3, 4, 99}) {
        WriteSystemRegistryInteger(kKey, kDB, Q("ProjectListOrder"), stored);
        TMethDatabaseProperties* form = Open();
        EXPECT_EQ(form->CBSort->currentIndex(), 1) << stored;
        EXPECT_EQ(form->CBSort->currentText(), MessageText(2051)) << stored;
        // The window keeps the order it fell back to, not the raw stored number: with 99 in the
        // registry OldOrder is still 1.
        EXPECT_EQ(form->OldOrder, 1);
    }
}

TEST_F(DatabasePropertiesTest, ChoicesStoreTheirValuesAndOnlyChangedOnes)
{
    WriteSystemRegistryString(kKey, kDB, Q("ProjectListWhere"), Q("PRJ_ID LIKE 'A%'"));
    TMethDatabaseProperties* form = Open();
    EXPECT_EQ(form->windowTitle(), MessageText(2418) + Q(" ") + kDB);
    EXPECT_EQ(form->CBSort->count(), 5);
    EXPECT_EQ(form->EDWhere->text(), Q("PRJ_ID LIKE 'A%'"));
    EXPECT_EQ(form->EDWhere->maxLength(), 255);
    for (QCheckBox* box : {form->CB_ShowProjects, form->CB_LocTypes, form->CB_InvTypes, form->CB_DBAdmin, form->CB_ADCTree})
        EXPECT_TRUE(box->isChecked() && box->isEnabled()) << box->objectName().toStdString();
    // Nothing changed: nothing new is written.
    const QStringList before = StoredNames();
    QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
    EXPECT_EQ(form->ModalResult(), mrOk);
    EXPECT_EQ(StoredNames(), before);
    EXPECT_FALSE(form->MustRefresh);

    form = Open();
    // Positions are not the stored numbers: position 3 is stored as 6, and position 4 in the next
    // list as 5.
    form->CBSort->setCurrentIndex(3);   // "Date"
    form->CBVis->setCurrentIndex(4);    // "Author"
    form->EDVis->setText(Q("ID --- Name"));
    ClickBox(form->CB_ShowProjects);
    ClickBox(form->CB_ADCTree);
    QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
    // The default of -1 is a value none of these choices stores, so a missing entry cannot pass
    // for a stored 0 or 6.
    EXPECT_EQ(ReadSystemRegistryInteger(kKey, kDB, Q("ProjectListOrder"), -1), 6);
    EXPECT_EQ(ReadSystemRegistryInteger(kKey, kDB, Q("ProjectListVisual"), -1), 5);
    EXPECT_EQ(ReadSystemRegistryString(kKey, kDB, Q("VisualDefinition"), Q("-")), Q("ID --- Name"));
    EXPECT_EQ(ReadSystemRegistryInteger(kKey, kDB, Q("ShowProjectList"), -1), 0);
    EXPECT_EQ(ReadSystemRegistryInteger(kKey, kDB, Q("DetailsInObjectManager"), -1), 0);
    const QStringList names = StoredNames();
    for (const char* untouched : {"QShowLocationTypes", "QShowMesPointTypes", "QShowDBConfig"})
        EXPECT_FALSE(names.contains(Q(untouched))) << untouched;
    // The database is closed: nothing to refresh.
    EXPECT_FALSE(form->MustRefresh);

    // Reopened, the window shows the stored choices.
    form = Open();
    EXPECT_EQ(form->CBSort->currentText(), MessageText(2053));
    EXPECT_EQ(form->CBVis->currentText(), MessageText(2810));
    EXPECT_FALSE(form->CB_ShowProjects->isChecked());
    EXPECT_FALSE(form->CB_ADCTree->isChecked());
    // Neither of the two boxes clicked above brings up a message, unlike CB_DBAdmin in the next
    // test.
    EXPECT_TRUE(Driver.Records().isEmpty());
}

TEST_F(DatabasePropertiesTest, TheAdministratorQueriesOptionTellsWhenItTakesEffect)
{
    TMethDatabaseProperties* form = Open();
    // The answer must be registered before the click, since a modal dialog runs inside the click
    // and would hold the test there until something closes it.
    Driver.Expect([](QWidget* dialog, const TModalDialogRecord& record) {
        TModalDialogDriver::ClickButton(dialog, record.Buttons.value(0));
    });
    ClickBox(form->CB_DBAdmin);
    ProcessEvents();
    // An assertion and not an expectation, because the lines below index the first record.
    ASSERT_EQ(Driver.Records().size(), 1);
    EXPECT_EQ(Driver.Records()[0].Title, MessageText(2418));
    // Both texts are simplified so that line breaks and repeated spaces do not count.
    EXPECT_EQ(Driver.Records()[0].Text.simplified(), MessageText(2515).simplified());
    QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
    EXPECT_EQ(ReadSystemRegistryInteger(kKey, kDB, Q("QShowDBConfig"), -1), 0);
    EXPECT_TRUE(Driver.Unexpected().isEmpty());
}

TEST_F(DatabasePropertiesTest, TypesTheDatabaseHidesStayOffAndKeepTheirStoredValue)
{
    TKOMDB_Database* node = DbNode();
    ASSERT_NE(node, nullptr);
    TPJO_Database* database = node->GetPPJO_Database();
    // The flags are set before the window opens, as it takes the state of its boxes from them
    // while loading.
    database->DatabaseDefs().FHideLocationTypes = true;
    database->DatabaseDefs().FHideMesPointTypes = true;
    // One type has a stored 1 and the other has no entry. The box shows unchecked despite the 1,
    // so OK must neither overwrite it with 0 nor create the missing entry.
    WriteSystemRegistryInteger(kKey, kDB, Q("QShowLocationTypes"), 1);
    TMethDatabaseProperties* form = Open();
    EXPECT_FALSE(form->CB_LocTypes->isChecked());
    EXPECT_FALSE(form->CB_LocTypes->isEnabled());
    EXPECT_FALSE(form->CB_InvTypes->isChecked());
    EXPECT_FALSE(form->CB_InvTypes->isEnabled());
    QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
    EXPECT_EQ(ReadSystemRegistryInteger(kKey, kDB, Q("QShowLocationTypes"), -1), 1);
    EXPECT_FALSE(StoredNames().contains(Q("QShowMesPointTypes")));
}

TEST_F(DatabasePropertiesTest, AnOpenDatabaseIsRefreshedAndNamesItsProjectsByTheTemplate)
{
    TKOMDB_Database* node = DbNode();
    ASSERT_NE(node, nullptr);
    // The open database is what makes this case differ from the earlier ones, where OK left
    // MustRefresh false.
    TPJO_Database* database = OpenDatabase(kDB);
    ASSERT_NE(database, nullptr);
    TKOwned<TKClass_ProjectParams> project = CreateProject(*database, Q("P00001"), Q("Harbour"));
    bool allowed = false;
    node->TreeViewUI_HandleExpandingEvent(allowed);
    node->TreeViewUI_ExpandNode(false);
    ProcessEvents();
    // Makes sure the project node exists before the change, so the later lookup tests the refresh
    // and not a first load.
    ASSERT_NE(node->SearchProjektKnoten(Q("P00001")), nullptr);

    TMethDatabaseProperties* form = Open();
    form->EDVis->setText(Q("ID --- Name"));
    QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
    EXPECT_TRUE(form->MustRefresh);
    bool focus = false;
    // As the window was only shown, the test itself runs the step that follows OK; the refresh
    // happens here and focus comes back true.
    form->ExecuteModalOK(focus);
    EXPECT_TRUE(focus);
    ProcessEvents();
    // The node is looked up again after the refresh instead of relying on one found earlier, which
    // the refresh may have replaced.
    TKOMDB_Project* projectNode = node->SearchProjektKnoten(Q("P00001"));
    ASSERT_NE(projectNode, nullptr);
    ASSERT_NE(TKOMTestTree::Item(*projectNode), nullptr);
    // The template's "ID" becomes P00001 and "Name" becomes Harbour, while the text between them
    // is kept as it is.
    EXPECT_EQ(TKOMTestTree::Item(*projectNode)->text(0), Q("P00001 --- Harbour"));

    // "ExtInfo10" is the tenth further parameter as a whole.
    TKClass_ProjectParams* params = projectNode->GetProjectParams();
    ASSERT_NE(params, nullptr);
    for (int i = 1; i <= 10; ++i)
        params->EnhancedProjectParams()->AddString(Q("E") + QString::number(i));
    // Written straight to the registry with no window or refresh after it, so UserClassName has to
    // pick up the template when called. The parameters count from 1: ExtInfo1 is the first string
    // added, E1.
    WriteSystemRegistryString(kKey, kDB, Q("VisualDefinition"), Q("ExtInfo10|ExtInfo1"));
    EXPECT_EQ(projectNode->UserClassName(), Q("E10|E1"));
}

} // namespace
} // namespace TMethDatabaseProperties_test
