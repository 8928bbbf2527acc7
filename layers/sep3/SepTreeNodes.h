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

// Whether the node is an enumeration or a transition.
inline bool IsList(const TKClass_KolvexTreeNode* node)
{
    return IsEnumeration(node) || IsTransition(node);
}
// A field prefix ("G:", "F:" ...) at the start of the text.
inline bool HasFieldPrefix(const QString& text)
{
    return text.size() >= 2 && text.at(1) == u':' && text.at(0).isLetter();
}

// The node stands at the top level of the description: directly below the root, an element of
// an enumeration directly below the root, or an element of a transition that is itself an
// element of such an enumeration.
bool IsTopLevel(const TKClass_KolvexTreeNode* node);
// The code that stands for the node: the node itself when it is a code, else, for an
// enumeration or a transition, its first element (followed down); none otherwise.
TKClass_KolvexTreeNode* RepresentativeCode(TKClass_KolvexTreeNode* node);
// The nearest code above the node, passing over structure nodes; none below the root.
TKClass_KolvexTreeNode* CodeAbove(const TKClass_KolvexTreeNode* node);
// The first code node below the start in depth-first order, or none.
TKClass_KolvexTreeNode* FirstCodeBelow(const TKClass_KolvexTreeNode* start);
// The elements of a list or group (its children that are no attribute group).
std::vector<TKClass_KolvexTreeNode*> ElementsOf(const TKClass_KolvexTreeNode* node);
// The node's sibling after (or before) it that is no attribute group, or none.
TKClass_KolvexTreeNode* NextElement(const TKClass_KolvexTreeNode* node);
TKClass_KolvexTreeNode* PreviousElement(const TKClass_KolvexTreeNode* node);
// Whether the node still belongs to the subtree of the root.
bool IsInSubtree(const TKClass_KolvexTreeNode* root, const TKClass_KolvexTreeNode* node);
// Deletes the structure nodes from the node upward that have no children, up to (not
// including) the root.
void DeleteEmptyUpward(TKClass_KolvexTreeNode* node);
// Deletes the node with its subtree, then the structure nodes above it left empty.
void DeleteWithEmptiedParents(TKClass_KolvexTreeNode* node);
// Deletes the node, its attribute contents (of the node and of its elements) taking its place
// first, so that no attribute is lost with it; then the structure nodes left empty.
void DeleteKeepingAttributes(TKClass_KolvexTreeNode* node);
// A transition, or an enumeration below the top level, left with a single element and without
// an attribute group gives way to that element.
void LiftSingleElement(TKClass_KolvexTreeNode* list);
// Every enumeration standing directly inside an enumeration gives its elements to it.
void LiftNestedEnumerations(TKClass_KolvexTreeNode* start);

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
// A new attribute group as the last child of the owner.
TKClass_KolvexTreeNode* NewAttributeGroup(TKolvexTreeSEP3& tree, TKClass_KolvexTreeNode* owner);
// A new enumeration in the node's place holding the node.
TKClass_KolvexTreeNode* WrapInEnumeration(TKolvexTreeSEP3& tree, TKClass_KolvexTreeNode* node);
// The node joins the owner's attributes: a new group without one, else the group's content
// becomes an enumeration (unless it is one) holding the node first or last.
void AddAttribute(TKolvexTreeSEP3& tree, TKClass_KolvexTreeNode* owner, TKClass_KolvexTreeNode* node, bool first);
// A new code, transition or enumeration for a text of codes joined by "-" or ",", directly
// before the reference node.
TKClass_KolvexTreeNode* NewCodesBefore(TKolvexTreeSEP3& tree, TKClass_KolvexTreeNode* reference, const QString& codes);

} // namespace SepTreeNodes
