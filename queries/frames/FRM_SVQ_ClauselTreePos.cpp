/*
 * Lets the user choose where a condition's code must stand and mirrors the choice in two labels.
 * The choice handler first redraws the labels through ShowPosition and only then decides whether
 * to store, so the picture also follows changes made while loading.
 */
#include "queries/frames/FRM_SVQ_ClauselTreePos.h"

#include "core/messages/MessageText.h"
#include "queries/frames/FRM_SVQ_Controls.h"
#include "queries/layer/TK_SVQ_ClauselTreePos.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QButtonGroup>

TKFRM_SVQ_ClauselTreePos::TKFRM_SVQ_ClauselTreePos(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 170);
    SetPostPropertyChange(false);
    GBTreePos = MakeSVQGroupBox(FramePanel(), "GBTreePos", MessageText(4097), 8, 8, 344, 94);
    RBEgal = MakeFrameRadioButton(GBTreePos, "RBEgal", MessageText(4098), 8, 20, 328);
    RBMain = MakeFrameRadioButton(GBTreePos, "RBMain", MessageText(4099), 8, 44, 328);
    RBAttr = MakeFrameRadioButton(GBTreePos, "RBAttr", MessageText(4100), 8, 68, 328);
    TreePos = MakeSVQChoice(this, TKClass_SVQ_ClauselTreePos::PropClauselTree,
                            {{RBEgal, qcpt_egal}, {RBMain, qcpt_main}, {RBAttr, qcpt_attr}}, [this](int value) {
        ShowPosition(value);
        auto* position = PropertyObjectAs<TKClass_SVQ_ClauselTreePos>();
        if (FInSetup || !position)
            return;
        position->SetClauselTree(TSVQ_CodePosTree(value));
    });
    LBDescription = MakeFrameLabel(FramePanel(), "LBDescription", MessageText(4041), 8, 112);
    LBAttributed = MakeFrameLabel(FramePanel(), "LBAttributed", MessageText(4044), 40, 138);
}

// Each label is switched off only by the opposite value: qcpt_main leaves LBDescription on,
// qcpt_attr leaves LBAttributed on, and qcpt_egal, like a value without a button, leaves both on.
void TKFRM_SVQ_ClauselTreePos::ShowPosition(int Position)
{
    // The parts of a description a code may stand in are drawn in bold.
    for (auto [label, on] : {std::pair<TKolvexLabel*, bool>{LBDescription, Position != qcpt_attr},
                             std::pair<TKolvexLabel*, bool>{LBAttributed, Position != qcpt_main}}) {
        QFont font = label->font();
        font.setBold(on);
        label->setFont(font);
        label->setEnabled(on);
    }
}

void TKFRM_SVQ_ClauselTreePos::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* position = PropertyObjectAs<TKClass_SVQ_ClauselTreePos>();
    if (!position)
        return;
    SetSVQChoice(TreePos, position->ClauselTree());
    // Called directly because checking a button that is already checked emits no signal, and a
    // value without a button never reaches the handler.
    ShowPosition(position->ClauselTree());
}

void TKFRM_SVQ_ClauselTreePos::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    // If this changes the checked button, the handler redraws the labels with both on and then
    // returns because of FInSetup, so no object is altered.
    SetSVQChoice(TreePos, qcpt_egal);
}
