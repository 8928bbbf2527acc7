// STORED FORMAT: a change here needs a round-trip test.
#include "dictionaries/TK_DictionaryTree.h"

#include "dictionaries/TK_DictionaryTreeNode.h"
#include "dictionaries/TK_DictionaryTreeNodes.h"

#include <QtCore/QList>

void TKClass_DictionaryTree::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitKolvexClass(ClassOf<TKClass_DictionaryTreeNode>(), ObjRootNode))
        RootNode()->SetNodeType(dicttn_class);
}

TKClass_DictionaryTreeNode* TKClass_DictionaryTree::RootNode() const
{
    return GetObjectAs<TKClass_DictionaryTreeNode>(ObjRootNode);
}

TKClass_DictionaryTreeNode* TKClass_DictionaryTree::GetTreeClassEntryByClassData(const QString& classData) const
{
    TKClass_DictionaryTreeNode* result = nullptr;
    // An explicit stack instead of recursion: trees from files may be deep.
    QList<TKClass_DictionaryTreeNode*> pending;
    if (TKClass_DictionaryTreeNode* root = RootNode())
        pending.append(root);
    while (!pending.isEmpty()) {
        TKClass_DictionaryTreeNode* node = pending.takeLast();
        if (node->IsClassNode() && node->NodeData() == classData) {
            result = node;
            continue;
        }
        const TKClass_DictionaryTreeNodes* children = node->GetChildNodes();
        for (qsizetype i = children ? children->Count() - 1 : -1; i >= 0; --i) {
            if (TKClass_DictionaryTreeNode* child = children->Node(i))
                pending.append(child);
        }
    }
    return result;
}
