#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexCBDropDownList;
class TKolvexCheckBox;
class TKolvexLabel;

// The texts of a well (TKClass_WellText): depth texts (202; the inclination 203) and element
// data (202) of its text options, their translation type (203, no libraries loaded) and the font
// in a font frame ("SubFrameFont") once the graphics window's frames are registered.
class TKFRM_WellText : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_WellText, TKLogPropertyFrame)
public:
    explicit TKFRM_WellText(QWidget* owner);

    TKolvexLabel* LBLeftText = nullptr;
    TKolvexCheckBox* CBDepth = nullptr;
    TKolvexCheckBox* CBDepthAbs = nullptr;
    TKolvexCheckBox* CBAngle = nullptr;
    TKolvexCheckBox* CBData = nullptr;
    TKolvexLabel* LBNorm = nullptr;
    TKolvexCBDropDownList* CBL_TRC = nullptr;
    TKolvexLabel* LBSelNorm = nullptr;
    TKolvexLabel* LBFont = nullptr;
    TK3PropertyFrame* SubFrameFont = nullptr;   // none while the frame class is not registered

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void TRCChange();
    void UpdateEnabled();
    void UpdateSelNorm(quint8 Stored);
};
