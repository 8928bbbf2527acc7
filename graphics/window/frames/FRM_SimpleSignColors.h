#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexGDIComboBox;
class TKolvexLabel;

// The background, foreground and transparency of a bitmap pattern's colours
// (TKClass_SignColors), with the plain colour list; each reports 201.
class TKFRM_SimpleSignColors : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SimpleSignColors, TKElementPropertyFrame)
public:
    explicit TKFRM_SimpleSignColors(QWidget* owner);

    TKolvexLabel* LBBack = nullptr;
    TKolvexGDIComboBox* CBBackColor = nullptr;
    TKolvexLabel* LBFore = nullptr;
    TKolvexGDIComboBox* CBForeColor = nullptr;
    TKolvexCheckBox* CBTrans = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
