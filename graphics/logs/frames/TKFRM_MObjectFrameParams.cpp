/*
 * Shows the hits of a multi-object frame's result in a list view and lets the user select,
 * reorder, delete, edit and drop them. The hits belong to the parameters object; the ListViewUI_
 * methods work on hits and view together, and this frame then updates its buttons and reports a
 * change code. FInLayoutList and FListWorkDisabled, read in FillEdits, decide through
 * CanChangeList which actions are open. Drops reach the frame through an event filter on the
 * list's viewport and split into object-manager nodes, which load new data, and the list's own
 * rows, which are only moved.
 */
#include "graphics/logs/frames/TKFRM_MObjectFrameParams.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/TK_KQResult.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_MObjectFrame.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMNodeDrag.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "ui/forms/KolvexDropFilter.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_Collection.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtGui/QDragMoveEvent>
#include <QtGui/QDropEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTreeWidget>

#include <exception>

namespace TKFRM_MObjectFrameParams_impl {
namespace {

constexpr quint16 kChangeList = 276;
constexpr quint16 kChangeReload = 277;
constexpr quint16 kChangeSelected = 278;
constexpr quint16 kMsgHintLayoutList = 3309;
constexpr quint16 kMsgHintDrop = 3305;
constexpr quint16 kMsgHintCtrl = 3647;
constexpr quint16 kMsgAddObjects = 2393;
constexpr quint16 kMsgDelete = 1717;
constexpr quint16 kMsgConfirmation = 1732;
// Width kept free on the left for the buttons, which start at 4 and are 24 wide, so they end at
// 28; the list and the hint start at 36.
constexpr int kButtonColumn = 32;

// Position and size are fixed except for the top. The callers step it by 26, which leaves a gap of
// 2 between buttons 24 high.
TKolvexSpeedButton* MakeButton(QWidget* parent, const char* name, int glyph, quint16 hint, int top)
{
    auto* button = new TKolvexSpeedButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(4, top, 24, 24);
    button->SetGlyphs(glyph);
    button->setToolTip(MessageText(hint));
    return button;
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

} // namespace
} // namespace TKFRM_MObjectFrameParams_impl

TKFRM_MObjectFrameParams::TKFRM_MObjectFrameParams(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    using namespace TKFRM_MObjectFrameParams_impl;
    SB_Delete = MakeButton(FramePanel(), "SB_Delete", GlyphI_Delete, 3306, 30);
    SB_Up = MakeButton(FramePanel(), "SB_Up", GlyphI_MoveUp, 3227, 56);
    SB_Down = MakeButton(FramePanel(), "SB_Down", GlyphI_MoveDown, 3228, 82);
    SB_Work = MakeButton(FramePanel(), "SB_Work", GlyphI_EditAsDialog, 3230, 108);
    SB_Refresh = MakeButton(FramePanel(), "SB_Refresh", GlyphI_ResetView, 3310, 134);
    connect(SB_Delete, &QToolButton::clicked, this, &TKFRM_MObjectFrameParams::SB_DeleteClick);
    connect(SB_Up, &QToolButton::clicked, this, &TKFRM_MObjectFrameParams::SB_UpClick);
    connect(SB_Down, &QToolButton::clicked, this, &TKFRM_MObjectFrameParams::SB_DownClick);
    connect(SB_Work, &QToolButton::clicked, this, &TKFRM_MObjectFrameParams::SB_WorkClick);
    connect(SB_Refresh, &QToolButton::clicked, this, &TKFRM_MObjectFrameParams::SB_RefreshClick);

    LBHint = new TKolvexLabel(FramePanel());
    LBHint->setObjectName(QStringLiteral("LBHint"));
    LBHint->SetAutoSize(false);
    LBHint->setWordWrap(true);
    ObjectsView = new TKolvexListView(FramePanel());
    ObjectsView->setObjectName(QStringLiteral("ObjectsView"));
    ObjectsView->setHeaderHidden(true);
    ObjectsView->SetImages(GlobalImageList(kil_PropertyImagesMasked));
    ObjectsView->SetMultiSelect(true);
    ObjectsView->setDragEnabled(true);
    ObjectsView->setAcceptDrops(true);
    ObjectsView->setDragDropMode(QAbstractItemView::DragDrop);
    // With a move action Qt's item view removes the dragged rows itself after a drop. Copying
    // leaves the order of the rows to ListViewUI_DragItems.
    ObjectsView->setDefaultDropAction(Qt::CopyAction);
    // An item view receives its drag and drop events on the viewport, so a filter on the list
    // itself would not see them.
    ObjectsView->viewport()->installEventFilter(this);
    SetPropertyTag(ObjectsView, TKClass_MObjectFrameParams::ObjFrameElements);
    connect(ObjectsView, &QTreeWidget::itemSelectionChanged, this, [this] { SelectionChanged(); });
    // A click that leaves the selection as it was emits no selection signal, so clicks are handled
    // as well. When both signals arrive for one click, the comparison in SelectionChanged drops
    // the second.
    connect(ObjectsView, &QTreeWidget::itemClicked, this, [this] { SelectionChanged(); });
    SetDesignSize(300, 240);
    ArrangeControls();
}

void TKFRM_MObjectFrameParams::resizeEvent(QResizeEvent* event)
{
    TKLogPropertyFrame::resizeEvent(event);
    ArrangeControls();
}

void TKFRM_MObjectFrameParams::ArrangeControls()
{
    using namespace TKFRM_MObjectFrameParams_impl;
    // A resize can arrive before the constructor has made the controls. ObjectsView is created
    // after LBHint, so testing it covers both.
    if (!ObjectsView)
        return;
    const int width = FramePanel()->width();
    // At a panel width of 300 this gives 260, from 36 to 296. The minimum of 40 keeps the size
    // positive on a very narrow panel.
    LBHint->setGeometry(kButtonColumn + 4, 2, qMax(40, width - kButtonColumn - 8), 44);
    ObjectsView->setGeometry(kButtonColumn + 4, 48, qMax(40, width - kButtonColumn - 8),
                             qMax(40, FramePanel()->height() - 52));
}

// Searches upwards from the edited object for the enclosing frame; null when there is no edited
// object or no such parent.
TKClass_MObjectFrame* TKFRM_MObjectFrameParams::Frame() const
{
    const TK_Kolvex* object = GetPropertyClassObject();
    return object ? ObjectAs<TKClass_MObjectFrame>(object->GetParentClassSelf(ClassOf<TKClass_MObjectFrame>()))
                  : nullptr;
}

void TKFRM_MObjectFrameParams::FillEdits()
{
    using namespace TKFRM_MObjectFrameParams_impl;
    const auto* params = PropertyObjectAs<TKClass_MObjectFrameParams>();
    // Both flags are set before the list is built, because BuildList ends in SetStatus, which
    // reads them through CanChangeList. The hint about Ctrl is shown only when neither flag is
    // set, as appending is not possible otherwise.
    FInLayoutList = params && InsideClassNamed(params, "TKClass_LayoutList");
    TKClass_GraphicElementar* element = GraphicElement();
    FListWorkDisabled = element && element->DisableMFrameObjektListWork();
    if (FInLayoutList)
        LBHint->SetCaption(MessageText(kMsgHintLayoutList));
    else if (FListWorkDisabled)
        LBHint->SetCaption(MessageText(kMsgHintDrop));
    else
        LBHint->SetCaption(MessageText(kMsgHintDrop) + u' ' + MessageText(kMsgHintCtrl));
    BuildList();
}

void TKFRM_MObjectFrameParams::FillHelpValues()
{
    using namespace TKFRM_MObjectFrameParams_impl;
    LBHint->SetCaption(MessageText(kMsgHintDrop) + u' ' + MessageText(kMsgHintCtrl));
    ObjectsView->clear();
    for (int i = 1; i <= 4; ++i) {
        auto* item = new TKolvexListItem();
        item->SetCaption(QStringLiteral("B 0") + QString::number(i));
        item->SetImageIndex(126);
        ObjectsView->addTopLevelItem(item);
    }
    SetStatus();
}

void TKFRM_MObjectFrameParams::BuildList()
{
    // Clearing and refilling can emit selection signals. SelectionChanged ignores them while
    // FInSetup is set; otherwise a rebuild could clear the frame's current object.
    TKFrameSetup setup(this);
    ObjectsView->clear();
    const auto* params = PropertyObjectAs<TKClass_MObjectFrameParams>();
    // When the parameters, the result or its hits are missing, the list stays empty and SetStatus
    // disables the buttons.
    if (TKClass_KQResult* result = params ? params->FrameElements() : nullptr) {
        if (TKClass_KQResultObjects* hits = result->GetObjects())
            hits->ListViewUI_Build(ObjectsView);
    }
    SetStatus();
}

// Derives the button states from the row count, the selection and the right to change the list.
// With one selected row out of one, delete is enabled, but up, down and the dialog are not, as
// there is nothing to reorder.
void TKFRM_MObjectFrameParams::SetStatus()
{
    using namespace TKFRM_MObjectFrameParams_impl;
    const int count = ObjectsView->Count();
    const int selected = SelectedCount(ObjectsView);
    const bool change = CanChangeList() && !ShowDisabled();
    SB_Delete->setEnabled(change && selected > 0);
    SB_Up->setEnabled(change && selected > 0 && count >= 2);
    SB_Down->setEnabled(change && selected > 0 && count >= 2);
    SB_Work->setEnabled(change && count >= 2);
    // Does not depend on the right to change the list: reloading fetches data and leaves the
    // choice of objects alone.
    SB_Refresh->setEnabled(count >= 1);
}

void TKFRM_MObjectFrameParams::SelectionChanged()
{
    using namespace TKFRM_MObjectFrameParams_impl;
    if (FInSetup)
        return;
    // Comes before the comparison below, because the number of selected rows can change while the
    // first selected hit stays the same.
    SetStatus();
    auto* params = PropertyObjectAs<TKClass_MObjectFrameParams>();
    if (!params)
        return;
    // Stays empty when nothing is selected or the row holds no hit, which clears the frame's
    // current object.
    QString ident;
    const int index = ObjectsView->GetFirstSelectedIndex();
    if (index >= 0) {
        if (auto* hit = dynamic_cast<TKClass_KQResultObject*>(ObjectsView->Item(index)->Object()))
            ident = hit->ObjectIdent();
    }
    // Reports 278 only for a real change, so repeated clicks on the same row cause no further
    // updates.
    if (ident == params->CurrentSelectedObjectINVID)
        return;
    params->CurrentSelectedObjectINVID = ident;
    PropertyChange(kChangeSelected);
}

// Common end of deleting, moving and dropping rows. The view is not rebuilt here, so the
// ListViewUI_ call made before must have left rows and hits in step.
void TKFRM_MObjectFrameParams::ListChanged()
{
    using namespace TKFRM_MObjectFrameParams_impl;
    SetStatus();
    PropertyChange(kChangeList);
}

void TKFRM_MObjectFrameParams::SB_DeleteClick()
{
    using namespace TKFRM_MObjectFrameParams_impl;
    auto* params = PropertyObjectAs<TKClass_MObjectFrameParams>();
    TKClass_KQResultObjects* hits = params && params->FrameElements() ? params->FrameElements()->GetObjects() : nullptr;
    // The conditions are checked here too, not just through the button's enabled state, since the
    // method is public and can be called without a click.
    if (FInSetup || !hits || !CanChangeList() || SelectedCount(ObjectsView) == 0)
        return;
    if (MsgBoxAsk(MessageText(kMsgDelete) + u'?', MessageText(kMsgConfirmation), {mbYes, mbNo}, mbNo, mtConfirmation)
        != mrYes)
        return;
    bool deleted = false;
    {
        // The inner block limits the setup scope to the deletion: selection signals from vanishing
        // rows are ignored, and the change is reported after the scope has ended.
        TKFrameSetup change(this);
        deleted = hits->ListViewUI_DeleteItems(ObjectsView);
    }
    // When nothing was deleted the buttons are still refreshed, because selection changes inside
    // the setup scope were ignored.
    if (deleted)
        ListChanged();
    else
        SetStatus();
}

void TKFRM_MObjectFrameParams::SB_UpClick()
{
    auto* params = PropertyObjectAs<TKClass_MObjectFrameParams>();
    TKClass_KQResultObjects* hits = params && params->FrameElements() ? params->FrameElements()->GetObjects() : nullptr;
    if (FInSetup || !hits || !CanChangeList())
        return;
    bool moved = false;
    {
        TKFrameSetup change(this);
        // No check for a selection is needed before this: the return value tells whether a row
        // moved, and without a move no change is reported.
        moved = hits->ListViewUI_UpItems(ObjectsView);
    }
    if (moved)
        ListChanged();
}

// Mirrors SB_UpClick with the opposite direction, including the setup scope that ends before the
// change is reported.
void TKFRM_MObjectFrameParams::SB_DownClick()
{
    auto* params = PropertyObjectAs<TKClass_MObjectFrameParams>();
    TKClass_KQResultObjects* hits = params && params->FrameElements() ? params->FrameElements()->GetObjects() : nullptr;
    if (FInSetup || !hits || !CanChangeList())
        return;
    bool moved = false;
    {
        TKFrameSetup change(this);
        moved = hits->ListViewUI_DownItems(ObjectsView);
    }
    if (moved)
        ListChanged();
}

void TKFRM_MObjectFrameParams::SB_WorkClick()
{
    using namespace TKFRM_MObjectFrameParams_impl;
    auto* params = PropertyObjectAs<TKClass_MObjectFrameParams>();
    TKClass_KQResultObjects* hits = params && params->FrameElements() ? params->FrameElements()->GetObjects() : nullptr;
    if (FInSetup || !hits || !CanChangeList())
        return;
    const QPoint at = mapToGlobal(QPoint(5, 5));
    // Places the dialog over the frame with a margin of 5 on each side: a frame of 300 by 240
    // gives 290 by 230.
    const bool confirmed = EditCollectionDialog(hits, at, width() - 10, height() - 10);
    if (confirmed) {
        // The dialog works on the hits and not on this view, so the list has to be filled again
        // before the change is reported.
        SetupEdits();
        PropertyChange(kChangeList);
    }
    SetFocusToTreeView();
}

void TKFRM_MObjectFrameParams::SB_RefreshClick()
{
    using namespace TKFRM_MObjectFrameParams_impl;
    // Changes nothing itself; the code alone asks for the reload. CanChangeList is not consulted,
    // which matches the button's enabling in SetStatus.
    if (!FInSetup && PropertyObjectAs<TKClass_MObjectFrameParams>())
        PropertyChange(kChangeReload);
}

TKOM_Elementar* TKFRM_MObjectFrameParams::DraggedNode(const QMimeData* Data) const
{
    using namespace TKFRM_MObjectFrameParams_impl;
    // A root set from outside takes precedence over the handler's databases node. With neither, no
    // node can be found and the drag can only count as a row of the list.
    TKOM_Elementar* root = DragNodeRoot;
    if (!root && ParentFrameHandler())
        root = ParentFrameHandler()->KOMDB_Databases;
    return root ? KOMSelectedNodeOfMimeData(Data, *root) : nullptr;
}

bool TKFRM_MObjectFrameParams::CanDrop(const QMimeData* Data, const QObject* Source) const
{
    // Inside a layout list every drop is refused, whether a node or a row.
    if (FInSetup || FInLayoutList || !PropertyObjectAs<TKClass_MObjectFrameParams>())
        return false;
    // For a node its own answer is final. FListWorkDisabled does not block it, because a node may
    // still replace the whole list then.
    if (TKOM_Elementar* node = DraggedNode(Data))
        return node->CanDragDrop(tkomdd_MultiFrame);
    return Source == ObjectsView && !FListWorkDisabled;
}

void TKFRM_MObjectFrameParams::DropNode(TKOM_Elementar& Node, bool Append)
{
    using namespace TKFRM_MObjectFrameParams_impl;
    TKClass_MObjectFrame* frame = Frame();
    if (!frame)
        return;
    bool taken = false;
    try {
        // Declared inside the try block so that the progress scope has ended before the list is
        // rebuilt or an exception is shown.
        TKActionScope progress(kMsgAddObjects, 0, kdaOpt_AllowCancel);
        // Ctrl appends only while list work is allowed; with FListWorkDisabled set the node
        // replaces the list even when Ctrl is held.
        taken = frame->HandleDataFromNode(&Node, Append && !FListWorkDisabled);
    } catch (const std::exception& e) {
        // The list shows what the model holds.
        BuildList();
        HandleApplicationException(this, e);
        return;
    }
    // A node that was not taken leaves view and change state alone; a taken one rebuilds the view
    // first and then reports 276.
    if (!taken)
        return;
    BuildList();
    PropertyChange(kChangeList);
}

void TKFRM_MObjectFrameParams::DropItemsAt(const QPoint& ClientPoint)
{
    auto* params = PropertyObjectAs<TKClass_MObjectFrameParams>();
    TKClass_KQResultObjects* hits = params && params->FrameElements() ? params->FrameElements()->GetObjects() : nullptr;
    if (!hits || !CanChangeList())
        return;
    bool moved = false;
    {
        TKFrameSetup change(this);
        // The point is in viewport coordinates, because the drop event was caught on the viewport.
        moved = hits->ListViewUI_DragItems(ObjectsView, ClientPoint.x(), ClientPoint.y());
    }
    if (moved)
        ListChanged();
}

bool TKFRM_MObjectFrameParams::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps a handled event from the tree widget, whose own drop handling would
    // otherwise insert copies of the rows. All other events go on to the base class.
    if (ObjectsView && watched == ObjectsView->viewport()
        && FilterCopyDrop(
            event, [this](const QDropEvent& Drag) { return CanDrop(Drag.mimeData(), Drag.source()); },
            [this](QDropEvent& Drop) {
                // The node is looked up afresh at the drop instead of being kept from the drag
                // check. A drop without a node can only be the list's own rows, as CanDrop accepts
                // nothing else.
                if (TKOM_Elementar* node = DraggedNode(Drop.mimeData()))
                    DropNode(*node, Drop.modifiers().testFlag(Qt::ControlModifier));
                else
                    DropItemsAt(Drop.position().toPoint());
            }))
        return true;
    return TKLogPropertyFrame::eventFilter(watched, event);
}
