#pragma once

#include "core/collections/KolvexConstants.h"
#include "core/model/TK_Kolvex.h"

#include <QtCore/QPoint>
#include <QtCore/QString>

// The adapter through which model objects put themselves into a tree control and drive it
// without knowing the control (TK_Kolvex's TreeViewUI_ operations call it). The ui layer
// implements it for the program's tree view and for the tree list. Nodes are opaque handles
// that only the handler makes and reads; each node carries the model object it shows.
//
// The owner creates a handler, points UITreeView at its control, gives the handler to the root
// object (SetTreeViewUI_Handler) and frees it after the tree is cleared. The handler never
// frees model objects: deleting a node removes only the node.
class TKE_CustomTreeViewHandler {
public:
    TKE_CustomTreeViewHandler() = default;
    virtual ~TKE_CustomTreeViewHandler();
    TKE_CustomTreeViewHandler(const TKE_CustomTreeViewHandler&) = delete;
    TKE_CustomTreeViewHandler& operator=(const TKE_CustomTreeViewHandler&) = delete;

    // The tree control; not owned.
    void* UITreeView() const { return FUITreeView; }
    void SetUITreeView(void* treeView) { FUITreeView = treeView; }

    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    // A new node for the model object under the parent (at top level for none).
    virtual TKTreeNodeHandle Add(TK_Kolvex* kolvexClass, TKTreeNodeHandle parentNode, const QString& name,
                                 qint32 imageIndex, qint32 stateIndex, bool hasChildren) = 0;
    // Deletes the node with its subtree, or only its children.
    virtual void Delete(TKTreeNodeHandle node) = 0;
    virtual void DeleteChildren(TKTreeNodeHandle node) = 0;
    virtual void Expand(TKTreeNodeHandle node, bool recurse) = 0;
    virtual void Collapse(TKTreeNodeHandle node, bool recurse) = 0;
    virtual void Select(TKTreeNodeHandle node, bool value) = 0;
    virtual bool IsSelected(TKTreeNodeHandle node) = 0;
    virtual bool IsExpanded(TKTreeNodeHandle node) = 0;
    virtual void SetCaption(TKTreeNodeHandle node, const QString& caption) = 0;
    virtual void SetImageIndex(TKTreeNodeHandle node, qint32 idx) = 0;
    virtual void SetStateIndex(TKTreeNodeHandle node, qint32 idx) = 0;
    // Shows the expand button even without child nodes.
    virtual void SetHasChildren(TKTreeNodeHandle node, bool value) = 0;
    virtual void AsTopItem(TKTreeNodeHandle node) = 0;
    // The TreeViewUI_DefaultClass of the object shown by the first node; none for an empty tree.
    virtual TK_Kolvex* FindVisibleDefaultClass() = 0;
    // Copies the nodes' state indexes back into their objects.
    virtual void GetStateIndexes() = 0;
    // The object of the selected node when it is of the class (or a descendant).
    virtual TK_Kolvex* SelectedObjectClass(TK_KolvexClass objectClass) = 0;
    virtual void MoveTo(TKTreeNodeHandle source, TKTreeNodeHandle destination, TKolvexNodeAttachMode mode) = 0;
    // A point of the node in screen coordinates.
    virtual QPoint ScreenPosition(TKTreeNodeHandle node) = 0;

protected:
    void* FUITreeView = nullptr;   // not owned
};

// The handler's update bracket for the lifetime of the guard; nothing for no handler.
class TKTreeViewHandlerUpdate {
public:
    explicit TKTreeViewHandlerUpdate(TKE_CustomTreeViewHandler* handler)
        : FHandler(handler)
    {
        if (FHandler)
            FHandler->BeginUpdate();
    }
    ~TKTreeViewHandlerUpdate()
    {
        if (FHandler)
            FHandler->EndUpdate();
    }
    TKTreeViewHandlerUpdate(const TKTreeViewHandlerUpdate&) = delete;
    TKTreeViewHandlerUpdate& operator=(const TKTreeViewHandlerUpdate&) = delete;

private:
    TKE_CustomTreeViewHandler* FHandler;   // not owned
};
