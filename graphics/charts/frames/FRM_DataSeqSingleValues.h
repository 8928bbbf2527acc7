#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexBtnEdit;
class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// The single values of a symbol drawing (a TKClass_DataSeqTable, chosen through the key
// TKFrame_DataSeqSingleValues): shown or not, their offset in millimetres, the decimals, an
// optional text macro shown instead of the value, and their font (the embedded opaque font
// frame).
class TKFRM_DataSeqSingleValues : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_DataSeqSingleValues, TKElementPropertyFrame)
public:
    explicit TKFRM_DataSeqSingleValues(QWidget* owner);

    TKolvexCheckBox* CBDrawValues = nullptr;
    TKolvexSpinEdit* EDTextOffsetX = nullptr;
    TKolvexSpinEdit* EDTextOffsetY = nullptr;
    TKolvexCheckBox* CBUseDecimals = nullptr;
    TKolvexSpinEdit* EDDecimals = nullptr;
    TKolvexLabel* LBMacro = nullptr;
    TKolvexBtnEdit* EDMacro = nullptr;
    TK3PropertyFrame* SubFrameFont = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void MacroEnter();
    void UpdateEnabled();
};
