#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexSpinEdit;

// The heading of a data sequence (TKClass_DataSeqCaption): drawn or not, its offset in
// millimetres and its font (the embedded font frame).
class TKFRM_DataSeqCaption : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_DataSeqCaption, TKElementPropertyFrame)
public:
    explicit TKFRM_DataSeqCaption(QWidget* owner);

    TKolvexCheckBox* CBDrawCaption = nullptr;
    TKolvexSpinEdit* EDXOffset = nullptr;
    TKolvexSpinEdit* EDYOffset = nullptr;
    TK3PropertyFrame* SubFrameFont = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
