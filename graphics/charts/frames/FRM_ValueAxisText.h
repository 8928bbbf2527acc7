#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// The labels of a value axis (TKClass_ValueAxisText): drawn or not, their number format and their
// font in the basic font frame "SubFrameFont" once the graphics window's frames are registered.
// When each series of the data sequence has its own axis the number format is the series' and
// its controls are disabled here.
class TKFRM_ValueAxisText : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ValueAxisText, TKElementPropertyFrame)
public:
    explicit TKFRM_ValueAxisText(QWidget* owner);

    TKolvexCheckBox* CBDrawText = nullptr;
    TKolvexLabel* LBKomma = nullptr;
    TKolvexSpinEdit* EdKomma = nullptr;
    TKolvexCheckBox* CBCutDec = nullptr;
    TKolvexCheckBox* CBExp = nullptr;
    TKolvexLabel* LBFont = nullptr;
    TK3PropertyFrame* SubFrameFont = nullptr;   // none while the frame class is not registered

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void EnableNumberFormat(bool Enabled);
};
