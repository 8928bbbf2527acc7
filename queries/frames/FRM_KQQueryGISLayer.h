#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexGroupBox;
class TKolvexRadioButton;

// An object query shown as a map layer: its result type (objects or measuring points). The
// edit reports no change code; the owning editor compares with its copy.
class TKFRM_KQQueryGISLayer : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_KQQueryGISLayer, TK3PropertyFrame)
public:
    explicit TKFRM_KQQueryGISLayer(QWidget* owner);
    void SetupEdits() override;

    TKolvexGroupBox* GBResultType = nullptr;
    TKolvexRadioButton* RBObjects = nullptr;
    TKolvexRadioButton* RBMesPoints = nullptr;
};
