#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// The grouping of a report's footer: group the lines, and the 1-based number of the column with
// the grouping feature (stored 0-based), enabled only while grouping; 203 each.
class TKFRM_ReportFooter : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ReportFooter, TKElementPropertyFrame)
public:
    explicit TKFRM_ReportFooter(QWidget* owner);

    TKolvexCheckBox* CBGroup = nullptr;
    TKolvexLabel* LBCol = nullptr;
    TKolvexSpinEdit* EDGroupCol = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
