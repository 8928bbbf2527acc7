#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// A fixed line of a time-line chart (TKClass_KDTimeLineFixedLine): its value and axis (203),
// whether it is drawn (201; the legend entry needs it), the legend entry (203) and its line in
// the embedded line frame.
class TKFRM_KDTimeLineFixedLine : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KDTimeLineFixedLine, TKElementPropertyFrame)
public:
    explicit TKFRM_KDTimeLineFixedLine(QWidget* owner);

    TKolvexLabel* LBValue = nullptr;
    TKolvexSpinEdit* EDValue = nullptr;
    TKolvexLabel* LBAxis = nullptr;
    TKolvexRadioButton* RBLeft = nullptr;
    TKolvexRadioButton* RBRight = nullptr;
    TKolvexCheckBox* CBShowLine = nullptr;
    TKolvexCheckBox* CBShowInLegend = nullptr;
    TK3PropertyFrame* SubFrameLine = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
