#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexButton;
class TKolvexGroupBox;
class TKolvexRadioButton;

// The overview while only the favoured layouts are shown: back to all layouts (posts 285) and
// when the graphics window switches to full view by itself, stored in the overview's settings.
class TKFRM_QVLayoutsFavoured : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_QVLayoutsFavoured, TK3PropertyFrame)
public:
    explicit TKFRM_QVLayoutsFavoured(QWidget* owner);
    void SetupEdits() override;

    TKolvexButton* BTShowAv = nullptr;
    TKolvexGroupBox* GBAutoFull = nullptr;
    TKolvexRadioButton* RBNo = nullptr;
    TKolvexRadioButton* RBYes = nullptr;
    TKolvexRadioButton* RBStart = nullptr;
    TKolvexRadioButton* RBPortal = nullptr;
};
