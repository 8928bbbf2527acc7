/*
 * Stands in for a tree view and a list view in memory, so tests can check what presentation code
 * asks of them without real controls. Tree calls turn a handle into a numeric id, append a text
 * line to Calls, and then change or read the node table. The line is written first, so it shows a
 * node's caption as it was before the change. List calls find the item behind a handle by
 * searching the owned items, and keep counters instead of a call log. A bad handle is reported as
 * a non-fatal test failure, after which a fallback value lets the test run on.
 */
#include "tests/core/model/TK_KolvexPresentation_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace TK_KolvexPresentation_fixture {
namespace {

// The handle is the id itself stored in a pointer-sized value, so it must never be dereferenced.
// Ids start at 1, which keeps a null handle free to mean "no node".
TKTreeNodeHandle handleOf(int id)
{
    return reinterpret_cast<TKTreeNodeHandle>(quintptr(id));
}

} // namespace
} // namespace TK_KolvexPresentation_fixture

// ---------------------------------------------------------------------------------------------
// RecordingTreeViewHandler

int RecordingTreeViewHandler::IdOf(TKTreeNodeHandle handle, const char* operation)
{
    // Reverses handleOf.
    const int id = int(reinterpret_cast<quintptr>(handle));
    if (!FNodes.contains(id)) {
        ADD_FAILURE() << operation << " on a node that does not exist (" << id << ")";
        // 0 is never a key in FNodes. Callers that write through FNodes[id] test for it first,
        // because operator[] would insert a default node under key 0. With Parent 0 that node
        // would be its own child, and ShapeBelow would recurse without end.
        return 0;
    }
    return id;
}

QString RecordingTreeViewHandler::Name(int id) const
{
    return FNodes.contains(id) ? FNodes.value(id).Caption : QStringLiteral("-");
}

// Unlike the handler's operations, this neither records a call nor fails the test for an unknown
// handle, so a test can use it to check that a node is gone. The pointer leads into FNodes; don't
// keep it past a change to the tree.
const RecordingTreeViewHandler::TNode* RecordingTreeViewHandler::NodeOf(TKTreeNodeHandle handle) const
{
    const auto it = FNodes.constFind(int(reinterpret_cast<quintptr>(handle)));
    return it == FNodes.cend() ? nullptr : &it.value();
}

QString RecordingTreeViewHandler::ShapeBelow(int parent) const
{
    QStringList parts;
    // The map iterates by id, which gives creation order. With 1 = A, 2 = B and 3 = A1 under 1,
    // the scan for parent 0 meets A, recurses to get "A1", then meets B: "A(A1) B".
    for (auto it = FNodes.cbegin(); it != FNodes.cend(); ++it) {
        if (it->Parent != parent)
            continue;
        const QString below = ShapeBelow(it.key());
        parts.append(below.isEmpty() ? it->Caption : it->Caption + u'(' + below + u')');
    }
    return parts.join(u' ');
}

QString RecordingTreeViewHandler::Shape() const
{
    return ShapeBelow(0);
}

void RecordingTreeViewHandler::Reset()
{
    FNodes.clear();
    Calls.clear();
    UpdateDepth = 0;
    // Handles from before a Reset must be dropped: ids restart at 1, so an old handle 1 would name
    // the first new node.
    FNextId = 1;
}

QStringList RecordingTreeViewHandler::TakeCalls()
{
    return std::exchange(Calls, {});
}

void RecordingTreeViewHandler::Remove(int id)
{
    // The children are collected before any is removed, because the recursion changes FNodes and
    // would upset a running iteration.
    QList<int> children;
    for (auto it = FNodes.cbegin(); it != FNodes.cend(); ++it) {
        if (it->Parent == id)
            children.append(it.key());
    }
    for (int child : children)
        Remove(child);
    FNodes.remove(id);
}

void RecordingTreeViewHandler::BeginUpdate()
{
    ++UpdateDepth;
    Calls.append(QStringLiteral("BeginUpdate"));
}

void RecordingTreeViewHandler::EndUpdate()
{
    --UpdateDepth;
    Calls.append(QStringLiteral("EndUpdate"));
}

TKTreeNodeHandle RecordingTreeViewHandler::Add(TK_Kolvex* kolvexClass, TKTreeNodeHandle parentNode, const QString& name,
                                               qint32 imageIndex, qint32 stateIndex, bool hasChildren)
{
    // A null parent means top level and is accepted. An unknown parent fails the test, and the
    // node then lands at top level too, since IdOf returns 0.
    const int parent = parentNode ? IdOf(parentNode, "Add") : 0;
    Calls.append(QStringLiteral("Add %1 under %2 image %3 state %4 children %5")
                     .arg(name, Name(parent))
                     .arg(imageIndex)
                     .arg(stateIndex)
                     .arg(int(hasChildren)));
    TNode node;
    node.Object = kolvexClass;
    node.Parent = parent;
    node.Caption = name;
    node.Image = imageIndex;
    node.State = stateIndex;
    node.HasChildren = hasChildren;
    const int id = FNextId++;
    FNodes.insert(id, node);
    return TK_KolvexPresentation_fixture::handleOf(id);
}

void RecordingTreeViewHandler::Delete(TKTreeNodeHandle node)
{
    const int id = IdOf(node, "Delete");
    // The name has to be read before Remove, while the node still has a caption.
    Calls.append(QStringLiteral("Delete ") + Name(id));
    Remove(id);
}

void RecordingTreeViewHandler::DeleteChildren(TKTreeNodeHandle node)
{
    const int id = IdOf(node, "DeleteChildren");
    Calls.append(QStringLiteral("DeleteChildren ") + Name(id));
    QList<int> children;
    for (auto it = FNodes.cbegin(); it != FNodes.cend(); ++it) {
        if (it->Parent == id)
            children.append(it.key());
    }
    for (int child : children)
        Remove(child);
}

void RecordingTreeViewHandler::Expand(TKTreeNodeHandle node, bool recurse)
{
    const int id = IdOf(node, "Expand");
    Calls.append(QStringLiteral("Expand %1 %2").arg(Name(id)).arg(int(recurse)));
    // The recurse flag is only recorded; descendants keep their own Expanded value.
    if (id)
        FNodes[id].Expanded = true;
}

void RecordingTreeViewHandler::Collapse(TKTreeNodeHandle node, bool recurse)
{
    const int id = IdOf(node, "Collapse");
    Calls.append(QStringLiteral("Collapse %1 %2").arg(Name(id)).arg(int(recurse)));
    if (id)
        FNodes[id].Expanded = false;
}

void RecordingTreeViewHandler::Select(TKTreeNodeHandle node, bool value)
{
    const int id = IdOf(node, "Select");
    Calls.append(QStringLiteral("Select %1 %2").arg(Name(id)).arg(int(value)));
    // Selecting one node leaves the others as they are, so several can be selected at once.
    if (id)
        FNodes[id].Selected = value;
}

bool RecordingTreeViewHandler::IsSelected(TKTreeNodeHandle node)
{
    const int id = IdOf(node, "IsSelected");
    Calls.append(QStringLiteral("IsSelected ") + Name(id));
    return id && FNodes.value(id).Selected;
}

bool RecordingTreeViewHandler::IsExpanded(TKTreeNodeHandle node)
{
    const int id = IdOf(node, "IsExpanded");
    // Queries are logged as well, so they show up among the lines TakeCalls returns.
    Calls.append(QStringLiteral("IsExpanded ") + Name(id));
    return id && FNodes.value(id).Expanded;
}

void RecordingTreeViewHandler::SetCaption(TKTreeNodeHandle node, const QString& caption)
{
    const int id = IdOf(node, "SetCaption");
    Calls.append(QStringLiteral("SetCaption %1 %2").arg(Name(id), caption));
    if (id)
        FNodes[id].Caption = caption;
}

void RecordingTreeViewHandler::SetImageIndex(TKTreeNodeHandle node, qint32 idx)
{
    const int id = IdOf(node, "SetImageIndex");
    Calls.append(QStringLiteral("SetImageIndex %1 %2").arg(Name(id)).arg(idx));
    if (id)
        FNodes[id].Image = idx;
}

void RecordingTreeViewHandler::SetStateIndex(TKTreeNodeHandle node, qint32 idx)
{
    const int id = IdOf(node, "SetStateIndex");
    Calls.append(QStringLiteral("SetStateIndex %1 %2").arg(Name(id)).arg(idx));
    if (id)
        FNodes[id].State = idx;
}

void RecordingTreeViewHandler::SetHasChildren(TKTreeNodeHandle node, bool value)
{
    const int id = IdOf(node, "SetHasChildren");
    Calls.append(QStringLiteral("SetHasChildren %1 %2").arg(Name(id)).arg(int(value)));
    if (id)
        FNodes[id].HasChildren = value;
}

void RecordingTreeViewHandler::AsTopItem(TKTreeNodeHandle node)
{
    Calls.append(QStringLiteral("AsTopItem ") + Name(IdOf(node, "AsTopItem")));
}

TK_Kolvex* RecordingTreeViewHandler::FindVisibleDefaultClass()
{
    Calls.append(QStringLiteral("FindVisibleDefaultClass"));
    // Only the top-level node with the lowest id is asked; if it has no object the result is null,
    // and later nodes are not tried.
    for (auto it = FNodes.cbegin(); it != FNodes.cend(); ++it) {
        if (it->Parent == 0)
            return it->Object ? it->Object->TreeViewUI_DefaultClass() : nullptr;
    }
    return nullptr;
}

void RecordingTreeViewHandler::GetStateIndexes()
{
    Calls.append(QStringLiteral("GetStateIndexes"));
}

TK_Kolvex* RecordingTreeViewHandler::SelectedObjectClass(TK_KolvexClass objectClass)
{
    Calls.append(QStringLiteral("SelectedObjectClass"));
    // With several matches, the node created first wins.
    for (const TNode& node : std::as_const(FNodes)) {
        if (node.Selected && node.Object && node.Object->InheritsFrom(objectClass.Descriptor()))
            return node.Object;
    }
    return nullptr;
}

void RecordingTreeViewHandler::MoveTo(TKTreeNodeHandle source, TKTreeNodeHandle destination,
                                      TKolvexNodeAttachMode mode)
{
    const int from = IdOf(source, "MoveTo");
    const int to = destination ? IdOf(destination, "MoveTo") : 0;
    // Only the request is recorded, with the mode as its integer value. Parents stay unchanged,
    // and so does Shape.
    Calls.append(QStringLiteral("MoveTo %1 %2 %3").arg(Name(from), Name(to)).arg(int(mode)));
}

QPoint RecordingTreeViewHandler::ScreenPosition(TKTreeNodeHandle node)
{
    const int id = IdOf(node, "ScreenPosition");
    Calls.append(QStringLiteral("ScreenPosition ") + Name(id));
    // Gives every live node its own predictable point: id 3 yields (30, 7).
    return QPoint(id * 10, 7);
}

// ---------------------------------------------------------------------------------------------
// FakeListView

FakeListView::TItem& FakeListView::Get(TKListItemHandle item) const
{
    auto* raw = reinterpret_cast<TItem*>(item);
    // Compares addresses only, so a stale handle is not dereferenced before it has been found in
    // the list.
    const bool listed = std::any_of(FItems.cbegin(), FItems.cend(), [raw](const auto& i) { return i.get() == raw; });
    if (!listed) {
        ADD_FAILURE() << "a list item that is not in the list";
        // The dummy is static because a reference is returned; it is shared by all failed lookups.
        static TItem dummy;
        return dummy;
    }
    return *raw;
}

TKListItemHandle FakeListView::ItemHandle(int index) const
{
    if (index < 0 || index >= ItemsCount())
        return nullptr;
    return reinterpret_cast<TKListItemHandle>(FItems.at(size_t(index)).get());
}

int FakeListView::ItemHandleIndex(TKListItemHandle item) const
{
    for (int i = 0; i < ItemsCount(); ++i) {
        if (ItemHandle(i) == item)
            return i;
    }
    return -1;
}

TKListItemHandle FakeListView::InsertItemHandle(int index)
{
    // An index out of range appends: with 3 items, both -1 and 9 become 3.
    if (index < 0 || index > ItemsCount())
        index = ItemsCount();
    // Items are held through unique_ptr, so their addresses, and with them the handles, survive
    // when the vector grows or shifts.
    FItems.insert(FItems.begin() + index, std::make_unique<TItem>());
    return ItemHandle(index);
}

void FakeListView::DeleteItemHandle(TKListItemHandle item)
{
    const int index = ItemHandleIndex(item);
    if (index < 0) {
        ADD_FAILURE() << "deleting a list item that is not in the list";
        return;
    }
    FItems.erase(FItems.begin() + index);
}

void FakeListView::ClearItems()
{
    ++Clears;
    FItems.clear();
}

TKListItemHandle FakeListView::ItemHandleAt(const QPoint& clientPoint) const
{
    // Negative y is ruled out first, since -5 / 10 truncates to 0 and would hit the first row. y =
    // 25 gives row 2; below the last row ItemHandle returns null.
    return clientPoint.y() < 0 ? nullptr : ItemHandle(clientPoint.y() / 10);
}

void FakeListView::BeginItemsUpdate()
{
    ++UpdateDepth;
}

void FakeListView::EndItemsUpdate()
{
    --UpdateDepth;
    // Counts inner brackets too: two nested pairs add 2.
    ++Updates;
}

void FakeListView::ScrollItemToTop(TKListItemHandle item)
{
    // Stores -1 for an item that is not listed, without failing the test.
    TopIndex = ItemHandleIndex(item);
}

// Looks for the first unselected item after the last selected one, not from the top. With 0 and 2
// selected out of 5, the result is 3, not 1. It is -1 when nothing is selected or when the last
// item is.
int FakeListView::GetFirstUnSelectedIndex() const
{
    int last = -1;
    for (int i = 0; i < ItemsCount(); ++i) {
        if (At(i).Selected)
            last = i;
    }
    if (last < 0)
        return -1;
    for (int i = last; i < ItemsCount(); ++i) {
        if (!At(i).Selected)
            return i;
    }
    return -1;
}

QStringList FakeListView::Captions() const
{
    QStringList captions;
    for (const auto& item : FItems)
        captions.append(item->Caption);
    return captions;
}

QList<int> FakeListView::SelectedIndexes() const
{
    QList<int> indexes;
    for (int i = 0; i < ItemsCount(); ++i) {
        if (At(i).Selected)
            indexes.append(i);
    }
    return indexes;
}

void FakeListView::SelectIndexes(const QList<int>& indexes)
{
    // Replaces the whole selection: items not named are deselected, and indexes outside the list
    // have no effect.
    for (int i = 0; i < ItemsCount(); ++i)
        FItems.at(size_t(i))->Selected = indexes.contains(i);
}
