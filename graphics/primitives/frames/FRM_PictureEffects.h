#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QSlider;
class TKolvexCheckBox;
class TKolvexLabel;

// The switch of the picture effects (UseEffects, ident 1 of the effect settings); the effect
// settings' tree nodes are rebuilt after a change, so they show only while effects are used.
// Reports 216.
class TKFRM_PictureEffects : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_PictureEffects, TK3PropertyFrame)
public:
    static constexpr quint8 PropUseEffects = 1;

    explicit TKFRM_PictureEffects(QWidget* owner);
    void SetupEdits() override;

    TKolvexCheckBox* CBUseEffects = nullptr;
};

// A track bar's label: the caption, " (", the value and "):".
QString PictureEffectValueCaption(quint16 MessageID, int Value);
// A horizontal track bar of the range at the position.
QSlider* MakePictureEffectTrackBar(QWidget* Parent, const QString& Name, int Minimum, int Maximum, int Top);
