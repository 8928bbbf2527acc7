#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The scale of a chart value axis (TKClass_ValueAxisParams of a chart axis, a circle chart, a
// Schoeller diagram or a time-line y axis): automatic or user-defined range (typed in the range
// dialog), rounding of an automatic range, a fixed step or a number of main divisions, help
// ticks, logarithmic and mirrored axes and the label format. Run as a dialog it reports 203.
class TKFRM_KDChartAxisScale : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KDChartAxisScale, TKElementPropertyFrame)
public:
    explicit TKFRM_KDChartAxisScale(QWidget* owner);

    TKolvexLabel* LBRange = nullptr;
    TKolvexRadioButton* RBAuto = nullptr;
    TKolvexRadioButton* RBUser = nullptr;
    TKolvexCheckBox* CBRound = nullptr;
    TKolvexLabel* LBMin = nullptr;
    TKolvexSpinEdit* EDRoundPercent = nullptr;
    TKolvexLabel* LBPercent = nullptr;
    TKolvexLabel* LBVon = nullptr;
    TKolvexEdit* EDVon = nullptr;
    TKolvexLabel* LBBis = nullptr;
    TKolvexEdit* EDBis = nullptr;
    TKolvexRadioButton* RBStep = nullptr;
    TKolvexSpinEdit* EDStep = nullptr;
    TKolvexLabel* LBOder = nullptr;
    TKolvexRadioButton* RBCount = nullptr;
    TKolvexSpinEdit* EDCount = nullptr;
    TKolvexLabel* LBHelp = nullptr;
    TKolvexSpinEdit* EDHelp = nullptr;
    TKolvexCheckBox* CBLog = nullptr;
    TKolvexCheckBox* CBMirror = nullptr;
    TKolvexLabel* LBDecimals = nullptr;
    TKolvexSpinEdit* EDDecimals = nullptr;
    TKolvexCheckBox* CBCutDec = nullptr;
    TKolvexCheckBox* CBThousand = nullptr;

    // The range dialog below "User-defined" with the focus on the from (0) or the to value (1).
    void EditRange(quint8 DefField);

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void UpdateEnabling();
    // The step edit's bounds for the scale and the range of the axis.
    void UpdateStepBounds();
    void ShowRange();
};
