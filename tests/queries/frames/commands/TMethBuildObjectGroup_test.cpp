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

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtTest/QTest>

#include <memory>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TMethBuildObjectGroup_test {
namespace {

// Drives the editor in two ways: ClickRows and DragSelectedOnto send mouse and drag events to the
// list's viewport, while SelectRows sets the selection directly for tests that only need selected
// rows.
class BuildObjectGroupTest : public QueryCommandsTest {
protected:
    // The editor started from the group's node.
    TMethBuildObjectGroup* OpenEditor(qint32 Ident)
    {
        // Null comes back when the group has no node, when the node does not offer the command, or
        // when no editor is open afterwards. Tests therefore assert the result before they use it.
        TKOM_Elementar* node = StoredNode(Ident);
        if (!node)
            return nullptr;
        // The node has to be selected first, because StartOffered works on the commands offered
        // for the current selection.
        Select(*node);
        if (!StartOffered(u"Edit group"_s))
            return nullptr;
        ProcessEvents();
        return GroupEditor();
    }
    // Reads the texts the list shows. HitIDs on the editor's Work() reads the hits behind them, so
    // a test can check the two sides separately.
    static QStringList Rows(const TMethBuildObjectGroup& Editor)
    {
        QStringList rows;
        for (int i = 0; i < Editor.ObjectListView->count(); ++i)
            rows.append(Editor.ObjectListView->item(i)->text());
        return rows;
    }
    // Clicks the rows as the user does, Ctrl held from the second on.
    static void ClickRows(TMethBuildObjectGroup& Editor, const QList<int>& Rows)
    {
        QWidget* viewport = Editor.ObjectListView->viewport();
        // The first click without a modifier replaces any earlier selection, and each Ctrl click
        // adds a row. For {1, 3} the click on row 1 leaves it selected alone, then row 3 joins it.
        for (qsizetype i = 0; i < Rows.size(); ++i) {
            const QRect rect = Editor.ObjectListView->visualItemRect(Editor.ObjectListView->item(Rows.at(i)));
            QTest::mouseClick(viewport, Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier,
                              rect.center());
        }
    }
    // Drags the selected rows onto the row of the list, in its upper or lower quarter, with the
    // data the list's own drag carries: whether the list took the drop.
    static bool DragSelectedOnto(TMethBuildObjectGroup& Editor, int Row, bool LowerHalf)
    {
        // The list's own drag data describes the selected hits, so the rows must be selected
        // before this call. Without data there is nothing to drag and the result is false.
        const std::unique_ptr<QMimeData> data(Editor.HitDragData());
        if (!data)
            return false;
        const QRect rect = Editor.ObjectListView->visualItemRect(Editor.ObjectListView->item(Row));
        // The point lies a quarter of the row's height inside its edge, clear of the middle where
        // the halves meet. For a row from 0 with height 20, bottom() is 19, so the upper point is
        // at 5 and the lower one at 14.
        const QPoint at(rect.center().x(), LowerHalf ? rect.bottom() - rect.height() / 4 : rect.top() + rect.height() / 4);
        QWidget* viewport = Editor.ObjectListView->viewport();
        QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QDropEvent drop(QPointF(at), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
        QApplication::processEvents();
        // The drop must also end as a move. A drop that the list accepted with another action,
        // such as a copy, counts as not taken.
        return enter.isAccepted() && move.isAccepted() && drop.isAccepted() && drop.dropAction() == Qt::MoveAction;
    }
    static void SelectRows(TMethBuildObjectGroup& Editor, const QList<int>& Rows)
    {
        // Cleared first so that exactly the given rows are selected, whatever an earlier step left
        // behind.
        Editor.ObjectListView->clearSelection();
        for (int row : Rows)
            Editor.ObjectListView->item(row)->setSelected(true);
    }
};

TEST_F(BuildObjectGroupTest, TheGroupNodeOpensTheEditorOnACopyOfItsHits)
{
    // Object 2 is left out, so the rows can only match if they come from the group's hits and not
    // from the objects of the project.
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
    // This group has no hits. Dropping it later tells apart a drop that is accepted and a drop
    // that adds rows.
    const qint32 other = AddGroup(u"Other"_s, {});
    TMethBuildObjectGroup* editor = OpenEditor(ident);
    ASSERT_NE(editor, nullptr);
    struct TDrop {
        const char* What;
        // A function instead of a pointer, so the node is looked up when its turn comes, after the
        // earlier drops have run.
        std::function<TKOM_Elementar*()> Node;
        bool Taken;
        QStringList Rows;
    };
    // The cases share one editor and build on each other: object 2, taken in the second case,
    // stays in the expected rows of all later ones. Reordering the table changes what each case
    // has to expect.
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
        // Only the number of rows is compared here. Which hits they are, and in which order, is
        // checked through HitIDs after the loop.
        EXPECT_EQ(Rows(*editor).size(), drop.Rows.size());
    }
    // The query of all objects brings the one object not listed yet, with its register name.
    ASSERT_TRUE(DropNode(*editor, *QueryNode()));
    // Objects 1 and 2 are listed already, so of the three objects the query finds only object 3 is
    // added, at the end.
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
    // This objects node hangs directly under the database and not under a project, so the group
    // started from it belongs to no project.
    TKOM_Elementar* objects = database->InsertChildNode(KOMDBChildKinds().CreateObjectsNode(*database));
    ASSERT_NE(objects, nullptr);
    Select(*objects);
    ASSERT_TRUE(StartOffered(u"New group"_s)) << OfferedCommands().join(u',').toStdString();
    ProcessEvents();
    TMethBuildObjectGroup* editor = GroupEditor();
    ASSERT_NE(editor, nullptr) << "the new group opened in the editor";
    // With no project set, the title ends with the database's name where a project group shows the
    // project's name, and objects of both P00001 and P00002 are taken.
    EXPECT_EQ(editor->TheProjekt, nullptr);
    EXPECT_EQ(editor->windowTitle(), u"Edit object group : ObjDB"_s);
    EXPECT_TRUE(DropNode(*editor, *ObjectNode(2)));
    EXPECT_TRUE(DropNode(*editor, *ObjectNode(foreign, u"P00002"_s)));
    EXPECT_FALSE(DropNode(*editor, *ObjectNode(2))) << "listed already";
    // The number of the second object was given out by AddObject, so the expected text is built
    // from its result. The refused second drop of object 2 has left no duplicate.
    EXPECT_EQ(HitIDs(*editor->Work()), (QStringList{u"P00001,2"_s, u"P00002,"_s + QString::number(foreign)}));
    editor->EDGroupName->setText(u"Both"_s);
    editor->BtnAssign->click();
    ProcessEvents();
    // A group of the database is found under DBDEF, in the place where the other tests pass a
    // project ID.
    EXPECT_EQ(StoredRows(u"DBDEF"_s), QStringList{u"LOCGROUP|Both"_s});
}

// All moves work on one copy and each starts from the order the last one left, so the expected
// lists have to be read from top to bottom.
TEST_F(BuildObjectGroupTest, RemoveAndMoveChangeTheCopyApplyStoresNameAndHits)
{
    const qint32 ident = AddGroup(u"Team"_s, {1, 2, 3});
    TMethBuildObjectGroup* editor = OpenEditor(ident);
    ASSERT_NE(editor, nullptr);
    // Row 2 holds object 3, so one step up turns 1,2,3 into 1,3,2.
    SelectRows(*editor, {2});
    editor->SB_Up->click();
    EXPECT_EQ(HitIDs(*editor->Work()), (QStringList{u"P00001,1"_s, u"P00001,3"_s, u"P00001,2"_s}));
    EXPECT_EQ(editor->ObjectListView->selectedItems().size(), 1) << "the moved hit stays selected";
    // These clicks select nothing again and rely on the moved hit staying selected. The first
    // brings 3,1,2 and the second finds object 3 at the top and changes nothing.
    editor->SB_Up->click();
    editor->SB_Up->click();   // at the top already
    EXPECT_EQ(HitIDs(*editor->Work()), (QStringList{u"P00001,3"_s, u"P00001,1"_s, u"P00001,2"_s}));
    // Two neighbouring rows move as a block: 3 and 1 step down past 2, which turns 3,1,2 into
    // 2,3,1.
    SelectRows(*editor, {0, 1});
    editor->SB_Down->click();
    EXPECT_EQ(HitIDs(*editor->Work()), (QStringList{u"P00001,2"_s, u"P00001,3"_s, u"P00001,1"_s}));
    // Moving the selection to a row, as a drop within the list does.
    SelectRows(*editor, {0});
    // A target of -1 means the end of the list: object 2 leaves the front of 2,3,1 and the order
    // becomes 3,1,2.
    editor->MoveSelectedTo(-1);
    EXPECT_EQ(HitIDs(*editor->Work()), (QStringList{u"P00001,3"_s, u"P00001,1"_s, u"P00001,2"_s}));
    SelectRows(*editor, {1, 2});
    // The selected hits go in front of the target row and keep their own order, so 1 and 2 pass 3
    // and the list is 1,2,3 again.
    editor->MoveSelectedTo(0);
    EXPECT_EQ(HitIDs(*editor->Work()), (QStringList{u"P00001,1"_s, u"P00001,2"_s, u"P00001,3"_s}));
    // Row 1 is object 2 at this point, so 1 and 3 remain.
    SelectRows(*editor, {1});
    editor->SB_Delete->click();
    EXPECT_EQ(Rows(*editor), (QStringList{u"P00001,1"_s, u"P00001,3"_s}));
    EXPECT_EQ(HitIDs(*Stored(ident)).size(), 3) << "not stored before Apply";

    // A name of blanks becomes "Unnamed"; trailing blanks go.
    for (const auto& [typed, stored] : {std::pair{u"   "_s, u"Unnamed"_s}, std::pair{u"Crew  "_s, u"Crew"_s}}) {
        editor->EDGroupName->setText(typed);
        editor->BtnAssign->click();
        ProcessEvents();
        // One single row each time shows that Apply replaces the stored group. In the second pass
        // "Crew" stands in place of "Unnamed" and not beside it.
        EXPECT_EQ(StoredRows(), QStringList{u"LOCGROUP|"_s + stored}) << typed.toStdString();
        // The group is read back from the store, so the name and hits below are the saved ones and
        // not those of the editor's copy.
        TKOwned<TKClass_KQQuery> query = Stored(ident);
        ASSERT_TRUE(query);
        EXPECT_EQ(query->QueryName(), stored);
        EXPECT_EQ(HitIDs(*query), (QStringList{u"P00001,1"_s, u"P00001,3"_s}));
        // The node is looked up again after Apply, and its caption has to follow the stored name.
        ASSERT_NE(StoredNode(ident), nullptr);
        EXPECT_EQ(Caption(*StoredNode(ident)), stored);
        ASSERT_EQ(GroupEditor(), editor) << "Apply keeps the editor open";
    }
}

TEST_F(BuildObjectGroupTest, DragsWithinTheListMoveTheDraggedHitsAndTheRowsFollowTheGroup)
{
    const qint32 ident = AddGroup(u"Four"_s, {1, 2, 3, 4});
    TMethBuildObjectGroup* editor = OpenEditor(ident);
    ASSERT_NE(editor, nullptr);
    // Mouse clicks and drop points need rows with real positions. This height also leaves free
    // space below the four rows, which the last drop of the test needs.
    editor->resize(420, 560);
    editor->show();
    ProcessEvents();
    const auto hit = [](int Number) -> QString { return u"P00001,"_s + QString::number(Number); };
    struct Drag {
        const char* What;
        QList<int> Rows;
        int Onto;
        bool LowerHalf;
        QList<int> Expected;
    };
    // One drag after the other on the same editor, each from the list as the one before left it.
    const Drag drags[] = {
        {"third onto the first", {2}, 0, false, {3, 1, 2, 4}},
        {"second onto the last", {1}, 3, true, {3, 2, 4, 1}},
        {"first onto the third again", {0}, 2, false, {2, 3, 4, 1}},
        {"two rows at once onto the last", {0, 1}, 3, false, {4, 2, 3, 1}},
        {"two apart rows onto the top", {1, 3}, 0, false, {2, 1, 4, 3}},
    };
    // A drop on the upper half goes before the target row, one on the lower half behind it. Target
    // rows are counted before the dragged ones are taken out: in the third case 3 is dragged from
    // 3,2,4,1 onto row 2, which is object 4, and lands before it as 2,3,4,1. In the last case 2
    // and 1 are dragged from 4,2,3,1 onto the top and keep their order, giving 2,1,4,3.
    for (const Drag& drag : drags) {
        SCOPED_TRACE(drag.What);
        ClickRows(*editor, drag.Rows);
        // Checks that the clicks selected what the case needs, since a wrong selection would make
        // the result of the drag meaningless.
        ASSERT_EQ(editor->ObjectListView->selectedItems().size(), drag.Rows.size());
        EXPECT_TRUE(DragSelectedOnto(*editor, drag.Onto, drag.LowerHalf));
        QStringList expected;
        for (int number : drag.Expected)
            expected.append(hit(number));
        EXPECT_EQ(HitIDs(*editor->Work()), expected);
        // Hits and rows are compared separately, because the group could be reordered correctly
        // while the list still shows the old order.
        EXPECT_EQ(Rows(*editor), editor->HitNames()) << "the rows show the group as it is";
        EXPECT_EQ(editor->ObjectListView->selectedItems().size(), drag.Rows.size()) << "the moved hits stay selected";
    }
    // A drop onto the free space below the rows moves to the end.
    ClickRows(*editor, {0});
    {
        const std::unique_ptr<QMimeData> data(editor->HitDragData());
        ASSERT_NE(data, nullptr);
        QWidget* viewport = editor->ObjectListView->viewport();
        const QPoint below(10, viewport->height() - 2);
        // Makes sure that the point, two pixels above the lower edge of the viewport, hits no row.
        // Otherwise this would be one more drop onto a row.
        ASSERT_EQ(editor->ObjectListView->itemAt(below), nullptr);
        QDragEnterEvent enter(below, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDropEvent drop(QPointF(below), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
        ProcessEvents();
    }
    // The loop ended with 2,1,4,3. Row 0 is object 2, and moving it to the end gives 1,4,3,2.
    EXPECT_EQ(HitIDs(*editor->Work()), (QStringList{hit(1), hit(4), hit(3), hit(2)}));
    EXPECT_EQ(Rows(*editor), editor->HitNames());
    // The drags reach the stored group only with Apply, in the order the list shows.
    editor->BtnAssign->click();
    ProcessEvents();
    EXPECT_EQ(HitIDs(*Stored(ident)), (QStringList{hit(1), hit(4), hit(3), hit(2)}));
}

TEST_F(BuildObjectGroupTest, OKStoresAndClosesCancelClosesWithoutStoring)
{
    const qint32 ident = AddGroup(u"Team"_s, {1});
    TMethBuildObjectGroup* editor = OpenEditor(ident);
    ASSERT_NE(editor, nullptr);
    // Both the name and the hits are changed before Cancel, so the checks below show that neither
    // reaches the stored group.
    editor->EDGroupName->setText(u"Dropped"_s);
    ASSERT_TRUE(DropNode(*editor, *ObjectNode(2)));
    editor->ButtonCancel->click();
    ProcessEvents();
    EXPECT_EQ(GroupEditor(), nullptr) << "Cancel closed the editor";
    EXPECT_EQ(StoredRows(), QStringList{u"LOCGROUP|Team"_s});
    EXPECT_EQ(HitIDs(*Stored(ident)), QStringList{u"P00001,1"_s});

    // Cancel closed the first editor, so the pointer is taken anew and the old one must not be
    // used any more.
    editor = OpenEditor(ident);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Rows(*editor), QStringList{u"P00001,1"_s}) << "a new copy of the stored group";
    ASSERT_TRUE(DropNode(*editor, *ObjectNode(3)));
    editor->EDGroupName->setText(u"Kept"_s);
    editor->ButtonOK->click();
    ProcessEvents();
    EXPECT_EQ(GroupEditor(), nullptr) << "OK closed the editor";
    EXPECT_EQ(StoredRows(), QStringList{u"LOCGROUP|Kept"_s});
    // Object 2 from the cancelled editing is missing here, and object 3 follows object 1 because a
    // dropped object is added at the end.
    EXPECT_EQ(HitIDs(*Stored(ident)), (QStringList{u"P00001,1"_s, u"P00001,3"_s}));
    // The method list is shown again and offers the editor once more.
    Select(*StoredNode(ident));
    EXPECT_TRUE(OfferedCommands().contains(u"Edit group"_s));
}

} // namespace
} // namespace TMethBuildObjectGroup_test
