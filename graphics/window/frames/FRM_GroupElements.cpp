/*
 * Shows the elements of a graphic object collection as rows and lets the user reorder or delete
 * them. The collection holds the truth: an edit turns the selected rows into elements, changes the
 * collection, and then rebuilds the rows from it through FillList. Rows run in the reverse order
 * of the collection, so code that maps between the two has to turn the order round. TKFrameSetup
 * keeps FInSetup set while rows are filled, and the handlers ignore signals during that time. A
 * completed edit ends with PropertyChange, which posts its code.
 */
#include "graphics/window/frames/FRM_GroupElements.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtGui/QDropEvent>
#include <QtWidgets/QHeaderView>

#include <algorithm>

namespace FRM_GroupElements_impl {
namespace {
// Serves twice: as the hint of SB_Delete and, with a question mark added, as the question in
// DeleteSelected.
constexpr quint16 kMsgDelete = 1519;
constexpr quint16 kMsgConfirmation = 1732;
constexpr quint16 kMsgOrder = 3287;
constexpr quint16 kCodeGroupMoved = 201;
constexpr quint16 kCodeListMoved = 291;
constexpr quint16 kCodeDeleted = 294;

// The help picture's rows: borehole log, depth scale, rectangle with their images.
struct THelpRow {
    quint16 Text;
    int Image;
};
constexpr THelpRow kHelpRows[] = {{1064, 23}, {1214, 24}, {1004, 15}};
} // namespace
} // namespace FRM_GroupElements_impl

TKFRM_GroupElements::TKFRM_GroupElements(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_GroupElements_impl;
    SetDesignSize(360, 300);
    SB_Up = new TKolvexSpeedButton(FramePanel());
    SB_Up->setObjectName(QStringLiteral("SB_Up"));
    SB_Up->KolvexSetup(8, 4, 0, 0, 1535, 8, {});
    SB_Down = new TKolvexSpeedButton(FramePanel());
    SB_Down->setObjectName(QStringLiteral("SB_Down"));
    SB_Down->KolvexSetup(34, 4, 0, 0, 1536, 9, {});
    SB_Delete = new TKolvexSpeedButton(FramePanel());
    SB_Delete->setObjectName(QStringLiteral("SB_Delete"));
    SB_Delete->KolvexSetup(68, 4, 0, 0, kMsgDelete, 3, {});
    GroupView = new TKolvexListView(FramePanel());
    GroupView->setObjectName(QStringLiteral("GroupView"));
    GroupView->setHeaderHidden(true);
    GroupView->setRootIsDecorated(false);
    GroupView->SetImages(GlobalImageList(kil_PropertyImagesMasked));
    GroupView->SetMultiSelect(true);
    // This mode only lets rows be dragged; the drop itself is taken over by eventFilter.
    GroupView->setDragDropMode(QAbstractItemView::InternalMove);
    // Qt delivers drops to the viewport of an item view, so the filter sits there and not on
    // GroupView.
    GroupView->viewport()->installEventFilter(this);
    GroupView->setGeometry(8, 32, 344, 222);
    LBOrder = new TKolvexLabel(FramePanel());
    LBOrder->setObjectName(QStringLiteral("LBOrder"));
    LBOrder->SetAutoSize(false);
    LBOrder->setWordWrap(true);
    LBOrder->setGeometry(8, 258, 344, 36);
    LBOrder->SetCaption(MessageText(kMsgOrder));

    connect(SB_Up, &QToolButton::clicked, this, &TKFRM_GroupElements::MoveUp);
    connect(SB_Down, &QToolButton::clicked, this, &TKFRM_GroupElements::MoveDown);
    connect(SB_Delete, &QToolButton::clicked, this, &TKFRM_GroupElements::DeleteSelected);
    // FillList selects rows one by one. The FInSetup test keeps that from updating the buttons for
    // each row; FillList does it once at its end.
    connect(GroupView, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!FInSetup)
            SetButtonStates();
    });
    connect(GroupView, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        auto* row = static_cast<TKolvexListItem*>(item);
        // Help rows carry no object, so a double click on them does nothing.
        if (!FInSetup && row && row->Object())
            SelectTVNode(static_cast<TK_Kolvex*>(row->Object()), false);
    });
}

TKClass_GraphicObjects* TKFRM_GroupElements::Collection() const
{
    return PropertyObjectAs<TKClass_GraphicObjects>();
}

TKClass_Graphic* TKFRM_GroupElements::Graphic() const
{
    const TKClass_GraphicObjects* list = Collection();
    return list ? static_cast<TKClass_Graphic*>(list->GetParentClass(TK_KolvexClass::Of<TKClass_Graphic>())) : nullptr;
}

// Rows without an object are left out, so the help rows never count as a selection.
QList<TKClass_GraphicElementar*> TKFRM_GroupElements::SelectedElements() const
{
    QList<TKClass_GraphicElementar*> selected;
    const TKClass_GraphicObjects* list = Collection();
    if (!list)
        return selected;
    for (int row = 0; row < GroupView->Count(); ++row) {
        TKolvexListItem* item = GroupView->Item(row);
        if (item->isSelected() && item->Object())
            selected.append(static_cast<TKClass_GraphicElementar*>(static_cast<TK_Kolvex*>(item->Object())));
    }
    // The rows deliver the elements front to back. Sorting by collection index turns them back to
    // front, the order MoveToRow counts on when it reverses the block.
    std::sort(selected.begin(), selected.end(), [list](const TKClass_GraphicElementar* a, const TKClass_GraphicElementar* b) {
        return list->IndexOf(a) < list->IndexOf(b);
    });
    return selected;
}

// Rebuilds all rows from the collection. Clearing the view loses the selection, so the caller
// passes the elements that are to be selected again; an empty list selects nothing.
void TKFRM_GroupElements::FillList(const QList<TKClass_GraphicElementar*>& Selected)
{
    TKFrameSetup setup(this);
    GroupView->Clear();
    if (const TKClass_GraphicObjects* list = Collection()) {
        // Runs backwards so that the last element becomes the top row: with A, B, C in the
        // collection the rows read C, B, A.
        for (qsizetype i = list->Count() - 1; i >= 0; --i) {
            TKClass_GraphicElementar* element = list->Element(i);
            if (!element)
                continue;
            TKolvexListItem* item = GroupView->AddObject(element->UserClassName(), element);
            item->SetImageIndex(element->ClassImageIndex());
            if (Selected.contains(element))
                item->setSelected(true);
        }
    }
    // Called directly because the selection handler is silent during setup.
    SetButtonStates();
}

void TKFRM_GroupElements::SetupEdits()
{
    FillList({});
}

void TKFRM_GroupElements::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    using namespace FRM_GroupElements_impl;
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    // The sample rows replace the real ones and get no object, which keeps the edit methods from
    // acting on them.
    GroupView->Clear();
    for (const THelpRow& row : kHelpRows)
        GroupView->AddItem(MessageText(row.Text))->SetImageIndex(row.Image);
}

void TKFRM_GroupElements::SetButtonStates()
{
    const bool selected = !GroupView->selectedItems().isEmpty();
    // The position of the selection is not checked: with a block already at the end the button
    // stays enabled and the click changes nothing.
    SB_Up->setEnabled(selected && GroupView->Count() > 1);
    SB_Down->setEnabled(selected && GroupView->Count() > 1);
    SB_Delete->setEnabled(selected);
}

// Common end of the three move methods. Collection() must not be null here; the callers have
// checked it.
void TKFRM_GroupElements::Reordered(const QList<TKClass_GraphicElementar*>& Selected)
{
    using namespace FRM_GroupElements_impl;
    TKClass_GraphicObjects* list = Collection();
    // The sort IDs are renewed from the new order before the rows, the tree and the receivers of
    // the code get to see it.
    list->SetSortIDsByOrder();
    FillList(Selected);
    list->TreeViewUI_RefreshChildNodes(false);
    const bool inGroup = ObjectAs<TKClass_GraphicGroup>(list->ParentKolvex) != nullptr;
    PropertyChange(inGroup ? kCodeGroupMoved : kCodeListMoved);
}

void TKFRM_GroupElements::MoveUp()
{
    TKClass_GraphicObjects* list = Collection();
    const QList<TKClass_GraphicElementar*> selected = SelectedElements();
    if (FInSetup || !list || selected.isEmpty() || list->Count() < 2)
        return;
    // One place towards the end of the list (drawn later); a block at the end stays.
    bool moved = false;
    // Goes from the end to the start, so a moved element lands on an index already passed and
    // moves only once. With A, B, C, D and A, B selected: B swaps with C giving A, C, B, D, then A
    // swaps with C giving C, A, B, D.
    for (qsizetype i = list->Count() - 2; i >= 0; --i) {
        auto* element = list->Element(i);
        auto* next = list->Element(i + 1);
        // A selected neighbour that could not move blocks the element behind it, so a block at the
        // end keeps its inner order.
        if (selected.contains(element) && !selected.contains(next)) {
            list->MoveItem(i, i + 1);
            moved = true;
        }
    }
    // Without a real move no code is posted, so the document is not reported as changed.
    if (moved)
        Reordered(selected);
}

void TKFRM_GroupElements::MoveDown()
{
    TKClass_GraphicObjects* list = Collection();
    const QList<TKClass_GraphicElementar*> selected = SelectedElements();
    if (FInSetup || !list || selected.isEmpty() || list->Count() < 2)
        return;
    bool moved = false;
    // Mirror of MoveUp: runs forwards for the same reason, so that an element moved to i - 1 is
    // not met again. A selected block at the start of the list stays.
    for (qsizetype i = 1; i < list->Count(); ++i) {
        auto* element = list->Element(i);
        auto* previous = list->Element(i - 1);
        if (selected.contains(element) && !selected.contains(previous)) {
            list->MoveItem(i, i - 1);
            moved = true;
        }
    }
    if (moved)
        Reordered(selected);
}

void TKFRM_GroupElements::MoveToRow(int Row)
{
    TKClass_GraphicObjects* list = Collection();
    const QList<TKClass_GraphicElementar*> selected = SelectedElements();
    if (FInSetup || !list || selected.isEmpty())
        return;
    // The rows top to bottom without the moved ones, the block put in front of the target row.
    QList<TKClass_GraphicElementar*> rows;
    TKClass_GraphicElementar* target = nullptr;
    // For Row -1 no row matches, so target stays null and the block goes below the last row.
    for (int r = 0; r < GroupView->Count(); ++r) {
        auto* element = static_cast<TKClass_GraphicElementar*>(static_cast<TK_Kolvex*>(GroupView->Item(r)->Object()));
        if (r == Row)
            target = element;
        if (!selected.contains(element))
            rows.append(element);
    }
    // Dropping the block on one of its own rows has no meaning as a target, because that row is
    // not in the remaining rows.
    if (target && selected.contains(target))
        return;
    // The selection runs back to front but the rows front to back, so the block is reversed before
    // it is inserted.
    QList<TKClass_GraphicElementar*> block(selected.rbegin(), selected.rend());
    const qsizetype at = target ? rows.indexOf(target) : rows.size();
    for (qsizetype k = 0; k < block.size(); ++k)
        rows.insert(at + k, block[k]);
    // Rows run from the front to the back; the list from the back to the front.
    bool moved = false;
    const qsizetype n = rows.size();
    // Fills the collection from index 0 up; places below k are final, so from is never less than
    // k. Example: A, B, C, D shows as D, C, B, A. Dropping B on D gives the rows B, D, C, A; the
    // collection becomes A, C, B, D at k = 1 and A, C, D, B at k = 2.
    for (qsizetype k = 0; k < n; ++k) {
        const qsizetype from = list->IndexOf(rows[n - 1 - k]);
        if (from != k) {
            list->MoveItem(from, k);
            moved = true;
        }
    }
    if (moved)
        Reordered(selected);
}

void TKFRM_GroupElements::DeleteSelected()
{
    using namespace FRM_GroupElements_impl;
    TKClass_GraphicObjects* list = Collection();
    // Taken before the rows are cleared, since the selection can only be read from them.
    const QList<TKClass_GraphicElementar*> selected = SelectedElements();
    if (FInSetup || !list || selected.isEmpty())
        return;
    if (MsgBoxAsk(MessageText(kMsgDelete) + u'?', MessageText(kMsgConfirmation), {mbYes, mbNo}, mbYes,
                  mtConfirmation) != mrYes)
        return;
    TKClass_Graphic* graphic = Graphic();
    // The rows go first: nothing shown may refer to an element being freed.
    {
        TKFrameSetup setup(this);
        GroupView->Clear();
    }
    for (TKClass_GraphicElementar* element : selected) {
        // The document and the window drop every pointer to the element before it is freed.
        if (graphic)
            graphic->ElementDeleted(element);
        list->FreeItem(element);
    }
    // Deleting leaves gaps in the sort IDs' sequence, so they are renewed once after the loop and
    // not per element.
    list->SetSortIDsByOrder();
    FillList({});
    list->TreeViewUI_RefreshChildNodes(false);
    PropertyChange(kCodeDeleted);
}

bool TKFRM_GroupElements::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == GroupView->viewport() && event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        QTreeWidgetItem* item = GroupView->itemAt(drop->position().toPoint());
        // A drop on empty space gives -1. Only the row under the pointer counts, not its upper or
        // lower half: the block goes in front of it either way.
        const int row = item ? GroupView->indexOfTopLevelItem(item) : -1;
        // The list view never moves its rows itself: the collection does, and the rows follow.
        drop->setDropAction(Qt::IgnoreAction);
        // With the ignore action Qt's drag source does not remove the dragged rows afterwards, as
        // it would after a move.
        drop->accept();
        MoveToRow(row);
        // Stops the event here, so the view's own drop handling does not run on rows that
        // MoveToRow has just rebuilt.
        return true;
    }
    return TK3PropertyFrame::eventFilter(watched, event);
}
