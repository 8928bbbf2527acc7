#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexLabel;
class TKolvexSpinEdit;

// The first page number of the printed page-number macros (1 to 65535): posts 202.
class TKFRM_QVC_PrintPageStartNumber : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_QVC_PrintPageStartNumber, TK3PropertyFrame)
public:
    explicit TKFRM_QVC_PrintPageStartNumber(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* LBCaption = nullptr;
    TKolvexSpinEdit* REStartPage = nullptr;
};
