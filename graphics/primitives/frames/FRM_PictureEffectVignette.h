#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// The vignette of a picture: on or off (ident 1) and the width of its fading border in pixels
// (ident 2, 1 to 500), each reporting 219.
class TKFRM_PictureEffectVignette : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_PictureEffectVignette, TK3PropertyFrame)
public:
    static constexpr quint8 PropDrawVignette = 1;
    static constexpr quint8 PropWidth = 2;

    explicit TKFRM_PictureEffectVignette(QWidget* owner);
    void SetupEdits() override;

    TKolvexCheckBox* CBDrawVignette = nullptr;
    TKolvexLabel* LBWidth = nullptr;
    TKolvexSpinEdit* EDD = nullptr;
    TKolvexLabel* LBPixel = nullptr;
};
