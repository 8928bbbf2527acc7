// Dragging nodes inside the program: the drag data carry the process and the node's serial
// number, the receiver finds the node again in its tree or nothing, and the database tree of
// the main window gives its nodes' drag data.

#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMNodeDrag.h"
#include "tests/manager/nodes/KOMNodes_fixture.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>

#include <gtest/gtest.h>

#include <memory>

namespace TKOMNodeDrag_test {
namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// The result carries the given text under the node format alone. In the checks below the temporary
// lives until the end of the full expression, so the pointer from get() stays valid while it is
// parsed.
std::unique_ptr<QMimeData> DragText(const QByteArray& Text)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(KOMNodeMimeType(), Text);
    return data;
}

class NodeDragTest : public KOMNodeTest {};

} // namespace
} // namespace TKOMNodeDrag_test

using namespace TKOMNodeDrag_test;

TEST_F(NodeDragTest, TheDragOfANodeFindsThatNodeAgainInItsTree)
{
    TKOMTestTree tree;
    TKOMTestNode* database = TKOMTestNode::Add(tree.Root(), komnk_Database, Q("NodeDB"));
    TKOMTestNode* project = TKOMTestNode::Add(*database, komnk_Project, Q("First"));
    TKOMTestNode* other = TKOMTestNode::Add(*database, komnk_Project, Q("Second"));
    ASSERT_NE(project, nullptr);
    ASSERT_NE(other, nullptr);

    // The function hands over a raw pointer that the caller must delete, hence the unique_ptr.
    std::unique_ptr<QMimeData> data(KOMNodeMimeData(*project));
    ASSERT_TRUE(data->hasFormat(Q("application/x-kolvex-node")));
    EXPECT_EQ(KOMNodeSerialOfMimeData(data.get()), project->NodeSerial());
    EXPECT_EQ(KOMNodeOfMimeData(data.get(), tree.Root()), project);
    // The search begins with the node it is given, so the root can be found by its own serial
    // number as well.
    EXPECT_EQ(KOMFindNodeBySerial(tree.Root(), tree.Root().NodeSerial()), &tree.Root());
    EXPECT_EQ(KOMFindNodeBySerial(tree.Root(), other->NodeSerial()), other);
    // Another tree does not hold the node.
    TKOMTestTree otherTree;
    // The data are still well formed and from this process. The null comes from the search,
    // because no node of the second tree has that serial number.
    EXPECT_EQ(KOMNodeOfMimeData(data.get(), otherTree.Root()), nullptr);
}

TEST_F(NodeDragTest, OtherDataDragsOfOtherProcessesAndGoneNodesGiveNoNode)
{
    TKOMTestTree tree;
    TKOMTestNode* database = TKOMTestNode::Add(tree.Root(), komnk_Database, Q("NodeDB"));
    TKOMTestNode* project = TKOMTestNode::Add(*database, komnk_Project, Q("First"));
    ASSERT_NE(project, nullptr);
    // Copied while the node exists, because the last checks need the number after the node has
    // been removed.
    const quint64 serial = project->NodeSerial();
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());

    // 0 means "no serial number", and null data are accepted as input.
    EXPECT_EQ(KOMNodeSerialOfMimeData(nullptr), 0u);
    QMimeData text;
    // The text is what a valid drag would hold, but it is stored as plain text. The format
    // decides, not the content.
    text.setText(QString::fromLatin1(pid + ' ' + QByteArray::number(serial)));
    EXPECT_EQ(KOMNodeSerialOfMimeData(&text), 0u);
    EXPECT_EQ(KOMNodeOfMimeData(&text, tree.Root()), nullptr);
    // Any number other than the own process number will do; no such process has to exist.
    const QByteArray otherPid = QByteArray::number(QCoreApplication::applicationPid() + 1);
    EXPECT_EQ(KOMNodeSerialOfMimeData(DragText(otherPid + ' ' + QByteArray::number(serial)).get()), 0u);
    EXPECT_EQ(KOMNodeSerialOfMimeData(DragText(QByteArray::number(serial)).get()), 0u);
    EXPECT_EQ(KOMNodeSerialOfMimeData(DragText(pid + " x").get()), 0u);
    EXPECT_EQ(KOMNodeSerialOfMimeData(DragText(pid + ' ' + QByteArray::number(serial) + " 1").get()), 0u);
    // As 0 stands for "none", the search must not match a node with it.
    EXPECT_EQ(KOMFindNodeBySerial(tree.Root(), 0), nullptr);

    // The drag outlives its node: the node is looked up again and is gone.
    std::unique_ptr<QMimeData> data(KOMNodeMimeData(*project));
    // The data hold a number and no pointer, so reading the serial number still works after this;
    // only the search fails.
    database->TreeViewUI_RemoveChildNode(project);
    EXPECT_EQ(KOMNodeSerialOfMimeData(data.get()), serial);
    EXPECT_EQ(KOMNodeOfMimeData(data.get(), tree.Root()), nullptr);
}

TEST_F(NodeDragTest, TheDatabaseTreeOfTheMainWindowDragsItsNodes)
{
    TKOMDB_Databases* root = Window->KOMDB_Databases();
    ASSERT_NE(root, nullptr);
    QTreeWidgetItem* rootItem = Window->DB_TreeView->topLevelItem(0);
    ASSERT_NE(rootItem, nullptr);
    // The database node is looked up only after the root item is open and the pending events have
    // run.
    rootItem->setExpanded(true);
    ProcessEvents();
    TKOMDB_Database* node = root->FindDatabaseByName(Q("NodeDB"));
    ASSERT_NE(node, nullptr);
    TKolvexTreeNode* item = TKOMTestTree::Item(*node);
    ASSERT_NE(item, nullptr);

    EXPECT_TRUE(Window->DB_TreeView->dragEnabled());
    std::unique_ptr<QMimeData> data(Window->DB_TreeView->NodeDragData(item));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(KOMNodeOfMimeData(data.get(), *root), node);
    EXPECT_EQ(Window->DB_TreeView->NodeDragData(nullptr), nullptr);
    // The system tree drags no nodes of its own.
    EXPECT_EQ(Window->SY_TreeView->NodeDragData(item), nullptr);
}
