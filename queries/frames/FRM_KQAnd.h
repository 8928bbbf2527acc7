#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexSpin;

// One condition of a single query's WHERE tree: field and condition (trimmed, node name), the
// parameter preferences (required, default value untrimmed, which clears the run-time values of
// the whole tree) and the interval; every edit reports 304. The parameter controls are enabled
// only for a run-time parameter (":?" in the condition), the interval value only with the
// interval box checked.
class TKFRM_KQAnd : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_KQAnd, TK3PropertyFrame)
public:
    explicit TKFRM_KQAnd(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* LBField = nullptr;
    TKolvexEdit* EDField = nullptr;
    TKolvexLabel* LBCondition = nullptr;
    TKolvexEdit* EDCondition = nullptr;
    TKolvexGroupBox* GBParam = nullptr;
    TKolvexCheckBox* CBParamRequired = nullptr;
    TKolvexLabel* LBDefault = nullptr;
    TKolvexEdit* EDDefault = nullptr;
    TKolvexCheckBox* CBDistance = nullptr;
    TKolvexSpin* EDDistance = nullptr;
    TKolvexLabel* LBFormat = nullptr;

private:
    void UpdateEnabled();
};
