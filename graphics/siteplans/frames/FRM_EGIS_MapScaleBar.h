#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexSpinEdit;

// The scale bar of a map layout: drawn or not, its position on the page and its height in
// millimetres (stored in tenths), its width in percent of the map's; every edit reports 201.
class TKFRM_EGIS_MapScaleBar : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_EGIS_MapScaleBar, TKElementPropertyFrame)
public:
    explicit TKFRM_EGIS_MapScaleBar(QWidget* owner);

    TKolvexCheckBox* CBDrawScaleBar = nullptr;
    TKolvexSpinEdit* EDX = nullptr;
    TKolvexSpinEdit* EDY = nullptr;
    TKolvexSpinEdit* EDHeight = nullptr;
    TKolvexSpinEdit* EDWidth = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
