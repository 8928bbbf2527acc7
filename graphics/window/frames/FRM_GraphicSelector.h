#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexBtnEdit;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexImage;
class TKolvexLabel;
class TKolvexMemo;

// One selector of a graphic document (TKClass_Selector inside a graphic element): its name and
// quick-setting release (293), the table the condition works on (203), the condition and its
// default parameter (204) and the dictionary of the parameter values (205). A selector of a
// report data source without measurement data shows no table.
class TKFRM_GraphicSelector : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_GraphicSelector, TKElementPropertyFrame)
public:
    explicit TKFRM_GraphicSelector(QWidget* owner);

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexLabel* LBObject = nullptr;
    TKolvexBtnEdit* EDObject = nullptr;
    TKolvexImage* Leg1 = nullptr;
    TKolvexLabel* LBCondition = nullptr;
    TKolvexMemo* TextMemo = nullptr;
    TKolvexLabel* LBDefault = nullptr;
    TKolvexEdit* EDDefault = nullptr;
    TKolvexCheckBox* CBAllowQV = nullptr;
    TKolvexCheckBox* CBUseDict = nullptr;
    TKolvexLabel* LBDict = nullptr;

    // The table choice as the edit's button opens it.
    void EDObjectBtnClick();
    // The macro dialog of the condition, as entering the memo opens it.
    void EditCondition();
    // The selector's default-parameter dialog, as entering the edit opens it.
    void EditDefault();

protected:
    void FillEdits() override;
    void FillHelpValues() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowTable(bool Visible);
    void UpdateStatus();
    void UseDictClick(bool Checked);

    bool FDialogOpen = false;
};
