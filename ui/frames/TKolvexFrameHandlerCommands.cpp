// The tree's pop-up menu of the frame handler: clipboard transfer and the element commands.

#include "ui/frames/TKolvexFrameHandler.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/frames/TKFRM_Collection.h"

#include <QtGui/QAction>

namespace TKolvexFrameHandlerCommands_impl {
namespace {

constexpr quint16 kMsgDelete = 1717;
constexpr quint16 kMsgConfirmation = 1732;
constexpr quint16 kMsgError = 2787;
constexpr quint16 kMsgReplaceAll = 5892;

// BuildPopupMenu appends one action for each row, the separator included, and PopupMenuPopup pairs
// rows and actions by position. Both must keep the same order, or a caption lands on the wrong
// command.
struct TPopupItem {
    const char* Name;
    quint16 Caption;   // 0: the separator
    int Option;        // the option that shows the item; -1 for the separator
};

// The eight items in menu order.
constexpr TPopupItem kPopupItems[] = {
    {"PopCmdCopy", 5871, tclpo_CopyClass},
    {"PopCmdPaste", 5872, tclpo_PasteClass},
    {"PopCmdReplace", 5869, tclpo_ReplaceItems},
    {"PopCmdAdd", 5870, tclpo_AddItems},
    {"PopCmdBreak", 0, -1},
    {"PopCmdInsertNew", 5902, tclpo_InsertNewElement},
    {"PopCmdAddNew", 5891, tclpo_AddNewElement},
    {"PopCmdDelete", 5903, tclpo_DeleteElement},
};

// True for an explicit Yes; every other result of the box counts as a refusal.
bool Confirmed(const QString& text, const QPoint& pos)
{
    return MsgBoxAskPos(text, MessageText(kMsgConfirmation), {mbYes, mbNo}, mbNo, pos, mtConfirmation, ewpt_Center)
           == mrYes;
}

} // namespace
} // namespace TKolvexFrameHandlerCommands_impl

// Creates one action per table row with an empty caption; PopupMenuPopup fills in captions and
// visibility at the moment the menu opens. The tree is the menu's parent, so the menu goes with
// the tree and the QPointer member then reads null.
void TKolvexFrameHandler::BuildPopupMenu()
{
    using namespace TKolvexFrameHandlerCommands_impl;
    if (!FPropertyTreeView)
        return;
    FPopupMenu = new TKolvexPopupMenu(FPropertyTreeView);
    FPopupMenu->setObjectName(QStringLiteral("PropertyTreePopup"));
    FPopupItems.clear();
    for (const TPopupItem& item : kPopupItems) {
        QAction* action = item.Caption ? FPopupMenu->addAction(QString()) : FPopupMenu->addSeparator();
        action->setObjectName(QString::fromLatin1(item.Name));
        FPopupItems.append(action);
        if (item.Option < 0)
            continue;
        const auto option = static_cast<TClipInsertOption>(item.Option);
        // The option is captured by value because the loop variable is gone when the action fires.
        connect(action, &QAction::triggered, this, [this, option] {
            switch (option) {
            case tclpo_CopyClass:
                CopyToClipboard();
                break;
            case tclpo_PasteClass:
            case tclpo_ReplaceItems:
            case tclpo_AddItems:
                PasteFromClipboard(option);
                break;
            default:
                ExecuteElementCommand(option);
                break;
            }
        });
    }
    connect(FPopupMenu, &QMenu::aboutToShow, this, &TKolvexFrameHandler::PopupMenuPopup);
}

TKolvexPopupMenu* TKolvexFrameHandler::PopupMenu() const
{
    return FPopupMenu;
}

// Runs on aboutToShow, so the items reflect the selection and the clipboard at that moment. With
// nothing selected or ShowDisabled set, the whole menu is hidden, separator included.
void TKolvexFrameHandler::PopupMenuPopup()
{
    using namespace TKolvexFrameHandlerCommands_impl;
    TK_Kolvex* selected = GetSelectedKolvexClass();
    if (FShowDisabled || !FPropertyTreeView || !selected) {
        for (QAction* action : std::as_const(FPopupItems))
            action->setVisible(false);
        return;
    }
    TTK_ClipboardInfo info;
    selected->GetClipboardInfo(ClipboardHasModelClass(), info);
    for (qsizetype i = 0; i < FPopupItems.size(); ++i) {
        const TPopupItem& item = kPopupItems[i];
        QAction* action = FPopupItems.at(i);
        if (item.Option < 0) {
            action->setVisible(true);
            continue;
        }
        action->setVisible(info.ClipboardInfo.Contains(static_cast<TClipInsertOption>(item.Option)));
        // The copy command names the selected object's own class; the other commands name the item
        // class reported by GetClipboardInfo.
        const QString name = item.Option == tclpo_CopyClass ? selected->UserClassName() : info.ItemClassName;
        action->setText(FormatMessagePattern(MessageText(item.Caption), {name}));
    }
}

void TKolvexFrameHandler::CopyToClipboard()
{
    if (TK_Kolvex* selected = GetSelectedKolvexClass())
        selected->CopyToClipboard();
}

void TKolvexFrameHandler::PasteFromClipboard(TClipInsertOption InsertOption)
{
    using namespace TKolvexFrameHandlerCommands_impl;
    TK_Kolvex* selected = GetSelectedKolvexClass();
    if (!FPropertyTreeView || !selected)
        return;
    // Replacing is the one paste option that asks first, and the clipboard is read after the
    // answer.
    if (InsertOption == tclpo_ReplaceItems && !Confirmed(MessageText(kMsgReplaceAll), SelectedNodeMethodPosition()))
        return;
    const TKOwned<TK_Kolvex> pasted = PasteModelClassFromClipboard();
    if (!pasted)
        return;
    PropertyChangeSender = selected;
    TTK_ClipboardInfo info;
    selected->GetClipboardInfo(pasted->ClassType(), info);
    // The clipboard may have changed since the menu opened: only what the object accepts for
    // the content now is pasted.
    if (!info.ClipboardInfo.Contains(InsertOption))
        return;
    selected->ExecutePasteFromClipboard(pasted.get(), InsertOption);
    RefreshClassAndFrames(selected);
    // The change code depends on what was pasted: tclpo_PasteClass reports the class change, while
    // replacing or adding items reports the items change.
    PostToOwner(100, InsertOption == tclpo_PasteClass ? info.ClassChangeMsg : info.ItemsChangeMsg);
}

// Works out a collection and, if an item of it is selected, that item. It then moves the selection
// to the collection, changes it, refreshes node and frames, and posts the items change to the
// owner.
void TKolvexFrameHandler::ExecuteElementCommand(TClipInsertOption Command)
{
    using namespace TKolvexFrameHandlerCommands_impl;
    TK_Kolvex* selected = GetSelectedKolvexClass();
    if (!selected)
        return;
    TK_Kolvex* collection = nullptr;
    TK_Kolvex* item = nullptr;
    // A selected object that is itself a collection wins over its parent. The item then stays
    // null: a delete does nothing and an insert adds without moving the new element.
    if (selected->CollectionClassType()) {
        collection = selected;
    } else if (selected->ParentKolvex && selected->ParentKolvex->CollectionClassType()) {
        collection = selected->ParentKolvex;
        item = selected;
    } else {
        return;
    }
    const QPoint pos = SelectedNodeMethodPosition();
    if (!item) {
        if (Command == tclpo_DeleteElement)
            return;
    } else if (Command == tclpo_DeleteElement) {
        // The collection can refuse before the user is asked.
        if (!collection->BeforeUserDeleteCollectionItem(item))
            return;
        if (!Confirmed(MessageText(kMsgDelete) + u'?', pos))
            return;
        // Leaving the item's frame must not validate what is deleted anyway.
        ClearAutoClassValid();
    } else {
        TTK_ValidInfo info;
        // Adding moves the selection away from the item, so an invalid item stops the command here
        // with its own error message.
        if (!item->CheckClassValid(info, true)) {
            MsgBoxPosOK(info.ErrorMessage, MessageText(kMsgError), mtError, pos);
            return;
        }
    }

    // Selecting the collection's node takes the selection off the item before it may be freed. The
    // selection can be refused, so the check that follows ends the command unless the collection
    // really is selected.
    collection->TreeViewUI_SelectNode();
    if (GetSelectedKolvexClass() != collection)
        return;
    TTK_ClipboardInfo info;
    collection->GetClipboardInfo(TK_KolvexClass(), info);

    TK_Kolvex* newElement = nullptr;
    if (Command == tclpo_DeleteElement) {
        collection->FreeCollectionItem(item);
        collection->AfterUserDeleteCollectionItem();
    } else {
        if (Command == tclpo_AddNewElement) {
            for (TK3PropertyFrame* frame : ActiveFrames()) {
                // If a collection editor is among the active frames, it does the adding itself.
                // The command ends there even when the editor returns no element, so nothing is
                // added a second time.
                if (auto* editor = dynamic_cast<TKFRM_Collection*>(frame)) {
                    if (TK_Kolvex* added = editor->AddNewElement(pos)) {
                        added->TreeViewUI_SelectNode();
                        added->TreeViewUI_ExpandNode(false);
                    }
                    return;
                }
            }
        }
        if (!collection->BeforeUserAddCollectionItem())
            return;
        newElement = collection->AddClassToCollection(collection->CollectionClassType());
        newElement->AfterNewUserCollectionItem();
        if (Command == tclpo_InsertNewElement && item) {
            // The new element is taken to be the last one and moves to the selected item's place.
            // With four items and index 1 selected, it goes from index 4 to 1. The sort IDs are
            // then renumbered to match the new order.
            collection->MoveItem(collection->Count() - 1, collection->IndexOf(item));
            collection->SetSortIDsByOrder();
        }
    }
    // The refresh comes before the new element is selected, because it brings the collection's
    // child nodes up to date.
    RefreshClassAndFrames(collection);
    PropertyChangeSender = collection;
    PostToOwner(100, info.ItemsChangeMsg);
    // Null after a delete, which leaves the selection on the collection.
    if (newElement) {
        newElement->TreeViewUI_SelectNode();
        newElement->TreeViewUI_ExpandNode(false);
    }
}
