#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexBtnEdit;
class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// A parameter of a statistics report: its field (chosen in the data-field picker once the report
// has a data source) and the factor applied to values below the detection limit, which a field
// allowing negative values does not use (203 each).
class TKFRM_ReportStatParam : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ReportStatParam, TKElementPropertyFrame)
public:
    explicit TKFRM_ReportStatParam(QWidget* owner);

    TKolvexBtnEdit* EDParam = nullptr;
    TKolvexCheckBox* Check_UseDetectionLimitFactor = nullptr;
    TKolvexLabel* LB_Factor = nullptr;
    TKolvexSpinEdit* Edit_DetectionLimitFactor = nullptr;

    void EDParamBtnClick();

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
