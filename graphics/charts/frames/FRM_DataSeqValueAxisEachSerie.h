#pragma once

#include "graphics/charts/frames/TKValueAxisFrame.h"

class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// The own value axis of a data-sequence series after the first (TKFrame_DataSeqValueAxisEachSerie):
// the parameters' division, range, scale and number format, whether the axis is drawn, and its
// vertical offset (tenths of a millimetre, shown in millimetres).
class TKFRM_DataSeqValueAxisEachSerie : public TKValueAxisFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_DataSeqValueAxisEachSerie, TKValueAxisFrame)
public:
    explicit TKFRM_DataSeqValueAxisEachSerie(QWidget* owner);

    TKolvexCheckBox* CBDraw = nullptr;
    TKolvexLabel* LBYOff = nullptr;
    TKolvexSpinEdit* EDOffY = nullptr;
    TKolvexLabel* LBYOffUnit = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
