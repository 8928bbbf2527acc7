#pragma once

#include "graphics/charts/frames/ChartDesignPositionFrame.h"

class TKolvexEdit;

// A symbol of a chart design (TKClass_UserSymbol), every edit 201: its name (the node caption
// refreshed), its position (relative to the design area, or values of the chart's design axes
// when absolute coordinates are used, which only charts with a design x axis allow), its size
// relative to the design area, and whether it is removed outside the chart area.
class TKFRM_UserSymbol : public TKChartDesignPositionFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_UserSymbol, TKChartDesignPositionFrame)
public:
    explicit TKFRM_UserSymbol(QWidget* owner);

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexLabel* LBWidth = nullptr;
    TKolvexSpinEdit* REXWide = nullptr;
    TKolvexLabel* LBHeight = nullptr;
    TKolvexSpinEdit* REYWide = nullptr;

protected:
    void FillEdits() override;
};
