/*
 * Fills a tree widget from texts, collection objects or a separate tree structure, and reads
 * nodes, selection and expansion back from it. Nodes made here carry an image index and either a
 * plain data address or an object; a delegate draws image columns and shows hints for cut-off
 * texts. Single nodes join the list through Attach, while a whole tree is built detached and added
 * in one step. Searches and expansion work on a pre-order walk, so the first match is the topmost
 * one. Columns have to be added before values are put into them.
 */
#include "ui/grid/KolvexCxTreeList.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtGui/QHelpEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QToolTip>

#include <algorithm>
#include <vector>

namespace KolvexCxTreeList_impl {
namespace {

// A dynamic_cast to void* yields the address of the complete object, which can differ from the
// base pointer under multiple inheritance. The object must therefore still be alive when this
// runs.
void* dataAddressOf(TKBaseObject* object)
{
    return object ? dynamic_cast<void*>(object) : nullptr;
}

// The item type stands in for a runtime type check, so the static_cast holds only while no other
// item class uses NodeType. Null and items of another type give null.
TKolvexCxTreeListNode* nodeOf(QTreeWidgetItem* item)
{
    return item && item->type() == TKolvexCxTreeListNode::NodeType ? static_cast<TKolvexCxTreeListNode*>(item)
                                                                    : nullptr;
}

// Cells without the focus rectangle, image columns drawn as images, and a hint with the whole
// text of a cell that does not show it all.
class TTreeListDelegate : public QStyledItemDelegate {
public:
    // The list is also the parent of the delegate and deletes it, so FList stays valid for the
    // delegate's whole life.
    explicit TTreeListDelegate(TKolvexCxTreeList* list)
        : QStyledItemDelegate(list)
        , FList(list)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem cell(option);
        cell.state &= ~QStyle::State_HasFocus;
        if (!FList->IsImageColumn(index.column())) {
            QStyledItemDelegate::paint(painter, cell, index);
            return;
        }
        // This call fills in text and icon from the model, so both are cleared after it. The style
        // then draws only the background and the selection, and the image is painted on top.
        initStyleOption(&cell, index);
        cell.text.clear();
        cell.icon = QIcon();
        cell.features &= ~QStyleOptionViewItem::HasDisplay;
        const QWidget* widget = cell.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
        const int image = FList->ImageOfValue(index.column(), index.data(Qt::DisplayRole));
        if (image >= 0 && FList->Images()) {
            const QPixmap pixmap = FList->Images()->Pixmap(image);
            // Centres the image in the row: a height of 20 and a pixmap of 16 leave 2 pixels above
            // it.
            const int top = option.rect.top() + (option.rect.height() - pixmap.height()) / 2;
            painter->drawPixmap(option.rect.left() + 2, top, pixmap);
        }
    }

    // Rows are high enough for the images, whichever column shows them.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // The list uses uniform row heights, so the view takes one measured height for all rows.
        // Making only cells with an image taller would not be reliable. A text height of 15 with
        // images of 16 gives 18.
        if (FList->Images())
            size.setHeight(std::max(size.height(), FList->Images()->Height() + 2));
        return size;
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event->type() != QEvent::ToolTip || FList->IsImageColumn(index.column()))
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        const QString text = index.data(Qt::DisplayRole).toString();
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        // The size hint is the width the content wants, not the width it has: 180 wanted in a
        // column of 120 shows the hint, 100 does not.
        const int needed = QStyledItemDelegate::sizeHint(cell, index).width();
        if (!text.isEmpty() && needed > option.rect.width()) {
            QToolTip::showText(event->globalPos(), text, view);
            return true;
        }
        // Removes a hint left over from a neighbouring cell. Returning true marks the event as
        // handled here.
        QToolTip::hideText();
        event->ignore();
        return true;
    }

private:
    TKolvexCxTreeList* FList;
};

} // namespace
} // namespace KolvexCxTreeList_impl

// ---------------------------------------------------------------------------------------------
// TKolvexCxTreeListNode

TKolvexCxTreeListNode::TKolvexCxTreeListNode()
    : QTreeWidgetItem(NodeType)
{
}

// A bare address says nothing about its type, so the object pointer is dropped; otherwise the node
// could keep an object that no longer belongs to its data.
void TKolvexCxTreeListNode::SetData(void* data)
{
    FData = data;
    FObject = nullptr;
}

// Keeps both pointers on the same object. The previous object is only forgotten, not deleted, and
// null clears both.
void TKolvexCxTreeListNode::SetObject(TKBaseObject* object)
{
    FObject = object;
    FData = KolvexCxTreeList_impl::dataAddressOf(object);
}

void TKolvexCxTreeListNode::SetImageIndex(int index)
{
    FImageIndex = index;
    // The index lives in a member outside the item's own data, so the view has to be told about
    // the change explicitly.
    emitDataChanged();
}

bool TKolvexCxTreeListNode::HasChildren() const
{
    return childCount() > 0 || childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
}

// True shows the expand sign even on a node without children, for example before they are loaded.
// False only returns to the default policy: a node that has children still reports them in
// HasChildren.
void TKolvexCxTreeListNode::SetHasChildren(bool value)
{
    setChildIndicatorPolicy(value ? QTreeWidgetItem::ShowIndicator : QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

TKolvexCxTreeListNode* TKolvexCxTreeListNode::Parent() const
{
    return KolvexCxTreeList_impl::nodeOf(parent());
}

TKolvexCxTreeListNode* TKolvexCxTreeListNode::Item(int index) const
{
    return KolvexCxTreeList_impl::nodeOf(child(index));
}

TKolvexCxTreeList* TKolvexCxTreeListNode::TreeList() const
{
    return qobject_cast<TKolvexCxTreeList*>(treeWidget());
}

QVariant TKolvexCxTreeListNode::data(int column, int role) const
{
    // The icon is looked up on every query instead of being stored, so a new image list on the
    // tree takes effect without touching the nodes. A node that is not in a list yet falls through
    // to the base class.
    if (column == 0 && role == Qt::DecorationRole && FImageIndex >= 0) {
        const TKolvexCxTreeList* list = TreeList();
        if (list && list->Images())
            return list->Images()->Icon(FImageIndex);
    }
    return QTreeWidgetItem::data(column, role);
}

// ---------------------------------------------------------------------------------------------
// TKolvexCxTreeList: set-up

TKolvexCxTreeList::TKolvexCxTreeList(QWidget* parent)
    : QTreeWidget(parent)
{
    // A new QTreeWidget starts with one column. Without this reset the first appended column would
    // get index 1 instead of 0.
    setColumnCount(0);
    setUniformRowHeights(true);
    setItemDelegate(new KolvexCxTreeList_impl::TTreeListDelegate(this));
    SetImages(GlobalImageList(kil_PropertyImages));
}

void TKolvexCxTreeList::SetImages(TKolvexImageList* images)
{
    // Null is allowed and turns images off, as the delegate and the nodes test for a list before
    // they draw. The icon size then keeps its last value.
    FImages = images;
    if (images)
        setIconSize(QSize(images->Width(), images->Height()));
    viewport()->update();
}

void TKolvexCxTreeList::AlignMargins(QWidget* AParent, int Left, int Top, int Right, int Bottom)
{
    setParent(AParent);
    SetAlignMargins(this, alClient, Left, Top, Right, Bottom);
}

void TKolvexCxTreeList::SimpleView()
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setSectionsMovable(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
}

// The new index is the old column count, so a list with 2 columns returns 2. A width of -1 leaves
// the default width.
int TKolvexCxTreeList::AppendColumn(const QString& caption, int width)
{
    const int column = columnCount();
    setColumnCount(column + 1);
    headerItem()->setText(column, caption);
    if (width != -1)
        setColumnWidth(column, width);
    // Grows the type list along with the columns, so that it has an entry for every column
    // appended here and AddColumn can write to it by index.
    FValueTypes.resize(column + 1, QMetaType::UnknownType);
    return column;
}

int TKolvexCxTreeList::AddColumn(const QString& ColumnCaption, int ColumnWidth, QMetaType::Type ColumnValueType)
{
    const int column = AppendColumn(ColumnCaption, ColumnWidth);
    FValueTypes[column] = ColumnValueType;
    return column;
}

int TKolvexCxTreeList::AddColumn(quint16 ColumnCaption, int ColumnWidth, QMetaType::Type ColumnValueType)
{
    return AddColumn(MessageText(ColumnCaption), ColumnWidth, ColumnValueType);
}

int TKolvexCxTreeList::AddColumn(quint16 ColumnCaption, int ColumnWidth, TKolvexColumnSortOrder ColumnSortType)
{
    const int column = AppendColumn(MessageText(ColumnCaption), ColumnWidth);
    // Without an order the current sorting stays as it is; of several columns added with an order,
    // the last one decides. Once sorting is on, filling a cell can move its row, so keep node
    // pointers rather than row numbers.
    if (ColumnSortType != kcso_None) {
        setSortingEnabled(true);
        sortByColumn(column, ColumnSortType == kcso_Ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    }
    return column;
}

int TKolvexCxTreeList::AddImageColumn(const QString& ColumnCaption, int ColumnWidth, const QList<int>& Images)
{
    const int column = AppendColumn(ColumnCaption, ColumnWidth);
    FImageColumns.insert(column, Images);
    return column;
}

int TKolvexCxTreeList::AddImageColumn(quint16 ColumnCaption, int ColumnWidth, const QList<int>& Images)
{
    return AddImageColumn(MessageText(ColumnCaption), ColumnWidth, Images);
}

void TKolvexCxTreeList::ChangeColumnName(int ColumnIndex, const QString& ColumnCaption)
{
    if (ColumnIndex >= 0 && ColumnIndex < columnCount())
        headerItem()->setText(ColumnIndex, ColumnCaption);
}

void TKolvexCxTreeList::ChangeColumnName(int ColumnIndex, quint16 ColumnCaption)
{
    ChangeColumnName(ColumnIndex, MessageText(ColumnCaption));
}

QMetaType::Type TKolvexCxTreeList::ColumnValueType(int column) const
{
    return FValueTypes.value(column, QMetaType::UnknownType);
}

// The cell value is a position in the column's image list, not an image index itself. With the
// images {7, 9} the value 1 gives 9; the value 2, a negative number, a text that is no number or
// an invalid value gives -1, and so does a column without images.
int TKolvexCxTreeList::ImageOfValue(int column, const QVariant& value) const
{
    const auto it = FImageColumns.constFind(column);
    if (it == FImageColumns.cend() || !value.isValid())
        return -1;
    bool ok = false;
    const int k = value.toInt(&ok);
    return ok && k >= 0 && k < it->size() ? it->at(k) : -1;
}

int TKolvexCxTreeList::PrepareAsListBox(quint16 ColumnCaption, TKolvexColumnSortOrder ColumnSortType)
{
    const int column = AddColumn(ColumnCaption, -1, ColumnSortType);
    header()->setStretchLastSection(true);
    header()->setSectionResizeMode(column, QHeaderView::Stretch);
    setRootIsDecorated(false);
    // The constructor has set the property images, so a plain list box has to switch them off
    // again.
    SetImages(nullptr);
    SimpleView();
    return column;
}

int TKolvexCxTreeList::PrepareAsCheckListBox(quint16 ColumnCaption, TKolvexColumnSortOrder ColumnSortType)
{
    const int column = PrepareAsListBox(ColumnCaption, ColumnSortType);
    // From here on PrepareTopNode gives new top nodes a check box; the loop below catches up on
    // the rows that already exist.
    FCheckGroup = true;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = topLevelItem(i);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Qt draws a box only once a check state has been set, the flag alone is not enough. A
        // state that is already there is kept.
        if (item->data(0, Qt::CheckStateRole).isNull())
            item->setCheckState(0, Qt::Unchecked);
    }
    return column;
}

// Calls may be nested, and only the outermost pair acts: after two calls the first EndUpdate
// leaves the list frozen and the second one releases it. Signals of the list raised in between are
// lost, not delivered later.
void TKolvexCxTreeList::BeginUpdate()
{
    if (FUpdateCount++ == 0) {
        setUpdatesEnabled(false);
        // Remembers whether the caller had already blocked the signals, so that EndUpdate does not
        // unblock them behind its back.
        FSignalsWereBlocked = blockSignals(true);
    }
}

void TKolvexCxTreeList::EndUpdate()
{
    // The test for a positive count makes a surplus call harmless to the balance of later pairs.
    if (FUpdateCount > 0 && --FUpdateCount == 0) {
        blockSignals(FSignalsWereBlocked);
        setUpdatesEnabled(true);
    }
}

// ---------------------------------------------------------------------------------------------
// Filling

TKolvexCxTreeListNode* TKolvexCxTreeList::AddNode(TKolvexCxTreeListNode* parent)
{
    auto* node = new TKolvexCxTreeListNode();
    Attach(node, parent);
    return node;
}

TKolvexCxTreeListNode* TKolvexCxTreeList::AddItem()
{
    return AddNode(nullptr);
}

TKolvexCxTreeListNode* TKolvexCxTreeList::AddListBoxText(const QString& Value)
{
    TKolvexCxTreeListNode* node = AddNode(nullptr);
    node->SetText(0, Value);
    return node;
}

// A null item still adds a row, one without text and object.
TKolvexCxTreeListNode* TKolvexCxTreeList::AddListBoxItem(TK_Kolvex* CollectionItem)
{
    TKolvexCxTreeListNode* node = AddNode(nullptr);
    if (CollectionItem) {
        node->SetText(0, CollectionItem->CollectionItemListBoxText());
        node->SetObject(CollectionItem);
    }
    return node;
}

void TKolvexCxTreeList::AddListBoxItems(const TK_Kolvex* CollectionClass)
{
    TKolvexCxTreeListUpdate update(*this);
    // Deletes all nodes, so node pointers from before this call are no longer valid. A null
    // collection leaves the list empty.
    clear();
    if (!CollectionClass)
        return;
    for (qsizetype i = 0; i < CollectionClass->Count(); ++i) {
        if (TK_Kolvex* item = CollectionClass->CollectionItemClass(i))
            AddListBoxItem(item);
    }
}

// The position in Properties is the column: {5, 2} puts property 5 into column 0 and property 2
// into column 1. Without an object or properties the node is still added, but stays blank and
// carries no object.
TKolvexCxTreeListNode* TKolvexCxTreeList::AddChildKolvexClass(TKolvexCxTreeListNode* Parent, TK_Kolvex* KolvexClass,
                                                              const QList<quint8>& Properties)
{
    TKolvexCxTreeListNode* node = AddNode(Parent);
    if (!KolvexClass || Properties.isEmpty())
        return node;
    for (int i = 0; i < Properties.size(); ++i)
        node->SetValue(i, KolvexClass->GetPropertyValueVariant(Properties.at(i)));
    node->SetObject(KolvexClass);
    node->SetImageIndex(KolvexClass->ClassImageIndex());
    return node;
}

void TKolvexCxTreeList::BuildFromKolvexTree(const TKClass_KolvexTree* KolvexTree,
                                            TKolvexTreeBuildOptions KolvexTreeBuildOptions)
{
    TKolvexCxTreeListUpdate update(*this);
    clear();
    if (!KolvexTree || !KolvexTree->Items())
        return;
    // Each subtree is built before it joins the list, and all join in one step.
    const TKClass_KolvexTreeNodes* nodes = KolvexTree->Items();
    QList<QTreeWidgetItem*> tops;
    tops.reserve(nodes->Count());
    for (qsizetype i = 0; i < nodes->Count(); ++i) {
        if (const TKClass_KolvexTreeNode* node = nodes->Node(i)) {
            TKolvexCxTreeListNode* top = MakeSubtree(node, KolvexTreeBuildOptions);
            // These nodes do not pass through Attach, so their check boxes are prepared here.
            PrepareTopNode(top);
            tops.append(top);
        }
    }
    addTopLevelItems(tops);
}

// Adds the tree node with everything below it, whereas AddKolvexTreeNode adds the node alone.
TKolvexCxTreeListNode* TKolvexCxTreeList::AddKolvexTreeNodeClass(const TKClass_KolvexTreeNode* KolvexTreeNode,
                                                                 TKolvexCxTreeListNode* ParentNode,
                                                                 TKolvexTreeBuildOptions KolvexTreeBuildOptions)
{
    if (!KolvexTreeNode)
        return nullptr;
    TKolvexCxTreeListNode* node = MakeSubtree(KolvexTreeNode, KolvexTreeBuildOptions);
    Attach(node, ParentNode);
    return node;
}

TKolvexCxTreeListNode* TKolvexCxTreeList::AddKolvexTreeNode(const TKClass_KolvexTreeNode* KolvexTreeNode,
                                                            TKolvexCxTreeListNode* ParentNode,
                                                            TKolvexTreeBuildOptions KolvexTreeBuildOptions)
{
    if (!KolvexTreeNode)
        return nullptr;
    TKolvexCxTreeListNode* node = MakeNode(KolvexTreeNode, KolvexTreeBuildOptions);
    Attach(node, ParentNode);
    return node;
}

TKolvexCxTreeListNode* TKolvexCxTreeList::MakeNode(const TKClass_KolvexTreeNode* KolvexTreeNode,
                                                   TKolvexTreeBuildOptions KolvexTreeBuildOptions) const
{
    auto* node = new TKolvexCxTreeListNode();
    const QString text = KolvexTreeNode->Text();
    // The CAS option has an effect only together with the name descriptor option; without the
    // latter the whole text goes into column 0.
    if (!KolvexTreeBuildOptions.testFlag(ktbo_NameDescriptor)) {
        node->SetText(0, text);
    } else {
        node->SetText(0, StrBeforeTab(text, u'['));
        const QString bracketed = ExtractBracketed(text, u'[', u']');
        if (KolvexTreeBuildOptions.testFlag(ktbo_CASNumber)) {
            // Only the first bar separates: "a|b|c" gives "a" in column 1 and "b|c" in column 2.
            // Without a bar everything goes into column 1 and column 2 is emptied.
            const qsizetype bar = bracketed.indexOf(u'|');
            node->SetText(1, bar < 0 ? bracketed : bracketed.left(bar));
            node->SetText(2, bar < 0 ? QString() : bracketed.mid(bar + 1));
        } else {
            node->SetText(1, bracketed);
        }
    }
    node->SetImageIndex(KolvexTreeNode->ClassImageIndex());
    // Tree data arrives as a bare address, so such a node has no object and the object class
    // lookups find nothing on it.
    node->SetData(KolvexTreeNode->Data());
    return node;
}

// The result belongs to no list yet; the caller has to attach it, which also hands over its
// ownership.
TKolvexCxTreeListNode* TKolvexCxTreeList::MakeSubtree(const TKClass_KolvexTreeNode* KolvexTreeNode,
                                                      TKolvexTreeBuildOptions KolvexTreeBuildOptions) const
{
    TKolvexCxTreeListNode* first = MakeNode(KolvexTreeNode, KolvexTreeBuildOptions);
    // Pre-order without recursion: pending tree nodes with the list node to hang them under.
    std::vector<std::pair<const TKClass_KolvexTreeNode*, TKolvexCxTreeListNode*>> pending;
    const auto pushChildren = [&pending](const TKClass_KolvexTreeNode* node, TKolvexCxTreeListNode* listNode) {
        const TKClass_KolvexTreeNodes* children = node->Items();
        // Children are pushed last to first because the stack returns them reversed: for A and B,
        // A is popped first and the order of the source is kept. A node without a child list
        // starts at -1 and skips the loop.
        for (qsizetype i = children ? children->Count() - 1 : -1; i >= 0; --i) {
            if (const TKClass_KolvexTreeNode* child = children->Node(i))
                pending.emplace_back(child, listNode);
        }
    };
    pushChildren(KolvexTreeNode, first);
    while (!pending.empty()) {
        // The pair is copied, not referenced, since pop_back removes the entry and pushChildren
        // may move the vector's storage.
        const auto [node, parent] = pending.back();
        pending.pop_back();
        TKolvexCxTreeListNode* listNode = MakeNode(node, KolvexTreeBuildOptions);
        parent->addChild(listNode);
        pushChildren(node, listNode);
    }
    return first;
}

void TKolvexCxTreeList::PrepareTopNode(TKolvexCxTreeListNode* node) const
{
    // Only top nodes get a box; children are attached without one.
    if (FCheckGroup) {
        node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
        node->setCheckState(0, Qt::Unchecked);
    }
}

void TKolvexCxTreeList::Attach(TKolvexCxTreeListNode* node, TKolvexCxTreeListNode* parent)
{
    if (parent) {
        parent->addChild(node);
    } else {
        PrepareTopNode(node);
        addTopLevelItem(node);
    }
}

// ---------------------------------------------------------------------------------------------
// Reading

TKolvexCxTreeListNode* TKolvexCxTreeList::TopNode(int index) const
{
    return KolvexCxTreeList_impl::nodeOf(topLevelItem(index));
}

// Returns a snapshot in display order that includes hidden nodes and those under collapsed
// parents. Callers may hide or expand nodes while looping over it, but must not delete any.
QList<TKolvexCxTreeListNode*> TKolvexCxTreeList::AllNodes() const
{
    QList<TKolvexCxTreeListNode*> result;
    std::vector<QTreeWidgetItem*> pending;
    for (int i = topLevelItemCount() - 1; i >= 0; --i)
        pending.push_back(topLevelItem(i));
    while (!pending.empty()) {
        QTreeWidgetItem* item = pending.back();
        pending.pop_back();
        if (TKolvexCxTreeListNode* node = KolvexCxTreeList_impl::nodeOf(item))
            result.append(node);
        // Runs for items of other types as well, so nodes below such an item are still found.
        for (int i = item->childCount() - 1; i >= 0; --i)
            pending.push_back(item->child(i));
    }
    return result;
}

TKolvexCxTreeListNode* TKolvexCxTreeList::Selected() const
{
    const QList<QTreeWidgetItem*> items = selectedItems();
    // Several selected rows count as no selection, so callers never act on an arbitrary one of
    // them.
    return items.size() == 1 ? KolvexCxTreeList_impl::nodeOf(items.first()) : nullptr;
}

bool TKolvexCxTreeList::NodeIsObjectClass(const TKolvexCxTreeListNode* Node, TKClass AObjectClass) const
{
    return Node && Node->Object() && AObjectClass && Node->Object()->InheritsFrom(AObjectClass);
}

TKBaseObject* TKolvexCxTreeList::NodeObjectClass(const TKolvexCxTreeListNode* Node, TKClass AObjectClass) const
{
    return NodeIsObjectClass(Node, AObjectClass) ? Node->Object() : nullptr;
}

TKBaseObject* TKolvexCxTreeList::SelectedObjectClass(TKClass AObjectClass) const
{
    return NodeObjectClass(Selected(), AObjectClass);
}

TKolvexCxTreeListNode* TKolvexCxTreeList::FindNode(const QString& SearchText, int Column,
                                                   TStringSearchType SearchType) const
{
    // Every search type other than the case-sensitive one ignores case. The whole cell text has to
    // match, not a part of it.
    const Qt::CaseSensitivity sensitivity = SearchType == stst_CaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (TKolvexCxTreeListNode* node : AllNodes()) {
        if (QString::compare(node->text(Column), SearchText, sensitivity) == 0)
            return node;
    }
    return nullptr;
}

QPoint TKolvexCxTreeList::PopupPos(int Column) const
{
    TKolvexCxTreeListNode* selected = nullptr;
    for (TKolvexCxTreeListNode* node : AllNodes()) {
        // Unlike Selected(), this accepts a multiple selection and takes its topmost node.
        if (node->isSelected()) {
            selected = node;
            break;
        }
    }
    if (!selected)
        return viewport()->mapToGlobal(QPoint(0, 0));
    const QRect text = visualRect(indexFromItem(selected, 0));
    int left = text.left();
    // Adds the widths of the columns before the wanted one: a cell starting at 20 and widths of
    // 100 and 60 give 180 for column 2. A column past the end stops at the last width.
    for (int i = 0; i < Column && i < columnCount(); ++i)
        left += columnWidth(i);
    return viewport()->mapToGlobal(QPoint(left, text.bottom()));
}

void TKolvexCxTreeList::GetExpandedNodes(TStringList& AList) const
{
    AList.Clear();
    for (const TKolvexCxTreeListNode* node : AllNodes()) {
        // Nodes are remembered by the text of column 0, so an empty text could not be found again.
        // Parents are added before their children, the order SetExpandedNodes depends on.
        if (node->isExpanded() && node->childCount() > 0 && !node->text(0).isEmpty())
            AList.Add(node->text(0));
    }
}

void TKolvexCxTreeList::SetExpandedNodes(const TStringList& ANodeList)
{
    for (qsizetype n = 0; n < ANodeList.Count(); ++n) {
        const QString& wanted = ANodeList[n];
        // Pre-order over the nodes whose parents are expanded.
        std::vector<QTreeWidgetItem*> pending;
        // The walk restarts for every entry, so that children revealed by an earlier entry can be
        // reached. With B below a collapsed A, the list A, B opens both, but B, A opens only A.
        // Nodes that are already open are not collapsed.
        for (int i = topLevelItemCount() - 1; i >= 0; --i)
            pending.push_back(topLevelItem(i));
        while (!pending.empty()) {
            QTreeWidgetItem* item = pending.back();
            pending.pop_back();
            if (item->text(0) == wanted) {
                if (item->childCount() > 0)
                    item->setExpanded(true);
                break;
            }
            if (item->isExpanded()) {
                for (int i = item->childCount() - 1; i >= 0; --i)
                    pending.push_back(item->child(i));
            }
        }
    }
}

bool TKolvexCxTreeList::HideChildlessParents()
{
    bool hidden = false;
    for (TKolvexCxTreeListNode* node : AllNodes()) {
        // Leaves are never hidden here; a parent goes only when every one of its children is
        // hidden.
        if (node->isHidden() || node->childCount() == 0)
            continue;
        bool anyVisible = false;
        for (int i = 0; i < node->childCount() && !anyVisible; ++i)
            anyVisible = !node->child(i)->isHidden();
        if (!anyVisible) {
            node->setHidden(true);
            hidden = true;
        }
    }
    return hidden;
}

void TKolvexCxTreeList::RemoveUselessParents()
{
    // A parent is visited before its children, so hiding climbs one level per pass. For A > B > C
    // with C hidden, the first pass hides B, the second A, and the third finds nothing and ends
    // the loop. It terminates because each repeat has hidden at least one more node.
    while (HideChildlessParents()) {
    }
}

void TKolvexCxTreeList::DrawPropertyImage(QPainter* ACanvas, const QRect& VisibleRect, int ImageIndex) const
{
    // Uses the global property images rather than the list's own, so it also works after
    // SetImages(nullptr). The image is drawn unscaled.
    const TKolvexImageList* images = GlobalImageList(kil_PropertyImages);
    if (!ACanvas || !images || ImageIndex < 0)
        return;
    ACanvas->drawPixmap(VisibleRect.topLeft() + QPoint(4, 2), images->Pixmap(ImageIndex));
}
