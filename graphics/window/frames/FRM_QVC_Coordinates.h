#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexLabel;
class TKolvexSpinEdit;

// The search coordinates of the site plan (3 decimals, step 100), stored at once without change
// code. Entering a field opens the frame as a dialog (unless it is one); OK there posts 310.
class TKFRM_QVC_Coordinates : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_QVC_Coordinates, TK3PropertyFrame)
public:
    explicit TKFRM_QVC_Coordinates(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* LBX = nullptr;
    TKolvexSpinEdit* REX = nullptr;
    TKolvexLabel* LBY = nullptr;
    TKolvexSpinEdit* REY = nullptr;

private:
    void EnterField();
};
