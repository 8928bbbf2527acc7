#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexBtnEdit;

// One parameter of a hydrochemical diagram (TKClass_DiagParam): the database parameter it is
// assigned to, shown and typed in square brackets or picked from the element's parameters.
class TKFRM_DiagParam : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_DiagParam, TKElementPropertyFrame)
public:
    explicit TKFRM_DiagParam(QWidget* owner);

    TKolvexBtnEdit* EDParameter = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void ParameterClick();
};
