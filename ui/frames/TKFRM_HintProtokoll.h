#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexBevel;
class TKolvexButton;
class TKolvexComponentBorder;
class TKolvexLabel;
class TKolvexMemo;

// The protocol pane: the calculation protocol of the graphic element, which the user can save
// as a text file.
class TKFRM_HintProtokoll : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_HintProtokoll, TK3PropertyFrame)
public:
    explicit TKFRM_HintProtokoll(QWidget* owner);

    void SetupEdits() override;
    void BtSaveClick();

    TKolvexLabel* LBHint = nullptr;
    TKolvexBevel* BV1 = nullptr;
    TKolvexLabel* LBPro = nullptr;
    TKolvexComponentBorder* ProBorder = nullptr;
    TKolvexMemo* ProMemo = nullptr;
    TKolvexButton* BtSave = nullptr;
};
