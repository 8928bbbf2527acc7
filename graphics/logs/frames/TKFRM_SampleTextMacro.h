#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexButton;
class TKolvexGroupBox;
class TKolvexMemo;
class TKolvexRadioButton;

// The label macro of a sample column (TKClass_SampleTextMacro), 203: the column's default macro
// or the user's own, edited in the memo or built in the macro-field dialog.
class TKFRM_SampleTextMacro : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SampleTextMacro, TKLogPropertyFrame)
public:
    explicit TKFRM_SampleTextMacro(QWidget* owner);

    TKolvexGroupBox* GBArt = nullptr;
    TKolvexRadioButton* RBDefault = nullptr;
    TKolvexRadioButton* RBUser = nullptr;
    TKolvexMemo* TextMemo = nullptr;
    TKolvexButton* BTCreate = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void TypeClick(bool User);
    void CreateClick();
    void UpdateEnabled(bool User);
};
