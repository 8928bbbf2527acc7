#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// The laboratory-control report: several analyses per line and their number (203 each).
class TKFRM_ReportLabor : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ReportLabor, TKElementPropertyFrame)
public:
    explicit TKFRM_ReportLabor(QWidget* owner);

    TKolvexCheckBox* CBMulti = nullptr;
    TKolvexLabel* LBCount = nullptr;
    TKolvexSpinEdit* EDCount = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
