#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexLabel;
class TKolvexSpinEdit;

// The restriction on the sub-layers of the BIS Wendal variant (TKClass_SubLayersBISWENParams):
// their maximum number, the least quantity in percent and the least height of an interlayered
// section in whole millimetres; all 203.
class TKFRM_LogSubLayersBISWENParams : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_LogSubLayersBISWENParams, TKLogPropertyFrame)
public:
    explicit TKFRM_LogSubLayersBISWENParams(QWidget* owner);

    TKolvexLabel* LBRestriction = nullptr;
    TKolvexLabel* LBAnzahl = nullptr;
    TKolvexSpinEdit* EDAnzahl = nullptr;
    TKolvexLabel* LBMenge = nullptr;
    TKolvexSpinEdit* EDMenge = nullptr;
    TKolvexLabel* LBHeight = nullptr;
    TKolvexSpinEdit* EDHeight = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
