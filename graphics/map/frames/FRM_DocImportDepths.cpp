/*
 * Turns the edited list of imported depth intervals into a two-level tree of object names and
 * files. The constructor creates the hint label and the columns, and SetupEdits fills the tree
 * through RefreshTree. RefreshTree reads the list, starts a group whenever the object name
 * changes, and finally picks the hint text by whether the tree has entries.
 */
#include "graphics/map/frames/FRM_DocImportDepths.h"

#include "core/messages/MessageText.h"
#include "core/util/FormatSettings.h"
#include "documents/TK_DocImportDepths.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/files/KolvexFileUtils.h"
#include "ui/grid/KolvexCxTreeList.h"

using namespace Qt::StringLiterals;

namespace FRM_DocImportDepths_impl {
namespace {

constexpr quint16 kMsgHint = 5581;
constexpr quint16 kMsgNoResults = 5583;
constexpr quint16 kMsgObjectName = 4240;
constexpr quint16 kMsgDepthFrom = 2790;
constexpr quint16 kMsgDepthTo = 2791;
constexpr qint32 kGroupImage = 97;
constexpr qint32 kFileNameLength = 50;
// The hint label starts at 4 and is 57 - 8 = 49 high, so it ends at 53 and leaves 4 pixels above
// the tree.
constexpr int kTreeTop = 57;

} // namespace
} // namespace FRM_DocImportDepths_impl

TKFRM_DocImportDepths::TKFRM_DocImportDepths(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_DocImportDepths_impl;
    QWidget* panel = FramePanel();
    LBHint = new TKolvexLabel(panel);
    LBHint->setObjectName(u"LBHint"_s);
    LBHint->setWordWrap(true);
    LBHint->setGeometry(8, 4, 680, kTreeTop - 8);
    LBHint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LBHint->SetCaption(MessageText(kMsgHint));
    TreeList = new TKolvexCxTreeList(panel);
    TreeList->setObjectName(u"TreeList"_s);
    TreeList->AlignMargins(panel, 0, kTreeTop, 0, 0);
    TreeList->AddColumn(kMsgObjectName, 570);
    TreeList->AddColumn(kMsgDepthFrom, 60, QMetaType::Double);
    TreeList->AddColumn(kMsgDepthTo, 60, QMetaType::Double);
    TreeList->SimpleView();
    SetDesignSize(700, 320);
    ClientAlignFramePanel();
}

// Works on the text and never parses a number, so the digits stay as imported: "12.50" becomes
// "12,50" and keeps its trailing zero.
QString TKFRM_DocImportDepths::DepthText(const QString& Depth)
{
    QString text = Depth;
    if (FormatSettings().DecimalSeparator == u',')
        text.replace(u'.', u',');
    return text;
}

void TKFRM_DocImportDepths::SetupEdits()
{
    TKFrameSetup setup(this);
    RefreshTree();
}

void TKFRM_DocImportDepths::RefreshTree()
{
    using namespace FRM_DocImportDepths_impl;
    const auto* depths = PropertyObjectAs<TKClass_DocImportDepths>();
    {
        TKolvexCxTreeListUpdate update(*TreeList);
        TreeList->clear();
        TKolvexCxTreeListNode* group = nullptr;
        QString previous;
        // A missing list object makes the loop end at once; the tree stays empty and the hint
        // reports no results.
        for (qsizetype i = 0; depths && i < depths->Count(); ++i) {
            const TKClass_DocImportDepth* item = depths->Item(i);
            if (!item)
                continue;
            // Compares with the preceding item only, so equal names have to be adjacent in the
            // list to share a group. W1, w1, W2 gives two groups, the first titled W1.
            if (!group || item->ObjectName.compare(previous, Qt::CaseInsensitive) != 0) {
                group = TreeList->AddItem();
                group->SetText(0, item->ObjectName);
                group->SetImageIndex(kGroupImage);
                previous = item->ObjectName;
            }
            auto* node = new TKolvexCxTreeListNode;
            group->addChild(node);
            node->SetText(0, EFO_ShortenPath(item->FileName, kFileNameLength));
            node->SetText(1, DepthText(item->DepthFrom));
            node->SetText(2, DepthText(item->DepthTo));
            node->SetImageIndex(item->ClassImageIndex());
            // The list is read through a const pointer while SetObject takes a non-const one,
            // hence the cast; nothing here modifies the item.
            node->SetObject(const_cast<TKClass_DocImportDepth*>(item));
        }
    }
    if (TreeList->topLevelItemCount() == 0)
        LBHint->SetCaption(MessageText(kMsgNoResults));
    else
        LBHint->SetCaption(MessageText(kMsgHint));
}
