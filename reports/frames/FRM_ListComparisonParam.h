#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class QButtonGroup;
class TKolvexBtnEdit;
class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The response sensitivity and the display options of list-comparison parameters: the automatic
// parameter set writes them to every generated parameter, a single parameter keeps its own and
// names its field, with its status against the chosen comparison list. Every edit reports 203.
class TKFRM_ListComparisonAutoParams : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ListComparisonAutoParams, TKElementPropertyFrame)
public:
    explicit TKFRM_ListComparisonAutoParams(QWidget* owner);

    TKolvexLabel* LBSens = nullptr;
    TKolvexSpinEdit* SpinSens = nullptr;
    TKolvexLabel* LBDisplay = nullptr;
    TKolvexLabel* LBList = nullptr;
    TKolvexRadioButton* RB1 = nullptr;
    TKolvexRadioButton* RB2 = nullptr;
    TKolvexLabel* LBNoList = nullptr;
    TKolvexRadioButton* RB3 = nullptr;
    TKolvexRadioButton* RB4 = nullptr;

protected:
    // The controls of the view options placed below Top.
    void MakeViewControls(int Top);
    void FillEdits() override;
    void FillHelpValues() override;

    QButtonGroup* FListOption = nullptr;
    QButtonGroup* FNILOption = nullptr;
};

class TKFRM_ListComparisonParam : public TKFRM_ListComparisonAutoParams {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ListComparisonParam, TKFRM_ListComparisonAutoParams)
public:
    explicit TKFRM_ListComparisonParam(QWidget* owner);

    TKolvexBtnEdit* EDParam = nullptr;
    TKolvexLabel* LBStatus = nullptr;

    // The button of the field: the macro-field dialog, or message 3368 while the comparison's
    // base is incomplete.
    void EDParamBtnClick();

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void UpdateStatus();
};
