#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKClass_SubLayersLayersBase;
class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// The areas of a sub-layer variant (the layer classes of the VOSK, K1, K3, R1 and Z1 variants):
// drawn, and the position relative to the centre line in millimetres with one decimal; both 201.
// Other classes are neither read nor written; the code is reported all the same.
class TKFRM_LogSubLayersArea : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_LogSubLayersArea, TKLogPropertyFrame)
public:
    explicit TKFRM_LogSubLayersArea(QWidget* owner);

    TKolvexCheckBox* CBDrawSubLayersAreas = nullptr;
    TKolvexLabel* LBOffset = nullptr;
    TKolvexSpinEdit* EDOffset = nullptr;

    // The bound object as one of the frame's classes; none for any other.
    TKClass_SubLayersLayersBase* Variant() const;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void OffsetChange();
};
