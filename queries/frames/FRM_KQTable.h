#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexEdit;
class TKolvexLabel;

// A table of a single query: its name, right-trimmed, the node renamed (304).
class TKFRM_KQTable : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_KQTable, TK3PropertyFrame)
public:
    explicit TKFRM_KQTable(QWidget* owner);
    void SetupEdits() override;

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
};
