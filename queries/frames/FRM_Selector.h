#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexBtnEdit;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;

// The frame of a selector: its name (293), its data type (203; the button picks it from the
// data types, the code between the last "[" and "]" of the text is stored) and its condition
// (203; entering the memo opens the macro field dialog).
class TKFRM_Selector : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_Selector, TK3PropertyFrame)
public:
    explicit TKFRM_Selector(QWidget* owner);
    void SetupEdits() override;
    // The example selector of the help pages.
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The data-type choice as the button opens it.
    void EDDataTypeBtnClick();
    // The macro field dialog as entering the condition opens it.
    void EditExpression();

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexLabel* LBDataType = nullptr;
    TKolvexBtnEdit* EDDataType = nullptr;
    TKolvexLabel* LBExpression = nullptr;
    TKolvexMemo* MEExpression = nullptr;
};
