#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The value table of a data-sequence series (TKClass_DataSeqTable): which values it shows, the
// decimals, the vertical alignment of the texts, their font and the lines between the rows (the
// embedded font and line frames).
class TKFRM_DataSeqTable : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_DataSeqTable, TKElementPropertyFrame)
public:
    explicit TKFRM_DataSeqTable(QWidget* owner);

    TKolvexCheckBox* CBDrawValues = nullptr;
    TKolvexCheckBox* CBUseNullValues = nullptr;
    TKolvexCheckBox* CBInterpretValues = nullptr;
    TKolvexCheckBox* CBUseDecimals = nullptr;
    TKolvexSpinEdit* EDDecimals = nullptr;
    TKolvexRadioButton* RBTop = nullptr;
    TKolvexRadioButton* RBCentre = nullptr;
    TKolvexRadioButton* RBBottom = nullptr;
    TK3PropertyFrame* SubFrameFont = nullptr;
    TK3PropertyFrame* SubFrameLine = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
