// The selection commands of measurement queries, started from the query and selection nodes:
// creating, editing, duplicating and deleting, each written into the stored query.

#include "core/messages/MessageText.h"
#include "lab/frames/Meth_DBSelectionDelete.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_MesPoints.h"
#include "queries/object/TK_PreSelection.h"
#include "queries/object/TK_PreSelections.h"
#include "tests/lab/frames/LabCommands_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/frames/TKolvexClassEditPanel.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace SelectionCommands_test {
namespace {

using namespace Qt::StringLiterals;

// Each test gets a project with one stored query, "Wells", that holds two selections. Node is its
// tree node and Ident its stored id, so a result can be checked twice: in the tree through
// SelectionNodes and in the stored query through StoredSelections.
class SelectionCommandsTest : public LabCommandsTest {
protected:
    void SetUp() override
    {
        // A failed ASSERT_ in the base set-up only leaves that function, so the fatal failure has
        // to be asked for here before a project is created on a half-built fixture.
        LabCommandsTest::SetUp();
        if (HasFatalFailure())
            return;
        CreateProject(u"P00001"_s, u"Alpha"_s);
        ASSERT_NE(ProjectNode(), nullptr);
        Node = AddMesQuery(u"Wells"_s, {u"Spring"_s, u"Autumn"_s}, Ident);
        ASSERT_NE(Node, nullptr);
        // Lists are compared with their order, so the tests rely on Spring standing before Autumn.
        ASSERT_EQ(SelectionNodes(*Node), (QStringList{u"Spring"_s, u"Autumn"_s}));
    }

    // The property dialog's script: its caption recorded, the selection renamed when a name is
    // given, then OK or Cancel.
    void ExpectProperties(TModalDialogDriver& Driver, QString& Title, const QString& Rename, bool Confirm)
    {
        // The lambda runs later, when the command opens its dialog. Title is held by reference and
        // must outlive that moment; Rename is copied, because callers may pass a temporary such as
        // the "Early spring" literal.
        Driver.Expect([&Title, Rename, Confirm](QWidget* dialog, const TModalDialogRecord& record) {
            auto* properties = qobject_cast<TDlg_TKProp*>(dialog);
            ASSERT_NE(properties, nullptr) << record.ClassName.toStdString();
            Title = record.Title;
            auto* selection = dynamic_cast<TKClass_PreSelection*>(properties->WorkParams);
            ASSERT_NE(selection, nullptr);
            // The new name goes straight into the object the dialog works on, without typing into
            // a control. An empty Rename keeps the proposed name.
            if (!Rename.isEmpty())
                selection->SetSelectionName(Rename);
            // OK is a real click, so the button's own handling runs too; Cancel calls reject()
            // directly.
            if (Confirm)
                QTest::mouseClick(properties->ButtonOK, Qt::LeftButton);
            else
                properties->reject();
        });
    }
    QString SelectedCaption() const
    {
        // An empty caption stands for a selected node that is not a TKOM_Elementar.
        auto* node = ObjectAs<TKOM_Elementar>(Window->KOM_GetSelectedNode());
        return node ? node->UserClassName() : QString();
    }

    TKOMDB_MesQuery* Node = nullptr;
    qint32 Ident = -1;
};

TEST_F(SelectionCommandsTest, NodesOfferTheCommandsOfAModifiableQuery)
{
    Select(*Node);
    EXPECT_TRUE(OfferedCommands().contains(MessageText(7229))) << OfferedCommands().join(u',').toStdString();
    TKOMDB_MesSelection* spring = SelectionNode(*Node, u"Spring"_s);
    ASSERT_NE(spring, nullptr);
    Select(*spring);
    // Creating (7229) is expected on the query node, while editing (7228), duplicating (7231) and
    // deleting (7230) are expected on a selection node.
    for (const quint16 caption : {7228, 7231, 7230})
        EXPECT_TRUE(OfferedCommands().contains(MessageText(caption))) << caption;
}

TEST_F(SelectionCommandsTest, CreatingAddsANamedSelectionOnOKAndNothingOnCancel)
{
    struct Case {
        const char* What;
        QString Rename;
        bool Confirm;
        QStringList Expected;
    };
    // The cases build on each other, as the query is not reset between them: cancel leaves two
    // selections, the default name makes three and "Winter" becomes the fourth. Reordering the
    // cases would change their expected lists.
    const Case cases[] = {
        {"cancel", QString(), false, {u"Spring"_s, u"Autumn"_s}},
        {"default name", QString(), true, {u"Spring"_s, u"Autumn"_s, u"new selection"_s}},
        {"renamed", u"Winter"_s, true, {u"Spring"_s, u"Autumn"_s, u"new selection"_s, u"Winter"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // A confirmed case leaves the new selection's node selected, and the create command is
        // started from the query node.
        Select(*Node);
        TModalDialogDriver driver;
        QString title;
        ExpectProperties(driver, title, c.Rename, c.Confirm);
        ASSERT_TRUE(StartOffered(MessageText(7229)));
        ProcessEvents();
        EXPECT_EQ(driver.Records().size(), 1);
        // The caption is the same in all cases, since the script records it before it renames the
        // selection.
        EXPECT_EQ(title, u"new selection"_s);
        EXPECT_EQ(SelectionNodes(*Node), c.Expected);
        EXPECT_EQ(StoredSelections(Ident), c.Expected);
        // Confirming selects the new node; cancelling leaves the query node selected.
        EXPECT_EQ(SelectedCaption(), c.Confirm ? c.Expected.last() : u"Wells"_s);
    }
}

TEST_F(SelectionCommandsTest, EditingChangesTheNodesSelectionOnlyOnOK)
{
    // Cancel comes first, so that Spring still has its old name when the confirmed pass looks it
    // up.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        TKOMDB_MesSelection* spring = SelectionNode(*Node, u"Spring"_s);
        ASSERT_NE(spring, nullptr);
        Select(*spring);
        TModalDialogDriver driver;
        QString title;
        ExpectProperties(driver, title, u"Early spring"_s, confirm);
        ASSERT_TRUE(StartOffered(MessageText(7228)));
        ProcessEvents();
        EXPECT_EQ(title, u"Edit selection"_s);
        // A renamed selection keeps its place at the head of the list.
        const QStringList expected =
            confirm ? QStringList{u"Early spring"_s, u"Autumn"_s} : QStringList{u"Spring"_s, u"Autumn"_s};
        EXPECT_EQ(StoredSelections(Ident), expected);
        EXPECT_EQ(SelectionNodes(*Node), expected);
        if (confirm)
            return;
    }
}

TEST_F(SelectionCommandsTest, DuplicatingAddsACopyAndSelectsIt)
{
    TKOMDB_MesSelection* autumn = SelectionNode(*Node, u"Autumn"_s);
    ASSERT_NE(autumn, nullptr);
    Select(*autumn);
    // No dialog is scripted here: the copy is made at once and under the same name.
    ASSERT_TRUE(StartOffered(MessageText(7231)));
    ProcessEvents();
    const QStringList expected{u"Spring"_s, u"Autumn"_s, u"Autumn"_s};
    EXPECT_EQ(SelectionNodes(*Node), expected);
    EXPECT_EQ(StoredSelections(Ident), expected);
    auto* selected = ObjectAs<TKOMDB_MesSelection>(Window->KOM_GetSelectedNode());
    ASSERT_NE(selected, nullptr);
    // Both nodes are called Autumn, so only the pointer tells the copy from its original.
    EXPECT_NE(selected, autumn);
    EXPECT_EQ(selected->UserClassName(), u"Autumn"_s);
}

TEST_F(SelectionCommandsTest, DeletingAsksAndRemovesOnYesOnly)
{
    // No is tried before Yes, because Yes removes the selection that both passes look up.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        TKOMDB_MesSelection* spring = SelectionNode(*Node, u"Spring"_s);
        ASSERT_NE(spring, nullptr);
        Select(*spring);
        TModalDialogDriver driver;
        QString name;
        QString defaultButton;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
            auto* form = qobject_cast<TFrmDeleteSelection*>(dialog);
            ASSERT_NE(form, nullptr) << record.ClassName.toStdString();
            EXPECT_EQ(record.Title, u"Delete selection"_s);
            // Label text and default button are copied out while the form is up; the checks after
            // the command use only these copies.
            name = form->LBName->text();
            defaultButton = record.DefaultButton;
            QTest::mouseClick(yes ? form->ButtonYes : form->ButtonNo, Qt::LeftButton);
        });
        ASSERT_TRUE(StartOffered(MessageText(7230)));
        ProcessEvents();
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(name, u"Spring"_s);
        // With No as the default button, pressing Enter straight away keeps the selection. The
        // ampersand marks the shortcut letter.
        EXPECT_EQ(defaultButton, u"&No"_s);
        const QStringList expected = yes ? QStringList{u"Autumn"_s} : QStringList{u"Spring"_s, u"Autumn"_s};
        EXPECT_EQ(SelectionNodes(*Node), expected);
        EXPECT_EQ(StoredSelections(Ident), expected);
        // Once the selection's node is gone, the query node itself has to be the selected one.
        if (yes)
            EXPECT_EQ(Window->KOM_GetSelectedNode(), Node);
    }
}

} // namespace
} // namespace SelectionCommands_test
