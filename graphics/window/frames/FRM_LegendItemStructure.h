#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// How a legend entry is built (TKClass_LegendItemStructure): where its text stands beside the
// symbol, chosen among four captionless radio buttons around the symbol position (a click on
// the label beside one checks it), and the largest size of the symbols in millimetres. Every
// change posts 202. Font and text frame have their own frames.
class TKFRM_LegendItemStructure : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_LegendItemStructure, TKElementPropertyFrame)
public:
    explicit TKFRM_LegendItemStructure(QWidget* owner);

    TKolvexGroupBox* GBAlign = nullptr;
    TKolvexRadioButton* RB_Left = nullptr;
    TKolvexRadioButton* RB_Right = nullptr;
    TKolvexRadioButton* RB_Top = nullptr;
    TKolvexRadioButton* RB_Bottom = nullptr;
    TKolvexLabel* LBLeft = nullptr;
    TKolvexLabel* LBRight = nullptr;
    TKolvexLabel* LBTop = nullptr;
    TKolvexLabel* LBBottom = nullptr;
    TKolvexGroupBox* GBSize = nullptr;
    TKolvexSpinEdit* EDWideX = nullptr;
    TKolvexSpinEdit* EDWideY = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
