#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexCBDropDownList;
class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexRadioButton;

// The labels of a sample column (TKClass_SampleText, editing its TKClass_SampleTextOptions):
// sample data (202), overlapping (201), translation type (203, no libraries loaded) and the
// alignment in the slot (202).
class TKFRM_SampleText : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SampleText, TKLogPropertyFrame)
public:
    explicit TKFRM_SampleText(QWidget* owner);

    TKolvexCheckBox* CBData = nullptr;
    TKolvexCheckBox* CBOverlapp = nullptr;
    TKolvexLabel* LBNorm = nullptr;
    TKolvexCBDropDownList* CBL_TRC = nullptr;
    TKolvexLabel* LBSelNorm = nullptr;
    TKolvexRadioButton* RBTop = nullptr;
    TKolvexRadioButton* RBCenter = nullptr;
    TKolvexRadioButton* RBBottom = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void UpdateSelNorm(quint8 Stored);
};
