#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The quick-view setting of a value-axis scale (TKClass_QVC_AxisScale and its four classes): the
// main divisions as a step or as a number of divisions, and the help ticks. Only the edit of the
// chosen kind is enabled; every edit posts 203.
class TKFRM_QVC_AxisScale : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_QVC_AxisScale, TKElementPropertyFrame)
public:
    explicit TKFRM_QVC_AxisScale(QWidget* owner);

    TKolvexRadioButton* RBMain = nullptr;
    TKolvexSpinEdit* REEdit = nullptr;
    TKolvexLabel* LBOr = nullptr;
    TKolvexRadioButton* RBAnzahl = nullptr;
    TKolvexSpinEdit* EdAnzahlMain = nullptr;
    TKolvexLabel* LBHelp = nullptr;
    TKolvexSpinEdit* EdHelp = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void UpdateEnabling();
};
