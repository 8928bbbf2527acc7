#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QButtonGroup;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexRadioButton;

// Where a layer definition or a packet sequence must lie relative to the ground-water level.
// Only a sequence offers the position across the level; its texts name the sequence.
class TKFRM_SVQ_GroundWater : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_SVQ_GroundWater, TK3PropertyFrame)
public:
    explicit TKFRM_SVQ_GroundWater(QWidget* owner);
    void SetupEdits() override;
    // Mode 1 shows the texts of a sequence.
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* LBWater = nullptr;
    TKolvexRadioButton* RBEgal = nullptr;
    TKolvexRadioButton* RBOben = nullptr;
    TKolvexRadioButton* RBUnten = nullptr;
    TKolvexRadioButton* RBZwischen = nullptr;
    QButtonGroup* Water = nullptr;
    TKolvexGroupBox* GBNote = nullptr;
    TKolvexLabel* LBNote = nullptr;

private:
    void ShowTexts(bool Sequence);
};
