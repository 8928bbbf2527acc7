#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;

// The time axis of a time-line chart (TKClass_KDTimeLineAxis): its caption (202) and the top
// boundary of the diagram (201).
class TKFRM_KDTimeLineAxis : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KDTimeLineAxis, TKElementPropertyFrame)
public:
    explicit TKFRM_KDTimeLineAxis(QWidget* owner);

    TKolvexLabel* LBTitle = nullptr;
    TKolvexEdit* EDTitle = nullptr;
    TKolvexCheckBox* CBDrawUpperAxis = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
