#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexBtnEdit;
class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// How a log shows the geothermal results of its layer query (TKClass_LogLayerQueryGeothermic),
// all 203: per layer, per depth interval of a list of interval bottoms (entered in the text
// pop-up that entering the edit opens), or for the whole profile down to a depth; and which
// value labels them.
class TKFRM_LogLayerQueryGeothermic : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_LogLayerQueryGeothermic, TKLogPropertyFrame)
public:
    explicit TKFRM_LogLayerQueryGeothermic(QWidget* owner);

    TKolvexRadioButton* RBLayers = nullptr;
    TKolvexRadioButton* RBIntervalls = nullptr;
    TKolvexRadioButton* RBSingleLog = nullptr;
    TKolvexLabel* LBI = nullptr;
    TKolvexBtnEdit* EDI = nullptr;
    TKolvexLabel* LBB = nullptr;
    TKolvexSpinEdit* EDMaxDepth = nullptr;
    TKolvexLabel* LBT = nullptr;
    TKolvexRadioButton* RBSpecific = nullptr;
    TKolvexRadioButton* RBSum = nullptr;

    // The text pop-up of the interval list.
    void EditIntervalls();

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void UpdateEnabling(quint8 Display);
    void DisplayClick(quint8 Display);
};
