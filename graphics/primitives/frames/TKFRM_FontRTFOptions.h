#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexCheckBox;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexRadioButton;

// The options of a font of a rich text: top or bottom alignment (TextAlign 0 or 8, the
// horizontal bits dropped; reports 202) and an opaque background (not Transparent; reports 201).
// In help mode top is checked.
class TKFRM_FontRTFOptions : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_FontRTFOptions, TK3PropertyFrame)
public:
    explicit TKFRM_FontRTFOptions(QWidget* owner);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexGroupBox* GBOptions = nullptr;
    TKolvexLabel* LBAlign = nullptr;
    TKolvexRadioButton* RB4 = nullptr;
    TKolvexRadioButton* RB5 = nullptr;
    TKolvexLabel* LBBack = nullptr;
    TKolvexCheckBox* CBOpaque = nullptr;

private:
    void AlignClick(quint16 Align);
    void CBOpaqueClick();
};
