#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexBtnEdit;

// The measured parameter of a laboratory-control line, chosen in the macro-field dialog once the
// report has a data source (203).
class TKFRM_ReportLaborLineParam : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ReportLaborLineParam, TKElementPropertyFrame)
public:
    explicit TKFRM_ReportLaborLineParam(QWidget* owner);

    TKolvexBtnEdit* EDParam = nullptr;

    void EDParamBtnClick();

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
