#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexMemo;

// The result of a layer definition, packet or sequence: the formula (trimmed) and its named
// parameters, one "name=value" per line (as typed).
class TKFRM_SVQ_ResultParams : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_SVQ_ResultParams, TK3PropertyFrame)
public:
    explicit TKFRM_SVQ_ResultParams(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexGroupBox* GBFormula = nullptr;
    TKolvexEdit* EDFormula = nullptr;
    TKolvexLabel* LBParams = nullptr;
    TKolvexMemo* MEParams = nullptr;
};
