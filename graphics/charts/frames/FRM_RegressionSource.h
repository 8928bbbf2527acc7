#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCBDropDownList;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// One source of a time-line regression (TKClass_RegressionSource): its series and, for an
// influencing source, the time shift and the fit curve (automatic up to a maximum polynomial
// degree, or a chosen kind). The master source shows only its series.
class TKFRM_RegressionSource : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_RegressionSource, TKElementPropertyFrame)
public:
    explicit TKFRM_RegressionSource(QWidget* owner);

    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;

    TKolvexLabel* LBSeries = nullptr;
    TKolvexCBDropDownList* CBSeries = nullptr;
    TKolvexLabel* LBTimeShift = nullptr;
    TKolvexSpinEdit* EDTimeShift = nullptr;
    TKolvexCBDropDownList* CBTimeUnit = nullptr;
    TKolvexGroupBox* GBFitting = nullptr;
    TKolvexRadioButton* RBAutomatic = nullptr;
    TKolvexLabel* LBMaxDegree = nullptr;
    TKolvexSpinEdit* EDMaxDegree = nullptr;
    TKolvexRadioButton* RBCustom = nullptr;
    TKolvexCBDropDownList* CBFitType = nullptr;
    TKolvexLabel* LBDegree = nullptr;
    TKolvexSpinEdit* EDDegree = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void SeriesChange();
    void AutomaticClick(bool Automatic);
    void FitTypeChange();
    void UpdateEnabled();
    // Shows the influencing source's controls, or the series alone for the master source.
    void ArrangeForSource(bool Master);
};
