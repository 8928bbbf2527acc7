/*
 * Builds a small tree of named objects, shows it through a tree view handler and compares the
 * widget's nodes with strings such as "Root(A(A1 A2) B(B1) C)". An object reaches its node through
 * TreeNodeUI(), and the node leads back through Object(). The tests mostly act through the
 * objects' TreeViewUI_ methods, which need a handler set on the root first, and then read the
 * result from the widget. The tree list fixture derives from the tree view fixture, so both
 * handlers work on the same set of objects.
 */
#include "ui/frames/TKE_TreeViewHandlers.h"

#include "tests/support/KolvexUiFixture.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QHeaderView>

#include <gtest/gtest.h>

#include <memory>

namespace TKE_TreeViewHandlers_test {
namespace {

// A named object whose collection items are its tree children.
class TKClass_HandlerNode : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_HandlerNode, TK_Kolvex)
public:
    QString UserClassName() const override { return Name; }
    qint32 ClassImageIndex() const override { return Image; }
    // Reports children without creating their nodes, which is how a node gets an expand button
    // while it has no child nodes yet.
    bool NodeHasChildren() const override { return Lazy; }
    TK_Kolvex* TreeViewUI_DefaultClass() override { return DefaultClass; }
    void TreeViewUI_CreateChildNodes() override
    {
        // A lazy object keeps its collection but gets no child nodes: with B lazy, B1 still exists
        // as an object and B's node has a child count of 0.
        if (!Lazy)
            TK_Kolvex::TreeViewUI_CreateChildNodes();
    }

    QString Name;
    qint32 Image = 3;
    bool Lazy = false;
    TK_Kolvex* DefaultClass = nullptr;   // not owned

protected:
    // Protected, so instances come from CreateRoot, CreateChild or AddClassToCollection and not
    // from a plain declaration.
    TKClass_HandlerNode() = default;
};

// Never instantiated here; it serves as a class filter that a selected HNode does not satisfy, so
// a query for it must give null.
class TKClass_HandlerOther : public TKClass_HandlerNode {
    TK_DECLARE_CLASS(TKClass_HandlerOther, TKClass_HandlerNode)
protected:
    TKClass_HandlerOther() = default;
};

using HNode = TKClass_HandlerNode;

// Adds a named object below parent and returns it, so that calls can be nested to go one level
// deeper. The cast is unchecked: cls must be HNode or a class derived from it.
HNode* Item(TK_Kolvex* parent, const QString& name, TK_KolvexClass cls = TK_KolvexClass::Of<HNode>())
{
    auto* item = static_cast<HNode*>(parent->AddClassToCollection(cls));
    item->Name = name;
    return item;
}

// Only for objects shown in a TKolvexTreeView. The caller picks the node class that the handle is
// turned into, so objects shown in the tree list need ListNodeOf instead.
TKolvexTreeNode* NodeOf(const TK_Kolvex* object)
{
    return TKolvexTreeNode::FromHandle(object->TreeNodeUI());
}

// "A(A1 A2) B" of the widget's nodes.
QString Shape(const QTreeWidgetItem* parent)
{
    // The parent's own text is left out, so passing the invisible root lists the top-level nodes.
    // For A the recursion yields "A1 A2", which becomes "A(A1 A2)". A childless node prints as its
    // bare text, so a lazy node looks the same as a leaf.
    QStringList parts;
    for (int i = 0; i < parent->childCount(); ++i) {
        const QTreeWidgetItem* child = parent->child(i);
        parts.append(child->childCount() ? child->text(0) + u'(' + Shape(child) + u')' : child->text(0));
    }
    return parts.join(u' ');
}

// Root(A(A1 A2) B(B1) C) in a shown tree view through the standard handler.
class ComCtrlHandlerTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        TKolvexUiTest::SetUp();
        Tree = std::make_unique<TKolvexTreeView>();
        Tree->resize(300, 400);
        Tree->SetImages(GlobalImageList(kil_PropertyImages));
        Handler.SetTreeView(Tree.get());
        Root = TK_Kolvex::CreateRoot<HNode>();
        Root->Name = QStringLiteral("Root");
        HNode* a = Item(Root.get(), QStringLiteral("A"));
        Item(a, QStringLiteral("A1"));
        Item(a, QStringLiteral("A2"));
        // The inner call returns B, which is the parent for B1.
        Item(Item(Root.get(), QStringLiteral("B")), QStringLiteral("B1"));
        Item(Root.get(), QStringLiteral("C"));
    }
    void TearDown() override
    {
        // The order matters: the nodes go while the objects they refer to still exist, and the
        // objects go while the widget still exists.
        Tree->clear();
        Root.reset();
        Tree.reset();
        TKolvexUiTest::TearDown();
    }
    // Returns what adding the tree yields, the default class of the first node or null. To show
    // the same objects again, first clear the tree and call TreeViewUI_ClearConnection, because
    // the objects would otherwise still hold handles of deleted nodes.
    TK_Kolvex* Show()
    {
        Root->SetTreeViewUI_Handler(&Handler);
        TK_Kolvex* selected = Root->TreeViewUI_AddRootClassTree();
        Tree->show();
        return selected;
    }
    // Searches the objects and not the nodes, so it also finds objects whose nodes were deleted.
    // The visit goes on after a match, and the check on found keeps the first one. It compares
    // current names: tests that rename an object take its pointer beforehand. Gives null when
    // nothing matches.
    HNode* Find(const QString& name) const
    {
        HNode* found = nullptr;
        Root->ProcessClass(TK_KolvexClass::Of<HNode>(), [&](TK_Kolvex* object) {
            if (static_cast<HNode*>(object)->Name == name && !found)
                found = static_cast<HNode*>(object);
        });
        return found;
    }

    // Members are destroyed in reverse order, so Root would go before the handler, and the handler
    // before the tree, even if TearDown had not released them already.
    std::unique_ptr<TKolvexTreeView> Tree;
    TKE_ComCtrlTreeViewHandler Handler;
    TKOwned<HNode> Root;
};

TEST_F(ComCtrlHandlerTest, BuildsTheTreeWithObjectsAsData)
{
    Tree->AddChild(nullptr, QStringLiteral("Existing"));
    HNode* b = Find(QStringLiteral("B"));
    // Set so that the null result below proves something: Root's node sits at index 1 and has a
    // default class to offer, but it is not the one asked.
    Root->DefaultClass = b;
    // The first node of the whole tree decides the default class: here one without an object.
    EXPECT_EQ(Show(), nullptr);

    EXPECT_EQ(Shape(Tree->invisibleRootItem()), QStringLiteral("Existing Root(A(A1 A2) B(B1) C)"));
    TKolvexTreeNode* root = Tree->TopNode(1);
    EXPECT_EQ(root->Object(), Root.get());
    EXPECT_EQ(NodeOf(Root.get()), root);
    EXPECT_EQ(NodeOf(b)->Parent(), root);
    EXPECT_EQ(NodeOf(Find(QStringLiteral("B1")))->Object(), Find(QStringLiteral("B1")));
    EXPECT_EQ(root->ImageIndex(), 3);
    EXPECT_TRUE(Tree->updatesEnabled());
}

TEST_F(ComCtrlHandlerTest, StateIndexNeedsStateImages)
{
    // Without state images the object keeps its state while its node shows kns_None. The second
    // half repeats the build with images, and then the same object value reaches the node.
    Find(QStringLiteral("A"))->StateIndex = kns_Checked;
    Show();
    EXPECT_EQ(NodeOf(Find(QStringLiteral("A")))->StateIndex(), kns_None);

    Tree->clear();
    Root->TreeViewUI_ClearConnection();
    Tree->SetStateImages(GlobalImageList(kil_StateImages));
    Show();
    EXPECT_EQ(NodeOf(Find(QStringLiteral("A")))->StateIndex(), kns_Checked);
    EXPECT_EQ(NodeOf(Find(QStringLiteral("B")))->StateIndex(), kns_None);
    Find(QStringLiteral("B"))->TreeViewUI_SetStateIndex(kns_Unchecked);
    EXPECT_EQ(NodeOf(Find(QStringLiteral("B")))->StateIndex(), kns_Unchecked);
}

TEST_F(ComCtrlHandlerTest, LazyNodesShowTheExpandButton)
{
    HNode* b = Find(QStringLiteral("B"));
    b->Lazy = true;
    Show();
    EXPECT_EQ(NodeOf(b)->childCount(), 0);
    EXPECT_EQ(NodeOf(b)->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    b->TreeViewUI_SetHasChildren(false);
    EXPECT_EQ(NodeOf(b)->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicatorWhenChildless);
    // Removing the nodes leaves the expand button showing, although Root itself is not lazy, so
    // the node can still be opened.
    Root->TreeViewUI_RemoveChildNodes();
    EXPECT_EQ(NodeOf(Root.get())->childCount(), 0);
    EXPECT_EQ(NodeOf(Root.get())->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
}

TEST_F(ComCtrlHandlerTest, SelectionReselectionAndSelectedObject)
{
    Show();
    HNode* a1 = Find(QStringLiteral("A1"));
    // Created after Show so that changes made while building do not count.
    QSignalSpy changes(Tree.get(), &QTreeWidget::currentItemChanged);
    a1->TreeViewUI_SelectNode();
    EXPECT_EQ(Tree->Selected(), NodeOf(a1));
    EXPECT_TRUE(a1->TreeViewUI_NodeIsSelected());
    EXPECT_EQ(Root->TreeViewUI_SelectedObjectClass(TK_KolvexClass::Of<HNode>()), a1);
    EXPECT_EQ(Root->TreeViewUI_SelectedObjectClass(TK_KolvexClass::Of<TKClass_HandlerOther>()), nullptr);
    EXPECT_EQ(changes.count(), 1);

    a1->TreeViewUI_ReSelectNode();
    EXPECT_EQ(changes.count(), 3);   // away and back, so that the selection events run
    EXPECT_EQ(Tree->Selected(), NodeOf(a1));

    // Deselecting through the handler leaves no current node at all, so both the selection query
    // and the typed lookup come back empty.
    Handler.Select(a1->TreeNodeUI(), false);
    EXPECT_FALSE(a1->TreeViewUI_NodeIsSelected());
    EXPECT_EQ(Tree->Selected(), nullptr);
    EXPECT_EQ(Root->TreeViewUI_SelectedObjectClass(TK_KolvexClass::Of<HNode>()), nullptr);
}

TEST_F(ComCtrlHandlerTest, ExpandAndCollapseWithOrWithoutDescendants)
{
    Show();
    Root->TreeViewUI_ExpandNode(false);
    EXPECT_TRUE(Root->TreeViewUI_NodeIsExpanded());
    EXPECT_FALSE(Find(QStringLiteral("A"))->TreeViewUI_NodeIsExpanded());
    Root->TreeViewUI_ExpandNode(true);
    EXPECT_TRUE(NodeOf(Find(QStringLiteral("A")))->isExpanded());
    EXPECT_TRUE(NodeOf(Find(QStringLiteral("B")))->isExpanded());
    // Collapsing without descendants closes Root alone; A stays expanded beneath it, which is why
    // the recursive call that follows has something left to close.
    Root->TreeViewUI_CollapseNode(false);
    EXPECT_FALSE(NodeOf(Root.get())->isExpanded());
    EXPECT_TRUE(NodeOf(Find(QStringLiteral("A")))->isExpanded());
    Root->TreeViewUI_CollapseNode(true);
    EXPECT_FALSE(NodeOf(Find(QStringLiteral("A")))->isExpanded());
    // Opens the root node only, as the collapsed A shows.
    Root->AfterInitEditor();
    EXPECT_TRUE(NodeOf(Root.get())->isExpanded());
    EXPECT_FALSE(NodeOf(Find(QStringLiteral("A")))->isExpanded());
}

TEST_F(ComCtrlHandlerTest, MoveToInEveryMode)
{
    struct Case {
        const char* source;
        const char* destination;   // empty: none
        TKolvexNodeAttachMode mode;
        const char* shape;
    };
    // knaInsert puts the source before the destination, knaAdd and knaAddFirst make it the last or
    // first sibling there, and the child modes make it the last or first child. With no
    // destination the source goes to the top level: B lands after Root with knaAdd and before it
    // with knaInsert. The last two rows must change nothing, since a node can go neither below its
    // own child nor next to itself.
    const Case cases[] = {
        {"A1", "B", knaInsert, "Root(A(A2) A1 B(B1) C)"},
        {"C", "A", knaInsert, "Root(C A(A1 A2) B(B1))"},
        {"A1", "B1", knaAdd, "Root(A(A2) B(B1 A1) C)"},
        {"A2", "B1", knaAddFirst, "Root(A(A1) B(A2 B1) C)"},
        {"C", "A", knaAddChild, "Root(A(A1 A2 C) B(B1))"},
        {"C", "A", knaAddChildFirst, "Root(A(C A1 A2) B(B1))"},
        {"A2", "A1", knaInsert, "Root(A(A2 A1) B(B1) C)"},
        {"B", "", knaAdd, "Root(A(A1 A2) C) B(B1)"},
        {"B", "", knaInsert, "B(B1) Root(A(A1 A2) C)"},
        {"A", "A1", knaAddChild, "Root(A(A1 A2) B(B1) C)"},
        {"A", "A", knaInsert, "Root(A(A1 A2) B(B1) C)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " -> " + c.destination);
        // Each case starts from a fresh build. Only nodes move, not objects: the first case puts
        // A1 beside B, yet the second again expects A1 below A, because the nodes are rebuilt from
        // the unchanged collections.
        Tree->clear();
        Root->TreeViewUI_ClearConnection();
        Show();
        HNode* source = Find(QString::fromLatin1(c.source));
        HNode* destination = *c.destination ? Find(QString::fromLatin1(c.destination)) : nullptr;
        source->TreeViewUI_MoveTo(destination, c.mode);
        EXPECT_EQ(Shape(Tree->invisibleRootItem()), QString::fromLatin1(c.shape));
    }
}

TEST_F(ComCtrlHandlerTest, MoveToKeepsExpansionAndSelectionOfTheMovedSubtree)
{
    Show();
    HNode* b = Find(QStringLiteral("B"));
    Root->TreeViewUI_ExpandNode(true);
    Find(QStringLiteral("B1"))->TreeViewUI_SelectNode();
    // An item taken out of a QTreeWidget and put back loses its expansion and selection, so both
    // have to be restored, also for nodes inside the subtree: the selected node here is B1, not
    // the moved B.
    b->TreeViewUI_MoveTo(Find(QStringLiteral("A")), knaInsert);
    EXPECT_EQ(Shape(Tree->invisibleRootItem()), QStringLiteral("Root(B(B1) A(A1 A2) C)"));
    EXPECT_TRUE(NodeOf(b)->isExpanded());
    EXPECT_EQ(Tree->Selected(), NodeOf(Find(QStringLiteral("B1"))));
    EXPECT_TRUE(NodeOf(Find(QStringLiteral("B1")))->isSelected());
}

TEST_F(ComCtrlHandlerTest, GetStateIndexesLeavesObjectsWithoutStateAlone)
{
    Tree->SetStateImages(GlobalImageList(kil_StateImages));
    HNode* a = Find(QStringLiteral("A"));
    HNode* b = Find(QStringLiteral("B"));
    a->StateIndex = kns_Unchecked;
    Show();
    // Set on the nodes directly, so that nodes and objects differ until the states are read back.
    NodeOf(a)->SetStateIndex(kns_Checked);
    NodeOf(b)->SetStateIndex(kns_Checked);   // shown, but the object keeps no state
    Root->TreeViewUI_GetStateIndexes();
    EXPECT_EQ(a->StateIndex, kns_Checked);
    // A StateIndex of -1 marks an object that keeps no state; the read-back skips it although its
    // node shows a checked image.
    EXPECT_EQ(b->StateIndex, -1);
}

TEST_F(ComCtrlHandlerTest, DefaultClassOfTheFirstNode)
{
    // Null both for an empty tree and for a first node that carries no object.
    EXPECT_EQ(Handler.FindVisibleDefaultClass(), nullptr);
    Tree->AddChild(nullptr, QStringLiteral("no object"));
    EXPECT_EQ(Handler.FindVisibleDefaultClass(), nullptr);
    Tree->clear();
    HNode* c = Find(QStringLiteral("C"));
    Root->DefaultClass = c;
    Show();
    EXPECT_EQ(Handler.FindVisibleDefaultClass(), c);
    // Whichever object asks, the first node of the tree answers: A1 gets the default class set on
    // Root.
    EXPECT_EQ(Find(QStringLiteral("A1"))->TreeViewUI_FindVisibleDefaultClass(), c);
}

TEST_F(ComCtrlHandlerTest, NodeChangesReachTheWidget)
{
    Show();
    Root->TreeViewUI_ExpandNode(true);
    HNode* a = Find(QStringLiteral("A"));
    a->Name = QStringLiteral("Renamed");
    a->Image = 7;
    Root->TreeViewUI_RefreshNodeNames();
    a->TreeViewUI_RefreshImage();
    EXPECT_EQ(NodeOf(a)->Text(), QStringLiteral("Renamed"));
    EXPECT_EQ(NodeOf(a)->ImageIndex(), 7);

    // This only extends the collection; A3 gets its node when the child nodes are rebuilt, and A
    // must still be expanded afterwards.
    Item(a, QStringLiteral("A3"));
    a->TreeViewUI_RefreshChildNodes(true);
    EXPECT_EQ(Shape(Tree->invisibleRootItem()), QStringLiteral("Root(Renamed(A1 A2 A3) B(B1) C)"));
    EXPECT_TRUE(NodeOf(a)->isExpanded());

    Find(QStringLiteral("B"))->TreeViewUI_RemoveClass();
    a->TreeViewUI_DeleteChildNodes();
    EXPECT_EQ(Shape(Tree->invisibleRootItem()), QStringLiteral("Root(Renamed C)"));
    // Deleting child nodes leaves the objects alone: A1 can still be found and has merely lost its
    // node.
    EXPECT_FALSE(Find(QStringLiteral("A1"))->TreeViewUI_HasConnection());
    EXPECT_EQ(Root->CountChildClasses(TK_KolvexClass::Of<HNode>()), 3);

    Root->TreeViewUI_RemoveChildNode(Find(QStringLiteral("C")));
    EXPECT_EQ(Shape(Tree->invisibleRootItem()), QStringLiteral("Root(Renamed)"));
    // Unlike DeleteChildNodes, RemoveChildNode also takes the object out of the collection.
    EXPECT_EQ(Find(QStringLiteral("C")), nullptr);
}

TEST_F(ComCtrlHandlerTest, AsTopItemScrollsAndScreenPositionIsBelowTheText)
{
    // Sixty rows in a widget 120 pixels high force scrolling, and the 19 rows after Item 40 leave
    // room for it to reach the top.
    for (int i = 0; i < 60; ++i)
        Item(Root.get(), QStringLiteral("Item %1").arg(i));
    Tree->resize(300, 120);
    Show();
    Root->TreeViewUI_ExpandNode(false);
    HNode* target = Find(QStringLiteral("Item 40"));
    target->TreeViewUI_AsTopItem();
    EXPECT_EQ(Tree->itemAt(QPoint(20, 1)), NodeOf(target));

    const QRect rect = Tree->visualItemRect(NodeOf(target));
    const QPoint point = target->TreeViewUI_ScreenPosition();
    // visualItemRect works in viewport coordinates, so the global point is mapped back before
    // comparing. QRect::bottom() is top plus height minus 1: a row at 0 with height 20 gives 19.
    const QPoint local = Tree->viewport()->mapFromGlobal(point);
    EXPECT_EQ(local.y(), rect.bottom());
    EXPECT_GT(local.x(), rect.left() + Tree->fontMetrics().horizontalAdvance(QStringLiteral("Item 40")));
    // An object that was never shown has no node, and its position falls back to (0, 0).
    TKOwned<HNode> loose = TK_Kolvex::CreateRoot<HNode>();
    EXPECT_EQ(loose->TreeViewUI_ScreenPosition(), QPoint(0, 0));
}

TEST_F(ComCtrlHandlerTest, TopLevelNodesOfABracketJoinTheViewInOrder)
{
    Tree->AddChild(nullptr, QStringLiteral("Existing"));
    TKOwned<HNode> second = TK_Kolvex::CreateRoot<HNode>();
    second->Name = QStringLiteral("Second");
    Item(second.get(), QStringLiteral("S1"));
    second->SetTreeViewUI_Handler(&Handler);
    Root->SetTreeViewUI_Handler(&Handler);

    Handler.BeginUpdate();
    second->TreeViewUI_AddRootClassNode();
    // S1 is created below a node that is itself still waiting, so it joins the view together with
    // Second.
    second->TreeViewUI_CreateChildNodes();
    Root->TreeViewUI_AddRootClassNode();
    EXPECT_EQ(Tree->topLevelItemCount(), 1);   // still off the view
    EXPECT_FALSE(Tree->updatesEnabled());
    // An operation that needs the view brings them in first.
    second->TreeViewUI_ExpandNode(false);
    EXPECT_EQ(Shape(Tree->invisibleRootItem()), QStringLiteral("Existing Second(S1) Root"));
    EXPECT_TRUE(NodeOf(second.get())->isExpanded());
    TKOwned<HNode> third = TK_Kolvex::CreateRoot<HNode>();
    third->Name = QStringLiteral("Third");
    third->SetTreeViewUI_Handler(&Handler);
    // Added after the expansion brought the earlier nodes in, so Third waits anew and EndUpdate
    // places it behind them.
    third->TreeViewUI_AddRootClassNode();
    Handler.EndUpdate();
    EXPECT_EQ(Shape(Tree->invisibleRootItem()), QStringLiteral("Existing Second(S1) Root Third"));
    EXPECT_TRUE(Tree->updatesEnabled());
    Tree->clear();

    // A handler released inside a bracket frees the nodes that never joined the view.
    auto handler = std::make_unique<TKE_ComCtrlTreeViewHandler>();
    handler->SetTreeView(Tree.get());
    // Tree->clear() deleted Third's node, so the old connection has to go before another handler
    // takes over.
    third->TreeViewUI_ClearConnection();
    third->SetTreeViewUI_Handler(handler.get());
    handler->BeginUpdate();
    third->TreeViewUI_AddRootClassNode();
    handler.reset();
    EXPECT_EQ(Tree->topLevelItemCount(), 0);
    // Closes on the tree the bracket that the released handler had opened.
    Tree->EndNodesUpdate();
}

TEST_F(ComCtrlHandlerTest, ChildrenOfABracketJoinTheirParentsInRunsAndInOrder)
{
    Show();
    Root->TreeViewUI_ExpandNode(true);
    // The name is set before the insertion because the node takes its text from it. release()
    // hands the child over, so the returned pointer does not own it. With nullptr as the second
    // argument the child goes to the end.
    const auto insert = [](HNode* parent, const QString& name) {
        TKOwned<HNode> child = TK_Kolvex::CreateChild<HNode>(parent);
        child->Name = name;
        return static_cast<HNode*>(parent->TreeViewUI_InsertChildNode(child.release(), nullptr));
    };
    HNode* a = Find(QStringLiteral("A"));
    HNode* b = Find(QStringLiteral("B"));
    // The model signals once per inserted block of rows, so the count tells how many separate
    // insertions the bracket caused.
    QSignalSpy inserted(Tree->model(), &QAbstractItemModel::rowsInserted);

    Handler.BeginUpdate();
    HNode* a3 = insert(a, QStringLiteral("A3"));
    insert(a3, QStringLiteral("A3a"));   // below a node that waits itself: at once
    insert(a, QStringLiteral("A4"));
    insert(b, QStringLiteral("B2"));
    // B2 came in between, so A5 starts a run of its own although A already had one. A3a adds no
    // run: its parent was outside the model when it was inserted, and it arrives with A3.
    insert(a, QStringLiteral("A5"));
    EXPECT_EQ(Shape(Tree->invisibleRootItem()), QStringLiteral("Root(A(A1 A2) B(B1) C)"));
    EXPECT_EQ(inserted.count(), 0);
    Handler.EndUpdate();
    // Three runs: A3 and A4, then B2, then A5.
    EXPECT_EQ(inserted.count(), 3);
    EXPECT_EQ(Shape(Tree->invisibleRootItem()), QStringLiteral("Root(A(A1 A2 A3(A3a) A4 A5) B(B1 B2) C)"));
    EXPECT_EQ(NodeOf(a3)->parent(), NodeOf(a));
    EXPECT_EQ(NodeOf(a3)->treeWidget(), Tree.get());

    // Removing a waiting node inside the bracket brings the others in first.
    Handler.BeginUpdate();
    HNode* a6 = insert(a, QStringLiteral("A6"));
    insert(a, QStringLiteral("A7"));
    a->TreeViewUI_RemoveChildNode(a6);
    Handler.EndUpdate();
    EXPECT_EQ(Shape(Tree->invisibleRootItem()), QStringLiteral("Root(A(A1 A2 A3(A3a) A4 A5 A7) B(B1 B2) C)"));

    // A handler released inside a bracket frees the children that never joined the view.
    auto handler = std::make_unique<TKE_ComCtrlTreeViewHandler>();
    handler->SetTreeView(Tree.get());
    TKOwned<HNode> loose = TK_Kolvex::CreateRoot<HNode>();
    loose->Name = QStringLiteral("Loose");
    loose->SetTreeViewUI_Handler(handler.get());
    loose->TreeViewUI_AddRootClassNode();
    handler->BeginUpdate();
    insert(loose.get(), QStringLiteral("L1"));
    handler.reset();
    // Loose joined the view before the bracket and stays; only the waiting L1 node is gone.
    EXPECT_EQ(NodeOf(loose.get())->childCount(), 0);
    // L1's node was freed with the handler, so the connections are cleared before the objects are
    // destroyed.
    loose->TreeViewUI_ClearConnection();
    Tree->EndNodesUpdate();
}

// ---------------------------------------------------------------------------------------------
// The tree list's handler

class DevExHandlerTest : public ComCtrlHandlerTest {
protected:
    void SetUp() override
    {
        ComCtrlHandlerTest::SetUp();
        List = std::make_unique<TKolvexCxTreeList>();
        List->AddColumn(QStringLiteral("Name"));
        List->AddColumn(QStringLiteral("Value"));
        ListHandler.SetTreeList(List.get());
    }
    void TearDown() override
    {
        // The list goes before the base class releases Root, so here too the nodes go while their
        // objects still exist.
        List.reset();
        ComCtrlHandlerTest::TearDown();
    }
    void ShowInList()
    {
        // Replaces any handler set before; the tree view of the base fixture stays empty in these
        // tests.
        Root->SetTreeViewUI_Handler(&ListHandler);
        Root->TreeViewUI_AddRootClassTree();
        List->show();
    }
    TKolvexCxTreeListNode* ListNodeOf(const TK_Kolvex* object) const
    {
        return TKolvexCxTreeListNode::FromHandle(object->TreeNodeUI());
    }

    std::unique_ptr<TKolvexCxTreeList> List;
    TKE_DevExTreeViewHandler ListHandler;
};

TEST_F(DevExHandlerTest, AddsUnderTheInvisibleRoot)
{
    List->AddListBoxText(QStringLiteral("Existing"));
    Find(QStringLiteral("A"))->StateIndex = kns_Checked;
    Find(QStringLiteral("B"))->Lazy = true;
    ShowInList();
    // B prints without B1 because it is lazy; HasChildren() below confirms that it still offers
    // the expand button.
    EXPECT_EQ(Shape(List->invisibleRootItem()), QStringLiteral("Existing Root(A(A1 A2) B C)"));
    TKolvexCxTreeListNode* a = ListNodeOf(Find(QStringLiteral("A")));
    EXPECT_EQ(a->Object(), Find(QStringLiteral("A")));
    EXPECT_EQ(a->ImageIndex(), 3);
    // The tree list shows no check box, even though the object's state is checked.
    EXPECT_TRUE(a->data(0, Qt::CheckStateRole).isNull());
    EXPECT_TRUE(ListNodeOf(Find(QStringLiteral("B")))->HasChildren());
    // Building opens and closes its update brackets in pairs, leaving none open.
    EXPECT_EQ(List->UpdateCount(), 0);
}

TEST_F(DevExHandlerTest, DoesWhatTheTreeListOffersAndNothingElse)
{
    HNode* a = Find(QStringLiteral("A"));
    Root->DefaultClass = a;
    a->StateIndex = kns_Unchecked;
    ShowInList();
    a->TreeViewUI_SelectNode();
    EXPECT_TRUE(a->TreeViewUI_NodeIsSelected());
    EXPECT_EQ(List->Selected(), ListNodeOf(a));
    // Null although A is selected: this handler does not report the selected object, and neither
    // does it compute a screen position.
    EXPECT_EQ(Root->TreeViewUI_SelectedObjectClass(TK_KolvexClass::Of<HNode>()), nullptr);
    EXPECT_EQ(a->TreeViewUI_ScreenPosition(), QPoint(0, 0));
    EXPECT_EQ(Root->TreeViewUI_FindVisibleDefaultClass(), a);

    Find(QStringLiteral("B"))->TreeViewUI_SelectNode();
    EXPECT_FALSE(a->TreeViewUI_NodeIsSelected());

    // Moving, setting a state index and reading states back have no effect in the tree list: the
    // shape stays as it was and A keeps kns_Unchecked.
    a->TreeViewUI_MoveTo(Find(QStringLiteral("C")), knaAddChild);
    a->TreeViewUI_SetStateIndex(kns_Checked);
    a->TreeViewUI_AsTopItem();
    // Checked on the item directly, so that reading the states back would have a differing value
    // to pick up.
    ListNodeOf(a)->setCheckState(0, Qt::Checked);
    Root->TreeViewUI_GetStateIndexes();
    EXPECT_EQ(Shape(List->invisibleRootItem()), QStringLiteral("Root(A(A1 A2) B(B1) C)"));
    EXPECT_EQ(a->StateIndex, kns_Unchecked);

    a->Name = QStringLiteral("Renamed");
    a->Image = 9;
    a->TreeViewUI_RefreshNodeName();
    a->TreeViewUI_RefreshImage();
    EXPECT_EQ(ListNodeOf(a)->Text(0), QStringLiteral("Renamed"));
    EXPECT_EQ(ListNodeOf(a)->ImageIndex(), 9);
    Root->TreeViewUI_ExpandNode(true);
    EXPECT_TRUE(ListNodeOf(a)->isExpanded());
    Root->TreeViewUI_CollapseNode(true);
    EXPECT_FALSE(ListNodeOf(a)->isExpanded());
    a->TreeViewUI_DeleteChildNodes();
    Find(QStringLiteral("C"))->TreeViewUI_RemoveClass();
    EXPECT_EQ(Shape(List->invisibleRootItem()), QStringLiteral("Root(Renamed B(B1))"));
}

TEST_F(DevExHandlerTest, UpdateBracketsNest)
{
    ListHandler.BeginUpdate();
    ListHandler.BeginUpdate();
    // Each BeginUpdate counts. Updates stay off at 2 and at 1, and come back only when the count
    // returns to 0.
    EXPECT_EQ(List->UpdateCount(), 2);
    EXPECT_FALSE(List->updatesEnabled());
    ListHandler.EndUpdate();
    EXPECT_FALSE(List->updatesEnabled());
    ListHandler.EndUpdate();
    EXPECT_TRUE(List->updatesEnabled());
    EXPECT_FALSE(List->signalsBlocked());
    // Nothing was shown in the list, so there is no first node to ask.
    EXPECT_EQ(ListHandler.FindVisibleDefaultClass(), nullptr);
}

} // namespace
} // namespace TKE_TreeViewHandlers_test
