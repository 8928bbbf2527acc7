// Duplicating a stored query into projects of its database from the query node on the main
// window: the project list with the current project chosen, copies of type user query whose
// alternative SQL searches the target, and the new node selected only for the current project
// alone.

#include "queries/frames/TMethDuplicateObjectQuery.h"

#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "tests/queries/frames/commands/QueryCommands_fixture.h"
#include "tests/support/ModalDialogDriver.h"

#include <QtCore/QTimer>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace TMethDuplicateObjectQuery_test {
namespace {

// Adds a second project and a source query whose SQL names its project, then runs the duplicate
// form through Duplicate with a script for each test.
class DuplicateObjectQueryTest : public QueryCommandsTest {
protected:
    void SetUp() override
    {
        QueryCommandsTest::SetUp();
        // A fatal failure in the base SetUp leaves only that function. This check stops here as
        // well, before anything is stored in a database that may not be ready.
        ASSERT_FALSE(HasFatalFailure());
        CreateProject(u"P00002"_s, u"Beta"_s);
        // The SQL ends with the project's ID, so the tests can tell from the end of a copy's SQL
        // which project it searches.
        Source = AddStored(kqqet_sqlselect, u"Wells"_s, [&](TKClass_KQQuery& Query) {
            TKClass_KQSingleQuery* single = Query.AddSingleQuery();
            single->SetQueryType(kqsqt_UserSQL);
            single->GetUserSQL()->SetSQL(u"SELECT PRJ_ID, LOCID FROM "_s + Table(u"LOC_LOCREG"_s) +
                                         u" WHERE PRJ_ID = 'P00001'"_s);
        });
    }
    // Starts the command from the source node; the script works on the open form, then OK.
    using TScript = std::function<void(TMethDuplicateObjectQuery& Form)>;
    // True means that exactly one form was opened and answered, not that a copy was stored; the
    // tests check the store themselves. Lines and Chosen may be null when a test does not need
    // them.
    bool Duplicate(const TScript& Script, QStringList* Lines = nullptr, QStringList* Chosen = nullptr)
    {
        TKOM_Elementar* node = StoredNode(Source);
        if (!node)
            return false;
        Select(*node);
        if (!OfferedCommands().contains(u"Duplicate query"_s))
            return false;
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* form = qobject_cast<TMethDuplicateObjectQuery*>(dialog);
            ASSERT_NE(form, nullptr);
            // Lines and selection are read before the script runs, so they show the form as it
            // opened and not what the script changed.
            if (Lines) {
                for (int i = 0; i < form->LBPrj->count(); ++i)
                    Lines->append(form->LBPrj->item(i)->text());
            }
            if (Chosen) {
                for (QListWidgetItem* item : form->LBPrj->selectedItems())
                    Chosen->append(item->text());
            }
            if (Script)
                Script(*form);
            // OK is clicked from the form's event loop once this handler is done, so the choices
            // of the script are in place by then.
            QTimer::singleShot(0, dialog, [dialog] { TModalDialogDriver::ClickButton(dialog, u"OK"_s); });
        });
        if (!StartOffered(u"Duplicate query"_s))
            return false;
        ProcessEvents();
        return driver.Records().size() == 1;
    }
    static QString UserSQL(const TKClass_KQQuery& Query)
    {
        const TKClass_KQSingleQuery* single = Query.FirstSingleQuery();
        return single ? single->GetUserSQL()->SQL() : QString();
    }
    // Set by SetUp once the source query is stored; -1 until then.
    qint32 Source = -1;
};

TEST_F(DuplicateObjectQueryTest, IntoTheCurrentProjectASecondUserQueryOfTheSameNameIsSelected)
{
    QStringList lines;
    QStringList chosen;
    ASSERT_TRUE(Duplicate(nullptr, &lines, &chosen));
    EXPECT_EQ(lines, (QStringList{u"Alpha\t[P00001]"_s, u"Beta\t[P00002]"_s}));
    EXPECT_EQ(chosen, QStringList{u"Alpha\t[P00001]"_s}) << "the current project comes chosen";
    EXPECT_EQ(StoredRows(), (QStringList{u"LOCQUERY|Wells"_s, u"LOCQUERY|Wells"_s}));
    EXPECT_TRUE(StoredRows(u"P00002"_s).isEmpty());
    const QList<TKOM_Elementar*> nodes = StoredNodes();
    ASSERT_EQ(nodes.size(), 2);
    // Both nodes have the same caption and their order is not assumed, so the copy is the one that
    // is not the node of the source.
    TKOM_Elementar* copy = nodes.constLast() == StoredNode(Source) ? nodes.constFirst() : nodes.constLast();
    EXPECT_TRUE(copy->TreeViewUI_NodeIsSelected());
    TKOwned<TKClass_KQQuery> stored = Stored(IdentOf(copy));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->QueryName(), u"Wells"_s);
    EXPECT_EQ(stored->GetQueryType(), kqkqt_User);
    // The target is the project the query already searched, so the ID in the SQL stays P00001.
    EXPECT_TRUE(UserSQL(*stored).endsWith(u"WHERE PRJ_ID = 'P00001'"_s)) << UserSQL(*stored).toStdString();
}

TEST_F(DuplicateObjectQueryTest, IntoAnotherProjectTheCopySearchesThatProject)
{
    // The other project's objects node shows its queries, so the copy gets its node there.
    TKOMDB_Objects* beta = ObjectsNode(u"P00002"_s);
    ASSERT_NE(beta, nullptr);
    // Counted before duplicating, so the test can expect exactly one more child and find the copy
    // as the last one.
    const qsizetype betaNodes = beta->Count();
    ASSERT_GT(betaNodes, 0);
    ASSERT_TRUE(Duplicate([](TMethDuplicateObjectQuery& Form) {
        // The current project comes chosen and would get a copy too, so the selection is cleared
        // first. Item 1 is Beta, the second line of the project list.
        Form.LBPrj->clearSelection();
        Form.LBPrj->item(1)->setSelected(true);
    }));
    EXPECT_EQ(StoredRows(), QStringList{u"LOCQUERY|Wells"_s}) << "the source project is unchanged";
    const QStringList rows = StoredRows(u"P00002"_s);
    ASSERT_EQ(rows, QStringList{u"LOCQUERY|Wells"_s});
    // The node is looked up again after the command, so the checks do not depend on the earlier
    // pointer still being valid.
    beta = ObjectsNode(u"P00002"_s);
    ASSERT_NE(beta, nullptr);
    EXPECT_EQ(beta->Count(), betaNodes + 1);
    TKOM_Elementar* copy = beta->ChildNode(beta->Count() - 1);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Caption(*copy), u"Wells"_s);
    EXPECT_TRUE(StoredNode(Source)->TreeViewUI_NodeIsSelected()) << "the source stays selected";
    TKOwned<TKClass_KQQuery> stored = Stored(IdentOf(copy), u"P00002"_s);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetQueryType(), kqkqt_User);
    // The source still ends with 'P00001'; in the copy the ID has been replaced by that of the
    // target project.
    EXPECT_TRUE(UserSQL(*stored).endsWith(u"WHERE PRJ_ID = 'P00002'"_s)) << UserSQL(*stored).toStdString();
}

TEST_F(DuplicateObjectQueryTest, AllCopiesIntoEveryProjectAndNothingChosenStoresNothing)
{
    // The button only chooses all projects, and the OK that Duplicate sends makes the copies.
    // Alpha then has the source and one copy, Beta one copy.
    ASSERT_TRUE(Duplicate([](TMethDuplicateObjectQuery& Form) { Form.ButtonAlle->click(); }));
    EXPECT_EQ(StoredRows().size(), 2);
    EXPECT_EQ(StoredRows(u"P00002"_s).size(), 1);

    // Without a chosen project OK does not close the form; Cancel then stores nothing.
    TKOM_Elementar* node = StoredNode(Source);
    ASSERT_NE(node, nullptr);
    Select(*node);
    // Duplicate always ends with OK, which would leave the form open here, so this case brings its
    // own driver and closes with Cancel.
    TModalDialogDriver driver;
    bool stayedOpen = false;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TMethDuplicateObjectQuery*>(dialog);
        ASSERT_NE(form, nullptr);
        form->LBPrj->clearSelection();
        form->ButtonOK->click();
        // click() runs the button's handler before it returns, so the form's visibility can be
        // read right away.
        stayedOpen = form->isVisible();
        QTimer::singleShot(0, dialog, [dialog] { TModalDialogDriver::ClickButton(dialog, u"Cancel"_s); });
    });
    ASSERT_TRUE(StartOffered(u"Duplicate query"_s));
    ProcessEvents();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(StoredRows().size(), 2);
    EXPECT_EQ(StoredRows(u"P00002"_s).size(), 1);
}

// A plain TEST without the fixture, because the function is static and needs neither a window nor
// a database.
TEST(DuplicateObjectQueryLines, TheProjectIDIsTheTextInTheLastBrackets)
{
    // "Site [old]" has brackets inside the project's name, so the ID must come from the last pair.
    // A line without brackets or without the closing one gives an empty ID.
    for (const auto& [line, id] : {std::pair{u"Alpha\t[P00001]"_s, u"P00001"_s},
                                   std::pair{u"Site [old]\t[P00002]"_s, u"P00002"_s},
                                   std::pair{u"No brackets"_s, QString()}, std::pair{u"Open [P1"_s, QString()}})
        EXPECT_EQ(TMethDuplicateObjectQuery::ProjectIDOfLine(line), id) << line.toStdString();
}

} // namespace
} // namespace TMethDuplicateObjectQuery_test
