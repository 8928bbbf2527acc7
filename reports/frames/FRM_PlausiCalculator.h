#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class QButtonGroup;
class TKolvexGroupBox;
class TKolvexRadioButton;

// The plausibility report: which records it shows (all, only the plausible, only the implausible
// ones; 203) above the frame of its rule list.
class TKFRM_PlausiCalculator : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_PlausiCalculator, TKElementPropertyFrame)
public:
    explicit TKFRM_PlausiCalculator(QWidget* owner);

    TKolvexGroupBox* GBPresentation = nullptr;
    TKolvexRadioButton* RBAll = nullptr;
    TKolvexRadioButton* RBPlausible = nullptr;
    TKolvexRadioButton* RBImplausible = nullptr;
    // The rule list of the report (the frame of the plausibility rules).
    TK3PropertyFrame* RulesFrame = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    QButtonGroup* FPresentation = nullptr;
};
