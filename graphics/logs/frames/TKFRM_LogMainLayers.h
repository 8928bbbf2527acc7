#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// The main layers (TKClass_MainLayers): drawn (tree, 201), in colour, transparent (201), and the
// line thickness of the fill patterns, shown as the stored value plus 1 (293: printing only).
class TKFRM_LogMainLayers : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_LogMainLayers, TKLogPropertyFrame)
public:
    explicit TKFRM_LogMainLayers(QWidget* owner);

    TKolvexCheckBox* CBDrawMainLayers = nullptr;
    TKolvexCheckBox* CBDrawColors = nullptr;
    TKolvexCheckBox* CBTransparent = nullptr;
    TKolvexLabel* LBPenWidth = nullptr;
    TKolvexSpinEdit* EdWidth = nullptr;
    TKolvexLabel* LBPrintOnly = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void WidthChange();
};
