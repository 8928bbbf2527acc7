#pragma once

#include "core/model/TKE_CustomTreeViewHandler.h"
#include "core/model/TKE_CustomViews.h"
#include "core/model/TK_Kolvex.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QStringList>

#include <memory>
#include <vector>

// A tree-view handler without a control: it keeps its nodes in a table and records every call
// as a line ("Add A under - image 5 state -1 children 0", "Expand A 0" ...), nodes named by
// their caption ("-" for none). A call on a node it deleted (or never made) fails the test.
class RecordingTreeViewHandler : public TKE_CustomTreeViewHandler {
public:
    struct TNode {
        TK_Kolvex* Object = nullptr;
        int Parent = 0;   // 0: top level
        QString Caption;
        qint32 Image = -1;
        qint32 State = -1;
        bool HasChildren = false;
        bool Expanded = false;
        bool Selected = false;
    };

    void BeginUpdate() override;
    void EndUpdate() override;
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
    void SetStateIndex(TKTreeNodeHandle node, qint32 idx) override;
    void SetHasChildren(TKTreeNodeHandle node, bool value) override;
    void AsTopItem(TKTreeNodeHandle node) override;
    TK_Kolvex* FindVisibleDefaultClass() override;
    void GetStateIndexes() override;
    TK_Kolvex* SelectedObjectClass(TK_KolvexClass objectClass) override;
    void MoveTo(TKTreeNodeHandle source, TKTreeNodeHandle destination, TKolvexNodeAttachMode mode) override;
    QPoint ScreenPosition(TKTreeNodeHandle node) override;

    // The live node of a handle, or none.
    const TNode* NodeOf(TKTreeNodeHandle handle) const;
    // "A(A1 A2) B": the live nodes by caption, children in brackets, in the order they were added.
    QString Shape() const;
    // Forgets every node and call.
    void Reset();
    // The calls since the last TakeCalls, and forgets them.
    QStringList TakeCalls();

    QStringList Calls;
    int UpdateDepth = 0;

private:
    int IdOf(TKTreeNodeHandle handle, const char* operation);
    QString Name(int id) const;
    QString ShapeBelow(int parent) const;
    void Remove(int id);

    QMap<int, TNode> FNodes;   // live nodes by id, ids in creation order
    int FNextId = 1;
};

// A list view without a control. Items are rows 10 pixels high from y = 0 of the client area;
// ScrollItemToTop records the index in TopIndex.
class FakeListView : public TKE_CustomListView {
public:
    struct TItem {
        QString Caption;
        TKBaseObject* Data = nullptr;
        qint32 Image = -1;
        bool Selected = false;
        QStringList SubItems;
    };

    int ItemsCount() const override { return int(FItems.size()); }
    TKListItemHandle ItemHandle(int index) const override;
    int ItemHandleIndex(TKListItemHandle item) const override;
    TKListItemHandle InsertItemHandle(int index) override;
    void DeleteItemHandle(TKListItemHandle item) override;
    void ClearItems() override;
    TKListItemHandle ItemHandleAt(const QPoint& clientPoint) const override;
    void BeginItemsUpdate() override;
    void EndItemsUpdate() override;
    void ScrollItemToTop(TKListItemHandle item) override;
    int GetFirstUnSelectedIndex() const override;
    QString ItemCaption(TKListItemHandle item) const override { return Get(item).Caption; }
    void SetItemCaption(TKListItemHandle item, const QString& caption) override { Get(item).Caption = caption; }
    TKBaseObject* ItemData(TKListItemHandle item) const override { return Get(item).Data; }
    void SetItemData(TKListItemHandle item, TKBaseObject* data) override { Get(item).Data = data; }
    qint32 ItemImageIndex(TKListItemHandle item) const override { return Get(item).Image; }
    void SetItemImageIndex(TKListItemHandle item, qint32 imageIndex) override { Get(item).Image = imageIndex; }
    bool ItemSelected(TKListItemHandle item) const override { return Get(item).Selected; }
    void SetItemSelected(TKListItemHandle item, bool selected) override { Get(item).Selected = selected; }
    int ItemSubItemCount(TKListItemHandle item) const override { return int(Get(item).SubItems.size()); }
    QString ItemSubItem(TKListItemHandle item, int index) const override { return Get(item).SubItems.value(index); }
    void AddItemSubItem(TKListItemHandle item, const QString& text) override { Get(item).SubItems.append(text); }

    const TItem& At(int index) const { return *FItems.at(size_t(index)); }
    QStringList Captions() const;
    // The indexes of the selected items.
    QList<int> SelectedIndexes() const;
    void SelectIndexes(const QList<int>& indexes);

    int UpdateDepth = 0;
    int Updates = 0;    // completed brackets
    int Clears = 0;
    int TopIndex = -1;

private:
    TItem& Get(TKListItemHandle item) const;

    std::vector<std::unique_ptr<TItem>> FItems;
};
