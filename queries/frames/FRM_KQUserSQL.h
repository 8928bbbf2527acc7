#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexMemo;

// The alternative SQL of a single query: the memo filling the frame, stored as typed (304).
class TKFRM_KQUserSQL : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_KQUserSQL, TK3PropertyFrame)
public:
    explicit TKFRM_KQUserSQL(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexMemo* MESQL = nullptr;
};
