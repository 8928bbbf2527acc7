#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexLabel;
class TKolvexPanel;
class TKolvexSpin;

// The frame around a drawn text: the intermediate lines and the outline in two line sub-frames
// (found by name, "SubFrameTextLine" and "SubFrameTextBorder"), and the four inner margins in
// millimetres, stored as tenths of a millimetre (201). A text in rich-text form has no
// intermediate lines: their settings are hidden and the outline moves up.
class TKFRM_TextFrame : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_TextFrame, TK3PropertyFrame)
public:
    explicit TKFRM_TextFrame(QWidget* owner);
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* LBTextLine = nullptr;
    TK3PropertyFrame* SubFrameTextLine = nullptr;   // none when the line frame is not registered
    TKolvexLabel* LBTextBorder = nullptr;
    TK3PropertyFrame* SubFrameTextBorder = nullptr;
    TKolvexPanel* MarginPanel = nullptr;
    TKolvexLabel* LBMargins = nullptr;
    TKolvexSpin* EDTop = nullptr;
    TKolvexSpin* EDBottom = nullptr;
    TKolvexSpin* EDLeft = nullptr;
    TKolvexSpin* EDRight = nullptr;

private:
    // Stacks the captions, the sub-frames and the margin panel; the frame ends with the panel.
    void Arrange(bool WithTextLine);
};
