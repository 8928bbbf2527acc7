#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexImage;
class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The settings of the critical t value (TKClass_RegressionTTestSettings): the significance level
// and whether one or both tails count, explained beside a picture of the t distribution whose
// labels follow every change.
class TKFRM_RegressionTTestSettings : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_RegressionTTestSettings, TKElementPropertyFrame)
public:
    explicit TKFRM_RegressionTTestSettings(QWidget* owner);

    TKolvexSpinEdit* EDSignificance = nullptr;
    TKolvexRadioButton* RBOneSided = nullptr;
    TKolvexRadioButton* RBTwoSided = nullptr;
    TKolvexLabel* LBExplanation = nullptr;
    TKolvexImage* IMDistribution = nullptr;
    TKolvexLabel* LBLeftTail = nullptr;
    TKolvexLabel* LBRightTail = nullptr;

    // The picture of the t distribution with both tails shaded, drawn at its own size.
    static QPixmap DistributionPicture();

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void SidednessClick(bool TwoSided);
    void UpdateExplanation();
};
