/*
 * Exercises the dictionary tree: finding a class node by its class data, node names and image
 * indexes, validity of code nodes, and conversion from a legacy dictionary object. The tests take
 * a root node, add children through its node list and then query the nodes or the tree. Both
 * conversion tests compare the whole tree as one bracketed string, so nesting, order, type and
 * name of the nodes are checked together.
 */
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_Dictionaries.h"
#include "core/messages/KolvexMessages.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryTree.h"
#include "dictionaries/TK_DictionaryTreeNode.h"
#include "dictionaries/TK_DictionaryTreeNodes.h"
#include "tests/dictionaries/Dictionaries_fixture.h"

#include <gtest/gtest.h>

namespace TK_DictionaryTree_test {
namespace {

class TreeTest : public DictionaryFixture {
protected:
    // Lists the tree depth-first as "type:name" with children in brackets.
    static QString Outline(const TKClass_DictionaryTreeNode* node)
    {
        // An unnamed node gives only its prefix, so "K:" is a code node whose name is empty.
        QString text = (node->IsClassNode() ? QStringLiteral("C:") : QStringLiteral("K:")) + node->NodeName();
        const TKClass_DictionaryTreeNodes* children = node->GetChildNodes();
        // Ends the recursion; a leaf is written without brackets.
        if (children->Count() == 0)
            return text;
        QStringList parts;
        for (qsizetype i = 0; i < children->Count(); ++i)
            parts.append(Outline(children->Node(i)));
        // A class A with the codes b and c gives "C:A(K:b K:c)".
        return text + u'(' + parts.join(u' ') + u')';
    }
};

TEST_F(TreeTest, ClassEntryByClassDataTakesTheLastVisitedMatch)
{
    auto tree = TK_Kolvex::CreateRoot<TKClass_DictionaryTree>();
    TKClass_DictionaryTreeNode* root = tree->RootNode();
    ASSERT_TRUE(root->IsClassNode());
    TKClass_DictionaryTreeNodes* top = root->GetChildNodes();
    auto* first = top->AddNode(dicttn_class, QStringLiteral("First"));
    first->SetNodeData(QStringLiteral("G"));
    auto* inner = first->GetChildNodes()->AddNode(dicttn_class, QStringLiteral("Inner"));
    inner->SetNodeData(QStringLiteral("G"));   // below a match: not visited
    auto* second = top->AddNode(dicttn_class, QStringLiteral("Second"));
    auto* deep = second->GetChildNodes()->AddNode(dicttn_class, QStringLiteral("Deep"));
    deep->SetNodeData(QStringLiteral("G"));
    auto* code = top->AddNode(dicttn_code, QStringLiteral("fS"));
    code->SetNodeData(QStringLiteral("S"));   // code nodes never match

    // First matches and its children are skipped; Second does not match, so the walk goes down to
    // Deep, which replaces First as the result.
    EXPECT_EQ(tree->GetTreeClassEntryByClassData(QStringLiteral("G")), deep);
    // Class data are compared case-sensitively.
    EXPECT_EQ(tree->GetTreeClassEntryByClassData(QStringLiteral("g")), nullptr);
    EXPECT_EQ(tree->GetTreeClassEntryByClassData(QStringLiteral("S")), nullptr);
    // Inner still holds "G" here. If the walk went below First, Inner would come later and be
    // returned instead.
    deep->SetNodeData(QString());
    EXPECT_EQ(tree->GetTreeClassEntryByClassData(QStringLiteral("G")), first);
    // A matching root ends the walk at once, which hides First although it still matches.
    root->SetNodeData(QStringLiteral("G"));
    EXPECT_EQ(tree->GetTreeClassEntryByClassData(QStringLiteral("G")), root);
}

TEST_F(TreeTest, NamesImagesAndParentNames)
{
    auto tree = TK_Kolvex::CreateRoot<TKClass_DictionaryTree>();
    TKClass_DictionaryTreeNode* root = tree->RootNode();
    root->SetNodeName(QStringLiteral("Soil"));
    auto* sands = root->GetChildNodes()->AddNode(dicttn_class, QStringLiteral("Sands"));
    auto* unnamedClass = root->GetChildNodes()->AddNode(dicttn_class, QString());
    auto* code = sands->GetChildNodes()->AddNode(dicttn_code, QStringLiteral("fS"));
    auto* unnamedCode = sands->GetChildNodes()->AddNode(dicttn_code, QString());
    // The root and a class below it are both class nodes but have different images.
    EXPECT_EQ(root->ClassImageIndex(), 169);
    EXPECT_EQ(sands->ClassImageIndex(), 171);
    EXPECT_EQ(code->ClassImageIndex(), 110);
    // A node without a name shows a message text chosen by its type; a named one shows its own
    // name.
    EXPECT_EQ(unnamedClass->UserClassName(), GetResMessage(5843));
    EXPECT_EQ(unnamedCode->UserClassName(), GetResMessage(1778));
    EXPECT_EQ(code->UserClassName(), QStringLiteral("fS"));

    TStringList names;
    // Must be gone afterwards, which shows that the list is emptied before it is filled.
    names.Add(QStringLiteral("stale"));
    code->GetParentNodeNameList(names);
    // The nearest parent comes first and the root last; the node's own name is not in the list.
    EXPECT_EQ(names.ToQStringList(), QStringList({QStringLiteral("Sands"), QStringLiteral("Soil")}));
    // The root has no parents, so the two names of the call before must disappear.
    root->GetParentNodeNameList(names);
    EXPECT_EQ(names.Count(), 0);
}

TEST_F(TreeTest, CodeNodesMustNameCodesOfTheDictionary)
{
    auto dictionary = NewDictionary();
    AddCode(dictionary->Codes(), QStringLiteral("fS"), QStringLiteral("Fine sand"));
    dictionary->Codes()->PrepareRuntimes();
    TKClass_DictionaryTreeNodes* top = dictionary->DictionaryTree()->RootNode()->GetChildNodes();
    struct Case {
        quint8 type;
        QString name;
        bool valid;
    };
    // Code names are looked up case-sensitively: "fS" exists, "fs" does not. An empty code name
    // passes, and so does the class "mS", although the same name fails as a code.
    const Case cases[] = {
        {dicttn_code, QStringLiteral("fS"), true},    {dicttn_code, QStringLiteral("fs"), false},
        {dicttn_code, QStringLiteral("mS"), false},   {dicttn_code, QString(), true},
        {dicttn_class, QStringLiteral("mS"), true},
    };
    for (const Case& c : cases) {
        auto* node = top->AddNode(c.type, c.name);
        // A new object for each case, so that no message is carried over from the case before.
        TTK_ValidInfo info;
        EXPECT_EQ(node->ClassIsValid(info), c.valid) << c.name.toStdString();
        if (!c.valid) {
            // The message ends with the name that was not found, such as "fs".
            EXPECT_EQ(info.ErrorMessage, QStringLiteral("The code could not be found in the dictionary.: ") + c.name);
        }
    }
    // Outside a dictionary a node is valid.
    auto tree = TK_Kolvex::CreateRoot<TKClass_DictionaryTree>();
    // The name "mS" failed as a code above; here there is no dictionary to look it up in.
    auto* loose = tree->RootNode()->GetChildNodes()->AddNode(dicttn_code, QStringLiteral("mS"));
    TTK_ValidInfo info;
    EXPECT_TRUE(loose->ClassIsValid(info));
}

TEST_F(TreeTest, ConvertsTheTreeOfTheLegacyFixture)
{
    const TKOwned<TKBaseObject> object = ReadLegacyFixture(QStringLiteral("dicstm_1_2_cyrillic.kdd"));
    // Points into the object held above, which therefore has to live until the conversion is done.
    auto* dic = ObjectAs<TWBO_DIC>(object.get());
    ASSERT_TRUE(dic);
    auto tree = TK_Kolvex::CreateRoot<TKClass_DictionaryTree>();
    // Must not appear in the outline below: conversion replaces the children already there.
    tree->RootNode()->GetChildNodes()->AddNode(dicttn_class, QStringLiteral("replaced"));
    // By sort ids 10, 20, 30 the codes come out with the indexes 2, 3 and 1. The first two lie
    // beyond the table of two codes and stay unnamed; index 1 gives S.
    tree->ConvertFromObject(dic);
    // Entry 1 is the class at index 0; entries 2 to 4 are codes at indexes 1 to 3, ordered by
    // their sort ids 30, 10, 20; the code table has two codes (G and S), so only index 1 names one.
    EXPECT_EQ(Outline(tree->RootNode()), QStringLiteral("C:Класс(K: K: K:S)"));
    EXPECT_EQ(tree->RootNode()->NodeData(), QStringLiteral("G,S"));
    // The search compares the whole data string, here with both codes in it.
    EXPECT_EQ(tree->GetTreeClassEntryByClassData(QStringLiteral("G,S")), tree->RootNode());
}

TEST_F(TreeTest, ConversionOfACyclicTreeEnds)
{
    TWBO_DIC dic;
    dic.Dic_Tree = TWBO_TreeEntries::Create();
    // Stays empty, so no class index can be resolved and the class nodes get no names.
    dic.Dic_TCE = TWBO_TreeClassEntries::Create();
    struct Entry {
        quint32 id, parent, sort;
        TWBO_TreeEntryType type;
        quint16 index;
    };
    // Entry 1 is its own child, 2 and 3 each other's; 4 is a class whose index lies out of range.
    const Entry entries[] = {
        {1, 1, 0, DicTet_Class, 0}, {2, 1, 2, DicTet_Class, 9}, {3, 2, 1, DicTet_Code, 0}, {4, 3, 1, DicTet_Class, 5},
        {2, 3, 0, DicTet_Code, 0},
    };
    for (const Entry& e : entries) {
        auto* entry = new TWBO_TreeEntry();
        entry->EntryID = e.id;
        entry->ParentID = e.parent;
        entry->SortID = e.sort;
        entry->EntryType = e.type;
        entry->EntryIdx = e.index;
        dic.Dic_Tree->TreeEntries->Insert(entry);
    }
    auto tree = TK_Kolvex::CreateRoot<TKClass_DictionaryTree>();
    tree->ConvertFromObject(&dic);
    // Root 1 holds 2, 2 holds 3 and 3 holds 4. Entry 1 below itself and the second entry 2 below 3
    // add no node, which ends the recursion.
    EXPECT_EQ(Outline(tree->RootNode()), QStringLiteral("C:(C:(K:(C:)))"));

    // Without an entry 1 the root stays an empty class node.
    TWBO_DIC empty;
    // The same tree is used again, so the nodes of the first conversion must be removed as well.
    tree->ConvertFromObject(&empty);
    EXPECT_EQ(Outline(tree->RootNode()), QStringLiteral("C:"));
}

} // namespace
} // namespace TK_DictionaryTree_test
