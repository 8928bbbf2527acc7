#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexSpinEdit;

// The labels of a groundwater column (TKClass_GWaterTextOptions), 202 (the inclination 201): depth,
// datum, decimals and the two special texts, and the font in an opaque font frame
// ("SubFrameFont") once the graphics window's frames are registered.
class TKFRM_GWaterText : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_GWaterText, TKLogPropertyFrame)
public:
    explicit TKFRM_GWaterText(QWidget* owner);

    TKolvexCheckBox* CBDepth = nullptr;
    TKolvexCheckBox* CBDepthAbs = nullptr;
    TKolvexCheckBox* CBAngle = nullptr;
    TKolvexSpinEdit* EdKomma = nullptr;
    TKolvexCheckBox* CBData = nullptr;
    TKolvexCheckBox* CBDataExt = nullptr;
    TK3PropertyFrame* SubFrameFont = nullptr;   // none while the frame class is not registered

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void UpdateEnabled();
};
