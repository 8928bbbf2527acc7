#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexEdit;
class TKolvexLabel;
class TKolvexListView;
class TKolvexMemo;
class TKolvexSpeedButton;
class TKolvexTreeView;

// A layer definition: name and formula, the layer query's conditions and the fields and
// variables the formula may use (a double-click inserts one at the cursor); the check button
// reports the formula's syntax.
class TKFRM_SVQ_Layer : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_SVQ_Layer, TK3PropertyFrame)
public:
    explicit TKFRM_SVQ_Layer(QWidget* owner);
    void SetupEdits() override;

    // The syntax check of the formula.
    void CheckFormula();

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexLabel* LBFormula = nullptr;
    TKolvexMemo* MEFormula = nullptr;
    TKolvexSpeedButton* SBCheck = nullptr;
    TKolvexListView* LVClausels = nullptr;
    TKolvexLabel* LBFields = nullptr;
    TKolvexTreeView* TVFields = nullptr;
};
