/*
 * Edits an ordered list of packet ids in which the id 0 stands for an indirect entry. Each change
 * follows one path: copy the ids from the object with entriesOf, alter the copy, and hand it to
 * StoreEntries, which rewrites the object's list and rebuilds the rows through FillEntries. Row i
 * of LVEntries always has to show entry i, since deletion finds the entries by row number. The
 * lower list, LVPakete, only offers the packets of the owning query to choose from.
 */
#include "queries/frames/FRM_SVQ_Folge.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/KolvexInteraction.h"
#include "queries/frames/FRM_SVQ_Controls.h"
#include "queries/frames/QueriesFramesControls.h"
#include "queries/layer/TK_SVQ_Definitions.h"
#include "queries/layer/TK_SVQ_Folge.h"
#include "queries/layer/TK_SVQ_LayerQuery.h"
#include "queries/layer/TK_SVQ_Paket.h"
#include "queries/layer/TK_SVQ_Pakete.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <algorithm>

namespace FRM_SVQ_Folge_impl {
namespace {

constexpr quint16 kMsgAddIndirect = 11340;
constexpr int kGlyphAdd = 0;
constexpr int kGlyphAddIndirect = 18;
constexpr int kGlyphDelete = 1;

// Returns a copy, so callers can keep working with it after StoreEntries has emptied the object's
// list; a null list gives no entries.
QList<quint32> entriesOf(const TKClass_IDList* List)
{
    QList<quint32> entries;
    for (qsizetype i = 0; List && i < List->Count(); ++i)
        entries.append(List->GetID(i));
    return entries;
}

} // namespace
} // namespace FRM_SVQ_Folge_impl

TKFRM_SVQ_Folge::TKFRM_SVQ_Folge(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_SVQ_Folge_impl;
    SetDesignSize(360, 420);
    SetPostPropertyChange(false);
    SetAutoClassValid(true);
    LBName = MakeFrameLabel(FramePanel(), "LBName", FrameCaptionWithColon(2051), 8, 12);
    EDName = MakeSVQNameEdit(this, FramePanel(), TKClass_SVQ_Folge::PropFolgeName, 100, 8, 252);
    GBEntries = MakeSVQGroupBox(FramePanel(), "GBEntries", MessageText(4502), 8, 36, 344, 190);
    MakeFrameSpeedButtons(GBEntries, 8, 20,
                          {{&SBAdd, "SBAdd", 1436, kGlyphAdd},
                           {&SBAddIndirect, "SBAddIndirect", kMsgAddIndirect, kGlyphAddIndirect},
                           {&SBDelete, "SBDelete", 1086, kGlyphDelete}});
    // Made unsortable because the order of the rows is the stored order.
    LVEntries = MakeSVQDefinitionList(GBEntries, "LVEntries", MessageText(4458), 8, 48, 328, 134, false);
    SetPropertyTag(LVEntries, TKClass_SVQ_Folge::ObjPaketList);
    LBPakete = MakeFrameLabel(FramePanel(), "LBPakete", MessageText(4472), 8, 234);
    LVPakete = MakeSVQDefinitionList(FramePanel(), "LVPakete", MessageText(4458), 8, 252, 344, 160);
    connect(SBAdd, &QToolButton::clicked, this, &TKFRM_SVQ_Folge::AddSelectedPaket);
    connect(SBAddIndirect, &QToolButton::clicked, this, &TKFRM_SVQ_Folge::AddIndirectEntry);
    connect(SBDelete, &QToolButton::clicked, this, &TKFRM_SVQ_Folge::DeleteSelectedEntries);
    connect(LVEntries, &QTreeWidget::itemSelectionChanged, this, &TKFRM_SVQ_Folge::UpdateEnabled);
    connect(LVPakete, &QTreeWidget::itemSelectionChanged, this, &TKFRM_SVQ_Folge::UpdateEnabled);
    // No selection signal has come yet, so the buttons get their first state here.
    UpdateEnabled();
}

void TKFRM_SVQ_Folge::UpdateEnabled()
{
    const bool bound = PropertyObjectAs<TKClass_SVQ_Folge>() != nullptr;
    SBAdd->setEnabled(bound && LVPakete->GetFirstSelected() != nullptr);
    SBAddIndirect->setEnabled(bound);
    SBDelete->setEnabled(bound && LVEntries->GetFirstSelected() != nullptr);
}

// Each id gets a row, even one the query cannot resolve, so rows and entries keep the same
// numbering. Selected is a row to select again after the rebuild; -1 or a number past the end
// selects nothing.
void TKFRM_SVQ_Folge::FillEntries(int Selected)
{
    const auto* folge = PropertyObjectAs<TKClass_SVQ_Folge>();
    const TKClass_SVQ_LayerQuery* query = OwningLayerQuery(folge);
    LVEntries->Clear();
    const QList<quint32> entries = FRM_SVQ_Folge_impl::entriesOf(folge ? folge->PaketList() : nullptr);
    for (quint32 id : entries) {
        QString caption;
        qint32 image = -1;
        if (id == 0) {
            caption = MessageText(4501);
        } else if (const TKClass_SVQ_Paket* paket = query ? query->FindPaket(qint32(id)) : nullptr) {
            caption = paket->UserClassName();
            image = paket->ClassImageIndex();
        } else {
            // The id is not 0 and no packet is found for it, or there is no owning query; the id
            // column still shows the number and the image stays -1.
            caption = MessageText(4500);
        }
        TKolvexListItem* item = LVEntries->AddItem(caption);
        item->AddSubItem(QString::number(id));
        item->SetImageIndex(image);
    }
    if (Selected >= 0 && Selected < LVEntries->Count())
        LVEntries->SelectItem(LVEntries->Item(Selected), true);
    UpdateEnabled();
}

void TKFRM_SVQ_Folge::StoreEntries(const QList<quint32>& Entries, int Selected)
{
    auto* folge = PropertyObjectAs<TKClass_SVQ_Folge>();
    if (!folge || !folge->PaketList())
        return;
    TKClass_IDList* list = folge->PaketList();
    // The list is emptied first and refilled from Entries, which must therefore not depend on the
    // list itself.
    list->FreeAll();
    for (quint32 id : Entries)
        list->AddID(id);
    FillEntries(Selected);
}

void TKFRM_SVQ_Folge::AddEntry(quint32 ID)
{
    const auto* folge = PropertyObjectAs<TKClass_SVQ_Folge>();
    if (FInSetup || !folge)
        return;
    QList<quint32> entries = FRM_SVQ_Folge_impl::entriesOf(folge->PaketList());
    // Only the last entry is compared: after 5, 0 another 5 is accepted, but after 5 a second 5 is
    // refused with a warning. The same holds for two indirect entries in a row, as 0 is compared
    // like any id.
    if (!entries.isEmpty() && entries.last() == ID) {
        KolvexInteraction().Inform(MessageText(4506), MessageText(1635), mtWarning);
        return;
    }
    entries.append(ID);
    StoreEntries(entries, int(entries.size()) - 1);
}

void TKFRM_SVQ_Folge::AddSelectedPaket()
{
    TKolvexListItem* item = LVPakete->GetFirstSelected();
    const auto* paket = item ? ObjectAs<TKClass_SVQ_Paket>(item->Object()) : nullptr;
    if (paket)
        AddEntry(paket->PaketID());
}

void TKFRM_SVQ_Folge::AddIndirectEntry()
{
    AddEntry(0);
}

void TKFRM_SVQ_Folge::DeleteSelectedEntries()
{
    const auto* folge = PropertyObjectAs<TKClass_SVQ_Folge>();
    if (FInSetup || !folge)
        return;
    const QList<quint32> entries = FRM_SVQ_Folge_impl::entriesOf(folge->PaketList());
    QList<quint32> kept;
    int first = -1;
    for (int i = 0; i < entries.size(); ++i) {
        TKolvexListItem* item = LVEntries->Item(i);
        if (item && item->isSelected()) {
            if (first < 0)
                first = i;
            continue;
        }
        kept.append(entries.at(i));
    }
    if (first < 0)
        return;
    // Selects the row that moved into the place of the first deleted one. Deleting row 1 of 5, 0,
    // 7 keeps 5, 7 and selects row 1, now 7; deleting row 2 gives min(2, 1) = 1, the new last row;
    // deleting all gives min(0, -1) = -1, no selection.
    StoreEntries(kept, std::min(first, int(kept.size()) - 1));
}

void TKFRM_SVQ_Folge::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* folge = PropertyObjectAs<TKClass_SVQ_Folge>();
    if (!folge)
        return;
    EDName->SetText(folge->FolgeName());
    TKClass_SVQ_LayerQuery* query = OwningLayerQuery(folge);
    FillSVQDefinitionList(LVPakete, query ? query->Definitions()->Pakete() : nullptr, TKClass_SVQ_Paket::PropPaketID);
    // Comes last because FillEntries ends with UpdateEnabled, which reads the selection of
    // LVPakete after that list has been refilled.
    FillEntries(-1);
}
