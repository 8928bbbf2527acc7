#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QButtonGroup;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexRadioButton;

// Where a condition's code must stand: anywhere, in the main level or as attribute of the
// main level; the illustration highlights the chosen position.
class TKFRM_SVQ_ClauselTreePos : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_SVQ_ClauselTreePos, TK3PropertyFrame)
public:
    explicit TKFRM_SVQ_ClauselTreePos(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexGroupBox* GBTreePos = nullptr;
    TKolvexRadioButton* RBEgal = nullptr;
    TKolvexRadioButton* RBMain = nullptr;
    TKolvexRadioButton* RBAttr = nullptr;
    QButtonGroup* TreePos = nullptr;
    TKolvexLabel* LBDescription = nullptr;
    TKolvexLabel* LBAttributed = nullptr;

private:
    void ShowPosition(int Position);
};
