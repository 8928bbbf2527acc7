#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;
class TKolvexRadioButton;

// The editor of a dependence of a definition (TKClass_InputPropertyDependence): name and the
// condition under which the parameter is hidden.
class TKFRM_InputPropertyDependence : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_InputPropertyDependence, TK3PropertyFrame)
public:
    explicit TKFRM_InputPropertyDependence(QWidget* owner);

    void SetupEdits() override;

    TKolvexEdit* NameEdit() const { return EDName; }
    TKolvexMemo* ExpressionMemo() const { return ExpMemo; }
    TKolvexRadioButton* VisibilityButton() const { return RB_Visibility; }

private:
    TKolvexLabel* LBName = nullptr;
    TKolvexLabel* LBExp = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexMemo* ExpMemo = nullptr;
    QWidget* GBType = nullptr;
    TKolvexRadioButton* RB_Visibility = nullptr;
};
