/*
 * Checks a tree of captioned nodes by building small forests, acting on them and comparing the
 * result with what a walk or a textual picture shows. Each node holds a collection of its
 * children, and the tree holds the top-level collection, so the helpers recurse from collection to
 * node to collection. Most structural tests end in two comparisons: a bracketed string for the
 * order and nesting, and a recursive check that numbering and parent links still match. The
 * fixture makes a new tree before each test, and the move tests refill it with one known forest
 * before each case. Later tests load XML into the tree and copy the tree into a view that logs the
 * calls it receives.
 */
#include "core/model/TK_KolvexTree.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TKE_CustomViews.h"
#include "tests/core/model/TK_Kolvex_fixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QBuffer>
#include <QtCore/QRandomGenerator>
#include <QtCore/QSet>

#include <gtest/gtest.h>

#include <stdexcept>

namespace TK_KolvexTree_test {
namespace {

using Node = TKClass_KolvexTreeNode;

// Node pointers returned by Add and Find are borrowed from Tree. They are dead once Tree is reset
// or assigned a new root, so a test that rebuilds the tree has to look its nodes up again.
class GenericTreeTest : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        // The tests for unreadable and broken files compare the whole message, so its text has to
        // be known here. The %s is where the file name ends up.
        RegisterFallbackMessageText(1632, QStringLiteral("Unable to open file %s."));
        RegisterFallbackMessageText(1686, QStringLiteral("Unable to open file %s."));
        Tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    }
    void TearDown() override
    {
        // The tree goes before the base fixture is torn down, the reverse of SetUp, so that its
        // nodes are destroyed while the model environment is still in place.
        Tree.reset();
        ModelFixture::TearDown();
    }

    // The call always goes to the top-level collection, and the parent argument alone decides
    // where the node lands. A null parent makes a top-level node.
    Node* Add(Node* parent, const QString& text) { return Tree->Items()->AddChild(parent, text); }
    // The first node with the caption, anywhere.
    Node* Find(const QString& text) const
    {
        // Visits nodes in pre-order by following GetNext until it returns null. The comparison is
        // exact, so unlike FindNode it tells "ABC" from "abc".
        for (Node* node = Tree->RootNode(); node; node = node->GetNext()) {
            if (node->Text() == text)
                return node;
        }
        return nullptr;
    }

    TKOwned<TKClass_KolvexTree> Tree;
};

// "A(A1 A2) B": captions by level, children in brackets.
QString Shape(const TKClass_KolvexTreeNodes* nodes)
{
    // With A holding A1 and A2, followed by B, the parts are "A(A1 A2)" and "B", joined by a
    // blank. An empty collection gives an empty string.
    QStringList parts;
    for (qsizetype i = 0; i < nodes->Count(); ++i) {
        const Node* node = nodes->Node(i);
        QString part = node->Text();
        // Brackets appear only when there are children, so a leaf reads "A1" and not "A1()".
        if (node->HasChildren())
            part += u'(' + Shape(node->Items()) + u')';
        parts.append(part);
    }
    return parts.join(u' ');
}

// Every collection numbered 1..n, every node's parent the collection that holds it.
void ExpectConsistent(const TKClass_KolvexTreeNodes* nodes)
{
    for (qsizetype i = 0; i < nodes->Count(); ++i) {
        const Node* node = nodes->Node(i);
        // A fatal assertion leaves only the current call of this recursive function; the callers
        // go on with their remaining nodes.
        ASSERT_NE(node, nullptr);
        // SortID counts from 1 while NodeIndex counts from 0: the third node of a collection has
        // SortID 3 and index 2. An insertion, move or deletion that forgets to renumber the
        // siblings shows up here.
        EXPECT_EQ(node->SortID, i + 1) << node->Text().toStdString();
        // ParentKolvex is the collection that holds the node, not the node above it; that one
        // comes from ParentNode.
        EXPECT_EQ(node->ParentKolvex, nodes) << node->Text().toStdString();
        EXPECT_EQ(node->NodeIndex(), i);
        // Leaves are entered too. Their collection has a count of 0, which ends the recursion.
        ExpectConsistent(node->Items());
    }
}

// Gives the captions in GetNext order without nesting, so it tests the walk itself, where Shape
// goes through the collections by index.
QStringList WalkForward(const TKClass_KolvexTree& tree)
{
    QStringList texts;
    for (Node* node = tree.RootNode(); node; node = node->GetNext())
        texts.append(node->Text());
    return texts;
}

// ---------------------------------------------------------------------------------------------
// Walks

TEST_F(GenericTreeTest, WalksDepthFirstOverTheForest)
{
    Node* a = Add(nullptr, QStringLiteral("A"));
    Node* a1 = Add(a, QStringLiteral("A1"));
    Node* b = Add(nullptr, QStringLiteral("B"));

    EXPECT_EQ(WalkForward(*Tree), QStringList({"A", "A1", "B"}));
    EXPECT_EQ(b->GetNext(), nullptr);
    // GetIndex is the position in the walk over the whole forest, not among siblings: A is 0, A1
    // is 1 and B is 2, although B is the second top-level node.
    EXPECT_EQ(b->GetIndex(), 2);
    EXPECT_EQ(Tree->Items()->GetIndexNode(2), b);
    // Three nodes have indexes 0 to 2, so 3 is the first index past the end. It and -1 both give
    // null and no exception.
    EXPECT_EQ(Tree->Items()->GetIndexNode(3), nullptr);
    EXPECT_EQ(Tree->Items()->GetIndexNode(-1), nullptr);
    // The predecessor of B is the last node in the subtree of its previous sibling, hence A1 and
    // not A.
    EXPECT_EQ(b->GetPrev(), a1);
    EXPECT_EQ(a1->GetPrev(), a);
    EXPECT_EQ(a->GetPrev(), nullptr);
    EXPECT_EQ(Tree->RootNode(), a);
    EXPECT_EQ(Tree->GetRootNode(), a);
    EXPECT_EQ(Tree->GetNodes(), Tree->Items());
}

TEST_F(GenericTreeTest, StructureQueries)
{
    // The forest is A(A1(A11) A2) B, deep enough for a walk to climb from A11 back to A2, and from
    // A2 back to B.
    Node* a = Add(nullptr, QStringLiteral("A"));
    Node* a1 = Add(a, QStringLiteral("A1"));
    Node* a11 = Add(a1, QStringLiteral("A11"));
    Node* a2 = Add(a, QStringLiteral("A2"));
    Node* b = Add(nullptr, QStringLiteral("B"));

    EXPECT_EQ(a->ParentNode(), nullptr);
    EXPECT_EQ(a11->ParentNode(), a1);
    EXPECT_EQ(a->Level(), 0);
    EXPECT_EQ(a11->Level(), 2);
    // HasAsParent accepts an ancestor at any distance. A node is not its own parent, and null is
    // nobody's parent.
    EXPECT_TRUE(a11->HasAsParent(a));
    EXPECT_TRUE(a11->HasAsParent(a1));
    EXPECT_FALSE(a11->HasAsParent(a11));
    EXPECT_FALSE(a11->HasAsParent(b));
    EXPECT_FALSE(a11->HasAsParent(nullptr));
    EXPECT_TRUE(a->HasChildren());
    EXPECT_FALSE(b->HasChildren());
    EXPECT_EQ(a->GetFirstChild(), a1);
    EXPECT_EQ(a->GetLastChild(), a2);
    EXPECT_EQ(b->GetFirstChild(), nullptr);
    EXPECT_EQ(b->GetLastChild(), nullptr);
    EXPECT_EQ(a->GetNextChild(a1), a2);
    EXPECT_EQ(a->GetPrevChild(a2), a1);
    // A null reference child gives null; it does not mean "start with the first child".
    EXPECT_EQ(a->GetNextChild(nullptr), nullptr);
    EXPECT_EQ(a->GetPrevChild(nullptr), nullptr);
    EXPECT_EQ(a2->GetNextSibling(), nullptr);
    EXPECT_EQ(a1->GetPrevSibling(), nullptr);
    EXPECT_EQ(a->GetNextSibling(), b);
    // Climbing to the next sibling of an ancestor.
    EXPECT_EQ(a11->GetNext(), a2);
    EXPECT_EQ(a2->GetNext(), b);
    EXPECT_EQ(b->GetPrev(), a2);
    // Going back from A2 descends into A1 and ends at its last descendant A11, the mirror of the
    // climb forward.
    EXPECT_EQ(a2->GetPrev(), a11);
    EXPECT_EQ(a11->OwnerTree(), Tree.get());
    EXPECT_EQ(a1->Items()->OwnerTree(), Tree.get());
    ExpectConsistent(Tree->Items());
}

TEST_F(GenericTreeTest, IndexAndPrevInvertTheWalkOverGeneratedTrees)
{
    // Fixed seeds make each generated tree repeatable, and the trace names the seed of a failing
    // round.
    for (quint32 seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // Assigning a new root destroys the nodes of the previous round, which is why the list of
        // node pointers is local to the loop body.
        Tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
        QRandomGenerator random(seed);
        QList<Node*> nodes;
        // bounded(60) gives 0 to 59, so a tree has 1 to 60 nodes and the picks from the list below
        // never meet an empty one.
        const int size = 1 + int(random.bounded(60));
        for (int i = 0; i < size; ++i) {
            // Roughly a third at top level, the rest under a random earlier node.
            Node* parent = nodes.isEmpty() || random.bounded(3) == 0 ? nullptr : nodes[random.bounded(int(nodes.size()))];
            nodes.append(Add(parent, QString::number(i)));
        }
        // A few moves, so that the order is not the order of creation.
        for (int i = 0; i < 10; ++i) {
            Node* node = nodes[random.bounded(int(nodes.size()))];
            Node* destination = nodes[random.bounded(int(nodes.size()))];
            // Node and destination may be the same, or the destination may lie below the node.
            // Such pairs need no filter because MoveTo leaves the tree as it is then. bounded(5)
            // gives 0 to 4, one number for each of the five attach modes used in the move table.
            node->MoveTo(destination, static_cast<TKolvexNodeAttachMode>(random.bounded(5)));
        }
        ExpectConsistent(Tree->Items());

        QSet<Node*> seen;
        qsizetype index = 0;
        Node* previous = nullptr;
        for (Node* node = Tree->RootNode(); node; node = node->GetNext(), ++index) {
            // This has to be fatal: if a damaged link led back to a node already seen, the loop
            // would never end.
            ASSERT_FALSE(seen.contains(node));
            seen.insert(node);
            EXPECT_EQ(node->GetIndex(), index);
            EXPECT_EQ(Tree->Items()->GetIndexNode(index), node);
            // GetPrev has to undo GetNext at each step. previous starts as null, so the first node
            // must report no predecessor.
            EXPECT_EQ(node->GetPrev(), previous);
            previous = node;
        }
        // Checks completeness: a node lost by a move would be missing from the walk without
        // failing any check inside the loop.
        EXPECT_EQ(seen.size(), nodes.size());
    }
}

// ---------------------------------------------------------------------------------------------
// Adding and searching

TEST_F(GenericTreeTest, AddNameDescriptorNodeCaptions)
{
    int data = 0;
    // An empty descriptor leaves the name alone as caption. A filled one is appended after three
    // blanks in square brackets, as in "Gravel   [G]" below.
    Node* plain = Tree->AddNameDescriptorNode(nullptr, QStringLiteral("Sand"), QString(), 4, &data);
    Node* withDesc = Tree->AddNameDescriptorNode(plain, QStringLiteral("Gravel"), QStringLiteral("G"), 5, nullptr);
    // The overload with a number takes the name from a text looked up by it; 1084 gives "New", and
    // the descriptor is appended as before.
    Node* fromMessage = Tree->AddNameDescriptorNode(nullptr, quint16(1084), QStringLiteral("x"), 6, nullptr);
    Node* named = Tree->AddNameNode(plain, QStringLiteral("Silt"), 7, &data);

    EXPECT_EQ(plain->Text(), QStringLiteral("Sand"));
    EXPECT_EQ(plain->ClassImageIndex(), 4);
    EXPECT_EQ(plain->Data(), &data);
    EXPECT_EQ(withDesc->Text(), QStringLiteral("Gravel   [G]"));
    EXPECT_EQ(withDesc->ParentNode(), plain);
    EXPECT_EQ(fromMessage->Text(), QStringLiteral("New   [x]"));
    EXPECT_EQ(named->Text(), QStringLiteral("Silt"));
    EXPECT_EQ(named->ClassImageIndex(), 7);
    EXPECT_EQ(named->UserClassName(), QStringLiteral("Silt"));
    // A node made by AddNameNode starts with the same text as caption and user class name, but
    // changing the latter afterwards does not touch the caption.
    named->SetUserClassName(QStringLiteral("other"));
    EXPECT_EQ(named->Text(), QStringLiteral("Silt"));
    EXPECT_EQ(Shape(Tree->Items()), QStringLiteral("Sand(Gravel   [G] Silt) New   [x]"));
}

TEST_F(GenericTreeTest, AddChildOutsideATreeGivesNone)
{
    TKOwned<TKClass_KolvexTreeNodes> loose = TK_Kolvex::CreateRoot<TKClass_KolvexTreeNodes>();
    // A collection without an owning tree creates no nodes: the result is null and the count stays
    // 0, so callers of AddChild have to expect null.
    EXPECT_EQ(loose->AddChild(nullptr, QStringLiteral("x")), nullptr);
    EXPECT_EQ(loose->Count(), 0);
    EXPECT_EQ(loose->GetFirstNode(), nullptr);
    TCollectionOptions options;
    // The collection reports its element class through the options it is handed.
    loose->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass, TK_KolvexClass::Of<TKClass_KolvexTreeNode>());
}

TEST_F(GenericTreeTest, FindNodeByName)
{
    // The forest is Root(Child(ABC) abc) Outside. The two captions that differ only in case sit at
    // different depths, so the result shows which search order and scope were used.
    Node* root = Add(nullptr, QStringLiteral("Root"));
    Node* child = Add(root, QStringLiteral("Child"));
    Node* deep = Add(child, QStringLiteral("ABC"));
    Node* second = Add(root, QStringLiteral("abc"));
    Node* outside = Add(nullptr, QStringLiteral("Outside"));

    struct Case {
        const char* name;
        Node* start;
        // The flags combine a rule for what to match with a scope. Searching "abc" from Root
        // visits Root, Child and ABC, so the deeper node wins; with kns_SearchInChilds only Child
        // and abc are looked at, and the second one is found. Without knc_NodeName a caption is
        // not compared at all.
        TKolvexNodeSearchOptions options;
        QString value;
        Node* expected;
    };
    const Case cases[] = {
        {"ignores case, first in pre-order", root, knc_NodeName, QStringLiteral("abc"), deep},
        {"recursive flag not needed", root, knc_NodeName | kns_SearchRecursive, QStringLiteral("abc"), deep},
        {"only direct children", root, knc_NodeName | kns_SearchInChilds, QStringLiteral("ABC"), second},
        {"direct children exclude the start", root, knc_NodeName | kns_SearchInChilds, QStringLiteral("root"), nullptr},
        {"the start node itself", root, knc_NodeName, QStringLiteral("ROOT"), root},
        {"not beyond the subtree", child, knc_NodeName, QStringLiteral("Outside"), nullptr},
        {"attribute alone matches nothing", root, knc_Attribute, QStringLiteral("Root"), nullptr},
        {"no match rule", root, {}, QStringLiteral("Root"), nullptr},
        {"no start node", nullptr, knc_NodeName, QStringLiteral("Root"), nullptr},
        {"leaf start", outside, knc_NodeName, QStringLiteral("outside"), outside},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Tree->FindNode(c.start, c.options, c.value), c.expected);
    }
}

TEST_F(GenericTreeTest, CheckFindNodeRaisesWhenNothingIsFound)
{
    Node* root = Add(nullptr, QStringLiteral("Root"));
    // On a hit CheckFindNode returns the same node FindNode would; only the empty result differs,
    // becoming an exception that quotes the searched value.
    EXPECT_EQ(Tree->CheckFindNode(root, knc_NodeName, QStringLiteral("root")), root);
    try {
        Tree->CheckFindNode(root, knc_NodeName, QStringLiteral("Depth"));
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Node \"Depth\" not found.");
    }
}

// ---------------------------------------------------------------------------------------------
// MoveTo and Delete

// A(A1 A2 A3) B(B1) C
class GenericTreeMoveTest : public GenericTreeTest {
protected:
    void SetUp() override
    {
        // The base SetUp has to come first because it prepares the model and the messages. The
        // empty tree it makes is replaced at once by Build.
        GenericTreeTest::SetUp();
        Build();
    }
    void Build()
    {
        // The old tree is dropped here with its nodes, so node pointers taken before a call to
        // Build must not be used after it.
        Tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
        Node* a = Add(nullptr, QStringLiteral("A"));
        Add(a, QStringLiteral("A1"));
        Add(a, QStringLiteral("A2"));
        Add(a, QStringLiteral("A3"));
        Node* b = Add(nullptr, QStringLiteral("B"));
        Add(b, QStringLiteral("B1"));
        Add(nullptr, QStringLiteral("C"));
    }
};

TEST_F(GenericTreeMoveTest, MovesInEveryAttachMode)
{
    struct Case {
        const char* node;
        const char* destination;   // empty: none
        // knaAdd and knaAddFirst go to the end or the start of the collection holding the
        // destination, knaInsert directly before the destination, and knaAddChild and
        // knaAddChildFirst to the end or the start of its children. Thus B moved to A1 with knaAdd
        // lands after A3, not right after A1.
        TKolvexNodeAttachMode mode;
        const char* shape;
    };
    // Moves within one collection are the delicate ones, since taking the node out shifts the
    // later siblings. A1 inserted at A3, which has index 2, must end at index 1, giving A2 A1 A3;
    // using the old index would put it behind A3. A1 inserted at A2 is already in place and stays.
    const Case cases[] = {
        // Same collection.
        {"A1", "A3", knaAdd, "A(A2 A3 A1) B(B1) C"},
        {"A3", "A1", knaAddFirst, "A(A3 A1 A2) B(B1) C"},
        {"A3", "A1", knaInsert, "A(A3 A1 A2) B(B1) C"},
        {"A1", "A3", knaInsert, "A(A2 A1 A3) B(B1) C"},
        {"A1", "A2", knaInsert, "A(A1 A2 A3) B(B1) C"},
        {"A3", "A3", knaAdd, "A(A1 A2 A3) B(B1) C"},
        {"A3", "A2", knaAdd, "A(A1 A2 A3) B(B1) C"},
        {"A1", "A", knaAddChild, "A(A2 A3 A1) B(B1) C"},
        {"A3", "A", knaAddChildFirst, "A(A3 A1 A2) B(B1) C"},
        {"C", "A", knaInsert, "C A(A1 A2 A3) B(B1)"},
        // Into another collection.
        {"A2", "B1", knaAdd, "A(A1 A3) B(B1 A2) C"},
        {"A2", "B1", knaAddFirst, "A(A1 A3) B(A2 B1) C"},
        {"A2", "B1", knaInsert, "A(A1 A3) B(A2 B1) C"},
        {"A2", "C", knaInsert, "A(A1 A3) B(B1) A2 C"},
        {"A2", "B1", knaAddChild, "A(A1 A3) B(B1(A2)) C"},
        {"A2", "B", knaAddChildFirst, "A(A1 A3) B(A2 B1) C"},
        {"C", "A2", knaAddChild, "A(A1 A2(C) A3) B(B1)"},
        {"B", "A1", knaAdd, "A(A1 A2 A3 B(B1)) C"},
        // Without a destination: the top level.
        {"A2", "", knaAdd, "A(A1 A3) B(B1) C A2"},
        {"A2", "", knaAddChild, "A(A1 A3) B(B1) C A2"},
        {"A2", "", knaAddFirst, "A2 A(A1 A3) B(B1) C"},
        {"A2", "", knaInsert, "A2 A(A1 A3) B(B1) C"},
        {"A2", "", knaAddChildFirst, "A2 A(A1 A3) B(B1) C"},
        {"C", "", knaAdd, "A(A1 A2 A3) B(B1) C"},
        {"C", "", knaAddFirst, "C A(A1 A2 A3) B(B1)"},
        // Onto itself or into its own subtree: nothing.
        {"A", "A2", knaAddChild, "A(A1 A2 A3) B(B1) C"},
        {"A", "A2", knaInsert, "A(A1 A2 A3) B(B1) C"},
        {"A", "A", knaAddChild, "A(A1 A2 A3) B(B1) C"},
        {"A", "A", knaInsert, "A(A1 A2 A3) B(B1) C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.node) + " -> " + c.destination + " mode " + std::to_string(int(c.mode)));
        Build();   // a fresh tree for every case
        Node* node = Find(QString::fromLatin1(c.node));
        // An empty string becomes a null destination. The move then works on the top-level
        // collection: knaAdd and knaAddChild append there, and the other three modes put the node
        // in front.
        Node* destination = *c.destination ? Find(QString::fromLatin1(c.destination)) : nullptr;
        ASSERT_NE(node, nullptr);
        node->MoveTo(destination, c.mode);
        EXPECT_EQ(Shape(Tree->Items()), QString::fromLatin1(c.shape));
        // The shape shows only order and nesting; stale sort numbers or parent links after a move
        // would go unnoticed without this.
        ExpectConsistent(Tree->Items());
    }
}

TEST_F(GenericTreeMoveTest, MovesOutsideATreeNeedADestination)
{
    TKOwned<TKClass_KolvexTreeNodes> loose = TK_Kolvex::CreateRoot<TKClass_KolvexTreeNodes>();
    Node* a = Find(QStringLiteral("A"));
    // The new node is asked for at A's own collection with A as parent, and is then moved to
    // another branch to show that it is an ordinary member of the tree.
    Node* x = a->Items()->AddChild(a, QStringLiteral("x"));
    x->MoveTo(Find(QStringLiteral("B1")), knaInsert);
    EXPECT_EQ(Shape(Tree->Items()), QStringLiteral("A(A1 A2 A3) B(x B1) C"));

    // A free-standing node collection: a node there can move into the tree with a destination,
    // but not without one.
    TKOwned<TKClass_KolvexTree> other = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    Node* y = other->Items()->AddChild(nullptr, QStringLiteral("y"));
    // Takes y out of its collection without destroying it, since y is used afterwards. Insert then
    // hands it to the loose collection, so that it has a parent collection but no tree.
    other->Items()->AtDelete(0);
    loose->Insert(y);
    // Null stands for the top level of the node's own tree. There is none here, so the node stays
    // where it is.
    y->MoveTo(nullptr, knaAdd);
    EXPECT_EQ(loose->Count(), 1);
    EXPECT_EQ(y->ParentKolvex, loose.get());
    // With a destination the target collection is known, so y can leave the loose collection and
    // join a tree it never belonged to.
    y->MoveTo(Find(QStringLiteral("C")), knaAddChild);
    EXPECT_EQ(loose->Count(), 0);
    EXPECT_EQ(Shape(Tree->Items()), QStringLiteral("A(A1 A2 A3) B(x B1) C(y)"));
    ExpectConsistent(Tree->Items());
}

TEST_F(GenericTreeMoveTest, AddNodeModePlacesTheNewNode)
{
    // AddNodeMode places a new node by the same rules as MoveTo: N directly before A2, M as first
    // child of B, and L, which has no destination, at the end of the top level.
    Node* n = Tree->Items()->AddNodeMode(Find(QStringLiteral("A2")), QStringLiteral("N"), knaInsert);
    EXPECT_EQ(n->Text(), QStringLiteral("N"));
    Tree->Items()->AddNodeMode(Find(QStringLiteral("B")), QStringLiteral("M"), knaAddChildFirst);
    Tree->Items()->AddNodeMode(nullptr, QStringLiteral("L"), knaAdd);
    EXPECT_EQ(Shape(Tree->Items()), QStringLiteral("A(A1 N A2 A3) B(M B1) C L"));
    ExpectConsistent(Tree->Items());
}

TEST_F(GenericTreeMoveTest, DeleteRenumbersTheSiblingsAndFreesTheSubtree)
{
    Find(QStringLiteral("A2"))->Delete();
    EXPECT_EQ(Shape(Tree->Items()), QStringLiteral("A(A1 A3) B(B1) C"));
    // B1 disappears along with B. C moves up from the third to the second place and must be
    // renumbered.
    Find(QStringLiteral("B"))->Delete();
    EXPECT_EQ(Shape(Tree->Items()), QStringLiteral("A(A1 A3) C"));
    ExpectConsistent(Tree->Items());
    EXPECT_EQ(WalkForward(*Tree), QStringList({"A", "A1", "A3", "C"}));
    // A node outside a collection stays.
    TKOwned<Node> alone = TK_Kolvex::CreateRoot<Node>();
    // The node belongs to the TKOwned holder and to no collection, so Delete must not destroy it;
    // the next line still uses it. An index of -1 means that no collection holds it.
    alone->Delete();
    EXPECT_EQ(alone->NodeIndex(), -1);
}

// ---------------------------------------------------------------------------------------------
// Runtime fields

TEST_F(GenericTreeTest, CopiesTakeDataImageAndAttributeLines)
{
    int data = 0;
    Node* source = Tree->AddNameNode(nullptr, QStringLiteral("S"), 9, &data);
    // AttributesNeeded creates the line list on first use, whereas Attributes only reports it and
    // gives null until then, as the target shows below.
    source->AttributesNeeded()->Add(QStringLiteral("a=1"));
    source->StateIndex = 2;
    Node* target = Tree->AddNameNode(nullptr, QStringLiteral("T"), 1, nullptr);
    EXPECT_EQ(target->Attributes(), nullptr);
    // Gives the target a line of its own, so that the assignment shows whether lines are replaced
    // or added.
    target->AttributesNeeded()->Add(QStringLiteral("b=2"));
    EXPECT_EQ(target->AttributesNeeded(), target->Attributes());

    // Caption, data pointer and image are overwritten, but the attribute lines are appended: "b=2"
    // stays and "a=1" follows it. Assigning twice to the same node would therefore not be the same
    // as assigning once.
    target->AssignClass(source);
    EXPECT_EQ(target->Text(), QStringLiteral("S"));
    EXPECT_EQ(target->Data(), &data);
    EXPECT_EQ(target->ClassImageIndex(), 9);
    EXPECT_EQ(target->Attributes()->ToQStringList(), QStringList({"b=2", "a=1"}));

    // CreateCopy returns an owner of the base class, so the node type has to be recovered by a
    // cast. The copy starts without lines and ends with just those of the source.
    TKOwned<TK_Kolvex> copy = source->CreateCopy();
    auto* node = ObjectAs<Node>(copy.get());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->Attributes()->ToQStringList(), QStringList({"a=1"}));
    // The copy has a list of its own, so later changes to one node's lines do not reach the other.
    EXPECT_NE(node->Attributes(), source->Attributes());
}

// ---------------------------------------------------------------------------------------------
// XML

TEST_F(GenericTreeTest, LoadXMLOfASmallDocument)
{
    QByteArray bytes("<root a=\"1\"><c>x</c></root>");
    // The buffer reads the byte array through a pointer, so the array has to outlive it.
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    // A node already in the tree shows that a successful load replaces the content and does not
    // add to it.
    Add(nullptr, QStringLiteral("old"));
    Tree->LoadXMLStream(&buffer);

    ASSERT_EQ(Shape(Tree->Items()), QStringLiteral("root(c)"));
    Node* root = Tree->RootNode();
    // XML attributes become "name=value" lines, and the text of an element becomes a line named
    // Text, so "<c>x</c>" is a node c with "Text=x".
    EXPECT_EQ(root->Attributes()->ToQStringList(), QStringList({"a=1"}));
    EXPECT_EQ(root->GetFirstChild()->Attributes()->ToQStringList(), QStringList({"Text=x"}));
}

TEST_F(GenericTreeTest, LoadXMLFileWalksMixedContent)
{
    Tree->LoadXMLFile(TestDataPath(QStringLiteral("model/generic_tree_mixed.xml")));

    EXPECT_EQ(Shape(Tree->Items()), QStringLiteral("result(analysis(value note mixed(b) empty) analysis(value))"));
    ExpectConsistent(Tree->Items());
    // A node without attributes may have no list at all. Turning null into an empty list lets both
    // cases be compared in the same way.
    const auto lines = [](const Node* node) {
        return node->Attributes() ? node->Attributes()->ToQStringList() : QStringList();
    };
    Node* result = Tree->RootNode();
    EXPECT_EQ(lines(result), QStringList({"version=2", "unit=kN"}));
    Node* analysis = result->GetFirstChild();
    EXPECT_EQ(lines(analysis), QStringList({QStringLiteral("id=A1"), QStringLiteral("name=Stürzbach & Söhne")}));
    Node* value = analysis->GetFirstChild();
    EXPECT_EQ(lines(value), QStringList({"Text=12.5"}));
    // XML text cannot contain a bare "<", so the plain character in this line shows that the
    // parser's decoded text is stored and not the markup.
    EXPECT_EQ(lines(value->GetNextSibling()), QStringList({"Text=a < b"}));
    Node* mixed = value->GetNextSibling()->GetNextSibling();
    // No Text line is made for this element, while the text of its child b is stored at the child.
    EXPECT_EQ(lines(mixed), QStringList());
    EXPECT_EQ(lines(mixed->GetFirstChild()), QStringList({"Text=bold"}));
    EXPECT_EQ(lines(mixed->GetNextSibling()), QStringList());
    EXPECT_EQ(lines(analysis->GetNextSibling()), QStringList({"id=A2"}));
    EXPECT_EQ(lines(analysis->GetNextSibling()->GetFirstChild()), QStringList({"Text=7"}));
}

TEST_F(GenericTreeTest, LoadXMLFileOfAnUnreadableFileRaises1632AndKeepsTheTree)
{
    // This node would be gone if the tree were cleared before the file had been opened.
    Add(nullptr, QStringLiteral("kept"));
    const QString name = TestTempRoot() + QStringLiteral("/no-such-result.xml");
    try {
        Tree->LoadXMLFile(name);
        FAIL() << "no exception";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 1632);
        // The registered text with %s replaced by the full path; the dot at the end comes from
        // that text.
        EXPECT_EQ(e.Message(), QStringLiteral("Unable to open file ") + name + u'.');
    }
    EXPECT_EQ(Shape(Tree->Items()), QStringLiteral("kept"));
}

TEST_F(GenericTreeTest, LoadXMLFileOfABrokenFileNamesTheFileAfterTheCause)
{
    Add(nullptr, QStringLiteral("kept"));
    const QString name = TestDataPath(QStringLiteral("model/generic_tree_broken.xml"));
    try {
        Tree->LoadXMLFile(name);
        FAIL() << "no exception";
    } catch (const EKolvexError& e) {
        // The list is read from both ends: the parser's cause comes first and the message naming
        // the file last. The assertion is fatal because first() and last() need a list that is not
        // empty.
        ASSERT_GE(e.Errors().size(), 2);
        EXPECT_TRUE(e.Errors().first().contains(QStringLiteral("XML error"))) << e.Errors().first().toStdString();
        EXPECT_EQ(e.Errors().last(), QStringLiteral("Unable to open file ") + name + u'.');
    }
    // The old content survives a parse error too, so it may be replaced only once the whole
    // document has been read.
    EXPECT_EQ(Shape(Tree->Items()), QStringLiteral("kept"));
}

TEST_F(GenericTreeTest, LoadXMLStreamRefusesEntitiesAndPassesFailuresOn)
{
    // The first two documents are refused for using declared entities, whatever these hold: the
    // nested one would expand to just 16 letters. The others fail as malformed and as empty input.
    const QByteArray documents[] = {
        "<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r>&x;</r>",
        "<!DOCTYPE r [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]><r>&b;</r>",
        "<r><unclosed></r>",
        "",
    };
    for (const QByteArray& document : documents) {
        SCOPED_TRACE(document.toStdString());
        QByteArray bytes = document;
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        EXPECT_THROW(Tree->LoadXMLStream(&buffer), EKolvexError);
    }
    // Null input is ignored without an exception. The count of 0 afterwards covers the failed
    // loads as well: none of them left a partial tree.
    Tree->LoadXMLStream(nullptr);
    Tree->LoadXML(nullptr);
    EXPECT_EQ(Tree->Items()->Count(), 0);
}

// ---------------------------------------------------------------------------------------------
// ItemsToTreeView

// Records the calls; node handles are 1-based call numbers.
class RecordingTreeView : public TKE_CustomTreeView {
public:
    void BeginNodesUpdate() override { Calls.append(QStringLiteral("begin")); }
    void EndNodesUpdate() override { Calls.append(QStringLiteral("end")); }
    void ClearNodes() override { Calls.append(QStringLiteral("clear")); }
    TKTreeNodeHandle AddViewNode(TKTreeNodeHandle parent, const QString& caption, qint32 imageIndex,
                                 qint32 selectedIndex, qint32 stateIndex, TKBaseObject* object, void* data) override
    {
        // Added is raised before the comparison, so it is the 1-based number of this call. The
        // failing call throws before anything is logged.
        if (FailAt == ++Added)
            throw std::runtime_error("view failure");
        Calls.append(QStringLiteral("add %1 under %2 image %3/%4 state %5")
                         .arg(caption)
                         .arg(reinterpret_cast<quintptr>(parent))
                         .arg(imageIndex)
                         .arg(selectedIndex)
                         .arg(stateIndex));
        Objects.append(object);
        Data.append(data);
        // Handles start at 1, so they never equal the null parent of a top-level node, which the
        // log shows as "under 0".
        return reinterpret_cast<TKTreeNodeHandle>(quintptr(Added));
    }

    QStringList Calls;
    QList<TKBaseObject*> Objects;
    QList<void*> Data;
    int Added = 0;
    // The default 0 never matches a call number, so the view does not fail unless a test sets
    // this.
    int FailAt = 0;
};

TEST_F(GenericTreeTest, ItemsToTreeViewCopiesTheTreeInOrder)
{
    int data = 0;
    Node* a = Tree->AddNameNode(nullptr, QStringLiteral("A"), 3, &data);
    Node* a1 = Tree->AddNameNode(a, QStringLiteral("A1"), 4, nullptr);
    a1->StateIndex = 2;
    Node* a11 = Tree->AddNameNode(a1, QStringLiteral("A11"), 5, nullptr);
    Node* b = Tree->AddNameNode(nullptr, QStringLiteral("B"), 6, &data);

    RecordingTreeView view;
    Tree->ItemsToTreeView(&view, false);
    // A11 stands "under 2" because its parent A1 was the second node added: the handle returned
    // for a parent is passed on to its children. The image index serves for the selected image
    // too, and -1 is the state of a node whose StateIndex was not set. Clearing happens inside the
    // update bracket.
    EXPECT_EQ(view.Calls, QStringList({"begin", "clear", "add A under 0 image 3/3 state -1",
                                       "add A1 under 1 image 4/4 state 2", "add A11 under 2 image 5/5 state -1",
                                       "add B under 0 image 6/6 state -1", "end"}));
    EXPECT_EQ(view.Data, QList<void*>({&data, nullptr, nullptr, &data}));
    EXPECT_EQ(view.Objects, QList<TKBaseObject*>({nullptr, nullptr, nullptr, nullptr}));

    RecordingTreeView withClasses;
    // The flag chooses what a view node carries: with true the tree node itself and no data, with
    // false the data pointer and no object.
    Tree->ItemsToTreeView(&withClasses, true);
    EXPECT_EQ(withClasses.Objects, QList<TKBaseObject*>({a, a1, a11, b}));
    EXPECT_EQ(withClasses.Data, QList<void*>({nullptr, nullptr, nullptr, nullptr}));
}

TEST_F(GenericTreeTest, ItemsToTreeViewClosesTheUpdateOnFailure)
{
    Add(nullptr, QStringLiteral("A"));
    Add(nullptr, QStringLiteral("B"));
    RecordingTreeView view;
    // The second call is the one for B, so the failure comes when the update is open and A is
    // already in the view.
    view.FailAt = 2;
    EXPECT_THROW(Tree->ItemsToTreeView(&view, true), std::runtime_error);
    // The update has to be closed even though the exception passes through to the caller;
    // otherwise the view would stay in its updating state. With one "begin" in the log, this "end"
    // is its match.
    EXPECT_EQ(view.Calls.last(), QStringLiteral("end"));
    EXPECT_EQ(view.Calls.count(QStringLiteral("begin")), 1);
}

} // namespace
} // namespace TK_KolvexTree_test
