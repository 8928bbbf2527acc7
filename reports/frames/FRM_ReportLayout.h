#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// The cell margins of a report (0 to 50 mm, one decimal; 202) and the continuation of a
// single-page report on the following pages (201).
class TKFRM_ReportLayout : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ReportLayout, TKElementPropertyFrame)
public:
    explicit TKFRM_ReportLayout(QWidget* owner);

    TKolvexLabel* LBMargin = nullptr;
    TKolvexSpinEdit* EDTop = nullptr;
    TKolvexSpinEdit* EDBottom = nullptr;
    TKolvexSpinEdit* EDRight = nullptr;
    TKolvexSpinEdit* EDLeft = nullptr;
    TKolvexCheckBox* CBSPageCont = nullptr;
    TKolvexLabel* LBSPageCont = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
