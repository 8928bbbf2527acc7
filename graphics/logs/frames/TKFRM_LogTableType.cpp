#include "graphics/logs/frames/TKFRM_LogTableType.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/logs/TK_Log.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_LogTableType::TKFRM_LogTableType(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    LBSurround = MakeFrameLabel(FramePanel(), "LBSurround", GetResMessageColon(1176), 8, 8);
    RBTable = MakeFrameRadioButton(FramePanel(), "RBTable", MessageText(1173), 16, 28, 240);
    RBRectangle = MakeFrameRadioButton(FramePanel(), "RBRectangle", MessageText(1174), 16, 51, 240);
    RBRoundRectangle = MakeFrameRadioButton(FramePanel(), "RBRoundRectangle", MessageText(1240), 16, 74, 240);
    RBCircle = MakeFrameRadioButton(FramePanel(), "RBCircle", MessageText(1175), 16, 97, 240);
    MakeFrameButtonGroup(this, {RBTable, RBRectangle, RBRoundRectangle, RBCircle});
    const TLogTableType types[] = {dlogtt_table, dlogtt_rectangle, dlogtt_roundrectangle, dlogtt_circle};
    for (const TLogTableType type : types) {
        TKolvexRadioButton* button = ButtonOf(type);
        SetPropertyTag(button, TKClass_LogTable::PropTableType);
        connect(button, &QAbstractButton::toggled, this, [this, type](bool on) {
            if (on)
                EditTree<TKClass_LogTable>(202, [&](TKClass_LogTable& table) { table.SetTableType(type); });
        });
    }
    SetDesignSize(320, 124);
}

TKolvexRadioButton* TKFRM_LogTableType::ButtonOf(quint8 type) const
{
    switch (type) {
    case dlogtt_rectangle:
        return RBRectangle;
    case dlogtt_roundrectangle:
        return RBRoundRectangle;
    case dlogtt_circle:
        return RBCircle;
    default:
        return RBTable;
    }
}

void TKFRM_LogTableType::FillEdits()
{
    if (const auto* table = PropertyObjectAs<TKClass_LogTable>())
        ButtonOf(table->TableType())->setChecked(true);
}

void TKFRM_LogTableType::FillHelpValues() { RBTable->setChecked(true); }
