#include "graphics/window/frames/FRM_LayoutGroup.h"

#include "core/collections/TK_Coll.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/TextUtils.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/window/frames/FRM_DLG_SelectListViewEntries.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtGui/QDropEvent>

namespace FRM_LayoutGroup_impl {
namespace {

constexpr quint16 kMsgName = 2051;
constexpr quint16 kMsgLayouts = 2697;
constexpr quint16 kMsgNew = 1084;
constexpr quint16 kMsgDeleteHint = 1086;
constexpr quint16 kMsgUp = 3227;
constexpr quint16 kMsgDown = 3228;
constexpr quint16 kMsgAddLayout = 1605;
constexpr quint16 kMsgDelete = 1717;
constexpr quint16 kMsgConfirmation = 1732;

constexpr int kGlyphNew = 0;
constexpr int kGlyphDelete = 1;
constexpr int kGlyphUp = 10;
constexpr int kGlyphDown = 11;

constexpr quint16 kLayoutListClassID = 202;

} // namespace
} // namespace FRM_LayoutGroup_impl

TKFRM_LayoutGroup::TKFRM_LayoutGroup(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_LayoutGroup_impl;
    SetDesignSize(320, 260);
    QWidget* panel = FramePanel();
    LBName = MakeFrameLabel(panel, "LBName", MessageText(kMsgName) + u':', 8, 11);
    EDName = MakeFrameEdit(panel, "EDName", 80, 8, 232);
    LBLayouts = MakeFrameLabel(panel, "LBLayouts", MessageText(kMsgLayouts) + u':', 8, 38);
    MakeFrameSpeedButtons(panel, 8, 56,
                          {{&SB_New, "SB_New", kMsgNew, kGlyphNew},
                           {&SB_Delete, "SB_Delete", kMsgDeleteHint, kGlyphDelete},
                           {&SB_Up, "SB_Up", kMsgUp, kGlyphUp},
                           {&SB_Down, "SB_Down", kMsgDown, kGlyphDown}});
    LVLayouts = MakeFrameEntryList(panel, "LVLayouts", 8, 84, 304, 168);
    LVLayouts->setDragDropMode(QAbstractItemView::InternalMove);
    LVLayouts->viewport()->installEventFilter(this);
    SetPropertyTag(EDName, 1);
    connect(EDName, &QLineEdit::textChanged, this, [this] {
        if (FInSetup || !FNamedIDs)
            return;
        FNamedIDs->SetName(TrimRightText(EDName->text()));
        RefreshClassName();
    });
    connect(SB_New, &QToolButton::clicked, this, &TKFRM_LayoutGroup::AddLayouts);
    connect(SB_Delete, &QToolButton::clicked, this, &TKFRM_LayoutGroup::DeleteEntries);
    connect(SB_Up, &QToolButton::clicked, this, &TKFRM_LayoutGroup::MoveUp);
    connect(SB_Down, &QToolButton::clicked, this, &TKFRM_LayoutGroup::MoveDown);
    connect(LVLayouts, &QTreeWidget::itemSelectionChanged, this, &TKFRM_LayoutGroup::SetButtonStates);
}

void TKFRM_LayoutGroup::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TKClass_LayoutIDsOwner* group = Group();
    FNamedIDs = group ? group->NamedIDs() : nullptr;
}

TKClass_LayoutIDsOwner* TKFRM_LayoutGroup::Group() const
{
    return PropertyObjectAs<TKClass_LayoutIDsOwner>();
}

TKClass_LayoutList* TKFRM_LayoutGroup::LayoutList() const
{
    using namespace FRM_LayoutGroup_impl;
    const TKClass_LayoutIDsOwner* group = Group();
    return group ? ObjectAs<TKClass_LayoutList>(group->GetParentClass(kLayoutListClassID)) : nullptr;
}

TKClass_IDList* TKFRM_LayoutGroup::IDs() const
{
    return FNamedIDs ? FNamedIDs->IDs() : nullptr;
}

void TKFRM_LayoutGroup::BuildList()
{
    LVLayouts->Clear();
    if (TKClass_IDList* ids = IDs())
        ids->ListViewUI_Build(LVLayouts);
}

void TKFRM_LayoutGroup::SetupEdits()
{
    const TKFrameSetup setup(this);
    EDName->setText(FNamedIDs ? FNamedIDs->Name() : QString());
    BuildList();
    SetButtonStates();
}

void TKFRM_LayoutGroup::SetButtonStates()
{
    const bool selected = !LVLayouts->selectedItems().isEmpty();
    const TKClass_IDList* ids = IDs();
    SB_New->setEnabled(LayoutList() != nullptr);
    SB_Delete->setEnabled(selected);
    SB_Up->setEnabled(selected && ids && ids->Count() > 1);
    SB_Down->setEnabled(selected && ids && ids->Count() > 1);
}

void TKFRM_LayoutGroup::AddLayouts()
{
    using namespace FRM_LayoutGroup_impl;
    TKClass_LayoutList* list = LayoutList();
    TKClass_IDList* ids = IDs();
    if (!list || !ids)
        return;
    TObjPointerColl chosen;
    if (SelectListViewEntries(list->Layouts(), MessageText(kMsgAddLayout), MessageText(kMsgLayouts) + u':',
                              mapToGlobal(rect().center()), &chosen, true)) {
        for (qsizetype i = 0; i < chosen.Count(); ++i) {
            if (const auto* layout = dynamic_cast<const TKClass_Graphic*>(chosen.At(i)))
                ids->AddID(layout->LListID());
        }
        BuildList();
    }
    if (ParentFrameHandler() && ParentFrameHandler()->PropertyTreeView())
        ParentFrameHandler()->PropertyTreeView()->setFocus();
    SetButtonStates();
}

void TKFRM_LayoutGroup::DeleteEntries()
{
    using namespace FRM_LayoutGroup_impl;
    TKClass_IDList* ids = IDs();
    if (!ids || LVLayouts->selectedItems().isEmpty())
        return;
    if (MsgBoxAsk(MessageText(kMsgDelete) + u'?', MessageText(kMsgConfirmation), {mbYes, mbNo}, mbNo, mtConfirmation)
        != mrYes)
        return;
    // The rows are the id list's entries by position (the items show the layouts, not the ids).
    for (int row = LVLayouts->Count() - 1; row >= 0; --row) {
        if (LVLayouts->Item(row)->isSelected() && row < ids->Count())
            ids->AtFree(row);
    }
    BuildList();
    SetButtonStates();
}

void TKFRM_LayoutGroup::MoveUp()
{
    if (TKClass_IDList* ids = IDs())
        ids->ListViewUI_UpItems(LVLayouts);
    SetButtonStates();
}

void TKFRM_LayoutGroup::MoveDown()
{
    if (TKClass_IDList* ids = IDs())
        ids->ListViewUI_DownItems(LVLayouts);
    SetButtonStates();
}

bool TKFRM_LayoutGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == LVLayouts->viewport() && event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        // The id list moves the entries; the list view never moves its rows itself.
        drop->setDropAction(Qt::IgnoreAction);
        drop->accept();
        if (drop->source() == LVLayouts) {
            if (TKClass_IDList* ids = IDs()) {
                const QPoint at = drop->position().toPoint();
                ids->ListViewUI_DragItems(LVLayouts, at.x(), at.y());
            }
        }
        return true;
    }
    return TK3PropertyFrame::eventFilter(watched, event);
}

void TKFRM_LayoutGroup::SetHelpCtrlClassMode(quint8)
{
    using namespace FRM_LayoutGroup_impl;
    const TKFrameSetup setup(this);
    EDName->setText(MessageText(kMsgName));
}
