#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexLabel;
class TKolvexMemo;

// The editor of one XSL style sheet of a translation style; the memo fills the panel.
class TKFRM_UGL_Conf_TransStyleSheet : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_UGL_Conf_TransStyleSheet, TK3PropertyFrame)
public:
    explicit TKFRM_UGL_Conf_TransStyleSheet(QWidget* owner);
    void SetupEdits() override;

    TKolvexLabel* LBXSL = nullptr;
    TKolvexMemo* MemoXSL = nullptr;
};
