#include "graphics/window/frames/FRM_MultiSelectionGroup.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_MultiSelectedObjects.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_MultiSelectionGroup_impl {
namespace {

struct TRowDesign {
    const char* Button;
    const char* Caption;
    const char* State;
    quint16 Text;
    int Glyph;
    quint16 Code;
};
constexpr TRowDesign kRows[] = {
    {"BTGroup", "LBGroup", "LBGroupState", 1529, 12, 260},
    {"BTDGroup", "LBDGroup", "LBDGroupState", 1530, 13, 261},
    {"BTSperre", "LBSperre", "LBSperreState", 1531, 14, 264},
    {"BTEntSperre", "LBEntSperre", "LBEntSperreState", 1532, 15, 265},
    {"BTJoin", "LBJoin", "LBJoinState", 1574, 16, 262},
};

constexpr quint16 kMsgElementsSelected = 3121;
constexpr quint16 kMsgGroupsSelected = 3122;
constexpr quint16 kMsgCannotGroup = 3119;
constexpr quint16 kMsgIndivisible = 3120;
constexpr quint16 kMsgNoGroup = 3123;
constexpr quint16 kMsgNoGroupElements = 3124;
constexpr quint16 kMsgCannotMerge = 3125;

QString Counted(quint16 Message, qint32 N)
{
    return FormatMessagePattern(MessageText(Message), {N});
}

} // namespace
} // namespace FRM_MultiSelectionGroup_impl

TKFRM_MultiSelectionGroup::TKFRM_MultiSelectionGroup(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_MultiSelectionGroup_impl;
    constexpr int kRowHeight = 40;
    SetDesignSize(360, 8 + kRowHeight * RowCount);
    for (int i = 0; i < RowCount; ++i) {
        const TRowDesign& row = kRows[i];
        const int top = 8 + kRowHeight * i;
        auto* button = new TKolvexSpeedButton(FramePanel());
        button->setObjectName(QString::fromLatin1(row.Button));
        button->KolvexSetup(8, top, 0, 0, row.Text, row.Glyph, {});
        Buttons[i] = button;
        Captions[i] = MakeFrameLabel(FramePanel(), row.Caption, MessageText(row.Text), 40, top);
        States[i] = MakeFrameLabel(FramePanel(), row.State, QString(), 40, top + 16);
        States[i]->SetAutoSize(false);
        States[i]->setGeometry(40, top + 16, 312, 16);
        const quint16 code = row.Code;
        connect(button, &QToolButton::clicked, this, [this, code] {
            if (!FInSetup)
                PropertyChange(code);
        });
    }
}

TKClass_MultiSelectedObjects* TKFRM_MultiSelectionGroup::Selection() const
{
    const auto* functions = PropertyObjectAs<TKClass_MultiObjectsGrp>();
    return functions ? functions->MultiSelection() : nullptr;
}

void TKFRM_MultiSelectionGroup::SetRow(TRow Row, bool Enabled, const QString& State)
{
    Buttons[Row]->setEnabled(Enabled);
    Captions[Row]->setEnabled(Enabled);
    States[Row]->setEnabled(Enabled);
    States[Row]->SetCaption(State);
}

void TKFRM_MultiSelectionGroup::SetupEdits()
{
    using namespace FRM_MultiSelectionGroup_impl;
    TKFrameSetup setup(this);
    const TKClass_MultiSelectedObjects* selection = Selection();
    qint32 n = 0;
    bool can = selection && selection->CanCreateGroup(n);
    SetRow(rowGroup, can, can ? Counted(kMsgElementsSelected, n) : MessageText(kMsgCannotGroup));
    n = 0;
    can = selection && selection->CanDestroyGroup(n);
    SetRow(rowUngroup, can,
           can ? Counted(kMsgGroupsSelected, n) : MessageText(n > 0 ? kMsgIndivisible : kMsgNoGroup));
    n = 0;
    can = selection && selection->CanDisableGrpElements(n);
    SetRow(rowLock, can, can ? Counted(kMsgElementsSelected, n) : MessageText(kMsgNoGroupElements));
    n = 0;
    can = selection && selection->CanEnableGrpElements(n);
    SetRow(rowUnlock, can, can ? Counted(kMsgGroupsSelected, n) : MessageText(kMsgNoGroup));
    n = 0;
    can = selection && selection->CanJoinGroups(n);
    SetRow(rowJoin, can, can ? Counted(kMsgGroupsSelected, n) : MessageText(kMsgCannotMerge));
}
