#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexSpinEdit;

// The legend of a map layout: drawn or not and its position relative to the map in millimetres
// (stored in tenths); every edit reports 201.
class TKFRM_EGIS_MapLegend : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_EGIS_MapLegend, TKElementPropertyFrame)
public:
    explicit TKFRM_EGIS_MapLegend(QWidget* owner);

    TKolvexCheckBox* CBDrawLegend = nullptr;
    TKolvexSpinEdit* EDX = nullptr;
    TKolvexSpinEdit* EDY = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
