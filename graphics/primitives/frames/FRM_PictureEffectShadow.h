#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QSlider;
class TKolvexGDIComboBox;
class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// The shadow of a picture: on or off (ident 1, reports 217), its offset in millimetres (idents 2
// and 3 hold tenths, reports 202), its transparency (the track bar shows 255 − Alpha of ident
// 4, reports 201) and its colour (ident 5, the colour box, reports 217).
class TKFRM_PictureEffectShadow : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_PictureEffectShadow, TK3PropertyFrame)
public:
    static constexpr quint8 PropDrawShadow = 1;
    static constexpr quint8 PropXOffset = 2;
    static constexpr quint8 PropYOffset = 3;
    static constexpr quint8 PropAlpha = 4;
    static constexpr quint8 PropColor = 5;

    explicit TKFRM_PictureEffectShadow(QWidget* owner);
    void SetupEdits() override;

    TKolvexCheckBox* CBDrawShadow = nullptr;
    TKolvexLabel* LBPosition = nullptr;
    TKolvexLabel* LBX = nullptr;
    TKolvexSpinEdit* EDX = nullptr;
    TKolvexLabel* LBXmm = nullptr;
    TKolvexLabel* LBY = nullptr;
    TKolvexSpinEdit* EDY = nullptr;
    TKolvexLabel* LBYmm = nullptr;
    TKolvexLabel* LBAlpha = nullptr;
    QSlider* TBAlpha = nullptr;
    TKolvexLabel* LBColor = nullptr;
    TKolvexGDIComboBox* ColorBox = nullptr;

private:
    void OffsetChanged(TKolvexSpinEdit* edit, quint8 ident);
};
