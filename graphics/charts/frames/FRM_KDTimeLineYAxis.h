#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;

// A y axis of a time-line chart (TKClass_KDTimeLineYAxis): whether it is drawn (201), its scale
// and labels (202) and its caption (202).
class TKFRM_KDTimeLineYAxis : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KDTimeLineYAxis, TKElementPropertyFrame)
public:
    explicit TKFRM_KDTimeLineYAxis(QWidget* owner);

    TKolvexCheckBox* CBDrawAxis = nullptr;
    TKolvexCheckBox* CBDrawTicks = nullptr;
    TKolvexLabel* LBTitle = nullptr;
    TKolvexEdit* EDTitle = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
