/*
 * Stands in for a list control, so that code filling a list can be tested without a window. A
 * handle is simply the address of the item it names, and the item methods go straight through it.
 * Tests read the result with At and the three public counters.
 */
#pragma once

#include "core/model/TKE_CustomViews.h"

#include <QtCore/QStringList>

#include <memory>
#include <vector>

// A list view that keeps its items in memory, for the operations that fill one.
class TestListView : public TKE_CustomListView {
public:
    // Data is only stored and handed back; deleting an item does not delete the object it points
    // to.
    struct TItem {
        QString Caption;
        TKBaseObject* Data = nullptr;
        qint32 Image = -1;
        bool Selected = false;
        QStringList SubItems;
    };

    int ItemsCount() const override { return int(FItems.size()); }
    // An index outside the list, a negative one included, raises std::out_of_range.
    TKListItemHandle ItemHandle(int index) const override { return Handle(FItems.at(size_t(index)).get()); }
    int ItemHandleIndex(TKListItemHandle item) const override
    {
        // Compares addresses without reading through the handle, so a null handle gives -1.
        for (size_t i = 0; i < FItems.size(); ++i)
            if (Handle(FItems[i].get()) == item)
                return int(i);
        return -1;
    }
    TKListItemHandle InsertItemHandle(int index) override
    {
        auto item = std::make_unique<TItem>();
        TItem* raw = item.get();
        // An index outside 0 to the count appends. With three items, -1 and 7 both add at the end,
        // while 1 moves the second and third item back.
        if (index < 0 || index > ItemsCount())
            FItems.push_back(std::move(item));
        else
            FItems.insert(FItems.begin() + index, std::move(item));
        return Handle(raw);
    }
    void DeleteItemHandle(TKListItemHandle item) override
    {
        const int index = ItemHandleIndex(item);
        // A handle that is not in the list is ignored.
        if (index >= 0)
            FItems.erase(FItems.begin() + index);
    }
    void ClearItems() override
    {
        FItems.clear();
        // Counts the call even when the list was empty already.
        ++Clears;
    }
    TKListItemHandle ItemHandleAt(const QPoint&) const override { return nullptr; }
    void BeginItemsUpdate() override { ++UpdateDepth; }
    void EndItemsUpdate() override
    {
        // Back at 0 when each begin had its end. Updates counts every end, nested ones too.
        --UpdateDepth;
        ++Updates;
    }
    void ScrollItemToTop(TKListItemHandle) override {}
    int GetFirstUnSelectedIndex() const override { return -1; }
    QString ItemCaption(TKListItemHandle item) const override { return Get(item).Caption; }
    void SetItemCaption(TKListItemHandle item, const QString& caption) override { Get(item).Caption = caption; }
    TKBaseObject* ItemData(TKListItemHandle item) const override { return Get(item).Data; }
    void SetItemData(TKListItemHandle item, TKBaseObject* data) override { Get(item).Data = data; }
    qint32 ItemImageIndex(TKListItemHandle item) const override { return Get(item).Image; }
    void SetItemImageIndex(TKListItemHandle item, qint32 imageIndex) override { Get(item).Image = imageIndex; }
    bool ItemSelected(TKListItemHandle item) const override { return Get(item).Selected; }
    void SetItemSelected(TKListItemHandle item, bool selected) override { Get(item).Selected = selected; }
    int ItemSubItemCount(TKListItemHandle item) const override { return int(Get(item).SubItems.size()); }
    // An index without a text gives an empty string.
    QString ItemSubItem(TKListItemHandle item, int index) const override { return Get(item).SubItems.value(index); }
    void AddItemSubItem(TKListItemHandle item, const QString& text) override { Get(item).SubItems.append(text); }

    const TItem& At(int index) const { return *FItems.at(size_t(index)); }

    int UpdateDepth = 0;
    int Updates = 0;
    int Clears = 0;

private:
    static TKListItemHandle Handle(TItem* item) { return reinterpret_cast<TKListItemHandle>(item); }
    // Does not check the handle: it must belong to an item still in the list.
    static TItem& Get(TKListItemHandle item) { return *reinterpret_cast<TItem*>(item); }

    // Items are held by pointer so that their addresses, and with them the handles, stay the same
    // when the vector grows or shifts.
    std::vector<std::unique_ptr<TItem>> FItems;
};
