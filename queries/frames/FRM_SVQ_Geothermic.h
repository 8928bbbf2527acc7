#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexCBDropDownList;
class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexMemo;

// A geothermal operation: name, the classification (or, for another basis, the
// generalisation) it values and its three formulas by the position to the ground-water level.
class TKFRM_SVQ_Geothermic : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_SVQ_Geothermic, TK3PropertyFrame)
public:
    explicit TKFRM_SVQ_Geothermic(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexGroupBox* GBBasis = nullptr;
    TKolvexCBDropDownList* CBBasis = nullptr;
    TKolvexLabel* LBWithoutWater = nullptr;
    TKolvexMemo* MEWithoutWater = nullptr;
    TKolvexLabel* LBWithWater = nullptr;
    TKolvexMemo* MEWithWater = nullptr;
    TKolvexLabel* LBUnknownWater = nullptr;
    TKolvexMemo* MEUnknownWater = nullptr;
    TKolvexGroupBox* GBInput = nullptr;
    TKolvexLabel* LBInput = nullptr;
};
