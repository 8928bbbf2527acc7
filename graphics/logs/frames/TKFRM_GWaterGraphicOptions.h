#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexGroupBox;

// The symbols, tags and text colours of a groundwater column (TKClass_GWaterGraphicOptions): 201,
// the tag side and the fitted width 203.
class TKFRM_GWaterGraphicOptions : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_GWaterGraphicOptions, TKLogPropertyFrame)
public:
    explicit TKFRM_GWaterGraphicOptions(QWidget* owner);

    TKolvexCheckBox* CBSymbol = nullptr;
    TKolvexCheckBox* CBSymDic = nullptr;
    TKolvexCheckBox* CBTicks = nullptr;
    TKolvexCheckBox* CBTicksDic = nullptr;
    TKolvexCheckBox* cbx_DrawToLeft = nullptr;
    TKolvexCheckBox* CBTxtDic = nullptr;
    TKolvexCheckBox* CBAutoXWide = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
