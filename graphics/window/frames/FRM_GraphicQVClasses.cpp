/*
 * Presents the bound class list as rows and lets the class list itself carry out each reordering,
 * whether it comes from an arrow button or from a drop on the view. A successful move goes through
 * ClassesChanged, which refreshes the graphic and the tree nodes and then posts the change code.
 * SetPropertyClassObject must run before SetupEdits, because it finds the graphic on which the
 * check box and the edit button depend. Without a graphic above the list, entries can still be
 * moved, but those two controls are disabled.
 */
#include "graphics/window/frames/FRM_GraphicQVClasses.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicQVConfig.h"
#include "graphics/document/TK_QVConfigs.h"
#include "graphics/window/TK_QVConfigTree.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKolvexClassEditPanel.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtGui/QDropEvent>

namespace FRM_GraphicQVClasses_impl {
namespace {

constexpr quint16 kMsgCaption = 3575;
constexpr quint16 kMsgUp = 3227;
constexpr quint16 kMsgDown = 3228;
constexpr quint16 kMsgEdit = 2427;
constexpr quint16 kMsgSaveInOverview = 8672;
constexpr quint16 kCodeChanged = 293;

constexpr int kGlyphUp = 10;
constexpr int kGlyphDown = 11;
constexpr int kGlyphEdit = 2;

// State images, unticking of disabled boxes, disabled nodes shown, the quick-settings look.
constexpr TPropertyEditOptions kTreeOptions =
    TPropertyEditOptions(tprop_ShowStateImages | tprop_AllowUncheckDisabled | tprop_ShowDisabled | trpop_QuickSettings);

} // namespace
} // namespace FRM_GraphicQVClasses_impl

TKFRM_GraphicQVClasses::TKFRM_GraphicQVClasses(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_GraphicQVClasses_impl;
    SetDesignSize(320, 250);
    QWidget* panel = FramePanel();
    LBCaption = MakeFrameLabel(panel, "LBCaption", MessageText(kMsgCaption), 8, 8);
    LBCaption->setWordWrap(true);
    LBCaption->setGeometry(8, 8, 304, 30);
    const struct {
        TKolvexSpeedButton** Button;
        const char* Name;
        quint16 Hint;
        int Glyph;
    } buttons[] = {{&SB_Up, "SB_Up", kMsgUp, kGlyphUp},
                   {&SB_Down, "SB_Down", kMsgDown, kGlyphDown},
                   {&SB_Work, "SB_Work", kMsgEdit, kGlyphEdit}};
    int left = 8;
    for (const auto& row : buttons) {
        auto* button = new TKolvexSpeedButton(panel);
        button->setObjectName(QString::fromLatin1(row.Name));
        button->KolvexSetup(left, 42, 0, 0, row.Hint, row.Glyph, {});
        *row.Button = button;
        // The buttons stand at 8, 34 and 60 pixels from the left.
        left += 26;
    }
    SeriesView = new TKolvexListView(panel);
    SeriesView->setObjectName(QStringLiteral("SeriesView"));
    SeriesView->setHeaderHidden(true);
    SeriesView->setRootIsDecorated(false);
    SeriesView->SetImages(GlobalImageList(kil_PropertyImagesMasked));
    SeriesView->SetMultiSelect(true);
    SeriesView->setDragDropMode(QAbstractItemView::InternalMove);
    // An item view receives its drops through the viewport, so a filter on the view itself would
    // not catch the event that eventFilter takes over.
    SeriesView->viewport()->installEventFilter(this);
    SeriesView->setGeometry(8, 70, 304, 148);
    cbx_QickSettingsStandard =
        MakeFrameCheckBox(panel, "cbx_QickSettingsStandard", MessageText(kMsgSaveInOverview), 8, 224, 304);
    SetPropertyTag(cbx_QickSettingsStandard, TKClass_GraphicQVConfig::PropSaveQVWriteProtect);
    connect(cbx_QickSettingsStandard, &QAbstractButton::toggled, this, [this](bool checked) {
        auto* config = TheGraphic ? TheGraphic->GetQVConfig() : nullptr;
        // SetupEdits sets the box from code, which fires toggled as well; FInSetup keeps that from
        // being written back and posted as a change.
        if (FInSetup || !config)
            return;
        // The box has the opposite sense of the stored flag: ticked means saving is permitted, so
        // a tick stores false.
        config->SetSaveQVWriteProtect(!checked);
        PropertyChange(kCodeChanged);
    });
    connect(SB_Up, &QToolButton::clicked, this, &TKFRM_GraphicQVClasses::MoveUp);
    connect(SB_Down, &QToolButton::clicked, this, &TKFRM_GraphicQVClasses::MoveDown);
    connect(SB_Work, &QToolButton::clicked, this, &TKFRM_GraphicQVClasses::EditClasses);
    connect(SeriesView, &QTreeWidget::itemSelectionChanged, this, &TKFRM_GraphicQVClasses::SetButtonStates);
}

void TKFRM_GraphicQVClasses::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Cleared before the walk, since a graphic left from the previous object would end the loop at
    // once and stay in use.
    TheGraphic = nullptr;
    // The search starts at the parent and stops at the nearest graphic; a null property leaves
    // TheGraphic null.
    for (TK_Kolvex* parent = AProperty ? AProperty->ParentKolvex : nullptr; parent && !TheGraphic;
         parent = parent->ParentKolvex)
        TheGraphic = dynamic_cast<TKClass_Graphic*>(parent);
}

TKClass_GraphicQVClasses* TKFRM_GraphicQVClasses::Classes() const
{
    return PropertyObjectAs<TKClass_GraphicQVClasses>();
}

void TKFRM_GraphicQVClasses::BuildList()
{
    // Cleared even when no class list is bound, so no rows of an earlier object remain.
    SeriesView->Clear();
    if (TKClass_GraphicQVClasses* classes = Classes())
        classes->ListViewUI_Build(SeriesView);
}

void TKFRM_GraphicQVClasses::SetupEdits()
{
    // Lives until the end of the method and so covers the setChecked call below.
    const TKFrameSetup setup(this);
    BuildList();
    const TKClass_GraphicQVConfig* config = TheGraphic ? TheGraphic->GetQVConfig() : nullptr;
    cbx_QickSettingsStandard->setChecked(config && !config->SaveQVWriteProtect());
    cbx_QickSettingsStandard->setEnabled(config != nullptr);
    SetButtonStates();
}

void TKFRM_GraphicQVClasses::SetButtonStates()
{
    const TKClass_GraphicQVClasses* classes = Classes();
    const bool selected = !SeriesView->selectedItems().isEmpty();
    // A single entry has nowhere to go, so moving needs a selection and at least two classes.
    const bool several = classes && classes->Count() > 1;
    SB_Up->setEnabled(selected && several);
    SB_Down->setEnabled(selected && several);
    SB_Work->setEnabled(TheGraphic != nullptr);
}

// Common end of every successful reordering. The graphic is optional here; the change is posted
// with or without it.
void TKFRM_GraphicQVClasses::ClassesChanged()
{
    using namespace FRM_GraphicQVClasses_impl;
    if (TheGraphic)
        TheGraphic->QView_RefreshClasses();
    if (TKClass_GraphicQVClasses* classes = Classes())
        classes->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(kCodeChanged);
}

void TKFRM_GraphicQVClasses::MoveUp()
{
    // On a false result nothing is refreshed or posted; the buttons are updated in both cases.
    if (TKClass_GraphicQVClasses* classes = Classes(); classes && classes->ListViewUI_UpItems(SeriesView))
        ClassesChanged();
    SetButtonStates();
}

void TKFRM_GraphicQVClasses::MoveDown()
{
    if (TKClass_GraphicQVClasses* classes = Classes(); classes && classes->ListViewUI_DownItems(SeriesView))
        ClassesChanged();
    SetButtonStates();
}

void TKFRM_GraphicQVClasses::EditClasses()
{
    using namespace FRM_GraphicQVClasses_impl;
    if (!TheGraphic)
        return;
    TKOwned<TKClass_QVConfigTree> tree = TK_Kolvex::CreateRoot<TKClass_QVConfigTree>();
    // The graphic stays with its owner: the tree only points to it.
    tree->ParentKolvex = TheGraphic;
    // The tree gets its graphic only through ParentKolvex, which is therefore set before this
    // call.
    tree->SetCheckState();
    // Each tick changes the graphic's list at once; Cancel keeps those changes and only OK
    // rebuilds the quick-view objects.
    const bool ok = EditPropertiesDialog(tree.get(), QString(), nullptr, GetCenterPos(), ewpt_Center, kTreeOptions, -1,
                                         -1, -1);
    // The tree goes before the refresh, so it no longer points to the graphic while the quick-view
    // objects are rebuilt.
    tree.reset();
    if (ok) {
        TheGraphic->QView_RefreshClasses();
        // Classes may have been added or removed, so the rows are built again, which
        // ClassesChanged does not do.
        SetupEdits();
        if (TKClass_GraphicQVClasses* classes = Classes())
            classes->TreeViewUI_RefreshChildNodes(true);
        PropertyChange(kCodeChanged);
    }
    // Reached after OK and Cancel alike.
    FocusTree();
}

void TKFRM_GraphicQVClasses::FocusTree()
{
    if (ParentFrameHandler() && ParentFrameHandler()->PropertyTreeView())
        ParentFrameHandler()->PropertyTreeView()->setFocus();
}

bool TKFRM_GraphicQVClasses::eventFilter(QObject* watched, QEvent* event)
{
    // Only the drop is taken over; drag enter and drag move go on to the base class.
    if (watched == SeriesView->viewport() && event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        // The class list moves its entries; the list view never moves its rows itself.
        drop->setDropAction(Qt::IgnoreAction);
        // When a drag ends as a move, the source view deletes the dragged rows. IgnoreAction
        // prevents that, and accepting the event marks it as handled.
        drop->accept();
        if (drop->source() == SeriesView) {
            if (TKClass_GraphicQVClasses* classes = Classes()) {
                // The position is relative to the viewport, as that is the watched widget.
                const QPoint at = drop->position().toPoint();
                if (classes->ListViewUI_DragItems(SeriesView, at.x(), at.y()))
                    ClassesChanged();
                SetButtonStates();
            }
        }
        // Also returned for drops from other widgets, so these have no effect on the list.
        return true;
    }
    return TK3PropertyFrame::eventFilter(watched, event);
}
