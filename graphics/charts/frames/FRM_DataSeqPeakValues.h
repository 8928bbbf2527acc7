#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;

// The values beyond the axis of a data-sequence series (TKClass_DataSeqPeakValues): shown or
// not, their font and the stroke that marks them (the embedded font and line frames).
class TKFRM_DataSeqPeakValues : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_DataSeqPeakValues, TKElementPropertyFrame)
public:
    explicit TKFRM_DataSeqPeakValues(QWidget* owner);

    TKolvexCheckBox* CBDrawValues = nullptr;
    TK3PropertyFrame* SubFrameFont = nullptr;
    TK3PropertyFrame* SubFrameLine = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
