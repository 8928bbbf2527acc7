/*
 * Declares the colouring frame, whose slider captions are rebuilt from the slider positions rather
 * than kept as separate state.
 */
#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QSlider;
class TKolvexCheckBox;
class TKolvexLabel;

// The colouring of a picture: on or off (ident 1), hue (2), saturation (3) and brightness (4,
// −255 to 255), each reporting 218.
class TKFRM_PictureEffectColoring : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_PictureEffectColoring, TK3PropertyFrame)
public:
    // These idents serve both as control tags and as the keys for reading and writing the bound
    // object's properties, so a changed number redirects both.
    static constexpr quint8 PropColoring = 1;
    static constexpr quint8 PropHue = 2;
    static constexpr quint8 PropSaturation = 3;
    static constexpr quint8 PropBrightness = 4;

    explicit TKFRM_PictureEffectColoring(QWidget* owner);
    void SetupEdits() override;

    TKolvexCheckBox* CBColoring = nullptr;
    TKolvexLabel* LBHue = nullptr;
    QSlider* TBHue = nullptr;
    TKolvexLabel* LBSat = nullptr;
    QSlider* TBSat = nullptr;
    TKolvexLabel* LBBri = nullptr;
    QSlider* TBBri = nullptr;

private:
    void UpdateLabels();
};
