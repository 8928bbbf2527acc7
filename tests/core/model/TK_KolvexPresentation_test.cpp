/*
 * Exercises how TK_Kolvex objects show themselves in a tree view, in a list view and in tab lists,
 * with test nodes taking the place of real model classes. A test builds a small tree under Root,
 * connects it to a recording handler or a fake list view, runs one operation and compares the
 * recorded calls, the child order and the numbering with expected text. The nodes' hooks write to
 * one static log that all objects share, so a test reads the order of hooks across objects from
 * it. SetUp, Show and Fill empty that log, and Show also empties the handler's record, so setup
 * steps do not mix with the operation under test. The handler has to be set on the root before the
 * tree is built, because the children get theirs along with their nodes.
 */
#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexCollection.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/core/model/TK_Kolvex_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace TK_KolvexPresentation_test {
namespace {

// A named object (the name is a runtime field, so that a collection of them has its items as
// its only children) whose hooks write to the log and whose behaviour each test sets in its
// public runtime fields.
class TKClass_PresNode : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PresNode, TK_Kolvex)
public:
    QString Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }

    QString UserClassName() const override { return Name(); }
    // An empty name stores the default name (message 1042).
    void SetUserClassName(const QString& value) override { SetName(TextOrMessage(value, 1042)); }
    qint32 ClassImageIndex() const override { return Image; }
    // Tells the tree whether to announce children that have no nodes yet. An ordinary node answers
    // false even when it has children, which is why the expected Add calls end in "children 0".
    bool NodeHasChildren() const override { return Lazy; }
    bool ListViewUI_AddFirst() const override { return AddFirst; }
    TK_Kolvex* TreeViewUI_DefaultClass() override { return DefaultClass; }

    // Throws before any child node exists, so a test can break a build halfway through the tree. A
    // lazy node builds nothing here and leaves its children to TreeViewUI_AddChildsOnExpand.
    void TreeViewUI_CreateChildNodes() override
    {
        if (ThrowIn == QStringLiteral("CreateChildNodes"))
            throw std::runtime_error("hook failure");
        if (!Lazy)
            TK_Kolvex::TreeViewUI_CreateChildNodes();
    }
    // Calls the base version by its qualified name. A plain call would reach the override above,
    // which returns without building anything while Lazy is set.
    void TreeViewUI_AddChildsOnExpand() override { TK_Kolvex::TreeViewUI_CreateChildNodes(); }

    void AfterAddCollectionItem() override { Log.append(QStringLiteral("AfterAdd ") + Name()); }
    void AfterUserAddCollectionItem() override { Log.append(QStringLiteral("AfterUserAdd ") + Name()); }
    void AfterUserDuplicateCollectionItem() override { Log.append(QStringLiteral("AfterUserDuplicate ") + Name()); }
    // Runs on the collection, not on the item to be deleted, so ThrowIn and Refused are set on the
    // parent. The entry is logged before the throw, which leaves the item that failed visible as
    // the last question in the log.
    bool BeforeUserDeleteCollectionItem(TK_Kolvex* item) override
    {
        const QString name = item ? item->UserClassName() : QStringLiteral("(none)");
        Log.append(QStringLiteral("BeforeDelete ") + name);
        if (ThrowIn == QStringLiteral("BeforeDelete ") + name)
            throw std::runtime_error("hook failure");
        return !Refused.contains(name);
    }
    void AfterUserDeleteCollectionItem() override { Log.append(QStringLiteral("AfterDelete ") + Name()); }
    // Logs first and throws afterwards, so a failing export still appears in the log.
    bool ExportKolvexClass() override
    {
        Log.append(QStringLiteral("Export ") + Name());
        if (ThrowIn == QStringLiteral("Export"))
            throw std::runtime_error("export failure");
        return true;
    }
    void BeforeExportKolvexClass() override { Log.append(QStringLiteral("BeforeExport ") + Name()); }
    void AfterExportKolvexClass() override { Log.append(QStringLiteral("AfterExport ") + Name()); }
    // Logs which object and property id the entries were requested for, then adds TabEntries
    // unchanged. Each entry must therefore already have the form image number, tab, caption.
    void TabList_AddListItems(TK_Kolvex* propKolvex, qint32 propId, TStringList& list) override
    {
        Log.append(QStringLiteral("TabList_AddListItems %1 %2").arg(propKolvex ? propKolvex->UserClassName() : QString()).arg(propId));
        for (const QString& entry : std::as_const(TabEntries))
            list.Add(entry);
    }

    // The value behind "image 5" in the expected Add calls, passed on by ClassImageIndex.
    qint32 Image = 5;
    bool Lazy = false;
    bool AddFirst = false;
    TK_Kolvex* DefaultClass = nullptr;   // not owned
    // Selects the hook that fails, compared as a whole text: "CreateChildNodes", "Export", or
    // "BeforeDelete " followed by an item name, as in "BeforeDelete C". Empty means that no hook
    // throws.
    QString ThrowIn;
    // Names of the items whose deletion this object, as their collection, turns down.
    QStringList Refused;
    QStringList TabEntries;

    // Static, so that entries of parents and children stand in one sequence. It outlives the
    // objects and the single test, and has to be cleared before the calls a test wants to see.
    inline static QStringList Log;

protected:
    TKClass_PresNode() = default;
    // The name is not a property, so a copy would lose it without this override. The other runtime
    // fields, such as Image or ThrowIn, are not copied here. A source of another class leaves the
    // name as it is.
    void AssignRuntime(const TK_Kolvex* source) override
    {
        TK_Kolvex::AssignRuntime(source);
        if (const auto* node = dynamic_cast<const TKClass_PresNode*>(source))
            FName = node->FName;
    }

private:
    QString FName;
};

// A node with a value and a code.
class TKClass_PresItem : public TKClass_PresNode {
    TK_DECLARE_CLASS(TKClass_PresItem, TKClass_PresNode)
public:
    // Property ids, used both to create the properties below and to reach them through SetPVInt32,
    // SetPVString and the columns of ListViewUI_BuildDesc.
    static constexpr quint8 PropValue = 2;
    static constexpr quint8 PropCode = 3;

protected:
    TKClass_PresItem() = default;
    void InitProperties() override
    {
        // The base class comes first, then the value, then the code.
        // BuildListsPropertiesByTheirValue relies on this order: it expects the value as child 0
        // and the code as child 1.
        TKClass_PresNode::InitProperties();
        InitProperty(ClassOf<TK_PropertyInt32>(), PropValue);
        InitProperty(ClassOf<TK_PropertyString>(), PropCode);
    }
};

// A node that lists its properties instead of its items.
class TKClass_PresProps : public TKClass_PresItem {
    TK_DECLARE_CLASS(TKClass_PresProps, TKClass_PresItem)
public:
    // Replaces the choice of what the list shows. Walking the children and keeping those that are
    // a TK_Property makes ListViewUI_Build list the object's own properties, in child order.
    void ListViewUI_AddClasses(TColl* listViewClasses) override
    {
        for (TK_Object* child : *this) {
            if (ObjectAs<TK_Property>(child))
                listViewClasses->Insert(child);
        }
    }

protected:
    TKClass_PresProps() = default;
};

// A node of another class, for the class lookups.
class TKClass_PresOther : public TKClass_PresNode {
    TK_DECLARE_CLASS(TKClass_PresOther, TKClass_PresNode)
protected:
    TKClass_PresOther() = default;
};

using PNode = TKClass_PresNode;

// A collection item of the parent (SortID = its position).
PNode* Item(TK_Kolvex* parent, const QString& name)
{
    // The cast holds because the collection is asked for exactly this class.
    auto* item = static_cast<PNode*>(parent->AddClassToCollection(ClassOf<PNode>()));
    item->SetName(name);
    return item;
}
// A child with an explicit SortID (0: a plain sub-object).
PNode* Child(TK_Kolvex* parent, const QString& name, qint32 sortId)
{
    // The raw pointer is taken before release(), since the parent owns the child from Insert on
    // and the owning pointer is then empty. SortID is stored as given, with no check for repeats,
    // which several tests use on purpose.
    TKOwned<PNode> child = TK_Kolvex::CreateChild<PNode>(parent);
    child->SetName(name);
    child->SortID = sortId;
    PNode* raw = child.get();
    parent->Insert(child.release());
    return raw;
}

// Root starts each test named but without a handler and without a tree node. Tests that need a
// connected tree call Show after adding their children; children added later have no node until
// something builds one.
class PresentationTest : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        // Gives message 1042 a known text, so an empty name turns into "untitled" in the tests.
        RegisterFallbackMessageText(1042, QStringLiteral("untitled"));
        PNode::Log.clear();
        Root = TK_Kolvex::CreateRoot<PNode>();
        Root->SetName(QStringLiteral("Root"));
    }
    void TearDown() override
    {
        // Frees the tree while the handler and the base fixture are still alive. Left to the
        // member destructors, Handler would go first, because it is declared after Root.
        Root.reset();
        ModelFixture::TearDown();
    }

    // Root, connected through the handler, with children shown.
    void Show()
    {
        // Only Root is given the handler; children that get a node during the build receive it
        // there. The two clearing calls at the end drop the record of the build itself, so a
        // following TakeCalls returns just what the test does next.
        Root->SetTreeViewUI_Handler(&Handler);
        Root->TreeViewUI_AddRootClassTree();
        Handler.TakeCalls();
        PNode::Log.clear();
    }
    // Gives "name:SortID" for each child object in child order, so one comparison checks both
    // position and numbering. Properties are skipped, as they are not TK_Kolvex objects.
    static QStringList Names(const TK_Kolvex& object)
    {
        QStringList names;
        for (TK_Object* child : object) {
            if (auto* kolvex = ObjectAs<TK_Kolvex>(child))
                names.append(QStringLiteral("%1:%2").arg(kolvex->UserClassName()).arg(kolvex->SortID));
        }
        return names;
    }

    TKOwned<PNode> Root;
    RecordingTreeViewHandler Handler;
};

// ---------------------------------------------------------------------------------------------
// Building trees

TEST_F(PresentationTest, AddRootClassTreeShowsListedChildrenBySortID)
{
    // Inserted in the order 3, 1, 0 so that child order and SortID order differ. The nodes must
    // come as one, three; the child with SortID 0 is a plain sub-object and gets neither node nor
    // handler.
    PNode* three = Child(Root.get(), QStringLiteral("three"), 3);
    PNode* one = Child(Root.get(), QStringLiteral("one"), 1);
    PNode* zero = Child(Root.get(), QStringLiteral("zero"), 0);
    one->StateIndex = 2;
    Root->DefaultClass = one;
    Root->SetTreeViewUI_Handler(&Handler);

    // The result is the object Root names as its default class, looked up before EndUpdate. In the
    // recorded text "under -" means a node without a parent, and the state is the object's
    // StateIndex, with -1 when none was set.
    EXPECT_EQ(Root->TreeViewUI_AddRootClassTree(), one);
    EXPECT_EQ(Handler.TakeCalls(),
              QStringList({"BeginUpdate", "Add Root under - image 5 state -1 children 0",
                           "Add one under Root image 5 state 2 children 0",
                           "Add three under Root image 5 state -1 children 0", "FindVisibleDefaultClass",
                           "EndUpdate"}));
    EXPECT_TRUE(Root->TreeViewUI_HasConnection());
    EXPECT_TRUE(one->TreeViewUI_HasConnection());
    EXPECT_EQ(three->TreeViewUI_Handler(), &Handler);
    EXPECT_EQ(Handler.NodeOf(three->TreeNodeUI())->Object, three);
    EXPECT_FALSE(zero->TreeViewUI_HasConnection());
    EXPECT_EQ(zero->TreeViewUI_Handler(), nullptr);
}

// Children with the same SortID keep their child order: 2, 1, 2 gives first, second two, third
// two. The build must not drop repeats the way GetSortedKolvexClasses does, or the last child
// would have no node.
TEST_F(PresentationTest, RepeatedSortIDsAllGetNodesInChildOrder)
{
    Child(Root.get(), QStringLiteral("second two"), 2);
    Child(Root.get(), QStringLiteral("first"), 1);
    Child(Root.get(), QStringLiteral("third two"), 2);
    Show();
    EXPECT_EQ(Handler.Shape(), QStringLiteral("Root(first second two third two)"));
}

TEST_F(PresentationTest, ChildrenBuildTheirOwnSubtrees)
{
    PNode* a = Item(Root.get(), QStringLiteral("A"));
    Item(a, QStringLiteral("A1"));
    Item(Item(a, QStringLiteral("A2")), QStringLiteral("A21"));
    Item(Root.get(), QStringLiteral("B"));
    Show();
    // Shape writes the children of a node in parentheses after its caption, separated by spaces.
    // An UpdateDepth of 0 afterwards means that each BeginUpdate of the nested builds found its
    // EndUpdate.
    EXPECT_EQ(Handler.Shape(), QStringLiteral("Root(A(A1 A2(A21)) B)"));
    EXPECT_EQ(Handler.UpdateDepth, 0);
}

// The lazy node itself appears and announces children, but Inside stays unconnected until the node
// is expanded. The expand step records a single Add, with no update brackets around it.
TEST_F(PresentationTest, LazyChildrenAreBuiltOnExpand)
{
    PNode* lazy = Item(Root.get(), QStringLiteral("Lazy"));
    lazy->Lazy = true;
    PNode* inside = Item(lazy, QStringLiteral("Inside"));
    Show();
    EXPECT_EQ(Handler.Shape(), QStringLiteral("Root(Lazy)"));
    EXPECT_TRUE(Handler.NodeOf(lazy->TreeNodeUI())->HasChildren);
    EXPECT_FALSE(inside->TreeViewUI_HasConnection());

    lazy->TreeViewUI_AddChildsOnExpand();
    EXPECT_EQ(Handler.TakeCalls(), QStringList({"Add Inside under Lazy image 5 state -1 children 0"}));
    EXPECT_TRUE(inside->TreeViewUI_HasConnection());
}

// Root has a child here, so a missing Add for A shows that the build stops at the own node.
TEST_F(PresentationTest, AddRootClassNodeAddsOnlyTheOwnNode)
{
    Item(Root.get(), QStringLiteral("A"));
    Root->SetTreeViewUI_Handler(&Handler);
    Root->TreeViewUI_AddRootClassNode();
    EXPECT_EQ(Handler.TakeCalls(),
              QStringList({"BeginUpdate", "Add Root under - image 5 state -1 children 0", "EndUpdate"}));
}

// The hook fails in the child, one level below the object the test calls. The exception has to
// reach the caller, yet EndUpdate must still be the last call, or the tree view would stay locked
// in its update state.
TEST_F(PresentationTest, FailuresOfHooksPassOnAfterTheBracketsClosed)
{
    PNode* a = Item(Root.get(), QStringLiteral("A"));
    a->ThrowIn = QStringLiteral("CreateChildNodes");
    Root->SetTreeViewUI_Handler(&Handler);
    EXPECT_THROW(Root->TreeViewUI_AddRootClassTree(), std::runtime_error);
    EXPECT_EQ(Handler.UpdateDepth, 0);
    EXPECT_EQ(Handler.Calls.last(), QStringLiteral("EndUpdate"));

    // Empties the record, so that the EndUpdate found below belongs to the refresh and not to the
    // first attempt. ThrowIn is still set on A, so the rebuild fails at the same place.
    Handler.TakeCalls();
    EXPECT_THROW(Root->TreeViewUI_RefreshChildNodes(true), std::runtime_error);
    EXPECT_EQ(Handler.UpdateDepth, 0);
    EXPECT_EQ(Handler.Calls.last(), QStringLiteral("EndUpdate"));
}

// ---------------------------------------------------------------------------------------------
// Operations on the own node

struct NodeOperation {
    const char* name;
    // Receives the object under test, A, and its sibling B, which the move uses as its target.
    // Operations without a result return an empty text, matching the {} entries in the table.
    std::function<QString(PNode&, PNode& other)> run;   // the result as text
    // What the handler must record when A has both handler and node. In the other two states
    // nothing may be recorded, so there is no field for that.
    QStringList connectedCalls;
    QString connectedResult;
    QString unconnectedResult;
};

QString text(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Needed beside the bool version: without it a pointer would silently convert to bool and print
// "true" or "false" instead of the object's name.
QString text(const TK_Kolvex* object)
{
    return object ? object->UserClassName() : QStringLiteral("none");
}

const QList<NodeOperation>& NodeOperations()
{
    // Flags are recorded as 1 or 0, so ReSelectNode shows as a deselect followed by a select.
    // RefreshChildNodes(false) has no Expand call, which the refresh with true adds in
    // RefreshChildNodesRebuildsAndExpands. For RemoveClass the result is read after the call and
    // tells whether A is still connected.
    static const QList<NodeOperation> operations = {
        {"SelectNode", [](PNode& o, PNode&) { o.TreeViewUI_SelectNode(); return QString(); }, {"Select A 1"}, {}, {}},
        {"NodeIsSelected", [](PNode& o, PNode&) { return text(o.TreeViewUI_NodeIsSelected()); }, {"IsSelected A"},
         "false", "false"},
        {"ReSelectNode", [](PNode& o, PNode&) { o.TreeViewUI_ReSelectNode(); return QString(); },
         {"Select A 0", "Select A 1"}, {}, {}},
        {"AsTopItem", [](PNode& o, PNode&) { o.TreeViewUI_AsTopItem(); return QString(); }, {"AsTopItem A"}, {}, {}},
        {"ExpandNode", [](PNode& o, PNode&) { o.TreeViewUI_ExpandNode(true); return QString(); }, {"Expand A 1"}, {}, {}},
        {"NodeIsExpanded", [](PNode& o, PNode&) { return text(o.TreeViewUI_NodeIsExpanded()); }, {"IsExpanded A"},
         "false", "false"},
        {"CollapseNode", [](PNode& o, PNode&) { o.TreeViewUI_CollapseNode(false); return QString(); },
         {"Collapse A 0"}, {}, {}},
        {"SetStateIndex", [](PNode& o, PNode&) { o.TreeViewUI_SetStateIndex(3); return QString(); },
         {"SetStateIndex A 3"}, {}, {}},
        {"SetHasChildren", [](PNode& o, PNode&) { o.TreeViewUI_SetHasChildren(true); return QString(); },
         {"SetHasChildren A 1"}, {}, {}},
        {"MoveTo", [](PNode& o, PNode& other) { o.TreeViewUI_MoveTo(&other, knaInsert); return QString(); },
         {"MoveTo A B 2"}, {}, {}},
        {"RefreshImage", [](PNode& o, PNode&) { o.Image = 9; o.TreeViewUI_RefreshImage(); return QString(); },
         {"SetImageIndex A 9"}, {}, {}},
        {"RefreshNodeName", [](PNode& o, PNode&) { o.SetName(QStringLiteral("A")); o.TreeViewUI_RefreshNodeName(); return QString(); },
         {"SetCaption A A"}, {}, {}},
        {"FindVisibleDefaultClass", [](PNode& o, PNode&) { return text(o.TreeViewUI_FindVisibleDefaultClass()); },
         {"FindVisibleDefaultClass"}, "none", "none"},
        {"SelectedObjectClass", [](PNode& o, PNode&) { return text(o.TreeViewUI_SelectedObjectClass(ClassOf<PNode>())); },
         {"SelectedObjectClass"}, "none", "none"},
        {"ScreenPosition", [](PNode& o, PNode&) {
             // The x value is compared exactly, while a positive y is written as the letter y, so
             // the table does not depend on the row height. Without a connection the point is 0,0,
             // where y is not positive and prints as the number.
             const QPoint p = o.TreeViewUI_ScreenPosition();
             return QStringLiteral("%1,%2").arg(p.x()).arg(p.y() > 0 ? QStringLiteral("y") : QString::number(p.y()));
         }, {"ScreenPosition A"}, "20,y", "0,0"},
        {"RemoveClass", [](PNode& o, PNode&) { o.TreeViewUI_RemoveClass(); return text(o.TreeViewUI_HasConnection()); },
         {"Delete A"}, "false", "false"},
        {"DeleteChildNodes", [](PNode& o, PNode&) { o.TreeViewUI_DeleteChildNodes(); return QString(); },
         {"DeleteChildren A"}, {}, {}},
        {"RefreshChildNodes", [](PNode& o, PNode&) { o.TreeViewUI_RefreshChildNodes(false); return QString(); },
         {"BeginUpdate", "DeleteChildren A", "EndUpdate"}, {}, {}},
        {"AddChildClass", [](PNode& o, PNode&) {
             // The child object is inserted in all three states; what depends on the connection of
             // its parent is whether it gets a node. The returned text tells which of the two
             // happened.
             PNode* extra = Child(&o, QStringLiteral("X"), 9);
             o.TreeViewUI_AddChildClass(extra);
             return text(extra->TreeViewUI_HasConnection());
         }, {"Add X under A image 5 state -1 children 0"}, "true", "false"},
        {"AfterInitEditor", [](PNode& o, PNode&) { o.AfterInitEditor(); return QString(); }, {"Expand A 0"}, {}, {}},
    };
    return operations;
}

// Runs each table row three times. Some operations change the tree, such as RemoveClass and
// AddChildClass, so every run starts from a reset handler and a new Root with the items A and B.
TEST_F(PresentationTest, NodeOperationsCallTheHandlerOnlyWhenConnected)
{
    for (const NodeOperation& operation : NodeOperations()) {
        SCOPED_TRACE(operation.name);
        for (int connected = 0; connected < 3; ++connected) {
            // 0: connected; 1: a handler but no node; 2: neither.
            SCOPED_TRACE(connected);
            Handler.Reset();
            Root = TK_Kolvex::CreateRoot<PNode>();
            Root->SetName(QStringLiteral("Root"));
            PNode* a = Item(Root.get(), QStringLiteral("A"));
            PNode* b = Item(Root.get(), QStringLiteral("B"));
            Show();
            // Takes away the node but leaves the handler, which shows that having a handler alone
            // is not enough for a node operation.
            if (connected == 1)
                a->SetTreeNodeUI(nullptr);
            // Drops handler and node of A together. Root and B stay connected, so a call that
            // found its way to the handler through them would show up in the record.
            if (connected == 2)
                a->TreeViewUI_ClearConnection();
            const QString result = operation.run(*a, *b);
            if (connected == 0) {
                EXPECT_EQ(Handler.TakeCalls(), operation.connectedCalls);
                EXPECT_EQ(result, operation.connectedResult);
            } else {
                EXPECT_EQ(Handler.TakeCalls(), QStringList());
                EXPECT_EQ(result, operation.unconnectedResult);
            }
        }
    }
}

// Root has a handler but was never given a node. The three calls concern the tree as a whole and
// go through all the same, and without a handler they quietly do nothing.
TEST_F(PresentationTest, UpdateBracketsAndStateCopyNeedTheHandlerOnly)
{
    Root->SetTreeViewUI_Handler(&Handler);
    Root->TreeViewUI_BeginUpdate();
    Root->TreeViewUI_GetStateIndexes();
    Root->TreeViewUI_EndUpdate();
    EXPECT_EQ(Handler.TakeCalls(), QStringList({"BeginUpdate", "GetStateIndexes", "EndUpdate"}));
    Root->SetTreeViewUI_Handler(nullptr);
    Root->TreeViewUI_BeginUpdate();
    Root->TreeViewUI_GetStateIndexes();
    Root->TreeViewUI_EndUpdate();
    EXPECT_EQ(Handler.TakeCalls(), QStringList());
}

TEST_F(PresentationTest, SelectionAndDefaultClassGoThroughTheHandler)
{
    PNode* a = Item(Root.get(), QStringLiteral("A"));
    Root->DefaultClass = a;
    Show();
    a->TreeViewUI_SelectNode();
    EXPECT_TRUE(a->TreeViewUI_NodeIsSelected());
    EXPECT_EQ(Root->TreeViewUI_SelectedObjectClass(ClassOf<PNode>()), a);
    // The selected object is returned only if it fits the class asked for. A is a plain
    // TKClass_PresNode, so a question for TKClass_PresOther gives null although something is
    // selected.
    EXPECT_EQ(Root->TreeViewUI_SelectedObjectClass(ClassOf<TKClass_PresOther>()), nullptr);
    // A names no default class itself; the answer comes from Root, which names A.
    EXPECT_EQ(a->TreeViewUI_FindVisibleDefaultClass(), a);
    a->TreeViewUI_ExpandNode(false);
    EXPECT_TRUE(a->TreeViewUI_NodeIsExpanded());
}

// ---------------------------------------------------------------------------------------------
// Changing the tree

TEST_F(PresentationTest, InsertChildNodeNeedsANodeToHangUnder)
{
    TKOwned<PNode> child = TK_Kolvex::CreateRoot<PNode>();
    child->SetName(QStringLiteral("N"));
    // Root has no node yet, so the call hands the child back without inserting it. That is why
    // get() is passed and not release(): the test still owns the child and would leak it
    // otherwise.
    EXPECT_EQ(Root->TreeViewUI_InsertChildNode(child.get(), nullptr), child.get());
    EXPECT_EQ(Root->Count(), 0);
    EXPECT_EQ(child->ParentKolvex, nullptr);
    EXPECT_EQ(Handler.TakeCalls(), QStringList());

    PNode* a = Item(Root.get(), QStringLiteral("A"));
    Show();
    // Now Root is connected and takes the child over, appending it as its last child, so ownership
    // is given up here.
    PNode* inserted = static_cast<PNode*>(Root->TreeViewUI_InsertChildNode(child.release(), nullptr));
    EXPECT_EQ(inserted->ParentKolvex, Root.get());
    EXPECT_EQ(Root->IndexOf(inserted), Root->Count() - 1);
    EXPECT_EQ(inserted->TreeViewUI_Handler(), &Handler);

    TKOwned<PNode> second = TK_Kolvex::CreateRoot<PNode>();
    second->SetName(QStringLiteral("M"));
    // The second argument chooses the node to hang under and does not affect ownership: M appears
    // below A in the tree view, while its parent object is Root.
    PNode* underA = static_cast<PNode*>(Root->TreeViewUI_InsertChildNode(second.release(), a));
    EXPECT_EQ(underA->ParentKolvex, Root.get());
    EXPECT_EQ(Handler.TakeCalls(), QStringList({"Add N under Root image 5 state -1 children 0",
                                                "Add M under A image 5 state -1 children 0"}));
}

TEST_F(PresentationTest, RemoveChildNodeDeletesTheNodeAndReleasesTheChild)
{
    PNode* a = Item(Root.get(), QStringLiteral("A"));
    Item(a, QStringLiteral("A1"));
    PNode* b = Item(Root.get(), QStringLiteral("B"));
    Show();
    // One Delete for A also takes the node of A1 with it. Root lets go of the object, so a is not
    // used after this line. B keeps the number 2, as this call closes no gaps, unlike
    // ListViewUI_DeleteItems.
    Root->TreeViewUI_RemoveChildNode(a);
    EXPECT_EQ(Handler.TakeCalls(), QStringList({"Delete A"}));
    EXPECT_EQ(Names(*Root), QStringList({"B:2"}));
    EXPECT_EQ(Handler.Shape(), QStringLiteral("Root(B)"));

    // A child of another object: its node goes, the object stays its owner's.
    TKOwned<PNode> other = TK_Kolvex::CreateRoot<PNode>();
    other->SetTreeViewUI_Handler(&Handler);
    other->SetName(QStringLiteral("Other"));
    PNode* foreign = Item(other.get(), QStringLiteral("F"));
    other->TreeViewUI_AddRootClassTree();
    Handler.TakeCalls();
    Root->TreeViewUI_RemoveChildNode(foreign);
    EXPECT_EQ(Handler.TakeCalls(), QStringList({"Delete F"}));
    EXPECT_EQ(Names(*other), QStringList({"F:1"}));
    EXPECT_FALSE(foreign->TreeViewUI_HasConnection());
    EXPECT_TRUE(b->TreeViewUI_HasConnection());
}

TEST_F(PresentationTest, RemoveChildNodesReleasesTheChildrenConnectedOrNot)
{
    Item(Root.get(), QStringLiteral("A"));
    Item(Root.get(), QStringLiteral("B"));
    Show();
    Root->TreeViewUI_RemoveChildNodes();
    // A single DeleteChildren covers both nodes. Root's node is then marked as having children,
    // even though the child objects are gone and Count is 0.
    EXPECT_EQ(Handler.TakeCalls(), QStringList({"DeleteChildren Root", "SetHasChildren Root 1"}));
    EXPECT_EQ(Root->Count(), 0);

    TKOwned<PNode> loose = TK_Kolvex::CreateRoot<PNode>();
    Item(loose.get(), QStringLiteral("C"));
    // Without any connection the child objects are released just the same, and the handler hears
    // nothing.
    loose->TreeViewUI_RemoveChildNodes();
    EXPECT_EQ(loose->Count(), 0);
    EXPECT_EQ(Handler.TakeCalls(), QStringList());
}

TEST_F(PresentationTest, DeletedChildNodesLeaveNoStaleConnection)
{
    PNode* a = Item(Root.get(), QStringLiteral("A"));
    PNode* a1 = Item(a, QStringLiteral("A1"));
    Show();
    // Removes the nodes below Root but keeps the objects. A and A1 both have to forget their
    // handles, also the one two levels down, since these nodes no longer exist.
    Root->TreeViewUI_DeleteChildNodes();
    EXPECT_EQ(Handler.Shape(), QStringLiteral("Root"));
    EXPECT_EQ(Names(*Root), QStringList({"A:1"}));
    EXPECT_FALSE(a->TreeViewUI_HasConnection());
    EXPECT_FALSE(a1->TreeViewUI_HasConnection());
    // Operations on the children now do nothing instead of reaching deleted nodes.
    a1->TreeViewUI_SelectNode();
    a->TreeViewUI_RefreshNodeNames();
    EXPECT_EQ(Handler.TakeCalls(), QStringList({"DeleteChildren Root"}));
}

TEST_F(PresentationTest, RefreshChildNodesRebuildsAndExpands)
{
    PNode* a = Item(Root.get(), QStringLiteral("A"));
    Item(a, QStringLiteral("A1"));
    Show();
    // Kept to show that the refresh makes a new node for A. A handle stored before a refresh is
    // stale afterwards and must be read again from the object.
    const TKTreeNodeHandle oldNode = a->TreeNodeUI();
    // Added after the tree was built, so B has no node until the refresh creates one.
    Item(Root.get(), QStringLiteral("B"));
    Root->TreeViewUI_RefreshChildNodes(true);
    EXPECT_EQ(Handler.TakeCalls(),
              QStringList({"BeginUpdate", "DeleteChildren Root", "Add A under Root image 5 state -1 children 0",
                           "Add A1 under A image 5 state -1 children 0",
                           "Add B under Root image 5 state -1 children 0", "Expand Root 0", "EndUpdate"}));
    EXPECT_NE(a->TreeNodeUI(), oldNode);
    EXPECT_EQ(Handler.Shape(), QStringLiteral("Root(A(A1) B)"));
}

TEST_F(PresentationTest, ClearConnectionCoversTheSubtree)
{
    PNode* a = Item(Root.get(), QStringLiteral("A"));
    PNode* a1 = Item(a, QStringLiteral("A1"));
    PNode* b = Item(Root.get(), QStringLiteral("B"));
    Show();
    // Makes A and everything below it forget handler and node, without telling the handler.
    // TreeViewUI_RemoveClass clears the same subtree but also records "Delete A".
    a->TreeViewUI_ClearConnection();
    EXPECT_FALSE(a->TreeViewUI_HasConnection());
    EXPECT_EQ(a1->TreeViewUI_Handler(), nullptr);
    EXPECT_EQ(a1->TreeNodeUI(), nullptr);
    EXPECT_TRUE(b->TreeViewUI_HasConnection());
    EXPECT_TRUE(Root->TreeViewUI_HasConnection());
    EXPECT_EQ(Handler.TakeCalls(), QStringList());
    // The nearest connected ancestor.
    EXPECT_EQ(a1->TreeViewUI_FindVisibleClass(), Root.get());
    // The search begins with the object itself, so a connected one returns itself. If neither it
    // nor an ancestor is connected, as with the single object below, the result is null.
    EXPECT_EQ(b->TreeViewUI_FindVisibleClass(), b);
    TKOwned<PNode> loose = TK_Kolvex::CreateRoot<PNode>();
    EXPECT_EQ(loose->TreeViewUI_FindVisibleClass(), nullptr);
}

TEST_F(PresentationTest, RemoveClassDeletesTheNodeAndClearsTheSubtree)
{
    PNode* a = Item(Root.get(), QStringLiteral("A"));
    PNode* a1 = Item(a, QStringLiteral("A1"));
    Show();
    a->TreeViewUI_RemoveClass();
    EXPECT_EQ(Handler.TakeCalls(), QStringList({"Delete A"}));
    EXPECT_FALSE(a1->TreeViewUI_HasConnection());
    EXPECT_EQ(Handler.Shape(), QStringLiteral("Root"));
    // The node goes, the object stays: A is still child 1 of Root and could be shown again.
    EXPECT_EQ(Names(*Root), QStringList({"A:1"}));
}

TEST_F(PresentationTest, RefreshNodeNamesVisitsEveryDescendant)
{
    PNode* a = Item(Root.get(), QStringLiteral("A"));
    PNode* a1 = Item(a, QStringLiteral("A1"));
    Show();
    a->SetName(QStringLiteral("a"));
    a1->SetName(QStringLiteral("a1"));
    // Parents come before their children. The record gives the caption a node had before and then
    // the new one, so "SetCaption A a" is the renaming of A to a.
    Root->TreeViewUI_RefreshNodeNames();
    EXPECT_EQ(Handler.TakeCalls(), QStringList({"SetCaption Root Root", "SetCaption A a", "SetCaption A1 a1"}));
    EXPECT_EQ(Handler.Shape(), QStringLiteral("Root(a(a1))"));
}

TEST_F(PresentationTest, RebuildParentClassRefreshesTheNearestAncestorOfTheClass)
{
    // The number under which the class is registered is what TreeViewUI_RebuildParentClass takes
    // to name the class it looks for.
    RegisterModelClass<TKClass_PresOther>(3901);
    TKOwned<TKClass_PresOther> other = TK_Kolvex::CreateRoot<TKClass_PresOther>();
    other->SetName(QStringLiteral("Other"));
    PNode* a = Item(other.get(), QStringLiteral("A"));
    PNode* a1 = Item(a, QStringLiteral("A1"));
    other->SetTreeViewUI_Handler(&Handler);
    other->TreeViewUI_AddRootClassTree();
    Handler.TakeCalls();

    // The search climbs from A1 past A, which is not of the wanted class, to Other, and refreshes
    // and expands that object.
    a1->TreeViewUI_RebuildParentClass(3901);
    EXPECT_EQ(Handler.TakeCalls(),
              QStringList({"BeginUpdate", "DeleteChildren Other", "Add A under Other image 5 state -1 children 0",
                           "Add A1 under A image 5 state -1 children 0", "Expand Other 0", "EndUpdate"}));
    // The starting object must be connected itself. Other still has its node, yet no refresh
    // happens once A1 has lost its own.
    a1->TreeViewUI_ClearConnection();
    a1->TreeViewUI_RebuildParentClass(3901);
    EXPECT_EQ(Handler.TakeCalls(), QStringList());
}

// ---------------------------------------------------------------------------------------------
// Sorting and state images

TEST_F(PresentationTest, GetSortedKolvexClassesLeavesOutRepeatsAndZeros)
{
    // Of the two children with SortID 2 the one inserted first is kept, so "two" is listed and
    // "two again" is not. The result is one, two, although two was inserted before one.
    PNode* two = Child(Root.get(), QStringLiteral("two"), 2);
    Child(Root.get(), QStringLiteral("zero"), 0);
    PNode* one = Child(Root.get(), QStringLiteral("one"), 1);
    Child(Root.get(), QStringLiteral("two again"), 2);
    TK_KolvexSortByID sorted;
    Root->GetSortedKolvexClasses(sorted);
    ASSERT_EQ(sorted.Count(), 2);
    EXPECT_EQ(sorted.Item(0), one);
    EXPECT_EQ(sorted.Item(1), two);
    // The sorted collection points at children that Root owns. It is emptied before it goes out of
    // scope, and Root still counts its four children.
    sorted.DeleteAll();
    EXPECT_EQ(Root->Count(), 4);
}

TEST_F(PresentationTest, StateIndexesOfTheChildrenOnly)
{
    PNode* a = Item(Root.get(), QStringLiteral("A"));
    PNode* a1 = Item(a, QStringLiteral("A1"));
    Item(Root.get(), QStringLiteral("B"));
    // Sets the direct children only: A and B get 2, while A1 and Root itself keep -1. Changing A
    // to 1 afterwards leaves one child in each state.
    Root->SetStateIndexes(2);
    EXPECT_EQ(Root->CountStateIndexes(2), 2);
    EXPECT_EQ(a1->StateIndex, -1);
    EXPECT_EQ(Root->StateIndex, -1);
    a->StateIndex = 1;
    EXPECT_EQ(Root->CountStateIndexes(2), 1);
    EXPECT_EQ(Root->CountStateIndexes(1), 1);
}

TEST_F(PresentationTest, TextOrMessage)
{
    EXPECT_EQ(TK_Kolvex::TextOrMessage(QStringLiteral("given"), 1042), QStringLiteral("given"));
    // An empty text is replaced by the message with the given number, here the text registered in
    // SetUp.
    EXPECT_EQ(TK_Kolvex::TextOrMessage(QString(), 1042), QStringLiteral("untitled"));
}

// ---------------------------------------------------------------------------------------------
// List view

class ListPresentationTest : public PresentationTest {
protected:
    // Root's items A, B ... in the list, nothing selected.
    void Fill(const QStringList& names)
    {
        for (const QString& name : names)
            Item(Root.get(), name);
        // Building from Root's items makes row i of the list match the item numbered i + 1, which
        // the tests below take as their starting point. The log is cleared last, so it holds
        // nothing from adding the items.
        Root->ListViewUI_Build(&List);
        PNode::Log.clear();
    }

    FakeListView List;
};

TEST_F(ListPresentationTest, AddListItemRemembersTheItem)
{
    PNode* a = Item(Root.get(), QStringLiteral("A"));
    a->Image = 8;
    // The handle is returned and also stored in the object's ListItem, while the row's Data points
    // back to the object. The two links let list code get from a row to its object and the other
    // way round.
    TKListItemHandle item = a->ListViewUI_AddListItem(&List);
    EXPECT_EQ(a->ListItem, item);
    EXPECT_EQ(List.At(0).Caption, QStringLiteral("A"));
    EXPECT_EQ(List.At(0).Data, a);
    EXPECT_EQ(List.At(0).Image, 8);
}

TEST_F(ListPresentationTest, AddItemPlacesNumbersAndSelectsTheNewItem)
{
    struct Case {
        const char* name;
        // Zero-based place of the new item. With -1 no place is asked for, and the collection's
        // ListViewUI_AddFirst decides between front and end.
        qint32 insertIndex;
        bool addFirst;
        QStringList order;
        int selected;
    };
    // The order gives name and SortID after the call. For an insert at 1 the new N gets number 2
    // and B moves from 2 to 3, so the items stay numbered 1, 2, 3 without gaps.
    const Case cases[] = {
        {"insert at 0", 0, false, {"N:1", "A:2", "B:3"}, 0},
        {"insert at 1", 1, false, {"A:1", "N:2", "B:3"}, 1},
        {"insert at the end", 2, false, {"A:1", "B:2", "N:3"}, 2},
        {"first by the class", -1, true, {"N:1", "A:2", "B:3"}, 0},
        {"appended", -1, false, {"A:1", "B:2", "N:3"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Root = TK_Kolvex::CreateRoot<PNode>();
        Root->SetName(QStringLiteral("Root"));
        List.ClearItems();
        Fill({QStringLiteral("A"), QStringLiteral("B")});
        Root->AddFirst = c.addFirst;
        // Both old rows are selected beforehand, so the check for a single selected row also shows
        // that the earlier selection was dropped.
        List.SelectIndexes({0, 1});
        // Serves as a pattern to copy from. It stays owned by the test, and its name reaches the
        // new item through AssignRuntime.
        TKOwned<PNode> source = TK_Kolvex::CreateRoot<PNode>();
        source->SetName(QStringLiteral("N"));

        auto* item = static_cast<PNode*>(Root->ListViewUI_AddItem(&List, ClassOf<PNode>(), c.insertIndex, source.get()));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(Names(*Root), c.order);
        QStringList captions;
        // Cuts the number off, so "N:2" becomes the caption "N".
        for (const QString& entry : c.order)
            captions.append(entry.section(u':', 0, 0));
        EXPECT_EQ(List.Captions(), captions);
        EXPECT_EQ(List.SelectedIndexes(), QList<int>({c.selected}));
        EXPECT_EQ(List.At(c.selected).Data, item);
        EXPECT_EQ(List.At(c.selected).Image, 5);
        EXPECT_EQ(item->ListItem, List.ItemHandle(c.selected));
        // Both hooks log the name N, so the source has already been copied by the time they run.
        EXPECT_EQ(PNode::Log, QStringList({"AfterAdd N", "AfterUserAdd N"}));
    }
}

TEST_F(ListPresentationTest, AddItemNamesAnUnnamedItemAndRefusesABadIndex)
{
    Fill({QStringLiteral("A")});
    // Without a source the new item has no name of its own and ends up with the text of message
    // 1042.
    auto* item = static_cast<PNode*>(Root->ListViewUI_AddItem(&List, ClassOf<PNode>(), -1, nullptr));
    EXPECT_EQ(item->Name(), QStringLiteral("untitled"));
    EXPECT_EQ(List.Captions(), QStringList({"A", "untitled"}));
    // Root has two items at this point, so -1 to 2 are valid places. For 3 and -2 the call throws
    // before it adds anything, which leaves both the collection and the list unchanged.
    EXPECT_THROW(Root->ListViewUI_AddItem(&List, ClassOf<PNode>(), 3, nullptr), EListError);
    EXPECT_THROW(Root->ListViewUI_AddItem(&List, ClassOf<PNode>(), -2, nullptr), EListError);
    EXPECT_EQ(Names(*Root), QStringList({"A:1", "untitled:2"}));
    EXPECT_EQ(List.ItemsCount(), 2);
}

TEST_F(ListPresentationTest, AfterNewUserCollectionItemReachesTheDescendants)
{
    PNode* a = Item(Root.get(), QStringLiteral("A"));
    Item(Item(a, QStringLiteral("A1")), QStringLiteral("A11"));
    Item(a, QStringLiteral("A2"));
    PNode::Log.clear();
    // Reports the object first and then its whole subtree in depth, so A11 comes before A2.
    a->AfterNewUserCollectionItem();
    EXPECT_EQ(PNode::Log, QStringList({"AfterUserAdd A", "AfterUserAdd A1", "AfterUserAdd A11", "AfterUserAdd A2"}));
}

TEST_F(ListPresentationTest, DuplicateItemCopiesTheFirstSelectedItem)
{
    Fill({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // Nothing is selected, so there is nothing to copy: the result is null and the collection is
    // unchanged.
    EXPECT_EQ(Root->ListViewUI_DuplicateItem(&List, ClassOf<PNode>(), true), nullptr);
    EXPECT_EQ(Root->Count(), 3);

    // With B and C selected, only B is copied. The copy goes to the end as number 4 and becomes
    // the selected row, because the last argument is true.
    List.SelectIndexes({1, 2});
    auto* copy = static_cast<PNode*>(Root->ListViewUI_DuplicateItem(&List, ClassOf<PNode>(), true));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Names(*Root), QStringList({"A:1", "B:2", "C:3", "B:4"}));
    EXPECT_EQ(List.Captions(), QStringList({"A", "B", "C", "B"}));
    EXPECT_EQ(List.SelectedIndexes(), QList<int>({3}));
    EXPECT_EQ(PNode::Log, QStringList({"AfterAdd B", "AfterUserAdd B", "AfterUserDuplicate B"}));

    Root->AddFirst = true;
    List.SelectIndexes({2});
    // Row 2 is C, and its copy goes to the front because of AddFirst. With false as the last
    // argument the copy is not selected; the original C stays selected and is now row 3 instead of
    // 2.
    Root->ListViewUI_DuplicateItem(&List, ClassOf<PNode>(), false);
    EXPECT_EQ(Names(*Root), QStringList({"C:1", "A:2", "B:3", "C:4", "B:5"}));
    EXPECT_EQ(List.Captions(), QStringList({"C", "A", "B", "C", "B"}));
    EXPECT_EQ(List.SelectedIndexes(), QList<int>({3}));   // the selection stays where it was
}

TEST_F(ListPresentationTest, BuildListsOnlyItemsWhileBuildDescListsEveryChild)
{
    using Item_ = TKClass_PresItem;
    // Adds a child with both properties set. Plain gets SortID 0, which makes it a sub-object and
    // not a collection item.
    const auto item = [&](const QString& name, qint32 sortId, const QString& code, qint32 value) {
        TKOwned<Item_> child = TK_Kolvex::CreateChild<Item_>(Root.get());
        child->SetName(name);
        child->SortID = sortId;
        child->SetPVString(Item_::PropCode, code);
        child->SetPVInt32(Item_::PropValue, value);
        Root->Insert(child.release());
    };
    item(QStringLiteral("Alpha"), 1, QStringLiteral("Sand"), 12);
    item(QStringLiteral("Plain"), 0, QStringLiteral("SANDSTONE"), 3);
    item(QStringLiteral("Beta"), 2, QStringLiteral("Clay"), 4);
    Child(Root.get(), QStringLiteral("NoProps"), 3);

    Root->ListViewUI_Build(&List);
    EXPECT_EQ(List.Captions(), QStringList({"Alpha", "Beta", "NoProps"}));
    // The argument is the zero-based position among the children, not the SortID. The children are
    // Alpha, Plain, Beta, NoProps, so 2 gives Beta, which is row 1 of a list that leaves Plain
    // out.
    EXPECT_EQ(List.At(1).Data, Root->CollectionItemClass(2));
    EXPECT_EQ(List.Updates, 1);
    EXPECT_EQ(List.UpdateDepth, 0);

    // Adds one column for each of the two property ids. An empty search text lets every child
    // through, including Plain with its SortID 0.
    Root->ListViewUI_BuildDesc(&List, Item_::PropCode, Item_::PropValue, QString());
    EXPECT_EQ(List.Captions(), QStringList({"Alpha", "Plain", "Beta", "NoProps"}));
    EXPECT_EQ(List.At(0).SubItems, QStringList({"Sand", "12"}));
    // An object without the property gives the text 0.
    EXPECT_EQ(List.At(3).SubItems, QStringList({"0", "0"}));

    // An id of -1 drops the second column. The search text is compared with the first column
    // without regard to case: Sand and SANDSTONE match, Clay and the "0" of NoProps do not.
    Root->ListViewUI_BuildDesc(&List, Item_::PropCode, -1, QStringLiteral("sAnD"));
    EXPECT_EQ(List.Captions(), QStringList({"Alpha", "Plain"}));
    EXPECT_EQ(List.At(1).SubItems, QStringList({"SANDSTONE"}));
    // One clear for each of the three builds, so a new build replaces the old rows instead of
    // adding to them.
    EXPECT_EQ(List.Clears, 3);
    EXPECT_EQ(List.UpdateDepth, 0);
}

TEST_F(ListPresentationTest, BuildListsPropertiesByTheirValue)
{
    TKOwned<TKClass_PresProps> props = TK_Kolvex::CreateRoot<TKClass_PresProps>();
    props->SetPVInt32(TKClass_PresItem::PropValue, 42);
    props->SetPVString(TKClass_PresItem::PropCode, QStringLiteral("Gravel"));
    // Uses the override of ListViewUI_AddClasses, so the rows are properties. Their captions are
    // the values as text, and Data points to the property itself.
    props->ListViewUI_Build(&List);
    EXPECT_EQ(List.Captions(), QStringList({"42", "Gravel"}));
    EXPECT_EQ(List.At(0).Data, props->At(0));
    EXPECT_EQ(List.At(1).Data, props->At(1));
}

TEST_F(ListPresentationTest, MoveItemsByTableOfSelections)
{
    struct Case {
        const char* name;
        QList<int> selected;
        // The row in front of which the selected block is placed, counted before the move. The
        // item count, here 5, puts the block at the end.
        qint32 destination;
        bool moved;
        QStringList order;
        QList<int> selectedAfter;
        int top;
    };
    // For the scattered block, A (0) and E (4) go in front of C (2). One selected item, A, lies
    // before row 2, so the block starts at 2 - 1 = 1 and the order is B, A, E, C, D. A destination
    // that is itself selected, an empty selection and a negative destination change nothing and
    // give false.
    const Case cases[] = {
        {"block up to the top", {1, 2}, 0, true, {"B", "C", "A", "D", "E"}, {0, 1}, 0},
        {"one down", {0}, 3, true, {"B", "C", "A", "D", "E"}, {2}, 2},
        {"scattered block", {0, 4}, 2, true, {"B", "A", "E", "C", "D"}, {1, 2}, 1},
        {"past the end", {1}, 5, true, {"A", "C", "D", "E", "B"}, {4}, 4},
        {"destination selected", {1, 2}, 2, false, {"A", "B", "C", "D", "E"}, {1, 2}, -1},
        {"nothing selected", {}, 2, false, {"A", "B", "C", "D", "E"}, {}, -1},
        {"negative destination", {1}, -1, false, {"A", "B", "C", "D", "E"}, {1}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Root = TK_Kolvex::CreateRoot<PNode>();
        Root->SetName(QStringLiteral("Root"));
        Fill({"A", "B", "C", "D", "E"});
        List.SelectIndexes(c.selected);
        // A value no move produces, so it is still there when the call refused to move. After a
        // real move the top row is the first row of the block.
        List.TopIndex = -1;
        EXPECT_EQ(Root->ListViewUI_MoveItems(&List, c.destination), c.moved);
        EXPECT_EQ(List.Captions(), c.order);
        QStringList numbered;
        // The expected numbers are simply position + 1: a move renumbers all items to match their
        // new order.
        for (int i = 0; i < c.order.size(); ++i)
            numbered.append(QStringLiteral("%1:%2").arg(c.order[i]).arg(i + 1));
        EXPECT_EQ(Names(*Root), numbered);
        EXPECT_EQ(List.SelectedIndexes(), c.selectedAfter);
        EXPECT_EQ(List.TopIndex, c.top);
    }
}

TEST_F(ListPresentationTest, DragUpAndDown)
{
    struct Case {
        const char* name;
        std::function<bool(PNode&, FakeListView&)> run;
        QList<int> selected;
        bool moved;
        QStringList order;
    };
    // In the drags, y 15 falls on B and y 35 on D. Dropping C on B puts it in front of B, but
    // dropping A on the last item D puts it behind D; otherwise the end could not be reached. Up
    // and down move the selection as a block by one row, and refuse altogether when a selected
    // item already touches that edge, even if others could still move.
    const Case cases[] = {
        {"drag onto an item", [](PNode& r, FakeListView& l) { return r.ListViewUI_DragItems(&l, 3, 15); }, {2}, true,
         {"A", "C", "B", "D"}},
        {"drag onto the last item", [](PNode& r, FakeListView& l) { return r.ListViewUI_DragItems(&l, 3, 35); }, {0},
         true, {"B", "C", "D", "A"}},
        {"drag onto nothing", [](PNode& r, FakeListView& l) { return r.ListViewUI_DragItems(&l, 3, 95); }, {0}, false,
         {"A", "B", "C", "D"}},
        {"up", [](PNode& r, FakeListView& l) { return r.ListViewUI_UpItems(&l); }, {2, 3}, true, {"A", "C", "D", "B"}},
        {"up at the top", [](PNode& r, FakeListView& l) { return r.ListViewUI_UpItems(&l); }, {0, 2}, false,
         {"A", "B", "C", "D"}},
        {"up without selection", [](PNode& r, FakeListView& l) { return r.ListViewUI_UpItems(&l); }, {}, false,
         {"A", "B", "C", "D"}},
        {"down", [](PNode& r, FakeListView& l) { return r.ListViewUI_DownItems(&l); }, {0, 1}, true,
         {"C", "A", "B", "D"}},
        {"down behind the last", [](PNode& r, FakeListView& l) { return r.ListViewUI_DownItems(&l); }, {2}, true,
         {"A", "B", "D", "C"}},
        {"down at the bottom", [](PNode& r, FakeListView& l) { return r.ListViewUI_DownItems(&l); }, {1, 3}, false,
         {"A", "B", "C", "D"}},
        {"down without selection", [](PNode& r, FakeListView& l) { return r.ListViewUI_DownItems(&l); }, {}, false,
         {"A", "B", "C", "D"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Root = TK_Kolvex::CreateRoot<PNode>();
        Root->SetName(QStringLiteral("Root"));
        Fill({"A", "B", "C", "D"});
        List.SelectIndexes(c.selected);
        EXPECT_EQ(c.run(*Root, List), c.moved);
        EXPECT_EQ(List.Captions(), c.order);
    }
}

TEST_F(ListPresentationTest, DeleteItemsAsksForEverySelectedItem)
{
    Fill({"A", "B", "C", "D"});
    // Set on Root, because the collection is asked about its items, not the items themselves.
    Root->Refused = QStringList({"A"});
    List.SelectIndexes({0, 1, 3});
    // A is refused and stays selected, B and D go, and C moves up from number 3 to 2. The result
    // is true because something was deleted, and Root hears about it once, after the last item.
    EXPECT_TRUE(Root->ListViewUI_DeleteItems(&List));
    EXPECT_EQ(PNode::Log, QStringList({"BeforeDelete A", "BeforeDelete B", "BeforeDelete D", "AfterDelete Root"}));
    EXPECT_EQ(List.Captions(), QStringList({"A", "C"}));
    EXPECT_EQ(Names(*Root), QStringList({"A:1", "C:2"}));
    EXPECT_EQ(List.SelectedIndexes(), QList<int>({0}));

    PNode::Log.clear();
    // The selection now consists of the refused A alone. Nothing is deleted, so the result is
    // false and no AfterDelete is logged.
    EXPECT_FALSE(Root->ListViewUI_DeleteItems(&List));
    EXPECT_EQ(PNode::Log, QStringList({"BeforeDelete A"}));
    List.SelectIndexes({});
    EXPECT_FALSE(Root->ListViewUI_DeleteItems(&List));
}

TEST_F(ListPresentationTest, DeleteItemsKeepsTheNumberingWhenAHookRaises)
{
    Fill({"A", "B", "C"});
    Root->ThrowIn = QStringLiteral("BeforeDelete C");
    List.SelectIndexes({0, 2});
    // A has already been deleted when the question about C throws. The numbers are still closed
    // up, B from 2 to 1 and C from 3 to 2, and the list shows the same two items.
    EXPECT_THROW(Root->ListViewUI_DeleteItems(&List), std::runtime_error);
    EXPECT_EQ(Names(*Root), QStringList({"B:1", "C:2"}));
    EXPECT_EQ(List.Captions(), QStringList({"B", "C"}));
}

TEST_F(ListPresentationTest, ExportItemsBracketsTheSelectedItems)
{
    Fill({"A", "B", "C"});
    List.SelectIndexes({0, 2});
    // Before and after are reported to the collection, the export itself to each selected item. B
    // is not selected and is left out.
    Root->ListViewUI_ExportItems(&List);
    EXPECT_EQ(PNode::Log, QStringList({"BeforeExport Root", "Export A", "Export C", "AfterExport Root"}));

    PNode::Log.clear();
    // Position 2 is C, which is selected. Its failure reaches the caller, but AfterExport still
    // runs, so whatever BeforeExport began can be ended.
    static_cast<PNode*>(Root->CollectionItemClass(2))->ThrowIn = QStringLiteral("Export");
    EXPECT_THROW(Root->ListViewUI_ExportItems(&List), std::runtime_error);
    EXPECT_EQ(PNode::Log, QStringList({"BeforeExport Root", "Export A", "Export C", "AfterExport Root"}));
}

// ---------------------------------------------------------------------------------------------
// Tab lists

TEST_F(PresentationTest, TabListEntries)
{
    TStringList list;
    // An entry is the image number, a tab and the caption. The image -1 is written as 65535, its
    // value as an unsigned 16-bit number.
    TK_Kolvex::TabList_AddListItem(list, QStringLiteral("Sand"), 3);
    TK_Kolvex::TabList_AddListItem(list, QStringLiteral("None"), -1);
    EXPECT_EQ(list.ToQStringList(), QStringList({"3\tSand", "65535\tNone"}));

    struct Case {
        QString entry;
        QString caption;
        qint32 image;
    };
    // The text is split at the first tab, so later tabs stay in the caption. A missing or
    // unreadable number gives -1, while 65535 is read back as 65535 and not as -1.
    const Case cases[] = {
        {QStringLiteral("3\tSand"), QStringLiteral("Sand"), 3},
        {QStringLiteral("65535\tNone"), QStringLiteral("None"), 65535},
        {QStringLiteral("x3\tClay"), QStringLiteral("Clay"), -1},
        {QStringLiteral("\tEmpty prefix"), QStringLiteral("Empty prefix"), -1},
        {QStringLiteral("No tab"), QStringLiteral("No tab"), -1},
        {QStringLiteral("4\tTab\tinside"), QStringLiteral("Tab\tinside"), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        QString caption;
        // Starts at a value no case expects, so the call has to set the image itself, also for
        // entries without a number.
        qint32 image = 0;
        TK_Kolvex::TabList_GetListItem(c.entry, caption, image);
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(image, c.image);
    }
}

TEST_F(PresentationTest, TabListBuildListFindsTheCurrentEntry)
{
    // The tag of an entry is the text in its closing brackets. In "Clay [T[x]]" the brackets are
    // nested and the tag is T[x], so finding it takes the matching opening bracket and not simply
    // the last one.
    Root->TabEntries = QStringList({"1\tSand [S]", "2\tGravel [G]", "3\tClay [T[x]]"});
    struct Case {
        const char* name;
        QString dataSource;
        TSelectTableOptions options;
        qint32 index;
        QString full;
        qsizetype count;
    };
    // An unknown tag is added as an entry of its own, with the image number passed to the call, so
    // "X" gives "7\t[X]" at index 3 and a count of 4. An unknown name is not added: the index is
    // -1 and the text is empty. Without a data source the first entry is taken.
    const Case cases[] = {
        {"no data source", QString(), {}, 0, QStringLiteral("1\tSand [S]"), 3},
        {"by tag", QStringLiteral("G"), {}, 1, QStringLiteral("2\tGravel [G]"), 3},
        {"by nested tag", QStringLiteral("T[x]"), {}, 2, QStringLiteral("3\tClay [T[x]]"), 3},
        {"tags are case-sensitive", QStringLiteral("g"), {}, 3, QStringLiteral("7\t[g]"), 4},
        {"absent tag appended", QStringLiteral("X"), {}, 3, QStringLiteral("7\t[X]"), 4},
        {"by name", QStringLiteral("Gravel [G]"), tselt_ByName, 1, QStringLiteral("2\tGravel [G]"), 3},
        {"absent name", QStringLiteral("X"), tselt_ByName, -1, QString(), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TStringList list;
        // Filled beforehand to show that the call overwrites the text, also when it finds no
        // entry.
        QString full = QStringLiteral("stale");
        EXPECT_EQ(Root->TabList_BuildList(Root.get(), 4, 7, c.options, &list, c.dataSource, full), c.index);
        EXPECT_EQ(full, c.full);
        EXPECT_EQ(list.Count(), c.count);
        QString none = QStringLiteral("stale");
        // The list is optional. Without one, the index and the text are the same, even for an
        // entry that would have been appended.
        EXPECT_EQ(Root->TabList_BuildList(Root.get(), 4, 7, c.options, nullptr, c.dataSource, none), c.index);
        EXPECT_EQ(none, c.full);
    }
    // An empty list: index 0 addresses no entry.
    Root->TabEntries.clear();
    QString full = QStringLiteral("stale");
    EXPECT_EQ(Root->TabList_BuildList(Root.get(), 4, 7, {}, nullptr, QString(), full), 0);
    EXPECT_EQ(full, QString());
}

TEST_F(PresentationTest, TabListBuildListViewAppendsTheEntries)
{
    Root->TabEntries = QStringList({"1\tSand [S]", "oops\tGravel [G]"});
    FakeListView list;
    // A row that exists before the call, to show that this function adds to the list view and does
    // not clear it.
    list.InsertItemHandle(0);
    list.SetItemCaption(list.ItemHandle(0), QStringLiteral("kept"));
    // The result counts tab entries, not rows. [Q] is entry 2 after Sand and Gravel, but stands in
    // row 3 because of the row that was already there. As an unknown tag it gets the image 9 from
    // the call, and "oops" is no number, so Gravel gets -1.
    EXPECT_EQ(Root->TabList_BuildListView(Root.get(), 4, 9, {}, &list, QStringLiteral("Q")), 2);
    EXPECT_EQ(PNode::Log, QStringList({"TabList_AddListItems Root 4"}));
    EXPECT_EQ(list.Captions(), QStringList({"kept", "Sand [S]", "Gravel [G]", "[Q]"}));
    EXPECT_EQ(list.At(1).Image, 1);
    EXPECT_EQ(list.At(2).Image, -1);
    EXPECT_EQ(list.At(3).Image, 9);
    EXPECT_EQ(list.Updates, 1);
}

} // namespace
} // namespace TK_KolvexPresentation_test
