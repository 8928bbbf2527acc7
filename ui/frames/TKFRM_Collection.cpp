/*
 * Shows the items of a collection as a list with a column of buttons and turns clicks, keys and
 * drops into calls on that collection. Binding an object reads its options and arranges the
 * buttons, SetupEdits then fills the list, and SetStatus decides which buttons are enabled.
 * Changes run under a setup guard that holds back the list's selection events; afterwards
 * RefreshTree updates the tree and reports the change. One dialog runs the same frame on a copy
 * that is assigned back on OK. Another offers candidates for a new item and returns the chosen
 * class or the instance itself.
 */
#include "ui/frames/TKFRM_Collection.h"

#include "core/collections/TK_Coll.h"
#include "core/messages/MessageText.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtGui/QDragEnterEvent>
#include <QtGui/QDragMoveEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>

namespace TKFRM_Collection_impl {
namespace {

constexpr quint16 kMsgDelete = 1717;
constexpr quint16 kMsgConfirmation = 1732;
constexpr quint16 kMsgAddNewElement = 4197;
constexpr quint16 kMsgMaxItems = 4244;
constexpr quint16 kMsgDoubleClickHint = 3256;
constexpr int kGlyphImport = 165;
constexpr int kGlyphExport = 166;
// Slot i lies at 2 + 26 * i, so the ten slots run from 2 to 236 and leave 2 pixels between buttons
// 24 pixels high. The column of 32 holds a button with 4 pixels on each side.
constexpr int kSlotTop = 2;
constexpr int kSlotStep = 26;
constexpr int kButtonColumn = 32;
constexpr int kButtonPanelHeight = 34;

// Slot indices of the design order.
enum TDesignSlot : int { dsAdd, dsInsert, dsDuplicate, dsDelete, dsUp, dsDown, dsWork, dsImport, dsImportCol, dsExport };

void PlaceAt(TKolvexSpeedButton* button, int top)
{
    button->move(button->x(), top);
}

// Made at the top of the column; the caller gives the button its slot with PlaceAt, which changes
// just the vertical position.
TKolvexSpeedButton* MakeButton(QWidget* parent, const char* name, int glyph, quint16 hint, bool ellipsis)
{
    auto* button = new TKolvexSpeedButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(4, 0, 24, 24);
    button->SetGlyphs(glyph);
    button->setToolTip(ellipsis ? MessageText(hint) + QStringLiteral("...") : MessageText(hint));
    return button;
}

TKolvexSpeedButton* MakeDialogButton(QWidget* parent, const char* name, int glyph, quint16 caption)
{
    auto* button = new TKolvexSpeedButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->resize(75, 25);
    button->SetGlyphs(glyph);
    button->setText(MessageText(caption));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

// OK and Cancel at the right of a button panel below a top line.
void ArrangeButtonPanel(TKolvexPanel* panel, TKolvexBevel* bevel, TKolvexSpeedButton* ok, TKolvexSpeedButton* cancel)
{
    // Worked out from the right edge, so Cancel must be placed before OK. In a panel 300 wide,
    // Cancel, 75 wide, starts at 220 and OK at 220 - 6 - 75 = 139.
    bevel->setGeometry(5, 0, panel->width() - 10, 2);
    cancel->move(panel->width() - 5 - cancel->width(), 5);
    ok->move(cancel->x() - 6 - ok->width(), 5);
}

int SelectedCount(const TKolvexListView* list)
{
    int count = 0;
    for (int i = 0; i < list->Count(); ++i) {
        if (list->Item(i)->isSelected())
            ++count;
    }
    return count;
}

// Asks for the widget's own hidden state. isVisible would also answer no while a parent is not yet
// on the screen, and the layout would then leave out the button column during setup.
bool Shown(const QWidget* widget)
{
    return !widget->isHidden();
}

} // namespace
} // namespace TKFRM_Collection_impl

// ---------------------------------------------------------------------------------------------
// TKFRM_Collection


TKFRM_Collection::TKFRM_Collection(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_Collection_impl;
    SetDesignSize(300, kSlotTop + 10 * kSlotStep + 4);
    PNBt = new TKolvexPanel(FramePanel());
    PNBt->setObjectName(QStringLiteral("PNBt"));
    SB_Add = MakeButton(PNBt, "SB_Add", GlyphI_Plus, 4197, false);
    SB_Delete = MakeButton(PNBt, "SB_Delete", GlyphI_Delete, 4200, false);
    SB_Down = MakeButton(PNBt, "SB_Down", GlyphI_MoveDown, 3228, false);
    SB_Duplicate = MakeButton(PNBt, "SB_Duplicate", GlyphI_Duplicate, 4199, false);
    SB_Export = MakeButton(PNBt, "SB_Export", kGlyphExport, 2438, true);
    SB_Import = MakeButton(PNBt, "SB_Import", kGlyphImport, 2303, true);
    SB_Insert = MakeButton(PNBt, "SB_Insert", GlyphI_Insert, 4198, false);
    SB_Up = MakeButton(PNBt, "SB_Up", GlyphI_MoveUp, 3227, false);
    SB_Work = MakeButton(PNBt, "SB_Work", GlyphI_EditAsDialog, 3230, false);
    SB_ImportCol = MakeButton(PNBt, "SB_ImportCol", kGlyphImport, 2303, true);
    const auto buttons = DesignButtons();
    // The tops are stored because SetupOptions moves buttons between slots and has to find the
    // original places again for the next collection.
    for (int i = 0; i < int(buttons.size()); ++i) {
        FSlotTops[i] = kSlotTop + i * kSlotStep;
        PlaceAt(buttons[i], FSlotTops[i]);
    }
    connect(SB_Add, &QToolButton::clicked, this, &TKFRM_Collection::SB_AddClick);
    connect(SB_Insert, &QToolButton::clicked, this, &TKFRM_Collection::SB_InsertClick);
    connect(SB_Duplicate, &QToolButton::clicked, this, &TKFRM_Collection::SB_DuplicateClick);
    connect(SB_Delete, &QToolButton::clicked, this, &TKFRM_Collection::SB_DeleteClick);
    connect(SB_Up, &QToolButton::clicked, this, &TKFRM_Collection::SB_UpClick);
    connect(SB_Down, &QToolButton::clicked, this, &TKFRM_Collection::SB_DownClick);
    connect(SB_Work, &QToolButton::clicked, this, &TKFRM_Collection::SB_WorkClick);
    connect(SB_Import, &QToolButton::clicked, this, &TKFRM_Collection::SB_ImportClick);
    connect(SB_ImportCol, &QToolButton::clicked, this, &TKFRM_Collection::SB_ImportColClick);
    connect(SB_Export, &QToolButton::clicked, this, &TKFRM_Collection::SB_ExportClick);

    PNList = new TKolvexPanel(FramePanel());
    PNList->setObjectName(QStringLiteral("PNList"));
    LBHint = new TKolvexLabel(PNList);
    LBHint->setObjectName(QStringLiteral("LBHint"));
    // The automatic size is off so that the label keeps the height given below or by
    // SetHintHeight; ArrangeControls takes the list's top from it.
    LBHint->SetAutoSize(false);
    LBHint->setWordWrap(true);
    LBHint->resize(LBHint->width(), 28);
    SeriesView = new TKolvexListView(PNList);
    SeriesView->setObjectName(QStringLiteral("SeriesView"));
    SeriesView->setHeaderHidden(true);
    SeriesView->SetImages(GlobalImageList(kil_PropertyImagesMasked));
    SeriesView->SetMultiSelect(true);
    SeriesView->setDragEnabled(true);
    SeriesView->setAcceptDrops(true);
    SeriesView->setDragDropMode(QAbstractItemView::DragDrop);
    SeriesView->setDefaultDropAction(Qt::CopyAction);
    // Two filters are needed: key presses arrive at the list view itself, while drag and drop
    // events arrive at its viewport.
    SeriesView->installEventFilter(this);
    SeriesView->viewport()->installEventFilter(this);
    // While the frame itself changes the list, the events are ignored; the methods that do so call
    // SetStatus when they are done.
    connect(SeriesView, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!FInSetup)
            SetStatus();
    });
    // Jumps to the item's node in the tree. The collection dialog switches DoRefresh off, because
    // its items belong to a copy.
    connect(SeriesView, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (DoRefresh)
            SelectTVNode(SeriesView, false);
    });
    CollectionOptions = std::make_unique<TCollectionOptions>();
    SetAlignClient(true);
    SetAutoClassValid(true);
    ArrangeControls();
}

TKFRM_Collection::~TKFRM_Collection() = default;

// The order must match TDesignSlot: the position in this array is the index into FSlotTops, and
// SetupOptions takes the entries before dsImport as the standard buttons.
std::array<TKolvexSpeedButton*, 10> TKFRM_Collection::DesignButtons() const
{
    return {SB_Add, SB_Insert, SB_Duplicate, SB_Delete, SB_Up, SB_Down, SB_Work, SB_Import, SB_ImportCol, SB_Export};
}

void TKFRM_Collection::SetHintHeight(int value)
{
    LBHint->resize(LBHint->width(), value);
    ArrangeControls();
}

void TKFRM_Collection::resizeEvent(QResizeEvent* event)
{
    TK3PropertyFrame::resizeEvent(event);
    ArrangeControls();
}

// Lays out from the hidden states, so it has to run again after a change of visibility. With a
// panel of 300 by 266, buttons shown and a hint 28 high, the list is 268 wide and 238 high;
// without the buttons it takes the full width, without the hint the full height.
void TKFRM_Collection::ArrangeControls()
{
    using namespace TKFRM_Collection_impl;
    const QRect area = FramePanel()->rect();
    const bool buttons = Shown(PNBt);
    PNBt->setGeometry(area.width() - kButtonColumn, 0, kButtonColumn, area.height());
    PNList->setGeometry(0, 0, area.width() - (buttons ? kButtonColumn : 0), area.height());
    const int hint = Shown(LBHint) ? LBHint->height() : 0;
    LBHint->setGeometry(4, 0, PNList->width() - 8, LBHint->height());
    SeriesView->setGeometry(0, hint, PNList->width(), PNList->height() - hint);
}

bool TKFRM_Collection::eventFilter(QObject* watched, QEvent* event)
{
    // The key handler's answer is passed on as it is: true keeps the key from the list view, false
    // leaves it the arrows and other keys.
    if (watched == SeriesView && event->type() == QEvent::KeyPress)
        return ListKeyDown(static_cast<QKeyEvent*>(event));
    if (watched == SeriesView->viewport()) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // Works for both event types, as the enter event is derived from the move event.
            // Returning true keeps the list view from making its own decision about the drag.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (CanDropFrom(drag->source())) {
                drag->setDropAction(Qt::CopyAction);
                drag->accept();
            } else {
                drag->ignore();
            }
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (CanDropFrom(drop->source())) {
                // Copy, so that the list view removes nothing itself: the collection moves.
                drop->setDropAction(Qt::CopyAction);
                drop->accept();
                // The point is in viewport coordinates, because the event was sent to the
                // viewport.
                DropItemsAt(drop->position().toPoint());
            } else {
                drop->ignore();
            }
            return true;
        }
        default:
            break;
        }
    }
    return TK3PropertyFrame::eventFilter(watched, event);
}

// Gives the list keyboard shortcuts for three buttons. They go through click(), so a key does
// exactly what the mouse does.
bool TKFRM_Collection::ListKeyDown(QKeyEvent* event)
{
    using namespace TKFRM_Collection_impl;
    TKolvexSpeedButton* button = nullptr;
    if (event->key() == Qt::Key_Insert)
        button = SB_Insert;
    else if (event->key() == Qt::Key_Delete)
        button = SB_Delete;
    else if (event->key() == Qt::Key_Plus && event->modifiers().testFlag(Qt::KeypadModifier))
        button = SB_Add;
    else
        return false;
    // A hidden or disabled button is not clicked, yet the key still counts as handled, so the list
    // view does not react to it in its own way.
    if (Shown(PNBt) && Shown(button) && button->isEnabled())
        button->click();
    return true;
}

// The options are put back to their defaults before the collection fills them in. Otherwise
// settings of the previous collection would survive where the new one sets nothing, or when there
// is no object.
void TKFRM_Collection::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    *CollectionOptions = TCollectionOptions();
    if (AProperty)
        AProperty->GetCollectionClassInfo(*CollectionOptions);
    SetupOptions();
}

// Starts from the standard layout and applies the options on top, so a later step overrides an
// earlier one. Starting afresh matters because the frame may be bound to one collection after
// another.
void TKFRM_Collection::SetupOptions()
{
    using namespace TKFRM_Collection_impl;
    const TCollectionOptions& o = *CollectionOptions;
    LBHint->setText(o.HintRes ? MessageText(o.HintRes) : QString());
    const auto buttons = DesignButtons();
    // Import and export are offered only through a special button set.
    for (int i = 0; i < int(buttons.size()); ++i) {
        PlaceAt(buttons[i], FSlotTops[i]);
        buttons[i]->setVisible(i < dsImport);
    }
    PNBt->setVisible(true);

    const TCollectionFrameOptions options = o.CollectionFrameOption;
    // Delete, Up, Down and Work move into the first four slots, at 2, 28, 54 and 80, so that no
    // gap is left by the hidden buttons. The option to hide the column is looked at just when this
    // one is not set.
    if (options.testFlag(tcfb_onlymovedeletebuttons)) {
        PlaceAt(SB_Delete, FSlotTops[dsAdd]);
        PlaceAt(SB_Up, FSlotTops[dsInsert]);
        PlaceAt(SB_Down, FSlotTops[dsDuplicate]);
        PlaceAt(SB_Work, FSlotTops[dsDelete]);
        SB_Add->setVisible(false);
        SB_Insert->setVisible(false);
        SB_Duplicate->setVisible(false);
    } else if (options.testFlag(tcfb_hidebuttons)) {
        PNBt->setVisible(false);
    }
    if (options.testFlag(tcfb_hideworkbutton))
        SB_Work->setVisible(false);
    // A special set decides about each of the ten buttons, so it replaces what the steps above
    // have shown or hidden, the work button included.
    if (options.testFlag(tcfb_SpecialButtonSet)) {
        const TCollectionFrameButtons chosen = o.CollectionFrameButton;
        const std::pair<TKolvexSpeedButton*, bool> packed[] = {
            {SB_Add, chosen.testFlag(tcfbtn_Add)},
            {SB_Insert, chosen.testFlag(tcfbtn_Insert)},
            {SB_Duplicate, chosen.testFlag(tcfbtn_Duplicate)},
            {SB_Up, chosen.testFlag(tcfbtn_Up)},
            {SB_Down, chosen.testFlag(tcfbtn_Down)},
            {SB_Delete, chosen.testFlag(tcfbtn_Delete)},
            {SB_Work, chosen.testFlag(tcfbtn_Work)},
            {SB_Import, chosen.testFlag(tcfbtn_Import)},
            {SB_ImportCol, chosen.testFlag(tcfbtn_ImportCol)},
            {SB_Export, chosen.testFlag(tcfbtn_Export) || chosen.testFlag(tcfbtn_ExportCol)},
        };
        // Counts the shown buttons alone, which packs them from the top in the order of the table:
        // with Add, Up and Delete chosen the tops are 2, 28 and 54. Delete comes after Up and Down
        // here, unlike in the design order.
        int slot = 0;
        for (const auto& [button, shown] : packed) {
            button->setVisible(shown);
            if (shown)
                PlaceAt(button, FSlotTops[slot++]);
        }
    }
    // With room for a single item there is nothing to insert, order or duplicate, so Add and
    // Delete take the first two slots. This comes last and therefore wins over a special button
    // set.
    if (o.MaxItemCount == 1) {
        SB_Add->setVisible(true);
        PlaceAt(SB_Add, FSlotTops[dsAdd]);
        SB_Delete->setVisible(true);
        PlaceAt(SB_Delete, FSlotTops[dsInsert]);
        for (TKolvexSpeedButton* hidden : {SB_Insert, SB_Up, SB_Down, SB_Duplicate, SB_Work})
            hidden->setVisible(false);
    }
    // The column may have been hidden or shown again, and the width of the list depends on that.
    ArrangeControls();
}

// Rebuilds the list from the collection. The old selection is lost, so a caller that wants an item
// selected has to look it up again afterwards, as SelectAndRefresh does.
void TKFRM_Collection::SetupEdits()
{
    TK_Kolvex* collection = Collection();
    {
        TKFrameSetup setup(this);
        if (!collection)
            return;
        SeriesView->clear();
        collection->ListViewUI_Build(SeriesView);
        SeriesView->SetMultiSelect(!CollectionOptions->CollectionFrameOption.testFlag(tcfb_DisableMultiSelect));
        // Called directly, as the selection events are held back by the guard.
        SetStatus();
    }
    // Runs outside the block above, so that the message box appears after the setup guard has
    // ended. A property number of 0 means that there is nothing to check, and an empty report that
    // no message is due.
    if (CollectionOptions->CheckUniqueProperty != 0) {
        const QString report = collection->CheckUniqueStringProperty(CollectionOptions->CheckUniqueProperty);
        if (!report.isEmpty())
            MsgBoxOK(report, collection->UserClassName(), mtWarning);
    }
}

// Works out the enabled state of the ten buttons from the selection, the options and the edit
// state. It changes no visibility; that is the task of SetupOptions.
void TKFRM_Collection::SetStatus()
{
    using namespace TKFRM_Collection_impl;
    const auto buttons = DesignButtons();
    if (!CollectionOptions->CollectionClass || !Collection()) {
        for (TKolvexSpeedButton* button : buttons)
            button->setEnabled(false);
        return;
    }
    const TCollectionOptions& o = *CollectionOptions;
    const bool enabled = !ShowDisabled();
    const int selected = SelectedCount(SeriesView);
    const int count = SeriesView->Count();
    const int first = SeriesView->GetFirstSelectedIndex();
    const int last = SeriesView->GetLastSelectedIndex();
    const bool single = !SeriesView->MultiSelect();
    for (TKolvexSpeedButton* button : {SB_Add, SB_Insert, SB_Import, SB_ImportCol, SB_Work})
        button->setEnabled(enabled);
    // With a MinItemCount of 1, a list of one entry cannot be emptied. The option for the first
    // item blocks the button as soon as the first entry is part of the selection, even if others
    // are selected too.
    SB_Delete->setEnabled(enabled && selected > 0 && count > o.MinItemCount
                          && !(o.CollectionFrameOption.testFlag(tcfb_DisableDeleteFirstItem) && first == 0));
    const bool move = enabled && selected > 0 && count > 1;
    // In single selection the button goes off at the end of the list. With multiple selection it
    // stays on, and the collection reports whether anything moved.
    SB_Up->setEnabled(move && !(single && first == 0));
    SB_Down->setEnabled(move && !(single && last == count - 1));
    SB_Duplicate->setEnabled(enabled && selected == 1);
    // One button serves two tasks: exporting the selected items needs a selection, exporting the
    // collection just needs an entry. The option flags say which of them counts.
    SB_Export->setEnabled(enabled
                          && ((selected > 0 && o.CollectionFrameButton.testFlag(tcfbtn_Export))
                              || (count > 0 && o.CollectionFrameButton.testFlag(tcfbtn_ExportCol))));
}

void TKFRM_Collection::SetFrameEditMode(bool EditMode)
{
    TK3PropertyFrame::SetFrameEditMode(EditMode);
    // After the base class has taken the new mode, since SetStatus asks ShowDisabled.
    SetStatus();
}

void TKFRM_Collection::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Replaces the collection's own hint whatever the mode is; the next SetupOptions puts the
    // collection's hint back.
    LBHint->setText(MessageText(TKFRM_Collection_impl::kMsgDoubleClickHint));
}

// The step after a successful change: child nodes of the visible tree object first, then the
// report to the owner. With DoRefresh off nothing is reported at all, which keeps the dialog's
// copy away from the tree.
void TKFRM_Collection::RefreshTree()
{
    if (!DoRefresh || !Collection())
        return;
    if (TK_Kolvex* visible = Collection()->TreeViewUI_FindVisibleClass())
        visible->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(CollectionOptions->PropsMsg);
    // Builds the list anew and so replaces its entries. Pointers to list entries must not be kept
    // across a call of this method.
    if (CollectionOptions->NeedFullRefresh)
        SetupEdits();
}

// Refreshes before it selects, because the refresh may rebuild the list and drop the selection.
// For the same reason the entry is searched by its object and not passed in. Without an item just
// the refresh is done.
void TKFRM_Collection::SelectAndRefresh(TK_Kolvex* item)
{
    RefreshTree();
    if (!item)
        return;
    {
        TKFrameSetup change(this);   // the list's selection events wait
        SeriesView->UnSelectAll();
    }
    for (int i = 0; i < SeriesView->Count(); ++i) {
        TKolvexListItem* entry = SeriesView->Item(i);
        if (entry->Object() == item) {
            SeriesView->SelectItem(entry, true);
            break;
        }
    }
    // The buttons take part in the click, so the focus goes back to the list, where Insert, Delete
    // and the number pad's plus work.
    SeriesView->setFocus();
    SetStatus();
}

bool TKFRM_Collection::CanAddItem()
{
    using namespace TKFRM_Collection_impl;
    const quint16 maximum = CollectionOptions->MaxItemCount;
    // A maximum of 0 means no limit. With a maximum of 5, a collection of four items passes and
    // one of five brings the message.
    if (maximum == 0 || (Collection() && Collection()->Count() < maximum))
        return true;
    MsgBoxOK(FormatMessagePattern(MessageText(kMsgMaxItems), {maximum}), MessageText(kMsgAddNewElement),
             mtInformation);
    return false;
}

// Adds an item by one of four ways: the standard class, a class chosen in a dialog, an instance
// chosen in a dialog, or the collection's own dialog. Returns the new item, or null when nothing
// was added here.
TK_Kolvex* TKFRM_Collection::AddNewElement(const QPoint& PopupPos)
{
    TK_Kolvex* collection = Collection();
    if (!collection || !CollectionOptions->CollectionClass)
        return nullptr;
    // The limit is tested first, so a full collection shows its message and is not asked for
    // permission any more.
    if (!CanAddItem() || !collection->BeforeUserAddCollectionItem())
        return nullptr;
    const TCollectionFrameOptions options = CollectionOptions->CollectionFrameOption;
    TK_KolvexClass itemClass = CollectionOptions->CollectionClass;
    TKOwned<TK_Kolvex> instance;
    if (options.testFlag(tcfb_selectnewclass)) {
        if (!NewCollectionItemDialog(collection, PopupPos, itemClass))
            return nullptr;
    } else if (options.testFlag(tcfb_addnewclassinstance)) {
        // The instance stays owned by this method and is freed when it returns. What is selected
        // and handed back is the item that ListViewUI_AddItem returns.
        instance = NewCollectionInstanceDialog(collection, PopupPos);
        if (!instance)
            return nullptr;
        itemClass = instance->ClassType();
    } else if (options.testFlag(tcfb_AddNewClassesUserDialog)) {
        // Here the collection adds the items itself. The tree is refreshed when it reports a
        // change, but null is returned because there is no single new item to name.
        if (collection->DoUserDlgNewCollectionItems(PopupPos))
            RefreshTree();
        return nullptr;
    }
    TK_Kolvex* item = nullptr;
    {
        TKFrameSetup change(this);   // the list's selection events wait
        item = collection->ListViewUI_AddItem(SeriesView, itemClass, -1, instance.get());
    }
    SelectAndRefresh(item);
    return item;
}

void TKFRM_Collection::SB_AddClick()
{
    AddNewElement(SB_Add->PopupPos());
}

void TKFRM_Collection::SB_InsertClick()
{
    TK_Kolvex* collection = Collection();
    if (!collection || !CanAddItem() || !collection->BeforeUserAddCollectionItem())
        return;
    // Read before the dialog and the change, while the selection is still the one the user clicked
    // with. Add passes -1 in this place.
    const int index = SeriesView->GetLastSelectedIndex();
    TK_KolvexClass itemClass = CollectionOptions->CollectionClass;
    // Of the dialogs, just the choice of a class is offered here. Cancelling it ends the method
    // before the collection has been touched.
    if (CollectionOptions->CollectionFrameOption.testFlag(tcfb_selectnewclass)
        && !NewCollectionItemDialog(collection, SB_Insert->PopupPos(), itemClass))
        return;
    TK_Kolvex* item = nullptr;
    {
        TKFrameSetup change(this);   // the list's selection events wait
        item = collection->ListViewUI_AddItem(SeriesView, itemClass, index, nullptr);
    }
    SelectAndRefresh(item);
}

// SetStatus enables the button for exactly one selected item. When no copy comes back, list, tree
// and selection stay as they are.
void TKFRM_Collection::SB_DuplicateClick()
{
    TK_Kolvex* collection = Collection();
    if (!collection || !CanAddItem() || !collection->BeforeUserAddCollectionItem())
        return;
    TK_Kolvex* copy = nullptr;
    {
        TKFrameSetup change(this);   // the list's selection events wait
        copy = collection->ListViewUI_DuplicateItem(SeriesView, CollectionOptions->CollectionClass, true);
    }
    if (copy)
        SelectAndRefresh(copy);
}

void TKFRM_Collection::SB_DeleteClick()
{
    using namespace TKFRM_Collection_impl;
    TK_Kolvex* collection = Collection();
    if (!collection)
        return;
    // An answer other than Yes ends the method, including a box that is closed without a choice.
    if (MsgBoxAsk(MessageText(kMsgDelete) + u'?', MessageText(kMsgConfirmation), {mbYes, mbNo}, mbNo, mtConfirmation)
        != mrYes)
        return;
    bool deleted = false;
    {
        TKFrameSetup change(this);   // the list's selection events wait
        deleted = collection->ListViewUI_DeleteItems(SeriesView);
    }
    if (deleted)
        RefreshTree();
    // Needed even when nothing was deleted: selection events were ignored during the call, so the
    // buttons may not match the list.
    SetStatus();
}

// The guard covers the move alone and ends before the refresh. The collection moves its items and
// the list entries together and reports whether there was a move; without one the tree is left
// alone.
void TKFRM_Collection::SB_UpClick()
{
    bool moved = false;
    if (Collection()) {
        TKFrameSetup change(this);   // the list's selection events wait
        moved = Collection()->ListViewUI_UpItems(SeriesView);
    }
    if (moved)
        RefreshTree();
    SetStatus();
}

void TKFRM_Collection::SB_DownClick()
{
    bool moved = false;
    if (Collection()) {
        TKFrameSetup change(this);   // the list's selection events wait
        moved = Collection()->ListViewUI_DownItems(SeriesView);
    }
    if (moved)
        RefreshTree();
    SetStatus();
}

void TKFRM_Collection::SB_WorkClick()
{
    TK_Kolvex* collection = Collection();
    // The dialog opens 5 pixels inside the frame on each side: a frame 300 wide gives a dialog 290
    // wide.
    if (collection
        && EditCollectionDialog(collection, mapToGlobal(QPoint(5, 5)), width() - 10, height() - 10)) {
        // After OK the collection has taken over the content of the edited copy, so the list is
        // rebuilt before the tree is refreshed. The focus goes to the tree after Cancel too.
        SetupEdits();
        RefreshTree();
    }
    SetFocusToTreeView();
}

void TKFRM_Collection::SB_ImportClick()
{
    TK_Kolvex* collection = Collection();
    if (!collection)
        return;
    const TKOwned<TK_Kolvex> imported = collection->AddImportClassToCollection();
    if (!imported)
        return;
    TK_Kolvex* item = nullptr;
    {
        TKFrameSetup change(this);   // the list's selection events wait
        // The class comes from the imported object and not from the options. That object stays
        // owned here and is freed at the end, after SelectAndRefresh has used the item returned by
        // the call.
        item = collection->ListViewUI_AddItem(SeriesView, imported->ClassType(), -1, imported.get());
    }
    SelectAndRefresh(item);
}

// The import works on the collection without the list, so the entries are built again. The guard
// holds back the selection events, hence the direct SetStatus.
void TKFRM_Collection::SB_ImportColClick()
{
    TK_Kolvex* collection = Collection();
    if (!collection || !collection->ImportCollectionClass())
        return;
    TKFrameSetup setup(this);
    SeriesView->clear();
    collection->ListViewUI_Build(SeriesView);
    SetStatus();
}

void TKFRM_Collection::SB_ExportClick()
{
    if (Collection())
        Collection()->ListViewUI_ExportItems(SeriesView);
}

// Asked again for each move of the drag and at the drop. Just entries of this list are taken, and
// reordering by mouse is offered only where both move buttons are shown and editing is allowed.
bool TKFRM_Collection::CanDropFrom(const QObject* source) const
{
    using namespace TKFRM_Collection_impl;
    return source == SeriesView && !ShowDisabled() && Shown(PNBt) && Shown(SB_Up) && Shown(SB_Down);
}

void TKFRM_Collection::DropItemsAt(const QPoint& clientPoint)
{
    bool moved = false;
    if (Collection()) {
        TKFrameSetup change(this);   // the list's selection events wait
        moved = Collection()->ListViewUI_DragItems(SeriesView, clientPoint.x(), clientPoint.y());
    }
    if (moved)
        RefreshTree();
    SetStatus();
}

// ---------------------------------------------------------------------------------------------
// The collection dialog

TGRF_ManCollection::TGRF_ManCollection(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    using namespace TKFRM_Collection_impl;
    setObjectName(QStringLiteral("GRF_ManCollection"));
    BorderPanel = new TKolvexPanel(this);
    BorderPanel->setObjectName(QStringLiteral("BorderPanel"));
    PNFrame = new TKolvexPanel(BorderPanel);
    PNFrame->setObjectName(QStringLiteral("PNFrame"));
    PNButtons = new TKolvexPanel(BorderPanel);
    PNButtons->setObjectName(QStringLiteral("PNButtons"));
    PNButtons->resize(PNButtons->width(), kButtonPanelHeight);
    BV1 = new TKolvexBevel(PNButtons);
    BV1->setObjectName(QStringLiteral("BV1"));
    BV1->SetShape(TKolvexBevel::bsTopLine);
}

// Makes the buttons and the inner frame, which resizeEvent and showEvent use without testing them;
// so this has to run before the form is sized or shown.
void TGRF_ManCollection::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    BtOK = TKFRM_Collection_impl::MakeDialogButton(PNButtons, "BtOK", GlyphI_OK, 1651);
    BtCancel = TKFRM_Collection_impl::MakeDialogButton(PNButtons, "BtCancel", GlyphI_Delete, 1652);
    connect(BtOK, &QToolButton::clicked, this, &TGRF_ManCollection::BtOKClick);
    connect(BtCancel, &QToolButton::clicked, this, &TGRF_ManCollection::BtCancelClick);
    CollectionFrame = static_cast<TKFRM_Collection*>(
        MakeSubPropertyFrame(FrameClassOf<TKFRM_Collection>(), PNFrame, QStringLiteral("CollFrame"), 5, 5));
    CollectionFrame->SetClientMargins(QMargins(5, 5, 5, 5));
    CollectionFrame->ClientAlignFramePanel();
    CollectionFrame->FramePanel()->SetPanelStyle(kps_HighlightPanel);
    CollectionFrame->LBHint->hide();
    CollectionFrame->SB_Work->hide();
    // The frame works on a copy that no tree shows. Switching the refresh off stops tree updates,
    // change reports and the jump to a tree node on a double click.
    CollectionFrame->DoRefresh = false;
}

void TGRF_ManCollection::resizeEvent(QResizeEvent* event)
{
    TKolvexDlgForm::resizeEvent(event);
    BorderPanel->setGeometry(rect());
    PNButtons->setGeometry(0, height() - PNButtons->height(), width(), PNButtons->height());
    PNFrame->setGeometry(0, 0, width(), height() - PNButtons->height());
    TKFRM_Collection_impl::ArrangeButtonPanel(PNButtons, BV1, BtOK, BtCancel);
}

void TGRF_ManCollection::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    // Bound and filled once (the dialog becomes active again after each of its message boxes).
    if (FBound)
        return;
    FBound = true;
    // TheCollection must be set before the dialog is shown. Binding runs SetupOptions, which shows
    // the work button again; that is why it is hidden a second time below. The hint label keeps
    // its hidden state.
    CollectionFrame->SetPropertyClassObject(TheCollection.get(), nullptr);
    // The dialog's own choices stay over those of the collection.
    CollectionFrame->SB_Work->hide();
    CollectionFrame->SetupEdits();
}

// Both ways of closing clear the selection before the modal result is set.
void TGRF_ManCollection::DeselectAll()
{
    if (CollectionFrame)
        CollectionFrame->SeriesView->UnSelectAll();
}

// Enter and Escape stand for the two buttons. True reports the key as handled; other keys go to
// the base class.
bool TGRF_ManCollection::PreviewKeyDown(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        BtCancelClick();
        return true;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        BtOKClick();
        return true;
    }
    return TKolvexDlgForm::PreviewKeyDown(event);
}

void TGRF_ManCollection::BtOKClick()
{
    DeselectAll();
    SetModalResult(mrOk);
}

void TGRF_ManCollection::BtCancelClick()
{
    DeselectAll();
    SetModalResult(mrCancel);
}

// Lets the user edit a copy, so Cancel needs no undoing: the copy is dropped and the original was
// never touched. On OK the copy's content is assigned to the original, which keeps its own
// address. Returns whether the user confirmed.
bool EditCollectionDialog(TK_Kolvex* ACollection, const QPoint& APoint, qint32 AWidth, qint32 AHeight)
{
    if (!ACollection)
        return false;
    // The form is released through its own Free, on the early ways out as well.
    std::unique_ptr<TGRF_ManCollection, void (*)(TGRF_ManCollection*)> dialog(
        TKolvexSubForm::Create<TGRF_ManCollection>(nullptr), [](TGRF_ManCollection* form) { form->Free(); });
    dialog->resize(AWidth, AHeight);
    dialog->MoveToPosition(APoint, ewpt_TopLeft);
    dialog->TheCollection = ACollection->CreateCopy();
    const bool confirmed = dialog->ShowModal() == mrOk;
    // The copy is taken out and the dialog freed first, because the dialog's list entries point at
    // items of the copy. Left to the end of the function, the locals would go in reverse order and
    // the copy would be freed before the dialog.
    TKOwned<TK_Kolvex> copy = std::move(dialog->TheCollection);
    dialog.reset();
    if (confirmed)
        ACollection->AssignClass(copy.get());
    return confirmed;
}

// ---------------------------------------------------------------------------------------------
// The new-item dialog

TFRMDLG_NewCollectionItem::TFRMDLG_NewCollectionItem(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    using namespace TKFRM_Collection_impl;
    setObjectName(QStringLiteral("FRMDLG_NewCollectionItem"));
    BorderPanel = new TKolvexPanel(this);
    BorderPanel->setObjectName(QStringLiteral("BorderPanel"));
    LBCaption = new TKolvexLabel(BorderPanel);
    LBCaption->setObjectName(QStringLiteral("LBCaption"));
    LVBorder = new TKolvexPanel(BorderPanel);
    LVBorder->setObjectName(QStringLiteral("LVBorder"));
    LVClasses = new TKolvexListView(LVBorder);
    LVClasses->setObjectName(QStringLiteral("LVClasses"));
    LVClasses->setHeaderHidden(true);
    LVClasses->SetMultiSelect(false);
    PNButtons = new TKolvexPanel(BorderPanel);
    PNButtons->setObjectName(QStringLiteral("PNButtons"));
    PNButtons->resize(PNButtons->width(), kButtonPanelHeight);
    BV1 = new TKolvexBevel(PNButtons);
    BV1->setObjectName(QStringLiteral("BV1"));
    BV1->SetShape(TKolvexBevel::bsTopLine);
}

// The list entries hold the candidates, so these are freed here, while the list still exists. Each
// entry gives up its pointer before the object is freed. An instance handed out by BtOKClick is no
// longer in its entry and is not touched.
TFRMDLG_NewCollectionItem::~TFRMDLG_NewCollectionItem()
{
    for (int i = 0; i < LVClasses->Count(); ++i) {
        TKolvexListItem* entry = LVClasses->Item(i);
        TKBaseObject* object = entry->Object();
        entry->SetObject(nullptr);
        FreeObject(object);
    }
}

void TFRMDLG_NewCollectionItem::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    LVClasses->SetImages(GlobalImageList(kil_PropertyImagesMasked));
    BtOK = TKFRM_Collection_impl::MakeDialogButton(PNButtons, "BtOK", GlyphI_OK, 1651);
    BtCancel = TKFRM_Collection_impl::MakeDialogButton(PNButtons, "BtCancel", GlyphI_Delete, 1652);
    connect(BtOK, &QToolButton::clicked, this, &TFRMDLG_NewCollectionItem::BtOKClick);
    connect(BtCancel, &QToolButton::clicked, this, &TFRMDLG_NewCollectionItem::BtCancelClick);
    connect(LVClasses, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (BtOK->isEnabled())
            BtOKClick();
    });
    // Comes last, since the resize lays out both buttons and they must exist by then.
    resize(300, 260);
}

void TFRMDLG_NewCollectionItem::resizeEvent(QResizeEvent* event)
{
    TKolvexDlgForm::resizeEvent(event);
    BorderPanel->setGeometry(rect());
    LBCaption->setGeometry(8, 6, width() - 16, 20);
    PNButtons->setGeometry(0, height() - PNButtons->height(), width(), PNButtons->height());
    // At 300 by 260 the button panel starts at 226, so the list gets 226 - 36 = 190 pixels from y
    // = 30 and ends 6 above the panel.
    LVBorder->setGeometry(8, 30, width() - 16, PNButtons->y() - 36);
    LVClasses->setGeometry(LVBorder->rect());
    TKFRM_Collection_impl::ArrangeButtonPanel(PNButtons, BV1, BtOK, BtCancel);
}

void TFRMDLG_NewCollectionItem::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    // The candidates are made once: the dialog becomes active again after each message box.
    if (!FFilled) {
        FFilled = true;
        FillCandidates();
    }
}

// Has the collection fill a temporary list with one object per possible item and moves these into
// list entries. The collection's answer also supplies the caption. Without a collection the dialog
// stays empty.
void TFRMDLG_NewCollectionItem::FillCandidates()
{
    if (!TheCollection)
        return;
    // Declared before the release object on purpose: locals are destroyed in reverse order, so the
    // list is emptied first and its holder then has no candidates left to free. This also holds if
    // a call below throws.
    const TKOwned<TObjPointerColl> holder(new TObjPointerColl);
    TColl& candidates = *holder;
    struct TRelease {
        TColl& List;
        // The temporary root gives the candidates up without freeing them (the entries hold
        // them); only what is no model object is freed.
        ~TRelease()
        {
            for (qsizetype i = 0; i < List.Count(); ++i) {
                // These objects got no list entry in the loop below, so nobody else would free
                // them.
                if (!ObjectAs<TK_Kolvex>(List.At(i)))
                    FreeObject(List.At(i));
            }
            List.DeleteAll();
        }
    } release{candidates};
    LBCaption->SetCaption(TheCollection->ListViewUI_SelectNewClass(&candidates));
    for (qsizetype i = 0; i < candidates.Count(); ++i) {
        if (auto* candidate = ObjectAs<TK_Kolvex>(candidates.At(i)))
            candidate->ListViewUI_AddListItem(LVClasses);
    }
    // With no candidate there is nothing to confirm. Otherwise the first one is selected, so Enter
    // can take it at once.
    BtOK->setEnabled(LVClasses->Count() > 0);
    if (LVClasses->Count() > 0)
        LVClasses->SelectItem(LVClasses->Item(0), true);
}

void TFRMDLG_NewCollectionItem::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter counts as handled even when OK is disabled and does not reach the base class.
        // Other keys do.
        event->accept();
        if (BtOK->isEnabled())
            BtOKClick();
        return;
    }
    TKolvexDlgForm::keyPressEvent(event);
}

// Hands out either the chosen object or just its class, as ReturnInstance says. Without a selected
// model object the dialog stays open.
void TFRMDLG_NewCollectionItem::BtOKClick()
{
    TKolvexListItem* entry = LVClasses->GetFirstSelected();
    auto* object = entry ? ObjectAs<TK_Kolvex>(entry->Object()) : nullptr;
    if (!object)
        return;
    if (ReturnInstance) {
        // The entry lets go of the object, or the destructor would free it together with the other
        // candidates. The object's link back is cleared too, because the entry goes away with the
        // dialog. ResultInstance owns the object from here on.
        entry->SetObject(nullptr);
        object->ListItem = nullptr;
        ResultInstance.reset(object);
    } else {
        // The class is enough here; the candidate stays in its entry and is freed with the dialog.
        ResultClass = object->ClassType();
    }
    SetModalResult(mrOk);
}

void TFRMDLG_NewCollectionItem::BtCancelClick()
{
    SetModalResult(mrCancel);
}

namespace TKFRM_Collection_impl {
namespace {
using TNewItemDialog = std::unique_ptr<TFRMDLG_NewCollectionItem, void (*)(TFRMDLG_NewCollectionItem*)>;

// Prepares the dialog for both functions below. The collection is just lent to it and must outlive
// it. Both values have to be set before ShowModal, as the candidates are made when the dialog is
// shown.
TNewItemDialog MakeNewItemDialog(TK_Kolvex* collection, const QPoint& point, bool instance)
{
    TNewItemDialog dialog(TKolvexSubForm::Create<TFRMDLG_NewCollectionItem>(nullptr),
                          [](TFRMDLG_NewCollectionItem* form) { form->Free(); });
    dialog->MoveToPosition(point, ewpt_TopLeft);
    dialog->TheCollection = collection;
    dialog->ReturnInstance = instance;
    return dialog;
}
} // namespace
} // namespace TKFRM_Collection_impl

bool NewCollectionItemDialog(TK_Kolvex* ACollection, const QPoint& APoint, TK_KolvexClass& AClass)
{
    if (!ACollection)
        return false;
    auto dialog = TKFRM_Collection_impl::MakeNewItemDialog(ACollection, APoint, false);
    // On Cancel, or without a class, AClass keeps the caller's value.
    if (dialog->ShowModal() != mrOk || !dialog->ResultClass)
        return false;
    AClass = dialog->ResultClass;
    return true;
}

TKOwned<TK_Kolvex> NewCollectionInstanceDialog(TK_Kolvex* ACollection, const QPoint& APoint)
{
    if (!ACollection)
        return nullptr;
    auto dialog = TKFRM_Collection_impl::MakeNewItemDialog(ACollection, APoint, true);
    if (dialog->ShowModal() != mrOk)
        return nullptr;
    // The result is moved out before the dialog is freed at the end of the function. The caller
    // then owns the instance; null means that the user cancelled or there was no collection.
    return std::move(dialog->ResultInstance);
}
