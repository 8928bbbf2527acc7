/*
 * Edits the list of objects a layout shows, pages through them, starts the output and hosts the
 * sub-frames for the layout's quick settings. SetPropertyClassObject binds the layout and builds
 * the sub-frames; SetupEdits then fills the list and the sub-frames. The buttons, the drop handler
 * and the selection change the hits or the start index first and post a change code afterwards, so
 * that a listener finds the new state. TKFrameSetup scopes keep list updates made by code from
 * being taken for clicks, and DisabledListWork locks editing of the list.
 */
#include "graphics/window/frames/FRM_QVLayout.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/TK_KQResult.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/window/TK_QVLayouts.h"
#include "graphics/window/frames/FRM_GraphicQVConfig.h"
#include "graphics/window/frames/FRM_QVC_SaveSettings.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMNodeDrag.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "ui/forms/KolvexDropFilter.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_Collection.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtGui/QDragMoveEvent>
#include <QtGui/QDropEvent>
#include <QtWidgets/QTreeWidget>

#include <algorithm>
#include <exception>

namespace FRM_QVLayout_impl {
namespace {

// Codes posted through PropertyChange: 280 after hits were deleted, moved, edited or added, 281
// after the start index moved, 282 after another object was picked for a layout with multi-frames,
// and 283 to ask for the output.
constexpr quint16 kChangeObjects = 280;
constexpr quint16 kChangeStartIndex = 281;
constexpr quint16 kChangeMFrameObject = 282;
constexpr quint16 kChangeOutput = 283;
constexpr quint16 kMsgDelete = 1717;
constexpr quint16 kMsgConfirmation = 1732;
constexpr quint16 kMsgAddObjects = 2393;
constexpr quint16 kMsgOutputType = 2613;
constexpr quint16 kMsgPrinter = 2615;
constexpr quint16 kMsgPrint = 1704;
constexpr quint16 kMsgExport = 2438;
constexpr quint16 kMsgInterfaces = 3512;
constexpr quint16 kMsgNoQuickSettings = 3576;
// The refresh parameter that marks the rows of the current page; other values except 0 are just
// handed to the sub-frames.
constexpr qint32 kRefreshPage = 3;
constexpr int kButtonColumn = 32;
constexpr int kListHeight = 156;
// The rows are stacked from the list's height: 156 + 8 = 164 for the output row, 194 for the
// heading and 214 for the settings. A change of kListHeight moves everything below it.
constexpr int kDestTop = kListHeight + 8;
constexpr int kPanelTop = kDestTop + 30;
constexpr int kSettingsTop = kPanelTop + 20;

TKolvexSpeedButton* MakeButton(QWidget* parent, const char* name, quint16 hint, int top)
{
    auto* button = new TKolvexSpeedButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(4, top, 24, 24);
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

// Null when there is no layout, no result or no object list, so callers need one test for all
// three.
TKClass_KQResultObjects* HitsOf(const TKClass_QVLayout* Layout)
{
    TKClass_KQResult* result = Layout ? Layout->KOMObjects() : nullptr;
    return result ? result->GetObjects() : nullptr;
}

} // namespace
} // namespace FRM_QVLayout_impl

TKFRM_QVLayout::TKFRM_QVLayout(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_QVLayout_impl;
    SetDesignSize(320, kSettingsTop + 36);
    QWidget* panel = FramePanel();
    SB_Delete = MakeButton(panel, "SB_Delete", 3306, 4);
    SB_Delete->SetGlyphs(GlyphI_Delete);
    SB_Up = MakeButton(panel, "SB_Up", 3227, 30);
    SB_Up->SetGlyphs(GlyphI_MoveUp);
    SB_Down = MakeButton(panel, "SB_Down", 3228, 56);
    SB_Down->SetGlyphs(GlyphI_MoveDown);
    SB_Work = MakeButton(panel, "SB_Work", 3230, 82);
    SB_Work->SetGlyphs(GlyphI_EditAsDialog);
    SB_Prev = MakeButton(panel, "SB_Prev", 1416, 108);
    SB_Prev->setArrowType(Qt::LeftArrow);
    SB_Next = MakeButton(panel, "SB_Next", 1415, 134);
    SB_Next->setArrowType(Qt::RightArrow);
    connect(SB_Delete, &QToolButton::clicked, this, &TKFRM_QVLayout::SB_DeleteClick);
    connect(SB_Up, &QToolButton::clicked, this, &TKFRM_QVLayout::SB_UpClick);
    connect(SB_Down, &QToolButton::clicked, this, &TKFRM_QVLayout::SB_DownClick);
    connect(SB_Work, &QToolButton::clicked, this, &TKFRM_QVLayout::SB_WorkClick);
    connect(SB_Prev, &QToolButton::clicked, this, [this] { SB_PrevNextClick(false); });
    connect(SB_Next, &QToolButton::clicked, this, [this] { SB_PrevNextClick(true); });

    ObjectsView = new TKolvexListView(panel);
    ObjectsView->setObjectName(QStringLiteral("ObjectsView"));
    ObjectsView->setHeaderHidden(true);
    ObjectsView->SetImages(GlobalImageList(kil_PropertyImagesMasked));
    ObjectsView->SetMultiSelect(true);
    ObjectsView->setAcceptDrops(true);
    ObjectsView->setDragDropMode(QAbstractItemView::DropOnly);
    ObjectsView->setDefaultDropAction(Qt::CopyAction);
    // Drag events of an item view arrive at its viewport, so the filter has to sit there and not
    // on the list itself.
    ObjectsView->viewport()->installEventFilter(this);
    // A click that changes the selection raises both signals, so SelectionChanged can run twice
    // for it and compares with the last reported index to post once.
    connect(ObjectsView, &QTreeWidget::itemSelectionChanged, this, [this] { SelectionChanged(); });
    connect(ObjectsView, &QTreeWidget::itemClicked, this, [this] { SelectionChanged(); });

    LBDest = MakeFrameLabel(panel, "LBDest", GetResMessageColon(kMsgOutputType), 8, kDestTop + 4);
    CBDest = new TKolvexCBDropDownList(panel);
    CBDest->setObjectName(QStringLiteral("CBDest"));
    // The file outputs are not produced yet: only the printer is offered.
    CBDest->addItem(MessageText(kMsgPrinter));
    // Connected after the entry is added, because adding the first entry moves the index from -1
    // to 0 and would call DestinationChanged during construction.
    connect(CBDest, &QComboBox::currentIndexChanged, this, &TKFRM_QVLayout::DestinationChanged);
    SB_Out = new TKolvexSpeedButton(panel);
    SB_Out->setObjectName(QStringLiteral("SB_Out"));
    SB_Out->setToolTip(MessageText(kMsgPrint) + u" / " + MessageText(kMsgExport));
    SB_Out->setText(MessageText(kMsgPrint));
    connect(SB_Out, &QToolButton::clicked, this, [this] { PropertyChange(kChangeOutput); });

    PN = MakeFrameLabel(panel, "PN", GetResMessageColon(kMsgInterfaces), 8, kPanelTop + 2);
    LBQVHint = MakeFrameLabel(panel, "LBQVHint", MessageText(kMsgNoQuickSettings), 8, kSettingsTop + 4);
    LBQVHint->setWordWrap(true);
    ArrangeControls();
}

TKClass_QVLayout* TKFRM_QVLayout::Layout() const
{
    return PropertyObjectAs<TKClass_QVLayout>();
}

void TKFRM_QVLayout::resizeEvent(QResizeEvent* event)
{
    TK3PropertyFrame::resizeEvent(event);
    ArrangeControls();
}

// Places the controls for the panel's present width, taken as 160 at least. At 320 the list runs
// from 36 to 316; with a label 80 wide the drop-down starts at 94 and is 320 - 94 - 78 = 148 wide,
// which leaves 6 pixels before the button at 248.
void TKFRM_QVLayout::ArrangeControls()
{
    using namespace FRM_QVLayout_impl;
    // A resize that comes before the list exists has nothing to lay out.
    if (!ObjectsView)
        return;
    const int width = qMax(160, FramePanel()->width());
    ObjectsView->setGeometry(kButtonColumn + 4, 4, width - kButtonColumn - 8, kListHeight);
    const int destLeft = 8 + LBDest->sizeHint().width() + 6;
    CBDest->setGeometry(destLeft, kDestTop, qMax(80, width - destLeft - 8 - 70), 22);
    SB_Out->setGeometry(width - 8 - 64, kDestTop - 1, 64, 24);
    LBQVHint->setGeometry(8, kSettingsTop + 4, width - 16, 28);
}

// Takes down what the last SetPropertyClassObject built. The pointers are cleared with the frames,
// since SetupEdits and RefreshPropertyFrameData walk through them.
void TKFRM_QVLayout::FreeSubFrames()
{
    qDeleteAll(SubFrames);
    SubFrames.clear();
    delete SaveFrame;
    SaveFrame = nullptr;
    // Bevels are kept in no list and are found as children of the panel; left in place, they would
    // pile up with each new layout. Deleting in the loop works because findChildren returns a list
    // of its own.
    for (QWidget* bevel : FramePanel()->findChildren<TKolvexBevel*>(Qt::FindDirectChildrenOnly))
        delete bevel;
}

void TKFRM_QVLayout::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    using namespace FRM_QVLayout_impl;
    // The base class comes first, as Layout() below reads the property object it sets.
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FreeSubFrames();
    // The remembered selection belongs to the former layout: if kept, a click on the same row in
    // the new one would look like a repeat and not be reported.
    LastSingleSelectedIndex = -1;
    FLastMFrameObject.clear();
    DisabledListWork = false;
    // The panel takes the frame's width now (its resize event waits while the frame is hidden),
    // so that the sub-frames are laid out at the width they are shown at.
    FramePanel()->resize(width(), kSettingsTop + 36);
    TKClass_QVLayout* layout = Layout();
    qint32 top = kSettingsTop;
    if (layout && layout->GGraphic)
        DisabledListWork =
            BuildQVSettingsFrames(layout->GGraphic.get(), FramePanel(), this, AParentFrameHandler, top, SubFrames);
    // Saving is offered just when there are settings frames; otherwise the hint shown below takes
    // their place.
    if (!SubFrames.isEmpty()) {
        TK3PropertyFrame* save = MakeSubPropertyFrameOf(FrameClassOf<TFRM_QVC_SaveSettings>(), FramePanel(), this,
                                                        QStringLiteral("SubFrameSaveQVC"), 0, top);
        SaveFrame = qobject_cast<TFRM_QVC_SaveSettings*>(save);
        if (SaveFrame) {
            // The width first: the hint's lines, and so the frame's height, follow from it.
            SaveFrame->resize(FramePanel()->width(), SaveFrame->height());
            SaveFrame->SetPropertyClassObject(layout, AParentFrameHandler);
            SaveFrame->show();
            // The panel ends where the save frame ends. QRect's bottom is the last row inside,
            // hence the 1: a frame at 300 with height 40 has bottom 339 and gives a panel of 340.
            FramePanel()->resize(FramePanel()->width(), SaveFrame->geometry().bottom() + 1);
        }
    }
    LBQVHint->setVisible(SubFrames.isEmpty());
    resize(width(), FramePanel()->height());
}

// The setup scope ends before the sub-frames are set up, as each of them looks after its own
// state.
void TKFRM_QVLayout::SetupEdits()
{
    {
        const TKFrameSetup setup(this);
        BuildList();
        // Any destination stored earlier falls back to the printer, the only output offered.
        CBDest->setCurrentIndex(0);
        if (TKClass_QVLayout* layout = Layout()) {
            // Written here directly, because DestinationChanged returns early during setup and
            // would not store the value.
            layout->PrintDestination = qvlprd_printer;
            if (TKClass_QVLayouts* overview = layout->ParentLayouts())
                overview->LastPrintDest = qvlprd_printer;
        }
    }
    for (TK3PropertyFrame* frame : SubFrames)
        frame->SetupEdits();
    if (SaveFrame)
        SaveFrame->SetupEdits();
}

void TKFRM_QVLayout::BuildList()
{
    using namespace FRM_QVLayout_impl;
    // A scope of its own, since the list is also rebuilt from the work dialog and from a drop,
    // where no setup is running.
    const TKFrameSetup setup(this);
    ObjectsView->clear();
    // Every hit in its order: hits taken from a node carry no sort id, which the generic list
    // build would pass over.
    if (TKClass_KQResultObjects* hits = HitsOf(Layout())) {
        for (qsizetype i = 0; i < hits->Count(); ++i) {
            if (TK_Kolvex* hit = hits->Object(i))
                hit->ListViewUI_AddListItem(ObjectsView);
        }
    }
    SetStatus();
}

// Sets the buttons from the list, the selection and the layout, and has to run after each change
// to one of them. It changes no data and posts nothing.
void TKFRM_QVLayout::SetStatus()
{
    using namespace FRM_QVLayout_impl;
    const TKClass_QVLayout* layout = Layout();
    const int count = ObjectsView->Count();
    const bool selected = SelectedCount(ObjectsView) > 0;
    const bool multi = layout && layout->HasMFrame();
    const qint32 start = layout ? layout->ObjectStartIndex : 0;
    const qint32 step = layout ? layout->SingleFrameCount : 0;
    SB_Delete->setEnabled(!DisabledListWork && selected);
    SB_Up->setEnabled(!DisabledListWork && selected);
    SB_Down->setEnabled(!DisabledListWork && selected);
    SB_Work->setEnabled(!DisabledListWork && count > 1);
    // Paging goes by start and page size and is off for multi-frames. With 10 objects and 4 per
    // page, start 4 allows Next because 4 + 4 < 10; at start 8 the sum is 12, so Next is off and
    // Prev stays on.
    SB_Prev->setEnabled(count > 0 && !multi && start > 0);
    SB_Next->setEnabled(count > 0 && !multi && start + step < count);
    SB_Out->setEnabled(count > 0);
}

// Turns a selection into a new object for the multi-frames or a new start index, depending on the
// layout. Just the first selected row counts, so adding further rows below it posts nothing.
void TKFRM_QVLayout::SelectionChanged()
{
    using namespace FRM_QVLayout_impl;
    if (InSetup())
        return;
    SetStatus();
    TKClass_QVLayout* layout = Layout();
    if (!layout || !layout->GGraphic)
        return;
    const int index = ObjectsView->GetFirstSelectedIndex();
    if (layout->HasMFrame()) {
        // Stays empty when no row is selected or the row's object is not a TKClass_KQResultObject;
        // the empty ident is passed to the frames as well.
        QString ident;
        if (index >= 0) {
            if (auto* hit = dynamic_cast<TKClass_KQResultObject*>(ObjectsView->Item(index)->Object()))
                ident = hit->ObjectIdent();
        }
        // A click on the selected object reports it once.
        if (index == LastSingleSelectedIndex && ident == FLastMFrameObject)
            return;
        LastSingleSelectedIndex = index;
        FLastMFrameObject = ident;
        layout->GGraphic->QView_SetSelectedObjectIDsToMFrames(ident);
        PropertyChange(kChangeMFrameObject);
        return;
    }
    // With several frames on a page a click leaves the page alone. With one frame, a click on row
    // 3 sets the start index to 3 and posts 281; the second signal of that click finds index 3
    // already stored and ends here.
    if (layout->SingleFrameCount > 1 || index == LastSingleSelectedIndex)
        return;
    // Stored even when it is -1, so that picking the same row after clearing the selection counts
    // as new.
    LastSingleSelectedIndex = index;
    if (index == -1)
        return;
    layout->ObjectStartIndex = index;
    SetStatus();
    PropertyChange(kChangeStartIndex);
}

void TKFRM_QVLayout::SB_DeleteClick()
{
    using namespace FRM_QVLayout_impl;
    TKClass_KQResultObjects* hits = HitsOf(Layout());
    if (InSetup() || !hits || DisabledListWork || SelectedCount(ObjectsView) == 0)
        return;
    // Asked after all the checks, so no question appears when nothing could be deleted; No is the
    // default answer.
    if (MsgBoxAsk(MessageText(kMsgDelete) + u'?', MessageText(kMsgConfirmation), {mbYes, mbNo}, mbNo, mtConfirmation)
        != mrYes)
        return;
    bool deleted = false;
    {
        // Removing rows changes the selection; the scope keeps SelectionChanged from moving the
        // start index meanwhile. The change is posted once the scope has ended.
        const TKFrameSetup change(this);
        deleted = hits->ListViewUI_DeleteItems(ObjectsView);
    }
    SetStatus();
    if (deleted)
        PropertyChange(kChangeObjects);
}

void TKFRM_QVLayout::SB_UpClick()
{
    MoveSelected(true);
}

void TKFRM_QVLayout::SB_DownClick()
{
    MoveSelected(false);
}

void TKFRM_QVLayout::MoveSelected(bool Up)
{
    using namespace FRM_QVLayout_impl;
    TKClass_KQResultObjects* hits = HitsOf(Layout());
    if (InSetup() || !hits || DisabledListWork)
        return;
    bool moved = false;
    {
        const TKFrameSetup change(this);
        // The collection moves its hits together with the rows and reports whether anything moved;
        // without a move nothing is posted.
        moved = Up ? hits->ListViewUI_UpItems(ObjectsView) : hits->ListViewUI_DownItems(ObjectsView);
    }
    if (moved)
        PropertyChange(kChangeObjects);
}

void TKFRM_QVLayout::SB_WorkClick()
{
    using namespace FRM_QVLayout_impl;
    TKClass_KQResultObjects* hits = HitsOf(Layout());
    if (InSetup() || !hits || DisabledListWork)
        return;
    const QPoint at = mapToGlobal(QPoint(5, 5));
    // The dialog works on the hits themselves and lies over the frame with a margin of 5 on each
    // side, so a frame of 320 by 250 gives 310 by 240. The rows are built again when it reports
    // success.
    if (EditCollectionDialog(hits, at, width() - 10, height() - 10)) {
        BuildList();
        PropertyChange(kChangeObjects);
    }
    SetFocusToTreeView();
}

void TKFRM_QVLayout::SB_PrevNextClick(bool Next)
{
    using namespace FRM_QVLayout_impl;
    TKClass_QVLayout* layout = Layout();
    if (InSetup() || !layout)
        return;
    const qint32 step = Next ? layout->SingleFrameCount : -layout->SingleFrameCount;
    // Going back stops at 0: from start 2 with 4 per page the sum is -2 and becomes 0. There is no
    // upper limit here; SetStatus disables Next on the last page.
    layout->ObjectStartIndex = std::max(0, layout->ObjectStartIndex + step);
    SetStatus();
    PropertyChange(kChangeStartIndex);
}

void TKFRM_QVLayout::DestinationChanged(int Index)
{
    if (InSetup() || Index < 0)
        return;
    TKClass_QVLayout* layout = Layout();
    if (!layout)
        return;
    // The row number is used as the enum value, so entries added to CBDest must follow the order
    // of TQVLayoutPrintDesc.
    layout->PrintDestination = static_cast<TQVLayoutPrintDesc>(Index);
    // The overview keeps the choice too, so both values have to be written together.
    if (TKClass_QVLayouts* overview = layout->ParentLayouts())
        overview->LastPrintDest = layout->PrintDestination;
}

void TKFRM_QVLayout::RefreshPropertyFrameData(qint32 Param)
{
    using namespace FRM_QVLayout_impl;
    // A full refresh (the overview's objects changed) sets everything up again, the sub-frames
    // with it.
    if (Param == 0) {
        SetupEdits();
        return;
    }
    if (Param == kRefreshPage) {
        if (const TKClass_QVLayout* layout = Layout()) {
            const TKFrameSetup setup(this);
            const qint32 first = layout->ObjectStartIndex;
            // The last row is included: start 4 with 4 per page marks rows 4 to 7. A page size of
            // 0 puts last before first and marks nothing.
            const qint32 last = first + layout->SingleFrameCount - 1;
            // Drops the current row without touching the selection, which the loop then sets row
            // by row.
            ObjectsView->setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
            for (int i = 0; i < ObjectsView->Count(); ++i)
                ObjectsView->Item(i)->setSelected(i >= first && i <= last);
        }
        SetStatus();
    }
    for (TK3PropertyFrame* frame : SubFrames)
        frame->RefreshPropertyFrameData(Param);
    if (SaveFrame)
        SaveFrame->RefreshPropertyFrameData(Param);
}

// Looks up the dragged node below DragNodeRoot or, if that is not set, below the handler's
// databases. Null when there is no root to search.
TKOM_Elementar* TKFRM_QVLayout::DraggedNode(const QMimeData* Data) const
{
    using namespace FRM_QVLayout_impl;
    TKOM_Elementar* root = DragNodeRoot;
    if (!root && ParentFrameHandler())
        root = ParentFrameHandler()->KOMDB_Databases;
    return root ? KOMSelectedNodeOfMimeData(Data, *root) : nullptr;
}

bool TKFRM_QVLayout::CanDrop(const QMimeData* Data, Qt::KeyboardModifiers Keys) const
{
    // A drop needs an unlocked list, a layout that belongs to an overview and the Ctrl key held
    // down; after that the node itself decides whether it may go to a layout.
    if (InSetup() || DisabledListWork || !Layout() || !Layout()->ParentLayouts() || !Keys.testFlag(Qt::ControlModifier))
        return false;
    TKOM_Elementar* node = DraggedNode(Data);
    return node && node->CanDragDrop(tkomdd_QVLayout);
}

// Adds the node's objects through the overview and not to this layout's hits directly, then shows
// the result.
void TKFRM_QVLayout::DropNode(TKOM_Elementar& Node)
{
    using namespace FRM_QVLayout_impl;
    TKClass_QVLayouts* overview = Layout() ? Layout()->ParentLayouts() : nullptr;
    if (!overview)
        return;
    try {
        // The progress scope lies inside the try block, so it has ended before the handler below
        // reports an error.
        TKActionScope progress(kMsgAddObjects, 0, kdaOpt_AllowCancel);
        overview->QVLayoutsHandleDataFromKOMObject(&Node, true);
    } catch (const std::exception& e) {
        // The list shows what the overview holds.
        BuildList();
        // Reported after the list is rebuilt, so the rows behind the message already match the
        // hits. Code 280 is not posted on this path.
        HandleApplicationException(this, e);
        return;
    }
    BuildList();
    PropertyChange(kChangeObjects);
}

bool TKFRM_QVLayout::eventFilter(QObject* watched, QEvent* event)
{
    if (ObjectsView && watched == ObjectsView->viewport()
        && FilterCopyDrop(
            event, [this](const QDropEvent& Drag) { return CanDrop(Drag.mimeData(), Drag.modifiers()); },
            [this](QDropEvent& Drop) {
                // The node is looked up again from the drop's own data, as nothing is kept from
                // the drag moves before it.
                if (TKOM_Elementar* node = DraggedNode(Drop.mimeData()))
                    DropNode(*node);
            }))
        return true;
    return TK3PropertyFrame::eventFilter(watched, event);
}
