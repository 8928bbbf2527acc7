#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The coordinate grid of a map frame: horizontal and vertical lines, a distance in metres or a
// number of divisions, and the line row of the grid line; every edit reports 201.
class TKFRM_SitePlanGrid : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SitePlanGrid, TKElementPropertyFrame)
public:
    explicit TKFRM_SitePlanGrid(QWidget* owner);

    TKolvexCheckBox* CBHor = nullptr;
    TKolvexCheckBox* CBVer = nullptr;
    TKolvexRadioButton* RBAbstand = nullptr;
    TKolvexRadioButton* RBStepCount = nullptr;
    TKolvexSpinEdit* EDAbst = nullptr;
    TKolvexSpinEdit* EDStepCount = nullptr;
    TK3PropertyFrame* SubFrameLine = nullptr;

protected:
    void FillEdits() override;
};
