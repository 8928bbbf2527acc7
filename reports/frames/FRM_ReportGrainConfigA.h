#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

#include <vector>

class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexSpinEdit;

// The hydrometer table of a grain-size report: the basic cell width in millimetres, the header
// switch, the captions of its eight rows and the decimals. Every edit reports 203.
class TKFRM_ReportGrainConfigA : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ReportGrainConfigA, TKElementPropertyFrame)
public:
    explicit TKFRM_ReportGrainConfigA(QWidget* owner);

    TKolvexLabel* LBBasicWide = nullptr;
    TKolvexSpinEdit* EDBasicWide = nullptr;
    TKolvexCheckBox* cbx_DrawHeader = nullptr;
    // tbx_Row1 ... and their labels, in row order.
    std::vector<TKolvexEdit*> Rows;
    std::vector<TKolvexLabel*> RowLabels;
    TKolvexLabel* LBDecimals = nullptr;
    TKolvexSpinEdit* EDDecimals = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void UpdateHeaderControls();
};
