#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QSlider;
class TKolvexCheckBox;
class TKolvexLabel;

// The overall transparency of a picture: on or off (ident 1) and the value the track bar shows
// as 255 − Transparency (ident 2), each reporting 220.
class TKFRM_PictureEffectTransparency : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_PictureEffectTransparency, TK3PropertyFrame)
public:
    static constexpr quint8 PropUseTransparency = 1;
    static constexpr quint8 PropTransparency = 2;

    explicit TKFRM_PictureEffectTransparency(QWidget* owner);
    void SetupEdits() override;

    TKolvexCheckBox* CBUseTransparency = nullptr;
    TKolvexLabel* LBTransp = nullptr;
    QSlider* TBTransp = nullptr;
};
