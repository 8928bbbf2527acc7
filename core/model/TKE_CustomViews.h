#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QPoint>
#include <QtCore/QString>

// The two views the model fills without knowing the controls: a tree view for the generic tree
// (TKClass_KolvexTree::ItemsToTreeView) and a list view for the collection editor's lists
// (the ListViewUI_ operations of TK_Kolvex). The program's own tree and list views of the ui
// layer implement them. Nodes and items are passed as opaque handles that only the view
// makes and reads; a handle stays valid until its node or item is deleted or the view cleared.

class TKE_CustomTreeView {
public:
    virtual ~TKE_CustomTreeView() = default;

    // Update brackets; they nest, the last EndNodesUpdate resumes.
    virtual void BeginNodesUpdate() = 0;
    virtual void EndNodesUpdate() = 0;
    // Deletes every node.
    virtual void ClearNodes() = 0;
    // A new last child of the parent (a new last top-level node for none) with caption, image,
    // selected image and state index. The data is the object when one is given (it then takes
    // part in the view's class searches), else the untyped pointer. Neither is owned.
    virtual TKTreeNodeHandle AddViewNode(TKTreeNodeHandle parent, const QString& caption, qint32 imageIndex,
                                         qint32 selectedIndex, qint32 stateIndex, TKBaseObject* object,
                                         void* data) = 0;

protected:
    TKE_CustomTreeView() = default;
    TKE_CustomTreeView(const TKE_CustomTreeView&) = default;
    TKE_CustomTreeView& operator=(const TKE_CustomTreeView&) = default;
};

class TKE_CustomListView {
public:
    virtual ~TKE_CustomListView() = default;

    // Items, 0-based in list order.
    virtual int ItemsCount() const = 0;
    virtual TKListItemHandle ItemHandle(int index) const = 0;
    // The position of the item; -1 for none or an item of another list.
    virtual int ItemHandleIndex(TKListItemHandle item) const = 0;
    // A new item at the index; an index outside 0..ItemsCount() appends.
    virtual TKListItemHandle InsertItemHandle(int index) = 0;
    virtual void DeleteItemHandle(TKListItemHandle item) = 0;
    virtual void ClearItems() = 0;
    // The item at the point of the list's client area (its viewport); none when the point
    // hits no item.
    virtual TKListItemHandle ItemHandleAt(const QPoint& clientPoint) const = 0;
    // Update brackets; they nest.
    virtual void BeginItemsUpdate() = 0;
    virtual void EndItemsUpdate() = 0;
    // Scrolls the list so that the item is the top one.
    virtual void ScrollItemToTop(TKListItemHandle item) = 0;
    // The first unselected item behind the last selected one; -1 when nothing is selected or
    // every item after it is selected.
    virtual int GetFirstUnSelectedIndex() const = 0;

    // The fields of an item: caption, data (a model object or a property, not owned), image
    // index, selected state and sub-items (the texts of the columns after the caption).
    virtual QString ItemCaption(TKListItemHandle item) const = 0;
    virtual void SetItemCaption(TKListItemHandle item, const QString& caption) = 0;
    virtual TKBaseObject* ItemData(TKListItemHandle item) const = 0;
    virtual void SetItemData(TKListItemHandle item, TKBaseObject* data) = 0;
    virtual qint32 ItemImageIndex(TKListItemHandle item) const = 0;
    virtual void SetItemImageIndex(TKListItemHandle item, qint32 imageIndex) = 0;
    virtual bool ItemSelected(TKListItemHandle item) const = 0;
    virtual void SetItemSelected(TKListItemHandle item, bool selected) = 0;
    virtual int ItemSubItemCount(TKListItemHandle item) const = 0;
    virtual QString ItemSubItem(TKListItemHandle item, int index) const = 0;
    virtual void AddItemSubItem(TKListItemHandle item, const QString& text) = 0;

protected:
    TKE_CustomListView() = default;
    TKE_CustomListView(const TKE_CustomListView&) = default;
    TKE_CustomListView& operator=(const TKE_CustomListView&) = default;
};

// Brackets of a view for the lifetime of the guard: the update closes on every path.
class TKTreeViewNodesUpdate {
public:
    explicit TKTreeViewNodesUpdate(TKE_CustomTreeView& view)
        : FView(view)
    {
        FView.BeginNodesUpdate();
    }
    ~TKTreeViewNodesUpdate() { FView.EndNodesUpdate(); }
    TKTreeViewNodesUpdate(const TKTreeViewNodesUpdate&) = delete;
    TKTreeViewNodesUpdate& operator=(const TKTreeViewNodesUpdate&) = delete;

private:
    TKE_CustomTreeView& FView;
};

class TKListViewItemsUpdate {
public:
    explicit TKListViewItemsUpdate(TKE_CustomListView& view)
        : FView(view)
    {
        FView.BeginItemsUpdate();
    }
    ~TKListViewItemsUpdate() { FView.EndItemsUpdate(); }
    TKListViewItemsUpdate(const TKListViewItemsUpdate&) = delete;
    TKListViewItemsUpdate& operator=(const TKListViewItemsUpdate&) = delete;

private:
    TKE_CustomListView& FView;
};
