#pragma once

#include "core/model/TKE_CustomTreeViewHandler.h"

#include <QtCore/QList>

class TKolvexTreeNode;
class TKolvexTreeView;
class TKolvexCxTreeList;

// The two tree-view handlers: model objects drive the program's tree view or the tree list
// through them (the TreeViewUI_ operations of TK_Kolvex). The owner creates one, points UITreeView
// at its control (SetTreeView), hands it to the root object and frees it after the tree is
// cleared. Node data is the model object the node shows; the handlers never free objects.

// On the program's tree view (TKolvexTreeView).
//
// Inside an update bracket new top-level nodes and new children of nodes in the view are built
// off the view and join it in one step per parent, when the bracket closes or before any other
// operation needs the view; the order of the nodes is the order of the calls.
class TKE_ComCtrlTreeViewHandler : public TKE_CustomTreeViewHandler {
public:
    TKE_ComCtrlTreeViewHandler() = default;
    // Frees nodes that never joined a view.
    ~TKE_ComCtrlTreeViewHandler() override;

    void SetTreeView(TKolvexTreeView* treeView);
    TKolvexTreeView* TreeView() const;

    // The view's nested update brackets: the last EndUpdate resumes painting.
    void BeginUpdate() override;
    void EndUpdate() override;
    // Appended to the parent's children or after the last top-level node; image and selected
    // image the image index, the state index only when the view has state images.
    TKTreeNodeHandle Add(TK_Kolvex* kolvexClass, TKTreeNodeHandle parentNode, const QString& name, qint32 imageIndex,
                         qint32 stateIndex, bool hasChildren) override;
    void Delete(TKTreeNodeHandle node) override;
    void DeleteChildren(TKTreeNodeHandle node) override;
    void Expand(TKTreeNodeHandle node, bool recurse) override;
    void Collapse(TKTreeNodeHandle node, bool recurse) override;
    // Selecting makes the node the view's selected (current) node; clearing deselects it.
    void Select(TKTreeNodeHandle node, bool value) override;
    bool IsSelected(TKTreeNodeHandle node) override;
    bool IsExpanded(TKTreeNodeHandle node) override;
    void SetCaption(TKTreeNodeHandle node, const QString& caption) override;
    void SetImageIndex(TKTreeNodeHandle node, qint32 idx) override;
    void SetStateIndex(TKTreeNodeHandle node, qint32 idx) override;
    void SetHasChildren(TKTreeNodeHandle node, bool value) override;
    void AsTopItem(TKTreeNodeHandle node) override;
    TK_Kolvex* FindVisibleDefaultClass() override;
    // Every node, in tree order, whose object's StateIndex is not -1 gives it its state index.
    void GetStateIndexes() override;
    TK_Kolvex* SelectedObjectClass(TK_KolvexClass objectClass) override;
    // knaAdd, knaAddFirst, knaAddChild and knaAddChildFirst as their names say, every other mode
    // directly before the destination; no destination means the top level. Nothing when the
    // destination lies in the source's subtree. Expansion and selection of the moved subtree
    // stay.
    void MoveTo(TKTreeNodeHandle source, TKTreeNodeHandle destination, TKolvexNodeAttachMode mode) override;
    // The bottom-right corner of the node's text in screen coordinates.
    QPoint ScreenPosition(TKTreeNodeHandle node) override;

private:
    // Puts the nodes added inside the update bracket into the view.
    void AttachPending();

    struct TPendingNode {
        TKolvexTreeNode* Parent;   // none: a top-level node
        TKolvexTreeNode* Node;     // owned until it joins the view
    };
    int FUpdateCount = 0;
    QList<TPendingNode> FPending;
};

// On the tree list (TKolvexCxTreeList): text of column 0, image only, no state images, no
// moves, no selected-object lookup, no screen position.
class TKE_DevExTreeViewHandler : public TKE_CustomTreeViewHandler {
public:
    TKE_DevExTreeViewHandler() = default;

    void SetTreeList(TKolvexCxTreeList* treeList);
    TKolvexCxTreeList* TreeList() const;

    void BeginUpdate() override;
    void EndUpdate() override;
    // A new last child of the parent, or of the list's invisible root for none.
    TKTreeNodeHandle Add(TK_Kolvex* kolvexClass, TKTreeNodeHandle parentNode, const QString& name, qint32 imageIndex,
                         qint32 stateIndex, bool hasChildren) override;
    void Delete(TKTreeNodeHandle node) override;
    void DeleteChildren(TKTreeNodeHandle node) override;
    void Expand(TKTreeNodeHandle node, bool recurse) override;
    void Collapse(TKTreeNodeHandle node, bool recurse) override;
    void Select(TKTreeNodeHandle node, bool value) override;
    bool IsSelected(TKTreeNodeHandle node) override;
    bool IsExpanded(TKTreeNodeHandle node) override;
    void SetCaption(TKTreeNodeHandle node, const QString& caption) override;
    void SetImageIndex(TKTreeNodeHandle node, qint32 idx) override;
    void SetStateIndex(TKTreeNodeHandle node, qint32 idx) override {}
    void SetHasChildren(TKTreeNodeHandle node, bool value) override;
    void AsTopItem(TKTreeNodeHandle node) override {}
    TK_Kolvex* FindVisibleDefaultClass() override;
    void GetStateIndexes() override {}
    TK_Kolvex* SelectedObjectClass(TK_KolvexClass objectClass) override { return nullptr; }
    void MoveTo(TKTreeNodeHandle source, TKTreeNodeHandle destination, TKolvexNodeAttachMode mode) override {}
    // Always (0, 0).
    QPoint ScreenPosition(TKTreeNodeHandle node) override { return {}; }
};
