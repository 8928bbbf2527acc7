#pragma once

#include "graphics/charts/frames/TKValueAxisFrame.h"

class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// The value-axis parameters (TKClass_ValueAxisParams) of data sequences: the division, the range
// through the range dialog, the scale, the spacing of the main divisions (0 automatic, else in
// tenths of a millimetre) and, for the parameters of a data-sequence series, the number format.
class TKFRM_ValueAxisParams : public TKValueAxisFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ValueAxisParams, TKValueAxisFrame)
public:
    explicit TKFRM_ValueAxisParams(QWidget* owner);

    TKolvexCheckBox* CBAbstand = nullptr;
    TKolvexSpinEdit* REAbstand = nullptr;
    TKolvexLabel* LBAbstandUnit = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void SpacingClick(bool On);
    void ShowSpacing(bool On);
};
