#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexGroupBox;
class TKolvexImage;
class TKolvexRadioButton;

// Pie or bar charts (TKClass_KDSingleCharts): the kind (201); the node's children (the template
// only for pies) and image follow.
class TKFRM_KDSingleCharts : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KDSingleCharts, TKElementPropertyFrame)
public:
    explicit TKFRM_KDSingleCharts(QWidget* owner);

    TKolvexGroupBox* GBType = nullptr;
    TKolvexImage* IMBar = nullptr;
    TKolvexRadioButton* RBBar = nullptr;
    TKolvexImage* IMPie = nullptr;
    TKolvexRadioButton* RBPie = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void TypeClick();
};
