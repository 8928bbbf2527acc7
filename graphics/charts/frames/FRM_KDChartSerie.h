#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;

// A chart series (TKClass_KDChartSerie): its name (right-trimmed, the node caption refreshed,
// 202) and whether it shows in the legend (203).
class TKFRM_KDChartSerie : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KDChartSerie, TKElementPropertyFrame)
public:
    explicit TKFRM_KDChartSerie(QWidget* owner);

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexCheckBox* CBLegend = nullptr;

protected:
    void FillEdits() override;
};
