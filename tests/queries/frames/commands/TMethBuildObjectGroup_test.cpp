// The object-group editor on the main window: started from a group node (or by "New group"),
// object and query nodes dropped from the tree by the rules of the group's project or
// database, removing and moving hits, Apply storing the name and hits, OK and Cancel closing.

#include "queries/frames/TMethBuildObjectGroup.h"

#include "db/project/TK_KQResult.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "tests/queries/frames/commands/QueryCommands_fixture.h"
#include "ui/forms/KolvexMethods.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TMethBuildObjectGroup_test {
namespace {

class BuildObjectGroupTest : public QueryCommandsTest {
protected:
    // The editor started from the group's node.
    TMethBuildObjectGroup* OpenEditor(qint32 Ident)
    {
        TKOM_Elementar* node = StoredNode(Ident);
        if (!node)
            return nullptr;
        Select(*node);
        if (!StartOffered(u"Edit group"_s))
            return nullptr;
        ProcessEvents();
        return GroupEditor();
    }
    static QStringList Rows(const TMethBuildObjectGroup& Editor)
    {
        QStringList rows;
        for (int i = 0; i < Editor.ObjectListView->count(); ++i)
            rows.append(Editor.ObjectListView->item(i)->text());
        return rows;
    }
    static void SelectRows(TMethBuildObjectGroup& Editor, const QList<int>& Rows)
    {
        Editor.ObjectListView->clearSelection();
        for (int row : Rows)
            Editor.ObjectListView->item(row)->setSelected(true);
    }
};

TEST_F(BuildObjectGroupTest, TheGroupNodeOpensTheEditorOnACopyOfItsHits)
{
    const qint32 ident = AddGroup(u"Team"_s, {1, 3});
    TMethBuildObjectGroup* editor = OpenEditor(ident);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), u"Edit object group : Alpha"_s);
    EXPECT_EQ(editor->LBGroupName->text(), u"Group name:"_s);
    EXPECT_EQ(editor->LBLocs->text(), u"Object list:"_s);
    EXPECT_EQ(editor->EDGroupName->text(), u"Team"_s);
    EXPECT_EQ(editor->EDGroupName->maxLength(), 40);
    EXPECT_EQ(Rows(*editor), (QStringList{u"P00001,1"_s, u"P00001,3"_s}));
    ASSERT_NE(editor->Work(), nullptr);
    EXPECT_NE(editor->Work(), editor->NodeQuery) << "the editor works on a copy";
    // While it is open the group node offers no second editor.
    Select(*StoredNode(ident));
    EXPECT_FALSE(OfferedCommands().contains(u"Edit group"_s));
}

TEST_F(BuildObjectGroupTest, AProjectGroupTakesNewObjectsAndQueriesOfItsProjectOnly)
{
    CreateProject(u"P00002"_s, u"Beta"_s);
    const qint16 foreign = AddObject(u"BOHRUNG"_s, u"P00002"_s);
    const qint32 ident = AddGroup(u"Team"_s, {1});
    const qint32 other = AddGroup(u"Other"_s, {});
    TMethBuildObjectGroup* editor = OpenEditor(ident);
    ASSERT_NE(editor, nullptr);
    struct TDrop {
        const char* What;
        std::function<TKOM_Elementar*()> Node;
        bool Taken;
        QStringList Rows;
    };
    const TDrop drops[] = {
        {"an object already in the group", [&] { return ObjectNode(1); }, false, {u"P00001,1"_s}},
        {"a new object", [&] { return ObjectNode(2); }, true, {u"P00001,1"_s, u"P00001,2"_s}},
        {"an object of another project", [&] { return ObjectNode(foreign, u"P00002"_s); }, false,
         {u"P00001,1"_s, u"P00001,2"_s}},
        {"the group's own node", [&] { return StoredNode(ident); }, false, {u"P00001,1"_s, u"P00001,2"_s}},
        {"an empty group of the project", [&] { return StoredNode(other); }, true, {u"P00001,1"_s, u"P00001,2"_s}},
    };
    for (const TDrop& drop : drops) {
        SCOPED_TRACE(drop.What);
        TKOM_Elementar* node = drop.Node();
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(DropNode(*editor, *node), drop.Taken);
        ASSERT_EQ(GroupEditor(), editor) << "the editor stays on its group";
        EXPECT_EQ(Rows(*editor).size(), drop.Rows.size());
    }
    // The query of all objects brings the one object not listed yet, with its register name.
    ASSERT_TRUE(DropNode(*editor, *QueryNode()));
    ASSERT_EQ(Rows(*editor).size(), 3);
    EXPECT_EQ(HitIDs(*editor->Work()), (QStringList{u"P00001,1"_s, u"P00001,2"_s, u"P00001,3"_s}));
    // Nothing is stored before Apply.
    EXPECT_EQ(HitIDs(*Stored(ident)), QStringList{u"P00001,1"_s});
}

TEST_F(BuildObjectGroupTest, ADatabaseGroupTakesObjectsOfAnyProjectOfItsDatabase)
{
    CreateProject(u"P00002"_s, u"Beta"_s);
    const qint16 foreign = AddObject(u"BOHRUNG"_s, u"P00002"_s);
    TKOMDB_Database* database = DatabaseNode();
    ASSERT_NE(database, nullptr);
    TKOM_Elementar* objects = database->InsertChildNode(KOMDBChildKinds().CreateObjectsNode(*database));
    ASSERT_NE(objects, nullptr);
    Select(*objects);
    ASSERT_TRUE(StartOffered(u"New group"_s)) << OfferedCommands().join(u',').toStdString();
    ProcessEvents();
    TMethBuildObjectGroup* editor = GroupEditor();
    ASSERT_NE(editor, nullptr) << "the new group opened in the editor";
    EXPECT_EQ(editor->TheProjekt, nullptr);
    EXPECT_EQ(editor->windowTitle(), u"Edit object group : ObjDB"_s);
    EXPECT_TRUE(DropNode(*editor, *ObjectNode(2)));
    EXPECT_TRUE(DropNode(*editor, *ObjectNode(foreign, u"P00002"_s)));
    EXPECT_FALSE(DropNode(*editor, *ObjectNode(2))) << "listed already";
    EXPECT_EQ(HitIDs(*editor->Work()), (QStringList{u"P00001,2"_s, u"P00002,"_s + QString::number(foreign)}));
    editor->EDGroupName->setText(u"Both"_s);
    editor->BtnAssign->click();
    ProcessEvents();
    EXPECT_EQ(StoredRows(u"DBDEF"_s), QStringList{u"LOCGROUP|Both"_s});
}

TEST_F(BuildObjectGroupTest, RemoveAndMoveChangeTheCopyApplyStoresNameAndHits)
{
    const qint32 ident = AddGroup(u"Team"_s, {1, 2, 3});
    TMethBuildObjectGroup* editor = OpenEditor(ident);
    ASSERT_NE(editor, nullptr);
    SelectRows(*editor, {2});
    editor->SB_Up->click();
    EXPECT_EQ(HitIDs(*editor->Work()), (QStringList{u"P00001,1"_s, u"P00001,3"_s, u"P00001,2"_s}));
    EXPECT_EQ(editor->ObjectListView->selectedItems().size(), 1) << "the moved hit stays selected";
    editor->SB_Up->click();
    editor->SB_Up->click();   // at the top already
    EXPECT_EQ(HitIDs(*editor->Work()), (QStringList{u"P00001,3"_s, u"P00001,1"_s, u"P00001,2"_s}));
    SelectRows(*editor, {0, 1});
    editor->SB_Down->click();
    EXPECT_EQ(HitIDs(*editor->Work()), (QStringList{u"P00001,2"_s, u"P00001,3"_s, u"P00001,1"_s}));
    // Moving the selection to a row, as a drop within the list does.
    SelectRows(*editor, {0});
    editor->MoveSelectedTo(-1);
    EXPECT_EQ(HitIDs(*editor->Work()), (QStringList{u"P00001,3"_s, u"P00001,1"_s, u"P00001,2"_s}));
    SelectRows(*editor, {1, 2});
    editor->MoveSelectedTo(0);
    EXPECT_EQ(HitIDs(*editor->Work()), (QStringList{u"P00001,1"_s, u"P00001,2"_s, u"P00001,3"_s}));
    SelectRows(*editor, {1});
    editor->SB_Delete->click();
    EXPECT_EQ(Rows(*editor), (QStringList{u"P00001,1"_s, u"P00001,3"_s}));
    EXPECT_EQ(HitIDs(*Stored(ident)).size(), 3) << "not stored before Apply";

    // A name of blanks becomes "Unnamed"; trailing blanks go.
    for (const auto& [typed, stored] : {std::pair{u"   "_s, u"Unnamed"_s}, std::pair{u"Crew  "_s, u"Crew"_s}}) {
        editor->EDGroupName->setText(typed);
        editor->BtnAssign->click();
        ProcessEvents();
        EXPECT_EQ(StoredRows(), QStringList{u"LOCGROUP|"_s + stored}) << typed.toStdString();
        TKOwned<TKClass_KQQuery> query = Stored(ident);
        ASSERT_TRUE(query);
        EXPECT_EQ(query->QueryName(), stored);
        EXPECT_EQ(HitIDs(*query), (QStringList{u"P00001,1"_s, u"P00001,3"_s}));
        ASSERT_NE(StoredNode(ident), nullptr);
        EXPECT_EQ(Caption(*StoredNode(ident)), stored);
        ASSERT_EQ(GroupEditor(), editor) << "Apply keeps the editor open";
    }
}

TEST_F(BuildObjectGroupTest, OKStoresAndClosesCancelClosesWithoutStoring)
{
    const qint32 ident = AddGroup(u"Team"_s, {1});
    TMethBuildObjectGroup* editor = OpenEditor(ident);
    ASSERT_NE(editor, nullptr);
    editor->EDGroupName->setText(u"Dropped"_s);
    ASSERT_TRUE(DropNode(*editor, *ObjectNode(2)));
    editor->ButtonCancel->click();
    ProcessEvents();
    EXPECT_EQ(GroupEditor(), nullptr) << "Cancel closed the editor";
    EXPECT_EQ(StoredRows(), QStringList{u"LOCGROUP|Team"_s});
    EXPECT_EQ(HitIDs(*Stored(ident)), QStringList{u"P00001,1"_s});

    editor = OpenEditor(ident);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Rows(*editor), QStringList{u"P00001,1"_s}) << "a new copy of the stored group";
    ASSERT_TRUE(DropNode(*editor, *ObjectNode(3)));
    editor->EDGroupName->setText(u"Kept"_s);
    editor->ButtonOK->click();
    ProcessEvents();
    EXPECT_EQ(GroupEditor(), nullptr) << "OK closed the editor";
    EXPECT_EQ(StoredRows(), QStringList{u"LOCGROUP|Kept"_s});
    EXPECT_EQ(HitIDs(*Stored(ident)), (QStringList{u"P00001,1"_s, u"P00001,3"_s}));
    // The method list is shown again and offers the editor once more.
    Select(*StoredNode(ident));
    EXPECT_TRUE(OfferedCommands().contains(u"Edit group"_s));
}

} // namespace
} // namespace TMethBuildObjectGroup_test
