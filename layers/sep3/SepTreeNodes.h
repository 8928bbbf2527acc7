#pragma once

#include "core/model/TK_KolvexTree.h"
#include "dictionaries/KolvexSep3Markers.h"
#include "dictionaries/KolvexTreeSep3.h"

#include <QtCore/QString>

#include <vector>

// The node kinds of the SEP3 parse tree as the converter's rules see them, and the few
// insertions they make. Structure nodes carry a marker of dictionaries/KolvexSep3Markers.h:
// the root, enumerations, transitions and attribute groups; every other node with a text is a
// code node.
namespace SepTreeNodes {

inline bool IsMarkerText(const QString& text, char16_t marker)
{
    return text.size() == 1 && text.front() == QChar(marker);
}
inline bool IsRoot(const TKClass_KolvexTreeNode* node)
{
    return node && IsMarkerText(node->Text(), KolvexSep3Markers::Root);
}
inline bool IsEnumeration(const TKClass_KolvexTreeNode* node)
{
    return node && IsMarkerText(node->Text(), KolvexSep3Markers::Enumeration);
}
inline bool IsTransition(const TKClass_KolvexTreeNode* node)
{
    return node && (IsMarkerText(node->Text(), KolvexSep3Markers::Transition)
                    || IsMarkerText(node->Text(), KolvexSep3Markers::VisitedTransition));
}
inline bool IsAttributeGroup(const TKClass_KolvexTreeNode* node)
{
    return node && (IsMarkerText(node->Text(), KolvexSep3Markers::AttributeGroup)
                    || IsMarkerText(node->Text(), KolvexSep3Markers::VisitedAttributes));
}
inline bool IsStructure(const TKClass_KolvexTreeNode* node)
{
    return IsRoot(node) || IsEnumeration(node) || IsTransition(node) || IsAttributeGroup(node);
}
inline bool IsCode(const TKClass_KolvexTreeNode* node)
{
    return node && TKolvexTreeSEP3::IsCodeNodeText(node->Text());
}
// The node's own attribute group (a direct child), or none.
inline TKClass_KolvexTreeNode* AttributeGroupOf(const TKClass_KolvexTreeNode* node)
{
    for (TKClass_KolvexTreeNode* child = node ? node->GetFirstChild() : nullptr; child; child = child->GetNextSibling()) {
        if (IsAttributeGroup(child))
            return child;
    }
    return nullptr;
}

// Every node below the start (not the start itself) in depth-first order, taken before a rule
// changes the tree.
std::vector<TKClass_KolvexTreeNode*> NodesBelow(const TKClass_KolvexTreeNode* start);
// The next node in depth-first order after the node's subtree, or none.
TKClass_KolvexTreeNode* NextAfterSubtree(const TKClass_KolvexTreeNode* node);
// Moves the node directly behind the anchor, in the anchor's collection.
void MoveBehind(TKClass_KolvexTreeNode* node, TKClass_KolvexTreeNode* anchor);
// A new node with the text directly before the reference node.
TKClass_KolvexTreeNode* NewNodeBefore(TKolvexTreeSEP3& tree, TKClass_KolvexTreeNode* reference, const QString& text);
// A new last (or first) child of the parent.
TKClass_KolvexTreeNode* NewChild(TKolvexTreeSEP3& tree, TKClass_KolvexTreeNode* parent, const QString& text,
                                 bool first = false);
// A deep copy of the source node with its subtree directly before the reference node (or, with
// a parent, as its last child).
TKClass_KolvexTreeNode* CopyBefore(TKolvexTreeSEP3& tree, const TKClass_KolvexTreeNode* source,
                                   TKClass_KolvexTreeNode* reference);
TKClass_KolvexTreeNode* CopyAsChild(TKolvexTreeSEP3& tree, const TKClass_KolvexTreeNode* source,
                                    TKClass_KolvexTreeNode* parent);

} // namespace SepTreeNodes
