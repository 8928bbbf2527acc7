#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// One piezometer of a well (TKClass_Piezometer): whether it is drawn (203) and its distance
// from the well's axis, tenths of a millimetre shown in millimetres with one decimal (201).
class TKFRM_WellPiezo : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_WellPiezo, TKLogPropertyFrame)
public:
    explicit TKFRM_WellPiezo(QWidget* owner);

    TKolvexCheckBox* CBDrawRT = nullptr;
    TKolvexLabel* LBAbst = nullptr;
    TKolvexSpinEdit* EDAbst = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
