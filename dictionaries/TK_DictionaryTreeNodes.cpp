// STORED FORMAT: a change here needs a round-trip test.
#include "dictionaries/TK_DictionaryTreeNodes.h"

#include "dictionaries/TK_DictionaryTreeNode.h"

// Keeps the ordered children of a tree node, declaring the node class as its item class so that
// nodes and collections alternate down the tree.
void TKClass_DictionaryTreeNodes::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_DictionaryTreeNode>());
}

TKClass_DictionaryTreeNode* TKClass_DictionaryTreeNodes::Node(qsizetype index) const
{
    return ObjectAs<TKClass_DictionaryTreeNode>(CollectionItemClass(index));
}

TKClass_DictionaryTreeNode* TKClass_DictionaryTreeNodes::AddNode(quint8 nodeType, const QString& nodeName)
{
    auto* node = ObjectAs<TKClass_DictionaryTreeNode>(AddClassToCollection(ClassOf<TKClass_DictionaryTreeNode>()));
    // The byte is cast as it comes, so pass a TDictTreeNodeType value. With any other value the
    // node is neither a class node nor a code node.
    node->SetNodeType(TDictTreeNodeType(nodeType));
    node->SetNodeName(nodeName);
    return node;
}

void TKClass_DictionaryTreeNodes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_DictionaryTreeNode>();
    options.MinItemCount = 0;
}
