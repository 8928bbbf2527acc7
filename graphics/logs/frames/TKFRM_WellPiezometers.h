#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexCheckBox;

// The pipe strings of a well (TKClass_Piezometers): automatic spacing of the piezometers, 201.
class TKFRM_WellPiezometers : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_WellPiezometers, TKLogPropertyFrame)
public:
    explicit TKFRM_WellPiezometers(QWidget* owner);

    TKolvexCheckBox* CBAutoRTDist = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
