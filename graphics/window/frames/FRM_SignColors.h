#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKClass_GraphicSign;
class TKolvexCheckBox;
class TKolvexGDIComboBox;
class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The colours of a fill pattern (TKClass_SignColors): standard or user-defined colours, the
// background (the library's unique colours for a vector pattern) and foreground, transparent
// areas and the pattern line width in pixels (stored minus 1; vector patterns only). Standard
// colours, the colours and transparency report 201; "User-defined" and the line width 293 (the
// document is marked changed).
class TKFRM_SignColors : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SignColors, TKElementPropertyFrame)
public:
    explicit TKFRM_SignColors(QWidget* owner);

    TKolvexRadioButton* RBDefault = nullptr;
    TKolvexRadioButton* RBUser = nullptr;
    TKolvexLabel* LBBack = nullptr;
    TKolvexGDIComboBox* CBBackColor = nullptr;
    TKolvexLabel* LBFore = nullptr;
    TKolvexGDIComboBox* CBForeColor = nullptr;
    TKolvexCheckBox* CBTrans = nullptr;
    TKolvexLabel* LBWidth = nullptr;
    TKolvexSpinEdit* EdWidth = nullptr;
    TKolvexLabel* LBNote = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    TKClass_GraphicSign* GraphicSign() const;
    bool VectorPattern() const;
    void UpdateEnabling();
    void StandardClick();
    void UserClick();
};
