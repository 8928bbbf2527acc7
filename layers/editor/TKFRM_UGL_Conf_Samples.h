#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexLabel;
class TKolvexMemo;

// The editor of a standard's sample settings: the test types whose samples get ground
// descriptions.
class TKFRM_UGL_Conf_Samples : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_UGL_Conf_Samples, TK3PropertyFrame)
public:
    explicit TKFRM_UGL_Conf_Samples(QWidget* owner);
    void SetupEdits() override;

    TKolvexLabel* LBTypes = nullptr;
    TKolvexMemo* MemoTypes = nullptr;
};
