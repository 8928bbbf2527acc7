#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexLabel;

// A user palette: its name (208, the node caption refreshed) and its three apply flags (the
// background and pattern colours of fill patterns, the fills and lines of symbols), which post
// no change.
class TKFRM_UserPalette : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_UserPalette, TK3PropertyFrame)
public:
    explicit TKFRM_UserPalette(QWidget* owner);
    void SetupEdits() override;

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexGroupBox* GBSigns = nullptr;
    TKolvexCheckBox* CBBackColor = nullptr;
    TKolvexCheckBox* CBSignColor = nullptr;
    TKolvexGroupBox* GBSymbols = nullptr;
    TKolvexCheckBox* CBSymbolOutLine = nullptr;
};
