#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexLabel;

// One kind of chart labels (TKClass_TextDrawOption): drawn or not (202) and their font in the
// basic font frame; the axis labels of XY, time-line, grain and Schoeller charts add the
// vertical alignment, those of a circle chart the angle with the horizontal alignment and the
// opaque background. The font frames report their own codes.
class TKFRM_TextDrawOption : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_TextDrawOption, TKElementPropertyFrame)
public:
    explicit TKFRM_TextDrawOption(QWidget* owner);

    TKolvexCheckBox* CBDoDraw = nullptr;
    TKolvexLabel* LBFont = nullptr;
    TK3PropertyFrame* SubFrameFont = nullptr;
    TK3PropertyFrame* SubFrameAlign = nullptr;
    TK3PropertyFrame* SubFrameAngle = nullptr;
    TK3PropertyFrame* SubFrameOpaque = nullptr;

    // The alignment frames the option offers are shown and bound, the others hidden.
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void ArrangeSubFrames(bool VertAlign, bool HorAlignOpaque);
};
