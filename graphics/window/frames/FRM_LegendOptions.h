#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexBtnEdit;
class TKolvexCheckBox;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// How a legend is laid out (TKClass_LegendOptions): the element whose legend it draws, the
// spacing of its entries, their alignment, the distance to the edge and a fixed width. Lengths
// are shown in millimetres; every change posts 202. The element is chosen in the link pop-up,
// which only opens when the options lie inside a graphic element.
class TKFRM_LegendOptions : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_LegendOptions, TKElementPropertyFrame)
public:
    explicit TKFRM_LegendOptions(QWidget* owner);

    TKolvexLabel* LBLinkTo = nullptr;
    TKolvexBtnEdit* EDLinkTo = nullptr;
    TKolvexGroupBox* GBSpace = nullptr;
    TKolvexSpinEdit* EDWideX = nullptr;
    TKolvexSpinEdit* EDWideY = nullptr;
    TKolvexGroupBox* GBAlign = nullptr;
    TKolvexRadioButton* RB1 = nullptr;
    TKolvexRadioButton* RB2 = nullptr;
    TKolvexRadioButton* RB3 = nullptr;
    TKolvexGroupBox* GBBorder = nullptr;
    TKolvexSpinEdit* EDRandX = nullptr;
    TKolvexSpinEdit* EDRandY = nullptr;
    TKolvexGroupBox* GBWidth = nullptr;
    TKolvexCheckBox* CBFixedWidth = nullptr;
    TKolvexSpinEdit* EDFWidth = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    // The link pop-up for the element of the legend, when the options lie inside one.
    void ChooseLinkedElement();
    bool FLinkOpen = false;
};
