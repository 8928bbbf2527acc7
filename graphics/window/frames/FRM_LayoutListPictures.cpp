/*
 * Keeps the list view and the bound TKClass_LayoutListPictures in step. The frame holds no copy of
 * the pictures: its methods fetch the object through Pictures() and do nothing to it when it is
 * null. Moving, deleting and dragging are left to the collection's ListViewUI methods, whose bool
 * result decides whether the tree is refreshed. Adding and deleting then rebuild the whole list,
 * while moving and dragging do not.
 */
#include "graphics/window/frames/FRM_LayoutListPictures.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/document/TK_Picture.h"
#include "graphics/primitives/Ext_bmp.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtGui/QDropEvent>
#include <QtGui/QGuiApplication>

namespace FRM_LayoutListPictures_impl {
namespace {

constexpr quint16 kMsgNew = 1084;
constexpr quint16 kMsgDeleteHint = 1086;
constexpr quint16 kMsgUp = 3227;
constexpr quint16 kMsgDown = 3228;
constexpr quint16 kMsgDelete = 1717;
constexpr quint16 kMsgConfirmation = 1732;

constexpr int kGlyphNew = 0;
constexpr int kGlyphDelete = 1;
constexpr int kGlyphUp = 10;
constexpr int kGlyphDown = 11;

// The hourglass while a file loads, restored on every exit.
class TWaitCursor {
public:
    // Qt keeps override cursors on a stack, so this push needs exactly one pop, made in the
    // destructor. Copying is deleted because a second destructor would pop a cursor it had not
    // pushed.
    TWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

} // namespace
} // namespace FRM_LayoutListPictures_impl

TKFRM_LayoutListPictures::TKFRM_LayoutListPictures(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_LayoutListPictures_impl;
    SetDesignSize(320, 230);
    QWidget* panel = FramePanel();
    MakeFrameSpeedButtons(panel, 8, 4,
                          {{&SB_New, "SB_New", kMsgNew, kGlyphNew},
                           {&SB_Delete, "SB_Delete", kMsgDeleteHint, kGlyphDelete},
                           {&SB_Up, "SB_Up", kMsgUp, kGlyphUp},
                           {&SB_Down, "SB_Down", kMsgDown, kGlyphDown}});
    LVPictures = MakeFrameEntryList(panel, "LVPictures", 8, 32, 304, 190);
    LVPictures->setDragDropMode(QAbstractItemView::InternalMove);
    // Drops arrive at the viewport, not at the list itself. A filter installed later runs first,
    // so eventFilter gets the drop before the view's own handling.
    LVPictures->viewport()->installEventFilter(this);
    connect(SB_New, &QToolButton::clicked, this, &TKFRM_LayoutListPictures::AddPicture);
    connect(SB_Delete, &QToolButton::clicked, this, &TKFRM_LayoutListPictures::DeletePictures);
    connect(SB_Up, &QToolButton::clicked, this, &TKFRM_LayoutListPictures::MoveUp);
    connect(SB_Down, &QToolButton::clicked, this, &TKFRM_LayoutListPictures::MoveDown);
    connect(LVPictures, &QTreeWidget::itemSelectionChanged, this, &TKFRM_LayoutListPictures::SetButtonStates);
}

TKClass_LayoutListPictures* TKFRM_LayoutListPictures::Pictures() const
{
    return PropertyObjectAs<TKClass_LayoutListPictures>();
}

void TKFRM_LayoutListPictures::BuildList()
{
    LVPictures->Clear();
    if (TKClass_LayoutListPictures* pictures = Pictures())
        pictures->ListViewUI_Build(LVPictures);
}

void TKFRM_LayoutListPictures::SetupEdits()
{
    const TKFrameSetup setup(this);
    BuildList();
    SetButtonStates();
}

// Delete needs a selection, the move buttons also a second picture to change places with: when the
// only picture is selected, just Delete is enabled. The position is not looked at, so Up stays
// enabled on the first of three.
void TKFRM_LayoutListPictures::SetButtonStates()
{
    const bool selected = !LVPictures->selectedItems().isEmpty();
    const TKClass_LayoutListPictures* pictures = Pictures();
    SB_Delete->setEnabled(selected);
    SB_Up->setEnabled(selected && pictures && pictures->Count() > 1);
    SB_Down->setEnabled(selected && pictures && pictures->Count() > 1);
}

void TKFRM_LayoutListPictures::RefreshTree()
{
    if (TKClass_LayoutListPictures* pictures = Pictures()) {
        if (TK_Kolvex* shown = pictures->TreeViewUI_FindVisibleClass())
            shown->TreeViewUI_RefreshChildNodes(false);
    }
}

void TKFRM_LayoutListPictures::AddPicture()
{
    using namespace FRM_LayoutListPictures_impl;
    TKClass_LayoutListPictures* pictures = Pictures();
    QString fileName;
    // The file is asked for before an entry exists, so a cancelled dialog leaves the collection as
    // it was.
    if (!pictures || !EFO_OpenFileDialog(GetPictureFileFilter(true), fileName, QStringLiteral("Images")))
        return;
    auto* entry = ObjectAs<TKClass_LayoutListPicture>(pictures->AddClassToCollection(ClassOf<TKClass_LayoutListPicture>()));
    try {
        // Living inside the try block, this object is destroyed before the handler below runs, so
        // the normal cursor is back even when loading throws.
        const TWaitCursor wait;
        entry->Picture()->PictureDataSource()->NewPictureFromFile(fileName);
        entry->SetPictureName(fileName);
    } catch (...) {
        // An entry whose picture failed to load is taken out again, and the exception goes on to
        // the caller.
        pictures->FreeCollectionItem(entry);
        throw;
    }
    BuildList();
    RefreshTree();
    SetButtonStates();
}

void TKFRM_LayoutListPictures::DeletePictures()
{
    using namespace FRM_LayoutListPictures_impl;
    TKClass_LayoutListPictures* pictures = Pictures();
    if (!pictures || LVPictures->selectedItems().isEmpty())
        return;
    if (MsgBoxAsk(MessageText(kMsgDelete) + u'?', MessageText(kMsgConfirmation), {mbYes, mbNo}, mbNo, mtConfirmation)
        != mrYes)
        return;
    if (pictures->ListViewUI_DeleteItems(LVPictures))
        RefreshTree();
    // Rebuilt even when nothing was deleted, so that the list matches the collection before the
    // buttons are set from its selection.
    BuildList();
    SetButtonStates();
}

void TKFRM_LayoutListPictures::MoveUp()
{
    if (TKClass_LayoutListPictures* pictures = Pictures(); pictures && pictures->ListViewUI_UpItems(LVPictures))
        RefreshTree();
    SetButtonStates();
}

void TKFRM_LayoutListPictures::MoveDown()
{
    if (TKClass_LayoutListPictures* pictures = Pictures(); pictures && pictures->ListViewUI_DownItems(LVPictures))
        RefreshTree();
    SetButtonStates();
}

bool TKFRM_LayoutListPictures::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == LVPictures->viewport() && event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        // The drop is accepted but reported as ignored: an item view that started a drag removes
        // the dragged rows when the result is a move, and here the collection does the moving.
        drop->setDropAction(Qt::IgnoreAction);
        drop->accept();
        TKClass_LayoutListPictures* pictures = Pictures();
        if (pictures && drop->source() == LVPictures) {
            const QPoint at = drop->position().toPoint();
            if (pictures->ListViewUI_DragItems(LVPictures, at.x(), at.y()))
                RefreshTree();
        }
        // True keeps the drop from the view, which would otherwise move the rows by itself as
        // well.
        return true;
    }
    return TK3PropertyFrame::eventFilter(watched, event);
}
