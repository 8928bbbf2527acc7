#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexLabel;
class TKolvexMemo;

// The requirements of an object query: one "type=value" entry per line of the memo, 303 for
// every edit; in the compare view the memo is red when the two lists differ.
class TKFRM_KQConfig : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_KQConfig, TK3PropertyFrame)
public:
    explicit TKFRM_KQConfig(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* LBConditions = nullptr;
    TKolvexMemo* MEConditions = nullptr;
};
