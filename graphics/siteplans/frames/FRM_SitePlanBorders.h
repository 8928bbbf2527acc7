#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;

// The border of a map frame: the four sides (201) and the line row of the border line.
class TKFRM_SitePlanBorders : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SitePlanBorders, TKElementPropertyFrame)
public:
    explicit TKFRM_SitePlanBorders(QWidget* owner);

    TKolvexCheckBox* CBLeft = nullptr;
    TKolvexCheckBox* CBRight = nullptr;
    TKolvexCheckBox* CBTop = nullptr;
    TKolvexCheckBox* CBBottom = nullptr;
    TK3PropertyFrame* SubFrameLine = nullptr;

protected:
    void FillEdits() override;
};
