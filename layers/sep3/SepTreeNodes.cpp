/*
 * Walks and reshapes the SEP3 parse tree with free functions that hold no state; what they know of
 * a node they read anew from its text and links. The walks follow GetNext in depth-first order and
 * end at the first node that no longer has the start above it. New nodes are first added by the
 * tree's collection and then moved to their place, and the larger insertions build on these two
 * steps. Deleting and lifting change the links at once, so a list of nodes gathered earlier can
 * hold pointers to nodes that are gone.
 */
#include "layers/sep3/SepTreeNodes.h"

namespace SepTreeNodes {

std::vector<TKClass_KolvexTreeNode*> NodesBelow(const TKClass_KolvexTreeNode* start)
{
    std::vector<TKClass_KolvexTreeNode*> nodes;
    if (!start)
        return nodes;
    // The nodes of a subtree follow their top node without a gap, so the first one that lacks
    // start among its ancestors ends the walk. A start without children gives an empty list.
    for (TKClass_KolvexTreeNode* node = start->GetNext(); node && node->HasAsParent(start); node = node->GetNext())
        nodes.push_back(node);
    return nodes;
}

TKClass_KolvexTreeNode* NextAfterSubtree(const TKClass_KolvexTreeNode* node)
{
    if (!node)
        return nullptr;
    // Following the last children leads to the node that closes the subtree. If A has the children
    // B and C, and D is below C, the steps are A, C, D, and the result is what follows D. A leaf
    // closes its own subtree.
    const TKClass_KolvexTreeNode* last = node;
    while (last->HasChildren())
        last = last->GetLastChild();
    return last->GetNext();
}

void MoveBehind(TKClass_KolvexTreeNode* node, TKClass_KolvexTreeNode* anchor)
{
    // knaInsert puts a node before its target, so "behind the anchor" means before the anchor's
    // next sibling. Without one, the end of the anchor's level is the same place. Both nodes must
    // exist, as neither is checked.
    if (TKClass_KolvexTreeNode* next = anchor->GetNextSibling())
        node->MoveTo(next, knaInsert);
    else
        node->MoveTo(anchor, knaAdd);
}

TKClass_KolvexTreeNode* NewNodeBefore(TKolvexTreeSEP3& tree, TKClass_KolvexTreeNode* reference, const QString& text)
{
    // Without a parent the node is created at the outermost level; only the move gives it the
    // level and position of the reference.
    TKClass_KolvexTreeNode* node = tree.Items()->AddChild(nullptr, text);
    node->MoveTo(reference, knaInsert);
    return node;
}

TKClass_KolvexTreeNode* NewChild(TKolvexTreeSEP3& tree, TKClass_KolvexTreeNode* parent, const QString& text, bool first)
{
    TKClass_KolvexTreeNode* node = tree.Items()->AddChild(parent, text);
    // AddChild has already appended the node, so only the first position needs a move.
    if (first)
        node->MoveTo(parent, knaAddChildFirst);
    return node;
}

TKClass_KolvexTreeNode* CopyBefore(TKolvexTreeSEP3& tree, const TKClass_KolvexTreeNode* source,
                                   TKClass_KolvexTreeNode* reference)
{
    TKClass_KolvexTreeNode* node = NewNodeBefore(tree, reference, QString());
    // The copy gets its place first and its content second; the source is only read and stays
    // where it is.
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

bool IsTopLevel(const TKClass_KolvexTreeNode* node)
{
    const TKClass_KolvexTreeNode* parent = node ? node->ParentNode() : nullptr;
    if (!parent)
        return false;
    if (IsRoot(parent))
        return true;
    const auto topEnumeration = [](const TKClass_KolvexTreeNode* list) {
        return IsEnumeration(list) && IsRoot(list->ParentNode());
    };
    if (topEnumeration(parent))
        return true;
    // In root > enumeration > transition > X, X is at the top level. In root > transition > X it
    // is not, because the transition's parent is then the root and not an enumeration.
    return IsTransition(parent) && topEnumeration(parent->ParentNode());
}

TKClass_KolvexTreeNode* RepresentativeCode(TKClass_KolvexTreeNode* node)
{
    TKClass_KolvexTreeNode* current = node;
    // Lists can nest, so the descent repeats: for an enumeration that begins with a transition
    // from A to B the result is A. A list that is empty or holds only attribute groups sets
    // current to null, which ends the loop and yields null.
    while (IsList(current)) {
        TKClass_KolvexTreeNode* first = current->GetFirstChild();
        while (first && IsAttributeGroup(first))
            first = first->GetNextSibling();
        current = first;
    }
    return IsCode(current) ? current : nullptr;
}

TKClass_KolvexTreeNode* CodeAbove(const TKClass_KolvexTreeNode* node)
{
    // The search begins at the parent, so a code node is never its own answer.
    for (TKClass_KolvexTreeNode* parent = node ? node->ParentNode() : nullptr; parent; parent = parent->ParentNode()) {
        if (IsCode(parent))
            return parent;
    }
    return nullptr;
}

TKClass_KolvexTreeNode* FirstCodeBelow(const TKClass_KolvexTreeNode* start)
{
    for (TKClass_KolvexTreeNode* node = start ? start->GetNext() : nullptr; node && node->HasAsParent(start);
         node = node->GetNext()) {
        if (IsCode(node))
            return node;
    }
    return nullptr;
}

std::vector<TKClass_KolvexTreeNode*> ElementsOf(const TKClass_KolvexTreeNode* node)
{
    // The result is a snapshot, so a caller can move or delete elements while going through it
    // without losing the sibling links it would otherwise depend on.
    std::vector<TKClass_KolvexTreeNode*> elements;
    for (TKClass_KolvexTreeNode* child = node ? node->GetFirstChild() : nullptr; child; child = child->GetNextSibling()) {
        if (!IsAttributeGroup(child))
            elements.push_back(child);
    }
    return elements;
}

TKClass_KolvexTreeNode* NextElement(const TKClass_KolvexTreeNode* node)
{
    TKClass_KolvexTreeNode* next = node ? node->GetNextSibling() : nullptr;
    while (next && IsAttributeGroup(next))
        next = next->GetNextSibling();
    return next;
}

TKClass_KolvexTreeNode* PreviousElement(const TKClass_KolvexTreeNode* node)
{
    TKClass_KolvexTreeNode* previous = node ? node->GetPrevSibling() : nullptr;
    while (previous && IsAttributeGroup(previous))
        previous = previous->GetPrevSibling();
    return previous;
}

bool IsInSubtree(const TKClass_KolvexTreeNode* root, const TKClass_KolvexTreeNode* node)
{
    if (!root || !node)
        return false;
    // The node is only compared by address and nothing is read from it. The walk begins after
    // root, so root does not count as part of its own subtree.
    for (const TKClass_KolvexTreeNode* current = root->GetNext(); current && current->HasAsParent(root);
         current = current->GetNext()) {
        if (current == node)
            return true;
    }
    return false;
}

void DeleteEmptyUpward(TKClass_KolvexTreeNode* node)
{
    // The root also counts as a structure node and needs its own test to survive when empty. A
    // code node ends the climb even if it has no children. The parent is read before Delete, since
    // the node cannot be asked afterwards.
    while (node && IsStructure(node) && !IsRoot(node) && !node->HasChildren()) {
        TKClass_KolvexTreeNode* parent = node->ParentNode();
        node->Delete();
        node = parent;
    }
}

void DeleteWithEmptiedParents(TKClass_KolvexTreeNode* node)
{
    if (!node)
        return;
    TKClass_KolvexTreeNode* parent = node->ParentNode();
    node->Delete();
    DeleteEmptyUpward(parent);
}

void DeleteKeepingAttributes(TKClass_KolvexTreeNode* node)
{
    if (!node)
        return;
    // The attribute groups of the node and of its elements, outermost first.
    std::vector<TKClass_KolvexTreeNode*> groups;
    if (TKClass_KolvexTreeNode* own = AttributeGroupOf(node))
        groups.push_back(own);
    for (TKClass_KolvexTreeNode* element : ElementsOf(node)) {
        if (TKClass_KolvexTreeNode* group = AttributeGroupOf(element))
            groups.push_back(group);
    }
    // Each content goes directly before the node, so the contents keep the order in which their
    // groups were gathered. Moving the first child out until none is left empties the group, and
    // the deletion below then takes only the empty shell.
    for (TKClass_KolvexTreeNode* group : groups) {
        while (TKClass_KolvexTreeNode* content = group->GetFirstChild())
            content->MoveTo(node, knaInsert);
    }
    DeleteWithEmptiedParents(node);
}

void LiftSingleElement(TKClass_KolvexTreeNode* list)
{
    if (!IsList(list) || AttributeGroupOf(list) || !list->Items() || list->Items()->Count() != 1)
        return;
    // An enumeration directly below the root stays even with one element; its child is at the top
    // level exactly because of that enumeration.
    if (IsEnumeration(list) && IsTopLevel(list->GetFirstChild()))
        return;
    list->GetFirstChild()->MoveTo(list, knaInsert);
    list->Delete();
}

void LiftNestedEnumerations(TKClass_KolvexTreeNode* start)
{
    bool changed = true;
    while (changed) {
        changed = false;
        for (TKClass_KolvexTreeNode* node : NodesBelow(start)) {
            // An enumeration with its own attribute group stays nested, because the loop below
            // moves every child and would carry the group into the outer list.
            if (!IsEnumeration(node) || !IsEnumeration(node->ParentNode()) || AttributeGroupOf(node))
                continue;
            // Inserting each first child before the node keeps the order: A, (B, C), D becomes A,
            // B, C, D.
            while (TKClass_KolvexTreeNode* child = node->GetFirstChild())
                child->MoveTo(node, knaInsert);
            node->Delete();
            changed = true;
            // The snapshot from NodesBelow shows the tree before this change, so the search starts
            // again with a new one. It ends after a pass that lifts nothing; each lift removes one
            // enumeration, so the passes run out.
            break;
        }
    }
}

TKClass_KolvexTreeNode* NewAttributeGroup(TKolvexTreeSEP3& tree, TKClass_KolvexTreeNode* owner)
{
    return NewChild(tree, owner, KolvexSep3Markers::Text(KolvexSep3Markers::AttributeGroup));
}

TKClass_KolvexTreeNode* WrapInEnumeration(TKolvexTreeSEP3& tree, TKClass_KolvexTreeNode* node)
{
    // The new list takes its position from the node, so it has to be created while the node is
    // still in its old place.
    TKClass_KolvexTreeNode* list = NewNodeBefore(tree, node, KolvexSep3Markers::Text(KolvexSep3Markers::Enumeration));
    node->MoveTo(list, knaAddChild);
    return list;
}

void AddAttribute(TKolvexTreeSEP3& tree, TKClass_KolvexTreeNode* owner, TKClass_KolvexTreeNode* node, bool first)
{
    TKClass_KolvexTreeNode* group = AttributeGroupOf(owner);
    if (!group) {
        node->MoveTo(NewAttributeGroup(tree, owner), knaAddChild);
        return;
    }
    TKClass_KolvexTreeNode* content = group->GetFirstChild();
    if (!content) {
        node->MoveTo(group, knaAddChild);
        return;
    }
    // With the content X, adding N gives the enumeration X, N, or N, X when first is set. A
    // content that is already an enumeration is extended instead of being wrapped again.
    TKClass_KolvexTreeNode* list = IsEnumeration(content) ? content : WrapInEnumeration(tree, content);
    node->MoveTo(list, first ? knaAddChildFirst : knaAddChild);
}

TKClass_KolvexTreeNode* NewCodesBefore(TKolvexTreeSEP3& tree, TKClass_KolvexTreeNode* reference, const QString& codes)
{
    // The hyphen is tested first, so a text with both signs becomes a transition whose parts keep
    // their commas. "A1-B2" gives a transition and "A1,B2" an enumeration, each with two children;
    // a text with neither sign becomes a single node.
    const QChar separator = codes.contains(u'-') ? QChar(u'-') : codes.contains(u',') ? QChar(u',') : QChar();
    if (separator.isNull())
        return NewNodeBefore(tree, reference, codes);
    TKClass_KolvexTreeNode* list = NewNodeBefore(
        tree, reference,
        KolvexSep3Markers::Text(separator == u'-' ? KolvexSep3Markers::Transition : KolvexSep3Markers::Enumeration));
    // Empty parts are dropped, so "A1,,B2" still yields two children.
    for (const QString& part : codes.split(separator, Qt::SkipEmptyParts))
        NewChild(tree, list, part);
    return list;
}

} // namespace SepTreeNodes
