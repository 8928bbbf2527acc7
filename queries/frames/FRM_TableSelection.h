#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexBtnEdit;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;

// The frame of a table selection: name (293), condition (203; entering the memo opens the macro
// field dialog), default value (203; entering it or its button opens the parameter dialog, then
// it shows the parameter's display text; enabled only while the condition has a placeholder)
// and the quick-setting flag (293).
class TKFRM_TableSelection : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_TableSelection, TK3PropertyFrame)
public:
    explicit TKFRM_TableSelection(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void EditExpression();
    void EditDefaultParam();

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexLabel* LBExpression = nullptr;
    TKolvexMemo* MEExpression = nullptr;
    TKolvexLabel* LBDefault = nullptr;
    TKolvexBtnEdit* EDDefault = nullptr;
    TKolvexCheckBox* CBQuickConfig = nullptr;

private:
    void UpdateEnabled();
};
