#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexLabel;
class TKolvexPanel;
class TKolvexRadioButton;
class TKolvexSpinEdit;
class TKFRM_SimpleVectorSign;

// One range of a range legend (TKClass_RangeLegendItem): the lower and the upper bound, each
// with its comparison ("|" for none), and below them the fill sign of the range. Every change
// renames the item's node at once; nothing is posted (the sign's frame posts its own). The frame
// validates through the item: a range without bounds, or with two equal bounds, is refused.
class TKFRM_RangeLegendItem : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_RangeLegendItem, TKElementPropertyFrame)
public:
    explicit TKFRM_RangeLegendItem(QWidget* owner);

    TKolvexPanel* PNMin = nullptr;
    TKolvexLabel* LBRange = nullptr;
    TKolvexRadioButton* RBMinNe = nullptr;
    TKolvexRadioButton* RBMinE = nullptr;
    TKolvexRadioButton* RBMinNo = nullptr;
    TKolvexSpinEdit* EDMinValue = nullptr;
    TKolvexLabel* LBAnd = nullptr;
    TKolvexPanel* PNMax = nullptr;
    TKolvexRadioButton* RBMaxNe = nullptr;
    TKolvexRadioButton* RBMaxE = nullptr;
    TKolvexRadioButton* RBMaxNo = nullptr;
    TKolvexSpinEdit* EDMaxValue = nullptr;
    TKFRM_SimpleVectorSign* SubFrameSign = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    // A value edit is open while its bound is set.
    void UpdateEnabling();
};
