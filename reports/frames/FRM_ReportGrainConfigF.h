#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

#include <vector>

class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexSpinEdit;

// The sieve (or presieve) table of a grain-size report: the basic cell width in millimetres, the
// header switch and the captions of its five rows. Every edit reports 203.
class TKFRM_ReportGrainConfigF : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ReportGrainConfigF, TKElementPropertyFrame)
public:
    explicit TKFRM_ReportGrainConfigF(QWidget* owner);

    TKolvexLabel* LBBasicWide = nullptr;
    TKolvexSpinEdit* EDBasicWide = nullptr;
    TKolvexCheckBox* cbx_DrawHeader = nullptr;
    // tbx_Row1 ... and their labels, in row order.
    std::vector<TKolvexEdit*> Rows;
    std::vector<TKolvexLabel*> RowLabels;


protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void UpdateHeaderControls();
};
