#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexEdit;
class TKolvexLabel;

// A legend label typed as text (key TKFrame_LegendMacroAsText): the bound object's string
// property 1, stored as typed (202).
class TKFRM_LegendMacroAsText : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_LegendMacroAsText, TK3PropertyFrame)
public:
    explicit TKFRM_LegendMacroAsText(QWidget* owner);
    void SetupEdits() override;

    TKolvexLabel* LBText = nullptr;
    TKolvexEdit* EDText = nullptr;
};
