// Tree-view and list-view presentation of model objects: the TreeViewUI_ and ListViewUI_
// operations of TK_Kolvex, the state-image helpers and the tab lists.
#include "core/model/TK_Kolvex.h"

#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TKE_CustomTreeViewHandler.h"
#include "core/model/TKE_CustomViews.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/TextUtils.h"

#include <algorithm>
#include <exception>

namespace TK_KolvexPresentation_impl {
namespace {

// The child objects of the list, in child order.
QList<TK_Kolvex*> childObjects(const TK_Kolvex& object)
{
    // The result is a separate list of plain pointers without ownership, and children that are not
    // TK_Kolvex are left out. A pointer in it goes stale as soon as its child is freed.
    QList<TK_Kolvex*> children;
    children.reserve(object.Count());
    for (TK_Object* child : object) {
        if (auto* kolvex = ObjectAs<TK_Kolvex>(child))
            children.append(kolvex);
    }
    return children;
}

// Clears the connection of every descendant object whose nodes went with the child nodes of
// the object's node.
void clearChildConnections(const TK_Kolvex& object)
{
    // The object's own connection stays, because the callers still need its node to delete or
    // refill what hangs below it.
    for (TK_Kolvex* child : childObjects(object))
        child->TreeViewUI_ClearConnection();
}

void unselectAll(TKE_CustomListView& lv)
{
    for (int i = 0; i < lv.ItemsCount(); ++i)
        lv.SetItemSelected(lv.ItemHandle(i), false);
}

int firstSelectedIndex(const TKE_CustomListView& lv)
{
    for (int i = 0; i < lv.ItemsCount(); ++i) {
        if (lv.ItemSelected(lv.ItemHandle(i)))
            return i;
    }
    return -1;
}

TKListItemHandle firstSelected(const TKE_CustomListView& lv)
{
    const int index = firstSelectedIndex(lv);
    return index < 0 ? nullptr : lv.ItemHandle(index);
}

} // namespace
} // namespace TK_KolvexPresentation_impl

// ---------------------------------------------------------------------------------------------
// Presentation properties and slots

QString TK_Kolvex::TextOrMessage(const QString& text, quint16 messageId)
{
    return text.isEmpty() ? MessageText(messageId) : text;
}

void TK_Kolvex::AfterInitEditor()
{
    // Opens just the object's own node, not the levels below; without a node nothing happens.
    TreeViewUI_ExpandNode(false);
}

void TK_Kolvex::ListViewUI_AddClasses(TColl* listViewClasses)
{
    if (!listViewClasses)
        return;
    // A SortID of 0 marks a child as not listed. The others go in by child order; no sorting by
    // SortID happens here.
    for (TK_Kolvex* child : TK_KolvexPresentation_impl::childObjects(*this)) {
        if (child->SortID != 0)
            listViewClasses->Insert(child);
    }
}

// ---------------------------------------------------------------------------------------------
// Tree view

namespace TK_KolvexPresentation_impl {
namespace {

// The object's node under the parent node (top level for none).
void createNode(TK_Kolvex& object, TKTreeNodeHandle parentNode)
{
    // The handler is used without a null test, so the object must have been given its handler
    // before. Caption, image and state are read at this moment; later changes need the refresh
    // methods.
    TKE_CustomTreeViewHandler* handler = object.TreeViewUI_Handler();
    object.SetTreeNodeUI(handler->Add(&object, parentNode, object.UserClassName(), object.ClassImageIndex(),
                                      object.StateIndex, object.NodeHasChildren()));
}

} // namespace
} // namespace TK_KolvexPresentation_impl

// Recurses with TreeViewUI_AddChildClass, which adds one child's node and then calls this method
// on that child, so the whole listed subtree appears. Children A, B, C, D with SortIDs 20, 0, 10,
// 10 give the nodes C, D, A: B is not listed, and C stays ahead of D. A child with SortID 0 also
// keeps its own descendants out of the tree.
void TK_Kolvex::TreeViewUI_CreateChildNodes()
{
    // Every listed child in ascending SortID; equal SortIDs keep their child order, so that a
    // repeated number hides no item.
    QList<TK_Kolvex*> listed;
    for (TK_Kolvex* child : TK_KolvexPresentation_impl::childObjects(*this)) {
        if (child->SortID != 0)
            listed.append(child);
    }
    const auto bySortID = [](const TK_Kolvex* a, const TK_Kolvex* b) { return a->SortID < b->SortID; };
    if (!std::is_sorted(listed.cbegin(), listed.cend(), bySortID))
        std::stable_sort(listed.begin(), listed.end(), bySortID);
    for (TK_Kolvex* child : std::as_const(listed))
        TreeViewUI_AddChildClass(child);
}

void TK_Kolvex::TreeViewUI_RefreshChildNodes(bool withExpand)
{
    if (!TreeViewUI_HasConnection())
        return;
    // The guard lives until the method returns, so deleting, rebuilding and expanding fall into
    // one update, which also ends when one of them raises.
    TKTreeViewHandlerUpdate update(FTreeViewHandler);
    // Must run before the nodes are deleted: otherwise descendants would keep handles of nodes
    // that no longer exist. Those with SortID 0 get no new node afterwards and remain without
    // connection.
    TK_KolvexPresentation_impl::clearChildConnections(*this);
    FTreeViewHandler->DeleteChildren(FTreeNodeUI);
    TreeViewUI_CreateChildNodes();
    if (withExpand && TreeViewUI_HasConnection())
        FTreeViewHandler->Expand(FTreeNodeUI, false);
}

void TK_Kolvex::TreeViewUI_RefreshNodeName()
{
    if (TreeViewUI_HasConnection())
        FTreeViewHandler->SetCaption(FTreeNodeUI, UserClassName());
}

// Needs the handler to be set beforehand but no node yet, hence the test of the handler alone. The
// root node has to exist before the children, which are attached to it. The result is the class
// the handler names as its visible default, or null without a handler.
TK_Kolvex* TK_Kolvex::TreeViewUI_AddRootClassTree()
{
    if (!FTreeViewHandler)
        return nullptr;
    TKTreeViewHandlerUpdate update(FTreeViewHandler);
    TK_KolvexPresentation_impl::createNode(*this, nullptr);
    TreeViewUI_CreateChildNodes();
    return TreeViewUI_FindVisibleDefaultClass();
}

void TK_Kolvex::TreeViewUI_AddRootClassNode()
{
    if (!FTreeViewHandler)
        return;
    TKTreeViewHandlerUpdate update(FTreeViewHandler);
    // The children get no nodes here; the node learns from NodeHasChildren, through createNode,
    // whether it has any.
    TK_KolvexPresentation_impl::createNode(*this, nullptr);
}

void TK_Kolvex::TreeViewUI_AddChildClass(TK_Kolvex* childClass)
{
    if (!childClass || !TreeViewUI_HasConnection())
        return;
    // The child must be connected first: TreeViewUI_CreateChildNodes attaches the next level to
    // the child's own node and adds nothing while that is missing.
    TreeViewUI_AddChildNode(childClass);
    childClass->TreeViewUI_CreateChildNodes();
}

void TK_Kolvex::TreeViewUI_AddChildNode(TK_Kolvex* childClass)
{
    if (!childClass || !TreeViewUI_HasConnection())
        return;
    // The child takes over the parent's handler before its node is made, since createNode asks the
    // child for the handler.
    childClass->FTreeViewHandler = FTreeViewHandler;
    TK_KolvexPresentation_impl::createNode(*childClass, FTreeNodeUI);
}

// The child becomes a model child of this object, while its node may hang below another object:
// viewParent, when given, supplies the parent node. Without a parent node or a handler the child
// is neither inserted nor shown, yet it is still returned, so a non-null result does not prove
// that it was inserted.
TK_Kolvex* TK_Kolvex::TreeViewUI_InsertChildNode(TK_Kolvex* childClass, TK_Kolvex* viewParent)
{
    if (!childClass)
        return nullptr;
    childClass->FTreeViewHandler = FTreeViewHandler;
    TKTreeNodeHandle parentNode = viewParent ? viewParent->FTreeNodeUI : FTreeNodeUI;
    if (parentNode && FTreeViewHandler) {
        Insert(childClass);
        childClass->ParentKolvex = this;
        TK_KolvexPresentation_impl::createNode(*childClass, parentNode);
    }
    return childClass;
}

void TK_Kolvex::TreeViewUI_RemoveChildNode(TK_Kolvex* childClass)
{
    if (!childClass)
        return;
    if (childClass->TreeViewUI_HasConnection()) {
        // The node goes while the child is still alive, because handler and node handle are read
        // from the child. Once FreeI has run, the caller's pointer must not be used again.
        childClass->FTreeViewHandler->Delete(childClass->FTreeNodeUI);
        childClass->TreeViewUI_ClearConnection();
    }
    FreeI(childClass);
}

// Frees the child objects as well as their nodes, in contrast to TreeViewUI_DeleteChildNodes,
// which keeps the objects. The objects are freed even when this object has no node.
void TK_Kolvex::TreeViewUI_RemoveChildNodes()
{
    if (TreeViewUI_HasConnection()) {
        // Walks the child objects, so it has to come before FreeAll.
        TK_KolvexPresentation_impl::clearChildConnections(*this);
        FTreeViewHandler->DeleteChildren(FTreeNodeUI);
        // The node stays marked as having children although it is empty now, so that it can still
        // be offered for expanding.
        FTreeViewHandler->SetHasChildren(FTreeNodeUI, true);
    }
    FreeAll();
}

void TK_Kolvex::TreeViewUI_DeleteChildNodes()
{
    if (!TreeViewUI_HasConnection())
        return;
    // The child objects live on without a connection; TreeViewUI_CreateChildNodes can show them
    // again.
    TK_KolvexPresentation_impl::clearChildConnections(*this);
    FTreeViewHandler->DeleteChildren(FTreeNodeUI);
}

void TK_Kolvex::TreeViewUI_RemoveClass()
{
    if (!TreeViewUI_HasConnection())
        return;
    // The handle is needed for the deletion and is cleared afterwards. The object itself is not
    // freed and stays in its parent.
    FTreeViewHandler->Delete(FTreeNodeUI);
    TreeViewUI_ClearConnection();
}

// Resets handle and handler together on the object and its descendants, after which the operations
// that test for a connection do nothing. A child gets its handler back through
// TreeViewUI_AddChildNode; a root must be given one again before it can be shown.
void TK_Kolvex::TreeViewUI_ClearConnection()
{
    ProcessClass(TK_KolvexClass::Of<TK_Kolvex>(), [](TK_Kolvex* object) {
        object->FTreeNodeUI = nullptr;
        object->FTreeViewHandler = nullptr;
    });
}

void TK_Kolvex::TreeViewUI_SelectNode()
{
    if (TreeViewUI_HasConnection())
        FTreeViewHandler->Select(FTreeNodeUI, true);
}

bool TK_Kolvex::TreeViewUI_NodeIsSelected()
{
    return TreeViewUI_HasConnection() && FTreeViewHandler->IsSelected(FTreeNodeUI);
}

void TK_Kolvex::TreeViewUI_ReSelectNode()
{
    if (!TreeViewUI_HasConnection())
        return;
    // Dropping the selection first makes the node pass through a real change even when it was
    // selected already.
    FTreeViewHandler->Select(FTreeNodeUI, false);
    FTreeViewHandler->Select(FTreeNodeUI, true);
}

void TK_Kolvex::TreeViewUI_AsTopItem()
{
    if (TreeViewUI_HasConnection())
        FTreeViewHandler->AsTopItem(FTreeNodeUI);
}

void TK_Kolvex::TreeViewUI_ExpandNode(bool recurse)
{
    if (TreeViewUI_HasConnection())
        FTreeViewHandler->Expand(FTreeNodeUI, recurse);
}

bool TK_Kolvex::TreeViewUI_NodeIsExpanded()
{
    return TreeViewUI_HasConnection() && FTreeViewHandler->IsExpanded(FTreeNodeUI);
}

void TK_Kolvex::TreeViewUI_CollapseNode(bool recurse)
{
    if (TreeViewUI_HasConnection())
        FTreeViewHandler->Collapse(FTreeNodeUI, recurse);
}

// Passes the state to the node without writing the StateIndex field here. As createNode takes the
// state from the field, a rebuilt node shows the field's value.
void TK_Kolvex::TreeViewUI_SetStateIndex(qint32 idx)
{
    if (TreeViewUI_HasConnection())
        FTreeViewHandler->SetStateIndex(FTreeNodeUI, idx);
}

void TK_Kolvex::TreeViewUI_SetHasChildren(bool value)
{
    if (TreeViewUI_HasConnection())
        FTreeViewHandler->SetHasChildren(FTreeNodeUI, value);
}

// Tests the handler alone, so it also works for an object without a node. Each call needs a
// matching TreeViewUI_EndUpdate on an object that still has the handler: if the connection is
// cleared in between, EndUpdate does nothing and the update stays open.
void TK_Kolvex::TreeViewUI_BeginUpdate()
{
    if (FTreeViewHandler)
        FTreeViewHandler->BeginUpdate();
}

void TK_Kolvex::TreeViewUI_EndUpdate()
{
    if (FTreeViewHandler)
        FTreeViewHandler->EndUpdate();
}

void TK_Kolvex::TreeViewUI_GetStateIndexes()
{
    if (FTreeViewHandler)
        FTreeViewHandler->GetStateIndexes();
}

void TK_Kolvex::TreeViewUI_MoveTo(TK_Kolvex* destination, TKolvexNodeAttachMode mode)
{
    // Without a destination, or with one that has no node, the handler receives a null target.
    // Child order and ParentKolvex of the model are not touched by this method.
    if (TreeViewUI_HasConnection())
        FTreeViewHandler->MoveTo(FTreeNodeUI, destination ? destination->FTreeNodeUI : nullptr, mode);
}

void TK_Kolvex::TreeViewUI_RefreshImage()
{
    if (TreeViewUI_HasConnection())
        FTreeViewHandler->SetImageIndex(FTreeNodeUI, ClassImageIndex());
}

void TK_Kolvex::TreeViewUI_RefreshNodeNames()
{
    ProcessClass(TK_KolvexClass::Of<TK_Kolvex>(), [](TK_Kolvex* object) { object->TreeViewUI_RefreshNodeName(); });
}

void TK_Kolvex::TreeViewUI_RebuildParentClass(quint16 kolvexClassGUID)
{
    if (!TreeViewUI_HasConnection())
        return;
    // When the parent's nodes are rebuilt, this object's node is deleted and made anew along with
    // them, so a node handle read before the call is stale afterwards.
    if (TK_Kolvex* parent = GetParentClass(kolvexClassGUID))
        parent->TreeViewUI_RefreshChildNodes(true);
}

// Starts with the object itself and climbs through ParentKolvex until an object has a node.
// Visible means connected to the tree, not necessarily scrolled into view. If neither the object
// nor its parent has a node but the grandparent does, the grandparent is returned.
TK_Kolvex* TK_Kolvex::TreeViewUI_FindVisibleClass()
{
    for (TK_Kolvex* object = this; object; object = object->ParentKolvex) {
        if (object->TreeViewUI_HasConnection())
            return object;
    }
    return nullptr;
}

TK_Kolvex* TK_Kolvex::TreeViewUI_FindVisibleDefaultClass()
{
    return TreeViewUI_HasConnection() ? FTreeViewHandler->FindVisibleDefaultClass() : nullptr;
}

TK_Kolvex* TK_Kolvex::TreeViewUI_SelectedObjectClass(TK_KolvexClass objectClass)
{
    return TreeViewUI_HasConnection() ? FTreeViewHandler->SelectedObjectClass(objectClass) : nullptr;
}

QPoint TK_Kolvex::TreeViewUI_ScreenPosition()
{
    // The point (0, 0) doubles as the result for an object without a node, so callers that must
    // tell the two apart have to test the connection.
    QPoint point(0, 0);
    if (TreeViewUI_HasConnection())
        point = FTreeViewHandler->ScreenPosition(FTreeNodeUI);
    return point;
}

void TK_Kolvex::GetSortedKolvexClasses(TK_KolvexSortByID& classEntries) const
{
    for (TK_Kolvex* child : TK_KolvexPresentation_impl::childObjects(*this)) {
        // Uses the same SortID 0 rule as the tree, but leaves the ordering to the receiving
        // collection.
        if (child->SortID != 0)
            classEntries.Insert(child);
    }
}

void TK_Kolvex::SetStateIndexes(qint32 value)
{
    // Changes the field of the direct children only, neither deeper levels nor existing tree
    // nodes.
    for (TK_Kolvex* child : TK_KolvexPresentation_impl::childObjects(*this))
        child->StateIndex = value;
}

qint32 TK_Kolvex::CountStateIndexes(qint32 value) const
{
    qint32 count = 0;
    for (const TK_Kolvex* child : TK_KolvexPresentation_impl::childObjects(*this)) {
        if (child->StateIndex == value)
            ++count;
    }
    return count;
}

// ---------------------------------------------------------------------------------------------
// List view

TKListItemHandle TK_Kolvex::ListViewUI_AddListItem(TKE_CustomListView* lv)
{
    if (!lv)
        return nullptr;
    // Appends at the end and links both ways: the row's data leads to the object, ListItem leads
    // to the row. ListItem holds a single handle, so adding the object to a second list replaces
    // the link to the first.
    TKListItemHandle item = lv->InsertItemHandle(lv->ItemsCount());
    lv->SetItemCaption(item, UserClassName());
    lv->SetItemData(item, this);
    lv->SetItemImageIndex(item, ClassImageIndex());
    ListItem = item;
    return item;
}

void TK_Kolvex::ListViewUI_Build(TKE_CustomListView* lv)
{
    if (!lv)
        return;
    TKListViewItemsUpdate update(*lv);
    lv->ClearItems();
    TKOwned<TObjPointerColl> entries(new TObjPointerColl);
    // ListViewUI_AddClasses decides what is listed and in which order; the loop below keeps that
    // order.
    ListViewUI_AddClasses(entries.get());
    for (qsizetype i = 0; i < entries->Count(); ++i) {
        TKBaseObject* entry = entries->At(i);
        if (auto* object = ObjectAs<TK_Kolvex>(entry)) {
            object->ListViewUI_AddListItem(lv);
        } else if (auto* property = ObjectAs<TK_Property>(entry)) {
            TKListItemHandle item = lv->InsertItemHandle(lv->ItemsCount());
            lv->SetItemCaption(item, VarToText(property->VariantValue()));
            lv->SetItemData(item, property);
        }
    }
}

// Lists the direct children in child order, including those with SortID 0, with the property's
// value as a further column. The search ignores letter case and matches anywhere in that value:
// "AB" finds "Table". An empty search lists all of them.
void TK_Kolvex::ListViewUI_BuildDesc(TKE_CustomListView* lv, quint8 propId, qint32 secPropId, const QString& search)
{
    if (!lv)
        return;
    TKListViewItemsUpdate update(*lv);
    lv->ClearItems();
    const QString wanted = search.toLower();
    for (TK_Kolvex* child : TK_KolvexPresentation_impl::childObjects(*this)) {
        const QString value = child->GetPVString(propId);
        if (!wanted.isEmpty() && !value.toLower().contains(wanted))
            continue;
        TKListItemHandle item = child->ListViewUI_AddListItem(lv);
        lv->AddItemSubItem(item, value);
        // Values outside 0 to 255, such as -1, mean no second column. The range is tested before
        // the cast, because 256 would otherwise wrap to property 0.
        if (secPropId >= 0 && secPropId <= 0xFF)
            lv->AddItemSubItem(item, child->GetPVString(static_cast<quint8>(secPropId)));
    }
}

namespace TK_KolvexPresentation_impl {
namespace {

// Step 6 of adding and duplicating: caption (read after the hooks), data and image.
void fillNewListItem(TKE_CustomListView& lv, TKListItemHandle listItem, TK_Kolvex& item)
{
    lv.SetItemCaption(listItem, item.UserClassName());
    lv.SetItemData(listItem, &item);
    lv.SetItemImageIndex(listItem, item.ClassImageIndex());
    item.ListItem = listItem;
}

} // namespace
} // namespace TK_KolvexPresentation_impl

// Creates the object at the end of the collection, moves it to its place, numbers it, runs the
// hooks and then fills and selects its row. An insertIndex of -1 leaves the place to
// ListViewUI_AddFirst: front or end. A given sourceInstance supplies the content.
TK_Kolvex* TK_Kolvex::ListViewUI_AddItem(TKE_CustomListView* lv, TK_KolvexClass kolvexClass, qint32 insertIndex,
                                         const TK_Kolvex* sourceInstance)
{
    using namespace TK_KolvexPresentation_impl;
    if (!lv || !kolvexClass)
        return nullptr;
    // Checked before anything is created, so a bad index leaves the collection unchanged. With 3
    // items, -1 to 3 are accepted and 4 raises; 3 means behind the last item.
    if (insertIndex < -1 || insertIndex > FItems.size())
        RaiseListIndexError(insertIndex);
    InitKolvexClass(kolvexClass, 0);
    // Relies on InitKolvexClass having appended the new object as the last item.
    auto* item = static_cast<TK_Kolvex*>(FItems.last());
    if (sourceInstance)
        item->AssignClass(sourceInstance);
    if (item->UserClassName().isEmpty())
        item->SetUserClassName(QString());

    TKListItemHandle listItem = nullptr;
    if (insertIndex != -1 || ListViewUI_AddFirst()) {
        const qsizetype position = insertIndex != -1 ? insertIndex : 0;
        MoveItem(FItems.size() - 1, position);
        // Moving the item shifts those behind it, so the numbers are assigned afresh. The row is
        // inserted at the same position, which keeps list and collection in step.
        SetSortIDsByOrder();
        listItem = lv->InsertItemHandle(static_cast<int>(position));
    } else {
        // Appending leaves the other numbers valid. The size already counts the new item, so a
        // fourth item gets 4, and the number cannot be 0, which would hide the item.
        item->SortID = static_cast<qint32>(FItems.size());
        listItem = lv->InsertItemHandle(lv->ItemsCount());
    }
    item->AfterAddCollectionItem();
    item->AfterNewUserCollectionItem();

    fillNewListItem(*lv, listItem, *item);
    unselectAll(*lv);
    lv->SetItemSelected(listItem, true);
    return item;
}

// Copies the object of the first selected row, even if more rows are selected. The copy goes to
// the front or the end as ListViewUI_AddFirst says, not next to its source. Null is returned when
// nothing is selected or the row's data is no TK_Kolvex.
TK_Kolvex* TK_Kolvex::ListViewUI_DuplicateItem(TKE_CustomListView* lv, TK_KolvexClass kolvexClass,
                                               bool selectDuplicatedItem)
{
    using namespace TK_KolvexPresentation_impl;
    if (!lv || !kolvexClass)
        return nullptr;
    TKListItemHandle selected = firstSelected(*lv);
    const auto* source = selected ? ObjectAs<TK_Kolvex>(lv->ItemData(selected)) : nullptr;
    if (!source)
        return nullptr;
    InitKolvexClass(kolvexClass, 0);
    auto* item = static_cast<TK_Kolvex*>(FItems.last());
    item->AssignClass(source);

    TKListItemHandle listItem = nullptr;
    if (ListViewUI_AddFirst()) {
        MoveItem(FItems.size() - 1, 0);
        SetSortIDsByOrder();
        listItem = lv->InsertItemHandle(0);
    } else {
        item->SortID = static_cast<qint32>(FItems.size());
        listItem = lv->InsertItemHandle(lv->ItemsCount());
    }
    item->AfterAddCollectionItem();
    item->AfterNewUserCollectionItem();
    // Runs after the two hooks that an added item gets as well, so it can build on their results.
    item->AfterUserDuplicateCollectionItem();

    fillNewListItem(*lv, listItem, *item);
    // Unlike ListViewUI_AddItem, the selection stays as it was unless the caller asks for the
    // change.
    if (selectDuplicatedItem) {
        unselectAll(*lv);
        lv->SetItemSelected(listItem, true);
    }
    return item;
}

// Row numbers are passed on as collection positions, so the list must show the collection's items
// in collection order. ExchangeList does the reordering and reports where the moved block begins.
bool TK_Kolvex::ListViewUI_MoveItems(TKE_CustomListView* lv, qint32 destIdx)
{
    if (!lv)
        return false;
    TKOwned<TColl> positions(new TColl);
    for (int i = 0; i < lv->ItemsCount(); ++i) {
        if (!lv->ItemSelected(lv->ItemHandle(i)))
            continue;
        // A target that is itself among the moved rows cancels the whole move before anything has
        // changed.
        if (i == destIdx)
            return false;
        positions->Insert(new TInt32Obj(i));
    }
    qsizetype movedIndex = -1;
    if (!ExchangeList(destIdx, *positions, movedIndex))
        return false;
    // Numbers come before the rebuild so that the rows are made from the new state. The rebuild
    // replaces the rows and loses the selection, which is then restored on the moved block:
    // movedIndex 2 with three moved items selects rows 2, 3 and 4.
    SetSortIDsByOrder();
    ListViewUI_Build(lv);
    const qsizetype moved = positions->Count();
    for (qsizetype i = movedIndex; i < movedIndex + moved && i < lv->ItemsCount(); ++i)
        lv->SetItemSelected(lv->ItemHandle(static_cast<int>(i)), true);
    if (movedIndex >= 0 && movedIndex < lv->ItemsCount())
        lv->ScrollItemToTop(lv->ItemHandle(static_cast<int>(movedIndex)));
    return true;
}

bool TK_Kolvex::ListViewUI_DragItems(TKE_CustomListView* lv, qint32 x, qint32 y)
{
    if (!lv)
        return false;
    TKListItemHandle target = lv->ItemHandleAt(QPoint(x, y));
    if (!target)
        return false;
    qint32 destination = lv->ItemHandleIndex(target);
    if (destination < 0)
        return false;
    // The last row stands for the place behind it, since no row exists there to drop on. With 5
    // rows, a drop on row 4 gives destination 5, while a drop on row 3 stays 3.
    if (destination == lv->ItemsCount() - 1)
        ++destination;
    return ListViewUI_MoveItems(lv, destination);
}

bool TK_Kolvex::ListViewUI_UpItems(TKE_CustomListView* lv)
{
    if (!lv)
        return false;
    const int first = TK_KolvexPresentation_impl::firstSelectedIndex(*lv);
    // Covers both no selection (-1) and a selection that already starts at the top (0). Otherwise
    // the row above the first selected one is unselected and thus a valid target: first row 2
    // gives destination 1.
    if (first <= 0)
        return false;
    return ListViewUI_MoveItems(lv, first - 1);
}

bool TK_Kolvex::ListViewUI_DownItems(TKE_CustomListView* lv)
{
    if (!lv || TK_KolvexPresentation_impl::firstSelectedIndex(*lv) < 0)
        return false;
    const int unselected = lv->GetFirstUnSelectedIndex();
    if (unselected < 0)
        return false;
    // The destination is one past the unselected row, so that the block lands behind it: row 3
    // gives 4.
    return ListViewUI_MoveItems(lv, unselected + 1);
}

bool TK_Kolvex::ListViewUI_DeleteItems(TKE_CustomListView* lv)
{
    if (!lv)
        return false;
    bool deleted = false;
    // The numbering is repaired also when a hook raises after some items went.
    struct Renumber {
        TK_Kolvex& collection;
        // Held by reference so that the destructor sees the value at the time of leaving, not the
        // initial false.
        const bool& deleted;
        ~Renumber()
        {
            // Acts only while an exception is passing through; on the normal path the numbering is
            // done below, ahead of the final hook.
            if (deleted && std::uncaught_exceptions() > 0)
                collection.SetSortIDsByOrder();
        }
    } renumber{*this, deleted};

    // The index advances only past rows that stay, because a deletion moves the next row into the
    // same place. With rows 1 and 2 selected, deleting row 1 makes the former row 2 the new row 1,
    // which is examined next.
    int i = 0;
    while (i < lv->ItemsCount()) {
        TKListItemHandle item = lv->ItemHandle(i);
        if (!lv->ItemSelected(item)) {
            ++i;
            continue;
        }
        TKBaseObject* data = lv->ItemData(item);
        // The hook can refuse a single row, which then stays while the others are still handled.
        // It receives null for a row whose data is no TK_Kolvex.
        if (!BeforeUserDeleteCollectionItem(ObjectAs<TK_Kolvex>(data))) {
            ++i;
            continue;
        }
        // Frees the object only if this collection holds it; for other data just the row is
        // removed.
        if (auto* child = ObjectAs<TK_Object>(data); child && IndexOf(child) >= 0)
            FreeI(child);
        lv->DeleteItemHandle(item);
        deleted = true;
    }
    if (deleted) {
        // Renumbered first, so that the hook finds the remaining items with their new numbers.
        SetSortIDsByOrder();
        AfterUserDeleteCollectionItem();
    }
    return deleted;
}

void TK_Kolvex::ListViewUI_ExportItems(TKE_CustomListView* lv)
{
    if (!lv)
        return;
    // Stands outside the try block: if this hook raises, the closing hook is not run. Once it has
    // returned, AfterExportKolvexClass runs on success as well as on failure, and the exception is
    // passed on.
    BeforeExportKolvexClass();
    try {
        for (int i = 0; i < lv->ItemsCount(); ++i) {
            TKListItemHandle item = lv->ItemHandle(i);
            if (!lv->ItemSelected(item))
                continue;
            if (auto* object = ObjectAs<TK_Kolvex>(lv->ItemData(item)))
                object->ExportKolvexClass();
        }
    } catch (...) {
        AfterExportKolvexClass();
        throw;
    }
    AfterExportKolvexClass();
}

void TK_Kolvex::AfterNewUserCollectionItem()
{
    // Reaches the new item's sub-objects too, so parts that came with a copied source also get the
    // hook.
    ProcessClass(TK_KolvexClass::Of<TK_Kolvex>(), [](TK_Kolvex* object) { object->AfterUserAddCollectionItem(); });
}

// ---------------------------------------------------------------------------------------------
// Tab lists

void TK_Kolvex::TabList_AddListItem(TStringList& list, const QString& caption, qint32 imageIndex)
{
    // An entry is the image index, a tab and the caption. The index is cut to 16 unsigned bits, so
    // -1 is written as 65535.
    list.Add(QString::number(static_cast<quint16>(imageIndex)) + u'\t' + caption);
}

void TK_Kolvex::TabList_GetListItem(const QString& entry, QString& caption, qint32& imageIndex)
{
    // Splits at the first tab, so a caption may contain further tabs. Without a tab the whole
    // entry is the caption; an unreadable number gives image -1 but keeps the caption.
    const qsizetype tab = entry.indexOf(u'\t');
    if (tab < 0) {
        caption = entry;
        imageIndex = -1;
        return;
    }
    caption = entry.mid(tab + 1);
    bool ok = false;
    const qint32 number = entry.left(tab).toInt(&ok);
    imageIndex = ok ? number : -1;
}

// Fills the entries and returns the index of the one for dataSource. An empty dataSource gives 0.
// By name, the caption must match exactly, and a miss gives -1. Otherwise the text in square
// brackets is compared, and a missing source is appended as an entry of its own, so it can still
// be selected.
qint32 TK_Kolvex::TabList_BuildList(TK_Kolvex* propKolvex, qint32 propId, qint32 defaultImageIndex,
                                    TSelectTableOptions selectTableOptions, TStringList* list,
                                    const QString& dataSource, QString& fullDataSourceName)
{
    fullDataSourceName.clear();
    TStringList temporary;
    TStringList& entries = list ? *list : temporary;
    entries.BeginUpdate();
    try {
        TabList_AddListItems(propKolvex, propId, entries);
    } catch (...) {
        entries.EndUpdate();
        throw;
    }
    entries.EndUpdate();

    qint32 index = -1;
    if (dataSource.isEmpty()) {
        index = 0;
    } else if (selectTableOptions.testFlag(tselt_ByName)) {
        for (qsizetype i = 0; i < entries.Count(); ++i) {
            QString caption;
            qint32 image = -1;
            TabList_GetListItem(entries[i], caption, image);
            if (caption == dataSource) {
                index = static_cast<qint32>(i);
                break;
            }
        }
    } else {
        for (qsizetype i = 0; i < entries.Count(); ++i) {
            if (ExtractBracketed(entries[i], u'[', u']') == dataSource) {
                index = static_cast<qint32>(i);
                break;
            }
        }
        if (index < 0) {
            TabList_AddListItem(entries, u'[' + dataSource + u']', defaultImageIndex);
            index = static_cast<qint32>(entries.Count() - 1);
        }
    }
    // An empty dataSource gives index 0 even for an empty list; the test then leaves the name
    // empty. The name is the entire entry, with image number and tab.
    if (index >= 0 && index < entries.Count())
        fullDataSourceName = entries[index];
    return index;
}

qint32 TK_Kolvex::TabList_BuildListView(TK_Kolvex* propKolvex, qint32 propId, qint32 defaultImageIndex,
                                        TSelectTableOptions selectTableOptions, TKE_CustomListView* lv,
                                        const QString& dataSource)
{
    TStringList entries;
    QString fullDataSourceName;
    const qint32 index = TabList_BuildList(propKolvex, propId, defaultImageIndex, selectTableOptions, &entries,
                                           dataSource, fullDataSourceName);
    // The index is worked out even without a list view.
    if (!lv)
        return index;
    TKListViewItemsUpdate update(*lv);
    // Rows are appended in entry order without clearing the view, so the returned index matches a
    // row number only if the view was empty before.
    for (qsizetype i = 0; i < entries.Count(); ++i) {
        QString caption;
        qint32 image = -1;
        TabList_GetListItem(entries[i], caption, image);
        TKListItemHandle item = lv->InsertItemHandle(lv->ItemsCount());
        lv->SetItemCaption(item, caption);
        lv->SetItemImageIndex(item, image);
    }
    return index;
}
