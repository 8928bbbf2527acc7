#pragma once

#include "graphics/charts/frames/ChartDesignPositionFrame.h"

class TKolvexEdit;
class TKolvexMemo;

// A text of a chart design (TKClass_UserText), every edit 201: its name (the node caption
// refreshed; a name with "%LEG:" takes its text from the legend, so the text is not edited),
// its position relative to the design area or, where the chart allows it, in values of the
// design axes (converted when switched), its text and whether it is removed outside the chart
// area.
class TKFRM_UserText : public TKChartDesignPositionFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_UserText, TKChartDesignPositionFrame)
public:
    explicit TKFRM_UserText(QWidget* owner);

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexLabel* LBText = nullptr;
    TKolvexMemo* TextMemo = nullptr;

protected:
    void FillEdits() override;

private:
    void UpdateMemoEnabling();
};
