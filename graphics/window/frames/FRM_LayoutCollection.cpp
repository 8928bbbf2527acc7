#include "graphics/window/frames/FRM_LayoutCollection.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_LayoutList.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QFileInfo>

#include <algorithm>

namespace FRM_LayoutCollection_impl {
namespace {

constexpr quint16 kMsgLayouts = 2697;
constexpr quint16 kMsgNew = 1084;
constexpr quint16 kMsgDuplicate = 2259;
constexpr quint16 kMsgDelete = 1086;
constexpr quint16 kMsgExchange = 5943;
constexpr quint16 kMsgLayoutFilter = 1407;
constexpr quint16 kMsgCopyOf = 2362;
constexpr quint16 kMsgReallyDelete = 3655;
constexpr quint16 kMsgConfirmation = 1732;

constexpr int kGlyphNew = 0;
constexpr int kGlyphDelete = 1;
constexpr int kGlyphDuplicate = 18;
constexpr int kGlyphExchange = 19;

} // namespace
} // namespace FRM_LayoutCollection_impl

TKFRM_LayoutCollection::TKFRM_LayoutCollection(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_LayoutCollection_impl;
    SetDesignSize(320, 260);
    // The frame fills its pane: the list takes the height the pane has.
    SetAlignClient(true);
    QWidget* panel = FramePanel();
    LBLayouts = MakeFrameLabel(panel, "LBLayouts", MessageText(kMsgLayouts) + u':', 8, 8);
    MakeFrameSpeedButtons(panel, 8, 26,
                          {{&SB_New, "SB_New", kMsgNew, kGlyphNew},
                           {&SB_Duplicate, "SB_Duplicate", kMsgDuplicate, kGlyphDuplicate},
                           {&SB_Delete, "SB_Delete", kMsgDelete, kGlyphDelete},
                           {&SB_Exchange, "SB_Exchange", kMsgExchange, kGlyphExchange}});
    LVLayouts = MakeFrameEntryList(panel, "LVLayouts", 8, 54, 304, 198);
    connect(SB_New, &QToolButton::clicked, this, &TKFRM_LayoutCollection::NewLayout);
    connect(SB_Duplicate, &QToolButton::clicked, this, &TKFRM_LayoutCollection::DuplicateLayout);
    connect(SB_Delete, &QToolButton::clicked, this, &TKFRM_LayoutCollection::DeleteLayouts);
    connect(SB_Exchange, &QToolButton::clicked, this, &TKFRM_LayoutCollection::ExchangeLayout);
    connect(LVLayouts, &QTreeWidget::itemSelectionChanged, this, &TKFRM_LayoutCollection::SetButtonStates);
    ClientAlignFramePanel();
}

void TKFRM_LayoutCollection::resizeEvent(QResizeEvent* event)
{
    TK3PropertyFrame::resizeEvent(event);
    LVLayouts->resize(std::max(FramePanel()->width() - 16, 100), std::max(FramePanel()->height() - 62, 60));
}

TKClass_LayoutCollection* TKFRM_LayoutCollection::Collection() const
{
    return PropertyObjectAs<TKClass_LayoutCollection>();
}

TKClass_LayoutList* TKFRM_LayoutCollection::LayoutList() const
{
    const TKClass_LayoutCollection* collection = Collection();
    return collection ? ObjectAs<TKClass_LayoutList>(collection->ParentKolvex) : nullptr;
}

QList<TKClass_Graphic*> TKFRM_LayoutCollection::SelectedLayouts() const
{
    QList<TKClass_Graphic*> layouts;
    for (int i = 0; i < LVLayouts->Count(); ++i) {
        TKolvexListItem* item = LVLayouts->Item(i);
        if (item->isSelected()) {
            if (auto* layout = dynamic_cast<TKClass_Graphic*>(LVLayouts->ItemObjectClass(item)))
                layouts.append(layout);
        }
    }
    return layouts;
}

void TKFRM_LayoutCollection::SetupEdits()
{
    const TKFrameSetup setup(this);
    LVLayouts->Clear();
    if (TKClass_LayoutCollection* collection = Collection())
        collection->ListViewUI_Build(LVLayouts);
    SetButtonStates();
}

void TKFRM_LayoutCollection::SetButtonStates()
{
    const qsizetype selected = SelectedLayouts().size();
    SB_New->setEnabled(LayoutList() != nullptr);
    SB_Delete->setEnabled(selected >= 1);
    SB_Duplicate->setEnabled(selected == 1);
    SB_Exchange->setEnabled(selected == 1 && LayoutList() != nullptr);
}

void TKFRM_LayoutCollection::Rebuild(const TKClass_Graphic* Select)
{
    if (TKClass_LayoutCollection* collection = Collection())
        collection->TreeViewUI_RefreshChildNodes(true);
    SetupEdits();
    LVLayouts->UnSelectAll();
    if (Select)
        LVLayouts->FindItemByData(Select, true, true);
    SetButtonStates();
}

bool TKFRM_LayoutCollection::ChooseLayoutFile(QString& FileName)
{
    using namespace FRM_LayoutCollection_impl;
    return EFO_OpenFileDialog(MessageText(kMsgLayoutFilter), FileName, QStringLiteral("Graphics"));
}

TKOwned<TKClass_Graphic> TKFRM_LayoutCollection::LoadLayoutFile(const QString& FileName)
{
    TKOwned<TKClass_Graphic> layout = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    layout->LoadFromFileExt(FileName, nullptr);
    if (layout->Description().isEmpty())
        layout->SetDescription(QFileInfo(FileName).completeBaseName());
    return layout;
}

void TKFRM_LayoutCollection::NewLayout()
{
    TKClass_LayoutList* list = LayoutList();
    QString fileName;
    if (!list || !ChooseLayoutFile(fileName))
        return;
    TKOwned<TKClass_Graphic> layout = LoadLayoutFile(fileName);
    const TKClass_Graphic* added = layout.get();
    list->AddLayout(std::move(layout));
    Rebuild(added);
    if (ParentFrameHandler() && ParentFrameHandler()->PropertyTreeView())
        ParentFrameHandler()->PropertyTreeView()->setFocus();
}

void TKFRM_LayoutCollection::DuplicateLayout()
{
    using namespace FRM_LayoutCollection_impl;
    TKClass_LayoutList* list = LayoutList();
    const QList<TKClass_Graphic*> selected = SelectedLayouts();
    if (!list || selected.size() != 1)
        return;
    TKOwned<TK_Kolvex> copy = selected.first()->CreateCopy();
    TKOwned<TKClass_Graphic> layout(ObjectAs<TKClass_Graphic>(copy.get()) ? static_cast<TKClass_Graphic*>(copy.release())
                                                                          : nullptr);
    if (!layout)
        return;
    layout->SetDescription(MessageText(kMsgCopyOf) + u' ' + selected.first()->Description());
    const TKClass_Graphic* added = layout.get();
    list->AddLayout(std::move(layout));
    Rebuild(added);
    LVLayouts->setFocus();
}

void TKFRM_LayoutCollection::DeleteLayouts()
{
    using namespace FRM_LayoutCollection_impl;
    TKClass_LayoutList* list = LayoutList();
    const QList<TKClass_Graphic*> selected = SelectedLayouts();
    if (!list || selected.isEmpty())
        return;
    if (MsgBoxAsk(MessageText(kMsgReallyDelete), MessageText(kMsgConfirmation), {mbYes, mbNo}, mbNo, mtConfirmation)
        != mrYes)
        return;
    QList<quint16> ids;
    for (const TKClass_Graphic* layout : selected)
        ids.append(layout->LListID());
    for (const quint16 id : ids) {
        if (list->LayoutCount() <= 1)
            break;
        list->DeleteLayout(id);
    }
    Rebuild(nullptr);
}

void TKFRM_LayoutCollection::ExchangeLayout()
{
    TKClass_LayoutList* list = LayoutList();
    const QList<TKClass_Graphic*> selected = SelectedLayouts();
    QString fileName;
    if (!list || selected.size() != 1 || !ChooseLayoutFile(fileName))
        return;
    const TKOwned<TKClass_Graphic> loaded = LoadLayoutFile(fileName);
    list->ExchangeLayout(selected.first(), loaded.get());
    Rebuild(selected.first());
}
