#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// The fixed width of a report table (1 to 500 mm, one decimal), used only while the check box
// is on; both report 202.
class TKFRM_ReportColsDef : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ReportColsDef, TKElementPropertyFrame)
public:
    explicit TKFRM_ReportColsDef(QWidget* owner);

    TKolvexCheckBox* cbx_UseReportWidthFixed = nullptr;
    TKolvexSpinEdit* tbx_ReportWidthFixed = nullptr;
    TKolvexLabel* LBmm = nullptr;

protected:
    void FillEdits() override;
};
