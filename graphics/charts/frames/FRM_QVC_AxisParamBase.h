#pragma once

#include "graphics/charts/frames/QVCUserRangeFrame.h"

class TKolvexBtnEdit;
class TKolvexEdit;

// The quick-view setting of an axis parameter of XY and time-line charts
// (TKClass_QVC_AxisParamBase and its four classes): the formula picked in the formula dialog
// (203), the decimals and the presentation area of TKQVCUserRangeFrame, and the axis label (202).
// A picked field whose parameter cannot be negative gets the rule "@B(0.75)" before the
// formula's closing "$", unless the formula reads a data sequence ("$>DS:").
class TKFRM_QVC_AxisParamBase : public TKQVCUserRangeFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_QVC_AxisParamBase, TKQVCUserRangeFrame)
public:
    explicit TKFRM_QVC_AxisParamBase(QWidget* owner);

    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexBtnEdit* Edt_Formula = nullptr;
    TKolvexLabel* LBAxisLabel = nullptr;
    TKolvexEdit* tbx_AxisLabel = nullptr;

    // The formula dialog with the current formula; OK writes the (ruled) formula and posts 203.
    void EditFormula();

protected:
    QString HelpCaption(quint8 HelpCtrlClassMode) const override;
    void FillEdits() override;
};
