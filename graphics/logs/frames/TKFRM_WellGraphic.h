#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexCBDropDownList;
class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// How a well is drawn (TKClass_WellGraphicOptions): the translation type of its signs (libraries
// loaded first, 203), colours and casing (201), borehole and special features (203), and the
// fill-pattern pen width shown plus one (293).
class TKFRM_WellGraphic : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_WellGraphic, TKLogPropertyFrame)
public:
    explicit TKFRM_WellGraphic(QWidget* owner);

    TKolvexLabel* LBNorm = nullptr;
    TKolvexCBDropDownList* CBL_TRC = nullptr;
    TKolvexLabel* LBSelNorm = nullptr;
    TKolvexCheckBox* CBDrawColors = nullptr;
    TKolvexCheckBox* CBDrawCasingWall = nullptr;
    TKolvexCheckBox* CBDrawBorehole = nullptr;
    TKolvexCheckBox* CBDrawSpecialCasing = nullptr;
    TKolvexLabel* WithLabel = nullptr;
    TKolvexSpinEdit* EdWidth = nullptr;
    TKolvexLabel* LBDruck = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void TRCChange();
    void UpdateSelNorm(quint8 Stored);
};
