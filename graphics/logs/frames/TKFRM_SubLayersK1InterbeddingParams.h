#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexLabel;
class TKolvexSpinEdit;

// The restriction on the interbedded sub-layers of the K1 variant
// (TKClass_SubLayersK1InterbeddingParams): their maximum number and the least height of an
// interlayered section in whole millimetres; both 203.
class TKFRM_SubLayersK1InterbeddingParams : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SubLayersK1InterbeddingParams, TKLogPropertyFrame)
public:
    explicit TKFRM_SubLayersK1InterbeddingParams(QWidget* owner);

    TKolvexLabel* LBRestriction = nullptr;
    TKolvexLabel* LBAnzahl = nullptr;
    TKolvexSpinEdit* EDAnzahl = nullptr;
    TKolvexLabel* LBHeight = nullptr;
    TKolvexSpinEdit* EDHeight = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
