/*
 * Shows the properties of the object selected in a linked tree as a vertical stack of caption
 * panels, each holding a frame whose class is looked up in a registry. A node change passes
 * through TVChange, which may refuse it, then drops the old panels, builds the new ones and posts
 * a message to the owner. Flags for building, clearing and reverting keep that path quiet while
 * the code itself moves the selection. InitTreeViewLink has to connect the controls before a
 * selection can have any effect. The modal dialog at the end uses the same registry to edit a copy
 * of one object.
 */
#include "ui/frames/TKolvexFrameHandler.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TKE_CustomTreeViewHandler.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKE_TreeViewHandlers.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

#include <utility>

namespace TKolvexFrameHandler_impl {
namespace {

constexpr quint16 kMsgInputControl = 1635;
constexpr quint16 kMsgEditAsDialogHint = 3059;
constexpr int kPanelMargin = 6;
// Leaves room above the frame for the 23 pixel dialog button, which sits at y = 2 and so ends at
// 25.
constexpr int kFrameTop = 26;
constexpr int kPanelBottom = 9;
// These two are dynamic properties set on a panel by AddPropertyFrame. A panel that never got one
// reads as 0 or false, so a panel without a frame counts as having no design width and as not
// client aligned.
const char* const kDesignWidth = "kolvexDesignWidth";
const char* const kClientPanel = "kolvexClientPanel";
const QString kPropFrame = QStringLiteral("PropFrame");
const QString kExecAsDialogButton = QStringLiteral("PropExecAsDialogBt");

// Both objects are owned here. The accessors below hand out raw pointers, which dangle once
// FreeFrameClassRegistry has run, so fetch them afresh instead of storing them.
std::unique_ptr<TKolvexFrameClasses> gFrameClassRegistry;
std::unique_ptr<TKolvexFrameHandler> gGraphicFrameHandler;

// Finds the frame by its object name among the direct children, so it depends on AddPropertyFrame
// having set that name. Returns null for a panel whose frame could not be created; callers have to
// check.
TK3PropertyFrame* PanelFrame(const TKolvexCaptionPanel* panel)
{
    return panel->findChild<TK3PropertyFrame*>(kPropFrame, Qt::FindDirectChildrenOnly);
}

// Restores a flag on every exit.
class TFlagGuard {
public:
    // FPrevious is read from the flag before the body overwrites it, so nested guards give back
    // the outer value and not simply false. The flag is held by reference and must outlive the
    // guard.
    TFlagGuard(bool& flag, bool value)
        : FFlag(flag)
        , FPrevious(flag)
    {
        flag = value;
    }
    ~TFlagGuard() { FFlag = FPrevious; }
    TFlagGuard(const TFlagGuard&) = delete;
    TFlagGuard& operator=(const TFlagGuard&) = delete;

private:
    bool& FFlag;
    bool FPrevious;
};

} // namespace
} // namespace TKolvexFrameHandler_impl

// ---------------------------------------------------------------------------------------------
// Registry

void TKolvexFrameClasses::RegisterClass(TK_KolvexClass TheType, TK3PropertyFrameClass TheFrame)
{
    // Duplicates are not checked: FindClass takes the first match, so a second entry for the same
    // type has no effect.
    FItems.append(TKolvexFrameClass{TheType, TheFrame});
}

// The object itself names its key through GetFrameClass, which may depend on ReferenzType. The key
// is compared for equality, so a frame registered for a base class is not found for a derived key.
// Null means that no frame exists, which MakePropertyFrame takes as the cue to try the children.
TK3PropertyFrameClass TKolvexFrameClasses::FindClass(const TK_Kolvex* ForType, TK_Kolvex* ReferenzType) const
{
    if (!ForType)
        return nullptr;
    const TK_KolvexClass key = ForType->GetFrameClass(ReferenzType);
    if (!key)
        return nullptr;
    for (const TKolvexFrameClass& entry : FItems) {
        if (entry.TheType == key)
            return entry.TheFrame;
    }
    return nullptr;
}

// Can be called again: the old pair is freed first, which also deletes the panels of the old
// handler. The new handler starts without a tree link and needs InitTreeViewLink.
void InitFrameClassRegistry()
{
    using namespace TKolvexFrameHandler_impl;
    FreeFrameClassRegistry();
    gFrameClassRegistry = std::make_unique<TKolvexFrameClasses>();
    ResetFrameNameIndex();
    gGraphicFrameHandler = std::make_unique<TKolvexFrameHandler>();
}

void FreeFrameClassRegistry()
{
    using namespace TKolvexFrameHandler_impl;
    // The handler goes before the registry, the reverse of the order of creation.
    gGraphicFrameHandler.reset();
    gFrameClassRegistry.reset();
    ResetFrameNameIndex();
}

// Null before InitFrameClassRegistry and after FreeFrameClassRegistry.
TKolvexFrameClasses* FrameClassRegistry()
{
    return TKolvexFrameHandler_impl::gFrameClassRegistry.get();
}

TKolvexFrameHandler* GraphicFrameHandler()
{
    return TKolvexFrameHandler_impl::gGraphicFrameHandler.get();
}

// ---------------------------------------------------------------------------------------------
// TKolvexFrameHandler

TKolvexFrameHandler::TKolvexFrameHandler() = default;

TKolvexFrameHandler::~TKolvexFrameHandler()
{
    // Frames go while FPropertyBox is still set, because ClearFrames also shrinks the box content;
    // DoneTreeViewLink sets that pointer to null.
    ClearFrames();
    DoneTreeViewLink();
}

// Without a tree the value is just stored, and SetPropertyObject applies it when it next builds
// one. With a tree all nodes are opened or closed at once, and the selected node is then brought
// back to the top of the view, since the rows around it have moved.
void TKolvexFrameHandler::SetAutoExpand(bool value)
{
    if (FAutoExpand == value)
        return;
    FAutoExpand = value;
    if (!FPropertyTreeView)
        return;
    TKolvexTreeNode* selected = FPropertyTreeView->Selected();
    FPropertyTreeView->BeginNodesUpdate();
    if (value)
        FPropertyTreeView->expandAll();
    else
        FPropertyTreeView->collapseAll();
    FPropertyTreeView->EndNodesUpdate();
    if (selected) {
        FPropertyTreeView->SetSelected(selected);
        FPropertyTreeView->scrollToItem(selected, QAbstractItemView::PositionAtTop);
    }
}

// The panels are stacked without gaps, so the sum is the height of the whole stack: 235 and 120
// give 355.
qint32 TKolvexFrameHandler::InputFramesHeight() const
{
    qint32 sum = 0;
    for (const TKolvexCaptionPanel* panel : FActivePropertyFrames)
        sum += panel->height();
    return sum;
}

void TKolvexFrameHandler::InitTreeViewLink(TKolvexTreeView* TV, TKE_CustomTreeViewHandler* TVHandler,
                                           TKolvexComponentBorder* CB, TKolvexScrollBox* SB)
{
    // Drops the previous link first, so that signals and event filters are not attached twice when
    // the same controls are linked again.
    DoneTreeViewLink();
    FPropertyTreeView = TV;
    FTreeViewHandler = TVHandler;
    FPropertyBorder = CB;
    FPropertyBox = SB;
    if (FTreeViewHandler) {
        // The two kinds of handler take the tree through different setters, hence the cast.
        if (auto* comCtrl = dynamic_cast<TKE_ComCtrlTreeViewHandler*>(FTreeViewHandler))
            comCtrl->SetTreeView(TV);
        else
            FTreeViewHandler->SetUITreeView(TV);
    }
    if (FPropertyBox) {
        // Creates the content widget before the resize filter goes in, so ArrangePanels already
        // has something to lay out when the first resize arrives.
        BoxContent();
        FPropertyBox->viewport()->installEventFilter(this);
    }
    if (FPropertyTreeView) {
        connect(FPropertyTreeView, &QTreeWidget::currentItemChanged, this, &TKolvexFrameHandler::TVChange);
        connect(FPropertyTreeView, &QTreeWidget::itemDoubleClicked, this, [this] { DoTVDblClick(); });
        FPropertyTreeView->viewport()->installEventFilter(this);
        // A popup menu that is already a direct child of the tree is kept. TVMouseDown finds its
        // menu by the same search, so either menu will serve.
        if (!FPropertyTreeView->findChild<TKolvexPopupMenu*>(QString(), Qt::FindDirectChildrenOnly))
            BuildPopupMenu();
    }
}

// Undoes InitTreeViewLink without deleting the linked controls, which are not owned here; the
// popup menu is the exception. May be called with no link present, as InitTreeViewLink does the
// first time.
void TKolvexFrameHandler::DoneTreeViewLink()
{
    if (FPropertyTreeView) {
        disconnect(FPropertyTreeView, nullptr, this, nullptr);
        FPropertyTreeView->viewport()->removeEventFilter(this);
        delete FPopupMenu;
    }
    if (FPropertyBox)
        FPropertyBox->viewport()->removeEventFilter(this);
    FPopupItems.clear();
    FPropertyTreeView = nullptr;
    FTreeViewHandler = nullptr;
    FPropertyBorder = nullptr;
    FPropertyBox = nullptr;
}

// --- Queries

TK_Kolvex* TKolvexFrameHandler::GetNodeKolvexClass(const QTreeWidgetItem* ANode)
{
    // The type test must come before the static_cast: a plain QTreeWidgetItem has no Object() to
    // read.
    if (!ANode || ANode->type() != TKolvexTreeNode::NodeType)
        return nullptr;
    return ObjectAs<TK_Kolvex>(static_cast<const TKolvexTreeNode*>(ANode)->Object());
}

TK_Kolvex* TKolvexFrameHandler::GetSelectedKolvexClass() const
{
    return FPropertyTreeView ? GetNodeKolvexClass(FPropertyTreeView->Selected()) : nullptr;
}

TK_Kolvex* TKolvexFrameHandler::GetSelectedObjectClassByType(TK_KolvexClass AObjectClass) const
{
    TK_Kolvex* selected = GetSelectedKolvexClass();
    // Answers only if the selected object is of the asked class or derived from it, otherwise
    // null; GetParentClassOfSelected looks upwards instead.
    return selected && selected->InheritsFrom(AObjectClass) ? selected : nullptr;
}

TK_Kolvex* TKolvexFrameHandler::GetParentClassOfSelected(TK_KolvexClass KolvexClass) const
{
    TK_Kolvex* selected = GetSelectedKolvexClass();
    return selected ? selected->GetParentClass(KolvexClass) : nullptr;
}

TK_Kolvex* TKolvexFrameHandler::GetFirstNodeKolvexClass() const
{
    return FPropertyTreeView ? GetNodeKolvexClass(FPropertyTreeView->TopNode(0)) : nullptr;
}

// Builds a new list on each call, in order of creation. MakePropertyFrame creates child panels
// from the last to the first, so with children A, B, C the list runs C, B, A and its first entry
// is the lowest panel on screen. Panels without a frame are left out.
QList<TK3PropertyFrame*> TKolvexFrameHandler::ActiveFrames() const
{
    QList<TK3PropertyFrame*> frames;
    for (const TKolvexCaptionPanel* panel : FActivePropertyFrames) {
        if (TK3PropertyFrame* frame = TKolvexFrameHandler_impl::PanelFrame(panel))
            frames.append(frame);
    }
    return frames;
}

// --- Broadcasts

void TKolvexFrameHandler::RefreshPropertyFrameData(qint32 Param)
{
    for (TK3PropertyFrame* frame : ActiveFrames())
        frame->RefreshPropertyFrameData(Param);
}

// Gives the object to all frames, whatever they showed before. RefreshFrameData differs: it
// refills just the frames already bound to the object.
void TKolvexFrameHandler::RefreshPropertyClassObject(TK_Kolvex* AKolvexClass)
{
    for (TK3PropertyFrame* frame : ActiveFrames())
        frame->SetPropertyClassObject(AKolvexClass, this);
}

void TKolvexFrameHandler::RefreshFrameData(TK_Kolvex* AKolvexClass)
{
    for (TK3PropertyFrame* frame : ActiveFrames()) {
        if (frame->GetPropertyClassObject() == AKolvexClass)
            frame->SetupEdits();
    }
}

// The topmost panel comes last in ActiveFrames, so if several frames take the focus, the topmost
// one keeps it.
void TKolvexFrameHandler::SetFrameDefaultFocus()
{
    for (TK3PropertyFrame* frame : ActiveFrames())
        frame->SetDefaultFocus();
}

// Stops at the first frame that fails, so ValidInfo is not passed on to later ones. No frames
// counts as valid.
bool TKolvexFrameHandler::ValidateContent(TTK_ValidInfo& ValidInfo)
{
    for (TK3PropertyFrame* frame : ActiveFrames()) {
        if (!frame->ValidateContent(ValidInfo))
            return false;
    }
    return true;
}

void TKolvexFrameHandler::ShowInValidateContent(TTK_ValidInfo& ValidInfo)
{
    const QList<TK3PropertyFrame*> frames = ActiveFrames();
    if (!frames.isEmpty())
        frames.first()->ShowInValidateContent(ValidInfo);
}

bool TKolvexFrameHandler::EditFieldActive() const
{
    for (const TK3PropertyFrame* frame : ActiveFrames()) {
        if (frame->EditFieldActive())
            return true;
    }
    return false;
}

bool TKolvexFrameHandler::MouseWheelFieldActive() const
{
    for (const TK3PropertyFrame* frame : ActiveFrames()) {
        if (frame->MouseWheelFieldActive())
            return true;
    }
    return false;
}

void TKolvexFrameHandler::CancelFrameEditMode()
{
    for (TK3PropertyFrame* frame : ActiveFrames())
        frame->CancelFrameEditMode();
}

void TKolvexFrameHandler::HighlightProperties(const TStringList& Properties)
{
    const QList<TK3PropertyFrame*> frames = ActiveFrames();
    if (!frames.isEmpty())
        frames.first()->HighlightProperties(Properties);
}

void TKolvexFrameHandler::ClearAutoClassValid()
{
    for (TK3PropertyFrame* frame : ActiveFrames())
        frame->SetAutoClassValid(false);
}

// --- Frames

QWidget* TKolvexFrameHandler::BoxContent()
{
    if (!FPropertyBox)
        return nullptr;
    if (!FPropertyBox->widget()) {
        auto* content = new QWidget;
        content->setObjectName(QStringLiteral("PropertyBoxContent"));
        // The content must keep the size that ArrangePanels gives it; a resizable scroll area
        // would set the size itself. The box owns the widget after setWidget.
        FPropertyBox->setWidgetResizable(false);
        FPropertyBox->setWidget(content);
        content->resize(FPropertyBox->viewport()->width(), 0);
    }
    return FPropertyBox->widget();
}

// Rebuilds the frames of the current node by replaying a node change. The null previous node makes
// TVChange skip TVChanging, so neither validation nor a refusal can occur.
void TKolvexFrameHandler::ReCreatePropertyFrame()
{
    if (FPropertyTreeView)
        TVChange(FPropertyTreeView->currentItem(), nullptr);
}

// An object with a frame class of its own gets exactly one panel; otherwise each child that has
// one gets a panel. Grandchildren are not searched. Panels are added to those already present, so
// the caller clears first, as TVChange does. SumHeight and MaxDesignWidth stay 0 when nothing is
// built.
void TKolvexFrameHandler::MakePropertyFrame(QWidget* AParent, TK_Kolvex* ForKolvexClass, TK_Kolvex* ReferenzType,
                                            qint32& SumHeight)
{
    SumHeight = 0;
    MaxDesignWidth = 0;
    TKolvexFrameClasses* registry = FrameClassRegistry();
    if (!registry || !ForKolvexClass)
        return;
    if (TK3PropertyFrameClass frameClass = registry->FindClass(ForKolvexClass, ReferenzType)) {
        if (TKolvexCaptionPanel* panel = AddPropertyFrame(AParent, ForKolvexClass, frameClass)) {
            SumHeight = panel->height();
            MaxDesignWidth = panel->property(TKolvexFrameHandler_impl::kDesignWidth).toInt();
        }
        ArrangePanels();
        return;
    }
    // The children from the last to the first: each new panel stands above the earlier ones,
    // so the frames show in child order from the top.
    for (qsizetype i = ForKolvexClass->Count() - 1; i >= 0; --i) {
        auto* child = ObjectAs<TK_Kolvex>(ForKolvexClass->At(i));
        if (!child)
            continue;
        TK3PropertyFrameClass frameClass = registry->FindClass(child, ReferenzType);
        if (!frameClass)
            continue;
        if (TKolvexCaptionPanel* panel = AddPropertyFrame(AParent, child, frameClass)) {
            SumHeight += panel->height();
            MaxDesignWidth = qMax(MaxDesignWidth, panel->property(TKolvexFrameHandler_impl::kDesignWidth).toInt());
        }
    }
    ArrangePanels();
}

// Builds one panel with its frame and fills it from AObject. With a viewport 400 wide, the frame
// is 400 - 2 * 6 = 388 wide and the dialog button starts at x = 400 - 12 - 23 = 365. The vertical
// position is left to ArrangePanels, which the caller must run afterwards.
TKolvexCaptionPanel* TKolvexFrameHandler::AddPropertyFrame(QWidget* AParent, TK_Kolvex* AObject,
                                                           TK3PropertyFrameClass FrameClass)
{
    using namespace TKolvexFrameHandler_impl;
    auto* panel = new TKolvexCaptionPanel(AParent);
    const int panelWidth = FPropertyBox ? FPropertyBox->viewport()->width() : (AParent ? AParent->width() : 0);
    panel->resize(panelWidth, panel->height());
    panel->SetPanelStyle(kps_PropertyBox);
    panel->SetHAlignment(Qt::AlignLeft);
    panel->SetVAlignment(Qt::AlignLeft);
    panel->SetHTextOffset(11);
    panel->SetVTextOffset(7);
    panel->SetTracing(1);
    panel->SetCaption(AObject->FrameMainCaption());
    const QString hint = AObject->FrameMainHint();
    if (!hint.isEmpty())
        panel->CaptionLabel()->setToolTip(hint);
    // Listed before the frame is created, so ClearFrames also deletes a panel whose frame creation
    // returned null.
    FActivePropertyFrames.append(panel);

    TK3PropertyFrame* frame = FrameClass->Create(panel);
    if (!frame)
        return panel;
    panel->setProperty(kDesignWidth, frame->DesignWidth());
    // From here on PanelFrame can find the frame, and so can the broadcasts that the binding below
    // may set off.
    frame->setObjectName(kPropFrame);
    frame->move(kPanelMargin, kFrameTop);
    frame->resize(panelWidth - 2 * kPanelMargin, frame->height());

    if (frame->ExecAsDialogMsg() > 0) {
        auto* button = new TKolvexSpeedButton(panel);
        button->setObjectName(kExecAsDialogButton);
        button->setGeometry(panelWidth - 12 - 23, 2, 23, 23);
        AnchorTopRight(button);
        button->SetGlyphs(GlyphI_EditAsDialog);
        button->setToolTip(MessageText(kMsgEditAsDialogHint));
        // A frame built while editing is off starts disabled, in line with what SetFrameEditMode
        // did to the panels present at that time.
        button->setEnabled(!FShowDisabled);
        connect(button, &QToolButton::clicked, frame, &TK3PropertyFrame::ExecuteAsDialogClick);
    }

    frame->SetPropertyClassObject(AObject, this);
    frame->SetDisplayRect();
    // Measured after SetDisplayRect so that any change of the frame's size is counted: y 26,
    // height 200 and the bottom margin give 26 + 200 + 9 = 235.
    panel->resize(panelWidth, frame->y() + frame->height() + kPanelBottom);
    if (FShowDisabled)
        frame->SetFrameEditMode(false);
    frame->SetupEdits();
    if (frame->AlignClient()) {
        panel->setProperty(kClientPanel, true);
        frame->SetClientMargins(QMargins(kPanelMargin, kFrameTop, kPanelMargin, kPanelMargin));
        frame->ClientAlignFramePanel();
    }
    frame->show();
    panel->show();
    return panel;
}

// Stacks the panels from the last added to the first, which undoes the reverse creation order of
// MakePropertyFrame. Heights 80 and 120 give tops 0 and 80. Panels always take the full viewport
// width, so this has to run before AdjustPropsBox derives frame widths from them.
void TKolvexFrameHandler::ArrangePanels()
{
    QWidget* content = BoxContent();
    if (!content)
        return;
    const int width = FPropertyBox->viewport()->width();
    const int viewHeight = FPropertyBox->viewport()->height();
    int top = 0;
    bool client = false;
    for (qsizetype i = FActivePropertyFrames.size() - 1; i >= 0; --i) {
        TKolvexCaptionPanel* panel = FActivePropertyFrames.at(i);
        if (panel->property(TKolvexFrameHandler_impl::kClientPanel).toBool()) {
            client = true;
            // A client panel fills what is left of the view but is not made smaller than it is: in
            // a view of 500 with top at 200 it gets 300, while a panel already 400 high keeps 400
            // and the content grows to 600 and scrolls.
            panel->setGeometry(0, top, width, qMax(viewHeight - top, panel->height()));
            top += panel->height();
        } else {
            panel->setGeometry(0, top, width, panel->height());
            top += panel->height();
        }
    }
    content->resize(width, client ? qMax(top, viewHeight) : top);
}

void TKolvexFrameHandler::ClearFrames()
{
    // The member list is emptied before anything is deleted, so a call back into the handler
    // during the loop sees no half-destroyed panels.
    const QList<TKolvexCaptionPanel*> panels = FActivePropertyFrames;
    FActivePropertyFrames.clear();
    for (TKolvexCaptionPanel* panel : panels) {
        if (TK3PropertyFrame* frame = TKolvexFrameHandler_impl::PanelFrame(panel))
            frame->DetachFromHandler();
        delete panel;
    }
    if (QWidget* content = FPropertyBox ? FPropertyBox->widget() : nullptr)
        content->resize(content->width(), 0);
}

void TKolvexFrameHandler::AdjustScrollBoxHeight(TKolvexCaptionPanel* CaptionPanel, qint32 NewHeight)
{
    if (!CaptionPanel)
        return;
    // Adds just the bottom margin, so NewHeight has to include the space above the frame to agree
    // with AddPropertyFrame: 26 + 200 = 226 becomes 235.
    CaptionPanel->resize(CaptionPanel->width(), NewHeight + TKolvexFrameHandler_impl::kPanelBottom);
    ArrangePanels();
}

void TKolvexFrameHandler::AdjustPropsBox()
{
    for (TKolvexCaptionPanel* panel : FActivePropertyFrames) {
        // Client panels were given margins in AddPropertyFrame and are left out of the fixed width
        // rule.
        if (panel->property(TKolvexFrameHandler_impl::kClientPanel).toBool())
            continue;
        if (TK3PropertyFrame* frame = TKolvexFrameHandler_impl::PanelFrame(panel))
            frame->SetNewWidth(panel->width() - 2 * TKolvexFrameHandler_impl::kPanelMargin);
    }
}

void TKolvexFrameHandler::PropertyBoxResize()
{
    // This order matters: the frame widths set by AdjustPropsBox come from the panel widths set
    // here.
    ArrangePanels();
    AdjustPropsBox();
}

void TKolvexFrameHandler::RefreshClassAndFrames(TK_Kolvex* AKolvexClass)
{
    if (!AKolvexClass)
        return;
    AKolvexClass->TreeViewUI_RefreshNodeName();
    AKolvexClass->TreeViewUI_RefreshChildNodes(true);
    RefreshPropertyClassObject(AKolvexClass);
    RefreshPropertyFrameData(0);
}

// --- Tree events

void TKolvexFrameHandler::TVChange(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    // Both flags mark changes that this class causes itself: putting back a refused selection and
    // emptying the tree. Neither may touch the frames.
    if (FRevertingSelection || FClearingTree)
        return;
    bool allowed = true;
    if (previous && previous != current) {
        // FEnteringKolvexClass names the target object just while TVChanging runs. The former
        // value is saved and put back, so a nested node change does not wipe the outer one.
        TK_Kolvex* const entering = std::exchange(FEnteringKolvexClass, GetNodeKolvexClass(current));
        allowed = TVChanging();
        FEnteringKolvexClass = entering;
    }
    if (!allowed) {
        // The node may not be left: the old node and its frames stay.
        TKolvexFrameHandler_impl::TFlagGuard reverting(FRevertingSelection, true);
        // This call re-enters TVChange at once; the guard above makes that inner call return
        // early.
        FPropertyTreeView->setCurrentItem(previous);
        return;
    }
    // Counts accepted changes. SetPropertyObject compares the count to learn whether its selection
    // really came through here.
    ++FNodeChanges;
    TK_Kolvex* object = GetNodeKolvexClass(current);
    // Repainting is switched back on at the end only if it was on here, so a caller that suspended
    // it keeps it suspended.
    const bool updates = FPropertyBorder && FPropertyBorder->updatesEnabled();
    if (updates)
        FPropertyBorder->setUpdatesEnabled(false);
    // Runs on every way out, after the frames are built. While a tree is being built no message is
    // posted, because SetPropertyObject posts one for the whole build.
    struct TFinish {
        TKolvexFrameHandler* Handler;
        TK_Kolvex* Object;
        bool Updates;
        ~TFinish()
        {
            if (Updates && Handler->FPropertyBorder)
                Handler->FPropertyBorder->setUpdatesEnabled(true);
            if (!Handler->InBuildingTree) {
                Handler->PropertyChangeSender = Object;
                Handler->PostToOwner(101, 0);
            }
        }
    } finish{this, object, updates};
    ClearFrames();
    TK_Kolvex* referenz = GetFirstNodeKolvexClass();
    if (object && referenz && FPropertyBox) {
        // The object is told before its frames are created, so it can prepare the data they will
        // read.
        object->BeforeConnectFrame();
        qint32 sumHeight = 0;
        MakePropertyFrame(BoxContent(), object, referenz, sumHeight);
        FPropertyBox->verticalScrollBar()->setValue(0);
        AdjustPropsBox();
    }
}

// Decides whether the node change may go on. Changes during a tree build always pass; otherwise
// invalid frames block it, with a message, if FChangingValidate is set.
bool TKolvexFrameHandler::TVChanging()
{
    if (InBuildingTree)
        return true;
    if (FChangingValidate && !CheckFramesValid(true))
        return false;
    if (TK_Kolvex* selected = FPropertyTreeView ? GetNodeKolvexClass(FPropertyTreeView->currentItem()) : nullptr)
        selected->BeforeLeaveNode();
    return true;
}

// A right click on the current node opens the menu; on another node it only selects that node, so
// the menu takes a second click. Right clicks are reported as handled even on empty space, and the
// tree does not process them again.
bool TKolvexFrameHandler::TVMouseDown(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton || !FPropertyTreeView)
        return false;
    auto* node = FPropertyTreeView->itemAt(event->position().toPoint());
    if (!node)
        return true;
    auto* menu = FPropertyTreeView->findChild<TKolvexPopupMenu*>(QString(), Qt::FindDirectChildrenOnly);
    if (node == FPropertyTreeView->currentItem()) {
        if (menu)
            menu->popup(event->globalPosition().toPoint());
    } else {
        FPropertyTreeView->setCurrentItem(node);
    }
    return true;
}

bool TKolvexFrameHandler::eventFilter(QObject* watched, QEvent* event)
{
    if (FPropertyTreeView && watched == FPropertyTreeView->viewport()) {
        if (event->type() == QEvent::MouseButtonPress)
            return TVMouseDown(static_cast<QMouseEvent*>(event));
        // Swallowed so that the menu opens solely through TVMouseDown.
        if (event->type() == QEvent::ContextMenu)
            return true;
    }
    // The resize is acted on but not consumed; the viewport still receives it.
    if (FPropertyBox && watched == FPropertyBox->viewport() && event->type() == QEvent::Resize)
        PropertyBoxResize();
    return QObject::eventFilter(watched, event);
}

// Replaces the object shown in the tree: old frames, old nodes and the old object's node
// connection go first, then the new tree is built and a node selected. Null just clears, without a
// message to the owner.
void TKolvexFrameHandler::SetPropertyObject(TK_Kolvex* value)
{
    TK_Kolvex* selected = GetSelectedKolvexClass();
    // Recorded before the equality test, so it is updated even when the same object is set again,
    // and before the tree is cleared, while a selection can still be read.
    LastDisconnectClassType = TK_KolvexClass();
    if (selected && FPropertyTreeView)
        LastDisconnectClassType = selected->ClassType();
    if (value == FPropertyObject)
        return;
    ClearFrames();
    if (FPropertyTreeView) {
        TKFrameHandlerBuilding building(this);
        TKolvexFrameHandler_impl::TFlagGuard clearing(FClearingTree, true);
        FPropertyTreeView->clear();
    }
    if (FPropertyObject)
        FPropertyObject->TreeViewUI_ClearConnection();
    FPropertyObject = value;
    if (!FPropertyObject)
        return;
    // Ends the building state first and then posts, so the owner gets a single 101 for the whole
    // build instead of one per node change.
    struct TFinish {
        TKolvexFrameHandler* Handler;
        ~TFinish()
        {
            Handler->InBuildingTree = false;
            Handler->PostToOwner(101, 0);
        }
    } finish{this};
    InBuildingTree = true;
    if (!FPropertyTreeView)
        return;
    FPropertyObject->SetTreeViewUI_Handler(FTreeViewHandler);
    TK_Kolvex* defaultClass = FPropertyObject->TreeViewUI_AddRootClassTree();
    if (FAutoExpand) {
        FPropertyTreeView->BeginNodesUpdate();
        FPropertyTreeView->expandAll();
        FPropertyTreeView->EndNodesUpdate();
    }
    // Selecting a node that is already current emits no signal, so TVChange would not run and no
    // frames would appear. An unchanged count reveals that case.
    const int changes = FNodeChanges;
    if (FSelectDefaultClass && defaultClass && defaultClass->TreeViewUI_HasConnection())
        defaultClass->TreeViewUI_SelectNode();
    else
        FPropertyTreeView->SetSelected(FPropertyTreeView->TopNode(0));
    // The node was current already (the view made it so while it was built): its frames now.
    if (changes == FNodeChanges)
        ReCreatePropertyFrame();
}

// --- Tree operations

void TKolvexFrameHandler::DoTVSelectNode()
{
    TK_Kolvex* target = GoToThisNode;
    // Cleared before use: the request counts once, and the selection below may lead to other calls
    // that set a new target.
    GoToThisNode = nullptr;
    if (!target)
        return;
    if (FPropertyTreeView)
        FPropertyTreeView->setFocus();
    target->TreeViewUI_SelectNode();
    target->TreeViewUI_AsTopItem();
}

TKolvexTreeNode* TKolvexFrameHandler::DoTVSelectNodeByObject(TK_Kolvex* AnObject)
{
    if (!AnObject || !FPropertyTreeView)
        return nullptr;
    // Only looks the node up; the selection is not touched here.
    return FPropertyTreeView->SearchNodeByData(AnObject, true);
}

void TKolvexFrameHandler::DoTVDblClick()
{
    if (FPropertyTreeView)
        PostToOwner(102, 0);
}

void TKolvexFrameHandler::RefreshCaptions()
{
    for (TKolvexCaptionPanel* panel : FActivePropertyFrames) {
        TK3PropertyFrame* frame = TKolvexFrameHandler_impl::PanelFrame(panel);
        if (frame && frame->GetPropertyClassObject())
            panel->SetCaption(frame->GetPropertyClassObject()->UserClassName());
    }
}

void TKolvexFrameHandler::PostToOwner(qintptr first, qintptr second)
{
    PostKolvexMessage(FMsgHandler, FMsgIdent, first, second);
}

// --- Validity

bool TKolvexFrameHandler::CheckFramesValid(bool ShowErrorMessage)
{
    for (TK3PropertyFrame* frame : ActiveFrames()) {
        if (!frame->CheckFrameValid(ShowErrorMessage))
            return false;
    }
    return true;
}

// Silent check, in the order frames, selected object, whole property object. Frames come first,
// and the first failure ends it. With no object set and valid frames the answer is true.
bool TKolvexFrameHandler::CheckValid()
{
    if (!CheckFramesValid(false))
        return false;
    TTK_ValidInfo info;
    info.WithShowMessage = false;
    if (TK_Kolvex* selected = GetSelectedKolvexClass()) {
        if (!selected->CheckClassValid(info, true))
            return false;
    }
    return FPropertyObject ? FPropertyObject->CheckClassValid(info, true) : true;
}

void TKolvexFrameHandler::ShowInvalid(TTK_ValidInfo& info, bool JumpToNode)
{
    if (JumpToNode) {
        // Jumping first lets the node's frames be rebuilt, so they stand behind the message box
        // while it is open.
        if (TK_Kolvex* visible = info.FindVisibleInvalidClass())
            visible->TreeViewUI_SelectNode();
    }
    MsgBoxOK(info.ErrorMessage, MessageText(TKolvexFrameHandler_impl::kMsgInputControl), mtError);
}

// The check of CheckValid with messages. At most one problem is reported per call, because each
// failure returns before the next check.
void TKolvexFrameHandler::ShowValidMsg(bool JumpToNode)
{
    if (!CheckFramesValid(true))
        return;
    TTK_ValidInfo info;
    if (TK_Kolvex* selected = GetSelectedKolvexClass()) {
        if (!selected->CheckClassValid(info, true)) {
            ShowInvalid(info, JumpToNode);
            return;
        }
    }
    if (FPropertyObject && !FPropertyObject->CheckClassValid(info, true))
        ShowInvalid(info, JumpToNode);
}

// --- Edit mode

void TKolvexFrameHandler::SetFrameEditMode(bool EditMode)
{
    // Remembered so that AddPropertyFrame can apply it to frames built after later node changes.
    FShowDisabled = !EditMode;
    for (TKolvexCaptionPanel* panel : FActivePropertyFrames) {
        const auto buttons = panel->findChildren<TKolvexSpeedButton*>(TKolvexFrameHandler_impl::kExecAsDialogButton,
                                                                      Qt::FindDirectChildrenOnly);
        for (TKolvexSpeedButton* button : buttons)
            button->setEnabled(EditMode);
        if (TK3PropertyFrame* frame = TKolvexFrameHandler_impl::PanelFrame(panel))
            frame->SetFrameEditMode(EditMode);
    }
}

// Acts on the panels present now; nothing is stored for panels built later.
void TKolvexFrameHandler::SetExecuteAsDialogButton(bool SetVisible)
{
    for (TKolvexCaptionPanel* panel : FActivePropertyFrames) {
        const auto buttons = panel->findChildren<TKolvexSpeedButton*>(TKolvexFrameHandler_impl::kExecAsDialogButton,
                                                                      Qt::FindDirectChildrenOnly);
        for (TKolvexSpeedButton* button : buttons)
            button->setVisible(SetVisible);
    }
}

// --- Help and language

void TKolvexFrameHandler::CallHelp()
{
    TK_Kolvex* selected = GetSelectedKolvexClass();
    if (!FPropertyTreeView || !selected)
        return;
    ShowHelpTopic(selected->GetHelpClassID(GetFirstNodeKolvexClass()));
}

void TKolvexFrameHandler::LanguageChanged()
{
    if (!FPropertyTreeView || !FPropertyObject)
        return;
    FPropertyObject->TreeViewUI_RefreshNodeNames();
    // Panel captions and hints are read when a panel is created, so the panels are rebuilt instead
    // of updated.
    ReCreatePropertyFrame();
}

QPoint TKolvexFrameHandler::SelectedNodeMethodPosition() const
{
    return FPropertyTreeView ? FPropertyTreeView->SelectedNodeMethodPosition() : QPoint(-1, -1);
}

// ---------------------------------------------------------------------------------------------
// The frame dialog

namespace TKolvexFrameHandler_impl {
namespace {
// The frame class of the dialog being created (the dialog's creation reads it).
TK3PropertyFrameClass gDialogFrameClass = nullptr;
constexpr int kButtonPanelHeight = 34;
} // namespace
} // namespace TKolvexFrameHandler_impl

// Creates the bare controls and their names. Texts, sizes and signals follow in AfterConstruction,
// positions in resizeEvent.
TFRM_DLG_Frame::TFRM_DLG_Frame(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("FRM_DLG_Frame"));
    BorderPanel = new TKolvexPanel(this);
    BorderPanel->setObjectName(QStringLiteral("BorderPanel"));
    PNHint = new TKolvexCaptionPanel(BorderPanel);
    PNHint->setObjectName(QStringLiteral("PNHint"));
    PNHint->hide();
    PNButtons = new TKolvexPanel(BorderPanel);
    PNButtons->setObjectName(QStringLiteral("PNButtons"));
    BV1 = new TKolvexBevel(PNButtons);
    BV1->setObjectName(QStringLiteral("BV1"));
    BtOK = new TKolvexSpeedButton(PNButtons);
    BtOK->setObjectName(QStringLiteral("BtOK"));
    BtCancel = new TKolvexSpeedButton(PNButtons);
    BtCancel->setObjectName(QStringLiteral("BtCancel"));
}

void TFRM_DLG_Frame::AfterConstruction()
{
    using namespace TKolvexFrameHandler_impl;
    TKolvexDlgForm::AfterConstruction();
    PNHint->SetHAlignment(Qt::AlignLeft);
    PNHint->SetHTextOffset(8);
    PNHint->SetCaption(MessageText(kMsgEditAsDialogHint));
    PNHint->resize(PNHint->width(), 24);
    PNButtons->resize(PNButtons->width(), kButtonPanelHeight);
    BV1->SetShape(TKolvexBevel::bsTopLine);
    BtOK->resize(75, 25);
    BtCancel->resize(75, 25);
    BtOK->SetGlyphs(GlyphI_OK);
    BtCancel->SetGlyphs(GlyphI_Delete);
    BtOK->setText(MessageText(1651));
    BtCancel->setText(MessageText(1652));
    BtOK->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    BtCancel->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(BtOK, &QToolButton::clicked, this, &TFRM_DLG_Frame::BtOKClick);
    connect(BtCancel, &QToolButton::clicked, this, &TFRM_DLG_Frame::BtCancelClick);
    // Takes the class from the global, which EditPropertyFrameDialog must set before it creates
    // the form. DlgFrame stays null if no frame results, and the caller checks for that.
    DlgFrame = MakeSubPropertyFrame(gDialogFrameClass, BorderPanel, QStringLiteral("DlgFrame"), 5, 5);
    if (DlgFrame) {
        DlgFrame->SetPostPropertyChange(false);
        DlgFrame->SetInDialog(true);
    }
}

void TFRM_DLG_Frame::resizeEvent(QResizeEvent* event)
{
    TKolvexDlgForm::resizeEvent(event);
    BorderPanel->setGeometry(rect());
    int top = 0;
    // isVisibleTo tells whether the hint would show along with the dialog, so the layout is right
    // even before the dialog itself is visible; isVisible would be false then.
    if (PNHint->isVisibleTo(this)) {
        PNHint->setGeometry(0, 0, width(), PNHint->height());
        top = PNHint->height();
    }
    if (DlgFrame)
        DlgFrame->move(5, top + 5);
    PNButtons->setGeometry(0, height() - PNButtons->height(), width(), PNButtons->height());
    BV1->setGeometry(5, 0, PNButtons->width() - 10, 2);
    // Laid out from the right edge: in a width of 400 Cancel starts at 400 - 5 - 75 = 320 and OK
    // at 320 - 6 - 75 = 239.
    BtCancel->move(PNButtons->width() - 5 - BtCancel->width(), 5);
    BtOK->move(BtCancel->x() - 6 - BtOK->width(), 5);
}

void TFRM_DLG_Frame::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    // Bound and filled once: the dialog becomes active again after each of its own message
    // boxes, and refilling then would overwrite what the user typed.
    if (FBound || !DlgFrame)
        return;
    FBound = true;
    // EditClass has to be set before the dialog is shown. The handler is null because this frame
    // stands in a dialog and not in a panel of TKolvexFrameHandler.
    DlgFrame->SetPropertyClassObject(EditClass.get(), nullptr);
    DlgFrame->SetupEdits();
    DlgFrame->SetDefaultFocus();
}

void TFRM_DLG_Frame::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        // Goes through the button's method so that the keyboard is held to the same validity check
        // as the mouse.
        BtOKClick();
        return;
    }
    TKolvexDlgForm::keyPressEvent(event);
}

void TFRM_DLG_Frame::BtOKClick()
{
    // With pdeop_CheckValid a failed check leaves the dialog open. The class check is reached only
    // when the frame's own input is valid.
    if (EditOptions.testFlag(pdeop_CheckValid) && DlgFrame
        && !(DlgFrame->FrameIsValid(true) && DlgFrame->CheckClassValid(true)))
        return;
    SetModalResult(mrOk);
}

void TFRM_DLG_Frame::BtCancelClick()
{
    SetModalResult(mrCancel);
}

// Edits a copy of AObject in a modal dialog and writes it back only after OK. False covers a
// cancelled dialog as well as an object for which no frame could be made, and AObject is unchanged
// in these cases.
bool EditPropertyFrameDialog(TK_Kolvex* AObject, const QPoint& APoint, qint32 AWidth, TPropertyDlgEditOptions AOptions,
                             const QString& ACaption)
{
    using namespace TKolvexFrameHandler_impl;
    TKolvexFrameClasses* registry = FrameClassRegistry();
    TK3PropertyFrameClass frameClass = registry && AObject ? registry->FindClass(AObject, nullptr) : nullptr;
    if (!frameClass)
        return false;
    gDialogFrameClass = frameClass;
    // Clears the global even if creating the form throws, so no later form picks up a stale class.
    struct TClassReset {
        ~TClassReset() { gDialogFrameClass = nullptr; }
    } classReset;
    std::unique_ptr<TFRM_DLG_Frame, void (*)(TFRM_DLG_Frame*)> dialog(
        TKolvexSubForm::Create<TFRM_DLG_Frame>(nullptr), [](TFRM_DLG_Frame* form) { form->Free(); });
    // Cleared as soon as the form exists, not after the modal loop, so a further dialog opened
    // from this one starts from null.
    gDialogFrameClass = nullptr;
    if (!dialog->DlgFrame)
        return false;
    dialog->setWindowTitle(ACaption);
    dialog->resize(AWidth, dialog->height());
    // Leaves 5 pixels on each side. It comes before the height is read below, so a height that
    // changes with the width is counted.
    dialog->DlgFrame->SetNewWidth(AWidth - 10);
    if (AOptions.testFlag(pdeop_DlgWindow))
        dialog->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                               | Qt::WindowCloseButtonHint);
    // A frame 200 high needs 200 + 34 + 10 = 244, and 24 more for the hint bar, 268 in all.
    int clientHeight = dialog->DlgFrame->height() + dialog->PNButtons->height() + 10;
    if (AOptions.testFlag(pdeop_ShowHint)) {
        dialog->PNHint->show();
        clientHeight += dialog->PNHint->height();
    }
    dialog->resize(AWidth, clientHeight);
    dialog->MoveToPosition(APoint, ewpt_TopLeft);
    dialog->EditOptions = AOptions;
    dialog->EditClass = AObject->CreateCopy();
    const bool confirmed = dialog->ShowModal() == mrOk;
    // Taken out before the form is destroyed: the copy is still needed for AssignClass, and it
    // must outlive the frame that is bound to it.
    TKOwned<TK_Kolvex> copy = std::move(dialog->EditClass);
    dialog.reset();
    if (confirmed)
        AObject->AssignClass(copy.get());
    return confirmed;
}
