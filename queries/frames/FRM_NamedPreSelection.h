#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexEdit;
class TKolvexLabel;

// The frame of a pre-selection edited from the object manager: its name. A change stores the
// right-trimmed name and refreshes the node; no change is posted.
class TKFRM_NamedPreSelection : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_NamedPreSelection, TK3PropertyFrame)
public:
    explicit TKFRM_NamedPreSelection(QWidget* owner);
    void SetupEdits() override;

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
};
