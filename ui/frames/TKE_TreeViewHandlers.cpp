/*
 * Gives tree views a common node interface through opaque handles: callers add, select, expand,
 * move and delete nodes without touching the item classes behind them. One handler serves
 * TKolvexTreeView, the other TKolvexCxTreeList; both turn a handle back into an item and share the
 * subtree helpers below. The first holds new nodes back in FPending while BeginUpdate and
 * EndUpdate bracket a bulk load. They join the view at the outermost EndUpdate, or earlier when an
 * operation needs the view to know them, which is why so many methods start with AttachPending.
 * The second handler attaches nodes at once and keeps no such list.
 */
#include "ui/frames/TKE_TreeViewHandlers.h"

#include "ui/controls/KolvexVisComponents.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtCore/QItemSelectionModel>

#include <utility>
#include <vector>

namespace TKE_TreeViewHandlers_impl {
namespace {

// Reverses the node->Handle() that Add returned. A handle has to come from the same kind of
// handler, since listNode reads it as a different item class.
TKolvexTreeNode* treeNode(TKTreeNodeHandle handle)
{
    return TKolvexTreeNode::FromHandle(handle);
}

TKolvexCxTreeListNode* listNode(TKTreeNodeHandle handle)
{
    return TKolvexCxTreeListNode::FromHandle(handle);
}

// The item and every item below it, parents first.
std::vector<QTreeWidgetItem*> subtree(QTreeWidgetItem* item)
{
    // Walks with an explicit stack instead of recursion, so depth costs no call stack. Children
    // are pushed last to first and therefore popped in sibling order: for A with children B and C,
    // and D below B, the result is A, B, D, C. The item must not be null.
    std::vector<QTreeWidgetItem*> items;
    std::vector<QTreeWidgetItem*> pending{item};
    while (!pending.empty()) {
        QTreeWidgetItem* next = pending.back();
        pending.pop_back();
        items.push_back(next);
        for (int i = next->childCount() - 1; i >= 0; --i)
            pending.push_back(next->child(i));
    }
    return items;
}

void setExpanded(QTreeWidgetItem* item, bool expanded, bool recurse)
{
    if (!recurse) {
        item->setExpanded(expanded);
        return;
    }
    for (QTreeWidgetItem* each : subtree(item))
        each->setExpanded(expanded);
}

void deleteChildren(QTreeWidgetItem* item)
{
    // Takes the children out in one step before deleting them. Deleting a QTreeWidgetItem also
    // deletes what is below it, so the direct children are enough.
    const QList<QTreeWidgetItem*> children = item->takeChildren();
    qDeleteAll(children);
}

// An item counts as inside itself. MoveTo relies on that to refuse moving a node onto itself.
bool isInside(const QTreeWidgetItem* item, const QTreeWidgetItem* ancestor)
{
    for (const QTreeWidgetItem* p = item; p; p = p->parent()) {
        if (p == ancestor)
            return true;
    }
    return false;
}

} // namespace
} // namespace TKE_TreeViewHandlers_impl

// ---------------------------------------------------------------------------------------------
// TKE_ComCtrlTreeViewHandler

TKE_ComCtrlTreeViewHandler::~TKE_ComCtrlTreeViewHandler()
{
    // Pending nodes have no parent item or view yet, so the handler still owns them. No entry lies
    // below another one, because Add hangs a child directly on a parent that is itself pending;
    // deleting the entries therefore frees each node once.
    for (const TPendingNode& pending : std::as_const(FPending))
        delete pending.Node;
}

void TKE_ComCtrlTreeViewHandler::SetTreeView(TKolvexTreeView* treeView)
{
    // Has to come before the switch: pending top-level nodes were added for the old view and would
    // otherwise join the new one.
    AttachPending();
    SetUITreeView(treeView);
}

void TKE_ComCtrlTreeViewHandler::AttachPending()
{
    if (FPending.isEmpty())
        return;
    // Empties the list before inserting anything. Insertion emits model signals, and a slot that
    // calls back into the handler then finds nothing left to attach twice.
    const QList<TPendingNode> pending = std::exchange(FPending, {});
    TKolvexTreeView* tree = TreeView();
    // Each run of nodes of one parent joins in one step, in the order they were added.
    QList<QTreeWidgetItem*> run;
    // Only neighbouring entries form a run. Parents P, P, none, P give three runs: two nodes for
    // P, one top-level node, one more for P. Siblings keep the order in which they were added.
    for (qsizetype i = 0; i < pending.size();) {
        TKolvexTreeNode* parent = pending.at(i).Parent;
        run.clear();
        for (; i < pending.size() && pending.at(i).Parent == parent; ++i)
            run.append(pending.at(i).Node);
        // With no view, a top-level run has nowhere to go and no other owner, so it is deleted.
        if (parent)
            parent->addChildren(run);
        else if (tree)
            tree->addTopLevelItems(run);
        else
            qDeleteAll(run);
    }
}

TKolvexTreeView* TKE_ComCtrlTreeViewHandler::TreeView() const
{
    // The cast is unchecked, so the stored view must be one given to SetTreeView.
    return static_cast<TKolvexTreeView*>(UITreeView());
}

void TKE_ComCtrlTreeViewHandler::BeginUpdate()
{
    // Brackets nest, and the count goes up even when there is no view yet.
    ++FUpdateCount;
    if (TKolvexTreeView* tree = TreeView())
        tree->BeginNodesUpdate();
}

void TKE_ComCtrlTreeViewHandler::EndUpdate()
{
    // Nodes join before EndNodesUpdate, while the view is still in its own update. After two
    // BeginUpdate calls the first EndUpdate goes from 2 to 1 and attaches nothing; the second
    // reaches 0 and does.
    if (FUpdateCount > 0 && --FUpdateCount == 0)
        AttachPending();
    if (TKolvexTreeView* tree = TreeView())
        tree->EndNodesUpdate();
}

TKTreeNodeHandle TKE_ComCtrlTreeViewHandler::Add(TK_Kolvex* kolvexClass, TKTreeNodeHandle parentNode,
                                                 const QString& name, qint32 imageIndex, qint32 stateIndex,
                                                 bool hasChildren)
{
    TKolvexTreeView* tree = TreeView();
    if (!tree)
        return nullptr;
    // The node is filled in before it joins anything, so the view receives it complete. Its handle
    // is valid at once, even while the node is pending.
    auto* node = new TKolvexTreeNode();
    node->SetText(name);
    node->SetObject(kolvexClass);
    node->SetImageIndex(imageIndex);
    if (tree->StateImages())
        node->SetStateIndex(stateIndex);
    // Shows the expander although the node has no children yet, so they can be added later.
    if (hasChildren)
        node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    TKolvexTreeNode* parent = TKE_TreeViewHandlers_impl::treeNode(parentNode);
    // Inside an update bracket nodes for the view wait and join it in runs (one model signal
    // per run instead of one per node); a parent outside the view takes its child at once.
    if (FUpdateCount > 0 && !tree->isSortingEnabled() && (!parent || parent->treeWidget()))
        FPending.append(TPendingNode{parent, node});
    else if (parent)
        parent->addChild(node);
    else
        tree->addTopLevelItem(node);
    return node->Handle();
}

void TKE_ComCtrlTreeViewHandler::Delete(TKTreeNodeHandle node)
{
    // A pending node deleted without this would leave a dangling pointer in FPending, as would a
    // deleted parent of pending nodes.
    AttachPending();
    delete TKE_TreeViewHandlers_impl::treeNode(node);
}

void TKE_ComCtrlTreeViewHandler::DeleteChildren(TKTreeNodeHandle node)
{
    // Brings pending children under the node first, so that they are deleted with the others.
    AttachPending();
    if (TKolvexTreeNode* item = TKE_TreeViewHandlers_impl::treeNode(node))
        TKE_TreeViewHandlers_impl::deleteChildren(item);
}

void TKE_ComCtrlTreeViewHandler::Expand(TKTreeNodeHandle node, bool recurse)
{
    // Qt keeps the expanded state in the view, so an item outside it cannot be expanded.
    AttachPending();
    if (TKolvexTreeNode* item = TKE_TreeViewHandlers_impl::treeNode(node))
        TKE_TreeViewHandlers_impl::setExpanded(item, true, recurse);
}

void TKE_ComCtrlTreeViewHandler::Collapse(TKTreeNodeHandle node, bool recurse)
{
    AttachPending();
    if (TKolvexTreeNode* item = TKE_TreeViewHandlers_impl::treeNode(node))
        TKE_TreeViewHandlers_impl::setExpanded(item, false, recurse);
}

void TKE_ComCtrlTreeViewHandler::Select(TKTreeNodeHandle node, bool value)
{
    AttachPending();
    TKolvexTreeView* tree = TreeView();
    TKolvexTreeNode* item = TKE_TreeViewHandlers_impl::treeNode(node);
    if (!tree || !item)
        return;
    if (value) {
        tree->SetSelected(item);
        item->setSelected(true);
        return;
    }
    item->setSelected(false);
    // A deselected item would otherwise remain the current one. NoUpdate clears the current index
    // without changing the selection of other items.
    if (tree->currentItem() == item)
        tree->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

bool TKE_ComCtrlTreeViewHandler::IsSelected(TKTreeNodeHandle node)
{
    // Even this query can insert nodes: an item outside the view reports itself as not selected.
    AttachPending();
    const TKolvexTreeNode* item = TKE_TreeViewHandlers_impl::treeNode(node);
    return item && item->isSelected();
}

bool TKE_ComCtrlTreeViewHandler::IsExpanded(TKTreeNodeHandle node)
{
    AttachPending();
    const TKolvexTreeNode* item = TKE_TreeViewHandlers_impl::treeNode(node);
    return item && item->isExpanded();
}

void TKE_ComCtrlTreeViewHandler::SetCaption(TKTreeNodeHandle node, const QString& caption)
{
    // No flush is needed here: Add also sets the text before the node joins the view, and the item
    // carries it along.
    if (TKolvexTreeNode* item = TKE_TreeViewHandlers_impl::treeNode(node))
        item->SetText(caption);
}

void TKE_ComCtrlTreeViewHandler::SetImageIndex(TKTreeNodeHandle node, qint32 idx)
{
    // The selected image is the image itself.
    if (TKolvexTreeNode* item = TKE_TreeViewHandlers_impl::treeNode(node))
        item->SetImageIndex(idx);
}

void TKE_ComCtrlTreeViewHandler::SetStateIndex(TKTreeNodeHandle node, qint32 idx)
{
    if (TKolvexTreeNode* item = TKE_TreeViewHandlers_impl::treeNode(node))
        item->SetStateIndex(idx);
}

void TKE_ComCtrlTreeViewHandler::SetHasChildren(TKTreeNodeHandle node, bool value)
{
    // With false, the expander still appears while the node has children.
    if (TKolvexTreeNode* item = TKE_TreeViewHandlers_impl::treeNode(node))
        item->setChildIndicatorPolicy(value ? QTreeWidgetItem::ShowIndicator
                                            : QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

void TKE_ComCtrlTreeViewHandler::AsTopItem(TKTreeNodeHandle node)
{
    AttachPending();
    TKolvexTreeView* tree = TreeView();
    TKolvexTreeNode* item = TKE_TreeViewHandlers_impl::treeNode(node);
    if (tree && item)
        tree->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

TK_Kolvex* TKE_ComCtrlTreeViewHandler::FindVisibleDefaultClass()
{
    // Pending nodes could change which node is on top, so they join first.
    AttachPending();
    TKolvexTreeView* tree = TreeView();
    const TKolvexTreeNode* first = tree ? tree->TopNode(0) : nullptr;
    TK_Kolvex* object = first ? ObjectAs<TK_Kolvex>(first->Object()) : nullptr;
    return object ? object->TreeViewUI_DefaultClass() : nullptr;
}

void TKE_ComCtrlTreeViewHandler::GetStateIndexes()
{
    AttachPending();
    TKolvexTreeView* tree = TreeView();
    if (!tree)
        return;
    for (const TKolvexTreeNode* node : tree->AllNodes()) {
        auto* object = ObjectAs<TK_Kolvex>(node->Object());
        // Copies the state from the nodes back into their objects. An object holding -1 is left
        // out and keeps it: with a node state of 1, an object at 2 becomes 1, while one at -1
        // stays -1.
        if (object && object->StateIndex != -1)
            object->StateIndex = node->StateIndex();
    }
}

TK_Kolvex* TKE_ComCtrlTreeViewHandler::SelectedObjectClass(TK_KolvexClass objectClass)
{
    AttachPending();
    TKolvexTreeView* tree = TreeView();
    return tree ? ObjectAs<TK_Kolvex>(tree->SelectedObjectClass(objectClass.Descriptor())) : nullptr;
}

void TKE_ComCtrlTreeViewHandler::MoveTo(TKTreeNodeHandle source, TKTreeNodeHandle destination,
                                        TKolvexNodeAttachMode mode)
{
    AttachPending();
    using namespace TKE_TreeViewHandlers_impl;
    TKolvexTreeView* tree = TreeView();
    TKolvexTreeNode* moved = treeNode(source);
    TKolvexTreeNode* target = treeNode(destination);
    // A null target is allowed and means the top level. A target within the moved subtree is
    // refused, since the subtree would end up below itself.
    if (!tree || !moved || (target && isInside(target, moved)))
        return;

    // Taking the subtree out forgets its expansion and selection in the view; they are put back.
    struct TSaved {
        QTreeWidgetItem* Item;
        bool Expanded;
        bool Selected;
    };
    std::vector<TSaved> saved;
    for (QTreeWidgetItem* item : subtree(moved))
        saved.push_back({item, item->isExpanded(), item->isSelected()});
    QTreeWidgetItem* current = tree->currentItem();
    // The current item needs restoring only if it travels with the subtree.
    if (current && !isInside(current, moved))
        current = nullptr;

    // Removal comes before the index is worked out, so the index already fits the shortened list.
    // To put A before C in A, B, C, the list is first B, C, where C has index 1, giving B, A, C;
    // the earlier index 2 would give B, C, A.
    if (QTreeWidgetItem* oldParent = moved->parent())
        oldParent->removeChild(moved);
    else
        tree->takeTopLevelItem(tree->indexOfTopLevelItem(moved));

    QTreeWidgetItem* parent = nullptr;
    int index = 0;
    const auto countOf = [tree](QTreeWidgetItem* p) { return p ? p->childCount() : tree->topLevelItemCount(); };
    if (!target) {
        // Without a target the node goes to the end of the top level for knaAdd and knaAddChild,
        // and to the front for the other modes.
        index = (mode == knaAdd || mode == knaAddChild) ? tree->topLevelItemCount() : 0;
    } else if (mode == knaAdd || mode == knaAddFirst) {
        // Becomes the last or first sibling of the target. A top-level target has a null parent,
        // which countOf and the insertion below read as the top level.
        parent = target->parent();
        index = mode == knaAdd ? countOf(parent) : 0;
    } else if (mode == knaAddChild || mode == knaAddChildFirst) {
        parent = target;
        index = mode == knaAddChild ? target->childCount() : 0;
    } else {
        // The remaining modes take the target's own index, which pushes the target one place down.
        parent = target->parent();
        index = parent ? parent->indexOfChild(target) : tree->indexOfTopLevelItem(target);
    }
    if (parent)
        parent->insertChild(index, moved);
    else
        tree->insertTopLevelItem(index, moved);

    // The states can be set only now that the items are back in the view.
    for (const TSaved& item : saved) {
        item.Item->setExpanded(item.Expanded);
        item.Item->setSelected(item.Selected);
    }
    if (current)
        tree->setCurrentItem(current);
}

QPoint TKE_ComCtrlTreeViewHandler::ScreenPosition(TKTreeNodeHandle node)
{
    AttachPending();
    TKolvexTreeView* tree = TreeView();
    TKolvexTreeNode* item = TKE_TreeViewHandlers_impl::treeNode(node);
    // Without a view or node the result is the point (0, 0).
    return tree && item ? tree->NodeMethodPosition(item) : QPoint();
}

// ---------------------------------------------------------------------------------------------
// TKE_DevExTreeViewHandler

void TKE_DevExTreeViewHandler::SetTreeList(TKolvexCxTreeList* treeList)
{
    SetUITreeView(treeList);
}

TKolvexCxTreeList* TKE_DevExTreeViewHandler::TreeList() const
{
    return static_cast<TKolvexCxTreeList*>(UITreeView());
}

void TKE_DevExTreeViewHandler::BeginUpdate()
{
    if (TKolvexCxTreeList* list = TreeList())
        list->BeginUpdate();
}

void TKE_DevExTreeViewHandler::EndUpdate()
{
    if (TKolvexCxTreeList* list = TreeList())
        list->EndUpdate();
}

// The state index is accepted but ignored for this kind of view.
TKTreeNodeHandle TKE_DevExTreeViewHandler::Add(TK_Kolvex* kolvexClass, TKTreeNodeHandle parentNode, const QString& name,
                                               qint32 imageIndex, qint32, bool hasChildren)
{
    TKolvexCxTreeList* list = TreeList();
    if (!list)
        return nullptr;
    auto* node = new TKolvexCxTreeListNode();
    node->SetText(0, name);
    node->SetObject(kolvexClass);
    node->SetImageIndex(imageIndex);
    if (hasChildren)
        node->SetHasChildren(true);
    // A null parent means the top level, reached through the invisible root item.
    if (TKolvexCxTreeListNode* parent = TKE_TreeViewHandlers_impl::listNode(parentNode))
        parent->addChild(node);
    else
        list->invisibleRootItem()->addChild(node);
    return node->Handle();
}

void TKE_DevExTreeViewHandler::Delete(TKTreeNodeHandle node)
{
    // The item's destructor takes it out of the view and deletes its children; a null pointer does
    // nothing.
    delete TKE_TreeViewHandlers_impl::listNode(node);
}

void TKE_DevExTreeViewHandler::DeleteChildren(TKTreeNodeHandle node)
{
    if (TKolvexCxTreeListNode* item = TKE_TreeViewHandlers_impl::listNode(node))
        TKE_TreeViewHandlers_impl::deleteChildren(item);
}

void TKE_DevExTreeViewHandler::Expand(TKTreeNodeHandle node, bool recurse)
{
    if (TKolvexCxTreeListNode* item = TKE_TreeViewHandlers_impl::listNode(node))
        TKE_TreeViewHandlers_impl::setExpanded(item, true, recurse);
}

void TKE_DevExTreeViewHandler::Collapse(TKTreeNodeHandle node, bool recurse)
{
    if (TKolvexCxTreeListNode* item = TKE_TreeViewHandlers_impl::listNode(node))
        TKE_TreeViewHandlers_impl::setExpanded(item, false, recurse);
}

void TKE_DevExTreeViewHandler::Select(TKTreeNodeHandle node, bool value)
{
    TKolvexCxTreeList* list = TreeList();
    TKolvexCxTreeListNode* item = TKE_TreeViewHandlers_impl::listNode(node);
    if (!list || !item)
        return;
    // Without multiple selection a selected node is the only one.
    if (value && list->selectionMode() == QAbstractItemView::SingleSelection)
        list->setCurrentItem(item);
    // Deselecting leaves the current item as it is, unlike in the other handler.
    item->setSelected(value);
}

bool TKE_DevExTreeViewHandler::IsSelected(TKTreeNodeHandle node)
{
    const TKolvexCxTreeListNode* item = TKE_TreeViewHandlers_impl::listNode(node);
    return item && item->isSelected();
}

bool TKE_DevExTreeViewHandler::IsExpanded(TKTreeNodeHandle node)
{
    const TKolvexCxTreeListNode* item = TKE_TreeViewHandlers_impl::listNode(node);
    return item && item->isExpanded();
}

void TKE_DevExTreeViewHandler::SetCaption(TKTreeNodeHandle node, const QString& caption)
{
    // The caption is the text of column 0, where Add puts the name.
    if (TKolvexCxTreeListNode* item = TKE_TreeViewHandlers_impl::listNode(node))
        item->SetText(0, caption);
}

void TKE_DevExTreeViewHandler::SetImageIndex(TKTreeNodeHandle node, qint32 idx)
{
    if (TKolvexCxTreeListNode* item = TKE_TreeViewHandlers_impl::listNode(node))
        item->SetImageIndex(idx);
}

void TKE_DevExTreeViewHandler::SetHasChildren(TKTreeNodeHandle node, bool value)
{
    if (TKolvexCxTreeListNode* item = TKE_TreeViewHandlers_impl::listNode(node))
        item->SetHasChildren(value);
}

TK_Kolvex* TKE_DevExTreeViewHandler::FindVisibleDefaultClass()
{
    TKolvexCxTreeList* list = TreeList();
    // Yields null when there is no list, no top node or no object; otherwise the object itself
    // names its default class.
    const TKolvexCxTreeListNode* first = list ? list->TopNode(0) : nullptr;
    TK_Kolvex* object = first ? ObjectAs<TK_Kolvex>(first->Object()) : nullptr;
    return object ? object->TreeViewUI_DefaultClass() : nullptr;
}
