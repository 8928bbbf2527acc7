/*
 * Checks how a dictionary's class tree is searched, named, turned into a display tree, reset and
 * rebuilt from a key list. The tests work on Soil, which is built anew for each test, so a test
 * may clear node data, blank a long text or reset the tree without affecting the next one.
 * Expected display trees are written as nested text from Outline, expected codes as lists from
 * CodesOf. The sample tree holds one code under two classes, a node whose code is not in the
 * dictionary and an empty class, and many expectations turn on these three.
 */
#include "dictionaries/TK_Dictionary.h"

#include "core/collections/TStringList.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/KolvexInteraction.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryTree.h"
#include "dictionaries/TK_DictionaryTreeNode.h"
#include "dictionaries/TK_DictionaryTreeNodes.h"
#include "tests/dictionaries/TK_Dictionary_fixture.h"

#include <gtest/gtest.h>

namespace TK_Dictionary_Tree_test {
namespace {

class DictionaryTreeTest : public SoilDictionaryFixture {
protected:
    // Gives the name of the direct parent, which GetParentNodeNameList puts at index 0: for the
    // first U node that is Feine, not Sande or Boden. An empty name list yields an empty string;
    // node itself must not be null.
    QString ParentName(const TKClass_DictionaryTreeNode* node) const
    {
        TStringList names;
        node->GetParentNodeNameList(names);
        return names.Count() > 0 ? names.Strings(0) : QString();
    }
};

TEST_F(DictionaryTreeTest, CodesOfSubtreesSkipUnknownCodes)
{
    EXPECT_TRUE(Soil->TREE_HasTree());
    EXPECT_FALSE(NewDictionary()->TREE_HasTree());

    TObjPointerColl sands;
    // The codes come in pre-order, so S! follows its parent S and the codes of Feine come before
    // mS. Class nodes add nothing themselves.
    Soil->TREE_GetTreeNodeCodes(ClassNode(QStringLiteral("Sande")), sands);
    EXPECT_EQ(CodesOf(sands), QStringList({"S", "S!", "fS", "U", "mS"}));
    // Appended; Q names no code.
    Soil->TREE_GetTreeNodeCodes(ClassNode(QStringLiteral("Bindige")), sands);
    EXPECT_EQ(CodesOf(sands), QStringList({"S", "S!", "fS", "U", "mS", "U", "T"}));
    // A code node is its subtree's start.
    TObjPointerColl sand;
    Soil->TREE_GetTreeNodeCodes(Soil->TREE_GetTreeNodeByCode(QStringLiteral("S")), sand);
    EXPECT_EQ(CodesOf(sand), QStringList({"S", "S!"}));
    TObjPointerColl none;
    // A null start node is allowed and adds nothing.
    Soil->TREE_GetTreeNodeCodes(nullptr, none);
    EXPECT_EQ(none.Count(), 0);
}

TEST_F(DictionaryTreeTest, NodeNamesAndTheLongestCode)
{
    // code starts out set to a real code, so the null check below shows that the call for a class
    // node clears it.
    TKClass_DictionaryCode* code = Soil->Codes()->CodeItem(0);
    EXPECT_EQ(Soil->TREE_GetTreeNodeName(ClassNode(QStringLiteral("Feine")), code), QStringLiteral("Feine"));
    EXPECT_EQ(code, nullptr);
    // MaxCodeLen is a running maximum that TREE_GetTreeNodeName raises but does not lower: from 0
    // it goes to 1 with S and to 2 with gS, and x leaves it at 2.
    Soil->MaxCodeLen = 0;
    EXPECT_EQ(Soil->TREE_GetTreeNodeName(Soil->TREE_GetTreeNodeByCode(QStringLiteral("S")), code), QStringLiteral("S   [Sand]"));
    ASSERT_TRUE(code);
    EXPECT_EQ(code->Code(), QStringLiteral("S"));
    EXPECT_EQ(Soil->MaxCodeLen, 1);
    Soil->TREE_GetTreeNodeName(Soil->TREE_GetTreeNodeByCode(QStringLiteral("gS")), code);
    Soil->TREE_GetTreeNodeName(Soil->TREE_GetTreeNodeByCode(QStringLiteral("x")), code);
    EXPECT_EQ(Soil->MaxCodeLen, 2);
    // A code without long text shows the code alone.
    Soil->Codes()->SEARCH_SearchCode(QStringLiteral("U"), false)->SetDefaultLong(QString());
    EXPECT_EQ(Soil->TREE_GetTreeNodeName(Soil->TREE_GetTreeNodeByCode(QStringLiteral("U")), code), QStringLiteral("U"));
    // A code node of an unknown code: empty, no code.
    const TKClass_DictionaryTreeNode* unknown = ClassNode(QStringLiteral("Bindige"))->GetChildNodes()->Node(2);
    EXPECT_EQ(unknown->NodeName(), QStringLiteral("Q"));
    EXPECT_EQ(Soil->TREE_GetTreeNodeName(unknown, code), QString());
    EXPECT_EQ(code, nullptr);
    // Null covers two cases here, a code node whose name is not in the dictionary and a class
    // node, so the result alone does not tell them apart.
    EXPECT_EQ(Soil->TREE_GetTreeNodeCode(unknown), nullptr);
    EXPECT_EQ(Soil->TREE_GetTreeNodeCode(ClassNode(QStringLiteral("Sande"))), nullptr);
}

TEST_F(DictionaryTreeTest, DisplayTreeOfTheClassTree)
{
    TKRecordingInteraction interaction;
    const TKInteractionGuard guard(interaction);
    auto tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    // The leftover node shows that TREE_GenTree empties the tree first: stale must not turn up in
    // the outline.
    tree->AddNameNode(nullptr, QStringLiteral("stale"), 0, nullptr);
    Soil->TREE_GenTree(tree.get(), QString());
    // An empty group filters nothing, so the empty class Leer stays. The blank after the last
    // comma in Bindige is the node of Q, which has no display text.
    EXPECT_EQ(Outline(*tree),
              QStringLiteral("Boden(Sande(S   [Sand](S!   [Sand sicher]), Feine(fS   [Feinsand], U   [Schluff]), "
                             "mS   [Mittelsand]), Bindige(U   [Schluff], T   [Ton], ), Sonstige(Leer), "
                             "Grobe(x   [Kies], gS   [Grobsand]))"));
    EXPECT_EQ(Soil->MaxCodeLen, 2);
    // Each display node carries its dictionary tree node and its image.
    const TKClass_KolvexTreeNode* root = tree->RootNode();
    EXPECT_EQ(root->Data(), static_cast<TKBaseObject*>(Soil->DictionaryTree()->RootNode()));
    // The root, a class below it and a code node each get an image index of their own.
    EXPECT_EQ(root->ClassImageIndex(), 169);
    EXPECT_EQ(root->GetFirstChild()->ClassImageIndex(), 171);
    EXPECT_EQ(root->GetFirstChild()->GetFirstChild()->ClassImageIndex(), 110);
    // The class names as action texts, a step per node, the bar at maximum 2.
    EXPECT_EQ(interaction.Texts, QStringList({"Boden", "Sande", "Feine", "Bindige", "Sonstige", "Leer", "Grobe"}));
    // The tree has 17 nodes: 7 classes, which also report a text, and 10 code nodes, the one of Q
    // included.
    EXPECT_EQ(interaction.Steps, 17);
    EXPECT_EQ(interaction.Max(), 2);
}

TEST_F(DictionaryTreeTest, DisplayTreeOfACodeGroupWithoutEmptyClasses)
{
    auto tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    // Sande and Sonstige become empty and go, Bindige keeps the node of the unknown code.
    Soil->TREE_GenTree(tree.get(), QStringLiteral("g"));
    EXPECT_EQ(Outline(*tree), QStringLiteral("Boden(Bindige(), Grobe(gS   [Grobsand]))"));
    // The group is compared with the start of the code: S keeps S and S!, while fS, mS and gS only
    // end in it and go. Removal reaches upwards as well: without Leer, Sonstige is empty and goes
    // too.
    Soil->TREE_GenTree(tree.get(), QStringLiteral("S"));
    EXPECT_EQ(Outline(*tree), QStringLiteral("Boden(Sande(S   [Sand](S!   [Sand sicher])), Bindige())"));

    // The first node stays when everything below it goes.
    auto small = NewDictionary();
    small->PrepareEmptyDictionary(QStringLiteral("KLEIN"), QStringLiteral("Klein"), QString(), 0, 1);
    // D is not added to the codes here; the outline further down shows that the dictionary knows
    // it, with the long text Dummy.
    TKClass_DictionaryTreeNode* group = small->DictionaryTree()->RootNode()->GetChildNodes()->AddNode(dicttn_class, QStringLiteral("A"));
    group->GetChildNodes()->AddNode(dicttn_code, QStringLiteral("D"));
    // Z matches no code: D goes, which empties A, and only the root is left.
    small->TREE_GenTree(tree.get(), QStringLiteral("Z"));
    EXPECT_EQ(Outline(*tree), QStringLiteral("Klein"));
    small->TREE_GenTree(tree.get(), QString());
    EXPECT_EQ(Outline(*tree), QStringLiteral("Klein(A(D   [Dummy]))"));
    // Called on its own, the removal leaves this tree as it is, since A has a child.
    TKClass_Dictionary::TREE_RemoveEmptyClassNodes(tree.get());
    EXPECT_EQ(Outline(*tree), QStringLiteral("Klein(A(D   [Dummy]))"));
}

TEST_F(DictionaryTreeTest, DisplayTreeStopsWhenCancelled)
{
    TKRecordingInteraction interaction;
    // Must be set before TREE_GenTree runs. With one step per node, step 3 is S after Boden and
    // Sande, so S is the last node to get into the tree and its child S! is missing.
    interaction.CancelAtStep = 3;
    const TKInteractionGuard guard(interaction);
    auto tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    Soil->TREE_GenTree(tree.get(), QString());
    EXPECT_EQ(Outline(*tree), QStringLiteral("Boden(Sande(S   [Sand]))"));
}

TEST_F(DictionaryTreeTest, NodeLookups)
{
    // By code: the first code node in pre-order, U below Feine rather than below Bindige.
    const TKClass_DictionaryTreeNode* u = Soil->TREE_GetTreeNodeByCode(QStringLiteral("U"));
    ASSERT_TRUE(u);
    EXPECT_EQ(ParentName(u), QStringLiteral("Feine"));
    ASSERT_TRUE(Soil->TREE_GetTreeNodeByCode(QStringLiteral("S!")));
    EXPECT_EQ(ParentName(Soil->TREE_GetTreeNodeByCode(QStringLiteral("S!"))), QStringLiteral("S"));
    // Q has a code node but no code in the dictionary, so it is not found. Codes are matched with
    // case, which rules out u, and class nodes such as Sande do not count.
    EXPECT_EQ(Soil->TREE_GetTreeNodeByCode(QStringLiteral("Q")), nullptr);
    EXPECT_EQ(Soil->TREE_GetTreeNodeByCode(QStringLiteral("u")), nullptr);
    EXPECT_EQ(Soil->TREE_GetTreeNodeByCode(QStringLiteral("Sande")), nullptr);
    EXPECT_EQ(Soil->TREE_GetTreeNodeCode(u)->Code(), QStringLiteral("U"));

    // By node data: the first node in pre-order (Feine), where the class-data lookup takes the
    // last visited class node (Grobe); the root counts.
    EXPECT_EQ(Soil->TREE_GetTreeNodeByNodeData(QStringLiteral("FEIN")), ClassNode(QStringLiteral("Feine")));
    EXPECT_EQ(Soil->DictionaryTree()->GetTreeClassEntryByClassData(QStringLiteral("FEIN")), ClassNode(QStringLiteral("Grobe")));
    // The root has empty node data, so an empty search text finds it instead of giving null. The
    // comparison respects case, as fein shows.
    EXPECT_EQ(Soil->TREE_GetTreeNodeByNodeData(QString()), Soil->DictionaryTree()->RootNode());
    EXPECT_EQ(Soil->TREE_GetTreeNodeByNodeData(QStringLiteral("fein")), nullptr);

    // Clearing reaches the deeper levels too: Leer lies two levels below the root.
    Soil->TREE_ClearNodeData();
    EXPECT_EQ(Soil->TREE_GetTreeNodeByNodeData(QStringLiteral("SAND")), nullptr);
    EXPECT_EQ(ClassNode(QStringLiteral("Leer"))->NodeData(), QString());
}

TEST_F(DictionaryTreeTest, ResetAndTheTreeOfValidKeys)
{
    // Data and type are both changed so that the reset has something to undo: afterwards the root
    // is a class node again, named Boden and with empty data.
    Soil->DictionaryTree()->RootNode()->SetNodeData(QStringLiteral("old"));
    Soil->DictionaryTree()->RootNode()->SetNodeType(dicttn_code);
    Soil->TREE_Reset();
    const TKClass_DictionaryTreeNode* root = Soil->DictionaryTree()->RootNode();
    // The root remains after a reset, but a root without children does not count as a tree.
    EXPECT_FALSE(Soil->TREE_HasTree());
    EXPECT_TRUE(root->IsClassNode());
    EXPECT_EQ(root->NodeName(), QStringLiteral("Boden"));
    EXPECT_EQ(root->NodeData(), QString());

    auto keys = NewDictionary();
    keys->PrepareEmptyDictionary(QStringLiteral("KEYS"), QStringLiteral("Keys"), QString(), 0, 1);
    AddCode(keys->Codes(), QStringLiteral("A"), QStringLiteral("Alpha"));
    AddCode(keys->Codes(), QStringLiteral("B"), QStringLiteral("Beta"));
    keys->REFRESH_CodesRuntimes();
    // A and B are codes and become child nodes in list order; Q and R are unknown and get no node.
    // The message names a single key, the last unknown one, so Q is not mentioned.
    TStringList list(QStringList({"A", "Q", "B", "R"}));
    EXPECT_EQ(keys->TREE_BuildValidKeysTree(list),
              QStringLiteral("The key R was determined from the underlying shape, but is not part of the dictionary."));
    const TKClass_DictionaryTreeNode* keyRoot = keys->DictionaryTree()->RootNode();
    EXPECT_EQ(keyRoot->NodeData(), QStringLiteral("%ValidKeys"));
    EXPECT_EQ(keyRoot->NodeName(), QStringLiteral("Keys"));
    ASSERT_EQ(keyRoot->GetChildNodes()->Count(), 2);
    EXPECT_TRUE(keyRoot->GetChildNodes()->Node(0)->IsCodeNode());
    EXPECT_EQ(keyRoot->GetChildNodes()->Node(0)->NodeName(), QStringLiteral("A"));
    EXPECT_EQ(keyRoot->GetChildNodes()->Node(1)->NodeName(), QStringLiteral("B"));
    // Built anew each time; all keys codes: no message.
    EXPECT_EQ(keys->TREE_BuildValidKeysTree(TStringList(QStringList({"B"}))), QString());
    EXPECT_EQ(keyRoot->GetChildNodes()->Count(), 1);
}

} // namespace
} // namespace TK_Dictionary_Tree_test
