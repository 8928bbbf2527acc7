#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCBDropDownList;
class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The measurement frequency of a time-line data source (TKClass_KDMesFrequency): whether it
// counts, and the band of spacings "> or >= start" and "< or <= stop", each a count of a time
// unit. Every control but the switch is enabled only while the switch is on; every edit posts 203.
class TKFRM_KDMesFrequency : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KDMesFrequency, TKElementPropertyFrame)
public:
    explicit TKFRM_KDMesFrequency(QWidget* owner);

    TKolvexCheckBox* CBCheckFrequency = nullptr;
    TKolvexLabel* LBHint = nullptr;
    TKolvexRadioButton* RBStartGreater = nullptr;
    TKolvexRadioButton* RBStartGreaterEqual = nullptr;
    TKolvexSpinEdit* EDStartValue = nullptr;
    TKolvexCBDropDownList* DRStartTime = nullptr;
    TKolvexLabel* LBAnd = nullptr;
    TKolvexRadioButton* RBStopLess = nullptr;
    TKolvexRadioButton* RBStopLessEqual = nullptr;
    TKolvexSpinEdit* EDStopValue = nullptr;
    TKolvexCBDropDownList* DRStopTime = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void UpdateEnabling();
};
