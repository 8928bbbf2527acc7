#include "layers/sep3/SepTreeNodes.h"

namespace SepTreeNodes {

std::vector<TKClass_KolvexTreeNode*> NodesBelow(const TKClass_KolvexTreeNode* start)
{
    std::vector<TKClass_KolvexTreeNode*> nodes;
    if (!start)
        return nodes;
    for (TKClass_KolvexTreeNode* node = start->GetNext(); node && node->HasAsParent(start); node = node->GetNext())
        nodes.push_back(node);
    return nodes;
}

TKClass_KolvexTreeNode* NextAfterSubtree(const TKClass_KolvexTreeNode* node)
{
    if (!node)
        return nullptr;
    const TKClass_KolvexTreeNode* last = node;
    while (last->HasChildren())
        last = last->GetLastChild();
    return last->GetNext();
}

void MoveBehind(TKClass_KolvexTreeNode* node, TKClass_KolvexTreeNode* anchor)
{
    if (TKClass_KolvexTreeNode* next = anchor->GetNextSibling())
        node->MoveTo(next, knaInsert);
    else
        node->MoveTo(anchor, knaAdd);
}

TKClass_KolvexTreeNode* NewNodeBefore(TKolvexTreeSEP3& tree, TKClass_KolvexTreeNode* reference, const QString& text)
{
    TKClass_KolvexTreeNode* node = tree.Items()->AddChild(nullptr, text);
    node->MoveTo(reference, knaInsert);
    return node;
}

TKClass_KolvexTreeNode* NewChild(TKolvexTreeSEP3& tree, TKClass_KolvexTreeNode* parent, const QString& text, bool first)
{
    TKClass_KolvexTreeNode* node = tree.Items()->AddChild(parent, text);
    if (first)
        node->MoveTo(parent, knaAddChildFirst);
    return node;
}

TKClass_KolvexTreeNode* CopyBefore(TKolvexTreeSEP3& tree, const TKClass_KolvexTreeNode* source,
                                   TKClass_KolvexTreeNode* reference)
{
    TKClass_KolvexTreeNode* node = NewNodeBefore(tree, reference, QString());
    node->AssignClass(source);
    return node;
}

TKClass_KolvexTreeNode* CopyAsChild(TKolvexTreeSEP3& tree, const TKClass_KolvexTreeNode* source,
                                    TKClass_KolvexTreeNode* parent)
{
    TKClass_KolvexTreeNode* node = NewChild(tree, parent, QString());
    node->AssignClass(source);
    return node;
}

} // namespace SepTreeNodes
