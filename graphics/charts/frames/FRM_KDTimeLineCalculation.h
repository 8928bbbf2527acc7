#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCBDropDownList;
class TKolvexLabel;
class TKolvexRadioButton;

// The calculation of a time-line series (TKClass_KDTimeLineCalculation): the axis its values go
// to, raw values or a statistic per period (the series' graphic node follows), and the
// statistic, the period and the time point of the period. The last three are enabled only for a
// statistic. Every edit posts 203.
class TKFRM_KDTimeLineCalculation : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KDTimeLineCalculation, TKElementPropertyFrame)
public:
    explicit TKFRM_KDTimeLineCalculation(QWidget* owner);

    TKolvexLabel* LBAxis = nullptr;
    TKolvexRadioButton* RBLeft = nullptr;
    TKolvexRadioButton* RBRight = nullptr;
    TKolvexRadioButton* RBData = nullptr;
    TKolvexRadioButton* RBStatistic = nullptr;
    TKolvexLabel* LBStatistic = nullptr;
    TKolvexCBDropDownList* DRStatistic = nullptr;
    TKolvexLabel* LBTimeRange = nullptr;
    TKolvexCBDropDownList* DRTimeRange = nullptr;
    TKolvexLabel* LBTimePos = nullptr;
    TKolvexRadioButton* RBTimeBegin = nullptr;
    TKolvexRadioButton* RBTimeMiddle = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void CalcTypeClick(bool Statistic);
    void UpdateEnabling();
};
